.pragma library
.import KT 1.0 as KT
// The AF frame overlay's data and geometry, apart from the items so that it can be tested on
// its own: the overlay modes and their display flags, the per-mille conversions, the 315-frame
// and PDAF tables, the grid and zone geometry, the inset and the drag arithmetic. Integer parts
// truncate toward zero, each term on its own where a formula says so.

// --- overlay modes ------------------------------------------------------------------------

const modeNames = [
    "init", "pointone", "point225", "point225s", "point225_af", "point225s_af", "point225f",
    "point225sf", "point225f_af", "point225sf_af", "face", "face_eye", "face_af", "face_225",
    "face_225_af", "face_225f", "face_225f_af", "chase", "chase_af", "pinpoint", "pinpointf",
    "pinpointz", "pinpointp", "custom", "customs", "custom_af", "customs_af", "customf",
    "customsf", "customf_af", "customsf_af", "mf", "mff", "mfz", "mfp", "pscope", "pscope_z",
    "pscope_p", "pointone_aux", "focusselect", "customo", "customo_af", "customof",
    "customof_af", "fullarea", "fullarea_af", "fullareaf", "fullareaf_af", "lvmag_z", "lvmag_p"
]
const afmode_num = 50

// M.afmode_<name> for every mode, by value.
const M = (function () {
    const m = {}
    for (let i = 0; i < modeNames.length; ++i)
        m["afmode_" + modeNames[i]] = i
    return Object.freeze(m)
})()

const flagNames = [
    "center_blue", "center_blue_s", "center_white", "frame_one", "frame_one_aux", "frame_225",
    "frame_225f", "frame_225s", "frame_face", "frame_chase", "frame_chase_af", "frame_custom",
    "frame_customf", "frame_pinpoint", "frame_drag", "frame_small", "frame_outer", "frame_outerf"
]

// The modes in which each flag starts set (names without "afmode_").
const initialFlags = {
    center_blue: ["face_eye", "face_af", "chase", "chase_af", "custom"],
    center_blue_s: [],
    center_white: ["point225_af", "point225f_af", "face_225_af", "face_225f_af", "pinpoint",
                   "pinpointf", "pinpointz", "pinpointp"],
    frame_one: ["pointone", "mf", "mff", "pscope_z", "pscope_p", "pointone_aux"],
    frame_one_aux: ["pointone_aux"],
    frame_225: ["point225", "point225s", "point225_af", "point225s_af", "face", "face_225",
                "face_225_af", "fullarea", "fullarea_af"],
    frame_225f: ["point225f", "point225sf", "face_225f", "fullareaf", "fullareaf_af"],
    frame_225s: ["point225f_af", "point225sf_af", "face_225f_af"],
    frame_face: ["face", "face_af"],
    frame_chase: ["chase"],
    frame_chase_af: ["chase_af"],
    frame_custom: ["custom", "customs", "custom_af", "customs_af"],
    frame_customf: ["customf", "customsf", "customf_af", "customsf_af"],
    frame_pinpoint: ["pinpointz", "mfz", "lvmag_z"],
    frame_drag: ["pinpointf", "mff"],
    frame_small: ["pscope_z"],
    frame_outer: ["customo", "customo_af"],
    frame_outerf: ["customof", "customof_af"]
}

// A fresh mode table: one record per mode, in value order.
function makeModeTable() {
    const table = []
    for (let i = 0; i < afmode_num; ++i) {
        const r = { value: i, name: "afmode_" + modeNames[i] }
        for (const f of flagNames)
            r[f] = false
        table.push(r)
    }
    for (const f of flagNames)
        for (const n of initialFlags[f])
            table[M["afmode_" + n]][f] = true
    return table
}

const spotBlueOn = ["pointone", "pointone_aux", "point225", "point225s", "point225s_af",
    "point225f", "point225sf", "point225sf_af", "face", "face_eye", "face_af", "face_225",
    "face_225f", "chase", "chase_af", "custom", "customs", "custom_af", "customs_af", "customf",
    "customsf", "customf_af", "customsf_af", "mf", "mff", "mfp", "focusselect", "customo",
    "customo_af", "customof", "customof_af", "fullarea", "fullarea_af", "fullareaf",
    "fullareaf_af"]
