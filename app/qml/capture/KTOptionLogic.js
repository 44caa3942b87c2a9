.pragma library
.import KT 1.0 as KT

// The arithmetic of the option buttons, their popups, the stepped slider and the main window's
// counters, kept apart from the items so that it can be tested on its own. Texts come back as
// translation keys where a catalogue holds them; the callers translate.

// ---- display state of an option button -------------------------------------------------------

// "enabled" (shown and enabled), "disabled" (shown, greyed, value visible) or "hidden" ("-"):
// only a supported current value is shown, and only a choice among two or more is offered.
function displayState(count, supported, isDetail) {
    if (!supported)
        return "hidden"
    if (count >= 2)
        return "enabled"
    return isDetail ? "enabled" : "disabled"
}

// ---- value texts ------------------------------------------------------------------------------

const valueListTypes = ["optionWithTextReal", "optionWithTextRealPs", "optionWithStyledTextReal",
                        "optionWithStyledTextRealPs", "optionWithStyledTextPictureSize"]

function isValueListType(type) {
    return valueListTypes.indexOf(type) >= 0
}

function isoText(value, tr, withSpecials) {
    const v = value | 0
    if (withSpecials && v === -1)
        return tr("ISO_Auto")
    if (withSpecials && v === -2)
        return tr("ISO_I_Iso")
    const u = v >>> 0
    const prefix = (u >>> 28) === 1 ? "L." : (u >>> 28) === 2 ? "H." : ""
    return prefix + String(u & 0x0FFFFFFF)
}

function gainText(value, tr) {
    const v = value & 0xFFFF
    if (v === 0xFFFE)
        return tr("IsoGain-Off")
    if (v === 0xFFFF)
        return tr("IsoGain-Auto")
    const scale = (v >> 12) & 0x3
    const prefix = scale === 1 ? "L." : scale >= 2 ? "H." : ""
    const sign = (v & 0x8000) !== 0 ? "-" : ""
    return prefix + sign + String(v & 0x0FFF) + tr("Iso-dB")
}

function pictureSizeText(value) {
    const names = ["L", "M", "S", "6K", "4K", "XL", "LL", "XS"]
    const size = ((value | 0) >> 8) & 0xF
    return size < names.length ? names[size] : "-"
}

function apertureText(value) {
    return "<small>F</small>" + ((value | 0) / 10).toFixed(1)
}

// The text of `value` for the button of `target` (value-list buttons and their popups).
function valueText(target, value, tr) {
    switch (target) {
    case "iso":
    case "pscISO":
        return isoText(value, tr, true)
    case "isoAuto":
        return isoText(value, tr, false)
    case "isoGain":
    case "pscGain":
        return gainText(value, tr)
    case "shutterSpeedAngle":
        return String(Math.floor((value | 0) / 100)) + tr("ShutterSpeed-Angle")
    case "pictureSize":
        return pictureSizeText(value)
    case "aperture":
        return apertureText(value)
    default:
        return String(value)
    }
}

// Whether the current value of a value-list target counts as valid beside the listed values.
function valueValidBeyondList(target, value) {
    switch (target) {
    case "iso":
    case "pscISO":
        return (value >>> 0) !== 0xFFFFFFFD
    case "isoGain":
    case "pscGain":
    case "pictureSize":
        return true
    case "shutterSpeedAngle":
        return value > 0
    case "aperture":
        return value !== 0xFFFF && value !== 0xFFFE
    default:
        return false
    }
}

// The values a value-list popup offers, read with `valueAt(i)`; `count` is the target's count
// query (used by the gain and aperture targets only).
function collectValues(target, valueAt, count) {
    const values = []
    if (target === "isoGain" || target === "pscGain") {
        let previous = -1
        for (let i = 0; i < count; ++i) {
            const v = valueAt(i)
            if (v === previous)
                break
            values.push(v)
            previous = v
        }
    } else if (target === "aperture") {
        let previous = -1
        for (let i = 0; i < count; ++i) {
            const v = valueAt(i)
            if (v === previous || v === -1)
                break
            previous = v
            if (v === 0)
                continue
            values.push(v)
        }
    } else {
        let previous = 0
        for (let i = 0; i < 512; ++i) {
            const v = valueAt(i)
            if (v === previous || v === 0 || v === undefined)
                break
            values.push(v)
            previous = v
        }
    }
    return values
}

// The tool tip: title, line break and text, without the first two for an empty title.
function tooltip(title, text) {
    return title === "" ? "<HTML>" + text + "</HTML>" : "<HTML>" + title + "<br>" + text + "</HTML>"
}

// ---- popup placement, growth and scrolling -----------------------------------------------------

