// ObjectCopy: file reception (pictures, movies, 4K/6K frames), published as "objectcopy". The
// camera connection's stand-in until file reception is built: it records every call of its
// entry points, with the time it arrived, so that the connection's event slots can be checked.
// The entry points are called on the event worker's thread; the record is read from any thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

namespace karvotether {

class ObjectCopy : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ObjectCopy)
    QML_UNCREATABLE("Uncreatable")

public:
    // The state of a 4K/6K frame cutting; queued signals carry it.
    enum Cut6K4KState {
        CT6K4K_Unknown = -1,
        CT6K4K_Confirm = 0,
        CT6K4K_Start,
        CT6K4K_Cancel,
        CT6K4K_Stop,
        CT6K4K_Complete,
        CT6K4K_Max
    };
    Q_ENUM(Cut6K4KState)

    struct EntryCall {
        QString entry;  // "onObjectAdded", "onObjectTransferRequested", "on4K6KReady", ...
        quint32 param = 0;
        QString device_uuid;
        qint64 atNs = 0;  // monotonic clock of the process
    };

    explicit ObjectCopy(QObject* parent = nullptr);
    ~ObjectCopy() override;

    void onObjectAdded(quint32 handle);
    void onObjectTransferRequested(quint32 handle, const QString& device_uuid);
    void on4K6KReady(quint32 param);
    void on4K6KStop(quint32 param);
    void on4K6KFrameData(quint32 param);

    QList<EntryCall> calls() const;
    void clearCalls();
    int currentIndex() const { return currentIndex_; }
    int copiedCount() const { return copiedCount_; }

Q_SIGNALS:
    // Emitted on the caller's thread after each recorded call (for tests that wait).
    void entryCalled(const QString& entry);

private:
    void record(const char* entry, quint32 param, const QString& uuid = QString());

    mutable QMutex mutex_;  // leaf; guards calls_
    QList<EntryCall> calls_;
    int currentIndex_ = -1;
    int copiedCount_ = 0;
};

}  // namespace karvotether
