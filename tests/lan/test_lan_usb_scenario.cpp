// One scenario, run once with the camera on USB and once with the same camera model on the
// LAN: connect, open the session, read the device information, read a setting, set it, receive
// the camera's change event, close. Both runs must give the same results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command.h"
#include "network_fixture.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::DataPhase;
using sim::Reply;
using test::CallbackLog;

namespace {

constexpr uint32_t kApertureTag = 0x02000041;  // F-number × 10

// The USB fixture's camera and connection helpers, used next to the LAN ones.
struct UsbSide : test::UsbSim {
    void TestBody() override {}
    using UsbSim::addCamera;
    using UsbSim::connect;
    using UsbSim::send;
};

struct Outcome {
    uint8_t opened = 0;
    uint32_t sessionValue = 0;
    std::vector<uint8_t> deviceId;
    std::vector<uint8_t> deviceInfo;
    uint32_t before = 0;
    uint32_t setOk = 0;
    uint16_t setCode = 0;
    uint32_t after = 0;
    std::vector<test::Recorded> events;
    uint8_t closed = 0;
    std::vector<uint16_t> operations;
};

// The camera's aperture: read with 0x9414 as a tag value {tag, 4, u32}, written with 0x9403 as
// a setting item {tag, 2, u16}; a change is reported with 0xC107 and the tag.
void addAperture(sim::Camera& camera) {
    auto value = std::make_shared<uint16_t>(40);
    camera.registerOperation(0x9414, DataPhase::In, [value](auto&, auto&, const auto& op) {
        Reply r;
        if (op.params.empty() || op.params[0] != kApertureTag)
            return Reply{0x2006, {}, {}};
        for (uint32_t word : {kApertureTag, 4u, uint32_t{*value}}) {
            for (int i = 0; i < 4; ++i)
                r.data.push_back(static_cast<uint8_t>(word >> (8 * i)));
        }
        return r;
    });
    camera.registerOperation(0x9403, DataPhase::Out,
                             [value](sim::Camera& c, auto&, const auto& op) {
                                 if (op.data.size() != 10)
                                     return Reply{0x2002, {}, {}};
                                 *value = static_cast<uint16_t>(op.data[8] | op.data[9] << 8);
                                 c.emitEvent(0xC107, {kApertureTag});
                                 return Reply{};
                             });
}

Outcome runScenario(const std::string& uuid, sim::Camera& camera) {
    Outcome o;
    CallbackLog::get().clear();
    o.opened = KRV_func_api_OpenSession(0, &o.sessionValue, uuid.c_str(), nullptr);
    o.deviceId.assign(40, 0);
    uint32_t length = 0;
    KRV_func_api_ExtGetDeviceID(0, 0, o.deviceId.data(), 40, &length, uuid.c_str(), nullptr);
    o.deviceId.resize(length);
    o.deviceInfo = UsbSide::send(uuid, 0x1001, core::kDataPhaseIn, {}, {}, 4096).in;
    KRV_func_api_GetEventTag(&o.before, kApertureTag, uuid.c_str(), nullptr);
    const std::vector<uint8_t> item = {0x41, 0, 0, 2, 2, 0, 0, 0, 56, 0};
    const test::CommandResult set =
        UsbSide::send(uuid, 0x9403, core::kDataPhaseOut, {kApertureTag}, item);
    o.setOk = set.ok;
    o.setCode = set.response.responseCode;
    KRV_func_api_GetEventTag(&o.after, kApertureTag, uuid.c_str(), nullptr);
    o.events = CallbackLog::get().waitFor(1);
    KRV_func_api_CloseSession(uuid.c_str(), nullptr);
    // What the camera was asked up to here (closing a USB device also ends its PTP session).
    for (const auto& op : camera.history())
        o.operations.push_back(op.code);
    o.closed = KRV_func_api_CloseDevice(uuid.c_str(), nullptr);
    return o;
}

class LanAndUsb : public test::NetworkTest {};

}  // namespace

TEST_F(LanAndUsb, TheSameScenarioGivesTheSameResults) {
    CallbackLog::record(kApertureTag);

    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
    UsbSide usb;
    sim::Camera& usbCamera = usb.addCamera("SIM-SCENARIO", 0x2382, "KV-S1");
    addAperture(usbCamera);
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    const Outcome overUsb = runScenario(usbUuid, usbCamera);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    // The same camera as on USB (UsbSim's identity for it).
    sim::CameraProfile profile;
    profile.identity.serial = "SIM-SCENARIO";
    profile.identity.model = profile.identity.friendlyName = "KV-S1";
    sim::LanCarrier& lan = addCamera(0, profile);
    addAperture(lan.camera());
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    const Outcome overLan = runScenario(lanUuid, lan.camera());

    EXPECT_EQ(overUsb.opened, 1);
    EXPECT_EQ(overUsb.deviceId.size(), 40u);
    EXPECT_FALSE(overUsb.deviceInfo.empty());
    EXPECT_EQ(overUsb.before, 40u);
    EXPECT_EQ(overUsb.setOk, 1u);
    EXPECT_EQ(overUsb.after, 56u);
    ASSERT_EQ(overUsb.events.size(), 1u);
    EXPECT_EQ(overUsb.events[0].type, kApertureTag);
    // The same results, whatever carried them.
    EXPECT_EQ(overLan.opened, overUsb.opened);
    EXPECT_EQ(overLan.sessionValue, overUsb.sessionValue);
    EXPECT_EQ(overLan.deviceId, overUsb.deviceId);
    EXPECT_EQ(overLan.deviceInfo, overUsb.deviceInfo);
    EXPECT_EQ(overLan.before, overUsb.before);
    EXPECT_EQ(overLan.setOk, overUsb.setOk);
    EXPECT_EQ(overLan.setCode, overUsb.setCode);
    EXPECT_EQ(overLan.after, overUsb.after);
    ASSERT_EQ(overLan.events.size(), overUsb.events.size());
    EXPECT_EQ(overLan.events[0].type, overUsb.events[0].type);
    EXPECT_EQ(overLan.events[0].param, overUsb.events[0].param);
    EXPECT_EQ(overLan.closed, overUsb.closed);
    EXPECT_EQ(overLan.operations, overUsb.operations);
    EXPECT_EQ(overLan.events.at(0).uuid, lanUuid);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}
