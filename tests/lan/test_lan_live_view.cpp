// Live view of a LAN camera: the cam.cgi start, the stream over plain UDP and DTLS, the frames
// as the application fetches them, the stop, and what close, loss and Finish do to it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "core/device_records.h"
#include "model/api_operations.h"
#include "network_fixture.h"
#include "ptpip/lan_devices.h"
#include "ptpip/live_view.h"
#include "support/live_view_fetch.h"

using namespace krv;
using sim::StateAnswer;

namespace {

class LanLiveView : public test::NetworkTest {
protected:
    sim::LiveViewStreamer& streamer() { return cameras[0]->liveView(); }
    sim::LiveViewSource& source() { return cameras[0]->camera().api().inUse().liveView(); }

    // Fetches until `enough` holds: every frame decodes at the profile's size, is the
    // generator's frame of its id to the byte (image, information, posture, roll/pitch), and is
    // newer than the one before. Returns the number of frames.
    template <typename Enough>
    size_t fetchUntil(const std::string& uuid, Enough enough) {
        size_t frames = 0;
        uint32_t last = 0;
        while (!enough()) {
            const test::FetchedFrame f = test::fetchFrame(uuid.c_str());
            if (f.result != 1) {
                EXPECT_EQ(f.err, KRV_ERR_BUSY);
                EXPECT_EQ(f.imageLength, 0u);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            EXPECT_EQ(f.infoSize, 76u);
            EXPECT_EQ(f.postureSize, 2u);
            EXPECT_EQ(f.pairSize, 4u);
            const auto sent = test::sentFrame(source(), f);
            if (!sent) {
                ADD_FAILURE() << "a frame of " << f.imageLength << " bytes the camera never made";
                return frames;
            }
            const sim::LiveViewFrame expected =
                sim::LiveViewSource::render(sent->id, sent->width, sent->height);
            EXPECT_EQ(f.image, expected.jpeg);
            EXPECT_EQ(std::memcmp(&f.info, expected.info.data(), 76), 0);
            EXPECT_EQ(int16_t(f.posture), expected.posture);
            EXPECT_EQ(int16_t(f.pair & 0xFFFF), expected.roll);
            EXPECT_EQ(int16_t(uint32_t(f.pair) >> 16), expected.pitch);
            EXPECT_GT(sent->id, last) << "each frame newer than the one before";
            last = sent->id;
            const test::Decoded d = test::decodeJpeg(f.image);
            EXPECT_TRUE(d.ok);
            EXPECT_EQ(d.width, 640u);
            EXPECT_EQ(d.height, 480u);
            ++frames;
        }
        return frames;
    }
    // Fetches for `span`.
    size_t fetchFor(const std::string& uuid, std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        return fetchUntil(uuid, [&] { return std::chrono::steady_clock::now() >= until; });
    }

    // Starts, streams until the camera sent `count` frames, stops; what a whole stream must
    // show. The camera makes its frames as fast as the machine lets it (thirty a second on an
    // idle one), so the stream lasts as many frames, not a time: a loaded machine or a
    // sanitizer's build makes fewer a second.
    void wholeStream(bool secure, uint32_t count) {
        const std::string uuid = connectOne(secure);
        ASSERT_FALSE(uuid.empty());
        int err = -1;
        ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), &err), 1);
        EXPECT_EQ(err, 0);
        const auto record = ptpip::liveViewOf(uuid.c_str());
        ASSERT_TRUE(record);
        const uint32_t sentBefore = streamer().framesSent();
        // A bound of three times as long as at ten frames a second (a sanitizer's build runs
        // the camera slower without loading the machine), stretched as far as it is loaded.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(test::slowedMs(int(count) * 300));
        const size_t frames = fetchUntil(uuid, [&] {
            return streamer().framesSent() - sentBefore >= count ||
                   std::chrono::steady_clock::now() >= until;
        });
        const uint32_t sent = streamer().framesSent() - sentBefore;
        ASSERT_GE(sent, count) << "the camera streamed";
        // The fetch takes the newest frame, so a slow fetch skips some; a reassembly that lost
        // most of them would fall far below.
        EXPECT_GE(frames, size_t(sent / 4)) << "of " << sent << " frames sent";
        EXPECT_TRUE(record->greeted);
        EXPECT_EQ(streamer().greetings(), 1);
        EXPECT_NE(streamer().announcedPort(), 0u);
        ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), &err), 1);
        EXPECT_FALSE(record->thread.running()) << "the stop waits for the receive thread";
        EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));
        EXPECT_FALSE(streamer().streaming()) << "stopstream reached the camera";
        const test::FetchedFrame after = test::fetchFrame(uuid.c_str());
        EXPECT_EQ(after.result, 0);
        EXPECT_EQ(after.err, KRV_ERR_BUSY);
        if (secure) {
            EXPECT_GE(streamer().dtls()->handshakes(), 1);
        }
    }
};

}  // namespace

