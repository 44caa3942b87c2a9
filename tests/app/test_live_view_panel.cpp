// The live-view window's control panel as the program builds it: the real window document over
// the real adapter and a simulated camera. What the camera and the adapter report reaches the
// panel (menu and AF rows, the histogram's height, the lens zoom, the offered live-view
// qualities), and the panel's controls reach the camera (a quality choice, MF zoom by the AF
// overlay's mode, the magnification arrows in tenths within the camera's range, MF adjust by
// focus mode and AF area, tether off, the drive mode's focus select, a guide line dragged to an
// edge), the white set's cursor follows its mode, and the window ends a camera menu it leaves
// shown when it hides.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "composition/back_end.h"
#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "model/camera_in_use.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "support/capture_fixture.h"
#include "support/quick_items.h"

using namespace karvotether;
using DA = DeviceAdapter;
using krv::test::pumpUntil;
using Images = std::vector<krv::sim::CameraInUse::TransferImage>;

namespace {

constexpr uint32_t kFocusModeTag = 0x02000071;
using krv::test::kAfAreaTag;
constexpr uint32_t kDriveModeTag = 0x02000081;
constexpr uint16_t kTransferImageSet = 0x9415;
constexpr uint32_t kLiveViewStart = 0x0D000010;
// Camera values of the focus modes and AF areas (the adapter's tables).
constexpr uint64_t kCamAfS = 4, kCamAfC = 5, kCamMf = 3;
constexpr uint64_t kCamOnePoint = 0, kCamFace = 1, kCamPinpoint = 3, kCamFullArea = 21;

using krv::test::liveViewResolution;
constexpr uint16_t kSettingChanged = 0xC107;
constexpr uint32_t kWhiteBalanceTag = 0x02000051;
constexpr uint32_t kWhiteBalanceGroup = 0x02000050;
constexpr uint32_t kAfFrameGroup = 0x020001D0;
// Camera values of white balances (the adapter's table): auto, black and white, the first and
// the fourth kept white.
constexpr uint64_t kCamWbAuto = 0x0002, kCamWbBlackWhite = 0x800A, kCamWbKeep = 0x800B,
                   kCamWbKeep4 = 0x800E;
constexpr uint32_t kWhiteSetStart = 0x03000091, kWhiteSetSet = 0x03000092;

class LiveViewPanel : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("no_power_saving", "KVLVP001");
        uuid = connectCamera(0, true);
        ASSERT_FALSE(uuid.isEmpty());
        setFollower(uuid, false);
        startWorker();
        registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
        // Published as the program publishes them, with their image providers.
        publishBackEnd(*engine, {settings.get(), &utilities, nullptr, &logCollector, adapter.get()},
                       false);
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/qml/liveview/KTLiveViewWindow.qml")));
        window.reset(component.createWithInitialProperties(
            {{QStringLiteral("adapter"), QVariant::fromValue<QObject*>(adapter.get())},
             {QStringLiteral("lvInfo"),
              QVariant::fromValue<QObject*>(adapter->liveViewManager())},
             {QStringLiteral("settings"), QVariant::fromValue<QObject*>(nullptr)}}));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        panel = item("liveViewControlItem");
        frame = item("afframe");
        ASSERT_TRUE(panel && frame);
    }
    void TearDown() override {
        window.reset();
        engine.reset();
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        CaptureFixture::TearDown();
    }

    // An item by name, also among the items a repeater made (no QObject children of theirs).
    QQuickItem* item(const char* name) {
        auto* found = window->findChild<QQuickItem*>(QString::fromLatin1(name));
        if (found == nullptr)
            found = krv::test::findQuickItem(qobject_cast<QQuickWindow*>(window.get())->contentItem(),
                                             QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QVariant call(QObject* target, const char* method) {
        QVariant r;
        QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, r));
        return r;
    }
    QVariant call(QObject* target, const char* method, const QVariant& a) {
        QVariant r;
        QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, r), Q_ARG(QVariant, a));
        return r;
    }
    // The magnification as the panel shows it, from the camera's tenths.
    static QString magnification(int tenths) {
        return QStringLiteral("x%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    void show() {
        window->setProperty("visible", true);
        auto* w = qobject_cast<QQuickWindow*>(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // Hidden: the window's document hears of it from the event loop and stops the picture last.
    void hide() {
        window->setProperty("visible", false);
        ASSERT_TRUE(pumpUntil([&] { return !adapter->videoSource()->getVideoOutVisibleStatus(); }, 3000));
    }
    // Minimised (the window stays visible), or restored.
    void minimise(bool on) {
        auto* w = qobject_cast<QQuickWindow*>(window.get());
        const QWindow::Visibility wanted = on ? QWindow::Minimized : QWindow::Windowed;
        on ? w->showMinimized() : w->showNormal();
        ASSERT_TRUE(pumpUntil([&] { return w->visibility() == wanted; }, 3000)) << w->visibility();
        delivered();
    }
    // The focus mode and AF area the camera reports, read as after a values read.
    void focus(uint64_t mode, uint64_t area) {
        setSetting(*camera, kFocusModeTag, mode);
        setSetting(*camera, kAfAreaTag, area);
        ASSERT_EQ(adapter->adp_KRV_func_api_AF_Config_GetCapability(), DA::Ternary_True);
        QMetaObject::invokeMethod(window.get(), "cameraValueGetComplete");
    }
    size_t controlsOf(uint32_t code) {
        size_t n = 0;
        for (const auto& c : camera->api().controls())
            n += c.code == code ? 1 : 0;
        return n;
    }
    int overlayMode(const char* name) {
        return frame->property((std::string("afmode_") + name).c_str()).toInt();
    }
    void press(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        const QPoint at = button->mapToScene(QPointF(5, 5)).toPoint();
        QTest::mousePress(qobject_cast<QQuickWindow*>(window.get()), Qt::LeftButton, {}, at);
    }
    void release(QQuickItem* button) {
        const QPoint at = button->mapToScene(QPointF(5, 5)).toPoint();
        QTest::mouseRelease(qobject_cast<QQuickWindow*>(window.get()), Qt::LeftButton, {}, at);
    }
    void click(QQuickItem* button) {
        press(button);
        release(button);
    }
    void click(const char* name) { click(item(name)); }
    // The camera's status changes by itself and it tells the PC; the window takes it (the
    // adapter's worker stores the status, then tells the GUI thread).
    void status(uint16_t word) {
        camera->api().inUse().reportStatus(*camera, word);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return adapter->cameraStatus() == word &&
                       window->property("cameraStatusValue").toInt() == word;
            },
            5000))
            << word;
    }
    // The camera's white balance changes (camera value `code`) and it tells the PC; the window
    // hears of it (the adapter's worker stores the value, then signals it to the GUI thread).
    void whiteBalance(uint64_t code, int expected) {
        const QMetaObject* meta = adapter->metaObject();
        QSignalSpy told(adapter.get(),
                        meta->property(meta->indexOfProperty("whiteBalance")).notifySignal());
        const bool changes = adapter->whiteBalance() != expected;
        setSetting(*camera, kWhiteBalanceTag, code);
        camera->emitEvent(kSettingChanged, {kWhiteBalanceGroup});
        ASSERT_TRUE(pumpUntil(
            [&] { return adapter->whiteBalance() == expected && (!changes || told.count() > 0); },
            5000))
            << expected;
    }
    // A click on the middle of the live picture.
    void clickPicture() {
        QQuickItem* picture = item("pictureMouse");
        QTest::mouseClick(qobject_cast<QQuickWindow*>(window.get()), Qt::LeftButton, {},
                          picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint());
    }
    // The "live view only" icon, shown by a move of the mouse over the picture, clicked. The
    // mouse moves over the picture as a hand does, more than once: the first move of a pointer
    // that comes from elsewhere only enters it, and shows nothing (the icons shown when the
    // window opened go after two seconds, which a slow machine lets pass before this).
    void clickLiveViewOnly() {
        QQuickItem* picture = item("pictureMouse");
        auto* w = qobject_cast<QQuickWindow*>(window.get());
        for (int step = 0; step < 2; ++step)
            QTest::mouseMove(w, picture->mapToScene(QPointF(picture->width() / 2 + step * 10, 40)).toPoint());
        ASSERT_TRUE(item("iconRow")->isVisible());
        click("unshowAFFrameControlPanel");
    }
    bool checked(const char* name) { return item(name)->property("checked").toBool(); }
    bool shown(const char* name) { return item(name)->isVisible(); }
    int windowInt(const char* name) { return window->property(name).toInt(); }
    bool windowBool(const char* name) { return window->property(name).toBool(); }

    krv::sim::Camera* camera = nullptr;
    QString uuid;
    std::unique_ptr<ApplicationSettings> settings = std::make_unique<ApplicationSettings>();
    Utilities utilities;
    LogTetherCollector logCollector;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;
    QQuickItem* panel = nullptr;
    QQuickItem* frame = nullptr;
};

