// Screenshots of the application connected to a simulated camera, under Xvfb inside the LAN test
// namespace (the application's search looks at the LAN too): the real back end and root document
// as main() starts them, one in-process simulated USB camera connected from the search list as a
// user connects it, then the user's steps of the scene, and the window of the scene saved.
//
//   reception_screens <scene> <language> <file.png>
// Scenes: main (the main window with the camera's values), preview_jpeg (a picture turned by its
// orientation), preview_raw, import_confirm and import_progress (a movie recorded from the
// window), 6k4k_confirm and 6k4k_progress (a burst held on the shutter), transfer_error (the
// camera lost during a RAW transfer). Exit code 0 with the picture saved, 2 when the scene did
// not come up within a minute.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "camerasettings/flash_adapter.h"
#include "connection/device_adapter.h"
#include "connection/device_search.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/profile.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/startup/globals.h"
#include "shell/startup/startup.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "support/lan_env.h"
#include "support/quick_items.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using AS = ApplicationSettings;

namespace {

// Tags under which define() looks the settings up in the simulated camera. The values given to
// them in main() choose what a scene's shot or recording produces.
constexpr uint32_t kFileTarget = 0x08000091;
constexpr uint32_t kImageQuality = 0x020000A2;
constexpr uint32_t kDriveMode = 0x02000081;
constexpr uint32_t kMovieFileFormat = 0x06000014;

// A setting of the camera as if it had always been so.
void define(krv::sim::Camera& camera, uint32_t tag, uint64_t value) {
    // Only the value is replaced; the rest of the setting goes back as it was read. A tag the
    // camera does not have is skipped without a message, and the scene then runs on the camera as
    // its profile left it.
    auto s = camera.api().settings().get(tag);
    if (!s)
        return;
    s->value = value;
    camera.api().settings().define(*s);
}

// The steps of a scene, each tried every 100 ms until it is done.
class Script : public QObject {
public:
    using Step = std::function<bool()>;
    // The name is kept as a bare pointer, so it must outlive the script; the string literals
    // passed in main() do.
    void add(const char* what, Step step) { steps_.push_back({what, std::move(step)}); }
    // Only arms the timer and returns. The steps run from the event loop, and the outcome comes
    // back as the return value of QApplication::exec(): 0 after the last step, 2 when a step times
    // out.
    void run() {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // The limit is for one step, not for the whole scene: 600 ticks of 100 ms make about
            // 60 seconds, and the count returns to 0 whenever a step is done. The 601st tick gives
            // up before trying the step again. next_ is a valid index here, because the timer
            // stops once the last step is done.
            if (++ticks_ > 600) {
                std::fprintf(stderr, "reception_screens: no %s\n", steps_.at(next_).what);
                // A box on the screen often tells why the awaited step did not come, so the texts
                // of the visible ones go to stderr with the failure.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible())
                        std::fprintf(stderr, "  a box: %s\n", qPrintable(b->text()));
                }
                QCoreApplication::exit(2);
                return;
            }
            // Steps that are ready follow one another within a single tick. One that returns false
            // is called again on the next tick, so a step must return false only while it has done
            // nothing that may not be repeated, as click() does for a disabled button.
            while (next_ < steps_.size() && steps_[next_].step()) {
                ticks_ = 0;
                ++next_;
            }
            if (next_ == steps_.size()) {
                timer_.stop();
                QCoreApplication::exit(0);
            }
        });
        timer_.start();
    }

private:
    struct Entry {
        const char* what;
        Step step;
    };
    std::vector<Entry> steps_;
    // Index of the first step not yet done; equal to steps_.size() when the script is complete.
    size_t next_ = 0;
    // Ticks since the last step was done, or since the start for the first one.
    int ticks_ = 0;
    QTimer timer_;
};

}  // namespace

