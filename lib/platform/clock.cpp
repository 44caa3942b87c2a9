#include "platform/clock.h"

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
    if (end == text || value == 0 || value > 100000)
        return 1;
    return static_cast<uint32_t>(value);
}
}  // namespace

uint32_t timeScale() {
    static const uint32_t scale = readScale();
    return scale;
}

uint32_t tickCount() {
    auto real = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - kStart);
    uint64_t libraryMs = static_cast<uint64_t>(real.count()) * timeScale() / 1000;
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
