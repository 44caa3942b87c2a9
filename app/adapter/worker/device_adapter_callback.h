// DeviceAdapterCallback: the request queue and event worker of DeviceAdapter. Camera events that
// the library reports through its callbacks and the requests the QML posts (the _Start members
// and queued WRITE accessors) wait in one FIFO; doWork, on the worker's own thread, takes them
// one at a time and calls the DeviceAdapter member that the code names (dispatch_table.h).
//
// notifyEventCallback and ptpipEventCallback are what the application registers with the
// library; they run on the library's threads, filter (event_routing.h) and queue, and handle a
// few events at once. They count themselves in and out, so that the adapter can wait until none
// is inside before its state goes.
#pragma once

#include <QMutex>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "adapter/worker/request_queue.h"
#include "adapter/worker/work_state.h"

namespace karvotether {

class DeviceAdapter;
struct DispatchRow;
struct DispatchCall;

// The request codes of the adapter (AdapterRequestCode): 0xFFFF01xx set, 0xFFFF02xx get,
// 0xFFFF03xx control. Only those named outside the dispatch table are listed.
namespace request {
constexpr qint32 kAfModeParam = qint32(0xFFFF0131);  // runs the synchronous AF-mode setter
constexpr qint32 kPtpipDisconnect = qint32(0xFFFF0135);
constexpr qint32 kLiveviewMode = qint32(0xFFFF0136);
constexpr qint32 kHlgSetCfg = qint32(0xFFFF0190);
constexpr qint32 kAfFrameCapability = qint32(0xFFFF0213);
constexpr qint32 kStrobeCapability = qint32(0xFFFF0215);
constexpr qint32 kStrobe2Capability = qint32(0xFFFF0216);
constexpr qint32 kGetStatusOfCards = qint32(0xFFFF021A);
constexpr qint32 kGetAFInfo = qint32(0xFFFF0222);
constexpr qint32 kSmallFrame = qint32(0xFFFF0224);
constexpr qint32 kGetRecInfo = qint32(0xFFFF022A);
constexpr qint32 kGetElapsedInMovieRec = qint32(0xFFFF0219);
constexpr qint32 kGetLiveViewData = qint32(0xFFFF0301);
constexpr qint32 kLiveViewStart = qint32(0xFFFF0302);
constexpr qint32 kLiveViewStop = qint32(0xFFFF0303);
constexpr qint32 kPowerSavingCapability = qint32(0xFFFF0305);
constexpr qint32 kFirmwareUpdate = qint32(0xFFFF0306);
constexpr qint32 kSearchCameraList = qint32(0xFFFF0307);
constexpr qint32 kRecInfoAnother = qint32(0xFFFF0309);
constexpr qint32 kSetEventType = qint32(0xFFFF030A);
constexpr qint32 kSelectDevice = qint32(0xFFFF030B);
}  // namespace request

class DeviceAdapterCallback : public QObject {
    Q_OBJECT

public:
    // `adapter` is borrowed: it outlives the worker (its destructor ends the worker first).
    explicit DeviceAdapterCallback(DeviceAdapter* adapter);
    ~DeviceAdapterCallback() override;

    bool pushEvent(qint32 code, qint32 param, const QString& device_uuid) {
        return queue_.pushEvent(code, param, device_uuid);
    }
    bool pushEventIfAbsent(qint32 code, qint32 param, const QString& device_uuid) {
        return queue_.pushEventIfAbsent(code, param, device_uuid);
    }
    bool pushAfInfoEvent(qint32 code, qint32 param, const QString& device_uuid) {
        return queue_.pushAfInfoEvent(code, param, device_uuid);
    }
    const RequestQueue& queue() const { return queue_; }
    // A camera reported lost: its waiting setting reads and writes go (0xFFFF01xx, 0xFFFF02xx
    // and the power-saving capability; not the LAN disconnect or the live-view mode), those with
    // its uuid and, when it is the current camera, those without one. Each would wait out the
    // library's command limits against a camera that is gone, and its loss, queued behind them,
    // with it. How many went.
    int dropLostCameraWork(const QString& lost, bool current);

    // The adapter's own stop before it goes: unlike RequestInterruption, the start of doWork
    // does not cancel it.
    void requestFinalStop();
    // Waits until the loop of doWork is not running (never started, or returned). False when
    // `ms` passed. The destruction's thread join covers a doWork that is only starting.
    bool waitForWorkEnd(int ms) { return work_.waitForEnd(ms); }
    // The loop runs: the callbacks are registered and items are taken.
    bool isWorking() const { return work_.running(); }

    // Runs the member of one item; false when its code has no row (the item is dropped).
    bool dispatch(const QueuedRequest& item);
    // A test seam: when set, each item with a row is handed to the recorder first, and the
    // member is not called when the recorder returns true.
    using DispatchRecorder = std::function<bool(const DispatchRow& row, const QueuedRequest& item)>;
    void setDispatchRecorder(DispatchRecorder recorder);
    // A test seam one step further: each item's member call is handed to it with the arguments
    // it is about to receive, and the member is not called when it returns true.
    using CallRecorder = std::function<bool(const DispatchRow& row, const DispatchCall& call)>;
    void setCallRecorder(CallRecorder recorder);

public Q_SLOTS:
    // The worker loop: registers the callbacks, takes items until asked to stop, unregisters
    // the callbacks and returns. Runs on the worker's thread.
    void doWork();
    // Asks the loop to stop after the item it is dispatching (or its current 10 ms wait).
    void RequestInterruption();

private:
    DeviceAdapter* adapter_;
    RequestQueue queue_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finalStop_{false};
    WorkState work_;
    QMutex recorderMutex_;  // leaf; guards recorder_ and callRecorder_
    DispatchRecorder recorder_;
    CallRecorder callRecorder_;
};

// The library's callbacks (NotifyCallbackFunc, PtpipCallbackFunc). They act for the adapter
// given to setCallbackTarget, and do nothing while there is none.
void notifyEventCallback(uint32_t cb_event_type, uint32_t cb_event_param,
                         const char* cb_event_uuid);
void ptpipEventCallback(uint32_t cb_event_type, void* cb_event_param1, void* cb_event_param2,
                        void* user_data);
// The adapter the callbacks act for. Clearing waits (bounded by `ms`) until no callback is
// inside any more; false when the time passed.
void setCallbackTarget(DeviceAdapter* adapter);
bool clearCallbackTarget(DeviceAdapter* adapter, int ms);

// The registrations: 97 notify registrations (94 ids, three twice), the six PTP/IP ids, then
// three more notify ids; undone in the same order.
void registerCallbacks();
void unregisterCallbacks();
// The ids, in registration order (for the tests).
const std::vector<uint32_t>& registeredNotifyIds();
const std::vector<int32_t>& registeredPtpipIds();

}  // namespace karvotether
