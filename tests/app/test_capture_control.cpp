// Capture control against simulated cameras: the setter shape with its rollback, the mirroring
// of commands to the following cameras, the no-card recovery, the capability walks of exposure
// and drive, the status reads and the object calls of file reception.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "model/camera_in_use.h"
#include "model/control_payloads.h"
#include "shell/desktop/utilities.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/adapter_sim.h"
#include "support/camsim_process.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

using krv::test::kSetItem;
// The first PTP parameter of this operation is the release code: below, 0x03000011 is the single
// shot, 0x03000013 the end of a continuous release and 0x03000018 the start of a half press.
constexpr uint16_t kReleaseOp = 0x9404;
using CaptureControl = krv::test::CaptureFixture;


// One row of the setter table: how the current value is read, the member, the camera's item,
// an accepted value with its camera value, a refused value (or a refusing camera).
struct SetterCase {
    const char* name;
    // Reads the item from the camera, so that the adapter's stored value is the camera's own
    // before the row compares against it.
    std::function<void(DA&)> refresh;
    // Gives True when the new value was taken, and False both for a value that is already stored
    // and for a refused one; the row tells the two apart by the writes and signals it counts.
    std::function<DA::Ternary(DA&, int)> set;
    std::function<int(DA&)> read;
    // Held as the text that SIGNAL() makes, because the signal differs from row to row and
    // QSignalSpy accepts that text at run time.
    const char* changedSignal;
    uint32_t tag;
    // Has to differ from the value the refresh finds, since a setter called with the stored value
    // sends nothing. The test asserts this before it uses the value.
    int accepted;
    // What the camera must hold afterwards. It is often not the property's value: shutter speed
    // index 2 is camera value 0x8000EA60, and self-timer index 3 is camera value 4.
    uint64_t acceptedCamera;
    int refused;
    bool refusedByCamera;  // the camera answers the write with an error
    uint64_t refusedCamera;  // the camera value the refused write carried
};

// The value of the last write of item `tag` that `camera` received (0x9403 data {tag, length,
// value}); ~0 when none.
uint64_t lastWritten(krv::sim::Camera& camera, uint32_t tag) {
    // None of the refused values in the table has all bits set, so a write that was not sent fails
    // the comparison instead of passing by chance.
    uint64_t value = ~uint64_t(0);
    for (const auto& op : camera.history()) {
        // The data starts with two 32-bit words, tag and length, so fewer than 8 bytes cannot hold
        // the head that is copied out next.
        if (op.code != kSetItem || op.data.size() < 8)
            continue;
        uint32_t head[2];
        std::memcpy(head, op.data.data(), sizeof head);
        // A length above 8 would overrun the 64-bit value, and a length beyond the received data
        // would read past its end. Both are tested before the value is copied.
        if (head[0] != tag || head[1] > 8 || op.data.size() < 8 + size_t(head[1]))
            continue;
        // The value may be shorter than 8 bytes, and the copy fills only as many as it has.
        // Without the zero, the upper bytes would keep the start mark or part of an earlier,
        // longer value.
        value = 0;
        std::memcpy(&value, op.data.data() + 8, head[1]);
    }
    return value;
}

// Each row passes through three stages on the same camera: the stored value, an accepted value and
// a refused value. The later stages build on the earlier ones, since the rollback must lead back
// to the accepted value and not to the one the row started with.
TEST_F(CaptureControl, SettersCompareStoreCallAndRollBack) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVSET001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setSetting(camera, 0x020001A1, 3);  // self-timer 3: index 2
    setSetting(camera, 0x02000081, 0);  // single shots: the interval mode drives no drive mode
    // The interval mode starts at 0, so the accepted value 1 is a change; the refused 0 is then a
    // change again and really goes out to the camera.
    setSetting(camera, 0x020000C1, 0);
    // Two rows convert by a fixed offset. The self-timer index is the camera value minus one, so
    // index 3 sends 4 and index 2 sends 3. The exposure index is the signed step plus 15, with bit
    // 15 as the sign: index 0 is step -15, sent as 0x800F, and index 30 is step +15, sent as 15.
    const std::vector<SetterCase> cases = {
        {"iso, a camera value", [](DA& a) { a.adp_KRV_func_api_ISO_GetCapability(); },
         [](DA& a, int v) { return a.adp_KRV_func_api_ISO_SetParam(v); },
         [](DA& a) { return a.iso(); }, SIGNAL(isoChanged(int)), 0x02000021, 400, 400, 123, false,
         123},
        {"shutter speed through its table; an index outside it sends 0",
         [](DA& a) { a.adp_KRV_func_api_SS_Get_Capability(); },
         [](DA& a, int v) { return a.adp_KRV_func_api_SS_SetParam(v); },
         [](DA& a) { return a.shutterSpeed(); }, SIGNAL(shutterSpeedChanged(int)), 0x02000031, 2,
         0x8000EA60, 80, false, 0},
        {"exposure compensation index 0 is 0x800F",
         [](DA& a) { a.adp_KRV_func_api_Exposure_GetCapability(); },
         [](DA& a, int v) { return a.adp_KRV_func_api_Exposure_Set_Param(v); },
         [](DA& a) { return a.exposureVal(); }, SIGNAL(exposureValChanged(int)), 0x02000061, 0,
         0x800F, 30, true, 15},
        {"self-timer, refused by the camera",
         [](DA& a) { a.adp_KRV_func_api_RecInfo_SelfTimer_GetCapability(); },
         [](DA& a, int v) { return a.adp_KRV_func_api_RecInfo_SelfTimer_Set_Param(v); },
         [](DA& a) { return a.selfTimer(); }, SIGNAL(selfTimerChanged(int)), 0x020001A1, 3, 4, 2,
         true, 3},
        {"recording mode, synchronous",
         [](DA& a) { a.adp_KRV_func_api_CameraMode_GetCapability(); },
         [](DA& a, int v) {
             // This row builds its result from the property. It is True only when the mode now is
             // v and was something else before, so both a stored value and a refused one that was
             // rolled back give False, as in the other rows.
             const int before = a.recordingMode();
             a.setRecordingMode(v);
             return a.recordingMode() == v && before != v ? DA::Ternary_True : DA::Ternary_False;
         },
         [](DA& a) { return a.recordingMode(); }, SIGNAL(recordingModeChanged(int)), 0x02000082, 4,
         3, 1, true, 0},
        {"interval mode, written by hand, refused by the camera",
         [](DA& a) { a.adp_KRV_func_api_IntervalInfo_GetCapability(); },
         [](DA& a, int v) { return a.adp_KRV_func_api_IntervalInfo_Set_Mode(v); },
         [](DA& a) { return a.intervalMode(); }, SIGNAL(intervalModeChanged(int)), 0x020000C1, 1, 1,
         0, true, 0},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        DA& a = *adapter;
        c.refresh(a);
        // Signals raised by the refresh have to be delivered before the spies below are made, or
        // they would count as signals of the setter.
        settle();
        const int old = c.read(a);
        QSignalSpy changed(adapter.get(), c.changedSignal);
        QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
        // The refresh and the rows before it have left operations in the history, and the next
        // check expects no write at all.
        camera.clearHistory();

        // The cached value: no call, nothing emitted.
        EXPECT_EQ(c.set(a, old), DA::Ternary_False);
        settle();
        EXPECT_EQ(received(camera, kSetItem), 0u);
        EXPECT_EQ(changed.count(), 0);

        // Accepted: the camera has it, and the setter signals the new value once: the
        // camera's change event finds it stored already and stays silent, so the window
        // learns of the user's choice only here.
        ASSERT_NE(c.accepted, old);
        // The camera's change event arrives while the event loop runs after this call, so the
        // count of one checks both the setter's signal and the silence of the event.
        EXPECT_EQ(c.set(a, c.accepted), DA::Ternary_True);
        settle();
        EXPECT_EQ(setting(camera, c.tag), c.acceptedCamera);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.accepted);
        EXPECT_EQ(error.count(), 0);
        EXPECT_EQ(c.read(a), c.accepted);
        // From here the spy counts only the rollback. The error spy needs no clearing, as it has
        // just been found empty.
        changed.clear();

        // Refused: reported, the old value back and signalled, the report first (the window
        // shows the error before it puts the old value back).
        int changedBeforeTheError = -1;
        // The handler runs while the error is being reported and notes how many change signals had
        // come by then. It stays at -1 if no report comes, so the later comparison with 0 fails
        // for a missing report as well as for a wrong order.
        const auto report = QObject::connect(adapter.get(), &DA::settingErrorNotify,
                                             [&] { changedBeforeTheError = int(changed.count()); });
        // Two rows need no forced refusal, because the camera turns the value down itself: ISO
        // 123, and the 0 that shutter speed index 80, outside the table, is sent as.
        if (c.refusedByCamera)
            refuseNextSet(camera);
        EXPECT_EQ(c.set(a, c.refused), DA::Ternary_False);
        // Shows that the refused value really left the adapter, in the camera's own coding, and
        // was not turned down before it was sent.
        EXPECT_EQ(lastWritten(camera, c.tag), c.refusedCamera) << "what the refused write sent";
        settle();
        // The handler refers to variables that end with this pass of the loop, so it must not stay
        // connected for the next row.
        QObject::disconnect(report);
        EXPECT_EQ(error.count(), 1);
        EXPECT_EQ(changedBeforeTheError, 0) << "the rolled-back value came before the report";
        ASSERT_EQ(changed.count(), 1);
        // The signalled value is the one accepted a moment ago, so a rollback to the value from
        // before the row would fail here.
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.accepted);
        EXPECT_EQ(c.read(a), c.accepted);
        EXPECT_EQ(setting(camera, c.tag), c.acceptedCamera);
    }
}

// A refused write must also leave the stored capability record right, since that record holds the
// camera's coding while the property holds an index.
TEST_F(CaptureControl, AFailedSetWritesTheOldCameraValueIntoItsRecord) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVREC002");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setSetting(camera, 0x020001A1, 3);
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_SelfTimer_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.selfTimer(), 2);
    refuseNextSet(camera);
    EXPECT_EQ(a.adp_KRV_func_api_RecInfo_SelfTimer_Set_Param(0), DA::Ternary_False);
    // Camera value 3 is expected here, not the property's index 2. A rollback that copied the
    // index into the record would leave 2.
    EXPECT_EQ(a.data().capture.selfTimerRecord.newest()->current[0], 3);
}

// Automatic ISO has its own property beside the plain ISO but writes the same camera item, so a
// failure must restore the first and leave the second alone.
TEST_F(CaptureControl, AutoIsoRollsBackItsOwnValue) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVISO003");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    a.adp_KRV_func_api_ISO_GetCapability();
    settle();
    // Kept to show at the end that neither the accepted nor the refused automatic write moved the
    // plain ISO property.
    const int iso = a.iso();
    // Before an automatic value is set, the automatic query answers from the ISO list and gives
    // the same first entry. After the accepted write below, it reports False and -1.
    EXPECT_EQ(a.isoAutoCapability(), DA::Ternary_True);
    EXPECT_EQ(a.isoAutoCapabilityValue(0), a.isoCapabilityValue(0));

    EXPECT_EQ(a.adp_KRV_func_api_ISO_SetParam_Auto(800), DA::Ternary_True);
    EXPECT_EQ(setting(camera, 0x02000021), 800u) << "the ISO setter's export";
    EXPECT_EQ(a.isoAutoCapability(), DA::Ternary_False);
    EXPECT_EQ(a.isoAutoCapabilityValue(0), -1);

    // Made after the accepted write, so that only the rollback of the refused one is counted.
    QSignalSpy isoAuto(adapter.get(), SIGNAL(isoAutoChanged(int)));
    QSignalSpy isoSpy(adapter.get(), SIGNAL(isoChanged(int)));
    EXPECT_EQ(a.adp_KRV_func_api_ISO_SetParam_Auto(123), DA::Ternary_False);
    settle();
    ASSERT_EQ(isoAuto.count(), 1);
    // The rollback leads to 800, the value accepted last, and is signalled through the automatic
    // property while isoChanged stays silent.
    EXPECT_EQ(isoAuto.at(0).at(0).toInt(), 800);
    EXPECT_EQ(isoSpy.count(), 0);
    EXPECT_EQ(a.iso(), iso);
}

