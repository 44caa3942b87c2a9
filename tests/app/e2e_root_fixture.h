// The application from its root document down to simulated cameras, inside the namespace
// harness: the real back end (published as main() publishes it) and the real QML root. A test
// class serves its cameras in `serveCameras`; the user's steps are the windows' own functions or
// mouse clicks on their items; what the cameras saw is read from their operation histories.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJSValue>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_back_end.h"
#include "lan/lan_carrier.h"
#include "model/bytes.h"
#include "model/camera.h"
#include "model/profile.h"
#include "support/camsim_process.h"
#include "support/lan_env.h"
#include "support/pump_until.h"
#include "usb/usb_carrier.h"

namespace krv::test {

inline std::shared_ptr<sim::Camera> profileCamera(const std::string& name, const std::string& serial) {
    sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath(name));
    profile.identity.serial = serial;
    profile.document["identity"]["serial"] = serial;
    return sim::makeCamera(profile);
}

// The camera's operations with their first parameter, for failure messages.
inline std::string describeHistory(const sim::Camera& camera) {
    std::string text;
    char buf[32];
    for (const auto& op : camera.history()) {
        std::snprintf(buf, sizeof buf, " %04X", op.code);
        text += buf;
        if (!op.params.empty()) {
            std::snprintf(buf, sizeof buf, "(%08X)", op.params[0]);
            text += buf;
        }
    }
    return text;
}

// The (tag, 16-bit value) items the camera received in operations of `code` (the setting
// writes' data: tag, length, value).
inline std::vector<std::pair<uint32_t, uint32_t>> sentItems(const sim::Camera& camera, uint16_t code) {
    std::vector<std::pair<uint32_t, uint32_t>> items;
    for (const auto& op : camera.history()) {
        if (op.code == code && op.data.size() >= 10)
            items.emplace_back(sim::getU32(op.data.data()), sim::getU16(op.data.data() + 8));
    }
    return items;
}

class RootApp : public ::testing::Test, protected AppBackEnd {
protected:
    // Serves the test's cameras (the namespace is there); how many the search must list.
    virtual size_t serveCameras(const LanNamespace& ns) = 0;
    // Settings of the test made before the root document loads.
    virtual void prepareSettings(karvotether::ApplicationSettings&) {}
    // The program's command line.
    virtual QStringList arguments() const { return {QStringLiteral("karvotether")}; }
    virtual void stopCameras() {}
    // What the cameras received, for failure messages.
    virtual std::string describeCameras() { return {}; }

