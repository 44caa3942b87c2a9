#!/usr/bin/env python3
"""Draws the application's option icons (app/qml/images): one simple style for all of them,
a rounded frame with a short label, legible at 75 px. Existing files are left alone, so that
hand-made artwork replaces a drawn one for good. Usage: draw_option_icons.py NAME..."""
import os
import re
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(__file__), '..', 'app', 'qml', 'images')

LABELS = {
    'button_placeholder': ['?'], 'AF': ['AF'], '369_AFS': ['AFS'], '370_AFF': ['AFF'],
    '371_AFC': ['AFC'], '372_MF': ['MF'], '16_ia': ['iA'], '17_iaplus': ['iA+'],
    '18_p': ['P'], '19_a': ['A'], '20_s': ['S'], '21_m': ['M'], '26_c1': ['C1'], '27_c2': ['C2'],
    '22_criative_p': ['M', 'P'], '23_criative_a': ['M', 'A'], '24_criative_s': ['M', 'S'],
    '25_criative_m': ['M', 'M'], '189_wb_awb': ['AWB'], '190_wb_awbc': ['AWBc'], 'awbw': ['AWBw'],
    '191_wb_sunny': ['WB', 'DAY'], '192_wb_cloudy': ['WB', 'CLOUD'], '193_wb_shadow': ['WB', 'SHADE'],
    '194_wb_light': ['WB', 'TUNG'], '195_wb_flash': ['WB', 'FLASH'], '236_iso_i-iso': ['i-ISO'],
    '237_iso_auto': ['ISO', 'AUTO'], '244_fine': ['FINE'], '245_sta': ['STD'], '246_fine_raw': ['RAW', 'FINE'],
    '247_sta_raw': ['RAW', 'STD'], '248_raw': ['RAW'], '126_single': ['S'], '127_burst_h': ['H'],
    '128_burst_lv_h': ['H', 'LV'], '129_burst_lv_m': ['M', 'LV'], '130_burst_lv_l': ['L', 'LV'],
    '393_multi': ['MULTI'], '394_center': ['CENTER'], '395_spot': ['SPOT'],
    'highlight_weight_metering': ['HIGH', 'LIGHT'], '374_face': ['FACE'], '375_tracking': ['TRACK'],
    '376_225point': ['225'], '377_kstm': ['CUSTOM'], '378_1point': ['1'], '379_pinpoint': ['PIN'],
    'eclipse': ['( )'], 'rectangle': ['[ ]'], '1p_auxiliary': ['1+'], 'auto_recognition': ['AUTO', 'DETECT'],
    '403_frash': ['FLASH'], '407_no_frash': ['NO', 'FLASH'], '404_redeye': ['RED', 'EYE'],
    '405_slow': ['SLOW'], '406_redeye_slow': ['RED', 'SLOW'], 'flash_auto': ['FLASH', 'AUTO'],
    '431_iris': ['IRIS'], '432_iris_ss': ['IRIS', 'SS'], '433_off': ['OFF'],
    '523_interval': ['INTVL'], '523_lapse': ['LAPSE'], 'fn_high_rezolution': ['HI-RES'],
    'fn_hand_high_rezolution': ['HAND', 'HI-RES'], '6k_photo': ['6K/4K'], 'combined': ['AUTO', 'Q'],
    'combined_jp': ['AUTO', 'Q.'], '12_rec_off': ['REC'], '13_rec_on': ['REC'],
    '15_shutter': [''], '15_shutter_y': [''], 'button_expand': ['v'], 'button_shrink': ['^'],
}


