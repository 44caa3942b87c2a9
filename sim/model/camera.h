// The transport-neutral camera: its identity, a table of operation handlers keyed by operation
// code (each with its data phase), per-operation faults, the record of what it was sent, and
// its events. Carriers (USB, LAN) feed it operations and carry its replies and events.
//
// Thread-safe: carriers run operations of several connections and emit events from their own
// threads. Handlers run without the camera's lock held.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "model/content_source.h"
#include "model/profile.h"

namespace krv::sim {

enum class DataPhase { None, In, Out };

namespace rsp {
constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kGeneralError = 0x2002;
constexpr uint16_t kSessionNotOpen = 0x2003;
constexpr uint16_t kOperationNotSupported = 0x2005;
constexpr uint16_t kParameterNotSupported = 0x2006;
constexpr uint16_t kDeviceBusy = 0x2019;
constexpr uint16_t kSessionAlreadyOpen = 0x201E;
}  // namespace rsp

struct Operation {
    uint16_t code = 0;
    uint32_t transactionId = 0;
    std::vector<uint32_t> params;
    std::vector<uint8_t> data;  // what the host sent in a data-out phase
    // Set on receipt: one count across every camera of the process, so that the histories of
    // several cameras can be merged into the order in which they were sent.
    uint64_t sequence = 0;
    std::chrono::steady_clock::time_point receivedAt{};  // when the camera took it
};

// The data-in phase: its bytes, or, when `stream.fill` is set, object content computed while it
// goes out (the bytes are then empty).
struct ReplyData : std::vector<uint8_t> {
    ReplyData() = default;
    ReplyData(std::vector<uint8_t> bytes) : std::vector<uint8_t>(std::move(bytes)) {}
    ReplyData(std::initializer_list<uint8_t> bytes) : std::vector<uint8_t>(bytes) {}
    ContentSource stream;
};

struct Reply {
    uint16_t code = rsp::kOk;
    std::vector<uint32_t> params;
    ReplyData data;  // the data-in phase (sent when the operation has one)

    bool streamed() const { return static_cast<bool>(data.stream.fill); }
    uint64_t dataSize() const { return streamed() ? data.stream.size : data.size(); }
    // Turns a streamed data phase into bytes (for faults that rewrite them).
    void materialize() {
        if (!streamed())
            return;
        ContentSource source = std::move(data.stream);
        data.stream = ContentSource{};
        data.resize(static_cast<size_t>(source.size));
        if (!data.empty())
            source.fill(0, data.data(), data.size());
    }
};

// Short forms the operation handlers share.
namespace replies {
// Parameter `i` of `op`, 0 when it carried fewer.
inline uint32_t param(const Operation& op, size_t i) {
    return i < op.params.size() ? op.params[i] : 0;
}
// Response OK with a data-in phase of `bytes`.
inline Reply data(std::vector<uint8_t> bytes) {
    Reply r;
    r.data = std::move(bytes);
    return r;
}
// Response `response` without data.
inline Reply code(uint16_t response) {
    Reply r;
    r.code = response;
    return r;
}
}  // namespace replies

// The state of one connection's session with the camera.
struct Session {
    bool open = false;
    uint32_t id = 0;
    bool vendorOpen = false;
};

class Camera;
class ApiOperations;
using Handler = std::function<Reply(Camera&, Session&, const Operation&)>;

struct Fault {
    enum class Kind {
        Delay,           // answer after `ms`
        Hang,            // never answer (until the host cancels); `ms` > 0: answer after it
        Respond,         // answer `code` at once, without running the handler
        TransportError,  // the transfer fails (a stall)
        Malformed,       // a response container that cannot be parsed
        DataSize,        // the data-in phase is `size` bytes long (cut or padded)
        Unplug,          // the camera leaves the bus; it comes back after `ms` (0: never)
        Hold,            // answer once releaseHeld() is called (never when the host cancels
                         // first): a test chooses the moment an operation ends
    };
    Kind kind = Kind::Delay;
    uint32_t ms = 0;
    uint16_t code = 0;
    uint64_t size = 0;
    int times = -1;  // how many operations it hits; -1: all
    // Only operations whose first parameter is this (a family's tag, say); 0: any.
    uint32_t param = 0;
};

// What a carrier does with an operation.
struct Outcome {
    enum class Action { Reply, Silent, TransportError, Malformed, Unplug };
    Action action = Action::Reply;
    Reply reply;
    uint32_t replugAfterMs = 0;
};

struct CameraEvent {
    uint16_t code = 0;
    std::vector<uint32_t> params;
};

class Camera {
public:
    explicit Camera(CameraProfile profile);
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    const CameraIdentity& identity() const { return profile_.identity; }
    const nlohmann::json& document() const { return profile_.document; }

