// What the firmware update does with the camera's update events. The update (api) fills the
// hooks when the library is loaded, so that the events reach it whenever they arrive: from the
// USB event sink and from the network event and keep-alive threads, through the functions
// below. Until it has, each does nothing.
#pragma once

#include <cstdint>

namespace krv::core {

struct FirmwareHooks {
    void (*endWait)() = nullptr;   // the camera's answer came
    void (*received)() = nullptr;  // the same, with its log line
    void (*progress)(const char* device_uuid, uint32_t value) = nullptr;  // 0xC203
    void (*result)(uint32_t value) = nullptr;  // 0xC204, or 1: camera lost
    bool (*running)() = nullptr;               // an update runs
};

// Called once by the firmware update when the library is loaded.
void setFirmwareHooks(const FirmwareHooks& hooks);

// 0xC201 (and 0xC204 after its result) from the USB event sink, which logs the event itself.
void firmwareEndWait();
// The same from the network side: Krv_func_api_fwup_Call_Event_FWUP_RCV.
void firmwareReceived();
// 0xC203: progress status 4 with `value` for the camera that sent it.
void firmwareProgress(const char* device_uuid, uint32_t value);
// 0xC204's result, or 1 for a camera lost during an update.
void firmwareResult(uint32_t value);
// True while an update runs.
bool firmwareRunning();

}  // namespace krv::core
