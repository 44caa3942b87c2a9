import QtQuick

// One cell of the AF grid, or one PDAF frame: borders by style, nothing while mode_init.
Item {
    id: root

    readonly property int mode_init: 0
    readonly property int mode_gray: 1
    readonly property int mode_lightgray: 2
    readonly property int mode_yellow: 3
    readonly property int mode_green: 4
    readonly property int mode_green_b: 5

    property int style: mode_init
    property color greenColor: "#3A965E"
    property color yellowColor: "#EDC414"
    readonly property bool framed: style === mode_yellow || style === mode_green_b

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "black"
        border.width: 1
        visible: root.framed
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.style === root.mode_green ? 0 : 1
        color: "transparent"
        border.width: 2
        border.color: root.style === root.mode_gray ? "gray"
                      : root.style === root.mode_lightgray ? "lightgray"
                      : root.style === root.mode_yellow ? root.yellowColor : root.greenColor
        visible: root.style !== root.mode_init
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: "transparent"
        border.color: "black"
        border.width: 1
        visible: root.framed
    }
}
