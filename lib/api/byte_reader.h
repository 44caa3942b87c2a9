// A bounds-checked little-endian reader over bytes that came from a camera. A read past the end
// sets a sticky failure and yields zeros, so a parser reads its fields in order and checks ok()
// once at the end. Positions and lengths are 64-bit so that no camera value can wrap them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/byte_order.h"

namespace krv::api {

using platform::getU16;
using platform::getU32;
using platform::getU64;
using platform::putU16;
using platform::putU32;
using platform::putU64;

// Unsigned value of `width` bytes (0, 1, 2 or 4), widened without sign extension.
inline uint32_t loadWidth(const uint8_t* p, uint32_t width) {
    switch (width) {
        case 1:
            return p[0];
        case 2:
            return getU16(p);
        case 4:
            return getU32(p);
        default:
            return 0;
    }
}

class ByteReader {
public:
    ByteReader(const uint8_t* data, uint64_t size) : data_(data), size_(data ? size : 0) {}

    bool ok() const { return ok_; }
    uint64_t position() const { return pos_; }
    uint64_t remaining() const { return ok_ ? size_ - pos_ : 0; }
    const uint8_t* cursor() const { return data_ + pos_; }

    // True when `n` more bytes are there; otherwise the reader fails.
    bool need(uint64_t n) {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return false;
        }
        return true;
    }
    bool skip(uint64_t n) {
        if (!need(n))
            return false;
        pos_ += n;
        return true;
    }
    uint8_t u8() { return need(1) ? data_[pos_++] : 0; }
    uint16_t u16() {
        if (!need(2))
            return 0;
        uint16_t v = getU16(data_ + pos_);
        pos_ += 2;
        return v;
    }
    uint32_t u32() {
        if (!need(4))
            return 0;
        uint32_t v = getU32(data_ + pos_);
        pos_ += 4;
        return v;
    }
    uint64_t u64() {
        if (!need(8))
            return 0;
        uint64_t v = getU64(data_ + pos_);
        pos_ += 8;
        return v;
    }

private:
    const uint8_t* data_;
    uint64_t size_;
    uint64_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace krv::api
