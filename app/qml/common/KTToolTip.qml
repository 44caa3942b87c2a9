import QtQuick
import QtQuick.Controls.Basic

// A tool tip for items that track the mouse themselves: shown half a second after
// `toolTipMouseContains` becomes true, 40 px below this item.
Item {
    id: root
    property alias toolTipText: tip.text
    property alias toolTipVisible: tip.visible
    property bool toolTipMouseContains: false

    ToolTip {
        id: tip
        delay: 500
        y: 40
        visible: text !== "" && root.toolTipMouseContains
        font.family: utilities.getFontFamily()
        font.pixelSize: 12
        background: Rectangle { color: "white"; border.color: "#808080" }
        contentItem: Text {
            text: tip.text
            font: tip.font
            color: "black"
        }
    }
}