// One index stands for two camera items, the 4K mode and the record format, so the setter makes
// two writes and has to deal with the second one failing after the first.
TEST_F(CaptureControl, FourKSixKSetterSendsBothHalvesAndRestoresWhenOneFails) {
    krv::sim::Camera& camera = addProfileCamera("default", "KV4K6K01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    camera.clearHistory();
    // An index outside the nine pairs sends nothing and changes nothing.
    const int before = a.picture4K6K();
    // The valid indexes run from 0 to 8, so 9 and -1 are the nearest values outside on either
    // side.
    EXPECT_EQ(a.adp_KRV_func_api_CameraMode_Set_4k_Mode(9), DA::Ternary_False);
    EXPECT_EQ(a.adp_KRV_func_api_CameraMode_Set_4k_Mode(-1), DA::Ternary_False);
    EXPECT_EQ(received(camera, kSetItem), 0u);
    EXPECT_EQ(a.picture4K6K(), before);

    // Pair 4: 4K mode 3, record format 1.
    EXPECT_EQ(a.adp_KRV_func_api_CameraMode_Set_4k_Mode(4), DA::Ternary_True);
    // One write for each half. The checks here fit a table in rows of three: index 4 has remainder
    // 1, which is mode 3, and quotient 1, which is format 1; index 7 has the same remainder and so
    // the same mode, but quotient 2, which is format 0.
    EXPECT_EQ(received(camera, kSetItem), 2u);
    EXPECT_EQ(setting(camera, 0x02000085), 3u);
    EXPECT_EQ(setting(camera, 0x020001C1), 1u);

    // Pair 7 (3, 0) with a camera that takes no record format 0: reported and restored.
    setChoices(camera, 0x020001C1, {1, 2});
    // Pairs 4 and 7 share 4K mode 3, so the record format is the half that the camera, now listing
    // only 1 and 2, turns down.
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    QSignalSpy changed(adapter.get(), SIGNAL(picture4K6KChanged(int)));
    EXPECT_EQ(a.adp_KRV_func_api_CameraMode_Set_4k_Mode(7), DA::Ternary_False);
    settle();
    // One report for the whole pair, although it consists of two writes.
    EXPECT_EQ(error.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the pair index from before the call, so the window gets back the pair it
    // showed and not one half of it.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(a.picture4K6K(), 4);
}

// A 4K/6K photo pair is offered only when the camera lists both its 4K mode and its record
// format; the count is the product of the two lists' counts.
TEST_F(CaptureControl, AFourKSixKPairNeedsBothItsModeAndItsRecordFormat) {
    // The two lists come from two separate reads, and a pair can be judged only when both have
    // been made. The test looks at the state after the first read and again after the second.
    krv::sim::Camera& camera = addProfileCamera("default", "KV4K6K02");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    setChoices(camera, 0x02000085, {2});
    setChoices(camera, 0x020001C1, {1, 2});
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.picture4K6KCapability(0), DA::Ternary_False) << "no record format read yet";
    QSignalSpy formats(adapter.get(), &DA::picture4K6KFpsFlgNumChanged);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_4K6K_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(formats.count(), 1);
    // 4K mode 2: pairs 0, 3 and 6; record formats 2 and 1: pairs 0 to 5.
    for (int pair = 0; pair < 9; ++pair) {
        // Pairs 0 and 3 combine mode 2 with formats 2 and 1, both listed. Pair 6 has mode 2 as
        // well, but needs format 0, which the camera does not list.
        EXPECT_EQ(a.picture4K6KCapability(pair),
                  pair == 0 || pair == 3 ? DA::Ternary_True : DA::Ternary_False)
            << "pair " << pair;
    }
    // One mode times two formats gives 2, which here equals the number of pairs offered.
    EXPECT_EQ(a.picture4K6KCapabilityNum(), 2);
    EXPECT_EQ(a.picture4K6KCapability(9), DA::Ternary_False);
}

// The ISO choices refilled over and over on another thread while the GUI thread reads its
// queries: every round of reads on the GUI thread sees one whole list, never a mix of two (the
// thread-sanitizer build checks the same run for data races).
TEST_F(CaptureControl, QueriesReadOneWholeListWhileAnotherThreadRefillsIt) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVCACHE1");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    // The two lists differ in length and share no value, so a count from one with a value from the
    // other cannot pass for a whole list.
    const std::vector<uint32_t> lists[2] = {{100, 200, 400}, {125, 250, 500, 1000, 2000, 4000}};
    std::atomic<bool> stop{false};
    std::atomic<int> refills{0};
    // This thread changes the camera's list and reads it into the adapter in turn, so successive
    // refills carry different lists. Only successful reads are counted.
    std::thread refiller([&] {
        for (int i = 0; !stop.load(); ++i) {
            setChoices(camera, 0x02000021, lists[i % 2]);
            if (a.adp_KRV_func_api_ISO_GetCapability() == DA::Ternary_True)
                ++refills;
        }
    });
    int rounds = 0;
    // A bound against a hang only: the loop ends on its counts (slow under the sanitizer).
    QDeadlineTimer deadline(120000);
    // The loop needs both minimums: 200 rounds of reading and 20 refills. With only one of them, a
    // slow thread on either side could let the test end with hardly any overlap.
    while ((rounds < 200 || refills.load() < 20) && !deadline.hasExpired()) {
        // Events are handled between rounds and not inside one, so the count and the values of a
        // round are read without returning to the event loop.
        QCoreApplication::processEvents();
        const int num = a.isoCapabilityNum();
        std::vector<uint32_t> seen;
        for (int i = 0; i < num; ++i)
            seen.push_back(uint32_t(a.isoCapabilityValue(i)));
        // A count of 0 yields no values to compare, so such a round is passed over.
        if (num != 0) {
            EXPECT_TRUE(seen == lists[0] || seen == lists[1])
                << "round " << rounds << ": " << ::testing::PrintToString(seen);
        }
        ++rounds;
    }
    // The refiller has to be stopped and joined before the test body ends, since destroying a
    // thread that is still joinable ends the program. The checks in the loop are EXPECT for the
    // same reason: they do not leave the body early.
    stop = true;
    refiller.join();
    EXPECT_GE(refills.load(), 20);
}

TEST_F(CaptureControl, RecordingModeSuccessReflectsTheFocusMode) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVRM0001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    // Stores the camera's present mode first and lets its signals pass, so that the spies below
    // count the change alone.
    a.adp_KRV_func_api_CameraMode_GetCapability();
    settle();
    QSignalSpy reflect(adapter.get(), SIGNAL(reflectFocusMode(int)));
    QSignalSpy changed(adapter.get(), SIGNAL(recordingModeChanged(int)));
    a.setRecordingMode(4);  // M: camera value 3, set at once on the caller's thread
    // Checked before the event loop runs, which shows that the write was finished when the setter
    // returned.
    EXPECT_EQ(setting(camera, 0x02000082), 3u);
    settle();
    ASSERT_EQ(reflect.count(), 1);
    // The signal that has the focus mode shown anew carries the new recording mode, 4, and not the
    // camera value 3.
    EXPECT_EQ(reflect.at(0).at(0).toInt(), 4);
    // The change signal with the new mode, once: the window shows the user's choice.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
}

// The worker is not started here, so the posted forms of the ISO calls have nobody to run them and
// must say so with False, although the camera itself is connected.
TEST_F(CaptureControl, PostedRequestsNeedTheWorker) {
    addProfileCamera("default", "KVPOST01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    EXPECT_EQ(adapter->adp_KRV_func_api_ISO_SetParam_Start(400), DA::Ternary_False);
    EXPECT_EQ(adapter->adp_KRV_func_api_ISO_GetCapability_Start(), DA::Ternary_False);
}

// With the worker running, a property write is only a request. The test follows it to the camera
// and back to the property, for an accepted and for a refused value.
TEST_F(CaptureControl, AQmlWriteReachesTheCameraThroughTheWorker) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVQML001");
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    a.adp_KRV_func_api_ISO_GetCapability();
    QSignalSpy isoSpy(adapter.get(), SIGNAL(isoChanged(int)));
    // Emitted where the QML reads it: on the GUI thread, though the worker made the change.
    QObject guard;
    std::atomic<int> elsewhere{0};
    // A direct connection runs the handler in whichever thread emits, so the current thread tells
    // where the signal came from. An automatic or queued connection would move the call to the
    // thread of guard and hide a signal from the worker.
    QObject::connect(
        adapter.get(), &DA::isoChanged, &guard,
        [&](int) { elsewhere += QThread::currentThread() == guard.thread() ? 0 : 1; },
        Qt::DirectConnection);
    // A true result says that the property exists and took the type of the value, not that the
    // camera accepted it. Hence the wait for the camera's own setting.
    ASSERT_TRUE(adapter->setProperty("iso", 1600));
    ASSERT_TRUE(pumpUntil([&] { return setting(camera, 0x02000021) == 1600u; }));
    // The camera's change event brings the value back to the QML.
    ASSERT_TRUE(
        pumpUntil([&] { return !isoSpy.isEmpty() && isoSpy.last().at(0).toInt() == 1600; }));
    EXPECT_EQ(adapter->property("iso").toInt(), 1600);

    // A refused value comes back as the old one.
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    ASSERT_TRUE(adapter->setProperty("iso", 123));
    // The error and the restored value arrive separately, so each has its own wait. The restored
    // value is the 1600 that was accepted before.
    ASSERT_TRUE(pumpUntil([&] { return error.count() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return isoSpy.last().at(0).toInt() == 1600; }));
    EXPECT_EQ(adapter->property("iso").toInt(), 1600);
    EXPECT_EQ(elsewhere.load(), 0) << "an isoChanged off the GUI thread";
}

