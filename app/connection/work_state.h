// Whether a worker's loop runs, for the thread that must wait until it has ended before the
// state the loop uses goes. The loop calls begin() when it runs and end() when it returns.
#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>

namespace karvotether {

class WorkState {
public:
    void begin() {
        QMutexLocker locker(&mutex_);
        running_ = true;
    }
    void end() {
        QMutexLocker locker(&mutex_);
        running_ = false;
        ended_.wakeAll();
    }
    bool running() const { return running_.load(); }
    // Waits until the loop is not running; false when `ms` passed first.
    bool waitForEnd(int ms) {
        QDeadlineTimer deadline(ms);
        QMutexLocker locker(&mutex_);
        while (running_.load()) {
            if (!ended_.wait(&mutex_, deadline))
                return !running_.load();
        }
        return true;
    }

private:
    QMutex mutex_;  // leaf; with ended_, wakes the waiter
    QWaitCondition ended_;
    std::atomic<bool> running_{false};
};

}  // namespace karvotether
