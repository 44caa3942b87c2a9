// The camera-settings file against simulated cameras in a temporary folder: the save equals the
// camera's block and is never half-written, the restore reaches the chosen cameras, and a file
// the application cannot trust is refused, with its reason, before anything is sent.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/settings/settings_file_error.h"
#include "adapter/state/device_adapter_data.h"
#include "core/library_state.h"
#include "krvptpif.h"
#include "model/api_operations.h"
#include "model/picture_setup_operations.h"
#include "model/profile.h"
#include "model/setup_files.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using DA = DeviceAdapter;

namespace {

// The operation that carries a settings block to the camera. The tests count its arrivals with
// received(): 0 shows that the adapter refused a file by itself, 1 that the camera was asked.
constexpr uint16_t kWriteBlock = 0x9422;

class SettingsFile : public krv::test::CaptureFixture {
protected:
    // A block of some MiB must not race the first response limit, which the tests' time scale
    // makes 100 ms: these cases are about the file, not the limit.
    void SetUp() override {
        // The base goes first, so the 60000 set after it is the limit in force when the test body
        // starts.
        CaptureFixture::SetUp();
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    }
    void TearDown() override {
        // Undoes what SetUp raised, so that the long limit does not outlive the test that needed
        // it.
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(krv::core::kDefaultFirstTimeLimitMs,
                                                       nullptr);
        CaptureFixture::TearDown();
    }

