// The camera adapter's LAN search, connection and loss against simulated LAN cameras, inside the
// namespace harness: the cameras found are listed, the checked ones connected one by one, and a
// camera whose connection drops is reported lost.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "adapter/adapter_globals.h"
#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "lan/camera_commands.h"
#include "lan/camera_password.h"
#include "lan/certificate.h"
#include "lan/lan_carrier.h"
#include "lan/ssdp_responder.h"
#include "model/camera_uuid.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/profile.h"
#include "shell/dialogs/password_input.h"
#include "support/adapter_sim.h"
#include "support/camsim_process.h"
#include "support/connection_lines.h"
#include "support/lan_adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// How a test wants its camera: TLS, a password policy (none: every access accepted; an empty
// optional inside: no password set yet), a friendly name of its own.
struct CameraSetup {
    bool secure = false;
    std::optional<std::optional<std::string>> password;
    std::string friendlyName;
};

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
        closeAdapter();
        KRV_func_api_Finish();
        for (auto& camera : cameras)
            camera->stop();
    }
    // The adapter's end, as the program's shut-down and exit make it; once.
    void closeAdapter() {
        if (!adapter)
            return;
        adapter->deviceSearch()->joinThreads();
        adapter->shutdownWorkers();
        setGlobalObjectCopy(nullptr);
        setGlobalFlashAdapter(nullptr);
        setGlobalDeviceAdapter(nullptr);
        adapter.reset();
        flash.reset();
        objectCopy.reset();
    }

    // A camera of the default profile on the harness's next camera address.
    krv::sim::LanCarrier& serveCamera(const krv::test::LanNamespace& ns, const std::string& serial,
                                      const std::string& mac, const CameraSetup& setup = {}) {
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
        // The library tells found cameras apart by their friendly names.
        const std::string name = setup.friendlyName.empty() ? "KV-" + serial : setup.friendlyName;
        profile.identity.serial = serial;
        profile.identity.mac = mac;
        profile.identity.friendlyName = name;
        profile.document["identity"]["serial"] = serial;
        profile.document["identity"]["mac"] = mac;
        profile.document["identity"]["friendlyName"] = name;
        if (setup.password) {
            if (*setup.password)
                profile.document["password"] = **setup.password;
            else
                profile.document["password"] = nullptr;
        }
        cameras.push_back(krv::test::serveLanCamera(ns, cameras.size(), profile, setup.secure));
        return *cameras.back();
    }

    // The worker and the library's callbacks, the LAN chosen, the search bound to the library's
    // end of the link.
    void startAdapter(const krv::test::LanNamespace& ns) {
        ASSERT_TRUE(krv::test::bindLanSearch(ns));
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
        // What an earlier search listed goes first, so that only this search's items count.
        adapter->clearSearchList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every camera must answer within the discovery's total, 10 s of library time by
        // default: 2.5 s at this program's scale, which a loaded machine has let pass before
        // the second camera answered. The cases test what follows the finds: a minute of it.
        if (n > 1) {
            EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(60000, 60000),
                      DeviceAdapter::Ternary_True);
        }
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
    bool waitForConnectEnd() {
        return pumpUntil(
            [&] {
                const int s = adapter->camConnectStatus();
                return s == CameraValues::CamConnectSts_Success ||
                       s == CameraValues::CamConnectSts_Error;
            },
            20000);
    }
    // The password dialog the adapter opened, once it shows.
    static PasswordInput* passwordDialog(int ms = 10000) {
        PasswordInput* found = nullptr;
        pumpUntil(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<PasswordInput*>(w);
                    if (dialog != nullptr && dialog->isVisible())
                        found = dialog;
                }
                return found != nullptr;
            },
            ms);
        return found;
    }
    // Types the password into the dialog's first field and presses OK.
    static void enterPassword(PasswordInput* dialog, const QString& password) {
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        ASSERT_FALSE(edits.isEmpty());
        edits.first()->setText(password);
        dialog->buttonOkClicked();
    }
    // Every camera's connection drops; true once the adapter is unconnected.
    // The one listed camera, secure and never paired, found and paired with the password the
    // user types into the dialog its first Start opens. `beforeStart` runs once the discovery
    // has ended.
    void pairTheCamera(const QString& serial, const std::string& password,
                       const std::function<void()>& beforeStart = {}) {
        ASSERT_EQ(searchLan(1).size(), 1);
        DeviceSearch* search = adapter->deviceSearch();
        search->stopSearch();
        if (beforeStart) {
            ASSERT_TRUE(pumpUntil([&] { return !search->lanSearchRunning(); }, 30000));
            beforeStart();
        }
        EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
        PasswordInput* dialog = passwordDialog();
        ASSERT_NE(dialog, nullptr);
        enterPassword(dialog, QString::fromStdString(password));
        ASSERT_EQ(connectedSerials(), QStringList{serial});
        ASSERT_TRUE(waitForConnectEnd());
    }
    bool dropAll() {
        for (auto& camera : cameras)
            camera->ptpip().dropConnections();
        return pumpUntil([&] { return !adapter->isCamerasConnected(); }, 15000);
    }
    // karvo-camsim serving a USB camera (0) on a socket in `dir` and a LAN camera (1) on the
    // harness's first camera address, the library pointed at the USB one; null when it did not
    // start.
    std::unique_ptr<krv::test::Camsim> startUsbAndLanProgram(const krv::test::LanNamespace& ns,
                                                             const QTemporaryDir& dir) {
        const std::string socket = dir.filePath(QStringLiteral("usb.sock")).toStdString();
        auto program = std::make_unique<krv::test::Camsim>(
            std::vector<std::string>{"--usb-socket", socket, "--lan", ns.cameraAddresses[0]});
        for (int i = 0; i < 2; ++i) {
            const std::string line = program->line();
            EXPECT_NE(line.find("ready"), std::string::npos) << line;
            if (line.find("ready") == std::string::npos)
                return nullptr;
        }
        setenv("KRVPTPIF_SIMULATED_USB", socket.c_str(), 1);
        return program;
    }
    // One automatic search until it stops; the serials listed, by connect mode.
    QMap<int, QString> searchBoth() {
        adapter->clearSearchList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DeviceSearch* search = adapter->deviceSearch();
        EXPECT_TRUE(search->startSearch());
        EXPECT_TRUE(pumpUntil(
            [&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; },
            30000));
        pumpUntil([&] { return adapter->searchList().size() >= 2; }, 3000);
        QMap<int, QString> serialByMode;
        for (QObject* o : adapter->searchList()) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(o);
            serialByMode.insert(item->connectMode(), item->devSerialNo());
        }
        return serialByMode;
    }
    // The simulator program with a USB and a LAN camera, the adapter started, and one
    // automatic search that listed both; a null program when that failed.
    struct Mixed {
        std::unique_ptr<krv::test::Camsim> program;
        QString usbSerial, lanSerial;
    };
    Mixed startMixed(const krv::test::LanNamespace& ns, const QTemporaryDir& dir) {
        Mixed mixed;
        auto program = startUsbAndLanProgram(ns, dir);
        if (!program)
            return mixed;
        startAdapter(ns);
        const QMap<int, QString> found = searchBoth();
        EXPECT_EQ(found.size(), 2) << "one USB and one LAN camera";
        if (found.size() != 2)
            return mixed;
        mixed.usbSerial = found.value(SearchCameraListItemObject::CONNECT_USB);
        mixed.lanSerial = found.value(SearchCameraListItemObject::CONNECT_LAN);
        mixed.program = std::move(program);
        return mixed;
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
    // The GUI thread takes the worker's text up from its queue.
    EXPECT_TRUE(pumpUntil([&] { return adapter->camCurrentSelectedSerialNo().isEmpty(); }));
    EXPECT_EQ(adapter->connectionType(), 1);
    EXPECT_FALSE(adapter->ptpip_camera_is_connect_by_lan_wifi()) << "the disconnect clears it";
}

