// Reading a tag's value and switching the object-added event mode, against a simulated camera.
#include <gtest/gtest.h>

#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Reply;

namespace {

// Builds a reply item: tag and length as 32-bit little-endian words, then the value. Tag
// 0x0E000020 becomes 20 00 00 0E. The length is a separate argument and is not derived from the
// value, so a test can make the two disagree.
std::vector<uint8_t> item(uint32_t tag, uint32_t length, std::vector<uint8_t> value) {
    std::vector<uint8_t> bytes;
    for (uint32_t word : {tag, length})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

class EventTag : public UsbSim {
protected:
    // Sets what camera 0 sends for operation 0x9414. The handler keeps its own copy of the data,
    // because it runs after this method has returned. ReplyShapes calls this again for each case
    // to replace the previous answer.
    void answer(std::vector<uint8_t> data) {
        camera(0).registerOperation(0x9414, DataPhase::In, [data](auto&, auto&, const auto&) {
            Reply r;
            r.data = data;
            return r;
        });
    }
};

}  // namespace

TEST_F(EventTag, ReplyShapes) {
    // A failed read must also leave 0 in the value. The "10 bytes" case is an 8-byte head that
    // claims 4 value bytes but carries only 2.
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        uint8_t result;
        uint32_t value;
    } cases[] = {
        {"full item", item(0x0E000020, 4, {0x78, 0x56, 0x34, 0x12}), 1, 0x12345678},
        {"length 0", item(0x0E000020, 0, {}), 1, 0},
        {"no data", {}, 0, 0},  // over USB an OK without the data phase fails the command
        {"length 4, 10 bytes", item(0x0E000020, 4, {0x01, 0x02}), 0, 0},
        {"shorter than a head", {0x20, 0x00, 0x00}, 0, 0},
    };
    addCamera("SN-TAG");
    const std::string uuid = connect();
    ASSERT_FALSE(uuid.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.reply);
        // A preset that no case expects, so the check shows that the call wrote the value even
        // where it failed.
        uint32_t value = 0xDEADBEEF;
        int err = -1;
        EXPECT_EQ(KRV_func_api_GetEventTag(&value, 0x0E000020, uuid.c_str(), &err), c.result);
        EXPECT_EQ(value, c.value);
    }
    // Only the last operation is looked at, as connecting may have sent others before it. Its
    // single parameter is the requested tag.
    auto ops = camera(0).history();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().code, 0x9414);
    EXPECT_EQ(ops.back().params, std::vector<uint32_t>{0x0E000020});
}

// The null pointer is refused before any command goes out. The history is cleared after
// connecting, so the count covers this call alone.
TEST_F(EventTag, NullValueSendsNothing) {
    addCamera("SN-TAG");
    const std::string uuid = connect();
    camera(0).clearHistory();
    int err = 0;
    EXPECT_EQ(KRV_func_api_GetEventTag(nullptr, 0x0E000020, uuid.c_str(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT);
    EXPECT_EQ(camera(0).countOf(0x9414), 0u);
}

// The caller's mode goes second, after the fixed 0x4002, and the order matters because the
// parameter lists are compared as a whole.
TEST_F(EventTag, ObjectAddedModeIsSentAsTwoParameters) {
    addCamera("SN-TAG");
    const std::string uuid = connect();
    camera(0).registerOperation(0x9603, DataPhase::None,
                                [](auto&, auto&, const auto&) { return Reply{}; });
    int err = -1;
    EXPECT_EQ(KRV_func_api_Chg_ObjctAddEvent(1, uuid.c_str(), &err), 1);
    EXPECT_EQ(err, 0);
    auto ops = camera(0).history();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().code, 0x9603);
    EXPECT_EQ(ops.back().params, (std::vector<uint32_t>{0x4002, 1}));
}
