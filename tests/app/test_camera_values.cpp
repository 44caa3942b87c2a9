// The camera-value vocabulary: enumerations as published, and every conversion table.
#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QRegularExpression>

#include <functional>

#include "shell/desktop/utilities.h"
#include "shell/values/camera_value_tables.h"

using namespace karvotether;

namespace {

QMetaEnum metaEnum(const char* name) {
    const QMetaObject& mo = Utilities::staticMetaObject;
    return mo.enumerator(mo.indexOfEnumerator(name));
}

// Number of choices of an enumeration: members from 0 up to (not including) the first value
// that is not the next one, i.e. without the unknown and count members.
int choiceCount(const QMetaEnum& e) {
    int n = 0;
    while (e.valueToKey(n) != nullptr && !QByteArray(e.valueToKey(n)).toUpper().endsWith("_MAX"))
        ++n;
    return n;
}

struct TableRow {
    const char* method;
    const char* enumeration;
    std::span<const quint32> table;
    std::function<quint32(Utilities&, int)> call;
    quint32 mask;  // the part of a table entry the method returns
};

#define ROW(method, Enum, table)                                                                   \
    {                                                                                              \
#method, #Enum, tables::table, [](Utilities & u, int i) { return quint32(u.method(i)); },  \
                                                                                               ~0u \
    }

const std::vector<TableRow>& tableRows() {
    static const std::vector<TableRow> rows = {
        ROW(enumRecordingModeToVal, RecordingMode, kRecordingMode),
        ROW(enumDriveModeToVal, DriveMode, kDriveMode),
        ROW(enumCreativeControlFilterToVal, CreativeControlFilter, kCreativeControlFilter),
        ROW(enumIntelligentAutoModeToVal, IntelligentAutoMode, kIntelligentAutoMode),
        ROW(enumCreativeVideoAEToVal, CreativeVideoAE, kCreativeVideoAE),
        ROW(enumSSGainToVal, SSGain, kSSGain),
        ROW(enumCustom3SetToVal, Custom3Set, kCustom3Set),
        ROW(enumPhotoExposureToVal, PhotoExposure, kPhotoExposure),
        {"enumPicture4K6KToType", "Picture4K6K", tables::kPicture4K6K,
         [](Utilities& u, int i) { return quint32(u.enumPicture4K6KToType(i)); }, 0xFFFFu},
        ROW(enumBurstSpeedToVal, BurstSpeed, kBurstSpeed),
        ROW(enumSelfTimerToVal, SelfTimer, kSelfTimer),
        ROW(enumSelfTimerCustomToVal, SelfTimerCustom, kSelfTimerCustom),
        ROW(enumIntervalModeToVal, IntervalMode, kIntervalMode),
        ROW(enumFocusSelectToVal, FocusSelect, kFocusSelect),
        ROW(enumRecPreviewModeToVal, RecPreviewMode, kRecPreviewMode),
        ROW(enumAFMFModeToVal, AFMFMode, kAFMFMode),
        ROW(enumMFAssistModeToVal, MFAssistMode, kMFAssistMode),
        ROW(enumPinpointModeToVal, PinpointMode, kPinpointMode),
        ROW(enumLVMagModeToVal, LVMagMode, kLVMagMode),
        ROW(enumSsToVal, ShutterSpeed, kShutterSpeed),
        ROW(enumIsoToVal, Iso, kIso),
        ROW(enumFocusModeToVal, FocusMode, kFocusMode),
        ROW(enumAutoFocusToVal, AutoFocusMode, kAutoFocus),
        ROW(enumCustomMultiToVal, CustomMulti, kCustomMulti),
        ROW(enumTetherModeToVal, PowerSavingTetherMode, kTetherMode),
        ROW(enumMetModeToVal, MeteringMode, kMeteringMode),
        ROW(enumExTeleconToVal, ExTelecon, kExTelecon),
        ROW(enumPhotoStyToVal, PhotoStyle, kPhotoStyle),
        ROW(enumPhotoFilterToVal, PhotoFilter, kPhotoFilter),
        ROW(enumPhotoGrainToVal, PhotoGrain, kPhotoGrain),
        ROW(enumPhotoKneeModeToVal, PhotoKneeMode, kPhotoKneeMode),
        ROW(enumExposureToVal, Exposure, kExposure),
        ROW(enumPhotoDualISOToVal, PhotoDualISO, kPhotoDualISO),
        ROW(enumPhotoColorNoiseToVal, PhotoColorNoise, kPhotoColorNoise),
        ROW(enumPhotoLUTToVal, PhotoLUT, kPhotoLUT),
        ROW(enumPhotoLUT2ToVal, PhotoLUT, kPhotoLUT),
        ROW(enumWbToVal, WhiteBalance, kWhiteBalance),
        ROW(enumWbAdjToVal, WhiteBalanceAdjust, kWhiteBalanceAdjust),
        ROW(enumWbKSetToVal, WhiteBalanceKSet, kWhiteBalanceKSet),
        ROW(enumMotionPictureFormatToVal, MotionPictureFormat, kMotionPictureFormat),
        ROW(enumSystemFrequencyToVal, SystemFrequency, kSystemFrequency),
        ROW(enumFileTargetToVal, FileTarget, kFileTarget),
        ROW(enumImgInfoSizeToVal, ImgInfoSize, kImgInfoSize),
        ROW(enumImgInfoQualityToVal, ImgInfoQuality, kImgInfoQuality),
        ROW(enumImgInfoAspectToVal, ImgInfoAspect, kImgInfoAspect),
        ROW(enumImgInfoFormatToVal, ImgInfoFormat, kImgInfoFormat),
        ROW(enumImgInfoJpegHeifModeToVal, ImgInfoJpegHeifMode, kImgInfoJpegHeifMode),
        ROW(enumImgInfoJpegHeifQualityToVal, ImgInfoJpegHeifQuality, kImgInfoJpegHeifQuality),
        ROW(enumFlashModeToVal, FlashMode, kFlashMode),
        ROW(enumFlashDimToVal, FlashDimmer, kFlashDimmer),
        ROW(enumFlashSyncToVal, FlashSync, kFlashSync),
        ROW(enumFlashAdjToVal, FlashAdjust, kFlashAdjust),
        ROW(enumFlashManualToVal, FlashManual, kFlashManual),
        ROW(enumExpoLinkToVal, ExposureLink, kExposureLink),
        ROW(enumWirModeToVal, WirelessMode, kWirelessMode),
        ROW(enumWirChToVal, WirelessChannel, kWirelessChannel),
        ROW(enumWirFPToVal, WirelessFP, kWirelessFP),
        ROW(enumWirCPToVal, WirelessComPower, kWirelessComPower),
        ROW(enumBuildInFlashDimToVal, BuildInFlashDimmer, kBuildInFlashDimmer),
        ROW(enumGroupFlashDimToVal, GroupFlashDimmer, kGroupFlashDimmer),
        ROW(enumGroupFlashTarToVal, GroupFlashTarget, kGroupFlashTarget),
        ROW(enumUsbModeToVal, UsbMode, kUsbMode),
        ROW(enumAutoRecognizeAnimalToVal, AutoRecognizeAnimal, kAutoRecognizeAnimal),
        ROW(enumAutoRecognizeGeneralToVal, AutoRecognizeGeneral, kAutoRecognizeGeneral),
        ROW(enumAutoRecognizePartsToVal, AutoRecognizeParts, kAutoRecognizeParts),
        ROW(enumHDMI_SDI_StatusToVal, HDMI_SDI_Status, kHDMI_SDI_Status),
        ROW(enumShot_Mode_StatusToVal, Shot_Mode_Status, kShot_Mode_Status),
        ROW(enumAutomaticRecoToVal, AutomaticReco, kAutomaticReco),
    };
    return rows;
}
#undef ROW

}  // namespace

