// The camera adapter against simulated USB cameras: the start-up chain, sessions, the record of a
// connected camera, camera events reaching their slots, and the worker's end.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <set>
#include <thread>

#include "adapter/adapter_globals.h"
#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "support/adapter_sim.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// Both helpers work on the simulated camera and leave the adapter alone. The usual course of a
// test here is to change the camera's state silently, emit the event by hand, and pump until the
// adapter's reaction shows, so the test decides when the adapter learns of a change.
class AdapterCameras : public krv::test::AdapterSim {
protected:
    // Operations of `code` with first parameter `param` the camera received.
    static size_t received(krv::sim::Camera& camera, uint16_t code, uint32_t param) {
        // The count covers the history since the camera was added or last cleared, so callers
        // either call clearHistory() first or compare with a count taken earlier. Operations
        // without parameters are passed over before params[0] is touched.
        size_t n = 0;
        for (const auto& op : camera.history()) {
            if (op.code == code && !op.params.empty() && op.params[0] == param)
                ++n;
        }
        return n;
    }
    // Sets a numeric setting of the simulated camera without a change event.
    static void setSetting(krv::sim::Camera& camera, uint32_t tag, uint64_t value) {
        // The whole setting is fetched and defined again with only its value replaced, so its
        // other attributes stay as the profile gave them. A tag the profile lacks fails here, but
        // a fatal assertion only leaves this helper: the calling test goes on.
        auto s = camera.api().settings().get(tag);
        ASSERT_TRUE(s.has_value()) << std::hex << tag;
        s->value = value;
        camera.api().settings().define(*s);
    }
};

}  // namespace

// The configuration calls go through the adapter and are read back with the library's own getters,
// so a call that returned Ternary_True without reaching the library would still be caught. The
// worker has to be started before the callback loop near the end, since its start is what
// registers those ids.
TEST_F(AdapterCameras, TheStartUpChainConfiguresTheLibrary) {
    DeviceAdapter& a = *adapter;
    EXPECT_EQ(a.adp_KRV_func_api_Init(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_Set_SendCommand_RetryType_Config(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_DbgLog_Config(), DeviceAdapter::Ternary_True);
    startWorker();
    // Queued signals carry these by name.
    for (const char* name : {"Cut6K4KState", "StatusOfCards", "Utilities::AFFramesMax"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    EXPECT_EQ(flash->adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(5000),
              DeviceAdapter::Ternary_True);
    EXPECT_EQ(a.adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(10000, 10000),
              DeviceAdapter::Ternary_True);
    // The length given is not the record's: the name's own bytes are.
    EXPECT_EQ(a.adp_KRV_func_api_ptpip_Set_Pc_Name(500, QStringLiteral("KARVOTether")),
              DeviceAdapter::Ternary_True);
    a.adp_KRV_func_api_ptpip_Set_Ip_Addr(QString());

    EXPECT_EQ(KRV_func_api_Get_SendCommand_RetryType_Config(nullptr), 1u);
    // Two separate time-outs happen to have the same value. This one was set by the adapter's call
    // without an argument; the PTP/IP one read below comes from the 5000 passed in.
    EXPECT_EQ(KRV_func_api_Get_SendCommand_TimeOutVal_Config(nullptr), 5000u);
    int32_t ms = 0, interval = 0, total = 0;
    KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(&ms, nullptr);
    EXPECT_EQ(ms, 5000);
    KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(&interval, &total, nullptr);
    EXPECT_EQ(interval, 10000);
    EXPECT_EQ(total, 10000);
    PtpipPcName name{};
    KRV_func_api_ptpip_Get_Pc_Name(&name, nullptr);
    // The adapter was given a length of 500, yet the record holds 11, the number of bytes in
    // "KARVOTether" (5 + 6).
    EXPECT_EQ(name.len, 11);
    EXPECT_STREQ(name.name, "KARVOTether");
    EXPECT_EQ(a.adp_KRV_func_api_ptpip_Get_Ip_Addr(), QString()) << "no fixed local address";
    // The worker registered the PTP/IP callback for each of its ids.
    for (int32_t id : registeredPtpipIds()) {
        // Reset for each id, so a lookup that wrote nothing could not pass on the pointer found
        // for the id before.
        PtpipCallbackFunc fn = nullptr;
        void* user = nullptr;
        EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(id, &fn, &user, nullptr), 0u) << id;
        EXPECT_EQ(fn, &ptpipEventCallback) << id;
    }
    quint32 error = 1;
    EXPECT_EQ(a.adp_Krv_func_api_Get_Error(error), DeviceAdapter::Ternary_True);
}

TEST_F(AdapterCameras, TheConnectionTypeSetsTheNetworkTimeOut) {
    QSignalSpy changed(adapter.get(), &DeviceAdapter::connectionTypeChanged);
    struct Step {
        int type;
        int32_t timeOut;
        int changes;
    };
    // The change counts are running totals, because the spy is not cleared between steps. Type 1
    // signals once and its repetition does not (1, 1); going to 0 signals again and its repetition
    // does not (2, 2). The time-out is checked on the repetitions too, so setting the same type
    // again must leave it in place.
    const Step steps[] = {{1, 12000, 1}, {1, 12000, 1}, {0, 5000, 2}, {0, 5000, 2}};
    for (const Step& s : steps) {
        EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Set_Connection_Type(s.type),
                  DeviceAdapter::Ternary_True);
        int32_t ms = 0;
        KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(&ms, nullptr);
        EXPECT_EQ(ms, s.timeOut) << s.type;
        EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Get_Connection_Type(), s.type);
        EXPECT_EQ(changed.count(), s.changes) << "a signal only on a change";
        EXPECT_EQ(adapter->connectionType(), s.type);
    }
    // The type is held by the library and not only by the adapter, so it is set to 0 directly,
    // whatever the expectations above found; a failed EXPECT does not end the test early.
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
}

TEST_F(AdapterCameras, SessionsOfAllCameras) {
    EXPECT_EQ(adapter->adp_KRV_func_api_OpenSession(), DeviceAdapter::Ternary_False)
        << "no camera connected";
    EXPECT_EQ(adapter->adp_KRV_func_api_CloseSession(), DeviceAdapter::Ternary_False);
    // The second pass adds a camera to the one already there, so the calls without a uuid are
    // tried with one connected camera and then with two. Each camera must be opened and closed
    // exactly once per pass.
    for (int n = 1; n <= 2; ++n) {
        addProfileCamera("no_power_saving", "KVSESSION" + std::to_string(n));
        const QString uuid = QString::fromStdString(connect(uint32_t(n - 1)));
        ASSERT_FALSE(uuid.isEmpty());
        // This test does not start the worker, so the camera is entered among the connected ones
        // by hand. A default record will do, as only the session calls are checked.
        adapter->insertConnectedCamera(uuid, CameraRecord{});
        // The library's session is the vendor session (0x9102, closed with 0x9103).
        std::vector<size_t> opened, closed;
        // Counts are taken before the calls because they do not start from zero: in the pass with
        // n = 2, camera 0 already carries the open and close of the first pass. Only the
        // difference of one is meaningful.
        for (int i = 0; i < n; ++i) {
            opened.push_back(camera(size_t(i)).countOf(0x9102));
            closed.push_back(camera(size_t(i)).countOf(0x9103));
        }
        EXPECT_EQ(adapter->adp_KRV_func_api_OpenSession(), DeviceAdapter::Ternary_True) << n;
        EXPECT_EQ(adapter->adp_KRV_func_api_CloseSession(), DeviceAdapter::Ternary_True) << n;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(camera(size_t(i)).countOf(0x9102), opened[size_t(i)] + 1) << n << " " << i;
            EXPECT_EQ(camera(size_t(i)).countOf(0x9103), closed[size_t(i)] + 1) << n << " " << i;
        }
    }
}

