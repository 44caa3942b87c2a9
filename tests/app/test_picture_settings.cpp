// The picture and movie settings: the pure rules (texts, aspect geometry, the built-in movie
// table), then the adapter against simulated cameras: image quality, aspect and size with the
// size-class mirroring, the JPEG/HEIF quality on its own item, HLG, the movie configuration
// with the bounded C_Movie restore, the filter, and the movie-quality list from the camera or
// from the built-in table.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QQmlProperty>
#include <QSignalSpy>

#include <set>

#include "adapter/device_adapter.h"
#include "adapter/settings/picture_values.h"
#include "adapter/state/device_adapter_data.h"
#include "model/picture_setup_operations.h"
#include "shell/desktop/utilities.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

// --- pure rules ----------------------------------------------------------------------------------

TEST(PictureValues, FrameRateAndBitRateTexts) {
    // The low part of the code is the rate times 100, and the top bit marks progressive: 0x176A is
    // 5994, so 0x8000176A reads "59.94p" and 0x0000176A "59.94i".
    struct Rate {
        uint32_t code;
        bool changeFreq;
        const char* text;
    };
    // With a changeable system frequency whole rates keep two decimals, "60.00p"; without it they
    // are shortened to "60p". A rate such as 59.94 looks the same either way.
    for (const Rate& r : {Rate{0x8000176A, false, "59.94p"}, Rate{0x8000176A, true, "59.94p"},
                          Rate{0x80001770, false, "60p"}, Rate{0x80001770, true, "60.00p"},
                          Rate{0x0000176A, true, "59.94i"}, Rate{0x80000960, true, "24.00p"}})
        EXPECT_EQ(picture::frameRateText(r.code, r.changeFreq), QLatin1String(r.text)) << r.code;
    // The switch to "G" from 1000 on applies to ProRes alone: 1600 is "1.6G" there and "1600M"
    // otherwise. One decimal is kept, so 1250 becomes "1.3G".
    struct Bits {
        uint32_t rate;
        bool proRes;
        const char* text;
    };
    for (const Bits& b : {Bits{150, false, "150M"}, Bits{1600, false, "1600M"},
                          Bits{999, true, "999M"}, Bits{1000, true, "1.0G"},
                          Bits{1250, true, "1.3G"}, Bits{1600, true, "1.6G"}})
        EXPECT_EQ(picture::bitRateText(b.rate, b.proRes), QLatin1String(b.text)) << b.rate;
}

// The text is three numbers, one for each of the three upper hex digits. The first digit gives 1,
// 0 or 6 for 0, 1 or 2; the second gives 3 or 2 for 0 or 1; the third gives 5 or 4 for 0 or 1. So
// 0x1100 is "0,2,5". An unlisted digit leaves its place blank but keeps the comma, as 0x3000 shows
// with ",3,5".
TEST(PictureValues, CompressionTexts) {
    struct Case {
        quint16 code;
        const char* text;
    };
    for (const Case& c : {Case{0x1100, "0,2,5"}, Case{0x0010, "1,3,4"}, Case{0x0110, "1,2,4"},
                          Case{0x2000, "6,3,5"}, Case{0x3000, ",3,5"}, Case{0x0060, "1,3,"}})
        EXPECT_EQ(Utilities::compressionMethodText(c.code), QLatin1String(c.text)) << c.code;
}

TEST(PictureValues, AspectGeometry) {
    using picture::AspectSource;
    // The same aspect value has a slightly different diagonal depending on which read delivered
    // it, so the source must be passed along.
    EXPECT_DOUBLE_EQ(*picture::aspectGeometry(2, AspectSource::Capability)->diagonal, 33.56);
    EXPECT_DOUBLE_EQ(*picture::aspectGeometry(2, AspectSource::Info)->diagonal, 33.6);
    // The factor is width over height: 4:3 for value 0 and 16:9 for value 3.
    EXPECT_DOUBLE_EQ(picture::aspectGeometry(0, AspectSource::Info)->aspX, 1.33333333);
    EXPECT_DOUBLE_EQ(picture::aspectGeometry(3, AspectSource::Info)->aspX, 1.7777777);
    // An absent diagonal tells the caller to keep the one it has, which is different from a
    // diagonal of zero.
    for (int wide : {10, 11}) {
        const auto g = picture::aspectGeometry(wide, AspectSource::Capability);
        ASSERT_TRUE(g.has_value());
        EXPECT_FALSE(g->diagonal.has_value()) << "only the AF frame changes for " << wide;
    }
    // For these values there is no geometry at all, and the result is empty instead of a default.
    for (int none : {5, 6, 9, 12, 255})
        EXPECT_FALSE(picture::aspectGeometry(none, AspectSource::Capability)) << none;
}

// Checks the structure of the three tables first, then single rows that are easy to get wrong, and
// finally the order of rows and the rate texts made from them.
TEST(PictureValues, TheBuiltInTables) {
    // The sets hold the values that may occur in a row; a mistyped table entry falls outside them
    // and is reported with its id.
    const std::set<uint16_t> pixels = {3, 4, 8};
    const std::set<uint16_t> compressions = {0x0010, 0x0110, 0x1100, 0x1110};
    const std::set<uint16_t> rates = {17, 20, 24, 28, 72, 100, 150, 200, 400};
    // The row counts of the tables for frequency 0, 1 and 2, without the closing row.
    const size_t sizes[] = {64, 66, 19};
    for (int freq = 0; freq < 3; ++freq) {
        const auto table = picture::builtInTable(freq);
        // One more than the count, because the table ends with a marker row. An assertion, since
        // the loop below relies on the size.
        ASSERT_EQ(table.size(), sizes[freq] + 1) << freq;
        EXPECT_EQ(table.back().id, picture::kEndOfTable);
        // Ids must be unique within one table; across tables they may repeat, as 371 does in
        // tables 0 and 1.
        std::set<uint16_t> ids;
        // Stops before the last element, so that the end marker is not checked as a quality.
        for (size_t i = 0; i + 1 < table.size(); ++i) {
            const auto& row = table[i];
            EXPECT_TRUE(ids.insert(row.id).second) << "id twice: " << row.id;
            EXPECT_TRUE(pixels.count(row.pixel)) << row.id;
            EXPECT_TRUE(compressions.count(row.compression)) << row.id;
            EXPECT_TRUE(rates.count(row.bitRate)) << row.id;
            // Ids have to stay below kMovieQualityIds, because the adapter answers that bound
            // itself with "not available".
            EXPECT_LT(row.id, kMovieQualityIds);
        }
    }
    // A frequency outside 0 to 2 gives an empty table, without even the end marker.
    EXPECT_TRUE(picture::builtInTable(3).empty());
    EXPECT_TRUE(picture::builtInTable(-1).empty());

    // Looks a row up by its id. A missing id is recorded as a failure and a default row returned,
    // so the remaining rows are still checked.
    auto row = [](int freq, uint16_t id) {
        for (const auto& r : picture::builtInTable(freq))
            if (r.id == id)
                return r;
        ADD_FAILURE() << "no row " << id;
        return picture::BuiltInQuality{};
    };
    // One expected row: the table it is in, its id, and the fields compared with the table's
    // entry.
    struct Telling {
        int freq;
        uint16_t id, pixel;
        uint32_t rate;
        uint16_t compression, bitRate;
        uint32_t alternate;
    };
    // Marks a row that has no second rate.
    const uint32_t none = picture::kNoRate;
    // The alternate is the whole-number partner of a fractional rate: 0x0BB5 is 29.97 and 0x0BB8
    // is 30.00, 0x176A is 59.94 and 0x1770 is 60.00. Rows at 23.98 (0x095E) and the rows listed
    // from tables 1 and 2 have no partner. Id 371 stands for 59.94p in table 0 and for 50p in
    // table 1, so an id means nothing without its table.
    const Telling telling[] = {
        {0, 371, 3, 0x8000176A, 0x0010, 150, none}, {0, 184, 3, 0x8000095E, 0x1100, 400, none},
        {0, 187, 4, 0x8000176A, 0x0010, 150, 0x80001770},
        {0, 366, 4, 0x80000BB5, 0x0110, 72, 0x80000BB8}, {0, 1, 8, 0x176A, 0x0010, 17, 0x1770},
        {0, 180, 8, 0x8000095E, 0x0010, 24, none}, {1, 371, 3, 0x80001388, 0x0010, 150, none},
        {1, 18, 8, 0x80001770, 0x0010, 28, none}, {1, 1, 8, 0x1388, 0x0010, 17, none},
        {2, 186, 3, 0x80000960, 0x1100, 400, none}, {2, 53, 8, 0x80000960, 0x0010, 24, none}};
    for (const Telling& t : telling) {
        const auto r = row(t.freq, t.id);
        EXPECT_EQ(r.pixel, t.pixel) << t.id;
        EXPECT_EQ(r.frameRate, t.rate) << t.id;
        EXPECT_EQ(r.compression, t.compression) << t.id;
        EXPECT_EQ(r.bitRate, t.bitRate) << t.id;
        EXPECT_EQ(r.alternateRate, t.alternate) << t.id;
    }
    // The order counts as well as the content, because the adapter's built-in list shows its rows
    // in table order.
    EXPECT_EQ(picture::builtInTable(0).front().id, 371);
    EXPECT_EQ(picture::builtInTable(0)[63].id, 180);
    EXPECT_EQ(picture::builtInTable(2).front().id, 186);
    // A clear top bit marks interlaced. These four ids are interlaced in both tables 0 and 1,
    // although their rates differ.
    for (uint16_t interlaced : {1, 89, 27, 115}) {
        EXPECT_EQ(row(0, interlaced).frameRate & 0x80000000u, 0u) << interlaced;
        EXPECT_EQ(row(1, interlaced).frameRate & 0x80000000u, 0u) << interlaced;
    }
    // Without a changeable system frequency the whole-number rate shows.
    EXPECT_EQ(picture::frameRateText(picture::builtInRate(row(0, 187), false), false), "60p");
    // Row 371 has no alternate, so its own 59.94 stays even where a whole-number rate would be
    // preferred.
    EXPECT_EQ(picture::frameRateText(picture::builtInRate(row(0, 371), false), false), "59.94p");
    // With a changeable frequency the row's own rate is used, not the alternate of 60.
    EXPECT_EQ(picture::frameRateText(picture::builtInRate(row(0, 187), true), true), "59.94p");
}

