// White balance against a simulated camera: the camera values and their indices, both
// adjustments through the worker (each axis in its own half), the dual setter's no-op and
// rollback, the white set with a refused set command, and the strict read.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/bytes.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

class WhiteBalance : public krv::test::CaptureFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a connected
    // camera.
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("default", "KVWB0001");
        ASSERT_FALSE(connectCamera(0, true).isEmpty());
    }
    // The control codes of the white set the camera received (0x9416), in order.
    std::vector<uint32_t> whiteSetCodes() const {
        // Filters the camera's history, which lists operations as received, refused ones included.
        // The empty check must come before params[0] is read.
        std::vector<uint32_t> codes;
        for (const auto& op : camera->history()) {
            if (op.code == 0x9416 && !op.params.empty() && op.params[0] >= 0x03000091 &&
                op.params[0] <= 0x03000093)
                codes.push_back(op.params[0]);
        }
        return codes;
    }
    krv::sim::Camera* camera = nullptr;
};

TEST_F(WhiteBalance, CameraValuesAndTheirIndices) {
    DA& a = *adapter;
    struct Case {
        uint32_t tag;
        uint64_t cameraValue;
        std::function<int()> read;
        int index;
    };
    // Camera values without an index read as -1, as 2750 does for the K set while 2800 gives 5. In
    // the adjustments the bit 0x8000 marks the minus side: 0x8002 is M2, a plain 3 is P3.
    const Case cases[] = {
        {0x02000051, 0x8009, [&] { return a.whiteBalance(); }, CameraValues::WB_Whiteset},
        {0x02000051, 0x0003, [&] { return a.whiteBalance(); }, -1},
        {0x02000052, 2750, [&] { return a.whiteBalanceKSet(); }, -1},
        {0x02000052, 2800, [&] { return a.whiteBalanceKSet(); }, 5},
        {0x02000052, 10000, [&] { return a.whiteBalanceKSet(); }, 79},
        {0x02000053, 0x8002, [&] { return a.wbAdjustAB(); }, CameraValues::WBAdj_M2},
        {0x02000054, 3, [&] { return a.wbAdjustGM(); }, CameraValues::WBAdj_P3},
    };
    // The value is set in the camera first and then fetched by two routes, the capability read and
    // the information read; both must lead to the same index.
    for (const Case& c : cases) {
        setSetting(*camera, c.tag, c.cameraValue);
        ASSERT_EQ(a.adp_KRV_func_api_WB_GetCapability(), DA::Ternary_True);
        EXPECT_EQ(c.read(), c.index) << std::hex << c.tag << " " << c.cameraValue;
        // The information read agrees.
        ASSERT_EQ(a.adp_KRV_func_api_Get_WB_Info(), DA::Ternary_True);
        EXPECT_EQ(c.read(), c.index) << std::hex << c.tag << " " << c.cameraValue;
    }
    EXPECT_EQ(a.whiteBalanceCapabilityNum(), 19);
    EXPECT_EQ(a.whiteBalanceCapability(CameraValues::WB_Tengsten), DA::Ternary_True);
}

// The first argument goes to the amber-blue item 0x02000053, the second to the green-magenta item
// 0x02000054. The calls only take effect once the worker runs, hence the waiting.
TEST_F(WhiteBalance, BothAdjustmentsThroughTheWorker) {
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_WB_GetCapability(), DA::Ternary_True);
    startWorker();
    a.setWbAdjust(CameraValues::WBAdj_P3, CameraValues::WBAdj_M2);
    EXPECT_TRUE(pumpUntil([&] { return setting(*camera, 0x02000054) == 0x8002; }));
    // Checked without waiting: amber-blue has to be in place by the time green-magenta arrives.
    EXPECT_EQ(setting(*camera, 0x02000053), 3u);

    // An unknown green-magenta index leaves the amber-blue axis right; it sends 0.
    a.setWbAdjust(CameraValues::WBAdj_P1, -1);
    EXPECT_TRUE(pumpUntil([&] { return setting(*camera, 0x02000053) == 1; }));
    // The item held 0x8002 from the first call, so reaching 0 shows that something was really sent
    // for the unknown index.
    EXPECT_TRUE(pumpUntil([&] { return setting(*camera, 0x02000054) == 0; }));
}

