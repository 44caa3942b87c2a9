// The camera's settings file and its setup information, written from the camera's side.
//
// The settings file is an opaque block the camera hands out with 0x9421 as {0x080000A2,
// 4 + n, u32 n, n bytes} and takes back with 0x9422 in the same shape; its name arrives with
// 0x9423 as {0x080000A1, 2n + 3, u8 n, n UTF-16 characters, u16 0}. Inside the block the camera
// keeps a format of its own: a head ("KVSB", u16 version 1, the model name in 32 bytes, u16 0,
// the CRC-32 of everything after the head) and the settings. A block written back is taken only
// when its head names this camera's model and its CRC holds; otherwise the camera answers 0x201D
// and keeps its settings. The setup information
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
    static constexpr uint32_t kHeadSize = 44;
    // A block of the camera's format for `model`: `size` bytes in all (at least the head), the
    // settings after the head made from `seed`.
    static std::vector<uint8_t> makeBlock(const std::string& model, uint32_t size, uint32_t seed);
    // Whether `data` is a block of the camera's format for `model` with a CRC that holds.
    static bool blockFits(const std::vector<uint8_t>& data, const std::string& model);

    // The profile's "settingsFile" ("size" from the head's 44 bytes up to 16 MiB, default
    // 3 MiB; "largestBlock"; "compatible") and "setupInfo" ("dateTimes", "errorCodes", "extra",
    // "debugCode" text) sections; the block's head names `model`, and `seed` makes the bytes of
    // each camera its own. Throws ProfileError.
    void load(const nlohmann::json& document, const std::string& model, uint32_t seed);

    uint32_t largestBlock() const { return largestBlock_; }
    uint16_t compatible() const { return compatible_; }

    // The 0x9421 reply.
    std::vector<uint8_t> dataReply() const;
    // A 0x9422 block; the response code (0x201D when it is not {A2, n + 4, n, n bytes}, n is
    // above the largest block, or the bytes are no block of this camera's model with its CRC).
    uint16_t writeData(const std::vector<uint8_t>& block);
    // A 0x9423 block; 0x201D unless {A1, 2n + 3, n, n characters, 0}.
    uint16_t writeName(const std::vector<uint8_t>& block);
    // The 0x9414 reply of 0x15C00010.
    std::vector<uint8_t> setupInfoReply() const;
    // The camera notes a new error: it goes first in the history (date-time digits yyMMddhh),
    // the oldest of the 16 drops out.
    void recordError(uint32_t dateTime, uint32_t code);

    std::vector<uint8_t> data() const;
    std::u16string name() const;
    void setData(std::vector<uint8_t> data);
    void setFaults(const SetupFilesFaults& faults);

private:
    mutable std::mutex mutex_;  // guards everything below
    std::vector<uint8_t> data_;
    std::u16string name_;
    std::string model_;
    uint32_t largestBlock_ = 16u << 20;
    uint16_t compatible_ = 1;
    uint32_t dateTimes_[16] = {};
    uint32_t errorCodes_[18] = {};
    uint16_t extra_[5] = {};
    std::string debugCode_;
    SetupFilesFaults faults_;
};

}  // namespace krv::sim
