// The camera's DTLS end of secure live view against a client's first datagrams: a ClientHello
// without a cookie is answered with a HelloVerifyRequest and costs the camera nothing more; the
// same client returning the cookie goes on to the handshake.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "lan/dtls_peer.h"
#include "lan/lan_camera.h"

using namespace krv::sim;

namespace {

constexpr uint8_t kHandshakeRecord = 22;
constexpr uint8_t kServerHello = 2;
constexpr uint8_t kHelloVerifyRequest = 3;

// A DTLS client whose datagrams go through memory: what it would send is taken out, what came
// back is put in.
class MemoryClient {
public:
    MemoryClient() : context_(SSL_CTX_new(DTLS_client_method())) {
        ssl_ = SSL_new(context_);
        in_ = BIO_new(BIO_s_mem());
        out_ = BIO_new(BIO_s_mem());
        BIO_set_mem_eof_return(in_, -1);
        SSL_set_bio(ssl_, in_, out_);
        SSL_set_options(ssl_, SSL_OP_NO_QUERY_MTU);
        DTLS_set_link_mtu(ssl_, 1500);
        SSL_set_verify(ssl_, SSL_VERIFY_NONE, nullptr);
    }
    ~MemoryClient() {
        SSL_free(ssl_);
        SSL_CTX_free(context_);
    }
    // Runs the handshake as far as it goes and returns what it wants sent.
    std::vector<uint8_t> step() {
        SSL_connect(ssl_);
        char* data = nullptr;
        const long n = BIO_get_mem_data(out_, &data);
        std::vector<uint8_t> bytes(data, data + n);
        (void)BIO_reset(out_);
        return bytes;
    }
    void received(const std::vector<uint8_t>& datagram) {
        BIO_write(in_, datagram.data(), int(datagram.size()));
    }

private:
    SSL_CTX* context_;
    SSL* ssl_ = nullptr;
    BIO* in_ = nullptr;
    BIO* out_ = nullptr;
};

class UdpSocket {
public:
    explicit UdpSocket(uint16_t port) : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    ~UdpSocket() { ::close(fd_); }
    void send(const std::vector<uint8_t>& datagram) {
        ASSERT_EQ(::send(fd_, datagram.data(), datagram.size(), 0), ssize_t(datagram.size()));
    }
    // The first datagram within `ms`; empty when none came.
    std::vector<uint8_t> receive(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return {};
        std::vector<uint8_t> datagram(4096);
        const ssize_t n = ::recv(fd_, datagram.data(), datagram.size(), 0);
        datagram.resize(n > 0 ? size_t(n) : 0);
        return datagram;
    }

private:
    int fd_;
};

// The handshake message type of the first record of a datagram; 0 when it is none.
uint8_t handshakeType(const std::vector<uint8_t>& datagram) {
    return datagram.size() > 13 && datagram[0] == kHandshakeRecord ? datagram[13] : 0;
}

}  // namespace

TEST(SimDtlsPeer, AClientHelloWithoutACookieGetsAHelloVerifyRequestFirst) {
    CameraIdentity identity;
    const CameraCertificate certificate = makeCameraCertificate(
        identity, ChainMode::SelfSigned, CertificateValidity::Valid, nlohmann::json::object());
    DtlsPeer peer("127.0.0.1", 0, certificate);
    peer.start();
    UdpSocket socket(peer.port());
    MemoryClient client;

    const std::vector<uint8_t> hello = client.step();
    ASSERT_EQ(handshakeType(hello), 1) << "a ClientHello";
    socket.send(hello);
    const std::vector<uint8_t> verify = socket.receive(3000);
    EXPECT_EQ(handshakeType(verify), kHelloVerifyRequest);
    EXPECT_EQ(peer.verifiedHellos(), 0) << "no association for a client not yet verified";
    EXPECT_EQ(peer.handshakes(), 0);
    // The same hello again still holds nothing.
    socket.send(hello);
    EXPECT_EQ(handshakeType(socket.receive(3000)), kHelloVerifyRequest);
    EXPECT_EQ(peer.verifiedHellos(), 0);

    // With the cookie, the handshake goes on.
    client.received(verify);
    const std::vector<uint8_t> withCookie = client.step();
    ASSERT_EQ(handshakeType(withCookie), 1);
    socket.send(withCookie);
    EXPECT_EQ(handshakeType(socket.receive(3000)), kServerHello);
    EXPECT_EQ(peer.verifiedHellos(), 1);
    peer.stop();
}
