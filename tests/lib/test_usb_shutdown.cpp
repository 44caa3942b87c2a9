// Closing and finishing while USB cameras work: a close or Finish ends a command in flight at
// once instead of waiting out its time-out, nothing of the library runs or calls back after
// Finish, and a close that times out never races a connect.
#include <stdlib.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/device_records.h"
#include "core/library_state.h"
#include "platform/clock.h"
#include "platform/library_thread.h"
#include "support/time_scale.h"
#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Fault;
using krv::sim::Reply;

namespace {

constexpr uint16_t kOpNoData = 0x9903;
constexpr uint32_t kTimeoutEventCode = 0x0E000011;

class UsbShutdown : public UsbSim {
protected:
    std::string connectCamera(size_t index) {
        camera(index).registerOperation(kOpNoData, DataPhase::None,
                                        [](auto&, auto&, const auto&) { return Reply{}; });
        return connect(static_cast<uint32_t>(index));
    }

    template <typename Done>
    static bool waitUntil(Done done) {
        for (int i = 0; i < 1000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }
};

// Real time: the limits are the library's own, so a command that waited them out would show.
class UsbShutdownRealTime : public UsbShutdown {
protected:
    CaseTimeScale scale_{1};
};

struct EndCase {
    const char* name;
    bool finish;  // else CloseDevice
    int commands;  // in flight at once, each from its own thread
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbShutdownEnds : public UsbShutdownRealTime,
                        public ::testing::WithParamInterface<EndCase> {};

TEST_P(UsbShutdownEnds, EveryCommandInFlightEndsAtOnce) {
    ASSERT_EQ(krv::platform::timeScale(), 1u);
    addCamera("SN-A");
    const std::string uuid = connectCamera(0);
    ASSERT_FALSE(uuid.empty());
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(20000, nullptr);
    CallbackLog::record(kTimeoutEventCode);
    camera(0).injectFault(kOpNoData, {Fault::Kind::Hang});
    // The first hangs in the camera; the others wait for their turn at it.
    std::vector<std::future<CommandResult>> commands;
    for (int i = 0; i < GetParam().commands; ++i) {
        commands.push_back(std::async(std::launch::async, [&] {
            return send(uuid, kOpNoData, krv::core::kDataPhaseNone);
        }));
        if (i == 0) {
            ASSERT_TRUE(waitUntil([&] { return camera(0).countOf(kOpNoData) == 1; }));
        }
    }
    const auto record = krv::core::findFirstRecord(uuid.c_str(), krv::core::ConnectionType::Usb);
    ASSERT_TRUE(record);
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard lock(record->lock);
        return record->inFlight.size() == size_t(GetParam().commands);
    }));
    if (GetParam().finish) {
        EXPECT_EQ(KRV_func_api_Finish(), 1);
        EXPECT_EQ(krv::platform::libraryThreadCount(), 0u) << "no library thread is left";
    } else {
        EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    }
    for (auto& command : commands) {
        const CommandResult r = command.get();
        EXPECT_EQ(r.ok, 0u);
        EXPECT_EQ(r.error, 0x30002u)
            << "ended by the close, not by its time-out (0x40009, 0x4000B)";
    }
    EXPECT_TRUE(CallbackLog::get().events().empty()) << "no time-out callback";
    EXPECT_EQ(camera(0).countOf(0x1003), 1u) << "the session was still closed";
}

INSTANTIATE_TEST_SUITE_P(Ends, UsbShutdownEnds,
                         ::testing::Values(EndCase{"Finish", true, 1},
                                           EndCase{"CloseDevice", false, 1},
                                           EndCase{"FinishTwo", true, 2},
                                           EndCase{"CloseDeviceTwo", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stray report waits 4000 library milliseconds: a second in real time here, so that Finish
// comes well within it however loaded the machine.
class UsbShutdownStray : public UsbShutdown {
protected:
    CaseTimeScale scale_{4};
};

TEST_F(UsbShutdownStray, NoStrayReportAfterFinish) {
    ASSERT_EQ(krv::platform::timeScale(), krv::test::followingTheMachine(4));
    addCamera("SN-A");
    const std::string uuid = connectCamera(0);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_DeviceStray);
    camera(0).unplug(0);
    ASSERT_TRUE(waitUntil([] { return krv::core::libraryState().deviceRemoved.load() != 0; }));
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    EXPECT_EQ(krv::platform::libraryThreadCount(), 0u) << "the stray thread was woken and joined";
    const size_t atFinish = CallbackLog::get().events().size();
    // Past the stray thread's grace period.
    std::this_thread::sleep_for(krv::platform::realDuration(4000) * 2);
    EXPECT_EQ(CallbackLog::get().events().size(), atFinish) << "nothing after Finish";
    EXPECT_EQ(atFinish, 0u) << "nor before it: the report was still waiting";
}

// Cameras that stop answering without being unplugged: each session close waits out its
// limit (10000 library milliseconds, two seconds here), and Finish waits for them side by side.
class UsbShutdownFrozen : public UsbShutdown {
protected:
    CaseTimeScale scale_{5};
};

TEST_F(UsbShutdownFrozen, FinishWithFrozenCamerasTakesOneLimit) {
    ASSERT_EQ(krv::platform::timeScale(), krv::test::followingTheMachine(5));
    constexpr size_t kCameras = 3;
    for (size_t i = 0; i < kCameras; ++i) {
        addCamera("SN-" + std::to_string(i));
        ASSERT_FALSE(connectCamera(i).empty());
        camera(i).injectFault(0x1003, {Fault::Kind::Hang});
    }
    const auto limit = krv::platform::realDuration(10000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    const auto took = std::chrono::steady_clock::now() - start;
    // One after another they would take three limits.
    EXPECT_LT(took, limit * 2) << std::chrono::duration<double>(took).count() << " s";
    for (size_t i = 0; i < kCameras; ++i)
        EXPECT_EQ(camera(i).countOf(0x1003), 1u) << "camera " << i << " was asked to close";
    EXPECT_EQ(krv::platform::libraryThreadCount(), 0u);
}

TEST_F(UsbShutdown, ACloseThatTimesOutLeavesAConnectInProgressAlone) {
    addCamera("SN-A");
    addCamera("SN-B");
    const std::string a = connectCamera(0);
    ASSERT_FALSE(a.empty());
    // A's close hangs in its session close past the close's wait, while B's open is slow.
    camera(0).injectFault(0x1003, {Fault::Kind::Hang});
    camera(1).injectFault(0x1002, {Fault::Kind::Delay, 5000});
    auto connecting = std::async(std::launch::async, [&] { return connectCamera(1); });
    ASSERT_TRUE(waitUntil([&] { return camera(1).countOf(0x1002) == 1; }));
    EXPECT_EQ(KRV_func_api_CloseDevice(a.c_str(), nullptr), 1);
    const std::string b = connecting.get();
    ASSERT_FALSE(b.empty());
    const auto record = krv::core::findFirstRecord(b.c_str(), krv::core::ConnectionType::Usb);
    ASSERT_NE(record, nullptr);
    std::lock_guard lock(record->lock);
    EXPECT_NE(record->device, nullptr) << "B's connection kept what it staged";
    EXPECT_NE(record->callback, nullptr);
}

}  // namespace
