// What the transports tell a running firmware update: the camera's readiness and progress
// events, its result, and the loss of the camera. The update worker waits on `waiting` and
// reads `result`; the LAN keep-alive reads `running` to end that wait when the camera is lost.
#pragma once

#include <atomic>
#include <cstdint>

namespace krv::core {

struct FirmwareUpdateState {
    std::atomic<bool> running{false};  // the update worker waits for the camera
    std::atomic<bool> waiting{false};  // cleared by the camera's readiness event
    std::atomic<int32_t> result{0};    // what the update reports
};
FirmwareUpdateState& firmwareUpdateState();

}  // namespace krv::core

// Logs "FWUP : EVENT Rcv!" and ends the worker's wait; returns false.
bool Krv_func_api_fwup_Call_Event_FWUP_RCV();
// Calls the function registered for 0x41000015 with (4, progress, uuid), or sets 0x20005 as the
// last error when there is none; returns true.
bool Krv_func_api_fwup_Call_Event_FWUP_PROGRESS(const char* device_uuid, uint32_t progress);
// Stores `value` as the update's result (the first argument is not used); returns true.
bool Krv_func_api_fwup_Call_Event_FWUP_RESULT(const void* unused, int32_t value);
