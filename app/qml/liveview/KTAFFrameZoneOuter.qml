import QtQuick

// The zone outline of cameras with the 315-frame grid: four corner brackets with a gap in the
// middle of each side, around an ellipse-like, a vertical or a horizontal zone. The item covers
// the grid plus 4 pixels on each side; the zone's cells are kept by the overlay.
Item {
    id: root

    readonly property int afmode_outer_init: 0
    readonly property int afmode_outer_ellipse: 1
    readonly property int afmode_outer_vert: 2
    readonly property int afmode_outer_hori: 3
    readonly property int afmode_outer_vert_pdaf: 4
    readonly property int afmode_outer_hori_pdaf: 5

    property int line_size: 4
    property color frameColor: "#DCDCDC"
    property int frame_x_num: 21
    property int frame_y_num: 15
    readonly property real frame_width: (width - 8) / Math.max(1, frame_x_num)
    readonly property real frame_height: (height - 8) / Math.max(1, frame_y_num)
    property bool is_disp: false
    property int outer_mode: afmode_outer_init
    property int ellipseColumns: 7
    property int minX: 0
    property int minY: 0
    property int maxX: 0
    property int maxY: 0

    signal zoneClicked(real x, real y)

    function changeMode(m) { outer_mode = m; canvas.requestPaint() }
    function changeDisp(d) { is_disp = d; canvas.requestPaint() }
    function changeSize(columns) { ellipseColumns = columns; canvas.requestPaint() }
    function changeCord(x0, y0) { minX = x0; minY = y0; canvas.requestPaint() }

    // The drawn shape's rectangle, cut and gaps (top and bottom, sides) in item pixels.
    function shape() {
        const cw = frame_width
        const ch = frame_height
        switch (outer_mode) {
        case afmode_outer_ellipse:
            return { x: minX * cw, y: minY * ch, w: ellipseColumns * cw + 8, h: 5 * ch + 8,
                     cut: Math.min(cw, ch), gh: cw * 68 / 32, gv: ch * 68 / 32 }
        case afmode_outer_hori:
            return { x: 0, y: minY * ch, w: width, h: ch + 8, cut: line_size, gh: cw, gv: ch * 20 / 32 }
        case afmode_outer_vert:
            return { x: minX * cw, y: 0, w: cw + 8, h: height, cut: line_size, gh: cw * 20 / 32, gv: ch }
        case afmode_outer_hori_pdaf:
            return { x: 0, y: minY * ch - ch / 2, w: width, h: 2 * ch + 8, cut: line_size, gh: cw,
                     gv: ch * 20 / 32 }
        case afmode_outer_vert_pdaf:
            return { x: minX * cw - cw / 2, y: 0, w: 2 * cw + 8, h: height, cut: line_size,
                     gh: 2 * cw * 20 / 32, gv: 2 * ch }
        }
        return null
    }

    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onFrameColorChanged: canvas.requestPaint()

    MouseArea {
        anchors.fill: parent
        onClicked: function (mouse) { root.zoneClicked(mouse.x, mouse.y) }
    }
    Canvas {
        id: canvas
        objectName: "zoneCanvas"
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const s = root.is_disp ? root.shape() : null
            if (!s)
                return
            const x0 = s.x + 2
            const y0 = s.y + 2
            const x1 = s.x + s.w - 2
            const y1 = s.y + s.h - 2
            const mx = (x0 + x1) / 2
            const my = (y0 + y1) / 2
            const c = s.cut
            ctx.beginPath()
            // Each corner: from the gap on one side, round the cut corner, to the gap on the next.
            ctx.moveTo(mx - s.gh / 2, y0); ctx.lineTo(x0 + c, y0); ctx.lineTo(x0, y0 + c)
            ctx.lineTo(x0, my - s.gv / 2)
            ctx.moveTo(mx + s.gh / 2, y0); ctx.lineTo(x1 - c, y0); ctx.lineTo(x1, y0 + c)
            ctx.lineTo(x1, my - s.gv / 2)
            ctx.moveTo(mx - s.gh / 2, y1); ctx.lineTo(x0 + c, y1); ctx.lineTo(x0, y1 - c)
            ctx.lineTo(x0, my + s.gv / 2)
            ctx.moveTo(mx + s.gh / 2, y1); ctx.lineTo(x1 - c, y1); ctx.lineTo(x1, y1 - c)
            ctx.lineTo(x1, my + s.gv / 2)
            ctx.lineWidth = root.line_size + 2
            ctx.strokeStyle = "black"
            ctx.stroke()
            ctx.lineWidth = root.line_size
            ctx.strokeStyle = root.frameColor
            ctx.stroke()
        }
    }
}
