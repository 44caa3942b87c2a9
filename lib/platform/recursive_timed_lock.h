// A recursive mutex with timed waits, built on a plain mutex and a condition variable so that
// thread sanitizers see every acquisition (the standard timed mutexes wait with calls they do
// not follow). Unlock must come from the owning thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace krv::platform {

class RecursiveTimedLock {
public:
    RecursiveTimedLock() = default;
    RecursiveTimedLock(const RecursiveTimedLock&) = delete;
    RecursiveTimedLock& operator=(const RecursiveTimedLock&) = delete;

    void lock() {
        std::unique_lock guard(mutex_);
        const auto self = std::this_thread::get_id();
        freed_.wait(guard, [&] { return depth_ == 0 || owner_ == self; });
        take(self);
    }

    bool try_lock() {
        std::lock_guard guard(mutex_);
        const auto self = std::this_thread::get_id();
        if (depth_ != 0 && owner_ != self)
            return false;
        take(self);
        return true;
    }

    template <typename Rep, typename Period>
    bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout) {
        std::unique_lock guard(mutex_);
        const auto self = std::this_thread::get_id();
        if (!freed_.wait_for(guard, timeout, [&] { return depth_ == 0 || owner_ == self; }))
            return false;
        take(self);
        return true;
    }

    void unlock() {
        std::lock_guard guard(mutex_);
        if (depth_ == 0 || owner_ != std::this_thread::get_id())
            return;  // not ours: ignore
        if (--depth_ == 0) {
            owner_ = {};
            freed_.notify_one();
        }
    }

private:
    void take(std::thread::id self) {
        owner_ = self;
        ++depth_;
    }

    std::mutex mutex_;  // guards owner_ and depth_
    std::condition_variable freed_;
    std::thread::id owner_;
    unsigned depth_ = 0;
};

}  // namespace krv::platform
