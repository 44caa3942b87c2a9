// The photo-style window from the main window down to one simulated USB camera: the main
// window's photo-style button opens it and the camera takes a backup, a contrast move reaches
// the camera as its level code, and Cancel restores and then deletes the backup, so that the
// camera's value is back.
#include <QJSValue>

#include <algorithm>

#include "e2e_root_fixture.h"
#include "model/api_operations.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kSetParam = 0x9403;
constexpr uint32_t kStyle = 0x02000011;
constexpr uint32_t kContrast = 0x02000012;
constexpr uint32_t kStyleWb = 0x0200001E;
constexpr uint32_t kBackup = 0x03010021;
constexpr uint32_t kRestore = 0x03010022;
constexpr uint32_t kDelete = 0x03010023;

class PhotoStyleE2E : public krv::test::UsbRootApp {
protected:
    PhotoStyleE2E() { serial = "USB0000027"; }

    // The photo-style commands the camera received, in order.
    std::vector<uint32_t> backupCommands() const {
        std::vector<uint32_t> out;
        for (const auto& c : camera->api().controls())
            if (c.code >= kBackup && c.code <= kDelete)
                out.push_back(c.code);
        return out;
    }
    QQuickItem* row(QObject* ps, const QString& target) {
        return krv::test::popupRow(ps, "target", target);
    }
    // The camera's setting `tag` set to `value` (the camera listing it), before it is connected.
    void cameraSetting(uint32_t tag, uint64_t value) {
        auto setting = camera->api().settings().get(tag);
        ASSERT_TRUE(setting.has_value());
        auto& values = setting->capability.values;
        if (std::find(values.begin(), values.end(), uint32_t(value)) == values.end())
            values.push_back(uint32_t(value));
        setting->value = value;
        camera->api().settings().define(*setting);
    }
    // The photo-style window opened with the main window's button.
    QObject* openWindow() {
        QQuickItem* button = mainItem("btnOptionPhotoStyle");
        EXPECT_NE(button, nullptr);
        if (button == nullptr || !pumpUntil([&] { return button->isEnabled(); }))
            return nullptr;
        click(button);
        QObject* ps = windowPopup("KTMainPhotoStylePopup");
        if (ps == nullptr || !pumpUntil([&] { return ps->property("visible").toBool(); }))
            return nullptr;
        return ps;
    }

};

TEST_F(PhotoStyleE2E, AContrastMoveReachesTheCameraAndCancelPutsItBack) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    const uint64_t before = camera->api().settings().get(kContrast)->value;
    QObject* ps = openWindow();
    ASSERT_NE(ps, nullptr) << describeCameras();
    EXPECT_EQ(backupCommands(), std::vector<uint32_t>{kBackup});

    QQuickItem* contrast = row(ps, QStringLiteral("pscContrast"));
    ASSERT_NE(contrast, nullptr);
    auto* slider = contrast->findChild<QQuickItem*>(QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr);
    // Step 3 of -5..5: the level -2, sent as 0x8002.
    QMetaObject::invokeMethod(slider, "send", Q_ARG(QVariant, 3));
    ASSERT_TRUE(pumpUntil([&] { return !sentValues(kSetParam, kContrast).empty(); }, 10000))
        << describeCameras();
    EXPECT_EQ(sentValues(kSetParam, kContrast), std::vector<uint32_t>{0x8002});
    EXPECT_EQ(camera->api().settings().get(kContrast)->value, 0x8002u);

    click(findItem(qobject_cast<QQuickWindow*>(ps)->contentItem(), QStringLiteral("cancelButton")));
    ASSERT_TRUE(pumpUntil([&] { return backupCommands().size() == 3; }, 10000)) << describeCameras();
    EXPECT_EQ(backupCommands(), (std::vector<uint32_t>{kBackup, kRestore, kDelete}));
    EXPECT_EQ(camera->api().settings().get(kContrast)->value, before) << "the camera's value is back";
    EXPECT_FALSE(ps->property("visible").toBool());
}

// A LUT style's white-balance row shows the camera's value: its choices are icons, which its
// styled-text button shows as the chosen icon.
TEST_F(PhotoStyleE2E, TheWhiteBalanceRowOfALutStyleShowsTheCamerasValue) {
    cameraSetting(kStyle, 19);
    cameraSetting(kStyleWb, 0x0004);  // daylight
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QObject* ps = openWindow();
    ASSERT_NE(ps, nullptr) << describeCameras();
    EXPECT_EQ(ps->property("target").toString(), QStringLiteral("psLook19"));
    QQuickItem* wb = row(ps, QStringLiteral("pscWB"));
    ASSERT_NE(wb, nullptr);
    auto* button = qobject_cast<QQuickItem*>(wb->property("button").value<QObject*>());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("value").toInt(), int(CameraValues::WB_Daylight));
    EXPECT_TRUE(button->isEnabled());
    auto* image = qobject_cast<QQuickItem*>(button->property("mainImg").value<QObject*>());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/images/191_wb_sunny.svg")));
}

}  // namespace
