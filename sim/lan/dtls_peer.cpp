/*
 * Serves DTLS clients one after another on a single UDP socket and a single thread. loop() waits
 * for a datagram and hands it to serveClient(), which checks the cookie, ties the socket to that
 * client, runs the handshake, sends the greeting and then either calls the session or drains the
 * client's records. Afterwards the socket is untied for the next client. The eventfd is written
 * once by stop() and never read, so it stays readable and ends each later poll as well.
 */
#include "lan/dtls_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "lan/wire_bytes.h"

namespace krv::sim {
namespace {

constexpr int kHandshakeMs = 3000;
constexpr int kIdleMs = 500;
// A live-view datagram of 1400 bytes and the record's overhead fit in one link datagram.
constexpr long kLinkMtu = 1500;

// Borrows the SSL object, the descriptors and the stop flag from the running serveClient() call,
// so a session must not keep the link after it returns.
class Link : public DtlsLink {
public:
    Link(SSL* ssl, int fd, int wakeFd, const std::atomic<bool>& stopping, sockaddr_in client)
        : ssl_(ssl), fd_(fd), wakeFd_(wakeFd), stopping_(stopping), client_(client) {}
    int receive(uint8_t* buffer, int size, int ms) override {
        // Bytes already decrypted inside the SSL object do not make the socket readable. If a
        // session reads 500 bytes of a 1400-byte record, the other 900 are waiting here and a poll
        // could time out beside them.
        if (SSL_pending(ssl_) == 0) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            const int ready = poll(p, 2, ms);
            if (ready < 0 && errno != EINTR)
                return -1;
            // A timeout, an interrupted poll and a stop all return 0, so a session has to ask
            // stopping() to tell them apart.
            if (ready <= 0 || (p[1].revents & POLLIN))
                return 0;
        }
        const int n = SSL_read(ssl_, buffer, size);
        if (n > 0)
            return n;
        // The error must be fetched before the queue is cleared. A datagram that yields no
        // application data gives WANT_READ and counts as no record rather than as a lost client.
        const int error = SSL_get_error(ssl_, n);
        ERR_clear_error();
        return error == SSL_ERROR_WANT_READ ? 0 : -1;
    }
    bool send(const uint8_t* data, size_t size) override {
        const int n = SSL_write(ssl_, data, int(size));
        ERR_clear_error();
        return n == int(size);
    }
    bool stopping() const override { return stopping_; }
    const sockaddr_in& client() const override { return client_; }

private:
    SSL* ssl_;
    int fd_;
    int wakeFd_;
    const std::atomic<bool>& stopping_;
    sockaddr_in client_;
};

// The cookie of a HelloVerifyRequest: a keyed hash of the client's address and port, so that
// the peer keeps no state for a ClientHello until the client proves it receives at its address.
const std::array<unsigned char, 32>& cookieSecret() {
    // Filled once, on first use, and shared by all peers of the process, so a cookie can be
    // checked later by a different SSL object than the one that made it.
    static const std::array<unsigned char, 32> secret = [] {
        std::array<unsigned char, 32> bytes{};
        RAND_bytes(bytes.data(), int(bytes.size()));
        return bytes;
    }();
    return secret;
}

bool cookieFor(SSL* ssl, unsigned char* cookie, unsigned int* length) {
    BIO_ADDR* peer = BIO_ADDR_new();
    if (peer == nullptr)
        return false;
    unsigned char address[16] = {};
    size_t addressLength = 0;
    // The first BIO_ADDR_rawaddress call has no buffer and only reports the length, which is
    // checked against the 16 bytes available before the second call copies the address.
    const bool known = BIO_dgram_get_peer(SSL_get_rbio(ssl), peer) > 0 &&
                       BIO_ADDR_rawaddress(peer, nullptr, &addressLength) == 1 &&
                       addressLength <= sizeof address &&
                       BIO_ADDR_rawaddress(peer, address, &addressLength) == 1;
    const unsigned short port = BIO_ADDR_rawport(peer);
    BIO_ADDR_free(peer);
    if (!known)
        return false;
    unsigned char input[sizeof address + sizeof port];
    // Only the bytes in use are hashed: 4 for an IPv4 address plus 2 for the port, 6 in all.
    std::memcpy(input, address, addressLength);
    std::memcpy(input + addressLength, &port, sizeof port);
    const auto& secret = cookieSecret();
    return HMAC(EVP_sha256(), secret.data(), int(secret.size()), input,
                addressLength + sizeof port, cookie, length) != nullptr;
}

int generateCookie(SSL* ssl, unsigned char* cookie, unsigned int* length) {
    return cookieFor(ssl, cookie, length) ? 1 : 0;
}

int verifyCookie(SSL* ssl, const unsigned char* cookie, unsigned int length) {
    unsigned char expected[EVP_MAX_MD_SIZE];
    unsigned int expectedLength = 0;
    // The lengths are compared first so that the constant-time comparison never reads beyond the
    // expected cookie.
    return cookieFor(ssl, expected, &expectedLength) && length == expectedLength &&
                   CRYPTO_memcmp(cookie, expected, length) == 0
               ? 1
               : 0;
}

}  // namespace

void DtlsPeer::setSession(Session session) {
    // A client being served keeps the session it started with; a new one takes effect from the
    // next handshake.
    std::lock_guard lock(sessionMutex_);
    session_ = std::move(session);
}

DtlsPeer::DtlsPeer(std::string address, uint16_t port, const CameraCertificate& certificate)
    : address_(std::move(address)),
      port_(port),
      context_(makeCameraContext(DTLS_server_method(), certificate)) {
    SSL_CTX_set_cookie_generate_cb(context_.get(), generateCookie);
    SSL_CTX_set_cookie_verify_cb(context_.get(), verifyCookie);
}

