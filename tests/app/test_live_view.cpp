// Live view's back end without a camera: the layout table and its paging, the relayout's
// start and stop lists, the cycle pacing, the manager against a fake camera, the frame decoder,
// the video output adapter with a bare sink, and the image providers' pure parts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstdio>
#include <jpeglib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "liveview/image_providers.h"
#include "liveview/jpeg_tile_decoder.h"
#include "liveview/live_view_link.h"
#include "liveview/live_view_manager.h"
#include "liveview/liveview_globals.h"
#include "liveview/preview_image_info.h"
#include "liveview/start_retry.h"
#include "liveview/video_adapter.h"
#include "support/pump_until.h"
#include "support/start_gate.h"

using namespace karvotether;

namespace {

using krv::test::pumpUntil;

bool pump(const std::function<bool()>& done, int ms = 5000) {
    return pumpUntil(done, ms);
}

QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

QByteArray jpegOf(const QSize& size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return jpegOf(image);
}

// Four quadrants: red, green / blue, white.
const QColor kQuadrants[2][2] = {{QColor(220, 30, 30), QColor(30, 200, 40)},
                                 {QColor(30, 40, 210), QColor(240, 240, 240)}};

QImage quadrants(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           kQuadrants[2 * y / size.height()][2 * x / size.width()].rgb());
    return image;
}

// A four-component JPEG of one colour (C, M, Y, K bytes as the encoder is given them).
QByteArray cmykJpegOf(const QSize& size, const uint8_t (&cmyk)[4]) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(size.width()) * 4);
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = cmyk[i % 4];
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

LiveViewTile tile(const char* uuid, int devIndex = 0, bool paused = false) {
    LiveViewTile t;
    t.deviceUuid = uuid;
    t.devIndex = devIndex;
    t.mutex = std::make_shared<QMutex>();
    t.paused = paused;
    return t;
}

QList<LiveViewTile> tiles(int n) {
    QList<LiveViewTile> list;
    for (int i = 0; i < n; ++i)
        list.append(tile(QByteArray("cam") + QByteArray::number(i), 100 + i));
    return list;
}

bool near(QRgb a, QColor b, int tolerance = 12) {
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A camera per uuid: its JPEG, its answer, and every start and stop it got.
class FakeCameras : public LiveViewBackend {
public:
    struct Camera {
        QByteArray jpeg;
        int result = 1;
        int err = 0;
        bool lengthLeftAtCapacity = false;  // answers without touching the length
        uint16_t posture = 0;
        int rollPitch = 0;
        KRV_STRUCT_LIVEVIEW_INFO info{};
    };

    void set(const QByteArray& uuid, const Camera& camera) {
        std::lock_guard lock(mutex);
        cameras[uuid] = camera;
    }
    int start(const QByteArray& uuid, int* err) override {
        std::optional<Refusing> refuse;
        {
            std::lock_guard lock(mutex);
            calls.push_back("start " + uuid.toStdString());
            const auto it = refusing.find(uuid);
            if (it != refusing.end())
                refuse = it->second;
        }
        gate.pass(uuid);
        if (!refuse)
            return 1;
        const auto begin = std::chrono::steady_clock::now();
        QThread::msleep(refuse->holdMs);
        // As the library: the error only with the failure, after the wait.
        *err = refuse->err;
        std::lock_guard lock(mutex);
        refused[uuid].push_back({begin, std::chrono::steady_clock::now()});
        return 0;
    }
    // The camera refuses every start, each after holding it `holdMs`, with the library's error
    // `err` (the camera answered busy, or not at all).
    void refuseStarts(const QByteArray& uuid, int holdMs, int err) {
        std::lock_guard lock(mutex);
        refusing[uuid] = {holdMs, err};
        refused[uuid].clear();
    }
    struct Refusal {
        std::chrono::steady_clock::time_point begin, end;
    };
    std::vector<Refusal> refusals(const QByteArray& uuid) {
        std::lock_guard lock(mutex);
        return refused[uuid];
    }
    int stop(const QByteArray& uuid) override {
        std::lock_guard lock(mutex);
        calls.push_back("stop " + uuid.toStdString());
        return 1;
    }
    int getFrame(const QByteArray& uuid, KRV_STRUCT_LIVEVIEW_INFO* info, uint32_t* infoSize,
                 uint16_t* posture, uint32_t* postureSize, int* rollPitch,
                 uint32_t* rollPitchSize, uint8_t* image, uint32_t* imageLength,
                 int* err) override {
        std::lock_guard lock(mutex);
        ++fetches[uuid];
        const auto it = cameras.find(uuid);
        if (it == cameras.end()) {
            *err = 0x40004;
            return 0;
        }
        const Camera& c = it->second;
        *err = c.err;
        if (c.result != 1) {
            if (!c.lengthLeftAtCapacity)
                *imageLength = 0;
            return c.result;
        }
        std::memcpy(image, c.jpeg.constData(), size_t(c.jpeg.size()));
        *imageLength = uint32_t(c.jpeg.size());
        *info = c.info;
        *infoSize = 76 + 8;
        *posture = c.posture;
        *postureSize = 2 + 8;
        *rollPitch = c.rollPitch;
        *rollPitchSize = 4 + 8;
        return 1;
    }
    std::vector<std::string> history() {
        std::lock_guard lock(mutex);
        return calls;
    }
    int count(const std::string& call) {
        std::lock_guard lock(mutex);
        return int(std::count(calls.begin(), calls.end(), call));
    }

    std::mutex mutex;
    krv::test::StartGate gate;  // holds a start: the command thread stays busy
    std::map<QByteArray, Camera> cameras;
    std::map<QByteArray, int> fetches;
    std::vector<std::string> calls;
    struct Refusing {
        int holdMs = 0;
        int err = 0;
    };
    std::map<QByteArray, Refusing> refusing;
    std::map<QByteArray, std::vector<Refusal>> refused;
};

}  // namespace

// --- layout -------------------------------------------------------------------------------------

TEST(LiveViewLayout, TheTableOfCellsAndPages) {
    struct Case {
        int tiles;
        bool paged;
        int split, page;
        int mode;
        QSize canvas;
        int cells;
        QRect first, second;
        int firstTile;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0, {640, 640}, 0, {}, {}, 0},
        {1, false, 0, 0, 0, {1280, 960}, 1, {0, 0, 1280, 960}, {}, 0},
        {2, false, 0, 0, 1, {1280, 480}, 2, {2, 2, 636, 476}, {642, 2, 636, 476}, 0},
        {3, false, 0, 0, 2, {1280, 960}, 3, {2, 2, 636, 476}, {642, 2, 636, 476}, 0},
        {6, false, 0, 0, 3, {1280, 1080}, 6, {2, 2, 636, 356}, {642, 2, 636, 356}, 0},
        {9, false, 0, 0, 4, {1280, 720}, 9, {2, 2, 422, 236}, {428, 2, 422, 236}, 0},
        // More than twelve without paging: the first twelve, 3 x 4 cells.
        {15, false, 0, 0, 5, {1280, 960}, 12, {2, 2, 422, 236}, {428, 2, 422, 236}, 0},
        // Split mode 2, page 1: tiles 4 to 7.
        {10, true, 2, 1, 2, {1280, 960}, 4, {2, 2, 636, 476}, {642, 2, 636, 476}, 4},
        // A page past the last tile: the 2 x 2 grid with nothing in it.
        {5, true, 2, 3, 2, {1280, 960}, 0, {}, {}, 0},
        // The last page holds what is left.
        {5, true, 2, 1, 2, {1280, 960}, 1, {2, 2, 636, 476}, {}, 4},
    };
    for (const Case& c : cases) {
        LiveViewManager::Geometry g;
        const auto cells = LiveViewManager::planLayout(c.tiles, c.paged, c.split, c.page, &g);
        SCOPED_TRACE(testing::Message() << c.tiles << " tiles, split " << c.split << " page "
                                        << c.page);
        EXPECT_EQ(g.mode, c.mode);
        EXPECT_EQ(g.canvas, c.canvas);
        ASSERT_EQ(cells.size(), c.cells);
        if (c.cells > 0) {
            EXPECT_EQ(cells[0].rect, c.first);
            EXPECT_EQ(cells[0].tileIndex, c.firstTile);
        }
        if (c.cells > 1) {
            EXPECT_EQ(cells[1].rect, c.second);
        }
    }
}

