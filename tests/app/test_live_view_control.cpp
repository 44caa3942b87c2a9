// The adapter's live-view control: the mode guard on the adapter's clock, the multi-view page
// clamp, single view of a streaming camera, the transfer-image quality of every camera (retries,
// the two mirroring passes, multi view at Low and back, lists the camera reports with unequal
// or hostile counts, a quality the camera does not offer), and the USB mode. Reads of the
// live-view manager are limited to what it keeps: tiles, split mode, status, selected camera.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/camera_in_use.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;
using Images = std::vector<krv::sim::CameraInUse::TransferImage>;

namespace {

using krv::test::liveViewResolution;

// The position is the quality: Low sends entry 0 and Fine entry 2. The widths 320, 1920 and 1280
// all differ, so the width a camera ends up with tells which entry was sent.
const Images kThree = {{liveViewResolution(320, 240), 1, 30}, {liveViewResolution(1920, 1080), 1, 30}, {liveViewResolution(1280, 720), 2, 30}};

class LiveViewControl : public krv::test::CaptureFixture {
protected:
    // The base runs first because the timing hooks and the clock are put on the adapter it
    // provides. The settings go global as a raw pointer; the fixture keeps ownership.
    void SetUp() override {
        CaptureFixture::SetUp();
        settings = std::make_unique<ApplicationSettings>();
        setGlobalApplicationSettings(settings.get());
        // The waits count, the clock stands far past the guard.
        adapter->setLiveViewTiming([this](int) { ++sleeps; }, [this](int) { ++waits; });
        // 2^62 ns is about 146 years, so the 3 s guard is long over and the tests that don't
        // install their own clock can switch modes at once. The reading never moves, however often
        // it is asked for.
        adapter->setMonotonicClock([] { return qint64(1) << 62; });
    }
    // The reverse of SetUp: the base is torn down while the settings still exist, then the global
    // pointer is cleared, and only then is the object freed, so the global never points at freed
    // settings.
    void TearDown() override {
        CaptureFixture::TearDown();
        setGlobalApplicationSettings(nullptr);
        settings.reset();
    }
    // The two counts are passed apart from the list, so a test can make them disagree with each
    // other or with the number of images.
    static void offer(krv::sim::Camera& camera, uint16_t count, uint16_t count2,
                      const Images& images) {
        camera.api().inUse().setRecommendedImages(count, count2, images);
    }
    // A connected camera out of power saving (its powerMode set).
    QString connectPowered(uint32_t index, bool makeCurrent = false) {
        const QString uuid = connectCamera(index, makeCurrent);
        // A failed connection comes back as an empty uuid with nothing set for it; callers assert
        // on the uuid before going on.
        if (!uuid.isEmpty())
            setFollower(uuid, false);
        return uuid;
    }
    // Reads what the simulated camera holds, not what the adapter believes, so a check on it
    // proves that the send arrived.
    static uint32_t width(krv::sim::Camera& camera) {
        return camera.api().inUse().liveView().settings().width;
    }

