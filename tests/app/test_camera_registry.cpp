// The adapter's state without a camera on the other end: the known-camera store, the camera_list
// queries and counts, the current camera's switches, the live-view mode guard, the multi-view
// page, the per-camera locks, the message-box count, the setup error record, and the frame's
// threads and event hook.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include <QQmlApplicationEngine>

#include "adapter/adapter_globals.h"
#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/values/camera_value_tables.h"
#include "shell/versioncheck/version_data.h"
#include "support/adapter_sim.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// Reads one key straight from the store, bypassing the adapter, so a test sees what was saved
// rather than what an adapter still holds in memory. A missing key comes back as an invalid
// QVariant; the tests for removed keys rely on that through isValid().
QVariant storedValue(const QString& key) {
    // Format, scope and both names together select the file. They must equal those in SetUp() and
    // writeStore(), or the helpers would look at a different store from the one they prepared.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("(KARVOTether x64)"),
                    QStringLiteral("CameraList"));
    return store.value(key);
}

// Builds a connected camera whose model name and individual ID derive from the serial, so "A"
// gives "KV-A" and "ID-A". A query that answers for the wrong camera therefore shows up as a wrong
// text. Fields not set here keep the defaults of CameraRecord.
CameraRecord record(const QString& serial, int devIndex, bool powerMode = true) {
    CameraRecord r;
    r.serialNo = serial;
    r.devIndex = devIndex;
    r.powerMode = powerMode;
    r.modelName = QStringLiteral("KV-") + serial;
    r.individualId = QStringLiteral("ID-") + serial;
    return r;
}

// Fixture for tests that share the camera-list store on disk. It holds no adapter: the tests
// construct their own, after writing the store where they need one, and some construct several to
// compare saved with loaded state.
class Registry : public ::testing::Test {
protected:
    // Empties the store before a test runs. The file outlives a test, so without this the cameras
    // saved by one test would be loaded by the next.
    void SetUp() override {
        QSettings store(QSettings::IniFormat, QSettings::UserScope,
                        QStringLiteral("(KARVOTether x64)"), QStringLiteral("CameraList"));
        store.clear();
        // Writes the cleared state out at once instead of leaving it to a later event-loop pass or
        // the destructor.
        store.sync();
    }
    // Writes the store as a previous run left it.
    static void writeStore(int number, const std::vector<std::pair<int, QString>>& keys) {
        QSettings store(QSettings::IniFormat, QSettings::UserScope,
                        QStringLiteral("(KARVOTether x64)"), QStringLiteral("CameraList"));
        // Drops the keys of an earlier call first; StoreRoundTrips writes several stores in one
        // test and a left-over CameraID would fill a gap the next case needs.
        store.clear();
        // The count is written independently of the keys, so a case can store a count that
        // disagrees with them. Key numbers start at 1 while list indexes start at 0: "CameraID1"
        // becomes index 0.
        store.setValue(QStringLiteral("NumberOfCamera"), number);
        for (const auto& [n, serial] : keys)
            store.setValue(QStringLiteral("CameraID%1").arg(n), serial);
        store.sync();
    }
    // Reads the list back through the adapter's own count and index queries. A gap in the
    // numbering stays in the result as an empty string, so {"A", "", "C"} has three entries.
    static QStringList listOf(DeviceAdapter& a) {
        QStringList serials;
        for (int i = 0; i < a.camera_list_number_of_camera(); ++i)
            serials.append(a.camera_list_get_camera_serial_number(i));
        return serials;
    }
};

}  // namespace

