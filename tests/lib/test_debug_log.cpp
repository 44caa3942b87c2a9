// Debug log: mode transitions, marker files, file naming, line prefix and the capture file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "krvptpif.h"
#include "support/temp_dir.h"

using krv::test::TempDir;
namespace dbg = krv::core::dbg;

namespace {

// Works in a temporary folder that is entered before the log folder is set, so logs, captures and
// marker files made by a test stay apart from other tests. The tests count on Init leaving the log
// off: OffWritesNothing writes straight after SetUp and expects 0.
class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        dir.enter();
        dbg::setLogFolder(dir.str() + "/");
        KRV_func_api_DbgLog_Init();
    }
    void TearDown() override { KRV_func_api_DbgLog_Init(); }

    // Looks in the test's own folder only, so a log written anywhere else counts as no file.
    std::vector<std::filesystem::path> logs() const { return dir.files(".log"); }

    TempDir dir;
};

// One Config call and what must hold right after it. The return value and the enabled state are
// kept apart because they can differ: mode 2 returns 0 while enabled() is true.
struct Step {
    uint32_t mode;
    uint8_t result;
    bool enabledAfter;
};

// The steps run in order on a log that has been reset. The file count is taken after the last
// step, and the end marker flag is compared only if at least one file exists.
struct TransitionCase {
    const char* name;
    std::vector<Step> steps;
    size_t files;
    bool firstEndsWithEndMarker;
};

}  // namespace

TEST_F(DebugLog, ModeTransitions) {
    // Modes 2 and 3 both stop writing to the file, but differ in what a later 1 does. In 1-2-1 the
    // 2 ends the file with its marker, so the next 1 opens a second one. In 1-3-1 the file is kept
    // without an end marker and the next 1 goes on in it, which leaves one file.
    const TransitionCase cases[] = {
        {"0-1-1 makes one file", {{1, 1, true}, {1, 1, true}}, 1, false},
        {"0-1-2-1 makes two files", {{1, 1, true}, {2, 0, true}, {1, 1, true}}, 2, true},
        {"0-2 returns 0 though logging is on", {{2, 0, true}}, 0, false},
        {"1-0 ends the file", {{1, 1, true}, {0, 1, false}}, 1, true},
        {"2-0 writes no end marker", {{2, 0, true}, {0, 1, false}}, 0, false},
        {"1-3 stops writing, 1 resumes without a new file",
         {{1, 1, true}, {3, 1, false}, {1, 1, true}},
         1,
         false},
        {"0-7 stays off", {{7, 1, false}}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the logs of the previous row. They are removed once more after the reset below,
        // so that a file left by Config(0) or Init is not counted for this row.
        for (const auto& f : logs())
            std::filesystem::remove(f);
        KRV_func_api_DbgLog_Config(0, nullptr);
        KRV_func_api_DbgLog_Init();
        for (const auto& f : logs())
            std::filesystem::remove(f);
        // Only rows that expect several files wait between steps. Without the pause, two files
        // started within the same second would share a name and be counted as one.
        for (size_t i = 0; i < c.steps.size(); ++i) {
            if (i > 0 && c.files > 1)
                sleep(1);  // file names have a resolution of one second
            // Preset to a value that is not a success, so the check for 0 proves that Config wrote
            // it. It must be 0 even for mode 2, whose return value is 0.
            int err = -1;
            EXPECT_EQ(KRV_func_api_DbgLog_Config(c.steps[i].mode, &err), c.steps[i].result)
                << "step " << i;
            EXPECT_EQ(err, 0);
            EXPECT_EQ(dbg::enabled(), c.steps[i].enabledAfter) << "step " << i;
        }
        auto files = logs();
        ASSERT_EQ(files.size(), c.files);
        // A row without files has nothing to read. In the two-file row the front file must be the
        // older one, since the newer one is still running and has no end marker yet.
        if (!files.empty()) {
            std::string first = TempDir::read(files.front());
            EXPECT_NE(first.find("Start log recording"), std::string::npos);
            EXPECT_EQ(first.find("Log recording end") != std::string::npos,
                      c.firstEndsWithEndMarker);
        }
    }
}

// Writes one line through each entry point, then checks the file name and the text against
// patterns, because the times differ on each run.
TEST_F(DebugLog, FileNameAndLinePrefix) {
    ASSERT_EQ(KRV_func_api_DbgLog_Config(1, nullptr), 1);
    EXPECT_EQ(KRV_func_api_Dbg_InsertString("hello from the app\r\n"), 1);
    Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Test");
    auto files = logs();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex(R"(\d{4}_\d{2}_\d{2}_\d{2}_\d{2}_\d{2}\.log)")));
    EXPECT_EQ(dbg::currentLogFile(), files[0].string());
    std::string text = TempDir::read(files[0]);
    // Six numeric fields, the last of four digits, then 4 to 8 lower-case hex digits in
    // parentheses. It is put before each expected text, so a line that lacks the prefix does not
    // match.
    const std::string prefix = R"(\[\d{2}:\d{2}:\d{2}:\d{2}:\d{2}:\d{4} \([0-9a-f]{4,8}\)\] )";
    EXPECT_TRUE(std::regex_search(text, std::regex(prefix + "Start log recording")));
    EXPECT_TRUE(std::regex_search(
        text, std::regex(prefix + R"(  \d{2}:\d{2}:\d{2}:\d{2}:\d{2}:\d{4} \([0-9a-f]{4,8}\)  )")));
    // One InsertString call gives two prefixed pieces, the app mark and then the text itself, so
    // they are searched for separately.
    EXPECT_TRUE(std::regex_search(text, std::regex(prefix + R"(\[From App\] )")));
    EXPECT_TRUE(std::regex_search(text, std::regex(prefix + "hello from the app\r\n")));
    EXPECT_TRUE(std::regex_search(text, std::regex(prefix + "Enter KRV_func_api_Test \r\n")));
}

