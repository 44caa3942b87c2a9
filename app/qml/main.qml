// Root document. For now a small window that shows the application is running; the splash
// window and the main object take its place with the application's windows.
import QtQuick
import QtQuick.Window

Window {
    id: root
    width: 480
    height: 200
    visible: true
    title: "KARVO Zareru"
    color: "#202124"

    onClosing: Qt.quit()

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "KARVO Zareru"
            color: "#ffffff"
            font.family: utilities.getFontFamily()
            font.pixelSize: 28
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Running")
            color: "#e0e0e0"
            font.family: utilities.getFontFamily()
            font.pixelSize: 16
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Version") + " " + utilities.get_APPLICATION_VERSION_STRING()
            color: "#a0a0a0"
            font.family: utilities.getFontFamily()
            font.pixelSize: 13
        }
    }
}
