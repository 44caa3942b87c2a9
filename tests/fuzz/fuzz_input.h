// The fuzzer's bytes as the targets consume them: a few choices first, then the stream the
// camera or the network would send.
#pragma once

#include <cstddef>
#include <cstdint>

namespace krv::fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // One byte of choice; 0 once the input is used up.
    uint8_t choice() { return at_ < size_ ? data_[at_++] : 0; }
    // Up to `n` of the remaining bytes.
    size_t take(uint8_t* out, size_t n) {
        size_t got = 0;
        while (got < n && at_ < size_)
            out[got++] = data_[at_++];
        return got;
    }
    size_t left() const { return size_ - at_; }
    const uint8_t* rest() const { return data_ + at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace krv::fuzz
