// The application as main() starts it (the program's one entry), with the real QML root on top;
// torn down in the order main() ends. Shared by the end-to-end fixture and
// the screens program that connects simulated cameras.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_search.h"
#include "composition/back_end.h"
#include "composition/program.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "support/pump_until.h"
#include "support/quick_items.h"

namespace krv::test {

struct AppBackEnd {
    // Makes the program as main() does; `prepare` sees the settings before anything reads them.
    // `openGLMode` as main() publishes it when the OpenGL scene graph runs (live view);
    // `arguments` is the command line ("-lang=", "-font=").
    void startBackEnd(const std::function<void(karvotether::ApplicationSettings&)>& prepare = {},
                      bool openGLMode = false,
                      const QStringList& arguments = {QStringLiteral("karvotether")}) {
        karvotether::Program::Options options;
        options.arguments = arguments;
        options.openGLMode = openGLMode;
        options.prepareSettings = [prepare](karvotether::ApplicationSettings& s) {
            // No test asks a server for a newer version.
            s.setVersionCheckType(karvotether::ApplicationSettings::VerChkType_Off);
            if (prepare)
                prepare(s);
        };
        program = std::make_unique<karvotether::Program>(std::move(options));
        settings = &program->applicationSettings();
        adapter = &program->deviceAdapter();
        flash = &program->flashAdapter();
        utilities = &program->utilities();
        versionData = &program->versionData();
        preview = &program->previewImageInfo();
        objectCopy = &program->objectCopy();
        engine = &program->engine();
    }

    // The program's start as main() runs it: language, fonts, the published back end and the
    // root document; false when the root document did not load.
    bool loadRoot() { return program->start(); }

    // The program's shut-down, then its objects in the reverse of their making.
    void stopBackEnd() {
        const bool started = program != nullptr;
        program.reset();
        // A process ends the library with the program; here the next program shares it, and a
        // network discovery this one left winding down would report its end to that one, as if
        // its own discovery had ended. Finish waits for the library's threads.
        if (started)
            KRV_func_api_Finish();
        settings = nullptr;
        adapter = nullptr;
        flash = nullptr;
        utilities = nullptr;
        versionData = nullptr;
        preview = nullptr;
        objectCopy = nullptr;
        engine = nullptr;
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
    // Waits until the window's first show has been fitted to its screen: until then its state
    // saver may still cut or move it.
    bool firstShowFitted(const char* name, int ms = 30000) {
        QObject* w = window(name);
        QObject* saver = w != nullptr ? w->findChild<QObject*>(QStringLiteral("windowStateSaver"))
                                      : nullptr;
        return saver != nullptr && pumpUntil([saver] {
                   return !saver->property("firstShowFitPending").toBool();
               }, ms);
    }
    bool visible(const char* name) {
        QObject* w = window(name);
        return w != nullptr && w->property("visible").toBool();
    }
    // The main window's item with that object name (depth first), or null.
    QQuickItem* mainItem(const char* name) {
        QQuickWindow* w = quickWindow("mainWindow");
        return w != nullptr ? findQuickItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
    }

    std::unique_ptr<karvotether::Program> program;
    // The program's objects, while it exists.
    karvotether::ApplicationSettings* settings = nullptr;
    karvotether::DeviceAdapter* adapter = nullptr;
    karvotether::FlashAdapter* flash = nullptr;
    karvotether::Utilities* utilities = nullptr;
    karvotether::VersionData* versionData = nullptr;
    karvotether::PreviewImageInfo* preview = nullptr;
    karvotether::ObjectCopy* objectCopy = nullptr;
    QQmlApplicationEngine* engine = nullptr;
};

}  // namespace krv::test
