// The program as a process: one instance at a time, a clean quit on SIGTERM, and no stale
// mark after a killed instance. Each test gets its own runtime and temporary folder, so the
// instance keys (made from files in the runtime folder) do not meet those of other tests.
#include <gtest/gtest.h>

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

class ProcessTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env_.insert(QStringLiteral("TMPDIR"), dir_.path());
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        // The version check asks a closed port on this host, never the maker's.
        env_.insert(QStringLiteral("KARVOTETHER_UPDATE_URL"),
                    QStringLiteral("https://127.0.0.1:9/update.xml"));
    }

    std::unique_ptr<QProcess> start(const QProcessEnvironment& env) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(KARVOTETHER_BIN), {QStringLiteral("-graph=soft")});
        return p;
    }
    std::unique_ptr<QProcess> start() { return start(env_); }

    // Waits until the program has loaded its root document and runs its event loop.
    static bool waitRunning(QProcess& p) {
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            if (p.state() == QProcess::NotRunning)
                return false;
            p.waitForReadyRead(100);
            output += p.readAll();
            if (output.contains("karvotether.shell: running"))
                return true;
        }
        return false;
    }

    static int stop(QProcess& p) {
        ::kill(pid_t(p.processId()), SIGTERM);
        if (!p.waitForFinished(20000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
};

}  // namespace

TEST_F(ProcessTest, StartsAndQuitsCleanly) {
    auto first = start();
    ASSERT_TRUE(waitRunning(*first)) << first->readAll().constData();
    EXPECT_EQ(stop(*first), 0);
}

TEST_F(ProcessTest, SecondInstanceExitsWithOne) {
    auto first = start();
    ASSERT_TRUE(waitRunning(*first));
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_FALSE(second->readAll().contains("running"));
    EXPECT_EQ(stop(*first), 0);

    // Once the first has ended, a new start works.
    auto third = start();
    ASSERT_TRUE(waitRunning(*third));
    EXPECT_EQ(stop(*third), 0);
}

// The shared-memory key is derived from a file's inode; when a dead instance's segment
// happens to share it, the next start's clean-up removes that key file. The running instance
// must still be found.
TEST_F(ProcessTest, TheRunningInstanceIsFoundWhenItsMarkIsLost) {
    auto first = start();
    ASSERT_TRUE(waitRunning(*first));
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("KARVOTether_shmem"))));
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(20000)) << "the second start ran beside the first";
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(stop(*first), 0);
}

TEST_F(ProcessTest, KilledInstanceDoesNotBlockTheNextStart) {
    auto first = start();
    ASSERT_TRUE(waitRunning(*first));
    first->kill();  // SIGKILL: no clean-up at all
    ASSERT_TRUE(first->waitForFinished(20000));
    auto next = start();
    ASSERT_TRUE(waitRunning(*next)) << "stale instance mark blocked the start";
    auto blocked = start();
    ASSERT_TRUE(blocked->waitForFinished(20000));
    EXPECT_EQ(blocked->exitCode(), 1);
    EXPECT_EQ(stop(*next), 0);
}

TEST_F(ProcessTest, TheMarkIsTheUsersWhateverTheTemporaryFolder) {
    // Two starts that differ only in TMPDIR meet in the runtime folder.
    QTemporaryDir otherTmp;
    ASSERT_TRUE(otherTmp.isValid());
    QProcessEnvironment otherEnv = env_;
    otherEnv.insert(QStringLiteral("TMPDIR"), otherTmp.path());
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    otherEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    auto first = start();
    ASSERT_TRUE(waitRunning(*first));
    auto second = start(otherEnv);
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(stop(*first), 0);

    // Without a runtime folder the temporary folder holds the mark.
    env_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    otherEnv.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    auto third = start();
    ASSERT_TRUE(waitRunning(*third));
    auto fourth = start();
    ASSERT_TRUE(fourth->waitForFinished(20000));
    EXPECT_EQ(fourth->exitCode(), 1);
    auto elsewhere = start(otherEnv);  // another temporary folder, no runtime folder: its own
    ASSERT_TRUE(waitRunning(*elsewhere));
    EXPECT_EQ(stop(*elsewhere), 0);
    EXPECT_EQ(stop(*third), 0);
}
