// The application's back end as main() builds it, published as main() publishes it, with the
// real QML root on top; torn down in the order main() ends. Shared by the end-to-end fixture and
// the screens program that connects simulated cameras.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <functional>
#include <memory>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_search.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "support/quick_items.h"

namespace krv::test {

struct AppBackEnd {
    // Builds and publishes the back end; `prepare` sees the settings before anything reads them.
    // `openGLMode` as main() publishes it when the OpenGL scene graph runs (live view).
    void startBackEnd(const std::function<void(karvotether::ApplicationSettings&)>& prepare = {},
                      bool openGLMode = false) {
        settings = std::make_unique<karvotether::ApplicationSettings>();
        settings->setVersionCheckType(karvotether::ApplicationSettings::VerChkType_Off);
        if (prepare)
            prepare(*settings);
        adapter = std::make_unique<karvotether::DeviceAdapter>();
        flash = std::make_unique<karvotether::FlashAdapter>();
        utilities = std::make_unique<karvotether::Utilities>();
        versionData = std::make_unique<karvotether::VersionData>();
        preview = std::make_unique<karvotether::PreviewImageInfo>();
        objectCopy = std::make_unique<karvotether::ObjectCopy>();
        engine = std::make_unique<QQmlApplicationEngine>();
        logCollector = std::make_unique<karvotether::LogTetherCollector>();
        karvotether::registerQmlTypes();
        karvotether::publishBackEnd(
            *engine,
            {settings.get(), utilities.get(), versionData.get(), logCollector.get(), adapter.get(),
             flash.get(), objectCopy.get(), preview.get()},
            openGLMode);
    }

    // The root document; false when it did not load.
    bool loadRoot() {
        engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        return !engine->rootObjects().isEmpty();
    }

    // Workers and callback threads first (they post to the objects), then the objects in the
    // reverse of their making.
    void stopBackEnd() {
        if (adapter) {
            karvotether::DeviceSearch* search = adapter->deviceSearch();
            // Also after the search ended: the network discovery outlives it (the list is shown
            // at the first find), and the library refuses the next case's search while it runs.
            // The stop returns at once when nothing runs.
            search->stopSearch();
            adapter->shutdownWorkers();
        }
        if (flash)
            flash->stopCallbackThread();
        if (objectCopy)
            objectCopy->shutdown();
        engine.reset();
        logCollector.reset();
        karvotether::clearBackEndPointers();
        objectCopy.reset();
        preview.reset();
        versionData.reset();
        utilities.reset();
        flash.reset();
        adapter.reset();
        settings.reset();
    }

    QObject* mainObject() {
        if (!engine || engine->rootObjects().isEmpty())
            return nullptr;
        QObject* loader =
            engine->rootObjects().first()->findChild<QObject*>(QStringLiteral("mainObjectLoader"));
        return loader != nullptr ? loader->property("item").value<QObject*>() : nullptr;
    }
    // A window the main object holds by that property name, or null.
    QObject* window(const char* name) {
        QObject* main = mainObject();
        return main != nullptr ? main->property(name).value<QObject*>() : nullptr;
    }
    QQuickWindow* quickWindow(const char* name) { return qobject_cast<QQuickWindow*>(window(name)); }
    bool visible(const char* name) {
        QObject* w = window(name);
        return w != nullptr && w->property("visible").toBool();
    }
    // The main window's item with that object name (depth first), or null.
    QQuickItem* mainItem(const char* name) {
        QQuickWindow* w = quickWindow("mainWindow");
        return w != nullptr ? findQuickItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
    }

    std::unique_ptr<karvotether::ApplicationSettings> settings;
    std::unique_ptr<karvotether::DeviceAdapter> adapter;
    std::unique_ptr<karvotether::FlashAdapter> flash;
    std::unique_ptr<karvotether::Utilities> utilities;
    std::unique_ptr<karvotether::VersionData> versionData;
    std::unique_ptr<karvotether::PreviewImageInfo> preview;
    std::unique_ptr<karvotether::ObjectCopy> objectCopy;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<karvotether::LogTetherCollector> logCollector;
};

}  // namespace krv::test
