// Qt Quick Test runner for the application's windows and its QML root (and, built with
// KT_TEST_REAL_UTILITIES, for the capture windows with the real desktop services). The camera side is played
// by QML fakes that record every call (Fakes.qml), published as "deviceAdapter", "flashAdapter",
// "objectcopy" and "utilities" (whose conversions are the real ones); settings, version data and
// the usage log are the real objects on a settings store of their own. Message boxes are
// answered as they appear ("boxes"), and the QML's quit requests are counted instead of ending
// the test ("quits").
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtQuickTest>

#include <map>

#include "composition/back_end.h"
#include "shell/camera_link.h"
#include "shell/globals.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

using namespace karvotether;

// Answers every modal message box as soon as it is up and keeps what it showed.
class ModalAnswerer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)
    // The button to press (a QMessageBox::StandardButton); 0 presses the box's default button,
    // or its first one.
    Q_PROPERTY(int answer MEMBER answer_)

public:
    ModalAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer_.start(5);
    }
    QVariantList shown() const { return shown_; }
    Q_INVOKABLE void clear() {
        shown_.clear();
        answer_ = 0;
        Q_EMIT shownChanged();
    }

Q_SIGNALS:
    void shownChanged();

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_)
            return;
        answered_ = box;
        shown_.append(QVariantMap{{QStringLiteral("text"), box->text()},
                                  {QStringLiteral("title"), box->windowTitle()},
                                  {QStringLiteral("icon"), int(box->icon())},
                                  {QStringLiteral("buttons"), int(box->standardButtons())}});
        Q_EMIT shownChanged();
        QAbstractButton* button = nullptr;
        if (answer_ != 0)
            button = box->button(QMessageBox::StandardButton(answer_));
        if (button == nullptr)
            button = box->defaultButton();
        if (button == nullptr && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button != nullptr)
            button->click();
    }

    QTimer timer_;
    QPointer<QMessageBox> answered_;
    QVariantList shown_;
    int answer_ = 0;
};

class QuitRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count MEMBER count_ NOTIFY countChanged)

public:
    Q_INVOKABLE void clear() {
        count_ = 0;
        Q_EMIT countChanged();
    }
    void quit() {
        ++count_;
        Q_EMIT countChanged();
    }

Q_SIGNALS:
    void countChanged();

private:
    int count_ = 0;
};

// The cameras' side of the stored storage locations: a camera takes every location it is sent,
// so that the settings store what the preferences window saves.
class TakingCameraLink : public CameraLink {
public:
    void setMessageShown(bool) override {}
    bool saveSettingsFile(const QString&, const QString&) override { return false; }
    bool restoreSettingsFile(const QString&, const QString&) override { return false; }
    QString currentSerialNo() const override { return QString(); }
    void setFileTarget(int) override {}
    void setFileTargetForCamera(const QString& serial, int storeLocation) override {
        targets_[serial] = storeLocation;
    }
    int fileTargetBySerialNo(const QString& serial) const override {
        const auto it = targets_.find(serial);
        return it != targets_.end() ? it->second : -1;
    }
    int hlgShootingType() const override { return 0; }
    void setHlgShootingType(int) override {}

private:
    std::map<QString, int> targets_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        settings_ = std::make_unique<ApplicationSettings>();
        // No request leaves the tests.
        settings_->setVersionCheckType(ApplicationSettings::VerChkType_Off);
        utilities_ = std::make_unique<Utilities>();
        versionData_ = std::make_unique<VersionData>();
        logCollector_ = std::make_unique<LogTetherCollector>();
        publishBackEnd(*engine,
                       {settings_.get(), utilities_.get(), versionData_.get(), logCollector_.get()},
                       false);

        QQmlComponent component(
            engine, QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/Fakes.qml")));
        QObject* fakes = component.create();
        if (fakes == nullptr)
            qFatal("Fakes.qml: %s", qPrintable(component.errorString()));
        fakes->setParent(engine);
        QQmlContext* root = engine->rootContext();
#ifdef KT_TEST_REAL_UTILITIES
        // The capture windows' tests: the real desktop services, the file reception faked.
        for (const char* name : {"deviceAdapter", "flashAdapter", "objectcopy"})
            root->setContextProperty(QString::fromLatin1(name),
                                     fakes->property(name).value<QObject*>());
        // The English catalogue, as the program runs: the camera errors are shown by it.
        auto* english = new QTranslator(engine);
        if (english->load(QStringLiteral(":/translations/translation_en.qm")))
            QCoreApplication::installTranslator(english);
#else
        for (const char* name : {"deviceAdapter", "flashAdapter", "utilities", "objectcopy"})
            root->setContextProperty(QString::fromLatin1(name),
                                     fakes->property(name).value<QObject*>());
        fakes->property("utilities").value<QObject*>()->setProperty(
            "real", QVariant::fromValue<QObject*>(utilities_.get()));
        setGlobalCameraLink(&cameraLink_);
#endif
        root->setContextProperty(QStringLiteral("fakes"), fakes);

        auto* boxes = new ModalAnswerer;
        boxes->setParent(engine);
        root->setContextProperty(QStringLiteral("boxes"), boxes);
        auto* quits = new QuitRecorder;
        quits->setParent(engine);
        root->setContextProperty(QStringLiteral("quits"), quits);
        QObject::disconnect(engine, &QQmlEngine::quit, nullptr, nullptr);
        QObject::connect(engine, &QQmlEngine::quit, quits, &QuitRecorder::quit);
    }
    void cleanupTestCase() {
        setGlobalCameraLink(nullptr);
        clearBackEndPointers();
    }

private:
    TakingCameraLink cameraLink_;
    QTemporaryDir settingsDir_;
    std::unique_ptr<ApplicationSettings> settings_;
    std::unique_ptr<Utilities> utilities_;
    std::unique_ptr<VersionData> versionData_;
    std::unique_ptr<LogTetherCollector> logCollector_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "windows", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "windows_test_main.moc"
