/*
 * Plays a camera being used: releases, movie takes, AF, zoom, battery, status and live view, with
 * most replies built as tagged items. handle takes whole operations and returns nullopt for what
 * its caller has to answer, while control takes one control record and returns a response code.
 * Both change the shared fields under mutex_ and schedule their events through raise after letting
 * it go, since many helpers lock it themselves. load puts the profile's inUse section over the
 * defaults. During a take a separate clock thread reports progress once per camera second until
 * stopRecordingClock joins it.
 */
#include "model/camera_in_use.h"

#include <algorithm>
#include <cstdio>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/bytes.h"
#include "model/picture_files.h"
#include "model/profile.h"
#include "model/settings_store.h"
#include "model/sim_clock.h"

namespace krv::sim {
namespace {

constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kBusy = 0x2019;
constexpr uint16_t kInvalid = 0x201D;
constexpr uint16_t kEventChanged = 0xC107;

// A main tag such as this one asks for a whole group of items, while the tag of a single item gets
// just that item; statusItems, lensItems and zoomItems all follow this pattern.
constexpr uint32_t kRecInfo = 0x12000010;
constexpr uint32_t kStatusWord = 0x12000013;
constexpr uint32_t kBattery = 0x16000010;
constexpr uint32_t kLens = 0x12010040;
constexpr uint32_t kZoom = 0x120100A0;
constexpr uint32_t kComposite = 0x12000070;
constexpr uint32_t kTransferImage = 0x0D800011;
constexpr uint32_t kRecommendedImages = 0x0D800012;
constexpr uint32_t kZoomControl = 0x03000081;
constexpr uint32_t kPowerOff = 0x0A000011;
constexpr uint32_t kPowerReset = 0x0A000012;
constexpr uint32_t kPowerRestart = 0x0A000013;
// 6 * 1,048,576 = 6,291,456 bytes, the size cardPicture gives a picture that has no real content.
constexpr uint32_t kPictureSize = 6u << 20;
constexpr uint32_t kFileTarget = 0x08000091;
constexpr uint32_t kTargetPcOnly = 1;
constexpr uint32_t kTargetPcAndCamera = 2;
constexpr uint32_t kImageQuality = 0x020000A2;
constexpr uint32_t kPictureSizeItem = 0x020000A1;
constexpr uint32_t kHlgShooting = 0x020000B8;
constexpr uint16_t kEventTransferRequest = 0xC109;
constexpr uint16_t kAssociationFolder = 0x8001;
constexpr uint32_t kMovieBytesPerSecond = 12u << 20;
constexpr uint32_t kShortestMovieSeconds = 3;
constexpr uint32_t kMovieFileFormat = 0x06000014;
constexpr uint32_t kShutterSpeed = 0x02000031;
constexpr uint32_t kBulb = 0xFFFFFFFF;
// The release codes of 0x9404.
constexpr uint32_t kReleaseOne = 0x03000011;
constexpr uint32_t kContinuousStart = 0x03000012;
constexpr uint32_t kContinuousEnd = 0x03000013;
constexpr uint32_t kHalfPressStart = 0x03000018;
constexpr uint32_t kHalfPressEnd = 0x03000019;
constexpr uint32_t kFocusMode = 0x02000071;
constexpr uint32_t kFocusModeMf = 3;
// How long after the command the camera acts on a power command. The delay runs from the
// handler, not from the answer's send, so it is long enough (also at the tests' time scales,
// on a loaded machine) for the answer to reach the PC before the camera leaves.
constexpr uint32_t kPowerDelayMs = 2000;

uint32_t param(const Operation& op, size_t i) {
    return i < op.params.size() ? op.params[i] : 0;
}

Reply answer(uint16_t code) {
    Reply r;
    r.code = code;
    return r;
}

Reply dataReply(std::vector<uint8_t> bytes) {
    Reply r;
    r.data = std::move(bytes);
    return r;
}

// Reads an optional number. A missing key gives the fallback, an integer must lie between 0 and
// 0xFFFFFFFF, and a string is read with base 0, so "0x10" is 16 and "010" is 8. Other types end in
// the ProfileError.
uint32_t number(const nlohmann::json& j, const char* key, uint32_t fallback) {
    if (!j.contains(key))
        return fallback;
    const auto& v = j.at(key);
    if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 0xFFFFFFFF)
        return v.get<uint32_t>();
    if (v.is_string()) {
        // std::stoul throws invalid_argument or out_of_range, both derived from logic_error, so
        // one empty handler takes either and control falls through to the ProfileError that names
        // the key.
        try {
            return uint32_t(std::stoul(v.get<std::string>(), nullptr, 0));
        } catch (const std::logic_error&) {
        }
    }
    throw ProfileError(std::string("'inUse.") + key + "' must be a number");
}

CapaEntry enumEntry(uint32_t id, std::vector<uint32_t> values, uint32_t current) {
    CapaEntry e;
    e.id = id;
    e.values = std::move(values);
    e.current = current;
    return e;
}

bool zoomCode(uint32_t code) {
    return code >= 0x03000081 && code <= 0x03000083;
}
bool burstCode(uint32_t code) {
    return code >= 0x03000031 && code <= 0x03000036;
}
// The magnification of the pinpoint, MF-assist, point-scope and live-view magnifiers.
bool magnifyCode(uint32_t code) {
    return code == 0x0300002C || code == 0x03000052 || code == 0x030000C6 || code == 0x030000D2;
}
// 0x030000C6 lies in the second range and is also a magnifyCode. control tests magnifyCode first
// and returns, so that code does not reach the focus step there.
bool focusCode(uint32_t code) {
    return (code >= 0x030000A1 && code <= 0x030000A5) || (code >= 0x030000C1 && code <= 0x030000C7);
}

}  // namespace

// handle makes a shot only when this is true, so a start and end pair gives one shot: at the start
// with ordinary speeds, at the end with bulb. A missing shutter-speed setting reads as 0, which is
// not bulb.
bool CameraInUse::releasesShutter(uint32_t code) const {
    // The shutter opens on a single release and at the start of a burst; a bulb exposure is
    // one picture, made when it ends.
    const bool bulb = settingValue(kShutterSpeed, 0) == kBulb;
    return code == kReleaseOne || (code == kContinuousStart && !bulb) ||
           (code == kContinuousEnd && bulb);
}

