// The shapes of capture control's members, once: the mirroring of a command to the cameras that
// follow the current one, the setter with its rollback, the choice marking and queries, and the
// bodies the member table (setting_members.inc) makes of them.
#include <krvptpif.h>

#include <set>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

// The mutex is created on the first call, which C++ makes safe between threads, and every caller
// shares that one.
QMutex& captureCacheLock() {
    static QMutex lock;
    return lock;
}

// Repeats a command on other connected cameras in two passes: those in the camera list while the
// all-cameras button is on, then those with sendCmdEnable set. The current camera and cameras
// without powerMode are left out of both. The cameras' answers are dropped, so a camera that
// refuses does not stop the rest.
void DeviceAdapter::mirrorCall(const QString& currentUuid,
                               const std::function<uint8_t(const char*)>& call) {
    // Holds the uuids served by the first pass. A camera that is both listed and enabled would
    // otherwise get the command twice.
    std::set<QString> sent;
    if (d_->btnAllCameraStatus.load() == 1) {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        // The bound keeps the index inside cameraList: a count of -1 gives 0 and no camera
        // matches, a count above kCameraListSize is cut to it.
        const int listed = qBound(0, d_->cameraListCount, kCameraListSize);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it.key() == currentUuid || !it->powerMode)
                continue;
            bool inList = false;
            // The list is matched by serial number, while the map is keyed by uuid.
            for (int i = 0; i < listed && !inList; ++i)
                inList = d_->cameraList[size_t(i)].serialNo == it->serialNo;
            if (!inList)
                continue;
            callCamera(it.key(), call);
            sent.insert(it.key());
        }
    }
    // The lock is held through the calls so that the map cannot change under the iterator. A slow
    // camera therefore keeps other users of the map waiting.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it.key() == currentUuid || !it->powerMode || !it->sendCmdEnable ||
            sent.count(it.key()) != 0)
            continue;
        callCamera(it.key(), call);
    }
}

