// The firmware-update run: the request (GUI thread), the run on the worker that hands the file
// to the library and afterwards drops the camera (it restarts with its new firmware), and the
// status slot that the library's progress callbacks update (library thread). The state they
// share is atomic; the path and the camera are written before the request is posted.
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// What the record's wait limit and the stored request's second value hold.
constexpr quint32 kFwupSecondValue = 10000;
// The library's limit of a firmware path, in bytes.
constexpr qsizetype kFwupPathLimit = 256;
}  // namespace

bool DeviceAdapter::adp_KRV_func_api_FirmwareUpdate_start(const QString& device_uuid,
                                                          const QString& path, bool bNeedReset) {
    const QByteArray bytes = path.toUtf8();
    if (callbackWorker() == nullptr || bytes.isEmpty() || bytes.size() >= kFwupPathLimit) {
        d_->fwupResult = false;
        return false;
    }
    {
        QMutexLocker locker(&d_->fwupMutex);
        d_->fwupFilePath = bytes;
        d_->fwupUuid = device_uuid;
    }
    d_->fwupResult = false;
    d_->fwupSecondValue = kFwupSecondValue;
    d_->fwupResetRequested = bNeedReset;
    d_->fwupDeviceStray = false;
    d_->fwupRunning = true;
    if (postRequest(request::kFirmwareUpdate) != Ternary_True) {
        d_->fwupRunning = false;
        return false;
    }
    return true;
}

Ternary DeviceAdapter::adp_KRV_func_api_FirmwareUpdate() {
    QByteArray path;
    QString updated;
    {
        QMutexLocker locker(&d_->fwupMutex);
        path = d_->fwupFilePath;
        updated = d_->fwupUuid;
    }
    // 1.-2.
    const bool fileOk = !path.isEmpty() && QFileInfo(QString::fromUtf8(path)).size() > 0;
    CameraRecord record;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        record = d_->connectedCameras.value(updated);
    }
    // 3.
    bool liveViewWasOn = false;
    if (d_->liveViewActive.exchange(false)) {
        liveViewManager_.stopAll();
        waitForLiveViewEnd();
        setLiveviewPause();
        liveViewWasOn = true;
    }
    // 4. Under the camera's lock for the whole update; progress arrives on the status slot.
    if (fileOk) {
        KRV_STRUCT_FWUP_REQUEST request;
        std::memset(&request, 0, sizeof request);
        request.path = path.constData();
        request.path_length = uint32_t(path.size());
        request.wait_ms = kFwupSecondValue;
        request.reset = d_->fwupResetRequested.load() ? 1 : 0;
        request.address64 = record.firmUp == 2 ? 1 : 0;
        callCamera(updated, [&](const char* uuid8) {
            return KRV_func_api_FirmwareUpdate(&request, uuid8, nullptr);
        });
    } else {
        d_->fwupResult = false;
    }
    const bool result = d_->fwupResult.load();

    // 5.-6. A restarting camera is dropped; the current camera is refreshed.
    const bool restart = (d_->fwupProgress.load() > 99 && result) || d_->fwupDeviceStray.load();
    const bool wasCurrent = updated == currentUuid();
    bool noneLeft = false;
    bool refreshCurrent = !restart && wasCurrent;
    if (restart) {
        bool remain = false;
        const bool erased = closeAndForget(updated, &remain);
        noneLeft = !remain;
        if (erased)
            onGui([this] { Q_EMIT cameraListChanged(); });
        if (!noneLeft && wasCurrent) {
            int devIndex = -1;
            {
                std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
                const QString next = d_->connectedCameras.firstKey();
                devIndex = d_->connectedCameras.first().devIndex;
                setCurrent(next, devIndex);
                LiveViewTile tile;
                if (describeConnectedCamera(next, &tile))
                    liveViewManager_.setSelectedCamera(tile);
                setCurrentCamera(next);
                setIsCamerasConnected(true);
            }
            onGui([this, devIndex] { Q_EMIT switchCameraNotify(devIndex); });
        } else if (!noneLeft) {
            refreshCurrent = true;
        }
    }
    if (refreshCurrent) {
        int devIndex = -1;
        {
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            const QString current = currentUuid();
            setCurrentCamera(current);
            setIsCamerasConnected(true);
            auto it = d_->connectedCameras.constFind(current);
            if (it != d_->connectedCameras.cend())
                devIndex = it->devIndex;
        }
        if (devIndex != -1)
            onGui([this, devIndex] { Q_EMIT switchCameraNotify(devIndex); });
    }
    if (!noneLeft && liveViewWasOn && videoSource_.getVideoOutVisibleStatus()) {
        if (d_->isMultiviewMode.load())
            adp_KRV_func_api_Ctrl_LiveView_Start();
        else
            startOrPauseLiveView();
    }
    // 7.
    {
        QMutexLocker locker(&d_->fwupMutex);
        d_->fwupFilePath.clear();
        d_->fwupUuid.clear();
    }
    d_->fwupSecondValue = 0;
    d_->fwupResetRequested = false;
    d_->fwupRunning = false;
    d_->fwupDeviceStray = false;
    onGui([this] { Q_EMIT firmwareUpdateCompleted(); });
    // 8.
    if (noneLeft) {
        adp_KRV_func_api_ptpip_Set_Connection_Type(1);
        setIsCamerasConnected(false);
        setCamCurrentSelectedSerialNo(QString());
        if (d_->capture.connectionType.newest() == 1)
            d_->lanCameraSeen = false;
    }
    return result ? Ternary_True : Ternary_False;
}

void DeviceAdapter::registerEventFWUPStatusProc(quint32 cb_event_type, quint32 cb_event_param) {
    // Statuses 3 and 5 process no events here: a library thread has no event loop of ours.
    switch (cb_event_type) {
        case 1:
            d_->fwupProgress = 0;
            d_->fwupResult = false;
            break;
        case 4:
            d_->fwupProgress = int(cb_event_param);
            break;
        case 5:
        case 6:
            if (cb_event_param == 0) {
                d_->fwupResult = true;
            } else {
                d_->fwupProgress = 0;
                d_->fwupResult = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace karvotether
