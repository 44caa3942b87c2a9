#include "model/settings_store.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/profile.h"

namespace krv::sim {
namespace {

bool isMember(uint32_t tag, uint32_t mainTag) {
    return (mainTag & 0xF) == 0 && tag != mainTag && (tag & ~0xFu) == mainTag;
}

uint32_t number(const nlohmann::json& j, const char* what) {
    if (j.is_number_unsigned())
        return j.get<uint32_t>();
    if (j.is_string()) {
        try {
            return uint32_t(std::stoul(j.get<std::string>(), nullptr, 0));
        } catch (const std::logic_error&) {
        }
    }
    throw ProfileError(std::string("setting ") + what + " must be a number");
}

std::vector<uint8_t> hexBytes(const std::string& text) {
    std::vector<uint8_t> out;
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
        else if (c != ' ')
            throw ProfileError("'bytes' holds hexadecimal digits and blanks");
    }
    if (digits.size() % 2 != 0)
        throw ProfileError("'bytes' needs two digits per byte");
    for (size_t i = 0; i < digits.size(); i += 2)
        out.push_back(uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> itemBytes(const Setting& s, std::optional<uint32_t> length) {
    std::vector<uint8_t> bytes = s.bytes;
    if (bytes.empty()) {
        ByteWriter value;
        value.le(s.value, s.width);
        bytes = value.take();
    }
    if (length)
        bytes.resize(*length, 0);
    ItemsBuilder items;
    items.raw(s.tag, bytes);
    return items.bytes();
}

}  // namespace

void SettingsStore::define(const Setting& setting) {
    std::lock_guard lock(mutex_);
    settings_[setting.tag] = setting;
}

void SettingsStore::load(const nlohmann::json& settings) {
    if (!settings.is_array())
        throw ProfileError("'settings' must be an array");
    for (const auto& j : settings) {
        if (!j.is_object() || !j.contains("tag"))
            throw ProfileError("a setting needs a tag");
        Setting s;
        s.tag = number(j.at("tag"), "tag");
        if (j.contains("text") || j.contains("bytes")) {
            if (j.contains("text")) {
                if (!j.at("text").is_string())
                    throw ProfileError("'text' must be a string");
                const std::string text = j.at("text").get<std::string>();
                s.bytes.assign(text.begin(), text.end());
                if (j.contains("width"))
                    s.bytes.resize(
                        std::max<size_t>(s.bytes.size(), number(j.at("width"), "width")));
            } else {
                if (!j.at("bytes").is_string())
                    throw ProfileError("'bytes' must be a string");
                s.bytes = hexBytes(j.at("bytes").get<std::string>());
            }
            if (s.bytes.empty())
                throw ProfileError("an item of bytes needs at least one");
            s.width = uint32_t(s.bytes.size());
            define(s);
            continue;
        }
        s.width = j.contains("width") ? number(j.at("width"), "width") : 2;
        if (s.width != 2 && s.width != 4 && s.width != 8)
            throw ProfileError("width 2, 4 or 8");
        s.value = j.contains("value") ? number(j.at("value"), "value") : 0;
        SettingCapability& c = s.capability;
        if (j.contains("type"))
            c.dataType = number(j.at("type"), "type");
        if (j.contains("entry"))
            c.entry = number(j.at("entry"), "entry");
        if (j.contains("enum")) {
            if (!j.at("enum").is_array())
                throw ProfileError("'enum' must be an array");
            c.form = SettingCapability::Form::Enumeration;
            for (const auto& v : j.at("enum"))
                c.values.push_back(number(v, "enum value"));
        } else if (j.contains("range")) {
            const auto& r = j.at("range");
            if (!r.is_array() || r.size() != 3)
                throw ProfileError("'range' is [min, max, step]");
            c.form = SettingCapability::Form::Range;
            c.min = number(r[0], "range");
            c.max = number(r[1], "range");
            c.step = number(r[2], "range");
        }
        define(s);
    }
}

std::optional<Setting> SettingsStore::get(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    auto it = settings_.find(tag);
    if (it == settings_.end())
        return std::nullopt;
    return it->second;
}

bool SettingsStore::knows(uint32_t tag) const {
    return get(tag).has_value();
}

std::optional<std::vector<uint8_t>> SettingsStore::readItems(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    std::vector<uint8_t> reply;
    auto add = [&](const Setting& s) {
        auto length = faults_.itemLength.find(s.tag);
        auto bytes = itemBytes(s, length == faults_.itemLength.end()
                                      ? std::nullopt
                                      : std::optional<uint32_t>(length->second));
        reply.insert(reply.end(), bytes.begin(), bytes.end());
    };
    if (auto it = settings_.find(tag); it != settings_.end()) {
        add(it->second);
        return reply;
    }
    bool any = false;
    for (const auto& [t, s] : settings_) {
        if (!isMember(t, tag))
            continue;
        add(s);
        any = true;
    }
    if (!any)
        return std::nullopt;
    if (faults_.extraItemTag) {
        auto extra = ItemsBuilder().u16(*faults_.extraItemTag, 1).bytes();
        reply.insert(reply.end(), extra.begin(), extra.end());
    }
    return reply;
}

bool SettingsStore::allowed(const Setting& s, uint64_t value) const {
    const SettingCapability& c = s.capability;
    switch (c.form) {
        case SettingCapability::Form::None:
            return true;
        case SettingCapability::Form::Enumeration:
            for (uint32_t v : c.values) {
                if (v == value)
                    return true;
            }
            return false;
        case SettingCapability::Form::Range:
            if (value < c.min || value > c.max)
                return false;
            return c.step == 0 || (value - c.min) % c.step == 0;
    }
    return false;
}

SettingsStore::WriteResult SettingsStore::write(uint32_t tag, const std::vector<uint8_t>& item) {
    std::lock_guard lock(mutex_);
    WriteResult result;
    result.response = kRspInvalidParameter;
    if (item.size() < 8)
        return result;
    auto u32 = [&](size_t at) {
        return uint32_t(item[at]) | uint32_t(item[at + 1]) << 8 | uint32_t(item[at + 2]) << 16 |
               uint32_t(item[at + 3]) << 24;
    };
    const uint32_t itemTag = u32(0);
    const uint32_t length = u32(4);
    auto it = settings_.find(tag);
    if (itemTag != tag || it == settings_.end() || length != item.size() - 8 ||
        length != it->second.width)
        return result;
    if (!it->second.bytes.empty()) {
        std::vector<uint8_t> bytes(item.begin() + 8, item.end());
        result.response = kRspOk;
        result.changed = it->second.bytes != bytes;
        it->second.bytes = std::move(bytes);
        return result;
    }
    uint64_t value = 0;
    for (uint32_t i = 0; i < length; ++i)
        value |= uint64_t(item[8 + i]) << (8 * i);
    if (!allowed(it->second, value))
        return result;
    result.response = kRspOk;
    result.changed = it->second.value != value;
    it->second.value = value;
    return result;
}

std::vector<uint8_t> SettingsStore::capabilityBlob(uint32_t mainTag) const {
    std::lock_guard lock(mutex_);
    CapaBlob blob;
    for (const auto& [tag, s] : settings_) {
        const SettingCapability& c = s.capability;
        if (!isMember(tag, mainTag) || c.form == SettingCapability::Form::None)
            continue;
        if (faults_.missingFromBlob.count(tag))
            continue;
        CapaEntry e;
        e.id = c.entry;
        e.dataType = c.dataType;
        e.current = uint32_t(s.value);
        if (c.form == SettingCapability::Form::Enumeration) {
            e.form = 2;
            e.values = c.values;
        } else {
            e.form = 1;
            e.min = c.min;
            e.max = c.max;
            e.step = c.step;
        }
        blob.blocks.push_back(CapaBlock{tag, {e}, {}, {}});
    }
    return blob.build();
}

}  // namespace krv::sim