// Saving happens in camera_list_update_camera_list(), which first takes the connected camera into
// the list. The expected path is built from XDG_CONFIG_HOME, so the variable has to be set when
// the tests run; QSettings falls back to another directory without it.
TEST_F(Registry, TheStoreLivesUnderTheConfigHome) {
    DeviceAdapter adapter;
    adapter.insertConnectedCamera(QStringLiteral("u1"), record(QStringLiteral("S1"), 0));
    adapter.camera_list_update_camera_list(false);
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") +
                         QStringLiteral("/(KARVOTether x64)/CameraList.ini");
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

// Takes a store through load, save and load again. The second load uses a new adapter, so its list
// can only come from the file and not from memory.
TEST_F(Registry, StoreRoundTrips) {
    struct Case {
        const char* name;
        int number;
        std::vector<std::pair<int, QString>> keys;
        QStringList loaded;    // the list after loading
        int savedNumber;       // "NumberOfCamera" after saving it again
        QStringList reloaded;  // the list when the saved store is loaded again
    };
    // The saved count runs up to the last entry that has a serial. Count 2 with only CameraID1
    // loads as "A" and an empty entry, then saves as 1. With CameraID1 and CameraID3 the last
    // entry is filled, so the count stays 3 and the gap survives. Count -4 loads nothing although
    // CameraID1 exists, and saves as 0.
    const Case cases[] = {
        {"a trailing gap saves the cameras before it", 2, {{1, "A"}}, {"A", ""}, 1, {"A"}},
        {"a gap in the middle keeps the cameras after it",
         3,
         {{1, "A"}, {3, "C"}},
         {"A", "", "C"},
         3,
         {"A", "", "C"}},
        {"an empty store", 0, {}, {}, 0, {}},
        {"a negative count loads nothing", -4, {{1, "A"}}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        writeStore(c.number, c.keys);
        {
            DeviceAdapter adapter;
            adapter.camera_list_load_setting_file();
            EXPECT_EQ(listOf(adapter), c.loaded) << c.name;
            // No camera is connected here, so nothing is merged and the call only writes back what
            // was loaded.
            adapter.camera_list_update_camera_list(false);
        }
        EXPECT_EQ(storedValue(QStringLiteral("NumberOfCamera")).toInt(), c.savedNumber) << c.name;
        DeviceAdapter again;
        again.camera_list_load_setting_file();
        EXPECT_EQ(listOf(again), c.reloaded) << c.name;
    }
}

// Checks the list's upper limit of 512 from both sides: a store that is too long is cut on
// loading, and a full list takes no further camera.
TEST_F(Registry, AStoreOfMoreThan512CamerasLoads512AndLosesTheStaleKeys) {
    std::vector<std::pair<int, QString>> keys;
    for (int n = 1; n <= 600; ++n)
        keys.push_back({n, QStringLiteral("S%1").arg(n)});
    writeStore(600, keys);
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    ASSERT_EQ(adapter.camera_list_number_of_camera(), 512);
    // The last index is 511 and holds S512, since stored numbers start at 1. The first 512 cameras
    // are kept, not the last.
    EXPECT_EQ(adapter.camera_list_get_camera_serial_number(511), QStringLiteral("S512"));
    // A 513th camera connects: the list is full and stays so.
    adapter.insertConnectedCamera(QStringLiteral("u"), record(QStringLiteral("NEW"), 0));
    adapter.camera_list_update_camera_list(false);
    EXPECT_EQ(adapter.camera_list_number_of_camera(), 512);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfCamera")).toInt(), 512);
    // Both keys were in the store before the save, so writing keys 1 to 512 over the old ones
    // would not be enough: the save has to remove the higher ones too. Key 513 is also where the
    // new camera would have gone.
    EXPECT_FALSE(storedValue(QStringLiteral("CameraID513")).isValid());
    EXPECT_FALSE(storedValue(QStringLiteral("CameraID600")).isValid());
}

// A connected camera is matched to the list by its serial. A is already listed and keeps its
// place; B is new and goes to the end.
TEST_F(Registry, MergingAppendsNewCamerasOnly) {
    writeStore(1, {{1, "A"}});
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    adapter.insertConnectedCamera(QStringLiteral("u2"), record(QStringLiteral("B"), 1));
    // A is inserted after B and under a uuid that sorts before B's, so the expected order A, B has
    // to come from the stored list.
    adapter.insertConnectedCamera(QStringLiteral("u1"), record(QStringLiteral("A"), 0));
    adapter.camera_list_update_camera_list(false);
    EXPECT_EQ(listOf(adapter), QStringList({"A", "B"}));
    adapter.camera_list_update_camera_list(false);
    EXPECT_EQ(listOf(adapter), QStringList({"A", "B"})) << "reconnecting adds nothing";
    // The result is true for a serial the list does not contain and false for one it does. An
    // empty serial also gives false, so a caller cannot take false alone as proof that the camera
    // is listed.
    EXPECT_TRUE(adapter.camera_list_check_camera_existence(QStringLiteral("C")));
    EXPECT_FALSE(adapter.camera_list_check_camera_existence(QStringLiteral("A")));
    EXPECT_FALSE(adapter.camera_list_check_camera_existence(QString()));
}

// An index query goes from list position to serial and from there to the connected camera with
// that serial. The third entry, OFF, is never connected, which separates "listed" from "connected"
// in the checks below.
TEST_F(Registry, QueriesByIndexAndUuidAndTheirDefaults) {
    writeStore(3, {{1, "A"}, {2, "B"}, {3, "OFF"}});
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    // The device index differs from the list index on purpose: A is entry 0 with device 4, B is
    // entry 1 with device 5, so mixing up the two would be noticed.
    CameraRecord a = record(QStringLiteral("A"), 4);
    a.tetherModeStatus = kTetherNoPowerSaving | kTetherBusy;
    a.sendCmdEnable = true;
    a.supportHLG = true;
    a.streamingFunction = true;
    a.setupFilesCfgSet = 1;
    a.firmUp = 2;
    adapter.insertConnectedCamera(QStringLiteral("ua"), a);
    adapter.insertConnectedCamera(QStringLiteral("ub"), record(QStringLiteral("B"), 5, false));

    EXPECT_TRUE(adapter.camConnectDeviceStatus(0));
    EXPECT_EQ(adapter.camera_list_get_camera_dev_index(0), 4);
    EXPECT_EQ(adapter.camera_list_get_camera_uuid(1), QStringLiteral("ub"));
    EXPECT_FALSE(adapter.camera_list_get_camera_power_mode(1));
    // The status is a set of bits: kTetherNoPowerSaving (4) and kTetherBusy (1) make 5.
    EXPECT_EQ(adapter.camera_list_get_camera_tether_mode_status(0), 5);
    // Support for power saving is read from the status bits. A carries kTetherNoPowerSaving and
    // answers false; B's record was given no such bit and answers true, even though its power mode
    // is off.
    EXPECT_FALSE(adapter.camera_list_check_camera_support_power_saving(0));
    EXPECT_TRUE(adapter.camera_list_check_camera_support_power_saving(1));
    EXPECT_TRUE(adapter.camera_list_get_camera_sendCmdEnable(0));
    EXPECT_TRUE(adapter.camera_list_get_camera_supportHLG(0));
    EXPECT_EQ(adapter.camera_list_get_camera_individual_id(0), QStringLiteral("ID-A"));
    EXPECT_EQ(adapter.camera_list_get_camera_modelName(1), QStringLiteral("KV-B"));
    EXPECT_TRUE(adapter.camera_list_get_camera_setupFilesCfgSet(0));
    EXPECT_TRUE(adapter.camera_list_get_camera_support_FWUP(0));
    EXPECT_TRUE(adapter.camera_list_get_camera_streamingFunction(QStringLiteral("ua")));
    EXPECT_EQ(adapter.camera_list_get_camera_serialNo_DisplayList(QStringLiteral("ub")),
              QStringLiteral("B"));
    adapter.camera_list_set_objCopyFileNumber(QStringLiteral("ua"), 17);
    adapter.camera_list_set_objAssociatDesc(QStringLiteral("ua"), 3);
    EXPECT_EQ(adapter.camera_list_get_objCopyFileNumber(QStringLiteral("ua")), 17);
    EXPECT_EQ(adapter.camera_list_get_objAssociatDesc(QStringLiteral("ua")), 3);
    // The last argument sets or clears the given bits and leaves the others alone. Starting from
    // 5, setting kTetherCopying (2) gives 7, and clearing kTetherBusy (1) then gives 6.
    adapter.camera_list_set_camera_tether_mode_status(QStringLiteral("ua"), kTetherCopying, true);
    adapter.camera_list_set_camera_tether_mode_status(QStringLiteral("ua"), kTetherBusy, false);
    EXPECT_EQ(adapter.camera_list_get_camera_tether_mode_status(0), 6);
    adapter.camera_list_set_camera_liveViewEnable(1, true);
    EXPECT_TRUE(adapter.camera_list_get_camera_liveViewEnable(1));

    // The list entry whose camera is not connected, and indexes outside the list.
    for (int index : {2, 3, -1, 512, 100000}) {
        EXPECT_FALSE(adapter.camConnectDeviceStatus(index)) << index;
        // The default 0 is also a possible device index, so the number alone does not tell whether
        // a camera is there. camConnectDeviceStatus() does.
        EXPECT_EQ(adapter.camera_list_get_camera_dev_index(index), 0) << "0, not -1: " << index;
        EXPECT_EQ(adapter.camera_list_get_camera_uuid(index), QString()) << index;
        EXPECT_FALSE(adapter.camera_list_get_camera_power_mode(index)) << index;
        EXPECT_EQ(adapter.camera_list_get_camera_tether_mode_status(index), 0) << index;
        // False here means that no connected camera answers, which differs from the false of entry
        // 0 above, where a connected camera has the no-power-saving bit.
        EXPECT_FALSE(adapter.camera_list_check_camera_support_power_saving(index)) << index;
        EXPECT_FALSE(adapter.camera_list_get_camera_support_FWUP(index)) << index;
        adapter.camera_list_set_camera_sendCmdEnable(index, true);  // nothing to set
        // Entry 2 exists in the list even though its camera is not connected, so writing to it
        // would not be an out-of-range case. It is skipped because its serial must still read OFF
        // below.
        if (index != 2)
            adapter.camera_list_set_camera_value(index, QStringLiteral("X"), true);
    }
    EXPECT_EQ(adapter.camera_list_get_camera_serial_number(-1), QString());
    EXPECT_EQ(adapter.camera_list_get_camera_serial_number(3), QString());
    EXPECT_EQ(adapter.camera_list_get_camera_serial_number(2), QStringLiteral("OFF"));
    EXPECT_EQ(adapter.camera_list_get_objCopyFileNumber(QStringLiteral("nobody")), -1);
    EXPECT_EQ(adapter.camera_list_get_camera_individual_id(QStringLiteral("nobody")), QString());
    EXPECT_EQ(adapter.camera_list_number_of_camera(), 3);
    // Counts the list entries whose camera is connected: A and B, but not OFF. B counts although
    // its power mode is off.
    EXPECT_EQ(adapter.camera_list_get_number_of_displayed_camera(), 2);

    // The list entry's power mode follows into the connected camera of that serial.
    adapter.camera_list_set_camera_value(1, QStringLiteral("B"), true);
    // B was inserted with its power mode off. The write above went to list index 1, and this read
    // goes by uuid to the connected camera, so it shows that the value was carried across.
    EXPECT_TRUE(adapter.camera_list_get_camera_power_mode_DisplayList(QStringLiteral("ub")));
}

TEST_F(Registry, CountsOfCamerasTakingCommandsAndShowingLiveView) {
    DeviceAdapter adapter;
    CameraRecord current = record(QStringLiteral("C"), 0);
    CameraRecord follower = record(QStringLiteral("F"), 1);
    follower.sendCmdEnable = true;
    follower.liveViewEnable = true;
    CameraRecord asleep = record(QStringLiteral("S"), 2, false);
    asleep.sendCmdEnable = true;
    asleep.liveViewEnable = true;
    CameraRecord idle = record(QStringLiteral("I"), 3);
    adapter.insertConnectedCamera(QStringLiteral("c"), current);
    adapter.insertConnectedCamera(QStringLiteral("f"), follower);
    adapter.insertConnectedCamera(QStringLiteral("s"), asleep);
    adapter.insertConnectedCamera(QStringLiteral("i"), idle);
    EXPECT_EQ(adapter.getSendCmdDevNum(), 1) << "the follower only, while no camera is current";
    // Makes C current without touching its flags. That matters for the multi-view count below,
    // which would be 2 if C's live-view flag had been switched on here.
    adapter.setCurrent(QStringLiteral("c"), 0);
    EXPECT_EQ(adapter.getSendCmdDevNum(), 2) << "the current camera counts without its flag";
    EXPECT_EQ(adapter.getSendCmdDevNum(true), 2);
    // In single view the current camera C counts without its flag, and F counts through its flag.
    EXPECT_EQ(adapter.getLiveviewDevNum(), 2);
    adapter.data().isMultiviewMode = true;
    EXPECT_EQ(adapter.getLiveviewDevNum(), 1) << "in multi view only the flag counts";
}

// Page numbers start at 0. Six cameras at four tiles per page fill page 0 and leave two for page
// 1, so the requested page 3 is lowered to 1, the last page with cameras on it.
TEST_F(Registry, TheMultiViewPageDropsUntilItShowsCameras) {
    // Camera-list order differs from the order of the uuids.
    writeStore(6, {{1, "S6"}, {2, "S5"}, {3, "S4"}, {4, "S3"}, {5, "S2"}, {6, "S1"}});
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    for (int i = 1; i <= 6; ++i) {
        CameraRecord r = record(QStringLiteral("S%1").arg(i), i);
        r.liveViewEnable = true;
        adapter.insertConnectedCamera(QStringLiteral("u%1").arg(i), r);
    }
    // Layout needs both multi view and a visible video output. The end of the test takes them away
    // one at a time.
    adapter.data().isMultiviewMode = true;
    adapter.videoSource()->setVideoOutVisibleStatus(true);
    adapter.setLiveviewMultiPageMode(2);  // four tiles per page
    adapter.setLiveviewMultiPage(3);
    adapter.updateLiveviewSelectCamera();
    EXPECT_EQ(adapter.getLiveviewMultiPage(), 1);
    const QList<LiveViewTile> tiles = adapter.liveViewManager()->tiles();
    // List positions 4 and 5 remain for page 1. The store holds S6 down to S1, so these are S2 and
    // S1, with the uuids u2 and u1. Ordering by uuid would have given u5 and u6.
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0].deviceUuid, QByteArray("u2")) << "the fifth in camera-list order";
    EXPECT_EQ(tiles[1].deviceUuid, QByteArray("u1"));
    EXPECT_FALSE(adapter.isLiveviewMultiViewPortEnable());
    EXPECT_EQ(adapter.liveViewManager()->relayoutRequests(), 1);

    // Without the video output, or in single view, nothing is laid out.
    adapter.videoSource()->setVideoOutVisibleStatus(false);
    adapter.updateLiveviewSelectCamera();
    adapter.videoSource()->setVideoOutVisibleStatus(true);
    adapter.data().isMultiviewMode = false;
    adapter.updateLiveviewSelectCamera();
    // The count is still the 1 of the first layout, so neither of the two calls above asked for
    // another.
    EXPECT_EQ(adapter.liveViewManager()->relayoutRequests(), 1);
}

