// Live view on a LAN camera that keeps answering its start busy, from the root document down to
// the simulated camera, inside the namespace harness and in real time (the start's thirty
// stream-port questions and their pauses are what the press comes beside; the test runs with
// KRVPTPIF_TIME_SCALE=1): the camera is connected through the search list and live view opened
// with the main window's button; while live view asks the camera again and again, the user
// presses the main window's shutter button during a start (the first, and one asked again), the
// release reaches the camera within about a second and the window keeps answering. Once the
// camera stops answering busy, its picture shows in the live-view window within a couple of
// seconds. Also over a slow link, where each busy answer comes 300 ms late.
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "e2e_root_fixture.h"
#include "lan/live_view_streamer.h"
#include "liveview/video_adapter.h"
#include "support/user_press.h"

using namespace karvotether;
using krv::test::pumpUntil;
using Clock = std::chrono::steady_clock;

namespace {

constexpr uint16_t kRelease = 0x9404;
constexpr uint32_t kOneShot = 0x03000011;
constexpr int kQueriesPerStart = 30;
// The user's bounds: they do not stretch with the suite's time scale.
constexpr qint64 kPressReachesMs = 1000;
constexpr qint64 kWindowAnswersMs = 1000;
constexpr qint64 kLiveViewComesMs = 2000;

struct BusyCase {
    const char* name;
    uint32_t delayMs;  // how late each busy answer comes
};

void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << c.name;
}

qint64 msOf(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// The GUI thread's turns, as a window that answers the user takes them: a timer on it, and the
// longest stretch it went without a turn since `start`.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
    }
    void start() {
        longest_ = 0;
        last_.start();
        timer_.start();
    }
    qint64 longestMs() {
        beat();
        return longest_;
    }

private:
    void beat() {
        longest_ = std::max(longest_, last_.restart());
    }

    QTimer timer_;
    QElapsedTimer last_;
    qint64 longest_ = 0;
};

class LanBusyLiveViewE2E : public krv::test::UsbAndLanRootApp,
                           public testing::WithParamInterface<BusyCase> {
protected:
    // A camera without power saving: live view and the shutter are the user's at once.
    LanBusyLiveViewE2E() { profileName = "no_power_saving"; }

    krv::sim::LiveViewStreamer& streamer() { return lanCarrier->liveView(); }
    QQuickWindow* liveViewWindow() { return qobject_cast<QQuickWindow*>(window("liveViewWindow")); }

    // The camera's answers to the start's stream-port questions: busy (late, as the case says)
    // or, when `on` is false, the port.
    void answerBusy(bool on) {
        krv::sim::LiveViewStreamFaults faults;
        faults.busyAnswers = on ? 1000000 : 0;
        faults.busyDelayMs = GetParam().delayMs;
        streamer().setFaults(faults);
    }

    // The user checks only the LAN camera in the search list and presses Start.
    void connectTheLanCamera() {
        waitForTheSearchList();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QObject* item : adapter->searchList())
            item->setProperty("enable", item->property("devSerialNo").toString() ==
                                            QString::fromStdString(lanSerial));
        QObject* list = window("searchCameraListWindow");
        QMetaObject::invokeMethod(list, "updateChecks");
        QMetaObject::invokeMethod(list, "start");
        ASSERT_TRUE(pumpUntil(
            [&] { return connectStatus() == Utilities::CamConnectSts_Success; }, 60000))
            << "connection status " << connectStatus();
        ASSERT_TRUE(pumpUntil([&] { return visible("mainWindow"); }));
        ASSERT_EQ(adapter->camCurrentSelectedSerialNo(), QString::fromStdString(lanSerial));
    }

    // Waits until a start after the `after`-th (the camera's count of its "recmode" requests)
    // has asked a few of its questions, and gives its number; 0 when none came.
    int inAStart(int after) {
        int start = streamer().recmodeRequests();
        int queriesBefore = streamer().sourcePortQueries();
        const bool came = pumpUntil(
            [&] {
                const int now = streamer().recmodeRequests();
                if (now != start) {
                    start = now;
                    queriesBefore = streamer().sourcePortQueries();
                }
                return start > after && streamer().sourcePortQueries() - queriesBefore >= 3;
            },
            60000);
        startQueries = queriesBefore;
        return came ? start : 0;
    }

    // The user presses the shutter button during start `n`: the release reaches the camera
    // within the user's bound and the window answers meanwhile, while the start goes on asking.
    void pressDuringStart(int n) {
        SCOPED_TRACE(testing::Message() << "a press during start " << n);
        QQuickItem* shutter = mainItem("shutterButton");
        ASSERT_NE(shutter, nullptr);
        lanCamera->clearHistory();
        const int queriesBefore = streamer().sourcePortQueries();
        Heartbeat gui;
        gui.start();
        const Clock::time_point pressed = Clock::now();
        ASSERT_TRUE(krv::test::pressItem(shutter));
        Clock::time_point reached{};
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (const auto& op : lanCamera->history()) {
                    if (op.code == kRelease && !op.params.empty() && op.params[0] == kOneShot) {
                        reached = op.receivedAt;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << "the release never reached the camera";
        EXPECT_LE(msOf(reached - pressed), kPressReachesMs)
            << "the release reached the camera " << msOf(reached - pressed) << " ms after";
        // The start goes on asking after the press: the press came during it. The window
        // answered all along, through the press and the start's questions after it.
        ASSERT_TRUE(pumpUntil(
            [&] { return streamer().sourcePortQueries() > queriesBefore + 1; }, 30000));
        EXPECT_EQ(streamer().recmodeRequests(), n) << "the press came between two starts";
        const qint64 frozen = gui.longestMs();
        EXPECT_LE(frozen, kWindowAnswersMs) << "the window did not answer for " << frozen << " ms";
        std::printf("[ press ] start %d: the release reached the camera after %lld ms, the "
                    "window answered within %lld ms\n",
                    n, static_cast<long long>(msOf(reached - pressed)),
                    static_cast<long long>(frozen));
    }

    int startQueries = 0;  // the camera's count of stream-port questions when the start came
};

const BusyCase kCases[] = {
    {"Busy", 0},
    {"BusyOverASlowLink", 300},
};

}  // namespace

