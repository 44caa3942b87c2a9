// The camera's live view on the LAN: cam.cgi "camcmd recmode", "startstream", "getlvsrcport"
// and "stopstream", and the stream itself from the camera's source port: after the client's
// "test" greeting, each frame of the camera's live view as datagrams of at most 1400 bytes
// ({32-byte head, the 224-byte information block on a frame's first datagram, JPEG bytes}),
// plain UDP, or one DTLS record per datagram for a secure camera.
//
// Faults: "err_busy" answers to the source-port query (or another refusal, and either of them
// late, as over a slow link), no answer to "recmode", datagrams sent
// in reverse order, one lost, and datagrams the client must drop (a wrong kind, a length field
// past the datagram, an offset near 2^32 or past 1 MiB, a frame of 1 MiB, a frame from another
// address), and a stopstream that is ignored.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lan/access_keepalive_cgi.h"
#include "lan/dtls_peer.h"
#include "model/camera.h"
#include "model/live_view_source.h"

namespace krv::sim {

constexpr size_t kLiveViewDatagramMax = 1400;

// The datagrams of one frame, in order; the information block rides on the first.
std::vector<std::vector<uint8_t>> liveViewDatagrams(const LiveViewFrame& frame,
                                                    size_t maxDatagram = kLiveViewDatagramMax);
// The 224-byte information block of a frame.
std::vector<uint8_t> liveViewInfoBlock(const LiveViewFrame& frame);

struct LiveViewStreamFaults {
    uint32_t busyAnswers = 0;      // "err_busy" to this many source-port queries
    std::string busyResult = "err_busy";  // what those answers say: another text refuses otherwise
    uint32_t busyDelayMs = 0;      // each of those answers this late (a slow link)
    bool silentRecmode = false;    // "camcmd recmode" is taken and never answered
    bool reverseOrder = false;     // each frame's datagrams last to first
    bool loseOne = false;          // the next frame of several datagrams loses its second
    bool foreignDatagrams = false; // before each frame, datagrams the client must ignore
    bool hugeFrame = false;        // the next frame is sent as 1 MiB
    std::string foreignAddress;    // when set, a frame from this address before each frame
    bool ignoreStopstream = false;
    bool busyStopstream = false;   // stopstream stops the stream and answers "err_busy"
};

class LiveViewStreamer {
public:
    // `secure`: DTLS with `certificate` on the source port, else plain UDP.
    LiveViewStreamer(std::shared_ptr<Camera> camera, std::string address, uint16_t sourcePort,
                     const CameraCertificate* certificate);
    ~LiveViewStreamer();
    LiveViewStreamer(const LiveViewStreamer&) = delete;
    LiveViewStreamer& operator=(const LiveViewStreamer&) = delete;

    void start();  // throws std::runtime_error
    void stop();

    // The reply to a cam.cgi request of the live view; nothing for another mode.
    std::optional<CgiReply> handle(const CgiRequest& request);
    // Off the network: nothing more is sent.
    void setOnline(bool online);

    void setFaults(const LiveViewStreamFaults& faults);
    LiveViewStreamFaults faults() const;
    uint16_t sourcePort() const { return port_; }
    DtlsPeer* dtls() { return dtls_.get(); }

    // What the client did: "recmode" requests (each start sends one), source-port queries
    // answered, "test" greetings, the port named in startstream, frames sent.
    int recmodeRequests() const { return recmodeRequests_; }
    int sourcePortQueries() const { return sourcePortQueries_; }
    int greetings() const { return greetings_; }
    uint32_t announcedPort() const { return announcedPort_; }
    uint32_t framesSent() const { return framesSent_; }
    // Frames sent from the foreign address (the fault).
    uint32_t foreignSent() const { return foreignSent_; }
    bool streaming() const { return streaming_; }

private:
    void plainLoop();
    void dtlsSession(DtlsLink& link);
    // Sends the frames due while the stream runs; `send` puts one datagram on the wire.
    template <typename Send>
    bool streamFrame(uint32_t& lastTaken, Send&& send);
    void sendForeign(const sockaddr_in& client);

    std::shared_ptr<Camera> camera_;
    std::string address_;
    uint16_t port_;
    std::unique_ptr<DtlsPeer> dtls_;
    int fd_ = -1;
    int wakeFd_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> online_{true};
    std::atomic<bool> streaming_{false};  // between startstream and stopstream
    std::atomic<int> recmodeRequests_{0};
    std::atomic<int> sourcePortQueries_{0};
    std::atomic<int> greetings_{0};
    std::atomic<uint32_t> announcedPort_{0};
    std::atomic<uint32_t> framesSent_{0};
    std::atomic<uint32_t> foreignSent_{0};

    mutable std::mutex mutex_;  // guards faults_
    LiveViewStreamFaults faults_;
};

}  // namespace krv::sim
