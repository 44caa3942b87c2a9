// Setup members of the camera adapter: the tether power-saving mode of any connected camera, the
// review display of the current camera, its histogram display and the plain switches.
#include <array>
#include <cstring>
#include <memory>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// The names cover the two modes the setter tells apart; the getter below also lets a mode of 2
// through.
constexpr int kTetherOff = 0;
constexpr int kTetherOn = 1;
}  // namespace

// Reads the frequencies the camera offers and the one in use from a single record. When the camera
// doesn't answer 1, the separate mode read takes over and its result is returned, with the flags
// left as this method found them.
Ternary DeviceAdapter::adp_KRV_func_api_SetupCfgInfo_GetCapability() {
    trace("adp_KRV_func_api_SetupCfgInfo_GetCapability");
    auto capa = std::make_unique<KRV_STRUCT_SETUPCONFIG_CAPA>();
    std::memset(capa.get(), 0, sizeof(KRV_STRUCT_SETUPCONFIG_CAPA));
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_SetupCfgInfo_GetCapability(capa.get(), uuid8, nullptr);
    });
    if (ok != 1)
        return adp_KRV_func_api_SetupConfig_Get_SystemFreq_Mode();
    // The flags are gathered in a local array and copied in one assignment under the lock, so a
    // reader holding that lock never sees a half-filled set.
    std::array<bool, 3> flags{};
    const int count = qMin<int>(capa->system_freq.count, 512);
    for (int i = 0; i < count; ++i) {
        const int index = tables::toIndex(tables::kSystemFrequency, capa->system_freq.values[i]);
        // Listed values whose table index falls outside the three flags are skipped, and a
        // duplicate just sets its flag again.
        if (index >= 0 && index < 3)
            flags[size_t(index)] = true;
    }
    {
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.systemFrequencyFlags = flags;
    }
    // The camera's raw value is kept next to the table index, which is stored separately and
    // carries the change signal.
    d_->picture.systemFrequencyValue = capa->current_system_freq;
    storeIndex(d_->picture.systemFrequency,
               tables::toIndex(tables::kSystemFrequency, capa->current_system_freq),
               &DeviceAdapter::systemFrequencyChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupCfgInfo_GetCapability_Start() {
    return postRequest(qint32(0xFFFF0206));
}

// Records the new power mode in the camera map first, then sends it, and puts the old mode back if
// the camera refuses. An unknown camera, or one without power saving, is turned away before
// anything is sent.
Ternary DeviceAdapter::adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(
    const QString& device_uuid, int value) {
    trace("adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode");
    bool oldPowerMode = false;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.find(device_uuid);
        if (it == d_->connectedCameras.end() || !it->supportsPowerSaving)
            return Ternary_False;
        oldPowerMode = it->powerMode;
        // Any value other than 1 marks the camera as not powered in the map, while the value
        // itself goes to the camera unchanged.
        it->powerMode = value == kTetherOn;
    }
    // The map's lock is released by now, so a slow camera call doesn't hold up other users of the
    // map.
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(value, uuid8, nullptr);
    });
    if (ok != 1) {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        // The entry is looked up again because the map was unlocked during the call: the camera
        // may have gone, and the earlier iterator can't be relied on.
        auto it = d_->connectedCameras.find(device_uuid);
        if (it != d_->connectedCameras.end())
            it->powerMode = oldPowerMode;
        return Ternary_False;
    }
    // After switching off, the menu save's answer replaces this one. The method can therefore
    // return False although the mode was accepted, and the map then keeps the new mode.
    uint8_t last = ok;
    if (value == kTetherOff) {
        // The camera that was switched keeps its menu, whichever camera is current.
        last = callCamera(device_uuid, [](const char* uuid8) {
            return KRV_func_api_Setup_Ctrl_MenuSave(uuid8, nullptr);
        });
    }
    // The cached mode belongs to the current camera, so switching another one leaves it alone.
    if (device_uuid == currentUuid()) {
        // Signalled even when the cache held the value: the camera has just been switched.
        storeShown(d_->capture.pwTetherConnectMode, value,
                   &DeviceAdapter::pwTetherConnectModeChanged, true);
    }
    // Runs after every accepted switch, for other cameras too and even when the menu save failed,
    // since the map's power mode has changed.
    updateLiveviewSelectCamera();
    return last == 1 ? Ternary_True : Ternary_False;
}

