// The product's main flow from the root document down to one simulated USB camera: the camera is
// connected from the search list, a setting changed in the main window reaches the camera and a
// change on the camera reaches the window, a shutter click ends as the camera's file in the chosen
// folder and in the preview window, a movie recorded from the window is imported once the user
// agrees, a 6K/4K burst held on the shutter is cut into frames on disk, and a camera lost during
// a transfer or an import is told.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include "e2e_root_fixture.h"
#include "adapter/worker/device_adapter_callback.h"
#include "krvptpif.h"
#include "liveview/image_file_readers.h"
#include "liveview/image_providers.h"
#include "model/api_operations.h"
#include "model/bytes.h"
#include "model/camera_in_use.h"
#include "model/object_store.h"
#include "shell/startup/command_line.h"
#include "shell/startup/quit_on_signal.h"
#include "support/camsim_process.h"
#include "support/file_chooser.h"
#include "support/object_hash.h"
#include "support/refusing_fs.h"
#include "support/user_press.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;
using krv::test::sha256OfFile;
using krv::test::sha256OfObject;
using AS = ApplicationSettings;

namespace {

constexpr uint16_t kSetParam = 0x9403;
constexpr uint16_t kRelease = 0x9404;
constexpr uint32_t kWhiteBalance = 0x02000051;
constexpr uint32_t kFileTarget = 0x08000091;
constexpr uint32_t kImageQuality = 0x020000A2;
constexpr uint32_t kDriveMode = 0x02000081;
constexpr uint32_t kBurstStart = 0x03000031;
constexpr uint32_t kBurstStop = 0x03000032;
constexpr uint32_t kMovieFileFormat = 0x06000014;
constexpr uint16_t kMovieRec = 0x940C;
constexpr uint32_t kMovieStart = 0x07000011;
constexpr uint32_t kMovieStop = 0x07000012;
constexpr uint16_t kMovieFormat = 0x300D;
constexpr uint32_t kCutStart = 0x030000B1;
constexpr uint32_t kCutCancel = 0x030000B2;
constexpr uint32_t kCutStop = 0x030000B3;

// Received files go straight into `folder` under the camera's own names.
void storeInto(AS& s, const QString& folder) {
    s.setStoreFolderType(AS::StoFolderType_User);
    s.setStoreFolderUrl(folder);
    s.setStoreFolderDate(AS::StoFolderDate_Off);
    s.setStoreFolderCamera(AS::StoFolderCamera_Off);
    s.setStoreFileNameCamera(AS::StoFileNameCamera_Off);
    s.setFolderNameType(AS::FolNameType_Default);
    s.setFolderNamePrefix(QString());
    s.setFileNumber(0);
    s.setTransConfirmDlgType(AS::ConfirmDlgType_ON);
}

class MainE2E : public krv::test::UsbRootApp {
protected:
    MainE2E() { serial = "USB0000023"; }
    // The file reception's entry points reached so far, for failure messages.
    std::string entries() const {
        std::string text;
        for (const auto& c : objectCopy->calls())
            text += c.entry.toStdString() + "(" + std::to_string(c.param) + ") ";
        return text;
    }
    void prepareSettings(AS& s) override { storeInto(s, folder.path()); }

    // A setting of the camera as if it had always been so (no event).
    void define(uint32_t tag, uint64_t value) {
        auto s = camera->api().settings().get(tag);
        ASSERT_TRUE(s.has_value());
        s->value = value;
        camera->api().settings().define(*s);
    }
    std::vector<krv::sim::Operation> received(uint16_t code) const {
        std::vector<krv::sim::Operation> ops;
        for (const auto& op : camera->history()) {
            if (op.code == code)
                ops.push_back(op);
        }
        return ops;
    }
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    bool partsLeft() const {
        for (const QString& f : files()) {
            if (f.endsWith(QStringLiteral(".part")))
                return true;
        }
        return false;
    }
    std::optional<krv::sim::CameraObject> objectNamed(const std::string& name) {
        for (uint32_t h : camera->api().objects().handles(0xFFFFFFFF, 0)) {
            auto o = camera->api().objects().find(h);
            if (o && o->fileName == name)
                return *o;
        }
        return std::nullopt;
    }
    QObject* mainWindow() { return window("mainWindow"); }
    // The store location the user chooses in the preferences: the camera's file target.
    void chooseFileTarget(int target) {
        adapter->setFileTarget(target);
        // The value is the camera's, read back after the write reached it. The write waits
        // behind the reads that follow a connection, seconds on a loaded machine.
        ASSERT_TRUE(pumpUntil([&] { return adapter->fileTarget() == target; }, 20000))
            << adapter->fileTarget();
    }
    // Records a movie from the window until the camera reports more than `seconds` of it.
    void recordAMovie(int seconds = 0);
    // A 6K/4K burst of `frames` held on the shutter, with the file number at 41; the camera
    // then asks for the cut. False when the test cannot go on.
    bool burstHeld(uint32_t frames);
    // The user holds the shutter for a burst and lets go; false when the camera got no burst.
    bool shutterHeldForABurst();
    // The user presses Cancel on the cut's progress, and the question that follows is answered.
    void cancelOnTheCutsProgress();
    // A cut of 6 frames that the user stops while the folder holds the check of `name`, then a
    // second burst cut (see the tests that use it).
    void stopACutDuringTheCheckOf(const QString& name);
    // The cut's commands the camera received from the `from`th on.
    std::vector<uint32_t> controlsSince(size_t from) const {
        std::vector<uint32_t> codes;
        const auto all = camera->api().controls();
        for (size_t i = from; i < all.size(); ++i)
            codes.push_back(all[i].code);
        return codes;
    }
    // Of those, the cut's start, cancel and stop only.
    std::vector<uint32_t> cutControlsSince(size_t from) const {
        std::vector<uint32_t> codes = controlsSince(from);
        codes.erase(std::remove_if(codes.begin(), codes.end(),
                                   [](uint32_t c) { return c < kCutStart || c > kCutStop; }),
                    codes.end());
        return codes;
    }
    QObject* importFlow() {
        return window("mainWindow")->property("importFlow").value<QObject*>();
    }
    // The import question's line of the movie's size in the program's language: its label (the
    // catalogue's text without its colon) and the size joined as the catalogue joins a label and
    // its value.
    static QRegularExpression importSizeLine() {
        QString label = qApp->translate("KTMainWindow", "confirm_message_3");
        label.remove(QRegularExpression(QStringLiteral("\\s*[:\\x{FF1A}]\\s*$")));
        const QString line = qApp->translate("KTLabels", "%1: %2").arg(label, QStringLiteral("@")) +
                             qApp->translate("KTMainWindow", "confirm_message_4") +
                             QStringLiteral("<br>");
        const qsizetype size = line.indexOf(QLatin1Char('@'));
        return QRegularExpression(QRegularExpression::escape(line.left(size)) +
                                  QStringLiteral("\\d+") +
                                  QRegularExpression::escape(line.mid(size + 1)));
    }
    // After the camera went during a transfer: one warning naming the file, and no file.
    void expectLostAndNoFile(const QString& name);
    // The one movie on the camera.
    std::optional<krv::sim::CameraObject> theMovie();
    // A recorded MP4 whose import the user agreed to, each of its chunks 400 ms slow, once its
    // copy has begun: the name of the movie, or empty when the test cannot go on.
    QString aSlowMovieImport();
    // What the screen showed of a quit by a stop signal, run as main() runs it: the event loop,
    // then the program's shut-down.
    struct QuitSeen {
        bool hidden = false;  // the quit hid the main window
        QStringList shown;    // windows and boxes shown from that hiding to the shut-down's end
        bool ended = false;   // the loop ended by the quit
        std::chrono::milliseconds took{0};  // from the signal to the loop's end
        size_t liveViewStarts = 0;  // live-view starts the camera received from the hiding on
    };
    // A stop signal (a logout) while the camera holds a chunk of the transfer under way (a Hold
    // fault on `op`): once the quit has hidden the windows the camera answers it, and each later
    // chunk as slowly as a USB-2 camera sends 30 MiB. The quit's close of the camera's session
    // waits for the chunk on its way, and comes before the next.
    QuitSeen stopSignalWhileTheCameraHoldsAChunk(uint16_t op);
    // Connects the camera from the search list; false when the test cannot go on.
    bool connected() {
        connectAll();
        if (IsSkipped() || HasFatalFailure())
            return false;
        // The time scale shrinks the command limits too: a 30 MiB chunk of a movie must not
        // time out on a loaded machine (the default first limit, 2 s, is half a second here).
        int err = 0;
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(20000, &err);
        return true;
    }

    QTemporaryDir folder;
};

namespace {

// The program started as a user starts it in Japanese.
class JapaneseE2E : public krv::test::UsbRootApp {
protected:
    JapaneseE2E() { serial = "USB0000024"; }
    QStringList arguments() const override {
        return {QStringLiteral("karvotether"), QStringLiteral("-lang=ja")};
    }
};

// Every text of the items under `item` that is shown.
void shownTexts(QQuickItem* item, QStringList* texts) {
    if (item == nullptr || !item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        texts->append(text.toString());
    for (QQuickItem* child : item->childItems())
        shownTexts(child, texts);
}

bool hasKana(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF)
            return true;
    }
    return false;
}

}  // namespace