TEST(CameraValues, UtilitiesPublishesEveryEnumeration) {
    EXPECT_EQ(Utilities::staticMetaObject.enumeratorCount(), 119);
    const struct {
        const char* enumeration;
        const char* key;
        int value;
    } cases[] = {
        {"RecordingMode", "RM_ProgramAE", 1},
        {"FocusSelect", "FS_Unkown", -1},
        {"AFFrameMultiAfPos", "AFFrameMultiAfPos_Max", 315},
        {"AFFrameMultiAfPos", "AFFrameMultiAfPos_Invalid", 65535},
        {"AssistModeCurrent", "AsModCur_Max", 65536},
        {"AFInfoStatus", "AfInfoStatus_Unfocused", 65535},
        {"CameraIDList", "CameraID_ALL", 65535},
        {"CameraIDList", "CameraID_Max", 12},
        {"TetherModeDisableStatus", "TETHERMODE_NOT_SUPPORT", 4},
        {"MovieFrameRate", "MFR_ALL", -1},
        {"MoviePixel", "MP_ALL", 65535},
        {"PhotoStyle", "PS_Max", 54},
        {"WhiteBalance", "WB_Tengsten", 5},
        {"SceneGuideScene", "RM_SG_NightBeatiful", 11},
    };
    for (const auto& c : cases) {
        const QMetaEnum e = metaEnum(c.enumeration);
        ASSERT_TRUE(e.isValid()) << c.enumeration;
        bool ok = false;
        EXPECT_EQ(e.keyToValue(c.key, &ok), c.value) << c.key;
        EXPECT_TRUE(ok) << c.key;
    }
}

