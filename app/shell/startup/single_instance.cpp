#include "shell/startup/single_instance.h"

namespace karvotether {

SingleInstanceGuard::SingleInstanceGuard()
    : semaphore_(QStringLiteral("KARVOTether_sema"), 1, QSystemSemaphore::Open),
      memory_(QStringLiteral("KARVOTether_shmem")) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (memory_.isAttached())
        memory_.detach();
}

bool SingleInstanceGuard::acquire() {
    semaphore_.acquire();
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
    semaphore_.release();
    return !otherInstance;
}

}  // namespace karvotether
