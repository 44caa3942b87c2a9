// File reception against simulated USB cameras through the real library: a release with the PC
// as a file target ends as files equal to the camera's objects, under the naming rules; kinds
// that stay on the camera are skipped; a failing chunk or a lost camera leaves nothing under a
// final name and is told once; movies are copied with their progress; 4K/6K bursts are cut.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <krvptpif.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "core/library_state.h"
#include "liveview/image_file_readers.h"
#include "liveview/image_providers.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "liveview/received_file.h"
#include "model/camera_in_use.h"
#include "model/object_store.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/adapter_sim.h"
#include "support/object_hash.h"
#include "support/refusing_fs.h"

using namespace karvotether;
using krv::test::pumpUntil;
using krv::test::sha256OfFile;
using krv::test::sha256OfObject;
using AS = ApplicationSettings;

namespace {

constexpr uint32_t kFileTarget = 0x08000091;
constexpr uint32_t kImageQuality = 0x020000A2;
constexpr uint32_t kHlgShooting = 0x020000B8;

class FileReception : public krv::test::AdapterSim {
protected:
    void SetUp() override {
        AdapterSim::SetUp();
        useSettings(folder.path());
        camera = &addProfileCamera("default", "RCV00001");
        startWorker();
        uuid = connectCamera(0, true);
        ASSERT_FALSE(uuid.isEmpty());
        // The release and the chunks must not race the first response limit, which the tests'
        // time scale makes half a second: these cases are about the files, not the limit.
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    }
    void TearDown() override {
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(krv::core::kDefaultFirstTimeLimitMs,
                                                       nullptr);
        if (objectCopy)
            objectCopy->shutdown();
        AdapterSim::TearDown();
        setGlobalApplicationSettings(nullptr);
        settings.reset();
    }

    // Fresh settings (from the settings file of the moment) that store into `into` under the
    // camera's names.
    void useSettings(const QString& into) {
        settings = std::make_unique<AS>();
        setGlobalApplicationSettings(settings.get());
        settings->setStoreFolderType(AS::StoFolderType_User);
        settings->setStoreFolderUrl(into);
        settings->setStoreFolderDate(AS::StoFolderDate_Off);
        settings->setStoreFolderCamera(AS::StoFolderCamera_Off);
        settings->setStoreFileNameCamera(AS::StoFileNameCamera_Off);
        settings->setFolderNameType(AS::FolNameType_Default);
        settings->setFolderNamePrefix("");
        settings->setFileNumber(0);
    }

    void setSetting(uint32_t tag, uint64_t value) {
        auto s = camera->api().settings().get(tag);
        ASSERT_TRUE(s.has_value());
        s->value = value;
        camera->api().settings().define(*s);
    }
    bool release() {
        KRV_STRUCT_REC_CTRL ctrl;
        std::memset(&ctrl, 0, sizeof ctrl);
        ctrl.code = 0x03000011;
        return KRV_func_api_Rec_Ctrl_Release(&ctrl, uuid.toUtf8().constData(), nullptr) == 1;
    }
    // Where the next shot goes (camera value: 1 PC, 2 PC and camera), its quality and HLG.
    void setShot(uint32_t target, uint32_t quality, uint32_t hlg) {
        setSetting(kFileTarget, target);
        setSetting(kImageQuality, quality);
        setSetting(kHlgShooting, hlg);
    }
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The camera answers each operation `code` only after `ms`.
    void delayEach(uint16_t code, uint32_t ms) {
        krv::sim::Fault slow;
        slow.kind = krv::sim::Fault::Kind::Delay;
        slow.ms = ms;
        camera->injectFault(code, slow);
    }
    void emptyFolder() {
        for (const QString& f : files())
            QFile::remove(QDir(folder.path()).filePath(f));
    }
    // `n` files in the folder and no ".part" among them.
    bool complete(size_t n) const {
        const QStringList all = files();
        for (const QString& f : all) {
            if (f.endsWith(".part"))
                return false;
        }
        return size_t(all.size()) >= n;
    }
    // Waits until the adapter's worker has handled everything the camera raised.
    void settle(int ms = 300) {
        pumpUntil([] { return false; }, ms);
        pumpUntil([&] { return adapter->callbackWorker()->queue().size() == 0; });
        pumpUntil([] { return false; }, 100);
    }
    size_t received(uint16_t code) const {
        size_t n = 0;
        for (const auto& op : camera->history())
            n += op.code == code ? 1 : 0;
        return n;
    }
    krv::sim::CameraObject objectNamed(const std::string& name) {
        for (uint32_t h : camera->api().objects().handles(0xFFFFFFFF, 0)) {
            auto o = camera->api().objects().find(h);
            if (o && o->fileName == name)
                return *o;
        }
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    void expectSame(const QString& file, const std::string& objectName) {
        EXPECT_EQ(sha256OfFile(QDir(folder.path()).filePath(file)),
                  sha256OfObject(objectNamed(objectName)))
            << file.toStdString();
    }

    // The camera's reports that a cut ended, so far. The camera sends one a moment after each
    // stop or cancel it takes; a burst offered before it would take that report as its own end.
    int cutEnds() const {
        int n = 0;
        for (const auto& c : objectCopy->calls())
            n += c.entry == QLatin1String("on4K6KStop") ? 1 : 0;
        return n;
    }
    // The user stops a running cut: it ends once the camera reported its end.
    void stopCut() {
        const int ends = cutEnds();
        objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Stop);
        ASSERT_TRUE(pumpUntil([&] { return cutEnds() > ends; }, 20000))
            << "the camera never reported the end; " << entries();
    }

