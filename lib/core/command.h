// The command record every operation builder hands to the dispatcher, and its response.
#pragma once

#include <cstddef>
#include <cstdint>

namespace krv::core {

enum SendCmdDataPhase : uint32_t {
    kDataPhaseIn = 3,    // data from the camera
    kDataPhaseOut = 4,   // data to the camera
    kDataPhaseNone = 5,  // no data phase
};

#pragma pack(push, 1)
struct SendCmdRecord {
    uint16_t opCode = 0;
    uint32_t reserved = 0;
    uint32_t transactionId = 0;
    uint32_t params[5] = {};
    uint32_t paramCount = 0;
    uint32_t dataPhase = 0;
};

struct SendCmdResponse {
    uint16_t responseCode = 0;
    uint32_t reserved = 0;
    uint32_t transactionId = 0;
    uint32_t params[5] = {};
    uint8_t reserved2 = 0;
};
#pragma pack(pop)

static_assert(sizeof(SendCmdRecord) == 38);
static_assert(offsetof(SendCmdRecord, transactionId) == 6);
static_assert(offsetof(SendCmdRecord, paramCount) == 30);
static_assert(offsetof(SendCmdRecord, dataPhase) == 34);
static_assert(sizeof(SendCmdResponse) == 31);
static_assert(offsetof(SendCmdResponse, params) == 10);

constexpr uint16_t kRspOk = 0x2001;
constexpr uint16_t kRspDeviceBusy = 0x2019;
constexpr uint16_t kRspSessionAlreadyOpen = 0x201E;
constexpr uint16_t kRspStoreNotAvailable = 0x2013;

}  // namespace krv::core

// Sends one operation to the camera named by `device_uuid` over USB or the LAN and fills
// `response`. Data-in: up to `inCapacity` bytes go to `inBuffer` and `*inReceived` tells how
// many arrived. Returns 1 when the camera answered with an accepted response code, else 0 with
// the cause in the last error. Not exported.
uint32_t Krv_lib_wpdif_SendCommand(const krv::core::SendCmdRecord& command, uint32_t outLength,
                                   const uint8_t* outBuffer, krv::core::SendCmdResponse& response,
                                   uint32_t inCapacity, uint8_t* inBuffer, uint32_t* inReceived,
                                   const char* device_uuid);