TEST(LiveViewLayout, PagePositionJIsServedByThreadJAnd3) {
    const auto cells = LiveViewManager::planLayout(9, false, 0, 0, nullptr);
    ASSERT_EQ(cells.size(), 9);
    std::vector<int> thread0;
    for (const auto& c : cells) {
        EXPECT_EQ(c.thread, c.tileIndex & 3);
        if (c.thread == 0)
            thread0.push_back(c.tileIndex);
    }
    EXPECT_EQ(thread0, (std::vector<int>{0, 4, 8}));
}

TEST(LiveViewLayout, RelayoutStartsTheNewAndStopsTheGone) {
    auto names = [](const QList<LiveViewTile>& list) {
        QStringList out;
        for (const auto& t : list)
            out << QString::fromLatin1(t.deviceUuid);
        return out.join(QLatin1Char(','));
    };
    struct Case {
        QList<LiveViewTile> before, now;
        const char* added;
        const char* removed;
    };
    const Case cases[] = {
        {{tile("a"), tile("b")}, {tile("b"), tile("c")}, "c", "a"},
        // Paused to live: started, not stopped.
        {{tile("a", 0, true)}, {tile("a")}, "a", ""},
        // Live to paused: stopped, not started.
        {{tile("a")}, {tile("a", 0, true)}, "", "a"},
        {{tile("a")}, {tile("a")}, "", ""},
        {{}, {}, "", ""},
    };
    for (const Case& c : cases) {
        QList<LiveViewTile> added, removed;
        LiveViewManager::relayoutChanges(c.before, c.now, &added, &removed);
        EXPECT_EQ(names(added), QString::fromLatin1(c.added));
        EXPECT_EQ(names(removed), QString::fromLatin1(c.removed));
    }
}

TEST(LiveViewLayout, CyclePacing) {
    struct Case {
        qint64 elapsed;
        bool busy;
        int pause;
    };
    const Case cases[] = {{0, false, 30}, {12, false, 18}, {12, true, 1}, {29, true, 1},
                          {30, false, 0}, {45, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LiveViewManager::cyclePauseMs(c.elapsed, c.busy), c.pause)
            << c.elapsed << " " << c.busy;
}

// --- manager with a fake camera -----------------------------------------------------------------

class LiveViewFake : public testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<LiveViewManager>(nullptr, &cameras);
        manager->setControlPauseMs(0);
        manager->setVideoAdapter(&adapter);
        adapter.setVideoSink(&sink);
        adapter.setVideoOutVisibleStatus(true);
    }
    void TearDown() override {
        cameras.gate.release();
        manager->stopAll();
        manager.reset();
    }
    // cam0 live, then a relayout that adds cam1, whose start is held: the command thread stays
    // inside that relayout until cameras.gate.release().
    void holdARelayout(const QList<LiveViewTile>& all) {
        FakeCameras::Camera c;
        c.jpeg = jpegOf({64, 48}, Qt::green);
        for (const auto& t : all)
            cameras.set(t.deviceUuid, c);
        manager->setCameraTiles({all[0]}, 6);
        manager->requestStart();
        ASSERT_TRUE(drawn("cam0", 1));
        ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
        cameras.gate.hold("cam1");
        manager->requestRelayout({all[0], all[1]}, 6);
        ASSERT_TRUE(cameras.gate.waitHeld());
    }
    bool drawn(const QByteArray& uuid, quint64 frames = 2) {
        return pump([&] { return manager->cameraStats(uuid).drawn >= frames; });
    }

    FakeCameras cameras;
    VideoAdapter adapter;
    QVideoSink sink;
    std::unique_ptr<LiveViewManager> manager;
};

TEST_F(LiveViewFake, NoTilesGivesABlackSquareAndPause) {
    manager->requestStart();
    EXPECT_EQ(manager->videoImageStatus(), LiveViewManager::VIS_Pause);
    ASSERT_TRUE(pump([&] { return manager->canvasesHandedOver() >= 1; }));
    const QImage canvas = manager->canvasCopy();
    EXPECT_EQ(canvas.size(), QSize(640, 640));
    EXPECT_EQ(canvas.pixel(320, 320), qRgb(0, 0, 0));
}

TEST_F(LiveViewFake, WithoutASinkTheBlackCanvasWaitsAndStopAllDoesNot) {
    adapter.setVideoSink(nullptr);
    manager->requestStart();
    // The layout waits for a sink while the output is visible ...
    QThread::msleep(100);
    EXPECT_EQ(manager->canvasesHandedOver(), 0u);
    adapter.setVideoSink(&sink);
    ASSERT_TRUE(pump([&] { return manager->canvasesHandedOver() >= 1; }));
    // ... and a stop ends the wait when none comes.
    adapter.setVideoSink(nullptr);
    manager->requestStart();
    QThread::msleep(50);
    QDeadlineTimer deadline(2000);
    manager->stopAll();
    EXPECT_FALSE(deadline.hasExpired());
}

TEST_F(LiveViewFake, OneCameraSizesTheCanvasToItsFrames) {
    FakeCameras::Camera c;
    c.jpeg = jpegOf({320, 200}, QColor(200, 30, 30));
    c.posture = 3;
    c.rollPitch = int((uint32_t(uint16_t(-45)) << 16) | uint16_t(250));
    c.info.color = 1;
    c.info.bar_count = 5;
    cameras.set("cam0", c);
    const QList<LiveViewTile> list = {tile("cam0")};
    manager->setCameraTiles(list, 6);
    manager->setSelectedCamera(list[0]);
    QSignalSpy paint(manager.get(), &LiveViewManager::selctedPaintSizeChanged);
    manager->requestStart();
    EXPECT_EQ(manager->videoImageStatus(), LiveViewManager::VIS_Start);
    ASSERT_TRUE(drawn("cam0"));
    EXPECT_EQ(manager->canvasCopy().size(), QSize(320, 200));
    EXPECT_TRUE(near(manager->canvasCopy().pixel(160, 100), QColor(200, 30, 30)));
    ASSERT_TRUE(pump([&] { return manager->pitch() == -45; }));
    EXPECT_EQ(manager->roll(), 250);
    EXPECT_EQ(manager->posture(), 3);
    EXPECT_EQ(manager->copySelectedLiveViewInfo().bar_count, 5u);
    ASSERT_TRUE(pump([&] { return !paint.isEmpty(); }));
    EXPECT_EQ(manager->selectedPaintRect(), QRectF(0, 0, 1, 1));
    EXPECT_FALSE(paint.last().at(0).toBool()) << "single view";
    // Hit tests on the picture, its far edge included.
    EXPECT_EQ(manager->getCameraDevIndex(320, 200), 0);
    EXPECT_EQ(manager->getCameraListIndex(321, 10), -1);
    EXPECT_EQ(manager->getCameraListUUID(0), QStringLiteral("cam0"));
    EXPECT_EQ(manager->getCameraListUUID(-1), QString());
    EXPECT_EQ(manager->getCameraListUUID(1), QString());
}

