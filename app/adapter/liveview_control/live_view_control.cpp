// Live-view control by the adapter: starting, stopping and pausing live view through the
// live-view manager, single and multi view with its 3 s guard and paging, the transfer-image
// quality of each camera, the live-composite state, the maintenance live view and the USB
// mode, and the display values the live-view window keeps here.
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <krvptpif.h>

#include <cstring>
#include <set>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// A change of the mode is ignored this long after the live-view mode stamp.
constexpr qint64 kModeGuardNs = 3'000'000'000;
// The camera settles into a new mode, or takes a transfer image, after this pause.
constexpr int kSettleMs = 200;
// Between two attempts at the transfer image.
constexpr int kRetryWaitMs = 100;
// The first try counts as one, so a send that keeps failing reaches the camera four times.
constexpr int kTransferAttempts = 4;
// Split mode handed to the manager for single view; as the stored page mode it also means that no
// multi-view port stays on when the port is disabled.
constexpr int kNoPaging = 6;
// Upper bound for a quality index even when the camera recommends more entries: with 5 entries,
// index 3 is still refused.
constexpr int kQualities = 3;  // LvImgQ_Low, LvImgQ_Std, LvImgQ_Fine
constexpr int kStatusLiveStreaming = 7;
constexpr int kStatusLiveStreamingRemoteRec = 10;
constexpr int kStatusNoiseReduction = 5;
constexpr int kShootingPrepare = 1;  // LCST_PREPARE
constexpr int kShootingActive = 3;   // LCST_SHOOTING
constexpr quint32 kMaintenanceStart = 0x800500F0;
constexpr quint32 kMaintenanceStop = 0x800500F1;

// Turns the structure into one integer, so it can be kept in a single load/store field and
// compared with ==. The structure must fit into 8 bytes; p starts at zero so that bytes it does
// not cover compare equal.
uint64_t packed(const KRV_STRUCT_LIVEVIEW_TRANS_IMG& v) {
    uint64_t p = 0;
    std::memcpy(&p, &v, sizeof v);
    return p;
}
// Reverse of packed(): copies the same leading bytes back, so a value survives the round trip
// unchanged.
KRV_STRUCT_LIVEVIEW_TRANS_IMG unpacked(uint64_t p) {
    KRV_STRUCT_LIVEVIEW_TRANS_IMG v;
    std::memcpy(&v, &p, sizeof v);
    return v;
}
// The entries the camera really sent: the library fills up to the second count, which a
// camera may send above the first.
int entriesOf(const KRV_STRUCT_LIVEVIEW_RECOM_IMG& list) {
    // For example, count 5 with count2 3 gives 3 usable entries, and count 3 with count2 8 gives 3
    // as well.
    return qMin(int(list.count), int(list.count2));
}
// A wireless camera gets the fixed quality values of Std and Fine.
void forceWireless(KRV_STRUCT_LIVEVIEW_TRANS_IMG& value, int quality) {
    // Quality 0 (Low) keeps the camera's own value2; the other fields of the entry are left alone
    // for all qualities.
    if (quality == 1)
        value.value2 = 64;
    else if (quality == 2)
        value.value2 = 128;
}

}  // namespace

// --- timing ----------------------------------------------------------------------------------

void DeviceAdapter::setLiveViewTiming(std::function<void(int)> sleep,
                                      std::function<void(int)> wait) {
    // An empty function brings back the built-in pause, because both users test their copy before
    // calling it.
    QMutexLocker locker(&hooksMutex_);
    liveViewSleep_ = std::move(sleep);
    liveViewWait_ = std::move(wait);
}

void DeviceAdapter::liveViewSleep(int ms) {
    std::function<void(int)> sleep;
    {
        // The hook is copied under the lock and called after it is released, so a long pause does
        // not block setLiveViewTiming() and the hook may itself replace the timing.
        QMutexLocker locker(&hooksMutex_);
        sleep = liveViewSleep_;
    }
    if (sleep)
        sleep(ms);
    else
        QThread::msleep(ulong(ms));
}

