// Lets the GUI thread's events run until a condition holds, for tests of queued signals.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

#include "support/slowdown.h"

namespace krv::test {

// Lets the GUI thread's events run until `done` or the deadline passed.
inline bool pumpUntilDeadline(const std::function<bool()>& done, QDeadlineTimer deadline) {
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Lets the GUI thread's events run until `done` or `ms` of real time passed: `ms` as on an idle
// machine, stretched as far as the machine is loaded (what the test waits for runs that many
// times slower, the library's and the simulator's time too).
inline bool pumpUntil(const std::function<bool()>& done, int ms = 5000) {
    return pumpUntilDeadline(done, QDeadlineTimer(slowedMs(ms)));
}

// As pumpUntil, within `ms` of real time however loaded the machine: a limit the user meets,
// which is itself what the test holds (a loaded machine must not hide the fault that breaks it).
inline bool pumpWithin(const std::function<bool()>& done, int ms) {
    return pumpUntilDeadline(done, QDeadlineTimer(ms));
}

}  // namespace krv::test