// The keys are optional and mostly fall back to what the field already holds, so a profile lists
// just what differs. The card is the exception: left out, it counts as present.
void CameraInUse::load(const nlohmann::json& document) {
    if (!document.contains("inUse"))
        return;
    const nlohmann::json& j = document.at("inUse");
    if (!j.is_object())
        throw ProfileError("'inUse' must be an object");
    std::lock_guard lock(mutex_);
    card_ = j.value("card", true);
    freePictures_ = number(j, "freePictures", freePictures_);
    freeSeconds_ = number(j, "freeSeconds", freeSeconds_);
    restartMs_ = number(j, "restartMs", restartMs_);
    hdmiSdi_ = uint16_t(number(j, "hdmiSdi", hdmiSdi_));
    if (j.contains("battery")) {
        const auto& b = j.at("battery");
        if (b.is_string() && b.get<std::string>() == "mains") {
            // Mains power is stored as four words like a battery, so batteryItems can send either
            // without a special case.
            battery_ = {0xFFFF, 0, 0, 0};
        } else if (b.is_array() && b.size() == 4) {
            for (size_t i = 0; i < 4; ++i) {
                if (!b[i].is_number_unsigned())
                    throw ProfileError("'inUse.battery' words must be numbers");
                battery_[i] = b[i].get<uint16_t>();
            }
        } else {
            throw ProfileError("'inUse.battery' is \"mains\" or four words");
        }
    }
    if (j.contains("zoom")) {
        const auto& z = j.at("zoom");
        wide_ = uint16_t(number(z, "wide", wide_));
        tele_ = uint16_t(number(z, "tele", tele_));
        focal_ = uint16_t(std::clamp<uint32_t>(number(z, "focal", wide_), wide_, tele_));
        if (wide_ > tele_)
            throw ProfileError("'inUse.zoom': wide end above the tele end");
    }
    if (j.contains("pictureSizes")) {
        const auto& sizes = j.at("pictureSizes");
        // An empty list is refused because pictureSize clamps its index to size() - 1, which would
        // wrap around for a list without entries.
        if (!sizes.is_array() || sizes.empty())
            throw ProfileError("'inUse.pictureSizes' is a list of [width, height]");
        // The pairs are collected in a local list and moved over after the last one has passed, so
        // a bad entry leaves pictureSizes_ as it was.
        std::vector<std::pair<uint32_t, uint32_t>> read;
        for (const auto& size : sizes) {
            if (!size.is_array() || size.size() != 2 || !size[0].is_number_unsigned() ||
                !size[1].is_number_unsigned())
                throw ProfileError("'inUse.pictureSizes' is a list of [width, height]");
            const uint32_t w = size[0].get<uint32_t>(), h = size[1].get<uint32_t>();
            if (w < 16 || h < 16 || w > 4096 || h > 4096)
                throw ProfileError("'inUse.pictureSizes': 16 to 4096 pixels a side");
            read.emplace_back(w, h);
        }
        pictureSizes_ = std::move(read);
    }
    if (j.contains("liveView")) {
        const auto& v = j.at("liveView");
        LiveViewSource::Settings s;
        s.width = number(v, "width", s.width);
        s.height = number(v, "height", s.height);
        s.fps = number(v, "fps", s.fps);
        s.tint = number(v, "tint", s.tint);
        if (s.width < 16 || s.height < 16 || s.width > 4096 || s.height > 4096 || s.fps == 0 ||
            s.fps > 120)
            throw ProfileError("'inUse.liveView': 16 to 4096 pixels, 1 to 120 frames a second");
        liveView_.configure(s);
    }
}

// Declares the events sent from here and registers two codes; the other codes that handle knows
// are not registered by this method. Each lambda keeps its own copy of the handler, because the
// reference need not outlive this call, and drops the session.
void CameraInUse::registerWith(Camera& camera,
                               const std::function<Reply(Camera&, const Operation&)>& handler) {
    camera.declareEvents({kEventObjectAdded, kEventTransferRequest, kEventDeviceReset, kEventChanged});
    const std::pair<uint16_t, DataPhase> own[] = {{0x9411, DataPhase::Out},
                                                  {0x9703, DataPhase::In}};
    for (const auto& [code, phase] : own) {
        camera.registerOperation(code, phase, [handler](Camera& c, Session&, const Operation& op) {
            return handler(c, op);
        });
    }
}

// Schedules the event with a delay of 1 instead of emitting it in place, so the calling method can
// go on to return its answer. The lambda keeps a reference to the camera, which must therefore
// outlive the scheduled events.
void CameraInUse::raise(Camera& camera, uint16_t code, std::vector<uint32_t> params) {
    events_.schedule(1, {code, std::move(params)},
                     [&camera](const CameraEvent& e) { camera.emitEvent(e.code, e.params); });
}

// The filter is a list of tags to hold back: with a nonzero kind a listed tag raises nothing, and
// with kind 0 everything passes. The AF tags go through here, while recording and zoom changes
// call raise directly and are not filtered.
void CameraInUse::raiseFiltered(Camera& camera, uint32_t mainTag) {
    {
        std::lock_guard lock(mutex_);
        if (filterKind_ != 0 && filter_.count(mainTag) != 0)
            return;
    }
    raise(camera, kEventChanged, {mainTag});
}

// Off and restart both end in unplug after the delay: with 0 the camera stays away, with
// restartMs_ it returns after that time. They schedule an empty event because the lambda ignores
// it. Reset just raises its event, and other codes do nothing.
void CameraInUse::power(Camera& camera, uint32_t code) {
    Camera* target = &camera;
    if (code == kPowerOff) {
        // The camera leaves; it comes back only when plugged in again.
        events_.schedule(kPowerDelayMs, {}, [target](const CameraEvent&) { target->unplug(0); });
    } else if (code == kPowerReset) {
        raise(camera, kEventDeviceReset);
    } else if (code == kPowerRestart) {
        uint32_t away = 0;
        {
            std::lock_guard lock(mutex_);
            away = restartMs_;
        }
        events_.schedule(kPowerDelayMs, {},
                         [target, away](const CameraEvent&) { target->unplug(away); });
    }
}

// A tag the settings store does not define gives the fallback, so callers choose one that leads to
// their default behaviour.
uint32_t CameraInUse::settingValue(uint32_t tag, uint32_t fallback) const {
    const std::optional<Setting> s = settings_.get(tag);
    return s ? uint32_t(s->value) : fallback;
}

