// The live-view manager over the LAN: three simulated LAN cameras found, paired when secure and
// connected through the real library inside the namespace harness, their live view over plain
// UDP, over DTLS, or mixed. In single view each camera's frames reach the video sink with that
// camera's tint, also when its stream is started again; multi-view shows every camera in its
// own cell; a camera taken out of the list is stopped and a camera lost from the network is
// skipped, while the others go on streaming.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QMutex>
#include <QVideoFrame>
#include <QVideoSink>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "lan/lan_carrier.h"
#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"
#include "model/profile.h"
#include "support/camera_tint.h"
#include "support/lan_env.h"
#include "support/pump_until.h"
#include "support/temp_dir.h"

using namespace karvotether;
using krv::test::meanOf;
using krv::test::middleOf;
using krv::test::nearestTint;
using krv::test::pumpUntil;

namespace {

constexpr int kCameras = 3;

// What the library's search reports found, by friendly name; and the ends of the searches.
class SearchResults {
public:
    static void callback(uint32_t id, void* p1, void*, void* user) {
        auto* self = static_cast<SearchResults*>(user);
        std::lock_guard lock(self->mutex_);
        if (id == KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND && p1 != nullptr) {
            PtpipDeviceInfo info;
            std::memcpy(&info, p1, sizeof info);
            self->found_[info.friendlyName] = info.index;
        } else if (id == KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_TIMEOUT ||
                   id == KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH) {
            ++self->ends_;
        }
        self->changed_.notify_all();
    }
    // Searches until every name was found (at most three searches); the index of each.
    std::map<std::string, uint32_t> search(const std::vector<std::string>& names) {
        for (int round = 0; round < 3; ++round) {
            int endsBefore = 0;
            {
                std::lock_guard lock(mutex_);
                endsBefore = ends_;
            }
            auto table = std::make_unique<PnpDeviceTable>();
            KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::seconds(30), [&] {
                return allFound(names) || ends_ > endsBefore;
            });
            if (allFound(names))
                return found_;
            changed_.wait_for(lock, std::chrono::seconds(30), [&] { return ends_ > endsBefore; });
        }
        std::lock_guard lock(mutex_);
        return found_;
    }

private:
    bool allFound(const std::vector<std::string>& names) const {
        for (const std::string& n : names) {
            if (!found_.count(n))
                return false;
        }
        return true;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, uint32_t> found_;
    int ends_ = 0;
};

struct CameraMix {
    const char* name;
    bool secure[kCameras];  // TLS commands and DTLS live view
};

void PrintTo(const CameraMix& mix, std::ostream* os) {
    *os << mix.name;
}

class LanLiveViewManager : public testing::TestWithParam<CameraMix> {
protected:
    void SetUp() override {
        auto found = krv::test::lanNamespace();
        if (!found)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        ns = *found;
        ASSERT_GE(ns.cameraAddresses.size(), size_t(kCameras));
        KRV_func_api_Init();
        ASSERT_EQ(KRV_func_api_ptpip_Set_Connection_Type(1, nullptr), 1);
        ASSERT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr), 1);
        // The application's own search times.
        KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(10000, 10000, nullptr);
        for (int32_t id : {1, 2, 3})
            ASSERT_EQ(KRV_func_api_ptpip_Reg_Callback(id, &SearchResults::callback, &results,
                                                      nullptr),
                      0u);

        std::vector<std::string> names;
        for (int i = 0; i < kCameras; ++i) {
            auto profile = krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
            profile.identity.friendlyName = "LV-" + std::to_string(i);
            profile.identity.serial = "LVSER00000" + std::to_string(i);
            profile.identity.mac = "02:00:00:00:01:1" + std::to_string(i);
            names.push_back(profile.identity.friendlyName);
            auto camera = krv::sim::makeCamera(profile);
            camera->api().inUse().liveView().setTint(uint32_t(i + 1));
            krv::sim::LanCarrierOptions options;
            options.address = ns.cameraAddresses[size_t(i)];
            options.secure = GetParam().secure[i];
            carriers.push_back(std::make_unique<krv::sim::LanCarrier>(camera, options));
            carriers.back()->start();
        }

        const auto indices = results.search(names);
        for (int i = 0; i < kCameras; ++i) {
            const auto it = indices.find(names[size_t(i)]);
            ASSERT_NE(it, indices.end()) << names[size_t(i)] << " was not found";
            if (GetParam().secure[i]) {
                ASSERT_NO_FATAL_FAILURE(pin(it->second, names[size_t(i)]));
            }
            char uuid[37] = {};
            int err = -1;
            ASSERT_EQ(KRV_func_api_SelectPnPDevice(it->second, nullptr, uuid, nullptr, nullptr, 1,
                                                   &err),
                      1)
                << names[size_t(i)] << " error " << err;
            LiveViewTile tile;
            tile.deviceUuid = uuid;
            tile.devIndex = i;
            tile.mutex = std::make_shared<QMutex>();
            tiles.append(tile);
        }

