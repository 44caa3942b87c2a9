// The camera-value vocabulary shared by the QML and the back end. Every enumeration value is an
// index into the user interface's list of choices, not the camera's own code; the conversion
// tables of camera_value_tables.h turn an index into the camera's code and back.
//
// The enumerations are declared on this QObject so that `Utilities`, which derives from it,
// publishes them to the QML (KT.Utilities.RM_ProgramAE) and the adapters can type their
// properties with them (Utilities::DriveMode). Names are the system's own, misspellings
// included (_Unkown, RecPreviw_, WB_Tengsten, ...). Unscoped enumerations share the class
// scope, so every member name must stay unique.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace karvotether {

// Holds no state and adds no behaviour: it declares enumerations and inherits QObject's
// constructors. Where a list opens with an unknown member of -1 and sets no other value, the first
// choice is 0 and the closing Max member equals the number of choices. Such a list and its table
// in camera_value_tables.h are tied by position alone, so inserting, removing or moving a member
// shifts the codes of those after it without any compiler error. Change both together.
class CameraValues : public QObject {
    Q_OBJECT
    // Known to the module's type information as the base of Utilities and DeviceAdapter, so
    // that the QML tools see the enumerations.
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The list ends without a count member, so code that walks it has to name
    // Failed_NotificationDialog as the last choice.
    enum DialogType {
        Unknown_Dialog = -1,
        PowerSaving_ConfirmationDialog,
        FirmwareUpdate_ConfirmationDialog,
        Success_NotificationDialog,
        Failed_NotificationDialog
    };
    // Q_ENUM records the names and values in the class's meta-object, which is where the QML
    // engine finds them. It must follow the enumeration it names and needs Q_OBJECT in the class.
    // An enumeration without it still compiles and works in C++, but its names are undefined in
    // the QML.
    Q_ENUM(DialogType)

    enum IconType { No_Icon = 0, Question_Icon, Warning_Icon, Critical_Icon, Information_Icon };
    // There is no unknown member here; a zero-initialised value is No_Icon.
    Q_ENUM(IconType)

    enum RecordingMode {
        // The index order is not the code order: kRecordingMode sends RM_IntelligentAuto (0) as 7,
        // RM_ProgramAE (1) as 0 and RM_CreativeControl (9) as 4. RM_Unknown also converts to 0,
        // the code of RM_ProgramAE, so test for it before converting.
        RM_Unknown = -1,
        RM_IntelligentAuto,
        RM_ProgramAE,
        RM_AperturePriorityAE,
        RM_ShutterPriorityAE,
        RM_ManualExposure,
        RM_CreativeVideo,
        RM_Custom1,
        RM_Custom2,
        RM_Custom3,
        RM_CreativeControl,
        RM_SQMotion,
        // The custom modes are not one run: RM_Custom1 to RM_Custom3 are 6 to 8, while RM_Custom4
        // to RM_Custom12 are 11 to 19. Adding a custom number to a single base therefore gives a
        // wrong member past the third.
        RM_Custom4,
        RM_Custom5,
        RM_Custom6,
        RM_Custom7,
        RM_Custom8,
        RM_Custom9,
        RM_Custom10,
        RM_Custom11,
        RM_Custom12,
        RM_Max
    };
    Q_ENUM(RecordingMode)

    enum IntelligentAutoMode {
        RM_IA_Unknown = -1,
        RM_IA_IntelligentAuto,
        RM_IA_IntelligentAutoPlus,
        RM_IA_Max
    };
    Q_ENUM(IntelligentAutoMode)

    enum CreativeVideoAE {
        // Same choices and values as PhotoExposure, 0 to 4, and both are sent unchanged.
        // RecordingMode numbers the first four one higher (RM_ProgramAE is 1, RM_CV_ProgramAE is
        // 0), so a value must not be passed from one list to the other without conversion.
        RM_CV_Unknown = -1,
        RM_CV_ProgramAE,
        RM_CV_AperturePriorityAE,
        RM_CV_ShutterPriorityAE,
        RM_CV_ManualExposure,
        RM_CV_Dial,
        RM_CV_Max
    };
    Q_ENUM(CreativeVideoAE)

    enum PhotoExposure {
        RM_PE_Unknown = -1,
        RM_PE_ProgramAE,
        RM_PE_AperturePriorityAE,
        RM_PE_ShutterPriorityAE,
        RM_PE_ManualExposure,
        RM_PE_Dial,
        RM_PE_Max
    };
    Q_ENUM(PhotoExposure)

    enum BtnAllCameraStatus {
        // Compare with a member instead of testing for true: the unknown value -1 is non-zero and
        // would pass as checked.
        BtnAllCameraStatus_Unknown = -1,
        BtnAllCameraStatus_Unchecked,
        BtnAllCameraStatus_Checked,
        BtnAllCameraStatus_Max
    };
    Q_ENUM(BtnAllCameraStatus)

    enum Custom3Set {
        // Set number, index and code agree: RM_C3_SetOFF is 0, RM_C3_Set1 is 1 and RM_C3_Set10 is
        // 10.
        RM_C3_Unknown = -1,
        RM_C3_SetOFF,
        RM_C3_Set1,
        RM_C3_Set2,
        RM_C3_Set3,
        RM_C3_Set4,
        RM_C3_Set5,
        RM_C3_Set6,
        RM_C3_Set7,
        RM_C3_Set8,
        RM_C3_Set9,
        RM_C3_Set10,
        RM_C3_Max
    };
    Q_ENUM(Custom3Set)

    enum CreativeControlFilter {
        // kCreativeControlFilter is a permutation of 0 to 21, so each code leads back to exactly
        // one filter through toIndex(). A few positions happen to equal their code
        // (RM_CC_ImpressiveArt is 10 in both), but RM_CC_OldDays (2) is sent as 15, so the index
        // is no substitute for the code.
        RM_CC_Unknown = -1,
        RM_CC_Pop,
        RM_CC_Retro,
        RM_CC_OldDays,
        RM_CC_HighKey,
        RM_CC_LowKey,
        RM_CC_Sepia,
        RM_CC_Monochrome,
        RM_CC_DynamicMonochrome,
        RM_CC_RoughMonochrome,
        RM_CC_SilkyMonochrome,
        RM_CC_ImpressiveArt,
        RM_CC_HighDynamic,
        RM_CC_CrossProcess,
        RM_CC_ToyPhoto,
        RM_CC_ToyPop,
        RM_CC_BleachBypass,
        RM_CC_Diorama,
        RM_CC_SoftFocus,
        RM_CC_Fantasy,
        RM_CC_CrossFilter,
        RM_CC_OnePointColor,
        RM_CC_Sunshine,
        RM_CC_Max
    };
    Q_ENUM(CreativeControlFilter)

    enum SceneGuideScene {
        // The scenes run from 0 to 23 and have no table in camera_value_tables.h. The longer
        // prefix keeps RM_SG_Monochrome apart from RM_CC_Monochrome in the shared scope.
        RM_SG_Unknown = -1,
        RM_SG_Beautiful,
        RM_SG_SkinBeautiful,
        RM_SG_AgainstSoft,
        RM_SG_AgainstHard,
        RM_SG_Heartwarming,
        RM_SG_ChildrenCute,
        RM_SG_Landscape,
        RM_SG_BlueSkyCool,
        RM_SG_FantasticSunset,
        RM_SG_ImpressiveSunset,
        RM_SG_SparklingWater,
        RM_SG_NightBeatiful,
        RM_SG_NightCool,
        RM_SG_NightWarm,
        RM_SG_NightArtistic,
        RM_SG_Illumination,
        RM_SG_NightHand,
        RM_SG_NightBack,
        RM_SG_Flower,
        RM_SG_Delicious,
        RM_SG_Sweets,
        RM_SG_Pet,
        RM_SG_Sports,
        RM_SG_Monochrome,
        RM_SG_Max
    };
    Q_ENUM(SceneGuideScene)

