// The USB scenarios that matter, each run once over the socket pipe and once over libusb
// against the emulated bus, in one process: the results and the operations the camera saw
// must be the same.
#include <sstream>
#include <thread>

#include "core/device_records.h"
#include "model/profile.h"
#include "platform/clock.h"
#include "support/emulated_usb.h"
#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Fault;
using krv::sim::Reply;

namespace {

constexpr uint16_t kOpRead = 0x9901;   // data-in: parameter 1 bytes of a pattern
constexpr uint16_t kOpPlain = 0x9903;  // no data
constexpr uint16_t kOpRelease = 0x9904;  // no data; the camera then reports a new object
constexpr uint16_t kOpWrite = 0x9905;    // data-out
constexpr uint32_t kNewObject = 0x00A0B0C0;
// Library ms: minutes of real time, for the commands whose limits are not the point: the
// emulated bus answers far slower than a camera's bus, the more so on a loaded machine.
constexpr uint32_t kSlowLimitMs = 20u * 60 * 1000;

uint8_t patternAt(uint64_t at) {
    return static_cast<uint8_t>((at * 131) ^ (at >> 13));
}

enum class Pipe { Socket, Libusb };

// What a scenario saw: its facts in order, and the operations each camera received.
struct Seen {
    std::vector<std::string> facts;
    std::vector<std::vector<uint16_t>> operations;

