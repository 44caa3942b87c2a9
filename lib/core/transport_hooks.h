// What the library core calls in the transports. The USB side is the core's own; the network
// transport fills its entry points once, when the library is loaded (setNetworkTransport), so
// that the core knows nothing of how the network side is built. Until it has, every entry is
// null and the core treats the network as absent.
#pragma once

#include <cstdint>
#include <string>

#include "core/library_state.h"
#include "krvptpif.h"

struct PtpipDeviceInfo;  // the found-camera record of the public header

namespace krv::core {

// For every USB device record: unregister events, release the device objects and close the
// record's device command lock. Records stay in the list.
void finishUsbDevices();

#pragma pack(push, 1)
// The PTP/IP Operation Request the dispatcher builds (38 bytes).
struct OperationRequest {
    uint32_t length = 38;
    uint32_t type = 6;
    uint32_t dataPhaseInfo = 1;  // 1: no data or data-in; 2: data-out
    uint16_t opCode = 0;
    uint32_t transactionId = 0;
    uint32_t params[5] = {};
};
// The Operation Response as the transport returns it (34 bytes).
struct OperationResponse {
    uint32_t length = 0;
    uint32_t type = 0;
    uint16_t responseCode = 0;
    uint32_t transactionId = 0;
    uint32_t params[5] = {};
};
#pragma pack(pop)
static_assert(sizeof(OperationRequest) == 38);
static_assert(sizeof(OperationResponse) == 34);

// What the core keeps of a found camera when it connects it; read under the found-camera
// table's lock, so that the record never points into a table a later search replaces.
struct FoundCamera {
    PtpipDeviceInfo* info = nullptr;  // the table entry, for the transport's own calls
    std::string serial;
    std::string addressText;
    bool tls = false;
    std::string caFilePath;
};

// Where a live-view frame goes: the caller's pointers, the rooms in the sizes on entry.
struct LiveViewOutputs {
    KRV_STRUCT_LIVEVIEW_INFO* info = nullptr;
    uint32_t* infoSize = nullptr;
    uint16_t* posture = nullptr;
    uint32_t* postureSize = nullptr;
    int* rollPitch = nullptr;
    uint32_t* rollPitchSize = nullptr;
    uint8_t* image = nullptr;  // holds 1 MiB
    uint32_t* imageLength = nullptr;
};

struct NetworkTransport {
    // Each takes the camera's per-device network lock, sends the request and receives the
    // response (and the data phase); 1 on success with `response` filled, else 0 and
    // `response` untouched. DataIn stores at most `inCapacity` bytes and their number in
    // *inReceived.
    uint8_t (*sendNoData)(const OperationRequest& request, OperationResponse& response,
                          const char* device_uuid) = nullptr;
    uint8_t (*sendDataIn)(const OperationRequest& request, OperationResponse& response,
                          uint32_t inCapacity, uint8_t* inBuffer, uint32_t* inReceived,
                          const char* device_uuid) = nullptr;
    uint8_t (*sendDataOut)(const OperationRequest& request, OperationResponse& response,
                           uint32_t outLength, const uint8_t* outBuffer,
                           const char* device_uuid) = nullptr;
    // Starts the LAN search; results arrive through the network callbacks.
    uint8_t (*startSearch)() = nullptr;
    // The found camera of `index`, under the found-camera table's lock; false when none.
    bool (*foundCamera)(uint32_t index, FoundCamera& camera) = nullptr;
    // Access request of `mode` (1, 2, 3): 0 granted, 1 refused or unanswered, 0x100000 plus
    // the TLS verification result when a secure connection could not be verified.
    uint32_t (*requestAccess)(PtpipDeviceInfo* info, const PcNameRecord& pcName, const char* value2,
                              const char* value3, uint16_t mode) = nullptr;
    // Opens the command connection for the camera that will be known as `device_uuid`;
    // *result 0 and *connectionNumber on success, *result non-zero on failure.
    void (*openCommand)(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                        int* connectionNumber) = nullptr;
    // Opens the event connection with that connection number and starts the event thread.
    void (*openEvents)(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                       uint32_t connectionNumber) = nullptr;
    // Asks the camera's state once and starts its keep-alive thread.
    uint8_t (*startKeepAlive)(const char* device_uuid) = nullptr;
    // Closes the camera's network side (live view, command and event connections, keep-alive).
    uint8_t (*closeCamera)(const char* device_uuid) = nullptr;
    // Shuts the command connection of the camera down without waiting for its lock, so that a
    // command in flight ends at once; close and Finish call it before they take their locks.
    // A null uuid (Finish): every camera's, and a running search ends too.
    void (*abortCommands)(const char* device_uuid) = nullptr;
    // Ends the whole network side at Finish.
    void (*finish)() = nullptr;
    // LAN live view. Start and stop: 0 done (stop: also when none ran), 4 no connected camera
    // has the uuid, another value for a failure. The frame: 1 the newest frame was copied, 0
    // none (*error 0x40004), 4 no connected camera has the uuid (outputs untouched).
    uint32_t (*startLiveView)(const char* device_uuid) = nullptr;
    uint32_t (*stopLiveView)(const char* device_uuid) = nullptr;
    uint32_t (*liveViewFrame)(const LiveViewOutputs& out, const char* device_uuid,
                              uint32_t* error) = nullptr;
};

// Called once by the network transport when the library is loaded.
void setNetworkTransport(const NetworkTransport& transport);
const NetworkTransport& networkTransport();

}  // namespace krv::core