const spotBlueOff = ["point225_af", "point225f_af", "face_225_af", "face_225f_af", "mfz"]
const spotBlueS = ["point225_af", "point225f_af", "face_225_af", "face_225f_af", "pinpoint",
    "pinpointf", "pinpointp", "pinpointz"]
const spotWhiteOff = ["pointone", "pointone_aux", "point225s", "point225_af", "point225sf",
    "point225f_af", "face_225_af", "face_225f_af", "pinpoint", "pinpointf", "pinpointp",
    "pinpointz", "customs", "customsf"]
const plainWhiteOn = ["point225s", "point225_af", "point225sf", "point225f_af", "face_225_af",
    "face_225f_af", "pinpoint", "pinpointf", "pinpointz", "pinpointp", "customs", "customsf"]

// Rewrites the three centre flags of `table` in place for spot metering on or off.
function setMeteringSpot(table, spot) {
    function set(names, flag, value) {
        for (const n of names)
            table[M["afmode_" + n]][flag] = value
    }
    if (spot) {
        set(spotBlueOn, "center_blue", true)
        set(spotBlueOff, "center_blue", false)
        set(spotBlueS, "center_blue_s", true)
        set(spotWhiteOff, "center_white", false)
    } else {
        set(spotBlueOn, "center_blue", false)
        set(spotBlueOff, "center_blue", false)
        set(spotBlueS, "center_blue_s", false)
        set(plainWhiteOn, "center_white", true)
        set(["pointone", "pointone_aux"], "center_white", false)
    }
}

// The centre cross a mode record asks for: "none", "blue", "blue_s" or "white".
function crossKind(r) {
    if (r.center_blue) return "blue"
    if (r.center_blue_s) return "blue_s"
    if (r.center_white) return "white"
    return "none"
}

// The first grid flag set in a record, or "" (the order decides).
function gridFlag(r) {
    for (const f of ["frame_225", "frame_225f", "frame_225s", "frame_custom", "frame_customf",
                     "frame_outer", "frame_outerf"])
        if (r[f])
            return f
    return ""
}

function inModes(mode, names) {
    for (const n of names)
        if (M["afmode_" + n] === mode)
            return true
    return false
}

const point225Modes = ["point225", "point225s", "point225_af", "point225s_af", "point225f",
    "point225sf", "point225f_af", "point225sf_af"]
const face225Modes = ["face_225", "face_225_af", "face_225f", "face_225f_af"]
const fullareaModes = ["fullarea", "fullarea_af", "fullareaf", "fullareaf_af"]
const faceModes = ["face", "face_eye", "face_af", "face_225", "face_225_af", "face_225f",
                   "face_225f_af"]
const customModes = ["custom", "customs", "custom_af", "customs_af", "customf", "customsf",
    "customf_af", "customsf_af", "customo", "customo_af", "customof", "customof_af"]
const pinpointModes = ["pinpoint", "pinpointf", "pinpointz", "pinpointp"]
const pscopeModes = ["pscope", "pscope_z", "pscope_p"]
const faceTrackModes = ["face", "face_eye", "face_af", "face_225", "face_225f", "face_225_af",
                        "face_225f_af", "chase", "chase_af"]

// --- per-mille ----------------------------------------------------------------------------

function toPx(v, size) { return Math.trunc(v * size / 1000) }
function toPm(p, size) { return size > 0 ? Math.trunc(p * 1000 / size) : 0 }
function clampPm(v) { return Math.min(Math.max(v, 0), 999) }

// A frame of per-mille centre (x, y) and size (w, h) in pixels, each term an integer.
function frameRect(x, y, w, h, W, H) {
    return {
        x: Math.trunc(x * W / 1000) - Math.trunc(w * W / 2000),
        y: Math.trunc(y * H / 1000) - Math.trunc(h * H / 2000),
        width: Math.trunc(w * W / 1000),
        height: Math.trunc(h * H / 1000)
    }
}

