import QtQuick
import QtTest
import KT 1.0 as KT

Item {
    id: top

    TestCase {
        name: "PreferenceWindow"
        when: windowShown

        // A click lands where the item is once the layouts above it have placed it.
        function laidOut(item) {
            for (let p = item; p !== null; p = p.parent) {
                if (isPolishScheduled(p))
                    verify(waitForItemPolished(p), "laid out")
            }
        }
        function click(item) {
            laidOut(item)
            mouseClick(item)
        }
        // The window hears of its showing and hiding with the event loop (a queued signal).
        SignalSpy {
            id: visibleSpy
            signalName: "visibleChanged"
        }

        readonly property var win: KT.ApplicationSettings
        readonly property var util: KT.Utilities
        property var window: null

        function init() {
            fakes.reset()
            boxes.clear()
            const s = applicationSettings
            s.storeFolderType = win.StoFolderType_Default
            s.storeFolderUrl = ""
            s.folderNameType = win.FolNameType_Default
            s.folderNamePrefix = ""
            s.fileNumber = 0
            s.storeFolderCamera = win.StoFolderCamera_Off
            s.storeFileNameCamera = win.StoFileNameCamera_Off
        }

        function open() {
            const component = Qt.createComponent("qrc:/qml/shell/KTPreferenceWindow.qml")
            verify(component.status === Component.Ready, component.errorString())
            window = createTemporaryObject(component, top)
            visibleSpy.target = window
            visibleSpy.clear()
            window.visible = true
            tryCompare(visibleSpy, "count", 1)
            return window
        }
        function child(name) {
            const item = findChild(window.contentItem, name)
            verify(item !== null, name)
            return item
        }
        function poweredCamera() {
            deviceAdapter.setCameras([{ serial: "SN1", uuid: "uuid-1" }])
            deviceAdapter.camCurrentSelectedSerialNo = "SN1"
        }

        function test_height_data() {
            const rows = []
            for (const hlg of [false, true])
                for (const files of [false, true])
                    for (const firmware of [false, true])
                        for (const lan of [false, true]) {
                            const e = (hlg ? 2 : 0) + (files ? 1 : 0) + (firmware ? 1 : 0) + (lan ? 1 : 0)
                            rows.push({ tag: [hlg ? "HLG" : "-", files ? "files" : "-",
                                              firmware ? "firmware" : "-", lan ? "LAN" : "USB"].join(" "),
                                        hlg: hlg, files: files, firmware: firmware, lan: lan,
                                        height: 35 * (11 + e) + (12 + e) + 35 })
                        }
            return rows
        }
        function test_height(data) {
            deviceAdapter.pscSupportHLG = data.hlg
            deviceAdapter.setupFilesCfgSetEnable = data.files
            deviceAdapter.camFirmUpEnable = data.firmware
            deviceAdapter.connectionType = data.lan ? 1 : 0
            open()
            compare(window.height, data.height)
            compare(window.width, 323)
            // The rows fill the window to its last pixel.
            const save = child("saveButton")
            compare(save.mapToItem(window.contentItem, 0, save.height).y, data.height)
            compare(child("passwordRow").visible, data.lan)
            compare(child("firmwareRow").visible, data.firmware)
            compare(child("settingsRow").visible, data.files)
            compare(child("btnHlgShooting").visible, data.hlg)
        }

        function save() {
            click(child("saveButton"))
        }

        function test_saveUserFileName_data() {
            return [
                { tag: "prefix and number", prefix: "Shoot", number: "5", stored: 4, shown: "5" },
                { tag: "empty number", prefix: "Shoot", number: "", stored: 0, shown: "1" },
                { tag: "zero typed", prefix: "Shoot", number: "0", stored: 0, shown: "1" },
                { tag: "zeros typed", prefix: "Shoot", number: "000", stored: 0, shown: "1" },
                { tag: "the last number", prefix: "Shoot", number: "9999", stored: 9998, shown: "9999" }
            ]
        }
        function test_saveUserFileName(data) {
            open()
            child("btnFolderNameType").optionSelect(win.FolNameType_User)
            child("prefixField").text = data.prefix
            // Typed, as the user does: the field's check sees each key.
            const number = child("numberField")
            number.text = ""
            number.forceActiveFocus()
            for (let i = 0; i < data.number.length; ++i)
                keyClick(data.number.charAt(i))
            compare(number.text, data.number)
            save()
            compare(window.visible, false)
            tryCompare(visibleSpy, "count", 2)
            compare(applicationSettings.folderNameType, win.FolNameType_User)
            compare(applicationSettings.folderNamePrefix, data.prefix)
            compare(applicationSettings.fileNumber, data.stored)
            compare(fakes.count("updateCopyPcMask"), 1)
            window.visible = true
            tryCompare(visibleSpy, "count", 3)
            compare(child("numberField").text, data.shown)
            compare(child("prefixField").text, data.prefix)
        }

        function test_fieldsFollowTheFileNameType() {
            open()
            compare(child("prefixField").enabled, false)
            compare(child("numberField").enabled, false)
            child("btnFolderNameType").optionSelect(win.FolNameType_User)
            compare(child("prefixField").enabled, true)
            compare(child("numberField").enabled, true)
        }

        function test_prefixRefusesPathCharacters() {
            open()
            child("btnFolderNameType").optionSelect(win.FolNameType_User)
            const field = child("prefixField")
            field.text = ""
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Slash)
            keyClick(Qt.Key_Colon)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
        }

        function test_defaultFolderStoresNoUrl() {
            applicationSettings.storeFolderType = win.StoFolderType_User
            applicationSettings.storeFolderUrl = "/home/u/Pictures"
            open()
            compare(child("folderField").text, "/home/u/Pictures")
            child("btnStoreFolderType").optionSelect(win.StoFolderType_Default)
            save()
            compare(applicationSettings.storeFolderType, win.StoFolderType_Default)
            compare(applicationSettings.storeFolderUrl, "")
        }

        function test_emptyUserFolderBlocksSave() {
            open()
            child("btnStoreFolderType").optionSelect(win.StoFolderType_User)
            child("btnFolderNameType").optionSelect(win.FolNameType_User)
            child("prefixField").text = "Blocked"
            save()
            compare(window.visible, true)
            compare(applicationSettings.storeFolderType, win.StoFolderType_Default)
            compare(applicationSettings.folderNamePrefix, "")
            compare(fakes.count("updateCopyPcMask"), 0)
        }

        function test_browseFillsTheFolder() {
            open()
            child("btnStoreFolderType").optionSelect(win.StoFolderType_User)
            utilities.results["selectFolderFrom"] = "/home/u/Import"
            click(child("browserButton"))
            compare(child("folderField").text, "/home/u/Import")
            save()
            compare(applicationSettings.storeFolderUrl, "/home/u/Import")
        }

        function test_cameraSubfolderDisablesCameraName() {
            applicationSettings.storeFileNameCamera = win.StoFileNameCamera_On
            open()
            const name = child("btnStoreFileNameCamera")
            compare(name.enabled, true)
            compare(name.value, win.StoFileNameCamera_On)
            child("btnStoreFolderCamera").optionSelect(win.StoFolderCamera_On)
            compare(name.enabled, false)
            compare(name.value, win.StoFileNameCamera_Off)
            child("btnStoreFolderCamera").optionSelect(win.StoFolderCamera_Off)
            compare(name.enabled, true)
            compare(name.value, win.StoFileNameCamera_On)
        }

        function test_cameraButtons_data() {
            return [
                { tag: "no camera", cameras: [], enabled: false },
                { tag: "a camera out of tether connect mode", cameras: [{ serial: "SN1", power: false }],
                  enabled: false },
                { tag: "a camera", cameras: [{ serial: "SN1" }], enabled: true }
            ]
        }
        function test_cameraButtons(data) {
            deviceAdapter.setCameras(data.cameras)
            open()
            for (const name of ["btnOptionStoLoc", "btnFirmware", "btnSaveSetting",
                                "btnRestoreSetting", "btnPassword"])
                compare(child(name).enabled, data.enabled, name)
        }

        // A camera switch or the start of tether mode loads the values again: the open window
        // shows the new camera's storage location and actions.
        function test_anOpenWindowFollowsTheSelectedCamera_data() {
            return [
                { tag: "camera switched", signal: "switchCameraNotify", argument: 1 },
                { tag: "tether mode started", signal: "initSetupTetherModeChanged", argument: 0 }
            ]
        }
        function test_anOpenWindowFollowsTheSelectedCamera(data) {
            const s = applicationSettings
            deviceAdapter.setCameras([{ serial: "SN1", uuid: "uuid-1", devIndex: 0 },
                                      { serial: "SN2", uuid: "uuid-2", devIndex: 1 }])
            s.setTargetCameraListLength(2)
            s.setTargetCameraListByID("SN1", win.StoLocType_Pc, 0)
            s.setTargetCameraListByID("SN2", win.StoLocType_SdCard, 1)
            s.setStoreLocationType()
            deviceAdapter.camCurrentSelectedSerialNo = "SN1"
            open()
            const location = child("btnOptionStoLoc")
            compare(location.value, win.StoLocType_Pc)
            compare(location.optionText, "PC")
            compare(child("btnFirmware").value, "uuid-1")
            // The adapter selects the other camera, then tells.
            deviceAdapter.camCurrentSelectedSerialNo = "SN2"
            deviceAdapter[data.signal](data.argument)
            compare(location.value, win.StoLocType_SdCard)
            compare(location.optionText, "SD Card")
            compare(child("btnFirmware").value, "uuid-2")
            compare(window.visible, true)
        }

        // The camera's HLG shooting type reaches the open window when the camera tells of it.
        function test_hlgShootingFollowsTheCamera_data() {
            return [
                { tag: "type changed", signal: "hlgShootingTypeChanged", supported: true },
                { tag: "support appeared", signal: "", supported: false }
            ]
        }
        function test_hlgShootingFollowsTheCamera(data) {
            poweredCamera()
            deviceAdapter.pscSupportHLG = data.supported
            deviceAdapter.pscHlgShootingType = 0
            open()
            const hlg = child("btnHlgShooting")
            verify(hlg.value !== 1)
            deviceAdapter.pscHlgShootingType = 1
            if (data.signal !== "")
                deviceAdapter[data.signal](1)
            else
                deviceAdapter.pscSupportHLG = true
            compare(hlg.value, 1)
        }

        // A type picked for the selected camera goes to that camera; once the posted write ran
        // and the adapter told of it, the popup opened again checks the camera's new type.
        function test_aPickedHlgTypeIsTheCheckedOneNextTime() {
            const hlg = KT.DeviceAdapter
            deviceAdapter.setCameras([{ serial: "SN1", uuid: "uuid-1", individualId: "Hlg", supportHLG: true,
                                        enableHLG: true, hlgCaps: [hlg.HlgShootingType_OFF, hlg.HlgShootingType_8K] }])
            deviceAdapter.camCurrentSelectedSerialNo = "SN1"
            deviceAdapter.pscSupportHLG = true
            deviceAdapter.pscEnableHLG = true
            open()
            const told = []
            deviceAdapter.hlgShootingTypeChanged.connect(function (v) { told.push(v) })
            const popup = child("optionPopup")
            const shown = function () {
                tryVerify(function () { return popup.visible && !popup.growing && popup.frame.enabled })
                return popup.objects
            }
            click(child("btnHlgShooting"))
            compare(shown().filter(function (o) { return o.checked }).map(function (o) { return o.optionText }),
                    ["OFF"])
            click(shown().find(function (o) { return o.optionText === "8K-Res." }))
            compare(fakes.callsOf("setPscHlgShootingTypeByUUID").map(function (c) { return c.args }),
                    [["uuid-1", hlg.HlgShootingType_8K]])
            tryVerify(function () { return told.length === 1 })
            compare(child("btnHlgShooting").value, hlg.HlgShootingType_8K)
            click(child("btnHlgShooting"))
            compare(shown().filter(function (o) { return o.checked }).map(function (o) { return o.optionText }),
                    ["8K-Res."])
        }

        // The storage locations are read from the file at the first popup of a showing, and
        // again after the list of cameras changed.
        function test_storeLocationsAreReadAgainForANewCameraList() {
            poweredCamera()
            open()
            compare(window.isFirstTimePopup, true)
            click(child("btnOptionStoLoc"))
            compare(window.isFirstTimePopup, false, "the popup read the stored locations")
            child("optionPopup").dismiss()
            deviceAdapter.cameraListChanged()
            compare(window.isFirstTimePopup, true)
        }

        // Another window asks for the preferences window (the mask of a window it covers).
        Component {
            id: otherWindowComponent
            Window {
                width: 100
                height: 100
            }
        }
        function test_anActivationRequestBringsTheWindowForward() {
            open()
            const other = otherWindowComponent.createObject(null)
            other.visible = true
            other.requestActivate()
            tryCompare(other, "active", true, 2000)
            compare(window.active, false)
            utilities.preferenceWindowActiveNotify()
            tryCompare(window, "active", true, 2000)
            compare(other.active, false)
            other.destroy()
        }

        function test_selectedCameraIsTheActionsValue() {
            poweredCamera()
            open()
            for (const name of ["btnFirmware", "btnSaveSetting", "btnRestoreSetting", "btnPassword"])
                compare(child(name).value, "uuid-1", name)
        }

        function test_maskFollowsTheCamera_data() {
            return [
                { tag: "playing", status: util.CamStatus_Playing, masked: true },
                { tag: "menu", status: util.CamStatus_Menu_Displayed, masked: true },
                { tag: "recording", status: util.CamStatus_MovRec_Others, masked: true },
                { tag: "processing", status: util.CamStatus_Processing, masked: true },
                { tag: "standby", status: util.CamStatus_Standby, masked: false },
                { tag: "4K recording", status: util.CamStatus_MovRec_4k, masked: false }
            ]
        }
        function test_maskFollowsTheCamera(data) {
            open()
            const mask = child("maskPanel")
            deviceAdapter.cameraStatus = data.status
            compare(mask.visible, data.masked)
            // It goes only once the camera reports its status complete in a free state.
            deviceAdapter.cameraStatusCompleteNotify()
            compare(mask.visible, data.masked)
            deviceAdapter.cameraStatus = util.CamStatus_Standby
            compare(mask.visible, data.masked)
            deviceAdapter.cameraStatusCompleteNotify()
            compare(mask.visible, false)
        }

        function test_maskFollowsTheConnection_data() {
            return [
                { tag: "connecting", status: util.CamConnectSts_Connecting, masked: true },
                { tag: "reading data keeps it", status: util.CamConnectSts_GetData, masked: true },
                { tag: "connected", status: util.CamConnectSts_Success, masked: false },
                { tag: "switched", status: util.CamConnectSts_SuccessBackground, masked: false },
                { tag: "unknown", status: util.CamConnectSts_Unknown, masked: false }
            ]
        }
        function test_maskFollowsTheConnection(data) {
            open()
            deviceAdapter.camConnectStatus = util.CamConnectSts_Connecting
            deviceAdapter.camConnectStatus = data.status
            compare(child("maskPanel").visible, data.masked)
        }

        function resultText(key) {
            return "<html><div style='margin-right: 30px;'>" + key + "</div></html>"
        }

        function test_firmwareUpdateEnd_data() {
            return [
                { tag: "complete", percent: 100, result: true, key: "Message_Complete", icon: 1 },
                { tag: "complete but failed", percent: 100, result: false, key: "Message_Failed",
                  icon: 3 },
                { tag: "stopped short", percent: 60, result: true, key: "Message_Failed", icon: 3 }
            ]
        }
        function test_firmwareUpdateEnd(data) {
            poweredCamera()
            open()
            window.fwPath = "/tmp/fw.bin"
            window.fwDeviceUUID = "uuid-1"
            window.startFWUpdate()
            compare(fakes.callsOf("adp_KRV_func_api_FirmwareUpdate_start")[0].args,
                    ["uuid-1", "/tmp/fw.bin", true])
            const dialog = window.progressFWUPDlg2
            verify(dialog !== null)
            compare(dialog.visible, true)
            compare(findChild(dialog.contentItem, "titleLine").text, "title_message")
            compare(findChild(dialog.contentItem, "contentLine").text,
                    "fwup_message_100:00  0%fwup_message_2")
            deviceAdapter.fwupPercent = 40
            tryCompare(findChild(dialog.contentItem, "contentLine"), "text",
                       "fwup_message_1 00:01  40%fwup_message_2", 3000)
            deviceAdapter.fwupPercent = data.percent
            deviceAdapter.fwupResult = data.result
            deviceAdapter.firmwareUpdateCompleted()
            compare(fakes.count("firmware_update_finish_progress"), 1)
            tryVerify(function () { return boxes.shown.length === 1 }, 3000)
            compare(boxes.shown[0].text, resultText(data.key))
            compare(boxes.shown[0].icon, data.icon)
            compare(window.progressFWUPDlg2, null)
            compare(window.success, data.result && data.percent >= 100)
        }

        // The library's success flag is true until an update fails, also before any update: a
        // refused start must not read it.
        function test_refusedFirmwareStartFails() {
            poweredCamera()
            open()
            deviceAdapter.fwupResult = true
            deviceAdapter.results["adp_KRV_func_api_FirmwareUpdate_start"] = false
            window.startFWUpdate()
            tryVerify(function () { return boxes.shown.length === 1 }, 3000)
            compare(boxes.shown[0].text, resultText("Message_Failed"))
            compare(boxes.shown[0].icon, 3)
        }

        function test_versionBox() {
            open()
            click(child("versionButton"))
            compare(boxes.shown.length, 1)
            compare(boxes.shown[0].text,
                    "<HTML>VersionApplicationName2.12.0.5<br><nobr>VersionCompanyName"
                    + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</nobr></HTML>")
            compare(boxes.shown[0].title, "Version")
        }

        function test_popupCloseHidesAndReleases() {
            open()
            window.popupClose()
            compare(window.visible, false)
            compare(fakes.count("selectFolderClose"), 1)
            compare(fakes.count("ptpip_enhance_security_close_password_dialog"), 1)
        }

        function test_visibilityIsReported() {
            open()
            window.visible = false
            tryCompare(visibleSpy, "count", 2)
            compare(fakes.callsOf("preferenceWindowVisibleChanged").map(function (c) { return c.args }),
                    [[true], [false]])
        }

        function test_cancelKeepsTheStore() {
            open()
            child("btnFolderNameType").optionSelect(win.FolNameType_User)
            child("prefixField").text = "Kept"
            click(child("cancelButton"))
            compare(window.visible, false)
            compare(applicationSettings.folderNamePrefix, "")
            compare(window.isFirstTimePopup, true)
        }
    }
}
