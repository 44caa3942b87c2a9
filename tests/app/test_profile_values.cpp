// The simulated camera's default profile offers every choice of the application's value
// tables, so that the application shows meaningful choices against it.
#include <gtest/gtest.h>

#include <span>

#include "model/api_operations.h"
#include "model/camera.h"
#include "model/profile.h"
#include "shell/values/camera_value_tables.h"

namespace tables = karvotether::tables;

namespace {

struct Row {
    const char* table;
    uint32_t tag;
    std::vector<quint32> values;
};

template <size_t N>
std::vector<quint32> of(const std::array<quint32, N>& table) {
    return {table.begin(), table.end()};
}

// One half of the 4K/6K photo codes: the type for the camera mode, the rate for the format.
std::vector<quint32> half(bool high) {
    std::vector<quint32> out;
    for (quint32 v : tables::kPicture4K6K)
        out.push_back(high ? v >> 16 : v & 0xFFFF);
    return out;
}

}  // namespace

TEST(ProfileValues, EveryTableChoiceIsOnTheCamerasList) {
    std::vector<quint32> iso;
    for (quint32 v : tables::kIso) {
        if (v != 0)
            iso.push_back(v);
    }
    const Row rows[] = {
        {"kDriveMode", 0x02000081, of(tables::kDriveMode)},
        {"kRecordingMode", 0x02000082, of(tables::kRecordingMode)},
        {"kCreativeControlFilter", 0x02000083, of(tables::kCreativeControlFilter)},
        {"kIntelligentAutoMode", 0x02000084, of(tables::kIntelligentAutoMode)},
        {"kPicture4K6K type", 0x02000085, half(false)},
        {"kCustom3Set", 0x02000087, of(tables::kCustom3Set)},
        {"kPhotoExposure", 0x02000088, of(tables::kPhotoExposure)},
        {"kBurstSpeed", 0x02000141, of(tables::kBurstSpeed)},
        {"kSelfTimer", 0x020001A1, of(tables::kSelfTimer)},
        {"kSelfTimerCustom", 0x020001A2, of(tables::kSelfTimerCustom)},
        {"kIntervalMode", 0x020000C1, of(tables::kIntervalMode)},
        {"kPicture4K6K rate", 0x020001C1, half(true)},
        {"kFocusSelect", 0x020001C2, of(tables::kFocusSelect)},
        {"kAFMFMode", 0x02000121, of(tables::kAFMFMode)},
        {"kMFAssistMode", 0x02000123, of(tables::kMFAssistMode)},
        {"kPinpointMode", 0x02000126, of(tables::kPinpointMode)},
        {"kLVMagMode", 0x02000127, of(tables::kLVMagMode)},
        {"kShutterSpeed", 0x02000031, of(tables::kShutterSpeed)},
        {"kIso", 0x02000021, iso},
        {"kSSGain", 0x02000025, of(tables::kSSGain)},
        {"kFocusMode", 0x02000071, of(tables::kFocusMode)},
        {"kAutoFocus", 0x02000072, of(tables::kAutoFocus)},
        {"kCustomMulti", 0x02000074, of(tables::kCustomMulti)},
        {"kAutoRecognizeAnimal", 0x02000075, of(tables::kAutoRecognizeAnimal)},
        {"kAutoRecognizeGeneral", 0x02000076, of(tables::kAutoRecognizeGeneral)},
        {"kAutomaticReco", 0x02000077, of(tables::kAutomaticReco)},
        {"kAutoRecognizeParts", 0x02000078, of(tables::kAutoRecognizeParts)},
        {"kMeteringMode", 0x020000B1, of(tables::kMeteringMode)},
        {"kExTelecon", 0x020000B2, of(tables::kExTelecon)},
        {"kExposure", 0x02000061, of(tables::kExposure)},
        {"kWhiteBalance", 0x02000051, of(tables::kWhiteBalance)},
        {"kWhiteBalanceKSet", 0x02000052, of(tables::kWhiteBalanceKSet)},
        {"kWhiteBalanceAdjust A-B", 0x02000053, of(tables::kWhiteBalanceAdjust)},
        {"kWhiteBalanceAdjust G-M", 0x02000054, of(tables::kWhiteBalanceAdjust)},
        {"kWhiteBalanceAdjust A-B separate", 0x02000055, of(tables::kWhiteBalanceAdjust)},
        // Not kImgInfoSize: the camera's picture-size codes carry the size in bits 8-11 and are
        // never 0 (a list ends at 0), so the enumeration's plain indices are none of them.
        {"kImgInfoQuality", 0x020000A2, of(tables::kImgInfoQuality)},
        // Not kImgInfoAspect: its indices 0 and 5 to 9 are no ratio a camera offers (0 marks an
        // error and shows "-"); the camera offers the ratios of the Aspect Ratio list.
        {"aspect ratios", 0x020000A3, {1, 2, 3, 4}},
        {"kImgInfoFormat", 0x020000A4, of(tables::kImgInfoFormat)},
        {"kImgInfoJpegHeifMode", 0x020000A5, of(tables::kImgInfoJpegHeifMode)},
        {"kImgInfoJpegHeifQuality", 0x020000A6, of(tables::kImgInfoJpegHeifQuality)},
        {"kPhotoFilter", 0x02000016, of(tables::kPhotoFilter)},
        {"kPhotoGrain", 0x02000018, of(tables::kPhotoGrain)},
        {"kPhotoKneeMode", 0x02000019, of(tables::kPhotoKneeMode)},
        {"kWhiteBalance of the photo style", 0x0200001E, of(tables::kWhiteBalance)},
        {"kPhotoDualISO", 0x020001F1, of(tables::kPhotoDualISO)},
        {"kPhotoColorNoise", 0x020001F2, of(tables::kPhotoColorNoise)},
        {"kPhotoLUT", 0x020001F3, of(tables::kPhotoLUT)},
        {"kPhotoLUT of the second LUT", 0x020001F8, of(tables::kPhotoLUT)},
    };
    auto camera =
        krv::sim::makeCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath("default")));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.table);
        const auto setting = camera->api().settings().get(row.tag);
        ASSERT_TRUE(setting.has_value());
        const std::vector<uint32_t>& offered = setting->capability.values;
        for (quint32 v : row.values) {
            EXPECT_NE(std::find(offered.begin(), offered.end(), v), offered.end()) << std::hex << v;
        }
    }
    camera->api().stop();
}

