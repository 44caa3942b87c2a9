// Device paths "<instance>#vid_xxxx&pid_xxxx#<serial>" and UTF-8/UTF-16 conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv::platform {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// The id text the search matches: "vid_%04x&pid_%04x" (lower-case hex).
std::string usbIdText(uint16_t vendorId, uint16_t productId);
// '#' and control characters of the serial become '_' so that the path splits cleanly.
std::u16string makeDevicePath(const std::string& instance, uint16_t vendorId, uint16_t productId,
                              const std::string& serial);
// The part before the "#vid_" marker, and the part after it (ids and serial, without '#').
std::string devicePathInstance(std::u16string_view path);
std::u16string devicePathKey(std::u16string_view path);

}  // namespace krv::platform