// Where a popup of the column `colWidth` x `colHeight` goes when asked for at (x, y) in a parent
// of `parentWidth` x `parentHeight`. The frame's width holds the scroll bar, so the right edge of
// the parent is the bound for every list: a list of the right column still covers its button.
// A list higher than its parent opens at the parent's top, shortened by `overHeight` (what would
// run past the bottom) so that every row stays in reach by scrolling.
// Returns {x, y, width, height, visibleHeight, overHeight, scrolls}.
function placePopup(x, y, colWidth, colHeight, maxHeight, parentWidth, parentHeight, titleHeight,
                    border) {
    const chrome = 2 * border + titleHeight
    const tallest = Math.min(colHeight, maxHeight)
    const overHeight = Math.max(0, tallest + chrome - parentHeight)
    const visibleHeight = Math.max(0, tallest - overHeight)
    const scrolls = colHeight > visibleHeight
    const width = colWidth + 2 * border + (scrolls ? 15 : 0)
    const height = visibleHeight + chrome
    let px = x
    if (scrolls)
        px -= border + 15
    px = Math.max(0, Math.min(px, parentWidth - width))
    const py = overHeight > 0 ? 0 : Math.max(0, Math.min(y - border, parentHeight - height))
    return { x: px, y: py, width: width, height: height, visibleHeight: visibleHeight,
             overHeight: overHeight, scrolls: scrolls }
}

// One step of the opening animation: `elapsed` ms since the first tick, from `current` toward
// `goal`; snaps at 100 ms.
function growStep(current, goal, elapsed) {
    if (elapsed >= 100)
        return goal
    return current + Math.floor((goal - current) * 20 / 100)
}

// The scroll position that keeps the checked button (at y `sel`) in view while the popup grows.
function scrollPosition(sel, max, col, vis) {
    if (max < sel && col - max / 2 < sel)
        return col - max / 2 - vis / 2
    if (max < sel)
        return sel - vis / 2
    if (max < col)
        return max / 2 - vis / 2
    return col / 2 - vis / 2
}

// Columns and rows of the creative-control grid.
function gridShape(count, columns) {
    return { columns: columns, rows: Math.ceil(count / columns) }
}

// ---- the stepped slider --------------------------------------------------------------------------

const sliderTypeAdjust = 0
const sliderTypeManual = 1
const sliderTypeExposure = 2
const sliderTypeFree = 3
const textFraction = 0
const textDecimals = 1
const textPositive = 2

// The free type counts a step of 0 or less as 1, so that the number of steps stays finite.
function freeStep(stepVal) {
    return stepVal > 0 ? stepVal : 1
}

function stepCount(type, minVal, maxVal, stepVal, manualMax, exposureMax, adjustMax) {
    if (type === sliderTypeManual)
        return manualMax
    if (type === sliderTypeExposure)
        return exposureMax
    if (type === sliderTypeFree)
        return Math.max(1, Math.floor((maxVal - minVal) / freeStep(stepVal)) + 1)
    return adjustMax
}

function rootStep(type, minVal, maxVal, stepVal, count) {
    if (type === sliderTypeManual)
        return count - 1
    if (minVal > 0)
        return 0
    if (minVal !== maxVal && stepVal > 0)
        return -minVal
    if (minVal === 0 && maxVal > 0)
        return 0
    return Math.floor((count - 1) / 2)
}

// A signed value in thirds (bit 15 the sign) as "0 EV", "-1 EV", "-<sup>1</sup>/3 EV" ...
function thirdsText(raw) {
    const negative = (raw & 0x8000) !== 0
    const thirds = raw & 0x7FFF
    if (thirds === 0)
        return "0 EV"
    const whole = Math.floor(thirds / 3)
    const rest = thirds % 3
    let text = negative ? "-" : "+"
    if (whole !== 0)
        text += whole + " "
    if (rest !== 0)
        text += "<sup>" + rest + "</sup>/<sub>3</sub> "
    return text + "EV"
}

function freeText(value, stepVal, textType) {
    if (value === 0)
        return "0"
    const step = freeStep(stepVal)
    const sign = value < 0 ? "-" : "+"
    const magnitude = Math.abs(value)
    if (textType === textPositive)
        return String(value * 10) + "%"
    if (textType === textDecimals)
        return sign + (Math.floor(magnitude / step * 10) / 10).toFixed(1)
    const whole = Math.floor(magnitude / step)
    const rest = magnitude % step
    let text = sign
    if (whole !== 0)
        text += whole + (rest !== 0 ? " " : "")
    if (rest !== 0)
        text += "<sup>" + rest + "</sup>/<sub>" + step + "</sub>"
    return text
}

// ---- the main window's counters ----------------------------------------------------------------

function pad2(n) {
    return n < 10 ? "0" + n : String(n)
}

