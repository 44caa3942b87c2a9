// PTP transactions over a USB pipe: command, data and response containers on the bulk pipes,
// events on the interrupt pipe. Owns the bulk-in staging buffer; one transaction at a time
// (the caller serialises). Containers of other transactions (late answers to an abandoned
// one) are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ptp_usb_container.h"
#include "platform/usb_pipe.h"

namespace krv::platform {

class PtpUsbTransport {
public:
    explicit PtpUsbTransport(std::unique_ptr<UsbPipe> pipe);
    PtpUsbTransport(const PtpUsbTransport&) = delete;
    PtpUsbTransport& operator=(const PtpUsbTransport&) = delete;

    PipeStatus sendBlock(const ptpusb::Block& block, const CancelFlag& cancel);
    // One data container: the header and all of `size` bytes.
    PipeStatus sendData(uint16_t code, uint32_t transactionId, const uint8_t* data, uint64_t size,
                        const CancelFlag& cancel);

    // Reads up to the next container of `transactionId`. A data container leaves its payload
    // to readPayload()/skipPayload() and reports its size in `dataSize`; a response is decoded
    // into `response`. Error on a malformed container.
    enum class Next { Data, Response };
    PipeStatus readNext(uint32_t transactionId, Next& kind, uint64_t& dataSize,
                        ptpusb::Block& response, const CancelFlag& cancel);
    // Reads min(n, unread payload) bytes of the current data container.
    PipeStatus readPayload(uint8_t* out, size_t n, size_t& got, const CancelFlag& cancel);
    // Discards the unread payload; `skipped` tells how much.
    PipeStatus skipPayload(uint64_t& skipped, const CancelFlag& cancel);
    uint64_t payloadLeft() const { return payloadLeft_; }

    // One event container from the interrupt pipe.
    PipeStatus readEvent(ptpusb::Block& event, uint32_t timeoutMs);

    PipeStatus resync(const CancelFlag& cancel);
    void close();

private:
    PipeStatus fill(const CancelFlag& cancel);
    PipeStatus take(uint8_t* out, size_t n, const CancelFlag& cancel);
    bool stagedEvent(size_t& length, bool& sound) const;

    std::unique_ptr<UsbPipe> pipe_;
    std::vector<uint8_t> staging_;
    size_t stagingPos_ = 0;
    size_t stagingEnd_ = 0;
    uint64_t payloadLeft_ = 0;
    std::vector<uint8_t> events_;  // interrupt bytes not yet handed out as an event
};

}  // namespace krv::platform
