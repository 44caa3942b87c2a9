import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/shell"
import "qrc:/qml/capture"

Item {
    id: testRoot
    width: 640
    height: 480

    // What the button uses of the preferences window.
    QtObject {
        id: prefs
        property bool isFirstTimePopup: true
        property string fwPath: ""
        property string fwDeviceUUID: ""
    }
    KTOptionComponentsProvider {
        id: provider
    }
    KTOptionButtonPopup {
        id: optionPopup
    }
    Component {
        id: buttonComponent
        KTPreferenceOptionButton {
            width: 160
            height: 35
            type: "action_noBold"
            rootParent: testRoot
            popup: optionPopup
            componentsProvider: provider
            preferences: prefs
        }
    }

    TestCase {
        name: "PreferenceOptionButton"
        when: windowShown

        // A click lands where the item is once the layouts above it have placed it, and an
        // opening popup takes clicks once it has grown (100 ms on a timer, longer under load).
        function laidOut(item) {
            for (let p = item; p !== null; p = p.parent) {
                if (isPolishScheduled(p))
                    verify(waitForItemPolished(p), "laid out")
            }
        }
        function click(item) {
            tryVerify(function () { return !optionPopup.growing })
            laidOut(item)
            mouseClick(item)
        }

        readonly property var util: KT.Utilities

        SignalSpy {
            id: startSpy
            signalName: "startFirmwareUpdate"
        }

        function init() {
            fakes.reset()
            boxes.clear()
            optionPopup.dismiss()
            prefs.isFirstTimePopup = true
            prefs.fwPath = ""
            prefs.fwDeviceUUID = ""
            applicationSettings.setTargetCameraListLength(0)
        }

        function setCameras(list, selected) {
            deviceAdapter.setCameras(list)
            deviceAdapter.camCurrentSelectedSerialNo = selected || list[0].serial
        }
        function twoCameras(extra) {
            return [Object.assign({ serial: "SN1", uuid: "uuid-1", devIndex: 3,
                                    individualId: "Cam1" }, extra),
                    Object.assign({ serial: "SN2", uuid: "uuid-2", devIndex: 5, individualId: "",
                                    modelName: "DC-X2" }, extra)]
        }
        function button(target) {
            const b = createTemporaryObject(buttonComponent, testRoot, { target: target })
            startSpy.target = b
            startSpy.clear()
            return b
        }
        function shownTexts() {
            return optionPopup.objects.map(function (b) { return b.optionText })
        }
        function choose(text) {
            const b = optionPopup.objects.find(function (o) { return o.optionText === text })
            verify(b !== undefined, "no choice " + text + " in " + shownTexts())
            click(b)
        }

        function test_noFirmwareCameraDoesNothing() {
            setCameras(twoCameras({ fwup: false }))
            click(button("firmwareUpdate"))
            compare(optionPopup.visible, false)
            compare(fakes.calls, [])
            compare(boxes.shown.length, 0)
        }

        function test_oneCameraSaveGoesToTheChooser_data() {
            return [
                { tag: "cancelled", answer: util.CST_Cancel, boxes: [] },
                { tag: "saved", answer: util.CST_Success, boxes: ["Message_Complete"] },
                { tag: "failed", answer: util.CST_Unknown, boxes: ["Message_Failed"] }
            ]
        }
        function test_oneCameraSaveGoesToTheChooser(data) {
            setCameras([{ serial: "SN1", uuid: "uuid-1", setupFiles: true }])
            utilities.results["selectCameraSetting"] = data.answer
            click(button("saveCameraSetting"))
            compare(optionPopup.visible, false)
            compare(fakes.callsOf("selectCameraSetting")[0].args, ["uuid-1", util.CameraSettingFile_Save])
            compare(boxes.shown.map(function (b) { return b.text }),
                    data.boxes.map(function (k) {
                        return "<html><div style='margin-right: 30px;'>" + k + "</div></html>"
                    }))
        }

        function test_twoCamerasRestore_data() {
            return [
                { tag: "all, failing", choice: "      All Cameras", uuid: "ALL", answer: util.CST_Unknown,
                  box: "Message_Failed", icon: 3 },
                { tag: "one camera", choice: "2: DC-X2", uuid: "uuid-2", answer: util.CST_Success,
                  box: "Message_Complete", icon: 1 }
            ]
        }
        function test_twoCamerasRestore(data) {
            setCameras(twoCameras({ setupFiles: true }))
            utilities.results["selectCameraSetting"] = data.answer
            click(button("restoreCameraSetting"))
            compare(optionPopup.visible, true)
            compare(shownTexts(), ["1: Cam1", "2: DC-X2", "      All Cameras"])
            choose(data.choice)
            compare(optionPopup.visible, false)
            compare(fakes.callsOf("selectCameraSetting")[0].args, [data.uuid, util.CameraSettingFile_Restore])
            compare(boxes.shown.length, 1)
            verify(boxes.shown[0].text.indexOf(data.box) > 0)
            compare(boxes.shown[0].icon, data.icon)
        }

        function test_restoreAllCheckFollowsTheAllButton_data() {
            return [
                { tag: "all checked", status: util.BtnAllCameraStatus_Checked, checked: [false, false, true] },
                { tag: "the selected camera", status: util.BtnAllCameraStatus_Unchecked,
                  checked: [true, false, false] }
            ]
        }
        function test_restoreAllCheckFollowsTheAllButton(data) {
            setCameras(twoCameras({ setupFiles: true }))
            deviceAdapter.btnAllCameraStatus = data.status
            const b = button("restoreCameraSetting")
            b.value = "uuid-1"
            click(b)
            compare(optionPopup.objects.map(function (o) { return o.checked }), data.checked)
        }

        function test_storageLocationAllFillsEverySlot() {
            setCameras(twoCameras({}))
            applicationSettings.setTargetCameraListLength(0)
            click(button("storeLocationType"))
            compare(shownTexts(), ["1: Cam1", "2: DC-X2", "      All Cameras"])
            compare(applicationSettings.getTargetCameraListLength(), 2)
            compare(prefs.isFirstTimePopup, false)
            choose("      All Cameras")
            compare(optionPopup.visible, true)
            compare(shownTexts(), ["SD Card", "SD Card + PC", "PC"])
            choose("SD Card + PC")
            compare(optionPopup.visible, false)
            compare(applicationSettings.getStoreLocationTypeFromList("SN1"),
                    KT.ApplicationSettings.StoLocType_SdCardPc)
            compare(applicationSettings.getStoreLocationTypeFromList("SN2"),
                    KT.ApplicationSettings.StoLocType_SdCardPc)
        }

        function test_storageLocationOneCamera() {
            setCameras([{ serial: "SN1", uuid: "uuid-1" }])
            const b = button("storeLocationType")
            click(b)
            // The only camera's choices come at once.
            compare(shownTexts(), ["SD Card", "SD Card + PC", "PC"])
            choose("PC")
            compare(applicationSettings.getStoreLocationTypeFromList("SN1"),
                    KT.ApplicationSettings.StoLocType_Pc)
            compare(b.value, KT.ApplicationSettings.StoLocType_Pc)
            compare(b.optionText, "PC")
        }

        // The path the program takes: the button's click (and with two cameras the choice of
        // one), the file chooser, then the question; Yes starts the update with the chosen
        // file and camera, No or a cancelled chooser start nothing.
        function test_firmwareFromTheClickToTheQuestion_data() {
            return [
                { tag: "one camera, yes", cameras: 1, file: "/tmp/a b/fw.bin", answer: KT.StandardButton.Yes,
                  uuid: "uuid-1", asked: true, started: 1 },
                { tag: "two cameras, the second, yes", cameras: 2, choose: "2: DC-X2", file: "/home/u/fw.bin",
                  answer: KT.StandardButton.Yes, uuid: "uuid-2", asked: true, started: 1 },
                { tag: "one camera, no", cameras: 1, file: "/tmp/fw.bin", answer: KT.StandardButton.No,
                  uuid: "uuid-1", asked: true, started: 0 },
                { tag: "chooser cancelled", cameras: 1, file: "", answer: KT.StandardButton.Yes,
                  uuid: "", asked: false, started: 0 }
            ]
        }
        function test_firmwareFromTheClickToTheQuestion(data) {
            const cameras = twoCameras({ fwup: true }).slice(0, data.cameras)
            setCameras(cameras)
            utilities.results["selectFirmwareFile"] = data.file
            boxes.answer = data.answer
            const b = button("firmwareUpdate")
            click(b)
            if (data.choose !== undefined)
                choose(data.choose)
            compare(fakes.callsOf("selectFirmwareFile").length, 1)
            compare(optionPopup.visible, false)
            compare(prefs.fwPath, data.asked ? data.file : "")
            compare(prefs.fwDeviceUUID, data.uuid)
            compare(boxes.shown.map(function (box) { return box.text }),
                    data.asked ? ["firmware_update_confirmation"] : [])
            // The answer arrives once the box is down.
            tryCompare(b.confirmBox, "visible", false)
            compare(startSpy.count, data.started)
        }

        function test_changePassword() {
            deviceAdapter.connectionType = 1
            setCameras(twoCameras({ lan: true }))
            click(button("changePassword"))
            choose("2: DC-X2")
            compare(fakes.callsOf("ptpip_enhance_security_show_change_password_dialog")[0].args,
                    [5, "SN2"])
        }

        // Beside USB cameras only the LAN cameras have a password to change: the USB camera is
        // not offered, and a single LAN camera is taken even when a USB camera is selected.
        function test_changePasswordOffersOnlyLanCameras_data() {
            return [
                { tag: "two LAN cameras and a USB one", lan: [true, false, true],
                  offered: ["1: Cam1", "2: Cam3"], choose: "2: Cam3", call: [7, "SN3"] },
                { tag: "the USB camera selected, one LAN camera", lan: [false, true],
                  offered: [], call: [5, "SN2"] }
            ]
        }
        function test_changePasswordOffersOnlyLanCameras(data) {
            deviceAdapter.connectionType = 1
            const all = [{ serial: "SN1", uuid: "uuid-1", devIndex: 3, individualId: "Cam1" },
                         { serial: "SN2", uuid: "uuid-2", devIndex: 5, individualId: "Cam2" },
                         { serial: "SN3", uuid: "uuid-3", devIndex: 7, individualId: "Cam3" }]
            const cameras = data.lan.map(function (lan, i) {
                return Object.assign({ lan: lan }, all[i])
            })
            setCameras(cameras, "SN1")
            click(button("changePassword"))
            if (data.offered.length > 0) {
                compare(shownTexts(), data.offered)
                choose(data.choose)
            } else {
                compare(optionPopup.visible, false)
            }
            const calls = fakes.callsOf("ptpip_enhance_security_show_change_password_dialog")
            compare(calls.length, 1)
            compare(calls[0].args, data.call)
        }

        function test_changePasswordOverUsbListsNothing() {
            setCameras(twoCameras({}))
            click(button("changePassword"))
            compare(optionPopup.visible, false)
            compare(fakes.count("ptpip_enhance_security_show_change_password_dialog"), 0)
        }

        // All in the HLG popup: the choices of the selected camera, or of the first listed one
        // when it is not listed; the type goes only to cameras that can take it.
        function test_hlgAll_data() {
            const hlg = KT.DeviceAdapter
            return [
                { tag: "selected camera not listed, 8K", selected: "SN1", choice: "8K-Res.",
                  offered: ["8K-Res.", "OFF"], set: [["uuid-2", hlg.HlgShootingType_8K]] },
                { tag: "selected camera not listed, OFF", selected: "SN1", choice: "OFF",
                  offered: ["8K-Res.", "OFF"],
                  set: [["uuid-2", hlg.HlgShootingType_OFF], ["uuid-3", hlg.HlgShootingType_OFF]] },
                { tag: "selected camera listed", selected: "SN3", choice: "Full-Res.",
                  offered: ["Full-Res.", "OFF"], set: [["uuid-3", hlg.HlgShootingType_Full]] }
            ]
        }
        function test_hlgAll(data) {
            const hlg = KT.DeviceAdapter
            setCameras([
                { serial: "SN1", uuid: "uuid-1", individualId: "Plain" },
                { serial: "SN2", uuid: "uuid-2", individualId: "Hlg8K", supportHLG: true,
                  enableHLG: true, hlgCaps: [hlg.HlgShootingType_OFF, hlg.HlgShootingType_8K] },
                { serial: "SN3", uuid: "uuid-3", individualId: "HlgFull", supportHLG: true,
                  enableHLG: true, hlgCaps: [hlg.HlgShootingType_OFF, hlg.HlgShootingType_Full],
                  hlgType: hlg.HlgShootingType_Full }
            ], data.selected)
            click(button("hlgShootingType"))
            compare(shownTexts(), ["1: Hlg8K", "2: HlgFull", "      All Cameras"])
            choose("      All Cameras")
            compare(shownTexts(), data.offered)
            choose(data.choice)
            compare(fakes.callsOf("setPscHlgShootingTypeByUUID").map(function (c) { return c.args }),
                    data.set)
        }

        function test_hlgWithoutListedCameraDoesNothing() {
            setCameras([{ serial: "SN1", uuid: "uuid-1" }])
            click(button("hlgShootingType"))
            compare(optionPopup.visible, false)
        }

        function test_plainTargetWritesItsValue() {
            const b = button("rawTransferType")
            b.optionSelect(KT.ApplicationSettings.RawTransType_ON)
            compare(b.optionText, "ON")
            click(b)
            compare(shownTexts(), ["ON", "OFF"])
            compare(optionPopup.objects.map(function (o) { return o.checked }), [true, false])
            choose("OFF")
            compare(b.value, KT.ApplicationSettings.RawTransType_OFF)
            compare(b.optionText, "OFF")
            compare(optionPopup.visible, false)
        }
    }
}