    // The camera announces a movie of that name and the user agrees to its import, as the main
    // window's part does.
    void importMovie(const std::string& fileName, uint64_t size = (1u << 20) + 77) {
        krv::sim::CameraObject movie;
        movie.format = 0x300D;
        movie.size = size;
        movie.fileName = fileName;
        const uint32_t h = camera->api().objects().addObject(movie, 3);
        QSignalSpy offered(objectCopy.get(), &ObjectCopy::objectAddStateChanged);
        camera->emitEvent(0xC108, {h});
        ASSERT_TRUE(pumpUntil([&] { return offered.count() >= 1; }, 10000)) << entries();
        objectCopy->clearObjectCopys();
        objectCopy->pushObjectCopys();
        objectCopy->beginCopying();
        objectCopy->setObjectCopyToCurrent();
        objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Confirm);
        objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Start);
    }

    // A ".part" is among the files.
    bool partsLeft() const {
        for (const QString& f : files()) {
            if (f.endsWith(".part"))
                return true;
        }
        return false;
    }
    // The quit begins while the camera holds a chunk (op) of the transfer `start` begins: the
    // transfer asks for no chunk after it, its temporary file goes, and nothing is told.
    void interruptedByTheQuit(uint16_t op, const std::function<void()>& start);
    // Lets everything queued to the GUI thread so far (from any thread) arrive.
    void deliverQueued() {
        bool after = false;
        QMetaObject::invokeMethod(objectCopy.get(), [&] { after = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(pumpUntil([&] { return after; }));
    }

    // The entry points reached so far, for failure messages.
    std::string entries() const {
        std::string text;
        for (const auto& c : objectCopy->calls())
            text += c.entry.toStdString() + "(" + std::to_string(c.param) + ") ";
        return text;
    }

    QTemporaryDir folder;
    std::unique_ptr<AS> settings;
    krv::sim::Camera* camera = nullptr;
    QString uuid;
};

TEST_F(FileReception, AReleaseLandsInTheFolderByQualityAndTarget) {
    struct Case {
        const char* what;
        uint32_t target;  // camera value: 0 camera, 1 PC, 2 PC and camera
        uint32_t quality;
        QStringList expected;  // file names, sorted
        std::vector<std::string> objects;
        size_t skips;
        bool rawOff = false;  // the user's RAW transfer
        bool hlgOff = false;  // the user's HLG transfer
        uint32_t hlg = 0;     // the camera's HLG photo setting
    } cases[] = {
        {"JPEG to the PC", 1, 0, {"P1000001.JPG"}, {"P1000001.JPG"}, 0},
        {"RAW+JPEG to the PC", 1, 4, {"P1000002.JPG", "P1000002.RW2"},
         {"P1000002.JPG", "P1000002.RW2"}, 0},
        {"HEIF to the PC", 1, 13, {"P1000003.HIF"}, {"P1000003.HIF"}, 0},
        {"RAW+JPEG, PC and camera with a card", 2, 4, {"P1000004.JPG", "P1000004.RW2"},
         {"P1000004.JPG", "P1000004.RW2"}, 0},
        // What the user turned off stays on the card.
        {"RAW+JPEG, PC and camera, RAW transfer off", 2, 4, {"P1000005.JPG"}, {"P1000005.JPG"},
         1, true},
        {"RAW+HEIF, PC and camera, RAW transfer off", 2, 15, {"P1000006.HIF"}, {"P1000006.HIF"},
         1, true},
        {"HLG, PC and camera, HLG transfer off", 2, 0, {"P1000007.JPG"}, {"P1000007.JPG"}, 1,
         false, true, 1},
        {"HLG, PC and camera, HLG transfer on", 2, 0, {"P1000008.HSP", "P1000008.JPG"},
         {"P1000008.HSP", "P1000008.JPG"}, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        setShot(c.target, c.quality, c.hlg);
        settings->setRawTransferType(c.rawOff ? AS::RawTransType_OFF : AS::RawTransType_ON);
        settings->setHlgTransferType(c.hlgOff ? AS::HlgTransType_OFF : AS::HlgTransType_ON);
        camera->clearHistory();
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil(
            [&] { return complete(c.expected.size()) && received(0x9113) >= c.skips; }, 30000))
            << files().join(",").toStdString();
        settle();
        EXPECT_EQ(files(), c.expected);
        for (size_t i = 0; i < c.objects.size(); ++i)
            expectSame(c.expected[int(i)], c.objects[i]);
        EXPECT_EQ(received(0x9113), c.skips);
    }
}

// Which received file is offered as the preview: the shot's first file; a RAW that follows
// another file only under HLG when neither a JPEG nor an HLG file comes to the PC; an HLG file
// that follows only when neither a JPEG nor a RAW comes.
TEST_F(FileReception, WhichReceivedFileIsOfferedAsThePreview) {
    struct Case {
        const char* what;
        uint32_t target;  // camera value: 1 PC, 2 PC and camera
        uint32_t quality;
        uint32_t hlg;
        bool hlgOff;  // the user's HLG transfer
        QStringList files;    // sorted
        QStringList offered;  // in the order received
    } cases[] = {
        {"RAW", 1, 3, 0, false, {"P1000001.RW2"}, {"P1000001.RW2"}},
        {"RAW under HLG", 1, 3, 1, false, {"P1000002.HSP", "P1000002.RW2"}, {}},
        {"HEIF under HLG", 1, 13, 1, false, {"P1000003.HIF", "P1000003.HSP"},
         {"P1000003.HIF", "P1000003.HSP"}},
        {"JPEG under HLG", 1, 0, 1, false, {"P1000004.HSP", "P1000004.JPG"}, {"P1000004.JPG"}},
        {"RAW+HEIF under HLG", 1, 15, 1, false,
         {"P1000005.HIF", "P1000005.HSP", "P1000005.RW2"}, {"P1000005.HIF"}},
        {"RAW+HEIF under HLG, HLG transfer off", 2, 15, 1, true, {"P1000006.HIF", "P1000006.RW2"},
         {"P1000006.HIF", "P1000006.RW2"}},
    };
    QStringList offered;
    QObject listening;
    QObject::connect(adapter.get(), &DeviceAdapter::pcSavedFilePathChanged, &listening,
                     [&](const QString& path) { offered.append(QFileInfo(path).fileName()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        setShot(c.target, c.quality, c.hlg);
        settings->setHlgTransferType(c.hlgOff ? AS::HlgTransType_OFF : AS::HlgTransType_ON);
        offered.clear();
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return complete(c.files.size()); }, 30000))
            << files().join(",").toStdString();
        settle(500);
        EXPECT_EQ(files().join(',').toStdString(), c.files.join(',').toStdString());
        EXPECT_EQ(offered.join(',').toStdString(), c.offered.join(',').toStdString());
    }
}

// The camera's JPEG is a picture of its picture size (L, then M) whose EXIF carries the
// orientation (the camera held upright, then turned); the file is the camera's object.
TEST_F(FileReception, AReceivedPictureIsAJpegOfThePictureSizeWithItsOrientation) {
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 0);
    struct Case {
        uint32_t sizeCode;
        uint16_t orientation;  // 0: as the camera is (upright)
        QSize size;
        const char* file;
    } cases[] = {
        {0x0001, 0, QSize(2400, 1800), "P1000001.JPG"},
        {0x0101, 6, QSize(1600, 1200), "P1000002.JPG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        setSetting(0x020000A1, c.sizeCode);
        if (c.orientation != 0)
            camera->api().inUse().setShotOrientation(c.orientation);
        const qsizetype before = files().size();
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return complete(before + 1); }, 30000));
        settle();
        expectSame(c.file, c.file);
        const QString path = QDir(folder.path()).filePath(c.file);
        ExifReader reader;
        ASSERT_EQ(reader.open(path), 0);
        EXPECT_EQ(reader.getOrientation(), c.orientation != 0 ? c.orientation : 1);
        QImageReader decoder(path);
        decoder.setAutoTransform(false);
        EXPECT_EQ(decoder.format(), "jpeg");
        const QImage picture = decoder.read();
        EXPECT_EQ(picture.size(), c.size) << decoder.errorString().toStdString();
        EXPECT_EQ(adapter->pcSavedFilePath(), path);
    }
}

// Every kind the camera sends shows in the preview with its orientation: the JPEG itself, and
// the picture embedded in the RAW, the HSP and (the large one of two) the HEIF.
TEST_F(FileReception, ThePreviewShowsEveryKindTheCameraSends) {
    setSetting(kFileTarget, 1);
    struct Case {
        uint32_t quality, hlg;
        uint16_t orientation;
        const char* file;
    } cases[] = {
        {0, 0, 6, "P1000001.JPG"},
        {3, 0, 8, "P1000002.RW2"},
        {13, 0, 3, "P1000003.HIF"},
        {0, 1, 6, "P1000004.HSP"},
    };
    const auto [width, height] = camera->api().inUse().pictureSize();
    const QSize pictureSize{int(width), int(height)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        setSetting(kImageQuality, c.quality);
        setSetting(kHlgShooting, c.hlg);
        camera->api().inUse().setShotOrientation(c.orientation);
        const qsizetype before = files().size();
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return files().contains(c.file) && complete(before + 1); },
                              30000))
            << files().join(",").toStdString();
        settle();
        expectSame(c.file, c.file);
        const PreviewPicture shown =
            PreviewImageProvider::read(QDir(folder.path()).filePath(c.file));
        EXPECT_EQ(shown.image.size(), pictureSize);
        EXPECT_EQ(shown.orientation, c.orientation);
        EXPECT_NE(shown.image.pixel(pictureSize.width() / 2, pictureSize.height() / 2),
                  QColor(Qt::gray).rgb());
        EXPECT_DOUBLE_EQ(shown.scale, 1.0);
    }
    // The RAW as an overlay: its embedded picture, unturned.
    OverlayImageProvider overlay;
    QSize size;
    const QPixmap raw = overlay.requestPixmap(
        QString::fromUtf8(QUrl::toPercentEncoding(QDir(folder.path()).filePath("P1000002.RW2"))),
        &size, {});
    EXPECT_EQ(raw.size(), pictureSize);
}