TEST_F(LiveViewFake, TwoCamerasAndAPausedOne) {
    FakeCameras::Camera red, blue;
    red.jpeg = jpegOf({640, 480}, QColor(220, 20, 20));
    blue.jpeg = jpegOf({640, 480}, QColor(20, 20, 220));
    cameras.set("cam0", red);
    cameras.set("cam1", blue);
    QList<LiveViewTile> list = tiles(3);
    list[2].paused = true;
    manager->setCameraTiles(list, 6);
    manager->requestStart();
    ASSERT_TRUE(drawn("cam0"));
    ASSERT_TRUE(drawn("cam1"));
    // The third cell is the first of the second row.
    ASSERT_TRUE(pump([&] { return manager->getCameraListIndex(320, 720) == 2; }));
    const QImage canvas = manager->canvasCopy();
    ASSERT_EQ(canvas.size(), QSize(1280, 960));
    EXPECT_TRUE(near(canvas.pixel(320, 240), QColor(220, 20, 20)));
    EXPECT_TRUE(near(canvas.pixel(960, 240), QColor(20, 20, 220)));
    // The paused cell: dark grey with a centred black square of the cell's height.
    EXPECT_EQ(canvas.pixel(320, 720), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(5, 720), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(canvas.pixel(320 - 238 + 1, 720), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(320 - 238 - 2, 720), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(canvas.pixel(960, 720), QColor(Qt::darkGray).rgb()) << "the empty fourth cell";
    EXPECT_EQ(cameras.fetches.count("cam2"), 0u) << "a paused camera is not fetched";
    // The sink shows the canvas as it was composed.
    ASSERT_TRUE(pump([&] {
        adapter.slotTick();
        const QImage shown = sink.videoFrame().toImage();
        return shown.size() == canvas.size() && near(shown.pixel(320, 240), QColor(220, 20, 20)) &&
               near(shown.pixel(960, 240), QColor(20, 20, 220)) &&
               shown.pixel(320, 720) == qRgb(0, 0, 0);
    }));
    // The border between two cells belongs to the left one (edges included).
    const QRect first = manager->tiles()[0].rect;
    EXPECT_EQ(manager->getCameraDevIndex(first.x() + first.width(), 240), 100);
    EXPECT_EQ(manager->getCameraDevIndex(first.x() + first.width() + 1, 240), -1);
    EXPECT_EQ(manager->layoutMode(), 2);
}

TEST_F(LiveViewFake, APictureTheFrameDecoderRefusesIsStillDrawn) {
    // Four components: read by Qt's decoder, not in the canvas's layout by the frame decoder.
    const uint8_t cyan[4] = {40, 200, 220, 255};
    FakeCameras::Camera c;
    c.jpeg = cmykJpegOf({320, 240}, cyan);
    const QColor expected = QImage::fromData(c.jpeg).pixel(160, 120);
    cameras.set("cam0", c);
    cameras.set("cam1", c);
    for (int n : {1, 2}) {
        manager->setCameraTiles(tiles(n), 6);
        manager->resetStats();
        manager->requestStart();
        ASSERT_TRUE(drawn("cam0"));
        const QImage canvas = manager->canvasCopy();
        const QRect place = manager->tiles()[0].rect;
        ASSERT_FALSE(place.isEmpty());
        EXPECT_TRUE(near(canvas.pixel(place.center()), expected)) << n << " cameras";
        manager->stopAll();
    }
}

TEST_F(LiveViewFake, AFailedFetchDrawsNothing) {
    struct Case {
        int result, err;
        bool leftAtCapacity;
    };
    // 0 with an error, and 4 without touching the outputs (1 MiB of a stale buffer).
    const Case cases[] = {{0, 0x2002, false}, {4, 0, true}, {0, 0x40004, false}};
    for (const Case& c : cases) {
        FakeCameras::Camera cam;
        cam.jpeg = jpegOf({64, 48}, Qt::green);
        cam.result = c.result;
        cam.err = c.err;
        cam.lengthLeftAtCapacity = c.leftAtCapacity;
        cameras.set("cam0", cam);
        manager->setCameraTiles({tile("cam0")}, 6);
        manager->resetStats();
        manager->requestStart();
        ASSERT_TRUE(pump([&] {
            const auto s = manager->cameraStats("cam0");
            return s.errors + s.busy >= 3;
        }));
        EXPECT_EQ(manager->cameraStats("cam0").drawn, 0u) << c.result;
        EXPECT_EQ(manager->cameraStats("cam0").busy > 0, c.err == 0x40004);
        EXPECT_EQ(manager->canvasesHandedOver(), 1u)
            << c.result << ": the layout's picture only; a cycle that drew nothing hands none";
        manager->stopAll();
    }
}

TEST_F(LiveViewFake, StopAllStopsEveryCameraThatStreams) {
    FakeCameras::Camera c;
    c.jpeg = jpegOf({64, 48}, Qt::green);
    cameras.set("cam0", c);
    cameras.set("cam1", c);
    manager->setCameraTiles(tiles(2), 6);
    manager->requestStart();
    ASSERT_TRUE(drawn("cam0", 1));
    manager->stopAll();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_EQ(cameras.count("stop cam0"), 1);
    EXPECT_EQ(cameras.count("stop cam1"), 1);
    EXPECT_EQ(manager->videoImageStatus(), LiveViewManager::VIS_Stop);
}

// A camera that refuses the live-view start (it gives no frames) is asked again, no sooner than a
// pace after the last try. One that did not answer (a time-out) is asked no sooner than ten times
// as long as that try held the camera's lock: the lock the user's commands wait for is held by
// such tries for at most a tenth of the time. One that answered busy is there: it is asked again
// within a few seconds however long the try held it (a LAN start that hears busy through all its
// source-port queries holds the camera three seconds). The lower bounds are exact, as a loaded
// machine asks later, not sooner. The upper one of the busy camera is the user's: asked again
// within 10 s, far below the thirty seconds ten times a long busy try would give, and not
// stretched on a loaded machine, which would let the thirty pass; the others only bound a wait.
TEST_F(LiveViewFake, ARefusedStartIsAskedAgainPacedByHowLongItHeldTheCamera) {
    struct Case {
        int holdMs;
        int err;
        qint64 minGapMs;  // before the clocks' rounding
        int askedWithinMs;
        bool usersLimit;  // askedWithinMs is what the case holds
    };
    const Case cases[] = {
        {0, KRV_ERR_TIMEOUT, StartRetry::kPaceMs, 15000, false},
        {400, KRV_ERR_TIMEOUT, StartRetry::kLockShare * 400, 15000, false},
        {0, KRV_ERR_BUSY, StartRetry::kPaceMs, 15000, false},
        {2000, KRV_ERR_BUSY, StartRetry::kAnsweredWithinMs, 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.holdMs << " ms, error " << c.err);
        cameras.refuseStarts("cam0", c.holdMs, c.err);
        manager->setCameraTiles({tile("cam0")}, 6);
        manager->requestStart();
        ASSERT_TRUE(pump([&] { return !cameras.refusals("cam0").empty(); }, 15000));
        const auto askedAgain = [&] { return cameras.count("start cam0") >= 2; };
        ASSERT_TRUE(c.usersLimit ? krv::test::pumpWithin(askedAgain, c.askedWithinMs)
                                 : pump(askedAgain, c.askedWithinMs))
            << "a refused start was not asked again within " << c.askedWithinMs << " ms";
        ASSERT_TRUE(pump([&] { return cameras.refusals("cam0").size() >= 2; }, 15000));
        manager->stopAll();
        const auto tries = cameras.refusals("cam0");
        using std::chrono::duration_cast;
        using std::chrono::milliseconds;
        const qint64 held = duration_cast<milliseconds>(tries[0].end - tries[0].begin).count();
        const qint64 gap = duration_cast<milliseconds>(tries[1].begin - tries[0].end).count();
        // A few milliseconds are the clocks' rounding (ten of them in ten times the held time).
        EXPECT_GE(gap, c.minGapMs - 20) << "held " << held << " ms";
        std::lock_guard lock(cameras.mutex);
        cameras.calls.clear();
    }
}

TEST_F(LiveViewFake, AStartThatDropsARelayoutStillStopsItsRemovedCameras) {
    FakeCameras::Camera c;
    c.jpeg = jpegOf({64, 48}, Qt::green);
    for (const char* u : {"cam0", "cam1", "cam2"})
        cameras.set(u, c);
    manager->setCameraTiles(tiles(2), 6);
    manager->requestStart();
    manager->requestStop();
    // Queued while the stop still runs; the start drops it.
    QList<LiveViewTile> next = {tiles(3)[2]};
    manager->requestRelayout(next, 6);
    manager->requestStart();
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    ASSERT_TRUE(drawn("cam2", 1));
    const auto h = cameras.history();
    // The first two cameras end stopped: their last command is a stop.
    for (const std::string u : {"cam0", "cam1"}) {
        auto last = std::find_if(h.rbegin(), h.rend(),
                                 [&](const std::string& s) { return s.ends_with(u); });
        ASSERT_NE(last, h.rend()) << u;
        EXPECT_EQ(*last, "stop " + u);
    }
    EXPECT_GE(cameras.count("start cam2"), 1);
}

TEST_F(LiveViewFake, RelayoutAndPort) {
    FakeCameras::Camera c;
    c.jpeg = jpegOf({64, 48}, Qt::green);
    const QList<LiveViewTile> all = tiles(6);
    for (const auto& t : all)
        cameras.set(t.deviceUuid, c);
    manager->setCameraTiles(all.mid(0, 2), 6);
    manager->requestStart();
    ASSERT_TRUE(drawn("cam1", 1));
    manager->requestRelayout(all.mid(1, 2), 6);
    ASSERT_TRUE(drawn("cam2", 1));
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    EXPECT_EQ(cameras.count("stop cam0"), 1);
    EXPECT_EQ(cameras.count("start cam2"), 1);
    EXPECT_EQ(cameras.count("start cam1"), 1) << "kept, not restarted";
    // A page of two of six: tiles 2 and 3 are fetched, no camera is started.
    manager->requestRelayout(all, 1);
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    const int startsBefore = int(cameras.history().size());
    manager->setMultiViewPort(true, 1, 1);
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    manager->resetStats();
    ASSERT_TRUE(drawn("cam3", 1));
    EXPECT_EQ(manager->cameraStats("cam0").drawn, 0u);
    EXPECT_EQ(int(cameras.history().size()), startsBefore);
    EXPECT_EQ(manager->page(), 1);
    EXPECT_EQ(manager->getCameraListUUID(3), QStringLiteral("cam3"));
}

// The command queue as requests arrive while the command thread is busy (a camera's start held
// inside a relayout): a start drops the queued starts and relayouts, a stop the queued stops and
// relayouts, a relayout or a port change replaces its own queued one; each goes to the end. The
// commands then run in the queue's order, and no camera the merged requests took out is left
// streaming.
TEST_F(LiveViewFake, TheQueueMergesRequestsWhileACommandRuns) {
    const QList<LiveViewTile> all = tiles(4);
    ASSERT_NO_FATAL_FAILURE(holdARelayout(all));
    EXPECT_TRUE(manager->queuedCommands().isEmpty()) << "the relayout was taken";
    const size_t heldAt = cameras.history().size();

    using M = LiveViewManager;
    enum Op { Start, Stop, RelayoutTo2, RelayoutTo3, Port };
    struct Step {
        Op op;
        QList<int> queue;
        M::LiveViewStatus status;
    };
    const Step steps[] = {
        {RelayoutTo2, {M::LvCmd_Relayout}, M::VIS_Start},
        {RelayoutTo3, {M::LvCmd_Relayout}, M::VIS_Start},
        {Start, {M::LvCmd_Start}, M::VIS_Start},
        {Start, {M::LvCmd_Start}, M::VIS_Start},
        {RelayoutTo2, {M::LvCmd_Start, M::LvCmd_Relayout}, M::VIS_Start},
        {Port, {M::LvCmd_Start, M::LvCmd_Relayout, M::LvCmd_Port}, M::VIS_Start},
        {Stop, {M::LvCmd_Start, M::LvCmd_Port, M::LvCmd_Stop}, M::VIS_Stop},
        {Port, {M::LvCmd_Start, M::LvCmd_Stop, M::LvCmd_Port}, M::VIS_Stop},
        {Stop, {M::LvCmd_Start, M::LvCmd_Port, M::LvCmd_Stop}, M::VIS_Stop},
        {Start, {M::LvCmd_Port, M::LvCmd_Stop, M::LvCmd_Start}, M::VIS_Start},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        switch (step.op) {
            case Start:
                manager->requestStart();
                break;
            case Stop:
                manager->requestStop();
                break;
            case RelayoutTo2:
                manager->requestRelayout({all[0], all[2]}, 6);
                break;
            case RelayoutTo3:
                manager->requestRelayout({all[0], all[3]}, 6);
                break;
            case Port:
                manager->setMultiViewPort(false, 0, 0);
                break;
        }
        EXPECT_EQ(manager->queuedCommands(), step.queue);
        EXPECT_EQ(manager->videoImageStatus(), step.status);
    }
    EXPECT_EQ(cameras.history().size(), heldAt) << "nothing ran while the relayout was busy";

    cameras.gate.release();
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    ASSERT_TRUE(drawn("cam2", 1));
    // After the held start: the port's layout starts nothing, the stop ends every camera the
    // requests had shown (cam1 of the running relayout, cam3 of the merged one), then the start
    // starts the list in force.
    const auto h = cameras.history();
    const std::vector<std::string> after(h.begin() + long(heldAt), h.end());
    ASSERT_EQ(after.size(), 6u);
    const std::set<std::string> stops(after.begin(), after.begin() + 4);
    EXPECT_EQ(stops, (std::set<std::string>{"stop cam0", "stop cam1", "stop cam2", "stop cam3"}));
    const std::set<std::string> starts(after.begin() + 4, after.end());
    EXPECT_EQ(starts, (std::set<std::string>{"start cam0", "start cam2"}));
    EXPECT_EQ(manager->tiles().size(), 2);
}

// A relayout that replaces a queued one keeps the cameras streaming as the list before the
// queued one: the camera the running relayout started and the merged one takes out is stopped.
TEST_F(LiveViewFake, MergedRelayoutsStopWhatTheFirstStarted) {
    const QList<LiveViewTile> all = tiles(4);
    ASSERT_NO_FATAL_FAILURE(holdARelayout(all));
    manager->requestRelayout({all[0], all[2]}, 6);
    manager->requestRelayout({all[0], all[3]}, 6);
    EXPECT_EQ(manager->queuedCommands(), QList<int>{LiveViewManager::LvCmd_Relayout});
    cameras.gate.release();
    ASSERT_TRUE(pump([&] { return manager->commandThreadIdle(); }));
    ASSERT_TRUE(drawn("cam3", 1));
    const auto h = cameras.history();
    const auto last = [&](const std::string& uuid) {
        const auto it = std::find_if(h.rbegin(), h.rend(),
                                     [&](const std::string& s) { return s.ends_with(uuid); });
        return it == h.rend() ? std::string() : *it;
    };
    EXPECT_EQ(last("cam0"), "start cam0") << "kept, never stopped";
    EXPECT_EQ(last("cam1"), "stop cam1") << "taken out by the merged relayout";
    EXPECT_EQ(last("cam3"), "start cam3");
    EXPECT_EQ(cameras.count("start cam2"), 0) << "never in force";
}

// Start, relayout and stop in a loop beside hit tests on this thread (the thread sanitizer's
// case for the tile list and the rectangles).
TEST_F(LiveViewFake, RequestsBesideHitTests) {
    FakeCameras::Camera c;
    c.jpeg = jpegOf({64, 48}, Qt::green);
    const QList<LiveViewTile> all = tiles(5);
    for (const auto& t : all)
        cameras.set(t.deviceUuid, c);
    for (int round = 0; round < 6; ++round) {
        manager->setCameraTiles(all.mid(0, 1 + round % 4), 6);
        manager->requestStart();
        manager->requestRelayout(all.mid(round % 2, 3), round % 2 ? 6 : 2);
        for (int i = 0; i < 200; ++i) {
            manager->getCameraDevIndex(i * 5, i * 3);
            manager->getCameraListUUID(i % 4);
            manager->setSelectedCamera(all[i % 5]);
        }
        manager->requestStop();
    }
    manager->stopAll();
    EXPECT_FALSE(manager->isRunning());
}

// --- frame decoder ------------------------------------------------------------------------------

// Of the scales with the decoder's vector transforms (1/8, 1/4, 1/2, 1/1): 3/8 and the other odd
// eighths are slower than the next of them though they make fewer pixels.
TEST(JpegTileDecoder, TheScaleIsTheSmallestFastScaleThatCoversTheTile) {
    struct Case {
        QSize frame, tile;
        int eighths;
    };
    const Case cases[] = {
        {{640, 480}, {314, 236}, 4},   // 12 cameras, a 4:3 frame
        {{1280, 720}, {419, 236}, 4},  // 12 cameras, a 16:9 frame (3/8 would cover it)
        {{1280, 720}, {640, 360}, 4},
        {{1280, 720}, {641, 360}, 8},  // one pixel more: the full size
        {{1280, 960}, {320, 240}, 2},
        {{1280, 960}, {321, 240}, 4},  // not 3/8
        {{1280, 960}, {160, 120}, 1},
        {{1280, 960}, {100, 50}, 1},
        {{100, 75}, {13, 10}, 1},      // sizes rounded up
        {{100, 75}, {14, 10}, 2},
        {{640, 480}, {640, 480}, 8},
        {{640, 480}, {1280, 960}, 8},  // a tile larger than the frame: the full frame
        {{640, 480}, {}, 8},
        {{}, {320, 240}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegTileDecoder::scaleEighths(c.frame, c.tile), c.eighths)
            << c.frame.width() << "x" << c.frame.height() << " into " << c.tile.width() << "x"
            << c.tile.height();
}

TEST(JpegTileDecoder, DrawsTheFrameAtItsPlaceAsAFullDecodeScaledWould) {
    struct Case {
        QSize frame, fit, decoded;
        QImage::Format format;
    };
    const Case cases[] = {
        // The decoded size is the tile's: a picture decoded larger is sampled down to it.
        {{640, 480}, {}, {640, 480}, QImage::Format_ARGB32},          // single view
        {{640, 480}, {422, 236}, {314, 236}, QImage::Format_ARGB32},  // 12 cameras, from 1/2
        {{1280, 720}, {422, 236}, {419, 236}, QImage::Format_ARGB32},
        {{1280, 720}, {422, 236}, {419, 236}, QImage::Format_RGB32},
        {{1280, 960}, {300, 200}, {266, 200}, QImage::Format_ARGB32},  // from 1/4
        {{1280, 720}, {636, 476}, {636, 357}, QImage::Format_ARGB32_Premultiplied},
        {{1280, 720}, {640, 360}, {640, 360}, QImage::Format_ARGB32},  // 1/2 as it is
        {{320, 240}, {422, 360}, {320, 240}, QImage::Format_ARGB32},  // smaller than the tile
    };
    const QColor outside(255, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << "x" << c.frame.height() << " fit "
                                        << c.fit.width() << "x" << c.fit.height());
        const QByteArray jpeg = jpegOf(quadrants(c.frame));
        JpegTileDecoder decoder;
        QSize frame;
        ASSERT_TRUE(decoder.decode(reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                   size_t(jpeg.size()), c.fit, &frame));
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(decoder.decodedSize(), c.decoded);
        // Placed as the manager places it: the frame fitted into the cell.
        const QSize tile = c.fit.isEmpty() ? c.frame : c.frame.scaled(c.fit, Qt::KeepAspectRatio);
        const QRect place(QPoint(7, 5), tile);
        QImage canvas(tile + QSize(20, 12), c.format);
        canvas.fill(outside);
        ASSERT_TRUE(decoder.drawInto(canvas, place));
        // Qt's own decode of the whole frame, scaled to the tile by the nearest pixel.
        const QImage reference = QImage::fromData(jpeg).scaled(tile, Qt::IgnoreAspectRatio,
                                                                Qt::FastTransformation);
        int far = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb got = canvas.pixel(place.x() + x, place.y() + y);
                ASSERT_EQ(qAlpha(got), 255);
                if (!near(got, reference.pixel(x, y), 24))
                    ++far;
            }
        }
        // Only along the quadrants' borders may a pixel come from the other side.
        EXPECT_LE(far, 4 * (tile.width() + tile.height())) << "of " << tile.width() * tile.height();
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx)
                EXPECT_TRUE(near(canvas.pixel(place.x() + tile.width() * (2 * qx + 1) / 4,
                                              place.y() + tile.height() * (2 * qy + 1) / 4),
                                 kQuadrants[qy][qx]))
                    << "quadrant " << qx << "," << qy;
        // The corners are the picture's, the pixels beside them are not touched.
        EXPECT_TRUE(near(canvas.pixel(place.topLeft()), kQuadrants[0][0]));
        EXPECT_TRUE(near(canvas.pixel(place.bottomRight()), kQuadrants[1][1]));
        EXPECT_EQ(canvas.pixel(place.x() - 1, place.y()), outside.rgb());
        EXPECT_EQ(canvas.pixel(place.x(), place.y() - 1), outside.rgb());
        EXPECT_EQ(canvas.pixel(place.right() + 1, place.bottom()), outside.rgb());
        EXPECT_EQ(canvas.pixel(place.right(), place.bottom() + 1), outside.rgb());
    }
}

