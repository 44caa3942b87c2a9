// A simulated LAN camera that keeps answering the live-view start busy, inside the namespace
// harness, with the camera adapter as the program connects it: while live view asks for the
// start again and again (each start asks the camera for its stream port thirty times), the
// shutter release the main window's button gives reaches the camera within a second, during
// the first start and during one asked again; once the camera stops answering busy, live view
// comes within two seconds. Also over a slow link (each busy answer 300 ms late) and with a
// camera that refuses the start otherwise.
#include <gtest/gtest.h>

#include <QVideoSink>

#include <chrono>
#include <string>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/worker/device_adapter_callback.h"
#include "lan/lan_carrier.h"
#include "liveview/live_view_manager.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/profile.h"
#include "support/lan_adapter_sim.h"
#include "support/lan_env.h"
#include "support/pump_until.h"

using namespace karvotether;
using krv::test::pumpUntil;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

constexpr uint16_t kReleaseOp = 0x9404;
constexpr uint32_t kOneShot = 0x03000011;
constexpr int kQueriesPerStart = 30;
// The user's bounds: they do not stretch with the suite's time scale.
constexpr milliseconds kPressReaches{1000};
constexpr milliseconds kLiveViewComes{2000};

struct BusyCase {
    const char* name;
    const char* result;  // what the camera answers the source-port queries
    uint32_t delayMs;    // how late each of those answers comes
};

void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << c.name;
}

qint64 msOf(Clock::duration d) {
    return std::chrono::duration_cast<milliseconds>(d).count();
}

class LanBusyLiveView : public testing::TestWithParam<BusyCase> {
protected:
    void SetUp() override {
        auto found = krv::test::lanNamespace();
        if (!found)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        KRV_func_api_Init();
        KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
        ASSERT_TRUE(krv::test::bindLanSearch(*found));
        camera = krv::test::serveLanCamera(
            *found, 0, krv::sim::loadProfile(krv::sim::builtinProfilePath("default")));
        selected = krv::test::selectFirstLanCamera();
        ASSERT_FALSE(selected.uuid.isEmpty());
        setGlobalObjectCopy(&objectCopy);
        adapter = std::make_unique<DeviceAdapter>();
        setGlobalDeviceAdapter(adapter.get());
        ASSERT_TRUE(krv::test::adoptLanCamera(*adapter, selected));
        adapter->videoSource()->setVideoSink(&sink);
        adapter->videoSource()->setVideoOutVisibleStatus(true);
    }

    void TearDown() override {
        if (adapter) {
            adapter->liveViewManager()->stopAll();
            adapter->videoSource()->stop();
            objectCopy.shutdown();
            adapter->adp_KRV_func_api_CloseSession(selected.uuid);
            adapter->shutdownWorkers();
            setGlobalDeviceAdapter(nullptr);
            adapter.reset();
        }
        setGlobalObjectCopy(nullptr);
        KRV_func_api_Finish();
        if (camera)
            camera->stop();
    }

    krv::sim::LiveViewStreamer& streamer() { return camera->liveView(); }

    // The camera's answers: busy (or the case's refusal) to every source-port query, or none.
    void refuse(bool on) {
        krv::sim::LiveViewStreamFaults faults;
        faults.busyAnswers = on ? 1000000 : 0;
        faults.busyResult = GetParam().result;
        faults.busyDelayMs = GetParam().delayMs;
        streamer().setFaults(faults);
    }

    // Waits until the `n`-th start (from 1) has asked a few of its questions.
    bool inStart(int n) {
        return pumpUntil(
            [&] {
                return streamer().recmodeRequests() == n &&
                       streamer().sourcePortQueries() >= (n - 1) * kQueriesPerStart + 3;
            },
            60000);
    }

    // The shutter release as the main window's button gives it, on the GUI thread: it reaches
    // the camera within the user's bound while the start keeps asking.
    void pressDuringStart(int n) {
        SCOPED_TRACE(testing::Message() << "a press during start " << n);
        camera->camera().clearHistory();
        const int queriesBefore = streamer().sourcePortQueries();
        const Clock::time_point pressed = Clock::now();
        EXPECT_EQ(adapter->adp_KRV_func_api_Rec_Ctrl_Release_one_shot(),
                  DeviceAdapter::Ternary_True);
        Clock::time_point reached{};
        for (const auto& op : camera->camera().history()) {
            if (op.code == kReleaseOp && !op.params.empty() && op.params[0] == kOneShot) {
                reached = op.receivedAt;
                break;
            }
        }
        ASSERT_NE(reached, Clock::time_point{}) << "the release never reached the camera";
        EXPECT_LE(msOf(reached - pressed), kPressReaches.count())
            << "the release reached the camera " << msOf(reached - pressed) << " ms after";
        // The start went on asking after the press: the press came during it.
        ASSERT_TRUE(pumpUntil([&] { return streamer().sourcePortQueries() > queriesBefore + 1; },
                              30000));
        EXPECT_EQ(streamer().recmodeRequests(), n) << "the press came between two starts";
    }

    krv::test::SelectedLanCamera selected;
    std::unique_ptr<krv::sim::LanCarrier> camera;
    ObjectCopy objectCopy;
    std::unique_ptr<DeviceAdapter> adapter;
    QVideoSink sink;
};

const BusyCase kCases[] = {
    {"Busy", "err_busy", 0},
    {"BusyOverASlowLink", "err_busy", 300},
    {"RefusedOtherwise", "err_reject", 0},
};

}  // namespace

TEST_P(LanBusyLiveView, APressReachesTheCameraAndLiveViewComesWhenTheCameraRelents) {
    refuse(true);
    // Live view opened, as its window opens it.
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    LiveViewManager* manager = adapter->liveViewManager();
    const QByteArray id = selected.uuid.toLatin1();

    ASSERT_TRUE(inStart(1)) << "the first start never asked for the stream port";
    pressDuringStart(1);
    ASSERT_TRUE(inStart(2)) << "the refused start was never asked again";
    pressDuringStart(2);

    // The camera relents between two starts, where live view waits longest for it.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return streamer().sourcePortQueries() >= 2 * kQueriesPerStart &&
                   !streamer().streaming();
        },
        60000))
        << "the second start never ended";
    ASSERT_EQ(manager->cameraStats(id).drawn, 0u);
    const Clock::time_point relented = Clock::now();
    refuse(false);
    ASSERT_TRUE(pumpUntil([&] { return manager->cameraStats(id).drawn >= 1; },
                          60000))
        << "live view never came";
    const qint64 took = msOf(Clock::now() - relented);
    EXPECT_LE(took, kLiveViewComes.count()) << "live view came " << took << " ms after";
}

INSTANTIATE_TEST_SUITE_P(Camera, LanBusyLiveView, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BusyCase>& info) {
                             return std::string(info.param.name);
                         });
