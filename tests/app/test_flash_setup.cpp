// The flash adapter and the setup members against simulated cameras: the flash table's camera
// values both ways, the re-read after a mode change, the flash worker's event reads, the file
// target's table and store-location pass, the tether power-saving switch with its menu save and
// the review display.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/api_operations.h"
#include "model/picture_setup_operations.h"
#include "shell/desktop/utilities.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

using FlashSetup = krv::test::CaptureFixture;
constexpr uint16_t kSet = 0x9403;

// The values the camera received for `tag` in set operations, in order.
std::vector<uint32_t> sentValues(krv::sim::Camera& camera, uint32_t tag) {
    std::vector<uint32_t> values;
    for (const auto& op : camera.history()) {
        if ((op.code != kSet && op.code != 0x940B) || op.data.size() < 10)
            continue;
        const auto u32 = [&](size_t at) {
            return uint32_t(op.data[at]) | uint32_t(op.data[at + 1]) << 8 |
                   uint32_t(op.data[at + 2]) << 16 | uint32_t(op.data[at + 3]) << 24;
        };
        if (u32(0) != tag)
            continue;
        const uint32_t length = u32(4);
        values.push_back(length >= 4 && op.data.size() >= 12 ? u32(8)
                                                             : uint32_t(op.data[8] | op.data[9] << 8));
    }
    return values;
}

