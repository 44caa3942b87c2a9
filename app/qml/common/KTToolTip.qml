import QtQuick

// A tool tip for items that track the mouse themselves: shown half a second after
// `toolTipMouseContains` becomes true, 40 px below this item. It takes no input (KTTipLabel).
Item {
    id: root
    property string toolTipText: ""
    property bool toolTipVisible: false
    property bool toolTipMouseContains: false

    readonly property bool wanted: toolTipText !== "" && toolTipMouseContains
    onWantedChanged: {
        if (wanted) {
            delay.restart()
        } else {
            delay.stop()
            toolTipVisible = false
        }
    }
    Timer {
        id: delay
        interval: 500
        onTriggered: root.toolTipVisible = root.wanted
    }
    Loader {
        objectName: "toolTipLoader"
        active: root.toolTipVisible
        sourceComponent: KTTipLabel {
            objectName: "toolTip"
            owner: root
            text: root.toolTipText
            atY: 40
        }
    }
}
