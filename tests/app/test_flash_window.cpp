// The flash window on the real flash adapter over a simulated camera with a flash unit: a mode
// chosen in the window reaches the camera and the Strobe capability is read again, a change on
// the camera moves the window's control, wireless on grows the window in steps, a group's manual
// output goes out with its group, and Test Emission fires the camera's test flash; pressed as a
// user presses (the mouse at the place, slow or on a shown tip), every cell clicks. Also: the
// fake flash adapter of the window's Qt Quick tests names only members of the real one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStyleHints>

#include <memory>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "composition/back_end.h"
#include "model/bytes.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "support/capture_fixture.h"
#include "support/user_press.h"

using namespace karvotether;
using krv::test::pressItem;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

constexpr uint16_t kSet = 0x9403;
constexpr uint32_t kWirelessMode = 0x02000118;

// The members a fake names that the real object `mo` lacks (helpers of the fake excepted).
QStringList foreignNames(const QObject* fake, const QMetaObject& mo, const QSet<QString>& helpers) {
    QSet<QString> real;
    for (int i = 0; i < mo.propertyCount(); ++i)
        real.insert(QString::fromLatin1(mo.property(i).name()));
    for (int i = 0; i < mo.methodCount(); ++i)
        real.insert(QString::fromLatin1(mo.method(i).name()));
    QStringList foreign;
    const QMetaObject* f = fake->metaObject();
    for (int i = f->propertyOffset(); i < f->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(f->property(i).name());
        if (!helpers.contains(name) && !real.contains(name))
            foreign << name;
    }
    for (int i = f->methodOffset(); i < f->methodCount(); ++i) {
        const QString name = QString::fromLatin1(f->method(i).name());
        if (!helpers.contains(name) && !real.contains(name))
            foreign << name;
    }
    return foreign;
}

TEST(FlashFake, EveryMockedNameIsAMemberOfTheRealAdapters) {
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(KT_FLASH_FAKES_QML)));
    std::unique_ptr<QObject> fakes(component.create());
    ASSERT_TRUE(fakes) << component.errorString().toStdString();
    const QSet<QString> helpers = {"caps", "writes", "recording", "num", "has", "noteWrite",
                                   "objectName", "flashTests", "cameraStatusChanged",
                                   "camConnectStatusChanged", "capsChanged", "writesChanged",
                                   "recordingChanged", "flashTestsChanged", "objectNameChanged",
                                   "reporting", "reportingChanged", "fromCamera", "confirmWrite",
                                   "quiet", "quietChanged"};
    QObject* flash = fakes->property("flashAdapter").value<QObject*>();
    QObject* device = fakes->property("deviceAdapter").value<QObject*>();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(foreignNames(flash, FlashAdapter::staticMetaObject, helpers), QStringList());
    EXPECT_EQ(foreignNames(device, DeviceAdapter::staticMetaObject, helpers), QStringList());
}