    std::unique_ptr<ApplicationSettings> settings;
    // Counts calls of the first timing hook, the pause before a send; `waits` below counts the
    // second, the pause between attempts. Neither hook really sleeps, so retries cost no test
    // time.
    std::atomic<int> sleeps{0};
    std::atomic<int> waits{0};
};

TEST(LiveViewGuard, TheFirstChangeWithinThreeSecondsOfCreationDoesNothing) {
    DeviceAdapter adapter;
    adapter.setLiveViewTiming([](int) {}, [](int) {});
    // The stamp was taken on the adapter's own clock at construction, so the fake clock is built
    // as an offset from it: 1 s later is inside the guard.
    const qint64 created = adapter.liveViewModeStamp();
    std::atomic<qint64> now{created + 1'000'000'000};
    adapter.setMonotonicClock([&] { return now.load(); });
    adapter.setLiveviewMode(true);
    EXPECT_FALSE(adapter.isMultiviewMode());
    // Exactly 3 s after the stamp is already allowed: the guard drops a change only while the
    // difference is below 3,000,000,000 ns.
    now = created + 3'000'000'000;
    adapter.setLiveviewMode(true);
    EXPECT_TRUE(adapter.isMultiviewMode());
}

TEST(LiveViewPages, ThePageIsClampedAsTheSystemHasIt) {
    DeviceAdapter adapter;
    // Connections are faked by writing the records and the camera list directly. Both must carry
    // the same serial numbers, and the count is set separately after the loop.
    for (int i = 0; i < 4; ++i) {
        CameraRecord r;
        r.serialNo = QStringLiteral("S%1").arg(i);
        r.devIndex = i;
        r.powerMode = true;
        r.liveViewEnable = true;
        adapter.insertConnectedCamera(QStringLiteral("u%1").arg(i), r);
        adapter.data().cameraList[size_t(i)].serialNo = r.serialNo;
    }
    adapter.data().cameraListCount = 4;
    adapter.data().isMultiviewMode = true;
    struct Case {
        // The highest page is the camera count divided by the tiles per page. Split 2 holds 4
        // tiles: 4 / 4 = 1, so page 2 becomes 1. Split 1 holds 2: 4 / 2 = 2, so page 3 becomes 2,
        // while page 1 shows the last two cameras. With split 6 all four fit on page 0, so page 5
        // becomes 0.
        int split, page, clamped, tiles;
    };
    // A full last page still leaves the page after it: shown empty.
    const Case cases[] = {{2, 1, 1, 0}, {2, 2, 1, 0}, {2, 0, 0, 4},
                          {1, 1, 1, 2}, {1, 3, 2, 0}, {6, 5, 0, 4}};
    for (const Case& c : cases) {
        adapter.setLiveviewMultiPageMode(c.split);
        adapter.setLiveviewMultiPage(c.page);
        ASSERT_EQ(adapter.adp_KRV_func_api_Ctrl_LiveView_Start(), DA::Ternary_True);
        EXPECT_EQ(adapter.getLiveviewMultiPage(), c.clamped) << c.split << " " << c.page;
        EXPECT_EQ(adapter.liveViewManager()->tiles().size(), c.tiles) << c.split << " " << c.page;
        if (c.tiles > 0 && c.split != 6) {
            EXPECT_EQ(adapter.liveViewManager()->splitMode(), c.split);
        }
    }
    // No start follows this call, so a negative page has to read back as 0 without one.
    adapter.setLiveviewMultiPage(-5);
    EXPECT_EQ(adapter.getLiveviewMultiPage(), 0);
}

// The camera leaving remote recording moves the guard: a mode change within 3 s of that does
// nothing, the one after it switches.
TEST_F(LiveViewControl, AModeChangeSoonAfterTheCameraLeavesRecordingIsDropped) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVLV0011");
    // This movable clock replaces the fixture's fixed one, as the test has to stand just before
    // and just after the end of the guard.
    std::atomic<qint64> now{qint64(1) << 40};
    adapter->setMonotonicClock([&] { return now.load(); });
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    QSignalSpy another(adapter.get(), &DA::anotherCameraStatusChanged);
    QSignalSpy mode(adapter.get(), &DA::isMultiviewModeChanged);
    camera.api().inUse().setStatus(9);  // remote recording
    // The status is set before the event goes out, so that whatever the adapter reads in answer to
    // the event already finds the new value.
    camera.emitEvent(0xC107, {0x12000013});
    ASSERT_TRUE(pumpUntil([&] { return another.count() == 1; }));
    // Ten seconds pass between entering and leaving recording, so a stamp equal to `left` can only
    // come from the leaving; one taken on entry would be 10 s older.
    now += 10'000'000'000;
    const qint64 left = now.load();
    camera.api().inUse().setStatus(0);
    camera.emitEvent(0xC107, {0x12000013});
    ASSERT_TRUE(pumpUntil([&] { return another.count() == 2; }));
    EXPECT_EQ(adapter->liveViewModeStamp(), left);

    // One nanosecond short of 3 s, the last reading at which the change is still dropped.
    now = left + 2'999'999'999;
    adapter->setLiveviewMode(true);
    EXPECT_FALSE(adapter->isMultiviewMode());
    now = left + 3'000'000'000;
    adapter->setLiveviewMode(true);
    EXPECT_TRUE(adapter->isMultiviewMode());
    settle();
    // Two changes were asked for but one signal is expected: the dropped one must stay silent.
    // Settling first lets a late signal show up in the count.
    EXPECT_EQ(mode.count(), 1);
}

TEST_F(LiveViewControl, SingleViewOfAStreamingCameraIsPaused) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0001");
    const QString uuid = connectPowered(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_Ctrl_LiveView_Start(), DA::Ternary_True);
    EXPECT_EQ(a.liveViewManager()->tiles().size(), 1);
    EXPECT_EQ(a.liveViewManager()->videoImageStatus(), LiveViewManager::VIS_Start);
    EXPECT_EQ(a.liveViewManager()->selectedCamera().deviceUuid, uuid.toLatin1());