// The number of queued requests can be counted reliably only while the worker takes none out of
// the queue, so a marker request holds it during both writes.
TEST_F(CaptureControl, TheSameWriteTwiceBeforeTheWorkerRunsQueuesOneRequest) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVTWICE1");
    startWorker();
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DeviceAdapterCallback* worker = adapter->callbackWorker();
    // The worker waits inside a marker request while the QML writes.
    std::atomic<bool> inside{false}, release{false};
    // The recorder is called for a request that the worker takes up, and runs in the worker. It
    // returns false for the marker and the ISO request alike, and the ISO request still reaches
    // the camera below.
    worker->setDispatchRecorder([&](const DispatchRow&, const QueuedRequest& item) {
        if (item.code == qint32(0xFFFF0219)) {
            inside = true;
            // The worker waits here until the test lets it go. Until then the requests posted
            // after the marker stay in the queue.
            while (!release.load())
                QThread::msleep(1);
        }
        return false;
    });
    adapter->postRequest(qint32(0xFFFF0219));
    // The writes must not start before the worker is held. Otherwise it could take the first ISO
    // request before the second write, and the count would depend on timing.
    ASSERT_TRUE(pumpUntil([&] { return inside.load(); }));
    adapter->setProperty("iso", 3200);
    adapter->setProperty("iso", 3200);
    int queued = 0;
    // Counts the requests that the ISO property write posts, by their code; other requests in the
    // queue do not matter.
    for (const QueuedRequest& item : worker->queue().items())
        queued += item.code == qint32(0xFFFF010D) ? 1 : 0;
    // The worker is released before the result is checked, so that it is not left waiting whatever
    // the count is.
    release = true;
    EXPECT_EQ(queued, 1);
    ASSERT_TRUE(pumpUntil([&] { return setting(camera, 0x02000021) == 3200u; }));
    // The recorder refers to the two flags of this test and has to be removed before they go out
    // of scope.
    worker->setDispatchRecorder({});
}

// --- mirroring and capture commands ------------------------------------------------------------

TEST_F(CaptureControl, CommandsReachEachFollowingCameraOnce) {
    krv::sim::Camera& current = addProfileCamera("default", "KVMIR001");
    krv::sim::Camera& follower = addProfileCamera("default", "KVMIR002");
    krv::sim::Camera& listed = addProfileCamera("default", "KVMIR003");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const QString followerUuid = connectCamera(1);
    const QString listedUuid = connectCamera(2);
    ASSERT_FALSE(followerUuid.isEmpty());
    ASSERT_FALSE(listedUuid.isEmpty());
    DA& a = *adapter;
    // The follower is a send target; the listed camera is not, and follows only through the
    // camera list while all cameras are on.
    struct Case {
        const char* name;
        int allCameras;
        // followerPowered and listedPowered say whether that camera takes commands at all.
        // listedInList says whether the third camera's serial number stands in the camera list.
        bool followerPowered, listedPowered, listedInList, currentRefuses;
        size_t toFollower, toListed;
    };
    const Case cases[] = {
        {"send targets only", 0, true, true, true, false, 1, 0},
        {"all cameras: every powered camera of the list, each once", 1, true, true, true, false, 1,
         1},
        {"a listed camera that takes no commands gets none", 1, true, false, true, false, 1, 0},
        {"a camera outside the list gets none", 1, true, true, false, false, 1, 0},
        {"a send target that takes no commands gets none", 0, false, true, true, false, 0, 0},
        {"nor through the list", 1, false, true, true, false, 0, 1},
        {"a refused current camera still repeats", 1, true, true, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one adapter, so each pass sets the button, both cameras and the list
        // anew and does not rely on the case before it.
        a.data().btnAllCameraStatus = c.allCameras;
        setFollower(followerUuid, true, c.followerPowered);
        setFollower(listedUuid, false, c.listedPowered);
        // In the second list another serial number takes the third place, so the list keeps its
        // length and only the third camera is missing from it.
        listSerials(c.listedInList ? QStringList{"KVMIR001", "KVMIR002", "KVMIR003"}
                                   : QStringList{"KVMIR001", "KVMIR002", "KVOTHER1"});
        for (auto* cam : {&current, &follower, &listed})
            cam->clearHistory();
        // The refusal is set on the current camera alone. The other two still accept the release,
        // which shows that the repetition does not depend on the current camera's success.
        if (c.currentRefuses) {
            krv::sim::Fault fault;
            fault.kind = krv::sim::Fault::Kind::Respond;
            fault.code = 0x2002;
            fault.times = 1;
            current.injectFault(kReleaseOp, fault);
        }
        // The result follows the current camera's answer: in the refused case it is False although
        // both other cameras took the command.
        EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Release_one_shot(),
                  c.currentRefuses ? DA::Ternary_False : DA::Ternary_True);
        EXPECT_EQ(received(current, kReleaseOp, 0x03000011), 1u);
        EXPECT_EQ(received(follower, kReleaseOp, 0x03000011), c.toFollower);
        EXPECT_EQ(received(listed, kReleaseOp, 0x03000011), c.toListed);
        // Done after each case, so that no refusal is left over for a later one.
        current.clearFaults();
    }
    // Commands of the current camera alone never reach another one.
    a.data().btnAllCameraStatus = 1;
    // This is the arrangement in which a repeated command would reach both other cameras, so an
    // empty history shows that these commands are not repeated at all.
    setFollower(followerUuid, true, true);
    setFollower(listedUuid, false, true);
    listSerials({"KVMIR001", "KVMIR002", "KVMIR003"});
    for (auto* cam : {&current, &follower, &listed})
        cam->clearHistory();
    a.adp_KRV_func_api_Rec_Ctrl_Other_FLASH_TEST();
    a.adp_KRV_func_api_Rec_Ctrl_Other_REC_TO_PLAY();
    a.adp_KRV_def_lib_tag_rec_Ctrl_AfAe_af_onesht();
    // The whole histories are counted, not just the three codes, so any other operation sent to
    // these cameras would fail the check too.
    EXPECT_EQ(follower.history().size() + listed.history().size(), 0u);
    EXPECT_EQ(received(current, 0x9410, 0x03000042), 1u) << "the flash test";
    EXPECT_EQ(received(current, 0x9410, 0x03000041), 1u) << "rec to play";
    EXPECT_EQ(received(current, 0x9405, 0x03000024), 1u) << "AF one shot";
}

// The cameras, by their place in `cameras`, in the order in which they received operations of
// `code` (with first parameter `param` when given): the simulator numbers every operation it
// receives across all its cameras.
std::vector<int> receiptOrder(const std::vector<krv::sim::Camera*>& cameras, uint16_t code,
                              int64_t param = -1) {
    // Each entry holds the receipt number first and the camera second, so that sorting the pairs
    // sorts them by time.
    std::vector<std::pair<uint64_t, int>> received;
    for (size_t i = 0; i < cameras.size(); ++i) {
        for (const auto& op : cameras[i]->history()) {
            // A negative param means that no parameter is looked at. It is 64 bits wide, so each
            // 32-bit code stays positive and cannot be taken for that mark.
            if (op.code == code &&
                (param < 0 || (!op.params.empty() && op.params[0] == uint32_t(param))))
                received.emplace_back(op.sequence, int(i));
        }
    }
    std::sort(received.begin(), received.end());
    // The receipt numbers are dropped and one entry per operation is kept. A camera served twice
    // therefore appears twice and fails the comparison.
    std::vector<int> order;
    for (const auto& [sequence, camera] : received)
        order.push_back(camera);
    return order;
}

// The cameras of the camera list (while all cameras are on) are served before the send
// targets, whatever the map order; within one pass the map order holds. A setter and a command
// repeat alike.
TEST_F(CaptureControl, TheCameraListIsServedBeforeTheSendTargets) {
    std::vector<krv::sim::Camera*> cameras = {&addProfileCamera("default", "KVORD001"),
                                              &addProfileCamera("default", "KVORD002"),
                                              &addProfileCamera("default", "KVORD003")};
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    // The uuids are known only once the cameras are connected, and their order decides the order
    // in the map. The cases are therefore written in terms of early and late and not of fixed
    // cameras.
    QString uuids[2] = {connectCamera(1), connectCamera(2)};
    ASSERT_FALSE(uuids[0].isEmpty());
    ASSERT_FALSE(uuids[1].isEmpty());
    // Positions in `cameras` of the follower first and last in the map (ascending uuid text).
    const int early = uuids[0] < uuids[1] ? 1 : 2;
    // The two followers stand at positions 1 and 2, whose sum is 3, so this gives the other one.
    const int late = 3 - early;
    // The array holds the followers only and starts with the camera at position 1, hence the minus
    // one.
    auto uuidOf = [&](int position) { return uuids[position - 1]; };
    // Serial numbers count from 1 and positions from 0: position 0 is KVORD001.
    auto serialOf = [](int position) { return QStringLiteral("KVORD00%1").arg(position + 1); };
    DA& a = *adapter;
    struct Case {
        const char* name;
        int allCameras;
        bool earlyListed, earlySends, lateListed, lateSends;
        std::vector<int> order;  // 0: the current camera
    };
    const Case cases[] = {
        {"the listed camera comes first although the map holds it last", 1, false, true, true,
         false, {0, late, early}},
        {"one pass keeps the map order", 1, true, false, true, false, {0, early, late}},
        {"send targets in map order", 0, true, true, true, true, {0, early, late}},
        {"a camera of both passes is served once, in the first", 1, false, true, true, true,
         {0, late, early}},
    };
    // A setter called with the stored value sends nothing, so the ISO alternates between 3200 and
    // 400 and every case causes a real write.
    int iso = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.data().btnAllCameraStatus = c.allCameras;
        setFollower(uuidOf(early), c.earlySends);
        setFollower(uuidOf(late), c.lateSends);
        // The current camera's own serial number is in the list as well, and yet it must appear
        // once in the order, at the front.
        QStringList listed = {serialOf(0)};
        if (c.earlyListed)
            listed.append(serialOf(early));
        if (c.lateListed)
            listed.append(serialOf(late));
        listSerials(listed);

        for (auto* cam : cameras)
            cam->clearHistory();
        iso = iso == 400 ? 3200 : 400;
        EXPECT_EQ(a.adp_KRV_func_api_ISO_SetParam(iso), DA::Ternary_True);
        // No parameter is given, so any item write counts. That is exact enough, as the histories
        // were cleared just before the call.
        EXPECT_EQ(receiptOrder(cameras, kSetItem), c.order) << "the setter";

        for (auto* cam : cameras)
            cam->clearHistory();
        EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Release_halfs_start(), DA::Ternary_True);
        EXPECT_EQ(receiptOrder(cameras, kReleaseOp, 0x03000018), c.order) << "a command";
        // Ends the half press that the command above started, so the next case does not begin with
        // it held.
        a.adp_KRV_func_api_Rec_Ctrl_Release_halfs_end();
    }
}

// The same repetition against the simulator program serving two cameras: the follower
// receives the release once. The program outlives the library's sessions with it.
class CaptureProgram : public CaptureControl {
protected:
    void TearDown() override {
        // The base class has to finish first, while the program still answers; only then is the
        // program ended. The other order would end the library's sessions against cameras that are
        // gone.
        CaptureControl::TearDown();
        program.reset();
    }
    // Declared before the program, so the folder with the sockets is removed after the program
    // object is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<krv::test::Camsim> program;
};

