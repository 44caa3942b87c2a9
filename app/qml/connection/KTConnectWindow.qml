import QtQuick
import QtQuick.Window
import KT 1.0 as KT

// Asks the user to attach a camera while the first search runs, and tells that a camera is
// being connected while its data is read.
Window {
    id: root

    // A search has ended; the main object shows the search list after a foreground search.
    signal searchCompleted(bool background)

    property bool connecting: false

    title: "KARVO Zareru"
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowCloseButtonHint | Qt.MSWindowsFixedSizeDialogHint
    width: background.sourceSize.width
    height: background.sourceSize.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    color: "#07090d"
    // Shown once complete: a window declared visible inside an item that is in no window would
    // wait for that item to get one.
    Component.onCompleted: visible = true

    Image {
        id: background
        source: "qrc:/images/450_popup.png"
    }

    Text {
        id: message
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 3 / 4 - height / 2
        text: root.connecting ? qsTr("connecting ...") : qsTr("Please connect to device")
        color: "#C3C3C3"
        font.family: utilities.getFontFamily()
        font.pixelSize: 15
    }

    Connections {
        target: deviceAdapter.deviceSearch
        function onDevSearchStatusChanged() {
            const search = deviceAdapter.deviceSearch
            if (search.devSearchStatus === KT.DeviceSearch.DEVSEARCH_STATUS_Searching) {
                if (search.addSearchMode)
                    return
                root.connecting = false
                root.visible = true
            } else if (search.devSearchStatus === KT.DeviceSearch.DEVSEARCH_STATUS_Stop) {
                root.visible = false
                root.searchCompleted(search.backgroundSearch)
            }
        }
    }

    Connections {
        target: deviceAdapter
        function onCamConnectStatusChanged() {
            if (deviceAdapter.camConnectStatus === KT.Utilities.CamConnectSts_GetData) {
                root.connecting = true
                root.visible = true
            } else {
                root.visible = false
            }
        }
    }
}
