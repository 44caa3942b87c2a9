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

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "lan/lan_carrier.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/adapter_sim.h"
#include "support/lan_adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;


// Runs the whole receive path in one process: a simulated camera is served in the network
// namespace, found by the search and adopted by a DeviceAdapter, and one release through the API
// then leads to a file on disk. The settings, the ObjectCopy and the adapter are handed over as
// global pointers to locals of this test, so each is set before the release and cleared before its
// object goes out of scope. The camera's own object store supplies the expected bytes.
TEST(LanReception, AReleaseLandsInTheFolder) {
    KRV_LAN_NAMESPACE(ns);
    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    ASSERT_TRUE(krv::test::bindLanSearch(ns));
    auto camera = krv::test::serveLanCamera(
        ns, 0, krv::sim::loadProfile(krv::sim::builtinProfilePath("default")));
    const krv::test::SelectedLanCamera selected = krv::test::selectFirstLanCamera();
    ASSERT_FALSE(selected.uuid.isEmpty());
    const QString uuid = selected.uuid;
    // Named so that the pointer given to the release call stays valid.
    const QByteArray uuid8 = uuid.toLatin1();

    QTemporaryDir folder;
    ApplicationSettings settings;
    settings.setStoreFolderType(ApplicationSettings::StoFolderType_User);
    settings.setStoreFolderUrl(folder.path());
    // With the date and camera folders off, the picture is expected directly in the chosen folder,
    // where the checks below look.
    settings.setStoreFolderDate(ApplicationSettings::StoFolderDate_Off);
    settings.setStoreFolderCamera(ApplicationSettings::StoFolderCamera_Off);
    settings.setFolderNameType(ApplicationSettings::FolNameType_Default);
    setGlobalApplicationSettings(&settings);
    ObjectCopy objectCopy;
    setGlobalObjectCopy(&objectCopy);
    {
        DeviceAdapter adapter;
        setGlobalDeviceAdapter(&adapter);
        ASSERT_TRUE(krv::test::adoptLanCamera(adapter, selected));

        KRV_STRUCT_REC_CTRL ctrl;
        // Every field but the code goes in as zero.
        std::memset(&ctrl, 0, sizeof ctrl);
        ctrl.code = 0x03000011;
        ASSERT_EQ(KRV_func_api_Rec_Ctrl_Release(&ctrl, uuid8.constData(), nullptr), 1);
        QDir dir(folder.path());
        // The release returns before the file is there, so events are pumped for up to 20 s. The
        // content is read as soon as the name exists, so the name may appear only once the file is
        // complete.
        ASSERT_TRUE(pumpUntil([&] { return dir.exists("P1000001.JPG"); }, 20000))
            << dir.entryList(QDir::Files | QDir::Hidden).join(",").toStdString();
        const auto handles = camera->camera().api().objects().handles(0xFFFFFFFF, 0);
        ASSERT_FALSE(handles.empty());
        // The last handle listed is taken as the new picture.
        const auto object = camera->camera().api().objects().find(handles.back());
        ASSERT_TRUE(object.has_value());
        const std::vector<uint8_t> bytes = krv::sim::ObjectStore::content(*object, 0, object->size);
        QFile file(dir.filePath("P1000001.JPG"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(bytes.size())));
        // Hidden files count too, so a temporary file left beside the picture fails here.
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden).size(), 1);

        // Copying ends first, then the session, then the workers, all while the adapter and the
        // camera still exist.
        objectCopy.shutdown();
        adapter.adp_KRV_func_api_CloseSession(uuid);
        adapter.shutdownWorkers();
        setGlobalDeviceAdapter(nullptr);
    }
    setGlobalObjectCopy(nullptr);
    setGlobalApplicationSettings(nullptr);
    KRV_func_api_Finish();
    camera->stop();
}
