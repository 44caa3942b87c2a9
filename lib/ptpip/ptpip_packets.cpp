/*
 * Lays out the outgoing PTP/IP packets byte by byte, judges announced packet headers before their
 * bodies are read, numbers requests, and cuts the event stream into packets. The builders are pure
 * functions that return finished buffers. State lives in two places: the caller's transaction
 * counter, which applyTransactionId advances, and EventAssembler, whose unfinished bytes and skip
 * count carry over from one feed to the next. Nothing here locks, so calls sharing either one must
 * be serialised by the caller.
 */
#include "ptpip/ptpip_packets.h"

#include <algorithm>
#include <cstring>

#include "core/debug_log.h"

namespace krv::ptpip {

PacketHeader parseHeader(const uint8_t* header8) {
    return {getU32(header8), getU32(header8 + 4)};
}

std::vector<uint8_t> buildInitCommandRequest(std::string_view pcName) {
    // The name takes two bytes per character plus a two-byte terminator: "cam" gives 8 + 16 + 2 *
    // 4 + 4 = 36 bytes.
    const size_t length = kPacketHeaderSize + 16 + 2 * (pcName.size() + 1) + 4;
    std::vector<uint8_t> packet(length, 0);
    putU32(packet.data(), static_cast<uint32_t>(length));
    putU32(packet.data() + 4, kPacketInitCommandRequest);
    std::memset(packet.data() + 8, 0xFF, 16);
    uint8_t* name = packet.data() + 24;
    // The unsigned type keeps bytes above 0x7F from being sign-extended: 0xE9 goes out as 0x00E9,
    // not 0xFFE9.
    for (unsigned char c : pcName) {
        putU16(name, c);
        name += 2;
    }
    putU16(name, 0);
    // name has stopped at the terminator, so the version starts two bytes further on and fills the
    // last four bytes of the packet.
    putU32(name + 2, kProtocolVersion);
    return packet;
}

std::array<uint8_t, 12> buildInitEventRequest(uint32_t connectionNumber) {
    std::array<uint8_t, 12> packet{};
    putU32(packet.data(), 12);
    putU32(packet.data() + 4, kPacketInitEventRequest);
    putU32(packet.data() + 8, connectionNumber);
    return packet;
}

std::array<uint8_t, kOperationRequestSize> buildOperationRequest(uint32_t dataPhaseInfo,
                                                                 uint16_t opCode,
                                                                 uint32_t transactionId,
                                                                 const uint32_t params[5]) {
    std::array<uint8_t, kOperationRequestSize> packet{};
    putU32(packet.data(), kOperationRequestSize);
    putU32(packet.data() + 4, kPacketOperationRequest);
    putU32(packet.data() + kRequestDataPhaseOffset, dataPhaseInfo);
    putU16(packet.data() + kRequestOpCodeOffset, opCode);
    putU32(packet.data() + kRequestTransactionOffset, transactionId);
    for (int i = 0; i < 5; ++i)
        putU32(packet.data() + kRequestParamsOffset + 4 * i, params[i]);
    return packet;
}

std::array<uint8_t, kStartDataSize> buildStartData(uint32_t transactionId, uint64_t total) {
    std::array<uint8_t, kStartDataSize> packet{};
    putU32(packet.data(), kStartDataSize);
    putU32(packet.data() + 4, kPacketStartData);
    putU32(packet.data() + 8, transactionId);
    putU64(packet.data() + 12, total);
    return packet;
}

std::array<uint8_t, kDataPacketHeaderSize> buildDataHeader(PacketType type, uint32_t transactionId,
                                                           size_t payload) {
    std::array<uint8_t, kDataPacketHeaderSize> header{};
    // The length field counts the head too: a 400-byte payload is announced as 412, an empty
    // End_Data as 12.
    putU32(header.data(), static_cast<uint32_t>(kDataPacketHeaderSize + payload));
    putU32(header.data() + 4, type);
    putU32(header.data() + 8, transactionId);
    return header;
}

std::array<uint8_t, kPacketHeaderSize> buildDataAck() {
    std::array<uint8_t, kPacketHeaderSize> packet{};
    putU32(packet.data(), kPacketHeaderSize);
    putU32(packet.data() + 4, kPacketDataAck);
    return packet;
}

bool controlPacketRejected(const PacketHeader& header) {
    // The lower bound lets a receiver subtract the header size without wrapping below zero; the
    // upper one keeps the whole packet within a buffer of kMaxControlPacket bytes.
    if (header.length < kPacketHeaderSize || header.length > kMaxControlPacket)
        return true;
    switch (header.type) {
        case kPacketInitCommandAck:
            return header.length < kInitCommandAckMinSize;
        case kPacketInitEventAck:
            return header.length != kInitEventAckSize;
        case kPacketOperationResponse:
            return header.length < kResponseMinSize || header.length > kResponseMaxSize;
        case kPacketInitFail:
            return header.length < kInitFailSize;
        // Other types have no length rule of their own here; the general bounds above are their
        // only check.
        default:
            return false;
    }
}

uint32_t applyTransactionId(uint8_t* request38, int32_t& counter) {
    uint8_t* field = request38 + kRequestTransactionOffset;
    uint32_t id = getU32(field);
    if (id != 1)
        return id;
    // A counter of 0 means no number has been handed out yet. Starting there, three requests with
    // id 1 go out as 1, 2 and 3, and leave the counter at 2, 3 and 4.
    if (counter != 0) {
        id = static_cast<uint32_t>(counter);
        // The addition is done unsigned because signed overflow would be undefined; after
        // 0xFFFFFFFF the counter returns to 0 and so counts as fresh again.
        counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1);
        putU32(field, id);
    } else {
        counter = 2;
    }
    return id;
}

