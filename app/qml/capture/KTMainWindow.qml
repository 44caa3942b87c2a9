import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"

// Stand-in of the main window until the shooting controls are built: the members the main
// object uses, the current camera's name and two buttons for the camera list and the
// preferences.
Window {
    id: root

    signal toggleLiveView()
    signal toggleCameraList()
    signal toggleFlashView()
    signal togglePreviewView()
    signal changePreviewTypePopup()
    signal changePreviewTypeWindow()
    signal togglePreferenceView()
    signal recStart()
    signal recStop()
    signal recBulbStart()
    signal recBulbStop()
    signal liveViewStart()
    signal liveViewStop()
    signal afaeStart()
    signal afaeStop()
    signal tetherModeUpdate()

    property bool compact: false
    readonly property int normalHeight: 420
    readonly property int compactHeight: 200

    function popupClose() {}
    function initSetupTetherMode() {}
    function cameraValueGetComplete() {}

    title: "KARVO Zareru"
    minimumWidth: 360
    minimumHeight: compactHeight
    color: "#292b2d"

    KTWindowStateSaver {
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Main
        defaultWidth: root.minimumWidth
        defaultHeight: root.compact ? root.compactHeight : root.normalHeight
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            objectName: "cameraName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: deviceAdapter.camName
            color: "#dddddd"
            font.family: utilities.getFontFamily()
            font.pixelSize: 16
        }
        Row {
            spacing: 8
            KTRectangleButton {
                objectName: "cameraListButton"
                width: 120
                height: 36
                buttonText: "CAMERA"
                onClicked: root.toggleCameraList()
            }
            KTRectangleButton {
                objectName: "preferenceButton"
                width: 120
                height: 36
                buttonText: "Preference"
                onClicked: root.togglePreferenceView()
            }
        }
    }

    Component.onCompleted: applicationSettings.logPermission = KT.ApplicationSettings.LogPer_Off
}
