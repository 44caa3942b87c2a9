// Any bytes as a camera's HTTP reply to cam.cgi: the body and date, the result of a getstate
// or live-view source port, and the access-control answer as XML or as text.
#include <string>
#include <string_view>

#include "ptpip/access_control.h"
#include "ptpip/http_text.h"

using namespace krv::ptpip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    Krv_lib_ptpip_Get_Http_Date(reply);
    const std::string body = Krv_lib_ptpip_Get_Http_Body(reply);
    Krv_lib_ptpip_Check_Result_Ok(reply);
    int32_t port = 0;
    Krv_lib_ptpip_Parse_Lv_Src_Port(reply, &port);
    Krv_lib_ptpip_Judge_Access_Control_Body(body);
    return 0;
}
