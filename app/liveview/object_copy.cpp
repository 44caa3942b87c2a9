#include "liveview/object_copy.h"

#include <chrono>

namespace karvotether {

ObjectCopy::ObjectCopy(QObject* parent) : QObject(parent) {}
ObjectCopy::~ObjectCopy() = default;

void ObjectCopy::record(const char* entry, quint32 param, const QString& uuid) {
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    {
        QMutexLocker locker(&mutex_);
        calls_.append({QString::fromLatin1(entry), param, uuid, now});
    }
    Q_EMIT entryCalled(QString::fromLatin1(entry));
}

void ObjectCopy::onObjectAdded(quint32 handle) {
    record("onObjectAdded", handle);
}
void ObjectCopy::onObjectTransferRequested(quint32 handle, const QString& device_uuid) {
    record("onObjectTransferRequested", handle, device_uuid);
}
void ObjectCopy::on4K6KReady(quint32 param) {
    record("on4K6KReady", param);
}
void ObjectCopy::on4K6KStop(quint32 param) {
    record("on4K6KStop", param);
}
void ObjectCopy::on4K6KFrameData(quint32 param) {
    record("on4K6KFrameData", param);
}

QList<ObjectCopy::EntryCall> ObjectCopy::calls() const {
    QMutexLocker locker(&mutex_);
    return calls_;
}

void ObjectCopy::clearCalls() {
    QMutexLocker locker(&mutex_);
    calls_.clear();
}

}  // namespace karvotether
