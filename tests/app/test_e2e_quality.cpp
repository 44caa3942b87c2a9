// The picture and movie qualities from the main window down to one simulated USB camera: a
// picture quality chosen in the main window's list reaches the camera as its setting item and
// the camera's own change comes back to the button; in the movie-quality window opened from the
// main window the filter mode starts, a pixel choice narrows the count, OK submits the filter,
// and a chosen row reaches the camera as its quality id and comes back to the button.
#include <QJSValue>
#include <QSignalSpy>
#include <QTranslator>

#include <cstdio>

#include "e2e_root_fixture.h"
#include "model/api_operations.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kSetParam = 0x9403;
constexpr uint16_t kSetMovie = 0x9409;
constexpr uint16_t kMovieCtrl = 0x940C;
constexpr uint32_t kImageQuality = 0x020000A2;
constexpr uint32_t kQualityTag = 0x06000013;
constexpr uint32_t kPixelTag = 0x06000032;
constexpr uint32_t kFilterStart = 0x07000021;
constexpr uint32_t kFilterEnd = 0x07000022;
constexpr uint16_t kChanged = 0xC107;
constexpr uint32_t kRecordingMode = 0x02000082;

QVariantList asList(QVariant v) {
    if (v.canConvert<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return v.toList();
}

class QualityE2E : public krv::test::UsbRootApp {
protected:
    QualityE2E() { serial = "USB0000127"; }
    // The English texts, as the program shows them (the count text fills a placeholder).
    void prepareSettings(karvotether::ApplicationSettings&) override {
        if (english.load(QStringLiteral(":/translations/translation_en.qm")))
            QCoreApplication::installTranslator(&english);
    }
    void TearDown() override {
        UsbRootApp::TearDown();
        QCoreApplication::removeTranslator(&english);
    }
    bool connected() {
        connectAll();
        return !IsSkipped() && !HasFatalFailure();
    }

    QTranslator english;

    // The second parameter of every filter-control command `command` the camera received.
    std::vector<uint32_t> filterControls(uint32_t command) const {
        std::vector<uint32_t> how;
        for (const auto& op : camera->history()) {
            if (op.code == kMovieCtrl && !op.params.empty() && op.params[0] == command)
                how.push_back(op.params.size() >= 2 ? op.params[1] : 0xFFFFFFFF);
        }
        return how;
    }
    // The number in the filter window's count text ("Results: 8").
    static int countIn(const QString& text) {
        QString digits;
        for (QChar c : text)
            if (c.isDigit())
                digits += c;
        return digits.isEmpty() ? -1 : digits.toInt();
    }
};

TEST_F(QualityE2E, APictureQualityChoiceReachesTheCameraAndTheCamerasChangeTheButton) {
    if (!connected())
        return;
    const int fine = CameraValues::ImgInfoQ_Fine;
    ASSERT_TRUE(pumpUntil([&] { return buttonValue("btnOptionImgInfoQuality").toInt() == fine; }))
        << buttonValue("btnOptionImgInfoQuality").toInt();

    camera->clearHistory();
    QQuickItem* quality = mainItem("btnOptionImgInfoQuality");
    ASSERT_TRUE(pumpUntil([&] { return quality->isEnabled(); }));
    QMetaObject::invokeMethod(quality, "clickSub");
    QQuickItem* popup = mainItem("optionButtonPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && popup->isEnabled(); }));
    // Its rows take clicks once it has grown.
    ASSERT_TRUE(pumpUntil([&] { return !popup->property("growing").toBool(); }, 10000));
    QQuickItem* standard = popupRow(popup, int(CameraValues::ImgInfoQ_Std));
    ASSERT_NE(standard, nullptr);
    click(standard);
    ASSERT_TRUE(pumpUntil([&] { return !sentItems(kSetParam).empty(); }, 10000)) << describeCameras();
    const uint32_t standardValue = utilities->enumImgInfoQualityToVal(CameraValues::ImgInfoQ_Std);
    EXPECT_EQ(sentItems(kSetParam),
              (std::vector<std::pair<uint32_t, uint32_t>>{{kImageQuality, standardValue}}));
    // The camera logs the operation before it takes the value.
    EXPECT_TRUE(pumpUntil(
        [&] { return camera->api().settings().get(kImageQuality)->value == standardValue; }, 5000))
        << camera->api().settings().get(kImageQuality)->value;
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(pumpUntil([&] {
        return buttonValue("btnOptionImgInfoQuality").toInt() == int(CameraValues::ImgInfoQ_Std);
    }));

    // RAW chosen on the camera: its event brings the value to the button.
    ASSERT_TRUE(camera->api().dial(*camera, kImageQuality,
                                   utilities->enumImgInfoQualityToVal(CameraValues::ImgInfoQ_Raw)));
    EXPECT_TRUE(pumpUntil(
        [&] {
            return buttonValue("btnOptionImgInfoQuality").toInt() == int(CameraValues::ImgInfoQ_Raw);
        },
        10000))
        << buttonValue("btnOptionImgInfoQuality").toInt();
}

TEST_F(QualityE2E, TheMovieQualityWindowFiltersTheCamerasListAndAChosenRowReachesTheCamera) {
    if (!connected())
        return;
    QQuickItem* button = mainItem("movieConfigQualityButton");
    ASSERT_NE(button, nullptr);
    const uint current = uint(camera->api().settings().get(kQualityTag)->value);
    ASSERT_TRUE(pumpUntil([&] {
        return button->isEnabled() && button->property("value").toUInt() == current;
    })) << button->property("value").toUInt();

    // The main window's own show settles first: a side window opened before it is hidden with
    // it (the window's visible property leads the show).
    QQuickWindow* main = quickWindow("mainWindow");
    ASSERT_TRUE(pumpUntil([&] { return main->isExposed(); }, 10000));
    ASSERT_TRUE(firstShowFitted("mainWindow"));

    click(button);
    QQuickWindow* mq = qobject_cast<QQuickWindow*>(windowPopup("KTMainMovieQualityPopup"));
    ASSERT_NE(mq, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return mq->isVisible() && !mq->property("growing").toBool(); }))
        << "visible " << mq->isVisible() << ", growing " << mq->property("growing").toBool();
    const int all = int(asList(mq->property("objects")).size());
    ASSERT_GT(all, 1);

    // The camera's recording-mode list changes (its mode does not): the main window refreshes
    // its recording-mode button, and the window stays.
    {
        QSignalSpy refreshed(adapter, SIGNAL(recordingModeCapabilityFlgNumChanged()));
        auto modes = camera->api().settings().get(kRecordingMode);
        ASSERT_TRUE(modes.has_value());
        modes->capability.values.pop_back();
        camera->api().settings().define(*modes);
        camera->emitEvent(kChanged, {kRecordingMode});
        ASSERT_TRUE(pumpUntil([&] { return refreshed.count() > 0; }, 10000)) << describeCameras();
        // The main window's queued handler ran before the spy's direct one returned.
        QCoreApplication::processEvents();
        EXPECT_TRUE(mq->isVisible()) << "a refresh of the same recording mode closed the window";
    }

    // The filter window from the window's Refine button: the camera's filter mode starts.
    camera->clearHistory();
    auto* filterButton = mq->property("filterButton").value<QQuickItem*>();
    ASSERT_NE(filterButton, nullptr);
    ASSERT_TRUE(filterButton->isVisible());
    click(filterButton);
    auto* filter = mq->property("filterPopup").value<QQuickWindow*>();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return filter->isVisible(); }));
    ASSERT_TRUE(pumpUntil([&] { return !filterControls(kFilterStart).empty(); }, 10000))
        << describeCameras();
    EXPECT_EQ(filterControls(kFilterStart).size(), 1u);
    auto* numberText = filter->findChild<QQuickItem*>(QStringLiteral("numberText"));
    ASSERT_NE(numberText, nullptr);
    EXPECT_EQ(countIn(numberText->property("text").toString()), all)
        << numberText->property("text").toString().toStdString();

    // A pixel size from the pixel item's value list: the camera's filter item, a smaller count.
    auto* pixel = filter->findChild<QQuickItem*>(QStringLiteral("filterPixel"));
    ASSERT_NE(pixel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return pixel->isEnabled(); }));
    click(pixel);
    auto* detail = filter->findChild<QQuickItem*>(QStringLiteral("filterDetailPopup"));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return detail->isVisible(); }));
    auto* column = detail->property("column").value<QQuickItem*>();
    ASSERT_NE(column, nullptr);
    QQuickItem* choice = nullptr;
    for (QQuickItem* child : column->childItems())
        if (child->property("value").toUInt() == 3u)
            choice = child;
    ASSERT_NE(choice, nullptr);
    // The list takes input once it has grown.
    ASSERT_TRUE(pumpUntil([&] { return choice->isEnabled(); }));
    click(choice);
    ASSERT_TRUE(pumpUntil([&] { return !sentItems(kSetMovie).empty(); }, 10000)) << describeCameras();
    EXPECT_EQ(sentItems(kSetMovie), (std::vector<std::pair<uint32_t, uint32_t>>{{kPixelTag, 3}}));
    ASSERT_TRUE(pumpUntil([&] {
        const int n = countIn(numberText->property("text").toString());
        return n > 0 && n < all;
    })) << numberText->property("text").toString().toStdString();
    const int narrowed = countIn(numberText->property("text").toString());

    // OK submits the filter; the quality window lists the narrowed qualities.
    click(filter->findChild<QQuickItem*>(QStringLiteral("filterOk")));
    ASSERT_TRUE(pumpUntil([&] { return !filterControls(kFilterEnd).empty(); }, 10000))
        << describeCameras();
    EXPECT_EQ(filterControls(kFilterEnd), std::vector<uint32_t>{0});
    EXPECT_FALSE(filter->isVisible());
    ASSERT_TRUE(pumpUntil([&] {
        return mq->isVisible() && !mq->property("growing").toBool() &&
               int(asList(mq->property("objects")).size()) == narrowed;
    })) << asList(mq->property("objects")).size();

    // A row of another quality: its id reaches the camera, the button shows it.
    QQuickItem* row = nullptr;
    for (const QVariant& v : asList(mq->property("objects"))) {
        auto* r = v.value<QQuickItem*>();
        if (r != nullptr && r->property("value").toUInt() != current)
            row = r;
    }
    ASSERT_NE(row, nullptr);
    const uint id = row->property("value").toUInt();
    camera->clearHistory();
    click(row);
    ASSERT_TRUE(pumpUntil([&] { return !sentItems(kSetMovie).empty(); }, 10000)) << describeCameras();
    EXPECT_EQ(sentItems(kSetMovie), (std::vector<std::pair<uint32_t, uint32_t>>{{kQualityTag, id}}));
    EXPECT_EQ(camera->api().settings().get(kQualityTag)->value, id);
    EXPECT_FALSE(mq->isVisible());
    EXPECT_TRUE(pumpUntil([&] { return button->property("value").toUInt() == id; }))
        << button->property("value").toUInt();
}

}  // namespace
