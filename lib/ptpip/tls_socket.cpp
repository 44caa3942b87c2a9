/*
 * Opens client sockets bound to a local IPv4 address and runs OpenSSL over them, as TLS on TCP or
 * DTLS on UDP. Init creates the descriptor, context and connection through SecureSocket::open;
 * Connect then names the peer, drives the shared handshake loop in non-blocking mode under a
 * deadline and keeps the last self-issued certificate of the peer's chain. Send and Receive come
 * after that, on the socket switched back to blocking and bounded by socket time-outs. Closing
 * goes through closeSocket, which resets the handles so that Init can be called again.
 */
#include "ptpip/tls_socket.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "core/debug_log.h"
#include "platform/clock.h"
#include "ptpip/socket_util.h"

namespace krv::ptpip {
namespace {

// Raised in the SecureSocket constructor and lowered in its destructor, so it counts objects,
// whether or not they hold an open descriptor. Atomic because different threads may own different
// sockets.
std::atomic<int> gLiveSockets{0};

// OpenSSL writes to its sockets with plain write(): a peer that went away would raise SIGPIPE
// and end the host process. Ignore it, unless the application installed a handler of its own.
void ignoreSigpipeOnce() {
    static std::once_flag once;
    // The signal disposition belongs to the whole process, so one check is enough and call_once
    // keeps two threads from interleaving it. A handler installed before the first socket is made
    // survives.
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            sigaction(SIGPIPE, &ignore, nullptr);
        }
    });
}

// Returns a context owned by the caller, or null. SSL_new copies the cipher list, verify depth and
// verify mode into the connection, so they have to be set here, before open() calls it.
SSL_CTX* makeContext(const SSL_METHOD* method, int depth, const std::string& caFile, bool verify) {
    SSL_CTX* context = SSL_CTX_new(method);
    if (context == nullptr)
        return nullptr;
    SSL_CTX_set_options(context, SSL_OP_NO_SSLv3 | SSL_OP_NO_COMPRESSION);
    SSL_CTX_set_verify_depth(context, depth);
    Krv_lib_ptpip_Filter_Cipher_List(context);
    // The pinned file is the only trust anchor. A file that cannot be read leaves the store
    // empty, so verification fails and reports why.
    if (!caFile.empty() && SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) != 1) {
        Krv_lib_dbg_Printf("[ERROR]:load certificate file failed\n");
        // The failure was logged above; a leftover queue entry could be taken for the result of a
        // later SSL call on this thread.
        ERR_clear_error();
    }
    SSL_CTX_set_verify(context, verify ? SSL_VERIFY_PEER : SSL_VERIFY_NONE, nullptr);
    return context;
}

// Has to run before the handshake, which both sends the server name in the ClientHello and
// compares the certificate with the expected host.
void setHostCheck(SSL* connection, const std::string& host) {
    X509_VERIFY_PARAM* param = SSL_get0_param(connection);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0) != 1)
        ERR_print_errors_fp(stderr);
    SSL_set_tlsext_host_name(connection, host.c_str());
}

// The port in the bind address stays 0, so the kernel chooses one and getsockname reads it back.
// `*bound` is written only on success. On -1 the descriptor is still open and the caller closes
// it.
int bindTo(int fd, const std::string& local, sockaddr_in* bound) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!local.empty() && inet_pton(AF_INET, local.c_str(), &address.sin_addr) != 1)
        return -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    sockaddr_in chosen{};
    socklen_t length = sizeof chosen;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&chosen), &length) != 0 ||
        length != sizeof chosen || chosen.sin_family != AF_INET)
        return -1;
    *bound = chosen;
    return 0;
}

