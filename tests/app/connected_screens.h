// The screens program that connects simulated cameras: under Xvfb inside the LAN test namespace
// (the application's search looks at the LAN too), the real back end and root document as main()
// starts them, in-process simulated USB cameras connected from the search list as a user connects
// them, then the user's steps of a scene and its window saved.
//
//   connected_screens <scene> <language> <file.png>
// Exit code 0 with the picture saved, 2 when a step of the scene did not come within a minute,
// 1 when a scene's check of what the windows show failed.
//
// Scenes live in files of their own (reception_scenes.cpp, ...), each adding its rows to the
// table through an add*Scenes function declared below.
#pragma once

#include <QMessageBox>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_back_end.h"
#include "lan/lan_carrier.h"
#include "model/camera.h"
#include "usb/usb_carrier.h"

namespace krv::test {

// Camera codes that several files of scenes set.
inline constexpr uint32_t kRecordingMode = 0x02000082;
inline constexpr uint16_t kCameraProgramAE = 0;
inline constexpr uint16_t kCameraCreativeControl = 4;
inline constexpr uint32_t kImageQuality = 0x020000A2;
inline constexpr uint32_t kFileTarget = 0x08000091;
inline constexpr uint32_t kMovieFileFormat = 0x06000014;

class ScreenRun;

struct Scene {
    // Simulated USB cameras of `profile`, serials "SCREEN0001", "SCREEN0002", ...
    int usbCameras = 1;
    std::string profile = "no_power_saving";
    // Simulated LAN cameras of `profile` on the namespace's camera addresses, serials
    // "SCREENL001", ..., listed beside the USB cameras; on TLS when `lanSecure`.
    int lanCameras = 0;
    bool lanSecure = false;
    // The OpenGL scene graph published as main() publishes it (the live-view window's
    // VideoOutput needs it).
    bool openGL = false;
    // Before the carriers start: the cameras as they were when the user plugged them in (the
    // USB cameras first, then the LAN cameras).
    std::function<void(sim::Camera&, size_t index)> prepareCamera;
    // Before the root document loads.
    std::function<void(karvotether::ApplicationSettings&)> prepareSettings;
    // Steps on the search list once it shows the cameras, before they connect.
    std::function<void(ScreenRun&)> listSteps;
    // The steps after the cameras connected and the main window's values settled; the last one
    // saves the picture (ScreenRun::save*).
    std::function<void(ScreenRun&)> steps;
};
using SceneTable = std::map<QString, Scene>;

void addReceptionScenes(SceneTable&);
void addPictureScenes(SceneTable&);
void addLiveViewScenes(SceneTable&);
void addAfScenes(SceneTable&);
void addMainScenes(SceneTable&);
void addWbScenes(SceneTable&);
void addTextScenes(SceneTable&);

// A setting of the camera as if it had always been so.
void defineSetting(sim::Camera& camera, uint32_t tag, uint64_t value);

class ScreenRun : public AppBackEnd {
public:
    using Step = std::function<bool()>;
    ScreenRun(QString scene, QString file) : scene(std::move(scene)), file(std::move(file)) {}

    // A step, tried every 100 ms until it returns true; `what` names it when it never does.
    void add(const char* what, Step step) { steps_.push_back({what, std::move(step)}); }
    // Runs the steps; the application exits 0 after the last, 2 when one hangs for a minute.
    void run();

    sim::Camera& camera(size_t i = 0) { return *cameras_.at(i).camera; }
    sim::UsbCarrier& carrier(size_t i = 0) { return *cameras_.at(i).carrier; }
    sim::LanCarrier& lanCarrier(size_t i = 0) { return *lanCameras_.at(i); }

    // The main window's enabled item of that name clicked as its mouse area clicks it.
    bool click(const char* name);
    // The item of that name in the window the main object holds as `window`, or null.
    QQuickItem* itemOf(const char* window, const char* name);
    // A press and release of the left button on the middle of a visible, enabled item, as
    // the user's mouse gives them (false while the item is not there to click).
    static bool mouseClick(QQuickItem* item);
    // An enabled item (a popup's choice, ...) clicked the same way; false for null.
    static bool click(QQuickItem* item);
    // A popup window of the main window's other documents (photo style, movie quality), by
    // its document's name, or null.
    QQuickWindow* mainPopup(const char* name);
    // The visible message box, or null.
    static QMessageBox* box();
    // The visible window of a QML document, by the document's name.
    static QQuickWindow* dialog(const char* document);
    // Saves the window (false while it is not there).
    bool saveWindow(QQuickWindow* w);
    // Saves the visible box once it holds a Yes button.
    bool saveQuestion();
    // Presses Yes on the visible box.
    static bool answerYes();
    // Step: the window `window()` shown and exposed and `frames` frames painted in it since it
    // first was (each try asks for one), so that what it shows is laid out and on screen; with
    // `ready`, counted only from when that holds.
    void waitPainted(const char* what, std::function<QQuickWindow*()> window, int frames = 3,
                     std::function<bool()> ready = {});
    // Steps: the live-view window opened with the main window's button and frames of the
    // current camera reaching its sink.
    void openLiveView();
    // Steps: a movie recorded with the main window's button, `seconds` long as the camera
    // counts them.
    void recordMovie(int seconds);
    // Steps: the window painted as waitPainted waits for it (from when `ready` holds), then saved.
    void savePainted(const char* what, std::function<QQuickWindow*()> window,
                     std::function<bool()> ready = {});
    // Step: the item of that name in the window the main object holds as `window` shown.
    void waitShown(const char* what, const char* window, const char* name);
    // Steps: `liveFrames` more live-view frames reached the sink once `ready` holds (the live
    // picture moved on), the window painted them, and the window saved.
    void saveLive(const char* window, std::function<bool()> ready = {}, int liveFrames = 5);

    const QString scene;
    const QString file;
    // The program's exit code once the last step is done (a scene that checks what it shows
    // sets it when a check fails).
    int exitCode = 0;

private:
    friend int runConnectedScreens(int, char**);
    struct Served {
        std::shared_ptr<sim::Camera> camera;
        std::unique_ptr<sim::UsbCarrier> carrier;
    };
    struct Entry {
        const char* what;
        Step step;
    };
    std::vector<Served> cameras_;
    std::vector<std::unique_ptr<sim::LanCarrier>> lanCameras_;
    std::vector<Entry> steps_;
    size_t next_ = 0;
    int ticks_ = 0;
    QTimer timer_;
};

}  // namespace krv::test
