import QtQuick
import KT 1.0 as KT
import "../common"

// One row of the search list: the header, a found camera, or the All Cameras row.
Item {
    id: root

    enum ViewMode { Standard, Header, AllCamera }

    signal enableDeviceChanged()
    signal allCamerasClicked()

    property var objectInfo: null   // a SearchCameraListItemObject
    property int itemIndex: 0
    property int viewMode: KTSearchCameraListItem.ViewMode.Standard
    property bool allCameraCheck: false
    property color textColor: "#dddddd"
    property color lineColor: "#000000"
    property color backgroundColor: viewMode === KTSearchCameraListItem.ViewMode.Header
                                    ? "#07090d" : "#292b2d"

    readonly property int connectUsb: 0
    readonly property int connectLan: 1
    readonly property bool isStandard: viewMode === KTSearchCameraListItem.ViewMode.Standard
    readonly property bool isLan: objectInfo !== null && objectInfo.connectMode === connectLan
    // The authorisation tells something only where the connection is verified.
    readonly property bool authorizeHasTip: isLan && objectInfo.enableTls
    readonly property string connectionImage: !objectInfo ? ""
        : !isLan ? "qrc:/images/search_cam_usb.svg"
        : objectInfo.enableTls ? "qrc:/images/search_cam_encrypt.svg"
        : "qrc:/images/search_cam_unencrypted.svg"
    readonly property string connectionTip: !objectInfo ? ""
        : !isLan ? qsTr("usb") : objectInfo.enableTls ? qsTr("encrypt") : qsTr("unencrypted")

    height: 33

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.lineColor
    }

    component Cell: Item {
        height: root.height - 1
    }
    component CellText: Text {
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        color: root.textColor
        font.family: utilities.getFontFamily()
        font.pixelSize: 14
        // A header takes a second line in its row before it gets smaller, broken only between
        // words: a word longer than its column makes the text smaller instead.
        property bool twoLines: false
        // A text that takes two lines is given as its words, kept whole where it wraps.
        property string words
        text: KT.WholeWords.keepWordsWhole(words)
        elide: Text.ElideRight
        wrapMode: twoLines ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        // A text too long for its place first gets smaller, down to a readable floor.
        fontSizeMode: twoLines ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
    }

    Row {
        id: header
        objectName: "headerRow"
        visible: root.viewMode === KTSearchCameraListItem.ViewMode.Header
        spacing: 10
        Cell { width: 65; CellText { twoLines: true; words: qsTr("boot"); horizontalAlignment: Text.AlignHCenter } }
        Cell { width: 50; CellText { twoLines: true; words: qsTr("authorize"); horizontalAlignment: Text.AlignHCenter } }
        Cell { width: 30 + 160 + 10; CellText { twoLines: true; words: qsTr("device name") } }
        Cell { width: 50; CellText { twoLines: true; words: qsTr("connect"); horizontalAlignment: Text.AlignHCenter } }
        Cell { width: 140; CellText { twoLines: true; words: qsTr("ip") } }
    }

    Row {
        objectName: "cameraRow"
        visible: root.isStandard && root.objectInfo !== null
        spacing: 10
        Cell {
            width: 65
            Image {
                objectName: "enableCheck"
                anchors.centerIn: parent
                width: 21
                height: 21
                source: root.objectInfo && root.objectInfo.enable
                        ? "qrc:/images/camera_cmd_check_on.svg" : "qrc:/images/camera_cmd_check_off.svg"
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.objectInfo.enable = !root.objectInfo.enable
                        root.enableDeviceChanged()
                    }
                }
            }
        }
        Cell {
            width: 50
            Image {
                objectName: "authorizeImage"
                anchors.centerIn: parent
                source: root.objectInfo && root.objectInfo.authorize
                        ? "qrc:/images/search_cam_authorize.svg"
                        : "qrc:/images/search_cam_unauthorized.svg"
                MouseArea {
                    id: authorizeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                }
                KTToolTip {
                    objectName: "authorizeTip"
                    toolTipText: !root.authorizeHasTip ? ""
                                 : root.objectInfo.authorize ? qsTr("authorized") : qsTr("unauthorized")
                    toolTipMouseContains: authorizeMouse.containsMouse
                }
            }
        }
        Cell {
            width: 30
            CellText { text: (root.itemIndex + 1) + ":" }
        }
        Cell {
            width: 160
            CellText {
                objectName: "deviceName"
                text: !root.objectInfo ? ""
                      : root.objectInfo.devFrlyName !== "" ? root.objectInfo.devFrlyName
                      : root.objectInfo.devModelName
            }
        }
        Cell {
            width: 50
            Image {
                objectName: "connectionImage"
                anchors.centerIn: parent
                source: root.connectionImage
                MouseArea {
                    id: connectionMouse
                    anchors.fill: parent
                    hoverEnabled: true
                }
                KTToolTip {
                    objectName: "connectionTip"
                    toolTipText: root.connectionTip
                    toolTipMouseContains: connectionMouse.containsMouse
                }
            }
        }
        Cell {
            width: 140
            CellText { objectName: "ipText"; text: root.objectInfo ? root.objectInfo.ip : "" }
        }
    }

    Row {
        objectName: "allCamerasRow"
        visible: root.viewMode === KTSearchCameraListItem.ViewMode.AllCamera
        spacing: 10
        Cell {
            width: 65
            Image {
                objectName: "allCameraCheck"
                anchors.centerIn: parent
                width: 21
                height: 21
                source: root.allCameraCheck ? "qrc:/images/camera_cmd_check_on.svg"
                                            : "qrc:/images/camera_cmd_check_off.svg"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.allCamerasClicked()
                }
            }
        }
        Cell {
            width: 300
            CellText { text: qsTr("All Cameras") }
        }
    }
}
