// The application's event callbacks and the senders that the event sink, the network event
// thread and the library's workers call. A sender resolves the event id, looks the function up
// under the table lock, and calls it after releasing the lock, on the caller's thread.
#pragma once

#include <cstdint>

#include "krvptpif.h"

namespace krv::core {

constexpr size_t kCallbackSlots = 256;

// The function registered for exactly `id`, or null.
NotifyCallbackFunc findCallback(uint32_t id);
// Calls `fn` through the callback gate; false when the library has finished and nothing was
// called.
bool callNotify(NotifyCallbackFunc fn, uint32_t type, uint32_t param, const char* uuid);
uint16_t callbackCount();

// Called by Device_Stray before the callback is looked up; the firmware update sets it to end
// its wait. Null when no update code is linked.
using DeviceStrayHook = void (*)();
void setDeviceStrayHook(DeviceStrayHook hook);

}  // namespace krv::core

// Each returns 1 when a function was called; else 0 with 0x20005 in `err` and the last error.
uint8_t KRV_func_api_Send_NotifyMsg_StoreAdded(uint32_t storageId, const char* device_uuid,
                                               int* err);
uint8_t KRV_func_api_Send_NotifyMsg_StoreRemoved(uint32_t storageId, const char* device_uuid,
                                                 int* err);
uint8_t KRV_func_api_Send_NotifyMsg_StorageInfoChanged(uint32_t storageId, const char* device_uuid,
                                                       int* err);
uint8_t KRV_func_api_Send_NotifyMsg_ObjectAdd(uint32_t handle, const char* device_uuid, int* err);
uint8_t KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready(uint32_t value, const char* device_uuid,
                                                    int* err);
uint8_t KRV_func_api_Send_NotifyMsg_Change_Notify_Info(uint32_t changedId, const char* device_uuid,
                                                       int* err);
uint8_t KRV_func_api_Send_NotifyMsg_Device_Stray(const char* device_uuid, int* err);
uint8_t KRV_func_api_Send_NotifyMsg_Device_Reset(const char* device_uuid, int* err);
uint8_t KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(uint32_t handle, const char* device_uuid,
                                                  int* err);
uint8_t KRV_func_api_Send_NotifyMsg_Vendor_Event(uint32_t eventId, const char* device_uuid,
                                                 int* err);
// Passes an empty device_uuid.
uint8_t KRV_func_api_Send_NotifyMsg_Transfer_Progress(uint32_t value, int* err);