    // The camera function API's side: settings, storages and objects, firmware update
    // (api_operations.h). Made with the camera; its operations are registered by makeCamera.
    ApiOperations& api() { return *api_; }

    // The handler table; a code registered again replaces the old handler.
    void registerOperation(uint16_t code, DataPhase phase, Handler handler);
    bool knows(uint16_t code) const;
    DataPhase phaseOf(uint16_t code) const;
    // Every code of the table, ascending: what the camera's DeviceInfo lists.
    std::vector<uint16_t> operationCodes() const;

    // The events the camera sends of its own accord, declared by the parts that send them
    // (emitEvent itself takes any code, as injected events may be anything).
    void declareEvents(const std::vector<uint16_t>& codes);
    std::vector<uint16_t> eventCodes() const;  // ascending

    // Faults by operation code; code 0 hits every operation. A newer fault for a code replaces
    // the older one.
    void injectFault(uint16_t code, Fault fault);
    void clearFaults();
    // The operations waiting under a Hold fault now, and their release: each of them is answered
    // (those that come later wait for the next release).
    size_t heldOperations() const;
    void releaseHeld();

    // Runs one operation with its fault. `wait` sleeps camera milliseconds (0: until
    // interrupted) and returns false when the host cancelled meanwhile.
    Outcome execute(Session& session, const Operation& operation,
                    const std::function<bool(uint32_t ms)>& wait);

    // The operations received, in order, each with its process-wide sequence number: all of
    // them, or the latest `historyLimit` (a camera left running keeps its memory flat).
    std::vector<Operation> history() const;
    size_t countOf(uint16_t code) const;  // within what the history keeps
    void clearHistory();
    void setHistoryLimit(size_t limit);  // 0: keep all (the default)

    // Events go to every sink (the carriers' connections).
    using EventSink = std::function<void(const CameraEvent&)>;
    int addEventSink(EventSink sink);
    void removeEventSink(int id);
    void emitEvent(uint16_t code, std::vector<uint32_t> params = {});

    // Plugging: the carriers listen; unplug(0) stays away until replug().
    using PlugListener = std::function<void(bool plugIn, uint32_t replugAfterMs)>;
    int addPlugListener(PlugListener listener);
    void removePlugListener(int id);
    void unplug(uint32_t replugAfterMs);
    void replug();

private:
    struct Entry {
        DataPhase phase = DataPhase::None;
        Handler handler;
    };
    bool takeFault(const Operation& operation, Fault& fault);
    Reply run(Session& session, const Operation& operation);

    CameraProfile profile_;
    mutable std::mutex lock_;  // guards everything below
    std::map<uint16_t, Entry> operations_;
    std::set<uint16_t> events_;
    std::map<uint16_t, Fault> faults_;
    std::deque<Operation> history_;
    size_t held_ = 0;          // operations waiting under a Hold fault
    uint64_t releases_ = 0;    // releaseHeld() calls so far
    size_t historyLimit_ = 0;
    std::map<int, EventSink> eventSinks_;
    int sinkCallsInFlight_ = 0;            // emitEvent calls running sinks outside the lock
    std::condition_variable sinksIdle_;    // signalled when that count drops to zero
    std::map<int, PlugListener> plugListeners_;
    int nextId_ = 1;
    // Last: its event threads call back into the camera, so it goes first.
    std::unique_ptr<ApiOperations> api_;
};

// The standard PTP operations and the vendor session operations every camera answers.
void registerStandardOperations(Camera& camera);

// The camera's DeviceInfo dataset: its identity, and the operations and events of its tables
// as they stand when asked, so that the lists never drift from what it answers.
std::vector<uint8_t> deviceInfoDataset(const Camera& camera);

// Makes a camera from a profile with the standard and the API operations registered. Throws
// ProfileError when the profile's settings, storages or objects are malformed.
std::shared_ptr<Camera> makeCamera(CameraProfile profile);

}  // namespace krv::sim