TEST_F(FlashSetup, FlashModeSendsItsCameraValueAndTheStrobeIsReadAgainEvenWhenRefused) {
    krv::sim::Camera& camera = addProfileCamera("flash", "KVFLASH01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    startWorker();
    ASSERT_EQ(flash->adp_KRV_func_api_Strobe_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(flash->flashMode(), Utilities::FlshM_Auto);
    EXPECT_EQ(flash->flashModeCapabilityNum(), 5);
    EXPECT_EQ(flash->flashModeCapability(Utilities::FlshM_Forbid), DA::Ternary_False);
    EXPECT_EQ(flash->flashModeCapability(Utilities::FlshM_SlowSync), DA::Ternary_True);

    struct Case {
        int index;
        uint32_t sent;
        bool accepted;
    };
    for (const Case& c : {Case{Utilities::FlshM_Forbid, 5, false},
                          Case{Utilities::FlshM_SlowSync, 7, true}}) {
        SCOPED_TRACE(c.index);
        QSignalSpy errors(flash.get(), &FlashAdapter::settingErrorNotify);
        const int readsBefore = flash->capabilityReads();
        camera.clearHistory();
        flash->setFlashMode(c.index);
        EXPECT_EQ(sentValues(camera, 0x02000111), std::vector<uint32_t>{c.sent});
        EXPECT_TRUE(pumpUntil([&] { return flash->capabilityReads() > readsBefore; }))
            << "the Strobe capability is read again";
        // A refusal rolls the value back after the camera's answer: wait for it, not a while.
        const int expected = c.accepted ? c.index : int(Utilities::FlshM_Auto);
        const int reports = c.accepted ? 0 : 1;
        EXPECT_TRUE(pumpUntil([&] {
            return flash->flashMode() == expected && errors.count() == reports;
        })) << flash->flashMode() << " " << errors.count();
        settle();
        EXPECT_EQ(flash->flashMode(), expected);
        EXPECT_EQ(errors.count(), reports);
    }
}

TEST_F(FlashSetup, CameraValuesMapThroughTheTablesBothWays) {
    krv::sim::Camera& camera = addProfileCamera("flash", "KVFLASH02");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setSetting(camera, 0x02000115, 0x8003);
    ASSERT_EQ(flash->adp_KRV_func_api_Strobe_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(flash->flashAdjust(), Utilities::FlshAdj_M1);
    EXPECT_EQ(flash->flashAdjustCapabilityNum(), 19);
    setSetting(camera, 0x02000115, 0x8000);
    ASSERT_EQ(flash->adp_KRV_func_api_Strobe_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(flash->flashAdjust(), -1) << "0x8000 is in no table row";

    ASSERT_EQ(flash->adp_KRV_func_api_Strobe2_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(flash->aGroupFlashManual(), Utilities::FlshManual_640);
    EXPECT_EQ(flash->aGroupDimmer(), Utilities::GFD_TTL);
    EXPECT_EQ(flash->aGroupDimmerCapability(Utilities::GFD_Auto), DA::Ternary_True);
    QSignalSpy inner(flash.get(), &FlashAdapter::aGroupDimmerInnerChanged);
    flash->setAGroupFlashManual(Utilities::FlshManual_Full);
    EXPECT_EQ(setting(camera, 0x020001BA), 0u) << "Full is 0, in group A's slot";
    flash->setAGroupDimmer(Utilities::GFD_Manual);
    EXPECT_EQ(setting(camera, 0x020001B2), 2u);
    settle();
    EXPECT_EQ(inner.count(), 1);

    // An unchanged index sends nothing.
    camera.clearHistory();
    flash->setAGroupDimmer(Utilities::GFD_Manual);
    flash->setFlashSync(flash->flashSync());
    EXPECT_TRUE(sentValues(camera, 0x020001B2).empty());
    EXPECT_TRUE(sentValues(camera, 0x02000114).empty());
}

TEST_F(FlashSetup, TheFlashWorkerReadsOncePerEventAndFollowsTheCamera) {
    krv::sim::Camera& camera = addProfileCamera("flash", "KVFLASH03");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    // Stopping before the worker exists does nothing.
    flash->stopCallbackThread();
    EXPECT_EQ(flash->callbackWorker(), nullptr);
    EXPECT_EQ(adapter->adp_KRV_func_api_Init(), DA::Ternary_True);
    ASSERT_EQ(flash->adp_KRV_func_api_Reg_NotifyCallback(), DA::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] { return flash->callbackWorker()->isWorking(); }));
    // The worker registers the flash events as its loop begins: once one is read, all are.
    ASSERT_TRUE(pumpUntil([&] {
        camera.emitEvent(0xC107, {0x020001B0});
        QThread::msleep(5);
        return flash->capabilityReads() > 0;
    }));
    ASSERT_TRUE(pumpUntil([&] { return flash->callbackWorker()->queued() == 0; }));
    pumpUntil([] { return false; }, 200);  // stragglers of the probe are read too

    const int before = flash->capabilityReads();
    for (int i = 0; i < 3; ++i)
        camera.emitEvent(0xC107, {0x02000110});
    EXPECT_TRUE(pumpUntil([&] { return flash->capabilityReads() >= before + 3; }));
    settle();
    EXPECT_EQ(flash->capabilityReads(), before + 3) << "equal events are not merged";

    // The flash compensation changed on the camera moves the property.
    QSignalSpy changed(flash.get(), &FlashAdapter::flashAdjustChanged);
    camera.api().dial(camera, 0x02000115, 0x8003);
    EXPECT_TRUE(pumpUntil([&] { return flash->flashAdjust() == Utilities::FlshAdj_M1; }));
    EXPECT_TRUE(pumpUntil([&] { return changed.count() > 0; }));

    flash->stopCallbackThread();
    EXPECT_TRUE(flash->callbackWorker()->waitForWorkEnd(5000));
}

// The library's thread keeps calling while an adapter of its own goes, round after round: the
// adapter's worker read what came while it lived, and what comes after reaches no worker (the
// fixture's adapter reads nothing, none of its own running).
TEST_F(FlashSetup, EventsArrivingWhileTheAdapterGoesReachNothingFreed) {
    addProfileCamera("flash", "KVFLASH04");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const int fixtureReads = flash->capabilityReads();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto local = std::make_unique<FlashAdapter>();
        setGlobalFlashAdapter(local.get());
        local->adp_KRV_func_api_Reg_NotifyCallback();
        std::atomic<bool> done{false};
        std::atomic<int> calls{0};
        std::thread library([&] {
            while (!done.load()) {
                flashNotifyCallback(0x020001B0, 0, "");
                ++calls;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        EXPECT_TRUE(pumpUntil([&] { return local->capabilityReads() > 0; }))
            << "the worker read the events that came while it lived";
        local.reset();
        setGlobalFlashAdapter(flash.get());
        const int gone = calls.load();
        EXPECT_TRUE(pumpUntil([&] { return calls.load() >= gone + 50; }))
            << "events went on arriving after the adapter went";
        done = true;
        library.join();
    }
    settle();
    EXPECT_EQ(flash->capabilityReads(), fixtureReads) << "an event reached a worker";
}

// --- setup -----------------------------------------------------------------------------------

TEST_F(FlashSetup, TheFileTargetTableBothWays) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVSETUP01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    struct Case {
        int index;
        uint64_t camera;
    };
    for (const Case& c : {Case{Utilities::FLTG_PcOnly, 1}, Case{Utilities::FLTG_PcAndCamera, 2},
                          Case{5, 0}}) {
        SCOPED_TRACE(c.index);
        adapter->setFileTarget(c.index);
        EXPECT_EQ(setting(camera, 0x08000091), c.camera);
    }
    // No compare: the same value goes again.
    camera.clearHistory();
    adapter->setFileTarget(Utilities::FLTG_PcOnly);
    adapter->setFileTarget(Utilities::FLTG_PcOnly);
    EXPECT_EQ(sentValues(camera, 0x08000091).size(), 2u);

    for (const auto& [value, index] : {std::pair{2, int(Utilities::FLTG_PcAndCamera)},
                                       std::pair{7, -1}}) {
        setSetting(camera, 0x08000091, uint64_t(value));
        ASSERT_EQ(adapter->adp_KRV_func_api_SetupFilesConfig_Get_Target(nullptr, QString()),
                  DA::Ternary_True);
        EXPECT_EQ(adapter->fileTarget(), index) << value;
    }
    setSetting(camera, 0x08000091, 1);
    ASSERT_EQ(adapter->adp_KRV_func_api_SetupFilesCfgInfo_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(adapter->fileTarget(), Utilities::FLTG_PcOnly);
    EXPECT_EQ(adapter->fileTargetCapability(Utilities::FLTG_CameraOnly), DA::Ternary_True);
}

// A read of the store location that reached the camera before the user's choice and answers
// after it (the reads that follow a connection) leaves the choice shown, not the old value.
TEST_F(FlashSetup, AReadAnsweredAfterTheStoreLocationsWriteLeavesTheChoice) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVSETUP05");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    adapter->setFileTarget(Utilities::FLTG_PcAndCamera);
    ASSERT_EQ(adapter->fileTarget(), Utilities::FLTG_PcAndCamera);
    for (const bool capability : {false, true}) {
        SCOPED_TRACE(capability ? "capability" : "value");
        const int choice = capability ? Utilities::FLTG_PcAndCamera : Utilities::FLTG_PcOnly;
        krv::sim::Fault slow;
        slow.kind = krv::sim::Fault::Kind::Delay;
        slow.ms = 2000;
        slow.times = 1;
        slow.param = 0x08000090;
        // The value's one read, or the capability's last (its size is asked first).
        const uint16_t op = capability ? 0x9108 : 0x940A;
        camera.clearHistory();
        camera.injectFault(op, slow);
        std::thread reader([&] {
            if (capability)
                adapter->adp_KRV_func_api_SetupFilesCfgInfo_GetCapability();
            else
                adapter->adp_KRV_func_api_SetupFilesConfig_Get_Target(nullptr, QString());
        });
        const bool reached = pumpUntil([&] {
            for (const auto& o : camera.history()) {
                if (o.code == op && !o.params.empty() && o.params[0] == 0x08000090)
                    return true;
            }
            return false;
        });
        if (reached)
            adapter->setFileTarget(choice);
        reader.join();
        ASSERT_TRUE(reached) << "the read did not reach the camera";
        settle();
        EXPECT_EQ(setting(camera, 0x08000091), capability ? 2u : 1u);
        EXPECT_EQ(adapter->fileTarget(), choice);
        camera.clearFaults();
    }
}

// The stored location sent after a connection waits for the camera while the user chooses, or
// while the window reads the value: the camera keeps the choice, written last, and the window
// shows what the camera keeps, whichever call gets the camera first.
TEST_F(FlashSetup, TheStoredLocationWaitingForTheCameraCrossesAChoiceOrARead) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVSETUP06");
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    struct Case {
        const char* what;
        std::function<void()> atOnce;  // what follows as soon as the camera is free
        uint64_t kept;                 // the camera value the camera ends with
        int shown;
    };
    const Case cases[] = {
        {"choice", [&] { adapter->setFileTarget(Utilities::FLTG_PcOnly); }, 1,
         Utilities::FLTG_PcOnly},
        {"read",
         [&] { adapter->adp_KRV_func_api_SetupFilesConfig_Get_Target(nullptr, QString()); }, 2,
         Utilities::FLTG_PcAndCamera},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(round));
            setSetting(camera, 0x08000091, 1);
            std::atomic<bool> storedWriteTraced{false};
            adapter->setMemberTrace([&](const char* member) {
                if (std::string_view(member) == "adp_KRV_func_api_SetupFilesConfig_Set_Target")
                    storedWriteTraced = true;
            });
            std::thread stored;
            {
                // A read in progress holds the camera; the stored location's write queues.
                DeviceLock busy = adapter->lockDevice(uuid);
                stored = std::thread(
                    [&] { adapter->setFileTargetQuiet(Utilities::FLTG_PcAndCamera); });
                EXPECT_TRUE(pumpUntil([&] { return storedWriteTraced.load(); }));
                adapter->setMemberTrace(nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));  // waiting for the lock
            }
            // At once, so that it mostly reaches the camera before the stored write.
            c.atOnce();
            stored.join();
            settle();
            EXPECT_EQ(setting(camera, 0x08000091), c.kept);
            EXPECT_EQ(adapter->fileTarget(), c.shown);
        }
    }
}

