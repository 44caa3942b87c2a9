// The camera's answers to the operations of the camera function API: settings reads and
// writes with their capability blobs, device information, storages and objects, the firmware
// update, and the control commands. Transport-neutral: a carrier hands each operation in and
// sends the reply and the events back.
//
// The expected data phase of every operation is listed here on the camera's own account, so
// that a library sending an operation with the wrong phase is caught (Reply::phaseMismatch).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "model/datasets.h"
#include "model/delayed_events.h"
#include "model/firmware_target.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "model/settings_store.h"

namespace krv::sim {

enum class Phase { None, In, Out };

struct ApiOperation {
    uint16_t code = 0;
    std::vector<uint32_t> params;
    std::vector<uint8_t> dataOut;  // what arrived in a data-out phase
    Phase phase = Phase::None;     // the phase the request came with

    uint32_t param(size_t i) const { return i < params.size() ? params[i] : 0; }
};

struct ApiReply {
    uint16_t code = 0x2001;
    std::vector<uint32_t> params;
    std::vector<uint8_t> dataIn;
    bool phaseMismatch = false;  // the operation came with another phase than the camera's
};

// Fault knobs of the API operations, per operation code unless said otherwise.
struct ApiFaults {
    std::map<uint16_t, uint16_t> response;           // answer with this code (and no data)
    std::map<uint16_t, uint32_t> busy;               // answer busy (0x2019) this many more times
    std::map<uint16_t, std::vector<uint8_t>> reply;  // answer with these data bytes
    uint32_t overSend = 0;                     // extra bytes after object data (whole and partial)
    uint32_t shortSend = 0;                    // bytes left out of whole objects and thumbnails
    std::optional<uint32_t> failPartialCall;   // the nth partial read (1-based) fails
    std::optional<std::string> serial, model;  // device information overrides
};

class ApiOperations {
public:
    ApiOperations();

    // Settings ("settings"), storages ("storages", one when none is listed) and objects
    // ("objects": size, format, name) from a profile document. Throws ProfileError.
    void load(const nlohmann::json& document);

    // The camera's phase for `code`, or nothing when the camera does not know it.
    static std::optional<Phase> phaseOf(uint16_t code);
    // True when this part of the model answers `code`.
    static bool handles(uint16_t code);

    // Answers one operation; `sink` receives the events it causes, now or later.
    ApiReply handle(const ApiOperation& op, const CameraIdentity& identity, const EventSink& sink);

    SettingsStore& settings() { return settings_; }
    ObjectStore& objects() { return objects_; }
    FirmwareTarget& firmware() { return firmware_; }
    // The knobs; lock with faultsMutex() when changing them while the camera runs.
    ApiFaults& faults() { return faults_; }
    std::mutex& faultsMutex() { return faultsMutex_; }

    // Every operation answered, in order (code and parameters).
    std::vector<ApiOperation> log() const;
    void clearLog();

    // Stops the delayed events (before the carrier goes away).
    void stop() {
        firmware_.stop();
        events_.stop();
    }

private:
    ApiReply answer(const ApiOperation& op, const CameraIdentity& identity, const EventSink& sink);

    SettingsStore settings_;
    ObjectStore objects_;
    FirmwareTarget firmware_;
    DelayedEvents events_;    // change events, sent after the write's response
    std::mutex faultsMutex_;  // guards faults_, partialCalls_
    ApiFaults faults_;
    uint32_t partialCalls_ = 0;
    mutable std::mutex logMutex_;  // guards log_
    std::vector<ApiOperation> log_;
};

}  // namespace krv::sim
