// Plays systemd-logind's sleep inhibitor on a private bus: answers Inhibit with the writing end
// of a pipe and tells on its standard output what it was asked ("inhibit what|who|why|mode")
// and when the caller let go of the descriptor ("released"). Prints "ready" once it owns the
// name. Usage: logind_standin <bus address>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QSocketNotifier>

#include <cstdio>

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Manager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        say(QStringLiteral("inhibit %1|%2|%3|%4").arg(what, who, why, mode));
        // The reading end sees its end of file once every copy of the writing end is closed.
        const int held = fds[0];
        auto* notifier = new QSocketNotifier(held, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [notifier, held] {
            char c;
            if (::read(held, &c, 1) > 0)
                return;
            notifier->setEnabled(false);
            ::close(held);
            say(QStringLiteral("released"));
        });
        QDBusUnixFileDescriptor answer(fds[1]);  // a copy of its own
        ::close(fds[1]);
        return answer;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]),
                                                        QStringLiteral("logind"));
    Manager manager;
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        say(QStringLiteral("error: ") + bus.lastError().message());
        return 1;
    }
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}

#include "logind_standin.moc"
