import QtQuick
import KT 1.0 as KT

// The scenes of main_screens: the fake adapter set up as a camera reports itself, the main
// window shown and, for the popup scenes, the button clicked that opens it.
Item {
    id: root

    property var window: null

    function caps() {
        const U = KT.Utilities
        const a = fakes.deviceAdapter
        a.caps = {
            recordingMode: { supported: [U.RM_IntelligentAuto, U.RM_ProgramAE, U.RM_AperturePriorityAE, U.RM_ShutterPriorityAE, U.RM_ManualExposure, U.RM_CreativeVideo, U.RM_Custom1, U.RM_Custom2, U.RM_Custom3] },
            creativeVideoAE: { supported: [U.RM_CV_ProgramAE, U.RM_CV_AperturePriorityAE, U.RM_CV_ShutterPriorityAE, U.RM_CV_ManualExposure] },
            creativeControlFilterRatin: { supported: [U.RM_CC_Pop, U.RM_CC_Retro, U.RM_CC_OldDays, U.RM_CC_HighKey, U.RM_CC_LowKey, U.RM_CC_Sepia, U.RM_CC_Monochrome, U.RM_CC_DynamicMonochrome, U.RM_CC_RoughMonochrome, U.RM_CC_SilkyMonochrome, U.RM_CC_ImpressiveArt, U.RM_CC_HighDynamic, U.RM_CC_CrossProcess, U.RM_CC_ToyPhoto, U.RM_CC_ToyPop, U.RM_CC_BleachBypass, U.RM_CC_Diorama, U.RM_CC_SoftFocus, U.RM_CC_Fantasy, U.RM_CC_CrossFilter, U.RM_CC_OnePointColor, U.RM_CC_Sunshine] },
            aperture: { supported: [28, 40, 56, 80, 110], values: [28, 40, 56, 80, 110] },
            shutterSpeed: { supported: [U.SS_60, U.SS_125, U.SS_250, U.SS_500] },
            iso: { supported: [-1, 100, 200, 400, 800, 1600, 3200, 6400], values: [-1, 100, 200, 400, 800, 1600, 3200, 6400] },
            whiteBalance: { supported: [U.WB_Auto, U.WB_Daylight, U.WB_Cloud, U.WB_Shade, U.WB_Tengsten, U.WB_Flash, U.WB_K_Set] },
            driveMode: { supported: [U.DM_Single, U.DM_Burst, U.DM_Bracket, U.DM_SelfTimer, U.DM_Interval, U.DM_4K6K] },
            burstSpeed: { supported: [U.BS_HighSpeed, U.BS_HighSpeedLiveView, U.BS_MiddleSpeedLiveView, U.BS_LowSpeedLiveView, U.BS_EleFastSH] },
            selfTimer: { supported: [U.SFT_10s, U.SFT_10s_3, U.SFT_2s, U.SFT_Custom] },
            selfTimerCustom: { supported: [U.SFT_C_10s, U.SFT_C_5s, U.SFT_C_3s, U.SFT_C_2s] },
            focusMode: { supported: [U.FM_AF_S, U.FM_AF_C, U.FM_MF] },
            autoFocusMode: { supported: [U.AFM_Face, U.AFM_Tracking, U.AFM_225Point, U.AFM_1Point, U.AFM_Pinpoint] },
            meteringMode: { supported: [U.MM_Pattern, U.MM_Center, U.MM_Spot] },
            whiteBalanceKSet: { supported: [30, 31, 32] },
            intervalMode: { supported: [U.INTM_Interval] }
        }
        a.camName = "DC-X1"
        a.recordingMode = U.RM_ProgramAE
        a.aperture = 40
        a.shutterSpeed = U.SS_125
        a.iso = 400
        a.whiteBalance = U.WB_Daylight
        a.driveMode = U.DM_Single
        a.intervalMode = U.INTM_Interval
        a.burstSpeed = U.BS_HighSpeed
        a.selfTimer = U.SFT_Custom
        a.selfTimerCustom = U.SFT_C_5s
        a.focusMode = U.FM_AF_S
        a.autoFocusMode = U.AFM_Tracking
        a.meteringMode = U.MM_Pattern
        a.whiteBalanceKSet = 31
        a.exposureVal = 15
        a.exposureRangeMin = 0
        a.exposureRangeMax = 30
        a.creativeVideoAE = U.RM_CV_AperturePriorityAE
        a.batteryLevel = 50
        a.imageFreeSpace = 1234
        a.secondFreeSpace = 5025
        a.statusOfCards = KT.DeviceAdapter.STOC_Normal
        a.motionPictureFormat = U.MPF_MP4
        a.movieQualities = [
            { id: 371, fps: "59.94p", pixel: U.MP_C4K_17_9_4096_2160, comp: "1,3,4", bitrate: "150M",
              vfr: 0, hlg: 1, sq: 0, sd: 1, cf: 1 },
            { id: 187, fps: "59.94p", pixel: U.MP_4K_16_9_3840_2160, comp: "1,3,4", bitrate: "150M",
              vfr: 1, hlg: 2, sq: 1, sd: 1, cf: 1 }
        ]
        a.recMovie = 187
    }

    function button(name) {
        return find(window.contentItem, name)
    }
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const f = find(item.children[i], name)
            if (f !== null)
                return f
        }
        return null
    }

    Timer {
        id: later
        interval: 300
        property var action: null
        onTriggered: action()
    }
    function after(action) {
        later.action = action
        later.start()
    }

    Component.onCompleted: {
        caps()
        const U = KT.Utilities
        const a = fakes.deviceAdapter
        applicationSettings.windowSize = scene === "main_compact" ? KT.ApplicationSettings.WindowShrinked
                                                                  : KT.ApplicationSettings.WindowExpanded
        if (scene === "popup_cc")
            a.recordingMode = U.RM_CreativeControl
        if (scene === "popup_drive_burst") {
            a.caps = Object.assign(a.caps, { driveMode: { supported: [] } })
            a.driveMode = U.DM_Burst
        }
        if (scene === "popup_selftimer") {
            a.caps = Object.assign(a.caps, { driveMode: { supported: [] } })
            a.driveMode = U.DM_SelfTimer
        }
        const c = Qt.createComponent("qrc:/qml/capture/KTMainWindow.qml")
        if (c.status !== Component.Ready) {
            console.log(c.errorString())
            Qt.exit(2)
            return
        }
        window = c.createObject(root)
        window.cameraValueGetComplete()
        window.visible = true
        switch (scene) {
        case "popup_option":
            after(function () { button("btnOptionWhiteBalance").clickSub() })
            break
        case "popup_values":
            after(function () { button("btnOptionIso").clickTextRealSub() })
            break
        case "popup_recording_mode":
            after(function () { button("btnOptionRecordingMode").clickSub() })
            break
        case "popup_creative_video":
            after(function () {
                button("btnOptionRecordingMode").clickSub()
                later.action = function () {
                    const nested = window.optionComponentsProvider.creativeVideoPopup
                    const rp = find(window.contentItem, "optionRecordingModeButtonPopup")
                    for (const o of rp.objects) {
                        if (o.target === "creativeVideoAE")
                            o.clickSub()
                    }
                }
                later.start()
            })
            break
        case "popup_cc":
            after(function () { window.recordingModeClicked() })
            break
        case "popup_drive_select":
        case "popup_drive_burst":
            after(function () { button("btnOptionDriveMode").hooks.click() })
            break
        case "popup_selftimer":
            after(function () {
                button("btnOptionDriveMode").hooks.click()
                later.action = function () {
                    const p = find(window.contentItem, "optionButtonSelfTimerPopup")
                    p.openCustom()
                }
                later.start()
            })
            break
        case "main_mask":
            a.cameraStatus = U.CamStatus_Processing
            break
        case "main_camera_error":
            a.errorCodes = [387]
            a.errorDates = ["2026-12-14 10:20:30"]
            after(function () { a.cameraErrorNotify("Studio A") })
            break
        default:
            break
        }
    }
}
