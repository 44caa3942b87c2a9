// The camera-value vocabulary: enumerations as published, and every conversion table.
#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QRegularExpression>

#include <functional>

#include "shell/desktop/utilities.h"
#include "shell/values/camera_value_tables.h"

using namespace karvotether;

namespace {

// Looks the enumeration up by name at run time. An unknown name makes indexOfEnumerator() return
// -1, and enumerator(-1) gives an invalid QMetaEnum, so a caller that can't be sure of the name
// has to test isValid().
QMetaEnum metaEnum(const char* name) {
    const QMetaObject& mo = Utilities::staticMetaObject;
    return mo.enumerator(mo.indexOfEnumerator(name));
}

// One conversion table, written out independently of the application's own tables: its
// number of entries and (index, camera code) pairs. Tables that the application lists value by
// value are written out whole; tables made by a rule (identity, index + 1, signed steps, ...)
// by their first and last entries and the edge cases worth a look.
struct TableVector {
    // The method's name as text, made by ROW, so that a failure can say which table it came from.
    const char* method;
    // Gives every conversion the same signature, whatever its own parameter and return types. The
    // Utilities object comes in as an argument, so one object serves all rows.
    std::function<quint32(Utilities&, int)> call;
    // Also the first index past the table. EveryTableGivesTheCameraCodes probes it and expects 0,
    // so a table that grows needs a new number here even if its new codes aren't listed.
    int entries;
    std::vector<std::pair<int, quint32>> codes;
};

// Numbers the codes by position from 0: all({3, 2}) gives {0, 3} and {1, 2}. The order of the list
// is therefore the order of the enumeration. The entry count in the row is written separately and
// has to be kept in step by hand.
std::vector<std::pair<int, quint32>> all(std::initializer_list<quint32> codes) {
    std::vector<std::pair<int, quint32>> pairs;
    int index = 0;
    for (quint32 code : codes)
        pairs.emplace_back(index++, code);
    return pairs;
}

// The cast to quint32 lets every result be compared with codes that use the top bit, such as
// 0xFFFFFFFF. The lambda captures nothing, so it stays valid for as long as the static rows do.
#define CALL(method) [](Utilities& u, int i) { return quint32(u.method(i)); }
// Variadic because the preprocessor splits arguments at commas inside braces: {{0, 0},
// {U::RM_CV_Dial, 4}} arrives in pieces, and __VA_ARGS__ joins them again. A call such as all({0,
// 1}) is protected by its parentheses. The four values fill TableVector in field order.
#define ROW(method, entries, ...) \
    { #method, CALL(method), entries, __VA_ARGS__ }

const std::vector<TableVector>& tableVectors() {
    using U = Utilities;
    // Built once, on the first call. A code may occur more than once in a table: drive mode gives
    // 4 at index 4 and again at index 11, so index to code can't always be undone. Negative steps
    // are the magnitude with 0x8000 set, not two's complement: WBAdj_M10 is 0x8000 | 10 = 0x800A,
    // while WBAdj_P10 is plain 10.
    static const std::vector<TableVector> rows = {
        ROW(enumRecordingModeToVal, 20,
            all({7, 0, 1, 2, 3, 5, 8, 9, 10, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})),
        ROW(enumDriveModeToVal, 12, all({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4})),
        ROW(enumCreativeControlFilterToVal, 22,
            all({0, 1, 15, 2, 3, 4, 11, 9, 21, 20, 10, 5, 12, 6, 18, 17, 7, 8, 19, 14, 13, 16})),
        ROW(enumIntelligentAutoModeToVal, 2, all({0, 1})),
        // Index 0 gives the camera's value 1 as well, which the camera reads back as it.
        ROW(enumSSGainToVal, 3, all({1, 2, 3})),
        ROW(enumCreativeVideoAEToVal, 5, {{0, 0}, {U::RM_CV_Dial, 4}}),
        ROW(enumCustom3SetToVal, 11, {{0, 0}, {U::RM_C3_Set10, 10}}),
        ROW(enumPhotoExposureToVal, 5, {{0, 0}, {U::RM_PE_Dial, 4}}),
        ROW(enumPicture4K6KToType, 9, all({2, 3, 1, 2, 3, 1, 2, 3, 1})),
        ROW(enumPicture4K6KToFps, 9, all({2, 2, 2, 1, 1, 1, 0, 0, 0})),
        ROW(enumBurstSpeedToVal, 49, {{0, 1}, {U::BS_6K4K, 15}, {U::BS_EleFastPreLiveView40, 49}}),
        ROW(enumSelfTimerToVal, 4, all({1, 2, 3, 4})),
        ROW(enumSelfTimerCustomToVal, 9, {{U::SFT_C_2s, 0}, {U::SFT_C_10s, 8}}),
        ROW(enumIntervalModeToVal, 2, all({0, 1})),
        ROW(enumFocusSelectToVal, 2, all({3, 2})),
        ROW(enumRecPreviewModeToVal, 3, all({0, 1, 2})),
        ROW(enumAFMFModeToVal, 2, all({0, 1})),
        ROW(enumMFAssistModeToVal, 2, all({0, 1})),
        ROW(enumPinpointModeToVal, 2, all({0, 1})),
        ROW(enumLVMagModeToVal, 2, all({0, 1})),
        ROW(enumSsToVal, 70,
            {{U::SS_Bulb, 0xFFFFFFFFu},
             {U::SS_Time, 0xFFFFFFFEu},
             {U::SS_Sec_60, 0x8000EA60u},
             {U::SS_Sec_3_2, 0x80000C80u},
             {U::SS_Sec_1_3, 0x80000514u},
             {U::SS_Sec_1, 0x800003E8u},
             {U::SS_1_3, 1300},
             {U::SS_250, 250000},
             {U::SS_51200, 51200000},
             {U::SS_64000, 64000000}}),
        ROW(enumIsoToVal, 2, all({0xFFFFFFFFu, 0xFFFFFFFEu})),
        ROW(enumFocusModeToVal, 5, all({0, 4, 6, 5, 3})),
        ROW(enumAutoFocusToVal, 19,
            all({1, 2, 6, 5, 5, 5, 5, 5, 5, 0, 3, 14, 15, 16, 17, 18, 19, 20, 21})),
        ROW(enumCustomMultiToVal, 6, all({0, 1, 2, 4, 5, 6})),
        ROW(enumTetherModeToVal, 3, all({0, 1, 2})),
        ROW(enumMetModeToVal, 4, all({1, 2, 0, 3})),
        ROW(enumExTeleconToVal, 3, all({0, 1, 2})),
        ROW(enumPhotoStyToVal, 54, {{0, 0}, {27, 27}, {53, 53}}),
        ROW(enumPhotoFilterToVal, 5, {{U::PF_Off, 0}, {U::PF_Green, 4}}),
        ROW(enumPhotoGrainToVal, 4, {{U::PG_Off, 0}, {U::PG_High, 3}}),
        ROW(enumPhotoKneeModeToVal, 3, all({0, 1, 2})),
        ROW(enumExposureToVal, 31,
            {{U::Expo_M15_3, 0x800F},
             {U::Expo_M14_3, 0x800E},
             {U::Expo_M1_3, 0x8001},
             {U::Expo_0_3, 0},
             {U::Expo_P1_3, 1},
             {U::Expo_P15_3, 15}}),
        ROW(enumPhotoDualISOToVal, 3, all({0, 1, 2})),
        ROW(enumPhotoColorNoiseToVal, 2, all({0, 1})),
        ROW(enumPhotoLUTToVal, 2, all({0, 1})),
        ROW(enumPhotoLUT2ToVal, 2, all({0, 1})),
        ROW(enumWbToVal, 19,
            all({0x0002, 0x8014, 0x0004, 0x8008, 0x800F, 0x0006, 0x8009, 0x0007, 0x0005, 0x800A,
                 0x800B, 0x800C, 0x800D, 0x800E, 0x8010, 0x8011, 0x8012, 0x8013, 0x8015})),
        ROW(enumWbAdjToVal, 21,
            {{U::WBAdj_M10, 0x800A},
             {U::WBAdj_M9, 0x8009},
             {U::WBAdj_M1, 0x8001},
             {U::WBAdj_Zero, 0},
             {U::WBAdj_P1, 1},
             {U::WBAdj_P10, 10}}),
        ROW(enumWbKSetToVal, 80,
            {{U::WBK_2500, 2500},
             {U::WBK_2700, 2700},
             {U::WBK_2800, 2800},
             {U::WBK_3000, 3000},
             {U::WBK_9900, 9900},
             {U::WBK_100000, 10000}}),
        ROW(enumMotionPictureFormatToVal, 7, all({0, 2, 4, 3, 5, 6, 7})),
        ROW(enumSystemFrequencyToVal, 3, all({0, 1, 2})),
        ROW(enumFileTargetToVal, 3, all({0, 2, 1})),
        ROW(enumImgInfoSizeToVal, 4, all({0, 1, 2, 3})),
        ROW(enumImgInfoQualityToVal, 10, all({0, 1, 4, 5, 3, 12, 13, 14, 15, 16})),
        ROW(enumImgInfoAspectToVal, 10, {{U::ImgInfoA_Error, 0}, {U::ImgInfoA_Check, 9}}),
        ROW(enumImgInfoFormatToVal, 3, all({0, 1, 2})),
        ROW(enumImgInfoJpegHeifModeToVal, 2, all({0, 1})),
        ROW(enumImgInfoJpegHeifQualityToVal, 2, all({0, 1})),
        ROW(enumFlashModeToVal, 6, all({1, 3, 6, 7, 4, 5})),
        ROW(enumFlashDimToVal, 2, all({1, 2})),
        ROW(enumFlashSyncToVal, 2, all({1, 2})),
        ROW(enumFlashAdjToVal, 19,
            {{U::FlshAdj_M3, 0x8009},
             {U::FlshAdj_M2_2_3, 0x8008},
             {U::FlshAdj_M1_3, 0x8001},
             {U::FlshAdj_0, 0},
             {U::FlshAdj_1_3, 1},
             {U::FlshAdj_3, 9}}),
        ROW(enumFlashManualToVal, 22, all({1280, 1000, 800, 640, 500, 400, 320, 250, 200, 160, 130,
                                           100,  80,   64,  50,  40,  32,  25,  20,  17,  13,  0})),
        ROW(enumExpoLinkToVal, 2, all({1, 2})),
        ROW(enumWirModeToVal, 2, all({1, 2})),
        ROW(enumWirChToVal, 4, all({1, 2, 3, 4})),
        ROW(enumWirFPToVal, 2, all({1, 2})),
        ROW(enumWirCPToVal, 3, all({1, 2, 3})),
        ROW(enumBuildInFlashDimToVal, 4, all({0, 1, 2, 3})),
        ROW(enumGroupFlashDimToVal, 4, all({0, 1, 2, 3})),
        ROW(enumGroupFlashTarToVal, 4, all({4, 1, 2, 3})),
        ROW(enumUsbModeToVal, 4, all({0, 1, 2, 3})),
        ROW(enumAutoRecognizeAnimalToVal, 2, all({0, 1})),
        ROW(enumAutoRecognizeGeneralToVal, 11, {{0, 0}, {U::AR_GENERAL_TARGET_BICYCLE, 10}}),
        ROW(enumAutoRecognizePartsToVal, 15, {{0, 0}, {U::AR_PARTS_HUMAN_STREET, 14}}),
        ROW(enumHDMI_SDI_StatusToVal, 4, all({0, 1, 2, 3})),
        ROW(enumShot_Mode_StatusToVal, 3, all({0, 1, 2})),
        ROW(enumAutomaticRecoToVal, 2, all({0, 1})),
    };
    // The rows are static, so the reference stays valid after the return and callers can loop over
    // it without a copy.
    return rows;
}
#undef ROW
#undef CALL

}  // namespace

TEST(CameraValues, UtilitiesPublishesEveryEnumeration) {
    // A new enumeration changes this number, the size check in MemberCountsOfEveryEnumeration and
    // the list which that test includes.
    EXPECT_EQ(Utilities::staticMetaObject.enumeratorCount(), 119);
    // Keys are looked up as text, so each must be spelled exactly like its enumerator, FS_Unkown
    // and WB_Tengsten included. Renaming an enumerator means changing its string here.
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
        // Fatal, since looking up a key in an invalid enumeration would tell nothing; the
        // remaining cases are skipped as well.
        ASSERT_TRUE(e.isValid()) << c.enumeration;
        // keyToValue() returns -1 for a missing key, which is also the true value of FS_Unkown and
        // MFR_ALL. Only this flag tells the two apart.
        bool ok = false;
        EXPECT_EQ(e.keyToValue(c.key, &ok), c.value) << c.key;
        EXPECT_TRUE(ok) << c.key;
    }
}

