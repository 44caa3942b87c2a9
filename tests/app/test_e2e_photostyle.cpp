// The photo-style window from the main window down to one simulated USB camera: the main
// window's photo-style button opens it and the camera takes a backup, a contrast move reaches
// the camera as its level code, and Cancel restores and then deletes the backup, so that the
// camera's value is back.
#include <QJSValue>

#include "e2e_root_fixture.h"
#include "model/api_operations.h"
#include "model/bytes.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kSetParam = 0x9403;
constexpr uint32_t kContrast = 0x02000012;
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
    // The values the camera received for `tag` in set operations.
    std::vector<uint32_t> sentValues(uint32_t tag) const {
        std::vector<uint32_t> values;
        for (const auto& op : camera->history()) {
            if (op.code == kSetParam && op.data.size() >= 10 && krv::sim::getU32(op.data.data()) == tag)
                values.push_back(uint32_t(op.data[8]) | uint32_t(op.data[9]) << 8);
        }
        return values;
    }
    QQuickItem* row(QObject* ps, const QString& target) {
        return krv::test::popupRow(ps, "target", target);
    }

};

TEST_F(PhotoStyleE2E, AContrastMoveReachesTheCameraAndCancelPutsItBack) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    const uint64_t before = camera->api().settings().get(kContrast)->value;
    QQuickItem* button = mainItem("btnOptionPhotoStyle");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return button->isEnabled(); })) << describeCameras();
    click(button);
    QObject* ps = windowPopup("KTMainPhotoStylePopup");
    ASSERT_NE(ps, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ps->property("visible").toBool(); }));
    EXPECT_EQ(backupCommands(), std::vector<uint32_t>{kBackup});

    QQuickItem* contrast = row(ps, QStringLiteral("pscContrast"));
    ASSERT_NE(contrast, nullptr);
    auto* slider = contrast->findChild<QQuickItem*>(QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr);
    // Step 3 of -5..5: the level -2, sent as 0x8002.
    QMetaObject::invokeMethod(slider, "send", Q_ARG(QVariant, 3));
    ASSERT_TRUE(pumpUntil([&] { return !sentValues(kContrast).empty(); }, 10000)) << describeCameras();
    EXPECT_EQ(sentValues(kContrast), std::vector<uint32_t>{0x8002});
    EXPECT_EQ(camera->api().settings().get(kContrast)->value, 0x8002u);

    click(findItem(qobject_cast<QQuickWindow*>(ps)->contentItem(), QStringLiteral("cancelButton")));
    ASSERT_TRUE(pumpUntil([&] { return backupCommands().size() == 3; }, 10000)) << describeCameras();
    EXPECT_EQ(backupCommands(), (std::vector<uint32_t>{kBackup, kRestore, kDelete}));
    EXPECT_EQ(camera->api().settings().get(kContrast)->value, before) << "the camera's value is back";
    EXPECT_FALSE(ps->property("visible").toBool());
}

}  // namespace
