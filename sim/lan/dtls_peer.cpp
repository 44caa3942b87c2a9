#include "lan/dtls_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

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

class Link : public DtlsLink {
public:
    Link(SSL* ssl, int fd, int wakeFd, const std::atomic<bool>& stopping, sockaddr_in client)
        : ssl_(ssl), fd_(fd), wakeFd_(wakeFd), stopping_(stopping), client_(client) {}
    int receive(uint8_t* buffer, int size, int ms) override {
        if (SSL_pending(ssl_) == 0) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            const int ready = poll(p, 2, ms);
            if (ready < 0 && errno != EINTR)
                return -1;
            if (ready <= 0 || (p[1].revents & POLLIN))
                return 0;
        }
        const int n = SSL_read(ssl_, buffer, size);
        if (n > 0)
            return n;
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

}  // namespace

void DtlsPeer::setSession(Session session) {
    std::lock_guard lock(sessionMutex_);
    session_ = std::move(session);
}

DtlsPeer::DtlsPeer(std::string address, uint16_t port, const CameraCertificate& certificate)
    : address_(std::move(address)),
      port_(port),
      context_(makeCameraContext(DTLS_server_method(), certificate)) {}

DtlsPeer::~DtlsPeer() {
    stop();
}

void DtlsPeer::start() {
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
        if (silent_) {
            [[maybe_unused]] ssize_t n = recv(fd_, sink, sizeof sink, 0);
            continue;
        }
        serveClient();
    }
}

void DtlsPeer::serveClient() {
    char buffer[2048];
    sockaddr_in client{};
    socklen_t length = sizeof client;
    const ssize_t peeked = recvfrom(fd_, buffer, sizeof buffer, MSG_PEEK,
                                    reinterpret_cast<sockaddr*>(&client), &length);
    if (peeked < 0)
        return;
    // Only a ClientHello (a handshake record, message type 1) opens an association. A late
    // record of a client whose session ended (its close alert after a stop) is dropped here:
    // taken as a new client it would hold the port for the handshake time, and the next
    // client's ClientHello, from another port, would never be seen.
    const auto* record = reinterpret_cast<const uint8_t*>(buffer);
    if (peeked < 14 || record[0] != 22 || record[13] != 1) {
        [[maybe_unused]] ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        return;
    }
    if (connect(fd_, reinterpret_cast<sockaddr*>(&client), sizeof client) != 0)
        return;

    SSL* ssl = SSL_new(context_.get());
    BIO* bio = BIO_new_dgram(fd_, BIO_NOCLOSE);
    BIO_ADDR* peer = BIO_ADDR_new();
    BIO_ADDR_rawmake(peer, AF_INET, &client.sin_addr, sizeof client.sin_addr, client.sin_port);
    BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer);
    BIO_ADDR_free(peer);
    SSL_set_bio(ssl, bio, bio);
    SSL_set_options(ssl, SSL_OP_NO_QUERY_MTU);
    DTLS_set_link_mtu(ssl, kLinkMtu);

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
        if (poll(p, 2, 50) == 0)
            DTLSv1_handle_timeout(ssl);
    }
    if (ok) {
        ++handshakes_;
        SSL_write(ssl, kDtlsGreeting, static_cast<int>(std::strlen(kDtlsGreeting)));
        Session session;
        {
            std::lock_guard lock(sessionMutex_);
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
    sockaddr unspec{};
    unspec.sa_family = AF_UNSPEC;
    connect(fd_, &unspec, sizeof unspec);  // ready for the next client
}

}  // namespace krv::sim
