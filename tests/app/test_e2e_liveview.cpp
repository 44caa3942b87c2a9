// Live view from the root document down to a simulated USB camera and a LAN camera whose live
// view comes over DTLS, inside the namespace harness: both are connected through the search
// list, the main window's button opens the live-view window, the cameras' tinted frames reach
// the window's video sink, the panel's lens zoom reaches the current camera, multi-view shows
// both cameras checked for live view in the camera list, a click on the other tile switches the camera, and closing the main window
// stops live view on both.
#include <QQuickWindow>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <optional>
#include <set>

#include "e2e_root_fixture.h"
#include "lan/live_view_streamer.h"
#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "model/api_operations.h"
#include "model/camera_in_use.h"
#include "support/camera_tint.h"

using namespace karvotether;
using krv::test::meanOf;
using krv::test::middleOf;
using krv::test::nearestTint;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kLiveViewControl = 0x9412;
constexpr uint32_t kLiveViewStart = 0x0D000010;
constexpr uint32_t kLiveViewStop = 0x0D000011;
constexpr uint32_t kZoomStart = 0x03000081;
constexpr uint32_t kZoomStop = 0x03000082;
constexpr uint32_t kUsbTint = 1;
constexpr uint32_t kLanTint = 2;
const QString kUsbSerial = QStringLiteral("USB0000024");
const QString kLanSerial = QStringLiteral("LAN0000024");

class LiveViewE2E : public krv::test::UsbAndLanRootApp {
protected:
    // Cameras without power saving: live view and the panel are the user's at once.
    LiveViewE2E() {
        profileName = "no_power_saving";
        usbSerial = kUsbSerial.toStdString();
        lanSerial = kLanSerial.toStdString();
    }
    void prepareCameras() override {
        usbCamera->api().inUse().liveView().setTint(kUsbTint);
        lanCamera->api().inUse().liveView().setTint(kLanTint);
    }

