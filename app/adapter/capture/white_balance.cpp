// White balance of the current camera: the capability walk and the reads, the setter of both
// fine adjustments at once, and the white set at a point of the live picture. The single
// setters are rows of the member table (setting_members.inc).
#include <krvptpif.h>

#include <cstring>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Slots of the white-balance record (items 0x02000051 to 0x02000055).
enum WbSlot { kMode = 0, kKSet = 1, kAdjustAB = 2, kAdjustGM = 3, kAdjustABSep = 4 };

// These codes are all that distinguishes the three white set requests; whiteSet puts them in the
// control record.
constexpr quint32 kWhiteSetStart = 0x03000091;
constexpr quint32 kWhiteSetSet = 0x03000092;
constexpr quint32 kWhiteSetEnd = 0x03000093;

}  // namespace

// Turns a raw camera value into its index in the slot's table and stores that index with its
// signal. All the reads below end here, so the properties hold table indexes, while wbRecord keeps
// the raw values.
void DeviceAdapter::applyWbValue(int slot, int value) {
    CaptureState& c = d_->capture;
    // Cut to 16 bits before widening, so a sign-extended value matches a 16-bit table entry: -3
    // becomes 0xFFFD, not 0xFFFFFFFD.
    const quint32 v = quint32(uint16_t(value));
    switch (slot) {
        case kMode:
            storeIndex(c.whiteBalance, indexOf(tables::kWhiteBalance, v),
                       &DeviceAdapter::whiteBalanceChanged);
            break;
        case kKSet:
            storeIndex(c.whiteBalanceKSet, indexOf(tables::kWhiteBalanceKSet, v),
                       &DeviceAdapter::whiteBalanceKSetChanged);
            break;
        // The three adjustments share one table and differ only in the property and signal.
        case kAdjustAB:
            storeIndex(c.wbAdjustAB, indexOf(tables::kWhiteBalanceAdjust, v),
                       &DeviceAdapter::wbAdjustABChanged);
            break;
        case kAdjustGM:
            storeIndex(c.wbAdjustGM, indexOf(tables::kWhiteBalanceAdjust, v),
                       &DeviceAdapter::wbAdjustGMChanged);
            break;
        // Takes kAdjustABSep and any other number, so a new slot needs its own case above.
        default:
            storeIndex(c.wbAdjustABSep, indexOf(tables::kWhiteBalanceAdjust, v),
                       &DeviceAdapter::wbAdjustABSepChanged);
            break;
    }
}

