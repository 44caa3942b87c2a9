// Live view against simulated USB cameras served in-process, through the real library: each
// cell of the canvas shows its own camera's tint, a camera whose status pauses it shows the
// paused cell, an unplugged camera leaves the others running, stopAll stops every camera, and
// relayouts merged while the command thread is busy leave no camera streaming that was taken out;
// a start the camera refuses is asked again at a pace, and one it never answers holds up no
// command of the user's.
#include <gtest/gtest.h>

#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <chrono>

#include "liveview/live_view_manager.h"
#include "liveview/start_retry.h"
#include "liveview/video_adapter.h"
#include "model/camera_in_use.h"
#include "support/adapter_sim.h"
#include "support/camera_tint.h"
#include "support/start_gate.h"

using namespace karvotether;
using krv::test::meanOf;
using krv::test::middleOf;
using krv::test::nearestTint;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kLiveViewControl = 0x9412;
constexpr uint16_t kFrameRequest = 0x9706;
constexpr uint16_t kControlData = 0x9416;  // a control with its record in the data phase
constexpr uint32_t kStart = 0x0D000010, kStop = 0x0D000011;

bool isControl(const krv::sim::Operation& op, uint32_t code) {
    return op.code == kLiveViewControl && !op.params.empty() && op.params[0] == code;
}

size_t controls(krv::sim::Camera& camera, uint32_t code) {
    size_t n = 0;
    for (const auto& op : camera.history()) {
        if (isControl(op, code))
            ++n;
    }
    return n;
}

// The live-view starts the camera received, in order.
std::vector<krv::sim::Operation> starts(krv::sim::Camera& camera) {
    std::vector<krv::sim::Operation> out;
    for (const auto& op : camera.history()) {
        if (isControl(op, kStart))
            out.push_back(op);
    }
    return out;
}

// The time between two operations as the camera received them.
qint64 msBetween(const krv::sim::Operation& first, const krv::sim::Operation& last) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(last.receivedAt -
                                                                 first.receivedAt)
        .count();
}

// The library's exports; a start of the camera held waits until released.
class HeldStarts : public LibraryLiveViewBackend {
public:
    int start(const QByteArray& uuid, int* err) override {
        gate.pass(uuid);
        return LibraryLiveViewBackend::start(uuid, err);
    }
    krv::test::StartGate gate;
};

class LiveViewSim : public krv::test::AdapterSim {
protected:
    void SetUp() override {
        AdapterSim::SetUp();
        manager = adapter->liveViewManager();
        manager->setControlPauseMs(20);
        video = adapter->videoSource();
        video->setVideoSink(&sink);
        video->setVideoOutVisibleStatus(true);
    }
    void TearDown() override {
        manager->stopAll();
        video->stop();
        AdapterSim::TearDown();
    }
    // `n` cameras, camera i tinted i + 1; their tiles in order.
    QList<LiveViewTile> cameras(int n) {
        for (int i = 0; i < n; ++i) {
            addCamera("SIM" + std::to_string(i));
            camera(size_t(i)).api().inUse().liveView().setTint(uint32_t(i + 1));
        }
        QList<LiveViewTile> list;
        for (int i = 0; i < n; ++i) {
            const QString uuid = connectCamera(uint32_t(i), i == 0);
            EXPECT_FALSE(uuid.isEmpty());
            LiveViewTile t;
            EXPECT_TRUE(adapter->describeConnectedCamera(uuid, &t));
            list.append(t);
        }
        return list;
    }
    bool drawnAll(const QList<LiveViewTile>& list, quint64 frames = 3) {
        return pumpUntil([&] {
            for (const auto& t : list) {
                if (manager->cameraStats(t.deviceUuid).drawn < frames)
                    return false;
            }
            return true;
        }, 15000);
    }

    LiveViewManager* manager = nullptr;
    VideoAdapter* video = nullptr;
    QVideoSink sink;
};

}  // namespace

class LiveViewSimCount : public LiveViewSim, public testing::WithParamInterface<int> {};

