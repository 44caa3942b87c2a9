/*
 * Runs the simulated camera's HTTP server and, when a port is set for it, its HTTPS server.
 * start() prepares the certificate and opens the listeners, each accept thread starts one worker
 * per connection, and a worker reads one request, answers it at most once and closes. mutex_
 * guards the certificate, the TLS context, the canned replies, the request log, the hook, the
 * workers and the open sockets. stop() sets a flag and writes once to an eventfd that is never
 * read, so it wakes all the polls that watch it.
 */
#include "lan/lan_camera.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "lan/certificate_store.h"

namespace krv::sim {
namespace {

// Tested before each read of up to 2048 bytes, so a request can reach 16383 + 2048 = 18431 bytes
// before reading ends.
constexpr size_t kMaxRequest = 16384;
constexpr int kIoTimeoutMs = 2000;

std::string camReply(const std::string& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<camrply>" + inner + "</camrply>";
}

std::string httpDate() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

void setIoTimeouts(int fd) {
    // The milliseconds are split into seconds and microseconds: 2000 gives 2 s and 0 µs.
    timeval tv{kIoTimeoutMs / 1000, (kIoTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

int listenOn(const std::string& address, uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
    // Allows a restarted simulator to bind its port while connections of the previous run are
    // still in TIME_WAIT.
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 ||
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 16) != 0) {
        // The reason is saved before close, which may change errno.
        std::string why = std::strerror(errno);
        close(fd);
        throw std::runtime_error("listen on " + address + ":" + std::to_string(port) + ": " + why);
    }
    return fd;
}

// Returns null when the text does not parse; otherwise the caller owns the certificate.
X509* readCertificate(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return x;
}

}  // namespace

std::shared_ptr<SSL_CTX> makeCameraContext(const SSL_METHOD* method,
                                           const CameraCertificate& material) {
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(method), SSL_CTX_free);
    if (!context)
        throw std::runtime_error("SSL_CTX_new");
    X509* leaf = readCertificate(material.leaf.certificatePem);
    BIO* bio =
        BIO_new_mem_buf(material.leaf.keyPem.data(), static_cast<int>(material.leaf.keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The certificate goes in before the key, because OpenSSL then rejects a key that does not
    // belong to it. The context takes its own references, so both local objects are freed whatever
    // the outcome.
    bool ok = leaf != nullptr && key != nullptr &&
              SSL_CTX_use_certificate(context.get(), leaf) == 1 &&
              SSL_CTX_use_PrivateKey(context.get(), key) == 1;
    X509_free(leaf);
    EVP_PKEY_free(key);
    if (ok && !material.caPem.empty()) {
        X509* ca = readCertificate(material.caPem);
        // On success the context takes ownership of the CA certificate, so it is freed here only
        // on failure.
        ok = ca != nullptr && SSL_CTX_add0_chain_cert(context.get(), ca) == 1;
        if (!ok)
            X509_free(ca);
    }
    if (!ok)
        throw std::runtime_error("camera certificate could not be loaded");
    return context;
}

CameraCertificate makeCameraCertificate(const CameraIdentity& identity, ChainMode mode,
                                        CertificateValidity validity,
                                        const nlohmann::json& profileDocument) {
    CameraCertificate material;
    if (mode == ChainMode::SelfSigned) {
        const nlohmann::json* lan =
            profileDocument.contains("lan") ? &profileDocument["lan"] : nullptr;
        // The profile's own pair is used only when a valid certificate is wanted, since its dates
        // cannot be chosen. A caller that passes an empty document, as setCertificate() does, gets
        // a newly made one.
        if (validity == CertificateValidity::Valid && lan != nullptr &&
            lan->contains("certificate") && lan->contains("key")) {
            material.leaf = {(*lan)["certificate"].get<std::string>(),
                             (*lan)["key"].get<std::string>()};
        } else {
            material.leaf = makeSelfSignedCertificate(identity.serial, validity);
        }
        material.pinnedPem = material.leaf.certificatePem;
        return material;
    }
    SimChain chain = makeCaIssuedChain(identity.serial);
    material.leaf = chain.leaf;
    // Only this mode presents the CA and pins it. In the remaining mode the leaf is still issued
    // by a CA, but neither caPem nor pinnedPem is filled in.
    if (mode == ChainMode::SelfSignedWithCa) {
        material.caPem = chain.ca.certificatePem;
        material.pinnedPem = chain.ca.certificatePem;
    }
    return material;
}

LanCameraServer::LanCameraServer(const CameraProfile& profile, LanCameraOptions options)
    : profile_(profile), options_(std::move(options)) {
    // A default that setCamCgiReply() can replace, as it sits in the same map.
    camCgiReplies_["getlvsrcport"] =
        camReply("<result>ok</result><srcport>" + std::to_string(options_.liveViewSourcePort) +
                 "</srcport>");
}

LanCameraServer::~LanCameraServer() {
    stop();
}

void LanCameraServer::start() {
    if (options_.httpsPort != 0) {
        std::lock_guard lock(mutex_);
        // An existing certificate is kept, so one chosen with setCertificate() before the start,
        // or left from an earlier run, is used again. The first one in use here is also remembered
        // for restoreCertificate().
        if (certificate_.leaf.certificatePem.empty())
            certificate_ = startCertificate();
        if (original_.leaf.certificatePem.empty())
            original_ = certificate_;
        context_ = makeCameraContext(TLS_server_method(), certificate_);
    }
    // The descriptor also marks the server as running: stop() returns at once while it is
    // negative.
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0)
        throw std::runtime_error("eventfd");
    stopping_ = false;
    try {
        // The order matters below: index 0 is the plain listener and index 1 the TLS one.
        listenFds_.push_back(listenOn(options_.address, options_.httpPort));
        if (options_.httpsPort != 0)
            listenFds_.push_back(listenOn(options_.address, options_.httpsPort));
    } catch (...) {
        // No thread exists yet at this point, so closing the descriptors undoes the start
        // completely and a later stop() has nothing to do.
        for (int fd : listenFds_)
            close(fd);
        listenFds_.clear();
        close(wakeFd_);
        wakeFd_ = -1;
        throw;
    }
    acceptThreads_.emplace_back([this, fd = listenFds_[0]] { acceptLoop(fd, false); });
    if (listenFds_.size() > 1)
        acceptThreads_.emplace_back([this, fd = listenFds_[1]] { acceptLoop(fd, true); });
}

void LanCameraServer::stop() {
    if (wakeFd_ < 0)
        return;
    stopping_ = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t w = write(wakeFd_, &one, sizeof one);
    // The accept threads end first, so no new worker can be added after the list is taken below.
    for (auto& t : acceptThreads_)
        t.join();
    acceptThreads_.clear();
    for (int fd : listenFds_)
        close(fd);
    listenFds_.clear();
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        // Shutting a socket down wakes a worker blocked in a read or write. The descriptor itself
        // is closed by its worker in closeConnection().
        for (int fd : openFds_)
            shutdown(fd, SHUT_RDWR);
        // The workers are moved out and joined without the lock, because each of them needs mutex_
        // in closeConnection() before it can finish.
        workers.swap(workers_);
    }
    for (auto& w : workers)
        w.thread.join();
    // Closed last, since the workers poll it too.
    close(wakeFd_);
    wakeFd_ = -1;
}

CameraCertificate LanCameraServer::certificate() const {
    std::lock_guard lock(mutex_);
    return certificate_;
}

void LanCameraServer::setCertificate(CertificateValidity validity, ChainMode mode) {
    CameraCertificate material =
        makeCameraCertificate(profile_.identity, mode, validity, nlohmann::json::object());
    // Made before the lock is taken: if it throws, the old certificate and context both stay, and
    // otherwise they change together. Connections already open keep the context they started with.
    std::shared_ptr<SSL_CTX> context = makeCameraContext(TLS_server_method(), material);
    std::lock_guard lock(mutex_);
    certificate_ = std::move(material);
    context_ = std::move(context);
}

// Called by start() with mutex_ held, so it must not lock it again.
CameraCertificate LanCameraServer::startCertificate() const {
    const nlohmann::json lan = profile_.document.value("lan", nlohmann::json::object());
    const bool given = lan.is_object() && lan.contains("certificate") && lan.contains("key");
    // The type is checked even where the value goes unused, so a wrong entry in the profile stops
    // the start in every setup.
    const nlohmann::json fresh = lan.is_object() ? lan.value("newCertificate", nlohmann::json(false))
                                                 : nlohmann::json(false);
    if (!fresh.is_boolean())
        throw std::runtime_error("'lan.newCertificate' must be true or false");
    // A pair given in the profile wins over the state folder, and without a folder nothing is
    // written to disk.
    if (given || options_.stateFolder.empty()) {
        return makeCameraCertificate(profile_.identity, ChainMode::SelfSigned,
                                     CertificateValidity::Valid, profile_.document);
    }
    // The one kept from an earlier start, unless the profile asks for a new one (a camera whose
    // pairing was reset): that one is kept from now on.
    const std::string path = keptCertificatePath(options_.stateFolder, profile_.identity.serial);
    if (!fresh.get<bool>()) {
        // A missing, unreadable or mismatched file gives no value here and falls through to a new
        // certificate, which then replaces it.
        if (std::optional<SimCertificate> kept = loadKeptCertificate(path)) {
            CameraCertificate material;
            material.leaf = *kept;
            material.pinnedPem = kept->certificatePem;
            return material;
        }
    }
    CameraCertificate material = makeCameraCertificate(
        profile_.identity, ChainMode::SelfSigned, CertificateValidity::Valid, profile_.document);
    // Failing the start is preferred to presenting a certificate that would be different after the
    // next one.
    if (!keepCertificate(path, material.leaf))
        throw std::runtime_error("the camera's certificate cannot be kept in " + path);
    return material;
}

void LanCameraServer::restoreCertificate() {
    std::lock_guard lock(mutex_);
    // Nothing has been recorded until a start with HTTPS has run, so the call then has no effect.
    if (original_.leaf.certificatePem.empty())
        return;
    // Built before the assignments, so an exception leaves the current pair in place.
    std::shared_ptr<SSL_CTX> context = makeCameraContext(TLS_server_method(), original_);
    certificate_ = original_;
    context_ = std::move(context);
}

void LanCameraServer::setCamCgiReply(const std::string& mode, std::string body) {
    std::lock_guard lock(mutex_);
    camCgiReplies_[mode] = std::move(body);
}

std::vector<std::string> LanCameraServer::requests() const {
    std::lock_guard lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

void LanCameraServer::setRequestHook(RequestHook hook) {
    std::lock_guard lock(mutex_);
    requestHook_ = std::move(hook);
}

LanCameraServer::RequestHook LanCameraServer::requestHook() const {
    std::lock_guard lock(mutex_);
    // Returns a copy so that serve() runs the hook without the lock, and the hook may itself call
    // methods that take it.
    return requestHook_;
}

std::shared_ptr<SSL_CTX> LanCameraServer::tlsContext() const {
    std::lock_guard lock(mutex_);
    // The shared pointer keeps the context alive for the caller even if setCertificate() replaces
    // it a moment later.
    return context_;
}

void LanCameraServer::acceptLoop(int listenFd, bool tls) {
    while (!stopping_) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // Without a time limit the thread sleeps until a client arrives or stop() writes to the
        // eventfd.
        if (poll(p, 2, -1) < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        if ((p[0].revents & POLLIN) == 0)
            continue;
        int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        // Reap finished connections so a long-running simulator does not collect threads.
        for (auto it = workers_.begin(); it != workers_.end();) {
            // The flag is set as the worker's last step, after it has released mutex_, so this
            // join is short and cannot deadlock although the lock is held.
            if (it->done->load()) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
        // The socket and its worker are registered under one lock, so stop() sees both or neither.
        // A worker that finishes at once waits in closeConnection() until this is done.
        openFds_.insert(fd);
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([this, fd, tls, done] {
                                serve(fd, tls);
                                done->store(true);
                            }),
                            done});
    }
}

void LanCameraServer::closeConnection(int fd) {
    std::lock_guard lock(mutex_);
    // Removal and close share one lock. Otherwise the system could reuse the number for a new
    // connection while the old entry is still in the set, and stop() or this erase would hit the
    // wrong socket.
    openFds_.erase(fd);
    close(fd);
}

void LanCameraServer::waitSilently(int fd) {
    char sink[512];
    while (!stopping_) {
        pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR)
            break;
        if (stopping_ || (p[0].revents & (POLLHUP | POLLERR)))
            break;
        // Incoming data is read and dropped, as unread bytes would make each poll return
        // immediately. A result of 0 means that the client closed.
        if (p[0].revents & POLLIN) {
            ssize_t n = recv(fd, sink, sizeof sink, 0);
            if (n <= 0)
                break;
        }
    }
}

