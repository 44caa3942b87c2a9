#include "shell/startup/quit_on_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "shell/log.h"

namespace karvotether {

namespace {

int gPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void onSignalHandler(int signal) {
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
}

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcShell, "cannot watch stop signals");
        return;
    }
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::onSignal);
    struct sigaction action = {};
    action.sa_handler = onSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    if (notifier_ == nullptr)
        return;
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void QuitOnSignal::onSignal() {
    char byte = 0;
    while (::read(gPipe[0], &byte, 1) == 1) {
    }
    if (!sequenceStarted_ && sequence_) {
        sequenceStarted_ = true;
        qCInfo(lcShell, "stop signal received, quitting as Quit does");
        if (sequence_())
            return;
    }
    qCInfo(lcShell, "stop signal received, quitting");
    QCoreApplication::quit();
}

}  // namespace karvotether
