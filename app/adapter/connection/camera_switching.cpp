// Switching, adding and re-enumerating cameras: the current camera, the add search's Start
// (dropping unchecked cameras, connecting checked new ones), the USB re-enumeration after a
// loss, the description of a connected camera for live view, the multi-view page of tiles and
// the event filter of the live-view mode.
#include <QCoreApplication>
#include <QMutexLocker>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/busy_scope.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// A new USB camera beyond this many connected ones is not registered.
constexpr int kMaxRegisteredCameras = 12;
}  // namespace

// --- the current camera --------------------------------------------------------------------------

void DeviceAdapter::startOrPauseLiveView() {
    // Both flags are needed for the pause: a camera that supports power saving while the tether
    // mode is anything but PwTether_ON. In all other cases the three starts below run.
    if (d_->capture.camSupportPowerSaving.load() &&
        d_->capture.pwTetherConnectMode.newest() != PwTether_ON) {
        setLiveviewPause();
        return;
    }
    adp_KRV_func_api_Ctrl_LiveView_Start();
    adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start();
    adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start();
}

// Makes the camera with this table index the current one and moves a single live view over to it:
// the running view is stopped on the old camera before the switch and started on the new one after
// it. Multi-view is left running, since its tiles do not depend on the current camera.
Ternary DeviceAdapter::adp_KRV_func_api_Select_Device(int dev_index) {
    if (d_->liveViewActive.load() && !currentUuid().isEmpty() && !d_->isMultiviewMode.load()) {
        adp_KRV_func_api_Ctrl_LiveView_Stop();
        // Set again after the stop, so that the test further down still finds live view wanted and
        // restarts it for the new camera.
        d_->liveViewActive = true;
    }
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it->devIndex == dev_index) {
                // Called with the map lock held, so the key cannot disappear between finding the
                // camera and making it current.
                setCurrentCamera(it.key());
                break;
            }
        }
    }
    setIsCamerasConnected(true);
    onGui([this, dev_index] { Q_EMIT switchCameraNotify(dev_index); });
    const bool liveView = d_->liveViewActive.load();
    // Nothing is started when live view is off and the video output is hidden too, or in
    // multi-view. One of the two, an active view or a visible output, is enough to go on.
    if ((!liveView && !videoSource_.getVideoOutVisibleStatus()) || d_->isMultiviewMode.load())
        return Ternary_True;
    startOrPauseLiveView();
    return Ternary_True;
}

// Returns true only when it has really changed the current camera. False means that the current
// one is still connected, or that no camera is left to switch to.
bool DeviceAdapter::switchToFirstConnectedCamera() {
    int devIndex = -1;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        if (d_->connectedCameras.contains(currentUuid()))
            return false;
        if (d_->connectedCameras.isEmpty()) {
            // The last camera is gone: the uuid is emptied, while the index keeps its old value.
            setCurrent(QString(), currentDevIndex());
            return false;
        }
        d_->liveViewEnableInitialised = true;
        // The map is ordered by device uuid, so this is the lowest uuid and not the camera that
        // was connected first.
        const QString first = d_->connectedCameras.firstKey();
        LiveViewTile tile;
        if (describeConnectedCamera(first, &tile))
            liveViewManager_.setSelectedCamera(tile);
        setCurrentCamera(first);
        // Copied while the lock is held, because the signal below is emitted after the lock is
        // gone and the map may have changed by then.
        devIndex = d_->connectedCameras.first().devIndex;
    }
    setIsCamerasConnected(true);
    onGui([this, devIndex] { Q_EMIT switchCameraNotify(devIndex); });
    return true;
}

// --- the add search's Start (GUI thread) ---------------------------------------------------