Ternary DeviceAdapter::adp_KRV_func_api_WB_GetCapability() {
    trace("adp_KRV_func_api_WB_GetCapability");
    // The record is owned by this call and freed on each return path; publishGroup below gets its
    // contents.
    auto record = std::make_unique<KRV_STRUCT_WB_CAPA>();
    std::memset(record.get(), 0, sizeof *record);
    if (!readCurrent(*this, &::KRV_func_api_WB_GetCapability, *record))
        return Ternary_False;
    const KRV_STRUCT_WB_CAPA& r = *record;
    CaptureState& c = d_->capture;
    // The whole record goes in before any index is applied. Later reads copy it and replace only
    // current values, so the lists stored here last until the next capability read.
    publishGroup(c.wbRecord, r, [] {});
    // Mode and KSet publish their choices before their current value; the adjustments have only a
    // current value to apply.
    publishChoices(Choice::WhiteBalance, markedChoices(r.list[kMode], tables::kWhiteBalance),
                   &DeviceAdapter::whiteBalanceFlgNumChanged);
    applyWbValue(kMode, r.current[kMode]);
    publishChoices(Choice::WhiteBalanceKSet,
                   markedChoices(r.list[kKSet], tables::kWhiteBalanceKSet),
                   &DeviceAdapter::whiteBalanceKSetFlgNumChanged);
    applyWbValue(kKSet, r.current[kKSet]);
    applyWbValue(kAdjustAB, r.current[kAdjustAB]);
    applyWbValue(kAdjustGM, r.current[kAdjustGM]);
    applyWbValue(kAdjustABSep, r.current[kAdjustABSep]);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_WB_Info() {
    trace("adp_KRV_func_api_Get_WB_Info");
    KRV_STRUCT_WB_INFO info;
    std::memset(&info, 0, sizeof info);
    if (!readCurrent(*this, &::KRV_func_api_Get_WB_Info, info))
        return Ternary_False;
    // The info read brings five current values and no lists, so it starts from a copy of the
    // stored record to keep the lists.
    KRV_STRUCT_WB_CAPA next = d_->capture.wbRecord.copy();
    for (int slot = 0; slot < 5; ++slot)
        next.current[slot] = info.item[slot].value;
    // Published between the two loops, so the record already holds all five new values when the
    // first index signal is raised.
    publishGroup(d_->capture.wbRecord, next, [] {});
    for (int slot = 0; slot < 5; ++slot)
        applyWbValue(slot, info.item[slot].value);
    return Ternary_True;
}

// Common body of the single-value reads: reads one value, replaces it in a copy of the record,
// publishes the copy, then applies the index. The slot indexes `current` directly, so it must be
// one of the WbSlot values.
Ternary DeviceAdapter::readWbValue(int slot, uint8_t (*read)(int*, const char*, int*)) {
    int value = 0;
    if (!readCurrent(*this, read, value))
        return Ternary_False;
    KRV_STRUCT_WB_CAPA next = d_->capture.wbRecord.copy();
    next.current[slot] = uint16_t(value);
    publishGroup(d_->capture.wbRecord, next, [] {});
    applyWbValue(slot, value);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_WB_GetParam() {
    trace("adp_KRV_func_api_WB_GetParam");
    return readWbValue(kMode, &::KRV_func_api_WB_GetParam);
}
Ternary DeviceAdapter::adp_KRV_func_api_WB_Get_KSet() {
    trace("adp_KRV_func_api_WB_Get_KSet");
    return readWbValue(kKSet, &::KRV_func_api_WB_Get_KSet);
}
Ternary DeviceAdapter::adp_KRV_func_api_WB_Get_ADJ_AB() {
    trace("adp_KRV_func_api_WB_Get_ADJ_AB");
    return readWbValue(kAdjustAB, &::KRV_func_api_WB_Get_ADJ_AB);
}
Ternary DeviceAdapter::adp_KRV_func_api_WB_Get_ADJ_GM() {
    trace("adp_KRV_func_api_WB_Get_ADJ_GM");
    return readWbValue(kAdjustGM, &::KRV_func_api_WB_Get_ADJ_GM);
}
Ternary DeviceAdapter::adp_KRV_func_api_WB_Get_ADJ_AB_Sep() {
    trace("adp_KRV_func_api_WB_Get_ADJ_AB_Sep");
    return readWbValue(kAdjustABSep, &::KRV_func_api_WB_Get_ADJ_AB_Sep);
}

// --- both adjustments ------------------------------------------------------------------------

void DeviceAdapter::setWbAdjust(int ab, int gm) {
    // Each index in its own 16 bits, so that -1 on one axis cannot borrow from the other.
    postRequest(qint32(0xFFFF011B), int((quint32(ab) & 0xFFFFu) << 16 | (quint32(gm) & 0xFFFFu)));
}

// Expects the pair already packed as setWbAdjust does it, AB in the upper 16 bits and GM in the
// lower: AB -1 with GM 2 is 0xFFFF0002.
Ternary DeviceAdapter::adp_KRV_func_api_WB_Set_ADJ_Start(int value) {
    return postRequest(qint32(0xFFFF011B), value);
}

// Sends both adjustments together. The new indexes are stored before the camera is called, so
// other threads can see them early; the signals wait for the outcome, and a failure puts the old
// indexes back.
Ternary DeviceAdapter::adp_KRV_func_api_WB_Set_ADJ(int value) {
    trace("adp_KRV_func_api_WB_Set_ADJ");
    CaptureState& c = d_->capture;
    // Going through int16_t restores the sign: 0xFFFF0002 gives AB -1 and GM 2. Without it AB
    // would be 65535.
    const int ab = int16_t(uint16_t(quint32(value) >> 16));
    const int gm = int16_t(uint16_t(quint32(value) & 0xFFFFu));
    const int oldAB = c.wbAdjustAB.load();
    const int oldGM = c.wbAdjustGM.load();
    // False here also means nothing to do: an unchanged pair reaches neither the camera nor the
    // error signal.
    if (ab == oldAB && gm == oldGM)
        return Ternary_False;
    c.wbAdjustAB = ab;
    c.wbAdjustGM = gm;
    // The properties hold table indexes, the library takes camera values; this is the reverse of
    // the lookup in applyWbValue.
    const int abValue = int(cameraValueOf(tables::kWhiteBalanceAdjust, ab));
    const int gmValue = int(cameraValueOf(tables::kWhiteBalanceAdjust, gm));
    const QString uuid = currentUuid();
    uint8_t abResult = 0, gmResult = 0;
    // Both calls share one callCamera, and GM is sent even if AB failed. The lambda's constant 1
    // says nothing about success; the two results do, and as they start at 0, a lambda that never
    // ran counts as failure.
    callCamera(uuid, [&](const char* u) {
        abResult = KRV_func_api_WB_Set_ADJ_AB(abValue, u, nullptr);
        gmResult = KRV_func_api_WB_Set_ADJ_GM(gmValue, u, nullptr);
        return uint8_t(1);
    });
    // The same two values go to mirrorCall whatever the camera answered, and its outcome does not
    // affect the result.
    mirrorCall(uuid, [&](const char* u) {
        KRV_func_api_WB_Set_ADJ_AB(abValue, u, nullptr);
        return KRV_func_api_WB_Set_ADJ_GM(gmValue, u, nullptr);
    });
    // Success needs both results to be 1, and only an axis that moved is announced.
    if (abResult == 1 && gmResult == 1) {
        if (ab != oldAB)
            onGui([this, ab] { Q_EMIT wbAdjustABChanged(ab); });
        if (gm != oldGM)
            onGui([this, gm] { Q_EMIT wbAdjustGMChanged(gm); });
        return Ternary_True;
    }
    // One refusal is enough: with AB accepted and GM refused, both stored indexes return to their
    // old values.
    onGui([this] { Q_EMIT settingErrorNotify(); });
    storeIndex(c.wbAdjustAB, oldAB, &DeviceAdapter::wbAdjustABChanged);
    storeIndex(c.wbAdjustGM, oldGM, &DeviceAdapter::wbAdjustGMChanged);
    return Ternary_False;
}

// --- white set -------------------------------------------------------------------------------

Ternary DeviceAdapter::whiteSet(quint32 code) {
    // Common body of the start, set and end requests. The count of 2 matches the two parameters,
    // the X and Y position, which are read afresh at each request, so a point moved after the
    // start is what the set request sends.
    KRV_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = code;
    ctrl.count = 2;
    ctrl.params[0] = quint32(d_->capture.wbset_pos_X.load());
    ctrl.params[1] = quint32(d_->capture.wbset_pos_Y.load());
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_WB_Ctrl_WBSET(&ctrl, u, nullptr);
    });
    return ok == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ() {
    trace("adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ");
    return whiteSet(kWhiteSetStart);
}

Ternary DeviceAdapter::adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ() {
    trace("adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ");
    return whiteSet(kWhiteSetSet);
}

Ternary DeviceAdapter::adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ() {
    trace("adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ");
    const Ternary result = whiteSet(kWhiteSetEnd);
    // Emitted after the end request whether it succeeded or not; the caller still gets the real
    // result.
    onGui([this] { Q_EMIT wbErrorNotify(); });
    return result;
}

}  // namespace karvotether