// A picture sampled down to its tile while it is decoded is, pixel for pixel, the one decoded at
// the same scale and then drawn scaled into the tile (each row and column from the same place).
TEST(JpegTileDecoder, SampledWhileDecodedIsDecodedThenScaled) {
    struct Case {
        QSize frame, fit, whole;  // `whole`: a fit the same scale decodes at as it is
    };
    const Case cases[] = {
        {{1280, 720}, {422, 236}, {640, 360}},  // 12 cameras; the last strip of rows is short
        {{640, 480}, {422, 236}, {320, 240}},
        {{1280, 960}, {300, 200}, {320, 240}},
        {{1280, 720}, {636, 476}, {640, 360}},  // a row or two fewer than decoded
        {{2560, 1440}, {419, 236}, {640, 360}},  // from 1/4
        {{640, 480}, {630, 470}, {640, 480}},    // at full size: rows smoothed with their neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << "x" << c.frame.height() << " fit "
                                        << c.fit.width() << "x" << c.fit.height());
        // Fine detail everywhere: a row or column taken from a neighbour shows.
        QImage picture(c.frame, QImage::Format_RGB32);
        for (int y = 0; y < c.frame.height(); ++y)
            for (int x = 0; x < c.frame.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, ((x ^ y) * 11) & 0xFF));
        const QByteArray jpeg = jpegOf(picture);
        const auto* bytes = reinterpret_cast<const uint8_t*>(jpeg.constData());
        QSize frame;
        JpegTileDecoder whole;
        ASSERT_TRUE(whole.decode(bytes, size_t(jpeg.size()), c.whole, &frame));
        ASSERT_EQ(whole.decodedSize(), c.whole);
        JpegTileDecoder sampled;
        ASSERT_TRUE(sampled.decode(bytes, size_t(jpeg.size()), c.fit, &frame));
        const QSize tile = c.frame.scaled(c.fit, Qt::KeepAspectRatio);
        ASSERT_EQ(sampled.decodedSize(), tile);
        QImage expected(tile, QImage::Format_ARGB32), got(tile, QImage::Format_ARGB32);
        ASSERT_TRUE(whole.drawInto(expected, expected.rect()));
        ASSERT_TRUE(sampled.drawInto(got, got.rect()));
        int differing = 0;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                differing += got.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "of " << tile.width() * tile.height();
    }
}

