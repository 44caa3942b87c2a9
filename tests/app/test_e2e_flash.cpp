// The flash window and the camera-settings file from the root document down to two simulated USB
// cameras of one model with a flash unit: the main window's Flash button opens the flash window,
// whose mode choice reaches the selected camera; the preferences' camera-setting buttons save the
// settings to a file equal to the camera's block and restore it to all cameras, and a file of
// another model's block restored to all cameras shows the failure box with its reason while both
// cameras keep their blocks. The file chooser is answered by the test.
#include <QFile>

#include <cstdio>

#include "e2e_root_fixture.h"
#include "model/api_operations.h"
#include "model/bytes.h"
#include "model/picture_setup_operations.h"
#include "model/setup_files.h"
#include "support/file_chooser.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

class FlashE2E : public krv::test::RootApp {
protected:
    size_t serveCameras(const krv::test::LanNamespace&) override {
        std::string list;
        for (int i = 0; i < 2; ++i) {
            auto camera = krv::test::profileCamera("flash", "KVFLE2E0" + std::to_string(i));
            // Tethered with power saving's tether mode on: the windows are the user's at once.
            auto tether = camera->api().settings().get(0x08000052);
            EXPECT_TRUE(tether.has_value());
            if (tether) {
                tether->value = 1;
                camera->api().settings().define(*tether);
            }
            const std::string path =
                dir.filePath(QStringLiteral("usb%1.sock").arg(i)).toStdString();
            auto carrier = std::make_unique<krv::sim::UsbCarrier>(camera, path);
            EXPECT_TRUE(carrier->start());
            list += (list.empty() ? "" : ":") + carrier->socketPath();
            cameras.push_back(camera);
            carriers.push_back(std::move(carrier));
        }
        setenv("KRVPTPIF_SIMULATED_USB", list.c_str(), 1);
        // Whatever the file chooser asks, it is answered with `chosenFile`.
        chooser.setInterval(50);
        QObject::connect(&chooser, &QTimer::timeout,
                         [this] { krv::test::answerFileDialog(chosenFile); });
        chooser.start();
        return 2;
    }
    void stopCameras() override {
        chooser.stop();
        for (auto& c : carriers)
            c->stop();
    }
    std::string describeCameras() override {
        std::string text;
        for (size_t i = 0; i < cameras.size(); ++i)
            text += "\ncamera " + std::to_string(i) + " received:" + krv::test::describeHistory(*cameras[i]);
        return text;
    }

