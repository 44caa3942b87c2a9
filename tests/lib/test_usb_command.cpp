// The dispatcher and the USB command workers against simulated cameras: the three data phases,
// the first and second time limits per variant, transport errors, unplug and reconnect.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/device_records.h"
#include "core/library_state.h"
#include "support/log_capture.h"
#include "support/time_scale.h"
#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Fault;
using krv::sim::Reply;

namespace {

constexpr uint16_t kOpRead = 0x9901;   // data-in: as many bytes as parameter 1 asks
constexpr uint16_t kOpWrite = 0x9902;  // data-out: answers with the byte count as parameter
constexpr uint16_t kOpPlain = 0x9903;  // no data
constexpr uint32_t kTimeoutEvent = 0x0E000011;

class UsbCommand : public UsbSim {
protected:
    std::string connectCamera(const std::string& serial = "SN-A") {
        krv::sim::Camera& cam = addCamera(serial);
        cam.registerOperation(kOpRead, DataPhase::In, [](auto&, auto&, const auto& op) {
            Reply r;
            for (uint32_t i = 0; i < op.params.at(0); ++i)
                r.data.push_back(static_cast<uint8_t>(i * 7));
            return r;
        });
        cam.registerOperation(kOpWrite, DataPhase::Out, [](auto&, auto&, const auto& op) {
            return Reply{0x2001, {static_cast<uint32_t>(op.data.size())}, {}};
        });
        cam.registerOperation(kOpPlain, DataPhase::None,
                              [](auto&, auto&, const auto&) { return Reply{}; });
        std::string uuid = connect(static_cast<uint32_t>(cameras_.size() - 1));
        EXPECT_FALSE(uuid.empty());
        return uuid;
    }
    static void useVariant(uint32_t variant) {
        KRV_func_api_Set_SendCommand_RetryType_Config(variant, nullptr);
    }
};

TEST_F(UsbCommand, DataInArrivesWhole) {
    std::string uuid = connectCamera();
    CommandResult r = send(uuid, kOpRead, krv::core::kDataPhaseIn, {100000}, {}, 200000);
    ASSERT_EQ(r.ok, 1u);
    EXPECT_EQ(r.response.responseCode, 0x2001);
    ASSERT_EQ(r.in.size(), 100000u);
    for (size_t i = 0; i < r.in.size(); i += 997)
        EXPECT_EQ(r.in[i], static_cast<uint8_t>(i * 7));
}

TEST_F(UsbCommand, DataOutReachesTheCamera) {
    std::string uuid = connectCamera();
    std::vector<uint8_t> out(70000);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>(i);
    CommandResult r = send(uuid, kOpWrite, krv::core::kDataPhaseOut, {1}, out);
    ASSERT_EQ(r.ok, 1u);
    auto history = camera(0).history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().code, kOpWrite);
    EXPECT_EQ(history.back().data, out);
    EXPECT_EQ(+r.response.params[0], 0u);  // response parameters only for 0x1006 and 0x9102
}

