import QtQuick
import KT 1.0 as KT

// The camera side of the main window's tests: an adapter with the real property names and
// queries, whose capabilities come from `caps` (target -> {supported: [...], values: [...]}) and
// which records every call and every write in `calls` (in order, writes as "set <name>"); the
// file reception's import members; a flash adapter. A C++ test checks these names against the
// real adapter's meta-object.
//
// A window's write behaves as the adapter's accepted write: the property holds the new value and
// its change signal carries it once (the adapter signals the user's choice itself, since the
// camera's own report finds it stored). A write of the value held signals nothing, as the
// adapter's setter sends nothing then. A test plays the camera by setting a property (a value
// read) or emitting a count signal (a capability read); a setting whose accepted write the
// adapter also confirms with its inner signal (intelligentAutoMode, meteringMode, autoFocusMode,
// pictureSize, recMovie and the movie filter items) sends that signal on every write except the
// camera's own report, which a test plays with fromCamera(name, value).
QtObject {
    id: fakes

    property var calls: []

    function record(target, name, args) {
        calls = calls.concat([{ target: target, name: name, args: Array.prototype.slice.call(args) }])
    }
    function names(target) {
        return calls.filter(function (c) { return !target || c.target === target })
                    .map(function (c) { return c.name })
    }
    function count(name) {
        return calls.filter(function (c) { return c.name === name }).length
    }
    function clearCalls() {
        calls = []
    }
    function scripted(results, name, args, fallback) {
        const r = results[name]
        if (r === undefined)
            return fallback
        if (Array.isArray(r))
            return r.length > 0 ? r.shift() : fallback
        return typeof r === "function" ? r.apply(null, args) : r
    }

    property QtObject deviceAdapter: QtObject {
        id: adapter

        property var results: ({})
        property var caps: ({})
        // Writes are recorded while this is true (the tests set values without it).
        property bool recording: false
        property var errorCodes: []
        property var errorDates: []
        property int afStatus: KT.Utilities.AfInfoStatus_Unfocused
        property bool streaming: false
        property int sendCmdDevNum: 1
        property bool creativeVideoUpdate: false
        property bool heifAvailable: false

        property int recordingMode: -1
        property int intelligentAutoMode: -1
        property int creativeControlFilter: -1
        property int creativeControlFilterRatin: -1
        property int custom3Set: -1
        property int custom4Set: -1
        property int custom5Set: -1
        property int photoExposure: -1
        property int driveMode: -1
        property int intervalMode: -1
        property int selfTimer: -1
        property int selfTimerCustom: -1
        property int burstSpeed: -1
        property int meteringMode: -1
        property int shutterSpeed: -1
        property int shutterSpeedAngle: 0
        property int iso: -1
        property int isoAuto: -3
        property int isoGain: 65534
        property int aperture: 0
        property int exposureVal: -1
        property int exposureRangeMax: -1
        property int exposureRangeMin: -1
        property int picture4K6K: -1
        property int focusSelect: -1
        property int shotModeStatus: -1
        property int hdmiSdiStatus: 0
        property int cameraStatus: 0
        property int camConnectStatus: -1
        property int statusOfCards: 0
        property int fileTarget: -1
        property int pwTetherConnectMode: -1
        property bool camSupportPowerSaving: false
        property int btnAllCameraStatus: 0
        property int batteryLevel: 65535
        property real imageFreeSpace: 0
        property real image4KFreeSpace: 0
        property real secondFreeSpace: 0
        property real second4KFreeSpace: 0
        property string camName: ""
        property bool isCamerasConnected: true
        property bool isMultiviewMode: false
        property int creativeVideoAE: -1
        property int sqMotion: -1
        property int ssGain: 0
        property int whiteBalance: -1
        property int whiteBalanceKSet: -1
        property int wbAdjustAB: 0
        property int wbAdjustGM: 0
        property int wbAdjustABSep: 0
        property int focusMode: -1
        property int autoFocusMode: -1
        property bool sFrame_info: false
        property bool afAnimalRecognitionEnable: false
        property bool autoRecognizeAnimalEnable: false
        property int autoRecognizeAnimal: -1
        property bool automaticRecoEnable: false
        property int automaticReco: KT.Utilities.AutoReco_Unknown
        property bool autoRecognizeGeneralEnable: false
        property int autoRecognizeGeneral: -1
        property int autoRecognizeParts: -1
        property int imgInfoQuality: -1
        property int imgInfoJpegHeifMode: -1
        property int pictureSize: 0
        property int photoStyle: -1
        property int recMovie: 0
        property int motionPictureFormat: -1
        property int aspectRatio: -1
        property int exTelecon: -1
        property int systemFrequency: -1
        property int afFrameColor: 0
        // The movie filter items: none known.
        property var movieFrameRate: 0xFFFFFFFF
        property int moviePixel: 65535
        property int movieCompressMethod: 65535
        property int movieVFR: 65535
        property int movieHLG: 65535
        // The camera's recording qualities as it lists them: {id, fps, pixel, comp, bitrate,
        // vfr, hlg, sq, sd, cf}.
        property var movieQualities: []

        signal settingErrorNotify()
        signal mfAssistStartErrorNotify()
        signal wbErrorNotify()
        signal memoryCardNothingNotify()
        signal cameraErrorNotify(string individual_id)
        signal objectAddEventReceivedNotify()
        signal cameraStatusCompleteNotify()
        signal initSetupTetherModeChanged(int mode)
        signal switchCameraNotify(int dev_index)
        signal anotherCameraStatusChanged(int cameraStatus, string device_uuid)
        signal af_frame_info_Changed()
        signal recordingModeCapabilityFlgNumChanged()
        signal driveModeFlgNumChanged()
        signal recMovieFlgNumChanged()
        // The capability reads of the cells the window shows.
        signal creativeVideoAEFlgNumChanged()
        signal sqMotionFlgNumChanged()
        signal selfTimerFlgNumChanged()
        signal selfTimerCustomFlgNumChanged()
        signal picture4K6KTypeFlgNumChanged()
        signal focusSelectFlgNumChanged()
        signal pictureSizeFlgNumChanged()
        signal aspectRatioFlgNumChanged()
        signal exTeleconFlgNumChanged()
        signal imgInfoQualityFlgNumChanged()
        signal focusModeFlgNumChanged()
        signal autoFocusFlgNumChanged()
        signal photoStyleFlgNumChanged()
        signal meteringModeFlgNumChanged()
        signal whiteBalanceKSetFlgNumChanged()
        signal apertureFlgNumChanged()
        signal burstSpeedFlgNumChanged()
        signal creativeControlFilterFlgNumChanged()
        signal custom3SetFlgNumChanged()
        signal intelligentAutoModeFlgNumChanged()
        signal isoFlgNumChanged()
        signal isoGainFlgNumChanged()
        signal photoExposureFlgNumChanged()
        signal shutterSpeedFlgNumChanged()
        signal whiteBalanceFlgNumChanged()
        // The confirmations of the user's accepted writes.
        signal intelligentAutoModeInnerChanged(int value)
        signal meteringModeInnerChanged(int value)
        signal autoFocusModeInnerChanged(int value)
        signal pictureSizeInnerChanged(int value)
        signal recMovieInnerChanged(int value)
        signal movieFrameRateInnerChanged(var value)
        signal moviePixelInnerChanged(var value)
        signal movieCompressMethodInnerChanged(var value)
        signal movieVFRInnerChanged(var value)
        signal movieHLGInnerChanged(var value)

        function call(name, args, fallback) {
            fakes.record("deviceAdapter", name, args)
            return fakes.scripted(results, name, args, fallback)
        }
        readonly property int ok: KT.DeviceAdapter.Ternary_True
        readonly property int no: KT.DeviceAdapter.Ternary_False
        function supports(target, v) {
            const c = caps[target]
            return c !== undefined && c.supported !== undefined && c.supported.indexOf(v) >= 0 ? ok : no
        }
        function supportCount(target) {
            const c = caps[target]
            return c === undefined || c.supported === undefined ? 0 : c.supported.length
        }
        function listed(target, i) {
            const c = caps[target]
            return c === undefined || c.values === undefined || i >= c.values.length ? 0 : c.values[i]
        }
        function valueCount(target) {
            const c = caps[target]
            return c === undefined || c.values === undefined ? 0 : c.values.length
        }
        // A write through the property records itself.
        function noteWrite(name, value) {
            if (recording)
                fakes.record("deviceAdapter", "set " + name, [value])
        }
        // The camera's own report of a value: stored and signalled, without the confirmation
        // that only the user's write gets.
        property bool reporting: false
        function fromCamera(name, value) {
            reporting = true
            adapter[name] = value
            reporting = false
        }
        function confirmWrite(name, value, inner) {
            noteWrite(name, value)
            if (!reporting)
                inner(value)
        }

        onRecordingModeChanged: noteWrite("recordingMode", recordingMode)
        onIntelligentAutoModeChanged: confirmWrite("intelligentAutoMode", intelligentAutoMode, intelligentAutoModeInnerChanged)
        onCreativeControlFilterChanged: noteWrite("creativeControlFilter", creativeControlFilter)
        onCreativeControlFilterRatinChanged: noteWrite("creativeControlFilterRatin", creativeControlFilterRatin)
        onCustom3SetChanged: noteWrite("custom3Set", custom3Set)
        onCustom4SetChanged: noteWrite("custom4Set", custom4Set)
        onCustom5SetChanged: noteWrite("custom5Set", custom5Set)
        onPhotoExposureChanged: noteWrite("photoExposure", photoExposure)
        onDriveModeChanged: noteWrite("driveMode", driveMode)
        onIntervalModeChanged: noteWrite("intervalMode", intervalMode)
        onSelfTimerChanged: noteWrite("selfTimer", selfTimer)
        onSelfTimerCustomChanged: noteWrite("selfTimerCustom", selfTimerCustom)
        onBurstSpeedChanged: noteWrite("burstSpeed", burstSpeed)
        onMeteringModeChanged: confirmWrite("meteringMode", meteringMode, meteringModeInnerChanged)
        onShutterSpeedChanged: noteWrite("shutterSpeed", shutterSpeed)
        onShutterSpeedAngleChanged: noteWrite("shutterSpeedAngle", shutterSpeedAngle)
        onIsoChanged: noteWrite("iso", iso)
        onIsoAutoChanged: noteWrite("isoAuto", isoAuto)
        onIsoGainChanged: noteWrite("isoGain", isoGain)
        onApertureChanged: noteWrite("aperture", aperture)
        onExposureValChanged: noteWrite("exposureVal", exposureVal)
        onExposureRangeMaxChanged: noteWrite("exposureRangeMax", exposureRangeMax)
        onExposureRangeMinChanged: noteWrite("exposureRangeMin", exposureRangeMin)
        onPicture4K6KChanged: noteWrite("picture4K6K", picture4K6K)
        onFocusSelectChanged: noteWrite("focusSelect", focusSelect)
        onShotModeStatusChanged: noteWrite("shotModeStatus", shotModeStatus)
        onHdmiSdiStatusChanged: noteWrite("hdmiSdiStatus", hdmiSdiStatus)
        onCameraStatusChanged: noteWrite("cameraStatus", cameraStatus)
        onCamConnectStatusChanged: noteWrite("camConnectStatus", camConnectStatus)
        onStatusOfCardsChanged: noteWrite("statusOfCards", statusOfCards)
        onFileTargetChanged: noteWrite("fileTarget", fileTarget)
        onPwTetherConnectModeChanged: noteWrite("pwTetherConnectMode", pwTetherConnectMode)
        onCamSupportPowerSavingChanged: noteWrite("camSupportPowerSaving", camSupportPowerSaving)
        onBtnAllCameraStatusChanged: noteWrite("btnAllCameraStatus", btnAllCameraStatus)
        onBatteryLevelChanged: noteWrite("batteryLevel", batteryLevel)
        onImageFreeSpaceChanged: noteWrite("imageFreeSpace", imageFreeSpace)
        onImage4KFreeSpaceChanged: noteWrite("image4KFreeSpace", image4KFreeSpace)
        onSecondFreeSpaceChanged: noteWrite("secondFreeSpace", secondFreeSpace)
        onSecond4KFreeSpaceChanged: noteWrite("second4KFreeSpace", second4KFreeSpace)
        onCamNameChanged: noteWrite("camName", camName)
        onIsCamerasConnectedChanged: noteWrite("isCamerasConnected", isCamerasConnected)
        onIsMultiviewModeChanged: noteWrite("isMultiviewMode", isMultiviewMode)
        onCreativeVideoAEChanged: noteWrite("creativeVideoAE", creativeVideoAE)
        onSqMotionChanged: noteWrite("sqMotion", sqMotion)
        onSsGainChanged: noteWrite("ssGain", ssGain)
        onWhiteBalanceChanged: noteWrite("whiteBalance", whiteBalance)
        onWhiteBalanceKSetChanged: noteWrite("whiteBalanceKSet", whiteBalanceKSet)
        onWbAdjustABChanged: noteWrite("wbAdjustAB", wbAdjustAB)
        onWbAdjustGMChanged: noteWrite("wbAdjustGM", wbAdjustGM)
        onWbAdjustABSepChanged: noteWrite("wbAdjustABSep", wbAdjustABSep)
        onFocusModeChanged: noteWrite("focusMode", focusMode)
        onAutoFocusModeChanged: confirmWrite("autoFocusMode", autoFocusMode, autoFocusModeInnerChanged)
        onSFrame_infoChanged: noteWrite("sFrame_info", sFrame_info)
        onAfAnimalRecognitionEnableChanged: noteWrite("afAnimalRecognitionEnable", afAnimalRecognitionEnable)
        onAutoRecognizeAnimalEnableChanged: noteWrite("autoRecognizeAnimalEnable", autoRecognizeAnimalEnable)
        onAutoRecognizeAnimalChanged: noteWrite("autoRecognizeAnimal", autoRecognizeAnimal)
        onAutomaticRecoEnableChanged: noteWrite("automaticRecoEnable", automaticRecoEnable)
        onAutomaticRecoChanged: noteWrite("automaticReco", automaticReco)
        onAutoRecognizeGeneralEnableChanged: noteWrite("autoRecognizeGeneralEnable", autoRecognizeGeneralEnable)
        onAutoRecognizeGeneralChanged: noteWrite("autoRecognizeGeneral", autoRecognizeGeneral)
        onAutoRecognizePartsChanged: noteWrite("autoRecognizeParts", autoRecognizeParts)
        onImgInfoQualityChanged: noteWrite("imgInfoQuality", imgInfoQuality)
        onImgInfoJpegHeifModeChanged: noteWrite("imgInfoJpegHeifMode", imgInfoJpegHeifMode)
        onPictureSizeChanged: confirmWrite("pictureSize", pictureSize, pictureSizeInnerChanged)
        onPhotoStyleChanged: noteWrite("photoStyle", photoStyle)
        onRecMovieChanged: confirmWrite("recMovie", recMovie, recMovieInnerChanged)
        onMovieFrameRateChanged: confirmWrite("movieFrameRate", movieFrameRate, movieFrameRateInnerChanged)
        onMoviePixelChanged: confirmWrite("moviePixel", moviePixel, moviePixelInnerChanged)
        onMovieCompressMethodChanged: confirmWrite("movieCompressMethod", movieCompressMethod, movieCompressMethodInnerChanged)
        onMovieVFRChanged: confirmWrite("movieVFR", movieVFR, movieVFRInnerChanged)
        onMovieHLGChanged: confirmWrite("movieHLG", movieHLG, movieHLGInnerChanged)
        onMotionPictureFormatChanged: noteWrite("motionPictureFormat", motionPictureFormat)

        function recordingModeCapability(feature) { return supports("recordingMode", feature) }
        function recordingModeCapabilityNum() { return supportCount("recordingMode") }
        function intelligentAutoModeCapability(feature) { return supports("intelligentAutoMode", feature) }
        function intelligentAutoModeCapabilityNum() { return supportCount("intelligentAutoMode") }
        function creativeControlFilterCapability(feature) { return supports("creativeControlFilter", feature) }
        function creativeControlFilterCapabilityNum() { return supportCount("creativeControlFilter") }
        function creativeControlFilterRatinCapability(feature) { return supports("creativeControlFilterRatin", feature) }
        function creativeControlFilterRatinCapabilityNum() { return supportCount("creativeControlFilterRatin") }
        function custom3SetCapability(feature) { return supports("custom3Set", feature) }
        function custom3SetCapabilityNum() { return supportCount("custom3Set") }
        function custom4SetCapability(feature) { return supports("custom4Set", feature) }
        function custom4SetCapabilityNum() { return supportCount("custom4Set") }
        function custom5SetCapability(feature) { return supports("custom5Set", feature) }
        function custom5SetCapabilityNum() { return supportCount("custom5Set") }
        function photoExposureCapability(feature) { return supports("photoExposure", feature) }
        function photoExposureCapabilityNum() { return supportCount("photoExposure") }
        function driveModeCapability(feature) { return supports("driveMode", feature) }
        function driveModeCapabilityNum() { return supportCount("driveMode") }
        function intervalModeCapability(feature) { return supports("intervalMode", feature) }
        function intervalModeCapabilityNum() { return supportCount("intervalMode") }
        function selfTimerCapability(feature) { return supports("selfTimer", feature) }
        function selfTimerCapabilityNum() { return supportCount("selfTimer") }
        function selfTimerCustomCapability(feature) { return supports("selfTimerCustom", feature) }
        function selfTimerCustomCapabilityNum() { return supportCount("selfTimerCustom") }
        function burstSpeedCapability(feature) { return supports("burstSpeed", feature) }
        function burstSpeedCapabilityNum() { return supportCount("burstSpeed") }
        function meteringModeCapability(feature) { return supports("meteringMode", feature) }
        function meteringModeCapabilityNum() { return supportCount("meteringMode") }
        function shutterSpeedCapability(feature) { return supports("shutterSpeed", feature) }
        function shutterSpeedCapabilityNum() { return supportCount("shutterSpeed") }
        function isoCapability(feature) { return supports("iso", feature) }
        function creativeVideoAECapability(feature) { return supports("creativeVideoAE", feature) }
        function creativeVideoAECapabilityNum() { return supportCount("creativeVideoAE") }
        function sqMotionCapability(feature) { return supports("sqMotion", feature) }
        function sqMotionCapabilityNum() { return supportCount("sqMotion") }
        function picture4K6KCapability(feature) { return supports("picture4K6K", feature) }
        function picture4K6KCapabilityNum() { return supportCount("picture4K6K") }
        function focusSelectCapability(feature) { return supports("focusSelect", feature) }
        function focusSelectCapabilityNum() { return supportCount("focusSelect") }
        function whiteBalanceCapability(feature) { return supports("whiteBalance", feature) }
        function whiteBalanceCapabilityNum() { return supportCount("whiteBalance") }
        function focusModeCapability(feature) { return supports("focusMode", feature) }
        function focusModeCapabilityNum() { return supportCount("focusMode") }
        function autoFocusModeCapability(feature) { return supports("autoFocusMode", feature) }
        function autoFocusModeCapabilityNum() { return supportCount("autoFocusMode") }
        function whiteBalanceKSetCapability(feature) { return supports("whiteBalanceKSet", feature) }
        function whiteBalanceKSetCapabilityNum() { return supportCount("whiteBalanceKSet") }
        function imgInfoQualityCapability(feature) { return supports("imgInfoQuality", feature) }
        function imgInfoQualityCapabilityNum() { return supportCount("imgInfoQuality") }
        function photoStyleCapability(feature) { return supports("photoStyle", feature) }
        function photoStyleCapabilityNum() { return supportCount("photoStyle") }
        function apertureCapability(value) {
            const c = caps["aperture"]
            return c !== undefined && c.values !== undefined && c.values.indexOf(value) >= 0 ? ok : no
        }
        function apertureCapabilityNum() { return valueCount("aperture") }
        function apertureCapabilityValue(index) { return listed("aperture", index) }
        function isoCapabilityNum() { return supportCount("iso") }
        function isoCapabilityValue(index) { return listed("iso", index) }
        function isoGainCapabilityNum() { return valueCount("isoGain") }
        function isoGainCapabilityValue(index) { return listed("isoGain", index) }
        function shutterSpeedAngleCapabilityNum() { return valueCount("shutterSpeedAngle") }
        function shutterSpeedAngleCapabilityValue(index) { return listed("shutterSpeedAngle", index) }
        function pictureSizeCapabilityNum() { return valueCount("pictureSize") }
        function pictureSizeCapabilityValue(index) { return listed("pictureSize", index) }
        function recMovieCapability(feature) {
            return movieQualities.some(function (q) { return q.id === feature }) ? ok : no
        }
        function recMovieCapabilityNum() { return movieQualities.length }

        // The movie-quality list: the camera reports it with every column shown.
        function validDisplayMovQuality() { return ok }
        function updateDisplayMovQuality() {}
        function movieDetailDisplay(feature) { return ok }
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display() { return ok }
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List() { return call("adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List", arguments, ok) }
        function adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data() { return ok }
        function movieQuality(index, field) {
            return index < movieQualities.length ? movieQualities[index][field] : 0xFFFFFFFF
        }
        function mov_quality_list_number_of_quality() { return movieQualities.length }
        function mov_quality_list_data_video_quality(index) { return movieQuality(index, "id") }
        function mov_quality_list_data_pixels(index) { return movieQuality(index, "pixel") }
        function mov_quality_list_data_vfr(index) { return movieQuality(index, "vfr") }
        function mov_quality_list_data_hlg(index) { return movieQuality(index, "hlg") }
        function mov_quality_list_data_sq(index) { return movieQuality(index, "sq") }
        function mov_quality_list_data_ssd(index) { return 0 }
        function mov_quality_list_data_sd(index) { return movieQuality(index, "sd") }
        function mov_quality_list_data_cfexpress(index) { return movieQuality(index, "cf") }
        function mov_quality_list_data_frame_rate(index) { return index < movieQualities.length ? movieQualities[index].fps : "" }
        function mov_quality_list_data_compression_method(index) { return index < movieQualities.length ? movieQualities[index].comp : "" }
        function mov_quality_list_data_bit_rate(index) { return index < movieQualities.length ? movieQualities[index].bitrate : "" }
        // The filter window: the camera lists no filter values.
        function adp_KRV_func_api_Mov_Config_GetCapability() { return call("adp_KRV_func_api_Mov_Config_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Mov_Filter_GetCapability() { return call("adp_KRV_func_api_Mov_Filter_GetCapability", arguments, ok) }
        function adp_KRV_func_api_MovieFilter_Ctrl_Start() { return call("adp_KRV_func_api_MovieFilter_Ctrl_Start", arguments, ok) }
        function adp_KRV_func_api_MovieFilter_Ctrl_End(how) { return call("adp_KRV_func_api_MovieFilter_Ctrl_End", arguments, ok) }
        function movieFrameRateCapabilityNum() { return 0 }
        function moviePixelCapabilityNum() { return 0 }
        function movieCompressMethodCapabilityNum() { return 0 }
        function movieVFRCapabilityNum() { return 0 }
        function movieHLGCapabilityNum() { return 0 }
        function mov_quality_filter_frame_rate_value(index) { return 0xFFFFFFFF }
        function mov_quality_filter_frame_rate_string(index) { return "" }
        function mov_quality_filter_compression_method_value(index) { return 0xFFFFFFFF }
        function mov_quality_filter_compression_method_string(index) { return "" }
        function mov_quality_filter_pixel_value(index) { return 0xFFFFFFFF }
        function mov_quality_filter_vfr_value(index) { return 0xFFFFFFFF }
        function mov_quality_filter_hlg_value(index) { return 0xFFFFFFFF }

        function adp_KRV_func_api_Rec_Ctrl_Release_one_shot() { return call("adp_KRV_func_api_Rec_Ctrl_Release_one_shot", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_Release_cont_start() { return call("adp_KRV_func_api_Rec_Ctrl_Release_cont_start", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_Release_cont_end() { return call("adp_KRV_func_api_Rec_Ctrl_Release_cont_end", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_Release_halfs_start() { return call("adp_KRV_func_api_Rec_Ctrl_Release_halfs_start", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_Release_halfs_end() { return call("adp_KRV_func_api_Rec_Ctrl_Release_halfs_end", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_4k_burst_start() { return call("adp_KRV_func_api_Rec_Ctrl_4k_burst_start", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_4k_burst_stop() { return call("adp_KRV_func_api_Rec_Ctrl_4k_burst_stop", arguments, ok) }
        function adp_KRV_func_api_Rec_Ctrl_4k_prewrite_req() { return call("adp_KRV_func_api_Rec_Ctrl_4k_prewrite_req", arguments, ok) }
        function adp_KRV_func_api_MoveRec_Ctrl_Start() { return call("adp_KRV_func_api_MoveRec_Ctrl_Start", arguments, ok) }
        function adp_KRV_func_api_MoveRec_Ctrl_Stop() { return call("adp_KRV_func_api_MoveRec_Ctrl_Stop", arguments, ok) }
        function adp_KRV_func_api_RecInfo_BurstBracket_GetCapability() { return call("adp_KRV_func_api_RecInfo_BurstBracket_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_SelfTimer_GetCapability() { return call("adp_KRV_func_api_RecInfo_SelfTimer_GetCapability", arguments, ok) }
        function adp_KRV_func_api_CameraMode_GetCapability_Start() { return call("adp_KRV_func_api_CameraMode_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_BurstBracket_GetCapability_Start() { return call("adp_KRV_func_api_RecInfo_BurstBracket_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_SelfTimer_GetCapability_Start() { return call("adp_KRV_func_api_RecInfo_SelfTimer_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_IntervalInfo_GetCapability_Start() { return call("adp_KRV_func_api_IntervalInfo_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_4K6K_GetCapability_Start() { return call("adp_KRV_func_api_RecInfo_4K6K_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_SetupCfgInfo_GetCapability_Start() { return call("adp_KRV_func_api_SetupCfgInfo_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_SetupFilesCfgInfo_GetCapability_Start() { return call("adp_KRV_func_api_SetupFilesCfgInfo_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_Mov_Config_GetCapability_Start() { return call("adp_KRV_func_api_Mov_Config_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_Aperture_GetCapability_Start() { return call("adp_KRV_func_api_Aperture_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_SS_Get_Capability_Start() { return call("adp_KRV_func_api_SS_Get_Capability_Start", arguments, ok) }
        function adp_KRV_func_api_WB_GetCapability_Start() { return call("adp_KRV_func_api_WB_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_ISO_GetCapability_Start() { return call("adp_KRV_func_api_ISO_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_ImageInfo_GetCapability_Start() { return call("adp_KRV_func_api_ImageInfo_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_AF_Config_GetCapability_Start() { return call("adp_KRV_func_api_AF_Config_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_Metering_GetCapability_Start() { return call("adp_KRV_func_api_RecInfo_Metering_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_Exposure_GetCapability_Start() { return call("adp_KRV_func_api_Exposure_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_PhotoStyle_GetCapability_Start() { return call("adp_KRV_func_api_PhotoStyle_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_PhotoStyle2_GetCapability_Start() { return call("adp_KRV_func_api_PhotoStyle2_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecPreview_Cfg_GetCapability_Start() { return call("adp_KRV_func_api_RecPreview_Cfg_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_AF_Frame_GetCapability_Start() { return call("adp_KRV_func_api_RecInfo_AF_Frame_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame_Start() { return call("adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame_Start", arguments, ok) }
        function adp_KRV_func_api_AFMF_Cfg2_GetCapability_Start() { return call("adp_KRV_func_api_AFMF_Cfg2_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_Strobe_GetCapability_Start() { return call("adp_KRV_func_api_Strobe_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_Strobe2_GetCapability_Start() { return call("adp_KRV_func_api_Strobe2_GetCapability_Start", arguments, ok) }
        function adp_KRV_func_api_PowerSaving_GetCapability_Start() { return call("adp_KRV_func_api_PowerSaving_GetCapability_Start", arguments, ok) }
        function cameraStatusComplete() { call("cameraStatusComplete", arguments) }
        function set_file_target_for_camera_list() { call("set_file_target_for_camera_list", arguments) }
        // Both adjustments in one posted request: the camera takes them after the call returns,
        // and each changed one is signalled once.
        function setWbAdjust(ab, gm) {
            call("setWbAdjust", arguments)
            Qt.callLater(function () {
                wbAdjustAB = ab
                wbAdjustGM = gm
            })
        }
        function updateCreativeVideoMode() { return call("updateCreativeVideoMode", arguments, creativeVideoUpdate) }
        function imgInfoHeifModeAvailable() { return heifAvailable }
        function setup_info_error_code(index) { return index < errorCodes.length ? errorCodes[index] : 0 }
        function setup_info_error_date_time(index) { return index < errorDates.length ? errorDates[index] : "" }
        function af_status_ulAFStatus() { return afStatus }
        function camera_list_get_selected_camera_uuid() { return "uuid-1" }
        function camera_list_get_camera_streamingFunction(uuid) { return streaming }
        function camera_list_set_camera_tether_mode_status(uuid, flag, on) { call("camera_list_set_camera_tether_mode_status", arguments) }
        function getSendCmdDevNum() { return sendCmdDevNum }
        function isSupportMultiView() { return true }
    }

    // The import members of the file reception.
    property QtObject objectcopy: QtObject {
        id: copy
        property int objectAddState: 0
        property int cut6K4KState: -1
        property int cut6K4KDataNum: 0
        property int cut6K4KDataProgress: 0
        property var list: []
        property int current: -1
        property real progress: 0
        property int fileSizeMB: 10

        signal objectAddErrorNotify()
        signal transferErrorNotify(int reason, string fileName)
        // The file's name, then the reason, as the real text has them.
        function transferErrorText(reason, fileName) { return fileName + ": " + reason }

        function record(name, args) { fakes.record("objectcopy", name, args) }
        // The file reception's own announcement: the state changes and signals.
        // (The property's own change signal stands for the file reception's announcement.)
        // An announcement of the file reception always signals, also for an unchanged value;
        // writes of the window during it are recorded, the announced values are not. After an
        // announcement of the movie state the state reads -1 again, so that the window's
        // next write shows as a change.
        property bool announcing: false
        property int announced: -1
        function setObjectAddStateValue(v) {
            announcing = true
            announced = v
            objectAddState = -1
            objectAddState = v
            objectAddState = -1
            announcing = false
        }
        function setCut6K4KStateValue(v) {
            announcing = true
            announced = v
            cut6K4KState = -1
            cut6K4KState = v
            announcing = false
        }
        function byWindow(value) {
            return !announcing || (value !== -1 && value !== announced)
        }
        onObjectAddStateChanged: {
            if (byWindow(objectAddState))
                fakes.record("objectcopy", "set objectAddState", [objectAddState])
        }
        onCut6K4KStateChanged: {
            if (byWindow(cut6K4KState))
                fakes.record("objectcopy", "set cut6K4KState", [cut6K4KState])
        }
        function clearObjectCopys() { record("clearObjectCopys", arguments); list = []; current = -1 }
        function pushObjectCopys() { record("pushObjectCopys", arguments); list = list.concat([list.length]) }
        function objectCopysCount() { return list.length }
        function currentObjectCopySizeString() { return String(Math.max(0, current) * fileSizeMB) }
        function totalObjectCopysSizeString() { return String(list.length * fileSizeMB) }
        function beginCopying() { record("beginCopying", arguments); current = 0 }
        function setObjectCopyToCurrent() { record("setObjectCopyToCurrent", arguments); progress = 0 }
        function nextCopy() { record("nextCopy", arguments); current += 1 }
        function isFinalObjectCopy() { return current >= list.length }
        function currentObjectCopyIndex() { return current }
        function objectAddDataSizeString() { return String(fileSizeMB) }
        function objectAddDataOffsetSizeString() { return String(Math.floor(progress * fileSizeMB)) }
        function objectAddDataSizeProgress() { return progress }
        function setObjectAddOffsetSizeValue(v) { record("setObjectAddOffsetSizeValue", arguments) }
    }

    property QtObject flashAdapter: QtObject {
        property int flashMode: -1
        signal settingErrorNotify()
        function flashModeCapability(feature) { return KT.DeviceAdapter.Ternary_True }
        function flashModeCapabilityNum() { return 6 }
    }
}
