#include "adapter/state/device_search.h"

#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <functional>
#include <vector>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/connection_log.h"

namespace karvotether {

namespace {

using Ternary = DeviceAdapter::Ternary;

// How long after its total time a discovery that was asked to stop may still run: its threads
// end only once their running description fetches have (a slow host holds one for up to 15 s of
// connect and reply limits, a secure camera's certificate fetch a little more).
constexpr int kDiscoveryWindDownMs = 20000;

// One read of the connect-data chain: marked reads decide, the others only have to run.
struct ChainStep {
    std::function<int()> read;
    bool marked;
};

}  // namespace

DeviceSearch::DeviceSearch(DeviceAdapter* adapter) : adapter_(adapter) {
    stopLimit_ = new QTimer(this);
    stopLimit_->setSingleShot(true);
    connect(stopLimit_, &QTimer::timeout, this, [this] {
        lanSearchRunning_ = false;
        discoveryEnded();
    });
}

DeviceSearch::~DeviceSearch() {
    joinThreads();
}

void DeviceSearch::joinThreads() {
    startPending_ = false;
    stopSearchThread();
    stopGetConnectInitData();
}

// --- the search ------------------------------------------------------------------------------

bool DeviceSearch::startSearch(bool background, bool addSearchMode, DeviceSearchMode searchMode) {
    if (lanSearchRunning_.load() && !discoveryStopping_) {
        qCInfo(lcConnection) << "search refused: a network search is still running";
        return false;
    }
    stopSearchThread();
    {
        std::lock_guard lock(searchMutex_);
        stopRequested_ = false;
    }
    // From here on finds of an earlier search are not listed; the discovery such a search left
    // running reports until its end, and a search held for that end lists none of it: it
    // begins a round of its own when that end comes.
    const bool held = lanSearchRunning_.load();
    if (adapter_ != nullptr)
        adapter_->beginSearchRound(held);
    background_ = background;
    addSearchMode_ = addSearchMode;
    Q_EMIT backgroundSearchChanged();
    Q_EMIT addSearchModeChanged();
    searchMode_ = searchMode;
    // Searching from the moment the start returns: a caller that polls the status must not read
    // the previous search's Stop before the thread has run.
    status_ = background ? DEVSEARCH_STATUS_SearchingBackground : DEVSEARCH_STATUS_Searching;
    qCInfo(lcConnection).nospace() << "search started (mode " << int(searchMode) << ", "
                                   << (background ? "background" : "foreground")
                                   << (addSearchMode ? ", adding" : "") << ")";
    if (held) {
        // The discovery was asked to stop and has not reported its end: the search begins then.
        startPending_ = true;
        qCInfo(lcConnection) << "search waits for the network search to end";
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT devSearchStatusChanged(); }, Qt::QueuedConnection);
        return true;
    }
    launchSearchThread();
    return true;
}

void DeviceSearch::launchSearchThread() {
    if (adapter_ != nullptr)
        adapter_->beginSearchRound();
    startPending_ = false;
    discoveryStopping_ = false;
    stopLimit_->stop();
    if (searchThread_.joinable())
        searchThread_.join();
    searchThread_ = std::thread([this] { searchLoop(); });
}

void DeviceSearch::stopSearchThread() {
    {
        std::lock_guard lock(searchMutex_);
        stopRequested_ = true;
    }
    searchCondition_.notify_all();
    if (searchThread_.joinable())
        searchThread_.join();
}

void DeviceSearch::stopSearch() {
    stopSearchThread();
    if (startPending_) {
        // A search that waited for the discovery's end is called off with it; what that
        // discovery still finds is listed again, as after any search.
        startPending_ = false;
        if (adapter_ != nullptr)
            adapter_->beginSearchRound();
        setStatus(DEVSEARCH_STATUS_Stop);
    }
    if (adapter_ == nullptr || !lanSearchRunning_.load())
        return;
    // Whatever the connection type is now: the network discovery goes on after its first find
    // and outlives a USB camera's connection. The GUI thread does not wait for its end: the
    // library reports it (callback 3), and should it never, the discovery's own total time
    // ends it.
    adapter_->adp_KRV_func_api_ptpip_StopGetDeviceInfo();
    if (discoveryStopping_)
        return;
    discoveryStopping_ = true;
    stopLimit_->start(adapter_->lanSearchTotalMs() + kDiscoveryWindDownMs);
}