namespace {

// Whether the password dialog says that its host shows another certificate than the paired
// camera (the catalogue's text, or its key where no catalogue is loaded).
bool dialogSaysAnotherCertificate(PasswordInput* dialog) {
    auto* request = dialog->findChild<QLabel*>(QStringLiteral("requestLabel"));
    if (request == nullptr)
        return false;
    const QString text = request->text();
    return text.contains(QLatin1String("another certificate")) ||
           text.contains(QLatin1String("Other Certificate Message"));
}

// The pin a connection left, as text ("" when there is none).
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace

// No password set yet ("err_no_data"), then one that does not match ("err_acc"): the connection
// waits for the user instead of failing, the dialog connects with what was typed, and the
// password is saved, scrambled, for the next connection, which needs no dialog.
TEST_F(LanConnect, ARefusedCameraIsConnectedThroughThePasswordDialogAndThenWithTheSavedOne) {
    KRV_LAN_NAMESPACE(ns);
    struct Case {
        const char* what;
        std::optional<std::string> cameraPassword;
        int errorType;
        const char* typed;
    };
    const Case cases[] = {
        {"none set: registration", std::nullopt, PasswordInput::PWE_PW_UNSET, "Regist3rMe"},
        {"set: authentication", std::string("Secret123"), PasswordInput::PWE_PW_AUTH, "Secret123"},
    };
    serveCamera(ns, "KVPWUNSET", "024B520000B1", {false, cases[0].cameraPassword, {}});
    serveCamera(ns, "KVPWAUTH", "024B520000B2", {false, cases[1].cameraPassword, {}});
    startAdapter(ns);
    const auto list = searchLan(2);
    ASSERT_EQ(list.size(), 2);
    adapter->deviceSearch()->stopSearch();
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const QString serial = i == 0 ? "KVPWUNSET" : "KVPWAUTH";
        for (SearchCameraListItemObject* item : list)
            item->setEnable(item->devSerialNo() == serial);
        EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False) << c.what;
        EXPECT_NE(adapter->camConnectStatus(), CameraValues::CamConnectSts_Error)
            << c.what << ": a password is asked for, no error shown";
        PasswordInput* dialog = passwordDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(adapter->ptpip_enhance_security_get_error_type(), c.errorType) << c.what;
        EXPECT_EQ(adapter->ptpip_enhance_security_get_error_serial_number(), serial) << c.what;
        enterPassword(dialog, c.typed);
        EXPECT_TRUE(connectedSerials().contains(serial)) << c.what;
        EXPECT_EQ(cameras[size_t(i)]->cgi().password()->get(), std::optional<std::string>(c.typed))
            << c.what;
        const QString saved = adapter->ptpip_enhance_security_get_saved_password(serial);
        EXPECT_FALSE(saved.isEmpty()) << c.what;
        EXPECT_FALSE(saved.contains(QLatin1String(c.typed))) << c.what << ": kept scrambled";
        EXPECT_EQ(adapter->ptpip_enhance_security_get_number_of_error(), 0) << c.what;
    }

    // Next time the saved passwords are sent and no dialog opens.
    ASSERT_TRUE(dropAll());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(searchLan(2).size(), 2);
    adapter->deviceSearch()->stopSearch();
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), (QStringList{"KVPWAUTH", "KVPWUNSET"}));
    EXPECT_EQ(passwordDialog(300), nullptr);
    EXPECT_EQ(adapter->ptpip_enhance_security_get_number_of_error(), 0);
}

// The discovery goes on after a search, and a late answer may reach the list only after the
// next search began (its worker waits while a connect holds the library): the next search lists
// only its own finds, so a camera lost and found again connects through the entry it has now.
TEST_F(LanConnect, AfterALossTheNextSearchListsOnlyItsOwnFinds) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVAGAIN", "024B520000B4");
    startAdapter(ns);
    // A discovery that outlasts the case: the camera's answers keep coming.
    ASSERT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(60000, 60000),
              DeviceAdapter::Ternary_True);
    for (int round = 1; round <= 6; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto list = searchLan(1);
        ASSERT_EQ(list.size(), 1) << round;
        adapter->deviceSearch()->stopSearch();
        list[0]->setEnable(true);
        EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True) << round;
        ASSERT_EQ(connectedSerials(), QStringList{"KVAGAIN"}) << round;
        ASSERT_TRUE(waitForConnectEnd()) << round;
        ASSERT_TRUE(dropAll()) << round;
    }
}

// A Start that finds its checked camera connected already (the list of a search that ended
// after the pairing's password had connected it) keeps the session: the camera's data is read
// again and the session goes on. An error would take the windows back to the search with the
// camera still connected, where every later Start would find it connected and fail again.
TEST_F(LanConnect, AStartWithItsCameraConnectedAlreadyKeepsTheSession) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVSTARTAGAIN", "024B520000B6",
                {true, std::optional<std::string>("Secret123"), {}});
    startAdapter(ns);
    pairTheCamera("KVSTARTAGAIN", "Secret123");
    ASSERT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);

    // The next search lists the connected camera, checked.
    const auto list = searchLan(1);
    ASSERT_EQ(list.size(), 1);
    adapter->deviceSearch()->stopSearch();
    ASSERT_TRUE(list[0]->enable());
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(waitForConnectEnd());
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(connectedSerials(), QStringList{"KVSTARTAGAIN"});
    EXPECT_EQ(passwordDialog(300), nullptr);
}

// The program ends while a camera's password dialog is open: the dialog goes with the adapter it
// reports to. Left on screen, what the user typed or closed there would reach an adapter that is
// gone.
TEST_F(LanConnect, APasswordDialogOpenAtTheEndGoesWithTheAdapter) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVPWOPEN", "024B520000B5", {false, std::optional<std::string>(), {}});
    startAdapter(ns);
    ASSERT_EQ(searchLan(1).size(), 1);
    adapter->deviceSearch()->stopSearch();
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    QPointer<PasswordInput> dialog = passwordDialog();
    ASSERT_FALSE(dialog.isNull());
    closeAdapter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "the dialog outlived its adapter";
    delete dialog.data();  // a removal sends it nothing: the cases after this one never meet it
}

// While twelve cameras are connected no further one is taken: the password requests that
// arrive are dropped instead of opening a dialog.
TEST_F(LanConnect, TwelveConnectedCamerasDropThePendingPasswordRequests) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVPWFULL", "024B520000B3", {false, std::optional<std::string>(), {}});
    startAdapter(ns);
    ASSERT_EQ(searchLan(1).size(), 1);
    adapter->deviceSearch()->stopSearch();
    // Twelve cameras already (USB cameras count as well): records of cameras not on the link.
    QStringList seeded;
    for (int i = 0; i < 12; ++i) {
        CameraRecord record;
        record.serialNo = QStringLiteral("KVSEEDED%1").arg(i);
        record.devIndex = 20 + i;
        const QString uuid =
            QStringLiteral("00000000-0000-0000-0000-0000000000%1").arg(i, 2, 10, QChar('0'));
        adapter->insertConnectedCamera(uuid, record);
        seeded.append(uuid);
    }
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    EXPECT_TRUE(
        pumpUntil([&] { return adapter->ptpip_enhance_security_get_number_of_error() == 0; }, 5000))
        << "the request is dropped";
    EXPECT_EQ(passwordDialog(300), nullptr);
    EXPECT_FALSE(connectedSerials().contains("KVPWFULL"));
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        for (const QString& uuid : seeded)
            adapter->data().connectedCameras.remove(uuid);
    }
}

