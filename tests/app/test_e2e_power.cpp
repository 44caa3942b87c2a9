// The program keeps the system awake while it runs and gives the sleep inhibitor back when it
// shuts down, as main() starts and ends it: its sleep inhibitor is asked of a stand-in for
// logind on a private system bus of this process.
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "e2e_root_fixture.h"
#include "support/ends_with_parent.h"

using krv::test::pumpUntil;

namespace {

// A bus daemon of our own and the stand-in on it, for the whole process: the application's
// connection to the system bus is made once per process. Neither outlives the process, however
// it ends (they are killed with it), and nothing of them stays on disk: the bus listens on an
// abstract socket (of the test's network namespace), and its folder, which holds only the
// configuration the daemon has read by the time it tells its address, goes at once.
struct PrivateSystemBus {
    QProcess daemon;
    QProcess logind;
    QString logindOutput;
    QString error;

    PrivateSystemBus() {
        const pid_t self = ::getpid();
        for (QProcess* p : {&daemon, &logind})
            p->setChildProcessModifier([self] { krv::test::endWithParent(self); });
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("cannot write the bus configuration");
            return;
        }
        // The folder's name is unique while it stands, and so is the socket's taken from it.
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>custom</type><listen>unix:abstract=%1</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/><allow user=\"*\"/></policy></busconfig>\n")
                       .arg(dir.filePath(QStringLiteral("bus")))
                       .toUtf8());
        file.close();
        daemon.start(QStringLiteral(KT_DBUS_DAEMON),
                     {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead(10000)) {
            error = QStringLiteral("the bus daemon did not start: ") + daemon.readAllStandardError();
            return;
        }
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        dir.remove();
        logind.start(QStringLiteral(KT_LOGIND_STANDIN), {address});
        if (!logind.waitForStarted() || !logind.waitForReadyRead(10000) ||
            !logind.readLine().startsWith("ready")) {
            error = QStringLiteral("the stand-in did not start: ") + logind.readAllStandardError();
            return;
        }
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    }
    // What the stand-in said so far.
    const QString& said() {
        logindOutput += QString::fromUtf8(logind.readAllStandardOutput());
        return logindOutput;
    }
};

PrivateSystemBus& systemBus() {
    // Lives as long as the process's bus connection; its processes end with the process.
    static auto* bus = new PrivateSystemBus;
    return *bus;
}

class PowerE2E : public krv::test::UsbRootApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(systemBus().error.isEmpty()) << systemBus().error.toStdString();
        UsbRootApp::SetUp();
    }
};

}  // namespace

TEST_F(PowerE2E, TheSystemStaysAwakeUntilTheShutDown) {
    waitForTheSearchList();
    if (IsSkipped() || HasFatalFailure())
        return;
    PrivateSystemBus& bus = systemBus();
    const QString asked = QStringLiteral("inhibit sleep|KARVO Zareru|Tethered shooting|block\n");
    ASSERT_TRUE(pumpUntil([&] { return bus.said().contains(asked); }, 10000))
        << bus.said().toStdString();
    EXPECT_FALSE(bus.said().contains(QStringLiteral("released")));

    program->shutDown();
    EXPECT_TRUE(pumpUntil([&] { return bus.said().endsWith(QStringLiteral("released\n")); }, 10000))
        << bus.said().toStdString();
}
