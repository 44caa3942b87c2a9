// The camera in use over USB and over the LAN: one item per operation pair, run once on each
// carrier against the same simulated camera, must give the same results (live view's sizes
// excepted, as each transport counts them).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "core/command.h"
#include "model/api_operations.h"
#include "model/sim_clock.h"
#include "network_fixture.h"
#include "support/control_record.h"
#include "support/live_view_fetch.h"
#include "support/usb_sim.h"

using namespace krv;
using test::CallbackLog;

namespace {

struct UsbSide : test::UsbSim {
    void TestBody() override {}
    sim::Camera& addDefaultCamera() {
        test::SimCamera c;
        c.camera = sim::makeCamera(sim::loadProfile(sim::builtinProfilePath("default")));
        c.carrier = std::make_unique<sim::UsbCarrier>(c.camera, dir_.str() + "/in_use.sock");
        EXPECT_TRUE(c.carrier->start());
        cameras_.push_back(std::move(c));
        publish();
        return *cameras_.back().camera;
    }
    using UsbSim::connect;
};

template <typename T>
std::vector<uint8_t> bytesOf(const T& record) {
    std::vector<uint8_t> v(sizeof record);
    std::memcpy(v.data(), &record, sizeof record);
    return v;
}

using test::control;

struct InUseOutcome {
    std::vector<uint8_t> recInfo, battery, afInfo, lensZoom, transImg;
    std::vector<int> results;  // every export's result, in order
    std::vector<uint32_t> values;
    std::vector<uint8_t> gps;
    std::vector<uint32_t> events;
    std::vector<uint16_t> operations;
    // Live view: the frame's id and whether it is the generator's frame to the byte.
    bool frameMatches = false;
    uint32_t infoSize = 0, postureSize = 0, pairSize = 0;
};

InUseOutcome run(const std::string& uuid, sim::Camera& camera) {
    InUseOutcome o;
    const char* id = uuid.c_str();
    CallbackLog::get().clear();
    CallbackLog::record(NotifyEvent_ObjectAdded);
    CallbackLog::record(NotifyEvent_DeviceReset);
    CallbackLog::record(0x01000010);
    uint32_t session = 0;
    o.results.push_back(KRV_func_api_OpenSession(1, &session, id, nullptr));
    camera.clearHistory();

    auto recInfo = std::make_unique<KRV_STRUCT_REC_INFO>();
    std::memset(recInfo.get(), 0, sizeof *recInfo);
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    o.results.push_back(KRV_func_api_Rec_Ctrl_Release(control(ctrl, 0x03000011), id, nullptr));
    o.results.push_back(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000021, {2}), id, nullptr));
    o.results.push_back(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000026, {1, 2, 3}), id, nullptr));
    o.results.push_back(KRV_func_api_Rec_Ctrl_Other(control(ctrl, 0x03000041), id, nullptr));
    o.results.push_back(KRV_func_api_Rec_Ctrl_Zoom(control(ctrl, 0x03000081, {1, 1}), id, nullptr));
    KRV_STRUCT_EVENT_FILTER filter{};
    filter.count = 1;
    filter.tags[0] = 0x01000010;
    o.results.push_back(KRV_func_api_SetEventTypeFromCamera(1, &filter, sizeof filter, id));
    o.results.push_back(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000022), id, nullptr));

    o.results.push_back(KRV_func_api_Get_Rec_Info(recInfo.get(), id, nullptr));
    o.recInfo = bytesOf(*recInfo);
    KRV_STRUCT_BATTERY_INFO battery{};
    o.results.push_back(KRV_func_api_GetBatteryInfo(&battery, id, nullptr));
    o.battery = bytesOf(battery);
    auto af = std::make_unique<KRV_STRUCT_AF_INFO>();
    std::memset(af.get(), 0, sizeof *af);
    o.results.push_back(KRV_func_api_GetAFInfo(af.get(), 0x01000010, id, nullptr));
    o.afInfo = bytesOf(*af);
    KRV_STRUCT_LENSZOOM_INFO zoom{};
    o.results.push_back(KRV_func_api_LensZoom_Get_Info(&zoom, 0x120100A0, id, nullptr));
    o.lensZoom = bytesOf(zoom);

    int version = 0, cameraVersion = 0, mode = 0;
    o.results.push_back(KRV_func_api_Mnt_GetInfo_Get_Version(&version, &cameraVersion, id, nullptr));
    o.results.push_back(KRV_func_api_Mnt_Set_UsbMode(3, id, nullptr));
    o.results.push_back(KRV_func_api_Mnt_GetInfo_Get_UsbMode(&mode, id, nullptr));
    o.results.push_back(KRV_func_api_Mnt_Ctrl_LiveView(control(ctrl, 0x0D000011), id, nullptr));
    o.values.insert(o.values.end(), {uint32_t(version), uint32_t(cameraVersion), uint32_t(mode)});

    KRV_STRUCT_LIVEVIEW_TRANS_IMG trans{(320u << 16) | 240u, 1, 30};
    o.results.push_back(KRV_func_api_LiveView_Str_Set_Trans_Img(trans, id, nullptr));
    o.results.push_back(KRV_func_api_LiveView_Str_Get_Trans_Img(&trans, id, nullptr));
    o.transImg = bytesOf(trans);

    o.results.push_back(KRV_func_api_Play_Ctrl_SinglePlay_Next(id, nullptr));
    o.results.push_back(KRV_func_api_Play_Ctrl_Play_Start(1, 2, 3, 4, 5, id, nullptr));
    o.results.push_back(KRV_func_api_Play_Ctrl_Play_Stop(id, nullptr));
    o.results.push_back(KRV_func_api_GPS_Set_GPS_Data_Info(10, 20, 30, 0x10040, 50, id));
    o.gps = camera.api().inUse().gpsData();
    unsigned short streaming = 0;
    o.results.push_back(KRV_func_api_Net_Get_BasicStreaming_Function(&streaming, id, nullptr));
    o.values.push_back(streaming);
    o.results.push_back(KRV_func_api_Power_Ctrl_DeviceReset(id, nullptr));

    // Live view: the frame delivered is the generator's frame of its id, whatever carried it.
    o.results.push_back(KRV_func_api_Ctrl_LiveView_Start(id, nullptr));
    if (const auto f = test::waitFrame(id)) {
        const auto sent = test::sentFrame(camera.api().inUse().liveView(), *f);
        if (sent) {
            const sim::LiveViewFrame expected =
                sim::LiveViewSource::render(sent->id, sent->width, sent->height);
            o.frameMatches = f->image == expected.jpeg &&
                             std::memcmp(&f->info, expected.info.data(), 76) == 0 &&
                             int16_t(f->posture) == expected.posture &&
                             int16_t(f->pair & 0xFFFF) == expected.roll &&
                             int16_t(uint32_t(f->pair) >> 16) == expected.pitch &&
                             expected.width == 320;
        }
        o.infoSize = f->infoSize;
        o.postureSize = f->postureSize;
        o.pairSize = f->pairSize;
    }
    o.results.push_back(KRV_func_api_Ctrl_LiveView_Stop(id, nullptr));

    for (const auto& e : CallbackLog::get().waitFor(3))
        o.events.push_back(e.type);
    // What the camera was asked, live view aside (USB asks with operations, the LAN with
    // cam.cgi).
    for (const auto& op : camera.history()) {
        if (op.code != 0x9412 && op.code != 0x9706)
            o.operations.push_back(op.code);
    }
    return o;
}

