// The camera adapter's search, connection, loss, switching and firmware update against simulated
// USB cameras served in-process. Searches here run over USB only: a LAN pass belongs inside the
// namespace harness (test_lan_connect.cpp).
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "lan/camera_commands.h"
#include "model/api_operations.h"
#include "support/adapter_sim.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// Drives the adapter as a user would: search, check cameras in the list, connect, then wait for
// the connection to end. The helpers read the adapter's shared camera map under its mutex and wait
// by pumping events, so a test can follow work done on other threads without blocking the GUI
// thread.
class AdapterConnect : public krv::test::AdapterSim {
protected:
    void SetUp() override {
        // The base set-up comes first, because the next line already uses the adapter.
        AdapterSim::SetUp();
        adapter->adp_KRV_func_api_Init();
    }

    // A USB search to its end; the items of the search list.
    QList<SearchCameraListItemObject*> searchUsb(bool addMode = false) {
        DeviceSearch* search = adapter->deviceSearch();
        // EXPECT is used here, not ASSERT, since a fatal googletest assertion cannot leave a
        // function that returns a value. A search that fails or runs out of time therefore still
        // returns the list as it stands, and callers check its size.
        EXPECT_TRUE(search->startSearch(false, addMode, DeviceSearch::DEVSEARCH_MODE_USB));
        EXPECT_TRUE(pumpUntil(
            [&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; },
            10000));
        // The status can read Stop while events for this thread still wait in the queue. One more
        // pass delivers those already posted before the list is read.
        QCoreApplication::processEvents();
        return items();
    }
    // Returns the adapter's own item objects, not copies, so setEnable on one of them changes what
    // the next connect takes. qobject_cast gives null for an object of another class, so callers
    // rely on the list holding this item type.
    QList<SearchCameraListItemObject*> items() const {
        QList<SearchCameraListItemObject*> list;
        for (QObject* o : adapter->searchList())
            list.append(qobject_cast<SearchCameraListItemObject*>(o));
        return list;
    }
    // The first item with this serial, or null when the list has none.
    SearchCameraListItemObject* itemOf(const QString& serial) const {
        for (SearchCameraListItemObject* item : items()) {
            if (item->devSerialNo() == serial)
                return item;
        }
        return nullptr;
    }
    // Copies the serials out under the map's mutex, so the result stays usable after the lock is
    // gone. The map is keyed by uuid, so with several cameras the order of the serials is not
    // something to rely on.
    QStringList connectedSerials() const {
        QStringList serials;
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        for (const CameraRecord& r : adapter->data().connectedCameras)
            serials.append(r.serialNo);
        return serials;
    }
    // Searches the uuid-keyed map backwards, from serial to key. An empty string means that the
    // camera is not connected, so a test that unplugs a camera has to fetch its uuid beforehand.
    QString uuidOf(const QString& serial) const {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        const auto& cameras = adapter->data().connectedCameras;
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it->serialNo == serial)
                return it.key();
        }
        return QString();
    }
    // Connects the listed cameras whose serials are given (the others unchecked).
    DeviceAdapter::Ternary connectOnly(const QStringList& serials) {
        // Every item is set, on or off, so no check mark from an earlier step lingers. With A and
        // B listed and only B's serial given, A becomes false and B true. A serial that is not in
        // the list has no item and is passed over.
        for (SearchCameraListItemObject* item : items())
            item->setEnable(serials.contains(item->devSerialNo()));
        // True means the camera was connected, not that its data has been read. That goes on
        // afterwards, and waitForConnectEnd waits for it.
        return adapter->connectEnableDevice();
    }
    // Returns true for either ending, success or error, so the caller still has to check
    // camConnectStatus. False means that neither came within 20 seconds.
    bool waitForConnectEnd() {
        return pumpUntil(
            [&] {
                const int s = adapter->camConnectStatus();
                return s == CameraValues::CamConnectSts_Success ||
                       s == CameraValues::CamConnectSts_Error;
            },
            20000);
    }
};

}  // namespace

TEST_F(AdapterConnect, TheSearchListsEveryUsbCameraWithItsSerialAndIndividualId) {
    addProfileCamera("power_saving", "KVSEARCHA");
    addProfileCamera("no_power_saving", "KVSEARCHB");
    // Both spies are made before the search, since a spy counts only signals emitted after it is
    // attached.
    QSignalSpy listChanged(adapter.get(), &DeviceAdapter::searchListChanged);
    QSignalSpy status(adapter->deviceSearch(), &DeviceSearch::devSearchStatusChanged);
    const auto list = searchUsb();
    ASSERT_EQ(list.size(), 2);
    EXPECT_GE(listChanged.count(), 1);
    EXPECT_GE(status.count(), 2) << "Searching, then Stop";
    for (int i = 0; i < 2; ++i) {
        SearchCameraListItemObject* item = list[i];
        // The list keeps the order in which the cameras were added, and devIndex equals the place
        // in the list.
        EXPECT_EQ(item->devSerialNo(), i == 0 ? "KVSEARCHA" : "KVSEARCHB");
        EXPECT_EQ(item->connectMode(), SearchCameraListItemObject::CONNECT_USB);
        EXPECT_EQ(item->devIndex(), i);
        EXPECT_TRUE(item->enable());
        EXPECT_TRUE(item->authorize());
        EXPECT_EQ(item->devMakerName(), QStringLiteral("KARVO"));
        EXPECT_TRUE(item->devicePathText().contains(QStringLiteral("#vid_4b52&pid_2382#")));
        EXPECT_FALSE(item->devFrlyName().isEmpty()) << "the individual id";
    }
    // The brief connection of the id read leaves nothing connected.
    EXPECT_TRUE(connectedSerials().isEmpty());
    // A uuid's text has 36 characters, and the last byte holds the terminating zero.
    char uuid[37] = {};
    EXPECT_EQ(KRV_func_api_IsConnectedUSBDevice(list[0]->devicePath(), uuid), 0);
}

