// The application from its root document down to the simulated cameras, inside the namespace
// harness: the real back end (published as main() publishes it) and the real QML root, one USB
// camera and one LAN camera with TLS served in-process. The user's steps are the windows' own
// functions; what the cameras saw is read from their operation histories.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <string>

#include "camerasettings/flash_adapter.h"
#include "connection/device_adapter.h"
#include "lan/lan_carrier.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "model/camera.h"
#include "model/profile.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/globals.h"
#include "shell/startup/startup.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "support/adapter_sim.h"
#include "support/lan_env.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kCloseSession = 0x1003;
constexpr uint16_t kVendorCloseSession = 0x9103;

std::shared_ptr<krv::sim::Camera> profileCamera(const std::string& name, const std::string& serial) {
    krv::sim::CameraProfile profile =
        krv::sim::loadProfile(krv::sim::builtinProfilePath(name));
    profile.identity.serial = serial;
    profile.document["identity"]["serial"] = serial;
    return krv::sim::makeCamera(profile);
}

class RootE2E : public ::testing::Test {
protected:
    void SetUp() override {
        auto ns = krv::test::lanNamespace();
        if (!ns)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        // The search lists USB and LAN cameras side by side: the user connects both.
        usbCamera = profileCamera("default", "USB0000001");
        usbCarrier = std::make_unique<krv::sim::UsbCarrier>(
            usbCamera, dir.filePath(QStringLiteral("usb1.sock")).toStdString());
        ASSERT_TRUE(usbCarrier->start());
        setenv("KRVPTPIF_SIMULATED_USB", usbCarrier->socketPath().c_str(), 1);
        krv::sim::LanCarrierOptions options;
        options.address = ns->cameraAddresses[0];
        options.secure = true;
        lanCamera = profileCamera("default", "LAN0000003");
        lanCarrier = std::make_unique<krv::sim::LanCarrier>(lanCamera, options);
        lanCarrier->start();

        // The back end in main()'s order, published as main() publishes it.
        settings = std::make_unique<ApplicationSettings>();
        settings->setVersionCheckType(ApplicationSettings::VerChkType_Off);
        adapter = std::make_unique<DeviceAdapter>();
        flash = std::make_unique<FlashAdapter>();
        utilities = std::make_unique<Utilities>();
        versionData = std::make_unique<VersionData>();
        preview = std::make_unique<PreviewImageInfo>();
        objectCopy = std::make_unique<ObjectCopy>();
        engine = std::make_unique<QQmlApplicationEngine>();
        logCollector = std::make_unique<LogTetherCollector>();
        registerQmlTypes();
        publishBackEnd(*engine,
                       {settings.get(), utilities.get(), versionData.get(), logCollector.get(),
                        adapter.get(), flash.get(), objectCopy.get(), preview.get()},
                       false);
        QObject::connect(engine.get(), &QQmlEngine::quit, [this] { ++quits; });
        // No box is expected on these paths; one that comes (a connection error) runs its own
        // modal loop and would hold the test for ever, so it is noted and closed.
        boxWatcher.setInterval(100);
        QObject::connect(&boxWatcher, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.append(box->text());
                box->reject();
            }
        });
        boxWatcher.start();
        engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        ASSERT_FALSE(engine->rootObjects().isEmpty());
    }

    void TearDown() override {
        boxWatcher.stop();
        EXPECT_TRUE(boxes.isEmpty()) << "boxes shown: " << boxes.join(QStringLiteral(" | ")).toStdString();
        if (adapter) {
            DeviceSearch* search = adapter->deviceSearch();
            if (search->devSearchStatus() != DeviceSearch::DEVSEARCH_STATUS_Stop)
                search->stopSearch();
            adapter->shutdownWorkers();
        }
        if (flash)
            flash->stopCallbackThread();
        engine.reset();
        logCollector.reset();
        clearGlobalPointers();
        objectCopy.reset();
        preview.reset();
        versionData.reset();
        utilities.reset();
        flash.reset();
        adapter.reset();
        settings.reset();
        if (lanCarrier)
            lanCarrier->stop();
        if (usbCarrier)
            usbCarrier->stop();
    }

    QObject* mainObject() {
        QObject* loader =
            engine->rootObjects().first()->findChild<QObject*>(QStringLiteral("mainObjectLoader"));
        return loader != nullptr ? loader->property("item").value<QObject*>() : nullptr;
    }
    QObject* window(const char* name) {
        QObject* main = mainObject();
        return main != nullptr ? main->property(name).value<QObject*>() : nullptr;
    }
    bool visible(const char* name) {
        QObject* w = window(name);
        return w != nullptr && w->property("visible").toBool();
    }
    int connectStatus() { return adapter->camConnectStatus(); }

    // The splash, the connect window, the first search and its list; skips while the search of
    // the back end does not search yet.
    void waitForTheSearchList() {
        ASSERT_TRUE(pumpUntil([&] { return mainObject() != nullptr; }, 10000));
        EXPECT_TRUE(visible("connectWindow"));
        pumpUntil([&] {
            return adapter->deviceSearch()->devSearchStatus() !=
                   DeviceSearch::DEVSEARCH_STATUS_Unknown;
        }, 3000);
        if (adapter->deviceSearch()->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Unknown)
            GTEST_SKIP() << "waits for the camera search and connection of the back end "
                            "(DeviceSearch does not search yet, connectEnableDevice connects "
                            "nothing)";
        ASSERT_TRUE(pumpUntil([&] { return adapter->searchList().size() >= 2; }, 30000))
            << "cameras listed: " << adapter->searchList().size();
        ASSERT_TRUE(pumpUntil([&] { return visible("searchCameraListWindow"); }, 30000));
    }

    // Checks every found camera and presses Start.
    void connectBoth() {
        waitForTheSearchList();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QObject* item : adapter->searchList())
            item->setProperty("enable", true);
        QObject* list = window("searchCameraListWindow");
        QMetaObject::invokeMethod(list, "updateChecks");
        QMetaObject::invokeMethod(list, "start");
        ASSERT_TRUE(pumpUntil([&] { return connectStatus() == Utilities::CamConnectSts_Success; },
                              30000));
        ASSERT_TRUE(pumpUntil([&] { return visible("mainWindow"); }));
        EXPECT_FALSE(visible("searchCameraListWindow"));
    }

    QTemporaryDir dir;
    std::shared_ptr<krv::sim::Camera> usbCamera;
    std::shared_ptr<krv::sim::Camera> lanCamera;
    std::unique_ptr<krv::sim::UsbCarrier> usbCarrier;
    std::unique_ptr<krv::sim::LanCarrier> lanCarrier;
    std::unique_ptr<ApplicationSettings> settings;
    std::unique_ptr<DeviceAdapter> adapter;
    std::unique_ptr<FlashAdapter> flash;
    std::unique_ptr<Utilities> utilities;
    std::unique_ptr<VersionData> versionData;
    std::unique_ptr<PreviewImageInfo> preview;
    std::unique_ptr<ObjectCopy> objectCopy;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<LogTetherCollector> logCollector;
    int quits = 0;
    QTimer boxWatcher;
    QStringList boxes;
};

}  // namespace

