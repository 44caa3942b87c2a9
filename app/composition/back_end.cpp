/*
 * Connects the C++ back end to the QML engine and to the process-wide pointers. The calls have an
 * order: the types are registered, then the objects and image providers are published, then the
 * root document is loaded, so that its bindings find their names when first evaluated. The
 * back-end objects stay the caller's: the engine and the global pointers only borrow them, so they
 * must outlive the engine. At the end the pointers are cleared before the objects go.
 */
#include "composition/back_end.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "liveview/image_providers.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/dialogs/standard_pixmap_provider.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

// Made by qt_add_qml_module from the QML_ macros of the module's classes.
void qml_register_types_KT();

namespace karvotether {

// The first call runs the static's initializer and later ones skip it, which the language
// guarantees across threads too. The comma expression gives the void registration call a value to
// store.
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
    // 2
    if (backEnd.deviceAdapter != nullptr) {
        setGlobalDeviceAdapter(backEnd.deviceAdapter);
        root->setContextProperty(QStringLiteral("deviceAdapter"), backEnd.deviceAdapter);
        // Both loads run after the global pointer is stored and before the caller loads the root
        // document.
        backEnd.deviceAdapter->camera_list_load_setting_file();
        backEnd.deviceAdapter->ptpip_enhance_security_load_pw_list();
    }
    // 3
    if (backEnd.flashAdapter != nullptr) {
        setGlobalFlashAdapter(backEnd.flashAdapter);
        root->setContextProperty(QStringLiteral("flashAdapter"), backEnd.flashAdapter);
    }
    // 4
    setGlobalUtilities(backEnd.utilities);
    root->setContextProperty(QStringLiteral("utilities"), backEnd.utilities);
    // 5
    if (backEnd.objectCopy != nullptr) {
        setGlobalObjectCopy(backEnd.objectCopy);
        root->setContextProperty(QStringLiteral("objectcopy"), backEnd.objectCopy);
    }
    // 6
    root->setContextProperty(QStringLiteral("appPath"), QCoreApplication::applicationDirPath());
    // 7
    setGlobalVersionData(backEnd.versionData);
    root->setContextProperty(QStringLiteral("versionData"), backEnd.versionData);
    // 8
    root->setContextProperty(QStringLiteral("logCollector"), backEnd.logCollector);
    // 9 (the engine owns the providers)
    if (backEnd.previewImageInfo != nullptr)
        setGlobalPreviewImageInfo(backEnd.previewImageInfo);
    engine.addImageProvider(QStringLiteral("histgramCapture"), new HistgramImageProvider);
    // 10
    engine.addImageProvider(QStringLiteral("previewCapture"),
                            new PreviewImageProvider(backEnd.previewImageInfo));
    // 11
    if (backEnd.deviceAdapter != nullptr) {
        // The manager comes from the device adapter and is not a BackEnd member, so it can be
        // published only when there is an adapter.
        root->setContextProperty(QStringLiteral("videoImageInfo"),
                                 backEnd.deviceAdapter->liveViewManager());
    }
    // 12
    if (backEnd.previewImageInfo != nullptr)
        root->setContextProperty(QStringLiteral("previewImageInfo"), backEnd.previewImageInfo);
    // 13
    engine.addImageProvider(QStringLiteral("overlayPhoto"), new OverlayImageProvider);
    // 14
    engine.addImageProvider(QStringLiteral("standard"), new StandardPixmapProvider);
    // 15, 16
    engine.addImageProvider(QStringLiteral("brightnessChg"), new BrightnessChgImageProvider);
    engine.addImageProvider(QStringLiteral("colorizeChg"), new ColorizeChgImageProvider);
}

// Program's destructor calls this once the engine is gone and before it destroys the objects, so
// that no global pointer is left dangling in between.
void clearBackEndPointers() {
    setGlobalObjectCopy(nullptr);
    setGlobalPreviewImageInfo(nullptr);
    setGlobalFlashAdapter(nullptr);
    setGlobalDeviceAdapter(nullptr);
    clearGlobalPointers();
}

bool loadRootDocument(QQmlApplicationEngine& engine, const QUrl& url) {
    // Loading a qrc or local file URL is synchronous, so the root objects can be checked at once;
    // a document with errors adds none.
    engine.load(url);
    return !engine.rootObjects().isEmpty();
}

}  // namespace karvotether
