import QtQuick
import QtQuick.Templates as T

// A thin scroll bar: a grey groove and an amber handle.
T.ScrollBar {
    id: root
    padding: 2
    implicitWidth: orientation === Qt.Vertical ? 4 + leftPadding + rightPadding
                                               : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: orientation === Qt.Horizontal ? 4 + topPadding + bottomPadding
                                                  : implicitContentHeight + topPadding + bottomPadding

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            color: "#5c5c5c"
            width: root.orientation === Qt.Vertical ? 2 : parent.width - 4
            height: root.orientation === Qt.Vertical ? parent.height - 4 : 2
        }
    }
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: "#ffbf1f"
        visible: root.size < 1.0
    }
}
