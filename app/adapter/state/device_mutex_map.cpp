/*
 * Creates, finds and drops per-camera mutexes in one shared map. After a removal, a later mutexFor
 * for that uuid makes a new, unrelated mutex.
 */
#include "adapter/state/device_mutex_map.h"

namespace karvotether {

std::shared_ptr<QMutex> DeviceMutexMap::mutexFor(const QString& uuid) {
    std::unique_lock locker(lock_);
    // operator[] inserts a null pointer for an unknown uuid, so even a lookup here needs the
    // exclusive lock.
    std::shared_ptr<QMutex>& slot = map_[uuid];
    if (!slot)
        slot = std::make_shared<QMutex>();
    return slot;
}

std::shared_ptr<QMutex> DeviceMutexMap::find(const QString& uuid) const {
    if (uuid.isEmpty())
        return {};
    std::shared_lock locker(lock_);
    // value() inserts nothing, so shared locking is enough.
    return map_.value(uuid);
}

void DeviceMutexMap::remove(const QString& uuid) {
    std::unique_lock locker(lock_);
    map_.remove(uuid);
}

void DeviceMutexMap::clear() {
    QMap<QString, std::shared_ptr<QMutex>> gone;
    {
        std::unique_lock locker(lock_);
        gone.swap(map_);
    }
    // The last references of mutexes nobody holds are dropped here, outside the map's lock.
}

int DeviceMutexMap::size() const {
    std::shared_lock locker(lock_);
    return int(map_.size());
}

}  // namespace karvotether