TEST_F(UsbCommand, DataPhasesLogTheirSteps) {
    std::string uuid = connectCamera();
    struct Case {
        const char* what;
        uint16_t op;
        uint32_t phase;
        std::vector<uint8_t> out;
        uint32_t capacity;
        const char* step;
        const char* exit;
    } cases[] = {
        {"data-in",
         kOpRead,
         krv::core::kDataPhaseIn,
         {},
         100,
         "SendCommand_Data_from_Device ",
         "Exit SendCommand_Data_from_Device\r\n"},
        {"data-out",
         kOpWrite,
         krv::core::kDataPhaseOut,
         {1, 2, 3},
         0,
         "Krv_lib_wpdif_SendCommand_Data_to_Device ",
         "Exit Krv_lib_wpdif_SendCommand_Data_to_Device \r\n"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ASSERT_EQ(send(uuid, c.op, c.phase, {10}, c.out, c.capacity).ok, 1u) << c.what;
        std::vector<std::string> lines;
        for (int n = 1; n <= 7; ++n)
            lines.push_back(c.step + std::to_string(n) + "\r\n");
        lines.push_back("Exit TRUE: \r\n");
        lines.push_back(c.exit);
        EXPECT_TRUE(log.inOrder(lines)) << c.what << "\n" << log.text();
    }
}

TEST_F(UsbCommand, NoDataWithResponseParameterOnlyForVendorOpen) {
    std::string uuid = connectCamera();
    CommandResult r = send(uuid, 0x9102, krv::core::kDataPhaseNone, {7});
    ASSERT_EQ(r.ok, 1u);
    EXPECT_EQ(+r.response.params[0], 0x4B520001u);
    EXPECT_EQ(send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok, 1u);
}

TEST_F(UsbCommand, OtherResponseFailsWithTheCodeAndNoError) {
    std::string uuid = connectCamera();
    camera(0).injectFault(kOpPlain, {Fault::Kind::Respond, 0, 0x201E});
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.response.responseCode, 0x201E);
    EXPECT_EQ(r.error, 0u);
}

TEST_F(UsbCommand, DataInOfSizeZeroReadsTheResponseAndFails) {
    std::string uuid = connectCamera();
    camera(0).injectFault(kOpRead, {Fault::Kind::DataSize, 0, 0, 0, 1});
    CommandResult r = send(uuid, kOpRead, krv::core::kDataPhaseIn, {50}, {}, 100);
    EXPECT_EQ(r.ok, 0u) << "an OK without the data the operation expects";
    EXPECT_EQ(r.response.responseCode, 0x2001);
    EXPECT_EQ(r.in.size(), 0u);
    EXPECT_EQ(r.error, 0u);
    // The stream stays in step.
    EXPECT_EQ(send(uuid, kOpRead, krv::core::kDataPhaseIn, {10}, {}, 100).in.size(), 10u);
}

TEST_F(UsbCommand, OversizedDataInIsCutToTheCapacity) {
    std::string uuid = connectCamera();
    CommandResult r = send(uuid, kOpRead, krv::core::kDataPhaseIn, {300000}, {}, 1000);
    ASSERT_EQ(r.ok, 1u);
    EXPECT_EQ(r.in.size(), 1000u);
    EXPECT_EQ(r.in[999], static_cast<uint8_t>(999 * 7));
    // The stream stays in step: the next command gets its own answer.
    EXPECT_EQ(send(uuid, kOpRead, krv::core::kDataPhaseIn, {10}, {}, 100).in.size(), 10u);
}

TEST_F(UsbCommand, RefusedBeforeSending) {
    std::string uuid = connectCamera();
    EXPECT_EQ(send("no-such-camera", kOpPlain, krv::core::kDataPhaseNone).error, 0x30002u);
    EXPECT_EQ(send(uuid, kOpPlain, 7).error, 0x10000u);
    EXPECT_EQ(camera(0).countOf(kOpPlain), 0u);
}

