/*
 * Keeps camera settings in a map ordered by tag and turns them into item runs and capability
 * blobs. Profile JSON passes through load, which settles width, entries and value in that order
 * before define stores the setting. Reads take the lock and refresh the derived exposure status
 * before building a reply. Host writes are parsed and checked in write, then handed to change or
 * changeBytes, which check the capability again under the lock. Values of up to 8 bytes live in
 * `value`, wider ones in `bytes`, and Setting::part hides that difference from the capability
 * checks.
 */
#include "model/settings_store.h"

#include <algorithm>
#include <string>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/bytes.h"
#include "model/profile.h"

namespace krv::sim {
namespace {

// The exposure in the shot and where the camera takes it from.
constexpr uint32_t kShotAperture = 0x12000021;
constexpr uint32_t kShotSpeed = 0x12000022;
constexpr uint32_t kShotAutoIso = 0x12000023;
constexpr uint32_t kAperture = 0x02000041;
constexpr uint32_t kSpeed = 0x02000031;
constexpr uint32_t kIso = 0x02000021;
// Both of these ISO values make deriveStatus report kAutoIsoChosen; every other ISO value, or no
// ISO setting at all, gives kNoAutoIso.
constexpr uint64_t kIsoAuto = 0xFFFFFFFF;
constexpr uint64_t kIsoIntelligent = 0xFFFFFFFE;
constexpr uint64_t kAutoIsoChosen = 800;        // what the automatic ISO settles on
constexpr uint64_t kNoAutoIso = 0xFFFFFFFD;     // -3: no automatic ISO applies

// The main tag is not a member of its own family, and a tag whose last digit is not 0 has no
// members. So 0x02000041 belongs to 0x02000040, while nothing belongs to 0x02000041.
bool isMember(uint32_t tag, uint32_t mainTag) {
    return (mainTag & 0xF) == 0 && tag != mainTag && (tag & ~0xFu) == mainTag;
}

uint64_t number(const nlohmann::json& j, const char* what) {
    return profileNumber(j, std::string("setting ") + what);
}

uint32_t number32(const nlohmann::json& j, const char* what) {
    return profileNumber32(j, std::string("setting ") + what);
}

// Without an enum or a range the form stays None, which accepts every value and adds no entry to
// the capability blob. When both are given, the enum wins and the range is not read.
SettingCapability loadEntry(const nlohmann::json& j, uint32_t defaultId) {
    SettingCapability c;
    c.entry = j.contains("entry") ? number32(j.at("entry"), "entry") : defaultId;
    if (j.contains("type"))
        c.dataType = number32(j.at("type"), "type");
    if (j.contains("enum")) {
        if (!j.at("enum").is_array())
            throw ProfileError("'enum' must be an array");
        c.form = SettingCapability::Form::Enumeration;
        for (const auto& v : j.at("enum"))
            c.values.push_back(number32(v, "enum value"));
    } else if (j.contains("range")) {
        const auto& r = j.at("range");
        // All three numbers are required; a step of 0 is the way to say that any value between min
        // and max will do.
        if (!r.is_array() || r.size() != 3)
            throw ProfileError("'range' is [min, max, step]");
        c.form = SettingCapability::Form::Range;
        c.min = number32(r[0], "range");
        c.max = number32(r[1], "range");
        c.step = number32(r[2], "range");
    }
    return c;
}

// Blanks are dropped before the digits are paired, so "1F 00" and "1F00" both give the bytes 1F
// 00. Text without digits gives an empty result, which load refuses.
std::vector<uint8_t> hexBytes(const std::string& text) {
    std::vector<int> digits;
    for (char c : text) {
        const int d = hexDigit(c);
        if (d >= 0)
            digits.push_back(d);
        else if (c != ' ')
            throw ProfileError("'bytes' holds hexadecimal digits and blanks");
    }
    if (digits.size() % 2 != 0)
        throw ProfileError("'bytes' needs two digits per byte");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < digits.size(); i += 2)
        out.push_back(uint8_t(digits[i] << 4 | digits[i + 1]));
    return out;
}

// The result has exactly `width` bytes in both cases. A narrow value goes out lowest byte first:
// 0x0190 of width 2 becomes 90 01. A wide item defined with too few bytes is filled up with zeros.
std::vector<uint8_t> valueBytes(const Setting& s) {
    if (s.wide()) {
        std::vector<uint8_t> bytes = s.bytes;
        bytes.resize(s.width, 0);
        return bytes;
    }
    ByteWriter value;
    value.le(s.value, s.width);
    return value.take();
}

}  // namespace

