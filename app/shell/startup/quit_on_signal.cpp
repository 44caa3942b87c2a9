#include "shell/startup/quit_on_signal.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>

#include "shell/log.h"

namespace karvotether {

namespace {

int gPipe[2] = {-1, -1};
// Written into the pipe by the destructor: no signal has the number 0.
constexpr char kStopReading = 0;

// Only async-signal-safe work here: one byte into the pipe.
void onSignalHandler(int signal) {
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
    // The read end blocks (its thread waits there); the handler's write never does.
    if (::pipe2(gPipe, O_CLOEXEC) != 0 || ::fcntl(gPipe[1], F_SETFL, O_NONBLOCK) != 0) {
        qCWarning(lcShell, "cannot watch stop signals");
        return;
    }
    watching_ = true;
    reader_ = std::thread([this] { readSignals(); });
    struct sigaction action = {};
    action.sa_handler = onSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    if (!watching_)
        return;
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &kStopReading, 1);
    reader_.join();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void QuitOnSignal::readSignals() {
    int received = 0;
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(gPipe[0], &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1 || byte == kStopReading)
            return;
        if (++received == 1) {
            QMetaObject::invokeMethod(this, [this] { onSignal(); }, Qt::QueuedConnection);
            continue;
        }
        // The user asked twice: whatever the GUI thread waits for, the process ends now, as
        // the signal ends a program that does not catch it.
        const int number = static_cast<unsigned char>(byte);
        signal(number, SIG_DFL);
        ::kill(::getpid(), number);
        return;
    }
}

void QuitOnSignal::onSignal() {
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
