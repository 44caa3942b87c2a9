// The pure rules of the picture and movie settings: the aspect geometry, the movie texts
// (frame rate, bit rate) and the built-in movie-quality table. No state, no camera.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace karvotether::picture {

// What an aspect value gives the AF frame and the diagonal guide line. The 3:2 diagonal is
// 33.56 after a capability read and 33.6 after the other reads (the system's own figures).
struct AspectGeometry {
    double aspX = 0.0;
    std::optional<double> diagonal;  // none: the angle keeps its value
};
enum class AspectSource { Capability, Info };
// None for an aspect value without geometry (5 to 9, above 11).
std::optional<AspectGeometry> aspectGeometry(int aspect, AspectSource source);

// "59.94p" / "60p" (general notation, 6 digits) or "60.00p" (two decimals) when the camera
// can change its system frequency; "i" when bit 31 is clear.
QString frameRateText(uint32_t code, bool changeSystemFreqEnable);
// "150M"; ProRes from 1000 on "1.3G" (rounded half away from zero to tenths of a gigabit).
QString bitRateText(uint32_t bitRate, bool proRes);

// One row of the built-in table: 16 bytes as the system keeps it.
struct BuiltInQuality {
    uint16_t id;
    uint16_t pixel;
    uint32_t frameRate;
    uint16_t compression;
    uint16_t bitRate;
    uint32_t alternateRate;
};
static_assert(sizeof(BuiltInQuality) == 16);
constexpr uint32_t kNoRate = 0xFFFFFFFFu;
constexpr uint16_t kEndOfTable = 0xFFFF;
// The table of a system frequency (0 NTSC, 1 PAL, 2 CINEMA) with its end row; empty for any
// other value.
std::span<const BuiltInQuality> builtInTable(int systemFrequency);
// The frame rate a built-in row shows: the primary rate, or the whole-number alternate when the
// camera cannot change its system frequency and the row has one.
uint32_t builtInRate(const BuiltInQuality& row, bool changeSystemFreqEnable);

// The photo-style level code: sign in bits 12-15 (8: negative), scale in bits 8-11 (0 counts
// as 1), magnitude in bits 0-7.
struct LevelRange {
    int min = 0;
    int max = 0;
    int step = 1;
};
// The step is the largest scale among the values, starting from the first's; min and max the
// extremes of the decoded values. An empty list gives 0, 0, 1.
LevelRange levelRange(std::span<const uint16_t> values);
int decodeLevel(uint16_t value, int step);
uint16_t encodeLevel(int level, int step);
// Densities: the camera value is ten times the level; the list and current values are divided
// by ten before the level code applies, and the level goes out as ten times itself.
LevelRange densityRange(std::span<const uint16_t> values);
int decodeDensity(uint16_t value, int step);
uint16_t encodeDensity(int level);

}  // namespace karvotether::picture