TEST_F(AdapterCameras, TheRecordOfAConnectedCamera) {
    struct Case {
        const char* profile;
        const char* serial;
        bool powerSaving;
        bool powerMode;  // takes commands: tether connect mode on, or no power saving
        bool hlg;
        const char* individualId;
        DeviceExtInfo ext;
    };
    DeviceExtInfo seven;  // word 4 0x13212111, word 6 1
    seven.afPointScope = true;
    seven.afAnimalRecognition = true;
    seven.changeSystemFreq = true;
    seven.afFramesMax = 2;
    seven.recCtrlMenu = 1;
    seven.setupFilesCfgSet = 2;
    seven.firmUp = 3;
    seven.lvMag = true;
    seven.afPDAF = true;
    // Just the fields that matter for this profile are set; the others keep the defaults of
    // DeviceExtInfo and are compared with those.
    DeviceExtInfo five;  // word 4 0x01000000, no word 6
    five.changeSystemFreq = false;
    five.recCtrlMenu = 0;
    five.setupFilesCfgSet = 0;
    five.firmUp = 1;
    // The three profiles cover the combinations that decide powerMode: power saving with tether
    // connect mode on gives true, no power saving gives true whatever the mode, and power saving
    // with the mode off gives false. HLG follows its own column and is present even where
    // powerMode is false.
    const Case cases[] = {
        {"power_saving", "KVPS0001", true, true, true, "KVID-POWERSAVE-0101", seven},
        {"no_power_saving", "KVNP0002", false, true, false, "KVID-PLAIN-0102", five},
        {"power_saving_tether_off", "KVPS0003", true, false, true, "KVID-TETHEROFF-0103", seven},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        addProfileCamera(c.profile, c.serial);
        const QString uuid = QString::fromStdString(connect(uint32_t(i)));
        ASSERT_FALSE(uuid.isEmpty()) << c.profile;
        adapter->deviceMutexFor(uuid);
        ASSERT_EQ(adapter->adp_KRV_func_api_OpenSession(uuid), DeviceAdapter::Ternary_True);
        // What a camera keeps from its earlier record.
        CameraRecord earlier;
        // These three are the adapter's own state, which the camera cannot report.
        // collectDeviceInfo has to carry them over from the record already stored under the uuid,
        // so that record must be inserted before the call. The status starts with the copying bit
        // alone; the power-saving and busy bits checked below must come from the collection.
        earlier.sendCmdEnable = true;
        earlier.liveViewEnable = true;
        earlier.tetherModeStatus = kTetherCopying;
        adapter->insertConnectedCamera(uuid, earlier);

        CameraRecord r;
        // The index, the path and the network flag are taken from the arguments and not found out
        // from the camera: isWlan is expected to be true although this is a simulated USB camera
        // with the path "usb:7".
        ASSERT_TRUE(adapter->collectDeviceInfo(7, QStringLiteral("usb:7"), uuid, true, &r));
        EXPECT_EQ(r.serialNo, QString::fromLatin1(c.serial)) << c.profile;
        EXPECT_EQ(r.vendorName, QStringLiteral("KARVO"));
        EXPECT_EQ(r.versionInfo, QStringLiteral("2.1"));
        EXPECT_EQ(r.devIndex, 7);
        EXPECT_EQ(r.connectionPath, QStringLiteral("usb:7"));
        EXPECT_TRUE(r.isWlan);
        EXPECT_TRUE(r.sendCmdEnable);
        EXPECT_TRUE(r.liveViewEnable);
        EXPECT_TRUE(r.tetherModeStatus & kTetherCopying);
        EXPECT_EQ(r.objCopyFileNumber, -1);
        // The expected extension values pass through setExtInfo as well, so both sides are in the
        // form a record stores. What is compared is how the camera's words were read, against the
        // values written out by hand above.
        CameraRecord extOnly;
        extOnly.setExtInfo(c.ext);
        EXPECT_EQ(r.afPointScope, extOnly.afPointScope) << c.profile;
        EXPECT_EQ(r.afFramesMax, extOnly.afFramesMax) << c.profile;
        EXPECT_EQ(r.firmUp, extOnly.firmUp) << c.profile;
        EXPECT_EQ(r.setupFilesCfgSet, extOnly.setupFilesCfgSet) << c.profile;
        EXPECT_EQ(r.lvMag, extOnly.lvMag) << c.profile;
        EXPECT_EQ(r.afPDAF, extOnly.afPDAF) << c.profile;
        EXPECT_EQ(r.changeSystemFreq, extOnly.changeSystemFreq) << c.profile;

        const bool powerSaving = c.powerSaving;
        EXPECT_EQ(r.supportsPowerSaving, powerSaving) << c.profile;
        // The bit is the inverse of supportsPowerSaving: it marks a camera without power saving.
        // It has to be right even though the earlier record, whose copying bit is kept, did not
        // have it set.
        EXPECT_EQ(bool(r.tetherModeStatus & kTetherNoPowerSaving), !powerSaving) << c.profile;
        EXPECT_EQ(r.powerMode, c.powerMode) << c.profile;
        EXPECT_EQ(r.supportHLG, c.hlg) << c.profile;
        EXPECT_EQ(r.enableHLG, c.hlg) << c.profile;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(r.hlgTypes[t], c.hlg) << c.profile << " " << t;
        EXPECT_EQ(r.individualId, QString::fromLatin1(c.individualId));
        EXPECT_FALSE(r.tetherModeStatus & kTetherBusy);
    }
    // The uuid is empty and the record pointer is null at once, so this shows only that the call
    // returns false and does not write through the null pointer. It does not tell which of the two
    // stopped it.
    EXPECT_FALSE(adapter->collectDeviceInfo(0, QString(), QString(), false, nullptr));
}