bool SettingCapability::allows(uint64_t value) const {
    switch (form) {
        case Form::None:
            return true;
        case Form::Enumeration:
            // An enumeration without values allows nothing.
            for (uint32_t v : values) {
                if (v == value)
                    return true;
            }
            return false;
        case Form::Range:
            if (value < min || value > max)
                return false;
            // Steps count from min, not from zero: with min 100 and step 50, 250 passes (150 % 50
            // is 0) and 275 does not. Testing for step 0 first also keeps the remainder from
            // dividing by zero.
            return step == 0 || (value - min) % step == 0;
    }
    return false;
}

// Takes one part out as a little-endian number. With width 4, two parts and value 0x00020001, part
// 0 is 1 and part 1 is 2. The width has to split evenly into the parts, which load checks but
// define does not.
uint64_t Setting::part(uint32_t index) const {
    const uint32_t partWidth = width / parts();
    if (wide()) {
        uint64_t v = 0;
        // Only the first 8 bytes of a longer part fit the result, and bytes beyond the end of the
        // stored value count as zero.
        for (uint32_t i = 0; i < partWidth && i < 8; ++i) {
            const size_t at = size_t(index) * partWidth + i;
            v |= uint64_t(at < bytes.size() ? bytes[at] : 0) << (8 * i);
        }
        return v;
    }
    // A part of 8 bytes is the whole value. It must return here, because the mask below would
    // shift by 64 bits, which is undefined.
    if (partWidth >= 8)
        return value;
    return (value >> (8 * partWidth * index)) & ((uint64_t(1) << (8 * partWidth)) - 1);
}

// A setting already stored under the tag is replaced whole, so of two profile entries with one tag
// the later counts. Nothing is checked here.
void SettingsStore::define(const Setting& setting) {
    std::lock_guard lock(mutex_);
    settings_[setting.tag] = setting;
}

