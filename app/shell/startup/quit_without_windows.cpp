/*
 * Waits a grace period after Qt reports the last window closed, then quits unless a window is
 * shown again. The constructor connects to qGuiApp, so the application object must exist first.
 */
#include "shell/startup/quit_without_windows.h"

#include <QGuiApplication>
#include <QWindow>

#include "shell/log.h"

namespace karvotether {

QuitWithoutWindows::QuitWithoutWindows(int graceMs, QObject* parent) : QObject(parent) {
    grace_.setSingleShot(true);
    grace_.setInterval(graceMs);
    connect(&grace_, &QTimer::timeout, this, &QuitWithoutWindows::check);
    // The overload without arguments keeps the interval set above; a repeated signal restarts the
    // full wait.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, &grace_, qOverload<>(&QTimer::start));
}

bool QuitWithoutWindows::anyWindowShown() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        const Qt::WindowType type = window->type();
        // A visible tooltip alone does not keep the program running.
        if (window->isVisible() && type != Qt::ToolTip && type != Qt::Desktop)
            return true;
    }
    return false;
}

void QuitWithoutWindows::check() {
    if (anyWindowShown())
        return;
    qCWarning(lcShell, "no window is left open; quitting");
    QCoreApplication::quit();
}

}  // namespace karvotether