Ternary DeviceAdapter::searchAddedDevice() {
    // Held until the method returns, so a second Start that comes while this one is working gets
    // Ternary_False and changes nothing.
    BusyScope busy(connectBusy_);
    if (!busy.acquired())
        return Ternary_False;

    // Dropping comes first, so the places of unchecked cameras are free again when selectUsbSlot
    // counts the connected ones against its limit.
    dropUncheckedConnectedCameras();
    const bool lan = d_->capture.connectionType.newest() == 1;
    Ternary result = Ternary_False;
    if (lan) {
        int err = 0;
        result = connectLanDevices(&err, true) ? Ternary_True : Ternary_False;
    } else {
        result = connectAddedUsbDevices();
    }
    bool any = false;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        any = !d_->connectedCameras.isEmpty();
    }
    if (!any) {
        resetAfterLastCameraDropped();
        return Ternary_False;
    }
    settleOnUsbWhenOnlyUsbCamerasRemain();
    // The current camera may have been among those dropped; if so, the first remaining one takes
    // over before live view is resumed below.
    switchToFirstConnectedCamera();
    // Three ways to resume: a running manager only gets a new layout, a stopped multi-view is
    // started, and a single view goes through the power-saving choice.
    if (d_->liveViewActive.load()) {
        if (liveViewManager_.isRunning())
            updateLiveviewSelectCamera();
        else if (d_->isMultiviewMode.load())
            adp_KRV_func_api_Ctrl_LiveView_Start();
        else
            startOrPauseLiveView();
    }
    // Type 1000 is the first of Qt's user event types. The event is posted, not sent, so it is
    // handled after this method has returned to the event loop; the queue then owns and deletes
    // it.
    if (lan && ptpip_enhance_security_get_number_of_error() > 0)
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(1000)));
    return result;
}

// Order matters: the tiles carry the cameras' mutexes, so live view is stopped, waited for and
// emptied of tiles before those mutexes are cleared.
void DeviceAdapter::resetAfterLastCameraDropped() {
    liveViewManager_.stopAll();
    waitForLiveViewEnd();
    liveViewManager_.setCameraTiles({}, 6);
    clearDeviceMutexes();
    adp_KRV_func_api_ptpip_Set_Connection_Type(1);
    clearSecurityErrors();
    clearSearchList();
    setIsCamerasConnected(false);
    setCamCurrentSelectedSerialNo(QString());
    d_->isMultiviewMode = false;  // no signal, as the state goes back to its start
    d_->lanCameraSeen = false;
    d_->liveViewEnableInitialised = false;
}

// Closes each connected camera whose serial is unchecked in the search list. A serial that has no
// item there is kept: with A checked, B unchecked and C not listed, only B is dropped.
void DeviceAdapter::dropUncheckedConnectedCameras() {
    // Which serials the user left checked or unchecked in the search list.
    QMap<QString, bool> checked;
    const QList<QObject*> items = searchList();
    for (QObject* object : items) {
        if (auto* item = qobject_cast<SearchCameraListItemObject*>(object)) {
            // A LAN item speaks for the camera connected through its library entry only:
            // another host claiming the serial must not drop it.
            if (item->connectMode() == SearchCameraListItemObject::CONNECT_LAN) {
                PtpipDeviceInfo record;
                std::memset(&record, 0, sizeof record);
                item->copyPtpipDeviceInfo(&record);
                if (!isLanEntryConnected(record))
                    continue;
            }
            // The first item of a serial decides; later items with the same serial do not change
            // the answer.
            if (!checked.contains(item->devSerialNo()))
                checked.insert(item->devSerialNo(), item->enable());
        }
    }
    // A copy, because the loop below removes entries from the map, and because the map lock must
    // not be held while the closing runs on another thread.
    QList<QPair<QString, QString>> cameras;  // uuid, serial, in map order
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it)
            cameras.append({it.key(), it->serialNo});
    }
    bool removed = false;
    for (const auto& [device, serial] : cameras) {
        if (!checked.contains(serial) || checked.value(serial))
            continue;
        offGuiThread([&] {
            adp_KRV_func_api_CloseSession(device);
            adp_KRV_func_api_CloseDevice(device);
        });
        // Live view is stopped only if it can be showing this camera: in multi-view for any
        // camera, otherwise just for the current one. The flag is set back to true so that
        // searchAddedDevice resumes the view for those that remain.
        if (d_->liveViewActive.load() && (d_->isMultiviewMode.load() || device == currentUuid())) {
            adp_KRV_func_api_Ctrl_LiveView_Stop();
            waitForLiveViewEnd(true);
            d_->liveViewActive = true;
        }
        {
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            // Out of the map before its mutex goes, so describeConnectedCamera can no longer find
            // the camera and ask for that mutex.
            d_->connectedCameras.remove(device);
        }
        d_->deviceMutexes.remove(device);
        removed = true;
    }
    if (removed) {
        camera_list_update_camera_list(false);
        Q_EMIT cameraListChanged();
    }
}

