/*
 * Turns the text of an HTTP GET into a CgiRequest and answers it as a simulated camera would.
 * parseCgiRequest splits the request line, query and headers; handle picks a reply by mode, and
 * camCgiReply wraps XML results in a complete HTTP response. Access requests go to the
 * CameraPassword checks when one is installed, otherwise to the preset access answer. Answers,
 * logs and the password pointer share one mutex, so setters and getters may be called from other
 * threads while requests are handled.
 */
#include "lan/access_keepalive_cgi.h"

#include <cctype>

namespace krv::sim {

namespace {

// The discovery key: 36 characters, upper-case hexadecimal in 8-4-4-4-12 groups.
bool keyWellFormed(const std::string& key) {
    // With the length fixed at 36, the dashes at 8, 13, 18 and 23 leave groups of 8, 4, 4, 4 and
    // 12 characters.
    if (key.size() != 36)
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) {
            return false;
        }
    }
    return true;
}

// Returns the first header whose name matches exactly, case included, without its leading spaces.
// A missing header and an empty one both give an empty string. The blank line ends the search, so
// a body is not searched.
std::string header(std::string_view text, std::string_view name) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (line.empty())
            break;
        // The colon must directly follow the name, so "HOSTNAME: x" does not match "HOST"; the
        // length test keeps that index inside the line.
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            return std::string(value);
        }
        if (end == std::string_view::npos)
            break;
        at = end + 2;
    }
    return {};
}

}  // namespace

// The first of duplicate keys wins. A key present without a value gives an empty string, not
// nothing, and the password checks depend on that difference.
std::optional<std::string> CgiRequest::value(std::string_view key) const {
    for (const auto& [k, v] : query) {
        if (k == key)
            return v;
    }
    return std::nullopt;
}

std::optional<CgiRequest> parseCgiRequest(std::string_view text) {
    const size_t lineEnd = text.find("\r\n");
    if (lineEnd == std::string_view::npos || text.substr(0, 4) != "GET ")
        return std::nullopt;
    const std::string_view line = text.substr(0, lineEnd);
    // The line begins with "GET ", so a space is found. For "GET /cam.cgi?mode=getstate HTTP/1.1"
    // it is at 26 and the target is the 22 characters from 4; a position of 4 or less means there
    // is no target.
    const size_t space = line.rfind(' ');
    if (space <= 4 || line.substr(space + 1) != "HTTP/1.1")
        return std::nullopt;
    CgiRequest request;
    request.raw = std::string(text);
    request.target = std::string(line.substr(4, space - 4));
    const size_t question = request.target.find('?');
    if (question != std::string::npos) {
        std::string_view rest = std::string_view(request.target).substr(question + 1);
        // "a&b=1=2" gives ("a", "") and ("b", "1=2"), as only the first '=' splits. A trailing '&'
        // adds no pair, but "&&" adds an empty one. The view points into request.target, which
        // must stay unchanged during the loop.
        while (!rest.empty()) {
            const size_t amp = rest.find('&');
            const std::string_view pair = rest.substr(0, amp);
            const size_t eq = pair.find('=');
            request.query.emplace_back(
                std::string(pair.substr(0, eq)),
                eq == std::string_view::npos ? std::string() : std::string(pair.substr(eq + 1)));
            if (amp == std::string_view::npos)
                break;
            rest.remove_prefix(amp + 1);
        }
    }
    request.mode = request.value("mode").value_or("");
    const std::string_view headers = text.substr(lineEnd + 2);
    request.host = header(headers, "HOST");
    request.connection = header(headers, "CONNECTION");
    request.userAgent = header(headers, "USER-AGENT");
    return request;
}

std::string camCgiReply(std::string_view inner) {
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<camrply>";
    body += inner;
    body += "</camrply>";
    // The length counts the body only: "<result>ok</result>" is 19 characters and the wrapping 59,
    // so 78. The date is constant, so equal inner text gives identical replies.
    return "HTTP/1.1 200 OK\r\nDATE: Mon, 01 Jan 2024 00:00:00 GMT\r\nCONTENT-TYPE: text/xml\r\n"
           "CONTENT-LENGTH: " +
           std::to_string(body.size()) + "\r\nCONNECTION: close\r\n\r\n" + body;
}