// The camera's menu control and AF-frame count set the rows and the histogram's height.
TEST_F(LiveViewPanel, MenuAndAfFramesSetTheRowsAndTheHistogram) {
    struct Case {
        const char* name;
        bool menu;
        int frames;
        int rows, histogram;
        bool afArea;
    };
    const Case cases[] = {
        {"menu and 49 frames", true, CameraValues::AFFMax_49, 9, 91, true},
        {"menu and 315 frames", true, CameraValues::AFFMax_315, 8, 119, false},
        {"no menu, 225 frames", false, CameraValues::AFFMax_225, 8, 119, true},
        {"no menu, 315 frames", false, CameraValues::AFFMax_315, 7, 147, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setRecCtrlMenuEnable(c.menu);
        adapter->setAfFramesMax(c.frames);
        delivered();
        EXPECT_EQ(panel->property("rowCount").toInt(), c.rows);
        EXPECT_EQ(int(item("panelHistogram")->height()), c.histogram);
        EXPECT_EQ(item("menuButton")->isVisible(), c.menu);
        EXPECT_EQ(item("afAreaButton")->isVisible(), c.afArea);
    }
}

// "All Cameras" checked disables MENU and saves the tools' states.
TEST_F(LiveViewPanel, AllCamerasCheckedDisablesTheMenu) {
    adapter->setRecCtrlMenuEnable(true);
    delivered();
    QQuickItem* menu = item("menuButton");
    EXPECT_TRUE(menu->isEnabled());
    window->setProperty("lv_level_indicator_on_off", true);
    adapter->setBtnAllCameraStatus(CameraValues::BtnAllCameraStatus_Checked);
    delivered();
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(panel->property("levelIndicatorChecked_Save").toBool());
    adapter->setBtnAllCameraStatus(CameraValues::BtnAllCameraStatus_Unchecked);
    delivered();
    EXPECT_TRUE(menu->isEnabled());
}

// The lens's ends and focal length reach the slider; a lens the PC may not zoom disables W/T.
TEST_F(LiveViewPanel, TheLensZoomSliderFollowsTheLens) {
    camera->api().inUse().setZoom(*camera, 12, 60, 35, true);
    QQuickItem* slider = item("zoomSlider");
    ASSERT_TRUE(pumpUntil([&] { return slider->property("value").toInt() == 35; }, 5000));
    EXPECT_EQ(slider->property("from").toInt(), 12);
    EXPECT_EQ(slider->property("to").toInt(), 60);
    EXPECT_EQ(item("zoomFocalText")->property("text").toString(), QStringLiteral("35 mm"));
    EXPECT_TRUE(item("zoomTele")->isEnabled());
    camera->api().inUse().setZoom(*camera, 12, 60, 35, false);
    ASSERT_TRUE(pumpUntil([&] { return !item("zoomTele")->isEnabled(); }, 5000));
    EXPECT_FALSE(item("zoomWide")->isEnabled());
}

// The simulated camera's own aspect ratio and its list reach the panel's Aspect Ratio button,
// which shows that ratio and opens its list, not "-".
TEST_F(LiveViewPanel, TheAspectRatioButtonShowsTheCamerasRatio) {
    ASSERT_EQ(adapter->adp_KRV_func_api_ImageInfo_GetCapability(), DA::Ternary_True);
    delivered();
    QMetaObject::invokeMethod(window.get(), "cameraValueGetComplete");
    QQuickItem* button = item("aspectRatioButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(adapter->aspectRatio(), DA::AR_Nomal_4_3);
    EXPECT_TRUE(pumpUntil([&] { return button->isEnabled(); }, 5000));
    EXPECT_NE(button->property("optionText").toString(), QStringLiteral("-"));
    EXPECT_EQ(button->property("value").toInt(), int(DA::AR_Nomal_4_3));
}

// The qualities the camera offers: the button's rows carry their transfer sizes, the list stays
// open while the chosen quality is sent again, and a pick reaches the camera once; with none
// offered the button shows "-" and is disabled.
TEST_F(LiveViewPanel, TheQualityChoiceOffersTheCamerasQualitiesAndWritesThePick) {
    QQuickItem* button = item("imageQualityButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << "no recommended images read yet";
    camera->api().inUse().setRecommendedImages(
        2, 2, Images{{liveViewResolution(640, 360), 1, 30}, {liveViewResolution(1920, 1080), 1, 30}});
    ASSERT_EQ(adapter->adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    delivered();
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    // Shown, the window reads the qualities again and the camera's transfer image, which is none
    // of the offered ones: the chosen quality is sent.
    const size_t reads = received(*camera, 0x9414, 0x0D800011);
    QSignalSpy told(adapter.get(), &DA::imgQualityChanged);
    show();
    // (The worker sends, then tells the window.)
    ASSERT_TRUE(pumpUntil([&] {
        return received(*camera, 0x9414, 0x0D800011) > reads && received(*camera, kTransferImageSet) >= 1 &&
               told.count() >= 1;
    }, 5000));
    click(button);
    QQuickItem* popup = item("liveViewOptionPopup");
    ASSERT_TRUE(pumpUntil([&] { return popup->isVisible(); }, 10000));
    QVariantList objects = popup->property("objects").toList();
    ASSERT_EQ(objects.size(), 2) << "Fine is not offered";
    // Held so that a row freed under the click fails the case instead of crashing it.
    std::vector<QPointer<QQuickItem>> rows;
    QStringList texts;
    for (const QVariant& r : objects) {
        rows.emplace_back(qobject_cast<QQuickItem*>(r.value<QObject*>()));
        texts << r.value<QObject*>()->property("optionText").toString();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("1920x1080"), QStringLiteral("640x360")}));
    // The camera streams another size; a read sends the chosen quality again and announces it.
    camera->api().inUse().liveView().setSize(800, 600);
    const size_t sends = received(*camera, kTransferImageSet);
    ASSERT_EQ(adapter->adp_KRV_func_api_LiveView_Str_Get_Trans_Img(), DA::Ternary_True);
    EXPECT_EQ(received(*camera, kTransferImageSet), sends + 1);
    // The list's growth is an animation of the scene, slow to draw under a sanitizer.
    ASSERT_TRUE(pumpUntil([&] { return !popup->property("growing").toBool(); }, 10000));
    EXPECT_TRUE(popup->isVisible()) << "closed under the pointer by a quality sent again";
    ASSERT_TRUE(rows[0] && rows[1]) << "the rows were freed while the list was open";
    EXPECT_EQ(popup->property("objects").toList(), objects) << "the rows were dropped or made again";

    camera->clearHistory();
    click(rows[0]);
    // A late second send would come from the worker: give it its time.
    QTest::qWait(300);
    const auto history = camera->history();
    std::vector<uint32_t> written;
    for (const auto& op : history) {
        if (op.code == kTransferImageSet && op.data.size() >= 12)
            written.push_back(uint32_t(op.data[8]) | uint32_t(op.data[9]) << 8 |
                              uint32_t(op.data[10]) << 16 | uint32_t(op.data[11]) << 24);
    }
    EXPECT_EQ(written, std::vector<uint32_t>{liveViewResolution(1920, 1080)}) << "one write of the pick";
    EXPECT_EQ(camera->api().inUse().liveView().settings().width, 1920u);
    EXPECT_EQ(adapter->imageQuality(), CameraValues::LvImgQ_Std);
    EXPECT_FALSE(popup->isVisible());

    camera->api().inUse().setRecommendedImages(0, 0, {});
    ASSERT_EQ(adapter->adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    delivered();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->property("optionText").toString(), QStringLiteral("-"));
}

// A quality picked while a live composite is shot leaves the camera's quality.
// The panel's option list opens over its own button (the window's shade takes the rest).
TEST_F(LiveViewPanel, TheQualityListOpensOverItsButton) {
    camera->api().inUse().setRecommendedImages(
        2, 2, Images{{liveViewResolution(640, 360), 1, 30}, {liveViewResolution(1920, 1080), 1, 30}});
    ASSERT_EQ(adapter->adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    show();
    delivered();
    QQuickItem* popup = item("liveViewOptionPopup");
    auto* frameOf = popup->property("frame").value<QQuickItem*>();
    ASSERT_NE(frameOf, nullptr);
    // (This camera offers one aspect ratio and no monitor preview: those two lists are tried by
    // the texts-fit scenes, on the camera with a flash unit.)
    for (const char* name : {"imageQualityButton"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = item(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return button->isVisible() && button->isEnabled(); }, 10000));
        click(button);
        ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && !popup->property("growing").toBool(); },
                              10000))
            << "no list";
        const QRectF list = frameOf->mapRectToScene(QRectF(0, 0, frameOf->width(), frameOf->height()));
        const QRectF own = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_TRUE(list.contains(own)) << "list at (" << list.x() << ", " << list.y() << ") "
                                        << list.width() << " x " << list.height() << ", button at ("
                                        << own.x() << ", " << own.y() << ") " << own.width() << " x "
                                        << own.height();
        QMetaObject::invokeMethod(popup, "dismiss");
        ASSERT_TRUE(pumpUntil([&] { return !popup->isVisible(); }));
    }
}

