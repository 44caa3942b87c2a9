// The photo-style window on the real adapter against a simulated camera: opening it takes the
// camera's photo-style backup, a contrast slider move reaches the camera as its level code, and
// Cancel restores the backup and then deletes it, so that the camera's values are back.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

constexpr uint32_t kContrast = 0x02000012;
// The three codes are consecutive, and backupCommands() relies on that when it filters by the
// range from kBackup to kDelete.
constexpr uint32_t kBackup = 0x03010021;
constexpr uint32_t kRestore = 0x03010022;
constexpr uint32_t kDelete = 0x03010023;

// Creates the window from its QML resource on a connected simulated camera. Both photo-style
// capabilities are read first, so that the window finds its rows and ranges when it is presented.
class PhotoStyleWindow : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("default", "KVPSW001");
        ASSERT_FALSE(connectCamera(0, true).isEmpty());
        startWorker();
        ASSERT_EQ(adapter->adp_KRV_func_api_PhotoStyle_GetCapability(), DA::Ternary_True);
        ASSERT_EQ(adapter->adp_KRV_func_api_PhotoStyle2_GetCapability(), DA::Ternary_True);
        delivered();
        registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
        // The context properties must be in place before create(), because the window's bindings
        // are evaluated then.
        engine->rootContext()->setContextProperty(QStringLiteral("deviceAdapter"), adapter.get());
        engine->rootContext()->setContextProperty(QStringLiteral("utilities"), &utilities);
        QQmlComponent component(
            engine.get(), QUrl(QStringLiteral("qrc:/qml/camerasettings/KTMainPhotoStylePopup.qml")));
        window.reset(component.create());
        ASSERT_TRUE(window) << component.errorString().toStdString();
    }
    void TearDown() override {
        // The window goes before its engine, and both go before the base class takes down the
        // adapter they use.
        window.reset();
        engine.reset();
        CaptureFixture::TearDown();
    }

    // The photo-style backup commands the camera received since the last mark.
    std::vector<uint32_t> backupCommands() {
        // Reads the controls from the mark on and keeps their order, so a test can compare the
        // exact sequence.
        std::vector<uint32_t> out;
        const auto all = camera->api().controls();
        for (size_t i = mark; i < all.size(); ++i)
            if (all[i].code >= kBackup && all[i].code <= kDelete)
                out.push_back(all[i].code);
        return out;
    }
    // Remembers a position in the camera's list instead of emptying it; later commands are those
    // from this index on.
    void markCommands() { mark = camera->api().controls().size(); }
    // present() without a place: centred on the screen.
    void present() {
        const QVariant none;
        QMetaObject::invokeMethod(window.get(), "present", Q_ARG(QVariant, none), Q_ARG(QVariant, none),
                                  Q_ARG(QVariant, none), Q_ARG(QVariant, none), Q_ARG(QVariant, none),
                                  Q_ARG(QVariant, none));
    }
    // Finds the row whose "target" names the setting, or gives null when the window does not offer
    // it.
    QQuickItem* row(const QString& target) {
        const QVariantList objects = window->property("objects").toList();
        for (const QVariant& o : objects) {
            auto* item = qvariant_cast<QQuickItem*>(o);
            if (item != nullptr && item->property("target").toString() == target)
                return item;
        }
        return nullptr;
    }

    krv::sim::Camera* camera = nullptr;
    size_t mark = 0;
    Utilities utilities;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;
};

TEST_F(PhotoStyleWindow, ASliderMoveReachesTheCameraAndCancelPutsItBack) {
    ASSERT_EQ(setting(*camera, kContrast), 0u);
    camera->clearHistory();
    markCommands();
    present();
    // Opening takes exactly one backup, before an edit can reach the camera.
    EXPECT_EQ(backupCommands(), std::vector<uint32_t>{kBackup});

    QQuickItem* contrast = row(QStringLiteral("pscContrast"));
    ASSERT_NE(contrast, nullptr) << "the default camera offers contrast for its style";
    auto* slider = contrast->findChild<QQuickItem*>(QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("minVal").toInt(), -5);
    EXPECT_EQ(slider->property("modelNum").toInt(), 11);
    // The seventh step of -5..5 is the level -2: the level code 0x8002.
    QMetaObject::invokeMethod(slider, "send", Q_ARG(QVariant, 3));
    // The index sent counts up from the minimum: -5 + 3 = -2. The sign is the 0x8000 bit and the
    // magnitude is 2, hence 0x8002.
    ASSERT_TRUE(pumpUntil([&] { return setting(*camera, kContrast) == 0x8002u; }));
    EXPECT_EQ(received(*camera, krv::test::kSetItem), 1u);

    QMetaObject::invokeMethod(window.get(), "cancel");
    // The restore has to come before the delete, which would leave nothing to restore from.
    EXPECT_EQ(backupCommands(), (std::vector<uint32_t>{kBackup, kRestore, kDelete}));
    EXPECT_EQ(setting(*camera, kContrast), 0u) << "the camera's value is back";
    EXPECT_FALSE(window->property("visible").toBool());
}

// OK sends no restore: the edited value stays on the camera and just the backup is removed.
TEST_F(PhotoStyleWindow, OkKeepsTheEditAndDropsTheBackup) {
    present();
    QQuickItem* contrast = row(QStringLiteral("pscContrast"));
    ASSERT_NE(contrast, nullptr);
    auto* slider = contrast->findChild<QQuickItem*>(QStringLiteral("slider"));
    // Index 9 is the level -5 + 9 = 4; a positive level has no sign bit, so its code is 4.
    QMetaObject::invokeMethod(slider, "send", Q_ARG(QVariant, 9));
    ASSERT_TRUE(pumpUntil([&] { return setting(*camera, kContrast) == 4u; }));
    // Marked after the edit, so the backup taken on opening is not counted with what OK sends.
    markCommands();
    QMetaObject::invokeMethod(window.get(), "ok");
    EXPECT_EQ(backupCommands(), std::vector<uint32_t>{kDelete});
    EXPECT_EQ(setting(*camera, kContrast), 4u);
}

}  // namespace