// Stores the new value, sends it and rolls back if the current camera refuses. value and the cache
// hold the window's index, cameraValue and oldCameraValue the same settings as the camera knows
// them. Ternary_False has two meanings: the value was already set and nothing was sent, or the
// camera refused it.
Ternary DeviceAdapter::runSetter(const char* member, std::atomic<int>& cache, int value,
                                 quint32 cameraValue, quint32 oldCameraValue, RecordField record,
                                 uint8_t (*call)(int, const char*, int*),
                                 const std::function<void(int)>& changed,
                                 const std::function<void(int)>& succeeded) {
    trace(member);
    const int old = cache.load();
    if (value == old)
        return Ternary_False;
    // Stored before the call, because the camera's change event may arrive while the call is still
    // running.
    cache.store(value);
    const QString uuid = currentUuid();
    auto send = [&](const char* uuid8) { return call(int(cameraValue), uuid8, nullptr); };
    const uint8_t result = callCamera(uuid, send);
    // The other cameras get the command whether or not the current one took it. Only the current
    // camera's result decides between success and rollback.
    mirrorCall(uuid, send);
    if (result == 1) {
        if (succeeded)
            succeeded(value);
        // The camera's own change event finds the value already stored and stays silent: the
        // window learns of the user's choice from this signal, the last one.
        changed(value);
        return Ternary_True;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    // The record takes the camera's form of the old value, the cache below takes the index.
    // Settings without a record pass NoRecord.
    if (record != NoRecord)
        writeRecordCurrent(record, oldCameraValue);
    cache.store(old);
    // The window may already show the refused choice; this signal puts it back to the old one.
    changed(old);
    return Ternary_False;
}

// Puts a camera value back as the current one in the record the field belongs to. The record is
// copied, changed in one slot and published whole, so readers never see it half written. Only the
// low 16 bits are kept.
void DeviceAdapter::writeRecordCurrent(RecordField field, quint32 cameraValue) {
    CaptureState& c = d_->capture;
    const auto v = uint16_t(cameraValue);
    if (field == SelfTimerRecord || field == SelfTimerCustomRecord) {
        KRV_STRUCT_SELFTIMER_CAPA next = c.selfTimerRecord.copy();
        // Both self-timer fields share one record: slot 0 is SelfTimerRecord, slot 1
        // SelfTimerCustomRecord.
        next.current[field == SelfTimerRecord ? 0 : 1] = v;
        // The empty function means that no signal follows; runSetter tells the window itself.
        publishGroup(c.selfTimerRecord, next, [] {});
        return;
    }
    int slot = -1;
    switch (field) {
        case ModePosRecord:
            slot = kCmModePos;
            break;
        case IntelligentAutoRecord:
            slot = kCmIntelligentAuto;
            break;
        case CustomSetRecord:
            slot = kCmCustom;
            break;
        case CreativeFilterRecord:
            slot = kCmCreative;
            break;
        case PhotoExposureRecord:
            slot = kCmPhotoExposure;
            break;
        // A field without a slot here changes nothing.
        default:
            return;
    }
    KRV_STRUCT_CAMERAMODE_CAPA next = c.cameraModeRecord.copy();
    next.current[slot] = v;
    publishGroup(c.cameraModeRecord, next, [] {});
}

// Replaces a set of choices and emits countSignal only if the number of choices changed.
// countSignal may be null for a set that has no such signal.
void DeviceAdapter::publishChoices(Choice choice, const Choices& next,
                                   void (DeviceAdapter::*countSignal)()) {
    CacheGroup<Choices>& group = d_->capture.choice(choice);
    // Compared before publishing, since afterwards the newest entry would be next itself.
    const bool countChanged = group.newest()->count != next.count;
    publishGroup(group, next, [this, countChanged, countSignal] {
        if (countChanged && countSignal != nullptr)
            Q_EMIT(this->*countSignal)();
    });
}

// The range check and the read use the same snapshot, so a set published in between cannot make
// the index invalid. A negative feature is refused before the cast to size_t, which would turn it
// into a huge number.
Ternary DeviceAdapter::choiceFlag(Choice choice, int feature) const {
    const auto snapshot = d_->capture.choice(choice).view();
    if (feature < 0 || size_t(feature) >= snapshot->flags.size())
        return Ternary_False;
    return snapshot->flags[size_t(feature)] ? Ternary_True : Ternary_False;
}

int DeviceAdapter::choiceCount(Choice choice) const {
    return d_->capture.choice(choice).view()->count;
}

void DeviceAdapter::storeIndex(std::atomic<int>& cache, int value,
                               void (DeviceAdapter::*changed)(int)) {
    // The exchange stores and compares in one step, so two threads storing the same new value
    // raise one signal, not two.
    if (cache.exchange(value) != value)
        onGui([this, changed, value] { Q_EMIT(this->*changed)(value); });
}

// --- the bodies of the member table ----------------------------------------------------------

namespace {
// The conversion of a setting held as a camera value.
constexpr std::span<const quint32> kRaw{};
// An empty table, as kRaw is, means that the index already is the camera value: 5 stays 5. Any
// other table translates it.
quint32 toCamera(std::span<const quint32> table, int index) {
    return table.empty() ? quint32(index) : tables::toCameraValue(table, index);
}
}  // namespace

// The two kinds of KT_B_SETTING. KT_POSTED queues a request and returns; KT_SYNC runs the setter
// on the caller's thread, which waits for the camera's answer.
#define KT_POSTED(Write, member, code) postRequest(qint32(code), int(value))
#define KT_SYNC(Write, member, code) member(int(value))

// Makes the getter, the property's Write function, the setter that talks to the camera, and its
// posted _Start form. Table names are looked up in the tables namespace. The old value is
// converted as well, because runSetter needs it in camera form to restore the record. okSignal is
// pasted into a KT_OK_SIGNAL_ name, so a new one needs its own define below.
#define KT_B_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, \
                     okSignal)                                                               \
    Type DeviceAdapter::prop() const {                                                       \
        return Type(d_->capture.prop.load());                                                \
    }                                                                                        \
    void DeviceAdapter::Write(Type value) {                                                  \
        kind(Write, member, code);                                                           \
    }                                                                                        \
    Ternary DeviceAdapter::member(int value) {                                               \
        using namespace tables;                                                              \
        const int old = d_->capture.prop.load();                                             \
        return runSetter(                                                                    \
            #member, d_->capture.prop, value, toCamera(table, value), toCamera(table, old),  \
            record, &::exportName,                                                           \
            [this](int v) { onGui([this, v] { Q_EMIT prop##Changed(Type(v)); }); },          \
            KT_OK_SIGNAL_##okSignal);                                                        \
    }                                                                                        \
    Ternary DeviceAdapter::member##_Start(int value) {                                       \
        return postRequest(qint32(code), value);                                             \
    }
// A null pointer makes an empty std::function, which runSetter skips.
#define KT_OK_SIGNAL_noSignal nullptr
// Runs directly on the setter's thread, unlike the signals below, which go through onGui.
#define KT_OK_SIGNAL_isoSet [this](int v) { followIsoForAuto(v); }
// This and the defines below add a second signal that is raised only when the camera accepted the
// value, ahead of the property's own Changed signal. A rollback raises only the latter.
#define KT_OK_SIGNAL_reflectFocusMode \
    [this](int v) { onGui([this, v] { Q_EMIT reflectFocusMode(v); }); }
#define KT_OK_SIGNAL_intelligentAutoModeInnerChanged \
    [this](int v) { onGui([this, v] { Q_EMIT intelligentAutoModeInnerChanged(v); }); }
#define KT_OK_SIGNAL_meteringModeInnerChanged \
    [this](int v) { onGui([this, v] { Q_EMIT meteringModeInnerChanged(v); }); }
#define KT_OK_SIGNAL_autoFocusModeInnerChanged \
    [this](int v) { onGui([this, v] { Q_EMIT autoFocusModeInnerChanged(v); }); }
#define KT_OK_SIGNAL_whiteBalanceInnerChanged \
    [this](int v) { onGui([this, v] { Q_EMIT whiteBalanceInnerChanged(v); }); }

// For settings whose member(int) is written by hand: the macro makes only the getter and the two
// ways of posting the request.
#define KT_B_BY_HAND(Type, prop, Write, member, code, init) \
    Type DeviceAdapter::prop() const {                      \
        return Type(d_->capture.prop.load());               \
    }                                                       \
    void DeviceAdapter::Write(Type value) {                 \
        postRequest(qint32(code), int(value));              \
    }                                                       \
    Ternary DeviceAdapter::member##_Start(int value) {      \
        return postRequest(qint32(code), value);            \
    }
// A second Write function for a setting: it posts a request and has no getter or cache of its own.
#define KT_B_ALIAS(Type, alias, Write, prop, code) \
    void DeviceAdapter::Write(Type value) {        \
        postRequest(qint32(code), int(value));     \
    }
// A value kept by the program alone: writing it sends nothing to the camera, and writing the same
// value again raises no signal.
#define KT_B_VALUE(Type, prop, Write, init)                        \
    Type DeviceAdapter::prop() const {                             \
        return Type(d_->capture.prop.load());                      \
    }                                                              \
    void DeviceAdapter::Write(Type value) {                        \
        if (d_->capture.prop.exchange(int(value)) != int(value))   \
            onGui([this, value] { Q_EMIT prop##Changed(value); }); \
    }
// Read-only for the windows: no Write function is made.
#define KT_B_STATUS(Type, prop, init)   \
    Type DeviceAdapter::prop() const {  \
        return d_->capture.prop.load(); \
    }
// For values held in a group and not in an atomic: the getter returns the current view, and Write
// moves its own copy into storeShown.
#define KT_B_SHOWN(Type, prop, Write, init)                                            \
    Type DeviceAdapter::prop() const {                                                 \
        return d_->capture.prop.view();                                                \
    }                                                                                  \
    void DeviceAdapter::Write(Type value) {                                            \
        storeShown(d_->capture.prop, std::move(value), &DeviceAdapter::prop##Changed); \
    }
#define KT_B_CAPABILITY(member, code)         \
    Ternary DeviceAdapter::member##_Start() { \
        return postRequest(qint32(code));     \
    }
// flags is the upper limit of the features a window may ask for. With 4, feature 4 gives
// Ternary_False here, while -1 passes this test and is refused in choiceFlag.
#define KT_B_CHOICES(prop, flags, countSignal)                                            \
    Ternary DeviceAdapter::prop##Capability(int feature) {                                \
        return feature < (flags) ? choiceFlag(KT_CHOICE_##prop, feature) : Ternary_False; \
    }                                                                                     \
    int DeviceAdapter::prop##CapabilityNum() {                                            \
        return choiceCount(KT_CHOICE_##prop);                                             \
    }
// Leads from the property name to its Choice. The names cannot be pasted together because their
// capitals differ, as in afmfMode and AFMFMode. A KT_B_CHOICES entry without a line here does not
// compile.
#define KT_CHOICE_shutterSpeed Choice::ShutterSpeed
#define KT_CHOICE_iso Choice::Iso
#define KT_CHOICE_recordingMode Choice::RecordingMode
#define KT_CHOICE_intelligentAutoMode Choice::IntelligentAutoMode
#define KT_CHOICE_creativeControlFilter Choice::CreativeControlFilter
#define KT_CHOICE_custom3Set Choice::Custom3Set
#define KT_CHOICE_photoExposure Choice::PhotoExposure
#define KT_CHOICE_driveMode Choice::DriveMode
#define KT_CHOICE_intervalMode Choice::IntervalMode
#define KT_CHOICE_selfTimer Choice::SelfTimer
#define KT_CHOICE_selfTimerCustom Choice::SelfTimerCustom
#define KT_CHOICE_burstSpeed Choice::BurstSpeed
#define KT_CHOICE_meteringMode Choice::MeteringMode
#define KT_CHOICE_exTelecon Choice::ExTelecon
#define KT_CHOICE_focusMode Choice::FocusMode
#define KT_CHOICE_autoFocusMode Choice::AutoFocusMode
#define KT_CHOICE_customMulti Choice::CustomMulti
#define KT_CHOICE_afmfMode Choice::AFMFMode
#define KT_CHOICE_mfAssistMode Choice::MFAssistMode
#define KT_CHOICE_pinpointMode Choice::PinpointMode
#define KT_CHOICE_lvMagMode Choice::LVMagMode
#define KT_CHOICE_focusSelect Choice::FocusSelect
#define KT_CHOICE_whiteBalance Choice::WhiteBalance
#define KT_CHOICE_whiteBalanceKSet Choice::WhiteBalanceKSet

// The tables expand here into the function bodies, so every macro they use must be defined above.
// The picture table takes no KT_B_SHOWN.
KT_CAPTURE_MEMBERS(KT_B_SETTING, KT_B_BY_HAND, KT_B_ALIAS, KT_B_VALUE, KT_B_STATUS, KT_B_CAPABILITY,
                   KT_B_CHOICES, KT_B_SHOWN)
KT_PICTURE_MEMBERS(KT_B_SETTING, KT_B_BY_HAND, KT_B_ALIAS, KT_B_VALUE, KT_B_STATUS, KT_B_CAPABILITY,
                   KT_B_CHOICES)

}  // namespace karvotether