TEST_F(LiveViewPanel, APickDuringCompositeShootingSendsNothing) {
    camera->api().inUse().setRecommendedImages(3, 3, Images{{liveViewResolution(640, 360), 1, 30},
        {liveViewResolution(1280, 720), 1, 30}, {liveViewResolution(1920, 1080), 2, 30}});
    ASSERT_EQ(adapter->adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    krv::sim::CameraInUse::Composite shooting;
    shooting.status = 3;
    camera->api().inUse().setComposite(shooting);
    ASSERT_EQ(adapter->adp_KRV_func_api_Lv_Composite_Get_Shooting_Status(), DA::Ternary_True);
    delivered();
    camera->clearHistory();
    QObject* button = item("imageQualityButton");
    QMetaObject::invokeMethod(button, "clickSub");
    QVariantList rows = item("liveViewOptionPopup")->property("objects").toList();
    ASSERT_EQ(rows.size(), 3);
    QMetaObject::invokeMethod(button, "chooseQuality", Q_ARG(QVariant, rows[0]));
    EXPECT_EQ(received(*camera, kTransferImageSet), 0u);
}

// A click on MF Zoom starts the magnified view the overlay's mode calls for, the MF modes before
// the movie modes' live-view magnification; the next click ends it.
TEST_F(LiveViewPanel, MfZoomStartsWhatTheOverlaysModeCallsFor) {
    constexpr uint32_t kModePosTag = 0x02000082;
    constexpr uint64_t kCamProgram = 0;
    constexpr uint32_t kLvMagStart = 0x030000D1;
    constexpr uint16_t kAfFrameRead = 0x9402;
    constexpr uint32_t kAfFrameTag = 0x020001D0;
    struct Case {
        const char* name;
        const char* mode;
        bool pointScope, lock, movieLvMag;
        uint32_t start, end;
    };
    const Case cases[] = {
        {"MF: MF assist start and end", "mf", false, false, false, 0x03000051, 0x03000054},
        {"MF in a movie exposure mode with live-view magnification: MF assist", "mf", false, false,
         true, 0x03000051, 0x03000054},
        {"pinpoint: zoom start and AF stop", "pinpoint", false, false, false, 0x030000C1, 0x0300002E},
        {"point scope start and end", "pointone", true, false, false, 0x030000C5, 0x030000C7},
        {"pinpoint under an AF/AE lock: AF/MF zoom", "pinpoint", false, true, false, 0x03000053,
         0x03000054},
    };
    // Until the window has taken the camera's reports of the steps before (no read for a while,
    // as far as the machine is loaded: under the thread sanitizer on a loaded machine the reads
    // of one step came up to a quarter of a second apart): a report of an earlier step taken
    // during a click changes what the click sees.
    const int stillMs = krv::test::slowedMs(300);
    auto quiet = [&] {
        size_t reads = received(*camera, kAfFrameRead);
        QElapsedTimer still;
        still.start();
        pumpUntil(
            [&] {
                if (const size_t now = received(*camera, kAfFrameRead); now != reads) {
                    reads = now;
                    still.restart();
                }
                return still.elapsed() >= stillMs;
            },
            10000);
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->api().inUse().setShotMode(c.movieLvMag ? 1 : 0);
        setSetting(*camera, kModePosTag, kCamProgram);
        ASSERT_EQ(adapter->adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
        ASSERT_EQ(adapter->adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
        adapter->setLvMagEnable(c.movieLvMag);
        adapter->setAfPointScopeEnable(c.pointScope);
        delivered();
        ASSERT_EQ(adapter->isExpMovieMode(), c.movieLvMag);
        window->setProperty("afaeStartFlg", c.lock);
        QMetaObject::invokeMethod(frame, "changeMode", Q_ARG(QVariant, overlayMode(c.mode)));
        call(panel, "setMFZoom", false);
        QQuickItem* mfZoom = item("mfZoomButton");
        ASSERT_TRUE(mfZoom->isEnabled());
        const size_t starts = controlsOf(c.start);
        const size_t ends = controlsOf(c.end);
        const size_t lvMagStarts = controlsOf(kLvMagStart);
        const size_t frameReads = received(*camera, kAfFrameRead, kAfFrameTag);
        quiet();
        click(mfZoom);
        EXPECT_EQ(controlsOf(c.start), starts + 1) << std::hex << c.start;
        EXPECT_EQ(controlsOf(kLvMagStart), lvMagStarts);
        EXPECT_FALSE(window->property("lvOverlayPhotoEnabledSettingButton").toBool());
        // The camera tells its magnifier's start (the lock's zoom only moves the MF-assist
        // frame); the user clicks again after the window has taken it: taken later, the
        // camera's report of the start would rightly turn MF Zoom on again.
        if (c.start != 0x03000053) {
            ASSERT_TRUE(pumpUntil(
                [&] { return received(*camera, kAfFrameRead, kAfFrameTag) > frameReads; }, 5000));
        }
        quiet();
        ASSERT_TRUE(mfZoom->property("checked").toBool());
        click(mfZoom);
        EXPECT_EQ(controlsOf(c.end), ends + 1) << std::hex << c.end;
        // The click gives the overlay button back; an AF report the window takes before the
        // camera's report of the end still shows the magnifier on, until that report.
        EXPECT_TRUE(pumpUntil(
            [&] {
                return window->property("lvOverlayPhotoEnabledSettingButton").toBool() &&
                       !mfZoom->property("checked").toBool();
            },
            5000));
        delivered();
    }
}

// In MF, a click on MF Zoom starts the camera's MF assist; each arrow then steps the camera's
// magnification by its tenths, the text shows the camera's value with its decimal, and a step
// past the camera's range (1.0 to 10.0 times) stops at its end; at the end nothing is asked and
// no error is told. MF Zoom stays on throughout.
TEST_F(LiveViewPanel, TheMfZoomArrowsStepTheCamerasMagnificationInTenths) {
    constexpr uint32_t kMfAssistStart = 0x03000051, kMfAssistRatio = 0x03000052;
    struct Case {
        const char* arrow;
        int start;
        int expected;  // the camera's tenths after the click
        const char* text;
    };
    const Case cases[] = {
        {"mfZoomPlus1", 60, 61, "x6.1"},   {"mfZoomMinus1", 60, 59, "x5.9"},
        {"mfZoomPlus10", 56, 66, "x6.6"},  {"mfZoomMinus10", 100, 90, "x9.0"},
        {"mfZoomPlus50", 10, 60, "x6.0"},  {"mfZoomMinus50", 100, 50, "x5.0"},
        // Past an end: the step stops there.
        {"mfZoomPlus50", 80, 100, "x10.0"}, {"mfZoomMinus10", 15, 10, "x1.0"},
        // At an end: nothing to ask.
        {"mfZoomPlus1", 100, 100, "x10.0"}, {"mfZoomMinus50", 10, 10, "x1.0"},
    };
    focus(kCamMf, kCamOnePoint);
    ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    delivered();
    show();
    ASSERT_EQ(frame->property("mode").toInt(), overlayMode("mf"));
    camera->api().inUse().af().setPinpoint(0xFFFF, 60, 0);
    QQuickItem* mfZoom = item("mfZoomButton");
    ASSERT_TRUE(mfZoom->isEnabled());
    click(mfZoom);
    EXPECT_EQ(controlsOf(kMfAssistStart), 1u);
    // The worker stores the mode, then tells the window.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return adapter->mfa_mode() == CameraValues::AsModCur_Zoom &&
                   mfZoom->property("checked").toBool();
        },
        5000));
    QSignalSpy errors(adapter.get(), &DA::settingErrorNotify);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.arrow << " from " << c.start);
        // The camera's magnification as it reports it: its event comes after those of the
        // last step, whose reads could otherwise land after this value and hide it.
        camera->api().inUse().af().setPinpoint(1, uint16_t(c.start), 0);
        camera->emitEvent(kSettingChanged, {kAfFrameGroup});
        // The user clicks once the window shows the camera's value (a step is clamped from it).
        const auto shownText = [&] { return item("mfScaleText")->property("text").toString(); };
        ASSERT_TRUE(pumpUntil(
            [&] {
                return adapter->magnifyTenths() == c.start && shownText() == magnification(c.start);
            },
            5000))
            << adapter->magnifyTenths() << " " << shownText().toStdString();
        ASSERT_TRUE(mfZoom->property("checked").toBool());
        const size_t sent = controlsOf(kMfAssistRatio);
        QQuickItem* arrow = item(c.arrow);
        ASSERT_TRUE(arrow->isEnabled());
        click(arrow);
        delivered();
        EXPECT_EQ(camera->api().inUse().af().magnification(), c.expected);
        if (c.expected == c.start) {
            EXPECT_EQ(controlsOf(kMfAssistRatio), sent) << "asked at the end";
        } else {
            ASSERT_EQ(controlsOf(kMfAssistRatio), sent + 1);
            const std::vector<uint32_t> params = camera->api().controls().back().params;
            ASSERT_EQ(params.size(), 3u);
            EXPECT_EQ(params[0], c.expected > c.start ? 1u : 0u) << "direction";
            EXPECT_EQ(params[2], uint32_t(std::abs(c.expected - c.start))) << "tenths";
        }
        const auto shown = [&] { return item("mfScaleText")->property("text").toString(); };
        EXPECT_TRUE(pumpUntil([&] { return shown() == QLatin1String(c.text); }, 5000))
            << shown().toStdString();
        EXPECT_TRUE(mfZoom->property("checked").toBool());
        EXPECT_EQ(errors.count(), 0) << "an error was told";
    }
}

