// The per-camera command locks: one QMutex per connected camera, keyed by device_uuid. Every
// library call that names a camera holds its lock, so the commands to one camera never overlap
// while different cameras work in parallel.
//
// The map has a lock of its own and keeps each mutex in a shared pointer: a lookup hands out the
// shared pointer, and removing or clearing only unlinks, so a mutex is never destroyed while a
// thread holds it or is about to lock it. The map's own lock is a leaf: held only to look up or
// change the map, never while a camera's mutex is taken.
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace karvotether {

// A camera's mutex, locked; unlocked when the guard goes. Empty (locks nothing) when the camera
// had no mutex.
class DeviceLock {
public:
    DeviceLock() = default;
    explicit DeviceLock(std::shared_ptr<QMutex> mutex) : mutex_(std::move(mutex)) {
        if (mutex_)
            mutex_->lock();
    }
    ~DeviceLock() { unlock(); }
    DeviceLock(DeviceLock&& other) noexcept : mutex_(std::move(other.mutex_)) {}
    DeviceLock& operator=(DeviceLock&& other) noexcept {
        if (this != &other) {
            unlock();
            mutex_ = std::move(other.mutex_);
        }
        return *this;
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    bool holds() const { return mutex_ != nullptr; }
    // The mutex held, or null.
    QMutex* mutex() const { return mutex_.get(); }
    void unlock() {
        if (mutex_) {
            mutex_->unlock();
            mutex_.reset();
        }
    }

private:
    std::shared_ptr<QMutex> mutex_;
};

class DeviceMutexMap {
public:
    // The camera's mutex, made first when it has none.
    std::shared_ptr<QMutex> mutexFor(const QString& uuid);
    // The camera's mutex, or null.
    std::shared_ptr<QMutex> find(const QString& uuid) const;
    // Locks the camera's mutex; an empty uuid or a camera without a mutex locks nothing.
    DeviceLock lock(const QString& uuid) const { return DeviceLock(find(uuid)); }
    void remove(const QString& uuid);
    void clear();
    int size() const;

private:
    mutable std::shared_mutex lock_;  // leaf; guards map_
    QMap<QString, std::shared_ptr<QMutex>> map_;
};

}  // namespace karvotether
