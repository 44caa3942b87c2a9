import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import KT 1.0 as KT
import "../common"
import "../KTSubFunction.js" as KTSubFunction

// The connected cameras: switch the current camera, order the cameras, switch a camera's tether
// connect mode, and choose which cameras follow commands and show live view.
Window {
    id: root

    readonly property int rowHeight: 33
    readonly property int minimumRows: 5
    // One object per listed camera (see showPopup). A change to a camera changes its object
    // only: a new array would make the view build every row anew, and the new rows lie at the
    // top of the column until its next layout, where a click meant for one lands on another.
    property var rows: []
    // The camera of the last tether-mode click, kept while its confirmation is open.
    property var tetherRow: null
    property string tetherSerial: ""
    // Why the window is masked: 1 the preferences window, 2 the search window.
    property int maskState: 0

    title: "CAMERA"
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint | Qt.WindowCloseButtonHint
    minimumWidth: 323
    minimumHeight: 232
    color: "#07090d"

    KTWindowStateSaver {
        window: root
        targetWindow: KT.ApplicationSettings.WinList_CamList
        defaultWidth: root.minimumWidth
        defaultHeight: root.minimumHeight
    }

    property KT.MessageBox powerModeBox: KT.MessageBox {
        title: "KARVO Zareru"
        text: qsTranslate("karvotether::CustomDialog", "power_mode_change_warning")
        icon: KT.StandardIcon.Warning
        standardButtons: KT.StandardButton.Yes | KT.StandardButton.No
        defaultButton: KT.StandardButton.No
        onYes: {
            if (root.tetherRow !== null)
                root.switchTetherMode(root.tetherRow)
        }
    }

    // A listed camera, as the view shows it.
    component CameraRow: QtObject {
        property int index
        property int cameraIdOrder
        property string cameraSerialNo
        property string cameraIdFullName
        property string cameraId
        property bool checkedState
        property bool powerOnMode
        property bool cameraBtnEnable
        property int camTetherModeStatus
        property bool sendCmdCheck
        property bool liveViewCheck
    }
    property Component cameraRow: Component { CameraRow {} }
    // What belongs to the camera itself: an arrow moves these and leaves the row's place (its
    // number and camera-list index).
    readonly property var cameraFields: ["cameraSerialNo", "cameraIdFullName", "cameraId",
        "checkedState", "powerOnMode", "cameraBtnEnable", "camTetherModeStatus", "sendCmdCheck",
        "liveViewCheck"]

    function rowName(row) {
        return row.cameraIdOrder + ": " + row.cameraIdFullName
    }

    function checkedRow() {
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].checkedState)
                return rows[i]
        }
        return null
    }

    // The rows of the connected cameras in camera-list order, at most twelve.
    function showPopup() {
        const a = deviceAdapter
        const list = []
        const count = a.camera_list_number_of_camera()
        for (let i = 0; i < count && list.length < KT.Utilities.CameraID_Max; ++i) {
            if (!a.camConnectDeviceStatus(i))
                continue
            const serial = a.camera_list_get_camera_serial_number(i)
            let name = a.camera_list_get_camera_individual_id(i)
            if (name === "")
                name = a.camera_list_get_camera_modelName(i)
            const status = a.camera_list_get_camera_tether_mode_status(i)
            list.push({
                index: i,
                cameraIdOrder: list.length + 1,
                cameraSerialNo: serial,
                cameraIdFullName: name,
                cameraId: name,
                checkedState: serial === a.camCurrentSelectedSerialNo,
                powerOnMode: a.camera_list_get_camera_power_mode(i),
                cameraBtnEnable: status === KT.Utilities.TETHERMODE_Enable,
                camTetherModeStatus: status,
                sendCmdCheck: a.camera_list_get_camera_sendCmdEnable(i),
                liveViewCheck: a.camera_list_get_camera_liveViewEnable(i)
            })
        }
        if (!list.some(function (row) { return row.checkedState })) {
            for (let i = 0; i < list.length; ++i) {
                if (list[i].powerOnMode) {
                    list[i].checkedState = true
                    break
                }
            }
        }
        setRows(list)
        const checked = checkedRow()
        if (checked !== null) {
            a.camName = rowName(checked)
            a.camCurrentSelectedSerialNo = checked.cameraSerialNo
        }
    }

    // The rows take the values read: in place while as many cameras are listed, else anew.
    // A pending tether confirmation follows its camera: a row may now hold another camera, or be
    // gone.
    function setRows(list) {
        if (list.length === rows.length) {
            for (let i = 0; i < list.length; ++i)
                Object.assign(rows[i], list[i])
        } else {
            const old = rows
            rows = list.map(function (values) { return cameraRow.createObject(root, values) })
            for (let i = 0; i < old.length; ++i)
                old[i].destroy()
        }
        if (tetherSerial !== "")
            tetherRow = rowOf(tetherSerial)
    }

    function rowOf(serial) {
        const row = rows.find(function (r) { return r.cameraSerialNo === serial })
        return row !== undefined ? row : null
    }

    function initCameraSetting() {
        showPopup()
    }

    function tetherModeButtonUpdate() {
        for (let i = 0; i < rows.length; ++i) {
            const status = deviceAdapter.camera_list_get_camera_tether_mode_status(rows[i].index)
            rows[i].camTetherModeStatus = status
            rows[i].cameraBtnEnable = status === KT.Utilities.TETHERMODE_Enable
        }
    }

    function popupClose() {
        deviceAdapter.closeCustomDialog()
    }

    function writeRowsBack() {
        for (let i = 0; i < rows.length; ++i)
            deviceAdapter.camera_list_set_camera_value(rows[i].index, rows[i].cameraSerialNo,
                                                       rows[i].powerOnMode)
    }

    function isBusy() {
        const S = KT.Utilities
        const status = deviceAdapter.camConnectStatus
        return status === S.CamConnectSts_Connecting || status === S.CamConnectSts_GetData
               || status === S.CamConnectSts_GetDataBackground
    }

    // A click on a camera's name: make it the current camera.
    function selectRow(position) {
        if (isBusy())
            return
        const row = rows[position]
        deviceAdapter.camName = rowName(row)
        if (rows.length <= 1 || row.checkedState)
            return
        const previous = checkedRow()
        if (previous !== null) {
            previous.checkedState = false
            deviceAdapter.camera_list_set_camera_tether_mode_status(
                deviceAdapter.camera_list_get_camera_uuid(previous.index),
                KT.Utilities.TETHERMODE_Copy, false)
        }
        row.checkedState = true
        deviceAdapter.camCurrentSelectedSerialNo = row.cameraSerialNo
        deviceAdapter.camName = rowName(row)
        writeRowsBack()
        const devIndex = deviceAdapter.camera_list_get_camera_dev_index(row.index)
        if (devIndex >= 0) {
            deviceAdapter.camConnectStatus = KT.Utilities.CamConnectSts_Connecting
            if (deviceAdapter.adp_KRV_func_api_Select_Device_Start(devIndex)
                    !== KT.DeviceAdapter.Ternary_True)
                deviceAdapter.camConnectStatus = KT.Utilities.CamConnectSts_Unknown
            else
                deviceAdapter.camName = rowName(row)
        }
    }

    function switchCameraCompleted() {
        deviceAdapter.camConnectStatus = KT.Utilities.CamConnectSts_GetDataBackground
        KTSubFunction.get_sdk_capability(false)
        KTSubFunction.get_sdk_value(false)
        KTSubFunction.set_sdk_value()
        deviceAdapter.camConnectStatus = KT.Utilities.CamConnectSts_SuccessBackground
        showPopup()
    }

    // The arrows: two cameras exchange their places in the camera list; the rows keep their
    // numbers.
    function moveRow(position, direction) {
        const other = direction === "up" ? position - 1 : position + 1
        if (other < 0 || other >= rows.length)
            return
        const a = rows[position]
        const b = rows[other]
        for (let i = 0; i < cameraFields.length; ++i) {
            const field = cameraFields[i]
            const value = a[field]
            a[field] = b[field]
            b[field] = value
        }
        writeRowsBack()
        deviceAdapter.camera_list_update_camera_list()
        const checked = checkedRow()
        if (checked !== null)
            deviceAdapter.camName = rowName(checked)
        deviceAdapter.updateLiveviewSelectCamera()
    }

    function tetherModeClicked(position) {
        const row = rows[position]
        if (row.camTetherModeStatus !== KT.Utilities.TETHERMODE_Enable)
            return
        tetherRow = row
        tetherSerial = row.cameraSerialNo
        const devIndex = deviceAdapter.camera_list_get_camera_dev_index(row.index)
        if (deviceAdapter.isBatteryLevelAC(devIndex) || !row.powerOnMode)
            switchTetherMode(row)
        else
            powerModeBox.visible = true
    }

    function switchTetherMode(row) {
        const uuid = deviceAdapter.camera_list_get_camera_uuid(row.index)
        let result
        if (row.powerOnMode) {
            deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(uuid)
            result = deviceAdapter.adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(
                uuid, KT.Utilities.PwTether_OFF)
        } else {
            result = deviceAdapter.adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(
                uuid, KT.Utilities.PwTether_ON)
        }
        if (result !== KT.DeviceAdapter.Ternary_False)
            row.powerOnMode = !row.powerOnMode
        writeRowsBack()
    }

    function sendCmdShown(row) {
        return row.checkedState || row.sendCmdCheck
    }

    function sendCmdClicked(position) {
        const row = rows[position]
        row.sendCmdCheck = row.checkedState ? true : !row.sendCmdCheck
        deviceAdapter.camera_list_set_camera_sendCmdEnable(row.index, row.sendCmdCheck)
    }

    function liveViewClicked(position) {
        const row = rows[position]
        row.liveViewCheck = !row.liveViewCheck
        deviceAdapter.camera_list_set_camera_liveViewEnable(row.index, row.liveViewCheck)
        deviceAdapter.updateLiveviewSelectCamera()
    }

    readonly property bool allSendCmd: rows.length > 0 && rows.every(sendCmdShown)
    readonly property bool allLiveView:
        rows.length > 0 && rows.every(function (row) { return row.liveViewCheck })

    function sendCmdAllClicked() {
        const value = !allSendCmd
        for (let i = 0; i < rows.length; ++i) {
            rows[i].sendCmdCheck = value
            deviceAdapter.camera_list_set_camera_sendCmdEnable(rows[i].index, value)
        }
    }

    function liveViewAllClicked() {
        const value = !allLiveView
        let changed = false
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].liveViewCheck !== value) {
                rows[i].liveViewCheck = value
                deviceAdapter.camera_list_set_camera_liveViewEnable(rows[i].index, value)
                changed = true
            }
        }
        if (changed)
            deviceAdapter.updateLiveviewSelectCamera()
    }

    function update() {
        // Ends a search still running first, whatever the transport.
        deviceAdapter.camera_list_update_camera_list(true)
        showPopup()
    }

    function cameraListChanged() {
        showPopup()
        if (tetherSerial === "")
            return
        const row = rowOf(tetherSerial)
        if (row !== null) {
            tetherRow = row
        } else {
            // The camera has gone: a pending confirmation must not act on another camera.
            tetherRow = null
            tetherSerial = ""
            powerModeBox.visible = false
            deviceAdapter.closeCustomDialog(KT.Utilities.PowerSaving_ConfirmationDialog)
        }
    }

    onVisibleChanged: {
        if (visible)
            showPopup()
    }

    // A maximised window only hides.
    onClosing: function (close) {
        if (visibility === Window.Maximized) {
            close.accepted = false
            visible = false
        }
    }

    Connections {
        target: deviceAdapter
        function onCameraListChanged() { root.cameraListChanged() }
        function onSwitchCameraNotify(devIndex) { root.switchCameraCompleted() }
    }
    Connections {
        target: utilities
        function onPreferenceWindowVisibleChangedNotify(flg) {
            root.maskState = flg ? root.maskState | 1 : root.maskState & ~1
        }
        function onSearchCamWindowVisibleChangedNotify(flg) {
            root.maskState = flg ? root.maskState | 2 : root.maskState & ~2
        }
    }

    Flickable {
        id: rowArea
        width: root.width
        height: root.height - bottomBar.height
        contentHeight: rowColumn.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Where the rows scroll, their bar stands in a strip of its own beside them (a press on
        // a row's arrows would move the bar).
        readonly property bool scrolls: contentHeight > height
        T.ScrollBar.vertical: KTScrollBar {
            id: rowBar
            visible: rowArea.scrolls
        }

        Column {
            id: rowColumn
            width: rowArea.width - (rowArea.scrolls ? rowBar.width : 0)
            spacing: 1

            Repeater {
                model: root.rows
                KTCameraListButton2 {
                    required property var modelData
                    required property int index
                    objectName: "cameraRow" + index
                    width: rowColumn.width
                    cameraIDText: String(modelData.cameraIdOrder)
                    cameraName: modelData.cameraId
                    selected: modelData.checkedState
                    powerOnMode: modelData.powerOnMode
                    tetherModeStatus: modelData.camTetherModeStatus
                    sendCmdCheck: root.sendCmdShown(modelData)
                    liveViewCheck: modelData.liveViewCheck
                    upEnabled: index > 0
                    downEnabled: index < root.rows.length - 1
                    onClickedCheck: root.selectRow(index)
                    onClickedUpDown: function (status) { root.moveRow(index, status) }
                    onClickedPowerMode: root.tetherModeClicked(index)
                    onClickedSendCmdCheck: root.sendCmdClicked(index)
                    onClickedLiveViewCheck: root.liveViewClicked(index)
                }
            }
            KTCameraListButton2 {
                objectName: "allCamerasRow"
                width: rowColumn.width
                isAllCameras: true
                sendCmdCheck: root.allSendCmd
                liveViewCheck: root.allLiveView
                onClickedSendCmdAllCheck: root.sendCmdAllClicked()
                onClickedLiveViewAllCheck: root.liveViewAllClicked()
            }
            Repeater {
                objectName: "fillerRows"
                model: Math.max(0, root.minimumRows - root.rows.length)
                KTCameraListButton2 {
                    width: rowColumn.width
                    isFiller: true
                }
            }
        }
    }

    Row {
        id: bottomBar
        y: root.height - height
        width: root.width
        height: 28
        spacing: 1
        KTRectangleButton {
            objectName: "updateButton"
            width: (bottomBar.width - 1) / 2
            height: bottomBar.height
            type: "action_small"
            buttonText: qsTr("Update")
            onClicked: root.update()
        }
        KTRectangleButton {
            objectName: "closeButton"
            width: (bottomBar.width - 1) / 2
            height: bottomBar.height
            type: "action_small"
            buttonText: qsTr("Close")
            onClicked: root.close()
        }
    }

    Rectangle {
        objectName: "mask"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: root.maskState !== 0
        z: 100
        MouseArea {
            anchors.fill: parent
        }
    }
}
