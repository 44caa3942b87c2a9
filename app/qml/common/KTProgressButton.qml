import QtQuick
import QtQuick.Controls.Basic

// The Cancel button of the progress dialogs: a light gradient button.
Button {
    id: root
    height: 26
    leftPadding: 4
    rightPadding: 4
    font.family: utilities.getFontFamily()
    font.pixelSize: 13
    contentItem: Text {
        text: root.text
        font: root.font
        renderType: Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.enabled ? "black" : "#808080"
    }
    background: Rectangle {
        radius: 3
        border.color: "#999999"
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFFFFF" }
            GradientStop { position: 1.0; color: "#E4E4E4" }
        }
    }
}
