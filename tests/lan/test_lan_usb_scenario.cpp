// Scenarios run once with the camera on USB and once with the same camera on the LAN; both
// runs must give the same results and the camera must see the same operations. The first
// connects, opens the session, reads the device information, reads the aperture, sets it,
// receives the camera's change event and closes; the second takes one shooting family through
// each pair of operations (setting read and write, capability, whole-record write with
// parameter 0, setup read and write, status read, control payload, stream frame).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/command.h"
#include "model/api_operations.h"
#include "network_fixture.h"
#include "support/usb_sim.h"
#include "usb_side.h"

using namespace krv;
using test::CallbackLog;

namespace {

constexpr uint32_t kApertureTag = 0x02000041;  // F-number × 10
constexpr int kNewAperture = 32;               // the second value of the default profile

using test::UsbSide;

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

// The shooting families through each pair of operations; every result goes into `results`.
struct ShootingOutcome {
    std::vector<int64_t> results;
    std::vector<std::pair<uint16_t, std::vector<uint32_t>>> operations;
};

ShootingOutcome runShooting(const std::string& uuid, sim::Camera& camera) {
    ShootingOutcome o;
    auto& r = o.results;
    const char* u = uuid.c_str();
    uint32_t sessionValue = 0;
    KRV_func_api_OpenSession(0, &sessionValue, u, nullptr);
    camera.clearHistory();

    // 0x9107/0x9108, then 0x9403/0x9402 with the item tag.
    auto iso = std::make_unique<KRV_STRUCT_ISO_CAPA>();
    r.push_back(KRV_func_api_ISO_GetCapability(iso.get(), u, nullptr));
    r.insert(r.end(),
             {iso->iso.count, iso->current_iso, iso->gain.count, iso->current_upper_limit});
    int value = 0;
    r.push_back(KRV_func_api_ISO_SetParam(3200, u, nullptr));
    r.push_back(KRV_func_api_ISO_GetParam(&value, u, nullptr));
    r.push_back(value);

    // The whole camera-mode record: 0x9402 with the caller's tag, 0x9403 with parameter 0.
    KRV_STRUCT_CAMERAMODE_INFO mode{};
    r.push_back(KRV_func_api_GetCameraModeInfo(&mode, 0x02000080, u, nullptr));
    mode.item[0].value = 7;
    r.push_back(KRV_func_api_SetCameraModeInfo(&mode, 0x02000081, u, nullptr));
    r.push_back(KRV_func_api_CameraMode_Get_DriveMode(&value, u, nullptr));
    r.push_back(value);

    // Setup write 0x940B and read 0x940A.
    unsigned short first = 0, second = 0;
    r.push_back(KRV_func_api_SetupRangeSet_Set_Aperture(32, 220, u, nullptr));
    r.push_back(KRV_func_api_SetupRangeSet_Get_Aperture(&first, &second, u, nullptr));
    r.insert(r.end(), {first, second});

    // Status read 0x9414.
    unsigned short aperture = 0;
    r.push_back(KRV_func_api_ExpInShot_GetAperture(&aperture, u, nullptr));
    r.push_back(KRV_func_api_ExpInShot_GetAutoISO(&value, u, nullptr));
    r.insert(r.end(), {aperture, value});

    // A control payload with 0x9416, as the camera decoded it.
    KRV_STRUCT_REC_CTRL white{};
    white.code = 0x03000092;
    white.count = 2;
    white.params[0] = 10;
    white.params[1] = 0x20000;
    r.push_back(KRV_func_api_WB_Ctrl_WBSET(&white, u, nullptr));
    const std::vector<sim::ControlRecord> decoded = camera.api().controls();
    if (!decoded.empty()) {
        for (uint32_t p : decoded.back().params)
            r.push_back(p);
    }

    // A burst of one frame: 0x9414 for the count, 0x9707 for the frame, then busy.
    CallbackLog::get().clear();
    camera.api().startBurst(camera, 1);
    r.push_back(int64_t(CallbackLog::get().waitFor(1).size()));
    r.push_back(KRV_func_api_4k6k_Cutting_GetNumOfFrames(&value, u, nullptr));
    r.push_back(value);
    std::vector<uint8_t> frame(10u << 20);
    unsigned int length = 0;
    int err = -1;
    r.push_back(KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(frame.data(), &length, u, &err));
    r.insert(r.end(), {length, err});
    r.push_back(std::accumulate(frame.begin(), frame.begin() + length, int64_t(0)));
    r.push_back(KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(frame.data(), &length, u, &err));
    r.push_back(err);

    o.operations = test::operationsOf(camera);
    KRV_func_api_CloseSession(u, nullptr);
    KRV_func_api_CloseDevice(u, nullptr);
    return o;
}

class LanAndUsb : public test::UnhurriedNetworkTest {
protected:
    // The one camera found and connected, its session open: its uuid, or "" with the failure
    // recorded.
    std::string openSession() {
        search(4000, 4000);
        const std::string uuid = connect("KV-S1");
        EXPECT_FALSE(uuid.empty());
        uint32_t sessionValue = 0;
        if (uuid.empty() || KRV_func_api_OpenSession(0, &sessionValue, uuid.c_str(), nullptr) != 1) {
            ADD_FAILURE() << "no session";
            return {};
        }
        return uuid;
    }
};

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
    EXPECT_EQ(overUsb.before, 28);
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

TEST_F(LanAndUsb, EveryShootingOperationPairGivesTheSameResults) {
    CallbackLog::record(NotifyEvent_4K6KDataReady);
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
    // Room for a frame of several MiB: the USB time limits have tests of their own.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(30000, nullptr);
    UsbSide usb;
    sim::Camera& usbCamera = usb.addDefaultCamera();
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    const ShootingOutcome overUsb = runShooting(usbUuid, usbCamera);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    const ShootingOutcome overLan = runShooting(lanUuid, lan.camera());

    const std::vector<int64_t> expected = {
        1, 30, 0xFFFFFFFF, 3, 6400,  // ISO capability
        1, 1, 3200,                  // ISO set and read back
        1, 1, 1, 7,                  // camera-mode record read, slot written, drive mode
        1, 1, 32, 220,               // setup aperture bounds
        1, 1, 28, -3,                // exposure in the shot
        1, 10, 0x20000,              // white set at a point
        1, 1, 1,                     // the burst's event, one frame in it
        1, 3 << 20, 0,               // the frame
    };
    ASSERT_GT(overUsb.results.size(), expected.size());
    EXPECT_EQ(std::vector<int64_t>(overUsb.results.begin(),
                                   overUsb.results.begin() + ptrdiff_t(expected.size())),
              expected);
    EXPECT_EQ(overUsb.results.back(), KRV_ERR_BUSY);
    const std::vector<uint16_t> pairs = {0x9107, 0x9108, 0x9403, 0x9402, 0x940B,
                                         0x940A, 0x9414, 0x9416, 0x9707};
    for (uint16_t code : pairs)
        EXPECT_TRUE(test::received(overUsb.operations, code)) << std::hex << code;

    EXPECT_EQ(overLan.results, overUsb.results);
    EXPECT_EQ(overLan.operations, overUsb.operations);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}

// Over the LAN the transport also accepts "session already open" (0x201E): the whole-record
// writers take the transport's word for it, the item writers and the AF and recording-display
// reads want OK.
TEST_F(LanAndUsb, SessionAlreadyOpenOverTheLan) {
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    const std::string uuid = openSession();
    ASSERT_FALSE(uuid.empty());
    const char* u = uuid.c_str();
    auto answer201E = [&](uint16_t op) {
        lan.camera().injectFault(op, {sim::Fault::Kind::Respond, 0, 0x201E, 0, 1});
    };

    KRV_STRUCT_CAMERAMODE_INFO mode{};
    mode.item[0] = {0x02000081, 2, 7};
    answer201E(0x9403);
    EXPECT_EQ(KRV_func_api_SetCameraModeInfo(&mode, 0x02000081, u, nullptr), 1);
    answer201E(0x9403);
    EXPECT_EQ(KRV_func_api_ISO_SetParam(3200, u, nullptr), 0);

    int value = -1, err = -1;
    answer201E(0x9402);
    EXPECT_EQ(KRV_func_api_AF_Config_Get_AF_Mode_Param(&value, u, &err), 0);
    EXPECT_EQ(value, -1);
    answer201E(0x9402);
    EXPECT_EQ(KRV_func_api_CameraMode_Get_DriveMode(&value, u, &err), 1) << "an empty reply";
    EXPECT_EQ(value, 0);

    // The recording display wants OK, its preview neighbour does not.
    value = -1;
    answer201E(0x9402);
    EXPECT_EQ(KRV_func_api_RecDisp_Config_Get_Histgram_Param(&value, u, &err), 0);
    EXPECT_EQ(value, -1);
    answer201E(0x9402);
    EXPECT_EQ(KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview(&value, u, &err), 1);
    EXPECT_EQ(value, 0);
    answer201E(0x940B);
    EXPECT_EQ(KRV_func_api_SetupConfig_Set_LCD_Visibility(1, u, nullptr), 1);
    answer201E(0x9403);
    EXPECT_EQ(KRV_func_api_RecDisp_Config_Set_Peaking_Param(1, u, nullptr), 0);
    // Recording start gives 2 only for no card; the filter mode takes the transport's word.
    answer201E(0x940C);
    EXPECT_EQ(KRV_func_api_MoveRec_Ctrl_Start(u, nullptr), 0);
    answer201E(0x940C);
    EXPECT_EQ(KRV_func_api_MovieFilter_Ctrl_Start(u, nullptr), 1);
}

// The power, playback, live-view control and GPS commands report the transport's result alone:
// over the LAN "session already open" (0x201E) is success for each, an error answer failure.
TEST_F(LanAndUsb, ControlCommandsTakeTheTransportsWordOverTheLan) {
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    const std::string uuid = openSession();
    ASSERT_FALSE(uuid.empty());
    const char* u = uuid.c_str();
    auto liveView = std::make_unique<KRV_STRUCT_REC_CTRL>();
    liveView->code = 0x0D000010;
    struct Case {
        const char* what;
        uint16_t op;
        std::function<uint8_t()> call;
    };
    const Case cases[] = {
        {"power", 0x940D, [&] { return KRV_func_api_Power_Ctrl_DeviceRestart(u, nullptr); }},
        {"single play", 0x940E, [&] { return KRV_func_api_Play_Ctrl_SinglePlay_Next(u, nullptr); }},
        {"play", 0x940F, [&] { return KRV_func_api_Play_Ctrl_Play_Stop(u, nullptr); }},
        {"live-view control", 0x9705,
         [&] { return KRV_func_api_Mnt_Ctrl_LiveView(liveView.get(), u, nullptr); }},
        {"GPS", 0x9411, [&] { return KRV_func_api_GPS_Set_GPS_Data_Info(1, 2, 3, 4, 5, u); }},
    };
    for (const Case& c : cases) {
        for (const uint16_t code : {uint16_t{0x201E}, uint16_t{0x2002}}) {
            SCOPED_TRACE(std::string(c.what) + (code == 0x201E ? " answered 0x201E" : " 0x2002"));
            lan.camera().clearHistory();
            lan.camera().injectFault(c.op, {sim::Fault::Kind::Respond, 0, code, 0, 1});
            EXPECT_EQ(c.call(), code == 0x201E ? 1 : 0);
            const auto history = lan.camera().history();
            ASSERT_EQ(history.size(), 1u);
            EXPECT_EQ(history[0].code, c.op);
        }
    }
}
