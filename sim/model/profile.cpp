/*
 * Turns a profile's JSON text into a CameraProfile: it parses the text, merges the chain of base
 * profiles under it, then reads the camera's identity from the merged document. Both ways in, from
 * text and from a file, meet in parseProfileIn() and differ only in the folder where bases are
 * looked up. Malformed content is reported as ProfileError, with the JSON library's and the number
 * conversions' exceptions translated on the way. The number readers in the middle also serve the
 * merge, which matches settings by tag.
 */
#include "model/profile.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "model/camera_uuid.h"

namespace krv::sim {
namespace {

// Takes a JSON number or text; a missing key keeps `fallback`, while a negative number or another
// type is refused.
uint16_t usbId(const nlohmann::json& j, const char* key, uint16_t fallback) {
    if (!j.contains(key))
        return fallback;
    const auto& v = j.at(key);
    unsigned long value = 0;
    if (v.is_number_unsigned()) {
        value = v.get<unsigned long>();
    } else if (v.is_string()) {
        // Base 0 lets the prefix decide: "0x1234" is 4660, "1234" is decimal. Text that is no
        // number throws a std::logic_error, which parseProfileIn() turns into a ProfileError.
        value = std::stoul(v.get<std::string>(), nullptr, 0);
    } else {
        throw ProfileError(std::string("usb id '") + key + "' must be a number or text");
    }
    // Tested before the cast, which would otherwise wrap 0x10001 to 1.
    if (value > 0xFFFF)
        throw ProfileError(std::string("usb id '") + key + "' out of range");
    return static_cast<uint16_t>(value);
}

// Only a missing key gives the fallback; a key that is present but null is an error.
std::string text(const nlohmann::json& j, const char* key, const std::string& fallback) {
    if (!j.contains(key))
        return fallback;
    if (!j.at(key).is_string())
        throw ProfileError(std::string("'") + key + "' must be text");
    return j.at(key).get<std::string>();
}

// The tag of a "settings" entry, or nothing when it has none that reads as a number.
std::optional<uint32_t> settingTag(const nlohmann::json& setting) {
    if (!setting.is_object() || !setting.contains("tag"))
        return std::nullopt;
    // An unreadable tag is no error here: the entry simply matches no other, so the merge carries
    // it over unchanged.
    try {
        return profileNumber32(setting.at("tag"), "tag");
    } catch (const ProfileError&) {
        return std::nullopt;
    }
}

// A profile that names a "base" (another profile of its folder) is that profile with its own
// keys over it: its "settings" replace the base's entries of the same tags and add the others, the
// tags in "withoutSettings" are taken out of the base's, and any other key replaces the base's.
nlohmann::json withBase(const nlohmann::json& document, const std::string& folder, int depth) {
    if (!document.contains("base"))
        return document;
    if (!document.at("base").is_string())
        throw ProfileError("'base' must be the name of a profile");
    // The profile itself is depth 0, so a chain of up to five bases is accepted. The limit also
    // ends a loop, such as a profile that names itself as its base.
    if (depth > 4)
        throw ProfileError("profile bases nest too deep");
    const std::string baseName = document.at("base").get<std::string>();
    // A bare name is required, without separators or dots: the lookup stays in `folder`, and
    // ".json" is added here.
    if (baseName.empty() || baseName.find_first_of("/\\.") != std::string::npos)
        throw ProfileError("'base' must be the name of a profile");
    std::ifstream in(folder + "/" + baseName + ".json");
    if (!in)
        throw ProfileError("no profile " + baseName + " in " + folder);
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json base;
    try {
        base = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::exception& e) {
        throw ProfileError("profile " + baseName + " is not JSON: " + e.what());
    }
    if (!base.is_object())
        throw ProfileError("profile " + baseName + " must be a JSON object");
    // The base is completed with its own bases first, so this document's keys and removals apply
    // to the result of the whole chain.
    base = withBase(base, folder, depth + 1);

    std::set<uint32_t> dropped;
    if (document.contains("withoutSettings")) {
        if (!document.at("withoutSettings").is_array())
            throw ProfileError("'withoutSettings' must be a list of tags");
        // An unreadable tag throws here, unlike one in a settings entry.
        for (const auto& tag : document.at("withoutSettings"))
            dropped.insert(profileNumber32(tag, "a tag of 'withoutSettings'"));
    }
    nlohmann::json settings = nlohmann::json::array();
    std::set<uint32_t> own;
    if (document.contains("settings") && document.at("settings").is_array()) {
        for (const auto& setting : document.at("settings")) {
            if (auto tag = settingTag(setting))
                own.insert(*tag);
        }
    }
    if (base.contains("settings") && base.at("settings").is_array()) {
        for (const auto& setting : base.at("settings")) {
            const auto tag = settingTag(setting);
            // Leaves out the base entries that are removed or overridden; entries without a
            // readable tag stay. With base tags 1, 2 and 3, an own entry for 2 and 3 in
            // "withoutSettings", the result is the base's 1, then the own 2.
            if (tag && (dropped.count(*tag) != 0 || own.count(*tag) != 0))
                continue;
            settings.push_back(setting);
        }
    }
    if (document.contains("settings") && document.at("settings").is_array()) {
        // Own entries are added without looking at `dropped`, so a tag can be both removed from
        // the base and defined anew.
        for (const auto& setting : document.at("settings"))
            settings.push_back(setting);
    }
    nlohmann::json merged = base;
    // Keys are replaced whole, not merged inside: an "identity" here hides the base's completely,
    // and fields it leaves out take the built-in defaults, not the base's values.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "base" && it.key() != "withoutSettings")
            merged[it.key()] = it.value();
    }
    // Must follow the loop, which has just copied the document's own "settings" over the base's.
    merged["settings"] = settings;
    return merged;
}

}  // namespace