// In MF the AF frame stands on the camera's pinpoint frame. After MF Zoom on and off, with the
// camera's new report, it is a frame the user can see, wholly on the picture, not specks at a
// corner.
TEST_F(LiveViewPanel, AfterMfZoomTheMfFrameStandsOnThePicture) {
    focus(kCamMf, kCamOnePoint);
    ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    delivered();
    show();
    ASSERT_EQ(frame->property("mode").toInt(), overlayMode("mf"));
    QQuickItem* mfZoom = item("mfZoomButton");
    click(mfZoom);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return adapter->mfa_mode() == CameraValues::AsModCur_Zoom &&
                   mfZoom->property("checked").toBool();
        },
        5000));
    click(mfZoom);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return adapter->mfa_mode() != CameraValues::AsModCur_Zoom &&
                   frame->property("mode").toInt() == overlayMode("mf");
        },
        5000));
    // The camera's next AF report, of its own making (no preset).
    ASSERT_TRUE(camera->api().inUse().afPreset(*camera, "moving"));
    ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(adapter->adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    delivered();
    ASSERT_EQ(frame->property("mode").toInt(), overlayMode("mf"));
    EXPECT_TRUE(item("center_rect")->isVisible());
    const int x = frame->property("center_x").toInt(), y = frame->property("center_y").toInt();
    const int w = frame->property("center_width").toInt();
    const int h = frame->property("center_height").toInt();
    SCOPED_TRACE(::testing::Message() << "per mille: centre " << x << "," << y << " size " << w
                                      << "x" << h);
    EXPECT_GE(w, 20);
    EXPECT_GE(h, 20);
    EXPECT_GE(x - w / 2, 0);
    EXPECT_GE(y - h / 2, 0);
    EXPECT_LE(x + w / 2, 1000);
    EXPECT_LE(y + h / 2, 1000);
}

// The arrows step the magnifier MF Zoom started, each with its own command in tenths: MF assist
// in MF, pinpoint AF's in pinpoint.
TEST_F(LiveViewPanel, EachMagnifierTakesTheArrowsTenthsByItsOwnCommand) {
    struct Case {
        const char* name;
        uint64_t focusMode, area;
        uint32_t command;
    };
    const Case cases[] = {
        {"MF assist", kCamMf, kCamOnePoint, 0x03000052},
        {"pinpoint", kCamAfS, kCamPinpoint, 0x0300002C},
    };
    show();
    QQuickItem* mfZoom = item("mfZoomButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.focusMode, c.area);
        camera->api().inUse().af().setPinpoint(0xFFFF, 56, 0);
        ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
        delivered();
        ASSERT_TRUE(mfZoom->isEnabled());
        ASSERT_FALSE(mfZoom->property("checked").toBool());
        click(mfZoom);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return adapter->mfa_mode() != CameraValues::AsModCur_Off &&
                       mfZoom->property("checked").toBool();
            },
            5000));
        const size_t sent = controlsOf(c.command);
        click("mfZoomPlus10");
        delivered();
        ASSERT_EQ(controlsOf(c.command), sent + 1);
        const std::vector<uint32_t> params = camera->api().controls().back().params;
        EXPECT_EQ(params, (std::vector<uint32_t>{1, 0, 10}));
        EXPECT_EQ(camera->api().inUse().af().magnification(), 66);
        // The camera's report of it reaches the window from the adapter's worker.
        const auto shownText = [&] { return item("mfScaleText")->property("text").toString(); };
        EXPECT_TRUE(pumpUntil([&] { return shownText() == magnification(66); }, 5000))
            << shownText().toStdString();
        click(mfZoom);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return adapter->mfa_mode() == CameraValues::AsModCur_Off &&
                       !mfZoom->property("checked").toBool();
            },
            5000));
    }
}

// Held, an arrow steps the MF magnification every 300 ms up to the end of the camera's range,
// where the repeat ends without asking the camera past it. The window alone: with the main
// window's end of the AF/AE lock on each step, MainE2E holds it in the program as built.
TEST_F(LiveViewPanel, TheHeldArrowRepeatsUpToTheCamerasEnd) {
    constexpr uint32_t kMfAssistRatio = 0x03000052;
    focus(kCamMf, kCamOnePoint);
    ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    delivered();
    ASSERT_EQ(frame->property("mode").toInt(), overlayMode("mf"));
    show();
    click("mfZoomButton");
    ASSERT_TRUE(pumpUntil([&] { return adapter->mfa_mode() == CameraValues::AsModCur_Zoom; }, 5000));
    camera->api().inUse().af().setPinpoint(1, 65, 0);
    camera->emitEvent(kSettingChanged, {kAfFrameGroup});
    ASSERT_TRUE(pumpUntil(
        [&] {
            return adapter->magnifyTenths() == 65 &&
                   item("mfScaleText")->property("text").toString() == magnification(65);
        },
        5000))
        << adapter->magnifyTenths();
    QQuickItem* plus = item("mfZoomPlus10");
    ASSERT_TRUE(plus->isEnabled());
    QSignalSpy errors(adapter.get(), &DA::settingErrorNotify);
    const size_t before = controlsOf(kMfAssistRatio);
    press(plus);
    // 65 -> 75 -> 85 -> 95 -> 100 (the end), then the repeat ends.
    ASSERT_TRUE(pumpUntil([&] { return camera->api().inUse().af().magnification() == 100; }, 15000));
    QObject* repeat = plus->findChild<QObject*>(QStringLiteral("repeatTimer"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !repeat->property("running").toBool(); }, 5000))
        << "the repeat goes on at the end";
    release(plus);
    delivered();
    EXPECT_EQ(controlsOf(kMfAssistRatio) - before, 4u) << "asked past the end, or a step lost";
    EXPECT_EQ(errors.count(), 0);
    // The camera's report of the end reaches the window from the adapter's worker.
    EXPECT_TRUE(pumpUntil(
        [&] {
            return adapter->magnifyTenths() == 100 &&
                   item("mfScaleText")->property("text").toString() == magnification(100);
        },
        5000))
        << adapter->magnifyTenths() << " " << item("mfScaleText")->property("text").toString().toStdString();
}