// describeConnectedCamera() fills a live-view tile from a camera's record. Whether the tile is
// paused depends on the camera status and the power mode.
TEST_F(Registry, ADescribedCameraIsPausedWhileBusyElsewhereOrAsleep) {
    DeviceAdapter adapter;
    struct Case {
        qint16 status;
        bool powerMode;
        bool paused;
    };
    // With power on, the statuses 0, 1, 5 and 9 keep the picture running, while 2, 3, 4, 7 and 10
    // pause it. No threshold or single bit explains this: 3 and 7 are odd like 5, yet pause. The
    // last row shows that power off pauses even with status 0.
    const Case cases[] = {{0, true, false}, {1, true, false}, {2, true, true}, {3, true, true},
                          {4, true, true},  {5, true, false}, {7, true, true}, {9, true, false},
                          {10, true, true}, {0, false, true}};
    for (const Case& c : cases) {
        CameraRecord r = record(QStringLiteral("S"), 7, c.powerMode);
        r.cameraStatus = c.status;
        // Stays 5 through the whole table, although that value includes the busy bit. Rows that
        // are not paused therefore show that the pause follows cameraStatus and not this field.
        r.tetherModeStatus = 5;
        adapter.insertConnectedCamera(QStringLiteral("u"), r);
        LiveViewTile tile;
        ASSERT_TRUE(adapter.describeConnectedCamera(QStringLiteral("u"), &tile));
        EXPECT_EQ(tile.paused, c.paused) << c.status << " " << c.powerMode;
        EXPECT_EQ(tile.status, c.status);
        EXPECT_EQ(tile.devIndex, 7);
        EXPECT_EQ(tile.tetherModeStatus, 5);
        EXPECT_EQ(tile.mutex, adapter.deviceMutex(QStringLiteral("u")));
    }
    LiveViewTile tile;
    EXPECT_FALSE(adapter.describeConnectedCamera(QStringLiteral("nobody"), &tile));
    // The uuid is connected, so the missing tile is the only reason for the refusal.
    EXPECT_FALSE(adapter.describeConnectedCamera(QStringLiteral("u"), nullptr));
}