// The tracking frame of code "other": square on screen, 1/7 of the width.
function chaseOtherSize(W, H) {
    return { w: Math.trunc(1000 / 7), h: H > 0 ? Math.trunc((1000 / 7) * W / H) : 0 }
}

// The centre cross's bar length for the grid's reference width r.
function crossLength(W, r) {
    return 2 * Math.ceil((20 * W / (r > 0 ? r : 720)) / 2)
}

// --- frame styles -------------------------------------------------------------------------

const SQ = Object.freeze({
    init: 0, normal_white: 1, normal_green: 2, normal_red: 3, normal_yellow: 4,
    rect_white: 5, rect_yellow: 6, chase_white: 7, chase_yellow: 8, chase_green: 9,
    chase_red: 10, minimum_white: 11, minimum_green: 12, minimum_red: 13, minimum_yellow: 14
})

// Shape and colour name of a square style: shape "none", "normal", "rect", "chase", "minimum";
// colour "white" (the AF-frame colour), "green", "red", "yellow".
function squareStyle(style) {
    switch (style) {
    case 1: return { shape: "normal", colour: "white" }
    case 2: return { shape: "normal", colour: "green" }
    case 3: return { shape: "normal", colour: "red" }
    case 4: return { shape: "normal", colour: "yellow" }
    case 5: return { shape: "rect", colour: "white" }
    case 6: return { shape: "rect", colour: "yellow" }
    case 7: return { shape: "chase", colour: "white" }
    case 8: return { shape: "chase", colour: "yellow" }
    case 9: return { shape: "chase", colour: "green" }
    case 10: return { shape: "chase", colour: "red" }
    case 11: return { shape: "minimum", colour: "white" }
    case 12: return { shape: "minimum", colour: "green" }
    case 13: return { shape: "minimum", colour: "red" }
    case 14: return { shape: "minimum", colour: "yellow" }
    }
    return { shape: "none", colour: "white" }
}

// The corner-bracket or faint style of a colour.
function pointStyle(colour, mini) {
    const base = mini ? SQ.minimum_white : SQ.normal_white
    return base + ({ white: 0, green: 1, red: 2, yellow: 3 }[colour] || 0)
}

// One-point codes: what the frame shows and what it stores.
const afcv_1p = Object.freeze({ no_disp: 0, unfoc_prog: 1, big_green: 2, big_red: 3, white: 4,
    other: 5, green: 6, red: 7, default: 8 })

// { show, colour, big } for a one-point code in `mode`.
function pointOneStyle(t, mode) {
    switch (t) {
    case 0: return { show: false, colour: "", big: false }
    case 1: return { show: true, colour: mode === M.afmode_face_af ? "yellow" : "white", big: false }
    case 2: return { show: true, colour: "green", big: true }
    case 3: return { show: true, colour: "red", big: true }
    case 4: return { show: true, colour: "white", big: true }
    case 6: return { show: true, colour: "green", big: false }
    case 7: return { show: true, colour: "red", big: false }
    }
    return { show: true, colour: "white", big: false }
}

// The style of face frame `status` (2 main, 1 detected), or -1 when hidden.
function faceStyle(status, s, f, v, mode) {
    const U = KT.Utilities
    if (status === 1)
        return SQ.normal_white
    if (status !== 2)
        return -1
    if (s === U.AfInfoStatus_OK_NoDisp)
        return SQ.normal_white
    if (s === U.AfInfoStatus_InProgress || s === U.AfInfoStatus_Unfocused
            || s === U.AfInfoStatus_LowRight)
        return mode === M.afmode_face_af ? SQ.normal_white : SQ.normal_yellow
    if (v === 1) return SQ.normal_white
    if (f === U.AfInfoDispFrame_Green) return SQ.normal_green
    if (f === U.AfInfoDispFrame_Red) return SQ.normal_red
    if (f === U.AfInfoDispFrame_Not) return -1
    return SQ.normal_yellow
}

// --- small frame --------------------------------------------------------------------------

