// The camera adapter's LAN search, connection and loss against simulated LAN cameras, inside the
// namespace harness: the cameras found are listed, the checked ones connected one by one, and a
// camera whose connection drops is reported lost.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "camerasettings/flash_adapter.h"
#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"
#include "connection/dispatch_table.h"
#include "lan/camera_commands.h"
#include "lan/lan_carrier.h"
#include "liveview/object_copy.h"
#include "model/profile.h"
#include "shell/startup/globals.h"
#include "support/adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

class LanConnect : public ::testing::Test {
protected:
    void SetUp() override {
        KRV_func_api_Init();
        adapter = std::make_unique<DeviceAdapter>();
        flash = std::make_unique<FlashAdapter>();
        objectCopy = std::make_unique<ObjectCopy>();
        setGlobalDeviceAdapter(adapter.get());
        setGlobalFlashAdapter(flash.get());
        setGlobalObjectCopy(objectCopy.get());
    }
    void TearDown() override {
        adapter->deviceSearch()->joinThreads();
        adapter->shutdownWorkers();
        setGlobalObjectCopy(nullptr);
        setGlobalFlashAdapter(nullptr);
        setGlobalDeviceAdapter(nullptr);
        adapter.reset();
        flash.reset();
        objectCopy.reset();
        KRV_func_api_Finish();
        for (auto& camera : cameras)
            camera->stop();
    }

    // A camera of the default profile on the harness's next camera address.
    krv::sim::LanCarrier& serveCamera(const krv::test::LanNamespace& ns, const std::string& serial,
                                      const std::string& mac) {
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
        // The library tells found cameras apart by their friendly names.
        const std::string name = "KV-" + serial;
        profile.identity.serial = serial;
        profile.identity.mac = mac;
        profile.identity.friendlyName = name;
        profile.document["identity"]["serial"] = serial;
        profile.document["identity"]["mac"] = mac;
        profile.document["identity"]["friendlyName"] = name;
        krv::sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses.at(cameras.size());
        cameras.push_back(
            std::make_unique<krv::sim::LanCarrier>(krv::sim::makeCamera(profile), options));
        cameras.back()->start();
        return *cameras.back();
    }

    // The worker and the library's callbacks, the LAN chosen, the search bound to the library's
    // end of the link.
    void startAdapter(const krv::test::LanNamespace& ns) {
        ASSERT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr), 1);
        KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(3000, 3000, nullptr);
        ASSERT_EQ(adapter->adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        ASSERT_TRUE(pumpUntil([&] {
            auto* worker = adapter->callbackWorker();
            return worker != nullptr && worker->isWorking();
        }));
        adapter->callbackWorker()->setDispatchRecorder(
            [this](const DispatchRow&, const QueuedRequest& item) {
                std::lock_guard lock(recordMutex);
                dispatched.push_back(item.code);
                return false;
            });
    }

    // A LAN search until `n` cameras are listed; the items.
    QList<SearchCameraListItemObject*> searchLan(int n) {
        DeviceSearch* search = adapter->deviceSearch();
        EXPECT_TRUE(search->startSearch(false, false, DeviceSearch::DEVSEARCH_MODE_LAN));
        EXPECT_TRUE(pumpUntil([&] { return adapter->searchList().size() >= n; }, 15000));
        QList<SearchCameraListItemObject*> list;
        for (QObject* o : adapter->searchList())
            list.append(qobject_cast<SearchCameraListItemObject*>(o));
        return list;
    }
    QStringList connectedSerials() const {
        QStringList serials;
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        for (const CameraRecord& r : adapter->data().connectedCameras)
            serials.append(r.serialNo);
        serials.sort();
        return serials;
    }
    QString uuidOf(const QString& serial) const {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        const auto& connected = adapter->data().connectedCameras;
        for (auto it = connected.cbegin(); it != connected.cend(); ++it) {
            if (it->serialNo == serial)
                return it.key();
        }
        return QString();
    }
    int dispatchedCount(qint32 code) {
        std::lock_guard lock(recordMutex);
        return int(std::count(dispatched.begin(), dispatched.end(), code));
    }

    std::unique_ptr<DeviceAdapter> adapter;
    std::unique_ptr<FlashAdapter> flash;
    std::unique_ptr<ObjectCopy> objectCopy;
    std::vector<std::unique_ptr<krv::sim::LanCarrier>> cameras;
    std::mutex recordMutex;
    std::vector<qint32> dispatched;
};

}  // namespace

TEST_F(LanConnect, TwoCamerasAreListedConnectedAndTheirLossesReported) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVLANA", "024B520000A1");
    serveCamera(ns, "KVLANB", "024B520000A2");
    startAdapter(ns);

    const auto list = searchLan(2);
    ASSERT_EQ(list.size(), 2);
    QStringList listed;
    for (SearchCameraListItemObject* item : list) {
        listed.append(item->devSerialNo());
        EXPECT_EQ(item->connectMode(), SearchCameraListItemObject::CONNECT_LAN);
        EXPECT_TRUE(item->enable());
    }
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"KVLANA", "KVLANB"}));
    adapter->deviceSearch()->stopSearch();

    QSignalSpy cameraList(adapter.get(), &DeviceAdapter::cameraListChanged);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), (QStringList{"KVLANA", "KVLANB"}));
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->connectionType(), 1);
    // The first camera connected became current; the second left it so.
    const QString current = adapter->currentUuid();
    ASSERT_FALSE(current.isEmpty());
    const QString currentSerial = adapter->camCurrentSelectedSerialNo();
    EXPECT_EQ(uuidOf(currentSerial), current);
    pumpUntil([&] { return cameraList.count() >= 2; });
    EXPECT_GE(cameraList.count(), 2) << "one list change per camera";
    // The current camera's capabilities and state are read.
    ASSERT_TRUE(pumpUntil(
        [&] {
            const int s = adapter->camConnectStatus();
            return s == CameraValues::CamConnectSts_Success ||
                   s == CameraValues::CamConnectSts_Error;
        },
        20000));
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);

    // The other camera's connection drops: it goes, no search is queued, the current one stays.
    const QString otherSerial = currentSerial == "KVLANA" ? "KVLANB" : "KVLANA";
    cameras.at(otherSerial == "KVLANA" ? 0 : 1)->ptpip().dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials().size() == 1; }, 15000));
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(connectedSerials(), QStringList{currentSerial});
    EXPECT_EQ(adapter->currentUuid(), current);
    EXPECT_EQ(dispatchedCount(qint32(0xFFFF0307)), 0) << "a LAN loss queues no search";
    EXPECT_TRUE(adapter->isCamerasConnected());

    // The current camera's connection drops too: nothing is left.
    cameras.at(currentSerial == "KVLANA" ? 0 : 1)->ptpip().dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return !adapter->isCamerasConnected(); }, 15000));
    EXPECT_TRUE(connectedSerials().isEmpty());
    EXPECT_TRUE(adapter->camCurrentSelectedSerialNo().isEmpty());
    EXPECT_EQ(adapter->connectionType(), 1);
    EXPECT_FALSE(adapter->ptpip_camera_is_connect_by_lan_wifi()) << "the disconnect clears it";
}
