/*
 * Runs one named scene against simulated cameras and saves a picture of the resulting window.
 * Nothing in a scene executes directly: it queues named steps on a ScreenRun, and a timer polls
 * them in order inside the Qt event loop until the last one succeeds or one takes too long. The
 * entry point sets up the surroundings first, in a fixed order: private settings folder, cameras
 * and their sockets, the environment variable naming them, then the application. Search and
 * connection steps are queued ahead of the scene's own, and the application is taken down before
 * the cameras.
 */
#include "connected_screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJSValue>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "model/api_operations.h"
#include "model/profile.h"
#include "shell/startup/command_line.h"
#include "shell/startup/graphics_fallback.h"
#include "support/lan_env.h"

namespace krv::test {

// Changes only the value of a setting the camera already has and defines it again, so its other
// properties stay as they were. A tag the camera lacks is passed over silently.
void defineSetting(sim::Camera& camera, uint32_t tag, uint64_t value) {
    auto s = camera.api().settings().get(tag);
    if (!s)
        return;
    s->value = value;
    camera.api().settings().define(*s);
}

// Only starts the timer; the steps run once the caller enters the event loop, and the loop's exit
// code carries the result.
void ScreenRun::run() {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The count restarts with each finished step, so the limit is per step: 600 ticks of 100
        // ms, about one minute. Giving up exits with 2.
        if (++ticks_ > 600) {
            std::fprintf(stderr, "connected_screens: no %s\n", steps_.at(next_).what);
            if (QMessageBox* b = box())
                std::fprintf(stderr, "  a box: %s\n", qPrintable(b->text()));
            QCoreApplication::exit(2);
            return;
        }
        // Steps that succeed follow each other within one tick. One that returns false is called
        // again from its start on the next tick, so it must bear being repeated until it returns
        // true.
        while (next_ < steps_.size() && steps_[next_].step()) {
            // A slow step is named: where a scene flaky under load spends its minute.
            if (ticks_ >= 30)
                std::fprintf(stderr, "connected_screens: %s after %.1f s\n", steps_[next_].what,
                             ticks_ / 10.0);
            ticks_ = 0;
            ++next_;
        }
        if (next_ == steps_.size()) {
            timer_.stop();
            QCoreApplication::exit(exitCode);
        }
    });
    timer_.start();
}

bool ScreenRun::click(const char* name) { return click(mainItem(name)); }

// Invokes the item's clicked signal with two empty arguments, so no mouse event or hit test is
// involved and a hidden item can be clicked too. False for a missing or disabled item lets a step
// try again.
bool ScreenRun::click(QQuickItem* item) {
    if (item == nullptr || !item->isEnabled())
        return false;
    return QMetaObject::invokeMethod(item, "clicked", Q_ARG(QVariant, QVariant()),
                                     Q_ARG(QVariant, QVariant()));
}

QQuickItem* ScreenRun::itemOf(const char* window, const char* name) {
    QQuickWindow* w = quickWindow(window);
    return w != nullptr ? findQuickItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
}

// Sends a real press and release through the window, so whatever lies on top at that point
// receives it. The point is the item's centre in scene coordinates: an unscaled 80 by 20 item at
// (100, 50) is clicked at (140, 60).
bool ScreenRun::mouseClick(QQuickItem* item) {
    if (item == nullptr || !item->isVisible() || !item->isEnabled() || item->window() == nullptr ||
        !item->window()->isVisible())
        return false;
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, at);
    return true;
}

QQuickWindow* ScreenRun::mainPopup(const char* name) {
    QObject* main = window("mainWindow");
    if (main == nullptr)
        return nullptr;
    QVariant popups = main->property("windowPopups");
    // A QML var property can arrive wrapped in a QJSValue, which has to be unwrapped before
    // toMap() finds its entries. An unknown name then yields null.
    if (popups.canConvert<QJSValue>())
        popups = popups.value<QJSValue>().toVariant();
    return qobject_cast<QQuickWindow*>(popups.toMap().value(QLatin1String(name)).value<QObject*>());
}