TEST_F(FlashSetup, AStoreLocationReachesAnotherConnectedCamera) {
    addProfileCamera("default", "KVSETUP02");
    krv::sim::Camera& other = addProfileCamera("default", "KVSETUP03");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    ASSERT_FALSE(connectCamera(1).isEmpty());
    setSetting(other, 0x08000091, 0);
    adapter->setFileTargetForCamera(QStringLiteral("KVSETUP03"), 2);  // StoLocType_Pc
    EXPECT_EQ(setting(other, 0x08000091), 1u);
}

// The store location chosen per camera in the preferences: sent to each camera, kept only for a
// camera that took it; what was kept goes to the listed cameras again after a connection.
TEST_F(FlashSetup, PerCameraStoreLocationsAreSentKeptAndSentAgain) {
    using AS = ApplicationSettings;
    ApplicationSettings settings;
    setGlobalApplicationSettings(&settings);
    struct Reset {
        ~Reset() { setGlobalApplicationSettings(nullptr); }
    } reset;
    krv::sim::Camera& current = addProfileCamera("default", "KVSTORE01");
    krv::sim::Camera& other = addProfileCamera("default", "KVSTORE02");
    krv::sim::Camera& refusing = addProfileCamera("default", "KVSTORE03");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    ASSERT_FALSE(connectCamera(1).isEmpty());
    ASSERT_FALSE(connectCamera(2).isEmpty());
    for (krv::sim::Camera* c : {&current, &other, &refusing})
        setSetting(*c, 0x08000091, 2);  // PC and camera
    krv::sim::Fault refuse;
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x201D;
    for (uint16_t set : {kSet, uint16_t(0x940B)})
        refusing.injectFault(set, refuse);

    settings.setTargetCameraListLength(3);
    settings.setTargetCameraListByID(QStringLiteral("KVSTORE01"), AS::StoLocType_Pc, 0);
    settings.setTargetCameraListByID(QStringLiteral("KVSTORE02"), AS::StoLocType_SdCard, 1);
    settings.setTargetCameraListByID(QStringLiteral("KVSTORE03"), AS::StoLocType_Pc, 2);
    settings.setStoreLocationType();
    EXPECT_EQ(setting(current, 0x08000091), 1u) << "PC only";
    EXPECT_EQ(setting(other, 0x08000091), 0u) << "camera only";
    EXPECT_EQ(setting(refusing, 0x08000091), 2u);
    EXPECT_EQ(adapter->fileTarget(), Utilities::FLTG_PcOnly);
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("KVSTORE01")), AS::StoLocType_Pc);
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("KVSTORE02")),
              AS::StoLocType_SdCard);
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("KVSTORE03")),
              AS::StoLocType_SdCardPc)
        << "the refused choice is not kept";

    // Connected again with the cameras set otherwise: the kept choices go to the cameras of
    // the camera list, the current one's through its own setter.
    refusing.clearFaults();
    for (krv::sim::Camera* c : {&current, &other, &refusing})
        setSetting(*c, 0x08000091, 2);
    listSerials({QStringLiteral("KVSTORE01"), QStringLiteral("KVSTORE02")});
    adapter->set_file_target_for_camera_list();
    EXPECT_EQ(setting(current, 0x08000091), 1u);
    EXPECT_EQ(setting(other, 0x08000091), 0u);
    EXPECT_EQ(setting(refusing, 0x08000091), 2u) << "not in the camera list";
}