TEST_F(CaptureProgram, TheFollowerOfTheSimulatorProgramReceivesTheReleaseOnce) {
    ASSERT_TRUE(dir.isValid());
    const std::string first = dir.filePath(QStringLiteral("0.sock")).toStdString();
    const std::string second = dir.filePath(QStringLiteral("1.sock")).toStdString();
    // One process serves both cameras, each on its own socket, and the order of the arguments
    // gives the numbers 0 and 1 used in the questions below.
    program = std::make_unique<krv::test::Camsim>(
        std::vector<std::string>{"--usb-socket", first, "--usb-socket", second});
    // The program writes one line with "ready" for each camera. Both are awaited, since connecting
    // earlier could find a socket that is not served yet.
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(program->line().find("ready"), std::string::npos);
    // Both socket paths go to the library in one variable, separated by a colon. It has to be set
    // before the first connection, and the order of the paths matches the camera indexes.
    setenv("KRVPTPIF_SIMULATED_USB", (first + ":" + second).c_str(), 1);
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const QString follower = connectCamera(1);
    ASSERT_FALSE(follower.isEmpty());
    setFollower(follower, true);
    // The releases camera `n` received, from the program's history.
    auto releases = [&](int n) {
        // The result is -1 when the question cannot be written or the answer breaks off, so a
        // program that has stopped cannot pass for one that received no release.
        if (!program->write("history " + std::to_string(n) + " 0x9404\n"))
            return -1;
        int count = 0;
        for (std::string line = program->line(); !line.empty(); line = program->line()) {
            // A search that may match only at position 0 is a test of how the line begins. The
            // line with "ok" closes the answer, and the history lines come before it.
            if (line.rfind("ok", 0) == 0)
                return count;
            count += line.find("0x03000011") != std::string::npos ? 1 : 0;
        }
        return -1;
    };
    EXPECT_EQ(adapter->adp_KRV_func_api_Rec_Ctrl_Release_one_shot(), DA::Ternary_True);
    EXPECT_EQ(releases(0), 1);
    EXPECT_EQ(releases(1), 1);
    // The program's merged record: the current camera first, then the follower.
    ASSERT_TRUE(program->write("order 0x9404\n"));
    std::vector<std::string> order;
    for (std::string line = program->line(); !line.empty() && line.rfind("ok", 0) != 0;
         line = program->line()) {
        // A line begins with the camera's number, and the text up to the first space is kept: a
        // line starting with "1 " gives "1".
        if (line.find("0x03000011") != std::string::npos)
            order.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1"}));
}

// The current camera has no card, but the follower still has one and received the start by
// repetition. The end must therefore go to both, or the follower would go on shooting.
TEST_F(CaptureControl, NoCardStopsTheStartedRecordingEverywhereThenNotifies) {
    krv::sim::Camera& current = addProfileCamera("default", "KVCARD01");
    krv::sim::Camera& follower = addProfileCamera("default", "KVCARD02");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const QString followerUuid = connectCamera(1);
    setFollower(followerUuid, true);
    // The camera keeps its pictures (without a card and the PC as the target it would still
    // shoot, for the PC).
    setSetting(current, 0x08000091, 0);
    current.api().inUse().setCard(false);
    DA& a = *adapter;
    QSignalSpy noCard(adapter.get(), &DA::memoryCardNothingNotify);
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);

    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Release_cont_start(), DA::Ternary_False);
    settle();
    // One message about the missing card and no general setting error beside it, so the user is
    // told the reason once.
    EXPECT_EQ(noCard.count(), 1);
    EXPECT_EQ(error.count(), 0);
    // 0x03000013 is the end that belongs to the continuous start above. It reaches the current
    // camera although that camera refused the start.
    EXPECT_EQ(received(current, kReleaseOp, 0x03000013), 1u) << "the end to the current camera";
    EXPECT_EQ(received(follower, kReleaseOp, 0x03000013), 1u) << "and to the follower";

    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Release_one_shot(), DA::Ternary_False);
    settle();
    // The spy was not cleared, so 2 means one further message for the single shot.
    EXPECT_EQ(noCard.count(), 2);
}

// The counterpart of the case without a card: the same kind of start fails, but for a reason that
// needs neither a stop command nor the card message.
TEST_F(CaptureControl, MovieStartRefusedForAnotherReasonIsASettingError) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVMOV001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;  // a general error, not busy: no retries
    camera.injectFault(0x940C, fault);
    QSignalSpy noCard(adapter.get(), &DA::memoryCardNothingNotify);
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    EXPECT_EQ(adapter->adp_KRV_func_api_MoveRec_Ctrl_Start(), DA::Ternary_False);
    settle();
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(noCard.count(), 0);
    // 0x07000012 is the movie stop. It must not follow a start that was refused with a general
    // error.
    EXPECT_EQ(received(camera, 0x940C, 0x07000012), 0u) << "no stop";
}

// The adapter itself checks the horizontal position from 0 to 999 and turns down a negative
// vertical one. It does not limit the vertical position upwards.
TEST_F(CaptureControl, TouchPositionsOutsideTheGridSendNothing) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVTCH001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    camera.clearHistory();
    DA& a = *adapter;
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(1000, 10), DA::Ternary_False);
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(-1, 10), DA::Ternary_False);
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(10, -1), DA::Ternary_False);
    EXPECT_EQ(camera.history().size(), 0u);
    // 999 is the last horizontal position that passes, and 5000 goes out although it is far
    // larger. One operation in the history shows that the adapter did not hold it back.
    a.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(999, 5000);
    EXPECT_EQ(camera.history().size(), 1u) << "the camera judges the vertical bound";
}

// The decoded parameters of every 0x9416 control `code` the camera received.
std::vector<std::vector<uint32_t>> controls(krv::sim::Camera& camera, uint32_t code) {
    // A command sent twice gives two entries, and a payload that cannot be decoded gives the entry
    // 0xDEAD, so neither can be mistaken for a single correct command.
    std::vector<std::vector<uint32_t>> out;
    for (const auto& op : camera.history()) {
        if (op.code != 0x9416 || op.params.empty() || op.params[0] != code)
            continue;
        auto record = krv::sim::decodeControlPayload(code, op.data);
        out.push_back(record ? record->params : std::vector<uint32_t>{0xDEADu});
    }
    return out;
}

// Covers two groups: the focus drive, which is repeated to both followers, and the magnification
// and assist commands, which stay with the current camera.
TEST_F(CaptureControl, FocusDriveAndLensCommandsCarryTheirParameters) {
    krv::sim::Camera& current = addProfileCamera("default", "KVLENS01");
    krv::sim::Camera& first = addProfileCamera("default", "KVLENS02");
    krv::sim::Camera& second = addProfileCamera("default", "KVLENS03");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setFollower(connectCamera(1), true);
    setFollower(connectCamera(2), true);
    DA& a = *adapter;
    QSignalSpy error(adapter.get(), &DA::settingErrorNotify);
    QSignalSpy mfError(adapter.get(), &DA::mfAssistStartErrorNotify);

    // Focus drive is repeated: each camera once, with its parameter.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Far_Fast(), DA::Ternary_True);
    for (auto* cam : {&current, &first, &second})
        EXPECT_EQ(controls(*cam, 0x03010011), (std::vector<std::vector<uint32_t>>{{1}}));
    for (auto* cam : {&current, &first, &second})
        cam->clearHistory();
    // No count is set, so the refusal stays until it is cleared below and covers three calls: the
    // lens stop and both magnification commands.
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;
    current.injectFault(0x9416, fault);
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Lens_stop(), DA::Ternary_False);
    // The stop, parameter 0, still reaches a follower after the current camera refused it. A lens
    // left running there would be worse than a repeated stop.
    EXPECT_EQ(controls(first, 0x03010011), (std::vector<std::vector<uint32_t>>{{0}}));
    settle();
    EXPECT_EQ(error.count(), 0) << "the stop stays silent";

    // Magnification: a refused start is an MF-assist error, a refused ratio a setting error.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_LV_Mag_START_REQ(1), DA::Ternary_False);
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_LV_Mag_SETRATIO_REQ(1, 2), DA::Ternary_False);
    settle();
    EXPECT_EQ(mfError.count(), 1);
    // Each of the two refused calls raised its own signal once, and neither raised the other's.
    EXPECT_EQ(error.count(), 1);
    // The commands that follow expect to be accepted, so the lasting refusal has to go first.
    current.clearFaults();

    // Parameters read from the positions and the pinpoint mode at the moment of the call (the
    // pinpoint mode's own writes go to every camera).
    for (auto* cam : {&current, &first, &second})
        cam->clearHistory();
    a.setAfFrame_pos_pin_X(120);
    a.setAfFrame_pos_pin_Y(340);
    // The same command is sent with mode 0 and then mode 1 at the same position. Only the first
    // parameter differs, {0, 120, 340} and {1, 120, 340}, so the mode is taken up at each call.
    a.setPinpointMode(0);
    a.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMSTART();
    a.setPinpointMode(1);
    a.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMSTART();
    EXPECT_EQ(controls(current, 0x030000C1),
              (std::vector<std::vector<uint32_t>>{{0, 120, 340}, {1, 120, 340}}));
    // The MF position is not set in this test, so the two 50s are the values the adapter starts
    // with.
    a.adp_KRV_func_api_Rec_Ctrl_MF_Assist_START_REQ(2);
    EXPECT_EQ(controls(current, 0x03000051),
              (std::vector<std::vector<uint32_t>>{{2, 0, 50, 50, 0}}));
    // The mode changes above also write to the followers, but through another operation, so
    // counting 0x9416 shows just the commands.
    EXPECT_EQ(received(first, 0x9416) + received(second, 0x9416), 0u) << "not repeated";

    // The menu end without a camera named goes to the current one.
    EXPECT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(QString()), DA::Ternary_True);
    EXPECT_EQ(received(current, 0x9416, 0x09000022), 1u);
}

TEST_F(CaptureControl, TheFourKSixKRecordGoesUnchangedToEveryFollower) {
    krv::sim::Camera& current = addProfileCamera("default", "KVPASS01");
    krv::sim::Camera& follower = addProfileCamera("default", "KVPASS02");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setFollower(connectCamera(1), true);
    KRV_STRUCT_REC_CTRL record;
    // The record is larger than the one parameter used here. Clearing it first gives the rest a
    // known content before it is handed over and compared.
    std::memset(&record, 0, sizeof record);
    record.code = 0x03000031;
    record.count = 1;
    record.params[0] = 7;
    // Kept to show that the call leaves the caller's record as it was, even though it is sent more
    // than once.
    const KRV_STRUCT_REC_CTRL copy = record;
    EXPECT_EQ(adapter->adp_KRV_func_api_Rec_Ctrl_4K6K(&record), DA::Ternary_True);
    EXPECT_EQ(std::memcmp(&record, &copy, sizeof record), 0);
    // Returns the raw data of the first operation with this code, or nothing. The bytes are
    // compared, not the decoded parameters, so a difference outside them would show too.
    auto sent = [](krv::sim::Camera& camera) {
        for (const auto& op : camera.history()) {
            if (!op.params.empty() && op.params[0] == 0x03000031)
                return op.data;
        }
        return std::vector<uint8_t>{};
    };
    // Needed beside the comparison below, since two empty results are equal as well.
    EXPECT_FALSE(sent(current).empty());
    EXPECT_EQ(sent(current), sent(follower));
}