// Must not hold mutex_ itself, since define locks it for each setting and std::mutex cannot be
// locked twice by one thread. Settings are stored one by one, so those before a malformed entry
// stay defined when it throws.
void SettingsStore::load(const nlohmann::json& settings) {
    if (!settings.is_array())
        throw ProfileError("'settings' must be an array");
    for (const auto& j : settings) {
        if (!j.is_object() || !j.contains("tag"))
            throw ProfileError("a setting needs a tag");
        Setting s;
        s.tag = number32(j.at("tag"), "tag");
        // "bytes" (hexadecimal, blanks ignored) gives the value as the camera sends it; its
        // count is the width unless one is given.
        std::vector<uint8_t> hex;
        if (j.contains("bytes")) {
            if (!j.at("bytes").is_string())
                throw ProfileError("'bytes' must be a string");
            hex = hexBytes(j.at("bytes").get<std::string>());
            if (hex.empty())
                throw ProfileError("an item of bytes needs at least one");
        }
        // A given width wins over the count of hexadecimal bytes, and 2 is the fallback. Three
        // bytes without a width make a width of 3, which the next check refuses.
        s.width = j.contains("width")  ? number32(j.at("width"), "width")
                  : !hex.empty()       ? uint32_t(hex.size())
                                       : 2;
        if (s.width != 2 && s.width != 4 && s.width != 8 && (s.width < 9 || s.width > 1024))
            throw ProfileError("width 2, 4, 8, or 9 to 1024 for a wide item");
        if (j.contains("entries")) {
            const auto& entries = j.at("entries");
            if (!entries.is_array() || entries.empty())
                throw ProfileError("'entries' must be a non-empty array");
            // Entry ids count from 1 in array order unless an entry names its own. The first goes
            // to `capability` and the rest to `moreEntries`, the split that entryOfPart relies on.
            s.capability = loadEntry(entries[0], 1);
            for (size_t i = 1; i < entries.size(); ++i)
                s.moreEntries.push_back(loadEntry(entries[i], uint32_t(i + 1)));
        } else {
            s.capability = loadEntry(j, 1);
        }
        // Setting::part divides the width by the number of parts, so a remainder would leave bytes
        // that no entry checks. Width 4 takes two entries but not three.
        if (s.width % s.parts() != 0)
            throw ProfileError("a setting's width must split evenly into its entries");
        // The value: one number, or its values in order (one per entry when it has several).
        if (j.contains("value") && j.at("value").is_array()) {
            // An item with a single entry may still list several numbers, as long as their count
            // divides the width. The numbers [1, 2] in width 4 give 2 bytes each and the value
            // 0x00020001.
            const auto& parts = j.at("value");
            if (parts.empty() || s.width % parts.size() != 0 ||
                (s.parts() > 1 && parts.size() != s.parts()))
                throw ProfileError("'value' needs one number per entry, splitting the width");
            const uint32_t partWidth = s.width / uint32_t(parts.size());
            if (s.wide() && partWidth > 8)
                throw ProfileError("a wide item's values are at most 8 bytes each");
            // Cuts each number to its part so that it cannot spill into the next one: 0x12345 in a
            // 2-byte part becomes 0x2345. The 8-byte case is apart because a shift by 64 bits is
            // undefined.
            const uint64_t mask =
                partWidth >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * partWidth)) - 1;
            for (size_t i = 0; i < parts.size(); ++i) {
                const uint64_t v = number(parts[i], "value") & mask;
                if (!s.wide()) {
                    s.value |= v << (8 * partWidth * i);
                    continue;
                }
                for (uint32_t b = 0; b < partWidth; ++b)
                    s.bytes.push_back(uint8_t(v >> (8 * b)));
            }
        } else if (!hex.empty()) {
            // Fewer bytes than the width are fine, and the missing ones at the end are zero. For a
            // narrow item the first byte is the lowest, so "90 01" gives 0x0190.
            if (hex.size() > s.width)
                throw ProfileError("'bytes' holds more than the width");
            if (s.wide()) {
                s.bytes = hex;
                s.bytes.resize(s.width, 0);
            } else {
                for (size_t i = 0; i < hex.size(); ++i)
                    s.value |= uint64_t(hex[i]) << (8 * i);
            }
        } else if (j.contains("text")) {
            // A zero-terminated text of a wide item.
            if (!j.at("text").is_string())
                throw ProfileError("'text' must be a string");
            const std::string text = j.at("text").get<std::string>();
            // The text must be shorter than the width: width 16 holds at most 15 bytes, and the
            // resize below then supplies at least one zero.
            if (!s.wide() || text.size() >= s.width)
                throw ProfileError("'text' needs a wide item with room for its zero byte");
            s.bytes.assign(text.begin(), text.end());
            s.bytes.resize(s.width, 0);
        } else if (s.wide()) {
            s.bytes.assign(s.width, 0);
        } else if (j.contains("value")) {
            s.value = number(j.at("value"), "value");
        }
        s.readOnly = j.value("readOnly", false);
        s.capabilityOnly = j.value("capabilityOnly", false);
        define(s);
    }
}

// Hands out a copy, which stays valid after the lock is released but does not follow later
// changes.
std::optional<Setting> SettingsStore::get(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    deriveStatus();
    auto it = settings_.find(tag);
    if (it == settings_.end())
        return std::nullopt;
    return it->second;
}

bool SettingsStore::knows(uint32_t tag) const {
    return get(tag).has_value();
}

// The caller must hold mutex_. It is const yet writes to settings_, which is mutable for this
// purpose. Whatever was stored in the three status settings is overwritten at the next read, so a
// change made to them directly does not last.
void SettingsStore::deriveStatus() const {
    // Status the profile does not define is left out rather than created, so a derived value never
    // adds a tag to a family.
    auto set = [&](uint32_t tag, uint64_t value) {
        auto it = settings_.find(tag);
        if (it != settings_.end())
            it->second.value = value;
    };
    auto current = [&](uint32_t tag) -> std::optional<uint64_t> {
        auto it = settings_.find(tag);
        return it == settings_.end() ? std::nullopt : std::optional<uint64_t>(it->second.value);
    };
    if (auto aperture = current(kAperture))
        set(kShotAperture, *aperture);
    if (auto speed = current(kSpeed))
        set(kShotSpeed, *speed);
    const auto iso = current(kIso);
    const bool automatic = iso && (*iso == kIsoAuto || *iso == kIsoIntelligent);
    set(kShotAutoIso, automatic ? kAutoIsoChosen : kNoAutoIso);
}

