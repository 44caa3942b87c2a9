// Camera events reaching the callbacks, removal and stray, close and Finish.
#include <algorithm>
#include <thread>

#include "core/device_records.h"
#include "core/event_sink.h"
#include "core/library_state.h"
#include "platform/device_path.h"
#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::Fault;

namespace {

class UsbEvents : public UsbSim {
protected:
    // Connects the camera it has just added, whose index is the last one in cameras_. The check is
    // an EXPECT because a fatal ASSERT cannot be used in a function that returns a value; on
    // failure the caller goes on with an empty uuid.
    std::string connectCamera(const std::string& serial) {
        addCamera(serial);
        std::string uuid = connect(static_cast<uint32_t>(cameras_.size() - 1));
        EXPECT_FALSE(uuid.empty());
        return uuid;
    }
};

// One row per camera event: what the camera emits, which callback id listens, and what that
// callback must receive.
struct EventCase {
    const char* name;
    uint16_t code;
    std::vector<uint32_t> params;
    uint32_t registered;  // the callback id registered
    uint32_t type;        // what arrives; 0: nothing
    uint32_t param;
};

// Found by GoogleTest through the type of the parameter, so a failing case prints its name instead
// of a dump of its bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbEventKinds : public UsbEvents, public ::testing::WithParamInterface<EventCase> {};

TEST_P(UsbEventKinds, ReachTheirCallback) {
    const EventCase& c = GetParam();
    std::string uuid = connectCamera("SN-A");
    CallbackLog::record(c.registered);
    camera(0).emitEvent(c.code, c.params);
    camera(0).emitEvent(0xC108, {0xFEED});  // a marker behind it, to know the first was handled
    CallbackLog::record(NotifyEvent_ObjectAdded);
    // With type 0 only the marker can come, so one callback is enough; otherwise the event and the
    // marker make two. Waiting for the marker lets a case that expects nothing end without relying
    // on a pause.
    auto events = CallbackLog::get().waitFor(c.type == 0 ? 1 : 2);
    std::vector<Recorded> wanted;
    for (const auto& e : events) {
        // The marker is told apart by its parameter, not by its position, so no row may use 0xFEED
        // as its own parameter.
        if (e.param != 0xFEED)
            wanted.push_back(e);
    }
    if (c.type == 0) {
        EXPECT_TRUE(wanted.empty());
        return;
    }
    ASSERT_EQ(wanted.size(), 1u);
    EXPECT_EQ(wanted[0].type, c.type);
    EXPECT_EQ(wanted[0].param, c.param);
    EXPECT_EQ(wanted[0].uuid, uuid);
}

// The registered id and the delivered parameter can differ: 0xC107 with 0x02000112 reaches the
// callback registered as 0x02000110, which still gets the full 0x02000112. Reset has no parameter
// and delivers its own id in that place. 0xC107 without a parameter, and 0xC205 even with one,
// deliver nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UsbEventKinds,
    ::testing::Values(
        EventCase{"StoreAdded", 0xC003, {0x10001}, 0x10000000, 0x10000000, 0x10001},
        EventCase{"StoreRemoved", 0xC004, {0x10001}, 0x10000001, 0x10000001, 0x10001},
        EventCase{"StorageInfoChanged", 0xC006, {0x20001}, 0x10000002, 0x10000002, 0x20001},
        EventCase{"ObjectAddedPtp", 0x4002, {0x77}, 0x10000040, 0x10000040, 0x77},
        EventCase{"TransferRequestedPtp", 0x4009, {0x78}, 0x10000043, 0x10000043, 0x78},
        EventCase{"TransferRequestedVendor", 0xC109, {0x79}, 0x10000043, 0x10000043, 0x79},
        EventCase{"Reset", 0x400B, {}, 0x1FF20003, 0x1FF20003, 0x1FF20003},
        EventCase{"DataReady4K6K", 0xC106, {5}, 0x1FF10000, 0x1FF10000, 5},
        EventCase{"ChangeToGroup", 0xC107, {0x02000112}, 0x02000110, 0x02000110, 0x02000112},
        EventCase{"PhotoInfo", 0xC202, {0x02000112}, 0x02000110, 0x02000110, 0x02000112},
        EventCase{"OtherVendor", 0xC301, {0x02000021}, 0x02000020, 0x02000020, 0x02000021},
        EventCase{"ChangeWithoutParameter", 0xC107, {}, 0x02000110, 0, 0},
        EventCase{"C205Ignored", 0xC205, {0x02000112}, 0x02000110, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbEvents, FirmwareProgressReachesTheApplicationBeforeAnyUpdate) {
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    // The id registered here is not the type that arrives: the callback for 0x41000015 is called
    // with type 4.
    CallbackLog::record(0x41000015);
    camera(1).emitEvent(0xC203, {42});
    camera(0).emitEvent(0xC203);  // no parameter: progress 0
    auto events = CallbackLog::get().waitFor(2);
    ASSERT_EQ(events.size(), 2u);
    // The two cameras send independently, so the order of arrival is not fixed. Sorting by falling
    // parameter puts 42 first and 0 second, and each uuid can then be checked against its sender.
    std::sort(events.begin(), events.end(),
              [](const Recorded& x, const Recorded& y) { return x.param > y.param; });
    EXPECT_EQ(events[0].type, 4u);
    EXPECT_EQ(events[0].param, 42u);
    EXPECT_EQ(events[0].uuid, b) << "the camera that sent it";
    EXPECT_EQ(events[1].param, 0u);
    EXPECT_EQ(events[1].uuid, a);
}

TEST_F(UsbEvents, EventsFromSeveralThreadsAllArrive) {
    std::string uuid = connectCamera("SN-A");
    CallbackLog::record(NotifyEvent_ObjectAdded);
    std::vector<std::thread> threads;
    for (uint32_t t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes t while earlier threads
        // still run. With t * 100 + i the 40 parameters are all different, for example 200 to 209
        // for the third thread.
        threads.emplace_back([&, t] {
            for (uint32_t i = 0; i < 10; ++i)
                camera(0).emitEvent(0xC108, {t * 100 + i});
        });
    }
    for (auto& t : threads)
        t.join();
    // All emitters are joined by now, so the wait covers only delivery; 4 threads with 10 events
    // each must give exactly 40 callbacks.
    EXPECT_EQ(CallbackLog::get().waitFor(40).size(), 40u);
}

TEST_F(UsbEvents, EventOfADeviceWithoutRecordIsDropped) {
    std::string uuid = connectCamera("SN-A");
    CallbackLog::record(NotifyEvent_ObjectAdded);
    // The sink is called directly, without a simulated camera, so that the test can choose the
    // path and the closing flag itself. Its reference is given back with Release() and it is never
    // deleted here.
    auto* sink = new krv::core::EventsCallback;
    krv::platform::PortableEvent event;
    event.kind = krv::platform::PortableEvent::Kind::ObjectAdded;
    // The vendor and product ids are those of a normal camera, but no record has this path;
    // matching ids alone must not be enough to deliver the event.
    event.pnpId = u"sim:/nowhere#vid_4b52&pid_2382#X";
    event.objectId = 5;
    sink->OnEvent(event);
    // While the last camera closes, events are dropped as well.
    krv::core::libraryState().closing = 1;
    // The path now comes from an existing record, so the closing flag is the only thing left that
    // can stop the event.
    event.pnpId = krv::core::recordsSnapshot().at(0)->devicePath;
    sink->OnEvent(event);
    // The flag is library state that outlives the sink, and it also makes commands fail, so it is
    // put back before the test goes on.
    krv::core::libraryState().closing = 0;
    sink->Release();
    EXPECT_TRUE(CallbackLog::get().events().empty());
}

TEST_F(UsbEvents, UnplugOfTheOnlyCameraSetsTheFlagAndReportsStray) {
    std::string uuid = connectCamera("SN-A");
    CallbackLog::record(NotifyEvent_DeviceStray);
    carrier(0).unplug(0);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].uuid, uuid);
    // The flag is read only after the stray report has arrived, so it must be set by the time the
    // callback runs.
    EXPECT_EQ(krv::core::libraryState().deviceRemoved.load(), 1u);
}