// Has two uses: with `out` the caller gets the mode and the cache stays untouched; with null the
// mode goes to the cache, provided the camera asked is the current one.
Ternary DeviceAdapter::adp_KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(
    const QString& device_uuid, int* out) {
    trace("adp_KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode");
    const QString uuid = cameraOrCurrent(device_uuid);
    int mode = 0;
    const uint8_t ok = callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(&mode, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // A mode outside 0 to 2 is reported as -1, and the call still returns True because the camera
    // did answer.
    const int index = mode >= 0 && mode <= 2 ? mode : -1;
    if (out != nullptr) {
        *out = index;
    } else if (uuid == currentUuid()) {
        setPwTetherConnectMode(index);
    }
    return Ternary_True;
}

// --- review display ---------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_RecPreview_Cfg_GetCapability() {
    trace("adp_KRV_func_api_RecPreview_Cfg_GetCapability");
    auto capa = std::make_unique<KRV_STRUCT_RECPREVIEW_CAPA>();
    std::memset(capa.get(), 0, sizeof *capa);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_RecPreview_Cfg_GetCapability(capa.get(), uuid8, nullptr);
    });
    // Whatever the result, the flags come from the first count slots: a failed read (count 0)
    // marks none.
    const KRV_STRUCT_CAPA_ENUM_LIST& list = capa->list[2];
    const int count = qMin<int>(list.count, 512);
    // The camera's values serve directly as flag indexes here, without a table, so the test
    // against 3 is what keeps the write inside the array.
    bool flags[3] = {false, false, false};
    for (int i = 0; i < count; ++i) {
        if (list.values[i] < 3)
            flags[list.values[i]] = true;
    }
    for (int i = 0; i < 3; ++i)
        d_->recPreviewModeFlags[size_t(i)] = flags[i];
    // The exchange stores the count and yields the old one in a single step, so the signal goes
    // out on a real change. The count is of listed entries, not of flags set: values 0, 1 and 7
    // give 3 with two flags.
    if (d_->recPreviewModeFlgNum.exchange(count) != count)
        onGui([this] { Q_EMIT recPreviewModeFlgNumChanged(); });
    const int current = capa->current[2];
    if (current <= 2 && d_->recPreviewMode.exchange(current) != current)
        onGui([this, current] { Q_EMIT recPreviewModeChanged(current); });
    return ok == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecPreview_Cfg_GetCapability_Start() {
    return postRequest(qint32(0xFFFF0212));
}

// Refreshes the cached review mode. A failed call leaves the cache as it was, whereas an answer
// outside 0 to 2 resets it to 0 and returns False.
Ternary DeviceAdapter::adp_KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp() {
    trace("adp_KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp");
    int value = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp(&value, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    if (value < 0 || value > 2) {
        d_->recPreviewMode = 0;
        return Ternary_False;
    }
    d_->recPreviewMode = value;  // stored without a signal
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp(int value) {
    // The camera is sent a mode from 0 to 2 whatever the caller passes: 2 stays 2, 5 becomes 0.
    // The caller's own value goes to runSetter separately.
    const int cameraValue = value >= 0 && value <= 2 ? value : 0;
    return runSetter(
        "adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp", d_->recPreviewMode, value,
        quint32(cameraValue), 0, NoRecord, &KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp,
        [this](int v) { onGui([this, v] { Q_EMIT recPreviewModeChanged(v); }); }, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp_Start(int value) {
    return postRequest(qint32(0xFFFF011E), value);
}

int DeviceAdapter::recPreviewMode() const {
    return d_->recPreviewMode.load();
}

// Every write is posted: a choice taken back while the first one still waits in the queue
// must reach the camera too, and the setter compares when the worker runs it.
void DeviceAdapter::setRecPreviewMode(int value) {
    // Uses the same request code as the _Start method above, but drops the posting result, as a
    // property setter has nobody to return it to.
    postRequest(qint32(0xFFFF011E), value);
}

// The range test comes before the array access, so an unknown feature is answered with False
// instead of reading past the three flags.
Ternary DeviceAdapter::recPreviewModeCapability(int feature) {
    if (feature < 0 || feature >= 3)
        return Ternary_False;
    return d_->recPreviewModeFlags[size_t(feature)].load() ? Ternary_True : Ternary_False;
}

int DeviceAdapter::recPreviewModeCapabilityNum() {
    return d_->recPreviewModeFlgNum.load();
}

// --- histogram display ------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param_On() {
    trace("adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param_On");
    auto send = [](const char* uuid8) {
        return KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param(1, uuid8, nullptr);
    };
    // The identifier is taken once, so the direct call and the mirrored one name the same camera
    // even if the current camera changes in between.
    const QString uuid = currentUuid();
    const uint8_t result = callCamera(uuid, send);
    // Mirroring happens whether or not the current camera accepted the call, and its outcome
    // doesn't affect the returned result.
    mirrorCall(uuid, send);
    return result == 1 ? Ternary_True : Ternary_False;
}

}  // namespace karvotether
