import QtQuick

// A round step button of the live-view popups, filled "#292b2d", with its arrow image.
Rectangle {
    id: root
    property alias source: image.source
    signal clicked()
    width: 22
    height: width
    radius: width / 2
    color: mouse.pressed ? "#5c5c5c" : "#292b2d"
    opacity: enabled ? 1 : 0.4
    Image {
        id: image
        anchors.centerIn: parent
        width: root.width - 6
        height: root.height - 6
        sourceSize.width: width
        sourceSize.height: height
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