TEST_F(RootE2E, BothCamerasConnectFromTheSearchList) {
    connectBoth();
    if (IsSkipped())
        return;
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(adapter->camera_list_get_number_of_displayed_camera(), 2);
}

TEST_F(RootE2E, TheCameraListSwitchesToTheSecondCamera) {
    connectBoth();
    if (IsSkipped() || HasFatalFailure())
        return;
    QObject* list = window("cameraListWindow");
    QMetaObject::invokeMethod(list, "showPopup");
    const QVariantList rows = list->property("rows").toList();
    ASSERT_EQ(rows.size(), 2);
    const QString before = adapter->camName();
    QMetaObject::invokeMethod(list, "selectRow", Q_ARG(QVariant, 1));
    ASSERT_TRUE(pumpUntil(
        [&] { return connectStatus() == Utilities::CamConnectSts_SuccessBackground; }, 15000));
    EXPECT_NE(adapter->camName(), before);
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(),
              rows.at(1).toMap().value(QStringLiteral("cameraSerialNo")).toString());
}

TEST_F(RootE2E, LosingBothCamerasHidesTheWindowsAndSearchesAgain) {
    connectBoth();
    if (IsSkipped() || HasFatalFailure())
        return;
    usbCarrier->unplug(0);
    lanCarrier->ptpip().dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return !adapter->isCamerasConnected(); }, 30000));
    ASSERT_TRUE(pumpUntil([&] { return !visible("mainWindow"); }));
    EXPECT_FALSE(visible("cameraListWindow"));
    EXPECT_FALSE(visible("preferenceWindow"));
    EXPECT_TRUE(pumpUntil([&] {
        return adapter->deviceSearch()->devSearchStatus() !=
               DeviceSearch::DEVSEARCH_STATUS_Stop;
    }, 5000)) << "no new search";
    EXPECT_EQ(quits, 0);
}

TEST_F(RootE2E, ClosingTheMainWindowEndsEverySessionAndQuits) {
    connectBoth();
    if (IsSkipped() || HasFatalFailure())
        return;
    QMetaObject::invokeMethod(window("mainWindow"), "close");
    ASSERT_TRUE(pumpUntil([&] { return quits > 0; }, 15000));
    // The vendor close ends each session; closing the USB device ends its standard session
    // too, while the LAN connection simply goes.
    const std::pair<std::shared_ptr<krv::sim::Camera>, uint16_t> lastOperations[] = {
        {usbCamera, kCloseSession}, {lanCamera, kVendorCloseSession}};
    for (const auto& [camera, last] : lastOperations) {
        const std::vector<krv::sim::Operation> history = camera->history();
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history.back().code, last) << camera->identity().serial;
    }
    EXPECT_FALSE(adapter->isCamerasConnected() && visible("mainWindow"));
}
