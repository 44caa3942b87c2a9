// The camera adapter's search, connection, loss, switching and firmware update against simulated
// USB cameras served in-process. Searches here run over USB only: a LAN pass belongs inside the
// namespace harness (test_lan_connect.cpp).
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"
#include "connection/library_pending.h"
#include "support/adapter_sim.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// The reads of the connect-data chain and of a camera's record come with the library's family
// issues; until the library has them the chain ends in an error.
bool chainReadable() {
    for (const char* name :
         {"KRV_func_api_CameraMode_GetCapability", "KRV_func_api_GetBatteryInfo",
          "KRV_func_api_Body_SettingInfo_Get_Individual_Id", "KRV_func_api_Get_HDMI_SDI_Status"}) {
        if (!pending::available(name))
            return false;
    }
    return true;
}

class AdapterConnect : public krv::test::AdapterSim {
protected:
    void SetUp() override {
        AdapterSim::SetUp();
        adapter->adp_KRV_func_api_Init();
    }

    // A USB search to its end; the items of the search list.
    QList<SearchCameraListItemObject*> searchUsb(bool addMode = false) {
        DeviceSearch* search = adapter->deviceSearch();
        EXPECT_TRUE(search->startSearch(false, addMode, DeviceSearch::DEVSEARCH_MODE_USB));
        EXPECT_TRUE(pumpUntil(
            [&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; },
            10000));
        QCoreApplication::processEvents();
        return items();
    }
    QList<SearchCameraListItemObject*> items() const {
        QList<SearchCameraListItemObject*> list;
        for (QObject* o : adapter->searchList())
            list.append(qobject_cast<SearchCameraListItemObject*>(o));
        return list;
    }
    SearchCameraListItemObject* itemOf(const QString& serial) const {
        for (SearchCameraListItemObject* item : items()) {
            if (item->devSerialNo() == serial)
                return item;
        }
        return nullptr;
    }
    QStringList connectedSerials() const {
        QStringList serials;
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        for (const CameraRecord& r : adapter->data().connectedCameras)
            serials.append(r.serialNo);
        return serials;
    }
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
        for (SearchCameraListItemObject* item : items())
            item->setEnable(serials.contains(item->devSerialNo()));
        return adapter->connectEnableDevice();
    }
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
    QSignalSpy listChanged(adapter.get(), &DeviceAdapter::searchListChanged);
    QSignalSpy status(adapter->deviceSearch(), &DeviceSearch::devSearchStatusChanged);
    const auto list = searchUsb();
    ASSERT_EQ(list.size(), 2);
    EXPECT_GE(listChanged.count(), 1);
    EXPECT_GE(status.count(), 2) << "Searching, then Stop";
    const bool idRead = pending::available("KRV_func_api_Body_SettingInfo_Get_Individual_Id");
    for (int i = 0; i < 2; ++i) {
        SearchCameraListItemObject* item = list[i];
        EXPECT_EQ(item->devSerialNo(), i == 0 ? "KVSEARCHA" : "KVSEARCHB");
        EXPECT_EQ(item->connectMode(), SearchCameraListItemObject::CONNECT_USB);
        EXPECT_EQ(item->devIndex(), i);
        EXPECT_TRUE(item->enable());
        EXPECT_TRUE(item->authorize());
        EXPECT_EQ(item->devMakerName(), QStringLiteral("KARVO"));
        EXPECT_TRUE(item->devicePathText().contains(QStringLiteral("#vid_4b52&pid_2382#")));
        if (idRead) {
            EXPECT_FALSE(item->devFrlyName().isEmpty()) << "the individual id";
        }
    }
    // The brief connection of the id read leaves nothing connected.
    EXPECT_TRUE(connectedSerials().isEmpty());
    char uuid[37] = {};
    EXPECT_EQ(KRV_func_api_IsConnectedUSBDevice(list[0]->devicePath(), uuid), 0);
}

TEST_F(AdapterConnect, AnAddSearchWithoutCamerasMakesOnePass) {
    QSignalSpy status(adapter->deviceSearch(), &DeviceSearch::devSearchStatusChanged);
    const auto list = searchUsb(true);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(adapter->deviceSearch()->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Stop);
    EXPECT_TRUE(adapter->deviceSearch()->addSearchMode());
}

TEST_F(AdapterConnect, OnlyTheCheckedCameraIsConnected) {
    addProfileCamera("power_saving", "KVCHECKA");
    addProfileCamera("power_saving", "KVCHECKB");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 2);
    QSignalSpy connected(adapter.get(), &DeviceAdapter::isCamerasConnectedChanged);
    EXPECT_EQ(connectOnly({QStringLiteral("KVCHECKB")}), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), QStringList{QStringLiteral("KVCHECKB")});
    EXPECT_EQ(adapter->data().pnpDeviceTable->count, 1u) << "B alone, in the first slot";
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->currentUuid(), uuidOf(QStringLiteral("KVCHECKB")));
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), QStringLiteral("KVCHECKB"));
    EXPECT_EQ(camera(0).countOf(0x9102), 1u) << "only the individual-id read opened A";
    ASSERT_TRUE(waitForConnectEnd());
    if (chainReadable()) {
        EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);
    }
}

TEST_F(AdapterConnect, TheOnlyCameraRefusingItsSessionFailsTheConnection) {
    krv::sim::Camera& cam = addProfileCamera("power_saving", "KVREFUSE");
    startWorker();
    ASSERT_EQ(searchUsb().size(), 1);
    krv::sim::Fault refuse;
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x2002;
    cam.injectFault(0x9102, refuse);
    const size_t closes = cam.countOf(0x9103);
    EXPECT_EQ(connectOnly({QStringLiteral("KVREFUSE")}), DeviceAdapter::Ternary_False);
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Error);
    EXPECT_EQ(cam.countOf(0x9103), closes + 1) << "CloseSession(\"All\")";
    EXPECT_FALSE(adapter->isCamerasConnected());
}
