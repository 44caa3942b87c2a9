// Camera access control: the cam.cgi "accctrl" request a LAN connect makes before it opens the
// PTP/IP connections, and the result it hands to the application (id 5). The request itself,
// Krv_lib_ptpip_Req_Access_Control, is declared with the core's services; value2 and value3
// never reach the log.
#pragma once

#include <cstdint>
#include <string>

#include "core/library_state.h"
#include "krvptpif.h"
#include "ptpip/access_control_text.h"
#include "ptpip/core_services.h"

// One access request and what became of it.
struct AccessControlRequest {
    PtpipDeviceInfo* camera = nullptr;
    std::string pcName;
    const char* value2 = nullptr;
    const char* value3 = nullptr;
    int32_t mode = 0;
    int32_t result = -1;        // an AccessControlResult
    int32_t verifyResult = -1;  // the certificate verification result of a failed TLS connect
};

// The camera's answer from a reply's body: read as XML when it is one, else as text.
krv::ptpip::AccessControlResult Krv_lib_ptpip_Judge_Access_Control_Body(const std::string& body);
// Sends the request and fills its result and verification result.
void Krv_lib_ptpip_Check_Access_Control_Reply(AccessControlRequest& request);
// The request text and its copy for the log; false when nothing may be sent (a value holds a
// byte that is not allowed, or the PC name cannot be encoded).
bool Krv_lib_ptpip_Make_Access_Control_Req(const AccessControlRequest& request,
                                           krv::ptpip::AccessRequestText& text);
