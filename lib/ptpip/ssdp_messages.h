// The texts of an SSDP search: the M-SEARCH the library multicasts, the test that an answer
// comes from a media server, the LOCATION it names, and how the configured interval and total
// time become search cycles.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace krv::ptpip {

constexpr const char* kSsdpMulticastAddress = "239.255.255.250";
constexpr uint16_t kSsdpPort = 1900;
constexpr const char* kMediaServerUrn = "urn:schemas-upnp-org:device:MediaServer:1";
constexpr size_t kSsdpReceiveSize = 65535;
constexpr size_t kLocationMaxLength = 1023;
constexpr size_t kDescriptionPathMax = 256;  // the path must be shorter
// What one search keeps: LOCATIONs remembered (queued, being fetched, or fetched), and at most
// this many of them from one host.
constexpr size_t kLocationsPerSearch = 512;
constexpr size_t kLocationsPerHost = 4;

// The five lines and the empty line of the request, without a terminating NUL.
std::string buildMSearch(std::string_view host, uint16_t port);

// "HTTP/1.1 200 OK" and the media-server URN anywhere in the answer (case-sensitive).
bool isMediaServerAnswer(std::string_view answer);

struct SsdpLocation {
    in_addr address{};  // the camera's IPv4 address
    uint16_t port = 0;  // host order
    std::string host;   // dotted text as written
    std::string path;   // begins with "/"
};

// The value of "LOCATION: " (exactly so): "http://", a dotted IPv4 host with an explicit port,
// and a path shorter than 256 characters of visible ASCII (no space, no control character); the
// value is at most 1023 characters. Anything else gives nothing.
std::optional<SsdpLocation> parseLocation(std::string_view answer);

// The key under which a search queues each LOCATION once: "ip:port/path".
std::string locationKey(const SsdpLocation& location);

// The LOCATIONs one search thread remembers, so that each is queued once. Bounded, so that peers
// flooding the search with distinct answers neither grow its memory nor crowd out the cameras of
// other hosts: a camera names one LOCATION, at its own address. What is bounded is what is
// pending and what is kept, not what was ever seen: when the search holds all it may, the
// LOCATION settled longest ago is forgotten for a new one (answered again, it is fetched again),
// so a crowded link never fills the search for good.
class SearchLocations {
public:
    enum class Admission {
        New,       // queue it
        Repeated,  // remembered
        OverLimit  // its host holds all it may, or everything held is still pending
    };
    Admission admit(const SsdpLocation& location, const std::string& key);
    // Its fetch ended (or it was dropped): it may be forgotten from now on.
    void settle(const std::string& key);
    // Its fetch gave no description: forgotten now, so that answers naming junk paths at a
    // camera's address (its source is easily forged) never use up the camera's own share.
    void forget(const std::string& key);
    size_t size() const { return keys_.size(); }

private:
    struct Held {
        in_addr_t host;
        bool settled = false;
    };
    std::map<std::string, Held> keys_;
    std::map<in_addr_t, size_t> perHost_;  // hosts of keys_ only
    std::deque<std::string> settledOrder_;  // settled keys, the longest settled first
};

struct SearchPlan {
    uint32_t cycles = 1;    // M-SEARCHes sent
    uint32_t listenMs = 0;  // how long each cycle collects answers
};

// cycles = total / interval (at least 1); listening time = min(total, interval). An interval of
// 0 or less means one cycle of the total; a total of 0 or less one cycle that listens not at all.
SearchPlan planSearch(int64_t intervalMs, int64_t totalMs);

}  // namespace krv::ptpip