void DeviceSearch::discoveryEnded() {
    // A later search may have started a discovery of its own since.
    if (lanSearchRunning_.load())
        return;
    stopLimit_->stop();
    discoveryStopping_ = false;
    if (startPending_)
        launchSearchThread();
}

bool DeviceSearch::waitForStop(int ms) {
    std::unique_lock lock(searchMutex_);
    return searchCondition_.wait_for(lock, std::chrono::milliseconds(ms),
                                     [this] { return stopRequested_; });
}

void DeviceSearch::setStatus(DeviceSearchStatus status) {
    status_ = status;
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT devSearchStatusChanged(); }, Qt::QueuedConnection);
}

void DeviceSearch::onPtpipSearchEvent(int type) {
    if (type == 1)
        lanCameraFound_ = true;
    else if (type == 2 || type == 3) {
        lanSearchRunning_ = false;
        QMetaObject::invokeMethod(this, [this] { discoveryEnded(); }, Qt::QueuedConnection);
    }
}

void DeviceSearch::searchLoop() {
    setStatus(background_.load() ? DEVSEARCH_STATUS_SearchingBackground
                                 : DEVSEARCH_STATUS_Searching);
    const DeviceSearchMode mode = searchMode_.load();
    // The automatic search lists both transports, so that a user with a USB and a LAN camera
    // sees both: USB first, then the LAN, whose items are added beside the USB ones; it ends
    // after a pass once either pass found cameras. USB goes first so that the LAN discovery,
    // which goes on after its first find, never runs under a USB enumeration.
    const bool both = mode == DEVSEARCH_MODE_AUTO && !addSearchMode_.load();
    int transport = mode == DEVSEARCH_MODE_LAN ? 1
                    : mode == DEVSEARCH_MODE_USB || both
                        ? 0
                        : adapter_->adp_KRV_func_api_ptpip_Get_Connection_Type();
    bool foundBefore = false;
    for (int pass = 0;; ++pass) {
        if (waitForStop(100))
            break;
        lanSearchRunning_ = transport == 1;
        lanCameraFound_ = false;
        adapter_->adp_KRV_func_api_ptpip_Set_Connection_Type(transport);
        adapter_->adp_KRV_func_api_SetSearchCondition(0, QString());
        int listed = 0;
        const Ternary result = adapter_->listPnPDevices(false, &listed, both && pass > 0);
        bool found = false;
        if (transport == 1) {
            // Cameras the USB pass listed are shown at once: the discovery goes on after the
            // search and adds its finds to the list as they arrive.
            if (both && foundBefore)
                break;
            bool stopped = false;
            while (lanSearchRunning_.load() && !lanCameraFound_.load()) {
                if (waitForStop(100)) {
                    stopped = true;
                    break;
                }
            }
            if (stopped)
                break;
            // Decided by what was handed to the list, never by reading the list here.
            found = adapter_->searchEntriesHandedOver() > 0;
        } else {
            found = result == DeviceAdapter::Ternary_True && listed > 0;
        }
        if (found && !both)
            break;
        if (both && (found || foundBefore) && pass > 0)
            break;
        foundBefore = found;
        if (mode == DEVSEARCH_MODE_AUTO)
            transport = adapter_->adp_KRV_func_api_ptpip_Get_Connection_Type() == 0 ? 1 : 0;
        if (addSearchMode_.load())
            break;
    }
    qCInfo(lcConnection) << "search ended";
    setStatus(DEVSEARCH_STATUS_Stop);
}

// --- the connect-data thread -------------------------------------------------------------------

void DeviceSearch::startGetConnectInitData() {
    stopGetConnectInitData();
    {
        std::lock_guard lock(initMutex_);
        initStopRequested_ = false;
    }
    initThread_ = std::thread([this] { connectInitDataLoop(); });
}

void DeviceSearch::stopGetConnectInitData() {
    {
        std::lock_guard lock(initMutex_);
        initStopRequested_ = true;
    }
    initCondition_.notify_all();
    if (initThread_.joinable())
        initThread_.join();
}

bool DeviceSearch::isInitStopRequested() const {
    std::lock_guard lock(initMutex_);
    return initStopRequested_;
}

