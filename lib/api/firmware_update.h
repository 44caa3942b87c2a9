// Firmware update: a worker runs the whole sequence (file checks, prepare, ready event, ready
// information, data information and data, update, completion event, optional reset) while the
// export waits for it. Camera events reach the worker through the hooks below, which the USB
// event sink and the network event and keep-alive threads call.
#pragma once

#include <cstdint>

namespace krv::api::fwup {

constexpr uint32_t kProgressEventId = 0x41000015;
constexpr uint32_t kMinimumWaitMs = 300000;
constexpr uint32_t kPieceSize = 512000;
constexpr uint32_t kWaitSliceMs = 100;

// True while an update runs (the network keep-alive reports a lost camera through the hooks
// only then).
bool running();

}  // namespace krv::api::fwup

// Camera event 0xC201, and 0xC204 after its result: ends the current wait. Returns 0.
uint32_t Krv_func_api_fwup_Call_Event_FWUP_RCV();
// Camera event 0xC204 (its first parameter), or 1 for a camera lost during an update. Returns 1.
uint32_t Krv_func_api_fwup_Call_Event_FWUP_RESULT(void* unused, uint32_t value);
// Camera event 0xC203: progress status 4 with `progress` to the registered callback. Returns 1.
uint32_t Krv_func_api_fwup_Call_Event_FWUP_PROGRESS(const char* device_uuid, uint32_t progress);