// A folder on a file system that refuses the no-replace rename (a FUSE mount without rename2:
// ntfs-3g, sshfs), and one that refuses hard links too: a release still lands as the camera's
// files, a name that appears while a picture comes keeps its file, and a movie import lands.
TEST_F(FileReception, AReleaseLandsWhereTheFileSystemRefusesTheNoReplaceRename) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 40u << 20;  // two chunks
    camera->api().inUse().setShotSizes(sizes);
    setSetting(kFileTarget, 1);
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    for (krv::test::Refusal refusal :
         {krv::test::Refusal::NoReplaceRename, krv::test::Refusal::NoReplaceRenameAndLinks}) {
        SCOPED_TRACE(refusal == krv::test::Refusal::NoReplaceRename ? "flag refused"
                                                                   : "flag and links refused");
        emptyFolder();
        krv::test::RefusingFolder refusing(folder.path(), refusal);
        const int refusedBefore = krv::test::RefusingFolder::refusedRenames();

        // RAW and JPEG of one shot.
        setSetting(kImageQuality, 4);
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return complete(2); }, 30000)) << files().join(",").toStdString();
        settle();
        const QStringList shot = files();
        ASSERT_EQ(shot.size(), 2) << shot.join(",").toStdString();
        for (const QString& f : shot)
            expectSame(f, f.toStdString());
        EXPECT_EQ(krv::test::RefusingFolder::refusedRenames() - refusedBefore, 2);

        // The RAW's name is taken while its chunks come: the other file stays as it is.
        setSetting(kImageQuality, 3);
        delayEach(0x101B, 300);
        ASSERT_TRUE(release());
        QString part;
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (const QString& f : files())
                    if (f.endsWith(".part"))
                        part = f;
                return !part.isEmpty();
            },
            20000));
        // "<name>.<writer>.part"
        const QString taken = part.chopped(5).left(part.chopped(5).lastIndexOf('.'));
        QFile planted(QDir(folder.path()).filePath(taken));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("the user's file");
        planted.close();
        ASSERT_TRUE(pumpUntil([&] { return complete(4); }, 30000)) << files().join(",").toStdString();
        settle();
        camera->clearFaults();
        const QString landed = taken.left(taken.lastIndexOf('.')) + "_01" + taken.mid(taken.lastIndexOf('.'));
        EXPECT_TRUE(files().contains(landed)) << files().join(",").toStdString();
        expectSame(landed, taken.toStdString());
        ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
        EXPECT_EQ(planted.readAll(), "the user's file");
        planted.close();

        // A movie import lands the same way.
        adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
        const std::string movieName =
            refusal == krv::test::Refusal::NoReplaceRename ? "P1000300.MOV" : "P1000301.MOV";
        importMovie(movieName);
        const QString stem = QString::fromStdString(movieName).chopped(4);
        ASSERT_TRUE(pumpUntil([&] { return complete(5) && files().filter(stem).size() == 1; }, 20000))
            << files().join(",").toStdString();
        expectSame(files().filter(stem).at(0), movieName);
    }
    EXPECT_EQ(told.count(), 0) << "told: " << (told.isEmpty() ? 0 : told.at(0).at(0).toInt());
}

// A folder that stops answering (every check there fails with ENOTCONN, as on a FUSE mount
// whose daemon died or a dropped share): each file of a release is told as not written, the
// event worker goes on with the next object, and once the folder answers again a release lands.
TEST_F(FileReception, AFolderThatStopsAnsweringIsToldAndTheNextReleaseLands) {
    struct Case {
        const char* what;
        AS::FolderNameType naming;
        uint32_t quality;
        int files;  // of one shot
    } cases[] = {
        {"the camera's names, JPEG", AS::FolNameType_Default, 0, 1},
        {"numbered names, RAW and JPEG", AS::FolNameType_User, 4, 2},
    };
    setSetting(kFileTarget, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        settings->setFolderNameType(c.naming);
        setSetting(kImageQuality, c.quality);
        QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
        {
            krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
            ASSERT_TRUE(release());
            ASSERT_TRUE(pumpUntil([&] { return told.count() == c.files; }, 20000))
                << "told " << told.count() << "; " << entries();
            // Handled to its end: the worker takes the next event.
            settle();
        }
        EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
        for (const QList<QVariant>& t : told) {
            EXPECT_EQ(t.at(0).toInt(), int(ObjectCopy::TE_CannotWrite));
            EXPECT_FALSE(t.at(1).toString().isEmpty());
        }

        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return complete(size_t(c.files)); }, 30000))
            << files().join(",").toStdString();
        settle();
        EXPECT_EQ(files().size(), c.files) << files().join(",").toStdString();
        EXPECT_EQ(told.count(), c.files);
    }

    // A movie import into it is told the same way; the next one lands.
    emptyFolder();
    settings->setFolderNameType(AS::FolNameType_Default);
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    for (const char* name : {"P1000400.MOV", "P1000401.MOV"}) {
        SCOPED_TRACE(name);
        std::optional<krv::test::RefusingFolder> gone;
        if (told.isEmpty())
            gone.emplace(folder.path(), krv::test::Refusal::NotConnected);
        importMovie(name);
        if (gone) {
            ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
            EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_CannotWrite));
            EXPECT_EQ(told.at(0).at(1).toString(), QString::fromLatin1(name));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return complete(1); }, 20000))
                << files().join(",").toStdString();
            EXPECT_EQ(files(), QStringList{QString::fromLatin1(name)});
            expectSame(QString::fromLatin1(name), name);
        }
    }
    EXPECT_EQ(told.count(), 1);
}

// The folder stops answering while a movie comes, and refuses the writes, syncs and stats of
// its open file as well, as a dead mount does: before the first byte, between two chunks, or
// after the last one before the movie is in place. Its ".part" cannot be removed then; it goes
// once the folder answers again, so that the next import of that movie lands under the camera's
// name. Another program's ".part" stays.
TEST_F(FileReception, AMovieCopyCutByItsFolderLeavesNoPartAndTheNextLandsUnderItsName) {
    using krv::test::DiesAt;
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    const struct Case {
        const char* what;
        DiesAt when;
    } cases[] = {
        {"before the first byte", {DiesAt::Write, 1}},
        {"between two chunks", {DiesAt::Write, 2}},
        {"after the last chunk, before the rename", {DiesAt::Sync, 1}},
    };
    const QString theirs = QStringLiteral("P1000099.MOV.part");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        QFile foreign(QDir(folder.path()).filePath(theirs));
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write("another program's");
        foreign.close();
        QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
        {
            krv::test::RefusingFolder gone(folder.path(), c.when);
            importMovie("P1000500.MOV", (70u << 20) + 9);  // three chunks
            ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
            EXPECT_TRUE(krv::test::RefusingFolder::dead());
            EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_CannotWrite));
            EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("P1000500.MOV"));
            pumpUntil([] { return false; }, 300);
            const QStringList left = files();
            EXPECT_TRUE(left.size() == 2 && left.contains(theirs) &&
                        left.filter(QRegularExpression("^P1000500\\.MOV\\..*part$")).size() == 1)
                << "the folder let the .part go while it did not answer: "
                << left.join(",").toStdString();
        }
        EXPECT_TRUE(pumpUntil([&] { return files() == QStringList{theirs}; }, 10000))
            << files().join(",").toStdString();

        importMovie("P1000500.MOV");
        ASSERT_TRUE(pumpUntil([&] { return files() == QStringList{theirs, "P1000500.MOV"}; },
                              20000))
            << files().join(",").toStdString();
        const auto movies = camera->api().objects().handles(0xFFFFFFFF, 0x300D);
        ASSERT_FALSE(movies.empty());
        const auto latest = camera->api().objects().find(movies.back());
        ASSERT_TRUE(latest.has_value());
        EXPECT_EQ(sha256OfFile(QDir(folder.path()).filePath("P1000500.MOV")),
                  sha256OfObject(*latest));
        ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
        EXPECT_EQ(foreign.readAll(), "another program's");
        foreign.close();
        EXPECT_EQ(told.count(), 1);
    }
}

// The user quits while a ".part" waits for its folder, which has stopped answering at all (a
// hard network mount): the quit does not wait for the folder; the check under way there is
// left to end by itself.
TEST_F(FileReception, AQuitWhileTheFolderStallsDoesNotWaitForIt) {
    using krv::test::RefusingFolder;
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    std::optional<RefusingFolder> folderState;
    folderState.emplace(folder.path(), krv::test::DiesAt{krv::test::DiesAt::Write, 1});
    importMovie("P1000600.MOV");
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    // Then every check there hangs until the test lets it go.
    folderState.emplace(folder.path(), krv::test::Refusal::Stall, -1);
    ASSERT_TRUE(pumpUntil([] { return RefusingFolder::checksStalling() > 0; }, 10000))
        << "the .part was not tried again";

    std::mutex mutex;
    std::condition_variable quitEnded;
    bool ended = false;
    bool letGo = false;  // the folder had to answer for the quit to end
    std::thread hangGuard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!quitEnded.wait_for(lock, std::chrono::seconds(60), [&] { return ended; })) {
            letGo = true;
            folderState.reset();
        }
    });
    objectCopy->shutdown();
    objectCopy.reset();
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
    }
    quitEnded.notify_all();
    hangGuard.join();
    EXPECT_FALSE(letGo) << "the quit waited for the folder to answer";
    EXPECT_GT(RefusingFolder::checksStalling(), 0) << "the check under way ended";
    folderState.reset();
}