namespace {

// Runs the chain: each step only while every marked step before it succeeded; a stop request
// ends it at once. True when nothing stopped it and the chain is unbroken.
bool runChain(const std::vector<ChainStep>& steps, const DeviceSearch& search) {
    for (const ChainStep& step : steps) {
        const int result = step.read();
        if (search.isInitStopRequested())
            return false;
        if (step.marked && result != DeviceAdapter::Ternary_True)
            return false;
    }
    return true;
}

int flashRead(DeviceAdapter::Ternary (FlashAdapter::*read)()) {
    FlashAdapter* flash = globalFlashAdapter();
    return flash != nullptr ? (flash->*read)() : DeviceAdapter::Ternary_False;
}

}  // namespace

bool DeviceSearch::readCameraCapabilities() {
    DeviceAdapter& a = *adapter_;
    std::vector<ChainStep> steps = {
        {[&] { return a.adp_KRV_func_api_CameraMode_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_RecInfo_BurstBracket_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_RecInfo_SelfTimer_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_IntervalInfo_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_RecInfo_4K6K_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_SetupCfgInfo_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_SetupFilesCfgInfo_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_Mov_Config_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_Mov_Filter_GetCapability(); }, false},
        {[&] { return a.adp_KRV_func_api_Aperture_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_SS_Get_Capability(); }, true},
        {[&] { return a.adp_KRV_func_api_WB_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_ISO_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_ImageInfo_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_AF_Config_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_RecInfo_Metering_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_Exposure_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_PhotoStyle_GetCapability(); }, true},
        {[&] { return a.adp_KRV_func_api_PhotoStyle2_GetCapability(); }, false},
        {[&] { return a.adp_KRV_func_api_RecPreview_Cfg_GetCapability(); }, true},
    };
    // The AF frames only in single view; the small frame only when their capability was read.
    if (!a.isMultiviewMode()) {
        steps.push_back(
            {[&] { return a.adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(); }, true});
        steps.push_back(
            {[&] { return a.adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame(); }, false});
    }
    steps.push_back({[&] { return a.adp_KRV_func_api_AFMF_Cfg2_GetCapability(); }, true});
    steps.push_back(
        {[] { return flashRead(&FlashAdapter::adp_KRV_func_api_Strobe_GetCapability); }, true});
    steps.push_back(
        {[] { return flashRead(&FlashAdapter::adp_KRV_func_api_Strobe2_GetCapability); }, true});
    steps.push_back({[&] { return a.adp_KRV_func_api_PowerSaving_GetCapability(); }, false});
    steps.push_back({[&] { return a.adp_KRV_func_api_Get_HDMI_SDI_Status(); }, true});
    steps.push_back({[&] { return a.adp_KRV_func_api_LensZoom_Get_Info(); }, false});
    return runChain(steps, *this);
}

bool DeviceSearch::readCameraState() {
    DeviceAdapter& a = *adapter_;
    const std::vector<ChainStep> steps = {
        {[&] { return a.adp_KRV_func_api_GetBatteryInfo(); }, true},
        {[&] { return a.adp_KRV_func_api_Get_Rec_Info(); }, true},
        {[&] { return a.adp_KRV_func_api_Get_WB_Info(); }, true},
        {[&] { return a.adp_KRV_func_api_GetAFInfo(); }, true},
        {[&] { return a.adp_KRV_func_api_Get_Lv_Composite_Info(); }, false},
        {[&] { return a.adp_KRV_func_api_Get_NoiseReduction_RemainingTime(); }, true},
    };
    return runChain(steps, *this);
}

void DeviceSearch::connectInitDataLoop() {
    DeviceAdapter& a = *adapter_;
    const QString id = a.camIndividualId();
    const QString name = id.isEmpty() ? a.camModelName() : id;
    a.setCamConnectStatus(CameraValues::CamConnectSts_GetData);
    const bool ok = readCameraCapabilities() && readCameraState();
    if (ok && !isInitStopRequested()) {
        a.set_file_target_for_camera_list();
        a.setCamConnectStatus(CameraValues::CamConnectSts_Success);
        return;
    }
    if (isInitStopRequested())
        return;
    a.setCamConnectStatus(CameraValues::CamConnectSts_Error);
    a.reportConnectError(name);
}

}  // namespace karvotether