// A level code has the sign in bit 15, a scale in the rest of the high byte and a magnitude in the
// low byte. The expected values fit magnitude times step divided by scale, so one list can mix
// codes of different scales.
TEST(PictureValues, TheLevelCode) {
    using picture::LevelRange;
    struct Range {
        std::vector<uint16_t> values;
        int min, max, step;
    };
    // In the second list the step is 2, the largest scale found. 0x0202 is then 2 * 2 / 2 = 2 and
    // 0x8202 is -2, while 0x0001 also gives 2. An empty list yields the range 0 to 0, still with a
    // step of 1 so that a slider can divide by it.
    const Range ranges[] = {
        {{0x8005, 0x8003, 0, 3, 5}, -5, 5, 1},
        {{0x0201, 0x0202, 0x0001, 0x8202}, -2, 2, 2},
        {{}, 0, 0, 1},
    };
    for (const Range& r : ranges) {
        const LevelRange got = picture::levelRange(r.values);
        EXPECT_EQ(got.min, r.min);
        EXPECT_EQ(got.max, r.max);
        EXPECT_EQ(got.step, r.step);
    }
    // With step 1 the scale is left at 0, so -3 is plainly 0x8003 in both directions.
    EXPECT_EQ(picture::decodeLevel(0x8003, 1), -3);
    EXPECT_EQ(picture::encodeLevel(-3, 1), 0x8003);
    EXPECT_EQ(picture::decodeLevel(0x0001, 2), 2) << "scale 0 counts as 1, not the step";
    // The sign is applied after scaling: magnitude 1 at scale 0 is 1 * 2 / 1 = 2, then negative.
    EXPECT_EQ(picture::decodeLevel(0x8001, 2), -2);
    EXPECT_EQ(picture::decodeLevel(0x0202, 2), 2);
    EXPECT_EQ(picture::encodeLevel(2, 2), 0x0202);
    // Encoding writes the step into the scale: sign 0x8000, scale 0x0200 and magnitude 4 make
    // 0x8204.
    EXPECT_EQ(picture::encodeLevel(-4, 2), 0x8204);
    // Densities do not use the level code. The camera value is ten times the shown one, so 5 is
    // sent as 50 and 90 is shown as 9.
    EXPECT_EQ(picture::encodeDensity(5), 50);
    EXPECT_EQ(picture::decodeDensity(90, 1), 9);
    // The range is given in shown values: 10 to 90 on the camera becomes 1 to 9.
    const LevelRange density = picture::densityRange(std::vector<uint16_t>{10, 20, 90});
    EXPECT_EQ(density.min, 1);
    EXPECT_EQ(density.max, 9);
}

