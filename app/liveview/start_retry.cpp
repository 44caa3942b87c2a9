/*
 * Paces the repeated live-view starts of a camera that refused one. The fetch thread asks turn()
 * what its cycle may do, reports the end of a frame request with letGo(), and calls ask() to send
 * a start; ask() measures the try and sets the next due time from it. StartRetry has no lock and
 * stays on its thread, while RefusedStarts carries refusals between threads under its own mutex.
 */
#include "liveview/start_retry.h"

#include <krvptpif.h>

#include <algorithm>
#include <mutex>

namespace karvotether {

bool StartRefusal::answeredBy(int libraryError) {
    return libraryError == KRV_ERR_BUSY || libraryError == KRV_ERR_MALFORMED_REPLY;
}

void RefusedStarts::note(const QByteArray& uuid, std::optional<StartRefusal> refusal) {
    QMutexLocker locker(&mutex_);
    if (refusal)
        refused_.insert(uuid, *refusal);
    else
        refused_.remove(uuid);
}

std::optional<StartRefusal> RefusedStarts::refusal(const QByteArray& uuid) const {
    QMutexLocker locker(&mutex_);
    const auto it = refused_.constFind(uuid);
    if (it == refused_.constEnd())
        return std::nullopt;
    return *it;
}

StartRetry::StartRetry(const StartRefusal& refusal, qint64 nowMs)
    : pending_(true), dueAtMs_(nextTryMs(nowMs, refusal)), refusal_(refusal) {}

qint64 StartRetry::nextTryMs(qint64 endMs, const StartRefusal& refusal) {
    // With the lock held across the start, a silent try of 10000 ms waits 100000 ms, an answered
    // one of 200 ms waits 2000, and an answered one of 500 ms is cut from 5000 to 3000.
    qint64 pause = kLockShare * std::max<qint64>(refusal.heldMs, 0);
    if (refusal.answered)
        pause = refusal.commandsPassed ? kPaceMs : std::min(pause, kAnsweredWithinMs);
    return endMs + std::max(kPaceMs, pause);
}

StartRetry::Turn StartRetry::turn(qint64 nowMs) const {
    if (!pending_ || nowMs < dueAtMs_)
        return Turn::Fetch;
    // After a release at 5000 a due try waits until 5030; LeaveAlone keeps frame requests from
    // moving letGoAtMs_ on meanwhile.
    return nowMs - letGoAtMs_ < kGiveWayMs ? Turn::LeaveAlone : Turn::Ask;
}

bool StartRetry::ask(QMutex* device, bool commandsPass,
                     const std::function<int(int* err)>& start, const QElapsedTimer& clock) {
    std::unique_lock<QMutex> lock;
    if (device != nullptr) {
        lock = std::unique_lock<QMutex>(*device, std::try_to_lock);
        if (!lock.owns_lock()) {
            // A command has the camera: it goes first, and maybe more after it.
            dueAtMs_ = clock.elapsed() + kPaceMs;
            return false;
        }
        if (commandsPass)
            lock.unlock();
    }
    const qint64 began = clock.elapsed();
    int err = 0;
    const int result = start(&err);
    if (lock.owns_lock())
        lock.unlock();
    const qint64 end = clock.elapsed();
    refusal_ = StartRefusal{end - began, StartRefusal::answeredBy(err), commandsPass};
    pending_ = result != 1;
    dueAtMs_ = nextTryMs(end, refusal_);
    letGoAtMs_ = end;
    return true;
}

std::optional<StartRefusal> StartRetry::refusal() const {
    if (!pending_)
        return std::nullopt;
    return refusal_;
}

}  // namespace karvotether
