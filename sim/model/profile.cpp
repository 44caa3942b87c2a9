#include "model/profile.h"

#include <fstream>
#include <sstream>

#include "model/camera_uuid.h"

namespace krv::sim {
namespace {

uint16_t usbId(const nlohmann::json& j, const char* key, uint16_t fallback) {
    if (!j.contains(key))
        return fallback;
    const auto& v = j.at(key);
    unsigned long value = 0;
    if (v.is_number_unsigned()) {
        value = v.get<unsigned long>();
    } else if (v.is_string()) {
        value = std::stoul(v.get<std::string>(), nullptr, 0);
    } else {
        throw ProfileError(std::string("usb id '") + key + "' must be a number or text");
    }
    if (value > 0xFFFF)
        throw ProfileError(std::string("usb id '") + key + "' out of range");
    return static_cast<uint16_t>(value);
}

std::string text(const nlohmann::json& j, const char* key, const std::string& fallback) {
    if (!j.contains(key))
        return fallback;
    if (!j.at(key).is_string())
        throw ProfileError(std::string("'") + key + "' must be text");
    return j.at(key).get<std::string>();
}

}  // namespace

uint64_t profileNumber(const nlohmann::json& j, const std::string& what) {
    if (j.is_number_unsigned())
        return j.get<uint64_t>();
    if (j.is_string()) {
        try {
            size_t used = 0;
            const std::string text = j.get<std::string>();
            const uint64_t v = std::stoull(text, &used, 0);
            if (used == text.size())
                return v;
        } catch (const std::logic_error&) {
        }
    }
    throw ProfileError(what + " must be a number");
}

uint32_t profileNumber32(const nlohmann::json& j, const std::string& what) {
    const uint64_t v = profileNumber(j, what);
    if (v > 0xFFFFFFFFu)
        throw ProfileError(what + " must fit 32 bits");
    return uint32_t(v);
}

CameraProfile parseProfile(const std::string& source) {
    CameraProfile profile;
    try {
        profile.document = nlohmann::json::parse(source);
    } catch (const nlohmann::json::exception& e) {
        throw ProfileError(std::string("profile is not JSON: ") + e.what());
    }
    if (!profile.document.is_object())
        throw ProfileError("profile must be a JSON object");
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
    id.friendlyName = text(identity, "friendlyName", id.model);
    id.serial = text(identity, "serial", id.serial);
    id.mac = text(identity, "mac", id.mac);
    id.firmware = text(identity, "firmware", id.firmware);
    id.individualId = text(identity, "individualId", id.individualId);
    id.uuid = text(identity, "uuid", id.uuid);
    if (!id.uuid.empty() && !parseUuid(id.uuid))
        throw ProfileError("'uuid' must be written xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
    return profile;
}

CameraProfile loadProfile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw ProfileError("cannot open profile " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parseProfile(buffer.str());
}

std::string builtinProfilePath(const std::string& name) {
    return std::string(KRV_SIM_PROFILE_DIR) + "/" + name + ".json";
}

}  // namespace krv::sim