// Rows are matched with enumerations by position, not by name. An enumeration inserted in the
// middle without its row shifts all those after it.
TEST(CameraValues, MemberCountsOfEveryEnumeration) {
    // Member counts, unknown and count members included, in declaration order.
    const struct {
        const char* name;
        int count;
    } counts[] = {
#include "enum_member_counts.inc"
    };
    // Has to come before the loop and be fatal: the loop uses one index for both the list and the
    // meta-object, so the two must line up from the start.
    ASSERT_EQ(std::size(counts), 119u);
    const QMetaObject& mo = Utilities::staticMetaObject;
    for (int i = 0; i < int(std::size(counts)); ++i) {
        const QMetaEnum e = mo.enumerator(i);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses. A
        // wrong name here points to a shifted list rather than a wrong count.
        EXPECT_STREQ(e.name(), counts[i].name);
        // Counts names, not distinct values, so two members that share a value count twice.
        EXPECT_EQ(e.keyCount(), counts[i].count) << counts[i].name;
    }
}

TEST(CameraValues, EveryTableGivesTheCameraCodes) {
    Utilities u;
    for (const TableVector& row : tableVectors()) {
        // Adds the method's name to each failure below, which would otherwise show only an index
        // or nothing to tell the tables apart.
        SCOPED_TRACE(row.method);
        for (const auto& [index, code] : row.codes)
            EXPECT_EQ(row.call(u, index), code) << "index " << index;
        // The unknown member, the count member and anything beyond the table give 0.
        EXPECT_EQ(row.call(u, -1), 0u);
        // For enumIsoToVal, with 2 entries, this asks for index 2. The result 0 is not by itself a
        // sign of a bad index, as some tables also hold 0 as a real code: recording mode gives it
        // at index 1.
        EXPECT_EQ(row.call(u, row.entries), 0u);
        // An index far past the end, to show that the range check covers more than the count
        // member next to the table.
        EXPECT_EQ(row.call(u, 1 << 30), 0u);
    }
}

