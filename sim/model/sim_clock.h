// The simulator's time: camera delays are given in camera milliseconds and pass
// KRVPTPIF_TIME_SCALE times faster, like the library's, so that a test's timings line up.
#pragma once

#include <chrono>
#include <cstdint>

namespace krv::sim {

uint32_t simTimeScale();
std::chrono::microseconds simDuration(uint32_t ms);

}  // namespace krv::sim