TEST(CameraValues, MemberCountsOfEveryEnumeration) {
    // Member counts, unknown and count members included, in declaration order.
    const struct {
        const char* name;
        int count;
    } counts[] = {
#include "enum_member_counts.inc"
    };
    ASSERT_EQ(std::size(counts), 119u);
    const QMetaObject& mo = Utilities::staticMetaObject;
    for (int i = 0; i < int(std::size(counts)); ++i) {
        const QMetaEnum e = mo.enumerator(i);
        EXPECT_STREQ(e.name(), counts[i].name);
        EXPECT_EQ(e.keyCount(), counts[i].count) << counts[i].name;
    }
}

TEST(CameraValues, EveryTableCoversTheChoicesAndRoundTrips) {
    Utilities u;
    for (const TableRow& row : tableRows()) {
        SCOPED_TRACE(row.method);
        const QMetaEnum e = metaEnum(row.enumeration);
        ASSERT_TRUE(e.isValid());
        // ISO has slots for every choice although only two carry a code.
        EXPECT_EQ(int(row.table.size()), choiceCount(e));
        for (int i = 0; i < int(row.table.size()); ++i) {
            EXPECT_EQ(row.call(u, i), row.table[i] & row.mask) << i;
            // index → camera value → index: the first index with that value.
            const int back = tables::toIndex(row.table, row.table[i]);
            ASSERT_GE(back, 0);
            EXPECT_LE(back, i);
            EXPECT_EQ(row.table[back], row.table[i]);
        }
        // Unknown, count and out-of-range indexes give 0.
        EXPECT_EQ(row.call(u, -1), 0u);
        EXPECT_EQ(row.call(u, int(row.table.size())), 0u);
        EXPECT_EQ(row.call(u, 1 << 30), 0u);
    }
}