class FlashWindowSim : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("flash", "KVFLASHW1");
        ASSERT_FALSE(connectCamera(0, true).isEmpty());
        startWorker();
        ASSERT_EQ(flash->adp_KRV_func_api_Reg_NotifyCallback(), DA::Ternary_True);
        ASSERT_EQ(flash->adp_KRV_func_api_Strobe_GetCapability(), DA::Ternary_True);
        ASSERT_EQ(flash->adp_KRV_func_api_Strobe2_GetCapability(), DA::Ternary_True);
        delivered();

        settings = std::make_unique<ApplicationSettings>();
        utilities = std::make_unique<Utilities>();
        logCollector = std::make_unique<LogTetherCollector>();
        registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
        publishBackEnd(*engine, {settings.get(), utilities.get(), nullptr, logCollector.get(),
                                 adapter.get(), flash.get(), objectCopy.get(), nullptr},
                       false);
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/qml/camerasettings/KTFlashWindow.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(window, nullptr) << component.errorString().toStdString();
        window->setProperty("animationInterval", 5);
        QMetaObject::invokeMethod(window.get(), "cameraValueGetComplete");
        window->show();
    }

    void TearDown() override {
        window.reset();
        engine.reset();
        if (flash)
            flash->stopCallbackThread();
        CaptureFixture::TearDown();
        clearBackEndPointers();
        logCollector.reset();
        utilities.reset();
        settings.reset();
    }

    // The item of that object name below `from` (the window's content by default), depth first.
    static QQuickItem* findItem(QQuickItem* from, const QString& name) {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* item(const char* name, QQuickItem* from = nullptr) {
        return findItem(from != nullptr ? from : window->contentItem(), QString::fromLatin1(name));
    }
    // A click as the button's mouse area gives it.
    static void click(QObject* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked", Q_ARG(QVariant, QVariant()),
                                              Q_ARG(QVariant, QVariant())));
    }
    // The values the camera received for `tag` in set operations, in order.
    std::vector<uint32_t> sent(uint32_t tag) const {
        std::vector<uint32_t> values;
        for (const auto& op : camera->history()) {
            if (op.code != kSet || op.data.size() < 10 || krv::sim::getU32(op.data.data()) != tag)
                continue;
            const uint32_t length = krv::sim::getU32(op.data.data() + 4);
            values.push_back(length >= 4 && op.data.size() >= 12
                                 ? krv::sim::getU32(op.data.data() + 8)
                                 : uint32_t(op.data[8] | op.data[9] << 8));
        }
        return values;
    }
    // The drawn text item below `from` that shows `text`, or null.
    static QQuickItem* shownText(QQuickItem* from, const QString& text) {
        for (QQuickItem* child : from->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickText") && child->property("text").toString() == text)
                return child;
            if (QQuickItem* found = shownText(child, text))
                return found;
        }
        return nullptr;
    }
    static QList<QObject*> popupRows(QObject* popup) {
        QVariant objects = popup->property("objects");
        if (objects.canConvert<QJSValue>())
            objects = objects.value<QJSValue>().toVariant();
        QList<QObject*> rows;
        for (const QVariant& v : objects.toList())
            rows << v.value<QObject*>();
        return rows;
    }

    krv::sim::Camera* camera = nullptr;
    std::unique_ptr<ApplicationSettings> settings;
    std::unique_ptr<Utilities> utilities;
    std::unique_ptr<LogTetherCollector> logCollector;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(FlashWindowSim, AModeChosenInTheWindowReachesTheCameraAndTheStrobeIsReadAgain) {
    QQuickItem* mode = item("btnFlashMode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->property("value").toInt(), int(Utilities::FlshM_Auto));
    EXPECT_TRUE(mode->isEnabled());

    camera->clearHistory();
    const int reads = flash->capabilityReads();
    QMetaObject::invokeMethod(mode, "clickSub");
    QObject* popup = item("optionButtonPopup");
    // Its choices take clicks once it has grown.
    ASSERT_TRUE(pumpUntil([&] {
        return popup->property("visible").toBool() && !popup->property("growing").toBool();
    }));
    QObject* slowSync = nullptr;
    for (QObject* row : popupRows(popup)) {
        if (row != nullptr && row->property("value").toInt() == int(Utilities::FlshM_SlowSync))
            slowSync = row;
    }
    ASSERT_NE(slowSync, nullptr) << "the camera offers slow sync";
    click(slowSync);
    EXPECT_EQ(sent(0x02000111), std::vector<uint32_t>{7});
    EXPECT_EQ(setting(*camera, 0x02000111), 7u);
    EXPECT_TRUE(pumpUntil([&] { return flash->capabilityReads() > reads; }))
        << "the Strobe capability is read again";
    EXPECT_FALSE(popup->property("visible").toBool());
    // The read's values reach the window from the adapter's worker.
    EXPECT_TRUE(pumpUntil([&] { return mode->property("value").toInt() == int(Utilities::FlshM_SlowSync); }))
        << mode->property("value").toInt();
}

TEST_F(FlashWindowSim, AFlashCompensationChangedOnTheCameraMovesTheSlider) {
    QQuickItem* slider = item("sliderFlashAdjust");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("curIndex").toInt(), int(Utilities::FlshAdj_0));
    ASSERT_TRUE(camera->api().dial(*camera, 0x02000115, 0x8003));
    EXPECT_TRUE(pumpUntil([&] { return slider->property("curIndex").toInt() == int(Utilities::FlshAdj_M1); },
                          10000))
        << slider->property("curIndex").toInt();
}

TEST_F(FlashWindowSim, WirelessOnGrowsTheWindowInStepsAndTheTestFlashFires) {
    EXPECT_EQ(window->height(), 271);
    std::vector<int> heights;
    QObject::connect(window.get(), &QWindow::heightChanged, [&](int h) { heights.push_back(h); });
    QQuickItem* line = item("wirelessButton");
    ASSERT_TRUE(line->isEnabled());
    camera->clearHistory();
    click(line);
    EXPECT_EQ(sent(0x02000118), std::vector<uint32_t>{2});
    ASSERT_TRUE(pumpUntil([&] { return window->height() == 696; }, 5000)) << window->height();
    EXPECT_EQ(heights, (std::vector<int>{421, 571, 696}));
    EXPECT_TRUE(pumpUntil([&] { return line->isEnabled(); }));
    EXPECT_EQ(line->property("buttonText").toString(),
              qApp->translate("KTFlashWindow", "Wireless Mode") + " " +
                  qApp->translate("KTFlashWindow", "ON"));

    click(item("testButton"));
    EXPECT_TRUE(pumpUntil([&] { return received(*camera, 0x9410, 0x03000042) == 1; }));
}