TEST_P(LanBusyLiveViewE2E, APressDuringAStartReachesTheCameraAndLiveViewComesWhenItRelents) {
    // Busy from the first start on.
    answerBusy(true);
    connectTheLanCamera();
    if (IsSkipped() || HasFatalFailure())
        return;

    // Live view opened with the main window's button.
    ASSERT_TRUE(pumpUntil([&] { return liveViewWindow() != nullptr; }));
    if (!liveViewWindow()->isVisible()) {
        ASSERT_TRUE(krv::test::pressItem(mainItem("liveViewButton")));
    }
    ASSERT_TRUE(pumpUntil([&] { return liveViewWindow()->isVisible(); }));
    QQuickItem* shutter = mainItem("shutterButton");
    ASSERT_NE(shutter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return shutter->isEnabled(); }, 10000));

    const int first = inAStart(0);
    ASSERT_GT(first, 0) << "live view never asked the camera for its stream port";
    pressDuringStart(first);
    if (HasFatalFailure())
        return;
    const int again = inAStart(first);
    ASSERT_GT(again, 0) << "the refused start was never asked again";
    pressDuringStart(again);
    if (HasFatalFailure())
        return;

    // The camera relents between two starts, where live view waits longest for it.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return streamer().sourcePortQueries() - startQueries >= kQueriesPerStart &&
                   !streamer().streaming();
        },
        60000))
        << "the start never ended";
    VideoAdapter* video = adapter->videoSource();
    const QByteArray id = adapter->currentUuid().toLatin1();
    ASSERT_EQ(video->displayedFrames(id), 0u) << "the camera streamed while it answered busy";
    ASSERT_FALSE(video->cameraPicturePresented());
    const Clock::time_point relented = Clock::now();
    answerBusy(false);
    ASSERT_TRUE(pumpUntil([&] { return video->cameraPicturePresented(); }, 60000))
        << "the camera's picture never showed";
    const qint64 took = msOf(Clock::now() - relented);
    EXPECT_GE(video->displayedFrames(id), 1u);
    EXPECT_LE(took, kLiveViewComesMs) << "the camera's picture showed " << took << " ms after";
    std::printf("[ relent ] the camera's picture showed %lld ms after the camera relented\n",
                static_cast<long long>(took));
}

INSTANTIATE_TEST_SUITE_P(Camera, LanBusyLiveViewE2E, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BusyCase>& info) {
                             return std::string(info.param.name);
                         });