// The small frame's box and border from its outer rectangle (per-mille centre and size).
function smallFrameBox(x, y, w, h, W, H) {
    const b = { x: (x - w / 2) * W / 1000, y: (y - h / 2) * H / 1000,
                width: w * W / 1000, height: h * H / 1000, border: 5 }
    if (W > 1000) {
        b.border = 8
        b.x -= 1
        b.y -= 1
        b.width += 3
        b.height += 2
    } else {
        b.width += 1
    }
    return b
}

// The magnified rectangle inside the box, clamped so that it stays inside.
function smallFrameInner(box, x, y, w, h, W, H) {
    const iw = w * W / 1000
    const ih = h * H / 1000
    let ix = (x - w / 2) * W / 1000 - box.x
    let iy = (y - h / 2) * H / 1000 - box.y
    ix = Math.min(Math.max(ix, 0), box.width - iw)
    iy = Math.min(Math.max(iy, 0), box.height - ih)
    return { x: ix, y: iy, width: iw, height: ih }
}

// --- pinpoint inset -----------------------------------------------------------------------

// The inset's width-to-height ratio. `movieAspect` is the Utilities::AspectRatio of the movie
// quality in use, or undefined when not recording movies (or not known).
function insetRatio(pinpAspectRatio, movieAspect, aspectRatio) {
    const U = KT.Utilities
    if (pinpAspectRatio > U.PINPAR_Error && pinpAspectRatio !== U.PINPAR_Multi) {
        const byPinp = {}
        byPinp[U.PINPAR_4_3] = 4 / 3
        byPinp[U.PINPAR_3_2] = 3 / 2
        byPinp[U.PINPAR_16_9] = 16 / 9
        byPinp[U.PINPAR_1_1] = 1
        byPinp[U.PINPAR_C4K] = 17 / 9
        byPinp[U.PINPAR_7_5] = 7 / 5
        byPinp[U.PINPAR_3_1] = 3
        byPinp[U.PINPAR_65_24] = 65 / 24
        byPinp[U.PINPAR_2_1] = 2
        byPinp[U.PINPAR_5_3] = 5 / 3
        byPinp[U.PINPAR_2_4_1] = 2.4
        return byPinp[pinpAspectRatio] !== undefined ? byPinp[pinpAspectRatio] : 0.75
    }
    if (movieAspect !== undefined) {
        const byMovie = {}
        byMovie[U.AR_4_3] = 4 / 3
        byMovie[U.AR_3_2] = 3 / 2
        byMovie[U.AR_16_9] = 16 / 9
        byMovie[U.AR_1_1] = 1
        byMovie[U.AR_17_9] = 17 / 9
        byMovie[U.AR_7_5] = 7 / 5
        byMovie[U.AR_3_1] = 3
        byMovie[U.AR_65_24] = 65 / 24
        byMovie[U.AR_2_1] = 2
        return byMovie[movieAspect] !== undefined ? byMovie[movieAspect] : 0.75
    }
    const D = KT.DeviceAdapter
    const byPicture = {}
    byPicture[D.AR_Nomal_4_3] = 4 / 3
    byPicture[D.AR_Film_3_2] = 3 / 2
    byPicture[D.AR_Hdtv_16_9] = 16 / 9
    byPicture[D.AR_Blog_1_1] = 1
    byPicture[D.AR_2_1] = 2
    byPicture[D.AR_65_24] = 65 / 24
    return aspectRatio !== undefined && byPicture[aspectRatio] !== undefined
            ? byPicture[aspectRatio] : 0.75
}

// The inset's size in the painted picture: a quarter of its longer side.
function insetSize(W, H, ratio) {
    if (W < H)
        return { width: H * 0.25 * ratio, height: H * 0.25 }
    return { width: W * 0.25, height: W * 0.25 / ratio }
}

// The inset's frame from (cx, cy, aw, ah) and its drag range, in inset pixels.
function insetFrame(cx, cy, aw, ah, minx, maxx, miny, maxy, iw, ih) {
    const w = aw * iw / 1000
    const h = ah * ih / 1000
    return { x: (cx - aw / 2) * iw / 1000, y: (cy - ah / 2) * ih / 1000, width: w, height: h,
             minX: minx * iw / 1000 - w / 2, maxX: maxx * iw / 1000 - w / 2,
             minY: miny * ih / 1000 - h / 2, maxY: maxy * ih / 1000 - h / 2 }
}

