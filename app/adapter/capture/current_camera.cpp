// The current camera: making a connected camera current, its feature switches, and the
// per-camera reads capture control leans on (power saving, mains power, status), with the
// firmware-update state and the caches the connection reads.
#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

// An unknown device_uuid returns false before anything is changed. For a known one the map mutex
// stays held through the whole switch, including the power-saving read from the camera, so the
// entry behind the iterator cannot be removed by another thread that takes the same mutex.
bool DeviceAdapter::setCurrentCamera(const QString& device_uuid) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    auto it = d_->connectedCameras.find(device_uuid);
    if (it == d_->connectedCameras.end())
        return false;
    // The setters below publish from this copy; liveViewEnable is written through the iterator
    // instead, because a change to the copy would not reach the map.
    const CameraRecord record = *it;
    {
        // The device index follows at once; the device_uuid only at the end, so that the
        // handlers of the identity signals below still see the previous camera as current.
        QMutexLocker locker(&d_->currentMutex);
        d_->currentDevIndex = record.devIndex;
    }
    setCamMaker(record.vendorName);
    setCamFirmVer(record.versionInfo);
    setCamSerialNo(record.serialNo);
    setCamCurrentSelectedSerialNo(record.serialNo);
    setCamIndividualId(record.individualId);
    setCamModelName(record.modelName);

    const bool powerSaving = record.supportsPowerSaving;
    setCamSupportPowerSaving(powerSaving);
    // -1 stands both for a camera without power saving and for a failed read. The reset after a
    // failure keeps whatever the call left in mode from being stored.
    int mode = -1;
    if (powerSaving && adp_KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(
                           device_uuid, &mode) != Ternary_True) {
        mode = -1;
    }
    // No signal: the camera-list windows read it when shown.
    storeShown<int>(d_->capture.pwTetherConnectMode, mode, nullptr);

    setFeatureSwitchesFrom(record);
    d_->movieQualityDisplayState = -1;

    // The first camera made current after a connection shows in live view unless one does.
    if (!d_->liveViewEnableInitialised.load()) {
        bool anyShown = false;
        for (const CameraRecord& c : d_->connectedCameras)
            anyShown = anyShown || c.liveViewEnable;
        if (!anyShown)
            it->liveViewEnable = true;
        // Set whether or not a camera was already shown, so later switches leave the
        // liveViewEnable choices alone while the flag stays set.
        d_->liveViewEnableInitialised = true;
    }
    setCurrent(device_uuid, record.devIndex);
    // A tile that cannot be described leaves the live-view selection as it was; the switch itself
    // has already happened and still reports true.
    LiveViewTile tile;
    if (describeConnectedCamera(device_uuid, &tile))
        liveViewManager_.setSelectedCamera(tile);
    return true;
}

void DeviceAdapter::setFeatureSwitchesFrom(const CameraRecord& r) {
    const bool ps = r.supportsPowerSaving;
    setAfPointScopeEnable(r.afPointScope);
    setAfAnimalRecognitionEnable(r.afAnimalRecognition);
    setChangeSystemFreqEnable(r.changeSystemFreq);
    setAfFramesMax(r.afFramesMax);
    // 1 enables the menu outright and 0 disables it; another value, such as 2, enables it only
    // when the camera supports power saving.
    setRecCtrlMenuEnable(r.recCtrlMenu == 1 || (r.recCtrlMenu != 0 && ps));
    setSetupFilesCfgSetEnable(setupFilesPermitted(r.setupFilesCfgSet, ps));
    setCamFirmUpEnable(firmwareUpdatePermitted(r.firmUp, ps));
    setLvMagEnable(r.lvMag);
    setAfPDAFEnable(r.afPDAF);
}

// Asks the camera itself rather than its stored record. The tether-connect capability must be both
// valid and non-empty, and a failed call counts as no support.
bool DeviceAdapter::isSupportPowerSaving(const QString& device_uuid) {
    KRV_STRUCT_POWERSAVING_CAPA capa;
    std::memset(&capa, 0, sizeof capa);
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_PowerSaving_GetCapability(&capa, uuid8, nullptr);
    });
    return ok == 1 && capa.tether_connect.valid != 0 && capa.tether_connect.count != 0;
}

bool DeviceAdapter::isBatteryLevelAC(int dev_index) {
    QString uuid;
    {
        // The lock covers only the search, so a slow battery read below does not hold up other
        // users of the map.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it->devIndex == dev_index) {
                uuid = it.key();
                break;
            }
        }
    }
    // Still empty when no connected camera has this index.
    if (uuid.isEmpty())
        return false;
    KRV_STRUCT_BATTERY_INFO battery;
    std::memset(&battery, 0, sizeof battery);
    const uint8_t ok = callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_GetBatteryInfo(&battery, uuid8, nullptr);
    });
    // The cast restores the sign of a 16-bit value: 0xFFFF becomes -1 and 0xFFFA becomes -6, the
    // two levels accepted below. Read as 65535 or 65530 they would not match.
    const int level = int16_t(battery.values[0]);
    return ok == 1 && (level == -1 || level == -6);
}

// A failed call gives 0, which callers cannot tell from a status that is really 0.
quint16 DeviceAdapter::adp_KRV_func_api_GetCameraStatus_UUID(const QString& device_uuid) {
    uint16_t status = 0;
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_GetCameraStatus(&status, uuid8, nullptr);
    });
    return ok == 1 ? status : 0;
}

int DeviceAdapter::sceneGuideScene() const {
    return d_->sceneGuideScene.load();
}
int DeviceAdapter::sceneGuideSceneCapability(int feature) {
    // The check must precede the cast to size_t, which would turn -1 into a huge index. Features
    // outside 0 to 23 read as not available.
    if (feature < 0 || feature > 23)
        return Ternary_False;
    return d_->sceneGuideSceneFlags[size_t(feature)].load() ? Ternary_True : Ternary_False;
}
int DeviceAdapter::sceneGuideSceneCapabilityNum() {
    return d_->sceneGuideSceneFlgNum.load();
}
qulonglong DeviceAdapter::secondFreeSpace() const {
    return d_->secondFreeSpace.load();
}
qulonglong DeviceAdapter::second4KFreeSpace() const {
    return d_->second4KFreeSpace.load();
}

// --- firmware-update state -------------------------------------------------------------------

bool DeviceAdapter::isFwupProcessing() {
    return d_->fwupRunning.load();
}
void DeviceAdapter::setFwupDeviceStray(bool stray) {
    d_->fwupDeviceStray = stray;
}
int DeviceAdapter::firmware_update_get_data_frame() {
    return d_->fwupProgress.load();
}
bool DeviceAdapter::firmware_update_get_result() {
    return d_->fwupResult.load();
}
// Clears the progress and the result only; the running and stray flags keep their values.
void DeviceAdapter::firmware_update_finish_progress() {
    d_->fwupProgress = 0;
    d_->fwupResult = false;
}

}  // namespace karvotether