size_t EventAssembler::feed(const uint8_t* data, size_t size, std::vector<EventPacket>& out) {
    size_t dropped = 0;
    // The rest of an over-long packet must go first, because its bytes would otherwise be read as
    // the length of a new packet.
    if (skip_ > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(skip_, size));
        skip_ -= n;
        data += n;
        size -= n;
        dropped += n;
    }
    pending_.insert(pending_.end(), data, data + size);

    size_t pos = 0;
    // Four bytes are enough to read a length; fewer stay in pending_ until the next feed.
    while (pending_.size() - pos >= 4) {
        const uint32_t length = getU32(pending_.data() + pos);
        const size_t available = pending_.size() - pos;
        if (length < kEventMinSize) {
            Krv_lib_dbg_Printf(
                "EventThread: packet length %u below its header, %zu bytes dropped\r\n", length,
                available);
            // Without a usable length there is no way to find where the next packet begins, so
            // everything buffered is given up.
            dropped += available;
            pos = pending_.size();
            break;
        }
        if (length > maxPacket_) {
            Krv_lib_dbg_Printf("EventThread: packet length %u too long, skipped\r\n", length);
            // With a limit of 65535, a packet of 70000 bytes of which 1000 have arrived drops
            // those 1000 and leaves 69000 in skip_. If it has arrived whole, skip_ becomes 0 and
            // the loop goes on with the packet behind it.
            const size_t here = std::min<uint64_t>(length, available);
            skip_ = static_cast<uint64_t>(length) - here;
            dropped += here;
            pos += here;
            continue;
        }
        if (available < length)
            break;
        const uint8_t* p = pending_.data() + pos;
        EventPacket packet;
        packet.length = length;
        packet.code = getU16(p + 8);
        // The parameter occupies bytes 14 to 17, so it is read only from 18 bytes on; a 14-byte
        // event is still delivered, with hasParam false and param 0.
        if (length >= kEventWithParamSize) {
            packet.hasParam = true;
            packet.param = getU32(p + 14);
        }
        out.push_back(packet);
        pos += length;
    }
    // Consumed bytes are removed once, after the loop, so that pos stays a valid offset throughout
    // and the remainder is moved a single time.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(pos));
    return dropped;
}

EventSender eventSenderFor(uint16_t code) {
    switch (code) {
        case 0x400B:
            return EventSender::DeviceReset;
        case 0xC003:
            return EventSender::StoreAdded;
        case 0xC004:
            return EventSender::StoreRemoved;
        case 0xC006:
            return EventSender::StorageInfoChanged;
        case 0xC106:
            return EventSender::FourK6KDataReady;
        case 0xC107:
            return EventSender::ChangeNotifyInfo;
        case 0xC108:
            return EventSender::ObjectAdd;
        case 0xC109:
            return EventSender::ReqObjTrnsfer;
        case 0xC201:
            return EventSender::FwupRcv;
        case 0xC203:
            return EventSender::FwupProgress;
        case 0xC204:
            return EventSender::FwupResult;
        // An unlisted code is not an error; it is passed on as a vendor event.
        default:
            return EventSender::VendorEvent;
    }
}

}  // namespace krv::ptpip
