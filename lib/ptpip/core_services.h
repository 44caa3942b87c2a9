// The network transport's entry points that the library core reaches through its transport
// hooks (core/transport_hooks.h): sending an operation to a LAN camera, starting the LAN
// search, the access request, the command and event connections, the keep-alive and the close
// of a camera's network side. Internal; the transport defines them and registers them.
#pragma once

#include <cstdint>
#include <string>

#include "core/library_state.h"
#include "core/transport_hooks.h"

struct PtpipDeviceInfo;  // the found-camera record of the public header

namespace krv::ptpip {

using core::FoundCamera;
using core::OperationRequest;
using core::OperationResponse;

// KRV_func_api_ptpip_Finish_Process: ends the network side.
void finishProcess();
// Shuts the command connection of device_uuid's camera (every camera's when null) down, so that
// a command in flight ends at once; the camera is marked as being closed by the library.
void abortCommands(const char* device_uuid);

}  // namespace krv::ptpip

// Each takes the camera's per-device network lock, sends the request and receives the
// response (and the data phase); 1 on success with `response` filled, else 0 and `response`
// untouched. DataIn stores at most `inCapacity` bytes and their number in *inReceived.
uint8_t Krv_lib_ptpip_Send_Command_Sub_NoData(const krv::ptpip::OperationRequest& request,
                                              krv::ptpip::OperationResponse& response,
                                              const char* device_uuid);
uint8_t Krv_lib_ptpip_Send_Command_Sub_DataIn(const krv::ptpip::OperationRequest& request,
                                              krv::ptpip::OperationResponse& response,
                                              uint32_t inCapacity, uint8_t* inBuffer,
                                              uint32_t* inReceived, const char* device_uuid);
uint8_t Krv_lib_ptpip_Send_Command_Sub_DataOut(const krv::ptpip::OperationRequest& request,
                                               krv::ptpip::OperationResponse& response,
                                               uint32_t outLength, const uint8_t* outBuffer,
                                               const char* device_uuid);
// Starts the LAN search; results arrive through the PTP/IP callbacks.
uint8_t Krv_lib_ptpip_Start_MSearch_Threads();
// The found camera of `index`, under the found-camera table's lock; false when there is none.
bool Krv_lib_ptpip_Get_Found_Device(uint32_t index, krv::ptpip::FoundCamera& camera);
// Access request of `mode` (1, 2, 3): 0 granted, 1 refused or unanswered, 0x100000 plus the
// TLS verification result when a secure connection could not be verified.
uint32_t Krv_lib_ptpip_Req_Access_Control(PtpipDeviceInfo* info,
                                          const krv::core::PcNameRecord& pcName, const char* value2,
                                          const char* value3, uint16_t mode);
// Opens the command connection (Init_Command_Request/Ack) for the camera that will be known
// as `device_uuid`; *result 0 and *connectionNumber on success, *result non-zero on failure.
void Krv_lib_ptpip_Init_Command_Request(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                                        int* connectionNumber);
// Opens the event connection with that connection number and starts the event thread.
void Krv_lib_ptpip_Init_Event_Request(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                                      uint32_t connectionNumber);
// Asks the camera's state once and starts its keep-alive thread.
uint8_t Krv_lib_ptpip_Start_Get_State_Thread(const char* device_uuid);
// Closes the camera's network side (live view, command and event connections, keep-alive).
uint8_t Krv_lib_ptpip_CommandSocket_Get_If(const char* device_uuid);