TEST_F(JapaneseE2E, TheMainWindowSpeaksTheLanguageOfTheCommandLine) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QStringList texts;
    shownTexts(quickWindow("mainWindow")->contentItem(), &texts);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), hasKana)) << texts.join(" | ").toStdString();
    EXPECT_EQ(utilities->getLanguageType(), int(QLocale::Japanese));
    // The Japanese family where it is installed (fonts-noto-cjk), for the program and its texts.
    if (karvotether::collectFontFamilies().contains(QStringLiteral("Noto Sans CJK JP"))) {
        EXPECT_EQ(QApplication::font().family(), QStringLiteral("Noto Sans CJK JP"));
        EXPECT_EQ(utilities->getFontFamily(), QStringLiteral("Noto Sans CJK JP"));
    }
}

// The root forwards the main window's signals to the windows they concern.
TEST_F(MainE2E, TheRootForwardsTheMainWindowsSignals) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QObject* main = window("mainWindow");
    QObject* liveView = window("liveViewWindow");
    QObject* flash = window("flashWindow");
    QObject* list = window("cameraListWindow");
    ASSERT_TRUE(main && liveView && flash && list);
    QQuickItem* movieTime = findItem(quickWindow("liveViewWindow")->contentItem(),
                                     QStringLiteral("disptimegroup"));
    ASSERT_NE(movieTime, nullptr);
    constexpr uint16_t kLiveViewControl = 0x9412;
    auto liveViewControls = [&](uint32_t code) {
        size_t n = 0;
        for (const auto& op : received(kLiveViewControl))
            n += !op.params.empty() && op.params[0] == code;
        return n;
    };
    // A status the camera-list window can only have from a stale row: the update reads it anew.
    auto staleRows = [&] {
        for (const QVariant& row : list->property("rows").toList())
            row.value<QObject*>()->setProperty("camTetherModeStatus", -77);
    };
    auto rowsRead = [&] {
        const QVariantList rows = list->property("rows").toList();
        return !rows.isEmpty() &&
               rows.first().value<QObject*>()->property("camTetherModeStatus").toInt() != -77;
    };
    const bool flashShown = flash->property("visible").toBool();
    size_t stops = 0, starts = 0;
    struct Row {
        const char* signal;
        std::function<void()> before;
        std::function<bool()> done;
    };
    const Row rows[] = {
        {"recStart", {}, [&] { return movieTime->isVisible(); }},
        {"recStop", {}, [&] { return !movieTime->isVisible(); }},
        {"recBulbStart", {}, [&] { return liveView->property("bulbTimerVisible").toBool(); }},
        {"recBulbStop", {}, [&] { return !liveView->property("bulbTimerVisible").toBool(); }},
        {"afaeStart", {}, [&] { return liveView->property("afaeStartFlg").toBool(); }},
        {"afaeStop", {}, [&] { return !liveView->property("afaeStartFlg").toBool(); }},
        {"liveViewStart", [&] { starts = liveViewControls(0x0D000010); },
         [&] { return liveViewControls(0x0D000010) > starts; }},
        {"liveViewStop", [&] { stops = liveViewControls(0x0D000011); },
         [&] { return liveViewControls(0x0D000011) > stops; }},
        {"toggleFlashView", {}, [&] { return flash->property("visible").toBool() != flashShown; }},
        {"tetherModeUpdate", staleRows, rowsRead},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signal);
        if (row.before)
            row.before();
        ASSERT_TRUE(QMetaObject::invokeMethod(main, row.signal));
        EXPECT_TRUE(pumpUntil(row.done, 10000));
    }
}

TEST_F(MainE2E, AWhiteBalanceChoiceReachesTheCameraAndADialChangeTheWindow) {
    if (!connected())
        return;
    // The window shows the camera's value (2, auto).
    const int autoWb = Utilities::WB_Auto;
    ASSERT_TRUE(pumpUntil([&] { return buttonValue("btnOptionWhiteBalance").toInt() == autoWb; }))
        << buttonValue("btnOptionWhiteBalance").toInt();

    camera->clearHistory();
    QQuickItem* wb = mainItem("btnOptionWhiteBalance");
    ASSERT_TRUE(pumpUntil([&] { return wb->isEnabled(); }));
    QMetaObject::invokeMethod(wb, "clickSub");
    QQuickItem* popup = mainItem("optionButtonPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && popup->isEnabled(); }));
    // Its rows take clicks once it has grown.
    ASSERT_TRUE(pumpUntil([&] { return !popup->property("growing").toBool(); }, 10000));
    QQuickItem* daylight = popupRow(popup, Utilities::WB_Daylight);
    ASSERT_NE(daylight, nullptr);
    const quint32 daylightValue = utilities->enumWbToVal(Utilities::WB_Daylight);
    click(daylight);
    ASSERT_TRUE(pumpUntil([&] { return !received(kSetParam).empty(); }, 10000));
    const krv::sim::Operation set = received(kSetParam).front();
    // One setting item: tag, length 2 and the 16-bit camera value.
    ASSERT_EQ(set.data.size(), 10u);
    EXPECT_EQ(krv::sim::getU32(set.data.data()), kWhiteBalance);
    EXPECT_EQ(krv::sim::getU32(set.data.data() + 4), 2u);
    EXPECT_EQ(krv::sim::getU16(set.data.data() + 8), daylightValue);
    EXPECT_EQ(camera->api().settings().get(kWhiteBalance)->value, daylightValue);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(pumpUntil([&] {
        return buttonValue("btnOptionWhiteBalance").toInt() == int(Utilities::WB_Daylight);
    }));

    // The dial on the camera.
    ASSERT_TRUE(
        camera->api().dial(*camera, kWhiteBalance, utilities->enumWbToVal(Utilities::WB_Shade)));
    EXPECT_TRUE(pumpUntil(
        [&] { return buttonValue("btnOptionWhiteBalance").toInt() == int(Utilities::WB_Shade); },
        10000))
        << buttonValue("btnOptionWhiteBalance").toInt();
}

TEST_F(MainE2E, AShutterClickEndsAsTheCamerasFileInTheFolderAndThePreview) {
    define(kFileTarget, 1);
    define(kImageQuality, 0);
    camera->api().inUse().setShotOrientation(6);
    if (!connected())
        return;
    QObject* counter = mainItem("pictureAvailableText");
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return counter->property("text").toString().endsWith("999"); }))
        << counter->property("text").toString().toStdString();
    // The card holds 7200 s of movie, which a still leaves as it is.
    QObject* movieTime = mainItem("movieAvailableText");
    ASSERT_NE(movieTime, nullptr);
    EXPECT_EQ(movieTime->property("text").toString().toStdString(), "02h00m");
    camera->clearHistory();
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return !received(kRelease).empty(); }, 10000));
    EXPECT_EQ(received(kRelease).front().params.at(0), 0x03000011u);
    ASSERT_TRUE(pumpUntil([&] { return files() == QStringList{"P1000001.JPG"}; }, 30000))
        << files().join(",").toStdString();
    const auto object = objectNamed("P1000001.JPG");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(sha256OfFile(folder.filePath("P1000001.JPG")), sha256OfObject(*object));
    ExifReader exif;
    ASSERT_EQ(exif.open(folder.filePath("P1000001.JPG")), 0);
    EXPECT_EQ(exif.getOrientation(), 6);
    EXPECT_TRUE(
        pumpUntil([&] { return counter->property("text").toString().endsWith("998"); }, 10000))
        << counter->property("text").toString().toStdString();
    EXPECT_EQ(movieTime->property("text").toString().toStdString(), "02h00m");

    // The preview window shows the new picture.
    ASSERT_TRUE(pumpUntil([&] { return visible("previewWindow"); }, 10000));
    QObject* previewWindow = window("previewWindow");
    EXPECT_EQ(previewWindow->property("fileName").toString(), "P1000001.JPG");
    EXPECT_TRUE(pumpUntil([&] { return previewWindow->property("imgStatus").toInt() == 1; }));
}

TEST_F(MainE2E, ThePreviewTurnsAPictureByItsOrientation) {
    define(kFileTarget, 1);
    define(kImageQuality, 0);
    camera->api().inUse().setShotOrientation(6);
    if (!connected())
        return;
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return visible("previewWindow"); }, 30000));
    QObject* previewWindow = window("previewWindow");
    ASSERT_TRUE(pumpUntil([&] { return previewWindow->property("imgStatus").toInt() == 1; }));
    // The picture on disk is a turned one; the window shows it turned back.
    const QString shown = previewWindow->property("fileName").toString();
    ExifReader exif;
    ASSERT_EQ(exif.open(folder.filePath(shown)), 0) << shown.toStdString();
    ASSERT_EQ(exif.getOrientation(), 6) << "the camera's picture is not turned";
    EXPECT_EQ(preview->orientation(), 6) << "the preview read another orientation";
    EXPECT_EQ(previewWindow->property("rotationIndex").toInt(), 1) << "turned by 90 degrees";
}

