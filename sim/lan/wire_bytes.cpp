/*
 * Opens the simulator's listening TCP and bound UDP sockets and holds two small helpers for text
 * and timeouts. Both openers parse a dotted IPv4 address, bind, then read the address back, so
 * that port 0 yields the port the system chose. A failed step closes the descriptor and gives -1;
 * on success the caller owns it.
 */
#include "lan/wire_bytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <unistd.h>

#include <cstdio>

namespace krv::sim {

std::string hex16(uint16_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", v);
    return text;
}

int listenTcp(const std::string& address, uint16_t port, uint16_t* boundPort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Lets a restarted simulator bind while old connections on the port are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (boundPort != nullptr)
        *boundPort = ntohs(addr.sin_port);
    return fd;
}

int bindUdp(const std::string& address, uint16_t port, uint16_t* boundPort, int flags) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | flags, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    socklen_t len = sizeof addr;
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // close() may overwrite errno, and the caller reads there why bind or getsockname failed.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (boundPort != nullptr)
        *boundPort = ntohs(addr.sin_port);
    return fd;
}

void setReceiveTimeout(int fd, int ms) {
    // tv_usec must stay below a million: 1500 ms becomes 1 s and 500000 us.
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

}  // namespace krv::sim
