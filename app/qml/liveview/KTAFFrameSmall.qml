import QtQuick
import "KTAFFrameLogic.js" as L

// The small frame of point scope: the outer rectangle (green) and the magnified one (yellow)
// inside it, placed from per-mille rectangles of the overlay of size areaWidth x areaHeight.
Item {
    id: root

    readonly property int afmode_sm_init: 0
    readonly property int afmode_sm_normal_green: 1
    readonly property int afmode_sm_small_yellow: 2
    readonly property int afmode_sm_both: 3

    property int sm_mode: afmode_sm_init
    property real areaWidth: 1
    property real areaHeight: 1
    property var outer: [0, 0, 0, 0]
    property var magnified: [0, 0, 0, 0]
    property color greenColor: "#3A965E"
    property color yellowColor: "#EDC414"
    property int borderWidth: 5

    function place() {
        const b = L.smallFrameBox(outer[0], outer[1], outer[2], outer[3], areaWidth, areaHeight)
        x = b.x
        y = b.y
        width = b.width
        height = b.height
        borderWidth = b.border
        const i = L.smallFrameInner(b, magnified[0], magnified[1], magnified[2], magnified[3],
                                    areaWidth, areaHeight)
        magRect.x = i.x
        magRect.y = i.y
        magRect.width = i.width
        magRect.height = i.height
    }
    onSm_modeChanged: place()
    onAreaWidthChanged: place()
    onAreaHeightChanged: place()

    Rectangle {
        id: outerRect
        objectName: "smallFrameOuter"
        anchors.fill: parent
        color: "transparent"
        border.color: root.greenColor
        border.width: root.borderWidth
        visible: root.sm_mode === root.afmode_sm_normal_green || root.sm_mode === root.afmode_sm_both
    }
    Rectangle {
        id: magRect
        objectName: "smallFrameMagnified"
        color: "transparent"
        border.color: root.yellowColor
        border.width: 2
        visible: root.sm_mode === root.afmode_sm_small_yellow || root.sm_mode === root.afmode_sm_both
    }
}
