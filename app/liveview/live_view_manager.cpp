/*
 * Shows the live view of one or many cameras in a single shared canvas. Callers leave requests in
 * a command queue, and a short-lived command thread works them off: it starts or stops cameras,
 * lays out the canvas and launches up to four fetch threads. Those pull frames from the backend,
 * decode them, draw them into their cells and tell the video adapter that the picture changed.
 * Fetch threads must be joined before a new layout, since the cells they draw into belong to the
 * old one. Where locks nest, the order is command queue, then tile list, then tile rectangles.
 */
#include "liveview/live_view_manager.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMetaObject>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>

#include "liveview/jpeg_tile_decoder.h"
#include "liveview/video_adapter.h"

namespace karvotether {

namespace {

constexpr int kBusyError = 0x40004;
// The pause between two attempts to hand the canvas to an adapter that did not take it.
constexpr int kSinkWaitMs = 30;

// On a match `found` points into `list` itself, so it holds just as long as that list is neither
// changed nor destroyed; without a match it is left untouched.
bool containsUuid(const QList<LiveViewTile>& list, const QByteArray& uuid,
                  const LiveViewTile** found = nullptr) {
    for (const LiveViewTile& t : list) {
        if (t.deviceUuid == uuid) {
            if (found != nullptr)
                *found = &t;
            return true;
        }
    }
    return false;
}

// A position that is not positive counts as 0.
QRectF relative(int x, int y, int w, int h, const QSize& canvas) {
    // An empty canvas divides by 1 instead of 0. On a canvas of 1280x960 a rectangle at 320,240 of
    // 640x480 becomes 0.25, 0.25, 0.5, 0.5.
    const double cw = canvas.width() > 0 ? canvas.width() : 1;
    const double ch = canvas.height() > 0 ? canvas.height() : 1;
    return QRectF(x > 0 ? x / cw : 0.0, y > 0 ? y / ch : 0.0, w / cw, h / ch);
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A live-view picture the tile decoder refuses (a CMYK JPEG, another format Qt reads), for a
// tile of `fit` (an empty `fit`: at the frame's own size); `frame` gets the frame's own size.
// A tile at most half the frame's size is decoded at 1/2, 1/4 or 1/8 directly: the smallest of
// them that still covers the tile.
QImage decodeFrame(const uint8_t* bytes, uint32_t length, const QSize& fit, QSize* frame) {
    // fromRawData copies nothing, so `bytes` must stay valid until the picture has been read,
    // which happens before this function returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), int(length));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "JPG");
    *frame = reader.size();
    if (!fit.isEmpty() && frame->isValid()) {
        const QSize tile = frame->scaled(fit, Qt::KeepAspectRatio);
        // k doubles while the frame divides evenly and the halved size still covers the tile. A
        // frame of 1920x1280 for a fit of 316x236 has a tile of 316x210: 960x640 and 480x320 cover
        // it, 240x160 does not, so k ends at 4.
        int k = 1;
        while (k < 8 && frame->width() % (2 * k) == 0 && frame->height() % (2 * k) == 0 &&
               frame->width() / (2 * k) >= tile.width() &&
               frame->height() / (2 * k) >= tile.height())
            k *= 2;
        if (k > 1) {
            // Below the decoder's quality threshold it takes the exact fraction by DCT scaling.
            reader.setQuality(0);
            reader.setScaledSize(*frame / k);
        }
    }
    QImage image = reader.read();
    // Where the reader could not tell the size beforehand, the decoded picture's size stands in. A
    // failed read returns a null image, whose empty size drawFrame takes as nothing to draw.
    if (!frame->isValid())
        *frame = image.size();
    return image;
}

}  // namespace

LiveViewManager::LiveViewManager(QObject* parent, LiveViewBackend* backend)
    : QObject(parent), backend_(backend) {
    // A backend passed in stays the caller's and must outlive the manager, whose destructor still
    // stops cameras through it; without one the manager owns the library's backend.
    if (backend_ == nullptr) {
        ownBackend_ = std::make_unique<LibraryLiveViewBackend>();
        backend_ = ownBackend_.get();
    }
    canvas_ = QImage(1280, 960, QImage::Format_ARGB32);
    canvas_.fill(0);
}

// The threads end first, because they use the adapter and the canvas. Then the adapter drops its
// pointer to canvasSource_, which dies with this object.
LiveViewManager::~LiveViewManager() {
    stopAll();
    QMutexLocker locker(&selectionMutex_);
    if (videoAdapter_ != nullptr)
        videoAdapter_->forgetSource(&canvasSource_);
}

// --- pure layout --------------------------------------------------------------------------------

int LiveViewManager::tilesPerPage(int splitMode) {
    switch (splitMode) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 3:
            return 6;
        case 4:
            return 9;
        case 5:
        case 6:
            return 12;
        default:
            return 1;
    }
}

// Picks the smallest grid that holds n tiles. The first value is the layout mode, where 0 means a
// single picture without margin that later takes the frame's own size. For n = 5 it is the grid of
// 2 columns and 3 rows on 1280x1080: cells of 640x360, or 636x356 inside their margins of 2.
LiveViewManager::Geometry LiveViewManager::geometryFor(int n) {
    if (n <= 0)
        return {0, QSize(640, 640), 1, 1, 0, 1};
    if (n == 1)
        return {0, QSize(1280, 960), 1, 1, 0, 1};
    if (n == 2)
        return {1, QSize(1280, 480), 2, 1, 2, 2};
    if (n <= 4)
        return {2, QSize(1280, 960), 2, 2, 2, 4};
    if (n <= 6)
        return {3, QSize(1280, 1080), 2, 3, 2, 6};
    if (n <= 9)
        return {4, QSize(1280, 720), 3, 3, 2, 9};
    return {5, QSize(1280, 960), 3, 4, 2, 12};
}

// Pure arithmetic, without locks or state. With 6 tiles in split mode 2, page 1 starts at tile 4
// and ends before tile 6, so it has two cells in a grid of four. Without paging, a list of more
// than 12 tiles gets cells for its first 12; the rest stay out of the picture.
QList<LiveViewManager::Cell> LiveViewManager::planLayout(int tileCount, bool paged, int splitMode,
                                                         int pageIndex, Geometry* geometry) {
    const int n = paged ? tilesPerPage(splitMode) : tileCount;
    const Geometry g = geometryFor(n);
    if (geometry != nullptr)
        *geometry = g;
    const int cw = g.canvas.width() / g.columns;
    const int ch = g.canvas.height() / g.rows;
    const int first = paged ? n * pageIndex : 0;
    const int last = paged ? std::min(first + n, tileCount) : tileCount;
    QList<Cell> cells;
    for (int j = 0; j < g.cellsPerPage && first + j < last; ++j) {
        Cell c;
        c.tileIndex = first + j;
        // Deals the cells out to the four fetch threads in turn: cells 0, 4 and 8 go to thread 0,
        // cells 1, 5 and 9 to thread 1. A full page of 12 gives three cameras to each.
        c.thread = j & 3;
        c.rect = QRect(cw * (j % g.columns) + g.margin, g.margin + ch * (j / g.columns),
                       cw - 2 * g.margin, ch - 2 * g.margin);
        cells.append(c);
    }
    return cells;
}

// A camera counts as removed when it left the list or became paused, and as added when it is new
// or no longer paused. One in both lists with the same paused state is in neither result and keeps
// streaming untouched. Both results are appended to, not cleared.
void LiveViewManager::relayoutChanges(const QList<LiveViewTile>& before,
                                      const QList<LiveViewTile>& now, QList<LiveViewTile>* added,
                                      QList<LiveViewTile>* removed) {
    for (const LiveViewTile& old : before) {
        const LiveViewTile* cur = nullptr;
        if (!containsUuid(now, old.deviceUuid, &cur) ||
            (cur->paused != old.paused && !(old.paused && !cur->paused)))
            removed->append(old);
    }
    for (const LiveViewTile& cur : now) {
        const LiveViewTile* old = nullptr;
        if (!containsUuid(before, cur.deviceUuid, &old) ||
            (cur.paused != old->paused && !(cur.paused && !old->paused)))
            added->append(cur);
    }
}

// Fills a fetch cycle up to kCycleMs. After a busy answer it waits 1 ms instead of the remainder,
// so the camera is asked again soon; a cycle that already took the full time gets no pause.
int LiveViewManager::cyclePauseMs(qint64 elapsedMs, bool busy) {
    if (elapsedMs >= kCycleMs)
        return 0;
    return busy ? 1 : int(kCycleMs - elapsedMs);
}

// --- properties -------------------------------------------------------------------------------

void LiveViewManager::emitQueued(void (LiveViewManager::*signal)()) {
    if (QThread::currentThread() == thread())
        (this->*signal)();
    else
        QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
}

void LiveViewManager::setVideoImageStatus(LiveViewStatus status) {
    status_ = status;
    emitQueued(&LiveViewManager::videoImageStatusChanged);
}

void LiveViewManager::setVideoImageError(LiveViewError error) {
    error_ = error;
    emitQueued(&LiveViewManager::videoImageErrorChanged);
}

void LiveViewManager::setPosture(ushort value) {
    posture_ = value;
    emitQueued(&LiveViewManager::postureChanged);
}

void LiveViewManager::setRoll(short value) {
    roll_ = value;
    emitQueued(&LiveViewManager::rollChanged);
}

void LiveViewManager::setPitch(short value) {
    pitch_ = value;
    emitQueued(&LiveViewManager::pitchChanged);
}

// --- hit tests ----------------------------------------------------------------------------------

int LiveViewManager::hitTest(int x, int y, bool devIndex) const {
    QMutexLocker tiles(&tileListMutex_);
    const int n = paged_ ? tilesPerPage(splitMode_) : int(tiles_.size());
    const int first = paged_ ? n * pageIndex_ : 0;
    const int last = std::min<int>(first + n, int(tiles_.size()));
    QMutexLocker rects(&rectMutex_);
    for (int i = first; i < last; ++i) {
        const QRect r = tileRects_.value(tiles_[i].deviceUuid);
        // A camera without an entry yields a null rectangle: since the last layout nothing of it
        // has been drawn.
        if (r.isNull() && r.width() == 0)
            continue;
        const int tx = r.x(), ty = r.y(), tw = r.width(), th = r.height();
        if (tx <= x && x <= tx + tw && ty <= y && y <= ty + th)
            return devIndex ? tiles_[i].devIndex : i;
    }
    return -1;
}

int LiveViewManager::getCameraDevIndex(int x, int y) const {
    return hitTest(x, y, true);
}

int LiveViewManager::getCameraListIndex(int x, int y) const {
    return hitTest(x, y, false);
}

QString LiveViewManager::getCameraListUUID(int listIndex) const {
    QMutexLocker locker(&tileListMutex_);
    if (listIndex < 0 || listIndex >= tiles_.size())
        return QString();
    return QString::fromLatin1(tiles_[listIndex].deviceUuid);
}

// --- requests -----------------------------------------------------------------------------------

void LiveViewManager::setCameraTiles(const QList<LiveViewTile>& tiles, int splitMode) {
    QMutexLocker locker(&tileListMutex_);
    tiles_ = tiles;
    if (splitMode == 6 || tiles.isEmpty()) {
        paged_ = false;
        splitMode_ = 0;
    } else {
        paged_ = true;
        splitMode_ = splitMode;
    }
    pageIndex_ = 0;
}

void LiveViewManager::setSelectedCamera(const LiveViewTile& tile) {
    bool among = false;
    {
        QMutexLocker locker(&tileListMutex_);
        among = containsUuid(tiles_, tile.deviceUuid);
    }
    {
        QMutexLocker locker(&selectionMutex_);
        selectedTile_ = tile;
    }
    // A camera outside the list has no place in the canvas, so its paint rectangle is emptied at
    // once. For a listed one the next frame or paused drawing brings the new rectangle.
    if (!among)
        updateSelectedPaintRect(QRectF(0, 0, 0, 0));
}

void LiveViewManager::setVideoAdapter(VideoAdapter* adapter) {
    QMutexLocker locker(&selectionMutex_);
    // The previous adapter lets go of the canvas source before it is replaced; otherwise it would
    // keep a pointer to this manager's canvas.
    if (videoAdapter_ != nullptr && videoAdapter_ != adapter)
        videoAdapter_->forgetSource(&canvasSource_);
    videoAdapter_ = adapter;
}

// Called after the command is in the queue. In that order a running command thread either finds
// the command or has already marked itself done, and then a new thread is started for it.
void LiveViewManager::enqueue() {
    QMutexLocker locker(&selectionMutex_);
    ensureCommandThread();
}

// Needs selectionMutex_ held, or two requests at once could both start a thread. The join is
// short: a thread that has set the done flag has nothing left to do but return. It is needed
// because assigning to a joinable std::thread ends the program.
void LiveViewManager::ensureCommandThread() {
    if (!commandThreadDone_.load())
        return;
    if (commandThread_.joinable())
        commandThread_.join();
    commandThreadDone_ = false;
    commandThread_ = std::thread([this] { commandLoop(); });
}

void LiveViewManager::requestStart() {
    {
        QMutexLocker queue(&commandQueueMutex_);
        bool empty = false;
        {
            QMutexLocker tiles(&tileListMutex_);
            empty = tiles_.isEmpty();
        }
        // Allows layoutTiles to wait for a sink again after an earlier stop had forbidden it.
        abortWait_ = false;
        status_ = empty ? VIS_Pause : VIS_Start;
        if (commandQueue_.contains(LvCmd_Relayout)) {
            // The dropped relayout would have stopped these cameras.
            QMutexLocker tiles(&tileListMutex_);
            // Just `removed` is kept. The cameras in `added` need no note, since the start command
            // starts the whole new list.
            QList<LiveViewTile> added, removed;
            relayoutChanges(previousTiles_, tiles_, &added, &removed);
            orphanStops_.append(removed);
        }
        commandQueue_.removeAll(LvCmd_Start);
        commandQueue_.removeAll(LvCmd_Relayout);
        commandQueue_.append(LvCmd_Start);
    }
    // Emitted without the queue's lock: a slot may request again.
    emitQueued(&LiveViewManager::videoImageStatusChanged);
    enqueue();
}

void LiveViewManager::requestStop() {
    {
        QMutexLocker queue(&commandQueueMutex_);
        // Releases a command thread that waits in layoutTiles for a sink, so that it can get to
        // this stop.
        abortWait_ = true;
        status_ = VIS_Stop;
        QMutexLocker tiles(&tileListMutex_);
        if (commandQueue_.contains(LvCmd_Relayout)) {
            QList<LiveViewTile> added, removed;
            relayoutChanges(previousTiles_, tiles_, &added, &removed);
            orphanStops_.append(removed);
        }
        commandQueue_.removeAll(LvCmd_Stop);
        commandQueue_.removeAll(LvCmd_Relayout);
        // The list is copied now because tiles_ may be replaced before the command runs, and the
        // stop must reach the cameras that were listed when it was requested.
        stopTiles_ = tiles_;
        commandQueue_.append(LvCmd_Stop);
    }
    emitQueued(&LiveViewManager::videoImageStatusChanged);
    enqueue();
}

void LiveViewManager::requestRelayout(const QList<LiveViewTile>& tiles, int splitMode) {
    {
        QMutexLocker queue(&commandQueueMutex_);
        QMutexLocker locker(&tileListMutex_);
        // A relayout still queued has not run: the cameras stream as the list before it said,
        // so that list stays the base. Otherwise the cameras it would have stopped were lost.
        if (!commandQueue_.contains(LvCmd_Relayout))
            previousTiles_ = tiles_;
        // The new list is visible to hit tests and getters at once, while the fetch threads go on
        // with their own copies of the old cells until the command runs.
        tiles_ = tiles;
        paged_ = splitMode != 6;
        splitMode_ = splitMode == 6 ? 0 : splitMode;
        pageIndex_ = 0;
        commandQueue_.removeAll(LvCmd_Relayout);
        commandQueue_.append(LvCmd_Relayout);
    }
    ++relayoutRequests_;
    enqueue();
}

void LiveViewManager::setMultiViewPort(bool paged, int splitMode, int pageIndex) {
    {
        QMutexLocker locker(&tileListMutex_);
        // Kept apart from the values in use: the command adopts them once the fetch threads have
        // ended, so hit tests match the page on screen until then. Of several quick page changes
        // the last one wins.
        portPaged_ = paged;
        portSplit_ = splitMode;
        portPage_ = pageIndex;
    }
    {
        QMutexLocker queue(&commandQueueMutex_);
        commandQueue_.removeAll(LvCmd_Port);
        commandQueue_.append(LvCmd_Port);
    }
    enqueue();
}

// With an empty list the start request reports VIS_Pause, and its layout is a black canvas without
// fetch threads.
void LiveViewManager::pause() {
    setCameraTiles({}, 6);
    requestStart();
}

void LiveViewManager::stopAll() {
    // Must come before the join below: a command thread waiting for a sink would otherwise hold it
    // up as long as the output stays visible. The thread works off what is still queued before it
    // ends, so the join covers those commands too.
    abortWait_ = true;
    std::thread command;
    {
        QMutexLocker locker(&selectionMutex_);
        command.swap(commandThread_);
    }
    // Joined without the lock: the command thread's layout takes selectionMutex_.
    if (command.joinable())
        command.join();
    commandThreadDone_ = true;
    {
        QMutexLocker queue(&commandQueueMutex_);
        commandQueue_.clear();
    }
    {
        // Whatever may still stream gets the stop, not only a requested stop's list.
        QMutexLocker tiles(&tileListMutex_);
        // running_ is set by a layout and cleared by stopFetchThreads, so cameras that are already
        // stopped are not added again. The check by uuid keeps a camera from being stopped twice.
        if (running_.load()) {
            for (const LiveViewTile& t : tiles_) {
                if (!containsUuid(stopTiles_, t.deviceUuid))
                    stopTiles_.append(t);
            }
        }
    }
    stopFetchThreads();
    setVideoImageStatus(VIS_Stop);
}

// --- command thread -----------------------------------------------------------------------------

void LiveViewManager::commandLoop() {
    for (;;) {
        int command = 0;
        {
            QMutexLocker queue(&commandQueueMutex_);
            if (!commandQueue_.isEmpty())
                command = commandQueue_.takeFirst();
        }
        switch (command) {
            case LvCmd_Start: {
                QList<LiveViewTile> orphans;
                {
                    QMutexLocker tiles(&tileListMutex_);
                    orphans.swap(orphanStops_);
                }
                // The fetch threads must end here, because layoutTiles returns without doing
                // anything while one of them is joinable.
                if (!orphans.isEmpty()) {
                    // A relayout was dropped: lay out the new list, not the old one.
                    joinFetchThreads();
                    controlCameras(orphans, LvCmd_Stop);
                }
                layoutTiles(false);
                break;
            }
            case LvCmd_Stop:
                stopFetchThreads();
                break;
            case LvCmd_Relayout:
                applyCameraListChange();
                break;
            // A page change starts and stops no camera: a start covers the whole list, not just
            // the visible page, so the cameras of the other pages already stream.
            case LvCmd_Port: {
                joinFetchThreads();
                {
                    QMutexLocker tiles(&tileListMutex_);
                    paged_ = portPaged_;
                    splitMode_ = portSplit_;
                    pageIndex_ = portPage_;
                }
                layoutTiles(true);
                break;
            }
            default:
                break;
        }
        {
            QMutexLocker queue(&commandQueueMutex_);
            // Looking for more work and setting the flag happen under one lock. A request that
            // appends afterwards is sure to see the flag set and starts a new thread, so no
            // command is left lying.
            if (commandQueue_.isEmpty()) {
                commandThreadDone_ = true;
                return;
            }
        }
        // Reached just when another command is waiting: it spaces a start or stop from what
        // follows.
        if (command == LvCmd_Start || command == LvCmd_Stop)
            sleepMs(200);
    }
}

// Rebuilds the cells, the canvas and the fetch threads from the current list. While fetch threads
// still exist it changes nothing, so a repeated start leaves a running view alone; callers that
// want a new layout join them first.
void LiveViewManager::layoutTiles(bool skipStart) {
    for (const std::thread& t : fetchThreads_) {
        if (t.joinable())
            return;
    }
    running_ = true;
    Geometry g;
    std::array<std::vector<FetchItem>, 4> lists;
    bool empty = true;
    {
        QMutexLocker tiles(&tileListMutex_);
        const QList<Cell> cells = planLayout(int(tiles_.size()), paged_, splitMode_, pageIndex_, &g);
        for (const Cell& c : cells) {
            const LiveViewTile& t = tiles_[c.tileIndex];
            FetchItem item;
            item.deviceUuid = t.deviceUuid;
            item.deviceMutex = t.mutex;
            item.lan = t.lan;
            item.x = c.rect.x();
            item.y = c.rect.y();
            item.w = c.rect.width();
            item.h = c.rect.height();
            item.paused = t.paused;
            item.cameraStatus = t.status;
            item.tetherFlags = t.tetherModeStatus;
            lists[size_t(c.thread)].push_back(item);
        }
        empty = tiles_.isEmpty();
        // Waits for every start with tileListMutex_ held, so calls that need the list block until
        // the slowest camera has answered. The control threads work on copies of the tiles and
        // must not take this mutex, or they would deadlock with the join.
        if (!skipStart)
            controlCameras(tiles_, LvCmd_Start);
    }
    layoutMode_ = g.mode;
    {
        QMutexLocker rects(&rectMutex_);
        // Hit tests find nothing until the new cells have been drawn; the old rectangles would
        // point at the wrong cameras.
        tileRects_.clear();
    }
    VideoAdapter* adapter = nullptr;
    {
        QMutexLocker selection(&selectionMutex_);
        adapter = videoAdapter_;
    }
    {
        QMutexLocker canvas(&canvasMutex_);
        canvas_ = QImage(g.canvas, QImage::Format_ARGB32);
        canvas_.fill(empty ? Qt::black : Qt::darkGray);
        drawnCounters_.clear();
    }
    if (adapter != nullptr) {
        bool handed = handOverCanvas(adapter);
        // The paused picture must reach a sink that comes later; a stop ends the wait.
        while (empty && !handed && adapter->getVideoOutVisibleStatus() && !abortWait_.load()) {
            sleepMs(kSinkWaitMs);
            handed = handOverCanvas(adapter);
        }
    }
    updateSelectedPaintRect(QRectF(0, 0, 0, 0));
    // Left set by the last join, so it must be cleared before the threads start or they would end
    // at once. Canvas, counters and rectangles are ready by now, because the threads draw into
    // them immediately.
    fetchStop_ = false;
    for (size_t k = 0; k < lists.size(); ++k) {
        // Each thread gets its own copy of its items and may change their size, paused mark and
        // retry state without a lock. A list without cells gets no thread.
        if (!lists[k].empty())
            fetchThreads_[k] = std::thread([this, items = lists[k]] { fetchLoop(items); });
    }
}

bool LiveViewManager::isSelected(const QByteArray& uuid) const {
    QMutexLocker locker(&selectionMutex_);
    return selectedTile_.deviceUuid == uuid;
}

// The records sit behind pointers, so a returned reference survives later insertions into the map.
// Fetch threads keep such references for their whole run; entries must therefore not be erased
// meanwhile.
LiveViewManager::StatsRecord& LiveViewManager::statsFor(const QByteArray& uuid) {
    QMutexLocker locker(&statsMutex_);
    auto it = stats_.find(uuid);
    if (it == stats_.end())
        it = stats_.insert(uuid, std::make_shared<StatsRecord>());
    return *it.value();
}

// Counts just the canvases the adapter accepted. Called without canvasMutex_, since the adapter
// may read the picture through readPicture, which takes it.
bool LiveViewManager::handOverCanvas(VideoAdapter* adapter) {
    if (!adapter->pictureChanged(&canvasSource_))
        return false;
    ++canvases_;
    return true;
}

// The reader sees the canvas and its counters as one consistent state. Drawing waits while `read`
// runs, so it should be brief and must not call anything that takes canvasMutex_ again.
void LiveViewManager::CanvasSource::readPicture(const Reader& read) {
    QMutexLocker canvas(&manager_.canvasMutex_);
    read(manager_.canvas_, manager_.drawnCounters_);
}

void LiveViewManager::fetchLoop(std::vector<FetchItem> items) {
    // Only the bytes a frame brought are read: the block is not cleared first.
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kFrameCapacity);
    JpegTileDecoder decoder;  // its decoded block is reused frame after frame
    KRV_STRUCT_LIVEVIEW_INFO info{};
    // Looked up once: a busy camera brings a cycle a millisecond after the last one.
    std::vector<StatsRecord*> records;
    for (const FetchItem& item : items)
        records.push_back(&statsFor(item.deviceUuid));
    // What this thread last gave the adapter as the picture's rectangle (no other thread gives it
    // another while this one runs: one camera in single view, the whole frame in multi-view).
    VideoAdapter* rectAdapter = nullptr;
    QRectF rectGiven;
    // The refused starts are known here: the cameras were started before this thread began.
    QElapsedTimer since;
    // The time base for all retry decisions of this thread; the items' retry states take its
    // readings, not those of the per-cycle clock.
    since.start();
    for (FetchItem& item : items) {
        if (item.paused)
            continue;
        if (const auto refusal = refusedStarts_.refusal(item.deviceUuid))
            item.retry = StartRetry(*refusal, since.elapsed());
    }
    // One pass asks each camera on this thread at most once for a frame. The stop flag is looked
    // at between cameras, so a join waits for no more than the camera call and drawing in
    // progress.
    while (!fetchStop_.load()) {
        QElapsedTimer clock;
        clock.start();
        bool busy = false;
        bool lastOk = false;
        bool drew = false;  // the canvas changed in this cycle
        QRectF lastRelative(0, 0, 0, 0);
        VideoAdapter* adapter = nullptr;
        {
            QMutexLocker selection(&selectionMutex_);
            adapter = videoAdapter_;
        }
        for (size_t at = 0; at < items.size(); ++at) {
            FetchItem& item = items[at];
            if (fetchStop_.load())
                break;
            if (item.paused) {
                if (adapter != nullptr)
                    drew = paintPaused(item, &lastRelative) || drew;
                continue;
            }
            if (!askStartAgain(item, since))
                continue;
            // Asking for the start can take a while, and a stop may have come in that time.
            if (fetchStop_.load())
                break;
            const Fetched fetched = fetchFrame(item, &info, buffer.get());
            item.retry.letGo(since.elapsed());
            StatsRecord& stats = *records[at];
            lastOk = fetched.result == 1;
            if (!lastOk) {
                // Only 1 is success: another result leaves the outputs as they were.
                if (fetched.err == kBusyError) {
                    busy = true;
                    ++stats.busy;
                } else {
                    ++stats.errors;
                }
                continue;
            }
            ++stats.fetched;
            if (item.retry.pending()) {
                // The camera streams after all.
                item.retry.frameCame();
                refusedStarts_.note(item.deviceUuid, std::nullopt);
            }
            // Stays empty when the frame could not be drawn; the selected camera's paint rectangle
            // then becomes empty too, though its frame information is still published.
            QRectF rel(0, 0, 0, 0);
            if (adapter != nullptr &&
                drawFrame(item, decoder, buffer.get(), fetched.length, stats, &rel)) {
                drew = true;
                lastRelative = rel;
            }
            if (isSelected(item.deviceUuid))
                publishSelected(info, fetched, rel);
        }
        if (adapter != nullptr) {
            // Multi-view shows the whole canvas. Single view shows the picture's own rectangle,
            // known after a successful fetch; without one there is no value and the adapter keeps
            // what it has.
            std::optional<QRectF> rect;
            if (layoutMode_.load() != 0)
                rect = QRectF(0, 0, 1, 1);
            else if (lastOk)
                rect = lastRelative;
            if (rect && (adapter != rectAdapter || *rect != rectGiven)) {
                adapter->setPaintRect(rect->x(), rect->y(), rect->width(), rect->height());
                rectAdapter = adapter;
                rectGiven = *rect;
            }
            // A cycle that drew nothing leaves the adapter with the picture it has.
            if (drew)
                handOverCanvas(adapter);
        }
        const int pause = cyclePauseMs(clock.elapsed(), busy);
        if (pause > 0)
            sleepMs(pause);
    }
}

