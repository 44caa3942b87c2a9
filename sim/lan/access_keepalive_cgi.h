// Two modes of the camera's cam.cgi: "accctrl", by which the PC asks for access, and
// "getstate", which the library polls as its keep-alive. Each request gets one reply written
// at once, after which the server closes; the camera can also be told to answer otherwise
// (refuse, stay silent, close without a word). Requests are kept for the tests.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lan/camera_password.h"

namespace krv::sim {

// One cam.cgi request as it arrived.
struct CgiRequest {
    std::string target;  // "/cam.cgi?mode=..."
    std::string mode;
    std::vector<std::pair<std::string, std::string>> query;  // in order, not decoded
    std::string host, connection, userAgent;
    std::string raw;

    std::optional<std::string> value(std::string_view key) const;
};

// A "GET <target> HTTP/1.1" request with its headers; nothing when it is not one.
std::optional<CgiRequest> parseCgiRequest(std::string_view text);

struct CgiReply {
    enum class Kind { Answer, Silent, Close } kind = Kind::Answer;
    std::string text;  // the whole HTTP reply, for Answer
    int delayMs = 0;   // real milliseconds before an Answer goes out
};

// An HTTP reply carrying <camrply>`inner`</camrply>. The headers hold no "ok" on purpose: the
// library may search the whole reply for it.
std::string camCgiReply(std::string_view inner);

// TextOk: a plain-text body "ok"; OkInHeaderOnly: a plain-text body without the result, "ok"
// in a header.
enum class AccessAnswer {
    Accept,
    NoData,
    Refuse,
    UnderResearch,
    Empty,
    Silent,
    TextOk,
    OkInHeaderOnly
};
enum class StateAnswer { Ok, Error, Silent, Close };

class AccessKeepaliveCgi {
public:
    // The reply to an "accctrl" or "getstate" request; nothing for another mode.
    std::optional<CgiReply> handle(const CgiRequest& request);

    void setAccessAnswer(AccessAnswer answer);
    // With a password, "accctrl" is answered by its checks (camera_password.h) instead of the
    // access answer; null turns the checks off again.
    void setPassword(std::shared_ptr<CameraPassword> password);
    std::shared_ptr<CameraPassword> password() const;
    void setStateAnswer(StateAnswer answer);

    std::vector<CgiRequest> accessRequests() const;
    std::vector<std::chrono::steady_clock::time_point> stateRequests() const;
    std::vector<std::string> violations() const;

private:
    mutable std::mutex mutex_;  // guards everything below
    AccessAnswer access_ = AccessAnswer::Accept;
    std::shared_ptr<CameraPassword> password_;
    StateAnswer state_ = StateAnswer::Ok;
    std::vector<CgiRequest> accessRequests_;
    std::vector<std::chrono::steady_clock::time_point> stateRequests_;
    std::vector<std::string> violations_;
};

}  // namespace krv::sim
