// One scenario, run once with the camera on USB and once with the same camera on the LAN:
// connect, open the session, read the device information, read the aperture, set it, receive
// the camera's change event, close. Both runs must give the same results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command.h"
#include "network_fixture.h"
#include "support/usb_sim.h"

using namespace krv;
using test::CallbackLog;

namespace {

constexpr uint32_t kApertureTag = 0x02000041;  // F-number × 10
constexpr int kNewAperture = 0x0140;           // the second value of the default profile

// The default profile's camera on the simulated USB, with the USB tests' helpers.
struct UsbSide : test::UsbSim {
    void TestBody() override {}
    sim::Camera& addDefaultCamera() {
        test::SimCamera c;
        c.camera = sim::makeCamera(sim::loadProfile(sim::builtinProfilePath("default")));
        c.carrier = std::make_unique<sim::UsbCarrier>(c.camera, dir_.str() + "/scenario.sock");
        EXPECT_TRUE(c.carrier->start());
        cameras_.push_back(std::move(c));
        publish();
        return *cameras_.back().camera;
    }
    using UsbSim::connect;
    using UsbSim::send;
};

struct Outcome {
    uint8_t opened = 0;
    uint32_t sessionValue = 0;
    std::vector<uint8_t> deviceId;
    std::vector<uint8_t> deviceInfo;
    int before = 0;
    uint8_t set = 0;
    int after = 0;
    std::vector<test::Recorded> events;
    uint8_t closed = 0;
    std::vector<uint16_t> operations;
};

Outcome runScenario(const std::string& uuid, sim::Camera& camera) {
    Outcome o;
    CallbackLog::get().clear();
    o.opened = KRV_func_api_OpenSession(0, &o.sessionValue, uuid.c_str(), nullptr);
    o.deviceId.assign(40, 0);
    uint32_t length = 0;
    KRV_func_api_ExtGetDeviceID(0, 0, o.deviceId.data(), 40, &length, uuid.c_str(), nullptr);
    o.deviceId.resize(length);
    o.deviceInfo = UsbSide::send(uuid, 0x1001, core::kDataPhaseIn, {}, {}, 4096).in;
    KRV_func_api_Aperture_GetParam(&o.before, uuid.c_str(), nullptr);
    o.set = KRV_func_api_Aperture_Set_Param(kNewAperture, uuid.c_str(), nullptr);
    KRV_func_api_Aperture_GetParam(&o.after, uuid.c_str(), nullptr);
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
    sim::Camera& usbCamera = usb.addDefaultCamera();
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    const Outcome overUsb = runScenario(usbUuid, usbCamera);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    const Outcome overLan = runScenario(lanUuid, lan.camera());

    EXPECT_EQ(overUsb.opened, 1);
    EXPECT_EQ(overUsb.deviceId.size(), 40u);
    EXPECT_FALSE(overUsb.deviceInfo.empty());
    EXPECT_EQ(overUsb.before, 0x0118);
    EXPECT_EQ(overUsb.set, 1);
    EXPECT_EQ(overUsb.after, kNewAperture);
    ASSERT_EQ(overUsb.events.size(), 1u);
    EXPECT_EQ(overUsb.events[0].type, kApertureTag);
    EXPECT_EQ(overUsb.closed, 1);

    // The same results, whatever carried them.
    EXPECT_EQ(overLan.opened, overUsb.opened);
    EXPECT_EQ(overLan.sessionValue, overUsb.sessionValue);
    EXPECT_EQ(overLan.deviceId, overUsb.deviceId);
    EXPECT_EQ(overLan.deviceInfo, overUsb.deviceInfo);
    EXPECT_EQ(overLan.before, overUsb.before);
    EXPECT_EQ(overLan.set, overUsb.set);
    EXPECT_EQ(overLan.after, overUsb.after);
    ASSERT_EQ(overLan.events.size(), overUsb.events.size());
    EXPECT_EQ(overLan.events[0].type, overUsb.events[0].type);
    EXPECT_EQ(overLan.events[0].param, overUsb.events[0].param);
    EXPECT_EQ(overLan.events[0].uuid, lanUuid);
    EXPECT_EQ(overLan.closed, overUsb.closed);
    EXPECT_EQ(overLan.operations, overUsb.operations);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}
