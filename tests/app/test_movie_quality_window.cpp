// The movie-quality window and its filter window on the real adapter against a simulated camera
// that reports its own quality list: a row chosen in the window reaches the camera as its
// quality id and comes back to the main window's button; the filter window starts the camera's
// filter mode, a pixel choice narrows the list, OK submits it and the window lists fewer rows;
// a window dismissed while filtering ends the filter mode as a cancel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

#include <memory>

#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "support/capture_fixture.h"
#include "support/pump_until.h"

using namespace karvotether;
using DA = DeviceAdapter;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kSetMovie = 0x9409;
constexpr uint16_t kFilterCtrl = 0x940C;
constexpr uint32_t kFilterStart = 0x07000021;
constexpr uint32_t kFilterEnd = 0x07000022;
constexpr uint32_t kQualityTag = 0x06000013;
constexpr uint32_t kPixelTag = 0x06000032;

// The main window's quality button with the quality window and the shared provider, as the
// main window holds them.
const char* kHarness = R"(
import QtQuick
import "camerasettings"
Item {
    property alias popup: popup
    property alias button: button
    KTMainMQComponentsProvider { id: provider }
    KTMainMovieQualityPopup { id: popup; componentsProvider: provider }
    KTOptionMovieQualityButton {
        id: button
        width: 107; height: 77
        type: "optionDetailWithImagePopup"
        target: "recMovie"
        popupTitle: "Motion Picture Quality"
        popup: popup
        keepPopupOpen: true
        isDetail: true
        componentsProvider: provider
    }
}
)";

class MovieQualityWindow : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("default", "KVMQW001");
        ASSERT_FALSE(connectCamera(0, true).isEmpty());
        ASSERT_EQ(adapter->adp_KRV_func_api_Mov_Config_GetCapability(), DA::Ternary_True);
        ASSERT_EQ(adapter->adp_KRV_func_api_Mov_Filter_GetCapability(), DA::Ternary_True);
        registerQmlTypes();
        // The English texts, as the program shows them.
        ASSERT_TRUE(english.load(QStringLiteral(":/translations/translation_en.qm")));
        QCoreApplication::installTranslator(&english);
        utilities = std::make_unique<Utilities>();
        engine = std::make_unique<QQmlEngine>();
        engine->rootContext()->setContextProperty(QStringLiteral("deviceAdapter"), adapter.get());
        engine->rootContext()->setContextProperty(QStringLiteral("utilities"), utilities.get());
        QQmlComponent component(engine.get());
        component.setData(kHarness, QUrl(QStringLiteral("qrc:/qml/movie_quality_harness.qml")));
        harness.reset(component.create());
        ASSERT_TRUE(harness) << component.errorString().toStdString();
        popup = qvariant_cast<QQuickWindow*>(harness->property("popup"));
        button = qvariant_cast<QQuickItem*>(harness->property("button"));
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(button, nullptr);
        filter = qvariant_cast<QQuickWindow*>(popup->property("filterPopup"));
        ASSERT_NE(filter, nullptr);
    }
    void TearDown() override {
        harness.reset();
        engine.reset();
        utilities.reset();
        QCoreApplication::removeTranslator(&english);
        CaptureFixture::TearDown();
    }

    QQuickItem* row(int i) {
        return popup->findChild<QQuickItem*>(QStringLiteral("qualityRow%1").arg(i));
    }
    int rows() { return popup->property("objects").toList().size(); }
    // Opens the quality window from the button and waits until it takes input.
    void openQualityWindow() {
        QMetaObject::invokeMethod(button, "optionSelect", Q_ARG(QVariant, QVariant(adapter->recMovie())),
                                  Q_ARG(QVariant, QVariant(false)));
        QMetaObject::invokeMethod(button, "clickCustomSub");
        ASSERT_TRUE(popup->isVisible());
        waitGrown();
    }
    void waitGrown() {
        ASSERT_TRUE(pumpUntil([&] { return !popup->property("growing").toBool(); }, 5000));
    }
    void click(QObject* item) {
        ASSERT_NE(item, nullptr);
        QMetaObject::invokeMethod(item, "clicked", Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(item)));
    }
    QObject* filterItem(const char* name) {
        return filter->findChild<QObject*>(QString::fromLatin1(name));
    }
    QString countText() {
        return filterItem("numberText")->property("text").toString();
    }

    krv::sim::Camera* camera = nullptr;
    QTranslator english;
    std::unique_ptr<Utilities> utilities;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> harness;
    QQuickWindow* popup = nullptr;
    QQuickWindow* filter = nullptr;
    QQuickItem* button = nullptr;
};

