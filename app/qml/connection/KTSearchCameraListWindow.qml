import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import KT 1.0 as KT
import "../common"

// The found cameras: the user checks the ones to use and starts the connection.
Window {
    id: root

    readonly property int rowHeight: 33
    readonly property int infoHeight: 66
    property bool anyChecked: false
    property bool allChecked: false
    // A connection already under way takes no second Start.
    readonly property bool connecting:
        deviceAdapter.camConnectStatus === KT.Utilities.CamConnectSts_Connecting
        || deviceAdapter.camConnectStatus === KT.Utilities.CamConnectSts_GetData

    title: "CAMERA"
    width: 600
    height: 300
    minimumWidth: 600
    minimumHeight: 300
    color: "#07090d"

    function items() {
        return deviceAdapter.searchList
    }

    function updateChecks() {
        const list = items()
        let any = false
        let all = list.length > 0
        for (let i = 0; i < list.length; ++i) {
            any = any || list[i].enable
            all = all && list[i].enable
        }
        anyChecked = any
        allChecked = all
    }

    function searchListChanged() {
        // A new list replaces every row, so that none of the old items stays bound.
        cameraRows.model = null
        const list = items()
        if (list.length > 0)
            cameraRows.model = list
        updateChecks()
    }

    function allCamerasClicked() {
        const list = items()
        const check = !allChecked
        for (let i = 0; i < list.length; ++i)
            list[i].enable = check
        updateChecks()
    }

    function start() {
        if (deviceAdapter.deviceSearch.addSearchMode) {
            deviceAdapter.searchAddedDevice()
            root.visible = false
        } else {
            deviceAdapter.connectEnableDevice()
        }
    }

    function update() {
        if (deviceAdapter.deviceSearch.addSearchMode) {
            deviceAdapter.camera_list_update_camera_list(true)
        } else {
            // A network pass may still run: stop it before the new search.
            root.visible = false
            deviceAdapter.deviceSearch.stopSearch()
            deviceAdapter.deviceSearch.startSearch(false)
        }
    }

    // Opens centred on its screen, as the connect window does, every time: left to the window
    // manager, a list shown again beside the open windows landed in a corner of the screen.
    function centre() {
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
    }

    onVisibleChanged: {
        if (!visible)
            centre()
        utilities.searchCamWindowVisibleChanged(visible)
    }

    Connections {
        target: deviceAdapter
        function onSearchListChanged() { root.searchListChanged() }
    }

    Component.onCompleted: {
        centre()
        searchListChanged()
    }

    Column {
        id: content
        width: root.width
        height: root.height - root.infoHeight

        KTSearchCameraListItem {
            objectName: "headerItem"
            width: parent.width
            viewMode: KTSearchCameraListItem.ViewMode.Header
        }

        ListView {
            id: cameraRows
            objectName: "cameraRows"
            width: parent.width
            height: parent.height - 2 * root.rowHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Where the rows scroll, their bar stands in a strip of its own beside them.
            readonly property bool scrolls: contentHeight > height
            T.ScrollBar.vertical: KTScrollBar {
                id: rowBar
                visible: cameraRows.scrolls
            }
            delegate: KTSearchCameraListItem {
                required property var modelData
                required property int index
                width: ListView.view.width - (cameraRows.scrolls ? rowBar.width : 0)
                objectInfo: modelData
                itemIndex: index
                onEnableDeviceChanged: root.updateChecks()
            }
        }

        KTSearchCameraListItem {
            objectName: "allCamerasItem"
            width: parent.width
            viewMode: KTSearchCameraListItem.ViewMode.AllCamera
            allCameraCheck: root.allChecked
            onAllCamerasClicked: root.allCamerasClicked()
        }
    }

    Rectangle {
        objectName: "infoArea"
        y: content.height
        width: root.width
        height: root.infoHeight
        color: "#292b2d"

        Text {
            x: 14
            width: parent.width - startButton.width - updateButton.width - 40
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: KT.WholeWords.keepWordsWhole(qsTr("SearchCameraInformation"))
            color: "#dddddd"
            font.family: utilities.getFontFamily()
            font.pixelSize: 13
        }
        KTRectangleButton {
            id: updateButton
            objectName: "updateButton"
            width: 110
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: startButton.left
            anchors.rightMargin: 8
            buttonText: qsTr("Update")
            onClicked: root.update()
        }
        KTRectangleButton {
            id: startButton
            objectName: "startButton"
            width: 110
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 14
            buttonText: qsTr("Start")
            toolTipText: qsTr("StartMessage")
            enabled: root.anyChecked && !root.connecting
            onClicked: root.start()
        }
    }
}
