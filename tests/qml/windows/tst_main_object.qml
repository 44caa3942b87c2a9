import QtQuick
import QtQuick.Window
import QtTest
import KT 1.0 as KT

Item {
    id: top

    TestCase {
        id: test
        name: "MainObject"
        when: windowShown

        readonly property var win: KT.ApplicationSettings
        readonly property var sts: KT.Utilities
        readonly property var chain: [
            "deviceAdapter.adp_KRV_func_api_Init",
            "deviceAdapter.adp_KRV_func_api_Set_SendCommand_RetryType_Config",
            "deviceAdapter.adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config",
            "deviceAdapter.adp_KRV_func_api_DbgLog_Config",
            "deviceAdapter.adp_KRV_func_api_Reg_NotifyCallback",
            "flashAdapter.adp_KRV_func_api_Reg_NotifyCallback",
            "deviceAdapter.adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config",
            "deviceAdapter.adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config",
            "deviceAdapter.adp_KRV_func_api_ptpip_Set_Pc_Name",
            "deviceAdapter.adp_KRV_func_api_ptpip_Set_Ip_Addr"
        ]

        function init() {
            fakes.reset()
            boxes.clear()
            quits.clear()
            for (let w = win.WinList_Main; w < win.WinList_Max; ++w)
                applicationSettings.setWinStateVisibleForWindow(w, false)
            applicationSettings.logPermission = win.LogPer_Off
        }

        function makeRoot() {
            const component = Qt.createComponent("qrc:/qml/KTMainObject.qml")
            verify(component.status === Component.Ready, component.errorString())
            const root = createTemporaryObject(component, top)
            verify(root !== null)
            return root
        }

        // Calls of the library chain, as target.name.
        function chainCalls() {
            const names = chain.map(function (n) { return n.split(".")[1] })
            return fakes.calls.filter(function (c) {
                return (c.target === "deviceAdapter" || c.target === "flashAdapter")
                       && names.indexOf(c.name) >= 0
            }).map(function (c) { return c.target + "." + c.name })
        }

        // The root document: the splash while the main object loads, then the first search.
        function test_rootDocument() {
            const component = Qt.createComponent("qrc:/qml/main.qml")
            verify(component.status === Component.Ready, component.errorString())
            // As the application loads it: the root item is in no window.
            const root = component.createObject(null)
            const splash = root.splashWindow
            compare(splash.width, 560)
            compare(splash.height, 320)
            compare(splash.title, "KARVO Zareru")
            compare([0, 1, 2, 3, 4].map(splash.glyphSource),
                    ["qrc:/images/449_splash_2.svg", "qrc:/images/449_splash_dot.svg",
                     "qrc:/images/449_splash_1.svg", "qrc:/images/449_splash_2.svg", ""])
            tryVerify(function () { return fakes.count("startSearch") === 1 }, 5000)
            compare(splash.visible, false)
            compare(fakes.callsOf("startSearch")[0].args, [false])
            // Start-up ran before the search.
            compare(fakes.names().indexOf("adp_KRV_func_api_Init"), 0)
            const mainObject = findChild(root, "mainObjectLoader").item
            compare(mainObject.connectWindow.visible, true)
            root.destroy()
        }

        // The objects created with the main object, and what start-up did.
        function test_startUp() {
            const root = makeRoot()
            compare(chainCalls(), chain)
            compare(fakes.callsOf("adp_KRV_func_api_ptpip_Set_Ip_Addr")[0].args, [null])
            compare(fakes.callsOf("adp_KRV_func_api_ptpip_Set_Pc_Name")[0].args, [11, "KARVOTether"])
            compare(fakes.callsOf("adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config")[0].args,
                    [10000, 10000])
            compare(fakes.callsOf("adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config")[0].args,
                    [5000])
            compare(fakes.count("adp_KRV_func_api_Set_Awake_Msg"), 0)
            compare(fakes.count("ptpip_enhance_security_active_password_dialog"), 1)
            for (const name of ["mainWindow", "liveViewWindow", "cameraListWindow", "flashWindow",
                                "previewWindow", "preferenceWindow", "searchCameraListWindow"]) {
                verify(root[name] !== null, name)
                compare(root[name].visible, false, name)
            }
            compare(root.connectWindow.visible, true)
            compare(root.get_capability_err_check, 0)
            compare(root.get_value_err_check, 0)
            compare(boxes.shown.length, 0)
            // The main window keeps the usage log off.
            compare(applicationSettings.logPermission, win.LogPer_Off)
        }

        function test_initSdkStopsAtFailingStep_data() {
            const rows = []
            // The last entry is the address, whose result does not count.
            for (let i = 0; i < chain.length - 1; ++i)
                rows.push({ tag: "step " + (i + 1) + " " + chain[i], failing: i })
            return rows
        }
        function test_initSdkStopsAtFailingStep(data) {
            const root = makeRoot()
            fakes.clearCalls()
            boxes.clear()
            const [target, name] = chain[data.failing].split(".")
            const fake = target === "flashAdapter" ? flashAdapter : deviceAdapter
            fake.results[name] = KT.DeviceAdapter.Ternary_False
            compare(root.init_sdk(), false)
            compare(chainCalls(), chain.slice(0, data.failing + 1))
            compare(boxes.shown.length, 1)
            compare(boxes.shown[0].text, "Internal error.")
            compare(boxes.shown[0].icon, 3)
            compare(boxes.shown[0].title, "KARVO Zareru")
        }

        function test_initSdkIgnoresTheAddressResult() {
            const root = makeRoot()
            fakes.clearCalls()
            deviceAdapter.results["adp_KRV_func_api_ptpip_Set_Ip_Addr"] = KT.DeviceAdapter.Ternary_False
            compare(root.init_sdk(), true)
            compare(chainCalls(), chain)
            compare(boxes.shown.length, 0)
        }

        function test_connectErrorText_data() {
            const head = "Connect error_msg1\r\n\r\nConnect error_msg2 : DC-X1\r\n"
            return [
                { tag: "mode 0", mode: 0, code: 31,
                  expected: head + "Connect error_msg3 : 0x0000001F\r\n" },
                { tag: "mode 1 adds the clock hints", mode: 1, code: 0x0010000A,
                  expected: head + "Connect error_msg3 : 0x0010000A\r\n\r\n\r\nConnect error_msg4"
                            + "\r\nConnect error_msg4_1\r\nConnect error_msg4_2\r\nConnect error_msg4_3" },
                { tag: "mode 2 says another program holds the camera", mode: 2, code: 0x30003,
                  expected: head + "Connect error_msg3 : 0x00030003\r\n\r\n\r\nConnect error_msg5" },
                { tag: "code 0", mode: 0, code: 0,
                  expected: head + "Connect error_msg3 : 0x00000000\r\n" }
            ]
        }
        function test_connectErrorText(data) {
            makeRoot()
            deviceAdapter.notifyConnectErrorMessage(data.mode, "DC-X1", data.code)
            compare(boxes.shown.length, 1)
            compare(boxes.shown[0].text, data.expected)
        }

        function test_closeConnectWindow_data() {
            return [
                { tag: "quits", mainVisible: false, status: sts.CamConnectSts_Unknown, refused: false },
                { tag: "after an error", mainVisible: false, status: sts.CamConnectSts_Error,
                  refused: false },
                { tag: "refused while the main window shows", mainVisible: true,
                  status: sts.CamConnectSts_Success, refused: true },
                { tag: "refused while data is read", mainVisible: false,
                  status: sts.CamConnectSts_GetData, refused: true },
                { tag: "refused while data is read in the background", mainVisible: false,
                  status: sts.CamConnectSts_GetDataBackground, refused: true }
            ]
        }
        function test_closeConnectWindow(data) {
            const root = makeRoot()
            root.mainWindow.visible = data.mainVisible
            deviceAdapter.camConnectStatus = data.status
            root.searchCameraListWindow.visible = true
            fakes.clearCalls()
            root.connectWindow.close()
            if (data.refused) {
                compare(root.searchCameraListWindow.visible, true)
                compare(fakes.calls, [])
                compare(quits.count, 0)
            } else {
                compare(root.connectWindow.visible, false)
                compare(root.searchCameraListWindow.visible, false)
                compare(fakes.names(), ["interruptForQuit", "hideEveryWindow", "stopSearch",
                                        "stopCallbackThread", "stopCallbackThread",
                                        "adp_KRV_func_api_CloseSession", "adp_KRV_func_api_Finish"])
                compare(quits.count, 1)
                // The connect window no longer opens the search list.
                root.connectWindow.searchCompleted(false)
                compare(root.searchCameraListWindow.visible, false)
            }
        }

        function test_closeSearchList_data() {
            return [
                { tag: "without the main window it quits", mainVisible: false, quits: 1 },
                { tag: "with the main window it only hides", mainVisible: true, quits: 0 }
            ]
        }
        function test_closeSearchList(data) {
            const root = makeRoot()
            root.mainWindow.visible = data.mainVisible
            root.searchCameraListWindow.visible = true
            fakes.clearCalls()
            root.searchCameraListWindow.close()
            compare(root.searchCameraListWindow.visible, false)
            compare(quits.count, data.quits)
            compare(fakes.count("adp_KRV_func_api_Finish"), data.quits)
        }

        // A connection: the windows show by their stored visibility.
        function test_initWindowsByStoredVisibility_data() {
            return [
                { tag: "live view and camera list", live: true, flash: false, camList: true,
                  preference: false },
                { tag: "flash and preferences", live: false, flash: true, camList: false,
                  preference: true },
                { tag: "none", live: false, flash: false, camList: false, preference: false }
            ]
        }
        function test_initWindowsByStoredVisibility(data) {
            const root = makeRoot()
            applicationSettings.setWinStateVisibleForWindow(win.WinList_Live, data.live)
            applicationSettings.setWinStateVisibleForWindow(win.WinList_Flash, data.flash)
            applicationSettings.setWinStateVisibleForWindow(win.WinList_CamList, data.camList)
            applicationSettings.setWinStateVisibleForWindow(win.WinList_Preference, data.preference)
            root.searchCameraListWindow.visible = true
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Success
            compare(root.mainWindow.visible, true)
            compare(root.liveViewWindow.visible, data.live)
            compare(root.flashWindow.visible, data.flash)
            compare(root.cameraListWindow.visible, data.camList)
            // The preferences window keeps its state; only its first set-up follows the store.
            compare(root.preferenceWindow.visible, false)
            compare(root.previewWindow.visible, false)
            compare(root.searchCameraListWindow.visible, false)
        }

        function connect(root) {
            deviceAdapter.isCamerasConnected = true
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Success
            root.liveViewWindow.visible = true
            root.flashWindow.visible = true
            root.cameraListWindow.visible = false
            root.previewWindow.visible = true
            fakes.clearCalls()
        }

        function test_disconnection() {
            const root = makeRoot()
            connect(root)
            deviceAdapter.isCamerasConnected = false
            compare(root.disconnectFlg, false)
            for (const name of ["mainWindow", "liveViewWindow", "cameraListWindow", "flashWindow",
                                "previewWindow", "preferenceWindow", "searchCameraListWindow"])
                compare(root[name].visible, false, name)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Live), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Flash), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Preview), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_CamList), false)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Preference), false)
            compare(fakes.count("adp_KRV_func_api_CloseSession"), 0)
            compare(fakes.count("adp_KRV_func_api_Finish"), 0)
            compare(fakes.count("stopCallbackThread"), 0)
            compare(fakes.callsOf("startSearch").map(function (c) { return c.args }), [[false]])
            compare(fakes.callsOf("ptpip_enhance_security_close_password_dialog").length, 1)
            compare(quits.count, 0)

            // The next connection brings the windows back.
            deviceAdapter.isCamerasConnected = true
            deviceAdapter.camConnectStatus = sts.CamConnectSts_GetData
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Success
            compare(root.mainWindow.visible, true)
            compare(root.liveViewWindow.visible, true)
            compare(root.flashWindow.visible, true)
        }

        // A failed connection searches again and keeps the layout stored by the last session:
        // its windows come back with the next connection.
        function test_failedConnectionSearchesAgain() {
            const root = makeRoot()
            applicationSettings.setWinStateVisibleForWindow(win.WinList_Live, true)
            applicationSettings.setWinStateVisibleForWindow(win.WinList_Flash, true)
            root.searchCameraListWindow.visible = true
            fakes.clearCalls()
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Connecting
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Error
            compare(root.searchCameraListWindow.visible, false)
            compare(fakes.count("startSearch"), 1)
            compare(quits.count, 0)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Live), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Flash), true)

            deviceAdapter.isCamerasConnected = true
            deviceAdapter.camConnectStatus = sts.CamConnectSts_GetData
            deviceAdapter.camConnectStatus = sts.CamConnectSts_Success
            compare(root.liveViewWindow.visible, true)
            compare(root.flashWindow.visible, true)
        }

        // A network search that is still running refuses the new one: it is stopped and started
        // again.
        function test_searchRestart_data() {
            return [
                { tag: "first start", answers: [true], expected: ["startSearch"] },
                { tag: "second start", answers: [false, true],
                  expected: ["startSearch", "stopSearch", "startSearch"] }
            ]
        }
        function test_searchRestart(data) {
            const root = makeRoot()
            connect(root)
            deviceAdapter.deviceSearch.results["startSearch"] = data.answers.slice()
            deviceAdapter.isCamerasConnected = false
            // Started at the disconnection itself: no timer starts another later.
            compare(fakes.names("deviceSearch"), data.expected)
        }

        // A foreground search shows its list at its end, but a search for a first connection
        // that ends over the connected main window (a camera connected while it ran) leaves it
        // out; an add search's list is for that window, and a session whose data could not be
        // read has no main window to cover.
        function test_searchCompletedShowsTheList_data() {
            return [
                { tag: "foreground", background: false, shown: true },
                { tag: "background", background: true, shown: false },
                { tag: "first connection, a camera connected meanwhile", background: false,
                  session: "connected", shown: false },
                { tag: "add search over the session", background: false, session: "connected",
                  add: true, shown: true },
                { tag: "a camera whose data could not be read", background: false,
                  session: "failed", shown: true }
            ]
        }
        function test_searchCompletedShowsTheList(data) {
            const root = makeRoot()
            if (data.session === "connected") {
                connect(root)
            } else if (data.session === "failed") {
                deviceAdapter.isCamerasConnected = true
                deviceAdapter.camConnectStatus = sts.CamConnectSts_GetData
                deviceAdapter.camConnectStatus = sts.CamConnectSts_Error
            }
            compare(root.mainWindow.visible, data.session === "connected")
            deviceAdapter.deviceSearch.addSearchMode = data.add === true
            deviceAdapter.deviceSearch.backgroundSearch = data.background
            deviceAdapter.deviceSearch.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Searching
            // An add search keeps the connect window away.
            compare(root.connectWindow.visible, data.add !== true)
            deviceAdapter.deviceSearch.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Stop
            compare(root.connectWindow.visible, false)
            compare(root.searchCameraListWindow.visible, data.shown)
            compare(root.mainWindow.visible, data.session === "connected")
        }

        function test_mainWindowCloseQuits_data() {
            return [
                { tag: "usage log off", permission: win.LogPer_Off },
                { tag: "usage log on: quits once the log is sent", permission: win.LogPer_On }
            ]
        }
        function test_mainWindowCloseQuits(data) {
            const root = makeRoot()
            connect(root)
            applicationSettings.logPermission = data.permission
            root.mainWindow.close()
            compare(fakes.names(), ["interruptForQuit", "hideEveryWindow", "stopSearch",
                                    "stopCallbackThread", "stopCallbackThread",
                                    "adp_KRV_func_api_CloseSession", "adp_KRV_func_api_Finish"])
            compare(fakes.calls[3].target, "deviceAdapter")
            compare(fakes.calls[4].target, "flashAdapter")
            compare(fakes.calls[5].args, [])
            compare(quits.count, 1)
            compare(root.disconnectFlg, false)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Live), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Flash), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_Preview), true)
            compare(applicationSettings.winStateVisibleForWindow(win.WinList_CamList), false)
            for (const name of ["liveViewWindow", "flashWindow", "previewWindow"])
                compare(root[name].visible, false, name)
        }

        // The version update's quit: the file reception is told and every window hidden before
        // the session closes, also when the main window (whose close begins the same) is hidden.
        function test_versionUpQuits_data() {
            return [
                { tag: "no camera connected", connected: false,
                  names: ["interruptForQuit", "hideEveryWindow", "adp_KRV_func_api_CloseSession",
                          "adp_KRV_func_api_Finish"], quits: 1 },
                { tag: "the main window shown", connected: true,
                  names: ["interruptForQuit", "hideEveryWindow", "stopSearch", "stopCallbackThread",
                          "stopCallbackThread", "adp_KRV_func_api_CloseSession",
                          "adp_KRV_func_api_Finish", "interruptForQuit", "hideEveryWindow",
                          "adp_KRV_func_api_CloseSession", "adp_KRV_func_api_Finish"], quits: 2 }
            ]
        }
        function test_versionUpQuits(data) {
            const root = makeRoot()
            if (data.connected)
                connect(root)
            fakes.clearCalls()
            root.versionUpDialog.versionUpExec()
            const steps = ["interruptForQuit", "hideEveryWindow", "stopSearch",
                           "stopCallbackThread", "adp_KRV_func_api_CloseSession",
                           "adp_KRV_func_api_Finish"]
            compare(fakes.names().filter(function (n) { return steps.indexOf(n) >= 0 }), data.names)
            compare(quits.count, data.quits)
        }

        function test_mainWindowToggles() {
            const root = makeRoot()
            connect(root)
            root.mainWindow.toggleCameraList()
            compare(root.cameraListWindow.visible, true)
            root.mainWindow.toggleCameraList()
            compare(root.cameraListWindow.visible, false)
            root.mainWindow.togglePreferenceView()
            compare(root.preferenceWindow.visible, true)
            root.mainWindow.togglePreferenceView()
            compare(root.preferenceWindow.visible, false)
            root.previewWindow.visible = false
            applicationSettings.imageViewerType = win.ImageViewerType_Ext
            root.mainWindow.togglePreviewView()
            compare(root.previewWindow.visible, false)
            applicationSettings.imageViewerType = win.ImageViewerType_Std
            root.mainWindow.togglePreviewView()
            compare(root.previewWindow.visible, true)
            // A minimised window comes back instead of going away.
            root.liveViewWindow.visibility = Window.Minimized
            root.mainWindow.toggleLiveView()
            compare(root.liveViewWindow.visible, true)
            compare(root.liveViewWindow.visibility, Window.Windowed)
        }

        function test_previewTypeDuringContinuousShooting() {
            const root = makeRoot()
            applicationSettings.imageViewerType = win.ImageViewerType_Std
            root.previewWindow.visible = false
            root.mainWindow.changePreviewTypePopup()
            compare(root.previewWindow.flags & Qt.Popup, Qt.Popup)
            root.mainWindow.changePreviewTypeWindow()
            compare(root.previewWindow.flags & Qt.Popup, Qt.Window)
        }

        // The preview is masked while the camera is busy or shows its menu, and the mask goes
        // once the camera reports its status complete in a free state.
        function test_thePreviewIsMaskedWhileTheCameraIsBusy_data() {
            return [
                { tag: "playing", status: sts.CamStatus_Playing, masked: true },
                { tag: "recording", status: sts.CamStatus_MovRec_Others, masked: true },
                { tag: "processing", status: sts.CamStatus_Processing, masked: true },
                { tag: "menu", status: sts.CamStatus_Menu_Displayed, masked: true },
                { tag: "standby", status: sts.CamStatus_Standby, masked: false }
            ]
        }
        function test_thePreviewIsMaskedWhileTheCameraIsBusy(data) {
            const root = makeRoot()
            const mask = findChild(root.previewWindow.contentItem, "mask")
            verify(mask !== null)
            deviceAdapter.cameraStatus = data.status
            compare(mask.visible, data.masked)
            deviceAdapter.cameraStatusCompleteNotify()
            compare(mask.visible, data.masked)
            deviceAdapter.cameraStatus = sts.CamStatus_Standby
            deviceAdapter.cameraStatusCompleteNotify()
            compare(mask.visible, false)
        }
    }
}