// The lock is held throughout, including the call to check, which takes the CameraPassword's own
// mutex inside this one. Code holding that inner mutex must therefore not call back into this
// class.
std::optional<CgiReply> AccessKeepaliveCgi::handle(const CgiRequest& request) {
    std::lock_guard lock(mutex_);
    if (request.mode == "accctrl") {
        accessRequests_.push_back(request);
        const std::string type = request.value("type").value_or("");
        if (type != "req_acc_a" && type != "req_acc_c") {
            violations_.push_back("accctrl type \"" + type + "\"");
        }
        // A bad type or key is only noted in violations_; the reply is chosen as if it were well
        // formed.
        if (!keyWellFormed(request.value("value").value_or(""))) {
            violations_.push_back("accctrl key \"" + request.value("value").value_or("") + "\"");
        }
        if (password_) {
            const char* result = "ok";
            switch (password_->check(type, request.value("value2"), request.value("value3"))) {
                case CameraPassword::Answer::Ok:
                    break;
                case CameraPassword::Answer::NoData:
                    result = "err_no_data";
                    break;
                case CameraPassword::Answer::Refused:
                    result = "err_acc";
                    break;
            }
            return CgiReply{CgiReply::Kind::Answer,
                            camCgiReply(std::string("<result>") + result + "</result>")};
        }
        switch (access_) {
            case AccessAnswer::Accept:
                return CgiReply{CgiReply::Kind::Answer, camCgiReply("<result>ok</result>")};
            case AccessAnswer::NoData:
                return CgiReply{CgiReply::Kind::Answer,
                                camCgiReply("<result>err_no_data</result>")};
            case AccessAnswer::Refuse:
                return CgiReply{CgiReply::Kind::Answer, camCgiReply("<result>err_acc</result>")};
            // This result also contains "ok", so a client that searches for just those letters
            // takes it for plain acceptance.
            case AccessAnswer::UnderResearch:
                return CgiReply{CgiReply::Kind::Answer,
                                camCgiReply("<result>ok_under_research</result>")};
            case AccessAnswer::Empty:
                return CgiReply{CgiReply::Kind::Answer, "HTTP/1.1 200 OK\r\n\r\n"};
            case AccessAnswer::Silent:
                return CgiReply{CgiReply::Kind::Silent, {}};
            case AccessAnswer::TextOk:
                return CgiReply{CgiReply::Kind::Answer,
                                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nok"};
            // A search of the whole reply finds "ok" here, while a reader of the body sees only
            // "busy".
            case AccessAnswer::OkInHeaderOnly:
                return CgiReply{CgiReply::Kind::Answer,
                                "HTTP/1.1 200 OK\r\nX-State: ok\r\nContent-Type: "
                                "text/plain\r\n\r\nbusy"};
        }
    }
    if (request.mode == "getstate") {
        // Stamped before the answer is chosen, so polls left silent or closed count too. The
        // steady clock keeps the gaps between polls measurable when the wall clock is adjusted.
        stateRequests_.push_back(std::chrono::steady_clock::now());
        switch (state_) {
            case StateAnswer::Ok:
                return CgiReply{CgiReply::Kind::Answer,
                                camCgiReply("<result>ok</result><state><batt>3/3</batt>"
                                            "<cammode>rec</cammode><sdcardstatus>write_enable"
                                            "</sdcardstatus></state>")};
            case StateAnswer::Error:
                return CgiReply{CgiReply::Kind::Answer, camCgiReply("<result>err_busy</result>")};
            case StateAnswer::Silent:
                return CgiReply{CgiReply::Kind::Silent, {}};
            case StateAnswer::Close:
                return CgiReply{CgiReply::Kind::Close, {}};
        }
    }
    return std::nullopt;
}

void AccessKeepaliveCgi::setAccessAnswer(AccessAnswer answer) {
    std::lock_guard lock(mutex_);
    access_ = answer;
}

void AccessKeepaliveCgi::setPassword(std::shared_ptr<CameraPassword> password) {
    std::lock_guard lock(mutex_);
    password_ = std::move(password);
}

// Hands out the shared object itself, so a set on it affects the next access request without
// another setPassword.
std::shared_ptr<CameraPassword> AccessKeepaliveCgi::password() const {
    std::lock_guard lock(mutex_);
    return password_;
}

void AccessKeepaliveCgi::setStateAnswer(StateAnswer answer) {
    std::lock_guard lock(mutex_);
    state_ = answer;
}

// Like the other log getters, returns a copy made under the lock, which the caller can read while
// handle appends.
std::vector<CgiRequest> AccessKeepaliveCgi::accessRequests() const {
    std::lock_guard lock(mutex_);
    return accessRequests_;
}

std::vector<std::chrono::steady_clock::time_point> AccessKeepaliveCgi::stateRequests() const {
    std::lock_guard lock(mutex_);
    return stateRequests_;
}

std::vector<std::string> AccessKeepaliveCgi::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

}  // namespace krv::sim
