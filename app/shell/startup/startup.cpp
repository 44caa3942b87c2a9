#include "shell/startup/startup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

#include "shell/desktop/utilities.h"
#include "shell/dialogs/custom_message_box.h"
#include "shell/dialogs/standard_pixmap_provider.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/globals.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

namespace karvotether {

namespace {
constexpr const char* kModule = "KT";
const QString kUncreatable = QStringLiteral("Uncreatable");
}  // namespace

void registerQmlTypes() {
    // The fixed order of the module; the types of later subsystems take their places here.
    qmlRegisterUncreatableType<ApplicationSettings>(kModule, 1, 0, "ApplicationSettings",
                                                    kUncreatable);
    // 2 DeviceAdapter, 3 FlashAdapter: with their subsystems.
    qmlRegisterUncreatableType<VersionData>(kModule, 1, 0, "VersionData", kUncreatable);
    qmlRegisterUncreatableType<Utilities>(kModule, 1, 0, "Utilities", kUncreatable);
    // 6 VideoImageInfo (LiveViewManager), 7 VideoAdapter, 8 PreviewImageInfo, 9 DeviceSearch,
    // 10 SearchCameraListItemObject, 11 ObjectCopy: with their subsystems.
    qmlRegisterUncreatableMetaObject(QLocale::staticMetaObject, kModule, 1, 0, "QLocale",
                                     kUncreatable);
    qmlRegisterUncreatableType<LogTetherCollector>(kModule, 1, 0, "LogTetherCollector",
                                                   kUncreatable);
    qmlRegisterUncreatableType<TagDef>(kModule, 1, 0, "TagDef", kUncreatable);
    qmlRegisterType<CustomMessageBox>(kModule, 1, 0, "MessageBox");
    qmlRegisterUncreatableType<CStandardButton>(kModule, 1, 0, "StandardButton", kUncreatable);
    qmlRegisterUncreatableType<CStandardIcon>(kModule, 1, 0, "StandardIcon", kUncreatable);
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
