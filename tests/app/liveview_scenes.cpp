// Live-view scenes: the live-view window opened from the main window with the moving, tinted
// frames of simulated USB cameras. liveview_single (the histogram switched on),
// liveview_tools (grid, guide lines and the level gauge of a tilted camera), liveview_level_turned
// (that gauge over the picture turned right by the panel), liveview_multi4
// and liveview_multi12 (every camera checked for live view in the camera list, then the
// multi-view icon), liveview_paused (one of four cameras starts streaming), liveview_composite
// (the camera shoots a live composite), liveview_composite_message (its first message, which
// hides the grid switched on), liveview_streaming_mask (the camera starts streaming),
// liveview_grid_popup, liveview_guideline_popup and liveview_overlay_photo (the panel's popups),
// liveview_grid20 (a custom grid of 20 lines of 5 pixels), liveview_grid_diagonals (the 2 x 2
// grid's diagonals made thicker and green while they show), liveview_menu_icon (the camera's
// menu with the "live view only" icon clicked twice),
// liveview_mf_zoom (a camera in MF with the panel's MF Zoom checked), liveview_quality_popup (the
// live-view qualities the camera offers), liveview_guideline_drag (a guide line held by the
// mouse) and liveview_tether_off (a camera in power saving with its tether mode off).
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "connected_screens.h"
#include "liveview/live_view_manager.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"
#include "support/camera_tint.h"