TEST_F(AdapterConnect, AnAddSearchWithoutCamerasMakesOnePass) {
    QSignalSpy status(adapter->deviceSearch(), &DeviceSearch::devSearchStatusChanged);
    const auto list = searchUsb(true);
    // With no camera on the bus the search must still reach Stop by itself. searchUsb would
    // otherwise report a failure after its 10 seconds.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(adapter->deviceSearch()->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Stop);
    // The add mode outlives the search and can still be read after Stop.
    EXPECT_TRUE(adapter->deviceSearch()->addSearchMode());
}

TEST_F(AdapterConnect, OnlyTheCheckedCameraIsConnected) {
    addProfileCamera("default", "KVCHECKA");
    addProfileCamera("default", "KVCHECKB");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 2);
    QSignalSpy connected(adapter.get(), &DeviceAdapter::isCamerasConnectedChanged);
    EXPECT_EQ(connectOnly({QStringLiteral("KVCHECKB")}), DeviceAdapter::Ternary_True);
    // Compared as a whole list, so A being connected as well would fail here, not only B being
    // absent.
    EXPECT_EQ(connectedSerials(), QStringList{QStringLiteral("KVCHECKB")});
    EXPECT_EQ(adapter->data().pnpDeviceTable->count, 1u) << "B alone, in the first slot";
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->currentUuid(), uuidOf(QStringLiteral("KVCHECKB")));
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), QStringLiteral("KVCHECKB"));
    // camera(0) is A, the first one added. Its one opening comes from the search, and connecting A
    // as well would make the count 2.
    EXPECT_EQ(camera(0).countOf(0x9102), 1u) << "only the individual-id read opened A";
    ASSERT_TRUE(waitForConnectEnd());
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);
}

TEST_F(AdapterConnect, TheOnlyCameraRefusingItsSessionFailsTheConnection) {
    krv::sim::Camera& cam = addProfileCamera("power_saving", "KVREFUSE");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 1);
    krv::sim::Fault refuse;
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x2002;
    // The fault goes in only after the search, because the search itself opens each camera with
    // this operation to read the individual id. Injected earlier, it would hit that read instead
    // of the connect.
    cam.injectFault(0x9102, refuse);
    // The count so far is the baseline, so closes made during the search do not disturb the check
    // for exactly one more.
    const size_t closes = cam.countOf(0x9103);
    EXPECT_EQ(connectOnly({QStringLiteral("KVREFUSE")}), DeviceAdapter::Ternary_False);
    // The status is checked without waiting: when no camera could be connected, the error is
    // already set as the call returns.
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Error);
    EXPECT_EQ(cam.countOf(0x9103), closes + 1) << "CloseSession(\"All\")";
    EXPECT_FALSE(adapter->isCamerasConnected());
}

// A read of the connect-data chain that the camera refuses: a read that decides ends the
// connection in an error with the notice; one that does not leaves it a success.
struct ChainFault {
    // Becomes the end of the test's name, so it must be unique among the rows and made of letters,
    // digits or underscores.
    const char* name;
    // The readable description, added to failure messages and printed for the parameter.
    const char* what;
    uint16_t operation;
    // Tells apart reads that share an operation: the self-timer and ISO rows both use 0x9107 and
    // differ only here.
    uint32_t tag;
    // True when the refusal must end the connection in an error with one notice, false when it
    // must still end in success with none.
    bool fails;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChainFault. Without it a failing row would be shown as raw bytes.
void PrintTo(const ChainFault& c, std::ostream* os) {
    *os << c.what;
}

class ConnectChain : public AdapterConnect, public ::testing::WithParamInterface<ChainFault> {};

TEST_P(ConnectChain, ARefusedReadDecidesTheEndOfTheConnection) {
    const ChainFault& c = GetParam();
    krv::sim::Camera& cam = addProfileCamera("default", "KVCHAIN");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 1);
    krv::sim::Fault refuse;
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x2002;
    // The tag goes into the fault's parameter, so that the refusal is aimed at one read of the
    // chain and not at the operation as such.
    refuse.param = c.tag;
    cam.injectFault(c.operation, refuse);
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    // Still true, even for the rows that fail: the session opens normally, and the refused read
    // comes later, in the chain.
    ASSERT_EQ(connectOnly({QStringLiteral("KVCHAIN")}), DeviceAdapter::Ternary_True) << c.what;
    ASSERT_TRUE(waitForConnectEnd()) << c.what;
    EXPECT_EQ(adapter->camConnectStatus(),
              c.fails ? CameraValues::CamConnectSts_Error : CameraValues::CamConnectSts_Success)
        << c.what;
    // A failing row leaves this wait as soon as the notice arrives, within 3 seconds at most. The
    // other row spends its full 200 ms, which gives an unwanted notice time to show up. The result
    // is ignored because the next line checks the count.
    pumpUntil([&] { return notices.count() > 0; }, c.fails ? 3000 : 200);
    ASSERT_EQ(notices.count(), c.fails ? 1 : 0) << c.what;
    if (c.fails) {
        // Mode 0 is the plain notice, in contrast to mode 2 for a camera held by another program.
        EXPECT_EQ(notices[0][0].toUInt(), 0u);
        EXPECT_FALSE(notices[0][1].toString().isEmpty()) << "names the camera";
    }
}

