/*
 * Turns library milliseconds into real time through platform::realDuration and applies the result
 * as steady-clock deadlines or kernel socket time-outs. A Deadline is fixed once, so a loop that
 * asks it for the time left before each wait stays within one total limit however many pieces the
 * data comes in. The address helpers convert between dotted text and sockaddr_in.
 */
#include "ptpip/socket_util.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/clock.h"

namespace krv::ptpip {
namespace {

timeval toTimeval(std::chrono::microseconds real) {
    // A zero timeval would switch the time-out off and let the call block for good, so zero and
    // negative durations become 1 microsecond. 1,500,000 microseconds gives tv_sec 1 and tv_usec
    // 500,000.
    if (real.count() <= 0)
        real = std::chrono::microseconds(1);
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(real.count() / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(real.count() % 1000000);
    return tv;
}

}  // namespace

Deadline::Deadline(uint32_t ms)
    : end_(std::chrono::steady_clock::now() + platform::realDuration(ms)) {}

bool Deadline::passed() const {
    return std::chrono::steady_clock::now() >= end_;
}

int Deadline::pollMs() const {
    auto left = end_ - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero())
        return 0;
    // Rounded up: with 0.3 ms left, truncation would give 0 and poll() would return at once
    // although the deadline has not passed.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(ms);
}

std::chrono::microseconds Deadline::remaining() const {
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        end_ - std::chrono::steady_clock::now());
    return left.count() < 1 ? std::chrono::microseconds(1) : left;
}

bool setNonBlocking(int fd, bool on) {
    // F_SETFL replaces the whole flag set, so the current flags are read first and only O_NONBLOCK
    // changes.
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

bool setReceiveTimeout(int fd, std::chrono::microseconds real) {
    timeval tv = toTimeval(real);
    return setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0;
}

bool setSendTimeout(int fd, std::chrono::microseconds real) {
    timeval tv = toTimeval(real);
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

bool setReceiveTimeout(int fd, uint32_t ms) {
    return setReceiveTimeout(fd, platform::realDuration(ms));
}

bool setSendTimeout(int fd, uint32_t ms) {
    return setSendTimeout(fd, platform::realDuration(ms));
}

int pollFor(int fd, short events, int realMs, short* revents) {
    pollfd p{fd, events, 0};
    int r;
    do {
        // A signal ends poll() with EINTR, which is no socket error, so the wait is repeated.
        r = poll(&p, 1, realMs);
    } while (r < 0 && errno == EINTR);
    if (revents != nullptr)
        *revents = p.revents;
    return r;
}

bool makeAddress(const std::string& dotted, uint16_t port, sockaddr_in* out) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    // Parsed into a local copy, so *out is untouched when the text is refused.
    if (inet_pton(AF_INET, dotted.c_str(), &a.sin_addr) != 1)
        return false;
    *out = a;
    return true;
}

std::string addressText(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

}  // namespace krv::ptpip
