// The texts of a camera access request: the cam.cgi "accctrl" request, its copy for the log,
// and the classification of the camera's reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krv::ptpip {

enum AccessControlResult : int32_t {
    kAccessNoResult = -1,      // "ok_under_research", or the exchange failed
    kAccessAccepted = 0,       // "ok"
    kAccessOther = 1,          // none of the known answers, an empty one included
    kAccessNoData = 2,         // "err_no_data"
    kAccessRefused = 3,        // "err_acc"
    kAccessSecureFailed = 16,  // the TLS connection failed or did not verify
};

// value2 and value3 go into the request line as they are (the camera compares them byte for
// byte), so only letters, digits and "._~-" are accepted in them. Null and empty pass.
bool accessValueAllowed(const char* value);

struct AccessRequestText {
    std::string request;  // sent to the camera
    std::string logText;  // the same without the texts of value2 and value3
};

// The request of `mode` (1: req_acc_a; 2, 3: req_acc_c; another mode has no request line) for
// the camera's `key`. value2 goes out in modes 1 and 2, the percent-encoded PC name in its
// place when it is null or empty; value3 when it is not empty. Nothing when value2 or value3
// holds a byte that is not allowed.
std::optional<AccessRequestText> makeAccessControlRequest(std::string_view key,
                                                          std::string_view encodedPcName,
                                                          const char* value2, const char* value3,
                                                          int32_t mode, std::string_view host);

// What the reply's body gave when it was read as XML.
struct AccessReplyXml {
    bool parsed = false;                // the body is an XML document
    std::optional<std::string> result;  // the text of its last "result" element, if any
};

// The answer of the camera from the reply's `body` (what follows its headers). A body that
// parsed is judged by its result element alone; a body that is not XML is searched for the
// result tokens as whole words (case-sensitive): "ok_under_research", then "ok",
// "err_no_data", "err_acc". The headers never count: an "ok" there accepts nothing.
AccessControlResult classifyAccessReply(std::string_view body, const AccessReplyXml& xml);

}  // namespace krv::ptpip
