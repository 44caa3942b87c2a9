// Little-endian byte building for the camera's replies (plain byte helpers, no protocol).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv::sim {

class ByteWriter {
public:
    ByteWriter& u8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    ByteWriter& u16(uint16_t v) { return le(v, 2); }
    ByteWriter& u32(uint32_t v) { return le(v, 4); }
    ByteWriter& u64(uint64_t v) { return le(v, 8); }
    // A value of `width` bytes (0, 1, 2, 4 or 8).
    ByteWriter& le(uint64_t v, unsigned width) {
        for (unsigned i = 0; i < width; ++i)
            bytes_.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    ByteWriter& raw(const std::vector<uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    // A PTP string: a count byte (characters plus the NUL; 0 for an empty string), then UTF-16
    // units. Text longer than 254 characters is cut.
    ByteWriter& ptpString(const std::string& text, bool withNul = true) {
        std::string t = text.substr(0, 254);
        if (t.empty())
            return u8(0);
        u8(uint8_t(t.size() + (withNul ? 1 : 0)));
        for (unsigned char c : t)
            u16(c);
        if (withNul)
            u16(0);
        return *this;
    }
    // Overwrites a u32 at `offset` (for lengths known only at the end).
    void patchU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[offset + i] = uint8_t(v >> (8 * i));
    }

    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace krv::sim
