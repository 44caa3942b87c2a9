import QtQuick

// The drag mask: four grey rectangles around the region in which a frame may be dragged. The
// limits are per-mille; the region is widened by half the area on each side.
Item {
    id: root

    property int minDragX: 0
    property int maxDragX: 999
    property int minDragY: 0
    property int maxDragY: 999
    property int areaWidth: 0
    property int areaHeight: 0

    function setFrame(aw, ah, ulx, uly, lrx, lry) {
        areaWidth = aw
        areaHeight = ah
        minDragX = ulx
        maxDragX = lrx
        minDragY = uly
        maxDragY = lry
        layout()
    }
    function layout() {
        const x0 = (minDragX - areaWidth / 2) * width / 1000
        const y0 = (minDragY - areaHeight / 2) * height / 1000
        const x1 = (maxDragX + areaWidth / 2) * width / 1000
        const y1 = (maxDragY + areaHeight / 2) * height / 1000
        above.height = Math.max(0, y0)
        below.y = y1
        below.height = Math.max(0, height - y1)
        left.y = Math.max(0, y0)
        left.width = Math.max(0, x0)
        left.height = Math.max(0, y1 - Math.max(0, y0))
        right.x = x1
        right.y = left.y
        right.width = Math.max(0, width - x1)
        right.height = left.height
    }
    onVisibleChanged: if (visible) layout()
    onWidthChanged: layout()
    onHeightChanged: layout()

    Rectangle { id: above; objectName: "dragAbove"; x: 0; y: 0; width: root.width; color: "#77777777" }
    Rectangle { id: below; objectName: "dragBelow"; x: 0; width: root.width; color: "#77777777" }
    Rectangle { id: left; objectName: "dragLeft"; x: 0; color: "#77777777" }
    Rectangle { id: right; objectName: "dragRight"; color: "#77777777" }
}