bool LiveViewManager::paintPaused(FetchItem& item, QRectF* rel) {
    // The largest centred square of the cell is painted black on gray. In a cell of 636x476 at 2,2
    // the side is 476 and the square starts at x = 2 + (636 - 476) / 2 = 82.
    const int s = std::min(item.w, item.h);
    const int x = item.x + (item.w - s) / 2, y = item.y + (item.h - s) / 2;
    bool drew = false;
    {
        QMutexLocker canvas(&canvasMutex_);
        // Painted once per layout, since a layout creates fresh items on a fresh canvas. The
        // rectangles below are still updated in each cycle, so a camera selected later gets its
        // own.
        if (!item.pausedDrawn) {
            QPainter p(&canvas_);
            p.setPen(Qt::darkGray);
            p.fillRect(QRect(item.x, item.y, item.w, item.h), Qt::darkGray);
            p.fillRect(QRect(x, y, s, s), Qt::black);
            item.pausedDrawn = true;
            drew = true;
        }
        *rel = relative(x, y, s, s, canvas_.size());
    }
    updateTileRect(item.deviceUuid, QRect(x, y, s, s));
    if (isSelected(item.deviceUuid))
        updateSelectedPaintRect(*rel);
    return drew;
}

// False means the camera is not to be touched in this cycle. After any other turn a frame is
// requested even if the start was refused once more, because a frame that arrives is what ends the
// retrying.
bool LiveViewManager::askStartAgain(FetchItem& item, const QElapsedTimer& clock) {
    const StartRetry::Turn turn = item.retry.turn(clock.elapsed());
    if (turn == StartRetry::Turn::LeaveAlone)
        return false;
    // One camera call like a frame request: a stop waits for no more than that.
    if (turn == StartRetry::Turn::Ask &&
        item.retry.ask(item.deviceMutex.get(), item.lan,
                       [&](int* err) { return backend_->start(item.deviceUuid, err); }, clock))
        refusedStarts_.note(item.deviceUuid, item.retry.refusal());
    return true;
}

