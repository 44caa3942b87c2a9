// Conversion tables from a user-interface index (a CameraValues enumeration value) to the code
// that the camera-control library sends to the camera, shared by Utilities and the adapters.
// Each table holds one entry per choice, indexed from 0; the unknown and count members have
// none. toCameraValue() gives 0 for any index outside the table (unknown, count, negative),
// and toIndex() looks a camera code up again (the first index that has it, -1 if none).
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <span>

namespace karvotether::tables {

template <std::size_t N>
constexpr std::array<quint32, N> identity() {
    std::array<quint32, N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = quint32(i);
    return t;
}

template <std::size_t N>
constexpr std::array<quint32, N> indexPlusOne() {
    std::array<quint32, N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = quint32(i + 1);
    return t;
}

// Signed steps: -n .. -1 as 0x8000 | magnitude, then 0, then 1 .. n.
template <std::size_t N>
constexpr std::array<quint32, 2 * N + 1> signedSteps() {
    std::array<quint32, 2 * N + 1> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = 0x8000u | quint32(N - i);
    for (std::size_t i = 0; i <= N; ++i)
        t[N + i] = quint32(i);
    return t;
}

inline quint32 toCameraValue(std::span<const quint32> table, int index) {
    // Compared as unsigned so that a negative index never reaches the table.
    return quint32(index) < table.size() ? table[quint32(index)] : 0u;
}

inline int toIndex(std::span<const quint32> table, quint32 value) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == value)
            return int(i);
    }
    return -1;
}

inline constexpr std::array<quint32, 20> kRecordingMode = {7,  0,  1,  2,  3,  5,  8,  9,  10, 4,
                                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// DM_Komadori is sent as the interval drive mode.
inline constexpr std::array<quint32, 12> kDriveMode = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4};
inline constexpr std::array<quint32, 22> kCreativeControlFilter = {
    0, 1, 15, 2, 3, 4, 11, 9, 21, 20, 10, 5, 12, 6, 18, 17, 7, 8, 19, 14, 13, 16};
inline constexpr auto kIntelligentAutoMode = identity<2>();
inline constexpr auto kCreativeVideoAE = identity<5>();
inline constexpr std::array<quint32, 3> kSSGain = {1, 2, 3};
inline constexpr auto kCustom3Set = identity<11>();
inline constexpr auto kPhotoExposure = identity<5>();
// 4K/6K photo: low 16 bits the type (2 burst, 3 burst start/stop, 1 pre-burst), high 16 bits
// the rate (2 6K 30p, 1 4K 60p, 0 4K 30p).
inline constexpr std::array<quint32, 9> kPicture4K6K = {
    (2u << 16) | 2, (2u << 16) | 3, (2u << 16) | 1, (1u << 16) | 2, (1u << 16) | 3,
    (1u << 16) | 1, (0u << 16) | 2, (0u << 16) | 3, (0u << 16) | 1};
inline int picture4K6KType(int index) {
    return int(kPicture4K6K[size_t(index)] & 0xFFFFu);
}
inline int picture4K6KRate(int index) {
    return int(kPicture4K6K[size_t(index)] >> 16);
}
// The 4K/6K photo index of (type, rate), -1 when no pair has it.
inline int picture4K6KIndex(int type, int rate) {
    for (int i = 0; i < int(kPicture4K6K.size()); ++i) {
        if (picture4K6KType(i) == type && picture4K6KRate(i) == rate)
            return i;
    }
    return -1;
}
inline constexpr auto kBurstSpeed = indexPlusOne<49>();
inline constexpr auto kSelfTimer = indexPlusOne<4>();
inline constexpr auto kSelfTimerCustom = identity<9>();
inline constexpr auto kIntervalMode = identity<2>();
inline constexpr std::array<quint32, 2> kFocusSelect = {3, 2};
inline constexpr auto kRecPreviewMode = identity<3>();
inline constexpr auto kAFMFMode = identity<2>();
inline constexpr auto kMFAssistMode = identity<2>();
inline constexpr auto kPinpointMode = identity<2>();
inline constexpr auto kLVMagMode = identity<2>();