// Runs the handshake on a non-blocking socket until it succeeds, fails, the deadline passes or
// `stop` is set. DTLS retransmission timers are served while waiting.
bool handshake(SSL* connection, int fd, const Deadline& deadline, bool datagram,
               const std::atomic<bool>* stop) {
    for (;;) {
        // SSL_get_error also looks at this thread's error queue. An old entry would turn a plain
        // WANT_READ into a fatal error and end the handshake.
        ERR_clear_error();
        int rc = SSL_connect(connection);
        if (rc == 1)
            return true;
        int error = SSL_get_error(connection, rc);
        short events;
        if (error == SSL_ERROR_WANT_READ) {
            events = POLLIN;
        } else if (error == SSL_ERROR_WANT_WRITE) {
            events = POLLOUT;
        } else {
            return false;
        }
        // Time and `stop` are checked only once OpenSSL asks to wait, so a handshake that can
        // complete without waiting still succeeds at the deadline.
        int wait = deadline.pollMs();
        if (wait <= 0 || (stop != nullptr && stop->load()))
            return false;
        // Nothing wakes the poll when `stop` changes, so the wait is cut into slices of at most 20
        // ms and the flag is read again each round.
        if (stop != nullptr)
            wait = std::min(wait, 20);
        timeval timer{};
        if (datagram && DTLSv1_get_timeout(connection, &timer) == 1) {
            // Rounded up to whole milliseconds, so that poll does not return just before the timer
            // expires: 1 s and 500 us gives 1000 + 1499 / 1000 = 1001. The minimum of 1 keeps an
            // expired timer from giving a zero wait.
            long timerMs = timer.tv_sec * 1000 + (timer.tv_usec + 999) / 1000;
            wait = std::min<long>(wait, std::max<long>(timerMs, 1));
        }
        int ready = pollFor(fd, events, wait);
        if (ready < 0)
            return false;
        // Resends the last flight if its timer has expired. After a shorter wait, such as a 20 ms
        // slice, the timer is still running and the call does nothing.
        if (ready == 0 && datagram)
            DTLSv1_handle_timeout(connection);
    }
}

// The loop has no early exit, so the last match wins: for leaf, intermediate and root, where only
// the root is self-issued, the root's PEM is returned. Empty when there is no chain or no match,
// which does not make Connect fail.
std::string lastSelfIssued(SSL* connection) {
    std::vector<std::string> chain;
    std::string found;
    if (!Krv_lib_ptpip_Get_Peer_Chain_Pem(connection, &chain))
        return found;
    for (const std::string& pem : chain) {
        if (Krv_lib_ptpip_Is_Self_Issued(pem))
            found = pem;
    }
    return found;
}

}  // namespace

int wsaStartupCount() {
    return gLiveSockets.load();
}

// ---- shared ---------------------------------------------------------------------------------

SecureSocket::SecureSocket() {
    ++gLiveSockets;
    ignoreSigpipeOnce();
}

// The derived destructors have already run Close(), with its close_notify, so this call normally
// finds nothing left to free.
SecureSocket::~SecureSocket() {
    closeSocket(false);
    --gLiveSockets;
}

