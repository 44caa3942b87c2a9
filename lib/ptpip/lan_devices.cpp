/*
 * Keeps the process-wide list of connected cameras and passes a lost connection on to the camera's
 * keep-alive. Lookups scan the list under its lock and hand out shared pointers, so a record stays
 * usable after another thread unlinks it.
 */
#include "ptpip/lan_devices.h"

#include <algorithm>

#include "core/debug_log.h"

namespace krv::ptpip {
namespace {

struct Registry {
    std::mutex lock;  // guards `devices`
    std::vector<LanDevicePtr> devices;
};

Registry& registry() {
    static Registry* r = new Registry;  // network threads may still look at exit
    return *r;
}

}  // namespace

void connectionLost(LanDevice& device) {
    if (device.closing || device.keepAliveStop)
        return;
    {
        // The keep-alive's pause tests this flag under the same mutex before it sleeps; set
        // without it, the flag could change between test and sleep and the wake-up be missed. Only
        // the first caller gets past the exchange.
        std::lock_guard lock(device.wakeMutex);
        if (device.connectionLost.exchange(true))
            return;
    }
    Krv_lib_dbg_Printf("connection closed by the camera >> pUuId=%s\r\n", device.uuid.c_str());
    device.wake.notify_all();
}

LanDevicePtr Krv_lib_ptpip_Find_Lan_Device(const char* device_uuid) {
    if (device_uuid == nullptr)
        return nullptr;
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    for (const LanDevicePtr& d : r.devices) {
        if (d->uuid == device_uuid)
            return d;
    }
    return nullptr;
}

LanDevicePtr findLanDeviceByAddress(uint32_t address) {
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    for (const LanDevicePtr& d : r.devices) {
        if (d->address == address)
            return d;
    }
    return nullptr;
}

std::vector<LanDevicePtr> lanDevicesSnapshot() {
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    return r.devices;
}

void addLanDevice(const LanDevicePtr& device) {
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    r.devices.push_back(device);
}

bool removeLanDevice(const LanDevicePtr& device) {
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    // Compares pointers, not uuids, so another record with the same uuid stays. The keep-alive and
    // a close may both remove one record; the later call gets false.
    const auto it = std::find(r.devices.begin(), r.devices.end(), device);
    if (it == r.devices.end())
        return false;
    r.devices.erase(it);
    return true;
}

}  // namespace krv::ptpip
