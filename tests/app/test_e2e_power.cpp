// The program keeps the system awake while it runs and gives the sleep inhibitor back when it
// shuts down, as main() starts and ends it: its sleep inhibitor is asked of a stand-in for
// logind on a private system bus of this process.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

#include "e2e_root_fixture.h"

using krv::test::pumpUntil;

namespace {

// A bus daemon of our own and the stand-in on it, for the whole process: the application's
// connection to the system bus is made once per process.
struct PrivateSystemBus {
    QTemporaryDir dir;
    QProcess daemon;
    QProcess logind;
    QString logindOutput;
    QString error;

    PrivateSystemBus() {
        const QString config = dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("cannot write the bus configuration");
            return;
        }
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>custom</type><listen>unix:path=%1</listen>"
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
        logind.start(QStringLiteral(KT_LOGIND_STANDIN), {address});
        if (!logind.waitForStarted() || !logind.waitForReadyRead(10000) ||
            !logind.readLine().startsWith("ready")) {
            error = QStringLiteral("the stand-in did not start: ") + logind.readAllStandardError();
            return;
        }
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    }
    ~PrivateSystemBus() {
        for (QProcess* p : {&logind, &daemon}) {
            p->kill();
            p->waitForFinished();
        }
    }
    // What the stand-in said so far.
    const QString& said() {
        logindOutput += QString::fromUtf8(logind.readAllStandardOutput());
        return logindOutput;
    }
};

PrivateSystemBus& systemBus() {
    static auto* bus = new PrivateSystemBus;  // lives as long as the process's bus connection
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