// The camera's mutex is held for this one call and released on return, so decoding and drawing do
// not keep other commands from the camera. A tile without a mutex is asked unlocked.
LiveViewManager::Fetched LiveViewManager::fetchFrame(const FetchItem& item,
                                                     KRV_STRUCT_LIVEVIEW_INFO* info,
                                                     uint8_t* buffer) {
    Fetched f;
    std::unique_lock<QMutex> device;
    if (item.deviceMutex)
        device = std::unique_lock<QMutex>(*item.deviceMutex);
    f.result = backend_->getFrame(item.deviceUuid, info, &f.infoSize, &f.posture, &f.postureSize,
                                  &f.rollPitch, &f.rollPitchSize, buffer, &f.length, &f.err);
    return f;
}

bool LiveViewManager::drawFrame(FetchItem& item, JpegTileDecoder& decoder, const uint8_t* buffer,
                                uint32_t length, StatsRecord& stats, QRectF* rel) {
    QElapsedTimer decodeClock;
    decodeClock.start();
    QImage image;  // only for a picture the decoder refuses
    QSize frame, decoded;
    // In multi-view the tile is the frame's size fitted into the cell.
    const QSize fit = layoutMode_.load() == 0 ? QSize() : QSize(item.w, item.h);
    if (length > 0 && length <= kFrameCapacity) {
        if (decoder.decode(buffer, length, fit, &frame)) {
            decoded = decoder.decodedSize();
        } else {
            image = decodeFrame(buffer, length, fit, &frame);
            decoded = image.size();
        }
    }
    if (decoded.isEmpty())
        return false;
    // Single view takes the canvas size from the frame: a first frame of 960x640 replaces the
    // 1280x960 canvas. Later frames of that size skip this, and a change of size replaces the
    // canvas again.
    if (layoutMode_.load() == 0 && QSize(item.w, item.h) != frame) {
        item.w = frame.width();
        item.h = frame.height();
        QMutexLocker canvas(&canvasMutex_);
        canvas_ = QImage(frame, QImage::Format_ARGB32);
        canvas_.fill(Qt::darkGray);
    }
    // Fits the frame into the cell and centres it. A frame of 960x640 in a cell of 636x476 becomes
    // 636x424, with (476 - 424) / 2 = 26 rows of gray above it.
    const QSize tile =
        frame == QSize(item.w, item.h) ? frame : frame.scaled(item.w, item.h, Qt::KeepAspectRatio);
    const int sx = item.x + (item.w - tile.width()) / 2;
    const int sy = item.y + (item.h - tile.height()) / 2;
    const QRect place(QPoint(sx, sy), tile);
    {
        // Decoding is finished by now, so the fetch threads decode side by side and take turns
        // just for the copy into the shared canvas.
        QMutexLocker canvas(&canvasMutex_);
        // The cell around the picture is filled when the picture's place changes; a picture in
        // the same place covers the one before.
        if (item.pictureRect != place) {
            QPainter p(&canvas_);
            p.fillRect(QRect(item.x, item.y, item.w, item.h), Qt::darkGray);
            item.pictureRect = place;
        }
        if (image.isNull()) {
            // Decoded in the canvas's own pixel layout, scaled while copied in.
            decoder.drawInto(canvas_, place);
        } else {
            // Scaled while drawn where the decoded size is not the tile's (nearest pixel, as a
            // fast scale): no scaled copy of the picture is made.
            QPainter p(&canvas_);
            if (image.size() == tile)
                p.drawImage(sx, sy, image);
            else
                p.drawImage(place, image);
        }
        *rel = relative(sx, sy, tile.width(), tile.height(), canvas_.size());
        // Raised under the same lock as the drawing, so a reader can tell from the number which
        // cameras have a new picture in the canvas it sees.
        ++drawnCounters_[item.deviceUuid];
    }
    // Covers decoding, waiting for the canvas and drawing, not the fetch from the camera.
    const qint64 ns = decodeClock.nsecsElapsed();
    updateTileRect(item.deviceUuid, place);
    ++stats.drawn;
    QMutexLocker locker(&statsMutex_);
    // Bounds the memory of a long session: once the samples are full, later times are dropped
    // until resetStats clears them.
    if (stats.decodeNs.size() < 100000)
        stats.decodeNs.push_back(ns);
    return true;
}