def label_for(stem):
    if stem in LABELS:
        return LABELS[stem]
    m = re.match(r'\d+_iso_(\d+)$', stem)
    if m:
        return ['ISO', m.group(1)]
    m = re.match(r'(?:\d+_)?burst_(?:sh_)?(sh|\d+)(_pre)?$', stem)
    if m and stem.startswith(('burst_sh', 'burst_h')) is False and 'sh' in stem:
        pass
    m = re.match(r'burst_sh(?:_(\d+))?(_pre)?$', stem)
    if m:
        return ['SH' + (m.group(1) or ''), 'PRE' if m.group(2) else '']
    m = re.match(r'\d+_burst_sh(\d)(_pre)?$', stem)
    if m:
        return ['SH' + m.group(1), 'PRE' if m.group(2) else '']
    m = re.match(r'\d+_burst_(\d)k_(\d+)fps(_ss|_pre)?$', stem)
    if m:
        return [m.group(1) + 'K ' + m.group(2) + 'p', {'_ss': 'S/S', '_pre': 'PRE'}.get(m.group(3), 'BURST')]
    m = re.match(r'\d+_wb_(wb|k)(\d)$', stem)
    if m:
        return ['WB', m.group(1).upper() + m.group(2)]
    m = re.match(r'selftimer_c(\d+)$', stem)
    if m:
        return ['SELF', m.group(1) + 's']
    m = re.match(r'\d+_selftimer_(\d+)m?(_3)?$', stem)
    if m:
        return ['SELF', m.group(1) + 's' + (' x3' if m.group(2) else '')]
    m = re.match(r'c(\d)_(\d+)$', stem)
    if m:
        return ['C' + m.group(1), 'SET' + m.group(2)]
    m = re.match(r'27_c3_(?:2-0?)?(\d+)$', stem)
    if m:
        return ['C3', 'SET' + m.group(1)]
    m = re.match(r'C(\d+)$', stem)
    if m:
        return ['C' + m.group(1)]
    m = re.match(r'\d+_(l|m|s|ex_m|ex_s)_(\d+)m$', stem)
    if m:
        size = m.group(1).replace('ex_', 'EX ').upper()
        mp = m.group(2)
        mp = mp[:-1] + '.' + mp[-1] if len(mp) > 2 or mp in ('45', '75') else mp
        return [size, mp + 'M']
    m = re.match(r'(\d+)_(\d+)$', stem)
    if m and int(m.group(1)) >= 400:
        return [m.group(2).replace('_', ':')]
    m = re.match(r'\d+_(\d+)_(\d+)$', stem)
    if m:
        return [m.group(1) + ':' + m.group(2)]
    m = re.match(r'(\d+)_(\d+)$', stem)
    if m:
        return [m.group(1) + ':' + m.group(2)]
    m = re.match(r'ps_style_(\d+)$', stem)
    if m:
        return ['STYLE', m.group(1)]
    m = re.match(r'sqmode_(\w)$', stem)
    if m:
        return ['S&Q', m.group(1).upper()]
    m = re.match(r'photo_(raw_)?(jpeg|heif)_(fine|std)$', stem)
    if m:
        return [('RAW+' if m.group(1) else '') + m.group(2).upper(), m.group(3).upper()]
    m = re.match(r'lv_quality_(\w+)$', stem)
    if m:
        return ['LV', m.group(1).upper()]
    m = re.match(r'af_(?:area_)?(tracking|225point|kstm_center|kstm|1point|auto)_?(aid_)?(face|ani|eye)$', stem)
    if m:
        return [{'tracking': 'TRACK', '225point': '225', 'kstm_center': '( )', 'kstm': 'CUSTOM',
                 '1point': '1', 'auto': 'AUTO'}[m.group(1)] + ('+' if m.group(2) else ''),
                {'face': 'FACE', 'ani': 'ANIMAL', 'eye': 'EYE'}[m.group(3)]]
    m = re.match(r'af_(tracking|225|vh|ellipse|1point_aid|1point)_(\w+)$', stem)
    if m:
        mode = {'tracking': 'TRACK', '225': '225', 'vh': 'CUSTOM', 'ellipse': '( )',
                '1point_aid': '1+', '1point': '1'}[m.group(1)]
        part = m.group(2).replace('_', ' ').upper()
        part = part.replace('HUM', 'HUMAN').replace('ANI ', 'ANIMAL ').replace('LEADING VEH', 'FRONT')
        return [mode, part[:9]]
    m = re.match(r'\d+_kstm_(\w+)$', stem)
    if m:
        return ['CUSTOM', m.group(1).upper()[:6]]
    m = re.match(r'\d+_(\w+)$', stem)
    if m:
        return [m.group(1).upper()[:7]]
    return [stem.upper()[:7]]


