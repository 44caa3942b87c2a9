/*
 * Moves camera settings along with the mode dial. Loading turns the profile section into a table
 * of positions, drops the entries this camera cannot move, remembers the full capability of every
 * item that some position fixes, and then applies the current position. Following the dial runs
 * that last step again: it writes the position's values first and then narrows or restores
 * capabilities, through the settings store the caller passes in.
 */
#include "model/mode_dial.h"

#include <string>

#include "model/profile.h"

namespace krv::sim {

void ModeDial::load(const nlohmann::json& document, SettingsStore& settings) {
    positions_.clear();
    whole_.clear();
    if (!document.contains("modeDial"))
        return;
    const nlohmann::json& j = document.at("modeDial");
    if (!j.is_object())
        throw ProfileError("'modeDial' must be an object");
    for (const auto& [key, p] : j.items()) {
        const uint32_t position = profileNumber32(key, "a mode-dial position");
        if (!p.is_object())
            throw ProfileError("mode-dial position " + key + " must be an object");
        Position& out = positions_[position];
        const nlohmann::json set = p.contains("set") ? p.at("set") : nlohmann::json::object();
        if (!set.is_object())
            throw ProfileError("'set' of mode-dial position " + key + " must be an object");
        for (const auto& [tag, value] : set.items())
            out.set[profileNumber32(tag, "a tag of 'set'")] = profileNumber(value, "a value of 'set'");
        const nlohmann::json fixed = p.contains("fixed") ? p.at("fixed") : nlohmann::json::array();
        if (!fixed.is_array())
            throw ProfileError("'fixed' of mode-dial position " + key + " must be an array");
        for (const auto& tag : fixed)
            out.fixed.insert(profileNumber32(tag, "a tag of 'fixed'"));
        // A profile on a base may leave out items its base's dial moves, or their choices:
        // they do not move.
        std::erase_if(out.set, [&](const auto& entry) { return !settings.knows(entry.first); });
        std::erase_if(out.fixed, [&](uint32_t tag) {
            const std::optional<Setting> s = settings.get(tag);
            return !s || s->wide() || s->capability.form == SettingCapability::Form::None;
        });
        // Copied before the follow() at the end narrows anything; emplace keeps the first copy
        // when several positions fix the same tag.
        for (uint32_t tag : out.fixed)
            whole_.emplace(tag, settings.get(tag)->capability);
    }
    follow(settings);
}

std::vector<uint32_t> ModeDial::follow(SettingsStore& settings) const {
    std::vector<uint32_t> moved;
    const std::optional<Setting> dial = settings.get(kModeDial);
    if (!dial || positions_.empty())
        return moved;
    static const Position kNone;
    // A position the profile does not name becomes the empty kNone, so the loop over whole_ still
    // runs and gives fixed items their choices back.
    const auto it = positions_.find(uint32_t(dial->value));
    const Position& here = it != positions_.end() ? it->second : kNone;
    // Values go in before capabilities, because an item both set and fixed must be narrowed to the
    // value it has after this change.
    for (const auto& [tag, value] : here.set) {
        if (settings.change(tag, value).changed)
            moved.push_back(tag);
    }
    for (const auto& [tag, whole] : whole_) {
        std::optional<Setting> s = settings.get(tag);
        if (!s)
            continue;
        // Starts from the full capability, not the present one, so a move between two fixing
        // positions does not inherit a one-value list.
        SettingCapability capability = whole;
        if (here.fixed.count(tag) != 0) {
            // The camera chooses the value itself: its own value is the only choice.
            capability.form = SettingCapability::Form::Enumeration;
            capability.values = {uint32_t(s->value)};
        }
        // An item whose capability already matches is neither redefined nor reported.
        if (capability.form == s->capability.form && capability.values == s->capability.values &&
            capability.min == s->capability.min && capability.max == s->capability.max &&
            capability.step == s->capability.step)
            continue;
        s->capability = capability;
        settings.define(*s);
        moved.push_back(tag);
    }
    return moved;
}

}  // namespace krv::sim
