// A camera in use: what it does when it is told to shoot, record, zoom, focus, play back, power
// off or stream its live view, and the live status it reports back (recording information,
// battery, lens and zoom, composite live view, stream settings, network, maintenance, AF
// information and AF frames). Transport-neutral; both carriers serve it.
//
// The profile's "inUse" section sets it up: "card" (true), "freePictures", "freeSeconds",
// "battery" ("mains" or four words), "liveView" {"width", "height", "fps"}, "zoom" {"wide",
// "tele", "focal"}, "restartMs" (how long a restart keeps the camera away), "pictureSizes"
// ([[width, height], ...] for the size codes L, M, S ...: the stills' pixels).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/af_model.h"
#include "model/camera.h"
#include "model/control_payloads.h"
#include "model/delayed_events.h"
#include "model/live_view_source.h"
#include "model/object_store.h"
#include "model/settings_store.h"

namespace krv::sim {

namespace status {
// The application's CameraStatus values the camera reports.
constexpr uint16_t kStandby = 0;
// A movie recording the PC started: the PC keeps control (it stops it, and may release stills
// meanwhile). 2 would be a recording the camera keeps to itself, which locks the PC out.
constexpr uint16_t kRecording = 1;
constexpr uint16_t kPlaying = 3;
}  // namespace status

constexpr uint16_t kRspStoreNotAvailable = 0x2013;
constexpr uint16_t kEventObjectAdded = 0xC108;
constexpr uint16_t kEventDeviceReset = 0x400B;

class CameraInUse {
public:
    CameraInUse(ObjectStore& objects, DelayedEvents& events, SettingsStore& settings)
        : objects_(objects), events_(events), settings_(settings) {}
    ~CameraInUse() { stopRecordingClock(); }
    CameraInUse(const CameraInUse&) = delete;
    CameraInUse& operator=(const CameraInUse&) = delete;
    // Ends the clock of a recording (it raises no more events) and joins its thread.
    void stopRecordingClock();

    // Reads the profile's "inUse" section. Throws ProfileError.
    void load(const nlohmann::json& document);
    // Registers what the camera answers beyond the API table (0x9411, 0x9703) and the events it
    // raises.
    void registerWith(Camera& camera, const std::function<Reply(Camera&, const Operation&)>& handler);

    // The answer to `op` when it is one of the camera's own; nothing leaves it to the rest of
    // the API model. Power control acts here and leaves the answer to the model.
    std::optional<Reply> handle(Camera& camera, const Operation& op);
    // A decoded 0x9416 control: what it does, and the response.
    uint16_t control(Camera& camera, const ControlRecord& record);

    // Applies an AF preset (AfModel::applyPreset) and raises the AF-information and AF-frame
    // change events as the camera does; false for an unknown name.
    bool afPreset(Camera& camera, const std::string& name);
    // The camera's AF runs (its AF button, a touch AF, an AF command of the PC) or ends. The
    // recording information carries the AF state (item 0x12000017: 1 shown, 0 hidden), and the
    // camera tells the change as every change of it: 0xC107 with 0x12000010. Nothing is told
    // when the state stays.
    void setAfRunning(Camera& camera, bool running);
    bool afRunning() const;
    // The AF/AE display state of the same item (the half press holds it shown), told likewise.
    void setAfAeShown(Camera& camera, bool shown);
    // Control codes (0x9416 and 0x9405) the camera answers with busy, for the failure paths;
    // clearRefusals() answers them all again.
    void refuseControl(uint32_t code);
    void clearRefusals();
    bool refused(uint32_t code) const;

    // The card is in (true) or out.
    void setCard(bool present);
    bool card() const;
    uint16_t statusWord() const;
    // Sets the status word (a state of the camera's own, busy in a menu, writing, ..., until an
    // action of the PC changes it again); a profile that lists the status word as a setting
    // keeps it there too, so that the camera's state and a test's direct setting are one value.
    void setStatus(uint16_t word);
    // The camera's own state changes (the user opens its menu, it writes, ...) and it tells the
    // PC as it does on every change: 0xC107 with the recording information 0x12000010.
    void reportStatus(Camera& camera, uint16_t word);
    // The side of the mode dial the recording information reports (0 photo, 1 movie, 2 S&Q).
    void setShotMode(uint16_t mode);
    uint16_t focalLength() const;
    // The lens: its wide and tele ends and focal length (mm), and whether the PC may zoom it;
    // the camera tells the PC of the change (0xC107 with 0x120100A0).
    void setZoom(Camera& camera, uint16_t wide, uint16_t tele, uint16_t focal, bool zoomable);
    // The event filter the PC sent last (kind, main tags).
    std::pair<uint32_t, std::set<uint32_t>> eventFilter() const;
    // The GPS item the PC sent last.
    std::vector<uint8_t> gpsData() const;
    uint32_t usbMode() const;
    // The USB mode the camera reports (any value, also one outside 0 to 3).
    void setUsbMode(uint32_t mode);
    // The recommended live-view images the camera reports: both counts as given (the second
    // may exceed the first, up to a hostile 1024) and the entries sent, each {u32 resolution,
    // u16, u16}. Without a call: three entries, both counts 3.
    struct TransferImage {
        uint32_t resolution = 0;
        uint16_t value2 = 0;
        uint16_t value3 = 0;
    };
    void setRecommendedImages(uint16_t count, uint16_t count2, std::vector<TransferImage> entries);

