/*
 * Keeps two error values, one shared by the process and one per thread, and turns library codes
 * into text. setError writes both, while setLastError leaves the thread's value alone. The
 * thread's value stays until the next setError or clearCallError on the same thread, so it must be
 * cleared before a call whose own failure is to be read afterwards.
 */
#include "core/errors.h"

#include <atomic>

namespace krv::core {

namespace {
// Relaxed order is enough here: the code is a single number, and no other data is published along
// with it.
std::atomic<uint32_t> gLastError{0};
// Starts at 0 in each thread. A code set on a worker thread never shows in its caller's
// callError(), so it has to be carried over and set again there.
thread_local uint32_t tCallError = 0;
}  // namespace

// The two stores are not one step. Right after setError, callError() gives this code, but
// lastError() may already give one from another thread.
void setError(uint32_t code) {
    tCallError = code;
    gLastError.store(code, std::memory_order_relaxed);
}

// After setError(A) and setLastError(0), lastError() reads 0 and callError() still reads A.
void setLastError(uint32_t code) {
    gLastError.store(code, std::memory_order_relaxed);
}
uint32_t lastError() {
    return gLastError.load(std::memory_order_relaxed);
}
uint32_t callError() {
    return tCallError;
}
void clearCallError() {
    tCallError = 0;
}

// Returns string literals, which stay valid and must not be freed; a value without a case gives
// "unknown", never null. The switch has no default, so a compiler that warns about unhandled
// enumerators can point out a new code.
const char* errorName(KrvErrorCode code) {
    switch (code) {
        case KRV_ERR_NONE:
            return "none";
        case KRV_ERR_ACCESS_REFUSED:
            return "access refused";
        case KRV_ERR_NO_RESULT_POINTER:
            return "no result pointer";
        case KRV_ERR_BAD_ARGUMENT:
            return "bad argument";
        case KRV_ERR_CB_NO_RESULT:
            return "callback query without result";
        case KRV_ERR_CB_DUPLICATE:
            return "callback id already registered";
        case KRV_ERR_CB_TABLE_FULL:
            return "callback table full";
        case KRV_ERR_CB_NOT_FOUND:
            return "no callback for the event";
        case KRV_ERR_NO_DEVICE:
            return "no device";
        case KRV_ERR_DEVICE_OPEN:
            return "device open failed";
        case KRV_ERR_DEVICE_CLOSING:
            return "device closing or not open";
        case KRV_ERR_DEVICE_IN_USE:
            return "device in use by another program";
        case KRV_ERR_NO_DEVICE_OBJECT:
            return "no device object";
        case KRV_ERR_FW_TRANSFER:
            return "firmware transfer failed";
        case KRV_ERR_MALFORMED_REPLY:
            return "malformed reply";
        case KRV_ERR_BUSY:
            return "busy";
        case KRV_ERR_NO_BUFFER:
            return "no command buffer";
        case KRV_ERR_SESSION_OPEN:
            return "session open failed";
        case KRV_ERR_NO_WORKER:
            return "no worker thread";
        case KRV_ERR_TIMEOUT:
            return "time-out";
        case KRV_ERR_COMMAND_FAILED:
            return "command failed";
        case KRV_ERR_SESSION_ALREADY_OPEN:
            return "session already open";
        case KRV_ERR_SESSION_UNSUPPORTED:
            return "session not supported";
        case KRV_ERR_FW_NOT_READY:
            return "firmware update not ready";
        case KRV_ERR_FW_PATH_TOO_LONG:
            return "firmware path too long";
        case KRV_ERR_FW_BAD_FILE:
            return "firmware file refused";
        case KRV_ERR_FW_SIZE:
            return "firmware size unreadable";
        case KRV_ERR_FW_READ:
            return "firmware file unreadable";
        case KRV_ERR_FW_NOT_UPD:
            return "firmware file not an update";
        case KRV_ERR_NO_MEMORY:
            return "out of memory";
        case KRV_ERR_EXCEPTION:
            return "exception";
        case KRV_ERR_FW_REFUSED:
            return "firmware update refused";
        case KRV_ERR_FW_TIMEOUT:
            return "firmware update timed out";
        case KRV_ERR_TLS_VERIFY_BASE:
            return "TLS verification failed";
        case KRV_ERR_AF_FRAME:
            return "AF frame setting failed";
    }
    return "unknown";
}

}  // namespace krv::core
