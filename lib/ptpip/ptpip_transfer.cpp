#include "ptpip/ptpip_transfer.h"
#include "platform/fd_io.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/debug_log.h"
#include "platform/clock.h"

namespace krv::ptpip {

size_t FdPacketChannel::receiveExact(uint8_t* buffer, size_t count, uint8_t& code) {
    size_t got = 0;
    code = kConnOk;
    while (got < count) {
        // The whole count in one call where it comes within the receive time-out.
        const ssize_t r = ::recv(fd_, buffer + got, count - got, MSG_WAITALL);
        if (r > 0) {
            got += static_cast<size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0) {
            code = kConnFail;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            code = kConnTimeout;
        } else if (errno == ECONNRESET || errno == ECONNABORTED || errno == EHOSTDOWN) {
            code = kConnAborted;
        } else {
            code = kConnFail;
        }
        break;
    }
    return got;
}

bool FdPacketChannel::sendAll(const uint8_t* data, size_t length) {
    return platform::sendAll(fd_, data, length);
}

namespace {

// A short read that reported no cause still failed.
uint8_t failureCode(uint8_t code) {
    return code == kConnOk ? kConnFail : code;
}

// The log lines around a packet sent on the command connection.
bool sendLogged(PacketChannel& channel, const uint8_t* packet, size_t length) {
    Krv_lib_dbg_Printf("[SEND]: Start Krv_lib_ptpip_Send_Command_Sub\n");
    if (channel.sendAll(packet, length))
        return true;
    Krv_lib_dbg_Printf("[SEND]: Error Krv_lib_ptpip_Send_Command_Sub count_bytes < 0\n");
    Krv_lib_dbg_Printf("[SEND]: End Krv_lib_ptpip_Send_Command_Sub ret=%d\n", 1);
    return false;
}

// Header, length checks, then body: the answer to a request on either connection.
uint8_t receiveAnswer(PacketChannel& channel, uint8_t* buffer, PacketHeader& header) {
    uint8_t code = kConnOk;
    if (channel.receiveExact(buffer, kPacketHeaderSize, code) < kPacketHeaderSize) {
        Krv_lib_dbg_Printf(
            "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Common PTP-IP Header\n");
        return failureCode(code);
    }
    header = parseHeader(buffer);
    if (controlPacketRejected(header)) {
        Krv_lib_dbg_Printf("Error Krv_lib_ptpip_Receive_Bin; packet type %u length %u refused\n",
                           header.type, header.length);
        return kConnFail;
    }
    const size_t rest = header.length - kPacketHeaderSize;
    if (channel.receiveExact(buffer + kPacketHeaderSize, rest, code) < rest) {
        Krv_lib_dbg_Printf(
            "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Ack/Response Packet\n");
        return failureCode(code);
    }
    return kConnOk;
}

bool sendDataAck(PacketChannel& channel) {
    if (channel.secure())
        return true;
    const auto ack = buildDataAck();
    return channel.sendAll(ack.data(), ack.size());
}

// Reads and discards `count` bytes.
bool drain(PacketChannel& channel, uint64_t count, uint8_t& code) {
    if (count == 0)
        return true;
    std::vector<uint8_t> scratch(static_cast<size_t>(std::min<uint64_t>(count, 64 * 1024)));
    while (count > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, scratch.size()));
        if (channel.receiveExact(scratch.data(), n, code) < n)
            return false;
        count -= n;
    }
    return true;
}

// Copies a received Operation Response into the caller's 34-byte buffer.
bool takeResponse(const uint8_t* packet, const PacketHeader& header, uint8_t* response34) {
    if (header.type != kPacketOperationResponse) {
        Krv_lib_dbg_Printf("Error Krv_lib_ptpip_Receive_Bin; packet type %u is no response\n",
                           header.type);
        return false;
    }
    std::memcpy(response34, packet, std::min<size_t>(header.length, kResponseMaxSize));
    return true;
}

}  // namespace

uint8_t receiveControlPacket(PacketChannel& channel, uint8_t* buffer, PacketHeader& header) {
    return receiveAnswer(channel, buffer, header);
}

