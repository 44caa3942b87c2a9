// The network transport is not built yet: every routine fails, with 0x4000B where it has no
// result of its own to say so.
#include "core/errors.h"
#include "ptpip/core_services.h"

using krv::core::setError;

// Leaves the response untouched along with the 0, so a caller goes down its ordinary failure path.
uint8_t Krv_lib_ptpip_Send_Command_Sub_NoData(const krv::ptpip::OperationRequest&,
                                              krv::ptpip::OperationResponse&, const char*) {
    setError(KRV_ERR_COMMAND_FAILED);
    return 0;
}

uint8_t Krv_lib_ptpip_Send_Command_Sub_DataIn(const krv::ptpip::OperationRequest&,
                                              krv::ptpip::OperationResponse&, uint32_t, uint8_t*,
                                              uint32_t* inReceived, const char*) {
    // Cleared so that a caller reading the count without looking at the return value finds no
    // bytes to use.
    if (inReceived != nullptr)
        *inReceived = 0;
    setError(KRV_ERR_COMMAND_FAILED);
    return 0;
}

uint8_t Krv_lib_ptpip_Send_Command_Sub_DataOut(const krv::ptpip::OperationRequest&,
                                               krv::ptpip::OperationResponse&, uint32_t,
                                               const uint8_t*, const char*) {
    setError(KRV_ERR_COMMAND_FAILED);
    return 0;
}

// Sets no error and starts no thread, so no search results follow.
uint8_t Krv_lib_ptpip_Start_MSearch_Threads() {
    return 0;
}

bool Krv_lib_ptpip_Get_Found_Device(uint32_t, krv::ptpip::FoundCamera&) {
    return false;
}

// 1 is the plain "refused or unanswered" answer, without the 0x100000 that would report a TLS
// verification result.
uint32_t Krv_lib_ptpip_Req_Access_Control(PtpipDeviceInfo*, const krv::core::PcNameRecord&,
                                          const char*, const char*, uint16_t) {
    return 1;
}

// Both outputs are optional; the connection number is cleared so that no stale one is carried into
// the event request.
void Krv_lib_ptpip_Init_Command_Request(int* result, PtpipDeviceInfo*, const char*,
                                        int* connectionNumber) {
    if (result != nullptr)
        *result = 1;
    if (connectionNumber != nullptr)
        *connectionNumber = 0;
}

void Krv_lib_ptpip_Init_Event_Request(int* result, PtpipDeviceInfo*, const char*, uint32_t) {
    if (result != nullptr)
        *result = 1;
}

uint8_t Krv_lib_ptpip_Start_Get_State_Thread(const char*) {
    return 0;
}

// Returns 1 where the other uint8_t routines here return 0: nothing was ever opened, so there is
// nothing left to close.
uint8_t Krv_lib_ptpip_CommandSocket_Get_If(const char*) {
    return 1;
}