// Two pictures land one after the other while their folder is slow to give their bytes (a share
// that answers each file at its own moment): the windows go on meanwhile, the preview shows the
// newer picture, turned by its own orientation, once its read ends, and keeps it when the read of
// the older one ends after it.
TEST_F(MainE2E, ALateReadOfAnOlderPictureLeavesTheNewerInThePreview) {
    using krv::test::RefusingFolder;
    constexpr uint32_t kPictureSizeItem = 0x020000A1;
    define(kFileTarget, 1);
    define(kImageQuality, 0);
    define(kPictureSizeItem, 1);  // L
    camera->api().inUse().setShotOrientation(6);
    const auto [olderWidth, olderHeight] = camera->api().inUse().pictureSize();
    if (!connected())
        return;
    std::optional<RefusingFolder> held;
    held.emplace(folder.path(), krv::test::Refusal::HeldReads);
    QQuickItem* shutter = mainItem("shutterButton");
    click(shutter);
    ASSERT_TRUE(pumpUntil(
        [] { return RefusingFolder::heldReads().contains(QStringLiteral("P1000001.JPG")); }, 30000))
        << "no read of the first picture was held while the windows went on; files: "
        << files().join(",").toStdString();
    ASSERT_TRUE(pumpUntil([&] { return visible("previewWindow"); }, 10000));
    QObject* previewWindow = window("previewWindow");
    QQuickItem* picture =
        findItem(quickWindow("previewWindow")->contentItem(), QStringLiteral("picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(previewWindow->property("fileName").toString(), "P1000001.JPG");

    define(kPictureSizeItem, 513);  // S
    camera->api().inUse().setShotOrientation(1);
    const auto [newerWidth, newerHeight] = camera->api().inUse().pictureSize();
    ASSERT_NE(newerWidth, olderWidth);
    ASSERT_TRUE(pumpUntil([&] { return shutter->isEnabled(); }, 10000));
    click(shutter);
    ASSERT_TRUE(pumpUntil(
        [] { return RefusingFolder::heldReads().contains(QStringLiteral("P1000002.JPG")); }, 30000))
        << "no read of the second picture was held; files: " << files().join(",").toStdString();
    EXPECT_EQ(previewWindow->property("fileName").toString(), "P1000002.JPG");

    RefusingFolder::letReadsThrough(QStringLiteral("P1000002.JPG"));
    ASSERT_TRUE(
        pumpUntil([&] { return previewWindow->property("imgStatus").toInt() == 1; }, 10000));
    EXPECT_EQ(picture->implicitWidth(), qreal(newerWidth));
    EXPECT_EQ(picture->implicitHeight(), qreal(newerHeight));
    EXPECT_EQ(preview->orientation(), 1);
    EXPECT_EQ(previewWindow->property("rotationIndex").toInt(), 0);

    // The older picture's read ends after the newer's; what it posted, if anything, is then
    // on its way.
    RefusingFolder::letReadsThrough(QStringLiteral("P1000001.JPG"));
    ASSERT_TRUE(pumpUntil([] { return PreviewImageProvider::readsUnderway() == 0; }, 10000))
        << PreviewImageProvider::readsUnderway() << " reads never ended";
    QCoreApplication::processEvents();
    EXPECT_EQ(previewWindow->property("fileName").toString(), "P1000002.JPG");
    EXPECT_EQ(previewWindow->property("imgStatus").toInt(), 1);
    EXPECT_EQ(picture->implicitWidth(), qreal(newerWidth)) << "the older picture came late";
    EXPECT_EQ(preview->orientation(), 1) << "the older picture's orientation came late";
    EXPECT_EQ(previewWindow->property("rotationIndex").toInt(), 0);
    held.reset();
}

TEST_F(MainE2E, WithoutACardTheCameraTellsAndTheWindowShowsIt) {
    define(kFileTarget, 0);
    if (!connected())
        return;
    camera->api().inUse().setCard(false);
    camera->emitEvent(0xC107, {0x12000010});
    QQuickItem* movie = mainItem("movieRecButton");
    ASSERT_TRUE(pumpUntil([&] { return movie->property("error").toBool(); }, 10000));
    EXPECT_FALSE(movie->property("toolTipText").toString().isEmpty());
    camera->clearHistory();
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 10000));
    EXPECT_EQ(takeBoxes(qApp->translate("KTMainWindow", "sd_error_message_1")), 1);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(MainE2E, ASixKFourKBurstFromTheShutterIsCutIntoNumberedFrames) {
    define(kDriveMode, 5);  // 6K/4K photo
    camera->api().setBurstLength(4);
    if (!connected())
        return;
    chooseFileTarget(CameraValues::FLTG_PcOnly);
    answerYes = true;
    settings->setFileNumber(41);
    ASSERT_TRUE(pumpUntil([&] { return adapter->driveMode() == int(Utilities::DM_4K6K); }))
        << adapter->driveMode();
    // The user holds the shutter down for a burst and lets go.
    camera->clearHistory();
    QQuickItem* shutter = mainItem("shutterButton");
    ASSERT_NE(shutter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return shutter->isEnabled(); }));
    const size_t before = camera->api().controls().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(shutter, "pressed", Q_ARG(QVariant, QVariant()),
                                          Q_ARG(QVariant, QVariant())));
    ASSERT_TRUE(pumpUntil([&] { return camera->api().controls().size() > before; }, 10000))
        << "no burst; 6K/4K type " << adapter->picture4K6K() << ", recording mode "
        << adapter->recordingMode() << ", shot mode " << adapter->shotModeStatus()
        << ", shutter speed " << adapter->shutterSpeed() << ", status " << adapter->cameraStatus()
        << describeCameras();
    EXPECT_EQ(camera->api().controls().back().code, kBurstStart);
    ASSERT_TRUE(QMetaObject::invokeMethod(shutter, "released", Q_ARG(QVariant, QVariant(true))));
    ASSERT_TRUE(pumpUntil([&] { return camera->api().controls().size() > before + 1; }, 10000));
    EXPECT_EQ(camera->api().controls().back().code, kBurstStop);

    // The camera tells that the burst waits to be cut; the user agrees.
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000))
        << "no question; cutting state " << objectCopy->cut6K4KState() << ", entries " << entries()
        << describeCameras();
    EXPECT_TRUE(answered.front().contains(qApp->translate("KTMainWindow", "confirm_message_15")))
        << answered.front().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return files().size() == 4 && !partsLeft(); }, 30000))
        << files().join(",").toStdString();
    EXPECT_EQ(files(), (QStringList{"IMG_0042_01.jpg", "IMG_0042_02.jpg", "IMG_0042_03.jpg",
                                    "IMG_0042_04.jpg"}));
    const std::vector<uint8_t> first =
        krv::sim::ApiOperations::streamFrameBytes(0, camera->api().frameSize());
    QFile frame(folder.filePath("IMG_0042_01.jpg"));
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    EXPECT_EQ(frame.readAll(),
              QByteArray(reinterpret_cast<const char*>(first.data()), qsizetype(first.size())));
    // All frames saved: the cutting ends (complete, or stopped when the camera's end comes
    // before the window's next look at the progress) and the progress window goes.
    EXPECT_TRUE(pumpUntil(
        [&] {
            const int state = objectCopy->cut6K4KState();
            return state == int(ObjectCopy::CT6K4K_Complete) ||
                   state == int(ObjectCopy::CT6K4K_Stop);
        },
        20000))
        << objectCopy->cut6K4KState();
    QObject* import = window("mainWindow")->property("importFlow").value<QObject*>();
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(pumpUntil(
        [&] { return import->property("progress6K4KDialog").value<QObject*>() == nullptr; },
        10000));
}

bool MainE2E::burstHeld(uint32_t frames) {
    define(kDriveMode, 5);  // 6K/4K photo
    camera->api().setBurstLength(frames);
    if (!connected())
        return false;
    chooseFileTarget(CameraValues::FLTG_PcOnly);
    answerYes = true;
    settings->setFileNumber(41);
    EXPECT_TRUE(pumpUntil([&] { return adapter->driveMode() == int(Utilities::DM_4K6K); }));
    return shutterHeldForABurst();
}

bool MainE2E::shutterHeldForABurst() {
    QQuickItem* shutter = mainItem("shutterButton");
    EXPECT_NE(shutter, nullptr);
    if (shutter == nullptr || !pumpUntil([&] { return shutter->isEnabled(); }))
        return false;
    const size_t before = camera->api().controls().size();
    QMetaObject::invokeMethod(shutter, "pressed", Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(pumpUntil([&] { return camera->api().controls().size() > before; }, 10000));
    QMetaObject::invokeMethod(shutter, "released", Q_ARG(QVariant, QVariant(true)));
    EXPECT_TRUE(pumpUntil([&] { return camera->api().controls().size() > before + 1; }, 10000));
    return !HasFailure();
}

void MainE2E::cancelOnTheCutsProgress() {
    const qsizetype questions = answered.size();
    QQuickWindow* progress = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                auto* q = qobject_cast<QQuickWindow*>(w);
                if (q != nullptr && q->isVisible() &&
                    QString::fromLatin1(q->metaObject()->className()).startsWith("KTProgress6K4KDialog"))
                    progress = q;
            }
            return progress != nullptr;
        },
        10000));
    QQuickItem* cancel = findItem(progress->contentItem(), QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    const QPoint at = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint();
    QTest::mouseMove(progress, at);
    QTest::mouseClick(progress, Qt::LeftButton, {}, at);
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == questions + 1; }, 10000))
        << "no cancel question";
    EXPECT_TRUE(answered.back().contains(qApp->translate("KTMainWindow", "confirm_message_20")))
        << answered.back().toStdString();
}

// On a slow folder the names of a cut take seconds to check. The user who stops the cut then
// ends it on the camera before it began (cancel), and the start never reaches the camera.
TEST_F(MainE2E, ACutStoppedWhileItsNamesAreCheckedOnASlowFolderNeverStarts) {
    using krv::test::RefusingFolder;
    if (!burstHeld(6))
        return;
    RefusingFolder slow(folder.path(), krv::test::Refusal::Stall, 600);
    const size_t controls = camera->api().controls().size();
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000))
        << "no question; " << entries() << describeCameras();
    ASSERT_TRUE(pumpUntil([&] { return RefusingFolder::checksStalling() > 0; }, 10000));
    // The user presses Cancel on the progress and confirms.
    cancelOnTheCutsProgress();
    if (HasFatalFailure())
        return;
    // Until the name checks have ended: none under way, and none begun for a few stalls.
    int checks = -1;
    int quietSince = 0;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const int now = RefusingFolder::stalledChecks();
            if (now != checks || RefusingFolder::checksStalling() > 0) {
                checks = now;
                quietSince = 0;
                return false;
            }
            return ++quietSince >= 40;  // the pump looks every 50 ms or so
        },
        90000));
    pumpUntil([] { return false; }, 500);
    EXPECT_EQ(controlsSince(controls), std::vector<uint32_t>{kCutCancel});
    EXPECT_EQ(objectCopy->cut6K4KState(), int(ObjectCopy::CT6K4K_Stop));
    EXPECT_EQ(importFlow()->property("progress6K4KDialog").value<QObject*>(), nullptr);
    EXPECT_EQ(settings->fileNumber(), 41);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