void LanCameraServer::serve(int fd, bool tls) {
    if (silent_) {
        waitSilently(fd);
        closeConnection(fd);
        return;
    }
    // Claims one pending refusal without a lock. A failed exchange reloads the counter: with 1
    // left and two connections at once, the first takes it to 0, while the second reloads 0,
    // leaves the loop and is served.
    int refusals = nextHandshakesRefused_.load();
    while (tls && refusals > 0 &&
           !nextHandshakesRefused_.compare_exchange_weak(refusals, refusals - 1)) {
    }
    if (tls && (handshakesRefused_ || refusals > 0)) {
        closeConnection(fd);
        return;
    }
    // Set after the silent branch, which waits without limit. From here on a client that sends
    // nothing makes a read fail after two seconds, including those inside SSL_accept.
    setIoTimeouts(fd);
    SSL* ssl = nullptr;
    if (tls) {
        // The local pointer holds the context only until SSL_new takes a reference of its own.
        std::shared_ptr<SSL_CTX> context = tlsContext();
        ssl = SSL_new(context.get());
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            ERR_clear_error();
            SSL_free(ssl);
            closeConnection(fd);
            return;
        }
        ++tlsHandshakes_;
    }
    auto readSome = [&](char* buffer, size_t size) -> ssize_t {
        if (ssl != nullptr)
            return SSL_read(ssl, buffer, static_cast<int>(size));
        return recv(fd, buffer, size, 0);
    };
    auto writeAll = [&](const std::string& data) {
        if (ssl != nullptr)
            return SSL_write(ssl, data.data(), static_cast<int>(data.size())) > 0;
        return send(fd, data.data(), data.size(), MSG_NOSIGNAL) == ssize_t(data.size());
    };
    // False when the server stops or the client went away meanwhile.
    auto pause = [&](int ms) {
        // Only a hang-up is watched on the client's socket, so further data from it does not cut
        // the wait short. A poll result of 0 means that the full time passed.
        pollfd p[2] = {{fd, POLLRDHUP, 0}, {wakeFd_, POLLIN, 0}};
        return poll(p, 2, ms) == 0 && !stopping_;
    };

    std::string request;
    char buffer[2048];
    // Reading ends at the blank line behind the headers; a request body is not waited for.
    while (request.size() < kMaxRequest && request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = readSome(buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // An incomplete request is neither logged nor answered, and the connection just closes.
    if (request.find("\r\n\r\n") != std::string::npos) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            // A limit of 0 keeps everything; otherwise the oldest requests are dropped first.
            while (options_.requestLimit != 0 && requests_.size() > options_.requestLimit)
                requests_.pop_front();
        }
        std::optional<CgiReply> hooked;
        // The hook decides first. No value means the normal reply, Silent holds the connection
        // open without one, Answer sends the hook's text after its delay, and another kind closes
        // without a reply.
        if (RequestHook hook = requestHook())
            hooked = hook(request);
        if (hooked && hooked->kind == CgiReply::Kind::Silent) {
            waitSilently(fd);
        } else if ((!hooked || hooked->kind == CgiReply::Kind::Answer) &&
                   (!hooked || hooked->delayMs <= 0 || pause(hooked->delayMs))) {
            std::string answer = hooked ? hooked->text : reply(request);
            size_t split = answer.find("\r\n\r\n");
            // Takes precedence over splitReplies_. Each byte is a write of its own, and the loop
            // ends early when the client leaves or the server stops.
            if (const int interval = byteIntervalMs_; interval > 0) {
                for (char byte : answer) {
                    if (!writeAll(std::string(1, byte)) || !pause(interval))
                        break;
                }
            } else if (splitReplies_ && split != std::string::npos) {
                // The 4 counts the blank line's characters, so it travels with the headers. The
                // pause after it normally makes the body arrive in a separate read.
                writeAll(answer.substr(0, split + 4));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                writeAll(answer.substr(split + 4));
            } else {
                writeAll(answer);  // one write: the library's quick exchanges read once
            }
        }
    }
    if (ssl != nullptr) {
        // The closing alert is sent through the socket, so this has to come before
        // closeConnection(). SSL_free does not close a descriptor set with SSL_set_fd.
        SSL_shutdown(ssl);
        ERR_clear_error();
        SSL_free(ssl);
    }
    closeConnection(fd);
}