// Numbers may be JSON numbers or text with a prefix, as JSON itself has no hexadecimal form.
// `what` names the value in the error.
uint64_t profileNumber(const nlohmann::json& j, const std::string& what) {
    if (j.is_number_unsigned())
        return j.get<uint64_t>();
    if (j.is_string()) {
        try {
            size_t used = 0;
            const std::string text = j.get<std::string>();
            const uint64_t v = std::stoull(text, &used, 0);
            // The whole text must be used: "0x10" gives 16, but "12zz" stops after two characters
            // and falls through to the error.
            if (used == text.size())
                return v;
        } catch (const std::logic_error&) {
        }
    }
    // Reached by wrong types, partly read text and the conversion's exceptions alike, so they
    // share one message.
    throw ProfileError(what + " must be a number");
}

uint32_t profileNumber32(const nlohmann::json& j, const std::string& what) {
    const uint64_t v = profileNumber(j, what);
    // 0xFFFFFFFF is the largest value accepted; checking before the cast keeps 0x100000000 from
    // becoming tag 0.
    if (v > 0xFFFFFFFFu)
        throw ProfileError(what + " must fit 32 bits");
    return uint32_t(v);
}

namespace {

CameraProfile parseProfileIn(const std::string& source, const std::string& folder) {
    CameraProfile profile;
    try {
        profile.document = nlohmann::json::parse(source);
    } catch (const nlohmann::json::exception& e) {
        throw ProfileError(std::string("profile is not JSON: ") + e.what());
    }
    if (!profile.document.is_object())
        throw ProfileError("profile must be a JSON object");
    // Comes before the identity is read, so a profile may take its identity from a base.
    profile.document = withBase(profile.document, folder, 0);
    const nlohmann::json identity = profile.document.value("identity", nlohmann::json::object());
    if (!identity.is_object())
        throw ProfileError("'identity' must be an object");
    CameraIdentity& id = profile.identity;
    try {
        id.usbVendorId = usbId(identity, "usbVendorId", id.usbVendorId);
        id.usbProductId = usbId(identity, "usbProductId", id.usbProductId);
    } catch (const std::logic_error&) {
        throw ProfileError("usb id is not a number");
    }
    id.manufacturer = text(identity, "manufacturer", id.manufacturer);
    id.model = text(identity, "model", id.model);
    // Falls back to the model just read, so the model has to be read first.
    id.friendlyName = text(identity, "friendlyName", id.model);
    id.serial = text(identity, "serial", id.serial);
    id.mac = text(identity, "mac", id.mac);
    id.firmware = text(identity, "firmware", id.firmware);
    id.individualId = text(identity, "individualId", id.individualId);
    id.uuid = text(identity, "uuid", id.uuid);
    // An empty uuid is accepted; only one that is given has to parse.
    if (!id.uuid.empty() && !parseUuid(id.uuid))
        throw ProfileError("'uuid' must be written xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
    return profile;
}

}  // namespace

// Text has no folder of its own, so its bases are looked up among the built-in profiles.
CameraProfile parseProfile(const std::string& source) {
    return parseProfileIn(source, KRV_SIM_PROFILE_DIR);
}

CameraProfile loadProfile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw ProfileError("cannot open profile " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Bases are looked up beside the file. A bare file name has an empty parent path, which would
    // turn "/name.json" into a path from the root, so "." stands in for it.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return parseProfileIn(buffer.str(), folder.empty() ? "." : folder.string());
}

// Only builds the path; a name without a file shows up as an error in loadProfile().
std::string builtinProfilePath(const std::string& name) {
    return std::string(KRV_SIM_PROFILE_DIR) + "/" + name + ".json";
}

}  // namespace krv::sim