TEST_F(UsbEvents, UnplugOfOneOfTwoReportsStrayWithoutTheFlag) {
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    CallbackLog::record(NotifyEvent_DeviceStray);
    carrier(1).unplug(0);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].uuid, b);
    // A camera is still connected, so the flag stays 0; it stands for the loss of the only camera,
    // not of any one of them.
    EXPECT_EQ(krv::core::libraryState().deviceRemoved.load(), 0u);
}

// ---- close and Finish -------------------------------------------------------------------------

TEST_F(UsbEvents, ClosingTheOnlyCameraBlocksCommandsUntilTheNextOpen) {
    std::string uuid = connectCamera("SN-A");
    int err = -1;
    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), &err), 1);
    // The flag stays set after the close has returned. It is what the later command runs into, and
    // only the next successful connect clears it.
    EXPECT_EQ(krv::core::libraryState().closing.load(), 1);
    EXPECT_EQ(krv::core::recordCount(), 0u);
    EXPECT_EQ(camera(0).countOf(0x1003), 1u);  // the device's session was closed
    EXPECT_EQ(send(uuid, 0x9103, krv::core::kDataPhaseNone).error, 0x30002u);
    std::string again = connect();
    ASSERT_FALSE(again.empty());
    // The close removed the record, so connecting the same camera again makes a new uuid; a uuid
    // kept from before the close cannot be used again.
    EXPECT_NE(again, uuid);
    EXPECT_EQ(krv::core::libraryState().closing.load(), 0);
    EXPECT_EQ(send(again, 0x9103, krv::core::kDataPhaseNone).ok, 1u);
}