// Bulb, time, then whole or decimal seconds as 0x80000000 | milliseconds, then 1/n second as
// n * 1000. Order as the ShutterSpeed members.
inline constexpr quint32 kSeconds = 0x80000000u;
inline constexpr std::array<quint32, 70> kShutterSpeed = {0xFFFFFFFFu,
                                                          0xFFFFFFFEu,
                                                          kSeconds | 60000,
                                                          kSeconds | 50000,
                                                          kSeconds | 40000,
                                                          kSeconds | 30000,
                                                          kSeconds | 25000,
                                                          kSeconds | 20000,
                                                          kSeconds | 15000,
                                                          kSeconds | 13000,
                                                          kSeconds | 10000,
                                                          kSeconds | 8000,
                                                          kSeconds | 6000,
                                                          kSeconds | 5000,
                                                          kSeconds | 4000,
                                                          kSeconds | 3200,
                                                          kSeconds | 2500,
                                                          kSeconds | 2000,
                                                          kSeconds | 1600,
                                                          kSeconds | 1300,
                                                          kSeconds | 1000,
                                                          1300,
                                                          1600,
                                                          2000,
                                                          2500,
                                                          3200,
                                                          4000,
                                                          5000,
                                                          6000,
                                                          8000,
                                                          10000,
                                                          13000,
                                                          15000,
                                                          20000,
                                                          25000,
                                                          30000,
                                                          40000,
                                                          50000,
                                                          60000,
                                                          80000,
                                                          100000,
                                                          125000,
                                                          160000,
                                                          200000,
                                                          250000,
                                                          320000,
                                                          400000,
                                                          500000,
                                                          640000,
                                                          800000,
                                                          1000000,
                                                          1300000,
                                                          1600000,
                                                          2000000,
                                                          2500000,
                                                          3200000,
                                                          4000000,
                                                          5000000,
                                                          6400000,
                                                          8000000,
                                                          10000000,
                                                          13000000,
                                                          16000000,
                                                          20000000,
                                                          25000000,
                                                          32000000,
                                                          40000000,
                                                          50000000,
                                                          51200000,
                                                          64000000};
// Only automatic and intelligent ISO have codes here; the numeric sensitivities are sent by
// the ISO family itself and give 0 as any index beyond the table does (so that no camera code
// looks back to a numeric sensitivity).
inline constexpr std::array<quint32, 2> kIso = {0xFFFFFFFFu, 0xFFFFFFFEu};
inline constexpr std::array<quint32, 5> kFocusMode = {0, 4, 6, 5, 3};
inline constexpr std::array<quint32, 19> kAutoFocus = {1, 2,  6,  5,  5,  5,  5,  5,  5, 0,
                                                       3, 14, 15, 16, 17, 18, 19, 20, 21};
inline constexpr std::array<quint32, 6> kCustomMulti = {0, 1, 2, 4, 5, 6};
inline constexpr auto kTetherMode = identity<3>();
inline constexpr std::array<quint32, 4> kMeteringMode = {1, 2, 0, 3};
inline constexpr auto kExTelecon = identity<3>();
inline constexpr auto kPhotoStyle = identity<54>();
inline constexpr auto kPhotoFilter = identity<5>();
inline constexpr auto kPhotoGrain = identity<4>();
inline constexpr auto kPhotoKneeMode = identity<3>();
inline constexpr auto kExposure = signedSteps<15>();
inline constexpr auto kPhotoDualISO = identity<3>();
inline constexpr auto kPhotoColorNoise = identity<2>();
// Serves both the LUT and the second LUT setting.
inline constexpr auto kPhotoLUT = identity<2>();
inline constexpr std::array<quint32, 19> kWhiteBalance = {
    0x0002, 0x8014, 0x0004, 0x8008, 0x800F, 0x0006, 0x8009, 0x0007, 0x0005, 0x800A,
    0x800B, 0x800C, 0x800D, 0x800E, 0x8010, 0x8011, 0x8012, 0x8013, 0x8015};
