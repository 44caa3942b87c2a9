// The PTP/IP command connection of a connected LAN camera: opening it (Init_Command_Request)
// and running the dispatcher's operations on it under the camera's command lock. The
// operations themselves are declared with the core's services.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "ptpip/core_services.h"
#include "ptpip/lan_devices.h"
#include "ptpip/ptpip_transfer.h"

namespace krv::ptpip {

// The camera's command lock, taken and released by device_uuid; false when it has none.
bool Krv_lib_ptpip_Lock_Command(const char* device_uuid);
bool Krv_lib_ptpip_Unlock_Command(const char* device_uuid);

}  // namespace krv::ptpip