QMessageBox* ScreenRun::box() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* b = qobject_cast<QMessageBox*>(w);
        if (b != nullptr && b->isVisible())
            return b;
    }
    return nullptr;
}

QQuickWindow* ScreenRun::dialog(const char* document) {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        auto* q = qobject_cast<QQuickWindow*>(w);
        if (q != nullptr && q->isVisible() &&
            QString::fromLatin1(q->metaObject()->className()).startsWith(QLatin1String(document)))
            return q;
    }
    return nullptr;
}

bool ScreenRun::saveWindow(QQuickWindow* w) {
    if (w == nullptr)
        return false;
    std::printf("connected_screens: \"%s\"\n", qPrintable(w->title()));
    return w->grabWindow().save(file);
}

bool ScreenRun::saveQuestion() {
    QMessageBox* b = box();
    // Only a box that offers Yes counts as a question; any other message box leaves the step
    // waiting until its time runs out.
    return b != nullptr && b->button(QMessageBox::Yes) != nullptr && b->grab().save(file);
}

bool ScreenRun::answerYes() {
    QMessageBox* b = box();
    if (b == nullptr || b->button(QMessageBox::Yes) == nullptr)
        return false;
    b->button(QMessageBox::Yes)->click();
    return true;
}

void ScreenRun::openLiveView() {
    add("live-view window", [this] {
        QQuickWindow* w = quickWindow("liveViewWindow");
        if (w == nullptr)
            return false;
        if (!w->isVisible())
            QMetaObject::invokeMethod(window("mainWindow"), "toggleLiveView");
        // Ends without waiting for the window to appear, so the toggle is invoked at most once;
        // the next step does the waiting.
        return true;
    });
    add("frames in the live-view window", [this] {
        QQuickWindow* w = quickWindow("liveViewWindow");
        karvotether::VideoAdapter* video = adapter->videoSource();
        QVideoSink* sink = video != nullptr ? video->videoSink() : nullptr;
        // A non-null sink implies a non-null video, which makes the last test valid. Window,
        // status and a valid current frame must all hold in the same tick.
        return w != nullptr && w->isVisible() &&
               adapter->liveViewManager()->videoImageStatus() ==
                   karvotether::LiveViewManager::VIS_Start &&
               sink != nullptr && sink->videoFrame().isValid() && video->sinkFrames() >= 3;
    });
}

void ScreenRun::recordMovie(int seconds) {
    add("recording start", [this] { return click("movieRecButton"); });
    // This wait is one step, so the requested time must stay under the one-minute step limit.
    add("recording time", [this, seconds] { return adapter->elapsedInMovieRec() >= seconds; });
    add("recording stop", [this] { return click("movieRecButton"); });
}

// Queues a step that succeeds once the window has swapped the given number of frames. Counting
// starts only when the window is exposed and `ready` first holds, and `ready` must hold again in
// the tick that ends the step.
void ScreenRun::waitPainted(const char* what, std::function<QQuickWindow*()> window, int frames,
                            std::function<bool()> ready) {
    // The count lives on beyond the step: the window's render thread may still report a frame.
    struct Count {
        QPointer<QQuickWindow> window;
        QMetaObject::Connection connection;
        std::atomic<int> painted{0};
    };
    auto count = std::make_shared<Count>();
    add(what, [=, window = std::move(window), ready = std::move(ready)] {
        QQuickWindow* w = window();
        if (w == nullptr || !w->isVisible() || !w->isExposed() || (ready && !ready()))
            return false;
        // The window is looked up on every tick. If another one has taken its place, the old
        // connection is dropped and the count starts again at 0.
        if (count->window != w) {
            QObject::disconnect(count->connection);
            count->window = w;
            count->painted = 0;
            // With no receiver object the lambda runs in the thread that emits the signal, which
            // can be the render thread; that is why the count is atomic.
            count->connection =
                QObject::connect(w, &QQuickWindow::frameSwapped, [count] { ++count->painted; });
        }
        if (count->painted >= frames) {
            QObject::disconnect(count->connection);
            return true;
        }
        // An idle window paints nothing and would never report a frame, so each unfinished tick
        // asks for another one.
        w->update();
        return false;
    });
}