TEST_F(UsbCommand, TwoCamerasAreCommandedSideBySide) {
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    ASSERT_NE(a, b);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    // A answers only once B has answered: were commands to two cameras run one after the
    // other, A would never be answered.
    std::mutex lock;
    std::condition_variable changed;
    bool bAnswered = false;
    bool aAnswered = false;
    camera(0).registerOperation(kOpPlain, DataPhase::None, [&](auto&, auto&, const auto&) {
        std::unique_lock guard(lock);
        changed.wait_for(guard, std::chrono::seconds(10), [&] { return bAnswered; });
        return Reply{bAnswered ? uint16_t(0x2001) : uint16_t(0x2002), {}, {}};
    });
    std::thread slow([&] {
        EXPECT_EQ(send(a, kOpPlain, krv::core::kDataPhaseNone).ok, 1u);
        std::lock_guard guard(lock);
        aAnswered = true;
    });
    for (int i = 0; i < 1000 && camera(0).countOf(kOpPlain) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(camera(0).countOf(kOpPlain), 1u) << "A's command is in flight";
    EXPECT_EQ(send(b, kOpRead, krv::core::kDataPhaseIn, {4}, {}, 4).ok, 1u);
    {
        std::lock_guard guard(lock);
        EXPECT_FALSE(aAnswered) << "B was answered while A's command ran";
        bAnswered = true;
    }
    changed.notify_all();
    slow.join();
    EXPECT_TRUE(aAnswered);
}

// ---- time limits, per variant ---------------------------------------------------------------

struct LimitCase {
    const char* name;
    uint32_t variant;
    Fault fault;
    bool callback;  // a time-out callback is registered
    uint32_t ok;
    uint32_t error;
    size_t timeoutEvents;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbCommandLimits : public UsbCommand, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(UsbCommandLimits, FirstAndSecondLimit) {
    const LimitCase& c = GetParam();
    std::string uuid = connectCamera();
    useVariant(c.variant);
    if (c.callback)
        CallbackLog::record(kTimeoutEvent);
    camera(0).injectFault(kOpPlain, c.fault);
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.error, c.error);
    auto events = CallbackLog::get().events();
    ASSERT_EQ(events.size(), c.timeoutEvents);
    for (const auto& e : events) {
        EXPECT_EQ(e.type, kTimeoutEvent);
        EXPECT_EQ(e.param, kTimeoutEvent);
        EXPECT_EQ(e.uuid, uuid);
    }
    // The camera is usable again afterwards: the abandoned transaction was dropped.
    camera(0).clearFaults();
    EXPECT_EQ(send(uuid, kOpRead, krv::core::kDataPhaseIn, {3}, {}, 3).ok, 1u);
}

const Fault kHang{Fault::Kind::Hang};
const Fault kLate{Fault::Kind::Delay, 3500};  // past the first limit, within the second
const Fault kStall{Fault::Kind::TransportError};

INSTANTIATE_TEST_SUITE_P(
    Variants, UsbCommandLimits,
    ::testing::Values(LimitCase{"Hang1", 1, kHang, true, 0, 0x4000B, 1},
                      LimitCase{"Hang3", 3, kHang, true, 0, 0x4000B, 1},
                      LimitCase{"Hang1NoCallback", 1, kHang, false, 0, 0x4000B, 0},
                      LimitCase{"Hang2", 2, kHang, true, 0, 0x40009, 1},
                      LimitCase{"Hang2NoCallback", 2, kHang, false, 0, 0x40009, 0},
                      LimitCase{"Late1", 1, kLate, true, 1, 0x40009, 1},
                      LimitCase{"Late2", 2, kLate, true, 0, 0x40009, 1},
                      LimitCase{"Stall1", 1, kStall, true, 0, 0x4000B, 1},
                      LimitCase{"Stall2", 2, kStall, true, 0, 0x40009, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// When the limits pass, in library time (the test reads the library's own clock, so a slow
// machine only makes the intervals longer): the time-out callback once the first limit has
// passed since the command began, the failure once the second limit (5000 ms more) has passed;
// variant 2 fails at the first. The upper bounds are wide: they catch a limit of another size,
// not a late poll.
struct TimedCase {
    const char* name;
    uint32_t variant;
    uint32_t failAfterMs;  // library ms from the start
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbCommandTimed : public UsbCommand, public ::testing::WithParamInterface<TimedCase> {
protected:
    static void stamp(uint32_t, uint32_t, const char*) {
        calledAt_ = krv::platform::tickCount();
        ++calls_;
    }
    static inline std::atomic<uint32_t> calledAt_{0};
    static inline std::atomic<int> calls_{0};
    CaseTimeScale scale_{kUnhurriedScale};
};

constexpr uint32_t kFirstLimitMs = 2000;
constexpr uint32_t kLateMarginMs = 4000;

TEST_P(UsbCommandTimed, CallbackAtTheFirstLimitFailureAtTheSecond) {
    const TimedCase& c = GetParam();
    std::string uuid = connectCamera();
    useVariant(c.variant);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(kFirstLimitMs, nullptr);
    calls_ = 0;
    CallbackLog::registerFor(kTimeoutEvent, &stamp);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Hang});
    const uint32_t start = krv::platform::tickCount();
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    const uint32_t end = krv::platform::tickCount();
    EXPECT_EQ(r.ok, 0u);
    ASSERT_EQ(calls_.load(), 1);
    const uint32_t callbackMs = calledAt_.load() - start;
    const uint32_t failMs = end - start;
    EXPECT_GE(callbackMs, kFirstLimitMs);
    EXPECT_LE(callbackMs, kFirstLimitMs + kLateMarginMs);
    EXPECT_GE(failMs, c.failAfterMs);
    EXPECT_LE(failMs, c.failAfterMs + kLateMarginMs);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, UsbCommandTimed,
    ::testing::Values(TimedCase{"Variant1", 1, kFirstLimitMs + 5000},
                      TimedCase{"Variant3", 3, kFirstLimitMs + 5000},
                      TimedCase{"Variant2", 2, kFirstLimitMs}),
    [](const auto& info) { return std::string(info.param.name); });

// A data-out command whose camera hangs, or leaves the bus, in its data phase: the command ends
// with its error (or, on a replug, is sent again whole), and the camera takes the next data-out.
struct DataOutCase {
    const char* name;
    uint32_t variant;
    Fault fault;
    uint32_t ok;
    uint32_t error;
    size_t sends;
};

void PrintTo(const DataOutCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbDataOutCut : public UsbCommand, public ::testing::WithParamInterface<DataOutCase> {};

TEST_P(UsbDataOutCut, EndsWithItsErrorAndTheNextGoesThrough) {
    const DataOutCase& c = GetParam();
    std::string uuid = connectCamera();
    useVariant(c.variant);
    CallbackLog::record(kTimeoutEvent);
    CallbackLog::record(NotifyEvent_DeviceStray);
    camera(0).injectFault(kOpWrite, c.fault);
    const std::vector<uint8_t> block(70000, 0x5A);
    CommandResult r = send(uuid, kOpWrite, krv::core::kDataPhaseOut, {}, block);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(camera(0).countOf(kOpWrite), c.sends);
    if (c.ok == 1u) {
        auto history = camera(0).history();
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history.back().data, block) << "sent again whole";
    }
    camera(0).clearFaults();
    const std::vector<uint8_t> next(300, 0x11);
    CommandResult after = send(uuid, kOpWrite, krv::core::kDataPhaseOut, {}, next);
    EXPECT_EQ(after.ok, 1u);
    auto history = camera(0).history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().code, kOpWrite);
    EXPECT_EQ(history.back().data, next);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UsbDataOutCut,
    ::testing::Values(DataOutCase{"Hang1", 1, kHang, 0, 0x4000B, 1},
                      DataOutCase{"Hang2", 2, kHang, 0, 0x40009, 1},
                      DataOutCase{"UnplugReplug1", 1, {Fault::Kind::Unplug, 1000, 0, 0, 1}, 1, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbCommand, NoCallbackAfterTheFirstLimitLeaves20005) {
    std::string uuid = connectCamera();
    camera(0).injectFault(kOpPlain, {Fault::Kind::Delay, 3500});
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 1u);
    EXPECT_EQ(r.error, 0x20005u);
}

// The time-out callback runs on the caller's thread in the middle of that command's
// transaction. A command that it sends to the same camera must not hang either of them (it
// waits on a worker for the transaction, and gives up at its own limits while the caller is in
// the callback); the camera answers the next command.
class UsbCommandFromTimeOut : public UsbCommand {
protected:

    static inline std::string uuid_;
    static inline std::atomic<int> calls_{0};
    static inline std::atomic<uint32_t> innerOk_{2};
    static void sendAgain(uint32_t, uint32_t, const char*) {
        if (calls_++ == 0)
            innerOk_ = send(uuid_, kOpRead, krv::core::kDataPhaseIn, {3}, {}, 3).ok;
    }
};

TEST_F(UsbCommandFromTimeOut, NeitherCommandHangs) {
    uuid_ = connectCamera();
    useVariant(1);
    CallbackLog::registerFor(kTimeoutEvent, &sendAgain);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Delay, 3500});
    send(uuid_, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_GE(calls_.load(), 1);
    EXPECT_NE(innerOk_.load(), 2u) << "the inner command returned";
    camera(0).clearFaults();
    EXPECT_EQ(send(uuid_, kOpRead, krv::core::kDataPhaseIn, {3}, {}, 3).ok, 1u);
}

// ---- unplug during a command ------------------------------------------------------------------

TEST_F(UsbCommand, UnplugAndReplugReconnectsUnderTheSameUuid) {
    std::string uuid = connectCamera();
    CallbackLog::record(NotifyEvent_DeviceStray);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 1000, 0, 0, 1});
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 1u);
    EXPECT_EQ(camera(0).countOf(kOpPlain), 2u);  // sent again on the new connection
    ASSERT_EQ(krv::core::recordCount(), 1u);
    EXPECT_NE(krv::core::findFirstRecord(uuid.c_str(), krv::core::ConnectionType::Usb), nullptr);
    EXPECT_EQ(send(uuid, kOpRead, krv::core::kDataPhaseIn, {2}, {}, 2).ok, 1u);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);  // the stray event comes also after a reconnect
    EXPECT_EQ(events[0].type, NotifyEvent_DeviceStray);
    EXPECT_EQ(events[0].uuid, uuid);
}