// Making a camera current copies its identity into the adapter and turns three numeric capability
// values into plain switches. The table covers that conversion together with power-saving support.
TEST_F(Registry, MakingACameraCurrentCopiesItsIdentityAndSwitches) {
    struct Case {
        const char* name;
        quint8 recCtrlMenu, setupFiles, firmUp;
        bool powerSaving;
        bool menu, files, firmware;
    };
    // In these rows 0 is off, 1 is on, and values from 3 up give on with power saving and off
    // without it. The value 2 tells the switches apart: without power saving it enables the
    // firmware update but neither the recording-control menu nor the setup files.
    const Case cases[] = {
        {"all off", 0, 0, 0, true, false, false, false},
        {"all on", 1, 1, 1, false, true, true, true},
        {"firmware 2 without power saving", 2, 2, 2, false, false, false, true},
        {"above: only with power saving", 3, 3, 3, true, true, true, true},
        {"above without power saving", 15, 15, 15, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new adapter for each row, so a switch left on by the row before cannot hide a wrong
        // result.
        DeviceAdapter adapter;
        CameraRecord r = record(QStringLiteral("SER"), 3);
        r.vendorName = QStringLiteral("KARVO");
        r.versionInfo = QStringLiteral("2.1");
        r.recCtrlMenu = c.recCtrlMenu;
        r.setupFilesCfgSet = c.setupFiles;
        r.firmUp = c.firmUp;
        r.supportsPowerSaving = c.powerSaving;
        r.afPointScope = true;
        r.afFramesMax = 2;
        r.lvMag = true;
        r.changeSystemFreq = false;
        adapter.insertConnectedCamera(QStringLiteral("u"), r);
        {
            // setCurrentCamera() is called with the camera map's mutex held. The mutex is
            // recursive, so the call may take it again on this thread without blocking.
            std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
            ASSERT_TRUE(adapter.setCurrentCamera(QStringLiteral("u"))) << c.name;
            // An unknown uuid is refused and leaves the previous choice in place; the checks below
            // still find camera "u" and its values.
            EXPECT_FALSE(adapter.setCurrentCamera(QStringLiteral("nobody")));
        }
        EXPECT_EQ(adapter.recCtrlMenuEnable(), c.menu) << c.name;
        EXPECT_EQ(adapter.setupFilesCfgSetEnable(), c.files) << c.name;
        EXPECT_EQ(adapter.camFirmUpEnable(), c.firmware) << c.name;
        EXPECT_EQ(adapter.camSupportPowerSaving(), c.powerSaving) << c.name;
        EXPECT_TRUE(adapter.afPointScopeEnable());
        EXPECT_EQ(adapter.afFramesMax(), 2);
        EXPECT_TRUE(adapter.lvMagEnable());
        EXPECT_FALSE(adapter.changeSystemFreqEnable());
        EXPECT_EQ(adapter.camMaker(), QStringLiteral("KARVO"));
        EXPECT_EQ(adapter.camFirmVer(), QStringLiteral("2.1"));
        EXPECT_EQ(adapter.camSerialNo(), QStringLiteral("SER"));
        EXPECT_EQ(adapter.camCurrentSelectedSerialNo(), QStringLiteral("SER"));
        EXPECT_EQ(adapter.camIndividualId(), QStringLiteral("ID-SER"));
        EXPECT_EQ(adapter.camModelName(), QStringLiteral("KV-SER"));
        EXPECT_EQ(adapter.camera_list_get_selected_camera_uuid(), QStringLiteral("u"));
        EXPECT_EQ(adapter.camera_list_get_camera_current_dev_index(), 3);
        // Power saving without a readable tether mode leaves no mode.
        EXPECT_EQ(adapter.pwTetherConnectMode(), -1);
        // The live-view manager is told about the choice as well, so the picture and the settings
        // refer to the same camera.
        EXPECT_EQ(adapter.liveViewManager()->selectedCamera().deviceUuid, QByteArray("u"));
    }
}

// Choosing the first current camera switches its live view on. A later choice neither switches on
// the next camera nor switches off the first, so u1 keeps the flag although u2 is current at the
// end.
TEST_F(Registry, TheFirstCurrentCameraShowsInLiveViewOnce) {
    DeviceAdapter adapter;
    adapter.insertConnectedCamera(QStringLiteral("u1"), record(QStringLiteral("A"), 0));
    adapter.insertConnectedCamera(QStringLiteral("u2"), record(QStringLiteral("B"), 1));
    std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
    adapter.setCurrentCamera(QStringLiteral("u1"));
    adapter.setCurrentCamera(QStringLiteral("u2"));
    EXPECT_TRUE(adapter.data().connectedCameras.value(QStringLiteral("u1")).liveViewEnable);
    EXPECT_FALSE(adapter.data().connectedCameras.value(QStringLiteral("u2")).liveViewEnable);
}

// A change of the live-view mode is ignored until three seconds have passed since a stamp. The
// clock is replaced by a variable, so the limit can be tested to the nanosecond without waiting.
TEST_F(Registry, TheLiveViewModeIgnoresChangesWithinThreeSeconds) {
    DeviceAdapter adapter;
    std::atomic<qint64> now{0};
    adapter.setMonotonicClock([&] { return now.load(); });
    // Replaces both timing hooks with empty functions, which leaves the test clock as the only
    // time that matters here.
    adapter.setLiveViewTiming([](int) {}, [](int) {});
    adapter.setLiveViewModeStamp(1'000'000'000);
    QSignalSpy changed(&adapter, &DeviceAdapter::isMultiviewModeChanged);
    struct Step {
        qint64 at;
        bool multi;
        bool expected;
    };
    // The third second itself is open: 3'999'999'999 minus the stamp is 2'999'999'999 ns and is
    // refused, while 4'000'000'000 gives exactly 3'000'000'000 and is accepted. The last step
    // comes only 0.1 s after an accepted change and still passes, because accepting a change does
    // not set the stamp.
    const Step steps[] = {
        {1'000'000'000, true, false},   // at the stamp
        {3'999'999'999, true, false},   // 1 ns short of 3 s
        {4'000'000'000, true, true},    // 3 s after it
        {4'100'000'000, false, false},  // the stamp did not move: still open
    };
    for (const Step& s : steps) {
        now = s.at;
        adapter.setLiveviewMode(s.multi);
        EXPECT_EQ(adapter.isMultiviewMode(), s.expected) << s.at;
    }
    // One signal for each accepted change; the two refused steps emit none.
    EXPECT_EQ(changed.count(), 2);
}

// setLiveviewMode_Async() only queues the change. The worker carries it out and then queues the AF
// reads that single view needs, which the recorder below catches.
TEST_F(Registry, APostedModeChangeRunsOnTheWorkerAndPostsTheAfReadsOfSingleView) {
    DeviceAdapter adapter;
    adapter.setLiveViewTiming([](int) {}, [](int) {});
    adapter.data().capture.afPointScopeEnable = true;
    // This test uses the real clock, so the stamp is put ten seconds back to get past the
    // three-second guard.
    adapter.setLiveViewModeStamp(adapter.monotonicNs() - 10'000'000'000);
    ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
    QMutex mutex;
    // Filled on the worker's thread and read on this one, hence the mutex around both.
    QList<qint32> codes;
    // The mode change itself runs; the reads it posts are only recorded.
    adapter.callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow& row, const QueuedRequest&) {
            QMutexLocker locker(&mutex);
            codes.append(row.code);
            // True means that the recorder has taken the request and it is not carried out; false
            // lets it run. The mode change has to run, or the three reads would never be posted.
            return row.code != request::kLiveviewMode;
        });
    ASSERT_EQ(adapter.setLiveviewMode_Async(false), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] {
        QMutexLocker locker(&mutex);
        return codes.size() >= 4;
    }));
    QMutexLocker locker(&mutex);
    // The order is part of the check: the mode change comes first, then the AF information, the
    // AF-frame capability and the small frame.
    EXPECT_EQ(codes, QList<qint32>({request::kLiveviewMode, request::kGetAFInfo,
                                    request::kAfFrameCapability, request::kSmallFrame}));
    EXPECT_FALSE(adapter.isMultiviewMode());
}

// Follows the busy bit of the current camera through a recording-information event: status 9 sets
// it, status 0 clears it. Only a change of the bit is signalled.
TEST_F(Registry, RecordingInformationSetsAndClearsTheBusyBit) {
    DeviceAdapter adapter;
    adapter.insertConnectedCamera(QStringLiteral("u"), record(QStringLiteral("A"), 0));
    adapter.setCurrent(QStringLiteral("u"), 0);
    std::atomic<qint64> now{5'000'000'000};
    adapter.setMonotonicClock([&] { return now.load(); });
    adapter.setLiveViewModeStamp(0);
    QSignalSpy another(&adapter, &DeviceAdapter::anotherCameraStatusChanged);
    // Looks the camera up again on each call, because value() returns a copy that would not follow
    // later changes.
    auto bits = [&] {
        return adapter.data().connectedCameras.value(QStringLiteral("u")).tetherModeStatus;
    };
    // The status the recording-information read left (the read itself has no camera here).
    adapter.data().cameraStatus = 9;
    adapter.registerEventIdRecInfo(0x12000010, 0);
    EXPECT_EQ(bits(), kTetherBusy);
    EXPECT_EQ(another.count(), 1);
    EXPECT_EQ(adapter.liveViewModeStamp(), 0) << "setting the bit keeps the stamp";
    adapter.registerEventIdRecInfo(0x12000010, 0);
    EXPECT_EQ(another.count(), 1) << "no change, no signal";
    adapter.data().cameraStatus = 0;
    adapter.registerEventIdRecInfo(0x12000010, 0);
    EXPECT_EQ(bits(), 0u);
    // Clearing the bit sets the stamp to the current time, which restarts the guard on mode
    // changes. With this clock a change would be refused until 8'000'000'000.
    EXPECT_EQ(adapter.liveViewModeStamp(), 5'000'000'000);
    ASSERT_EQ(another.count(), 2);
    // The signal carries the new status bits first and the camera's uuid second.
    EXPECT_EQ(another.at(1).at(0).toInt(), 0);
    EXPECT_EQ(another.at(1).at(1).toString(), QStringLiteral("u"));
    adapter.registerEventIdRecInfo(0x12000011, 0);  // not its code
    EXPECT_EQ(another.count(), 2);
}

// True adds a message box and false removes one, with the count held at 0.
TEST_F(Registry, TheMessageBoxCountNeverGoesBelowZero) {
    struct Case {
        std::vector<bool> calls;
        int shown;
    };
    // The floor applies at each call, not at the end. The last row runs 1, 2, 1, 0, 0, 1; a plain
    // sum of its calls would be 0. Likewise two early removals followed by one addition give 1 and
    // not -1.
    const Case cases[] = {
        {{true}, 1},
        {{true, false}, 0},
        {{false}, 0},
        {{false, false, true}, 1},
        {{true, true, false}, 1},
        {{true, true, false, false, false, true}, 1},
    };
    for (const Case& c : cases) {
        DeviceAdapter adapter;
        for (bool flg : c.calls)
            adapter.setMsgDisplayed(flg);
        EXPECT_EQ(adapter.msgDisplayed(), c.shown);
    }
}

// The record holds sixteen date-times from byte 8 and sixteen codes from byte 72, four bytes each:
// 8 + 4 * 16 = 72. Date-time and code with the same index belong together.
TEST_F(Registry, SetupErrorRecordAndItsDateTimes) {
    DeviceAdapter adapter;
    uint8_t r[kSetupInfoErrorBytes] = {};
    // Copies the bytes instead of writing through a cast pointer, so the alignment of the byte
    // array does not matter. The value is stored in the machine's byte order.
    auto put = [&](size_t at, uint32_t v) { std::memcpy(r + at, &v, 4); };
    put(8, 0x24031509);           // date-time 0
    // The hexadecimal digits are read as decimal ones, two each for year, month, day and hour:
    // 0x23123123 becomes "23/12/31 23".
    put(8 + 4 * 15, 0x23123123);  // date-time 15
    put(72, 0x1234);              // code 0
    put(72 + 4 * 15, 0xBEEF);     // code 15
    put(8 + 4 * 3, 0x24133209);   // month 13: not a date
    // The leading zero has to be restored before the digits are split into pairs. Otherwise
    // 5013115 would shift by one place and the month would be read from the wrong digits.
    put(8 + 4 * 2, 0x05013115);   // 2005: seven hexadecimal digits without the leading zero
    adapter.setSetupInfoErrorRecord(r, sizeof r);
    struct Case {
        int index;
        QString text;
        quint32 code;
    };
    // Index 2 has a date but no code, and 3 has a value that is not a date; both parts are
    // answered separately. Indexes 16 and -1 lie outside the sixteen entries and give an empty
    // text and code 0.
    const Case cases[] = {
        {0, QStringLiteral("24/03/15 09"), 0x1234},
        {15, QStringLiteral("23/12/31 23"), 0xBEEF},
        {2, QStringLiteral("05/01/31 15"), 0},
        {1, QString(), 0},  // value 0
        {3, QString(), 0},
        {16, QString(), 0},
        {-1, QString(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adapter.setup_info_error_date_time(c.index), c.text) << c.index;
        EXPECT_EQ(adapter.setup_info_error_code(c.index), c.code) << c.index;
    }
}

// An empty uuid asks about the current camera, a given one about that camera. The types 0 and 2
// are set on the record; unset types, the indexes 4 and -1 and an unknown uuid give Ternary_False.
TEST_F(Registry, HlgTypesOfTheCurrentOrANamedCamera) {
    DeviceAdapter adapter;
    CameraRecord r = record(QStringLiteral("A"), 0);
    r.hlgTypes[0] = true;
    r.hlgTypes[2] = true;
    adapter.insertConnectedCamera(QStringLiteral("u"), r);
    adapter.setCurrent(QStringLiteral("u"), 0);
    const int T = DeviceAdapter::Ternary_True, F = DeviceAdapter::Ternary_False;
    struct Case {
        int feature;
        const char* uuid;
        int expected;
    };
    const Case cases[] = {{0, "", T},  {1, "", F},  {2, "u", T},     {3, "u", F},
                          {4, "u", F}, {-1, "", F}, {0, "nobody", F}};
    for (const Case& c : cases) {
        EXPECT_EQ(adapter.hlgShootingTypeCapability(c.feature, QString::fromLatin1(c.uuid)),
                  c.expected)
            << c.feature << " " << c.uuid;
    }
}

// The name is looked up as text in the meta-object at run time, so dropping the property or the
// invokable method would still compile. This test is where it would be noticed.
TEST(AdapterFrame, IsMultiviewModeIsAPropertyAndAMethod) {
    const QMetaObject& mo = DeviceAdapter::staticMetaObject;
    EXPECT_GE(mo.indexOfProperty("isMultiviewMode"), 0);
    EXPECT_GE(mo.indexOfMethod("isMultiviewMode()"), 0);
    DeviceAdapter adapter;
    // Starts as true so that the false below proves the invoked method really delivered its
    // result.
    bool multi = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&adapter, "isMultiviewMode", Q_RETURN_ARG(bool, multi)));
    EXPECT_FALSE(multi);
}

// The two numberings swap 1 and 2: "memory card and PC" is 1 as a store location but 2 as a file
// target. Passing one where the other is expected would give a valid but different target.
TEST(FileTargetMap, StoreLocationAndTheCamerasFileTarget) {
    // 0 memory card, 1 memory card and PC, 2 PC <-> camera 0 camera only, 1 PC only,
    // 2 PC and camera; anything else goes as "camera only".
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 0}, {-1, 0}, {65535, 0}};
    for (const auto& [location, target] : cases) {
        EXPECT_EQ(tables::storeLocationToFileTarget(location), target) << location;
        // Only 0 to 2 can be mapped back. The other inputs all became target 0, which stands for
        // location 0, so the original number is lost.
        if (location >= 0 && location <= 2) {
            EXPECT_EQ(tables::fileTargetToStoreLocation(target), location) << location;
        }
    }
}

// --- per-camera locks --------------------------------------------------------------------------

TEST(DeviceLocks, LookupsCreationAndClearing) {
    DeviceAdapter adapter;
    {
        // lockDevice() does not create a mutex. For an empty or unknown uuid it returns a guard
        // without one, so a caller has to ask holds() before relying on the lock.
        DeviceLock none = adapter.lockDevice(QString());
        EXPECT_FALSE(none.holds());
        DeviceLock unknown = adapter.lockDevice(QStringLiteral("nobody"));
        EXPECT_FALSE(unknown.holds());
    }
    // deviceMutexFor() makes the mutex when there is none and returns the same one afterwards;
    // deviceMutex() only looks it up and gives null when it is missing.
    const auto first = adapter.deviceMutexFor(QStringLiteral("u"));
    EXPECT_EQ(adapter.deviceMutexFor(QStringLiteral("u")), first);
    EXPECT_EQ(adapter.deviceMutex(QStringLiteral("u")), first);
    {
        DeviceLock held = adapter.lockDevice(QStringLiteral("u"));
        EXPECT_TRUE(held.holds());
        // The mutex is not recursive, so tryLock() fails even on the thread that holds it. That
        // makes it usable as a test for "locked" here and in the race below.
        EXPECT_FALSE(first->tryLock()) << "the guard holds the camera's mutex";
        // Clearing only unlinks: the held mutex lives on in the guard.
        adapter.clearDeviceMutexes();
        EXPECT_EQ(adapter.deviceMutex(QStringLiteral("u")), nullptr);
    }
    EXPECT_TRUE(first->tryLock()) << "released by the guard";
    first->unlock();
    // The old mutex is still kept alive by "first", so a new one cannot end up at the same address
    // and the comparison is reliable.
    EXPECT_NE(adapter.deviceMutexFor(QStringLiteral("u")), first) << "a new one after clearing";
}

// Four threads make, lock and post for two cameras while the map is cleared again and again.
// Whatever a guard holds is a live mutex, locked, that no other guard holds at the same time;
// every thread gets its locks; afterwards the map works as before.
TEST(DeviceLocks, LookupsAndLocksRaceClearing) {
    DeviceAdapter adapter;
    constexpr int kThreads = 4;
    std::atomic<bool> stop{false};
    // Successful locks per thread. Separate counters show whether one particular thread is
    // starved, which a common total would hide.
    std::array<std::atomic<int>, kThreads> held{};
    std::atomic<int> unmade{0}, heldTwice{0}, heldUnlocked{0};
    std::mutex heldLock;
    std::set<const QMutex*> holding;  // guarded by heldLock
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Two uuids for four threads: 0 and 2 compete for u0, 1 and 3 for u1. Without such
            // pairs no two guards would ever want the same mutex.
            const QString uuid = QStringLiteral("u%1").arg(t % 2);
            while (!stop.load()) {
                if (!adapter.deviceMutexFor(uuid))
                    ++unmade;
                DeviceLock lock = adapter.lockDevice(uuid);
                // Posts while the camera's lock is held, so queuing a request also runs against
                // the clearing and would hang here if it needed that lock.
                adapter.postRequest(0x02000040, t, uuid);
                if (!lock.holds())
                    continue;  // cleared between the two calls
                QMutex* mutex = lock.mutex();
                {
                    std::lock_guard guard(heldLock);
                    // A mutex is entered after its guard has locked it and removed before the
                    // guard lets go. Finding it already present therefore means that two guards
                    // hold it at the same moment.
                    if (!holding.insert(mutex).second)
                        ++heldTwice;
                }
                // Success would mean that the guard's mutex was not locked at all. It is unlocked
                // again so that the guard's own release stays balanced.
                if (mutex->tryLock()) {
                    ++heldUnlocked;
                    mutex->unlock();
                }
                {
                    std::lock_guard guard(heldLock);
                    // Must come before "lock" is destroyed at the end of the loop. Otherwise the
                    // next thread could lock and enter the mutex while the old entry is still
                    // there, and be counted wrongly.
                    holding.erase(mutex);
                }
                ++held[t];
            }
        });
    }
    const auto everyThreadHeld = [&](int n) {
        return std::all_of(held.begin(), held.end(), [n](const auto& h) { return h.load() >= n; });
    };
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int clears = 0;
    // Clears at least 2000 times and until each thread has held its lock 200 times, so a fast main
    // thread cannot finish before the others have really taken part. The 30 seconds only end a run
    // that would otherwise hang.
    while ((clears < 2000 || !everyThreadHeld(200)) && std::chrono::steady_clock::now() < limit) {
        adapter.clearDeviceMutexes();
        ++clears;
    }
    stop = true;
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(everyThreadHeld(200)) << "a thread never got its camera's lock";
    EXPECT_EQ(unmade.load(), 0) << "a made mutex came back null";
    EXPECT_EQ(heldTwice.load(), 0) << "two guards held one mutex at once";
    EXPECT_EQ(heldUnlocked.load(), 0) << "a guard held a mutex that was not locked";
    const auto mutex = adapter.deviceMutexFor(QStringLiteral("u0"));
    EXPECT_EQ(adapter.deviceMutex(QStringLiteral("u0")), mutex);
    DeviceLock lock = adapter.lockDevice(QStringLiteral("u0"));
    EXPECT_EQ(lock.mutex(), mutex.get());
}

