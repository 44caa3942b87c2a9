/*
 * Builds the camera's access request next to a copy for the log, and maps the reply to an
 * AccessControlResult. The functions keep no state and do no I/O. Values are checked before a byte
 * is appended, so a refused value yields no partial text.
 */
#include "ptpip/access_control_text.h"

namespace krv::ptpip {

bool accessValueAllowed(const char* value) {
    if (value == nullptr)
        return true;
    // The values are not percent-encoded later, so a '&' would start another parameter and a space
    // would end the request target: "a&b" fails at its second character.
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
    // value2 is checked in mode 3 too, although that mode does not send it.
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
        // Bypasses `both`: the log copy shows "&value2=" with nothing after it, whether value2 or
        // the PC name was sent.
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

namespace {

// The underscore counts as part of a word, which keeps "ok" from matching inside
// "ok_under_research".
bool wordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// `word` stands in `text` on its own, not as part of a longer word.
bool hasWord(std::string_view text, std::string_view word) {
    // In "token ok" the hit at 1 follows a 't' and is rejected; the search resumes at 2 and
    // accepts the hit at 6, which ends the text.
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !wordCharacter(text[at - 1])) &&
            (end == text.size() || !wordCharacter(text[end])))
            return true;
    }
    return false;
}

}  // namespace

AccessControlResult classifyAccessReply(std::string_view body, const AccessReplyXml& xml) {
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
    auto has = [body](const char* word) { return hasWord(body, word); };
    // Tested before "ok", so a body that holds both words does not count as accepted.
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