// --- adding and re-enumerating USB cameras -------------------------------------------------

Ternary DeviceAdapter::connectAddedUsbDevices() {
    // The returned strings are kept in this scope until the table's paths have been released, so
    // they outlast all the work on the table.
    std::vector<std::u16string> paths = fillDeviceTableFromCheckedItems();
    const Ternary result = offGuiThread([this] { return selectNewUsbDevices(); });
    releaseDeviceTablePaths();
    return result;
}

// Keeps two results apart: the return value says whether any session was opened, while registered
// says whether the map has grown and the lists need an update.
Ternary DeviceAdapter::selectNewUsbDevices() {
    const PnpDeviceTable& table = *d_->pnpDeviceTable;
    // The library's count is capped at the table size, so the loop cannot run past the arrays.
    const int count = int(std::min<uint32_t>(table.count, kDeviceTableSize));
    if (count == 0)
        return Ternary_False;
    Ternary result = Ternary_False;
    bool registered = false;
    for (int slot = 0; slot < count; ++slot) {
        char uuid[37] = {};
        if (table.device_path[slot] != nullptr &&
            KRV_func_api_IsConnectedUSBDevice(table.device_path[slot], uuid) == 1) {
            continue;
        }
        bool sessionOpened = false;
        // The call stands left of the || on purpose: the other way round, the first registered
        // camera would short-circuit the rest and their slots would never be selected.
        registered = selectUsbSlot(table, slot, true, &sessionOpened) || registered;
        if (sessionOpened)
            result = Ternary_True;
    }
    if (registered) {
        reindexByConnectionPath(table, count);
        camera_list_update_camera_list(false);
        onGui([this] { Q_EMIT cameraListChanged(); });
    }
    return result;
}

// Returns true only for a camera newly put into the map. A known camera, a failed selection or
// session and a full map all give false; sessionOpened tells separately whether a session was
// opened.
bool DeviceAdapter::selectUsbSlot(const PnpDeviceTable& table, int slot, bool holdCurrentCameraLock,
                                  bool* sessionOpened) {
    *sessionOpened = false;
    char uuid[37] = {};
    uint8_t ok = 0;
    {
        // The current camera's lock is taken before the library mutex, the same order as in
        // readPnpDeviceIndividualId. Reversing it in one place could let two threads block each
        // other.
        DeviceLock current;
        if (holdCurrentCameraLock)
            current = lockDevice(currentUuid());
        QMutexLocker library(&libraryMutex_);
        ok = overUsb([&] {
            return KRV_func_api_SelectPnPDevice(table.device[slot].index,
                                                const_cast<PnpDeviceTable*>(&table), uuid,
                                                nullptr, nullptr, PWM_UNKNOWN, nullptr);
        });
    }
    if (ok != 1)
        return false;
    const QString device = QString::fromLatin1(uuid);
    const int tableCount = int(table.count);
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.find(device);
        if (it != d_->connectedCameras.end()) {
            // Known: only its place in the table may have changed.
            if (it->devIndex != slot && int(d_->connectedCameras.size()) <= tableCount) {
                // Reached only if the table has at least as many entries as there are connected
                // cameras. With three connected and a table of one added camera, slot 0 says
                // nothing about a camera's place, so its index stays.
                it->devIndex = slot;
                if (device == currentUuid())
                    setCurrent(device, slot);
            }
            return false;
        }
    }
    // Made before the first session call on the device; each exit below that does not register the
    // camera removes it again.
    deviceMutexFor(device);
    if (adp_KRV_func_api_OpenSession(device) != Ternary_True) {
        adp_KRV_func_api_CloseSession(device);
        adp_KRV_func_api_CloseDevice(device);
        d_->deviceMutexes.remove(device);
        return false;
    }
    *sessionOpened = true;
    int connected = 0;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        connected = int(d_->connectedCameras.size());
    }
    // The new camera is not in the map yet: with 11 connected it becomes the twelfth, with 12 it
    // is turned away.
    if (connected >= kMaxRegisteredCameras) {
        // Not registered: nothing would ever close it, so it is closed now.
        adp_KRV_func_api_CloseSession(device);
        adp_KRV_func_api_CloseDevice(device);
        d_->deviceMutexes.remove(device);
        return false;
    }
    const QString path = table.device_path[slot] != nullptr
                             ? QString::fromStdU16String(table.device_path[slot])
                             : QString();
    CameraRecord record;
    // The record is filled completely before it is inserted, so other threads reading the map
    // never meet a half-filled camera.
    collectDeviceInfo(slot, path, device, false, &record);
    insertConnectedCamera(device, record);
    applyStoredFileTarget(record.serialNo);
    return true;
}

