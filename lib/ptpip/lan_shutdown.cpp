// Closing a LAN camera's network side, the network side of the library's finish, and the
// found camera the core connects.
#include <arpa/inet.h>

#include <cstring>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/frame.h"
#include "core/locks.h"
#include "krvptpif.h"
#include "platform/clock.h"
#include "ptpip/camera_search.h"
#include "ptpip/core_services.h"
#include "ptpip/device_table.h"
#include "ptpip/event_channel.h"
#include "ptpip/keep_alive.h"
#include "ptpip/lan_devices.h"
#include "ptpip/live_view.h"

namespace krv::ptpip {
namespace {

// How long Finish waits for each kind of network thread before it leaves them to end alone.
constexpr uint32_t kFinishSearchWaitMs = 5000;
constexpr uint32_t kFinishEventWaitMs = 5000;
constexpr uint32_t kFinishKeepAliveWaitMs = 10000;
// How long a close waits for the camera's keep-alive to end: one getstate exchange at most.
constexpr uint32_t kKeepAliveEndMs = 10000;

}  // namespace

void abortCommands(const char* device_uuid) {
    std::vector<LanDevicePtr> devices;
    if (device_uuid == nullptr) {
        cancelSearch();  // Finish: a search runs no longer, whatever the connection type
        devices = lanDevicesSnapshot();
    } else if (LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid)) {
        devices.push_back(device);
    }
    for (const LanDevicePtr& device : devices) {
        device->closing = true;
        Krv_lib_ptpip_Socket_Shutdown(&device->commandState);
    }
}

void finishProcess() {
    Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_ptpip_Finish_Process");
    stopSearchThreads(kFinishSearchWaitMs);
    stopAllEventThreads(kFinishEventWaitMs);
    clearFoundCameras();

    const std::vector<LanDevicePtr> devices = lanDevicesSnapshot();
    for (const LanDevicePtr& device : devices) {
        Krv_lib_ptpip_Free_Liveview(device->uuid.c_str());
        stopKeepAlive(*device);
        const std::shared_ptr<std::mutex> lock = core::networkLockOf(device->uuid.c_str());
        std::unique_lock<std::mutex> guard;
        if (lock)
            guard = std::unique_lock(*lock);
        Krv_lib_ptpip_Socket_Close(&device->commandState);
    }
    for (const core::DeviceHandlerPtr& record : core::recordsSnapshot()) {
        if (record->lanKey.empty())
            continue;
        std::shared_ptr<core::CommandLock> lock = record->commandLock;  // the record keeps its own
        Handler_CloseSemaphore(lock);
    }
    // The keep-alive threads still use what goes next: wait for them first.
    const uint32_t start = platform::tickCount();
    for (const LanDevicePtr& device : devices) {
        const uint32_t spent = platform::elapsedSince(start);
        if (!waitForKeepAlive(
                *device, spent < kFinishKeepAliveWaitMs ? kFinishKeepAliveWaitMs - spent : 0)) {
            Krv_lib_dbg_Printf("keep-alive of %s still running, left to end\r\n",
                               device->uuid.c_str());
        }
    }
    for (const LanDevicePtr& device : devices) {
        core::removeNetworkLock(device->uuid);
        removeLanDevice(device);
    }
    Krv_lib_dbg_Printf("Exit %s \r\n", "KRV_func_api_ptpip_Finish_Process");
}

}  // namespace krv::ptpip

bool Krv_lib_ptpip_Get_Found_Device(uint32_t index, krv::ptpip::FoundCamera& camera) {
    using namespace krv::ptpip;
    std::lock_guard lock(deviceTableMutex());
    PtpipDeviceTable& table = deviceTableLocked();
    if (index >= table.count)
        return false;
    PtpipDeviceInfo& entry = table.entries[index];
    // A cleared entry (its camera was lost) names no camera.
    if (entry.cameraAddress.family == 0)
        return false;
    camera.info = &entry;
    camera.serial.assign(entry.serial, strnlen(entry.serial, sizeof entry.serial));
    camera.addressText.assign(entry.ipText, strnlen(entry.ipText, sizeof entry.ipText));
    camera.tls = entry.secure != 0;
    camera.caFilePath.assign(entry.caFile, strnlen(entry.caFile, sizeof entry.caFile));
    return true;
}

extern "C" KRVPTPIF_API uint8_t KRV_func_api_ptpip_Finish_Process(void) {
    return krv::core::noThrow<uint8_t>(1, [] {
        krv::ptpip::finishProcess();
        return uint8_t{1};
    });
}

using namespace krv::ptpip;

uint8_t Krv_lib_ptpip_CommandSocket_Get_If(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (device)
        stopLiveViewOnClose(device_uuid);
    if (device) {
        Krv_lib_dbg_Printf("%s size [%d] -> Found [%s]\r\n", "Krv_lib_ptpip_CommandSocket_Get_If",
                           static_cast<int>(krv::core::recordCount()), device_uuid);
        // A command may be running on this connection: close it only between commands.
        const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
        std::unique_lock<std::mutex> guard;
        if (lock)
            guard = std::unique_lock(*lock);
        Krv_lib_ptpip_Socket_Close(&device->commandState);
    }
    if (!device)
        return 1;
    stopKeepAlive(*device);
    Krv_lib_ptpip_Stop_Event_Thread(device_uuid);
    {
        const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
        std::unique_lock<std::mutex> guard;
        if (lock)
            guard = std::unique_lock(*lock);
        device->command.counter = 0;
    }
    waitForKeepAlive(*device, kKeepAliveEndMs);
    removeLanDevice(device);
    return 1;
}