class LanAndUsbInUse : public test::UnhurriedNetworkTest {};

}  // namespace

TEST_F(LanAndUsbInUse, EveryOperationPairGivesTheSameResults) {
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
    // The USB commands' first limit as long as the LAN's (10 s, where 2 s is the rule): the
    // first release makes the simulator render its first picture, which took 6 s of real time
    // under the thread sanitizer (the library's time there) and passed the 7 s of both limits
    // on a loaded machine. The limits are not what this case compares.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(10000, nullptr);
    UsbSide usb;
    sim::Camera& usbCamera = usb.addDefaultCamera();
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    const InUseOutcome overUsb = run(usbUuid, usbCamera);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    const InUseOutcome overLan = run(lanUuid, lan.camera());

    for (size_t i = 0; i < overUsb.results.size(); ++i)
        EXPECT_EQ(overUsb.results[i], 1) << "export " << i;
    EXPECT_TRUE(overUsb.frameMatches);
    EXPECT_EQ(overUsb.infoSize, 88u);
    EXPECT_EQ(overUsb.postureSize, 14u);
    EXPECT_EQ(overUsb.pairSize, 16u);
    EXPECT_EQ(overUsb.gps.size(), 30u);

    EXPECT_EQ(overLan.results, overUsb.results);
    EXPECT_EQ(overLan.recInfo, overUsb.recInfo);
    EXPECT_EQ(overLan.battery, overUsb.battery);
    EXPECT_EQ(overLan.afInfo, overUsb.afInfo);
    EXPECT_EQ(overLan.lensZoom, overUsb.lensZoom);
    EXPECT_EQ(overLan.transImg, overUsb.transImg);
    EXPECT_EQ(overLan.values, overUsb.values);
    EXPECT_EQ(overLan.gps, overUsb.gps);
    EXPECT_EQ(overLan.events, overUsb.events);
    EXPECT_EQ(overLan.operations, overUsb.operations);
    EXPECT_TRUE(overLan.frameMatches);
    EXPECT_EQ(overLan.infoSize, 76u);
    EXPECT_EQ(overLan.postureSize, 2u);
    EXPECT_EQ(overLan.pairSize, 4u);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}

