// File reception scenes: main (the main window with the camera's values), preview_jpeg (a picture
// turned by its orientation), preview_raw, import_confirm and import_progress (a movie recorded
// from the window), 6k4k_confirm and 6k4k_progress (a burst held on the shutter), transfer_error
// (the camera lost during a RAW transfer).
#include <QTemporaryDir>
#include <QVariant>

#include "connected_screens.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"

namespace krv::test {

namespace {

constexpr uint32_t kDriveMode = 0x02000081;

using AS = karvotether::ApplicationSettings;

// The camera writes to the PC and its card, movies as MP4 (the PC cannot start an AVCHD
// recording); pictures upright on the camera, turned in the file.
Scene receptionScene(uint64_t quality, bool slowTransfers = false) {
    Scene s;
    s.prepareCamera = [=](sim::Camera& camera, size_t) {
        defineSetting(camera, kFileTarget, 2);
        defineSetting(camera, kMovieFileFormat, 2);
        defineSetting(camera, kImageQuality, quality);
        camera.api().setBurstLength(30);
        camera.api().inUse().setShotOrientation(6);
        if (slowTransfers) {
            // Slow chunks: the progress shows a file on its way, the camera goes during one.
            sim::Fault slow;
            slow.kind = sim::Fault::Kind::Delay;
            slow.ms = 2000;
            camera.injectFault(0x9112, slow);
            camera.injectFault(0x101B, slow);
            sim::CameraInUse::ShotSizes sizes;
            sizes.raw = 70u << 20;
            camera.api().inUse().setShotSizes(sizes);
        }
    };
    s.prepareSettings = [](AS& settings) {
        settings.setStoreFolderType(AS::StoFolderType_User);
        settings.setStoreFolderDate(AS::StoFolderDate_Off);
        settings.setStoreFolderCamera(AS::StoFolderCamera_Off);
        settings.setFolderNameType(AS::FolNameType_Default);
        settings.setFileNumber(41);
        settings.setTransConfirmDlgType(AS::ConfirmDlgType_ON);
    };
    return s;
}

// The shutter pressed and held, then let go: a 6K/4K burst.
bool holdShutter(ScreenRun& run) {
    QQuickItem* shutter = run.mainItem("shutterButton");
    if (shutter == nullptr || !shutter->isEnabled())
        return false;
    QMetaObject::invokeMethod(shutter, "pressed", Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, QVariant()));
    QMetaObject::invokeMethod(shutter, "released", Q_ARG(QVariant, QVariant(true)));
    return true;
}

// A movie recorded from the window, long enough for a few chunks (12 MiB a second).
void recordMovie(ScreenRun& run) { run.recordMovie(10); }

}  // namespace

void addReceptionScenes(SceneTable& table) {
    // Files land in a folder of the run's own.
    static QTemporaryDir folder;
    auto withFolder = [](Scene s) {
        auto prepare = s.prepareSettings;
        s.prepareSettings = [prepare](AS& settings) {
            prepare(settings);
            settings.setStoreFolderUrl(folder.path());
        };
        return s;
    };

    Scene main = withFolder(receptionScene(0));
    main.steps = [](ScreenRun& run) {
        run.add("main window picture", [&run] { return run.saveWindow(run.quickWindow("mainWindow")); });
    };
    table[QStringLiteral("main")] = main;

    for (const auto& [name, quality] :
         {std::pair{QStringLiteral("preview_jpeg"), 0}, std::pair{QStringLiteral("preview_raw"), 3}}) {
        Scene s = withFolder(receptionScene(uint64_t(quality)));
        s.steps = [](ScreenRun& run) {
            run.add("shutter", [&run] { return run.click("shutterButton"); });
            // The picture loaded, then painted.
            run.savePainted("preview picture", [&run] { return run.quickWindow("previewWindow"); },
                            [&run] {
                                return run.quickWindow("previewWindow")->property("imgStatus").toInt() == 1;
                            });
        };
        table[name] = s;
    }

    Scene lost = withFolder(receptionScene(3, true));
    lost.steps = [](ScreenRun& run) {
        run.add("shutter", [&run] { return run.click("shutterButton"); });
        run.add("RAW transfer", [&run] {
            for (const auto& op : run.camera().history()) {
                if (op.code == 0x101B) {
                    run.carrier().unplug(0);
                    return true;
                }
            }
            return false;
        });
        run.add("warning box", [&run] {
            QMessageBox* b = ScreenRun::box();
            return b != nullptr && b->text().contains(QStringLiteral("P1000001.RW2")) &&
                   b->grab().save(run.file);
        });
    };
    table[QStringLiteral("transfer_error")] = lost;

    Scene importConfirm = withFolder(receptionScene(0));
    importConfirm.steps = [](ScreenRun& run) {
        recordMovie(run);
        run.add("import question", [&run] { return run.saveQuestion(); });
    };
    table[QStringLiteral("import_confirm")] = importConfirm;

    Scene importProgress = withFolder(receptionScene(0, true));
    importProgress.steps = [](ScreenRun& run) {
        recordMovie(run);
        run.add("import question", &ScreenRun::answerYes);
        run.add("import progress", [&run] {
            return ScreenRun::dialog("KTProgressMovieDialog") != nullptr &&
                   run.objectCopy->objectAddOffsetSize() != 0;
        });
        run.savePainted("progress picture", [] { return ScreenRun::dialog("KTProgressMovieDialog"); });
    };
    table[QStringLiteral("import_progress")] = importProgress;

    for (const bool progress : {false, true}) {
        Scene s = withFolder(receptionScene(0));
        auto prepare = s.prepareCamera;
        s.prepareCamera = [prepare, progress](sim::Camera& camera, size_t i) {
            prepare(camera, i);
            defineSetting(camera, kDriveMode, 5);
            if (progress) {
                sim::Fault slow;
                slow.kind = sim::Fault::Kind::Delay;
                slow.ms = 300;
                camera.injectFault(0x9707, slow);
            }
        };
        if (progress) {
            s.steps = [](ScreenRun& run) {
                run.add("burst", [&run] { return holdShutter(run); });
                run.add("cutting question", &ScreenRun::answerYes);
                run.add("cutting progress", [&run] {
                    return ScreenRun::dialog("KTProgress6K4KDialog") != nullptr &&
                           run.objectCopy->cut6K4KDataProgress() >= 3;
                });
                run.savePainted("progress picture",
                                [] { return ScreenRun::dialog("KTProgress6K4KDialog"); });
            };
        } else {
            s.steps = [](ScreenRun& run) {
                run.add("burst", [&run] { return holdShutter(run); });
                run.add("cutting question", [&run] { return run.saveQuestion(); });
            };
        }
        table[progress ? QStringLiteral("6k4k_progress") : QStringLiteral("6k4k_confirm")] = s;
    }
}

}  // namespace krv::test