void LiveViewManager::publishSelected(const KRV_STRUCT_LIVEVIEW_INFO& info, const Fetched& f,
                                      const QRectF& rel) {
    {
        QMutexLocker locker(&frameInfoMutex_);
        std::memcpy(&frameInfo_, &info, sizeof info);
        frameInfoSize_ = f.infoSize;
    }
    // A size of 0 means the frame brought no such value, and the last one stays.
    if (f.postureSize != 0)
        setPosture(f.posture);
    if (f.rollPitchSize != 0) {
        // Two signed 16-bit numbers share one 32-bit value, pitch in the upper half and roll in
        // the lower. 0xFFFE0005 gives pitch -2 and roll 5. The unsigned copy keeps the shift from
        // dragging the sign along.
        const auto pair = uint32_t(f.rollPitch);
        setPitch(short(pair >> 16));
        setRoll(short(pair & 0xFFFF));
    }
    updateSelectedPaintRect(rel);
}

void LiveViewManager::updateTileRect(const QByteArray& uuid, const QRect& rect) {
    QMutexLocker locker(&rectMutex_);
    tileRects_.insert(uuid, rect);
}

void LiveViewManager::updateSelectedPaintRect(const QRectF& rect) {
    {
        QMutexLocker locker(&paintRectMutex_);
        // Compared number by number because the == of QRectF is fuzzy and would swallow tiny
        // moves. An unchanged rectangle sends no signal, which matters as this runs for each
        // frame.
        if (selectedPaintRect_.x() == rect.x() && selectedPaintRect_.y() == rect.y() &&
            selectedPaintRect_.width() == rect.width() &&
            selectedPaintRect_.height() == rect.height())
            return;
        selectedPaintRect_ = rect;
    }
    // Mode and rectangle are captured together, so a queued signal carries the values of this
    // moment even if the layout changes before it is delivered.
    const bool multi = layoutMode_.load() != 0;
    auto emitIt = [this, multi, rect] {
        emit selctedPaintSizeChanged(multi, rect.x(), rect.y(), rect.width(), rect.height());
    };
    if (QThread::currentThread() == thread())
        emitIt();
    else
        QMetaObject::invokeMethod(this, emitIt, Qt::QueuedConnection);
}

