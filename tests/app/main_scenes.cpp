// Main window scenes, each opened the way a user opens it (the buttons' own clicked signals):
// main_compact (folded), main_popup_option (white balance), main_popup_values (ISO),
// main_popup_recording_mode (with the nested creative-video button), main_popup_creative_video
// (that button's own popup), main_popup_cc (the creative-control window), main_popup_drive_select,
// main_popup_drive_burst (the burst speeds after Burst in the drive-mode list),
// main_drive_bracket and main_popup_drive_bracket (Bracket picked: the button, then its list),
// main_popup_af_recognition (the AF areas under automatic recognition), main_popup_selftimer
// (with the custom-delay button and its popup), main_popup_wb_tuning (the white-balance
// adjustment window), main_mask (the camera busy) and main_camera_error (the camera reports an
// error of its own).
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include "connected_screens.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"
#include "model/picture_setup_operations.h"
#include "model/setup_files.h"
#include "shell/values/camera_values.h"

namespace krv::test {

namespace {

constexpr uint16_t kCameraCustom1 = 8;
constexpr uint32_t kWhiteBalance = 0x02000051;
constexpr uint16_t kCameraDaylight = 4;
constexpr uint32_t kRecognizeGeneral = 0x02000076;
constexpr uint32_t kAutomaticRecognition = 0x02000077;

using U = karvotether::Utilities;

// The main window's popup of that name once it is open and has grown, or null.
QQuickItem* grownPopup(QQuickItem* popup) {
    return popup != nullptr && popup->isVisible() && !popup->property("growing").toBool() ? popup
                                                                                         : nullptr;
}

// The steps that click a choice of an open popup (the choice by its value) once it has grown.
void choose(ScreenRun& run, const char* what, std::function<QQuickItem*()> popup, int value) {
    run.add(what, [&run, popup, value] {
        return ScreenRun::click(popupRow(grownPopup(popup()), value));
    });
}

// Saves the main window once it painted what the last step showed (the popup's row scrolled
// into view).
void saveMain(ScreenRun& run) {
    run.savePainted("main window picture", [&run] { return run.quickWindow("mainWindow"); });
}

// The popup of the main window `name` grown, then the window saved.
void savePopup(ScreenRun& run, const char* name) {
    run.add(name, [&run, name] { return grownPopup(run.mainItem(name)) != nullptr; });
    saveMain(run);
}

// The pointer off the windows, so that no hover tool tip covers the picture.
void pointerAway(ScreenRun& run) {
    run.add("pointer away", [] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight());
        return true;
    });
}

// A camera in a program exposure mode (or `recordingMode`) with its white balance on daylight.
Scene mainScene(uint16_t recordingMode = kCameraProgramAE) {
    Scene s;
    s.prepareCamera = [recordingMode](sim::Camera& camera, size_t) {
        defineSetting(camera, kRecordingMode, recordingMode);
        defineSetting(camera, kWhiteBalance, kCameraDaylight);
    };
    return s;
}

}  // namespace

