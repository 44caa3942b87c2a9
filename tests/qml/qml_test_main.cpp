// Qt Quick Test runner with the application's module and back-end objects published, on a
// settings store of its own.
#include <QApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "shell/application_settings.h"
#include "shell/startup.h"
#include "shell/utilities.h"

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
        karvotether::publishBackEnd(*engine, {settings_.get(), utilities_.get()}, false);
    }

private:
    QTemporaryDir settingsDir_;
    std::unique_ptr<karvotether::ApplicationSettings> settings_;
    std::unique_ptr<karvotether::Utilities> utilities_;
};

int main(int argc, char** argv) {
    // The "standard" image provider draws the widget style's icons.
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "shell", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qml_test_main.moc"
