import QtQuick
import QtTest
import KT 1.0 as KT

// The main window against the fake adapter and file reception: counters, camera status and
// mask, errors, tether mode, folding, the recording-mode and drive-mode tables, the capture
// buttons' decisions and the import of recorded movies and 6K/4K bursts.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null
    SignalSpy { id: afaeStopSpy; signalName: "afaeStop" }
    SignalSpy { id: liveViewStopSpy; signalName: "liveViewStop" }
    readonly property var adapter: fakes.deviceAdapter
    readonly property var copy: fakes.objectcopy

    function initTestCase() {
        const c = Qt.createComponent("qrc:/qml/capture/KTMainWindow.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null)
        verify(window !== null)
        window.visible = true
        waitForRendering(window.contentItem)
    }
    function cleanupTestCase() {
        window.destroy()
    }

    function item(name) {
        return findChild(window.contentItem, name)
    }
    function resetAdapter() {
        adapter.recording = false
        adapter.caps = {}
        adapter.results = {}
        adapter.cameraStatus = KT.Utilities.CamStatus_Standby
        adapter.statusOfCards = KT.DeviceAdapter.STOC_Normal
        adapter.driveMode = KT.Utilities.DM_Single
        adapter.shutterSpeed = KT.Utilities.SS_125
        adapter.burstSpeed = KT.Utilities.BS_HighSpeed
        adapter.picture4K6K = KT.Utilities.PQQ_Unknown
        adapter.recordingMode = KT.Utilities.RM_ProgramAE
        adapter.shotModeStatus = KT.Utilities.Shot_Mode_Status_Unknown
        adapter.focusMode = KT.Utilities.FM_AF_S
        adapter.motionPictureFormat = KT.Utilities.MPF_MP4
        adapter.fileTarget = KT.Utilities.FLTG_PcAndCamera
        adapter.hdmiSdiStatus = KT.Utilities.HDMI_SDI_Status_OFF
        adapter.camSupportPowerSaving = false
        adapter.pwTetherConnectMode = KT.Utilities.PwTether_ON
        adapter.btnAllCameraStatus = KT.Utilities.BtnAllCameraStatus_Unchecked
        adapter.sendCmdDevNum = 1
        adapter.streaming = false
        adapter.errorCodes = []
        adapter.errorDates = []
        adapter.afStatus = KT.Utilities.AfInfoStatus_Unfocused
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_ON
    }
    function init() {
        resetAdapter()
        window.popupClose()
        window.maskMode = 0
        const cc = window.captureControl
        cc.movieRecStartFlg = false
        cc.bulbRecStartFlg = false
        cc.burstRecStartFlg = false
        cc.burst6K4KRecStartFlg = false
        cc.afaeStartFlg = false
        const flow = window.importFlow
        flow.lastObjectAddInterval = 100
        flow.collectLimit = 300
        flow.progressInterval = 30
        flow.finishDelay = 20
        flow.isCopying = false
        flow.isWaiting = false
        flow.currentAddedFileCount = 0
        copy.list = []
        copy.cut6K4KDataNum = 0
        copy.cut6K4KDataProgress = 0
        // What the reset and the last test started runs out before the calls are counted.
        tryVerify(atRest, 5000, "the window's timers ran out")
        boxes.clear()
        fakes.clearCalls()
    }
    function timer(name) {
        const t = findChild(window.contentItem, name)
        verify(t !== null, name)
        return t
    }
    // No timer of the window runs (a status check, a fold, a box to show, the steps of an
    // import), and no box waits to be shown.
    function atRest() {
        const flow = window.importFlow
        const timers = [timer("cameraStatusTimer"), timer("animation_timer"), flow.checkLastMovieTimer,
                        flow.gettingMovieTimer, flow.progressMovieTimer, flow.finishTimer,
                        flow.progress6K4KTimer]
        return window.pendingBoxes.length === 0 && timers.every(function (t) { return !t.running })
    }
    function camCalls() {
        return fakes.calls.filter(function (c) { return c.name.indexOf("adp_KRV_func_api_") === 0 })
                          .map(function (c) { return c.name.replace("adp_KRV_func_api_Rec_Ctrl_", "")
                                                              .replace("adp_KRV_func_api_", "") })
    }

    // ---- counters --------------------------------------------------------------------------------

    function test_counters_data() {
        return [
            { tag: "time under an hour", seconds: 3599, pictures: 9999, movie: "59m59s", pics: "9999" },
            { tag: "one hour", seconds: 3600, pictures: 10000, movie: "01h00m", pics: "9999+" },
            { tag: "a hundred hours", seconds: 360000, pictures: 0xFFFFFFFF, movie: "99h59m", pics: "-----" },
            { tag: "nothing left", seconds: 0, pictures: 0, movie: "00m00s", pics: "0" }
        ]
    }
    function test_counters(data) {
        adapter.secondFreeSpace = data.seconds
        adapter.imageFreeSpace = data.pictures
        compare(item("movieAvailableText").text, data.movie)
        compare(item("pictureAvailableText").text, data.pics)
        const full = qsTranslate("KTMainWindow", "sd_error_message_4")
        compare(item("movieRecButton").toolTipText === full, data.seconds === 0)
        adapter.statusOfCards = KT.DeviceAdapter.STOC_Nocard
        compare(item("movieAvailableText").text, "-----")
        compare(item("pictureAvailableText").text, "-----")
    }

    function test_battery_data() {
        return [
            { tag: "full", level: 100, image: "qrc:/images/7_battery_3.svg" },
            { tag: "half", level: 50, image: "qrc:/images/10_battery_0_gray.svg" },
            { tag: "empty", level: 5, image: "qrc:/images/10_battery_0.svg" },
            { tag: "mains", level: 65530, image: "qrc:/images/11_battery_chaege.svg" },
            { tag: "unknown", level: 65535, image: "" }
        ]
    }
    function test_battery(data) {
        adapter.batteryLevel = data.level
        compare(String(item("batteryImage").source), data.image)
    }

    // ---- errors ------------------------------------------------------------------------------------

    function test_cameraErrorBox() {
        adapter.errorCodes = [0, 123456, 14]
        adapter.errorDates = ["", "", "2026-01-02 03:04"]
        adapter.cameraErrorNotify("<b>X&1</b>")
        tryVerify(function () { return boxes.shown.length === 1 }, 2000)
        const text = boxes.shown[0].text
        verify(text.indexOf("&lt;b&gt;X&amp;1&lt;/b&gt;") >= 0, text)
        verify(text.indexOf("2026-01-02 03:04") >= 0)
        verify(text.indexOf(qsTranslate("KTMainWindow", "ERR-14")) >= 0)
    }
    function test_unknownErrorCodeShowsNoBox() {
        adapter.errorCodes = [123456]
        adapter.cameraErrorNotify("cam")
        compare(window.pendingBoxes, [], "no box to show")
        compare(boxes.shown.length, 0)
    }

    // A file the reception could not save: a warning with the reception's text for it.
    function test_aTransferErrorShowsTheReceptionsText() {
        copy.transferErrorNotify(KT.ObjectCopy.TE_DiskFull, "P1000001.JPG")
        tryVerify(function () { return boxes.shown.length === 1 }, 2000)
        compare(boxes.shown[0].text, copy.transferErrorText(KT.ObjectCopy.TE_DiskFull, "P1000001.JPG"))
        compare(boxes.shown[0].icon, 2, "a warning")
    }

    // ---- camera status and mask ----------------------------------------------------------------------

    function test_menuStatusAndTimer() {
        const mask = window.maskpanel
        adapter.cameraStatus = KT.Utilities.CamStatus_Menu_Displayed
        compare(window.maskMode & window.mode_live_view_menu, window.mode_live_view_menu)
        verify(mask.visible)
        adapter.cameraStatus = KT.Utilities.CamStatus_Processing
        compare(window.maskMode & window.mode_camera, window.mode_camera)
        compare(window.maskMode & window.mode_live_view_menu, 0)
        verify(!timer("cameraStatusTimer").running, "the timer waits for a status that is not busy")
        verify(mask.visible)
        adapter.cameraStatus = KT.Utilities.CamStatus_Standby
        tryCompare(window, "maskMode", 0)
        verify(fakes.count("cameraStatusComplete") >= 1)
        verify(fakes.count("adp_KRV_func_api_CameraMode_GetCapability_Start") >= 1)
    }

    function test_tetherOffDisablesControls() {
        adapter.camSupportPowerSaving = true
        adapter.pwTetherConnectMode = KT.Utilities.PwTether_OFF
        for (const name of ["firstMainRec", "secMainRec", "flashButton", "sliderExposure",
                            "shutterButton", "afButton", "movieRecButton"])
            verify(!item(name).enabled, name)
        verify(item("liveViewButton").enabled)
        verify(item("cameraListButton").enabled)
        adapter.pwTetherConnectMode = KT.Utilities.PwTether_ON
        for (const name of ["firstMainRec", "secMainRec", "flashButton", "shutterButton", "afButton"])
            verify(item(name).enabled, name)
    }

    // The fold bar at the window's foot, clicked as the user does.
    function clickFoldBar() {
        mouseClick(item("windowsizebutton"))
    }
    function test_foldClickDuringAFoldIsIgnored() {
        const start = window.compact
        clickFoldBar()
        verify(window.compact !== start)
        clickFoldBar()
        verify(window.compact !== start, "the second click during the fold does nothing")
        tryCompare(window, "height", window.compact ? window.compactHeight : window.normalHeight)
        tryCompare(timer("animation_timer"), "running", false)
        compare(window.height, window.compact ? window.compactHeight : window.normalHeight)
        clickFoldBar()
        tryCompare(window, "height", start ? window.compactHeight : window.normalHeight)
        compare(window.compact, start)
    }

    // The top and bottom buttons that open other windows: a click is the window's request.
    SignalSpy { id: toggleSpy }
    function test_windowButtonsAskForTheirWindow_data() {
        return [
            { tag: "LV", button: "liveViewButton", signal: "toggleLiveView" },
            { tag: "CAMERA", button: "cameraListButton", signal: "toggleCameraList" },
            { tag: "Flash", button: "flashButton", signal: "toggleFlashView" },
            { tag: "Preferences", button: "settingButton", signal: "togglePreferenceView" }
        ]
    }
    function test_windowButtonsAskForTheirWindow(data) {
        toggleSpy.target = window
        toggleSpy.signalName = data.signal
        toggleSpy.clear()
        const b = item(data.button)
        verify(b.enabled && b.visible, data.button)
        mouseClick(b)
        compare(toggleSpy.count, 1)
    }

    // ---- the recording-mode and drive-mode tables ------------------------------------------------------

    function test_recordingModeTable_data() {
        const U = KT.Utilities
        return [
            { tag: "P, shot mode unknown, capable", mode: U.RM_ProgramAE, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "recordingMode", open: true },
            { tag: "P, shot mode unknown, not capable", mode: U.RM_ProgramAE, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "recordingMode", open: false },
            { tag: "P, photo", mode: U.RM_ProgramAE, shot: U.Shot_Mode_Status_Photo, capable: true, target: "photoExposure", open: true },
            { tag: "A, movie", mode: U.RM_AperturePriorityAE, shot: U.Shot_Mode_Status_Movie, capable: true, target: "creativeVideoAE", open: true },
            { tag: "M, slow and quick", mode: U.RM_ManualExposure, shot: U.Shot_Mode_Status_Slow_Quick, capable: true, target: "sqMotion", open: true },
            { tag: "creative control", mode: U.RM_CreativeControl, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "creativeControlFilterRatin", open: true },
            { tag: "creative video, capable", mode: U.RM_CreativeVideo, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "recordingMode", open: true },
            { tag: "creative video, not capable", mode: U.RM_CreativeVideo, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "creativeVideoAE", open: true },
            { tag: "intelligent auto", mode: U.RM_IntelligentAuto, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "intelligentAutoMode", open: true },
            { tag: "C1 not capable", mode: U.RM_Custom1, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "recordingMode", open: false },
            { tag: "C3 not capable, set", mode: U.RM_Custom3, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "custom3Set", open: true, c3: U.RM_C3_Set2 },
            { tag: "C4 not capable, set off", mode: U.RM_Custom4, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "recordingMode", open: false, c3: U.RM_C3_SetOFF },
            { tag: "C5 capable", mode: U.RM_Custom5, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "recordingMode", open: true },
            { tag: "S&Q", mode: U.RM_SQMotion, shot: U.Shot_Mode_Status_Unknown, capable: true, target: "sqMotion", open: true },
            { tag: "C8", mode: U.RM_Custom8, shot: U.Shot_Mode_Status_Unknown, capable: false, target: "recordingMode", open: true }
        ]
    }
    function test_recordingModeTable(data) {
        adapter.caps = { recordingMode: { supported: data.capable ? [KT.Utilities.RM_ProgramAE, data.mode] : [] } }
        adapter.custom3Set = data.c3 !== undefined ? data.c3 : KT.Utilities.RM_C3_Set1
        adapter.shotModeStatus = data.shot
        adapter.recordingMode = data.mode
        adapter.recordingModeCapabilityFlgNumChanged()  // the camera's capability read
        const b = item("btnOptionRecordingMode")
        compare(b.target, data.target)
        compare(b.optionOpen, data.open)
    }

    // An aperture, shutter-speed or ISO list opened by a click closes when the camera takes
    // another recording mode: what it offers was the old mode's.
    function test_newRecordingModeClosesTheExposureLists_data() {
        const U = KT.Utilities
        return [
            { tag: "aperture", button: "btnOptionAperture", value: 28,
              caps: { aperture: { values: [28, 40, 56] } } },
            { tag: "shutter speed", button: "btnOptionShutterSpd", value: U.SS_125,
              caps: { shutterSpeed: { supported: [U.SS_125, U.SS_250] } } },
            { tag: "ISO", button: "btnOptionIso", value: 200,
              caps: { iso: { supported: [100, 200], values: [100, 200] } } }
        ]
    }
    function test_newRecordingModeClosesTheExposureLists(data) {
        adapter.caps = data.caps
        const b = item(data.button)
        b.optionSelect(data.value)
        verify(b.enabled, data.button)
        const popup = item("optionButtonPopup")
        mouseClick(b)
        tryVerify(function () { return popup.visible && !popup.growing })
        adapter.recordingMode = KT.Utilities.RM_ManualExposure
        verify(!popup.visible, "closed by the new mode")
    }

    // The values of a newly connected camera: its movie-quality list is read before the
    // motion-picture quality button shows its quality.
    function test_valuesOfANewCameraReadTheMovieQualities() {
        fakes.clearCalls()
        window.cameraValueGetComplete()
        compare(fakes.count("adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List"), 1)
    }

    // ---- the side windows ----------------------------------------------------------------------------

    Component {
        id: sideWindowStub
        QtObject {
            property bool visible: true
            property int cancels: 0
            function cancel() { ++cancels; visible = false }
        }
    }
    // A side window stays open through refreshes of the state it was opened in (capability
    // reads, status events, values read for the first time); a new recording or drive mode
    // closes it.
    function test_sideWindowsCloseOnlyForANewState() {
        const stub = sideWindowStub.createObject(testCase)
        const popups = window.windowPopups
        const saved = popups["KTMainMovieQualityPopup"]
        popups["KTMainMovieQualityPopup"] = stub
        window.windowPopups = popups
        // The camera's capability reads of the two modes.
        adapter.recordingModeCapabilityFlgNumChanged()
        adapter.driveModeFlgNumChanged()
        adapter.recordingModeCapabilityFlgNumChanged()
        adapter.cameraStatus = KT.Utilities.CamStatus_IP_LiveStreaming
        adapter.cameraStatus = KT.Utilities.CamStatus_Standby
        adapter.shotModeStatus = KT.Utilities.Shot_Mode_Status_Photo
        compare(stub.cancels, 0, "refreshes of the same state")
        verify(stub.visible)
        adapter.recordingMode = KT.Utilities.RM_AperturePriorityAE
        compare(stub.cancels, 1, "a new recording mode")
        stub.visible = true
        adapter.driveMode = KT.Utilities.DM_Burst
        compare(stub.cancels, 2, "a new drive mode")
        stub.visible = true
        adapter.cameraStatus = KT.Utilities.CamStatus_MovRec_4k
        compare(stub.cancels, 3, "a recording starts")
        popups["KTMainMovieQualityPopup"] = saved
        window.windowPopups = popups
        stub.destroy()
    }

    function test_driveModeTable_data() {
        const U = KT.Utilities
        return [
            { tag: "single", mode: U.DM_Single, target: "driveMode", open: false },
            { tag: "burst", mode: U.DM_Burst, target: "burstSpeed", open: true, title: "Burst" },
            { tag: "burst 1", mode: U.DM_Burst1, target: "burstSpeed1", open: true, title: "Burst1" },
            { tag: "burst 2", mode: U.DM_Burst2, target: "burstSpeed2", open: true, title: "Burst" },
            { tag: "bracket", mode: U.DM_Bracket, target: "driveMode", open: false },
            { tag: "self-timer", mode: U.DM_SelfTimer, target: "selfTimer", open: true, title: "SelfTimer" },
            { tag: "interval", mode: U.DM_Interval, target: "driveMode", open: false },
            { tag: "stop motion", mode: U.DM_Komadori, target: "driveMode", open: true },
            { tag: "6K/4K", mode: U.DM_4K6K, target: "picture4K6K", open: true, title: "4K6K" },
            { tag: "post focus", mode: U.DM_Focus, target: "focusSelect", open: true, title: "Focus" },
            { tag: "high resolution", mode: U.DM_HRS, target: "driveMode", open: false }
        ]
    }
    function test_driveModeTable(data) {
        adapter.driveMode = data.mode
        const b = item("btnOptionDriveMode")
        compare(b.target, data.target)
        compare(b.optionOpen, data.open)
        if (data.title !== undefined)
            compare(b.popupTitle, qsTranslate("KTMainWindow", data.title))
    }

    // A capability read of the camera alone (the value unchanged) refreshes the cell: one choice
    // left shows the value disabled, two or more enabled. `setup` is the camera's state first
    // (in order); the choices are those of `caps` (the target's own by default), listed as
    // `values` for the value-list cells; `shown` is the cell's value (the value by default).
    function test_countSignalsRefreshTheirCells_data() {
        const U = KT.Utilities
        return [
            { tag: "metering", cell: "btnOptionMeteringMode", target: "meteringMode", setup: [["meteringMode", U.MM_Pattern]], value: U.MM_Pattern, other: U.MM_Spot, signal: "meteringModeFlgNumChanged" },
            { tag: "focus mode", cell: "btnOptionFocusMode", target: "focusMode", setup: [["focusMode", U.FM_AF_S]], value: U.FM_AF_S, other: U.FM_MF, signal: "focusModeFlgNumChanged" },
            { tag: "picture quality", cell: "btnOptionImgInfoQuality", target: "imgInfoQuality", setup: [["imgInfoQuality", U.ImgInfoQ_Fine]], value: U.ImgInfoQ_Fine, other: U.ImgInfoQ_Std, signal: "imgInfoQualityFlgNumChanged" },
            { tag: "colour temperature", cell: "btnOptionWBKSet", target: "whiteBalanceKSet", setup: [["whiteBalanceKSet", 10]], value: 10, other: 11, signal: "whiteBalanceKSetFlgNumChanged" },
            { tag: "AF mode", cell: "btnOptionAutoFocusMode", target: "autoFocusMode", setup: [["autoFocusMode", U.AFM_225Point]], value: U.AFM_225Point, other: U.AFM_Pinpoint, signal: "autoFocusFlgNumChanged" },
            { tag: "photo style", cell: "btnOptionPhotoStyle", target: "photoStyle", setup: [["photoStyle", U.PS_Style01]], value: U.PS_Style01, other: U.PS_Style02, signal: "photoStyleFlgNumChanged" },
            { tag: "picture size on the aspect ratio's count", cell: "pictureSizeButton", target: "pictureSize", list: "values", setup: [["pictureSize", 257]], value: 257, other: 1, signal: "aspectRatioFlgNumChanged" },
            { tag: "picture size on the tele-converter's count", cell: "pictureSizeButton", target: "pictureSize", list: "values", setup: [["pictureSize", 257]], value: 257, other: 1, signal: "exTeleconFlgNumChanged" },
            { tag: "creative-video exposure", cell: "btnOptionRecordingMode", target: "creativeVideoAE", setup: [["creativeVideoAE", U.RM_CV_ProgramAE], ["shotModeStatus", U.Shot_Mode_Status_Movie]], value: U.RM_CV_ProgramAE, other: U.RM_CV_ManualExposure, signal: "creativeVideoAEFlgNumChanged" },
            { tag: "S&Q exposure", cell: "btnOptionRecordingMode", target: "sqMotion", setup: [["sqMotion", U.RM_CV_ProgramAE], ["recordingMode", U.RM_SQMotion]], value: U.RM_CV_ProgramAE, other: U.RM_CV_ManualExposure, signal: "sqMotionFlgNumChanged" },
            { tag: "self-timer", cell: "btnOptionDriveMode", target: "selfTimer", setup: [["selfTimer", U.SFT_10s]], value: U.SFT_10s, other: U.SFT_2s, signal: "selfTimerFlgNumChanged", drive: U.DM_SelfTimer },
            { tag: "custom self-timer delay", cell: "btnOptionDriveMode", target: "selfTimer", caps: "selfTimerCustom", setup: [["selfTimerCustom", U.SFT_C_5s], ["selfTimer", U.SFT_Custom]], value: U.SFT_C_5s, other: U.SFT_C_2s, shown: U.SFT_Custom, signal: "selfTimerCustomFlgNumChanged", drive: U.DM_SelfTimer },
            { tag: "6K/4K", cell: "btnOptionDriveMode", target: "picture4K6K", setup: [["picture4K6K", U.PQQ_6K_30p_Burst]], value: U.PQQ_6K_30p_Burst, other: U.PQQ_4K_60p_Burst, signal: "picture4K6KTypeFlgNumChanged", drive: U.DM_4K6K },
            { tag: "post focus", cell: "btnOptionDriveMode", target: "focusSelect", setup: [["focusSelect", U.FS_6K_18M]], value: U.FS_6K_18M, other: U.FS_4K_8M, signal: "focusSelectFlgNumChanged", drive: U.DM_Focus }
        ]
    }
    function test_countSignalsRefreshTheirCells(data) {
        const capsOf = function (values) {
            const c = {}
            const list = {}
            list[data.list === undefined ? "supported" : data.list] = values
            c[data.caps === undefined ? data.target : data.caps] = list
            return c
        }
        const both = capsOf([data.value, data.other])
        adapter.caps = both
        for (let i = 0; i < data.setup.length; ++i)
            adapter.fromCamera(data.setup[i][0], data.setup[i][1])
        if (data.drive !== undefined)
            adapter.driveMode = data.drive
        else
            adapter[data.signal]()
        const b = item(data.cell)
        compare(b.target, data.target)
        verify(b.enabled, "two choices")
        adapter.caps = capsOf([data.value])
        adapter[data.signal]()
        verify(!b.enabled, "one choice")
        compare(b.value, data.shown === undefined ? data.value : data.shown)
        verify(b.optionText !== "-", "the value shows")
        adapter.caps = both
        adapter[data.signal]()
        verify(b.enabled, "two choices again")
        adapter.driveMode = KT.Utilities.DM_Single
    }

    // The ISO cell shows the camera's automatic ISO, disabled, only while ISO is automatic.
    function test_isoCellShowsTheAutomaticIsoOnlyWhileIsoIsAutomatic() {
        adapter.caps = { iso: { supported: [0, 1], values: [-1, 200, 400] } }
        adapter.iso = -1
        adapter.isoAuto = 800
        const b = item("btnOptionIso")
        compare(b.target, "isoAuto")
        verify(!b.enabled)
        adapter.iso = 200  // fixed on the camera; the automatic value not yet withdrawn
        compare(b.target, "iso")
        compare(b.value, 200)
        verify(b.enabled)
        adapter.isoAuto = -3
        adapter.iso = -1
    }

    // ---- capture ---------------------------------------------------------------------------------------

    // The button's own signals, as its mouse area sends them: a short click runs pressed,
    // released and clicked; a long press pressed, hold and released.
    function act(kind) {
        const b = item("shutterButton")
        if (kind === "click") {
            b.pressed(null, b)
            b.released(true)
            b.clicked(null, b)
        } else if (kind === "press") {
            b.pressed(null, b)
        } else if (kind === "release") {
            b.released(true)
        } else if (kind === "hold") {
            b.pressed(null, b)
            b.pressAndHold(null, b)
            b.released(true)
        }
    }
    function clickButton(name) {
        const b = item(name)
        b.clicked(null, b)
    }

    function test_shutterDecisions_data() {
        const U = KT.Utilities
        return [
            { tag: "single: one shot on click", drive: U.DM_Single, acts: ["click"], calls: ["Release_one_shot"] },
            { tag: "single: long press releases once", drive: U.DM_Single, acts: ["hold"], calls: ["Release_one_shot"] },
            { tag: "self-timer: one shot", drive: U.DM_SelfTimer, acts: ["click"], calls: ["Release_one_shot"] },
            { tag: "burst: start on press, end on release", drive: U.DM_Burst, acts: ["press", "release"], calls: ["Release_cont_start", "Release_cont_end"] },
            { tag: "burst: a click adds nothing", drive: U.DM_Burst1, acts: ["click"], calls: ["Release_cont_start", "Release_cont_end"] },
            { tag: "bracket: nothing", drive: U.DM_Bracket, acts: ["click"], calls: [] },
            { tag: "bulb: clicks toggle", drive: U.DM_Single, ss: U.SS_Bulb, acts: ["click", "click"], calls: ["Release_cont_start", "Release_cont_end"] },
            { tag: "time: nothing on press", drive: U.DM_Single, ss: U.SS_Time, acts: ["press", "release"], calls: [] },
            { tag: "burst 6K/4K hold type: burst while held", drive: U.DM_Burst, burst: U.BS_6K4K, type: U.PQQ_4K_60p_Burst, acts: ["press", "release"], calls: ["4k_burst_start", "4k_burst_stop"] },
            { tag: "6K/4K start/stop toggles", drive: U.DM_4K6K, type: U.PQQ_4K_30p_Burst_SS, acts: ["click", "click"], calls: ["4k_burst_start", "4k_burst_stop"] },
            { tag: "6K/4K pre-burst", drive: U.DM_4K6K, type: U.PQQ_6K_30p_PreBurst, acts: ["click"], calls: ["4k_prewrite_req"] },
            { tag: "recording 4K outside 6K/4K: one shot", drive: U.DM_Burst, status: U.CamStatus_MovRec_4k, acts: ["click"], calls: ["Release_one_shot"] },
            { tag: "movie mode: the shutter records", drive: U.DM_Single, mode: U.RM_CreativeVideo, acts: ["click"], calls: ["MoveRec_Ctrl_Start"] },
            { tag: "movie shot mode: press does nothing", drive: U.DM_Burst, shot: U.Shot_Mode_Status_Movie, acts: ["press", "release"], calls: [] }
        ]
    }
    function test_shutterDecisions(data) {
        adapter.driveMode = data.drive
        if (data.ss !== undefined) adapter.shutterSpeed = data.ss
        if (data.burst !== undefined) adapter.burstSpeed = data.burst
        if (data.type !== undefined) adapter.picture4K6K = data.type
        if (data.mode !== undefined) adapter.recordingMode = data.mode
        if (data.shot !== undefined) adapter.shotModeStatus = data.shot
        if (data.status !== undefined) adapter.cameraStatus = data.status
        fakes.clearCalls()
        for (const a of data.acts)
            act(a)
        compare(camCalls(), data.calls)
    }

    // The AF/AE and movie buttons' long press and the shutter's cancelled press, sent as the
    // button's own signals (the shutter's long press is a row of the shutter decisions): a held
    // button acts on its release inside; a press taken away ends what it began.
    function test_roundButtonGestures_data() {
        const U = KT.Utilities
        return [
            { tag: "AF/AE held: half press on release", button: "afButton", drive: U.DM_Single,
              acts: ["press", "hold", "release"], calls: ["Release_halfs_start"] },
            { tag: "AF/AE pressed and released: nothing", button: "afButton", drive: U.DM_Single,
              acts: ["press", "release"], calls: [] },
            { tag: "movie held: recording on release", button: "movieRecButton", drive: U.DM_Single,
              acts: ["press", "hold", "release"], calls: ["MoveRec_Ctrl_Start"] },
            { tag: "movie pressed and released: nothing", button: "movieRecButton", drive: U.DM_Single,
              acts: ["press", "release"], calls: [] },
            { tag: "shutter cancelled: the burst ends", button: "shutterButton", drive: U.DM_Burst,
              acts: ["press", "cancel"], calls: ["Release_cont_start", "Release_cont_end"] }
        ]
    }
    function test_roundButtonGestures(data) {
        adapter.driveMode = data.drive
        fakes.clearCalls()
        const b = item(data.button)
        for (const a of data.acts) {
            if (a === "press")
                b.pressed(null, b)
            else if (a === "hold")
                b.pressAndHold(null, b)
            else if (a === "release")
                b.released(true)
            else if (a === "cancel")
                b.canceled()
        }
        compare(camCalls(), data.calls)
        window.captureControl.afaeStartFlg = false
        window.captureControl.movieRecStartFlg = false
    }

    function test_bulbShutterImagesAndAfaeEnd() {
        adapter.shutterSpeed = KT.Utilities.SS_Bulb
        act("click")
        verify(window.captureControl.bulbRecStartFlg)
        compare(String(item("shutterButton").source), "qrc:/images/15_shutter_y.svg")
        clickButton("afButton")
        verify(window.captureControl.afaeStartFlg)
        clickButton("afButton")
        verify(!window.captureControl.bulbRecStartFlg, "ending the half press ends the bulb exposure")
        compare(String(item("shutterButton").source), "qrc:/images/15_shutter.svg")
        compare(camCalls(), ["Release_cont_start", "Release_halfs_start", "Release_halfs_end"])
    }

    function test_avchdShowsBoxSendsNothing() {
        adapter.motionPictureFormat = KT.Utilities.MPF_AVCHD
        // (The new format reads the camera's movie qualities; the press is what is looked at.)
        fakes.clearCalls()
        clickButton("movieRecButton")
        tryVerify(function () { return boxes.shown.length === 1 }, 2000)
        compare(boxes.shown[0].text, qsTranslate("KTMainWindow", "confirm_message_14"))
        compare(camCalls(), [])
    }

    function test_remoteOnlyRecordingStarts() {
        window.captureControl.movieRecStartFlg = true
        adapter.results = {}
        adapter.cameraStatus = KT.Utilities.CamStatus_RemoteRec
        window.captureControl.movieRecStartFlg = true
        fakes.clearCalls()
        clickButton("movieRecButton")
        compare(camCalls(), ["MoveRec_Ctrl_Start"])
        adapter.streaming = true
        fakes.clearCalls()
        clickButton("movieRecButton")
        compare(camCalls(), ["MoveRec_Ctrl_Stop"])
    }

    function test_errorBlocksAllButAfae() {
        item("shutterButton").error = true
        item("movieRecButton").error = true
        act("click")
        act("hold")
        const movie = item("movieRecButton")
        movie.clicked(null, movie)
        movie.pressed(null, movie)
        movie.released(true)
        compare(camCalls(), [])
        clickButton("afButton")
        compare(camCalls(), ["Release_halfs_start"])
        item("shutterButton").error = false
        item("movieRecButton").error = false
    }

    function test_cameraReportedFocus() {
        const spy = afaeStopSpy
        spy.target = window
        spy.clear()
        adapter.afStatus = KT.Utilities.AfInfoStatus_OK
        adapter.af_frame_info_Changed()
        verify(window.captureControl.afaeStartFlg)
        compare(spy.count, 1, "afaeStop() is emitted also when the camera reports focus")
        compare(String(item("afButton").source), "qrc:/images/520_af_ae_push.svg")
        adapter.afStatus = KT.Utilities.AfInfoStatus_Unfocused
        adapter.af_frame_info_Changed()
        verify(!window.captureControl.afaeStartFlg)
        compare(spy.count, 2)
    }

    // ---- import ---------------------------------------------------------------------------------------

    function startRecording() {
        clickButton("movieRecButton")
        verify(window.importFlow.isWaiting)
    }
    function announceMovie(ok) {
        adapter.objectAddEventReceivedNotify()
        if (ok)
            copy.setObjectAddStateValue(0)
        else
            copy.objectAddErrorNotify()
    }

    function test_allMoviesFailInspection() {
        startRecording()
        announceMovie(false)
        announceMovie(false)
        verify(window.importFlow.isCopying)
        tryCompare(window.importFlow, "isCopying", false, 2000)
        compare(copy.list.length, 0)
        compare(boxes.shown.length, 0)
        const last = fakes.calls.filter(function (c) { return c.name === "camera_list_set_camera_tether_mode_status" })
        compare(last[last.length - 1].args[2], false, "the copy flag is cleared")
    }

    function test_announcementsCollected() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        startRecording()
        const flow = window.importFlow
        announceMovie(true)
        verify(flow.checkLastMovieTimer.running, "waiting for more")
        announceMovie(true)
        tryVerify(function () { return fakes.count("beginCopying") === 1 }, 2000)
        compare(copy.list.length, 2, "both within the quiet time")
        verify(!flow.isWaiting)
        announceMovie(true)
        compare(copy.list.length, 2, "after the wait ended nothing more is collected")
        verify(!flow.checkLastMovieTimer.running && !flow.gettingMovieTimer.running,
               "nor will be")
    }

    function test_confirmationOffStartsAndStopsLiveView() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        const spy = liveViewStopSpy
        spy.target = window
        spy.clear()
        startRecording()
        announceMovie(true)
        tryCompare(spy, "count", 1, 2000)
        const writes = fakes.calls.filter(function (c) { return c.name === "set objectAddState" })
                                  .map(function (c) { return c.args[0] })
        compare(writes, [0, 1], "confirm, then start")
    }

    function test_copiesOneAfterTheOther() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        startRecording()
        announceMovie(true)
        announceMovie(true)
        tryVerify(function () { return fakes.count("beginCopying") === 1 }, 2000)
        copy.progress = 1
        tryVerify(function () { return fakes.count("nextCopy") === 1 }, 5000)
        copy.progress = 1
        tryVerify(function () { return fakes.count("nextCopy") === 2 }, 5000)
        tryCompare(window.importFlow, "isCopying", false, 5000)
        const writes = fakes.calls.filter(function (c) { return c.name === "set objectAddState" })
                                  .map(function (c) { return c.args[0] })
        compare(writes, [0, 1, 0, 1])
    }

    // A save that fails at once ends the copy although the progress window never reached the
    // screen: such a window reports no visibility change when it goes.
    function test_failureBeforeTheProgressIsShownEndsTheCopy() {
        const flow = window.importFlow
        copy.list = [0]
        flow.isCopying = true
        flow.startImport()
        verify(flow.progressMovieDialog !== null)
        flow.transferFailed()
        verify(!flow.isCopying)
        compare(flow.progressMovieDialog, null)
    }

    function test_cancelDuringTheSecondOfThree() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        startRecording()
        announceMovie(true)
        announceMovie(true)
        announceMovie(true)
        tryVerify(function () { return fakes.count("beginCopying") === 1 }, 2000)
        copy.progress = 1
        tryVerify(function () { return fakes.count("nextCopy") === 1 }, 5000)
        copy.progress = 0.5
        window.importFlow.cancelMovie()
        const writes = fakes.calls.filter(function (c) { return c.name === "set objectAddState" })
                                  .map(function (c) { return c.args[0] })
        compare(writes, [0, 1, 0, 1, 2])
        copy.progress = 1
        verify(!window.importFlow.progressMovieTimer.running, "the copy steps have stopped")
        compare(fakes.count("nextCopy"), 1, "the third is never started")
    }

    function test_recordingStartDuringImport() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        startRecording()
        announceMovie(true)
        tryVerify(function () { return fakes.count("beginCopying") === 1 }, 2000)
        adapter.cameraStatus = KT.Utilities.CamStatus_MovRec_4k
        tryVerify(function () { return boxes.shown.length === 1 }, 2000)
        compare(boxes.shown[0].text, qsTranslate("KTMainWindow", "Failed to copy the file."))
        const writes = fakes.calls.filter(function (c) { return c.name === "set objectAddState" })
                                  .map(function (c) { return c.args[0] })
        compare(writes[writes.length - 1], 2, "the running copy stops")
    }

    function test_waitEndsWithoutTheMissingAnnouncement() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        startRecording()
        announceMovie(true)
        // Announced, but the file reception drops it without a word.
        adapter.objectAddEventReceivedNotify()
        tryVerify(function () { return fakes.count("beginCopying") === 1 }, 3000)
        compare(copy.list.length, 1)
    }

    function test_6K4KProgress() {
        applicationSettings.transConfirmDlgType = KT.ApplicationSettings.ConfirmDlgType_OFF
        copy.cut6K4KDataNum = 3
        copy.cut6K4KDataProgress = 0
        copy.setCut6K4KStateValue(0)
        const writes = function () {
            return fakes.calls.filter(function (c) { return c.name === "set cut6K4KState" })
                              .map(function (c) { return c.args[0] })
        }
        compare(writes(), [1], "started at once")
        const blank = qsTranslate("KTMainWindow", "confirm_message_17")
        verify(window.importFlow.cutText(0, 0).indexOf("00:00 0" + blank + "/3" + blank) >= 0,
               window.importFlow.cutText(0, 0))
        copy.cut6K4KDataProgress = 3
        tryVerify(function () { return writes().length === 2 }, 5000)
        compare(writes(), [1, 4], "complete once the progress reaches the count")
    }

    // The camera's adjustment reaches the tuning window and the button's text; an unknown
    // value leaves the window as it is; in intelligent auto plus only the separate value counts.
    function test_cameraAdjustmentReachesTheTuningWindow() {
        const wb = window.windowPopup("KTMainWBPopup")
        verify(wb !== null)
        adapter.wbAdjustAB = KT.Utilities.WBAdj_M4
        adapter.wbAdjustGM = KT.Utilities.WBAdj_P4
        compare(wb.valAB, KT.Utilities.WBAdj_M4)
        compare(wb.valGM, KT.Utilities.WBAdj_P4)
        compare(item("btnWBAdjust").optionText, "A4,G4")
        adapter.wbAdjustGM = KT.Utilities.WBAdj_Unknown
        compare(wb.valGM, KT.Utilities.WBAdj_P4)
        adapter.wbAdjustAB = KT.Utilities.WBAdj_Unknown
        compare(wb.valAB, KT.Utilities.WBAdj_M4)
        compare(item("btnWBAdjust").optionText, "A4,G4", "an unknown amber-blue value leaves the text")
        adapter.fromCamera("intelligentAutoMode", KT.Utilities.RM_IA_IntelligentAutoPlus)
        adapter.recordingMode = KT.Utilities.RM_IntelligentAuto
        adapter.wbAdjustABSep = KT.Utilities.WBAdj_P3
        compare(wb.valAB, KT.Utilities.WBAdj_P3)
        adapter.wbAdjustAB = KT.Utilities.WBAdj_M1
        compare(wb.valAB, KT.Utilities.WBAdj_P3, "the amber-blue value of the other mode")
        compare(item("btnWBAdjust").optionText, "B3")
        adapter.fromCamera("intelligentAutoMode", -1)
        adapter.wbAdjustAB = 0
        adapter.wbAdjustGM = 0
        adapter.wbAdjustABSep = 0
    }
}
