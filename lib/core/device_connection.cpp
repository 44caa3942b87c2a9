// Connecting a listed camera, the close thread, the connection queries and the device reset.
#include <condition_variable>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_sink.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "core/transport_hooks.h"
#include "core/usb_command.h"
#include "core/usb_connection.h"
#include "platform/clock.h"
#include "platform/library_thread.h"

namespace krv::core {
namespace {

constexpr uint32_t kCloseWaitMs = 3000;
// Pause after each step of releaseUsbObjects. A USB camera with registered events passes three
// such pauses, 30 ms in all; one without passes two.
constexpr uint32_t kReleaseStepMs = 10;
// Upper bound on the table entries selectUsb looks at, whatever count the caller's table gives:
// with a count of 100 only the first 64 are searched.
constexpr uint32_t kMaxListed = 64;
// Finish's wait for the USB cameras' closes: the session close's own limit and a margin.
constexpr uint32_t kFinishCloseWaitMs = 12000;

platform::ClientInfo clientInfo() {
    return {"KARVO WPD PTP Library", 1, 0, 1, 0x20000};
}

// Opens the device at `path` into the staging slots.
bool openDevice(const std::u16string& path) {
    // The staging slots hold one device at a time, and a second open is refused instead of
    // replacing the first. selectUsb empties the slots just before it calls this, under the
    // connect lock.
    if (withStaging([](Staging& s) { return s.device != nullptr; })) {
        Krv_lib_dbg_Printf("ERROR: IPortableDevice already opened\r\n");
        return fail(KRV_ERR_DEVICE_OPEN);
    }
    std::shared_ptr<platform::PortableDevice> device = platform::PortableDevice::create();
    if (!device) {
        clearStaging();
        Krv_lib_dbg_Printf("ERROR: IPortableDevice_Create\r\n");
        return fail(KRV_ERR_DEVICE_OPEN);
    }
    // closeDevice raises this flag when the last camera closes or a reconnect begins. It must drop
    // before the new device is used, or the USB commands stay blocked.
    libraryState().closing = 0;
    // The device is staged before it is opened because no record exists yet: deviceObjectOf falls
    // back to the staging slots when it finds no USB record. A failed open takes it out again
    // below.
    withStaging([&](Staging& s) { s.device = device; });
    const uint32_t status = device->open(path, clientInfo());
    if (status != platform::kStatusOk) {
        withStaging([](Staging& s) { s.device.reset(); });
        // Held by another program: the user can do something about that. Other refusals have
        // no code of their own.
        if (status == platform::kStatusInUse) {
            Krv_lib_dbg_Printf("ERROR: IPortableDevice_Open in use\r\n");
            return fail(KRV_ERR_DEVICE_IN_USE);
        }
        return false;
    }
    Krv_lib_dbg_Printf("SUCCESS: Device Open\r\n");
    setError(0);
    withStaging([](Staging& s) { s.opened = 1; });
    return true;
}

// Turns a table index into a device path, then either answers with the record that already has
// this path or builds a new one. A new device is opened and its events registered in the staging
// slots; only then do its objects move to a record, which joins the list as the last step. A
// failure before that leaves the list as it was.
bool selectUsb(uint32_t index, PnpDeviceTable* table, char* out, const char* reuseUuid) {
    if (table == nullptr)
        return fail(KRV_ERR_BAD_ARGUMENT);
    const uint32_t count = table->count < kMaxListed ? table->count : kMaxListed;
    const char16_t* listedPath = nullptr;
    for (uint32_t j = 0; j < count; ++j) {
        // The match is on the index stored in the entry, not on its position in the table; the
        // first entry that carries it wins.
        if (table->device[j].index == index) {
            listedPath = table->device_path[j];
            break;
        }
    }
    if (listedPath == nullptr)
        return false;
    const std::u16string path(listedPath);

    // Held until the function returns. It keeps two connects from sharing the staging slots, and
    // it makes the path lookup and the later appendRecord one step, so two threads selecting the
    // same camera cannot both open it. The time-out branch of runClose tries this lock before it
    // clears the slots.
    std::lock_guard connecting(connectLock());
    // A camera that is already listed is not opened again: the caller gets the existing key, and
    // reuseUuid is not used.
    if (DeviceHandlerPtr known = findRecordByPath(path)) {
        if (out != nullptr)
            copyUuid(out, known->usbKey);
        return true;
    }
    clearStaging();
    if (!openDevice(path))
        return false;
    withStaging([](Staging& s) {
        if (s.callback == nullptr)
            s.callback = new EventsCallback;
    });
    libraryState().deviceRemoved = 0;
    // The cookie is kept only when advise succeeded, and hasCookie records that. eventRegistered
    // is set in both cases, so releaseUsbObjects goes through the unregister step either way.
    withStaging([](Staging& s) {
        std::u16string cookie;
        if (s.device->advise(s.callback, cookie)) {
            s.cookie = cookie;
            s.hasCookie = true;
        }
        s.eventRegistered = 1;  // also when the registration failed
    });

    auto record = std::make_shared<DeviceHandler>();
    record->listIndex = index;
    record->devicePath = path;
    char uuid[kUuidSize] = {};
    // With reuseUuid the camera keeps a key the caller already knows; otherwise it gets a new
    // random one.
    if (reuseUuid != nullptr) {
        copyUuid(uuid, reuseUuid);
    } else if (MakeDeviceUuid(uuid) == 0) {
        // Not recorded: give everything back.
        withStaging([&](Staging& s) {
            // releaseUsbObjects works on a record, so this one only carries the staged objects to
            // it and never enters the list. The slots are emptied in the same step, so the staging
            // fallback of the lookups no longer finds a device that is about to close.
            record->device = s.device;
            record->callback = s.callback;
            record->cookie = s.cookie;
            record->hasCookie = s.hasCookie;
            record->eventRegistered = s.eventRegistered;
            s = Staging{};
        });
        releaseUsbObjects(*record);
        return false;
    }
    record->usbKey = uuid;
    // The objects change owner in a single withStaging call, so no other user of the slots sees
    // them half moved.
    withStaging([&](Staging& s) {
        record->device = s.device;
        record->opened = s.opened;
        record->cookie = s.cookie;
        record->hasCookie = s.hasCookie;
        record->eventRegistered = s.eventRegistered;
        record->callback = s.callback;
        s = Staging{};  // the record holds them now
    });
    if (out != nullptr)
        copyUuid(out, record->usbKey);
    // Listed last, when all the fields are filled: from here on other threads can find the record
    // and use it.
    appendRecord(record);
    Krv_lib_dbg_Printf("[USB] %s Found -> [%s]\r\n", "SelectPnPDevice", record->usbKey.c_str());
    return true;
}

// Asks the camera for access, opens the command connection and then the event connection, and
// lists the camera only when both are up. Each step is a function of the network transport, and a
// refusal at any of them returns false with no record made.
bool selectLan(uint32_t index, char* out, const char* value2, const char* value3, uint16_t mode,
               const char* reuseUuid) {
    if (mode == 0)
        return fail(KRV_ERR_BAD_ARGUMENT);
    const NetworkTransport& lan = networkTransport();
    if (lan.foundCamera == nullptr)
        return false;  // no network transport in this build
    FoundCamera camera;
    lan.foundCamera(index, camera);
    const PcNameRecord name = pcName();
    const uint32_t access = lan.requestAccess(camera.info, name, value2, value3, mode);
    if (access != 0)
        return fail(access);
    // Mode 2 ends once access is granted: no connection is opened, no record is listed and `out`
    // is not written.
    if (mode == 2)
        return true;

    char uuid[kUuidSize] = {};
    if (reuseUuid != nullptr) {
        copyUuid(uuid, reuseUuid);
    } else if (MakeDeviceUuid(uuid) == 0) {
        return false;
    }
    // Starts as a failure: a transport that returns without setting the result counts as refused,
    // since only 0 passes.
    int result = 1;
    int connection = 0;
    lan.openCommand(&result, camera.info, uuid, &connection);
    if (result != 0)
        return false;
    // Set back to 1 because a successful openCommand has just left 0 here, which would pass for
    // the result of openEvents if that did not write one.
    result = 1;
    // The number openCommand returned ties the event connection to the command connection.
    lan.openEvents(&result, camera.info, uuid, static_cast<uint32_t>(connection));
    if (result != 0)
        return false;

    auto record = std::make_shared<DeviceHandler>();
    record->foundIndex = index;
    // Only the LAN key is filled; usbKey stays empty. That is how transportOf tells the two kinds
    // apart, and why abortAllCommands and finishUsbDevices pass over this record.
    record->lanKey = uuid;
    record->ptpipInfo = camera.info;
    record->lanSerial = camera.serial;
    record->lanAddress = camera.addressText;
    record->port = camera.tls ? 443 : 80;
    record->certificatePath = camera.caFilePath;
    record->commandLock = std::make_shared<CommandLock>();
    Krv_lib_dbg_Printf(
        "Enter %s - Init Handler: 0x%0x \r\n", "SelectPnPDevice",
        static_cast<unsigned>(reinterpret_cast<uintptr_t>(record->commandLock.get())));
    if (out != nullptr)
        copyUuid(out, record->lanKey);
    appendRecord(record);
    // The record and the network lock are both in place under this key before the keep-alive
    // starts, so work it starts for the key can find them.
    addNetworkLock(record->lanKey);
    lan.startKeepAlive(record->lanKey.c_str());
    Krv_lib_dbg_Printf("[LAN] %s Found -> [%s]:[%s]\r\n", "SelectPnPDevice", record->lanKey.c_str(),
                       record->lanAddress.c_str());
    return true;
}

// Closes the device and drops the record's hold on it; false when the record has no device, as
// after an earlier release. The record lock is taken twice, to copy the pointer and to clear it,
// but not held during close(), so a slow close does not block lookups such as isDeviceOpened. The
// local pointer keeps the object alive meanwhile.
bool releaseDeviceObject(DeviceHandler& record) {
    Krv_lib_dbg_Printf("Enter Krv_lib_wpdif_IPortableDevice_Release_If\r\n");
    std::shared_ptr<platform::PortableDevice> device;
    {
        std::lock_guard lock(record.lock);
        device = record.device;
    }
    if (!device)
        return false;
    Krv_lib_dbg_Printf("Release start IPortableDevice\r\n");
    device->close();
    {
        std::lock_guard lock(record.lock);
        record.device.reset();
        record.opened = 0;
    }
    Krv_lib_dbg_Printf("Release end   IPortableDevice\r\n");
    Krv_lib_dbg_Printf("Exit Krv_lib_wpdif_IPortableDevice_Release_If\r\n");
    return true;
}

// What the close thread and its waiter share; the thread may outlive the wait.
struct CloseJob {
    std::mutex lock;  // guards `done`
    std::condition_variable ended;
    bool done = false;
};

// Body of the close thread, also called directly when no thread can be started. The arguments are
// taken by value because the thread may run on after runClose has returned. `done` is set last, so
// a waiter that sees it knows the record is already off the list.
void Krv_Thread_wpdif_CloseDevice_Proc(std::string uuid, ConnectionType type,
                                       DeviceHandlerPtr record, std::shared_ptr<CloseJob> job) {
    const char* name = "Krv_Thread_wpdif_CloseDevice_Proc";
    Krv_lib_dbg_Printf("Enter %s \r\n", name);
    if (type == ConnectionType::Lan) {
        if (const auto closeCamera = networkTransport().closeCamera)
            closeCamera(uuid.c_str());
        // A closed camera's record and network lock go, so that nothing mistakes it for a
        // connected one later.
        if (record)
            removeRecord(record);
        removeNetworkLock(uuid);
    } else if (record) {
        // The objects are released while the record is still listed, and the record goes
        // afterwards, so during the close the camera still counts as connected.
        releaseUsbObjects(*record);
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
        Krv_lib_dbg_Printf("Exit %s >>>> REMOVE CAMERA\r\n", name);
        removeRecord(record);
    }
    // Setting `done` under the lock that the waiter uses keeps the notification from falling
    // between its check and its sleep.
    std::lock_guard lock(job->lock);
    job->done = true;
    job->ended.notify_all();
}

// Runs the close thread and waits for it a bounded time.
void runClose(const char* uuid, ConnectionType type, const DeviceHandlerPtr& record) {
    // Shared by both sides: if the wait below gives up, the thread still has a valid job to mark
    // as done.
    auto job = std::make_shared<CloseJob>();
    // The thread needs its own copy, because the caller's string may be gone once the wait has
    // timed out. A null key becomes an empty string.
    const std::string copy = uuid != nullptr ? uuid : "";
    const bool started = platform::startLibraryThread(
        [copy, type, record, job] { Krv_Thread_wpdif_CloseDevice_Proc(copy, type, record, job); });
    if (started) {
        // The predicate also covers a thread that finished before the wait began. After a time-out
        // the job lock is held to the end of this branch, so the thread cannot report its end
        // while the clean-up here runs.
        std::unique_lock wait(job->lock);
        if (!job->ended.wait_for(wait, platform::realDuration(kCloseWaitMs),
                                 [&] { return job->done; })) {
            // The thread is left to finish on its own; the record goes now so that a new
            // connection of the camera starts clean. A connect in progress owns the staging
            // slots (and clears them itself): they are cleared only when none runs.
            std::unique_lock connecting(connectLock(), std::try_to_lock);
            if (connecting.owns_lock())
                clearStaging();
            // The close thread will try the same removal when it gets there. That does no harm:
            // removeRecord compares the record pointer, so it finds nothing the second time and
            // cannot hit a newer record with the same key.
            if (record)
                removeRecord(record);
            if (type == ConnectionType::Lan)
                removeNetworkLock(copy);
            Krv_lib_dbg_Printf("TIME OUT !!! Krv_Thread_wpdif_CloseDevice_Proc Thread!!! \r\n");
        } else {
            Krv_lib_dbg_Printf("SUCCESS! Krv_Thread_wpdif_CloseDevice_Proc Thread! \r\n");
        }
    } else {
        // Without a thread the close runs on the caller's own thread after a short pause, and then
        // no time limit applies.
        Krv_lib_dbg_Printf("Cannot create Krv_Thread_wpdif_CloseDevice_Proc Thread!!! \r\n");
        platform::sleepMs(100);
        Krv_Thread_wpdif_CloseDevice_Proc(copy, type, record, job);
    }
}

// LAN commands are aborted by key through the transport, USB commands by record. The null check on
// the key matters: abortAllCommands passes null to the same hook when it means no single camera.
void abortCommandsOf(const DeviceHandlerPtr& record, ConnectionType type, const char* uuid) {
    if (type == ConnectionType::Lan) {
        if (const auto abort = networkTransport().abortCommands;
            abort != nullptr && uuid != nullptr)
            abort(uuid);
    } else if (record) {
        abortUsbCommands(*record);
    }
}

}  // namespace

// Takes a USB camera down in a fixed order: event registration, callback, device. The device goes
// last because the registration was made on it. A record whose device is already gone returns at
// once, so a repeated call after a finished release does nothing.
void releaseUsbObjects(DeviceHandler& record) {
    uint32_t registered = 0;
    {
        // The lock covers only this look at the record; releaseDeviceObject takes it again itself.
        std::lock_guard lock(record.lock);
        if (!record.device)
            return;
        registered = record.eventRegistered;
    }
    if (registered != 0) {
        unregisterEventNotification(record);
        platform::sleepMs(kReleaseStepMs);
    }
    releaseEventCallback(record);
    platform::sleepMs(kReleaseStepMs);
    releaseDeviceObject(record);
    platform::sleepMs(kReleaseStepMs);
}

// Finds the camera, ends its running commands, takes the locks and hands the close to runClose. A
// reconnect skips both the abort and the device's command lock, because the command it runs in
// would be aborted or waited for by itself. The result is 1 on every normal return, also when no
// record matched or the close timed out, so it does not prove that a camera was closed.
uint8_t closeDevice(const char* uuid, int* err, bool forReconnect) {
    const char* name = forReconnect ? "KRV_func_api_CloseDevice_SendCommand_ReConnect"
                                    : "KRV_func_api_CloseDevice";
    if (forReconnect) {
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
    } else {
        Krv_lib_dbg_Printf("Enter KRV_func_api_CloseDevice\r\n");
    }
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    LibraryState& state = libraryState();
    // The key decides the transport, so a listed camera is closed over its own connection even
    // when the current connection type is the other one.
    const ConnectionType type = transportOf(uuid);
    DeviceHandlerPtr record = findLastRecord(uuid, type);
    if (forReconnect) {
        state.closing = 1;
    } else if (record && recordCount() == 1) {
        // Only when the camera closed is the last one: the flag blocks every USB command.
        state.closing = 1;
    }
    // This copy keeps the lock object alive after runClose has removed the record that held it.
    std::shared_ptr<CommandLock> lock = record ? record->commandLock : nullptr;
    // A command in flight ends at once: the close never waits out its time-out holding the
    // locks below. The reconnect runs inside that very command.
    if (!forReconnect)
        abortCommandsOf(record, type, uuid);
    {
        // Both locks are released on every way out of this block, exceptions included.
        KrvDllUtil_Wait_Event_Semaphore();
        // The destructor gives the locks back in the reverse of the order they were taken.
        struct Held {
            std::shared_ptr<CommandLock> deviceLock;
            ~Held() {
                Handler_ReleaseSemaphore(deviceLock);
                KrvDllUtil_Release_Event_Semaphore();
            }
        } held;
        if (!forReconnect) {
            Handler_WaitSemaphore(lock);
            // Stored only after the wait has returned, so an exception inside the wait does not
            // give back a device lock that was never taken.
            held.deviceLock = lock;
        }
        runClose(uuid, type, record);
    }
    if (forReconnect) {
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
    } else {
        Krv_lib_dbg_Printf("Exit KRV_func_api_CloseDevice\r\n");
    }
    return 1;
}

// Works on a snapshot, so the list lock is free while the commands are aborted. USB cameras are
// aborted one by one; a single call with a null key goes to the LAN transport.
void abortAllCommands() {
    for (const DeviceHandlerPtr& record : recordsSnapshot()) {
        if (!record->usbKey.empty())
            abortUsbCommands(*record);
    }
    if (const auto abort = networkTransport().abortCommands)
        abort(nullptr);
}

void finishUsbDevices() {
    // A LAN camera's record is left to the network transport, which ends it.
    std::vector<DeviceHandlerPtr> usb;
    for (const DeviceHandlerPtr& record : recordsSnapshot()) {
        if (!record->usbKey.empty())
            usb.push_back(record);
    }
    if (!usb.empty())
        platform::sleepMs(100);
    // The cameras close side by side: one that no longer answers its session close holds
    // Finish for its own limit, not for one limit per camera after it.
    std::vector<platform::LibraryThread> closes(usb.size());
    for (size_t i = 0; i < usb.size(); ++i) {
        // If a thread cannot be started, this camera is closed here in line, while those started
        // earlier go on closing.
        if (!closes[i].start([record = usb[i]] { releaseUsbObjects(*record); }))
            releaseUsbObjects(*usb[i]);
    }
    // Waiting begins only after every close has started. With three cameras that need 5 seconds
    // each, the first wait takes about 5 seconds and the other two end almost at once, instead of
    // 15 in a row.
    for (size_t i = 0; i < usb.size(); ++i) {
        // Each close is bounded by the session step limit; what outlives this wait is left to
        // its thread, which Finish joins (bounded) with the library's others.
        closes[i].waitFor(kFinishCloseWaitMs);
        Handler_CloseSemaphore(usb[i]->commandLock);
    }
    // The device manager goes after the waits for the devices' closes.
    releaseDeviceManager();
}

}  // namespace krv::core

