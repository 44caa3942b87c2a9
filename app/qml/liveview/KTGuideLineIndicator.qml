import QtQuick
import "KTLiveViewMath.js" as LvMath

// Two vertical and two horizontal guide lines at percentages of the picture. The
// "horizontal" lines are the vertical ones (the names are kept as the settings have them).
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

    Repeater {
        model: [[root.horizontal1On, root.horizontal1Pos], [root.horizontal2On, root.horizontal2Pos]]
        Rectangle {
            visible: modelData[0]
            x: LvMath.guideLinePosition(root.width, modelData[1]) - root.thickness / 2
            width: root.thickness
            height: root.height
            color: root.lineColor
        }
    }
    Repeater {
        model: [[root.vertical1On, root.vertical1Pos], [root.vertical2On, root.vertical2Pos]]
        Rectangle {
            visible: modelData[0]
            y: LvMath.guideLinePosition(root.height, modelData[1]) - root.thickness / 2
            width: root.width
            height: root.thickness
            color: root.lineColor
        }
    }
}
