/*
 * Keeps the position, size and maximised flag of six windows in memory, next to the version-check
 * choice. The invokable accessors each name one row and go through the private get and set, which
 * check the window's range, so QML may pass any list value. A new object starts with zeros and the
 * check switched on.
 */
#pragma once
// Temporary stand-in for ApplicationSettings (until the shell lands): window states in memory.
#include <QObject>
#include <QVector>
namespace karvotether {
class ApplicationSettings : public QObject {
    Q_OBJECT
public:
    enum VersionCheckType {
        VerChkType_Unknown = -1,
        VerChkType_On = 0,
        VerChkType_Off = 1,
        VerChkType_Max = 2
    };
    Q_ENUM(VersionCheckType)
    enum WindowList {
        WinList_Unknown = -1,
        WinList_Main = 0,
        WinList_Flash,
        WinList_Live,
        WinList_CamList,
        WinList_Preview,
        WinList_Preference,
        WinList_Max
    };
    Q_ENUM(WindowList)
    VersionCheckType versionCheckType() const { return m_check; }
    void setVersionCheckType(VersionCheckType t) { m_check = t; }
    Q_INVOKABLE double winStateXForWindow(WindowList w) { return get(0, w); }
    Q_INVOKABLE void setWinStateXForWindow(WindowList w, double v) { set(0, w, v); }
    Q_INVOKABLE double winStateYForWindow(WindowList w) { return get(1, w); }
    Q_INVOKABLE void setWinStateYForWindow(WindowList w, double v) { set(1, w, v); }
    Q_INVOKABLE double winStateWidthForWindow(WindowList w) { return get(2, w); }
    Q_INVOKABLE void setWinStateWidthForWindow(WindowList w, double v) { set(2, w, v); }
    Q_INVOKABLE double winStateHeightForWindow(WindowList w) { return get(3, w); }
    Q_INVOKABLE void setWinStateHeightForWindow(WindowList w, double v) { set(3, w, v); }
    Q_INVOKABLE bool winStateMaximisedForWindow(WindowList w) { return get(4, w) != 0; }
    // Shares the rows of doubles, so the flag is kept as 1 or 0 and any non-zero value reads back
    // as true.
    Q_INVOKABLE void setWinStateMaximisedForWindow(WindowList w, bool v) { set(4, w, v ? 1 : 0); }
    Q_INVOKABLE void clearWinStates() {
        // Without a size argument fill keeps the six entries, which get and set index without
        // asking for the length.
        for (auto& l : m_lists)
            l.fill(0);
    }

private:
    // WinList_Unknown (-1) and WinList_Max (6) read as 0; WinList_Preference (5) is the last
    // window stored.
    double get(int k, int w) { return w >= 0 && w < 6 ? m_lists[k][w] : 0; }
    void set(int k, int w, double v) {
        if (w >= 0 && w < 6)
            m_lists[k][w] = v;
    }
    VersionCheckType m_check = VerChkType_On;
    // One row per k, six entries each: a further window needs longer rows and a higher bound in
    // get and set.
    QVector<double> m_lists[5] = {QVector<double>(6), QVector<double>(6), QVector<double>(6),
                                  QVector<double>(6), QVector<double>(6)};
};
}  // namespace karvotether
