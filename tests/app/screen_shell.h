// What the screenshot tools set up before their window: a settings store of their own (no
// version check leaves the tool), the catalogue and the font that start-up chooses for the
// language, the shell's published objects, and an end after five minutes (screenshot.sh ends
// the tool once its picture is taken).
#pragma once

#include <QApplication>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

namespace karvotether::test {

struct ScreenShell {
    // The arguments: what to show (default `fallback`), then the language (default English).
    ScreenShell(int argc, char** argv, const char* fallback)
        : what(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(fallback)),
          language(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en")) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        if (translator.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator);
        settings = std::make_unique<ApplicationSettings>();
        settings->setVersionCheckType(ApplicationSettings::VerChkType_Off);
        const QString family =
            chooseFontFamily(QLocale(language).language(), collectFontFamilies());
        utilities.setFontFamily(family);
        QApplication::setFont(QFont(family, 10));
        QTimer::singleShot(300000, qApp, &QCoreApplication::quit);
        registerQmlTypes();
        publishBackEnd(engine, {settings.get(), &utilities, &versionData, &logCollector}, false);
    }

    const QString what;
    const QString language;
    QTemporaryDir settingsDir;
    QTranslator translator;
    std::unique_ptr<ApplicationSettings> settings;
    Utilities utilities;
    VersionData versionData;
    LogTetherCollector logCollector;
    QQmlApplicationEngine engine;
};

}  // namespace karvotether::test