        manager = std::make_unique<LiveViewManager>();
        manager->setControlPauseMs(20);
        video.setVideoSink(&sink);
        video.setVideoOutVisibleStatus(true);
        manager->setVideoAdapter(&video);
    }

    void TearDown() override {
        if (manager) {
            manager->stopAll();
            manager.reset();
        }
        video.stop();
        KRV_func_api_Finish();
        for (auto& carrier : carriers)
            carrier->stop();
        // The library keeps its callback table past Finish: left registered, the search
        // callbacks would point at this case's recorder and refuse the next case's.
        for (int32_t id : {1, 2, 3})
            KRV_func_api_ptpip_Delete_Callback(id, nullptr);
    }

    // Pins the camera's certificate, as the application does on first pairing: the one read at
    // discovery, or, when that fetch came back empty (it has a second on a loaded machine), the
    // one fetched again before the connection, as often as it takes.
    void pin(uint32_t index, const std::string& name) {
        const char* pem = KRV_func_api_ptpip_GetCertPEM(index, nullptr);
        for (int fetch = 0; (pem == nullptr || *pem == '\0') && fetch < 20; ++fetch) {
            if (KRV_func_api_ptpip_UpdateCer(index, nullptr) == 1)
                pem = KRV_func_api_ptpip_GetCertPEM(index, nullptr);
        }
        ASSERT_NE(pem, nullptr) << name;
        ASSERT_NE(*pem, '\0') << name << ": no certificate fetched";
        const std::string path = (dir.path() / (name + ".pem")).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << pem;
        chmod(path.c_str(), 0600);
        ASSERT_EQ(KRV_func_api_ptpip_SetCerFilePath(index, path.c_str(), nullptr), 1) << name;
    }

    krv::sim::LiveViewStreamer& stream(int i) { return carriers[size_t(i)]->liveView(); }

    // The picture the sink holds now (null when none).
    QImage sinkPicture() const {
        const QVideoFrame frame = sink.videoFrame();
        return frame.isValid() ? frame.toImage() : QImage();
    }

    // Waits until the sink's picture has `size` and cell k of `cells` shows the tint of camera
    // `shown[k]` (a tile's devIndex is its camera number), and each of those cameras has had at
    // least `frames` more of its frames displayed than `since` says.
    ::testing::AssertionResult sinkShows(const QList<QRect>& cells, const std::vector<int>& shown,
                                         QSize size,
                                         const std::map<int, quint64>& since = {},
                                         quint64 frames = 3) {
        std::vector<uint32_t> seen;
        QSize seenSize;
        const bool ok = pumpUntil(
            [&] {
                for (int camera : shown) {
                    const auto before = since.find(camera);
                    const quint64 base = before == since.end() ? 0 : before->second;
                    if (video.displayedFrames(tiles[camera].deviceUuid) < base + frames)
                        return false;
                }
                const QImage picture = sinkPicture();
                seenSize = picture.size();
                if (picture.size() != size)
                    return false;
                seen.clear();
                for (const QRect& cell : cells)
                    seen.push_back(nearestTint(meanOf(picture, middleOf(cell))));
                for (size_t k = 0; k < shown.size(); ++k) {
                    if (seen[k] != uint32_t(shown[k] + 1))
                        return false;
                }
                return true;
            },
            30000);
        if (ok)
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure();
        failure << "sink picture " << seenSize.width() << "x" << seenSize.height() << ", tints";
        for (uint32_t t : seen)
            failure << " " << t;
        for (int camera : shown)
            failure << "; camera " << camera << " displayed "
                    << video.displayedFrames(tiles[camera].deviceUuid) << ", drawn "
                    << manager->cameraStats(tiles[camera].deviceUuid).drawn << ", busy "
                    << manager->cameraStats(tiles[camera].deviceUuid).busy << ", errors "
                    << manager->cameraStats(tiles[camera].deviceUuid).errors << ", sent "
                    << stream(camera).framesSent() << ", greetings " << stream(camera).greetings()
                    << ", handshakes "
                    << (carriers[size_t(camera)]->liveViewDtls() != nullptr
                            ? carriers[size_t(camera)]->liveViewDtls()->handshakes()
                            : -1);
        return failure;
    }

    QList<QRect> cellsOf(int count) const {
        QList<QRect> rects;
        for (const auto& cell : LiveViewManager::planLayout(count, false, 0, 0, nullptr))
            rects.append(cell.rect);
        return rects;
    }

    std::map<int, quint64> displayedNow() const {
        std::map<int, quint64> now;
        for (int i = 0; i < kCameras; ++i)
            now[i] = video.displayedFrames(tiles[i].deviceUuid);
        return now;
    }

    bool settled() {
        return pumpUntil([&] { return manager->commandThreadIdle(); }, 30000);
    }

    krv::test::LanNamespace ns;
    krv::test::TempDir dir;
    SearchResults results;
    std::vector<std::unique_ptr<krv::sim::LanCarrier>> carriers;
    QList<LiveViewTile> tiles;
    QVideoSink sink;
    VideoAdapter video;
    std::unique_ptr<LiveViewManager> manager;
};