// Because events run during the wait, other work of this thread can change the adapter's state
// before it returns. Do not call it with cameraMapMutex held, and reload whatever must be current
// afterwards.
void DeviceAdapter::liveViewWait(int ms) {
    std::function<void(int)> wait;
    {
        QMutexLocker locker(&hooksMutex_);
        wait = liveViewWait_;
    }
    if (wait) {
        wait(ms);
        return;
    }
    // Queued events of the calling thread are delivered meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// --- live view on and off --------------------------------------------------------------------

QList<LiveViewTile> DeviceAdapter::multiViewPageTiles(int perPage, int page) {
    // Tiles follow the order of the camera list, not the key order of the connection map. With 4
    // tiles per page, page 1 takes the ordinals 4 to 7 of the cameras that are connected and
    // enabled for live view.
    QList<LiveViewTile> tiles;
    // The mutex is recursive, and it has to be: the live-view start calls this with the lock
    // already held.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    int ordinal = 0;
    for (int i = 0; i < d_->cameraListCount; ++i) {
        const QString& serial = d_->cameraList[size_t(i)].serialNo;
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it->serialNo != serial || !it->liveViewEnable)
                continue;
            if (ordinal >= perPage * page && ordinal < perPage * page + perPage) {
                LiveViewTile tile;
                if (describeConnectedCamera(it.key(), &tile))
                    tiles.append(tile);
            }
            // Counted even if the camera could not be described, so a failed description leaves
            // its page one tile short instead of moving later cameras between pages.
            ++ordinal;
            break;
        }
    }
    return tiles;
}

bool DeviceAdapter::isMultiviewMode() const {
    return d_->isMultiviewMode.load();
}

// Collects the tiles for the current mode, hands them to the manager and then requests the start.
// Multi view takes one page of cameras; single view takes the current camera, or no tile when it
// is already streaming or its power mode is off.
Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Start() {
    trace("adp_KRV_func_api_Ctrl_LiveView_Start");
    const QString current = currentUuid();
    QList<LiveViewTile> tiles;
    int splitMode = kNoPaging;
    if (d_->isMultiviewMode.load()) {
        splitMode = d_->multiViewPageMode.load();
        const int perPage = LiveViewManager::tilesPerPage(splitMode);
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        const int connected = int(d_->connectedCameras.size());
        // With 4 tiles per page and 5 cameras, a stored page 3 steps down over 12 > 5 and 8 > 5
        // and stops at page 1, since 4 > 5 is false.
        int page = d_->multiViewPage.load();
        // As the system has it: a full last page still leaves the page after it (empty).
        while (page > 0 && perPage * page > connected)
            --page;
        // The corrected page is stored, so a page number left over from more cameras does not come
        // back at the next start.
        d_->multiViewPage = page;
        tiles = multiViewPageTiles(perPage, page);
    } else {
        const int status = adp_KRV_func_api_GetCameraStatus_UUID(current);
        if (status != kStatusLiveStreaming && status != kStatusLiveStreamingRemoteRec &&
            camera_list_get_camera_power_mode_DisplayList(current)) {
            LiveViewTile tile;
            if (describeConnectedCamera(current, &tile)) {
                // A paused camera gets the pause display instead of a tile. Live view still counts
                // as active, so a later change of the mode restarts it.
                if (tile.paused) {
                    setLiveviewPause();
                    d_->liveViewActive = true;
                    return Ternary_True;
                }
                tiles.append(tile);
            }
        }
    }
    // Tiles, selected camera and video adapter are all set before requestStart(), so that the
    // manager starts with the new set.
    liveViewManager_.setCameraTiles(tiles, splitMode);
    // The start sets up the page afresh, which ends any port chosen earlier through
    // setLiveviewMultiViewPort().
    d_->multiViewPortEnable = false;
    LiveViewTile selected;
    // Multi view needs the selection too. If the current camera cannot be described, the manager
    // keeps the selection it had.
    if (describeConnectedCamera(current, &selected))
        liveViewManager_.setSelectedCamera(selected);
    liveViewManager_.setVideoAdapter(&videoSource_);
    // With no tile the manager shows a paused, black live view.
    liveViewManager_.requestStart();
    d_->liveViewActive = true;
    return Ternary_True;
}

