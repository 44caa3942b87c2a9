// Qt Quick Test of the shared controls, the window-state saver and the version-up dialog, with
// the back-end objects the QML reaches published as the application publishes them.
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "shell/app_globals.h"
#include "shell/application_settings.h"
#include "shell/custom_message_box.h"
#include "shell/log_tether_collector.h"
#include "shell/utilities.h"
#include "shell/version_data.h"
#include "shell/xml_download_manager.h"

using namespace karvotether;

// What the tests change of the environment.
class TestControl : public QObject {
    Q_OBJECT
public:
    explicit TestControl(QQmlEngine* engine) : m_engine(engine) {}
    Q_INVOKABLE void setOpenGLMode(bool on) {
        // Setting the property again makes bindings that use it evaluate anew, so a test can
        // switch the mode while its items exist.
        m_engine->rootContext()->setContextProperty("isOpenGLMode", on ? "true" : "false");
    }
    // Feeds an update document to versionData as a finished download would.
    Q_INVOKABLE void finishCheck(const QString& document) {
        // Needs the object made by resetVersionData, which the setup calls once before the tests
        // run.
        VersionData* data = m_versionData;
        XmlDownloadManager::readDocument(document.toUtf8(), data);
        data->downloadFinished();
    }
    // Drops what an earlier finishCheck left behind. The old object is deleted at once, so a test
    // must reach the new one through the context name and not through a kept reference.
    Q_INVOKABLE void resetVersionData() {
        delete m_versionData;
        m_versionData = new VersionData(this);
        m_engine->rootContext()->setContextProperty("versionData", m_versionData);
    }
    Q_INVOKABLE void setVersionCheck(bool on) {
        m_settings->setVersionCheckType(on ? ApplicationSettings::VerChkType_On
                                           : ApplicationSettings::VerChkType_Off);
    }
    VersionData* m_versionData = nullptr;
    // Borrowed from the setup, which fills it in before the control is published to QML.
    ApplicationSettings* m_settings = nullptr;

private:
    QQmlEngine* m_engine;
};

// Qt Quick Test finds the slot by its name and calls it for every QML test file with that file's
// engine, before the file is loaded. Each file therefore starts with fresh objects, and the global
// pointers move on to them.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        qmlRegisterUncreatableType<ApplicationSettings>("KT", 1, 0, "ApplicationSettings",
                                                        "Uncreatable");
        qmlRegisterUncreatableType<VersionData>("KT", 1, 0, "VersionData", "Uncreatable");
        qmlRegisterUncreatableType<Utilities>("KT", 1, 0, "Utilities", "Uncreatable");
        qmlRegisterUncreatableType<LogTetherCollector>("KT", 1, 0, "LogTetherCollector",
                                                       "Uncreatable");
        qmlRegisterUncreatableType<TagDef>("KT", 1, 0, "TagDef", "Uncreatable");
        // The one type here that QML can create itself; the others are registered for their enums
        // and type names.
        qmlRegisterType<CustomMessageBox>("KT", 1, 0, "MessageBox");
        qmlRegisterUncreatableType<CStandardButton>("KT", 1, 0, "StandardButton", "Uncreatable");
        qmlRegisterUncreatableType<CStandardIcon>("KT", 1, 0, "StandardIcon", "Uncreatable");

        auto* settings = new ApplicationSettings;
        // The engine as parent deletes the object together with the engine, so nothing is carried
        // over to the next test file.
        settings->setParent(engine);
        setGlobalApplicationSettings(settings);
        auto* utilities = new Utilities;
        utilities->setParent(engine);
        setGlobalUtilities(utilities);
        auto* control = new TestControl(engine);
        control->setParent(engine);
        control->m_settings = settings;
        QQmlContext* root = engine->rootContext();
        root->setContextProperty("applicationSettings", settings);
        root->setContextProperty("utilities", utilities);
        root->setContextProperty("logCollector", new LogTetherCollector(engine));
        root->setContextProperty("isOpenGLMode", "false");
        root->setContextProperty("testControl", control);
        // Comes after the control has its engine and settings; it makes the first VersionData and
        // publishes it, so the name exists when the QML loads.
        control->resetVersionData();
    }
};

int main(int argc, char** argv) {
    // Only a default: a platform already set in the environment wins. QApplication reads the
    // variable when it is built, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without an application object the test runner would make a QGuiApplication, which cannot
    // carry widgets.
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "qml_shell", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml_shell.moc"