TEST_F(AdapterCameras, ACameraSideApertureChangeIsReadAgain) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVEV0001");
    startWorker();
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    // The log is attached and the history cleared after connecting, so the reads made while
    // connecting are not counted with those the event causes.
    krv::test::MemberLog members(*adapter);
    camera.clearHistory();
    // The value is changed before the event is sent, so the adapter already finds the new one when
    // it reads in response. The event names 0x02000041, while the reads it causes ask for
    // 0x02000040.
    setSetting(camera, 0x02000041, 0x0190);
    camera.emitEvent(0xC107, {0x02000041});
    ASSERT_TRUE(pumpUntil([&] { return received(camera, 0x9108, 0x02000040) > 0; }))
        << "the aperture capability read again";
    // There is no further wait, so this read must already be in the history when the 0x9108 one is
    // seen. Exactly one is expected: a single event must not make the adapter read the value
    // twice.
    EXPECT_EQ(received(camera, 0x9402, 0x02000040), 1u);
    EXPECT_EQ(members.names(), QStringList({"Aperture_GetCapability"}));
}

// Which readers each event slot runs, in order, through the worker.
TEST_F(AdapterCameras, EachEventRunsItsReadersInOrder) {
    addProfileCamera("power_saving", "KVEV0002");
    startWorker();
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    krv::test::MemberLog members(*adapter);
    struct Case {
        quint32 code;
        // Runs before the event is pushed and changes adapter state on which the slot's choice of
        // readers depends. May be empty.
        std::function<void()> before;
        QStringList readers;
        bool withUuid = false;
    };
    // The cases share one adapter and what `before` sets stays set, so their order matters.
    // zoomRunning, set to true for the second 0x02000040, still holds for the first 0x12000020,
    // which therefore reads nothing; the next case sets it to false and the readers return. The
    // ISO of 100 set after that stays for all later cases. Insert or move a case only with this in
    // mind.
    const std::vector<Case> cases = {
        {0x02000020,
         {},
         {"ISO_GetCapability", "PhotoStyle_GetCapability", "PhotoStyle2_GetCapability"}},
        {0x02000040, {}, {"Aperture_GetCapability"}},
        {0x02000040, [&] { adapter->data().zoomRunning = true; }, {}},
        {0x12000020, {}, {}},
        {0x12000020,
         [&] { adapter->data().zoomRunning = false; },
         {"Aperture_GetCapability", "SS_Get_Capability", "ExpInShot_GetAutoISO"}},
        {0x12000020,
         [&] { adapter->data().capture.iso = 100; },
         {"Aperture_GetCapability", "SS_Get_Capability", "ISO_GetCapability"}},
        {0x02000080,
         {},
         // The camera-mode walk reads the recording information whatever its own read
         // gave, and the burst capability inside the walk.
         {"CameraMode_GetCapability", "Get_Rec_Info", "RecInfo_BurstBracket_GetCapability",
          "Aperture_GetCapability", "SS_Get_Capability", "ISO_GetCapability",
          "Exposure_GetCapability"}},
        {0x020000A0, {}, {"ImageInfo_GetCapability", "GetJpegHeifMode"}},
        {0x06000010,
         {},
         {"Mov_Config_Get_Quality_Detail_Display", "Mov_Config_Get_Quality_Detail_List",
          "Mov_Config_GetCapability", "Aperture_GetCapability", "SS_Get_Capability"}},
        {0x020001D0,
         [&] { adapter->data().capture.afPointScopeEnable = false; },
         {"RecInfo_AF_Frame_GetCapability"}},
        {0x020001D0,
         [&] { adapter->data().capture.afPointScopeEnable = true; },
         {"RecInfo_AF_Frame_GetCapability", "RecInfo_AF_Frame_Get_Small_Frame"}},
        {0x16000010, {}, {"GetBatteryInfo"}},
        {0x12000010, {}, {"GetBatteryInfo", "Get_Rec_Info"}},
        {0x0D800010, {}, {"LiveView_Str_Get_Recom_Img", "LiveView_Str_Get_Trans_Img"}},
        {0x020001F0, {}, {"PhotoStyle2_GetCapability"}},
        {0x020001D6, {}, {"RecInfo_AF_Frame_Get_Small_Frame"}},
        {0x12800042, {}, {"WB_Ctrl_WBSET_END_REQ"}},
        {0x020000E0, {}, {}},
        {0x01000010, {}, {"GetAFInfo"}},
        {0x02000010, {}, {"PhotoStyle_GetCapability"}},
        {0x02000030, {}, {"SS_Get_Capability"}},
        {0x02000050, {}, {"WB_GetCapability"}},
        {0x02000060, {}, {"Exposure_GetCapability"}},
        {0x02000070, {}, {"AF_Config_GetCapability"}},
        {0x020000B0, {}, {"RecInfo_Metering_GetCapability"}},
        {0x020000C0, {}, {"IntervalInfo_GetCapability"}},
        {0x02000120, {}, {"AFMF_Cfg2_GetCapability"}},
        {0x02000140, {}, {"RecInfo_BurstBracket_GetCapability"}},
        {0x02000170, {}, {"RecPreview_Cfg_GetCapability"}},
        {0x020001A0, {}, {"RecInfo_SelfTimer_GetCapability"}},
        {0x020001C0, {}, {"RecInfo_4K6K_GetCapability"}},
        {0x08000010, {}, {"SetupCfgInfo_GetCapability"}},
        {0x12000070, {}, {"Get_Lv_Composite_Info"}},
        // Names its camera: read with the event's uuid.
        {0x15C00010, {}, {"GetSetupInfoError"}, true},
    };
    for (const Case& c : cases) {
        if (c.before)
            c.before();
        // Cleared before the push, because the worker may run the readers as soon as the event is
        // queued.
        members.clear();
        // The event goes straight into the worker's queue without passing through the camera, so
        // the slot's behaviour is tested apart from the way a camera event is turned into a
        // request. The code is passed as a signed number; the marker 0xFFFF0218 below becomes
        // -65000, with the same bits.
        adapter->callbackWorker()->pushEvent(qint32(c.code), 0, c.withUuid ? uuid : QString());
        // A marker after the event: its reader shows that the event was handled.
        adapter->callbackWorker()->pushEvent(qint32(0xFFFF0218), 0, QString());
        // The worker handles events in the order they were queued, so once the marker's reader is
        // in the log, the readers of the event before it have run. This also gives cases that
        // expect no reader a definite end, with no need to wait for a fixed time.
        ASSERT_TRUE(pumpUntil(
            [&] { return members.names().contains(QStringLiteral("GetCameraStatus")); }))
            << std::hex << c.code;
        QStringList readers = members.names();
        // The marker's reader is taken out wherever it occurs, so a case cannot list
        // GetCameraStatus among its own readers. The lists are then compared whole: order and
        // repetitions count.
        readers.removeAll(QStringLiteral("GetCameraStatus"));
        EXPECT_EQ(readers, c.readers) << std::hex << c.code;
    }
}

