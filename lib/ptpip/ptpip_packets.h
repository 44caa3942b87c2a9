// The PTP/IP packets of the command and event connections: building what the library sends,
// checking what the camera sends, and joining event packets that arrive in pieces.
//
// Every packet starts with u32 length (header included) and u32 type, little-endian. Nothing
// here does I/O; nothing here allocates by a length read off the wire.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/byte_order.h"

namespace krv::ptpip {

enum PacketType : uint32_t {
    kPacketInitCommandRequest = 1,
    kPacketInitCommandAck = 2,
    kPacketInitEventRequest = 3,
    kPacketInitEventAck = 4,
    kPacketInitFail = 5,
    kPacketOperationRequest = 6,
    kPacketOperationResponse = 7,
    kPacketEvent = 8,
    kPacketStartData = 9,
    kPacketData = 10,
    kPacketEndData = 12,
    kPacketDataAck = 0xFFFFFFFF,  // the camera's own acknowledgement, not in the standard
};

constexpr size_t kPacketHeaderSize = 8;
constexpr size_t kDataPacketHeaderSize = 12;  // length, type, transaction id
constexpr size_t kOperationRequestSize = 38;  // always, whatever the parameter count
constexpr size_t kResponseMinSize = 14;       // code and transaction id
constexpr size_t kResponseMaxSize = 34;       // plus five parameters
constexpr size_t kStartDataSize = 20;
constexpr size_t kInitCommandAckMinSize = 32;
constexpr size_t kInitEventAckSize = 8;
constexpr size_t kInitFailSize = 12;
constexpr size_t kEventMinSize = 10;         // up to the event code
constexpr size_t kEventWithParamSize = 18;   // up to the first parameter
constexpr size_t kMaxControlPacket = 65535;  // receive buffer of every non-data packet
constexpr size_t kDataOutChunk = 400;        // payload of each Data packet the library sends
constexpr uint32_t kProtocolVersion = 0x00010000;

// Byte offsets inside the 38-byte Operation Request.
constexpr size_t kRequestDataPhaseOffset = 8;
constexpr size_t kRequestOpCodeOffset = 12;
constexpr size_t kRequestTransactionOffset = 14;
constexpr size_t kRequestParamsOffset = 18;
// Byte offsets inside an Operation Response.
constexpr size_t kResponseCodeOffset = 8;
constexpr size_t kResponseTransactionOffset = 10;
constexpr size_t kResponseParamsOffset = 14;

constexpr uint32_t kDataPhaseInfoNoneOrIn = 1;
constexpr uint32_t kDataPhaseInfoOut = 2;

using platform::getU16;
using platform::getU32;
using platform::getU64;
using platform::putU16;
using platform::putU32;
using platform::putU64;

struct PacketHeader {
    uint32_t length = 0;
    uint32_t type = 0;
};
PacketHeader parseHeader(const uint8_t* header8);

// Init_Command_Request: 16 0xFF bytes of GUID, the PC name widened one UTF-16 unit per byte
// (bytes above 0x7F as Latin-1), a 0 unit, the protocol version.
std::vector<uint8_t> buildInitCommandRequest(std::string_view pcName);
std::array<uint8_t, 12> buildInitEventRequest(uint32_t connectionNumber);
std::array<uint8_t, kOperationRequestSize> buildOperationRequest(uint32_t dataPhaseInfo,
                                                                 uint16_t opCode,
                                                                 uint32_t transactionId,
                                                                 const uint32_t params[5]);
std::array<uint8_t, kStartDataSize> buildStartData(uint32_t transactionId, uint64_t total);
// The 12-byte head of a Data or End_Data packet carrying `payload` bytes.
std::array<uint8_t, kDataPacketHeaderSize> buildDataHeader(PacketType type, uint32_t transactionId,
                                                           size_t payload);
std::array<uint8_t, kPacketHeaderSize> buildDataAck();

// Whether a packet the camera announced with this type and length is refused before its body
// is read: shorter than its header, longer than the control buffer, or a type whose length
// is fixed and does not fit (Init_Command_Ack under 32, Init_Event_Ack not 8, Operation
// Response outside 14..34, Init_Fail without its reason).
bool controlPacketRejected(const PacketHeader& header);

// The transaction id rule of the command connection, applied to a request's id in place:
// id 1 takes the connection's running counter (a fresh counter keeps 1 and moves to 2); any
// other id, the 0 of OpenSession and GetDeviceInfo included, goes out unchanged and leaves the
// counter alone. Returns the id that goes out.
uint32_t applyTransactionId(uint8_t* request38, int32_t& counter);

// One event packet as the event connection carries it.
struct EventPacket {
    uint32_t length = 0;
    uint16_t code = 0;
    bool hasParam = false;  // the packet reaches the first parameter (18 bytes or more)
    uint32_t param = 0;
};

// Joins the bytes of the event connection into whole packets. Bytes of a packet that is not
// complete yet wait for the next read. A packet announcing less than 10 bytes makes the rest
// of the stream unreadable: what is buffered is dropped. A packet longer than `maxPacket` is
// skipped as it arrives, without being buffered.
class EventAssembler {
public:
    explicit EventAssembler(size_t maxPacket = kMaxControlPacket) : maxPacket_(maxPacket) {}

    // Appends one read and adds every packet it completes to `out`, in order. Returns the
    // number of bytes dropped as unreadable.
    size_t feed(const uint8_t* data, size_t size, std::vector<EventPacket>& out);
    size_t pending() const { return pending_.size(); }

private:
    size_t maxPacket_;
    std::vector<uint8_t> pending_;
    uint64_t skip_ = 0;  // bytes of an over-long packet still to be thrown away
};

// Where an event code goes. The senders themselves are the library core's.
enum class EventSender {
    DeviceReset,         // 0x400B
    StoreAdded,          // 0xC003
    StoreRemoved,        // 0xC004
    StorageInfoChanged,  // 0xC006
    FourK6KDataReady,    // 0xC106
    ChangeNotifyInfo,    // 0xC107
    ObjectAdd,           // 0xC108
    ReqObjTrnsfer,       // 0xC109
    FwupRcv,             // 0xC201
    FwupProgress,        // 0xC203
    FwupResult,          // 0xC204: the result, then RCV
    VendorEvent,         // any other code
};
EventSender eventSenderFor(uint16_t code);
// Only the device reset is raised from a packet that stops before the parameter.
inline bool eventSenderNeedsParam(EventSender s) {
    return s != EventSender::DeviceReset;
}

}  // namespace krv::ptpip