    enum Picture4K6K {
        // Three groups of three, each in the order burst, burst start/stop, pre-burst. The code
        // packs rate and type: PQQ_4K_60p_Burst_SS (4) is (1 << 16) | 3, which picture4K6KRate()
        // and picture4K6KType() split into 1 and 3. Those two index the table without a range
        // test, so pass them 0 to 8 only, never PQQ_Unknown or PQQ_Max. picture4K6KIndex() returns
        // PQQ_Unknown's value when no pair matches.
        PQQ_Unknown = -1,
        PQQ_6K_30p_Burst,
        PQQ_6K_30p_Burst_SS,
        PQQ_6K_30p_PreBurst,
        PQQ_4K_60p_Burst,
        PQQ_4K_60p_Burst_SS,
        PQQ_4K_60p_PreBurst,
        PQQ_4K_30p_Burst,
        PQQ_4K_30p_Burst_SS,
        PQQ_4K_30p_PreBurst,
        PQQ_Max
    };
    Q_ENUM(Picture4K6K)

    enum DriveMode {
        // Up to DM_HANDHELD_HRS (10) the index is also the camera's code. DM_Unknown converts to 0
        // as DM_Single does, so the code alone cannot tell the two apart.
        DM_Unknown = -1,
        DM_Single,
        DM_Burst,
        DM_Bracket,
        DM_SelfTimer,
        DM_Interval,
        DM_4K6K,
        DM_Focus,
        DM_Burst1,
        DM_Burst2,
        DM_HRS,
        DM_HANDHELD_HRS,
        // Shares code 4 with DM_Interval. Since toIndex() returns the first match, reading 4 back
        // gives DM_Interval (4) and never DM_Komadori (11).
        DM_Komadori,
        DM_Max
    };
    Q_ENUM(DriveMode)

    enum BurstSpeed {
        // The code is the index plus one: BS_HighSpeed (0) is sent as 1 and
        // BS_EleFastPreLiveView40 (48) as 49. No speed has code 0, so a 0 from toCameraValue()
        // means here that the index was outside the list.
        BS_Unknown = -1,
        BS_HighSpeed,
        BS_HighSpeedLiveView,
        BS_MiddleSpeedLiveView,
        BS_LowSpeedLiveView,
        BS_Mid,
        BS_Low,
        BS_EleFast,
        BS_EleFastLiveView,
        BS_EleFast2,
        BS_EleFastLiveView2,
        BS_EleFastPre,
        BS_EleFastPreLiveView,
        BS_EleFastPre2,
        BS_EleFastPreLiveView2,
        BS_6K4K,
        BS_EleFast3,
        BS_EleFastLiveView3,
        BS_EleFastPre3,
        BS_EleFastPreLiveView3,
        BS_EleFast20,
        BS_EleFastLiveView20,
        BS_EleFastPre20,
        BS_EleFastPreLiveView20,
        BS_EleFast60,
        BS_EleFastLiveView60,
        BS_EleFastPre60,
        BS_EleFastPreLiveView60,
        BS_EleFast75,
        BS_EleFastLiveView75,
        BS_EleFastPre75,
        BS_EleFastPreLiveView75,
        BS_EleFastSH,
        BS_EleFastLiveViewSH,
        BS_EleFastPreSH,
        BS_EleFastLiveViewPreSH,
        BS_HighSpeedPlus,
        BS_HighSpeedPlusLiveView,
        // The numbers in the names do not rise with the values: the 30, 70 and 40 groups follow
        // the 60, 75 and SH groups. Sorting these groups would change the codes sent for them; a
        // new speed goes directly before BS_Max, with kBurstSpeed made one longer.
        BS_EleFast30,
        BS_EleFastLiveView30,
        BS_EleFastPre30,
        BS_EleFastPreLiveView30,
        BS_EleFast70,
        BS_EleFastLiveView70,
        BS_EleFastPre70,
        BS_EleFastPreLiveView70,
        BS_EleFast40,
        BS_EleFastLiveView40,
        BS_EleFastPre40,
        BS_EleFastPreLiveView40,
        BS_Max
    };
    Q_ENUM(BurstSpeed)

    enum FocusSelect { FS_Unkown = -1, FS_6K_18M, FS_4K_8M, FS_Max };
    // Sent in reverse order: FS_6K_18M (0) as 3 and FS_4K_8M (1) as 2.
    Q_ENUM(FocusSelect)

    enum SelfTimer { SFT_Unkown = -1, SFT_10s, SFT_10s_3, SFT_2s, SFT_Custom, SFT_Max };
    // Sent as index plus one, so SFT_10s is 1 and SFT_Custom is 4. The index follows no order of
    // duration: SFT_2s comes after both ten-second choices.
    Q_ENUM(SelfTimer)

    enum SelfTimerCustom {
        SFT_C_Unkown = -1,
        // The value is the number of seconds minus 2, and it is sent unchanged: SFT_C_2s is 0 and
        // SFT_C_10s is 8. Neither index nor code is a duration.
        SFT_C_2s,
        SFT_C_3s,
        SFT_C_4s,
        SFT_C_5s,
        SFT_C_6s,
        SFT_C_7s,
        SFT_C_8s,
        SFT_C_9s,
        SFT_C_10s,
        SFT_C_Max
    };
    Q_ENUM(SelfTimerCustom)

    enum IntervalMode { INTM_Unkown = -1, INTM_Interval, INTM_Komadori, INTM_Max };
    // Both choices of this list go with the single drive-mode code 4, and they have codes of their
    // own here, 0 and 1.
    Q_ENUM(IntervalMode)

    // SS_Sec_<n>: n seconds ("_" is the decimal point); SS_<n>: 1/n second.
    enum ShutterSpeed {
        // After bulb and time the members run from the longest exposure to the shortest, so a
        // higher index is a faster speed. Bulb (0xFFFFFFFF) and time (0xFFFFFFFE) also have the
        // top bit that marks seconds, so code that takes a camera value apart must check for those
        // two first.
        SS_Unknown = -1,
        SS_Bulb,
        SS_Time,
        SS_Sec_60,
        SS_Sec_50,
        SS_Sec_40,
        SS_Sec_30,
        SS_Sec_25,
        SS_Sec_20,
        SS_Sec_15,
        SS_Sec_13,
        SS_Sec_10,
        SS_Sec_8,
        SS_Sec_6,
        SS_Sec_5,
        SS_Sec_4,
        // Easily confused with SS_3_2: this one is 3.2 seconds, sent as 0x80000000 | 3200, while
        // SS_3_2 is 1/3.2 second (0.3125 s), sent as plain 3200. Only the top bit separates the
        // two codes.
        SS_Sec_3_2,
        SS_Sec_2_5,
        SS_Sec_2,
        SS_Sec_1_6,
        SS_Sec_1_3,
        SS_Sec_1,
        // From here on the members are fractions of a second. The factor of 1000 in the code keeps
        // the decimals whole: 1/1.3 second is 1300 and SS_125 is 125000.
        SS_1_3,
        SS_1_6,
        SS_2,
        SS_2_5,
        SS_3_2,
        SS_4,
        SS_5,
        SS_6,
        SS_8,
        SS_10,
        SS_13,
        SS_15,
        SS_20,
        SS_25,
        SS_30,
        SS_40,
        SS_50,
        SS_60,
        SS_80,
        SS_100,
        SS_125,
        SS_160,
        SS_200,
        SS_250,
        SS_320,
        SS_400,
        SS_500,
        SS_640,
        SS_800,
        SS_1000,
        SS_1300,
        SS_1600,
        SS_2000,
        SS_2500,
        SS_3200,
        SS_4000,
        SS_5000,
        SS_6400,
        SS_8000,
        SS_10000,
        SS_13000,
        SS_16000,
        SS_20000,
        SS_25000,
        SS_32000,
        SS_40000,
        SS_50000,
        SS_51200,
        SS_64000,
        SS_Max
    };
    Q_ENUM(ShutterSpeed)