// The first connection of a secure camera pins its certificate under the camera's serial (never
// its friendly name). A camera presenting another certificate is listed unchecked; ticked, it is
// refused with the notice (naming its address) at every Start while the pin stays; the dialog
// that opens for it says it shows another certificate, and only a password the camera accepts
// there pairs it again with what it shows now.
TEST_F(LanConnect, AReplacedCertificateStaysRefusedUntilTheUserPairsAgainWithThePassword) {
    KRV_LAN_NAMESPACE(ns);
    const std::string password = "Pairing123";
    krv::sim::LanCarrier& camera = serveCamera(
        ns, "KVTLSPIN", "024B520000C1", {true, std::optional<std::string>(password), "../x"});
    startAdapter(ns);
    auto list = searchLan(1);
    ASSERT_EQ(list.size(), 1);
    adapter->deviceSearch()->stopSearch();
    EXPECT_TRUE(list[0]->enableTls());
    EXPECT_FALSE(list[0]->authorize()) << "not paired yet";
    const QString folder = adapter->certificateFolder();
    const QString pin = folder + QStringLiteral("/KVTLSPIN.cer");
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);

    // First pairing: the camera asks for its password once, then the saved one is used.
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    PasswordInput* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    enterPassword(dialog, QString::fromStdString(password));
    EXPECT_EQ(connectedSerials(), QStringList{"KVTLSPIN"});
    EXPECT_EQ(adapter->storedCertificateName("KVTLSPIN"), "KVTLSPIN.cer");
    EXPECT_EQ(fileText(pin), QString::fromStdString(camera.web().certificate().pinnedPem));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"KVTLSPIN.cer"});
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("../x"))) << "nothing from the name";
    EXPECT_EQ(notices.count(), 0);
    ASSERT_TRUE(waitForConnectEnd());
    const QString firstPem = fileText(pin);

    // The camera makes itself a new certificate: at two Starts in a row it is listed as
    // unauthorised and refused with the notice, and the pin stays. The first time the user
    // closes the password dialog, the second time types a password the camera refuses.
    ASSERT_TRUE(dropAll());
    camera.web().replaceCertificate();
    const QString replacedPem = QString::fromStdString(camera.web().certificate().pinnedPem);
    ASSERT_NE(replacedPem, firstPem);
    for (int start = 1; start <= 2; ++start) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        list = searchLan(1);
        ASSERT_EQ(list.size(), 1);
        adapter->deviceSearch()->stopSearch();
        EXPECT_FALSE(list[0]->authorize()) << start << ": what it shows differs from the pin";
        EXPECT_FALSE(list[0]->enable()) << start << ": pairing again is the user's choice";
        list[0]->setEnable(true);
        EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False) << start;
        EXPECT_TRUE(connectedSerials().isEmpty()) << start;
        ASSERT_EQ(notices.count(), start);
        EXPECT_EQ(notices.last()[0].toUInt(), 0u) << "not a clock problem";
        EXPECT_EQ(notices.last()[1].toString().toStdString(), "../x (" + ns.cameraAddresses[0] + ")");
        EXPECT_EQ(notices.last()[2].toUInt() >> 16, 0x0010u);
        dialog = passwordDialog();
        ASSERT_NE(dialog, nullptr) << start << ": the way to pair it again";
        EXPECT_EQ(adapter->ptpip_enhance_security_get_error_serial_number(), "KVTLSPIN");
        EXPECT_TRUE(dialogSaysAnotherCertificate(dialog)) << start;
        if (start == 1) {
            dialog->buttonCancelClicked();
        } else {
            enterPassword(dialog, QStringLiteral("Wrong4567"));
            // The camera refused it: its own request for the password follows; closed.
            if (PasswordInput* again = passwordDialog(3000))
                again->buttonCancelClicked();
        }
        EXPECT_TRUE(pumpUntil([&] { return passwordDialog(0) == nullptr; }, 3000));
        EXPECT_TRUE(connectedSerials().isEmpty()) << start;
        EXPECT_EQ(adapter->storedCertificateName("KVTLSPIN"), "KVTLSPIN.cer") << start;
        EXPECT_EQ(fileText(pin), firstPem) << start << ": the pin stays";
        EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Error) << start;
    }

    // The user pairs it again: the camera's password in the dialog of the next Start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list = searchLan(1);
    ASSERT_EQ(list.size(), 1);
    adapter->deviceSearch()->stopSearch();
    list[0]->setEnable(true);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    enterPassword(dialog, QString::fromStdString(password));
    EXPECT_EQ(connectedSerials(), QStringList{"KVTLSPIN"});
    EXPECT_EQ(fileText(pin), replacedPem);
    EXPECT_EQ(adapter->storedCertificateName("KVTLSPIN"), "KVTLSPIN.cer");
    ASSERT_TRUE(waitForConnectEnd());
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);

    // From now on the new certificate is the pin: listed as authorised, connected at Start.
    ASSERT_TRUE(dropAll());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list = searchLan(1);
    ASSERT_EQ(list.size(), 1);
    adapter->deviceSearch()->stopSearch();
    EXPECT_TRUE(list[0]->authorize());
    EXPECT_TRUE(list[0]->enable());
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(passwordDialog(300), nullptr);
}

