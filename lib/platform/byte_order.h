// Little-endian reads and writes of wire integers.
#pragma once

#include <cstdint>

namespace krv::platform {

inline uint16_t getU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline uint32_t getU32(const uint8_t* p) {
    // Each byte is widened before its shift: as a promoted int, a p[3] of 0x80 or more shifted by
    // 24 would reach the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void putU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint64_t getU64(const uint8_t* p) {
    // The high half is widened first, because shifting a 32-bit value by 32 is undefined.
    return getU32(p) | uint64_t(getU32(p + 4)) << 32;
}
inline void putU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void putU64(uint8_t* p, uint64_t v) {
    putU32(p, static_cast<uint32_t>(v));
    putU32(p + 4, static_cast<uint32_t>(v >> 32));
}

}  // namespace krv::platform
