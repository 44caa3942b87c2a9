// The camera's DTLS end of secure live view: completes handshakes with the camera's
// certificate and greets each client with one datagram. Serves one client at a time.
// Silent mode swallows every datagram, so the client's handshake never completes.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "lan/lan_camera.h"

namespace krv::sim {

constexpr const char* kDtlsGreeting = "KRV-DTLS-READY";

class DtlsPeer {
public:
    // port 0: a system-chosen port, see port().
    DtlsPeer(std::string address, uint16_t port, const CameraCertificate& certificate);
    ~DtlsPeer();
    DtlsPeer(const DtlsPeer&) = delete;
    DtlsPeer& operator=(const DtlsPeer&) = delete;

    void start();  // throws std::runtime_error
    void stop();
    uint16_t port() const { return port_; }
    void setSilent(bool silent) { silent_ = silent; }
    int handshakes() const { return handshakes_.load(); }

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
    std::thread thread_;
};

}  // namespace krv::sim
