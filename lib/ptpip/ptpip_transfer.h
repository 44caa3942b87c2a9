// The exchanges of the PTP/IP command and event connections over one byte stream: the Init
// handshakes, an operation with no data, with data from the camera and with data to it.
//
// The stream is a PacketChannel, so that the same code runs over a plain socket, a TLS
// connection and, in the tests, one end of a socketpair. None of these functions takes a lock;
// the caller holds the camera's command lock around an operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ptpip/ptpip_packets.h"

namespace krv::ptpip {

// Results of a receive, as the socket layer reports them.
constexpr uint8_t kConnOk = 0;
constexpr uint8_t kConnFail = 1;     // error, peer closed, or a packet refused
constexpr uint8_t kConnTimeout = 2;  // the receive time-out passed
constexpr uint8_t kConnAborted = 4;  // connection aborted or host down
constexpr uint8_t kConnRetried = 5;  // would-block, read once more

// One connection's byte stream. Blocks up to the connection's own time-outs.
class PacketChannel {
public:
    virtual ~PacketChannel() = default;
    // Receives exactly `count` bytes; returns how many arrived, with the cause in `code` when
    // fewer did.
    virtual size_t receiveExact(uint8_t* buffer, size_t count, uint8_t& code) = 0;
    // Sends all `length` bytes; false when any part could not be sent.
    virtual bool sendAll(const uint8_t* data, size_t length) = 0;
    // True over TLS: the camera expects no data acknowledgements there.
    virtual bool secure() const = 0;
};

// A plain, connected stream socket (or one end of a socketpair). Receive time-outs set on the
// descriptor (SO_RCVTIMEO) show as kConnTimeout. Does not own the descriptor.
class FdPacketChannel : public PacketChannel {
public:
    explicit FdPacketChannel(int fd) : fd_(fd) {}
    size_t receiveExact(uint8_t* buffer, size_t count, uint8_t& code) override;
    bool sendAll(const uint8_t* data, size_t length) override;
    bool secure() const override { return false; }

private:
    int fd_;
};

// Receives one control packet whole into `buffer` (kMaxControlPacket bytes): the header, a
// check of the announced length against the header size, the buffer and the type's fixed
// lengths, then the body. Returns kConnOk or the cause; `header` holds what was announced.
uint8_t receiveControlPacket(PacketChannel& channel, uint8_t* buffer, PacketHeader& header);

// Init_Command_Request / Ack on a connected channel. `status` (set to -1 by the caller) becomes
// 0 on an ack or the reason of an Init_Fail; `connectionNumber` the ack's number, else 0.
void exchangeInitCommand(PacketChannel& channel, std::string_view pcName, int32_t& status,
                         uint32_t& connectionNumber);

// Init_Event_Request / Ack on a connected channel; `status` as above.
void exchangeInitEvent(PacketChannel& channel, uint32_t connectionNumber, int32_t& status);

// What the command connection keeps from one operation to the next. Used under the camera's
// command lock only.
//
// Every packet of the data phase and every Operation Response carries a transaction id; a
// packet whose id is not that of the request in flight is read by its length and thrown away,
// never taken as this operation's. A command that stopped waiting (its receive time-out passed
// between two packets) leaves its transaction `late`: the next operation first drains the
// connection of it, up to its Operation Response, and only then sends its request. A stream
// that cannot be kept in step (a packet cut off or refused, a send that failed, a late
// transaction not drained within `drainLimitMs`, packets of other transactions for longer than
// that while an answer is awaited, the camera gone) is `broken`: every later
// operation fails at once, and the owner closes the connection.
struct CommandStream {
    int32_t counter = 0;  // the transaction counter (applyTransactionId); 0 for a new connection
    bool late = false;
    uint32_t lateId = 0;
    bool broken = false;
    // The command's own limit (library milliseconds) for draining a late transaction and for
    // discarding packets of other transactions; 0: only the receive time-outs bound them.
    uint32_t drainLimitMs = 0;
};

// One operation. `request` is the 38-byte Operation Request; its transaction id is set by the
// stream's counter (applyTransactionId). On success the Operation Response of this transaction
// (only a packet of type 7 counts) is copied into `response`, at most 34 bytes, and the result
// is true; on failure `response` is untouched.
bool runOperationNoData(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                        uint8_t* response34);

// Data from the camera: at most `capacity` bytes go to `data`, the rest of a longer transfer is
// read and thrown away; `received` is the number of bytes kept.
bool runOperationDataIn(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                        uint8_t* response34, uint8_t* data, size_t capacity, uint32_t& received);

// Data to the camera: Start_Data, Data packets of 400 bytes, End_Data with the rest.
bool runOperationDataOut(PacketChannel& channel, uint8_t* request38, CommandStream& stream,
                         uint8_t* response34, const uint8_t* data, size_t length);

// The data-in phase of transaction `transactionId` after its request: either an Operation
// Response at once (no data; its length goes to `responseLength` and the packet stays in
// `packet`, kMaxControlPacket bytes) or Start_Data, Data and End_Data. The announced total
// never sizes an allocation. Returns kConnOk, kConnFail for a protocol fault, or the receive
// code.
uint8_t receiveBin(PacketChannel& channel, CommandStream& stream, uint32_t transactionId,
                   uint8_t* packet, uint8_t* data, size_t capacity, uint32_t& received,
                   int32_t& responseLength);

// The data-out phase for transaction `transactionId`, with `request` (when given) ahead of it in
// the first write. Returns kConnOk or kConnFail.
uint8_t sendBin(PacketChannel& channel, uint32_t transactionId, const uint8_t* data, size_t length,
                const uint8_t* request = nullptr, size_t requestLength = 0);

}  // namespace krv::ptpip
