// Last error and the per-call error of the export frame.
//
// The last error is process-wide on purpose: whichever function ran last on any thread decides
// what Krv_func_api_Get_Error() reads. The per-call error is thread-local, so that an export
// hands its own innermost failure to its `err` even while other threads report errors.
#pragma once

#include <cstdint>

#include "krvptpif.h"

namespace krv::core {

// Sets the last error and the calling thread's per-call error.
void setError(uint32_t code);
// Sets only the process-wide last error.
void setLastError(uint32_t code);
uint32_t lastError();
// The calling thread's per-call error.
uint32_t callError();
void clearCallError();

// The symbolic name of a library error code, for logs and test messages.
const char* errorName(KrvErrorCode code);

}  // namespace krv::core
