/*
 * Asks a camera for access with one HTTP or TLS exchange and turns the answer into a return code
 * and, for three of the answers, an application callback. Krv_lib_ptpip_Req_Access_Control copies
 * the device record into a request object and passes it down; the other functions build the text,
 * send it, judge the reply's body and write the outcome back into that object. Its result starts
 * at -1, so a path that writes nothing ends as a plain failure without a callback.
 */
#include "ptpip/access_control.h"

#include <arpa/inet.h>

#include <cstring>
#include <vector>

#include "core/debug_log.h"
#include "ptpip/callbacks.h"
#include "ptpip/camera_description.h"
#include "ptpip/http_text.h"
#include "ptpip/socket.h"
#include "ptpip/xml_document.h"

using namespace krv::ptpip;

namespace {

constexpr uint16_t kCamCgiPort = 80;
constexpr uint16_t kCamCgiSecurePort = 443;
// The one failure of Krv_lib_ptpip_Send_Http_Verify that carries a verification result; other
// nonzero values leave the request's result untouched.
constexpr int kSecureConnectFailed = 6;

std::string cameraAddress(const PtpipDeviceInfo& camera) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{camera.cameraAddress.addr};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

}  // namespace

bool Krv_lib_ptpip_Make_Access_Control_Req(const AccessControlRequest& request,
                                           AccessRequestText& text) {
    const std::string encoded = Krv_lib_ptpip_Url_Encode(request.pcName);
    // An empty encoding of a non-empty name means the encoding failed. This refuses the request
    // even where value2 would have gone out in the name's place.
    if (!request.pcName.empty() && encoded.empty())
        return false;
    const PtpipDeviceInfo& camera = *request.camera;
    // The key may fill its field without a terminator, so the length is bounded by the field.
    const std::string key(camera.key, strnlen(camera.key, sizeof camera.key));
    auto made = makeAccessControlRequest(key, encoded, request.value2, request.value3, request.mode,
                                         cameraAddress(camera));
    if (!made)
        return false;
    text = std::move(*made);
    return true;
}

void Krv_lib_ptpip_Check_Access_Control_Reply(AccessControlRequest& request) {
    AccessRequestText text;
    if (!Krv_lib_ptpip_Make_Access_Control_Req(request, text)) {
        Krv_lib_dbg_Printf("Krv_lib_ptpip_Req_Access_Control: value refused, nothing sent\n");
        request.result = kAccessOther;
        return;
    }
    const PtpipDeviceInfo& camera = *request.camera;
    PtpipSocketParams params;
    std::snprintf(params.ip, sizeof params.ip, "%s", cameraAddress(camera).c_str());
    params.socketType = kSocketStream;
    params.secure = camera.secure != 0 ? 1 : 0;
    params.port = params.secure ? kCamCgiSecurePort : kCamCgiPort;
    params.caFile = std::string(camera.caFile, strnlen(camera.caFile, sizeof camera.caFile));

    std::vector<char> reply(kHttpBufferSize, '\0');
    HttpExchangeBuffers buffers{text.request.c_str(), reply.data(), reply.size()};
    PtpipSocketState state;
    int32_t verify = 0;
    const int exchanged =
        Krv_lib_ptpip_Send_Http_Verify(&params, &state, &buffers, &verify, text.logText.c_str());
    if (exchanged == kSecureConnectFailed) {
        request.result = kAccessSecureFailed;
        request.verifyResult = verify;
        return;
    }
    if (exchanged != 0)
        return;

    // The view ends at the first zero byte of the reply, not at the end of the buffer.
    const std::string_view answer(reply.data());
    request.result =
        Krv_lib_ptpip_Judge_Access_Control_Body(Krv_lib_ptpip_Get_Http_Body(answer));
}

AccessControlResult Krv_lib_ptpip_Judge_Access_Control_Body(const std::string& body) {
    AccessReplyXml xml;
    CamReplyDocument document;
    // An empty or unparsable body leaves `parsed` false and is searched as text. A parsed body
    // whose result element is missing or empty leaves `result` unset, which classifies as
    // kAccessOther.
    if (!body.empty() && document.Parse(body) == 1) {
        xml.parsed = true;
        const std::string result = document.lastChildText("result");
        if (!result.empty())
            xml.result = result;
    }
    return classifyAccessReply(body, xml);
}

uint32_t Krv_lib_ptpip_Req_Access_Control(PtpipDeviceInfo* info,
                                          const krv::core::PcNameRecord& pcName, const char* value2,
                                          const char* value3, uint16_t mode) {
    if (info == nullptr)
        return 1;
    // The exchange can take long, so it works on a copy made under the table lock, and no lock is
    // held while waiting.
    PtpipDeviceInfo camera = foundCameraSnapshot(*info);
    AccessControlRequest request;
    request.camera = &camera;
    request.pcName.assign(pcName.name, strnlen(pcName.name, sizeof pcName.name));
    request.value2 = value2;
    request.value3 = value3;
    request.mode = mode;
    Krv_lib_ptpip_Check_Access_Control_Reply(request);
    switch (request.result) {
        case kAccessAccepted:
        case kAccessNoData:
        case kAccessRefused: {
            // Lives for the call only, as the callback's contract says.
            uint32_t result = static_cast<uint32_t>(request.result);
            raiseCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_AUTHENTICATE_PW, &camera, &result);
            // A refusal hands 3 to the callback but returns 1; kAccessAccepted is the one result
            // that returns 0.
            return request.result == kAccessAccepted ? 0 : 1;
        }
        case kAccessSecureFailed:
            return KRV_ERR_TLS_VERIFY_BASE | static_cast<uint32_t>(request.verifyResult);
        default:
            return 1;
    }
}
