#!/usr/bin/env python3
"""Draws the movie-quality icons that KTSubFunction.getRecModeImage names, into app/qml/images.

One icon per quality the application can list: every row of the built-in tables (either frame
rate of a row) in every recording format, and the qualities of the simulator's profiles. An icon
is a framed badge with the pixel size, the frame rate, and the bit rate with the bit depth (or
the ProRes method, or the RAW aspect). Run it again when the built-in table or the names change;
the files it writes are kept in the repository.
"""
import json
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
IMAGES = ROOT / "app" / "qml" / "images"

# KTSubFunction.moviePixelNames, by MoviePixel value.
PIXEL_NAMES = [
    ("6k", "3-2"), ("54k", "3-2"), ("59k", "16-9"), ("c4k", "17-9"), ("4k", "16-9"),
    ("6k-a", "52-39"), ("4k-a", "4-3"), ("qfhd", "16-9"), ("fhd", "16-9"), ("hd", "16-9"),
    ("wvga", "4-3"), ("vga", "4-3"), ("qvga", "4-3"), ("5k", "4-3"), ("58k", "4-3"),
    ("57k", "17-9"), ("44k", "4-3"), ("c4k", "17-9"), ("37k", "4-3"), ("35k", "4-3"),
    ("59k", "16-9"), ("4k", "17-9"), ("58k", "4-3"), ("57k", "17-9"), ("44k", "4-3"),
    ("6k", "17-9"), ("33k", "4-3"), ("41k", "17-9"), ("58k", "17-9"), ("38k", "3-2"),
    ("6k", "3-2"), ("6k", "1-1"), ("cs4k", "1-1"), ("81k", "3-2"), ("81k", "17-9"),
    ("8k", "16-9"), ("72k", "3-2"), ("47k", "4-3"), ("58k", "17-9"), ("38k", "4-3"),
    ("48k", "4-3"), ("81k", "3-2"), ("81k", "17-9"), ("72k", "3-2"), ("48k", "4-3"),
    ("51k", "3-2"), ("48k", "4-3"), ("64k", "3-2"),
]
RAW_PIXELS = {17, 18, 19, 20, 21, 22, 23, 24, 27, 30, 40, 41, 42, 43, 44}
# Compression nibbles to the names' parts (Utilities::movieCompressionMethodToStr, then
# getRecModeImage): bits 12-15 colour, 8-11 depth, 4-7 method.
COLOURS = {0: "420", 1: "422", 2: "raw"}
DEPTHS = {0: "8", 1: "10", 2: "16"}
METHODS = {0: "i", 1: "l", 2: "rawhq", 3: "raw", 4: "422hq", 5: "422"}
FORMATS = ["", "mov", "mp4", "mp4l", "pro"]


def frame_rate(code):
    fps = (code & 0x0FFFFFFF) / 100.0
    return "%d%s" % (math.floor(fps + 0.5), "p" if code & 0x80000000 else "i")


def pixel_label(name):
    label = name.upper().replace("-A", " ANA")
    return re.sub(r"^(\d)(\d)K", r"\1.\2K", label)


def names_of(fmt, pixel, rate, comp, bit_rate):
    """(file name, lines) of a quality, as getRecModeImage names it."""
    if pixel >= len(PIXEL_NAMES) or bit_rate == 0:
        return None
    name, aspect = PIXEL_NAMES[pixel]
    fps = frame_rate(rate)
    colour = COLOURS.get(comp >> 12 & 0xF, "")
    depth = DEPTHS.get(comp >> 8 & 0xF, "")
    method = METHODS.get(comp >> 4 & 0xF, "")
    label = pixel_label(name)
    if pixel in RAW_PIXELS:
        return "rec_raw_%s_%s_%s" % (name, fps, aspect), (label, fps, "RAW " + aspect.replace("-", ":"))
    if fmt == "pro":
        return "rec_pro_%s_%s_%s" % (name, fps, method), (label, fps, "ProRes " + method.upper())
    tail = "%s_%d_%s_%s" % (name, bit_rate, depth, fps)
    rate = "%s  %dM" % (fps, bit_rate)
    detail = "%sbit" % depth if depth else ""
    if fmt == "mov":
        return "rec_mov_mov_" + tail + ("_422" if colour == "422" else ""), (label, rate, detail + (" 4:2:2" if colour == "422" else ""))
    if fmt:
        return "rec_mov_%s_%s" % (fmt, tail), (label, rate, detail)
    return "rec_mov_" + tail, (label, rate, detail)


def svg(lines):
    top, middle, bottom = lines
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="75" height="40" viewBox="0 0 75 40">
  <rect x="1.5" y="1.5" width="72" height="37" rx="4" fill="none" stroke="#dddddd" stroke-width="1.5"/>
  <text x="37.5" y="15" font-family="sans-serif" font-size="12" font-weight="bold" fill="#dddddd" text-anchor="middle">{top}</text>
  <line x1="8" y1="19" x2="67" y2="19" stroke="#dddddd" stroke-width="0.8"/>
  <text x="37.5" y="27.5" font-family="sans-serif" font-size="8" fill="#dddddd" text-anchor="middle">{middle}</text>
  <text x="37.5" y="35.5" font-family="sans-serif" font-size="7" fill="#dddddd" text-anchor="middle">{bottom}</text>
</svg>
"""


def built_in_rows():
    text = (ROOT / "app" / "camerasettings" / "movie_quality_builtin.inc").read_text()
    for m in re.finditer(r"\{(\d+), (\d+), (0x[0-9A-Fa-f]+), (0x[0-9A-Fa-f]+), (\d+), (\w+)\}", text):
        pixel, rate, comp, bit_rate, alt = int(m[2]), int(m[3], 16), int(m[4], 16), int(m[5]), m[6]
        yield pixel, rate, comp, bit_rate
        if alt.startswith("0x"):
            yield pixel, int(alt, 16), comp, bit_rate


def profile_rows():
    for path in sorted((ROOT / "sim" / "profiles").glob("*.json")):
        profile = json.loads(path.read_text())
        for q in profile.get("movieQualities", {}).get("list", []):
            num = lambda v: int(v, 0) if isinstance(v, str) else int(v)
            yield num(q["pixels"]), num(q["frameRate"]), num(q["compression"]), num(q["bitRate"])


def main():
    icons = {}
    for pixel, rate, comp, bit_rate in list(built_in_rows()) + list(profile_rows()):
        for fmt in FORMATS:
            named = names_of(fmt, pixel, rate, comp, bit_rate)
            if named:
                icons[named[0]] = named[1]
    for old in IMAGES.glob("rec_*.svg"):
        if old.stem.startswith(("rec_mov_", "rec_pro_", "rec_raw_")) and old.stem not in icons:
            old.unlink()
    for name, lines in sorted(icons.items()):
        (IMAGES / (name + ".svg")).write_text(svg(lines))
    print("%d icons" % len(icons))


if __name__ == "__main__":
    main()