bool SecureSocket::open(int type, const std::string& local, const std::string& caFile,
                        const SSL_METHOD* method, int depth, bool verify) {
    // A second open would overwrite the handles and leak the first set; closeSocket has to come
    // first.
    if (fd_ >= 0)
        return false;
    fd_ = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    if (bindTo(fd_, local, &local_) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    // Set together with a valid descriptor and cleared together with it in closeSocket.
    active_ = true;
    caFile_ = caFile;
    context_ = makeContext(method, depth, caFile, verify);
    if (context_ != nullptr)
        connection_ = SSL_new(context_);
    // A failed context leaves connection_ null too, so one test covers both failures. closeSocket
    // then frees whatever was made, with no notify because there is no peer yet.
    if (connection_ == nullptr) {
        closeSocket(false);
        return false;
    }
    return true;
}

// Can be repeated: the handles are reset, so a second call frees nothing and returns false.
bool SecureSocket::closeSocket(bool notify) {
    const bool hadSocket = fd_ >= 0;
    // The notify needs the descriptor, so it has to go out before ::close below.
    if (notify && active_ && connection_ != nullptr && hadSocket) {
        // One close_notify without waiting for the peer's; never blocks on a silent peer.
        setNonBlocking(fd_, true);
        SSL_shutdown(connection_);
        ERR_clear_error();
    }
    // The BIOs are attached without ownership of the descriptor, so SSL_free does not close the
    // same number a second time, when another thread might already have reused it.
    if (hadSocket)
        ::close(fd_);
    fd_ = -1;
    if (connection_ != nullptr)
        SSL_free(connection_);  // frees an attached datagram BIO too
    if (context_ != nullptr)
        SSL_CTX_free(context_);
    connection_ = nullptr;
    context_ = nullptr;
    active_ = false;
    caFile_.clear();
    peerCertificate_.clear();
    return hadSocket;
}

// ---- TLS ------------------------------------------------------------------------------------

bool PtpipTlsSocket::Init(const std::string& local, const std::string& caFile, bool fetch) {
    if (!open(SOCK_STREAM, local, caFile, TLS_client_method(), kTlsVerifyDepth, !fetch))
        return false;
    // The descriptor can be attached before it is connected, because no TLS traffic flows until
    // Connect starts the handshake.
    if (SSL_set_fd(connection_, fd_) != 1) {
        Close();
        return false;
    }
    return true;
}

bool PtpipTlsSocket::TrustPem(const std::string& pem) {
    if (context_ == nullptr)
        return false;
    // The store takes its own reference to the certificate, so this one can be released at the end
    // of the method.
    const X509Ptr certificate = Krv_lib_ptpip_Pem_To_X509(pem);
    if (!certificate)
        return false;
    // The connection reads the context's store when it verifies, so an anchor added after
    // SSL_new still counts.
    const bool added =
        X509_STORE_add_cert(SSL_CTX_get_cert_store(context_), certificate.get()) == 1;
    ERR_clear_error();
    return added;
}

bool PtpipTlsSocket::Connect(const std::string& address, uint16_t port, const std::string& host,
                             uint32_t ms, int32_t* verify) {
    if (fd_ < 0)
        return false;
    if (!host.empty() && active_)
        setHostCheck(connection_, host);
    sockaddr_in peer{};
    if (!makeAddress(address, port, &peer))
        return false;
    // The limit applies to each phase separately: with 1000 ms, the TCP connect may take up to
    // 1000 ms and the handshake another 1000 ms.
    const uint32_t limit = ms == 0 ? kTlsDefaultConnectMs : ms;
    if (!setNonBlocking(fd_, true))
        return false;
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS) {
            setNonBlocking(fd_, false);
            return false;
        }
        Deadline connectDeadline(limit);
        int soError = 0;
        socklen_t length = sizeof soError;
        // Poll also wakes when the connection is refused, so readiness alone proves nothing;
        // SO_ERROR holds the outcome. A poll result of 0 is the time-out.
        if (pollFor(fd_, POLLIN | POLLOUT, connectDeadline.pollMs()) <= 0 ||
            getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &length) != 0 || soError != 0) {
            setNonBlocking(fd_, false);
            return false;
        }
    }
    if (active_) {
        Deadline handshakeDeadline(limit);
        if (!handshake(connection_, fd_, handshakeDeadline, false, nullptr)) {
            // Written only here: a failed TCP connect leaves the caller's value alone. X509_V_OK
            // in it means the handshake failed for another reason, such as a time-out.
            if (verify != nullptr)
                *verify = static_cast<int32_t>(SSL_get_verify_result(connection_));
            ERR_clear_error();
            setNonBlocking(fd_, false);
            return false;
        }
        peerCertificate_ = lastSelfIssued(connection_);
    }
    // Send and Receive rely on a blocking socket, where the socket time-outs bound the wait.
    return setNonBlocking(fd_, false);
}

int PtpipTlsSocket::Send(const void* data, int length, uint32_t ms) {
    if (fd_ < 0 || length < 0)
        return -1;
    // With ms 0 the time-out set by an earlier call stays in force.
    if (ms > 0 && !setSendTimeout(fd_, ms))
        return -1;
    if (active_) {
        ERR_clear_error();
        int n = SSL_write(connection_, data, length);
        if (n <= 0) {
            Krv_lib_dbg_Printf("SSL_write error:%d\n", SSL_get_error(connection_, n));
            return -1;
        }
        return n;
    }
    return static_cast<int>(::send(fd_, data, static_cast<size_t>(length), MSG_NOSIGNAL));
}

