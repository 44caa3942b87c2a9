// The socket layer every network conversation goes through: open (plain, TLS or DTLS),
// connect with a time-out, one HTTP exchange with the camera's web interface, exact-length
// receives, packets, close.
//
// Every read from a camera is bounded in time: a peer that accepts and never answers ends the
// exchange with an empty reply instead of hanging a search, a connection or Finish.
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "krvptpif.h"
#include "ptpip/tls_socket.h"

namespace krv::ptpip {

constexpr size_t kHttpBufferSize = 65535;
constexpr size_t kLiveViewControlBufferSize = 1501;
constexpr uint32_t kPlainConnectDefaultMs = 5000;
// The longest a description or access-control reply may take to arrive in full.
constexpr uint32_t kHttpReplyTimeoutMs = 10000;
constexpr uint32_t kGetStateTimeoutMs = 3000;

enum PtpipSocketType : uint8_t { kSocketStream = 1, kSocketDatagram = 2 };

struct PtpipSocketParams {
    char ip[24] = {};   // the camera's dotted IPv4 address
    uint16_t port = 0;  // host order
    uint8_t socketType = kSocketStream;
    uint8_t protocol = 0;  // 0, or 17 (UDP) for live view
    uint8_t secure = 0;    // 1: TLS (stream) or DTLS (datagram)
    std::string caFile;    // pinned certificate; empty when none
};

struct PtpipSocketState {
    int socket = -1;        // invalid while a TLS or DTLS socket carries the connection
    sockaddr_in address{};  // the peer (the local-bound variant: the local address and port)
    std::unique_ptr<PtpipTlsSocket> tls;
    std::unique_ptr<PtpipDtlsSocket> dtls;
    // Serialises closes: Finish and a keep-alive that lost the camera may close at once, and a
    // descriptor closed twice could by then belong to another connection.
    std::mutex closeMutex;

    PtpipSocketState() = default;
    PtpipSocketState(const PtpipSocketState&) = delete;
    PtpipSocketState& operator=(const PtpipSocketState&) = delete;
    ~PtpipSocketState();
};

// The caller's buffers of one exchange.
struct HttpExchangeBuffers {
    const char* request = nullptr;  // NUL-terminated
    char* reply = nullptr;          // receives the reply, always NUL-terminated
    size_t replySize = 0;           // bytes at `reply`; longer replies are cut at size - 1
};

// Receive_nBytes codes.
enum ReceiveCode : uint8_t {
    kReceiveOk = 0,
    kReceiveError = 1,
    kReceiveTimedOut = 2,
    kReceiveConnectionLost = 4,
    kReceiveWouldBlock = 5,
};

// 0 opened, 1 failed.
int Krv_lib_ptpip_Socket_Open(const PtpipSocketParams* params, PtpipSocketState* state);
// As Socket_Open, bound to the camera's local interface address with a system-chosen port,
// which is written into state->address.
int Krv_lib_ptpip_Socket_Open_Local(const PtpipDeviceInfo* camera, const PtpipSocketParams* params,
                                    PtpipSocketState* state);
// 0 connected, 2 time-out, 1 error (refused included). ms 0 means 5 s.
int Krv_lib_ptpip_Connect_TimeOut(int socket, const sockaddr* address, uint32_t ms);
// The description fetch: request, then read until the peer closes (bounded). 0 when the
// socket could be opened, the reply then empty when the exchange failed; else the open's 1.
int Krv_lib_ptpip_Send_Http(const PtpipSocketParams* params, HttpExchangeBuffers* buffers);
// Live-view control: one request and ONE receive of at most 1500 bytes. 0, 1 (open failed) or
// 2 (nothing received and not a time-out).
int Krv_lib_ptpip_Send_Quick(const PtpipSocketParams* params, HttpExchangeBuffers* buffers,
                             uint32_t ms);
// Access control on the caller's state: 0, 1, or 6 when the secure connection failed, with the
// certificate verification result in *verify. `requestForLog` is what the log shows of the
// request (the caller leaves secrets out); null logs nothing of it.
int Krv_lib_ptpip_Send_Http_Verify(const PtpipSocketParams* params, PtpipSocketState* state,
                                   HttpExchangeBuffers* buffers, int32_t* verify,
                                   const char* requestForLog);
// The keep-alive exchange (3000 ms limits, replies of at most 2048 bytes per read): 0 when
// something arrived, 1 when the socket could not be opened, 2 when nothing arrived. The state
// is the caller's and stays open (the caller closes it).
int Krv_lib_ptpip_Send_Get_State(const PtpipSocketParams* params, PtpipSocketState* state,
                                 HttpExchangeBuffers* buffers);
// Loops until count bytes arrived; returns the number received; *code says why it stopped.
int Receive_nBytes(PtpipSocketState* state, void* buffer, int32_t count, uint8_t* code);
// 0 sent, 1 failed.
int Krv_lib_ptpip_Send_Packet(PtpipSocketState* state, const void* packet, int32_t length);
// 0 closed; 1 when there was no plain socket or closing failed.
int Krv_lib_ptpip_Socket_Close(PtpipSocketState* state);
// Shuts the connection down in both directions without closing it: a send or receive that
// blocks on it, on any thread, ends at once; the descriptor stays valid until it is closed.
void Krv_lib_ptpip_Socket_Shutdown(PtpipSocketState* state);

}  // namespace krv::ptpip