TEST(JpegTileDecoder, APlaceReachingOutOfTheCanvasIsCut) {
    const QByteArray jpeg = jpegOf(quadrants({64, 48}));
    JpegTileDecoder decoder;
    QSize frame;
    ASSERT_TRUE(decoder.decode(reinterpret_cast<const uint8_t*>(jpeg.constData()),
                               size_t(jpeg.size()), {}, &frame));
    const QRect places[] = {{-10, -6, 64, 48}, {40, 30, 64, 48}, {-20, 10, 128, 24},
                            {100, 100, 64, 48}};
    for (const QRect& place : places) {
        QImage canvas(60, 40, QImage::Format_ARGB32);
        canvas.fill(Qt::black);
        EXPECT_TRUE(decoder.drawInto(canvas, place));
        const QRect visible = place & canvas.rect();
        if (visible.isEmpty())
            continue;
        // The visible corner of the picture shows the quadrant that lies there.
        const QPoint inPicture = visible.bottomRight() - place.topLeft();
        EXPECT_TRUE(near(canvas.pixel(visible.bottomRight()),
                         kQuadrants[2 * inPicture.y() / place.height()]
                                   [2 * inPicture.x() / place.width()]))
            << place.x() << "," << place.y();
    }
    QImage packed(60, 40, QImage::Format_RGB888);
    EXPECT_FALSE(decoder.drawInto(packed, {0, 0, 64, 48})) << "not a 32-bit canvas";
}