TEST_F(WhiteBalance, TheDualSetterComparesAndRestoresBoth) {
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_WB_GetCapability(), DA::Ternary_True);
    settle();
    const int ab = a.wbAdjustAB(), gm = a.wbAdjustGM();
    camera->clearHistory();
    // The amber-blue index sits in the upper 16 bits and green-magenta in the lower. Passing the
    // pair already held returns Ternary_False, and the next line shows that no set command went
    // out.
    EXPECT_EQ(a.adp_KRV_func_api_WB_Set_ADJ(ab << 16 | gm), DA::Ternary_False);
    EXPECT_EQ(received(*camera, krv::test::kSetItem), 0u);

    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    QSignalSpy abSpy(adapter.get(), SIGNAL(wbAdjustABChanged(int)));
    QSignalSpy gmSpy(adapter.get(), SIGNAL(wbAdjustGMChanged(int)));
    refuseNextSet(*camera);
    // Both halves differ in meaning but share one outcome: a refusal puts both indices back, and
    // the error is reported once, not per axis.
    EXPECT_EQ(a.adp_KRV_func_api_WB_Set_ADJ(CameraValues::WBAdj_P3 << 16 | CameraValues::WBAdj_M2),
              DA::Ternary_False);
    settle();
    EXPECT_EQ(received(*camera, krv::test::kSetItem), 2u) << "both sent under one lock";
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(a.wbAdjustAB(), ab);
    EXPECT_EQ(a.wbAdjustGM(), gm);
    // Each axis signals once with the old index, so a view that already shows the new one returns
    // to it.
    ASSERT_EQ(abSpy.count(), 1);
    EXPECT_EQ(abSpy.at(0).at(0).toInt(), ab);
    ASSERT_EQ(gmSpy.count(), 1);
    EXPECT_EQ(gmSpy.at(0).at(0).toInt(), gm);
}

TEST_F(WhiteBalance, TheWhiteSetWarnsAtItsEnd) {
    DA& a = *adapter;
    QSignalSpy warning(adapter.get(), &DA::wbErrorNotify);
    a.setWbset_pos_X(500);
    a.setWbset_pos_Y(250);
    // The live view's sequence with a refused set command: start, set, end.
    EXPECT_EQ(a.adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ(), DA::Ternary_True);
    // The fault is set after the start command and answers one time only, so it hits the set
    // command and leaves the end command accepted.
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;
    fault.times = 1;
    camera->injectFault(0x9416, fault);
    EXPECT_EQ(a.adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ(), DA::Ternary_False);
    EXPECT_EQ(a.adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ(), DA::Ternary_True);
    settle();
    // The history shows that the set command arrived, whereas controls() lists what the camera
    // took, so the refused 0x03000092 must be absent there.
    EXPECT_EQ(whiteSetCodes(), std::vector<uint32_t>({0x03000091, 0x03000092, 0x03000093}));
    EXPECT_EQ(warning.count(), 1) << "the accepted end still warns";
    bool pointSent = false;
    for (const auto& record : camera->api().controls()) {
        if (record.code == 0x03000092)
            pointSent = true;
    }
    EXPECT_FALSE(pointSent) << "the refused set was not taken";

    // The camera's own white-set failure runs the end command on the worker.
    startWorker();
    camera->emitEvent(0xC107, {0x12800042});
    EXPECT_TRUE(pumpUntil([&] { return warning.count() == 2; }));
    // One end command from the sequence above and one that the event caused.
    EXPECT_EQ(received(*camera, 0x9416, 0x03000093), 2u);
}

// A reply with an unexpected item is rejected as a whole: the camera already holds 0x0004, but the
// adapter keeps the index for 0x8009. Once the extra tag is gone the same read succeeds and gives
// WB_Daylight.
TEST_F(WhiteBalance, AReplyWithAStrayTagChangesNothing) {
    DA& a = *adapter;
    setSetting(*camera, 0x02000051, 0x8009);
    ASSERT_EQ(a.adp_KRV_func_api_WB_GetCapability(), DA::Ternary_True);
    setSetting(*camera, 0x02000051, 0x0004);
    camera->api().settings().faults().extraItemTag = 0x02000056;
    EXPECT_EQ(a.adp_KRV_func_api_Get_WB_Info(), DA::Ternary_False);
    EXPECT_EQ(a.whiteBalance(), CameraValues::WB_Whiteset);
    // The extra tag stays in the replies until it is reset.
    camera->api().settings().faults().extraItemTag.reset();
    EXPECT_EQ(a.adp_KRV_func_api_Get_WB_Info(), DA::Ternary_True);
    EXPECT_EQ(a.whiteBalance(), CameraValues::WB_Daylight);
}

}  // namespace
