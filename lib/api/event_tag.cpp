// Reading one tag's value and switching the object-added event mode.
#include "api/command_io.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "krvptpif.h"
#include "platform/byte_order.h"

using namespace krv::core;
using krv::api::Block;
using krv::api::Exchange;
using krv::api::Operation;
using krv::platform::getU32;

namespace {

// Sends `op` with a zero-filled buffer of `size` bytes for whichever phase the table gives it.
Exchange exchangeWithBuffer(const Operation& op, Block& buffer, const char* uuid) {
    const uint32_t size = static_cast<uint32_t>(buffer.size());
    return krv::api::exchange(op, buffer.data(), size, buffer.data(), size, uuid);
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
            Block buffer(12);
            Exchange ex = exchangeWithBuffer(Operation(0x9414, {tag}), buffer, device_uuid);
            bool ok = ex.sent && ex.ok;
            uint32_t result = 0;
            // The reply is one item {tag, length, value}; no data or length 0 means no value.
            if (ok && ex.received >= 8) {
                const uint32_t length = getU32(buffer.data() + 4);
                if (length != 0) {
                    if (ex.received < uint64_t(length) + 8 || length < 4) {
                        ok = false;
                    } else {
                        result = getU32(buffer.data() + 8);
                    }
                }
            } else if (ok && ex.received > 0) {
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
            Block buffer(516);
            // 0x4002: the PTP ObjectAdded event.
            Exchange ex =
                exchangeWithBuffer(Operation(0x9603, {0x4002, mode}), buffer, device_uuid);
            return ex.sent && ex.ok;
        },
        FrameLog::None);
}

}  // extern "C"
