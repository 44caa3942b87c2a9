// Runs the camera connection's GoogleTest cases inside a QApplication, with the per-user INI
// stores in a fresh XDG_CONFIG_HOME of each case's own (the adapter's stores live under
// $XDG_CONFIG_HOME/(KARVOTether x64)/): a case run after another in the same process must not
// find the other's connection records, passwords or pinned certificates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

class FreshConfigPerCase : public testing::EmptyTestEventListener {
public:
    explicit FreshConfigPerCase(QString base) : base_(std::move(base)) {}

    // Inside the process's folder: Qt's file dialog keeps the settings path it first used and
    // writes there in later cases, making a removed folder again; the process's removal takes it.
    void OnTestStart(const testing::TestInfo&) override {
        config_ = std::make_unique<QTemporaryDir>(base_ + "/case-XXXXXX");
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        // QSettings reads the variable once per process: its user folder moves along.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_->path());
    }
    void OnTestEnd(const testing::TestInfo&) override { config_.reset(); }

private:
    QString base_;
    std::unique_ptr<QTemporaryDir> config_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs without the test's environment; never reach for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Until the first case starts (the application object reads it too).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshConfigPerCase(config.path()));
    return RUN_ALL_TESTS();
}
