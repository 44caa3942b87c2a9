/*
 * Turns camera milliseconds into real microseconds by dividing by a scale read once from the
 * environment and then kept for the process.
 */
#include "model/sim_clock.h"

#include <cstdlib>

namespace krv::sim {

uint32_t simTimeScale() {
    static const uint32_t scale = [] {
        const char* text = std::getenv("KRVPTPIF_TIME_SCALE");
        if (text == nullptr || *text == '\0')
            return 1u;
        unsigned long value = std::strtoul(text, nullptr, 10);
        return value == 0 || value > 100000 ? 1u : static_cast<uint32_t>(value);
    }();
    return scale;
}

std::chrono::microseconds simDuration(uint32_t ms) {
    uint64_t us = static_cast<uint64_t>(ms) * 1000 / simTimeScale();
    // A nonzero delay stays at least 1 us: 1 ms at scale 100000 would divide to 0.
    return std::chrono::microseconds(ms != 0 && us == 0 ? 1 : us);
}

}  // namespace krv::sim