// Where a code occurs several times, the lowest index has to win: AF mode 5 stands at indices 3 to
// 8 and must come back as the first of them. A code that is not in the table gives -1, because 0
// is itself a valid index.
TEST(CameraValues, CameraCodeBackToTheFirstIndex) {
    const struct {
        const char* table;
        // Holds the finished result: toIndex() runs while the array is being filled, and the loop
        // below only compares.
        int index;
        int expected;
    } cases[] = {
        {"recording mode 7", tables::toIndex(tables::kRecordingMode, 7),
         Utilities::RM_IntelligentAuto},
        {"drive mode 4", tables::toIndex(tables::kDriveMode, 4), Utilities::DM_Interval},
        {"AF mode 5", tables::toIndex(tables::kAutoFocus, 5), Utilities::AFM_CustomVertical},
        {"white balance 0x8015", tables::toIndex(tables::kWhiteBalance, 0x8015),
         Utilities::WB_Auto_Warm},
        {"ISO auto", tables::toIndex(tables::kIso, 0xFFFFFFFFu), Utilities::ISO_Auto},
        // The numeric sensitivities have no code here; 0 is not ISO 100.
        {"ISO 0", tables::toIndex(tables::kIso, 0), -1},
        {"flash mode 2", tables::toIndex(tables::kFlashMode, 2), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.index, c.expected) << c.table;
}

// The frame rate code packs a scanning flag and a number. With true as second argument the top bit
// is returned, 1 for 0x80001770 and 0 for 0x00001770. Otherwise the number is returned without the
// high bits: 0x1770 is 6000, even when the top digit is F.
TEST(CameraValues, MovieQualityFields) {
    Utilities u;
    const struct {
        const char* name;
        quint32 got;
        quint32 expected;
    } cases[] = {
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
    // The first group takes the whole number and the optional second one a single decimal digit:
    // SS_Sec_3_2 gives 3 and 2. The anchors make any other form of name fail instead of matching
    // in part.
    const QRegularExpression sec(QStringLiteral("^SS_Sec_(\\d+)(?:_(\\d))?$"));
    const QRegularExpression frac(QStringLiteral("^SS_(\\d+)(?:_(\\d))?$"));
    // SS_Bulb and SS_Time stay outside the loop, as their names hold no number to calculate from;
    // their codes are checked in the table rows.
    for (int v = Utilities::SS_Sec_60; v < Utilities::SS_Max; ++v) {
        const QString name = QString::fromLatin1(ss.valueToKey(v));
        QRegularExpressionMatch m = sec.match(name);
        // Must be saved before m is overwritten by the second match, because it later decides
        // whether the top bit is set. After that, m holds whichever match succeeded, and both
        // patterns number their groups alike.
        const bool seconds = m.hasMatch();
        if (!seconds)
            m = frac.match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        // SS_Sec_1_3 gives 1 * 1000 + 3 * 100 = 1300, and with the top bit set 0x80000514. SS_1_3
        // gives the same 1300 without that bit. The largest, SS_64000, gives 64000000, well below
        // the top bit, so the flag and the number can't collide.
        const quint32 thousandths = m.captured(1).toUInt() * 1000 + m.captured(2).toUInt() * 100;
        EXPECT_EQ(u.enumSsToVal(v), seconds ? 0x80000000u | thousandths : thousandths)
            << name.toStdString();
    }
    const QMetaEnum wbk = metaEnum("WhiteBalanceKSet");
    // Stops before WBK_100000, whose name would give 100000 while its code is 10000; the table row
    // checks that one.
    for (int v = Utilities::WBK_2500; v < Utilities::WBK_100000; ++v) {
        const QString name = QString::fromLatin1(wbk.valueToKey(v));
        // mid(4) drops the "WBK_" prefix, so WBK_2500 must give 2500.
        EXPECT_EQ(u.enumWbKSetToVal(v), name.mid(4).toUInt()) << name.toStdString();
    }
}

// The codes 0x0000, 0x0020, 0x0030 and 0x0040 differ only in their third hex digit, and only the
// last text field follows it: 5, 8, 6 and 9. The digits are mapped to text by lookup, not printed
// as they are.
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

// The listed cases fix single results, including AR_Unknown for -1 and MP_ALL. The loop then holds
// every row of kMoviePixel against its enumerator's name, so a row that is out of order shows up.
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
    // The row number is used as the MoviePixel value, so the rows must stand in the order of the
    // enumeration, starting at 0.
    for (int v = 0; v < int(tables::kMoviePixel.size()); ++v) {
        QByteArray name = mp.valueToKey(v);
        // mid(3) drops "AR_", leaving for example 17_9, which is then sought as _17_9_ so that it
        // can't match part of a longer number. Names with 52_39 are let through because their
        // ratio is written unreduced: 52:39 equals 4:3, as does 4992 x 3744.
        const QByteArray aspect =
            QByteArray(ar.valueToKey(u.getAspectRatioFromMoviePixel(v))).mid(3);
        EXPECT_TRUE(name.contains("_" + aspect + "_") || name.contains("52_39"))
            << name.constData();
        const auto& row = tables::kMoviePixel[v];
        // The underscore before the width makes the whole number count: a width of 952 would not
        // pass for a name ending in _5952_3968.
        EXPECT_TRUE(name.endsWith("_" + QByteArray::number(row.width) + "_" +
                                  QByteArray::number(row.height)))
            << name.constData();
    }
}

// Locations 1 and 2 swap places in the file target coding, and 0 stays 0. Values outside 0 to 2
// fall back to 0.
TEST(CameraValues, StoreLocationAndFileTargetCoding) {
    const struct {
        int storeLocation;
        int fileTarget;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(tables::storeLocationToFileTarget(c.storeLocation), c.fileTarget);
        // Only 0 to 2 survive the way there and back. Both 3 and -1 become file target 0, which
        // leads back to location 0, so the original value is lost.
        if (c.storeLocation >= 0 && c.storeLocation <= 2) {
            EXPECT_EQ(tables::fileTargetToStoreLocation(c.fileTarget), c.storeLocation);
        }
    }
}
