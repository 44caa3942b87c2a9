// The camera's connection password, as its access control checks it. The PC never sends the
// password itself: it sends it scrambled with a 32-bit key the camera derives from its own MAC
// address (the last eight characters of the MAC text as a hexadecimal number, 0 when they are
// not hexadecimal digits). This is the camera's own scrambling, written apart from the
// application's, so that each checks the other: each group of four bytes of the UTF-8 password
// (padded with 0xFF) is reversed and XOR-ed with the key's bytes, least significant first, and
// printed as upper-case hexadecimal.
//
// What the camera answers to "accctrl" while a password policy is on:
//   req_acc_a (authentication): "err_no_data" while no password is set; "ok" when value3 is the
//     password scrambled, else "err_acc";
//   req_acc_c with value2 (change): "err_no_data" while none is set; when value2 is the current
//     password scrambled, value3 (unscrambled) becomes the password: "ok"; else "err_acc";
//   req_acc_c without value2 (registration): while none is set, value3 (unscrambled) becomes
//     the password: "ok"; else "err_acc".
// Thread-safe.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace krv::sim {

uint32_t passwordKeyFromMac(const std::string& mac);
std::string scramblePassword(const std::string& password, uint32_t key);
// The password back from its scrambled text; nothing when the text is not well formed.
std::optional<std::string> unscramblePassword(const std::string& scrambled, uint32_t key);

class CameraPassword {
public:
    enum class Answer { Ok, NoData, Refused };

    explicit CameraPassword(uint32_t key) : key_(key) {}

    // Sets the password; nothing means none is set yet.
    void set(std::optional<std::string> password);
    std::optional<std::string> get() const;
    uint32_t key() const { return key_; }

    // The answer to an access request of this type with these values (null when absent).
    Answer check(const std::string& type, const std::optional<std::string>& value2,
                 const std::optional<std::string>& value3);

private:
    const uint32_t key_;
    mutable std::mutex mutex_;  // guards password_
    std::optional<std::string> password_;
};

}  // namespace krv::sim
