// Capture control's members reach the QML under their own names (the documents bind by name: a
// renamed member shows only as a run-time warning there): each property with its change signal
// and writability, each signal, each invokable, and the overloads published per argument count.
#include <gtest/gtest.h>

#include <QFile>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "support/published_names.h"

using namespace karvotether;
using krv::test::names;

namespace {

void expectPublished(const char* list, bool (*kindOk)(QMetaMethod::MethodType)) {
    krv::test::expectPublished(DeviceAdapter::staticMetaObject, list, kindOk);
}

// Properties and the change signal each notifies with, by name; the alias properties share the
// signal of the setting they stand for.
struct PropertyCase {
    const char* names;
    bool writable;
};

TEST(CaptureNames, EveryPropertyWithItsChangeSignalAndWritability) {
    const QMetaObject& mo = DeviceAdapter::staticMetaObject;
    const PropertyCase cases[] = {
        // exposure
        {"aperture shutterSpeed shutterSpeedAngle iso isoAuto isoGain exposureVal "
         "exposureRangeMax exposureRangeMin",
         true},
        // camera mode, drive and timers
        {"recordingMode intelligentAutoMode creativeControlFilter creativeControlFilterRatin "
         "custom3Set custom4Set custom5Set photoExposure picture4K6K driveMode intervalMode "
         "selfTimer selfTimerCustom burstSpeed meteringMode exTelecon sceneGuideScene",
         true},
        // identity, selection and feature switches
        {"camName camSerialNo camCurrentSelectedSerialNo camIndividualId camMaker camModelName "
         "camFirmVer camFirmUpEnable camSupportPowerSaving camConnectStatus connectionType "
         "afPointScopeEnable afAnimalRecognitionEnable changeSystemFreqEnable afFramesMax "
         "recCtrlMenuEnable setupFilesCfgSetEnable lvMagEnable afPDAFEnable pwTetherConnectMode "
         "msgDisplayed",
         true},
        // the power-zoom lens
        {"zoomLensCtrlEnable zoomLensTele zoomLensWide zoomLensLen", true},
        // status, the all-cameras button, object access
        {"btnAllCameraStatus pcSavedFilePath objInfoAssociatType", true},
        {"batteryLevel statusOfCards imageFreeSpace secondFreeSpace image4KFreeSpace "
         "second4KFreeSpace elapsedInMovieRec cameraStatus afState afaeState afcStartPosState "
         "nrRemainingTime hdmiSdiStatus shotModeStatus isCamerasConnected",
         false},
    };
    const std::map<QString, QString> sharedSignal = {
        {"creativeControlFilterRatin", "creativeControlFilterChanged"},
        {"custom4Set", "custom3SetChanged"},
        {"custom5Set", "custom3SetChanged"},
    };
    for (const PropertyCase& c : cases) {
        for (const QString& name : names(c.names)) {
            SCOPED_TRACE(name.toStdString());
            const int index = mo.indexOfProperty(name.toLatin1().constData());
            ASSERT_GE(index, 0);
            const QMetaProperty p = mo.property(index);
            EXPECT_TRUE(p.isReadable());
            EXPECT_EQ(p.isWritable(), c.writable);
            const auto shared = sharedSignal.find(name);
            const QString notify =
                shared != sharedSignal.end() ? shared->second : name + QStringLiteral("Changed");
            EXPECT_EQ(QString::fromLatin1(p.notifySignal().name()), notify);
        }
    }
    // The adapter's search object is fixed for its life.
    const int search = mo.indexOfProperty("deviceSearch");
    ASSERT_GE(search, 0);
    EXPECT_TRUE(mo.property(search).isConstant());
    EXPECT_FALSE(mo.property(search).isWritable());
}

TEST(CaptureNames, EverySignalAndInvokableIsPublished) {
    const char* signalNames =
        "settingErrorNotify memoryCardNothingNotify mfAssistStartErrorNotify "
        "customDialogPowerSavingOnAcceptedSignal customDialogFWOnAcceptedSignal "
        "notifyConnectErrorMessage reflectFocusMode intelligentAutoModeInnerChanged "
        "meteringModeInnerChanged hlgShootingTypeChanged motionPictureFormatChanged "
        "pscSupportHLGChanged apertureFlgNumChanged shutterSpeedFlgNumChanged "
        "shutterSpeedAngleFlgNumChanged isoFlgNumChanged isoGainFlgNumChanged "
        "exposureValFlgNumChanged recordingModeCapabilityFlgNumChanged "
        "intelligentAutoModeFlgNumChanged creativeControlFilterFlgNumChanged "
        "custom3SetFlgNumChanged photoExposureFlgNumChanged picture4K6KTypeFlgNumChanged "
        "driveModeFlgNumChanged intervalModeFlgNumChanged selfTimerFlgNumChanged "
        "selfTimerCustomFlgNumChanged burstSpeedFlgNumChanged meteringModeFlgNumChanged "
        "exTeleconFlgNumChanged";
    expectPublished(signalNames, krv::test::isSignal);
    const char* methods =
        // exposure
        "adp_KRV_func_api_Aperture_GetCapability adp_KRV_func_api_Aperture_GetCapability_Start "
        "adp_KRV_func_api_Aperture_GetParam adp_KRV_func_api_Aperture_Set_Param "
        "adp_KRV_func_api_Aperture_Set_Param_Start adp_KRV_func_api_SS_Get_Capability "
        "adp_KRV_func_api_SS_Get_Capability_Start adp_KRV_func_api_SS_GetParam "
        "adp_KRV_func_api_SS_SetParam adp_KRV_func_api_SS_SetParam_Start "
        "adp_KRV_func_api_SS_Angle_SetParam adp_KRV_func_api_SS_Angle_SetParam_Start "
        "adp_KRV_func_api_ISO_GetCapability adp_KRV_func_api_ISO_GetCapability_Start "
        "adp_KRV_func_api_ISO_GetParam adp_KRV_func_api_ExpInShot_GetAutoISO "
        "adp_KRV_func_api_ISO_SetParam adp_KRV_func_api_ISO_SetParam_Start "
        "adp_KRV_func_api_ISO_SetParam_Auto adp_KRV_func_api_ISO_SetParam_Auto_Start "
        "adp_KRV_func_api_ISO_SetParam_Gain adp_KRV_func_api_ISO_SetParam_Gain_Start "
        "adp_KRV_func_api_Exposure_GetCapability adp_KRV_func_api_Exposure_GetCapability_Start "
        "adp_KRV_func_api_Exposure_GetParam adp_KRV_func_api_Exposure_Set_Param "
        "adp_KRV_func_api_Exposure_Set_Param_Start "
        "apertureCapability apertureCapabilityValue apertureCapabilityNum shutterSpeedCapability "
        "shutterSpeedCapabilityNum shutterSpeedAngleCapabilityValue "
        "shutterSpeedAngleCapabilityNum isoCapability isoCapabilityValue isoCapabilityNum "
        "isoAutoCapabilityNum isoGainCapabilityValue isoGainCapabilityNum isoAutoCapability "
        "isoAutoCapabilityValue "
        // camera mode, drive and timers
        "adp_KRV_func_api_CameraMode_GetCapability adp_KRV_func_api_CameraMode_GetCapability_Start "
        "adp_KRV_func_api_RecInfo_BurstBracket_GetCapability "
        "adp_KRV_func_api_RecInfo_BurstBracket_GetCapability_Start "
        "adp_KRV_func_api_RecInfo_SelfTimer_GetCapability "
        "adp_KRV_func_api_RecInfo_SelfTimer_GetCapability_Start "
        "adp_KRV_func_api_IntervalInfo_GetCapability "
        "adp_KRV_func_api_IntervalInfo_GetCapability_Start "
        "adp_KRV_func_api_RecInfo_Metering_GetCapability "
        "adp_KRV_func_api_RecInfo_Metering_GetCapability_Start "
        "adp_KRV_func_api_CameraMode_Get_Mode_Pos adp_KRV_func_api_CameraMode_Get_iA_Mode "
        "adp_KRV_func_api_CameraMode_Get_CreativeMode adp_KRV_func_api_CameraMode_Get_C3_Param "
        "adp_KRV_func_api_CameraMode_Get_Exposure_Param adp_KRV_func_api_CameraMode_Get_4k_Mode "
        "adp_KRV_func_api_CameraMode_Get_DriveMode adp_KRV_func_api_IntervalInfo_Get_Interval_Mode "
        "adp_KRV_func_api_MeteringInfo_Get_Mode adp_KRV_func_api_RecInfo_ExTelecon_Get_Cfg "
        "adp_KRV_func_api_CameraMode_Set_Mode_Pos adp_KRV_func_api_CameraMode_Set_Mode_Pos_Start "
        "adp_KRV_func_api_CameraMode_Set_iA_Mode adp_KRV_func_api_CameraMode_Set_iA_Mode_Start "
        "adp_KRV_func_api_CameraMode_Set_C3_Param adp_KRV_func_api_CameraMode_Set_C3_Param_Start "
        "adp_KRV_func_api_CameraMode_Set_CreatvieMode "
        "adp_KRV_func_api_CameraMode_Set_CreatvieMode_Start "
        "adp_KRV_func_api_CameraMode_Set_PhotoExposure_Param "
        "adp_KRV_func_api_CameraMode_Set_PhotoExposure_Param_Start "
        "adp_KRV_func_api_CameraMode_Set_DriveMode adp_KRV_func_api_CameraMode_Set_DriveMode_Start "
        "adp_KRV_func_api_CameraMode_Set_4k_Mode adp_KRV_func_api_CameraMode_Set_4k_Mode_Start "
        "adp_KRV_func_api_IntervalInfo_Set_Mode adp_KRV_func_api_IntervalInfo_Set_Mode_Start "
        "adp_KRV_func_api_MeteringInfo_Set_Mode adp_KRV_func_api_MeteringInfo_Set_Mode_Start "
        "adp_KRV_func_api_RecInfo_ExTelecon_Set_Cfg "
        "adp_KRV_func_api_RecInfo_ExTelecon_Set_Cfg_Start "
        "adp_KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param "
        "adp_KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param_Start "
        "adp_KRV_func_api_RecInfo_SelfTimer_Set_Param "
        "adp_KRV_func_api_RecInfo_SelfTimer_Set_Param_Start "
        "adp_KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param "
        "adp_KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param_Start "
        "setDriveModeValue setSceneGuideScene isExpMovieMode "
        "recordingModeCapability recordingModeCapabilityNum intelligentAutoModeCapability "
        "intelligentAutoModeCapabilityNum creativeControlFilterCapability "
        "creativeControlFilterCapabilityNum creativeControlFilterRatinCapability "
        "creativeControlFilterRatinCapabilityNum custom3SetCapability custom3SetCapabilityNum "
        "custom4SetCapability custom4SetCapabilityNum custom5SetCapability custom5SetCapabilityNum "
        "photoExposureCapability photoExposureCapabilityNum picture4K6KCapability "
        "picture4K6KCapabilityNum sceneGuideSceneCapability sceneGuideSceneCapabilityNum "
        "driveModeCapability driveModeCapabilityNum intervalModeCapability "
        "intervalModeCapabilityNum selfTimerCapability selfTimerCapabilityNum "
        "selfTimerCustomCapability selfTimerCustomCapabilityNum burstSpeedCapability "
        "burstSpeedCapabilityNum meteringModeCapability meteringModeCapabilityNum "
        "exTeleconCapability exTeleconCapabilityNum hlgShootingTypeCapability "
        // status reads
        "adp_KRV_func_api_GetBatteryInfo adp_KRV_func_api_GetBatteryInfo_Start "
        "adp_KRV_func_api_GetCameraStatus adp_KRV_func_api_GetCameraStatus_Start "
        "adp_KRV_func_api_GetStatusOfCards adp_KRV_func_api_GetStatusOfCards_Start "
        "adp_KRV_func_api_GetDetailedFreeSpaces adp_KRV_func_api_GetDetailedFreeSpaces_Start "
        "adp_KRV_func_api_GetElapsedInMovieRec adp_KRV_func_api_GetElapsedInMovieRec_Start "
        "adp_KRV_func_api_Get_AFAE_DisplayState adp_KRV_func_api_Get_AFAE_DisplayState_Start "
        "adp_KRV_func_api_Get_AFC_StartPositionState "
        "adp_KRV_func_api_Get_AFC_StartPositionState_Start "
        "adp_KRV_func_api_Get_NoiseReduction_RemainingTime "
        "adp_KRV_func_api_Get_NoiseReduction_RemainingTime_Start "
        "adp_KRV_func_api_Get_HDMI_SDI_Status adp_KRV_func_api_Get_HDMI_SDI_Status_Start "
        "adp_KRV_func_api_Get_Shot_Mode_Status adp_KRV_func_api_Get_Shot_Mode_Status_Start "
        "adp_KRV_func_api_Get_Rec_Info adp_KRV_func_api_Get_Rec_Info_Start "
        "adp_KRV_func_api_Get_4K6K_Info adp_KRV_func_api_GetCameraStatus_UUID isBatteryLevelAC "
        // object access
        "adp_KRV_func_api_Get_Object_FormatType adp_KRV_func_api_Get_Object_AssociatType "
        "adp_KRV_func_api_Get_Object_AssociatDesc adp_KRV_func_api_Get_Object_DataSize "
        "adp_KRV_func_api_Get_Object_FileName adp_KRV_func_api_Get_Object "
        "adp_KRV_func_api_Get_Partial_Object adp_KRV_func_api_Get_Partial_ObjectEx "
        "adp_KRV_func_api_Skip_Object_Transfer adp_KRV_func_api_GetEventTag "
        "adp_KRV_func_api_4k6k_Cutting_GetNumOfFrames "
        "adp_KRV_func_api_4k6k_Cutting_Get_StreamFrame_data updateCopyPcMask "
        // capture and lens commands
        "adp_KRV_func_api_Rec_Ctrl_Release_one_shot adp_KRV_func_api_Rec_Ctrl_Release_cont_start "
        "adp_KRV_func_api_Rec_Ctrl_Release_cont_end "
        "adp_KRV_func_api_Rec_Ctrl_Release_interval_start "
        "adp_KRV_func_api_Rec_Ctrl_Release_interval_stop "
        "adp_KRV_func_api_Rec_Ctrl_Release_interval_pause "
        "adp_KRV_func_api_Rec_Ctrl_Release_interval_restart "
        "adp_KRV_func_api_Rec_Ctrl_Release_halfs_start adp_KRV_func_api_Rec_Ctrl_Release_halfs_end "
        "adp_KRV_func_api_Rec_Ctrl_4k_burst_start adp_KRV_func_api_Rec_Ctrl_4k_burst_stop "
        "adp_KRV_func_api_Rec_Ctrl_4k_precap_start adp_KRV_func_api_Rec_Ctrl_4k_precap_end "
        "adp_KRV_func_api_Rec_Ctrl_4k_prewrite_req adp_KRV_func_api_Rec_Ctrl_4k_add_marker "
        "adp_KRV_func_api_Rec_Ctrl_4K6K adp_KRV_func_api_MoveRec_Ctrl_Start "
        "adp_KRV_func_api_MoveRec_Ctrl_Stop adp_KRV_func_api_Rec_Ctrl_Other_FLASH_TEST "
        "adp_KRV_func_api_Rec_Ctrl_Other_REC_TO_PLAY adp_KRV_def_lib_tag_rec_Ctrl_AfAe_af_onesht "
        "adp_KRV_func_api_Rec_Ctrl_Far_Fast adp_KRV_func_api_Rec_Ctrl_Far_Slow "
        "adp_KRV_func_api_Rec_Ctrl_Near_Slow adp_KRV_func_api_Rec_Ctrl_Near_Fast "
        "adp_KRV_func_api_Rec_Ctrl_Lens_stop adp_KRV_func_api_Rec_Ctrl_Zoom_Start "
        "adp_KRV_func_api_Rec_Ctrl_Zoom_Stop adp_KRV_func_api_Rec_Ctrl_Zoom_SetPos "
        "adp_KRV_func_api_LensZoomInfo_GetCapability adp_KRV_func_api_LensZoom_Get_Info "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_AE adp_KRV_func_api_Rec_Ctrl_AF_AE_AF "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_AFAE adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_Oneshot "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_AFAE_Clear adp_KRV_func_api_Rec_Ctrl_AF_AE_1POINT_AF "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_MULTI_AF adp_KRV_func_api_Rec_Ctrl_AF_AE_CUSTOM_MULTI_AF "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_TRACKING_START "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_TRACKING_STOP "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_START "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_MAGNIFY "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_MOVE_POS "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_STOP adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_OFF "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMSTART "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMMOVE "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_AFAE_OFF "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_START "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_MAG_SETTING "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_END adp_KRV_func_api_Rec_Ctrl_AF_Area_Start "
        "adp_KRV_func_api_Rec_Ctrl_AF_Area_Move adp_KRV_func_api_Rec_Ctrl_AF_Area_Reset "
        "adp_KRV_func_api_Rec_Ctrl_AF_Area_End adp_KRV_func_api_Rec_Ctrl_AF_Area_Clear "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_START_REQ "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_SETRATIO_REQ "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_MOVE_REQ adp_KRV_func_api_Rec_Ctrl_MF_Assist_END_REQ "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_ONEPOINT_REQ "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_ZOOMSTART_REQ "
        "adp_KRV_func_api_Rec_Ctrl_LV_Mag_START_REQ adp_KRV_func_api_Rec_Ctrl_LV_Mag_SETRATIO_REQ "
        "adp_KRV_func_api_Rec_Ctrl_LV_Mag_MOVE_REQ adp_KRV_func_api_Rec_Ctrl_LV_Mag_MF_Adjust "
        "adp_KRV_func_api_Rec_Ctrl_LV_Mag_Reset adp_KRV_func_api_Rec_Ctrl_LV_Mag_END_REQ "
        "adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu "
        "adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu "
        "adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu "
        // selection, firmware update, dialogs, the members that call nothing
        "setCurrentCamera firmware_update_get_data_frame firmware_update_get_result "
        "firmware_update_finish_progress isFwupProcessing setFwupDeviceStray setMsgDisplayed "
        "reportConnectError stopCallbackThread trigger_window_dialog isCustomDialogVisible "
        "customDialogAccepted customDialogClosed "
        "adp_KRV_func_api_RecDisp_Config_GetCapability "
        "adp_KRV_func_api_RecDisp_Config_Get_Histgram_Param "
        "adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param "
        "adp_KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param "
        "adp_KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param "
        "adp_KRV_func_api_RecDisp_Config_Get_Guidline_Param "
        "adp_KRV_func_api_RecDisp_Config_Set_Guidline_Mode_Param "
        "adp_KRV_func_api_RecDisp_Config_Get_Guidline_Pos_Param "
        "adp_KRV_func_api_RecDisp_Config_Set_Guideline_Pos_Param "
        "adp_KRV_func_api_RecDisp_Config_Get_Centermarker_Param "
        "adp_KRV_func_api_RecDisp_Config_Set_CenterMarker_Mode_Param "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide "
        "adp_KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview "
        "adp_KRV_func_api_RecPreview_Cfg_Info_Get_AlwayPreview "
        "adp_KRV_func_api_WB_Set_WSET_Set_Req_Param movieConfigQualityCapability";
    expectPublished(methods, krv::test::isInvokable);
}

// Members with arguments of their own default are published once per argument count; change
// signals that carry the new value carry one.
TEST(CaptureNames, ArgumentCounts) {
    struct Case {
        const char* name;
        QList<int> counts;
    };
    const Case cases[] = {
        {"adp_KRV_func_api_CameraMode_Get_DriveMode", {0, 1, 2}},
        {"adp_KRV_func_api_GetStatusOfCards", {0, 1, 2}},
        {"adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu", {0, 1}},
        {"adp_KRV_func_api_Get_Object_FormatType", {2, 3}},
        {"adp_KRV_func_api_Get_Object_AssociatType", {2, 3}},
        {"adp_KRV_func_api_Get_Object_AssociatDesc", {2, 3}},
        {"adp_KRV_func_api_Get_Object_DataSize", {2, 3}},
        {"adp_KRV_func_api_Get_Object_FileName", {2, 3}},
        {"adp_KRV_func_api_Get_Object", {3, 4}},
        {"adp_KRV_func_api_Get_Partial_Object", {4, 5}},
        {"adp_KRV_func_api_Get_Partial_ObjectEx", {4, 5}},
        {"adp_KRV_func_api_Skip_Object_Transfer", {1, 2}},
        {"adp_KRV_func_api_GetEventTag", {2}},
        {"movieConfigQualityCapability", {1}},
        {"notifyConnectErrorMessage", {3}},
        {"trigger_window_dialog", {3}},
        // change signals with the value
        {"apertureChanged", {1}},
        {"shutterSpeedAngleChanged", {1}},
        {"isoChanged", {1}},
        {"isoAutoChanged", {1}},
        {"isoGainChanged", {1}},
        {"btnAllCameraStatusChanged", {1}},
        {"recCtrlMenuEnableChanged", {1}},
        {"pcSavedFilePathChanged", {1}},
        {"objInfoAssociatTypeChanged", {1}},
        {"camNameChanged", {1}},
        {"camSerialNoChanged", {1}},
        {"camCurrentSelectedSerialNoChanged", {1}},
        {"camIndividualIdChanged", {1}},
        {"camMakerChanged", {1}},
        {"camModelNameChanged", {1}},
        {"camFirmVerChanged", {1}},
        {"camFirmUpEnableChanged", {1}},
        {"camSupportPowerSavingChanged", {1}},
        {"camConnectStatusChanged", {1}},
        {"connectionTypeChanged", {1}},
        {"zoomLensCtrlEnableChanged", {1}},
        {"zoomLensTeleChanged", {1}},
        {"zoomLensWideChanged", {1}},
        {"zoomLensLenChanged", {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::test::argumentCounts(DeviceAdapter::staticMetaObject, c.name), c.counts)
            << c.name;
    }
}

// The targets an option button is given, in every window, and where their queries are: the
// button decides what it shows from the support and count queries of an enumerated target and
// from the value and count queries of a value-list target.
struct TargetCase {
    const char* targets;
    bool flash;
    bool valueList;
};
const TargetCase kOptionTargets[] = {
    // main window: shooting mode and its sub-settings
    {"recordingMode photoExposure creativeVideoAE sqMotion creativeControlFilter "
     "creativeControlFilterRatin intelligentAutoMode custom3Set custom4Set custom5Set",
     false, false},
    // main window: drive mode, its sub-settings and the other cells
    {"driveMode burstSpeed selfTimer selfTimerCustom picture4K6K focusSelect shutterSpeed "
     "whiteBalance whiteBalanceKSet imgInfoQuality focusMode autoFocusMode photoStyle meteringMode "
     "recMovie",
     false, false},
    {"aperture iso isoGain shutterSpeedAngle pictureSize", false, true},
    // live-view panel
    {"aspectRatio recPreviewMode imageQuality", false, false},
    // photo-style window
    {"pscBasePhotoStyle pscBasePhotoStyle2 pscFilter pscGrain pscColorNoise pscKneeMode pscWB "
     "pscDualISO pscLUT pscLUT2",
     false, false},
    {"pscISO pscGain", false, true},
    // flash window
    {"flashDimmer flashMode flashSync exposureLink wirelessChannel wirelessFP wirelessComPower "
     "buildInFlashDimmer aGroupDimmer bGroupDimmer cGroupDimmer",
     true, false},
};

bool hasMethod(const QMetaObject& mo, const QString& name) {
    for (int i = 0; i < mo.methodCount(); ++i) {
        if (QString::fromLatin1(mo.method(i).name()) == name)
            return true;
    }
    return false;
}

// The option button's one list of targets that have no queries of their own.
QSet<QString> targetsWithoutQueries() {
    QFile file(QStringLiteral(":/qml/capture/KTOptionButton.qml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the option button's document";
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch list =
        QRegularExpression(QStringLiteral("targetsWithoutQueries: \\[([^\\]]*)\\]")).match(text);
    EXPECT_TRUE(list.hasMatch()) << "no list targetsWithoutQueries";
    QSet<QString> names;
    auto it = QRegularExpression(QStringLiteral("\"(\\w+)\"")).globalMatch(list.captured(1));
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

// A misspelt query would show the button as "-" without a word: every target's queries are on
// its adapter, but those of the targets the button names as having none, which indeed have none.
TEST(CaptureNames, EveryOptionTargetHasItsQueries) {
    const QSet<QString> without = targetsWithoutQueries();
    for (const TargetCase& c : kOptionTargets) {
        const QMetaObject& mo = c.flash ? FlashAdapter::staticMetaObject : DeviceAdapter::staticMetaObject;
        for (const QString& target : names(c.targets)) {
            SCOPED_TRACE(target.toStdString());
            const QStringList queries = {target + (c.valueList ? QStringLiteral("CapabilityValue")
                                                               : QStringLiteral("Capability")),
                                         target + QStringLiteral("CapabilityNum")};
            for (const QString& query : queries) {
                if (without.contains(target))
                    EXPECT_FALSE(hasMethod(mo, query)) << query.toStdString() << " is there after all";
                else
                    EXPECT_TRUE(hasMethod(mo, query)) << query.toStdString() << " is missing";
            }
        }
    }
}

}  // namespace
