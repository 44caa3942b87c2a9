/*
 * Asks logind for a sleep inhibitor, which lasts as long as a copy of the returned descriptor is
 * open. inhibitFd_ is the whole state: a negative value means none is held, and the destructor
 * releases through restore().
 */
#include "shell/startup/power_keeper.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include "shell/log.h"

namespace karvotether {

PowerKeeper::~PowerKeeper() {
    restore();
}

bool PowerKeeper::keepAwake() {
    if (inhibitFd_ >= 0)
        return true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("KARVO Zareru")
         << QStringLiteral("Tethered shooting") << QStringLiteral("block");
    // The calling thread waits here, for at most 1000 ms.
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, 1000);
    if (!reply.isValid() || !reply.value().isValid()) {
        qCDebug(lcShell) << "no sleep inhibitor:" << reply.error().message();
        return false;
    }
    // The descriptor object closes its own copy; keep a duplicate for as long as we run.
    inhibitFd_ = ::dup(reply.value().fileDescriptor());
    // A failed dup gives -1, the same as not held, so a later call tries again.
    return inhibitFd_ >= 0;
}

void PowerKeeper::restore() {
    if (inhibitFd_ < 0)
        return;
    ::close(inhibitFd_);
    // Without this reset a second restore() could close an unrelated file that got the same
    // number.
    inhibitFd_ = -1;
}

}  // namespace karvotether