TEST(JpegTileDecoder, RefusedPicturesLeaveTheDecoderReadyForTheNext) {
    const QByteArray good = jpegOf(quadrants({64, 48}));
    // The frame's size in its start-of-frame segment set to 16000 x 16000 (beyond the limit).
    QByteArray huge = good;
    const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) {
        huge[sof + i] = char(16000 >> 8);
        huge[sof + i + 1] = char(16000 & 0xFF);
    }
    const uint8_t red[4] = {255, 0, 0, 255};
    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"nothing", {}},
        {"not a JPEG", QByteArray("not a picture at all, only some text", 36)},
        {"a cut header", good.left(40)},
        {"a four-component picture", cmykJpegOf({64, 48}, red)},
        {"a size beyond the limit", huge},
    };
    JpegTileDecoder decoder;
    for (const auto& r : refused) {
        QSize frame;
        EXPECT_FALSE(decoder.decode(reinterpret_cast<const uint8_t*>(r.bytes.constData()),
                                    size_t(r.bytes.size()), {32, 24}, &frame))
            << r.what;
        EXPECT_FALSE(decoder.decodedSize().isValid()) << r.what;
        QImage canvas(64, 48, QImage::Format_ARGB32);
        EXPECT_FALSE(decoder.drawInto(canvas, canvas.rect())) << r.what;
        ASSERT_TRUE(decoder.decode(reinterpret_cast<const uint8_t*>(good.constData()),
                                   size_t(good.size()), {32, 24}, &frame))
            << "after " << r.what;
        EXPECT_EQ(decoder.decodedSize(), QSize(32, 24));
    }
    // A frame cut short is drawn as far as it goes, as a camera's damaged frame was before.
    const qsizetype scan = good.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    const QByteArray cut = good.left(scan + (good.size() - scan) / 2);
    for (const QSize& fit : {QSize(), QSize(32, 24), QSize(60, 40)}) {
        QSize frame;
        ASSERT_TRUE(decoder.decode(reinterpret_cast<const uint8_t*>(cut.constData()),
                                   size_t(cut.size()), fit, &frame))
            << fit.width() << "x" << fit.height();
        QImage canvas(64, 48, QImage::Format_ARGB32);
        ASSERT_TRUE(decoder.drawInto(canvas, canvas.rect()));
        EXPECT_TRUE(near(canvas.pixel(8, 8), kQuadrants[0][0])) << fit.width() << "x" << fit.height();
    }
}

// --- video output adapter -----------------------------------------------------------------------

TEST(VideoAdapterSink, SinkAndTimer) {
    VideoAdapter adapter;
    QVideoSink sink;
    QSignalSpy changed(&adapter, &VideoAdapter::videoSinkChanged);
    adapter.setVideoSink(&sink);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(adapter.timerActive());
    adapter.setVideoSink(&sink);
    EXPECT_EQ(changed.size(), 1) << "the same sink again";
    adapter.setVideoSink(nullptr);
    EXPECT_EQ(changed.size(), 1) << "null is stored without a signal";
    EXPECT_FALSE(adapter.timerActive());
    EXPECT_EQ(adapter.videoSink(), nullptr);
    adapter.setVideoOutVisibleStatus(true);
    EXPECT_TRUE(adapter.timerActive());
    adapter.setVideoOutVisibleStatus(false);
    EXPECT_FALSE(adapter.timerActive());
    EXPECT_FALSE(adapter.getVideoOutVisibleStatus());
}

TEST(VideoAdapterSink, FramesReachTheSinkAndTheBufferOnlyGrows) {
    VideoAdapter adapter;
    QVideoSink sink;
    QImage picture(64, 32, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    EXPECT_FALSE(adapter.pushFrame(picture.constBits(), picture.sizeInBytes(), 64, 32,
                                   int(picture.bytesPerLine()), picture.format()))
        << "no sink";
    adapter.setVideoSink(&sink);
    QSignalSpy paint(&adapter, &VideoAdapter::paintSizeChanged);
    QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
    ASSERT_TRUE(adapter.pushFrame(picture.constBits(), picture.sizeInBytes(), 64, 32,
                                  int(picture.bytesPerLine()), picture.format(),
                                  {{"cam", 1}}));
    adapter.slotTick();
    EXPECT_EQ(paint.size(), 1) << "the first frame announces its rectangle";
    adapter.slotTick();
    EXPECT_EQ(paint.size(), 1) << "an unchanged rectangle is not announced";
    adapter.setPaintRect(0.1, 0, 0.8, 1);
    adapter.slotTick();
    ASSERT_EQ(paint.size(), 2);
    EXPECT_DOUBLE_EQ(paint.last().at(0).toDouble(), 0.1);
    // The unchanged picture is given again as the same frame: the sink announces it once.
    ASSERT_EQ(frames.size(), 1);
    QVideoFrame frame = sink.videoFrame();
    EXPECT_EQ(frame.size(), QSize(64, 32));
    EXPECT_EQ(frame.pixelFormat(), QVideoFrameFormat::Format_BGRA8888);
    EXPECT_TRUE(near(frame.toImage().pixel(5, 5), QColor(10, 200, 30), 2));
    EXPECT_EQ(adapter.displayedFrames("cam"), 1u) << "the same picture is displayed once";
    EXPECT_EQ(adapter.sinkFrames(), 3u);

    const qsizetype big = adapter.bufferCapacity();
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(adapter.pushFrame(small.constBits(), small.sizeInBytes(), 16, 16,
                                  int(small.bytesPerLine()), small.format(), {{"cam", 2}}));
    EXPECT_EQ(adapter.bufferCapacity(), big) << "reused";
    adapter.slotTick();
    EXPECT_EQ(sink.videoFrame().size(), QSize(16, 16));
    EXPECT_EQ(adapter.displayedFrames("cam"), 2u);
    QImage large(128, 64, QImage::Format_ARGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(adapter.pushFrame(large.constBits(), large.sizeInBytes(), 128, 64,
                                  int(large.bytesPerLine()), large.format()));
    EXPECT_EQ(adapter.bufferCapacity(), large.sizeInBytes());
}

// A picture owner that counts how often the adapter reads it.
class CountedPicture : public VideoPictureSource {
public:
    void readPicture(const Reader& read) override {
        ++reads;
        read(picture, counters);
    }
    QImage picture;
    VideoFrameCounters counters;
    int reads = 0;
};

TEST(VideoAdapterSink, APictureIsReadFromItsOwnerOnlyWhenItChanged) {
    VideoAdapter adapter;
    QVideoSink sink;
    CountedPicture owner;
    owner.picture = QImage(64, 32, QImage::Format_ARGB32);
    owner.picture.fill(QColor(10, 200, 30));
    owner.counters = {{"cam", 1}};
    EXPECT_FALSE(adapter.pictureChanged(&owner)) << "no sink";
    adapter.setVideoSink(&sink);
    adapter.slotTick();
    EXPECT_EQ(owner.reads, 1) << "a sink that comes later gets the picture";
    EXPECT_TRUE(near(sink.videoFrame().toImage().pixel(5, 5), QColor(10, 200, 30), 2));
    adapter.slotTick();
    adapter.slotTick();
    EXPECT_EQ(owner.reads, 1) << "unchanged: the frame made before is given again";
    EXPECT_EQ(adapter.sinkFrames(), 3u);
    EXPECT_EQ(adapter.displayedFrames("cam"), 1u);

    owner.picture.fill(Qt::red);
    owner.counters = {{"cam", 2}};
    EXPECT_TRUE(adapter.pictureChanged(&owner));
    EXPECT_TRUE(adapter.pictureChanged(&owner));
    adapter.slotTick();
    EXPECT_EQ(owner.reads, 2) << "two changes between ticks: one read";
    EXPECT_TRUE(near(sink.videoFrame().toImage().pixel(5, 5), Qt::red, 2));
    EXPECT_EQ(adapter.displayedFrames("cam"), 2u);

    // Forgotten: never read again, the last picture stays on show.
    adapter.pictureChanged(&owner);
    adapter.forgetSource(&owner);
    adapter.slotTick();
    EXPECT_EQ(owner.reads, 2);
    EXPECT_TRUE(near(sink.videoFrame().toImage().pixel(5, 5), Qt::red, 2));
}

TEST(VideoAdapterSink, AWiderPictureLineThanTheFrameIsCutToTheFrame) {
    VideoAdapter adapter;
    QVideoSink sink;
    adapter.setVideoSink(&sink);
    // 8 pixels a row in a buffer whose rows are 64 pixels apart.
    std::vector<uint32_t> bytes(64 * 8, 0xFF00FF00u);
    ASSERT_TRUE(adapter.pushFrame(reinterpret_cast<const uchar*>(bytes.data()),
                                  qsizetype(bytes.size() * 4), 8, 8, 64 * 4,
                                  QImage::Format_ARGB32));
    adapter.slotTick();
    EXPECT_EQ(sink.videoFrame().toImage().pixel(7, 7), 0xFF00FF00u);
}

// The lines the application writes into its log with a text, while it lives.
class SaidLines {
public:
    explicit SaidLines(const char* text) {
        text_ = text;
        count_ = 0;
        previous_ = qInstallMessageHandler(&SaidLines::handle);
    }
    ~SaidLines() { qInstallMessageHandler(previous_); }
    int count() const { return count_.load(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String(text_)))
            ++count_;
        if (previous_ != nullptr)
            previous_(type, context, text);
    }
    static inline const char* text_ = nullptr;
    static inline std::atomic<int> count_{0};
    static inline QtMessageHandler previous_ = nullptr;
};

// The window that shows live view says in the log when it has presented a picture holding a
// camera's frame (what the headless demo waits for before it saves live view): not for the
// canvas of a start that has no picture yet, once however many pictures follow, and again when it
// is shown anew.
TEST(VideoAdapterSink, TheWindowSaysOnceWhenItPresentedACameraPicture) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtMultimedia\n"
                      "Window { width: 160; height: 120\n"
                      "  VideoOutput { objectName: \"output\"; anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    QObject* output = window->findChild<QObject*>("output");
    ASSERT_NE(output, nullptr);
    auto* sink = output->property("videoSink").value<QVideoSink*>();
    ASSERT_NE(sink, nullptr);
    std::atomic<int> presented{0};
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(),
                     [&presented] { ++presented; }, Qt::DirectConnection);
    auto framesAfterNow = [&](int n) {
        const int now = presented.load();
        return pump([&] {
            window->update();
            return presented.load() >= now + n;
        });
    };

    SaidLines said("live view shows a camera picture");
    VideoAdapter adapter;
    auto show = [&](const QImage& picture, const VideoFrameCounters& counters) {
        ASSERT_TRUE(adapter.pushFrame(picture.constBits(), picture.sizeInBytes(), picture.width(),
                                      picture.height(), int(picture.bytesPerLine()),
                                      picture.format(), counters));
        adapter.slotTick();
    };
    QImage black(64, 64, QImage::Format_ARGB32);
    black.fill(Qt::black);
    QImage green(64, 48, QImage::Format_ARGB32);
    green.fill(Qt::green);

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        adapter.setVideoWindow(window.get());
        adapter.setVideoSink(sink);
        window->show();
        show(black, {});
        ASSERT_TRUE(framesAfterNow(3));
        EXPECT_FALSE(adapter.cameraPicturePresented()) << "the canvas before any camera picture";
        EXPECT_EQ(said.count(), showing - 1);

        show(green, {{"cam0", 1}});
        ASSERT_TRUE(pump([&] {
            window->update();
            return adapter.cameraPicturePresented();
        }));
        show(green, {{"cam0", 2}});
        ASSERT_TRUE(framesAfterNow(3));
        EXPECT_EQ(said.count(), showing) << "said once";

        window->hide();
        adapter.setVideoSink(nullptr);
        adapter.setVideoWindow(nullptr);
    }
}