// Remaining pictures: "-----" without a normal card or for the unknown count.
function picturesText(count, cardNormal) {
    if (!cardNormal || (count >>> 0) === 0xFFFFFFFF)
        return "-----"
    return count >= 10000 ? "9999+" : String(count)
}

// Remaining movie time in seconds.
function movieTimeText(seconds, cardNormal) {
    if (!cardNormal || (seconds >>> 0) === 0xFFFFFFFF)
        return "-----"
    const hours = Math.floor(seconds / 3600)
    const minutes = Math.floor((seconds % 3600) / 60)
    const secs = seconds % 60
    if (hours >= 100)
        return "99h59m"
    if (hours >= 1)
        return pad2(hours) + "h" + pad2(minutes) + "m"
    return pad2(minutes) + "m" + pad2(secs) + "s"
}

// The battery picture and the width r of the grey bar drawn over it (-1: no bar).
function battery(level) {
    if (level === 100)
        return { image: "qrc:/images/7_battery_3.svg", bar: -1 }
    if (level > 5 && level < 100)
        return { image: "qrc:/images/10_battery_0_gray.svg",
                 bar: Math.max(0, Math.round((1 - level / 100) * 14)) }
    if (level >= 0 && level <= 5)
        return { image: "qrc:/images/10_battery_0.svg", bar: -1 }
    if (level === 65530)
        return { image: "qrc:/images/11_battery_chaege.svg", bar: -1 }
    return { image: "", bar: -1 }
}

// Elapsed time of an import: minutes and seconds with two digits.
function elapsedText(seconds) {
    return pad2(Math.floor(seconds / 60)) + ":" + pad2(seconds % 60)
}

// ---- the fold bar ---------------------------------------------------------------------------------

// The next height of a fold toward `goal`, 150 px a tick, the last step cut to the goal.
function foldStep(height, goal) {
    if (height < goal)
        return Math.min(goal, height + 150)
    return Math.max(goal, height - 150)
}

// ---- text escaping ---------------------------------------------------------------------------------