// A failed lens-zoom read clears the zoom properties; only those that were set signal.
TEST_F(CaptureControl, AFailedZoomReadClearsOnlyWhatWasSet) {
    // The first read succeeds and fills the four properties. One of them is then cleared by hand,
    // so the failed second read finds three to clear and one that is clear already.
    krv::sim::Camera& camera = addProfileCamera("default", "KVZOOM01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_LensZoom_Get_Info(), DA::Ternary_True);
    EXPECT_TRUE(a.zoomLensCtrlEnable());
    EXPECT_EQ(a.zoomLensTele(), 105u);
    EXPECT_EQ(a.zoomLensWide(), 24u);
    EXPECT_EQ(a.zoomLensLen(), 24u);
    // Zero is the cleared state, so the failed read has nothing to change in this property and
    // must not signal it.
    a.setZoomLensWide(0);
    settle();
    QSignalSpy enable(adapter.get(), SIGNAL(zoomLensCtrlEnableChanged(bool)));
    QSignalSpy tele(adapter.get(), SIGNAL(zoomLensTeleChanged(uint)));
    QSignalSpy wide(adapter.get(), SIGNAL(zoomLensWideChanged(uint)));
    QSignalSpy len(adapter.get(), SIGNAL(zoomLensLenChanged(uint)));
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;
    // Limits the refusal to the read with this parameter, so other reads through the same
    // operation are not affected.
    fault.param = 0x120100A0;
    camera.injectFault(0x9414, fault);
    EXPECT_EQ(a.adp_KRV_func_api_LensZoom_Get_Info(), DA::Ternary_False);
    settle();
    EXPECT_FALSE(a.zoomLensCtrlEnable());
    // The three values are unsigned, so with values of this size the sum is 0 only when each of
    // them is.
    EXPECT_EQ(a.zoomLensTele() + a.zoomLensWide() + a.zoomLensLen(), 0u);
    EXPECT_EQ(enable.count(), 1);
    EXPECT_EQ(tele.count(), 1);
    EXPECT_EQ(wide.count(), 0);
    EXPECT_EQ(len.count(), 1);
}

// --- capability walks ----------------------------------------------------------------------------

TEST_F(CaptureControl, ApertureListIsSortedWithoutDuplicatesAndKeepsTheReportedCount) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVAP0001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    // 28 is listed twice and the list is to be sorted, so the adapter should hold 28, 40, 56 and
    // one unused place.
    setChoices(camera, 0x02000041, {28, 40, 28, 56});
    setSetting(camera, 0x02000041, 40);
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_Aperture_GetCapability(), DA::Ternary_True);
    // The count stays at the 4 entries the camera reported, although only 3 different values
    // remain.
    EXPECT_EQ(a.apertureCapabilityNum(), 4);
    EXPECT_EQ(a.apertureCapabilityValue(0), 28);
    EXPECT_EQ(a.apertureCapabilityValue(1), 40);
    EXPECT_EQ(a.apertureCapabilityValue(2), 56);
    // Two kinds of nothing: place 3 lies within the reported count and was left unused, so it
    // reads 0, while place 4 lies outside and reads -1.
    EXPECT_EQ(a.apertureCapabilityValue(3), 0);
    EXPECT_EQ(a.apertureCapabilityValue(4), -1);
    // This query takes the aperture value, not a place in the list: 56 is listed and 35 is not.
    EXPECT_EQ(a.apertureCapability(56), DA::Ternary_True);
    EXPECT_EQ(a.apertureCapability(35), DA::Ternary_False);
    EXPECT_EQ(a.aperture(), 40);
}

TEST_F(CaptureControl, AnAutomaticModeTakesTheExposureInEffect) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVAUTO01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    // Empty lists stand for a mode in which the user cannot choose. The reads must still succeed
    // and give a count of 0.
    setChoices(camera, 0x02000041, {});
    setChoices(camera, 0x02000031, {});
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_Aperture_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.apertureCapabilityNum(), 0);
    ASSERT_EQ(a.adp_KRV_func_api_SS_Get_Capability(), DA::Ternary_True);
    EXPECT_EQ(a.shutterSpeedCapabilityNum(), 0);
    int flagged = 0;
    // Adds up the speeds marked as available over the first 70 indexes. At most one may be, the
    // speed the camera itself uses.
    for (int i = 0; i < 70; ++i)
        flagged += a.shutterSpeedCapability(i) == DA::Ternary_True ? 1 : 0;
    EXPECT_LE(flagged, 1) << "only the speed in effect";
    // A speed that is not in the table reads as -1 and has no mark to look at, so the check is
    // made only for a known one.
    if (a.shutterSpeed() >= 0) {
        EXPECT_EQ(a.shutterSpeedCapability(a.shutterSpeed()), DA::Ternary_True);
    }
}

// A shutter speed outside the table reads as -1, by the capability and the getter alike; the
// ISO capability signals the ISO every time and the gain only when it changed.
TEST_F(CaptureControl, UnknownShutterSpeedAndTheGainSignalledOnChange) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVSSG001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    // This value is in no place of the table. The read itself still succeeds, and only the index
    // tells that the speed is unknown.
    setSetting(camera, 0x02000031, 0x12345);
    ASSERT_EQ(a.adp_KRV_func_api_SS_Get_Capability(), DA::Ternary_True);
    EXPECT_EQ(a.shutterSpeed(), -1);
    // A known speed comes in between, so the second -1 must come from the single read and cannot
    // be left over from the capability read.
    setSetting(camera, 0x02000031, 125000);
    ASSERT_EQ(a.adp_KRV_func_api_SS_GetParam(), DA::Ternary_True);
    EXPECT_GE(a.shutterSpeed(), 0);
    setSetting(camera, 0x02000031, 0x12345);
    ASSERT_EQ(a.adp_KRV_func_api_SS_GetParam(), DA::Ternary_True);
    EXPECT_EQ(a.shutterSpeed(), -1);

    setSetting(camera, 0x02000025, 2);
    // Stores gain 2 and lets its signals pass before the spies are made, so the next read finds
    // the gain unchanged.
    ASSERT_EQ(a.adp_KRV_func_api_ISO_GetCapability(), DA::Ternary_True);
    settle();
    QSignalSpy iso(adapter.get(), &DA::isoChanged);
    QSignalSpy gain(adapter.get(), &DA::isoGainChanged);
    ASSERT_EQ(a.adp_KRV_func_api_ISO_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(iso.count(), 1);
    EXPECT_EQ(gain.count(), 0) << "the gain did not change";
    setSetting(camera, 0x02000025, 3);
    ASSERT_EQ(a.adp_KRV_func_api_ISO_GetCapability(), DA::Ternary_True);
    settle();
    // The count is 2 after two reads although the ISO stayed the same, while the gain gives its
    // first signal only now that it went from 2 to 3.
    EXPECT_EQ(iso.count(), 2);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_EQ(gain.at(0).at(0).toInt(), 3);
    EXPECT_EQ(a.isoGain(), 3);
}

TEST_F(CaptureControl, QueriesOutsideTheirRangesAreFalse) {
    addProfileCamera("default", "KVQRY001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_ISO_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.isoCapability(30), DA::Ternary_False);
    EXPECT_EQ(a.isoCapability(-1), DA::Ternary_False);
    // The two queries report failure differently: the yes-or-no query answers False, the value
    // query -1. The list has 30 entries, so 512 and -1 lie outside it on either side, and place 2
    // gives 50.
    EXPECT_EQ(a.isoCapabilityValue(512), -1);
    EXPECT_EQ(a.isoCapabilityValue(-1), -1);
    EXPECT_EQ(a.isoCapabilityNum(), 30);
    EXPECT_EQ(a.isoCapabilityValue(2), 50);
    EXPECT_EQ(a.isoCapability(0), DA::Ternary_True) << "automatic ISO is listed";
}

// The drive mode shown is made from two camera items: raw drive mode 4 reads as 4 while the
// interval mode is 0 and as 11 while it is 1.
TEST_F(CaptureControl, TheDriveModeFollowsTheIntervalMode) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVDRV001");
    krv::sim::Camera& other = addProfileCamera("default", "KVDRV002");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const QString otherUuid = connectCamera(1);
    DA& a = *adapter;
    setSetting(camera, 0x02000081, 4);
    setSetting(camera, 0x020000C1, 1);
    ASSERT_EQ(a.adp_KRV_func_api_IntervalInfo_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(a.intervalMode(), 1);
    EXPECT_EQ(a.driveMode(), 11) << "drive 4 with frame by frame";
    // Both readings of raw mode 4 are offered as choices while the camera lists both interval
    // modes.
    EXPECT_EQ(a.driveModeCapability(4), DA::Ternary_True);
    EXPECT_EQ(a.driveModeCapability(11), DA::Ternary_True);
    EXPECT_EQ(a.recordingModeCapabilityNum(), 20);

    // The interval mode changes back: the interval signal, then the drive mode's.
    std::vector<QString> order;
    // The two handlers write into one list, which keeps the order between the signals; two
    // separate spies could give only the counts.
    QObject::connect(adapter.get(), &DA::intervalModeChanged,
                     [&](int v) { order.push_back(QStringLiteral("interval %1").arg(v)); });
    QObject::connect(adapter.get(), &DA::driveModeChanged,
                     [&](int v) { order.push_back(QStringLiteral("drive %1").arg(v)); });
    // Only the interval item changes, and the raw drive mode stays 4. The drive mode must be
    // signalled all the same, since its reading goes from 11 to 4.
    setSetting(camera, 0x020000C1, 0);
    ASSERT_EQ(a.adp_KRV_func_api_IntervalInfo_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_EQ(order, (std::vector<QString>{"interval 0", "drive 4"}));

    // A list of only the interval mode withdraws frame by frame from the drive modes.
    setChoices(camera, 0x020000C1, {0});
    ASSERT_EQ(a.adp_KRV_func_api_IntervalInfo_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.driveModeCapability(4), DA::Ternary_True);
    EXPECT_EQ(a.driveModeCapability(11), DA::Ternary_False);

    // Another camera's drive mode is named by that camera's own interval mode.
    setSetting(other, 0x02000081, 4);
    setSetting(other, 0x020000C1, 1);
    // A value that neither reading gives, so a call that reports success without writing its
    // result would be noticed.
    int drive = -5;
    // The current camera's interval mode is 0 at this point and would give 4, so 11 can come only
    // from the camera named by the uuid.
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_Get_DriveMode(&drive, otherUuid), DA::Ternary_True);
    EXPECT_EQ(drive, 11);
    setSetting(other, 0x020000C1, 0);
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_Get_DriveMode(&drive, otherUuid), DA::Ternary_True);
    EXPECT_EQ(drive, 4);

    // When that camera's interval mode cannot be read, it counts as the interval drive mode,
    // whatever the current camera's interval mode says.
    setSetting(other, 0x020000C1, 1);
    // The current camera's stored interval mode is set to 1, so falling back on it would give 11.
    // The expected 4 therefore shows that it was not used.
    a.setIntervalModeValue(1);
    other.clearHistory();
    camera.clearHistory();
    krv::sim::Fault refused;
    refused.kind = krv::sim::Fault::Kind::Respond;
    refused.code = 0x2002;
    // The refusal holds for one read, so the last call of the test gets the real interval mode 1
    // and gives 11 again.
    refused.times = 1;
    // Only the read of the interval mode is refused. The drive mode itself still has to be
    // readable, or the call could not succeed.
    refused.param = 0x020000C0;
    other.injectFault(0x9402, refused);
    drive = -5;
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_Get_DriveMode(&drive, otherUuid), DA::Ternary_True);
    EXPECT_EQ(drive, 4);
    EXPECT_EQ(received(other, 0x9402, 0x020000C0), 1u) << "the interval read was refused";
    EXPECT_EQ(received(camera, 0x9402, 0x020000C0), 0u) << "the current camera is not asked";
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_Get_DriveMode(&drive, otherUuid), DA::Ternary_True);
    EXPECT_EQ(drive, 11) << "read again, frame by frame";
}