TEST(CameraValues, EdgeCases) {
    Utilities u;
    const struct {
        const char* name;
        quint32 got;
        quint32 expected;
    } cases[] = {
        {"RM_IntelligentAuto", u.enumRecordingModeToVal(Utilities::RM_IntelligentAuto), 7},
        {"RM_CreativeControl", u.enumRecordingModeToVal(Utilities::RM_CreativeControl), 4},
        {"RM_Unknown", u.enumRecordingModeToVal(Utilities::RM_Unknown), 0},
        {"RM_Max", u.enumRecordingModeToVal(Utilities::RM_Max), 0},
        {"DM_Komadori", u.enumDriveModeToVal(Utilities::DM_Komadori), 4},
        {"ISO_Auto", u.enumIsoToVal(Utilities::ISO_Auto), 0xFFFFFFFFu},
        {"ISO_I_Iso", u.enumIsoToVal(Utilities::ISO_I_Iso), 0xFFFFFFFEu},
        {"ISO_100", u.enumIsoToVal(Utilities::ISO_100), 0},
        {"SS_Bulb", u.enumSsToVal(Utilities::SS_Bulb), 0xFFFFFFFFu},
        {"SS_Time", u.enumSsToVal(Utilities::SS_Time), 0xFFFFFFFEu},
        {"SS_Sec_60", u.enumSsToVal(Utilities::SS_Sec_60), 0x8000EA60u},
        {"SS_Sec_3_2", u.enumSsToVal(Utilities::SS_Sec_3_2), 0x80000C80u},
        {"SS_Sec_1", u.enumSsToVal(Utilities::SS_Sec_1), 0x800003E8u},
        {"SS_1_3", u.enumSsToVal(Utilities::SS_1_3), 1300},
        {"SS_250", u.enumSsToVal(Utilities::SS_250), 250000},
        {"SS_64000", u.enumSsToVal(Utilities::SS_64000), 64000000},
        {"WBK_2800", u.enumWbKSetToVal(Utilities::WBK_2800), 2800},
        {"WBK_100000", u.enumWbKSetToVal(Utilities::WBK_100000), 10000},
        {"Expo_M15_3", u.enumExposureToVal(Utilities::Expo_M15_3), 0x800F},
        {"Expo_M1_3", u.enumExposureToVal(Utilities::Expo_M1_3), 0x8001},
        {"Expo_0_3", u.enumExposureToVal(Utilities::Expo_0_3), 0},
        {"Expo_P15_3", u.enumExposureToVal(Utilities::Expo_P15_3), 15},
        {"WBAdj_M10", u.enumWbAdjToVal(Utilities::WBAdj_M10), 0x800A},
        {"WBAdj_P10", u.enumWbAdjToVal(Utilities::WBAdj_P10), 10},
        {"FlshAdj_M3", u.enumFlashAdjToVal(Utilities::FlshAdj_M3), 0x8009},
        {"FlshAdj_3", u.enumFlashAdjToVal(Utilities::FlshAdj_3), 9},
        {"FlshManual_Full", u.enumFlashManualToVal(Utilities::FlshManual_Full), 0},
        {"FlshManual_1280", u.enumFlashManualToVal(Utilities::FlshManual_1280), 1280},
        {"GFT_External", u.enumGroupFlashTarToVal(Utilities::GFT_External), 4},
        {"UsbMode_Super", u.enumUsbModeToVal(Utilities::UsbMode_Super), 3},
        {"SSGain_Sec_n_ISO", u.enumSSGainToVal(Utilities::SSGain_Sec_n_ISO), 1},
        {"SSGain_Sec_n_dB", u.enumSSGainToVal(Utilities::SSGain_Sec_n_dB), 3},
        {"PQQ_Max type", u.enumPicture4K6KToType(Utilities::PQQ_Max), 0},
        {"-1 fps", u.enumPicture4K6KToFps(-1), 0},
        {"6K burst SS type", u.enumPicture4K6KToType(Utilities::PQQ_6K_30p_Burst_SS), 3},
        {"6K burst SS fps", u.enumPicture4K6KToFps(Utilities::PQQ_6K_30p_Burst_SS), 2},
        {"4K 30p pre-burst type", u.enumPicture4K6KToType(Utilities::PQQ_4K_30p_PreBurst), 1},
        {"4K 60p fps", u.enumPicture4K6KToFps(Utilities::PQQ_4K_60p_Burst), 1},
        {"FLTG_PcAndCamera", u.enumFileTargetToVal(Utilities::FLTG_PcAndCamera), 2},
        {"FM_MF", u.enumFocusModeToVal(Utilities::FM_MF), 3},
        {"AFM_1Point", u.enumAutoFocusToVal(Utilities::AFM_1Point), 0},
        {"frame rate scanning", u.movieFrameRateToVal(0x80001770u, true), 1},
        {"frame rate interlaced", u.movieFrameRateToVal(0x00001770u, true), 0},
        {"frame rate value", u.movieFrameRateToVal(0x80001770u), 6000},
        {"frame rate value 2", u.movieFrameRateToVal(0xF0001770u, false), 6000},
        {"compression color", u.movieCompressionMethodToStrColor(0x1210), 1},
        {"compression bits", u.movieCompressionMethodToStrBits(0x1210), 2},
        {"compression method", u.movieCompressionMethodToStrMethod(0x1210), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(CameraValues, ShutterSpeedAndKelvinCodesFollowTheMemberNames) {
    // SS_Sec_<n>: n seconds ("_" the decimal point) as 0x80000000 | ms; SS_<n>: 1/n s as n*1000.
    Utilities u;
    const QMetaEnum ss = metaEnum("ShutterSpeed");
    const QRegularExpression sec(QStringLiteral("^SS_Sec_(\\d+)(?:_(\\d))?$"));
    const QRegularExpression frac(QStringLiteral("^SS_(\\d+)(?:_(\\d))?$"));
    for (int v = Utilities::SS_Sec_60; v < Utilities::SS_Max; ++v) {
        const QString name = QString::fromLatin1(ss.valueToKey(v));
        QRegularExpressionMatch m = sec.match(name);
        const bool seconds = m.hasMatch();
        if (!seconds)
            m = frac.match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        const quint32 thousandths = m.captured(1).toUInt() * 1000 + m.captured(2).toUInt() * 100;
        EXPECT_EQ(u.enumSsToVal(v), seconds ? 0x80000000u | thousandths : thousandths)
            << name.toStdString();
    }
    const QMetaEnum wbk = metaEnum("WhiteBalanceKSet");
    for (int v = Utilities::WBK_2500; v < Utilities::WBK_100000; ++v) {
        const QString name = QString::fromLatin1(wbk.valueToKey(v));
        EXPECT_EQ(u.enumWbKSetToVal(v), name.mid(4).toUInt()) << name.toStdString();
    }
}

TEST(CameraValues, CompressionMethodText) {
    const struct {
        quint16 code;
        const char* text;
    } cases[] = {
        {0x1210, "0,7,4"}, {0x0000, "1,3,5"}, {0x2150, "6,2,0"}, {0x0030, "1,3,6"},
        {0x0040, "1,3,9"}, {0x0020, "1,3,8"}, {0x3F60, ",,"},  // unknown fields add nothing between
                                                               // the commas
    };
    Utilities u;
    for (const auto& c : cases) {
        EXPECT_EQ(u.movieCompressionMethodToStr(c.code), QString::fromLatin1(c.text)) << c.code;
    }
}

TEST(CameraValues, AspectRatioOfMoviePixel) {
    Utilities u;
    const struct {
        int pixel;
        int aspect;
    } cases[] = {
        {Utilities::MP_C4K_17_9_4096_2160, Utilities::AR_17_9},
        {Utilities::MP_6K_3_2_5952_3968, Utilities::AR_3_2},
        {Utilities::MP_FHD_16_9_1920_1080, Utilities::AR_16_9},
        {Utilities::MP_ANAMO6K_52_39_4992_3744, Utilities::AR_4_3},
        {Utilities::MP_6K_17_9_5952_3136, Utilities::AR_17_9},
        {Utilities::MP_3_3K_4_3_3328_2496, Utilities::AR_Unknown},
        {Utilities::MP_ALL, Utilities::AR_Unknown},
        {-1, Utilities::AR_Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(u.getAspectRatioFromMoviePixel(c.pixel), c.aspect) << c.pixel;
    // Every row's aspect agrees with the member name.
    const QMetaEnum mp = metaEnum("MoviePixel");
    const QMetaEnum ar = metaEnum("AspectRatio");
    for (int v = 0; v < int(tables::kMoviePixel.size()); ++v) {
        QByteArray name = mp.valueToKey(v);
        const QByteArray aspect =
            QByteArray(ar.valueToKey(u.getAspectRatioFromMoviePixel(v))).mid(3);
        EXPECT_TRUE(name.contains("_" + aspect + "_") || name.contains("52_39"))
            << name.constData();
        const auto& row = tables::kMoviePixel[v];
        EXPECT_TRUE(name.endsWith("_" + QByteArray::number(row.width) + "_" +
                                  QByteArray::number(row.height)))
            << name.constData();
    }
}

TEST(CameraValues, StoreLocationAndFileTargetCoding) {
    const struct {
        int storeLocation;
        int fileTarget;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(tables::storeLocationToFileTarget(c.storeLocation), c.fileTarget);
        if (c.storeLocation >= 0 && c.storeLocation <= 2) {
            EXPECT_EQ(tables::fileTargetToStoreLocation(c.fileTarget), c.storeLocation);
        }
    }
}
