import QtQuick
import KT 1.0 as KT
import "../common"

// A setting of the preferences window. Plain targets open the popup with the provider's
// choices; the camera targets list the connected cameras that can take the action (with a
// choice for all cameras where it applies) and act at once when there is only one.
KTRectangleButton {
    id: root

    signal startFirmwareUpdate()

    property bool isShowPopup: true
    property var rootParent: null
    property string target: ""
    property var popup: null
    property var componentsProvider: null
    property var currentCamera
    property var currentSerialNo
    property var allCameraStoLoc
    property var dynamicComponentsProvider: []
    // The enclosing window: isFirstTimePopup, fwPath, fwDeviceUUID.
    property var preferences: null
    // Per camera choice of dynamicComponentsProvider: its device_uuid, serial number and
    // position among the listed cameras (the All choice has none).
    property var cameraRows: []
    // The camera whose firmware file is being chosen.
    property string firmwareCamera: ""

    readonly property string allCamerasText: "      All Cameras"
    readonly property var cameraTargets: ["storeLocationType", "hlgShootingType", "firmwareUpdate",
                                          "saveCameraSetting", "restoreCameraSetting",
                                          "changePassword"]
    readonly property bool isCameraTarget: cameraTargets.indexOf(target) >= 0

    type: "optionWithImage"

    function log(what, value) {
        if (logCol)
            logCol.log(logLevel, logScrTagID, logFile + " " + what, String(value))
    }

    function choicesOf(aTarget) {
        return componentsProvider !== null && componentsProvider[aTarget] !== undefined
               ? componentsProvider[aTarget] : []
    }

    // The choices optionSelect works on.
    function currentChoices() {
        return isCameraTarget && target !== "hlgShootingType" ? dynamicComponentsProvider
                                                              : choicesOf(target)
    }

    function optionSelect(selected) {
        log("optionSelect", selected)
        value = selected
        const choices = currentChoices()
        for (let i = 0; i < choices.length; ++i) {
            const p = choices[i].properties
            p.checked = p.value === selected
            if (p.checked && p.type === "optionWithText")
                optionText = p.optionText
        }
    }

    function passesTest(index) {
        const a = deviceAdapter
        if (!a.camera_list_get_camera_power_mode(index))
            return false
        switch (target) {
        case "hlgShootingType":
            return a.camera_list_get_camera_supportHLG(index) && a.camera_list_get_camera_enableHLG(index)
        case "saveCameraSetting":
        case "restoreCameraSetting":
            return a.camera_list_get_camera_setupFilesCfgSet(index)
        case "firmwareUpdate":
            return a.camera_list_get_camera_support_FWUP(index)
        case "changePassword":
            // Only a LAN camera has a connection password, also beside USB cameras.
            return a.connectionType === KT.Utilities.PtpipConnType_Lan
                   && a.camera_list_get_camera_is_lan(index)
        default:
            return true
        }
    }

    function choice(value, value2, text) {
        return { component: componentsProvider.optionWithTextButtonComponent,
                 properties: { type: "optionWithDynamicText", value: value, value2: value2,
                               optionText: text, capable: true, checked: false, enabled: true } }
    }

    // The listed cameras, then the All choice where the target has one.
    function buildCameraChoices() {
        const a = deviceAdapter
        const choices = []
        const listed = []
        const count = a.camera_list_number_of_camera()
        for (let i = 0; i < count; ++i) {
            if (!a.camConnectDeviceStatus(i) || !passesTest(i))
                continue
            let name = a.camera_list_get_camera_individual_id(i)
            if (name === "")
                name = a.camera_list_get_camera_modelName(i)
            const uuid = a.camera_list_get_camera_uuid(i)
            const serial = a.camera_list_get_camera_serial_number(i)
            listed.push({ uuid: uuid, serial: serial, position: listed.length })
            choices.push(choice(uuid, serial, listed.length + ": " + name))
        }
        if (target === "restoreCameraSetting")
            choices.push(choice("ALL", "ALL", allCamerasText))
        else if (target === "storeLocationType" || target === "hlgShootingType")
            choices.push(choice(KT.Utilities.CameraID_ALL, KT.Utilities.CameraID_ALL, allCamerasText))
        cameraRows = listed
        dynamicComponentsProvider = choices
        return listed.length
    }

    function markCameraChoices() {
        const a = deviceAdapter
        const selectedUuid = a.camera_list_get_selected_camera_uuid()
        const allChecked = a.btnAllCameraStatus === KT.Utilities.BtnAllCameraStatus_Checked
        for (let i = 0; i < dynamicComponentsProvider.length; ++i) {
            const p = dynamicComponentsProvider[i].properties
            p.capable = true
            if (target === "hlgShootingType")
                p.checked = p.value === selectedUuid
            else if (target === "restoreCameraSetting")
                p.checked = allChecked ? p.value === "ALL" : p.value === value
            else
                p.checked = p.value === value
        }
    }

    // The pending storage locations of the listed cameras, loaded once per showing of the
    // preferences window.
    function loadStoreLocations() {
        const s = applicationSettings
        s.setTargetCameraListLength(cameraRows.length)
        if (preferences === null || !preferences.isFirstTimePopup)
            return
        for (let i = 0; i < cameraRows.length; ++i) {
            const serial = cameraRows[i].serial
            s.setTargetCameraListByID(serial, s.getStoreLocationTypeFromFile(serial),
                                      cameraRows[i].position)
        }
        preferences.isFirstTimePopup = false
    }

    function positionOf(uuid) {
        for (let i = 0; i < cameraRows.length; ++i) {
            if (cameraRows[i].uuid === uuid)
                return i
        }
        return -1
    }

    function showPopup() {
        if (!isCameraTarget) {
            const choices = choicesOf(target)
            for (let i = 0; i < choices.length; ++i) {
                choices[i].properties.capable = true
                choices[i].properties.checked = choices[i].properties.value === value
            }
            openPopup(choices, target, optionChosen)
            return
        }
        const cameras = buildCameraChoices()
        if (target === "storeLocationType")
            loadStoreLocations()
        markCameraChoices()

        const a = deviceAdapter
        if (cameras === 0 && target !== "storeLocationType")
            return
        if (cameras === 1) {
            switch (target) {
            case "firmwareUpdate":
                openFirmwareDialog(a.camera_list_get_selected_camera_uuid())
                return
            case "saveCameraSetting":
                cameraSetting(a.camera_list_get_selected_camera_uuid(),
                              KT.Utilities.CameraSettingFile_Save)
                return
            case "restoreCameraSetting":
                cameraSetting(a.camera_list_get_selected_camera_uuid(),
                              KT.Utilities.CameraSettingFile_Restore)
                return
            case "changePassword":
                // The one LAN camera, which beside a USB camera need not be the selected one.
                changePassword(cameraRows[0].uuid, cameraRows[0].serial)
                return
            case "storeLocationType":
                currentCamera = cameraRows[0].uuid
                currentSerialNo = cameraRows[0].serial
                showSecondPopup(choicesOf(target), target, currentSerialNo, 0)
                return
            case "hlgShootingType":
                showSecondPopup(choicesOf(target), target, cameraRows[0].serial, 0)
                return
            }
        }
        openPopup(dynamicComponentsProvider, target, cameraChosen)
    }

    function openPopup(choices, aTarget, onSelected) {
        if (popup === null)
            return
        const corner = rootParent !== null ? root.mapToItem(rootParent, root.width, root.height)
                                           : Qt.point(root.width, root.height)
        popup.present(corner.x, corner.y, labelText, choices, aTarget, onSelected)
    }

    function optionChosen(button) {
        log("selected", button.value)
        value = button.value
        if (button.type === "optionWithText")
            optionText = button.optionText
        popup.dismiss()
    }

    function cameraChosen(button) {
        log("selected", button.value)
        const chosen = button.value
        switch (target) {
        case "firmwareUpdate":
            popup.dismiss()
            openFirmwareDialog(chosen)
            return
        case "saveCameraSetting":
            popup.dismiss()
            cameraSetting(chosen, KT.Utilities.CameraSettingFile_Save)
            return
        case "restoreCameraSetting":
            popup.dismiss()
            cameraSetting(chosen, KT.Utilities.CameraSettingFile_Restore)
            return
        case "changePassword":
            popup.dismiss()
            changePassword(chosen, button.value2)
            return
        case "storeLocationType": {
            const position = positionOf(chosen)
            currentCamera = chosen
            currentSerialNo = position >= 0 ? button.value2 : chosen
            popup.dismiss()
            showSecondPopup(choicesOf(target), target, currentSerialNo, position)
            return
        }
        case "hlgShootingType": {
            let position = positionOf(chosen)
            if (position >= 0) {
                currentCamera = chosen
                currentSerialNo = button.value2
            } else {
                // All: the selected camera's choices; when it is not listed, the first listed
                // camera's (nothing is listed without a choice of its own).
                currentCamera = deviceAdapter.camera_list_get_selected_camera_uuid()
                currentSerialNo = chosen
                position = Math.max(0, positionOf(currentCamera))
            }
            popup.dismiss()
            if (cameraRows.length > 0)
                showSecondPopup(choicesOf(target), target, currentSerialNo, position)
            return
        }
        }
    }

    // The choices of the target for one camera (index its position among the listed cameras)
    // or, with the serial CameraID_ALL, for all of them.
    function showSecondPopup(secondComponents, secondTarget, camerSerialNo, index) {
        const a = deviceAdapter
        allCameraStoLoc = applicationSettings.getStoreLocationTypeFromList(a.camCurrentSelectedSerialNo)
        if (secondTarget === "hlgShootingType") {
            const uuid = cameraRows[index].uuid
            const current = a.getPscHlgShootingTypeByUUID(uuid)
            for (let i = 0; i < secondComponents.length; ++i) {
                const p = secondComponents[i].properties
                p.capable = a.hlgShootingTypeCapability(p.value, uuid) === KT.DeviceAdapter.Ternary_True
                p.enabled = p.capable
                p.checked = p.capable && p.value === current
            }
        } else {
            const shown = camerSerialNo === KT.Utilities.CameraID_ALL
                          ? allCameraStoLoc
                          : applicationSettings.getStoreLocationTypeFromList(camerSerialNo)
            for (let i = 0; i < secondComponents.length; ++i) {
                const p = secondComponents[i].properties
                p.capable = true
                p.enabled = true
                p.checked = p.value === shown
            }
        }
        openPopup(secondComponents, secondTarget, function (button) {
            secondChosen(button, secondTarget, camerSerialNo, index)
        })
    }

    function secondChosen(button, secondTarget, camerSerialNo, index) {
        log("selected", button.value)
        value = button.value
        const all = camerSerialNo === KT.Utilities.CameraID_ALL
        if (secondTarget === "storeLocationType") {
            if (all) {
                for (let i = 0; i < cameraRows.length; ++i)
                    applicationSettings.setTargetCameraListByID(cameraRows[i].serial, value,
                                                                cameraRows[i].position)
            } else {
                applicationSettings.setTargetCameraListByID(camerSerialNo, value, index)
            }
        } else if (secondTarget === "hlgShootingType") {
            if (all) {
                for (let i = 0; i < cameraRows.length; ++i) {
                    const uuid = cameraRows[i].uuid
                    if (deviceAdapter.hlgShootingTypeCapability(value, uuid)
                            === KT.DeviceAdapter.Ternary_True)
                        deviceAdapter.setPscHlgShootingTypeByUUID(uuid, value)
                }
            } else {
                deviceAdapter.setPscHlgShootingTypeByUUID(cameraRows[index].uuid, value)
            }
        }
        if ((all || camerSerialNo === deviceAdapter.camCurrentSelectedSerialNo)
                && button.type === "optionWithText")
            optionText = button.optionText
        popup.dismiss()
    }

    // Why the last camera-settings transfer failed, as a line of the failure box.
    function settingsFileReason() {
        switch (deviceAdapter.setup_file_config_setting_last_error()) {
        case 1: return qsTr("SettingsFile_CannotOpen")
        case 2: return qsTr("SettingsFile_Empty")
        case 3: return qsTr("SettingsFile_TooLarge")
        case 4: return qsTr("SettingsFile_AboveCameraLimit")
        case 5: return qsTr("SettingsFile_NotAccepted")
        case 6: return qsTr("SettingsFile_CannotWrite")
        case 7: return qsTr("SettingsFile_Busy")
        case 8: return qsTr("SettingsFile_NoCamera")
        }
        return ""
    }

    function showResult(success) {
        const key = success ? "Message_Complete" : "Message_Failed"
        const reason = success ? "" : settingsFileReason()
        resultBox.text = "<html><div style='margin-right: 30px;'>"
                         + qsTranslate("karvotether::CustomDialog", key)
                         + (reason !== "" ? "<br>" + reason : "") + "</div></html>"
        resultBox.icon = success ? KT.StandardIcon.Information : KT.StandardIcon.Critical
        resultBox.visible = true
    }

    function cameraSetting(uuid, fileType) {
        const status = utilities.selectCameraSetting(uuid, fileType)
        if (status === KT.Utilities.CST_Success)
            showResult(true)
        else if (status === KT.Utilities.CST_Unknown)
            showResult(false)
    }

    function changePassword(uuid, serial) {
        const a = deviceAdapter
        let devIndex = 0
        const count = a.camera_list_number_of_camera()
        for (let i = 0; i < count; ++i) {
            if (a.camConnectDeviceStatus(i) && a.camera_list_get_camera_uuid(i) === uuid) {
                devIndex = a.camera_list_get_camera_dev_index(i)
                break
            }
        }
        a.ptpip_enhance_security_show_change_password_dialog(devIndex, serial)
    }

    function openFirmwareDialog(uuid) {
        firmwareCamera = uuid
        const path = utilities.selectFirmwareFile()
        if (path !== "")
            firmwarePathChosen(path)
    }

    // The chosen firmware file, then the question whether to update.
    function firmwarePathChosen(path) {
        if (preferences !== null) {
            preferences.fwPath = path
            preferences.fwDeviceUUID = firmwareCamera
        }
        confirmBox.visible = true
    }

    onClicked: {
        if (isShowPopup)
            showPopup()
    }

    property KT.MessageBox confirmBox: KT.MessageBox {
        title: "KARVO Zareru"
        text: qsTranslate("karvotether::CustomDialog", "firmware_update_confirmation")
        icon: KT.StandardIcon.Question
        standardButtons: KT.StandardButton.Yes | KT.StandardButton.No
        onYes: root.startFirmwareUpdate()
    }

    property KT.MessageBox resultBox: KT.MessageBox {
        title: "KARVO Zareru"
        standardButtons: KT.StandardButton.Ok
    }
}