// --- image providers ----------------------------------------------------------------------------

TEST(HistogramProvider, FirstRequestThenBars) {
    HistgramImageProvider provider;
    QSize size;
    const QPixmap first = provider.requestPixmap(QStringLiteral("1"), &size, {});
    EXPECT_EQ(size, QSize(192, 130));
    ASSERT_EQ(first.size(), QSize(192, 130));
    EXPECT_EQ(qAlpha(first.toImage().pixel(100, 100)), 0);

    struct Case {
        uint32_t count;
        uint32_t colour;
        std::vector<int> xs;  // the left edges of the first bars
        int width;
    };
    const Case cases[] = {{100, 0, {0, 3, 6}, 3}, {5, 1, {0, 38, 76, 115, 153}, 38}};
    for (const Case& c : cases) {
        KRV_STRUCT_LIVEVIEW_INFO info{};
        info.color = c.colour;
        info.bar_count = c.count;
        std::fill(std::begin(info.histogram), std::end(info.histogram), 255);
        info.histogram[1] = 1;
        QPixmap target(192, 130);
        HistgramImageProvider::paint(target, info);
        const QImage image = target.toImage();
        const QRgb bar = c.colour ? qRgb(255, 200, 0) : qRgb(255, 255, 255);
        EXPECT_EQ(image.pixel(c.xs[0], 0), bar) << "255 is full height";
        EXPECT_EQ(image.pixel(c.xs[1], 129), qRgb(0, 0, 0)) << "1 is no bar";
        EXPECT_EQ(image.pixel(c.xs[2] - 1, 129), qRgb(0, 0, 0)) << "bar 1 ends before bar 2";
        for (size_t i = 2; i < c.xs.size(); ++i) {
            EXPECT_EQ(image.pixel(c.xs[i], 64), bar) << c.count << " bar " << i;
        }
        EXPECT_EQ(image.pixel(c.xs[0] + c.width - 1, 64), bar);
    }
}

TEST(PreviewProvider, ReductionLoops) {
    struct Case {
        QSize in;
        qint64 pixels, bytes;
        QSize out;
    };
    const Case cases[] = {
        {{8000, 6000}, 49000000, 128000000, {6480, 4860}},
        {{9000, 7000}, 49000000, 0, {7290, 5670}},
        {{4000, 3000}, 49000000, 128000000, {4000, 3000}},
        {{4000, 3000}, 9000000, 0, {3240, 2430}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reducedDecodeSize(c.in, c.pixels, c.bytes), c.out) << c.in.width();
    EXPECT_EQ(6480 * 4860 * 4, 125971200);
}

TEST(PreviewProvider, ExtensionsAndPlaceholders) {
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString upper = dir.path() + QStringLiteral("/P1000001.JPG");
    ASSERT_TRUE(picture.save(upper, "JPG"));
    const PreviewPicture shown = PreviewImageProvider::read(upper);
    EXPECT_EQ(shown.image.size(), QSize(40, 30)) << ".JPG is read as .jpg";
    EXPECT_EQ(shown.orientation, 1);
    EXPECT_DOUBLE_EQ(shown.scale, 1.0);
    for (const QString& path : {QStringLiteral("noextension"), QStringLiteral(".jpg"),
                                dir.path() + QStringLiteral("/x.png"), QString()}) {
        const PreviewPicture none = PreviewImageProvider::read(path);
        EXPECT_TRUE(none.image.isNull()) << path.toStdString();
        EXPECT_EQ(none.scale, 0.0) << path.toStdString();
    }
    const QImage grey = PreviewImageProvider::placeholder(QSize(0, 50));
    EXPECT_EQ(grey.size(), QSize(192, 50));
    EXPECT_EQ(grey.pixel(3, 3), QColor(Qt::gray).rgb());
    OverlayImageProvider overlay;
    QSize size;
    EXPECT_FALSE(overlay.requestPixmap(QString::fromUtf8(QUrl::toPercentEncoding(upper)), &size, {})
                     .isNull());
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/o.png")));
    EXPECT_TRUE(
        overlay.requestPixmap(dir.path() + QStringLiteral("/o.png"), &size, {}).isNull());
}

// A JPEG of `size` whose first segment is an EXIF block with `orientation`.
QByteArray jpegTurned(QSize size, uint16_t orientation) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray plain = jpegOf(picture);
    // Little-endian TIFF: IFD0 at 8 with one entry, Orientation (274), SHORT, 1.
    QByteArray tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18);
    tiff.append(char(orientation & 0xFF)).append(char(orientation >> 8));
    tiff.append(QByteArray(6, '\0'));  // the value's padding, no next IFD
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    const int length = 2 + int(exif.size());
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return plain.left(2) + app1 + plain.mid(2);
}

// The picture information as the preview window reads it, and where the provider finds the path.
class SavedPath : public LiveViewLink {
public:
    KRV_STRUCT_LIVEVIEW_INFO selectedLiveViewInfo() const override { return {}; }
    QString pcSavedFilePath() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return path_;
    }
    void set(const QString& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        path_ = path;
    }

