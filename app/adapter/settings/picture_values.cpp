/*
 * Turns raw camera codes into values and texts the settings can show, and levels back into codes.
 * The functions keep no state, so they may be called in any order, but the level code ties them
 * together: a list first goes through levelRange, whose step is then handed to decodeLevel and
 * encodeLevel. Densities take the same path after a division by ten.
 */
#include "adapter/settings/picture_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace karvotether::picture {

namespace {
#include "adapter/settings/movie_quality_builtin.inc"
}  // namespace

std::optional<AspectGeometry> aspectGeometry(int aspect, AspectSource source) {
    switch (aspect) {
        case 0:
        case 1:
            return AspectGeometry{1.33333333, 36.8};
        case 2:
            return AspectGeometry{1.5, source == AspectSource::Capability ? 33.56 : 33.6};
        case 3:
            return AspectGeometry{1.7777777, 29.2};
        case 4:
            return AspectGeometry{1.0, 45.0};
        case 10:
            return AspectGeometry{2.7083333, std::nullopt};
        case 11:
            return AspectGeometry{2.0, std::nullopt};
        default:
            return std::nullopt;
    }
}

QString frameRateText(uint32_t code, bool changeSystemFreqEnable) {
    // The top four bits are masked off before the division, so the scan flag in bit 31 can't leak
    // into the number: 0x8000176A holds 5994 and gives "59.94p".
    const float fps = float(code & 0x0FFFFFFFu) / 100.0f;
    const QString number = changeSystemFreqEnable ? QString::number(double(fps), 'f', 2)
                                                  : QString::number(double(fps), 'g', 6);
    return number + ((code & 0x80000000u) != 0 ? QLatin1Char('p') : QLatin1Char('i'));
}

QString bitRateText(uint32_t bitRate, bool proRes) {
    if (!proRes || bitRate < 1000)
        return QString::number(bitRate) + QLatin1Char('M');
    // Rounding is done on whole hundreds before formatting, so 1250 becomes 12.5, then 13, and
    // shows as "1.3G".
    const double tenths = std::round(double(bitRate) / 100.0) / 10.0;
    return QStringLiteral("%1G").arg(tenths, 0, 'f', 1);
}

std::span<const BuiltInQuality> builtInTable(int systemFrequency) {
    switch (systemFrequency) {
        case 0:
            return kNtsc;
        case 1:
            return kPal;
        case 2:
            return kCinema;
        default:
            return {};
    }
}

uint32_t builtInRate(const BuiltInQuality& row, bool changeSystemFreqEnable) {
    return changeSystemFreqEnable || row.alternateRate == kNoRate ? row.frameRate
                                                                  : row.alternateRate;
}

namespace {
int scaleOf(uint16_t value) {
    const int scale = (value >> 8) & 0xF;
    return scale == 0 ? 1 : scale;
}
}  // namespace

int decodeLevel(uint16_t value, int step) {
    int level = value & 0xFF;
    if (((value >> 12) & 0xF) == 8)
        level = -level;
    // A code whose scale differs from the list's step is brought to that step by multiplying: with
    // step 3, 0x0001 gives 3, while 0x8302 already has scale 3 and gives -2.
    return scaleOf(value) != step ? level * step : level;
}

uint16_t encodeLevel(int level, int step) {
    const int magnitude = level < 0 ? -level : level;
    // Step 1 is written as scale 0, which scaleOf reads back as 1. Level -2 at step 3 becomes
    // 0x8302; a magnitude above 255 loses its upper bits.
    return uint16_t((level < 0 ? 0x8000 : 0) | (((step != 1 ? step : 0) & 0xF) << 8) |
                    (magnitude & 0xFF));
}

LevelRange levelRange(std::span<const uint16_t> values) {
    LevelRange range;
    if (values.empty())
        return range;
    range.step = scaleOf(values[0]);
    for (uint16_t v : values)
        range.step = std::max(range.step, scaleOf(v));
    // Decoding depends on the final step, so it needs the whole first pass: {0x8302, 0x0001} gives
    // step 3, min -2, max 3.
    range.min = range.max = decodeLevel(values[0], range.step);
    for (uint16_t v : values) {
        const int level = decodeLevel(v, range.step);
        range.min = std::min(range.min, level);
        range.max = std::max(range.max, level);
    }
    return range;
}

LevelRange densityRange(std::span<const uint16_t> values) {
    std::vector<uint16_t> tenths(values.begin(), values.end());
    for (uint16_t& v : tenths)
        v = uint16_t(v / 10);
    return levelRange(tenths);
}

int decodeDensity(uint16_t value, int step) {
    return decodeLevel(uint16_t(value / 10), step);
}

uint16_t encodeDensity(int level) {
    return uint16_t(level * 10);
}

}  // namespace karvotether::picture
