// The camera's mode dial (0x02000082) and the items that move with it: each position the
// profile describes sets items the camera sets itself there (the exposure mode of the photo
// modes, 0x02000088) and fixes others, whose capability then offers the current value only
// (the shutter speed in A, the aperture in S, both in P, most settings in iA). Leaving a
// position gives the fixed items their whole capability back.
//
// The profile's "modeDial" section: {"<position>": {"set": {"<tag>": value, ...},
// "fixed": ["<tag>", ...]}, ...}; a position it does not name fixes nothing and sets nothing,
// and items the camera does not have (or has without choices) are left out.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "model/settings_store.h"

namespace krv::sim {

class ModeDial {
public:
    static constexpr uint32_t kModeDial = 0x02000082;

    // Reads the section and puts the items of the current position in place. Throws
    // ProfileError.
    void load(const nlohmann::json& document, SettingsStore& settings);
    // After the dial moved (a write of the PC or the camera's own dial): puts the items of the
    // new position in place; the tags whose value or capability changed, for change events.
    std::vector<uint32_t> follow(SettingsStore& settings) const;

private:
    struct Position {
        std::map<uint32_t, uint64_t> set;
        std::set<uint32_t> fixed;
    };
    std::map<uint32_t, Position> positions_;
    // The whole capability of every item some position fixes, as the profile gave it.
    std::map<uint32_t, SettingCapability> whole_;
};

}  // namespace krv::sim
