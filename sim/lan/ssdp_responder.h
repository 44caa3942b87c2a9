// The camera's SSDP responder: it joins 239.255.255.250 on its interface, listens on port 1900
// and answers each M-SEARCH for what a UPnP media server answers (ssdp:all, upnp:rootdevice,
// its UDN, the MediaServer type) unicast to the sender, from the camera's own address, for
// every camera it speaks for. It counts the searches it saw and can answer
// in ways the library must ignore.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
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
    // The address it leaves from (empty: the responder's own): one responder can speak for
    // many hosts of the link, each answering from its own address.
    std::string source = {};
};

// The answer datagram's text for one search target (ST and USN; empty: the MediaServer type).
std::string ssdpAnswerText(const SsdpAnswer& answer, const std::string& searchTarget = {});

// The ST of an M-SEARCH, its name in any case and its value with or without spaces around it;
// none when the text is no M-SEARCH or has no ST.
std::optional<std::string> ssdpSearchTarget(const std::string& text);

// The targets a camera with this UUID answers a search for, one datagram each: ssdp:all gets
// upnp:rootdevice, uuid:<UUID> and the MediaServer type; each of those gets itself; anything
// else nothing.
std::vector<std::string> ssdpTargetsAnswered(const std::string& searchTarget,
                                             const std::string& uuid);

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
    // Answers only the next search, then none until asked again (a host heard by one of the
    // searches of a PC with several addresses); false: every search, as by default.
    void setAnswerOnce(bool once);
    std::vector<SsdpSearch> searches() const;

private:
    void loop();
    void answer(const std::string& text, const sockaddr_in& to, in_addr source);

    SsdpResponderOptions options_;
    int fd_ = -1;
    uint16_t port_ = 0;
    in_addr source_{};  // INADDR_ANY: no choice of source
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;  // guards the two lists and answersLeft_
    std::vector<SsdpAnswer> answers_;
    std::vector<SsdpSearch> searches_;
    int answersLeft_ = -1;  // searches still answered; -1: all
};

}  // namespace krv::sim
