// The AF frame overlay of the live-view window on the real adapter against a simulated camera:
// a click in 1-point mode reaches the camera as the area sequence at the click's per-mille
// position, a drag in MF mode as the MF-assist sequence, a refused area end leaves the mode, and
// a new preset of the camera's AF information redraws the overlay.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <memory>
#include <set>

#include "composition/back_end.h"
#include "model/camera_in_use.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using DA = DeviceAdapter;

namespace {

using krv::test::kAfAreaTag;
// Camera values of the AF area setting.
constexpr uint64_t kAreaOnePoint = 0;
constexpr uint64_t kAreaFace = 1;

constexpr int kModePointOne = 1;
constexpr int kModeFace = 10;
constexpr int kModeFaceAf = 12;
constexpr int kModeMf = 31;

class AfFrameSim : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        // Without power saving: a camera in power saving with its tether mode off takes no
        // clicks on the picture.
        camera = &addProfileCamera("no_power_saving", "KVAFW001");
        connectedUuid = connectCamera(0, true);
        ASSERT_FALSE(connectedUuid.isEmpty());
        registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/qml/liveview/KTLiveViewWindow.qml")));
        window.reset(component.createWithInitialProperties(
            {{QStringLiteral("adapter"), QVariant::fromValue<QObject*>(adapter.get())},
             {QStringLiteral("lvInfo"), QVariant::fromValue<QObject*>(nullptr)},
             {QStringLiteral("settings"), QVariant::fromValue<QObject*>(nullptr)}}));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        frame = window->findChild<QQuickItem*>(QStringLiteral("afframe"));
        ASSERT_NE(frame, nullptr);
        // No live picture arrives here: the overlay gets a size of its own, 1000 x 1000, so that
        // pixels and per-mille agree.
        QQmlProperty(frame, QStringLiteral("anchors.fill")).write(QVariant::fromValue<QObject*>(nullptr));
        frame->setSize(QSizeF(1000, 1000));
    }
    void TearDown() override {
        window.reset();
        engine.reset();
        CaptureFixture::TearDown();
    }

    void areaMode(uint64_t value) {
        setSetting(*camera, kAfAreaTag, value);
        ASSERT_EQ(adapter->adp_KRV_func_api_AF_Config_GetCapability(), DA::Ternary_True);
        ASSERT_EQ(adapter->adp_KRV_func_api_Get_AFAE_DisplayState(), DA::Ternary_True);
        delivered();
        QMetaObject::invokeMethod(window.get(), "cameraValueGetComplete");
    }
    // The camera shows `preset` and the adapter reads both records, as on their events.
    void preset(const char* name) {
        ASSERT_TRUE(camera->api().inUse().afPreset(*camera, name));
        ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
        ASSERT_EQ(adapter->adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
        delivered();
    }
    void call(const char* method, int x, int y) {
        QMetaObject::invokeMethod(frame, method, Q_ARG(QVariant, x), Q_ARG(QVariant, y));
    }
    std::vector<krv::sim::ControlRecord> controls(uint32_t from, uint32_t to) {
        std::vector<krv::sim::ControlRecord> out;
        for (const auto& c : camera->api().controls())
            if (c.code >= from && c.code <= to)
                out.push_back(c);
        return out;
    }
    int mode() { return frame->property("mode").toInt(); }
    QQuickItem* piece(const char* name) {
        return frame->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // The face frames are the overlay's repeater's items, not its QObject children.
    QQuickItem* face(int i) {
        QVariant item;
        QMetaObject::invokeMethod(frame, "faceFrame", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, i));
        return qvariant_cast<QQuickItem*>(item);
    }

    krv::sim::Camera* camera = nullptr;
    QString connectedUuid;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;
    QQuickItem* frame = nullptr;
};

TEST_F(AfFrameSim, AClickInOnePointModeSendsTheAreaSequence) {
    areaMode(kAreaOnePoint);
    ASSERT_EQ(mode(), kModePointOne);
    call("mouseClicked", 250, 600);
    const auto sent = controls(0x030000A1, 0x030000A5);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].code, 0x030000A1u);
    EXPECT_EQ(sent[1].code, 0x030000A2u);
    EXPECT_EQ(sent[2].code, 0x030000A4u);
    ASSERT_GE(sent[0].params.size(), 2u);
    EXPECT_EQ(sent[0].params[0], 250u);
    EXPECT_EQ(sent[0].params[1], 600u);
    EXPECT_EQ(sent[1].params[0], 250u);
    EXPECT_EQ(sent[1].params[1], 600u);
}

TEST_F(AfFrameSim, ADragInMfModeSendsTheAssistSequence) {
    QMetaObject::invokeMethod(frame, "changeMode", Q_ARG(QVariant, kModeMf));
    ASSERT_EQ(mode(), kModeMf);
    call("mousePressed", 100, 200);
    call("mouseDragged", 300, 300);
    call("mouseReleased", 1200, 500);
    const auto sent = controls(0x03000051, 0x03000056);
    std::vector<uint32_t> codes;
    for (const auto& c : sent)
        codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x03000051, 0x03000053, 0x03000054, 0x03000055}));
    // The start moves to the press; the release's position is limited to 999.
    ASSERT_GE(sent[1].params.size(), 2u);
    EXPECT_EQ(sent[1].params[0], 999u);
    EXPECT_EQ(sent[1].params[1], 500u);
}

