// Ends the event loop when the user has closed the last shown window and none comes back: the
// application only ends when its QML asks, and a quit sequence that went wrong must never leave
// a process without a window behind (a second start would then refuse to run).
#pragma once

#include <QObject>
#include <QTimer>

namespace karvotether {

class QuitWithoutWindows : public QObject {
    Q_OBJECT

public:
    // Waits `graceMs` after the last window closed for another one to be shown.
    explicit QuitWithoutWindows(int graceMs = 5000, QObject* parent = nullptr);

    // Whether any top-level window that a user can close is shown.
    static bool anyWindowShown();

private:
    void check();

    QTimer grace_;
};

}  // namespace karvotether
