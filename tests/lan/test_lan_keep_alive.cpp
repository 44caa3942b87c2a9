// The keep-alive of a LAN camera: three failed getstate requests make the camera lost (id 4),
// a successful command in between starts the count again, the pause after no answer is
// shorter, and a first answer that is not "ok" still starts the keep-alive.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/device_records.h"
#include "network_fixture.h"
#include "ptpip/device_table.h"
#include "ptpip/lan_devices.h"
#include "support/log_capture.h"
#include "support/time_scale.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::StateAnswer;
using Clock = std::chrono::steady_clock;

namespace {

struct KeepAliveCommands : test::UsbSim {
    using UsbSim::send;
};

class LanKeepAlive : public test::NetworkTest {
protected:
    size_t stateRequests() { return cameras[0]->cgi().stateRequests().size(); }
    // Requests come a keep-alive pause (library time) apart: the bound follows the scale.
    bool waitForStateRequests(size_t n) {
        const auto end = Clock::now() + std::chrono::milliseconds(test::stretchedMs(5000));
        while (stateRequests() < n && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return stateRequests() >= n;
    }
};

}  // namespace

TEST_F(LanKeepAlive, ThreeFailuresMakeTheCameraLost) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    const uint32_t index = events.of(1)[0].info.index;
    ASSERT_TRUE(waitForStateRequests(2));  // at the connect and the thread's first
    const size_t before = stateRequests();
    cameras[0]->cgi().setStateAnswer(StateAnswer::Error);
    ASSERT_TRUE(events.waitFor(4, 1));
    EXPECT_EQ(stateRequests() - before, 3u);
    EXPECT_EQ(events.of(4)[0].uuid, uuid);
    // Everything of the camera goes once the callback returned: its records, its lock, its
    // found-camera entry.
    for (int i = 0; i < 200 && ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(core::findFirstRecord(uuid.c_str(), core::ConnectionType::Lan));
    EXPECT_FALSE(ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()));
    EXPECT_FALSE(core::networkLockOf(uuid.c_str()));
    auto entry = ptpip::foundCamera(index);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->cameraAddress.family, 0) << "cleared";
    EXPECT_EQ(KeepAliveCommands::send(uuid, 0x9102, core::kDataPhaseNone).ok, 0u);
    for (int i = 0; i < 200 && cameras[0]->ptpip().sessionOpen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(cameras[0]->ptpip().sessionOpen()) << "the connections were closed";
}

// The command must come between the second failure and the third request: one keep-alive pause
// (5000 library ms), which at the tests' scale was a quarter second of real time, too short for
// a loaded machine, where the third failure came first. A second of real time here.
class LanKeepAliveCount : public LanKeepAlive {
protected:
    test::CaseTimeScale scale_{5};
};

TEST_F(LanKeepAliveCount, EachAnswerIsLoggedOnce) {
    test::LogCapture log;
    const std::string uuid = connectOne();
    // Finish right after the camera saw the third request would cut the library before it
    // read that answer: it waits for the answer to be logged, and the next request is a
    // keep-alive pause away (a second of real time here: at the tests' quarter second a loaded
    // machine reached Finish after the fourth request had gone out, and Finish ends a request
    // in flight before its answer is read).
    const char* answered = "Receive keep alive response1\n";
    const auto end = Clock::now() + std::chrono::milliseconds(test::stretchedMs(15000));
    while (log.count(answered) < 3 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(log.count(answered), 3u);
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    EXPECT_EQ(log.count(answered), stateRequests());
}

TEST_F(LanKeepAliveCount, ASuccessfulCommandStartsTheCountAgain) {
    const std::string uuid = connectOne();
    ASSERT_TRUE(waitForStateRequests(2));
    const size_t before = stateRequests();
    cameras[0]->cgi().setStateAnswer(StateAnswer::Error);
    ASSERT_TRUE(waitForStateRequests(before + 2));
    uint32_t session = 0;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
    const size_t atCommand = stateRequests();
    ASSERT_TRUE(events.waitFor(4, 1));
    // Three failures after the command; the first may be a request the camera saw before the
    // command returned and the library read after it (a loaded machine lets one be on its way).
    // Without the new count, at most one more request would follow.
    EXPECT_GE(stateRequests() - atCommand, 2u) << "three more failures after the command";
}

TEST_F(LanKeepAlive, NoAnswerIsAskedAgainSooner) {
    const std::string uuid = connectOne();
    ASSERT_TRUE(waitForStateRequests(3));  // two in the normal cadence
    cameras[0]->cgi().setStateAnswer(StateAnswer::Close);
    ASSERT_TRUE(events.waitFor(4, 1));
    const auto times = cameras[0]->cgi().stateRequests();
    ASSERT_GE(times.size(), 5u);
    const auto normal = times[2] - times[1];
    const auto afterNoAnswer = times.back() - times[times.size() - 2];
    EXPECT_LT(afterNoAnswer * 2, normal) << "1000 ms after no answer, 5000 ms otherwise";
}

TEST_F(LanKeepAlive, AFirstAnswerThatIsNotOkStillStartsTheKeepAlive) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    cameras[0]->cgi().setStateAnswer(StateAnswer::Error);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    ASSERT_TRUE(events.waitFor(4, 1)) << "the loss is noticed";
    EXPECT_EQ(cameras[0]->cgi().stateRequests().size(), 3u) << "the first answer counted";
}
