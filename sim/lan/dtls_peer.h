// The camera's DTLS end of secure live view: answers a ClientHello without its cookie with a
// HelloVerifyRequest and nothing more (RFC 6347 4.2.1), completes handshakes with the camera's
// certificate and greets each client with one datagram. Serves one client at a time. With a
// session, the session then owns the client (the live-view streamer); without one the peer
// stays for the client's datagrams until it goes quiet.
// Silent mode swallows every datagram, so the client's handshake never completes.
#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <thread>

#include "lan/lan_camera.h"

namespace krv::sim {

constexpr const char* kDtlsGreeting = "KRV-DTLS-READY";

// One client's DTLS association, as a session sees it. Each send is one record in one
// datagram (the link MTU is set so that a live-view datagram fits).
class DtlsLink {
public:
    virtual ~DtlsLink() = default;
    // A record's bytes (at most `size`), 0 after `ms` without one, -1 when the client is gone.
    virtual int receive(uint8_t* buffer, int size, int ms) = 0;
    virtual bool send(const uint8_t* data, size_t size) = 0;
    // The peer is stopping: the session should return.
    virtual bool stopping() const = 0;
    virtual const sockaddr_in& client() const = 0;
};

class DtlsPeer {
public:
    using Session = std::function<void(DtlsLink&)>;

    // port 0: a system-chosen port, see port().
    DtlsPeer(std::string address, uint16_t port, const CameraCertificate& certificate);
    ~DtlsPeer();
    DtlsPeer(const DtlsPeer&) = delete;
    DtlsPeer& operator=(const DtlsPeer&) = delete;

    void start();  // throws std::runtime_error
    void stop();
    uint16_t port() const { return port_; }
    void setSilent(bool silent) { silent_ = silent; }
    // Runs after each handshake and greeting, for as long as it wants the client.
    void setSession(Session session);
    int handshakes() const { return handshakes_.load(); }
    // ClientHellos that came back with their cookie (each then runs a handshake).
    int verifiedHellos() const { return verifiedHellos_.load(); }

private:
    void loop();
    void serveClient();

    std::string address_;
    uint16_t port_;
    std::shared_ptr<SSL_CTX> context_;
    int fd_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> silent_{false};
    std::atomic<int> handshakes_{0};
    std::atomic<int> verifiedHellos_{0};
    std::thread thread_;
    std::mutex sessionMutex_;  // guards session_
    Session session_;
};

}  // namespace krv::sim
