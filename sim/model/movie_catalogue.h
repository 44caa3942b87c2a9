// The camera's catalogue of movie recording qualities: the list it reports in the movie
// settings (0x0600001A), the columns it shows (0x06000019), and the filter mode in which the
// filter items 0x06000031 to 0x06000036 narrow that list. Written from the camera's side.
//
// The list reported is always the catalogue narrowed by the current filter values (a value of
// all ones, 0xFFFF or 0xFFFFFFFF, lets every entry through). The filter mode (0x940C
// 0x07000021) remembers the values at its start; its end (0x07000022) keeps the new values
// (0) or puts the remembered ones back (1).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace krv::sim {

class SettingsStore;

struct MovieQuality {
    uint16_t id = 0;
    uint32_t frameRate = 0;  // bit 31 progressive, low 28 bits frames per second × 100
    uint16_t pixels = 0, compression = 0, bitRate = 0, vfr = 0, hlg = 0;
    uint16_t sq = 0, ssd = 0, sd = 1, cfexpress = 1;
};

// Ways the catalogue misbehaves on purpose.
struct MovieCatalogueFaults {
    uint32_t countExtra = 0;  // the count claims this many entries more than the item holds
    uint32_t repeatTo = 0;    // the list repeats its entries up to this many (past 1024)
};

constexpr uint32_t kMovieQualityList = 0x0600001A;
constexpr uint32_t kMovieQualityDisplay = 0x06000019;
constexpr uint32_t kMovieQualityMode = 0x06000013;

class MovieCatalogue {
public:
    // The profile's "movieQualities" section: "entrySize" (16, 18, 24 or any other the camera
    // announces; entries take that many bytes), "extra", "display" (seven flags),
    // "displayLength" (14 or 12), "list" (objects with id, frameRate, pixels, compression,
    // bitRate, vfr, hlg, sq, ssd, sd, cfexpress). Throws ProfileError.
    void load(const nlohmann::json& section);

    // The items the movie settings read adds: the display item, then the list item.
    std::vector<uint8_t> items(const SettingsStore& settings) const;
    // The display item alone.
    std::vector<uint8_t> displayItem() const;
    // The ids the list reports now.
    std::vector<uint16_t> currentIds(const SettingsStore& settings) const;

    // 0x940C 0x07000021 / 0x07000022; the response code.
    uint16_t startFilter(const SettingsStore& settings);
    uint16_t endFilter(uint32_t how, SettingsStore& settings);
    bool filtering() const;

    void setFaults(const MovieCatalogueFaults& faults);

private:
    std::vector<MovieQuality> narrowed(const SettingsStore& settings) const;

    mutable std::mutex mutex_;  // guards everything below
    std::vector<MovieQuality> list_;
    uint32_t entrySize_ = 24;
    uint16_t extra_ = 0;
    uint16_t display_[7] = {1, 1, 1, 1, 1, 1, 1};
    uint32_t displayLength_ = 14;
    bool filtering_ = false;
    std::map<uint32_t, uint64_t> before_;  // filter values at the start of the filter mode
    MovieCatalogueFaults faults_;
};

}  // namespace krv::sim