// Each row runs as its own test, named after its first field, such as
// Steps/ConnectChain.ARefusedReadDecidesTheEndOfTheConnection/Iso. Two rows hold reads that decide
// and one holds a read that does not.
INSTANTIATE_TEST_SUITE_P(
    Steps, ConnectChain,
    ::testing::Values(
        // A refused camera-mode read still answers with the recording information's read.
        ChainFault{"SelfTimer", "the self-timer capability, third of the chain", 0x9107, 0x020001A0,
                   true},
        ChainFault{"Iso", "the ISO capability, in the middle", 0x9107, 0x02000020, true},
        ChainFault{"LensZoom", "the lens zoom, which does not decide", 0x9414, 0x120100A0, false}),
    [](const ::testing::TestParamInfo<ChainFault>& info) { return info.param.name; });

// A camera held by another program: the connect fails, and the notice says why (mode 2 with
// the library's code); a camera refused otherwise gets the plain notice.
TEST_F(AdapterConnect, ACameraHeldByAnotherProgramGetsItsOwnNotice) {
    addProfileCamera("default", "KVHELD");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 1);
    // Held only after the search, so that the camera is in the list and the connect is the step
    // that meets the refusal.
    carrier(0).setHeldElsewhere(true);
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    EXPECT_EQ(connectOnly({QStringLiteral("KVHELD")}), DeviceAdapter::Ternary_False);
    pumpUntil([&] { return notices.count() > 0; }, 3000);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toUInt(), 2u);
    EXPECT_FALSE(notices[0][1].toString().isEmpty()) << "names the camera";
    EXPECT_EQ(notices[0][2].toUInt(), uint(KRV_ERR_DEVICE_IN_USE));

    // Gone from the bus between the search and the connect: the plain notice.
    notices.clear();
    // The hold is lifted first, which leaves the missing device as the one reason to fail. No new
    // search runs, so the list still offers the camera.
    carrier(0).setHeldElsewhere(false);
    carrier(0).unplug(0);
    EXPECT_EQ(connectOnly({QStringLiteral("KVHELD")}), DeviceAdapter::Ternary_False);
    pumpUntil([&] { return notices.count() > 0; }, 3000);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toUInt(), 0u);
    // The third argument carries a library code only with mode 2; the plain notice has 0 here.
    EXPECT_EQ(notices[0][2].toUInt(), 0u);
}

// The connect-data thread stopped while it reads: it sets nothing more, and no notice comes.
TEST_F(AdapterConnect, AStopDuringTheConnectChainLeavesTheStatusAlone) {
    addProfileCamera("default", "KVCHAINSTOP");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 1);
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    ASSERT_EQ(connectOnly({QStringLiteral("KVCHAINSTOP")}), DeviceAdapter::Ternary_True);
    // connectOnly has returned, but the chain is still reading on its own thread, so the stop
    // falls in the middle of it.
    adapter->deviceSearch()->stopGetConnectInitData();
    // Gives a late status change or notice time to happen. Sleeping runs no events, so the pass
    // after it delivers whatever was queued for this thread meanwhile.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    // GetData is neither of the two endings, so waitForConnectEnd would run into its time limit
    // here.
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_GetData);
    EXPECT_EQ(notices.count(), 0);
}