// Every member, property and signal of the picture and movie settings under the name the QML
// uses (a misspelt or missing one leaves a window's call undefined). Families are spelt out.
TEST(PictureValues, EveryMemberReachesTheQmlUnderItsName) {
    // The names are looked up in the meta object, since QML resolves them there at run time and
    // the compiler can't notice a missing one.
    const QMetaObject& meta = DeviceAdapter::staticMetaObject;
    std::set<QByteArray> invokable, signalNames;
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        // The type is tested before the access, because signals are public too. Otherwise a signal
        // could satisfy the check for a callable method of that name.
        if (m.methodType() == QMetaMethod::Signal)
            signalNames.insert(m.name());
        else if (m.access() == QMetaMethod::Public)
            invokable.insert(m.name());
    }
    // Properties with their change signal; the HLG type and enable flag have none, the
    // live-view quality its own.
    for (const char* name : {
             "afFrame_asp_x", "aspectRatio", "changeSystemFreqEnable", "creativeVideoAE",
             "imgInfoAspect", "imgInfoFormat", "imgInfoJpegHeifMode",
             "imgInfoJpegHeifQuality", "imgInfoQuality", "lvGDraw_diagonal_rotation",
             "motionPictureFormat", "movieBitRate", "movieCompressMethod", "movieConfigQuality",
             "movieFrameRate", "movieHLG", "moviePixel", "movieVFR", "photoStyle", "pictureSize",
             "pscBasePhotoStyle", "pscBasePhotoStyle2", "pscChromaPhase", "pscColorNoise",
             "pscColorTone", "pscContrast", "pscDensity", "pscDensity2", "pscDualISO", "pscFilter",
             "pscGain", "pscGrain", "pscHighLight", "pscISO", "pscKneeMode", "pscLUT", "pscLUT2",
             "pscNoiseReduction", "pscSaturation", "pscShadow", "pscSharpness", "pscSupportHLG",
             "pscWB", "recMovie", "sqMotion", "ssGain", "systemFrequency"}) {
        const int index = meta.indexOfProperty(name);
        // An assertion, because the property lookup below needs a valid index.
        ASSERT_GE(index, 0) << name;
        // QML bindings on a property are evaluated again through its notify signal, so a wrong or
        // absent one would leave the window showing an old value.
        EXPECT_EQ(meta.property(index).notifySignal().name(), QByteArray(name) + "Changed") << name;
        // Written from the QML, except the two values the aspect ratio derives.
        const bool derived = QByteArray(name).startsWith("afFrame_asp_x") ||
                             QByteArray(name).startsWith("lvGDraw_");
        EXPECT_TRUE(derived || meta.property(index).isWritable()) << name;
    }
    // Checked apart from the list above because this property has no change signal to compare.
    EXPECT_TRUE(meta.property(meta.indexOfProperty("pscHlgShootingType")).isWritable());
    // The live-view quality keeps the change signal of its own family.
    EXPECT_EQ(meta.property(meta.indexOfProperty("imageQuality")).notifySignal().name(),
              QByteArray("imgQualityChanged"));
    EXPECT_GE(meta.indexOfProperty("pscEnableHLG"), 0);
    // Compared by name without arguments, so an overload or a changed parameter list is not
    // noticed here.
    for (const char* name : {
             "afFrame_asp_xChanged", "aspectRatioChanged", "aspectRatioFlgNumChanged",
             "aspectRatioInnerChanged", "changeSystemFreqEnableChanged",
             "creativeVideoAECapabilityChanged", "creativeVideoAEChanged",
             "creativeVideoAEFlgNumChanged", "hlgShootingTypeChanged",
             "imgInfoAspectChanged", "imgInfoAspectFlgNumChanged", "imgInfoFormatChanged",
             "imgInfoFormatFlgNumChanged", "imgInfoJpegHeifModeChanged",
             "imgInfoJpegHeifQualityChanged", "imgInfoJpegHeifQualityFlgNumChanged",
             "imgInfoQualityChanged", "imgInfoQualityFlgNumChanged",
             "lvGDraw_diagonal_rotationChanged", "motionPictureFormatChanged",
             "motionPictureFormatFlgNumChanged", "movieBitRateChanged",
             "movieBitRateFlgNumChanged", "movieBitRateInnerChanged", "movieCompressMethodChanged",
             "movieCompressMethodFlgNumChanged", "movieCompressMethodInnerChanged",
             "movieConfigQualityCapabilityChanged", "movieConfigQualityChanged",
             "movieFrameRateChanged", "movieFrameRateFlgNumChanged", "movieFrameRateInnerChanged",
             "movieHLGChanged", "movieHLGFlgNumChanged", "movieHLGInnerChanged",
             "moviePixelChanged", "moviePixelFlgNumChanged", "moviePixelInnerChanged",
             "movieVFRChanged", "movieVFRFlgNumChanged", "movieVFRInnerChanged",
             "photoColorNoiseFlgNumChanged", "photoDualISOFlgNumChanged",
             "photoExposureFlgNumChanged", "photoFilterFlgNumChanged", "photoGainFlgNumChanged",
             "photoGrainFlgNumChanged", "photoISOFlgNumChanged", "photoKneeModeFlgNumChanged",
             "photoLUT2FlgNumChanged", "photoLUTFlgNumChanged", "photoStyleBase2FlgNumChanged",
             "photoStyleBaseFlgNumChanged", "photoStyleCapabilityChanged", "photoStyleChanged",
             "photoStyleCompFlgNumChanged", "photoStyleFlgNumChanged", "photoWBFlgNumChanged",
             "pictureSizeChanged", "pictureSizeFlgNumChanged", "pictureSizeInnerChanged",
             "pscBasePhotoStyle2Changed", "pscBasePhotoStyleChanged", "pscChromaPhaseChanged",
             "pscColorNoiseChanged", "pscColorToneChanged", "pscContrastChanged",
             "pscDensity2Changed", "pscDensityChanged", "pscDualISOChanged", "pscFilterChanged",
             "pscGainChanged", "pscGrainChanged", "pscHighLightChanged", "pscISOChanged",
             "pscKneeModeChanged", "pscLUT2Changed", "pscLUTChanged", "pscNoiseReductionChanged",
             "pscPhotoModeChanged", "pscSaturationChanged", "pscShadowChanged",
             "pscSharpnessChanged", "pscSupportHLGChanged", "pscWBChanged", "recMovieChanged",
             "recMovieFlgNumChanged", "recMovieInnerChanged", "sSGainFlgNumChanged",
             "settingErrorNotify", "sqMotionCapabilityChanged", "sqMotionChanged",
             "sqMotionFlgNumChanged", "ssGainChanged", "systemFrequencyChanged",
             "systemFrequencyFlgNumChanged"})
        EXPECT_TRUE(signalNames.count(name)) << name;
    // The names are compared letter for letter. Unusual spellings such as
    // registerEventIdMoiveConfig are part of what the QML calls and can't be changed on one side
    // alone.
    for (const char* name : {
             "adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data",
             "adp_KRV_func_api_GetImageInfo", "adp_KRV_func_api_GetJpegHeifMode",
             "adp_KRV_func_api_GetPhotoStyleInfo", "adp_KRV_func_api_HLG_Set_Cfg",
             "adp_KRV_func_api_HLG_Set_Cfg_Start", "adp_KRV_func_api_ImageInfo_GetCapability",
             "adp_KRV_func_api_ImageInfo_GetCapability_Start",
             "adp_KRV_func_api_ImageInfo_Get_ImageAspect",
             "adp_KRV_func_api_ImageInfo_Get_ImageQuality",
             "adp_KRV_func_api_ImageInfo_Get_ImageSize",
             "adp_KRV_func_api_ImageInfo_Set_ImageAspect",
             "adp_KRV_func_api_ImageInfo_Set_ImageAspect_Start",
             "adp_KRV_func_api_ImageInfo_Set_ImageFormat",
             "adp_KRV_func_api_ImageInfo_Set_ImageFormat_Start",
             "adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality",
             "adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality_Start",
             "adp_KRV_func_api_ImageInfo_Set_ImageQuality",
             "adp_KRV_func_api_ImageInfo_Set_ImageQuality_Start",
             "adp_KRV_func_api_ImageInfo_Set_ImageSize",
             "adp_KRV_func_api_ImageInfo_Set_ImageSize_Start",
             "adp_KRV_func_api_Mov_Config_GetCapability",
             "adp_KRV_func_api_Mov_Config_GetCapability_Start",
             "adp_KRV_func_api_Mov_Config_Get_C_Movie_mode_Param",
             "adp_KRV_func_api_Mov_Config_Get_ExTelecon_mode_Param",
             "adp_KRV_func_api_Mov_Config_Get_HDMI_mode_Param",
             "adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display",
             "adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List",
             "adp_KRV_func_api_Mov_Config_Get_Quality_mode_Param",
             "adp_KRV_func_api_Mov_Config_Get_Rec_mode_Param",
             "adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param",
             "adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param_Start",
             "adp_KRV_func_api_Mov_Config_Set_Quality_mode_Param",
             "adp_KRV_func_api_Mov_Config_Set_Rec_mode_Param",
             "adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param",
             "adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param_Start",
             "adp_KRV_func_api_Mov_Filter_GetCapability",
             "adp_KRV_func_api_Mov_Filter_GetCapability_Start",
             "adp_KRV_func_api_Mov_Filter_Set_Bit_rate_Param",
             "adp_KRV_func_api_Mov_Filter_Set_Compression_method_Param",
             "adp_KRV_func_api_Mov_Filter_Set_Frame_rate_Param",
             "adp_KRV_func_api_Mov_Filter_Set_HLG_Param",
             "adp_KRV_func_api_Mov_Filter_Set_Pixel_Param",
             "adp_KRV_func_api_Mov_Filter_Set_VFR_Param", "adp_KRV_func_api_MovieFilter_Ctrl_End",
             "adp_KRV_func_api_MovieFilter_Ctrl_Start",
             "adp_KRV_func_api_PhotoStyle2_GetCapability",
             "adp_KRV_func_api_PhotoStyle2_GetCapability_Start",
             "adp_KRV_func_api_PhotoStyle_GetCapability",
             "adp_KRV_func_api_PhotoStyle_GetCapability_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Base", "adp_KRV_func_api_PhotoStyle_Set_Base2",
             "adp_KRV_func_api_PhotoStyle_Set_Base2_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Base_Start",
             "adp_KRV_func_api_PhotoStyle_Set_ChromaPhase",
             "adp_KRV_func_api_PhotoStyle_Set_ChromaPhase_Start",
             "adp_KRV_func_api_PhotoStyle_Set_ColorNoise",
             "adp_KRV_func_api_PhotoStyle_Set_ColorNoise_Start",
             "adp_KRV_func_api_PhotoStyle_Set_ColorTone",
             "adp_KRV_func_api_PhotoStyle_Set_ColorTone_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Contrast",
             "adp_KRV_func_api_PhotoStyle_Set_Contrast_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Density", "adp_KRV_func_api_PhotoStyle_Set_Density2",
             "adp_KRV_func_api_PhotoStyle_Set_Density2_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Density_Start",
             "adp_KRV_func_api_PhotoStyle_Set_DualISO",
             "adp_KRV_func_api_PhotoStyle_Set_DualISO_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Filter",
             "adp_KRV_func_api_PhotoStyle_Set_Filter_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Gain", "adp_KRV_func_api_PhotoStyle_Set_Gain_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Grain",
             "adp_KRV_func_api_PhotoStyle_Set_Grain_Start",
             "adp_KRV_func_api_PhotoStyle_Set_HighLight",
             "adp_KRV_func_api_PhotoStyle_Set_HighLight_Start",
             "adp_KRV_func_api_PhotoStyle_Set_ISO", "adp_KRV_func_api_PhotoStyle_Set_ISO_Start",
             "adp_KRV_func_api_PhotoStyle_Set_KneeMode",
             "adp_KRV_func_api_PhotoStyle_Set_KneeMode_Start",
             "adp_KRV_func_api_PhotoStyle_Set_LUT", "adp_KRV_func_api_PhotoStyle_Set_LUT2",
             "adp_KRV_func_api_PhotoStyle_Set_LUT2_Start",
             "adp_KRV_func_api_PhotoStyle_Set_LUT_Start",
             "adp_KRV_func_api_PhotoStyle_Set_NoiseReduction",
             "adp_KRV_func_api_PhotoStyle_Set_NoiseReduction_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Saturation",
             "adp_KRV_func_api_PhotoStyle_Set_Saturation_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Shadow",
             "adp_KRV_func_api_PhotoStyle_Set_Shadow_Start",
             "adp_KRV_func_api_PhotoStyle_Set_Sharpness",
             "adp_KRV_func_api_PhotoStyle_Set_Sharpness_Start",
             "adp_KRV_func_api_PhotoStyle_Set_StyleMode",
             "adp_KRV_func_api_PhotoStyle_Set_StyleMode_Start",
             "adp_KRV_func_api_PhotoStyle_Set_WB", "adp_KRV_func_api_PhotoStyle_Set_WB_Start",
             "adp_KRV_func_api_RecInfo_HLG_Get_Cfg",
             "adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req",
             "adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req",
             "adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req",
             "adp_KRV_func_api_SetupConfig_Get_SystemFreq_Mode",
             "adp_KRV_func_api_SetupConfig_Set_SystemFreq_Mode",
             "adp_Krv_lib_ptpif_KrvExt_GetPhotoStyle2Info", "aspectRatioCapability",
             "aspectRatioCapabilityNum", "creativeVideoAECapability",
             "creativeVideoAECapabilityNum", "hlgShootingTypeCapability", "imageQualityFlagNum",
             "imgInfoAspectCapability", "imgInfoAspectCapabilityNum", "imgInfoFormatCapability",
             "imgInfoFormatCapabilityNum", "imgInfoHeifModeAvailable",
             "imgInfoJpegHeifModeCapability", "imgInfoJpegHeifModeCapabilityNum",
             "imgInfoJpegHeifQualityCapability", "imgInfoJpegHeifQualityCapabilityNum",
             "imgInfoQualityCapability", "imgInfoQualityCapabilityNum",
             "motionPictureFormatCapability", "motionPictureFormatCapabilityNum",
             "mov_menu_config_number_of_quality_mode", "mov_menu_config_quality_mode",
             "mov_quality_filter_compression_method_string",
             "mov_quality_filter_compression_method_value", "mov_quality_filter_frame_rate_string",
             "mov_quality_filter_frame_rate_value", "mov_quality_filter_hlg_value",
             "mov_quality_filter_pixel_value", "mov_quality_filter_vfr_value",
             "mov_quality_list_data_bit_rate", "mov_quality_list_data_cfexpress",
             "mov_quality_list_data_compression_method", "mov_quality_list_data_frame_rate",
             "mov_quality_list_data_hlg", "mov_quality_list_data_pixels",
             "mov_quality_list_data_sd", "mov_quality_list_data_sq", "mov_quality_list_data_ssd",
             "mov_quality_list_data_vfr", "mov_quality_list_data_video_quality",
             "mov_quality_list_number_of_quality", "movieBitRateCapabilityNum",
             "movieCompressMethodCapabilityNum", "movieConfigQualityCapability",
             "movieConfigQualityCapabilityNum", "movieDetailDisplay",
             "movieFrameRateCapabilityNum", "movieHLGCapabilityNum", "moviePixelCapabilityNum",
             "movieVFRCapabilityNum", "photoStyleCapability", "photoStyleCapabilityNum",
             "photoStyleCompCapability", "photoStyleCompCapacityNum", "pictureSizeCapabilityNum",
             "pictureSizeCapabilityValue", "pscBasePhotoStyle2Capability",
             "pscBasePhotoStyle2CapabilityNum", "pscBasePhotoStyleCapability",
             "pscBasePhotoStyleCapabilityNum", "pscChromaPhaseMax", "pscChromaPhaseMin",
             "pscChromaPhaseStep", "pscColorNoiseCapability", "pscColorNoiseCapabilityNum",
             "pscColorToneMax", "pscColorToneMin", "pscColorToneStep", "pscContrastMax",
             "pscContrastMin", "pscContrastStep", "pscDensity2Available", "pscDensity2Max",
             "pscDensity2Min", "pscDensity2Step", "pscDensityMax", "pscDensityMin",
             "pscDensityStep", "pscDualISOCapability", "pscDualISOCapabilityNum",
             "pscFilterCapability", "pscFilterCapabilityNum", "pscGainCapabilityNum",
             "pscGainCapabilityValue", "pscGrainCapability", "pscGrainCapabilityNum",
             "pscHighLightMax", "pscHighLightMin", "pscHighLightStep", "pscISOCapabilityNum",
             "pscISOCapabilityValue", "pscKneeModeCapability", "pscKneeModeCapabilityNum",
             "pscLUT2Available", "pscLUT2Capability", "pscLUT2CapabilityNum", "pscLUTCapability",
             "pscLUTCapabilityNum", "pscNoiseReductionMax", "pscNoiseReductionMin",
             "pscNoiseReductionStep", "pscSaturationMax", "pscSaturationMin", "pscSaturationStep",
             "pscShadowMax", "pscShadowMin", "pscShadowStep", "pscSharpnessMax", "pscSharpnessMin",
             "pscSharpnessStep", "pscWBCapability", "pscWBCapabilityNum", "recMovieCapability",
             "recMovieCapabilityNum", "registerEventIdMoiveConfig", "registerEventIdPhotoStyle",
             "registerEventIdPhotoStyle2", "registerEventIdStillImageInfo",
             "setImgInfoQualityValue", "setPscHlgShootingTypeByUUID", "sqMotionCapability",
             "sqMotionCapabilityNum", "systemFrequencyCapability", "systemFrequencyCapabilityNum",
             "updateCreativeVideoMode", "updateDisplayMovQuality", "validDisplayMovQuality"})
        EXPECT_TRUE(invokable.count(name)) << name;
    // Looked up with its full signature, so the parameter type has to stay ushort as well.
    EXPECT_GE(Utilities::staticMetaObject.indexOfMethod("movieCompressionMethodToStr(ushort)"), 0);
}

