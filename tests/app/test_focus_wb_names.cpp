// The focus, AF-overlay, white-balance and live-view members reach the QML under their own
// names (the documents bind by name: a renamed member only shows as a run-time warning there):
// each property, signal and invokable by its kind, and the overloads that the QML tells apart by
// their argument count.
#include <gtest/gtest.h>

#include <QFile>
#include <QMetaMethod>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <memory>

#include "adapter/device_adapter.h"
#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "support/published_names.h"

using namespace karvotether;
using krv::test::names;

namespace {

// Binds the shared check to the adapter's static meta object, so each call below gives only its
// list and the predicate for the kind of method wanted. A name published as the wrong kind, such
// as an invokable where a signal is needed, is refused by that predicate.
void expectPublished(const char* list, bool (*kindOk)(QMetaMethod::MethodType)) {
    krv::test::expectPublished(DeviceAdapter::staticMetaObject, list, kindOk);
}

// Works on the static meta object, which the meta-object compiler fills from the class
// declaration, so no adapter has to be created and no camera is involved. A member that exists in
// C++ but lacks its Qt marking is absent there and fails here, just as the QML would not find it.
TEST(FocusWbLiveViewNames, EveryPropertySignalAndMethodIsPublished) {
    const QMetaObject& mo = DeviceAdapter::staticMetaObject;
    // The names are separated by spaces and the adjacent literals are joined into one string, so
    // each line but the last needs its trailing space. Without it the last name of one line and
    // the first of the next would fuse into a single name that no property has.
    const char* properties =
        "afAnimalRecognitionEnable afFrameColor afFrame_asp_x afFrame_pos_X afFrame_pos_Y "
        "afFrame_pos_pin_X afFrame_pos_pin_Y afFramesMax afPDAFEnable afPointScopeEnable afState "
        "af_magnify afmfMode assistType autoFocusMode autoRecognizeAnimal "
        "autoRecognizeAnimalEnable autoRecognizeGeneral autoRecognizeGeneralEnable "
        "autoRecognizeParts autoRecognizePartsEnable automaticReco automaticRecoEnable "
        "customMulti displayImgQuality focusMode focusSelect imageQuality isMultiviewMode "
        "liveViewManager liveview_size_height liveview_size_width lvGDraw_diagonal_rotation "
        "lvMagEnable lvMagMode lvMag_magnify lvMag_pos_X lvMag_pos_Y lvShootingStatus "
        "lvcShowLvControlItem mfAssistMode mfFrame_pos_X mfFrame_pos_Y mf_magnify mfa_mode "
        "picture4K6K pinpAspectRatio pinpointMode sFrame_info sFrame_mag_posX sFrame_mag_posY "
        "sFrame_mag_sizeH sFrame_mag_sizeW sFrame_outer_posX sFrame_outer_posY "
        "sFrame_outer_sizeH sFrame_outer_sizeW usbMode videoSource wbAdjustAB wbAdjustABSep "
        "wbAdjustGM wbset_pos_X wbset_pos_Y whiteBalance whiteBalanceKSet";
    for (const QString& p : names(properties)) {
        // indexOfProperty() gives -1 for an unknown name. EXPECT is used so that one run reports
        // each missing property rather than stopping at the first.
        const int index = mo.indexOfProperty(p.toLatin1().constData());
        EXPECT_GE(index, 0) << p.toStdString();
        // A missing property has already been reported; asking an invalid one whether it is
        // readable would only add a second failure for the same cause.
        if (index >= 0) {
            EXPECT_TRUE(mo.property(index).isReadable()) << p.toStdString();
        }
    }
    // A change signal is listed apart from its property because the two are bound separately: a
    // property may keep its name while an onXxxChanged handler in a document loses its signal.
    const char* signalNames =
        "af_detect_frame_info_Changed af_frame_info_Changed af_magnifyChanged "
        "af_pdaf_frame_numChanged afmfModeChanged afmfModeFlgNumChanged autoFocusFlgNumChanged "
        "autoFocusModeChanged autoFocusModeInnerChanged autoRecognizeAnimalChanged "
        "autoRecognizeAnimalEnableChanged autoRecognizeGeneralChanged "
        "autoRecognizeGeneralEnableChanged autoRecognizePartsChanged "
        "autoRecognizePartsEnableChanged automaticRecoChanged automaticRecoEnableChanged "
        "customMultiChanged customMultiFlgNumChanged displayImgQualityChanged focusModeChanged "
        "focusModeFlgNumChanged focusModeInnerChanged focusSelectChanged "
        "focusSelectFlgNumChanged imageQualityFlgNumChanged imgQualityChanged "
        "isMultiviewModeChanged lvGDraw_diagonal_rotationChanged lvMagModeChanged "
        "lvMagModeFlgNumChanged lvMag_magnifyChanged lvShootingStatusChanged "
        "lvcShowLvControlItemChanged mfAssistModeChanged mfAssistModeFlgNumChanged "
        "mf_magnifyChanged picture4K6KChanged picture4K6KFpsFlgNumChanged "
        "picture4K6KTypeFlgNumChanged pinpAspectRatioChanged pinpointModeChanged "
        "pinpointModeFlgNumChanged sFrame_infoChanged settingErrorNotify usbModeChanged "
        "videoSourceChanged wbAdjustABChanged wbAdjustABSepChanged wbAdjustGMChanged "
        "wbErrorNotify wbset_pos_XChanged wbset_pos_YChanged whiteBalanceChanged "
        "whiteBalanceFlgNumChanged whiteBalanceInnerChanged whiteBalanceKSetChanged "
        "whiteBalanceKSetFlgNumChanged";
    expectPublished(signalNames, krv::test::isSignal);
    // The list is checked by name and kind alone, so it cannot notice an overload that has gone
    // while another of the same name remains. The argument counts in the next test cover that for
    // the names where the QML depends on it.
    const char* methods =
        "adp_KRV_func_api_AFMF_Cfg2_GetCapability adp_KRV_func_api_AFMF_Cfg2_GetCapability_Start "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param "
        "adp_KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info "
        "adp_KRV_func_api_AF_Config_GetCapability adp_KRV_func_api_AF_Config_GetCapability_Start "
        "adp_KRV_func_api_AF_Info_Get_Disp_Frame adp_KRV_func_api_AF_Info_Get_FaceInfo "
        "adp_KRV_func_api_AF_Info_Get_TrackingInfo adp_KRV_func_api_Ctrl_LiveView_Start "
        "adp_KRV_func_api_Ctrl_LiveView_Start_Start adp_KRV_func_api_Ctrl_LiveView_Stop "
        "adp_KRV_func_api_Ctrl_LiveView_Stop_Start adp_KRV_func_api_GetAFInfo "
        "adp_KRV_func_api_GetAFInfo_Start adp_KRV_func_api_GetCameraStatus_UUID "
        "adp_KRV_func_api_Get_LiveView_data adp_KRV_func_api_Get_LiveView_data_Start "
        "adp_KRV_func_api_Get_Lv_Composite_Info adp_KRV_func_api_Get_WB_Info "
        "adp_KRV_func_api_Get_WB_Info_Start adp_KRV_func_api_LiveView_Str_Get_Recom_Img "
        "adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start "
        "adp_KRV_func_api_LiveView_Str_Get_Trans_Img "
        "adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start "
        "adp_KRV_func_api_LiveView_Str_Set_Trans_Img "
        "adp_KRV_func_api_Lv_Composite_Get_Shooting_Information "
        "adp_KRV_func_api_Lv_Composite_Get_Shooting_Status "
        "adp_KRV_func_api_Mnt_Ctrl_LiveView_Start adp_KRV_func_api_Mnt_Ctrl_LiveView_Stop "
        "adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode adp_KRV_func_api_RecInfo_4K6K_GetCapability "
        "adp_KRV_func_api_RecInfo_4K6K_GetCapability_Start "
        "adp_KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param "
        "adp_KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param "
        "adp_KRV_func_api_RecInfo_AF_Frame_GetCapability "
        "adp_KRV_func_api_RecInfo_AF_Frame_GetCapability_Start "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame_Start "
        "adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame "
        "adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_MAG_SETTING "
        "adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_MAGNIFY "
        "adp_KRV_func_api_Rec_Ctrl_LV_Mag_SETRATIO_REQ "
        "adp_KRV_func_api_Rec_Ctrl_MF_Assist_SETRATIO_REQ adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ "
        "adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ adp_KRV_func_api_WB_GetCapability "
        "adp_KRV_func_api_WB_GetCapability_Start adp_KRV_func_api_WB_GetParam "
        "adp_KRV_func_api_WB_Get_ADJ_AB adp_KRV_func_api_WB_Get_ADJ_AB_Sep "
        "adp_KRV_func_api_WB_Get_ADJ_GM adp_KRV_func_api_WB_Get_KSet adp_KRV_func_api_WB_Set_ADJ "
        "adp_KRV_func_api_WB_Set_WSET_Set_Req_Param af_af_frame_num_X af_af_frame_num_Y "
        "af_afmulti_pos_index af_afmulti_pos_size af_cmulti_table_cur_index af_display_DispNum "
        "af_eye_status af_faceinfo_eye_left_pos_X af_faceinfo_eye_left_pos_Y "
        "af_faceinfo_eye_right_pos_X af_faceinfo_eye_right_pos_Y af_faceinfo_face_aspect "
        "af_faceinfo_face_detect_face_pos_pos_X af_faceinfo_face_detect_face_pos_pos_Y "
        "af_faceinfo_face_detect_faceid af_faceinfo_face_detect_frame_length_X "
        "af_faceinfo_face_detect_frame_length_Y af_faceinfo_face_detect_num "
        "af_faceinfo_face_detect_priority af_faceinfo_face_detect_status "
        "af_faceinfo_face_detect_userid af_faceinfo_face_dir af_faceinfo_seq_base_pos_X "
        "af_faceinfo_seq_base_pos_Y af_human_detect_first af_human_detect_info_lefttop_pos_X "
        "af_human_detect_info_lefttop_pos_Y af_human_detect_info_rightbottom_pos_X "
        "af_human_detect_info_rightbottom_pos_Y af_human_detect_seq_base_pos_X "
        "af_human_detect_seq_base_pos_Y af_onepoin_frame_height af_onepoin_frame_minimum "
        "af_onepoin_frame_pos_X af_onepoin_frame_pos_Y af_onepoin_frame_val "
        "af_onepoin_frame_width af_pdaf_cluster_x af_pdaf_cluster_y af_pdaf_display_DispNum "
        "af_pdaf_frame_num_X af_pdaf_frame_num_Y af_pdaf_frame_size_h af_pdaf_frame_size_w "
        "af_pdaf_info af_pinpoin_frame_area_height af_pinpoin_frame_area_width "
        "af_pinpoin_frame_centerX af_pinpoin_frame_centerY af_pinpoin_frame_cursorX "
        "af_pinpoin_frame_cursorY af_pinpoin_frame_height af_pinpoin_frame_lower_rightX "
        "af_pinpoin_frame_lower_rightY af_pinpoin_frame_pos_X af_pinpoin_frame_pos_Y "
        "af_pinpoin_frame_upper_leftX af_pinpoin_frame_upper_leftY af_pinpoin_frame_width "
        "af_status_ulAFStatus af_subject_select_mode af_tracking_frame_pos_x "
        "af_tracking_frame_pos_y af_tracking_tracking_area_img_img_height "
        "af_tracking_tracking_area_img_img_width af_tracking_tracking_img_img_height "
        "af_tracking_tracking_img_img_width af_tracking_tracking_pos_pos_X "
        "af_tracking_tracking_pos_pos_Y af_type_aftype afmfModeCapability afmfModeCapabilityNum "
        "autoFocusModeCapability autoFocusModeCapabilityNum customMultiCapability "
        "customMultiCapabilityNum focusModeCapability focusModeCapabilityNum "
        "focusSelectCapability focusSelectCapabilityNum imageQualityFlagNum "
        "isLiveviewMultiViewPortEnable isSupportMultiView lvMagModeCapability "
        "lvMagModeCapabilityNum lv_composite_shooting_information_elapsed_shoot_time "
        "lv_composite_shooting_information_number_completed_shots "
        "lv_composite_shooting_information_remaining_time lv_image_quality_list_data_display "
        "lv_image_quality_list_data_resolution mfAssistModeCapability mfAssistModeCapabilityNum "
        "picture4K6KCapability picture4K6KCapabilityNum pinpointModeCapability "
        "pinpointModeCapabilityNum setLiveviewMode setLiveviewMode_Async "
        "setLiveviewMultiImgSingleQuality setLiveviewMultiPage setLiveviewMultiPageMode "
        "setLiveviewMultiViewPort setLiveviewPause whiteBalanceCapability "
        "whiteBalanceCapabilityNum whiteBalanceKSetCapability whiteBalanceKSetCapabilityNum";
    expectPublished(methods, krv::test::isInvokable);
}

// QML picks a C++ overload by the arguments of the call, so losing one count breaks some calls
// while the name itself still resolves. A method with default arguments has one entry in the meta
// object for each count it can be called with, so {2, 3, 4} may come from a single declaration as
// well as from three.
TEST(FocusWbLiveViewNames, OverloadsByArgumentCount) {
    struct Case {
        const char* name;
        QList<int> counts;
    };
    // Repeated counts are kept: {1, 1} stands for two signals with one argument each, and dropping
    // either would leave {1} and fail. The lists are compared element by element, so their order
    // matters too.
    const Case cases[] = {
        {"adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame", {2, 3, 4}},
        {"adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame", {2, 3, 4}},
        {"adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame", {1, 2}},
        {"adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode", {1}},
        {"usbModeChanged", {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::test::argumentCounts(DeviceAdapter::staticMetaObject, c.name), c.counts)
            << c.name;
    }
    // The two change signals of the USB mode: the mode and the camera's value.
    for (const char* signature : {"usbModeChanged(int)", "usbModeChanged(quint32)"}) {
        // Both overloads take one argument, so the count cannot tell them apart and each is looked
        // up by its full signature. indexOfSignal() expects the normalized form and returns -1 if
        // there is no match.
        EXPECT_GE(DeviceAdapter::staticMetaObject.indexOfSignal(
                      QMetaObject::normalizedSignature(signature).constData()),
                  0)
            << signature;
    }
}


// The live-view documents call each other's functions and the adapter's without a guard, so a
// renamed function only shows when its call runs: every name one document calls of another is
// here, checked on the real documents as the window builds them, and every adapter member the
// live-view documents and scripts call is found on the adapter.
bool hasMethod(const QMetaObject* mo, const QString& name) {
    // Compares names only, since indexOfMethod() would need the full signature with its parameter
    // types. The loop starts at 0 and not at methodOffset(), so inherited methods count as found
    // too.
    for (int i = 0; i < mo->methodCount(); ++i) {
        if (QString::fromLatin1(mo->method(i).name()) == name)
            return true;
    }
    return false;
}
// Takes the meta object from the instance and not from a class, because the functions and
// properties declared in a QML document exist only in the meta object of the created object.
// Functions appear there as methods and declared properties as properties, so a list may mix both
// kinds.
bool hasMember(const QObject* o, const QString& name) {
    return hasMethod(o->metaObject(), name) ||
           o->metaObject()->indexOfProperty(name.toLatin1().constData()) >= 0;
}

// Builds the real window with an adapter that has no camera connected, checks the names that the
// documents use of one another on the created objects, and then scans the documents' source text
// for calls to the adapter. The first half finds a renamed QML function, the second a renamed C++
// one.
TEST(FocusWbLiveViewNames, TheLiveViewDocumentsCallEachOthersNames) {
    // The types have to be registered before the component is loaded, or the documents that import
    // them would not compile.
    karvotether::registerQmlTypes();
    // The adapter and the utilities are declared before the engine, and the window after it.
    // Destruction runs the other way round, so the window goes first and the engine next, while
    // the objects that their bindings refer to still exist.
    DeviceAdapter adapter;
    Utilities utilities;
    QQmlEngine engine;
    // The root context must hold both names before the window is created, because bindings
    // evaluated during creation already look them up. The adapter is handed over a second time as
    // the window's own property further down.
    engine.rootContext()->setContextProperty(QStringLiteral("deviceAdapter"), &adapter);
    engine.rootContext()->setContextProperty(QStringLiteral("utilities"), &utilities);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/liveview/KTLiveViewWindow.qml")));
    // The initial properties are set before creation completes, so the bindings start with them in
    // place. The two others are passed as typed null object pointers, so the documents have to
    // come up without them. The caller owns the object that is created, hence the unique_ptr.
    std::unique_ptr<QObject> window(component.createWithInitialProperties(
        {{QStringLiteral("adapter"), QVariant::fromValue<QObject*>(&adapter)},
         {QStringLiteral("lvInfo"), QVariant::fromValue<QObject*>(nullptr)},
         {QStringLiteral("settings"), QVariant::fromValue<QObject*>(nullptr)}}));
    // Creation gives null when a document has an error; the component's text then names the
    // document and the place.
    ASSERT_TRUE(window) << component.errorString().toStdString();
    // The lookup goes by objectName through all levels of children, so these two strings must
    // match the documents. The window owns what is found, and the pointers are good only as long
    // as it lives.
    QObject* panel = window->findChild<QObject*>(QStringLiteral("liveViewControlItem"));
    QObject* overlay = window->findChild<QObject*>(QStringLiteral("afframe"));
    // Stops here if either object is missing, because the checks below dereference both.
    ASSERT_TRUE(panel && overlay);
    struct Callee {
        const char* who;
        const QObject* object;
        const char* list;
    };
    // Each entry pairs an object with the names that others use of it; the first field serves only
    // the failure message. When a document starts to use another member of one of these objects,
    // its name belongs in that object's list, since nothing here gathers these names from the
    // source.
    const Callee callees[] = {
        // What the panel, the overlay's feeding and the popups call of the window.
        {"window", window.get(),
         "popupClose overlayUncheck updatePhotoFrameXY submitValueOverlaySetting afOffButtonShow "
         "cameraValueGetComplete initSetupTetherMode autoFocusModeSetting af_frame_info_Changed "
         "utils lv_wbset_mode afaeStartFlg afAreaOldStatus afFrameItem lv_rotation "
         "lv_rotation_mode lvOverlayPhotoRotation lvOverlayPhotoFlagChangeRotation "
         "lvOverlayPhotoEnabledSettingButton"},
        // What the window and the feeding call of the panel.
        {"panel", panel,
         "setAfAreaButtonCheck setAfAreaButtonEnable setOneShotAFButtonEnable "
         "setOneShotAFButtonCheck setMFText setMFZoom setMFScale updateBtnEnable updateWbButton "
         "wb_Position_set cameraValueGetComplete initSetupTetherMode afAreaChecked mfZoomChecked "
         "toolsEnabled rotationDisabled optionButtons"},
        // What the panel, the window and the feeding call of the AF overlay.
        {"overlay", overlay,
         "changeMode mfStart mfEnd pinpointAfStart pinpointAfEnd pScopeStart pScopeEnd afmfStart "
         "afmfEnd lvMagStart lvMagEnd mfAdjust afoff dispValue225 dispValue225Focus "
         "dispValueCustom pdafInfoSetting frame315FrameNumSetting pdafFrameNumSetting "
         "pdafTableTypeSetting pdaf_frames_update changeValuePoint225 changeValueCustom "
         "changeValueFaceDetect changeValueChaseDetect changeValuePinpoint changeValueMfz "
         "changeValuePointScopeCenter changeValueSmallFrame mfAssistModeSetting "
         "mfAssistZoomSetting mfAssistDragFrameSetting setMeteringSpot initFrame "
         "changeValuePointOneCenter changeValuePointOneAuxCenter mode mode_pscope_bk mfzoom_mode "
         "center_keep"},
        // What the live-view documents call of the desktop services.
        {"utilities", &utilities,
         "setMouseCursor preferenceWindowActive selectFileOverLay getAspectRatioFromMoviePixel"},
    };
    for (const Callee& c : callees) {
        for (const QString& name : names(c.list))
            EXPECT_TRUE(hasMember(c.object, name)) << c.who << "." << name.toStdString();
    }

    // Every adapter member the live-view documents and scripts call by name.
    const QStringList files = {"KTLiveViewWindow.qml", "KTLiveViewControlItem.qml",
                               "KTLiveViewOptionButtons.qml", "KTOptionImageQualityButton.qml",
                               "KTLiveViewComposite.qml", "KTAFFrame.qml", "KTAFFeeding.js",
                               "KTOverlayPhotoPopup.qml"};
    // Three ways of calling are recognised, each with its own capture group: a direct call on
    // adapter or deviceAdapter, then cmd("X" and then q("X", the last with or without a leading
    // "a, ". The direct form needs the opening bracket, so plain property reads are not picked up.
    // A new helper for calling the adapter needs its own alternative here, or its calls go
    // unchecked.
    const QRegularExpression calls(QStringLiteral(
        R"((?:\badapter|deviceAdapter)\.(\w+)\s*\(|\bcmd\(\"(\w+)\"|\bq\((?:a, )?\"(\w+)\")"));
    // Collects the names across all the files for the final check. That check matters because the
    // expectation inside the loop runs once per match: a pattern that matched nothing would
    // otherwise pass.
    QSet<QString> seen;
    for (const QString& file : files) {
        QFile f(QStringLiteral(":/qml/liveview/") + file);
        // Reads the document's source from the resources, so calls in branches that never run
        // during creation are covered too.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = calls.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // At most one group is filled per match, and the others come back empty. For
            // cmd("AF_AE_AF_OFF" the first is empty and the second holds AF_AE_AF_OFF, so the name
            // becomes adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_OFF.
            QString name = m.captured(1);
            if (name.isEmpty() && !m.captured(2).isEmpty())
                name = QStringLiteral("adp_KRV_func_api_Rec_Ctrl_") + m.captured(2);
            // Still empty means that the match came from the q form, whose argument is already the
            // full method name and takes no prefix.
            if (name.isEmpty())
                name = m.captured(3);
            seen.insert(name);
            // Only methods are accepted here, unlike in the lists above: the text calls the name,
            // and a property of that name would not make the call work.
            EXPECT_TRUE(hasMethod(&DeviceAdapter::staticMetaObject, name))
                << file.toStdString() << " calls adapter." << name.toStdString();
        }
    }
    // The scan finds the calls (a changed way of calling would leave it empty).
    for (const char* name : {"adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu", "adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_OFF",
                             "lv_image_quality_list_data_resolution", "af_status_ulAFStatus",
                             "camera_list_get_camera_power_mode_DisplayList"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(name))) << name;
}

}  // namespace
