// Shows the flash window for a screenshot under Xvfb (see screenshot.sh) on the real flash
// adapter over a simulated camera with a flash unit, served in-process: "flash_compact",
// "flash_mode_list" (folded, with the Flash Mode list open),
// "flash_full" (the camera's wireless mode on, four group rows), "flash_slider_popup" (group A's
// manual output) or "flash_mask" (the camera shows its menu); flash_screens.qml sets each scene
// up; or "settings_file_refused": a file holding another model's settings block (made by the
// simulator's own block writer) restored from the preferences' camera-setting button, the file
// chooser answered with it, so that the failure box shows with its reason. The second argument
// is the language (default English). Quits after five minutes.
#include <QApplication>
#include <QFile>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <mutex>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "krvptpif.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/profile.h"
#include "model/setup_files.h"
#include "screen_shell.h"
#include "support/file_chooser.h"
#include "usb/usb_carrier.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "flash_compact");
    QTemporaryDir folder;
    krv::sim::CameraProfile profile =
        krv::sim::loadProfile(krv::sim::builtinProfilePath("flash"));
    auto camera = krv::sim::makeCamera(profile);
    const bool folded = shell.what == QStringLiteral("flash_compact")
                        || shell.what == QStringLiteral("flash_mode_list");
    if (!folded) {
        // Wireless on, as the camera was left.
        auto s = camera->api().settings().get(0x02000118);
        s->value = 2;
        camera->api().settings().define(*s);
    }
    krv::sim::UsbCarrier carrier(camera, folder.filePath(QStringLiteral("cam.sock")).toStdString());
    carrier.start();
    setenv("KRVPTPIF_SIMULATED_USB", carrier.socketPath().c_str(), 1);
    KRV_func_api_Init();

    DeviceAdapter adapter;
    FlashAdapter flash;
    setGlobalDeviceAdapter(&adapter);
    setGlobalFlashAdapter(&flash);
    PnpDeviceTable table;
    std::memset(&table, 0, sizeof table);
    int err = 0;
    KRV_func_api_GetPnPDeviceInfo(&table, &err);
    char uuid8[37] = {};
    const bool selected = KRV_func_api_SelectPnPDevice(0, &table, uuid8, nullptr, nullptr, 0, &err) == 1;
    for (uint32_t j = 0; j < table.count; ++j)
        free(table.device_path[j]);
    if (!selected)
        qFatal("the simulated camera cannot be selected");
    const QString uuid = QString::fromLatin1(uuid8);
    adapter.deviceMutexFor(uuid);
    if (adapter.adp_KRV_func_api_OpenSession(uuid) != DeviceAdapter::Ternary_True)
        qFatal("no session with the simulated camera");
    CameraRecord record;
    adapter.collectDeviceInfo(0, QStringLiteral("usb:0"), uuid, false, &record);
    adapter.insertConnectedCamera(uuid, record);
    {
        std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
        adapter.setCurrentCamera(uuid);
    }
    flash.adp_KRV_func_api_Strobe_GetCapability();
    flash.adp_KRV_func_api_Strobe2_GetCapability();

    QQmlContext* root = shell.engine.rootContext();
    root->setContextProperty(QStringLiteral("deviceAdapter"), &adapter);
    root->setContextProperty(QStringLiteral("flashAdapter"), &flash);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    root->setContextProperty(QStringLiteral("cameraUuid"), uuid);

    // The file the user picks: another model's block.
    const QString foreign = folder.filePath(QStringLiteral("other_model.dat"));
    {
        const std::vector<uint8_t> block = krv::sim::SetupFiles::makeBlock("KV-T9", 64 * 1024, 3);
        QFile f(foreign);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(foreign));
        f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size()));
    }
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] { krv::test::answerFileDialog(foreign); });
    chooser.start(100);
    shell.engine.load(QUrl::fromLocalFile(QStringLiteral(KT_FLASH_SCENES_QML)));
    const int rc = QApplication::exec();
    shell.engine.clearComponentCache();
    adapter.shutdownWorkers();
    setGlobalFlashAdapter(nullptr);
    setGlobalDeviceAdapter(nullptr);
    KRV_func_api_Finish();
    carrier.stop();
    return rc;
}