// --- against simulated cameras -----------------------------------------------------------------

constexpr uint16_t kSetMovie = 0x9409;

// Connects one simulated camera as the current one; tests that need followers or a second camera
// add them. The adapter calls run directly in the test, and a test starts the worker itself when
// it wants to see the queued path used by the property setters.
class PictureSettings : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("default", "KVPS0001");
        uuid = connectCamera(0, true);
        ASSERT_FALSE(uuid.isEmpty());
    }
    // The item tags of the set operations `code` the camera received, in order.
    static std::vector<uint32_t> sentTags(krv::sim::Camera& cam, uint16_t code) {
        // The tag is the first four data bytes, lowest byte first: A2 00 00 02 is 0x020000A2.
        // Operations with less data carry no tag and are left out.
        std::vector<uint32_t> tags;
        for (const auto& op : cam.history()) {
            if (op.code == code && op.data.size() >= 4)
                tags.push_back(uint32_t(op.data[0]) | uint32_t(op.data[1]) << 8 |
                               uint32_t(op.data[2]) << 16 | uint32_t(op.data[3]) << 24);
        }
        return tags;
    }
    static size_t countOf(const std::vector<uint32_t>& tags, uint32_t tag) {
        return size_t(std::count(tags.begin(), tags.end(), tag));
    }
    // Leaves the number of times unset, so the refusal also meets the restore that follows a
    // refused value. It lasts until clearFaults().
    static void refuseAll(krv::sim::Camera& cam, uint16_t code) {
        krv::sim::Fault fault;
        fault.kind = krv::sim::Fault::Kind::Respond;
        fault.code = 0x2019;
        cam.injectFault(code, fault);
    }
    krv::sim::Camera* camera = nullptr;
    QString uuid;
};

TEST_F(PictureSettings, TheImageCapabilityMarksOnlyItsListedValues) {
    DA& a = *adapter;
    // The camera's list holds 2, a value for which the adapter has no quality index.
    setChoices(*camera, 0x020000A2, {1, 4, 5, 2, 13});
    // 2 is in the camera's list and 6 is not, but neither has an index. The read still succeeds
    // and the current quality becomes -1 instead of a wrong entry.
    for (uint64_t unknown : {2, 6}) {
        setSetting(*camera, 0x020000A2, unknown);
        ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
        EXPECT_EQ(a.imgInfoQuality(), -1) << unknown;
    }
    // Capabilities are asked by the adapter's index, not by the camera's value: Fine is camera
    // value 0, which this list lacks, while 1 and 4 are there for Std and Raw_Fine.
    EXPECT_EQ(a.imgInfoQualityCapability(CameraValues::ImgInfoQ_Fine), DA::Ternary_False);
    EXPECT_EQ(a.imgInfoQualityCapability(CameraValues::ImgInfoQ_Std), DA::Ternary_True);
    EXPECT_EQ(a.imgInfoQualityCapability(CameraValues::ImgInfoQ_Raw_Fine), DA::Ternary_True);
    EXPECT_EQ(a.imgInfoQualityCapability(-1), DA::Ternary_False);
    // Counts the five entries of the camera's list, with the one that has no index among them.
    EXPECT_EQ(a.imgInfoQualityCapabilityNum(), 5);
    EXPECT_TRUE(a.imgInfoHeifModeAvailable());
    // The shorter list drops 2, 5 and 13 and adds 0; the HEIF mode must then be withdrawn, not
    // remembered from the first read.
    setChoices(*camera, 0x020000A2, {0, 1, 4});
    setSetting(*camera, 0x020000A2, 4);
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    EXPECT_FALSE(a.imgInfoHeifModeAvailable());
    EXPECT_EQ(a.imgInfoQuality(), CameraValues::ImgInfoQ_Raw_Fine);
    // The JPEG/HEIF-mode flags stay unfilled.
    EXPECT_EQ(a.imgInfoJpegHeifModeCapabilityNum(), 0);
}

// Follows one adapter through a series of reads, because what a read keeps depends on the aspect
// before it. An unknown aspect must not disturb the overlays, and a known one may change the AF
// frame without the diagonal.
TEST_F(PictureSettings, TheCurrentAspectDecidesWhatTheReadsKeep) {
    DA& a = *adapter;
    // Until an aspect is read the overlays draw for 4:3.
    EXPECT_DOUBLE_EQ(a.afFrame_asp_x(), 1.3333333);
    // The starting diagonal angle, in place before a read has delivered an aspect.
    EXPECT_DOUBLE_EQ(a.lvGDraw_diagonal_rotation(), 36.8);
    setChoices(*camera, 0x020000A1, {0x0101, 0x0202, 0x0303});
    setSetting(*camera, 0x020000A3, 3);
    setSetting(*camera, 0x020000A1, 0x0101);
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    // The signals and stored values are given time to arrive before they are compared; the same is
    // done after the later reads.
    settle();
    EXPECT_EQ(a.aspectRatio(), DA::AR_Hdtv_16_9);
    EXPECT_DOUBLE_EQ(a.afFrame_asp_x(), 1.7777777);
    EXPECT_DOUBLE_EQ(a.lvGDraw_diagonal_rotation(), 29.2);
    // What the camera reports, the result of the read, and what the adapter must hold afterwards.
    struct Case {
        uint64_t aspect, size;
        DA::Ternary result;
        int aspectRatio, pictureSize;
        double aspX;
    };
    // The rows build on each other. Aspects 5 and 255 keep the 16:9 from before but take the new
    // size. Aspect 7 fails the read, and then the size stays too: 0x0303, not the 0x0101 the
    // camera reports. Aspects 10 and 11 are taken over with their own AF frame factor, and the
    // diagonal remains that of 16:9.
    const Case cases[] = {
        {5, 0x0202, DA::Ternary_True, 3, 0x0202, 1.7777777},
        {255, 0x0303, DA::Ternary_True, 3, 0x0303, 1.7777777},
        {7, 0x0101, DA::Ternary_False, 3, 0x0303, 1.7777777},
        {10, 0x0101, DA::Ternary_True, 10, 0x0101, 2.7083333},
        {11, 0x0101, DA::Ternary_True, 11, 0x0101, 2.0},
    };
    for (const Case& c : cases) {
        setSetting(*camera, 0x020000A3, c.aspect);
        setSetting(*camera, 0x020000A1, c.size);
        EXPECT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), c.result) << c.aspect;
        settle();
        EXPECT_EQ(a.aspectRatio(), c.aspectRatio) << c.aspect;
        EXPECT_EQ(a.pictureSize(), c.pictureSize) << c.aspect;
        EXPECT_DOUBLE_EQ(a.afFrame_asp_x(), c.aspX) << c.aspect;
        EXPECT_DOUBLE_EQ(a.lvGDraw_diagonal_rotation(), 29.2) << "the diagonal stays";
    }
    // 3:2 from the capability read and from the information read.
    setSetting(*camera, 0x020000A3, 2);
    // The capability read gives 33.56 for 3:2, and the information read below gives 33.6 for the
    // same aspect.
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_DOUBLE_EQ(a.lvGDraw_diagonal_rotation(), 33.56);
    ASSERT_EQ(a.adp_KRV_func_api_GetImageInfo(), DA::Ternary_True);
    settle();
    EXPECT_DOUBLE_EQ(a.lvGDraw_diagonal_rotation(), 33.6);
    // The information read replaces the current values but must leave the list of offered aspects
    // in place.
    EXPECT_EQ(a.aspectRatioCapability(DA::AR_Hdtv_16_9), DA::Ternary_True);
}