TEST_F(MovieQualityWindow, AChosenRowReachesTheCameraAndTheButton) {
    openQualityWindow();
    ASSERT_EQ(rows(), adapter->mov_quality_list_number_of_quality());
    EXPECT_TRUE(popup->property("filterButton").value<QObject*>()->property("visible").toBool());
    // The camera's current quality is the checked row.
    EXPECT_TRUE(row(0)->property("checked").toBool());
    EXPECT_EQ(row(2)->property("value").toUInt(), 3u);
    EXPECT_EQ(row(2)->property("compressMethodText").toString(), "422/10bit/ALL-I");
    EXPECT_EQ(row(2)->property("bitrateText").toString(), "400M");
    camera->clearHistory();

    click(row(2));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(setting(*camera, kQualityTag), 3u);
    EXPECT_EQ(received(*camera, kSetMovie), 1u);
    EXPECT_EQ(adapter->recMovie(), 3u);
    EXPECT_EQ(button->property("value").toUInt(), 3u);
    EXPECT_TRUE(button->property("optionTextTooltip").toString().contains("Motion Picture Quality"));
}

TEST_F(MovieQualityWindow, TheFilterNarrowsTheListAndOkSubmitsIt) {
    openQualityWindow();
    const int all = rows();
    camera->clearHistory();
    QMetaObject::invokeMethod(popup, "openFilter");
    ASSERT_TRUE(filter->isVisible());
    EXPECT_EQ(received(*camera, kFilterCtrl, kFilterStart), 1u);
    const QString before = countText();
    EXPECT_TRUE(before.contains(QString::number(all))) << before.toStdString();

    // The pixel item's value list, and a choice in it.
    QObject* pixel = filterItem("filterPixel");
    ASSERT_NE(pixel, nullptr);
    click(pixel);
    QObject* detail = filterItem("filterDetailPopup");
    ASSERT_TRUE(detail->property("visible").toBool());
    QQuickItem* column = qvariant_cast<QQuickItem*>(detail->property("column"));
    QQuickItem* choice = nullptr;
    for (QQuickItem* child : column->childItems())
        if (child->property("value").toUInt() == 3u)
            choice = child;
    ASSERT_NE(choice, nullptr);
    click(choice);
    delivered();
    ASSERT_EQ(received(*camera, kSetMovie), 1u);
    EXPECT_EQ(setting(*camera, kPixelTag), 3u);
    const QString after = countText();
    EXPECT_NE(after, before);
    EXPECT_FALSE(detail->property("visible").toBool());

    click(filterItem("filterOk"));
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(received(*camera, kFilterCtrl, kFilterEnd), 1u);
    bool submitted = false;
    for (const auto& op : camera->history())
        if (op.code == kFilterCtrl && op.params.size() >= 2 && op.params[0] == kFilterEnd)
            submitted = op.params[1] == 0;
    EXPECT_TRUE(submitted);
    // The quality window was built again from the narrowed list.
    ASSERT_TRUE(popup->isVisible());
    waitGrown();
    EXPECT_LT(rows(), all);
    EXPECT_GT(rows(), 0);
}

TEST_F(MovieQualityWindow, DismissingTheWindowWhileFilteringEndsTheFilterMode) {
    openQualityWindow();
    QMetaObject::invokeMethod(popup, "openFilter");
    ASSERT_TRUE(filter->isVisible());
    camera->clearHistory();
    QMetaObject::invokeMethod(popup, "dismiss");
    EXPECT_FALSE(filter->isVisible());
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(received(*camera, kFilterCtrl, kFilterEnd), 1u);
    for (const auto& op : camera->history())
        if (op.code == kFilterCtrl) {
            ASSERT_GE(op.params.size(), 2u);
            EXPECT_EQ(op.params[1], 1u) << "ended as a cancel";
        }
    // Not a second time when it is hidden again.
    QMetaObject::invokeMethod(popup, "cancel");
    EXPECT_EQ(received(*camera, kFilterCtrl, kFilterEnd), 1u);
}

}  // namespace