// Two finds reported close together are listed by one found-device worker: the second find is
// queued to the worker the first one started.
TEST_F(AdapterConnect, TwoQuickFindsAreServedByOneWorker) {
    // Builds a find report by hand and passes it straight to the adapter's callback, so no search
    // or network is needed.
    auto find = [&](uint32_t index, const char* serial) {
        PtpipDeviceInfo info;
        // Clears the whole record, so that fields not set below are zero and the texts are
        // followed by zeros.
        std::memset(&info, 0, sizeof info);
        info.index = index;
        std::strcpy(info.serial, serial);
        // The length leaves out the terminating zero: "KVFOUNDA" gives 8, and the 12 digits of the
        // mac below give 12.
        info.serialLength = uint32_t(std::strlen(serial));
        std::strcpy(info.friendlyName, serial);
        info.friendlyNameLength = info.serialLength;
        std::strcpy(info.mac, "024B52000F0F");
        info.macLength = 12;
        adapter->registerEventPtpipFoundDeviceProc(1, &info, nullptr);
    };
    // A reference to the live queue, not a copy. Its worker handle is read under the queue's own
    // mutex, since the adapter's threads use it too.
    auto& queue = adapter->data().foundDevices;
    find(0, "KVFOUNDA");
    std::thread::id first;
    {
        std::lock_guard<QRecursiveMutex> lock(queue.mutex);
        first = queue.worker.get_id();
    }
    // Reported without pumping events in between, so the second find arrives while the first
    // worker is still the current one.
    find(1, "KVFOUNDB");
    {
        std::lock_guard<QRecursiveMutex> lock(queue.mutex);
        EXPECT_EQ(queue.worker.get_id(), first) << "no second worker";
    }
    ASSERT_TRUE(pumpUntil([&] { return adapter->searchList().size() == 2; }));
    QStringList serials;
    for (SearchCameraListItemObject* item : items())
        serials.append(item->devSerialNo());
    // The finds are listed in the order in which they were reported.
    EXPECT_EQ(serials, (QStringList{"KVFOUNDA", "KVFOUNDB"}));
    // Goes to the library's own function, not through the adapter, and sets type 0. The tests
    // below that end on the LAN, type 1, finish with the same call.
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
}

namespace {

// Connected cameras: searched over USB and all connected through the search window's Start.
class ConnectedCameras : public AdapterConnect {
protected:
    // Plugs in the cameras, starts the worker, searches, connects and waits for the data, in that
    // order. Cameras keep the order of the serials, so camera(0) is the first one named. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void connectAll(std::initializer_list<const char*> serials,
                    const char* profile = "power_saving") {
        for (const char* serial : serials)
            addProfileCamera(profile, serial);
        startWorker();
        ASSERT_EQ(searchUsb().size(), qsizetype(serials.size()));
        QStringList all;
        for (const char* serial : serials)
            all.append(QString::fromLatin1(serial));
        ASSERT_EQ(connectOnly(all), DeviceAdapter::Ternary_True);
        ASSERT_TRUE(waitForConnectEnd());
    }
    // Items the worker dispatched, by code (recorded before they run).
    void recordDispatches() {
        // The recorder runs on the worker's thread just before an item is handled, so it can both
        // count items and hold the worker still at a known point.
        adapter->callbackWorker()->setDispatchRecorder(
            [this](const DispatchRow&, const QueuedRequest& item) {
                std::unique_lock lock(recordMutex_);
                // Recorded before the possible wait below, so a held stray is already counted.
                dispatched_.push_back(item.code);
                dispatchedFor_.push_back({item.code, item.device_uuid});
                if (item.code == qint32(0x1FF20001) && holdFirstStray_) {
                    // Cleared before waiting, so that just the first stray is held and the next
                    // one passes straight through.
                    holdFirstStray_ = false;
                    strayHeld_ = true;
                    gate_.notify_all();
                    // The wait gives up recordMutex_ while it sleeps, which lets the test read the
                    // counts and set released_. The worker stays here until the test does so and
                    // notifies.
                    gate_.wait(lock, [this] { return released_; });
                }
                // False lets the item go on to its normal handling; the recorder only watches.
                return false;
            });
    }
    // Codes are compared as signed 32-bit values, as the queue holds them: 0xFFFF0307 becomes
    // -64761. The lock is needed because the worker's thread appends to the list.
    int dispatchedCount(qint32 code) {
        std::lock_guard lock(recordMutex_);
        return int(std::count(dispatched_.begin(), dispatched_.end(), code));
    }
    // Counts a code for one camera only, so the same event from another camera does not disturb
    // the check.
    int dispatchedCount(qint32 code, const QString& uuid) {
        std::lock_guard lock(recordMutex_);
        return int(std::count(dispatchedFor_.begin(), dispatchedFor_.end(),
                              std::pair<qint32, QString>{code, uuid}));
    }
    // Returns once at least n items were recorded, so an exact count needs a check of its own
    // afterwards. Items are recorded before they run, so their effects may still be on the way
    // when this returns true.
    bool waitForDispatches(qint32 code, int n, int ms = 10000) {
        return pumpUntil([&] { return dispatchedCount(code) >= n; }, ms);
    }

    // Guards the recorded items and the three flags below, which the test and the worker's thread
    // share.
    std::mutex recordMutex_;
    // Serves both directions: the worker announces strayHeld_ and the test announces released_.
    // Each side waits with a predicate, so a notification meant for the other one does no harm.
    std::condition_variable gate_;
    std::vector<qint32> dispatched_;
    std::vector<std::pair<qint32, QString>> dispatchedFor_;
    bool holdFirstStray_ = false;
    bool strayHeld_ = false;
    bool released_ = false;
};

// The file lies inside dir, which deletes its contents when it goes out of scope. The caller must
// therefore keep dir alive until the update has completed.
QString firmwareFile(const QTemporaryDir& dir, const QString& name, qint64 size) {
    return krv::test::firmwareFile(dir.filePath(name), size);
}

}  // namespace