DtlsPeer::~DtlsPeer() {
    stop();
}

void DtlsPeer::start() {
    // The socket does not block, so the DTLS calls return WANT_READ and the polls around them
    // control the waiting time.
    fd_ = bindUdp(address_, port_, &port_, SOCK_NONBLOCK);
    if (fd_ < 0)
        throw std::runtime_error("DTLS peer on " + address_ + ": " + std::strerror(errno));
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stopping_ = false;
    thread_ = std::thread([this] { loop(); });
}

void DtlsPeer::stop() {
    if (!thread_.joinable())
        return;
    // The flag is set before the wake-up so that the woken thread sees it. The descriptors are
    // closed only after the join, while nothing polls them any more.
    stopping_ = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t w = write(wakeFd_, &one, sizeof one);
    thread_.join();
    close(fd_);
    close(wakeFd_);
    fd_ = wakeFd_ = -1;
}

void DtlsPeer::loop() {
    char sink[2048];
    while (!stopping_) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        if ((p[0].revents & POLLIN) == 0)
            continue;
        // The datagram has to be consumed even when it is ignored, otherwise the socket would stay
        // readable and the loop would spin.
        if (silent_) {
            [[maybe_unused]] ssize_t n = recv(fd_, sink, sizeof sink, 0);
            continue;
        }
        serveClient();
    }
}

void DtlsPeer::serveClient() {
    char buffer[2048];
    // A ClientHello without the cookie of its address is answered with a HelloVerifyRequest
    // and nothing else is done for it; only one that returns the cookie opens an association.
    // Every other datagram (a late record of a client whose session ended) is dropped here:
    // taken as a new client it would hold the port for the handshake time.
    SSL* ssl = SSL_new(context_.get());
    // BIO_NOCLOSE keeps the shared socket open when this client's SSL object is freed. The SSL
    // object takes over the BIO itself, so there is no separate free for it.
    BIO* bio = BIO_new_dgram(fd_, BIO_NOCLOSE);
    SSL_set_bio(ssl, bio, bio);
    // With the MTU query switched off, OpenSSL uses the link MTU set on the next line instead of
    // asking the kernel.
    SSL_set_options(ssl, SSL_OP_NO_QUERY_MTU | SSL_OP_COOKIE_EXCHANGE);
    DTLS_set_link_mtu(ssl, kLinkMtu);
    BIO_ADDR* peer = BIO_ADDR_new();
    sockaddr_in client{};
    client.sin_family = AF_INET;
    size_t addressLength = sizeof client.sin_addr;
    // A result above zero means the ClientHello carried a valid cookie. After a HelloVerifyRequest
    // this call ends, and the client's second ClientHello is handled by a new SSL object, which
    // works because the cookie depends only on the address, the port and the secret.
    const bool verified = DTLSv1_listen(ssl, peer) > 0 && BIO_ADDR_family(peer) == AF_INET &&
                          BIO_ADDR_rawaddress(peer, &client.sin_addr, &addressLength) == 1;
    // BIO_ADDR_rawport already gives network byte order, so no htons is applied.
    client.sin_port = BIO_ADDR_rawport(peer);
    // Connecting the UDP socket makes the kernel deliver datagrams from this client only, so
    // others cannot disturb the association.
    if (!verified ||
        connect(fd_, reinterpret_cast<sockaddr*>(&client), sizeof client) != 0) {
        BIO_ADDR_free(peer);
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    ++verifiedHellos_;
    // The BIO must know that the socket is connected, so that it sends without naming a
    // destination each time.
    BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer);
    BIO_ADDR_free(peer);

    // The limit covers the whole handshake, so a client that falls silent halfway holds the port
    // for about three seconds at most.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandshakeMs);
    bool ok = false;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        int rc = SSL_accept(ssl);
        if (rc == 1) {
            ok = true;
            break;
        }
        int error = SSL_get_error(ssl, rc);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            break;
        pollfd p[2] = {
            {fd_, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0},
            {wakeFd_, POLLIN, 0}};
        // The short poll gives OpenSSL regular chances to resend a lost flight; the call does
        // nothing until the DTLS retransmission timer has run out.
        if (poll(p, 2, 50) == 0)
            DTLSv1_handle_timeout(ssl);
    }
    if (ok) {
        ++handshakes_;
        SSL_write(ssl, kDtlsGreeting, static_cast<int>(std::strlen(kDtlsGreeting)));
        Session session;
        {
            std::lock_guard lock(sessionMutex_);
            // Working on a copy frees the mutex before the session runs, so setSession() does not
            // wait for a long live view.
            session = session_;
        }
        if (session) {
            Link link(ssl, fd_, wakeFd_, stopping_, client);
            session(link);
        }
        // Stay for the client's datagrams until it goes quiet or closes.
        for (; !session;) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            if (stopping_ || poll(p, 2, kIdleMs) <= 0 || (p[1].revents & POLLIN))
                break;
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0 && SSL_get_error(ssl, n) != SSL_ERROR_WANT_READ)
                break;
        }
        SSL_shutdown(ssl);
    }
    ERR_clear_error();
    SSL_free(ssl);
    // Connecting to AF_UNSPEC removes the peer address; without it the kernel would keep dropping
    // the datagrams of every other client.
    sockaddr unspec{};
    unspec.sa_family = AF_UNSPEC;
    connect(fd_, &unspec, sizeof unspec);  // ready for the next client
}

}  // namespace krv::sim