    // A camera of `profileName` whose settings block, largest block and compatibility are given.
    krv::sim::Camera& cameraWith(const std::string& profileName, const std::string& serial,
                                 nlohmann::json settingsFile = nlohmann::json::object()) {
        // The profile is a copy, so the edits below shape this one camera and leave the built-in
        // profile alone.
        krv::sim::CameraProfile profile =
            krv::sim::loadProfile(krv::sim::builtinProfilePath(profileName));
        // The serial is held twice, in the parsed identity and in the JSON document; both are set
        // so that they agree.
        profile.identity.serial = serial;
        profile.document["identity"]["serial"] = serial;
        // A given object replaces the whole section and is not merged into it: a key left out does
        // not keep the profile's value. Without an object the profile's own section stays.
        if (!settingsFile.empty())
            profile.document["settingsFile"] = settingsFile;
        return serveCamera(profile);
    }
    // Returns a copy, so a block taken before a restore still holds the old bytes when the camera
    // has accepted a new one.
    static std::vector<uint8_t> block(krv::sim::Camera& camera) {
        return camera.api().pictureSetup().setupFiles().data();
    }
    // Comparing digests keeps the message of a failed check at 32 bytes where the blocks
    // themselves run to MiB.
    static QByteArray sha(const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }
    static QByteArray sha(const std::vector<uint8_t>& bytes) {
        return sha(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    // A file that cannot be opened reads as an empty array, just as an empty file does, so it only
    // proves something when compared with content that is not empty.
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A file holding a settings block of `model` made by the simulator's own block writer.
    static QString writeBlock(const QString& path, const std::string& model, uint32_t size,
                              uint32_t seed = 5) {
        return writeBytes(path, krv::sim::SetupFiles::makeBlock(model, size, seed));
    }
    // Returns the path so that a call can stand inside a table of cases, or an empty string when
    // the file cannot be opened. The QFile closes on return, so the bytes are flushed before the
    // adapter reads them.
    static QString writeBytes(const QString& path, const std::vector<uint8_t>& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    // Fills the file with one repeated byte, for cases where only the size counts. A size of 0
    // still creates the file, because opening for writing does.
    static QString writeFile(const QString& path, qint64 size, char fill = '\x33') {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(QByteArray(size, fill));
        return path;
    }

    // Belongs to the fixture object, which is built anew for each test, so files do not carry
    // over; the folder is deleted with the object.
    QTemporaryDir dir;
};

// Takes one camera's block through the file into a second camera, then saves the second over the
// same file.
TEST_F(SettingsFile, SavedAndRestoredByteForByte) {
    krv::sim::Camera& first = cameraWith("default", "KVFILE001");
    krv::sim::Camera& second = cameraWith("default", "KVFILE002");
    const QString a = connectCamera(0, true);
    const QString b = connectCamera(1);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    const QString path = dir.filePath(QStringLiteral("camera \u00e9t\u00e9.dat"));  // not ASCII

    ASSERT_EQ(adapter->setup_file_config_setting_save_setting(a, path), DA::Ternary_True);
    EXPECT_EQ(sha(fileBytes(path)), sha(block(first)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";

    // If the two blocks were equal beforehand, the comparison after the restore would hold even if
    // nothing had been written.
    ASSERT_NE(block(first), block(second));
    ASSERT_EQ(adapter->setup_file_config_setting_restore_setting(b, path), DA::Ternary_True);
    EXPECT_EQ(sha(block(second)), sha(fileBytes(path)));
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_None);

    // This save replaces an existing file. The second camera now holds the first one's block, so
    // the bytes must not change.
    const QByteArray before = fileBytes(path);
    ASSERT_EQ(adapter->setup_file_config_setting_save_setting(b, path), DA::Ternary_True);
    EXPECT_EQ(fileBytes(path), before);
}

// Shows that the two group names pick cameras differently: "SELECTED" goes by the follower flags,
// "ALL" by the listed serials, and being connected is not enough for either.
TEST_F(SettingsFile, AllServesEveryListedEntryAndSelectedNeedsAFollower) {
    krv::sim::Camera& first = cameraWith("default", "KVFILE011");
    krv::sim::Camera& second = cameraWith("default", "KVFILE012");
    const QString a = connectCamera(0, true);
    const QString b = connectCamera(1);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    const QString path = dir.filePath(QStringLiteral("settings.dat"));
    // A good file is saved first, so the refusals below come from the lack of cameras and not from
    // the file.
    ASSERT_EQ(adapter->setup_file_config_setting_save_setting(a, path), DA::Ternary_True);
    setFollower(a, false);
    setFollower(b, false);
    // Clears what connecting and saving left in the histories, so the counts below belong to the
    // restores alone.
    first.clearHistory();
    second.clearHistory();

    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(QStringLiteral("SELECTED"), path),
              DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_NoCamera)
        << "the failure box needs its reason";
    // With an empty list "ALL" reaches nobody, although both cameras are still connected.
    listSerials({});
    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(QStringLiteral("ALL"), path),
              DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_NoCamera);
    EXPECT_EQ(received(first, kWriteBlock) + received(second, kWriteBlock), 0u);

    // Three entries for two cameras: the restore sends one block per entry, 1 + 2 = 3, while the
    // compatibility check further down answers with 2 names.
    listSerials({QStringLiteral("KVFILE011"), QStringLiteral("KVFILE012"),
                 QStringLiteral("KVFILE012")});
    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(QStringLiteral("ALL"), path),
              DA::Ternary_True);
    EXPECT_EQ(received(first, kWriteBlock), 1u);
    EXPECT_EQ(received(second, kWriteBlock), 2u) << "a serial listed twice is served twice";
    EXPECT_EQ(sha(block(second)), sha(fileBytes(path)));

    EXPECT_EQ(adapter->checkRestoreCompatible(QStringLiteral("ALL")).size(), 2)
        << "each listed camera once";
}

// Both cameras have a block of 2 MiB and a largest block of 8 MiB, and the file has 3 MiB, between
// the two. Only the compatibility value differs: with 0 the 3 MiB are too many, with 1 they are
// accepted.
TEST_F(SettingsFile, TheCamerasLimitDependsOnItsCompatibility) {
    krv::sim::Camera& narrow = cameraWith(
        "default", "KVFILE021", {{"size", 2u << 20}, {"largestBlock", 8u << 20}, {"compatible", 0u}});
    krv::sim::Camera& wide = cameraWith(
        "default", "KVFILE022", {{"size", 2u << 20}, {"largestBlock", 8u << 20}, {"compatible", 1u}});
    const QString a = connectCamera(0, true);
    const QString b = connectCamera(1);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    const QString path = writeBlock(dir.filePath(QStringLiteral("three.dat")), "KV-S1", 3u << 20);

    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(a, path), DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_AboveCameraLimit);
    // The limit is applied before sending, so the camera never sees the block.
    EXPECT_EQ(received(narrow, kWriteBlock), 0u);
    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(b, path), DA::Ternary_True);
    // The accepted block is longer than the one it replaces: the camera's block grows from 2 MiB
    // to 3 MiB.
    EXPECT_EQ(block(wide).size(), size_t(3) << 20);
    // The answer lists the individual ids of the compatible cameras, not the keys that
    // connectCamera returned; for the camera with 0 it is empty.
    EXPECT_EQ(adapter->checkRestoreCompatible(b), QStringList{adapter->data().connectedCameras[b].individualId});
    EXPECT_TRUE(adapter->checkRestoreCompatible(a).isEmpty());
}