void CameraInUse::setShotSizes(const ShotSizes& sizes) {
    std::lock_guard lock(mutex_);
    shotSizes_ = sizes;
}

// Orientation 0 means objects without real file content. Any other value makes shoot and
// cardPicture build actual files with a picture in them.
void CameraInUse::setShotOrientation(uint16_t orientation) {
    std::lock_guard lock(mutex_);
    shotOrientation_ = orientation;
}

// The name is used up by the next shot that goes through shoot, meaning one offered to the PC; a
// shot to the card alone leaves it waiting.
void CameraInUse::setNextShotName(const std::string& name) {
    std::lock_guard lock(mutex_);
    nextShotName_ = name;
}

// Makes one object for each file kind of a single shot and returns their handles, the main one
// first. They share one picture number and one descriptor, so with number 5 a RAW+JPEG shot
// becomes P1000005.JPG and P1000005.RW2. The caller raises shots_ beforehand.
std::vector<uint32_t> CameraInUse::shoot() {
    // The kinds of the image quality (camera values): JPEG; RAW+JPEG; RAW; HEIF; RAW+HEIF.
    const uint32_t quality = settingValue(kImageQuality, 0);
    struct Kind {
        uint16_t format;
        const char* extension;
    };
    std::vector<Kind> kinds;
    // Traced through the tests below: 3 gives RW2 alone; 4, 5 and 12 give JPG and RW2; 13 and 14
    // give HIF; 15 and 16 give HIF and RW2. Other values, including 0 for a missing setting, give
    // JPG, so the list is never empty.
    const bool raw = quality == 3 || quality == 4 || quality == 5 || quality == 12 ||
                     quality == 15 || quality == 16;
    const bool heif = quality >= 13 && quality <= 16;
    // The order of these pushes decides which object is the main one: the JPG or HIF comes before
    // the RW2, and the HSP comes last.
    if (quality != 3 && !heif)
        kinds.push_back({0x3801, "JPG"});
    if (heif)
        kinds.push_back({0x3812, "HIF"});
    if (raw)
        kinds.push_back({0x3800, "RW2"});
    if (settingValue(kHlgShooting, 0) != 0)
        kinds.push_back({0xB003, "HSP"});
    std::optional<ShotSizes> sizes;
    bool card = true;
    std::optional<std::string> chosen;
    uint32_t desc = 0;
    uint16_t orientation = 0;
    {
        std::lock_guard lock(mutex_);
        sizes = shotSizes_;
        orientation = shotOrientation_;
        card = card_;
        // Moving from an optional leaves it holding a moved-from value, so the reset is needed to
        // keep the name from applying to the next shot too.
        chosen = std::move(nextShotName_);
        nextShotName_.reset();
        desc = shots_;  // counted by the release: one descriptor per shot
    }
    // Placed after the locked block because pictureSize takes mutex_ itself.
    const auto [width, height] = pictureSize();
    const uint32_t number = objects_.takePictureNumber();
    std::vector<uint32_t> handles;
    for (size_t i = 0; i < kinds.size(); ++i) {
        CameraObject o;
        o.format = kinds[i].format;
        const ShotSizes asked = sizes.value_or(ShotSizes{});
        const uint64_t askedSize = o.format == 0x3800   ? asked.raw
                                   : o.format == 0x3812 ? asked.heif
                                   : o.format == 0xB003 ? asked.hsp
                                                        : asked.jpeg;
        o.size = askedSize;
        withThumbnail(o, kStillPicture, width, height);
        char text[32];
        // Number 12 gives P1000012.JPG. Without a card the name is CARDLESS with the kind's
        // extension, the same for each shot.
        if (card)
            std::snprintf(text, sizeof text, "P%07u.%s", 1000000 + number, kinds[i].extension);
        else
            std::snprintf(text, sizeof text, "CARDLESS.%s", kinds[i].extension);
        // A chosen name replaces that of the main object; its companions keep the generated one.
        o.fileName = i == 0 && chosen ? *chosen : std::string(text);
        if (orientation != 0) {
            // Real files of every kind, each with the picture where the PC looks for it. A RAW
            // goes on with its sensor data (12 bits a pixel); sizes a test asked for pad a file.
            o.bytes = stillFile(o.format, width, height, orientation);
            o.imageWidth = width;
            o.imageHeight = height;
            o.size = o.bytes->size();
            // The sensor data is counted in the size but not stored in bytes: at 640 x 480 it adds
            // 307,200 * 3 / 2 = 460,800. The 64-bit cast keeps the product from overflowing.
            if (o.format == 0x3800)
                o.size += uint64_t(width) * height * 3 / 2;
            // Taking the larger value means an asked size can pad a file but never cut into its
            // real bytes.
            if (sizes)
                o.size = std::max(o.size, askedSize);
        }
        // The main object has association type 0 and its companions carry the folder type; the
        // descriptor they share ties them to the same shot.
        o.associationType = i == 0 ? 0 : kAssociationFolder;
        o.associationDesc = desc;
        handles.push_back(objects_.addObject(o));
    }
    return handles;
}

// Makes the picture for a shot that goes to the card alone. With orientation 0 the object store
// adds a plain one; otherwise a JPEG is built here at the set picture size. The image-quality
// setting is not consulted, so such a shot is a single object.
uint32_t CameraInUse::cardPicture() {
    uint16_t orientation = 0;
    {
        std::lock_guard lock(mutex_);
        orientation = shotOrientation_;
    }
    if (orientation == 0)
        return objects_.addPicture(kPictureSize);
    const auto [width, height] = pictureSize();
    CameraObject o;
    o.bytes = stillFile(0x3801, width, height, orientation);
    o.imageWidth = width;
    o.imageHeight = height;
    o.size = o.bytes->size();
    withThumbnail(o, kStillPicture, width, height);
    char name[16];
    std::snprintf(name, sizeof name, "P%07u.JPG", 1000000 + objects_.takePictureNumber());
    o.fileName = name;
    return objects_.addObject(o);
}

std::pair<uint32_t, uint32_t> CameraInUse::pictureSize() const {
    // The size code is in bits 8-11 of the picture-size item (L, M, S ...).
    const uint32_t code = (settingValue(kPictureSizeItem, 0) >> 8) & 0xF;
    // A code past the end of the list takes its last size: an item value of 0x0500 gives code 5,
    // which in a list of three becomes index 2.
    std::lock_guard lock(mutex_);
    return pictureSizes_.at(std::min<size_t>(code, pictureSizes_.size() - 1));
}

