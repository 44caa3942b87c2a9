/*
 * Keeps the waiting requests as three lists in which one index is one item, so each change touches
 * all three under a single lock. The push methods differ only in what they count as a duplicate;
 * take removes from the front what they append at the back.
 */
#include "adapter/worker/request_queue.h"

namespace karvotether {

void RequestQueue::append(qint32 code, qint32 param, const QString& uuid) {
    codes_.append(code);
    params_.append(param);
    uuids_.append(uuid);
}

bool RequestQueue::pushEvent(qint32 code, qint32 param, const QString& uuid) {
    QMutexLocker locker(&mutex_);
    // A refused duplicate leaves the waiting item at its older place, so repeating a request never
    // delays it.
    for (qsizetype i = 0; i < codes_.size(); ++i) {
        if (codes_[i] == code && params_[i] == param && uuids_[i] == uuid)
            return false;
    }
    append(code, param, uuid);
    return true;
}

bool RequestQueue::pushEventIfAbsent(qint32 code, qint32 param, const QString& uuid) {
    QMutexLocker locker(&mutex_);
    if (codes_.contains(code))
        return false;
    append(code, param, uuid);
    return true;
}

bool RequestQueue::pushAfInfoEvent(qint32 code, qint32 param, const QString& uuid) {
    QMutexLocker locker(&mutex_);
    // Both are -1 when nothing matches, so with no recording event waiting, a waiting AF item
    // always counts as the newer one. With AF at 2 and recording at 5, the AF item is removed and
    // the new one goes to the end; with them swapped, the new one is dropped.
    const qsizetype lastAf = codes_.lastIndexOf(kEventAfInfo);
    const qsizetype lastRec = codes_.lastIndexOf(kEventRecInfo);
    if (lastAf >= 0) {
        if (lastAf > lastRec)
            return false;
        codes_.removeAt(lastAf);
        params_.removeAt(lastAf);
        uuids_.removeAt(lastAf);
    }
    append(code, param, uuid);
    return true;
}

int RequestQueue::removeIf(const std::function<bool(const QueuedRequest&)>& drop) {
    QMutexLocker locker(&mutex_);
    int removed = 0;
    // Runs from the back so that a removal does not shift the indices still to be visited. The
    // predicate is called with the mutex held, so it must not call back into this queue: the mutex
    // is not recursive and would deadlock.
    for (qsizetype i = codes_.size(); i-- > 0;) {
        if (i >= params_.size() || i >= uuids_.size() ||
            !drop(QueuedRequest{codes_[i], params_[i], uuids_[i]}))
            continue;
        codes_.removeAt(i);
        params_.removeAt(i);
        uuids_.removeAt(i);
        ++removed;
    }
    return removed;
}

std::optional<QueuedRequest> RequestQueue::take() {
    QMutexLocker locker(&mutex_);
    if (codes_.isEmpty() || codes_.size() != params_.size() || codes_.size() != uuids_.size())
        return std::nullopt;
    return QueuedRequest{codes_.takeFirst(), params_.takeFirst(), uuids_.takeFirst()};
}

QList<QueuedRequest> RequestQueue::items() const {
    QMutexLocker locker(&mutex_);
    QList<QueuedRequest> all;
    for (qsizetype i = 0; i < codes_.size() && i < params_.size() && i < uuids_.size(); ++i)
        all.append({codes_[i], params_[i], uuids_[i]});
    return all;
}

int RequestQueue::size() const {
    QMutexLocker locker(&mutex_);
    return int(codes_.size());
}

}  // namespace karvotether
