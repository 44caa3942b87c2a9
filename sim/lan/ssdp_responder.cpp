/*
 * Answers SSDP searches over UDP the way a camera's UPnP media server would. One thread receives
 * datagrams, records those that open with the M-SEARCH request line, takes the search target out
 * of the headers, works out which targets each configured answer matches and sends one reply text
 * per match and copy. The text functions hold no state. The answer list, the answers-left count
 * and the recorded searches are shared with callers under the mutex, while the socket and default
 * source address are set before the thread starts and the socket is closed after it is joined.
 */
#include "lan/ssdp_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace krv::sim {

namespace {

constexpr const char* kUrn = "urn:schemas-upnp-org:device:MediaServer:1";

// Header names and UUIDs compare without regard to case.
bool sameText(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts keep negative char values away from tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    // Blank text has to leave here, since the substr below needs a valid first position.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string ssdpAnswerText(const SsdpAnswer& answer, const std::string& searchTarget) {
    const std::string target = searchTarget.empty() ? kUrn : searchTarget;
    std::string text =
        answer.style == SsdpStyle::NotFound ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n";
    text += "CACHE-CONTROL: max-age=1800\r\nEXT:\r\n";
    text += answer.style == SsdpStyle::MixedCaseLocation ? "Location: " : "LOCATION: ";
    text += answer.location;
    text += "\r\nSERVER: sim\r\nST: ";
    text += target;
    // The unique service name: the UDN alone when the UDN was searched for.
    text += "\r\nUSN: uuid:" + answer.uuid;
    // With uuid X, a search for "uuid:X" gives "USN: uuid:X", while one for "upnp:rootdevice"
    // gives "USN: uuid:X::upnp:rootdevice".
    if (target.rfind("uuid:", 0) != 0)
        text += "::" + target;
    text += "\r\n\r\n";
    return text;
}

// Returns nullopt when the request line differs or no ST header comes before the blank line. An ST
// header without a value gives an empty string instead, which ssdpTargetsAnswered matches to
// nothing.
std::optional<std::string> ssdpSearchTarget(const std::string& text) {
    if (text.rfind("M-SEARCH * HTTP/1.1\r\n", 0) != 0)
        return std::nullopt;
    // The find cannot fail, because the prefix just checked ends in CRLF; the headers start at
    // offset 21.
    size_t at = text.find("\r\n") + 2;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        // For a last line without CRLF this lands past the end of the text, which ends the loop.
        at = end + 2;
        if (line.empty())
            break;  // the end of the headers
        // Only the first colon separates name and value, so "ST: ssdp:all" yields "ssdp:all"
        // whole.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        if (!sameText(trimmed(line.substr(0, colon)), "ST"))
            continue;
        return trimmed(line.substr(colon + 1));
    }
    return std::nullopt;
}

// Each returned target becomes a reply of its own: three for "ssdp:all", one for an exact match,
// none for a foreign target. A UUID match returns the configured spelling, not the searcher's.
std::vector<std::string> ssdpTargetsAnswered(const std::string& searchTarget,
                                             const std::string& uuid) {
    const std::string rootDevice = "upnp:rootdevice";
    const std::string udn = "uuid:" + uuid;
    if (searchTarget == "ssdp:all")
        return {rootDevice, udn, kUrn};
    if (searchTarget == rootDevice || searchTarget == kUrn)
        return {searchTarget};
    // The UUID's hexadecimal digits in either case.
    if (searchTarget.size() == udn.size() && searchTarget.rfind("uuid:", 0) == 0 &&
        sameText(searchTarget, udn))
        return {udn};
    return {};
}

SsdpResponder::SsdpResponder(SsdpResponderOptions options) : options_(std::move(options)) {}

SsdpResponder::~SsdpResponder() {
    stop();
}

