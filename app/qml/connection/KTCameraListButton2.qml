import QtQuick
import KT 1.0 as KT

// One row of the camera-list window: a connected camera, the All Cameras row or an empty
// filler row.
Item {
    id: root

    signal clickedUpDown(string status)
    signal clickedCheck()
    signal clickedPowerMode()
    signal clickedSendCmdCheck()
    signal clickedLiveViewCheck()
    signal clickedSendCmdAllCheck()
    signal clickedLiveViewAllCheck()

    property bool isAllCameras: false
    property bool isFiller: false
    property string cameraIDText: ""
    property string cameraName: ""
    property bool selected: false
    property bool powerOnMode: false
    property int tetherModeStatus: KT.Utilities.TETHERMODE_Enable
    property bool sendCmdCheck: false
    property bool liveViewCheck: false
    property bool upEnabled: false
    property bool downEnabled: false

    readonly property bool isCamera: !isAllCameras && !isFiller
    readonly property bool tetherActive: tetherModeStatus === KT.Utilities.TETHERMODE_Enable
    readonly property color textColor: powerOnMode || isAllCameras ? "#dddddd" : "#646464"

    component Arrow: Item {
        id: arrow
        property alias source: image.source
        property bool active: false
        // Full while the mouse is over it, dimmed once it has left.
        property real restOpacity: 1.0
        signal activated()
        width: 24
        height: 13
        Image {
            id: image
            anchors.centerIn: parent
            width: 12
            height: 12
            opacity: !arrow.active ? 0.5 : area.pressed ? 0.7 : arrow.restOpacity
        }
        MouseArea {
            id: area
            anchors.fill: parent
            enabled: arrow.active
            hoverEnabled: true
            onEntered: arrow.restOpacity = 1.0
            onExited: arrow.restOpacity = 0.5
            onClicked: arrow.activated()
        }
    }

    height: 33
    enabled: !isFiller

    Rectangle {
        anchors.fill: parent
        color: "#292b2d"
    }
    Rectangle {
        objectName: "selectedFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: "#ffbf1f"
        visible: root.isCamera && root.selected
        z: 10
    }

    Row {
        anchors.fill: parent
        visible: !root.isFiller

        Item {
            width: 30
            height: root.height
            Image {
                objectName: "sendCmdCheck"
                anchors.centerIn: parent
                width: 21
                height: 21
                source: root.sendCmdCheck ? "qrc:/images/camera_cmd_check_on.svg"
                                          : "qrc:/images/camera_cmd_check_off.svg"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.isAllCameras ? root.clickedSendCmdAllCheck()
                                             : root.clickedSendCmdCheck()
            }
        }
        Item {
            width: 35
            height: root.height
            Image {
                objectName: "liveViewCheck"
                anchors.centerIn: parent
                width: 21
                height: 21
                source: root.liveViewCheck ? "qrc:/images/camera_multi_visibility_on.svg"
                                           : "qrc:/images/camera_multi_visibility_off.svg"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.isAllCameras ? root.clickedLiveViewAllCheck()
                                             : root.clickedLiveViewCheck()
            }
        }
        Item {
            width: 25
            height: root.height
            visible: root.isCamera
            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: root.cameraIDText + ":"
                color: root.textColor
                font.family: "Tahoma"
                font.pixelSize: 14
            }
        }
        Item {
            id: nameArea
            // The All Cameras row's name takes the room of the cells it does not show.
            width: root.width - 30 - 35 - 4 - (root.isCamera ? 25 + 30 + 20 + 24 : 0)
            height: root.height
            Text {
                objectName: "nameText"
                anchors.fill: parent
                anchors.leftMargin: root.isAllCameras ? 0 : 4
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                // A text too long for its place first gets smaller, down to a readable floor.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                text: root.isAllCameras ? qsTr("All Cameras") : root.cameraName
                color: root.textColor
                font.family: utilities.getFontFamily()
                font.pixelSize: 14
            }
            // The All Cameras row's name takes no clicks.
            MouseArea {
                objectName: "nameArea"
                anchors.fill: parent
                enabled: root.isCamera && root.cameraName !== ""
                onClicked: root.clickedCheck()
            }
        }
        Item {
            width: 30
            height: root.height
            visible: root.isCamera
            Image {
                objectName: "tetherIcon"
                anchors.centerIn: parent
                width: 22
                height: 20
                source: root.tetherActive && root.powerOnMode ? "qrc:/images/camera_on.svg"
                                                              : "qrc:/images/camera_off.svg"
            }
            MouseArea {
                objectName: "tetherArea"
                anchors.fill: parent
                enabled: root.tetherActive
                onClicked: root.clickedPowerMode()
            }
        }
        Item {
            width: 20
            height: root.height
            visible: root.isCamera
            Image {
                objectName: "recordingMark"
                anchors.centerIn: parent
                width: 20
                height: 20
                source: "qrc:/images/camera_status_rec.svg"
                visible: (root.tetherModeStatus & KT.Utilities.TETHERMODE_Rec) !== 0
            }
        }
        Column {
            width: 24
            height: root.height
            visible: root.isCamera
            topPadding: 3
            Arrow {
                objectName: "upArrow"
                source: "qrc:/images/camera_allow_up.svg"
                active: root.upEnabled
                onActivated: root.clickedUpDown("up")
            }
            Arrow {
                objectName: "downArrow"
                source: "qrc:/images/camera_allow_down.svg"
                active: root.downEnabled
                onActivated: root.clickedUpDown("down")
            }
        }
    }
}
