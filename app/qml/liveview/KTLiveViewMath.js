.pragma library
// The arithmetic of the live-view window, its overlays and its control panel, kept apart from
// the items so that it can be tested on its own. Integer parts truncate toward zero.

// The rotation of the picture for a posture (0 to 3: 0, 90, 180 and 270 degrees).
function postureRotation(posture) {
    switch (posture) {
    case 0: return 0
    case 1: return 90
    case 2: return 180
    case 3: return -90
    }
    return 0
}

// Roll in tenths of a degree to the indicator's degrees, by the picture's rotation.
function rollDegrees(roll, rotation) {
    var r = -roll
    switch (rotation) {
    case 90: return Math.trunc((r + 900) / 10)
    case 180: return r < 0 ? Math.trunc((r + 1800) / 10) : Math.trunc((r - 1800) / 10)
    case -90:
    case 270: return Math.trunc((r - 900) / 10)
    }
    return Math.trunc(r / 10)
}

// Pitch in tenths of a degree to the indicator's degrees, within -10 .. 10.
function pitchDegrees(pitch) {
    if (pitch > 100)
        return 10
    if (pitch < -100)
        return -10
    return Math.trunc(pitch / 10)
}

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// Movie time: "1h02m05s", "1m05s", "5s".
function elapsedText(seconds) {
    var s = Math.max(0, Math.trunc(seconds))
    var h = Math.trunc(s / 3600)
    var m = Math.trunc((s % 3600) / 60)
    var sec = s % 60
    var text = ""
    if (h > 0)
        text += h + "h"
    if (m > 0 || h > 0)
        text += (h > 0 ? twoDigits(m) : m) + "m"
    text += (text.length > 0 ? twoDigits(sec) : sec) + "s"
    return text
}

// Bulb time: the seconds since the start, nothing beyond 1800.
function bulbText(nowSeconds, startSeconds) {
    var d = Math.trunc(nowSeconds - startSeconds)
    return d > 1800 ? "" : String(d)
}

// Elapsed time of a composite as minutes:seconds.
function minutesSeconds(seconds) {
    var s = Math.max(0, Math.trunc(seconds))
    return twoDigits(Math.trunc(s / 60)) + ":" + twoDigits(s % 60)
}

// The composite's top strip: STANDBY and SHOOTING.
function compositeStandbyText(shutter) {
    return shutter + " x 0"
}
function compositeShootingText(remaining, shutter, shots, elapsed) {
    return remaining + "\"" + "    " + shutter + "x" + shots + "    " + minutesSeconds(elapsed)
}

// Grid bars across a side of `size` pixels: `count` bars of `thickness`; their left edges.
// The pitch is size / (count + 1) less thickness / count, so that the bars lie symmetrically
// and the last one ends as far from the far edge as the first starts from the near one.
function gridBarPositions(size, count, thickness) {
    var out = []
    if (count <= 0)
        return out
    var first = size / (count + 1) - (thickness / count) / 2
    var pitch = size / (count + 1) - thickness / count
    for (var i = 0; i < count; ++i)
        out.push(first + i * pitch)
    return out
}

// Grid presets: 3 x 3 and 2 x 2 with diagonals; Customize keeps the values.
function gridPreset(preset, current) {
    if (preset === "3x3")
        return { horizontal: 2, vertical: 2, thickness: 2, diagonal: false }
    if (preset === "2x2")
        return { horizontal: 1, vertical: 1, thickness: 2, diagonal: true }
    return current
}

// A guide line at `percent` of `size` pixels, rounded up.
function guideLinePosition(size, percent) {
    return Math.ceil(size * percent / 100)
}

// A step button's new value within [low, high].
function step(value, delta, low, high) {
    return Math.max(low, Math.min(high, value + delta))
}

// Units per pixel of the overlay photo: the painted picture's larger side / 2 / 500.
function calcuratio(paintedWidth, paintedHeight) {
    if (paintedWidth <= 0 || paintedHeight <= 0)
        return 0
    return Math.max(paintedWidth, paintedHeight) / 2 / 500
}

// The screen offset of the overlay photo's centre from the live picture's centre, by the
// window's manual rotation (PosY counts upwards).
function overlayScreenOffset(rotation, posX, posY) {
    switch (rotation) {
    case 90: return { x: posY, y: posX }
    case 180: return { x: -posX, y: posY }
    case 270: return { x: -posY, y: -posX }
    }
    return { x: posX, y: -posY }
}

// A movement (dx, dy) of the frame on screen as changes of PosX and PosY: the table read
// backwards.
function overlayDragDelta(rotation, dx, dy) {
    switch (rotation) {
    case 90: return { x: dy, y: dx }
    case 180: return { x: -dx, y: dy }
    case 270: return { x: -dy, y: -dx }
    }
    return { x: dx, y: -dy }
}

function rotate(angle, x, y) {
    var rad = angle * Math.PI / 180
    return { x: x * Math.cos(rad) - y * Math.sin(rad), y: x * Math.sin(rad) + y * Math.cos(rad) }
}

// Corner scaling about the opposite corner. `frame` holds the on-screen reference size
// (width, height), the scale (1 = 100 %) and the angle; `corner` the dragged corner's signs
// (sx, sy); `grow` the pointer's outward offset along the driving axis in screen pixels, and
// `alongWidth` whether that axis is the width. Answers the new scale (within 0.25 .. 2) and
// the frame's movement that keeps the opposite corner in place.
function cornerScale(frame, corner, grow, alongWidth) {
    var reference = alongWidth ? frame.width : frame.height
    var scale = frame.scale * (reference + grow) / reference
    if (scale * 100 >= 200)
        scale = 2
    else if (scale * 100 <= 25)
        scale = 0.25
    var ratio = scale / frame.scale
    // The opposite corner's offset from the centre, before and after.
    var c = rotate(frame.angle, -corner.x * frame.width / 2, -corner.y * frame.height / 2)
    var c2 = rotate(frame.angle, -corner.x * frame.width * ratio / 2,
                    -corner.y * frame.height * ratio / 2)
    return { scale: scale, dx: c.x - c2.x, dy: c.y - c2.y }
}

// The rotation slider from the photo's rotation r, by the live picture's manual rotation.
function rotationToSlider(liveRotation, r) {
    switch (liveRotation) {
    case 90: return (r >= -180 && r < -90) ? r + 270 : r - 90
    case 180: return r > 0 ? r - 180 : r + 180
    case 270: return (r > 90 && r <= 180) ? r - 270 : r + 90
    }
    return r
}

// The photo's rotation from a slider value v and the current rotation r.
function sliderToRotation(liveRotation, v, r) {
    switch (liveRotation) {
    case 90: return (r > -180 && r < -90) ? v - 270 : v + 90
    case 180: return r > 0 ? v + 180 : v - 180
    case 270: return (r > 90 && r < 180) ? v + 270 : v - 90
    }
    return v
}

// The panel's rotation buttons: left and right by 90, wrapping.
function rotateLeft(rotation) {
    return rotation === 0 ? 270 : rotation - 90
}
function rotateRight(rotation) {
    return rotation === 270 ? 0 : rotation + 90
}

// The overlay photo's rotation by ±90 with the sign of JS's %.
function overlayRotateLeft(v) {
    var r = v - 90
    if (r < -180)
        r = 180 + (r % 180)
    return r
}
function overlayRotateRight(v) {
    var r = v + 90
    if (r > 180)
        r = -(360 % r)
    return r
}

// The level indicator's mark factor: k = 27 for a square picture, else 35.
function levelMark(width, height) {
    return width === height ? 27 : 35
}
