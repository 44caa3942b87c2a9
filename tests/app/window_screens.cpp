// Shows one window of the application for a screenshot under Xvfb (see screenshot.sh), with the
// camera side played by the recording fakes of the Qt Quick tests: "splash", "connect",
// "search_list", "camera_list", "preferences_usb", "preferences_lan", "fwup_progress" or
// "connect_error" (window_screens.qml sets each scene up), in the language of the second
// argument (default English) with the font start-up chooses for it. Quits after twenty seconds.
#include <QApplication>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/startup/startup.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("splash");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QTranslator translator;
    if (translator.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&translator);
    ApplicationSettings settings;
    settings.setVersionCheckType(ApplicationSettings::VerChkType_Off);
    Utilities utilities;
    const QString family = chooseFontFamily(QLocale(language).language(), collectFontFamilies());
    utilities.setFontFamily(family);
    QApplication::setFont(QFont(family, 10));
    VersionData versionData;
    LogTetherCollector logCollector;
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);

    QQmlApplicationEngine engine;
    registerQmlTypes();
    publishBackEnd(engine, {&settings, &utilities, &versionData, &logCollector}, false);
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    for (const char* name : {"deviceAdapter", "flashAdapter", "utilities"})
        root->setContextProperty(QString::fromLatin1(name), fakes->property(name).value<QObject*>());
    fakes->property("utilities").value<QObject*>()->setProperty(
        "real", QVariant::fromValue<QObject*>(&utilities));
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_WINDOW_SCENES_QML)));
    return QApplication::exec();
}