    enum Iso {
        // ISO_Auto and ISO_I_Iso are the only members with an entry in kIso, 0xFFFFFFFF and
        // 0xFFFFFFFE.
        ISO_Unknown = -1,
        ISO_Auto,
        ISO_I_Iso,
        // From this member on the index (2 and up) lies beyond kIso, so toCameraValue() returns 0
        // for it. The index is not the sensitivity either: ISO_100 is 2 and ISO_25600 is 29.
        ISO_100,
        ISO_125,
        ISO_160,
        ISO_200,
        ISO_250,
        ISO_320,
        ISO_400,
        ISO_500,
        ISO_640,
        ISO_800,
        ISO_1000,
        ISO_1250,
        ISO_1600,
        ISO_2000,
        ISO_2500,
        ISO_3200,
        ISO_4000,
        ISO_5000,
        ISO_6400,
        ISO_8000,
        // One of the values outside the regular steps, as are ISO_12800 and ISO_25600 further down
        // next to ISO_12500 and ISO_25000. Neighbouring members therefore do not differ by a
        // constant ratio.
        ISO_8500,
        ISO_10000,
        ISO_12500,
        ISO_12800,
        ISO_16000,
        ISO_20000,
        ISO_25000,
        ISO_25600,
        ISO_Max
    };
    Q_ENUM(Iso)

    enum FocusMode { FM_Unknown = -1, FM_AF, FM_AF_S, FM_AF_F, FM_AF_C, FM_MF, FM_Max };
    // The codes are 0, 4, 6, 5 and 3 in member order, so FM_AF_F is 6 and FM_AF_C is 5. FM_Unknown
    // converts to 0, which is FM_AF's code.
    Q_ENUM(FocusMode)

    enum AutoFocusMode {
        // Codes come from kAutoFocus and follow no order: AFM_Face is 1, AFM_225Point is 6 and
        // AFM_1Point is 0. The unknown value also converts to 0, the code of AFM_1Point.
        AFM_Unknown = -1,
        AFM_Face,
        AFM_Tracking,
        AFM_225Point,
        // This member and the five after it share code 5, so toIndex() turns a 5 into
        // AFM_CustomVertical whichever of them was chosen. They stand in the order of CustomMulti,
        // which has a code for each: AFM_CustomVertical (3) plus a CustomMulti value gives the
        // member, such as 3 + CSTM_Custom1 (3) = AFM_CustomC1 (6).
        AFM_CustomVertical,
        AFM_CustomHorizon,
        AFM_CustomCenter,
        AFM_CustomC1,
        AFM_CustomC2,
        AFM_CustomC3,
        AFM_1Point,
        AFM_Pinpoint,
        AFM_1PointAux,
        AFM_VertHori,
        AFM_Square,
        AFM_Ellipse,
        // Not the same as AFM_CustomC1 to AFM_CustomC3 above: these three have codes of their own,
        // 18 to 20.
        AFM_Custom1,
        AFM_Custom2,
        AFM_Custom3,
        AFM_FullArea,
        AFM_Max
    };
    Q_ENUM(AutoFocusMode)

    enum CustomMulti {
        // The table skips code 3: CSTM_Center (2) is sent as 2, but CSTM_Custom1 (3) as 4 and
        // CSTM_Custom3 (5) as 6.
        CSTM_Unknown = -1,
        CSTM_Vertical,
        CSTM_Horizontal,
        CSTM_Center,
        CSTM_Custom1,
        CSTM_Custom2,
        CSTM_Custom3,
        CSTM_Max
    };
    Q_ENUM(CustomMulti)

    enum CursorType {
        // Starts at 0 with neither an unknown nor a count member, so a default of 0 is a real
        // choice, Ct_Normal.
        Ct_Normal = 0,
        Ct_Pen,
        Ct_Oneshots,
        Ct_1point,
        Ct_255point,
        Ct_Custom_m,
        Ct_Face,
        Ct_tracking,
        Ct_Pinpoint
    };
    Q_ENUM(CursorType)

    enum MeteringMode { MM_Unknown = -1, MM_Pattern, MM_Center, MM_Spot, MM_Highlight, MM_Max };
    // MM_Spot (2) is the member with code 0, the value MM_Unknown converts to as well. MM_Pattern
    // is sent as 1, MM_Center as 2 and MM_Highlight as 3.
    Q_ENUM(MeteringMode)

    enum ExTelecon { EXT_Unknown = -1, EXT_ZoomOff, EXT_ZoomOn, EXT_Converter, EXT_Max };
    Q_ENUM(ExTelecon)

    // The camera numbers its photo styles 0 to 53; the names only label those numbers.
    enum PhotoStyle {
        PS_Unknown = -1,
        PS_Style00,
        PS_Style01,
        PS_Style02,
        PS_Style03,
        PS_Style04,
        PS_Style05,
        PS_Style06,
        PS_Style07,
        PS_Style08,
        PS_Style09,
        PS_Style10,
        PS_Style11,
        PS_Style12,
        PS_Style13,
        PS_Style14,
        PS_Style15,
        PS_Style16,
        PS_Style17,
        PS_Style18,
        PS_Style19,
        PS_Style20,
        PS_Style21,
        PS_Style22,
        PS_Style23,
        PS_Style24,
        PS_Style25,
        PS_Style26,
        PS_Style27,
        PS_Style28,
        PS_Style29,
        PS_Style30,
        PS_Style31,
        PS_Style32,
        PS_Style33,
        PS_Style34,
        PS_Style35,
        PS_Style36,
        PS_Style37,
        PS_Style38,
        PS_Style39,
        PS_Style40,
        PS_Style41,
        PS_Style42,
        PS_Style43,
        PS_Style44,
        PS_Style45,
        PS_Style46,
        PS_Style47,
        PS_Style48,
        PS_Style49,
        PS_Style50,
        PS_Style51,
        PS_Style52,
        PS_Style53,
        // PS_Max is 54, the length of kPhotoStyle. A further style needs a longer identity table
        // too, or its index 54 would fall outside and be sent as 0, the code of PS_Style00.
        PS_Max
    };
    Q_ENUM(PhotoStyle)

    enum PhotoStyleComp {
        // These name the parts of a photo style, not their values; parts such as the filter, the
        // grain and the knee mode have an enumeration of their own for that. The parts ending in 2
        // stand at separate places (PSC_LUT is 16, PSC_LUT2 is 19), so no fixed offset leads from
        // one to its second.
        PSC_Unknown = -1,
        PSC_BasePhotoStyle,
        PSC_Contrast,
        PSC_Sharpness,
        PSC_NR,
        PSC_Saturation,
        PSC_Filter,
        PSC_ChromaPhase,
        PSC_Grain,
        PSC_KneeMode,
        PSC_ColorTone,
        PSC_HighLight,
        PSC_Shadow,
        PSC_ISO,
        PSC_WB,
        PSC_DualISO,
        PSC_ColorNoise,
        PSC_LUT,
        PSC_Gain,
        PSC_BasePhotoStyle2,
        PSC_LUT2,
        PSC_Density,
        PSC_Density2,
        PSC_Max
    };
    Q_ENUM(PhotoStyleComp)

    enum PhotoFilter { PF_Unknown = -1, PF_Off, PF_Yellow, PF_Orange, PF_Red, PF_Green, PF_Max };
    Q_ENUM(PhotoFilter)

    enum PhotoGrain { PG_Unknown = -1, PG_Off, PG_Low, PG_Standard, PG_High, PG_Max };
    Q_ENUM(PhotoGrain)

    enum PhotoKneeMode { PKM_Unknown = -1, PKM_Off, PKM_Auto, PKM_Manual, PKM_Max };
    Q_ENUM(PhotoKneeMode)

    enum Exposure {
        // Thirds of a step: the index minus 15 is the number of thirds, so Expo_M4_3 (11) is -4/3.
        // The code keeps the sign in bit 15 and the magnitude below it: Expo_M15_3 is 0x800F,
        // Expo_M1_3 is 0x8001 and Expo_P15_3 is 15.
        Expo_Unknown = -1,
        Expo_M15_3,
        Expo_M14_3,
        Expo_M13_3,
        Expo_M12_3,
        Expo_M11_3,
        Expo_M10_3,
        Expo_M9_3,
        Expo_M8_3,
        Expo_M7_3,
        Expo_M6_3,
        Expo_M5_3,
        Expo_M4_3,
        Expo_M3_3,
        Expo_M2_3,
        Expo_M1_3,
        // The middle of the list, index 15, with code 0. Expo_Unknown converts to 0 as well, so an
        // unchecked unknown would be sent as no compensation.
        Expo_0_3,
        Expo_P1_3,
        Expo_P2_3,
        Expo_P3_3,
        Expo_P4_3,
        Expo_P5_3,
        Expo_P6_3,
        Expo_P7_3,
        Expo_P8_3,
        Expo_P9_3,
        Expo_P10_3,
        Expo_P11_3,
        Expo_P12_3,
        Expo_P13_3,
        Expo_P14_3,
        Expo_P15_3,
        Expo_Max
    };
    Q_ENUM(Exposure)