TEST_F(AdapterCameras, BusyAndIdleStatusThroughTheCamerasEvent) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVREC001");
    startWorker();
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    QSignalSpy another(adapter.get(), &DeviceAdapter::anotherCameraStatusChanged);
    // The map is shared with the worker, so it is read under its mutex. value() gives a default
    // record if the uuid is missing, which would read as no bits set instead of failing.
    auto bits = [&] {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        return adapter->data().connectedCameras.value(uuid).tetherModeStatus;
    };
    camera.api().inUse().setStatus(9);
    camera.emitEvent(0xC107, {0x12000013});
    // The signal is anotherCameraStatusChanged even though the reporting camera is the current
    // one. The spy is not cleared, so the return to idle is awaited as a count of 2.
    ASSERT_TRUE(pumpUntil([&] { return another.count() == 1; }));
    EXPECT_TRUE(bits() & kTetherBusy);
    EXPECT_EQ(adapter->cameraStatus(), 9);
    // Taken while the camera is busy, so the comparison at the end shows that the return to idle
    // moved the stamp forward.
    const qint64 before = adapter->liveViewModeStamp();
    camera.api().inUse().setStatus(0);
    camera.emitEvent(0xC107, {0x12000013});
    ASSERT_TRUE(pumpUntil([&] { return another.count() == 2; }));
    EXPECT_FALSE(bits() & kTetherBusy);
    EXPECT_GT(adapter->liveViewModeStamp(), before);
}

