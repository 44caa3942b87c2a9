// Holds the live-view start of one camera until released, so that the live-view manager's
// command thread stays busy inside a command while a test queues requests behind it.
#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace krv::test {

class StartGate {
public:
    // Called by the start of `uuid`: waits while that camera is held.
    void pass(const QByteArray& uuid) {
        std::unique_lock lock(mutex_);
        if (uuid != held_)
            return;
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return held_ != uuid; });
    }
    // A start of `uuid` waits from now on until release().
    void hold(const QByteArray& uuid) {
        std::lock_guard lock(mutex_);
        held_ = uuid;
        waiting_ = 0;
    }
    // Until a held start waits (at most 10 s).
    bool waitHeld() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ > 0; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        held_.clear();
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray held_;
    int waiting_ = 0;
};

}  // namespace krv::test
