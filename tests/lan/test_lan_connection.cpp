// A LAN camera connected through the library's exports: the command connection behind the
// dispatcher (transaction ids, data phases, the camera's answers and faults), the secure
// camera over TLS, and the close.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/command.h"
#include "core/device_records.h"
#include "network_fixture.h"
#include "ptpip/device_table.h"
#include "ptpip/lan_devices.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::DataPhase;
using sim::Fault;
using sim::Reply;
using test::CommandResult;

namespace {

// The dispatcher call of the USB tests, for the same commands on the LAN.
struct ConnectionCommands : test::UsbSim {
    using UsbSim::send;
};

// Fixture for the connection tests. Commands go out through the library's exports, or through the
// dispatcher with ConnectionCommands::send, and the result is then checked on both sides: what the
// library returned and what the simulated camera recorded.
class LanConnection : public test::NetworkTest {
protected:
    // Indexes cameras[0] without a check, so a test may call it only after connectOne or addCamera
    // has put a camera there.
    sim::Camera& model() { return cameras[0]->camera(); }
};

}  // namespace

// Follows one connection from start to end. The order matters: the history and acknowledgement
// counts are exact, so a command added before those checks changes the expected numbers.
TEST_F(LanConnection, ConnectsRunsCommandsAndCloses) {
    const std::string uuid = connectOne();
    ASSERT_EQ(uuid.size(), 36u);
    auto& camera = *cameras[0];
    EXPECT_EQ(camera.ptpip().pcNames(), std::vector<std::string>{"KARVO Zareru SDK"});
    EXPECT_EQ(camera.ptpip().eventConnections(), 1u);
    EXPECT_FALSE(camera.cgi().stateRequests().empty()) << "the keep-alive asked at once";
    EXPECT_EQ(camera.cgi().accessRequests().size(), 1u);
    // 37 bytes hold the 36 characters of the uuid and the terminating zero.
    char byserial[37] = {};
    EXPECT_EQ(KRV_func_api_IsConnectedLANDevice("SER0", byserial), 1);
    EXPECT_EQ(std::string(byserial), uuid);

    uint32_t session = 0;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
    uint8_t id[40] = {};
    uint32_t length = 0;
    ASSERT_EQ(KRV_func_api_ExtGetDeviceID(0, 0, id, sizeof id, &length, uuid.c_str(), nullptr), 1);
    EXPECT_EQ(length, 40u);
    // The connect itself leaves no operation in the history. OpenSession accounts for the first
    // two entries, 0x1002 with id 0 and 0x9102 with id 1, and the device id query for the third,
    // with id 2.
    const auto history = model().history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].code, 0x1002);
    EXPECT_EQ(history[0].transactionId, 0u);
    EXPECT_EQ(history[1].code, 0x9102);
    EXPECT_EQ(history[1].transactionId, 1u);
    EXPECT_EQ(history[2].transactionId, 2u);
    EXPECT_EQ(camera.ptpip().dataAcks(), 2u) << "Start_Data and the end of the data";
    // The streamed front() is evaluated only when the assertion fails, which means the list has an
    // element; on an empty vector it would be undefined.
    EXPECT_TRUE(camera.ptpip().violations().empty()) << camera.ptpip().violations().front();

    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    // The close has to clear both places where the device is kept, the LAN device table and the
    // connection record. The old uuid must then fail in the dispatcher and in the lookup by
    // serial.
    EXPECT_FALSE(ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()));
    EXPECT_FALSE(core::findFirstRecord(uuid.c_str(), core::ConnectionType::Lan));
    EXPECT_EQ(ConnectionCommands::send(uuid, 0x9102, core::kDataPhaseNone).ok, 0u) << "closed";
    EXPECT_EQ(KRV_func_api_IsConnectedLANDevice("SER0", byserial), 0);
}