// Hosts that claim a paired secure camera's serial, one plain and one secure with a certificate
// of its own (and the camera's MAC, so that its key would unscramble the password): each is
// listed apart, unchecked and not authorised. Ticked and connected, they get neither the saved
// password nor the pin: the plain host's password dialog names its address, and the secure one,
// beside the camera listed proven, is refused with a notice naming its address and is offered no
// pairing. The camera itself is still connected with its saved password.
TEST_F(LanConnect, HostsClaimingAPairedCamerasSerialGetNoneOfItsSecrets) {
    KRV_LAN_NAMESPACE(ns);
    ASSERT_GE(ns.cameraAddresses.size(), 3u);
    const std::string password = "Victim123";
    const std::string mac = "024B520000E1";
    serveCamera(ns, "KVVICTIM", mac, {true, std::optional<std::string>(password), "KV-VICTIM"});
    startAdapter(ns);
    pairTheCamera("KVVICTIM", password);
    if (HasFatalFailure())
        return;
    const QString pin = adapter->certificateFolder() + QStringLiteral("/KVVICTIM.cer");
    const QString pinned = fileText(pin);
    ASSERT_FALSE(pinned.isEmpty());
    ASSERT_TRUE(dropAll());

    const std::optional<std::string> own("Other999");
    krv::sim::LanCarrier& plain = serveCamera(ns, "KVVICTIM", mac, {false, own, "KV-VICTIM "});
    krv::sim::LanCarrier& secure = serveCamera(ns, "KVVICTIM", mac, {true, own, "KV-VICTIM  "});
    const QString camera = QString::fromStdString(ns.cameraAddresses[0]);
    const QStringList hosts{QString::fromStdString(ns.cameraAddresses[1]),
                            QString::fromStdString(ns.cameraAddresses[2])};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto list = searchLan(3);
    adapter->deviceSearch()->stopSearch();
    ASSERT_EQ(list.size(), 3) << "each host is listed apart";
    for (SearchCameraListItemObject* item : list) {
        EXPECT_EQ(item->authorize(), item->ip() == camera) << item->ip().toStdString();
        EXPECT_EQ(item->enable(), item->ip() == camera) << item->ip().toStdString();
        item->setEnable(item->ip() != camera);
    }

    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    // The plain host asks for its password, naming the host; the user closes the dialog.
    QStringList named;
    for (int i = 0; i < 3; ++i) {
        QPointer<PasswordInput> shown = passwordDialog(i == 0 ? 10000 : 3000);
        if (shown.isNull())
            break;
        QStringList texts;
        for (QLabel* label : shown->findChildren<QLabel*>())
            texts.append(label->text());
        named.append(texts.join(QLatin1Char('\n')));
        shown->buttonCancelClicked();
        EXPECT_TRUE(pumpUntil([&] { return shown.isNull() || !shown->isVisible(); }, 3000));
    }
    ASSERT_EQ(named.size(), 1) << named.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(named[0].contains(hosts[0])) << named[0].toStdString();
    EXPECT_TRUE(connectedSerials().isEmpty());
    EXPECT_EQ(fileText(pin), pinned) << "the pin stays";
    QStringList noticed;
    for (const QList<QVariant>& notice : notices)
        noticed.append(notice[1].toString());
    EXPECT_EQ(noticed.filter(hosts[1]).size(), 1)
        << "the secure host's certificate is refused: " << noticed.join(" | ").toStdString();
    const uint32_t key = krv::sim::passwordKeyFromMac(mac);
    for (krv::sim::LanCarrier* host : {&plain, &secure}) {
        for (const krv::sim::CgiRequest& request : host->cgi().accessRequests()) {
            const std::optional<std::string> sent = request.value("value3");
            EXPECT_FALSE(sent && krv::sim::unscramblePassword(*sent, key) ==
                                     std::optional<std::string>(password))
                << "the saved password reached " << request.host;
        }
    }
    EXPECT_TRUE(secure.cgi().accessRequests().empty()) << "nothing past the refused handshake";

    // The camera itself: authorised, connected with its saved password, no dialog.
    for (SearchCameraListItemObject* item : list)
        item->setEnable(item->ip() == camera);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), QStringList{"KVVICTIM"});
    EXPECT_EQ(passwordDialog(300), nullptr);
    EXPECT_EQ(fileText(pin), pinned);
}

// A paired secure camera that comes back plain at its own address and name is listed again, as
// not authorised; a Start gives it no saved password in the clear, and asks the user instead.
// Its certificate could not be fetched again at the first Start (busy for a moment, as when the
// fetch's limit passes on a loaded machine): it is pinned with what it showed when it was found,
// which the connection verified.
TEST_F(LanConnect, ASecureCameraBackPlainIsListedButGetsNoSavedPassword) {
    KRV_LAN_NAMESPACE(ns);
    const std::string password = "Plain123";
    const std::string mac = "024B520000E2";
    krv::sim::LanCarrier& camera =
        serveCamera(ns, "KVBACKPLAIN", mac, {true, std::optional<std::string>(password), ""});
    startAdapter(ns);
    pairTheCamera("KVBACKPLAIN", password, [&] { camera.web().refuseNextHandshakes(1); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(fileText(adapter->certificateFolder() + QStringLiteral("/KVBACKPLAIN.cer")),
              QString::fromStdString(camera.web().certificate().pinnedPem))
        << "pinned at its pairing";
    ASSERT_TRUE(dropAll());
    // Found again secure after the loss cleared its entry: the library holds a secure entry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto again = searchLan(1);
    adapter->deviceSearch()->stopSearch();
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0]->authorize());

    krv::sim::DescriptionOptions plain = camera.description();
    plain.camCapability = 0;
    camera.setDescription(plain);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto list = searchLan(1);
    adapter->deviceSearch()->stopSearch();
    ASSERT_EQ(list.size(), 1) << "the camera is listed";
    EXPECT_EQ(list[0]->ip(), QString::fromStdString(ns.cameraAddresses[0]));
    EXPECT_FALSE(list[0]->authorize());
    list[0]->setEnable(true);

    const size_t before = camera.cgi().accessRequests().size();
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    QPointer<PasswordInput> asked = passwordDialog();
    ASSERT_FALSE(asked.isNull()) << "the user is asked instead";
    asked->buttonCancelClicked();
    EXPECT_TRUE(pumpUntil([&] { return asked.isNull() || !asked->isVisible(); }, 3000));
    EXPECT_TRUE(connectedSerials().isEmpty());
    const auto requests = camera.cgi().accessRequests();
    EXPECT_GT(requests.size(), before) << "the Start reached the camera";
    const uint32_t key = krv::sim::passwordKeyFromMac(mac);
    for (size_t i = before; i < requests.size(); ++i) {
        const std::optional<std::string> sent = requests[i].value("value3");
        EXPECT_FALSE(sent && krv::sim::unscramblePassword(*sent, key) ==
                                 std::optional<std::string>(password))
            << "the saved password was sent in the clear";
    }
}

// A certificate outside its validity is refused with the verification result in the low half
// of the code, and the notice says the clock may be wrong (mode 1).
TEST_F(LanConnect, CertificatesOutsideTheirValidityAreReportedWithTheReason) {
    KRV_LAN_NAMESPACE(ns);
    struct Case {
        const char* serial;
        krv::sim::CertificateValidity validity;
        uint code;
    };
    const Case cases[] = {
        {"KVTLSEXPIRED", krv::sim::CertificateValidity::Expired, 0x0010000Au},
        {"KVTLSNOTYET", krv::sim::CertificateValidity::NotYetValid, 0x00100009u},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        serveCamera(ns, cases[i].serial, "024B520000D" + std::to_string(i), {true, {}, {}})
            .web()
            .setCertificate(cases[i].validity);
    }
    startAdapter(ns);
    ASSERT_EQ(searchLan(2).size(), 2);
    adapter->deviceSearch()->stopSearch();
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Error);
    ASSERT_EQ(notices.count(), 2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const QString name = QStringLiteral("KV-%1 (%2)")
                                 .arg(c.serial, QString::fromStdString(ns.cameraAddresses[i]));
        bool seen = false;
        for (const QList<QVariant>& notice : notices) {
            if (notice[1].toString() != name)
                continue;
            seen = true;
            EXPECT_EQ(notice[0].toUInt(), 1u) << c.serial;
            EXPECT_EQ(notice[2].toUInt(), c.code) << c.serial;
        }
        EXPECT_TRUE(seen) << c.serial;
        EXPECT_TRUE(adapter->storedCertificateName(c.serial).isEmpty()) << c.serial;
    }
}

namespace {

// A paired secure camera and hosts that claim its serial: which of them the user is offered to
// pair, and what is kept of a password typed for a host that did not prove itself the camera.
class LanPinChoice : public LanConnect {
protected:
    static constexpr const char* kSerial = "KVCHOSEN";
    static constexpr const char* kPassword = "Chosen123";
    static constexpr const char* kMac = "024B520000F1";

