// Init, Finish, the last error and the sleep that the library uses while waiting.
#include <cstdint>

#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "core/transport_hooks.h"
#include "krvptpif.h"
#include "platform/clock.h"

using namespace krv::core;

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Init(void) {
    return noThrow<uint8_t>(0, [] {
        Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Init");
        resetLibraryDefaults();
        Krv_lib_dbg_Printf("Exit %s \r\n", "KRV_func_api_Init");
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Finish(void) {
    return noThrow<uint8_t>(1, [] {
        Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Finish");
        KrvDllUtil_Wait_Event_Semaphore();
        KrvDllUtil_WaitSemaphore();
        try {
            if (connectionType() == ConnectionType::Lan) {
                if (const auto finish = networkTransport().finish)
                    finish();
            } else {
                finishUsbDevices();
            }
        } catch (...) {
            Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", "KRV_func_api_Finish");
        }
        KrvDllUtil_ReleaseSemaphore();
        KrvDllUtil_Release_Event_Semaphore();
        Krv_lib_dbg_Printf("Exit %s \r\n", "KRV_func_api_Finish");
        return uint8_t{1};
    });
}

KRVPTPIF_API uint32_t Krv_func_api_Get_Error(void) {
    return lastError();
}

KRVPTPIF_API uint32_t KRV_func_api_SleepCount(uint32_t milliseconds) {
    return noThrow<uint32_t>(0, [&] {
        // No window messages to pump here: the wait is a plain sleep in 1 ms steps.
        const uint32_t start = krv::platform::tickCount();
        uint32_t passed = 0;
        do {
            krv::platform::sleepMs(1);
            passed = krv::platform::elapsedSince(start);
        } while (passed <= milliseconds);
        return passed;
    });
}

}  // extern "C"
