// The camera's settings, keyed by item tag, each with its capability (an enumeration or a
// range of a data type) as the camera reports it in its capability blobs. Reads answer with
// runs of items, writes are refused outside the capability, and an accepted write that
// changes a value is reported as a change event (0xC107 with the tag).
//
// A family is a main tag (last hex digit 0) and the settings whose tags differ from it only
// in the last hex digit.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

namespace krv::sim {

struct SettingCapability {
    enum class Form { None, Enumeration, Range };
    Form form = Form::None;
    uint32_t dataType = 4;  // PTP data type of the capability entry
    uint32_t entry = 1;     // entry id in the sub-tag's block
    std::vector<uint32_t> values;
    uint32_t min = 0, max = 0, step = 0;
};

struct Setting {
    uint32_t tag = 0;
    uint32_t width = 2;  // value bytes of the item: 2, 4 or 8
    uint64_t value = 0;
    SettingCapability capability;
    // An item that is not a number (a text, a record of the camera's): its bytes as sent, and
    // width is their count. Empty for numeric items.
    std::vector<uint8_t> bytes{};
};

// Ways the store misbehaves on purpose.
struct SettingsFaults {
    std::optional<uint32_t> extraItemTag;     // an item of this tag is added to family reads
    std::set<uint32_t> missingFromBlob;       // sub-tags left out of the capability blobs
    std::map<uint32_t, uint32_t> itemLength;  // tag → length field and bytes sent for it
};

// PTP response codes the store answers with.
constexpr uint16_t kRspOk = 0x2001;
constexpr uint16_t kRspInvalidParameter = 0x201D;

class SettingsStore {
public:
    void define(const Setting& setting);
    // Settings from a profile's "settings" array (see profiles/default.json). Throws
    // ProfileError on a malformed entry. An entry with "text" (zero-padded to "width" when
    // given) or "bytes" (hexadecimal, blanks ignored) is an item of those bytes.
    void load(const nlohmann::json& settings);

    std::optional<Setting> get(uint32_t tag) const;
    bool knows(uint32_t tag) const;

    // The items of a family (main tag) or of one setting. Nothing when the tag is unknown.
    std::optional<std::vector<uint8_t>> readItems(uint32_t tag) const;

    struct WriteResult {
        uint16_t response = kRspOk;
        bool changed = false;
    };
    // A write of one item: `tag` as the operation named it, `item` as it arrived. Refused
    // (0x201D) when the item is malformed, names another tag, is of another width, or its
    // value is outside the capability.
    WriteResult write(uint32_t tag, const std::vector<uint8_t>& item);
    // The same check on a bare value.
    bool allowed(const Setting& setting, uint64_t value) const;

    // The capability blob of a main tag (head and blocks); empty head-only blob when the
    // family has no capabilities.
    std::vector<uint8_t> capabilityBlob(uint32_t mainTag) const;

    SettingsFaults& faults() { return faults_; }

private:
    mutable std::mutex mutex_;  // guards the settings and the faults
    std::map<uint32_t, Setting> settings_;
    SettingsFaults faults_;
};

}  // namespace krv::sim