// The caller holds mutex_ and has already called deriveStatus. Items come in ascending tag order,
// the order of the map.
std::vector<uint8_t> SettingsStore::familyItems(uint32_t mainTag, bool withFaults) const {
    ItemsBuilder items;
    for (const auto& [tag, s] : settings_) {
        if (!isMember(tag, mainTag) || s.capabilityOnly)
            continue;
        std::vector<uint8_t> bytes = valueBytes(s);
        std::optional<uint32_t> lengthWord;
        if (withFaults) {
            // Resizing changes the bytes and, with no word of its own, the length sent with them.
            // A lengthField fault replaces only the length word, and it applies on top when both
            // are set for a tag.
            if (auto it = faults_.itemLength.find(tag); it != faults_.itemLength.end())
                bytes.resize(it->second, 0);
            if (auto it = faults_.lengthField.find(tag); it != faults_.lengthField.end())
                lengthWord = it->second;
        }
        items.raw(tag, bytes, lengthWord);
    }
    std::vector<uint8_t> reply = items.bytes();
    if (!withFaults)
        return reply;
    // Added before the padding, so the padded size includes this item.
    if (faults_.extraItemTag) {
        auto extra = ItemsBuilder().u16(*faults_.extraItemTag, 1).bytes();
        reply.insert(reply.end(), extra.begin(), extra.end());
    }
    // The padding item costs 8 bytes for its tag and length before any fill. A reply of 20 bytes
    // padded to 64 gets a fill of 36, as 20 + 8 + 36 is 64. When fewer than 8 bytes are left, the
    // reply goes out unpadded.
    if (auto it = faults_.padTo.find(mainTag);
        it != faults_.padTo.end() && it->second >= reply.size() + 8) {
        // One item no family knows, as long as the padding needs.
        const size_t fill = it->second - reply.size() - 8;
        auto pad = ItemsBuilder().raw(kPaddingTag, std::vector<uint8_t>(fill, 0)).bytes();
        reply.insert(reply.end(), pad.begin(), pad.end());
    }
    return reply;
}

std::optional<std::vector<uint8_t>> SettingsStore::readItems(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    deriveStatus();
    // An exact tag comes before the family lookup. The length faults apply here too, but the extra
    // item and the padding belong to family replies only.
    if (auto it = settings_.find(tag); it != settings_.end()) {
        const Setting& s = it->second;
        if (s.capabilityOnly)
            return std::nullopt;
        std::vector<uint8_t> bytes = valueBytes(s);
        std::optional<uint32_t> lengthWord;
        if (auto f = faults_.itemLength.find(tag); f != faults_.itemLength.end())
            bytes.resize(f->second, 0);
        if (auto f = faults_.lengthField.find(tag); f != faults_.lengthField.end())
            lengthWord = f->second;
        return ItemsBuilder().raw(tag, bytes, lengthWord).bytes();
    }
    // A family whose members are all capability-only counts as unknown, so the caller gets nothing
    // instead of an empty run.
    bool any = false;
    for (const auto& [t, s] : settings_)
        any = any || (isMember(t, tag) && !s.capabilityOnly);
    if (!any)
        return std::nullopt;
    return familyItems(tag, true);
}

std::vector<uint8_t> SettingsStore::plainFamilyItems(uint32_t mainTag) const {
    std::lock_guard lock(mutex_);
    deriveStatus();
    return familyItems(mainTag, false);
}

// Takes no lock, because change calls it while holding mutex_. The value is tried on a copy and
// suits settings of up to 8 bytes; the parts of a wide one come from `bytes`, which changeBytes
// checks itself.
bool SettingsStore::allowed(const Setting& s, uint64_t value) const {
    Setting probe = s;
    probe.value = value;
    for (uint32_t i = 0; i < s.parts(); ++i) {
        if (!s.entryOfPart(i).allows(probe.part(i)))
            return false;
    }
    return true;
}

