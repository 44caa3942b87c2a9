// Network-camera callbacks, loss and disconnection. The loss slots run on the worker (one at a
// time); the found, search-ended, password and connected-camera procs run on the library's
// PTP/IP threads, one at a time, and only hand over or queue.
#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
constexpr quint32 kDeviceStray = 0x1FF20001;
}  // namespace

void DeviceAdapter::waitForLiveViewEnd(bool pumpGui) {
    while (liveViewManager_.isRunning()) {
        if (pumpGui && QThread::currentThread() == thread())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// --- losing a camera (worker) --------------------------------------------------------------------

bool DeviceAdapter::closeAndForget(const QString& device_uuid, bool* remain) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    bool erased = false;
    if (d_->connectedCameras.contains(device_uuid)) {
        adp_KRV_func_api_CloseDevice(device_uuid);
        d_->connectedCameras.remove(device_uuid);
        erased = true;
    }
    *remain = !d_->connectedCameras.isEmpty();
    return erased;
}

void DeviceAdapter::registerEventIdDeviceStray(quint32 cb_event_type, quint32,
                                               const QString& device_uuid) {
    if (cb_event_type != kDeviceStray)
        return;
    loseCamera(device_uuid, true);
}

void DeviceAdapter::registerEventPtpipDisconnectProc(quint32 id, void*, void* param2) {
    if (id != 4)
        return;
    const char* uuid = static_cast<const char*>(param2);
    loseCamera(uuid != nullptr ? QString::fromLatin1(uuid) : QString(), false);
}

void DeviceAdapter::loseCamera(const QString& lost, bool stray) {
    // 1. Live view of the lost camera (or of every camera in multi view) stops; it is started
    //    again below when cameras remain.
    if (d_->liveViewActive.load()) {
        if (d_->isMultiviewMode.load() || lost == currentUuid()) {
            adp_KRV_func_api_Ctrl_LiveView_Stop();
            waitForLiveViewEnd();
        }
        d_->liveViewActive = true;
    }
    // 2. Forgotten.
    bool remain = false;
    const bool erased = closeAndForget(lost, &remain);
    if (remain) {
        // 3. Another camera becomes current.
        if (lost == currentUuid()) {
            int devIndex = -1;
            {
                std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
                for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend();
                     ++it) {
                    if (it.key() == lost)
                        continue;
                    devIndex = it->devIndex;
                    setCurrent(it.key(), devIndex);
                    LiveViewTile tile;
                    if (describeConnectedCamera(it.key(), &tile))
                        liveViewManager_.setSelectedCamera(tile);
                    break;
                }
            }
            adp_KRV_func_api_Select_Device(devIndex);
        }
        if (d_->liveViewActive.load() &&
            liveViewManager_.videoImageStatus() == LiveViewManager::VIS_Stop) {
            adp_KRV_func_api_Ctrl_LiveView_Start();
        }
        if (erased)
            onGui([this] { Q_EMIT cameraListChanged(); });
        settleOnUsbWhenOnlyUsbCamerasRemain();
        if (stray)
            postRequestIfAbsent(request::kSearchCameraList, 0);
        return;
    }
    // 4. None left: back to the unconnected state.
    liveViewManager_.stopAll();
    waitForLiveViewEnd();
    liveViewManager_.setCameraTiles({}, 6);
    clearDeviceMutexes();
    adp_KRV_func_api_ptpip_Set_Connection_Type(1);
    setIsCamerasConnected(false);
    setCamCurrentSelectedSerialNo(QString());
    d_->isMultiviewMode = false;
    d_->liveViewEnableInitialised = false;
    if (!stray)
        d_->lanCameraSeen = false;
}

// --- the library's network reports (library threads) ---------------------------------------

void DeviceAdapter::registerEventPtpipFoundDeviceProc(quint32 id, void* param1, void*) {
    if (id != 1 || param1 == nullptr)
        return;
    PtpipDeviceInfo info;
    std::memcpy(&info, param1, kPtpipInfoCopyBytes);
    // A camera whose password problem waits for the user is left out until it is settled.
    if (hasSecurityErrorFor(int(info.index)))
        return;
    d_->lanCameraSeen = true;
    // While cameras are connected, or being connected, the session keeps its transport: a late
    // answer of the discovery (which goes on after the search) is only listed, and takes the
    // session to the LAN when the user connects it. (Flags only: this thread holds the
    // library's callback lock, which a thread holding the camera map may wait for.)
    if (!isCamerasConnected() && !connectBusy_.load())
        adp_KRV_func_api_ptpip_Set_Connection_Type(1);

    DeviceAdapterData::FoundDeviceQueue& queue = d_->foundDevices;
    std::lock_guard<QRecursiveMutex> lock(queue.mutex);
    DeviceAdapterData::FoundDeviceQueue::Find find;
    std::memcpy(find.info.data(), param1, find.info.size());
    find.round = d_->searchRound.load();
    queue.devices.push_back(find);
    if (queue.worker.joinable() && queue.finished.load())
        queue.worker.join();
    if (queue.worker.joinable())
        return;  // the running worker takes the new record
    if (queue.stop.load())
        return;  // shutting down
    queue.finished = false;
    queue.worker = std::thread([this] { foundDeviceWorker(); });
}

void DeviceAdapter::registerEventPtpipTimeoutSearchProc(quint32 id, void*, void*) {
    if (id != 2)
        return;
    d_->lanCameraSeen = false;
    deviceSearch_.onPtpipSearchEvent(2);
}

void DeviceAdapter::registerEventPtpipStopSearchProc(quint32 id, void*, void*) {
    if (id != 3)
        return;
    d_->lanCameraSeen = false;
    deviceSearch_.onPtpipSearchEvent(3);
}

void DeviceAdapter::registerEventPtpipAuthenticatePwProc(quint32 id, void* param1, void* param2) {
    if (id != 5 || param1 == nullptr || param2 == nullptr)
        return;
    uint32_t result = 0;
    std::memcpy(&result, param2, sizeof result);
    if (result == 0)
        return;
    PtpipDeviceInfo info;
    std::memcpy(&info, param1, kPtpipInfoCopyBytes);
    EnhanceSecurityError error;
    error.errorType = int(result);
    error.devIndex = int(info.index);
    error.encryptionKey = encryptionKeyFromMac(ptpipMacText(info));
    // A host that claims a paired camera's serial without proving it: the dialog names it.
    error.friendlyName = isFindVerified(int(info.index))
                             ? ptpipFriendlyName(info)
                             : nameWithHost(info, ptpipFriendlyName(info));
    error.serialNo = ptpipSerial(info);
    appendSecurityError(error);
}

void DeviceAdapter::registerEventPtpipFoundConnectedDeviceProc(quint32 id, void* param1, void*) {
    if (id != 6 || param1 == nullptr)
        return;
    // The library reports the cameras it still holds when a search starts; a camera just lost
    // may still be among them while its close ends. Listed, its number would name a found
    // entry that is gone: only a camera connected here is listed (the GUI thread checks which).
    if (!isCamerasConnected()) {
        qCInfo(lcConnection) << "a camera the library still holds is not listed: none is connected";
        return;
    }
    SearchEntry entry;
    entry.lan = true;
    std::memcpy(entry.ptpip.data(), param1, entry.ptpip.size());
    entry.enable = true;
    entry.authorize = true;
    entry.connectedOnly = true;
    entry.round = d_->searchRound.load();
    handOverSearchEntries({entry});
    deviceSearch_.onPtpipSearchEvent(1);
}

}  // namespace karvotether