TEST_F(SettingsFile, FilesThatCannotBeTrustedAreRefusedBeforeAnythingIsSent) {
    // With compatibility 0 and a block of 1 MiB, the limit for this camera is 1048576 bytes, which
    // the last case exceeds by one.
    krv::sim::Camera& camera = cameraWith("default", "KVFILE031", {{"size", 1u << 20}, {"compatible", 0u}});
    const QString a = connectCamera(0, true);
    ASSERT_FALSE(a.isEmpty());
    const QString folder = dir.filePath(QStringLiteral("folder.dat"));
    // The name looks like a settings file and the path exists, yet it cannot be opened as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    struct Case {
        const char* name;
        QString path;
        int reason;
    };
    // Each file breaks one rule and must give that rule's reason. The file of 15 MiB + 1 (15728641
    // bytes) is also above this camera's 1 MiB, so its reason shows that the general limit is
    // reported ahead of the camera's own.
    const std::vector<Case> cases = {
        {"missing", dir.filePath(QStringLiteral("missing.dat")), SettingsFile_CannotOpen},
        {"a folder", folder, SettingsFile_CannotOpen},
        {"empty", writeFile(dir.filePath(QStringLiteral("empty.dat")), 0), SettingsFile_Empty},
        {"15 MiB + 1", writeFile(dir.filePath(QStringLiteral("big.dat")), 0xF00000 + 1),
         SettingsFile_TooLarge},
        {"above the camera's limit",
         writeFile(dir.filePath(QStringLiteral("over.dat")), (1 << 20) + 1),
         SettingsFile_AboveCameraLimit},
    };
    // Taken once, before the loop: no case may change the camera, so one comparison after the last
    // covers them all.
    const std::vector<uint8_t> before = block(camera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera.clearHistory();
        EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(a, c.path), DA::Ternary_False);
        EXPECT_EQ(adapter->setup_file_config_setting_last_error(), c.reason);
        EXPECT_EQ(received(camera, kWriteBlock), 0u);
    }
    EXPECT_EQ(block(camera), before);

    // A save into a missing folder creates nothing.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/s.dat"));
    // The missing folders are not created for the save; it fails with a reason of its own.
    EXPECT_EQ(adapter->setup_file_config_setting_save_setting(a, nowhere), DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_CannotWrite);
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(SettingsFile, ABlockTheCameraRefusesLeavesItsSettings) {
    krv::sim::Camera& camera = cameraWith("default", "KVFILE041", {{"largestBlock", 1u << 20}});
    const QString a = connectCamera(0, true);
    ASSERT_FALSE(a.isEmpty());
    // A camera that refuses the block it receives keeps its own.
    const std::vector<uint8_t> before = block(camera);
    krv::sim::Fault refuse;
    // The camera answers the block with an error code instead of storing it, so the refusal does
    // not depend on what the file holds.
    refuse.kind = krv::sim::Fault::Kind::Respond;
    refuse.code = 0x2002;
    refuse.times = 1;
    camera.injectFault(kWriteBlock, refuse);
    const QString path = writeBlock(dir.filePath(QStringLiteral("small.dat")), "KV-S1", 1000);
    EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(a, path), DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_NotAccepted);
    // Exactly one: the block did go out, and it was not sent again after the refusal.
    EXPECT_EQ(received(camera, kWriteBlock), 1u);
    EXPECT_EQ(block(camera), before);
}

