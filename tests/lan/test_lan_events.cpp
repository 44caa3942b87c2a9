// The event connection of a LAN camera: every event code to its sender, several events in one
// write, events split across writes, and events that stop before their parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network_fixture.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::EventWrite;
using sim::LanEvent;
using test::CallbackLog;
using test::Recorded;

namespace {

// Each test has a simulated camera send raw events and compares them with what CallbackLog
// recorded. SetUp empties the log, adds and finds one camera and keeps the uuid that connecting
// returned, so a test starts with a live connection and no events from an earlier test. A test
// then registers the ids it expects, sends through the camera's ptpip side, and waits for a number
// of recorded events before looking at them.
class LanEvents : public test::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // setup would go on without its network.
        if (IsSkipped())
            return;
        CallbackLog::get().clear();
        addCamera(0, "SIM-A");
        search(4000, 4000);
        uuid = connect("SIM-A");
        ASSERT_FALSE(uuid.empty());
    }
    bool send(const std::vector<LanEvent>& events, EventWrite how = EventWrite::Separate) {
        return cameras[0]->ptpip().sendEvents(events, how);
    }
    std::string uuid;
};

}  // namespace

TEST_F(LanEvents, EveryCodeReachesItsSender) {
    constexpr uint32_t kAnyParam = 0xFFFFFFFF;
    struct Case {
        uint16_t code;
        uint32_t param;
        // Usually equal to type, but 0xC203 is registered under 0x41000015 and arrives with type 4
        // and the progress, 42, as its value.
        uint32_t id;  // the registered id the event arrives under
        uint32_t type, value;
    };
    const Case cases[] = {
        {0xC003, 0x10001, 0x10000000, 0x10000000, 0x10001},
        {0xC004, 0x10001, 0x10000001, 0x10000001, 0x10001},
        {0xC006, 0x10002, 0x10000002, 0x10000002, 0x10002},
        {0xC106, 5, 0x1FF10000, 0x1FF10000, 5},
        {0xC107, 0x02000041, 0x02000041, 0x02000041, 0x02000041},
        {0xC108, 0x1234, 0x10000040, 0x10000040, 0x1234},
        {0xC109, 0x5678, 0x10000043, 0x10000043, 0x5678},
        {0x400B, 0, 0x1FF20003, 0x1FF20003, kAnyParam},            // the sender's own parameter
        {0xC203, 42, 0x41000015, 4, 42},                           // firmware-update progress
        {0xC205, 0x12000011, 0x12000011, 0x12000011, 0x12000011},  // any other: vendor
    };
    // All ids are registered before the first send, so no event can arrive ahead of its
    // registration.
    for (const Case& c : cases)
        CallbackLog::record(c.id);
    for (const Case& c : cases)
        ASSERT_TRUE(send({{c.code, c.param}}));
    const std::vector<Recorded> got = CallbackLog::get().waitFor(std::size(cases));
    ASSERT_EQ(got.size(), std::size(cases));
    // Events are matched to cases by position, so this also checks that they arrive in the order
    // sent.
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, cases[i].type) << std::hex << cases[i].code;
        if (cases[i].value != kAnyParam) {
            EXPECT_EQ(got[i].param, cases[i].value) << std::hex << cases[i].code;
        }
        EXPECT_EQ(got[i].uuid, uuid);
    }
}

TEST_F(LanEvents, WritesOfManyAndOfPiecesGiveWholeEventsInOrder) {
    CallbackLog::record(0x02000041);
    CallbackLog::record(0x10000040);
    const std::vector<LanEvent> pair = {{0xC107, 0x02000041}, {0xC108, 0x77}};
    ASSERT_TRUE(send(pair, EventWrite::Together));
    ASSERT_TRUE(send(pair, EventWrite::Split));
    const std::vector<Recorded> got = CallbackLog::get().waitFor(4);
    ASSERT_EQ(got.size(), 4u);
    // Two sends of the pair give four events: indexes 0 and 2 must be the 0xC107 ones, 1 and 3 the
    // 0xC108 ones.
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, i % 2 == 0 ? 0x02000041u : 0x10000040u);
    }
    // A surplus event could come after the fourth, so the log is counted again after a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CallbackLog::get().events().size(), 4u) << "each split event once, nothing more";
}

TEST_F(LanEvents, EventsWithoutTheirParameter) {
    CallbackLog::record(0x1FF20003);
    CallbackLog::record(0x10000000);
    // The 0xC003 goes first, so the recorded 0x400B also shows that the short event before it did
    // not stop the reading.
    ASSERT_TRUE(send({{0xC003, 1, 0xFFFFFFFF, 14}, {0x400B, 0, 0xFFFFFFFF, 14}}));
    const std::vector<Recorded> got = CallbackLog::get().waitFor(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(CallbackLog::get().events().size(), 1u) << "a 14-byte 0xC003 calls nothing";
    EXPECT_EQ(got[0].type, 0x1FF20003u) << "the reset needs no parameter";
}