    template <typename T>
    void note(const std::string& what, T value) {
        std::ostringstream text;
        text << what << "=" << std::hex << value;
        facts.push_back(text.str());
    }
};

class UsbPipes;
struct Scenario {
    const char* name;
    void (*run)(UsbPipes& t, Seen& r);
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class UsbPipes : public UsbSim, public ::testing::WithParamInterface<Scenario> {
public:
    using UsbSim::camera;
    using UsbSim::carrier;
    using UsbSim::send;

    // A camera on the current pipe: with its operations for the scenarios. Its interrupt
    // endpoint takes packets of `interruptPacket` bytes (0: it has none), and it sends its events
    // in such packets over the socket pipe too.
    void plug(const std::string& serial, uint16_t productId = 0x2382,
              uint16_t interruptPacket = 64) {
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
        profile.identity.usbProductId = productId;
        profile.identity.serial = serial;
        krv::sim::Camera& cam = serveCamera(profile);
        carrier(cameras_.size() - 1).setEventPacketSize(interruptPacket);
        cam.registerOperation(kOpRead, DataPhase::In, [](auto&, auto&, const auto& op) {
            Reply r;
            r.data.stream.size = op.params.at(0);
            r.data.stream.fill = [](uint64_t at, uint8_t* out, size_t n) {
                for (size_t i = 0; i < n; ++i)
                    out[i] = patternAt(at + i);
            };
            return r;
        });
        cam.registerOperation(kOpPlain, DataPhase::None,
                              [](auto&, auto&, const auto&) { return Reply{}; });
        cam.registerOperation(kOpRelease, DataPhase::None,
                              [](auto&, auto&, const auto&) { return Reply{}; });
        cam.registerOperation(kOpWrite, DataPhase::Out,
                              [](auto&, auto&, const auto&) { return Reply{}; });
        if (pipe_ == Pipe::Libusb) {
            unsetenv("KRVPTPIF_SIMULATED_USB");
            auto& device = bus_->add(carrier(cameras_.size() - 1).socketPath(),
                                     static_cast<int>(cameras_.size()), interruptPacket);
            devices_.push_back(&device);
            ASSERT_TRUE(device.waitPresent(true));
        }
    }

    // Lists the cameras; the serial numbers in the order listed (empty on failure).
    std::vector<std::string> search(Seen& r) {
        auto table = std::make_unique<PnpDeviceTable>();
        std::memset(table.get(), 0, sizeof(PnpDeviceTable));
        int err = 0;
        const uint8_t ok = KRV_func_api_GetPnPDeviceInfo(table.get(), &err);
        r.note("search", +ok);
        r.note("search.err", err);
        r.note("search.count", table->count);
        std::vector<std::string> serials;
        for (uint32_t i = 0; i < table->count; ++i) {
            std::u16string path(table->device_path[i]);
            std::string narrow(path.begin(), path.end());
            serials.push_back(narrow.substr(narrow.rfind('#') + 1));
            free(table->device_path[i]);
        }
        return serials;
    }

    // Connects the camera of `serial`; its uuid, or "".
    std::string connectSerial(const std::string& serial, Seen& r) {
        std::vector<std::string> serials = search(r);
        for (uint32_t i = 0; i < serials.size(); ++i) {
            if (serials[i] == serial) {
                std::string uuid = connect(i);
                r.note("connect." + serial, !uuid.empty());
                return uuid;
            }
        }
        r.note("connect." + serial, "not listed");
        return {};
    }

    Seen runOver(Pipe pipe) {
        pipe_ = pipe;
        if (pipe == Pipe::Libusb)
            bus_ = std::make_unique<EmulatedUsb>();
        else
            publish();  // no camera yet: the library searches the socket pipe all the same
        KRV_func_api_Init();
        CallbackLog::get().clear();
        Seen r;
        GetParam().run(*this, r);
        for (auto& c : cameras_) {
            std::vector<uint16_t> codes;
            for (const auto& op : c.camera->history())
                codes.push_back(op.code);
            r.operations.push_back(codes);
        }
        KRV_func_api_Finish();
        for (const auto& record : krv::core::recordsSnapshot())
            krv::core::removeRecord(record);  // the next run starts without them
        for (auto& c : cameras_)
            c.carrier->stop();
        cameras_.clear();
        devices_.clear();
        bus_.reset();
        return r;
    }

    EmulatedUsb::Device& device(size_t i) { return *devices_.at(i); }
    // For a case of the libusb pipe alone.
    void useLibusb() {
        pipe_ = Pipe::Libusb;
        bus_ = std::make_unique<EmulatedUsb>();
        KRV_func_api_Init();
        CallbackLog::get().clear();
    }
    Pipe pipe() const { return pipe_; }

protected:
    void SetUp() override {}
    void TearDown() override {}

    Pipe pipe_ = Pipe::Socket;
    std::unique_ptr<EmulatedUsb> bus_;
    std::vector<EmulatedUsb::Device*> devices_;
};

// ---- the scenarios ----------------------------------------------------------------------------

void connectOne(UsbPipes& t, Seen& r) {
    t.plug("SN-ONE");
    std::string uuid = t.connectSerial("SN-ONE", r);
    ASSERT_FALSE(uuid.empty());
    r.note("plain", UsbPipes::send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok);
}

void connectTwo(UsbPipes& t, Seen& r) {
    t.plug("SN-A");
    t.plug("SN-B");
    std::string a = t.connectSerial("SN-A", r);
    std::string b = t.connectSerial("SN-B", r);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    r.note("distinct", a != b);
    r.note("records", krv::core::recordCount());
    r.note("a", UsbPipes::send(a, kOpRead, krv::core::kDataPhaseIn, {10}, {}, 10).in.size());
    r.note("b", UsbPipes::send(b, kOpPlain, krv::core::kDataPhaseNone).ok);
}

void getDeviceInfo(UsbPipes& t, Seen& r) {
    t.plug("SN-INFO");
    std::string uuid = t.connectSerial("SN-INFO", r);
    ASSERT_FALSE(uuid.empty());
    CommandResult c = UsbPipes::send(uuid, 0x1001, krv::core::kDataPhaseIn, {}, {}, 4096);
    r.note("ok", c.ok);
    r.note("response", c.response.responseCode);
    r.note("size", c.in.size());
    r.note("bytes", std::string(c.in.begin(), c.in.end()));
}

void settingGetAndSet(UsbPipes& t, Seen& r) {
    t.plug("SN-SET");
    std::string uuid = t.connectSerial("SN-SET", r);
    ASSERT_FALSE(uuid.empty());
    uint32_t value = 0;
    r.note("open", +KRV_func_api_OpenSession(1, &value, uuid.c_str(), nullptr));
    int aperture = 0, err = -1;
    r.note("get", +KRV_func_api_Aperture_GetParam(&aperture, uuid.c_str(), &err));
    r.note("value", aperture);
    r.note("set", +KRV_func_api_Aperture_Set_Param(56, uuid.c_str(), &err));
    r.note("set.err", err);
    r.note("get", +KRV_func_api_Aperture_GetParam(&aperture, uuid.c_str(), &err));
    r.note("value", aperture);
}

void releaseWithObjectEvent(UsbPipes& t, Seen& r) {
    t.plug("SN-REL");
    std::string uuid = t.connectSerial("SN-REL", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_ObjectAdded);
    r.note("release", UsbPipes::send(uuid, kOpRelease, krv::core::kDataPhaseNone).ok);
    t.camera(0).emitEvent(0x4002, {kNewObject});
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    r.note("event", events[0].type);
    r.note("object", events[0].param);
    r.note("same camera", events[0].uuid == uuid);
}

// A camera whose interrupt packets are 8 bytes: an event of one parameter (16 bytes) fills
// whole packets, so no short packet ends its transfer, and the next events go on in it.
void eventsInSmallPackets(UsbPipes& t, Seen& r) {
    t.plug("SN-EVT", 0x2382, 8);
    std::string uuid = t.connectSerial("SN-EVT", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_ObjectAdded);
    const std::vector<uint32_t> objects = {kNewObject, kNewObject + 1, kNewObject + 2};
    for (uint32_t object : objects)
        t.camera(0).emitEvent(0x4002, {object});
    // Two parameters: 20 bytes, ended by a short packet.
    t.camera(0).emitEvent(0x4002, {kNewObject + 3, 7});
    auto events = CallbackLog::get().waitFor(4);
    ASSERT_EQ(events.size(), 4u);
    for (const auto& e : events) {
        r.note("event", e.type);
        r.note("object", e.param);
        r.note("same camera", e.uuid == uuid);
    }
}

// A burst of events in packets of 8 bytes, of whole packets but one (24 bytes: its transfer
// goes on as well): the transfers end when the library's buffer is full, so events are split
// across reads and several come in one. Every one is delivered, in order.
void eventBurstInSmallPackets(UsbPipes& t, Seen& r) {
    t.plug("SN-BURST", 0x2382, 8);
    std::string uuid = t.connectSerial("SN-BURST", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_ObjectAdded);
    const std::vector<std::vector<uint32_t>> params = {
        {kNewObject},     {kNewObject + 1}, {kNewObject + 2}, {kNewObject + 3, 1, 2},
        {kNewObject + 4}, {kNewObject + 5}, {kNewObject + 6}};
    for (const auto& p : params)
        t.camera(0).emitEvent(0x4002, p);
    auto events = CallbackLog::get().waitFor(params.size());
    ASSERT_EQ(events.size(), params.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].param, params[i][0]) << i;
        r.note("object", events[i].param);
        r.note("same camera", events[i].uuid == uuid);
    }
}

