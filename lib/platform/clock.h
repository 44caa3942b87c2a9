// The library's one clock. Every wait and tick read goes through it so that tests can run
// multi-second time-outs quickly: KRVPTPIF_TIME_SCALE (a divisor, default 1) makes library
// time pass that many times faster than real time. Constants in the code stay real values.
#pragma once

#include <chrono>
#include <cstdint>

namespace krv::platform {

// The divisor from KRVPTPIF_TIME_SCALE, read once; at least 1.
uint32_t timeScale();
// Another divisor from now on (0 counts as 1), the ticks running on from where they are. For
// tests whose cases need a time of their own in one process; only while no library thread
// waits.
void setTimeScale(uint32_t scale);

// Library milliseconds since an arbitrary start, wrapping like a 32-bit tick counter.
uint32_t tickCount();

// Real duration of `ms` library milliseconds (at least 1 microsecond when ms > 0).
std::chrono::microseconds realDuration(uint32_t ms);

// Sleeps `ms` library milliseconds.
void sleepMs(uint32_t ms);

// Library milliseconds since `start` (a tickCount() value), tolerant of wrap-around.
inline uint32_t elapsedSince(uint32_t start) {
    return tickCount() - start;
}

}  // namespace krv::platform