// Uses one thread per camera, so a slow camera does not delay the others, and returns when all
// have finished. The mutex lets one batch run at a time; a second caller waits for the first.
void LiveViewManager::controlCameras(const QList<LiveViewTile>& tiles, int command) {
    QMutexLocker locker(&controlThreadMutex_);
    for (std::thread& t : controlThreads_)
        t.join();
    controlThreads_.clear();
    for (const LiveViewTile& tile : tiles)
        controlThreads_.emplace_back([this, command, tile] { liveViewCtrlThread(command, tile); });
    for (std::thread& t : controlThreads_)
        t.join();
    controlThreads_.clear();
}

// The tile is taken by value, so the thread depends on no list that may change meanwhile, and the
// copy keeps the camera's mutex at hand.
void LiveViewManager::liveViewCtrlThread(int command, LiveViewTile tile) {
    int result = 0;
    int err = 0;
    qint64 heldMs = 0;
    // A LAN camera's start lets the user's commands pass between its exchanges
    // (LiveViewTile::lan): the camera's lock is not held across it.
    const bool commandsPass = command == LvCmd_Start && tile.lan;
    {
        std::unique_lock<QMutex> device;
        if (tile.mutex && !commandsPass)
            device = std::unique_lock<QMutex>(*tile.mutex);
        // Started after the lock is taken: waiting for another user of the camera must not count
        // as time this start held it.
        QElapsedTimer held;
        held.start();
        if (command == LvCmd_Start)
            result = backend_->start(tile.deviceUuid, &err);
        else
            backend_->stop(tile.deviceUuid);
        heldMs = held.elapsed();
    }
    // A refused start is asked again by the fetch thread, paced by how long this one held the
    // camera and whether the camera answered; a stopped camera needs none.
    std::optional<StartRefusal> refusal;
    if (command == LvCmd_Start && result != 1)
        refusal = StartRefusal{heldMs, StartRefusal::answeredBy(err), commandsPass};
    // Also noted when there is no refusal, which clears one left from an earlier start. The fetch
    // threads read these notes as they begin, so the starts have to be finished by then.
    refusedStarts_.note(tile.deviceUuid, refusal);
    sleepMs(controlPauseMs_.load());
}