private:
    mutable std::mutex mutex_;
    QString path_;
};

// The preview as the engine asks for it. A file that does not give its bytes (a FIFO that no one
// opens for writing, as a folder that stops answering) holds its own read alone, on a thread of
// its own; the newer picture is reported and delivered; the older read, ending after it, reports
// nothing; the provider (the engine, at the quit) goes while a read is held, which then ends
// touching nothing of it. Run under the sanitizers too.
TEST(PreviewProvider, EachReadIsOnItsOwnAndOnlyTheNewestReports) {
    QTemporaryDir dir;
    const QString held = dir.filePath(QStringLiteral("P1000001.RW2"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(held).constData(), 0600), 0);
    const QString newer = dir.filePath(QStringLiteral("P1000002.JPG"));
    {
        QFile file(newer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpegTurned(QSize(40, 30), 3));
    }
    // The folder answers the held read: a writer comes, and the file gives no bytes.
    const auto answer = [&] {
        return ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    };
    // A read the test cannot answer (one on the test's own thread) is answered for good after a
    // while, so that it fails the test instead of holding it.
    std::mutex guardMutex;
    std::condition_variable testEnded;
    bool ended = false;
    bool answeredForGood = false;
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(guardMutex);
        if (testEnded.wait_for(lock, std::chrono::milliseconds(krv::test::slowedMs(20000)),
                               [&] { return ended; }))
            return;
        answeredForGood = true;
        const int fd = answer();
        testEnded.wait(lock, [&] { return ended; });
        ::close(fd);
    });
    const auto endGuard = [&] {
        {
            std::lock_guard<std::mutex> lock(guardMutex);
            ended = true;
        }
        testEnded.notify_all();
        if (guard.joinable())
            guard.join();
    };
    // Also when an assertion ends the test early.
    const std::shared_ptr<void> guardEnds(nullptr, [&](void*) { endGuard(); });
    SavedPath saved;
    setGlobalLiveViewLink(&saved);
    PreviewImageInfo info;
    info.setScale(0.5);
    auto provider = std::make_unique<PreviewImageProvider>(&info);
    QSignalSpy scales(&info, &PreviewImageInfo::scaleChanged);
    QSignalSpy orientations(&info, &PreviewImageInfo::orientationChanged);
    const auto request = [&](const QString& path) {
        saved.set(path);
        return std::unique_ptr<QQuickImageResponse>(provider->requestImageResponse({}, {}));
    };
    const auto delivered = [](QQuickImageResponse& response) {
        std::unique_ptr<QQuickTextureFactory> texture(response.textureFactory());
        return texture ? texture->image() : QImage();
    };

    const auto older = request(held);
    QSignalSpy olderDone(older.get(), &QQuickImageResponse::finished);
    const auto newest = request(newer);
    QSignalSpy newestDone(newest.get(), &QQuickImageResponse::finished);
    ASSERT_TRUE(pump([&] { return newestDone.count() == 1; }, 10000)) << "the held read held it";
    EXPECT_EQ(delivered(*newest).size(), QSize(40, 30));
    EXPECT_EQ(info.orientation(), 3);
    EXPECT_EQ(info.scale(), 1.0);
    EXPECT_EQ(olderDone.count(), 0);
    EXPECT_EQ(PreviewImageProvider::readsUnderway(), 1);

    int writer = answer();
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(pump([&] { return olderDone.count() == 1; }, 10000)) << "the read never ended";
    ::close(writer);
    ASSERT_TRUE(pump([] { return PreviewImageProvider::readsUnderway() == 0; }, 10000));
    QCoreApplication::processEvents();
    const QImage grey = delivered(*older);
    EXPECT_EQ(grey.size(), QSize(192, 130));
    EXPECT_EQ(grey.pixel(3, 3), QColor(Qt::gray).rgb());
    EXPECT_EQ(info.orientation(), 3) << "the older read reported after the newer";
    EXPECT_EQ(orientations.count(), 1);
    EXPECT_EQ(scales.count(), 1);

    const auto leftBehind = request(held);
    QSignalSpy leftBehindDone(leftBehind.get(), &QQuickImageResponse::finished);
    provider.reset();
    writer = answer();
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(pump([] { return PreviewImageProvider::readsUnderway() == 0; }, 10000))
        << "the read left behind never ended";
    ::close(writer);
    QCoreApplication::processEvents();
    EXPECT_EQ(leftBehindDone.count(), 0) << "a read reported after its provider went";
    EXPECT_EQ(orientations.count(), 1);
    endGuard();
    EXPECT_FALSE(answeredForGood) << "a read held the test's own thread";
    setGlobalLiveViewLink(nullptr);
}

TEST(PreviewProvider, DebugCopiesOnlyIntoAPlainFolder) {
    // The tests' own cache folder (test mode of the standard paths).
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/preview");
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    EXPECT_EQ(PreviewImageProvider::debugCopyPath(QStringLiteral("/a/b.JPG")), QString())
        << "no folder";
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    EXPECT_EQ(PreviewImageProvider::debugCopyPath(QStringLiteral("/a/b.JPG")), QString())
        << "a symbolic link";
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(PreviewImageProvider::debugCopyPath(QStringLiteral("/a/b.JPG")),
              folder + QStringLiteral("/b.JPG_memPixmap.JPG"));
    QDir(folder).removeRecursively();
}

TEST(ColorizeProvider, LightnessKeepsHueAndGreysHaveNone) {
    struct Case {
        QRgb in;
        int l;
        QRgb out;
    };
    const Case cases[] = {
        {qRgb(0, 0, 0), 50, qRgb(127, 127, 127)},        // black: no division by zero
        {qRgb(255, 255, 255), 0, qRgb(0, 0, 0)},         // white
        {qRgb(255, 255, 255), 100, qRgb(255, 255, 255)},
        {qRgb(255, 0, 0), 50, qRgb(255, 0, 0)},          // pure red stays at 50 %
        {qRgb(255, 0, 0), 25, qRgb(127, 0, 0)},
        {qRgba(0, 0, 255, 40), 50, qRgba(0, 0, 255, 40)},  // alpha kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorizeChgImageProvider::withLightness(c.in, c.l), c.out)
            << std::hex << c.in << " l " << std::dec << c.l;
}

// The colourised image's id as the windows write it: a percent-encoded path, "qrc" or not, with
// the lightness as the last "l=" parameter.
TEST(ColorizeChg, TheIdNamesThePictureAndItsLightness) {
    QTemporaryDir dir;
    QImage red(2, 2, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.path() + QStringLiteral("/a b.png")));
    const QString file = QString::fromUtf8(QUrl::toPercentEncoding(dir.path() + "/a b.png", "/"));
    struct Case {
        QString id;
        QRgb pixel;  // 0: no picture
    };
    const Case cases[] = {
        {file + QStringLiteral("?l=25"), qRgb(127, 0, 0)},
        {file + QStringLiteral("?x=1&l=0&l=100"), qRgb(255, 255, 255)},  // the last one counts
        {file + QStringLiteral("?x=50"), qRgb(0, 0, 0)},                  // no lightness: 0
        {file, qRgb(0, 0, 0)},
        {dir.path() + QStringLiteral("/none.png?l=50"), 0},
    };
    ColorizeChgImageProvider provider;
    for (const Case& c : cases) {
        QSize size;
        const QPixmap out = provider.requestPixmap(c.id, &size, {});
        EXPECT_EQ(out.isNull(), c.pixel == 0) << c.id.toStdString();
        if (!out.isNull()) {
            EXPECT_EQ(size, QSize(2, 2)) << c.id.toStdString();
            EXPECT_EQ(out.toImage().pixel(1, 1), c.pixel) << c.id.toStdString();
        }
    }
    QSize size;
    EXPECT_FALSE(provider.requestPixmap(QStringLiteral("qrc:/images/31_pop.png?l=50"), &size, {})
                     .isNull())
        << "a resource";
}

TEST(BrightnessChg, YZeroTurnsGreyBlack) {
    QImage grey(2, 2, QImage::Format_ARGB32);
    grey.fill(QColor(128, 128, 128));
    EXPECT_EQ(BrightnessChgImageProvider::withLuma(grey, 0).pixel(1, 1), qRgb(0, 0, 0));
}