    LiveViewManager* manager() { return adapter->liveViewManager(); }
    QQuickWindow* liveViewWindow() { return qobject_cast<QQuickWindow*>(window("liveViewWindow")); }
    QQuickItem* liveViewItem(const char* name) {
        QQuickWindow* w = liveViewWindow();
        return w != nullptr ? findItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
    }
    uint32_t currentTint() {
        return adapter->camCurrentSelectedSerialNo() == kUsbSerial ? kUsbTint : kLanTint;
    }
    std::shared_ptr<krv::sim::Camera> currentCamera() {
        return adapter->camCurrentSelectedSerialNo() == kUsbSerial ? usbCamera : lanCamera;
    }
    // Frames of the current camera drawn on the canvas and handed to the window's sink.
    bool framesShown() {
        return pumpUntil(
            [&] {
                VideoAdapter* video = adapter->videoSource();
                QVideoSink* sink = video != nullptr ? video->videoSink() : nullptr;
                return manager()->videoImageStatus() == LiveViewManager::VIS_Start &&
                       sink != nullptr && sink->videoFrame().isValid() &&
                       video->sinkFrames() >= 3;
            },
            30000);
    }
    size_t liveViewControls(krv::sim::Camera& camera, uint32_t code) {
        size_t n = 0;
        for (const auto& op : camera.history()) {
            if (op.code == kLiveViewControl && !op.params.empty() && op.params[0] == code)
                ++n;
        }
        return n;
    }
    std::vector<krv::sim::ControlRecord> controls(krv::sim::Camera& camera, uint32_t code) {
        std::vector<krv::sim::ControlRecord> out;
        for (const auto& c : camera.api().controls()) {
            if (c.code == code)
                out.push_back(c);
        }
        return out;
    }
    // A press and release of the mouse on the middle of a live-view item.
    void pressAndRelease(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(liveViewWindow(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(liveViewWindow(), Qt::LeftButton, {}, at);
    }
    // Connects both cameras and opens the live-view window with the main window's button.
    bool liveViewOpen() {
        connectAll();
        if (IsSkipped() || HasFatalFailure())
            return false;
        EXPECT_TRUE(pumpUntil([&] { return liveViewWindow() != nullptr; }));
        if (liveViewWindow() == nullptr)
            return false;
        if (!liveViewWindow()->isVisible())
            QMetaObject::invokeMethod(window("mainWindow"), "toggleLiveView");
        EXPECT_TRUE(pumpUntil([&] { return liveViewWindow()->isVisible(); }));
        return liveViewWindow()->isVisible();
    }

};

}  // namespace

TEST_F(LiveViewE2E, BothCamerasShowTheirPicturesAndClosingStopsThem) {
    if (!liveViewOpen())
        return;

    // Single view: the current camera's tint fills the canvas handed to the sink.
    ASSERT_TRUE(framesShown()) << "status " << manager()->videoImageStatus();
    // The first frames may still be another camera's while the selection settles.
    uint32_t shown = 0;
    EXPECT_TRUE(pumpUntil(
        [&] {
            const QImage single = manager()->canvasCopy();
            shown = nearestTint(meanOf(single, middleOf(single.rect())));
            return shown == currentTint();
        },
        10000))
        << "canvas tint " << shown << ", current camera's " << currentTint();

    // The panel's lens zoom: a press and a release on T reach the current camera as the zoom
    // start (tele, middle speed) and one stop.
    std::shared_ptr<krv::sim::Camera> current = currentCamera();
    const size_t stopsBefore = controls(*current, kZoomStop).size();
    ASSERT_TRUE(controls(*current, kZoomStart).empty());
    QQuickItem* tele = liveViewItem("zoomTele");
    ASSERT_NE(tele, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return tele->isVisible() && tele->isEnabled(); }, 10000));
    pressAndRelease(tele);
    const auto starts = controls(*current, kZoomStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].params, (std::vector<uint32_t>{uint32_t(Utilities::ZOOM_DIR_TELE),
                                                        uint32_t(Utilities::ZOOM_SPEED_MID)}));
    EXPECT_EQ(controls(*current, kZoomStop).size(), stopsBefore + 1);

    // Multi-view: the camera list's live-view boxes checked for all, both cameras, each in its
    // own cell.
    QObject* list = window("cameraListWindow");
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "showPopup");
    if (!list->property("allLiveView").toBool())
        QMetaObject::invokeMethod(list, "liveViewAllClicked");
    ASSERT_TRUE(list->property("allLiveView").toBool());
    // The adapter drops a mode change for a while after a camera's status changed: the user
    // clicks again.
    for (int i = 0; i < 20 && !adapter->isMultiviewMode(); ++i) {
        ASSERT_EQ(adapter->setLiveviewMode_Async(true), DeviceAdapter::Ternary_True);
        pumpUntil([&] { return adapter->isMultiviewMode(); }, 1500);
    }
    ASSERT_TRUE(adapter->isMultiviewMode());
    LiveViewManager::Geometry geometry;
    const auto cells = LiveViewManager::planLayout(2, false, 0, 0, &geometry);
    ASSERT_EQ(cells.size(), 2);
    std::set<uint32_t> tints;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const QImage canvas = manager()->canvasCopy();
            if (canvas.size() != QSize(1280, 480))
                return false;
            tints.clear();
            for (const auto& cell : cells)
                tints.insert(nearestTint(meanOf(canvas, middleOf(cell.rect))));
            return tints == std::set<uint32_t>{kUsbTint, kLanTint};
        },
        30000))
        << "tints seen: " << tints.size() << ", canvas " << manager()->canvasCopy().width() << "x"
        << manager()->canvasCopy().height() << ", tiles " << manager()->tiles().size()
        << ", split mode " << manager()->splitMode();
    EXPECT_GE(lanCarrier->liveView().framesSent(), 1u);

    // A click on the other camera's tile makes it the current camera.
    QObject* lv = window("liveViewWindow");
    QQuickItem* image = liveViewItem("imageLV");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return image->property("sourceRect").toRectF().width() > 0; }));
    const QRectF content = image->property("contentRect").toRectF();
    const QRectF source = image->property("sourceRect").toRectF();
    const QString before = adapter->camCurrentSelectedSerialNo();
    const int currentIndex = adapter->camera_list_get_camera_current_dev_index();
    // A tile answers a hit test once its picture is drawn; a re-layout of the grid clears them
    // all until the next frames, and a click in that moment falls on no camera.
    const auto otherCell = [&]() -> std::optional<QPoint> {
        std::optional<QPoint> other;
        int hits = 0;
        for (const auto& cell : cells) {
            const QPoint centre = cell.rect.center();
            const int devIndex = manager()->getCameraDevIndex(centre.x(), centre.y());
            if (devIndex < 0)
                return std::nullopt;
            ++hits;
            if (devIndex != currentIndex)
                other = centre;
        }
        return hits == int(cells.size()) ? other : std::nullopt;
    };
    bool switched = false;
    for (int attempt = 0; attempt < 3 && !switched; ++attempt) {
        std::optional<QPoint> centre;
        ASSERT_TRUE(pumpUntil([&] { return (centre = otherCell()).has_value(); }, 15000));
        const QPointF at = image->mapToItem(lv->property("contentItem").value<QQuickItem*>(),
                                            QPointF(content.x() + centre->x() * content.width() / source.width(),
                                                    content.y() + centre->y() * content.height() / source.height()));
        QMetaObject::invokeMethod(lv, "multiViewClick", Q_ARG(QVariant, at.x()), Q_ARG(QVariant, at.y()));
        // The switch runs on library time: seconds at the program's fourth on a loaded machine.
        switched = pumpUntil([&] { return adapter->camCurrentSelectedSerialNo() != before; }, 20000);
    }
    EXPECT_TRUE(switched);

    // Closing the main window ends live view on both cameras.
    const size_t usbStops = liveViewControls(*usbCamera, kLiveViewStop);
    EXPECT_GE(liveViewControls(*usbCamera, kLiveViewStart), 1u);
    EXPECT_TRUE(lanCarrier->liveView().streaming());
    QMetaObject::invokeMethod(window("mainWindow"), "close");
    ASSERT_TRUE(pumpUntil([&] { return quits > 0; }, 15000));
    EXPECT_GT(liveViewControls(*usbCamera, kLiveViewStop), usbStops);
    EXPECT_FALSE(lanCarrier->liveView().streaming());
}
