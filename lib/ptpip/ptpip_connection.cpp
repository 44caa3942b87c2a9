/*
 * Opens a stream connection to a camera, over TLS or plain TCP, and presents the resulting socket
 * state as a packet channel. openPtpipConnection fills the parameters from the camera record,
 * opens the socket, and then takes the TLS path if the state carries a TLS object. It must succeed
 * before a channel on that state has a peer to talk to. The channel holds a reference, so the
 * state must outlive it.
 */
#include "ptpip/ptpip_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

#include "core/debug_log.h"
#include "core/library_state.h"
#include "platform/clock.h"

namespace krv::ptpip {
namespace {

constexpr uint32_t kPlainConnectMs = 5000;

// Sends are bounded like receives: a camera that stops reading cannot hold a command, and
// with it the camera's lock, a close or Finish.
void setTimeouts(int fd, uint32_t ms, bool send) {
    const auto wait = platform::realDuration(ms);
    // The count is split as microseconds: 1500000 gives 1 second and 500000 microseconds, which
    // keeps tv_usec below one million.
    timeval tv{static_cast<time_t>(wait.count() / 1000000),
               static_cast<suseconds_t>(wait.count() % 1000000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (send)
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Each packet group goes out in one write; what Nagle's algorithm would hold back for the
// camera's delayed acknowledgement (a request's data, a response after data) goes at once.
void sendAtOnce(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

std::string dottedAddress(uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{address};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

size_t SocketStateChannel::receiveExact(uint8_t* buffer, size_t count, uint8_t& code) {
    // Zero and negative results both become 0 bytes, so callers detect failure by comparing with
    // count and take the cause from code.
    const int got = Receive_nBytes(&state_, buffer, static_cast<int32_t>(count), &code);
    return got > 0 ? static_cast<size_t>(got) : 0;
}

bool SocketStateChannel::sendAll(const uint8_t* data, size_t length) {
    return Krv_lib_ptpip_Send_Packet(&state_, data, static_cast<int32_t>(length)) == 0;
}

bool SocketStateChannel::secure() const {
    return state_.tls && state_.tls->active();
}

bool openPtpipConnection(const PtpipDeviceInfo& camera, PtpipSocketParams& params,
                         PtpipSocketState& state, uint32_t connectMs) {
    const uint32_t timeout = core::ptpipCommandTimeoutMs();
    const std::string ip = dottedAddress(camera.cameraAddress.addr);
    std::snprintf(params.ip, sizeof params.ip, "%s", ip.c_str());
    params.port = ntohs(camera.cameraAddress.port);
    params.socketType = kSocketStream;
    params.secure = camera.secure != 0 ? 1 : 0;
    // strnlen stops at the end of the array, so a path that fills the whole field without a
    // terminator is still read within bounds.
    params.caFile = std::string(camera.caFile, strnlen(camera.caFile, sizeof camera.caFile));
    if (Krv_lib_ptpip_Socket_Open(&params, &state) != 0)
        return false;
    if (state.tls) {
        if (!state.tls->Connect(ip, params.port, "", connectMs, nullptr))
            return false;
        // The TLS connect has its own limit, connectMs, so the transfer time-outs are set once it
        // has succeeded. A command time-out of 0 sets none.
        if (timeout > 0)
            setTimeouts(state.tls->socket(), timeout, true);
        sendAtOnce(state.tls->socket());
        return true;
    }
    if (timeout != 0)
        setTimeouts(state.socket, timeout, true);
    sendAtOnce(state.socket);
    Krv_lib_dbg_Printf("[connect]:%s\r\n", ip.c_str());
    // The plain connect is bounded by its own constant; connectMs plays no part on this path.
    const bool connected =
        Krv_lib_ptpip_Connect_TimeOut(state.socket, reinterpret_cast<sockaddr*>(&state.address),
                                      kPlainConnectMs) == 0;
    Krv_lib_dbg_Printf("[connect end ]:%s\r\n", ip.c_str());
    return connected;
}

}  // namespace krv::ptpip
