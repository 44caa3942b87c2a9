// Closing a LAN camera and finishing the library while the network threads run: nothing is
// left running or connected, a command that runs meanwhile ends at once instead of waiting out
// its time-out, and no callback comes after Finish. A camera that ends a connection itself,
// or stops reading, is a lost camera.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <future>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/device_records.h"
#include "network_fixture.h"
#include "platform/clock.h"
#include "platform/library_thread.h"
#include "ptpip/device_table.h"
#include "ptpip/lan_devices.h"
#include "support/time_scale.h"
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

// Real time, with the command time-out the application sets: a command that waited it out
// would show in its error.
class LanShutdownRealTime : public LanShutdown {
protected:
    test::CaseTimeScale scale_{1};
};

struct InFlightCase {
    const char* name;
    bool finish;   // else CloseDevice
    bool dataOut;  // a data-out the camera stops reading, else an operation it never answers
};

void PrintTo(const InFlightCase& c, std::ostream* os) {
    *os << c.name;
}

class LanShutdownInFlight : public LanShutdownRealTime,
                            public ::testing::WithParamInterface<InFlightCase> {};

TEST_P(LanShutdownInFlight, TheCommandEndsAtOnce) {
    const InFlightCase& c = GetParam();
    ASSERT_EQ(platform::timeScale(), 1u);
    addCamera(0, "SIM-A");
    search(1000, 1000);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(30000, nullptr);
    if (c.dataOut) {
        sim::PtpipFaults faults;
        faults.stopReadingAtDataOut = true;
        cameras[0]->ptpip().setFaults(faults);
    } else {
        cameras[0]->camera().injectFault(0x9103, {Fault::Kind::Hang, 0, 0, 0, 1});
    }
    const std::vector<uint8_t> big(32 << 20, 0x5A);  // more than any socket buffer holds
    auto command = std::async(std::launch::async, [&] {
        return c.dataOut ? Commands::send(uuid, 0x9403, core::kDataPhaseOut, {1}, big)
                         : Commands::send(uuid, 0x9103, core::kDataPhaseNone);
    });
    if (c.dataOut) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the send is stuck
    } else {
        ASSERT_TRUE(waitUntil([&] { return cameras[0]->camera().countOf(0x9103) == 1; }));
    }
    size_t before = 0;
    if (c.finish) {
        EXPECT_EQ(KRV_func_api_Finish(), 1);
        before = events.all().size();
        EXPECT_EQ(platform::libraryThreadCount(), 0u) << "no library thread is left";
    } else {
        EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    }
    const auto r = command.get();
    EXPECT_EQ(r.ok, 0u);
    EXPECT_EQ(r.error, 0x30002u) << "ended by the close, not by its time-out";
    EXPECT_FALSE(ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()));
    EXPECT_EQ(events.count(4), 0u) << "closed by the library: not reported lost";
    if (c.finish) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(events.all().size(), before) << "no callback after Finish";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, LanShutdownInFlight,
                         ::testing::Values(InFlightCase{"FinishHungCommand", true, false},
                                           InFlightCase{"CloseHungCommand", false, false},
                                           InFlightCase{"FinishStuckDataOut", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanShutdown, ACameraThatStopsReadingFailsTheCommandAndIsLost) {
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(2000, nullptr);
    addCamera(0, "SIM-A");
    search(4000, 4000);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    sim::PtpipFaults faults;
    faults.stopReadingAtDataOut = true;
    cameras[0]->ptpip().setFaults(faults);
    const std::vector<uint8_t> big(32 << 20, 0x5A);
    const auto r = Commands::send(uuid, 0x9403, core::kDataPhaseOut, {1}, big);
    EXPECT_EQ(r.ok, 0u) << "the send time-out ends the command";
    ASSERT_TRUE(events.waitFor(4, 1)) << "the camera holds part of a packet: it is lost";
    EXPECT_EQ(events.of(4)[0].uuid, uuid);
    EXPECT_EQ(KRV_func_api_Finish(), 1);
}

TEST_F(LanShutdown, AConnectionTheCameraEndsIsALostCameraOnce) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    cameras[0]->ptpip().dropConnections();
    ASSERT_TRUE(events.waitFor(4, 1));
    EXPECT_EQ(events.of(4)[0].uuid, uuid);
    EXPECT_TRUE(waitUntil([&] { return !ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()); }));
    EXPECT_FALSE(core::findFirstRecord(uuid.c_str(), core::ConnectionType::Lan));
    // A command afterwards fails; nothing reports the camera again.
    EXPECT_EQ(Commands::send(uuid, 0x9103, core::kDataPhaseNone).ok, 0u);
    std::this_thread::sleep_for(platform::realDuration(6000));  // past a keep-alive interval
    EXPECT_EQ(events.count(4), 1u);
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