// The camera reports an error of its own: its history is read and the window told which
// camera it was.
TEST_F(FlashSetup, TheCamerasErrorHistoryReachesTheWindow) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVERROR01");
    startWorker();
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    QString name;
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        const CameraRecord& record = adapter->data().connectedCameras[uuid];
        name = record.individualId.isEmpty() ? record.modelName : record.individualId;
    }
    ASSERT_FALSE(name.isEmpty());
    QSignalSpy notified(adapter.get(), &DeviceAdapter::cameraErrorNotify);
    camera.api().pictureSetup().setupFiles().recordError(0x26121410, 387);
    krv::sim::PictureSetupOperations::raiseSetupInformation(camera);
    ASSERT_TRUE(pumpUntil([&] { return notified.count() > 0; }));
    EXPECT_EQ(notified.at(0).at(0).toString(), name);
    EXPECT_EQ(adapter->setup_info_error_code(0), 387u);
}

// A camera that is not the current one reports its error: the error is read from that camera
// and told with its name.
TEST_F(FlashSetup, AnotherCamerasErrorIsReadFromItAndToldWithItsName) {
    addProfileCamera("power_saving", "KVERRCUR");
    krv::sim::Camera& other = addProfileCamera("no_power_saving", "KVERROTH");
    const QString otherUuid = connectCurrentAndAnother();
    ASSERT_FALSE(otherUuid.isEmpty());
    QString name;
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        const CameraRecord& record = adapter->data().connectedCameras[otherUuid];
        name = record.individualId.isEmpty() ? record.modelName : record.individualId;
    }
    QSignalSpy notified(adapter.get(), &DeviceAdapter::cameraErrorNotify);
    other.api().pictureSetup().setupFiles().recordError(0x26121411, 512);
    krv::sim::PictureSetupOperations::raiseSetupInformation(other);
    ASSERT_TRUE(pumpUntil([&] { return notified.count() > 0; }));
    EXPECT_EQ(notified.at(0).at(0).toString().toStdString(), name.toStdString());
    EXPECT_EQ(adapter->setup_info_error_code(0), 512u);
}