// Ends in a state where no fetch thread is joinable, which layoutTiles requires. The flag stays
// set until the next layout clears it. Must not be called from a fetch thread, which would join
// itself.
void LiveViewManager::joinFetchThreads() {
    fetchStop_ = true;
    for (std::thread& t : fetchThreads_) {
        if (t.joinable())
            t.join();
    }
}

// Fetching ends before the cameras are stopped, so no frame is requested from a stopped camera.
// The cameras of the stop request and those left over from dropped relayouts are merged by uuid,
// and each gets one stop.
void LiveViewManager::stopFetchThreads() {
    joinFetchThreads();
    {
        QMutexLocker tiles(&tileListMutex_);
        QList<LiveViewTile> list = stopTiles_;
        for (const LiveViewTile& t : std::as_const(orphanStops_)) {
            if (!containsUuid(list, t.deviceUuid))
                list.append(t);
        }
        stopTiles_.clear();
        orphanStops_.clear();
        controlCameras(list, LvCmd_Stop);
    }
    running_ = false;
}

// New cameras are started before the layout, so their refusals are known when the fetch threads
// begin. The layout itself starts none, as the remaining cameras still stream. The removed ones
// are stopped last and do not delay the new picture.
void LiveViewManager::applyCameraListChange() {
    joinFetchThreads();
    QList<LiveViewTile> added, removed;
    {
        QMutexLocker tiles(&tileListMutex_);
        relayoutChanges(previousTiles_, tiles_, &added, &removed);
    }
    controlCameras(added, LvCmd_Start);
    layoutTiles(true);
    controlCameras(removed, LvCmd_Stop);
}

