// File reception without a camera: the names from outside reduced to one component, the
// writer that never leaves a partial file under a final name, and the folder and naming rules
// of buildDestinationPath against a camera of the test's own.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "liveview/object_access.h"
#include "liveview/object_copy.h"
#include "liveview/received_file.h"
#include "shell/settings/application_settings.h"
#include "shell/values/camera_values.h"
#include "support/refusing_fs.h"

using namespace karvotether;
using AS = ApplicationSettings;

namespace {

// The folder's files, as one text.
std::string files(const QTemporaryDir& dir) {
    // Sorted by name and joined with commas, so one string comparison checks the folder's whole
    // set of files, hidden ones and leftovers included.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u',').toStdString();
}

// The fatal assertion needs a function returning void, and it leaves only this helper: the calling
// test goes on after a failure here. The bytes are flushed when f is destroyed on return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The one ".part" of `name` in the folder (empty when there is none or more).
QString temporaryOf(const QTemporaryDir& dir, const QString& name) {
    // The wildcard matches the plain "a.jpg.part" as well as names with something between the two
    // parts, so call this before another program's plain ".part" is added.
    const QStringList found = QDir(dir.path()).entryList(
        {name + QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    return found.size() == 1 ? found.first() : QString();
}

// Leading dots are dropped and separators, the colon and control characters become underscores:
// "../x" loses its dots and turns the slash into "_", giving "_x". Names made of dots alone come
// out empty, which callers have to treat as no name.
TEST(ReceptionNames, OutsideTextBecomesOneComponent) {
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {"P1000001.JPG", "P1000001.JPG"},
        {"../x", "_x"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"c:d", "c_d"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"...", ""},
        {".hidden", "hidden"},
        {QString("a") + QChar(0) + "b", "a_b"},
        {"tab\there\n", "tab_here_"},
        {QString::fromUtf8("Kamera-\xc3\xa4"), QString::fromUtf8("Kamera-\xc3\xa4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        const QString out = reception::safeComponent(c.in);
        // Letters outside ASCII pass unchanged, so the comparison is on the text and not on a
        // reduced form of it.
        EXPECT_EQ(out, c.out);
        EXPECT_FALSE(out.contains(u'/'));
        EXPECT_FALSE(out.startsWith(u'.'));
    }
    // At most 200 bytes, never cut inside a character.
    const QString longText = QString(300, QChar(0x00E4));  // two bytes each
    // 300 characters of two bytes make 600 bytes; the limit of 200 bytes leaves exactly 100 whole
    // characters.
    const QString cut = reception::safeComponent(longText);
    EXPECT_LE(cut.toUtf8().size(), 200);
    EXPECT_EQ(cut, QString(100, QChar(0x00E4)));
    EXPECT_EQ(reception::safeComponent(QString(300, u'x')).size(), 200);
}

// The extension survives only when it is plain: in "x.sh;rm" it is replaced by the default, giving
// "x.jpg". In ".JPG" the leading dot goes first, which leaves the stem "JPG" without an extension,
// hence "JPG.jpg". An empty result gets no default extension, so it still reads as no name.
TEST(ReceptionNames, FileNamesKeepOnlyAPlainExtension) {
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {"P1000001.JPG", "P1000001.JPG"},
        {"../../x.JPG", "_.._x.JPG"},
        {"x.sh;rm", "x.jpg"},
        {"noext", "noext.jpg"},
        {".JPG", "JPG.jpg"},
        {"..", ""},
        {"", ""},
        {"a/b.JPG", "a_b.JPG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(reception::safeFileName(c.in, ".jpg"), c.out);
    }
    // The limit covers the extension too: 300 letters plus ".JPG" must be shortened as a whole to
    // 200 bytes.
    EXPECT_LE(reception::safeFileName(QString(300, u'y') + ".JPG", ".jpg").toUtf8().size(), 200);
}

// The fallback is decided after cleaning: ".." becomes empty and gives way to the serial, while
// "../.." becomes "_..", which is not empty and is therefore used.
TEST(ReceptionNames, CameraNameFallsBackToSerialThenCamera) {
    EXPECT_EQ(reception::cameraName("XY", "DC-S1", "123"), "XY");
    EXPECT_EQ(reception::cameraName("", "DC-S1", "123"), "DC-S1_123");
    EXPECT_EQ(reception::cameraName("..", "", "123"), "123");
    EXPECT_EQ(reception::cameraName("../..", "", "123"), "_..");
    EXPECT_EQ(reception::cameraName("", "", ""), "Camera");
    EXPECT_EQ(reception::cameraName("a/b", "", ""), "a_b");
}

// On every file system: where the no-replace rename is refused, and where hard links are
// refused too, the complete file still appears only on commit and never over another.
TEST(ReceivedFile, CompleteFileAppearsOnlyOnCommit) {
    struct Case {
        const char* what;
        std::optional<krv::test::Refusal> refusal;
    } cases[] = {
        {"no-replace rename", std::nullopt},
        {"the flag refused", krv::test::Refusal::NoReplaceRename},
        {"the flag and links refused", krv::test::Refusal::NoReplaceRenameAndLinks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // Declared after dir, so the refusals are lifted before the temporary folder is deleted.
        std::optional<krv::test::RefusingFolder> refusing;
        if (c.refusal)
            refusing.emplace(dir.path(), *c.refusal);
        // The counters are static and run on across the cases, so each case compares against its
        // own starting value.
        const int renames = krv::test::RefusingFolder::refusedRenames();
        const int links = krv::test::RefusingFolder::refusedLinks();
        reception::ReceivedFileWriter writer;
        ASSERT_TRUE(writer.open(dir.path(), "IMG_0001.jpg"));
        // Opening already creates the temporary file, and it is the only file in the folder: the
        // final name must not be visible before commit.
        EXPECT_FALSE(temporaryOf(dir, "IMG_0001.jpg").isEmpty());
        EXPECT_EQ(files(dir), temporaryOf(dir, "IMG_0001.jpg").toStdString());
        const QByteArray bytes("picture bytes");
        ASSERT_TRUE(writer.append(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size()));
        // A name taken meanwhile keeps its file, and one that another writer's ".part" is on its
        // way to is left to it; the new file gives way to the next.
        writeFile(dir.filePath("IMG_0001.jpg"), "other");
        // Both files appear after open, so the writer has to settle its final name at commit and
        // cannot rely on what it saw at the start.
        writeFile(dir.filePath("IMG_0001_01.jpg.part"), "another writer's");
        ASSERT_TRUE(writer.commit());
        // IMG_0001.jpg exists and IMG_0001_01.jpg is held by its ".part", so the first free name
        // is IMG_0001_02.jpg. Callers must read the name back from the writer, as it may differ
        // from the one asked for.
        EXPECT_EQ(writer.fileName().toStdString(), "IMG_0001_02.jpg");
        QFile mine(writer.finalPath());
        ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
        EXPECT_EQ(mine.readAll(), bytes);
        QFile kept(dir.filePath("IMG_0001.jpg"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "other");
        // The writer's own temporary file is gone after commit, and the other writer's is still
        // there.
        EXPECT_EQ(files(dir), "IMG_0001.jpg,IMG_0001_01.jpg.part,IMG_0001_02.jpg");
        // The refusals were met (two names tried), not gone round.
        const bool flagRefused = c.refusal.has_value();
        const bool linksRefused = c.refusal == krv::test::Refusal::NoReplaceRenameAndLinks;
        EXPECT_EQ(krv::test::RefusingFolder::refusedRenames() - renames, flagRefused ? 2 : 0);
        // With only the flag refused, the links go through and the count stays 0; with both
        // refused, the file still has to arrive by a further way.
        EXPECT_EQ(krv::test::RefusingFolder::refusedLinks() - links, linksRefused ? 2 : 0);
    }
}

TEST(ReceivedFile, DiscardedOrDestroyedWriterLeavesNothing) {
    QTemporaryDir dir;
    {
        // This writer is neither committed nor discarded; leaving the scope makes its destructor
        // remove the temporary file.
        reception::ReceivedFileWriter writer;
        ASSERT_TRUE(writer.open(dir.path(), "a.jpg"));
        writer.append(reinterpret_cast<const uint8_t*>("x"), 1);
    }
    reception::ReceivedFileWriter writer;
    ASSERT_TRUE(writer.open(dir.path(), "b.jpg"));
    writer.discard();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // After discard there is nothing left to put in place, so commit reports failure and does not
    // create an empty file.
    EXPECT_FALSE(writer.commit());
}

// A mount that stops answering refuses the writes, syncs and stats of a file already open there
// as well. Whenever it dies, the temporary file, which it does not let go then, goes once it
// answers again, and the name is free for the next file. Another program's ".part" files stay:
// one of that very name also holds the name.
TEST(ReceivedFile, APartLeftByAFolderThatStoppedAnsweringGoesOnceItAnswers) {
    using krv::test::DiesAt;
    struct Case {
        const char* what;
        // The kind of call at which the folder dies and which one of them in order: {Write, 2}
        // lets the first write through and fails the second.
        DiesAt when;
        bool theirsOfTheName;  // another program's "a.jpg.part" appears meanwhile
    } cases[] = {
        {"before the first byte", {DiesAt::Write, 1}, false},
        {"between two writes", {DiesAt::Write, 2}, false},
        {"after the last byte, at its sync", {DiesAt::Sync, 1}, false},
        {"at the rename", {DiesAt::Rename, 1}, false},
        {"between two writes, beside another program's a.jpg.part", {DiesAt::Write, 2}, true},
    };
    const QByteArray chunk(4096, 'x');
    const auto append = [&](reception::ReceivedFileWriter& w) {
        return w.append(reinterpret_cast<const uint8_t*>(chunk.constData()), uint64_t(chunk.size()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        writeFile(dir.filePath("b.jpg.part"), "another program's");
        QString ours;
        {
            // The writer is declared before the fake mount, so the folder answers again before the
            // writer is destroyed. The temporary file must still be there afterwards: once handed
            // to the leftovers, it is for retry to remove.
            reception::ReceivedFileWriter writer;
            ASSERT_TRUE(writer.open(dir.path(), "a.jpg"));
            ours = temporaryOf(dir, "a.jpg");
            krv::test::RefusingFolder gone(dir.path(), c.when);
            // The chain stops at the first failing step: an append for the write cases, the commit
            // for the sync and rename cases. Each case must fail somewhere along it.
            EXPECT_FALSE(append(writer) && append(writer) && writer.commit());
            EXPECT_TRUE(krv::test::RefusingFolder::dead());
            EXPECT_EQ(writer.error(), TransferError_CannotWrite);
            // A retry while the folder is still dead must not forget the file, so the count stays
            // at 1.
            reception::leftovers::retry();
            EXPECT_EQ(reception::leftovers::count(), 1);
        }
        if (c.theirsOfTheName)
            writeFile(dir.filePath("a.jpg.part"), "theirs");
        QStringList theirs{"b.jpg.part"};
        if (c.theirsOfTheName)
            theirs.prepend("a.jpg.part");
        // In the last case both a.jpg.part and the writer's own file are expected, which holds
        // only because the writer gives its temporary file a name of its own.
        QStringList left = theirs;
        left.append(ours);
        left.sort();
        EXPECT_EQ(files(dir), left.join(u',').toStdString()) << "removed while the folder did not answer";
        // Now the folder answers: the writer's file goes, and the files of other programs, which
        // match the same "*.part" pattern, must stay.
        reception::leftovers::retry(dir.path());
        EXPECT_EQ(files(dir), theirs.join(u',').toStdString());
        // The list of leftovers outlives the writer, so an entry remaining here would also upset
        // the count of 1 expected in the next case.
        EXPECT_EQ(reception::leftovers::count(), 0) << "still remembered";
        EXPECT_EQ(readFile(dir.filePath("b.jpg.part")).toStdString(), "another program's");

        reception::ReceivedFileWriter next;
        ASSERT_TRUE(next.open(dir.path(), "a.jpg"));
        ASSERT_TRUE(append(next) && next.commit());
        // With a.jpg.part still present the name a.jpg counts as taken and the file lands as
        // a_01.jpg; otherwise the failed attempt leaves a.jpg free.
        EXPECT_EQ(next.fileName().toStdString(), c.theirsOfTheName ? "a_01.jpg" : "a.jpg");
        if (c.theirsOfTheName) {
            EXPECT_EQ(readFile(dir.filePath("a.jpg.part")).toStdString(), "theirs");
        }
    }
}

// The fake mount as a dead one is: calls on a file open there fail too, and files elsewhere are
// not concerned.
TEST(RefusingFolder, ADeadFolderRefusesCallsOnFilesOpenThere) {
    QTemporaryDir dir, elsewhere;
    const auto openIn = [](const QTemporaryDir& d) {
        return ::open(QFile::encodeName(d.filePath("f")).constData(), O_WRONLY | O_CREAT, 0644);
    };
    const int fd = openIn(dir);
    const int other = openIn(elsewhere);
    ASSERT_GE(fd, 0);
    ASSERT_GE(other, 0);
    // This write succeeds before the folder dies, which shows that the later failures come from
    // the fake mount and not from the descriptor.
    ASSERT_EQ(::write(fd, "x", 1), 1);
    {
        krv::test::RefusingFolder gone(dir.path(), krv::test::Refusal::NotConnected);
        struct stat st;
        // errno is cleared before each refused call, so a value left by the previous one cannot
        // satisfy the check.
        errno = 0;
        EXPECT_EQ(::write(fd, "x", 1), -1);
        EXPECT_EQ(errno, ENOTCONN);
        errno = 0;
        EXPECT_EQ(::fsync(fd), -1);
        EXPECT_EQ(errno, ENOTCONN);
        errno = 0;
        EXPECT_EQ(::fstat(fd, &st), -1);
        EXPECT_EQ(errno, ENOTCONN);
        // The same three calls on a file in the other folder must reach the real system while the
        // first folder is dead.
        EXPECT_EQ(::write(other, "x", 1), 1);
        EXPECT_EQ(::fsync(other), 0);
        EXPECT_EQ(::fstat(other, &st), 0);
    }
    EXPECT_EQ(::close(fd), 0);
    EXPECT_EQ(::close(other), 0);
    // A single "x" shows that the refused write put no bytes into the file.
    EXPECT_EQ(readFile(dir.filePath("f")).toStdString(), "x");
}

TEST(ReceivedFile, UnwritableFolderIsAnError) {
    reception::ReceivedFileWriter writer;
    // The proc file system lets no ordinary file be created, so opening fails even when the tests
    // run as root, where folder permissions would not stop it.
    EXPECT_FALSE(writer.open("/proc/no-such-folder", "a.jpg"));
    EXPECT_EQ(writer.error(), TransferError_CannotWrite);
}

// A camera of the test's own: names by handle, a drive mode, the per-camera reception state.
class FakeCamera : public ObjectAccess {
public:
    // A handle missing here makes fileName fail, while one mapped to an empty text succeeds with
    // an empty name; the naming tests use both.
    std::map<quint32, QString> names;
    int drive = 0;
    int copyNumber = -1;
    int desc = 0;
    ReceptionCamera identity{"uuid-1", "SN1", "", "DC-X"};

    // The calls that would fetch data or object details report failure: building a path needs only
    // the name, the drive mode and the camera's identity.
    bool formatType(quint32, quint32*, const QString&) override { return false; }
    bool associatType(quint32, quint32*, const QString&) override { return false; }
    bool associatDesc(quint32, quint32*, const QString&) override { return false; }
    bool dataSize(quint32, quint64*, const QString&) override { return false; }
    bool fileName(quint32 h, QString* name, const QString&) override {
        auto it = names.find(h);
        if (it == names.end())
            return false;
        *name = it->second;
        return true;
    }
    bool getObject(quint32, uint8_t*, quint32, const QString&) override { return false; }
    bool getPartial(quint32, uint8_t*, quint32, quint32, const QString&) override { return false; }
    bool getPartialEx(quint32, uint8_t*, quint64, quint32, const QString&) override { return false; }
    bool skipTransfer(quint32, const QString&) override { return false; }
    bool cardStatus(int*, const QString&) override { return false; }
    bool setupFilesTarget(int*, const QString&) override { return false; }
    bool imageQuality(int*, const QString&) override { return false; }
    bool hlgConfig(int*, const QString&) override { return true; }
    bool driveMode(int* mode, const QString&) override {
        *mode = drive;
        return true;
    }
    int pcCopyMask(const QString&) override { return 0; }
    int currentFileTarget() override { return 0; }
    // Returned by value at each call, so a test can change identity between two names and the next
    // call gives the new one.
    ReceptionCamera camera(const QString&) override { return identity; }
    int objAssociatDesc(const QString&) override { return desc; }
    void setObjAssociatDesc(const QString&, int d) override { desc = d; }
    int objCopyFileNumber(const QString&) override { return copyNumber; }
    void setObjCopyFileNumber(const QString&, int n) override { copyNumber = n; }
    void setPcSavedFilePath(const QString&) override {}
    bool recCtrl4K6K(quint32) override { return false; }
    bool eventTag(quint32*, quint32) override { return false; }
    bool streamFrame(uint8_t*, quint32*) override { return false; }
};

// Each test starts from a user folder without date or camera subfolders, default naming, an empty
// prefix and the number 0, and changes only what it is about.
class Destination : public ::testing::Test {
protected:
    void SetUp() override {
        settings.setStoreFolderType(AS::StoFolderType_User);
        settings.setStoreFolderUrl(folder.path());
        settings.setStoreFolderDate(AS::StoFolderDate_Off);
        settings.setStoreFolderCamera(AS::StoFolderCamera_Off);
        settings.setStoreFileNameCamera(AS::StoFileNameCamera_Off);
        settings.setFolderNameType(AS::FolNameType_Default);
        settings.setFolderNamePrefix("");
        settings.setFileNumber(0);
    }

    QString name(int kind, quint32 handle, bool newNumber = true) {
        QString file, dir, path;
        if (!copy.buildDestinationPath(kind, handle, newNumber, QString(), &file, &dir, &path))
            return "<none>";
        EXPECT_EQ(QDir(dir).filePath(file), path);
        EXPECT_TRUE(QDir::cleanPath(path).startsWith(folder.path() + "/")) << path.toStdString();
        return file;
    }
    // Building a path does not create the file, so a test that wants a collision has to put the
    // file there itself.
    void touch(const QString& file) {
        QFile f(QDir(folder.path()).filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // The order of these members matters: copy holds a pointer to settings, so it comes after it
    // and is destroyed first, and the folder outlives them both.
    QTemporaryDir folder;
    AS settings;
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    ObjectCopy copy{camera, &settings};
};

TEST_F(Destination, NumbersWrapAtTenThousand) {
    settings.setFolderNameType(AS::FolNameType_User);
    settings.setFileNumber(9998);
    EXPECT_EQ(name(1, 1), "IMG_9999.jpg");
    // After 9999 the stored number is 0, not 10000, so the next name takes 0 + 1 and starts again
    // at 0001.
    EXPECT_EQ(settings.fileNumber(), 0);
    EXPECT_EQ(name(1, 2), "IMG_0001.jpg");
    EXPECT_EQ(settings.fileNumber(), 1);
}

// The stored number is the last one used: 6 gives 0007 and stores 7. A stored value beyond the
// four digits starts over instead of being reduced: 12000 gives 0001, not 2001. The extension
// follows the kind, and the prefix is cleaned like a camera's name, so "../../" becomes "_.._".
TEST_F(Destination, PrefixNamingTable) {
    struct Case {
        const char* what;
        int kind;
        QString prefix;
        int fileNumber;
        QString expected;
        int storedAfter;
    } cases[] = {
        {"empty prefix, JPEG", 1, "", 6, "IMG_0007.jpg", 7},
        {"empty prefix, MOV", 4, "", 7, "MOV_0008.mov", 8},
        {"empty prefix, MP4", 5, "", 8, "MOV_0009.mp4", 9},
        {"user prefix, RAW", 2, "ABC", 9, "ABC0010.rw2", 10},
        {"hostile prefix", 7, "../../", 10, "_.._0011.hif", 11},
        {"12000 stored", 6, "", 12000, "IMG_0001.hsp", 1},
    };
    settings.setFolderNameType(AS::FolNameType_User);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.setFolderNamePrefix(c.prefix);
        settings.setFileNumber(c.fileNumber);
        EXPECT_EQ(name(c.kind, 1), c.expected);
        EXPECT_EQ(settings.fileNumber(), c.storedAfter);
    }
}

TEST_F(Destination, RawAndJpegOfOneShotShareANumber) {
    settings.setFolderNameType(AS::FolNameType_User);
    settings.setFileNumber(41);
    EXPECT_EQ(name(1, 1, true), "IMG_0042.jpg");
    touch("IMG_0042.jpg");
    // Without a new number the stored 42 is used again and not advanced. The JPEG already on disk
    // does not get in the way, as the extension differs; the next shot then takes 43.
    EXPECT_EQ(name(2, 2, false), "IMG_0042.rw2");
    EXPECT_EQ(name(1, 3, true), "IMG_0043.jpg");
}

TEST_F(Destination, CameraNamesAndTheirCollisions) {
    camera->names = {{1, "ABCD0123.JPG"}, {2, ""}, {3, "CARDLESS.JPG"}, {4, "../../evil.JPG"},
                     {5, "x.sh;rm"}};
    EXPECT_EQ(name(1, 1), "ABCD0123.JPG");
    touch("ABCD0123.JPG");
    // On a collision the suffix goes before the extension, and the extension is now the one of the
    // kind, in lower case, instead of the camera's ".JPG".
    EXPECT_EQ(name(1, 1), "ABCD0123_01.jpg");
    EXPECT_EQ(name(1, 2), "IMG__01.jpg") << "an empty name falls back as an unreadable one";
    EXPECT_EQ(name(1, 99), "IMG__01.jpg") << "unreadable";
    settings.setFolderNamePrefix("P_");
    settings.setFileNumber(4);
    // This name is not kept, unlike its neighbours in the table: the file gets the prefix and the
    // next number, 4 + 1. The two names below are kept in cleaned form, and the prefix does not
    // touch them.
    EXPECT_EQ(name(1, 3), "P_0005.jpg");
    EXPECT_EQ(name(1, 4), "_.._evil.JPG");
    EXPECT_EQ(name(1, 5), "x.jpg");

    // The camera's name in front, on collision too.
    settings.setStoreFileNameCamera(AS::StoFileNameCamera_On);
    camera->identity.individualId = "XY";
    // ABCD0123.JPG is still on disk, but the check is made on the full name with "XY_" in front,
    // which is free.
    EXPECT_EQ(name(1, 1), "XY_ABCD0123.JPG");
    touch("XY_ABCD0123.JPG");
    EXPECT_EQ(name(1, 1), "XY_ABCD0123_01.jpg");
}

TEST_F(Destination, FourKSixKDriveModeForcesNumbers) {
    camera->names = {{1, "P1000001.JPG"}};
    camera->drive = CameraValues::DM_4K6K;
    touch("P1000001.JPG");
    settings.setFileNumber(2);
    // The camera's name is taken, and in this drive mode the stem is followed by the next number,
    // 2 + 1 as 0003, where the other modes would add "_01".
    EXPECT_EQ(name(1, 1), "P10000010003.jpg");
}

TEST_F(Destination, FoldersByDateAndCamera) {
    settings.setStoreFolderDate(AS::StoFolderDate_On);
    settings.setStoreFolderCamera(AS::StoFolderCamera_On);
    camera->identity.individualId = "../../up";
    camera->names = {{1, "P1.JPG"}};
    QString file, dir, path;
    ASSERT_TRUE(copy.buildDestinationPath(1, 1, true, QString(), &file, &dir, &path));
    // The date folder is the outer one and the camera's the inner one. The camera's name is
    // cleaned to one component, so its "../.." cannot climb out of the save folder.
    EXPECT_EQ(dir, QDir(folder.path())
                       .filePath(QDate::currentDate().toString("yyyyMMdd") + "/_.._up"));
    // The folders are created while the path is built, so the writer finds them ready.
    EXPECT_TRUE(QDir(dir).exists());
    EXPECT_EQ(file, "P1.JPG");

    settings.setStoreFolderType(AS::StoFolderType_Max);
    // A folder type that stands for no real folder gives no path at all, with no fallback to
    // another place.
    EXPECT_FALSE(copy.buildDestinationPath(1, 1, true, QString(), &file, &dir, &path));
}

TEST_F(Destination, PendingPartHoldsItsName) {
    settings.setFolderNameType(AS::FolNameType_User);
    settings.setFileNumber(0);
    touch("IMG_0001.jpg.part");
    // The ".part" blocks the name as the finished file would. The number stays 0001 and a suffix
    // is added; the search does not move on to 0002.
    EXPECT_EQ(name(1, 1), "IMG_0001_01.jpg");
}

// A folder that does not answer gives no name, nor does one that holds every name (after a
// bounded search), whatever the naming; the writer refuses both folders.
TEST_F(Destination, AFolderThatDoesNotAnswerOrHoldsEveryNameGivesNone) {
    camera->names = {{1, "P1000001.JPG"}};
    struct Mode {
        const char* what;
        AS::FolderNameType naming;
        quint32 handle;
        int drive;
    } modes[] = {
        {"the camera's name", AS::FolNameType_Default, 1, 0},
        {"suffixes, no camera name", AS::FolNameType_Default, 99, 0},
        {"numbers", AS::FolNameType_User, 1, 0},
        {"numbers by the 4K/6K drive mode", AS::FolNameType_Default, 1, CameraValues::DM_4K6K},
    };
    for (krv::test::Refusal refusal :
         {krv::test::Refusal::NotConnected, krv::test::Refusal::EveryNameExists}) {
        SCOPED_TRACE(refusal == krv::test::Refusal::NotConnected ? "not answering"
                                                                 : "every name taken");
        krv::test::RefusingFolder refusing(folder.path(), refusal);
        for (const Mode& m : modes) {
            SCOPED_TRACE(m.what);
            settings.setFolderNameType(m.naming);
            camera->drive = m.drive;
            // The number of refused checks has to grow for each naming, which shows that the name
            // failed because of the folder and not for another reason before it was asked.
            const int checks = krv::test::RefusingFolder::refusedChecks();
            EXPECT_EQ(name(1, m.handle), "<none>");
            EXPECT_GT(krv::test::RefusingFolder::refusedChecks(), checks);
        }
        reception::ReceivedFileWriter writer;
        EXPECT_FALSE(writer.open(folder.path(), "IMG_0001.jpg"));
        EXPECT_EQ(writer.error(), TransferError_CannotWrite);
    }
    // Looked at once the refusals are lifted: the failed attempts must not have left a temporary
    // file behind.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Destination, TheWarningNamesTheFileAndTheReason) {
    const QString text = copy.transferErrorText(ObjectCopy::TE_DiskFull, "<b>P1.JPG");
    // The name comes from the camera and is escaped, so that markup in it shows as plain text in
    // the warning.
    EXPECT_TRUE(text.contains("&lt;b&gt;P1.JPG")) << text.toStdString();
    // Either the translated text or the bare translation key is accepted, so the test does not
    // depend on a loaded translation.
    EXPECT_TRUE(text.contains("transfer_error_disk_full") || text.contains("full"))
        << text.toStdString();
    EXPECT_NE(copy.transferErrorText(ObjectCopy::TE_CameraLost, "a"),
              copy.transferErrorText(ObjectCopy::TE_TransferFailed, "a"));
}

TEST_F(Destination, MovieCopyListAndSizeTexts) {
    copy.clearObjectCopys();
    copy.setMovieHandle(7);
    copy.setObjectAddDataSize(900 * 1024);
    // Sizes are shown in whole units of 1024 * 1024 bytes, rounded down: 900 KiB gives "0".
    EXPECT_EQ(copy.objectAddDataSizeString(), "0");
    EXPECT_DOUBLE_EQ(copy.objectAddDataSizeProgress(), 0.0);
    copy.pushObjectCopys();
    copy.pushObjectCopys();  // announced twice
    copy.setMovieHandle(8);
    copy.setObjectAddDataSize(quint64(3) << 20);
    copy.pushObjectCopys();
    // Three pushes give two entries, as the second push of handle 7 is not added again.
    EXPECT_EQ(copy.objectCopysCount(), 2);
    // 900 KiB and 3 MiB together are about 3.88 MiB, shown as "3"; rounding to the nearest would
    // give "4".
    EXPECT_EQ(copy.totalObjectCopysSizeString(), "3");
    copy.beginCopying();
    copy.setObjectCopyToCurrent();
    // Copying starts with the movie announced first, although handle 8 was the last one set.
    EXPECT_EQ(copy.movieHandle(), 7u);
    copy.nextCopy();
    EXPECT_EQ(copy.currentObjectCopySizeString(), "0");
    copy.setObjectCopyToCurrent();
    EXPECT_EQ(copy.movieHandle(), 8u);
    // The second movie is current but not yet done; the list counts as final only after the
    // nextCopy that steps past the last entry.
    EXPECT_FALSE(copy.isFinalObjectCopy());
    copy.nextCopy();
    EXPECT_TRUE(copy.isFinalObjectCopy());
    copy.setObjectAddDataSize(0);
    // A size of zero must give a progress of 0 and not the result of a division by zero.
    EXPECT_DOUBLE_EQ(copy.objectAddDataSizeProgress(), 0.0);
}

}  // namespace