TEST_P(LiveViewSimCount, EachCellShowsItsCamerasTint) {
    {
        const int n = GetParam();
        const QList<LiveViewTile> list = cameras(n);
        manager->setCameraTiles(list, 6);
        manager->setSelectedCamera(list[0]);
        manager->requestStart();
        ASSERT_TRUE(drawnAll(list));
        ASSERT_TRUE(pumpUntil([&] { return sink.videoFrame().isValid(); }));
        const QImage canvas = manager->canvasCopy();
        LiveViewManager::Geometry g;
        const auto cells = LiveViewManager::planLayout(n, false, 0, 0, &g);
        for (const auto& cell : cells) {
            // The middle of the cell: clear of the number in the corner.
            const QRect inner =
                middleOf(n == 1 ? QRect(QPoint(0, 0), canvas.size()) : cell.rect);
            EXPECT_EQ(nearestTint(meanOf(canvas, inner)), uint32_t(cell.tileIndex + 1))
                << "cell " << cell.tileIndex;
        }
        manager->stopAll();
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(controls(camera(size_t(i)), kStart), 1u) << i;
            EXPECT_GE(controls(camera(size_t(i)), kStop), 1u) << i;
        }
        if (n == 1) {
            // The histogram of the selected camera came along.
            EXPECT_GE(manager->copySelectedLiveViewInfo().bar_count, 64u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, LiveViewSimCount, testing::Values(1, 4));

TEST_F(LiveViewSim, APausingStatusAndAnUnpluggedCamera) {
    const QList<LiveViewTile> list = cameras(3);
    camera(1).api().inUse().setStatus(7);  // streaming: its tile is paused
    QList<LiveViewTile> tiles;
    for (const auto& t : list) {
        LiveViewTile fresh;
        ASSERT_TRUE(adapter->describeConnectedCamera(QString::fromLatin1(t.deviceUuid), &fresh));
        tiles.append(fresh);
    }
    // The record keeps the status it was connected with; the connection side refreshes it.
    tiles[1].paused = true;
    manager->setCameraTiles(tiles, 6);
    manager->requestStart();
    ASSERT_TRUE(drawnAll({tiles[0], tiles[2]}));
    const auto cells = LiveViewManager::planLayout(3, false, 0, 0, nullptr);
    const QImage canvas = manager->canvasCopy();
    EXPECT_EQ(canvas.pixel(cells[1].rect.center()), qRgb(0, 0, 0)) << "the paused square";
    EXPECT_EQ(manager->cameraStats(tiles[1].deviceUuid).fetched, 0u);

    carrier(2).stop();
    const quint64 before = manager->cameraStats(tiles[0].deviceUuid).drawn;
    ASSERT_TRUE(pumpUntil(
        [&] { return manager->cameraStats(tiles[0].deviceUuid).drawn >= before + 10; }, 15000))
        << "the others go on";
    manager->stopAll();
    EXPECT_GE(controls(camera(0), kStop), 1u);
    EXPECT_FALSE(manager->isRunning());
}

// Relayouts merged while the command thread is busy: the camera the running relayout started and
// the merged one took out gets the stop and stops streaming; the one never in force is never
// started.
TEST_F(LiveViewSim, MergedRelayoutsLeaveNoCameraTakenOutStreaming) {
    const QList<LiveViewTile> list = cameras(4);
    HeldStarts backend;
    {
        LiveViewManager own(nullptr, &backend);
        own.setControlPauseMs(20);
        own.setVideoAdapter(video);
        own.setCameraTiles({list[0]}, 6);
        own.requestStart();
        ASSERT_TRUE(pumpUntil([&] { return own.cameraStats(list[0].deviceUuid).drawn >= 3; },
                              15000));
        ASSERT_TRUE(pumpUntil([&] { return own.commandThreadIdle(); }, 15000));
        backend.gate.hold(list[1].deviceUuid);
        own.requestRelayout({list[0], list[1]}, 6);
        ASSERT_TRUE(backend.gate.waitHeld());
        own.requestRelayout({list[0], list[2]}, 6);
        own.requestRelayout({list[0], list[3]}, 6);
        EXPECT_EQ(own.queuedCommands(), QList<int>{LiveViewManager::LvCmd_Relayout});
        backend.gate.release();
        ASSERT_TRUE(pumpUntil([&] { return own.commandThreadIdle(); }, 15000));
        ASSERT_TRUE(pumpUntil([&] { return own.cameraStats(list[3].deviceUuid).drawn >= 3; },
                              15000));
        EXPECT_TRUE(camera(0).api().inUse().liveView().running()) << "kept";
        EXPECT_FALSE(camera(1).api().inUse().liveView().running()) << "taken out";
        EXPECT_EQ(controls(camera(1), kStart), 1u);
        EXPECT_EQ(controls(camera(1), kStop), 1u);
        EXPECT_EQ(controls(camera(2), kStart), 0u) << "never in force";
        EXPECT_TRUE(camera(3).api().inUse().liveView().running());
        own.stopAll();
    }
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(camera(i).api().inUse().liveView().running()) << i;
}

// The camera answers the live-view start with busy: the view stays without pictures, and the
// start is asked again, a second or so apart, until the camera takes it; then pictures come and
// nothing more is asked. A stop during the refusals ends the asking.
TEST_F(LiveViewSim, ARefusedLiveViewStartIsAskedAgainUntilPicturesCome) {
    const QList<LiveViewTile> list = cameras(1);
    krv::sim::Fault busy;
    busy.kind = krv::sim::Fault::Kind::Respond;
    busy.code = 0x2019;
    camera(0).injectFault(kLiveViewControl, busy);
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    // Three refusals: the first start and two more, at the manager's pace.
    ASSERT_TRUE(pumpUntil([&] { return controls(camera(0), kStart) >= 3; }, 15000))
        << "a refused start was not asked again";
    {
        // No sooner than a pace apart, as the camera saw them (a loaded machine asks later, not
        // sooner): over the span from the first start to the last, at most one a pace after
        // the first. A few milliseconds are the clocks' rounding.
        const std::vector<krv::sim::Operation> asked = starts(camera(0));
        const qint64 span = msBetween(asked.front(), asked.back());
        EXPECT_LE(qint64(asked.size()) - 1, span / (StartRetry::kPaceMs - 5))
            << asked.size() << " starts in " << span << " ms";
    }
    const QByteArray id = list[0].deviceUuid;
    EXPECT_EQ(manager->cameraStats(id).drawn, 0u);
    EXPECT_FALSE(camera(0).api().inUse().liveView().running());

    camera(0).clearFaults();
    ASSERT_TRUE(pumpUntil([&] { return manager->cameraStats(id).drawn >= 3; }, 15000))
        << "no pictures once the camera took the start";
    const size_t asked = controls(camera(0), kStart);
    const quint64 drawn = manager->cameraStats(id).drawn;
    ASSERT_TRUE(pumpUntil([&] { return manager->cameraStats(id).drawn >= drawn + 40; }, 15000));
    EXPECT_EQ(controls(camera(0), kStart), asked) << "asked again while pictures came";

    // Refused again, then stopped: the asking ends with the view.
    manager->stopAll();
    camera(0).injectFault(kLiveViewControl, busy);
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] { return controls(camera(0), kStart) >= asked + 2; }, 15000));
    manager->stopAll();
    const size_t atStop = controls(camera(0), kStart);
    QTest::qWait(2500);
    EXPECT_EQ(controls(camera(0), kStart), atStop) << "asked after the view stopped";
}

