// Init, Finish, the last error and the sleep that the library uses while waiting.
#include <cstdint>

#include "core/callback_gate.h"
#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/event_sink.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "core/transport_hooks.h"
#include "core/usb_connection.h"
#include "krvptpif.h"
#include "platform/clock.h"
#include "platform/library_thread.h"

using namespace krv::core;

namespace {

// How long Finish waits for the library's threads to end and for callbacks under way.
constexpr uint32_t kFinishThreadWaitMs = 5000;
constexpr uint32_t kFinishCallbackWaitMs = 5000;

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Init(void) {
    return noThrow<uint8_t>(0, [] {
        Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Init");
        {
            // A connect in progress owns the staging slots: they are cleared once it is done.
            std::lock_guard connecting(connectLock());
            clearStaging();
        }
        resetLibraryDefaults();
        openCallbackGate();
        Krv_lib_dbg_Printf("Exit %s \r\n", "KRV_func_api_Init");
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Finish(void) {
    return noThrow<uint8_t>(1, [] {
        Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Finish");
        // Nothing new starts, and the commands in flight end now instead of holding the locks
        // below until their time-outs.
        libraryState().finishing = true;
        wakeStrayThreads();
        abortAllCommands();
        KrvDllUtil_Wait_Event_Semaphore();
        KrvDllUtil_WaitSemaphore();
        try {
            // USB and LAN cameras may be connected side by side: each transport in use ends.
            bool lan = connectionType() == ConnectionType::Lan;
            bool usb = !lan;
            for (const DeviceHandlerPtr& record : recordsSnapshot()) {
                lan = lan || !record->lanKey.empty();
                usb = usb || !record->usbKey.empty();
            }
            if (lan) {
                if (const auto finish = networkTransport().finish)
                    finish();
            }
            if (usb)
                finishUsbDevices();
        } catch (...) {
            Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", "KRV_func_api_Finish");
        }
        KrvDllUtil_ReleaseSemaphore();
        KrvDllUtil_Release_Event_Semaphore();
        // Once Finish returns no thread of the library runs its code and no callback is raised:
        // the library can be unloaded.
        if (!krv::platform::joinLibraryThreads(kFinishThreadWaitMs))
            Krv_lib_dbg_Printf("%s: library threads still running\r\n", "KRV_func_api_Finish");
        if (!closeCallbackGate(kFinishCallbackWaitMs))
            Krv_lib_dbg_Printf("%s: callbacks still running\r\n", "KRV_func_api_Finish");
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