// Two connections to the same camera, one after the other, where the second must not carry on the
// first one's transaction count.
TEST_F(LanConnection, TransactionIdsStartAgainWithEachConnection) {
    for (int round = 0; round < 2; ++round) {
        // The second round searches again and connects by name, so that cameras[0] serves both
        // rounds and its history holds both. The comma operator runs the search first and yields
        // the uuid from connect.
        const std::string uuid = round == 0 ? connectOne() : (search(4000, 4000), connect("SIM-A"));
        ASSERT_FALSE(uuid.empty());
        uint32_t session = 0;
        ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
        EXPECT_EQ(ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone).ok, 1u);
        EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    }
    std::vector<uint32_t> ids;
    for (const auto& op : model().history())
        ids.push_back(op.transactionId);
    // Each round sends three operations: 0x1002 with id 0, 0x9102 with id 1 and 0x9103 with id 2.
    // The close adds none, or there would be more than six ids.
    EXPECT_EQ(ids, (std::vector<uint32_t>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(cameras[0]->ptpip().commandConnections(), 2u);
    EXPECT_TRUE(cameras[0]->ptpip().violations().empty());
}

// Runs both data directions and then the error answers over a single connection, so each step also
// depends on the one before having left the packet stream in step.
TEST_F(LanConnection, DataPhasesAndTheCamerasAnswers) {
    const std::string uuid = connectOne();
    std::vector<uint8_t> written;
    // The handler finishes before its reply goes out, so written is complete once the send has
    // returned with ok.
    model().registerOperation(0x9403, DataPhase::Out, [&](auto&, auto&, const auto& op) {
        written = op.data;
        return Reply{};
    });
    // Large enough to exceed the 1024-byte capacity used below many times over. The byte pattern
    // wraps, for example i = 20 gives 260, stored as 4, so data shifted by a few bytes would not
    // compare equal.
    std::vector<uint8_t> big(300000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 13);
    model().registerOperation(0x9402, DataPhase::In, [&](auto&, auto&, const auto&) {
        Reply r;
        r.data = big;
        return r;
    });

    const std::vector<uint8_t> item = {0x41, 0, 0, 2, 2, 0, 0, 0, 0x50, 0};
    CommandResult out = ConnectionCommands::send(uuid, 0x9403, core::kDataPhaseOut, {0x02000041}, item);
    EXPECT_EQ(out.ok, 1u);
    EXPECT_EQ(written, item);
    // The last argument is the most the caller takes. Of 300000 bytes 1024 are kept and 298976
    // dropped, and the command still succeeds.
    CommandResult in = ConnectionCommands::send(uuid, 0x9402, core::kDataPhaseIn, {0x02000040}, {}, 1024);
    EXPECT_EQ(in.ok, 1u);
    ASSERT_EQ(in.in.size(), 1024u) << "the longer transfer is read whole, its head kept";
    EXPECT_TRUE(std::equal(in.in.begin(), in.in.end(), big.begin()));
    // Also proves that the cut transfer before it was drained: bytes left on the connection would
    // be taken for this command's packets. The result is as long as the data, 300000 bytes, not
    // the 400000 allowed.
    CommandResult all = ConnectionCommands::send(uuid, 0x9402, core::kDataPhaseIn, {}, {}, 400000);
    EXPECT_EQ(all.in, big);

    // ok and code are checked apart because they are independent: 0x201E passes as success, busy
    // fails but keeps its code, and a response that cannot be read fails with code 0.
    struct Case {
        const char* what;
        Fault fault;
        uint32_t ok;
        uint16_t code;
    };
    const Case cases[] = {
        {"session already open", {Fault::Kind::Respond, 0, 0x201E, 0, 1}, 1, 0x201E},
        {"busy", {Fault::Kind::Respond, 0, 0x2019, 0, 1}, 0, 0x2019},
        {"a response shorter than its header", {Fault::Kind::Malformed, 0, 0, 0, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        // Set just before the command it is meant for. The malformed answer comes last, so nothing
        // here depends on the connection being usable after it.
        model().injectFault(0x9103, c.fault);
        CommandResult r = ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.response.responseCode, c.code) << c.what;
    }
}

// The response code stays 0 on a time-out, which tells a camera that never answered from one that
// refused with a code.
TEST_F(LanConnection, ASilentCameraTimesTheCommandOut) {
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(2000, nullptr);
    const std::string uuid = connectOne();
    model().injectFault(0x9103, {Fault::Kind::Hang, 0, 0, 0, 1});
    CommandResult r = ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone);
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.response.responseCode, 0);
}

