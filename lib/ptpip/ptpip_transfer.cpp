#include "ptpip/ptpip_transfer.h"
#include "platform/fd_io.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/debug_log.h"

namespace krv::ptpip {

size_t FdPacketChannel::receiveExact(uint8_t* buffer, size_t count, uint8_t& code) {
    size_t got = 0;
    code = kConnOk;
    while (got < count) {
        const ssize_t r = ::recv(fd_, buffer + got, count - got, 0);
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

// Reads and discards `count` bytes in small pieces.
bool drain(PacketChannel& channel, uint64_t count, uint8_t& code) {
    std::array<uint8_t, 4096> scratch;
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

bool runOperationNoData(PacketChannel& channel, uint8_t* request38, int32_t& counter,
                        uint8_t* response34) {
    applyTransactionId(request38, counter);
    if (!sendLogged(channel, request38, kOperationRequestSize))
        return false;
    std::vector<uint8_t> answer(kMaxControlPacket);
    PacketHeader header;
    if (receiveAnswer(channel, answer.data(), header) != kConnOk)
        return false;
    return takeResponse(answer.data(), header, response34);
}

bool runOperationDataIn(PacketChannel& channel, uint8_t* request38, int32_t& counter,
                        uint8_t* response34, uint8_t* data, size_t capacity, uint32_t& received) {
    received = 0;
    applyTransactionId(request38, counter);
    if (!sendLogged(channel, request38, kOperationRequestSize))
        return false;
    std::vector<uint8_t> answer(kMaxControlPacket);
    int32_t responseLength = 0;
    const uint8_t code =
        receiveBin(channel, answer.data(), data, capacity, received, responseLength);
    if (code != kConnOk) {
        Krv_lib_dbg_Printf(
            "[SEND]: Error Krv_lib_ptpip_Send_Command_Sub ret1 != "
            "KRV_DEF_PTPIP_CONN_ERR_CODE_OK\n");
        return false;
    }
    PacketHeader header;
    if (responseLength > 0) {
        header = parseHeader(answer.data());  // the camera answered without data
    } else if (receiveAnswer(channel, answer.data(), header) != kConnOk) {
        return false;
    }
    return takeResponse(answer.data(), header, response34);
}

bool runOperationDataOut(PacketChannel& channel, uint8_t* request38, int32_t& counter,
                         uint8_t* response34, const uint8_t* data, size_t length) {
    const uint32_t id = applyTransactionId(request38, counter);
    if (!sendLogged(channel, request38, kOperationRequestSize))
        return false;
    if (sendBin(channel, id, data, length) != kConnOk) {
        Krv_lib_dbg_Printf(
            "[SEND]: Error Krv_lib_ptpip_Send_Command_Sub ret1 != "
            "KRV_DEF_PTPIP_CONN_ERR_CODE_OK\n");
        return false;
    }
    std::vector<uint8_t> answer(kMaxControlPacket);
    PacketHeader header;
    if (receiveAnswer(channel, answer.data(), header) != kConnOk)
        return false;
    return takeResponse(answer.data(), header, response34);
}

uint8_t receiveBin(PacketChannel& channel, uint8_t* packet, uint8_t* data, size_t capacity,
                   uint32_t& received, int32_t& responseLength) {
    Krv_lib_dbg_Printf("Start Krv_lib_ptpip_Receive_Bin\n");
    received = 0;
    uint8_t code = kConnOk;
    if (channel.receiveExact(packet, kPacketHeaderSize, code) < kPacketHeaderSize) {
        code = failureCode(code);
        Krv_lib_dbg_Printf(
            "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Start Data Packet1. errCode:%d\n",
            code);
        return code;
    }
    const PacketHeader first = parseHeader(packet);
    if (controlPacketRejected(first))
        return kConnFail;
    const size_t rest = first.length - kPacketHeaderSize;
    if (channel.receiveExact(packet + kPacketHeaderSize, rest, code) < rest) {
        code = failureCode(code);
        Krv_lib_dbg_Printf(
            "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Start Data Packet2. errCode:%d\n",
            code);
        return code;
    }
    if (first.type == kPacketOperationResponse) {
        responseLength = static_cast<int32_t>(first.length);
        return kConnOk;
    }
    if (first.type != kPacketStartData || first.length != kStartDataSize)
        return kConnFail;
    const uint64_t total = getU64(packet + 12);
    Krv_lib_dbg_Printf("Start Data Packet Received\n");
    if (!sendDataAck(channel))
        return kConnFail;

    uint64_t sum = 0;
    for (;;) {
        uint8_t head[kDataPacketHeaderSize];
        if (channel.receiveExact(head, sizeof head, code) < sizeof head) {
            code = failureCode(code);
            Krv_lib_dbg_Printf(
                "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Packet or End Data "
                "Packet. errCode:%d\n",
                code);
            return code;
        }
        const uint32_t length = getU32(head);
        const uint32_t type = getU32(head + 4);
        if ((type != kPacketData && type != kPacketEndData) || length < kDataPacketHeaderSize) {
            return kConnFail;
        }
        const uint64_t payload = length - kDataPacketHeaderSize;
        // The overrun is refused before a byte of it is read.
        if (payload > total - sum) {
            Krv_lib_dbg_Printf("Error Krv_lib_ptpip_Receive_Bin; payload %llu past total %llu\n",
                               static_cast<unsigned long long>(payload),
                               static_cast<unsigned long long>(total));
            return kConnFail;
        }
        const uint64_t keep = sum < capacity ? std::min<uint64_t>(payload, capacity - sum) : 0;
        if (keep > 0 && channel.receiveExact(data + sum, static_cast<size_t>(keep), code) < keep) {
            code = failureCode(code);
            Krv_lib_dbg_Printf(
                "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Payload. errCode:%d\n",
                code);
            return code;
        }
        if (!drain(channel, payload - keep, code)) {
            code = failureCode(code);
            Krv_lib_dbg_Printf(
                "Error Krv_lib_ptpip_Receive_Bin; Failed to receive Data Payload. errCode:%d\n",
                code);
            return code;
        }
        sum += payload;
        if (type == kPacketData) {
            Krv_lib_dbg_Printf("Start Data Packet Received\n");
            if (sum >= total)
                return kConnFail;  // the last bytes belong in End_Data
            continue;
        }
        if (sum != total)
            return kConnFail;
        received = static_cast<uint32_t>(std::min<uint64_t>(sum, capacity));
        return sendDataAck(channel) ? kConnOk : kConnFail;
    }
}

uint8_t sendBin(PacketChannel& channel, uint32_t transactionId, const uint8_t* data,
                size_t length) {
    const auto start = buildStartData(transactionId, length);
    if (!channel.sendAll(start.data(), start.size()))
        return kConnFail;
    std::array<uint8_t, kDataPacketHeaderSize + kDataOutChunk> packet;
    size_t offset = 0;
    while (length - offset > kDataOutChunk) {
        const auto head = buildDataHeader(kPacketData, transactionId, kDataOutChunk);
        std::memcpy(packet.data(), head.data(), head.size());
        std::memcpy(packet.data() + head.size(), data + offset, kDataOutChunk);
        if (!channel.sendAll(packet.data(), packet.size()))
            return kConnFail;
        offset += kDataOutChunk;
    }
    const size_t rest = length - offset;
    const auto head = buildDataHeader(kPacketEndData, transactionId, rest);
    std::memcpy(packet.data(), head.data(), head.size());
    if (rest > 0)
        std::memcpy(packet.data() + head.size(), data + offset, rest);
    return channel.sendAll(packet.data(), head.size() + rest) ? kConnOk : kConnFail;
}

}  // namespace krv::ptpip