// The user stops a cut of 6 frames while the folder holds the check of `name`, and shoots
// another burst, whose cut they agree to. The stopped cut never starts: the folder is asked
// nothing more for it, and the next name it is asked for is the new cut's first, under the same
// number; the camera gets the cancel, then the new cut's start.
void MainE2E::stopACutDuringTheCheckOf(const QString& name) {
    using krv::test::RefusingFolder;
    if (!burstHeld(6))
        return;
    const size_t controls = camera->api().controls().size();
    std::optional<RefusingFolder> held;
    held.emplace(folder.path(), krv::test::Refusal::Held);
    // The name of the frame whose check the folder holds, once one does; it answers every other
    // check (of a partial file beside a name, say) at once.
    const auto frameChecked = [] {
        static const QRegularExpression frameName(QStringLiteral("^IMG_[0-9]{4}_[0-9]{2}\\.jpg$"));
        QString checked;
        pumpUntil(
            [&] {
                checked = RefusingFolder::heldCheck();
                if (checked.isEmpty() || frameName.match(checked).hasMatch())
                    return !checked.isEmpty();
                RefusingFolder::letThrough();
                return false;
            },
            20000);
        return checked;
    };
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000))
        << "no question; " << entries() << describeCameras();
    QString checked;
    while ((checked = frameChecked()) != name && !checked.isEmpty())
        RefusingFolder::letThrough();
    ASSERT_EQ(checked.toStdString(), name.toStdString());
    cancelOnTheCutsProgress();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return !cutControlsSince(controls).empty(); }, 10000));
    EXPECT_EQ(cutControlsSince(controls), std::vector<uint32_t>{kCutCancel});
    // The folder answers the check under way; the new burst's cut waits behind the stopped one.
    RefusingFolder::letThrough();
    ASSERT_TRUE(shutterHeldForABurst());
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 3; }, 20000))
        << "no question for the second burst; " << entries();
    EXPECT_EQ(frameChecked().toStdString(), "IMG_0042_06.jpg")
        << "asked for after the stop during the check of " << name.toStdString();
    held.reset();
    EXPECT_TRUE(pumpUntil([&] { return files().size() == 6 && !partsLeft(); }, 30000))
        << files().join(",").toStdString();
    EXPECT_EQ(files().join(u' ').toStdString(),
              "IMG_0042_01.jpg IMG_0042_02.jpg IMG_0042_03.jpg IMG_0042_04.jpg IMG_0042_05.jpg "
              "IMG_0042_06.jpg");
    // (The camera's end of the new cut may still bring a stop.)
    std::vector<uint32_t> cut = cutControlsSince(controls);
    EXPECT_EQ(std::count(cut.begin(), cut.end(), kCutStart), 1);
    cut.resize(std::min<size_t>(cut.size(), 2));
    EXPECT_EQ(cut, (std::vector<uint32_t>{kCutCancel, kCutStart}));
    EXPECT_EQ(settings->fileNumber(), 42);
}

// A stop during a check that others follow: the cut looks for it before each check.
TEST_F(MainE2E, ACutStoppedDuringANameCheckChecksNoFurtherName) {
    stopACutDuringTheCheckOf(QStringLiteral("IMG_0042_06.jpg"));
}

// A stop during the last check: the start looks for it under the lock the stop is sent under.
TEST_F(MainE2E, ACutStoppedDuringItsLastNameCheckNeverStarts) {
    stopACutDuringTheCheckOf(QStringLiteral("IMG_0042_01.jpg"));
}

// A folder that does not answer when the cut's names are checked: the user is told, the
// progress closes, and the camera's cut, which waited for its start, is cancelled.
TEST_F(MainE2E, ACutWhoseNamesCannotBeCheckedClosesItsProgressAndIsCancelled) {
    if (!burstHeld(4))
        return;
    const size_t controls = camera->api().controls().size();
    krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000))
        << "no question; " << entries() << describeCameras();
    ASSERT_TRUE(pumpUntil([&] { return takeBoxes(QStringLiteral("IMG_0042_")) == 1; }, 20000))
        << boxes.join(" | ").toStdString();
    EXPECT_TRUE(pumpUntil(
        [&] {
            return importFlow()->property("progress6K4KDialog").value<QObject*>() == nullptr &&
                   !controlsSince(controls).empty();
        },
        10000))
        << "the progress stayed open";
    pumpUntil([] { return false; }, 1000);
    EXPECT_EQ(controlsSince(controls), std::vector<uint32_t>{kCutCancel});
    EXPECT_EQ(objectCopy->cut6K4KState(), int(ObjectCopy::CT6K4K_Cancel));
    QObject* flow = importFlow();
    EXPECT_FALSE(flow->property("progress6K4KTimer").value<QObject*>()->property("running").toBool())
        << "the progress clock runs on";
    EXPECT_EQ(settings->fileNumber(), 41);
}

// RAW and JPEG of one shot into a folder that does not answer: the warning names both files, and
// holds every window until OK: a press on the release button does nothing while it is up, and
// releases again once it is gone.
TEST_F(MainE2E, ARawAndJpegThatCannotBeWrittenAreBothNamed) {
    define(kFileTarget, 1);
    define(kImageQuality, 4);  // RAW+JPEG
    if (!connected())
        return;
    krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
    QSignalSpy told(objectCopy, &ObjectCopy::transferErrorNotify);
    // The warning is read once both files were told, as the user sees it then; the box runs its
    // own loop, so the user's steps while it is up run from a timer.
    boxWatcher.stop();
    QQuickItem* shutter = mainItem("shutterButton");
    QString shown;
    size_t releases = 0;
    size_t releasesUnderTheBox = 0;
    int ticksSincePress = -1;
    QTimer looker;
    looker.setInterval(50);
    QObject::connect(&looker, &QTimer::timeout, [&] {
        if (told.count() < 2)
            return;
        QMessageBox* warning = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box != nullptr && box->isVisible())
                warning = box;
        }
        if (warning == nullptr)
            return;
        if (ticksSincePress < 0) {
            // The user presses the release button beside the box.
            shown = warning->text();
            releases = received(kRelease).size();
            krv::test::pressItem(shutter);
            ticksSincePress = 0;
            return;
        }
        releasesUnderTheBox = received(kRelease).size() - releases;
        if (releasesUnderTheBox == 0 && ++ticksSincePress < 30)
            return;  // 1.5 s for a release to go out
        looker.stop();
        warning->reject();
    });
    looker.start();
    ASSERT_TRUE(krv::test::pressItem(shutter));
    const bool seen = pumpUntil([&] { return !looker.isActive(); }, 30000);
    looker.stop();
    boxWatcher.start();
    ASSERT_TRUE(seen) << "told " << told.count();
    EXPECT_TRUE(shown.contains("P1000001.JPG")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("P1000001.RW2")) << shown.toStdString();
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
    EXPECT_EQ(releasesUnderTheBox, 0u) << "a release went out under the box";
    ASSERT_TRUE(krv::test::pressItem(shutter));
    EXPECT_TRUE(pumpUntil([&] { return received(kRelease).size() > releases; }, 10000))
        << "the release button took no press once the box was gone";
    // That shot cannot be written either: each of its files is named, in one warning or in two
    // (the first may be closed before the second file is told).
    EXPECT_TRUE(pumpUntil(
        [&] {
            const QString all = boxes.join(u' ');
            return all.contains("P1000002.JPG") && all.contains("P1000002.RW2");
        },
        30000))
        << "told " << told.count() << "; boxes: " << boxes.join(" | ").toStdString();
    takeBoxes(QStringLiteral("P1000002"));
}

// The user records a movie from the window: the camera reports the running time while it
// records and announces the movie when it stops.
void MainE2E::recordAMovie(int seconds) {
    QQuickItem* movie = mainItem("movieRecButton");
    ASSERT_NE(movie, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return movie->isEnabled(); }, 10000));
    click(movie);
    ASSERT_TRUE(pumpUntil([&] { return !received(kMovieRec).empty(); }, 10000));
    EXPECT_EQ(received(kMovieRec).front().params.at(0), kMovieStart);
    ASSERT_TRUE(pumpUntil([&] { return adapter->elapsedInMovieRec() > seconds; }, 20000))
        << "the window never learnt that the camera records" << describeCameras();
    ASSERT_TRUE(pumpUntil([&] { return movie->isEnabled(); }, 10000));
    click(movie);
    ASSERT_TRUE(pumpUntil([&] { return received(kMovieRec).size() == 2; }, 10000));
    EXPECT_EQ(received(kMovieRec).back().params.at(0), kMovieStop);
}

void MainE2E::expectLostAndNoFile(const QString& name) {
    const QString lost = qApp->translate("karvotether::ObjectCopy", "transfer_error_camera_lost");
    EXPECT_TRUE(pumpUntil(
        [&] {
            for (const QString& b : boxes) {
                if (b.contains(lost) && b.contains(name))
                    return true;
            }
            return false;
        },
        30000))
        << boxes.join(" | ").toStdString();
    pumpUntil([] { return false; }, 500);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
    boxes.clear();  // the lost connection may tell its own boxes too
}