// A control in the window has already moved when the camera refuses. The adapter therefore has to
// signal the old value although its own stored value ends up unchanged, or the control would keep
// showing the refused one.
TEST_F(PictureSettings, ARefusedQualityIsRestoredAndSignalled) {
    DA& a = *adapter;
    setSetting(*camera, 0x020000A2, 0);
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    settle();
    ASSERT_EQ(a.imgInfoQuality(), CameraValues::ImgInfoQ_Fine);
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    // The string form selects the signature with an int argument.
    QSignalSpy changed(adapter.get(), SIGNAL(imgInfoQualityChanged(int)));
    // Refuses a single set, so the accepted one later in the test goes through.
    refuseNextSet(*camera);
    EXPECT_EQ(a.adp_KRV_func_api_ImageInfo_Set_ImageQuality(CameraValues::ImgInfoQ_Raw), DA::Ternary_False);
    settle();
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(a.imgInfoQuality(), CameraValues::ImgInfoQ_Fine);
    // Exactly one signal, with the restored value: the refused RAW must not be announced in
    // between.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), CameraValues::ImgInfoQ_Fine);

    // Accepted through the worker: camera value 3 for RAW.
    startWorker();
    // The property setter hands the set to the worker, so the camera's value and the adapter's
    // value are both waited for.
    a.setImgInfoQuality(CameraValues::ImgInfoQ_Raw);
    EXPECT_TRUE(pumpUntil([&] { return setting(*camera, 0x020000A2) == 3; }));
    // An index below the table sends 0.
    EXPECT_TRUE(pumpUntil([&] { return a.imgInfoQuality() == CameraValues::ImgInfoQ_Raw; }));
    // An index below the table neither reads outside it nor fails: the camera gets 0, which is
    // Fine.
    EXPECT_EQ(a.adp_KRV_func_api_ImageInfo_Set_ImageQuality(-5), DA::Ternary_True);
    EXPECT_EQ(setting(*camera, 0x020000A2), 0u);
}

// The value is changed on the camera behind the adapter's back. Only the event naming the item
// tells the adapter to fetch it again, and the change must then be signalled to the windows.
TEST_F(PictureSettings, TheCamerasEventBringsTheQualityBack) {
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    // The event is handled in the background, hence the worker and the waiting below.
    startWorker();
    QSignalSpy changed(adapter.get(), SIGNAL(imgInfoQualityChanged(int)));
    setSetting(*camera, 0x020000A2, 5);
    camera->emitEvent(0xC107, {0x020000A2});
    EXPECT_TRUE(pumpUntil([&] { return a.imgInfoQuality() == CameraValues::ImgInfoQ_Raw_Std; }));
    EXPECT_TRUE(pumpUntil([&] { return changed.count() >= 1; }));
}

// With RAW plus JPEG the two qualities are separate items. Writing the JPEG/HEIF quality through
// the image quality item would switch off the RAW files.
TEST_F(PictureSettings, TheJpegHeifQualityWritesItsOwnItem) {
    DA& a = *adapter;
    setSetting(*camera, 0x020000A2, 4);  // RAW+JPEG fine
    setSetting(*camera, 0x020000A6, 0);
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    // Emptied after the capability read, so that the tags counted below come from the set alone.
    camera->clearHistory();
    EXPECT_EQ(a.adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality(CameraValues::ImgInfoJHQ_STD),
              DA::Ternary_True);
    EXPECT_EQ(setting(*camera, 0x020000A6), 1u);
    EXPECT_EQ(setting(*camera, 0x020000A2), 4u) << "the RAW files are still made";
    const auto tags = sentTags(*camera, krv::test::kSetItem);
    EXPECT_EQ(countOf(tags, 0x020000A6), 1u);
    // The image quality item must not be touched, not even with its present value.
    EXPECT_EQ(countOf(tags, 0x020000A2), 0u);
    EXPECT_EQ(a.imgInfoJpegHeifQuality(), CameraValues::ImgInfoJHQ_STD);
    // Writing the property does nothing.
    a.setImgInfoFormat(CameraValues::ImgInfoF_RAW);
    EXPECT_NE(a.imgInfoFormat(), CameraValues::ImgInfoF_RAW);
}