def frame_svg(lines, w=75, h=45):
    lines = [l for l in lines if l != '']
    size = 15 if len(lines) == 1 and len(lines[0]) <= 5 else 12
    if len(lines) == 1 and len(lines[0]) > 6:
        size = 11
    # The longest line inside the frame with a wide sans-serif too (about 0.8 em a bold capital).
    longest = max([len(l) for l in lines] + [1])
    size = max(7, min(size, int((w - 16) / (0.8 * longest))))
    text = []
    y0 = h / 2 - (len(lines) - 1) * (size + 1) / 2 + size * 0.35
    for i, l in enumerate(lines):
        l = l.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
        text.append('<text x="%g" y="%.1f" font-family="sans-serif" font-weight="bold" '
                    'font-size="%d" text-anchor="middle" fill="#e8e8e8">%s</text>'
                    % (w / 2, y0 + i * (size + 1), size, l))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect x="4" y="3" width="%d" height="%d" rx="6" fill="none" stroke="#c6c6c6" '
            'stroke-width="2"/>%s</svg>\n' % (w, h, w, h, w - 8, h - 6, ''.join(text)))


SPECIAL = {
    '7_battery_3': '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20"><rect x="1" y="1" width="34" height="18" rx="2" fill="none" stroke="#c6c6c6" stroke-width="2"/><rect x="35" y="6" width="4" height="8" fill="#c6c6c6"/><rect x="4" y="4" width="28" height="12" fill="#c6c6c6"/></svg>\n',
    '10_battery_0_gray': '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20"><rect x="1" y="1" width="34" height="18" rx="2" fill="none" stroke="#c6c6c6" stroke-width="2"/><rect x="35" y="6" width="4" height="8" fill="#c6c6c6"/><rect x="4" y="4" width="28" height="12" fill="#c6c6c6"/></svg>\n',
    '10_battery_0': '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20"><rect x="1" y="1" width="34" height="18" rx="2" fill="none" stroke="#ce2d25" stroke-width="2"/><rect x="35" y="6" width="4" height="8" fill="#ce2d25"/></svg>\n',
    '11_battery_chaege': '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20"><rect x="1" y="1" width="34" height="18" rx="2" fill="none" stroke="#c6c6c6" stroke-width="2"/><rect x="35" y="6" width="4" height="8" fill="#c6c6c6"/><path d="M20 3 L12 11 H18 L15 17 L24 8 H18 Z" fill="#ffbf1f"/></svg>\n',
    '12_rec_off': '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60"><circle cx="30" cy="30" r="27" fill="#292b2d" stroke="#c6c6c6" stroke-width="3"/><circle cx="30" cy="30" r="11" fill="#ce2d25"/></svg>\n',
    '13_rec_on': '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60"><circle cx="30" cy="30" r="27" fill="#ce2d25" stroke="#c6c6c6" stroke-width="3"/><rect x="21" y="21" width="18" height="18" fill="#ffffff"/></svg>\n',
    '15_shutter': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#292b2d" stroke="#c6c6c6" stroke-width="3"/><circle cx="38" cy="38" r="24" fill="none" stroke="#c6c6c6" stroke-width="2"/></svg>\n',
    '15_shutter_y': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#292b2d" stroke="#ffbf1f" stroke-width="3"/><circle cx="38" cy="38" r="24" fill="#ffbf1f"/></svg>\n',
    '464_af_ae': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#292b2d" stroke="#c6c6c6" stroke-width="3"/><text x="38" y="44" font-family="sans-serif" font-weight="bold" font-size="16" text-anchor="middle" fill="#e8e8e8">AF/AE</text></svg>\n',
    '465_ae': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#292b2d" stroke="#c6c6c6" stroke-width="3"/><text x="38" y="44" font-family="sans-serif" font-weight="bold" font-size="18" text-anchor="middle" fill="#e8e8e8">AE</text></svg>\n',
    '520_af_ae_push': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#ffbf1f" stroke="#c6c6c6" stroke-width="3"/><text x="38" y="44" font-family="sans-serif" font-weight="bold" font-size="16" text-anchor="middle" fill="#07090d">AF/AE</text></svg>\n',
    '521_ae_push': '<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76"><circle cx="38" cy="38" r="35" fill="#ffbf1f" stroke="#c6c6c6" stroke-width="3"/><text x="38" y="44" font-family="sans-serif" font-weight="bold" font-size="18" text-anchor="middle" fill="#07090d">AE</text></svg>\n',
    'button_expand': '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12" viewBox="0 0 24 12"><path d="M3 3 L12 10 L21 3" fill="none" stroke="#c6c6c6" stroke-width="2"/></svg>\n',
    'button_shrink': '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12" viewBox="0 0 24 12"><path d="M3 10 L12 3 L21 10" fill="none" stroke="#c6c6c6" stroke-width="2"/></svg>\n',
    'main_picture': '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="18" viewBox="0 0 24 18"><rect x="1" y="4" width="22" height="13" rx="2" fill="none" stroke="#808080" stroke-width="2"/><circle cx="12" cy="10.5" r="3.5" fill="none" stroke="#808080" stroke-width="2"/><rect x="7" y="1" width="8" height="3" fill="#808080"/></svg>\n',
    'main_movie': '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="18" viewBox="0 0 24 18"><rect x="1" y="3" width="15" height="12" rx="2" fill="none" stroke="#808080" stroke-width="2"/><path d="M16 9 L23 4 V14 Z" fill="#808080"/></svg>\n',
}


