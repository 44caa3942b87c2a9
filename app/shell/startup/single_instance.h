// Single-instance rule: a second start while an instance of the same user runs ends at once
// with exit code 1. A lock file "KARVOTether_sema.lock" serialises the check of two
// simultaneous starts (the system semaphore's part); the shared memory "KARVOTether_shmem"
// marks the running instance. Both live in the user's runtime folder ($XDG_RUNTIME_DIR, else
// the temporary folder), so that the mark is the user's whatever TMPDIR a start has. System V
// segments outlive a killed process, so a segment that nobody is attached to any more is
// dropped first: a dead instance never blocks later starts.
#pragma once

#include <QLockFile>
#include <QSharedMemory>
#include <QString>

namespace karvotether {

class SingleInstanceGuard {
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this process is the running instance (the mark is held until destruction).
    bool acquire();

    // The folder of the lock and the mark: $XDG_RUNTIME_DIR when it names a folder, else the
    // temporary folder.
    static QString folder();

private:
    QLockFile lock_;
    QSharedMemory memory_;
};

}  // namespace karvotether
