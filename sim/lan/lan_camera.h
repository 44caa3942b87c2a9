// The camera's web interface on the LAN: HTTP on port 80 and HTTPS on 443 at the camera's own
// address, serving the device description and cam.cgi as the library expects them: each
// reply in one write with a "DATE:" header, the connection closed after it.
//
// Fault knobs: silent (accepts, never answers, never completes a TLS handshake), replies split
// across two writes, certificates not yet valid, expired or replaced, chains with a CA or with
// no self-issued certificate, and per-mode cam.cgi reply bodies.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lan/access_keepalive_cgi.h"
#include "lan/certificate.h"
#include "lan/device_description.h"
#include "model/profile.h"

namespace krv::sim {

struct LanCameraOptions {
    std::string address = "127.0.0.1";  // dotted IPv4 the servers bind to
    uint16_t httpPort = 80;
    uint16_t httpsPort = 443;  // 0: no HTTPS server
    bool secure = false;       // announced in the description (capability bit 1)
    uint16_t ptpipPort = 15740;
    uint16_t liveViewSourcePort = 49152;  // what getlvsrcport answers
    std::string descriptionPath = "/PTPRemote/Server0/ddd";
    size_t requestLimit = 0;  // requests kept for requests(): the latest this many (0: all)
    // Where the camera keeps its key and certificate across restarts (empty: a new pair each
    // start), one file per serial; see makeCameraCertificate.
    std::string stateFolder;
};

enum class ChainMode {
    SelfSigned,        // one self-signed certificate
    SelfSignedWithCa,  // a leaf and the self-signed CA that issued it: the CA is what pins
    Untrusted,         // a leaf only, its CA not sent: nothing self-issued in the chain
};

// The certificate material the camera presents.
struct CameraCertificate {
    SimCertificate leaf;
    std::string caPem;      // sent after the leaf when not empty
    std::string pinnedPem;  // the last self-issued certificate of the chain; empty when none
};

// A certificate set for a camera: from the profile's "lan" section ("certificate", "key")
// when present, else freshly made.
CameraCertificate makeCameraCertificate(const CameraIdentity& identity, ChainMode mode,
                                        CertificateValidity validity,
                                        const nlohmann::json& profileDocument);

// A server context (TLS or DTLS method) presenting the certificate and its chain.
std::shared_ptr<SSL_CTX> makeCameraContext(const SSL_METHOD* method,
                                           const CameraCertificate& material);

class LanCameraServer {
public:
    explicit LanCameraServer(const CameraProfile& profile, LanCameraOptions options = {});
    ~LanCameraServer();
    LanCameraServer(const LanCameraServer&) = delete;
    LanCameraServer& operator=(const LanCameraServer&) = delete;

    // Binds the listeners and starts serving. Throws std::runtime_error.
    void start();
    void stop();

    const LanCameraOptions& options() const { return options_; }
    CameraCertificate certificate() const;

    void setSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }
    // TLS connections closed before the handshake, as by a camera too busy to answer on 443;
    // plain HTTP goes on.
    void setHandshakesRefused(bool refused) { handshakesRefused_ = refused; }
    // The next `count` TLS connections closed so, as by a camera busy for a moment.
    void refuseNextHandshakes(int count) { nextHandshakesRefused_ = count; }
    void setSplitReplies(bool split) { splitReplies_ = split; }
    // Replies go out one byte every `ms` real milliseconds (0: at once), as from a server
    // that is slow or means to hold its client.
    void setByteIntervalMs(int ms) { byteIntervalMs_ = ms; }
    // Makes a new key and certificate with that validity (and chain mode); it is not kept in the
    // state folder (a fault of this run).
    void setCertificate(CertificateValidity validity, ChainMode mode = ChainMode::SelfSigned);
    // A new valid key and certificate, as after the camera reset its pairing.
    void replaceCertificate() { setCertificate(CertificateValidity::Valid); }
    // The certificate the camera presented when it started, again.
    void restoreCertificate();
    // The body cam.cgi answers for `mode` from now on.
    void setCamCgiReply(const std::string& mode, std::string body);
    // Asked first with every whole request: a reply, silence or a close; nothing leaves the
    // request to the built-in answers.
    using RequestHook = std::function<std::optional<CgiReply>(const std::string& request)>;
    void setRequestHook(RequestHook hook);

    // The requests received, raw, in order (the latest requestLimit).
    std::vector<std::string> requests() const;
    // TLS handshakes completed; fetch connects count here though they send no request.
    int tlsHandshakes() const { return tlsHandshakes_.load(); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void acceptLoop(int listenFd, bool tls);
    void serve(int fd, bool tls);
    void waitSilently(int fd);
    std::string reply(const std::string& request);
    std::string camCgiBody(const std::string& query);
    std::string descriptionBody() const;
    void closeConnection(int fd);
    std::shared_ptr<SSL_CTX> tlsContext() const;
    RequestHook requestHook() const;
    // The certificate of a start: the profile's, the one kept in the state folder, or new.
    CameraCertificate startCertificate() const;

    CameraProfile profile_;
    LanCameraOptions options_;

    std::atomic<bool> silent_{false};
    std::atomic<bool> handshakesRefused_{false};
    std::atomic<int> nextHandshakesRefused_{0};
    std::atomic<bool> splitReplies_{false};
    std::atomic<int> byteIntervalMs_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<int> tlsHandshakes_{0};
    int wakeFd_ = -1;
    std::vector<int> listenFds_;
    std::vector<std::thread> acceptThreads_;

    mutable std::mutex mutex_;  // guards everything below
    CameraCertificate certificate_;
    CameraCertificate original_;  // the one of the start
    std::shared_ptr<SSL_CTX> context_;
    std::map<std::string, std::string> camCgiReplies_;
    RequestHook requestHook_;
    std::deque<std::string> requests_;
    std::set<int> openFds_;
    std::list<Worker> workers_;
};

}  // namespace krv::sim