// Sets up in a fixed order: camera and its settings, USB carrier, back end, QML document, then the
// script of the scene. The lambdas below capture these locals by reference, so the script may run
// only while main() is still in scope. After the event loop ends the parts are taken down by hand,
// in an order of their own.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Checked after QApplication is built, since that removes the options Qt itself understands
    // from argc and argv.
    if (argc < 4) {
        std::fprintf(stderr, "usage: reception_screens SCENE LANGUAGE FILE.png\n");
        return 2;
    }
    if (!krv::test::lanNamespace()) {
        std::fprintf(stderr, "reception_screens: not inside the LAN test namespace\n");
        return 77;
    }
    const QString scene = QString::fromLocal8Bit(argv[1]);
    const QString language = QString::fromLocal8Bit(argv[2]);
    const QString file = QString::fromLocal8Bit(argv[3]);
    // One directory for the settings and the USB socket, another for the received files. Both are
    // declared before the back end, so they are deleted after it is gone.
    QTemporaryDir dir;
    QTemporaryDir folder;
    // setPath() does not affect QSettings objects that already exist, so it comes before
    // ApplicationSettings is created. User-scope INI settings then go to the run's directory and
    // not to the user's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QTranslator translator;
    // "de" loads translation_de.qm. Without a matching catalogue the source texts stay. It is
    // installed before the QML document loads, so that the document's texts are translated from
    // the start.
    if (translator.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&translator);

    // The camera: a profile whose controls are the user's at once (no power saving).
    krv::sim::CameraProfile profile =
        krv::sim::loadProfile(krv::sim::builtinProfilePath("no_power_saving"));
    profile.identity.serial = "SCREEN0025";
    // The serial stands in the profile twice, as a field and in the document; both are changed so
    // that they agree when makeCamera() gets the profile.
    profile.document["identity"]["serial"] = profile.identity.serial;
    std::shared_ptr<krv::sim::Camera> camera = krv::sim::makeCamera(profile);
    define(*camera, kFileTarget, 2);       // PC and camera
    define(*camera, kMovieFileFormat, 2);  // MP4 (the PC cannot start an AVCHD recording)
    define(*camera, kImageQuality,
           scene == QStringLiteral("preview_raw") || scene == QStringLiteral("transfer_error") ? 3
                                                                                               : 0);
    if (scene.startsWith(QStringLiteral("6k4k")))
        define(*camera, kDriveMode, 5);
    camera->api().setBurstLength(30);
    camera->api().inUse().setShotOrientation(6);
    krv::sim::Fault slow;
    slow.kind = krv::sim::Fault::Kind::Delay;
    slow.ms = 2000;
    if (scene == QStringLiteral("import_progress") || scene == QStringLiteral("transfer_error")) {
        // Slow chunks: the progress shows a file on its way, the camera goes during one.
        camera->injectFault(0x9112, slow);
        camera->injectFault(0x101B, slow);
        krv::sim::CameraInUse::ShotSizes sizes;
        // 70 times 1,048,576 is 73,400,320 bytes: a large RAW file keeps the transfer going long
        // enough to be interrupted. The other sizes keep their defaults.
        sizes.raw = 70u << 20;
        camera->api().inUse().setShotSizes(sizes);
    }
    if (scene == QStringLiteral("6k4k_progress")) {
        // The same fault object is reused with a shorter delay. No scene reaches both blocks, so
        // the 2000 ms faults are not mixed with this one.
        slow.ms = 300;
        camera->injectFault(0x9707, slow);
    }
    auto carrier = std::make_unique<krv::sim::UsbCarrier>(
        camera, dir.filePath(QStringLiteral("usb.sock")).toStdString());
    if (!carrier->start())
        return 2;
    // Set once the carrier has started and before any back end object exists, so the socket is
    // already there whenever the USB side looks for it.
    setenv("KRVPTPIF_SIMULATED_USB", carrier->socketPath().c_str(), 1);

    // The back end in main()'s order, published as main() publishes it.
    auto settings = std::make_unique<ApplicationSettings>();
    settings->setVersionCheckType(AS::VerChkType_Off);
    settings->setStoreFolderType(AS::StoFolderType_User);
    settings->setStoreFolderUrl(folder.path());
    settings->setStoreFolderDate(AS::StoFolderDate_Off);
    settings->setStoreFolderCamera(AS::StoFolderCamera_Off);
    settings->setFolderNameType(AS::FolNameType_Default);
    settings->setFileNumber(41);
    settings->setTransConfirmDlgType(AS::ConfirmDlgType_ON);
    auto adapter = std::make_unique<DeviceAdapter>();
    auto flash = std::make_unique<FlashAdapter>();
    auto utilities = std::make_unique<Utilities>();
    // The family is set twice below: through Utilities for the published objects, and on
    // QApplication for widgets such as the message boxes.
    const QString family = chooseFontFamily(QLocale(language).language(), collectFontFamilies());
    utilities->setFontFamily(family);
    QApplication::setFont(QFont(family, 10));
    auto versionData = std::make_unique<VersionData>();
    auto preview = std::make_unique<PreviewImageInfo>();
    auto objectCopy = std::make_unique<ObjectCopy>();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    auto logCollector = std::make_unique<LogTetherCollector>();
    registerQmlTypes();
    // The back end is passed as raw pointers; ownership stays with the unique_ptrs here. The
    // engine must therefore be destroyed before the objects it was given.
    publishBackEnd(*engine,
                   {settings.get(), utilities.get(), versionData.get(), logCollector.get(),
                    adapter.get(), flash.get(), objectCopy.get(), preview.get()},
                   false);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // load() returns nothing, so a document that failed to load shows only as an empty list. The
    // check also makes first() in mainObject valid.
    if (engine->rootObjects().isEmpty())
        return 2;

    // Looked up afresh on each call, because the loader's item is null until it has loaded. The
    // helpers built on this one return null or false in that time, which the script takes as "try
    // again".
    auto mainObject = [&]() -> QObject* {
        QObject* loader =
            engine->rootObjects().first()->findChild<QObject*>(QStringLiteral("mainObjectLoader"));
        return loader != nullptr ? loader->property("item").value<QObject*>() : nullptr;
    };
    auto window = [&](const char* name) -> QQuickWindow* {
        QObject* m = mainObject();
        return m != nullptr ? qobject_cast<QQuickWindow*>(m->property(name).value<QObject*>())
                            : nullptr;
    };
    auto visible = [&](const char* name) {
        QQuickWindow* w = window(name);
        return w != nullptr && w->isVisible();
    };
    auto mainItem = [&](const char* name) {
        QQuickWindow* w = window("mainWindow");
        return w != nullptr ? krv::test::findQuickItem(w->contentItem(), QString::fromLatin1(name))
                            : nullptr;
    };
    auto click = [&](const char* name) {
        QQuickItem* item = mainItem(name);
        if (item == nullptr || !item->isEnabled())
            return false;
        // Raises the item's clicked with two empty arguments instead of sending a mouse event, so
        // no position or focus is involved. If the item has no clicked of that form,
        // invokeMethod() returns false and the step ends in the timeout.
        return QMetaObject::invokeMethod(item, "clicked", Q_ARG(QVariant, QVariant()),
                                         Q_ARG(QVariant, QVariant()));
    };
    // The visible box, or null.
    auto box = [&]() -> QMessageBox* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (b != nullptr && b->isVisible())
                return b;
        }
        return nullptr;
    };
    // The visible window of a QML document, by the document's name.
    auto dialog = [&](const char* document) -> QQuickWindow* {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            auto* q = qobject_cast<QQuickWindow*>(w);
            // QML gives a document's type a generated class name, the document's name followed by
            // a suffix such as _QMLTYPE_12, so only the beginning can be compared.
            if (q != nullptr && q->isVisible() &&
                QString::fromLatin1(q->metaObject()->className())
                    .startsWith(QLatin1String(document)))
                return q;
        }
        return nullptr;
    };
    auto saveWindow = [&](QQuickWindow* w) {
        // A window that is not there yet gives false, as a failed save does, and the calling step
        // is tried again.
        if (w == nullptr)
            return false;
        std::printf("reception_screens: \"%s\"\n", qPrintable(w->title()));
        return w->grabWindow().save(file);
    };
    auto answerYes = [&] {
        QMessageBox* b = box();
        // A box without a Yes button is some other message; it is left alone and the step goes on
        // waiting.
        if (b == nullptr || b->button(QMessageBox::Yes) == nullptr)
            return false;
        b->button(QMessageBox::Yes)->click();
        return true;
    };
    // Shared by the waits below. A step that starts it must come before the step that reads it,
    // and each wait starts it anew.
    QElapsedTimer clock;

    Script script;
    script.add("search list", [&] {
        return adapter->searchList().size() >= 1 && visible("searchCameraListWindow");
    });
    // The list window cannot be null here, since the step before saw it visible. The step does not
    // check the outcome: a connection that fails shows as the timeout of "main window".
    script.add("connection", [&] {
        for (QObject* item : adapter->searchList())
            item->setProperty("enable", true);
        QObject* list = window("searchCameraListWindow");
        QMetaObject::invokeMethod(list, "updateChecks");
        QMetaObject::invokeMethod(list, "start");
        return true;
    });
    script.add("main window", [&] {
        return adapter->camConnectStatus() == Utilities::CamConnectSts_Success &&
               visible("mainWindow");
    });
    // Starting the clock is a step of its own because a waiting step is called on every tick;
    // starting it there would set the wait back each time.
    script.add("camera's values", [&] {
        clock.start();
        return true;
    });
    // The camera's values settle in the window.
    script.add("a settled window", [&] { return clock.elapsed() > 2500; });

    if (scene == QStringLiteral("main")) {
        script.add("main window picture", [&] { return saveWindow(window("mainWindow")); });
    } else if (scene.startsWith(QStringLiteral("preview")) ||
               scene == QStringLiteral("transfer_error")) {
        script.add("shutter", [&] { return click("shutterButton"); });
        if (scene == QStringLiteral("transfer_error")) {
            // A single 0x101B in the history is enough. That operation is slowed by 2000 ms while
            // the history is looked at every 100 ms, so the camera is pulled during the transfer
            // and not after it.
            script.add("RAW transfer", [&] {
                for (const auto& op : camera->history()) {
                    if (op.code == 0x101B) {
                        carrier->unplug(0);
                        return true;
                    }
                }
                return false;
            });
            script.add("warning box", [&] {
                // Goes through all the boxes instead of using box(), which returns the first
                // visible one: losing the camera may bring up others, and the picture must be of
                // the one that names the file.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* b = qobject_cast<QMessageBox*>(w);
                    if (b != nullptr && b->isVisible() && b->text().contains("P1000001.RW2"))
                        return b->grab().save(file);
                }
                return false;
            });
        } else {
            script.add("preview window", [&] {
                QQuickWindow* w = window("previewWindow");
                return w != nullptr && w->isVisible() && w->property("imgStatus").toInt() == 1;
            });
            // A loaded picture is not yet a painted one, so the window gets another second before
            // it is grabbed.
            script.add("drawn preview", [&] {
                clock.start();
                return true;
            });
            script.add("preview picture", [&] {
                return clock.elapsed() > 1000 && saveWindow(window("previewWindow"));
            });
        }
    } else if (scene.startsWith(QStringLiteral("import"))) {
        script.add("recording start", [&] { return click("movieRecButton"); });
        // Long enough for a few chunks (12 MiB a second).
        script.add("recording time", [&] { return adapter->elapsedInMovieRec() >= 10; });
        // The button that started the recording also stops it. At 12 MiB a second, the ten seconds
        // before make a movie of about 120 MiB.
        script.add("recording stop", [&] { return click("movieRecButton"); });
        if (scene == QStringLiteral("import_confirm")) {
            script.add("import question", [&] {
                // The box is saved and left unanswered; the script ends with the question still
                // open.
                QMessageBox* b = box();
                return b != nullptr && b->button(QMessageBox::Yes) != nullptr &&
                       b->grab().save(file);
            });
        } else {
            script.add("import question", answerYes);
            script.add("import progress", [&] {
                QQuickWindow* w = dialog("KTProgressMovieDialog");
                // The dialog alone may still show an empty bar, so the step also waits until some
                // data has been copied. The slowed chunks keep the dialog up during the 1200 ms
                // that follow.
                if (w == nullptr || objectCopy->objectAddOffsetSize() == 0)
                    return false;
                clock.start();
                return true;
            });
            script.add("progress picture", [&] {
                // The dialog is looked up again at the moment of the grab. Had it closed
                // meanwhile, saveWindow() would get null and the step would time out rather than
                // use a stale pointer.
                return clock.elapsed() > 1200 && saveWindow(dialog("KTProgressMovieDialog"));
            });
        }
    } else if (scene.startsWith(QStringLiteral("6k4k"))) {
        script.add("burst", [&] {
            QQuickItem* shutter = mainItem("shutterButton");
            if (shutter == nullptr || !shutter->isEnabled())
                return false;
            // Press and release follow in one step with no wait between. Their results are not
            // checked, so a call that does not reach the button shows as the timeout of "cutting
            // question".
            QMetaObject::invokeMethod(shutter, "pressed", Q_ARG(QVariant, QVariant()),
                                      Q_ARG(QVariant, QVariant()));
            QMetaObject::invokeMethod(shutter, "released", Q_ARG(QVariant, QVariant(true)));
            return true;
        });
        if (scene == QStringLiteral("6k4k_confirm")) {
            script.add("cutting question", [&] {
                QMessageBox* b = box();
                return b != nullptr && b->button(QMessageBox::Yes) != nullptr &&
                       b->grab().save(file);
            });
        } else {
            script.add("cutting question", answerYes);
            script.add("cutting progress", [&] {
                if (dialog("KTProgress6K4KDialog") == nullptr ||
                    objectCopy->cut6K4KDataProgress() < 3)
                    return false;
                clock.start();
                return true;
            });
            script.add("progress picture", [&] {
                return clock.elapsed() > 1200 && saveWindow(dialog("KTProgress6K4KDialog"));
            });
        }
    } else {
        std::fprintf(stderr, "reception_screens: unknown scene %s\n", argv[1]);
        return 2;
    }
    script.run();
    // Kept until the end, so the shutdown below runs after a timeout too and the exit code still
    // tells how the script ended.
    const int rc = QApplication::exec();

    // Shut down as the end-to-end tests do.
    DeviceSearch* search = adapter->deviceSearch();
    if (search->devSearchStatus() != DeviceSearch::DEVSEARCH_STATUS_Stop)
        search->stopSearch();
    adapter->shutdownWorkers();
    flash->stopCallbackThread();
    objectCopy->shutdown();
    // The engine goes first, as its QML still refers to the published objects. The rest follow in
    // reverse order of creation, with the settings, made first, destroyed last.
    engine.reset();
    logCollector.reset();
    clearGlobalPointers();
    objectCopy.reset();
    preview.reset();
    versionData.reset();
    utilities.reset();
    flash.reset();
    adapter.reset();
    settings.reset();
    // The simulated USB side stops after the adapter that talks to it is gone.
    carrier->stop();
    return rc;
}
