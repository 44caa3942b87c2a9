// The simulator program serving two LAN cameras in the namespace: the library finds both,
// connects both, reads their device information and hears their events; the program's
// keep-alive command makes one of them lost.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/command.h"
#include "network_fixture.h"
#include "support/camsim_process.h"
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