// --- readable state -----------------------------------------------------------------------------

KRV_STRUCT_LIVEVIEW_INFO LiveViewManager::copySelectedLiveViewInfo() const {
    QMutexLocker locker(&frameInfoMutex_);
    return frameInfo_;
}

QList<LiveViewTile> LiveViewManager::tiles() const {
    QMutexLocker locker(&tileListMutex_);
    QList<LiveViewTile> list = tiles_;
    QMutexLocker rects(&rectMutex_);
    // A camera not drawn since the last layout gets a null rectangle.
    for (LiveViewTile& t : list)
        t.rect = tileRects_.value(t.deviceUuid);
    return list;
}

// The command being carried out is already off the queue and does not appear here.
QList<int> LiveViewManager::queuedCommands() const {
    QMutexLocker locker(&commandQueueMutex_);
    return commandQueue_;
}

QList<LiveViewTile> LiveViewManager::previousTiles() const {
    QMutexLocker locker(&tileListMutex_);
    return previousTiles_;
}

int LiveViewManager::splitMode() const {
    QMutexLocker locker(&tileListMutex_);
    return splitMode_;
}

bool LiveViewManager::paging() const {
    QMutexLocker locker(&tileListMutex_);
    return paged_;
}

int LiveViewManager::page() const {
    QMutexLocker locker(&tileListMutex_);
    return pageIndex_;
}