// Changes the connection type from 1 to 0 once no LAN camera is left. A single LAN camera keeps it
// at 1, and so does an empty map.
void DeviceAdapter::settleOnUsbWhenOnlyUsbCamerasRemain() {
    if (d_->capture.connectionType.newest() != 1)
        return;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        if (d_->connectedCameras.isEmpty())
            return;
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            // A LAN camera's connection path is its device_uuid.
            if (it->connectionPath == it.key())
                return;
        }
    }
    adp_KRV_func_api_ptpip_Set_Connection_Type(0);
}

// Gives each camera the slot at which its path stands in the table: for paths A, B the camera on B
// gets 1. A camera whose path is not in the table keeps its index, as LAN cameras do, whose path
// is their uuid.
void DeviceAdapter::reindexByConnectionPath(const PnpDeviceTable& table, int count) {
    for (int slot = 0; slot < count; ++slot) {
        if (table.device_path[slot] == nullptr)
            continue;
        const QString path = QString::fromStdU16String(table.device_path[slot]);
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (CameraRecord& camera : d_->connectedCameras) {
            if (camera.connectionPath == path)
                camera.devIndex = slot;
        }
    }
}

// Searches with a table of its own and registers each new camera found. With trylock it returns
// Ternary_False at once when the library is busy, instead of waiting.
Ternary DeviceAdapter::adp_KRV_func_api_Search_Camera_List(bool trylock) {
    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    if (trylock) {
        if (!libraryMutex_.tryLock())
            return Ternary_False;
    } else {
        libraryMutex_.lock();
    }
    KRV_func_api_ptpip_StopGetDeviceInfo(nullptr);
    const uint8_t ok = overUsb([&] { return KRV_func_api_Search_Device(table.get(), nullptr); });
    // Released before the loop, because selectUsbSlot takes this mutex itself for each slot.
    libraryMutex_.unlock();
    const int count = int(std::min<uint32_t>(table->count, kDeviceTableSize));
    Ternary result = Ternary_False;
    if (ok == 1 && count > 0) {
        bool registered = false;
        for (int slot = 0; slot < count; ++slot) {
            bool sessionOpened = false;
            registered = selectUsbSlot(*table, slot, false, &sessionOpened) || registered;
            if (sessionOpened)
                result = Ternary_True;
        }
        if (registered) {
            reindexByConnectionPath(*table, count);
            camera_list_update_camera_list(false);
            onGui([this] { Q_EMIT cameraListChanged(); });
        }
    }
    // Freed last, since selection and reindexing still read the paths, and on failure too. Slots
    // that were not filled are null from the memset, which free accepts.
    for (int i = 0; i < count; ++i)
        free(table->device_path[i]);
    return result;
}