// --- the frame's threads and event hook --------------------------------------------------------

TEST(AdapterFrame, ThePasswordEventRunsOnTheGuiThread) {
    // The adapter belongs to the thread that creates it, and posted events are delivered there.
    // The password dialog can therefore be requested from another thread and still open on this
    // one.
    DeviceAdapter adapter;
    QThread* gui = QThread::currentThread();
    std::atomic<int> opened{0};
    std::atomic<bool> onGui{false};
    adapter.setPasswordDialogOpener([&] {
        onGui = QThread::currentThread() == gui;
        ++opened;
    });
    std::thread poster([&] {
        QCoreApplication::postEvent(&adapter, new QEvent(QEvent::Type(1000)));
        QCoreApplication::postEvent(&adapter, new QEvent(QEvent::Type(1001)));  // not it
    });
    // Both events are queued once the poster has ended, which makes the count below final after
    // the events have been processed.
    poster.join();
    ASSERT_TRUE(pumpUntil([&] { return opened.load() > 0; }));
    // Gives the second event its turn too, so that a reaction to type 1001 would raise the count
    // before it is compared with 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.load(), 1);
    EXPECT_TRUE(onGui.load());
}

// Ends the adapter while its worker runs but has nothing to do. The destructor alone has to stop
// the loop, join the thread and delete it.
TEST(AdapterFrame, DestroyedWhileItsWorkerIsIdle) {
    // A QPointer becomes null when its object is deleted, so it can be checked after the adapter
    // is gone, where a plain pointer would dangle.
    QPointer<QThread> thread;
    {
        DeviceAdapter adapter;
        ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        thread = adapter.callbackThread();
        ASSERT_TRUE(pumpUntil([&] { return adapter.callbackWorker()->isWorking(); }));
    }
    EXPECT_TRUE(thread.isNull()) << "the worker's thread was joined and deleted";
    // A late library callback finds no adapter and does nothing.
    notifyEventCallback(0x02000040, 0, "late");
    ptpipEventCallback(4, nullptr, const_cast<char*>("late"), nullptr);
}

