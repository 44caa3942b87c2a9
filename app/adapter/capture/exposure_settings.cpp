// Exposure of the current camera: aperture, shutter speed and angle, ISO with its automatic
// value and gain, exposure compensation. The setters come from the member table; here are the
// capability walks, the getters and the queries.
#include <krvptpif.h>

#include <cstring>
#include <set>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// The index of exposure compensation 0, which as a range limit means "no limit".
constexpr int kExposureZeroIndex = 15;
}  // namespace

// Reads the aperture list and the aperture in effect with one capability call. A failed call
// returns before anything is stored, so the list and value of the last successful read stay in
// place.
Ternary DeviceAdapter::adp_KRV_func_api_Aperture_GetCapability() {
    trace("adp_KRV_func_api_Aperture_GetCapability");
    const QString uuid = currentUuid();
    KRV_STRUCT_APERTURE_CAPA record;
    // Zeroed first, so a field the call leaves unwritten reads as 0, which for the count means an
    // empty list.
    std::memset(&record, 0, sizeof record);
    if (callCamera(uuid, [&](const char* u) {
            return KRV_func_api_Aperture_GetCapability(&record, u, nullptr);
        }) != 1)
        return Ternary_False;
    // Ascending and without duplicates, while the count stays the one the camera reported.
    std::set<int16_t> sorted;
    // The reported count is clamped before it is used to index the fixed array: a count of 600
    // would walk 512 slots, a negative one none.
    const int n = qBound(0, int(record.list.count), kValueListSize);
    // The cast to int16_t makes the order a signed one: a raw 0xFFFF becomes -1 and sorts before
    // 0. A list of 560, 280, 400, 280 ends up as 280, 400, 560.
    for (int i = 0; i < n; ++i)
        sorted.insert(int16_t(record.list.values[i]));
    Choices next;
    size_t at = 0;
    for (int16_t v : sorted)
        next.values[at++] = v;
    next.count = record.list.count;
    publishChoices(Choice::Aperture, next, &DeviceAdapter::apertureFlgNumChanged);
    // Starts from the record's value. With an empty list the in-shot aperture replaces it; the
    // result of that second call is not tested, so when it writes nothing the record's value
    // stands.
    uint16_t current = record.current;
    if (next.count == 0) {
        callCamera(uuid, [&](const char* u) {
            return KRV_func_api_ExpInShot_GetAperture(&current, u, nullptr);
        });
    }
    // The cache is stored before the signal is posted, so a slot that reads the cache finds this
    // value or a newer one. The signal goes out on each successful read, even when the value is
    // the same.
    const auto value = short(current);
    d_->capture.aperture.store(value);
    onGui([this, value] { Q_EMIT apertureChanged(value); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Aperture_GetParam() {
    trace("adp_KRV_func_api_Aperture_GetParam");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_Aperture_GetParam, value))
        return Ternary_False;
    d_->capture.aperture.store(short(value));
    onGui([this, value] { Q_EMIT apertureChanged(short(value)); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SS_Get_Capability() {
    trace("adp_KRV_func_api_SS_Get_Capability");
    const QString uuid = currentUuid();
    KRV_STRUCT_SS_CAPA record;
    std::memset(&record, 0, sizeof record);
    if (callCamera(uuid, [&](const char* u) {
            return KRV_func_api_SS_GetCapability(&record, u, nullptr);
        }) != 1)
        return Ternary_False;
    // The flags are indexed by position in kShutterSpeed, not by position in the camera's list;
    // the current speed below is stored as the same kind of index.
    Choices speeds = markedChoices(record.ss, tables::kShutterSpeed);
    int index = -1;
    if (speeds.count != 0) {
        index = indexOf(tables::kShutterSpeed, record.current_ss);
    } else {
        // An automatic mode lists no speeds: the one in effect counts as supported.
        int current = int(record.current_ss);
        callCamera(uuid, [&](const char* u) {
            return KRV_func_api_ExpInShot_GetSS(&current, u, nullptr);
        });
        index = indexOf(tables::kShutterSpeed, quint32(current));
        // Only the flag is set and the count stays 0, so the count still tells that the camera
        // listed nothing. A speed that is not in the table gives a negative index and marks no
        // flag.
        if (index >= 0)
            speeds.flags[size_t(index)] = true;
    }
    publishChoices(Choice::ShutterSpeed, speeds, &DeviceAdapter::shutterSpeedFlgNumChanged);
    d_->capture.shutterSpeed.store(index);
    onGui([this, index] { Q_EMIT shutterSpeedChanged(index); });

    Choices angles;
    // All slots are copied whatever the count is, so no clamp is needed here; readers have to use
    // the count to know how many of them the camera filled.
    for (int i = 0; i < kValueListSize; ++i)
        angles.values[size_t(i)] = record.angle.values[i];
    angles.count = record.angle.count;
    publishChoices(Choice::ShutterAngle, angles, &DeviceAdapter::shutterSpeedAngleFlgNumChanged);
    // Unlike the shutter speed, the angle is kept as the camera's own value and not as a table
    // index.
    const int angle = record.current_angle;
    d_->capture.shutterSpeedAngle.store(angle);
    onGui([this, angle] { Q_EMIT shutterSpeedAngleChanged(angle); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SS_GetParam() {
    trace("adp_KRV_func_api_SS_GetParam");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_SS_GetParam, value))
        return Ternary_False;
    // A speed missing from the table is stored as a negative index too, so the cache does not go
    // on showing the previous speed.
    const int index = indexOf(tables::kShutterSpeed, quint32(value));
    d_->capture.shutterSpeed.store(index);
    onGui([this, index] { Q_EMIT shutterSpeedChanged(index); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_ISO_GetCapability() {
    trace("adp_KRV_func_api_ISO_GetCapability");
    KRV_STRUCT_ISO_CAPA record;
    std::memset(&record, 0, sizeof record);
    if (!readCurrent(*this, &::KRV_func_api_ISO_GetCapability, record))
        return Ternary_False;
    // Flags from the first count slots; the list keeps all 512.
    Choices isos = markedChoices(record.iso, tables::kIso);
    // Here flags and values are indexed differently: flags[i] belongs to entry i of kIso,
    // values[i] is the i-th ISO in the camera's own order.
    for (int i = 0; i < kValueListSize; ++i)
        isos.values[size_t(i)] = int(record.iso.values[i]);
    publishChoices(Choice::Iso, isos, &DeviceAdapter::isoFlgNumChanged);
    const int iso = int(record.current_iso);
    // The cache holds the camera's ISO value, not an index into kIso, because followIsoForAuto
    // compares it with kIsoAuto and kIsoIntelligent.
    d_->capture.iso.store(iso);
    onGui([this, iso] { Q_EMIT isoChanged(iso); });
    followIsoForAuto(iso);

    Choices gains;
    for (int i = 0; i < kValueListSize; ++i)
        gains.values[size_t(i)] = record.gain.values[i];
    gains.count = record.gain.count;
    publishChoices(Choice::IsoGain, gains, &DeviceAdapter::isoGainFlgNumChanged);
    storeIndex(d_->capture.isoGain, record.current_gain, &DeviceAdapter::isoGainChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_ISO_GetParam() {
    trace("adp_KRV_func_api_ISO_GetParam");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_ISO_GetParam, value))
        return Ternary_False;
    d_->capture.iso.store(value);
    onGui([this, value] { Q_EMIT isoChanged(value); });
    followIsoForAuto(value);
    return Ternary_True;
}

// The automatic ISO the camera applied means something only while ISO is automatic (or
// intelligent): a fixed ISO, read or set, leaves it unknown again.
void DeviceAdapter::followIsoForAuto(int iso) {
    if (iso != kIsoAuto && iso != kIsoIntelligent)
        forgetAutoIso();
}

void DeviceAdapter::forgetAutoIso() {
    // The exchange resets and tests in one step, so of two threads that forget the value at the
    // same time only one announces the change, and nothing is announced if it was already unknown.
    if (d_->capture.isoAuto.exchange(kIsoAutoNone) != kIsoAutoNone)
        onGui([this] { Q_EMIT isoAutoChanged(kIsoAutoNone); });
}

Ternary DeviceAdapter::adp_KRV_func_api_ExpInShot_GetAutoISO() {
    trace("adp_KRV_func_api_ExpInShot_GetAutoISO");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_ExpInShot_GetAutoISO, value))
        return Ternary_False;
    d_->capture.isoAuto.store(value);
    onGui([this, value] { Q_EMIT isoAutoChanged(value); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Exposure_GetCapability() {
    trace("adp_KRV_func_api_Exposure_GetCapability");
    KRV_STRUCT_EXPOSURE_CAPA record;
    std::memset(&record, 0, sizeof record);
    if (!readCurrent(*this, &::KRV_func_api_Exposure_GetCapability, record))
        return Ternary_False;
    publishChoices(Choice::Exposure, markedChoices(record.list, tables::kExposure),
                   &DeviceAdapter::exposureValFlgNumChanged);
    // A limit of 0 means none and leaves the range as it was.
    const int upper = indexOf(tables::kExposure, record.range_limit_high);
    // A limit that is not in the table is treated like no limit: index -1 and index 15 both keep
    // the earlier maximum, while index 20 would replace it.
    if (upper >= 0 && upper != kExposureZeroIndex)
        storeIndex(d_->capture.exposureRangeMax, upper, &DeviceAdapter::exposureRangeMaxChanged);
    // Each end is judged on its own, so a record with a lower limit but no upper one moves the
    // minimum and keeps the old maximum.
    const int lower = indexOf(tables::kExposure, record.range_limit_low);
    if (lower >= 0 && lower != kExposureZeroIndex)
        storeIndex(d_->capture.exposureRangeMin, lower, &DeviceAdapter::exposureRangeMinChanged);
    storeIndex(d_->capture.exposureVal, indexOf(tables::kExposure, record.current),
               &DeviceAdapter::exposureValChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Exposure_GetParam() {
    trace("adp_KRV_func_api_Exposure_GetParam");
    int value = 0;
    if (!readCurrent(*this, &::KRV_func_api_Exposure_GetParam, value))
        return Ternary_False;
    // The value is cut to 16 bits before it is widened for the lookup: -3 is looked up as 0xFFFD
    // (65533) and not as the sign-extended 0xFFFFFFFD.
    storeIndex(d_->capture.exposureVal, indexOf(tables::kExposure, quint32(uint16_t(value))),
               &DeviceAdapter::exposureValChanged);
    return Ternary_True;
}

// --- queries -----------------------------------------------------------------------------------

Ternary DeviceAdapter::apertureCapability(short feature) {
    // Count and values are read through one view, so both belong to the same published list even
    // if a new one is published during the walk.
    const auto s = d_->capture.choice(Choice::Aperture).view();
    const int n = qBound(0, s->count, kValueListSize);
    for (int i = 0; i < n; ++i) {
        if (s->values[size_t(i)] == feature)
            return Ternary_True;
    }
    return Ternary_False;
}

short DeviceAdapter::apertureCapabilityValue(int index) {
    const auto s = d_->capture.choice(Choice::Aperture).view();
    // Both limits are needed, because the published count is the camera's unclamped number: with a
    // count of 3 index 3 gives -1, and with a count of 600 index 512 does.
    if (index < 0 || index >= s->count || index >= kValueListSize)
        return -1;
    return short(s->values[size_t(index)]);
}

int DeviceAdapter::apertureCapabilityNum() {
    return choiceCount(Choice::Aperture);
}

namespace {
int listValue(const Choices& s, int index) {
    // Only the array bounds are checked, not the count: an index past the count but inside the
    // array returns whatever that slot holds. Callers should stay below the matching count query.
    return index >= 0 && index < kValueListSize ? s.values[size_t(index)] : -1;
}
}  // namespace

int DeviceAdapter::shutterSpeedAngleCapabilityValue(int index) {
    return listValue(*d_->capture.choice(Choice::ShutterAngle).view(), index);
}

int DeviceAdapter::shutterSpeedAngleCapabilityNum() {
    return choiceCount(Choice::ShutterAngle);
}

int DeviceAdapter::isoCapabilityValue(int index) {
    return listValue(*d_->capture.choice(Choice::Iso).view(), index);
}

int DeviceAdapter::isoAutoCapabilityNum() {
    // Counts the ISO list itself, the same one that isoCapabilityValue and isoAutoCapabilityValue
    // index.
    return choiceCount(Choice::Iso);
}

int DeviceAdapter::isoGainCapabilityValue(int index) {
    return listValue(*d_->capture.choice(Choice::IsoGain).view(), index);
}

int DeviceAdapter::isoGainCapabilityNum() {
    return choiceCount(Choice::IsoGain);
}

Ternary DeviceAdapter::isoAutoCapability() {
    return d_->capture.isoAuto.load() == -3 ? Ternary_True : Ternary_False;
}

int DeviceAdapter::isoAutoCapabilityValue(int index) {
    // Values are handed out only in the state for which isoAutoCapability answers true; otherwise
    // each index gives -1.
    if (d_->capture.isoAuto.load() != -3)
        return -1;
    return isoCapabilityValue(index);
}

}  // namespace karvotether
