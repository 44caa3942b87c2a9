#include "platform/ptp_usb_transport.h"

#include <algorithm>
#include <cstring>

namespace krv::platform {
namespace {

// A multiple of every USB max-packet size, so that a transfer never overflows.
constexpr size_t kStagingSize = 64 * 1024;
constexpr size_t kEventCapacity = 64;

}  // namespace

PtpUsbTransport::PtpUsbTransport(std::unique_ptr<UsbPipe> pipe)
    : pipe_(std::move(pipe)), staging_(kStagingSize) {}

PipeStatus PtpUsbTransport::sendBlock(const ptpusb::Block& block, const CancelFlag& cancel) {
    std::vector<uint8_t> bytes = ptpusb::encodeBlock(block);
    return pipe_->bulkOut(bytes.data(), bytes.size(), cancel);
}

PipeStatus PtpUsbTransport::sendData(uint16_t code, uint32_t transactionId, const uint8_t* data,
                                     uint64_t size, const CancelFlag& cancel) {
    if (size > ptpusb::kMaxContainerLength - ptpusb::kHeaderSize)
        return PipeStatus::Error;
    // The header with the first bytes as one staging-sized transfer (a multiple of every
    // max-packet size, so the container goes on in the next one); the rest straight from the
    // caller's bytes.
    const size_t head = static_cast<size_t>(std::min<uint64_t>(size, kStagingSize - ptpusb::kHeaderSize));
    std::vector<uint8_t> first(ptpusb::kHeaderSize + head);
    uint8_t header[ptpusb::kHeaderSize];
    ptpusb::encodeDataHeader(header, code, transactionId, size);
    std::memcpy(first.data(), header, sizeof header);
    if (head != 0)
        std::memcpy(first.data() + ptpusb::kHeaderSize, data, head);
    PipeStatus status = pipe_->bulkOut(first.data(), first.size(), cancel, size == head);
    if (status != PipeStatus::Ok || size == head)
        return status;
    return pipe_->bulkOut(data + head, static_cast<size_t>(size - head), cancel);
}

PipeStatus PtpUsbTransport::fill(const CancelFlag& cancel) {
    if (stagingPos_ < stagingEnd_)
        return PipeStatus::Ok;
    size_t got = 0;
    PipeStatus status = pipe_->bulkIn(staging_.data(), staging_.size(), got, cancel);
    if (status != PipeStatus::Ok)
        return status;
    stagingPos_ = 0;
    stagingEnd_ = got;
    return PipeStatus::Ok;
}

PipeStatus PtpUsbTransport::take(uint8_t* out, size_t n, const CancelFlag& cancel) {
    while (n > 0) {
        PipeStatus status = fill(cancel);
        if (status != PipeStatus::Ok)
            return status;
        size_t chunk = std::min(n, stagingEnd_ - stagingPos_);
        if (out != nullptr) {
            std::memcpy(out, staging_.data() + stagingPos_, chunk);
            out += chunk;
        }
        stagingPos_ += chunk;
        n -= chunk;
    }
    return PipeStatus::Ok;
}

PipeStatus PtpUsbTransport::readNext(uint32_t transactionId, Next& kind, uint64_t& dataSize,
                                     ptpusb::Block& response, const CancelFlag& cancel) {
    for (;;) {
        if (payloadLeft_ != 0) {
            uint64_t skipped = 0;
            PipeStatus status = skipPayload(skipped, cancel);
            if (status != PipeStatus::Ok)
                return status;
        }
        uint8_t head[ptpusb::kHeaderSize];
        PipeStatus status = take(head, sizeof head, cancel);
        if (status != PipeStatus::Ok)
            return status;
        ptpusb::Header header;
        if (!ptpusb::decodeHeader(head, sizeof head, header))
            return PipeStatus::Error;
        if (header.type == ptpusb::kData) {
            // 0xFFFFFFFF (more than 4 GiB) is never expected from a camera here.
            if (header.length == 0xFFFFFFFFu)
                return PipeStatus::Error;
            payloadLeft_ = header.length - ptpusb::kHeaderSize;
            if (header.transactionId != transactionId)
                continue;  // a late reply: skip it
            kind = Next::Data;
            dataSize = payloadLeft_;
            return PipeStatus::Ok;
        }
        if (header.type != ptpusb::kResponse)
            return PipeStatus::Error;
        const size_t rest = header.length - ptpusb::kHeaderSize;
        if (rest > 4 * ptpusb::kMaxParams || rest % 4 != 0)
            return PipeStatus::Error;
        uint8_t whole[ptpusb::kHeaderSize + 4 * ptpusb::kMaxParams];
        std::memcpy(whole, head, sizeof head);
        status = take(whole + ptpusb::kHeaderSize, rest, cancel);
        if (status != PipeStatus::Ok)
            return status;
        if (header.transactionId != transactionId)
            continue;
        if (!ptpusb::decodeBlock(whole, header.length, response))
            return PipeStatus::Error;
        kind = Next::Response;
        dataSize = 0;
        return PipeStatus::Ok;
    }
}

PipeStatus PtpUsbTransport::readPayload(uint8_t* out, size_t n, size_t& got,
                                        const CancelFlag& cancel) {
    got = 0;
    size_t wanted = static_cast<size_t>(std::min<uint64_t>(n, payloadLeft_));
    // What is staged first; then whole staging-sized pieces go from the pipe straight into
    // `out` (a multiple of every max-packet size, inside this container); the tail is staged.
    size_t staged = std::min(wanted, stagingEnd_ - stagingPos_);
    if (staged != 0) {
        std::memcpy(out, staging_.data() + stagingPos_, staged);
        stagingPos_ += staged;
    }
    size_t done = staged;
    while (wanted - done >= kStagingSize) {
        const size_t piece = (wanted - done) / kStagingSize * kStagingSize;
        size_t received = 0;
        PipeStatus status = pipe_->bulkIn(out + done, piece, received, cancel);
        if (status != PipeStatus::Ok) {
            payloadLeft_ -= done;
            return status;
        }
        done += received;
    }
    PipeStatus status = take(out + done, wanted - done, cancel);
    if (status != PipeStatus::Ok)
        return status;
    payloadLeft_ -= wanted;
    got = wanted;
    return PipeStatus::Ok;
}

PipeStatus PtpUsbTransport::skipPayload(uint64_t& skipped, const CancelFlag& cancel) {
    skipped = 0;
    while (payloadLeft_ > 0) {
        PipeStatus status = fill(cancel);
        if (status != PipeStatus::Ok)
            return status;
        size_t chunk =
            static_cast<size_t>(std::min<uint64_t>(payloadLeft_, stagingEnd_ - stagingPos_));
        stagingPos_ += chunk;
        payloadLeft_ -= chunk;
        skipped += chunk;
    }
    return PipeStatus::Ok;
}

// The header of the first event staged, when it is whole and sound; `sound` false when the
// stream is lost (a length no event container has).
bool PtpUsbTransport::stagedEvent(size_t& length, bool& sound) const {
    sound = true;
    if (events_.size() < ptpusb::kHeaderSize)
        return false;
    ptpusb::Header header;
    if (!ptpusb::decodeHeader(events_.data(), events_.size(), header) ||
        header.length > kEventCapacity) {
        sound = false;
        return false;
    }
    length = header.length;
    return length <= events_.size();
}

PipeStatus PtpUsbTransport::readEvent(ptpusb::Block& event, uint32_t timeoutMs) {
    for (;;) {
        // A whole container already here goes first; the bytes after it stay for the next.
        size_t length = 0;
        bool sound = true;
        if (stagedEvent(length, sound)) {
            const bool ok = ptpusb::decodeBlock(events_.data(), length, event) &&
                            event.type == ptpusb::kEvent;
            events_.erase(events_.begin(), events_.begin() + static_cast<ptrdiff_t>(length));
            return ok ? PipeStatus::Ok : PipeStatus::Error;
        }
        if (!sound) {
            events_.clear();
            return PipeStatus::Error;
        }
        // No more than the room left: a transfer that ends only when the buffer is full
        // (events of whole packets) leaves the bytes beyond it with the pipe for the next read.
        // Staged is always part of one event, a whole number of packets, so the room is too.
        const size_t room = kEventCapacity - events_.size();
        if (room == 0) {
            events_.clear();  // never: a full buffer holds a whole event
            return PipeStatus::Error;
        }
        uint8_t buffer[kEventCapacity];
        size_t got = 0;
        const PipeStatus status = pipe_->interruptIn(buffer, room, got, timeoutMs);
        got = std::min(got, room);
        events_.insert(events_.end(), buffer, buffer + got);
        const bool whole = stagedEvent(length, sound);
        if (status == PipeStatus::Timeout) {
            // Bytes of a transfer that goes on (an event of whole packets) are kept and joined.
            if (whole || !sound)
                continue;
            return PipeStatus::Timeout;
        }
        if (status != PipeStatus::Ok)
            return status;
        if (!whole && !events_.empty()) {
            events_.clear();  // the transfer ended inside a container
            return PipeStatus::Error;
        }
        if (events_.empty())
            return PipeStatus::Timeout;  // an empty transfer
    }
}

PipeStatus PtpUsbTransport::resync(const CancelFlag& cancel) {
    stagingPos_ = stagingEnd_ = 0;
    payloadLeft_ = 0;
    return pipe_->resync(cancel);
}

void PtpUsbTransport::close() {
    pipe_->close();
}

}  // namespace krv::platform