// The back end as main() makes, publishes, starts and ends it: both workers run after the
// start-up chain and are joined before the objects go.
TEST(AdapterFrame, TheBackEndStartsAndEndsAsMainDoes) {
    // Declared outside the scope so that the threads can still be checked after their owners have
    // been destroyed.
    QPointer<QThread> worker, flashWorker;
    {
        ApplicationSettings settings;
        DeviceAdapter adapter;
        FlashAdapter flash;
        Utilities utilities;
        VersionData versionData;
        PreviewImageInfo preview;
        ObjectCopy objectCopy;
        // Declared after the objects published to it, so it is destroyed before them and its QML
        // never outlives what it refers to.
        QQmlApplicationEngine engine;
        LogTetherCollector collector;
        publishBackEnd(engine,
                       {&settings, &utilities, &versionData, &collector, &adapter, &flash,
                        &objectCopy, &preview},
                       false);
        // Publishing also sets the global pointers, through which code without a reference of its
        // own reaches the adapters.
        EXPECT_EQ(globalDeviceAdapter(), &adapter);
        EXPECT_EQ(globalFlashAdapter(), &flash);
        // The QML root's start-up chain.
        EXPECT_EQ(adapter.adp_KRV_func_api_Init(), DeviceAdapter::Ternary_True);
        EXPECT_EQ(adapter.adp_KRV_func_api_Set_SendCommand_RetryType_Config(),
                  DeviceAdapter::Ternary_True);
        EXPECT_EQ(adapter.adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config(),
                  DeviceAdapter::Ternary_True);
        EXPECT_EQ(adapter.adp_KRV_func_api_DbgLog_Config(), DeviceAdapter::Ternary_True);
        EXPECT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        EXPECT_EQ(flash.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        worker = adapter.callbackThread();
        flashWorker = flash.callbackThread();
        // Waits until both loops really run, so the stops below end working loops; a stop that
        // comes earlier is covered by DestroyedRightAfterItsWorkerStarted.
        ASSERT_TRUE(pumpUntil([&] {
            return adapter.callbackWorker()->isWorking() && flash.callbackWorker()->isWorking();
        }));
        // The QML root's quit.
        adapter.stopCallbackThread();
        flash.stopCallbackThread();
        adapter.adp_KRV_func_api_CloseSession();
        adapter.adp_KRV_func_api_Finish();
        // main() after the event loop.
        adapter.shutdownWorkers();
        EXPECT_TRUE(worker.isNull()) << "joined before any object goes";
        // Resets the global pointers while the objects still exist. Left set, they would point to
        // destroyed adapters once the scope ends.
        clearBackEndPointers();
    }
    EXPECT_TRUE(flashWorker.isNull());
}

// Covers the short time between starting the worker's thread and the start of its loop.
TEST(AdapterFrame, DestroyedRightAfterItsWorkerStarted) {
    // The worker may not have run yet, and the QML's own stop may come first: the destruction
    // still ends the worker and joins its thread.
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds vary the timing between the two threads. Even rounds request the stop
        // before the destruction, odd ones leave the stopping to the destructor.
        DeviceAdapter adapter;
        adapter.adp_KRV_func_api_Reg_NotifyCallback();
        if (i % 2 == 0)
            adapter.stopCallbackThread();
    }
    DeviceAdapter adapter;
    adapter.adp_KRV_func_api_Reg_NotifyCallback();
    ASSERT_TRUE(pumpUntil([&] { return adapter.callbackWorker()->isWorking(); }));
    adapter.stopCallbackThread();
    // A stop request alone has to end the loop within five seconds; this is checked before the
    // destructor could do it.
    EXPECT_TRUE(adapter.callbackWorker()->waitForWorkEnd(5000)) << "the QML's stop ends the loop";
}