// Picture-in-picture mapping of a pinpoint position into the area of centre (p1, p2).
function pipMap(x, y, w, h, p1, p2) {
    const x1 = p1 - Math.trunc(w / 2)
    const y1 = p2 - Math.trunc(h / 2)
    const x2 = p1 + Math.trunc((w + 1) / 2)
    const y2 = p2 + Math.trunc((h + 1) / 2)
    return { x: x1 + Math.trunc(x * (x2 - x1) / 1000), y: y1 + Math.trunc(y * (y2 - y1) / 1000) }
}

// --- magnified drag -----------------------------------------------------------------------

// The integer part of the magnification in tenths / 10; below 1 it counts as 1, since the drag
// formulas divide by it.
function magnifyDivisor(magnify) {
    return Math.max(1, Math.trunc(magnify / 10))
}

// The drag origin of one axis from the press (pixels) and the camera's pinpoint position.
function dragOrigin(press, size, pinPos, mg) {
    return pinPos + Math.trunc((press - size / 2) / mg)
}

// The drag target of one axis: the origin moved against the pointer by the magnification.
function dragTarget(origin, start, pointer, size, mg) {
    return origin - Math.trunc((pointer - start) * 1000 / (size * mg))
}

// The pinpoint position of a press in the picture-in-picture area (centre cx, cy; area aw, ah).
function pipPosition(x, y, cx, cy, aw, ah) {
    const x1 = cx - Math.trunc(aw / 2)
    const y1 = cy - Math.trunc(ah / 2)
    return { x: Math.min(Math.max(0, aw > 0 ? Math.trunc((x - x1) * 1000 / aw) : 0), 1000),
             y: Math.min(Math.max(0, ah > 0 ? Math.trunc((y - y1) * 1000 / ah) : 0), 1000) }
}

// --- tables -------------------------------------------------------------------------------

const aspect = Object.freeze({ unknown: 0, r4_3: 1, r3_2: 2, r16_9: 3, r1_1: 4, r17_9: 5,
                               r2_4_1: 6 })
const sensorType_Full = 0
const sensorType_MFTS = 1
const lensType_UNKNOWN = -1
const lensType_FF = 0
const lensType_APS_C = 1
const lensType_MFTS = 2
const pdaf_tableType_full = 0
const pdaf_tableType_exM = 1
const pdaf_tableType_exS = 2

// The aspect column of the painted picture: both sides rounded to one decimal as text.
function getImgAspectRatio(W, H) {
    if (W <= 0 || H <= 0)
        return aspect.unknown
    const r = (Math.max(W, H) / Math.min(W, H)).toFixed(1)
    const known = [4 / 3, 3 / 2, 16 / 9, 1, 17 / 9, 2.4]
    for (let i = 0; i < known.length; ++i)
        if (known[i].toFixed(1) === r)
            return i + 1
    return aspect.unknown
}

// f315_param_table[sensor][parameter][aspect]: columns, rows, reference width and height,
// horizontal and vertical margin; aspects unknown, 4:3, 3:2, 16:9, 1:1, 17:9, 2.4:1.
const f315_param_table = [
    [[21, 19, 21, 21, 13, 21, 21], [15, 15, 15, 13, 15, 13, 9],
     [720, 640, 720, 720, 480, 720, 720], [480, 480, 480, 404, 480, 381, 304],
     [24, 16, 24, 24, 32, 24, 24], [30, 30, 30, 20, 30, 8.5, 26]],
    [[21, 21, 21, 21, 15, 21, 21], [15, 15, 13, 11, 15, 11, 9],
     [640, 640, 720, 720, 480, 720, 720], [480, 480, 480, 404, 480, 381, 301],
     [26, 26, 24, 24, 15, 24, 24], [30, 30, 32, 26, 15, 14.5, 6.5]]
]

function all6(v) { return [v, v, v, v, v, v] }
const refFF = [[720, 640, 720, 720, 480, 720], [480, 480, 480, 404, 480, 404]]
const refMFTS = [[640, 640, 720, 720, 480, 720], [480, 480, 480, 404, 480, 404]]