    // The camera served, paired with its password and connected.
    krv::sim::LanCarrier& pairedCamera(const krv::test::LanNamespace& ns) {
        krv::sim::LanCarrier& camera = serveCamera(
            ns, kSerial, kMac, {true, std::optional<std::string>(kPassword), "KV-CHOSEN"});
        startAdapter(ns);
        pairTheCamera(kSerial, kPassword);
        pin = fileText(adapter->certificateFolder() + QStringLiteral("/KVCHOSEN.cer"));
        saved = adapter->ptpip_enhance_security_get_saved_password(kSerial);
        return camera;
    }
    // A host on the next address claiming the camera's serial and MAC, with its own password
    // (and, secure, its own certificate).
    krv::sim::LanCarrier& impostor(const krv::test::LanNamespace& ns, bool secure,
                                   const char* name) {
        return serveCamera(ns, kSerial, kMac, {secure, std::optional<std::string>("Other999"), name});
    }
    // A search that lists the impostor at `address` before the camera, which answers only
    // once the impostor is listed; the items, the impostor's first.
    QList<SearchCameraListItemObject*> searchImpostorFirst(krv::sim::LanCarrier& camera,
                                                           const QString& address) {
        adapter->clearSearchList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A search sent every second, for the camera's later answer.
        EXPECT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(1000, 60000),
                  DeviceAdapter::Ternary_True);
        camera.ssdp()->setAnswers({});
        EXPECT_TRUE(adapter->deviceSearch()->startSearch(false, false,
                                                         DeviceSearch::DEVSEARCH_MODE_LAN));
        EXPECT_TRUE(pumpUntil([&] { return listedAt(address) != nullptr; }, 15000));
        const krv::sim::CameraIdentity& id = camera.camera().identity();
        camera.setSsdpAnswer({camera.location(), krv::sim::uuidText(krv::sim::cameraUuid(id))});
        EXPECT_TRUE(pumpUntil([&] { return adapter->searchList().size() >= 2; }, 15000));
        adapter->deviceSearch()->stopSearch();
        QList<SearchCameraListItemObject*> list;
        for (QObject* o : adapter->searchList())
            list.append(qobject_cast<SearchCameraListItemObject*>(o));
        return list;
    }
    SearchCameraListItemObject* listedAt(const QString& address) const {
        for (QObject* o : adapter->searchList()) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(o);
            if (item != nullptr && item->ip() == address)
                return item;
        }
        return nullptr;
    }
    QString pinNow() const {
        return fileText(adapter->certificateFolder() + QStringLiteral("/KVCHOSEN.cer"));
    }

    QString pin, saved;
};

}  // namespace

// A host that shows the paired camera's serial with another certificate, listed ahead of the
// camera: it is listed unchecked, and even ticked beside the camera, the Start connects the
// camera and refuses the host with a notice naming its address. No dialog offers to pair the
// host: its camera is right there, connected by the same Start.
TEST_F(LanPinChoice, AHostWithAnotherCertificateBesideTheCameraIsNotOfferedThePin) {
    KRV_LAN_NAMESPACE(ns);
    ASSERT_GE(ns.cameraAddresses.size(), 2u);
    krv::sim::LanCarrier& camera = pairedCamera(ns);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(dropAll());
    krv::sim::LanCarrier& host = impostor(ns, true, "KV-CHOSEN ");
    const QString hostAddress = QString::fromStdString(ns.cameraAddresses[1]);
    const auto list = searchImpostorFirst(camera, hostAddress);
    ASSERT_EQ(list.size(), 2);
    ASSERT_EQ(list[0]->ip(), hostAddress) << "the host is listed first";
    EXPECT_FALSE(list[0]->authorize());
    EXPECT_FALSE(list[0]->enable()) << "an unproven host is listed unchecked";
    EXPECT_TRUE(list[1]->authorize());
    EXPECT_TRUE(list[1]->enable());

    list[0]->setEnable(true);
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    const size_t before = camera.cgi().accessRequests().size();
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), QStringList{kSerial});
    EXPECT_EQ(passwordDialog(1000), nullptr) << "no pairing offered for the host";
    EXPECT_EQ(adapter->ptpip_enhance_security_get_number_of_error(), 0);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][1].toString().toStdString(),
              QStringLiteral("KV-CHOSEN  (%1)").arg(hostAddress).toStdString());
    EXPECT_EQ(pinNow(), pin) << "the pin stays";
    EXPECT_TRUE(host.cgi().accessRequests().empty()) << "nothing past the refused handshake";
    ASSERT_TRUE(waitForConnectEnd());
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);
    EXPECT_GT(camera.cgi().accessRequests().size(), before) << "the camera itself connected";
}

// The camera connected, the user searches for more: the host showing its serial with another
// certificate is listed unchecked, and ticked, gets a notice naming its address and no dialog.
TEST_F(LanPinChoice, AHostWithAnotherCertificateIsNotOfferedThePinOfTheConnectedCamera) {
    KRV_LAN_NAMESPACE(ns);
    ASSERT_GE(ns.cameraAddresses.size(), 2u);
    pairedCamera(ns);
    if (HasFatalFailure())
        return;
    impostor(ns, true, "KV-CHOSEN ");
    const QString hostAddress = QString::fromStdString(ns.cameraAddresses[1]);
    adapter->clearSearchList();
    ASSERT_TRUE(adapter->deviceSearch()->startSearch(false, true, DeviceSearch::DEVSEARCH_MODE_LAN));
    ASSERT_TRUE(pumpUntil([&] { return listedAt(hostAddress) != nullptr; }, 15000));
    adapter->deviceSearch()->stopSearch();
    SearchCameraListItemObject* listed = listedAt(hostAddress);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->authorize());
    EXPECT_FALSE(listed->enable()) << "an unproven host is listed unchecked";

    listed->setEnable(true);
    QSignalSpy notices(adapter.get(), &DeviceAdapter::notifyConnectErrorMessage);
    adapter->searchAddedDevice();
    EXPECT_EQ(passwordDialog(1000), nullptr) << "no pairing offered for the host";
    EXPECT_EQ(adapter->ptpip_enhance_security_get_number_of_error(), 0);
    EXPECT_EQ(connectedSerials(), QStringList{kSerial});
    QStringList noticed;
    for (const QList<QVariant>& notice : notices)
        noticed.append(notice[1].toString());
    EXPECT_EQ(noticed.filter(hostAddress).size(), 1) << noticed.join(" | ").toStdString();
    EXPECT_EQ(pinNow(), pin);
}

// While the camera is away, a plain host claiming its serial is listed unchecked; ticked, it
// asks for its own password, which connects it but is not kept under the camera's serial: the
// camera, back, connects with its own saved password and no dialog.
TEST_F(LanPinChoice, APasswordTypedForAnUnprovenHostIsNotKeptForTheCamera) {
    KRV_LAN_NAMESPACE(ns);
    ASSERT_GE(ns.cameraAddresses.size(), 2u);
    krv::sim::LanCarrier& camera = pairedCamera(ns);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(dropAll());
    impostor(ns, false, "KV-CHOSEN ");
    const QString hostAddress = QString::fromStdString(ns.cameraAddresses[1]);
    camera.ssdp()->setAnswers({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto list = searchLan(1);
    adapter->deviceSearch()->stopSearch();
    ASSERT_EQ(list.size(), 1);
    ASSERT_EQ(list[0]->ip(), hostAddress);
    EXPECT_FALSE(list[0]->enable()) << "an unproven host is listed unchecked";
    list[0]->setEnable(true);
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_False);
    PasswordInput* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    enterPassword(dialog, QStringLiteral("Other999"));
    EXPECT_EQ(connectedSerials(), QStringList{kSerial}) << "the host took its own password";
    EXPECT_EQ(adapter->ptpip_enhance_security_get_saved_password(kSerial).toStdString(),
              saved.toStdString());
    ASSERT_TRUE(waitForConnectEnd());
    ASSERT_TRUE(dropAll());

    const krv::sim::CameraIdentity& id = camera.camera().identity();
    camera.setSsdpAnswer({camera.location(), krv::sim::uuidText(krv::sim::cameraUuid(id))});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list = searchLan(2);
    adapter->deviceSearch()->stopSearch();
    for (SearchCameraListItemObject* item : list)
        item->setEnable(item->ip() == QString::fromStdString(ns.cameraAddresses[0]));
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials(), QStringList{kSerial});
    EXPECT_EQ(passwordDialog(300), nullptr);
}

