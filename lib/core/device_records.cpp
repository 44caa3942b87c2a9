/*
 * Keeps the connected cameras in one process-wide list, next to the staging slots of a connect in
 * progress and a map of one mutex per LAN camera. A connect fills the slots, moves them into a
 * record and appends it; lookups then find the record by key or path, and the USB lookups fall
 * back to the slots when no record matches. The list, the map and each record have their own lock.
 * Lookups hand out shared pointers, so a record found here stays valid after its removal from the
 * list.
 */
#include "core/device_records.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "core/event_sink.h"

namespace krv::core {
namespace {

struct RecordList {
    std::mutex lock;  // the list lock; guards `records`
    std::vector<DeviceHandlerPtr> records;
};

RecordList& list() {
    static RecordList* l = new RecordList;  // outlives threads that may still run at exit
    return *l;
}

struct NetworkLocks {
    std::mutex lock;  // guards `map`
    std::map<std::string, std::shared_ptr<std::mutex>> map;
};

// Never destroyed, for the same reason as the record list.
NetworkLocks& networkLocks() {
    static NetworkLocks* n = new NetworkLocks;
    return *n;
}

bool matches(const DeviceHandler& record, const char* uuid, ConnectionType type) {
    return uuid != nullptr && record.key(type) == uuid;
}

}  // namespace

// Returns a copy, so callers can walk it, lock records or remove them without holding the list
// lock.
std::vector<DeviceHandlerPtr> recordsSnapshot() {
    std::lock_guard lock(list().lock);
    return list().records;
}

size_t recordCount() {
    std::lock_guard lock(list().lock);
    return list().records.size();
}

void appendRecord(const DeviceHandlerPtr& record) {
    std::lock_guard lock(list().lock);
    list().records.push_back(record);
}

// Compares the pointer, not the key: of two records with the same key only the given one goes.
// False means it was already removed.
bool removeRecord(const DeviceHandlerPtr& record) {
    std::lock_guard lock(list().lock);
    auto& records = list().records;
    auto it = std::find(records.begin(), records.end(), record);
    if (it == records.end())
        return false;
    records.erase(it);
    return true;
}

// Records are appended at the end, so this finds the oldest match and findLastRecord the newest.
DeviceHandlerPtr findFirstRecord(const char* uuid, ConnectionType type) {
    std::lock_guard lock(list().lock);
    for (const auto& record : list().records) {
        if (matches(*record, uuid, type))
            return record;
    }
    return nullptr;
}

DeviceHandlerPtr findLastRecord(const char* uuid, ConnectionType type) {
    std::lock_guard lock(list().lock);
    const auto& records = list().records;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (matches(**it, uuid, type))
            return *it;
    }
    return nullptr;
}

// Looks at both keys of each record and skips empty ones, since a record is filled with only one
// of the two. A null, empty or unknown key gets the current connection type.
ConnectionType transportOf(const char* uuid) {
    if (uuid != nullptr && *uuid != '\0') {
        std::lock_guard lock(list().lock);
        for (const auto& record : list().records) {
            if (!record->usbKey.empty() && record->usbKey == uuid)
                return ConnectionType::Usb;
            if (!record->lanKey.empty() && record->lanKey == uuid)
                return ConnectionType::Lan;
        }
    }
    return connectionType();
}

// Records without a path, such as those of LAN cameras, never match, so an empty path finds
// nothing.
DeviceHandlerPtr findRecordByPath(const std::u16string& path) {
    std::lock_guard lock(list().lock);
    for (const auto& record : list().records) {
        if (!record->devicePath.empty() && record->devicePath == path)
            return record;
    }
    return nullptr;
}

std::mutex& stagingLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}

Staging& stagingSlots() {
    static Staging* s = new Staging;
    return *s;
}

void clearStaging() {
    withStaging([](Staging& s) { s = Staging{}; });
}

namespace {
// The record a lookup answers from: none for the LAN or when nothing matches.
DeviceHandlerPtr usbRecordOf(const char* uuid) {
    if (uuid == nullptr || transportOf(uuid) == ConnectionType::Lan)
        return nullptr;
    return findFirstRecord(uuid, ConnectionType::Usb);
}
}  // namespace

// Once a record matches, its answer stands: after a release that is null, not the staged device.
std::shared_ptr<platform::PortableDevice> deviceObjectOf(const char* uuid) {
    if (DeviceHandlerPtr record = usbRecordOf(uuid)) {
        std::lock_guard lock(record->lock);
        return record->device;
    }
    return withStaging([](Staging& s) { return s.device; });
}

bool isDeviceOpened(const char* uuid) {
    if (DeviceHandlerPtr record = usbRecordOf(uuid)) {
        std::lock_guard lock(record->lock);
        return record->opened != 0;
    }
    return withStaging([](Staging& s) { return s.opened != 0; });
}

// A bare pointer, unlike the device: it does not keep the callback alive.
EventsCallback* eventCallbackOf(const char* uuid) {
    if (DeviceHandlerPtr record = usbRecordOf(uuid)) {
        std::lock_guard lock(record->lock);
        return record->callback;
    }
    return withStaging([](Staging& s) { return s.callback; });
}

std::mutex& connectLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}

// The shared pointer lets a holder finish with the mutex even if removeNetworkLock drops the entry
// meanwhile.
std::shared_ptr<std::mutex> networkLockOf(const char* uuid) {
    if (uuid == nullptr)
        return nullptr;
    std::lock_guard lock(networkLocks().lock);
    auto it = networkLocks().map.find(uuid);
    return it == networkLocks().map.end() ? nullptr : it->second;
}

// An existing entry under the key is replaced by a fresh mutex; whoever holds the old one keeps
// that.
void addNetworkLock(const std::string& uuid) {
    std::lock_guard lock(networkLocks().lock);
    networkLocks().map[uuid] = std::make_shared<std::mutex>();
}

void removeNetworkLock(const std::string& uuid) {
    std::lock_guard lock(networkLocks().lock);
    networkLocks().map.erase(uuid);
}

// Cuts text longer than kUuidSize - 1 and always ends it with a zero, so `out` needs at most
// kUuidSize bytes.
void copyUuid(char* out, const std::string& text) {
    const size_t n = std::min(text.size(), kUuidSize - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace krv::core

uint8_t MakeDeviceUuid(char* out) {
    if (out == nullptr)
        return 0;
    uuid_t id;
    uuid_generate_random(id);
    uuid_unparse_lower(id, out);
    // libuuid writes 36 characters and a zero, so this holds only while kUuidSize is 37.
    return std::strlen(out) == krv::core::kUuidSize - 1 ? 1 : 0;
}