// The high byte of a size code is its class. The current camera gets the exact size 0x0207, and
// followers get the first entry of class 0x02 in their own list, since their exact codes may
// differ.
TEST_F(PictureSettings, AFollowerGetsTheFirstSizeOfTheSameClass) {
    DA& a = *adapter;
    krv::sim::Camera& several = addProfileCamera("default", "KVPS0002");
    krv::sim::Camera& one = addProfileCamera("default", "KVPS0003");
    krv::sim::Camera& nothing = addProfileCamera("default", "KVPS0004");
    setChoices(*camera, 0x020000A1, {0x0101, 0x0207});
    // Two sizes of class 0x02 are offered here, and the first of them, 0x0205, has to be taken.
    setChoices(several, 0x020000A1, {0x0101, 0x0205, 0x0206});
    setChoices(one, 0x020000A1, {0x0208});
    // Has classes 0x01 and 0x03 but none of class 0x02, so this follower must be left as it is.
    setChoices(nothing, 0x020000A1, {0x0101, 0x0301});
    setSetting(nothing, 0x020000A1, 0x0101);
    // The cameras are connected by index in the order they were added; index 0 is the current one
    // from SetUp().
    for (uint32_t i = 1; i <= 3; ++i)
        setFollower(connectCamera(i), true);
    setSetting(*camera, 0x020000A1, 0x0101);
    ASSERT_EQ(a.adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    QSignalSpy inner(adapter.get(), &DA::pictureSizeInnerChanged);
    EXPECT_EQ(a.adp_KRV_func_api_ImageInfo_Set_ImageSize(0x0207), DA::Ternary_True);
    settle();
    EXPECT_EQ(setting(*camera, 0x020000A1), 0x0207u);
    EXPECT_EQ(setting(several, 0x020000A1), 0x0205u);
    EXPECT_EQ(setting(one, 0x020000A1), 0x0208u);
    EXPECT_EQ(setting(nothing, 0x020000A1), 0x0101u);
    // Nothing is sent at all, as opposed to a set that the camera refuses.
    EXPECT_EQ(sentTags(nothing, krv::test::kSetItem).size(), 0u);
    // One signal for the whole operation, however many followers were written.
    EXPECT_EQ(inner.count(), 1);
    EXPECT_EQ(a.pictureSize(), 0x0207);
}

// Covers the two ways to set the HLG shooting type and the restore after a refusal. The property
// setter drops a value equal to the stored one, while the setter with a uuid sends without
// comparing.
TEST_F(PictureSettings, HlgSetsOneCameraWithoutCompare) {
    DA& a = *adapter;
    startWorker();
    // Stores 1 beforehand, so that setting 1 through the property is no change and must send
    // nothing.
    a.data().pscHlgShootingType = 1;
    camera->clearHistory();
    a.setPscHlgShootingType(1);
    settle();
    EXPECT_EQ(countOf(sentTags(*camera, krv::test::kSetItem), 0x020000B8), 0u);
    // The same value as the stored one, yet it reaches the camera: the stored value belongs to the
    // current camera and says nothing certain about the one named here.
    a.setPscHlgShootingTypeByUUID(uuid, 1);
    EXPECT_TRUE(pumpUntil(
        [&] { return countOf(sentTags(*camera, krv::test::kSetItem), 0x020000B8) == 1; }));

    // Lets the signals of the earlier sets pass before the spies start to count.
    settle();
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    QSignalSpy type(adapter.get(), &DA::hlgShootingTypeChanged);
    refuseNextSet(*camera);
    // An empty uuid stands for the current camera.
    EXPECT_EQ(a.adp_KRV_func_api_HLG_Set_Cfg(0, QString()), DA::Ternary_False);
    settle();
    EXPECT_EQ(error.count(), 1);
    // The refused 0 is replaced by the previous 1.
    EXPECT_EQ(a.pscHlgShootingType(), 1);
    ASSERT_EQ(type.count(), 1);
    // takeFirst() also empties the spy, so the next count starts again from zero.
    EXPECT_EQ(type.takeFirst().at(0).toUInt(), 1u) << "the restored value";
    // The refusal was for one set, so the same call now succeeds and is stored.
    EXPECT_EQ(a.adp_KRV_func_api_HLG_Set_Cfg(0, QString()), DA::Ternary_True);
    EXPECT_EQ(a.pscHlgShootingType(), 0);
    EXPECT_EQ(setting(*camera, 0x020000B8), 0u);
    settle();
    ASSERT_EQ(type.count(), 1);
    EXPECT_EQ(type.takeFirst().at(0).toUInt(), 0u);
}

// The HLG shooting type of one camera, by its uuid: read from that camera while it supports
// and enables HLG, -1 otherwise.
TEST_F(PictureSettings, TheHlgShootingTypeOfACameraByItsUuid) {
    DA& a = *adapter;
    krv::sim::Camera& other = addProfileCamera("default", "KVPS0002");
    const QString otherUuid = connectCamera(1);
    ASSERT_FALSE(otherUuid.isEmpty());
    // The two cameras hold different values, so that an answer taken from the wrong camera shows.
    setSetting(*camera, 0x020000B8, 0);
    setSetting(other, 0x020000B8, 1);
    // Sets the two flags in the adapter's own record of a connected camera, under the mutex that
    // guards the map.
    const auto hlg = [&](const QString& id, bool support, bool enable) {
        std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
        a.data().connectedCameras[id].supportHLG = support;
        a.data().connectedCameras[id].enableHLG = enable;
    };
    hlg(uuid, true, true);
    hlg(otherUuid, true, true);
    EXPECT_EQ(a.getPscHlgShootingTypeByUUID(otherUuid), 1) << "that camera's, not the current one's";
    EXPECT_EQ(a.getPscHlgShootingTypeByUUID(uuid), 0);
    // Both flags are needed. The camera still holds 1, but with one flag off the answer is -1,
    // which is distinct from the valid types 0 and 1.
    hlg(otherUuid, true, false);
    EXPECT_EQ(a.getPscHlgShootingTypeByUUID(otherUuid), -1) << "HLG off";
    hlg(otherUuid, false, true);
    EXPECT_EQ(a.getPscHlgShootingTypeByUUID(otherUuid), -1) << "no HLG";
    // An unknown uuid gives the same -1 as a camera without HLG.
    EXPECT_EQ(a.getPscHlgShootingTypeByUUID(QStringLiteral("nobody")), -1);
}

TEST_F(PictureSettings, WritingTheHlgSupportOnlyStoresAndSignalsAChange) {
    DA& a = *adapter;
    QSignalSpy support(adapter.get(), &DA::pscSupportHLGChanged);
    camera->clearHistory();
    // Works from the value found, so the test does not depend on how the camera or the adapter
    // starts out.
    const bool start = a.pscSupportHLG();
    // Writing the value already held must stay silent, or bindings that write back would keep
    // triggering each other.
    a.setPscSupportHLG(start);
    EXPECT_EQ(support.count(), 0);
    a.setPscSupportHLG(!start);
    EXPECT_EQ(a.pscSupportHLG(), !start);
    ASSERT_EQ(support.count(), 1);
    EXPECT_EQ(support.at(0).at(0).toBool(), !start);
    // Writes by property name as the QML does, which also shows that the property is writable from
    // there.
    EXPECT_TRUE(QQmlProperty::write(adapter.get(), QStringLiteral("pscSupportHLG"), start));
    EXPECT_EQ(a.pscSupportHLG(), start);
    EXPECT_EQ(support.count(), 2);
    settle();
    EXPECT_TRUE(camera->history().empty()) << "nothing reaches the camera";
}

// --- movie settings --------------------------------------------------------------------------------

TEST_F(PictureSettings, TheMovieCapability) {
    // Movie settings come in through one capability read. The first part checks ordinary lists,
    // the second a camera that reports a current quality but no list, the last the lock while
    // recording.
    DA& a = *adapter;
    setChoices(*camera, 0x06000011, {1, 2, 3});
    setSetting(*camera, 0x06000011, 2);
    setChoices(*camera, 0x06000014, {2, 3});
    setSetting(*camera, 0x06000014, 3);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(a.creativeVideoAE(), 2);
    // The creative video mode and the S&Q motion are filled from the same camera item, so the
    // single value 2 appears in both.
    EXPECT_EQ(a.sqMotion(), 2);
    EXPECT_EQ(a.creativeVideoAECapability(0), DA::Ternary_False) << "0 is not listed";
    EXPECT_EQ(a.creativeVideoAECapability(1), DA::Ternary_True);
    // The camera lists 2 and 3 for the format, which leaves AVCHD out, and its current 3 reads as
    // MOV.
    EXPECT_EQ(a.motionPictureFormatCapability(CameraValues::MPF_AVCHD), DA::Ternary_False);
    EXPECT_EQ(a.motionPictureFormatCapability(CameraValues::MPF_MP4), DA::Ternary_True);
    EXPECT_EQ(a.motionPictureFormat(), CameraValues::MPF_MOV);

    // A current quality with an empty list is a list of that quality.
    setChoices(*camera, 0x06000013, {});
    // The list for this item is empty here. Without the fallback the current quality would not be
    // among the offered ones and the window would have no row for it.
    setSetting(*camera, 0x06000013, 300);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.recMovie(), 300u);
    EXPECT_EQ(a.recMovieCapability(300), DA::Ternary_True);
    EXPECT_EQ(a.recMovieCapabilityNum(), 1);
    EXPECT_EQ(a.mov_menu_config_quality_mode(0), 300u);
    // Past the end the answer is 0xFFFFFFFF, so a caller can tell it from a quality id.
    EXPECT_EQ(a.mov_menu_config_quality_mode(1), 0xFFFFFFFFu);
    // The bound itself is already outside; ids run up to kMovieQualityIds - 1.
    EXPECT_EQ(a.recMovieCapability(kMovieQualityIds), DA::Ternary_False);
    // In this state the count drops to 0, so the windows offer no quality, although the list read
    // before had one.
    a.data().cameraStatus = 1;
    EXPECT_EQ(a.recMovieCapabilityNum(), 0) << "recording a 4K movie";
}

// The same setter behaves differently by recording mode. It refuses locally where the value makes
// no sense, restores once after a refusal, and otherwise passes the value on.
TEST_F(PictureSettings, TheCreativeVideoSetterByRecordingMode) {
    DA& a = *adapter;
    setChoices(*camera, 0x06000011, {0, 1, 2, 3, 4});
    setSetting(*camera, 0x06000011, 0);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    // Manual exposure while shooting photos: nothing is sent.
    a.data().capture.recordingMode = 4;
    // Shot mode 0 is shooting photos and 1 is shooting movies, as the two halves of the test use
    // it.
    a.data().capture.shotModeStatus = 0;
    camera->clearHistory();
    EXPECT_EQ(a.adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param(3), DA::Ternary_False);
    // The refusal is the adapter's own, so no command may have gone out.
    EXPECT_EQ(received(*camera, kSetMovie), 0u);

    // Shooting movies, a camera that refuses every value gets the value and one restore.
    a.data().capture.shotModeStatus = 1;
    // Refuses the restore as well. A restore handled like an ordinary set would be followed by a
    // restore of its own, and so on without end.
    refuseAll(*camera, kSetMovie);
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    QSignalSpy changed(adapter.get(), SIGNAL(creativeVideoAEChanged(int)));
    startWorker();
    a.setCreativeVideoAE(3);
    EXPECT_TRUE(pumpUntil([&] { return error.count() == 1; }));
    // Leaves time for a surplus command to show up before the commands are counted.
    settle();
    // Two commands: the value 3 and a single attempt to put 0 back.
    EXPECT_EQ(received(*camera, kSetMovie), 2u);
    // The adapter shows the old 0 even though the restore itself was refused.
    EXPECT_EQ(a.creativeVideoAE(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);

    // Creative video sends the table's value; S&Q motion goes to the current camera only.
    camera->clearFaults();
    // The lasting refusal was cleared just before; from here on the camera accepts again.
    a.data().capture.recordingMode = 10;
    EXPECT_EQ(a.adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param(2), DA::Ternary_True);
    EXPECT_EQ(setting(*camera, 0x06000011), 2u);
    // Both members follow the one camera item, here as after the capability read.
    EXPECT_EQ(a.sqMotion(), 2);
}

// A refused mode goes back to the cameras that follow the current one too: they took the
// refused value with it.
TEST_F(PictureSettings, ARefusedCreativeVideoModeGoesBackToTheFollowersToo) {
    // Two cameras start on mode 1, and the current one refuses mode 3 once. The follower accepts
    // it, so without a restore it would stay on 3 while the current camera is on 1.
    DA& a = *adapter;
    krv::sim::Camera& follower = addProfileCamera("default", "KVPS0002");
    const QString followerUuid = connectCamera(1);
    ASSERT_FALSE(followerUuid.isEmpty());
    // The follower must be set up before the mode is changed, since the set goes to the cameras
    // following at that moment.
    setFollower(followerUuid, true, true);
    for (krv::sim::Camera* cam : {camera, &follower}) {
        setChoices(*cam, 0x06000011, {0, 1, 2, 3, 4});
        setSetting(*cam, 0x06000011, 1);
    }
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    a.data().capture.recordingMode = 4;  // manual exposure, shooting movies
    a.data().capture.shotModeStatus = 1;
    krv::sim::Fault once;
    once.kind = krv::sim::Fault::Kind::Respond;
    once.code = 0x2019;
    // Just the first command is refused, so the restore on the current camera goes through.
    once.times = 1;
    camera->injectFault(kSetMovie, once);
    // Emptied so that the follower's count holds the commands of this one set.
    follower.clearHistory();
    EXPECT_EQ(a.adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param(3), DA::Ternary_False);
    EXPECT_EQ(setting(*camera, 0x06000011), 1u);
    EXPECT_EQ(received(follower, kSetMovie), 2u) << "the refused value, then the old one";
    EXPECT_EQ(setting(follower, 0x06000011), 1u);
    EXPECT_EQ(a.creativeVideoAE(), 1);
}

// The adapter counts the gain displays from 0 and the camera from 1: camera value 2 is index 1,
// and the indices 0, 2 and 1 are sent as 1, 3 and 2.
TEST_F(PictureSettings, ShutterGainDisplayValues) {
    DA& a = *adapter;
    setChoices(*camera, 0x0600001B, {1, 2, 3});
    setSetting(*camera, 0x0600001B, 2);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.ssGain(), CameraValues::SSGain_Angle_n_ISO);
    // The order makes each index differ from the one before, so that a set which is silently
    // dropped shows in the camera's value.
    for (int index : {0, 2, 1}) {
        EXPECT_EQ(a.adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param(index), DA::Ternary_True);
        EXPECT_EQ(setting(*camera, 0x0600001B), uint64_t(index + 1));
    }
}

