// Any bytes as what a camera sends on the PTP/IP event connection, in reads of any size: the
// packets are joined and each is dispatched to its sender. Nothing may be read or kept past
// what arrived.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "ptpip/event_channel.h"
#include "ptpip/ptpip_packets.h"

using namespace krv::ptpip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krv::fuzz::Input input(data, size);
    const size_t maxPacket = 64 + input.choice() * 4u;
    EventAssembler assembler(maxPacket);
    std::vector<EventPacket> packets;
    while (input.left() > 0) {
        const size_t piece = 1 + input.choice() % 64;
        std::vector<uint8_t> read(std::min(piece, input.left()));
        input.take(read.data(), read.size());
        assembler.feed(read.data(), read.size(), packets);
    }
    for (const EventPacket& packet : packets) {
        if (packet.length < kEventMinSize)
            __builtin_trap();  // the assembler never makes one
        eventSenderNeedsParam(eventSenderFor(packet.code));
        dispatchEvent(packet, std::string(), "10.77.0.2");
    }
    return 0;
}