// f779_param_table_*[lens][parameter][aspect]: columns, rows, reference width and height,
// distance x and y, frame width and height; aspects unknown, 4:3, 3:2, 16:9, 1:1, 17:9.
const f779_param_table_full = [
    [[41, 35, 41, 41, 25, 41], [19, 19, 19, 17, 19, 17], refFF[0], refFF[1],
     all6(15), all6(23), all6(11), all6(11)],
    [[25, 21, 25, 25, 15, 25], [13, 13, 13, 11, 13, 11], refFF[0], refFF[1],
     all6(23), all6(35), all6(16), all6(16)],
    [[41, 41, 41, 41, 29, 41], [19, 19, 19, 15, 19, 15], refMFTS[0], refMFTS[1],
     [14, 14, 15, 15, 14, 15], [21, 21, 23, 23, 21, 23], [11, 11, 12, 12, 11, 12],
     [11, 11, 12, 12, 11, 12]]
]
const f779_param_table_exM = [
    [[27, 23, 27, 27, 17, 27], [13, 13, 13, 11, 13, 11], refFF[0], refFF[1],
     all6(21), all6(32), all6(15), all6(15)],
    [[17, 15, 17, 17, 9, 17], [9, 9, 9, 7, 9, 7], refFF[0], refFF[1],
     all6(32), all6(49), all6(22), all6(22)],
    [[29, 29, 29, 29, 21, 29], [15, 15, 13, 11, 15, 11], refMFTS[0], refMFTS[1],
     [19, 19, 22, 22, 19, 22], [30, 30, 33, 33, 30, 33], [15, 15, 17, 17, 15, 17],
     [16, 16, 17, 17, 16, 17]]
]
const f779_param_table_exS = [
    [[17, 15, 17, 17, 9, 17], [9, 9, 9, 7, 9, 7], refFF[0], refFF[1],
     all6(30), all6(46), all6(21), all6(21)],
    [[11, 9, 11, 9, 5, 9], [7, 7, 7, 5, 7, 5], refFF[0], refFF[1],
     [46, 44, 46, 48, 46, 48], [70, 67, 70, 74, 70, 70], [31, 30, 31, 33, 31, 33],
     [31, 30, 31, 33, 31, 33]],
    [[19, 19, 19, 19, 13, 19], [9, 9, 9, 7, 9, 7], refMFTS[0], refMFTS[1],
     [27, 27, 31, 31, 27, 31], [41, 41, 46, 46, 41, 46], [20, 20, 23, 23, 20, 23],
     [21, 21, 24, 24, 21, 24]]
]

function pdafTable(tableType) {
    if (tableType === pdaf_tableType_exM) return f779_param_table_exM
    if (tableType === pdaf_tableType_exS) return f779_param_table_exS
    return f779_param_table_full
}

// The PDAF tables have no 2.4:1 column: that aspect reads the "unknown" column.
function pdafColumn(a) { return a >= 0 && a <= 5 ? a : aspect.unknown }

function pdafTableTypeFor(exTelecon, pictureSize) {
    if (exTelecon === KT.Utilities.EXT_Converter && (pictureSize & 0x8000)) {
        const sel = (pictureSize >> 8) & 0xF
        if (sel === 1) return pdaf_tableType_exM
        if (sel === 2) return pdaf_tableType_exS
    }
    return pdaf_tableType_full
}

function sensorTypeFor(a, numX, numY) {
    if (a < 1 || a > 6)
        return sensorType_MFTS
    const mf = f315_param_table[sensorType_MFTS]
    const ff = f315_param_table[sensorType_Full]
    if (numX === mf[0][a] && numY === mf[1][a]) return sensorType_MFTS
    if (numX === ff[0][a] && numY === ff[1][a]) return sensorType_Full
    return sensorType_MFTS
}

