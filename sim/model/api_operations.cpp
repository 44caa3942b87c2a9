/*
 * Answers the camera's vendor operations from in-memory stores that load() fills from a profile
 * and registerWith() then puts into a camera's operation table. Each request enters handle(),
 * where picture setup and then the in-use commands may claim it; what they leave is chosen by
 * code, then treated as a settings read or write, and otherwise simply accepted. Events caused by
 * a request are queued on events_ with a short delay, while dial(), offer(), startBurst() and
 * startCutting() emit at once. The burst counters under burstMutex_ tie the control commands, the
 * cutting reads and the stream frame reads together.
 */
#include "model/api_operations.h"

#include <algorithm>
#include <string>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/family_reads.h"

namespace krv::sim {
namespace {

constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kGeneralError = 0x2002;
constexpr uint16_t kInvalidObjectHandle = 0x2009;
constexpr uint16_t kInvalidStorageId = 0x2008;
constexpr uint16_t kEventChanged = 0xC107;

// The flash families report a change by their group, and after every accepted set even when
// the value stayed: the flash unit may have changed what it offers.
uint32_t strobeGroup(uint32_t tag) {
    // Clearing the low four bits gives the group: 0x02000114 becomes 0x02000110 and is returned,
    // while 0x02000124 becomes 0x02000120 and yields 0, which callers take as "not a flash tag".
    const uint32_t group = tag & 0xFFFFFFF0u;
    return group == 0x02000110 || group == 0x020001B0 ? group : 0;
}
constexpr uint16_t kEvent4K6KReady = 0xC106;
// Frame notices the camera sends ahead of the frames the PC has read.
constexpr uint32_t kNoticesAhead = 16;
constexpr uint16_t kDeviceBusy = 0x2019;
constexpr uint32_t kCuttingTag = 0x12800110;
constexpr uint32_t kCuttingFrames = 0x12800111;
constexpr uint32_t kCuttingResult = 0x12800113;
constexpr uint32_t kCuttingDone = 1;  // the result once every frame was handed out
constexpr uint64_t kMaxStreamFrame = 10u << 20;

struct PhaseRow {
    uint16_t code;
    DataPhase phase;
};

// The operations this part of the camera answers, with the phase the camera expects. The
// device information, the session and the standard storage and object operations are
// registered apart (standard_operations.cpp, storage_operations.cpp).
constexpr PhaseRow kPhases[] = {
    {0x9107, DataPhase::In},   {0x9108, DataPhase::In},   {0x9110, DataPhase::In},
    {0x9112, DataPhase::In},   {0x9113, DataPhase::None}, {0x9114, DataPhase::In},
    {0x9115, DataPhase::In},   {0x9116, DataPhase::Out},  {0x9117, DataPhase::None},
    {0x9118, DataPhase::None}, {0x9401, DataPhase::In},   {0x9402, DataPhase::In},
    {0x9403, DataPhase::Out},  {0x9404, DataPhase::None}, {0x9405, DataPhase::None},
    {0x9406, DataPhase::None}, {0x9408, DataPhase::In},   {0x9409, DataPhase::Out},
    {0x940A, DataPhase::In},   {0x940B, DataPhase::Out},  {0x940C, DataPhase::None},
    {0x940D, DataPhase::None}, {0x940E, DataPhase::None}, {0x940F, DataPhase::Out},
    {0x9410, DataPhase::None}, {0x9412, DataPhase::None}, {0x9414, DataPhase::In},
    {0x9415, DataPhase::Out},  {0x9416, DataPhase::Out},  {0x9417, DataPhase::In},
    {0x9603, DataPhase::None}, {0x9605, DataPhase::In},   {0x9606, DataPhase::Out},
    {0x9607, DataPhase::Out},  {0x9704, DataPhase::Out},  {0x9705, DataPhase::None},
    {0x9706, DataPhase::In},   {0x9707, DataPhase::In},
    // the settings file
    {0x9421, DataPhase::In},   {0x9422, DataPhase::Out},  {0x9423, DataPhase::Out},
};

// The first parameter of these codes is the tag that routeRead() resolves; every one is registered
// above with a data-in phase.
bool isRead(uint16_t code) {
    return code == 0x9401 || code == 0x9402 || code == 0x9408 || code == 0x940A || code == 0x9414 ||
           code == 0x9417;
}

// 0x9416 also carries data out but is a control command, so handle() takes it before this test.
bool isWrite(uint16_t code) {
    return code == 0x9403 || code == 0x9409 || code == 0x940B || code == 0x9415;
}

using namespace replies;

}  // namespace

// The order matters: the settings come first because the later steps and the budget checks read
// them, and storages come before the objects. Nothing is rolled back on a throw, so what was
// loaded up to then stays.
void ApiOperations::load(const nlohmann::json& document, const CameraIdentity& identity) {
    if (document.contains("settings"))
        settings_.load(document.at("settings"));
    modeDial_.load(document, settings_);
    pictureSetup_.load(document, identity, settings_);
    // The camera never sends a family more than its budget: a profile that would is refused.
    for (const FamilyRead& f : familyReads()) {
        // A reply that fills its budget exactly still passes.
        const size_t size = settings_.plainFamilyItems(f.mainTag).size();
        if (size > f.budget) {
            throw ProfileError("the reply of family " + std::to_string(f.mainTag) + " takes " +
                               std::to_string(size) + " bytes, more than its " +
                               std::to_string(f.budget));
        }
    }
    for (const ReadOverride& o : readOverrides()) {
        const std::optional<Setting> item = settings_.get(o.param);
        // A single item takes 8 bytes of tag and length plus its value, so a 2-byte setting counts
        // as 10. A setting the profile does not have counts as 0 and passes.
        const size_t size = o.wholeFamily ? settings_.plainFamilyItems(o.mainTag).size()
                            : item        ? 8 + item->width
                                          : 0;
        if (size > o.budget) {
            throw ProfileError("the reply of " + std::to_string(o.param) + " takes " +
                               std::to_string(size) + " bytes, more than its " +
                               std::to_string(o.budget));
        }
    }
    if (document.contains("streamFrameSize")) {
        const auto& size = document.at("streamFrameSize");
        // The type test comes first so that negative and fractional numbers are refused, and the
        // range is compared in 64 bits: narrowed first, 4294967297 would pass as 1.
        if (!size.is_number_unsigned() || size.get<uint64_t>() == 0 ||
            size.get<uint64_t>() > kMaxStreamFrame)
            throw ProfileError("'streamFrameSize' is 1 to 10 MiB");
        frameSize_ = size.get<uint32_t>();
    }
    const nlohmann::json storages = document.value("storages", nlohmann::json::array());
    if (!storages.is_array())
        throw ProfileError("'storages' must be an array");
    for (const auto& s : storages) {
        if (!s.is_object())
            throw ProfileError("a storage must be an object");
        StorageInfoData info;
        info.description = s.value("description", info.description);
        info.volumeLabel = s.value("volumeLabel", info.volumeLabel);
        objects_.addStorage(info);
    }
    // This asks the store and not the profile, so a storage added before load() also counts and no
    // default one is made.
    if (objects_.storageIds().empty())
        objects_.addStorage();
    inUse_.load(document);
    const nlohmann::json objects = document.value("objects", nlohmann::json::array());
    if (!objects.is_array())
        throw ProfileError("'objects' must be an array");
    for (const auto& o : objects) {
        if (!o.is_object() || !o.contains("size") || !o.at("size").is_number_unsigned())
            throw ProfileError("an object needs a size");
        // Only the size is required. The default format 0x3801 is PTP's code for an EXIF/JPEG
        // picture.
        const uint32_t handle =
            objects_.addPicture(o.at("size").get<uint64_t>(), o.value("format", uint16_t(0x3801)),
                                o.value("name", std::string()));
        if (o.value("protected", false))
            objects_.setProtection(handle, 1);
    }
}

void ApiOperations::registerWith(Camera& camera) {
    // The in-use commands get handle() as their callback, so they pass through the same dispatch
    // as the table above and picture setup sees them first too.
    inUse_.registerWith(camera, [this](Camera& c, const Operation& op) { return handle(c, op); });
    camera.declareEvents({kEventChanged});
    camera.declareEvents(FirmwareTarget::kEvents);
    // The handlers keep a plain pointer to this object, so it must outlive the camera's use of its
    // table.
    for (const PhaseRow& row : kPhases) {
        camera.registerOperation(
            row.code, row.phase,
            [this](Camera& c, Session&, const Operation& op) { return handle(c, op); });
    }
}

// Restarting the count makes the chosen call relative to this moment: with failPartialCall 3, two
// partial reads succeed, the third fails and the fourth succeeds again.
void ApiOperations::setFaults(const ApiFaults& faults) {
    std::lock_guard lock(faultsMutex_);
    faults_ = faults;
    partialCalls_ = 0;
}

// The first part that answers wins, so a code claimed by pictureSetup_ or inUse_ never reaches the
// switch, even if it has a case there.
Reply ApiOperations::handle(Camera& camera, const Operation& op) {
    // The sink refers to the camera itself, and scheduled events use it after this call has
    // returned; stop() must therefore run before the camera is destroyed.
    const EventSink sink = [&camera](const CameraEvent& e) { camera.emitEvent(e.code, e.params); };
    // Called only by the cases that take an object handle, as parameter 0 is a tag, a storage id
    // or a command elsewhere.
    auto object = [&]() { return objects_.find(param(op, 0)); };
    if (std::optional<Reply> r = pictureSetup_.handle(
            op, settings_, objects_, [&](CameraEvent e) { events_.schedule(1, e, sink); }))
        return *r;
    if (std::optional<Reply> own = inUse_.handle(camera, op))
        return *own;

    switch (op.code) {
        case 0x9110: {
            auto o = object();
            if (!o)
                return code(kInvalidObjectHandle);
            return data(objects_.objectInfoEx(*o));
        }
        case 0x9112: {
            auto o = object();
            if (!o)
                return code(kInvalidObjectHandle);
            {
                // Only reads of an existing object count, and only while the fault is set, because
                // the increment sits behind both tests.
                std::lock_guard lock(faultsMutex_);
                if (faults_.failPartialCall && ++partialCalls_ == *faults_.failPartialCall)
                    return code(kGeneralError);
            }
            // Parameter 1 is the low word and parameter 2 the high one: 0x10 and 1 give offset
            // 0x100000010. The cast must come before the shift, since a 32-bit value cannot be
            // shifted by 32.
            const uint64_t offset = uint64_t(param(op, 2)) << 32 | param(op, 1);
            Reply part;
            part.data.stream = ObjectStore::contentSource(*o, offset, param(op, 3));
            if (part.data.stream.size < (1u << 20))
                part.materialize();  // small parts as bytes, large ones computed on the way
            return part;
        }
        case 0x9113:
            return code(object() ? kOk : kInvalidObjectHandle);
        case 0x9114:
            return data(buildU32List(objects_.storageIds()));
        case 0x9115: {
            auto s = objects_.storage(param(op, 0));
            if (!s)
                return code(kInvalidStorageId);
            return data(buildStorageInfo(*s));
        }
        case 0x9107: {
            // 0x9107 answers with 28 bytes, the size of the head that CapaBlob::build() writes,
            // while 0x9108 sends the whole blob. A shorter blob is filled up with zeros.
            std::vector<uint8_t> blob = settings_.capabilityBlob(param(op, 0));
            blob.resize(28);
            return data(std::move(blob));
        }
        case 0x9108:
            return data(settings_.capabilityBlob(param(op, 0)));
        case 0x9406:
            return code(firmware_.setupControl(param(op, 0), param(op, 1), sink));
        case 0x9416:
            return control(camera, op);
        case 0x9707:
            return streamFrame(camera);
        case 0x9605:
            if (param(op, 0) == 0x41000013)
                return data(firmware_.readyInfo());
            return data(std::vector<uint8_t>(8, 0));  // a data-in: OK alone would fail it
        case 0x9606:
            return code(firmware_.dataInfo(op.data));
        case 0x9607:
            return code(firmware_.data(op.data));
        // Any other parameter is accepted without effect.
        case 0x940D:
            if (param(op, 0) == 0x0A000012)
                firmware_.reset();
            return code(kOk);
        default:
            break;
    }
    // Must stay ahead of the general read below, which also takes 0x9414 and would look these tags
    // up as settings. Unlike the family read in cuttingReply(), the result can be asked for early
    // here and is then 0.
    if (op.code == 0x9414 && (param(op, 0) == kCuttingFrames || param(op, 0) == kCuttingResult)) {
        // One item of the cutting read by its own tag.
        std::lock_guard lock(burstMutex_);
        ItemsBuilder items;
        // Without the nonzero test, 0 of 0 frames would count as done when no burst is in place.
        const bool done = burstFrames_ != 0 && framesHandedOut_ >= burstFrames_;
        if (param(op, 0) == kCuttingFrames)
            items.u32(kCuttingFrames, burstFrames_);
        else
            items.u32(kCuttingResult, done ? kCuttingDone : 0);
        return data(items.bytes());
    }
    if (isRead(op.code)) {
        const ReadRoute route = routeRead(op.code, param(op, 0));
        if (route.kind == ReadRoute::Kind::Refused)
            return code(kRspInvalidParameter);
        // The cutting family is answered from the burst counters, so the settings store is not
        // asked.
        if (route.kind == ReadRoute::Kind::Family && route.tag == kCuttingTag)
            return cuttingReply();
        auto items = settings_.readItems(route.tag);
        if (!items)
            return code(kRspInvalidParameter);
        return data(std::move(*items));
    }
    if (isWrite(op.code)) {
        // The information-style writers name no tag: the item does.
        uint32_t tag = param(op, 0);
        // An item starts with its tag, lowest byte first: 12 01 00 02 gives 0x02000112. Each byte
        // is widened before its shift, as a promoted int could overflow at 24 bits. With fewer
        // than four bytes the tag stays 0 and goes to the store as it is.
        if (tag == 0 && op.data.size() >= 4) {
            tag = uint32_t(op.data[0]) | uint32_t(op.data[1]) << 8 | uint32_t(op.data[2]) << 16 |
                  uint32_t(op.data[3]) << 24;
        }
        SettingsStore::WriteResult w = settings_.write(tag, op.data);
        const uint32_t group = strobeGroup(tag);
        if (group != 0 && w.response == kOk)
            events_.schedule(1, {kEventChanged, {group}}, sink);
        else if (w.changed)
            events_.schedule(1, {kEventChanged, {tag}}, sink);
        // Moving the mode dial can move other settings; each tag that follow() returns gets its
        // own event, scheduled after the one for the dial.
        if (w.changed && tag == ModeDial::kModeDial) {
            for (uint32_t moved : modeDial_.follow(settings_))
                events_.schedule(1, {kEventChanged, {moved}}, sink);
        }
        return code(w.response);
    }
    // Other control commands and live view (empty unless a test registers its own): accepted.
    return code(kOk);
}

// Nothing waits for a response here, so events go out at once. An accepted value equal to the
// current one returns true without an event, for flash tags too, unlike a write from the PC.
bool ApiOperations::dial(Camera& camera, uint32_t tag, uint64_t value) {
    const SettingsStore::WriteResult w = settings_.change(tag, value);
    if (w.changed) {
        const uint32_t group = strobeGroup(tag);
        camera.emitEvent(kEventChanged, {group != 0 ? group : tag});
        if (tag == ModeDial::kModeDial) {
            for (uint32_t moved : modeDial_.follow(settings_))
                camera.emitEvent(kEventChanged, {moved});
        }
    }
    return w.response == kOk;
}

bool ApiOperations::offer(Camera& camera, uint32_t tag, const std::vector<uint32_t>& values) {
    std::optional<Setting> s = settings_.get(tag);
    if (!s || s->wide() || s->capability.form != SettingCapability::Form::Enumeration ||
        std::find(values.begin(), values.end(), s->value) == values.end())
        return false;
    // The lists are compared in order, so the same values rearranged count as a change, while an
    // identical list returns true silently.
    if (s->capability.values != values) {
        s->capability.values = values;
        // The setting was fetched as a copy, so the new list takes effect only once it is put
        // back.
        settings_.define(*s);
        const uint32_t group = strobeGroup(tag);
        camera.emitEvent(kEventChanged, {group != 0 ? group : tag});
    }
    return true;
}

// Leaves cutting_ alone, so a burst placed this way while no cutting is active ends without a
// result event. The event goes out after the lock is released, because std::mutex is not recursive
// and a receiver may read the burst.
void ApiOperations::startBurst(Camera& camera, uint32_t frames) {
    {
        std::lock_guard lock(burstMutex_);
        burstFrames_ = frames;
        framesHandedOut_ = 0;
    }
    camera.emitEvent(kEvent4K6KReady, {frames});
}

void ApiOperations::setBurstLength(uint32_t frames) {
    std::lock_guard lock(burstMutex_);
    burstLength_ = frames;
}

void ApiOperations::startCutting(Camera& camera, uint32_t frames) {
    {
        std::lock_guard lock(burstMutex_);
        burstFrames_ = frames;
        framesHandedOut_ = 0;
        // Zero keeps streamFrame() from announcing further frames until the start command sets the
        // total.
        framesAnnounced_ = 0;
        cutting_ = true;
    }
    camera.emitEvent(kEventChanged, {kCuttingFrames});
}

// Burst commands put a new burst in place, and cutting commands act only on one that is. The state
// is settled under the lock, and the notices for start, stop and cancel are scheduled after it is
// released.
void ApiOperations::cuttingControl(Camera& camera, uint32_t code) {
    constexpr uint32_t kStart = 0x030000B1, kCancel = 0x030000B2, kStop = 0x030000B3;
    constexpr uint32_t kBurstStart = 0x03000031, kBurstStop = 0x03000032, kPrewrite = 0x03000035;
    const EventSink sink = [&camera](const CameraEvent& e) { camera.emitEvent(e.code, e.params); };
    uint32_t frames = 0;
    {
        std::lock_guard lock(burstMutex_);
        if (code == kBurstStart) {
            burstRunning_ = true;
            return;
        }
        // A burst stop with no start before it skips this branch and changes nothing further down.
        // The pre-burst command needs no start.
        if ((code == kBurstStop && burstRunning_) || code == kPrewrite) {
            // The burst ends (or the pre-burst buffer is written): its frames wait on the
            // card to be cut, and the camera tells it after the answer.
            burstRunning_ = false;
            burstFrames_ = burstLength_;
            framesHandedOut_ = 0;
            framesAnnounced_ = 0;
            cutting_ = true;
            events_.schedule(1, {kEventChanged, {kCuttingFrames}}, sink);
            return;
        }
        if (!cutting_)
            return;
        if (code == kStart) {
            frames = burstFrames_;
            // This is the total that may be announced, not the number sent so far; streamFrame()
            // compares against it to find the next notice.
            framesAnnounced_ = frames;
        } else if (code == kStop || code == kCancel) {
            cutting_ = false;
            // What was not read yet is not handed out any more.
            burstFrames_ = framesHandedOut_;
        } else {
            return;
        }
    }
    if (code == kStart) {
        // One notice per frame, 5 ms apart, at most a window of them ahead of the frames read
        // (each read announces the next), so that a burst of any count keeps the camera's
        // event queue short; the end follows the last frame's read.
        for (uint32_t i = 0; i < std::min(frames, kNoticesAhead); ++i)
            events_.schedule(5, {kEvent4K6KReady, {i + 1}}, sink);
        // With no frames there is no last read to bring the result, so it is sent from here.
        if (frames == 0)
            events_.schedule(5, {kEventChanged, {kCuttingResult}}, sink);
    } else {
        // Only stop and cancel arrive here, as every other code has returned under the lock.
        events_.schedule(1, {kEventChanged, {kCuttingResult}}, sink);
    }
}

std::vector<uint8_t> ApiOperations::streamFrameBytes(uint32_t frame, uint32_t size) {
    // A frame of the live-view generator at full HD, then filler up to the frame's size (a
    // decoder stops at the JPEG's end marker).
    constexpr uint32_t kWidth = 1920, kHeight = 1080;
    std::vector<uint8_t> bytes = LiveViewSource::render(frame + 1, kWidth, kHeight, 90).jpeg;
    // A full HD picture larger than the requested size is replaced by one of 480 by 270 at lower
    // quality.
    if (bytes.size() > size)
        bytes = LiveViewSource::render(frame + 1, kWidth / 4, kHeight / 4, 50).jpeg;
    const size_t jpeg = bytes.size();
    // The JPEG is never cut: if even the small one exceeds the size, the result is longer than
    // asked.
    bytes.resize(std::max<size_t>(size, jpeg));
    // The filler depends on position and frame, so any byte can be recomputed: byte 1000 of frame
    // 2 is (31000 + 14) ^ 1, whose low byte is 0x27.
    for (size_t i = jpeg; i < bytes.size(); ++i)
        bytes[i] = uint8_t((i * 31 + frame * 7) ^ (i >> 9));
    return bytes;
}

// With 8 frames the reply carries the count 8 until the eighth is read, then the result 1 in its
// place; with no burst it carries a count of 0. The two mutexes are taken one after the other,
// never together.
Reply ApiOperations::cuttingReply() {
    bool both = false;
    {
        std::lock_guard lock(faultsMutex_);
        both = faults_.cuttingBothItems;
    }
    std::lock_guard lock(burstMutex_);
    const bool done = burstFrames_ != 0 && framesHandedOut_ >= burstFrames_;
    // One item per reply, as the record the camera fills holds one.
    ItemsBuilder items;
    if (!done || both)
        items.u32(kCuttingFrames, burstFrames_);
    if (done || both)
        items.u32(kCuttingResult, kCuttingDone);
    return data(items.bytes());
}

// The frame is claimed under the lock, so two concurrent reads get different frames, and it is
// rendered after the lock is released, so other operations need not wait for that.
Reply ApiOperations::streamFrame(Camera& camera) {
    uint32_t frame = 0;
    uint32_t next = 0;
    bool last = false;
    {
        std::lock_guard lock(burstMutex_);
        if (framesHandedOut_ >= burstFrames_)
            return code(kDeviceBusy);
        frame = framesHandedOut_++;
        // Clearing cutting_ after the last frame makes a later stop or cancel do nothing, so the
        // result is not announced twice.
        last = cutting_ && framesHandedOut_ == burstFrames_;
        if (last)
            cutting_ = false;
        // The notice that was held back by the window.
        if (cutting_ && uint64_t(frame) + kNoticesAhead < framesAnnounced_)
            next = frame + kNoticesAhead + 1;
    }
    const EventSink sink = [&camera](const CameraEvent& e) { camera.emitEvent(e.code, e.params); };
    // For 20 frames the start announces 1 to 16; reading frame 0 then announces 17 and frame 3
    // announces 20, while frame 4 fails 4 + 16 < 20 and announces none. Notices count from 1,
    // which leaves 0 free to mean none.
    if (next != 0)
        events_.schedule(5, {kEvent4K6KReady, {next}}, sink);
    if (last)
        events_.schedule(1, {kEventChanged, {kCuttingResult}}, sink);
    return data(streamFrameBytes(frame, frameSize_));
}

// Photo style commands are tried first and the rest go to inUse_. Every record that decodes is
// kept, even when the command is then refused.
Reply ApiOperations::control(Camera& camera, const Operation& op) {
    std::optional<ControlRecord> record = decodeControlPayload(param(op, 0), op.data);
    if (!record)
        return code(kRspInvalidParameter);
    // Copied out because the record is moved into controls_ before the code is needed again.
    const uint32_t controlCode = record->code;
    const std::optional<uint16_t> photo = pictureSetup_.photoStyleControl(controlCode, settings_);
    const uint16_t response = photo ? *photo : inUse_.control(camera, *record);
    {
        std::lock_guard lock(burstMutex_);
        controls_.push_back(std::move(*record));
    }
    // Only an accepted command may move the burst state. The lock above has to be released by now,
    // since cuttingControl() takes it itself.
    if (response == kOk)
        cuttingControl(camera, controlCode);
    return code(response);
}

// Returns a copy in order of arrival, so the caller can read it while further commands come in.
std::vector<ControlRecord> ApiOperations::controls() const {
    std::lock_guard lock(burstMutex_);
    return controls_;
}

}  // namespace krv::sim