// Locks are taken in the order clockThreadMutex_, then mutex_. The clock thread itself takes just
// mutex_, which lets stopRecordingClock hold clockThreadMutex_ while it joins.
void CameraInUse::startRecordingClock(Camera& camera) {
    // Assigning to a std::thread that is still joinable terminates the process, so an earlier
    // thread has to be joined before the assignment below.
    stopRecordingClock();  // a clock of an earlier take
    std::lock_guard threadLock(clockThreadMutex_);
    {
        std::lock_guard lock(mutex_);
        // The stop just above left this flag set; without clearing it the new thread would end
        // before its first report.
        clockStop_ = false;
    }
    recordingClock_ = std::thread([this, &camera] {
        std::unique_lock lock(mutex_);
        while (!clockStop_ && recording_) {
            const auto ended = [this] { return clockStop_ || !recording_; };
            // wait_for returns the predicate's value: true means the take has ended and the loop
            // leaves, false means a full camera second has passed and a report is due.
            if (clockWake_.wait_for(lock, simDuration(1000), ended))
                break;
            // The event is raised without the lock, and the loop condition is checked again after
            // relocking because the take may have ended in between.
            lock.unlock();
            raise(camera, kEventChanged, {kRecInfo});
            lock.lock();
        }
    });
}

void CameraInUse::stopRecordingClock() {
    std::lock_guard threadLock(clockThreadMutex_);
    {
        std::lock_guard lock(mutex_);
        // Set under mutex_, so the clock thread cannot test the flag, find it clear and then miss
        // the notification below.
        clockStop_ = true;
    }
    clockWake_.notify_all();
    // mutex_ is free again at this point. The thread needs it to come out of its wait, so joining
    // with it held would deadlock. When no clock was started the thread is not joinable and
    // nothing happens.
    if (recordingClock_.joinable())
        recordingClock_.join();
}

// The caller must hold mutex_. Dividing the durations gives whole camera seconds, rounded down, so
// 2.9 seconds count as 2. Outside a take the result is 0.
uint32_t CameraInUse::elapsedLocked() const {
    if (!recording_)
        return 0;
    const auto since = std::chrono::steady_clock::now() - recordingSince_;
    return uint32_t(since / simDuration(1000));
}

