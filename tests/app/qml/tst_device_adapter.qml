import QtQuick
import QtTest
import KT 1.0 as KT

TestCase {
    name: "DeviceAdapter"

    function test_enumerations_data() {
        return [
            { tag: "Ternary_True", value: KT.DeviceAdapter.Ternary_True, expected: 1 },
            { tag: "Ternary_Unknown", value: KT.DeviceAdapter.Ternary_Unknown, expected: -1 },
            { tag: "MovCfgQ_Max", value: KT.DeviceAdapter.MovCfgQ_Max, expected: 170 },
            { tag: "MovCfgQ_Mp4_Fdh_Ex", value: KT.DeviceAdapter.MovCfgQ_Mp4_Fdh_Ex, expected: 108 },
            { tag: "MovCfgQ_Mp4_Fhd_60p__50mbps_Ipb_Ex",
              value: KT.DeviceAdapter.MovCfgQ_Mp4_Fhd_60p__50mbps_Ipb_Ex, expected: 137 },
            { tag: "a Utilities value through the adapter",
              value: KT.DeviceAdapter.RM_ProgramAE, expected: 1 },
            { tag: "the adapter's own AR_Max", value: KT.DeviceAdapter.AR_Max, expected: 12 },
            { tag: "the adapter's own AR_2_1", value: KT.DeviceAdapter.AR_2_1, expected: 11 },
            { tag: "Utilities' AR_Max", value: KT.Utilities.AR_Max, expected: 9 },
            { tag: "AR_Unknown", value: KT.DeviceAdapter.AR_Unknown, expected: -1 },
            { tag: "BL_Ac", value: KT.DeviceAdapter.BL_Ac, expected: 65530 },
            { tag: "CM_HEIF_RAW", value: KT.DeviceAdapter.CM_HEIF_RAW, expected: 10 },
            { tag: "HlgShootingType_4K", value: KT.DeviceAdapter.HlgShootingType_4K, expected: 3 },
            { tag: "STOC_Protected", value: KT.DeviceAdapter.STOC_Protected, expected: 2 },
            { tag: "DEVSEARCH_STATUS_Stop", value: KT.DeviceSearch.DEVSEARCH_STATUS_Stop,
              expected: 0 },
            { tag: "DEVSEARCH_MODE_LAN", value: KT.DeviceSearch.DEVSEARCH_MODE_LAN, expected: 2 }
        ]
    }
    function test_enumerations(data) {
        compare(data.value, data.expected)
    }

    // What the QML root (start-up and quit) and the connect, search and camera-list windows
    // call of the adapters.
    function test_invokables_data() {
        const adapter = [
            "adp_KRV_func_api_Init", "adp_KRV_func_api_Finish", "adp_KRV_func_api_DbgLog_Config",
            "adp_KRV_func_api_Set_SendCommand_RetryType_Config",
            "adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config", "adp_KRV_func_api_Set_Awake_Msg",
            "adp_KRV_func_api_Reg_NotifyCallback",
            "adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config",
            "adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config",
            "adp_KRV_func_api_ptpip_Set_Pc_Name", "adp_KRV_func_api_ptpip_Set_Ip_Addr",
            "adp_KRV_func_api_CloseSession", "adp_KRV_func_api_OpenSession", "stopCallbackThread",
            "ptpip_enhance_security_active_password_dialog",
            "camera_list_number_of_camera", "camera_list_get_camera_serial_number",
            "camera_list_get_camera_individual_id", "camera_list_get_camera_modelName",
            "camera_list_get_camera_power_mode", "camera_list_get_camera_tether_mode_status",
            "camera_list_get_camera_sendCmdEnable", "camera_list_get_camera_liveViewEnable",
            "camera_list_get_camera_dev_index", "camera_list_set_camera_value",
            "camera_list_update_camera_list", "camera_list_set_camera_tether_mode_status",
            "camera_list_set_camera_sendCmdEnable", "camera_list_set_camera_liveViewEnable",
            "camera_list_get_selected_camera_uuid", "camConnectDeviceStatus", "isBatteryLevelAC",
            "isSupportMultiView", "adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu",
            "adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode",
            "adp_KRV_func_api_Select_Device_Start", "updateLiveviewSelectCamera",
            "connectEnableDevice", "searchAddedDevice", "closeCustomDialog",
            "hlgShootingTypeCapability", "setLiveviewMode_Async", "cameraStatusComplete"
        ]
        let rows = adapter.map(function (name) {
            return { tag: name, target: deviceAdapter, name: name }
        })
        rows.push({ tag: "flashAdapter.Reg_NotifyCallback", target: flashAdapter,
                    name: "adp_KRV_func_api_Reg_NotifyCallback" })
        rows.push({ tag: "flashAdapter.stopCallbackThread", target: flashAdapter,
                    name: "stopCallbackThread" })
        rows.push({ tag: "deviceSearch.startSearch", target: deviceAdapter.deviceSearch,
                    name: "startSearch" })
        rows.push({ tag: "deviceSearch.stopSearch", target: deviceAdapter.deviceSearch,
                    name: "stopSearch" })
        return rows
    }
    function test_invokables(data) {
        compare(typeof data.target[data.name], "function")
    }

    function test_callsWithoutACamera() {
        compare(deviceAdapter.isSupportMultiView(), true)
        // A property here; the method of the same name is for the C++ callers.
        compare(deviceAdapter.isMultiviewMode, false)
        // Overloads by index and by uuid both resolve; the defaults when nothing is connected.
        compare(deviceAdapter.camera_list_get_camera_dev_index(5), 0)
        compare(deviceAdapter.camera_list_get_camera_individual_id(0), "")
        compare(deviceAdapter.camera_list_get_camera_individual_id("no-such-uuid"), "")
        // The default argument "All": no camera, no session.
        compare(deviceAdapter.adp_KRV_func_api_OpenSession(), KT.DeviceAdapter.Ternary_False)
        compare(deviceAdapter.hlgShootingTypeCapability(1), KT.DeviceAdapter.Ternary_False)
        compare(deviceAdapter.deviceSearch.devSearchStatus,
                KT.DeviceSearch.DEVSEARCH_STATUS_Unknown)
        compare(deviceAdapter.isCamerasConnected, false)
        compare(deviceAdapter.camConnectStatus, KT.Utilities.CamConnectSts_Unknown)
        verify(deviceAdapter.searchList !== undefined)
    }

    function test_publishedObjects() {
        verify(videoImageInfo !== null)
        compare(videoImageInfo, deviceAdapter.liveViewManager)
        compare(videoImageInfo.videoImageStatus, 0)
        verify(objectcopy !== null)
        compare(previewImageInfo.orientation, 0)
        compare(previewImageInfo.scale, 1.0)
        verify(deviceAdapter.videoSource !== null)
    }

    function test_uncreatableTypes_data() {
        return [
            { tag: "DeviceAdapter" }, { tag: "FlashAdapter" }, { tag: "VideoImageInfo" },
            { tag: "VideoAdapter" }, { tag: "PreviewImageInfo" }, { tag: "DeviceSearch" },
            { tag: "ObjectCopy" }
        ]
    }
    function test_uncreatableTypes(data) {
        let error = ""
        try {
            Qt.createQmlObject("import KT 1.0 as KT; KT." + data.tag + " { }", this, data.tag)
        } catch (e) {
            error = e.qmlErrors.map(function (q) { return q.message }).join("; ")
        }
        verify(error.indexOf("Uncreatable") >= 0, error)
    }
}