TEST_F(CaptureControl, MeteringWithoutHlgWithdrawsIt) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVHLG001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    // The adapter starts from a state in which HLG is supported and a shooting type is chosen, so
    // that there is something to withdraw.
    a.data().pscSupportHLG = true;
    a.data().pscHlgShootingType = 2;
    // The camera's answer leaves this item out. The metering read must still succeed and treat the
    // absence as no HLG support.
    camera.api().settings().faults().missingFromBlob.insert(0x020000B8);
    QSignalSpy type(adapter.get(), &DA::hlgShootingTypeChanged);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_Metering_GetCapability(), DA::Ternary_True);
    settle();
    EXPECT_FALSE(a.pscSupportHLG());
    EXPECT_FALSE(a.pscEnableHLG());
    EXPECT_EQ(a.pscHlgShootingType(), 0);
    // The type goes from 2 to 0, which is one change and one signal.
    EXPECT_EQ(type.count(), 1);
    // The metering choices themselves are still taken over, although the HLG part is absent.
    EXPECT_GT(a.meteringModeCapabilityNum(), 0);
}

TEST_F(CaptureControl, IsExpMovieModeByShotModeAndRecordingMode) {
    DA& a = *adapter;
    struct Case {
        int shotMode, recordingMode;
        bool expected;
    };
    // With shot mode -1 the recording mode decides alone: 5 and 10 give true, 1 gives false. With
    // shot mode 1 the answers for 1 and 5 are the other way round, and with 0 both give false.
    const Case cases[] = {{-1, 5, true}, {-1, 10, true}, {-1, 1, false}, {1, 1, true},
                          {2, 4, true},  {1, 5, false},  {0, 5, false},  {0, 1, false}};
    for (const Case& c : cases) {
        // The two values are put straight into the adapter's state, as the answer depends on
        // nothing else here and no camera is connected.
        a.data().capture.shotModeStatus = c.shotMode;
        a.data().capture.recordingMode = c.recordingMode;
        EXPECT_EQ(a.isExpMovieMode(), c.expected) << c.shotMode << " " << c.recordingMode;
    }
}

// The exposure range: a limit of 0 means none and leaves the range alone; the current value
// signals only when it changed.
TEST_F(CaptureControl, ExposureLimitsAndTheValueInEffect) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVEXP001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    QSignalSpy value(adapter.get(), SIGNAL(exposureValChanged(int)));
    setSetting(camera, 0x02000061, 0x0003);
    // One 32-bit value holds both limits, the lower one in the low half and the upper one in the
    // high half: 0x00098005. Each is a count of thirds with bit 15 as the sign, and the index is
    // that count plus 15: -5 gives 10, +9 gives 24, and the current value 3 gives 18.
    setSetting(camera, 0x02000062, 0x8005u | 0x0009u << 16);  // lower -5/3 EV, upper +3 EV
    ASSERT_EQ(a.adp_KRV_func_api_Exposure_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.exposureRangeMax(), 24);
    EXPECT_EQ(a.exposureRangeMin(), 10);
    EXPECT_EQ(a.exposureVal(), 18);
    setSetting(camera, 0x02000062, 0);  // no limits
    ASSERT_EQ(a.adp_KRV_func_api_Exposure_GetCapability(), DA::Ternary_True);
    settle();
    // The indexes are those of the first read, because a pair of zeros is not taken as limits.
    // Read as step 0 they would have given 15 for both ends.
    EXPECT_EQ(a.exposureRangeMax(), 24);
    EXPECT_EQ(a.exposureRangeMin(), 10);
    EXPECT_EQ(value.count(), 1) << "the unchanged value is not signalled again";
}

// A camera value 0 is a choice only when the camera lists it (the lists end in zeros).
TEST_F(CaptureControl, ValueZeroIsAChoiceOnlyWhenListed) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVZERO01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    setSetting(camera, 0x02000081, 1);
    // The camera's present value 1 is in both lists used here, so only the question of whether 0
    // is listed differs between the two reads.
    setChoices(camera, 0x02000081, {1, 2});
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.driveModeCapability(0), DA::Ternary_False);
    EXPECT_EQ(a.driveModeCapability(1), DA::Ternary_True);
    setChoices(camera, 0x02000081, {0, 1});
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.driveModeCapability(0), DA::Ternary_True);
    // Mode 2 was in the first list and not in the second, so a new read replaces the earlier
    // choices and does not add to them.
    EXPECT_EQ(a.driveModeCapability(2), DA::Ternary_False);
}

// --- status reads --------------------------------------------------------------------------------

TEST_F(CaptureControl, TheCardRule) {
    struct Case {
        int count;
        std::vector<uint16_t> states;
        int expected;
    };
    // One usable slot is enough for a normal result, as in {0, 1}. A count of 0 means no card even
    // when a slot reports state 1, and a lone slot in state 0 means no card even with a count of
    // 1.
    const Case cases[] = {
        {2, {0, 1}, DA::STOC_Normal},
        {1, {2}, DA::STOC_Protected},
        {0, {1}, DA::STOC_Nocard},
        {1, {5}, DA::STOC_Undef},
        {1, {3}, DA::STOC_Error},
        {1, {0}, DA::STOC_Nocard},
        // Every slot is looked at, whatever the count.
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, DA::STOC_Normal},
    };
    for (const Case& c : cases) {
        // The function gets all 16 slots, so the ones a case does not name are set to 0. The last
        // case has its usable card in the sixteenth.
        uint16_t states[16] = {};
        for (size_t i = 0; i < c.states.size(); ++i)
            states[i] = c.states[i];
        EXPECT_EQ(DA::cardStatusFromSlots(c.count, states), c.expected) << c.count;
    }
}

