// Any bytes as what a USB camera sends on its bulk-in and interrupt pipes, in transfers of any
// size: the containers of a transaction (data of any length, the response), containers of
// other transactions in between, and events. The transport must stay inside its buffers.
#include <algorithm>
#include <memory>
#include <vector>

#include "fuzz_input.h"
#include "platform/ptp_usb_container.h"
#include "platform/ptp_usb_transport.h"

using namespace krv::platform;

namespace {

// Plays a USB camera whose bytes are the fuzz input and runs the transport against it. The input
// is used twice: first whole by the container decoders, then through FuzzPipe, which cuts it into
// transfers that each start with a choice byte. Pipe and entry function share one Input, so the
// loops can stop when it is used up. Transactions are read first, and events get what remains.
class FuzzPipe : public UsbPipe {
public:
    explicit FuzzPipe(krv::fuzz::Input& input) : input_(input) {}
    PipeStatus bulkOut(const uint8_t*, size_t, const CancelFlag&, bool) override {
        return PipeStatus::Ok;
    }
    PipeStatus bulkIn(uint8_t* buffer, size_t capacity, size_t& received,
                      const CancelFlag&) override {
        return transfer(buffer, capacity, received);
    }
    PipeStatus interruptIn(uint8_t* buffer, size_t capacity, size_t& received, uint32_t) override {
        // A used-up input looks like a quiet interrupt pipe, not like an unplugged camera; on
        // bulk-in it stays a disconnect.
        const PipeStatus status = transfer(buffer, capacity, received);
        return status == PipeStatus::Disconnected ? PipeStatus::Timeout : status;
    }
    PipeStatus resync(const CancelFlag&) override { return PipeStatus::Ok; }
    void close() override {}

private:
    PipeStatus transfer(uint8_t* buffer, size_t capacity, size_t& received) {
        if (input_.left() == 0)
            return PipeStatus::Disconnected;
        const size_t piece = 1 + input_.choice() * 8u;
        // The smaller of the two keeps the write inside the caller's buffer, however large the
        // chosen transfer is.
        received = input_.take(buffer, std::min(piece, capacity));
        return PipeStatus::Ok;
    }
    // Not owned: the Input has to outlive the pipe, which holds because it is declared before the
    // transport.
    krv::fuzz::Input& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // Whole containers as they are decoded.
        std::vector<uint8_t> bytes(data, data + size);
        ptpusb::Header header;
        ptpusb::decodeHeader(bytes.data(), bytes.size(), header);
        ptpusb::Block block;
        // Both flag values run over the same bytes, the second into a block already used by the
        // first.
        ptpusb::decodeBlock(bytes.data(), bytes.size(), block, false);
        ptpusb::decodeBlock(bytes.data(), bytes.size(), block, true);
    }
    krv::fuzz::Input input(data, size);
    PtpUsbTransport transport(std::make_unique<FuzzPipe>(input));
    const CancelFlag cancel{false};
    for (int step = 0; step < 16 && input.left() > 0; ++step) {
        PtpUsbTransport::Next kind{};
        uint64_t dataSize = 0;
        ptpusb::Block response;
        if (transport.readNext(1, kind, dataSize, response, cancel) != PipeStatus::Ok)
            break;
        if (kind == PtpUsbTransport::Next::Response)
            break;
        // The announced size comes from the input and can be huge, so the buffer is capped: of
        // 10000 bytes at most 4096 are read here and the rest is left to skipPayload.
        std::vector<uint8_t> part(std::min<uint64_t>(dataSize, 4096));
        size_t got = 0;
        if (transport.readPayload(part.data(), part.size(), got, cancel) != PipeStatus::Ok)
            break;
        uint64_t skipped = 0;
        // Passes over what is left of the payload, so that the next round starts at a container.
        if (transport.skipPayload(skipped, cancel) != PipeStatus::Ok)
            break;
    }
    ptpusb::Block event;
    for (int i = 0; i < 4 && input.left() > 0; ++i)
        transport.readEvent(event, 1);
    return 0;
}
