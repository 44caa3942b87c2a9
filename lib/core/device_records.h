// The records of connected cameras (DeviceHandler), their list, the staging slots of a USB
// connection in progress, the command-lock map of LAN cameras and the uuid handles.
//
// Records are shared pointers: a lookup returns one, removal only unlinks it, so a record stays
// valid for whoever still uses it. Lock order: event lock → connect lock → a record's `lock` or
// the staging lock → the list lock (held only for single list operations, never while calling
// out).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/library_state.h"
#include "core/locks.h"
#include "platform/portable_device.h"

struct PtpipDeviceInfo;

namespace krv::core {

class EventsCallback;
struct UsbCommandState;
struct UsbCommandWorker;

constexpr size_t kUuidSize = 37;  // 36 characters and the terminating zero

struct DeviceHandler {
    // Set when the record is made, then read only.
    uint32_t listIndex = 0;
    std::u16string devicePath;
    std::string usbKey;  // the device_uuid of a USB camera
    // LAN part.
    uint32_t foundIndex = 0;
    std::string lanKey;  // the device_uuid of a LAN camera
    PtpipDeviceInfo* ptpipInfo = nullptr;
    std::string lanSerial;
    std::string lanAddress;
    uint16_t port = 80;
    std::string certificatePath;
    std::shared_ptr<CommandLock> commandLock;  // LAN only

    // The USB objects; guarded by `lock`.
    std::mutex lock;
    std::shared_ptr<platform::PortableDevice> device;
    uint32_t opened = 0;
    std::u16string cookie;
    bool hasCookie = false;
    uint32_t eventRegistered = 0;
    EventsCallback* callback = nullptr;         // one reference, released by the close
    // The commands in flight, each from its own caller: a close or Finish ends them all.
    std::vector<std::shared_ptr<UsbCommandState>> inFlight;
    std::shared_ptr<UsbCommandWorker> worker;   // takes the camera's commands one by one
    // Set when the library closes the camera: commands still to come are refused.
    std::atomic<bool> closing{false};
    // Set when this camera reported its removal while others stayed connected (the process-wide
    // removal flag, which makes commands reconnect, stays clear then), once its stray was sent:
    // its commands end at once instead of waiting out both time limits on a device that is gone.
    std::atomic<bool> removed{false};

    const std::string& key(ConnectionType type) const {
        return type == ConnectionType::Lan ? lanKey : usbKey;
    }
};
using DeviceHandlerPtr = std::shared_ptr<DeviceHandler>;

// The list, in order of connection.
std::vector<DeviceHandlerPtr> recordsSnapshot();
size_t recordCount();
void appendRecord(const DeviceHandlerPtr& record);
// Unlinks exactly this record; false when it was not in the list.
bool removeRecord(const DeviceHandlerPtr& record);
// Lookups by device_uuid against the key of the connection type; null for a null uuid.
DeviceHandlerPtr findFirstRecord(const char* uuid, ConnectionType type);
DeviceHandlerPtr findLastRecord(const char* uuid, ConnectionType type);
DeviceHandlerPtr findRecordByPath(const std::u16string& path);
// The transport of the camera a device_uuid names: its record's own, so that USB and LAN cameras
// stay connected side by side whatever the connection type is now; the connection type when no
// record names it.
ConnectionType transportOf(const char* uuid);

// The staging slots of a USB connection in progress (process-wide).
struct Staging {
    std::shared_ptr<platform::PortableDevice> device;
    uint32_t opened = 0;
    EventsCallback* callback = nullptr;
    uint32_t eventRegistered = 0;
    std::u16string cookie;
    bool hasCookie = false;
};
// Runs `fn(Staging&)` under the staging lock.
template <typename Fn>
auto withStaging(Fn&& fn);
std::mutex& stagingLock();
Staging& stagingSlots();
void clearStaging();

// Lookups that answer from the staging slots for the LAN, a null uuid or no matching record.
std::shared_ptr<platform::PortableDevice> deviceObjectOf(const char* uuid);
bool isDeviceOpened(const char* uuid);
EventsCallback* eventCallbackOf(const char* uuid);

// Serialises USB connects inside the library: they share the staging slots.
std::mutex& connectLock();

// The command-lock map: a lock per LAN camera, taken by the network transport around every
// exchange with it.
std::shared_ptr<std::mutex> networkLockOf(const char* uuid);
void addNetworkLock(const std::string& uuid);
void removeNetworkLock(const std::string& uuid);

// Copies `text` (up to 36 characters) and a terminating zero into a 37-byte buffer.
void copyUuid(char* out, const std::string& text);

}  // namespace krv::core

// A new random (version 4) uuid as 36 lower-case characters; 1, or 0 when none can be made.
uint8_t MakeDeviceUuid(char* out);

template <typename Fn>
auto krv::core::withStaging(Fn&& fn) {
    std::lock_guard lock(stagingLock());
    return fn(stagingSlots());
}
