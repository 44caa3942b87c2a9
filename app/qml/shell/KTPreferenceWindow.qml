import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "../common"
import "../capture"

// The preferences: where received files go and how they are named, which files are
// transferred, the review and the version check, and the per-camera actions (storage location,
// HLG, firmware update, camera settings, LAN password). Edits are written only by Save.
Window {
    id: root

    readonly property int rowHeight: 35
    readonly property int rowSpacing: 1
    readonly property int oneColumnWidth: 323
    readonly property int alwaysShownRows: 11
    readonly property var colors: ({
        backgroundDark: "#07090d", backgroundLight: "#292b2d", foregroundDark: "#808080",
        foregroundLight: "#c6c6c6", hovered: "#434343", pressed: "#5c5c5c", checked: "#ffbf1f",
        defaultColor: "#525356", selectedColor: "#FFD600"
    })

    // Shared with the option buttons.
    property string fwPath: ""
    property string fwDeviceUUID: ""
    property bool isFirstTimePopup: true
    // The last firmware update's result and its dialog while it is shown.
    property bool success: false
    property var progressFWUPDlg2: null
    property int fwElapsedSeconds: 0
    property bool browsing: false

    // Rows shown by the current camera and connection.
    property bool hlgRowsShown: false
    property bool firmwareRowShown: false
    property bool settingsRowShown: false
    property bool passwordRowShown: false
    // The per-camera action buttons need a listed camera in tether connect mode.
    property bool cameraButtonsEnabled: false

    readonly property bool userFileName: btnFolderNameType.value === KT.ApplicationSettings.FolNameType_User

    title: qsTr("Preference")
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.MSWindowsFixedSizeDialogHint
    modality: Qt.WindowModal
    color: colors.backgroundLight
    width: oneColumnWidth
    minimumWidth: oneColumnWidth
    maximumWidth: oneColumnWidth
    // The rows always shown; refreshHeight() adds those of the camera and the connection.
    height: rowHeight * alwaysShownRows + rowSpacing * 12 + rowHeight
    minimumHeight: height
    maximumHeight: height
    onMinimumHeightChanged: height = minimumHeight
    // The height its rows take. The window is no higher than its screen offers; the rows scroll
    // in what is left.
    property int contentHeight: rowHeight * alwaysShownRows + rowSpacing * 12 + rowHeight
    readonly property int roomHeight: windowStateSaver.roomHeight
    onRoomHeightChanged: fitHeight()

    KTWindowStateSaver {
        id: windowStateSaver
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Preference
        defaultWidth: root.minimumWidth
        defaultHeight: root.minimumHeight
        contentHeight: root.contentHeight
    }

    KTLogCollector {
        id: prefLog
        logWindowName: "KTPreferenceWindow"
    }

    KTOptionComponentsProvider {
        id: provider
    }

    function extraRows() {
        const a = deviceAdapter
        return (a.pscSupportHLG ? 2 : 0) + (a.setupFilesCfgSetEnable ? 1 : 0)
               + (a.camFirmUpEnable ? 1 : 0) + (a.connectionType !== 0 ? 1 : 0)
    }

    function refreshHeight() {
        const e = extraRows()
        const rows = alwaysShownRows + e
        contentHeight = rowHeight * rows + rowSpacing * (12 + e) + rowHeight
        fitHeight()
    }
    function fitHeight() {
        windowStateSaver.setFixedHeight(Math.min(contentHeight, roomHeight))
    }

    function refreshRows() {
        const a = deviceAdapter
        hlgRowsShown = a.pscSupportHLG
        firmwareRowShown = a.camFirmUpEnable
        settingsRowShown = a.setupFilesCfgSetEnable
        passwordRowShown = a.connectionType !== 0
        const uuid = a.camera_list_get_selected_camera_uuid()
        btnFirmware.value = uuid
        btnSaveSetting.value = uuid
        btnRestoreSetting.value = uuid
        btnPassword.value = uuid
    }

    function refreshCameraButtons() {
        const a = deviceAdapter
        let powered = false
        const count = a.camera_list_number_of_camera()
        for (let i = 0; i < count && !powered; ++i)
            powered = a.camera_list_get_camera_power_mode(i)
        cameraButtonsEnabled = a.camera_list_get_number_of_displayed_camera() !== 0 && powered
    }

    function optionTextOf(target, value) {
        const choices = provider[target]
        for (let i = 0; i < choices.length; ++i) {
            if (choices[i].properties.value === value)
                return choices[i].properties.optionText
        }
        return ""
    }

    function refreshFileNameCamera() {
        if (btnStoreFolderCamera.value === KT.ApplicationSettings.StoFolderCamera_On) {
            btnStoreFileNameCamera.enabled = false
            btnStoreFileNameCamera.optionSelect(KT.ApplicationSettings.StoFileNameCamera_Off)
        } else {
            btnStoreFileNameCamera.enabled = true
            btnStoreFileNameCamera.optionSelect(applicationSettings.storeFileNameCamera)
        }
    }

    function loadValues() {
        const s = applicationSettings
        const a = deviceAdapter
        const location = s.getStoreLocationTypeFromFile(a.camCurrentSelectedSerialNo)
        btnOptionStoLoc.value = location
        btnOptionStoLoc.optionText = optionTextOf("storeLocationType", location)

        btnStoreFolderType.optionSelect(s.storeFolderType)
        folderField.text = s.storeFolderUrl
        btnStoreFolderDate.optionSelect(s.storeFolderDate)
        btnStoreFolderCamera.optionSelect(s.storeFolderCamera)
        btnFolderNameType.optionSelect(s.folderNameType)
        prefixField.text = s.folderNamePrefix
        prefLog.log(KT.TagDef.RecLvl_Info, 0, "prefix loaded", prefixField.text)
        numberField.text = String(s.fileNumber + 1)
        prefLog.log(KT.TagDef.RecLvl_Info, 0, "start number loaded", numberField.text)
        refreshFileNameCamera()

        btnRawTransfer.optionSelect(s.rawTransferType)
        if (a.pscSupportHLG) {
            btnHlgShooting.optionSelect(a.pscHlgShootingType)
            btnHlgTransfer.optionSelect(s.hlgTransferType)
        }
        btnDisplayReview.optionSelect(s.displayReviewType)
        btnTransConfirm.optionSelect(s.transConfirmDlgType)
        refreshRows()
        btnVersionCheck.optionSelect(s.versionCheckType)
    }

    // Save: writes the edits; false (and nothing written) while a user folder is empty.
    function validateOnClosing() {
        const s = applicationSettings
        const userFolder = btnStoreFolderType.value === KT.ApplicationSettings.StoFolderType_User
        if (userFolder && !utilities.validateUrl(folderField.text))
            return false
        s.setStoreLocationType()
        s.storeFolderType = btnStoreFolderType.value
        s.storeFolderUrl = userFolder ? folderField.text : ""
        s.storeFolderDate = btnStoreFolderDate.value
        s.storeFolderCamera = btnStoreFolderCamera.value
        s.folderNameType = btnFolderNameType.value
        if (btnFolderNameType.value === KT.ApplicationSettings.FolNameType_User) {
            s.folderNamePrefix = prefixField.text
            prefLog.log(KT.TagDef.RecLvl_Info, 0, "prefix saved", prefixField.text)
            // A number outside 1-9999 (the field keeps "0" as unfinished input) counts as none.
            s.fileNumber = numberField.acceptableInput ? parseInt(numberField.text, 10) - 1 : 0
            prefLog.log(KT.TagDef.RecLvl_Info, 0, "start number saved", numberField.text)
        }
        s.storeFileNameCamera = btnStoreFileNameCamera.value
        s.rawTransferType = btnRawTransfer.value
        if (deviceAdapter.pscSupportHLG)
            s.hlgTransferType = btnHlgTransfer.value
        s.displayReviewType = btnDisplayReview.value
        s.versionCheckType = btnVersionCheck.value
        s.transConfirmDlgType = btnTransConfirm.value
        deviceAdapter.updateCopyPcMask()
        return true
    }

    function save() {
        if (!validateOnClosing())
            return
        root.visible = false
        isFirstTimePopup = true
    }

    function cancel() {
        root.visible = false
        isFirstTimePopup = true
    }

    function popupClose() {
        utilities.selectFolderClose()
        versionBox.visible = false
        if (progressFWUPDlg2 !== null) {
            progressFWUPDlg2.dismiss()
            progressFWUPDlg2 = null
        }
        messageBox.visible = false
        root.visible = false
        browsing = false
        deviceAdapter.ptpip_enhance_security_close_password_dialog()
    }

    function browse() {
        folderField.focus = false
        prefixField.focus = false
        numberField.focus = false
        if (browsing)
            return
        browsing = true
        // (Opened in the folder the field holds, or the home folder.)
        const folder = utilities.selectFolderFrom(folderField.text)
        browsing = false
        if (folder !== "")
            folderField.text = folder
    }

    function isBusyStatus(status) {
        const S = KT.Utilities
        return status === S.CamStatus_MovRec_Others || status === S.CamStatus_Playing
               || status === S.CamStatus_Processing || status === S.CamStatus_Menu_Displayed
    }

    // --- firmware update ----------------------------------------------------------------------
    function twoDigits(n) {
        return (n < 10 ? "0" : "") + n
    }
    function progressPercent() {
        return Math.floor(deviceAdapter.firmware_update_get_data_frame())
    }

    function startFWUpdate() {
        fwElapsedSeconds = 0
        fwTimer.start()
        const component = Qt.createComponent("KTProgressFWUPDlg.qml")
        progressFWUPDlg2 = component.createObject(null)
        progressFWUPDlg2.visible = true
        progressFWUPDlg2.setProgressFWUPText1(qsTr("title_message"))
        progressFWUPDlg2.setProgressFWUPText2(qsTr("fwup_message_1") + "00:00" + "  "
                                              + progressPercent() + "%" + qsTr("fwup_message_2"))
        progressFWUPDlg2.setProgressFWUPBar(0)
        if (!deviceAdapter.adp_KRV_func_api_FirmwareUpdate_start(fwDeviceUUID, fwPath, true)) {
            // A refused start is a failure whatever the last update's result was.
            success = false
            fwTimer.stop()
            fwResultTimer.start()
        }
    }

    function firmwareUpdateTick() {
        fwElapsedSeconds += 1
        const percent = progressPercent()
        if (progressFWUPDlg2 === null)
            return
        progressFWUPDlg2.setProgressFWUPText2(qsTr("fwup_message_1") + " "
                                              + twoDigits(Math.floor(fwElapsedSeconds / 60)) + ":"
                                              + twoDigits(fwElapsedSeconds % 60) + "  " + percent
                                              + "%" + qsTr("fwup_message_2"))
        progressFWUPDlg2.setProgressFWUPBar(percent / 100)
    }

    function firmwareUpdateCompleted() {
        success = progressPercent() >= 100 && deviceAdapter.firmware_update_get_result()
        fwTimer.stop()
        deviceAdapter.firmware_update_finish_progress()
        fwResultTimer.start()
    }

    function showFirmwareResult() {
        if (progressFWUPDlg2 !== null) {
            progressFWUPDlg2.dismiss()
            progressFWUPDlg2 = null
        }
        const key = success ? "Message_Complete" : "Message_Failed"
        messageBox.text = "<html><div style='margin-right: 30px;'>"
                          + qsTranslate("karvotether::CustomDialog", key) + "</div></html>"
        messageBox.icon = success ? KT.StandardIcon.Information : KT.StandardIcon.Critical
        messageBox.visible = true
    }

    Timer {
        id: fwTimer
        interval: 1000
        repeat: true
        onTriggered: root.firmwareUpdateTick()
    }
    Timer {
        id: fwResultTimer
        interval: 500
        onTriggered: root.showFirmwareResult()
    }

    property KT.MessageBox versionBox: KT.MessageBox {
        standardButtons: KT.StandardButton.Ok
        icon: KT.StandardIcon.Information
        title: qsTr("Version")
        text: "<HTML>" + qsTr("VersionApplicationName") + utilities.get_APPLICATION_VERSION_STRING()
              + "<br>" + "<nobr>" + qsTr("VersionCompanyName")
              + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" + "</nobr>" + "</HTML>"
    }

    property KT.MessageBox messageBox: KT.MessageBox {
        title: "KARVO Zareru"
        standardButtons: KT.StandardButton.Ok
    }

    // What every change of visibility does; a camera switch and the start of tether mode redo
    // it, so an open window shows the new camera's values.
    function visibilitySteps() {
        refreshHeight()
        if (visible)
            loadValues()
        utilities.preferenceWindowVisibleChanged(visible)
        refreshCameraButtons()
    }

    onVisibleChanged: visibilitySteps()

    Connections {
        target: deviceAdapter
        function onCameraStatusChanged() {
            if (root.isBusyStatus(deviceAdapter.cameraStatus)) {
                optionPopup.dismiss()
                maskPanel.visible = true
            }
        }
        function onCameraStatusCompleteNotify() {
            if (!root.isBusyStatus(deviceAdapter.cameraStatus))
                maskPanel.visible = false
        }
        function onHlgShootingTypeChanged() { root.hlgChanged() }
        function onPscSupportHLGChanged() { root.hlgChanged() }
        function onFirmwareUpdateCompleted() { root.firmwareUpdateCompleted() }
        function onCamConnectStatusChanged() {
            const S = KT.Utilities
            const status = deviceAdapter.camConnectStatus
            if (status === S.CamConnectSts_Connecting)
                maskPanel.visible = true
            else if (status === S.CamConnectSts_Unknown || status === S.CamConnectSts_Success
                     || status === S.CamConnectSts_SuccessBackground)
                maskPanel.visible = false
        }
        function onInitSetupTetherModeChanged(mode) { root.tetherModeChanged() }
        function onSwitchCameraNotify(devIndex) { root.tetherModeChanged() }
        function onCameraListChanged() { root.isFirstTimePopup = true }
    }
    Connections {
        target: utilities
        function onPreferenceWindowActiveNotify() {
            root.raise()
            root.requestActivate()
        }
    }

    function hlgChanged() {
        if (!deviceAdapter.pscSupportHLG)
            return
        if (optionPopup.visible && optionPopup.popup_target === "hlgShootingType")
            optionPopup.dismiss()
        btnHlgShooting.optionSelect(deviceAdapter.pscHlgShootingType)
    }

    function tetherModeChanged() {
        optionPopup.dismiss()
        visibilitySteps()
    }

    component PrefButton: KTPreferenceOptionButton {
        width: root.oneColumnWidth
        height: root.rowHeight
        type: "optionWithTextPref"
        rootParent: content
        popup: optionPopup
        componentsProvider: provider
        preferences: root
        logCol: prefLog
    }
    component LabelButton: KTRectangleButton {
        height: root.rowHeight
        type: "optionWithTextPref"
        enabled: false
    }
    component ActionButton: KTPreferenceOptionButton {
        height: root.rowHeight
        type: "action_noBold"
        rootParent: content
        popup: optionPopup
        componentsProvider: provider
        preferences: root
        logCol: prefLog
        enabled: root.cameraButtonsEnabled
    }
    component FieldLine: Item {
        property alias label: lineLabel.text
        default property alias field: fieldSlot.data
        width: root.oneColumnWidth
        height: root.rowHeight
        Rectangle {
            anchors.fill: parent
            color: root.colors.backgroundDark
        }
        Text {
            id: lineLabel
            x: 14
            width: parent.width * 0.55 - 14
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.StyledText
            elide: Text.ElideRight
            // A text too long for its place first gets smaller, down to a readable floor; both
            // lines of a two-line label stay in the row (CJK fonts have taller lines).
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            color: root.userFileName ? "#C8C8C8" : "#505050"
            font.family: utilities.getFontFamily()
            font.pixelSize: 12
        }
        Item {
            id: fieldSlot
            x: parent.width * 0.55
            width: parent.width * 0.45 - 6
            height: parent.height
        }
    }
    component FieldMask: Rectangle {
        property string shownText: ""
        anchors.fill: parent
        color: root.colors.backgroundDark
        visible: !root.userFileName
        Text {
            anchors.fill: parent
            anchors.rightMargin: 6
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: parent.shownText
            color: "#505050"
            font.family: utilities.getFontFamily()
            font.pixelSize: 12
        }
    }

    Item {
        id: content
        width: root.width
        height: root.height

        KTScrollArea {
            id: scroller
            objectName: "preferenceScroller"
            anchors.fill: parent
            contentHeight: root.contentHeight
            windowContentWidth: root.oneColumnWidth

            Column {
                y: root.rowSpacing
                width: root.oneColumnWidth
                spacing: root.rowSpacing

                PrefButton {
                    id: btnOptionStoLoc
                    objectName: "btnOptionStoLoc"
                    target: "storeLocationType"
                    labelText: qsTr("Storage Location")
                    enabled: root.cameraButtonsEnabled
                }
                PrefButton {
                    id: btnStoreFolderType
                    objectName: "btnStoreFolderType"
                    target: "storeFolderType"
                    labelText: qsTr("Storage Folder")
                }
                Row {
                    width: root.oneColumnWidth
                    height: root.rowHeight
                    KTTextField {
                        id: folderField
                        objectName: "folderField"
                        width: root.oneColumnWidth * 0.75
                        height: root.rowHeight
                        readOnly: true
                        enabled: btnStoreFolderType.value === KT.ApplicationSettings.StoFolderType_User
                        placeholderText: qsTr("Storage Folder URL Placeholder")
                    }
                    KTRectangleButton {
                        objectName: "browserButton"
                        width: root.oneColumnWidth * 0.25
                        height: root.rowHeight
                        type: "action_noBold"
                        buttonText: qsTr("Browser")
                        enabled: folderField.enabled
                        onClicked: root.browse()
                    }
                }
                PrefButton {
                    id: btnStoreFolderDate
                    objectName: "btnStoreFolderDate"
                    target: "storeFolderDate"
                    labelText: qsTr("Storage Folder Date")
                }
                PrefButton {
                    id: btnStoreFolderCamera
                    objectName: "btnStoreFolderCamera"
                    target: "storeFolderCamera"
                    labelText: qsTr("Storage Folder Camera")
                    visible: false
                    onValueChanged: root.refreshFileNameCamera()
                }
                PrefButton {
                    id: btnFolderNameType
                    objectName: "btnFolderNameType"
                    target: "folderNameType"
                    labelText: qsTr("Captured File Name")
                }
                FieldLine {
                    label: qsTr("Captured File Prefix Character")
                    KTTextField {
                        id: prefixField
                        objectName: "prefixField"
                        anchors.fill: parent
                        horizontalAlignment: TextInput.AlignRight
                        enabled: root.userFileName
                        maximumLength: 20
                        validator: RegularExpressionValidator {
                            regularExpression: /[^\x00-\x1f\x7f\\\/:*?"<>|]{1,20}/
                        }
                        FieldMask { shownText: prefixField.text }
                    }
                }
                FieldLine {
                    label: qsTr("Captured File Start Number")
                    KTTextField {
                        id: numberField
                        objectName: "numberField"
                        anchors.fill: parent
                        horizontalAlignment: TextInput.AlignRight
                        enabled: root.userFileName
                        validator: IntValidator { bottom: 1; top: 9999 }
                        FieldMask { shownText: numberField.text }
                    }
                }
                PrefButton {
                    id: btnStoreFileNameCamera
                    objectName: "btnStoreFileNameCamera"
                    target: "storeFileNameCamera"
                    labelText: qsTr("Store File Name Camera")
                    visible: false
                }
                PrefButton {
                    id: btnRawTransfer
                    objectName: "btnRawTransfer"
                    target: "rawTransferType"
                    labelText: qsTr("RAW TRANSFER")
                }
                PrefButton {
                    id: btnHlgShooting
                    objectName: "btnHlgShooting"
                    target: "hlgShootingType"
                    labelText: qsTr("HLG SHOOTING")
                    visible: root.hlgRowsShown
                    enabled: deviceAdapter.pscEnableHLG
                }
                PrefButton {
                    id: btnHlgTransfer
                    objectName: "btnHlgTransfer"
                    target: "hlgTransferType"
                    labelText: qsTr("HLG Transfer")
                    visible: root.hlgRowsShown
                    enabled: deviceAdapter.pscEnableHLG
                }
                PrefButton {
                    id: btnDisplayReview
                    objectName: "btnDisplayReview"
                    target: "displayReviewType"
                    labelText: qsTr("Auto Display Review Images")
                }
                PrefButton {
                    id: btnTransConfirm
                    objectName: "btnTransConfirm"
                    target: "transConfirmDlgType"
                    labelText: qsTr("Show Trans Confirm Dialog")
                    visible: false
                }
                Row {
                    objectName: "firmwareRow"
                    visible: root.firmwareRowShown
                    LabelButton {
                        width: root.oneColumnWidth * 0.75
                        labelText: qsTr("Update F/W")
                    }
                    ActionButton {
                        id: btnFirmware
                        objectName: "btnFirmware"
                        width: root.oneColumnWidth * 0.25
                        target: "firmwareUpdate"
                        buttonText: qsTr("Start")
                        onStartFirmwareUpdate: root.startFWUpdate()
                    }
                }
                Row {
                    objectName: "settingsRow"
                    visible: root.settingsRowShown
                    LabelButton {
                        width: root.oneColumnWidth * 0.5
                        labelText: qsTr("Camera Setting")
                    }
                    ActionButton {
                        id: btnSaveSetting
                        objectName: "btnSaveSetting"
                        width: root.oneColumnWidth * 0.25
                        target: "saveCameraSetting"
                        buttonText: qsTr("Camera_setting_save")
                    }
                    ActionButton {
                        id: btnRestoreSetting
                        objectName: "btnRestoreSetting"
                        width: root.oneColumnWidth * 0.25
                        target: "restoreCameraSetting"
                        buttonText: qsTr("Camera_setting_restore")
                    }
                }
                Row {
                    objectName: "passwordRow"
                    visible: root.passwordRowShown
                    LabelButton {
                        width: root.oneColumnWidth * 0.75
                        labelText: qsTr("Camera P/W")
                    }
                    ActionButton {
                        id: btnPassword
                        objectName: "btnPassword"
                        width: root.oneColumnWidth * 0.25
                        target: "changePassword"
                        buttonText: qsTr("Change")
                    }
                }
                PrefButton {
                    id: btnVersionCheck
                    objectName: "btnVersionCheck"
                    target: "versionCheckType"
                    labelText: qsTr("Version Check at Startup")
                }
                KTRectangleButton {
                    objectName: "versionButton"
                    width: root.oneColumnWidth
                    height: root.rowHeight
                    type: "action_noBold"
                    buttonText: qsTr("Version")
                    onClicked: root.versionBox.visible = true
                }
                Row {
                    spacing: root.rowSpacing
                    KTRectangleButton {
                        objectName: "saveButton"
                        width: (root.oneColumnWidth - root.rowSpacing) / 2
                        height: root.rowHeight
                        buttonText: qsTr("Save")
                        onClicked: root.save()
                    }
                    KTRectangleButton {
                        objectName: "cancelButton"
                        width: (root.oneColumnWidth - root.rowSpacing) / 2
                        height: root.rowHeight
                        buttonText: qsTr("Cancel")
                        onClicked: root.cancel()
                    }
                }
            }
        }

        KTOptionButtonPopup {
            id: optionPopup
            objectName: "optionPopup"
        }

        Rectangle {
            id: maskPanel
            objectName: "maskPanel"
            anchors.fill: parent
            color: "black"
            opacity: 0.5
            visible: false
            z: 200
            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