    enum RecPreviewMode {
        RecPreviw_Unknown = -1,
        RecPreviw_Off,
        RecPreviw_Expousure,
        RecPreviw_Exp_SS,
        RecPreviw_Max
    };
    Q_ENUM(RecPreviewMode)

    enum AFMFMode { AFMFM_Unknown = -1, AFMFM_Off, AFMFM_On, AFMFM_Max };
    Q_ENUM(AFMFMode)

    enum MFAssistMode { MFASTM_Unknown = -1, MFASTM_Normal, MFASTM_Pinp, MFASTM_Max };
    Q_ENUM(MFAssistMode)

    enum RecCtrlMFAMode {
        // Same values as RecCtrlLVMagMode and as the first three choices of AssistModeCurrent:
        // move 0, zoom 1, picture 2. MFAssistMode is a different list, in which 1 is MFASTM_Pinp.
        RcMfaMode_Unknown = -1,
        RcMfaMode_Move,
        RcMfaMode_Zoom,
        RcMfaMode_Pinp,
        RcMfaMode_Max
    };
    Q_ENUM(RecCtrlMFAMode)

    enum AFFrameMultiAfPos {
        // A range instead of a list of choices: the positions between 0 and 315 have no names, and
        // AFFrameMultiAfPos_Max is a set limit, not a member count. Two values stand for no
        // position, -1 and 65535, and a check has to cover both.
        AFFrameMultiAfPos_Unknown = -1,
        AFFrameMultiAfPos_Min,
        AFFrameMultiAfPos_Max = 315,
        AFFrameMultiAfPos_Invalid = 65535
    };
    Q_ENUM(AFFrameMultiAfPos)

    enum AFFrameSimpleState {
        AFFrameSimpleState_Unknown = -1,
        AFFrameSimpleState_Off,
        AFFrameSimpleState_On,
        AFFrameSimpleState_Max
    };
    Q_ENUM(AFFrameSimpleState)

    enum AFFrameMinimumState {
        AFFrameMinimumState_Unknown = -1,
        AFFrameMinimumState_Off,
        AFFrameMinimumState_On,
        AFFrameMinimumState_Max
    };
    Q_ENUM(AFFrameMinimumState)

    enum AFFrameAssistType {
        // Names which assist is meant; the state or mode of each assist is held in other
        // enumerations.
        AFFrameAssistType_Unknown = -1,
        AFFrameAssistType_MFA,
        AFFrameAssistType_PPA,
        AFFrameAssistType_PPAF,
        AFFrameAssistType_AFPS,
        AFFrameAssistType_LVMAG,
        AFFrameAssistType_Max
    };
    Q_ENUM(AFFrameAssistType)

    enum AssistModeCurrent {
        AsModCur_Unknown = -1,
        AsModCur_Move,
        AsModCur_Zoom,
        AsModCur_Pinp,
        // Off is 65535, not 0, so 0 means AsModCur_Move and a test for zero does not find the off
        // state. The next member continues from here, which makes AsModCur_Max 65536 and useless
        // as a count or loop limit.
        AsModCur_Off = 65535,
        AsModCur_Max
    };
    Q_ENUM(AssistModeCurrent)

    enum PinpointMode { PINPM_Unknown = -1, PINPM_Normal, PINPM_Pinp, PINPM_Max };
    Q_ENUM(PinpointMode)

    enum LVMagMode { LVMM_Unknown = -1, LVMM_Normal, LVMM_Pinp, LVMM_Max };
    Q_ENUM(LVMagMode)

    enum RecCtrlLVMagMode {
        RcLVMMode_Unknown = -1,
        RcLVMMode_Move,
        RcLVMMode_Zoom,
        RcLVMMode_Pinp,
        RcLVMMode_Max
    };
    Q_ENUM(RecCtrlLVMagMode)

    enum RecCtrlLVMagMFAdjust {
        // The values run from fast far to fast near with the slow ones between. For 1 to 4, 5
        // minus the value is the same speed in the other direction: RcLVMMFAdjust_Far_Fast (1)
        // gives RcLVMMFAdjust_Near_Fast (4). Stop is 0 and has no such partner.
        RcLVMMFAdjust_Unknown = -1,
        RcLVMMFAdjust_Stop,
        RcLVMMFAdjust_Far_Fast,
        RcLVMMFAdjust_Far_Slow,
        RcLVMMFAdjust_Near_Slow,
        RcLVMMFAdjust_Near_Fast,
        RcLVMMFAdjust_Max
    };
    Q_ENUM(RecCtrlLVMagMFAdjust)

    enum PinPAspectRatio {
        // Numbered differently from AspectRatio: 3:2 is 2 here and 1 there. The values 0 to 8
        // agree with ImgInfoAspect, but 9 is PINPAR_65_24 here and ImgInfoA_Check there. Convert
        // by name between the three lists, not by number.
        PINPAR_Unknown = -1,
        PINPAR_Error,
        PINPAR_4_3,
        PINPAR_3_2,
        PINPAR_16_9,
        PINPAR_1_1,
        PINPAR_Multi,
        PINPAR_C4K,
        PINPAR_7_5,
        PINPAR_3_1,
        PINPAR_65_24,
        PINPAR_2_1,
        PINPAR_5_3,
        PINPAR_2_4_1,
        PINPAR_Max
    };
    Q_ENUM(PinPAspectRatio)

    enum WhiteBalance {
        // No entry of kWhiteBalance is 0, so a 0 from toCameraValue() shows an index outside the
        // list. Auto is spread over three places: WB_Auto (0) is sent as 0x0002, WB_Auto_Cool (1)
        // as 0x8014 and WB_Auto_Warm (18) as 0x8015.
        WB_Unknown = -1,
        WB_Auto,
        WB_Auto_Cool,
        WB_Daylight,
        WB_Cloud,
        WB_Shade,
        WB_Tengsten,
        WB_Whiteset,
        WB_Flash,
        WB_Flourescent,
        WB_BlackWhite,
        WB_Keep,
        WB_Keep2,
        WB_Keep3,
        WB_Keep4,
        WB_K_Set,
        WB_K_Set2,
        WB_K_Set3,
        WB_K_Set4,
        WB_Auto_Warm,
        WB_Max
    };
    Q_ENUM(WhiteBalance)

    enum PhotoDualISO { PD_Unknown = -1, PD_Auto, PD_Low, PD_High, PD_Max };
    Q_ENUM(PhotoDualISO)

    enum PhotoColorNoise { PCN_Unknown = -1, PCN_OFF, PCN_ON, PCN_Max };
    Q_ENUM(PhotoColorNoise)

    enum PhotoLUT { PLUT_Unknown = -1, PLUT_OFF, PLUT_ON, PLUT_Max };
    Q_ENUM(PhotoLUT)

    enum WhiteBalanceAdjust {
        // The index minus 10 is the signed step. Codes are built as for Exposure: WBAdj_M10 (0) is
        // 0x800A, WBAdj_Zero (10) is 0 and WBAdj_P10 (20) is 10.
        WBAdj_Unknown = -1,
        WBAdj_M10,
        WBAdj_M9,
        WBAdj_M8,
        WBAdj_M7,
        WBAdj_M6,
        WBAdj_M5,
        WBAdj_M4,
        WBAdj_M3,
        WBAdj_M2,
        WBAdj_M1,
        WBAdj_Zero,
        WBAdj_P1,
        WBAdj_P2,
        WBAdj_P3,
        WBAdj_P4,
        WBAdj_P5,
        WBAdj_P6,
        WBAdj_P7,
        WBAdj_P8,
        WBAdj_P9,
        WBAdj_P10,
        WBAdj_Max
    };
    Q_ENUM(WhiteBalanceAdjust)