SettingsStore::WriteResult SettingsStore::write(uint32_t tag, const std::vector<uint8_t>& item) {
    WriteResult result;
    result.response = kRspInvalidParameter;
    // An item starts with its tag and length, 4 bytes each and little-endian, so a shorter one
    // cannot be parsed.
    if (item.size() < 8)
        return result;
    auto u32 = [&](size_t at) {
        return uint32_t(item[at]) | uint32_t(item[at + 1]) << 8 | uint32_t(item[at + 2]) << 16 |
               uint32_t(item[at + 3]) << 24;
    };
    const uint32_t itemTag = u32(0);
    const uint32_t length = u32(4);
    std::optional<Setting> s = get(tag);
    // The length must match both the bytes that arrived and the setting's width. For width 2 that
    // means an item of 10 bytes with length 2.
    if (itemTag != tag || !s || s->readOnly || s->capabilityOnly || length != item.size() - 8 ||
        length != s->width)
        return result;
    // get has released the lock by now, and the two change methods take it again for their own
    // checks.
    if (s->wide())
        return changeBytes(tag, std::vector<uint8_t>(item.begin() + 8, item.end()));
    uint64_t value = 0;
    for (uint32_t i = 0; i < length; ++i)
        value |= uint64_t(item[8 + i]) << (8 * i);
    return change(tag, value);
}

// Does not look at readOnly, so status can be changed from the camera's side. An equal value is
// accepted with `changed` false, which tells the caller that there is no change to report.
SettingsStore::WriteResult SettingsStore::change(uint32_t tag, uint64_t value) {
    std::lock_guard lock(mutex_);
    WriteResult result;
    result.response = kRspInvalidParameter;
    auto it = settings_.find(tag);
    if (it == settings_.end() || it->second.capabilityOnly || it->second.wide() ||
        !allowed(it->second, value))
        return result;
    result.response = kRspOk;
    result.changed = it->second.value != value;
    it->second.value = value;
    return result;
}

SettingsStore::WriteResult SettingsStore::changeBytes(uint32_t tag,
                                                      const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    WriteResult result;
    result.response = kRspInvalidParameter;
    auto it = settings_.find(tag);
    if (it == settings_.end() || it->second.capabilityOnly || !it->second.wide() ||
        bytes.size() != it->second.width)
        return result;
    // Every part is checked on a copy first, so a refused change leaves the stored bytes
    // untouched.
    Setting probe = it->second;
    probe.bytes = bytes;
    for (uint32_t i = 0; i < probe.parts(); ++i) {
        if (!probe.entryOfPart(i).allows(probe.part(i)))
            return result;
    }
    result.response = kRspOk;
    result.changed = it->second.bytes != bytes;
    it->second.bytes = bytes;
    return result;
}

std::vector<uint8_t> SettingsStore::capabilityBlob(uint32_t mainTag) const {
    std::lock_guard lock(mutex_);
    deriveStatus();
    CapaBlob blob;
    // Capability-only settings are included here, unlike in the reads.
    for (const auto& [tag, s] : settings_) {
        if (!isMember(tag, mainTag) || faults_.missingFromBlob.count(tag))
            continue;
        CapaBlock block{tag, {}, {}, {}};
        for (uint32_t i = 0; i < s.parts(); ++i) {
            const SettingCapability& c = s.entryOfPart(i);
            if (c.form == SettingCapability::Form::None ||
                faults_.missingEntries.count({tag, c.entry}))
                continue;
            CapaEntry e;
            e.id = c.entry;
            e.dataType = c.dataType;
            // Each entry reports the current value of its own part, cut to 32 bits.
            e.current = uint32_t(s.part(i));
            if (c.form == SettingCapability::Form::Enumeration) {
                e.form = 2;
                e.values = c.values;
            } else {
                e.form = 1;
                e.min = c.min;
                e.max = c.max;
                e.step = c.step;
            }
            block.entries.push_back(e);
        }
        // A setting without any entry has no block (its own capability never existed); one
        // whose entries were all left out keeps an empty block.
        const bool hasEntries = s.capability.form != SettingCapability::Form::None ||
                                !s.moreEntries.empty();
        if (hasEntries)
            blob.blocks.push_back(block);
    }
    return blob.build();
}

}  // namespace krv::sim