// A nullopt leaves the answer to the caller and does not mean that nothing was done: 0x940D acts
// on the power command first. Parameters the operation did not carry read as 0.
std::optional<Reply> CameraInUse::handle(Camera& camera, const Operation& op) {
    const uint32_t p1 = param(op, 0);
    switch (op.code) {
        case 0x9404: {  // release
            // A half press changes what is shown of AF and AE, then leaves at the next test
            // because it releases nothing.
            if (p1 == kHalfPressStart || p1 == kHalfPressEnd)
                setAfAeShown(camera, p1 == kHalfPressStart);
            if (!releasesShutter(p1))
                return answer(kOk);  // a half press, the end of a burst, the interval controls
            uint32_t handle = 0;
            const uint32_t target = settingValue(kFileTarget, 0);
            const bool toPc = target == kTargetPcOnly || target == kTargetPcAndCamera;
            {
                // The card check, the countdown and the shot count form one locked step. It comes
                // before shoot, which reads the raised count as the shot's descriptor, and ends
                // before the helpers that lock mutex_ again.
                std::lock_guard lock(mutex_);
                // Without a card only the PC can take the picture.
                if (!card_ && target != kTargetPcOnly)
                    return answer(kRspStoreNotAvailable);
                // The count is unsigned, so it is held at 0 instead of wrapping to a huge number.
                freePictures_ = freePictures_ > 0 ? freePictures_ - 1 : 0;
                ++shots_;
            }
            // A picture for the card alone is announced as an added object. One for the PC is
            // announced as a transfer request, also when the card gets it too.
            if (!toPc) {
                handle = cardPicture();
                raise(camera, kEventObjectAdded, {handle});
            } else {
                // The PC is offered every object of the shot, the main one first.
                for (uint32_t h : shoot())
                    raise(camera, kEventTransferRequest, {h});
            }
            raise(camera, kEventChanged, {kRecInfo});
            return answer(kOk);
        }
        case 0x9405:  // AF and AE
            if (refused(p1))
                return answer(kBusy);
            // Here an accepted code steps the AF model whatever it is and raises the information
            // tag alone; control steps it just for the focus codes and raises the frame tag as
            // well.
            afCommand(camera, p1, param(op, 1));
            af_.step();
            raiseFiltered(camera, kAfInfoTag);
            return answer(kOk);
        case 0x940C: {  // movie recording
            if (p1 != 0x07000011 && p1 != 0x07000012)
                return std::nullopt;
            // These carry the outcome out of the locked block: word is set when recording really
            // started or stopped, seconds when a take ended. A second start, or a stop without a
            // take, leaves both empty, so just the recording-information event follows.
            std::optional<uint32_t> seconds;
            std::optional<uint16_t> word;
            {
                std::lock_guard lock(mutex_);
                if (p1 == 0x07000011) {
                    if (!card_)
                        return answer(kRspStoreNotAvailable);
                    if (!recording_) {
                        recording_ = true;
                        recordingSince_ = std::chrono::steady_clock::now();
                        word = status::kRecording;
                    }
                } else if (recording_) {
                    // Read before recording_ is cleared, since elapsedLocked gives 0 once no take
                    // is running.
                    seconds = elapsedLocked();
                    recording_ = false;
                    word = status::kStandby;
                    freeSeconds_ = freeSeconds_ > *seconds ? freeSeconds_ - *seconds : 0;
                }
            }
            // This and the clock methods below take mutex_ themselves, so they wait until the
            // block above has released it.
            if (word)
                setStatus(*word);
            if (word == status::kRecording)
                startRecordingClock(camera);
            if (seconds) {
                stopRecordingClock();
                // The camera names it like its pictures; even a short take is a file of some
                // size (above one transfer chunk of the PC).
                CameraObject movie;
                movie.format = 0x300D;
                // A take of 1 second counts as 3, which gives 3 * 12,582,912 = 37,748,736 bytes.
                // The product is formed in 64 bits because from 342 seconds on it no longer fits
                // in 32.
                movie.size = uint64_t(std::max<uint32_t>(*seconds, kShortestMovieSeconds)) *
                             kMovieBytesPerSecond;
                // MP4 in the MP4 recording formats, else MOV.
                const uint32_t format = settingValue(kMovieFileFormat, 3);
                const bool mp4 = format == 2 || format == 4 || format == 5 || format == 7;
                // Sixteen characters suffice even for a ten-digit number, the longest a 32-bit
                // value can have: P, ten digits, a dot, three letters and the terminator.
                char name[16];
                std::snprintf(name, sizeof name, "P%07u.%s",
                              1000000 + objects_.takePictureNumber(), mp4 ? "MP4" : "MOV");
                movie.fileName = name;
                const uint32_t handle = objects_.addObject(movie, mp4 ? 0xA : 3);
                raise(camera, kEventObjectAdded, {handle});
            }
            raise(camera, kEventChanged, {kRecInfo});
            return answer(kOk);
        }
        case 0x940D:
            power(camera, p1);
            return std::nullopt;  // the model answers (and counts resets)
        case 0x940E:
            setStatus(status::kPlaying);
            return answer(kOk);
        case 0x940F: {
            // Written data is one item: a tag, the length of the body, then the body. Here 28
            // bytes are 8 of header plus 20. The operations 0x9411, 0x9415 and 0x9704 check their
            // data the same way, with bodies of 22, 8 and 4 bytes.
            if (op.data.size() != 28 || getU32(op.data.data()) != p1 || getU32(op.data.data() + 4) != 20)
                return answer(kInvalid);
            setStatus(p1 == 0x05000021 ? status::kStandby : status::kPlaying);
            return answer(kOk);
        }
        case 0x9411: {
            if (op.data.size() != 30 || getU32(op.data.data()) != 0x01000021 ||
                getU32(op.data.data() + 4) != 22)
                return answer(kInvalid);
            std::lock_guard lock(mutex_);
            // Kept whole, with its 8 header bytes, and gpsData returns it in that form.
            gps_ = op.data;
            return answer(kOk);
        }
        case 0x9116: {
            // Each call replaces the previous filter completely, so data without tags empties the
            // list.
            std::lock_guard lock(mutex_);
            filterKind_ = p1;
            filter_.clear();
            const uint32_t count = op.data.size() >= 4 ? getU32(op.data.data()) : 0;
            // 8 + i * 4 is where tag i ends, after the 4-byte count. Twelve bytes that claim five
            // tags yield two, ending at 8 and 12, and the loop stops before reading past the data.
            for (uint32_t i = 0; i < count && 8 + size_t(i) * 4 <= op.data.size(); ++i)
                filter_.insert(getU32(op.data.data() + 4 + size_t(i) * 4));
            return answer(kOk);
        }
        case 0x9412:
            if (p1 == 0x0D000010) {
                liveView_.start();
            } else if (p1 == 0x0D000011) {
                liveView_.stop();
            }
            return answer(kOk);
        case 0x9414:
            // Asked for singly, the tags 0x12000011 to 0x12000013 are not taken here and go back
            // to the caller, though the group reply contains them.
            if (p1 == kRecInfo || (p1 >= 0x12000014 && p1 <= 0x12000017))
                return dataReply(statusItems(p1));
            if (p1 == kBattery)
                return dataReply(batteryItems());
            if (p1 == kLens || (p1 >= 0x12010041 && p1 <= 0x12010044))
                return dataReply(lensItems(p1));
            if (p1 == kZoom || (p1 >= 0x120100A1 && p1 <= 0x120100A5))
                return dataReply(zoomItems(p1));
            if (p1 == kComposite)
                return dataReply(compositeItems());
            if (p1 == kTransferImage || p1 == kRecommendedImages)
                return dataReply(streamItems(p1));
            return std::nullopt;
        case 0x9415: {
            if (p1 != kTransferImage || op.data.size() != 16 || getU32(op.data.data()) != p1 ||
                getU32(op.data.data() + 4) != 8)
                return answer(kInvalid);
            const uint32_t resolution = getU32(op.data.data() + 8);
            // The width is in the upper half and the height in the lower: 0x028001E0 is 640 x 480.
            // streamItems packs its sizes the same way.
            const uint32_t width = resolution >> 16, height = resolution & 0xFFFF;
            if (width < 16 || height < 16 || width > 4096 || height > 4096)
                return answer(kInvalid);
            liveView_.setSize(width, height);
            return answer(kOk);
        }
        case 0x9417:
            if (p1 != 0x0E000021)
                return answer(kInvalid);
            return dataReply(ItemsBuilder().u16(0x0E000021, 1).u32(0x0E000022, 0).bytes());
        case 0x9703: {
            std::lock_guard lock(mutex_);
            if (p1 == 0x80030001)
                return dataReply(ItemsBuilder().u16(p1, 0x0102).bytes());
            if (p1 == 0x80030002)
                return dataReply(ItemsBuilder().u32(p1, usbMode_).bytes());
            return answer(kInvalid);
        }
        case 0x9704: {
            if (op.data.size() != 12 || getU32(op.data.data()) != 0x80040001 ||
                getU32(op.data.data() + 4) != 4)
                return answer(kInvalid);
            std::lock_guard lock(mutex_);
            usbMode_ = getU32(op.data.data() + 8);
            return answer(kOk);
        }
        case 0x9705:
            return answer(kOk);
        case 0x9706: {
            uint32_t taken = 0;
            {
                std::lock_guard lock(mutex_);
                taken = usbTaken_;
            }
            std::optional<LiveViewFrame> frame = liveView_.next(taken);
            // No frame to hand out is answered as busy, which is a normal reply and leaves
            // usbTaken_ unchanged.
            if (!frame)
                return answer(kBusy);
            {
                std::lock_guard lock(mutex_);
                // The lock was free while the frame was fetched, so another request may have
                // stored a higher value; taking the larger one keeps the position from moving
                // back.
                usbTaken_ = std::max(usbTaken_, taken);
            }
            return dataReply(LiveViewSource::usbReply(*frame));
        }
        case 0x9401: {
            std::optional<std::vector<uint8_t>> items = af_.info(p1);
            // A tag without AF information is refused here, whereas 0x9402 below hands an unknown
            // tag back to the caller.
            return items ? dataReply(std::move(*items)) : answer(kInvalid);
        }
        case 0x9402: {
            std::optional<std::vector<uint8_t>> items = af_.frames(p1);
            if (!items)
                return std::nullopt;
            return dataReply(std::move(*items));
        }
        case 0x9403: {
            if (p1 != 0x020001D4 && p1 != 0x020001D8)
                return std::nullopt;
            bool changed = false;
            const uint16_t response = af_.write(p1, op.data, &changed);
            // The event depends on whether the write changed anything, not on the response code,
            // which is passed on as it came.
            if (changed)
                raiseFiltered(camera, kAfFrameTag);
            return answer(response);
        }
        case 0x9107:
        case 0x9108: {
            std::optional<std::vector<uint8_t>> blob = capability(p1);
            if (!blob)
                return std::nullopt;
            // Both operations build the same blob; 0x9107 sends its first 28 bytes and 0x9108
            // sends it whole.
            if (op.code == 0x9107)
                blob->resize(28);
            return dataReply(std::move(*blob));
        }
        default:
            return std::nullopt;
    }
}

