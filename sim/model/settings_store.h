// The camera's settings, keyed by item tag, each with its capability (an enumeration or a
// range of a data type, one entry per value of the item) as the camera reports it in its
// capability blobs. Reads answer with runs of items, writes are refused outside the
// capability, and an accepted write that changes a value is reported as a change event
// (0xC107 with the tag).
//
// A family is a main tag (last hex digit 0) and the settings whose tags differ from it only
// in the last hex digit. Some settings are status the camera derives itself (the exposure in
// the shot follows the aperture, shutter speed and ISO).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace krv::sim {

// One entry of a sub-tag's capability block.
struct SettingCapability {
    enum class Form { None, Enumeration, Range };
    Form form = Form::None;
    uint32_t dataType = 4;  // PTP data type of the entry: 4 UINT16, 6 UINT32 ...
    uint32_t entry = 1;     // entry id in the sub-tag's block
    std::vector<uint32_t> values;
    uint32_t min = 0, max = 0, step = 0;

    bool allows(uint64_t value) const;
};

struct Setting {
    uint32_t tag = 0;
    uint32_t width = 2;  // value bytes of the item: 2, 4, 8, or more for a wide item
    uint64_t value = 0;  // the value bytes, little-endian (items of up to 8 bytes)
    SettingCapability capability;  // the entry of the value (of its first part)
    // Items of several values (pairs, four values) split their bytes evenly into parts: one
    // further entry per further part, each part checked against its own entry.
    std::vector<SettingCapability> moreEntries = {};
    bool readOnly = false;        // status: the host cannot write it
    bool capabilityOnly = false;  // in the capability blob, never in a read
    // The value of a wide item (a date of several words, a list, a text): `width` bytes.
    std::vector<uint8_t> bytes = {};

    bool wide() const { return width > 8; }
    uint32_t parts() const { return uint32_t(1 + moreEntries.size()); }
    uint64_t part(uint32_t index) const;
    const SettingCapability& entryOfPart(uint32_t index) const {
        return index == 0 ? capability : moreEntries.at(index - 1);
    }
};

// Ways the store misbehaves on purpose.
struct SettingsFaults {
    std::optional<uint32_t> extraItemTag;      // an item of this tag is added to family reads
    std::map<uint32_t, uint32_t> padTo;        // main tag → family reply padded to N bytes
    std::set<uint32_t> missingFromBlob;        // sub-tags left out of the capability blobs
    std::set<std::pair<uint32_t, uint32_t>> missingEntries;  // (sub-tag, entry) left out
    std::map<uint32_t, uint32_t> itemLength;   // tag → length field and bytes sent for it
    std::map<uint32_t, uint32_t> lengthField;  // tag → length field only (the bytes stay)
};

// PTP response codes the store answers with.
constexpr uint16_t kRspOk = 0x2001;
constexpr uint16_t kRspInvalidParameter = 0x201D;

// The tag of the item the store appends when a family reply is padded: known to no family.
constexpr uint32_t kPaddingTag = 0x0200FFFF;

class SettingsStore {
public:
    void define(const Setting& setting);
    // Settings from a profile's "settings" array (see profiles/default.json). Throws
    // ProfileError on a malformed entry. An entry with "text" (zero-padded to "width" when
    // given) or "bytes" (hexadecimal, blanks ignored) is an item of those bytes.
    void load(const nlohmann::json& settings);

    std::optional<Setting> get(uint32_t tag) const;
    bool knows(uint32_t tag) const;

    // The items of one setting by its own tag, or of a family by its main tag (the faults on
    // family replies apply). Nothing when the tag is unknown.
    std::optional<std::vector<uint8_t>> readItems(uint32_t tag) const;
    // The items of the family `mainTag` without any fault: what the camera normally sends.
    std::vector<uint8_t> plainFamilyItems(uint32_t mainTag) const;

    struct WriteResult {
        uint16_t response = kRspOk;
        bool changed = false;
    };
    // A write of one item: `tag` as the operation named it, `item` as it arrived. Refused
    // (0x201D) when the item is malformed, names another tag, is of another width, the
    // setting is status or capability only, or a value is outside its entry.
    WriteResult write(uint32_t tag, const std::vector<uint8_t>& item);
    // The camera changing a setting itself (its dial): checked against the capability only.
    WriteResult change(uint32_t tag, uint64_t value);
    // The same for a wide item: `bytes` of its width.
    WriteResult changeBytes(uint32_t tag, const std::vector<uint8_t>& bytes);
    // The same check on a bare value, part by part.
    bool allowed(const Setting& setting, uint64_t value) const;

    // The capability blob of a main tag (head and blocks); empty head-only blob when the
    // family has no capabilities.
    std::vector<uint8_t> capabilityBlob(uint32_t mainTag) const;

    SettingsFaults& faults() { return faults_; }

private:
    void deriveStatus() const;
    std::vector<uint8_t> familyItems(uint32_t mainTag, bool withFaults) const;

    mutable std::mutex mutex_;  // guards the settings and the faults
    mutable std::map<uint32_t, Setting> settings_;  // derived status is refreshed on reads
    SettingsFaults faults_;
};

}  // namespace krv::sim
