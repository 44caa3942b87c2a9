// The white-balance adjustment window opened with the main window's "WB Tuning" button over a
// camera that reports an adjustment of its own: wb_popup (amber 4, green 4: the pointer off the
// centre and the value text below) and wb_popup_iaplus (intelligent auto plus: the strip with
// the separate amber-blue value, blue 3). Each scene waits until the window shows the camera's
// values before it is saved.
#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

#include <utility>
#include <vector>

#include "connected_screens.h"

namespace krv::test {

namespace {

constexpr uint32_t kIntelligentAutoMode = 0x02000084;
constexpr uint32_t kWbAdjustAB = 0x02000053;
constexpr uint32_t kWbAdjustGM = 0x02000054;
constexpr uint32_t kWbAdjustABSep = 0x02000055;
constexpr uint16_t kCameraIntelligentAuto = 7;
constexpr uint16_t kCameraIntelligentAutoPlus = 1;
// Adjustment steps as the camera sends them: bit 15 marks the amber / magenta side.
constexpr uint16_t kCameraMinus4 = 0x8004;
constexpr uint16_t kCameraPlus4 = 4;
constexpr uint16_t kCameraPlus3 = 3;

// Opens the window with the button, waits for the values and the value text, then saves it.
void openAndSave(ScreenRun& run, int ab, int gm, QString text) {
    run.add("pointer away", [] {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        return true;
    });
    run.add("WB tuning button", [&run] { return run.click("btnWBAdjust"); });
    run.add("the camera's adjustment in the window", [ab, gm, text] {
        QQuickWindow* w = ScreenRun::dialog("KTMainWBPopup");
        if (w == nullptr)
            return false;
        QQuickItem* value = findQuickItem(w->contentItem(), QStringLiteral("valueText"));
        return w->property("valAB").toInt() == ab && w->property("valGM").toInt() == gm &&
               value != nullptr && value->property("text").toString() == text;
    });
    run.savePainted("WB tuning window picture", [] { return ScreenRun::dialog("KTMainWBPopup"); });
}

// A camera with those settings; the window opened and saved once it shows `ab`, `gm`, `text`.
Scene wbScene(std::vector<std::pair<uint32_t, uint16_t>> settings, int ab, int gm, QString text) {
    Scene s;
    s.prepareCamera = [settings](sim::Camera& camera, size_t) {
        for (const auto& [tag, value] : settings)
            defineSetting(camera, tag, value);
    };
    s.steps = [ab, gm, text](ScreenRun& run) { openAndSave(run, ab, gm, text); };
    return s;
}

}  // namespace

void addWbScenes(SceneTable& table) {
    table[QStringLiteral("wb_popup")] =
        wbScene({{kRecordingMode, kCameraProgramAE}, {kWbAdjustAB, kCameraMinus4},
                 {kWbAdjustGM, kCameraPlus4}},
                6, 14, QStringLiteral("A4,G4"));
    // Green-magenta stays at the centre in this mode; its value is not shown.
    table[QStringLiteral("wb_popup_iaplus")] =
        wbScene({{kRecordingMode, kCameraIntelligentAuto},
                 {kIntelligentAutoMode, kCameraIntelligentAutoPlus},
                 {kWbAdjustABSep, kCameraPlus3}},
                13, 10, QStringLiteral("B3"));
}

}  // namespace krv::test