TEST_F(ConnectedCameras, TheCurrentCameraStraysAndTheOtherTakesOver) {
    connectAll({"KVSTRAYA", "KVSTRAYB"});
    const QString a = uuidOf("KVSTRAYA");
    const QString b = uuidOf("KVSTRAYB");
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        // Makes the first camera current whichever one the connect chose, so that the unplug below
        // hits the shown camera.
        ASSERT_TRUE(adapter->setCurrentCamera(a));
    }
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    recordDispatches();
    QSignalSpy listChanged(adapter.get(), &DeviceAdapter::cameraListChanged);
    QSignalSpy switched(adapter.get(), &DeviceAdapter::switchCameraNotify);
    {
        std::lock_guard lock(recordMutex_);
        // Armed before the unplug and under the mutex. Set later, the first stray could pass the
        // recorder before it was told to wait.
        holdFirstStray_ = true;
    }
    camera(0).unplug(0);
    {
        // While the first stray waits, the library reports the camera strayed once more.
        std::unique_lock lock(recordMutex_);
        // Waits until the worker is stopped inside the recorder. The first stray is then
        // dispatched but not yet handled, so the camera is still registered when the second report
        // comes.
        ASSERT_TRUE(gate_.wait_for(lock, std::chrono::seconds(10), [this] { return strayHeld_; }));
    }
    notifyEventCallback(0x1FF20001, 0, a.toLatin1().constData());
    {
        std::lock_guard lock(recordMutex_);
        // Changed under the mutex, so the worker cannot miss it between testing its predicate and
        // going to sleep.
        released_ = true;
    }
    gate_.notify_all();
    // The first wait proves that both strays reached the worker; the one after it, that the
    // re-enumeration was dispatched.
    ASSERT_TRUE(waitForDispatches(qint32(0x1FF20001), 2));
    ASSERT_TRUE(waitForDispatches(qint32(0xFFFF0307), 1));
    // Leaves time for an unwanted second re-enumeration to appear before the exact count is taken.
    QThread::msleep(200);
    pumpUntil([&] { return switched.count() >= 1 && listChanged.count() >= 1; });
    EXPECT_EQ(dispatchedCount(qint32(0xFFFF0307)), 1) << "one re-enumeration for two strays";
    EXPECT_EQ(connectedSerials(), QStringList{"KVSTRAYB"});
    EXPECT_EQ(adapter->currentUuid(), b);
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), "KVSTRAYB");
    ASSERT_GE(switched.count(), 1);
    // With A in place 0, B had place 1 when it took over. The re-enumeration that moves it up
    // comes later, so the first signal carries 1.
    EXPECT_EQ(switched.first().first().toInt(), 1) << "B's place in the table then";
    EXPECT_GE(listChanged.count(), 1);
    EXPECT_EQ(adapter->liveViewManager()->selectedCamera().deviceUuid, b.toLatin1());
    EXPECT_EQ(adapter->liveViewManager()->videoImageStatus(), LiveViewManager::VIS_Start)
        << "live view runs again, on the other camera";
    EXPECT_TRUE(adapter->isCamerasConnected());
}

// Three cameras, live view on the current one, which is unplugged: its loss is handled at once
// (no command to it waits out its time limits, which the library reports as time-out events),
// and live view goes on with the camera that replaces it, still connected.
TEST_F(ConnectedCameras, TheShownCameraOfThreeIsUnpluggedAndLiveViewGoesOnWithAnother) {
    connectAll({"KVLOSTA", "KVLOSTB", "KVLOSTC"});
    const QString a = uuidOf("KVLOSTA");
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        ASSERT_TRUE(adapter->setCurrentCamera(a));
    }
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    // Live view must really be running before the unplug, so that the loss strikes a camera in
    // use.
    ASSERT_TRUE(pumpUntil([&] { return adapter->liveViewManager()->isRunning(); }));
    recordDispatches();
    QSignalSpy switched(adapter.get(), &DeviceAdapter::switchCameraNotify);
    QSignalSpy connected(adapter.get(), &DeviceAdapter::isCamerasConnectedChanged);
    camera(0).unplug(0);
    ASSERT_TRUE(pumpUntil([&] { return switched.count() >= 1; }, 20000));
    ASSERT_TRUE(waitForDispatches(qint32(0xFFFF0307), 1));
    // Both conditions are needed: the manager running, and the picture status back at Start for
    // the new camera.
    ASSERT_TRUE(pumpUntil([&] {
        return adapter->liveViewManager()->isRunning() &&
               adapter->liveViewManager()->videoImageStatus() == LiveViewManager::VIS_Start;
    }));
    const QString now = adapter->currentUuid();
    // Which of the two others takes over is left open, so the test asks only that it is not the
    // lost one.
    EXPECT_NE(now, a);
    QStringList remaining = connectedSerials();
    // Sorted because the order of the map follows uuids, not serials.
    remaining.sort();
    EXPECT_EQ(remaining, (QStringList{"KVLOSTB", "KVLOSTC"}));
    EXPECT_EQ(adapter->liveViewManager()->selectedCamera().deviceUuid, now.toLatin1());
    EXPECT_EQ(dispatchedCount(qint32(0x0E000011), a), 0)
        << "a command to the unplugged camera waited out its limit";
    EXPECT_TRUE(adapter->isCamerasConnected());
    // The spy was made after the connect, so a brief drop to unconnected and back would show here
    // even though the final state is right.
    EXPECT_EQ(connected.count(), 0) << "never unconnected on the way";
}