// The folder stops answering at all in the middle of a file (a hard network mount: every call
// there waits) and the user quits: the quit ends within a few seconds, leaving the held write to
// end by itself; the held file is written down for the next run; once the folder answers again,
// the write comes back and removes its file, touching nothing of the reception that went.
TEST_F(FileReception, AQuitWhileAWriteIsHeldByItsFolderEndsAtOnce) {
    using krv::test::DiesAt;
    using krv::test::RefusingFolder;
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    const struct Case {
        const char* what;
        DiesAt when;
        bool movie;
    } cases[] = {
        {"a movie between two chunks", {DiesAt::Write, 2, true}, true},
        {"a movie after its last chunk", {DiesAt::Sync, 1, true}, true},
        {"a RAW on the camera's event worker", {DiesAt::Write, 2, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        if (!objectCopy)
            objectCopy = std::make_unique<ObjectCopy>(nullptr, settings.get());
        setGlobalObjectCopy(objectCopy.get());
        std::optional<RefusingFolder> held;
        held.emplace(folder.path(), c.when);
        if (c.movie) {
            importMovie("P1000700.MOV", (70u << 20) + 9);  // three chunks
        } else {
            krv::sim::CameraInUse::ShotSizes sizes;
            sizes.raw = 70u << 20;
            camera->api().inUse().setShotSizes(sizes);
            setSetting(kFileTarget, 1);
            setSetting(kImageQuality, 3);
            ASSERT_TRUE(release());
        }
        ASSERT_TRUE(pumpUntil([] { return RefusingFolder::callsHanging() > 0; }, 30000))
            << "the folder held nothing; " << entries();
        const QStringList part = files();
        ASSERT_EQ(part.size(), 1) << part.join(",").toStdString();

        const auto began = std::chrono::steady_clock::now();
        objectCopy->shutdown();
        const auto took = std::chrono::steady_clock::now() - began;
        objectCopy.reset();
        EXPECT_LT(took, std::chrono::seconds(5))
            << "the quit waited "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_GT(RefusingFolder::callsHanging(), 0) << "the held call ended";
        EXPECT_TRUE(settings->leftoverPartFiles().contains(
            QDir(folder.path()).filePath(part.front())))
            << settings->leftoverPartFiles().join(",").toStdString();

        // The write comes back and removes its file (after the last chunk's sync, the movie may
        // land whole instead).
        held.reset();
        EXPECT_TRUE(pumpUntil([&] { return complete(0); }, 10000))
            << files().join(",").toStdString();
        settle();
        camera->api().inUse().setShotSizes({});
    }
}

// Earlier runs of the program, each a process of its own (children of the tests below, which read
// what they leave: the files in their folder and the settings' list). KRV_EARLIER_RUN_CONFIG names
// the settings folder they share with the test, KRV_EARLIER_RUN_FOLDER their save folder.
//   KRV_EARLIER_RUN=write   a movie comes while its folder stops answering (a dead mount): its
//                           ".part" cannot be removed, and the run quits so
//   KRV_EARLIER_RUN=create  the folder holds the exclusive create of the movie's ".part" (a hard
//                           network mount whose server made the file and whose answer does not
//                           come), and the program ends while it waits
//   KRV_EARLIER_RUN=start   the program starts, takes up what the runs before it left, tries each
//                           once, and quits
TEST_F(FileReception, DISABLED_EarlierRun) {
    using krv::test::DiesAt;
    using krv::test::RefusingFolder;
    const QString there = qEnvironmentVariable("KRV_EARLIER_RUN_FOLDER");
    if (there.isEmpty())
        GTEST_SKIP() << "an earlier run of a test below";
    // The settings file of the runs.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       qEnvironmentVariable("KRV_EARLIER_RUN_CONFIG"));
    useSettings(there);
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    const QString what = qEnvironmentVariable("KRV_EARLIER_RUN");
    if (what == QLatin1String("start")) {
        objectCopy->resumeLeftovers();
        ASSERT_TRUE(pumpUntil([] { return reception::leftovers::waiting() == 0; }, 20000))
            << "the leftovers were not tried";
        objectCopy->shutdown();
        return;
    }
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    if (what == QLatin1String("create")) {
        // Never let go: the process ends with the create waiting.
        new RefusingFolder(there, DiesAt{DiesAt::Create, 1, true});
        importMovie("P1000800.MOV", (70u << 20) + 9);
        ASSERT_TRUE(pumpUntil([] { return RefusingFolder::callsHanging() > 0; }, 20000))
            << entries();
        objectCopy->shutdown();  // the quit
        std::fflush(nullptr);
        std::_Exit(HasFailure() ? 1 : 0);
    }
    ASSERT_EQ(what, QStringLiteral("write"));
    RefusingFolder gone(there, DiesAt{DiesAt::Write, 2});
    importMovie("P1000800.MOV", (70u << 20) + 9);
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    objectCopy->shutdown();  // the quit, with the folder still dead
}

// Runs an earlier run (above) into `folder`; false when it failed.
bool runEarlier(const char* what, const QString& folder) {
    QProcess earlier;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KRV_EARLIER_RUN"), QString::fromLatin1(what));
    env.insert(QStringLiteral("KRV_EARLIER_RUN_FOLDER"), folder);
    env.insert(QStringLiteral("KRV_EARLIER_RUN_CONFIG"), qEnvironmentVariable("XDG_CONFIG_HOME"));
    earlier.setProcessEnvironment(env);
    earlier.setProcessChannelMode(QProcess::ForwardedChannels);
    earlier.start(QStringLiteral("/proc/self/exe"),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=FileReception.DISABLED_EarlierRun")});
    return earlier.waitForFinished(krv::test::slowedMs(120000)) &&
           earlier.exitStatus() == QProcess::NormalExit &&
           earlier.exitCode() == 0;
}

// The files the settings' list names.
QStringList listed(AS& settings) {
    settings.sync();  // what other runs wrote
    QStringList paths;
    for (const QString& entry : settings.leftoverPartFiles())
        paths.append(reception::leftovers::storedPath(entry));
    return paths;
}

// A run quits while a file's folder does not answer or holds its create, so that its ".part"
// stays when the program ends; the quit lists it in the settings. A later run removes it, by its
// name, once its folder answers: also when a start in between found the folder's path gone (an
// unmounted share, an unplugged disk) or the folder empty (the mount point of a share that is
// not mounted). Nothing else goes: not another program's ".part" of the same form, nor a file the
// list names that no writer of ours made.
TEST_F(FileReception, ALeftoverOfAnEarlierRunGoesOnceItsFolderAnswers) {
    enum class Between { Nothing, FolderGone, FolderEmpty };  // at a start in between
    const struct Case {
        const char* what;
        const char* earlier;  // how the earlier run left its file (KRV_EARLIER_RUN)
        Between between;
        bool deadAtThisStart;  // this start finds the folder not answering; then it answers
    } cases[] = {
        {"its folder does not answer at the start, then answers", "write", Between::Nothing, true},
        {"its folder is absent at the next start and back at the one after", "write",
         Between::FolderGone, false},
        {"its folder is empty at the next start and back at the one after", "write",
         Between::FolderEmpty, false},
        {"its create held at the quit", "create", Between::Nothing, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QDir dir(QDir(folder.path()).filePath(QStringLiteral("run%1").arg(++row)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        const QString theirs = dir.filePath(QStringLiteral("P1000801.MOV.4242-0badf00d.part"));
        const QString named = dir.filePath(QStringLiteral("P1000802.MOV"));
        for (const QString& path : {theirs, named}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not ours");
        }
        ASSERT_TRUE(runEarlier(c.earlier, dir.path()));
        const QStringList left = dir.entryList({QStringLiteral("P1000800.MOV.*part")},
                                               QDir::Files | QDir::Hidden);
        ASSERT_EQ(left.size(), 1) << "the earlier run left no part: "
                                  << dir.entryList(QDir::Files).join(",").toStdString();
        const QString part = dir.filePath(left.front());
        EXPECT_TRUE(listed(*settings).contains(part))
            << "not listed: " << settings->leftoverPartFiles().join(",").toStdString();

        if (c.between != Between::Nothing) {
            const QString away = dir.path() + QStringLiteral("-away");
            ASSERT_TRUE(QDir().rename(dir.path(), away));
            if (c.between == Between::FolderEmpty) {
                ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
            }
            const bool started = runEarlier("start", dir.path());
            if (c.between == Between::FolderEmpty) {
                ASSERT_TRUE(QDir().rmdir(dir.path()));
            }
            ASSERT_TRUE(QDir().rename(away, dir.path()));
            ASSERT_TRUE(started);
            EXPECT_TRUE(QFileInfo::exists(part));
            EXPECT_TRUE(listed(*settings).contains(part))
                << "forgotten while its folder was away: "
                << settings->leftoverPartFiles().join(",").toStdString();
        }

        // A file no writer of ours made, written there by hand, is never taken up.
        settings->setLeftoverPartFiles(settings->leftoverPartFiles() << named);
        if (!objectCopy) {
            objectCopy = std::make_unique<ObjectCopy>(nullptr, settings.get());
            setGlobalObjectCopy(objectCopy.get());
        }
        std::optional<krv::test::RefusingFolder> dead;
        if (c.deadAtThisStart)
            dead.emplace(dir.path(), krv::test::Refusal::NotConnected);
        const int checks = krv::test::RefusingFolder::refusedChecks();
        objectCopy->resumeLeftovers();  // as the program's start
        if (dead) {
            ASSERT_TRUE(pumpUntil(
                [&] { return krv::test::RefusingFolder::refusedChecks() > checks; }, 10000))
                << "the leftover was not tried";
            EXPECT_TRUE(QFileInfo::exists(part));
            dead.reset();
        }
        EXPECT_TRUE(pumpUntil([&] { return !QFileInfo::exists(part); }, 10000));

        // The quit waits for the sweep under way; by then it has tried every file it took up.
        objectCopy->shutdown();
        objectCopy.reset();
        EXPECT_TRUE(QFileInfo::exists(theirs));
        EXPECT_TRUE(QFileInfo::exists(named));
        // Gone, it is no longer listed for the run after; nor is the file no writer made.
        const QStringList after = listed(*settings);
        EXPECT_FALSE(after.contains(part) || after.contains(named)) << after.join(",").toStdString();
    }
}

// The list of leftovers stays bounded: a file whose folder has been missing for more than 90 days
// (a folder deleted for good looks like a share that is not mounted) is given up, and the list
// keeps the newest 200 files, this run's among them.
TEST_F(FileReception, TheListOfLeftoversStaysBounded) {
    using krv::test::DiesAt;
    const QDate today = QDate::currentDate();
    const QDir gone(QDir(folder.path()).filePath(QStringLiteral("unmounted")));
    const auto entry = [&](int daysAgo, int k) {
        return today.addDays(-daysAgo).toString(Qt::ISODate) + u' ' +
               gone.filePath(QStringLiteral("P10%1.MOV.4242-0badf%2.part")
                                 .arg(k, 5, 10, QLatin1Char('0'))
                                 .arg(k, 3, 16, QLatin1Char('0')));
    };
    const QString older = entry(reception::leftovers::kMissingFolderDays + 1, 1);
    const QString recent = entry(reception::leftovers::kMissingFolderDays - 1, 2);
    settings->setLeftoverPartFiles({older, recent});
    objectCopy->resumeLeftovers();
    ASSERT_TRUE(pumpUntil([] { return reception::leftovers::waiting() == 0; }, 20000))
        << "the leftovers were not tried";
    objectCopy->shutdown();
    const QStringList kept = settings->leftoverPartFiles();
    EXPECT_TRUE(kept.contains(recent) && !kept.contains(older)) << kept.join(",").toStdString();
    EXPECT_FALSE(listed(*settings).contains(reception::leftovers::storedPath(older)));

    // A full list, and a file of this run's own that its dead folder keeps.
    QStringList full;
    for (int k = 0; k < reception::leftovers::kMaxStored; ++k)
        full.append(entry(0, 100 + k));
    settings->setLeftoverPartFiles(full);
    objectCopy = std::make_unique<ObjectCopy>(nullptr, settings.get());
    setGlobalObjectCopy(objectCopy.get());
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    krv::test::RefusingFolder dead(folder.path(), DiesAt{DiesAt::Write, 2});
    importMovie("P1000810.MOV", (70u << 20) + 9);
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    const QStringList parts = files().filter(QStringLiteral("P1000810.MOV."));
    ASSERT_EQ(parts.size(), 1) << files().join(",").toStdString();
    objectCopy->shutdown();
    const QStringList stored = settings->leftoverPartFiles();
    EXPECT_EQ(stored.size(), reception::leftovers::kMaxStored);
    EXPECT_FALSE(stored.contains(full.front())) << "the oldest was kept";
    EXPECT_TRUE(stored.contains(full.back()));
    EXPECT_TRUE(stored.contains(QDir(folder.path()).filePath(parts.front())));
}

// Two runs of the program share one settings file (the same user on two computers with a roaming
// home), and each quits while a file of its own stays in a folder that does not answer: neither
// run's quit loses the other's file from the list.
TEST_F(FileReception, TwoRunsSharingTheSettingsFileKeepEachOthersLeftovers) {
    using krv::test::DiesAt;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("mine")) && dir.mkpath(QStringLiteral("theirs")));
    settings->setStoreFolderUrl(dir.filePath(QStringLiteral("mine")));
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    krv::test::RefusingFolder dead(dir.filePath(QStringLiteral("mine")), DiesAt{DiesAt::Write, 2});
    importMovie("P1000820.MOV", (70u << 20) + 9);
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    const QStringList mine = QDir(dir.filePath(QStringLiteral("mine")))
                                 .entryList({QStringLiteral("P1000820.MOV.*part")},
                                            QDir::Files | QDir::Hidden);
    ASSERT_EQ(mine.size(), 1);

    // The other run quits first, then this one.
    ASSERT_TRUE(runEarlier("write", dir.filePath(QStringLiteral("theirs"))));
    const QStringList theirs = QDir(dir.filePath(QStringLiteral("theirs")))
                                   .entryList({QStringLiteral("P1000800.MOV.*part")},
                                              QDir::Files | QDir::Hidden);
    ASSERT_EQ(theirs.size(), 1);
    objectCopy->shutdown();
    const QStringList both = listed(*settings);
    EXPECT_TRUE(both.contains(QDir(dir.filePath(QStringLiteral("theirs"))).filePath(theirs.front())))
        << "the other run's file was lost: " << both.join(",").toStdString();
    EXPECT_TRUE(both.contains(QDir(dir.filePath(QStringLiteral("mine"))).filePath(mine.front())))
        << both.join(",").toStdString();
}

TEST_F(FileReception, ACameraOnlyJpegIsSkippedAndNotWritten) {
    setSetting(kFileTarget, 0);
    const uint32_t h = camera->api().objects().addPicture(4096, 0x3801, "P1000009.JPG");
    camera->clearHistory();
    camera->emitEvent(0xC109, {h});
    ASSERT_TRUE(pumpUntil([&] { return received(0x9113) == 1; }, 5000));
    settle();
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(FileReception, OtherKindsGetNoAnswerAndABusyCameraIsAskedAgain) {
    setSetting(kFileTarget, 1);
    krv::sim::CameraObject folderObject;
    folderObject.format = 0x3001;
    folderObject.fileName = "100_KRVO";
    krv::sim::CameraObject movie;
    movie.format = 0x300D;
    movie.size = 4096;
    movie.fileName = "P1000050.MOV";
    krv::sim::CameraObject other;
    other.format = 0x3000;
    other.size = 10;
    other.fileName = "X.BIN";
    const uint32_t handles[] = {camera->api().objects().addObject(folderObject),
                                camera->api().objects().addObject(movie, 3),
                                camera->api().objects().addObject(movie, 0xA),
                                camera->api().objects().addObject(other)};
    camera->clearHistory();
    for (uint32_t h : handles)
        camera->emitEvent(0xC109, {h});
    settle(600);
    EXPECT_EQ(received(0x9113), 0u);
    EXPECT_EQ(received(0x101B) + received(0x1009) + received(0x9112), 0u);
    EXPECT_TRUE(files().isEmpty());

    // The object information answers busy three times, then the picture comes.
    krv::sim::Fault busy;
    busy.kind = krv::sim::Fault::Kind::Respond;
    busy.code = 0x2019;
    busy.times = 3;
    camera->injectFault(0x9110, busy);
    const uint32_t h = camera->api().objects().addPicture(5000, 0x3801, "P1000060.JPG");
    camera->emitEvent(0xC109, {h});
    ASSERT_TRUE(pumpUntil([&] { return files() == QStringList{"P1000060.JPG"}; }, 15000));
    expectSame("P1000060.JPG", "P1000060.JPG");
}

TEST_F(FileReception, PrefixNamingSharesTheShotsNumber) {
    settings->setFolderNameType(AS::FolNameType_User);
    settings->setFolderNamePrefix("KV_");
    settings->setFileNumber(41);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 4);
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return complete(2); }, 30000));
    settle();
    EXPECT_EQ(files(), (QStringList{"KV_0042.jpg", "KV_0042.rw2"}));
    EXPECT_EQ(settings->fileNumber(), 42);
    EXPECT_EQ(adapter->pcSavedFilePath(), QDir(folder.path()).filePath("KV_0042.jpg"))
        << "the main object is offered to the preview";
}

TEST_F(FileReception, HostileNamesStayInTheFolder) {
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 0);
    for (const char* name : {"../../x.JPG", "a/b.JPG", "..", ""}) {
        SCOPED_TRACE(name);
        camera->api().inUse().setNextShotName(name);
        const int before = int(files().size());
        ASSERT_TRUE(release());
        ASSERT_TRUE(pumpUntil([&] { return complete(size_t(before + 1)); }, 30000));
        settle();
    }
    EXPECT_EQ(files(), (QStringList{"IMG__01.jpg", "IMG__02.jpg", "_.._x.JPG", "a_b.JPG"}));
    QDir parent(folder.path());
    parent.cdUp();
    EXPECT_FALSE(parent.exists("x.JPG"));
}

