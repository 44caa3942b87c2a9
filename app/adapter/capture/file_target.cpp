// Where the current camera and the other connected cameras save their pictures (the file
// target, which follows the user's per-camera store location), and which kinds of received files
// the PC keeps (the PC copy mask).
#include <cstring>
#include <functional>
#include <optional>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// The camera value of a FileTarget index (0 outside the table).
int fileTargetCameraValue(int index) {
    return int(tables::toCameraValue(tables::kFileTarget, index));
}

// What a read of the file target notes when it begins: the writes begun so far, or none to
// match when a write is on its way (its value may not have reached the camera yet).
std::optional<quint64> fileTargetWrites(DeviceAdapterData& d) {
    QMutexLocker store(&d.fileTargetStoreMutex);
    if (d.fileTargetWritesInFlight > 0)
        return std::nullopt;
    return d.fileTargetWrites;
}

}  // namespace

void DeviceAdapter::storeReadFileTarget(std::optional<quint64> writes, int cameraValue) {
    const int index = tables::toIndex(tables::kFileTarget, quint32(cameraValue));
    int before = 0;
    {
        QMutexLocker store(&d_->fileTargetStoreMutex);
        // None was on its way at the start, so one on its way now began since: the count shows it.
        if (!writes || d_->fileTargetWrites != *writes)
            return;
        d_->fileTargetCameraValue = cameraValue;
        before = d_->fileTarget.exchange(index);
    }
    // Told outside the lock: a slot may write a choice at once.
    if (before != index)
        onGui([this, index] { Q_EMIT fileTargetChanged(index); });
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupFilesConfig_Get_Target(int* out,
                                                                    const QString& device_uuid) {
    trace("adp_KRV_func_api_SetupFilesConfig_Get_Target");
    uint16_t target = 0;
    const std::optional<quint64> writes = fileTargetWrites(*d_);
    const uint8_t ok = callCamera(cameraOrCurrent(device_uuid), [&](const char* uuid) {
        return KRV_func_api_SetupFilesConfig_Get_Target(&target, uuid, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    const int index = tables::toIndex(tables::kFileTarget, target);
    if (out != nullptr) {
        *out = index;
        return Ternary_True;
    }
    // Without an out pointer the cache is written whichever camera was named.
    storeReadFileTarget(writes, target);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupFilesCfgInfo_GetCapability() {
    trace("adp_KRV_func_api_SetupFilesCfgInfo_GetCapability");
    KRV_STRUCT_SETUPFILES_CAPA capa;
    std::memset(&capa, 0, sizeof capa);
    const std::optional<quint64> writes = fileTargetWrites(*d_);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_SetupFilesCfgInfo_GetCapability(&capa, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    bool flags[3] = {false, false, false};
    const int count = qMin<int>(capa.target.count, 512);
    for (int i = 0; i < count; ++i) {
        const int index = tables::toIndex(tables::kFileTarget, capa.target.values[i]);
        if (index >= 0 && index < 3)
            flags[index] = true;
    }
    for (int i = 0; i < 3; ++i)
        d_->fileTargetFlags[size_t(i)] = flags[i];
    storeReadFileTarget(writes, int(capa.current_target));
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupFilesCfgInfo_GetCapability_Start() {
    return postRequest(qint32(0xFFFF0207));
}

Ternary DeviceAdapter::fileTargetCapability(int feature) {
    if (feature < 0 || feature >= 3)
        return Ternary_False;
    return d_->fileTargetFlags[size_t(feature)].load() ? Ternary_True : Ternary_False;
}

int DeviceAdapter::fileTargetCapabilityNum() {
    return 0;  // the file target has no count of its own
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupFilesConfig_Set_Target() {
    trace("adp_KRV_func_api_SetupFilesConfig_Set_Target");
    // The value is taken once the camera's lock is held: of two writes waiting for it (the
    // stored location sent after a connection and the user's choice), the one sent last
    // carries the last value written, whichever of them gets the lock first.
    auto send = [this](const char* uuid8) {
        return KRV_func_api_SetupFilesConfig_Set_Target(d_->fileTargetCameraValue.load(), uuid8,
                                                        nullptr);
    };
    const QString uuid = currentUuid();
    const uint8_t result = callCamera(uuid, send);
    mirrorCall(uuid, send);
    return result == 1 ? Ternary_True : Ternary_False;
}

namespace {
enum class Report { Loud, Quiet };
}

// Writes a FileTarget index to the current camera (and its followers). There is no compare
// with the cache: the same value is sent again.
static int writeFileTarget(DeviceAdapter& a, DeviceAdapterData& d, int value, Report report,
                           const std::function<void()>& settingError,
                           const std::function<void(int)>& changed) {
    int old = 0;
    {
        QMutexLocker store(&d.fileTargetStoreMutex);
        ++d.fileTargetWrites;
        ++d.fileTargetWritesInFlight;
        old = d.fileTarget.exchange(value);
        d.storeLocation = value;
        d.fileTargetCameraValue = fileTargetCameraValue(value);
    }
    const bool sent =
        a.adp_KRV_func_api_SetupFilesConfig_Set_Target() == DeviceAdapter::Ternary_True;
    {
        QMutexLocker store(&d.fileTargetStoreMutex);
        --d.fileTargetWritesInFlight;
    }
    if (!sent) {
        if (report == Report::Loud)
            settingError();
        d.fileTarget = old;
        if (old != value)
            changed(old);
    } else if (old != value) {
        changed(value);  // the camera's report will find it stored already
    }
    a.updateCopyPcMask();
    return d.copyPcMask.load();
}

int DeviceAdapter::setFileTarget(int value) {
    return writeFileTarget(
        *this, *d_, value, Report::Loud, [this] { onGui([this] { Q_EMIT settingErrorNotify(); }); },
        [this](int v) { onGui([this, v] { Q_EMIT fileTargetChanged(v); }); });
}

int DeviceAdapter::setFileTargetQuiet(int value) {
    return writeFileTarget(
        *this, *d_, value, Report::Quiet, [] {},
        [this](int v) { onGui([this, v] { Q_EMIT fileTargetChanged(v); }); });
}

void DeviceAdapter::setFileTargetForCamera(const QString& serial, int value) {
    const int cameraValue = fileTargetCameraValue(value);
    QString uuid;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it->serialNo == serial)
                uuid = it.key();  // the last one when several match
        }
    }
    if (uuid.isEmpty())
        return;
    callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_SetupFilesConfig_Set_Target(cameraValue, uuid8, nullptr);
    });
}

void DeviceAdapter::applyStoredFileTarget(const QString& serial) {
    ApplicationSettings* settings = globalApplicationSettings();
    if (settings == nullptr)
        return;
    const int location = int(settings->getStoreLocationTypeFromFile(serial));
    if (location < 0 || location > 2)
        return;
    setFileTargetForCamera(serial, location);
}

void DeviceAdapter::set_file_target_for_camera_list() {
    ApplicationSettings* settings = globalApplicationSettings();
    if (settings == nullptr)
        return;
    const QString current = currentUuid();
    // Held across the pass; the current camera's mirroring takes it again (it is recursive).
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    const int listed = qBound(0, d_->cameraListCount, kCameraListSize);
    const auto cameras = d_->connectedCameras;
    for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
        bool inList = false;
        for (int i = 0; i < listed && !inList; ++i)
            inList = d_->cameraList[size_t(i)].serialNo == it->serialNo;
        if (!inList)
            continue;
        const int location = int(settings->getStoreLocationTypeFromFile(it->serialNo));
        if (location < 0 || location > 2)
            continue;
        if (it.key() == current)
            setFileTargetQuiet(location);
        else
            setFileTargetForCamera(it->serialNo, location);
    }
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
