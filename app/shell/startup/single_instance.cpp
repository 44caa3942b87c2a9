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
    // The mark's key is a file of the runtime folder, not one of the temporary folder.
    memory_.setNativeKey(folder() + QStringLiteral("/KARVOTether_shmem"));
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (memory_.isAttached())
        memory_.detach();
}

bool SingleInstanceGuard::acquire() {
    // A lock that cannot be taken (a folder without write access) leaves the check unserialised.
    const bool locked = lock_.lock();
    // Attaching and detaching once removes a segment that only a dead process had attached
    // (the last detach destroys it); a live instance keeps it attached.
    if (memory_.attach(QSharedMemory::ReadWrite))
        memory_.detach();
    const bool otherInstance = memory_.attach(QSharedMemory::ReadWrite);
    if (otherInstance) {
        memory_.detach();
    } else {
        // A mark that cannot be made is ignored: the instance runs without it.
        memory_.create(1, QSharedMemory::ReadWrite);
    }
    if (locked)
        lock_.unlock();
    return !otherInstance;
}

}  // namespace karvotether
