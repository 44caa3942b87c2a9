// Whole writes to descriptors: a short write is an error, EINTR is retried.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace krv::platform {

namespace detail {
template <typename WriteOnce>
bool writeLoop(const void* data, size_t length, WriteOnce writeOnce) {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = writeOnce(p, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace detail

// Sends everything on a socket; MSG_NOSIGNAL, so a peer that left gives an error, not SIGPIPE.
inline bool sendAll(int fd, const void* data, size_t length) {
    return detail::writeLoop(
        data, length, [fd](const char* p, size_t n) { return ::send(fd, p, n, MSG_NOSIGNAL); });
}

// Writes everything to a file or pipe.
inline bool writeAll(int fd, const void* data, size_t length) {
    return detail::writeLoop(data, length,
                             [fd](const char* p, size_t n) { return ::write(fd, p, n); });
}

}  // namespace krv::platform