TEST_F(FlashSetup, TheTetherModeAndItsMenuSave) {
    krv::sim::Camera& current = addProfileCamera("power_saving", "KVPOWER01");
    krv::sim::Camera& other = addProfileCamera("power_saving", "KVPOWER02");
    krv::sim::Camera& plain = addProfileCamera("no_power_saving", "KVPOWER03");
    const QString cur = connectCamera(0, true);
    const QString oth = connectCamera(1);
    const QString pla = connectCamera(2);
    ASSERT_FALSE(cur.isEmpty() || oth.isEmpty() || pla.isEmpty());
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        adapter->data().connectedCameras[pla].supportsPowerSaving = false;
        adapter->data().connectedCameras[cur].supportsPowerSaving = true;
        adapter->data().connectedCameras[oth].supportsPowerSaving = true;
    }
    auto menuSaves = [](krv::sim::Camera& camera) {
        size_t n = 0;
        for (const auto& c : camera.api().pictureSetup().setupCommands())
            n += c.operation == 0x9406 && c.code == 0x09000011 ? 1 : 0;
        return n;
    };
    plain.clearHistory();
    EXPECT_EQ(adapter->adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(pla, 0),
              DA::Ternary_False);
    EXPECT_EQ(plain.history().size(), 0u) << "nothing sent";

    EXPECT_EQ(adapter->adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(cur, 0),
              DA::Ternary_True);
    EXPECT_EQ(setting(current, 0x08000052), 0u);
    EXPECT_EQ(menuSaves(current), 1u);
    EXPECT_FALSE(adapter->data().connectedCameras[cur].powerMode);

    EXPECT_EQ(adapter->adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(oth, 0),
              DA::Ternary_True);
    EXPECT_EQ(menuSaves(other), 1u) << "the camera that was switched saves its menu";
    EXPECT_EQ(menuSaves(current), 1u);

    // The menu save's result is the member's result.
    krv::sim::Fault refuse;
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x2002;
    refuse.times = 1;
    current.injectFault(0x9406, refuse);
    EXPECT_EQ(adapter->adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(cur, 0),
              DA::Ternary_False);
}

// A choice taken back while the first one still waits for the worker reaches the camera too:
// every write is posted, and the setter compares when it runs.
TEST_F(FlashSetup, AReviewDisplayChoiceTakenBackReachesTheCamera) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVREVIEW2");
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    setSetting(camera, 0x02000173, 0);
    ASSERT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(adapter->recPreviewMode(), Utilities::RecPreviw_Off);
    startWorker();
    {
        // The worker waits for the camera in a read while the user changes his mind.
        const DeviceLock busy = adapter->lockDevice(uuid);
        ASSERT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_GetCapability_Start(), DA::Ternary_True);
        pumpUntil([] { return false; }, 100);
        adapter->setRecPreviewMode(Utilities::RecPreviw_Exp_SS);
        adapter->setRecPreviewMode(Utilities::RecPreviw_Off);
    }
    EXPECT_TRUE(pumpUntil([&] { return received(camera, 0x9403) >= 2; }, 10000))
        << received(camera, 0x9403) << " writes";
    settle();
    EXPECT_EQ(setting(camera, 0x02000173), 0u);
    EXPECT_EQ(adapter->recPreviewMode(), Utilities::RecPreviw_Off);
}

