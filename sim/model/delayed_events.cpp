/*
 * Delivers queued events one by one on a worker thread that schedule starts when there is none.
 * The mutex is released while a sink runs, so a sink can call back into this object.
 */
#include "model/delayed_events.h"

#include "model/sim_clock.h"

namespace krv::sim {

void DelayedEvents::schedule(uint32_t delayMs, CameraEvent event, EventSink sink) {
    std::lock_guard lock(mutex_);
    auto due = std::chrono::steady_clock::now() + simDuration(delayMs);
    // Keeps the queue sorted: behind an entry due at 500 ms, one asked for at 200 ms also waits
    // until 500.
    if (!queue_.empty() && queue_.back().due > due)
        due = queue_.back().due;
    queue_.push_back({due, std::move(event), std::move(sink)});
    stopping_ = false;
    if (!thread_.joinable())
        thread_ = std::thread(&DelayedEvents::run, this);
    wake_.notify_all();
}

void DelayedEvents::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        wake_.notify_all();
    }
    // A sink may call stop on the worker itself, and a thread cannot join itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

bool DelayedEvents::pending() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() || busy_;
}

void DelayedEvents::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // A copy: the queue may grow (and move) while the lock is released in the wait.
        const auto due = queue_.front().due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Entry entry = std::move(queue_.front());
        queue_.erase(queue_.begin());
        // Set under the same lock as the removal, so pending sees no gap between waiting and
        // delivery.
        busy_ = true;
        lock.unlock();
        entry.sink(entry.event);
        lock.lock();
        busy_ = false;
    }
}

}  // namespace krv::sim