TEST_F(FileReception, AFailedChunkOrALostCameraLeavesNothingAndIsTold) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;  // three chunks
    camera->api().inUse().setShotSizes(sizes);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);  // RAW only
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);

    krv::sim::Fault fail;
    fail.kind = krv::sim::Fault::Kind::Respond;
    fail.code = 0x2002;
    fail.times = 1;
    camera->injectFault(0x101B, fail);
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 10000));
    settle();
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
    EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_TransferFailed));
    EXPECT_EQ(told.at(0).at(1).toString(), "P1000001.RW2");

    // The next transfer goes through.
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return complete(1); }, 30000));
    settle();
    EXPECT_EQ(files(), QStringList{"P1000002.RW2"});
    expectSame("P1000002.RW2", "P1000002.RW2");
    EXPECT_EQ(told.count(), 1);

    // Unplugged after the first chunk. The loss shows at the end of the chunk's command limits:
    // the library's own ones here.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(krv::core::kDefaultFirstTimeLimitMs, nullptr);
    delayEach(0x101B, 200);
    camera->clearHistory();
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return received(0x101B) >= 1; }, 10000));
    camera->unplug(0);
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 2; }, 20000));
    settle();
    EXPECT_EQ(told.at(1).at(0).toInt(), int(ObjectCopy::TE_CameraLost));
    EXPECT_EQ(files(), QStringList{"P1000002.RW2"}) << "no part, no partial file";
}

