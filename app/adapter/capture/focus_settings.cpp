// Focus settings of the current camera: the AF configuration walk (AF mode, AF area with the
// custom pattern that decides which custom area is offered, subject recognition, the AF-frame
// colour), the AF/MF settings with their synchronous WRITE accessors, and 4K/6K photo's
// recording format and focus selection.
#include <krvptpif.h>

#include <cstring>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Slots of the AF configuration record (items 0x02000071 to 0x02000079).
enum AfConfigSlot {
    // A slot is the item's offset from 0x02000071, so the custom pattern in slot 3 is item
    // 0x02000074 and the frame colour in slot 8 is 0x02000079. The numbers index both list and
    // current of the record and must not be renumbered; slot 2 is not used here.
    kAfMode = 0,
    kAfArea = 1,
    kCustomPattern = 3,
    kRecognizeAnimal = 4,
    kRecognizeGeneral = 5,
    kAutomaticReco = 6,
    kRecognizeParts = 7,
    kFrameColour = 8,
};
// Slots of the AF/MF record (items 0x02000121 to 0x02000128).
enum AfmfSlot {
    // Offsets from 0x02000121 in the same way: the pinpoint mode in slot 5 is item 0x02000126.
    // Slots 1, 3 and 4 are not used here, hence the gaps.
    kAfmf = 0,
    kMfAssist = 2,
    kPinpoint = 5,
    kLvMag = 6,
    kPinpAspect = 7,
};
// Pattern index j maps to area index 3 + j, so patterns 0 to 5 take area indexes 3 to 8.
// Reordering either table breaks this sum.
constexpr int kCustomVertical = 3;  // AFM_CustomVertical, the first of the six custom areas
// An exclusive bound: 12 is accepted and 13 is not.
constexpr int kAspectLimit = 13;    // PINPAR_2_4_1 is 12

bool validMark(const KRV_STRUCT_CAPA_ENUM_LIST& list) {
    // Only the lowest bit of valid counts; the other bits are ignored, so 3 passes and 2 does not.
    return (list.valid & 1) != 0;
}

// The aspect ratio has no table, and applyAfmfValue stores it without calling this, so the default
// branch serves kLvMag alone.
std::span<const quint32> afmfTable(int slot) {
    switch (slot) {
        case kAfmf:
            return tables::kAFMFMode;
        case kMfAssist:
            return tables::kMFAssistMode;
        case kPinpoint:
            return tables::kPinpointMode;
        default:
            return tables::kLVMagMode;
    }
}

}  // namespace

