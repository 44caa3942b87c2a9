// Reading one tag's value and switching the object-added event mode.
#include <cstring>
#include <vector>

#include "api/data_phase.h"
#include "core/command.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "krvptpif.h"
#include "platform/byte_order.h"

using namespace krv::core;

namespace {

// A command whose buffer, whatever its phase, has `bufferSize` bytes.
bool sendWithPhaseBuffer(SendCmdRecord& cmd, size_t bufferSize, const char* uuid,
                         std::vector<uint8_t>& buffer, uint32_t& received) {
    cmd.dataPhase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(cmd.opCode);
    if (cmd.dataPhase == 0)
        return false;
    SendCmdResponse response{};
    received = 0;
    if (cmd.dataPhase == kDataPhaseNone) {
        return Krv_lib_wpdif_SendCommand(cmd, 0, nullptr, response, 0, nullptr, &received, uuid) ==
               1;
    }
    buffer.assign(bufferSize, 0);
    if (cmd.dataPhase == kDataPhaseOut) {
        return Krv_lib_wpdif_SendCommand(cmd, static_cast<uint32_t>(buffer.size()), buffer.data(),
                                         response, 0, nullptr, &received, uuid) == 1;
    }
    return Krv_lib_wpdif_SendCommand(cmd, 0, nullptr, response,
                                     static_cast<uint32_t>(buffer.size()), buffer.data(), &received,
                                     uuid) == 1;
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_GetEventTag(uint32_t* value, uint32_t tag,
                                              const char* device_uuid, int* err) {
    return exportFrame(
        "KRV_func_api_GetEventTag", err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_GetEventTag");
            if (value == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            SendCmdRecord cmd;
            cmd.opCode = 0x9414;
            cmd.params[0] = tag;
            cmd.paramCount = 1;
            std::vector<uint8_t> buffer;
            uint32_t received = 0;
            bool ok = sendWithPhaseBuffer(cmd, 12, device_uuid, buffer, received);
            uint32_t result = 0;
            if (ok && cmd.dataPhase == kDataPhaseIn && received >= 8) {
                uint32_t length = krv::platform::getU32(buffer.data() + 4);
                uint64_t needed = uint64_t(length) + 8;
                if (length != 0) {
                    if (received < needed || length < 4) {
                        ok = false;
                    } else {
                        result = krv::platform::getU32(buffer.data() + 8);
                    }
                }
            } else if (ok && received > 0 && received < 8) {
                ok = false;  // not even an item head arrived
            }
            *value = ok ? result : 0;
            if (!ok)
                Krv_lib_dbg_Printf("Exit ERROR 1 %s \r\n", "KRV_func_api_GetEventTag");
            Krv_lib_dbg_Printf("Exit %s \r\n", "KRV_func_api_GetEventTag");
            return ok;
        },
        FrameLog::None);
}

KRVPTPIF_API uint8_t KRV_func_api_Chg_ObjctAddEvent(uint8_t mode, const char* device_uuid,
                                                    int* err) {
    return exportFrame(
        "KRV_func_api_Chg_ObjctAddEvent", err,
        [&] {
            SendCmdRecord cmd;
            cmd.opCode = 0x9603;
            cmd.params[0] = 0x4002;  // PTP ObjectAdded
            cmd.params[1] = mode;
            cmd.paramCount = 2;
            std::vector<uint8_t> buffer;
            uint32_t received = 0;
            return sendWithPhaseBuffer(cmd, 516, device_uuid, buffer, received);
        },
        FrameLog::None);
}

}  // extern "C"
