// The running status of the current camera: battery, cards, free space, camera status, the
// recording information and the small status readers. A reader is True only when the library
// returns exactly 1; a failed read changes nothing. The map mutex is held only around the
// camera record's update, never across a library call.
#include <krvptpif.h>

#include <cstring>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// Index of a raw value among 0 .. count-1, -1 outside.
int rawIndex(int value, int count) {
    // The bound is exclusive: with count 4, a raw 3 stays 3 and a raw 4 becomes -1.
    return value >= 0 && value < count ? value : -1;
}
}  // namespace

// Stores a value in the capture property and emits that property's change signal only if the
// stored value really changed. The value is first converted to the property's own type, so the
// comparison and the signal both use what is stored, not the wider input. The exchange makes store
// and comparison one step: of two threads storing the same new value, only one announces it. It
// needs `this` and `d_` in scope, and a signal named after the property with "Changed" appended.
#define KT_STORE_STATUS(prop, value)                         \
    do {                                                     \
        using V = decltype(d_->capture.prop.load());         \
        const V v_ = V(value);                               \
        if (d_->capture.prop.exchange(v_) != v_)             \
            onGui([this, v_] { Q_EMIT prop##Changed(v_); }); \
    } while (false)

Ternary DeviceAdapter::adp_KRV_func_api_GetBatteryInfo() {
    trace("adp_KRV_func_api_GetBatteryInfo");
    KRV_STRUCT_BATTERY_INFO battery;
    // Zeroed first, so a field the library leaves unfilled reads as 0 instead of stack contents.
    // The other struct reads here do the same.
    std::memset(&battery, 0, sizeof battery);
    if (!readCurrent(*this, &::KRV_func_api_GetBatteryInfo, battery))
        return Ternary_False;
    // The raw words are kept without a signal; only the level derived below is announced.
    for (size_t i = 0; i < 4; ++i)
        d_->capture.batteryWords[i] = battery.values[i];
    // Word 1 selects which word holds the level: 1 or 2 takes word 3, anything else word 2. With
    // words 1 to 3 being 2, 60, 80 the level is 80; with 0, 60, 80 it is 60.
    const uint16_t w1 = battery.values[1];
    KT_STORE_STATUS(batteryLevel, (w1 == 1 || w1 == 2) ? battery.values[3] : battery.values[2]);
    return Ternary_True;
}

// Shared by the card reads. The new status is stored before updateCopyPcMask runs, and a repeated
// status triggers neither the signal nor the mask update.
void DeviceAdapter::applyCardStatus(int status) {
    if (d_->statusOfCards.exchange(status) != status) {
        onGui([this] { Q_EMIT statusOfCardsChanged(); });
        updateCopyPcMask();
    }
}

// Keeps two copies of the status, the one in the current camera's record and the adapter-wide one,
// and compares each with its own old value. The result speaks for the record only: after a change
// of current camera one copy may differ while the other does not. Callers use it to decide on
// updateLiveviewSelectCamera, which they call once the map lock is released.
bool DeviceAdapter::applyCameraStatus(int status) {
    bool recordChanged = false;
    {
        const QString uuid = currentUuid();
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.find(uuid);
        // Without a record for the current uuid the result stays false, but the adapter-wide
        // status below is still updated.
        if (it != d_->connectedCameras.end()) {
            // Both sides are narrowed to 16 signed bits. A status of 40000 is kept as -25536;
            // compared without the cast it would look changed at every read.
            recordChanged = it->cameraStatus != qint16(status);
            it->cameraStatus = qint16(status);
        }
    }
    if (d_->cameraStatus.exchange(status) != status) {
        // The format is read now and carried by the lambda. Its signal is repeated with each
        // status change although the format itself is not modified here.
        const int format = d_->capture.motionPictureFormat.load();
        onGui([this, format] {
            Q_EMIT cameraStatusChanged();
            Q_EMIT motionPictureFormatChanged(format);
        });
    }
    return recordChanged;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetCameraStatus() {
    trace("adp_KRV_func_api_GetCameraStatus");
    unsigned short status = 0;
    if (!readCurrent(*this, &::KRV_func_api_GetCameraStatus, status))
        return Ternary_False;
    if (applyCameraStatus(status))
        updateLiveviewSelectCamera();
    return Ternary_True;
}

// Shared by the free-space read and the recording information. The last two totals live outside
// the capture state and their signals carry no value, so the storing macro does not fit them.
void DeviceAdapter::applyFreeSpaces(const KRV_STRUCT_DETAIL_FREE_SPACE& spaces) {
    KT_STORE_STATUS(imageFreeSpace, spaces.total1);
    KT_STORE_STATUS(image4KFreeSpace, spaces.total2);
    const quint64 second = spaces.total3;
    if (d_->secondFreeSpace.exchange(second) != second)
        onGui([this] { Q_EMIT secondFreeSpaceChanged(); });
    const quint64 second4K = spaces.total4;
    if (d_->second4KFreeSpace.exchange(second4K) != second4K)
        onGui([this] { Q_EMIT second4KFreeSpaceChanged(); });
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDetailedFreeSpaces() {
    trace("adp_KRV_func_api_GetDetailedFreeSpaces");
    KRV_STRUCT_DETAIL_FREE_SPACE spaces;
    std::memset(&spaces, 0, sizeof spaces);
    if (!readCurrent(*this, &::KRV_func_api_GetDetailedFreeSpaces, spaces))
        return Ternary_False;
    applyFreeSpaces(spaces);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_AFAE_DisplayState() {
    trace("adp_KRV_func_api_Get_AFAE_DisplayState");
    KRV_STRUCT_AFAE_DISPLAY_STATE state;
    std::memset(&state, 0, sizeof state);
    if (!readCurrent(*this, &::KRV_func_api_Get_AFAE_DisplayState, state))
        return Ternary_False;
    // Only words 0 and 2 are published; the recording information picks the same two.
    KT_STORE_STATUS(afState, state.values[0]);
    KT_STORE_STATUS(afaeState, state.values[2]);
    return Ternary_True;
}

// Defines a whole reader for a 16-bit status. `convert` is an expression pasted into the body, so
// it may use the local `value`: plain `value` stores the raw number, `rawIndex(value, 4)` limits
// it to 0..3 or -1.
#define KT_U16_STATUS(member, exportName, prop, convert)                                      \
    Ternary DeviceAdapter::member() {                                                         \
        trace(#member);                                                                       \
        unsigned short value = 0;                                                             \
        if (callCamera(currentUuid(),                                                         \
                       [&](const char* u) { return ::exportName(&value, u, nullptr); }) != 1) \
            return Ternary_False;                                                             \
        KT_STORE_STATUS(prop, convert);                                                       \
        return Ternary_True;                                                                  \
    }
KT_U16_STATUS(adp_KRV_func_api_Get_AFC_StartPositionState, KRV_func_api_Get_AFC_StartPositionState,
              afcStartPosState, value)
KT_U16_STATUS(adp_KRV_func_api_Get_NoiseReduction_RemainingTime,
              KRV_func_api_Get_NoiseReduction_RemainingTime, nrRemainingTime, value)
KT_U16_STATUS(adp_KRV_func_api_Get_HDMI_SDI_Status, KRV_func_api_Get_HDMI_SDI_Status, hdmiSdiStatus,
              rawIndex(value, 4))
KT_U16_STATUS(adp_KRV_func_api_Get_Shot_Mode_Status, KRV_func_api_Get_Shot_Mode_Status,
              shotModeStatus, rawIndex(value, 3))
#undef KT_U16_STATUS

Ternary DeviceAdapter::adp_KRV_func_api_Get_Rec_Info() {
    // One library call refreshes what the single readers fetch separately, through the same
    // helpers and conversions, so both routes leave the same values in the same properties. Change
    // a conversion in both places.
    trace("adp_KRV_func_api_Get_Rec_Info");
    KRV_STRUCT_REC_INFO info;
    std::memset(&info, 0, sizeof info);
    if (!readCurrent(*this, &::KRV_func_api_Get_Rec_Info, info))
        return Ternary_False;
    uint16_t cardSlots[16];
    for (int i = 0; i < 16; ++i)
        cardSlots[i] = info.cards.status[i];
    applyCardStatus(cardStatusFromSlots(info.cards.count, cardSlots));
    // The result is held back until the end, so that updateLiveviewSelectCamera runs after the
    // other values of this read are stored.
    const bool recordChanged = applyCameraStatus(info.status.value);
    const int elapsed = int(info.elapsed.value);
    // The tick counts reads with a nonzero time, even when the time equals the last one and the
    // store below therefore emits nothing.
    if (elapsed != 0)
        d_->movieRecTicks.fetch_add(1);
    KT_STORE_STATUS(elapsedInMovieRec, elapsed);
    applyFreeSpaces(info.free_space);
    KT_STORE_STATUS(afState, info.afae.values[0]);
    KT_STORE_STATUS(afaeState, info.afae.values[2]);
    KT_STORE_STATUS(afcStartPosState, info.afc_start.value);
    KT_STORE_STATUS(nrRemainingTime, info.nr_remaining.value);
    KT_STORE_STATUS(hdmiSdiStatus, rawIndex(info.hdmi_sdi.value, 4));
    KT_STORE_STATUS(shotModeStatus, rawIndex(info.shot_mode.value, 3));
    if (recordChanged)
        updateLiveviewSelectCamera();
    return Ternary_True;
}

// Only posts the request; the result is that of the posting, not of the read.
Ternary DeviceAdapter::adp_KRV_func_api_Get_Rec_Info_Start() {
    return postRequest(request::kGetRecInfo);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetElapsedInMovieRec() {
    trace("adp_KRV_func_api_GetElapsedInMovieRec");
    int elapsed = 0;
    if (!readCurrent(*this, &::KRV_func_api_GetElapsedInMovieRec, elapsed))
        return Ternary_False;
    // Ticks advance only for a time above zero, so a read of 0 stores the time without counting.
    if (elapsed > 0)
        d_->movieRecTicks.fetch_add(1);
    KT_STORE_STATUS(elapsedInMovieRec, elapsed);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetElapsedInMovieRec_Start() {
    return postRequest(request::kGetElapsedInMovieRec);
}

}  // namespace karvotether
