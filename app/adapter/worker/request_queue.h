// The FIFO of the event worker: queued requests of the adapters and the camera events of the
// library, each a code, a parameter and a device_uuid (empty: the current camera). Three
// parallel lists under one mutex; callable from any thread. The mutex is a leaf: held only while
// the lists are read or changed, never while an item is dispatched.
#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

namespace karvotether {

// Codes the queue treats specially.
constexpr qint32 kEventAfInfo = 0x01000010;
constexpr qint32 kEventRecInfo = 0x12000010;

struct QueuedRequest {
    qint32 code = 0;
    qint32 param = 0;
    QString device_uuid;

    bool operator==(const QueuedRequest&) const = default;
};

class RequestQueue {
public:
    // Appends unless an item of the same code, param and uuid (case-sensitive) waits already.
    // True when it appended.
    bool pushEvent(qint32 code, qint32 param, const QString& uuid);
    // Appends unless any waiting item has the same code. True when it appended.
    bool pushEventIfAbsent(qint32 code, qint32 param, const QString& uuid);
    // The AF-information event waits at most once and behind the newest recording-information
    // event: with none waiting it is appended; a waiting one ahead of the last 0x12000010 item is
    // removed and the new one appended; otherwise the new one is dropped. True when it appended.
    bool pushAfInfoEvent(qint32 code, qint32 param, const QString& uuid);

    // Removes the waiting items that `drop` picks, keeping the others' order; how many went.
    int removeIf(const std::function<bool(const QueuedRequest&)>& drop);

    // The oldest item, removed; nothing when empty or when the lists ever differ in length.
    std::optional<QueuedRequest> take();
    QList<QueuedRequest> items() const;
    int size() const;

private:
    // Under mutex_.
    void append(qint32 code, qint32 param, const QString& uuid);

    mutable QMutex mutex_;  // leaf; guards the three lists
    QList<qint32> codes_;
    QList<qint32> params_;
    QList<QString> uuids_;
};

}  // namespace karvotether
