// A camera's description as the simulator plays it, read from a JSON profile.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace krv::sim {

struct CameraIdentity {
    uint16_t usbVendorId = 0x4B52;
    uint16_t usbProductId = 0x2382;
    std::string manufacturer = "KARVO";
    std::string model = "KV-S1";
    std::string friendlyName = "KV-S1";
    std::string serial = "000000000001";
    std::string mac = "02:00:00:00:00:01";
    std::string firmware = "1.0";
    std::string individualId;  // empty: made from the serial
    std::string uuid;  // empty: derived from the serial (model/camera_uuid.h)
};

struct CameraProfile {
    CameraIdentity identity;
    // The whole document, for the parts of the model that read their own sections.
    nlohmann::json document = nlohmann::json::object();
};

class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number of a profile: a JSON number or a text in C notation ("0x8000", "12"). Throws
// ProfileError naming `what` when it is neither, or when it does not fit 32 bits.
uint64_t profileNumber(const nlohmann::json& j, const std::string& what);
uint32_t profileNumber32(const nlohmann::json& j, const std::string& what);

// Parses a profile; unknown keys are kept in `document`. A profile may name a "base" profile of
// its folder (the built-in folder for parseProfile): it is then that profile with its own
// "settings" over the base's (by tag), the tags in "withoutSettings" taken out, and its other
// keys replacing the base's. Throws ProfileError.
CameraProfile parseProfile(const std::string& text);
CameraProfile loadProfile(const std::string& path);
// The path of a profile shipped with the simulator ("default" → profiles/default.json).
std::string builtinProfilePath(const std::string& name);

}  // namespace krv::sim
