import QtQuick
import QtQuick.Window
import QtTest
import KT 1.0 as KT

// The main object's names that the camera-list window's script uses.
Item {
    id: top

    readonly property int get_capability_err_check: 0
    readonly property int get_value_err_check: 0
    property KT.MessageBox errorDialog: KT.MessageBox {}

    readonly property var sts: KT.Utilities

    function open(document) {
        const component = Qt.createComponent("qrc:/qml/connection/" + document)
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        return component
    }

    function cameras(n) {
        const list = []
        for (let i = 0; i < n; ++i) {
            list.push({ serial: "SN" + (i + 1), uuid: "uuid-" + (i + 1), devIndex: i,
                        individualId: i === 1 ? "" : "Cam" + (i + 1), modelName: "DC-X" + (i + 1) })
        }
        return list
    }

    TestCase {
        name: "ConnectWindow"
        when: windowShown

        // A click lands where the item is once the layouts above it have placed it (a list
        // places its rows at its next polish).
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

        SignalSpy {
            id: completedSpy
            signalName: "searchCompleted"
        }

        function init() {
            fakes.reset()
        }

        function test_followsSearchAndConnection() {
            const w = createTemporaryObject(open("KTConnectWindow.qml"), top)
            completedSpy.target = w
            completedSpy.clear()
            const message = findChild(w.contentItem, "message")
            const search = deviceAdapter.deviceSearch
            compare(w.width, 400)
            compare(w.height, 200)

            w.visible = false
            search.addSearchMode = true
            search.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Searching
            compare(w.visible, false)
            search.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Unknown
            search.addSearchMode = false
            search.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Searching
            compare(w.visible, true)
            compare(message.text, "Please connect to device")
            compare(message.color, Qt.color("#C3C3C3"))
            compare(message.font.pixelSize, 15)

            search.backgroundSearch = true
            search.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Stop
            compare(w.visible, false)
            compare(completedSpy.count, 1)
            compare(completedSpy.signalArguments[0][0], true)

            deviceAdapter.camConnectStatus = sts.CamConnectSts_GetData
            compare(w.visible, true)
            compare(message.text, "connecting ...")
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Success
            compare(w.visible, false)
        }
    }

    TestCase {
        name: "SearchCameraListWindow"
        when: windowShown

        // A click lands where the item is once the layouts above it have placed it (a list
        // places its rows at its next polish).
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

        property var window: null
        SignalSpy {
            id: shownSpy
            signalName: "visibleChanged"
        }

        function init() {
            fakes.reset()
            window = createTemporaryObject(open("KTSearchCameraListWindow.qml"), top)
            shownSpy.target = window
            shownSpy.clear()
            window.visible = true
            // The window hears of its showing with the event loop, and reports it then.
            tryCompare(shownSpy, "count", 1)
            fakes.clearCalls()
        }

        function publish(items) {
            deviceAdapter.searchList = items
            deviceAdapter.searchListChanged()
        }
        function rows() {
            return findChild(window.contentItem, "cameraRows")
        }
        function startButton() {
            return findChild(window.contentItem, "startButton")
        }
        function delegate(i) {
            const view = rows()
            view.currentIndex = i
            return view.itemAtIndex(i)
        }

        function test_startFollowsTheChecks() {
            const a = fakes.searchItem({ devFrlyName: "Cam1" })
            const b = fakes.searchItem({ devFrlyName: "Cam2" })
            publish([a, b])
            compare(startButton().enabled, false)
            click(findChild(delegate(1), "enableCheck"))
            compare(b.enable, true)
            compare(startButton().enabled, true)
            click(findChild(delegate(1), "enableCheck"))
            compare(startButton().enabled, false)
        }

        function test_startWaitsForAConnection_data() {
            return [
                { tag: "idle", status: sts.CamConnectSts_Unknown, enabled: true },
                { tag: "connecting", status: sts.CamConnectSts_Connecting, enabled: false },
                { tag: "reading data", status: sts.CamConnectSts_GetData, enabled: false },
                { tag: "after an error", status: sts.CamConnectSts_Error, enabled: true }
            ]
        }
        function test_startWaitsForAConnection(data) {
            publish([fakes.searchItem({ enable: true })])
            deviceAdapter.camConnectStatus = data.status
            compare(startButton().enabled, data.enabled)
        }

        function test_allCamerasCheck_data() {
            return [
                { tag: "none checked: all", before: [false, false], after: [true, true] },
                { tag: "some checked: all", before: [true, false], after: [true, true] },
                { tag: "all checked: none", before: [true, true], after: [false, false] },
                { tag: "empty list", before: [], after: [] }
            ]
        }
        function test_allCamerasCheck(data) {
            const items = data.before.map(function (on) { return fakes.searchItem({ enable: on }) })
            publish(items)
            const all = findChild(window.contentItem, "allCamerasItem")
            compare(all.allCameraCheck, data.before.length > 0 && data.before.every(Boolean))
            click(findChild(all, "allCameraCheck"))
            compare(items.map(function (i) { return i.enable }), data.after)
            compare(all.allCameraCheck, data.after.length > 0 && data.after.every(Boolean))
            compare(startButton().enabled, data.after.some(Boolean))
        }

        function test_newListReplacesEveryRow() {
            publish([fakes.searchItem({ devFrlyName: "Old1" }), fakes.searchItem({ devFrlyName: "Old2" })])
            compare(rows().count, 2)
            publish([])
            compare(rows().count, 0)
            const fresh = fakes.searchItem({ devFrlyName: "", devModelName: "DC-New" })
            publish([fresh])
            compare(rows().count, 1)
            const row = delegate(0)
            compare(row.objectInfo, fresh)
            compare(findChild(row, "deviceName").text, "DC-New")
        }

        function test_rowMarks_data() {
            return [
                { tag: "USB", item: { connectMode: 0 }, authorizeTip: "",
                  connection: "qrc:/images/search_cam_usb.svg", connectionTip: "usb" },
                { tag: "LAN without TLS", item: { connectMode: 1, ip: "10.77.0.2", authorize: true },
                  authorizeTip: "", connection: "qrc:/images/search_cam_unencrypted.svg",
                  connectionTip: "unencrypted" },
                { tag: "LAN with TLS, paired", item: { connectMode: 1, enableTls: true, authorize: true },
                  authorizeTip: "authorized", connection: "qrc:/images/search_cam_encrypt.svg",
                  connectionTip: "encrypt" },
                { tag: "LAN with TLS, unknown", item: { connectMode: 1, enableTls: true, authorize: false },
                  authorizeTip: "unauthorized", connection: "qrc:/images/search_cam_encrypt.svg",
                  connectionTip: "encrypt" }
            ]
        }
        function test_rowMarks(data) {
            publish([fakes.searchItem(data.item)])
            const row = delegate(0)
            compare(findChild(row, "authorizeTip").toolTipText, data.authorizeTip)
            compare(String(findChild(row, "connectionImage").source), data.connection)
            compare(findChild(row, "connectionTip").toolTipText, data.connectionTip)
            compare(findChild(row, "ipText").text, data.item.ip !== undefined ? data.item.ip : "")
        }

        function test_startAndUpdate_data() {
            return [
                { tag: "start", add: false, button: "startButton", calls: ["connectEnableDevice"],
                  visible: true },
                { tag: "start in add mode", add: true, button: "startButton",
                  calls: ["searchAddedDevice"], visible: false },
                { tag: "update", add: false, button: "updateButton",
                  calls: ["stopSearch", "startSearch"], visible: false },
                { tag: "update in add mode", add: true, button: "updateButton",
                  calls: ["camera_list_update_camera_list"], visible: true }
            ]
        }
        function test_startAndUpdate(data) {
            publish([fakes.searchItem({ enable: true })])
            deviceAdapter.deviceSearch.addSearchMode = data.add
            fakes.clearCalls()
            deviceAdapter.deviceSearch.addSearchMode = data.add
            click(findChild(window.contentItem, data.button))
            compare(fakes.names(), data.calls)
            compare(window.visible, data.visible)
            if (data.tag === "update")
                compare(fakes.callsOf("startSearch")[0].args, [false])
            if (data.tag === "update in add mode")
                compare(fakes.callsOf("camera_list_update_camera_list")[0].args, [true])
        }

        function test_visibilityIsReported() {
            const reports = function () { return fakes.callsOf("searchCamWindowVisibleChanged").length }
            window.visible = false
            tryVerify(function () { return reports() === 1 })
            window.visible = true
            tryVerify(function () { return reports() === 2 })
            compare(fakes.callsOf("searchCamWindowVisibleChanged").map(function (c) { return c.args }),
                    [[false], [true]])
        }
    }

    TestCase {
        id: cameraListTest
        name: "CameraListWindow2"
        when: windowShown

        // A click lands where the item is once the layouts above it have placed it (a column
        // places its rows at its next polish).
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

        property var window: null
        property var statuses: []
        SignalSpy {
            id: listShownSpy
            signalName: "visibleChanged"
        }

        Connections {
            target: deviceAdapter
            function onCamConnectStatusChanged() {
                cameraListTest.statuses = cameraListTest.statuses.concat([deviceAdapter.camConnectStatus])
            }
        }

        function init() {
            fakes.reset()
            boxes.clear()
            statuses = []
            const camList = KT.ApplicationSettings.WinList_CamList
            applicationSettings.setWinStateWidthForWindow(camList, 0)
            applicationSettings.setWinStateMaximisedForWindow(camList, false)
        }

        // The window shown on the cameras listed.
        function showWith(list, selected) {
            deviceAdapter.setCameras(list)
            deviceAdapter.camCurrentSelectedSerialNo = selected || "SN1"
            window = createTemporaryObject(open("KTCameraListWindow2.qml"), top)
            listShownSpy.target = window
            listShownSpy.clear()
            window.visible = true
            // The window hears of its showing with the event loop, and reads the rows then.
            tryCompare(listShownSpy, "count", 1)
            fakes.clearCalls()
            return window
        }
        function show(n, selected) {
            return showWith(cameras(n), selected)
        }
        function row(i) {
            return findChild(window.contentItem, "cameraRow" + i)
        }
        function fillerCount() {
            let n = 0
            const column = row(0) !== null ? row(0).parent : null
            for (let i = 0; column !== null && i < column.children.length; ++i)
                n += column.children[i].isFiller === true ? 1 : 0
            return n
        }

        function test_rows_data() {
            return [
                { tag: "one camera", cameras: 1, rows: 1, fillers: 4 },
                { tag: "three cameras", cameras: 3, rows: 3, fillers: 2 },
                { tag: "five cameras", cameras: 5, rows: 5, fillers: 0 },
                { tag: "fourteen cameras", cameras: 14, rows: 12, fillers: 0 }
            ]
        }
        function test_rows(data) {
            show(data.cameras)
            compare(window.rows.length, data.rows)
            compare(fillerCount(), data.fillers)
            compare(window.rows[0].cameraIdOrder, 1)
            compare(window.rows[data.rows - 1].cameraIdOrder, data.rows)
            compare(window.rows[0].checkedState, true)
            compare(deviceAdapter.camName, "1: Cam1")
            compare(window.width, 323)
        }

        function test_nameFallsBackToTheModel() {
            show(2)
            compare(window.rows[1].cameraIdFullName, "DC-X2")
            compare(findChild(row(1), "nameText").text, "DC-X2")
        }

        function test_unknownSelectionChecksTheFirstPoweredRow() {
            const list = cameras(3)
            list[0].power = false
            deviceAdapter.setCameras(list)
            deviceAdapter.camCurrentSelectedSerialNo = "gone"
            window = createTemporaryObject(open("KTCameraListWindow2.qml"), top)
            window.showPopup()
            compare(window.rows.map(function (r) { return r.checkedState }), [false, true, false])
            compare(deviceAdapter.camCurrentSelectedSerialNo, "SN2")
            compare(deviceAdapter.camName, "2: DC-X2")
        }

        function test_oneCameraClickOnlyNames() {
            show(1)
            deviceAdapter.camName = ""
            click(findChild(row(0), "nameArea"))
            compare(deviceAdapter.camName, "1: Cam1")
            compare(fakes.calls, [])
        }

        function test_clickSwitches_data() {
            return [
                { tag: "switch", answer: KT.DeviceAdapter.Ternary_True,
                  statuses: [sts.CamConnectSts_Connecting] },
                { tag: "refused", answer: KT.DeviceAdapter.Ternary_False,
                  statuses: [sts.CamConnectSts_Connecting, sts.CamConnectSts_Unknown] }
            ]
        }
        function test_clickSwitches(data) {
            show(3)
            deviceAdapter.results["adp_KRV_func_api_Select_Device_Start"] = data.answer
            click(findChild(row(2), "nameArea"))
            compare(fakes.callsOf("camera_list_set_camera_tether_mode_status")[0].args,
                    ["uuid-1", KT.Utilities.TETHERMODE_Copy, false])
            compare(fakes.callsOf("camera_list_set_camera_value").map(function (c) { return c.args }),
                    [[0, "SN1", true], [1, "SN2", true], [2, "SN3", true]])
            compare(fakes.callsOf("adp_KRV_func_api_Select_Device_Start")[0].args, [2])
            compare(statuses, data.statuses)
            compare(deviceAdapter.camCurrentSelectedSerialNo, "SN3")
            compare(deviceAdapter.camName, "3: Cam3")
            compare(window.rows.map(function (r) { return r.checkedState }), [false, false, true])
        }

        function test_clicksIgnoredWhileConnecting_data() {
            return [
                { tag: "connecting", status: sts.CamConnectSts_Connecting },
                { tag: "reading data", status: sts.CamConnectSts_GetData },
                { tag: "reading data in the background", status: sts.CamConnectSts_GetDataBackground }
            ]
        }
        function test_clicksIgnoredWhileConnecting(data) {
            show(2)
            deviceAdapter.camConnectStatus = data.status
            deviceAdapter.camName = "unchanged"
            fakes.clearCalls()
            click(findChild(row(1), "nameArea"))
            compare(fakes.calls, [])
            compare(deviceAdapter.camName, "unchanged")
            compare(deviceAdapter.camCurrentSelectedSerialNo, "SN1")
        }

        function test_switchNotifyReadsTheCamera() {
            show(2)
            statuses = []
            deviceAdapter.switchCameraNotify(1)
            compare(statuses, [sts.CamConnectSts_GetDataBackground, sts.CamConnectSts_SuccessBackground])
            const names = fakes.names("deviceAdapter")
            verify(names.indexOf("adp_KRV_func_api_CameraMode_GetCapability") >= 0)
            verify(names.indexOf("adp_KRV_func_api_Get_NoiseReduction_RemainingTime") >= 0)
            compare(names[names.length - 1], "set_file_target_for_camera_list")
            compare(fakes.names("flashAdapter"), ["adp_KRV_func_api_Strobe_GetCapability",
                                                  "adp_KRV_func_api_Strobe2_GetCapability"])
        }

        function test_moveCameraUp() {
            show(3)
            verify(!findChild(row(0), "upArrow").active)
            verify(!findChild(row(2), "downArrow").active)
            click(findChild(row(1), "upArrow"))
            compare(deviceAdapter.listedSerials, ["SN2", "SN1", "SN3"])
            compare(fakes.callsOf("camera_list_update_camera_list")[0].args, [])
            compare(fakes.count("updateLiveviewSelectCamera"), 1)
            compare(window.rows.map(function (r) { return r.cameraIdOrder }), [1, 2, 3])
            compare(window.rows.map(function (r) { return r.index }), [0, 1, 2])
            compare(window.rows.map(function (r) { return r.cameraSerialNo }), ["SN2", "SN1", "SN3"])
            // The selected camera moved with its row and keeps its name with the new number.
            compare(deviceAdapter.camName, "2: Cam1")
            click(findChild(row(1), "downArrow"))
            compare(deviceAdapter.listedSerials, ["SN2", "SN3", "SN1"])
        }

        function test_tetherMode_data() {
            const tm = KT.Utilities
            return [
                { tag: "on mains power: off at once", ac: true, power: true, tether: tm.TETHERMODE_Enable,
                  answer: 0, calls: ["adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu",
                                     "adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode"],
                  mode: tm.PwTether_OFF, boxes: 0, power2: false },
                { tag: "off: on at once", ac: false, power: false, tether: tm.TETHERMODE_Enable,
                  answer: 0, calls: ["adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode"],
                  mode: tm.PwTether_ON, boxes: 0, power2: true },
                { tag: "on battery: asks, yes", ac: false, power: true, tether: tm.TETHERMODE_Enable,
                  answer: KT.StandardButton.Yes,
                  calls: ["adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu",
                          "adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode"],
                  mode: tm.PwTether_OFF, boxes: 1, power2: false },
                { tag: "on battery: asks, no", ac: false, power: true, tether: tm.TETHERMODE_Enable,
                  answer: KT.StandardButton.No, calls: [], boxes: 1, power2: true },
                { tag: "recording: inactive", ac: true, power: true, tether: tm.TETHERMODE_Rec,
                  answer: 0, calls: [], boxes: 0, power2: true }
            ]
        }
        function test_tetherMode(data) {
            const list = cameras(2)
            list[1].ac = data.ac
            list[1].power = data.power
            list[1].tether = data.tether
            showWith(list)
            boxes.answer = data.answer
            click(findChild(row(1), "tetherIcon"))
            // An answer in the box arrives once the box is down.
            tryCompare(window.powerModeBox, "visible", false)
            const calls = fakes.names("deviceAdapter").filter(function (n) {
                return n.indexOf("adp_") === 0
            })
            compare(calls, data.calls)
            compare(boxes.shown.length, data.boxes)
            if (data.boxes > 0) {
                compare(boxes.shown[0].text, "power_mode_change_warning")
                compare(boxes.shown[0].icon, 2)
            }
            if (data.mode !== undefined) {
                compare(fakes.callsOf("adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode")[0].args,
                        ["uuid-2", data.mode])
            }
            compare(window.rows[1].powerOnMode, data.power2)
            const icon = findChild(row(1), "tetherIcon")
            compare(String(icon.source), data.power2 && data.tether === KT.Utilities.TETHERMODE_Enable
                                         ? "qrc:/images/camera_on.svg" : "qrc:/images/camera_off.svg")
            compare(findChild(row(1), "recordingMark").visible,
                    data.tether === KT.Utilities.TETHERMODE_Rec)
        }

        function test_pendingTetherCameraGone() {
            show(2)
            window.tetherSerial = "SN2"
            deviceAdapter.setCameras(cameras(1))
            deviceAdapter.cameraListChanged()
            compare(window.tetherRow, null)
            compare(fakes.callsOf("closeCustomDialog")[0].args,
                    [KT.Utilities.PowerSaving_ConfirmationDialog])
        }

        // A re-reading of the list while a confirmation is up (the windows' set-up after a
        // connection) leaves it with its camera, wherever that camera is listed now.
        function test_pendingTetherFollowsItsCamera_data() {
            return [
                { tag: "same cameras, another order", listed: [1, 0] },
                { tag: "a camera more", listed: [2, 0, 1] }
            ]
        }
        function test_pendingTetherFollowsItsCamera(data) {
            const list = cameras(3)
            showWith([list[0], list[1]])
            window.tetherRow = window.rows[1]
            window.tetherSerial = "SN2"
            deviceAdapter.setCameras(data.listed.map(function (i) { return list[i] }))
            window.initCameraSetting()
            verify(window.rows.indexOf(window.tetherRow) >= 0, "a row of the list")
            compare(window.tetherRow.cameraSerialNo, "SN2")
        }

        function test_sendCommandChecks() {
            show(3)
            const checkOf = function (i) { return findChild(row(i), "sendCmdCheck").source }
            // The selected camera always follows.
            compare(String(checkOf(0)), "qrc:/images/camera_cmd_check_on.svg")
            click(findChild(row(0), "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable")[0].args, [0, true])
            click(findChild(row(0), "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable")[1].args, [0, true])
            click(findChild(row(2), "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable")[2].args, [2, true])
            click(findChild(row(2), "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable")[3].args, [2, false])

            const all = findChild(window.contentItem, "allCamerasRow")
            compare(all.sendCmdCheck, false)
            fakes.clearCalls()
            click(findChild(all, "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable").map(function (c) { return c.args }),
                    [[0, true], [1, true], [2, true]])
            compare(all.sendCmdCheck, true)
            fakes.clearCalls()
            click(findChild(all, "sendCmdCheck"))
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable").map(function (c) { return c.args }),
                    [[0, false], [1, false], [2, false]])
            // The selected camera still shows as following.
            compare(String(checkOf(0)), "qrc:/images/camera_cmd_check_on.svg")
        }

        // A check changes its own camera only: the rows stay where they are, so that the next
        // click, however quick, lands on the row under the pointer.
        function test_quickClicksReachTheirRows() {
            show(3)
            const check = function (i, name) { return findChild(row(i), name) }
            const args = function (c) { return c.args }
            laidOut(row(2))
            mouseClick(check(2, "liveViewCheck"))
            mouseClick(check(1, "liveViewCheck"))
            mouseClick(check(2, "sendCmdCheck"))
            mouseClick(check(0, "liveViewCheck"))
            compare(fakes.callsOf("camera_list_set_camera_liveViewEnable").map(args),
                    [[2, true], [1, true], [0, true]])
            compare(fakes.callsOf("camera_list_set_camera_sendCmdEnable").map(args), [[2, true]])
            compare(findChild(window.contentItem, "allCamerasRow").liveViewCheck, true)
        }

        function test_liveViewChecks() {
            show(2)
            click(findChild(row(1), "liveViewCheck"))
            compare(fakes.callsOf("camera_list_set_camera_liveViewEnable")[0].args, [1, true])
            compare(fakes.count("updateLiveviewSelectCamera"), 1)
            const all = findChild(window.contentItem, "allCamerasRow")
            fakes.clearCalls()
            click(findChild(all, "liveViewCheck"))
            compare(fakes.callsOf("camera_list_set_camera_liveViewEnable").map(function (c) { return c.args }),
                    [[0, true]])
            compare(all.liveViewCheck, true)
            fakes.clearCalls()
            click(findChild(all, "liveViewCheck"))
            compare(fakes.callsOf("camera_list_set_camera_liveViewEnable").length, 2)
            compare(fakes.count("updateLiveviewSelectCamera"), 1)
        }

        function test_update_data() {
            return [
                // The adapter ends a search still running, whatever the transport.
                { tag: "USB", type: 0, calls: ["camera_list_update_camera_list"] },
                { tag: "LAN", type: 1, calls: ["camera_list_update_camera_list"] }
            ]
        }
        function test_update(data) {
            show(1)
            deviceAdapter.connectionType = data.type
            click(findChild(window.contentItem, "updateButton"))
            compare(fakes.names(), data.calls)
            compare(fakes.callsOf("camera_list_update_camera_list")[0].args, [true])
        }

        function test_maskFollowsBothWindows() {
            show(1)
            const mask = findChild(window.contentItem, "mask")
            compare(mask.visible, false)
            utilities.preferenceWindowVisibleChanged(true)
            compare(mask.visible, true)
            utilities.searchCamWindowVisibleChanged(true)
            utilities.preferenceWindowVisibleChanged(false)
            compare(mask.visible, true)
            utilities.searchCamWindowVisibleChanged(false)
            compare(mask.visible, false)
        }

        function test_maximisedCloseOnlyHides() {
            show(1)
            window.visibility = Window.Maximized
            window.close()
            compare(window.visible, false)
        }
    }
}