TEST_F(AfFrameSim, ARefusedAreaEndLeavesTheMode) {
    areaMode(kAreaFace);
    ASSERT_EQ(mode(), kModeFace);
    camera->api().inUse().refuseControl(0x030000A4);
    call("mouseClicked", 500, 500);
    EXPECT_EQ(controls(0x030000A1, 0x030000A5).size(), 3u);
    EXPECT_EQ(mode(), kModeFace);
    camera->api().inUse().clearRefusals();
    call("mouseClicked", 500, 500);
    EXPECT_EQ(mode(), kModeFaceAf);
}

TEST_F(AfFrameSim, ANewPresetRedrawsTheOverlay) {
    areaMode(kAreaOnePoint);
    preset("1point");
    QQuickItem* one = piece("center_rect");
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_EQ(frame->property("center_x").toInt(), 300);
    EXPECT_EQ(frame->property("center_y").toInt(), 400);
    EXPECT_EQ(one->property("sq_mode").toInt(), 2);  // green corner brackets
    // Face mode with a green main face and two detected faces.
    areaMode(kAreaFace);
    preset("face");
    EXPECT_EQ(mode(), kModeFace);
    QQuickItem* main = face(0);
    QQuickItem* second = face(1);
    QQuickItem* third = face(2);
    ASSERT_TRUE(main && second && third);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->property("sq_mode").toInt(), 2);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->property("sq_mode").toInt(), 1);
    EXPECT_TRUE(third->isVisible());
    EXPECT_FALSE(face(3)->isVisible());
}

}  // namespace

namespace {

TEST_F(AfFrameSim, AClickMovesTheCamerasAreaAndTheNextInformationDrawsItThere) {
    areaMode(kAreaOnePoint);
    preset("1point");
    ASSERT_EQ(frame->property("center_x").toInt(), 300);
    call("mouseClicked", 700, 250);
    // The camera's next AF information, as read on its events.
    ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(adapter->adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    delivered();
    EXPECT_EQ(frame->property("center_x").toInt(), 700);
    EXPECT_EQ(frame->property("center_y").toInt(), 250);
    EXPECT_TRUE(piece("center_rect")->isVisible());
}

}  // namespace

namespace {

// The camera's own events drive the overlay, as with karvo-camsim's "set" and "af" commands:
// the AF area mode changed on the camera switches the overlay's mode, and after a click the
// camera's next AF information draws the frame where the click put the area.
TEST_F(AfFrameSim, TheCamerasEventsSwitchTheModeAndDrawTheMovedArea) {
    // Single view over USB: no event filter is ever sent, the camera's AF events come as they are.
    startWorker();
    ASSERT_TRUE(camera->api().dial(*camera, kAfAreaTag, kAreaOnePoint));
    ASSERT_TRUE(krv::test::pumpUntil([&] { return mode() == kModePointOne; }, 10000)) << mode();
    // Face detection, drawn as focused when the camera's AF information says so.
    ASSERT_TRUE(camera->api().dial(*camera, kAfAreaTag, kAreaFace));
    EXPECT_TRUE(krv::test::pumpUntil([&] { return mode() == kModeFace || mode() == kModeFaceAf; },
                                     10000))
        << mode();
    ASSERT_TRUE(camera->api().dial(*camera, kAfAreaTag, kAreaOnePoint));
    ASSERT_TRUE(krv::test::pumpUntil([&] { return mode() == kModePointOne; }, 10000)) << mode();

    ASSERT_TRUE(camera->api().inUse().afPreset(*camera, "1point"));
    ASSERT_TRUE(krv::test::pumpUntil([&] { return frame->property("center_x").toInt() == 300; }, 10000));
    EXPECT_EQ(frame->property("center_y").toInt(), 400);

    call("mouseClicked", 700, 250);
    EXPECT_TRUE(krv::test::pumpUntil(
        [&] {
            return frame->property("center_x").toInt() == 700 &&
                   frame->property("center_y").toInt() == 250;
        },
        10000))
        << frame->property("center_x").toInt() << "," << frame->property("center_y").toInt();
    EXPECT_EQ(mode(), kModePointOne);
    EXPECT_TRUE(piece("center_rect")->isVisible());
}

}  // namespace

namespace {

// Multi-view on the LAN holds the AF events back with the filter of kind 1; back in single view
// the empty filter lets them through again, and the overlay follows the camera once more.
TEST_F(AfFrameSim, TheSingleViewFilterLetsTheAfEventsThroughAgain) {
    startWorker();
    setFollower(connectedUuid, true, true);
    listSerials({QStringLiteral("KVAFW001")});
    ASSERT_TRUE(camera->api().dial(*camera, kAfAreaTag, kAreaOnePoint));
    ASSERT_TRUE(krv::test::pumpUntil([&] { return mode() == kModePointOne; }, 10000)) << mode();

    ASSERT_EQ(adapter->applyEventTypeFilterToAllCameras(true), DA::Ternary_True);
    auto filter = camera->api().inUse().eventFilter();
    EXPECT_EQ(filter.first, 1u);
    EXPECT_EQ(filter.second, (std::set<uint32_t>{0x01000010, 0x020001D0}));

    ASSERT_EQ(adapter->applyEventTypeFilterToAllCameras(false), DA::Ternary_True);
    filter = camera->api().inUse().eventFilter();
    EXPECT_EQ(filter.first, 0u);
    EXPECT_TRUE(filter.second.empty());
    ASSERT_TRUE(camera->api().inUse().afPreset(*camera, "1point"));
    EXPECT_TRUE(krv::test::pumpUntil(
        [&] {
            return frame->property("center_x").toInt() == 300 &&
                   frame->property("center_y").toInt() == 400;
        },
        10000))
        << frame->property("center_x").toInt() << "," << frame->property("center_y").toInt();
}

}  // namespace