namespace {

// Sends an Init request and reads the answer into `answer`: the ack of `ackType` gives status 0,
// an Init_Fail its reason; anything else leaves status as it was. True on the ack.
bool exchangeInit(PacketChannel& channel, const uint8_t* request, size_t size, uint32_t ackType,
                  int32_t& status, std::vector<uint8_t>& answer) {
    if (!sendLogged(channel, request, size))
        return false;
    answer.assign(kMaxControlPacket, 0);
    PacketHeader header;
    if (receiveAnswer(channel, answer.data(), header) != kConnOk)
        return false;
    if (header.type == kPacketInitFail)
        status = static_cast<int32_t>(getU32(answer.data() + 8));
    if (header.type != ackType)
        return false;
    status = 0;
    return true;
}

}  // namespace

void exchangeInitCommand(PacketChannel& channel, std::string_view pcName, int32_t& status,
                         uint32_t& connectionNumber) {
    const std::vector<uint8_t> request = buildInitCommandRequest(pcName);
    std::vector<uint8_t> answer;
    const bool acked = exchangeInit(channel, request.data(), request.size(), kPacketInitCommandAck,
                                    status, answer);
    connectionNumber = acked ? getU32(answer.data() + 8) : 0;
}

void exchangeInitEvent(PacketChannel& channel, uint32_t connectionNumber, int32_t& status) {
    const auto request = buildInitEventRequest(connectionNumber);
    std::vector<uint8_t> answer;
    exchangeInit(channel, request.data(), request.size(), kPacketInitEventAck, status, answer);
}