// The dispatcher takes 0x201E as an answer on the LAN; what each caller makes of it.
TEST_F(LanConnection, AnswersOfSessionAlreadyOpen) {
    const std::string uuid = connectOne();
    model().clearHistory();
    model().injectFault(0x9102, {Fault::Kind::Respond, 0, 0x201E, 0, 1});
    // Starts at 7 so that the 0 expected below shows that the failing call wrote to it.
    uint32_t session = 7;
    int err = 0;
    // The same 0x201E that the dispatcher reports as ok is a failure here: the standard open
    // succeeds, the vendor open gets this answer, and the caller sees 0x41000.
    EXPECT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), &err), 0);
    EXPECT_EQ(err, 0x41000);
    EXPECT_EQ(session, 0u);
    const auto ops = model().history();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].code, 0x1002);
    EXPECT_EQ(ops[0].transactionId, 0u);
    EXPECT_EQ(ops[1].code, 0x9102);

    // The size query succeeds with nothing copied: with a zero-filled head, as the family
    // functions pass, the size of an empty blob.
    model().injectFault(0x9107, {Fault::Kind::Respond, 0, 0x201E, 0, 1});
    // Has to be zeroed: the answer brings no data to overwrite it, so the size is worked out from
    // what the buffer already holds.
    uint8_t head[512] = {};
    uint32_t size = 0;
    EXPECT_EQ(KRV_func_api_Get_Tag_CapabilityInfo_Size(0x02000040, head, &size, uuid.c_str()), 1);
    EXPECT_EQ(size, 28u);
}

// On the LAN the standard session opens first: when that step fails, the open ends there with
// the dispatcher's error (none for an error answer), and the vendor open is never sent.
TEST_F(LanConnection, AFailingStandardOpenEndsTheSessionOpen) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    for (const uint16_t code : {uint16_t{0x2002}, uint16_t{0x2019}}) {
        model().clearHistory();
        model().injectFault(0x1002, {Fault::Kind::Respond, 0, code, 0, 1});
        uint32_t session = 7;
        // Starts at -1 so that the expected 0 is known to come from the call and not from the
        // initial value.
        int err = -1;
        EXPECT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), &err), 0) << code;
        EXPECT_EQ(err, 0) << code;
        EXPECT_EQ(session, 0u) << code;
        const auto ops = model().history();
        ASSERT_EQ(ops.size(), 1u) << code;
        EXPECT_EQ(ops[0].code, 0x1002);
    }
    uint32_t session = 0;
    // The failed opens leave the connection in place, and the same uuid opens a session without a
    // new connect.
    EXPECT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1) << "opens after";
}

TEST_F(LanConnection, ARefusedOrHugeTransferFailsTheCommand) {
    const std::string uuid = connectOne();
    // 5000 bytes fit well within the 8192 asked for below, so the capacity cannot be what fails
    // the command; the announced length is.
    model().registerOperation(0x9402, DataPhase::In, [](auto&, auto&, const auto&) {
        Reply r;
        r.data.assign(5000, 7);
        return r;
    });
    sim::PtpipFaults faults;
    faults.hugeDataNext = true;  // announces 2^63 bytes
    cameras[0]->ptpip().setFaults(faults);
    EXPECT_EQ(ConnectionCommands::send(uuid, 0x9402, core::kDataPhaseIn, {}, {}, 8192).ok, 0u);
    model().injectFault(0x9103, {Fault::Kind::TransportError, 0, 0, 0, 1});
    EXPECT_EQ(ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone).ok, 0u) << "connection dropped";
}

// A camera that answers with packets of another transaction without end holds the command, and
// the camera's lock, no longer than the command's limit: the connection is out of step and the
// camera is lost.
TEST_F(LanConnection, AFloodOfAnotherTransactionEndsTheCommandAndLosesTheCamera) {
    // The flood leaves no silent gap, so a limit that started again with each packet would never
    // run out. It has to cover the command as a whole.
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(1500, nullptr);
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    sim::PtpipFaults faults;
    faults.floodOtherTransactionNext = true;
    cameras[0]->ptpip().setFaults(faults);
    EXPECT_EQ(ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone).ok, 0u);
    ASSERT_TRUE(events.waitFor(4, 1)) << "the camera is reported lost";
    EXPECT_EQ(events.of(4)[0].uuid, uuid);
    // Once the camera is reported lost, its uuid must fail like that of a closed device.
    EXPECT_EQ(ConnectionCommands::send(uuid, 0x9103, core::kDataPhaseNone).ok, 0u);
}