using namespace krv::core;

// The common entry for both transports: `transport` overrides the current connection type when
// given, and `reuseUuid` lets the camera keep a known key. An exception from either path is turned
// into an error code and a result of 0.
uint8_t SelectPnPDevice(uint32_t index, PnpDeviceTable* table, char* device_uuid,
                        const char* value2, const char* value3, uint16_t mode, int* err,
                        const char* reuseUuid, std::optional<ConnectionType> transport) {
    if (err != nullptr)
        *err = 0;
    clearCallError();
    setLastError(0);
    const ConnectionType type = transport.value_or(connectionType());
    // value2 and value3 are passwords: never logged.
    Krv_lib_dbg_Printf("Enter %s - index:%u, ConnectType:%u\r\n", "SelectPnPDevice", index,
                       static_cast<unsigned>(type));
    bool ok = false;
    try {
        ok = type == ConnectionType::Lan
                 ? selectLan(index, device_uuid, value2, value3, mode, reuseUuid)
                 : selectUsb(index, table, device_uuid, reuseUuid);
    } catch (...) {
        setError(KRV_ERR_EXCEPTION);
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", "SelectPnPDevice");
        ok = false;
    }
    // Some failures set no code on their way out, such as an index that is not in the table, so
    // the return value and not `err` tells whether the select worked.
    if (err != nullptr)
        *err = static_cast<int>(callError());
    Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", "SelectPnPDevice", ok ? 1 : 0);
    return ok ? 1 : 0;
}

