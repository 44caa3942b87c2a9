/*
 * Holds the application's callbacks in a fixed table and delivers events to them. An event id is
 * first resolved to a delivery id, and that id picks the slot and is what the callback receives as
 * its type. The vendor sender walks through these steps itself to write more log lines; the other
 * senders supply ids and texts to send(). A delivery that finds no callback sets the process-wide
 * last error but not the per-call one.
 */
#include "core/event_callbacks.h"

#include <array>
#include <atomic>
#include <mutex>

#include "core/callback_gate.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_table.h"
#include "core/frame.h"

namespace krv::core {
namespace {

// Deleting resets a slot to this default state, so a free slot keeps no old function pointer.
struct Slot {
    uint32_t id = 0;  // 0: free
    NotifyCallbackFunc fn = nullptr;
};

struct CallbackTable {
    // Guards the slots and the count. Never held while a callback runs, so a callback may
    // register or delete without deadlocking.
    std::mutex lock;
    // Changed only under the lock; at 0 a deletion skips the search.
    uint16_t count = 0;
    std::array<Slot, kCallbackSlots> slots{};
};

// Made on first use and never destroyed, so a thread that still delivers an event while the
// process exits finds a valid table and mutex.
CallbackTable& table() {
    static CallbackTable* t = new CallbackTable;
    return *t;
}

// Atomic because it may be set on one thread while an event thread reads it; null means there is
// nothing to call.
std::atomic<DeviceStrayHook> gStrayHook{nullptr};

// `entry` is a format string that must take an unsigned number and then a string, in that order.
// `notFound` is printed through "%s", so it is plain text and not a format.
struct SenderText {
    const char* name;
    const char* entry;     // entry line, null for none
    const char* notFound;  // line when the id has no row, null for none
};

// Resolve, find, call. Returns 1 when a function was called.
uint8_t send(const SenderText& text, uint32_t eventId, uint32_t param, const char* uuid, int* err,
             void (*onRow)() = nullptr) {
    // Cleared first, so `err` is nonzero only when the id has no row or no callback is registered.
    if (err != nullptr)
        *err = 0;
    if (text.entry != nullptr)
        Krv_lib_dbg_Printf(text.entry, param, text.name);
    std::optional<uint32_t> delivery = resolveEventId(eventId);
    if (!delivery) {
        if (text.notFound != nullptr)
            Krv_lib_dbg_Printf("%s", text.notFound);
        if (err != nullptr)
            *err = KRV_ERR_CB_NOT_FOUND;
        // Not setError: an event nobody listens to must not count as the failure of whatever call
        // is running on this thread.
        setLastError(KRV_ERR_CB_NOT_FOUND);
        return 0;
    }
    // Runs before the callback lookup, so it takes effect even when the application registered
    // nothing for this event.
    if (onRow != nullptr)
        onRow();
    NotifyCallbackFunc fn = findCallback(*delivery);
    if (fn == nullptr) {
        if (err != nullptr)
            *err = KRV_ERR_CB_NOT_FOUND;
        setLastError(KRV_ERR_CB_NOT_FOUND);
        return 0;
    }
    // The callback gets the delivery id as type and the caller's value as parameter. When the gate
    // is shut nothing is called and the result is 0, with `err` still 0.
    return callNotify(fn, *delivery, param, uuid) ? 1 : 0;
}

// The hook is loaded once into a local, so setting it to null on another thread between the test
// and the call does no harm.
void strayHook() {
    if (DeviceStrayHook hook = gStrayHook.load(); hook != nullptr)
        hook();
}

}  // namespace

// The pointer is copied out and the lock released, so deleting the callback afterwards does not
// stop a call that has already looked it up. The function must stay valid beyond its deletion.
NotifyCallbackFunc findCallback(uint32_t id) {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    for (const Slot& slot : t.slots) {
        if (slot.id == id && id != 0)
            return slot.fn;
    }
    return nullptr;
}

bool callNotify(NotifyCallbackFunc fn, uint32_t type, uint32_t param, const char* uuid) {
    // Lives until this function returns, so the gate covers the callback's whole run and not just
    // its start.
    CallbackScope scope;
    if (!scope.open() || fn == nullptr)
        return false;
    // The application never sees a null uuid; it gets an empty string instead.
    fn(type, param, uuid != nullptr ? uuid : "");
    return true;
}

uint16_t callbackCount() {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    return t.count;
}

void setDeviceStrayHook(DeviceStrayHook hook) {
    gStrayHook.store(hook);
}

}  // namespace krv::core