// The result is that of posting the request; it does not tell whether live view started.
Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Start_Start() {
    return postRequest(request::kLiveViewStart);
}

// Tiles, page and mode stay as they are; the next start builds the tiles anew.
Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Stop() {
    trace("adp_KRV_func_api_Ctrl_LiveView_Stop");
    liveViewManager_.requestStop();
    d_->liveViewActive = false;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Stop_Start() {
    return postRequest(request::kLiveViewStop);
}

// Shows the pause by starting the manager without tiles. A manager that already pauses is left
// alone, and one in any state other than stopped is stopped before its tiles are taken away.
// liveViewActive is left to the caller.
void DeviceAdapter::setLiveviewPause() {
    const int status = liveViewManager_.videoImageStatus();
    if (status == LiveViewManager::VIS_Pause)
        return;
    if (status != LiveViewManager::VIS_Stop)
        liveViewManager_.requestStop();
    liveViewManager_.setCameraTiles({}, kNoPaging);
    liveViewManager_.setVideoAdapter(&videoSource_);
    liveViewManager_.requestStart();
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_LiveView_data() {
    trace("adp_KRV_func_api_Get_LiveView_data");
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_LiveView_data_Start() {
    return postRequestIfAbsent(request::kGetLiveViewData);
}

// --- single and multi view ---------------------------------------------------------------------

void DeviceAdapter::setLiveviewMode(bool multi) {
    trace("setLiveviewMode");
    // A call inside the guard time is dropped entirely: the mode stays, nothing is sent and no
    // signal follows.
    if (monotonicNs() - liveViewModeStamp_.load() < kModeGuardNs)
        return;
    // The mode is switched before the restart below because the start reads it to decide between
    // one tile and a page of tiles.
    const bool old = d_->isMultiviewMode.exchange(multi);
    if (d_->liveViewActive.load()) {
        adp_KRV_func_api_Ctrl_LiveView_Stop();
        adp_KRV_func_api_Ctrl_LiveView_Start();
    }
    liveViewSleep(kSettleMs);
    const bool lan = d_->capture.connectionType.newest() == 1;
    CaptureState& c = d_->capture;
    if (multi) {
        // Saved before Low is applied, since applyLiveViewImageQuality() overwrites this very
        // field and the way back to single view needs the user's choice.
        d_->savedLiveViewImageQuality = c.liveViewImageQuality.load();
        // Multi view runs on Low (0), and forceAll carries it to the other listed cameras that are
        // powered, not just to those following the current one.
        applyLiveViewImageQuality(0, true);
        if (lan)
            applyEventTypeFilterToAllCameras(true);
    } else {
        // This read replaces the quality with the one from the settings, so it has to come before
        // the saved quality is put back.
        adp_KRV_func_api_LiveView_Str_Get_Recom_Img();
        const int saved = d_->savedLiveViewImageQuality.load();
        // -1 means that no quality has been saved; the one just taken from the settings then
        // stands.
        if (saved != -1) {
            // Set beforehand so that applyLiveViewImageQuality() sees the saved quality as the old
            // one. A failed send is then reported without its second round, and a refusal during
            // composite shooting falls back to this value.
            c.liveViewImageQuality = saved;
            applyLiveViewImageQuality(saved, true);
        }
        if (lan)
            applyEventTypeFilterToAllCameras(false);
        adp_KRV_func_api_GetAFInfo_Start();
        postRequest(request::kAfFrameCapability, 0);
        if (d_->capture.afPointScopeEnable.load())
            postRequest(request::kSmallFrame);
    }
    // The steps above also run when the requested mode was already set; the signal is kept for a
    // real change.
    if (multi != old)
        onGui([this] { Q_EMIT isMultiviewModeChanged(); });
}

Ternary DeviceAdapter::setLiveviewMode_Async(bool multi) {
    // The flag travels as the request's integer argument, 1 for multi view and 0 for single view.
    return postRequest(request::kLiveviewMode, multi ? 1 : 0);
}

void DeviceAdapter::setLiveviewMultiViewPort(bool enable, int splitMode, int pageIndex) {
    if (!d_->isMultiviewMode.load())
        return;
    if (enable) {
        liveViewManager_.setMultiViewPort(true, splitMode, pageIndex);
    } else {
        // Disabling the port returns the manager to the stored page mode at index 0. In a paging
        // mode the manager's port therefore stays on, while the flag below records what the caller
        // asked for.
        const int mode = d_->multiViewPageMode.load();
        liveViewManager_.setMultiViewPort(mode != kNoPaging, mode, 0);
    }
    d_->multiViewPortEnable = enable;
}

bool DeviceAdapter::isLiveviewMultiViewPortEnable() {
    return d_->multiViewPortEnable.load();
}

void DeviceAdapter::setLiveviewMultiPage(int pageIndex) {
    // Negative pages become 0 here; a page that is too high is brought down by the next live-view
    // start, which is also when the new page is shown.
    d_->multiViewPage = qMax(0, pageIndex);
}

void DeviceAdapter::setLiveviewMultiPageMode(int splitMode) {
    d_->multiViewPageMode = splitMode;
}

// --- transfer-image quality ------------------------------------------------------------------

int DeviceAdapter::recommendedCount() const {
    return entriesOf(*d_->capture.recommendedImages.view());
}

// Preparation counts as shooting only during noise reduction: shooting status 1 with camera status
// 5 gives true, 1 with 7 gives false, and 3 gives true whatever the camera status is.
bool DeviceAdapter::compositeShooting() const {
    const int shooting = d_->capture.lvShootingStatus.load();
    return shooting == kShootingActive ||
           (shooting == kShootingPrepare && d_->cameraStatus.load() == kStatusNoiseReduction);
}

int DeviceAdapter::imageQuality() const {
    return d_->capture.liveViewImageQuality.load();
}

void DeviceAdapter::setImageQuality(int value) {
    // Without forceAll the quality goes to the current camera and its followers, or to all listed
    // cameras while the all-cameras button is on.
    applyLiveViewImageQuality(value, false);
}

void DeviceAdapter::applyLiveViewImageQuality(int quality, bool forceAll) {
    trace("applyLiveViewImageQuality");
    CaptureState& c = d_->capture;
    const int old = c.liveViewImageQuality.load();
    const auto list = c.recommendedImages.newest();
    ApplicationSettings* settings = globalApplicationSettings();
    // With 2 recommended entries the limit is qMin(2, 3) = 2, so Fine (2) is refused. The settings
    // get the old quality back and nothing is sent.
    if (quality < 0 || quality >= qMin(entriesOf(*list), kQualities)) {
        // A quality the camera does not offer has no transfer image to send.
        onGui([this] { Q_EMIT settingErrorNotify(); });
        if (settings != nullptr)
            settings->setLvImageQuality(old);
        return;
    }
    // Begun and ended enclose the whole change, so that
    // adp_KRV_func_api_LiveView_Str_Get_Trans_Img() can notice a send overlapping its read. Begun
    // must rise before the quality is stored, and every path from here on must reach the matching
    // increment of ended.
    ++c.transferImageSendsBegun;
    // Stored before the send, which reads this field to pick the followers' own entries.
    c.liveViewImageQuality = quality;
    KRV_STRUCT_LIVEVIEW_TRANS_IMG value = list->entries[quality];
    const QString current = currentUuid();
    {
        // The lock covers the lookup alone; the send below sleeps and may run queued events.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.constFind(current);
        if (it != d_->connectedCameras.cend() && it->isWlan)
            forceWireless(value, quality);
    }
    c.liveViewTransferImage = packed(value);
    const Ternary sent = adp_KRV_func_api_LiveView_Str_Set_Trans_Img(forceAll);
    ++c.transferImageSendsEnded;
    if (sent == Ternary_True) {
        onGui([this, quality] { Q_EMIT imgQualityChanged(quality); });
    } else if (compositeShooting()) {
        // The camera refused during composite shooting, so the choice goes back and the signal
        // returns the display to the old quality.
        c.liveViewImageQuality = old;
        onGui([this, old] { Q_EMIT imgQualityChanged(old); });
    } else {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        // One more round, not an endless one. With old 0 and quality 2 the nested call finds 2
        // already stored as old, so if it fails too, this test is false and the recursion ends.
        if (quality != old)
            applyLiveViewImageQuality(quality, false);
    }
    // The field is read again instead of using the argument, because the composite branch may have
    // restored the old quality.
    if (settings != nullptr)
        settings->setLvImageQuality(c.liveViewImageQuality.load());
}

// Sends the stored transfer image first to the current camera, with retries, then once to the
// others. The result speaks for the current camera alone. The caller must have set both
// liveViewTransferImage and liveViewImageQuality.
Ternary DeviceAdapter::adp_KRV_func_api_LiveView_Str_Set_Trans_Img(bool forceAll) {
    trace("adp_KRV_func_api_LiveView_Str_Set_Trans_Img");
    liveViewSleep(kSettleMs);
    CaptureState& c = d_->capture;
    const QString current = currentUuid();
    const KRV_STRUCT_LIVEVIEW_TRANS_IMG value = unpacked(c.liveViewTransferImage.load());
    bool ok = false;
    for (int attempt = 0; attempt < kTransferAttempts && !ok; ++attempt) {
        ok = callCamera(current, [&](const char* u) {
                 return KRV_func_api_LiveView_Str_Set_Trans_Img(value, u, nullptr);
             }) == 1;
        if (ok)
            break;
        {
            // A camera in power saving takes nothing; that is not the user's failure.
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            // The guard's block closes before the wait below, which could otherwise run queued
            // events with the map locked.
            auto it = d_->connectedCameras.constFind(current);
            if (it != d_->connectedCameras.cend() && !it->powerMode)
                ok = true;
        }
        // No wait follows the last attempt, so four failures cost three waits, 300 ms, on top of
        // the first pause.
        if (!ok && attempt + 1 < kTransferAttempts)
            liveViewWait(kRetryWaitMs);
    }

    // The followers, each with its own recommended entry of the chosen quality (read before
    // that camera's lock is taken for the send).
    const int quality = c.liveViewImageQuality.load();
    // On Low, or when a camera's own entry cannot be had, it receives the current camera's image.
    // Each call is a single attempt whose result is ignored.
    auto sendTo = [&](const QString& uuid) {
        KRV_STRUCT_LIVEVIEW_TRANS_IMG own = value;
        if (quality != 0) {
            uint8_t bytes[8];
            if (getRecommendedLiveViewImage(uuid, quality, bytes))
                std::memcpy(&own, bytes, sizeof own);
        }
        callCamera(uuid, [&](const char* u) {
            return KRV_func_api_LiveView_Str_Set_Trans_Img(own, u, nullptr);
        });
    };
    // Remembers who was served in the first pass, so that a follower which is also a listed camera
    // does not get the image twice.
    std::set<QString> sent;
    if (d_->btnAllCameraStatus.load() == 1 || forceAll) {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        // The count is limited to the array's size because it is used as the index bound for
        // cameraList.
        const int listed = qBound(0, d_->cameraListCount, kCameraListSize);
        // Keys and records are copied, so no iterator into the map is held while a send runs.
        const QStringList keys = d_->connectedCameras.keys();
        for (const QString& key : keys) {
            const CameraRecord record = d_->connectedCameras.value(key);
            if (key == current || !record.powerMode)
                continue;
            // Connections are matched to the camera list by serial number; a connected camera
            // missing from the list is skipped in this pass.
            bool inList = false;
            for (int i = 0; i < listed && !inList; ++i)
                inList = d_->cameraList[size_t(i)].serialNo == record.serialNo;
            if (!inList)
                continue;
            sendTo(key);
            sent.insert(key);
        }
    }
    // Followers are the powered cameras with sendCmdEnable, whether listed or not. With forceAll
    // this pass is left out.
    if (!forceAll) {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        const QStringList keys = d_->connectedCameras.keys();
        for (const QString& key : keys) {
            const CameraRecord record = d_->connectedCameras.value(key);
            if (key == current || !record.powerMode || !record.sendCmdEnable ||
                sent.count(key) != 0)
                continue;
            sendTo(key);
        }
    }
    return ok ? Ternary_True : Ternary_False;
}

// Refreshes three things: the chosen quality from the settings, the recommended list from the
// camera, and whether the quality is displayed. The quality is taken over even if the camera read
// then fails.
Ternary DeviceAdapter::adp_KRV_func_api_LiveView_Str_Get_Recom_Img() {
    trace("adp_KRV_func_api_LiveView_Str_Get_Recom_Img");
    CaptureState& c = d_->capture;
    if (ApplicationSettings* settings = globalApplicationSettings()) {
        // A setting outside 0 to 2 is ignored and the present quality stays.
        const int saved = settings->lvImageQuality();
        if (saved >= 0 && saved < kQualities)
            c.liveViewImageQuality = saved;
    }
    // Room for every entry the library may write (up to 1024 by the camera's second count).
    auto list = std::make_unique<KRV_STRUCT_LIVEVIEW_RECOM_IMG>();
    std::memset(list.get(), 0, sizeof *list);
    const bool ok = readCurrent(*this, &::KRV_func_api_LiveView_Str_Get_Recom_Img, *list);
    if (ok) {
        const int entries = entriesOf(*list);
        publishGroup(c.recommendedImages, *list, [] {});
        if (c.imageQualityFlagNum.exchange(entries) != entries)
            onGui([this] { Q_EMIT imageQualityFlgNumChanged(); });
    }
    // After a failed read the older list stays published, but this switch keeps
    // adp_KRV_func_api_LiveView_Str_Get_Trans_Img() from comparing against it.
    setDisplayImgQuality(ok);
    return ok ? Ternary_True : Ternary_False;
}

// Reads the camera's transfer image and brings camera and chosen quality together again: usually
// by sending the choice, during composite shooting by following the camera. True means the read
// worked, even when its answer was discarded.
Ternary DeviceAdapter::adp_KRV_func_api_LiveView_Str_Get_Trans_Img() {
    trace("adp_KRV_func_api_LiveView_Str_Get_Trans_Img");
    CaptureState& c = d_->capture;
    // A send that overlaps the read may land after the camera answered: the answer then shows
    // the image before it, and sending the chosen quality again would repeat that send.
    const unsigned begun = c.transferImageSendsBegun.load();
    // Begun is loaded first, which errs on the careful side. Begun 5 and ended 4 is a running
    // send; if a whole send slips in between the two loads, begun 5 and ended 6 differ as well.
    const bool sending = c.transferImageSendsEnded.load() != begun;
    KRV_STRUCT_LIVEVIEW_TRANS_IMG value;
    std::memset(&value, 0, sizeof value);
    if (!readCurrent(*this, &::KRV_func_api_LiveView_Str_Get_Trans_Img, value))
        return Ternary_False;
    // (The choice is taken before the check: a send is counted before its quality is set.)
    const int chosen = c.liveViewImageQuality.load();
    // The second comparison catches a send that started during the read. Its answer is dropped
    // without touching the stored image.
    if (sending || c.transferImageSendsBegun.load() != begun)
        return Ternary_True;
    c.liveViewTransferImage = packed(value);
    if (!displayImgQuality())
        return Ternary_True;
    const auto list = c.recommendedImages.newest();
    const int entries = entriesOf(*list);
    int found = -1;
    // The first entry equal in all its bytes wins; -1 remains if the camera uses an image it did
    // not recommend.
    for (int i = 0; i < entries && found == -1; ++i) {
        if (packed(list->entries[i]) == packed(value))
            found = i;
    }
    if (found == chosen)
        return Ternary_True;
    // While shooting, the camera's choice is taken over instead of being corrected. An image that
    // matches no entry falls through to the send.
    if (found != -1 && compositeShooting()) {
        c.liveViewImageQuality = found;
        onGui([this, found] { Q_EMIT imgQualityChanged(found); });
        return Ternary_True;
    }
    // Example: Fine (2) is chosen but the camera reports entry 0, so entry 2 is sent again.
    applyLiveViewImageQuality(chosen, false);
    return Ternary_True;
}

// Sets the quality of one given camera, using the stored recommended list. Success also changes
// the shared quality and signals it; after four failures everything stays as it was and no error
// is signalled.
void DeviceAdapter::setLiveviewMultiImgSingleQuality(const QString& device_uuid, int quality) {
    trace("setLiveviewMultiImgSingleQuality");
    const auto list = d_->capture.recommendedImages.newest();
    if (quality < 0 || quality >= qMin(entriesOf(*list), kQualities))
        return;
    KRV_STRUCT_LIVEVIEW_TRANS_IMG value = list->entries[quality];
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.constFind(device_uuid);
        if (it != d_->connectedCameras.cend() && it->isWlan)
            forceWireless(value, quality);
    }
    for (int attempt = 0; attempt < kTransferAttempts; ++attempt) {
        const uint8_t ok = callCamera(device_uuid, [&](const char* u) {
            return KRV_func_api_LiveView_Str_Set_Trans_Img(value, u, nullptr);
        });
        if (ok == 1) {
            d_->capture.liveViewImageQuality = quality;
            onGui([this, quality] { Q_EMIT imgQualityChanged(quality); });
            return;
        }
        // Unlike the send to the current camera, this also waits after the last attempt, so total
        // failure takes 400 ms of waiting.
        liveViewWait(kRetryWaitMs);
    }
}

// With 2 recommended entries this is true for 0 and 1 and false for 2.
Ternary DeviceAdapter::lv_image_quality_list_data_display(int quality) {
    return quality >= 0 && quality < qMin(recommendedCount(), kQualities) ? Ternary_True
                                                                          : Ternary_False;
}

QString DeviceAdapter::lv_image_quality_list_data_resolution(int quality) {
    if (quality < 0 || quality >= kQualities)
        return QString();
    // The upper 16 bits are the first number and the lower 16 the second: 0x028001E0 gives
    // "640x480". Whether the camera offers the quality is not checked here;
    // lv_image_quality_list_data_display() tells that.
    const auto list = d_->capture.recommendedImages.view();
    const quint32 resolution = list->entries[quality].resolution;
    return QStringLiteral("%1x%2").arg(resolution >> 16).arg(resolution & 0xFFFF);
}

// --- live composite --------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_Get_Lv_Composite_Info() {
    trace("adp_KRV_func_api_Get_Lv_Composite_Info");
    KRV_STRUCT_LV_COMPOSITE_INFO info;
    std::memset(&info, 0, sizeof info);
    if (!readCurrent(*this, &::KRV_func_api_Get_Lv_Composite_Info, info))
        return Ternary_False;
    CaptureState& c = d_->capture;
    storeIndex(c.lvShootingStatus, info.status.value, &DeviceAdapter::lvShootingStatusChanged);
    c.lvCompositeRemainingTime = info.shooting.information;
    c.lvCompositeCompletedShots = info.shooting.word1;
    c.lvCompositeElapsedTime = info.shooting.word2;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Lv_Composite_Get_Shooting_Status() {
    trace("adp_KRV_func_api_Lv_Composite_Get_Shooting_Status");
    unsigned short status = 0;
    if (!readCurrent(*this, &::KRV_func_api_Lv_Composite_Get_Shooting_Status, status))
        return Ternary_False;
    storeIndex(d_->capture.lvShootingStatus, status, &DeviceAdapter::lvShootingStatusChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Lv_Composite_Get_Shooting_Information() {
    trace("adp_KRV_func_api_Lv_Composite_Get_Shooting_Information");
    KRV_STRUCT_LV_COMPOSITE_SHOOTING shooting;
    std::memset(&shooting, 0, sizeof shooting);
    if (!readCurrent(*this, &::KRV_func_api_Lv_Composite_Get_Shooting_Information, shooting))
        return Ternary_False;
    CaptureState& c = d_->capture;
    c.lvCompositeRemainingTime = shooting.information;
    c.lvCompositeCompletedShots = shooting.word1;
    c.lvCompositeElapsedTime = shooting.word2;
    return Ternary_True;
}

// This getter and the two after it return what the last successful read stored; they do not ask
// the camera.
int DeviceAdapter::lv_composite_shooting_information_remaining_time() {
    return d_->capture.lvCompositeRemainingTime.load();
}
int DeviceAdapter::lv_composite_shooting_information_number_completed_shots() {
    return int(d_->capture.lvCompositeCompletedShots.load());
}
int DeviceAdapter::lv_composite_shooting_information_elapsed_shoot_time() {
    return int(d_->capture.lvCompositeElapsedTime.load());
}

// --- maintenance live view and USB mode --------------------------------------------------------

namespace {
// Start and stop are the same library call and differ in the code alone; the rest of the block is
// sent as zeros.
uint8_t maintenance(const DeviceAdapter& adapter, quint32 code) {
    KRV_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = code;
    return adapter.callCamera(adapter.currentUuid(), [&](const char* u) {
        return KRV_func_api_Mnt_Ctrl_LiveView(&ctrl, u, nullptr);
    });
}
}  // namespace

Ternary DeviceAdapter::adp_KRV_func_api_Mnt_Ctrl_LiveView_Start() {
    trace("adp_KRV_func_api_Mnt_Ctrl_LiveView_Start");
    return maintenance(*this, kMaintenanceStart) == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mnt_Ctrl_LiveView_Stop() {
    trace("adp_KRV_func_api_Mnt_Ctrl_LiveView_Stop");
    return maintenance(*this, kMaintenanceStop) == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(const QString& device_uuid) {
    return adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(device_uuid, nullptr);
}

// With a pointer the mode goes to the caller alone and the adapter's state stays untouched. With
// nullptr it is stored in the adapter and a change is signalled.
Ternary DeviceAdapter::adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(const QString& device_uuid,
                                                               int* pUsbMode) {
    trace("adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode");
    int value = 0;
    const uint8_t ok = callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Mnt_GetInfo_Get_UsbMode(&value, u, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // The position in the table is what gets stored and returned, not the camera's raw value.
    const int index = indexOf(tables::kUsbMode, quint32(value));
    if (index == -1)
        return Ternary_True;  // a mode outside the table changes nothing
    if (pUsbMode != nullptr) {
        *pUsbMode = index;
        return Ternary_True;
    }
    if (d_->capture.usbMode.exchange(index) != index) {
        // The signal has an int and a quint32 overload; both are emitted so that receivers
        // connected to either one are told.
        onGui([this, index] {
            Q_EMIT usbModeChanged(index);
            Q_EMIT usbModeChanged(quint32(index));
        });
    }
    return Ternary_True;
}

int DeviceAdapter::usbMode() const {
    return d_->capture.usbMode.load();
}
void DeviceAdapter::setUsbMode(int value) {
    // Stored without a signal; a later read that finds the same index stays silent too.
    d_->capture.usbMode = value;
}

// --- display values of the live-view window ----------------------------------------------------

int DeviceAdapter::liveview_size_width() const {
    return d_->capture.liveviewSizeWidth.load();
}
int DeviceAdapter::liveview_size_height() const {
    return d_->capture.liveviewSizeHeight.load();
}
void DeviceAdapter::setLiveview_size_width(int value) {
    // Width and height are plain stores with no change signal, so a reader has to ask for them.
    d_->capture.liveviewSizeWidth = value;
}
void DeviceAdapter::setLiveview_size_height(int value) {
    d_->capture.liveviewSizeHeight = value;
}
double DeviceAdapter::lvGDraw_diagonal_rotation() const {
    return d_->capture.lvGDrawDiagonalRotation.load();
}
void DeviceAdapter::setLvGDraw_diagonal_rotation(double value) {
    // Exchange stores and compares in one step, so setting the same angle again does not signal.
    if (d_->capture.lvGDrawDiagonalRotation.exchange(value) != value)
        onGui([this, value] { Q_EMIT lvGDraw_diagonal_rotationChanged(value); });
}

}  // namespace karvotether