TEST_F(AdapterCameras, AnotherCamerasRecordingInformation) {
    addProfileCamera("power_saving", "KVCUR001");
    krv::sim::Camera& other = addProfileCamera("no_power_saving", "KVOTH001");
    const QString otherUuid = connectCurrentAndAnother();
    ASSERT_FALSE(otherUuid.isEmpty());
    QMutex mutex;
    QList<QueuedRequest> items;
    // The recorder sees each request as the worker takes it from the queue, before it is
    // dispatched. The list is filled there and read by the test, hence the mutex.
    adapter->callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow&, const QueuedRequest& item) {
            QMutexLocker locker(&mutex);
            items.append(item);
            return false;  // and dispatch it
        });
    other.api().inUse().setStatus(9);
    other.emitEvent(0xC107, {0x12000013});
    other.emitEvent(0xC107, {0x02000041});  // another camera's setting: dropped
    ASSERT_TRUE(pumpUntil([&] {
        QMutexLocker locker(&mutex);
        return !items.isEmpty();
    }));
    // Time for the second event to turn up if it were not dropped; without it the count of one
    // could be checked too early and prove nothing.
    QThread::msleep(100);
    {
        // Held for this block only. The recorder takes the same mutex, so keeping it during the
        // wait below would block the worker on any further request.
        QMutexLocker locker(&mutex);
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].code, request::kRecInfoAnother);
        EXPECT_EQ(items[0].device_uuid, otherUuid);
    }
    // The request was recorded before its dispatch, so having seen it does not mean that the
    // camera's record is updated yet. That needs a wait of its own.
    ASSERT_TRUE(pumpUntil([&] {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        return adapter->data().connectedCameras.value(otherUuid).cameraStatus == 9;
    }));
    std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
    EXPECT_TRUE(adapter->data().connectedCameras.value(otherUuid).tetherModeStatus & kTetherBusy);
}

