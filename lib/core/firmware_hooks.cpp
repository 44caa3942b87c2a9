#include "core/firmware_hooks.h"

#include "core/clock.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_callbacks.h"

namespace krv::core {

FirmwareUpdateState& firmwareUpdateState() {
    static FirmwareUpdateState* s = new FirmwareUpdateState;  // event threads may read at exit
    return *s;
}

}  // namespace krv::core

namespace {
constexpr uint32_t kFirmwareProgressEvent = 0x41000015;
constexpr uint32_t kFirmwareProgressType = 4;
constexpr uint32_t kProgressPauseMs = 3;
}  // namespace

bool Krv_func_api_fwup_Call_Event_FWUP_RCV() {
    Krv_lib_dbg_Printf("FWUP : EVENT Rcv!\r\n");
    krv::core::firmwareUpdateState().waiting = false;
    return false;
}

bool Krv_func_api_fwup_Call_Event_FWUP_PROGRESS(const char* device_uuid, uint32_t progress) {
    if (NotifyCallbackFunc fn = krv::core::findCallback(kFirmwareProgressEvent)) {
        fn(kFirmwareProgressType, progress, device_uuid != nullptr ? device_uuid : "");
    } else {
        krv::core::setLastError(KRV_ERR_CB_NOT_FOUND);
    }
    krv::core::sleepMs(kProgressPauseMs);
    return true;
}

bool Krv_func_api_fwup_Call_Event_FWUP_RESULT(const void*, int32_t value) {
    krv::core::firmwareUpdateState().result = value;
    return true;
}