TEST_F(UsbEvents, ClosingOneOfTwoOrAnUnknownUuidLeavesTheFlag) {
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    EXPECT_EQ(KRV_func_api_CloseDevice(a.c_str(), nullptr), 1);
    EXPECT_EQ(krv::core::libraryState().closing.load(), 0);
    // An unknown uuid also returns 1, so the result does not tell whether a camera was closed. The
    // flag must stay 0, or commands to camera B would fail.
    EXPECT_EQ(KRV_func_api_CloseDevice("not-a-camera", nullptr), 1);
    EXPECT_EQ(krv::core::libraryState().closing.load(), 0);
    EXPECT_EQ(send(b, 0x9103, krv::core::kDataPhaseNone).ok, 1u);
}

TEST_F(UsbEvents, CloseTimeOutReturnsAndALaterConnectWorks) {
    std::string uuid = connectCamera("SN-A");
    // The camera holds back its answer to the session close so that the close gives up waiting. It
    // must still return 1 and drop the record.
    camera(0).injectFault(0x1003, {Fault::Kind::Delay, 6000, 0, 0, 1});
    int err = -1;
    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), &err), 1);
    EXPECT_EQ(krv::core::recordCount(), 0u);
    // Connecting follows at once, possibly while the camera is still busy with the old session
    // close, and must give a working connection under a new uuid.
    std::string again = connect();
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again, uuid);
    EXPECT_EQ(send(again, 0x9103, krv::core::kDataPhaseNone).ok, 1u);
}

TEST_F(UsbEvents, ResetTheCamera) {
    std::string uuid = connectCamera("SN-A");
    int err = -1;
    EXPECT_EQ(KRV_func_api_wpd_Reset(uuid.c_str(), &err), 1);
    EXPECT_EQ(camera(0).countOf(0x1010), 1u);
    // The reset leaves the connection usable: the same uuid takes a command without a new connect.
    EXPECT_EQ(send(uuid, 0x9103, krv::core::kDataPhaseNone).ok, 1u);
    // An answer other than success makes the reset return 0. An unknown uuid returns 0 as well,
    // with 0x40000 in err.
    camera(0).injectFault(0x1010, {Fault::Kind::Respond, 0, 0x2002});
    EXPECT_EQ(KRV_func_api_wpd_Reset(uuid.c_str(), &err), 0);
    EXPECT_EQ(KRV_func_api_wpd_Reset("unknown", &err), 0);
    EXPECT_EQ(err, 0x40000);
}

TEST_F(UsbEvents, FinishReleasesEveryCameraAndKeepsTheRecords) {
    std::string a = connectCamera("SN-A");
    std::string b = connectCamera("SN-B");
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    // Unlike CloseDevice, Finish keeps the records, so the count stays 2 although each camera has
    // seen its session close and commands now fail with 0x30002.
    EXPECT_EQ(krv::core::recordCount(), 2u);
    EXPECT_EQ(camera(0).countOf(0x1003), 1u);
    EXPECT_EQ(camera(1).countOf(0x1003), 1u);
    EXPECT_EQ(send(a, 0x9103, krv::core::kDataPhaseNone).error, 0x30002u);
    // A second Finish finds nothing left to close and still reports success.
    EXPECT_EQ(KRV_func_api_Finish(), 1);
}

}  // namespace