    void SetUp() override {
        auto ns = lanNamespace();
        if (!ns)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        expectedCameras = serveCameras(*ns);
        if (HasFatalFailure())
            return;

        startBackEnd([this](karvotether::ApplicationSettings& s) { prepareSettings(s); }, false,
                     arguments());
        QObject::connect(engine, &QQmlEngine::quit, [this] { ++quits; });
        // A box runs its own modal loop and would hold the test for ever: each is noted and
        // closed. Tests that expect one take it from `boxes`.
        boxWatcher.setInterval(100);
        QObject::connect(&boxWatcher, &QTimer::timeout, [this] {
            QList<QMessageBox*> shown;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                shown.append(box);
            // Boxes that do not hold the other windows.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box != nullptr && box->isVisible() && !shown.contains(box))
                    shown.append(box);
            }
            for (QMessageBox* box : shown) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                if (answerYes && yes != nullptr) {
                    answered.append(box->text());
                    yes->click();
                } else {
                    boxes.append(box->text());
                    box->reject();
                }
            }
        });
        boxWatcher.start();
        ASSERT_TRUE(loadRoot());
    }

    void TearDown() override {
        boxWatcher.stop();
        EXPECT_TRUE(boxes.isEmpty()) << "boxes shown: " << boxes.join(QStringLiteral(" | ")).toStdString();
        stopBackEnd();
        stopCameras();
    }

    int connectStatus() { return adapter->camConnectStatus(); }
    // The window the main window opened for a document of that name, or null.
    QObject* windowPopup(const char* document) {
        QObject* main = window("mainWindow");
        if (main == nullptr)
            return nullptr;
        QVariant popups = main->property("windowPopups");
        if (popups.canConvert<QJSValue>())
            popups = popups.value<QJSValue>().toVariant();
        return popups.toMap().value(QString::fromLatin1(document)).value<QObject*>();
    }
    // The value a main-window button shows, invalid while the button is not there.
    QVariant buttonValue(const char* name) {
        QQuickItem* item = mainItem(name);
        return item != nullptr ? item->property("value") : QVariant();
    }

    // The splash, the connect window, the first search and its list.
    void waitForTheSearchList() {
        // Loading and compiling the root document is not under test; on a loaded machine it
        // takes far longer than on an idle one.
        ASSERT_TRUE(pumpUntil([&] { return mainObject() != nullptr; }, 60000));
        EXPECT_TRUE(visible("connectWindow"));
        ASSERT_TRUE(pumpUntil([&] { return size_t(adapter->searchList().size()) >= expectedCameras; },
                              30000))
            << "cameras listed: " << adapter->searchList().size();
        ASSERT_TRUE(pumpUntil([&] { return visible("searchCameraListWindow"); }, 30000));
    }

    // Checks every camera of the search list and presses Start.
    void startEveryListedCamera() {
        for (QObject* item : adapter->searchList())
            item->setProperty("enable", true);
        QObject* list = window("searchCameraListWindow");
        QMetaObject::invokeMethod(list, "updateChecks");
        QMetaObject::invokeMethod(list, "start");
    }

    // Checks every found camera and presses Start.
    void connectAll() {
        waitForTheSearchList();
        if (IsSkipped() || HasFatalFailure())
            return;
        startEveryListedCamera();
        ASSERT_TRUE(pumpUntil(
            [&] { return connectStatus() == karvotether::Utilities::CamConnectSts_Success; }, 30000))
            << "connection status " << connectStatus() << ", boxes "
            << boxes.join(QStringLiteral(" | ")).toStdString() << describeCameras();
        ASSERT_TRUE(pumpUntil([&] { return visible("mainWindow"); }));
        EXPECT_FALSE(visible("searchCameraListWindow"));
    }

    // The item of `window` with that object name (depth first), or null.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        return findQuickItem(item, name);
    }
    // The choice of an open option popup whose value is `value`, or null.
    static QQuickItem* popupRow(QObject* popup, int value) {
        return krv::test::popupRow(popup, value);
    }
    // A click on one of the windows' buttons: its own clicked signal, as its mouse area sends it.
    static void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString() << " is disabled";
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked", Q_ARG(QVariant, QVariant()),
                                              Q_ARG(QVariant, QVariant())));
    }

    // The boxes shown so far that contain `text`; they are taken off the list.
    int takeBoxes(const QString& text) {
        int n = 0;
        for (qsizetype i = boxes.size() - 1; i >= 0; --i) {
            if (boxes.at(i).contains(text)) {
                boxes.removeAt(i);
                ++n;
            }
        }
        return n;
    }

    size_t expectedCameras = 1;
    QTemporaryDir dir;
    int quits = 0;
    QTimer boxWatcher;
    QStringList boxes;
    // Questions are answered Yes (and noted in `answered`) instead of closed.
    bool answerYes = false;
    QStringList answered;
};