// Closes just the device object of the first matching USB record. The event registration and the
// callback are not touched, and the record stays listed; closeDevice does the whole job.
uint8_t Krv_lib_wpdif_IPortableDevice_Release_If(const char* device_uuid) {
    DeviceHandlerPtr record = findFirstRecord(device_uuid, ConnectionType::Usb);
    return record && releaseDeviceObject(*record) ? 1 : 0;
}

extern "C" {

// Passes no key to reuse, so a camera that is not yet listed gets a new one.
KRVPTPIF_API uint8_t KRV_func_api_SelectPnPDevice(uint32_t index, PnpDeviceTable* table,
                                                  char* device_uuid, const char* value2,
                                                  const char* value3, uint16_t mode, int* err) {
    return noThrow<uint8_t>(0, [&] {
        return SelectPnPDevice(index, table, device_uuid, value2, value3, mode, err, nullptr);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_CloseDevice(const char* device_uuid, int* err) {
    return noThrow<uint8_t>(1, [&] { return closeDevice(device_uuid, err, false); });
}

KRVPTPIF_API uint8_t KRV_func_api_CloseDevice_SendCommand_ReConnect(const char* device_uuid,
                                                                    int* err) {
    return noThrow<uint8_t>(1, [&] { return closeDevice(device_uuid, err, true); });
}

// Answers from the record list without asking the camera: connected means that a record with this
// path exists. While the current connection type is LAN the answer is 0, even if a USB record is
// listed. A non-null `device_uuid` needs room for kUuidSize bytes.
KRVPTPIF_API uint8_t KRV_func_api_IsConnectedUSBDevice(const char16_t* device_path,
                                                       char* device_uuid) {
    return noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (device_path == nullptr || connectionType() != ConnectionType::Usb)
            return 0;
        DeviceHandlerPtr record = findRecordByPath(device_path);
        if (!record)
            return 0;
        if (device_uuid != nullptr)
            copyUuid(device_uuid, record->usbKey);
        return 1;
    });
}

// Looks the camera up by serial number in a snapshot of the list and returns the key of the first
// match. Records without a LAN key are skipped, and the answer is 0 unless LAN is the current
// connection type.
KRVPTPIF_API uint8_t KRV_func_api_IsConnectedLANDevice(const char* serial, char* device_uuid) {
    return noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (serial == nullptr || connectionType() != ConnectionType::Lan)
            return 0;
        for (const DeviceHandlerPtr& record : recordsSnapshot()) {
            if (!record->lanKey.empty() && record->lanSerial == serial) {
                if (device_uuid != nullptr)
                    copyUuid(device_uuid, record->lanKey);
                return 1;
            }
        }
        return 0;
    });
}

