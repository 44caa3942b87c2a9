// The camera's vendor session, the USB command settings and the extended device id.
#include <cstring>
#include <vector>

#include "core/command.h"
#include "core/data_phase.h"
#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "krvptpif.h"
#include "platform/byte_order.h"

using namespace krv::core;

namespace {

constexpr uint16_t kOpOpenSession = 0x1002;
constexpr uint16_t kOpVendorOpen = 0x9102;
constexpr uint16_t kOpVendorClose = 0x9103;
constexpr uint16_t kOpExtDeviceId = 0x9104;
// Equal to 1 MiB plus 31 bytes (0x100000 + 0x1F). Data-in session commands offer this much room,
// while a data-out one sends just 31 bytes.
constexpr uint32_t kSessionBufferIn = 0x10001F;
constexpr uint32_t kSessionBufferOut = 31;
constexpr uint32_t kDeviceIdBufferIn = 0x100028;
constexpr uint32_t kDeviceIdReply = 40;
// The reply is three words and then seven more: 12 + 7 * 4 = 40 bytes, which is kDeviceIdReply.
constexpr uint32_t kDeviceIdWords = 7;

// Sends `cmd` with a buffer of the phase's size; `received` gets the data-in length.
bool send(const SendCmdRecord& cmd, uint32_t inSize, uint32_t outSize, const char* uuid,
          SendCmdResponse& response, std::vector<uint8_t>& buffer, uint32_t& received) {
    // Cleared before each send, because KRV_func_api_OpenSession passes the same record twice and
    // must not read the first command's code as the answer to the second.
    response = SendCmdResponse{};
    received = 0;
    if (cmd.dataPhase == kDataPhaseIn) {
        buffer.assign(inSize, 0);
        return Krv_lib_wpdif_SendCommand(cmd, 0, nullptr, response, inSize, buffer.data(),
                                         &received, uuid) == 1;
    }
    if (cmd.dataPhase == kDataPhaseOut) {
        // The data-out payload is outSize zero bytes; no caller has content of its own to send.
        buffer.assign(outSize, 0);
        return Krv_lib_wpdif_SendCommand(cmd, outSize, buffer.data(), response, 0, nullptr,
                                         &received, uuid) == 1;
    }
    return Krv_lib_wpdif_SendCommand(cmd, 0, nullptr, response, 0, nullptr, &received, uuid) == 1;
}

}  // namespace

extern "C" {

// The value is stored unchecked. Each USB command reads it once when its watch starts, so a change
// counts from the next command on. With 0, the first look at an unfinished command is already past
// its first limit.
KRVPTPIF_API uint32_t KRV_func_api_Set_SendCommand_TimeOutVal_Config(uint32_t milliseconds,
                                                                     int* err) {
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    libraryState().firstTimeLimitMs = milliseconds;
    return milliseconds;
}

KRVPTPIF_API uint32_t KRV_func_api_Get_SendCommand_TimeOutVal_Config(int* err) {
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    return libraryState().firstTimeLimitMs.load();
}

KRVPTPIF_API uint32_t KRV_func_api_Set_SendCommand_RetryType_Config(uint32_t retry_type, int* err) {
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    // Only 1, 2 and 3 are kept; 0 or 4, for example, is stored as 1. The return value tells the
    // caller which type is really in force.
    const uint32_t stored = retry_type >= 1 && retry_type <= 3 ? retry_type : 1;
    libraryState().retryType = stored;
    return stored;
}

KRVPTPIF_API uint32_t KRV_func_api_Get_SendCommand_RetryType_Config(int* err) {
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    return libraryState().retryType.load();
}

KRVPTPIF_API uint8_t KRV_func_api_OpenSession(uint32_t session_id, uint32_t* session_value,
                                              const char* device_uuid, int* err) {
    const char* name = "KRV_func_api_OpenSession";
    return exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", name);
            if (session_value == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            SendCmdRecord cmd;
            cmd.opCode = kOpVendorOpen;
            // Session id 0 asks for the default id 0x10001; other values go to the camera
            // unchanged.
            cmd.params[0] = session_id == 0 ? 0x10001 : session_id;
            cmd.paramCount = 1;
            cmd.dataPhase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(kOpVendorOpen);
            bool ok = false;
            uint32_t value = 0;
            // A phase of 0 means there is no way to send the opcode. Nothing is sent then, and the
            // caller still gets a session value of 0 and a result of 0.
            if (cmd.dataPhase != 0) {
                SendCmdResponse response;
                std::vector<uint8_t> buffer;
                uint32_t received = 0;
                bool reached = true;
                if (transportOf(device_uuid) != ConnectionType::Usb) {
                    // The LAN wants the standard session first, with the vendor open's phase.
                    cmd.opCode = kOpOpenSession;
                    // Only whether the send worked matters here; the response code of this first
                    // command is not looked at. If it fails, the vendor open is not sent and the
                    // error set by the failed send remains.
                    reached = send(cmd, kSessionBufferIn, kSessionBufferOut, device_uuid, response,
                                   buffer, received);
                    cmd.opCode = kOpVendorOpen;
                }
                if (reached) {
                    // The return value is dropped on purpose of the switch below: the response
                    // code tells more. send() zeroes the code first, so 0 there means that no
                    // answer came.
                    send(cmd, kSessionBufferIn, kSessionBufferOut, device_uuid, response, buffer,
                         received);
                    switch (response.responseCode) {
                        case kRspOk:
                            // Over USB this parameter arrives because noData() passes on the first
                            // response parameter for opcode 0x9102.
                            value = response.params[0];
                            ok = true;
                            break;
                        case 0:
                            break;  // no answer: the dispatcher's code stands
                        case 0x2005:
                            setError(KRV_ERR_SESSION_UNSUPPORTED);
                            break;
                        case kRspSessionAlreadyOpen:
                            setError(KRV_ERR_SESSION_ALREADY_OPEN);
                            break;
                        default:
                            setError(KRV_ERR_SESSION_OPEN);
                            break;
                    }
                }
            }
            *session_value = value;
            Krv_lib_dbg_Printf("Exit %s uiRet:%d \r\n", name, ok ? 1 : 0);
            return ok;
        },
        FrameLog::None);
}