void addMainScenes(SceneTable& table) {
    Scene compact = mainScene();
    compact.prepareSettings = [](karvotether::ApplicationSettings& settings) {
        settings.setWindowSize(karvotether::ApplicationSettings::WindowShrinked);
    };
    compact.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("compact window", [&run] {
            QQuickWindow* w = run.quickWindow("mainWindow");
            return w != nullptr && w->height() == 163;
        });
        saveMain(run);
    };
    table[QStringLiteral("main_compact")] = compact;

    Scene option = mainScene();
    option.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("white balance button", [&run] { return run.click("btnOptionWhiteBalance"); });
        savePopup(run, "optionButtonPopup");
    };
    table[QStringLiteral("main_popup_option")] = option;

    Scene values = mainScene();
    values.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("ISO button", [&run] { return run.click("btnOptionIso"); });
        savePopup(run, "optionButtonPopup");
    };
    table[QStringLiteral("main_popup_values")] = values;

    // The AF area list with the camera's automatic recognition on, recognising people: the
    // areas that take it are named and drawn for it.
    Scene afRecognition = mainScene();
    afRecognition.prepareCamera = [prepare = afRecognition.prepareCamera](sim::Camera& camera,
                                                                          size_t index) {
        prepare(camera, index);
        defineSetting(camera, kRecognizeGeneral, 1);  // people
        defineSetting(camera, kAutomaticRecognition, 1);
    };
    afRecognition.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("AF area button", [&run] { return run.click("btnOptionAutoFocusMode"); });
        savePopup(run, "optionButtonPopup");
    };
    table[QStringLiteral("main_popup_af_recognition")] = afRecognition;

    // On a custom mode the button offers every recording mode (on an exposure mode the camera's
    // photo exposures).
    Scene recording = mainScene(kCameraCustom1);
    recording.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("recording-mode button", [&run] { return run.click("btnOptionRecordingMode"); });
        savePopup(run, "optionRecordingModeButtonPopup");
    };
    table[QStringLiteral("main_popup_recording_mode")] = recording;

    Scene creativeVideo = mainScene(kCameraCustom1);
    creativeVideo.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("recording-mode button", [&run] { return run.click("btnOptionRecordingMode"); });
        run.add("nested creative-video button", [&run] {
            QQuickItem* popup = grownPopup(run.mainItem("optionRecordingModeButtonPopup"));
            return ScreenRun::click(
                popupRow(popup, "target", QStringLiteral("creativeVideoAE")));
        });
        savePopup(run, "optionSubButtonPopup");
    };
    table[QStringLiteral("main_popup_creative_video")] = creativeVideo;

    Scene cc = mainScene(kCameraCreativeControl);
    cc.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("creative-control button", [&run] { return run.click("btnOptionRecordingMode"); });
        run.savePainted("creative-control window picture",
                        [] { return ScreenRun::dialog("KTCCPopup"); });
    };
    table[QStringLiteral("main_popup_cc")] = cc;

    Scene driveSelect = mainScene();
    driveSelect.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("drive-mode button", [&run] { return run.click("btnOptionDriveMode"); });
        savePopup(run, "optionButtonDriveModePopup");
    };
    table[QStringLiteral("main_popup_drive_select")] = driveSelect;

    Scene burst = mainScene();
    burst.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("drive-mode button", [&run] { return run.click("btnOptionDriveMode"); });
        choose(run, "Burst in the drive-mode list",
               [&run] { return run.mainItem("optionButtonDriveModePopup"); }, U::DM_Burst);
        savePopup(run, "optionDriveModeButtonPopup");
    };
    table[QStringLiteral("main_popup_drive_burst")] = burst;

    // Bracket picked in the drive-mode list: the button names it and opens the list again.
    const auto bracket = [](ScreenRun& run) {
        pointerAway(run);
        run.add("drive-mode button", [&run] { return run.click("btnOptionDriveMode"); });
        choose(run, "Bracket in the drive-mode list",
               [&run] { return run.mainItem("optionButtonDriveModePopup"); }, U::DM_Bracket);
        run.add("Bracket on the button", [&run] {
            QQuickItem* b = run.mainItem("btnOptionDriveMode");
            return b != nullptr && b->property("value").toInt() == U::DM_Bracket &&
                   b->isEnabled() && !run.mainItem("optionButtonDriveModePopup")->isVisible();
        });
    };
    Scene bracketShown = mainScene();
    bracketShown.steps = [bracket](ScreenRun& run) {
        bracket(run);
        saveMain(run);
    };
    table[QStringLiteral("main_drive_bracket")] = bracketShown;
    Scene bracketSelect = mainScene();
    bracketSelect.steps = [bracket](ScreenRun& run) {
        bracket(run);
        run.add("drive-mode button again", [&run] { return run.click("btnOptionDriveMode"); });
        savePopup(run, "optionButtonDriveModePopup");
    };
    table[QStringLiteral("main_popup_drive_bracket")] = bracketSelect;

    Scene selfTimer = mainScene();
    selfTimer.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("drive-mode button", [&run] { return run.click("btnOptionDriveMode"); });
        choose(run, "Self-timer in the drive-mode list",
               [&run] { return run.mainItem("optionButtonDriveModePopup"); }, U::DM_SelfTimer);
        run.add("custom-delay button", [&run] {
            QQuickItem* popup = grownPopup(run.mainItem("optionButtonSelfTimerPopup"));
            return popup != nullptr &&
                   ScreenRun::click(findQuickItem(popup, QStringLiteral("customDelayButton")));
        });
        run.add("custom delays", [&run] {
            return grownPopup(findQuickItem(run.mainItem("optionButtonSelfTimerPopup"),
                                            QStringLiteral("innerPopup"))) != nullptr;
        });
        saveMain(run);
    };
    table[QStringLiteral("main_popup_selftimer")] = selfTimer;

    Scene wbTuning = mainScene();
    wbTuning.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("WB tuning button", [&run] { return run.click("btnWBAdjust"); });
        run.savePainted("WB tuning window picture",
                        [] { return ScreenRun::dialog("KTMainWBPopup"); });
    };
    table[QStringLiteral("main_popup_wb_tuning")] = wbTuning;

    Scene mask = mainScene();
    mask.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("camera busy", [&run] {
            run.camera().api().inUse().reportStatus(run.camera(), U::CamStatus_Processing);
            return true;
        });
        run.add("mask", [&run] {
            QQuickItem* panel = run.mainItem("maskpanel");
            return panel != nullptr && panel->isVisible();
        });
        saveMain(run);
    };
    table[QStringLiteral("main_mask")] = mask;

    Scene error = mainScene();
    error.steps = [](ScreenRun& run) {
        pointerAway(run);
        run.add("camera error", [&run] {
            // 14 December 2026, 10 o'clock: "System Error".
            run.camera().api().pictureSetup().setupFiles().recordError(0x26121410, 387);
            sim::PictureSetupOperations::raiseSetupInformation(run.camera());
            return true;
        });
        run.add("camera error box", [&run] {
            QMessageBox* b = ScreenRun::box();
            // Laid out once its window is on screen; the grab paints it afresh.
            return b != nullptr && b->text().contains(QLatin1String("387")) &&
                   b->windowHandle() != nullptr && b->windowHandle()->isExposed() &&
                   b->grab().save(run.file);
        });
    };
    table[QStringLiteral("main_camera_error")] = error;
}

}  // namespace krv::test
