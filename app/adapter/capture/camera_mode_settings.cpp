// Camera mode, drive and timers of the current camera: the capability walks, the getters, the
// drive/interval coupling, the interval and 4K/6K setters and the queries that are not rows of
// the member table.
#include <krvptpif.h>

#include <cstring>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// These are positions in the drive-mode and interval-mode tables, not camera values. The camera
// reports drive mode 4 for both kinds of interval shooting; interval mode 1 is what turns it into
// 11 here.
constexpr int kDmInterval = 4;
constexpr int kDmKomadori = 11;
constexpr int kIntmKomadori = 1;

}  // namespace

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_GetCapability() {
    trace("adp_KRV_func_api_CameraMode_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_CAMERAMODE_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_CameraMode_GetCapability(record.get(), u, nullptr);
    });
    // Runs whether or not the capability read succeeded. After a failed read its result becomes
    // the answer; after a successful one its result is not used.
    const Ternary recInfo = adp_KRV_func_api_Get_Rec_Info();
    if (ok != 1)
        return recInfo;
    CaptureState& c = d_->capture;
    const KRV_STRUCT_CAMERAMODE_CAPA& r = *record;
    // The raw record is kept because the single getters below patch one slot of it at a time, and
    // adp_KRV_func_api_Get_4K6K_Info takes the 4K type from it.
    publishGroup(c.cameraModeRecord, r, [] {});

    Choices drive = markedChoices(r.list[kCmDrive], tables::kDriveMode);
    // Frame-by-frame is offered together with the interval drive mode for now.
    // adp_KRV_func_api_IntervalInfo_GetCapability then takes away whichever of the two the
    // camera's interval modes do not support.
    if (drive.flags[kDmInterval])
        drive.flags[kDmKomadori] = true;
    publishChoices(Choice::DriveMode, drive, &DeviceAdapter::driveModeFlgNumChanged);
    publishChoices(Choice::RecordingMode, markedChoices(r.list[kCmModePos], tables::kRecordingMode),
                   &DeviceAdapter::recordingModeCapabilityFlgNumChanged);
    publishChoices(Choice::CreativeControlFilter,
                   markedChoices(r.list[kCmCreative], tables::kCreativeControlFilter),
                   &DeviceAdapter::creativeControlFilterFlgNumChanged);
    publishChoices(Choice::IntelligentAutoMode,
                   markedChoices(r.list[kCmIntelligentAuto], tables::kIntelligentAutoMode),
                   &DeviceAdapter::intelligentAutoModeFlgNumChanged);

    // A 4K mode marks the type part of every pair that has it.
    Choices types;
    // The count comes from the camera, so it is bounded by the size of the list before it is used
    // as a loop limit.
    const int typeCount = qBound(0, int(r.list[kCm4kMode].count), kValueListSize);
    for (int i = 0; i < typeCount; ++i) {
        const int value = r.list[kCm4kMode].values[i];
        types.values[size_t(i)] = value;
        // The search does not stop at the first match, because several pairs can share one type
        // and differ in rate: a type found in pairs 0 and 2 marks both flags.
        for (int pair = 0; pair < int(tables::kPicture4K6K.size()); ++pair) {
            if (tables::picture4K6KType(pair) == value)
                types.flags[size_t(pair)] = true;
        }
    }
    types.count = r.list[kCm4kMode].count;
    publishChoices(Choice::Picture4K6KType, types, &DeviceAdapter::picture4K6KTypeFlgNumChanged);

    publishChoices(Choice::Custom3Set, markedChoices(r.list[kCmCustom], tables::kCustom3Set),
                   &DeviceAdapter::custom3SetFlgNumChanged);
    publishChoices(Choice::PhotoExposure,
                   markedChoices(r.list[kCmPhotoExposure], tables::kPhotoExposure),
                   &DeviceAdapter::photoExposureFlgNumChanged);
    storeIndex(c.photoExposure, indexOf(tables::kPhotoExposure, r.current[kCmPhotoExposure]),
               &DeviceAdapter::photoExposureChanged);

    // No camera list is consulted for the scene guide: all scenes are offered after each
    // successful walk.
    for (auto& flag : d_->sceneGuideSceneFlags)
        flag = true;

    const int driveIndex = indexOf(tables::kDriveMode, r.current[kCmDrive]);
    // Read before the drive mode is stored below, so the burst speeds are up to date by the time
    // driveModeChanged is sent. A failure here does not fail the walk.
    adp_KRV_func_api_RecInfo_BurstBracket_GetCapability();
    int drive_ = driveIndex;
    // The table index 4 alone does not say which kind of interval shooting is on. The cached
    // interval mode decides: 1 stores 11, anything else stores 4.
    if (driveIndex == kDmInterval)
        drive_ = c.intervalMode.load() == kIntmKomadori ? kDmKomadori : kDmInterval;
    storeIndex(c.driveMode, drive_, &DeviceAdapter::driveModeChanged);

    storeIndex(c.custom3Set, indexOf(tables::kCustom3Set, r.current[kCmCustom]),
               &DeviceAdapter::custom3SetChanged);
    storeIndex(c.recordingMode, indexOf(tables::kRecordingMode, r.current[kCmModePos]),
               &DeviceAdapter::recordingModeChanged);
    storeIndex(c.creativeControlFilter,
               indexOf(tables::kCreativeControlFilter, r.current[kCmCreative]),
               &DeviceAdapter::creativeControlFilterChanged);
    storeIndex(c.intelligentAutoMode,
               indexOf(tables::kIntelligentAutoMode, r.current[kCmIntelligentAuto]),
               &DeviceAdapter::intelligentAutoModeChanged);
    // A pair is found from the type and the record format together. The type comes from this
    // record, the format from the cache that adp_KRV_func_api_Get_4K6K_Info fills.
    storeIndex(c.picture4K6K, tables::picture4K6KIndex(r.current[kCm4kMode], c.recFormat.load()),
               &DeviceAdapter::picture4K6KChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_BurstBracket_GetCapability() {
    trace("adp_KRV_func_api_RecInfo_BurstBracket_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_BURSTBRACKET_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_BurstBracket_GetCapability, *record))
        return Ternary_False;
    // The choices are published before the current index, so that by the time burstSpeedChanged is
    // handled the list it points into is the new one.
    publishChoices(Choice::BurstSpeed, markedChoices(record->burst, tables::kBurstSpeed),
                   &DeviceAdapter::burstSpeedFlgNumChanged);
    storeIndex(d_->capture.burstSpeed, indexOf(tables::kBurstSpeed, record->current_burst),
               &DeviceAdapter::burstSpeedChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_SelfTimer_GetCapability() {
    trace("adp_KRV_func_api_RecInfo_SelfTimer_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_SELFTIMER_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_SelfTimer_GetCapability, *record))
        return Ternary_False;
    CaptureState& c = d_->capture;
    // Entry 0 of the lists and current values is the self timer and entry 1 the custom one; both
    // are read from this one record.
    publishGroup(c.selfTimerRecord, *record, [] {});
    publishChoices(Choice::SelfTimer, markedChoices(record->list[0], tables::kSelfTimer),
                   &DeviceAdapter::selfTimerFlgNumChanged);
    publishChoices(Choice::SelfTimerCustom,
                   markedChoices(record->list[1], tables::kSelfTimerCustom),
                   &DeviceAdapter::selfTimerCustomFlgNumChanged);
    storeIndex(c.selfTimer, indexOf(tables::kSelfTimer, record->current[0]),
               &DeviceAdapter::selfTimerChanged);
    storeIndex(c.selfTimerCustom, indexOf(tables::kSelfTimerCustom, record->current[1]),
               &DeviceAdapter::selfTimerCustomChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_IntervalInfo_GetCapability() {
    trace("adp_KRV_func_api_IntervalInfo_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_INTERVAL_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_IntervalInfo_GetCapability, *record))
        return Ternary_False;
    const Choices interval = markedChoices(record->mode, tables::kIntervalMode);
    publishChoices(Choice::IntervalMode, interval, &DeviceAdapter::intervalModeFlgNumChanged);
    // The interval and frame-by-frame drive modes are offered only with their interval mode.
    Choices drive = d_->capture.choice(Choice::DriveMode).copy();
    // Flags are only ever taken away here, so a drive mode the camera-mode walk did not mark stays
    // unmarked. With interval mode 0 offered and 1 not, index 4 keeps its flag and 11 loses it. A
    // flag withdrawn here comes back when that walk runs again, so the walk belongs before this
    // read.
    drive.flags[kDmInterval] = drive.flags[kDmInterval] && interval.flags[0];
    drive.flags[kDmKomadori] = drive.flags[kDmKomadori] && interval.flags[1];
    publishChoices(Choice::DriveMode, drive, &DeviceAdapter::driveModeFlgNumChanged);
    // Comes after the drive choices because it may also move the drive mode between 4 and 11.
    setIntervalModeValue(indexOf(tables::kIntervalMode, record->current_mode));
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_Metering_GetCapability() {
    trace("adp_KRV_func_api_RecInfo_Metering_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_METERING_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_RecInfo_Metering_GetCapability(record.get(), u, nullptr);
    });
    // HLG support is withdrawn first, whatever the read gives.
    Choices hlg;
    // exchange returns the previous value, so the signal is sent only if support was on. A camera
    // that still has HLG therefore produces false here and true again further down.
    if (d_->pscSupportHLG.exchange(false))
        onGui([this] { Q_EMIT pscSupportHLGChanged(false); });
    d_->pscEnableHLG = false;
    if (ok != 1) {
        // The list is still empty at this point, so publishing it removes the types of the
        // previous read. The null pointer means that no signal goes with it.
        publishChoices(Choice::HlgShootingType, hlg, nullptr);
        return Ternary_False;
    }
    publishChoices(Choice::MeteringMode, markedChoices(record->list[0], tables::kMeteringMode),
                   &DeviceAdapter::meteringModeFlgNumChanged);
    publishChoices(Choice::ExTelecon, markedChoices(record->list[1], tables::kExTelecon),
                   &DeviceAdapter::exTeleconFlgNumChanged);
    const KRV_STRUCT_CAPA_ENUM_LIST& types = record->list[3];
    // Support needs just a valid list, while enabling also needs an entry in it: a valid but empty
    // list sets pscSupportHLG, leaves pscEnableHLG false and gives shooting type 0.
    if (types.valid != 0 && !d_->pscSupportHLG.exchange(true))
        onGui([this] { Q_EMIT pscSupportHLGChanged(true); });
    // A camera without HLG types (no list, or an empty one) shoots without HLG.
    int hlgType = 0;
    if (types.valid != 0 && types.count != 0) {
        d_->pscEnableHLG = true;
        const int n = qBound(0, int(types.count), kValueListSize);
        for (int i = 0; i < n; ++i) {
            // The type number is itself the index of its flag. The limit of 3 matches the four
            // per-camera flags written below; a higher type is passed over.
            if (types.values[i] <= 3)
                hlg.flags[types.values[i]] = true;
        }
        hlg.count = types.count;
        hlgType = record->current[3];
    }
    // The signal and the new copy mask are needed only when the shooting type really changed,
    // including a fall back to 0 on a camera without HLG types.
    if (d_->pscHlgShootingType.exchange(hlgType) != hlgType) {
        onGui([this, hlgType] { Q_EMIT hlgShootingTypeChanged(uint(hlgType)); });
        updateCopyPcMask();
    }
    publishChoices(Choice::HlgShootingType, hlg, nullptr);
    {
        // The per-camera HLG flags that hlgShootingTypeCapability answers from.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        // A camera that is not in the map is passed over: find() adds no entry. The map mutex is
        // held until the flags, the support and the enable value are all written, so that a reader
        // holding it sees them together.
        auto it = d_->connectedCameras.find(currentUuid());
        if (it != d_->connectedCameras.end()) {
            for (int i = 0; i < 4; ++i)
                it->hlgTypes[i] = hlg.flags[size_t(i)];
            it->supportHLG = d_->pscSupportHLG.load();
            it->enableHLG = d_->pscEnableHLG.load();
        }
    }
    storeIndex(d_->capture.meteringMode, indexOf(tables::kMeteringMode, record->current[0]),
               &DeviceAdapter::meteringModeChanged);
    storeIndex(d_->capture.exTelecon, indexOf(tables::kExTelecon, record->current[1]),
               &DeviceAdapter::exTeleconChanged);
    return Ternary_True;
}

// --- getters ---------------------------------------------------------------------------------

#define KT_MODE_GETTER(member, exportName, slot, table, prop)                                 \
    Ternary DeviceAdapter::member() {                                                         \
        trace(#member);                                                                       \
        int value = 0;                                                                        \
        if (callCamera(currentUuid(),                                                         \
                       [&](const char* u) { return ::exportName(&value, u, nullptr); }) != 1) \
            return Ternary_False;                                                             \
        KRV_STRUCT_CAMERAMODE_CAPA next = d_->capture.cameraModeRecord.copy();                \
        next.current[slot] = uint16_t(value);                                                 \
        publishGroup(d_->capture.cameraModeRecord, next, [] {});                              \
        storeIndex(d_->capture.prop, indexOf(tables::table, quint32(uint16_t(value))),        \
                   &DeviceAdapter::prop##Changed);                                            \
        return Ternary_True;                                                                  \
    }
// Each row reads one value, puts it into its slot of a copy of the kept record, publishes that and
// then stores the table index. A failed read changes nothing. Slot and table lookup both use the
// low 16 bits, so they cannot disagree about the value.
KT_MODE_GETTER(adp_KRV_func_api_CameraMode_Get_Mode_Pos, KRV_func_api_CameraMode_Get_Mode_Pos,
               kCmModePos, kRecordingMode, recordingMode)
KT_MODE_GETTER(adp_KRV_func_api_CameraMode_Get_iA_Mode, KRV_func_api_CameraMode_Get_iA_Mode,
               kCmIntelligentAuto, kIntelligentAutoMode, intelligentAutoMode)
KT_MODE_GETTER(adp_KRV_func_api_CameraMode_Get_CreativeMode,
               KRV_func_api_CameraMode_Get_CreativeMode, kCmCreative, kCreativeControlFilter,
               creativeControlFilter)
KT_MODE_GETTER(adp_KRV_func_api_CameraMode_Get_C3_Param, KRV_func_api_CameraMode_Get_C3_Param,
               kCmCustom, kCustom3Set, custom3Set)
KT_MODE_GETTER(adp_KRV_func_api_CameraMode_Get_Exposure_Param,
               KRV_func_api_CameraMode_Get_Exposure_Param, kCmPhotoExposure, kPhotoExposure,
               photoExposure)
#undef KT_MODE_GETTER

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_Get_4k_Mode() {
    trace("adp_KRV_func_api_CameraMode_Get_4k_Mode");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_CameraMode_Get_4k_Mode, value))
        return Ternary_False;
    KRV_STRUCT_CAMERAMODE_CAPA next = d_->capture.cameraModeRecord.copy();
    next.current[kCm4kMode] = uint16_t(value);
    publishGroup(d_->capture.cameraModeRecord, next, [] {});
    // This getter cannot be a row of the macro above, since its index depends on a second value:
    // the record format cached from the 4K/6K information.
    storeIndex(d_->capture.picture4K6K,
               tables::picture4K6KIndex(value, d_->capture.recFormat.load()),
               &DeviceAdapter::picture4K6KChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_Get_DriveMode() {
    // Without a pointer the cached drive mode is updated. With one, the answer goes to the caller
    // and the cache is left alone.
    return adp_KRV_func_api_CameraMode_Get_DriveMode(nullptr, QString());
}

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_Get_DriveMode(int* pDriveMode) {
    // An empty uuid stands for the current camera.
    return adp_KRV_func_api_CameraMode_Get_DriveMode(pDriveMode, QString());
}

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_Get_DriveMode(int* pDriveMode,
                                                                 const QString& device_uuid) {
    trace("adp_KRV_func_api_CameraMode_Get_DriveMode");
    // The current uuid is taken once, so the camera that is read and the comparison further down
    // refer to the same one.
    const QString current = currentUuid();
    const QString uuid = device_uuid.isEmpty() ? current : device_uuid;
    int value = 0;
    if (callCamera(uuid, [&](const char* u) {
            return KRV_func_api_CameraMode_Get_DriveMode(&value, u, nullptr);
        }) != 1)
        return Ternary_False;
    const int index = indexOf(tables::kDriveMode, quint32(uint16_t(value)));
    if (pDriveMode == nullptr) {
        KRV_STRUCT_CAMERAMODE_CAPA next = d_->capture.cameraModeRecord.copy();
        next.current[kCmDrive] = uint16_t(value);
        publishGroup(d_->capture.cameraModeRecord, next, [] {});
        // The camera's 4 does not say which kind of interval is on. In interval mode 1 it is not
        // stored, since it would replace an 11 in the drive mode; the raw record above has been
        // updated either way.
        if (index == kDmInterval && d_->capture.intervalMode.load() == kIntmKomadori)
            return Ternary_True;
        storeIndex(d_->capture.driveMode, index, &DeviceAdapter::driveModeChanged);
        return Ternary_True;
    }
    // Any drive mode other than interval stands on its own and needs no look at the interval mode.
    if (index != kDmInterval) {
        *pDriveMode = index;
    } else if (uuid == current) {
        if (d_->capture.intervalMode.load() != kIntmKomadori)
            *pDriveMode = index;
    } else {
        // Another camera (file reception names its files by it): its own interval mode
        // decides; when it cannot be read, the camera reports the interval drive mode.
        unsigned short mode = 0;
        const uint8_t ok = callCamera(uuid, [&](const char* u) {
            return KRV_func_api_IntervalInfo_Get_Interval_Mode(&mode, u, nullptr);
        });
        *pDriveMode = ok == 1 && mode == kIntmKomadori ? kDmKomadori : kDmInterval;
    }
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_IntervalInfo_Get_Interval_Mode() {
    trace("adp_KRV_func_api_IntervalInfo_Get_Interval_Mode");
    unsigned short value = 0;
    if (!readCurrent(*this, &::KRV_func_api_IntervalInfo_Get_Interval_Mode, value))
        return Ternary_False;
    // Goes through the shared setter, not straight to storeIndex, so that a change of interval
    // mode also moves the drive mode.
    setIntervalModeValue(indexOf(tables::kIntervalMode, value));
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_MeteringInfo_Get_Mode() {
    trace("adp_KRV_func_api_MeteringInfo_Get_Mode");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_MeteringInfo_Get_Mode, value))
        return Ternary_False;
    storeIndex(d_->capture.meteringMode, indexOf(tables::kMeteringMode, quint32(uint16_t(value))),
               &DeviceAdapter::meteringModeChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_ExTelecon_Get_Cfg() {
    trace("adp_KRV_func_api_RecInfo_ExTelecon_Get_Cfg");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_ExTelecon_Get_Cfg, value))
        return Ternary_False;
    storeIndex(d_->capture.exTelecon, indexOf(tables::kExTelecon, quint32(uint16_t(value))),
               &DeviceAdapter::exTeleconChanged);
    return Ternary_True;
}

// --- setters written by hand -----------------------------------------------------------------

void DeviceAdapter::setIntervalModeValue(int value) {
    CaptureState& c = d_->capture;
    // An unchanged value ends here, without a signal and without touching the drive mode.
    // adp_KRV_func_api_IntervalInfo_Set_Mode has to work around this early return.
    if (c.intervalMode.exchange(value) == value)
        return;
    onGui([this, value] { Q_EMIT intervalModeChanged(value); });
    const int drive = c.driveMode.load();
    // The coupling applies only while an interval kind is active: a camera in any other drive mode
    // keeps it when its interval mode changes.
    if (drive != kDmInterval && drive != kDmKomadori)
        return;
    // Interval mode 0 selects drive mode 4 and interval mode 1 selects 11; any other value leaves
    // the drive mode as it is.
    if (value == 0)
        storeIndex(c.driveMode, kDmInterval, &DeviceAdapter::driveModeChanged);
    else if (value == kIntmKomadori)
        storeIndex(c.driveMode, kDmKomadori, &DeviceAdapter::driveModeChanged);
}

Ternary DeviceAdapter::adp_KRV_func_api_IntervalInfo_Set_Mode(int value) {
    trace("adp_KRV_func_api_IntervalInfo_Set_Mode");
    CaptureState& c = d_->capture;
    const int old = c.intervalMode.load();
    // Ternary_False here means that nothing was sent, not that the camera refused, and no error is
    // announced.
    if (value == old)
        return Ternary_False;
    c.intervalMode.store(value);
    // Callers pass a table index, but the camera takes its own value, so the index is translated
    // before sending.
    const int cameraValue = int(cameraValueOf(tables::kIntervalMode, value));
    auto send = [&](const char* u) {
        return KRV_func_api_IntervalInfo_Set_Mode(cameraValue, u, nullptr);
    };
    const QString uuid = currentUuid();
    const uint8_t result = callCamera(uuid, send);
    // The same command is passed on whatever the first result was, and its own outcome does not
    // affect the answer.
    mirrorCall(uuid, send);
    if (result == 1) {
        // Told now, with the drive mode it moves: the camera's report finds it stored already.
        c.intervalMode.store(old);
        // The old value was put back just above so that this call sees a change. With the new
        // value still stored, its exchange would find them equal and return before sending the
        // signal or moving the drive mode.
        setIntervalModeValue(value);
        return Ternary_True;
    }
    // The refused value is still stored at this point, so going back to the old one counts as a
    // change and intervalModeChanged(old) resets whatever shows the mode.
    onGui([this] { Q_EMIT settingErrorNotify(); });
    // Back through the coupling, so that the drive mode follows the old interval mode too.
    setIntervalModeValue(old);
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_CameraMode_Set_4k_Mode(int value) {
    trace("adp_KRV_func_api_CameraMode_Set_4k_Mode");
    // An index outside the pairs names no camera value: nothing is sent.
    if (value < 0 || value >= int(tables::kPicture4K6K.size()))
        return Ternary_False;
    CaptureState& c = d_->capture;
    const int old = c.picture4K6K.load();
    if (value == old)
        return Ternary_False;
    c.picture4K6K.store(value);
    // One index stands for a type and a rate, which the camera takes in two separate commands, the
    // type first. The second is sent even when the first failed.
    const int type = tables::picture4K6KType(value);
    const int format = tables::picture4K6KRate(value);
    const QString uuid = currentUuid();
    const uint8_t first = callCamera(
        uuid, [&](const char* u) { return KRV_func_api_CameraMode_Set_4k_Mode(type, u, nullptr); });
    const uint8_t second = callCamera(uuid, [&](const char* u) {
        return KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param(format, u, nullptr);
    });
    // Both commands are repeated in the same order, but the value returned is that of the second.
    mirrorCall(uuid, [&](const char* u) {
        KRV_func_api_CameraMode_Set_4k_Mode(type, u, nullptr);
        return KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param(format, u, nullptr);
    });
    // Success needs both commands, because either one alone does not make up the chosen pair.
    if (first == 1 && second == 1) {
        onGui([this, value] { Q_EMIT picture4K6KChanged(value); });
        return Ternary_True;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    c.picture4K6K.store(old);
    // The old index is announced again although it was never announced as changed, so that a
    // control already showing the refused choice returns to it.
    onGui([this, old] { Q_EMIT picture4K6KChanged(old); });
    return Ternary_False;
}

void DeviceAdapter::setDriveModeValue(int value) {
    // Changes the cached value and sends no camera command.
    storeIndex(d_->capture.driveMode, value, &DeviceAdapter::driveModeChanged);
}

void DeviceAdapter::setSceneGuideScene(int value) {
    // Setting the scene it already has is silent, since exchange returns the previous value.
    if (d_->sceneGuideScene.exchange(value) != value)
        onGui([this] { Q_EMIT sceneGuideSceneChanged(); });
}

// --- queries ---------------------------------------------------------------------------------

bool DeviceAdapter::isExpMovieMode() {
    const int mode = d_->capture.recordingMode.load();
    // The shot-mode status decides which recording modes count. Recording mode 3 is true with
    // status 1 or 2 but false with -1, where only 5 and 10 count; any other status gives false.
    switch (d_->capture.shotModeStatus.load()) {
        case -1:
            return mode == 5 || mode == 10;  // RM_CreativeVideo, RM_SQMotion
        case 1:
        case 2:
            return mode >= 1 && mode <= 4;  // program, aperture, shutter, manual
        default:
            return false;
    }
}

Ternary DeviceAdapter::creativeControlFilterRatinCapability(int feature) {
    return creativeControlFilterCapability(feature);
}
int DeviceAdapter::creativeControlFilterRatinCapabilityNum() {
    return creativeControlFilterCapabilityNum();
}
Ternary DeviceAdapter::custom4SetCapability(int feature) {
    // Custom sets 4 and 5 have no choices of their own: their capability and count are those of
    // set 3, so a change to its list shows in all three.
    return custom3SetCapability(feature);
}
int DeviceAdapter::custom4SetCapabilityNum() {
    return custom3SetCapabilityNum();
}
Ternary DeviceAdapter::custom5SetCapability(int feature) {
    return custom3SetCapability(feature);
}
int DeviceAdapter::custom5SetCapabilityNum() {
    return custom3SetCapabilityNum();
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_4K6K_Info() {
    trace("adp_KRV_func_api_Get_4K6K_Info");
    KRV_STRUCT_4K6K_INFO info;
    std::memset(&info, 0, sizeof info);
    callCamera(currentUuid(),
               [&](const char* u) { return KRV_func_api_Get_4K6K_Info(&info, u, nullptr); });
    CaptureState& c = d_->capture;
    const int format = info.rec_format.value;
    const int focus = info.focus_select.value;
    // Kept for the other places that work out the pair index: the camera-mode walk and the 4K mode
    // getter both read recFormat.
    c.recFormat = format;
    c.focusSelectValue = focus;
    // The information read here has the format but the type comes from the last published
    // camera-mode record, so the pair is right only once that record has been read.
    const int type = c.cameraModeRecord.newest()->current[kCm4kMode];
    storeIndex(c.picture4K6K, tables::picture4K6KIndex(type, format),
               &DeviceAdapter::picture4K6KChanged);
    storeIndex(c.focusSelect, indexOf(tables::kFocusSelect, quint32(focus)),
               &DeviceAdapter::focusSelectChanged);
    return Ternary_True;
}

}  // namespace karvotether
