// The readers of the current camera and the posted setters, until capture control and the
// picture settings are built: thin readers pass the camera's record through (thin_readers.inc);
// the readers below keep what the connection itself reads (the camera status, the movie tick
// counter, the power-saving capability); the setters (posted_setters.inc) are posted and
// dispatched and answer Ternary_False.
#include <krvptpif.h>

#include <cstring>
#include <memory>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

// The record type is deduced from the export passed in, so one body serves every capability
// record. The record lives only for this call, and the caller learns just whether the export
// returned 1.
template <typename Record>
Ternary DeviceAdapter::readThin(uint8_t (*read)(Record*, const char*, int*), const char* member) {
    trace(member);
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    const uint8_t ok = callCamera(
        currentUuid(), [&](const char* uuid8) { return read(record.get(), uuid8, nullptr); });
    return ok == 1 ? Ternary_True : Ternary_False;
}

// The type_identity_t wrapper keeps the tag argument out of deduction: Tag comes from the export's
// signature alone, and a plain integer literal converts to it instead of causing a deduction
// conflict.
template <typename Record, typename Tag>
Ternary DeviceAdapter::readTagged(uint8_t (*read)(Record*, Tag, const char*, int*),
                                  std::type_identity_t<Tag> tag, const char* member) {
    trace(member);
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    const uint8_t ok = callCamera(
        currentUuid(), [&](const char* uuid8) { return read(record.get(), tag, uuid8, nullptr); });
    return ok == 1 ? Ternary_True : Ternary_False;
}

// Defines a pair of members: the plain one reads the camera on the calling thread, and the _Start
// one only posts the code. The cast is needed because a code such as 0xFFFF0213 exceeds the signed
// 32-bit range; as qint32 it is -65005.
#define KT_THIN_READER(member, exportName, code) \
    Ternary DeviceAdapter::member() {            \
        return readThin(&::exportName, #member); \
    }                                            \
    Ternary DeviceAdapter::member##_Start() {    \
        return postRequest(qint32(code));        \
    }
#define KT_TAGGED_READER(member, exportName, tag, code) \
    Ternary DeviceAdapter::member() {                   \
        return readTagged(&::exportName, tag, #member); \
    }                                                   \
    Ternary DeviceAdapter::member##_Start() {           \
        return postRequest(qint32(code));               \
    }
// Defines no _Start member, so one that the class declares for such a reader has to be written out
// by hand.
#define KT_THIN_READER_ONLY(member, exportName)  \
    Ternary DeviceAdapter::member() {            \
        return readThin(&::exportName, #member); \
    }
#define KT_TAGGED_READER_ONLY(member, exportName, tag)  \
    Ternary DeviceAdapter::member() {                   \
        return readTagged(&::exportName, tag, #member); \
    }
#include "capture/thin_readers.inc"
#undef KT_TAGGED_READER_ONLY
#undef KT_THIN_READER_ONLY
#undef KT_TAGGED_READER
#undef KT_THIN_READER

// The value travels as the parameter of the posted request. The plain member ignores it, hence the
// commented-out name.
#define KT_POSTED_SETTER(member, code)                 \
    Ternary DeviceAdapter::member(int /*value*/) {     \
        trace(#member);                                \
        return Ternary_False;                          \
    }                                                  \
    Ternary DeviceAdapter::member##_Start(int value) { \
        return postRequest(qint32(code), value);       \
    }
#include "capture/posted_setters.inc"
#undef KT_POSTED_SETTER

// --- readers that keep what the connection reads ---------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_PowerSaving_GetCapability() {
    trace("adp_KRV_func_api_PowerSaving_GetCapability");
    // Cleared before the read, so a camera that fails to answer counts as not supporting power
    // saving instead of keeping an earlier answer.
    setCamSupportPowerSaving(false);
    const QString uuid = currentUuid();
    KRV_STRUCT_POWERSAVING_CAPA capa;
    std::memset(&capa, 0, sizeof capa);
    const uint8_t ok = callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_PowerSaving_GetCapability(&capa, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    if (capa.tether_connect.valid != 0)
        setCamSupportPowerSaving(true);
    // The cap bounds the index into values below, whatever count the camera reports. The capped
    // number is also the one published.
    const int count = qMin<int>(capa.tether_connect.count, 512);
    // With a count of zero the flags, the count and the mode of an earlier read stay as they were,
    // and the call still succeeds.
    if (count != 0) {
        bool flags[3] = {false, false, false};
        for (int i = 0; i < count; ++i) {
            // Values of 3 and above have no flag and are skipped, which also keeps the index
            // inside the array, yet they remain in the count. Values 0, 2, 2, 7 give the flags
            // true, false, true and a count of 4.
            if (capa.tether_connect.values[i] < 3)
                flags[capa.tether_connect.values[i]] = true;
        }
        // The flags are stored before the count is exchanged, so a receiver of the change signal
        // already finds the new flags. The exchange returns the old count, and the signal goes out
        // only when the two differ.
        for (int i = 0; i < 3; ++i)
            d_->pwTetherConnectModeFlags[size_t(i)] = flags[i];
        if (d_->pwTetherConnectModeFlgNum.exchange(count) != count)
            onGui([this] { Q_EMIT pwTetherConnectModeFlgNumChanged(); });
        // Modes 0 to 2 are taken as they are; a larger value becomes -1.
        const int mode = capa.current_tether_connect <= 2 ? int(capa.current_tether_connect) : -1;
        setPwTetherConnectMode(mode);
    }
    return Ternary_True;
}

// Only posts the request; the capability itself arrives later through the adapter's state and
// signals, once the worker has dispatched the code.
Ternary DeviceAdapter::adp_KRV_func_api_PowerSaving_GetCapability_Start() {
    return postRequest(request::kPowerSavingCapability);
}

Ternary DeviceAdapter::adp_KRV_func_api_Strobe_GetCapability_Start() {
    return postRequest(request::kStrobeCapability);
}

Ternary DeviceAdapter::adp_KRV_func_api_Strobe2_GetCapability_Start() {
    return postRequest(request::kStrobe2Capability);
}

}  // namespace karvotether
