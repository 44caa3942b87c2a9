/*
 * Drops log entries unread; both sendLog overloads run their directly connected slots with false
 * before returning.
 */
#include "shell/usagelog/log_tether_collector.h"

namespace karvotether {

void LogTetherCollector::writeLog(TagDef::RecLevel, uint, uint, uint, QString, QString) {}

void LogTetherCollector::sendLog(TagDef::RecSendType) {
    emit onRequestFinished(false);
}

void LogTetherCollector::sendLog() {
    emit onRequestFinished(false);
}

}  // namespace karvotether
