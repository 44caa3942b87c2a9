// The camera's answers to the operations of the camera function API: settings reads and
// writes with their capability blobs, storages and objects, the firmware update, and the
// control commands. Registered into a Camera's operation table (with the data phase the
// camera expects for each); the camera's own fault injection applies to them like to any
// operation.
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "model/camera.h"
#include "model/delayed_events.h"
#include "model/firmware_target.h"
#include "model/object_store.h"
#include "model/settings_store.h"

namespace krv::sim {

// Knobs beyond the camera's per-operation faults.
struct ApiFaults {
    std::optional<uint32_t> failPartialCall;  // the nth vendor partial read (1-based) fails
};

class ApiOperations {
public:
    ApiOperations() = default;
    ~ApiOperations() { stop(); }
    ApiOperations(const ApiOperations&) = delete;
    ApiOperations& operator=(const ApiOperations&) = delete;

    // Settings ("settings"), storages ("storages"; one when none is listed) and objects
    // ("objects": size, format, name, protected) from a profile document. Throws ProfileError.
    void load(const nlohmann::json& document);

    // Puts every operation of this part into the camera's table.
    void registerWith(Camera& camera);

    // Answers one operation; the events it causes go to `camera` now or later.
    Reply handle(Camera& camera, const Operation& op);

    SettingsStore& settings() { return settings_; }
    ObjectStore& objects() { return objects_; }
    FirmwareTarget& firmware() { return firmware_; }
    void setFaults(const ApiFaults& faults);

    // Stops the delayed events; called before the camera goes away.
    void stop() {
        firmware_.stop();
        events_.stop();
    }

private:
    SettingsStore settings_;
    ObjectStore objects_;
    FirmwareTarget firmware_;
    DelayedEvents events_;    // change events, sent after the write's response
    std::mutex faultsMutex_;  // guards faults_ and partialCalls_
    ApiFaults faults_;
    uint32_t partialCalls_ = 0;
};

}  // namespace krv::sim