std::optional<krv::sim::CameraObject> MainE2E::theMovie() {
    const auto movies = camera->api().objects().handles(0xFFFFFFFF, kMovieFormat);
    if (movies.size() != 1)
        return std::nullopt;
    return camera->api().objects().find(movies.front());
}

QString MainE2E::aSlowMovieImport() {
    define(kFileTarget, 2);
    define(kMovieFileFormat, 2);
    if (!connected())
        return {};
    answerYes = true;
    krv::sim::Fault slow;
    slow.kind = krv::sim::Fault::Kind::Delay;
    slow.ms = 400;
    camera->injectFault(0x9112, slow);
    camera->clearHistory();
    recordAMovie();
    if (HasFatalFailure())
        return {};
    if (!pumpUntil([&] { return !received(0x9112).empty(); }, 30000)) {
        ADD_FAILURE() << "no copy; answered " << answered.size() << describeCameras();
        return {};
    }
    const auto movie = theMovie();
    if (!movie) {
        ADD_FAILURE() << "not one movie on the camera";
        return {};
    }
    return QString::fromStdString(movie->fileName);
}

TEST_F(MainE2E, AMovieRecordedWithThePcAsTargetIsImportedOnceTheUserAgrees) {
    define(kFileTarget, 2);       // PC and camera
    define(kMovieFileFormat, 2);  // MP4 (the PC cannot start an AVCHD recording)
    if (!connected())
        return;
    answerYes = true;
    camera->clearHistory();
    recordAMovie();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000))
        << "no question; copy state " << objectCopy->objectAddState() << ", entries " << entries()
        << describeCameras();
    EXPECT_TRUE(answered.front().contains(qApp->translate("KTMainWindow", "confirm_message_2")))
        << answered.front().toStdString();
    // The count stands apart from its label, not read as part of it ("Number of files1"), as
    // the catalogue joins a label and its value.
    EXPECT_TRUE(answered.front().contains(
        qApp->translate("KTLabels", "%1: %2")
            .arg(qApp->translate("KTMainWindow", "confirm_message_22"), QStringLiteral("1")) +
        QStringLiteral("<br>")))
        << answered.front().toStdString();
    // So does the size ("Size: 48MB").
    EXPECT_TRUE(answered.front().contains(importSizeLine())) << answered.front().toStdString();
    const auto movie = theMovie();
    ASSERT_TRUE(movie.has_value());
    const QString name = QString::fromStdString(movie->fileName);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".MP4"))) << movie->fileName;
    ASSERT_TRUE(pumpUntil([&] { return files() == QStringList{name} && !partsLeft(); }, 60000))
        << files().join(",").toStdString();
    EXPECT_EQ(sha256OfFile(folder.filePath(name)), sha256OfObject(*movie));
    EXPECT_FALSE(received(0x9112).empty()) << "copied with the 64-bit partial reads";
    // The progress window goes and the movie button is the user's again.
    QObject* import = window("mainWindow")->property("importFlow").value<QObject*>();
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !import->property("isCopying").toBool(); }, 20000));
    EXPECT_TRUE(pumpUntil([&] { return mainItem("movieRecButton")->isEnabled(); }, 10000));
}

// "Live view only", chosen on the live-view window's icon, holds through a movie import, whose
// end starts live view again: the AF frame stays off the picture.
// The program in Japanese: the import question joins each of its labels to its value with the
// language's own colon (ファイル数：1 above サイズ：48MB).
class JapaneseMainE2E : public MainE2E {
protected:
    JapaneseMainE2E() { serial = "USB0000025"; }
    QStringList arguments() const override {
        return {QStringLiteral("karvotether"), QStringLiteral("-lang=ja")};
    }
};

TEST_F(JapaneseMainE2E, TheImportQuestionJoinsItsLabelsAsTheLanguageDoes) {
    define(kFileTarget, 2);       // PC and camera
    define(kMovieFileFormat, 2);  // MP4
    if (!connected())
        return;
    answerYes = true;
    recordAMovie();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000)) << describeCameras();
    // The box keeps its words whole with joiners; the lines are read without them.
    QString question = answered.front();
    question.remove(QChar(0x2060));
    const QString join = qApp->translate("KTLabels", "%1: %2");
    EXPECT_EQ(join, QStringLiteral("%1\uFF1A%2"));
    EXPECT_TRUE(question.contains(
        join.arg(qApp->translate("KTMainWindow", "confirm_message_22"), QStringLiteral("1")) +
        QStringLiteral("<br>")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(importSizeLine())) << question.toStdString();
    QString words = question;
    words.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    EXPECT_FALSE(words.contains(QLatin1Char(':'))) << "one colon, the language's: "
                                                    << question.toStdString();
}

TEST_F(MainE2E, LiveViewOnlyHoldsThroughAMovieImport) {
    define(kFileTarget, 2);
    define(kMovieFileFormat, 2);
    if (!connected())
        return;
    answerYes = true;
    QQuickWindow* lv = quickWindow("liveViewWindow");
    ASSERT_NE(lv, nullptr);
    if (!lv->isVisible())
        QMetaObject::invokeMethod(window("mainWindow"), "toggleLiveView");
    ASSERT_TRUE(pumpUntil([&] { return lv->isVisible(); }));
    QQuickItem* frame = findItem(lv->contentItem(), QStringLiteral("afframe"));
    QQuickItem* picture = findItem(lv->contentItem(), QStringLiteral("pictureMouse"));
    QQuickItem* icon = findItem(lv->contentItem(), QStringLiteral("unshowAFFrameControlPanel"));
    ASSERT_TRUE(frame && picture && icon);
    ASSERT_TRUE(pumpUntil([&] { return frame->isVisible(); }, 10000));
    // The icon row shows while the mouse moves over the picture.
    QTest::mouseMove(lv, picture->mapToScene(QPointF(picture->width() / 2, 40)).toPoint());
    ASSERT_TRUE(pumpUntil([&] { return icon->isVisible(); }));
    QTest::mouseClick(lv, Qt::LeftButton, {}, icon->mapToScene(QPointF(20, 20)).toPoint());
    ASSERT_FALSE(lv->property("showControlPanel").toBool());
    ASSERT_FALSE(frame->isVisible());

    recordAMovie();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 20000)) << describeCameras();
    QObject* import = window("mainWindow")->property("importFlow").value<QObject*>();
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !files().isEmpty() && !partsLeft(); }, 60000));
    // The import's end starts live view again (in the same step as it ends the copying).
    ASSERT_TRUE(pumpUntil([&] { return !import->property("isCopying").toBool(); }, 20000));
    EXPECT_FALSE(frame->isVisible()) << "the AF frame came back with live view";
    pumpUntil([] { return false; }, 300);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(lv->property("showControlPanel").toBool());
}

// Held, an MF Zoom arrow steps the camera's magnification every 300 ms up to its end, in the
// program as built: each step makes the camera report its AF frame, on which the main window
// ends the AF/AE lock in live view too, and that pass turns MF Zoom off and on again.
TEST_F(MainE2E, AHeldMfZoomArrowRepeatsUpToTheCamerasEnd) {
    constexpr uint32_t kFocusMode = 0x02000071, kAfArea = 0x02000072, kAfFrameGroup = 0x020001D0;
    constexpr uint64_t kCamMf = 3, kCamOnePoint = 0;
    constexpr uint16_t kSettingChanged = 0xC107;
    constexpr uint32_t kMfAssistRatio = 0x03000052;
    define(kFocusMode, kCamMf);
    define(kAfArea, kCamOnePoint);
    if (!connected())
        return;
    QQuickWindow* lv = quickWindow("liveViewWindow");
    ASSERT_NE(lv, nullptr);
    if (!lv->isVisible())
        QMetaObject::invokeMethod(window("mainWindow"), "toggleLiveView");
    ASSERT_TRUE(pumpUntil([&] { return lv->isVisible(); }));
    QQuickItem* mfZoom = findItem(lv->contentItem(), QStringLiteral("mfZoomButton"));
    QQuickItem* plus = findItem(lv->contentItem(), QStringLiteral("mfZoomPlus10"));
    ASSERT_TRUE(mfZoom && plus);
    const auto at = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    ASSERT_TRUE(pumpUntil([&] { return mfZoom->isEnabled(); }, 10000));
    QTest::mouseClick(lv, Qt::LeftButton, {}, at(mfZoom));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return adapter->mfa_mode() == Utilities::AsModCur_Zoom &&
                   mfZoom->property("checked").toBool() && plus->isEnabled();
        },
        10000));
    // The camera's magnification as it tells it; the user presses once the window shows it.
    camera->api().inUse().af().setPinpoint(1, 60, 0);
    camera->emitEvent(kSettingChanged, {kAfFrameGroup});
    ASSERT_TRUE(pumpUntil([&] { return adapter->magnifyTenths() == 60; }, 10000))
        << adapter->magnifyTenths();
    const auto ratios = [&] {
        size_t n = 0;
        for (const auto& c : camera->api().controls())
            n += c.code == kMfAssistRatio;
        return n;
    };
    const size_t before = ratios();
    QTest::mousePress(lv, Qt::LeftButton, {}, at(plus));
    // 60 -> 70 -> 80 -> 90 -> 100 (the end), then the repeat ends.
    const bool atTheEnd =
        pumpUntil([&] { return camera->api().inUse().af().magnification() == 100; }, 15000);
    QObject* repeat = plus->findChild<QObject*>(QStringLiteral("repeatTimer"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !repeat->property("running").toBool(); }, 5000))
        << "the repeat goes on at the end";
    QTest::mouseRelease(lv, Qt::LeftButton, {}, at(plus));
    EXPECT_TRUE(atTheEnd) << "held for seconds, the camera is at "
                          << camera->api().inUse().af().magnification() << " after "
                          << ratios() - before << " steps";
    EXPECT_EQ(ratios() - before, 4u);
    EXPECT_TRUE(mfZoom->property("checked").toBool());
}