TEST_F(LanLiveView, APlainStreamDeliversAHundredDecodableFrames) {
    wholeStream(false, 100);
}

TEST_F(LanLiveView, ASecureStreamDeliversAHundredDecodableFrames) {
    wholeStream(true, 100);
}

// The source-port query is asked again while the camera answers busy, thirty times in all; a
// start that fails says whether the camera answered busy, answered otherwise, or gave no answer
// at all.
TEST_F(LanLiveView, BusySourcePortAnswersAreRetriedThirtyTimes) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    struct Case {
        uint32_t busy;
        bool silentRecmode;
        uint8_t started;
        int queries;
        int err;
        const char* result = "err_busy";  // what the refused queries are answered
    } cases[] = {{3, false, 1, 4, 0},
                 {30, false, 0, 30, KRV_ERR_BUSY},
                 {30, false, 0, 30, KRV_ERR_MALFORMED_REPLY, "err_reject"},
                 {0, true, 0, 0, KRV_ERR_TIMEOUT},
                 {0, false, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.busy << " " << c.result << ", recmode silent "
                                        << c.silentRecmode);
        sim::LiveViewStreamFaults faults;
        faults.busyAnswers = c.busy;
        faults.busyResult = c.result;
        faults.silentRecmode = c.silentRecmode;
        streamer().setFaults(faults);
        const int before = streamer().sourcePortQueries();
        int err = -1;
        EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), &err), c.started);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(streamer().sourcePortQueries() - before, c.queries);
        if (c.started == 1) {
            EXPECT_TRUE(test::waitFrame(uuid.c_str()));
            EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
        } else {
            // Everything the start made is gone, and the camera was told to stop streaming.
            EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));
            EXPECT_FALSE(streamer().streaming());
        }
    }
}

// While the camera answers the start's source-port queries busy over a slow link (each answer
// 300 ms late: thirty of them take ten seconds and more), a command to the camera passes
// between two of them, within a second, and the start goes on asking. A stop given meanwhile
// ends the start at its next question: nothing of it is left and the camera was told to stop.
TEST_F(LanLiveView, CommandsPassAStartWhileTheCameraAnswersItBusy) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    sim::LiveViewStreamFaults faults;
    faults.busyAnswers = 1000;
    faults.busyDelayMs = 300;
    streamer().setFaults(faults);
    std::atomic<bool> ended{false};
    std::atomic<int> started{-1}, startErr{-1};
    std::thread start([&] {
        int err = 0;
        started = KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), &err);
        startErr = err;
        ended = true;
    });
    // Until the camera was asked `queries` questions in all (false when the start ended first).
    const auto asked = [&](int queries) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(test::slowedMs(20000));
        while (streamer().sourcePortQueries() < queries && !ended &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return streamer().sourcePortQueries() >= queries;
    };
    ASSERT_TRUE(asked(2)) << "the start never asked for the stream port";

    cameras[0]->camera().clearHistory();
    KRV_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = 0x03000011;
    const auto given = std::chrono::steady_clock::now();
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_Release(&ctrl, uuid.c_str(), nullptr), 1);
    EXPECT_FALSE(ended) << "the start ended before the command: nothing passed it";
    std::optional<std::chrono::steady_clock::time_point> reached;
    for (const auto& op : cameras[0]->camera().history()) {
        if (!reached && op.code == 0x9404 && !op.params.empty() && op.params[0] == 0x03000011)
            reached = op.receivedAt;
    }
    ASSERT_TRUE(reached) << "the command never reached the camera";
    EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(*reached - given).count(),
              1000)
        << "the command waited for the start";

    const int before = streamer().sourcePortQueries();
    EXPECT_TRUE(asked(before + 1)) << "the start stopped asking";
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
    start.join();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(startErr, 0) << "a start ended by a stop says nothing of the camera";
    EXPECT_LT(streamer().sourcePortQueries(), 30) << "the start asked on after the stop";
    EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));
    EXPECT_FALSE(streamer().streaming());

    streamer().setFaults({});
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    EXPECT_TRUE(test::waitFrame(uuid.c_str()));
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
}

