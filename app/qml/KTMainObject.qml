import QtQuick
import QtQuick.Window
import KT 1.0 as KT
import "common"
import "connection"

// The application's main object: starts the camera library through the adapters, creates the
// windows, follows the connection status, searches again after a disconnection, shows
// connection errors and runs every way of quitting.
Item {
    id: root

    // Read by KTSubFunction.js: 0 lets a chain of camera reads go on after a failed read.
    readonly property int get_capability_err_check: 0
    readonly property int get_value_err_check: 0
    // Set while a disconnection is handled: the main window's closing sequence then only stores
    // the window states and hides the windows.
    property bool disconnectFlg: false

    property KTConnectWindow connectWindow: KTConnectWindow {}
    property var mainWindow: null
    property var liveViewWindow: null
    property var cameraListWindow: null
    property var flashWindow: null
    property var previewWindow: null
    property var preferenceWindow: null
    property var searchCameraListWindow: null

    property KTVersionUpDialog versionUpDialog: KTVersionUpDialog {
        onVersionUpExec: root.versionUpExec()
    }

    // Also used by KTSubFunction.js.
    property KT.MessageBox errorDialog: KT.MessageBox {
        icon: KT.StandardIcon.Critical
        standardButtons: KT.StandardButton.Close
        title: "KARVO Zareru"
        visible: false
    }

    readonly property var windowDocuments: ({
        main: "capture/KTMainWindow.qml",
        liveView: "liveview/KTLiveViewWindow.qml",
        flash: "camerasettings/KTFlashWindow.qml",
        cameraList: "connection/KTCameraListWindow2.qml",
        preview: "preview/KTPreviewWindow.qml",
        preference: "shell/KTPreferenceWindow.qml",
        searchList: "connection/KTSearchCameraListWindow.qml"
    })

    function startSearch() {
        deviceAdapter.deviceSearch.startSearch(false)
    }

    // The library's start-up chain; stops at the first step that fails.
    function init_sdk() {
        const ok = KT.DeviceAdapter.Ternary_True
        const steps = [
            function () { return deviceAdapter.adp_KRV_func_api_Init() },
            function () { return deviceAdapter.adp_KRV_func_api_Set_SendCommand_RetryType_Config() },
            function () { return deviceAdapter.adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config() },
            function () { return deviceAdapter.adp_KRV_func_api_DbgLog_Config() },
            function () { return deviceAdapter.adp_KRV_func_api_Reg_NotifyCallback() },
            function () { return flashAdapter.adp_KRV_func_api_Reg_NotifyCallback() },
            function () {
                return utilities.isMac()
                       ? deviceAdapter.adp_KRV_func_api_Set_Awake_Msg("KARVOTether busy.") : ok
            },
            function () {
                return deviceAdapter.adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(5000)
            },
            function () {
                return deviceAdapter.adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(10000,
                                                                                            10000)
            },
            function () { return deviceAdapter.adp_KRV_func_api_ptpip_Set_Pc_Name(11, "KARVOTether") }
        ]
        for (let i = 0; i < steps.length; ++i) {
            if (steps[i]() !== ok) {
                errorDialog.text = qsTr("Internal error.")
                errorDialog.visible = true
                return false
            }
        }
        // No fixed camera address: the library searches the network. Its result does not count.
        deviceAdapter.adp_KRV_func_api_ptpip_Set_Ip_Addr(null)
        return true
    }

    function storedVisible(which) {
        return applicationSettings.winStateVisibleForWindow(which)
    }

    // Creates the window of `key` hidden and hands it to `assign`. A component that is not
    // ready yet is created once it is, and `deferred` then runs at once. Returns whether the
    // window exists now.
    function createWindow(key, assign, prepare, deferred) {
        const component = Qt.createComponent(windowDocuments[key])
        function make() {
            const window = component.createObject(root)
            if (window === null)
                return false
            if (prepare)
                prepare(window)
            window.visible = false
            assign(window)
            return true
        }
        if (component.status === Component.Ready)
            return make()
        if (component.status === Component.Error) {
            if (key === "searchList")
                console.log(component.errorString())
            return false
        }
        component.statusChanged.connect(function (status) {
            if (status === Component.Ready && make() && deferred)
                deferred()
            else if (status === Component.Error && key === "searchList")
                console.log(component.errorString())
        })
        return false
    }

    // Creates the missing windows and shows or hides them; arg is true after a connection.
    function initWindows(arg) {
        const W = KT.ApplicationSettings
        if (mainWindow)
            mainWindow.visible = arg
        if (liveViewWindow)
            liveViewWindow.visible = arg && storedVisible(W.WinList_Live)
        if (cameraListWindow) {
            cameraListWindow.visible = arg && storedVisible(W.WinList_CamList)
            if (arg)
                cameraListWindow.initCameraSetting()
        }
        if (flashWindow)
            flashWindow.visible = arg && storedVisible(W.WinList_Flash)

        const created = {}
        if (!mainWindow) {
            created.main = createWindow("main", function (w) { mainWindow = w }, null,
                                        function () { initMainWindow(arg) })
        }
        if (!liveViewWindow) {
            created.liveView = createWindow("liveView", function (w) { liveViewWindow = w }, null,
                                            function () { initLiveViewWindow(arg) })
        }
        if (!flashWindow) {
            created.flash = createWindow("flash", function (w) { flashWindow = w }, null,
                                         function () { initFlashWindow(arg) })
        }
        if (!cameraListWindow) {
            created.cameraList = createWindow("cameraList", function (w) { cameraListWindow = w },
                                              function (w) { w.initCameraSetting() },
                                              function () { initCameraListWindow(arg) })
        }
        if (!previewWindow)
            createWindow("preview", function (w) {
                previewWindow = w
                // Clear of the release above all, of the live picture too where there is room.
                w.keepClearOf = Qt.binding(function () {
                    return [root.mainWindow, root.liveViewWindow]
                })
            }, null, null)
        if (!preferenceWindow) {
            created.preference = createWindow("preference", function (w) { preferenceWindow = w },
                                              null, function () { initPreferenceWindow(arg) })
        }
        if (!searchCameraListWindow) {
            createWindow("searchList", function (w) {
                searchCameraListWindow = w
                w.closing.connect(root.closeSearchCameraListWindow)
            }, null, function () { initSearchCameraListWindow(arg) })
        }

        if (created.main)
            initMainWindow(arg)
        if (created.liveView)
            initLiveViewWindow(arg)
        if (created.cameraList)
            initCameraListWindow(arg)
        if (created.flash)
            initFlashWindow(arg)
        if (created.preference)
            initPreferenceWindow(arg)

        if (mainWindow)
            mainWindow.initSetupTetherMode()
        if (liveViewWindow)
            liveViewWindow.initSetupTetherMode()
        deviceAdapter.ptpip_enhance_security_active_password_dialog()
    }

    // Shows a minimised window again, else shows or hides it.
    function toggleWindow(window) {
        if (!window)
            return
        if (window.visibility === Window.Minimized)
            window.visibility = Window.Windowed
        else
            window.visible = !window.visible
    }

    function initMainWindow(arg) {
        const m = mainWindow
        m.toggleLiveView.connect(function () { toggleWindow(liveViewWindow) })
        m.toggleCameraList.connect(function () { toggleWindow(cameraListWindow) })
        m.toggleFlashView.connect(function () { toggleWindow(flashWindow) })
        m.togglePreviewView.connect(function () {
            if (previewWindow
                    && applicationSettings.imageViewerType === KT.ApplicationSettings.ImageViewerType_Std)
                previewWindow.visible = !previewWindow.visible
        })
        m.togglePreferenceView.connect(function () {
            if (preferenceWindow)
                preferenceWindow.visible = !preferenceWindow.visible
        })
        // Continuous shooting: the preview becomes a popup while it runs.
        m.changePreviewTypePopup.connect(function () {
            if (previewWindow && !previewWindow.visible
                    && applicationSettings.imageViewerType === KT.ApplicationSettings.ImageViewerType_Std)
                previewWindow.flags = (previewWindow.flags & ~Qt.Window) | Qt.Popup
        })
        m.changePreviewTypeWindow.connect(function () {
            if (previewWindow
                    && applicationSettings.imageViewerType === KT.ApplicationSettings.ImageViewerType_Std)
                previewWindow.flags = (previewWindow.flags & ~Qt.Popup) | Qt.Window
        })
        m.recStart.connect(function () { liveViewWindow.recStart() })
        m.recStop.connect(function () { liveViewWindow.recStop() })
        m.recBulbStart.connect(function () { liveViewWindow.recBulbStart() })
        m.recBulbStop.connect(function () { liveViewWindow.recBulbStop() })
        m.afaeStart.connect(function () { liveViewWindow.afaeStart() })
        m.afaeStop.connect(function () { liveViewWindow.afaeStop() })
        m.liveViewStart.connect(function () { liveViewWindow.liveViewUpdate(true) })
        m.liveViewStop.connect(function () { liveViewWindow.liveViewUpdate(false) })
        m.tetherModeUpdate.connect(function () { cameraListWindow.tetherModeButtonUpdate() })
        m.closing.connect(root.mainWindowClosing)

        m.cameraValueGetComplete()
        m.compact = applicationSettings.windowSize === KT.ApplicationSettings.WindowShrinked
        m.visible = arg
    }

    function initLiveViewWindow(arg) {
        liveViewWindow.shutterSpeedText = Qt.binding(function () {
            return root.mainWindow ? root.mainWindow.shutterSpeedText : ""
        })
        liveViewWindow.cameraValueGetComplete()
        liveViewWindow.visible = arg && storedVisible(KT.ApplicationSettings.WinList_Live)
    }

    function initCameraListWindow(arg) {
        cameraListWindow.visible = arg && storedVisible(KT.ApplicationSettings.WinList_CamList)
    }

    function initFlashWindow(arg) {
        flashWindow.cameraValueGetComplete()
        flashWindow.visible = arg && storedVisible(KT.ApplicationSettings.WinList_Flash)
    }

    function initPreferenceWindow(arg) {
        preferenceWindow.visible = arg && storedVisible(KT.ApplicationSettings.WinList_Preference)
    }

    function initSearchCameraListWindow(arg) {
        searchCameraListWindow.visible = arg
    }

    function hideSearchList() {
        if (searchCameraListWindow)
            searchCameraListWindow.visible = false
    }

    function camConnectStatusChange() {
        const S = KT.Utilities
        switch (deviceAdapter.camConnectStatus) {
        case S.CamConnectSts_Success:
            hideSearchList()
            initWindows(true)
            break
        case S.CamConnectSts_SuccessBackground:
            hideSearchList()
            break
        case S.CamConnectSts_Error:
            hideSearchList()
            disconnectCompleted()
            break
        default:
            break
        }
    }

    function camerasConnectedChange() {
        if (!deviceAdapter.isCamerasConnected)
            disconnectCompleted()
    }

    // The connect window's search end: a foreground search shows the search list, unless it
    // searched for a first connection and a camera connected meanwhile (a password answered
    // while the search ran): over the connected main window its list would only offer to
    // connect what is connected. An add search's list is meant for that window.
    function searchCompleted(backgroundSearch) {
        if (backgroundSearch || !searchCameraListWindow)
            return
        if (mainWindow && mainWindow.visible && !deviceAdapter.deviceSearch.addSearchMode) {
            console.info(connectionLog, "search list left out: a camera is connected")
            return
        }
        searchCameraListWindow.visible = true
        console.info(connectionLog, "search list shown")
    }

    // After the last camera is gone or a connection failed: store and hide the windows, search
    // again.
    function disconnectCompleted() {
        disconnectFlg = true
        try {
            const withPopups = [preferenceWindow, mainWindow, liveViewWindow, cameraListWindow]
            for (let i = 0; i < withPopups.length; ++i)
                attempt("popupClose", function () { if (withPopups[i]) withPopups[i].popupClose() })
            if (mainWindow) {
                closeMainView()
                mainWindow.visible = false
            }
        } finally {
            // Never left set: a later close of the main window must quit.
            disconnectFlg = false
        }
        errorDialog.visible = false

        const search = deviceAdapter.deviceSearch
        if (!search.startSearch(false)) {
            // A network search is still running: stop it; the new search begins at its end.
            search.stopSearch()
            search.startSearch(false)
        }
    }

    // Runs one step of a closing sequence; a step that fails is logged and the sequence goes
    // on, so that the windows still close and the application still quits.
    function attempt(what, step) {
        try {
            step()
        } catch (e) {
            console.warn("closing: " + what + " failed: " + e)
        }
    }

    // The main window's closing sequence; hideLiveView hides the live-view window instead of
    // closing it. A quit stores the windows' visibility and begins (beginQuit) before the camera's
    // session and the back end wind down.
    function closingSequence(hideLiveView) {
        const W = KT.ApplicationSettings
        const quitting = !disconnectFlg
        // The main window's own visibility is not stored. Only a connected session (the main
        // window shows) has a layout to keep: a failed connection, whose windows are all
        // hidden, leaves the stored one for the next connection.
        const stored = [[flashWindow, W.WinList_Flash], [liveViewWindow, W.WinList_Live],
                        [cameraListWindow, W.WinList_CamList],
                        [preferenceWindow, W.WinList_Preference], [previewWindow, W.WinList_Preview]]
        const sessionLeft = mainWindow !== null && mainWindow.visible
        for (let i = 0; sessionLeft && i < stored.length; ++i) {
            const window = stored[i][0]
            attempt("window state", function () {
                applicationSettings.setWinStateVisibleForWindow(stored[i][1],
                                                                 window !== null && window.visible)
            })
        }
        if (quitting)
            beginQuit()
        attempt("live view", function () { if (liveViewWindow) liveViewWindow.liveviewForceClose() })
        if (quitting) {
            attempt("search", function () { deviceAdapter.deviceSearch.stopSearch() })
            attempt("callbacks", function () {
                deviceAdapter.stopCallbackThread()
                flashAdapter.stopCallbackThread()
            })
            attempt("session", function () { deviceAdapter.adp_KRV_func_api_CloseSession() })
        }
        if (liveViewWindow && liveViewWindow.visible) {
            if (hideLiveView)
                liveViewWindow.visible = false
            else
                attempt("live-view window", function () { liveViewWindow.close() })
        }
        const others = [cameraListWindow, previewWindow, preferenceWindow, flashWindow,
                        versionUpDialog, searchCameraListWindow]
        for (let i = 0; i < others.length; ++i) {
            if (others[i] && others[i].visible)
                attempt("window", function () { others[i].close() })
        }
        if (quitting) {
            attempt("library", function () { deviceAdapter.adp_KRV_func_api_Finish() })
            if (applicationSettings.logPermission === KT.ApplicationSettings.LogPer_On) {
                // The collector answers at once, inside sendLog.
                logCollector.onRequestFinished.connect(root.quitApp)
                attempt("usage log", function () { logCollector.sendLog(KT.TagDef.RecSend_Auto) })
            } else {
                quitApp()
            }
        }
        disconnectFlg = false
    }

    // The first step of every way of quitting, before the camera's session closes: file
    // reception stops using the camera (a transfer under way ends as interrupted and tells
    // nothing), and every window of the program (the dialogs and boxes the windows opened too)
    // leaves the screen at once, each window's place stored by its saver as it hides; no box
    // opens after them. Taken again by a later step of the same quit, it changes nothing.
    function beginQuit() {
        attempt("reception", function () {
            if (typeof objectcopy !== "undefined" && objectcopy !== null)
                objectcopy.interruptForQuit()
        })
        attempt("hide windows", function () { utilities.hideEveryWindow() })
    }

    // The user closed the main window: whatever happened before (a disconnection handled while a
    // dialog waited, a step that failed), this close ends the application.
    function mainWindowClosing(close) {
        disconnectFlg = false
        closingSequence(false)
    }

    function closeMainView() {
        closingSequence(true)
    }

    // Quitting from the connect window or the search list: the library's session and the
    // library itself end before the event loop.
    function quitFromSearch() {
        beginQuit()
        if (!disconnectFlg) {
            attempt("search", function () { deviceAdapter.deviceSearch.stopSearch() })
            attempt("callbacks", function () {
                deviceAdapter.stopCallbackThread()
                flashAdapter.stopCallbackThread()
            })
            attempt("session", function () { deviceAdapter.adp_KRV_func_api_CloseSession() })
        }
        attempt("library", function () { deviceAdapter.adp_KRV_func_api_Finish() })
        quitApp()
    }

    function closeConnectWindow(close) {
        const S = KT.Utilities
        const status = deviceAdapter.camConnectStatus
        if ((mainWindow && mainWindow.visible) || status === S.CamConnectSts_GetData
                || status === S.CamConnectSts_GetDataBackground) {
            close.accepted = false
            return
        }
        searchEndConnection.enabled = false
        hideSearchList()
        quitFromSearch()
    }

    function closeSearchCameraListWindow(close) {
        if (mainWindow && mainWindow.visible)
            return
        quitFromSearch()
    }

    // The session ends from outside the windows (a stop signal: a desktop logout, a service
    // stop): as the user's Quit, the main window's closing sequence while a camera is connected,
    // else the search's quit path, whatever is under way.
    function quitAsUser() {
        if (mainWindow && mainWindow.visible) {
            mainWindowClosing(null)
            return
        }
        searchEndConnection.enabled = false
        hideSearchList()
        quitFromSearch()
    }

    // The main window's place as its saver stores it when the window hides.
    function storeMainWindowPlace() {
        if (mainWindow && mainWindow.visible)
            mainWindow.storePlace()
    }

    function versionUpExec() {
        versionData.openURL()
        if (searchCameraListWindow && searchCameraListWindow.visible) {
            searchCameraListWindow.close()
            deviceAdapter.deviceSearch.stopSearch()
        }
        const windows = [liveViewWindow, cameraListWindow, previewWindow, preferenceWindow,
                         flashWindow, mainWindow]
        for (let i = 0; i < windows.length; ++i) {
            if (windows[i] && windows[i].visible)
                windows[i].close()
        }
        // After the closes, which store the windows' visibility as closed.
        beginQuit()
        deviceAdapter.adp_KRV_func_api_CloseSession()
        deviceAdapter.adp_KRV_func_api_Finish()
        quitApp()
    }

    // A label of the connection error box and its value, with the spaced colon the box has in
    // English ("Camera : X"); each language joins them as it writes.
    function spacedLabel(label, value) {
        return qsTr("%1 : %2").arg(label).arg(value)
    }

    // The connection error box: what failed, on which camera, with which code; mode 1 adds the
    // hints on the clocks (a certificate not valid at the PC's time), mode 2 says that another
    // program is using the camera.
    function notifyConnectErrorMessage(mode, cameraName, errCode) {
        const code = ("00000000" + (errCode >>> 0).toString(16).toUpperCase()).slice(-8)
        let lines = [qsTr("Connect error_msg1"), "",
                     spacedLabel(qsTr("Connect error_msg2"), cameraName),
                     spacedLabel(qsTr("Connect error_msg3"), "0x" + code) + "\r\n"]
        if (mode === 1) {
            lines = lines.concat(["", qsTr("Connect error_msg4"), qsTr("Connect error_msg4_1"),
                                  qsTr("Connect error_msg4_2"), qsTr("Connect error_msg4_3")])
        } else if (mode === 2) {
            lines = lines.concat(["", qsTr("Connect error_msg5")])
        }
        errorDialog.text = lines.join("\r\n")
        errorDialog.visible = true
    }

    function quitApp() {
        Qt.quit()
    }

    LoggingCategory {
        id: connectionLog
        name: "karvotether.connection"
        defaultLogLevel: LoggingCategory.Info
    }

    // Listening to the connect window's search end stops once the application quits from it.
    Connections {
        id: searchEndConnection
        target: root.connectWindow
        function onSearchCompleted(background) { root.searchCompleted(background) }
    }
    Connections {
        target: root.connectWindow
        function onClosing(close) { root.closeConnectWindow(close) }
    }
    Connections {
        target: deviceAdapter
        function onIsCamerasConnectedChanged() { root.camerasConnectedChange() }
        function onCamConnectStatusChanged() { root.camConnectStatusChange() }
        function onNotifyConnectErrorMessage(type, cameraName, code) {
            root.notifyConnectErrorMessage(type, cameraName, code)
        }
    }

    Component.onCompleted: {
        init_sdk()
        initWindows(false)
    }
}