int PtpipTlsSocket::Receive(void* buffer, int size, uint32_t ms) {
    if (fd_ < 0 || size < 0)
        return -1;
    if (ms > 0 && !setReceiveTimeout(fd_, ms))
        return -1;
    if (active_) {
        ERR_clear_error();
        int n = SSL_read(connection_, buffer, size);
        if (n <= 0) {
            int error = SSL_get_error(connection_, n);
            // The peer ended the session with close_notify, reported as 0 like the end of a plain
            // stream.
            if (error == SSL_ERROR_ZERO_RETURN)
                return 0;
            // Callers tell a time-out from a lost peer by errno, as for a plain socket.
            int cause = EPROTO;
            // An expired receive time-out arrives here: the socket read fails with EAGAIN and
            // OpenSSL reports it as WANT_READ.
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                cause = EAGAIN;
            if (error == SSL_ERROR_SYSCALL)
                cause = errno != 0 ? errno : ECONNRESET;
            Krv_lib_dbg_Printf("SSL_read error:%d\n", error);
            // Assigned after the log call, which could itself change errno.
            errno = cause;
            return -1;
        }
        return n;
    }
    return static_cast<int>(::recv(fd_, buffer, static_cast<size_t>(size), 0));
}

bool PtpipTlsSocket::Close() {
    return closeSocket(true);
}

// ---- DTLS -----------------------------------------------------------------------------------

bool PtpipDtlsSocket::Init(const std::string& local, const std::string& caFile) {
    // No BIO is attached yet, because the datagram BIO is given the peer's address, known only in
    // Connect.
    return open(SOCK_DGRAM, local, caFile, DTLS_client_method(), kDtlsVerifyDepth, true);
}

bool PtpipDtlsSocket::Connect(const std::string& address, uint16_t port, const std::string& host,
                              const std::atomic<bool>* stop) {
    if (fd_ < 0)
        return false;
    if (!host.empty() && active_)
        setHostCheck(connection_, host);
    if (!makeAddress(address, port, &peer_))
        return false;
    // On UDP this sends nothing and only fixes the peer, so success does not show that a camera is
    // there; the handshake does.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&peer_), sizeof peer_) != 0)
        return false;
    if (!active_)
        return true;

    // BIO_NOCLOSE leaves the descriptor to closeSocket. Until SSL_set_bio below hands the BIO to
    // the connection, each failure path has to free it.
    BIO* bio = BIO_new_dgram(fd_, BIO_NOCLOSE);
    if (bio == nullptr)
        return false;
    BIO_ADDR* peer = BIO_ADDR_new();
    if (peer == nullptr || BIO_ADDR_rawmake(peer, AF_INET, &peer_.sin_addr, sizeof peer_.sin_addr,
                                            peer_.sin_port) != 1) {
        BIO_ADDR_free(peer);
        BIO_free(bio);
        return false;
    }
    // Tells the BIO that the socket is already connected. It copies the address, so `peer` can be
    // freed at once.
    BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer);
    BIO_ADDR_free(peer);
    SSL_set_bio(connection_, bio, bio);

    if (!setNonBlocking(fd_, true))
        return false;
    Deadline deadline(kDtlsHandshakeMs);
    bool ok = handshake(connection_, fd_, deadline, true, stop);
    if (!ok) {
        Krv_lib_dbg_Printf("DTLS handshake failed, verify result:%ld\n",
                           SSL_get_verify_result(connection_));
        ERR_clear_error();
        setNonBlocking(fd_, false);
        return false;
    }
    peerCertificate_ = lastSelfIssued(connection_);
    return setNonBlocking(fd_, false);
}

int PtpipDtlsSocket::Send(const void* data, int length) {
    if (fd_ < 0 || length < 0)
        return -1;
    // The short limit keeps a full send buffer from holding up the caller; a time-out returns -1
    // like other failures.
    if (!setSendTimeout(fd_, 5u))
        return -1;
    if (active_) {
        ERR_clear_error();
        int n = SSL_write(connection_, data, length);
        return n <= 0 ? -1 : n;
    }
    return static_cast<int>(::sendto(fd_, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                                     reinterpret_cast<sockaddr*>(&peer_), sizeof peer_));
}