void ScreenRun::savePainted(const char* what, std::function<QQuickWindow*()> window,
                            std::function<bool()> ready) {
    waitPainted(what, window, 3, std::move(ready));
    add("saved window", [this, window] { return saveWindow(window()); });
}

// The step keeps the two name pointers, not copies, so the strings must outlive the queue, as
// literals do. Visibility includes the item's parents.
void ScreenRun::waitShown(const char* what, const char* window, const char* name) {
    add(what, [this, window, name] {
        QQuickItem* item = itemOf(window, name);
        return item != nullptr && item->isVisible();
    });
}

// Waits for new live frames before the painted ones are counted, so the picture shows the stream
// moving.
void ScreenRun::saveLive(const char* window, std::function<bool()> ready, int liveFrames) {
    // Shared so that every copy of the condition sees the same starting count. If the sink stands
    // at 120 when `ready` first holds and 5 frames are wanted, the condition holds from 125 on.
    auto first = std::make_shared<std::optional<quint64>>();
    const auto moved = [this, first, ready = std::move(ready), liveFrames] {
        karvotether::VideoAdapter* video = adapter->videoSource();
        if (video == nullptr || (ready && !ready()))
            return false;
        if (!*first)
            *first = video->sinkFrames();
        return video->sinkFrames() >= **first + quint64(liveFrames);
    };
    savePainted("live picture", [this, window] { return quickWindow(window); }, moved);
}

