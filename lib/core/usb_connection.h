// Connecting, closing and searching USB cameras: the internal routines that the exports, the
// USB command reconnect and Finish share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/device_records.h"
#include "krvptpif.h"

namespace krv::core {

// Searches the cameras with these ids (and, when `deviceKey` is given, that camera only: its
// path without the instance part) and connects the first, reusing `reuseUuid` when given.
uint8_t searchAndConnect(uint16_t vendorId, uint16_t productId, char* out, int* err,
                         const char* reuseUuid, const std::u16string* deviceKey);
// Releases the device manager that the last search keeps.
void releaseDeviceManager();
// Releases a USB camera's objects: event registration, callback object, device.
void releaseUsbObjects(DeviceHandler& record);

// Before Finish takes its locks: the command in flight on every camera ends at once.
void abortAllCommands();

// The close of KRV_func_api_CloseDevice and of the reconnect.
uint8_t closeDevice(const char* uuid, int* err, bool forReconnect);

}  // namespace krv::core

// The connection worker; `reuseUuid` names the new connection when given. It connects over
// `transport` when given, else over the library's connection type.
uint8_t SelectPnPDevice(uint32_t index, PnpDeviceTable* table, char* device_uuid,
                        const char* value2, const char* value3, uint16_t mode, int* err,
                        const char* reuseUuid,
                        std::optional<krv::core::ConnectionType> transport = std::nullopt);
uint8_t KRV_func_api_Search_and_Connect_Sub(uint32_t vendorId, uint32_t productId,
                                            char* device_uuid, int* err, const char* reuseUuid);
// Closes the camera's device object; 1 when one was released.
uint8_t Krv_lib_wpdif_IPortableDevice_Release_If(const char* device_uuid);