function htmlEscaped(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// ---- the auto-focus label rule ---------------------------------------------------------------------

const U = KT.Utilities

// Keys and image parts of the modes that follow subject recognition.
const afModes = {
    "Tracking": { base: "375_tracking.svg", images: ["af_tracking_aid_face.svg", "af_tracking_aid_ani.svg", "af_tracking_aid_eye.svg"], prefix: "af_tracking_", point: false },
    "FullArea": { base: "376_225point.svg", images: ["af_area_225point_aid_face.svg", "af_area_225point_aid_ani.svg", "af_area_225point_aid_eye.svg"], prefix: "af_225_", point: false },
    "VertHori": { base: "377_kstm.svg", images: ["af_area_kstm_aid_face.svg", "af_area_kstm_aid_ani.svg", "af_area_kstm_aid_eye.svg"], prefix: "af_vh_", point: false },
    "Ellipse": { base: "eclipse.svg", images: ["af_area_kstm_center_aid_face.svg", "af_area_kstm_center_aid_ani.svg", "af_area_kstm_center_aid_eye.svg"], prefix: "af_ellipse_", point: false },
    "1PointAux": { base: "1p_auxiliary.svg", images: ["af_area_1point_aid_face.svg", "af_area_1point_aid_ani.svg", "af_area_1point_aid_eye.svg"], prefix: "af_1point_aid_", point: true },
    "1Point": { base: "378_1point.svg", images: ["af_area_1point_face.svg", "af_area_1point_ani.svg", "af_area_1point_eye.svg"], prefix: "af_1point_", point: true }
}

// [general target, part, detection key, image suffix]; a null part is the target's default.
function detectionTable() {
    return [
        [U.AR_GENERAL_TARGET_HUMAN, U.AR_PARTS_HUMAN_EYE_FACE_BODY, "AFM_Detection_HumanEyeFaceBody", "hum_body.svg"],
        [U.AR_GENERAL_TARGET_HUMAN, U.AR_PARTS_HUMAN_EYE_FACE, "AFM_Detection_HumanEyeFace", "hum_eyes.svg"],
        [U.AR_GENERAL_TARGET_HUMAN, U.AR_PARTS_HUMAN_STREET, "AFM_Detection_HumanStreet", "hum_street.svg"],
        [U.AR_GENERAL_TARGET_ANIMAL, U.AR_PARTS_ANIMAL_BODY, "AFM_Detection_AnimalBody", "ani_body.svg"],
        [U.AR_GENERAL_TARGET_ANIMAL, U.AR_PARTS_ANIMAL_EYE_BODY, "AFM_Detection_AnimalEyeBody", "ani_eyes.svg"],
        [U.AR_GENERAL_TARGET_CAR, U.AR_PARTS_CAR_WHOLE, "AFM_Detection_Car_Whole", "car_whole.svg"],
        [U.AR_GENERAL_TARGET_CAR, U.AR_PARTS_CAR_PRIORITY, "AFM_Detection_Car_Priority", "car_priority.svg"],
        [U.AR_GENERAL_TARGET_CAR, null, "AFM_Detection_Car", "car.svg"],
        [U.AR_GENERAL_TARGET_BIKE, U.AR_PARTS_BIKE_WHOLE, "AFM_Detection_Bike_Whole", "bike_whole.svg"],
        [U.AR_GENERAL_TARGET_BIKE, U.AR_PARTS_BIKE_HELMET, "AFM_Detection_Bike_Helmet", "bike_helmet.svg"],
        [U.AR_GENERAL_TARGET_BIKE, null, "AFM_Detection_Motorcycle", "bike.svg"],
        [U.AR_GENERAL_TARGET_TRAIN, U.AR_PARTS_TRAIN_LEADING_VEH, "AFM_Detection_Train_Leading_Veh", "train_leading_veh.svg"],
        [U.AR_GENERAL_TARGET_TRAIN, U.AR_PARTS_TRAIN_PRIORITY, "AFM_Detection_Train_Priority", "train_priority.svg"],
        [U.AR_GENERAL_TARGET_PLANE, U.AR_PARTS_PLANE_AIRCRAFT, "AFM_Detection_Plane_Aircraft", "plane_aircraft.svg"],
        [U.AR_GENERAL_TARGET_PLANE, U.AR_PARTS_PLANE_NOSE_PRIORITY, "AFM_Detection_Plane_Nose_Priority", "plane_nose_priority.svg"],
        [U.AR_GENERAL_TARGET_BICYCLE, U.AR_PARTS_BICYCLE_WHOLE, "AFM_Detection_Bicycle_Whole", "bike_whole.svg"],
        [U.AR_GENERAL_TARGET_BICYCLE, U.AR_PARTS_BICYCLE_PRIORITY, "AFM_Detection_Bicycle_Priority", "bike_helmet.svg"]
    ]
}

// Every image the label rule can give, for the resource checks.
function afImages() {
    const images = ["374_face.svg", "auto_recognition.svg", "af_area_auto_face.svg"]
    const table = detectionTable()
    for (const mode in afModes) {
        const m = afModes[mode]
        images.push(m.base)
        for (let i = 0; i < m.images.length; ++i)
            images.push(m.images[i])
        for (let i = 0; i < table.length; ++i)
            images.push(m.prefix + table[i][3])
    }
    return images
}

// The label of an auto-focus mode ("Face" or a key of afModes) under the recognition settings
// `r` (the adapter's properties of the same names). Returns {keys, image}: the text is the
// translations of `keys` joined by a line break.
function afLabel(mode, r) {
    if (mode === "Face") {
        if (!r.afAnimalRecognitionEnable)
            return { keys: ["AFM_Face"], image: "374_face.svg" }
        if (!r.autoRecognizeAnimalEnable)
            return { keys: ["AFM_AutoRe"], image: "auto_recognition.svg" }
        if (r.autoRecognizeAnimal === U.AR_ANIMAL_ON)
            return { keys: ["AFM_AutoRe_HumanAnimal"], image: "auto_recognition.svg" }
        return { keys: ["AFM_AutoRe_Human"], image: "af_area_auto_face.svg" }
    }
    const m = afModes[mode]
    const base = "AFM_" + mode
    const plain = { keys: [base], image: m.base }
    const applies = (r.automaticRecoEnable === true && r.automaticReco === U.AutoReco_ON
                     && r.autoRecognizeGeneralEnable === true)
                    || (m.point && r.automaticRecoEnable !== true
                        && r.autoRecognizeGeneralEnable === true)
    if (!applies)
        return plain
    const general = r.autoRecognizeGeneral
    if (general === U.AR_GENERAL_HUMAN)
        return { keys: [base + "_Human"], image: m.images[0] }
    if (general === U.AR_GENERAL_HUMAN_ANIMAL)
        return { keys: [base + "_HumanAnimal"], image: m.images[1] }
    if (general === U.AR_GENERAL_FACE_EYE)
        return { keys: [base + "_FaceEye"], image: m.images[2] }
    const table = detectionTable()
    let fallback = null
    for (let i = 0; i < table.length; ++i) {
        if (table[i][0] !== general)
            continue
        if (table[i][1] === r.autoRecognizeParts)
            return { keys: [base + "_Detection", table[i][2]], image: m.prefix + table[i][3] }
        if (table[i][1] === null)
            fallback = table[i]
    }
    if (fallback !== null)
        return { keys: [base + "_Detection", fallback[2]], image: m.prefix + fallback[3] }
    return plain
}
