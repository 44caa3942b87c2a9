#include "liveview/start_retry.h"

#include <algorithm>
#include <mutex>

namespace karvotether {

void RefusedStarts::note(const QByteArray& uuid, bool refused, qint64 heldMs) {
    QMutexLocker locker(&mutex_);
    if (refused)
        held_.insert(uuid, heldMs);
    else
        held_.remove(uuid);
}

qint64 RefusedStarts::heldMs(const QByteArray& uuid) const {
    QMutexLocker locker(&mutex_);
    return held_.value(uuid, -1);
}

StartRetry::StartRetry(qint64 heldMs, qint64 nowMs)
    : pending_(true), dueAtMs_(nextTryMs(nowMs, heldMs)), heldMs_(heldMs) {}

qint64 StartRetry::nextTryMs(qint64 endMs, qint64 heldMs) {
    return endMs + std::max(kPaceMs, kLockShare * std::max<qint64>(heldMs, 0));
}

StartRetry::Turn StartRetry::turn(qint64 nowMs) const {
    if (!pending_ || nowMs < dueAtMs_)
        return Turn::Fetch;
    return nowMs - letGoAtMs_ < kGiveWayMs ? Turn::LeaveAlone : Turn::Ask;
}

bool StartRetry::ask(QMutex* device, const std::function<int()>& start,
                     const QElapsedTimer& clock) {
    std::unique_lock<QMutex> lock;
    if (device != nullptr) {
        lock = std::unique_lock<QMutex>(*device, std::try_to_lock);
        if (!lock.owns_lock()) {
            // A command has the camera: it goes first, and maybe more after it.
            dueAtMs_ = clock.elapsed() + kPaceMs;
            return false;
        }
    }
    const qint64 began = clock.elapsed();
    const int result = start();
    if (lock.owns_lock())
        lock.unlock();
    const qint64 end = clock.elapsed();
    heldMs_ = end - began;
    pending_ = result != 1;
    dueAtMs_ = nextTryMs(end, heldMs_);
    letGoAtMs_ = end;
    return true;
}

}  // namespace karvotether
