// The camera's SSDP responder: it joins 239.255.255.250 on its interface, listens on port 1900
// and answers each M-SEARCH for media servers unicast to the sender, from the camera's own
// address, one datagram per camera it speaks for. It counts the searches it saw and can answer
// in ways the library must ignore.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace krv::sim {

enum class SsdpStyle {
    Ok,                 // "HTTP/1.1 200 OK" with "LOCATION: "
    MixedCaseLocation,  // "Location: "
    NotFound,           // "HTTP/1.1 404 Not Found"
};

struct SsdpAnswer {
    std::string location;  // e.g. "http://10.77.0.2:49152/desc.xml"
    std::string uuid;      // for the USN line
    SsdpStyle style = SsdpStyle::Ok;
    int copies = 1;   // datagrams per search
    int delayMs = 0;  // wait before answering
};

// The answer datagram's text.
std::string ssdpAnswerText(const SsdpAnswer& answer);

struct SsdpSearch {
    std::string sender;  // "ip:port"
    std::string text;
};

struct SsdpResponderOptions {
    // The group is joined here, and answers leave from it ("0.0.0.0": any, and answers from
    // whatever address the route gives).
    std::string interfaceAddress = "0.0.0.0";
    std::string group = "239.255.255.250";
    uint16_t port = 1900;  // 0: any, see port()
};

class SsdpResponder {
public:
    explicit SsdpResponder(SsdpResponderOptions options);
    ~SsdpResponder();
    SsdpResponder(const SsdpResponder&) = delete;
    SsdpResponder& operator=(const SsdpResponder&) = delete;

    bool start();
    void stop();
    uint16_t port() const { return port_; }

    void setAnswers(std::vector<SsdpAnswer> answers);
    std::vector<SsdpSearch> searches() const;

private:
    void loop();
    void answer(const std::string& text, const sockaddr_in& to);

    SsdpResponderOptions options_;
    int fd_ = -1;
    uint16_t port_ = 0;
    in_addr source_{};  // INADDR_ANY: no choice of source
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;  // guards the two lists
    std::vector<SsdpAnswer> answers_;
    std::vector<SsdpSearch> searches_;
};

}  // namespace krv::sim
