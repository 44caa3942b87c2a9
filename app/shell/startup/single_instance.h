// Single-instance rule: a second start while an instance runs ends at once with exit code 1.
// The system semaphore "KARVOTether_sema" serialises the check of two simultaneous starts; the
// shared memory "KARVOTether_shmem" marks the running instance. System V segments outlive a
// killed process, so a segment that nobody is attached to any more is dropped first: a dead
// instance never blocks later starts.
#pragma once

#include <QSharedMemory>
#include <QSystemSemaphore>

namespace karvotether {

class SingleInstanceGuard {
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this process is the running instance (the mark is held until destruction).
    bool acquire();

private:
    QSystemSemaphore semaphore_;
    QSharedMemory memory_;
};

}  // namespace karvotether