// What lies inside the block only the camera judges: a damaged block, a cut one and another
// model's go out and are refused by the camera, which keeps its own; a block of its model is taken.
TEST_F(SettingsFile, TheCameraJudgesTheBlocksInside) {
    krv::sim::Camera& camera = cameraWith("default", "KVFILE051", {{"size", 4000u}});
    const QString a = connectCamera(0, true);
    ASSERT_FALSE(a.isEmpty());
    // Both bad blocks start from the same good one. The first keeps its 4000 bytes with a single
    // bit flipped at offset 3000, the second loses its last 1000 bytes.
    std::vector<uint8_t> damaged = krv::sim::SetupFiles::makeBlock("KV-S1", 4000, 9);
    damaged[3000] ^= 0x40;
    std::vector<uint8_t> cut = krv::sim::SetupFiles::makeBlock("KV-S1", 4000, 9);
    cut.resize(3000);
    struct Case {
        const char* name;
        QString path;
        bool taken;
    };
    // Apart from the cut one, the files have the 4000 bytes of the camera's own block, so size
    // cannot be what gets them refused. The accepted block comes last, so the refused ones all
    // meet the camera's first settings.
    const std::vector<Case> cases = {
        {"another model's", writeBlock(dir.filePath(QStringLiteral("other.dat")), "KV-T9", 4000), false},
        {"damaged", writeBytes(dir.filePath(QStringLiteral("damaged.dat")), damaged), false},
        {"cut", writeBytes(dir.filePath(QStringLiteral("cut.dat")), cut), false},
        {"not a block", writeFile(dir.filePath(QStringLiteral("plain.dat")), 4000), false},
        {"this model's", writeBlock(dir.filePath(QStringLiteral("own.dat")), "KV-S1", 4000, 9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, since an accepted block changes what the camera holds.
        const std::vector<uint8_t> before = block(camera);
        camera.clearHistory();
        EXPECT_EQ(adapter->setup_file_config_setting_restore_setting(a, c.path),
                  c.taken ? DA::Ternary_True : DA::Ternary_False);
        // Bad content counts 1 here, where a file the adapter refuses by itself counts 0.
        EXPECT_EQ(received(camera, kWriteBlock), 1u) << "sent to the camera";
        if (c.taken) {
            EXPECT_EQ(sha(block(camera)), sha(fileBytes(c.path)));
        } else {
            EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_NotAccepted);
            EXPECT_EQ(block(camera), before);
        }
    }
}

TEST_F(SettingsFile, ASaveFailingMidwayLeavesTheOldFile) {
    // Names a folder on a small file system; when it is unset or empty the test is skipped, as the
    // disk could not be filled.
    const QString small = qEnvironmentVariable("KRV_SMALL_FS");
    if (small.isEmpty())
        GTEST_SKIP() << "runs inside tests/support/small_fs.sh";
    addProfileCamera("default", "KVFILE061");  // a block of 3 MiB
    const QString a = connectCamera(0, true);
    ASSERT_FALSE(a.isEmpty());
    // An old file of 100 bytes stands at the target, so a save that wrote in place would be caught
    // by the content check below.
    const QString path = QDir(small).filePath(QStringLiteral("settings.dat"));
    ASSERT_FALSE(writeFile(path, 100, 'o').isEmpty());
    // Room for less than the block.
    ASSERT_FALSE(writeFile(QDir(small).filePath(QStringLiteral("filler")), 2 << 20).isEmpty());

    EXPECT_EQ(adapter->setup_file_config_setting_save_setting(a, path), DA::Ternary_False);
    EXPECT_EQ(adapter->setup_file_config_setting_last_error(), SettingsFile_CannotWrite);
    EXPECT_EQ(fileBytes(path), QByteArray(100, 'o')) << "the old file stands as it was";
    // Hidden files are counted too, so a temporary file with a leading dot would show. The two
    // expected are the old file and the filler.
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file left";
}

// Checks how a date in the error record becomes text: the hexadecimal digits are read as decimal
// ones, so 0x24013115 splits into 24, 01, 31 and 15 and gives "24/01/31 15".
TEST_F(SettingsFile, TheErrorHistoryDates) {
    addProfileCamera("default", "KVFILE051");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    uint8_t record[154] = {};
    const uint32_t date = 0x24013115;
    // The date of entry 0 is at byte 8. The rest of the record stays zero, which is why entry 1
    // has no date and gives an empty string.
    std::memcpy(record + 8, &date, 4);
    adapter->setSetupInfoErrorRecord(record, sizeof record);
    EXPECT_EQ(adapter->setup_info_error_date_time(0), QStringLiteral("24/01/31 15"));
    EXPECT_TRUE(adapter->setup_info_error_date_time(1).isEmpty()) << "an entry of 0";
    EXPECT_TRUE(adapter->setup_info_error_date_time(16).isEmpty());
}

}  // namespace