function lensTypeFor(a, sensor, tableType, numX, numY) {
    if (a < 1 || a > 5)
        return lensType_UNKNOWN
    const t = pdafTable(tableType)
    function fits(lens) { return numX === t[lens][0][a] && numY === t[lens][1][a] }
    if (sensor === sensorType_Full) {
        if (fits(lensType_FF)) return lensType_FF
        if (fits(lensType_APS_C)) return lensType_APS_C
    } else if (sensor === sensorType_MFTS && fits(lensType_MFTS)) {
        return lensType_MFTS
    }
    return lensType_UNKNOWN
}

// The PDAF parameters in use. `cam` gives the camera's own grid for an unknown lens: cols, rows
// and the functions clusterX(refW), clusterY(refH), frameW(refW, refH), frameH(refW, refH).
function pdafParams(tableType, lens, a, cam) {
    const col = pdafColumn(a)
    if (lens === lensType_UNKNOWN) {
        const ff = f779_param_table_full[lensType_FF]
        const rw = ff[2][col]
        const rh = ff[3][col]
        return { cols: cam.cols, rows: cam.rows, rw: rw, rh: rh, dx: cam.clusterX(rw),
                 dy: cam.clusterY(rh), fw: cam.frameW(rw, rh), fh: cam.frameH(rw, rh) }
    }
    const p = pdafTable(tableType)[lens]
    return { cols: p[0][col], rows: p[1][col], rw: p[2][col], rh: p[3][col], dx: p[4][col],
             dy: p[5][col], fw: p[6][col], fh: p[7][col] }
}

// The current grid: columns n, rows m, reference size, margins.
function gridParams(dispPDAF, is315, sensor, a, pdaf) {
    const t = f315_param_table[sensor === sensorType_Full ? 0 : 1]
    const g = { n: 15, m: 15, rw: 720, rh: 480, mh: 60, mv: 40 }
    if (is315) {
        g.mh = t[4][a]
        g.mv = t[5][a]
    }
    if (dispPDAF && pdaf) {
        g.n = pdaf.cols
        g.m = pdaf.rows
        g.rw = pdaf.rw
        g.rh = pdaf.rh
    } else if (is315) {
        g.n = t[0][a]
        g.m = t[1][a]
        g.rw = t[2][a]
        g.rh = t[3][a]
    }
    return g
}

// Grid placement in the overlay: margins in pixels, size and cell size.
function gridGeometry(W, H, g) {
    const mx = Math.trunc(g.mh * W / g.rw)
    const my = Math.trunc(g.mv * H / g.rh)
    const gw = W - 2 * mx
    const gh = H - 2 * my
    return { mx: mx, my: my, width: gw, height: gh, cw: gw / g.n, ch: gh / g.m, n: g.n, m: g.m }
}

// The per-mille centre of displayed cell (c, r).
function cellCentre(geo, c, r, W, H) {
    return { x: Math.trunc((geo.cw * c + geo.cw / 2 + geo.mx) * 1000 / W),
             y: Math.trunc((geo.ch * r + geo.ch / 2 + geo.my) * 1000 / H) }
}

// A camera column (row) of its largest grid as a displayed one.
function toDisplayed(k, max, n) { return k - Math.trunc((max - n) / 2) }

// The cell a click at (x, y) in grid pixels falls into.
function cellAt(geo, x, y) {
    return { c: Math.max(0, Math.min(Math.trunc(x / geo.cw), geo.n - 1)),
             r: Math.max(0, Math.min(Math.trunc(y / geo.ch), geo.m - 1)) }
}

// --- PDAF frames --------------------------------------------------------------------------

const pdafCols = 41
const pdafRows = 19
const pdafFrames = pdafCols * pdafRows

function pdafSizes(W, H, p) {
    return { sw: Math.trunc(p.fw * W / p.rw), sh: Math.trunc(p.fh * H / p.rh),
             dx: Math.trunc(p.dx * W / p.rw), dy: Math.trunc(p.dy * H / p.rh) }
}

// Main frame k of the 41 x 19 set: column 20, row 9 sits at the picture's centre.
function pdafFramePos(k, W, H, s) {
    const col = k % pdafCols
    const row = Math.trunc(k / pdafCols)
    return { x: (W / 2 - s.sw / 2) - (20 - col) * s.dx, y: (H / 2 - s.sh / 2) - (9 - row) * s.dy }
}