TEST_F(ConnectedCameras, TheOnlyCameraStraysAndTheAdapterIsUnconnected) {
    connectAll({"KVONLY"});
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    QSignalSpy connected(adapter.get(), &DeviceAdapter::isCamerasConnectedChanged);
    QSignalSpy serial(adapter.get(), &DeviceAdapter::camCurrentSelectedSerialNoChanged);
    camera(0).unplug(0);
    ASSERT_TRUE(pumpUntil([&] { return !adapter->isCamerasConnected(); }, 10000));
    pumpUntil([&] { return connected.count() >= 1 && serial.count() >= 1; });
    EXPECT_TRUE(connectedSerials().isEmpty());
    EXPECT_EQ(adapter->data().deviceMutexes.size(), 0) << "every camera lock freed";
    // The adapter's own type and the library's are checked separately, since both have to return
    // to 1.
    EXPECT_EQ(adapter->connectionType(), 1) << "back on the LAN";
    EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Get_Connection_Type(), 1);
    // The GUI thread takes the worker's text up from its queue.
    EXPECT_TRUE(pumpUntil([&] { return adapter->camCurrentSelectedSerialNo().isEmpty(); }));
    EXPECT_FALSE(adapter->liveViewManager()->isRunning());
    EXPECT_TRUE(adapter->liveViewManager()->tiles().isEmpty());
    EXPECT_FALSE(adapter->isMultiviewMode());
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
}

TEST_F(ConnectedCameras, SwitchingToTheCurrentCameraChangesNothing) {
    connectAll({"KVSWA", "KVSWB"});
    const QString current = adapter->currentUuid();
    const int index = adapter->currentDevIndex();
    ASSERT_EQ(adapter->adp_KRV_func_api_Ctrl_LiveView_Start(), DeviceAdapter::Ternary_True);
    QSignalSpy switched(adapter.get(), &DeviceAdapter::switchCameraNotify);
    EXPECT_EQ(adapter->adp_KRV_func_api_Select_Device(index), DeviceAdapter::Ternary_True);
    EXPECT_EQ(adapter->currentUuid(), current);
    // Selecting the current camera still sends the switch signal once, though camera and live view
    // stay as they were.
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(adapter->liveViewManager()->videoImageStatus(), LiveViewManager::VIS_Start);
    // The other camera by its index, and an index nobody has.
    const QString other = uuidOf(current == uuidOf("KVSWA") ? "KVSWB" : "KVSWA");
    int otherIndex = -1;
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        // Read under the map's mutex. For a missing key, value() would give a default record
        // instead of adding one to the map.
        otherIndex = adapter->data().connectedCameras.value(other).devIndex;
    }
    EXPECT_EQ(adapter->adp_KRV_func_api_Select_Device(otherIndex), DeviceAdapter::Ternary_True);
    EXPECT_EQ(adapter->currentUuid(), other);
    // An unknown index also returns true, so the return value does not tell whether the camera
    // changed; the uuid does.
    EXPECT_EQ(adapter->adp_KRV_func_api_Select_Device(42), DeviceAdapter::Ternary_True);
    EXPECT_EQ(adapter->currentUuid(), other) << "no camera has index 42";
    QCoreApplication::processEvents();
    // One signal for each call: the current camera, the other one, and the index 42 that nobody
    // has.
    EXPECT_EQ(switched.count(), 3);
}

TEST_F(ConnectedCameras, AnAddSearchKeepsTheConnectedCamerasAndAddsTheNewOne) {
    connectAll({"KVADDA"});
    const QString a = uuidOf("KVADDA");
    // Plugged in only after the first camera is connected, so that the add search has one known
    // and one new camera to sort out.
    addProfileCamera("no_power_saving", "KVADDB");
    const auto list = searchUsb(true);
    ASSERT_EQ(list.size(), 2) << "the connected camera is listed too";
    // True here means that a new camera was connected; in the test below, a pass that only removes
    // cameras gives false.
    EXPECT_EQ(adapter->searchAddedDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials().size(), 2);
    EXPECT_EQ(uuidOf("KVADDA"), a) << "kept, not connected again";
    EXPECT_FALSE(uuidOf("KVADDB").isEmpty());
    EXPECT_EQ(adapter->currentUuid(), a);
}

TEST_F(ConnectedCameras, UncheckingEveryCameraInAnAddSearchResets) {
    connectAll({"KVDROPA", "KVDROPB"});
    const QString a = uuidOf("KVDROPA");
    const auto list = searchUsb(true);
    ASSERT_EQ(list.size(), 2);
    // One unchecked: it goes, with its lock.
    itemOf("KVDROPA")->setEnable(false);
    EXPECT_EQ(adapter->searchAddedDevice(), DeviceAdapter::Ternary_False) << "nothing new";
    EXPECT_EQ(connectedSerials(), QStringList{"KVDROPB"});
    // Looked up by the uuid saved at the start, since uuidOf finds nothing for a camera that has
    // been dropped.
    EXPECT_FALSE(adapter->deviceMutex(a)) << "its lock entry removed";
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), "KVDROPB");
    // All unchecked: the connection state starts afresh.
    for (SearchCameraListItemObject* item : items())
        item->setEnable(false);
    // The same call as before, now with nothing checked. Beyond dropping B it also returns the
    // connection type to LAN and empties the search list.
    EXPECT_EQ(adapter->searchAddedDevice(), DeviceAdapter::Ternary_False);
    EXPECT_TRUE(connectedSerials().isEmpty());
    EXPECT_FALSE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->connectionType(), 1);
    EXPECT_TRUE(adapter->searchList().isEmpty());
    // The GUI thread takes the worker's text up from its queue.
    EXPECT_TRUE(pumpUntil([&] { return adapter->camCurrentSelectedSerialNo().isEmpty(); }));
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
}