// A failure already on its way to the GUI thread when the quit begins is never told: its box
// would stand alone on the desktop once the quit has hidden the windows, holding the quit.
TEST_F(FileReception, AFailureOnItsWayWhenTheQuitBeginsIsNotTold) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;  // three chunks
    camera->api().inUse().setShotSizes(sizes);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);  // RAW only
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    krv::sim::Fault fail;
    fail.kind = krv::sim::Fault::Kind::Respond;
    fail.code = 0x2002;
    fail.times = 1;
    camera->injectFault(0x101B, fail);
    // Nothing of the GUI thread runs from the release to the quit: the transfer, on the adapter's
    // event worker, tells its failure to this thread, where it waits.
    ASSERT_TRUE(release());
    const QDeadlineTimer limit(krv::test::slowedMs(10000));
    while (received(0x101B) == 0 && !limit.hasExpired())
        std::this_thread::yield();
    ASSERT_EQ(received(0x101B), 1u) << entries();
    // The worker takes a call queued to it only once the transfer has ended.
    QMetaObject::invokeMethod(adapter->callbackWorker(), [] {}, Qt::BlockingQueuedConnection);
    objectCopy->interruptForQuit();
    deliverQueued();
    EXPECT_EQ(told.count(), 0);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

void FileReception::interruptedByTheQuit(uint16_t op, const std::function<void()>& start) {
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    krv::sim::Fault hold;
    hold.kind = krv::sim::Fault::Kind::Hold;
    camera->injectFault(op, hold);
    camera->clearHistory();
    start();
    ASSERT_TRUE(pumpUntil([&] { return camera->heldOperations() == 1; }, 20000)) << entries();
    ASSERT_TRUE(partsLeft()) << files().join(",").toStdString();
    objectCopy->interruptForQuit();
    camera->releaseHeld();
    // Either the transfer ends, or it asks for the next chunk (which the camera holds).
    ASSERT_TRUE(pumpUntil([&] { return received(op) > 1 || files().isEmpty(); }, 20000))
        << files().join(",").toStdString();
    EXPECT_EQ(received(op), 1u) << "a chunk asked after the quit began";
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
    camera->clearFaults();
    camera->releaseHeld();
    deliverQueued();
    EXPECT_EQ(told.count(), 0);
}

// The quit begins while a still comes in chunks (on the adapter's event worker): the session the
// quit closes next is no longer used.
TEST_F(FileReception, TheQuitInterruptsAStillBeforeItsNextChunk) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;  // three chunks
    camera->api().inUse().setShotSizes(sizes);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);  // RAW only
    interruptedByTheQuit(0x101B, [&] { ASSERT_TRUE(release()); });
}

// The same for a movie the user imports.
TEST_F(FileReception, TheQuitInterruptsAMovieBeforeItsNextChunk) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    interruptedByTheQuit(0x9112, [&] { importMovie("P1000900.MP4", 70u << 20); });
}

// A still that lands once the quit began is kept, but not offered to the preview: every window
// has left the screen.
TEST_F(FileReception, AStillThatLandsAfterTheQuitBeganIsNotShown) {
    setShot(1, 0, 0);  // a JPEG to the PC, which comes whole
    QStringList offered;
    QObject listening;
    QObject::connect(adapter.get(), &DeviceAdapter::pcSavedFilePathChanged, &listening,
                     [&](const QString& path) { offered.append(QFileInfo(path).fileName()); });
    krv::sim::Fault hold;
    hold.kind = krv::sim::Fault::Kind::Hold;
    camera->injectFault(0x1009, hold);
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return camera->heldOperations() == 1; }, 20000)) << entries();
    objectCopy->interruptForQuit();
    camera->clearFaults();
    camera->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return complete(1); }, 20000)) << files().join(",").toStdString();
    // The worker takes a call queued to it only once the still's routine has ended.
    QMetaObject::invokeMethod(adapter->callbackWorker(), [] {}, Qt::BlockingQueuedConnection);
    deliverQueued();
    EXPECT_EQ(files(), QStringList{"P1000001.JPG"});
    EXPECT_TRUE(offered.isEmpty()) << offered.join(",").toStdString();
}

