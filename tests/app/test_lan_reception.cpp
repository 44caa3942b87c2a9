// A picture shot on a simulated LAN camera, inside the namespace harness: the release with the PC
// as the file target ends as a file in the chosen folder equal to the camera's object.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"
#include "lan/lan_carrier.h"
#include "liveview/object_copy.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/globals.h"
#include "support/adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

struct FoundCamera {
    std::mutex mutex;
    std::condition_variable changed;
    bool seen = false;
    uint32_t index = 0;

    static void callback(uint32_t id, void* p1, void*, void* user) {
        auto* self = static_cast<FoundCamera*>(user);
        if (id != 1 || p1 == nullptr)
            return;
        PtpipDeviceInfo info;
        std::memcpy(&info, p1, sizeof info);
        std::lock_guard lock(self->mutex);
        self->seen = true;
        self->index = info.index;
        self->changed.notify_all();
    }
};

}  // namespace

TEST(LanReception, AReleaseLandsInTheFolder) {
    KRV_LAN_NAMESPACE(ns);
    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    ASSERT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr), 1);
    krv::sim::LanCarrierOptions options;
    options.address = ns.cameraAddresses[0];
    krv::sim::LanCarrier camera(
        krv::sim::makeCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath("default"))),
        options);
    camera.start();

    FoundCamera found;
    ASSERT_EQ(KRV_func_api_ptpip_Reg_Callback(1, &FoundCamera::callback, &found, nullptr), 0u);
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(3000, 3000, nullptr);
    auto table = std::make_unique<PnpDeviceTable>();
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    {
        std::unique_lock lock(found.mutex);
        ASSERT_TRUE(
            found.changed.wait_for(lock, std::chrono::seconds(10), [&] { return found.seen; }));
    }
    char uuidText[37] = {};
    int err = 0;
    ASSERT_EQ(
        KRV_func_api_SelectPnPDevice(found.index, nullptr, uuidText, nullptr, nullptr, 1, &err), 1)
        << err;
    KRV_func_api_ptpip_Delete_Callback(1, nullptr);
    const QString uuid = QString::fromLatin1(uuidText);

    QTemporaryDir folder;
    ApplicationSettings settings;
    settings.setStoreFolderType(ApplicationSettings::StoFolderType_User);
    settings.setStoreFolderUrl(folder.path());
    settings.setStoreFolderDate(ApplicationSettings::StoFolderDate_Off);
    settings.setStoreFolderCamera(ApplicationSettings::StoFolderCamera_Off);
    settings.setFolderNameType(ApplicationSettings::FolNameType_Default);
    setGlobalApplicationSettings(&settings);
    ObjectCopy objectCopy;
    setGlobalObjectCopy(&objectCopy);
    {
        DeviceAdapter adapter;
        setGlobalDeviceAdapter(&adapter);
        ASSERT_EQ(adapter.adp_KRV_func_api_ptpip_Set_Connection_Type(1),
                  DeviceAdapter::Ternary_True);
        adapter.deviceMutexFor(uuid);
        ASSERT_EQ(adapter.adp_KRV_func_api_OpenSession(uuid), DeviceAdapter::Ternary_True);
        CameraRecord record;
        adapter.collectDeviceInfo(int(found.index), uuid, uuid, false, &record);
        adapter.insertConnectedCamera(uuid, record);
        {
            std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
            ASSERT_TRUE(adapter.setCurrentCamera(uuid));
        }
        ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        ASSERT_TRUE(pumpUntil([&] { return adapter.callbackWorker()->isWorking(); }));

        KRV_STRUCT_REC_CTRL ctrl;
        std::memset(&ctrl, 0, sizeof ctrl);
        ctrl.code = 0x03000011;
        ASSERT_EQ(KRV_func_api_Rec_Ctrl_Release(&ctrl, uuidText, nullptr), 1);
        QDir dir(folder.path());
        ASSERT_TRUE(pumpUntil([&] { return dir.exists("P1000001.JPG"); }, 20000))
            << dir.entryList(QDir::Files | QDir::Hidden).join(",").toStdString();
        const auto handles = camera.camera().api().objects().handles(0xFFFFFFFF, 0);
        ASSERT_FALSE(handles.empty());
        const auto object = camera.camera().api().objects().find(handles.back());
        ASSERT_TRUE(object.has_value());
        const std::vector<uint8_t> bytes = krv::sim::ObjectStore::content(*object, 0, object->size);
        QFile file(dir.filePath("P1000001.JPG"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(bytes.size())));
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden).size(), 1);

        objectCopy.shutdown();
        adapter.adp_KRV_func_api_CloseSession(uuid);
        adapter.shutdownWorkers();
        setGlobalDeviceAdapter(nullptr);
    }
    setGlobalObjectCopy(nullptr);
    setGlobalApplicationSettings(nullptr);
    KRV_func_api_Finish();
    camera.stop();
}
