// The suite's time scale follows the machine (see time_scale.h). Linked into every test
// program, so that its scale is decided before the library or the simulator reads it: they read
// KRVPTPIF_TIME_SCALE once, at their first wait. The scripts' rule (time_scale.sh) is the same;
// change both together.
#include "support/slowdown.h"

#include <sched.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace krv::test {

namespace {

constexpr const char* kScale = "KRVPTPIF_TIME_SCALE";
// The machine's slowdown: read by the run's first test process, or given by the user.
constexpr const char* kSlowdown = "KRV_TEST_SLOWDOWN";
// The nominal scale, set with the followed one by the run's first test process: its children
// keep what it decided.
constexpr const char* kNominal = "KRV_TEST_NOMINAL_TIME_SCALE";

// A scale as the library reads one (1 when unset or out of range).
uint32_t scaleOf(const char* text) {
    if (text == nullptr || *text == '\0')
        return 1;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return end == text || value == 0 || value > 100000 ? 1 : uint32_t(value);
}

// The 1-minute load.
double machineLoad() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

// A slowdown as text with two decimals (the form the children read).
std::string slowdownText(double slowdown) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", slowdown);
    return text;
}

struct Decided {
    double slowdown;
    uint32_t nominal;
};

Decided decide() {
    const double slowdown = slowdownOf(std::getenv(kSlowdown), machineLoad(), usableCores());
    if (const char* inherited = std::getenv(kNominal); inherited != nullptr)
        return {slowdown, scaleOf(inherited)};
    const char* scale = std::getenv(kScale);
    const uint32_t nominal = scaleOf(scale);
    ::setenv(kSlowdown, slowdownText(slowdown).c_str(), 1);
    ::setenv(kNominal, std::to_string(nominal).c_str(), 1);
    if (scale != nullptr)
        ::setenv(kScale, std::to_string(scaleFollowing(nominal, slowdown)).c_str(), 1);
    return {slowdown, nominal};
}

const Decided& decided() {
    static const Decided value = decide();
    return value;
}

// Before main and before the static objects of the program's own code.
__attribute__((constructor(101))) void followTheMachine() {
    decided();
}

}  // namespace

double slowdownOf(const char* given, double load, int cores) {
    double slowdown = 1;
    if (given != nullptr && *given != '\0') {
        char* end = nullptr;
        slowdown = std::strtod(given, &end);
        if (*end != '\0')
            slowdown = 1;
    } else if (cores > 0) {
        slowdown = load / double(cores);
    }
    // What is not a finite number counts as 1 (a bound made of NaN or infinity never expires).
    if (!std::isfinite(slowdown) || slowdown < 1)
        slowdown = 1;
    if (slowdown > kMostSlowdown)
        slowdown = kMostSlowdown;
    return std::strtod(slowdownText(slowdown).c_str(), nullptr);
}

uint32_t scaleFollowing(uint32_t nominal, double slowdown) {
    const double scale = double(nominal) / (slowdown > 1 ? slowdown : 1);
    return scale >= 1 ? uint32_t(scale) : 1;
}

int stretchedBy(int ms, double factor) {
    if (!(factor > 1) || ms >= kLongestStretchedMs)
        return ms;
    const double stretched = double(ms) * factor;
    return stretched < kLongestStretchedMs ? int(stretched) : kLongestStretchedMs;
}

int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? int(online) : 1;
}

double machineSlowdown() {
    return decided().slowdown;
}

uint32_t followingTheMachine(uint32_t nominal) {
    return scaleFollowing(nominal == 0 ? 1 : nominal, machineSlowdown());
}

uint32_t nominalTimeScale() {
    return decided().nominal;
}

}  // namespace krv::test
