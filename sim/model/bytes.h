// Little-endian writers and readers for the simulator's replies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv::sim {

// The value of one hexadecimal digit, or -1.
inline int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline uint16_t getU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// A PTP string: u8 count of UTF-16 units with the terminator, then the units (ASCII here).
inline void putPtpString(std::vector<uint8_t>& out, const std::string& text) {
    if (text.empty()) {
        out.push_back(0);
        return;
    }
    const size_t n = text.size() < 254 ? text.size() : 254;
    out.push_back(static_cast<uint8_t>(n + 1));
    for (size_t i = 0; i < n; ++i)
        putU16(out, static_cast<unsigned char>(text[i]));
    putU16(out, 0);
}
inline void putU16Array(std::vector<uint8_t>& out, const std::vector<uint16_t>& values) {
    putU32(out, static_cast<uint32_t>(values.size()));
    for (uint16_t v : values)
        putU16(out, v);
}

}  // namespace krv::sim
