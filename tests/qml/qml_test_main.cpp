// Qt Quick Test runner with the application's module and back-end objects published, on a
// settings store of its own.
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "shell/versioncheck/xml_download_manager.h"

// What the tests change of the environment, published as "testControl".
class TestControl : public QObject {
    Q_OBJECT

public:
    TestControl(QQmlEngine* engine, karvotether::VersionData* versionData)
        : engine_(engine), versionData_(versionData) {}

    Q_INVOKABLE void setOpenGLMode(bool on) {
        engine_->rootContext()->setContextProperty(
            QStringLiteral("isOpenGLMode"), on ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // A fresh result object, as at start-up (the records of a check are never cleared).
    Q_INVOKABLE void resetVersionData() {
        auto* fresh = new karvotether::VersionData(this);
        engine_->rootContext()->setContextProperty(QStringLiteral("versionData"), fresh);
        karvotether::setGlobalVersionData(fresh);
        if (versionData_ && versionData_->parent() == this)
            versionData_->deleteLater();
        versionData_ = fresh;
    }
    // Hands an update document to versionData as a finished download would.
    Q_INVOKABLE void finishCheck(const QString& document) {
        karvotether::XmlDownloadManager::readDocument(document.toUtf8(), versionData_);
        versionData_->downloadFinished();
    }

private:
    QQmlEngine* engine_;
    karvotether::VersionData* versionData_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        karvotether::registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        settings_ = std::make_unique<karvotether::ApplicationSettings>();
        utilities_ = std::make_unique<karvotether::Utilities>();
        versionData_ = std::make_unique<karvotether::VersionData>();
        logCollector_ = std::make_unique<karvotether::LogTetherCollector>();
        karvotether::publishBackEnd(
            *engine, {settings_.get(), utilities_.get(), versionData_.get(), logCollector_.get()},
            false);
        control_ = std::make_unique<TestControl>(engine, versionData_.get());
        engine->rootContext()->setContextProperty(QStringLiteral("testControl"), control_.get());
    }
    void cleanupTestCase() { karvotether::setGlobalVersionData(nullptr); }

private:
    QTemporaryDir settingsDir_;
    std::unique_ptr<karvotether::ApplicationSettings> settings_;
    std::unique_ptr<karvotether::Utilities> utilities_;
    std::unique_ptr<karvotether::VersionData> versionData_;
    std::unique_ptr<karvotether::LogTetherCollector> logCollector_;
    std::unique_ptr<TestControl> control_;
};

int main(int argc, char** argv) {
    // The "standard" image provider draws the widget style's icons; the message boxes and the
    // colour dialog need widgets as well.
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "shell", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qml_test_main.moc"
