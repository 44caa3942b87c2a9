/*
 * Carries the camera library's callbacks to the adapter, either by calling it directly or by
 * queueing a request that a worker loop later turns into a member call. An event enters through
 * notifyEventCallback or ptpipEventCallback, which find the adapter through a counted global
 * target and let a routing function choose what happens. Queued requests are taken by doWork and
 * matched to a table row by dispatch. The worker registers the callbacks before its loop and
 * removes them after it. An adapter that is going away has to call clearCallbackTarget and heed
 * its result, since a callback may still be inside.
 */
#include "adapter/worker/device_adapter_callback.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaType>
#include <QThread>
#include <QTimer>

#include <krvptpif.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <type_traits>
#include <variant>

#include "adapter/adapter_globals.h"
#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/event_routing.h"
#include "liveview/object_copy.h"

namespace karvotether {

namespace {

// Listed among the notify ids too; on the Push route it first clears the named camera's queued
// work.
constexpr uint32_t kDeviceStrayEvent = 0x1FF20001;

// The notify ids in registration order: 0x05000010, 0x07000010 and 0x15C00010 twice.
const std::vector<uint32_t> kNotifyIds = {
    0x01000010, 0x01000020, 0x02000010, 0x02000020, 0x02000030, 0x02000040, 0x02000050, 0x02000060,
    0x02000070, 0x02000080, 0x020000A0, 0x020000B0, 0x020000C0, 0x020000E0, 0x02000120, 0x02000140,
    0x02000170, 0x020001A0, 0x020001C0, 0x020001D0, 0x020001D6, 0x03000010, 0x03000020, 0x03000030,
    0x03000040, 0x03000050, 0x03000080, 0x03000090, 0x030000A0, 0x030000B0, 0x03010010, 0x04000010,
    0x05000010, 0x05000010, 0x05000020, 0x06000010, 0x07000010, 0x07000010, 0x08000010, 0x08000090,
    0x09000010, 0x08000050, 0x15C00010, 0x0A000010, 0x0C000010, 0x0D000010, 0x41000010, 0x10000000,
    0x10000001, 0x10000002, 0x10000040, 0x10000041, 0x10000042, 0x10000043, 0x10000080, 0x10000090,
    0x10010000, 0x1001FFFF, 0x11000000, 0x1100001F, 0x12000010, 0x12000020, 0x12010040, 0x12800040,
    0x12800041, 0x12800042, 0x12800110, 0x12800111, 0x12800112, 0x12800113, 0x15C00010, 0x16000010,
    0x17000000, 0x18000010, 0x1FF10000, 0x1FF20001, 0x80010000, 0x80020000, 0x80030000, 0x800300F0,
    0x80040000, 0x80050000, 0x800500F0, 0x0E000000, 0x0E000010, 0x0E000011, 0x12000070, 0x41000015,
    1,          2,          3,          4,          5,          6};
// Registered after the PTP/IP ids.
const std::vector<uint32_t> kLateNotifyIds = {0x020001F0, 0x0E000020, 0x120100A0};
// Registered and deleted in this order, between the two notify lists.
const std::vector<int32_t> kPtpipIds = {1, 3, 2, 4, 6, 5};

// The adapter the callbacks act for, and how many callbacks are inside. A callback counts
// itself in before it reads the target, and the adapter clears the target before it waits for
// the count: together they make sure no callback uses an adapter that is going.
std::atomic<DeviceAdapter*> gTarget{nullptr};
// Counts callbacks that found no adapter as well, because the count goes up before the target is
// read.
std::atomic<int> gInside{0};
std::mutex gLeftMutex;  // leaf; with gLeft, wakes the adapter waiting for the count to drop
std::condition_variable gLeft;

// Lives on the stack of a callback for its whole body, so every early return counts the callback
// out again. The adapter is read once, and the callback keeps using that one even if the target
// changes meanwhile.
class CallbackScope {
public:
    CallbackScope() {
        // Both this count and the target use sequentially consistent atomics. Either this callback
        // sees the cleared target, or the clearing thread sees the raised count; a weaker order,
        // or reading the target first, could let both miss each other.
        gInside.fetch_add(1);
        adapter_ = gTarget.load();
    }
    ~CallbackScope() {
        // fetch_sub returns the value before the subtraction, so 1 means the count is now 0. With
        // two callbacks inside, the first to leave gets 2 and wakes nobody, the second gets 1 and
        // notifies.
        if (gInside.fetch_sub(1) == 1) {
            // The count changes outside the lock, so the lock is needed here: without it the
            // notification could fall between the waiter's check of the count and its going to
            // sleep, and be lost.
            std::lock_guard lock(gLeftMutex);
            gLeft.notify_all();
        }
    }
    // Null while no adapter is set; the callbacks then return without doing anything.
    DeviceAdapter* adapter() const { return adapter_; }

private:
    DeviceAdapter* adapter_;
};

// The enumeration types that queued signals carry, under the names the QML documents use.
void registerEnumMetaTypes() {
// The string is what Qt looks a type up by, and it need not match the C++ name:
// ImgInfoJpegHeifMode is registered as Utilities::ImgInfoJpegHiefMode. Changing a spelling here
// alone would break the lookups that use it.
#define KT_META(type, name) qRegisterMetaType<CameraValues::type>(name);
    KT_META(RecordingMode, "Utilities::RecordingMode")
    KT_META(IntelligentAutoMode, "Utilities::IntelligentAutoMode")
    KT_META(CreativeVideoAE, "Utilities::CreativeVideoAE")
    KT_META(Custom3Set, "Utilities::Custom3Set")
    KT_META(CreativeControlFilter, "Utilities::CreativeControlFilter")
    KT_META(SceneGuideScene, "Utilities::SceneGuideScene")
    KT_META(Picture4K6K, "Utilities::Picture4K6K")
    KT_META(DriveMode, "Utilities::DriveMode")
    KT_META(BurstSpeed, "Utilities::BurstSpeed")
    KT_META(FocusSelect, "Utilities::FocusSelect")
    KT_META(SelfTimer, "Utilities::SelfTimer")
    KT_META(SelfTimerCustom, "Utilities::SelfTimerCustom")
    KT_META(IntervalMode, "Utilities::IntervalMode")
    KT_META(ShutterSpeed, "Utilities::ShutterSpeed")
    KT_META(Iso, "Utilities::Iso")
    KT_META(FocusMode, "Utilities::FocusMode")
    KT_META(AutoFocusMode, "Utilities::AutoFocusMode")
    KT_META(CustomMulti, "Utilities::CustomMulti")
    KT_META(MeteringMode, "Utilities::MeteringMode")
    KT_META(ExTelecon, "Utilities::ExTelecon")
    KT_META(PhotoStyle, "Utilities::PhotoStyle")
    KT_META(Exposure, "Utilities::Exposure")
    KT_META(MotionPictureFormat, "Utilities::MotionPictureFormat")
    KT_META(SystemFrequency, "Utilities::SystemFrequency")
    KT_META(FileTarget, "Utilities::FileTarget")
    KT_META(WhiteBalance, "Utilities::WhiteBalance")
    KT_META(WhiteBalanceAdjust, "Utilities::WhiteBalanceAdjust")
    KT_META(WhiteBalanceKSet, "Utilities::WhiteBalanceKSet")
    KT_META(ImgInfoSize, "Utilities::ImgInfoSize")
    KT_META(ImgInfoQuality, "Utilities::ImgInfoQuality")
    KT_META(ImgInfoAspect, "Utilities::ImgInfoAspect")
    KT_META(ImgInfoFormat, "Utilities::ImgInfoFoamet")
    KT_META(ImgInfoJpegHeifMode, "Utilities::ImgInfoJpegHiefMode")
    KT_META(ImgInfoJpegHeifQuality, "Utilities::ImgInfoJpegHiefQuality")
    KT_META(RecPreviewMode, "Utilities::RecPreviewMode")
    KT_META(AFMFMode, "Utilities::AFMFMode")
    KT_META(MFAssistMode, "Utilities::MFAssistMode")
    KT_META(PinpointMode, "Utilities::PinpointMode")
    KT_META(LVMagMode, "Utilities::LVMagMode")
    KT_META(PinPAspectRatio, "Utilities::PinPAspectRatio")
    KT_META(FlashDimmer, "Utilities::FlashDimmer")
    KT_META(FlashMode, "Utilities::FlashMode")
    KT_META(FlashSync, "Utilities::FlashSync")
    KT_META(FlashAdjust, "Utilities::FlashAdjust")
    KT_META(FlashManual, "Utilities::FlashManual")
    KT_META(ExposureLink, "Utilities::ExposureLink")
    KT_META(WirelessMode, "Utilities::WirelessMode")
    KT_META(WirelessChannel, "Utilities::WirelessChannel")
    KT_META(WirelessFP, "Utilities::WirelessFP")
    KT_META(WirelessComPower, "Utilities::WirelessComPower")
    KT_META(BuildInFlashDimmer, "Utilities::BuildInFlashDimmer")
    KT_META(GroupFlashDimmer, "Utilities::GroupFlashDimmer")
    KT_META(GroupFlashTarget, "Utilities::GroupFlashTarget")
    KT_META(CursorType, "Utilities::CursorType")
    KT_META(UsbMode, "UsbMode")
    KT_META(LiveViewImageQuality, "Utilities::LiveViewImageQuality")
    KT_META(LvShootingStatus, "Utilities::LvShootingStatus")
    KT_META(PtpipConnectType, "Utilities::PtpipConnectType")
    KT_META(ConnectDevType, "Utilities::ConnectDevType")
    KT_META(CameraIDList, "Utilities::CameraIDList")
    KT_META(CameraConnectStatus, "Utilities::CameraConnectStatus")
    KT_META(PowerSavingTetherMode, "Utilities::PowerSavingTetherMode")
    KT_META(SSGain, "Utilities::SSGain")
    KT_META(CameraSettingFile, "Utilities::CameraSettingFile")
    KT_META(CameraSettingStatus, "Utilities::CameraSettingStatus")
    KT_META(PtpIpPasswordMode, "Utilities::PtpIpPasswordMode")
    KT_META(PtpIpPasswordError, "Utilities::PtpIpPasswordError")
    KT_META(DialogType, "Utilities::DialogType")
    KT_META(IconType, "Utilities::IconType")
    KT_META(AutoRecognizeAnimal, "Utilities::AutoRecognizeAnimal")
    KT_META(AutoRecognizeGeneral, "Utilities::AutoRecognizeGeneral")
    KT_META(HDMI_SDI_Status, "Utilities::HDMI_SDI_Status")
    KT_META(TetherModeDisableStatus, "Utilities::TetherModeDisableStatus")
    KT_META(AutomaticReco, "Utilities::AutomaticReco")
    KT_META(AFFramesMax, "Utilities::AFFramesMax")
#undef KT_META
    qRegisterMetaType<DeviceAdapter::MovieConfigQuality>("DeviceAdapter::MovieConfigQuality");
    // This name and the three below leave out the class scope, unlike MovieConfigQuality above, so
    // they are looked up by the short form.
    qRegisterMetaType<DeviceAdapter::AspectRatio>("AspectRatio");
    qRegisterMetaType<DeviceAdapter::BatteryLevel>("BatteryLevel");
    qRegisterMetaType<DeviceAdapter::StatusOfCards>("StatusOfCards");
    qRegisterMetaType<ObjectCopy::Cut6K4KState>("Cut6K4KState");
}

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the lambda by the member type a row holds. An alternative that no lambda accepts fails to
// compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} deduce its base types from the lambdas, which have no names to write out;
// needed before C++20.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// --- the worker ------------------------------------------------------------------------------

DeviceAdapterCallback::DeviceAdapterCallback(DeviceAdapter* adapter) : adapter_(adapter) {}

DeviceAdapterCallback::~DeviceAdapterCallback() = default;

// Unlike stop_, this flag is not reset by doWork. If it is set before the loop starts, the
// callbacks are still registered and removed again, but no request is taken.
void DeviceAdapterCallback::requestFinalStop() {
    finalStop_ = true;
}

// Only raises a flag: the loop sees it after the current dispatch or idle wait, so a long member
// call delays the stop.
void DeviceAdapterCallback::RequestInterruption() {
    stop_ = true;
}

// dispatch copies the recorder under the same mutex and calls the copy, so one that is replaced
// here may still finish a call already under way.
void DeviceAdapterCallback::setDispatchRecorder(DispatchRecorder recorder) {
    QMutexLocker locker(&recorderMutex_);
    recorder_ = std::move(recorder);
}

void DeviceAdapterCallback::setCallRecorder(CallRecorder recorder) {
    QMutexLocker locker(&recorderMutex_);
    callRecorder_ = std::move(recorder);
}

// Runs on the calling thread until one of the two stop flags is seen. Requests still queued at
// that moment are not dispatched by this run.
void DeviceAdapterCallback::doWork() {
    // A second start signal is delivered inside the running loop's idle wait: one loop runs.
    if (work_.running())
        return;
    // Comes before the callbacks are registered, because an event may arrive as soon as its id is,
    // and signals that cross threads need their types known.
    registerEnumMetaTypes();
    registerCallbacks();
    work_.begin();
    // A stop requested before this point is cancelled; the adapter's final stop is not.
    stop_ = false;
    while (!stop_.load() && !finalStop_.load()) {
        // While requests keep coming the idle wait is skipped, so queued calls to this thread's
        // objects wait until the queue has run empty.
        std::optional<QueuedRequest> item = queue_.take();
        if (item) {
            dispatch(*item);
            continue;
        }
        // Lets queued calls to objects of this thread through while the queue is empty.
        QEventLoop idle;
        // A request that arrives during this wait does not end it and is taken afterwards, so an
        // idle worker answers about 10 ms late at worst, or later if an event handled in the wait
        // takes long.
        QTimer::singleShot(10, &idle, &QEventLoop::quit);
        idle.exec();
    }
    unregisterCallbacks();
    work_.end();
}

// Removes queued setting work for a camera that is gone, so that it is not sent after the loss.
// Requests without a uuid count as meant for the current camera and go only when current is true.
int DeviceAdapterCallback::dropLostCameraWork(const QString& lost, bool current) {
    // An empty uuid would otherwise equal that of every request that names no camera, and remove
    // work meant for another one.
    if (lost.isEmpty())
        return 0;
    return queue_.removeIf([&](const QueuedRequest& item) {
        // Compared as unsigned, since these codes are negative as signed 32-bit values. 0xFFFF0100
        // and 0xFFFF02FF are both inside the range, 0xFFFF0300 is outside.
        const quint32 code = quint32(item.code);
        // The disconnect and live view mode requests stay queued even for the lost camera, while
        // the power saving capability request is named separately and goes with the rest.
        const bool settingWork = (code >= 0xFFFF0100 && code <= 0xFFFF02FF &&
                                  item.code != request::kPtpipDisconnect &&
                                  item.code != request::kLiveviewMode) ||
                                 item.code == request::kPowerSavingCapability;
        return settingWork && (item.device_uuid == lost || (current && item.device_uuid.isEmpty()));
    });
}

// False means just that the code has no row. A call taken by a recorder, a row with no member and
// a missing flash adapter all return true.
bool DeviceAdapterCallback::dispatch(const QueuedRequest& item) {
    const DispatchRow* row = findDispatchRow(item.code);
    if (row == nullptr)
        return false;
    {
        // The recorder is copied out and called without the lock, so it may run long or set
        // another recorder; QMutex is not recursive by default, and calling it under the lock
        // would deadlock in that case.
        DispatchRecorder recorder;
        {
            QMutexLocker locker(&recorderMutex_);
            recorder = recorder_;
        }
        if (recorder && recorder(*row, item))
            return true;
    }
    // This second recorder works one step later than the first: it sees the arguments as the
    // member would get them, with those the member does not take left empty.
    CallRecorder callRecorder;
    {
        QMutexLocker locker(&recorderMutex_);
        callRecorder = callRecorder_;
    }
    // True when the recorder took the call in place of the member.
    auto recorded = [&](const DispatchCall& call) {
        return callRecorder && callRecorder(*row, call);
    };
    using namespace dispatch;
    DeviceAdapter& a = *adapter_;
    const quint32 code = quint32(item.code);
    const quint32 param = quint32(item.param);
    const QString& uuid = item.device_uuid;
    // Each lambda offers the call to the recorder first and calls the member only if the recorder
    // declines.
    std::visit(Overloaded{
                   [&](Nothing) { recorded({}); },
                   [&](EventSlot m) {
                       if (!recorded({code, int(param), {}}))
                           (a.*m)(code, param);
                   },
                   [&](EventUuidSlot m) {
                       if (!recorded({code, int(param), uuid}))
                           (a.*m)(code, param, uuid);
                   },
                   [&](ValueMember m) {
                       if (!recorded({{}, item.param, {}}))
                           (a.*m)(item.param);
                   },
                   [&](NoArgsMember m) {
                       if (!recorded({}))
                           (a.*m)();
                   },
                   [&](ValueUuidMember m) {
                       // Rows marked flagParam get 0 or 1 whatever the queued number was: 5
                       // becomes 1. Other rows get the number unchanged.
                       const int value = row->flagParam ? int(item.param != 0) : item.param;
                       if (!recorded({{}, value, uuid}))
                           (a.*m)(value, uuid);
                   },
                   [&](UuidMember m) {
                       if (!recorded({{}, {}, uuid}))
                           (a.*m)(uuid);
                   },
                   [&](FlagMember m) {
                       if (!recorded({{}, int(item.param != 0), {}}))
                           (a.*m)(item.param != 0);
                   },
                   [&](ModeMember m) {
                       if (!recorded({{}, int(item.param != 0), {}}))
                           (a.*m)(item.param != 0);
                   },
                   [&](PtpipMember m) {
                       // The network callback's id 4 (a camera lost), no first pointer.
                       if (recorded({4u, {}, uuid}))
                           return;
                       // Named rather than passed as a temporary expression, and valid only until
                       // the lambda returns, so the member must not keep the pointer.
                       QByteArray uuid8 = uuid.toLatin1();
                       (a.*m)(4, nullptr, uuid8.data());
                   },
                   [&](FlashMember m) {
                       if (recorded({}))
                           return;
                       // Without a flash adapter the request is used up with no call and no retry.
                       if (FlashAdapter* flash = globalFlashAdapter())
                           (flash->*m)();
                   },
               },
               row->member);
    return true;
}

// --- the library's callbacks ---------------------------------------------------------------

void setCallbackTarget(DeviceAdapter* adapter) {
    // Does not wait for callbacks that already read the previous target; clearCallbackTarget does
    // that.
    gTarget = adapter;
}

// Returns false if callbacks are still inside after ms milliseconds; the adapter must not be
// destroyed then. Do not call it from within a callback: that callback's own count keeps the total
// above 0, so the wait runs its full time and fails.
bool clearCallbackTarget(DeviceAdapter* adapter, int ms) {
    DeviceAdapter* expected = adapter;
    // Clears the target only if it is still this adapter, so a successor that was set in the
    // meantime stays in place.
    gTarget.compare_exchange_strong(expected, nullptr);
    std::unique_lock lock(gLeftMutex);
    return gLeft.wait_for(lock, std::chrono::milliseconds(ms), [] { return gInside.load() == 0; });
}

void notifyEventCallback(uint32_t code, uint32_t param, const char* uuidText) {
    CallbackScope scope;
    DeviceAdapter* adapter = scope.adapter();
    if (adapter == nullptr)
        return;
    DeviceAdapterData& d = adapter->data();
    DeviceAdapterCallback* worker = adapter->callbackWorker();
    // A null text becomes an empty uuid, which the steps below treat as no camera named.
    const QString uuid = uuidText != nullptr ? QString::fromLatin1(uuidText) : QString();
    NotifyFilterState state;
    // The queueing routes below use worker without a check, so routing depends on this flag to
    // keep them for when a worker exists.
    state.hasWorker = worker != nullptr;
    state.currentUuid = adapter->currentUuid();
    state.multiview = d.isMultiviewMode.load();
    // Read once into the state, so the choice to fetch the firmware uuid agrees with the flag that
    // routing sees.
    state.fwupRunning = d.fwupRunning.load();
    if (state.fwupRunning)
        state.fwupUuid = adapter->getFwupProcessingUUID();

    switch (routeNotifyEvent(state, code, uuid)) {
        case NotifyRoute::Drop:
            return;
        case NotifyRoute::FirmwareStray:
            // Handled at once on the calling thread, not through the queue, as is the firmware
            // status below.
            adapter->setFwupDeviceStray(true);
            return;
        case NotifyRoute::FirmwareStatus:
            adapter->registerEventFWUPStatusProc(code, param);
            return;
        case NotifyRoute::AfInfo:
            worker->pushAfInfoEvent(qint32(code), qint32(param), uuid);
            return;
        case NotifyRoute::IfAbsent:
            worker->pushEventIfAbsent(qint32(code), qint32(param), uuid);
            return;
        case NotifyRoute::ObjectAdded:
            // The event is pushed whatever its parameter; the extra notice needs a successful push
            // and a low nibble of the top byte other than 1. For 0x02000005 that nibble is 2 and
            // the notice follows; for 0x01000005 or 0x11000005 it is 1 and it does not.
            if (worker->pushEvent(qint32(code), qint32(param), uuid) &&
                ((param >> 24) & 0xF) != 1) {
                adapter->registerAddEventReceivedNotify(code, param, uuid);
            }
            return;
        case NotifyRoute::AnotherRecInfo:
            // Queued under a code of its own in place of the library's, with the parameter and
            // uuid kept, so dispatch finds a different row.
            worker->pushEvent(request::kRecInfoAnother, qint32(param), uuid);
            return;
        case NotifyRoute::Push:
            // The lost camera's waiting work goes first, so the worker reaches the stray event
            // without running it. The event's own code lies outside the range that is removed.
            if (code == kDeviceStrayEvent)
                worker->dropLostCameraWork(uuid, uuid == state.currentUuid);
            worker->pushEvent(qint32(code), qint32(param), uuid);
            return;
    }
}

void ptpipEventCallback(uint32_t id, void* param1, void* param2, void* /*user_data*/) {
    CallbackScope scope;
    DeviceAdapter* adapter = scope.adapter();
    if (adapter == nullptr)
        return;
    DeviceAdapterData& d = adapter->data();
    // One read serves both arguments below, so routing cannot be told that an update runs while
    // being given the empty uuid of no update.
    const bool fwupRunning = d.fwupRunning.load();
    // The second pointer is read as text for id 4 alone; for other ids it is passed on untouched.
    const char* uuidOfId4 = id == 4 ? static_cast<const char*>(param2) : nullptr;
    switch (routePtpipEvent(id, uuidOfId4, fwupRunning,
                            fwupRunning ? adapter->getFwupProcessingUUID() : QString())) {
        case PtpipRoute::Drop:
            return;
        case PtpipRoute::FirmwareStray:
            adapter->setFwupDeviceStray(true);
            return;
        case PtpipRoute::FoundDevice:
            adapter->registerEventPtpipFoundDeviceProc(id, param1, param2);
            return;
        case PtpipRoute::TimeoutSearch:
            adapter->registerEventPtpipTimeoutSearchProc(id, param1, param2);
            return;
        case PtpipRoute::StopSearch:
            adapter->registerEventPtpipStopSearchProc(id, param1, param2);
            return;
        case PtpipRoute::QueueDisconnect:
            if (DeviceAdapterCallback* worker = adapter->callbackWorker()) {
                // With no uuid this stays empty: nothing is removed from the queue, but the
                // disconnect is still pushed.
                const QString lost =
                    uuidOfId4 != nullptr ? QString::fromLatin1(uuidOfId4) : QString();
                worker->dropLostCameraWork(lost, lost == adapter->currentUuid());
                // Queued so that the worker's thread handles the loss, in turn with the other
                // requests.
                worker->pushEvent(request::kPtpipDisconnect, 0, lost);
            }
            return;
        case PtpipRoute::AuthenticatePw:
            adapter->registerEventPtpipAuthenticatePwProc(id, param1, param2);
            return;
        case PtpipRoute::FoundConnectedDevice:
            adapter->registerEventPtpipFoundConnectedDeviceProc(id, param1, param2);
            return;
    }
}

// --- registrations -----------------------------------------------------------------------

const std::vector<uint32_t>& registeredNotifyIds() {
    // Built once, on first use, which C++ keeps to a single thread. Repeated ids are kept: 94
    // entries plus 3 late ones give 97.
    static const std::vector<uint32_t> all = [] {
        std::vector<uint32_t> ids = kNotifyIds;
        ids.insert(ids.end(), kLateNotifyIds.begin(), kLateNotifyIds.end());
        return ids;
    }();
    return all;
}

const std::vector<int32_t>& registeredPtpipIds() {
    return kPtpipIds;
}

// Events may arrive from the first registration on; until a target is set, the callbacks return at
// once.
void registerCallbacks() {
    for (uint32_t id : kNotifyIds)
        KRV_func_api_Reg_NotifyCallback(id, &notifyEventCallback);
    for (int32_t id : kPtpipIds)
        KRV_func_api_ptpip_Reg_Callback(id, &ptpipEventCallback, nullptr, nullptr);
    for (uint32_t id : kLateNotifyIds)
        KRV_func_api_Reg_NotifyCallback(id, &notifyEventCallback);
}

// Deletes once per list entry, so an id registered twice is also deleted twice. Callbacks already
// inside are not waited for here; clearCallbackTarget does that.
void unregisterCallbacks() {
    for (uint32_t id : kNotifyIds)
        KRV_func_api_Delete_CallBackInfo(id);
    for (int32_t id : kPtpipIds)
        KRV_func_api_ptpip_Delete_Callback(id, nullptr);
    for (uint32_t id : kLateNotifyIds)
        KRV_func_api_Delete_CallBackInfo(id);
}

}  // namespace karvotether
