// How loaded the machine is, as the suite's time scale follows it (time_scale.h): for the tests'
// own limits of real time, which a loaded machine stretches as well.
#pragma once

#include <cstdint>

namespace krv::test {

// The most the slowdown counts: beyond it the suite's nominal scale (a twentieth) could not
// fall further anyway, and a slowdown given as 1e6 must still leave every bound finite.
inline constexpr double kMostSlowdown = 20;
// The longest a bound stretches to (a bound set longer stays as it is): ctest ends a case at
// 120 s, so that a hang still fails by the test's own bound, with its message, first.
inline constexpr int kLongestStretchedMs = 100000;

// How many times over its cores the machine was loaded when the run began (at least 1, at most
// kMostSlowdown).
double machineSlowdown();
// A nominal time scale as the machine follows it: `nominal` over the slowdown, at least 1.
uint32_t followingTheMachine(uint32_t nominal);
// The process's nominal scale, before the machine was followed (the suite's, as ctest gave it).
uint32_t nominalTimeScale();

// The rule itself, for the run's first process (time_scale.cpp) and its tests; the scripts'
// (time_scale.sh) is the same.
//
// The slowdown: `given` (KRV_TEST_SLOWDOWN) when set, else the 1-minute `load` over the `cores`
// the process may run on; at least 1, at most kMostSlowdown, to two decimals (the children read
// it as text).
double slowdownOf(const char* given, double load, int cores);
// `nominal` over `slowdown`, at least 1.
uint32_t scaleFollowing(uint32_t nominal, double slowdown);
// `ms` times `factor` (at least 1), at most kLongestStretchedMs unless `ms` is longer itself.
int stretchedBy(int ms, double factor);
// The cores this process may run on (its CPU affinity, which taskset and cgroups' cpusets
// narrow), at least 1.
int usableCores();

// A limit of `ms` of real time, set for an idle machine, stretched as far as the machine is
// loaded.
inline int slowedMs(int ms) {
    return stretchedBy(ms, machineSlowdown());
}

}  // namespace krv::test