namespace krv::test {

namespace {

using karvotether::LiveViewManager;

constexpr uint16_t kStatusMenu = 6;
constexpr uint16_t kStatusStreaming = 7;
constexpr uint32_t kStatusTag = 0x12000013;
constexpr uint32_t kCompositeTag = 0x12000070;
constexpr uint16_t kEventSettingChanged = 0xC107;
constexpr uint32_t kFocusModeTag = 0x02000071;
constexpr uint64_t kCameraFocusMf = 3;

// `n` cameras, each with its own tint, already sending no frames until the PC starts live view.
Scene liveViewScene(int n) {
    Scene s;
    s.usbCameras = n;
    s.openGL = true;
    s.prepareCamera = [](sim::Camera& camera, size_t i) {
        camera.api().inUse().liveView().setTint(uint32_t(i) + 1);
    };
    return s;
}

QQuickItem* lvItem(ScreenRun& run, const char* name) { return run.itemOf("liveViewWindow", name); }

// A tool button of the live-view panel clicked once; the step waits for it to be there.
void press(ScreenRun& run, const char* what, const char* name) {
    run.add(what, [&run, name] { return ScreenRun::mouseClick(lvItem(run, name)); });
}

// Waits for the live-view window's item of that name to show.
void shown(ScreenRun& run, const char* what, const char* name) {
    run.waitShown(what, "liveViewWindow", name);
}

// The live-view window saved after the frames moved on, at a moment when it shows what the
// scene is about (`ready`).
void saveLiveView(ScreenRun& run, std::function<bool()> ready = {}) {
    run.saveLive("liveViewWindow", std::move(ready));
}

// A status of the camera's own, told to the PC as the camera tells a change.
void reportStatus(sim::Camera& camera, uint16_t status) {
    camera.api().inUse().setStatus(status);
    camera.emitEvent(kEventSettingChanged, {kStatusTag});
}

// The canvas shows `n` cells, each a different live camera but `paused`, whose cell is dark.
// A cell answers the hit test once its camera's picture is drawn in it; a re-layout clears
// them all until the next frames, so every cell answering with a camera of its own tells the
// grid is complete.
bool cellsShown(ScreenRun& run, int n, int paused = -1) {
    const auto cells = LiveViewManager::planLayout(n, false, 0, 0, nullptr);
    LiveViewManager* manager = run.adapter->liveViewManager();
    if (cells.size() != n)
        return false;
    std::set<int> answered;
    for (const auto& cell : cells) {
        if (cell.tileIndex == paused)
            continue;
        const int devIndex = manager->getCameraDevIndex(cell.rect.center().x(), cell.rect.center().y());
        if (devIndex < 0)
            return false;
        answered.insert(devIndex);
    }
    if (int(answered.size()) != (paused < 0 ? n : n - 1))
        return false;
    const QImage canvas = manager->canvasCopy();
    if (canvas.isNull())
        return false;
    std::set<uint32_t> tints;
    for (const auto& cell : cells) {
        if (!canvas.rect().contains(cell.rect))
            return false;
        const QColor mean = meanOf(canvas, middleOf(cell.rect));
        if (cell.tileIndex == paused) {
            if (mean.value() > 80)
                return false;
            continue;
        }
        // A live cell carries its camera's colour; a grey one shows no picture.
        if (mean.hsvSaturation() < 60)
            return false;
        tints.insert(nearestTint(mean));
    }
    return int(tints.size()) == (paused < 0 ? n : n - 1);
}

// A step that does `action` at once and again every `ms` until `done`.
void retry(ScreenRun& run, const char* what, int ms, std::function<bool()> done,
           std::function<void()> action) {
    auto since = std::make_shared<QElapsedTimer>();
    run.add(what, [since, ms, done = std::move(done), action = std::move(action)] {
        if (done())
            return true;
        if (!since->isValid() || since->elapsed() > ms) {
            action();
            since->start();
        }
        return false;
    });
}

// Multi-view as the user chooses it: the camera list opened with the main window's button,
// every camera checked for live view with the All Cameras row's box, then the live-view
// window's multi-view icon (shown while the mouse moves over the picture).
void chooseMultiView(ScreenRun& run, int n) {
    run.add("camera list button", [&run] {
        return run.visible("cameraListWindow") || run.click("cameraListButton");
    });
    run.add("camera list", [&run] { return run.visible("cameraListWindow"); });
    retry(
        run, "live view for all cameras", 1500,
        [&run] { return run.window("cameraListWindow")->property("allLiveView").toBool(); },
        [&run] {
            QQuickItem* all = run.itemOf("cameraListWindow", "allCamerasRow");
            if (all != nullptr)
                ScreenRun::mouseClick(findQuickItem(all, QStringLiteral("liveViewCheck")));
        });
    // The adapter drops a mode change for a while after a camera's status changed: the user
    // clicks again.
    retry(
        run, "multi-view", 1500, [&run] { return run.adapter->isMultiviewMode(); },
        [&run] {
            QQuickItem* picture = lvItem(run, "pictureMouse");
            if (picture == nullptr)
                return;
            // A move to a new place each time: the icon row shows on a move of the mouse.
            static int moves = 0;
            const QPointF over(picture->width() / 2 + (++moves % 2) * 20, 40);
            QTest::mouseMove(picture->window(), picture->mapToScene(over).toPoint());
            ScreenRun::mouseClick(lvItem(run, "changeSingleMultiView"));
        });
    run.add("every camera in its cell", [&run, n] { return cellsShown(run, n); });
}

// A popup of the panel: the panel's buttons pressed in turn (what, name), then the steps of
// `shows` waiting for what the popup shows, and the window saved.
Scene popupScene(std::vector<std::pair<const char*, const char*>> buttons,
                 std::function<void(ScreenRun&)> shows) {
    Scene s = liveViewScene(1);
    s.steps = [buttons, shows](ScreenRun& run) {
        run.openLiveView();
        for (const auto& [what, name] : buttons)
            press(run, what, name);
        shows(run);
        saveLiveView(run);
    };
    return s;
}

// A popup slider dragged with the mouse from its mark to `to`, in small moves as a hand
// moves, until `done` (a drag that fell on nothing is made again).
void drag(ScreenRun& run, const char* what, const char* name, double to, std::function<bool()> done) {
    auto tried = std::make_shared<bool>(false);
    run.add(what, [&run, name, to, tried, done = std::move(done)] {
        if (*tried && done())
            return true;
        QQuickItem* slider = lvItem(run, name);
        if (slider == nullptr || !slider->isVisible() || slider->window() == nullptr)
            return false;
        const double from = slider->property("from").toDouble();
        const double span = slider->property("to").toDouble() - from;
        double f = span == 0 ? 0 : std::clamp((to - from) / span, 0.0, 1.0);
        if (slider->property("reversed").toBool())
            f = 1 - f;
        const double y = slider->height() / 2;
        const double start = slider->property("position").toDouble();
        const double end = f * slider->width();
        QWindow* window = slider->window();
        const auto at = [slider](double px, double py) {
            return slider->mapToScene(QPointF(px, py)).toPoint();
        };
        QTest::mousePress(window, Qt::LeftButton, {}, at(start, y));
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(window, at(start + (end - start) * i / 6, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(end, y));
        *tried = true;
        return done();
    });
}

}  // namespace

void addLiveViewScenes(SceneTable& table) {
    Scene single = liveViewScene(1);
    single.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "histogram button", "histogramButton");
        shown(run, "histogram", "panelHistogram");
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_single")] = single;