TEST_F(FileReception, AMovieIsCopiedWithItsProgressAndAStopRemovesIt) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    krv::sim::CameraObject movie;
    movie.format = 0x300D;
    movie.size = (70u << 20) + 123;
    movie.fileName = "P1000100.MOV";
    const uint32_t h = camera->api().objects().addObject(movie, 3);
    QSignalSpy state(objectCopy.get(), &ObjectCopy::objectAddStateChanged);
    QSignalSpy offsets(objectCopy.get(), &ObjectCopy::objectAddOffsetSizeChanged);
    // The progress window closes when the offset reaches the size: by then the file is there.
    QStringList filesAtTheEnd;
    QObject listening;
    QObject::connect(objectCopy.get(), &ObjectCopy::objectAddOffsetSizeChanged, &listening,
                     [&](quint64 offset) {
                         if (offset == movie.size)
                             filesAtTheEnd = files();
                     });
    camera->emitEvent(0xC108, {h});
    camera->emitEvent(0xC108, {h});  // announced twice
    ASSERT_TRUE(pumpUntil([&] { return state.count() >= 1; }, 10000)) << entries();
    EXPECT_EQ(state.at(0).at(0).toInt(), int(ObjectCopy::OAS_Movie_Confirm));

    // The main window's part.
    objectCopy->clearObjectCopys();
    objectCopy->pushObjectCopys();
    objectCopy->pushObjectCopys();
    EXPECT_EQ(objectCopy->objectCopysCount(), 1);
    objectCopy->beginCopying();
    objectCopy->setObjectCopyToCurrent();
    objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Confirm);
    objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Start);
    ASSERT_TRUE(pumpUntil([&] { return files() == QStringList{"P1000100.mov"} ||
                                       files() == QStringList{"P1000100.MOV"}; },
                          20000))
        << files().join(",").toStdString();
    settle();
    ASSERT_EQ(offsets.count(), 3);
    EXPECT_EQ(offsets.at(0).at(0).toULongLong(), quint64(30) << 20);
    EXPECT_EQ(offsets.at(1).at(0).toULongLong(), quint64(60) << 20);
    EXPECT_EQ(offsets.at(2).at(0).toULongLong(), movie.size);
    EXPECT_DOUBLE_EQ(objectCopy->objectAddDataSizeProgress(), 1.0);
    EXPECT_EQ(filesAtTheEnd.join(",").toStdString(), files().join(",").toStdString());
    expectSame(files().at(0), "P1000100.MOV");

    // Again, stopped while the last chunk is on its way.
    QFile::remove(QDir(folder.path()).filePath(files().at(0)));
    delayEach(0x9112, 400);
    offsets.clear();
    objectCopy->setObjectAddOffsetSizeValue(0);
    offsets.clear();
    objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Start);
    ASSERT_TRUE(pumpUntil([&] { return offsets.count() == 2; }, 20000));
    objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Stop);
    pumpUntil([] { return false; }, 1500);
    camera->clearFaults();
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

// Two movies announced back to back while the GUI thread is busy: each announcement carries
// its own movie, so the main window, which takes the announced movie as each one reaches it,
// offers both.
TEST_F(FileReception, TwoMoviesAnnouncedBackToBackAreBothOffered) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    krv::sim::CameraObject movie;
    movie.format = 0x300D;
    movie.size = 5000;
    movie.fileName = "P1000200.MOV";
    const uint32_t a = camera->api().objects().addObject(movie, 3);
    movie.size = 7000;
    movie.fileName = "P1000201.MOV";
    const uint32_t b = camera->api().objects().addObject(movie, 3);
    // The main window's part: each announcement is answered as it comes.
    objectCopy->clearObjectCopys();
    QObject listening;
    QObject::connect(objectCopy.get(), &ObjectCopy::objectAddStateChanged, &listening, [&](int state) {
        if (state == ObjectCopy::OAS_Movie_Confirm)
            objectCopy->pushObjectCopys();
    });
    camera->emitEvent(0xC108, {a});
    camera->emitEvent(0xC108, {b});
    // The GUI thread is held until the worker has examined both.
    const auto examined = [&] {
        int n = 0;
        for (const auto& c : objectCopy->calls())
            n += c.entry == QLatin1String("onObjectAdded") ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 200 && examined() < 2; ++i)
        QThread::msleep(50);
    ASSERT_EQ(examined(), 2) << entries();
    QThread::msleep(500);
    ASSERT_TRUE(pumpUntil([&] { return objectCopy->objectCopysCount() == 2; }, 10000))
        << objectCopy->objectCopysCount() << " offered; " << entries();
    objectCopy->beginCopying();
    objectCopy->setObjectCopyToCurrent();
    EXPECT_EQ(objectCopy->movieHandle(), a);
    EXPECT_EQ(objectCopy->objectAddDataSize(), 5000u);
    objectCopy->nextCopy();
    objectCopy->setObjectCopyToCurrent();
    EXPECT_EQ(objectCopy->movieHandle(), b);
    EXPECT_EQ(objectCopy->objectAddDataSize(), 7000u);
}

TEST_F(FileReception, ABurstIsCutIntoNumberedFrames) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    settings->setFileNumber(41);
    QFile present(QDir(folder.path()).filePath("IMG_0042_05.jpg"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.close();
    QSignalSpy state(objectCopy.get(), &ObjectCopy::cut6K4KStateChanged);
    camera->api().startCutting(*camera, 30);
    ASSERT_TRUE(pumpUntil([&] { return state.count() >= 1; }, 10000)) << entries();
    EXPECT_EQ(state.at(0).at(0).toInt(), int(ObjectCopy::CT6K4K_Confirm));
    EXPECT_EQ(objectCopy->cut6K4KDataNum(), 30);
    objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);
    ASSERT_TRUE(pumpUntil([&] { return objectCopy->cut6K4KDataProgress() == 30; }, 30000))
        << objectCopy->cut6K4KDataProgress();
    EXPECT_EQ(settings->fileNumber(), 42);
    const QStringList all = files();
    EXPECT_EQ(all.size(), 31);
    EXPECT_TRUE(all.contains("IMG_0042_06.jpg"));
    EXPECT_TRUE(all.contains("IMG_0042_35.jpg"));
    EXPECT_FALSE(all.contains("IMG_0042_36.jpg"));
    const std::vector<uint8_t> first =
        krv::sim::ApiOperations::streamFrameBytes(0, camera->api().frameSize());
    QFile frame(QDir(folder.path()).filePath("IMG_0042_06.jpg"));
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    EXPECT_EQ(frame.readAll(),
              QByteArray(reinterpret_cast<const char*>(first.data()), qsizetype(first.size())));
}

// The camera ends a cut: one still waiting for the user's answer is cancelled on the camera;
// a running one is stopped on the camera and stops where it is, and no cancel goes out.
TEST_F(FileReception, TheCamerasEndCancelsOrStopsTheCut) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    struct Case {
        bool running;
        ObjectCopy::Cut6K4KState after;
        uint32_t command;  // what the camera receives after its end
    };
    const Case cases[] = {{false, ObjectCopy::CT6K4K_Cancel, 0x030000B2},
                          {true, ObjectCopy::CT6K4K_Stop, 0x030000B3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running ? "running" : "confirming");
        QSignalSpy state(objectCopy.get(), &ObjectCopy::cut6K4KStateChanged);
        camera->api().startCutting(*camera, c.running ? 2000 : 5);
        ASSERT_TRUE(pumpUntil([&] { return state.count() == 1; }, 10000));
        if (c.running) {
            objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);
            ASSERT_TRUE(pumpUntil([&] { return objectCopy->cut6K4KDataProgress() >= 2; }, 30000));
        }
        const size_t controls = camera->api().controls().size();
        const int ends = cutEnds();
        camera->emitEvent(0xC107, {0x12800113});
        ASSERT_TRUE(pumpUntil([&] { return state.count() == 2; }, 10000));
        EXPECT_EQ(state.at(1).at(0).toInt(), int(c.after));
        ASSERT_TRUE(pumpUntil([&] { return camera->api().controls().size() > controls; }, 10000))
            << "nothing reached the camera after its end";
        // The camera reports the end of the command it took too, before the next case's burst.
        ASSERT_TRUE(pumpUntil([&] { return cutEnds() >= ends + 2; }, 20000)) << entries();
        settle(500);
        const auto all = camera->api().controls();
        std::vector<uint32_t> sent;
        for (size_t i = controls; i < all.size(); ++i)
            sent.push_back(all[i].code);
        EXPECT_EQ(sent, std::vector<uint32_t>{c.command});
        if (c.running) {
            EXPECT_LT(objectCopy->cut6K4KDataProgress(), 2000);
        }
    }
}