// The camera never answers the live-view start (it answers everything else): the start waits out
// the library's time limits under the camera's lock. Meanwhile the user gives a focus step (the
// command of the live-view window's MF Adjust button): it goes to the camera before any start is
// asked again, so it does not wait out a second start's time limits (nor the window with it).
// Deterministic: the command is given once a start would have been asked again at the pace of a
// busy answer (or has been), as the camera's clock tells, and the next try after a start that
// took the limits is ten times those limits away.
TEST_F(LiveViewSim, AStartTheCameraNeverAnswersHoldsUpNoCommand) {
    cameras(1);
    krv::sim::Fault silent;
    silent.kind = krv::sim::Fault::Kind::Hang;
    silent.param = kStart;  // the stop is answered
    camera(0).injectFault(kLiveViewControl, silent);
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    // The frames are asked for once the first start has been given up.
    auto frameRequests = [&] {
        std::vector<krv::sim::Operation> out;
        for (const auto& op : camera(0).history()) {
            if (op.code == kFrameRequest)
                out.push_back(op);
        }
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] { return !frameRequests().empty(); }, 60000))
        << "the first start was never given up";
    ASSERT_EQ(starts(camera(0)).size(), 1u);
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (starts(camera(0)).size() >= 2)
                return true;
            const auto fetched = frameRequests();
            return msBetween(fetched.front(), fetched.back()) >= StartRetry::kPaceMs * 3 / 2;
        },
        60000));

    EXPECT_EQ(adapter->adp_KRV_func_api_Rec_Ctrl_Near_Slow(), DeviceAdapter::Ternary_True);
    const std::vector<krv::sim::Operation> history = camera(0).history();
    const auto command = std::find_if(history.begin(), history.end(), [](const auto& op) {
        return op.code == kControlData;
    });
    ASSERT_NE(command, history.end()) << "the focus command never reached the camera";
    const std::vector<krv::sim::Operation> asked = starts(camera(0));
    const size_t before = size_t(std::count_if(asked.begin(), asked.end(), [&](const auto& op) {
        return op.sequence < command->sequence;
    }));
    EXPECT_EQ(before, 1u) << "a start was asked again before the command, and held it up";
}