using namespace krv::core;

extern "C" {

// Registers one function for one id and returns 0 or the reason for the refusal. A refusal is only
// returned: the last error stays at the 0 set here.
KRVPTPIF_API uint32_t KRV_func_api_Reg_NotifyCallback(uint32_t id, NotifyCallbackFunc fn) {
    return noThrow<uint32_t>(KRV_ERR_EXCEPTION, [&]() -> uint32_t {
        setLastError(0);
        CallbackTable& t = table();
        {
            std::lock_guard lock(t.lock);
            Slot* freeSlot = nullptr;
            // The scan goes on after a free slot is found, because a duplicate may lie behind it.
            // With 7 and 9 registered and 7 deleted, registering 9 again meets the free first slot
            // before the 9 in the second.
            for (Slot& slot : t.slots) {
                if (slot.id == id && id != 0)
                    return KRV_ERR_CB_DUPLICATE;
                if (slot.id == 0 && freeSlot == nullptr)
                    freeSlot = &slot;
            }
            // Tested after the scan, so registering an existing id in a full table reports the
            // duplicate and not the full table.
            if (freeSlot == nullptr)
                return KRV_ERR_CB_TABLE_FULL;
            freeSlot->id = id;
            freeSlot->fn = fn;
            ++t.count;
        }
        // The table lock is already released here, so the event table is never entered with it
        // held.
        setEventRegistered(id, true);
        return 0;
    });
}

KRVPTPIF_API uint32_t KRV_func_api_Delete_CallBackInfo(uint32_t id) {
    return noThrow<uint32_t>(KRV_ERR_EXCEPTION, [&]() -> uint32_t {
        setLastError(0);
        CallbackTable& t = table();
        {
            std::lock_guard lock(t.lock);
            Slot* found = nullptr;
            if (t.count != 0) {
                for (Slot& slot : t.slots) {
                    // Free slots carry id 0; without the second test, deleting id 0 would match
                    // one of them and lower the count.
                    if (slot.id == id && id != 0) {
                        found = &slot;
                        break;
                    }
                }
            }
            if (found == nullptr)
                return KRV_ERR_CB_NOT_FOUND;
            *found = Slot{};
            --t.count;
        }
        setEventRegistered(id, false);
        return 0;
    });
}

}  // extern "C"