TEST_F(FlashWindowSim, AGroupsManualOutputFromTheSliderPopupGoesOutWithItsGroup) {
    QQuickItem* rowA = item("rowA");
    ASSERT_NE(rowA, nullptr);
    QQuickItem* manual = item("btn3", rowA);
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->property("optionText").toString(), "1/64");
    click(manual);
    QObject* popup = item("sliderPopup");
    ASSERT_TRUE(popup->property("visible").toBool());
    QObject* slider = popup->property("sliderObj").value<QObject*>();
    ASSERT_NE(slider, nullptr);
    QMetaObject::invokeMethod(slider, "send", Q_ARG(QVariant, int(Utilities::FlshManual_Full)));
    camera->clearHistory();
    click(item("okButton", qobject_cast<QQuickItem*>(popup)));
    EXPECT_EQ(setting(*camera, 0x020001BA), 0u);
    EXPECT_EQ(setting(*camera, 0x020001BB), 640u) << "group B keeps its output";
    EXPECT_EQ(flash->aGroupFlashManual(), int(Utilities::FlshManual_Full));
    EXPECT_EQ(manual->property("optionText").toString(), "1/1");
}

// A press held past the long-press interval clicks each button of the group rows: no owner takes
// their long press, so none waits for one (dimming opens its list, compensation and manual
// output their slider popup).
TEST_F(FlashWindowSim, ASlowPressClicksEveryButtonOfTheGroupRows) {
    ASSERT_TRUE(camera->api().dial(*camera, kWirelessMode, 2));
    ASSERT_TRUE(pumpUntil([&] { return window->height() == 696; }, 10000)) << window->height();
    QObject* options = item("optionButtonPopup");
    QObject* sliders = item("sliderPopup");
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300;
    for (const char* row : {"rowBuildIn", "rowA", "rowB", "rowC"}) {
        for (const char* name : {"btn1", "btn2", "btn3"}) {
            QQuickItem* button = item(name, item(row));
            ASSERT_NE(button, nullptr) << row << " " << name;
            ASSERT_TRUE(pumpUntil([&] { return button->isEnabled(); })) << row << " " << name;
            QObject* popup = QByteArray(name) == "btn1" ? options : sliders;
            ASSERT_TRUE(pressItem(button, hold)) << row << " " << name;
            EXPECT_TRUE(pumpUntil([&] {
                return popup->property("visible").toBool() && !popup->property("growing").toBool();
            }, 3000)) << "a slow press on " << row << " " << name << " opened nothing";
            QMetaObject::invokeMethod(popup, "dismiss");
            ASSERT_TRUE(pumpUntil([&] { return !popup->property("visible").toBool(); }));
        }
    }
}

// The tip of a cell shows below the pointer that rests near the cell's top, over the cell's
// middle: a press there opens the cell's list, as a press on the cell does.
TEST_F(FlashWindowSim, APressOnACellsShownToolTipOpensTheCellsList) {
    QQuickItem* cell = item("btnFlashSync");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return cell->isEnabled(); }));
    ASSERT_FALSE(cell->property("toolTipText").toString().isEmpty());
    QTest::mouseMove(window.get(), cell->mapToScene(QPointF(cell->width() / 2, 6)).toPoint());
    // The tip where it is drawn: its text, anywhere in the window (its overlay included).
    const QString text = cell->property("toolTipText").toString();
    QQuickItem* tip = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        tip = shownText(window->contentItem(), text);
        return tip != nullptr;
    }, 3000)) << "no tip shown";
    const QPoint onTip = krv::test::centreInWindow(tip);
    ASSERT_TRUE(cell->contains(cell->mapFromScene(onTip))) << "the tip lies over its own cell";
    QObject* popup = item("optionButtonPopup");
    // The press comes with the pointer's new place, as a quick hand's does: a tip that took the
    // hover would hide before a separate move reached it here.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, onTip);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, onTip);
    EXPECT_TRUE(pumpUntil([&] { return popup->property("visible").toBool(); }, 3000))
        << "the press on the tip opened no list";
}

}  // namespace