// Does no work and reports success; connecting is done by KRV_func_api_SelectPnPDevice.
KRVPTPIF_API uint8_t KRV_func_api_SelectDevice(void) {
    return 1;
}

KRVPTPIF_API uint8_t KRV_func_api_wpd_Reset(const char* device_uuid, int* err) {
    return exportFrame(
        "KRV_func_api_wpd_Reset", err,
        [&] {
            Krv_lib_dbg_Printf("Enter KRV_func_api_wpd_Reset() \r\n");
            Krv_lib_dbg_Printf("Enter Krv_lib_wpdif_ResetDevice() \r\n");
            // The shared pointer keeps the device object alive if another thread closes the camera
            // during the reset. With no matching USB record the lookup falls back to the staged
            // device.
            std::shared_ptr<krv::platform::PortableDevice> device = deviceObjectOf(device_uuid);
            if (!device) {
                setError(KRV_ERR_NO_DEVICE_OBJECT);
                Krv_lib_dbg_Printf("Exit ERROR 1 ! Krv_lib_wpdif_ResetDevice() \r\n");
                Krv_lib_dbg_Printf("Error   the Krv_lib_wpdif_ResetDevice() \r\n");
                Krv_lib_dbg_Printf("Exit KRV_func_api_wpd_Reset() \r\n");
                return false;
            }
            Krv_lib_dbg_Printf("Krv_lib_wpdif_ResetDevice()  Send Reset Command \r\n");
            const uint32_t status = device->reset();
            if (status == krv::platform::kStatusOk) {
                Krv_lib_dbg_Printf("RESET Porc :: Device successfully reset\n");
                Krv_lib_dbg_Printf("Success the Krv_lib_wpdif_ResetDevice() \r\n");
                Krv_lib_dbg_Printf("Exit KRV_func_api_wpd_Reset() \r\n");
                return true;
            }
            Krv_lib_dbg_Printf("RESET Porc :: ! Failed to reset the device, hr = 0x%lx\r\n",
                               static_cast<unsigned long>(status));
            Krv_lib_dbg_Printf("Error   the Krv_lib_wpdif_ResetDevice() \r\n");
            Krv_lib_dbg_Printf("Exit KRV_func_api_wpd_Reset() \r\n");
            return false;
        },
        FrameLog::None);
}

}  // extern "C"