KRVPTPIF_API uint8_t KRV_func_api_CloseSession(const char* device_uuid, int* err) {
    const char* name = "KRV_func_api_CloseSession";
    return exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", name);
            SendCmdRecord cmd;
            cmd.opCode = kOpVendorClose;
            cmd.dataPhase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(kOpVendorClose);
            bool ok = false;
            if (cmd.dataPhase != 0) {
                SendCmdResponse response;
                std::vector<uint8_t> buffer;
                uint32_t received = 0;
                // The result is that of the send alone; no response code is translated into a
                // session error as the open does.
                ok = send(cmd, kSessionBufferIn, kSessionBufferOut, device_uuid, response, buffer,
                          received);
            }
            Krv_lib_dbg_Printf("Exit %s uiRet:%d \r\n", name, ok ? 1 : 0);
            return ok;
        },
        FrameLog::None);
}

// Sends one query and picks either the whole 40-byte reply (type 0) or a single 4-byte word from
// it (types 1 to 4). `index` counts only for type 4. *length is written on success alone, so a
// caller must check the result before using it.
KRVPTPIF_API uint8_t KRV_func_api_ExtGetDeviceID(uint16_t type, uint16_t index, void* output,
                                                 uint32_t output_size, uint32_t* length,
                                                 const char* device_uuid, int* err) {
    return noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (err != nullptr)
            *err = 0;
        clearCallError();
        setLastError(0);
        auto failWith = [&](uint32_t code) -> uint8_t {
            setError(code);
            if (err != nullptr)
                *err = static_cast<int>(callError());
            return 0;
        };
        if (output == nullptr || output_size == 0 || length == nullptr) {
            return failWith(KRV_ERR_BAD_ARGUMENT);
        }
        // What the query picks, checked before anything is sent.
        uint32_t offset = 0;
        // Every type but 0 yields one word, so 4 is the starting value and type 0 replaces it.
        uint32_t size = 4;
        switch (type) {
            case 0:
                size = kDeviceIdReply;
                break;
            case 1:
                offset = 0;
                break;
            case 2:
                offset = 4;
                break;
            case 3:
                offset = 8;
                break;
            case 4:
                if (index >= kDeviceIdWords)
                    return failWith(KRV_ERR_BAD_ARGUMENT);
                // The indexed words follow the three fixed ones. Index 0 gives offset 12 and index
                // 6 gives 12 + 24 = 36, whose word ends exactly at byte 40.
                offset = 12 + 4u * index;
                break;
            default:
                return failWith(KRV_ERR_BAD_ARGUMENT);
        }
        // Too small an output is refused here, before sending, so the copies at the end need no
        // further check.
        if (output_size < size)
            return failWith(KRV_ERR_BAD_ARGUMENT);
        SendCmdRecord cmd;
        cmd.opCode = kOpExtDeviceId;
        // Types 1 to 3 ask with parameter 0, types 0 and 4 with 1.
        cmd.params[0] = type >= 1 && type <= 3 ? 0 : 1;
        cmd.paramCount = 1;
        cmd.dataPhase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(kOpExtDeviceId);
        if (cmd.dataPhase == 0)
            return 0;
        SendCmdResponse response;
        std::vector<uint8_t> buffer;
        uint32_t received = 0;
        if (!send(cmd, kDeviceIdBufferIn, kDeviceIdReply, device_uuid, response, buffer,
                  received)) {
            if (err != nullptr)
                *err = static_cast<int>(callError());
            return 0;
        }
        // Zeroed so that a short reply reads as zeros past its end: with 20 bytes received, bytes
        // 20 to 39 stay 0.
        uint8_t reply[kDeviceIdReply] = {};
        if (cmd.dataPhase == kDataPhaseIn) {
            std::memcpy(reply, buffer.data(),
                        received < kDeviceIdReply ? received : kDeviceIdReply);
        }
        if (size == 4) {
            // A single word goes through getU32 and is stored as a native integer, while the whole
            // reply is copied byte for byte. The memcpy spares the caller any alignment rule for
            // `output`.
            const uint32_t word = krv::platform::getU32(reply + offset);
            std::memcpy(output, &word, 4);
        } else {
            std::memcpy(output, reply, kDeviceIdReply);
        }
        *length = size;
        return 1;
    });
}

}  // extern "C"