// The current camera's recording information: a new status tells the windows, then the movie
// format (which they re-read with it), and lays the live-view tiles out again; a card taken out
// or put back recomputes what goes to the PC.
TEST_F(AdapterCameras, TheCurrentCamerasStatusAndCardRereadWhatDependsOnThem) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVRI0001");
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    // Preconditions for what is observed below: the tile layout is asked for with multiview on and
    // the video output visible, and the copy mask comes out as CM_JPEG_RAW for this file target
    // together with this picture quality.
    adapter->data().isMultiviewMode = true;
    adapter->videoSource()->setVideoOutVisibleStatus(true);
    adapter->data().fileTarget = CameraValues::FLTG_PcAndCamera;
    adapter->data().capture.imgInfoQuality = int(CameraValues::ImgInfoQ_Raw_Fine);
    std::atomic<int> seen{0};
    adapter->callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow&, const QueuedRequest& item) {
            // The camera emits 0x12000013, but the request in the queue carries 0x12000010.
            if (item.code == 0x12000010)
                ++seen;
            return false;
        });
    QStringList told;
    // As the context object, it makes the handlers run in the test's thread, so `told` needs no
    // lock; signals from the worker arrive only while events are pumped. It is declared after
    // `told` and so destroyed first, which ends the connections before the list is gone.
    QObject listening;
    QObject::connect(adapter.get(), &DeviceAdapter::cameraStatusChanged, &listening, [&] {
        told.append(QStringLiteral("status %1").arg(adapter->cameraStatus()));
    });
    QObject::connect(adapter.get(), &DeviceAdapter::motionPictureFormatChanged, &listening,
                     [&] { told.append(QStringLiteral("format")); });
    // Waits in three stages, because none is enough alone. The counter shows that the worker took
    // the request, the empty queue that nothing is left behind it, and the last 200 ms of pumping
    // let the slot finish and its signals be delivered. The wait whose condition is never true is
    // there just for that time.
    auto report = [&](uint16_t status, bool card) {
        const int before = seen.load();
        camera.api().inUse().setStatus(status);
        camera.api().inUse().setCard(card);
        camera.emitEvent(0xC107, {0x12000013});
        ASSERT_TRUE(pumpUntil([&] { return seen.load() > before; }));
        ASSERT_TRUE(pumpUntil([&] { return adapter->callbackWorker()->queue().size() == 0; }));
        pumpUntil([] { return false; }, 200);
    };
    report(0, true);  // a known start
    struct Case {
        uint16_t status;
        bool card;
        QStringList told;
        bool relayout;
        int cards;
        bool masked;  // the copy mask was computed again
    };
    // Each case differs from the state before it in one thing only, starting from status 0 with a
    // card: first the status changes, then the card goes, then the status returns, then the card.
    // So a status change must not recompute the mask, and a card change must not tell the windows
    // or lay out the tiles. Reordering the cases changes what they expect.
    const Case cases[] = {
        {9, true, {"status 9", "format"}, true, DeviceAdapter::STOC_Normal, false},
        {9, false, {}, false, DeviceAdapter::STOC_Nocard, true},
        {0, false, {"status 0", "format"}, true, DeviceAdapter::STOC_Nocard, false},
        {0, true, {}, false, DeviceAdapter::STOC_Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " card " << c.card);
        told.clear();
        // A mark that a recomputed mask does not have: if it is still -1 afterwards, nothing was
        // computed.
        adapter->data().copyPcMask = -1;
        const int layouts = adapter->liveViewManager()->relayoutRequests();
        report(c.status, c.card);
        // A slow worker may still be in the slot: what is expected is waited for.
        pumpUntil([&] {
            // Lower bounds for what should happen. Where nothing is expected this is true at once,
            // and it is the fixed time in report() that gives an unwanted signal the chance to
            // show; the exact numbers are checked after the wait.
            return told.size() >= c.told.size() &&
                   adapter->liveViewManager()->relayoutRequests() - layouts >=
                       (c.relayout ? 1 : 0) &&
                   (adapter->copyPcMask() != -1) == c.masked;
        });
        // Joined into one string, so the order is checked too: the status must be told before the
        // movie format.
        EXPECT_EQ(told.join(',').toStdString(), c.told.join(',').toStdString());
        EXPECT_EQ(adapter->liveViewManager()->relayoutRequests() - layouts, c.relayout ? 1 : 0);
        EXPECT_EQ(adapter->statusOfCards(), c.cards);
        EXPECT_EQ(adapter->copyPcMask(), c.masked ? int(DeviceAdapter::CM_JPEG_RAW) : -1);
    }
}