inline constexpr auto kWhiteBalanceAdjust = signedSteps<10>();
// 2500 K to 2700 K in 50 K steps without 2750, then 100 K steps to 9900 K, then 10000 K.
inline constexpr std::array<quint32, 80> kWhiteBalanceKSet = [] {
    std::array<quint32, 80> t{};
    const quint32 low[] = {2500, 2550, 2600, 2650, 2700, 2800, 2850, 2900, 2950};
    std::size_t i = 0;
    for (quint32 k : low)
        t[i++] = k;
    for (quint32 k = 3000; k <= 9900; k += 100)
        t[i++] = k;
    t[i] = 10000;
    return t;
}();
inline constexpr std::array<quint32, 7> kMotionPictureFormat = {0, 2, 4, 3, 5, 6, 7};
inline constexpr auto kSystemFrequency = identity<3>();
inline constexpr std::array<quint32, 3> kFileTarget = {0, 2, 1};
inline constexpr auto kImgInfoSize = identity<4>();
inline constexpr std::array<quint32, 10> kImgInfoQuality = {0, 1, 4, 5, 3, 12, 13, 14, 15, 16};
inline constexpr auto kImgInfoAspect = identity<10>();
inline constexpr auto kImgInfoFormat = identity<3>();
inline constexpr auto kImgInfoJpegHeifMode = identity<2>();
inline constexpr auto kImgInfoJpegHeifQuality = identity<2>();
inline constexpr std::array<quint32, 6> kFlashMode = {1, 3, 6, 7, 4, 5};
inline constexpr auto kFlashDimmer = indexPlusOne<2>();
inline constexpr auto kFlashSync = indexPlusOne<2>();
inline constexpr auto kFlashAdjust = signedSteps<9>();
inline constexpr std::array<quint32, 22> kFlashManual = {1280, 1000, 800, 640, 500, 400, 320, 250,
                                                         200,  160,  130, 100, 80,  64,  50,  40,
                                                         32,   25,   20,  17,  13,  0};
inline constexpr auto kExposureLink = indexPlusOne<2>();
inline constexpr auto kWirelessMode = indexPlusOne<2>();
inline constexpr auto kWirelessChannel = indexPlusOne<4>();
inline constexpr auto kWirelessFP = indexPlusOne<2>();
inline constexpr auto kWirelessComPower = indexPlusOne<3>();
inline constexpr auto kBuildInFlashDimmer = identity<4>();
inline constexpr auto kGroupFlashDimmer = identity<4>();
inline constexpr std::array<quint32, 4> kGroupFlashTarget = {4, 1, 2, 3};
inline constexpr auto kUsbMode = identity<4>();
inline constexpr auto kAutoRecognizeAnimal = identity<2>();
inline constexpr auto kAutoRecognizeGeneral = identity<11>();
inline constexpr auto kAutoRecognizeParts = identity<15>();
inline constexpr auto kHDMI_SDI_Status = identity<4>();
inline constexpr auto kShot_Mode_Status = identity<3>();
inline constexpr auto kAutomaticReco = identity<2>();

// The store location of the preferences (0 memory card, 1 memory card and PC, 2 PC) and the
// camera's file target (0 camera only, 1 PC only, 2 PC and camera) map 0↔0, 1↔2, 2↔1; the
// mapping is its own inverse. Anything else maps to 0. Stored per-camera values always use
// the store-location coding; convert here, nowhere else.
constexpr int storeLocationToFileTarget(int value) {
    return value == 1 ? 2 : value == 2 ? 1 : 0;
}
constexpr int fileTargetToStoreLocation(int value) {
    return storeLocationToFileTarget(value);
}

// Aspect ratio of the movie picture sizes 0..25 (AR_ values); other codes have no row.
struct MoviePixelRow {
    quint32 width;
    quint32 height;
    int aspect;
};
// Keep in step with CameraValues::AspectRatio.
inline constexpr int kAR_4_3 = 0, kAR_3_2 = 1, kAR_16_9 = 2, kAR_17_9 = 4;
inline constexpr std::array<MoviePixelRow, 26> kMoviePixel = {{
    {5952, 3968, kAR_3_2},  {5376, 3584, kAR_3_2},  {5888, 3312, kAR_16_9}, {4096, 2160, kAR_17_9},
    {3840, 2160, kAR_16_9}, {4992, 3744, kAR_4_3},  {3328, 2496, kAR_4_3},  {3840, 2160, kAR_16_9},
    {1920, 1080, kAR_16_9}, {1280, 720, kAR_16_9},  {800, 480, kAR_4_3},    {640, 480, kAR_4_3},
    {320, 240, kAR_4_3},    {4992, 3744, kAR_4_3},  {5760, 4320, kAR_4_3},  {5728, 3024, kAR_17_9},
    {4352, 3264, kAR_4_3},  {4096, 2160, kAR_17_9}, {3680, 2760, kAR_4_3},  {3536, 2656, kAR_4_3},
    {5888, 3312, kAR_16_9}, {4128, 2176, kAR_17_9}, {5760, 4320, kAR_4_3},  {5728, 3024, kAR_17_9},
    {4352, 3264, kAR_4_3},  {5952, 3136, kAR_17_9},
}};

}  // namespace karvotether::tables
