// The camera's side of LAN passwords: its key from the MAC text, its scrambling, and the access
// answers of authentication, registration and change.
#include <gtest/gtest.h>

#include "lan/camera_password.h"

using namespace krv::sim;

// The key is the last eight characters read as hex digits in either case; a shorter text is read
// whole, so ABC gives 0xABC. One character that is no hex digit makes the key 0: with colons the
// last eight are 00:00:11.
TEST(CameraPassword, KeyFromTheLastEightCharactersOfTheMac) {
    struct Case {
        const char* mac;
        uint32_t key;
    };
    const Case cases[] = {
        {"024B52000011", 0x52000011},
        {"024b52abcdef", 0x52ABCDEF},
        {"02:4b:52:00:00:11", 0},
        {"ABC", 0xABC},
        {"", 0},
        {"024B5200001G", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passwordKeyFromMac(c.mac), c.key) << c.mac;
}

TEST(CameraPassword, ScramblingAndBack) {
    struct Case {
        const char* password;
        uint32_t key;
        const char* scrambled;
    };
    // With key 0, Pass is 50 61 73 73 and comes out reversed as 73736150, and the lone 1 is filled
    // up with FF to FFFFFF31. In the second row the reversed 64 63 62 61 meets 04 03 02 01, so
    // each byte becomes 60.
    const Case cases[] = {
        {"abc", 0, "FF636261"},            // padded, each group reversed
        {"abcd", 0x01020304, "60606060"},  // XOR with the key's bytes, lowest first
        {"Passw0rd1", 0, "7373615064723077FFFFFF31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scramblePassword(c.password, c.key), c.scrambled) << c.password;
        EXPECT_EQ(unscramblePassword(c.scrambled, c.key), std::string(c.password)) << c.password;
    }
    // A group is eight hex digits. No digits at all, six of them, or a character that is not hex
    // give no password rather than a partial one.
    EXPECT_FALSE(unscramblePassword("", 0));
    EXPECT_FALSE(unscramblePassword("FF6362", 0)) << "not whole groups";
    EXPECT_FALSE(unscramblePassword("XX636261", 0));
}

TEST(CameraPassword, AccessAnswersThroughRegistrationAuthenticationAndChange) {
    const uint32_t key = 0x52000011;
    const std::string first = scramblePassword("Secret123", key);
    const std::string second = scramblePassword("Other4567", key);
    using A = CameraPassword::Answer;
    // For req_acc_a value2 is a name and value3 the scrambled password; for req_acc_c value2 is
    // the current password and value3 the new one, both scrambled.
    struct Step {
        const char* type;
        std::optional<std::string> value2;
        std::optional<std::string> value3;
        A answer;
        std::optional<std::string> password;  // afterwards
    };
    const std::string pcName = "KARVOTether";
    const Step steps[] = {
        {"req_acc_a", pcName, std::nullopt, A::NoData, std::nullopt},
        {"req_acc_a", pcName, first, A::NoData, std::nullopt},
        {"req_acc_c", std::nullopt, "XYZ", A::Refused, std::nullopt},
        {"req_acc_c", std::nullopt, first, A::Ok, "Secret123"},        // registration
        {"req_acc_c", std::nullopt, second, A::Refused, "Secret123"},  // only while none set
        {"req_acc_a", pcName, first, A::Ok, "Secret123"},
        {"req_acc_a", pcName, second, A::Refused, "Secret123"},
        {"req_acc_a", pcName, std::nullopt, A::Refused, "Secret123"},
        {"req_acc_c", second, first, A::Refused, "Secret123"},  // wrong current one
        {"req_acc_c", first, second, A::Ok, "Other4567"},       // change
        {"req_acc_a", pcName, second, A::Ok, "Other4567"},
    };
    // One object goes through the rows in order, so each row relies on the password left by the
    // rows before it.
    CameraPassword password(key);
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(password.check(s.type, s.value2, s.value3), s.answer) << "step " << n;
        EXPECT_EQ(password.get(), s.password) << "step " << n;
        ++n;
    }
}
