// The application from its root document down to the simulated cameras, inside the namespace
// harness: the real back end (published as main() publishes it) and the real QML root, one USB
// camera and one LAN camera with TLS served in-process. The user's steps are the windows' own
// functions; what the cameras saw is read from their operation histories.
#include "e2e_root_fixture.h"

#include <cstring>

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kCloseSession = 0x1003;
constexpr uint16_t kVendorCloseSession = 0x9103;

// The search lists USB and LAN cameras side by side: the user connects both.
class RootE2E : public krv::test::UsbAndLanRootApp {
protected:
    void connectBoth() { connectAll(); }
};

// The lines of the connection's log category, as the program writes them.
QStringList connectionLines;
QtMessageHandler previousHandler = nullptr;
void keepConnectionLines(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category != nullptr && std::strcmp(context.category, "karvotether.connection") == 0)
        connectionLines.append(text);
    if (previousHandler != nullptr)
        previousHandler(type, context, text);
}

// One USB camera and no LAN camera, on a network where the discovery runs; the connection's
// log lines kept from the start.
class UsbOnlyRootE2E : public krv::test::UsbRootApp {
protected:
    void SetUp() override {
        connectionLines.clear();
        previousHandler = qInstallMessageHandler(keepConnectionLines);
        UsbRootApp::SetUp();
    }
    void TearDown() override {
        UsbRootApp::TearDown();
        qInstallMessageHandler(previousHandler);
    }
};

// A USB camera whose settings cannot be read: its connection fails. The last session left the
// live-view and flash windows open.
class FailingUsbRootE2E : public krv::test::UsbRootApp {
protected:
    void prepareSettings(ApplicationSettings& s) override {
        s.setWinStateVisibleForWindow(ApplicationSettings::WinList_Live, true);
        s.setWinStateVisibleForWindow(ApplicationSettings::WinList_Flash, true);
    }
};

}  // namespace

// A connection that fails keeps the stored layout for the next one.
TEST_F(FailingUsbRootE2E, AFailedConnectionKeepsTheStoredWindowLayout) {
    waitForTheSearchList();
    if (IsSkipped() || HasFatalFailure())
        return;
    krv::sim::Fault refused;
    refused.kind = krv::sim::Fault::Kind::Respond;
    refused.code = 0x2002;
    camera->injectFault(0x9402, refused);
    for (QObject* item : adapter->searchList())
        item->setProperty("enable", true);
    QObject* list = window("searchCameraListWindow");
    QMetaObject::invokeMethod(list, "updateChecks");
    QMetaObject::invokeMethod(list, "start");
    ASSERT_TRUE(pumpUntil(
        [&] { return connectStatus() == Utilities::CamConnectSts_Error; }, 30000));
    // The failure is told, and the next search lists the camera again.
    EXPECT_TRUE(pumpUntil([&] {
        return takeBoxes(QStringLiteral("Failed to connect")) +
                   takeBoxes(QStringLiteral("Connect error_msg1")) >
               0;
    }));
    EXPECT_TRUE(pumpUntil([&] { return visible("searchCameraListWindow"); }, 30000));
    EXPECT_TRUE(settings->winStateVisibleForWindow(ApplicationSettings::WinList_Live));
    EXPECT_TRUE(settings->winStateVisibleForWindow(ApplicationSettings::WinList_Flash));
    EXPECT_FALSE(visible("mainWindow"));
}

// The search list shows the USB camera as soon as the USB pass has listed it, while the
// network discovery still runs; the user's Update then starts the next search once the
// discovery has reported its end, and the list shows the camera again.
TEST_F(UsbOnlyRootE2E, TheUsbCameraIsListedWhileTheNetworkDiscoveryGoesOn) {
    waitForTheSearchList();
    DeviceSearch* search = adapter->deviceSearch();
    EXPECT_TRUE(search->lanSearchRunning()) << "the list waited for the end of the discovery";
    EXPECT_TRUE(connectionLines.contains(QStringLiteral("search list shown")))
        << connectionLines.join(QStringLiteral(" | ")).toStdString();

    QObject* list = window("searchCameraListWindow");
    QMetaObject::invokeMethod(list, "update");
    EXPECT_FALSE(visible("searchCameraListWindow"));
    EXPECT_NE(search->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Stop)
        << "the new search was refused";
    ASSERT_TRUE(pumpUntil([&] { return visible("searchCameraListWindow"); }, 30000));
    EXPECT_EQ(adapter->searchList().size(), 1);
}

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
    // Both at once, as when a laptop leaves its dock: the LAN camera's loss makes the USB camera
    // current, whose reads then wait out the library's command limits (it does not flag a removal
    // beside a second camera). Its own loss drops them instead of waiting behind them.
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
