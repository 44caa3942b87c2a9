/*
 * Puts one camera model on the network by joining a web server, a PTP/IP server, an optional SSDP
 * responder and a live-view streamer. The constructor wires callbacks into the servers but starts
 * none; start() brings them up in order and undoes the earlier ones when a later one fails. Web
 * requests come in through answer() and PTP operations through operate(), on the servers' threads,
 * while camera events and plug changes flow back out through listeners. mutex_ guards the
 * description state and the sessions, replugMutex_ the timed return to the network.
 */
#include "lan/lan_carrier.h"

#include <stdexcept>

#include "model/camera_uuid.h"
#include "model/sim_clock.h"

namespace krv::sim {
namespace {

// A wait of the "lan" section in milliseconds, or `fallback` when it is not given.
uint32_t lanWait(const nlohmann::json& document, const char* key, uint32_t fallback) {
    // A missing section counts as an empty object and so yields the fallback, while a "lan" that
    // is present but null or a list is refused.
    const nlohmann::json lan = document.value("lan", nlohmann::json::object());
    if (!lan.is_object())
        throw ProfileError("'lan' must be an object");
    if (!lan.contains(key))
        return fallback;
    const nlohmann::json& value = lan.at(key);
    // The type test comes first, so -1 or 2.5 is refused before the conversion to uint64_t could
    // change it. 600000 passes and 600001 throws.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > 600000)
        throw ProfileError(std::string("'lan.") + key + "' must be 0 to 600000 milliseconds");
    return value.get<uint32_t>();
}

}  // namespace

LanCarrier::LanCarrier(std::shared_ptr<Camera> camera, LanCarrierOptions options)
    : camera_(std::move(camera)), options_(std::move(options)) {
    const CameraProfile profile{camera_->identity(), camera_->document()};
    LanCameraOptions web;
    web.address = options_.address;
    web.secure = options_.secure;
    web.ptpipPort = options_.ptpipPort;
    web.httpsPort = options_.httpsPort;
    web.requestLimit = options_.historyLimit;
    web.stateFolder = options_.stateFolder;
    web_ = std::make_unique<LanCameraServer>(profile, web);
    web_->setRequestHook([this](const std::string& request) { return answer(request); });

    const Uuid uuid = cameraUuid(profile.identity);
    PtpipServerOptions ptpip;
    ptpip.address = options_.address;
    ptpip.port = options_.ptpipPort;
    ptpip.cameraName = profile.identity.friendlyName;
    ptpip.guid = uuid;
    ptpip.operationLimit = options_.historyLimit;
    // The option's own default is passed as the fallback, so a profile without the key leaves the
    // server's wait as it was.
    ptpip.dataAckWaitMs = lanWait(profile.document, "dataAckWaitMs", ptpip.dataAckWaitMs);
    ptpip.dataAckProbeMs = lanWait(profile.document, "dataAckProbeMs", ptpip.dataAckProbeMs);
    if (options_.secure) {
        // The certificate is read when the callback runs, not here, so one replaced through web()
        // is used by contexts made after that.
        ptpip.tls = [this] { return makeCameraContext(TLS_server_method(), web_->certificate()); };
    }
    ptpip_ = std::make_unique<PtpipServer>(
        ptpip, [this](const LanOperation& op, const LanWait& wait) { return operate(op, wait); });

    const CameraIdentity& id = profile.identity;
    // Written without mutex_ because no server thread runs before start().
    description_ = describe(id, options_.ptpipPort, options_.secure);
    if (options_.ssdp) {
        ssdp_ = std::make_unique<SsdpResponder>(
            SsdpResponderOptions{options_.address, "239.255.255.250", 1900});
        ssdp_->setAnswers({{location(), uuidText(uuid)}});
    }
    // "password": a text, or null while none is set. Without it the camera takes every access
    // request as the access answer says.
    if (profile.document.contains("password")) {
        auto password = std::make_shared<CameraPassword>(passwordKeyFromMac(id.mac));
        // With null the password object is still handed over, only with nothing set; that differs
        // from a profile without the key, where cgi_ gets no object at all.
        if (profile.document["password"].is_string())
            password->set(profile.document["password"].get<std::string>());
        cgi_.setPassword(password);
    }
}

LanCarrier::~LanCarrier() {
    // The servers' callbacks capture this object, so they have to be stopped before its members
    // go.
    stop();
}

void LanCarrier::start() {
    web_->start();
    if (!ptpip_->start()) {
        web_->stop();
        throw std::runtime_error("PTP/IP port " + std::to_string(options_.ptpipPort) + " at " +
                                 options_.address + " cannot be had");
    }
    if (ssdp_ && !ssdp_->start()) {
        ptpip_->stop();
        web_->stop();
        throw std::runtime_error("SSDP port 1900 cannot be had");
    }
    try {
        // Either option turns DTLS on. The streamer gets a null certificate otherwise, which means
        // plain UDP.
        const bool secure = options_.secure || options_.dtlsLiveView;
        const CameraCertificate certificate = web_->certificate();
        if (secure && certificate.leaf.certificatePem.empty())
            throw std::runtime_error("live view over DTLS needs the camera's certificate");
        liveView_ = std::make_unique<LiveViewStreamer>(camera_, options_.address,
                                                       web_->options().liveViewSourcePort,
                                                       secure ? &certificate : nullptr);
        liveView_->start();
        // The web server's threads already run: they see the streamer only once it is whole.
        liveViewForRequests_.store(liveView_.get(), std::memory_order_release);
    } catch (...) {
        // The streamer can be destroyed here without clearing liveViewForRequests_: the pointer is
        // published as the last step of the try block, so a failure leaves it unpublished.
        liveView_.reset();
        if (ssdp_)
            ssdp_->stop();
        ptpip_->stop();
        web_->stop();
        throw;
    }
    {
        std::lock_guard lock(replugMutex_);
        // Cleared before the plug listener is added, since replugAfter() does nothing while
        // stopped_ is set.
        stopped_ = false;
    }
    eventSink_ = camera_->addEventSink([this](const CameraEvent& e) {
        // Only the first parameter is sent, or 0 when there is none: an event with parameters 5
        // and 7 goes out with 5.
        ptpip_->sendEvents({{e.code, e.params.empty() ? 0u : e.params[0]}});
    });
    plugListener_ = camera_->addPlugListener([this](bool in, uint32_t backAfterMs) {
        plugged(in);
        if (!in && backAfterMs != 0)
            replugAfter(backAfterMs);
    });
}

void LanCarrier::stop() {
    if (eventSink_ != 0)
        camera_->removeEventSink(eventSink_);
    if (plugListener_ != 0)
        camera_->removePlugListener(plugListener_);
    // Zero marks both as unregistered, so a second stop(), such as the destructor's, skips the
    // removal.
    eventSink_ = plugListener_ = 0;
    {
        std::lock_guard lock(replugMutex_);
        // Set before cancelReplug(), so that a plug notice already under way cannot start a new
        // timer after the old one is cancelled.
        stopped_ = true;
    }
    cancelReplug();
    // A held description request blocks a web server thread in answer(); it is released here so
    // that the thread can end when the web server stops.
    holdDescriptions(false);
    // Requests arriving from here on go past the live view. The streamer is stopped but not
    // destroyed, so a request that loaded the pointer earlier still has a live object.
    liveViewForRequests_.store(nullptr, std::memory_order_release);
    if (liveView_)
        liveView_->stop();
    if (ssdp_)
        ssdp_->stop();
    ptpip_->stop();
    web_->stop();
}

std::string LanCarrier::location() const {
    return "http://" + options_.address + ":" + std::to_string(web_->options().httpPort) +
           web_->options().descriptionPath;
}

void LanCarrier::setDescription(const DescriptionOptions& description) {
    std::lock_guard lock(mutex_);
    description_ = description;
}

DescriptionOptions LanCarrier::description() const {
    std::lock_guard lock(mutex_);
    return description_;
}

void LanCarrier::setDescriptionDelayMs(int ms) {
    std::lock_guard lock(mutex_);
    descriptionDelayMs_ = ms;
}

void LanCarrier::holdDescriptions(bool held) {
    {
        std::lock_guard lock(mutex_);
        descriptionsHeld_ = held;
    }
    descriptionsReleased_.notify_all();
}

void LanCarrier::setSsdpAnswer(const SsdpAnswer& answer) {
    if (ssdp_)
        ssdp_->setAnswers({answer});
}

int LanCarrier::descriptionFetches() const {
    std::lock_guard lock(mutex_);
    return descriptionFetches_;
}

void LanCarrier::replugAfter(uint32_t ms) {
    // The old timer must be gone first: assigning to a std::thread that is still joinable ends the
    // program.
    cancelReplug();
    std::lock_guard lock(replugMutex_);
    if (stopped_)
        return;  // a plug notice that raced with stop
    replugCancelled_ = false;
    replug_ = std::thread([this, ms] {
        std::unique_lock lock(replugMutex_);
        // wait_for gives false only when the time ran out without a cancel, and only then does the
        // camera come back. The predicate also covers a cancel made before the wait began.
        if (!replugWake_.wait_for(lock, simDuration(ms), [this] { return replugCancelled_; })) {
            // Released first so that plugged() does not run under the mutex, which cancelReplug()
            // has to take.
            lock.unlock();
            plugged(true);
        }
    });
}

void LanCarrier::cancelReplug() {
    std::thread replug;
    {
        std::lock_guard lock(replugMutex_);
        replugCancelled_ = true;
        // The thread is moved out under the mutex but joined outside it: it needs the same mutex
        // to wake and finish, so joining with it held would deadlock.
        replug = std::move(replug_);
    }
    replugWake_.notify_all();
    if (replug.joinable()) {
        if (replug.get_id() == std::this_thread::get_id())
            replug.detach();  // the replug itself unplugged again: it ends on its own
        else
            replug.join();
    }
}

// Off the network the camera answers nothing; back on it, as before.
void LanCarrier::plugged(bool in) {
    web_->setSilent(!in);
    if (liveView_)
        liveView_->setOnline(in);
    // Open PTP/IP connections are cut only on leaving; on return the clients have to connect anew.
    if (!in)
        ptpip_->dropConnections();
}

std::optional<CgiReply> LanCarrier::answer(const std::string& request) {
    const auto parsed = parseCgiRequest(request);
    // An empty result hands the request to the web server's built-in answers, here and at the end.
    if (!parsed)
        return std::nullopt;
    if (parsed->target == web_->options().descriptionPath) {
        std::unique_lock lock(mutex_);
        // Counted before the wait, so a test can see that a request has arrived while it is still
        // held.
        ++descriptionFetches_;
        descriptionsReleased_.wait(lock, [this] { return !descriptionsHeld_; });
        // The description is read after the wait, so a change made while the request was held is
        // what gets served. The delay is passed along with the reply rather than slept here, which
        // would keep mutex_ locked.
        return CgiReply{CgiReply::Kind::Answer, descriptionReply(description_),
                        descriptionDelayMs_};
    }
    if (parsed->target.rfind("/cam.cgi?", 0) == 0) {
        if (LiveViewStreamer* liveView = liveViewForRequests_.load(std::memory_order_acquire)) {
            // The live view is asked first, and what it declines goes to cgi_.
            if (std::optional<CgiReply> reply = liveView->handle(*parsed))
                return reply;
        }
        return cgi_.handle(*parsed);
    }
    return std::nullopt;
}

LanReply LanCarrier::operate(const LanOperation& op, const LanWait& wait) {
    Operation operation;
    operation.code = op.code;
    operation.transactionId = op.transactionId;
    operation.params.assign(op.params, op.params + 5);
    operation.data = op.dataOut;
    Session* session = nullptr;
    {
        std::lock_guard lock(mutex_);
        // The pointer stays valid after the unlock because inserting into a std::map does not move
        // its other entries. execute() then runs without mutex_, so a long operation does not hold
        // up description requests or other connections.
        session = &sessions_[op.connection];  // a new connection starts a new session
    }
    const Outcome out = camera_->execute(*session, operation, wait);
    LanReply reply;
    // The outcomes other than Reply return early, with the code, parameters and data left at their
    // defaults.
    switch (out.action) {
        case Outcome::Action::Silent:
            reply.action = LanReply::Action::Silent;
            return reply;
        case Outcome::Action::TransportError:
            reply.action = LanReply::Action::Drop;
            return reply;
        case Outcome::Action::Malformed:
            reply.action = LanReply::Action::Short;
            return reply;
        case Outcome::Action::Unplug:
            reply.action = LanReply::Action::Drop;
            camera_->unplug(out.replugAfterMs);
            return reply;
        case Outcome::Action::Reply:
            break;
    }
    reply.code = out.reply.code;
    reply.params = out.reply.params;
    // As on USB: a refused data-in operation answers with its response alone.
    reply.hasData = op.dataPhaseInfo == 1 && camera_->phaseOf(op.code) == DataPhase::In &&
                    (reply.code == rsp::kOk || out.reply.dataSize() != 0);
    reply.dataIn = out.reply.data;
    reply.dataStream = out.reply.data.stream;
    return reply;
}

}  // namespace krv::sim