    a.adp_KRV_func_api_Ctrl_LiveView_Stop();
    camera.api().inUse().setStatus(7);  // streaming on the LAN
    // The start still answers true for a camera that streams elsewhere; the difference shows only
    // in the manager, which gets no tile and the pause status.
    ASSERT_EQ(a.adp_KRV_func_api_Ctrl_LiveView_Start(), DA::Ternary_True);
    EXPECT_TRUE(a.liveViewManager()->tiles().isEmpty());
    EXPECT_EQ(a.liveViewManager()->videoImageStatus(), LiveViewManager::VIS_Pause);
}

TEST_F(LiveViewControl, RecommendedListsAndTheirTexts) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0002");
    const QString uuid = connectPowered(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    DA& a = *adapter;
    QSignalSpy display(adapter.get(), SIGNAL(displayImgQualityChanged(bool)));
    struct Case {
        const char* name;
        uint16_t count, count2;
        Images images;
        // A quality is offered when its index is below both counts: 3 and 2 offer two, 2 and 3
        // also two, 3 and 1024 three.
        std::vector<bool> offered;
    };
    Images hostile(1024, {liveViewResolution(640, 480), 1, 30});
    // Entry 1 is made 1920x1080 like in the other cases, so the resolution check in the loop holds
    // for this list too.
    hostile[1] = kThree[1];
    const Case cases[] = {
        {"three", 3, 3, kThree, {true, true, true}},
        {"second count lower", 3, 2, Images(kThree.begin(), kThree.begin() + 2),
         {true, true, false}},
        {"second count higher", 2, 3, kThree, {true, true, false}},
        {"a hostile second count of 1024", 3, 1024, hostile, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offer(camera, c.count, c.count2, c.images);
        ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
        settle();
        for (int q = 0; q < 3; ++q)
            EXPECT_EQ(a.lv_image_quality_list_data_display(q),
                      c.offered[size_t(q)] ? DA::Ternary_True : DA::Ternary_False)
                << q;
        // Index 3 is past the three qualities, so it is refused even when the camera claims 1024
        // entries.
        EXPECT_EQ(a.lv_image_quality_list_data_display(3), DA::Ternary_False);
        EXPECT_EQ(a.lv_image_quality_list_data_resolution(1), QStringLiteral("1920x1080"));
        EXPECT_EQ(a.lv_image_quality_list_data_resolution(3), QString());
        uint8_t entry[8] = {};
        EXPECT_EQ(a.getRecommendedLiveViewImage(uuid, 2, entry), c.offered[2]);
    }
    EXPECT_TRUE(a.displayImgQuality());
    // The lists were read four times, yet the signal came once: it reports a change of the value,
    // not each read.
    EXPECT_EQ(display.count(), 1);
}

TEST_F(LiveViewControl, TheTransferImageIsRetriedThenAccepted) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0003");
    ASSERT_FALSE(connectPowered(0, true).isEmpty());
    DA& a = *adapter;
    offer(camera, 3, 3, kThree);
    // The list has to be read before the pick, because the image to send is taken from the entries
    // the adapter holds.
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;
    // Three refusals, then the camera answers normally: 4 sends with 3 waits between them, and a
    // single pause before the first.
    fault.times = 3;
    camera.injectFault(0x9415, fault);
    QSignalSpy quality(adapter.get(), &DA::imgQualityChanged);
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    a.setImageQuality(CameraValues::LvImgQ_Fine);
    settle();
    EXPECT_EQ(received(camera, 0x9415), 4u);
    EXPECT_EQ(waits.load(), 3) << "100 ms between attempts";
    EXPECT_EQ(sleeps.load(), 1) << "200 ms before the send";
    EXPECT_EQ(width(camera), 1280u);
    // One signal for the whole pick: the refused attempts report neither a quality change nor an
    // error.
    ASSERT_EQ(quality.count(), 1);
    EXPECT_EQ(quality.at(0).at(0).toInt(), CameraValues::LvImgQ_Fine);
    EXPECT_EQ(error.count(), 0);
    EXPECT_EQ(settings->lvImageQuality(), CameraValues::LvImgQ_Fine);
}

