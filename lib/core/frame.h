// The frame every export runs its body in: zero `err` and the last error, log entry, run the
// body inside a catch-all, hand the innermost failure's code to `err`, log exit.
//
// The body returns true for success. Steps that fail call setError(code); a step that fails
// without a code leaves 0. Argument checks are the body's first lines:
//     if (p == nullptr) return fail(KRV_ERR_BAD_ARGUMENT);
#pragma once

#include <cstdint>
#include <exception>

#include "core/debug_log.h"
#include "core/errors.h"

namespace krv::core {

inline bool fail(uint32_t code) {
    setError(code);
    return false;
}

inline void beginCall(int* err) {
    if (err != nullptr)
        *err = 0;
    clearCallError();
    setLastError(0);
}

inline void endCall(int* err) {
    if (err != nullptr)
        *err = static_cast<int>(callError());
}

// EnterExit: "Enter %s" and "Exit %s bRet:%d"; EnterExitPlain: the exit line without the result
// ("Exit %s "); None: the body logs its own lines.
enum class FrameLog { EnterExit, EnterExitPlain, None };

// Runs `body` in the frame and returns 1 or 0.
template <typename Body>
uint8_t exportFrame(const char* name, int* err, Body&& body, FrameLog log = FrameLog::EnterExit) {
    beginCall(err);
    if (log != FrameLog::None)
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        setError(KRV_ERR_EXCEPTION);
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", name);
        ok = false;
    }
    endCall(err);
    if (log == FrameLog::EnterExit)
        Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", name, ok ? 1 : 0);
    if (log == FrameLog::EnterExitPlain)
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
    return ok ? 1 : 0;
}

// For exports without the full frame: nothing may escape the C boundary.
template <typename Result, typename Body>
Result noThrow(Result onException, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        setLastError(KRV_ERR_EXCEPTION);
        return onException;
    }
}

}  // namespace krv::core