// Data-out containers of whole packets: one of exactly one packet, and one longer than the
// transport's first piece. Each ends with a zero-length packet, and only at its end.
void sendWholePackets(UsbPipes& t, Seen& r) {
    t.plug("SN-OUT");
    std::string uuid = t.connectSerial("SN-OUT", r);
    ASSERT_FALSE(uuid.empty());
    // A minute: a container the camera never takes as whole fails in seconds.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    for (size_t size : {size_t{512 - 12}, size_t{(200u << 10) - 12}}) {
        std::vector<uint8_t> out(size);
        for (size_t i = 0; i < size; ++i)
            out[i] = patternAt(i);
        CommandResult c = UsbPipes::send(uuid, kOpWrite, krv::core::kDataPhaseOut, {}, out);
        r.note("write.ok", c.ok);
        const auto history = t.camera(0).history();
        ASSERT_FALSE(history.empty());
        r.note("write.received", history.back().data == out);
    }
    if (t.pipe() == Pipe::Libusb) {
        EXPECT_EQ(t.device(0).cutContainers(), 0u) << "a transfer ended inside its container";
    }
}

void download100MiB(UsbPipes& t, Seen& r) {
    t.plug("SN-BIG");
    std::string uuid = t.connectSerial("SN-BIG", r);
    ASSERT_FALSE(uuid.empty());
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(kSlowLimitMs, nullptr);
    constexpr uint32_t kSize = 100u << 20;
    CommandResult c = UsbPipes::send(uuid, kOpRead, krv::core::kDataPhaseIn, {kSize}, {}, kSize);
    r.note("ok", c.ok);
    r.note("size", c.in.size());
    size_t wrong = 0;
    for (size_t i = 0; i < c.in.size(); ++i)
        wrong += c.in[i] != patternAt(i);
    r.note("wrong bytes", wrong);
}

void stallCleared(UsbPipes& t, Seen& r) {
    t.plug("SN-STALL");
    std::string uuid = t.connectSerial("SN-STALL", r);
    ASSERT_FALSE(uuid.empty());
    KRV_func_api_Set_SendCommand_RetryType_Config(2, nullptr);
    t.camera(0).injectFault(kOpPlain, {Fault::Kind::TransportError, 0, 0, 0, 1});
    CommandResult c = UsbPipes::send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    r.note("stalled.ok", c.ok);
    r.note("stalled.error", c.error);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(kSlowLimitMs, nullptr);  // the resync's turn
    CommandResult next = UsbPipes::send(uuid, kOpRead, krv::core::kDataPhaseIn, {5}, {}, 5);
    r.note("next.ok", next.ok);
    r.note("next.size", next.in.size());
    if (t.pipe() == Pipe::Libusb) {
        EXPECT_GE(t.device(0).clearHalts(), 1u) << "the halted endpoint was cleared";
    }
}