// --- AF configuration ------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_AF_Config_GetCapability() {
    // Refreshes everything derived from the AF configuration record in one pass. The steps are
    // ordered: area and pattern have to be decoded together before either is published, because
    // the pattern changes both the offered areas and the current one.
    trace("adp_KRV_func_api_AF_Config_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_AF_CONFIG_CAPA>();
    // Zeroed so that an item the call leaves unwritten has an empty list, a cleared valid mark and
    // a current value of 0.
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_AF_Config_GetCapability, *record))
        return Ternary_False;
    const KRV_STRUCT_AF_CONFIG_CAPA& r = *record;
    CaptureState& c = d_->capture;
    // The raw record is published before the values derived from it, with an empty callback
    // because no signal belongs to the record itself.
    publishGroup(c.afConfigRecord, r, [] {});

    // 1. AF mode.
    publishChoices(Choice::FocusMode, markedChoices(r.list[kAfMode], tables::kFocusMode),
                   &DeviceAdapter::focusModeFlgNumChanged);
    storeIndex(c.focusMode, indexOf(tables::kFocusMode, r.current[kAfMode]),
               &DeviceAdapter::focusModeChanged);
    // 2., 3. AF area and custom pattern; the custom value 5 first decodes as the first custom
    // area.
    Choices area = markedChoices(r.list[kAfArea], tables::kAutoFocus);
    // From here on n is the current area and j the current pattern, both as table indexes; -1
    // means the camera's value is not in the table.
    int n = indexOf(tables::kAutoFocus, r.current[kAfArea]);
    const Choices custom = markedChoices(r.list[kCustomPattern], tables::kCustomMulti);
    const int j = indexOf(tables::kCustomMulti, r.current[kCustomPattern]);
    // 4. Of the six custom areas only the camera's current pattern is offered and named.
    const bool customOffered = area.flags[kCustomVertical];
    // The flag was saved in customOffered first, since the slot is also where pattern 0 lands.
    // With j = 2 and the custom area offered, flag 3 is cleared, flag 5 is set, and a current area
    // of 3 becomes 5.
    area.flags[kCustomVertical] = false;
    // With an unknown pattern flag 3 stays cleared and n is left at 3, as there is no pattern to
    // name the area by.
    if (j != -1) {
        area.flags[size_t(kCustomVertical + j)] = customOffered;
        // An area other than the custom one is not moved by the pattern.
        if (n == kCustomVertical)
            n = kCustomVertical + j;
    }
    // 5., 6. Subject recognition.
    auto storeFlag = [this](std::atomic<bool>& cache, bool value,
                            void (DeviceAdapter::*changed)(bool)) {
        // The exchange stores and compares in one step, so the signal is posted only when the flag
        // really changed.
        if (cache.exchange(value) != value)
            onGui([this, changed, value] { Q_EMIT(this->*changed)(value); });
    };
    // Whether a recognition item can be used comes from its valid mark, not from its list. The
    // current values below are stored whatever the mark says.
    storeFlag(c.autoRecognizeAnimalEnable, validMark(r.list[kRecognizeAnimal]),
              &DeviceAdapter::autoRecognizeAnimalEnableChanged);
    storeFlag(c.autoRecognizeGeneralEnable, validMark(r.list[kRecognizeGeneral]),
              &DeviceAdapter::autoRecognizeGeneralEnableChanged);
    storeIndex(c.autoRecognizeAnimal,
               indexOf(tables::kAutoRecognizeAnimal, r.current[kRecognizeAnimal]),
               &DeviceAdapter::autoRecognizeAnimalChanged);
    storeIndex(c.autoRecognizeGeneral,
               indexOf(tables::kAutoRecognizeGeneral, r.current[kRecognizeGeneral]),
               &DeviceAdapter::autoRecognizeGeneralChanged);
    storeIndex(c.autoRecognizeParts,
               indexOf(tables::kAutoRecognizeParts, r.current[kRecognizeParts]),
               &DeviceAdapter::autoRecognizePartsChanged);
    storeFlag(c.automaticRecoEnable, validMark(r.list[kAutomaticReco]),
              &DeviceAdapter::automaticRecoEnableChanged);
    storeIndex(c.automaticReco, indexOf(tables::kAutomaticReco, r.current[kAutomaticReco]),
               &DeviceAdapter::automaticRecoChanged);
    // 7. The counts.
    publishChoices(Choice::AutoFocusMode, area, &DeviceAdapter::autoFocusFlgNumChanged);
    // The pattern list is published complete as the camera marked it; the narrowing to the current
    // pattern applies to the area list alone.
    publishChoices(Choice::CustomMulti, custom, &DeviceAdapter::customMultiFlgNumChanged);
    // 8. The current area and pattern.
    if (n >= -1 && n <= 18)
        storeIndex(c.autoFocusMode, n, &DeviceAdapter::autoFocusModeChanged);
    // -1 is let through on purpose so that an unknown pattern replaces the old one; 5 is the last
    // pattern, matching the six custom areas.
    if (j >= -1 && j <= 5)
        storeIndex(c.customMulti, j, &DeviceAdapter::customMultiChanged);
    // 9. The AF-frame colour; 0 while the camera does not offer it.
    const int colour = validMark(r.list[kFrameColour]) ? int(r.current[kFrameColour]) : 0;
    // The colour is stored as the camera's own value, not looked up in a table.
    storeIndex(c.afFrameColor, colour, &DeviceAdapter::afFrameColorChanged);
    return Ternary_True;
}

int DeviceAdapter::focusMode() const {
    // The getters of this file return what the last read or write left in the cache and do not
    // call the camera.
    return d_->capture.focusMode.load();
}