    enum MotionPictureFormat {
        // The codes are 0, 2, 4, 3, 5, 6 and 7: MPF_MP4WithLPCM (2) is sent as 4 and MPF_MOV (3)
        // as 3. Code 1 is not in the table, so toIndex() returns -1, MPF_Unknown, for it.
        MPF_Unknown = -1,
        MPF_AVCHD,
        MPF_MP4,
        MPF_MP4WithLPCM,
        MPF_MOV,
        MPF_MP4WithHEVC,
        MPF_ProRes,
        MPF_MP4LITE,
        MPF_Max
    };
    Q_ENUM(MotionPictureFormat)

    enum SystemFrequency { SFQ_Unknown = -1, SFQ_NTSC, SFQ_PAL, SFQ_CINEMA, SFQ_Max };
    Q_ENUM(SystemFrequency)

    enum FileTarget { FLTG_Unknown = -1, FLTG_CameraOnly, FLTG_PcAndCamera, FLTG_PcOnly, FLTG_Max };
    // The index order is that of the store location in the preferences (card, card and PC, PC),
    // while the camera's codes swap the last two: FLTG_PcAndCamera (1) is sent as 2 and
    // FLTG_PcOnly (2) as 1. A raw camera code used as an index would exchange them.
    Q_ENUM(FileTarget)

    enum LiveViewImageQuality {
        LvImgQ_Unknown = -1,
        LvImgQ_Low,
        LvImgQ_Std,
        LvImgQ_Fine,
        LvImgQ_Max
    };
    Q_ENUM(LiveViewImageQuality)

    enum MovieDetailDisplay {
        MVDD_Unknown = -1,
        MVDD_PIXELS,
        MVDD_FRAME_RATE,
        MVDD_COMPRESSION_METHOD,
        MVDD_BIT_RATE,
        MVDD_VFR,
        MVDD_HLG,
        MVDD_SQ,
        MVDD_Max
    };
    Q_ENUM(MovieDetailDisplay)

    enum MovieFrameRate { MFR_ALL = -1, MFR_Max };
    // All is -1 here, while the other movie lists that have such a member use 65535. No single
    // rate is named, so MFR_Max is 0.
    Q_ENUM(MovieFrameRate)

    enum MoviePixel {
        // There is no unknown member. The last two numbers of each name are width and height; rows
        // 0 to 25 of kMoviePixel repeat them by position with the aspect ratio. The size does not
        // identify a member: MP_4K_16_9_3840_2160 (4) and MP_QFHD_16_9_3840_2160 (7) are equal in
        // both size and ratio.
        MP_6K_3_2_5952_3968 = 0,
        MP_5_4K_3_2_5376_3584,
        MP_5_9K_16_9_5888_3312,
        MP_C4K_17_9_4096_2160,
        MP_4K_16_9_3840_2160,
        // 52:39 is 4:3 unreduced (4992 / 3744 = 1.333), and row 5 of kMoviePixel gives it as 4:3.
        MP_ANAMO6K_52_39_4992_3744,
        MP_ANAMO4K_4_3_3328_2496,
        MP_QFHD_16_9_3840_2160,
        MP_FHD_16_9_1920_1080,
        MP_HD_16_9_1280_720,
        MP_WVGA_4_3_800_480,
        MP_VGA_4_3_640_480,
        MP_QVGA_4_3_320_240,
        MP_5K_4_3_4992_3744,
        MP_5_8K_4_3_5760_4320,
        MP_5_7K_17_9_5728_3024,
        MP_4_4K_4_3_4352_3264,
        MP_RAW4K_17_9_4096_2160,
        MP_RAW3_7K_4_3_3680_2760,
        MP_RAW3_5K_4_3_3536_2656,
        MP_RAW5_9K_16_9_5888_3312,
        MP_RAW4K_17_9_4128_2176,
        MP_RAW5_8K_4_3_5760_4320,
        MP_RAW5_7K_17_9_5728_3024,
        MP_RAW4_4K_4_3_4352_3264,
        MP_6K_17_9_5952_3136,
        // Index 26, the first size without a row in kMoviePixel. Check the index against the
        // table's size before reading a row from this member on.
        MP_3_3K_4_3_3328_2496,
        MP_RAW4_1K_17_9_4128_2176,
        MP_5_8K_17_9_5776_3056,
        MP_3_8K_3_2_3840_2560,
        MP_RAW6K_3_2_6000_4000,
        MP_6K_24_1_1_5952_2512,
        MP_CS4K_24_1_1_4096_1728,
        MP_8_1K_3_2_8064_5376,
        MP_8_1K_17_9_8128_4288,
        MP_8K_16_9_7680_4320,
        MP_7_2K_3_2_7200_4800,
        MP_4_7K_4_3_4736_3552,
        MP_5_8K_17_9_5760_3040,
        MP_3_8K_4_3_3840_2880,
        MP_RAW4_8K_4_3_4800_3600,
        MP_RAW8_1K_3_2_8128_5418,
        MP_RAW8_1K_17_9_8128_4302,
        MP_RAW7_2K_3_2_7232_4820,
        MP_RAW4_8K_4_3_4752_3568,
        MP_5_1K_3_2_5088_3392,
        MP_4_8K_4_3_4800_3600,
        MP_6_4K_3_2_6432_4288,
        // A filter value that stands for every size, far above the last real one,
        // MP_6_4K_3_2_6432_4288 (47). MP_Max follows it as 65536, so it does not tell how many
        // sizes there are.
        MP_ALL = 65535,
        MP_Max
    };
    Q_ENUM(MoviePixel)

    enum MovieCompressMethod {
        // One list holds properties of different kinds, such as chroma sampling, bit depth and
        // frame coding. As with the sizes, the all value lifts MCPM_Max to 65536; the real choices
        // end at MCPM_422HQ (9).
        MCPM_Unknown = -1,
        MCPM_422,
        MCPM_420,
        MCPM_10bit,
        MCPM_8bit,
        MCPM_LongGOP,
        MCPM_ALL_I,
        MCPM_RAW,
        MCPM_16bit,
        MCPM_RAWHQ,
        MCPM_422HQ,
        MCPM_ALL = 65535,
        MCPM_Max
    };
    Q_ENUM(MovieCompressMethod)

    enum MovieBitRate { MBR_ALL = 65535, MBR_Max };
    // Only the value for all rates is named; MBR_Max is 65536 and no count.
    Q_ENUM(MovieBitRate)

    enum MovieVFR { MVFR_IMPOSSIBLE = 0, MVFR_POSSIBLE, MVFR_ALL = 65535, MVFR_Max };
    // Impossible is 0 and possible is 1, but MVFR_ALL is non-zero too, so a plain truth test would
    // take the filter value for possible.
    Q_ENUM(MovieVFR)

    enum MovieHLG {
        // Two non-zero states say possible, one of them over HDMI only. Compare with the exact
        // member where that difference matters.
        MHLG_IMPOSSIBLE = 0,
        MHLG_POSSIBLE,
        MHLG_HDMI_ONLY_POSSIBLE,
        MHLG_ALL = 65535,
        MHLG_Max
    };
    Q_ENUM(MovieHLG)

    enum MovieSQ { MSQ_IMPOSSIBLE = 0, MSQ_POSSIBLE, MSQ_Max };
    Q_ENUM(MovieSQ)

    enum MovieSSD { MSSD_IMPOSSIBLE = 0, MSSD_POSSIBLE, MSSD_NOTSUPPORT, MSSD_Max };
    // MSSD_NOTSUPPORT is 2, so test for equality with MSSD_POSSIBLE; a non-zero test would accept
    // an unsupported medium. MovieSD and MovieCFExpress have the same three values and need the
    // same care.
    Q_ENUM(MovieSSD)

    enum MovieSD { MSD_IMPOSSIBLE = 0, MSD_POSSIBLE, MSD_NOTSUPPORT, MSD_Max };
    Q_ENUM(MovieSD)

    enum MovieCFExpress { MCFEXP_IMPOSSIBLE = 0, MCFEXP_POSSIBLE, MCFEXP_NOTSUPPORT, MCFEXP_Max };
    Q_ENUM(MovieCFExpress)

    enum MovieFilterCtrl { MFC_Unknown = -1, MFC_SUBMIT, MFC_CANCEL, MFC_Max };
    Q_ENUM(MovieFilterCtrl)