    // The sizes of the objects a release makes while the PC is a file target.
    struct ShotSizes {
        uint64_t jpeg = 6u << 20;
        uint64_t raw = 24u << 20;
        uint64_t heif = 4u << 20;
        uint64_t hsp = 8u << 20;
    };
    // Without a call the objects are as large as their files (a RAW with its sensor data);
    // after it, a file smaller than its size here goes on with the pattern up to it.
    void setShotSizes(const ShotSizes& sizes);
    // The objects of the next releases are real files (stillFile) of the camera's picture size
    // with this orientation (1 until a call); 0: the computed pattern of the shot's sizes.
    void setShotOrientation(uint16_t orientation);
    // The picture size of the stills: the profile's size for the size code of the picture-size
    // item (0x020000A1, bits 8-11: L, M, S ...), the last one for a code beyond them.
    std::pair<uint32_t, uint32_t> pictureSize() const;
    // The file name of the main object of the next release (a hostile name, an empty one).
    void setNextShotName(const std::string& name);

    LiveViewSource& liveView() { return liveView_; }
    // The live-composite state the camera reports (0x12000070) from now on: shooting status
    // (0 inactive to 4 combining), remaining, shots and elapsed seconds. Unset, the items follow
    // the recording state.
    struct Composite {
        uint16_t status = 0;
        uint16_t remaining = 0;
        uint32_t shots = 0;
        uint32_t elapsed = 0;
    };
    void setComposite(const Composite& composite);
    AfModel& af() { return af_; }

private:
    // Raised after the answer to the operation that caused it has gone out.
    void raise(Camera& camera, uint16_t code, std::vector<uint32_t> params = {});
    // A change event of a main tag the PC may hold back with 0x9116: a filter of kind 1 names
    // the events it has no use for (its multi-view live view draws no AF overlay); kind 0, or
    // no filter at all, and the camera sends them.
    void raiseFiltered(Camera& camera, uint32_t mainTag);
    // Sets one state of the recording information and announces the change, if any.
    void setRecInfoState(Camera& camera, bool CameraInUse::*state, bool value);
    void power(Camera& camera, uint32_t code);
    // The status word as reported: the setting when the profile lists one, else the state's.
    uint16_t reportedStatus() const;
    uint32_t settingValue(uint32_t tag, uint32_t fallback) const;
    // Whether a release code (0x9404) opens the shutter: the half press and its end do not.
    bool releasesShutter(uint32_t code) const;
    // What an AF/AE or magnifier command (0x9405 or 0x9416) changes of the AF state, the AF/AE
    // display state and the magnifier the AF frame reports; told as the camera tells them.
    void afCommand(Camera& camera, uint32_t code, uint32_t firstParam);
    // A release with the PC as a file target: the objects of the image quality (JPEG, HEIF,
    // RAW, HSP with HLG), the main one first, one association descriptor for all; their handles.
    std::vector<uint32_t> shoot();
    // The picture a release leaves on the card while the camera keeps its pictures; its handle.
    uint32_t cardPicture();

    std::vector<uint8_t> statusItems(uint32_t tag) const;
    std::vector<uint8_t> batteryItems() const;
    std::vector<uint8_t> lensItems(uint32_t tag) const;
    std::vector<uint8_t> zoomItems(uint32_t tag) const;
    std::vector<uint8_t> compositeItems() const;
    std::vector<uint8_t> streamItems(uint32_t tag) const;
    std::optional<std::vector<uint8_t>> capability(uint32_t mainTag) const;
    uint32_t elapsedLocked() const;
    // While a movie records, the elapsed time the recording information reports changes each
    // second, and the camera tells it (0xC107 with 0x12000010) as it tells every change.
    void startRecordingClock(Camera& camera);

    ObjectStore& objects_;
    DelayedEvents& events_;
    SettingsStore& settings_;
    LiveViewSource liveView_;
    AfModel af_;

    mutable std::mutex mutex_;  // guards everything below
    bool card_ = true;
    std::optional<Composite> composite_;
    uint32_t freePictures_ = 999;
    uint32_t freeSeconds_ = 7200;
    uint16_t status_ = status::kStandby;
    bool recording_ = false;
    std::chrono::steady_clock::time_point recordingSince_;
    uint32_t shots_ = 0;
    std::vector<uint16_t> battery_ = {0xFFFF, 0, 0, 0};
    uint16_t wide_ = 24, tele_ = 105, focal_ = 24;
    bool zoomable_ = true;
    uint32_t restartMs_ = 1500;
    uint16_t hdmiSdi_ = 0;  // the HDMI/SDI output state the recording information reports
    uint16_t shotMode_ = 0;  // the mode dial's photo, movie or S&Q side, as reported
    bool afRunning_ = false;  // the AF state of the recording information
    bool afAeShown_ = false;  // its AF/AE display state
    uint32_t usbTaken_ = 0;  // the last frame 0x9706 handed out
    uint32_t filterKind_ = 0;
    std::set<uint32_t> filter_;
    std::set<uint32_t> refusedControls_;
    std::vector<uint8_t> gps_;
    uint32_t usbMode_ = 1;
    std::optional<std::tuple<uint16_t, uint16_t, std::vector<TransferImage>>> recommended_;
    std::optional<ShotSizes> shotSizes_;
    uint16_t shotOrientation_ = 1;
    std::vector<std::pair<uint32_t, uint32_t>> pictureSizes_ = {{2400, 1800}, {1600, 1200}, {1024, 768}};
    std::optional<std::string> nextShotName_;
    bool clockStop_ = false;
    std::condition_variable clockWake_;  // with mutex_
    std::mutex clockThreadMutex_;  // guards recordingClock_ (start and join); before mutex_
    std::thread recordingClock_;
};

}  // namespace krv::sim
