/*
 * Carriers hand an operation to execute, which records it in the history, looks for a matching
 * fault, and then either runs the registered handler or returns the action the fault asks for. One
 * mutex guards the tables, faults, history and listener maps; it is released before handlers,
 * sinks and plug listeners are called, so these may call back into the camera. makeCamera builds a
 * working instance in a fixed order: the standard operations, then the API side loaded from the
 * profile and registered, then the storage operations on the API's objects.
 */
#include "model/camera.h"

#include "model/api_operations.h"
#include "model/storage_operations.h"

namespace krv::sim {

namespace {
// Each camera has a lock of its own, so a counter shared by all of them has to be atomic by
// itself.
std::atomic<uint64_t> receivedOperations{0};
// Camera milliseconds between two looks at a held operation's release.
constexpr uint32_t kHoldSliceMs = 5;
}  // namespace

Camera::Camera(CameraProfile profile)
    : profile_(std::move(profile)), api_(std::make_unique<ApiOperations>()) {}

// The stop comes in the destructor's body, when all members still exist, so a callback that is
// under way meanwhile finds them intact.
Camera::~Camera() {
    api_->stop();
}

void Camera::registerOperation(uint16_t code, DataPhase phase, Handler handler) {
    std::lock_guard lock(lock_);
    operations_[code] = Entry{phase, std::move(handler)};
}

bool Camera::knows(uint16_t code) const {
    std::lock_guard lock(lock_);
    return operations_.count(code) != 0;
}

DataPhase Camera::phaseOf(uint16_t code) const {
    std::lock_guard lock(lock_);
    auto it = operations_.find(code);
    // An unknown code gives None, as does a known operation without data; knows() tells the two
    // apart.
    return it == operations_.end() ? DataPhase::None : it->second.phase;
}

std::vector<uint16_t> Camera::operationCodes() const {
    std::lock_guard lock(lock_);
    std::vector<uint16_t> codes;
    for (const auto& [code, entry] : operations_)
        codes.push_back(code);
    return codes;
}

void Camera::declareEvents(const std::vector<uint16_t>& codes) {
    std::lock_guard lock(lock_);
    events_.insert(codes.begin(), codes.end());
}

std::vector<uint16_t> Camera::eventCodes() const {
    std::lock_guard lock(lock_);
    return {events_.begin(), events_.end()};
}

void Camera::injectFault(uint16_t code, Fault fault) {
    std::lock_guard lock(lock_);
    faults_[code] = fault;
}

void Camera::clearFaults() {
    std::lock_guard lock(lock_);
    faults_.clear();
}

size_t Camera::heldOperations() const {
    std::lock_guard lock(lock_);
    return held_;
}

void Camera::releaseHeld() {
    std::lock_guard lock(lock_);
    // A count instead of a flag: a held operation compares it with the value it saw on arrival, so
    // one call frees those waiting now and none that arrive later.
    ++releases_;
}

// Copies out the fault that applies and uses up one of its hits. An entry for the exact code goes
// before the one under 0, and if its parameter does not match, the search ends there without
// trying 0.
bool Camera::takeFault(const Operation& operation, Fault& fault) {
    std::lock_guard lock(lock_);
    auto it = faults_.find(operation.code);
    if (it == faults_.end())
        it = faults_.find(0);
    if (it == faults_.end())
        return false;
    if (it->second.param != 0 &&
        (operation.params.empty() || operation.params[0] != it->second.param)) {
        return false;
    }
    fault = it->second;
    // With times at 2, the first hit leaves 1 and the second reaches 0 and erases the entry. At -1
    // nothing is counted down and the fault stays until it is cleared or replaced.
    if (it->second.times > 0 && --it->second.times == 0)
        faults_.erase(it);
    return true;
}

// The handler is copied under the lock and called after it is released. It can therefore use the
// camera's locking methods, and registering the code again meanwhile does not destroy the function
// being run.
Reply Camera::run(Session& session, const Operation& operation) {
    Handler handler;
    {
        std::lock_guard lock(lock_);
        auto it = operations_.find(operation.code);
        if (it != operations_.end())
            handler = it->second.handler;
    }
    if (!handler)
        return Reply{rsp::kOperationNotSupported, {}, {}};
    return handler(*this, session, operation);
}

Outcome Camera::execute(Session& session, const Operation& operation,
                        const std::function<bool(uint32_t ms)>& wait) {
    {
        std::lock_guard lock(lock_);
        history_.push_back(operation);
        // Numbered under the camera's lock, so that one camera's history stays ascending.
        history_.back().sequence = ++receivedOperations;
        history_.back().receivedAt = std::chrono::steady_clock::now();
        while (historyLimit_ != 0 && history_.size() > historyLimit_)
            history_.pop_front();
    }
    Outcome out;
    Fault fault;
    if (!takeFault(operation, fault)) {
        out.reply = run(session, operation);
        return out;
    }
    switch (fault.kind) {
        case Fault::Kind::Delay:
            // A cancelled wait returns before run, so the operation leaves its history entry but
            // none of its handler's effects.
            if (!wait(fault.ms)) {
                out.action = Outcome::Action::Silent;
                return out;
            }
            out.reply = run(session, operation);
            return out;
        case Fault::Kind::Hang:
            // With ms at 0 the wait lasts until it is interrupted, and the second test keeps the
            // operation silent whatever the wait returned.
            if (!wait(fault.ms) || fault.ms == 0) {
                out.action = Outcome::Action::Silent;
                return out;
            }
            out.reply = run(session, operation);
            return out;
        case Fault::Kind::Respond:
            out.reply.code = fault.code;
            return out;
        case Fault::Kind::TransportError:
            out.action = Outcome::Action::TransportError;
            return out;
        case Fault::Kind::Malformed:
            out.action = Outcome::Action::Malformed;
            return out;
        case Fault::Kind::DataSize: {
            out.reply = run(session, operation);
            // A streamed reply has no bytes yet and takes its size from the stream, so it must
            // become plain bytes before the resize can cut or pad it.
            out.reply.materialize();
            const size_t old = out.reply.data.size();
            out.reply.data.resize(static_cast<size_t>(fault.size));
            // Padding bytes count on with their index, modulo 256: growing 4 bytes to 6 appends
            // the values 4 and 5.
            for (size_t i = old; i < out.reply.data.size(); ++i) {
                out.reply.data[i] = static_cast<uint8_t>(i);
            }
            return out;
        }
        case Fault::Kind::Unplug:
            out.action = Outcome::Action::Unplug;
            out.replugAfterMs = fault.ms;
            return out;
        case Fault::Kind::Hold: {
            uint64_t arrived = 0;
            {
                std::lock_guard lock(lock_);
                // Read in the same locked step that raises held_, so a release made after
                // heldOperations() shows this operation cannot be missed.
                arrived = releases_;
                ++held_;
            }
            // In short waits, so that the carrier keeps reading the host (a cancel, a close).
            bool released = false;
            for (;;) {
                {
                    std::lock_guard lock(lock_);
                    released = releases_ != arrived;
                }
                if (released || !wait(kHoldSliceMs))
                    break;
            }
            {
                std::lock_guard lock(lock_);
                --held_;
            }
            if (!released) {
                out.action = Outcome::Action::Silent;
                return out;
            }
            out.reply = run(session, operation);
            return out;
        }
    }
    return out;
}

std::vector<Operation> Camera::history() const {
    std::lock_guard lock(lock_);
    return {history_.begin(), history_.end()};
}

void Camera::setHistoryLimit(size_t limit) {
    std::lock_guard lock(lock_);
    historyLimit_ = limit;
    while (historyLimit_ != 0 && history_.size() > historyLimit_)
        history_.pop_front();
}

size_t Camera::countOf(uint16_t code) const {
    std::lock_guard lock(lock_);
    size_t n = 0;
    for (const Operation& op : history_)
        n += op.code == code ? 1 : 0;
    return n;
}

void Camera::clearHistory() {
    std::lock_guard lock(lock_);
    history_.clear();
}

int Camera::addEventSink(EventSink sink) {
    std::lock_guard lock(lock_);
    eventSinks_[nextId_] = std::move(sink);
    return nextId_++;
}

namespace {
// Sinks run on this thread now: removing one from inside a sink must not wait for itself.
thread_local int tSinkDepth = 0;
}  // namespace

void Camera::removeEventSink(int id) {
    std::unique_lock lock(lock_);
    eventSinks_.erase(id);
    // Once removed, a sink is never running: its owner may go away right after.
    if (tSinkDepth == 0)
        sinksIdle_.wait(lock, [this] { return sinkCallsInFlight_ == 0; });
}

void Camera::emitEvent(uint16_t code, std::vector<uint32_t> params) {
    // The sinks are copied so that they run without the lock. The in-flight count rises in the
    // same locked step, so removeEventSink cannot see zero while a copied sink is still about to
    // run.
    std::vector<EventSink> sinks;
    {
        std::lock_guard lock(lock_);
        for (auto& [id, sink] : eventSinks_)
            sinks.push_back(sink);
        ++sinkCallsInFlight_;
    }
    const CameraEvent event{code, std::move(params)};
    // A depth instead of a flag, because a sink may itself emit an event and the inner call must
    // not clear the mark of the outer one.
    ++tSinkDepth;
    for (const EventSink& sink : sinks)
        sink(event);
    --tSinkDepth;
    std::lock_guard lock(lock_);
    if (--sinkCallsInFlight_ == 0)
        sinksIdle_.notify_all();
}

int Camera::addPlugListener(PlugListener listener) {
    std::lock_guard lock(lock_);
    plugListeners_[nextId_] = std::move(listener);
    return nextId_++;
}

void Camera::removePlugListener(int id) {
    std::lock_guard lock(lock_);
    plugListeners_.erase(id);
}

void Camera::unplug(uint32_t replugAfterMs) {
    std::vector<PlugListener> listeners;
    {
        std::lock_guard lock(lock_);
        for (auto& [id, listener] : plugListeners_)
            listeners.push_back(listener);
    }
    for (const PlugListener& listener : listeners)
        listener(false, replugAfterMs);
}

void Camera::replug() {
    std::vector<PlugListener> listeners;
    {
        std::lock_guard lock(lock_);
        for (auto& [id, listener] : plugListeners_)
            listeners.push_back(listener);
    }
    for (const PlugListener& listener : listeners)
        listener(true, 0);
}

std::shared_ptr<Camera> makeCamera(CameraProfile profile) {
    auto camera = std::make_shared<Camera>(std::move(profile));
    registerStandardOperations(*camera);
    // When the profile is malformed the exception leaves from here and the shared pointer destroys
    // the camera, so the caller never gets a half-built one.
    camera->api().load(camera->document(), camera->identity());
    camera->api().registerWith(*camera);
    registerStorageOperations(*camera, camera->api().objects());
    return camera;
}

}  // namespace krv::sim
