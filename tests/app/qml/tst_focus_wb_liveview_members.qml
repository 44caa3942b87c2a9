import QtQuick
import QtTest
import KT 1.0 as KT

// What the QML reaches of the adapter's focus, AF overlay, white-balance and live-view members,
// under their own names (misspellings included).
TestCase {
    name: "FocusWbLiveViewMembers"

    function test_properties_data() {
        const names = [
            "focusMode", "autoFocusMode", "customMulti", "autoRecognizeAnimal",
            "autoRecognizeAnimalEnable", "autoRecognizeGeneral", "autoRecognizeGeneralEnable",
            "autoRecognizeParts", "autoRecognizePartsEnable", "automaticReco",
            "automaticRecoEnable", "afmfMode", "mfAssistMode", "pinpointMode", "lvMagMode",
            "pinpAspectRatio", "focusSelect", "picture4K6K", "af_magnify", "mf_magnify",
            "lvMag_magnify", "assistType", "mfa_mode", "sFrame_info", "sFrame_outer_posX",
            "sFrame_outer_posY", "sFrame_outer_sizeW", "sFrame_outer_sizeH", "sFrame_mag_posX",
            "sFrame_mag_posY", "sFrame_mag_sizeW", "sFrame_mag_sizeH", "afFrame_pos_X",
            "afFrame_pos_Y", "afFrame_pos_pin_X", "afFrame_pos_pin_Y", "mfFrame_pos_X",
            "mfFrame_pos_Y", "lvMag_pos_X", "lvMag_pos_Y", "afFrame_asp_x", "afFrameColor",
            "afFramesMax", "afPointScopeEnable", "afAnimalRecognitionEnable", "lvMagEnable",
            "afPDAFEnable", "afState", "whiteBalance", "whiteBalanceKSet", "wbAdjustAB",
            "wbAdjustGM", "wbAdjustABSep", "wbset_pos_X", "wbset_pos_Y", "isMultiviewMode",
            "imageQuality", "displayImgQuality", "lvShootingStatus", "usbMode",
            "liveview_size_width", "liveview_size_height", "lvGDraw_diagonal_rotation",
            "lvcShowLvControlItem", "videoSource", "liveViewManager"
        ]
        return names.map(function (name) { return { tag: name, name: name } })
    }
    function test_properties(data) {
        verify(data.name in deviceAdapter, data.name)
        verify(deviceAdapter[data.name] !== undefined, data.name)
    }

    function test_invokables_data() {
        const names = [
            "adp_KRV_func_api_AF_Config_GetCapability", "adp_KRV_func_api_AF_Config_GetCapability_Start",
            "adp_KRV_func_api_AF_Config_Set_AF_Mode_Param",
            "adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start",
            "adp_KRV_func_api_AF_Config_Set_AF_Area_Param",
            "adp_KRV_func_api_AF_Config_Set_AF_Area_Param_Start",
            "adp_KRV_func_api_AF_Config_Set_AF_Area_Param_CustomMulti",
            "adp_KRV_func_api_AF_Config_Set_AF_Area_Param_CustomMulti_Start",
            "adp_KRV_func_api_AFMF_Cfg2_GetCapability", "adp_KRV_func_api_AFMF_Cfg2_GetCapability_Start",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param",
            "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide",
            "adp_KRV_func_api_RecInfo_4K6K_GetCapability",
            "adp_KRV_func_api_RecInfo_4K6K_GetCapability_Start",
            "adp_KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param",
            "adp_KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param",
            "adp_KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param",
            "adp_KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param_Start",
            "focusModeCapability", "autoFocusModeCapability", "customMultiCapability",
            "afmfModeCapability", "mfAssistModeCapability", "pinpointModeCapability",
            "lvMagModeCapability", "focusSelectCapability", "picture4K6KCapability",
            "focusModeCapabilityNum", "autoFocusModeCapabilityNum", "customMultiCapabilityNum",
            "afmfModeCapabilityNum", "mfAssistModeCapabilityNum", "pinpointModeCapabilityNum",
            "lvMagModeCapabilityNum", "focusSelectCapabilityNum", "picture4K6KCapabilityNum",
            "adp_KRV_func_api_GetAFInfo", "adp_KRV_func_api_GetAFInfo_Start",
            "adp_KRV_func_api_AF_Info_Get_Disp_Frame", "adp_KRV_func_api_AF_Info_Get_FaceInfo",
            "adp_KRV_func_api_AF_Info_Get_TrackingInfo",
            "adp_KRV_func_api_RecInfo_AF_Frame_GetCapability",
            "adp_KRV_func_api_RecInfo_AF_Frame_GetCapability_Start",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame_Start",
            "adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Set_Multi_AF_Frame",
            "adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame",
            "af_status_ulAFStatus", "af_display_DispInfo", "af_pdaf_display_DispInfo",
            "af_faceinfo_face_detect_faceid", "af_human_detect_info_confidence",
            "af_tracking_tracking_area_img_img_width", "af_pdaf_cluster_x", "af_pdaf_cluster_y",
            "af_pdaf_frame_size_w", "af_pdaf_frame_size_h", "af_onepoin_frame_pos_X",
            "af_pinpoin_frame_lower_rightY", "af_afmulti_pos_size", "af_cmulti_table_data",
            "adp_KRV_func_api_WB_GetCapability", "adp_KRV_func_api_WB_GetCapability_Start",
            "adp_KRV_func_api_Get_WB_Info", "adp_KRV_func_api_Get_WB_Info_Start",
            "adp_KRV_func_api_WB_GetParam", "adp_KRV_func_api_WB_GetParam_Start",
            "adp_KRV_func_api_WB_Get_KSet", "adp_KRV_func_api_WB_Get_ADJ_AB",
            "adp_KRV_func_api_WB_Get_ADJ_GM", "adp_KRV_func_api_WB_Get_ADJ_AB_Sep",
            "adp_KRV_func_api_WB_Set_Param", "adp_KRV_func_api_WB_Set_Param_Start",
            "adp_KRV_func_api_WB_Set_K_Set", "adp_KRV_func_api_WB_Set_ADJ_AB",
            "adp_KRV_func_api_WB_Set_ADJ_GM", "adp_KRV_func_api_WB_Set_ADJ_AB_Sep",
            "adp_KRV_func_api_WB_Set_ADJ", "adp_KRV_func_api_WB_Set_ADJ_Start", "setWbAdjust",
            "adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ", "adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ",
            "adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ", "adp_KRV_func_api_WB_Set_WSET_Set_Req_Param",
            "whiteBalanceCapability", "whiteBalanceKSetCapability", "whiteBalanceCapabilityNum",
            "whiteBalanceKSetCapabilityNum",
            "adp_KRV_func_api_Ctrl_LiveView_Start", "adp_KRV_func_api_Ctrl_LiveView_Start_Start",
            "adp_KRV_func_api_Ctrl_LiveView_Stop", "adp_KRV_func_api_Ctrl_LiveView_Stop_Start",
            "setLiveviewPause", "setLiveviewMode", "setLiveviewMode_Async",
            "setLiveviewMultiViewPort", "setLiveviewMultiPage", "setLiveviewMultiPageMode",
            "isLiveviewMultiViewPortEnable", "isSupportMultiView",
            "adp_KRV_func_api_LiveView_Str_Get_Recom_Img",
            "adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start",
            "adp_KRV_func_api_LiveView_Str_Get_Trans_Img",
            "adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start",
            "adp_KRV_func_api_LiveView_Str_Set_Trans_Img", "setLiveviewMultiImgSingleQuality",
            "lv_image_quality_list_data_display", "lv_image_quality_list_data_resolution",
            "adp_KRV_func_api_Get_Lv_Composite_Info",
            "adp_KRV_func_api_Lv_Composite_Get_Shooting_Status",
            "adp_KRV_func_api_Lv_Composite_Get_Shooting_Information",
            "lv_composite_shooting_information_remaining_time",
            "lv_composite_shooting_information_number_completed_shots",
            "lv_composite_shooting_information_elapsed_shoot_time",
            "adp_KRV_func_api_Mnt_Ctrl_LiveView_Start", "adp_KRV_func_api_Mnt_Ctrl_LiveView_Stop",
            "adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode", "adp_KRV_func_api_Get_LiveView_data",
            "adp_KRV_func_api_Get_LiveView_data_Start"
        ]
        return names.map(function (name) { return { tag: name, name: name } })
    }
    function test_invokables(data) {
        compare(typeof deviceAdapter[data.name], "function", data.name)
    }

    function test_signals_data() {
        const names = [
            "focusModeInnerChanged", "autoFocusModeInnerChanged", "autoFocusFlgNumChanged",
            "focusModeFlgNumChanged", "customMultiFlgNumChanged", "picture4K6KFpsFlgNumChanged",
            "af_frame_info_Changed", "af_pdaf_frame_numChanged", "af_detect_frame_info_Changed",
            "whiteBalanceInnerChanged", "wbErrorNotify", "settingErrorNotify",
            "whiteBalanceFlgNumChanged", "whiteBalanceKSetFlgNumChanged", "imgQualityChanged",
            "imageQualityFlgNumChanged", "isMultiviewModeChanged", "usbModeChanged"
        ]
        return names.map(function (name) { return { tag: name, name: name } })
    }
    function test_signals(data) {
        verify(deviceAdapter[data.name] !== undefined, data.name)
        compare(typeof deviceAdapter[data.name].connect, "function", data.name)
    }

    function test_queriesWithoutACamera() {
        compare(deviceAdapter.af_faceinfo_face_detect_faceid(0), -1)
        compare(deviceAdapter.af_human_detect_info_confidence(3), 0)
        compare(deviceAdapter.af_pdaf_cluster_x(800), 0)
        compare(deviceAdapter.lv_image_quality_list_data_resolution(3), "")
        compare(deviceAdapter.adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(10, 20, 30, 40),
                KT.DeviceAdapter.Ternary_False)
        compare(deviceAdapter.af_pinpoin_frame_pos_X(), 10)
        compare(deviceAdapter.focusModeCapability(KT.Utilities.FM_AF), KT.DeviceAdapter.Ternary_False)
        compare(KT.DeviceAdapter.WB_Whiteset, 6)
    }
}