// During a firmware update the disconnection of the camera being updated is only noted in a flag,
// while other disconnections go to the worker's queue as usual.
TEST(AdapterFrame, PtpipCallbacksDuringAFirmwareUpdate) {
    DeviceAdapter adapter;
    ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] { return adapter.callbackWorker()->isWorking(); }));
    QMutex mutex;
    QList<QueuedRequest> queued;
    adapter.callbackWorker()->setDispatchRecorder(
        [&](const DispatchRow&, const QueuedRequest& item) {
            QMutexLocker locker(&mutex);
            queued.append(item);
            // Takes each request off the worker's hands after recording it, so no disconnection is
            // carried out for these made-up uuids.
            return true;
        });
    adapter.data().fwupRunning = true;
    {
        QMutexLocker locker(&adapter.data().fwupMutex);
        // The uuid is also read from callbacks on other threads, so it is written under its own
        // mutex.
        adapter.data().fwupUuid = QStringLiteral("UPDATED");
    }
    // Id 5 carries a result word and id 1 a record: neither is read as a text.
    uint32_t result = 0x41414141;
    ptpipEventCallback(5, nullptr, &result, nullptr);
    ptpipEventCallback(1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(adapter.data().fwupDeviceStray.load());
    // Id 4 of the camera being updated: it strayed, nothing is queued.
    ptpipEventCallback(4, nullptr, const_cast<char*>("UPDATED"), nullptr);
    EXPECT_TRUE(adapter.data().fwupDeviceStray.load());
    // Other disconnections are queued with their uuid (none given: empty).
    ptpipEventCallback(4, nullptr, const_cast<char*>("OTHER"), nullptr);
    ptpipEventCallback(4, nullptr, nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        QMutexLocker locker(&mutex);
        return queued.size() >= 2;
    }));
    QMutexLocker locker(&mutex);
    // The exact list also proves what is absent: the ids 5 and 1 and the disconnection of UPDATED
    // added nothing. The missing uuid arrives as an empty text, after OTHER, in the order of the
    // calls.
    EXPECT_EQ(queued, QList<QueuedRequest>({{request::kPtpipDisconnect, 0, "OTHER"},
                                            {request::kPtpipDisconnect, 0, ""}}));
}
