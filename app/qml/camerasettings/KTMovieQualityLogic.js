.pragma library
.import KT 1.0 as KT

// The movie-quality windows' arithmetic and texts, apart from any item so that they can be
// tested on their own: the columns and their widths, which qualities are listed, the column
// texts, the count text and the window's placement.

// Columns of a quality row, in their order on screen, with their widths and the display flag
// (Utilities::MovieDetailDisplay) that hides them.
const columns = [
    { name: "pixel", width: 75, display: 0 },
    { name: "fps", width: 65, display: 1 },
    { name: "compression", width: 120, display: 2 },
    { name: "bitrate", width: 60, display: 3 },
    { name: "vfr", width: 50, display: 4 },
    { name: "hlg", width: 65, display: 5 },
    { name: "sq", width: 65, display: 6 }
]
// The window's width with every column shown.
const baseWidth = 603
const rowHeight = 65
const headerHeight = 50
const namesHeight = 50
const maxVisibleRows = 8

function allShown() {
    return { pixel: true, fps: true, compression: true, bitrate: true, vfr: true, hlg: true, sq: true }
}

// The window's width: the base width narrowed by every hidden column.
function windowWidth(shown) {
    let w = baseWidth
    for (let i = 0; i < columns.length; ++i) {
        if (!shown[columns[i].name])
            w -= columns[i].width
    }
    return w
}

// The height of the list part and of the whole window for `rows` listed qualities, of which at
// most `shownRows` show at once (eight where it is not given); the list scrolls the others.
function listHeight(rows, shownRows) {
    return Math.min(rows, shownRows === undefined ? maxVisibleRows : shownRows) * rowHeight
}
function windowHeight(rows, border, shownRows) {
    return headerHeight + namesHeight + listHeight(rows, shownRows) + 2 * border
}
// The rows shown at once in a window no higher than `room`: eight, fewer where the screen is
// lower, at least one.
function rowsThatFit(room, border) {
    const rows = Math.floor((room - headerHeight - namesHeight - 2 * border) / rowHeight)
    return Math.max(1, Math.min(maxVisibleRows, rows))
}

// Whether a quality is listed. `entry` holds sq, sd and cfexpress; `sqOnly` is true when the
// camera shows the SQ column and records slow and quick motion.
function listed(entry, sqOnly) {
    if (sqOnly && entry.sq !== KT.Utilities.MSQ_POSSIBLE)
        return false
    return entry.sd === KT.Utilities.MSD_POSSIBLE || entry.cfexpress === KT.Utilities.MCFEXP_POSSIBLE
}

// The text of the first row of `rows` whose value is `value`; "" when none is.
function rowText(rows, value) {
    for (let i = 0; i < rows.length; ++i) {
        if (rows[i].properties.value === value)
            return rows[i].properties.optionText
    }
    return ""
}

// The compression text: the three MovieCompressMethod numbers of `numbers` ("0,2,5") each
// named by its row and joined with "/" (422/10bit/ALL-I); only the method for ProRes. Parts
// the camera did not name are left out.
function compressionText(numbers, rows, proRes) {
    const parts = String(numbers).split(",")
    const texts = []
    for (let i = 0; i < parts.length; ++i) {
        const text = parts[i] === "" ? "" : rowText(rows, parseInt(parts[i], 10))
        texts.push(text)
    }
    if (proRes)
        return texts.length > 0 ? texts[texts.length - 1] : ""
    return texts.filter(function (t) { return t !== "" }).join("/")
}

// VFR and HLG of a listed quality: "-" for the camera's "none", else the row's text.
function flagText(value, rows) {
    return value === 65535 ? "-" : rowText(rows, value)
}

// The filter window's count: the catalogue text with its placeholder replaced.
function countText(template, count) {
    return String(template).replace("**", String(count))
}

// A window of size (w, h) centred on (x, y) and kept inside `area` ({x, y, width, height});
// without a position, centred on `area`.
function place(x, y, w, h, area) {
    if (x === undefined || y === undefined || x === null || y === null)
        return { x: area.x + Math.floor((area.width - w) / 2), y: area.y + Math.floor((area.height - h) / 2) }
    const px = Math.max(area.x, Math.min(area.x + area.width - w, Math.floor(x - w / 2)))
    const py = Math.max(area.y, Math.min(area.y + area.height - h, Math.floor(y - h / 2)))
    return { x: px, y: py }
}

// The list's scroll position that shows the checked row (index `sel`, -1 for none) in the
// middle of the visible part, within the list's bounds.
function scrollFor(sel, count, visibleHeight) {
    if (sel < 0)
        return 0
    const content = count * rowHeight
    const goal = sel * rowHeight + rowHeight / 2 - visibleHeight / 2
    return Math.max(0, Math.min(goal, Math.max(0, content - visibleHeight)))
}

// A growth step of the opening animation: a fifth of the distance, the goal at 100 ms.
function growStep(current, goal, elapsed) {
    if (elapsed >= 100)
        return goal
    return current + Math.floor((goal - current) * 20 / 100)
}

// The filter window's height: the shown rows, the header, the footer and the borders.
function filterHeight(rowsShown, rowHeight, border) {
    return rowsShown * rowHeight + 36 + 40 + 2 * border
}