const CameraMix kMixes[] = {
    {"Plain", {false, false, false}},
    {"Dtls", {true, true, true}},
    {"Mixed", {false, true, false}},
};

}  // namespace

TEST_P(LanLiveViewManager, EachCameraReachesTheSinkWithItsTintAloneAndInMultiView) {
    // Single view, one camera after the other, each twice (a stream started again after its
    // stop handshakes anew): the canvas takes the frame's size and shows that camera's tint;
    // the stop reaches the camera (its stream ends).
    for (int k = 0; k < 2 * kCameras; ++k) {
        const int i = k / 2;
        SCOPED_TRACE(testing::Message() << "single view of camera " << i << ", run " << k % 2);
        manager->setCameraTiles({tiles[i]}, 6);
        manager->setSelectedCamera(tiles[i]);
        manager->requestStart();
        EXPECT_TRUE(sinkShows({QRect(0, 0, 640, 480)}, {i}, QSize(640, 480), displayedNow()));
        EXPECT_EQ(manager->layoutMode(), 0);
        EXPECT_TRUE(stream(i).streaming());
        manager->requestStop();
        ASSERT_TRUE(settled());
        EXPECT_FALSE(manager->isRunning());
        EXPECT_FALSE(stream(i).streaming()) << "the stop reached the camera";
    }

    // Multi-view: every camera in its own cell of the 2 x 2 grid, each streaming.
    manager->setCameraTiles(tiles, 6);
    manager->setSelectedCamera(tiles[0]);
    manager->requestStart();
    EXPECT_TRUE(sinkShows(cellsOf(kCameras), {0, 1, 2}, QSize(1280, 960), displayedNow()));
    EXPECT_EQ(manager->layoutMode(), 2);
    for (int i = 0; i < kCameras; ++i) {
        EXPECT_TRUE(stream(i).streaming()) << i;
        krv::sim::DtlsPeer* dtls = carriers[size_t(i)]->liveViewDtls();
        if (GetParam().secure[i]) {
            ASSERT_NE(dtls, nullptr) << i;
            EXPECT_GE(dtls->handshakes(), 1) << "camera " << i << " streamed over DTLS";
        } else {
            EXPECT_EQ(dtls, nullptr) << "camera " << i << " streamed plain UDP";
        }
    }
    // The hit tests name each camera by its cell.
    const QList<QRect> cells = cellsOf(kCameras);
    for (int i = 0; i < kCameras; ++i)
        EXPECT_EQ(manager->getCameraDevIndex(cells[i].center().x(), cells[i].center().y()), i);

    manager->stopAll();
    EXPECT_FALSE(manager->isRunning());
    for (int i = 0; i < kCameras; ++i)
        EXPECT_FALSE(stream(i).streaming()) << "camera " << i << " stopped";
}

TEST_P(LanLiveViewManager, ACameraTakenOutOrLostLeavesTheOthersStreaming) {
    manager->setCameraTiles(tiles, 6);
    manager->setSelectedCamera(tiles[0]);
    manager->requestStart();
    ASSERT_TRUE(sinkShows(cellsOf(kCameras), {0, 1, 2}, QSize(1280, 960)));

    // Camera 2 taken out of the list: only it is stopped; the two left share a 2 x 1 canvas
    // and go on.
    manager->requestRelayout({tiles[0], tiles[1]}, 6);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(stream(2).streaming()) << "the camera taken out was stopped";
    EXPECT_TRUE(stream(0).streaming());
    EXPECT_TRUE(stream(1).streaming());
    EXPECT_TRUE(sinkShows(cellsOf(2), {0, 1}, QSize(1280, 480), displayedNow(), 10));

    // Camera 1 lost from the network: its fetches fail, camera 0 goes on.
    const auto lostBefore = manager->cameraStats(tiles[1].deviceUuid);
    carriers[1]->camera().unplug(0);
    EXPECT_TRUE(pumpUntil(
        [&] {
            const auto s = manager->cameraStats(tiles[1].deviceUuid);
            return s.busy + s.errors >= lostBefore.busy + lostBefore.errors + 20;
        },
        30000))
        << "the lost camera's fetches fail";
    const auto since = displayedNow();
    EXPECT_TRUE(sinkShows(cellsOf(2), {0}, QSize(1280, 480), since, 10)) << "camera 0 goes on";
    EXPECT_TRUE(stream(0).streaming());

    // The end stops what still streams and does not hang on the lost camera.
    manager->stopAll();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_FALSE(stream(0).streaming());
}

INSTANTIATE_TEST_SUITE_P(Cameras, LanLiveViewManager, testing::ValuesIn(kMixes),
                         [](const testing::TestParamInfo<CameraMix>& info) {
                             return std::string(info.param.name);
                         });
