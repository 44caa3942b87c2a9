// The camera's UUID: what it announces as its UPnP device (UDN, USN) and, as 16 bytes, its
// PTP/IP GUID. From the profile's "identity.uuid" when given, else derived from the serial
// number (a name-based UUID, version 5), so that every camera has its own and keeps it across
// runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/profile.h"

namespace krv::sim {

using Uuid = std::array<uint8_t, 16>;

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", hexadecimal digits in either case; nothing else.
std::optional<Uuid> parseUuid(const std::string& text);
// Lower-case 8-4-4-4-12 text.
std::string uuidText(const Uuid& uuid);

Uuid cameraUuid(const CameraIdentity& identity);

}  // namespace krv::sim
