.pragma library

// The preview window's arithmetic, apart from the window so that it can be tested alone.

var zoomSteps = [1 / 16, 1 / 8, 1 / 4, 1 / 2, 1.0, 2.0, 3.0, 4.0]
var zoomTexts = ["1/16", "1/8", "1/4", "1/2", "1.0", "2.0", "3.0", "4.0"]
var wheelThreshold = 50

// EXIF orientation to degrees: 3 is 180, 6 is 90, 8 is 270, anything else 0.
function orientationDegrees(orientation) {
    switch (orientation) {
    case 3: return 180
    case 6: return 90
    case 8: return 270
    default: return 0
    }
}

// The translation that keeps a picture rotated about its top-left corner in view.
function rotationOffset(index, width, height) {
    switch (((index % 4) + 4) % 4) {
    case 1: return { x: height, y: 0 }
    case 2: return { x: width, y: height }
    case 3: return { x: 0, y: width }
    default: return { x: 0, y: 0 }
    }
}

// The scale that fits a (rotated) picture into the window.
function fitScale(windowWidth, windowHeight, pictureWidth, pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return 1.0
    if (windowWidth / windowHeight > pictureWidth / pictureHeight)
        return windowHeight / pictureHeight
    return windowWidth / pictureWidth
}

// The step index after zooming in (direction 1) or out (-1) from `index` (-1: fitted at
// `scale`); past either end it wraps only when asked to.
function zoomIndex(index, scale, direction, wrap) {
    var last = zoomSteps.length - 1
    var i
    if (index < 0) {
        if (direction > 0) {
            for (i = 0; i <= last; ++i) {
                if (zoomSteps[i] > scale)
                    return i
            }
            return wrap ? 0 : last
        }
        for (i = last; i >= 0; --i) {
            if (zoomSteps[i] < scale)
                return i
        }
        return wrap ? last : 0
    }
    var next = index + direction
    if (next > last)
        return wrap ? 0 : last
    if (next < 0)
        return wrap ? last : 0
    return next
}

// The wheel's running sum after an event of `delta`: an event against the sum only clears it.
// Returns { sum, zoom } with zoom 1 (in), -1 (out) or 0; a zoom clears the sum.
function wheelStep(sum, delta) {
    if (delta === 0)
        return { sum: sum, zoom: 0 }
    if (sum !== 0 && (sum > 0) !== (delta > 0))
        return { sum: 0, zoom: 0 }
    var total = sum + delta
    if (total >= wheelThreshold)
        return { sum: 0, zoom: 1 }
    if (total <= -wheelThreshold)
        return { sum: 0, zoom: -1 }
    return { sum: total, zoom: 0 }
}

// The scale as the title shows it: the step's text, or two significant digits between steps.
function scaleText(index, scale) {
    if (index >= 0 && index < zoomTexts.length)
        return zoomTexts[index]
    for (var i = 0; i < zoomSteps.length; ++i) {
        if (Math.abs(zoomSteps[i] - scale) < 1e-9)
            return zoomTexts[i]
    }
    // The decimal text cut after its second significant digit.
    var text = String(scale)
    var out = ""
    var significant = 0
    for (var c = 0; c < text.length && significant < 2; ++c) {
        var ch = text.charAt(c)
        out += ch
        if (ch >= "0" && ch <= "9" && (significant > 0 || ch !== "0"))
            ++significant
    }
    return out
}

// The window title.
function title(previewText, fileName, showScale, index, scale) {
    var t = previewText + " " + fileName
    if (showScale)
        t += " (x" + scaleText(index, scale) + ")"
    return t
}

// Whether the title may carry the scale: a JPEG decoded at full size.
function showsScale(fileName, decodedScale) {
    var dot = fileName.lastIndexOf(".")
    var extension = dot >= 0 ? fileName.substring(dot + 1).toLowerCase() : ""
    return extension === "jpg" && decodedScale === 1
}

// Where the picture goes along one axis: centred when smaller than the window, else clamped so
// that no gap shows. Returns { pos, min, max } (min and max are the drag limits).
function place(pos, size, windowSize) {
    if (size <= windowSize) {
        var centre = (windowSize - size) / 2
        return { pos: centre, min: centre, max: centre }
    }
    var low = windowSize - size
    return { pos: Math.max(low, Math.min(0, pos)), min: low, max: 0 }
}