// Only posts the request; the search has not run when this returns, so the result says nothing
// about cameras found.
Ternary DeviceAdapter::adp_KRV_func_api_Search_Camera_List_start() {
    return postRequestIfAbsent(request::kSearchCameraList, 0);
}

// --- adding a LAN camera ---------------------------------------------------------------------

bool DeviceAdapter::connectAddedLanDevice(const PtpipDeviceInfo& record, int* errCode) {
    // An empty uuid is the sign of failure: nothing is registered then and the lists stay as they
    // are.
    const QString device = openLanCamera(record, errCode);
    if (device.isEmpty())
        return false;
    registerLanCamera(record, device);
    camera_list_update_camera_list(false);
    onGui([this] { Q_EMIT cameraListChanged(); });
    return true;
}

// --- live view ----------------------------------------------------------------------------

bool DeviceAdapter::describeConnectedCamera(const QString& device_uuid, LiveViewTile* tile) {
    if (tile == nullptr)
        return false;
    // Held for the whole copy, so the fields of the tile all describe the same moment. When the
    // camera is unknown, the tile is left untouched.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    auto it = d_->connectedCameras.constFind(device_uuid);
    if (it == d_->connectedCameras.cend())
        return false;
    tile->deviceUuid = device_uuid.toLatin1();
    tile->devIndex = it->devIndex;
    tile->mutex = deviceMutex(device_uuid);
    // Index 0 is a valid library entry, so only a negative value marks a camera that is not on the
    // LAN.
    tile->lan = it->lanFoundIndex >= 0;
    tile->status = it->cameraStatus;
    tile->tetherModeStatus = int(it->tetherModeStatus);
    // Recording others, playing, processing, streaming or streaming while recording: paused.
    const int s = it->cameraStatus;
    // A camera with powerMode off is paused whatever its status; with it on, status 4 pauses and
    // status 1 does not.
    tile->paused = s == 2 || s == 3 || s == 4 || s == 7 || s == 10 || !it->powerMode;
    tile->rect = QRect();
    return true;
}

// Rebuilds the visible page after cameras have come or gone; without a visible output or outside
// multi-view it does nothing.
void DeviceAdapter::updateLiveviewSelectCamera() {
    if (!videoSource_.getVideoOutVisibleStatus() || !d_->isMultiviewMode.load())
        return;
    const int splitMode = d_->multiViewPageMode.load();
    const int perPage = LiveViewManager::tilesPerPage(splitMode);
    QList<LiveViewTile> tiles;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        const int connected = int(d_->connectedCameras.size());
        int page = d_->multiViewPage.load();
        // Steps back from pages that have become empty: with 4 tiles a page and 8 cameras, page 2
        // would start at 8, so page 1 is shown. With no cameras it ends at page 0.
        while (page > 0 && page * perPage >= connected)
            --page;
        d_->multiViewPage = page;
        tiles = multiViewPageTiles(perPage, page);
    }
    // Asked for after the map lock is released; the tiles are copies and no longer need it.
    liveViewManager_.requestRelayout(tiles, splitMode);
    d_->multiViewPortEnable = false;
}

// Sends 1 for multi-view and 0 for single view to each camera that is powered and also in the
// camera list. The others are passed over, and the result is Ternary_True in any case.
DeviceAdapter::Ternary DeviceAdapter::applyEventTypeFilterToAllCameras(bool multiView) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (!it->powerMode)
            continue;
        bool listed = false;
        for (int i = 0; i < d_->cameraListCount && !listed; ++i)
            listed = d_->cameraList[size_t(i)].serialNo == it->serialNo;
        if (listed)
            adp_KRV_func_api_SetEventTypeFromCamera(multiView ? 1 : 0, it.key());
    }
    return Ternary_True;
}

// A dlgType of -1 closes whichever dialog is open; any other value closes it only if its type
// matches, so a late request cannot close a different dialog.
void DeviceAdapter::closeCustomDialog(int dlgType) {
    if (customDialog_.isNull())
        return;
    if (dlgType == -1 || dlgType == customDialog_->dialogType())
        customDialog_->close();
}

}  // namespace karvotether