// MF Adjust by the camera's focus mode and AF area.
TEST_F(LiveViewPanel, MfAdjustIsEnabledByFocusModeAndArea) {
    struct Case {
        const char* name;
        uint64_t mode, area;
        bool lock, enabled;
    };
    const Case cases[] = {
        {"MF", kCamMf, kCamFullArea, false, true},
        {"AF-S 1-point", kCamAfS, kCamOnePoint, false, true},
        {"AF-C face", kCamAfC, kCamFace, false, true},
        {"AF-S pinpoint", kCamAfS, kCamPinpoint, false, true},
        {"AF-S full area", kCamAfS, kCamFullArea, false, false},
        {"AF-S full area under an AF/AE lock", kCamAfS, kCamFullArea, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setProperty("afaeStartFlg", c.lock);
        focus(c.mode, c.area);
        EXPECT_EQ(item("mfFarFast")->isEnabled(), c.enabled);
        EXPECT_EQ(panel->property("mfAdjustEnabled").toBool(), c.enabled);
    }
    // A held far button repeats the focus drive and unchecks MF Zoom.
    focus(kCamMf, kCamOnePoint);
    show();
    QMetaObject::invokeMethod(panel, "setMfZoomChecked", Q_ARG(QVariant, true));
    const size_t drives = controlsOf(0x03010011);
    press(item("mfFarFast"));
    ASSERT_TRUE(pumpUntil([&] { return controlsOf(0x03010011) >= drives + 3; }, 3000));
    release(item("mfFarFast"));
    EXPECT_FALSE(panel->property("mfZoomChecked").toBool());
}

// Tether off with power saving: the panel is off and live view paused; on: live view runs.
TEST_F(LiveViewPanel, TetherOffPausesLiveViewAndDisablesThePanel) {
    show();
    struct Case {
        const char* name;
        int tether;
        bool panelEnabled;
        int status;
    };
    // Each row changes the mode from the row above; the adapter tells the window.
    const Case cases[] = {
        {"on", CameraValues::PwTether_ON, true, LiveViewManager::VIS_Start},
        {"not read yet: paused as off", -1, true, LiveViewManager::VIS_Pause},
        {"off", CameraValues::PwTether_OFF, false, LiveViewManager::VIS_Pause},
        {"on again", CameraValues::PwTether_ON, true, LiveViewManager::VIS_Start},
    };
    adapter->setCamSupportPowerSaving(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setPwTetherConnectMode(c.tether);
        delivered();
        EXPECT_EQ(item("panelTools")->isEnabled(), c.panelEnabled);
        EXPECT_FALSE(item("maskpanel")->isVisible());
        ASSERT_TRUE(pumpUntil(
            [&] { return adapter->liveViewManager()->videoImageStatus() == c.status; }, 10000));
    }
    EXPECT_TRUE(pumpUntil([&] { return received(*camera, 0x9412, kLiveViewStart) >= 1; }, 10000));
}

// The focus-select drive mode puts the overlay into its own mode.
TEST_F(LiveViewPanel, TheFocusSelectDriveModeSetsTheOverlaysMode) {
    focus(kCamAfS, kCamOnePoint);
    struct Case {
        const char* name;
        uint64_t drive;
        const char* mode;
    };
    const Case cases[] = {
        {"single keeps the mode", 0, "pointone"},
        {"focus select", 6, "focusselect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSetting(*camera, kDriveModeTag, c.drive);
        ASSERT_EQ(adapter->adp_KRV_func_api_CameraMode_Get_DriveMode(nullptr, QString()),
                  DA::Ternary_True);
        delivered();
        EXPECT_EQ(frame->property("mode").toInt(), overlayMode(c.mode));
    }
}

// A change of the recording mode sets MF Zoom where live-view magnification is the movie modes'
// MF zoom: on in an exposure mode of the movie side with MF assist, off otherwise; a camera
// without it keeps the button as it is.
TEST_F(LiveViewPanel, TheRecordingModeSetsMfZoomWhereLiveViewMagnifies) {
    constexpr uint32_t kModePosTag = 0x02000082;
    constexpr uint64_t kCamProgram = 0, kCamCreativeVideo = 5;
    constexpr uint16_t kAssistMove = 0, kAssistOff = 0xFFFF;
    camera->api().inUse().setShotMode(1);  // the movie side of the dial
    ASSERT_EQ(adapter->adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    struct Case {
        const char* name;
        bool lvMag;
        uint16_t assist;
        uint64_t mode;
        bool before, after;
    };
    // Each row changes the recording mode from the row above.
    const Case cases[] = {
        {"movie program AE with MF assist", true, kAssistMove, kCamProgram, false, true},
        {"creative video: no exposure mode", true, kAssistMove, kCamCreativeVideo, true, false},
        {"movie program AE, MF assist off", true, kAssistOff, kCamProgram, true, false},
        {"no live-view magnification", false, kAssistMove, kCamCreativeVideo, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setLvMagEnable(c.lvMag);
        camera->api().inUse().af().setPinpoint(c.assist, 20, 4);
        ASSERT_EQ(adapter->adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
        delivered();
        ASSERT_EQ(adapter->mfa_mode(), int(c.assist));
        QMetaObject::invokeMethod(panel, "setMfZoomChecked", Q_ARG(QVariant, c.before));
        setSetting(*camera, kModePosTag, c.mode);
        QSignalSpy changed(adapter.get(), &DA::recordingModeChanged);
        ASSERT_EQ(adapter->adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
        delivered();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(panel->property("mfZoomChecked").toBool(), c.after);
    }
}

// Hidden while the camera shows its menu, the window ends that menu, which would otherwise keep
// the camera's own buttons from the user; hidden as the program hides it or closed, and not
// when no menu is shown.
TEST_F(LiveViewPanel, HidingTheWindowEndsTheCamerasMenu) {
    constexpr uint16_t kStandby = 0, kMenuDisplayed = 6;
    constexpr uint32_t kMenuEnd = 0x09000022;
    auto* w = qobject_cast<QQuickWindow*>(window.get());
    VideoAdapter* video = adapter->videoSource();
    ASSERT_NE(video, nullptr);
    struct Case {
        const char* name;
        uint16_t status;
        bool close;
        size_t ends;
    };
    const Case cases[] = {
        {"standby, hidden", kStandby, false, 0},
        {"menu shown, hidden", kMenuDisplayed, false, 1},
        {"menu shown, closed", kMenuDisplayed, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        status(c.status);
        const size_t before = controlsOf(kMenuEnd);
        ASSERT_TRUE(video->getVideoOutVisibleStatus());
        if (c.close)
            w->close();
        else
            window->setProperty("visible", false);
        // The window's document hears of the hiding from the event loop, a moment later; the
        // last thing it does then is to stop the picture.
        ASSERT_TRUE(pumpUntil([&] { return !video->getVideoOutVisibleStatus(); }, 3000));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(controlsOf(kMenuEnd), before + c.ends);
    }
}

// A guide line dragged past an edge stores 0 or 100; the label shows the percentage meanwhile.
TEST_F(LiveViewPanel, AGuideLineDraggedToAnEdgeStoresItsEnd) {
    show();
    window->setProperty("lv_gline_indicator_on_off", true);
    QQuickItem* lines = item("guideLineIndicator");
    ASSERT_NE(lines, nullptr);
    // No live picture arrives here: the indicator gets a size of its own.
    QQmlProperty(lines, QStringLiteral("anchors.fill")).write(QVariant::fromValue<QObject*>(nullptr));
    // A line starts at its position, rounded up to a whole pixel: 33 % of 1001 is 331.
    lines->setSize(QSizeF(1001, 300));
    window->setProperty("lvGuideLine_horizontal1_pos", 33);
    delivered();
    EXPECT_EQ(item("guideLineBar_horizontal1")->mapToItem(lines, QPointF(0, 0)).x(), 331);
    EXPECT_EQ(item("guideLineBar_Vertical1")->mapToItem(lines, QPointF(0, 0)).y(), 75);
    lines->setSize(QSizeF(400, 300));
    auto* w = qobject_cast<QQuickWindow*>(window.get());
    struct Case {
        const char* name;
        const char* line;
        const char* setting;
        QPointF to;
        int stored;
    };
    const Case cases[] = {
        {"vertical 1 to the right", "guideLine_horizontal1", "lvGuideLine_horizontal1_pos", {900, 150}, 100},
        {"vertical 2 to the left", "guideLine_horizontal2", "lvGuideLine_horizontal2_pos", {-500, 150}, 0},
        {"horizontal 1 to the bottom", "guideLine_Vertical1", "lvGuideLine_Vertical1_pos", {200, 800}, 100},
        {"horizontal 2 to 50 %", "guideLine_Vertical2", "lvGuideLine_Vertical2_pos", {200, 151}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* line = item(c.line);
        ASSERT_NE(line, nullptr);
        const QPoint from = line->mapToScene(QPointF(line->width() / 2, line->height() / 2)).toPoint();
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        const QPoint to = lines->mapToScene(c.to).toPoint();
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, to);
        EXPECT_TRUE(item("guideLineDragArea")->isVisible());
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        EXPECT_EQ(window->property(c.setting).toInt(), c.stored);
        EXPECT_FALSE(item("guideLineDragArea")->isVisible());
    }
}

// The white set: the button takes the cursor, a click on the picture runs the camera's sequence
// at that point and gives the cursor back; a refused set is ended.
TEST_F(LiveViewPanel, TheWhiteSetRunsTheCamerasSequenceAtTheClick) {
    show();
    auto* w = qobject_cast<QQuickWindow*>(window.get());
    struct Case {
        const char* name;
        bool refuseSet;
        std::vector<uint32_t> codes;
    };
    const Case cases[] = {
        {"taken", false, {0x03000091, 0x03000092}},
        {"set refused", true, {0x03000091, 0x03000092, 0x03000093}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The white balance is one of the kept ones.
        panel->setProperty("wbEnabled", true);
        QQuickItem* wb = item("wbButton");
        ASSERT_TRUE(wb->isEnabled());
        click(wb);
        EXPECT_TRUE(window->property("lv_wbset_mode").toBool());
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the white-set cursor";
        if (c.refuseSet)
            camera->api().inUse().refuseControl(0x03000092);
        const size_t before = camera->api().controls().size();
        QQuickItem* picture = item("pictureMouse");
        QTest::mouseClick(w, Qt::LeftButton, {},
                          picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint());
        std::vector<uint32_t> codes;
        const auto all = camera->api().controls();
        for (size_t k = before; k < all.size(); ++k)
            codes.push_back(all[k].code);
        EXPECT_EQ(codes, c.codes);
        EXPECT_FALSE(window->property("lv_wbset_mode").toBool());
        EXPECT_FALSE(wb->property("checked").toBool());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        camera->api().inUse().clearRefusals();
    }
}

// WB Settings is the user's while the camera's white balance is one of the kept whites (which a
// white set writes); the camera changed to another ends a waiting white set with its button.
TEST_F(LiveViewPanel, WbSettingsFollowsTheCamerasWhiteBalance) {
    show();
    struct Case {
        const char* name;
        uint64_t code;
        int whiteBalance;
        bool enabled;
    };
    // Each enabled row turns the white set on; the row after it finds it as the camera left it.
    const Case cases[] = {
        {"auto", kCamWbAuto, CameraValues::WB_Auto, false},
        {"first kept white", kCamWbKeep, CameraValues::WB_Keep, true},
        {"fourth kept white", kCamWbKeep4, CameraValues::WB_Keep4, true},
        {"black and white", kCamWbBlackWhite, CameraValues::WB_BlackWhite, false},
    };
    QQuickItem* wb = item("wbButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whiteBalance(c.code, c.whiteBalance);
        EXPECT_EQ(wb->isEnabled(), c.enabled);
        if (c.enabled) {
            if (!checked("wbButton"))
                click(wb);
            EXPECT_TRUE(windowBool("lv_wbset_mode"));
            EXPECT_TRUE(checked("wbButton"));
        } else {
            EXPECT_FALSE(windowBool("lv_wbset_mode"));
            EXPECT_FALSE(checked("wbButton"));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
    }
}

// Hidden and shown again while a white set waits for its click: the set is over and its button
// says so; a click on the picture then sets no white, and WB Settings starts a new set.
TEST_F(LiveViewPanel, HidingTheWindowEndsAWaitingWhiteSetWithItsButton) {
    whiteBalance(kCamWbKeep, CameraValues::WB_Keep);
    show();
    click("wbButton");
    ASSERT_TRUE(windowBool("lv_wbset_mode"));
    hide();
    show();
    EXPECT_FALSE(windowBool("lv_wbset_mode"));
    EXPECT_FALSE(checked("wbButton")) << "shown checked with the white set off";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    clickPicture();
    EXPECT_EQ(controlsOf(kWhiteSetStart), 0u);
    click("wbButton");
    EXPECT_TRUE(windowBool("lv_wbset_mode"));
    clickPicture();
    EXPECT_EQ(controlsOf(kWhiteSetStart), 1u);
    EXPECT_EQ(controlsOf(kWhiteSetSet), 1u);
    EXPECT_FALSE(checked("wbButton"));
}

// Whatever ends a waiting white set takes its cross cursor away with it, and the cursor shows
// exactly while the set waits in the window on screen: its button, the camera's menu,
// multi-view, streaming, hiding the window end it. What comes back after the menu or multi-view
// brings the cursor back with the set; a set the user ended (its button, its click on the
// picture) stays ended, also after a multi-view kept it and streaming came. A minimised window
// keeps its set waiting and gives the cursor back until it is restored.
TEST_F(LiveViewPanel, WhateverEndsAWhiteSetGivesTheCursorBack) {
    constexpr uint16_t kStandby = 0, kMenu = 6, kStreaming = 7;
    whiteBalance(kCamWbKeep, CameraValues::WB_Keep);
    show();
    auto multi = [&](bool on) {
        adapter->data().isMultiviewMode = on;
        Q_EMIT adapter->isMultiviewModeChanged();
        delivered();
    };
    // Multi-view and back: the panel keeps the waiting set and gives it back.
    auto multiAndBack = [&] {
        multi(true);
        multi(false);
        ASSERT_TRUE(windowBool("lv_wbset_mode"));
    };
    auto streamingAndBack = [&] {
        status(kStreaming);
        status(kStandby);
    };
    struct Case {
        const char* name;
        std::function<void()> end, back;
        bool waitsMeanwhile;  // the set still waits (without its cursor) between end and back
        bool waitsAfter;      // the set waits again after back
    };
    const Case cases[] = {
        {"its button", [&] { click("wbButton"); }, [] {}, false, false},
        {"the camera's menu", [&] { status(kMenu); }, [&] { status(kStandby); }, false, true},
        {"multi-view", [&] { multi(true); }, [&] { multi(false); }, false, true},
        // Streaming keeps nothing: the last state kept was the user's end of the row before.
        {"streaming", [&] { status(kStreaming); }, [&] { status(kStandby); }, false, false},
        {"its button, after a multi-view kept the set; then streaming",
         [&] {
             multiAndBack();
             click("wbButton");
         },
         streamingAndBack, false, false},
        {"its click on the picture, after a multi-view kept the set; then streaming",
         [&] {
             multiAndBack();
             clickPicture();
         },
         streamingAndBack, false, false},
        {"its button, after a multi-view kept the set; then multi-view",
         [&] {
             multiAndBack();
             click("wbButton");
         },
         [&] {
             multi(true);
             multi(false);
         },
         false, false},
        {"hiding the window", [&] { hide(); }, [&] { show(); }, false, false},
        {"minimising the window", [&] { minimise(true); }, [&] { minimise(false); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!windowBool("lv_wbset_mode"))
            click("wbButton");
        ASSERT_TRUE(windowBool("lv_wbset_mode"));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        c.end();
        EXPECT_EQ(windowBool("lv_wbset_mode"), c.waitsMeanwhile);
        EXPECT_EQ(checked("wbButton"), c.waitsMeanwhile);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor stayed";
        c.back();
        ASSERT_EQ(panel->property("controlItemSetting").toInt(), 0);
        EXPECT_EQ(windowBool("lv_wbset_mode"), c.waitsAfter);
        EXPECT_EQ(checked("wbButton"), windowBool("lv_wbset_mode"));
        EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, windowBool("lv_wbset_mode"))
            << "the cursor does not follow the mode";
        // Ended by its button: one cursor only, gone with it.
        if (windowBool("lv_wbset_mode"))
            click("wbButton");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a second cursor was left";
    }
}

// A camera menu keeps a waiting white set to give it back when it ends. Hidden meanwhile, the
// window ends the set: the menu's end, told while the window is hidden, brings back neither the
// set nor its cursor, and shown again the window has none. Minimised meanwhile, the window
// gets its set back without the cursor, which comes with the restored window.
TEST_F(LiveViewPanel, AWhiteSetIsNeverRestoredIntoAHiddenWindow) {
    constexpr uint16_t kStandby = 0, kMenu = 6;
    whiteBalance(kCamWbKeep, CameraValues::WB_Keep);
    show();
    struct Case {
        const char* name;
        std::function<void()> away, back;
        bool waits;  // the set comes back with the menu's end
    };
    const Case cases[] = {
        {"hidden", [&] { hide(); }, [&] { show(); }, false},
        {"minimised", [&] { minimise(true); }, [&] { minimise(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!windowBool("lv_wbset_mode"))
            click("wbButton");
        ASSERT_TRUE(windowBool("lv_wbset_mode"));
        status(kMenu);
        ASSERT_FALSE(windowBool("lv_wbset_mode"));
        c.away();
        status(kStandby);
        EXPECT_EQ(panel->property("controlItemSetting").toInt(), 0);
        EXPECT_EQ(windowBool("lv_wbset_mode"), c.waits);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "its cursor over the other windows";
        c.back();
        EXPECT_EQ(windowBool("lv_wbset_mode"), c.waits);
        EXPECT_EQ(checked("wbButton"), c.waits);
        EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, c.waits);
    }
}

// MF Zoom shows the camera's magnifier: started or ended on the camera (its own button), the
// camera tells it with its AF frame, and the panel's button follows.
TEST_F(LiveViewPanel, MfZoomFollowsTheCamerasMagnifier) {
    constexpr uint16_t kZoom = 1, kPictureInPicture = 2, kOff = 0xFFFF, kPinpointAssist = 1;
    focus(kCamAfS, kCamPinpoint);
    show();
    struct Case {
        const char* name;
        uint16_t mode;
        bool checked;
    };
    const Case cases[] = {
        {"magnified", kZoom, true},
        {"ended", kOff, false},
        {"picture in picture", kPictureInPicture, true},
        {"ended again", kOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->api().inUse().af().setAssist(c.mode, kPinpointAssist);
        camera->emitEvent(kSettingChanged, {kAfFrameGroup});
        // The worker stores the mode, then tells the window.
        EXPECT_TRUE(pumpUntil(
            [&] {
                return adapter->mfa_mode() == int(c.mode) && checked("mfZoomButton") == c.checked;
            },
            5000))
            << adapter->mfa_mode() << " " << checked("mfZoomButton");
        EXPECT_TRUE(item("mfZoomButton")->isEnabled());
    }
}

// The AF frame shows only by the window's rule (not over the camera's menu, not with "live view
// only", not under the overlay photo's popup), whatever asks for it: the icon row, or the
// cameras lost and back.
TEST_F(LiveViewPanel, TheAfFrameShowsOnlyByTheWindowsRule) {
    constexpr uint16_t kStandby = 0, kMenu = 6;
    show();
    ASSERT_TRUE(frame->isVisible());
    // The last camera goes and a camera is connected again, as the adapter's connection paths
    // tell it.
    auto lostAndBack = [&] {
        adapter->setIsCamerasConnected(false);
        delivered();
        EXPECT_FALSE(frame->isVisible());
        adapter->setIsCamerasConnected(true);
        delivered();
    };
    adapter->setIsCamerasConnected(true);
    delivered();
    {
        SCOPED_TRACE("the camera's menu, the icon clicked twice");
        status(kMenu);
        EXPECT_FALSE(frame->isVisible());
        clickLiveViewOnly();
        clickLiveViewOnly();
        EXPECT_TRUE(windowBool("showControlPanel"));
        EXPECT_FALSE(frame->isVisible()) << "drawn over the camera's menu";
        status(kStandby);
        EXPECT_TRUE(frame->isVisible());
    }
    {
        SCOPED_TRACE("the overlay popup open, the cameras lost and back");
        click("overlayButton");  // no picture yet: the popup opens
        ASSERT_TRUE(shown("overlayPhotoPopup"));
        lostAndBack();
        EXPECT_FALSE(frame->isVisible()) << "drawn under the popup";
        click("overlayPopupClose");
        EXPECT_TRUE(frame->isVisible());
    }
    {
        SCOPED_TRACE("live view only, the cameras lost and back");
        clickLiveViewOnly();
        ASSERT_FALSE(windowBool("showControlPanel"));
        lostAndBack();
        EXPECT_FALSE(frame->isVisible());
        clickLiveViewOnly();
        EXPECT_TRUE(frame->isVisible());
    }
}

// Multi-view disables and unchecks the tools; single view puts them back as they were.
TEST_F(LiveViewPanel, MultiViewTakesTheToolsAndGivesThemBack) {
    window->setProperty("lv_level_indicator_on_off", true);
    window->setProperty("lv_histogram_indicator_on_off", true);
    window->setProperty("lv_rotation", 90);
    auto multi = [&](bool on) {
        adapter->data().isMultiviewMode = on;
        Q_EMIT adapter->isMultiviewModeChanged();
        delivered();
    };
    multi(true);
    EXPECT_EQ(panel->property("controlItemSetting").toInt(), 2);
    EXPECT_FALSE(item("levelButton")->property("checked").toBool());
    EXPECT_FALSE(item("levelButton")->isEnabled());
    EXPECT_FALSE(window->property("lv_level_indicator_on_off").toBool());
    EXPECT_TRUE(item("menuMaskpanel")->isVisible());
    EXPECT_EQ(window->property("pictureRotation").toInt(), 0) << "shown unrotated";
    multi(false);
    EXPECT_EQ(panel->property("controlItemSetting").toInt(), 0);
    EXPECT_TRUE(item("levelButton")->property("checked").toBool());
    EXPECT_TRUE(window->property("lv_level_indicator_on_off").toBool());
    EXPECT_TRUE(window->property("lv_histogram_indicator_on_off").toBool());
    EXPECT_FALSE(item("gridButton")->property("checked").toBool());
    EXPECT_FALSE(item("menuMaskpanel")->isVisible());
    EXPECT_EQ(window->property("pictureRotation").toInt(), 90);
}

// The AF-off button shows while the camera's AF runs, as the camera tells with its recording
// information, and cancels it: the camera gets the AF off command, the overlay leaves its
// AF-running mode, and the camera's AF state, told again, hides the button.
TEST_F(LiveViewPanel, TheAfOffButtonCancelsTheRunningAf) {
    constexpr uint32_t kAfOff = 0x0300002F;
    // The AF state as read when the camera was connected: hidden.
    ASSERT_EQ(adapter->adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    focus(kCamAfS, 2);  // tracking
    show();
    QQuickItem* afOff = item("afoff");
    EXPECT_FALSE(afOff->isVisible());
    ASSERT_EQ(frame->property("mode").toInt(), overlayMode("chase"));
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"the camera's AF button", [&] { camera->api().inUse().setAfRunning(*camera, true); }},
        {"a touch on the picture",
         [&] {
             const QPointF centre(frame->width() / 2, frame->height() / 2);
             QTest::mouseClick(qobject_cast<QQuickWindow*>(window.get()), Qt::LeftButton, {},
                               frame->mapToScene(centre).toPoint());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ASSERT_TRUE(pumpUntil([&] { return afOff->isVisible(); }, 5000));
        EXPECT_EQ(frame->property("mode").toInt(), overlayMode("chase_af"));
        const size_t before = controlsOf(kAfOff);
        click(afOff);
        EXPECT_EQ(controlsOf(kAfOff), before + 1);
        EXPECT_EQ(frame->property("mode").toInt(), overlayMode("chase"));
        EXPECT_TRUE(pumpUntil([&] { return !afOff->isVisible(); }, 5000));
        EXPECT_EQ(adapter->afState(), CameraValues::AfAeDispStatus_Hide);
    }
}

// The camera's status and what it was before -> the panel while it holds and after the camera
// is back in standby: a menu saves every tool and the rotation and gives them back; streaming
// saves no button (the tools come back as the last save left them: here none was taken), only
// the rotation.
TEST_F(LiveViewPanel, AStatusThatTakesThePanelGivesItBack) {
    constexpr uint16_t kStandby = 0, kMenu = 6, kStreaming = 7;
    adapter->setRecCtrlMenuEnable(true);
    show();
    enum Before { ToolsOn, Rotation90, Auto };
    struct Case {
        const char* name;
        uint16_t status;
        Before before;
        int state;  // the panel's state while the status holds
        bool menuChecked, menuEnabled;
        bool toolsAfter;
        int rotationAfter;
        bool autoAfter;
    };
    // Streaming first, before any save was taken.
    const Case cases[] = {
        {"streaming, tools on", kStreaming, ToolsOn, 3, false, false, false, 0, false},
        {"streaming, rotation 90", kStreaming, Rotation90, 3, false, false, false, 90, false},
        {"streaming, automatic", kStreaming, Auto, 3, false, false, false, 0, true},
        {"menu, tools on", kMenu, ToolsOn, 1, true, true, true, 0, false},
        {"menu, rotation 90", kMenu, Rotation90, 1, true, true, false, 90, false},
        {"menu, automatic", kMenu, Auto, 1, true, true, false, 0, true},
        {"standby, tools on", kStandby, ToolsOn, 0, false, true, true, 0, false},
        {"standby, rotation 90", kStandby, Rotation90, 0, false, true, false, 90, false},
        {"standby, automatic", kStandby, Auto, 0, false, true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setProperty("lv_level_indicator_on_off", false);
        window->setProperty("lv_grid_indicator_on_off", false);
        window->setProperty("lv_rotation_mode", false);
        window->setProperty("lv_rotation", 0);
        delivered();
        if (c.before == ToolsOn) {
            click("levelButton");
            click("gridButton");
        } else if (c.before == Rotation90) {
            click("rotationRight");
        } else {
            click("rotationAuto");
        }
        status(c.status);
        EXPECT_EQ(panel->property("controlItemSetting").toInt(), c.state);
        EXPECT_EQ(checked("menuButton"), c.menuChecked);
        EXPECT_EQ(item("menuButton")->isEnabled(), c.menuEnabled);
        if (c.status != kStandby) {
            EXPECT_FALSE(checked("levelButton"));
            EXPECT_FALSE(item("gridButton")->isEnabled());
            EXPECT_EQ(windowInt("pictureRotation"), 0) << "shown unrotated";
            status(kStandby);
        }
        EXPECT_EQ(panel->property("controlItemSetting").toInt(), 0);
        EXPECT_EQ(checked("levelButton"), c.toolsAfter);
        EXPECT_EQ(checked("gridButton"), c.toolsAfter);
        EXPECT_EQ(windowBool("lv_grid_indicator_on_off"), c.toolsAfter);
        EXPECT_EQ(windowInt("lv_rotation"), c.rotationAfter);
        EXPECT_EQ(windowBool("lv_rotation_mode"), c.autoAfter);
        EXPECT_EQ(checked("rotationAuto"), c.autoAfter);
        EXPECT_FALSE(checked("menuButton"));
    }
}

// The overlay photo's popup, open, takes the AF frame off the picture; closed, gives it back.
TEST_F(LiveViewPanel, TheOverlayPopupHidesTheAfFrame) {
    show();
    ASSERT_TRUE(frame->isVisible());
    click("overlayButton");  // no picture yet: the popup opens
    ASSERT_TRUE(shown("overlayPhotoPopup"));
    EXPECT_FALSE(frame->isVisible());
    click("overlayPopupClose");
    ASSERT_FALSE(shown("overlayPhotoPopup"));
    EXPECT_TRUE(frame->isVisible());
}

// The rotation buttons, clicked in turn: left and right turn the manual rotation and end the
// automatic one; automatic, on or off, starts again from upright and puts the overlay popup's
// rotation back to 0. The level gauge takes the manual rotation.
TEST_F(LiveViewPanel, TheRotationButtonsTurnThePicture) {
    show();
    // The simulated camera turns its posture every second unless it is held: hold it upright, so
    // that the automatic rotation the gauge adds is 0.
    camera->api().inUse().liveView().setTilt(0, 0);
    // A frame made before the hold may still be on its way: two more fetched, and the second
    // was made held.
    LiveViewManager* manager = adapter->liveViewManager();
    const QByteArray selected = manager->selectedCamera().deviceUuid;
    const quint64 fetched = manager->cameraStats(selected).fetched;
    ASSERT_TRUE(pumpUntil([&] { return manager->cameraStats(selected).fetched >= fetched + 2; }, 10000));
    ASSERT_TRUE(pumpUntil([&] { return windowInt("lv_rotation_auto") == 0; }, 10000));
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        int rotation;
        bool automatic;
    };
    const Case cases[] = {
        {"right", {"rotationRight"}, 90, false},
        {"left from upright", {"rotationLeft"}, 270, false},
        {"three rights and one more", {"rotationRight", "rotationRight", "rotationRight", "rotationRight"}, 0, false},
        {"right, automatic", {"rotationRight", "rotationAuto"}, 0, true},
        {"automatic on and off, then right", {"rotationRight", "rotationAuto", "rotationAuto", "rotationRight"}, 90, false},
        {"automatic, then right", {"rotationAuto", "rotationRight"}, 90, false},
    };
    QQuickItem* slider = item("overlaySliderRotation");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setProperty("lv_rotation_mode", false);
        window->setProperty("lv_rotation", 0);
        slider->setProperty("value", 45);
        for (const char* name : c.clicks)
            click(name);
        EXPECT_EQ(windowInt("lv_rotation"), c.rotation);
        EXPECT_EQ(windowBool("lv_rotation_mode"), c.automatic);
        EXPECT_EQ(checked("rotationAuto"), c.automatic);
        EXPECT_EQ(panel->property("rotation_value").toInt(), c.rotation);
        // The level gauge turns with a manual rotation (the camera stands upright here).
        QQuickItem* level = item("levelIndicator");
        EXPECT_EQ(level->property("extraRotation").toInt(), c.automatic ? 0 : c.rotation);
        EXPECT_EQ(level->property("quarterTurned").toBool(), !c.automatic && c.rotation % 180 != 0);
        if (c.clicks.back() == std::string("rotationAuto")) {
            EXPECT_EQ(slider->property("value").toInt(), 0);
        }
    }
}

// The window's answers to the camera: a composite message hides the control items over the
// picture; the mask and the AF-off button come back with the single view; a movie recording
// shows its time until the camera is back in standby; a busy camera masks the window, with the
// words it is reading again once it is no longer busy, and without words for a camera in power
// saving that stopped tethering.
TEST_F(LiveViewPanel, TheWindowFollowsTheCamerasStates) {
    show();
    window->setProperty("lv_grid_indicator_on_off", true);
    window->setProperty("lv_level_indicator_on_off", true);
    window->setProperty("lv_gline_indicator_on_off", true);
    delivered();
    auto overlaysShown = [&] {
        return shown("gridIndicator") && shown("levelIndicator") && shown("guideLineIndicator") &&
               frame->isVisible();
    };
    auto overlaysHidden = [&] {
        return !shown("gridIndicator") && !shown("levelIndicator") &&
               !shown("guideLineIndicator") && !frame->isVisible();
    };
    ASSERT_TRUE(overlaysShown());
    {
        SCOPED_TRACE("composite");
        struct Case {
            const char* name;
            uint16_t status;
            bool hidden;
        };
        const Case cases[] = {
            {"prepare: the black frame's message", 1, true},
            {"shooting: the strip only", 3, false},
            {"combining: the wait", 4, true},
            {"inactive", 0, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            krv::sim::CameraInUse::Composite composite;
            composite.status = c.status;
            camera->api().inUse().setComposite(composite);
            camera->emitEvent(0xC107, {0x12000070});
            // The worker stores the status, then tells the window, which hides or shows its
            // control items.
            EXPECT_TRUE(pumpUntil(
                [&] {
                    return adapter->lvShootingStatus() == c.status &&
                           adapter->lvcShowLvControlItem() == !c.hidden &&
                           (c.hidden ? overlaysHidden() : overlaysShown());
                },
                5000))
                << adapter->lvShootingStatus() << " " << adapter->lvcShowLvControlItem();
        }
    }
    {
        SCOPED_TRACE("multi-view round trip");
        auto multi = [&](bool on) {
            adapter->data().isMultiviewMode = on;
            Q_EMIT adapter->isMultiviewModeChanged();
            delivered();
        };
        camera->api().inUse().setAfRunning(*camera, true);
        ASSERT_TRUE(pumpUntil([&] { return shown("afoff"); }, 5000));
        status(3);  // playing: busy
        ASSERT_TRUE(shown("maskpanel"));
        EXPECT_EQ(item("cameraOperating")->property("text").toString(), QStringLiteral("camera_operating"));
        multi(true);
        EXPECT_FALSE(shown("afoff"));
        EXPECT_TRUE(shown("maskpanel"));
        EXPECT_EQ(int(item("maskpanel")->width()), int(panel->width())) << "the panel only";
        EXPECT_FALSE(shown("cameraOperating"));
        multi(false);
        EXPECT_TRUE(shown("afoff"));
        EXPECT_GT(item("maskpanel")->width(), panel->width()) << "the whole window again";
        EXPECT_TRUE(shown("cameraOperating"));
        camera->api().inUse().setAfRunning(*camera, false);
        EXPECT_TRUE(pumpUntil([&] { return !shown("afoff"); }, 5000));
    }
    {
        SCOPED_TRACE("busy, then the menu: the camera is read again");
        status(6);
        EXPECT_TRUE(shown("maskpanel"));
        EXPECT_TRUE(shown("cameraOperating"));
        EXPECT_EQ(item("cameraOperating")->property("text").toString(),
                  QStringLiteral("camera_get_capability"));
        status(0);
        EXPECT_FALSE(shown("maskpanel"));
    }
    {
        SCOPED_TRACE("movie recording");
        status(1);
        EXPECT_TRUE(shown("disptimegroup"));
        status(0);
        EXPECT_FALSE(shown("disptimegroup"));
    }
    {
        SCOPED_TRACE("busy in power saving with the tether mode off");
        adapter->setCamSupportPowerSaving(true);
        adapter->setPwTetherConnectMode(CameraValues::PwTether_OFF);
        delivered();
        status(3);
        EXPECT_TRUE(shown("maskpanel"));
        EXPECT_FALSE(shown("cameraOperating"));
        adapter->setPwTetherConnectMode(CameraValues::PwTether_ON);
        status(0);
    }
}

}  // namespace