// 4K/6K frames into a folder that stops answering: before the start, nothing is started on the
// camera, the cut is cancelled there and in the window, and the user is told; while frames come,
// each frame is told, read and dropped, the cutting goes on, and the frames after the folder
// answers again land as the camera's next frames.
TEST_F(FileReception, ACutIntoAFolderThatStopsAnsweringIsTold) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    settings->setFileNumber(41);
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    QSignalSpy state(objectCopy.get(), &ObjectCopy::cut6K4KStateChanged);
    auto controlsSince = [&](size_t from) {
        std::vector<uint32_t> codes;
        const auto all = camera->api().controls();
        for (size_t i = from; i < all.size(); ++i)
            codes.push_back(all[i].code);
        return codes;
    };
    auto ready = [&](uint32_t frames) {
        const int before = int(state.count());
        camera->api().startCutting(*camera, frames);
        return pumpUntil([&] { return state.count() > before; }, 10000);
    };

    // Gone before the start: the names cannot be checked.
    ASSERT_TRUE(ready(5));
    size_t controls = camera->api().controls().size();
    int ends = cutEnds();
    {
        krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
        objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);
        ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    }
    EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_CannotWrite));
    EXPECT_TRUE(told.at(0).at(1).toString().startsWith("IMG_0042_"))
        << told.at(0).at(1).toString().toStdString();
    // The window learns that the cut is over (its progress closes); the camera, whose cut
    // waited for its start, is cancelled and reports the end.
    ASSERT_TRUE(pumpUntil([&] { return state.count() == 2; }, 10000)) << entries();
    EXPECT_EQ(state.at(1).at(0).toInt(), int(ObjectCopy::CT6K4K_Cancel));
    ASSERT_TRUE(pumpUntil([&] { return cutEnds() > ends; }, 20000)) << entries();
    settle();
    EXPECT_EQ(controlsSince(controls), std::vector<uint32_t>{0x030000B2u}) << "no start went out";
    EXPECT_EQ(objectCopy->cut6K4KState(), int(ObjectCopy::CT6K4K_Cancel));
    EXPECT_EQ(settings->fileNumber(), 41);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();

    // Gone while frames come, then back.
    told.clear();
    ASSERT_TRUE(ready(2000));
    controls = camera->api().controls().size();
    objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);
    ASSERT_TRUE(pumpUntil([&] { return objectCopy->cut6K4KDataProgress() >= 2; }, 30000))
        << "progress " << objectCopy->cut6K4KDataProgress() << ", told " << told.count()
        << ", commands " << controlsSince(controls).size() << "; " << entries();
    int landedBefore = 0;
    {
        krv::test::RefusingFolder gone(folder.path(), krv::test::Refusal::NotConnected);
        landedBefore = objectCopy->cut6K4KDataProgress();
        ASSERT_TRUE(pumpUntil([&] { return told.count() >= 2; }, 20000)) << entries();
    }
    for (const QList<QVariant>& t : told)
        EXPECT_EQ(t.at(0).toInt(), int(ObjectCopy::TE_CannotWrite));
    const int landedWhileGone = objectCopy->cut6K4KDataProgress();
    ASSERT_TRUE(pumpUntil([&] { return objectCopy->cut6K4KDataProgress() >= landedWhileGone + 3; },
                          30000))
        << "no frame landed once the folder answered again: " << objectCopy->cut6K4KDataProgress();
    stopCut();
    if (HasFatalFailure())
        return;
    settle(500);
    EXPECT_LE(landedWhileGone, landedBefore + 1) << "at most the frame being written then";
    const QStringList all = files();
    EXPECT_EQ(all.size(), objectCopy->cut6K4KDataProgress()) << all.join(",").toStdString();
    for (const QString& f : all)
        EXPECT_FALSE(f.endsWith(".part")) << f.toStdString();

    // Each file holds the frame the camera handed out for it: the frames told were read and
    // dropped, so the files after the gap hold the camera's later frames, not the dropped ones.
    const int frames = int(all.size()) + int(told.count());
    QList<QByteArray> frameHashes;
    for (int i = 0; i < frames; ++i) {
        const std::vector<uint8_t> bytes =
            krv::sim::ApiOperations::streamFrameBytes(uint32_t(i), camera->api().frameSize());
        frameHashes.append(QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
            QCryptographicHash::Sha256));
    }
    QList<int> held;
    for (const QString& f : all) {  // in suffix order
        QFile file(QDir(folder.path()).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.toStdString();
        held.append(int(frameHashes.indexOf(
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256))));
    }
    QList<int> expected;
    for (int i = 0; i < frames; ++i) {
        if (i < landedBefore || i >= landedBefore + int(told.count()))
            expected.append(i);
    }
    // The frame being written when the folder went may have landed before the gap.
    QList<int> shifted;
    for (int i = 0; i < frames; ++i) {
        if (i < landedBefore + 1 || i >= landedBefore + 1 + int(told.count()))
            shifted.append(i);
    }
    EXPECT_TRUE(held == expected || held == shifted)
        << "frames held: " << QStringList([&] {
               QStringList t;
               for (int i : held)
                   t.append(QString::number(i));
               return t;
           }()).join(",").toStdString()
        << " (-1: none of the camera's), " << told.count() << " told after " << landedBefore;
}

// A frame count the camera reports is trusted only within bounds: 2^31 or more counts as 0 (no
// names are looked at, the window starts at 01), anything else as at most 99,999 frames.
TEST_F(FileReception, AHugeFrameCountIsBounded) {
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    settings->setFileNumber(41);
    struct Case {
        uint32_t frames;
        int counted;
    };
    const Case cases[] = {{0xFFFFFFFFu, 0}, {0x80000000u, 0}, {200000u, kMaxCutFrames}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        QSignalSpy state(objectCopy.get(), &ObjectCopy::cut6K4KStateChanged);
        camera->api().startCutting(*camera, c.frames);
        ASSERT_TRUE(pumpUntil([&] { return state.count() == 1; }, 10000)) << entries();
        EXPECT_EQ(state.at(0).at(0).toInt(), int(ObjectCopy::CT6K4K_Confirm));
        EXPECT_EQ(objectCopy->cut6K4KDataNum(), c.counted);
        const size_t before = camera->api().controls().size();
        objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);
        // The start goes out and the frames the camera hands out land from 01 on. Before it,
        // the names of up to 99,999 frames are checked: seconds, many more under a sanitizer.
        ASSERT_TRUE(pumpUntil([&] { return camera->api().controls().size() > before; }, 120000));
        EXPECT_EQ(camera->api().controls().at(before).code, 0x030000B1u);
        ASSERT_TRUE(pumpUntil([&] { return objectCopy->cut6K4KDataProgress() >= 2; }, 30000))
            << objectCopy->cut6K4KDataProgress();
        stopCut();
        if (HasFatalFailure())
            return;
        settle(500);
        EXPECT_TRUE(files().contains("IMG_0042_01.jpg")) << files().join(",").toStdString();
        EXPECT_TRUE(files().contains("IMG_0042_02.jpg"));
        EXPECT_LT(files().size(), 40) << "the camera stopped handing out frames";
        emptyFolder();
        settings->setFileNumber(41);
    }
}

// A still that declares 4 GiB or more cannot be received with the 32-bit partial reads: it is
// refused before any byte is asked for, and told.
TEST_F(FileReception, AStillOfFourGiBOrMoreIsRefusedAndTold) {
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);  // RAW
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = (4ull << 30) + 512;
    camera->api().inUse().setShotSizes(sizes);
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    camera->clearHistory();
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000)) << entries();
    settle();
    EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_TooLarge));
    EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("P1000001.RW2"));
    EXPECT_EQ(received(0x101B) + received(0x9112) + received(0x1009), 0u);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

// Run by the small file system's harness (tests/support/small_fs.sh), which names its folder.
TEST_F(FileReception, AFullDiskLeavesNothingAndTheNextFileGoes) {
    const QString small = qEnvironmentVariable("KRV_SMALL_FS");
    if (small.isEmpty())
        GTEST_SKIP() << "runs inside tests/support/small_fs.sh";
    settings->setStoreFolderUrl(small);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);  // RAW: received in chunks
    // A RAW of 24 MiB, larger than the room left below.
    camera->api().inUse().setShotSizes(krv::sim::CameraInUse::ShotSizes{});
    QSignalSpy told(objectCopy.get(), &ObjectCopy::transferErrorNotify);
    // Room for less than the picture.
    QFile filler(QDir(small).filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    filler.resize(filler.size() - (8 << 20));
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return told.count() == 1; }, 20000));
    settle();
    EXPECT_EQ(told.at(0).at(0).toInt(), int(ObjectCopy::TE_DiskFull));
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});

    ASSERT_TRUE(filler.remove());
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return QDir(small).exists("P1000002.RW2"); }, 20000));
    settle();
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(sha256OfFile(QDir(small).filePath("P1000002.RW2")),
              sha256OfObject(objectNamed("P1000002.RW2")));
}

TEST_F(FileReception, DestroyedDuringARawTransfer) {
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;
    camera->api().inUse().setShotSizes(sizes);
    setSetting(kFileTarget, 1);
    setSetting(kImageQuality, 3);
    delayEach(0x101B, 300);
    ASSERT_TRUE(release());
    ASSERT_TRUE(pumpUntil([&] { return !files().isEmpty(); }, 10000));  // the .part
    objectCopy->shutdown();
    objectCopy.reset();
    settle(800);
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

}  // namespace
