// Whether a worker's loop runs, for the thread that must wait until it has ended before the
// state the loop uses goes. The loop calls begin() when it runs and end() when it returns.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace karvotether {

class WorkState {
public:
    void begin() {
        std::lock_guard lock(mutex_);
        running_ = true;
    }
    void end() {
        std::lock_guard lock(mutex_);
        running_ = false;
        ended_.notify_all();
    }
    bool running() const { return running_.load(); }
    // Waits until the loop is not running; false when `ms` passed first.
    bool waitForEnd(int ms) {
        std::unique_lock lock(mutex_);
        return ended_.wait_for(lock, std::chrono::milliseconds(ms),
                               [&] { return !running_.load(); });
    }

private:
    std::mutex mutex_;  // leaf; with ended_, wakes the waiter
    std::condition_variable ended_;
    std::atomic<bool> running_{false};
};

}  // namespace karvotether
