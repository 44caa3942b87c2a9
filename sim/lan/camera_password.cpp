/*
 * Scrambles and unscrambles passwords with a key taken from the MAC, and decides access requests
 * with them. check compares scrambled texts to authenticate, and unscrambles value3 to register or
 * change the password. set, get and check share one mutex, so a comparison and the replacement
 * that follows it form one step.
 */
#include "lan/camera_password.h"

#include <cctype>
#include <vector>

#include "model/bytes.h"

namespace krv::sim {

namespace {

uint8_t keyByte(uint32_t key, size_t i) {
    return static_cast<uint8_t>(key >> (8 * i));
}

}  // namespace

// A shorter text is used whole, so "1F" gives 0x1F. A MAC written with colons ends in something
// like "1B:2C:3D" and gives 0.
uint32_t passwordKeyFromMac(const std::string& mac) {
    const std::string tail = mac.size() > 8 ? mac.substr(mac.size() - 8) : mac;
    if (tail.empty())
        return 0;
    uint32_t key = 0;
    for (char c : tail) {
        const int v = hexDigit(c);
        if (v < 0)
            return 0;
        key = key << 4 | static_cast<uint32_t>(v);
    }
    return key;
}

std::string scramblePassword(const std::string& password, uint32_t key) {
    std::vector<uint8_t> block(password.begin(), password.end());
    while (block.size() % 4 != 0)
        block.push_back(0xFF);
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t group = 0; group < block.size(); group += 4) {
        for (size_t i = 0; i < 4; ++i) {
            // With key 1, "abcd" (61 62 63 64) becomes "65636261": the last byte comes first and
            // meets the key's lowest byte.
            const uint8_t b = block[group + 3 - i] ^ keyByte(key, i);
            out += digits[b >> 4];
            out += digits[b & 0xF];
        }
    }
    return out;
}

std::optional<std::string> unscramblePassword(const std::string& scrambled, uint32_t key) {
    // Four bytes print as eight digits, so other lengths cannot be whole groups.
    if (scrambled.empty() || scrambled.size() % 8 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < scrambled.size(); i += 2) {
        const int hi = hexDigit(scrambled[i]);
        const int lo = hexDigit(scrambled[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    std::string password;
    for (size_t group = 0; group < bytes.size(); group += 4) {
        for (size_t i = 0; i < 4; ++i)
            password += static_cast<char>(bytes[group + 3 - i] ^ keyByte(key, 3 - i));
    }
    // Removes the padding; 0xFF does not occur in UTF-8, so no real character is lost. With key 0,
    // "FFFFFFFF" is all padding and gives nothing.
    while (!password.empty() && static_cast<uint8_t>(password.back()) == 0xFF)
        password.pop_back();
    if (password.empty())
        return std::nullopt;
    return password;
}

void CameraPassword::set(std::optional<std::string> password) {
    std::lock_guard lock(mutex_);
    password_ = std::move(password);
}

std::optional<std::string> CameraPassword::get() const {
    std::lock_guard lock(mutex_);
    return password_;
}

CameraPassword::Answer CameraPassword::check(const std::string& type,
                                             const std::optional<std::string>& value2,
                                             const std::optional<std::string>& value3) {
    std::lock_guard lock(mutex_);
    // Absence of value2 marks a registration; an empty value2 counts as a change. Registration
    // cannot replace an existing password.
    if (type == "req_acc_c" && !value2) {
        if (password_ || !value3)
            return Answer::Refused;
        auto plain = unscramblePassword(*value3, key_);
        if (!plain)
            return Answer::Refused;
        password_ = std::move(plain);
        return Answer::Ok;
    }
    if (!password_)
        return Answer::NoData;
    if (type == "req_acc_c") {
        // The comparison is of exact text, so lower-case hexadecimal letters are refused. A
        // refusal at either step leaves the old password in place.
        if (*value2 != scramblePassword(*password_, key_) || !value3)
            return Answer::Refused;
        auto plain = unscramblePassword(*value3, key_);
        if (!plain)
            return Answer::Refused;
        password_ = std::move(plain);
        return Answer::Ok;
    }
    // Types other than "req_acc_c", unknown ones included, are checked as authentication.
    return value3 && *value3 == scramblePassword(*password_, key_) ? Answer::Ok : Answer::Refused;
}

}  // namespace krv::sim