// Filter values are tried out between a start and an end. The argument of the end decides their
// fate: 1 cancels and 0 submits. The test runs one round of each and then checks the accessors of
// the filter lists.
TEST_F(PictureSettings, TheFilterCancelKeepsTheBitRate) {
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Filter_GetCapability(), DA::Ternary_True);
    // 0xFFFFFFFF means that no frame rate is chosen, so the list is not narrowed by it.
    EXPECT_EQ(a.movieFrameRate(), 0xFFFFFFFFu);
    EXPECT_EQ(a.movieFrameRateCapabilityNum(), 6);
    // The start comes before the filter values, so that the camera is in its filter mode when they
    // arrive.
    ASSERT_EQ(a.adp_KRV_func_api_MovieFilter_Ctrl_Start(), DA::Ternary_True);
    a.setMovieFrameRate(0x8000176A);
    a.setMovieBitRate(150);
    EXPECT_EQ(setting(*camera, 0x06000031), 0x8000176Au);
    EXPECT_EQ(setting(*camera, 0x06000034), 150u);
    ASSERT_EQ(a.adp_KRV_func_api_MovieFilter_Ctrl_End(1), DA::Ternary_True);
    // The cancel takes the frame rate back to "none chosen" but leaves the bit rate of 150, so a
    // caller can't rely on a cancel to clear that one.
    EXPECT_EQ(a.movieFrameRate(), 0xFFFFFFFFu);
    EXPECT_EQ(a.movieBitRate(), 150u);

    // A pixel choice narrows the camera's list; the submit keeps it.
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List(), DA::Ternary_True);
    // The full length, read before filtering, to compare the narrowed list with.
    const int all = a.mov_quality_list_number_of_quality();
    camera->clearHistory();
    ASSERT_EQ(a.adp_KRV_func_api_MovieFilter_Ctrl_Start(), DA::Ternary_True);
    EXPECT_EQ(received(*camera, 0x940C, 0x07000021), 1u);
    a.setMoviePixel(3);
    // The pixel choice goes to the camera as a single set; the camera does the filtering.
    EXPECT_EQ(countOf(sentTags(*camera, kSetMovie), 0x06000032), 1u);
    // The adapter's list changes when it is read again, not by the filter value alone.
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List(), DA::Ternary_True);
    EXPECT_LT(a.mov_quality_list_number_of_quality(), all);
    // Ends with 0, a submit, so the pixel choice is still there afterwards, unlike the frame rate
    // cancelled above.
    ASSERT_EQ(a.adp_KRV_func_api_MovieFilter_Ctrl_End(0), DA::Ternary_True);
    EXPECT_EQ(received(*camera, 0x940C, 0x07000022), 1u);
    EXPECT_EQ(a.moviePixel(), 3u);

    // The filter lists' accessors answer nothing outside their counts.
    EXPECT_EQ(a.mov_quality_filter_frame_rate_value(1), 0x8000176Au);
    // The value and the text of an entry share one index: entry 1 is 0x8000176A and reads
    // "59.94p".
    EXPECT_EQ(a.mov_quality_filter_frame_rate_string(1), "59.94p");
    EXPECT_EQ(a.mov_quality_filter_compression_method_string(2), "0,2,5");
    // 6 is the first index past the six frame rates; the others lie below zero or far beyond.
    // Numbers answer 0xFFFFFFFF and texts an empty string.
    for (int outside : {-1, 6, 512, 100000}) {
        EXPECT_EQ(a.mov_quality_filter_frame_rate_value(outside), 0xFFFFFFFFu) << outside;
        EXPECT_EQ(a.mov_quality_filter_frame_rate_string(outside), "") << outside;
        EXPECT_EQ(a.mov_quality_filter_pixel_value(outside), 0xFFFFFFFFu) << outside;
        EXPECT_EQ(a.mov_quality_filter_compression_method_string(outside), "") << outside;
    }
    // The lists have different lengths: index 3 still exists for HLG but is already outside for
    // VFR.
    EXPECT_EQ(a.mov_quality_filter_hlg_value(3), 2u);
    EXPECT_EQ(a.mov_quality_filter_vfr_value(3), 0xFFFFFFFFu);
}

TEST_F(PictureSettings, TheCamerasOwnQualityList) {
    DA& a = *adapter;
    // Finds out first whether the camera can describe its qualities itself; the list read below
    // depends on the yes.
    a.updateDisplayMovQuality();
    ASSERT_EQ(a.validDisplayMovQuality(), DA::Ternary_True);
    EXPECT_EQ(a.movieDetailDisplay(CameraValues::MVDD_PIXELS), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List(), DA::Ternary_True);
    ASSERT_EQ(a.mov_quality_list_number_of_quality(), 8);
    // Row 2 holds the quality with id 3, so a row number must not be used as an id.
    EXPECT_EQ(a.mov_quality_list_data_video_quality(2), 3u);
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(0), "59.94p");
    EXPECT_EQ(a.mov_quality_list_data_compression_method(2), "0,2,5");
    EXPECT_EQ(a.mov_quality_list_data_bit_rate(2), "400M");
    EXPECT_EQ(a.mov_quality_list_data_sd(2), 0u);
    // Row 8 is one past the eight rows and gives "no value" instead of old or foreign data.
    EXPECT_EQ(a.mov_quality_list_data_pixels(8), 0xFFFFFFFFu);
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(8), "");

    // A chosen row sends its id.
    QSignalSpy inner(adapter.get(), &DA::recMovieInnerChanged);
    // Sends the id found in the row, 3, and not the row number 2.
    a.setRecMovie(a.mov_quality_list_data_video_quality(2));
    EXPECT_EQ(setting(*camera, 0x06000013), 3u);
    EXPECT_EQ(countOf(sentTags(*camera, kSetMovie), 0x06000013), 1u);
    EXPECT_EQ(inner.count(), 1);

    // The camera is made to claim very long lists. 600 rows are kept whole, while 1100 are cut to
    // the 1024 the adapter holds.
    for (uint32_t claimed : {600u, 1100u}) {
        krv::sim::MovieCatalogueFaults faults;
        faults.repeatTo = claimed;
        camera->api().pictureSetup().movies().setFaults(faults);
        ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List(), DA::Ternary_True);
        const int kept = int(std::min(claimed, 1024u));
        EXPECT_EQ(a.mov_quality_list_number_of_quality(), kept) << claimed;
        // Checks both sides of the cut: the last kept row has an id and the one after it has none.
        EXPECT_NE(a.mov_quality_list_data_video_quality(uint(kept - 1)), 0xFFFFFFFFu);
        EXPECT_EQ(a.mov_quality_list_data_video_quality(uint(kept)), 0xFFFFFFFFu);
    }
}