uint8_t KRV_func_api_Send_NotifyMsg_StoreAdded(uint32_t storageId, const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_StoreAdded",
                                 "OnEvent - StorageID:0x%x - %s \r\n",
                                 "OnEvent - StoreAdded CB not find\r\n"};
    return send(text, NotifyEvent_StoreAdded, storageId, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_StoreRemoved(uint32_t storageId, const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_StoreRemoved",
                                 "OnEvent - StorageID:0x%x - %s \r\n",
                                 "OnEvent - StoreRemoved CB not find\r\n"};
    return send(text, NotifyEvent_StoreRemoved, storageId, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_StorageInfoChanged(uint32_t storageId, const char* uuid,
                                                       int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_StorageInfoChanged",
                                 "OnEvent - StorageID:0x%x - %s \r\n",
                                 "OnEvent - StorageInfoChanged CB not find\r\n"};
    return send(text, NotifyEvent_StorageInfoChanged, storageId, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_ObjectAdd(uint32_t handle, const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_ObjectAdd",
                                 "OnEvent - ObjectHandle:0x%x - %s \r\n",
                                 "OnEvent - ObjectHandle CB not find\r\n"};
    return send(text, NotifyEvent_ObjectAdded, handle, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready(uint32_t value, const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready",
                                 "OnEvent - EventID:0x%x - %s \r\n",
                                 "OnEvent - 4k6k_Data_Ready_event CB not find\r\n"};
    return send(text, NotifyEvent_4K6KDataReady, value, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_Change_Notify_Info(uint32_t changedId, const char* uuid,
                                                       int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_Change_Notify_Info",
                                 "OnEvent - ulEvent:0x%x - %s \r\n",
                                 "OnEvent - Change_Notify_Info_event CB not find\r\n"};
    // The changed id is both the event to resolve and the parameter, so the callback still sees
    // the original id when the delivery id differs.
    return send(text, changedId, changedId, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_Device_Stray(const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_Device_Stray",
                                 "OnEvent - EventID:0x%x - %s \r\n",
                                 "OnEvent - NotifyChange_Notify_Info_event CB not find\r\n"};
    // strayHook runs once the id resolves, ahead of the callback, so a waiting firmware update is
    // ended whether or not the application listens.
    return send(text, NotifyEvent_DeviceStray, NotifyEvent_DeviceStray, uuid, err, &strayHook);
}

// There is no text for an unresolved id, so that case leaves no log line of its own; the error is
// still set.
uint8_t KRV_func_api_Send_NotifyMsg_Device_Reset(const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_Device_Reset",
                                 "OnEvent - EventID:0x%x - %s \r\n", nullptr};
    return send(text, NotifyEvent_DeviceReset, NotifyEvent_DeviceReset, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(uint32_t handle, const char* uuid, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer",
                                 "OnEvent - EventID:0x%x - %s \r\n", nullptr};
    return send(text, NotifyEvent_ReqObjectTransfer, handle, uuid, err);
}

uint8_t KRV_func_api_Send_NotifyMsg_Vendor_Event(uint32_t eventId, const char* uuid, int* err) {
    if (err != nullptr)
        *err = 0;
    Krv_lib_dbg_Printf("OnEvent - EventID:0x%x - %s \r\n", eventId,
                       "KRV_func_api_Send_NotifyMsg_Vendor_Event");
    std::optional<uint32_t> delivery = resolveEventId(eventId);
    if (!delivery) {
        if (err != nullptr)
            *err = KRV_ERR_CB_NOT_FOUND;
        setLastError(KRV_ERR_CB_NOT_FOUND);
        Krv_lib_dbg_Printf(
            "OnEvent - Exit call back func not found!! "
            "KRV_func_api_Send_NotifyMsg_Vendor_Event\r\n");
        return 0;
    }
    NotifyCallbackFunc fn = findCallback(*delivery);
    if (fn == nullptr) {
        if (err != nullptr)
            *err = KRV_ERR_CB_NOT_FOUND;
        setLastError(KRV_ERR_CB_NOT_FOUND);
        Krv_lib_dbg_Printf("OnEvent - Exit KRV_func_api_Send_NotifyMsg_Vendor_Event\r\n");
        return 0;
    }
    Krv_lib_dbg_Printf(
        "OnEvent - Enter Call Call Back Func!!  KRV_func_api_Send_NotifyMsg_Vendor_Event\r\n");
    // Logs both ids because they may differ: the first selects the callback, the second reaches it
    // as the parameter.
    Krv_lib_dbg_Printf("OnEvent - InternalEventID:0x%x EventID:0x%x\r\n", *delivery, eventId);
    callNotify(fn, *delivery, eventId, uuid);
    Krv_lib_dbg_Printf(
        "OnEvent - Exit Call Call Back Func!!  KRV_func_api_Send_NotifyMsg_Vendor_Event\r\n");
    Krv_lib_dbg_Printf("OnEvent - Exit KRV_func_api_Send_NotifyMsg_Vendor_Event\r\n");
    return 1;
}

// Both texts are null, so a progress report writes no log line of its own here.
uint8_t KRV_func_api_Send_NotifyMsg_Transfer_Progress(uint32_t value, int* err) {
    static const SenderText text{"KRV_func_api_Send_NotifyMsg_Transfer_Progress", nullptr, nullptr};
    return send(text, NotifyEvent_TransferProgress, value, "", err);
}
