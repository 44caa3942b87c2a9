// The simulator program serving two LAN cameras in the namespace: the library finds both,
// connects both, reads their device information and hears their events; the program's
// keep-alive command makes one of them lost. Its live-view start command makes a camera answer
// the start busy, late if asked, until it is told otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/command.h"
#include "network_fixture.h"
#include "support/camsim_process.h"
#include "support/live_view_fetch.h"
#include "support/usb_sim.h"

using namespace krv;
using test::CallbackLog;

namespace {

struct Commands : test::UsbSim {
    using UsbSim::send;
};

class LanCamsim : public test::NetworkTest {};

}  // namespace

TEST_F(LanCamsim, ProgramServesTwoLanCameras) {
    test::Camsim program({"--lan", ns.cameraAddresses[0], "--lan", ns.cameraAddresses[1]});
    for (int i = 0; i < 2; ++i) {
        const std::string line = program.line();
        ASSERT_NE(line.find("ready"), std::string::npos) << line;
    }
    search(4000, 4000);
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 2u);
    std::set<std::string> names, uuids;
    std::map<std::string, std::string> uuidAt;  // by camera address
    for (const auto& e : found) {
        names.insert(e.info.friendlyName);
        const std::string uuid = connect(e.info.friendlyName);
        ASSERT_EQ(uuid.size(), 36u);
        uuidAt[e.info.ipText] = uuid;
        uuids.insert(uuid);
        uint32_t session = 0;
        EXPECT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
        const auto info = Commands::send(uuid, 0x1001, core::kDataPhaseIn, {}, {}, 4096);
        EXPECT_EQ(info.ok, 1u);
        EXPECT_GT(info.in.size(), 8u) << "the device information";
        uint8_t id[40] = {};
        uint32_t length = 0;
        EXPECT_EQ(KRV_func_api_ExtGetDeviceID(0, 0, id, sizeof id, &length, uuid.c_str(), nullptr),
                  1);
    }
    EXPECT_EQ(names.size(), 2u) << "told apart by their friendly names";
    EXPECT_EQ(uuids.size(), 2u);

    CallbackLog::get().clear();
    CallbackLog::record(NotifyEvent_ObjectAdded);
    EXPECT_EQ(program.command("event 1 0xC108 5"), "ok\n");
    const auto heard = CallbackLog::get().waitFor(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].param, 5u);
    EXPECT_EQ(heard[0].uuid, uuidAt[ns.cameraAddresses[1]]) << "from the second camera";

    // Split packets still make whole answers; an impossible length cuts that camera off, and
    // it is reported lost.
    const std::string second = uuidAt[ns.cameraAddresses[1]];
    EXPECT_EQ(program.command("ptpip 1 split"), "ok\n");
    EXPECT_EQ(Commands::send(second, 0x1001, core::kDataPhaseIn, {}, {}, 4096).ok, 1u);
    EXPECT_EQ(program.command("ptpip 1 short"), "ok\n");
    EXPECT_EQ(Commands::send(second, 0x9102, core::kDataPhaseNone).ok, 0u);
    ASSERT_TRUE(events.waitFor(4, 1));
    EXPECT_EQ(events.of(4)[0].uuid, second);

    EXPECT_EQ(program.command("keepalive 0 close"), "ok\n");
    ASSERT_TRUE(events.waitFor(4, 2));
    EXPECT_EQ(events.of(4)[1].uuid, uuidAt[ns.cameraAddresses[0]]);
    EXPECT_EQ(events.count(4), 2u) << "each camera once";
}

TEST_F(LanCamsim, ProgramAnswersTheLiveViewStartBusyUntilToldOtherwise) {
    test::Camsim program({"--lan", ns.cameraAddresses[0]});
    const std::string ready = program.line();
    ASSERT_NE(ready.find("ready"), std::string::npos) << ready;
    search(4000, 4000);
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u);
    const std::string uuid = connect(found[0].info.friendlyName);
    ASSERT_EQ(uuid.size(), 36u);
    uint32_t session = 0;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);

    EXPECT_EQ(program.command("lvstart 0 slow"), "error: lvstart N busy [late MS]|ok\n");
    EXPECT_EQ(program.command("lvstart 0 busy"), "ok\n");
    int err = 0;
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BUSY) << "the camera answered busy";

    // Each of the start's thirty stream-port answers 40 ms late: the start takes at least that
    // long in real time, however fast the library's own pauses run.
    EXPECT_EQ(program.command("lvstart 0 busy late 40"), "ok\n");
    const auto began = std::chrono::steady_clock::now();
    err = 0;
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BUSY);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - began)
                  .count(),
              30 * 40);

    EXPECT_EQ(program.command("lvstart 0 ok"), "ok\n");
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    EXPECT_TRUE(test::waitFrame(uuid.c_str(), std::chrono::milliseconds(test::slowedMs(5000))));
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
}