// A read of the camera's transfer image that a pick's send overlaps answers with the image
// before the send: it must not send the pick a second time.
TEST_F(LiveViewControl, AReadOverlappingAPickDoesNotSendItAgain) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0008");
    ASSERT_FALSE(connectPowered(0, true).isEmpty());
    ASSERT_NO_FATAL_FAILURE(startWorker());
    DA& a = *adapter;
    offer(camera, 3, 3, kThree);
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    // Low goes first so that the camera's old image, 320 wide, differs from the pick; a stale
    // answer would then look like a camera that still needs Fine.
    a.setImageQuality(CameraValues::LvImgQ_Low);
    ASSERT_EQ(width(camera), 320u);
    krv::sim::Fault slow;
    slow.kind = krv::sim::Fault::Kind::Delay;
    slow.ms = 400;
    slow.times = 1;
    // Limits the delay to reads of this one property, so other 0x9414 reads neither wait nor use
    // up the single delay.
    slow.param = 0x0D800011;
    camera.injectFault(0x9414, slow);
    const size_t reads = received(camera, 0x9414, 0x0D800011);
    const size_t sends = received(camera, 0x9415);
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start(), DA::Ternary_True);
    // The pick must not start until the read has reached the camera; it then falls inside the 400
    // ms for which the answer is held back.
    ASSERT_TRUE(pumpUntil([&] { return received(camera, 0x9414, 0x0D800011) > reads; }, 3000));
    a.setImageQuality(CameraValues::LvImgQ_Fine);
    // Twice the delay, so the late answer has been handled before the sends are counted. A second
    // send would make the count `sends` + 2.
    QTest::qWait(800);
    EXPECT_EQ(received(camera, 0x9415), sends + 1);
    EXPECT_EQ(width(camera), 1280u);
    EXPECT_EQ(a.imageQuality(), CameraValues::LvImgQ_Fine);
}

TEST_F(LiveViewControl, AQualityTheCameraDoesNotOfferSendsNothing) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0004");
    ASSERT_FALSE(connectPowered(0, true).isEmpty());
    DA& a = *adapter;
    offer(camera, 1, 1, Images(kThree.begin(), kThree.begin() + 1));
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    a.applyLiveViewImageQuality(CameraValues::LvImgQ_Low, false);
    // Low was sent just above; without clearing the history that send would be counted against the
    // refused Fine.
    camera.clearHistory();
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    a.applyLiveViewImageQuality(CameraValues::LvImgQ_Fine, false);
    settle();
    EXPECT_EQ(received(camera, 0x9415), 0u);
    EXPECT_EQ(error.count(), 1);
    // The refused pick leaves both the adapter's quality and the stored setting at Low, so the two
    // still agree with the camera.
    EXPECT_EQ(a.imageQuality(), CameraValues::LvImgQ_Low);
    EXPECT_EQ(settings->lvImageQuality(), CameraValues::LvImgQ_Low);
}