    static std::vector<uint8_t> block(krv::sim::Camera& camera) {
        return camera.api().pictureSetup().setupFiles().data();
    }
    static std::vector<uint8_t> fileBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    // How many items of `tag` the cameras received together in operations of `code`.
    size_t received(uint16_t code, uint32_t tag) const {
        size_t n = 0;
        for (const auto& camera : cameras)
            for (const auto& item : krv::test::sentItems(*camera, code))
                n += item.first == tag ? 1 : 0;
        return n;
    }
    QQuickItem* itemOf(const char* windowName, const char* name) {
        auto* w = qobject_cast<QQuickWindow*>(window(windowName));
        return w != nullptr ? findItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
    }
    // A camera-setting transfer as the preferences' button starts it for `uuid` ("ALL" or one
    // camera), the chooser answered with `path`.
    void cameraSetting(const char* button, const QString& uuid, int fileType, const QString& path) {
        chosenFile = path;
        QQuickItem* b = itemOf("preferenceWindow", button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(QMetaObject::invokeMethod(b, "cameraSetting", Q_ARG(QVariant, uuid),
                                              Q_ARG(QVariant, fileType)));
    }
    bool connected() {
        connectAll();
        return !IsSkipped() && !HasFatalFailure();
    }

    std::vector<std::shared_ptr<krv::sim::Camera>> cameras;
    std::vector<std::unique_ptr<krv::sim::UsbCarrier>> carriers;
    QTimer chooser;
    QString chosenFile;
};

TEST_F(FlashE2E, TheFlashButtonOpensTheWindowWhoseModeChoiceReachesTheCamera) {
    if (!connected())
        return;
    ASSERT_FALSE(visible("flashWindow"));
    ASSERT_TRUE(pumpUntil([&] { return mainItem("flashButton")->isEnabled(); }, 10000));
    click(mainItem("flashButton"));
    ASSERT_TRUE(pumpUntil([&] { return visible("flashWindow"); }));
    QQuickItem* mode = itemOf("flashWindow", "btnFlashMode");
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return mode->isEnabled(); }, 10000));
    EXPECT_EQ(mode->property("value").toInt(), int(Utilities::FlshM_Auto));

    for (auto& c : cameras)
        c->clearHistory();
    QMetaObject::invokeMethod(mode, "clickSub");
    QQuickItem* popup = itemOf("flashWindow", "optionButtonPopup");
    // Its choices take clicks once it has grown.
    ASSERT_TRUE(pumpUntil([&] {
        return popup->property("visible").toBool() && !popup->property("growing").toBool();
    }));
    QQuickItem* slowSync = popupRow(popup, Utilities::FlshM_SlowSync);
    ASSERT_NE(slowSync, nullptr);
    click(slowSync);
    ASSERT_TRUE(pumpUntil([&] { return received(0x9403, 0x02000111) == 1; }, 10000))
        << describeCameras();
    size_t slow = 0;
    for (auto& c : cameras)
        slow += c->api().settings().get(0x02000111)->value == 7 ? 1 : 0;
    EXPECT_EQ(slow, 1u) << "the selected camera only";
    EXPECT_TRUE(pumpUntil([&] { return mode->property("value").toInt() == int(Utilities::FlshM_SlowSync); }));
}

TEST_F(FlashE2E, SettingsSavedToAFileAndRestoredToAllCamerasAndAForeignFileRefused) {
    if (!connected())
        return;
    const QString saved = dir.filePath(QStringLiteral("settings.dat"));
    const QString selected = adapter->camera_list_get_selected_camera_uuid();
    cameraSetting("btnSaveSetting", selected, Utilities::CameraSettingFile_Save, saved);
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 20000)) << describeCameras();
    EXPECT_EQ(takeBoxes(qApp->translate("karvotether::CustomDialog", "Message_Complete")), 1)
        << boxes.join(" | ").toStdString();
    const std::vector<uint8_t> file = fileBytes(saved);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(file == block(*cameras[0]) || file == block(*cameras[1]));

    cameraSetting("btnRestoreSetting", QStringLiteral("ALL"), Utilities::CameraSettingFile_Restore,
                  saved);
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 20000));
    EXPECT_EQ(takeBoxes(qApp->translate("karvotether::CustomDialog", "Message_Complete")), 1)
        << boxes.join(" | ").toStdString();
    EXPECT_EQ(block(*cameras[0]), file);
    EXPECT_EQ(block(*cameras[1]), file);

    // Another model's block: sent to both, refused by both, the reason in the box.
    const QString foreign = dir.filePath(QStringLiteral("other_model.dat"));
    {
        const std::vector<uint8_t> other =
            krv::sim::SetupFiles::makeBlock("KV-T9", uint32_t(file.size()), 11);
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(other.data()), qint64(other.size()));
    }
    for (auto& c : cameras)
        c->clearHistory();
    cameraSetting("btnRestoreSetting", QStringLiteral("ALL"), Utilities::CameraSettingFile_Restore,
                  foreign);
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 20000));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(qApp->translate("karvotether::CustomDialog", "Message_Failed")));
    EXPECT_TRUE(boxes.first().contains(
        qApp->translate("KTPreferenceOptionButton", "SettingsFile_NotAccepted")))
        << boxes.first().toStdString();
    boxes.clear();
    EXPECT_EQ(received(0x9422, 0x080000A2), 2u) << "sent to each camera";
    EXPECT_EQ(block(*cameras[0]), file);
    EXPECT_EQ(block(*cameras[1]), file);
}

}  // namespace
