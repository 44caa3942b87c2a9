// Single-instance rule: a second start while an instance of the same user runs ends at once
// with exit code 1. The running instance holds the lock file "KARVOTether_sema.lock" for its
// whole life (the system semaphore's part): the lock decides, and a lock whose process has
// died is taken over, so a killed instance never blocks later starts. The shared memory
// "KARVOTether_shmem" still marks the instance; it only decides where the lock cannot be
// made. System V keys come from the inode of a file, and a key freed by a dead process can
// come back for a new file, which is why the mark alone is not trusted. Both live in the
// user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder), so that they are the
// user's whatever TMPDIR a start has.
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

    // True when this process is the running instance (lock and mark are held until destruction).
    bool acquire();

    // The folder of the lock and the mark: $XDG_RUNTIME_DIR when it names a folder, else the
    // temporary folder.
    static QString folder();

private:
    // Makes the shared-memory mark; false when a live process already holds one.
    bool markRunning();

    QLockFile lock_;
    QSharedMemory memory_;
};

}  // namespace karvotether
