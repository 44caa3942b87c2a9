// The camera on the LAN: the SSDP responder on its interface, the web server (device
// description, cam.cgi) on 80 and 443, the PTP/IP server on 15740 and, when asked for, the
// DTLS end of secure live view on the live-view source port, all at the camera's own address,
// carrying the operations and events of the transport-neutral camera model.
//
// From the profile's "lan" section: "dataAckWaitMs" and "dataAckProbeMs" (the PTP/IP server's
// waits for the data acknowledgements, see ptpip_server.h), "certificate" and "key" (the pair
// the camera presents), "newCertificate" (true: a new pair at this start even when one is kept
// in the state folder; it is kept from then on).
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "lan/access_keepalive_cgi.h"
#include "lan/device_description.h"
#include "lan/dtls_peer.h"
#include "lan/live_view_streamer.h"
#include "lan/lan_camera.h"
#include "lan/ptpip_server.h"
#include "lan/ssdp_responder.h"
#include "model/camera.h"

namespace krv::sim {

struct LanCarrierOptions {
    std::string address = "127.0.0.1";
    bool secure = false;
    uint16_t ptpipPort = 15740;
    uint16_t httpsPort = 443;  // 0: no HTTPS server at all
    bool ssdp = true;          // answer searches (joined on the camera's own interface)
    // Serve DTLS on the live-view source port with the camera's certificate (needs HTTPS).
    bool dtlsLiveView = false;
    // The records of what clients sent (PTP/IP operations, web requests): the latest this many
    // (0: all).
    size_t historyLimit = 0;
    // Where the camera keeps its key and certificate across restarts (LanCameraOptions).
    std::string stateFolder;
};

class LanCarrier {
public:
    // Throws ProfileError when the profile's "lan" section is malformed.
    LanCarrier(std::shared_ptr<Camera> camera, LanCarrierOptions options);
    ~LanCarrier();
    LanCarrier(const LanCarrier&) = delete;
    LanCarrier& operator=(const LanCarrier&) = delete;

    // Starts the servers. Throws std::runtime_error.
    void start();
    void stop();

    const LanCarrierOptions& options() const { return options_; }
    Camera& camera() { return *camera_; }
    // "http://<address>:80<description path>".
    std::string location() const;

    // The description as served from now on.
    void setDescription(const DescriptionOptions& description);
    DescriptionOptions description() const;
    // The description goes out `ms` real milliseconds after its request (0: at once), as from
    // a camera busy with something else.
    void setDescriptionDelayMs(int ms);
    // While held, a description request waits for the release (or stop()) before it is
    // answered, as from a camera that answers when the test says.
    void holdDescriptions(bool held);
    // The SSDP answer from now on (the default one names location()).
    void setSsdpAnswer(const SsdpAnswer& answer);
    // Description requests served so far.
    int descriptionFetches() const;

    LanCameraServer& web() { return *web_; }
    PtpipServer& ptpip() { return *ptpip_; }
    SsdpResponder* ssdp() { return ssdp_.get(); }
    // The live view on the camera's source port: plain UDP, or DTLS for a secure camera.
    LiveViewStreamer& liveView() { return *liveView_; }
    DtlsPeer* liveViewDtls() { return liveView_ ? liveView_->dtls() : nullptr; }
    AccessKeepaliveCgi& cgi() { return cgi_; }

private:
    std::optional<CgiReply> answer(const std::string& request);
    LanReply operate(const LanOperation& operation, const LanWait& wait);
    void plugged(bool in);
    // Back on the network after `ms` camera milliseconds (a restart), unless stopped first.
    void replugAfter(uint32_t ms);
    void cancelReplug();

    std::shared_ptr<Camera> camera_;
    LanCarrierOptions options_;
    std::unique_ptr<LanCameraServer> web_;
    std::unique_ptr<PtpipServer> ptpip_;
    std::unique_ptr<SsdpResponder> ssdp_;
    std::unique_ptr<LiveViewStreamer> liveView_;
    std::atomic<LiveViewStreamer*> liveViewForRequests_{nullptr};
    AccessKeepaliveCgi cgi_;
    int eventSink_ = 0;
    int plugListener_ = 0;
    // The plug listener runs on the camera's threads, stop() on the owner's: replug_ is
    // touched only under replugMutex_.
    std::thread replug_;
    std::mutex replugMutex_;  // guards replug_, replugCancelled_ and stopped_
    std::condition_variable replugWake_;
    bool replugCancelled_ = false;
    bool stopped_ = true;
    mutable std::mutex mutex_;  // guards the five below
    DescriptionOptions description_;
    int descriptionDelayMs_ = 0;
    int descriptionFetches_ = 0;
    bool descriptionsHeld_ = false;
    std::condition_variable descriptionsReleased_;
    std::map<uint32_t, Session> sessions_;  // by command connection number
};

}  // namespace krv::sim