TEST_F(MainE2E, ACameraLostDuringAMovieImportLeavesAWarningAndNoFile) {
    // Slow chunks, so that the camera goes while the movie comes.
    const QString name = aSlowMovieImport();
    if (name.isEmpty())
        return;
    carrier->unplug(0);
    expectLostAndNoFile(name);
}

// The save folder stops answering while a recorded movie is imported: the user is told, and
// the partial file, which the folder did not let go then, is gone once the folder answers.
TEST_F(MainE2E, AMovieImportCutByItsFolderLeavesNoPartOnceTheFolderAnswers) {
    const QString name = aSlowMovieImport();
    if (name.isEmpty())
        return;
    {
        krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
        ASSERT_TRUE(pumpUntil([&] { return takeBoxes(name) == 1; }, 30000))
            << boxes.join(" | ").toStdString();
        EXPECT_TRUE(partsLeft()) << "the folder let the partial file go while it did not answer";
    }
    camera->clearFaults();
    EXPECT_TRUE(pumpUntil([&] { return files().isEmpty(); }, 10000))
        << files().join(",").toStdString();
    QObject* import = importFlow();
    EXPECT_TRUE(pumpUntil([&] { return !import->property("isCopying").toBool(); }, 10000));
}

// What the save folder holds when a stop signal (a logout) comes: it stopped answering (a hard
// network mount, where every call waits) while a movie was imported, or while the preview read
// the picture that had just landed.
enum class HeldAtTheStop { AnImportsWrite, ThePreviewsRead };

const char* heldAtTheStopName(HeldAtTheStop held) {
    return held == HeldAtTheStop::ThePreviewsRead ? "ThePreviewsRead" : "AnImportsWrite";
}
void PrintTo(HeldAtTheStop held, std::ostream* os) {
    *os << heldAtTheStopName(held);
}

class StopWhileTheFolderHolds : public MainE2E,
                                public testing::WithParamInterface<HeldAtTheStop> {};

// Every window, the main window and the import's progress or the preview among them, leaves the
// screen as the quit starts, before the back end winds down; the back end's end does not wait
// for the folder, nor does the end of the program's objects; a read that comes back after them
// touches nothing of theirs (the address sanitizer would tell).
TEST_P(StopWhileTheFolderHolds, EveryWindowLeavesAtOnceAndTheEndDoesNotWait) {
    using krv::test::RefusingFolder;
    const bool preview = GetParam() == HeldAtTheStop::ThePreviewsRead;
    std::optional<RefusingFolder> held;
    if (preview) {
        define(kFileTarget, 1);
        define(kImageQuality, 0);
        if (!connected())
            return;
        held.emplace(folder.path(), krv::test::Refusal::HeldReads);
        click(mainItem("shutterButton"));
        ASSERT_TRUE(pumpUntil([] { return !RefusingFolder::heldReads().isEmpty(); }, 30000))
            << "no read was held while the windows went on; files: "
            << files().join(",").toStdString();
        EXPECT_EQ(RefusingFolder::heldReads(), QStringList{QStringLiteral("P1000001.JPG")});
        ASSERT_TRUE(pumpUntil([&] { return visible("previewWindow"); }, 10000));
    } else {
        const QString name = aSlowMovieImport();
        if (name.isEmpty())
            return;
        held.emplace(folder.path(), krv::test::DiesAt{krv::test::DiesAt::Write, 1, true});
        ASSERT_TRUE(pumpUntil([] { return RefusingFolder::callsHanging() > 0; }, 30000))
            << "the import wrote nothing more";
    }
    const auto shownWindows = [] {
        QStringList shown;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->isVisible())
                shown.append(w->title().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->title());
        }
        return shown;
    };
    ASSERT_GE(shownWindows().size(), 2) << "the main window and the progress or the preview";
    QStringList shownAtQuit{QStringLiteral("(no quit)")};
    QObject atQuit;
    QObject::connect(engine, &QQmlEngine::quit, &atQuit, [&] { shownAtQuit = shownWindows(); });

    {
        QuitOnSignal stopSignals;
        stopSignals.setQuitSequence([this] { return program->quitAsTheUserDoes(); });
        ::kill(::getpid(), SIGTERM);
        ASSERT_TRUE(pumpUntil([&] { return quits > 0; }, 30000)) << "the quit never ended";
    }
    EXPECT_TRUE(shownAtQuit.isEmpty())
        << "still on screen when the back end began to wind down: "
        << shownAtQuit.join(", ").toStdString();

    // What main() does once the event loop ended: the back end's end, then its objects'.
    const auto began = std::chrono::steady_clock::now();
    program->shutDown();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took, std::chrono::seconds(10))
        << "the back end's end took "
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    if (preview) {
        const auto objectsBegan = std::chrono::steady_clock::now();
        program.reset();
        const auto objectsTook = std::chrono::steady_clock::now() - objectsBegan;
        EXPECT_LT(objectsTook, std::chrono::seconds(10))
            << "the program's objects took "
            << std::chrono::duration_cast<std::chrono::milliseconds>(objectsTook).count()
            << " ms to go";
        EXPECT_FALSE(RefusingFolder::heldReads().isEmpty()) << "the held read ended meanwhile";
        // The folder answers: the read left behind ends by itself.
        held.reset();
        EXPECT_TRUE(pumpUntil([] { return PreviewImageProvider::readsUnderway() == 0; }, 10000))
            << PreviewImageProvider::readsUnderway() << " reads never ended";
        KRV_func_api_Finish();  // as the fixture's end does after the program's
    }
    held.reset();
}

INSTANTIATE_TEST_SUITE_P(ImportAndPreview, StopWhileTheFolderHolds,
                         testing::Values(HeldAtTheStop::AnImportsWrite,
                                         HeldAtTheStop::ThePreviewsRead),
                         [](const testing::TestParamInfo<HeldAtTheStop>& info) {
                             return std::string(heldAtTheStopName(info.param));
                         });

// An earlier run quit while a temporary file of its own stayed in the save folder (the folder did
// not answer then) and listed it in the settings. The program's start removes it, by its name,
// once the folder answers; another program's file of the same form stays.
class MainE2EAfterALeftover : public MainE2E {
protected:
    void prepareSettings(AS& s) override {
        MainE2E::prepareSettings(s);
        for (const QString& path : {ours(), theirs()}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("part");
        }
        s.setLeftoverPartFiles({ours()});
    }
    QString ours() const {
        return QDir(folder.path()).filePath(QStringLiteral("P1000700.MOV.4242-0c0ffee1.part"));
    }
    QString theirs() const {
        return QDir(folder.path()).filePath(QStringLiteral("P1000701.MOV.4242-0c0ffee2.part"));
    }
};

TEST_F(MainE2EAfterALeftover, TheStartRemovesTheTemporaryFileAnEarlierRunLeft) {
    EXPECT_TRUE(pumpUntil([&] { return !QFileInfo::exists(ours()); }, 20000))
        << files().join(",").toStdString();
    EXPECT_TRUE(QFileInfo::exists(theirs()));
}

namespace {

QString nameOf(const QWindow* window) {
    return window->objectName() + QStringLiteral(" \"") + window->title() + QStringLiteral("\"");
}

// Notes every window and box shown once the main window has left the screen (the quit's hiding);
// `atTheHiding` runs once, then.
class ShownAfterTheHiding : public QObject {
public:
    ShownAfterTheHiding(QObject* mainWindow, std::function<void()> atTheHiding)
        : main_(mainWindow), atTheHiding_(std::move(atTheHiding)) {
        qApp->installEventFilter(this);
    }
    ~ShownAfterTheHiding() override { qApp->removeEventFilter(this); }

    bool hidden = false;
    QStringList shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!hidden && object == main_ && event->type() == QEvent::Hide) {
            hidden = true;
            if (atTheHiding_)
                atTheHiding_();
        } else if (hidden && event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                shown.append(QStringLiteral("box: ") + box->text());
            } else if (auto* window = qobject_cast<QWindow*>(object);
                       window != nullptr && window->isTopLevel()) {
                shown.append(nameOf(window));
            }
        }
        return false;
    }

private:
    QObject* main_;
    std::function<void()> atTheHiding_;
};

}  // namespace

MainE2E::QuitSeen MainE2E::stopSignalWhileTheCameraHoldsAChunk(uint16_t op) {
    QuitSeen seen;
    const auto liveViewStarts = [&] {
        size_t n = 0;
        for (const auto& c : received(0x9412))
            n += !c.params.empty() && c.params[0] == 0x0D000010;
        return n;
    };
    size_t startsBefore = 0;
    const auto answer = [&] {
        startsBefore = liveViewStarts();
        krv::sim::Fault slow;
        slow.kind = krv::sim::Fault::Kind::Delay;
        slow.ms = 1500;
        camera->injectFault(op, slow);
        camera->releaseHeld();
    };
    {
        ShownAfterTheHiding watch(mainWindow(), answer);
        QuitOnSignal stopSignals;
        stopSignals.setQuitSequence([this] { return program->quitAsTheUserDoes(); });
        // Only a loop that would never end is ended here; how long it ran is held by the test.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(krv::test::slowedMs(60000));
        const auto sent = std::chrono::steady_clock::now();
        ::kill(::getpid(), SIGTERM);
        seen.ended = QApplication::exec() == 0;
        seen.took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - sent);
        if (!watch.hidden)
            answer();
        // What main() does once the loop ended.
        program->shutDown();
        seen.hidden = watch.hidden;
        seen.shown = watch.shown;
    }
    seen.liveViewStarts = liveViewStarts() - startsBefore;
    return seen;
}