TEST_F(CaptureControl, StatusReadsOfTheCamera) {
    addProfileCamera("default", "KVSTAT01", [](nlohmann::json& inUse) {
        // Four words in the order w0 to w3. The third and fourth differ, 40 and 80, so the level
        // shows which of them was used.
        inUse["battery"] = nlohmann::json::array({3u, 2u, 40u, 80u});
    });
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    // What the property gives before the first read, so the 80 below must come from the camera.
    EXPECT_EQ(a.batteryLevel(), 65535u);
    EXPECT_EQ(a.adp_KRV_func_api_GetBatteryInfo(), DA::Ternary_True);
    EXPECT_EQ(a.batteryLevel(), 80u) << "w1 = 2: w3";
    EXPECT_FALSE(a.isBatteryLevelAC(0));

    QSignalSpy cards(adapter.get(), &DA::statusOfCardsChanged);
    QSignalSpy status(adapter.get(), &DA::cameraStatusChanged);
    EXPECT_EQ(a.adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    EXPECT_EQ(a.statusOfCards(), DA::STOC_Normal);
    EXPECT_GT(a.imageFreeSpace(), 0u);
    settle();
    // Read again unchanged: no signal.
    const int cardSignals = cards.count();
    const int statusSignals = status.count();
    EXPECT_EQ(a.adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    settle();
    EXPECT_EQ(cards.count(), cardSignals);
    EXPECT_EQ(status.count(), statusSignals);
}

// The HDMI/SDI output state is an index among the camera's four values; any other raw value
// reads as unknown (-1), through the single read and the recording information alike.
TEST_F(CaptureControl, HdmiSdiStatusOutsideItsValuesIsUnknown) {
    // 0 and 3 are the ends of the valid range, 4 is the first value beyond it and 7 one further
    // out.
    const std::pair<unsigned, int> cases[] = {{0, 0}, {3, 3}, {4, -1}, {7, -1}};
    // The state is part of the simulated camera's description, so each case has a camera of its
    // own, and its place in the table is also its connection index.
    for (size_t i = 0; i < std::size(cases); ++i) {
        addProfileCamera("default", "KVHDMI0" + std::to_string(i),
                         [&](nlohmann::json& inUse) { inUse["hdmiSdi"] = cases[i].first; });
    }
    DA& a = *adapter;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        ASSERT_FALSE(connectCamera(uint32_t(i), true).isEmpty());
        ASSERT_EQ(a.adp_KRV_func_api_Get_HDMI_SDI_Status(), DA::Ternary_True);
        EXPECT_EQ(a.hdmiSdiStatus(), cases[i].second);
        ASSERT_EQ(a.adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
        // The same value must come from the second way of reading it. Both write the same
        // property, so a missing range check in either would show as the raw value.
        EXPECT_EQ(a.hdmiSdiStatus(), cases[i].second);
    }
}

// The battery words: w1 1 or 2 gives w3, otherwise w2; w0 65535 (undefined) or 65530 (mains)
// counts as mains power.
TEST_F(CaptureControl, BatteryWordsAndMainsPower) {
    struct Case {
        std::vector<unsigned> words;
        unsigned level;
        bool mains;
    };
    // Level and mains power are decided from different words. {0xFFFA, 0, 100, 0} is on mains and
    // takes its level from w2, and {0xFFFF, 2, 10, 55} is on mains too but takes w3, because its
    // w1 is 2.
    const Case cases[] = {
        {{3, 2, 40, 80}, 80, false},     {{3, 1, 40, 70}, 70, false},
        {{3, 0, 40, 80}, 40, false},     {{0xFFFA, 0, 100, 0}, 100, true},
        {{0xFFFF, 2, 10, 55}, 55, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        addProfileCamera("default", "KVBAT00" + std::to_string(i),
                         [&](nlohmann::json& inUse) { inUse["battery"] = cases[i].words; });
    }
    DA& a = *adapter;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(connectCamera(uint32_t(i), true).isEmpty());
        ASSERT_EQ(a.adp_KRV_func_api_GetBatteryInfo(), DA::Ternary_True);
        EXPECT_EQ(a.batteryLevel(), cases[i].level);
        // The question is asked by camera index, which here equals the place of the case in the
        // table.
        EXPECT_EQ(a.isBatteryLevelAC(int(i)), cases[i].mains);
    }
    // The index just past the last camera gives false, so an unknown camera does not count as
    // running on mains.
    EXPECT_FALSE(a.isBatteryLevelAC(int(std::size(cases)))) << "no camera of that index";
}

// Every signal of the adapter, counted from here on.
class AllSignals {
public:
    explicit AllSignals(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        // Methods of base classes come first in a Qt meta object. Starting at the count of QObject
        // itself skips its own signals, such as destroyed.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies_.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    std::set<std::string> emitted() const {
        // The names are full signatures, for example "imageFreeSpaceChanged(qulonglong)", so an
        // expected name has to include the argument types.
        std::set<std::string> names;
        for (const auto& spy : spies_) {
            if (!spy->isEmpty())
                names.insert(spy->signal().toStdString());
        }
        return names;
    }

private:
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

TEST_F(CaptureControl, ARecInfoThatOnlyChangedItsFreeSpaceSignalsOnlyThat) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFREE01");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    setSetting(camera, 0x08000091, 0);  // the pictures stay on the card
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    settle();
    const quint64 before = a.imageFreeSpace();
    // One picture taken: one picture less fits on the card, nothing else changes.
    ASSERT_EQ(a.adp_KRV_func_api_Rec_Ctrl_Release_one_shot(), DA::Ternary_True);
    // Signals caused by taking the picture have to pass before the spies are set up, so that only
    // the following read is observed.
    settle();
    AllSignals spies(adapter.get());
    ASSERT_EQ(a.adp_KRV_func_api_Get_Rec_Info(), DA::Ternary_True);
    settle();
    EXPECT_EQ(a.imageFreeSpace(), before - 1);
    // The signals allowed for a change in free space. Only the first is required; the other three
    // depend on the same space and may come along, and anything beyond these four fails with its
    // name.
    const std::set<std::string> freeSpace = {
        "imageFreeSpaceChanged(qulonglong)", "image4KFreeSpaceChanged(qulonglong)",
        "secondFreeSpaceChanged()", "second4KFreeSpaceChanged()"};
    const std::set<std::string> emitted = spies.emitted();
    EXPECT_EQ(emitted.count("imageFreeSpaceChanged(qulonglong)"), 1u);
    for (const std::string& name : emitted)
        EXPECT_EQ(freeSpace.count(name), 1u) << name;
}

TEST_F(CaptureControl, TheAllCamerasButtonWrittenUnchangedSignalsNothing) {
    DA& a = *adapter;
    QSignalSpy button(adapter.get(), &DA::btnAllCameraStatusChanged);
    // The second call writes the value that is already there, so a count of 1 shows that only the
    // first one signalled.
    a.setBtnAllCameraStatus(1);
    a.setBtnAllCameraStatus(1);
    settle();
    ASSERT_EQ(button.count(), 1);
    EXPECT_EQ(button.at(0).at(0).toInt(), 1) << "the signal carries the value";
    EXPECT_EQ(a.btnAllCameraStatus(), 1);
}

// --- camera identity and selection
// ----------------------------------------------------------------

// The permission bytes of the extended device information: 0 no, 1 yes, firmware also 2, any
// other value only with power saving.
TEST_F(CaptureControl, SelectionDerivesThePermissionsFromTheirBytes) {
    struct Case {
        quint8 byte;
        bool powerSaving;
        bool menu, firmware;
    };
    // Byte 2 grants the firmware update with or without power saving, but the menu only with it.
    // Byte 3 grants both with power saving and neither without. Bytes 0 and 1 mean no and yes
    // whatever the power saving says.
    const Case cases[] = {
        {0, true, false, false}, {1, false, true, true}, {2, true, true, true},
        {2, false, false, true}, {3, true, true, true},  {3, false, false, false},
    };
    DA& a = *adapter;
    int n = 0;
    for (const Case& c : cases) {
        // The record is filled in by hand, so the rule is tested without a connection. The same
        // byte goes into all three permission fields, and the name of each case is its number.
        CameraRecord r;
        r.devIndex = n;
        r.serialNo = QStringLiteral("KVSEL%1").arg(n);
        r.supportsPowerSaving = c.powerSaving;
        r.recCtrlMenu = c.byte;
        r.setupFilesCfgSet = c.byte;
        r.firmUp = c.byte;
        const QString uuid = QStringLiteral("uuid-%1").arg(n++);
        a.insertConnectedCamera(uuid, r);
        // The map is locked around the selection, as it is at the other direct calls of
        // setCurrentCamera in these tests. The mutex is recursive, so the same thread may lock it
        // again further in.
        std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
        ASSERT_TRUE(a.setCurrentCamera(uuid));
        EXPECT_EQ(a.recCtrlMenuEnable(), c.menu) << int(c.byte) << c.powerSaving;
        EXPECT_EQ(a.setupFilesCfgSetEnable(), c.menu) << int(c.byte) << c.powerSaving;
        EXPECT_EQ(a.camFirmUpEnable(), c.firmware) << int(c.byte) << c.powerSaving;
        EXPECT_EQ(a.currentUuid(), uuid);
    }
}

// The same rules end to end: cameras whose extended device information carries the menu,
// settings-file and firmware bytes 0 to 3, with and without power saving, connected and
// selected; each camera's own identity reaches the identity properties.
TEST_F(CaptureControl, TheCamerasOwnIdentityAndPermissionBytesReachTheProperties) {
    struct Case {
        const char* profile;
        bool powerSaving;
        quint32 byte;
        bool menu, firmware;
    };
    const Case cases[] = {
        {"power_saving", true, 0, false, false},    {"power_saving", true, 1, true, true},
        {"power_saving", true, 2, true, true},      {"power_saving", true, 3, true, true},
        {"no_power_saving", false, 2, false, true}, {"no_power_saving", false, 3, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath(c.profile));
        const std::string n = std::to_string(i);
        // The identity is held twice in a profile, in its fields and in its JSON document. Both
        // are given the same values, so that it does not matter which of them an answer is made
        // from.
        profile.identity.serial = "KVBYTE" + n;
        profile.identity.model = "KV-B" + n;
        profile.identity.manufacturer = "KARVO " + n;
        profile.identity.firmware = "3." + n;
        profile.identity.individualId = "KVID-BYTE-" + n;
        auto& identity = profile.document["identity"];
        identity["serial"] = profile.identity.serial;
        identity["model"] = profile.identity.model;
        identity["manufacturer"] = profile.identity.manufacturer;
        identity["firmware"] = profile.identity.firmware;
        identity["individualId"] = profile.identity.individualId;
        // Data word 4 of the extended id: menu, settings file and firmware in bits 16 to 27.
        auto& words = profile.document["extDeviceId"]["1"];
        // The mask clears bits 16 to 27 and keeps the rest. Each permission takes four bits, so
        // byte 2 sets 0x02220000; the bytes used here are at most 3 and do not run into their
        // neighbours.
        const quint32 word = (krv::sim::profileNumber32(words[7], "word") & 0xF000FFFFu) |
                             c.byte << 16 | c.byte << 20 | c.byte << 24;
        words[7] = word;
        serveCamera(profile);
    }
    DA& a = *adapter;
    QSignalSpy serials(adapter.get(), &DA::camSerialNoChanged);
    std::vector<QString> uuids;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const QString n = QString::number(i);
        // Every camera is connected and made current in turn, and the earlier ones stay connected.
        // The properties must follow the newest selection.
        uuids.push_back(connectCamera(uint32_t(i), true));
        ASSERT_FALSE(uuids.back().isEmpty()) << i;
        EXPECT_EQ(a.camSupportPowerSaving(), c.powerSaving) << i;
        EXPECT_EQ(a.recCtrlMenuEnable(), c.menu) << c.profile << " byte " << c.byte;
        EXPECT_EQ(a.setupFilesCfgSetEnable(), c.menu) << c.profile << " byte " << c.byte;
        EXPECT_EQ(a.camFirmUpEnable(), c.firmware) << c.profile << " byte " << c.byte;
        EXPECT_EQ(a.camSerialNo(), "KVBYTE" + n);
        EXPECT_EQ(a.camCurrentSelectedSerialNo(), "KVBYTE" + n);
        EXPECT_EQ(a.camModelName(), "KV-B" + n);
        EXPECT_EQ(a.camMaker(), "KARVO " + n);
        EXPECT_EQ(a.camFirmVer(), "3." + n);
        EXPECT_EQ(a.camIndividualId(), "KVID-BYTE-" + n);
        // The serial numbers all differ, so each selection adds exactly one signal: i + 1 after
        // camera i.
        ASSERT_EQ(serials.count(), int(i) + 1);
        EXPECT_EQ(serials.back().at(0).toString(), "KVBYTE" + n) << "the signal carries the text";
    }

    // The texts read again on another thread, as the worker reads them: each signal reaches the
    // GUI thread with its text, and READ in its handler already gives that text.
    std::vector<std::pair<QString, QString>> seen;
    // The handler records the signalled text together with what the property gives at that moment,
    // so that the two can be compared pair by pair later.
    QObject::connect(adapter.get(), &DA::camModelNameChanged, [&](const QString& model) {
        EXPECT_EQ(QThread::currentThread(), adapter->thread());
        seen.emplace_back(model, a.camModelName());
    });
    QObject::connect(adapter.get(), &DA::camIndividualIdChanged,
                     [&](const QString& id) { seen.emplace_back(id, a.camIndividualId()); });
    // The cameras are read from the first to the last, while the properties still show the last
    // one. The texts therefore change at each step, and each step has something to signal.
    std::thread reader([&] {
        for (const QString& uuid : uuids) {
            a.adp_KRV_func_api_GetDeviceInfo_ModelName(uuid);
            a.adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(uuid);
        }
    });
    // The thread has finished before the event loop runs, so its signals have piled up and a
    // property read straight from the newest value would run ahead of them.
    reader.join();
    settle();
    const QString last = QString::number(uuids.size() - 1);
    EXPECT_EQ(a.camModelName(), "KV-B" + last);
    EXPECT_EQ(a.camIndividualId(), "KVID-BYTE-" + last);
    ASSERT_FALSE(seen.empty()) << "the last camera's texts follow the others' and are new";
    for (const auto& [signalled, read] : seen)
        EXPECT_EQ(signalled, read);
    // For each camera the model name is read first and the individual id second, so the last
    // signal of the run is the last camera's id.
    EXPECT_EQ(seen.back().first, "KVID-BYTE-" + last);
}

// The connection status, the connection type and the tether mode written on another thread,
// faster than the GUI thread takes them: every change reaches the GUI thread with its value, in
// order, and READ in the handler gives the value of that signal, not a later one.
TEST_F(CaptureControl, ConnectionValuesWrittenElsewhereAreReadAsSignalled) {
    DA& a = *adapter;
    struct Seen {
        std::vector<int> signalled;
        std::vector<int> read;
    };
    Seen status, type, tether;
    bool allOnGui = true;
    // Makes the handler for one property. It notes the thread, the signalled value and the value
    // read back inside the handler, each in the list of its own property.
    auto watch = [&](Seen& seen, std::function<int()> read) {
        return [&seen, read, &allOnGui, this](int value) {
            allOnGui = allOnGui && QThread::currentThread() == adapter->thread();
            seen.signalled.push_back(value);
            seen.read.push_back(read());
        };
    };
    QObject::connect(adapter.get(), &DA::camConnectStatusChanged,
                     watch(status, [&] { return a.camConnectStatus(); }));
    QObject::connect(adapter.get(), &DA::connectionTypeChanged,
                     watch(type, [&] { return a.connectionType(); }));
    QObject::connect(adapter.get(), &DA::pwTetherConnectModeChanged,
                     watch(tether, [&] { return a.pwTetherConnectMode(); }));

    // Values come back in the sequence, such as Connecting and GetData, but no two neighbours are
    // equal. A lost or merged change therefore alters the list.
    const std::vector<int> statuses = {DA::CamConnectSts_Connecting, DA::CamConnectSts_GetData,
                                       DA::CamConnectSts_Error,      DA::CamConnectSts_Connecting,
                                       DA::CamConnectSts_GetData,    DA::CamConnectSts_Success};
    const std::vector<int> types = {1, 0, 1};
    const std::vector<int> tethers = {DA::PwTether_OFF, DA::PwTether_StateTransition,
                                      DA::PwTether_ON};
    // The writer does not wait for the GUI thread, and the GUI thread handles no events until the
    // join. All changes are thus written before the first one is delivered.
    std::thread writer([&] {
        for (size_t i = 0; i < statuses.size(); ++i) {
            a.setCamConnectStatus(statuses[i]);
            a.setCamConnectStatus(statuses[i]);  // unchanged: no second signal
            if (i < types.size())
                a.setConnectionType(types[i]);
            if (i < tethers.size())
                a.setPwTetherConnectMode(tethers[i]);
        }
        // What the worker reads is its own newest write.
        EXPECT_EQ(a.camConnectStatus(), DA::CamConnectSts_Success);
        EXPECT_EQ(a.connectionType(), 1);
    });
    writer.join();
    // The writer has already set Success, yet the GUI thread still reads the starting value,
    // because its copy moves on only when the signals are delivered.
    EXPECT_EQ(a.camConnectStatus(), -1) << "the GUI thread reads nothing ahead of its signal";
    settle();
    EXPECT_TRUE(allOnGui);
    EXPECT_EQ(status.signalled, statuses);
    // Each handler must have read its own step. If the property gave the newest value, this list
    // would hold Success six times.
    EXPECT_EQ(status.read, statuses);
    EXPECT_EQ(type.signalled, types);
    EXPECT_EQ(type.read, types);
    EXPECT_EQ(tether.signalled, tethers);
    EXPECT_EQ(tether.read, tethers);
    EXPECT_EQ(a.camConnectStatus(), DA::CamConnectSts_Success);

    // Selecting a camera stores its tether mode without a signal; the GUI thread still takes
    // it up.
    addProfileCamera("power_saving_tether_off", "KVTETH01");
    // Connected without being made current, so that the selection can be made on the other thread
    // below.
    const QString uuid = connectCamera(0);
    ASSERT_FALSE(uuid.isEmpty());
    // The number of signals up to here. Taking up the tether mode of the selected camera must not
    // add to it.
    const size_t before = tether.signalled.size();
    std::thread selector([&] {
        std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
        EXPECT_TRUE(a.setCurrentCamera(uuid));
    });
    selector.join();
    // The mode was ON before and reaches the GUI thread through the event loop, so the loop has to
    // run until the new value shows.
    EXPECT_TRUE(pumpUntil([&] { return a.pwTetherConnectMode() == DA::PwTether_OFF; }));
    settle();
    EXPECT_EQ(tether.signalled.size(), before);
}

TEST_F(CaptureControl, SelectingTheSameCameraAgainSignalsNothing) {
    DA& a = *adapter;
    CameraRecord r;
    r.serialNo = QStringLiteral("KVSAME01");
    r.vendorName = QStringLiteral("KARVO");
    r.modelName = QStringLiteral("KV-G9");
    a.insertConnectedCamera(QStringLiteral("uuid-a"), r);
    // Both uuids get the same record, so changing from one to the other is a change of camera
    // without a change in any of the identity texts.
    a.insertConnectedCamera(QStringLiteral("uuid-b"), r);
    std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
    // An unknown uuid is refused and does not use up the first selection: the next one still marks
    // its camera for live view.
    EXPECT_FALSE(a.setCurrentCamera(QStringLiteral("uuid-none")));
    ASSERT_TRUE(a.setCurrentCamera(QStringLiteral("uuid-a")));
    EXPECT_TRUE(a.data().connectedCameras[QStringLiteral("uuid-a")].liveViewEnable)
        << "the first selection shows the camera in live view";
    QSignalSpy serial(adapter.get(), &DA::camSerialNoChanged);
    QSignalSpy model(adapter.get(), &DA::camModelNameChanged);
    // First a change to a camera with the same texts, then the same camera again. Neither gives
    // the identity properties a new value.
    ASSERT_TRUE(a.setCurrentCamera(QStringLiteral("uuid-b")));
    ASSERT_TRUE(a.setCurrentCamera(QStringLiteral("uuid-b")));
    settle();
    EXPECT_EQ(serial.count() + model.count(), 0);
    EXPECT_FALSE(a.data().connectedCameras[QStringLiteral("uuid-b")].liveViewEnable)
        << "later selections never mark";
}

// The mark for live view is set by the first selection only when no camera has it yet. Here
// another camera has it, so the selected one stays unmarked and the existing mark is kept.
TEST_F(CaptureControl, TheFirstSelectionMarksLiveViewOnlyWhenNoCameraIs) {
    DA& a = *adapter;
    CameraRecord shown;
    shown.serialNo = QStringLiteral("KVSHOWN1");
    shown.liveViewEnable = true;
    CameraRecord other;
    other.serialNo = QStringLiteral("KVOTHER2");
    a.insertConnectedCamera(QStringLiteral("uuid-shown"), shown);
    a.insertConnectedCamera(QStringLiteral("uuid-other"), other);
    std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
    ASSERT_TRUE(a.setCurrentCamera(QStringLiteral("uuid-other")));
    EXPECT_FALSE(a.data().connectedCameras[QStringLiteral("uuid-other")].liveViewEnable);
    EXPECT_TRUE(a.data().connectedCameras[QStringLiteral("uuid-shown")].liveViewEnable);
}

TEST_F(CaptureControl, MessageNestingAndFirmwareProgress) {
    DA& a = *adapter;
    // The calls are counted, not just the last one kept: two messages opened and one closed leave
    // 1, and the second close leads to 0.
    a.setMsgDisplayed(true);
    a.setMsgDisplayed(true);
    a.setMsgDisplayed(false);
    EXPECT_EQ(a.msgDisplayed(), 1);
    a.setMsgDisplayed(false);
    EXPECT_EQ(a.msgDisplayed(), 0);
    // A progress left over from an update. Finishing must bring it back to 0, with no result
    // reported and no dialog showing.
    a.data().fwupProgress = 40;
    a.firmware_update_finish_progress();
    EXPECT_EQ(a.firmware_update_get_data_frame(), 0);
    EXPECT_FALSE(a.firmware_update_get_result());
    EXPECT_FALSE(a.isCustomDialogVisible());
}

// --- object access and the saved-file path -------------------------------------------------------

TEST_F(CaptureControl, ObjectCallsOfAnEmptyCameraFail) {
    DA& a = *adapter;
    // A start value other than 0, to show that a failed call leaves the caller's variable
    // untouched.
    quint64 size = 7;
    EXPECT_EQ(a.adp_KRV_func_api_Get_Object_DataSize(1, &size), DA::Ternary_False);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(a.adp_KRV_func_api_Skip_Object_Transfer(1), DA::Ternary_False);
}

TEST_F(CaptureControl, ObjectCallsOfFileReception) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVOBJ001");
    // The camera is connected but not made current, so the calls below have to name it by its
    // uuid.
    const QString uuid = connectCamera(0);
    ASSERT_FALSE(uuid.isEmpty());
    const uint32_t handle = camera.api().objects().addPicture(5000, 0x3801, "P1000001.JPG");
    DA& a = *adapter;
    quint64 size = 0;
    EXPECT_EQ(a.adp_KRV_func_api_Get_Object_DataSize(handle, &size, uuid), DA::Ternary_True);
    EXPECT_EQ(size, 5000u);
    KRV_STRUCT_PTP_ARRAY_STRING name;
    std::memset(&name, 0, sizeof name);
    EXPECT_EQ(a.adp_KRV_func_api_Get_Object_FileName(handle, &name, uuid), DA::Ternary_True);
    EXPECT_STREQ(name.text, "P1000001.JPG");
    // The buffer is larger than the 90 bytes asked for and filled with a pattern, so a byte
    // written past the end would be noticed.
    std::vector<uint8_t> chunk(100, 0xEE), whole(5000);
    // 90 bytes from offset 10 on. The first byte of the part must therefore equal byte 10 of the
    // whole object, which is compared below.
    EXPECT_EQ(a.adp_KRV_func_api_Get_Partial_Object(handle, chunk.data(), 10, 90, uuid),
              DA::Ternary_True);
    EXPECT_EQ(chunk[90], 0xEE) << "nothing past the size asked for";
    EXPECT_EQ(a.adp_KRV_func_api_Get_Object(handle, whole.data(), 5000, uuid), DA::Ternary_True);
    EXPECT_EQ(whole[10], chunk[0]);

    // Without a current camera the empty uuid names none.
    EXPECT_EQ(a.adp_KRV_func_api_Get_Object_DataSize(handle, &size), DA::Ternary_False);

    // A busy camera is asked again: three busy answers pass, four do not.
    for (const auto& [busy, expected] :
         {std::pair{3, DA::Ternary_True}, std::pair{4, DA::Ternary_False}}) {
        krv::sim::Fault fault;
        fault.kind = krv::sim::Fault::Kind::Respond;
        fault.code = 0x2019;
        // The call asks four times at most. After three busy answers the fourth request gets the
        // size, while four busy answers use up all the requests and the call fails.
        fault.times = busy;
        camera.injectFault(0x9110, fault);
        EXPECT_EQ(a.adp_KRV_func_api_Get_Object_DataSize(handle, &size, uuid), expected) << busy;
        // Removes what is left of the busy answers, so that the next pass starts with its own
        // number.
        camera.clearFaults();
    }
}