namespace {

// A packet of the command connection as far as it has been read: for Data and End_Data the
// 12-byte head (the payload follows on the stream), for every other type the whole packet.
struct Packet {
    PacketHeader header;
    bool hasTransaction = false;  // Operation Response, Start_Data, Data, End_Data
    uint32_t transactionId = 0;
};

// The texts a failed read logs, as each step of the exchange names it.
struct ReadText {
    const char* header;
    const char* body;
};
constexpr ReadText kAnswerText{
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Common PTP-IP Header\n",
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Ack/Response Packet\n"};
constexpr ReadText kStartText{
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Start Data Packet1. errCode:%d\n",
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Start Data Packet2. errCode:%d\n"};
constexpr ReadText kDataText{
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Packet or End Data Packet. "
    "errCode:%d\n",
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Packet or End Data Packet. "
    "errCode:%d\n"};
constexpr const char* kPayloadText =
    "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Payload. errCode:%d\n";

// Reads the rest of a packet already begun; any shortfall leaves the stream out of step.
uint8_t readRest(PacketChannel& channel, CommandStream& stream, uint8_t* buffer, size_t count) {
    uint8_t code = kConnOk;
    if (channel.receiveExact(buffer, count, code) < count) {
        stream.broken = true;
        return failureCode(code);
    }
    return kConnOk;
}

// The next packet of the command connection into `buffer` (kMaxControlPacket bytes).
// kConnTimeout: nothing of a packet arrived within the receive time-out, the stream is still
// in step. Any other failure breaks the stream.
uint8_t readPacket(PacketChannel& channel, CommandStream& stream, uint8_t* buffer, Packet& packet,
                   const ReadText& text) {
    uint8_t code = kConnOk;
    const size_t got = channel.receiveExact(buffer, kPacketHeaderSize, code);
    if (got < kPacketHeaderSize) {
        code = failureCode(code);
        Krv_lib_dbg_Printf(text.header, code);
        if (got != 0 || code != kConnTimeout)
            stream.broken = true;
        return code;
    }
    packet = Packet{};
    packet.header = parseHeader(buffer);
    const uint32_t type = packet.header.type;
    size_t rest = 0;
    if (type == kPacketData || type == kPacketEndData) {
        if (packet.header.length < kDataPacketHeaderSize) {
            stream.broken = true;
            return kConnFail;
        }
        rest = kDataPacketHeaderSize - kPacketHeaderSize;
    } else if (type == kPacketStartData) {
        if (packet.header.length != kStartDataSize) {
            stream.broken = true;
            return kConnFail;
        }
        rest = kStartDataSize - kPacketHeaderSize;
    } else {
        if (controlPacketRejected(packet.header)) {
            Krv_lib_dbg_Printf(
                "Error Krv_lib_ptpip_Receive_Bin; packet type %u length %u refused\n", type,
                packet.header.length);
            stream.broken = true;
            return kConnFail;
        }
        rest = packet.header.length - kPacketHeaderSize;
    }
    code = readRest(channel, stream, buffer + kPacketHeaderSize, rest);
    if (code != kConnOk) {
        Krv_lib_dbg_Printf(text.body, code);
        return code;
    }
    switch (type) {
        case kPacketOperationResponse:
            packet.hasTransaction = true;
            packet.transactionId = getU32(buffer + kResponseTransactionOffset);
            break;
        case kPacketStartData:
        case kPacketData:
        case kPacketEndData:
            packet.hasTransaction = true;
            packet.transactionId = getU32(buffer + 8);
            break;
        default:
            break;
    }
    return kConnOk;
}

// Throws away a packet that is not the answer being waited for: the payload of a data packet
// is read off the stream, and the camera gets the acknowledgements it waits for, so that it
// goes on to the end of that transaction. Ends the late transaction at its response.
bool discard(PacketChannel& channel, CommandStream& stream, const Packet& packet, bool& logged) {
    if (!logged) {
        Krv_lib_dbg_Printf(
            "Krv_lib_ptpip_Receive_Bin; packets of transaction %u discarded (type %u)\n",
            packet.transactionId, packet.header.type);
        logged = true;
    }
    const uint32_t type = packet.header.type;
    if (type == kPacketData || type == kPacketEndData) {
        uint8_t code = kConnOk;
        if (!drain(channel, packet.header.length - kDataPacketHeaderSize, code)) {
            stream.broken = true;
            return false;
        }
    }
    if ((type == kPacketStartData || type == kPacketEndData) && !sendDataAck(channel)) {
        stream.broken = true;
        return false;
    }
    if (type == kPacketOperationResponse && stream.late && packet.transactionId == stream.lateId)
        stream.late = false;
    return true;
}

// The next packet of transaction `id`; packets of any other transaction are thrown away. A
// receive time-out leaves the transaction late. A camera that goes on sending packets of other
// transactions past the command's own limit holds the command no longer: the stream is taken
// as out of step and given up.
uint8_t nextPacketOf(PacketChannel& channel, CommandStream& stream, uint32_t id, uint8_t* buffer,
                     Packet& packet, const ReadText& text) {
    bool logged = false;
    const uint32_t start = platform::tickCount();
    for (;;) {
        const uint8_t code = readPacket(channel, stream, buffer, packet, text);
        if (code == kConnTimeout && !stream.broken) {
            stream.late = true;
            stream.lateId = id;
        }
        if (code != kConnOk)
            return code;
        if (!packet.hasTransaction || packet.transactionId == id)
            return kConnOk;
        if (!discard(channel, stream, packet, logged))
            return kConnFail;
        if (stream.drainLimitMs != 0 && platform::elapsedSince(start) >= stream.drainLimitMs) {
            Krv_lib_dbg_Printf(
                "Krv_lib_ptpip_Receive_Bin; transaction %u still answered by others after "
                "%u ms, connection given up\n",
                id, stream.drainLimitMs);
            stream.broken = true;
            return kConnFail;
        }
    }
}

// Reads off what a late transaction still sends, up to its Operation Response. False (and the
// stream broken) when that does not come within the limits.
bool drainLate(PacketChannel& channel, CommandStream& stream) {
    if (stream.broken)
        return false;
    if (!stream.late)
        return true;
    std::vector<uint8_t> buffer(kMaxControlPacket);
    const uint32_t start = platform::tickCount();
    bool logged = false;
    while (stream.late) {
        if (stream.drainLimitMs != 0 && platform::elapsedSince(start) >= stream.drainLimitMs) {
            stream.broken = true;
            break;
        }
        Packet packet;
        const uint8_t code = readPacket(channel, stream, buffer.data(), packet, kAnswerText);
        if (code != kConnOk) {
            stream.broken = true;  // a late answer that does not come leaves nothing to wait for
            break;
        }
        if (!discard(channel, stream, packet, logged))
            break;
    }
    if (stream.broken) {
        Krv_lib_dbg_Printf(
            "Krv_lib_ptpip_Receive_Bin; transaction %u not drained, connection "
            "given up\n",
            stream.lateId);
        return false;
    }
    return true;
}

// Before a request: the stream must be in step.
bool ready(PacketChannel& channel, CommandStream& stream) {
    return drainLate(channel, stream);
}

// The request itself; a send that fails leaves the camera with part of a packet.
bool sendRequest(PacketChannel& channel, CommandStream& stream, const uint8_t* request38) {
    if (sendLogged(channel, request38, kOperationRequestSize))
        return true;
    stream.broken = true;
    return false;
}

// The answer of transaction `id`: its Operation Response.
bool receiveResponse(PacketChannel& channel, CommandStream& stream, uint32_t id,
                     std::vector<uint8_t>& answer, uint8_t* response34) {
    Packet packet;
    if (nextPacketOf(channel, stream, id, answer.data(), packet, kAnswerText) != kConnOk)
        return false;
    if (!takeResponse(answer.data(), packet.header, response34)) {
        stream.broken = true;  // the data of a phase nobody reads
        return false;
    }
    return true;
}

}  // namespace

bool runOperationNoData(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                        uint8_t* response34) {
    if (!ready(channel, stream))
        return false;
    const uint32_t id = applyTransactionId(request38, stream.counter);
    if (!sendRequest(channel, stream, request38))
        return false;
    std::vector<uint8_t> answer(kMaxControlPacket);
    return receiveResponse(channel, stream, id, answer, response34);
}

bool runOperationDataIn(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                        uint8_t* response34, uint8_t* data, size_t capacity, uint32_t& received) {
    received = 0;
    if (!ready(channel, stream))
        return false;
    const uint32_t id = applyTransactionId(request38, stream.counter);
    if (!sendRequest(channel, stream, request38))
        return false;
    std::vector<uint8_t> answer(kMaxControlPacket);
    int32_t responseLength = 0;
    const uint8_t code =
        receiveBin(channel, stream, id, answer.data(), data, capacity, received, responseLength);
    if (code != kConnOk) {
        Krv_lib_dbg_Printf(
            "[SEND]: Error Krv_lib_ptpip_Send_Command_Sub ret1 != "
            "KRV_DEF_PTPIP_CONN_ERR_CODE_OK\n");
        received = 0;
        return false;
    }
    if (responseLength > 0) {
        // The camera answered without data.
        return takeResponse(answer.data(), parseHeader(answer.data()), response34);
    }
    if (!receiveResponse(channel, stream, id, answer, response34)) {
        received = 0;
        return false;
    }
    return true;
}

bool runOperationDataOut(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                         uint8_t* response34, const uint8_t* data, size_t length) {
    if (!ready(channel, stream))
        return false;
    const uint32_t id = applyTransactionId(request38, stream.counter);
    Krv_lib_dbg_Printf("[SEND]: Start Krv_lib_ptpip_Send_Command_Sub\n");
    // The request goes out in the same write as its data: a request sent alone would hold the
    // data back until the camera acknowledged it.
    if (sendBin(channel, id, data, length, request38, kOperationRequestSize) != kConnOk) {
        Krv_lib_dbg_Printf(
            "[SEND]: Error Krv_lib_ptpip_Send_Command_Sub ret1 != "
            "KRV_DEF_PTPIP_CONN_ERR_CODE_OK\n");
        stream.broken = true;
        return false;
    }
    std::vector<uint8_t> answer(kMaxControlPacket);
    return receiveResponse(channel, stream, id, answer, response34);
}

uint8_t receiveBin(PacketChannel& channel, CommandStream& stream, uint32_t transactionId,
                   uint8_t* packet, uint8_t* data, size_t capacity, uint32_t& received,
                   int32_t& responseLength) {
    Krv_lib_dbg_Printf("Start Krv_lib_ptpip_Receive_Bin\n");
    received = 0;
    Packet first;
    uint8_t code = nextPacketOf(channel, stream, transactionId, packet, first, kStartText);
    if (code != kConnOk)
        return code;
    if (first.header.type == kPacketOperationResponse) {
        responseLength = static_cast<int32_t>(first.header.length);
        return kConnOk;
    }
    if (first.header.type != kPacketStartData) {
        stream.broken = true;
        return kConnFail;
    }
    const uint64_t total = getU64(packet + 12);
    Krv_lib_dbg_Printf("Start Data Packet Received\n");
    if (!sendDataAck(channel)) {
        stream.broken = true;
        return kConnFail;
    }

    uint64_t sum = 0;
    for (;;) {
        Packet head;
        code = nextPacketOf(channel, stream, transactionId, packet, head, kDataText);
        if (code != kConnOk)
            return code;
        const uint32_t type = head.header.type;
        if (type != kPacketData && type != kPacketEndData) {
            stream.broken = true;
            return kConnFail;
        }
        const uint64_t payload = head.header.length - kDataPacketHeaderSize;
        // The overrun is refused before a byte of it is read.
        if (payload > total - sum) {
            Krv_lib_dbg_Printf("Error Krv_lib_ptpip_Receive_Bin; payload %llu past total %llu\n",
                               static_cast<unsigned long long>(payload),
                               static_cast<unsigned long long>(total));
            stream.broken = true;
            return kConnFail;
        }
        const uint64_t keep = sum < capacity ? std::min<uint64_t>(payload, capacity - sum) : 0;
        code =
            keep > 0 ? readRest(channel, stream, data + sum, static_cast<size_t>(keep)) : kConnOk;
        if (code == kConnOk && !drain(channel, payload - keep, code)) {
            stream.broken = true;
            code = failureCode(code);
        }
        if (code != kConnOk) {
            Krv_lib_dbg_Printf(kPayloadText, code);
            return code;
        }
        sum += payload;
        if (type == kPacketData) {
            Krv_lib_dbg_Printf("Start Data Packet Received\n");
            if (sum >= total) {
                stream.broken = true;
                return kConnFail;  // the last bytes belong in End_Data
            }
            continue;
        }
        if (sum != total) {
            stream.broken = true;
            return kConnFail;
        }
        received = static_cast<uint32_t>(std::min<uint64_t>(sum, capacity));
        if (!sendDataAck(channel)) {
            stream.broken = true;
            return kConnFail;
        }
        return kConnOk;
    }
}

uint8_t sendBin(PacketChannel& channel, uint32_t transactionId, const uint8_t* data, size_t length,
                const uint8_t* request, size_t requestLength) {
    // The packets keep their small payloads; many of them go out in one large write, the first
    // write with the request and Start_Data ahead of them.
    constexpr size_t kPacket = kDataPacketHeaderSize + kDataOutChunk;
    constexpr size_t kPacketsPerWrite = 512;
    const auto start = buildStartData(transactionId, length);
    const size_t packets = length / kDataOutChunk + 1;
    std::vector<uint8_t> batch(requestLength + start.size() +
                               std::min(packets, kPacketsPerWrite) * kPacket);
    size_t used = 0;
    if (requestLength > 0) {
        std::memcpy(batch.data(), request, requestLength);
        used += requestLength;
    }
    std::memcpy(batch.data() + used, start.data(), start.size());
    used += start.size();
    size_t offset = 0;
    for (;;) {
        const bool last = length - offset <= kDataOutChunk;
        const size_t n = last ? length - offset : kDataOutChunk;
        const auto head = buildDataHeader(last ? kPacketEndData : kPacketData, transactionId, n);
        std::memcpy(batch.data() + used, head.data(), head.size());
        if (n > 0)
            std::memcpy(batch.data() + used + head.size(), data + offset, n);
        used += head.size() + n;
        offset += n;
        if (last || batch.size() - used < kPacket) {
            if (!channel.sendAll(batch.data(), used))
                return kConnFail;
            used = 0;
        }
        if (last)
            return kConnOk;
    }
}

}  // namespace krv::ptpip