// Refusals come first, so a refused code has no effect at all. Then the first matching family
// handles the record and returns; codes of no family go through afCommand and are answered OK even
// if nothing there knows them.
uint16_t CameraInUse::control(Camera& camera, const ControlRecord& record) {
    const uint32_t code = record.code;
    if (refused(code))
        return kBusy;
    auto at = [&](size_t i) { return i < record.params.size() ? record.params[i] : 0u; };
    if (burstCode(code)) {
        std::lock_guard lock(mutex_);
        // A burst control is just accepted or turned down for want of a card; no picture is made
        // here.
        return card_ ? kOk : kRspStoreNotAvailable;
    }
    if (zoomCode(code)) {
        bool moved = false;
        {
            std::lock_guard lock(mutex_);
            // The sum is done in signed 32 bits so that a step below zero stays negative until the
            // clamp, instead of wrapping as the unsigned field would.
            const int32_t before = focal_;
            int32_t target = before;
            if (code == 0x03000081) {
                // A second parameter of 3 moves by 15, and 0 counts as 1. From 20 with the wide
                // end at 12, moving down gives 5, which the clamp turns into 12.
                const int32_t step = 5 * int32_t(std::max<uint32_t>(at(1), 1));
                target += at(0) == 1 ? step : -step;
            } else if (code == 0x03000083) {
                // A first parameter of 1 sets the position directly; otherwise the low 16 bits are
                // a signed offset, so 0xFFFB moves by -5. The remaining zoom code, 0x03000082,
                // matches neither branch and changes nothing.
                target = at(0) == 1 ? int32_t(at(1)) : before + int16_t(at(1));
            }
            focal_ = uint16_t(std::clamp<int32_t>(target, wide_, tele_));
            moved = focal_ != before;
        }
        // A command that ends where it began, for instance against an end stop, is answered OK
        // without an event.
        if (moved)
            raise(camera, kEventChanged, {kZoom});
        return kOk;
    }
    if (magnifyCode(code)) {
        // Direction first; the amount (tenths) last: 0x0300002C and 0x03000052 carry a word
        // between them.
        const bool twoWords = code == 0x030000C6 || code == 0x030000D2;
        if (!af_.magnify(at(0) != 0, twoWords ? at(1) : at(2)))
            return kBusy;
        raiseFiltered(camera, kAfFrameTag);
        return kOk;
    }
    afCommand(camera, code, at(0));
    if (code == 0x030000A1 || code == 0x030000A2)
        af_.moveOnePoint(at(0), at(1));
    // The area sequence's end: the camera tells its AF information and frame with the new area.
    if (code == 0x030000A4) {
        raiseFiltered(camera, kAfInfoTag);
        raiseFiltered(camera, kAfFrameTag);
    }
    if (focusCode(code)) {
        af_.step();
        raiseFiltered(camera, kAfInfoTag);
        raiseFiltered(camera, kAfFrameTag);
    }
    return kOk;
}

// Used by both handle and control. The first switch sets the running and shown states, the second
// the assist display, and no code is in both. firstParam matters just for the two codes that ask
// for a display mode.
void CameraInUse::afCommand(Camera& camera, uint32_t code, uint32_t firstParam) {
    switch (code) {
        case 0x03000022:  // AF
        case 0x03000023:  // AF and AE
        case 0x03000026:  // 1-point AF
        case 0x03000029:  // tracking start
        case 0x0300002B:  // pinpoint AF start
            setAfRunning(camera, true);
            break;
        case 0x030000A4:  // the end of a touch on the picture: AF there, unless focusing by hand
            if (settingValue(kFocusMode, 0) != kFocusModeMf)
                setAfRunning(camera, true);
            break;
        case 0x0300002A:  // tracking stop
        case 0x0300002F:  // AF off
            setAfRunning(camera, false);
            break;
        case 0x03000025:  // AF/AE clear
            setAfRunning(camera, false);
            setAfAeShown(camera, false);
            break;
        case 0x030000C4:  // AF/AE off
            setAfAeShown(camera, false);
            break;
        default:
            break;
    }
    // The magnifier the pinpoint item of the AF frame reports follows its start and end.
    std::optional<std::pair<uint16_t, uint16_t>> assist;  // display mode, assist type
    switch (code) {
        case 0x03000051:  // MF assist, in the mode asked for
            // Modes above 2 are brought down to 2, so a request for 7 is stored as 2.
            assist = std::make_pair(uint16_t(std::min<uint32_t>(firstParam, 2)), uint16_t(0));
            break;
        case 0x030000D1:  // live-view magnification, likewise
            assist = std::make_pair(uint16_t(std::min<uint32_t>(firstParam, 2)), uint16_t(4));
            break;
        case 0x030000C1:  // pinpoint zoom
            assist = std::make_pair(uint16_t(1), uint16_t(1));
            break;
        case 0x030000C5:  // point scope
            assist = std::make_pair(uint16_t(1), uint16_t(3));
            break;
        case 0x0300002E:  // pinpoint AF stop
        case 0x03000054:  // MF assist end
        case 0x030000C7:  // point scope end
        case 0x030000D6:  // live-view magnification end
            // All four ends store display mode 0xFFFF with type 0, whichever magnifier was started
            // before.
            assist = std::make_pair(uint16_t(0xFFFF), uint16_t(0));
            break;
        default:
            break;
    }
    if (assist) {
        af_.setAssist(assist->first, assist->second);
        raiseFiltered(camera, kAfFrameTag);
    }
}