TEST_F(UsbCommand, UnplugForGoodFailsAfterSevenTries) {
    std::string uuid = connectCamera();
    camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 0});
    LogCapture log;
    const uint32_t start = krv::platform::tickCount();
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    const uint32_t tookMs = krv::platform::tickCount() - start;
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.error, 0x4000Bu);
    EXPECT_GE(tookMs, 7u * 500u) << "500 library ms before each of the seven tries";
    EXPECT_EQ(krv::core::recordCount(), 0u);
    EXPECT_EQ(log.count("Re-Connect:Start  Search and Connect \r\n"), 7u);
    EXPECT_EQ(log.count("Re-Connect:Failed Search and Connect \r\n"), 7u);
    EXPECT_EQ(log.count("Re-Connect:Failed 5times exit SendCommand \r\n"), 1u);
}

struct ReconnectCase {
    const char* name;
    uint32_t variant;
    int unplugs;  // the camera leaves the bus at each of the first `unplugs` sends
    uint32_t ok;
    uint32_t error;
    size_t sends;
    const char* line;  // the log line that shows the ending
};

void PrintTo(const ReconnectCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbReconnect : public UsbCommand, public ::testing::WithParamInterface<ReconnectCase> {};

TEST_P(UsbReconnect, SendsAgainAtMostThreeTimes) {
    const ReconnectCase& c = GetParam();
    std::string uuid = connectCamera();
    useVariant(c.variant);
    // The removal reaches the command through the event thread. The default first limit is a
    // fraction of a second of real time under the tests' time scale, which a loaded machine may
    // let pass first, and that rightly leaves 0x20005; this test is about the reconnects. 60 s
    // (3 s of real time) still passed once with two suites running at once: 10 minutes.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(600000, nullptr);
    // Each unplug's stray event comes on a thread of its own, a moment later; with no callback
    // for it, it sets the library's last error (0x20005), which may land after the command and
    // before the error is read.
    CallbackLog::record(NotifyEvent_DeviceStray);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 1000, 0, 0, c.unplugs});
    LogCapture log;
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(camera(0).countOf(kOpPlain), c.sends);
    EXPECT_EQ(log.count(c.line), 1u) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, UsbReconnect,
    ::testing::Values(ReconnectCase{"Variant3ReconnectsAndSendsAgain", 3, 1, 1, 0, 2,
                                    "Re-Connect:Successt Search and Connect \r\n"},
                      ReconnectCase{"AFourthReconnectIsRefused", 1, 4, 0, 0x4000B, 4,
                                    "Re-Connect:Retry Cnt is over 3 and Exit \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// One of two cameras unplugged: nothing reconnects it (its stray tells the application), and its
// commands, the one under way at the unplug and those sent before the stray is handled, end at
// once instead of waiting out both time limits (long enough here that a wait shows) on a device
// that is gone. The other camera goes on.
struct GoneCase {
    const char* name;
    uint32_t variant;
    bool inFlight;  // the unplug comes in the middle of the command, else before it
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbCommandGone : public UsbCommand, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(UsbCommandGone, EndsAtOnceWithoutTimeOut) {
    const GoneCase& c = GetParam();
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    useVariant(c.variant);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    CallbackLog::record(kTimeoutEvent);
    CallbackLog::record(NotifyEvent_DeviceStray);
    size_t sendsBefore = 0;
    if (c.inFlight) {
        camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 0, 0, 0, 1});
    } else {
        carrier(0).unplug(0);
        auto* record = krv::core::findFirstRecord(a.c_str(), krv::core::ConnectionType::Usb).get();
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 2000 && !record->removed.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(record->removed.load()) << "the removal reached the library";
        sendsBefore = camera(0).countOf(kOpPlain);
    }
    CommandResult r = send(a, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.error, 0x40009u);
    if (!c.inFlight) {
        EXPECT_EQ(camera(0).countOf(kOpPlain), sendsBefore) << "nothing sent to a device gone";
    }
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u) << "its stray, and no time-out";
    EXPECT_EQ(events[0].type, NotifyEvent_DeviceStray);
    EXPECT_EQ(events[0].uuid, a);
    EXPECT_EQ(krv::core::libraryState().deviceRemoved.load(), 0u);
    EXPECT_EQ(send(b, kOpRead, krv::core::kDataPhaseIn, {3}, {}, 3).ok, 1u);
    EXPECT_EQ(CallbackLog::get().events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    OneOfTwo, UsbCommandGone,
    ::testing::Values(GoneCase{"InFlight1", 1, true}, GoneCase{"InFlight3", 3, true},
                      GoneCase{"InFlight2", 2, true}, GoneCase{"SentAfter1", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbCommand, ReconnectTakesTheSameCameraNotAnother) {
    // Another camera of the same model sits on the bus but is not connected.
    addCamera("SN-OTHER");
    std::string uuid = connectCamera("SN-A");
    camera(1).injectFault(kOpPlain, {Fault::Kind::Unplug, 1000, 0, 0, 1});
    EXPECT_EQ(send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok, 1u);
    EXPECT_EQ(camera(1).countOf(kOpPlain), 2u);
    EXPECT_EQ(camera(0).countOf(kOpPlain), 0u);
    EXPECT_EQ(carrier(0).openConnections(), 0u);
}

TEST_F(UsbCommand, AReconnectFindsTheUsbCameraWhileTheLibraryIsOnTheLan) {
    // A LAN camera connected beside it leaves the library's connection type on the LAN.
    std::string uuid = connectCamera();
    ASSERT_EQ(KRV_func_api_ptpip_Set_Connection_Type(1, nullptr), 1);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 1000, 0, 0, 1});
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 1u);
    EXPECT_EQ(camera(0).countOf(kOpPlain), 2u);
    EXPECT_NE(krv::core::findFirstRecord(uuid.c_str(), krv::core::ConnectionType::Usb), nullptr);
    int32_t type = -1;
    ASSERT_EQ(KRV_func_api_ptpip_Get_Connection_Type(&type, nullptr), 1);
    EXPECT_EQ(type, 1) << "the reconnect leaves the library's connection type alone";
}

TEST_F(UsbCommand, Variant2DoesNotReconnect) {
    std::string uuid = connectCamera();
    useVariant(2);
    camera(0).injectFault(kOpPlain, {Fault::Kind::Unplug, 500, 0, 0, 1});
    CommandResult r = send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.error, 0x40009u);
    EXPECT_EQ(camera(0).countOf(kOpPlain), 1u);
}

}  // namespace
