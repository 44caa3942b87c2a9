// The readers of the current camera and the posted setters, until capture control and the
// picture settings are built: thin readers pass the camera's record through (thin_readers.inc);
// the readers below keep what the connection itself reads (the camera status, the movie tick
// counter, the power-saving capability); the setters (posted_setters.inc) are posted and
// dispatched and answer Ternary_False.
#include <cstring>
#include <vector>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"
#include "connection/library_pending.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

Ternary DeviceAdapter::readThin(const char* exportName, const char* member) {
    trace(member);
    std::vector<uint8_t> record(pending::kReaderRecordBytes, 0);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return pending::callReader(exportName, record.data(), uuid8);
    });
    return ok == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::readTagged(const char* exportName, uint32_t tag, const char* member) {
    trace(member);
    std::vector<uint8_t> record(pending::kReaderRecordBytes, 0);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return pending::callTaggedReader(exportName, record.data(), tag, uuid8);
    });
    return ok == 1 ? Ternary_True : Ternary_False;
}

#define KT_THIN_READER(member, exportName, code) \
    Ternary DeviceAdapter::member() {            \
        return readThin(#exportName, #member);   \
    }                                            \
    Ternary DeviceAdapter::member##_Start() {    \
        return postRequest(qint32(code));        \
    }
#define KT_TAGGED_READER(member, exportName, tag, code) \
    Ternary DeviceAdapter::member() {                   \
        return readTagged(#exportName, tag, #member);   \
    }                                                   \
    Ternary DeviceAdapter::member##_Start() {           \
        return postRequest(qint32(code));               \
    }
#define KT_THIN_READER_ONLY(member, exportName) \
    Ternary DeviceAdapter::member() {           \
        return readThin(#exportName, #member);  \
    }
#define KT_TAGGED_READER_ONLY(member, exportName, tag) \
    Ternary DeviceAdapter::member() {                  \
        return readTagged(#exportName, tag, #member);  \
    }
#include "capture/thin_readers.inc"
#undef KT_TAGGED_READER_ONLY
#undef KT_THIN_READER_ONLY
#undef KT_TAGGED_READER
#undef KT_THIN_READER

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

Ternary DeviceAdapter::adp_KRV_func_api_AF_Config_Set_AF_Mode_Param(int value) {
    return postRequest(request::kAfModeParam, value);
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start(int /*value*/) {
    trace("adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start");
    return Ternary_False;
}

// --- readers that keep what the connection reads ---------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_PowerSaving_GetCapability() {
    trace("adp_KRV_func_api_PowerSaving_GetCapability");
    if (d_->camSupportPowerSaving.exchange(false))
        onGui([this] { Q_EMIT camSupportPowerSavingChanged(false); });
    const QString uuid = currentUuid();
    pending::PowerSavingCapa capa;
    std::memset(&capa, 0, sizeof capa);
    const uint8_t ok = callCamera(uuid, [&](const char* uuid8) {
        return pending::KRV_func_api_PowerSaving_GetCapability(&capa, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    if (capa.tether.valid != 0 && !d_->camSupportPowerSaving.exchange(true))
        onGui([this] { Q_EMIT camSupportPowerSavingChanged(true); });
    const int count = qMin<int>(capa.tether.count, 512);
    if (count != 0) {
        bool flags[3] = {false, false, false};
        for (int i = 0; i < count; ++i) {
            if (capa.tether.values[i] < 3)
                flags[capa.tether.values[i]] = true;
        }
        for (int i = 0; i < 3; ++i)
            d_->pwTetherConnectModeFlags[size_t(i)] = flags[i];
        if (d_->pwTetherConnectModeFlgNum.exchange(count) != count)
            onGui([this] { Q_EMIT pwTetherConnectModeFlgNumChanged(); });
        const int mode = capa.currentTether <= 2 ? int(capa.currentTether) : -1;
        if (d_->pwTetherConnectMode.exchange(mode) != mode)
            onGui([this] { Q_EMIT pwTetherConnectModeChanged(); });
    }
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_PowerSaving_GetCapability_Start() {
    return postRequest(request::kPowerSavingCapability);
}

// The single-camera live-view fetch comes with the live view.
Ternary DeviceAdapter::adp_KRV_func_api_Get_LiveView_data() {
    trace("adp_KRV_func_api_Get_LiveView_data");
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_LiveView_data_Start() {
    return postRequestIfAbsent(request::kGetLiveViewData);
}

// The white-set end is a white-balance command.
Ternary DeviceAdapter::adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ() {
    trace("adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ");
    return Ternary_False;
}


// Sends the live-view image quality; comes with the adapter's live-view control.
Ternary DeviceAdapter::adp_KRV_func_api_LiveView_Str_Set_Trans_Img(bool /*forceAll*/) {
    trace("adp_KRV_func_api_LiveView_Str_Set_Trans_Img");
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Strobe_GetCapability_Start() {
    return postRequest(request::kStrobeCapability);
}

Ternary DeviceAdapter::adp_KRV_func_api_Strobe2_GetCapability_Start() {
    return postRequest(request::kStrobe2Capability);
}

}  // namespace karvotether
