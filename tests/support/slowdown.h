// How loaded the machine is, as the suite's time scale follows it (time_scale.h): for the tests'
// own limits of real time, which a loaded machine stretches as well.
#pragma once

#include <cstdint>

namespace krv::test {

// How many times over its cores the machine was loaded when the run began (at least 1).
double machineSlowdown();
// A nominal time scale as the machine follows it: `nominal` over the slowdown, at least 1.
uint32_t followingTheMachine(uint32_t nominal);
// The process's nominal scale, before the machine was followed (the suite's, as ctest gave it).
uint32_t nominalTimeScale();

// A limit of `ms` of real time, set for an idle machine, stretched as far as the machine is
// loaded.
inline int slowedMs(int ms) {
    return int(double(ms) * machineSlowdown());
}

}  // namespace krv::test
