#include "ptpip/access_control_text.h"

namespace krv::ptpip {

bool accessValueAllowed(const char* value) {
    if (value == nullptr)
        return true;
    for (const char* p = value; *p != '\0'; ++p) {
        const char c = *p;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '~' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<AccessRequestText> makeAccessControlRequest(std::string_view key,
                                                          std::string_view encodedPcName,
                                                          const char* value2, const char* value3,
                                                          int32_t mode, std::string_view host) {
    if (!accessValueAllowed(value2) || !accessValueAllowed(value3))
        return std::nullopt;
    AccessRequestText text;
    auto both = [&text](std::string_view piece) {
        text.request += piece;
        text.logText += piece;
    };
    if (mode == 1) {
        both("GET /cam.cgi?mode=accctrl&type=req_acc_a&value=");
    } else if (mode == 2 || mode == 3) {
        both("GET /cam.cgi?mode=accctrl&type=req_acc_c&value=");
    }
    both(key);
    if (mode == 1 || mode == 2) {
        both("&value2=");
        text.request +=
            (value2 != nullptr && *value2 != '\0') ? std::string_view(value2) : encodedPcName;
    }
    if (value3 != nullptr && *value3 != '\0') {
        both("&value3=");
        text.request += value3;
    }
    both(" HTTP/1.1\r\nHOST: ");
    both(host);
    both("\r\nCONNECTION: Close\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n");
    return text;
}

AccessControlResult classifyAccessReply(std::string_view reply, const AccessReplyXml& xml) {
    if (xml.parsed) {
        if (!xml.result)
            return kAccessOther;
        const std::string& r = *xml.result;
        if (r == "ok")
            return kAccessAccepted;
        if (r == "ok_under_research")
            return kAccessNoResult;
        if (r == "err_no_data")
            return kAccessNoData;
        if (r == "err_acc")
            return kAccessRefused;
        return kAccessOther;
    }
    auto has = [reply](const char* word) { return reply.find(word) != std::string_view::npos; };
    if (has("ok_under_research"))
        return kAccessNoResult;
    if (has("ok"))
        return kAccessAccepted;
    if (has("err_no_data"))
        return kAccessNoData;
    if (has("err_acc"))
        return kAccessRefused;
    return kAccessOther;
}

}  // namespace krv::ptpip