TEST_F(LanAndUsbInUse, PowerControlTakesTheCameraOffTheNetwork) {
    // A restart long enough for the keep-alive to notice (2 s at the tests' time scale).
    auto profile = sim::loadProfile(sim::builtinProfilePath("default"));
    profile.document["inUse"]["restartMs"] = 40000;
    profile.identity.friendlyName = "SIM-A";
    profile.identity.serial = "SER0";
    profile.identity.mac = "02:00:00:00:00:10";
    addCamera(0, profile);
    addCamera(1, "SIM-B");
    search(4000, 4000);
    const std::string restarted = connect("SIM-A");
    const std::string off = connect("SIM-B");
    ASSERT_FALSE(restarted.empty());
    ASSERT_FALSE(off.empty());

    // Off: the camera closes its connections and falls silent; the keep-alive reports it lost.
    EXPECT_EQ(KRV_func_api_Power_Ctrl_PowerOff(off.c_str(), nullptr), 1);
    ASSERT_TRUE(events.waitFor(4, 1));
    EXPECT_EQ(events.of(4)[0].uuid, off);
    // Restart: lost as well, and found again once it is back.
    EXPECT_EQ(KRV_func_api_Power_Ctrl_DeviceRestart(restarted.c_str(), nullptr), 1);
    ASSERT_TRUE(events.waitFor(4, 2));
    EXPECT_EQ(events.of(4)[1].uuid, restarted);
    // Back after its restart, which takes the simulator's time (the process's scale; the
    // library's is the fixture's own): 40 s of it where the scale has fallen to 1.
    const auto back = std::chrono::steady_clock::now() + sim::simDuration(40000) +
                      std::chrono::milliseconds(test::slowedMs(10000));
    while (cameras[0]->web().silent() && std::chrono::steady_clock::now() < back)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(cameras[0]->web().silent()) << "back after its restart";
    const size_t before = events.count(1);
    search(2000, 2000);
    std::set<std::string> found;
    const auto all = events.of(1);
    for (size_t i = before; i < all.size(); ++i)
        found.insert(all[i].info.friendlyName);
    EXPECT_EQ(found, std::set<std::string>{"SIM-A"});
}
