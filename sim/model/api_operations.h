// The camera's answers to the operations of the camera function API: settings reads and
// writes with their capability blobs, storages and objects, the firmware update, and the
// control commands. Registered into a Camera's operation table (with the data phase the
// camera expects for each); the camera's own fault injection applies to them like to any
// operation.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>
#include <nlohmann/json.hpp>
#include <optional>

#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/control_payloads.h"
#include "model/delayed_events.h"
#include "model/firmware_target.h"
#include "model/object_store.h"
#include "model/picture_setup_operations.h"
#include "model/mode_dial.h"
#include "model/settings_store.h"

namespace krv::sim {

// Knobs beyond the camera's per-operation faults.
struct ApiFaults {
    std::optional<uint32_t> failPartialCall;  // the nth vendor partial read (1-based) fails
    bool cuttingBothItems = false;  // the cutting read answers both items (over its budget)
};

class ApiOperations {
public:
    ApiOperations() : inUse_(objects_, events_, settings_) {}
    ~ApiOperations() { stop(); }
    ApiOperations(const ApiOperations&) = delete;
    ApiOperations& operator=(const ApiOperations&) = delete;

    // Settings ("settings"), storages ("storages"; one when none is listed), objects
    // ("objects": size, format, name, protected) and the size of a 4K/6K stream frame
    // ("streamFrameSize", at most 10 MiB) from a profile document. Throws ProfileError, also
    // when a family's reply would take more than the family's budget (family_reads.h). The
    // identity gives the camera's individual id (picture_setup_operations.h).
    void load(const nlohmann::json& document, const CameraIdentity& identity = {});

    // Puts every operation of this part into the camera's table.
    void registerWith(Camera& camera);

    // Answers one operation; the events it causes go to `camera` now or later.
    Reply handle(Camera& camera, const Operation& op);

    // The camera changing a setting itself (its dial): checked against the capability; a
    // change is reported with 0xC107 and the tag. False when the value is refused.
    bool dial(Camera& camera, uint32_t tag, uint64_t value);
    // The camera offering other choices of a setting by itself (a lens, a mode of its own): the
    // setting's enumeration becomes `values` and its value stays; reported with 0xC107 and the
    // tag. False when the setting is unknown, wide or not an enumeration, or its value is not
    // among `values`.
    bool offer(Camera& camera, uint32_t tag, const std::vector<uint32_t>& values);

    // A 4K/6K burst of `frames` frames is in place: the cutting read reports it, 0xC106 is
    // raised, and 0x9707 hands out one frame per call, then answers busy.
    void startBurst(Camera& camera, uint32_t frames);
    // A 4K/6K burst as the application cuts it: 0xC107 with 0x12800111 tells it is ready (the
    // cutting read reports `frames`); the start command 0x030000B1 then raises one 0xC106 per
    // frame (each read with 0x9707); 0x030000B3 (stop) and 0x030000B2 (cancel) end it with
    // 0xC107 and 0x12800113, as the camera does after the last frame.
    void startCutting(Camera& camera, uint32_t frames);
    // The frames a burst of the shutter leaves (default 8): a 6K/4K burst started with
    // 0x03000031 and ended with 0x03000032, or a pre-burst written with 0x03000035, is then
    // in place as with startCutting.
    void setBurstLength(uint32_t frames);
    // Stream frame `frame` of `size` bytes: a JPEG of the live-view generator, then filler.
    static std::vector<uint8_t> streamFrameBytes(uint32_t frame, uint32_t size);
    uint32_t frameSize() const { return frameSize_; }

    // The 0x9416 control records received, decoded by the payload table.
    std::vector<ControlRecord> controls() const;

    // Shooting, recording, live view, status and the other commands of a camera in use.
    CameraInUse& inUse() { return inUse_; }

    SettingsStore& settings() { return settings_; }
    ObjectStore& objects() { return objects_; }
    FirmwareTarget& firmware() { return firmware_; }
    PictureSetupOperations& pictureSetup() { return pictureSetup_; }
    void setFaults(const ApiFaults& faults);

    // Stops the delayed events; called before the camera goes away.
    void stop() {
        firmware_.stop();
        inUse_.stopRecordingClock();
        events_.stop();
    }

private:
    SettingsStore settings_;
    ModeDial modeDial_;  // read-only after load
    ObjectStore objects_;
    FirmwareTarget firmware_;
    PictureSetupOperations pictureSetup_;
    DelayedEvents events_;    // change events, sent after the write's response
    CameraInUse inUse_;
    std::mutex faultsMutex_;  // guards faults_ and partialCalls_
    ApiFaults faults_;
    uint32_t partialCalls_ = 0;

    Reply cuttingReply();
    Reply streamFrame(Camera& camera);
    Reply control(Camera& camera, const Operation& op);
    mutable std::mutex burstMutex_;  // guards the burst and the control records
    uint32_t burstFrames_ = 0;
    uint32_t framesHandedOut_ = 0;
    uint32_t frameSize_ = 3u << 20;
    std::vector<ControlRecord> controls_;
    bool cutting_ = false;       // a burst of startCutting is in place
    bool burstRunning_ = false;  // 0x03000031 came, 0x03000032 not yet
    uint32_t burstLength_ = 8;
    uint32_t framesAnnounced_ = 0;
    // The cutting's answer to a start, stop or cancel command (the burst mutex not held).
    void cuttingControl(Camera& camera, uint32_t code);
};

}  // namespace krv::sim