// The marker file has to exist before Config is called. With it, mode 0 acts as mode 1: the call
// returns 1, mode() reports 1 and a file is made, where mode 0 otherwise leaves no log.
TEST_F(DebugLog, ForcedFileMarkerStartsAFileLogOnModeZero) {
    dir.touch(dbg::kForceFileMarker);
    EXPECT_EQ(KRV_func_api_DbgLog_Config(0, nullptr), 1);
    EXPECT_EQ(dbg::mode(), 1u);
    EXPECT_EQ(logs().size(), 1u);
}

TEST_F(DebugLog, CaptureFileIsMadeOnceWithItsHeader) {
    dir.touch(dbg::kForcePcapMarker);
    ASSERT_EQ(KRV_func_api_DbgLog_Config(1, nullptr), 1);
    // Puts the two calls in different seconds, so that a capture named by its time would show up
    // as a second file if the mode change made another one.
    sleep(1);
    KRV_func_api_DbgLog_Config(2, nullptr);
    auto captures = dir.files(".pcap");
    ASSERT_EQ(captures.size(), 1u);
    const unsigned char expected[24] = {0xD4, 0xC3, 0xB2, 0xA1, 2,    0,    4, 0, 0,   0, 0, 0,
                                        0,    0,    0,    0,    0xFF, 0xFF, 0, 0, 249, 0, 0, 0};
    // Compares the whole file, so anything written after the 24 bytes fails too. The length is
    // passed explicitly because the bytes contain zeros, at which a plain C string would end.
    EXPECT_EQ(TempDir::read(captures[0]),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

// Covers two ways to have no file: the log is off, or its folder does not exist. The missing
// folder is not created; Config returns 0 and later text is turned away with 0 as well.
TEST_F(DebugLog, InsertStringNeedsARunningFile) {
    EXPECT_EQ(KRV_func_api_Dbg_InsertString("off"), 0) << "log off";
    dbg::setLogFolder(dir.str() + "/missing/");
    EXPECT_EQ(KRV_func_api_DbgLog_Config(1, nullptr), 0) << "file cannot be made";
    EXPECT_EQ(KRV_func_api_Dbg_InsertString("no file yet"), 0);
    EXPECT_TRUE(logs().empty());
}

// A run of 2047 characters must be present and one of 2048 must not, so exactly 2047 of the 5000
// are kept. The call still returns 1, which means a caller is not told about the cut.
TEST_F(DebugLog, LongTextIsCutAtTheBuffer) {
    ASSERT_EQ(KRV_func_api_DbgLog_Config(1, nullptr), 1);
    std::string longText(5000, 'x');
    EXPECT_EQ(Krv_lib_dbg_Printf("%s", longText.c_str()), 1);
    std::string text = TempDir::read(logs().at(0));
    EXPECT_NE(text.find(std::string(2047, 'x')), std::string::npos);
    EXPECT_EQ(text.find(std::string(2048, 'x')), std::string::npos);
}

// While the log is off, Printf returns 0 and does not create a file as a side effect.
TEST_F(DebugLog, OffWritesNothing) {
    EXPECT_EQ(Krv_lib_dbg_Printf("nothing %d", 1), 0);
    EXPECT_TRUE(logs().empty());
}

// An unwritable library folder leads to a krvptpif folder under XDG_STATE_HOME, which the call
// itself creates. A writable one is returned as given. Both results end in a slash, the form in
// which the fixture passes a folder to setLogFolder.
TEST(DebugLogFolder, FallsBackToTheStateFolderWhenTheLibraryFolderIsNotWritable) {
    TempDir state;
    ASSERT_EQ(setenv("XDG_STATE_HOME", state.str().c_str(), 1), 0);
    EXPECT_EQ(dbg::chooseLogFolder("/nonexistent/lib/"), state.str() + "/krvptpif/");
    EXPECT_TRUE(std::filesystem::is_directory(state.path() / "krvptpif"));
    TempDir writable;
    EXPECT_EQ(dbg::chooseLogFolder(writable.str() + "/"), writable.str() + "/");
}