void neverAnswered(UsbPipes& t, Seen& r) {
    t.plug("SN-HANG");
    std::string uuid = t.connectSerial("SN-HANG", r);
    ASSERT_FALSE(uuid.empty());
    KRV_func_api_Set_SendCommand_RetryType_Config(2, nullptr);
    t.camera(0).injectFault(kOpPlain, {Fault::Kind::Hang, 0, 0, 0, 1});
    CommandResult c = UsbPipes::send(uuid, kOpPlain, krv::core::kDataPhaseNone);
    r.note("hung.ok", c.ok);
    r.note("hung.error", c.error);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(kSlowLimitMs, nullptr);  // the resync's turn
    CommandResult next = UsbPipes::send(uuid, kOpRead, krv::core::kDataPhaseIn, {7}, {}, 7);
    r.note("next.ok", next.ok);
    r.note("next.size", next.in.size());
    if (t.pipe() == Pipe::Libusb) {
        EXPECT_GE(t.device(0).resets(), 1u) << "the abandoned transaction was reset";
    }
}

// Plugged in after the library started: the next search finds it. Unplugged for good: the
// event sink reports the removal, and the next search lists nothing.
void pluggedLaterAndUnplugged(UsbPipes& t, Seen& r) {
    t.search(r);
    t.plug("SN-LATE");
    std::string uuid = t.connectSerial("SN-LATE", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_DeviceStray);
    t.camera(0).unplug(0);
    if (t.pipe() == Pipe::Libusb) {
        ASSERT_TRUE(t.device(0).waitPresent(false));
    }
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    r.note("stray", events[0].type);
    r.note("stray camera", events[0].uuid == uuid);
    t.search(r);
}

// Another program holds the camera: the connect fails with a code of its own, and succeeds
// once the camera is let go.
void heldByAnotherProgram(UsbPipes& t, Seen& r) {
    t.plug("SN-HELD");
    t.carrier(0).setHeldElsewhere(true);
    r.note("held.connect", !t.connectSerial("SN-HELD", r).empty());
    r.note("held.error", Krv_func_api_Get_Error());
    t.carrier(0).setHeldElsewhere(false);
    std::string uuid = t.connectSerial("SN-HELD", r);
    ASSERT_FALSE(uuid.empty());
    r.note("plain", UsbPipes::send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok);
}

