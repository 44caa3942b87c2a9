// What live view and the event slots need of switching cameras now: the description of a
// connected camera, the multi-view page of tiles, and the event filter of the live-view mode.
#include "connection/device_adapter.h"
#include "connection/device_adapter_data.h"

namespace karvotether {

// Fills a live-view tile from the state of one connected camera. A null tile or a device_uuid that
// is not in the map gives false and leaves the tile untouched. The map mutex is recursive, so
// updateLiveviewSelectCamera can call this while holding it.
bool DeviceAdapter::describeConnectedCamera(const QString& device_uuid, LiveViewTile* tile) {
    if (tile == nullptr)
        return false;
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    auto it = d_->connectedCameras.constFind(device_uuid);
    if (it == d_->connectedCameras.cend())
        return false;
    tile->deviceUuid = device_uuid.toLatin1();
    tile->devIndex = it->devIndex;
    tile->mutex = deviceMutex(device_uuid);
    tile->status = it->cameraStatus;
    tile->tetherModeStatus = int(it->tetherModeStatus);
    // Recording others, playing, processing, streaming or streaming while recording: paused.
    const int s = it->cameraStatus;
    // Without powerMode the tile is paused whatever the status: status 0 gives true with powerMode
    // off and false with it on.
    tile->paused = s == 2 || s == 3 || s == 4 || s == 7 || s == 10 || !it->powerMode;
    tile->rect = QRect();
    return true;
}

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
        // Steps back from a page that no longer has cameras: with 4 tiles per page, 5 connected
        // cameras and page 3, the starts 12 and 8 are too high and page 1 remains. With no cameras
        // it stops at 0.
        while (page > 0 && page * perPage >= connected)
            --page;
        d_->multiViewPage = page;
        int ordinal = 0;
        // Walking the camera list and not the map gives the tiles the list's order.
        for (int i = 0; i < d_->cameraListCount; ++i) {
            const QString& serial = d_->cameraList[size_t(i)].serialNo;
            for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
                if (it->serialNo != serial || !it->liveViewEnable)
                    continue;
                if (ordinal >= page * perPage && ordinal < page * perPage + perPage) {
                    LiveViewTile tile;
                    if (describeConnectedCamera(it.key(), &tile))
                        tiles.append(tile);
                }
                // Cameras on other pages count too, since the page is a window over this number:
                // page 1 of 4 tiles takes 4 to 7.
                ++ordinal;
                break;
            }
        }
    }
    liveViewManager_.requestRelayout(tiles, splitMode);
    d_->multiViewPortEnable = false;
}

// Cameras without powerMode or absent from the camera list are skipped. The answer is Ternary_True
// whatever the calls return, also with no camera connected.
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

// A dlgType of -1 closes the dialog whatever its type; other values close it only on a match.
void DeviceAdapter::closeCustomDialog(int dlgType) {
    if (customDialog_.isNull())
        return;
    if (dlgType == -1 || dlgType == customDialog_->dialogType())
        customDialog_->close();
}

}  // namespace karvotether
