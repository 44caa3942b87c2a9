/*
 * Receives the events of USB cameras and passes them to the application's callbacks and the
 * firmware update, and also ends a camera's event registration. OnEvent finds the record by device
 * path, takes the event lock and branches on the kind of event; vendor events branch once more on
 * their code. A removal is reported at once or, for the only camera, by a separate thread after a
 * grace time. On the way down the registration is ended first and the record's reference to the
 * callback released last, since an event in progress may still use the object.
 */
#include "core/event_sink.h"

#include <condition_variable>
#include <mutex>
#include <string>

#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_callbacks.h"
#include "core/event_table.h"
#include "core/firmware_hooks.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "platform/clock.h"
#include "platform/library_thread.h"

namespace krv::core {
namespace {

// Together with the step limit this bounds the grace time after a removal: 8 steps of 500 ms,
// nominally 4000 ms.
constexpr uint32_t kStrayStepMs = 500;
constexpr int kStrayMaxSteps = 8;
constexpr uint32_t kUnadviseStepMs = 40;

// Holds no flag of its own: the waits test the library's `finishing` flag, and this lock and
// condition only serve to cut a step short.
struct StrayWake {
    std::mutex lock;
    std::condition_variable finishing;
};

// Never destroyed, so a stray thread still waiting at process exit does not use a dead mutex.
StrayWake& strayWake() {
    static StrayWake* w = new StrayWake;
    return *w;
}

// Waits one step; true when the library is being finished meanwhile.
bool strayStep() {
    StrayWake& w = strayWake();
    std::unique_lock lock(w.lock);
    // The flag is tested before sleeping too, so a step that starts after Finish has begun returns
    // true at once. A wake-up without the flag just resumes the wait.
    return w.finishing.wait_for(lock, platform::realDuration(kStrayStepMs),
                                [] { return libraryState().finishing.load(); });
}

// Takes the uuid by value because the record may be gone before the wait ends. The stray is sent
// both when the removal flag clears and when the steps run out; only Finish suppresses it. If the
// flag clears during the second step, it goes out after about 1000 ms.
void strayThread(std::string uuid) {
    int steps = 0;
    do {
        if (strayStep())
            return;  // Finish: nobody is told any more
        ++steps;
    } while (libraryState().deviceRemoved.load() != 0 && steps < kStrayMaxSteps);
    KRV_func_api_Send_NotifyMsg_Device_Stray(uuid.c_str(), nullptr);
}

// Chooses between an immediate report and a delayed one. The record is still in the list here, so
// a count of 2 means one other camera.
void onRemoved(DeviceHandler& record) {
    Krv_lib_dbg_Printf("[OnEvent]  OnEvent - now_Device_Removed!!\r\n");
    const std::string& uuid = record.usbKey;
    if (recordCount() >= 2) {
        // Others stay connected: nothing reconnects this one, so there is no grace to wait for.
        // The application is told first, and only then do its commands end (at once), so that
        // whatever waits on one of them (a firmware update) finds the camera known as lost.
        KRV_func_api_Send_NotifyMsg_Device_Stray(uuid.c_str(), nullptr);
        record.removed = true;
        return;
    }
    // Set before the thread starts, because its loop goes on only while the flag is set. The
    // thread gets its own copy of the uuid; if it cannot be started, the stray is sent from here
    // without the grace time.
    libraryState().deviceRemoved = 1;
    // Each stray thread carries its own uuid, so they may overlap; none holds the event lock.
    if (!platform::startLibraryThread([uuid] { strayThread(uuid); }))
        KRV_func_api_Send_NotifyMsg_Device_Stray(uuid.c_str(), nullptr);
}

void logParams(const std::vector<uint32_t>& params) {
    for (size_t i = 0; i < params.size(); ++i) {
        Krv_lib_dbg_Printf("\tParam[%d]: 0x%X\n", static_cast<int>(i + 1), params[i]);
    }
}

// 0xC202: the parameter is delivered as an id, like a change, with its own log line.
void deliverPhotoInfo(uint32_t id, const char* uuid) {
    std::optional<uint32_t> delivery = resolveEventId(id);
    if (!delivery) {
        Krv_lib_dbg_Printf("OnEvent - 4k6k_Cut_Ready_event CB not find\r\n");
        setLastError(KRV_ERR_CB_NOT_FOUND);
        return;
    }
    // The callback gets the resolved id as type and the original id as parameter.
    if (NotifyCallbackFunc fn = findCallback(*delivery)) {
        callNotify(fn, *delivery, id, uuid);
    } else {
        setLastError(KRV_ERR_CB_NOT_FOUND);
    }
}

// Works in two passes: the first handles codes that count even without parameters, the second
// delivers the first parameter and so needs one.
void onVendor(const platform::PortableEvent& event, const char* uuid) {
    Krv_lib_dbg_Printf("[OnEvent]  OnEvent - Custom Event Code : 0x%08x\r\n", event.code);
    const bool hasParam = !event.params.empty();
    // An event without parameters reads as 0, and codes 0xC203 and 0xC204 pass that 0 on to the
    // update.
    const uint32_t first = hasParam ? event.params[0] : 0;
    // The update's events reach it whenever they come, an update running or not.
    switch (event.code) {
        case 0xC201:
            Krv_lib_dbg_Printf("FWUP : EVENT Rcv!\r\n");
            firmwareEndWait();
            return;
        case 0xC203:
            firmwareProgress(uuid, first);
            return;
        case 0xC204:
            // Handed over before the wait is ended, so that a woken update does not run ahead of
            // its result.
            firmwareResult(first);
            Krv_lib_dbg_Printf("FWUP : EVENT Rcv!\r\n");
            firmwareEndWait();
            return;
        // Dropped on purpose: in the second switch this code would reach the default and be
        // delivered as a vendor event.
        case 0xC205:
            return;
        default:
            break;
    }
    if (!hasParam)
        return;  // nothing to deliver
    switch (event.code) {
        case 0xC003:
            KRV_func_api_Send_NotifyMsg_StoreAdded(first, uuid, nullptr);
            return;
        case 0xC004:
            KRV_func_api_Send_NotifyMsg_StoreRemoved(first, uuid, nullptr);
            return;
        case 0xC006:
            KRV_func_api_Send_NotifyMsg_StorageInfoChanged(first, uuid, nullptr);
            return;
        case 0xC108:
            KRV_func_api_Send_NotifyMsg_ObjectAdd(first, uuid, nullptr);
            return;
        case 0xC109:
            KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(first, uuid, nullptr);
            return;
        // The cases that end in `break` reach the parameter log line after the switch; those that
        // return skip it.
        case 0xC106:
            logParams(event.params);
            KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready(first, uuid, nullptr);
            break;
        case 0xC107:
            logParams(event.params);
            KRV_func_api_Send_NotifyMsg_Change_Notify_Info(first, uuid, nullptr);
            break;
        case 0xC202:
            logParams(event.params);
            deliverPhotoInfo(first, uuid);
            break;
        // What is looked up is the first parameter, not the event code: code 0xC301 with parameter
        // 0x20 is sent as event 0x20.
        default:
            KRV_func_api_Send_NotifyMsg_Vendor_Event(first, uuid, nullptr);
            return;
    }
    Krv_lib_dbg_Printf("[OnEvent]  OnEvent - Custom Event Parameter : 0x%08x\r\n", first);
}

void releaseEventLock() {
    Krv_lib_dbg_Printf("Enter %s dwThreadId:0x%x \r\n",
                       "KrvDllUtil_Release_Event_Semaphore_OnEvent", 0u);
    KrvDllUtil_Release_Event_Semaphore();
    Krv_lib_dbg_Printf("[OnEvent] Exit %s \r\n", "KrvDllUtil_Release_Event_Semaphore_OnEvent");
}

}  // namespace

// The `finishing` flag must be set before this call. Passing through the lock makes sure a waiter
// has either yet to test the flag or is already asleep; otherwise the notification could fall
// between its test and its sleep, and the step would run its full 500 ms.
void wakeStrayThreads() {
    StrayWake& w = strayWake();
    {
        std::lock_guard lock(w.lock);  // the flag is read under it by the waits
    }
    w.finishing.notify_all();
}

uint32_t EventsCallback::AddRef() {
    return ++refs_;
}

uint32_t EventsCallback::Release() {
    // Kept in a local because the member no longer exists after the delete.
    uint32_t left = --refs_;
    if (left == 0)
        delete this;
    return left;
}

// Returns 0 in every case, also for dropped events. Once the event lock is taken, each way out has
// to go through releaseEventLock, or the next event would wait for it in vain.
uint32_t EventsCallback::OnEvent(const platform::PortableEvent& event) {
    Krv_lib_dbg_Printf("[OnEvent]  Start CPortableDeviceEventsCallback OnEvent\r\n");
    // The shared pointer keeps the record usable to the end of this function, even if a close
    // unlinks it meanwhile.
    DeviceHandlerPtr record = findRecordByPath(event.pnpId);
    std::string uuid = record ? record->usbKey : std::string();
    Krv_lib_dbg_Printf("[OnEvent]  OnEventCallback m_cRef Count (in OnEvent func) = %d\r\n",
                       static_cast<int>(refCount()));
    LibraryState& state = libraryState();
    // Tested here so that an event does not queue for the lock during a close, and again below
    // because a close may begin while this thread waits.
    if (state.closing.load() != 0) {
        Krv_lib_dbg_Printf(
            "[OnEvent]  Exit CPortableDeviceEventsCallback OnEvent - now_close_flg on\r\n");
        return 0;
    }
    // Held through the whole dispatch, callbacks included, so events reach the application one at
    // a time and a slow callback delays the next one.
    KrvDllUtil_Wait_Event_Semaphore("KrvDllUtil_Wait_Event_Semaphore_OnEvent");
    if (state.closing.load() != 0) {
        releaseEventLock();
        Krv_lib_dbg_Printf(
            "[OnEvent]  Exit CPortableDeviceEventsCallback OnEvent - now_close_flg on\r\n");
        return 0;
    }
    // An event of a camera without a record is dropped: an empty device_uuid would read as
    // "the current camera" to the application.
    if (!record) {
        Krv_lib_dbg_Printf("[OnEvent]  Event of a device without record dropped\r\n");
        releaseEventLock();
        return 0;
    }
    const char* id = uuid.c_str();
    using Kind = platform::PortableEvent::Kind;
    switch (event.kind) {
        case Kind::ObjectAdded:
            Krv_lib_dbg_Printf("[OnEvent]  OnEvent - now_Object_Add!!\r\n");
            KRV_func_api_Send_NotifyMsg_ObjectAdd(event.objectId, id, nullptr);
            break;
        case Kind::TransferRequested:
            KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(event.objectId, id, nullptr);
            break;
        case Kind::Removed:
            onRemoved(*record);
            break;
        case Kind::Reset:
            Krv_lib_dbg_Printf("[OnEvent]  OnEvent - now_Device_Reset!!!\r\n");
            KRV_func_api_Send_NotifyMsg_Device_Reset(id, nullptr);
            break;
        case Kind::Vendor:
            onVendor(event, id);
            break;
        case Kind::Other:
            break;
    }
    releaseEventLock();
    Krv_lib_dbg_Printf("[OnEvent]  Exit CPortableDeviceEventsCallback OnEvent\r\n");
    return 0;
}

// Ends the registration but leaves the callback's reference to releaseEventCallback. It returns 0
// only when the device or the callback is missing; a failed unadvise is logged and still gives 1.
uint8_t unregisterEventNotification(DeviceHandler& record) {
    Krv_lib_dbg_Printf("Enter KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification\r\n");
    std::shared_ptr<platform::PortableDevice> device;
    EventsCallback* callback = nullptr;
    std::u16string cookie;
    bool hasCookie = false;
    {
        // Copies what is needed and lets go of the lock, so it is not held during the sleeps and
        // the platform call below. The copied pointer keeps the device object alive.
        std::lock_guard lock(record.lock);
        device = record.device;
        callback = record.callback;
        cookie = record.cookie;
        hasCookie = record.hasCookie;
    }
    if (!device) {
        Krv_lib_dbg_Printf(
            "Exit ERROR 1 KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification\r\n");
        return 0;
    }
    if (callback == nullptr) {
        Krv_lib_dbg_Printf(
            "Exit ERROR 2 KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification\r\n");
        return 0;
    }
    const uint32_t before = callback->refCount();
    Krv_lib_dbg_Printf("OnEventCallback m_cRef Count (Befre) = %d\r\n", static_cast<int>(before));
    Krv_lib_dbg_Printf("Unadvise - Start Wait Loop\r\n");
    // Events in progress hold references of their own; give them time to end.
    for (uint32_t i = 0; i + 1 < before; ++i) {
        platform::sleepMs(kUnadviseStepMs);
        const uint32_t now = callback->refCount();
        Krv_lib_dbg_Printf("%ums OnEventCallback m_cRef Count (Wait) = %d\r\n", i * kUnadviseStepMs,
                           static_cast<int>(now));
        // The one left is the record's own reference, so no event is still using the callback.
        if (now == 1) {
            Krv_lib_dbg_Printf("Unadvise - Force End Wait Loop is RecCnt is 1 \r\n");
            break;
        }
    }
    Krv_lib_dbg_Printf("Unadvise - End Wait Loop\r\n");
    Krv_lib_dbg_Printf("Unadvise - KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification\r\n");
    // Without a cookie there is nothing to hand back, so the platform is not called and the log
    // reports a failure.
    const bool ok = hasCookie && device->unadvise(cookie);
    Krv_lib_dbg_Printf(ok ? "Unadvise return hr is S_OK\r\n"
                          : "Unadvise return hr is S_FAILED\r\n");
    Krv_lib_dbg_Printf("OnEventCallback m_cRef Count (After) = %d\r\n",
                       static_cast<int>(callback->refCount()));
    {
        // Cleared even after a failed unadvise, so a later release finds the camera unregistered
        // and does not try again.
        std::lock_guard lock(record.lock);
        record.cookie.clear();
        record.hasCookie = false;
        record.eventRegistered = 0;
    }
    Krv_lib_dbg_Printf("Exit KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification\r\n");
    return 1;
}

// Ends the registration if there is one, then gives up the record's reference. A second call finds
// no callback and returns 0.
uint8_t releaseEventCallback(DeviceHandler& record) {
    Krv_lib_dbg_Printf("Enter Krv_lib_wpdif_IPortableEvent_Release_If\r\n");
    EventsCallback* callback = nullptr;
    bool registered = false;
    {
        std::lock_guard lock(record.lock);
        callback = record.callback;
        registered = record.eventRegistered != 0;
    }
    if (callback == nullptr)
        return 0;
    // Called with the record's lock released, because the function takes that lock itself and a
    // std::mutex cannot be locked twice by one thread.
    if (registered)
        unregisterEventNotification(record);
    Krv_lib_dbg_Printf("Release Callback Krv_lib_wpdif_IPortableEvent_Release_If\r\n");
    Krv_lib_dbg_Printf("Release before OnEventCallback m_cRef Count (After) = %d\r\n",
                       static_cast<int>(callback->refCount()));
    {
        // Unlinked before the release, so nobody can pick up from the record a pointer to an
        // object that is about to be deleted.
        std::lock_guard lock(record.lock);
        record.callback = nullptr;  // the record's reference goes with the Release below
    }
    // May delete the callback, so only the returned count is used from here on.
    const uint32_t left = callback->Release();
    Krv_lib_dbg_Printf("Release After m_cRef Count (After) = %d\r\n", static_cast<int>(left));
    if (left != 0) {
        // Still in use by an event in progress; it frees itself when that ends.
        Krv_lib_dbg_Printf("Callback Krv_lib_wpdif_IPortableEvent Refcnt is not 0!!!\r\n");
    } else {
        Krv_lib_dbg_Printf("Success Callback Krv_lib_wpdif_IPortableEvent Release!\r\n");
    }
    Krv_lib_dbg_Printf("Exit Callback Krv_lib_wpdif_IPortableEvent_Release_If\r\n");
    return 1;
}

}  // namespace krv::core

using namespace krv::core;

// Looks among the USB keys only, so a LAN camera's uuid, an unknown one or a null one gives 0. The
// local record pointer keeps the record alive during the wait.
uint8_t KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification(const char* device_uuid) {
    DeviceHandlerPtr record = findFirstRecord(device_uuid, ConnectionType::Usb);
    return record ? unregisterEventNotification(*record) : 0;
}

uint8_t Krv_lib_wpdif_IPortableEvent_Release_If(const char* device_uuid) {
    DeviceHandlerPtr record = findFirstRecord(device_uuid, ConnectionType::Usb);
    return record ? releaseEventCallback(*record) : 0;
}
