// Plain byte and socket helpers of the simulator's LAN carriers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krv::sim {

inline uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t le64(const uint8_t* p) {
    return static_cast<uint64_t>(le32(p)) | static_cast<uint64_t>(le32(p + 4)) << 32;
}

// A little-endian byte builder.
class Bytes {
public:
    Bytes& u8(uint8_t v) {
        b_.push_back(v);
        return *this;
    }
    Bytes& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    Bytes& u32(uint32_t v) {
        return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16));
    }
    Bytes& u64(uint64_t v) {
        return u32(static_cast<uint32_t>(v)).u32(static_cast<uint32_t>(v >> 32));
    }
    Bytes& append(const uint8_t* p, size_t n) {
        if (n > 0)
            b_.insert(b_.end(), p, p + n);
        return *this;
    }
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b_[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    // Makes the packet announce `length` in its first four bytes and be that long (cut or
    // padded with zeros), for packets of a wrong size.
    void resizeAnnounced(uint32_t length) {
        b_.resize(std::max<size_t>(length, 4), 0);
        patch32(0, length);
        b_.resize(length);
    }
    const uint8_t* data() const { return b_.data(); }
    size_t size() const { return b_.size(); }
    const std::vector<uint8_t>& bytes() const { return b_; }

private:
    std::vector<uint8_t> b_;
};

std::string hex16(uint16_t v);

// A listening TCP socket on address:port (port 0: any, the chosen one in *boundPort); -1 when
// it cannot be had.
int listenTcp(const std::string& address, uint16_t port, uint16_t* boundPort);
// A UDP socket bound to address:port (port 0: any, the chosen one in *boundPort); -1 with
// errno when it cannot be had. `flags` go with the socket type (SOCK_NONBLOCK ...).
int bindUdp(const std::string& address, uint16_t port, uint16_t* boundPort, int flags = 0);
// SO_RCVTIMEO of `ms` milliseconds (0: none).
void setReceiveTimeout(int fd, int ms);

}  // namespace krv::sim