LiveViewTile LiveViewManager::selectedCamera() const {
    QMutexLocker locker(&selectionMutex_);
    return selectedTile_;
}

QRectF LiveViewManager::selectedPaintRect() const {
    QMutexLocker locker(&paintRectMutex_);
    return selectedPaintRect_;
}

QImage LiveViewManager::canvasCopy() const {
    QMutexLocker locker(&canvasMutex_);
    // A deep copy: sharing the pixels would make the next drawing detach the canvas and copy it on
    // the fetch thread.
    return canvas_.copy();
}

LiveViewManager::CameraStats LiveViewManager::cameraStats(const QByteArray& uuid) const {
    CameraStats out;
    QMutexLocker locker(&statsMutex_);
    const auto it = stats_.constFind(uuid);
    if (it == stats_.constEnd())
        return out;
    const StatsRecord& r = *it.value();
    out.fetched = r.fetched.load();
    out.busy = r.busy.load();
    out.errors = r.errors.load();
    out.drawn = r.drawn.load();
    if (!r.decodeNs.empty()) {
        // Sorted as a copy, under the lock that the fetch threads need to add samples. With 200
        // samples the 95 % value is the one at index 190. The times are kept in nanoseconds and
        // returned in microseconds.
        std::vector<qint64> sorted = r.decodeNs;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (qint64 v : sorted)
            sum += double(v);
        out.decodeMeanUs = sum / double(sorted.size()) / 1000.0;
        out.decodeP95Us = double(sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)]) /
                          1000.0;
    }
    return out;
}

// Empties the records but keeps them in the map, because running fetch threads hold pointers to
// them.
void LiveViewManager::resetStats() {
    QMutexLocker locker(&statsMutex_);
    for (auto& r : stats_) {
        r->fetched = 0;
        r->busy = 0;
        r->errors = 0;
        r->drawn = 0;
        r->decodeNs.clear();
    }
    canvases_ = 0;
}

}  // namespace karvotether
