// The one way every camera operation goes: a USB command worker or a PTP/IP Operation Request.
#include "core/command.h"
#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "core/transport_hooks.h"
#include "core/usb_command.h"

using namespace krv::core;

namespace {

// Fills a PTP/IP request from the command and hands it to the transport hook that fits the data
// phase. The result is 1 only when the hook reports 1 and the camera answers with OK or "session
// already open". This function sets no error code itself.
uint32_t sendLan(const SendCmdRecord& cmd, uint32_t outLength, const uint8_t* outBuffer,
                 SendCmdResponse& response, uint32_t inCapacity, uint8_t* inBuffer,
                 uint32_t* inReceived, const char* uuid) {
    OperationRequest request;
    // The field only tells data going to the camera (2) from the rest (1), so a command that reads
    // data and one without a data phase both send 1.
    request.dataPhaseInfo = cmd.dataPhase == kDataPhaseOut ? 2 : 1;
    request.opCode = cmd.opCode;
    // These two operation codes send their transaction id as given, 0 included. 0x1002 with id 0
    // goes out with 0, while 0x1003 with id 0 goes out with 1.
    const bool keepsId = cmd.opCode == 0x1001 || cmd.opCode == 0x1002;
    // 1 asks the transport for the connection's running transaction counter.
    request.transactionId = keepsId || cmd.transactionId != 0 ? cmd.transactionId : 1;
    for (int i = 0; i < 5; ++i)
        request.params[i] = cmd.params[i];
    OperationResponse answer{};
    const NetworkTransport& lan = networkTransport();
    // Stays 0 when the hook for the phase is not set, so a missing transport ends like a failed
    // exchange.
    uint8_t sent = 0;
    if (cmd.dataPhase == kDataPhaseIn) {
        if (lan.sendDataIn != nullptr)
            sent = lan.sendDataIn(request, answer, inCapacity, inBuffer, inReceived, uuid);
    } else if (cmd.dataPhase == kDataPhaseNone) {
        if (lan.sendNoData != nullptr)
            sent = lan.sendNoData(request, answer, uuid);
    } else if (lan.sendDataOut != nullptr) {
        sent = lan.sendDataOut(request, answer, outLength, outBuffer, uuid);
    }
    // Without an answer `response` is left as the caller passed it, so its fields mean nothing
    // after this return.
    if (sent != 1)
        return 0;
    response.responseCode = answer.responseCode;
    response.reserved = 0;
    response.transactionId = answer.transactionId;
    for (int i = 0; i < 5; ++i)
        response.params[i] = answer.params[i];
    response.reserved2 = 0;
    // The answer has been copied by now: after a refusal the result is 0, but the caller can still
    // read the camera's response code.
    return answer.responseCode == kRspOk || answer.responseCode == kRspSessionAlreadyOpen ? 1 : 0;
}

uint32_t sendUsb(const SendCmdRecord& cmd, uint32_t outLength, const uint8_t* outBuffer,
                 SendCmdResponse& response, uint32_t inCapacity, uint8_t* inBuffer,
                 uint32_t* inReceived, const char* uuid) {
    const DeviceHandlerPtr record = findFirstRecord(uuid, ConnectionType::Usb);
    // No record is not a refusal in itself: isDeviceOpened then answers from the staging slots,
    // which lets commands through while a connect has not yet listed its camera.
    const bool recordClosing = record && record->closing;
    if (libraryState().closing.load() != 0 || recordClosing || !isDeviceOpened(uuid)) {
        Krv_lib_dbg_Printf("Exit now device closed or not opened !!! \r\n");
        setError(KRV_ERR_DEVICE_CLOSING);
        return 0;
    }
    // Clears the process-wide and the per-call error, so that a code left by an earlier command is
    // not taken for this one's.
    setError(0);
    uint32_t error = 0;
    // Any value other than 2 and 3 selects the first variant.
    switch (libraryState().retryType.load()) {
        case 2:
            return Krv_lib_wpdif_SendCommand_Sub_Type2(&cmd, outLength, outBuffer, &response,
                                                       inCapacity, inBuffer, inReceived, uuid,
                                                       &error);
        case 3:
            return Krv_lib_wpdif_SendCommand_Sub_Type3(&cmd, outLength, outBuffer, &response,
                                                       inCapacity, inBuffer, inReceived, uuid,
                                                       &error);
        default:
            return Krv_lib_wpdif_SendCommand_Sub_Type1(&cmd, outLength, outBuffer, &response,
                                                       inCapacity, inBuffer, inReceived, uuid,
                                                       &error);
    }
}

}  // namespace

// Checks the data phase, sends the command over the camera's own transport and returns 1 or 0. For
// a LAN camera the record's command lock is held for the whole exchange.
uint32_t Krv_lib_wpdif_SendCommand(const SendCmdRecord& command, uint32_t outLength,
                                   const uint8_t* outBuffer, SendCmdResponse& response,
                                   uint32_t inCapacity, uint8_t* inBuffer, uint32_t* inReceived,
                                   const char* device_uuid) {
    const char* name = "Krv_lib_wpdif_SendCommand";
    Krv_lib_dbg_Printf("Enter %s \r\n", name);
    // Read once, so the record lookup and the branch below agree even if the connection type
    // changes meanwhile.
    const ConnectionType transport = transportOf(device_uuid);
    DeviceHandlerPtr record = findLastRecord(device_uuid, transport);
    // Null for a USB camera or an unknown uuid. The local copy keeps the lock alive until its
    // release, even if the record is unlinked meanwhile.
    std::shared_ptr<CommandLock> lock = record ? record->commandLock : nullptr;
    Handler_WaitSemaphore(lock);
    uint32_t result = 0;
    // The release below is an explicit call, so each path has to reach it: a `return` inside this
    // block would leave the camera's lock taken.
    try {
        const uint32_t phase = command.dataPhase;
        if (phase != kDataPhaseIn && phase != kDataPhaseOut && phase != kDataPhaseNone) {
            // Refused before anything is sent: no transport knows what to do with it.
            setError(KRV_ERR_BAD_ARGUMENT);
        } else if (transport == ConnectionType::Lan) {
            result = sendLan(command, outLength, outBuffer, response, inCapacity, inBuffer,
                             inReceived, device_uuid);
        } else {
            result = sendUsb(command, outLength, outBuffer, response, inCapacity, inBuffer,
                             inReceived, device_uuid);
        }
    } catch (...) {
        setError(KRV_ERR_EXCEPTION);
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", name);
        result = 0;
    }
    Handler_ReleaseSemaphore(lock);
    // Only logged; a removal noticed here does not change the result.
    if (libraryState().deviceRemoved.load() != 0) {
        Krv_lib_dbg_Printf("bOnEvent_Device_Removed is TRUE %s \r\n", name);
    }
    Krv_lib_dbg_Printf("Exit %s bRet:0x%x \r\n", name, result);
    return result;
}