TEST_F(LanLiveView, DatagramsThatDoNotBelongNeverReachTheCaller) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    sim::LiveViewStreamFaults faults;
    faults.foreignDatagrams = true;
    faults.reverseOrder = true;
    faults.hugeFrame = true;
    faults.loseOne = true;
    if (ns.cameraAddresses.size() > 1)
        faults.foreignAddress = ns.cameraAddresses[1];
    streamer().setFaults(faults);
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    // fetchFor fails on any image the camera did not make from its pattern. Frames come in
    // time, however slowly a loaded or instrumented build runs.
    size_t frames = 0;
    for (int round = 0; round < 8 && frames < 2; ++round)
        frames += fetchFor(uuid, std::chrono::milliseconds(1500));
    EXPECT_GE(frames, 2u);
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
    if (ns.cameraAddresses.size() > 1) {
        EXPECT_GT(streamer().foreignSent(), 0u) << "frames from another address went out";
    }
}

TEST_F(LanLiveView, StopAndFetchWithoutALiveView) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1) << "not running: done";
    const test::FetchedFrame none = test::fetchFrame(uuid.c_str());
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.err, KRV_ERR_BUSY);
    EXPECT_EQ(none.imageLength, 0u);
    // A uuid that no LAN camera has: no device, and no stale image either.
    const test::FetchedFrame stranger = test::fetchFrame("00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(stranger.result, 0);
    EXPECT_EQ(stranger.err, KRV_ERR_NO_DEVICE_OBJECT);
    EXPECT_EQ(stranger.imageLength, 0u);
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start("00000000-0000-4000-8000-000000000000", nullptr), 0);

    // A stopstream the camera ignores: the stop still ends the library's side.
    sim::LiveViewStreamFaults faults;
    faults.ignoreStopstream = true;
    streamer().setFaults(faults);
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), nullptr), 1);
    EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));
    // A stop the camera carries out and answers "err_busy": the answer is not examined.
    faults.ignoreStopstream = false;
    faults.busyStopstream = true;
    streamer().setFaults(faults);
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    int err = -1;
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid.c_str(), &err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));
    streamer().setFaults({});
    EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
    EXPECT_TRUE(test::waitFrame(uuid.c_str()));
}

TEST_F(LanLiveView, CloseLossAndFinishFreeTheLiveView) {
    std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    // A live view that runs (a fresh connection after the first round), and its record.
    auto running = [&](bool reconnect) {
        if (reconnect) {
            search(4000, 4000);
            uuid = connect("SIM-A");
        }
        EXPECT_FALSE(uuid.empty());
        EXPECT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid.c_str(), nullptr), 1);
        EXPECT_TRUE(test::waitFrame(uuid.c_str()));
        return ptpip::liveViewOf(uuid.c_str());
    };
    auto ended = [](const std::shared_ptr<ptpip::LiveViewRecord>& record) {
        for (int i = 0; i < 400 && record->thread.running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !record->thread.running();
    };

    // Close: the live view goes with the connection, and the camera is told to stop.
    auto record = running(false);
    ASSERT_TRUE(record);
    ASSERT_EQ(KRV_func_api_CloseDevice(uuid.c_str(), nullptr), 1);
    EXPECT_TRUE(ended(record));
    EXPECT_FALSE(streamer().streaming());

    // Loss: the keep-alive frees it (without waiting on the lock it holds).
    record = running(true);
    ASSERT_TRUE(record);
    cameras[0]->cgi().setStateAnswer(StateAnswer::Error);
    ASSERT_TRUE(events.waitFor(4, 1));
    EXPECT_TRUE(ended(record));
    EXPECT_FALSE(ptpip::liveViewOf(uuid.c_str()));

    // Finish.
    cameras[0]->cgi().setStateAnswer(StateAnswer::Ok);
    record = running(true);
    ASSERT_TRUE(record);
    KRV_func_api_Finish();
    EXPECT_FALSE(record->thread.running());
}
