#include "shell/startup/single_instance.h"

#include <QDir>
#include <QFileInfo>

namespace karvotether {

QString SingleInstanceGuard::folder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

SingleInstanceGuard::SingleInstanceGuard()
    : lock_(folder() + QStringLiteral("/KARVOTether_sema.lock")) {
    // A running instance holds its lock however long it runs; only a dead owner makes it stale.
    lock_.setStaleLockTime(0);
    // The mark's key is a file of the runtime folder, not one of the temporary folder.
    memory_.setNativeKey(folder() + QStringLiteral("/KARVOTether_shmem"));
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (memory_.isAttached())
        memory_.detach();
    if (lock_.isLocked())
        lock_.unlock();
}

bool SingleInstanceGuard::acquire() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError)
            return false;  // a live process owns it (tryLock takes over a dead owner's lock)
        // A folder without write access: the mark alone decides.
        return markRunning();
    }
    markRunning();
    return true;
}

bool SingleInstanceGuard::markRunning() {
    // Attaching and detaching once removes a segment that only a dead process had attached
    // (the last detach destroys it); a live instance keeps it attached.
    if (memory_.attach(QSharedMemory::ReadWrite))
        memory_.detach();
    if (memory_.attach(QSharedMemory::ReadWrite)) {
        memory_.detach();
        return false;
    }
    // A mark that cannot be made is ignored: the instance runs without it.
    memory_.create(1, QSharedMemory::ReadWrite);
    return true;
}

}  // namespace karvotether
