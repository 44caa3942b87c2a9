.pragma library

// The arithmetic of the flash window, kept apart from the items so that it can be tested on its
// own: the window's sizes and height animation, the value texts and the mask bits.

// ---- sizes -------------------------------------------------------------------------------------

const windowWidth = 323
const cellWidth = 107
const cellHeight = 77
const lineHeight = 40
// Three rows of cells and the wireless line; the wireless panel adds five rows and the test line.
const compactHeight = 3 * cellHeight + lineHeight
const fullHeight = compactHeight + 5 * cellHeight + lineHeight
const animationStepPixels = 150

function heightFor(compact) {
    return compact ? compactHeight : fullHeight
}

// One tick of the wireless animation: 150 pixels toward `goal`, never past it.
function animationStep(height, goal) {
    if (height < goal)
        return Math.min(goal, height + animationStepPixels)
    return Math.max(goal, height - animationStepPixels)
}

// ---- the adapter's properties ------------------------------------------------------------------

// In the adapter's order, which is the order of the window's refresh.
const propertyOrder = ["flashDimmer", "flashMode", "flashSync", "flashAdjust", "flashManual",
    "exposureLink", "wirelessMode", "wirelessChannel", "wirelessFP", "wirelessComPower",
    "buildInFlashDimmer", "aGroupDimmer", "bGroupDimmer", "cGroupDimmer", "buildInFlashAdjust",
    "aGroupFlashAdjust", "bGroupFlashAdjust", "cGroupFlashAdjust", "buildInFlashManual",
    "aGroupFlashManual", "bGroupFlashManual", "cGroupFlashManual"]
// The group settings edited in the slider popup.
const groupProperties = propertyOrder.slice(14)

// ---- value texts ------------------------------------------------------------------------------

// A manual output's camera value (tenths of the divisor; 0 is full output) as "1/128", "1/1.3".
function manualText(value) {
    const v = value | 0
    return v === 0 ? "1/1" : "1/" + (v / 10)
}

// A compensation's camera value (bit 15 the sign, bits 0-14 thirds of a stop) as "-1 1/3 EV",
// "-2/3 EV", "0 EV", "1 EV".
function adjustText(value) {
    const raw = value >>> 0
    const thirds = raw & 0x7FFF
    if (thirds === 0)
        return "0 EV"
    let text = (raw & 0x8000) !== 0 ? "-" : ""
    const whole = Math.floor(thirds / 3)
    const rest = thirds % 3
    if (whole !== 0)
        text += whole + " "
    if (rest !== 0)
        text += rest + "/3 "
    return text + "EV"
}

// The tool tip of a group's compensation or manual-output button.
function groupTooltip(rowLabel, kindLabel, text) {
    return "<HTML>" + rowLabel + "<br>" + kindLabel + "<br>" + text + "</HTML>"
}

// ---- the mask ---------------------------------------------------------------------------------

const maskCameraBusy = 1
const maskPreferences = 2
const maskStreaming = 4
const maskCameraMenu = 8
const maskSearchWindow = 16
const maskConnecting = 32

function withBit(mask, bit, on) {
    return on ? (mask | bit) : (mask & ~bit)
}

// The mask after a camera status: the menu sets 8 and clears 1, the other busy states set 1 and
// clear 8; any other status leaves the mask (the completion notice clears both).
function maskForStatus(mask, status, menu, busy) {
    if (status === menu)
        return withBit(withBit(mask, maskCameraMenu, true), maskCameraBusy, false)
    if (busy.indexOf(status) >= 0)
        return withBit(withBit(mask, maskCameraBusy, true), maskCameraMenu, false)
    return mask
}
