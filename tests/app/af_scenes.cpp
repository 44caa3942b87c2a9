// AF frame overlay scenes: the live-view window of a connected simulated camera with one of the
// simulator's AF presets, sent to the application as the camera sends it (its AF-information and
// AF-frame events) once the window shows the camera's frames. The camera's focus settings (AF
// mode, AF area, metering, AF-frame colour, the pinpoint inset's ratio) are set before it is
// plugged in; 315-frame scenes use the camera with the 315-frame grid, PDAF and point scope.
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "connected_screens.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"
#include "support/quick_items.h"

namespace krv::test {

namespace {

constexpr uint32_t kFocusMode = 0x02000071;
constexpr uint32_t kAfArea = 0x02000072;
constexpr uint32_t kCustomPattern = 0x02000074;
constexpr uint32_t kAfFrameColour = 0x02000079;
constexpr uint32_t kMetering = 0x020000B1;
constexpr uint32_t kPinpAspect = 0x02000128;

// Camera values.
constexpr uint64_t kFocusAfS = 4;
constexpr uint64_t kFocusMf = 3;
constexpr uint64_t kAreaOnePoint = 0;
constexpr uint64_t kAreaFace = 1;
constexpr uint64_t kAreaTracking = 2;
constexpr uint64_t kAreaPinpoint = 3;
constexpr uint64_t kAreaCustom = 5;
constexpr uint64_t kArea225 = 6;
constexpr uint64_t kAreaOnePointAux = 14;
constexpr uint64_t kAreaVertHori = 15;
constexpr uint64_t kAreaFullArea = 21;
constexpr uint64_t kPatternCustom1 = 4;
constexpr uint64_t kMeteringPattern = 1;
constexpr uint64_t kMeteringSpot = 0;
constexpr uint64_t kColourRed = 8;
constexpr uint64_t kPinp3To2 = 2;
constexpr uint64_t kPinp16To9 = 3;

struct AfShot {
    const char* name;    // scene, saved as screenshot_<name>.png
    const char* preset;  // the simulator's AF preset
    const char* piece;   // the overlay's piece the preset shows
    bool frames315 = false;
    uint64_t focus = kFocusAfS;
    uint64_t area = kAreaOnePoint;
    uint64_t metering = kMeteringPattern;
    uint64_t colour = 0;
    uint64_t pinpAspect = 0;
    bool gridClick = false;   // the grid's centre cell clicked: the selection shows
    bool areaButton = false;  // the panel's AF Area button checked: the custom cells show
};

QQuickItem* afFrame(ScreenRun& run) {
    QQuickWindow* w = run.quickWindow("liveViewWindow");
    return w != nullptr ? findQuickItem(w->contentItem(), QStringLiteral("afframe")) : nullptr;
}

QQuickItem* afPiece(ScreenRun& run, const char* name) {
    QQuickItem* frame = afFrame(run);
    return frame != nullptr ? findQuickItem(frame, QString::fromLatin1(name)) : nullptr;
}

// A click on the 225-point grid's centre cell, in the grid's own coordinates.
bool clickCentreCell(ScreenRun& run) {
    QQuickItem* frame = afFrame(run);
    QQuickItem* grid = afPiece(run, "afframe225");
    if (frame == nullptr || grid == nullptr)
        return false;
    QVariant cell;
    QMetaObject::invokeMethod(frame, "cell", Q_RETURN_ARG(QVariant, cell), Q_ARG(QVariant, 7 * 15 + 7));
    auto* item = qvariant_cast<QQuickItem*>(cell);
    if (item == nullptr || item->width() <= 0)
        return false;
    const QPointF at = item->mapToItem(grid, QPointF(item->width() / 2, item->height() / 2));
    QMetaObject::invokeMethod(frame, "gridClicked", Q_ARG(QVariant, at.x()), Q_ARG(QVariant, at.y()));
    return true;
}

Scene afScene(const AfShot& shot) {
    Scene s;
    s.openGL = true;
    if (shot.frames315)
        s.profile = "af_315_pdaf";
    s.prepareCamera = [shot](sim::Camera& camera, size_t) {
        defineSetting(camera, kFocusMode, shot.focus);
        defineSetting(camera, kAfArea, shot.area);
        if (shot.area == kAreaCustom)
            defineSetting(camera, kCustomPattern, kPatternCustom1);
        defineSetting(camera, kMetering, shot.metering);
        defineSetting(camera, kAfFrameColour, shot.colour);
        defineSetting(camera, kPinpAspect, shot.pinpAspect);
    };
    s.steps = [shot](ScreenRun& run) {
        run.openLiveView();
        if (shot.areaButton) {
            run.add("AF Area button", [&run] {
                QObject* w = run.window("liveViewWindow");
                QObject* panel = w != nullptr ? w->property("controlPanel").value<QObject*>() : nullptr;
                if (panel == nullptr)
                    return false;
                QMetaObject::invokeMethod(panel, "setAfAreaButtonCheck", Q_ARG(QVariant, true));
                return true;
            });
        }
        // The camera shows the preset and tells the application, as it tells every change.
        run.add("AF preset", [&run, shot] {
            return run.camera().api().inUse().afPreset(run.camera(), shot.preset);
        });
        run.waitShown("the preset's piece on the overlay", "liveViewWindow", shot.piece);
        if (shot.gridClick)
            run.add("a click on the grid", [&run] { return clickCentreCell(run); });
        // A few more moving frames under the overlay.
        run.saveLive("liveViewWindow");
    };
    return s;
}

}  // namespace

void addAfScenes(SceneTable& table) {
    const AfShot shots[] = {
        {.name = "af_1point", .preset = "1point", .piece = "center_rect"},
        {.name = "af_1point_aux", .preset = "1point_aux", .piece = "center_aux_rect",
         .area = kAreaOnePointAux},
        {.name = "af_face", .preset = "face", .piece = "face_box", .area = kAreaFace},
        {.name = "af_tracking", .preset = "tracking", .piece = "chase_detect_rect",
         .area = kAreaTracking},
        {.name = "af_pinpoint_inset", .preset = "pinpoint_inset", .piece = "pinpointZoom",
         .area = kAreaPinpoint, .pinpAspect = kPinp3To2},
        {.name = "af_225", .preset = "225", .piece = "afframe225", .area = kArea225,
         .gridClick = true},
        {.name = "af_225_focus", .preset = "225_focus", .piece = "afframe225", .area = kArea225},
        {.name = "af_custom", .preset = "custom", .piece = "afframe225", .area = kAreaCustom,
         .areaButton = true},
        {.name = "af_zone_outline", .preset = "zone_vert", .piece = "zone_outer",
         .frames315 = true, .area = kAreaVertHori},
        {.name = "af_fullarea_pdaf", .preset = "fullarea_pdaf", .piece = "afframePDAF",
         .frames315 = true, .area = kAreaFullArea},
        {.name = "af_mf_drag", .preset = "mf_drag", .piece = "frame_drag", .focus = kFocusMf},
        {.name = "af_mfz", .preset = "mfz", .piece = "pinpointZoom", .focus = kFocusMf,
         .pinpAspect = kPinp16To9},
        {.name = "af_pscope", .preset = "pscope", .piece = "small_frame", .frames315 = true},
        {.name = "af_spot", .preset = "1point", .piece = "center_plus",
         .metering = kMeteringSpot},
        // Before the camera focuses: a focused frame is green whatever the user's colour.
        {.name = "af_color_red", .preset = "1point_idle", .piece = "center_rect",
         .colour = kColourRed},
    };
    for (const AfShot& s : shots)
        table[QString::fromLatin1(s.name)] = afScene(s);
}

}  // namespace krv::test
