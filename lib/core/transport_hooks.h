// What the library frame calls in the transports at Finish. The USB side releases every
// camera's device objects; the LAN side ends every network thread and socket.
#pragma once

namespace krv::core {

// For every USB device record: unregister events, release the device objects and close the
// record's device command lock. Records stay in the list.
void finishUsbDevices();

}  // namespace krv::core

namespace krv::ptpip {

// KRV_func_api_ptpip_Finish_Process: ends the network side.
void finishProcess();

}  // namespace krv::ptpip
