import QtQuick
import "KTLiveViewMath.js" as LvMath

// Two vertical and two horizontal guide lines at percentages of the picture. The
// "horizontal" lines are the vertical ones (the names are kept as the settings have them).
// Each line can be dragged along its axis; the label shows its percentage while the pointer is
// over it or drags it, and the release stores the position in whole percent.
Item {
    id: root
    objectName: "guideLineIndicator"
    property bool horizontal1On: true
    property bool horizontal2On: true
    property bool vertical1On: true
    property bool vertical2On: true
    property int horizontal1Pos: 25
    property int horizontal2Pos: 75
    property int vertical1Pos: 25
    property int vertical2Pos: 75
    property int thickness: 2
    property color lineColor: "#0080ff"

    // The percentages the drag labels show.
    readonly property int line_horizontal1_pos: lineH1.percent
    readonly property int line_horizontal2_pos: lineH2.percent
    readonly property int line_Vertical1_pos: lineV1.percent
    readonly property int line_Vertical2_pos: lineV2.percent

    // The line being dragged (null when none).
    property var draggedLine: null
    // A release stored a line's position: `name` is "horizontal1", "horizontal2", "Vertical1"
    // or "Vertical2", as the settings name them.
    signal positionStored(string name, int percent)

    component GuideLine: Item {
        id: line
        // A vertical line, which moves horizontally.
        property bool upright: true
        property bool on: true
        property int pos: 0
        property string name: ""
        readonly property real extent: upright ? root.width : root.height
        readonly property real placed: LvMath.guideLinePosition(extent, pos)
        property real dragPos: 0
        property bool dragging: false
        readonly property real at: dragging ? dragPos : placed
        readonly property int percent: dragging && extent > 0 ? Math.trunc(dragPos * 100 / extent) : pos
        readonly property bool labelShown: dragging || grab.containsMouse
        readonly property alias mouseArea: grab

        visible: on
        // A band wider than the line, so that a thin line can be taken; the line itself starts at
        // its position and is as thick as set.
        readonly property real band: Math.max(root.thickness, 9)
        readonly property real margin: (band - root.thickness) / 2
        x: upright ? at - margin : 0
        y: upright ? 0 : at - margin
        width: upright ? band : root.width
        height: upright ? root.height : band
        Rectangle {
            objectName: "guideLineBar_" + line.name
            x: line.upright ? line.margin : 0
            y: line.upright ? 0 : line.margin
            width: line.upright ? root.thickness : parent.width
            height: line.upright ? parent.height : root.thickness
            color: root.lineColor
        }
        MouseArea {
            id: grab
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            cursorShape: line.upright ? Qt.SizeHorCursor : Qt.SizeVerCursor
            onPressed: {
                line.dragPos = line.placed
                line.dragging = true
                root.draggedLine = line
            }
            onPositionChanged: function (mouse) {
                if (!line.dragging)
                    return
                var p = mapToItem(root, mouse.x, mouse.y)
                line.dragPos = Math.max(0, Math.min(line.extent, line.upright ? p.x : p.y))
            }
            onReleased: root.finishDrag(line)
            onCanceled: root.finishDrag(line)
        }
    }

    function finishDrag(line) {
        if (!line.dragging)
            return
        var percent = line.extent > 0 ? Math.trunc(line.dragPos / line.extent * 100) : line.pos
        line.dragging = false
        draggedLine = null
        positionStored(line.name, percent)
    }

    GuideLine { id: lineH1; objectName: "guideLine_horizontal1"; name: "horizontal1"; upright: true; on: root.horizontal1On; pos: root.horizontal1Pos }
    GuideLine { id: lineH2; objectName: "guideLine_horizontal2"; name: "horizontal2"; upright: true; on: root.horizontal2On; pos: root.horizontal2Pos }
    GuideLine { id: lineV1; objectName: "guideLine_Vertical1"; name: "Vertical1"; upright: false; on: root.vertical1On; pos: root.vertical1Pos }
    GuideLine { id: lineV2; objectName: "guideLine_Vertical2"; name: "Vertical2"; upright: false; on: root.vertical2On; pos: root.vertical2Pos }

    // While a line is dragged the whole indicator keeps its resize cursor.
    MouseArea {
        objectName: "guideLineDragArea"
        anchors.fill: parent
        z: 5
        visible: root.draggedLine !== null
        acceptedButtons: Qt.NoButton
        hoverEnabled: visible
        cursorShape: root.draggedLine === null ? Qt.ArrowCursor
                     : root.draggedLine.upright ? Qt.SizeHorCursor : Qt.SizeVerCursor
    }

    Repeater {
        model: [lineH1, lineH2, lineV1, lineV2]
        Rectangle {
            objectName: "guideLineLabel_" + modelData.name
            readonly property var line: modelData
            visible: line.on && line.labelShown
            z: 6
            width: root.width * 0.06
            height: width / 2
            radius: 16
            color: "#010101"
            x: line.upright ? line.at - root.width * 0.03 : root.width / 2
            y: line.upright ? root.height / 2 : line.at - height / 2
            Text {
                objectName: "guideLineLabelText"
                anchors.centerIn: parent
                text: "<" + parent.line.percent + "%>"
                color: "white"
                font.pixelSize: Math.max(9, parent.height * 0.45)
            }
        }
    }
}