bool SsdpResponder::start() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Only the groups this socket joined, not every group of the host.
    const int off = 0;
    ::setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(options_.port);
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd_);
        // Marks the socket as gone, so that stop() does not close the descriptor a second time.
        fd_ = -1;
        return false;
    }
    // Reads the bound address back, so that port_ holds the real port when the option asked for
    // port 0.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ip_mreq join{};
    ::inet_pton(AF_INET, options_.group.c_str(), &join.imr_multiaddr);
    ::inet_pton(AF_INET, options_.interfaceAddress.c_str(), &join.imr_interface);
    source_ = join.imr_interface;
    // A host without a multicast route still answers searches sent to it directly.
    ::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &join, sizeof join);
    // Started last, because the loop uses fd_ and source_ without a lock.
    thread_ = std::thread([this] { loop(); });
    return true;
}

// The join comes before the close, so the loop never polls a closed descriptor. A repeated call
// finds nothing left to do, which lets the destructor call it again.
void SsdpResponder::stop() {
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void SsdpResponder::setAnswers(std::vector<SsdpAnswer> answers) {
    std::lock_guard lock(mutex_);
    answers_ = std::move(answers);
}

void SsdpResponder::setAnswerOnce(bool once) {
    std::lock_guard lock(mutex_);
    // -1 stands for no limit: the loop counts down only positive values and stays quiet at 0.
    answersLeft_ = once ? 1 : -1;
}

std::vector<SsdpSearch> SsdpResponder::searches() const {
    std::lock_guard lock(mutex_);
    return searches_;
}

void SsdpResponder::loop() {
    std::vector<char> buffer(65536);
    while (!stopping_) {
        pollfd p{fd_, POLLIN, 0};
        // The 50 ms timeout lets the loop notice stopping_ when no datagram arrives.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size() - 1, 0,
                                     reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0)
            continue;
        const std::string text(buffer.data(), static_cast<size_t>(n));
        if (text.rfind("M-SEARCH * HTTP/1.1\r\n", 0) != 0)
            continue;
        const std::optional<std::string> target = ssdpSearchTarget(text);
        char ip[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
        std::vector<SsdpAnswer> answers;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the target is checked, so searches without an ST header show up in
            // searches() too.
            searches_.push_back(
                {std::string(ip) + ":" + std::to_string(ntohs(from.sin_port)), text});
            if (target && answersLeft_ != 0) {
                // Copied so that the delays and sends below run without the mutex, and
                // setAnswers() can be called meanwhile.
                answers = answers_;
                if (answersLeft_ > 0)
                    --answersLeft_;
            }
        }
        if (!target)
            continue;
        for (const SsdpAnswer& answer : answers) {
            // Delays add up, as the answers go out in turn: 100 ms and then 200 ms puts the second
            // at about 300 ms. stop() waits for them as well.
            if (answer.delayMs > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            }
            in_addr source = source_;
            if (!answer.source.empty())
                ::inet_pton(AF_INET, answer.source.c_str(), &source);
            // An "ssdp:all" search with copies at 2 sends six datagrams for this answer.
            for (const std::string& answered : ssdpTargetsAnswered(*target, answer.uuid)) {
                const std::string reply = ssdpAnswerText(answer, answered);
                for (int i = 0; i < answer.copies; ++i)
                    this->answer(reply, from, source);
            }
        }
    }
}

// The socket listens on every address (the search comes to the group); the camera's own address
// is set per datagram, else the route would choose one, which on a host with several cameras
// is not this camera's.
void SsdpResponder::answer(const std::string& text, const sockaddr_in& to, in_addr source) {
    iovec part{const_cast<char*>(text.data()), text.size()};
    msghdr message{};
    message.msg_name = const_cast<sockaddr_in*>(&to);
    message.msg_namelen = sizeof to;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    // Without a specific source no control data is attached, and the system picks the address.
    if (source.s_addr != htonl(INADDR_ANY)) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_spec_dst = source;
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
    }
    ::sendmsg(fd_, &message, 0);
}

}  // namespace krv::sim