// When the camera can't describe its qualities, the rows come from the built-in table of the
// system frequency, reduced to the ids the camera offers.
TEST_F(PictureSettings, WithoutDisplaySupportTheBuiltInListServes) {
    DA& a = *adapter;
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2005;
    // Limits the refusal to requests for this one item, so that the capability read through the
    // same operation still works.
    fault.param = 0x06000019;
    camera->injectFault(0x9408, fault);
    setChoices(*camera, 0x06000013, {1, 187, 371});
    setSetting(*camera, 0x06000013, 187);
    ASSERT_EQ(a.adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
    a.setChangeSystemFreqEnable(false);
    // The frequency selects the table; it is set before the list is built, because the ids are
    // looked up there.
    a.setSystemFrequency(CameraValues::SFQ_NTSC);

    // The camera's event takes the built-in source.
    a.registerEventIdMoiveConfig(0x06000010, 0);
    // The event handler has found out that the camera's own display is not valid and has already
    // filled the list.
    EXPECT_EQ(a.validDisplayMovQuality(), DA::Ternary_False);
    ASSERT_EQ(a.mov_quality_list_number_of_quality(), 3);
    // The camera lists 1, 187, 371, but the rows follow the table, where 371 comes first.
    EXPECT_EQ(a.mov_quality_list_data_video_quality(0), 371u) << "in the table's order";
    EXPECT_EQ(a.mov_quality_list_data_video_quality(1), 187u);
    // 371 has no alternate rate and stays at 59.94p. 187 and 1 have one and show the whole-number
    // rate, the second of them interlaced, hence "60i".
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(0), "59.94p");
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(1), "60p");
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(2), "60i");
    EXPECT_EQ(a.mov_quality_list_data_sd(1), 1u);
    EXPECT_EQ(a.mov_quality_list_data_vfr(1), 0u);

    // With a changeable frequency the rows show their own rate. The list has to be built again for
    // that, as the texts are not updated by the property.
    a.setChangeSystemFreqEnable(true);
    ASSERT_EQ(a.adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data(),
              DA::Ternary_True);
    EXPECT_EQ(a.mov_quality_list_data_frame_rate(1), "59.94p");

    a.setSystemFrequency(CameraValues::SFQ_CINEMA);
    ASSERT_EQ(a.adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data(),
              DA::Ternary_True);
    // None of the three ids is in the cinema table. The call still succeeds, so an empty list is a
    // valid result and not an error.
    EXPECT_EQ(a.mov_quality_list_number_of_quality(), 0);
}

// --- photo styles ----------------------------------------------------------------------------------

TEST_F(PictureSettings, ThePhotoStyleCapabilities) {
    DA& a = *adapter;
    // The same mix of scales as in the level-code test: the largest scale, 2, becomes the step,
    // and the range is -2 to 2.
    setChoices(*camera, 0x02000012, {0x0201, 0x0202, 0x0001, 0x8202});
    // Sign bit, scale 2 and magnitude 2, which decodes to -2 with step 2.
    setSetting(*camera, 0x02000012, 0x8202);
    setChoices(*camera, 0x02000011, {});
    setSetting(*camera, 0x02000011, 19);
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle2_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(a.pscContrastStep(), 2);
    EXPECT_EQ(a.pscContrastMin(), -2);
    EXPECT_EQ(a.pscContrastMax(), 2);
    EXPECT_EQ(a.pscContrast(), -2);
    EXPECT_EQ(a.photoStyle(), 19);
    EXPECT_EQ(a.photoStyleCapabilityNum(), 1) << "an empty list offers the current style";
    EXPECT_EQ(a.photoStyleCapability(19), DA::Ternary_True);
    // Whether a component is offered and whether its values were read are separate questions: the
    // gain is switched off for this style, yet its list has two entries.
    EXPECT_EQ(a.photoStyleCompCapability(CameraValues::PSC_Gain), DA::Ternary_False);
    EXPECT_EQ(a.photoStyleCompCapability(CameraValues::PSC_Density), DA::Ternary_True);
    EXPECT_EQ(a.pscGainCapabilityNum(), 2) << "the gain list is still read";
    EXPECT_EQ(a.pscISOCapabilityValue(1), 100);
    // Past the list the answer is -1, since the values here are plain numbers and 0 could be taken
    // for one.
    EXPECT_EQ(a.pscISOCapabilityValue(512), -1);
    // 14 components come from the first capability and 7 from the second, which the next test
    // takes away.
    EXPECT_EQ(a.photoStyleCompCapacityNum(), 14 + 7);
    EXPECT_TRUE(a.pscDensity2Available());
}

// A camera without the second capability must still work with the first. The components of the
// second stay off, and nothing left over may make them look available.
TEST_F(PictureSettings, WithoutTheSecondCapabilityItsComponentsStayOff) {
    DA& a = *adapter;
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x201D;
    // The refusal is tied to the item of the second capability and set on two operations, so that
    // neither way of reading it succeeds.
    fault.param = 0x020001F0;
    camera->injectFault(0x9107, fault);
    camera->injectFault(0x9108, fault);
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle2_GetCapability(), DA::Ternary_False);
    // Relies on the components of the second capability being numbered without a gap from
    // PSC_DualISO to PSC_Density2.
    for (int comp = CameraValues::PSC_DualISO; comp <= CameraValues::PSC_Density2; ++comp)
        EXPECT_EQ(a.photoStyleCompCapability(comp), DA::Ternary_False) << comp;
    EXPECT_EQ(a.photoStyleCompCapacityNum(), 14);
}

TEST_F(PictureSettings, PhotoStyleSettersSendTheirCameraValues) {
    DA& a = *adapter;
    // The camera's own lists are set before the capability reads, so that the setters below find
    // the values they send.
    setChoices(*camera, 0x0200001E, {2, 4, 0x8015});
    setChoices(*camera, 0x020001F9, {0, 10, 20, 90});
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle2_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle_Set_WB(CameraValues::WB_Auto_Warm), DA::Ternary_True);
    // The white balance goes through a table of camera values, so the index sent and the value
    // received have nothing visible in common.
    EXPECT_EQ(setting(*camera, 0x0200001E), 0x8015u);
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle_Set_Contrast(-3), DA::Ternary_True);
    // -3 with a step of 1 is the sign bit and magnitude 3, without a scale.
    EXPECT_EQ(setting(*camera, 0x02000012), 0x8003u);
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle_Set_Density(1), DA::Ternary_True);
    // The density is sent as ten times the shown level, here 1 as 10.
    EXPECT_EQ(setting(*camera, 0x020001F9), 10u);

    // A style set reads both capabilities, then tells the mode, then the style.
    std::vector<std::string> order;
    // Records the adapter members in the order they are entered. Changing the style changes which
    // components and ranges apply, so the capabilities have to be read again as part of the set.
    a.setMemberTrace([&](const char* member) { order.push_back(member); });
    QStringList signalOrder;
    const auto mode = QObject::connect(adapter.get(), &DA::pscPhotoModeChanged,
                                       [&] { signalOrder << QStringLiteral("mode"); });
    const auto style = QObject::connect(adapter.get(), &DA::photoStyleChanged,
                                        [&] { signalOrder << QStringLiteral("style"); });
    // The mode has to be signalled before the style, so that a window reacting to the new style
    // already finds the mode that goes with it.
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle_Set_StyleMode(3), DA::Ternary_True);
    settle();
    // The trace and the two connections refer to local variables of this test while the adapter
    // lives on, so they are removed before those variables go.
    a.setMemberTrace(nullptr);
    QObject::disconnect(mode);
    QObject::disconnect(style);
    // Leaves out the first traced member and compares the ones that followed it.
    const std::vector<std::string> reads(order.begin() + 1, order.end());
    EXPECT_EQ(reads, (std::vector<std::string>{"adp_KRV_func_api_PhotoStyle_GetCapability",
                                               "adp_KRV_func_api_PhotoStyle2_GetCapability"}));
    EXPECT_EQ(signalOrder, (QStringList{"mode", "style"}));
    EXPECT_EQ(setting(*camera, 0x02000011), 3u);
}

// Walks through what the photo-style window does on Cancel, at the level of the adapter calls:
// back up, edit, restore, delete. A follower is connected for the last part.
TEST_F(PictureSettings, CancelPutsThePhotoStyleBack) {
    DA& a = *adapter;
    krv::sim::Camera& follower = addProfileCamera("default", "KVPS0005");
    setFollower(connectCamera(1), true);
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
    setSetting(*camera, 0x02000012, 1);
    // Read again after the camera's value was changed directly, so that the adapter starts from 1
    // as well.
    ASSERT_EQ(a.adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
    // Must come before the edit; a backup taken later would hold the edited 4.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req(), DA::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_PhotoStyle_Set_Contrast(4), DA::Ternary_True);
    EXPECT_EQ(setting(*camera, 0x02000012), 4u);
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req(), DA::Ternary_True);
    // The backup is deleted after the restore. That is also why a second restore, tried below,
    // finds nothing and is refused.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req(), DA::Ternary_True);
    EXPECT_EQ(setting(*camera, 0x02000012), 1u) << "the camera's value is back";
    // Without a backup the restore is refused.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req(), DA::Ternary_False);

    // A refused backup still reaches the followers.
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2019;
    // One refusal, set on the current camera alone; the follower would accept the command.
    fault.times = 1;
    camera->injectFault(0x9416, fault);
    follower.clearHistory();
    // The result is that of the current camera, although the follower has received its backup
    // command.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req(), DA::Ternary_False);
    EXPECT_EQ(received(follower, 0x9416), 1u);
}

}  // namespace
