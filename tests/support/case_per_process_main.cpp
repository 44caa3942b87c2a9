// main() of the test programs whose cases need a process each: run whole (no filter), the
// program runs itself once per case and sums up, so that running it whole works as ctest's one
// case per process does. The emulated USB bus is such a case: umockdev's testbed and libusb's
// context (which follows the first testbed's device events) are both made once per process.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildMark = "KRV_TEST_ONE_CASE";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The cases a run without a filter runs, as filters.
std::vector<std::string> casesToRun() {
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(j);
            const bool disabled = startsWith(suite.name(), "DISABLED_") ||
                                  startsWith(info.name(), "DISABLED_");
            if (!disabled || disabledToo)
                names.push_back(std::string(suite.name()) + "." + info.name());
        }
    }
    return names;
}

// Runs this program for `filter` with the arguments left after gtest took its own; its status.
int runCase(const std::string& filter, const std::vector<std::string>& rest) {
    std::vector<std::string> args{"/proc/self/exe", "--gtest_filter=" + filter};
    args.insert(args.end(), rest.begin(), rest.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool whole = GTEST_FLAG_GET(filter) == "*" && !GTEST_FLAG_GET(list_tests) &&
                       std::getenv(kChildMark) == nullptr;
    if (!whole)
        return RUN_ALL_TESTS();
    setenv(kChildMark, "1", 1);
    std::vector<std::string> rest(argv + 1, argv + argc);
    if (GTEST_FLAG_GET(also_run_disabled_tests))
        rest.push_back("--gtest_also_run_disabled_tests");
    std::vector<std::string> failed;
    const std::vector<std::string> cases = casesToRun();
    for (const std::string& name : cases) {
        if (runCase(name, rest) != 0)
            failed.push_back(name);
    }
    std::printf("[==========] %zu cases, each in a process of its own: %zu failed\n",
                cases.size(), failed.size());
    for (const std::string& name : failed)
        std::printf("[  FAILED  ] %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