void DeviceAdapter::setFocusMode(int value) {
    // The result is dropped here; a caller that needs to know whether the write succeeded uses the
    // _Start variant, which runs the same setter.
    setAfModeIndex(value);
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start(int value) {
    return setAfModeIndex(value);
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Config_Set_AF_Mode_Param(int value) {
    // Only posts a request carrying the index, so the return value speaks for the posting and not
    // for the camera's answer. The _Start variant above is the one that runs the setter directly.
    return postRequest(request::kAfModeParam, value);
}

Ternary DeviceAdapter::setAfModeIndex(int value) {
    CaptureState& c = d_->capture;
    // Read before runSetter is given the cache, so that the camera value of the previous mode can
    // still be worked out and handed over along with the new one.
    const int old = c.focusMode.load();
    return runSetter(
        "adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start", c.focusMode, value,
        cameraValueOf(tables::kFocusMode, value), cameraValueOf(tables::kFocusMode, old),
        NoRecord, &::KRV_func_api_AF_Config_Set_AF_Mode_Param,
        [this](int v) { onGui([this, v] { Q_EMIT focusModeChanged(v); }); },
        [this](int v) { onGui([this, v] { Q_EMIT focusModeInnerChanged(v); }); });
}

int DeviceAdapter::autoRecognizeAnimal() const {
    return d_->capture.autoRecognizeAnimal.load();
}
bool DeviceAdapter::autoRecognizeAnimalEnable() const {
    return d_->capture.autoRecognizeAnimalEnable.load();
}
int DeviceAdapter::autoRecognizeGeneral() const {
    return d_->capture.autoRecognizeGeneral.load();
}
bool DeviceAdapter::autoRecognizeGeneralEnable() const {
    return d_->capture.autoRecognizeGeneralEnable.load();
}
int DeviceAdapter::autoRecognizeParts() const {
    return d_->capture.autoRecognizeParts.load();
}
bool DeviceAdapter::autoRecognizePartsEnable() const {
    return d_->capture.autoRecognizePartsEnable.load();
}
int DeviceAdapter::automaticReco() const {
    return d_->capture.automaticReco.load();
}
bool DeviceAdapter::automaticRecoEnable() const {
    return d_->capture.automaticRecoEnable.load();
}

// --- AF/MF ----------------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_GetCapability() {
    // Works like the AF configuration walk, but no item depends on another: each slot gives its
    // list and its current index separately.
    trace("adp_KRV_func_api_AFMF_Cfg2_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_AFMF_CFG2_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_AFMF_Cfg2_GetCapability, *record))
        return Ternary_False;
    const KRV_STRUCT_AFMF_CFG2_CAPA& r = *record;
    CaptureState& c = d_->capture;
    // This record is also what the argument-less senders below take their value from, so it is
    // published in full and not only decoded into the caches.
    publishGroup(c.afmfRecord, r, [] {});
    publishChoices(Choice::AFMFMode, markedChoices(r.list[kAfmf], tables::kAFMFMode),
                   &DeviceAdapter::afmfModeFlgNumChanged);
    publishChoices(Choice::MFAssistMode, markedChoices(r.list[kMfAssist], tables::kMFAssistMode),
                   &DeviceAdapter::mfAssistModeFlgNumChanged);
    publishChoices(Choice::PinpointMode, markedChoices(r.list[kPinpoint], tables::kPinpointMode),
                   &DeviceAdapter::pinpointModeFlgNumChanged);
    publishChoices(Choice::LVMagMode, markedChoices(r.list[kLvMag], tables::kLVMagMode),
                   &DeviceAdapter::lvMagModeFlgNumChanged);
    // A current value outside its table is stored as -1, so an unknown mode does not leave the
    // former one showing.
    storeIndex(c.afmfMode, indexOf(tables::kAFMFMode, r.current[kAfmf]),
               &DeviceAdapter::afmfModeChanged);
    storeIndex(c.mfAssistMode, indexOf(tables::kMFAssistMode, r.current[kMfAssist]),
               &DeviceAdapter::mfAssistModeChanged);
    storeIndex(c.pinpointMode, indexOf(tables::kPinpointMode, r.current[kPinpoint]),
               &DeviceAdapter::pinpointModeChanged);
    storeIndex(c.lvMagMode, indexOf(tables::kLVMagMode, r.current[kLvMag]),
               &DeviceAdapter::lvMagModeChanged);
    // The ratio is its own index, so a range check takes the place of the table lookup: 0 to 12
    // are stored, while 13 or more keeps the previous ratio.
    if (r.current[kPinpAspect] < kAspectLimit)
        storeIndex(c.pinpAspectRatio, int(r.current[kPinpAspect]),
                   &DeviceAdapter::pinpAspectRatioChanged);
    return Ternary_True;
}

// Takes the camera's value, not a table index, and brings both the record and the cached index of
// one slot in line with it.
void DeviceAdapter::applyAfmfValue(int slot, int value) {
    CaptureState& c = d_->capture;
    // One slot is changed in a copy and the whole record is published again, so a reader holding
    // the earlier record does not see it change under its hands.
    KRV_STRUCT_AFMF_CFG2_CAPA next = c.afmfRecord.copy();
    next.current[slot] = uint16_t(value);
    publishGroup(c.afmfRecord, next, [] {});
    switch (slot) {
        case kAfmf:
            storeIndex(c.afmfMode, indexOf(afmfTable(slot), quint32(value)),
                       &DeviceAdapter::afmfModeChanged);
            break;
        case kMfAssist:
            storeIndex(c.mfAssistMode, indexOf(afmfTable(slot), quint32(value)),
                       &DeviceAdapter::mfAssistModeChanged);
            break;
        case kPinpoint:
            storeIndex(c.pinpointMode, indexOf(afmfTable(slot), quint32(value)),
                       &DeviceAdapter::pinpointModeChanged);
            break;
        case kLvMag:
            storeIndex(c.lvMagMode, indexOf(afmfTable(slot), quint32(value)),
                       &DeviceAdapter::lvMagModeChanged);
            break;
        default:
            // The record has taken the value already; only the cache is limited. -1 and 0 to 12
            // are stored, 13 is not.
            if (value >= -1 && value < kAspectLimit)
                storeIndex(c.pinpAspectRatio, value, &DeviceAdapter::pinpAspectRatioChanged);
            break;
    }
}

Ternary DeviceAdapter::readAfmf(int slot, uint8_t (*read)(int*, const char*, int*)) {
    int value = 0;
    // A failed read leaves both the record and the cache as they were.
    if (!readCurrent(*this, read, value))
        return Ternary_False;
    applyAfmfValue(slot, value);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param() {
    trace("adp_KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param");
    return readAfmf(kAfmf, &::KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param);
}
Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode() {
    trace("adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode");
    return readAfmf(kMfAssist, &::KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode);
}
Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode() {
    trace("adp_KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode");
    return readAfmf(kPinpoint, &::KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode);
}
Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode() {
    trace("adp_KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode");
    return readAfmf(kLvMag, &::KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode);
}
Ternary DeviceAdapter::adp_KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info() {
    trace("adp_KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info");
    return readAfmf(kPinpAspect, &::KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info);
}

// The internal sender: the value the caller hands over, never the record's field, so that a
// capability refill between the store and the send cannot put the camera's old value out.
Ternary DeviceAdapter::sendAfmf(int slot, quint32 cameraValue,
                                uint8_t (*send)(int, const char*, int*)) {
    (void)slot;
    // Fetched once, so the direct call and the mirroring name the same camera even if the user
    // switches cameras in between.
    const QString uuid = currentUuid();
    auto call = [&](const char* u) { return send(int(cameraValue), u, nullptr); };
    // The current camera alone decides the result; what the mirrored call does on other cameras is
    // not reported back.
    const uint8_t result = callCamera(uuid, call);
    mirrorCall(uuid, call);
    return result == 1 ? Ternary_True : Ternary_False;
}

// These members take no value: they send what the newest record holds for the slot, so the wanted
// value must have been published there first. The value is read once before the send. Each use
// defines one member that traces its own name.
#define KT_AFMF_SENDER(member, exportName, slot)                                  \
    Ternary DeviceAdapter::member() {                                             \
        trace(#member);                                                           \
        const quint32 value = d_->capture.afmfRecord.newest()->current[slot];     \
        return sendAfmf(slot, value, &::exportName);                              \
    }
KT_AFMF_SENDER(adp_KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param,
               KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param, kAfmf)
KT_AFMF_SENDER(adp_KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode,
               KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode, kMfAssist)
KT_AFMF_SENDER(adp_KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode,
               KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode, kPinpoint)
KT_AFMF_SENDER(adp_KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode,
               KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode, kLvMag)
KT_AFMF_SENDER(adp_KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info,
               KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info, kPinpAspect)
#undef KT_AFMF_SENDER

void DeviceAdapter::writeAfmf(std::atomic<int>& cache, int slot, int value, quint32 cameraValue,
                              uint8_t (*send)(int, const char*, int*),
                              void (DeviceAdapter::*changed)(int)) {
    // The cache holds a table index and the record a camera value, so both forms are passed in.
    // Choosing the value already cached sends nothing, unlike setFileTarget, which sends again.
    const int old = cache.load();
    if (value == old)
        return;
    // Stored before the send, so a getter called while the camera is busy already returns the
    // user's choice; a failure puts the old index back.
    cache.store(value);
    // The record's current value follows the user's choice, as readers of the record expect.
    KRV_STRUCT_AFMF_CFG2_CAPA next = d_->capture.afmfRecord.copy();
    next.current[slot] = uint16_t(cameraValue);
    publishGroup(d_->capture.afmfRecord, next, [] {});
    // The camera value is passed on directly and not read back from the record, which a capability
    // walk may have replaced in the meantime.
    if (sendAfmf(slot, cameraValue, send) == Ternary_True) {
        onGui([this, changed, value] { Q_EMIT(this->*changed)(value); });
        return;
    }
    // After the error notice the old index is restored and announced, even though listeners were
    // never told of the new one: a control that already shows the user's choice needs the signal
    // to go back.
    onGui([this] { Q_EMIT settingErrorNotify(); });
    cache.store(old);
    onGui([this, changed, old] { Q_EMIT(this->*changed)(old); });
}

int DeviceAdapter::afmfMode() const {
    return d_->capture.afmfMode.load();
}
int DeviceAdapter::mfAssistMode() const {
    return d_->capture.mfAssistMode.load();
}
int DeviceAdapter::pinpointMode() const {
    return d_->capture.pinpointMode.load();
}
int DeviceAdapter::lvMagMode() const {
    return d_->capture.lvMagMode.load();
}
int DeviceAdapter::pinpAspectRatio() const {
    return d_->capture.pinpAspectRatio.load();
}

void DeviceAdapter::setAfmfMode(int value) {
    trace("setAfmfMode");
    // The setters take a table index; the table turns it into the camera's value for the record
    // and the send, while the index itself goes to the cache.
    writeAfmf(d_->capture.afmfMode, kAfmf, value, cameraValueOf(tables::kAFMFMode, value),
              &::KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param, &DeviceAdapter::afmfModeChanged);
}
void DeviceAdapter::setMfAssistMode(int value) {
    trace("setMfAssistMode");
    writeAfmf(d_->capture.mfAssistMode, kMfAssist, value,
              cameraValueOf(tables::kMFAssistMode, value),
              &::KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode,
              &DeviceAdapter::mfAssistModeChanged);
}
void DeviceAdapter::setPinpointMode(int value) {
    trace("setPinpointMode");
    writeAfmf(d_->capture.pinpointMode, kPinpoint, value,
              cameraValueOf(tables::kPinpointMode, value),
              &::KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode,
              &DeviceAdapter::pinpointModeChanged);
}
void DeviceAdapter::setLvMagMode(int value) {
    trace("setLvMagMode");
    writeAfmf(d_->capture.lvMagMode, kLvMag, value, cameraValueOf(tables::kLVMagMode, value),
              &::KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode, &DeviceAdapter::lvMagModeChanged);
}
void DeviceAdapter::setPinpAspectRatio(int value) {
    trace("setPinpAspectRatio");
    // No table here: index and camera value are the same number, cut to the 16 bits of the
    // record's field, so 12 is sent as 12.
    writeAfmf(d_->capture.pinpAspectRatio, kPinpAspect, value, quint32(uint16_t(value)),
              &::KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info,
              &DeviceAdapter::pinpAspectRatioChanged);
}

// --- 4K/6K photo ------------------------------------------------------------------------------

void DeviceAdapter::applyPicture4K6K() {
    CaptureState& c = d_->capture;
    // The pair joins two sources: the type from the camera mode record and the format from
    // recFormat. Neither is read from the camera here, so callers must store a new format before
    // calling this.
    const int type = c.cameraModeRecord.newest()->current[kCm4kMode];
    const int format = c.recFormat.load();
    const int index = tables::picture4K6KIndex(type, format);
    storeIndex(c.picture4K6K, index, &DeviceAdapter::picture4K6KChanged);
}

// Fills the format and focus selection lists and then the current values. The type half of the
// pairs is not touched; it belongs to the camera mode record.
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_4K6K_GetCapability() {
    trace("adp_KRV_func_api_RecInfo_4K6K_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_4K6K_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_4K6K_GetCapability, *record))
        return Ternary_False;
    const KRV_STRUCT_4K6K_CAPA& r = *record;
    CaptureState& c = d_->capture;
    publishGroup(c.picture4K6KRecord, r, [] {});
    // 1. A recording format marks the format part of every pair that has it.
    Choices formats;
    // The count is clamped for the walk, as both the record's and the cache's arrays are of fixed
    // size.
    const int count = qBound(0, int(r.list[0].count), kValueListSize);
    for (int i = 0; i < count; ++i) {
        const int value = r.list[0].values[i];
        // Values keep the camera's order, whereas the flags below are indexed by pair. If pairs 1
        // and 4 share a rate, a single listed format with that rate sets flags 1 and 4.
        formats.values[size_t(i)] = value;
        for (int pair = 0; pair < int(tables::kPicture4K6K.size()); ++pair) {
            if (tables::picture4K6KRate(pair) == value)
                formats.flags[size_t(pair)] = true;
        }
    }
    // This is the number of formats the camera listed, not the number of pairs marked, which can
    // be larger.
    formats.count = r.list[0].count;
    publishChoices(Choice::Picture4K6KFormat, formats, &DeviceAdapter::picture4K6KFpsFlgNumChanged);
    // 2. Focus selection.
    publishChoices(Choice::FocusSelect, markedChoices(r.list[1], tables::kFocusSelect),
                   &DeviceAdapter::focusSelectFlgNumChanged);
    // 3., 4. The current pair and focus selection.
    c.recFormat = int(r.current[0]);
    c.focusSelectValue = int(r.current[1]);
    // Must come after recFormat is stored, otherwise the pair would be formed with the previous
    // format.
    applyPicture4K6K();
    storeIndex(c.focusSelect, indexOf(tables::kFocusSelect, r.current[1]),
               &DeviceAdapter::focusSelectChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param() {
    trace("adp_KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param, value))
        return Ternary_False;
    CaptureState& c = d_->capture;
    // The record is patched in a copy and published again, so it agrees with the cached value
    // without another capability walk.
    KRV_STRUCT_4K6K_CAPA next = c.picture4K6KRecord.copy();
    next.current[1] = uint16_t(value);
    publishGroup(c.picture4K6KRecord, next, [] {});
    c.focusSelectValue = value;
    // Looked up by its low 16 bits, the same form that was just written to the record.
    storeIndex(c.focusSelect, indexOf(tables::kFocusSelect, quint32(uint16_t(value))),
               &DeviceAdapter::focusSelectChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param() {
    trace("adp_KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param, value))
        return Ternary_False;
    CaptureState& c = d_->capture;
    KRV_STRUCT_4K6K_CAPA next = c.picture4K6KRecord.copy();
    next.current[0] = uint16_t(value);
    publishGroup(c.picture4K6KRecord, next, [] {});
    // Cut to 16 bits like the record's field, so the cached format equals the one a capability
    // walk would store for the same value.
    c.recFormat = int(uint16_t(value));
    // A new format can select another pair even though the type stayed the same, so the index is
    // worked out again.
    applyPicture4K6K();
    return Ternary_True;
}

Ternary DeviceAdapter::picture4K6KCapability(int feature) {
    // Checked against the table of pairs, since feature is a pair index and not a type or a
    // format.
    if (feature < 0 || feature >= int(tables::kPicture4K6K.size()))
        return Ternary_False;
    // Each list marks one half of a pair, so both flags are needed: a pair whose type is offered
    // but whose format is not gives false.
    const bool type = choiceFlag(Choice::Picture4K6KType, feature) == Ternary_True;
    const bool format = choiceFlag(Choice::Picture4K6KFormat, feature) == Ternary_True;
    return type && format ? Ternary_True : Ternary_False;
}

int DeviceAdapter::picture4K6KCapabilityNum() {
    // Each type combines with each format, so 2 types and 3 formats count as 6, and the result is
    // 0 as soon as either list is empty.
    return choiceCount(Choice::Picture4K6KType) * choiceCount(Choice::Picture4K6KFormat);
}

}  // namespace karvotether
