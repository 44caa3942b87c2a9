// The application from its root document down to the simulated cameras, inside the namespace
// harness: the real back end (published as main() publishes it) and the real QML root, one USB
// camera and one LAN camera with TLS served in-process. The user's steps are the windows' own
// functions; what the cameras saw is read from their operation histories.
#include "e2e_root_fixture.h"
#include "https_test_server.h"
#include "shell/dialogs/password_input.h"
#include "shell/versioncheck/xml_download_manager.h"
#include "support/connection_lines.h"

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

#include <cstdio>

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

// One USB camera and no LAN camera, on a network where the discovery runs; the connection's
// log lines kept from the start.
class UsbOnlyRootE2E : public krv::test::UsbRootApp {
protected:
    krv::test::ConnectionLines connectionLines;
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

// One USB camera, the network discovery running beside it, and the library's log on the
// standard error stream, which the fixture keeps from the start.
class DiscoveryLogRootE2E : public krv::test::UsbRootApp {
protected:
    void prepareSettings(ApplicationSettings& s) override {
        s.setDebugEnable(true);
        s.setSdkDbgType(ApplicationSettings::SdkDbgType_DbgOutput);
    }
    void SetUp() override {
        ASSERT_TRUE(log.open());
        std::fflush(stderr);
        savedStderr = ::dup(STDERR_FILENO);
        ::dup2(log.handle(), STDERR_FILENO);
        UsbRootApp::SetUp();
    }
    void TearDown() override {
        UsbRootApp::TearDown();
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    // What the library wrote so far.
    QString libraryLog() {
        std::fflush(stderr);
        QFile file(log.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryFile log;
    int savedStderr = -1;
};

// Every page the program hands to the desktop lands here instead of in a browser.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The update server (a local one, trusted) offers a newer version at the start.
class VersionUpRootE2E : public krv::test::UsbRootApp {
protected:
    void prepareSettings(ApplicationSettings& s) override {
        s.setVersionCheckType(ApplicationSettings::VerChkType_On);
    }
    void SetUp() override {
        server.route("/update.xml",
                     {200, {},
                      "<?xml version=\"1.0\"?><update><productName>KARVO Zareru</productName>"
                      "<model name=\"KZ\"><major>9</major><minor>1</minor><build>0</build>"
                      "<revision>0</revision><importance>H</importance><notice>n</notice>"
                      "<address>https://dl.karvo.invalid/new</address></model></update>"});
        qputenv(XmlDownloadManager::kUpdateUrlVariable, server.url("/update.xml").toUtf8());
        QSslConfiguration tls = savedTls;
        tls.addCaCertificate(cert.certificate);
        QSslConfiguration::setDefaultConfiguration(tls);
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &pages, "open");
        UsbRootApp::SetUp();
    }
    void TearDown() override {
        UsbRootApp::TearDown();
        for (const char* scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        qunsetenv(XmlDownloadManager::kUpdateUrlVariable);
        QSslConfiguration::setDefaultConfiguration(savedTls);
    }

    PageRecorder pages;
    QSslConfiguration savedTls = QSslConfiguration::defaultConfiguration();
    karvotether::test::TestCertificate cert = karvotether::test::makeTestCertificate();
    karvotether::test::HttpsTestServer server{cert};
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
    startEveryListedCamera();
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
    EXPECT_TRUE(connectionLines.now().contains(QStringLiteral("search list shown")))
        << connectionLines.now().join(QStringLiteral(" | ")).toStdString();
    // A discovery that never reports its end is given up only after its whole time: made far
    // longer than this test waits, only the discovery's report can start the held search.
    ASSERT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(10000, 3600000),
              DeviceAdapter::Ternary_True);

    QObject* list = window("searchCameraListWindow");
    QMetaObject::invokeMethod(list, "update");
    EXPECT_FALSE(visible("searchCameraListWindow"));
    EXPECT_NE(search->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Stop)
        << "the new search was refused";
    ASSERT_TRUE(pumpUntil([&] { return visible("searchCameraListWindow"); }, 30000));
    EXPECT_EQ(adapter->searchList().size(), 1);
}

// The program's shut-down stops the network discovery that outlives the search, rather than
// leaving it to run its time.
TEST_F(DiscoveryLogRootE2E, TheShutDownStopsTheNetworkDiscovery) {
    waitForTheSearchList();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(adapter->deviceSearch()->lanSearchRunning());
    program->shutDown();
    ASSERT_TRUE(pumpUntil([&] { return libraryLog().contains(QStringLiteral("M-Search End")); },
                          30000));
    EXPECT_TRUE(libraryLog().contains(QStringLiteral("M-Search Cancel")));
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
    const QString second = rows.at(1).value<QObject*>()->property("cameraSerialNo").toString();
    const QString before = adapter->camName();
    QMetaObject::invokeMethod(list, "selectRow", Q_ARG(QVariant, 1));
    ASSERT_TRUE(pumpUntil(
        [&] { return connectStatus() == Utilities::CamConnectSts_SuccessBackground; }, 15000));
    EXPECT_NE(adapter->camName(), before);
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), second);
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

// The preferences' password change is for LAN cameras only: beside the USB camera the LAN
// camera is the one listed, so a click on Change opens its dialog at once.
TEST_F(RootE2E, ThePasswordChangeOffersOnlyTheLanCamera) {
    connectBoth();
    if (IsSkipped() || HasFatalFailure())
        return;
    const auto pressMiddle = [](QQuickWindow* window, QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // The pointer comes to the button first, as a user's does.
        QTest::mouseMove(window, at);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    };
    pressMiddle(quickWindow("mainWindow"), mainItem("settingButton"));
    ASSERT_TRUE(pumpUntil([&] { return visible("preferenceWindow"); }));
    QQuickWindow* preferences = quickWindow("preferenceWindow");
    QQuickItem* change = findItem(preferences->contentItem(), QStringLiteral("btnPassword"));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return change->isVisible() && change->isEnabled(); }))
        << "no password row over the LAN";
    pressMiddle(preferences, change);
    PasswordInput* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<PasswordInput*>(w);
            if (shown != nullptr && shown->isVisible())
                dialog = shown;
        }
        return dialog != nullptr;
    }, 5000)) << "no dialog: the choice lists more than the LAN camera";
    EXPECT_EQ(dialog->serialNo().toStdString(), lanSerial);
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 3) << "the change dialog";
    dialog->buttonCancelClicked();
}

// Yes in the offer of a newer version opens its page, closes the search and ends the program.
TEST_F(VersionUpRootE2E, YesOpensTheDownloadPageAndEndsTheProgram) {
    waitForTheSearchList();
    if (IsSkipped() || HasFatalFailure())
        return;
    auto* dialog = qobject_cast<QQuickWindow*>(mainObject()->property("versionUpDialog").value<QObject*>());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return dialog->isVisible(); }, 30000)) << server.requests();
    QQuickItem* yes = findItem(dialog->contentItem(), QStringLiteral("yesButton"));
    ASSERT_NE(yes, nullptr);
    QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier,
                      yes->mapToScene(QPointF(yes->width() / 2, yes->height() / 2)).toPoint());
    EXPECT_EQ(pages.opened, QList<QUrl>{QUrl(QStringLiteral("https://dl.karvo.invalid/new"))});
    EXPECT_FALSE(visible("searchCameraListWindow"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(pumpUntil([&] { return quits > 0; }));
}

#include "test_e2e_root.moc"