// A stop signal (a logout) while a recorded movie is imported, its folder healthy, in the middle
// of a chunk: the quit closes the camera's session under the import, which ends as interrupted.
// From the quit's hiding of the windows to the end of main()'s shut-down nothing shows (no box
// tells of a lost camera, which held the process until answered), and the loop ends within
// seconds. No temporary file is left.
TEST_F(MainE2E, AStopSignalInTheMiddleOfAMoviesChunkShowsNothingMoreAndEnds) {
    define(kFileTarget, 2);
    define(kMovieFileFormat, 2);
    if (!connected())
        return;
    answerYes = true;
    krv::sim::Fault hold;
    hold.kind = krv::sim::Fault::Kind::Hold;
    camera->injectFault(0x9112, hold);
    // Four chunks: the import still has some to ask for when the session closes.
    recordAMovie(7);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return camera->heldOperations() == 1; }, 30000))
        << "no chunk asked; answered " << answered.size() << describeCameras();
    const auto movie = theMovie();
    ASSERT_TRUE(movie.has_value());
    ASSERT_GT(movie->size, 3ull * TransferChunkSize);

    const QuitSeen seen = stopSignalWhileTheCameraHoldsAChunk(0x9112);
    EXPECT_TRUE(seen.hidden) << "the quit never hid the main window";
    // The hidden progress is no end of the import, which would start live view again.
    EXPECT_EQ(seen.liveViewStarts, 0u) << "live view started while the quit closes the session";
    EXPECT_TRUE(seen.shown.isEmpty()) << "shown after the quit hid the windows: "
                                      << seen.shown.join(" | ").toStdString();
    EXPECT_TRUE(seen.ended) << "the event loop did not end";
    EXPECT_LT(seen.took, std::chrono::seconds(10)) << "the event loop ended " << seen.took.count()
                                                   << " ms after the signal";
    EXPECT_FALSE(partsLeft()) << files().join(",").toStdString();
}

// The same while a still comes in chunks on the adapter's event worker.
TEST_F(MainE2E, AStopSignalInTheMiddleOfAStillsChunkShowsNothingMoreAndEnds) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;  // three chunks
    camera->api().inUse().setShotSizes(sizes);
    define(kFileTarget, 1);
    define(kImageQuality, 3);  // RAW only
    if (!connected())
        return;
    krv::sim::Fault hold;
    hold.kind = krv::sim::Fault::Kind::Hold;
    camera->injectFault(0x101B, hold);
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return camera->heldOperations() == 1; }, 20000))
        << "no chunk asked" << describeCameras();

    const QuitSeen seen = stopSignalWhileTheCameraHoldsAChunk(0x101B);
    EXPECT_TRUE(seen.hidden) << "the quit never hid the main window";
    EXPECT_TRUE(seen.shown.isEmpty()) << "shown after the quit hid the windows: "
                                      << seen.shown.join(" | ").toStdString();
    EXPECT_TRUE(seen.ended) << "the event loop did not end";
    EXPECT_LT(seen.took, std::chrono::seconds(10)) << "the event loop ended " << seen.took.count()
                                                   << " ms after the signal";
    EXPECT_FALSE(partsLeft()) << files().join(",").toStdString();
}

// The event loop ended without the QML's quit (a stop signal before the main object was there,
// a loop ended by other means): main()'s shut-down itself hides every window, before the back
// end winds down (the camera adapter's event worker still runs then).
TEST_F(MainE2E, TheShutDownHidesEveryWindowBeforeTheBackEndWindsDown) {
    if (!connected())
        return;
    ASSERT_TRUE(visible("mainWindow"));
    DeviceAdapterCallback* eventWorker = adapter->callbackWorker();
    ASSERT_NE(eventWorker, nullptr);
    bool workerRanAtTheHiding = false;
    {
        ShownAfterTheHiding watch(mainWindow(),
                                  [&] { workerRanAtTheHiding = eventWorker->isWorking(); });
        program->shutDown();
        EXPECT_TRUE(watch.hidden) << "the main window was not hidden";
        EXPECT_TRUE(watch.shown.isEmpty()) << watch.shown.join(" | ").toStdString();
    }
    EXPECT_TRUE(workerRanAtTheHiding) << "hidden only after the back end wound down";
    QStringList shown;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible())
            shown.append(nameOf(w));
    }
    EXPECT_TRUE(shown.isEmpty()) << "still shown: " << shown.join(", ").toStdString();
}

TEST_F(MainE2E, ACameraLostDuringATransferLeavesAWarningAndNoFile) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;  // three chunks
    camera->api().inUse().setShotSizes(sizes);
    define(kFileTarget, 1);
    define(kImageQuality, 3);  // RAW only
    if (!connected())
        return;
    // Slow chunks, so that the camera goes while the picture comes.
    krv::sim::Fault slow;
    slow.kind = krv::sim::Fault::Kind::Delay;
    slow.ms = 300;
    camera->injectFault(0x101B, slow);
    camera->clearHistory();
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return !received(0x101B).empty(); }, 20000));
    carrier->unplug(0);
    expectLostAndNoFile(QStringLiteral("P1000001.RW2"));
}

// Clicks `item`, whose click holds in a file chooser; `look` sees the chooser once, and the
// chooser is then closed without a choice.
void lookAtTheChooser(QQuickItem* item, const std::function<void(QFileDialog&)>& look) {
    bool looked = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (!looked)
            look(*dialog);
        looked = true;
        dialog->reject();
    });
    watcher.start(50);
    QMetaObject::invokeMethod(item, "clicked", Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(pumpUntil([&] { return looked; }, 10000)) << "no chooser";
}

// The preferences' choosers open where the user looks: the folder chooser in the folder the
// field holds (the home folder while it holds none, or one that is gone), the firmware chooser
// on the firmware files.
TEST_F(MainE2E, ThePreferencesChoosersOpenOnTheChosenFolderAndTheFirmwareFiles) {
    if (!connected())
        return;
    click(mainItem("settingButton"));
    ASSERT_TRUE(pumpUntil([&] { return visible("preferenceWindow"); }));
    QQuickWindow* preferences = quickWindow("preferenceWindow");
    QQuickItem* field = findItem(preferences->contentItem(), QStringLiteral("folderField"));
    QQuickItem* browser = findItem(preferences->contentItem(), QStringLiteral("browserButton"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return browser->isEnabled(); })) << "the user folder is not chosen";
    const QString home = QDir(QDir::homePath()).canonicalPath();
    const struct {
        const char* what;
        QString field, opensIn;
    } cases[] = {
        {"the chosen folder", folder.path(), QDir(folder.path()).canonicalPath()},
        {"none", QString(), home},
        {"one that is gone", folder.filePath(QStringLiteral("gone")), home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field->setProperty("text", c.field);
        lookAtTheChooser(browser, [&](QFileDialog& dialog) {
            EXPECT_EQ(QDir(dialog.directory()).canonicalPath().toStdString(), c.opensIn.toStdString());
        });
    }
    EXPECT_EQ(field->property("text").toString().toStdString(),
              folder.filePath(QStringLiteral("gone")).toStdString())
        << "a closed chooser leaves the field";

    QQuickItem* firmware = findItem(preferences->contentItem(), QStringLiteral("btnFirmware"));
    ASSERT_NE(firmware, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return firmware->isVisible() && firmware->isEnabled(); }));
    lookAtTheChooser(firmware, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "bin (*.bin)");
        EXPECT_EQ(dialog.nameFilters().size(), 2);
    });
}