// The saved-file path always follows; it is signalled (the review shows it) only while review
// is on, at most one camera takes commands, the all-cameras button is off and the shutter is not
// held.
TEST_F(CaptureControl, TheSavedFilePathSignalsOnlyForAReviewOfOneCamera) {
    DA& a = *adapter;
    CameraRecord first, second;
    // With this set a camera takes commands. The first camera takes them throughout, so the second
    // one decides whether there are two.
    first.powerMode = true;
    second.powerMode = true;
    a.insertConnectedCamera(QStringLiteral("uuid-first"), first);
    a.insertConnectedCamera(QStringLiteral("uuid-second"), second);
    {
        // The lock is held for the selection alone and is released at the end of this block,
        // before the cases run.
        std::lock_guard<QRecursiveMutex> map(a.data().cameraMapMutex);
        ASSERT_TRUE(a.setCurrentCamera(QStringLiteral("uuid-first")));
    }
    ApplicationSettings settings;
    Utilities utilities;
    // The adapter finds the settings and the utilities through these global pointers. The objects
    // live only in this test, so the pointers are cleared at its end.
    setGlobalApplicationSettings(&settings);
    setGlobalUtilities(&utilities);
    struct Case {
        const char* name;
        ApplicationSettings::DisplayReviewType review;
        bool secondTakesCommands;
        int allCameras;
        bool shutterHeld;
        bool signalled;
    };
    // The first case meets all the conditions, and each of the others breaks exactly one of them,
    // so a failing case points to its condition.
    const Case cases[] = {
        {"review of one camera", ApplicationSettings::DisRevType_On, false, 0, false, true},
        {"review off", ApplicationSettings::DisRevType_Off, false, 0, false, false},
        {"two cameras take commands", ApplicationSettings::DisRevType_On, true, 0, false, false},
        {"all cameras", ApplicationSettings::DisRevType_On, false, 1, false, false},
        {"the shutter held", ApplicationSettings::DisRevType_On, false, 0, true, false},
    };
    QSignalSpy path(adapter.get(), &DA::pcSavedFilePathChanged);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setDisplayReviewType(c.review);
        setFollower(QStringLiteral("uuid-second"), c.secondTakesCommands);
        a.data().btnAllCameraStatus = c.allCameras;
        utilities.setHoldingShutterFlg(c.shutterHeld);
        path.clear();
        // A new path for each case, so the first of the two calls below is a change and the second
        // is not. A signalled case must therefore count 1 and not 2.
        const QString file = QStringLiteral("/tmp/p%1.jpg").arg(n++);
        a.setPcSavedFilePath(file);
        a.setPcSavedFilePath(file);
        settle();
        ASSERT_EQ(path.count(), c.signalled ? 1 : 0);
        if (c.signalled) {
            EXPECT_EQ(path.at(0).at(0).toString(), file);
        }
        // The path is stored in the silent cases too; only the signal is held back.
        EXPECT_EQ(a.pcSavedFilePath(), file);
    }
    // The flag is put back and both global pointers are cleared before the objects they point to
    // are destroyed at the end of the test.
    utilities.setHoldingShutterFlg(false);
    setGlobalUtilities(nullptr);
    setGlobalApplicationSettings(nullptr);
}

}  // namespace