// The cameras' apertures are F-numbers times ten (28 is F2.8), as the window shows them: a
// value ten times too large reads as F28.0 and beyond. The range limit halves and the setup
// range's apertures are the same kind of value.
TEST(ProfileValues, AperturesAreFNumbersTimesTen) {
    for (const char* name : {"default", "no_power_saving", "power_saving", "power_saving_tether_off",
                             "flash", "af_315_pdaf"}) {
        SCOPED_TRACE(name);
        auto camera =
            krv::sim::makeCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath(name)));
        auto fNumber = [](uint64_t v) { return v >= 10 && v <= 640; };  // F1.0 to F64
        const auto aperture = camera->api().settings().get(0x02000041);
        ASSERT_TRUE(aperture.has_value());
        EXPECT_TRUE(fNumber(aperture->value)) << aperture->value;
        for (uint32_t v : aperture->capability.values)
            EXPECT_TRUE(fNumber(v)) << v;
        const auto limit = camera->api().settings().get(0x02000042);
        ASSERT_TRUE(limit.has_value());
        EXPECT_TRUE(fNumber(limit->value & 0xFFFF) && fNumber(limit->value >> 16 & 0xFFFF))
            << std::hex << limit->value;
        if (const auto setup = camera->api().settings().get(0x080000B2)) {
            for (uint32_t i = 0; i < setup->parts(); ++i) {
                EXPECT_TRUE(fNumber(setup->part(i))) << setup->part(i);
                for (uint32_t v : setup->entryOfPart(i).values)
                    EXPECT_TRUE(fNumber(v)) << v;
            }
        }
        camera->api().stop();
    }
}

// The camera `make run` serves is tethered: with its tether connect mode off (0) the main
// window would show every control disabled (that state has a profile of its own); and it
// records a format the PC can record in.
TEST(ProfileValues, TheDefaultCameraTakesCommands) {
    auto camera =
        krv::sim::makeCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath("default")));
    const auto tether = camera->api().settings().get(0x08000052);
    ASSERT_TRUE(tether.has_value());
    EXPECT_EQ(tether->value, 1u) << "PwTether_ON";
    // Records MP4: with AVCHD the movie button only asks to change the format.
    EXPECT_EQ(camera->api().settings().get(0x06000014)->value, 2u);
    camera->api().stop();
    auto off = krv::sim::makeCamera(
        krv::sim::loadProfile(krv::sim::builtinProfilePath("power_saving_tether_off")));
    EXPECT_EQ(off->api().settings().get(0x08000052)->value, 0u);
    off->api().stop();
}
