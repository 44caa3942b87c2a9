#include "api/object_read.h"

#include "api/command_io.h"
#include "api/datasets.h"
#include "core/debug_log.h"
#include "platform/clock.h"

namespace krv::api {

bool readObjectInfoExRetrying(uint32_t handle, KRV_STRUCT_OBJECT_INFO_EX* info,
                              const char* device_uuid, const char* busyLine) {
    for (uint32_t retries = 0;; ++retries) {
        int code = 0;
        if (Krv_lib_ptpif_KrvExt_GetObjectInfoEx(handle, info, device_uuid, &code) == 1)
            return true;
        if (code != KRV_ERR_BUSY)
            return false;
        Krv_lib_dbg_Printf("%s", busyLine);
        if (retries == kBusyRetries)
            return false;
        platform::sleepMs(kBusyWaitMs);
    }
}

uint32_t getPartialObject(uint16_t opCode, uint32_t handle, uint8_t* buffer, uint64_t offset,
                          uint32_t size, uint32_t* received, const char* device_uuid) {
    // Only `size` bytes of room are declared: what a camera sends beyond it is dropped by the
    // transport, never written past the caller's buffer.
    Operation op = opCode == 0x9112
                       ? Operation(opCode, {handle, uint32_t(offset), uint32_t(offset >> 32), size})
                       : Operation(opCode, {handle, uint32_t(offset), size});
    Exchange ex = exchange(op, nullptr, 0, buffer, size, device_uuid);
    if (received != nullptr)
        *received = ex.received;
    return ex.sent && ex.ok ? 1 : 0;
}

}  // namespace krv::api