void unplugDuringDownloadAndReplug(UsbPipes& t, Seen& r) {
    t.plug("SN-GONE");
    std::string uuid = t.connectSerial("SN-GONE", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_DeviceStray);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(kSlowLimitMs, nullptr);
    // The camera stops half-way through the data and leaves the bus; it comes back later.
    t.carrier(0).pauseDataAfter(8u << 20);
    CommandResult c;
    std::thread download([&] {
        c = UsbPipes::send(uuid, kOpRead, krv::core::kDataPhaseIn, {32u << 20}, {}, 32u << 20);
    });
    for (int i = 0; i < 2000 && t.camera(0).countOf(kOpRead) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    t.camera(0).unplug(2000);
    t.carrier(0).resumeData();
    download.join();
    r.note("download.ok", c.ok);
    r.note("download.error", c.error);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    r.note("stray", events[0].type);
    r.note("stray camera", events[0].uuid == uuid);
    // Back on the bus: the same uuid answers again.
    for (int i = 0; i < 500 && !t.carrier(0).plugged(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (t.pipe() == Pipe::Libusb) {
        ASSERT_TRUE(t.device(0).waitPresent(true));
    }
    std::string again = t.connectSerial("SN-GONE", r);
    r.note("same uuid", again == uuid);
    CommandResult next = UsbPipes::send(again, kOpRead, krv::core::kDataPhaseIn, {9}, {}, 9);
    r.note("next.ok", next.ok);
    r.note("next.size", next.in.size());
}

TEST_P(UsbPipes, SameOverBothPipes) {
    ASSERT_TRUE(EmulatedUsb::available()) << "run under umockdev-wrapper";
    const Seen overSocket = runOver(Pipe::Socket);
    ASSERT_FALSE(HasFatalFailure());
    const Seen overLibusb = runOver(Pipe::Libusb);
    EXPECT_EQ(overSocket.facts, overLibusb.facts);
    EXPECT_EQ(overSocket.operations, overLibusb.operations);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, UsbPipes,
    ::testing::Values(Scenario{"ConnectOne", connectOne}, Scenario{"ConnectTwo", connectTwo},
                      Scenario{"GetDeviceInfo", getDeviceInfo},
                      Scenario{"SettingGetAndSet", settingGetAndSet},
                      Scenario{"ReleaseWithObjectEvent", releaseWithObjectEvent},
                      Scenario{"EventsInSmallPackets", eventsInSmallPackets},
                      Scenario{"EventBurstInSmallPackets", eventBurstInSmallPackets},
                      Scenario{"SendWholePackets", sendWholePackets},
                      Scenario{"Download100MiB", download100MiB},
                      Scenario{"StallCleared", stallCleared},
                      Scenario{"NeverAnswered", neverAnswered},
                      Scenario{"HeldByAnotherProgram", heldByAnotherProgram},
                      Scenario{"PluggedLaterAndUnplugged", pluggedLaterAndUnplugged},
                      Scenario{"UnplugDuringDownloadAndReplug", unplugDuringDownloadAndReplug}),
    [](const auto& info) { return std::string(info.param.name); });

// A kernel driver bound to the interface lets go for the session and gets it back at the close.
class LibusbOnly : public UsbPipes {};

TEST_F(LibusbOnly, KernelDriverDetachedForTheSessionAndGivenBack) {
    ASSERT_TRUE(EmulatedUsb::available()) << "run under umockdev-wrapper";
    useLibusb();
    plug("SN-DRV");
    device(0).bindKernelDriver();
    Seen r;
    std::string uuid = connectSerial("SN-DRV", r);
    ASSERT_FALSE(uuid.empty());
    EXPECT_FALSE(device(0).kernelDriverBound());
    EXPECT_EQ(device(0).detaches(), 1u);
    EXPECT_TRUE(send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok);
    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    EXPECT_TRUE(device(0).kernelDriverBound()) << "given back at the close";
    EXPECT_EQ(device(0).reattaches(), 1u);
    KRV_func_api_Finish();
    carrier(0).stop();
}


// An event pipe whose transfers fail is tried again after a pause, not at once for as long as
// the fault lasts; the events are read again once it ends.
TEST_F(LibusbOnly, AFailingEventPipeIsTriedAgainAfterAPause) {
    ASSERT_TRUE(EmulatedUsb::available()) << "run under umockdev-wrapper";
    useLibusb();
    plug("SN-IRQ");
    Seen r;
    std::string uuid = connectSerial("SN-IRQ", r);
    ASSERT_FALSE(uuid.empty());
    CallbackLog::record(NotifyEvent_ObjectAdded);
    device(0).failInterrupt(true);
    const size_t before = device(0).interruptTransfers();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const size_t tries = device(0).interruptTransfers() - before;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    device(0).failInterrupt(false);
    // The event thread's pause is its wait slice of 200 library ms.
    const double pauseMs = 200.0 / krv::platform::timeScale();
    EXPECT_LE(tries, size_t(2 * waited / pauseMs) + 10) << "tried again without a pause";
    EXPECT_GE(tries, 1u);
    camera(0).emitEvent(0x4002, {kNewObject});
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].param, kNewObject);
    KRV_func_api_Finish();
    carrier(0).stop();
}

// A camera without an interrupt endpoint has no transfer under way while idle: its unplug
// reaches the library through libusb's hot-plug event alone.
TEST_F(LibusbOnly, AnIdleCameraWithoutAnEventPipeIsReportedGone) {
    ASSERT_TRUE(EmulatedUsb::available()) << "run under umockdev-wrapper";
    useLibusb();
    plug("SN-NOIRQ", 0x2382, 0);
    Seen r;
    std::string uuid = connectSerial("SN-NOIRQ", r);
    ASSERT_FALSE(uuid.empty());
    EXPECT_TRUE(send(uuid, kOpPlain, krv::core::kDataPhaseNone).ok);
    CallbackLog::record(NotifyEvent_DeviceStray);
    camera(0).unplug(0);
    ASSERT_TRUE(device(0).waitPresent(false));
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u) << "the unplug was not reported";
    EXPECT_EQ(events[0].type, uint32_t(NotifyEvent_DeviceStray));
    EXPECT_EQ(events[0].uuid, uuid);
    KRV_func_api_Finish();
    carrier(0).stop();
}

}  // namespace
