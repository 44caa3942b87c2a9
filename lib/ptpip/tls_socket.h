// TLS and DTLS client sockets for secure cameras, and the certificate helpers.
//
// Trust is on first contact and pinned per camera: the certificate is fetched once without
// verification (fetch mode), the application stores it in a file, and every later connection
// verifies the camera against that file only: no default verify paths are ever loaded.
//
// Every handshake is bounded in time: a peer that accepts and stays silent makes Connect fail
// after its time-out instead of hanging the caller. One object belongs to one thread at a time.
#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace krv::ptpip {

constexpr uint32_t kTlsDefaultConnectMs = 10000;
// DTLS has no time-out from its callers; its own retransmission could run for about a minute.
constexpr uint32_t kDtlsHandshakeMs = 5000;
constexpr int kTlsVerifyDepth = 5;
constexpr int kDtlsVerifyDepth = 4;
constexpr int kDtlsReceiveBuffer = 65535;

// What the TLS and DTLS sockets share: the bound socket, the OpenSSL objects, the pinned file
// and the peer's certificate. Each live object counts in wsaStartupCount().
class SecureSocket {
public:
    SecureSocket(const SecureSocket&) = delete;
    SecureSocket& operator=(const SecureSocket&) = delete;

    bool active() const { return active_; }
    int socket() const { return fd_; }
    const sockaddr_in& localAddress() const { return local_; }
    const std::string& peerCertificate() const { return peerCertificate_; }

protected:
    SecureSocket();
    ~SecureSocket();
    // A socket of `type` bound to `local` (any when empty) with a system-chosen port, then the
    // context and connection. False when a socket exists already or anything fails.
    bool open(int type, const std::string& local, const std::string& caFile,
              const SSL_METHOD* method, int depth, bool verify);
    // Closes the socket, sends one close_notify when `notify`, frees the OpenSSL objects.
    bool closeSocket(bool notify);

    bool active_ = false;
    SSL_CTX* context_ = nullptr;
    SSL* connection_ = nullptr;
    int fd_ = -1;
    sockaddr_in local_{};
    std::string caFile_;
    std::string peerCertificate_;
};

class PtpipTlsSocket : public SecureSocket {
public:
    PtpipTlsSocket() = default;
    ~PtpipTlsSocket() { Close(); }

    // Creates the TCP socket bound to `local` (any when empty, port 0), the context and the
    // connection. Fetch mode does not verify the peer. False when a socket exists already or
    // anything fails (everything made is freed).
    bool Init(const std::string& local, const std::string& caFile, bool fetch);
    // Adds the certificate of `pem` as a trust anchor, beside the CA file, after Init. False
    // when the text holds no certificate.
    bool TrustPem(const std::string& pem);
    // Connects within `ms` (0: 10 s), then runs the handshake within the same time. On a failed
    // handshake *verify (may be null) receives the certificate verification result. Afterwards
    // peerCertificate() holds the last self-issued certificate of the peer's chain.
    bool Connect(const std::string& address, uint16_t port, const std::string& host, uint32_t ms,
                 int32_t* verify);
    // Bytes sent or received, 0 or negative. ms > 0 sets the socket time-out first.
    int Send(const void* data, int length, uint32_t ms);
    int Receive(void* buffer, int size, uint32_t ms);
    // True when a socket was open.
    bool Close();
};

class PtpipDtlsSocket : public SecureSocket {
public:
    PtpipDtlsSocket() = default;
    ~PtpipDtlsSocket() { Close(); }

    // A UDP socket bound to `local` (any when empty) with a system-chosen port, and the DTLS
    // context (peer verification always required).
    bool Init(const std::string& local, const std::string& caFile);
    // Connects the socket to the peer and runs the handshake within kDtlsHandshakeMs; `stop`
    // (may be null) ends the wait early when it becomes true.
    bool Connect(const std::string& address, uint16_t port, const std::string& host,
                 const std::atomic<bool>* stop = nullptr);
    // Each sets a 5 ms time-out first. Receive reads at most kDtlsReceiveBuffer bytes.
    int Send(const void* data, int length);
    int Receive(void* buffer);
    bool Close();

private:
    sockaddr_in peer_{};
};

// The number of live TLS and DTLS socket objects (Winsock's start-up count elsewhere; nothing
// is started on Linux).
int wsaStartupCount();

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// Removes the weak TLS ≤ 1.2 suites from the context's list; TLS 1.3 suites are untouched.
bool Krv_lib_ptpip_Filter_Cipher_List(SSL_CTX* context);
// PEM text of a certificate; empty on failure.
std::string Krv_lib_ptpip_X509_To_Pem(X509* certificate);
X509Ptr Krv_lib_ptpip_Pem_To_X509(const std::string& pem);
// The peer's chain (leaf first) as PEM texts; false when the peer sent none.
bool Krv_lib_ptpip_Get_Peer_Chain_Pem(SSL* connection, std::vector<std::string>* chain);
// The certificate is issued by itself (issuer = subject, key identifiers and usage agree).
bool Krv_lib_ptpip_Is_Self_Issued(const std::string& pem);

// Fetches the certificate of found camera `index` (TLS on 443, 1000 ms, no verification) and
// stores it in the certificate map. False when nothing was stored.
bool Krv_lib_ptpip_Update_Cert(uint32_t index);

}  // namespace krv::ptpip