// Another camera's status: a change of its busy bit is told to the windows, a change of the
// value lays the live-view tiles out again.
TEST_F(AdapterCameras, AnotherCamerasStatusIsToldAndRelaysTheTiles) {
    addProfileCamera("power_saving", "KVCUR002");
    krv::sim::Camera& other = addProfileCamera("no_power_saving", "KVOTH002");
    const QString otherUuid = connectCurrentAndAnother();
    ASSERT_FALSE(otherUuid.isEmpty());
    adapter->data().isMultiviewMode = true;
    adapter->videoSource()->setVideoOutVisibleStatus(true);
    QSignalSpy another(adapter.get(), &DeviceAdapter::anotherCameraStatusChanged);
    std::atomic<int> seen{0};
    adapter->callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow&, const QueuedRequest& item) {
            if (item.code == request::kRecInfoAnother)
                ++seen;
            return false;
        });
    auto status = [&](uint16_t value) {
        const int before = seen.load();
        other.api().inUse().setStatus(value);
        other.emitEvent(0xC107, {0x12000013});
        ASSERT_TRUE(pumpUntil([&] { return seen.load() > before; }));
        ASSERT_TRUE(pumpUntil([&] { return adapter->callbackWorker()->queue().size() == 0; }));
        pumpUntil([] { return false; }, 200);
    };
    status(0);  // a known start
    struct Case {
        uint16_t status;
        bool told;      // the busy bit changed
        bool relayout;  // the value changed
    };
    // Traced from status 0, with 9 and 10 counting as busy, 0 and 2 not. 0 to 9 sets the bit; 9 to
    // 10 changes only the value, so the tiles move but nobody is told; 10 again does nothing; 10
    // to 0 clears the bit; 0 to 2 again changes only the value.
    const Case cases[] = {
        {9, true, true}, {10, false, true}, {10, false, false}, {0, true, true}, {2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        another.clear();
        const int layouts = adapter->liveViewManager()->relayoutRequests();
        status(c.status);
        pumpUntil([&] {
            return another.count() >= (c.told ? 1 : 0) &&
                   adapter->liveViewManager()->relayoutRequests() - layouts >= (c.relayout ? 1 : 0);
        });
        // Fatal on purpose of the lines below: at(0) on a spy that recorded nothing would be out
        // of range.
        ASSERT_EQ(another.count(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(another.at(0).at(0).toInt(), int(c.status));
            EXPECT_EQ(another.at(0).at(1).toString(), otherUuid);
        }
        EXPECT_EQ(adapter->liveViewManager()->relayoutRequests() - layouts, c.relayout ? 1 : 0);
    }
}

// What a camera's new object or 4K/6K frame data hands to file reception: only with one camera
// taking commands and not in "all cameras" mode; the frame data only with pictures to the PC.
TEST_F(AdapterCameras, ObjectAndFrameEventsReachFileReceptionForOneCameraOnly) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVOBJ001");
    addProfileCamera("no_power_saving", "KVOBJ002");
    const QString otherUuid = connectCurrentAndAnother();
    ASSERT_FALSE(otherUuid.isEmpty());
    std::atomic<int> seen{0};
    adapter->callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow&, const QueuedRequest& item) {
            if (item.code == 0x10000040 || item.code == 0x1FF10000)
                ++seen;
            return false;
        });
    struct Case {
        uint16_t event;
        int allCameras;
        bool otherTakesCommands;
        int fileTarget;
        const char* entry;  // what file reception was called with; none when null
    };
    const Case cases[] = {
        {0xC108, 0, false, CameraValues::FLTG_PcOnly, "onObjectAdded"},
        {0xC108, 1, false, CameraValues::FLTG_PcOnly, nullptr},
        {0xC108, 0, true, CameraValues::FLTG_PcOnly, nullptr},
        {0xC106, 0, false, CameraValues::FLTG_PcAndCamera, "on4K6KFrameData"},
        {0xC106, 0, true, CameraValues::FLTG_PcOnly, nullptr},
        {0xC106, 0, false, CameraValues::FLTG_CameraOnly, nullptr},
    };
    // Raised before each event, so the cases use 0x101 to 0x106. The parameter comes back in the
    // recorded call, and a late call from one case cannot be taken for the next one's.
    uint32_t param = 0x100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.event << " all " << c.allCameras << " other "
                     << c.otherTakesCommands << " target " << c.fileTarget);
        adapter->setBtnAllCameraStatus(c.allCameras);
        adapter->data().fileTarget = c.fileTarget;
        {
            // Both fields are switched together to make the other camera take commands or not. The
            // lock ends with the block, before the event is emitted, so the worker can get at the
            // map while handling it.
            std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
            CameraRecord& r = adapter->data().connectedCameras[otherUuid];
            r.powerMode = c.otherTakesCommands;
            r.sendCmdEnable = c.otherTakesCommands;
        }
        const int before = seen.load();
        const int calls = int(objectCopy->calls().size());
        camera.emitEvent(c.event, {++param});
        ASSERT_TRUE(pumpUntil([&] { return seen.load() > before; }));
        ASSERT_TRUE(pumpUntil([&] { return adapter->callbackWorker()->queue().size() == 0; }));
        // With an entry expected, the wait ends as soon as a call with this parameter is there;
        // with none, it lasts the full 300 ms so that a wrong call has time to appear.
        pumpUntil(
            [&] {
                if (!c.entry)
                    return false;  // nothing may come: wait the while
                for (const auto& call : objectCopy->calls())
                    if (call.param == param)
                        return true;
                return false;
            },
            300);
        const auto all = objectCopy->calls();
        QStringList entries;
        // Only calls added since the event and carrying its parameter are collected. A second
        // delivery would make the joined text differ, so the comparison also shows that reception
        // was called just once.
        for (int i = calls; i < all.size(); ++i) {
            if (all[i].param == param)
                entries.append(all[i].entry);
        }
        EXPECT_EQ(entries.join(',').toStdString(), std::string(c.entry ? c.entry : ""));
    }
}

TEST_F(AdapterCameras, TetherModeEvents) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVTM0001");
    startWorker();
    const QString uuid = connectCamera(0, true);
    ASSERT_FALSE(uuid.isEmpty());
    QSignalSpy listChanged(adapter.get(), &DeviceAdapter::cameraListChanged);
    QSignalSpy modeChanged(adapter.get(), &DeviceAdapter::initSetupTetherModeChanged);
    auto powerMode = [&] {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        return adapter->data().connectedCameras.value(uuid).powerMode;
    };
    ASSERT_TRUE(powerMode());
    // 2: the camera is between the two; nothing changes.
    const size_t reads = received(camera, 0x940A, 0x08000050);
    setSetting(camera, 0x08000052, 2);
    camera.emitEvent(0xC107, {0x08000052});
    // The read proves that the adapter looked at the new value, so the unchanged state below is a
    // decision and not an event still on its way. The short sleep and processEvents() then leave
    // room for a signal that should not come.
    ASSERT_TRUE(pumpUntil([&] { return received(camera, 0x940A, 0x08000050) > reads; }));
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(powerMode());
    EXPECT_EQ(listChanged.count(), 0);
    EXPECT_EQ(modeChanged.count(), 0);
    // 0: off.
    setSetting(camera, 0x08000052, 0);
    camera.emitEvent(0xC107, {0x08000052});
    // Only modeChanged is awaited. The cleared powerMode and the single list change are checked
    // straight after, so they must be in place by the time this signal is seen.
    ASSERT_TRUE(pumpUntil([&] { return modeChanged.count() == 1; }));
    EXPECT_FALSE(powerMode());
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(modeChanged.at(0).at(0).toInt(), 0);
}

