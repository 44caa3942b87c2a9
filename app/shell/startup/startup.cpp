#include "shell/startup/startup.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "shell/desktop/utilities.h"
#include "shell/dialogs/standard_pixmap_provider.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/globals.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

// Made by qt_add_qml_module from the QML_ macros of the module's classes.
void qml_register_types_KT();

namespace karvotether {

void registerQmlTypes() {
    // Calling it here also keeps the registration in the link of every program of the back end
    // (it lives in a static library); the engine would otherwise call it at the first import.
    static const bool registered = (qml_register_types_KT(), true);
    Q_UNUSED(registered);
}

void publishBackEnd(QQmlEngine& engine, const BackEnd& backEnd, bool openGLMode) {
    QQmlContext* root = engine.rootContext();
    // A text, not a bool: the QML compares it with "true".
    root->setContextProperty(QStringLiteral("isOpenGLMode"),
                             openGLMode ? QStringLiteral("true") : QStringLiteral("false"));

    // 1
    setGlobalApplicationSettings(backEnd.applicationSettings);
    root->setContextProperty(QStringLiteral("applicationSettings"), backEnd.applicationSettings);
    // 2 setGlobalDeviceAdapter; "deviceAdapter"; then camera_list_load_setting_file and
    //   ptpip_enhance_security_load_pw_list.
    // 3 setGlobalFlashAdapter; "flashAdapter".
    // 4
    setGlobalUtilities(backEnd.utilities);
    root->setContextProperty(QStringLiteral("utilities"), backEnd.utilities);
    // 5 setGlobalObjectCopy; "objectcopy".
    // 6
    root->setContextProperty(QStringLiteral("appPath"), QCoreApplication::applicationDirPath());
    // 7
    setGlobalVersionData(backEnd.versionData);
    root->setContextProperty(QStringLiteral("versionData"), backEnd.versionData);
    // 8
    root->setContextProperty(QStringLiteral("logCollector"), backEnd.logCollector);
    // 9 setGlobalPreviewImageInfo; provider "histgramCapture".
    // 10 provider "previewCapture".
    // 11 "videoImageInfo" (the adapter's LiveViewManager).
    // 12 "previewImageInfo".
    // 13 provider "overlayPhoto".
    // 14 (the engine owns the provider)
    engine.addImageProvider(QStringLiteral("standard"), new StandardPixmapProvider);
    // 15 provider "brightnessChg", 16 provider "colorizeChg".
}

bool loadRootDocument(QQmlApplicationEngine& engine, const QUrl& url) {
    engine.load(url);
    return !engine.rootObjects().isEmpty();
}

}  // namespace karvotether
