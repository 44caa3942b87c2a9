// The USB carrier's socket frames, {u32 payload length, u8 channel, payload}: what the carrier
// and a peer bridged to it (the tests' emulated USB bus) exchange. The library's socket pipe
// keeps its own copy: it checks the simulator rather than trusting it.
#pragma once

#include <cstdint>

namespace krv::sim::usbframe {

enum Channel : uint8_t {
    kHello = 0,
    kBulk = 1,
    kInterrupt = 2,
    kControl = 3,
    kInterruptGoesOn = 4,
};
// The control channel's requests, each {u8 request, u32 value}.
enum Control : uint8_t { kOpen = 1, kCancel = 2, kCancelAck = 3, kStall = 4 };

}  // namespace krv::sim::usbframe
