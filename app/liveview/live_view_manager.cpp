#include "liveview/live_view_manager.h"

#include <QMetaObject>
#include <QThread>

namespace karvotether {

LiveViewManager::LiveViewManager(QObject* parent) : QObject(parent) {}
LiveViewManager::~LiveViewManager() = default;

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

void LiveViewManager::setStatus(int status) {
    if (status_.exchange(status) == status)
        return;
    // The QML listens; the signal leaves on the thread the manager lives in.
    QMetaObject::invokeMethod(
        this, &LiveViewManager::videoImageStatusChanged,
        thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

void LiveViewManager::stopAll() {
    running_ = false;
    setStatus(VIS_Stop);
}

void LiveViewManager::setCameraTiles(const QList<LiveViewTile>& tiles, int splitMode) {
    QMutexLocker locker(&mutex_);
    tiles_ = tiles;
    splitMode_ = splitMode;
    paging_ = !(splitMode == 6 || tiles.isEmpty());
}

void LiveViewManager::requestRelayout(const QList<LiveViewTile>& tiles, int splitMode) {
    QMutexLocker locker(&mutex_);
    previousTiles_ = tiles_;
    tiles_ = tiles;
    splitMode_ = splitMode;
    paging_ = splitMode != 6;
    page_ = 0;
    ++relayoutRequests_;
}

void LiveViewManager::setSelectedCamera(const LiveViewTile& tile) {
    QMutexLocker locker(&mutex_);
    selected_ = tile;
    bool among = false;
    for (const LiveViewTile& t : tiles_)
        among = among || t.deviceUuid == tile.deviceUuid;
    if (!among)
        selectedRect_ = QRect();
}

void LiveViewManager::setVideoAdapter(VideoAdapter* adapter) {
    QMutexLocker locker(&mutex_);
    videoAdapter_ = adapter;
}

void LiveViewManager::setMultiViewPort(bool paged, int splitMode, int pageIndex) {
    QMutexLocker locker(&mutex_);
    paging_ = paged;
    splitMode_ = splitMode;
    page_ = pageIndex;
}

VideoAdapter* LiveViewManager::videoAdapter() const {
    QMutexLocker locker(&mutex_);
    return videoAdapter_;
}

void LiveViewManager::requestStart() {
    bool empty = false;
    {
        QMutexLocker locker(&mutex_);
        empty = tiles_.isEmpty();
    }
    running_ = true;
    setStatus(empty ? VIS_Pause : VIS_Start);
}

void LiveViewManager::requestStop() {
    running_ = false;
    setStatus(VIS_Stop);
}

void LiveViewManager::pause() {
    running_ = false;
    setCameraTiles({}, 6);
    setStatus(VIS_Pause);
}

QList<LiveViewTile> LiveViewManager::tiles() const {
    QMutexLocker locker(&mutex_);
    return tiles_;
}
QList<LiveViewTile> LiveViewManager::previousTiles() const {
    QMutexLocker locker(&mutex_);
    return previousTiles_;
}
int LiveViewManager::splitMode() const {
    QMutexLocker locker(&mutex_);
    return splitMode_;
}
bool LiveViewManager::paging() const {
    QMutexLocker locker(&mutex_);
    return paging_;
}
int LiveViewManager::page() const {
    QMutexLocker locker(&mutex_);
    return page_;
}
LiveViewTile LiveViewManager::selectedCamera() const {
    QMutexLocker locker(&mutex_);
    return selected_;
}
QRect LiveViewManager::selectedRect() const {
    QMutexLocker locker(&mutex_);
    return selectedRect_;
}
int LiveViewManager::relayoutRequests() const {
    QMutexLocker locker(&mutex_);
    return relayoutRequests_;
}

}  // namespace karvotether
