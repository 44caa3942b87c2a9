// Where the current camera and the other connected cameras save their pictures, and which kinds
// of received files the PC keeps (the PC copy mask).
#include "connection/device_adapter.h"
#include "connection/device_adapter_data.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/globals.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

namespace {

// Sends a store-location value to one camera, under its mutex; true when the camera took it.
bool sendFileTarget(const DeviceAdapter& adapter, const QString& uuid, int storeLocation) {
    return adapter.callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_SetupFilesConfig_Set_Target(
            tables::storeLocationToFileTarget(storeLocation), uuid8, nullptr);
    }) == 1;
}

}  // namespace

int DeviceAdapter::setFileTarget(int value) {
    const int old = d_->storeLocation.exchange(value);
    if (sendFileTarget(*this, currentUuid(), value)) {
        // The store-location coding is the application's FileTarget coding; anything else went
        // out as "camera only".
        const int target = value >= 0 && value <= 2 ? value : 0;
        if (d_->fileTarget.exchange(target) != target)
            onGui([this, target] { Q_EMIT fileTargetChanged(target); });
    } else {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        if (old != value) {
            d_->storeLocation = old;
            onGui([this, old] { Q_EMIT fileTargetChanged(old); });
        }
    }
    const int mask = pcCopyMask(QString());
    d_->copyPcMask = mask;
    return mask;
}

void DeviceAdapter::setFileTargetForCamera(const QString& serial, int value) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it->serialNo == serial) {
            sendFileTarget(*this, it.key(), value);
            return;
        }
    }
}

void DeviceAdapter::applyStoredFileTarget(const QString& serial) {
    ApplicationSettings* settings = globalApplicationSettings();
    if (settings == nullptr)
        return;
    setFileTargetForCamera(serial, int(settings->getStoreLocationTypeFromFile(serial)));
}

void DeviceAdapter::set_file_target_for_camera_list() {
    QStringList serials;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (const CameraRecord& c : d_->connectedCameras)
            serials.append(c.serialNo);
    }
    for (const QString& serial : serials)
        applyStoredFileTarget(serial);
}

void DeviceAdapter::updateCopyPcMask() {
    d_->copyPcMask = pcCopyMask(QString());
}

int DeviceAdapter::fileTarget() const {
    return d_->fileTarget.load();
}

int DeviceAdapter::statusOfCards() const {
    return d_->statusOfCards.load();
}

int DeviceAdapter::copyPcMask() const {
    return d_->copyPcMask.load();
}

}  // namespace karvotether