// The current camera stops answering its keep-alive: it is lost, the other camera becomes
// current and selected, and a LAN loss queues no new search.
TEST_F(LanConnect, TheCurrentCamerasKeepAliveFallsSilentAndTheOtherTakesOver) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVKAA", "024B520000E1");
    serveCamera(ns, "KVKAB", "024B520000E2");
    startAdapter(ns);
    ASSERT_EQ(searchLan(2).size(), 2);
    adapter->deviceSearch()->stopSearch();
    ASSERT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(waitForConnectEnd());
    const QString currentSerial = adapter->camCurrentSelectedSerialNo();
    ASSERT_FALSE(currentSerial.isEmpty());
    const QString otherSerial = currentSerial == "KVKAA" ? "KVKAB" : "KVKAA";
    const QString other = uuidOf(otherSerial);
    QSignalSpy cameraList(adapter.get(), &DeviceAdapter::cameraListChanged);
    QSignalSpy switched(adapter.get(), &DeviceAdapter::switchCameraNotify);
    cameras.at(currentSerial == "KVKAA" ? 0 : 1)
        ->cgi()
        .setStateAnswer(krv::sim::StateAnswer::Silent);
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials().size() == 1; }, 30000));
    pumpUntil([&] { return cameraList.count() >= 1 && switched.count() >= 1; });
    EXPECT_EQ(connectedSerials(), QStringList{otherSerial});
    EXPECT_EQ(adapter->currentUuid(), other);
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), otherSerial);
    EXPECT_GE(cameraList.count(), 1);
    EXPECT_GE(switched.count(), 1);
    EXPECT_TRUE(adapter->isCamerasConnected());
    EXPECT_EQ(dispatchedCount(qint32(0xFFFF0307)), 0);
}

// The simulator program serving one USB and one LAN camera: the automatic search lists both,
// both are connected; the USB camera unplugged and the LAN camera's keep-alive silenced are
// both handled as losses; both are found and connected again, the current camera is switched,
// and one camera's firmware is updated with its progress reported.
TEST_F(LanConnect, OneUsbAndOneLanCameraOfTheSimulatorProgram) {
    KRV_LAN_NAMESPACE(ns);
    QTemporaryDir dir;
    // One automatic search, both transports listed side by side; both connected.
    const Mixed mixed = startMixed(ns, dir);
    ASSERT_TRUE(mixed.program);
    ASSERT_EQ(adapter->searchList().size(), 2);
    krv::test::Camsim& program = *mixed.program;
    const QString& usbSerial = mixed.usbSerial;
    const QString& lanSerial = mixed.lanSerial;
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials().size(), 2);
    ASSERT_TRUE(waitForConnectEnd());
    EXPECT_EQ(adapter->camConnectStatus(), CameraValues::CamConnectSts_Success);
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), usbSerial) << "the USB cameras come first";
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        const auto& connected = adapter->data().connectedCameras;
        EXPECT_NE(connected.value(uuidOf(usbSerial)).devIndex,
                  connected.value(uuidOf(lanSerial)).devIndex)
            << "each index names one camera";
    }

    // The USB camera is unplugged: the LAN camera goes on as the current one.
    EXPECT_EQ(program.command("unplug 0 0"), "ok\n");
    // The lost camera leaves the map before the other one is made current.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return connectedSerials() == QStringList{lanSerial} &&
                   adapter->camCurrentSelectedSerialNo() == lanSerial;
        },
        15000));
    EXPECT_EQ(adapter->currentUuid(), uuidOf(lanSerial));
    // Its keep-alive falls silent: nothing is left.
    EXPECT_EQ(program.command("keepalive 1 silent"), "ok\n");
    ASSERT_TRUE(pumpUntil([&] { return !adapter->isCamerasConnected(); }, 30000));
    EXPECT_TRUE(connectedSerials().isEmpty());
    // The GUI thread takes the worker's text up from its queue.
    EXPECT_TRUE(pumpUntil([&] { return adapter->camCurrentSelectedSerialNo().isEmpty(); }));

    // Both back: found and connected again.
    EXPECT_EQ(program.command("replug 0"), "ok\n");
    EXPECT_EQ(program.command("keepalive 1 ok"), "ok\n");
    EXPECT_EQ(searchBoth().size(), 2);
    ASSERT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    EXPECT_EQ(connectedSerials().size(), 2);
    ASSERT_TRUE(waitForConnectEnd());

    // The user switches to the LAN camera.
    int lanIndex = -1;
    {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        lanIndex = adapter->data().connectedCameras.value(uuidOf(lanSerial)).devIndex;
    }
    EXPECT_EQ(adapter->adp_KRV_func_api_Select_Device(lanIndex), DeviceAdapter::Ternary_True);
    EXPECT_EQ(adapter->currentUuid(), uuidOf(lanSerial));
    EXPECT_EQ(adapter->camCurrentSelectedSerialNo(), lanSerial);

    // The USB camera's firmware is updated; it restarts and is dropped, the LAN camera stays.
    const QString usb = uuidOf(usbSerial);
    QSignalSpy completed(adapter.get(), &DeviceAdapter::firmwareUpdateCompleted);
    ASSERT_TRUE(adapter->adp_KRV_func_api_FirmwareUpdate_start(
        usb, krv::test::firmwareFile(dir.filePath(QStringLiteral("firmware.bin")), 200000), false));
    const std::vector<int> progress = krv::test::firmwareProgressUntil(
        *adapter, [&] { return completed.count() > 0; }, 60000);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(adapter->firmware_update_get_result());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_GE(progress.size(), 2u) << ::testing::PrintToString(progress);
    EXPECT_EQ(connectedSerials(), QStringList{lanSerial});
    EXPECT_EQ(adapter->currentUuid(), uuidOf(lanSerial));
    unsetenv("KRVPTPIF_SIMULATED_USB");
}

