// The simulator program with two cameras: the library lists, connects, commands and hears both.
#include <climits>

#include "support/camsim_process.h"
#include "support/usb_sim.h"

using namespace krv::test;

namespace {

// Runs one simulator process on two sockets and drives the library against it from device listing
// to session close. Both cameras must report ready before the listing, and the uuids gathered
// while connecting identify them in the later calls and event checks. Events and faults differ per
// camera, so a mix-up shows.
class UsbCamsim : public UsbSim {};

TEST_F(UsbCamsim, ProgramServesTwoCameras) {
    const std::string a = dir_.str() + "/a.sock";
    const std::string b = dir_.str() + "/b.sock";
    Camsim program({"--usb-socket", a, "--usb-socket", b});
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(program.line().find("ready"), std::string::npos);
    setenv("KRVPTPIF_SIMULATED_USB", (a + ":" + b).c_str(), 1);

    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    int err = -1;
    ASSERT_EQ(KRV_func_api_GetPnPDeviceInfo(table.get(), &err), 1);
    ASSERT_EQ(table->count, 2u);
    std::string uuids[2];
    for (uint32_t j = 0; j < 2; ++j) {
        char uuid[37] = {};
        ASSERT_EQ(KRV_func_api_SelectPnPDevice(j, table.get(), uuid, nullptr, nullptr, 0, &err), 1);
        uuids[j] = uuid;
        uint32_t value = 0;
        EXPECT_EQ(KRV_func_api_OpenSession(1, &value, uuid, &err), 1);
        // The caller owns the path strings in the table, so each is freed once its camera's
        // session is open.
        free(table->device_path[j]);
    }
    EXPECT_NE(uuids[0], uuids[1]);
    // One profile for both: the application still tells them apart by their individual ids.
    char ids[2][33] = {};
    for (int j = 0; j < 2; ++j)
        ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(ids[j], uuids[j].c_str(), &err),
                  1);
    EXPECT_NE(std::string(ids[0], strnlen(ids[0], 33)), std::string(ids[1], strnlen(ids[1], 33)));

    CallbackLog::record(NotifyEvent_ObjectAdded);
    EXPECT_EQ(program.command("event 1 0xC108 5"), "ok\n");
    EXPECT_EQ(program.command("event 0 0xC108 6"), "ok\n");
    auto events = CallbackLog::get().waitFor(2);
    ASSERT_EQ(events.size(), 2u);
    // Arrival order is not assumed: parameter 5 was raised on camera 1, so it must carry uuids[1],
    // and 6 must carry uuids[0].
    for (const auto& e : events)
        EXPECT_EQ(e.uuid, e.param == 5 ? uuids[1] : uuids[0]);

    // The fault is set on camera 0 alone, so its close returns 0 while camera 1's still returns 1.
    EXPECT_EQ(program.command("fault 0 0x9103 code 0x2019"), "ok\n");
    EXPECT_EQ(KRV_func_api_CloseSession(uuids[0].c_str(), &err), 0);
    EXPECT_EQ(KRV_func_api_CloseSession(uuids[1].c_str(), &err), 1);
}

}  // namespace