// The simulator program beside the application, as a user runs the two: the camera is set up,
// driven and read only through the program's commands.
class CamsimMainE2E : public krv::test::CamsimRootApp {
protected:
    void prepareSettings(AS& s) override { storeInto(s, folder.path()); }
    // What the camera received of operation `code`, a line each (`history 0 OP`).
    QStringList history(uint16_t code) {
        char command[32];
        std::snprintf(command, sizeof command, "history 0 0x%04X", code);
        return QString::fromStdString(run(command)).split('\n', Qt::SkipEmptyParts);
    }
    // The handles of the objects on the camera's card (`objects 0`).
    QList<quint32> objects() {
        QList<quint32> handles;
        for (const QString& line : QString::fromStdString(run("objects 0")).split('\n', Qt::SkipEmptyParts))
            handles.append(line.section(' ', 0, 0).toUInt(nullptr, 16));
        return handles;
    }
    // The file reception's entry points reached so far, for failure messages.
    std::string entries() const {
        std::string text;
        for (const auto& c : objectCopy->calls())
            text += c.entry.toStdString() + "(" + std::to_string(c.param) + ") ";
        return text;
    }
    // The camera's announcement of `handle` reached the file reception for the selected camera
    // (the profile's file target is the PC: a transfer request with the camera's uuid).
    bool announced(quint32 handle) {
        const QString selected = adapter->camera_list_get_selected_camera_uuid();
        for (const auto& c : objectCopy->calls()) {
            if (c.entry == QLatin1String("onObjectTransferRequested") && c.param == handle &&
                !selected.isEmpty() && c.device_uuid == selected)
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
};

TEST_F(CamsimMainE2E, TheWindowDrivesTheProgramsCameraAndFollowsIt) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The window shows the camera's values: white balance auto, 999 pictures left.
    ASSERT_TRUE(pumpUntil(
        [&] { return buttonValue("btnOptionWhiteBalance").toInt() == int(Utilities::WB_Auto); }))
        << buttonValue("btnOptionWhiteBalance").toInt();
    QObject* counter = mainItem("pictureAvailableText");
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return counter->property("text").toString().endsWith("999"); }))
        << counter->property("text").toString().toStdString();

    // A white-balance row: the camera's history shows the write of its value (tag, length 2,
    // the 16-bit value, little-endian), and the camera's event brings it back to the button.
    const qsizetype writes = history(kSetParam).size();
    QQuickItem* wb = mainItem("btnOptionWhiteBalance");
    ASSERT_TRUE(pumpUntil([&] { return wb->isEnabled(); }));
    QMetaObject::invokeMethod(wb, "clickSub");
    QQuickItem* popup = mainItem("optionButtonPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        return popup->isVisible() && popup->isEnabled() && !popup->property("growing").toBool();
    }));
    click(popupRow(popup, Utilities::WB_Daylight));
    const quint32 daylight = utilities->enumWbToVal(Utilities::WB_Daylight);
    ASSERT_TRUE(pumpUntil([&] { return history(kSetParam).size() > writes; }, 10000));
    const QString item =
        QString::asprintf(" data 5100000202000000%02X%02X", daylight & 0xFF, daylight >> 8);
    EXPECT_TRUE(history(kSetParam).last().endsWith(item))
        << history(kSetParam).last().toStdString() << " ends not with" << item.toStdString();
    EXPECT_TRUE(pumpUntil(
        [&] { return buttonValue("btnOptionWhiteBalance").toInt() == int(Utilities::WB_Daylight); },
        10000));

    // The dial on the camera moves the button.
    const quint32 shade = utilities->enumWbToVal(Utilities::WB_Shade);
    EXPECT_EQ(run("set 0 0x02000051 " + std::to_string(shade)), "");
    EXPECT_TRUE(pumpUntil(
        [&] { return buttonValue("btnOptionWhiteBalance").toInt() == int(Utilities::WB_Shade); },
        10000))
        << buttonValue("btnOptionWhiteBalance").toInt();

    // The shutter: one release, the camera's picture announced to the file reception with the
    // handle the camera gave it, one picture less left.
    const QList<quint32> before = objects();
    click(mainItem("shutterButton"));
    ASSERT_TRUE(pumpUntil([&] { return !history(kRelease).isEmpty(); }, 10000));
    EXPECT_EQ(history(kRelease), QStringList{QStringLiteral("0x9404 0x03000011")});
    ASSERT_TRUE(pumpUntil([&] { return objects().size() == before.size() + 1; }, 10000));
    const quint32 handle = objects().last();
    EXPECT_FALSE(before.contains(handle));
    EXPECT_TRUE(pumpUntil([&] { return announced(handle); }, 10000))
        << "the camera's handle " << handle << " never reached the file reception; entries "
        << entries() << describeCameras();
    EXPECT_TRUE(
        pumpUntil([&] { return counter->property("text").toString().endsWith("998"); }, 10000))
        << counter->property("text").toString().toStdString();

    // The card taken out: the movie button is disabled and tells why.
    EXPECT_EQ(run("card 0 out"), "");
    EXPECT_EQ(run("event 0 0xC107 0x12000010"), "");
    QQuickItem* movie = mainItem("movieRecButton");
    const QString noCard = qApp->translate("KTMainWindow", "sd_error_message_1");
    EXPECT_TRUE(pumpUntil(
        [&] {
            return !movie->isEnabled() && movie->property("error").toBool() &&
                   movie->property("toolTipText").toString() == noCard;
        },
        10000))
        << movie->isEnabled() << " " << movie->property("toolTipText").toString().toStdString();

    // A burst started by pressing the shutter: the camera refuses it and the window tells.
    EXPECT_EQ(run("set 0 0x02000081 1"), "");
    ASSERT_TRUE(pumpUntil([&] { return adapter->driveMode() == int(Utilities::DM_Burst); }))
        << adapter->driveMode();
    QQuickItem* shutter = mainItem("shutterButton");
    ASSERT_TRUE(pumpUntil([&] { return shutter->isEnabled(); }));
    ASSERT_TRUE(QMetaObject::invokeMethod(shutter, "pressed", Q_ARG(QVariant, QVariant()),
                                          Q_ARG(QVariant, QVariant())));
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 10000)) << describeCameras();
    EXPECT_EQ(takeBoxes(noCard), 1);
    EXPECT_TRUE(history(kRelease).contains(QStringLiteral("0x9404 0x03000012")))
        << history(kRelease).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(shutter, "released", Q_ARG(QVariant, QVariant(true))));
    EXPECT_EQ(objects().size(), before.size() + 1) << "no picture without a card";
}

// After the camera reports new AF information the window holds the AF/AE lock and ends it after
// the release (a half press ended): the camera still makes one picture a press, three times over.
TEST_F(CamsimMainE2E, AfterAnAfEventOnePressMakesOnePicture) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickItem* shutter = mainItem("shutterButton");
    QQuickItem* af = mainItem("afButton");
    ASSERT_NE(af, nullptr);
    const char* presets[] = {"face", "1point", "face"};
    for (const char* preset : presets) {
        SCOPED_TRACE(preset);
        ASSERT_TRUE(pumpUntil([&] { return shutter->isEnabled(); }));
        const QList<quint32> before = objects();
        const qsizetype releases = history(kRelease).size();
        EXPECT_EQ(run(std::string("af 0 ") + preset), "");
        // The AF/AE button shows the lock.
        ASSERT_TRUE(pumpUntil(
            [&] { return af->property("source").toString().endsWith("_push.svg"); }, 10000))
            << af->property("source").toString().toStdString();
        click(shutter);
        // The release, then the end of the half press.
        ASSERT_TRUE(pumpUntil([&] { return history(kRelease).size() >= releases + 2; }, 10000))
            << history(kRelease).join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(history(kRelease).mid(releases),
                  (QStringList{QStringLiteral("0x9404 0x03000011"), QStringLiteral("0x9404 0x03000019")}));
        ASSERT_TRUE(pumpUntil([&] { return objects().size() >= before.size() + 1; }, 10000));
        pumpUntil([] { return false; }, 500);  // a second picture would be there by now
        EXPECT_EQ(objects().size(), before.size() + 1) << describeCameras();
    }
}

}  // namespace

// A firmware update as the user runs it: Preferences, Start, the file chosen in the file dialog
// and the question answered Yes. The progress dialog stays while the camera works, follows the
// camera's progress events, and the end brings one "Completed." box.
TEST_F(CamsimMainE2E, AFirmwareUpdateShowsItsProgressAndEndsWithOneCompletedBox) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Each step of the camera's update takes half a second of real time (the program runs at
    // the tests' time scale).
    const int scale = std::max(1, qEnvironmentVariableIntValue("KRVPTPIF_TIME_SCALE"));
    EXPECT_EQ(run("firmware 0 pace " + std::to_string(500 * scale)), "");
    QFile image(dir.filePath(QStringLiteral("update.bin")));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    QByteArray content(300000, '\x5A');
    content.replace(0, 3, "UPD");
    image.write(content);
    image.close();

    click(mainItem("settingButton"));
    ASSERT_TRUE(pumpUntil([&] { return visible("preferenceWindow"); }));
    QQuickWindow* preferences = quickWindow("preferenceWindow");
    QQuickItem* start = findItem(preferences->contentItem(), QStringLiteral("btnFirmware"));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return start->isVisible() && start->isEnabled(); }));
    answerYes = true;
    // The chooser holds the click until it is answered.
    bool chosen = false;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        chosen = chosen || krv::test::answerFileDialog(image.fileName());
    });
    chooser.start(50);
    click(start);
    ASSERT_TRUE(pumpUntil([&] { return chosen; }, 10000)) << "no file dialog";
    chooser.stop();
    ASSERT_TRUE(pumpUntil([&] { return answered.size() == 1; }, 10000)) << "no question";
    answerYes = false;

    // From the start to the camera's end: the dialog stays and its bar moves between its ends.
    QSignalSpy ended(adapter, &DeviceAdapter::firmwareUpdateCompleted);
    QObject* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        dialog = preferences->property("progressFWUPDlg2").value<QObject*>();
        return dialog != nullptr;
    }));
    QPointer<QObject> shown(dialog);
    bool stayed = true;
    QList<double> steps;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (!ended.isEmpty())
                return true;
            if (shown.isNull() || !shown->property("visible").toBool()) {
                stayed = false;
            } else {
                const double p = shown->property("progress").toDouble();
                if (steps.isEmpty() || steps.last() != p)
                    steps.append(p);
            }
            return false;
        },
        60000))
        << describeCameras();
    EXPECT_TRUE(stayed) << "the progress dialog went before the end";
    QStringList seen;
    for (double p : steps)
        seen << QString::number(p);
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](double p) { return p > 0.0 && p < 1.0; }))
        << "the bar showed only " << seen.join(',').toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(" | ")).toStdString();
    // Then one box, and no second one later.
    ASSERT_TRUE(pumpUntil([&] { return !boxes.isEmpty(); }, 10000));
    pumpUntil([] { return false; }, 1500);
    const QString completed = qApp->translate("karvotether::CustomDialog", "Message_Complete");
    EXPECT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(takeBoxes(completed), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(preferences->property("progressFWUPDlg2").value<QObject*>() == nullptr);
    EXPECT_FALSE(history(0x9607).isEmpty()) << "the camera received no firmware";
}