// The pointer to member lets one routine serve both flags. A value that is already set returns
// early, so starting AF twice raises one event. The lock ends before raise.
void CameraInUse::setRecInfoState(Camera& camera, bool CameraInUse::*state, bool value) {
    {
        std::lock_guard lock(mutex_);
        if (this->*state == value)
            return;
        this->*state = value;
    }
    raise(camera, kEventChanged, {kRecInfo});
}

void CameraInUse::setAfRunning(Camera& camera, bool running) {
    setRecInfoState(camera, &CameraInUse::afRunning_, running);
}

bool CameraInUse::afRunning() const {
    std::lock_guard lock(mutex_);
    return afRunning_;
}

void CameraInUse::setAfAeShown(Camera& camera, bool shown) {
    setRecInfoState(camera, &CameraInUse::afAeShown_, shown);
}

bool CameraInUse::afPreset(Camera& camera, const std::string& name) {
    if (!af_.applyPreset(name))
        return false;
    raiseFiltered(camera, kAfInfoTag);
    raiseFiltered(camera, kAfFrameTag);
    return true;
}

// Refusals are looked up by control and by operation 0x9405; the release operation 0x9404 does not
// consult them.
void CameraInUse::refuseControl(uint32_t code) {
    std::lock_guard lock(mutex_);
    refusedControls_.insert(code);
}

void CameraInUse::clearRefusals() {
    std::lock_guard lock(mutex_);
    refusedControls_.clear();
}

bool CameraInUse::refused(uint32_t code) const {
    std::lock_guard lock(mutex_);
    return refusedControls_.count(code) != 0;
}

// Raises no event: the change shows in the next status reply and in how later releases and
// recordings are answered.
void CameraInUse::setCard(bool present) {
    std::lock_guard lock(mutex_);
    card_ = present;
}

bool CameraInUse::card() const {
    std::lock_guard lock(mutex_);
    return card_;
}

uint16_t CameraInUse::statusWord() const {
    return reportedStatus();
}

void CameraInUse::setStatus(uint16_t word) {
    {
        std::lock_guard lock(mutex_);
        status_ = word;
    }
    // The word lives in the field and, where the profile defines it, in the settings store. get
    // returns a copy, so the changed setting has to be written back with define.
    if (auto s = settings_.get(kStatusWord)) {
        s->value = word;
        settings_.define(*s);
    }
}

void CameraInUse::reportStatus(Camera& camera, uint16_t word) {
    setStatus(word);
    raise(camera, kEventChanged, {kRecInfo});
}

uint16_t CameraInUse::reportedStatus() const {
    // The stored setting wins over the field, so a value written to the store from elsewhere is
    // reported; the field serves cameras whose store lacks that setting.
    if (auto s = settings_.get(kStatusWord))
        return uint16_t(s->value);
    std::lock_guard lock(mutex_);
    return status_;
}

uint16_t CameraInUse::focalLength() const {
    std::lock_guard lock(mutex_);
    return focal_;
}

std::pair<uint32_t, std::set<uint32_t>> CameraInUse::eventFilter() const {
    std::lock_guard lock(mutex_);
    return {filterKind_, filter_};
}

std::vector<uint8_t> CameraInUse::gpsData() const {
    std::lock_guard lock(mutex_);
    return gps_;
}

uint32_t CameraInUse::usbMode() const {
    std::lock_guard lock(mutex_);
    return usbMode_;
}

void CameraInUse::setUsbMode(uint32_t mode) {
    std::lock_guard lock(mutex_);
    usbMode_ = mode;
}

void CameraInUse::setRecommendedImages(uint16_t count, uint16_t count2,
                                       std::vector<TransferImage> entries) {
    std::lock_guard lock(mutex_);
    recommended_ = std::make_tuple(count, count2, std::move(entries));
}

std::vector<uint8_t> CameraInUse::statusItems(uint32_t tag) const {
    // The storages and the status word are fetched before mutex_ is taken, because reportedStatus
    // may lock it itself.
    const std::vector<uint32_t> storages = objects_.storageIds();
    const uint16_t word = reportedStatus();
    std::lock_guard lock(mutex_);
    const uint32_t elapsed = elapsedLocked();
    // One card per storage, each normal (1); none without a card.
    const uint16_t cards = card_ ? uint16_t(std::min<size_t>(storages.size(), 16)) : 0;
    ByteWriter cardItem;
    cardItem.u16(cards);
    for (uint16_t i = 0; i < cards; ++i)
        cardItem.u16(1);
    // Detailed free space, n values per list (n = the cards): the pictures and the 4K photos
    // left (totals, then per card), then the seconds of movie and of 4K recording left. A 4K
    // photo or second takes about twice a plain one here.
    const uint32_t seconds = freeSeconds_ > elapsed ? freeSeconds_ - elapsed : 0;
    const uint32_t pictures4K = freePictures_ / 2, seconds4K = seconds / 2;
    ByteWriter spaces;
    spaces.u16(cards).u32(freePictures_).u32(pictures4K);
    // Without cards these loops do not run, so the division by zero is never reached. Shares are
    // rounded down: 101 pictures on two cards give 50 each, while the total above still says 101.
    for (uint16_t i = 0; i < cards; ++i)
        spaces.u32(freePictures_ / cards);
    for (uint16_t i = 0; i < cards; ++i)
        spaces.u32(pictures4K / cards);
    spaces.u32(seconds).u32(seconds4K);
    for (uint16_t i = 0; i < cards; ++i)
        spaces.u32(seconds / cards);
    for (uint16_t i = 0; i < cards; ++i)
        spaces.u32(seconds4K / cards);
    spaces.u16(0).u16(0).u16(0).u16(0);
    const std::vector<uint8_t> afae =
        ByteWriter().u16(afRunning_ ? 1 : 0).u16(0).u16(afAeShown_ ? 1 : 0).take();

    ItemsBuilder items;
    // Builds an item when its own tag or the whole group is asked for. The order of the calls
    // below is the order of the items in the reply.
    auto add = [&](uint32_t t, auto&& build) {
        if (tag == kRecInfo || tag == t)
            build();
    };
    add(0x12000011, [&] { items.u32(0x12000011, card_ ? freePictures_ : 0); });
    add(0x12000012, [&] { items.u32(0x12000012, card_ ? seconds : 0); });
    add(kStatusWord, [&] { items.u16(kStatusWord, word); });
    add(0x12000014, [&] { items.u32(0x12000014, elapsed); });
    add(0x12000015, [&] { items.raw(0x12000015, cardItem.bytes()); });
    add(0x12000016, [&] { items.raw(0x12000016, spaces.bytes()); });
    add(0x12000017, [&] { items.raw(0x12000017, afae); });
    if (tag == kRecInfo)
        items.u16(0x12000018, 0).u16(0x12000019, 0).u16(0x1200001A, 0);
    add(0x1200001B, [&] { items.u16(0x1200001B, hdmiSdi_); });
    if (tag == kRecInfo)
        items.u16(0x1200001C, 0).u16(0x1200001D, shotMode_);
    return items.bytes();
}

