import QtQuick
import KT 1.0 as KT

// The camera side as the windows see it, recording every call in one list (so that the order
// across the adapters shows). Results are scripted per member name in `results` of each fake: a
// value, or a function of the call's arguments; a list is consumed one answer per call.
QtObject {
    id: fakes

    property var calls: []

    function record(target, name, args) {
        calls = calls.concat([{ target: target, name: name,
                                args: Array.prototype.slice.call(args) }])
    }
    // The names called, optionally of one target only.
    function names(target) {
        return calls.filter(function (c) { return !target || c.target === target })
                    .map(function (c) { return c.name })
    }
    function callsOf(name) {
        return calls.filter(function (c) { return c.name === name })
    }
    function count(name) {
        return callsOf(name).length
    }
    function clearCalls() {
        calls = []
    }
    function reset() {
        calls = []
        adapter.reset()
        flash.reset()
        fakeUtilities.reset()
    }
    function scripted(results, name, args, fallback) {
        const r = results[name]
        if (r === undefined)
            return fallback
        if (Array.isArray(r))
            return r.length > 0 ? r.shift() : fallback
        return typeof r === "function" ? r.apply(null, args) : r
    }

    // A camera of the table: serial, uuid, devIndex, individualId, modelName, power, tether,
    // sendCmd, liveView, supportHLG, enableHLG, setupFiles, fwup, ac, hlgType, hlgCaps.
    function camera(fields) {
        return Object.assign({ uuid: "", devIndex: 0, individualId: "", modelName: "DC-X1",
                               power: true, tether: 0, sendCmd: false, liveView: false,
                               supportHLG: false, enableHLG: false, setupFiles: false,
                               fwup: false, ac: false, hlgType: 0, hlgCaps: [], lan: false },
                             fields)
    }

    // A search-list item as the search publishes it.
    function searchItem(fields) {
        return searchItemComponent.createObject(fakes, fields)
    }
    property Component searchItemComponent: Component {
        QtObject {
            property int devIndex: 0
            property string devMakerName: "KARVO"
            property string devModelName: "DC-X1"
            property string devFrlyName: ""
            property bool enable: false
            property bool authorize: true
            property int connectMode: 0
            property string ip: ""
            property string devSerialNo: ""
            property bool enableTls: false
        }
    }

    property QtObject deviceAdapter: QtObject {
        id: adapter

        property var results: ({})
        // Camera-list entries (serials in list order) and the connected cameras by serial.
        property var listedSerials: []
        property var cameras: ({})

        property string camName: ""
        property int camConnectStatus: KT.Utilities.CamConnectSts_Unknown
        property string camCurrentSelectedSerialNo: ""
        property bool isCamerasConnected: false
        property int cameraStatus: KT.Utilities.CamStatus_Standby
        property int connectionType: 0
        property bool camFirmUpEnable: false
        property bool setupFilesCfgSetEnable: false
        property bool pscSupportHLG: false
        property bool pscEnableHLG: false
        property int pscHlgShootingType: 0
        property int btnAllCameraStatus: KT.Utilities.BtnAllCameraStatus_Unchecked
        property bool isMultiviewMode: false
        property var searchList: []
        property int fwupPercent: 0
        property bool fwupResult: true
        // What the white-balance adjustment reads.
        property int recordingMode: KT.Utilities.RM_ProgramAE
        property int intelligentAutoMode: KT.Utilities.RM_IA_IntelligentAuto
        property int wbAdjustAB: 10
        property int wbAdjustABSep: 10
        // What the live-view panel reads: no magnification, no lens zoom, no menu control.
        property int af_magnify: 0
        property int mf_magnify: 0
        property int lvMag_magnify: 0
        function magnifyTenths() { return 0 }
        property int afFramesMax: 0
        property bool recCtrlMenuEnable: false
        property bool zoomLensCtrlEnable: false
        property int zoomLensWide: 0
        property int zoomLensTele: 0
        property int zoomLensLen: 0
        property bool displayImgQuality: false
        // Written by the live-view window when its control items show or hide.
        property bool lvcShowLvControlItem: false
        // What the option buttons and the shared functions read: nothing known of the camera.
        property int afFrameColor: 0
        property int shotModeStatus: KT.Utilities.Shot_Mode_Status_Unknown
        property int creativeVideoAE: -1
        property int imgInfoJpegHeifMode: -1
        property bool afAnimalRecognitionEnable: false
        property bool autoRecognizeAnimalEnable: false
        property bool autoRecognizeGeneralEnable: false
        property bool automaticRecoEnable: false
        property int autoRecognizeAnimal: -1
        property int autoRecognizeGeneral: -1
        property int autoRecognizeParts: -1
        property int automaticReco: -1

        signal notifyConnectErrorMessage(int type, string cameraName, int code)
        signal cameraStatusCompleteNotify()
        signal firmwareUpdateCompleted()
        signal switchCameraNotify(int dev_index)
        signal cameraListChanged()
        signal initSetupTetherModeChanged(int mode)
        signal hlgShootingTypeChanged(int value)

        property QtObject deviceSearch: QtObject {
            id: search
            property var results: ({})
            property int devSearchStatus: KT.DeviceSearch.DEVSEARCH_STATUS_Unknown
            property bool backgroundSearch: false
            property bool addSearchMode: false
            function startSearch(background, addSearchMode, searchMode) {
                fakes.record("deviceSearch", "startSearch", arguments)
                return fakes.scripted(results, "startSearch", arguments, true)
            }
            function stopSearch() { fakes.record("deviceSearch", "stopSearch", arguments) }
        }

        function reset() {
            results = {}
            search.results = {}
            listedSerials = []
            cameras = {}
            camName = ""
            camConnectStatus = KT.Utilities.CamConnectSts_Unknown
            camCurrentSelectedSerialNo = ""
            isCamerasConnected = false
            cameraStatus = KT.Utilities.CamStatus_Standby
            connectionType = 0
            camFirmUpEnable = false
            setupFilesCfgSetEnable = false
            pscSupportHLG = false
            pscEnableHLG = false
            pscHlgShootingType = 0
            btnAllCameraStatus = KT.Utilities.BtnAllCameraStatus_Unchecked
            isMultiviewMode = false
            searchList = []
            fwupPercent = 0
            fwupResult = true
            search.devSearchStatus = KT.DeviceSearch.DEVSEARCH_STATUS_Unknown
            search.backgroundSearch = false
            search.addSearchMode = false
        }

        // The table of connected cameras in camera-list order.
        function setCameras(records) {
            const byserial = {}
            for (let i = 0; i < records.length; ++i)
                byserial[records[i].serial] = fakes.camera(records[i])
            cameras = byserial
            listedSerials = records.map(function (r) { return r.serial })
        }
        function entry(i) {
            if (i < 0 || i >= listedSerials.length)
                return null
            const c = cameras[listedSerials[i]]
            return c !== undefined && c.connected !== false ? c : null
        }
        function field(i, name, fallback) {
            const c = entry(i)
            return c === null ? fallback : c[name]
        }
        function byUuid(uuid) {
            for (const serial in cameras) {
                if (cameras[serial].uuid === uuid)
                    return cameras[serial]
            }
            return null
        }

        function call(name, args, fallback) {
            fakes.record("deviceAdapter", name, args)
            return fakes.scripted(results, name, args, fallback)
        }
        readonly property int ok: KT.DeviceAdapter.Ternary_True

        // Start-up, session and quit.
        function adp_KRV_func_api_Init() { return call("adp_KRV_func_api_Init", arguments, ok) }
        function adp_KRV_func_api_Set_SendCommand_RetryType_Config() { return call("adp_KRV_func_api_Set_SendCommand_RetryType_Config", arguments, ok) }
        function adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config() { return call("adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config", arguments, ok) }
        function adp_KRV_func_api_DbgLog_Config() { return call("adp_KRV_func_api_DbgLog_Config", arguments, ok) }
        function adp_KRV_func_api_Reg_NotifyCallback() { return call("adp_KRV_func_api_Reg_NotifyCallback", arguments, ok) }
        function adp_KRV_func_api_Set_Awake_Msg(msg) { return call("adp_KRV_func_api_Set_Awake_Msg", arguments, ok) }
        function adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(ms) { return call("adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config", arguments, ok) }
        function adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(search, timeOut) { return call("adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config", arguments, ok) }
        function adp_KRV_func_api_ptpip_Set_Pc_Name(length, name) { return call("adp_KRV_func_api_ptpip_Set_Pc_Name", arguments, ok) }
        function adp_KRV_func_api_ptpip_Set_Ip_Addr(address) { return call("adp_KRV_func_api_ptpip_Set_Ip_Addr", arguments, ok) }
        function ptpip_enhance_security_active_password_dialog() { call("ptpip_enhance_security_active_password_dialog", arguments) }
        function ptpip_enhance_security_close_password_dialog() { call("ptpip_enhance_security_close_password_dialog", arguments) }
        function ptpip_enhance_security_show_change_password_dialog(devIndex, serial) { call("ptpip_enhance_security_show_change_password_dialog", arguments) }
        function stopCallbackThread() { call("stopCallbackThread", arguments) }
        // Live view, as the live-view window's start-up and tether mode use it (not recorded:
        // the chains these tests compare are the main object's).
        function adp_KRV_func_api_Ctrl_LiveView_Start() { return ok }
        function adp_KRV_func_api_Ctrl_LiveView_Stop() { return ok }
        function adp_KRV_func_api_Ctrl_LiveView_Stop_Start() { return ok }
        function isSupportMultiView() { return false }
        function setLiveviewPause() {}
        // What the main window's option buttons ask: no drive modes, no HEIF.
        function driveModeCapabilityNum() { return 0 }
        function imgInfoHeifModeAvailable() { return false }
        function updateCreativeVideoMode() { return false }
        function camera_list_get_camera_power_mode_DisplayList(uuid) {
            const c = byUuid(uuid)
            return c !== null && c.power
        }
        // What the main window and its movie-quality window read of a camera whose values are
        // not read yet: no recording modes, no movie qualities (the built-in list, empty).
        function recordingModeCapabilityNum() { return 0 }
        function recordingModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function aspectRatioCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function aspectRatioCapabilityNum() { return 0 }
        function recPreviewModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function recPreviewModeCapabilityNum() { return 0 }
        function focusModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function focusModeCapabilityNum() { return 0 }
        function photoExposureCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function photoExposureCapabilityNum() { return 0 }
        function creativeVideoAECapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function creativeVideoAECapabilityNum() { return 0 }
        function sqMotionCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function sqMotionCapabilityNum() { return 0 }
        function creativeControlFilterRatinCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function creativeControlFilterRatinCapabilityNum() { return 0 }
        function intelligentAutoModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function intelligentAutoModeCapabilityNum() { return 0 }
        function custom4SetCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function custom4SetCapabilityNum() { return 0 }
        function custom5SetCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function custom5SetCapabilityNum() { return 0 }
        function driveModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function burstSpeedCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function burstSpeedCapabilityNum() { return 0 }
        function selfTimerCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function selfTimerCapabilityNum() { return 0 }
        function selfTimerCustomCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function selfTimerCustomCapabilityNum() { return 0 }
        function picture4K6KCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function picture4K6KCapabilityNum() { return 0 }
        function focusSelectCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function focusSelectCapabilityNum() { return 0 }
        function shutterSpeedCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function shutterSpeedCapabilityNum() { return 0 }
        function whiteBalanceCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function whiteBalanceCapabilityNum() { return 0 }
        function whiteBalanceKSetCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function whiteBalanceKSetCapabilityNum() { return 0 }
        function imgInfoQualityCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function imgInfoQualityCapabilityNum() { return 0 }
        function autoFocusModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function autoFocusModeCapabilityNum() { return 0 }
        function photoStyleCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function photoStyleCapabilityNum() { return 0 }
        function meteringModeCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function meteringModeCapabilityNum() { return 0 }
        function recMovieCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function recMovieCapabilityNum() { return 0 }
        function creativeControlFilterCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function creativeControlFilterCapabilityNum() { return 0 }
        function custom3SetCapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function custom3SetCapabilityNum() { return 0 }
        function apertureCapabilityValue(index) { return 0 }
        function apertureCapabilityNum() { return 0 }
        function isoCapabilityValue(index) { return 0 }
        function isoCapabilityNum() { return 0 }
        function isoGainCapabilityValue(index) { return 0 }
        function isoGainCapabilityNum() { return 0 }
        function shutterSpeedAngleCapabilityValue(index) { return 0 }
        function shutterSpeedAngleCapabilityNum() { return 0 }
        function pictureSizeCapabilityValue(index) { return 0 }
        function pictureSizeCapabilityNum() { return 0 }
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display() { return KT.DeviceAdapter.Ternary_False }
        function adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data() { return ok }
        function validDisplayMovQuality() { return KT.DeviceAdapter.Ternary_False }
        function updateDisplayMovQuality() {}
        function adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List() { return KT.DeviceAdapter.Ternary_False }
        function mov_quality_list_number_of_quality() { return 0 }
        // No composite shooting.
        function lv_composite_shooting_information_remaining_time() { return 0 }
        function lv_composite_shooting_information_number_completed_shots() { return 0 }
        function lv_composite_shooting_information_elapsed_shoot_time() { return 0 }
        // The AF overlay's queries: no AF information.
        function af_status_ulAFStatus() { return KT.Utilities.AfInfoStatus_Unfocused }
        function af_pdaf_frame_num_X() { return 0 }
        function af_pdaf_frame_num_Y() { return 0 }
        function af_pinpoin_frame_area_width() { return 0 }
        function af_pinpoin_frame_area_height() { return 0 }
        function af_pinpoin_frame_pos_X() { return 0 }
        function af_pinpoin_frame_pos_Y() { return 0 }
        function af_pinpoin_frame_upper_leftX() { return 0 }
        function af_pinpoin_frame_upper_leftY() { return 0 }
        function af_pinpoin_frame_lower_rightX() { return 0 }
        function af_pinpoin_frame_lower_rightY() { return 0 }
        function af_pinpoin_frame_centerX() { return 0 }
        function af_pinpoin_frame_centerY() { return 0 }
        function adp_KRV_func_api_CloseSession(uuid) { return call("adp_KRV_func_api_CloseSession", arguments, ok) }
        function adp_KRV_func_api_Finish() { return call("adp_KRV_func_api_Finish", arguments, ok) }

        // Search and connection.
        function connectEnableDevice() { return call("connectEnableDevice", arguments, ok) }
        function searchAddedDevice() { return call("searchAddedDevice", arguments, ok) }
        function camera_list_update_camera_list(isSearch) { return call("camera_list_update_camera_list", arguments, 1) }
        function adp_KRV_func_api_Select_Device_Start(devIndex) { return call("adp_KRV_func_api_Select_Device_Start", arguments, ok) }
        function updateLiveviewSelectCamera() { call("updateLiveviewSelectCamera", arguments) }
        function closeCustomDialog(type) { call("closeCustomDialog", arguments) }

        // Camera list.
        function camera_list_number_of_camera() { return listedSerials.length }
        function camera_list_get_number_of_displayed_camera() {
            let n = 0
            for (let i = 0; i < listedSerials.length; ++i)
                n += entry(i) !== null ? 1 : 0
            return n
        }
        function camConnectDeviceStatus(i) { return entry(i) !== null }
        function camera_list_get_camera_serial_number(i) { return i >= 0 && i < listedSerials.length ? listedSerials[i] : "" }
        function camera_list_get_camera_uuid(i) { return field(i, "uuid", "") }
        function camera_list_get_camera_dev_index(i) { return field(i, "devIndex", 0) }
        function camera_list_get_camera_individual_id(i) { return field(i, "individualId", "") }
        function camera_list_get_camera_modelName(i) { return field(i, "modelName", "") }
        function camera_list_get_camera_power_mode(i) { return field(i, "power", false) }
        function camera_list_get_camera_tether_mode_status(i) { return field(i, "tether", 0) }
        function camera_list_get_camera_sendCmdEnable(i) { return field(i, "sendCmd", false) }
        function camera_list_get_camera_liveViewEnable(i) { return field(i, "liveView", false) }
        function camera_list_get_camera_supportHLG(i) { return field(i, "supportHLG", false) }
        function camera_list_get_camera_enableHLG(i) { return field(i, "enableHLG", false) }
        function camera_list_get_camera_setupFilesCfgSet(i) { return field(i, "setupFiles", false) }
        function camera_list_get_camera_support_FWUP(i) { return field(i, "fwup", false) }
        function camera_list_get_camera_is_lan(i) { return field(i, "lan", false) }
        function camera_list_get_selected_camera_uuid() {
            const c = cameras[camCurrentSelectedSerialNo]
            return c !== undefined ? c.uuid : ""
        }
        function camera_list_set_camera_value(i, serial, power) {
            call("camera_list_set_camera_value", arguments)
            if (i < 0 || i >= listedSerials.length)
                return
            const list = listedSerials.slice()
            list[i] = serial
            listedSerials = list
            if (cameras[serial] !== undefined)
                cameras[serial].power = power
        }
        // The camera's record keeps the flag.
        function camera_list_set_camera_tether_mode_status(uuid, flag, on) {
            call("camera_list_set_camera_tether_mode_status", arguments)
            const c = byUuid(uuid)
            if (c !== null)
                c.tether = on ? (c.tether | flag) : (c.tether & ~flag)
        }
        function camera_list_set_camera_sendCmdEnable(i, on) {
            call("camera_list_set_camera_sendCmdEnable", arguments)
            if (entry(i) !== null)
                entry(i).sendCmd = on
        }
        function camera_list_set_camera_liveViewEnable(i, on) {
            call("camera_list_set_camera_liveViewEnable", arguments)
            if (entry(i) !== null)
                entry(i).liveView = on
        }
        function isBatteryLevelAC(devIndex) {
            for (const serial in cameras) {
                if (cameras[serial].devIndex === devIndex)
                    return cameras[serial].ac
            }
            return false
        }
        function adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(uuid) { return call("adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu", arguments, ok) }
        function adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(uuid, mode) { return call("adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode", arguments, ok) }

        // HLG.
        function getPscHlgShootingTypeByUUID(uuid) {
            const c = byUuid(uuid)
            return c !== null ? c.hlgType : 0
        }
        function hlgShootingTypeCapability(feature, uuid) {
            const c = byUuid(uuid)
            return c !== null && c.hlgCaps.indexOf(feature) >= 0 ? ok : KT.DeviceAdapter.Ternary_False
        }
        // A posted write: when the request runs the camera takes the type, and the selected
        // camera's is held and signalled once (for every accepted write: the adapter does not
        // compare).
        function setPscHlgShootingTypeByUUID(uuid, value) {
            call("setPscHlgShootingTypeByUUID", arguments)
            Qt.callLater(function () {
                const c = byUuid(uuid)
                if (c !== null)
                    c.hlgType = value
                if (uuid === "" || uuid === camera_list_get_selected_camera_uuid()) {
                    pscHlgShootingType = value
                    hlgShootingTypeChanged(value)
                }
            })
        }

        // Preferences and firmware.
        function updateCopyPcMask() { call("updateCopyPcMask", arguments) }
        function firmware_update_get_data_frame() { return fwupPercent }
        function firmware_update_get_result() { return fwupResult }
        property int settingsFileError: 0
        function setup_file_config_setting_last_error() { return settingsFileError }
        function firmware_update_finish_progress() {
            call("firmware_update_finish_progress", arguments)
            fwupPercent = 0
            fwupResult = false
        }
        // A bool, as the real member gives.
        function adp_KRV_func_api_FirmwareUpdate_start(uuid, path, needReset) { return call("adp_KRV_func_api_FirmwareUpdate_start", arguments, true) }

        // The chains of camera reads.
        function set_file_target_for_camera_list() { call("set_file_target_for_camera_list", arguments) }
        function adp_KRV_func_api_CameraMode_GetCapability() { return call("adp_KRV_func_api_CameraMode_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_BurstBracket_GetCapability() { return call("adp_KRV_func_api_RecInfo_BurstBracket_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_SelfTimer_GetCapability() { return call("adp_KRV_func_api_RecInfo_SelfTimer_GetCapability", arguments, ok) }
        function adp_KRV_func_api_IntervalInfo_GetCapability() { return call("adp_KRV_func_api_IntervalInfo_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_4K6K_GetCapability() { return call("adp_KRV_func_api_RecInfo_4K6K_GetCapability", arguments, ok) }
        function adp_KRV_func_api_SetupCfgInfo_GetCapability() { return call("adp_KRV_func_api_SetupCfgInfo_GetCapability", arguments, ok) }
        function adp_KRV_func_api_SetupFilesCfgInfo_GetCapability() { return call("adp_KRV_func_api_SetupFilesCfgInfo_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Mov_Config_GetCapability() { return call("adp_KRV_func_api_Mov_Config_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Mov_Filter_GetCapability() { return call("adp_KRV_func_api_Mov_Filter_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Aperture_GetCapability() { return call("adp_KRV_func_api_Aperture_GetCapability", arguments, ok) }
        function adp_KRV_func_api_SS_Get_Capability() { return call("adp_KRV_func_api_SS_Get_Capability", arguments, ok) }
        function adp_KRV_func_api_WB_GetCapability() { return call("adp_KRV_func_api_WB_GetCapability", arguments, ok) }
        function adp_KRV_func_api_ISO_GetCapability() { return call("adp_KRV_func_api_ISO_GetCapability", arguments, ok) }
        function adp_KRV_func_api_ImageInfo_GetCapability() { return call("adp_KRV_func_api_ImageInfo_GetCapability", arguments, ok) }
        function adp_KRV_func_api_AF_Config_GetCapability() { return call("adp_KRV_func_api_AF_Config_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_Metering_GetCapability() { return call("adp_KRV_func_api_RecInfo_Metering_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Exposure_GetCapability() { return call("adp_KRV_func_api_Exposure_GetCapability", arguments, ok) }
        function adp_KRV_func_api_PhotoStyle_GetCapability() { return call("adp_KRV_func_api_PhotoStyle_GetCapability", arguments, ok) }
        function adp_KRV_func_api_PhotoStyle2_GetCapability() { return call("adp_KRV_func_api_PhotoStyle2_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecPreview_Cfg_GetCapability() { return call("adp_KRV_func_api_RecPreview_Cfg_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_AF_Frame_GetCapability() { return call("adp_KRV_func_api_RecInfo_AF_Frame_GetCapability", arguments, ok) }
        function adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame() { return call("adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame", arguments, ok) }
        function adp_KRV_func_api_AFMF_Cfg2_GetCapability() { return call("adp_KRV_func_api_AFMF_Cfg2_GetCapability", arguments, ok) }
        function adp_KRV_func_api_PowerSaving_GetCapability() { return call("adp_KRV_func_api_PowerSaving_GetCapability", arguments, ok) }
        function adp_KRV_func_api_Get_HDMI_SDI_Status() { return call("adp_KRV_func_api_Get_HDMI_SDI_Status", arguments, ok) }
        function adp_KRV_func_api_LensZoom_Get_Info() { return call("adp_KRV_func_api_LensZoom_Get_Info", arguments, ok) }
        function adp_KRV_func_api_GetBatteryInfo() { return call("adp_KRV_func_api_GetBatteryInfo", arguments, ok) }
        function adp_KRV_func_api_Get_Rec_Info() { return call("adp_KRV_func_api_Get_Rec_Info", arguments, ok) }
        function adp_KRV_func_api_Get_WB_Info() { return call("adp_KRV_func_api_Get_WB_Info", arguments, ok) }
        function adp_KRV_func_api_GetAFInfo() { return call("adp_KRV_func_api_GetAFInfo", arguments, ok) }
        function adp_KRV_func_api_Get_Lv_Composite_Info() { return call("adp_KRV_func_api_Get_Lv_Composite_Info", arguments, ok) }
        function adp_KRV_func_api_Get_NoiseReduction_RemainingTime() { return call("adp_KRV_func_api_Get_NoiseReduction_RemainingTime", arguments, ok) }
        // The queued forms.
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
    }

    property QtObject flashAdapter: QtObject {
        id: flash
        property var results: ({})
        function reset() { results = {} }
        function call(name, args) {
            fakes.record("flashAdapter", name, args)
            return fakes.scripted(results, name, args, KT.DeviceAdapter.Ternary_True)
        }
        function adp_KRV_func_api_Reg_NotifyCallback() { return call("adp_KRV_func_api_Reg_NotifyCallback", arguments) }
        function stopCallbackThread() { call("stopCallbackThread", arguments) }
        function adp_KRV_func_api_Strobe_GetCapability() { return call("adp_KRV_func_api_Strobe_GetCapability", arguments) }
        function adp_KRV_func_api_Strobe2_GetCapability() { return call("adp_KRV_func_api_Strobe2_GetCapability", arguments) }
        // The flash window's counts: no flash attached.
        function flashDimmerCapabilityNum() { return 0 }
        function flashModeCapabilityNum() { return 0 }
        function flashSyncCapabilityNum() { return 0 }
        function flashAdjustCapabilityNum() { return 0 }
        function flashManualCapabilityNum() { return 0 }
        function exposureLinkCapabilityNum() { return 0 }
        function wirelessModeCapabilityNum() { return 0 }
        function wirelessChannelCapabilityNum() { return 0 }
        function wirelessFPCapabilityNum() { return 0 }
        function wirelessComPowerCapabilityNum() { return 0 }
        function buildInFlashDimmerCapabilityNum() { return 0 }
        function aGroupDimmerCapabilityNum() { return 0 }
        function bGroupDimmerCapabilityNum() { return 0 }
        function cGroupDimmerCapabilityNum() { return 0 }
        function buildInFlashAdjustCapabilityNum() { return 0 }
        function aGroupFlashAdjustCapabilityNum() { return 0 }
        function bGroupFlashAdjustCapabilityNum() { return 0 }
        function cGroupFlashAdjustCapabilityNum() { return 0 }
        function buildInFlashManualCapabilityNum() { return 0 }
        function aGroupFlashManualCapabilityNum() { return 0 }
        function bGroupFlashManualCapabilityNum() { return 0 }
        function cGroupFlashManualCapabilityNum() { return 0 }
    }

    // The file reception, as far as the main object uses it.
    property QtObject objectcopy: QtObject {
        function interruptForQuit() { fakes.record("objectcopy", "interruptForQuit", arguments) }
    }

    // The desktop services: the choosers answer as scripted, the rest is the real object's.
    property QtObject utilities: QtObject {
        id: fakeUtilities
        property QtObject real: null
        property var results: ({})

        signal preferenceWindowVisibleChangedNotify(bool flg)
        signal preferenceWindowActiveNotify()
        signal searchCamWindowVisibleChangedNotify(bool flg)
        signal activateWindowNotify()

        function reset() { results = {} }
        function call(name, args, fallback) {
            fakes.record("utilities", name, args)
            return fakes.scripted(results, name, args, fallback)
        }
        function getFontFamily() { return real.getFontFamily() }
        function isMac() { return false }
        function get_APPLICATION_VERSION_STRING() { return real.get_APPLICATION_VERSION_STRING() }
        function get_APPLICATION_VERSION_NAME_STRING() { return real.get_APPLICATION_VERSION_NAME_STRING() }
        function validateUrl(text) { return real.validateUrl(text) }
        function qUrlToLocalFile(url) { return real.qUrlToLocalFile(url) }
        function qUrlToLocalFileWithoutNative(url) { return real.qUrlToLocalFileWithoutNative(url) }
        function getLanguageType() { return real.getLanguageType() }
        function enumExposureToVal(eVal) { return real.enumExposureToVal(eVal) }
        function enumWbKSetToVal(eVal) { return real.enumWbKSetToVal(eVal) }
        function enumFlashAdjToVal(eVal) { return real.enumFlashAdjToVal(eVal) }
        function enumFlashManualToVal(eVal) { return real.enumFlashManualToVal(eVal) }
        function availableDesktopX(x, y) { return real.availableDesktopX(x, y) }
        function availableDesktopY(x, y) { return real.availableDesktopY(x, y) }
        function availableDesktopWidth(x, y) { return real.availableDesktopWidth(x, y) }
        function availableDesktopHeight(x, y) { return real.availableDesktopHeight(x, y) }
        function windowFrameMargins(window) { return real.windowFrameMargins(window) }
        function preferenceWindowActive() { call("preferenceWindowActive", arguments) }
        // Recorded only: the real one would hide the test's own window too.
        function hideEveryWindow() { call("hideEveryWindow", arguments) }
        function movieQualityWindowVisibleChanged(flg) { call("movieQualityWindowVisibleChanged", arguments) }
        function selectFolder() { return call("selectFolder", arguments, "") }
        function selectFolderFrom(folder) { return call("selectFolderFrom", arguments, "") }
        function selectFirmwareFile() { return call("selectFirmwareFile", arguments, "") }
        function selectFolderClose() { call("selectFolderClose", arguments) }
        function selectCameraSetting(uuid, fileType) { return call("selectCameraSetting", arguments, KT.Utilities.CST_Cancel) }
        function searchCamWindowVisibleChanged(flg) {
            call("searchCamWindowVisibleChanged", arguments)
            searchCamWindowVisibleChangedNotify(flg)
        }
        function preferenceWindowVisibleChanged(flg) {
            call("preferenceWindowVisibleChanged", arguments)
            preferenceWindowVisibleChangedNotify(flg)
        }
    }
}
