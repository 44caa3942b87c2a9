#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace karvotether {

// The usage-log vocabulary the QML names (KT.TagDef). The log itself is discarded, so the
// values only need to be distinct.
class TagDef : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TagDef)
    QML_UNCREATABLE("Uncreatable")
public:
    enum RecLevel { RecLvl_Info = 0, RecLvl_Warning = 1, RecLvl_Error = 2 };
    Q_ENUM(RecLevel)
    enum RecSendType { RecSend_Auto = 0, RecSend_Manual = 1 };
    Q_ENUM(RecSendType)
};

// The usage-log back end, published as "logCollector". Nothing is written or sent: the windows
// that wait for onRequestFinished() before quitting go on at once.
class LogTetherCollector : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogTetherCollector)
    QML_UNCREATABLE("Uncreatable")
public:
    explicit LogTetherCollector(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool checkLogExist() { return false; }
    Q_INVOKABLE void createLog() {}
    Q_INVOKABLE void writeLog(karvotether::TagDef::RecLevel level, uint majorTag, uint medTag,
                              uint scrTag, QString file, QString text);
    // Both emit onRequestFinished(false) before they return.
    Q_INVOKABLE void sendLog(karvotether::TagDef::RecSendType type);
    Q_INVOKABLE void sendLog();

signals:
    void onRequestFinished(bool result);
};

}  // namespace karvotether
