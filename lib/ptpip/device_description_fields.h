// What the library reads from a camera's UPnP device description: the children of each
// "device" element, by name ignoring case ("vemo:" vendor elements with their prefix as
// written), and the key made for the camera when it is discovered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krv::ptpip {

constexpr uint16_t kDefaultPtpipPort = 15740;

struct DescriptionFields {
    std::string deviceType;
    std::string friendlyName;
    std::string manufacturer;
    std::string modelNumber;
    std::string serialNumber;
    std::string macAddress;
    std::string additionalFunction;
    std::optional<std::string> ptpPort;  // "vemo:X_PTPPortNo" when present
    bool secure = false;                 // bit 1 of "vemo:X_CamCapability"
};

// Stores one child of a "device" element when it is one the library reads; a later element of
// the same name overwrites an earlier one. Returns true when the element was used.
bool applyDescriptionElement(DescriptionFields& fields, std::string_view name,
                             std::string_view text);

// The PTP/IP port: the decimal "vemo:X_PTPPortNo", or 15740 when it is missing or no port.
uint16_t ptpipPortOf(const DescriptionFields& fields);

// A fresh random (version 4) UUID in upper case, 8-4-4-4-12 hexadecimal digits.
std::string makeDescriptionKey();

// UTF-8 to UTF-16 into `out` of `capacity` units, NUL-terminated; invalid bytes become U+FFFD
// and text that does not fit is cut at a whole character. Returns the units stored.
size_t utf8ToUtf16(std::string_view text, char16_t* out, size_t capacity);

}  // namespace krv::ptpip