std::string LanCameraServer::reply(const std::string& request) {
    std::string line = request.substr(0, request.find("\r\n"));
    std::string target;
    if (line.rfind("GET ", 0) == 0) {
        size_t end = line.find(' ', 4);
        // For "GET /a HTTP/1.1" the second space is at index 6, so 6 - 4 = 2 characters are taken.
        // Another method leaves the target empty.
        target = line.substr(4, end == std::string::npos ? std::string::npos : end - 4);
    }
    std::string status = "200 OK";
    std::string body;
    if (target.rfind("/cam.cgi?", 0) == 0) {
        // The prefix "/cam.cgi?" has 9 characters; what follows is the query.
        body = camCgiBody(target.substr(9));
    } else if (target == options_.descriptionPath) {
        body = descriptionBody();
    } else {
        status = "404 Not Found";
    }
    return "HTTP/1.1 " + status + "\r\nDATE: " + httpDate() +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string LanCameraServer::camCgiBody(const std::string& query) {
    std::string mode;
    size_t from = 0;
    // The comparison includes the end so that an empty query or a trailing "&" gives one empty
    // field and then stops.
    while (from <= query.size()) {
        size_t end = query.find('&', from);
        std::string field = query.substr(from, end == std::string::npos ? end : end - from);
        if (field.rfind("mode=", 0) == 0)
            mode = field.substr(5);
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    std::lock_guard lock(mutex_);
    auto it = camCgiReplies_.find(mode);
    if (it != camCgiReplies_.end())
        return it->second;
    // A mode without a stored reply is still acknowledged, so a client can send commands that
    // nobody has set up.
    return camReply("<result>ok</result>");
}

std::string LanCameraServer::descriptionBody() const {
    // Rendered anew for each request, with the same function that descriptionReply() uses; the
    // HTTP headers come from reply() instead.
    return descriptionXml(describe(profile_.identity, options_.ptpipPort, options_.secure));
}

}  // namespace krv::sim