int runConnectedScreens(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: connected_screens SCENE LANGUAGE FILE.png\n");
        return 2;
    }
    const std::optional<LanNamespace> ns = lanNamespace();
    if (!ns) {
        std::fprintf(stderr, "connected_screens: not inside the LAN test namespace\n");
        // A code of its own keeps a missing test network apart from the failures that return 2.
        return 77;
    }
    SceneTable scenes;
    addReceptionScenes(scenes);
    addPictureScenes(scenes);
    addLiveViewScenes(scenes);
    addAfScenes(scenes);
    addMainScenes(scenes);
    addWbScenes(scenes);
    addTextScenes(scenes);
    const QString name = QString::fromLocal8Bit(argv[1]);
    const auto found = scenes.find(name);
    if (found == scenes.end()) {
        std::fprintf(stderr, "connected_screens: unknown scene %s\n", argv[1]);
        return 2;
    }
    const Scene& scene = found->second;
    const QString language = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir dir;
    // Must come before the application creates its settings, or it would use the user's own. The
    // folder also holds the USB sockets and, declared before the run, outlives it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    ScreenRun run(name, QString::fromLocal8Bit(argv[3]));
    std::string sockets;
    for (int i = 0; i < scene.usbCameras; ++i) {
        sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath(scene.profile));
        char serial[24];
        std::snprintf(serial, sizeof serial, "SCREEN%04d", i + 1);
        profile.identity.serial = serial;
        // The serial stands both in the parsed identity and in the profile's document, and the two
        // are kept equal. The first camera gets SCREEN0001.
        profile.document["identity"]["serial"] = profile.identity.serial;
        ScreenRun::Served served;
        served.camera = sim::makeCamera(profile);
        // Prepared before its carrier starts, so the application can never connect to a camera
        // with half its settings.
        if (scene.prepareCamera)
            scene.prepareCamera(*served.camera, size_t(i));
        served.carrier = std::make_unique<sim::UsbCarrier>(
            served.camera,
            dir.filePath(QStringLiteral("usb%1.sock").arg(i)).toStdString());
        if (!served.carrier->start())
            return 2;
        // Paths are joined by colons, without a leading one: two cameras give usb0.sock and
        // usb1.sock, each with its folder, and one colon between.
        sockets += (sockets.empty() ? "" : ":") + served.carrier->socketPath();
        run.cameras_.push_back(std::move(served));
    }
    // Set before the back end starts. With no USB cameras the empty list still replaces any value
    // inherited from the environment.
    setenv("KRVPTPIF_SIMULATED_USB", sockets.c_str(), 1);
    for (int i = 0; i < scene.lanCameras; ++i) {
        sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath(scene.profile));
        char serial[24];
        std::snprintf(serial, sizeof serial, "SCREENL%03d", i + 1);
        // The library tells found cameras apart by their friendly names.
        const std::string name = std::string("KV-") + serial;
        profile.identity.serial = serial;
        profile.identity.friendlyName = name;
        profile.document["identity"]["serial"] = serial;
        profile.document["identity"]["friendlyName"] = name;
        std::shared_ptr<sim::Camera> camera = sim::makeCamera(profile);
        // Numbering continues after the USB cameras: with two of those, the first LAN camera is
        // prepared as index 2.
        if (scene.prepareCamera)
            scene.prepareCamera(*camera, size_t(scene.usbCameras + i));
        sim::LanCarrierOptions options;
        // Each LAN camera takes its own address from the namespace; at() throws if a scene asks
        // for more cameras than there are addresses.
        options.address = ns->cameraAddresses.at(size_t(i));
        options.secure = scene.lanSecure;
        run.lanCameras_.push_back(std::make_unique<sim::LanCarrier>(camera, options));
        run.lanCameras_.back()->start();
    }

    // The graphics check runs only for scenes that ask for OpenGL, and the mode is on only if
    // OpenGL is what it settles on.
    const bool openGLMode =
        scene.openGL && karvotether::ensureUsableGraphicsApi() == QSGRendererInterface::OpenGL;
    // The language as a user asks for it, on the command line.
    run.startBackEnd(scene.prepareSettings, openGLMode,
                     {QStringLiteral("karvotether"), QStringLiteral("-lang=") + language});
    if (!run.loadRoot())
        return 2;

    const size_t expected = size_t(scene.usbCameras + scene.lanCameras);
    // The steps capture locals by reference, which holds because they run inside exec() below,
    // before this function returns.
    run.add("search list", [&] {
        return size_t(run.adapter->searchList().size()) >= expected &&
               run.visible("searchCameraListWindow");
    });
    if (scene.listSteps)
        scene.listSteps(run);
    run.add("connection", [&] {
        // Every camera found is enabled, not just the first, and the list window refreshes its
        // checks before it is told to start.
        for (QObject* item : run.adapter->searchList())
            item->setProperty("enable", true);
        QObject* list = run.window("searchCameraListWindow");
        QMetaObject::invokeMethod(list, "updateChecks");
        QMetaObject::invokeMethod(list, "start");
        return true;
    });
    run.add("main window", [&] {
        return run.adapter->camConnectStatus() == karvotether::Utilities::CamConnectSts_Success &&
               run.visible("mainWindow");
    });
    // The camera's values, read before the connection completed, laid out and painted.
    run.waitPainted("a settled window", [&] { return run.quickWindow("mainWindow"); });
    // Only appends to the queue, so the scene's steps begin after the main window has settled.
    scene.steps(run);
    run.run();
    const int rc = QApplication::exec();

    // The application goes first, while its cameras still answer, so its shut-down does not meet
    // connections that have vanished.
    run.stopBackEnd();
    for (auto& served : run.cameras_)
        served.carrier->stop();
    for (auto& lan : run.lanCameras_)
        lan->stop();
    return rc;
}

}  // namespace krv::test

int main(int argc, char** argv) { return krv::test::runConnectedScreens(argc, argv); }
