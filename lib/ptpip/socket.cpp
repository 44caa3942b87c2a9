/*
 * Opens, connects, uses and closes the sockets of a camera connection, over plain TCP or UDP, TLS
 * or DTLS. Opening fills a PtpipSocketState with one carrier, and the send and receive code picks
 * its path by which carrier is present. The HTTP-style calls run a whole exchange: open, connect
 * within a limit, send the request, then read a reply that is kept terminated inside the caller's
 * buffer. The packet calls work on a state that is already connected and move exact byte counts.
 * Shutdown and Close share the state's mutex, so that one thread can interrupt another's blocked
 * transfer.
 */
#include "ptpip/socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/debug_log.h"
#include "platform/clock.h"
#include "ptpip/socket_util.h"

namespace krv::ptpip {
namespace {

// Upper limits for a single read; the room left in the reply buffer can lower them. Where an
// exchange reads only once, the limit is also the longest reply it can return.
constexpr size_t kHttpPiece = 1024;
constexpr size_t kQuickPiece = 1500;
constexpr size_t kGetStatePiece = 2048;

// The test for a size above 0 matters as much as the pointers: the readers compute `replySize -
// 1`, which is unsigned and would wrap to a huge capacity for 0.
bool usable(const HttpExchangeBuffers* b) {
    return b != nullptr && b->request != nullptr && b->reply != nullptr && b->replySize > 0;
}

// Needs buffers that passed usable(). The count is cut to the buffer, so a caller may ask for a
// fixed size larger than the reply it was given.
void clearReply(HttpExchangeBuffers* b, size_t bytes) {
    std::memset(b->reply, 0, std::min(bytes, b->replySize));
    b->reply[0] = '\0';
}

// Empty text stands for no particular local address: openSocket then binds to any interface.
std::string localText(const PtpipDeviceInfo* camera) {
    if (camera == nullptr || camera->localAddress.addr == 0)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{camera->localAddress.addr};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

// Can be called repeatedly: each carrier is marked gone once closed, so the destructor finds
// nothing left after an explicit close. It takes no lock itself, because Socket_Close calls it
// with `closeMutex` already held.
void closeState(PtpipSocketState* state) {
    if (state->tls) {
        state->tls->Close();
        state->tls.reset();
    }
    if (state->dtls) {
        state->dtls->Close();
        state->dtls.reset();
    }
    if (state->socket >= 0)
        ::close(state->socket);
    state->socket = -1;
}

// Returns 0, or 1 for any failure, with no carrier left open in the state. Nothing is connected
// yet. `bindLocal` affects plain sockets only; the secure kinds receive `local` through Init.
int openSocket(const PtpipSocketParams* params, PtpipSocketState* state, const std::string& local,
               bool bindLocal) {
    if (params == nullptr || state == nullptr)
        return 1;
    // A state may be reused for another exchange; without this, the descriptor or TLS object of
    // the previous one would be overwritten and leaked.
    closeState(state);
    state->address = sockaddr_in{};

    if (params->secure != 0) {
        if (params->socketType == kSocketDatagram) {
            state->dtls = std::make_unique<PtpipDtlsSocket>();
            if (!state->dtls->Init(local, params->caFile)) {
                state->dtls.reset();
                return 1;
            }
        } else if (params->socketType == kSocketStream) {
            state->tls = std::make_unique<PtpipTlsSocket>();
            if (!state->tls->Init(local, params->caFile, false)) {
                state->tls.reset();
                return 1;
            }
        } else {
            return 1;
        }
    } else {
        int type = params->socketType == kSocketStream     ? SOCK_STREAM
                   : params->socketType == kSocketDatagram ? SOCK_DGRAM
                                                           : -1;
        // A socket type that is neither stream nor datagram was mapped to -1 above and is refused
        // before a descriptor exists.
        if (type < 0)
            return 1;
        state->socket = ::socket(AF_INET, type | SOCK_CLOEXEC, params->protocol);
        if (state->socket < 0)
            return 1;
        if (bindLocal) {
            // The port stays 0, so the system picks a free one, and with no local text the zero
            // address means any interface.
            sockaddr_in address{};
            address.sin_family = AF_INET;
            if (!local.empty())
                inet_pton(AF_INET, local.c_str(), &address.sin_addr);
            if (bind(state->socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                Krv_lib_dbg_Printf("[ERROR]:bind port: %d\n", errno);
                closeState(state);
                return 1;
            }
            sockaddr_in chosen{};
            socklen_t length = sizeof chosen;
            if (getsockname(state->socket, reinterpret_cast<sockaddr*>(&chosen), &length) != 0 ||
                length != sizeof chosen || chosen.sin_family != AF_INET) {
                Krv_lib_dbg_Printf("[ERROR]:get socket error: %d\n", errno);
                closeState(state);
                return 1;
            }
            // On this path `address` holds the socket's own bound address and chosen port, not the
            // camera's. The plain path without binding and the secure paths go on to store the
            // peer's address instead.
            state->address = chosen;
            return 0;
        }
    }
    if (!makeAddress(std::string(params->ip, strnlen(params->ip, sizeof params->ip)), params->port,
                     &state->address)) {
        closeState(state);
        return 1;
    }
    return 0;
}

// The field may be filled to its last byte with no terminator, so its length is bounded by the
// array size.
std::string paramsIp(const PtpipSocketParams* params) {
    return std::string(params->ip, strnlen(params->ip, sizeof params->ip));
}

// One read of at most `size` bytes from whatever carries the connection, within the deadline.
// >0 bytes, 0 closed, <0 error or time-out (errno says which).
int readWithin(PtpipSocketState* state, char* buffer, size_t size, const Deadline& deadline) {
    if (state->tls) {
        if (!state->tls->active()) {
            // Until the TLS object is active, the wait is done by poll on its descriptor, for no
            // longer than the deadline has left.
            int ready = pollFor(state->tls->socket(), POLLIN, deadline.pollMs());
            if (ready <= 0) {
                errno = ready == 0 ? EAGAIN : errno;
                return -1;
            }
            return state->tls->Receive(buffer, static_cast<int>(size), 0);
        }
        // TLS may already hold decoded bytes that poll on the descriptor cannot see, so the wait
        // is bounded by the receive time-out instead. The deadline is tested first because a
        // time-out of 0 would mean no limit.
        if (deadline.passed() || !setReceiveTimeout(state->tls->socket(), deadline.remaining())) {
            errno = EAGAIN;
            return -1;
        }
        return state->tls->Receive(buffer, static_cast<int>(size), 0);
    }
    if (state->socket < 0) {
        errno = EBADF;
        return -1;
    }
    int ready = pollFor(state->socket, POLLIN, deadline.pollMs());
    if (ready <= 0) {
        // poll does not set errno when it merely runs out of time, so EAGAIN is stored to make
        // this look like any other receive time-out.
        if (ready == 0)
            errno = EAGAIN;
        return -1;
    }
    ssize_t n;
    do {
        n = ::recv(state->socket, buffer, size, 0);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

// Appends pieces until the peer closes, an error, the deadline, or the buffer is full (the
// reply is cut at size - 1). Each piece is logged when `logPieces`.
size_t readUntilClosed(PtpipSocketState* state, HttpExchangeBuffers* buffers, size_t piece,
                       uint32_t limitMs, bool logPieces) {
    // One deadline covers the whole reply, not each read, so a peer that sends a few bytes at a
    // time cannot stretch the wait.
    Deadline deadline(limitMs);
    size_t used = 0;
    // One byte is kept for the terminator. With a reply size of 2048 and pieces of 1024, full
    // reads bring 1024 and then 1023 bytes, and the terminator lands at index 2047.
    const size_t capacity = buffers->replySize - 1;
    while (used < capacity) {
        size_t want = std::min(piece, capacity - used);
        int n = readWithin(state, buffers->reply + used, want, deadline);
        // Close, error and time-out all end the loop alike; the caller gets what arrived so far
        // and cannot tell which it was.
        if (n <= 0)
            break;
        // The reply has no terminator yet at this point, so the piece is logged through a string
        // of exactly `n` bytes.
        if (logPieces)
            Krv_lib_dbg_Printf("%s\n", std::string(buffers->reply + used, n).c_str());
        used += static_cast<size_t>(n);
    }
    buffers->reply[used] = '\0';
    return used;
}

bool sendRequest(PtpipSocketState* state, const char* request) {
    size_t length = std::strlen(request);
    if (state->tls) {
        // Send takes its length as an int; a longer request would turn negative or be cut in the
        // conversion.
        if (length > 0x7FFFFFFF)
            return false;
        return state->tls->Send(request, static_cast<int>(length), 0) == static_cast<int>(length);
    }
    return state->socket >= 0 && sendAll(state->socket, request, length);
}

}  // namespace

PtpipSocketState::~PtpipSocketState() {
    closeState(this);
}

int Krv_lib_ptpip_Socket_Open(const PtpipSocketParams* params, PtpipSocketState* state) {
    return openSocket(params, state, "", false);
}

// Unlike Socket_Open, this binds a plain socket to the camera record's local address, so the
// state's `address` cannot be used as a connect target afterwards.
int Krv_lib_ptpip_Socket_Open_Local(const PtpipDeviceInfo* camera, const PtpipSocketParams* params,
                                    PtpipSocketState* state) {
    if (camera == nullptr)
        return 1;
    return openSocket(params, state, localText(camera), true);
}

// Returns 0 when connected, 1 on an error and 2 when the limit passed; a limit of 0 selects
// kPlainConnectDefaultMs. `address` must point to a sockaddr_in. After 2 the attempt may still be
// under way in the kernel, so the caller should close the socket.
int Krv_lib_ptpip_Connect_TimeOut(int socket, const sockaddr* address, uint32_t ms) {
    if (socket < 0 || address == nullptr)
        return 1;
    if (!setNonBlocking(socket, true))
        return 1;
    int rc = ::connect(socket, address, sizeof(sockaddr_in));
    // Saved at once, because switching the socket back to blocking makes further system calls that
    // may change errno.
    int error = errno;
    // Blocking mode is restored before the wait, so the paths after this need no clean-up of their
    // own. poll works the same on a blocking socket.
    if (!setNonBlocking(socket, false))
        return 1;
    if (rc == 0)
        return 0;
    // EINPROGRESS is the normal answer of a non-blocking connect that needs time; other errors are
    // final.
    if (error != EINPROGRESS)
        return 1;

    const uint32_t limit = ms == 0 ? kPlainConnectDefaultMs : ms;
    Deadline deadline(limit);
    int ready = pollFor(socket, POLLIN | POLLOUT, deadline.pollMs());
    if (ready == 0) {
        Krv_lib_dbg_Printf("connect timeout %dmsec\r\n", static_cast<int>(limit));
        return 2;
    }
    // Writable is not connected on Linux: a refused connect is writable too. SO_ERROR tells.
    int soError = 0;
    socklen_t length = sizeof soError;
    if (ready < 0 || getsockopt(socket, SOL_SOCKET, SO_ERROR, &soError, &length) != 0 ||
        soError != 0) {
        Krv_lib_dbg_Printf("connect error errno: %d\r\n", ready < 0 ? errno : soError);
        return 1;
    }
    return 0;
}

// Returns non-zero only for bad arguments or a failed open. A connect, send or read that fails
// still gives 0, with an empty or shortened reply, so callers must look at the reply itself.
int Krv_lib_ptpip_Send_Http(const PtpipSocketParams* params, HttpExchangeBuffers* buffers) {
    if (params == nullptr || !usable(buffers))
        return 1;
    PtpipSocketState state;
    if (int rc = Krv_lib_ptpip_Socket_Open(params, &state); rc != 0)
        return rc;
    // Done after the open, so a failed open leaves the caller's reply as it was, while a failed
    // connect leaves it empty.
    buffers->reply[0] = '\0';
    // Requests containing "getstate" are left out of the log, and the same flag silences the
    // pieces of their reply.
    const bool logRequest = std::strstr(buffers->request, "getstate") == nullptr;
    const std::string ip = paramsIp(params);
    if (logRequest)
        Krv_lib_dbg_Printf("[SEND] %d:\n%s", static_cast<int>(platform::tickCount()),
                           buffers->request);

    bool connected = false;
    if (state.tls) {
        connected = state.tls->Connect(ip, params->port, "", 0, nullptr);
    } else if (state.socket >= 0) {
        Krv_lib_dbg_Printf("[connect]:%s\r\n", ip.c_str());
        connected =
            Krv_lib_ptpip_Connect_TimeOut(state.socket, reinterpret_cast<sockaddr*>(&state.address),
                                          kPlainConnectDefaultMs) == 0;
        Krv_lib_dbg_Printf("[connect end ]:%s\r\n", ip.c_str());
    }
    if (connected && sendRequest(&state, buffers->request)) {
        if (logRequest)
            Krv_lib_dbg_Printf("[RECEIVE] %d:\n", static_cast<int>(platform::tickCount()));
        readUntilClosed(&state, buffers, kHttpPiece, kHttpReplyTimeoutMs, logRequest);
    }
    if (logRequest)
        Krv_lib_dbg_Printf("[TIMER] End sending %d\n", static_cast<int>(platform::tickCount()));
    Krv_lib_ptpip_Socket_Close(&state);
    return 0;
}

// Sends the request and reads just once, so a reply split over several segments may be returned in
// part. On a plain socket, 2 means that the peer closed or the read failed; a read that timed out
// gives 0 with an empty reply.
int Krv_lib_ptpip_Send_Quick(const PtpipSocketParams* params, HttpExchangeBuffers* buffers,
                             uint32_t ms) {
    if (params == nullptr || !usable(buffers))
        return 1;
    Krv_lib_dbg_Printf("Krv_lib_ptpip_Send_Quick\r\n");
    PtpipSocketState state;
    if (int rc = Krv_lib_ptpip_Socket_Open(params, &state); rc != 0)
        return rc;
    clearReply(buffers, kLiveViewControlBufferSize);
    // A reply size of 1000 gives 999, one of 4096 gives 1500. A size of 1 gives 0, and then no
    // connection is attempted.
    const size_t capacity = std::min(kQuickPiece, buffers->replySize - 1);
    const std::string ip = paramsIp(params);
    // A time-out of 0 still bounds the one read.
    const uint32_t readMs = ms != 0 ? ms : kHttpReplyTimeoutMs;
    int result = 0;

    if (state.tls) {
        if (capacity > 0 && state.tls->Connect(ip, params->port, "", ms, nullptr) &&
            sendRequest(&state, buffers->request)) {
            int n = state.tls->Receive(buffers->reply, static_cast<int>(capacity), readMs);
            if (n > 0)
                buffers->reply[n] = '\0';
        }
    } else if (state.socket >= 0) {
        const int fd = state.socket;
        // For 0 only the read gets a limit here; the send time-out is left alone and the connect
        // falls back to its own default.
        bool timeoutsSet = ms == 0 ? setReceiveTimeout(fd, readMs)
                                   : setReceiveTimeout(fd, ms) && setSendTimeout(fd, ms);
        if (timeoutsSet && capacity > 0 &&
            Krv_lib_ptpip_Connect_TimeOut(fd, reinterpret_cast<sockaddr*>(&state.address), ms) ==
                0 &&
            sendAll(fd, buffers->request, std::strlen(buffers->request))) {
            ssize_t n;
            do {
                n = ::recv(fd, buffers->reply, capacity, 0);
            } while (n < 0 && errno == EINTR);
            if (n > 0) {
                buffers->reply[n] = '\0';
                Krv_lib_dbg_Printf("%s\n", buffers->reply);
            } else if (!(n < 0 && isTimeoutErrno(errno))) {
                result = 2;
            }
        }
    }
    Krv_lib_ptpip_Socket_Close(&state);
    return result;
}

// Works on the caller's state, so that another thread can interrupt the exchange through
// Socket_Shutdown. The result is 6 when the TLS connect fails, with `verify` passed on to it for
// the details; a failed plain connect gives 0 and an empty reply.
int Krv_lib_ptpip_Send_Http_Verify(const PtpipSocketParams* params, PtpipSocketState* state,
                                   HttpExchangeBuffers* buffers, int32_t* verify,
                                   const char* requestForLog) {
    if (params == nullptr || state == nullptr || !usable(buffers))
        return 1;
    if (int rc = Krv_lib_ptpip_Socket_Open(params, state); rc != 0)
        return rc;
    buffers->reply[0] = '\0';
    const std::string ip = paramsIp(params);
    int result = 0;
    bool connected = false;
    Krv_lib_dbg_Printf("[connect]:%s\r\n", ip.c_str());
    if (state->tls) {
        connected = state->tls->Connect(ip, params->port, "", 0, verify);
        if (!connected)
            result = 6;
    } else if (state->socket >= 0) {
        connected = Krv_lib_ptpip_Connect_TimeOut(state->socket,
                                                  reinterpret_cast<sockaddr*>(&state->address),
                                                  kPlainConnectDefaultMs) == 0;
    }
    Krv_lib_dbg_Printf("[connect end ]:%s\r\n", ip.c_str());
    if (connected) {
        if (requestForLog != nullptr)
            Krv_lib_dbg_Printf("[SEND]:\n%s", requestForLog);
        if (sendRequest(state, buffers->request)) {
            Krv_lib_dbg_Printf("[RECEIVE]:\n");
            readUntilClosed(state, buffers, kHttpPiece, kHttpReplyTimeoutMs, true);
        }
    }
    Krv_lib_ptpip_Socket_Close(state);
    return result;
}

// Returns 0 when at least one byte arrived, 2 when none did and 1 for bad arguments or a failed
// open. Unlike the exchanges above it does not close the connection: the state keeps it until the
// caller closes or reuses it, or the state is destroyed.
int Krv_lib_ptpip_Send_Get_State(const PtpipSocketParams* params, PtpipSocketState* state,
                                 HttpExchangeBuffers* buffers) {
    if (params == nullptr || state == nullptr || !usable(buffers))
        return 1;
    if (Krv_lib_ptpip_Socket_Open(params, state) != 0)
        return 1;
    clearReply(buffers, buffers->replySize);
    const std::string ip = paramsIp(params);
    size_t received = 0;
    if (state->tls) {
        if (state->tls->Connect(ip, params->port, "", kGetStateTimeoutMs, nullptr) &&
            state->tls->Send(buffers->request, static_cast<int>(std::strlen(buffers->request)),
                             kGetStateTimeoutMs) > 0)
            received = readUntilClosed(state, buffers, kGetStatePiece, kGetStateTimeoutMs, false);
    } else if (state->socket >= 0) {
        const int fd = state->socket;
        if (setReceiveTimeout(fd, kGetStateTimeoutMs) && setSendTimeout(fd, kGetStateTimeoutMs) &&
            Krv_lib_ptpip_Connect_TimeOut(fd, reinterpret_cast<sockaddr*>(&state->address),
                                          kGetStateTimeoutMs) == 0 &&
            sendAll(fd, buffers->request, std::strlen(buffers->request))) {
            ssize_t n;
            do {
                // A single read on the plain path: waiting for the peer to close, as
                // readUntilClosed does, would hold up the caller on a connection that is kept
                // alive.
                n = ::recv(fd, buffers->reply, std::min(kGetStatePiece, buffers->replySize - 1), 0);
            } while (n < 0 && errno == EINTR);
            if (n > 0) {
                received = static_cast<size_t>(n);
                buffers->reply[n] = '\0';
                Krv_lib_dbg_Printf("Receive keep alive response1\n");
                Krv_lib_dbg_Printf("%s\n", buffers->reply);
            }
        }
    }
    return received == 0 ? 2 : 0;
}

// Blocks until `count` bytes are in or a read fails, and returns how many arrived. After a failure
// the bytes already received are in `buffer` and gone from the stream, so the caller cannot simply
// start the same item again. A count of 0 succeeds without reading.
int Receive_nBytes(PtpipSocketState* state, void* buffer, int32_t count, uint8_t* code) {
    if (code == nullptr)
        return 0;
    *code = kReceiveOk;
    if (state == nullptr || buffer == nullptr || count < 0) {
        *code = kReceiveError;
        return 0;
    }
    auto* out = static_cast<char*>(buffer);
    int32_t got = 0;
    while (got < count) {
        int n;
        // Asks only for what is missing, so bytes of the next packet stay in the stream: for a
        // count of 8, a first read of 3 is followed by a request for 5.
        const size_t want = static_cast<size_t>(count - got);
        if (state->tls) {
            n = state->tls->Receive(out + got, static_cast<int>(want), 0);
        } else if (state->socket >= 0) {
            do {
                n = static_cast<int>(::recv(state->socket, out + got, want, 0));
            } while (n < 0 && errno == EINTR);
        } else {
            errno = EBADF;
            n = -1;
        }
        if (n > 0) {
            got += n;
            continue;
        }
        // Taken before the log call, which may change errno. A close by the peer sets no errno, so
        // 0 stands for it and it is classed as kReceiveError below.
        const int error = n == 0 ? 0 : errno;
        Krv_lib_dbg_Printf("Receive_nBytes WSAGetLastError:%d\n", error);
        if (n < 0 && isTimeoutErrno(error)) {
            *code = kReceiveTimedOut;
        } else if (n < 0 && isConnectionLostErrno(error)) {
            *code = kReceiveConnectionLost;
        } else {
            *code = kReceiveError;
        }
        break;
    }
    return got;
}

// Returns 0 only when the whole packet went out. After a 1, part of it may already have been sent,
// so sending it again on the same connection would put the stream out of step.
int Krv_lib_ptpip_Send_Packet(PtpipSocketState* state, const void* packet, int32_t length) {
    if (state == nullptr || packet == nullptr || length < 0)
        return 1;
    if (state->tls && state->tls->active()) {
        int n = state->tls->Send(packet, length, 0);
        return n == length ? 0 : 1;
    }
    // A TLS object that is not active yet sends through its own descriptor, matching how
    // readWithin waits on it.
    int fd = state->tls ? state->tls->socket() : state->socket;
    if (fd < 0)
        return 1;
    return sendAll(fd, packet, static_cast<size_t>(length)) ? 0 : 1;
}

// Wakes a thread blocked on the connection without freeing anything: the descriptor stays valid
// until Socket_Close, so the woken call fails or sees the end of the stream on the same socket.
void Krv_lib_ptpip_Socket_Shutdown(PtpipSocketState* state) {
    if (state == nullptr)
        return;
    // Shared with Socket_Close, which therefore cannot close the descriptor, and let its number be
    // reused, between the test and the shutdown.
    std::lock_guard guard(state->closeMutex);
    if (state->socket >= 0)
        ::shutdown(state->socket, SHUT_RDWR);
    if (state->tls && state->tls->socket() >= 0)
        ::shutdown(state->tls->socket(), SHUT_RDWR);
}

int Krv_lib_ptpip_Socket_Close(PtpipSocketState* state) {
    if (state == nullptr)
        return 1;
    std::lock_guard guard(state->closeMutex);
    // The plain descriptor is taken out of the state first, so closeState skips it and the result
    // of its close can be returned.
    const int plain = state->socket;
    state->socket = -1;
    closeState(state);  // the TLS socket, then the DTLS socket
    // 0 means that a plain descriptor was open and closed without error. A state that held only a
    // TLS or DTLS socket, or nothing, gives 1 although its carrier has been released.
    return (plain < 0 || ::close(plain) != 0) ? 1 : 0;
}

}  // namespace krv::ptpip