TEST_F(ConnectedCameras, AfterAnUnplugTheRemainingCameraIsReindexed) {
    connectAll({"KVIDXA", "KVIDXB"});
    const QString b = uuidOf("KVIDXB");
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        // B starts in the second place, which makes the later change to 0 a real move.
        ASSERT_EQ(adapter->data().connectedCameras.value(b).devIndex, 1);
    }
    carrier(0).unplug(0);
    // The loss is handled in two steps: A leaves the map first, and B's index changes later. The
    // map can therefore hold one camera while B still has index 1, which is why a second wait
    // follows.
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials().size() == 1; }, 10000));
    // The re-enumeration the stray queued puts B in the first slot.
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Locked anew in each poll and released in between, so the thread that has to change
            // the index can take the mutex.
            std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
            return adapter->data().connectedCameras.value(b).devIndex == 0;
        },
        10000));
    EXPECT_EQ(adapter->currentUuid(), b);
    EXPECT_EQ(adapter->currentDevIndex(), 0);
    EXPECT_EQ(adapter->adp_KRV_func_api_Search_Camera_List(), DeviceAdapter::Ternary_False)
        << "nothing new to register";
}

TEST_F(ConnectedCameras, AFirmwareUpdateWithASecondCameraPresent) {
    connectAll({"KVFWA", "KVFWB"});
    const QString a = uuidOf("KVFWA");
    const QString b = uuidOf("KVFWB");
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        ASSERT_TRUE(adapter->setCurrentCamera(a));
    }
    // The updated camera restarts and stays away; its progress events a second of camera time
    // apart, so that polling sees several of them even on a loaded machine.
    krv::sim::restartAfterFirmwareUpdate(camera(0), 0);
    // Set before the start, so that the slower pace applies from the first progress event.
    camera(0).api().firmware().behaviour().eventDelayMs = 1000;
    QTemporaryDir dir;
    QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
    QSignalSpy switched(adapter.get(), &DeviceAdapter::switchCameraNotify);
    ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(
        a, firmwareFile(dir, "firmware.bin", 700000), false));
    // The update is marked as running, with its camera, by the time the start call returns.
    EXPECT_TRUE(adapter->isFwupProcessing());
    EXPECT_EQ(adapter->getFwupProcessingUUID(), a);
    const std::vector<int> progress = krv::test::firmwareProgressUntil(
        *adapter, [&] { return completed.count() > 0; }, 60000);
    ASSERT_FALSE(progress.empty());
    // Equal neighbours pass as sorted, so a repeated value is allowed and only a step back fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_GE(progress.size(), 3u) << "several steps seen: " << ::testing::PrintToString(progress);
    EXPECT_TRUE(adapter->firmware_update_get_result());
    EXPECT_FALSE(adapter->isFwupProcessing());
    EXPECT_EQ(connectedSerials(), QStringList{"KVFWB"}) << "the restarting camera is dropped";
    EXPECT_EQ(adapter->currentUuid(), b);
    ASSERT_GE(switched.count(), 1);
    // The last signal is compared, not the first, because the index may change again after the
    // switch, when the remaining camera is re-enumerated.
    EXPECT_EQ(switched.last().first().toInt(), adapter->currentDevIndex());
    // The camera holds exactly as many bytes as the file had, so nothing of the image was cut off.
    EXPECT_EQ(camera(0).api().firmware().record().image.size(), 700000u);
}

TEST_F(ConnectedCameras, AFirmwareUpdateOfTheOnlyCameraLeavesTheAdapterUnconnected) {
    connectAll({"KVFWONLY"});
    krv::sim::restartAfterFirmwareUpdate(camera(0), 0);
    QTemporaryDir dir;
    QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
    ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(
        adapter->currentUuid(), firmwareFile(dir, "firmware.rom", 1000), true));
    ASSERT_TRUE(pumpUntil([&] { return completed.count() > 0; }, 60000));
    EXPECT_TRUE(adapter->firmware_update_get_result());
    // With no other camera to take over, the adapter ends in the same state as after the loss of
    // its only camera: nothing connected and the type back at 1.
    EXPECT_TRUE(connectedSerials().isEmpty());
    EXPECT_FALSE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->connectionType(), 1);
    EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Get_Connection_Type(), 1) << "the library on LAN";
    // The GUI thread takes the worker's text up from its queue.
    EXPECT_TRUE(pumpUntil([&] { return adapter->camCurrentSelectedSerialNo().isEmpty(); }));
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
}