// No size is passed, so `buffer` has to hold kDtlsReceiveBuffer (65535) bytes. A time-out and an
// error both give -1; 0 is the peer's close_notify.
int PtpipDtlsSocket::Receive(void* buffer) {
    if (fd_ < 0)
        return -1;
    if (!setReceiveTimeout(fd_, 5u))
        return -1;
    if (active_) {
        ERR_clear_error();
        int n = SSL_read(connection_, buffer, kDtlsReceiveBuffer);
        if (n <= 0)
            return SSL_get_error(connection_, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
        return n;
    }
    socklen_t length = sizeof peer_;
    return static_cast<int>(::recvfrom(fd_, buffer, kDtlsReceiveBuffer, 0,
                                       reinterpret_cast<sockaddr*>(&peer_), &length));
}

bool PtpipDtlsSocket::Close() {
    // Before a finished handshake there is nothing to notify.
    return closeSocket(connection_ != nullptr && SSL_is_init_finished(connection_));
}

// ---- certificates ---------------------------------------------------------------------------

bool Krv_lib_ptpip_Filter_Cipher_List(SSL_CTX* context) {
    // Matched anywhere in the OpenSSL name, so the hyphens matter: "DH-" drops ADH-AES128-SHA but
    // keeps ECDHE-RSA-AES128-SHA, where an E follows DH. "DES-" likewise drops DES-CBC3-SHA.
    static constexpr std::array<std::string_view, 10> kWeak = {
        "DH-", "EDH-", "ECDH-", "DES-", "3DES-", "RC4-", "-MD5", "IDEA-", "NULL-", "SEED-"};
    STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(context);
    if (ciphers == nullptr)
        return false;
    std::string kept;
    for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
        const SSL_CIPHER* cipher = sk_SSL_CIPHER_value(ciphers, i);
        // TLS 1.3 suites have their own list and stay as they are.
        if (std::string_view(SSL_CIPHER_get_version(cipher)) == "TLSv1.3")
            continue;
        std::string_view name = SSL_CIPHER_get_name(cipher);
        bool weak = std::any_of(kWeak.begin(), kWeak.end(), [&](std::string_view bad) {
            return name.find(bad) != std::string_view::npos;
        });
        if (weak)
            continue;
        if (!kept.empty())
            kept += ':';
        kept += name;
    }
    // If every suite was filtered out, the empty list is refused and the result is false.
    return SSL_CTX_set_cipher_list(context, kept.c_str()) == 1;
}

std::string Krv_lib_ptpip_X509_To_Pem(X509* certificate) {
    if (certificate == nullptr)
        return {};
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr)
        return {};
    std::string pem;
    if (PEM_write_bio_X509(bio, certificate) == 1) {
        // `data` points into the BIO's own memory, so the text is copied before BIO_free. The
        // certificate stays the caller's.
        char* data = nullptr;
        long length = BIO_get_mem_data(bio, &data);
        if (length > 0 && data != nullptr)
            pem.assign(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return pem;
}

// Reads the first certificate in the text. The size limit is there because the BIO takes an int
// length; the BIO reads the string in place, without a copy.
X509Ptr Krv_lib_ptpip_Pem_To_X509(const std::string& pem) {
    if (pem.empty() || pem.size() > 0x7FFFFFFF)
        return nullptr;
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr)
        return nullptr;
    X509Ptr certificate(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    ERR_clear_error();
    return certificate;
}

bool Krv_lib_ptpip_Get_Peer_Chain_Pem(SSL* connection, std::vector<std::string>* chain) {
    if (connection == nullptr || chain == nullptr)
        return false;
    // Borrowed from the connection, so it is not freed here. When it is null, `*chain` keeps its
    // old content.
    STACK_OF(X509)* peerChain = SSL_get_peer_cert_chain(connection);  // the leaf included
    if (peerChain == nullptr)
        return false;
    chain->clear();
    for (int i = 0; i < sk_X509_num(peerChain); ++i)
        chain->push_back(Krv_lib_ptpip_X509_To_Pem(sk_X509_value(peerChain, i)));
    return true;
}

bool Krv_lib_ptpip_Is_Self_Issued(const std::string& pem) {
    X509Ptr certificate = Krv_lib_ptpip_Pem_To_X509(pem);
    if (!certificate)
        return false;
    // Passing the certificate as both issuer and subject asks whether it could have issued itself.
    // Text that cannot be parsed, including an empty entry from a failed conversion, has already
    // returned false.
    return X509_check_issued(certificate.get(), certificate.get()) == X509_V_OK;
}

}  // namespace krv::ptpip