// Beside a USB camera the LAN camera's record counts on from the USB slot. Its password change,
// started as the preferences window starts it (the camera list's index of the camera), reaches
// that camera: it takes its current password and the new one is saved.
TEST_F(LanConnect, APasswordChangeAfterAMixedConnectionReachesTheLanCamera) {
    KRV_LAN_NAMESPACE(ns);
    QTemporaryDir dir;
    const Mixed mixed = startMixed(ns, dir);
    ASSERT_TRUE(mixed.program);
    krv::test::Camsim& program = *mixed.program;
    ASSERT_EQ(program.command("password 1 Secret123"), "ok\n");
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    PasswordInput* enter = passwordDialog();
    ASSERT_NE(enter, nullptr);
    enterPassword(enter, "Secret123");
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials().size() == 2; }, 15000));
    ASSERT_TRUE(waitForConnectEnd());
    const QString before = adapter->ptpip_enhance_security_get_saved_password(mixed.lanSerial);
    ASSERT_FALSE(before.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString lanUuid = uuidOf(mixed.lanSerial);
    int devIndex = -1;
    for (int i = 0; i < adapter->camera_list_number_of_camera(); ++i) {
        if (adapter->camConnectDeviceStatus(i) && adapter->camera_list_get_camera_uuid(i) == lanUuid)
            devIndex = adapter->camera_list_get_camera_dev_index(i);
    }
    ASSERT_GT(devIndex, 0) << "the LAN camera's record counts on from the USB slot";
    adapter->ptpip_enhance_security_show_change_password_dialog(devIndex, mixed.lanSerial);
    PasswordInput* change = passwordDialog();
    ASSERT_NE(change, nullptr);
    const QList<QLineEdit*> edits = change->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 3);
    edits[0]->setText("Secret123");
    edits[1]->setText("NewPass12");
    edits[2]->setText("NewPass12");
    // The result box holds the dialog's OK in its own loop: it is read and answered there.
    QStringList texts;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box != nullptr && box->isVisible()) {
                texts.append(box->text());
                box->accept();
            }
        }
    });
    answer.start(10);
    change->buttonOkClicked();
    answer.stop();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0] == "Completed." || texts[0] == "Message_Complete")
        << texts[0].toStdString();
    const QString after = adapter->ptpip_enhance_security_get_saved_password(mixed.lanSerial);
    EXPECT_FALSE(after.isEmpty());
    EXPECT_NE(after, before) << "the new password is saved";
    EXPECT_EQ(connectedSerials().size(), 2) << "a change connects nothing and drops nothing";
    unsetenv("KRVPTPIF_SIMULATED_USB");
}

// After a mixed connection the library stays on the LAN for the LAN camera; the USB
// re-enumeration after the USB camera's loss still enumerates and connects over USB, and the
// LAN camera's connection is untouched. Once only USB cameras remain, the library is on USB.
TEST_F(LanConnect, AfterAMixedConnectionTheUsbCameraIsFoundAgainOverUsb) {
    KRV_LAN_NAMESPACE(ns);
    QTemporaryDir dir;
    const Mixed mixed = startMixed(ns, dir);
    ASSERT_TRUE(mixed.program);
    krv::test::Camsim& program = *mixed.program;
    const QString& usbSerial = mixed.usbSerial;
    const QString& lanSerial = mixed.lanSerial;
    ASSERT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(waitForConnectEnd());
    ASSERT_EQ(connectedSerials().size(), 2);
    EXPECT_EQ(adapter->connectionType(), 1) << "the LAN camera was connected last";

    EXPECT_EQ(program.command("unplug 0 0"), "ok\n");
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials() == QStringList{lanSerial}; }, 15000));
    // The loss queued a re-enumeration while the camera was away; it comes back and the next
    // re-enumeration connects it.
    EXPECT_EQ(program.command("replug 0"), "ok\n");
    EXPECT_EQ(adapter->adp_KRV_func_api_Search_Camera_List_start(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials().size() == 2; }, 15000))
        << "the re-enumeration searched the LAN instead of USB";
    EXPECT_TRUE(connectedSerials().contains(usbSerial));
    EXPECT_EQ(adapter->connectionType(), 1) << "the LAN camera is still connected";
    // The loss queued an enumeration of its own, which may still run: the library is on USB
    // only while one runs.
    int32_t libraryType = -1;
    EXPECT_TRUE(pumpUntil([&] {
        return KRV_func_api_ptpip_Get_Connection_Type(&libraryType, nullptr) == 1 &&
               libraryType == 1;
    })) << "the library went back to the LAN after the enumeration";

    // The LAN camera falls silent: only the USB camera remains, and the library is on USB.
    EXPECT_EQ(program.command("keepalive 1 silent"), "ok\n");
    ASSERT_TRUE(pumpUntil([&] { return connectedSerials() == QStringList{usbSerial}; }, 30000));
    EXPECT_TRUE(pumpUntil([&] { return adapter->connectionType() == 0; }, 5000));
    EXPECT_TRUE(pumpUntil([&] {
        return KRV_func_api_ptpip_Get_Connection_Type(&libraryType, nullptr) == 1 &&
               libraryType == 0;
    }));
    unsetenv("KRVPTPIF_SIMULATED_USB");
}

// The network discovery goes on after the automatic search listed a USB camera. A LAN camera
// that answers only once the user has connected the USB camera is listed, but the session stays
// a USB one (no camera password in the preferences): the camera list's Update still searches USB
// and finds a second USB camera plugged in meanwhile.
TEST_F(LanConnect, ALateLanAnswerLeavesAUsbSessionOnUsb) {
    KRV_LAN_NAMESPACE(ns);
    QTemporaryDir dir;
    const std::string first = dir.filePath(QStringLiteral("usb0.sock")).toStdString();
    const std::string second = dir.filePath(QStringLiteral("usb1.sock")).toStdString();
    krv::test::Camsim program({"--usb-socket", first, "--usb-socket", second});
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(program.line().find("ready"), std::string::npos);
    ASSERT_EQ(program.command("unplug 1 0"), "ok\n");
    setenv("KRVPTPIF_SIMULATED_USB", (first + ":" + second).c_str(), 1);
    startAdapter(ns);
    // The discovery asks again every 2 s of library time, for a minute.
    ASSERT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(2000, 60000),
              DeviceAdapter::Ternary_True);
    DeviceSearch* search = adapter->deviceSearch();
    ASSERT_TRUE(search->startSearch());
    ASSERT_TRUE(pumpUntil(
        [&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; }, 30000));
    ASSERT_TRUE(pumpUntil([&] { return adapter->searchList().size() == 1; }));
    ASSERT_TRUE(search->lanSearchRunning()) << "the discovery goes on";
    EXPECT_EQ(adapter->connectEnableDevice(), DeviceAdapter::Ternary_True);
    ASSERT_TRUE(waitForConnectEnd());
    ASSERT_EQ(connectedSerials().size(), 1);
    const QString usbSerial = connectedSerials().first();

    // The LAN camera is switched on now and answers the discovery.
    serveCamera(ns, "KVLATE", "024B520000F1");
    auto lanListed = [&] {
        for (QObject* o : adapter->searchList()) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(o);
            if (item->connectMode() == SearchCameraListItemObject::CONNECT_LAN)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(pumpUntil(lanListed, 30000)) << "the late answer is listed";
    EXPECT_EQ(adapter->connectionType(), 0) << "the session stays on USB";

    // The second USB camera is plugged in; the user's Update finds it.
    ASSERT_EQ(program.command("replug 1"), "ok\n");
    ASSERT_EQ(adapter->camera_list_update_camera_list(true), 1);
    auto usbListed = [&] {
        QStringList usb;
        for (QObject* o : adapter->searchList()) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(o);
            if (item->connectMode() == SearchCameraListItemObject::CONNECT_USB)
                usb.append(item->devSerialNo());
        }
        return usb;
    };
    EXPECT_TRUE(pumpUntil([&] { return usbListed().size() == 2; }, 30000))
        << usbListed().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(usbListed().contains(usbSerial));
    EXPECT_EQ(adapter->connectionType(), 0);
    search->stopSearch();
    unsetenv("KRVPTPIF_SIMULATED_USB");
}

