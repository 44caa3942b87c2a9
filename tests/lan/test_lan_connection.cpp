// A LAN camera connected through the library's exports: the command connection behind the
// dispatcher (transaction ids, data phases, busy and failed answers, faults of the camera),
// the event connection, and the close.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/device_records.h"
#include "network_fixture.h"
#include "ptpip/device_table.h"
#include "ptpip/lan_devices.h"

using namespace krv;

namespace {

struct Notified {
    uint32_t type, param;
    std::string uuid;
};
std::mutex gNotifiedLock;
std::vector<Notified> gNotified;

void notified(uint32_t type, uint32_t param, const char* uuid) {
    std::lock_guard lock(gNotifiedLock);
    gNotified.push_back({type, param, uuid});
}

class LanConnection : public test::NetworkTest {
protected:
    std::string connectOne(bool secure = false) {
        addCamera(0, "SIM-A", secure);
        search(4000, 4000);
        return connect("SIM-A");
    }
    uint32_t send(uint16_t op, uint32_t phase, const std::string& uuid,
                  core::SendCmdResponse& response, std::vector<uint8_t>* in = nullptr,
                  const std::vector<uint8_t>& out = {}) {
        core::SendCmdRecord cmd;
        cmd.opCode = op;
        cmd.dataPhase = phase;
        uint32_t received = 0;
        return Krv_lib_wpdif_SendCommand(cmd, static_cast<uint32_t>(out.size()), out.data(),
                                         response, in ? static_cast<uint32_t>(in->size()) : 0,
                                         in ? in->data() : nullptr, &received, uuid.c_str());
    }
};

}  // namespace

TEST_F(LanConnection, ConnectsRunsCommandsAndCloses) {
    const std::string uuid = connectOne();
    ASSERT_EQ(uuid.size(), 36u);
    auto& camera = *cameras[0];
    EXPECT_EQ(camera.ptpip().pcNames(), std::vector<std::string>{"KARVO Zareru SDK"});
    EXPECT_EQ(camera.ptpip().eventConnections(), 1u);
    EXPECT_FALSE(camera.cgi().stateRequests().empty()) << "the keep-alive asked at once";
    EXPECT_EQ(camera.cgi().accessRequests().size(), 1u);

    uint32_t session = 0;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &session, uuid.c_str(), nullptr), 1);
    uint8_t id[40] = {};
    uint32_t length = 0;
    ASSERT_EQ(KRV_func_api_ExtGetDeviceID(0, 0, id, sizeof id, &length, uuid.c_str(), nullptr), 1);
    EXPECT_EQ(length, 40u);
    const auto history = camera.camera().history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].code, 0x1002);
    EXPECT_EQ(history[0].transactionId, 0u);
    EXPECT_EQ(history[1].code, 0x9102);
    EXPECT_EQ(history[1].transactionId, 1u);
    EXPECT_EQ(history[2].transactionId, 2u);
    EXPECT_TRUE(camera.ptpip().violations().empty()) << camera.ptpip().violations().front();

    EXPECT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    EXPECT_FALSE(ptpip::Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()));
    EXPECT_FALSE(core::findFirstRecord(uuid.c_str(), core::ConnectionType::Lan));
    core::SendCmdResponse response;
    EXPECT_EQ(send(0x9102, core::kDataPhaseNone, uuid, response), 0u) << "closed";
}

TEST_F(LanConnection, EventsReachTheCallbacksOfTheirCamera) {
    ASSERT_EQ(KRV_func_api_Reg_NotifyCallback(0x02000041, notified), 0u);
    ASSERT_EQ(KRV_func_api_Reg_NotifyCallback(0x10000040, notified), 0u);
    const std::string uuid = connectOne();
    cameras[0]->camera().emitEvent(0xC107, {0x02000041});
    cameras[0]->camera().emitEvent(0xC108, {0x1234});
    for (int i = 0; i < 200; ++i) {
        {
            std::lock_guard lock(gNotifiedLock);
            if (gNotified.size() >= 2)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(gNotifiedLock);
    ASSERT_EQ(gNotified.size(), 2u);
    EXPECT_EQ(gNotified[0].type, 0x02000041u);
    EXPECT_EQ(gNotified[0].uuid, uuid);
    EXPECT_EQ(gNotified[1].type, 0x10000040u);
    EXPECT_EQ(gNotified[1].param, 0x1234u);
}
