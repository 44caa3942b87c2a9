// A recursive mutex with timed waits, built on a plain mutex and a condition variable so that
// thread sanitizers see every acquisition (the standard timed mutexes wait with calls they do
// not follow). Unlock must come from the owning thread.
//
// A lock whose owner thread ended without releasing it is abandoned: the next timed wait takes
// it over and says so, instead of waiting for ever. The owner is known by its kernel thread id,
// whose thread the kernel can be asked about (no thread-local state: the library must stay
// unloadable).
#pragma once

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace krv::platform {

class RecursiveTimedLock {
public:
    enum class Acquired { No, Yes, Abandoned };

    RecursiveTimedLock() = default;
    RecursiveTimedLock(const RecursiveTimedLock&) = delete;
    RecursiveTimedLock& operator=(const RecursiveTimedLock&) = delete;

    void lock() {
        std::unique_lock guard(mutex_);
        freed_.wait(guard, [&] { return depth_ == 0 || ownedBySelf(); });
        take();
    }

    bool try_lock() {
        std::lock_guard guard(mutex_);
        if (depth_ != 0 && !ownedBySelf()) {
            if (!abandonedLocked())
                return false;
            depth_ = 0;
        }
        take();
        return true;
    }

    // Waits up to `timeout`; an abandoned lock is taken over at once.
    template <typename Rep, typename Period>
    Acquired acquireFor(const std::chrono::duration<Rep, Period>& timeout) {
        std::unique_lock guard(mutex_);
        bool abandoned = false;
        const bool got = freed_.wait_for(guard, timeout, [&] {
            if (depth_ == 0 || ownedBySelf())
                return true;
            abandoned = abandonedLocked();
            return abandoned;
        });
        if (!got)
            return Acquired::No;
        if (abandoned)
            depth_ = 0;  // the dead owner's holds go with it
        take();
        return abandoned ? Acquired::Abandoned : Acquired::Yes;
    }

    template <typename Rep, typename Period>
    bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout) {
        return acquireFor(timeout) != Acquired::No;
    }

    void unlock() {
        std::lock_guard guard(mutex_);
        if (depth_ == 0 || !ownedBySelf())
            return;  // not ours: ignore
        if (--depth_ == 0) {
            owner_ = 0;
            freed_.notify_one();
        }
    }

private:
    static pid_t self() { return ::gettid(); }
    // The owner thread is gone when the kernel no longer knows it in this process.
    static bool ended(pid_t tid) {
        return ::syscall(SYS_tgkill, ::getpid(), tid, 0) != 0 && errno == ESRCH;
    }

    bool ownedBySelf() const { return depth_ != 0 && owner_ == self(); }
    bool abandonedLocked() const { return depth_ != 0 && ended(owner_); }

    void take() {
        if (depth_ == 0)
            owner_ = self();
        ++depth_;
    }

    std::mutex mutex_;  // guards the two below
    std::condition_variable freed_;
    pid_t owner_ = 0;  // the owner's kernel thread id while depth_ > 0
    unsigned depth_ = 0;
};

}  // namespace krv::platform