TEST_F(LiveViewControl, TheTwoPassesAndForceAll) {
    krv::sim::Camera& current = addProfileCamera("default", "KVLV0005");
    krv::sim::Camera& listed = addProfileCamera("default", "KVLV0006");
    krv::sim::Camera& follower = addProfileCamera("default", "KVLV0007");
    const QString u0 = connectPowered(0, true);
    const QString u1 = connectPowered(1);
    const QString u2 = connectPowered(2);
    ASSERT_FALSE(u0.isEmpty() || u1.isEmpty() || u2.isEmpty());
    // The three cameras take different roles: one current, one only in the serial list, one only a
    // follower. Each mirroring pass can therefore be seen on a camera of its own.
    listSerials({"KVLV0005", "KVLV0006"});
    setFollower(u2, true);
    for (auto* cam : {&current, &listed, &follower})
        offer(*cam, 3, 3, kThree);
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    a.applyLiveViewImageQuality(CameraValues::LvImgQ_Std, true);
    EXPECT_EQ(received(listed, 0x9415), 1u) << "pass 1 runs with forceAll";
    EXPECT_EQ(received(follower, 0x9415), 0u) << "pass 2 does not";
    a.applyLiveViewImageQuality(CameraValues::LvImgQ_Low, false);
    // The counts add up over both calls, so a count that stays at 1 means this second call sent
    // the listed camera nothing.
    EXPECT_EQ(received(listed, 0x9415), 1u) << "not checked: pass 1 skipped";
    EXPECT_EQ(received(follower, 0x9415), 1u);
}

TEST_F(LiveViewControl, MultiViewLowersEveryCameraAndRestoresTheQuality) {
    krv::sim::Camera& current = addProfileCamera("default", "KVLV0008");
    krv::sim::Camera& other = addProfileCamera("default", "KVLV0009");
    const QString u0 = connectPowered(0, true);
    const QString u1 = connectPowered(1);
    ASSERT_FALSE(u0.isEmpty() || u1.isEmpty());
    listSerials({"KVLV0008", "KVLV0009"});
    offer(current, 3, 3, kThree);
    // These sizes share no width with the current camera's list. A width of 320 here can only be
    // the current camera's entry, and 1024 only this camera's own.
    offer(other, 3, 3, {{liveViewResolution(400, 300), 1, 30}, {liveViewResolution(800, 600), 1, 30}, {liveViewResolution(1024, 768), 1, 30}});
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_LiveView_Str_Get_Recom_Img(), DA::Ternary_True);
    // Fine is set before entering multi view so that the return has something other than Low to
    // restore.
    a.applyLiveViewImageQuality(CameraValues::LvImgQ_Fine, false);
    ASSERT_EQ(a.imageQuality(), CameraValues::LvImgQ_Fine);
    QSignalSpy mode(adapter.get(), &DA::isMultiviewModeChanged);

    a.setLiveviewMode(true);
    EXPECT_TRUE(a.isMultiviewMode());
    EXPECT_EQ(a.imageQuality(), CameraValues::LvImgQ_Low);
    EXPECT_EQ(width(current), 320u);
    EXPECT_EQ(width(other), 320u) << "Low sends the current camera's entry to every camera";

    a.setLiveviewMode(false);
    EXPECT_FALSE(a.isMultiviewMode());
    EXPECT_EQ(a.imageQuality(), CameraValues::LvImgQ_Fine);
    EXPECT_EQ(width(current), 1280u);
    EXPECT_EQ(width(other), 1024u) << "each camera its own entry of the quality";
    settle();
    EXPECT_EQ(mode.count(), 2);
}

TEST_F(LiveViewControl, UsbModeOutsideTheTableChangesNothing) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVLV0010");
    const QString uuid = connectPowered(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    DA& a = *adapter;
    QSignalSpy changed(adapter.get(), SIGNAL(usbModeChanged(int)));
    camera.api().inUse().setUsbMode(2);
    EXPECT_EQ(a.adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(uuid), DA::Ternary_True);
    EXPECT_EQ(a.usbMode(), CameraValues::UsbMode_High);
    // The value 7 has no entry in the table: the call still succeeds, but the mode read before,
    // High, stays.
    camera.api().inUse().setUsbMode(7);
    EXPECT_EQ(a.adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(uuid), DA::Ternary_True);
    EXPECT_EQ(a.usbMode(), CameraValues::UsbMode_High);
    // The -1 is a marker no read should produce; finding it again shows that the output is left
    // unwritten for an unknown value.
    int out = -1;
    EXPECT_EQ(a.adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(uuid, &out), DA::Ternary_True);
    EXPECT_EQ(out, -1);
    settle();
    // Only the first read changed the mode; the two reads of 7 must not signal.
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
