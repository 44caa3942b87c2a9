// Qt Quick Test runner for what the QML sees of the camera connection: module "KT" 1.0 and every
// back-end object published as main() publishes it, on settings stores of their own.
#include <QApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

using namespace karvotether;

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Each test file has an engine of its own; the earlier file's objects go as the program
        // lets its own go (reception ends while the settings it writes to are still there).
        releaseBackEnd();
        settings_ = std::make_unique<ApplicationSettings>();
        adapter_ = std::make_unique<DeviceAdapter>();
        flash_ = std::make_unique<FlashAdapter>();
        utilities_ = std::make_unique<Utilities>();
        versionData_ = std::make_unique<VersionData>();
        preview_ = std::make_unique<PreviewImageInfo>();
        objectCopy_ = std::make_unique<ObjectCopy>();
        logCollector_ = std::make_unique<LogTetherCollector>();
        publishBackEnd(*engine,
                       {settings_.get(), utilities_.get(), versionData_.get(), logCollector_.get(),
                        adapter_.get(), flash_.get(), objectCopy_.get(), preview_.get()},
                       false);
    }
    void cleanupTestCase() { releaseBackEnd(); }

private:
    void releaseBackEnd() {
        if (adapter_)
            adapter_->shutdownWorkers();
        if (objectCopy_)
            objectCopy_->shutdown();
        clearBackEndPointers();
        logCollector_.reset();
        objectCopy_.reset();
        preview_.reset();
        versionData_.reset();
        utilities_.reset();
        flash_.reset();
        adapter_.reset();
        settings_.reset();
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<ApplicationSettings> settings_;
    std::unique_ptr<DeviceAdapter> adapter_;
    std::unique_ptr<FlashAdapter> flash_;
    std::unique_ptr<Utilities> utilities_;
    std::unique_ptr<VersionData> versionData_;
    std::unique_ptr<PreviewImageInfo> preview_;
    std::unique_ptr<ObjectCopy> objectCopy_;
    std::unique_ptr<LogTetherCollector> logCollector_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "connection", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "connection_qml_main.moc"