    // WBK_<n>: n kelvin; WBK_100000 is 10000 kelvin.
    enum WhiteBalanceKSet {
        // Below 3000 K the steps are uneven, with no member for 2750 K, so the index cannot be
        // worked out there by a formula. From WBK_3000 (9) to WBK_9900 (78) it is 9 + (kelvin -
        // 3000) / 100: 5500 K gives 34. The code sent is the kelvin number itself.
        WBK_Unknown = -1,
        WBK_2500,
        WBK_2550,
        WBK_2600,
        WBK_2650,
        WBK_2700,
        WBK_2800,
        WBK_2850,
        WBK_2900,
        WBK_2950,
        WBK_3000,
        WBK_3100,
        WBK_3200,
        WBK_3300,
        WBK_3400,
        WBK_3500,
        WBK_3600,
        WBK_3700,
        WBK_3800,
        WBK_3900,
        WBK_4000,
        WBK_4100,
        WBK_4200,
        WBK_4300,
        WBK_4400,
        WBK_4500,
        WBK_4600,
        WBK_4700,
        WBK_4800,
        WBK_4900,
        WBK_5000,
        WBK_5100,
        WBK_5200,
        WBK_5300,
        WBK_5400,
        WBK_5500,
        WBK_5600,
        WBK_5700,
        WBK_5800,
        WBK_5900,
        WBK_6000,
        WBK_6100,
        WBK_6200,
        WBK_6300,
        WBK_6400,
        WBK_6500,
        WBK_6600,
        WBK_6700,
        WBK_6800,
        WBK_6900,
        WBK_7000,
        WBK_7100,
        WBK_7200,
        WBK_7300,
        WBK_7400,
        WBK_7500,
        WBK_7600,
        WBK_7700,
        WBK_7800,
        WBK_7900,
        WBK_8000,
        WBK_8100,
        WBK_8200,
        WBK_8300,
        WBK_8400,
        WBK_8500,
        WBK_8600,
        WBK_8700,
        WBK_8800,
        WBK_8900,
        WBK_9000,
        WBK_9100,
        WBK_9200,
        WBK_9300,
        WBK_9400,
        WBK_9500,
        WBK_9600,
        WBK_9700,
        WBK_9800,
        WBK_9900,
        // Index 79. Reading the temperature out of the member's name would give ten times the
        // value that kWhiteBalanceKSet sends, 10000.
        WBK_100000,
        WBK_Max
    };
    Q_ENUM(WhiteBalanceKSet)

    enum ImgInfoSize {
        ImgInfoS_Unknown = -1,
        ImgInfoS_Large,
        ImgInfoS_Medium,
        ImgInfoS_Small,
        ImgInfoS_4k,
        ImgInfoS_Max
    };
    Q_ENUM(ImgInfoSize)

    enum ImgInfoQuality {
        // The codes leave gaps: ImgInfoQ_Raw_Fine (2) is sent as 4, ImgInfoQ_Raw (4) as 3 and
        // ImgInfoQ_Interlock (5) as 12, from where they run on to 16. ImgInfoQ_Unknown converts to
        // 0, the code of ImgInfoQ_Fine.
        ImgInfoQ_Unknown = -1,
        ImgInfoQ_Fine,
        ImgInfoQ_Std,
        ImgInfoQ_Raw_Fine,
        ImgInfoQ_Raw_Std,
        ImgInfoQ_Raw,
        ImgInfoQ_Interlock,
        ImgInfoQ_Heif_Fine,
        ImgInfoQ_Heif_Std,
        ImgInfoQ_Raw_Heif_Fine,
        ImgInfoQ_Raw_Heif_Std,
        ImgInfoQ_Max
    };
    Q_ENUM(ImgInfoQuality)

    enum ImgInfoAspect {
        // Sent unchanged by identity<10>. Value 0 is ImgInfoA_Error, so an index outside the list
        // converts to the error code and not to a usable ratio.
        ImgInfoA_Unknown = -1,
        ImgInfoA_Error,
        ImgInfoA_Normal_4_3,
        ImgInfoA_Film_3_2,
        ImgInfoA_Hdtv_16_9,
        ImgInfoA_Blog_1_1,
        ImgInfoA_Multi,
        ImgInfoA_Cinema4k,
        ImgInfoA_7_5,
        ImgInfoA_3_1,
        ImgInfoA_Check,
        ImgInfoA_Max
    };
    Q_ENUM(ImgInfoAspect)

    enum ImgInfoFormat {
        // This list and the two after it name separately what ImgInfoQuality joins in one member:
        // format, JPEG or HEIF, and fine or standard.
        ImgInfoF_Unknown = -1,
        ImgInfoF_JPEG_HEIF,
        ImgInfoF_RAW_JPEG_HEIF,
        ImgInfoF_RAW,
        ImgInfoF_Max
    };
    Q_ENUM(ImgInfoFormat)

    enum ImgInfoJpegHeifMode {
        ImgInfoJHM_Unknown = -1,
        ImgInfoJHM_JPEG,
        ImgInfoJHM_HEIF,
        ImgInfoJHM_Max
    };
    Q_ENUM(ImgInfoJpegHeifMode)

    enum ImgInfoJpegHeifQuality {
        ImgInfoJHQ_Unknown = -1,
        ImgInfoJHQ_FINE,
        ImgInfoJHQ_STD,
        ImgInfoJHQ_Max
    };
    Q_ENUM(ImgInfoJpegHeifQuality)

    enum FlashDimmer { FlshDim_Unknown = -1, FlshDim_TTL, FlshDim_Manual, FlshDim_Max };
    // Sent as index plus one, TTL as 1 and manual as 2. BuildInFlashDimmer and GroupFlashDimmer
    // reach the same two codes from indices 1 and 2, because they begin with an off member; the
    // codes agree, the indices do not.
    Q_ENUM(FlashDimmer)

    enum FlashMode {
        // The codes are 1, 3, 6, 7, 4 and 5 in member order. Neither 0 nor 2 occurs, so toIndex()
        // gives FlshM_Unknown for both.
        FlshM_Unknown = -1,
        FlshM_Auto,
        FlshM_Forced,
        FlshM_ForcedRedEye,
        FlshM_SlowSync,
        FlshM_SlowRedEye,
        FlshM_Forbid,
        FlshM_Max
    };
    Q_ENUM(FlashMode)

    enum FlashSync { FlshS_Unknown = -1, FlshS_Front, FlshS_Rear, FlshS_Max };
    Q_ENUM(FlashSync)

    enum FlashAdjust {
        // Thirds again, but named as whole steps and a remainder: FlshAdj_M2_2_3 is -2 2/3, while
        // FlshAdj_M2_3 is -2/3. The index minus 9 counts the thirds, so these two are 1 - 9 = -8,
        // sent as 0x8008, and 7 - 9 = -2, sent as 0x8002.
        FlshAdj_Unknown = -1,
        FlshAdj_M3,
        FlshAdj_M2_2_3,
        FlshAdj_M2_1_3,
        FlshAdj_M2,
        FlshAdj_M1_2_3,
        FlshAdj_M1_1_3,
        FlshAdj_M1,
        FlshAdj_M2_3,
        FlshAdj_M1_3,
        FlshAdj_0,
        FlshAdj_1_3,
        FlshAdj_2_3,
        FlshAdj_1,
        FlshAdj_1_1_3,
        FlshAdj_1_2_3,
        FlshAdj_2,
        FlshAdj_2_1_3,
        FlshAdj_2_2_3,
        FlshAdj_3,
        FlshAdj_Max
    };
    Q_ENUM(FlashAdjust)

    enum FlashManual {
        // The number in the name is the code sent, in falling order: FlshManual_1280 (0) is sent
        // as 1280 and FlshManual_13 (20) as 13.
        FlshManual_Unknown = -1,
        FlshManual_1280,
        FlshManual_1000,
        FlshManual_800,
        FlshManual_640,
        FlshManual_500,
        FlshManual_400,
        FlshManual_320,
        FlshManual_250,
        FlshManual_200,
        FlshManual_160,
        FlshManual_130,
        FlshManual_100,
        FlshManual_80,
        FlshManual_64,
        FlshManual_50,
        FlshManual_40,
        FlshManual_32,
        FlshManual_25,
        FlshManual_20,
        FlshManual_17,
        FlshManual_13,
        // Full has code 0, which is also what an unknown or out-of-range index converts to. Check
        // the index first, or an unset value would be sent as full.
        FlshManual_Full,
        FlshManual_Max
    };
    Q_ENUM(FlashManual)

