/*
 * Turns steady-clock time since kStart into library time: real microseconds times the scale,
 * divided by 1000, plus an offset. Tick reads multiply by the scale and waits divide by it, so
 * both speed up alike. The scale and the offset are shared atomics, and a change of scale has to
 * adjust both.
 */
#include "platform/clock.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace krv::platform {

namespace {
const auto kStart = std::chrono::steady_clock::now();

uint32_t readScale() {
    const char* text = std::getenv("KRVPTPIF_TIME_SCALE");
    if (text == nullptr || *text == '\0')
        return 1;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    // Text with no leading number, 0 and values above 100000 fall back to 1, so realDuration never
    // divides by zero; "10x" still gives 10.
    if (end == text || value == 0 || value > 100000)
        return 1;
    return static_cast<uint32_t>(value);
}

std::atomic<uint32_t>& scaleValue() {
    static std::atomic<uint32_t> scale{readScale()};
    return scale;
}
// Library ms added to the ticks so that they run on without a jump where the scale changed.
std::atomic<int64_t> gTickOffset{0};

int64_t realMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 kStart)
        .count();
}
}  // namespace

uint32_t timeScale() {
    return scaleValue().load(std::memory_order_relaxed);
}

void setTimeScale(uint32_t scale) {
    const uint32_t next = scale == 0 ? 1 : scale;
    const int64_t us = realMicroseconds();
    const int64_t now = us * timeScale() / 1000 + gTickOffset.load();
    // Picks the offset at which the new scale yields the same tick: at 2000000 us, going from 1 to
    // 10, it is 2000 - 20000 = -18000.
    gTickOffset.store(now - us * next / 1000);
    scaleValue().store(next);
}

uint32_t tickCount() {
    const int64_t libraryMs = realMicroseconds() * timeScale() / 1000 +
                              gTickOffset.load(std::memory_order_relaxed);
    return static_cast<uint32_t>(libraryMs);
}

std::chrono::microseconds realDuration(uint32_t ms) {
    if (ms == 0)
        return std::chrono::microseconds(0);
    uint64_t us = static_cast<uint64_t>(ms) * 1000 / timeScale();
    return std::chrono::microseconds(us == 0 ? 1 : us);
}

void sleepMs(uint32_t ms) {
    std::this_thread::sleep_for(realDuration(ms));
}

}  // namespace krv::platform