    Scene tools = liveViewScene(1);
    tools.prepareCamera = [](sim::Camera& camera, size_t) {
        camera.api().inUse().liveView().setTint(1);
        camera.api().inUse().liveView().setTilt(-120, 40);  // 12 degrees rolled, 4 up
    };
    tools.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "grid button", "gridButton");
        press(run, "guide-line button", "guidelineButton");
        press(run, "level button", "levelButton");
        run.add("tilt", [&run] {
            QObject* w = run.window("liveViewWindow");
            return w->property("rollingDegrees").toInt() != 0 &&
                   w->property("lv_level_indicator_on_off").toBool();
        });
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_tools")] = tools;

    // The picture turned right by the panel, with the level gauge of a tilted camera over it.
    Scene turned = tools;
    turned.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "level button", "levelButton");
        press(run, "right rotation", "rotationRight");
        run.add("turned", [&run] {
            QObject* w = run.window("liveViewWindow");
            return w->property("lv_rotation").toInt() == 90 &&
                   w->property("rollingDegrees").toInt() != 0;
        });
        saveLiveView(run, [&run] {
            QQuickItem* icons = lvItem(run, "iconRow");
            return icons != nullptr && !icons->isVisible();
        });
    };
    table[QStringLiteral("liveview_level_turned")] = turned;

    for (const int n : {4, 12}) {
        Scene multi = liveViewScene(n);
        multi.steps = [n](ScreenRun& run) {
            run.openLiveView();
            chooseMultiView(run, n);
            shown(run, "selected-camera border", "imageLVSelectBorder");
            saveLiveView(run, [&run, n] { return cellsShown(run, n); });
        };
        table[QStringLiteral("liveview_multi%1").arg(n)] = multi;
    }

    Scene paused = liveViewScene(4);
    paused.steps = [](ScreenRun& run) {
        run.openLiveView();
        chooseMultiView(run, 4);
        // The third camera starts streaming: its cell pauses, the others go on.
        run.add("a streaming camera", [&run] {
            reportStatus(run.camera(2), kStatusStreaming);
            return true;
        });
        const auto pausedCell = [&run] {
            const auto tiles = run.adapter->liveViewManager()->tiles();
            for (int i = 0; i < tiles.size(); ++i) {
                if (tiles[i].paused)
                    return cellsShown(run, 4, i);
            }
            return false;
        };
        run.add("a paused cell", pausedCell);
        saveLiveView(run, pausedCell);
    };
    table[QStringLiteral("liveview_paused")] = paused;

    Scene composite = liveViewScene(1);
    composite.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("composite shooting", [&run] {
            run.camera().api().inUse().setComposite({3, 12, 7, 65});
            run.camera().emitEvent(kEventSettingChanged, {kCompositeTag});
            return true;
        });
        run.add("shooting strip", [&run] {
            QQuickItem* c = lvItem(run, "liveViewComposite");
            return c != nullptr && c->isVisible() &&
                   c->property("stripText").toString().contains(QLatin1String("x7"));
        });
        // After the icon row, which shows for two seconds after the window opened, went.
        saveLiveView(run, [&run] {
            QQuickItem* icons = lvItem(run, "iconRow");
            return icons != nullptr && !icons->isVisible();
        });
    };
    table[QStringLiteral("liveview_composite")] = composite;

    // The composite's first message over the picture: the grid switched on gives way to it.
    Scene compositeMessage = liveViewScene(1);
    compositeMessage.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "grid button", "gridButton");
        shown(run, "grid", "gridIndicator");
        run.add("composite preparing", [&run] {
            run.camera().api().inUse().setComposite({1, 0, 0, 0});
            run.camera().emitEvent(kEventSettingChanged, {kCompositeTag});
            return true;
        });
        shown(run, "message", "compositeMessage");
        saveLiveView(run, [&run] {
            QQuickItem* grid = lvItem(run, "gridIndicator");
            QQuickItem* icons = lvItem(run, "iconRow");
            return grid != nullptr && !grid->isVisible() && icons != nullptr && !icons->isVisible();
        });
    };
    table[QStringLiteral("liveview_composite_message")] = compositeMessage;

    Scene streaming = liveViewScene(1);
    streaming.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("streaming", [&run] {
            reportStatus(run.camera(), kStatusStreaming);
            return true;
        });
        shown(run, "mask", "cameraOperating");
        // The camera sends no frames while it streams: the mask painted is the picture.
        run.waitPainted("mask painted", [&run] { return run.quickWindow("liveViewWindow"); });
        run.add("saved window", [&run] { return run.saveWindow(run.quickWindow("liveViewWindow")); });
    };
    table[QStringLiteral("liveview_streaming_mask")] = streaming;

    // Four horizontal lines and three vertical ones: two more and one more than the 3 x 3.
    table[QStringLiteral("liveview_grid_popup")] = popupScene(
        {{"grid button", "gridButton"},
         {"grid settings", "gridSettingButton"},
         {"customize", "gridCustomize"},
         {"horizontal count up", "gridHorUp"},
         {"horizontal count up again", "gridHorUp"},
         {"vertical count up", "gridVerUp"}},
        [](ScreenRun& run) {
            run.add("custom rows", [&run] {
                QObject* w = run.window("liveViewWindow");
                return w->property("lvGDraw_Vertical_Num").toInt() == 4 &&
                       w->property("lvGDraw_horizontal_Num").toInt() == 3;
            });
        });
    table[QStringLiteral("liveview_guideline_popup")] = popupScene(
        {{"guide-line button", "guidelineButton"}, {"guide-line settings", "guidelineSettingButton"}},
        [](ScreenRun& run) { shown(run, "guide-line popup", "guideLinePopup"); });

    // The overlay photo: a picture of its own, unlike the live one.
    static QTemporaryDir folder;
    Scene overlay = liveViewScene(1);
    overlay.steps = [](ScreenRun& run) {
        const QString file = folder.filePath(QStringLiteral("OVERLAY.JPG"));
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor(20, 40, 120));
        QPainter p(&photo);
        p.setPen(QPen(Qt::white, 24));
        p.drawEllipse(photo.rect().adjusted(200, 100, -200, -100));
        p.drawLine(0, 400, 1200, 400);
        p.end();
        photo.save(file, "JPG");
        run.openLiveView();
        // The Overlay button opens the popup while no photo is chosen.
        press(run, "overlay button", "overlayButton");
        run.add("overlay popup", [&run, file] {
            QQuickItem* p = lvItem(run, "overlayPhotoPopup");
            if (p == nullptr || !p->isVisible())
                return false;
            run.window("liveViewWindow")->setProperty("lvOverSelectedFile", file);
            return true;
        });
        press(run, "open", "overlayOpen");
        run.add("photo with handles", [&run] {
            QQuickItem* frame = lvItem(run, "overlayPhotoFrame");
            return frame != nullptr && frame->isVisible() && frame->property("handlesVisible").toBool();
        });
        // Smaller, moved left, turned a little and more seen through, each slider dragged.
        const auto value = [&run](const char* name) {
            QObject* w = run.window("liveViewWindow");
            return w != nullptr ? w->property(name).toDouble() : 0.0;
        };
        drag(run, "scaling slider", "overlaySliderScaling", 60,
             [value] { return std::abs(value("lvOverlayPhotoScaling") - 60) <= 3; });
        drag(run, "X slider", "overlaySliderX", -60,
             [value] { return value("lvOverlayPhotoSpinBoxOldPosX") < -30; });
        drag(run, "rotation slider", "overlaySliderRotation", 15,
             [value] { return value("lvOverlayPhotoRotation") != 0; });
        drag(run, "ratio slider", "overlaySliderRatio", 0.6,
             [value] { return std::abs(value("lvOverlayPhotoAspectRatio") - 0.6) <= 0.03; });
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_overlay_photo")] = overlay;

    // A custom grid of 20 lines each way, 5 pixels thick: all 40 inside the picture.
    Scene grid20 = liveViewScene(1);
    grid20.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("20 lines of 5", [&run] {
            QObject* w = run.window("liveViewWindow");
            w->setProperty("lvGDraw_custom_on_off", true);
            w->setProperty("lvGDraw_3_3_on_off", false);
            w->setProperty("lvGDraw_horizontal_Num", 20);
            w->setProperty("lvGDraw_Vertical_Num", 20);
            w->setProperty("lvGDraw_thickness", 5);
            return true;
        });
        press(run, "grid button", "gridButton");
        shown(run, "grid", "gridIndicator");
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_grid20")] = grid20;

    // The 2 x 2 grid with its diagonals, then, while they show, thicker and in another colour
    // chosen in the colour dialog: the diagonals follow the bars.
    Scene gridDiagonals = liveViewScene(1);
    gridDiagonals.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "grid button", "gridButton");
        shown(run, "grid", "gridIndicator");
        press(run, "grid settings", "gridSettingButton");
        press(run, "2 x 2 with the diagonals", "grid2x2");
        press(run, "customize", "gridCustomize");
        for (const char* what : {"thicker", "thicker again", "thicker once more"})
            press(run, what, "gridThckUp");
        press(run, "colour", "gridColor");
        run.add("a colour chosen in the dialog", [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QColorDialog*>(w);
                if (dialog == nullptr || !dialog->isVisible())
                    continue;
                dialog->setCurrentColor(QColor(0x40, 0xff, 0x40));
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (buttons == nullptr || buttons->button(QDialogButtonBox::Ok) == nullptr)
                    return false;
                buttons->button(QDialogButtonBox::Ok)->click();
                return true;
            }
            return false;
        });
        run.add("the grid in that colour", [&run] {
            QObject* w = run.window("liveViewWindow");
            return w->property("lvGDraw_color").toString() == QLatin1String("#40ff40")
                   && w->property("lvGDraw_thickness").toInt() == 5
                   && w->property("lvGDraw_Diagonal_on_off").toBool();
        });
        press(run, "popup closed", "gridPopupClose");
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_grid_diagonals")] = gridDiagonals;

    // The camera shows its menu and the "live view only" icon is clicked twice: the panel is
    // back, the AF frame stays off the camera's menu.
    Scene menuIcon = liveViewScene(1);
    menuIcon.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("the camera's menu", [&run] {
            reportStatus(run.camera(), kStatusMenu);
            return true;
        });
        run.add("menu taken", [&run] {
            return run.window("liveViewWindow")->property("cameraStatusValue").toInt() == kStatusMenu;
        });
        for (const char* what : {"live view only", "the panel again"}) {
            run.add(what, [&run] {
                QQuickItem* picture = lvItem(run, "pictureMouse");
                QQuickItem* icon = lvItem(run, "unshowAFFrameControlPanel");
                if (picture == nullptr || icon == nullptr)
                    return false;
                static int moves = 0;
                QTest::mouseMove(picture->window(),
                                 picture->mapToScene(QPointF(picture->width() / 2 + (++moves % 2) * 20, 40)).toPoint());
                return icon->isVisible() && ScreenRun::mouseClick(icon);
            });
        }
        run.add("panel shown", [&run] {
            return run.window("liveViewWindow")->property("showControlPanel").toBool();
        });
        // Taken once the icon row has gone again.
        saveLiveView(run, [&run] {
            QQuickItem* icons = lvItem(run, "iconRow");
            return icons != nullptr && !icons->isVisible();
        });
    };
    table[QStringLiteral("liveview_menu_icon")] = menuIcon;

    Scene mfZoom = liveViewScene(1);
    mfZoom.prepareCamera = [](sim::Camera& camera, size_t) {
        camera.api().inUse().liveView().setTint(1);
        defineSetting(camera, kFocusModeTag, kCameraFocusMf);
    };
    mfZoom.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("MF Zoom offered", [&run] {
            QQuickItem* b = lvItem(run, "mfZoomButton");
            return b != nullptr && b->isEnabled();
        });
        press(run, "MF Zoom", "mfZoomButton");
        shown(run, "magnification", "mfScaleText");
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_mf_zoom")] = mfZoom;

    Scene quality = liveViewScene(1);
    quality.steps = [](ScreenRun& run) {
        run.openLiveView();
        run.add("quality offered", [&run] {
            QQuickItem* b = lvItem(run, "imageQualityButton");
            return b != nullptr && b->isVisible() && b->isEnabled();
        });
        press(run, "quality button", "imageQualityButton");
        run.add("quality popup", [&run] {
            QQuickItem* p = lvItem(run, "liveViewOptionPopup");
            return p != nullptr && p->isVisible() && !p->property("growing").toBool();
        });
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_quality_popup")] = quality;

    Scene guideDrag = liveViewScene(1);
    guideDrag.steps = [](ScreenRun& run) {
        run.openLiveView();
        press(run, "guide-line button", "guidelineButton");
        // The first vertical line taken and moved to about 60 %, the button still held.
        run.add("a line held", [&run] {
            QQuickItem* line = lvItem(run, "guideLine_horizontal1");
            QQuickItem* lines = lvItem(run, "guideLineIndicator");
            if (line == nullptr || lines == nullptr || !line->isVisible() || lines->width() < 100)
                return false;
            QWindow* w = line->window();
            const QPoint from = line->mapToScene(QPointF(line->width() / 2, line->height() / 2)).toPoint();
            const QPoint to = lines->mapToScene(QPointF(lines->width() * 0.6, lines->height() * 0.4)).toPoint();
            QTest::mousePress(w, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 6; ++i)
                QTest::mouseMove(w, from + (to - from) * i / 6);
            return true;
        });
        run.add("the label follows", [&run] {
            QQuickItem* label = lvItem(run, "guideLineLabel_horizontal1");
            return label != nullptr && label->isVisible();
        });
        saveLiveView(run);
    };
    table[QStringLiteral("liveview_guideline_drag")] = guideDrag;

    // Power saving with the tether mode off: the panel is off and live view paused.
    Scene tetherOff = liveViewScene(1);
    tetherOff.profile = "power_saving_tether_off";
    tetherOff.steps = [](ScreenRun& run) {
        run.add("live-view window", [&run] {
            QQuickWindow* w = run.quickWindow("liveViewWindow");
            if (w == nullptr)
                return false;
            if (!w->isVisible())
                QMetaObject::invokeMethod(run.window("mainWindow"), "toggleLiveView");
            return w->isVisible();
        });
        run.add("panel off, live view paused", [&run] {
            QQuickItem* tools = lvItem(run, "panelTools");
            return tools != nullptr && !tools->isEnabled() &&
                   run.adapter->liveViewManager()->videoImageStatus() == LiveViewManager::VIS_Pause;
        });
        // Paused: no live frames come, so the picture is saved once the window has painted.
        run.waitPainted("paused window painted", [&run] { return run.quickWindow("liveViewWindow"); });
        run.add("saved window", [&run] { return run.saveWindow(run.quickWindow("liveViewWindow")); });
    };
    table[QStringLiteral("liveview_tether_off")] = tetherOff;
}

}  // namespace krv::test
