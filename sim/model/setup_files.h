// The camera's settings file and its setup information, written from the camera's side.
//
// The settings file is an opaque block the camera hands out with 0x9421 as {0x080000A2,
// 4 + n, u32 n, n bytes} and takes back with 0x9422 in the same shape; its name arrives with
// 0x9423 as {0x080000A1, 2n + 3, u8 n, n UTF-16 characters, u16 0}. The setup information
// (0x9414 with 0x15C00010) is the error history item 0x15C00011 (146 bytes: 16 date-times
// whose hexadecimal digits spell yyMMddhh, 18 error codes, 5 words) and the debug code
// 0x15C00012 (1024 bytes).
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace krv::sim {

// Ways the camera misbehaves on purpose.
struct SetupFilesFaults {
    uint32_t declaredExtra = 0;  // the data length claims this many bytes more than it sends
    std::optional<uint32_t> errorItemLength;  // the error history goes out this long
    std::optional<uint32_t> debugItemLength;  // the debug code goes out this long
};

constexpr uint32_t kSettingsFileName = 0x080000A1;
constexpr uint32_t kSettingsFileData = 0x080000A2;
constexpr uint32_t kSettingsLargestBlock = 0x080000A3;
constexpr uint32_t kSettingsCompatible = 0x080000A4;
constexpr uint32_t kSetupInformation = 0x15C00010;

class SetupFiles {
public:
    // The profile's "settingsFile" ("size" up to 16 MiB, default 3 MiB; "largestBlock";
    // "compatible") and "setupInfo" ("dateTimes", "errorCodes", "extra", "debugCode" text)
    // sections; `seed` makes the bytes of each camera its own. Throws ProfileError.
    void load(const nlohmann::json& document, uint32_t seed);

    uint32_t largestBlock() const { return largestBlock_; }
    uint16_t compatible() const { return compatible_; }

    // The 0x9421 reply.
    std::vector<uint8_t> dataReply() const;
    // A 0x9422 block; the response code (0x201D when it is not {A2, n + 4, n, n bytes} or n is
    // above the largest block).
    uint16_t writeData(const std::vector<uint8_t>& block);
    // A 0x9423 block; 0x201D unless {A1, 2n + 3, n, n characters, 0}.
    uint16_t writeName(const std::vector<uint8_t>& block);
    // The 0x9414 reply of 0x15C00010.
    std::vector<uint8_t> setupInfoReply() const;

    std::vector<uint8_t> data() const;
    std::u16string name() const;
    void setData(std::vector<uint8_t> data);
    void setFaults(const SetupFilesFaults& faults);

private:
    mutable std::mutex mutex_;  // guards everything below
    std::vector<uint8_t> data_;
    std::u16string name_;
    uint32_t largestBlock_ = 16u << 20;
    uint16_t compatible_ = 1;
    uint32_t dateTimes_[16] = {};
    uint32_t errorCodes_[18] = {};
    uint16_t extra_[5] = {};
    std::string debugCode_;
    SetupFilesFaults faults_;
};

}  // namespace krv::sim