    enum ExposureLink { ExpL_Unknown = -1, ExpL_Off, ExpL_On, ExpL_Max };
    // Off is index 0 but code 1, and on is code 2. The same holds for WirelessMode and WirelessFP,
    // so a 0 or 1 from the interface must go through the table.
    Q_ENUM(ExposureLink)

    enum WirelessMode { WirM_Unknown = -1, WirM_Off, WirM_On, WirM_Max };
    Q_ENUM(WirelessMode)

    enum WirelessChannel { WirC_Unknown = -1, WirC_Ch1, WirC_Ch2, WirC_Ch3, WirC_Ch4, WirC_Max };
    // The code equals the channel number and the index is one less: WirC_Ch3 is 2 and is sent as
    // 3.
    Q_ENUM(WirelessChannel)

    enum WirelessFP { WirFP_Unknown = -1, WirFP_Off, WirFP_On, WirFP_Max };
    Q_ENUM(WirelessFP)

    enum WirelessComPower { WirCP_Unknown = -1, WirCP_Low, WirCP_Mid, WirCP_High, WirCP_Max };
    Q_ENUM(WirelessComPower)

    enum BuildInFlashDimmer {
        // Unlike the on/off flash settings above, off is sent as 0 here, since kBuildInFlashDimmer
        // is an identity table. GroupFlashDimmer differs only in its last choice, where 3 is
        // GFD_Auto instead of BIFD_Signal.
        BIFD_Unknown = -1,
        BIFD_Off,
        BIFD_TTL,
        BIFD_Manual,
        BIFD_Signal,
        BIFD_Max
    };
    Q_ENUM(BuildInFlashDimmer)

    enum GroupFlashDimmer { GFD_Unknown = -1, GFD_Off, GFD_TTL, GFD_Manual, GFD_Auto, GFD_Max };
    Q_ENUM(GroupFlashDimmer)

    enum GroupFlashTarget {
        // The external flash comes first in the interface but has the last code: GFT_External (0)
        // is sent as 4, and the targets A to C as 1 to 3.
        GFT_Unknown = -1,
        GFT_External,
        GFT_TargetA,
        GFT_TargetB,
        GFT_TargetC,
        GFT_Max
    };
    Q_ENUM(GroupFlashTarget)

    enum UsbMode {
        // Two members say that the mode is not known: -1 for no value at all and 0 for a real
        // entry of kUsbMode. A check for -1 alone lets UsbMode_Unknown through.
        UsbMode_NotDefined = -1,
        UsbMode_Unknown,
        UsbMode_Full,
        UsbMode_High,
        UsbMode_Super,
        UsbMode_Max
    };
    Q_ENUM(UsbMode)

    enum CameraStatus {
        // Recording is spread over several values that are not adjacent (1, 2 and 8 to 11), so a
        // range comparison cannot test for it.
        CamStatus_Unknown = -1,
        CamStatus_Standby,
        CamStatus_MovRec_4k,
        CamStatus_MovRec_Others,
        CamStatus_Playing,
        CamStatus_Processing,
        CamStatus_Noise_Reduction,
        CamStatus_Menu_Displayed,
        CamStatus_IP_LiveStreaming,
        CamStatus_RemoteRec,
        CamStatus_MovRemoteRec,
        CamStatus_LiveStreamingRemoteRec,
        CamStatus_RemoteRecRawHDMI,
        CamStatus_Max
    };
    Q_ENUM(CameraStatus)

    enum AfAeDispStatus {
        AfAeDispStatus_Unknown = -1,
        AfAeDispStatus_Hide,
        AfAeDispStatus_Show,
        AfAeDispStatus_Max
    };
    Q_ENUM(AfAeDispStatus)

    enum AfcStartPosStatus {
        AfcStartPosStatus_Unknown = -1,
        AfcStartPosStatus_OFF,
        AfcStartPosStatus_ON,
        AfcStartPosStatus_Max
    };
    Q_ENUM(AfcStartPosStatus)

    enum AFInfoStatus {
        // Zero is the good result and there is no unknown member, so a zero-initialised status
        // reads as AfInfoStatus_OK.
        AfInfoStatus_OK = 0,
        AfInfoStatus_OK_NoDisp,
        AfInfoStatus_NotAf,
        AfInfoStatus_Cancel,
        AfInfoStatus_LowRight,
        AfInfoStatus_StrRight,
        // The values jump from 5 to 65534; AfInfoStatus_Unfocused follows as 65535 and
        // AfInfoStatus_Max as 65536, which is no count. Keep the field that holds them at least 16
        // bits wide and unsigned, or wider.
        AfInfoStatus_InProgress = 65534,
        AfInfoStatus_Unfocused,
        AfInfoStatus_Max
    };
    Q_ENUM(AFInfoStatus)

    enum AFInfoDispFrame {
        AfInfoDispFrame_Not = 0,
        AfInfoDispFrame_Green,
        AfInfoDispFrame_Red,
        AfInfoDispFrame_Green_Big,
        AfInfoDispFrame_Red_Big,
        AfInfoDispFrame_Spot,
        AfInfoDispFrame_White,
        AfInfoDispFrame_Star,
        AfInfoDispFrame_Max
    };
    Q_ENUM(AFInfoDispFrame)

    enum AFInfoPDAFInfo { AfInfoPDAFInfo_OFF = 0, AfInfoPDAFInfo_ON, AfInfoPDAFInfo_Max };
    Q_ENUM(AFInfoPDAFInfo)

    enum LvInfoPosture {
        // The index times 90 is the angle in the name: LvInfoPosture_270 is 3. Rule out -1 first,
        // which the same sum would turn into -90.
        LvInfoPosture_Unknown = -1,
        LvInfoPosture_0,
        LvInfoPosture_90,
        LvInfoPosture_180,
        LvInfoPosture_270,
        LvInfoPosture_Max
    };
    Q_ENUM(LvInfoPosture)

    enum ObjInfoAssociatType {
        ObjInfoAssType_Unknown = -1,
        ObjInfoAssType_Main,
        ObjInfoAssType_Sub,
        ObjInfoAssType_Max
    };
    Q_ENUM(ObjInfoAssociatType)

    enum LvShootingStatus {
        LCST_Unknown = -1,
        LCST_INACTIVE,
        LCST_PREPARE,
        LCST_STANDBY,
        LCST_SHOOTING,
        LCST_COMBINING,
        LCST_Max
    };
    Q_ENUM(LvShootingStatus)

    enum PtpipConnectType { PtpipConnType_Usb = 0, PtpipConnType_Lan, PtpipConnType_Max };
    Q_ENUM(PtpipConnectType)

    enum ConnectDevType {
        ConnectDevType_Remote_STD = 0,
        ConnectDevType_Remote_Classic,
        ConnectDevType_Remote_Other_1,
        ConnectDevType_Max
    };
    Q_ENUM(ConnectDevType)

    enum CameraIDList { CameraID_SELECTED = 65534, CameraID_ALL, CameraID_Max = 12 };
    // Two values above any camera number stand for groups: 65534 for the selected cameras and
    // 65535 for all. CameraID_Max is set to 12 by hand and lies below them, so handle the two
    // group values before any range check against it.
    Q_ENUM(CameraIDList)

    enum CameraConnectStatus {
        // The values are not stages in rising order: CamConnectSts_Error (3) lies above
        // CamConnectSts_Success (2). Use equality, not greater-than.
        CamConnectSts_Unknown = -1,
        CamConnectSts_Connecting,
        CamConnectSts_GetData,
        CamConnectSts_Success,
        CamConnectSts_Error,
        // The background forms of getting data and of success are 4 and 5. Code that asks whether
        // a camera is connected has to consider both success members.
        CamConnectSts_GetDataBackground,
        CamConnectSts_SuccessBackground
    };
    Q_ENUM(CameraConnectStatus)

