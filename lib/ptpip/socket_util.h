// Small POSIX socket helpers shared by the plain, TLS and DTLS sockets. Every duration is in
// library milliseconds and goes through the library clock (KRVPTPIF_TIME_SCALE).
#pragma once

#include "platform/fd_io.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace krv::ptpip {

// A point in real time after `ms` library milliseconds.
class Deadline {
public:
    explicit Deadline(uint32_t ms);
    bool passed() const;
    // Real milliseconds left for poll(), at least 1 while not passed, 0 after.
    int pollMs() const;
    // Library milliseconds left, for socket time-outs (at least 1).
    std::chrono::microseconds remaining() const;

private:
    std::chrono::steady_clock::time_point end_;
};

bool setNonBlocking(int fd, bool on);
// SO_RCVTIMEO / SO_SNDTIMEO; false when the option could not be set.
bool setReceiveTimeout(int fd, uint32_t ms);
bool setSendTimeout(int fd, uint32_t ms);
bool setReceiveTimeout(int fd, std::chrono::microseconds real);
bool setSendTimeout(int fd, std::chrono::microseconds real);
// Waits for `events` on fd; >0 ready (revents in *revents), 0 time-out, <0 error.
int pollFor(int fd, short events, int realMs, short* revents = nullptr);

// A receive time-out set with SO_RCVTIMEO shows as EAGAIN on Linux.
inline bool isTimeoutErrno(int e) {
    return e == EAGAIN || e == EWOULDBLOCK || e == ETIMEDOUT;
}
// The peer or the path went away.
inline bool isConnectionLostErrno(int e) {
    return e == ECONNABORTED || e == ECONNRESET || e == EPIPE || e == EHOSTDOWN ||
           e == EHOSTUNREACH || e == ENETUNREACH;
}

// Dotted text → address (port in host order); false for anything but a dotted IPv4 address.
bool makeAddress(const std::string& dotted, uint16_t port, sockaddr_in* out);
std::string addressText(const sockaddr_in& address);

using platform::sendAll;

}  // namespace krv::ptpip