def dot(color):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'
            '<circle cx="5" cy="5" r="4" fill="%s"/></svg>\n' % color)


for n, c in (('530_shutter_point_normal', '#808080'), ('531_shutter_point_selected', '#ffbf1f'),
             ('526_afae_point_normal', '#808080'), ('527_ae_point_normal', '#808080'),
             ('528_afae_point_selected', '#ffbf1f'), ('529_ae_point_selected', '#ffbf1f')):
    SPECIAL[n] = dot(c)

# The creative-control pictures: a small scene tinted the way the filter looks.
TINTS = {
    'pop': ((255, 60, 120), (40, 200, 255)), 'retro': ((200, 150, 90), (90, 120, 110)),
    'old': ((170, 140, 100), (80, 70, 60)), 'hkey': ((250, 250, 240), (200, 210, 220)),
    'lkey': ((60, 50, 70), (10, 10, 20)), 'sepi': ((190, 150, 100), (90, 60, 30)),
    'mono': ((220, 220, 220), (40, 40, 40)), 'dmono': ((255, 255, 255), (0, 0, 0)),
    'rmono': ((200, 200, 200), (60, 60, 60)), 'smono': ((210, 210, 210), (120, 120, 120)),
    'iart': ((255, 200, 0), (0, 80, 200)), 'hdyn': ((255, 170, 60), (30, 60, 120)),
    'xpro': ((240, 240, 120), (0, 110, 90)), 'toy': ((255, 180, 120), (30, 20, 20)),
    'toyp': ((255, 120, 200), (40, 20, 60)), 'blea': ((170, 180, 170), (50, 60, 60)),
    'dior': ((120, 200, 255), (60, 140, 60)), 'mini': ((120, 200, 255), (60, 140, 60)),
    'soft': ((240, 220, 230), (190, 170, 190)), 'fan': ((200, 190, 255), (120, 200, 230)),
    'star': ((255, 255, 200), (20, 20, 60)), '1clr': ((220, 30, 30), (120, 120, 120)),
    'sun': ((255, 220, 120), (200, 90, 30)),
}


def png(path, top, bottom, size=77):
    rows = []
    for y in range(size):
        t = y / (size - 1)
        row = bytearray([0])
        for x in range(size):
            c = [int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)]
            # A simple horizon and sun, so that the tint reads as a picture.
            if (x - 52) ** 2 + (y - 22) ** 2 < 90:
                c = [min(255, v + 60) for v in c]
            if y > size * 0.68:
                c = [v // 2 for v in c]
            row += bytes(c)
        rows.append(bytes(row))
    raw = zlib.compress(b''.join(rows), 9)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', raw) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(data)


def draw(name):
    path = os.path.join(OUT, name)
    if os.path.exists(path):
        return
    stem, ext = os.path.splitext(name)
    if ext == '.png':
        key = stem.split('_', 1)[1]
        top, bottom = TINTS.get(key, ((180, 180, 180), (60, 60, 60)))
        png(path, top, bottom)
        return
    body = SPECIAL.get(stem) or frame_svg(label_for(stem))
    with open(path, 'w') as f:
        f.write(body)


if __name__ == '__main__':
    for n in sys.argv[1:]:
        draw(n)
