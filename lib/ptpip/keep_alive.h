// The keep-alive of each connected LAN camera: a getstate request every 5000 ms (1000 ms after
// no answer); three failures in a row make the camera lost, which is reported (id 4) and ends
// its connections. Whatever ends the keep-alive, its last act removes the camera.
#pragma once

#include <cstdint>
#include <string>

#include "ptpip/core_services.h"
#include "ptpip/lan_devices.h"
#include "ptpip/socket.h"

namespace krv::ptpip {

constexpr uint32_t kKeepAliveIntervalMs = 5000;
constexpr uint32_t kKeepAliveRetryMs = 1000;
constexpr int32_t kKeepAliveMaxFailures = 3;

// One getstate: 0 the camera answered "ok", 2 no answer, 1 otherwise. Buffers hold
// kHttpBufferSize bytes each.
int Krv_lib_ptpip_Get_State_Sub(char* request, char* reply, const char* device_uuid);
// The keep-alive thread's body.
void Krv_lib_ptpip_Thread_Get_State_proc(std::string device_uuid);

// Asks the camera's keep-alive to end and wakes it from its pause.
void stopKeepAlive(LanDevice& device);
// Waits up to `ms` for the keep-alive thread to end; false when it still runs.
bool waitForKeepAlive(LanDevice& device, uint32_t ms);

}  // namespace krv::ptpip
