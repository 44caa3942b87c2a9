import QtQuick

// Hands a window's usage-log lines to the back end with the window's tags and name.
Item {
    property int logMajTagID: 0
    property int logMedTagID: 0
    property string logWindowName: ""
    property bool logEnable: true

    function log(logLevel, logScrTagID, logFile, logText) {
        if (!logEnable)
            return
        const file = logWindowName !== "" ? logWindowName + ": " + logFile : logFile
        logCollector.writeLog(logLevel, logMajTagID, logMedTagID, logScrTagID, file, logText)
    }
}
