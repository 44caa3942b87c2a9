// The suite's time scale follows the machine (see time_scale.h). Linked into every test
// program, so that its scale is decided before the library or the simulator reads it: they read
// KRVPTPIF_TIME_SCALE once, at their first wait. The scripts' rule (time_scale.sh) is the same;
// change both together.
#include "support/slowdown.h"

#include <unistd.h>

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

// The 1-minute load over the cores.
double loadOverCores() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? load / double(cores) : 1;
}

// A slowdown as text with two decimals (the form the children read), at least 1.
std::string slowdownText(double slowdown) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", slowdown > 1 ? slowdown : 1.0);
    return text;
}

struct Decided {
    double slowdown;
    uint32_t nominal;
};

uint32_t divided(uint32_t nominal, double slowdown) {
    const double scale = double(nominal) / slowdown;
    return scale >= 1 ? uint32_t(scale) : 1;
}

Decided decide() {
    const char* given = std::getenv(kSlowdown);
    const std::string text = slowdownText(given != nullptr && *given != '\0'
                                              ? std::strtod(given, nullptr)
                                              : loadOverCores());
    const double slowdown = std::strtod(text.c_str(), nullptr);
    if (const char* inherited = std::getenv(kNominal); inherited != nullptr)
        return {slowdown, scaleOf(inherited)};
    const char* scale = std::getenv(kScale);
    const uint32_t nominal = scaleOf(scale);
    ::setenv(kSlowdown, text.c_str(), 1);
    ::setenv(kNominal, std::to_string(nominal).c_str(), 1);
    if (scale != nullptr)
        ::setenv(kScale, std::to_string(divided(nominal, slowdown)).c_str(), 1);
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

double machineSlowdown() {
    return decided().slowdown;
}

uint32_t followingTheMachine(uint32_t nominal) {
    return divided(nominal == 0 ? 1 : nominal, machineSlowdown());
}

uint32_t nominalTimeScale() {
    return decided().nominal;
}

}  // namespace krv::test
