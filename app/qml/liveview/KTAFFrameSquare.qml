import QtQuick
import "KTAFFrameLogic.js" as L

// One AF frame of the overlay (one-point, auxiliary, face or tracking frame): a shape and a
// colour chosen by its style; painted again only when the style, the colours or its size change.
Item {
    id: root

    readonly property int afmode_sq_init: 0
    readonly property int afmode_sq_normal_white: 1
    readonly property int afmode_sq_normal_green: 2
    readonly property int afmode_sq_normal_red: 3
    readonly property int afmode_sq_normal_yellow: 4
    readonly property int afmode_sq_rect_white: 5
    readonly property int afmode_sq_rect_yellow: 6
    readonly property int afmode_sq_chase_white: 7
    readonly property int afmode_sq_chase_yellow: 8
    readonly property int afmode_sq_chase_green: 9
    readonly property int afmode_sq_chase_red: 10
    readonly property int afmode_sq_minimum_white: 11
    readonly property int afmode_sq_minimum_green: 12
    readonly property int afmode_sq_minimum_red: 13
    readonly property int afmode_sq_minimum_yellow: 14

    property int sq_mode: afmode_sq_init
    // The AF-frame colour, and the status palette's green, red and yellow.
    property color frameColor: "#DCDCDC"
    property color greenColor: "#3A965E"
    property color redColor: "#CE2D25"
    property color yellowColor: "#EDC414"
    readonly property var style: L.squareStyle(sq_mode)
    readonly property color drawColor: style.colour === "green" ? greenColor
                                       : style.colour === "red" ? redColor
                                       : style.colour === "yellow" ? yellowColor : frameColor

    onSq_modeChanged: canvas.requestPaint()
    onDrawColorChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        // Room for the tracking ticks outside the frame.
        anchors.margins: -10
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.translate(10, 10)
            const w = root.width
            const h = root.height
            const shape = root.style.shape
            if (shape === "none" || w <= 0 || h <= 0)
                return
            function bar(x, y, bw, bh, alpha) {
                ctx.globalAlpha = alpha
                ctx.fillStyle = root.drawColor
                ctx.fillRect(x, y, bw, bh)
                ctx.lineWidth = 1.2
                ctx.strokeStyle = "black"
                ctx.strokeRect(x, y, bw, bh)
            }
            function corners(alpha) {
                const lx = w / 3
                const ly = h / 3
                bar(0, 0, lx, 4, alpha); bar(0, 0, 4, ly, alpha)
                bar(w - lx, 0, lx, 4, alpha); bar(w - 4, 0, 4, ly, alpha)
                bar(0, h - 4, lx, 4, alpha); bar(0, h - ly, 4, ly, alpha)
                bar(w - lx, h - 4, lx, 4, alpha); bar(w - 4, h - ly, 4, ly, alpha)
            }
            if (shape === "normal") {
                corners(1)
            } else if (shape === "minimum") {
                corners(0.5)
                const m = Math.trunc((w * 8 / 10) / 3)
                const cx = w / 2
                const cy = h / 2
                bar(cx - m / 2 - m, cy - 2, m, 4, 1)
                bar(cx + m / 2, cy - 2, m, 4, 1)
                bar(cx - 2, cy - m / 2 - m, 4, m, 1)
                bar(cx - 2, cy + m / 2, 4, m, 1)
            } else if (shape === "rect") {
                ctx.lineWidth = 4
                ctx.strokeStyle = "black"
                ctx.strokeRect(2, 2, w - 4, h - 4)
                ctx.lineWidth = 2
                ctx.strokeStyle = root.drawColor
                ctx.strokeRect(2, 2, w - 4, h - 4)
            } else if (shape === "chase") {
                function tbar(x, y, bw, bh) {
                    ctx.fillStyle = "black"
                    ctx.fillRect(x, y, bw, bh)
                    ctx.fillStyle = root.drawColor
                    ctx.fillRect(x + 1, y + 1, bw - 2, bh - 2)
                }
                const lx = w / 3
                const ly = h / 3
                tbar(0, 0, lx, 4); tbar(0, 0, 4, ly)
                tbar(w - lx, 0, lx, 4); tbar(w - 4, 0, 4, ly)
                tbar(0, h - 4, lx, 4); tbar(0, h - ly, 4, ly)
                tbar(w - lx, h - 4, lx, 4); tbar(w - 4, h - ly, 4, ly)
                tbar(w / 2 - 2, -10, 4, 20); tbar(w / 2 - 2, h - 10, 4, 20)
                tbar(-10, h / 2 - 2, 20, 4); tbar(w - 10, h / 2 - 2, 20, 4)
            }
        }
    }
}