    enum PowerSavingTetherMode {
        // PwTether_StateTransition (2) is neither off nor on, so treating every value other than
        // off as on would count a change in progress as finished.
        PwTether_Unknown = -1,
        PwTether_OFF,
        PwTether_ON,
        PwTether_StateTransition,
        PwTether_Max
    };
    Q_ENUM(PowerSavingTetherMode)

    enum SSGain {
        // Sent as index plus one, 1 to 3; code 0 belongs to no choice.
        SSGain_Unknown = -1,
        SSGain_Sec_n_ISO,
        SSGain_Angle_n_ISO,
        SSGain_Sec_n_dB,
        SSGain_Max
    };
    Q_ENUM(SSGain)

    enum CameraSettingFile {
        CameraSettingFile_Unknown = -1,
        CameraSettingFile_Save,
        CameraSettingFile_Restore
    };
    Q_ENUM(CameraSettingFile)

    enum CameraSettingStatus { CST_Unknown = -1, CST_Success, CST_Cancel };
    Q_ENUM(CameraSettingStatus)

    enum PtpIpPasswordMode { PWM_UNKNOWN = 0, PWM_AUTHENTICATION, PWM_CHANGE, PWM_REGISTRATION };
    // Unknown is 0 here and not -1, so a zero-initialised mode is unknown and a test for a
    // negative value does not find it.
    Q_ENUM(PtpIpPasswordMode)

    enum PtpIpPasswordError { PWE_OK = 0, PWE_OTHERS, PWE_PW_UNSET, PWE_PW_AUTH };
    Q_ENUM(PtpIpPasswordError)

    enum AutoRecognizeAnimal { AR_ANIMAL_Unknown = -1, AR_ANIMAL_OFF, AR_ANIMAL_ON, AR_ANIMAL_MAX };
    // The prefix AR_ is also used by AspectRatio further down; the second part, ANIMAL, GENERAL or
    // PARTS, keeps the names unique.
    Q_ENUM(AutoRecognizeAnimal)

    enum AutoRecognizeGeneral {
        // Sent unchanged. The targets from AR_GENERAL_TARGET_HUMAN (4) to
        // AR_GENERAL_TARGET_BICYCLE (10) stand in the order in which AutoRecognizeParts lists its
        // pairs.
        AR_GENERAL_Unknown = -1,
        AR_GENERAL_OFF,
        AR_GENERAL_HUMAN,
        AR_GENERAL_HUMAN_ANIMAL,
        AR_GENERAL_FACE_EYE,
        AR_GENERAL_TARGET_HUMAN,
        AR_GENERAL_TARGET_ANIMAL,
        AR_GENERAL_TARGET_CAR,
        AR_GENERAL_TARGET_BIKE,
        AR_GENERAL_TARGET_TRAIN,
        AR_GENERAL_TARGET_PLANE,
        AR_GENERAL_TARGET_BICYCLE,
        AR_GENERAL_MAX
    };
    Q_ENUM(AutoRecognizeGeneral)

    enum AutoRecognizeParts {
        // Two members for each target, so the first of a pair is 2 * (target - 4) with the
        // AutoRecognizeGeneral value: the car, 6, gives 4, AR_PARTS_CAR_WHOLE, and the bicycle,
        // 10, gives 12.
        AR_PARTS_Unknown = -1,
        AR_PARTS_HUMAN_EYE_FACE_BODY,
        AR_PARTS_HUMAN_EYE_FACE,
        AR_PARTS_ANIMAL_BODY,
        AR_PARTS_ANIMAL_EYE_BODY,
        AR_PARTS_CAR_WHOLE,
        AR_PARTS_CAR_PRIORITY,
        AR_PARTS_BIKE_WHOLE,
        AR_PARTS_BIKE_HELMET,
        AR_PARTS_TRAIN_LEADING_VEH,
        AR_PARTS_TRAIN_PRIORITY,
        AR_PARTS_PLANE_AIRCRAFT,
        AR_PARTS_PLANE_NOSE_PRIORITY,
        AR_PARTS_BICYCLE_WHOLE,
        AR_PARTS_BICYCLE_PRIORITY,
        // A third choice for people, placed after the pairs as 14. Next to the other human members
        // it would move the codes of all those behind it and break the pairing by two.
        AR_PARTS_HUMAN_STREET,
        AR_PARTS_MAX
    };
    Q_ENUM(AutoRecognizeParts)

    enum HDMI_SDI_Status {
        // The values work as bits: HDMI is 1, SDI is 2 and both together 3. Exclude
        // HDMI_SDI_Status_Unknown before testing bits, as -1 has every bit set.
        HDMI_SDI_Status_Unknown = -1,
        HDMI_SDI_Status_OFF,
        HDMI_SDI_Status_HDMI_ON,
        HDMI_SDI_Status_SDI_ON,
        HDMI_SDI_Status_HDMI_SDI_ON,
        HDMI_SDI_Status_MAX
    };
    Q_ENUM(HDMI_SDI_Status)

    enum Shot_Mode_Status {
        Shot_Mode_Status_Unknown = -1,
        Shot_Mode_Status_Photo,
        Shot_Mode_Status_Movie,
        Shot_Mode_Status_Slow_Quick,
        Shot_Mode_Status_MAX
    };
    Q_ENUM(Shot_Mode_Status)

    enum TetherModeDisableStatus {
        // Zero means that tethering is enabled; the other values are reasons why it is not.
        // TETHERMODE_NOT_SUPPORT is set to 4, so 3 has no name and a switch needs a default for
        // it.
        TETHERMODE_Enable = 0,
        TETHERMODE_Rec,
        TETHERMODE_Copy,
        TETHERMODE_NOT_SUPPORT = 4
    };
    Q_ENUM(TetherModeDisableStatus)

    enum AutomaticReco { AutoReco_Unknown = -1, AutoReco_OFF, AutoReco_ON, AutoReco_MAX };
    Q_ENUM(AutomaticReco)

    enum ZoomDir { ZOOM_DIR_WIDE = 0, ZOOM_DIR_TELE };
    Q_ENUM(ZoomDir)

    enum ZoomSpeed {
        // The values do not rise with the speed: low is 1, high 2 and mid 3, followed by lower and
        // higher as 4 and 5. Neither comparing nor stepping by one gives the next speed.
        ZOOM_SPEED_OFF = 0,
        ZOOM_SPEED_LOW,
        ZOOM_SPEED_HIGH,
        ZOOM_SPEED_MID,
        ZOOM_SPEED_LOWER,
        ZOOM_SPEED_HIGHER
    };
    Q_ENUM(ZoomSpeed)

    enum ZoomPosType { ZOOM_POSTYPE_RELATIVE = 0, ZOOM_POSTYPE_ABSOLUTE };
    Q_ENUM(ZoomPosType)

    enum AspectRatio {
        // The constants kAR_4_3, kAR_3_2, kAR_16_9 and kAR_17_9 in camera_value_tables.h repeat
        // the values 0, 1, 2 and 4 by hand. A member inserted before AR_17_9 would leave the rows
        // of kMoviePixel pointing at another ratio.
        AR_Unknown = -1,
        AR_4_3,
        AR_3_2,
        AR_16_9,
        AR_1_1,
        AR_17_9,
        AR_7_5,
        AR_3_1,
        AR_65_24,
        AR_2_1,
        AR_Max
    };
    Q_ENUM(AspectRatio)

    enum AFFramesMax {
        // The value is a position in this list, not a number of frames: AFFMax_225 is 0 and
        // AFFMax_23 is 3.
        AFFMax_Unknown = -1,
        AFFMax_225,
        AFFMax_315,
        AFFMax_49,
        AFFMax_23,
        AFFMax_Max
    };
    Q_ENUM(AFFramesMax)

    enum AFFrameColor {
        // A zero-initialised colour is white, as there is no unknown member; the ten colours end
        // at AF_FrameColor_Gray (9).
        AF_FrameColor_White = 0,
        AF_FrameColor_LightBlue,
        AF_FrameColor_Blue,
        AF_FrameColor_Yellow,
        AF_FrameColor_Orange,
        AF_FrameColor_LightGreen,
        AF_FrameColor_Green,
        AF_FrameColor_Pink,
        AF_FrameColor_Red,
        AF_FrameColor_Gray,
        AF_FrameColor_Max
    };
    Q_ENUM(AFFrameColor)
};

}  // namespace karvotether
