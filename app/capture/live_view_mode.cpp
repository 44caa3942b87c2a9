// The adapter's live-view mode: single or multi view, pause, the multi-view port, and starting
// and stopping live view through the live-view manager.
#include <QTimer>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// A change of the mode is ignored this long after the last change of the cameras' state.
constexpr qint64 kModeGuardNs = 3'000'000'000;
// The follow-up reads wait until the camera has settled into the new mode.
constexpr int kFollowUpDelayMs = 200;
}  // namespace

bool DeviceAdapter::isMultiviewMode() const {
    return d_->isMultiviewMode.load();
}

void DeviceAdapter::setLiveviewMode(bool multi) {
    if (monotonicNs() - liveViewModeStamp_.load() < kModeGuardNs)
        return;
    if (d_->isMultiviewMode.exchange(multi) != multi)
        onGui([this] { Q_EMIT isMultiviewModeChanged(); });
    if (d_->liveViewActive.load()) {
        adp_KRV_func_api_Ctrl_LiveView_Stop();
        adp_KRV_func_api_Ctrl_LiveView_Start();
    }
    // The wait runs on the GUI thread's timer, so neither the caller nor the worker sleeps.
    onGui([this] {
        QTimer::singleShot(kFollowUpDelayMs, this, [this] {
            postRequest(request::kAfFrameCapability);
            postRequest(request::kSmallFrame);
        });
    });
}

Ternary DeviceAdapter::setLiveviewMode_Async(bool multi) {
    return postRequest(request::kLiveviewMode, multi ? 1 : 0);
}

void DeviceAdapter::setLiveviewPause() {
    if (liveViewManager_.videoImageStatus() == LiveViewManager::VIS_Pause)
        return;
    if (liveViewManager_.isRunning())
        liveViewManager_.requestStop();
    liveViewManager_.pause();
}

void DeviceAdapter::setLiveviewMultiViewPort(bool enable, int splitMode, int pageIndex) {
    d_->multiViewPortEnable = enable;
    d_->multiViewPageMode = splitMode;
    d_->multiViewPage = pageIndex;
}

bool DeviceAdapter::isLiveviewMultiViewPortEnable() {
    return d_->multiViewPortEnable.load();
}

Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Start() {
    trace("adp_KRV_func_api_Ctrl_LiveView_Start");
    if (d_->isMultiviewMode.load()) {
        const bool visible = videoSource_.getVideoOutVisibleStatus();
        // The page of tiles is laid out by updateLiveviewSelectCamera while the output shows.
        if (visible)
            updateLiveviewSelectCamera();
    } else {
        LiveViewTile tile;
        if (!describeConnectedCamera(currentUuid(), &tile))
            return Ternary_False;
        liveViewManager_.setCameraTiles({tile}, 6);
        liveViewManager_.setSelectedCamera(tile);
    }
    liveViewManager_.requestStart();
    d_->liveViewActive = true;
    d_->multiViewPortEnable = false;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Start_Start() {
    return postRequest(request::kLiveViewStart);
}

Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Stop() {
    trace("adp_KRV_func_api_Ctrl_LiveView_Stop");
    // Returns at once; the fetch threads end by themselves (callers wait on isRunning).
    liveViewManager_.requestStop();
    d_->liveViewActive = false;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Ctrl_LiveView_Stop_Start() {
    return postRequest(request::kLiveViewStop);
}

}  // namespace karvotether