TEST_F(FlashSetup, TheReviewDisplay) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVREVIEW1");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setSetting(camera, 0x02000173, 1);
    ASSERT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(adapter->recPreviewMode(), Utilities::RecPreviw_Expousure);
    EXPECT_EQ(adapter->recPreviewModeCapabilityNum(), 3);
    EXPECT_EQ(adapter->recPreviewModeCapability(Utilities::RecPreviw_Exp_SS), DA::Ternary_True);

    // A failed read rebuilds from count 0: no flag.
    krv::sim::Fault fail;
    fail.kind = krv::sim::Fault::Kind::Respond;
    fail.code = 0x2002;
    fail.times = -1;
    camera.injectFault(0, fail);
    EXPECT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_GetCapability(), DA::Ternary_False);
    camera.clearFaults();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(adapter->recPreviewModeCapability(i), DA::Ternary_False) << i;
    EXPECT_EQ(adapter->recPreviewModeCapabilityNum(), 0);

    setSetting(camera, 0x02000173, 7);
    EXPECT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp(), DA::Ternary_False);
    EXPECT_EQ(adapter->recPreviewMode(), 0);
    setSetting(camera, 0x02000173, 0);
    EXPECT_EQ(adapter->adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp(2), DA::Ternary_True);
    EXPECT_EQ(setting(camera, 0x02000173), 2u);

    EXPECT_EQ(adapter->adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param_On(),
              DA::Ternary_True);
    EXPECT_EQ(setting(camera, 0x020000E1), 1u);
}

}  // namespace

namespace {

// The setup capability brings the system frequency's choices and current value to the adapter.
TEST_F(FlashSetup, TheSetupCapabilityReadsTheSystemFrequency) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFREQ01");
    setChoices(camera, 0x08000016, {0, 2});
    setSetting(camera, 0x08000016, 2);
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    QSignalSpy changed(adapter.get(), &DeviceAdapter::systemFrequencyChanged);
    ASSERT_EQ(adapter->adp_KRV_func_api_SetupCfgInfo_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(adapter->systemFrequency(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(adapter->systemFrequencyCapability(0), DA::Ternary_True);
    EXPECT_EQ(adapter->systemFrequencyCapability(1), DA::Ternary_False);
    EXPECT_EQ(adapter->systemFrequencyCapability(2), DA::Ternary_True);

    // The camera changes it: read again, it follows; an unchanged read emits nothing.
    setSetting(camera, 0x08000016, 0);
    ASSERT_EQ(adapter->adp_KRV_func_api_SetupCfgInfo_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(adapter->adp_KRV_func_api_SetupCfgInfo_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(adapter->systemFrequency(), 0);
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace

namespace {

// Power saving is the camera's only when it reports a tether-connect list with choices: an
// empty list (the library reads it as not reported) and no list at all leave it unsupported.
TEST_F(FlashSetup, TheTetherListDecidesPowerSavingSupport) {
    struct Case {
        const char* name;
        nlohmann::json supported;
        bool reported;
        bool supports;
    };
    const std::vector<Case> cases = {{"listed", true, true, true},
                                     {"empty", false, false, false},
                                     {"unreported", "unreported", false, false}};
    for (size_t i = 0; i < cases.size(); ++i) {
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath("power_saving"));
        profile.identity.serial = "KVTETHER0" + std::to_string(i);
        profile.document["identity"]["serial"] = profile.identity.serial;
        profile.document["powerSavingSupported"] = cases[i].supported;
        serveCamera(profile);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QString uuid = connectCamera(uint32_t(i), true);
        ASSERT_FALSE(uuid.isEmpty());
        ASSERT_EQ(adapter->adp_KRV_func_api_PowerSaving_GetCapability(), DA::Ternary_True);
        EXPECT_EQ(adapter->camSupportPowerSaving(), cases[i].reported);
        EXPECT_EQ(adapter->isSupportPowerSaving(uuid), cases[i].supports);
    }
}

}  // namespace
