// The suite's time scale: the machine's slowdown, the scale that follows it and the bounds it
// stretches, as the run's first test process decides them for itself and its children.
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/clock.h"
#include "support/slowdown.h"
#include "support/time_scale.h"

using namespace krv::test;

namespace {

TEST(TimeScale, TheSlowdownIsTheLoadOverTheUsableCoresOrWhatIsGiven) {
    const double nan = std::nan("");
    const struct Case {
        const char* given;
        double load;
        int cores;
        double slowdown;
    } cases[] = {
        {nullptr, 8, 8, 1},
        {nullptr, 2, 8, 1},
        {nullptr, 20, 8, 2.5},
        {nullptr, 8, 2, 4},  // two cores of eight usable: as loaded as four times over
        {nullptr, 1.234, 1, 1.23},
        {nullptr, 640, 8, kMostSlowdown},
        {nullptr, 8, 0, 1},
        {nullptr, nan, 8, 1},
        {"", 20, 8, 2.5},  // empty: not given
        {"1", 80, 8, 1},   // given: the load does not count
        {"2.5", 0, 8, 2.5},
        {"0.5", 80, 8, 1},
        {"1e6", 0, 8, kMostSlowdown},
        {"inf", 0, 8, 1},
        {"nan", 0, 8, 1},
        {"3x", 0, 8, 1},
        {"many", 80, 8, 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(slowdownOf(c.given, c.load, c.cores), c.slowdown)
            << (c.given != nullptr ? c.given : "(not given)") << ", " << c.load << " over "
            << c.cores;
    }
}

TEST(TimeScale, TheScaleIsTheNominalOverTheSlowdown) {
    const struct Case {
        uint32_t nominal;
        double slowdown;
        uint32_t scale;
    } cases[] = {
        {20, 1, 20}, {20, 2.5, 8}, {20, kMostSlowdown, 1}, {5, 2.5, 2},
        {5, 1, 5},   {4, 20, 1},   {1, 3, 1},            {20, 0.5, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleFollowing(c.nominal, c.slowdown), c.scale) << c.nominal << " / " << c.slowdown;
}

// However slow the machine or whatever is given, a stretched bound stays finite and ends before
// ctest's 120 s; one set longer than that keeps its own length.
TEST(TimeScale, AStretchedBoundStaysWithinTheLongest) {
    const struct Case {
        int ms;
        double factor;
        int stretched;
    } cases[] = {
        {10000, 1, 10000},
        {10000, 2.5, 25000},
        {10000, 0.5, 10000},
        {10000, std::nan(""), 10000},
        {10000, kMostSlowdown, kLongestStretchedMs},
        {60000, 3, kLongestStretchedMs},
        {120000, 3, 120000},
        {10000, 1e6, kLongestStretchedMs},
        {10000, 1e300, kLongestStretchedMs},
        {INT_MAX, 20, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stretchedBy(c.ms, c.factor), c.stretched) << c.ms << " * " << c.factor;
}

// A wait for the library's time stretches as far as the library runs slower than a twentieth.
TEST(TimeScale, ABoundForTheLibrarysTimeFollowsItsScale) {
    const uint32_t before = krv::platform::timeScale();
    const struct Case {
        uint32_t scale;
        int ms;
        int stretched;
    } cases[] = {
        {20, 5000, 5000}, {40, 5000, 5000},   {10, 5000, 10000},
        {4, 2000, 10000}, {1, 2000, 40000}, {1, 10000, kLongestStretchedMs},
    };
    for (const Case& c : cases) {
        krv::platform::setTimeScale(c.scale);
        EXPECT_EQ(stretchedMs(c.ms), c.stretched) << c.ms << " at a scale of " << c.scale;
    }
    krv::platform::setTimeScale(before);
}

// The cores the thread may run on, which sched_getaffinity gives it: taskset narrows them for
// the whole run, and the machine's count no longer tells.
TEST(TimeScale, TheUsableCoresAreThoseOfTheAffinity) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const int count = CPU_COUNT(&all);
    EXPECT_EQ(usableCores(), count);
    cpu_set_t some;
    CPU_ZERO(&some);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &some);
            ++taken;
            ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
            EXPECT_EQ(usableCores(), taken);
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

// --- the run's first process and its children ---------------------------------------------------

// A child's report of what it decided, as its tests and its own children read it.
struct Decision {
    std::map<std::string, std::string> env;
    int slowed10s = 0;
};

// Run by the cases below in a process of their own: reports the decision of that process.
TEST(TimeScaleChild, DISABLED_Tells) {
    for (const char* name :
         {"KRVPTPIF_TIME_SCALE", "KRV_TEST_SLOWDOWN", "KRV_TEST_NOMINAL_TIME_SCALE"}) {
        const char* value = std::getenv(name);
        std::printf("%s=%s\n", name, value != nullptr ? value : "");
    }
    std::printf("slowed10s=%d\n", slowedMs(10000));
}

std::string self() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// This program run as the run's first test process, under `prefix` (taskset, env), with the
// nominal scale 20.
Decision decisionOf(const std::string& prefix) {
    const std::string command = prefix +
                                " env -u KRV_TEST_NOMINAL_TIME_SCALE KRVPTPIF_TIME_SCALE=20 '" +
                                self() +
                                "' --gtest_also_run_disabled_tests"
                                " --gtest_filter=TimeScaleChild.DISABLED_Tells 2>&1";
    Decision d;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return d;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t eq = text.find('=');
        if (eq == std::string::npos || text.find(' ') < eq)
            continue;
        if (text.compare(0, eq, "slowed10s") == 0)
            d.slowed10s = std::atoi(text.c_str() + eq + 1);
        else
            d.env[text.substr(0, eq)] = text.substr(eq + 1);
    }
    pclose(pipe);
    return d;
}

// A slowdown given in the environment, a thousand times too large included: the first process
// lowers the scale its children read, and its bounds stay finite.
TEST(TimeScale, TheFirstProcessFollowsAGivenSlowdown) {
    const struct Case {
        const char* given;
        const char* slowdown;
        const char* scale;
        int slowed10s;
    } cases[] = {
        {"1", "1.00", "20", 10000},
        {"2.5", "2.50", "8", 25000},
        {"1e6", "20.00", "1", kLongestStretchedMs},
        {"nan", "1.00", "20", 10000},
    };
    for (const Case& c : cases) {
        const Decision d = decisionOf(std::string("env KRV_TEST_SLOWDOWN=") + c.given);
        EXPECT_EQ(d.env.count("KRVPTPIF_TIME_SCALE") ? d.env.at("KRVPTPIF_TIME_SCALE") : "?",
                  c.scale)
            << c.given;
        EXPECT_EQ(d.env.count("KRV_TEST_SLOWDOWN") ? d.env.at("KRV_TEST_SLOWDOWN") : "?",
                  c.slowdown)
            << c.given;
        EXPECT_EQ(d.env.count("KRV_TEST_NOMINAL_TIME_SCALE")
                      ? d.env.at("KRV_TEST_NOMINAL_TIME_SCALE")
                      : "?",
                  "20")
            << c.given;
        EXPECT_EQ(d.slowed10s, c.slowed10s) << c.given;
    }
}

// The 1-minute load, as /proc/loadavg tells it (it changes every five seconds).
std::string loadText() {
    std::ifstream file("/proc/loadavg");
    std::string load;
    file >> load;
    return load;
}

// Run on one core (taskset), the first process counts that one: the load over one core, not over
// the machine's. (On a machine loaded less than one core's worth both counts give 1: there the
// case cannot tell them apart.)
TEST(TimeScale, TheFirstProcessCountsTheCoresItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int cpu = 0;
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &all))
        ++cpu;
    // The same load read before and after: the child read it too.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string before = loadText();
        const Decision d =
            decisionOf("taskset -c " + std::to_string(cpu) + " env -u KRV_TEST_SLOWDOWN");
        if (loadText() != before)
            continue;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f",
                      slowdownOf(nullptr, std::strtod(before.c_str(), nullptr), 1));
        EXPECT_EQ(d.env.count("KRV_TEST_SLOWDOWN") ? d.env.at("KRV_TEST_SLOWDOWN") : "?",
                  std::string(expected))
            << "a load of " << before << " on one core";
        return;
    }
    FAIL() << "the load changed during each of ten runs";
}

}  // namespace
