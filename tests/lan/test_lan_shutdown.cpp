// Closing a LAN camera and finishing the library while the network threads run: nothing is
// left running or connected, and a command that runs meanwhile ends first.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/device_records.h"
#include "network_fixture.h"
#include "ptpip/device_table.h"
#include "ptpip/lan_devices.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::Fault;

namespace {

struct Commands : test::UsbSim {
    using UsbSim::send;
};

class LanShutdown : public test::NetworkTest {
protected:
    bool waitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

}  // namespace

TEST_F(LanShutdown, FinishEndsSearchesConnectionsAndThreads) {
    addCamera(0, "SIM-A");
    addCamera(1, "SIM-B", true);
    search(4000, 4000);
    const std::string a = connect("SIM-A");
    ASSERT_FALSE(a.empty());
    // The secure camera is found but not pinned: it stays unconnected.
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(60000, 60000, nullptr);
    auto table = std::make_unique<PnpDeviceTable>();
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    ASSERT_TRUE(events.waitFor(6, 1)) << "the connected camera is named when a search starts";
    EXPECT_STREQ(events.of(6)[0].info.friendlyName, "SIM-A");

    EXPECT_EQ(KRV_func_api_Finish(), 1);
    EXPECT_TRUE(ptpip::lanDevicesSnapshot().empty());
    EXPECT_FALSE(core::networkLockOf(a.c_str()));
    EXPECT_FALSE(ptpip::foundCamera(0)) << "the found-camera table is cleared";
    EXPECT_TRUE(events.waitFor(3, 1)) << "the running search ended by the cancel";
    EXPECT_TRUE(waitUntil([&] { return !cameras[0]->ptpip().sessionOpen(); }));
    // A new search is not refused.
    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    const size_t stops = events.count(3);
    search(4000, 4000);
    EXPECT_EQ(events.count(3), stops);
}

TEST_F(LanShutdown, CloseWaitsForTheRunningCommand) {
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(4000, nullptr);
    addCamera(0, "SIM-A");
    search(4000, 4000);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    cameras[0]->camera().injectFault(0x9103, {Fault::Kind::Hang, 0, 0, 0, 1});
    auto command = std::async(
        std::launch::async, [&] { return Commands::send(uuid, 0x9103, core::kDataPhaseNone).ok; });
    ASSERT_TRUE(waitUntil([&] { return cameras[0]->camera().countOf(0x9103) == 1; }));
    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    EXPECT_EQ(command.get(), 0u);
    EXPECT_FALSE(ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()));
    EXPECT_TRUE(waitUntil([&] { return !cameras[0]->ptpip().sessionOpen(); }));
}

TEST_F(LanShutdown, FinishDoesNotWaitForeverOnASilentCamera) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    cameras[0]->cgi().setStateAnswer(sim::StateAnswer::Silent);
    cameras[0]->web().setSilent(true);
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    EXPECT_TRUE(ptpip::lanDevicesSnapshot().empty());
}