// TCP keeps no packet borders, so a single read may return part of a packet. The fault is set
// after the connect, so the session open and the device id query are what run over split packets.
TEST_F(LanConnection, PacketsSplitAcrossWritesStillMakeWholeAnswers) {
    const std::string uuid = connectOne();
    sim::PtpipFaults faults;
    faults.splitPackets = true;
    cameras[0]->ptpip().setFaults(faults);
    uint32_t session = 0;
    EXPECT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
    uint8_t id[40] = {};
    uint32_t length = 0;
    EXPECT_EQ(KRV_func_api_ExtGetDeviceID(0, 0, id, sizeof id, &length, uuid.c_str(), nullptr), 1);
}

// Makes the same device id query that costs a plain camera two acknowledgements; over TLS the
// count must stay 0.
TEST_F(LanConnection, ASecureCameraRunsOverTlsWithoutAcknowledgements) {
    const std::string uuid = connectOne(true);
    ASSERT_FALSE(uuid.empty());
    auto& camera = *cameras[0];
    uint32_t session = 0;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
    uint8_t id[40] = {};
    uint32_t length = 0;
    ASSERT_EQ(KRV_func_api_ExtGetDeviceID(0, 0, id, sizeof id, &length, uuid.c_str(), nullptr), 1);
    EXPECT_EQ(camera.ptpip().dataAcks(), 0u);
    EXPECT_TRUE(camera.ptpip().violations().empty());
    EXPECT_FALSE(camera.cgi().stateRequests().empty()) << "getstate over 443";
    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
}

// The sixth argument of SelectPnPDevice is the mode. Mode 0 fails with 0x10000 before any request,
// mode 2 succeeds after the access request alone, and mode 1 goes on to connect if access is
// granted.
TEST_F(LanConnection, ModeZeroIsRefusedAndModeTwoOnlyAsksForAccess) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    char uuid[37] = {};
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u);
    int refused = 0;
    EXPECT_EQ(KRV_func_api_SelectPnPDevice(found[0].info.index, nullptr, uuid, nullptr, nullptr, 0,
                                           &refused),
              0);
    EXPECT_EQ(refused, 0x10000);
    EXPECT_TRUE(cameras[0]->cgi().accessRequests().empty()) << "mode 0 asks nothing";
    EXPECT_EQ(KRV_func_api_SelectPnPDevice(found[0].info.index, nullptr, uuid, nullptr, nullptr, 2,
                                           nullptr),
              1);
    EXPECT_EQ(cameras[0]->cgi().accessRequests().size(), 1u);
    EXPECT_EQ(cameras[0]->ptpip().commandConnections(), 0u);
    int err = 0;
    // Changed only now, since the mode 2 call above needs the access granted. The refusal ends the
    // mode 1 call with error 1 before a command connection is made.
    cameras[0]->cgi().setAccessAnswer(sim::AccessAnswer::Refuse);
    EXPECT_EQ(
        KRV_func_api_SelectPnPDevice(found[0].info.index, nullptr, uuid, nullptr, nullptr, 1, &err),
        0);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(cameras[0]->ptpip().commandConnections(), 0u);
}

TEST_F(LanConnection, AFailedEventConnectionTakesTheCommandConnectionWithIt) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    // Must be set before the select call, because the event connection is made inside it.
    sim::PtpipFaults faults;
    faults.initEventFail = 7;
    cameras[0]->ptpip().setFaults(faults);
    char uuid[37] = {};
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(KRV_func_api_SelectPnPDevice(found[0].info.index, nullptr, uuid, nullptr, nullptr, 1,
                                           nullptr),
              0);
    EXPECT_TRUE(ptpip::lanDevicesSnapshot().empty());
    // The camera notices the closed connection in its own time, so this polls for up to 100 times
    // 10 ms, about a second, and stops as soon as the session is gone.
    for (int i = 0; i < 100 && cameras[0]->ptpip().sessionOpen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(cameras[0]->ptpip().sessionOpen()) << "the camera saw the connection end";
}