// The frame of the camera's PDAF frame (c, r) in a grid of cols x rows, or -1 outside the set.
function pdafFrameIndex(c, r, cols, rows) {
    if (cols > pdafCols || rows > pdafRows || c < 0 || r < 0 || c >= cols || r >= rows)
        return -1
    return (r + Math.trunc((pdafRows - rows) / 2)) * pdafCols + c + Math.trunc((pdafCols - cols) / 2)
}

// --- grid cells ---------------------------------------------------------------------------

const CELL = Object.freeze({ init: 0, gray: 1, lightgray: 2, yellow: 3, green: 4, green_b: 5 })

// The style of a cell inside the AF area in `mode`.
function areaStyle(mode, timerRunning) {
    if (inModes(mode, ["point225f", "point225sf", "point225f_af", "point225sf_af"]))
        return timerRunning ? CELL.yellow : CELL.lightgray
    if (inModes(mode, ["point225", "point225s", "point225_af", "point225s_af", "face_225",
                       "face_225_af"]))
        return timerRunning ? CELL.yellow : CELL.init
    return CELL.init
}

// The AF area's cells: columns from..to and rows from..to of a grid of n x m.
function areaRange(c, r, length, n, m) {
    const half = Math.trunc(length / 2)
    return { c0: Math.max(0, c - half), c1: Math.min(n - 1, c + half),
             r0: Math.max(0, r - half), r1: Math.min(m - 1, r + half) }
}

// What the selection timer leaves of a cell's style, by the mode's grid flag.
function afterSelection(flag, style) {
    switch (flag) {
    case "frame_225": return style === CELL.yellow ? CELL.init : style
    case "frame_225f": return style === CELL.yellow ? CELL.lightgray : style
    case "frame_225s":
        if (style === CELL.yellow) return CELL.lightgray
        return style === CELL.green_b ? style : CELL.init
    case "frame_custom": return CELL.init
    case "frame_customf":
        return style === CELL.yellow || style === CELL.lightgray ? CELL.lightgray : CELL.init
    }
    return style
}

// --- zone outline -------------------------------------------------------------------------

const OUTER = Object.freeze({ init: 0, ellipse: 1, vert: 2, hori: 3, vert_pdaf: 4, hori_pdaf: 5 })

// The custom zone's bounding cells in a grid of cols x rows (cells given in the 21 x 15 grid).
function zoneBounds(cells, cols, rows) {
    const b = { minX: cols, minY: rows, maxX: 0, maxY: 0 }
    for (const cell of cells) {
        const c = toDisplayed(cell.c, 21, cols)
        const r = toDisplayed(cell.r, 15, rows)
        if (c < 0 || r < 0 || c >= cols || r >= rows)
            continue
        b.minX = Math.min(b.minX, c)
        b.minY = Math.min(b.minY, r)
        b.maxX = Math.max(b.maxX, c)
        b.maxY = Math.max(b.maxY, r)
    }
    return b
}

function zoneCentre(b) {
    return { c: b.minX + Math.trunc(((b.maxX + 1) - b.minX) / 2),
             r: b.minY + Math.trunc(((b.maxY + 1) - b.minY) / 2) }
}

function zoneMode(autoFocusMode, b, pdafEnable) {
    const U = KT.Utilities
    switch (autoFocusMode) {
    case U.AFM_CustomVertical:
    case U.AFM_CustomHorizon:
    case U.AFM_VertHori: {
        const vert = (b.maxX + 1 - b.minX) < (b.maxY + 1 - b.minY)
        if (vert)
            return pdafEnable ? OUTER.vert_pdaf : OUTER.vert
        return pdafEnable ? OUTER.hori_pdaf : OUTER.hori
    }
    case U.AFM_CustomCenter:
    case U.AFM_Ellipse:
        return OUTER.ellipse
    }
    return OUTER.init
}

// The column a click on the zone outline moves the zone to, kept so that the zone stays inside.
function zoneClickColumn(c, minX, maxX, cols) {
    const half = Math.trunc((maxX - minX) / 2)
    return Math.min(Math.max(c, half), cols - 1 - half)
}
