import QtQuick
import "KTLiveViewMath.js" as LvMath

// Grid lines over the live picture. The "horizontal" bars are the vertical lines (the names
// are kept as the settings have them).
Item {
    id: root
    objectName: "gridIndicator"
    property bool horizontalOn: true
    property bool verticalOn: true
    property bool diagonalOn: false
    property int horizontalNum: 2
    property int verticalNum: 2
    property int thickness: 2
    property color lineColor: "#808080"

    Repeater {
        model: root.horizontalOn ? LvMath.gridBarPositions(root.width, root.horizontalNum, root.thickness) : []
        Rectangle {
            x: modelData
            y: 0
            width: root.thickness
            height: root.height
            color: root.lineColor
        }
    }
    Repeater {
        model: root.verticalOn ? LvMath.gridBarPositions(root.height, root.verticalNum, root.thickness) : []
        Rectangle {
            x: 0
            y: modelData
            width: root.width
            height: root.thickness
            color: root.lineColor
        }
    }
    // The diagonals are painted, not bound: every input of the painting asks for a new one.
    Canvas {
        objectName: "gridDiagonals"
        anchors.fill: parent
        visible: root.diagonalOn
        readonly property color strokeColor: root.lineColor
        readonly property int strokeWidth: root.thickness
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = strokeColor
            ctx.lineWidth = strokeWidth
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, height)
            ctx.moveTo(width, 0)
            ctx.lineTo(0, height)
            ctx.stroke()
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onVisibleChanged: requestPaint()
        onStrokeColorChanged: requestPaint()
        onStrokeWidthChanged: requestPaint()
    }
}