TEST_F(AdapterCameras, FourKSixKReadyOfAllCamerasGoesBackToTheReporter) {
    addProfileCamera("power_saving", "KV4K0001");
    krv::sim::Camera& reporter = addProfileCamera("no_power_saving", "KV4K0002");
    const QString uuid = connectCurrentAndAnother();
    ASSERT_FALSE(uuid.isEmpty());
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    adapter->setBtnAllCameraStatus(1);
    reporter.clearHistory();
    adapter->callbackWorker()->pushEvent(0x12800111, 5, uuid);
    adapter->callbackWorker()->pushEvent(qint32(0xFFFF0218), 0, QString());
    // An empty queue means that the worker has taken the last request, not that it has finished
    // it; the sleep after it covers the rest of the handling.
    ASSERT_TRUE(pumpUntil([&] { return adapter->callbackWorker()->queue().size() == 0; }));
    QThread::msleep(100);
    EXPECT_TRUE(objectCopy->calls().isEmpty()) << "the frames stay on the cameras";
    EXPECT_EQ(received(reporter, 0x9416, 0x030000B2), 1u);

    // One camera, pictures to the PC: file reception takes it.
    adapter->setBtnAllCameraStatus(0);
    {
        // With "all cameras" off, the other camera must also stop taking commands, since file
        // reception gets the frames only when a single camera does. The lock is released before
        // the next event is pushed.
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        adapter->data().connectedCameras[uuid].powerMode = false;
    }
    adapter->callbackWorker()->pushEvent(0x12800111, 6, uuid);
    ASSERT_TRUE(pumpUntil([&] { return !objectCopy->calls().isEmpty(); }));
    EXPECT_EQ(objectCopy->calls()[0].entry, QStringLiteral("on4K6KReady"));
    // The two events carry 5 and 6, so this shows that the call came from the second one and not
    // late from the first.
    EXPECT_EQ(objectCopy->calls()[0].param, 6u);
}

TEST_F(AdapterCameras, AfterTheStopEveryIdIsFreeAndNoEventArrives) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVSTOP01");
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    adapter->stopCallbackThread();
    // The stop is only a request, so the end of the work is awaited before the camera emits. With
    // the worker gone, nothing would empty the queue: an event that still got through would stay
    // there and be counted.
    ASSERT_TRUE(adapter->callbackWorker()->waitForWorkEnd(5000));
    camera.emitEvent(0xC107, {0x02000041});
    QThread::msleep(200);
    EXPECT_EQ(adapter->callbackWorker()->queue().size(), 0) << "nothing reached the adapter";
    for (int32_t id : registeredPtpipIds()) {
        PtpipCallbackFunc fn = nullptr;
        EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(id, &fn, nullptr, nullptr), 0x20005u) << id;
    }
    // An id may be listed more than once, and each is tried just once here. The two iterators come
    // from separate calls, so registeredNotifyIds() has to give the same container both times and
    // not a fresh copy.
    std::set<uint32_t> distinct(registeredNotifyIds().begin(), registeredNotifyIds().end());
    for (uint32_t id : distinct) {
        EXPECT_EQ(KRV_func_api_Reg_NotifyCallback(id, &krv::test::CallbackLog::callback), 0u)
            << std::hex << id << " registers afresh";
        // Takes the test's own registration out again, so the id is left free.
        KRV_func_api_Delete_CallBackInfo(id);
    }
}

// The camera's events keep arriving while the adapter goes: before, its worker ran their
// readers; once it is gone, none runs (a reader after the end ran on a freed adapter), and the
// events went on arriving meanwhile.
TEST_F(AdapterCameras, DestroyedWhileEventsArrive) {
    krv::sim::Camera& camera = addProfileCamera("power_saving", "KVDIE001");
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    std::atomic<int> readers{0}, readersAfterTheEnd{0}, emitted{0};
    std::atomic<bool> gone{false}, stop{false};
    // Called for each reader the adapter runs, and holds references to the counters above, which
    // outlive the adapter. `gone` is set only after the adapter is destroyed, so readers that
    // finish during the shutdown are not counted as late.
    adapter->setMemberTrace([&](const char*) {
        ++readers;
        if (gone.load())
            ++readersAfterTheEnd;
    });
    // Emits without pause for the whole test, alternating a setting event (even n) with a status
    // event (odd n) about every 200 microseconds. It uses only the camera, never the adapter, so
    // it may run on while the adapter is destroyed.
    std::thread events([&] {
        uint32_t n = 0;
        while (!stop.load()) {
            camera.emitEvent(0xC107, {n++ % 2 == 0 ? 0x02000041u : 0x12000013u});
            ++emitted;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // Not fatal, because the thread is running: leaving the test here would destroy a joinable
    // std::thread, which ends the whole program. The same holds for the checks up to join().
    EXPECT_TRUE(pumpUntil([&] { return readers.load() >= 5; })) << "the worker ran the readers";
    // The order matters: the workers end first, then the global pointer is cleared so that nothing
    // can find the adapter through it, and only then is the object destroyed.
    adapter->shutdownWorkers();
    setGlobalDeviceAdapter(nullptr);
    adapter.reset();
    gone = true;
    // Fifty more events after this point, at least 10 ms at the thread's pace, show that the
    // camera really emitted with no adapter there. Without them a late count of zero could mean
    // only that no event came.
    const int atTheEnd = emitted.load();
    EXPECT_TRUE(pumpUntil([&] { return emitted.load() >= atTheEnd + 50; }))
        << "events went on arriving after the adapter went";
    stop = true;
    events.join();
    EXPECT_EQ(readersAfterTheEnd.load(), 0);
}