// One USB camera of `profileName` (without power saving by default: its controls are the
// user's at once) served in-process.
class UsbRootApp : public RootApp {
protected:
    size_t serveCameras(const LanNamespace&) override {
        camera = profileCamera(profileName, serial);
        carrier = std::make_unique<sim::UsbCarrier>(
            camera, dir.filePath(QStringLiteral("usb.sock")).toStdString());
        EXPECT_TRUE(carrier->start());
        setenv("KRVPTPIF_SIMULATED_USB", carrier->socketPath().c_str(), 1);
        return 1;
    }
    void stopCameras() override {
        if (carrier)
            carrier->stop();
    }
    std::string describeCameras() override {
        return "\nthe camera received:" + describeHistory(*camera);
    }
    std::vector<std::pair<uint32_t, uint32_t>> sentItems(uint16_t code) const {
        return krv::test::sentItems(*camera, code);
    }
    // The values of `tag` among those items.
    std::vector<uint32_t> sentValues(uint16_t code, uint32_t tag) const {
        std::vector<uint32_t> values;
        for (const auto& [t, v] : sentItems(code))
            if (t == tag)
                values.push_back(v);
        return values;
    }

    std::string profileName = "no_power_saving";
    std::string serial = "USB0000001";
    std::shared_ptr<sim::Camera> camera;
    std::unique_ptr<sim::UsbCarrier> carrier;
};

// One USB camera and one LAN camera (TLS commands, DTLS live view) served in-process, both of
// `profileName`; `prepareCameras` runs before their carriers start.
class UsbAndLanRootApp : public RootApp {
protected:
    virtual void prepareCameras() {}

    size_t serveCameras(const LanNamespace& ns) override {
        usbCamera = profileCamera(profileName, usbSerial);
        lanCamera = profileCamera(profileName, lanSerial);
        prepareCameras();
        usbCarrier = std::make_unique<sim::UsbCarrier>(
            usbCamera, dir.filePath(QStringLiteral("usb1.sock")).toStdString());
        EXPECT_TRUE(usbCarrier->start());
        setenv("KRVPTPIF_SIMULATED_USB", usbCarrier->socketPath().c_str(), 1);
        sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses[0];
        options.secure = true;
        lanCarrier = std::make_unique<sim::LanCarrier>(lanCamera, options);
        lanCarrier->start();
        return 2;
    }
    void stopCameras() override {
        if (lanCarrier)
            lanCarrier->stop();
        if (usbCarrier)
            usbCarrier->stop();
    }

    std::string profileName = "default";
    std::string usbSerial = "USB0000001";
    std::string lanSerial = "LAN0000003";
    std::shared_ptr<sim::Camera> usbCamera;
    std::shared_ptr<sim::Camera> lanCamera;
    std::unique_ptr<sim::UsbCarrier> usbCarrier;
    std::unique_ptr<sim::LanCarrier> lanCarrier;
};

// One camera of `profileName` served by the simulator program beside the application, as a user
// runs the two: the camera is set up, driven and read only through the program's commands.
class CamsimRootApp : public RootApp {
protected:
    size_t serveCameras(const LanNamespace&) override {
        const std::string socket = dir.filePath(QStringLiteral("camsim.sock")).toStdString();
        camsim = std::make_unique<Camsim>(std::vector<std::string>{
            "--profile", sim::builtinProfilePath(profileName), "--usb-socket", socket});
        const std::string ready = camsim->line();
        EXPECT_NE(ready.find("ready"), std::string::npos) << ready;
        setenv("KRVPTPIF_SIMULATED_USB", socket.c_str(), 1);
        return 1;
    }
    void stopCameras() override { camsim.reset(); }
    std::string describeCameras() override { return "\nthe camera received:\n" + run("history 0"); }

    // The program's answer to a command without its closing "ok"; an error line as it stands.
    std::string run(const std::string& command) {
        if (!camsim || !camsim->write(command + "\n"))
            return "error: no program";
        std::string answer;
        for (std::string line = camsim->line(); !line.empty() && line != "ok\n";
             line = camsim->line()) {
            answer += line;
            if (line.rfind("error", 0) == 0)
                break;
        }
        return answer;
    }

    std::string profileName = "no_power_saving";
    std::unique_ptr<Camsim> camsim;
};

}  // namespace krv::test