TEST_F(ConnectedCameras, ACameraStrayingMidUpdateIsDropped) {
    connectAll({"KVFWSTRAY", "KVFWSTAY"});
    const QString a = uuidOf("KVFWSTRAY");
    // The camera leaves the bus in the middle of the transfer.
    krv::sim::Fault leave;
    leave.kind = krv::sim::Fault::Kind::Unplug;
    // Aimed at an operation of the update itself, so the camera is present when the update starts
    // and vanishes once this request reaches it.
    camera(0).injectFault(0x9607, leave);
    QTemporaryDir dir;
    QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
    // Recording starts before the update, so that a count of zero at the end covers all of it.
    recordDispatches();
    ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(a, firmwareFile(dir, "f.bin", 2000), false));
    ASSERT_TRUE(pumpUntil([&] { return completed.count() > 0; }, 60000));
    EXPECT_FALSE(adapter->firmware_update_get_result());
    // Unlike an update that the camera reports as failed, which keeps it connected, a camera that
    // has left the bus is removed.
    EXPECT_EQ(connectedSerials(), QStringList{"KVFWSTAY"}) << "dropped although it failed";
    // With a plain unplug the worker dispatches this event; during an update the camera is dropped
    // without it.
    EXPECT_EQ(dispatchedCount(qint32(0x1FF20001)), 0) << "its stray was not queued";
}

// An update the camera reports as failed: the camera stays connected and current, the progress
// drops to 0, and live view that ran before comes back as the view was: all tiles again in multi
// view, the current camera's stream in single view, nothing while the video output is hidden.
TEST_F(ConnectedCameras, AFailedUpdateKeepsTheCameraAndRestoresLiveView) {
    connectAll({"KVFWFAIL"}, "no_power_saving");
    const QString a = adapter->currentUuid();
    ASSERT_FALSE(a.isEmpty());
    // This result makes the simulated camera report the update as failed.
    camera(0).api().firmware().behaviour().resultValue = 3;
    camera(0).api().firmware().behaviour().eventDelayMs = 20;
    QTemporaryDir dir;
    krv::test::MemberLog members(*adapter);
    struct Case {
        bool multiView;
        bool videoOut;
        // Whether live view must be running again after the failed update.
        bool restarted;
    };
    // Single view and multi view, both with visible video, restart live view. Single view with
    // hidden video does not.
    const Case cases[] = {{false, true, true}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "multi view " << c.multiView << " video out " << c.videoOut);
        // The state is written directly and set anew in each round, because the round before may
        // have changed it. Live view only has to count as active, so no stream is started first.
        adapter->data().isMultiviewMode = c.multiView;
        adapter->videoSource()->setVideoOutVisibleStatus(c.videoOut);
        adapter->data().liveViewActive = true;
        // Forgets the calls of the round before, so the count of starts below belongs to this
        // update alone.
        members.clear();
        QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
        ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(
            a, firmwareFile(dir, "firmware.bin", 4000), false));
        ASSERT_TRUE(pumpUntil([&] { return completed.count() > 0; }, 60000));
        EXPECT_FALSE(adapter->firmware_update_get_result());
        EXPECT_EQ(adapter->firmware_update_get_data_frame(), 0) << "a failure drops the progress";
        EXPECT_EQ(connectedSerials(), QStringList{"KVFWFAIL"});
        EXPECT_EQ(adapter->currentUuid(), a);
        const QStringList called = members.names();
        EXPECT_EQ(called.count(QStringLiteral("Ctrl_LiveView_Start")), c.restarted ? 1 : 0)
            << called.join(' ').toStdString();
        // Set to true before the update, so false in the hidden case shows that the update turned
        // it off and did not bring it back.
        EXPECT_EQ(adapter->data().liveViewActive.load(), c.restarted);
    }
}

TEST_F(ConnectedCameras, FirmwareRequestsThatRunNothing) {
    connectAll({"KVFWNONE"});
    const QString a = adapter->currentUuid();
    QTemporaryDir dir;
    // Refused at once: no path, and one longer than the library's record holds.
    for (const QString& path : {QString(), QString(256, QChar('a'))}) {
        EXPECT_FALSE(adapter->adp_KRV_func_api_FirmwareUpdate_start(a, path, false));
        EXPECT_FALSE(adapter->isFwupProcessing());
        EXPECT_FALSE(adapter->firmware_update_get_result());
    }
    // An empty file: the run skips the library's update.
    QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
    // Unlike a bad path, an empty file is accepted: the start returns true and the completion
    // signal comes, but the result is a failure.
    ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(a, firmwareFile(dir, "empty.bin", 0), false));
    ASSERT_TRUE(pumpUntil([&] { return completed.count() > 0; }, 10000));
    EXPECT_FALSE(adapter->firmware_update_get_result());
    EXPECT_FALSE(adapter->isFwupProcessing());
    // The camera is not asked for anything belonging to the update, and it stays connected.
    EXPECT_EQ(camera(0).countOf(0x9406), 0u) << "no preparation asked for";
    EXPECT_EQ(connectedSerials(), QStringList{"KVFWNONE"});
}
