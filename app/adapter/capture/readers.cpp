// The power-saving capability of the current camera, and the posted capability reads of the
// power saving and the flash.
#include <krvptpif.h>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

// Support is withdrawn before the camera is asked, so a failed read leaves it false. Ternary_False
// means only that the call failed: a camera that answers without a valid tether_connect still
// gives Ternary_True, with support left off.
Ternary DeviceAdapter::adp_KRV_func_api_PowerSaving_GetCapability() {
    trace("adp_KRV_func_api_PowerSaving_GetCapability");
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
    // The loop below reads at most 512 entries, however many the camera reports.
    const int count = qMin<int>(capa.tether_connect.count, 512);
    // An empty list leaves the flags, the count and the mode of the previous read as they were.
    if (count != 0) {
        bool flags[3] = {false, false, false};
        for (int i = 0; i < count; ++i) {
            // Only 0, 1 and 2 have a flag; other values are skipped but still counted. The values
            // 0, 2, 7 give true, false, true and a count of 3.
            if (capa.tether_connect.values[i] < 3)
                flags[capa.tether_connect.values[i]] = true;
        }
        for (int i = 0; i < 3; ++i)
            d_->pwTetherConnectModeFlags[size_t(i)] = flags[i];
        // The flags are stored first, so a window that reads them on this signal finds the new
        // ones.
        if (d_->pwTetherConnectModeFlgNum.exchange(count) != count)
            onGui([this] { Q_EMIT pwTetherConnectModeFlgNumChanged(); });
        // A current mode above 2 becomes -1: 2 stays 2, 5 gives -1.
        const int mode = capa.current_tether_connect <= 2 ? int(capa.current_tether_connect) : -1;
        setPwTetherConnectMode(mode);
    }
    return Ternary_True;
}

// The return value is that of posting the request, not of the read itself.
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