// With no camera anywhere the automatic search goes on alternating USB and LAN passes, reading
// Searching all along, until it is stopped.
TEST_F(LanConnect, AnAutomaticSearchWithoutCamerasAlternatesTransportsUntilStopped) {
    KRV_LAN_NAMESPACE(ns);
    startAdapter(ns);
    QSignalSpy types(adapter.get(), &DeviceAdapter::connectionTypeChanged);
    DeviceSearch* search = adapter->deviceSearch();
    ASSERT_TRUE(search->startSearch());
    bool alwaysSearching = true;
    ASSERT_TRUE(pumpUntil(
        [&] {
            alwaysSearching = alwaysSearching &&
                              search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Searching;
            return types.count() >= 4;
        },
        40000));
    EXPECT_TRUE(alwaysSearching);
    search->stopSearch();
    pumpUntil([&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; });
    EXPECT_EQ(search->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Stop);
    for (int i = 1; i < types.count(); ++i)
        EXPECT_NE(types[i][0].toInt(), types[i - 1][0].toInt()) << "pass " << i;
    EXPECT_TRUE(adapter->searchList().isEmpty());
    EXPECT_TRUE(search->startSearch()) << "a new search is taken after the stop";
    search->stopSearch();
}

// The network discovery goes on after its first find, and outlives a USB camera's connection
// (the library is on USB again). The user's Update must still start a search then, not be
// refused in silence while the discovery runs.
TEST_F(LanConnect, UpdateStartsASearchWhileTheNetworkDiscoveryGoesOnOverUsb) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVLINGER", "024B520000C1");
    startAdapter(ns);
    ASSERT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(60000, 60000),
              DeviceAdapter::Ternary_True);
    ASSERT_EQ(searchLan(1).size(), 1);
    DeviceSearch* search = adapter->deviceSearch();
    ASSERT_TRUE(search->lanSearchRunning()) << "the discovery ended with its find";
    adapter->adp_KRV_func_api_ptpip_Set_Connection_Type(0);

    EXPECT_EQ(adapter->camera_list_update_camera_list(true), 1);
    EXPECT_TRUE(pumpUntil(
        [&] { return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop; }, 15000));
    search->stopSearch();
}

// A camera that answers the search but never its description request holds the discovery up.
// Stopping the search meanwhile does not wait for the discovery's end on the GUI thread; a
// search started then begins once the discovery has reported its end.
TEST_F(LanConnect, StoppingASearchDoesNotWaitForTheDiscoveryToEnd) {
    KRV_LAN_NAMESPACE(ns);
    const std::string address = ns.cameraAddresses[0];
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(49152);
    ASSERT_EQ(::inet_pton(AF_INET, address.c_str(), &local.sin_addr), 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    std::atomic<bool> asked{false};
    std::atomic<bool> done{false};
    std::thread silent([&] {
        std::vector<int> held;
        while (!done.load()) {
            pollfd p{listener, POLLIN, 0};
            if (::poll(&p, 1, 20) == 1) {
                held.push_back(::accept(listener, nullptr, nullptr));
                asked = true;
            }
        }
        for (int fd : held)
            ::close(fd);
    });
    krv::sim::SsdpResponder ssdp({address, "239.255.255.250", 1900});
    ssdp.setAnswers({{"http://" + address + ":49152/desc.xml",
                      "4D454930-0000-1000-8000-024B520000D1"}});
    ASSERT_TRUE(ssdp.start());
    startAdapter(ns);

    DeviceSearch* search = adapter->deviceSearch();
    ASSERT_TRUE(search->startSearch(false, false, DeviceSearch::DEVSEARCH_MODE_LAN));
    EXPECT_TRUE(pumpUntil([&] { return asked.load(); }, 15000)) << "no description request";
    search->stopSearch();
    EXPECT_TRUE(search->lanSearchRunning()) << "the stop waited for the discovery's end";
    // One USB pass, as the camera-list window's Update makes.
    EXPECT_TRUE(search->startSearch(false, true, DeviceSearch::DEVSEARCH_MODE_USB));
    EXPECT_EQ(search->devSearchStatus(), DeviceSearch::DEVSEARCH_STATUS_Searching);
    // The held search ends after the discovery's end (its log says it waited).
    EXPECT_TRUE(pumpUntil(
        [&] {
            return !search->lanSearchRunning() &&
                   search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop;
        },
        15000));
    done = true;
    silent.join();
    ::close(listener);
    ssdp.stop();
}

// Update while the discovery goes on after a find, on a PC with several addresses: one search
// thread still fetches the descriptions of two slow hosts (heard by that thread only), the others
// end at once. The new search waits for the whole discovery's end, lists nothing that
// discovery found meanwhile, and lists the camera that answers its own discovery. One slow host
// answers while the other still holds the discovery, so that its find comes in the wait; the
// connection log tells when the program has dealt with it.
TEST_F(LanConnect, AnUpdateWhileOneSearchThreadStillFetchesListsOnlyWhatItsOwnDiscoveryFinds) {
    KRV_LAN_NAMESPACE(ns);
    serveCamera(ns, "KVANSWER", "024B520000F1");
    krv::sim::LanCarrier& slow = serveCamera(ns, "KVSLOW", "024B520000F2");
    krv::sim::LanCarrier& last = serveCamera(ns, "KVLAST", "024B520000F3");
    for (krv::sim::LanCarrier* host : {&slow, &last}) {
        host->holdDescriptions(true);
        host->ssdp()->setAnswerOnce(true);
    }
    krv::test::ConnectionLines log;
    startAdapter(ns);
    ASSERT_EQ(adapter->adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(60000, 60000),
              DeviceAdapter::Ternary_True);
    auto listed = [&](const QString& serial) {
        for (QObject* o : adapter->searchList()) {
            if (qobject_cast<SearchCameraListItemObject*>(o)->devSerialNo() == serial)
                return true;
        }
        return false;
    };
    const auto first = searchLan(1);
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(first[0]->devSerialNo(), QStringLiteral("KVANSWER"));
    ASSERT_TRUE(pumpUntil(
        [&] { return slow.descriptionFetches() == 1 && last.descriptionFetches() == 1; }, 5000));

    bool slowListed = false;
    QObject watch;
    QObject::connect(adapter.get(), &DeviceAdapter::searchListChanged, &watch, [&] {
        slowListed =
            slowListed || listed(QStringLiteral("KVSLOW")) || listed(QStringLiteral("KVLAST"));
    });
    DeviceSearch* search = adapter->deviceSearch();
    search->stopSearch();
    ASSERT_TRUE(search->startSearch(false, false, DeviceSearch::DEVSEARCH_MODE_LAN));
    slow.holdDescriptions(false);
    const QString slowLeftOut =
        QStringLiteral("a find of an earlier search is not listed: KV-KVSLOW (");
    EXPECT_TRUE(pumpUntil([&] { return slowListed || log.has(slowLeftOut); }, 10000))
        << log.now().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(slowListed) << "a find of the earlier discovery was listed";
    last.holdDescriptions(false);
    EXPECT_TRUE(pumpUntil(
        [&] {
            return search->devSearchStatus() == DeviceSearch::DEVSEARCH_STATUS_Stop &&
                   listed(QStringLiteral("KVANSWER"));
        },
        15000))
        << "the answering camera is not listed";
    EXPECT_FALSE(slowListed) << "a find of the earlier discovery was listed";
    EXPECT_FALSE(listed(QStringLiteral("KVSLOW")));
    EXPECT_FALSE(listed(QStringLiteral("KVLAST")));
    EXPECT_EQ(slow.descriptionFetches(), 1);
    search->stopSearch();
}