void CameraInUse::setShotMode(uint16_t mode) {
    std::lock_guard lock(mutex_);
    shotMode_ = mode;
}

std::vector<uint8_t> CameraInUse::batteryItems() const {
    std::lock_guard lock(mutex_);
    ByteWriter words;
    for (uint16_t w : battery_)
        words.u16(w);
    return ItemsBuilder().raw(0x16000011, words.bytes()).bytes();
}

std::vector<uint8_t> CameraInUse::lensItems(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    // Entry i belongs to tag 0x12010041 + i, so the order matters. The first is the distance from
    // the wide end: 25 with a wide end of 12 gives 13.
    const uint16_t values[] = {uint16_t(focal_ - wide_), 0, 1, 1};  // MF bar, -, AF, OIS on
    ItemsBuilder items;
    for (uint32_t i = 0; i < 4; ++i) {
        if (tag == kLens || tag == 0x12010041 + i)
            items.u16(0x12010041 + i, values[i]);
    }
    return items.bytes();
}

std::vector<uint8_t> CameraInUse::zoomItems(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    // In the order of the tags 0x120100A1 to 0x120100A5; the loop pairs them by index.
    const uint16_t values[] = {focal_, tele_, wide_, 0, uint16_t(zoomable_ ? 1 : 0)};
    ItemsBuilder items;
    for (uint32_t i = 0; i < 5; ++i) {
        if (tag == kZoom || tag == 0x120100A1 + i)
            items.u16(0x120100A1 + i, values[i]);
    }
    return items.bytes();
}

// Takes the values as given, without the clamp that control applies, and raises the zoom event
// even when nothing changed.
void CameraInUse::setZoom(Camera& camera, uint16_t wide, uint16_t tele, uint16_t focal,
                          bool zoomable) {
    {
        std::lock_guard lock(mutex_);
        wide_ = wide;
        tele_ = tele;
        focal_ = focal;
        zoomable_ = zoomable;
    }
    raise(camera, kEventChanged, {kZoom});
}

void CameraInUse::setComposite(const Composite& composite) {
    std::lock_guard lock(mutex_);
    composite_ = composite;
}

std::vector<uint8_t> CameraInUse::compositeItems() const {
    std::lock_guard lock(mutex_);
    // Values set through setComposite replace the derived ones entirely. Without them the status
    // follows recording_, and the counts come from the free pictures, the shots so far and the
    // running take.
    if (composite_) {
        return ItemsBuilder()
            .u16(0x12000071, composite_->status)
            .raw(0x12000072, ByteWriter()
                                 .u16(composite_->remaining)
                                 .u32(composite_->shots)
                                 .u32(composite_->elapsed)
                                 .take())
            .bytes();
    }
    return ItemsBuilder()
        .u16(0x12000071, recording_ ? 1 : 0)
        .raw(0x12000072, ByteWriter().u16(uint16_t(freePictures_ % 0x10000)).u32(shots_).u32(elapsedLocked()).take())
        .bytes();
}

std::vector<uint8_t> CameraInUse::streamItems(uint32_t tag) const {
    // Read before mutex_ is taken, so the live-view source is not called with it held.
    const LiveViewSource::Settings s = liveView_.settings();
    if (tag == kTransferImage) {
        return ItemsBuilder()
            .raw(tag, ByteWriter().u32(s.width << 16 | s.height).u16(1).u16(uint16_t(s.fps)).take())
            .bytes();
    }
    {
        std::lock_guard lock(mutex_);
        // A list set through setRecommendedImages is sent with its two counts exactly as given;
        // they are not compared with the number of entries.
        if (recommended_) {
            const auto& [count, count2, entries] = *recommended_;
            ByteWriter list;
            list.u16(count).u16(count2);
            for (const TransferImage& e : entries)
                list.u32(e.resolution).u16(e.value2).u16(e.value3);
            return ItemsBuilder().raw(tag, list.bytes()).bytes();
        }
    }
    const uint32_t sizes[][2] = {{320, 240}, {640, 480}, {1280, 720}};
    ByteWriter list;
    // Both words must equal the number of rows in sizes. Each row is then packed like the current
    // size, so 1280 x 720 becomes 0x050002D0, and offers the present frame rate.
    list.u16(3).u16(3);
    for (const auto& size : sizes)
        list.u32(size[0] << 16 | size[1]).u16(1).u16(uint16_t(s.fps));
    return ItemsBuilder().raw(tag, list.bytes()).bytes();
}

std::optional<std::vector<uint8_t>> CameraInUse::capability(uint32_t mainTag) const {
    std::lock_guard lock(mutex_);
    switch (mainTag) {
        case kZoomControl: {
            CapaBlock block;
            block.subTag = kZoomControl;
            block.entries = {enumEntry(0, {0, 1}, 0), enumEntry(1, {0, 1, 2, 3, 4, 5}, 0)};
            return CapaBlob{{block}}.build();
        }
        case kLens:
            // The current values, 1 for both, repeat what lensItems reports for the same two tags,
            // so a change there has to be made here too.
            return CapaBlob{{enumBlock(0x12010043, {0, 1, 2}, 1), enumBlock(0x12010044, {0, 1}, 1)}}
                .build();
        case kZoom:
            // Built from the present zoom fields on each request, so the ranges follow setZoom and
            // the current values agree with zoomItems.
            return CapaBlob{{rangeBlock(0x120100A1, wide_, tele_, 1, focal_),
                             rangeBlock(0x120100A2, wide_, tele_, 1, tele_),
                             rangeBlock(0x120100A3, wide_, tele_, 1, wide_)}}
                .build();
        case kAfFrameTag:
            return af_.frameCapability();
        default:
            return std::nullopt;
    }
}

}  // namespace krv::sim
