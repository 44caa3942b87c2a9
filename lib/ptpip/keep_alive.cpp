#include "ptpip/keep_alive.h"

#include <cstring>
#include <vector>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/firmware_hooks.h"
#include "core/library_state.h"
#include "platform/clock.h"
#include "ptpip/callbacks.h"
#include "ptpip/command_channel.h"
#include "ptpip/device_table.h"
#include "ptpip/event_channel.h"
#include "ptpip/http_text.h"
#include "ptpip/live_view.h"

namespace krv::ptpip {
namespace {

// Pauses up to `ms`, ending early when the keep-alive is asked to stop.
void pause(LanDevice& device, uint32_t ms) {
    std::unique_lock lock(device.wakeMutex);
    device.wake.wait_for(lock, platform::realDuration(ms), [&] {
        return device.keepAliveStop.load() || device.connectionLost.load();
    });
}

// The camera is lost: end a firmware update's wait, stop its events, retire its command lock
// (after any running command) and tell the application.
void reportLost(const std::string& uuid) {
    if (core::firmwareRunning()) {
        core::firmwareResult(1);
        core::firmwareReceived();
    }
    Krv_lib_ptpip_Stop_Event_Thread(uuid.c_str());
    if (const std::shared_ptr<std::mutex> lock = core::networkLockOf(uuid.c_str())) {
        // Waiters hold the lock by shared pointer: they wake, find no camera and fail.
        std::lock_guard guard(*lock);
        core::removeNetworkLock(uuid);
    }
    std::lock_guard callbacks(callbackMutex());
    Krv_lib_dbg_Printf("callback KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED >> pUuId=%s\r\n",
                       uuid.c_str());
    raiseCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED, nullptr,
                  const_cast<char*>(uuid.c_str()));
    Krv_lib_dbg_Printf("callback end KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED >> pUuId=%s\r\n",
                       uuid.c_str());
}

// The keep-alive's last act: the camera's records go and its found-camera entry is cleared.
void removeCamera(const LanDevicePtr& device, const std::string& uuid) {
    if (core::DeviceHandlerPtr record =
            core::findFirstRecord(uuid.c_str(), core::ConnectionType::Lan)) {
        if (device) {
            std::lock_guard lock(deviceTableMutex());
            PtpipDeviceTable& table = deviceTableLocked();
            for (uint32_t i = 0; i < table.count; ++i) {
                if (table.entries[i].cameraAddress.addr == device->address) {
                    table.entries[i] = PtpipDeviceInfo{};
                    break;
                }
            }
        }
        core::removeRecord(record);
    }
    if (device) {
        // Its live view goes first; the free takes no lock this thread may hold.
        Krv_lib_ptpip_Free_Liveview(uuid.c_str());
        // Nothing may be dispatched for a camera that is no longer known.
        Krv_lib_ptpip_Stop_Event_Thread(uuid.c_str());
        if (const std::shared_ptr<std::mutex> lock = core::networkLockOf(uuid.c_str())) {
            std::lock_guard guard(*lock);
            Krv_lib_ptpip_Socket_Close(&device->commandState);
        } else {
            Krv_lib_ptpip_Socket_Close(&device->commandState);
        }
        removeLanDevice(device);
    }
}

}  // namespace

void stopKeepAlive(LanDevice& device) {
    {
        std::lock_guard lock(device.wakeMutex);
        device.keepAliveStop = true;
    }
    device.wake.notify_all();
}

bool waitForKeepAlive(LanDevice& device, uint32_t ms) {
    platform::LibraryThread thread;
    {
        std::lock_guard lock(device.threadMutex);
        thread = device.keepAlive;
    }
    return thread.waitFor(ms);
}

int Krv_lib_ptpip_Get_State_Sub(char* request, char* reply, const char* device_uuid) {
    std::memset(request, 0, kHttpBufferSize);
    std::memset(reply, 0, kHttpBufferSize);
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device) {
        Krv_lib_dbg_Printf("%s KRV_DEF_PTPIP_CONN_ERR_CODE_FAIL 111\r\n",
                           "Krv_lib_ptpip_Get_State_Sub");
        return 1;
    }
    const std::string text = "GET /cam.cgi?mode=getstate HTTP/1.1\r\nHOST: " + device->ip +
                             "\r\nCONNECTION: Close\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n";
    std::snprintf(request, kHttpBufferSize, "%s", text.c_str());
    HttpExchangeBuffers buffers{request, reply, kHttpBufferSize};
    PtpipSocketState state;
    const int exchanged = Krv_lib_ptpip_Send_Get_State(&device->camCgiParams, &state, &buffers);
    Krv_lib_ptpip_Socket_Close(&state);
    if (exchanged != 0)
        return exchanged;
    if (!Krv_lib_ptpip_Check_Result_Ok(reply))
        return 1;
    device->keepAliveFailures = 0;
    return 0;
}

void Krv_lib_ptpip_Thread_Get_State_proc(std::string uuid) {
    std::vector<char> request(kHttpBufferSize);
    std::vector<char> reply(kHttpBufferSize);
    for (;;) {
        const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(uuid.c_str());
        if (!device) {
            Krv_lib_dbg_Printf("%s ERROR >> pUuId=%s\r\n", "Krv_lib_ptpip_Thread_Get_State_proc",
                               uuid.c_str());
            break;
        }
        if (device->keepAliveStop)
            break;
        int state = 1;
        if (device->connectionLost) {
            // A connection the camera ended is a lost camera; asking its state changes nothing.
            device->keepAliveFailures = kKeepAliveMaxFailures - 1;
        } else {
            Krv_lib_dbg_Printf("Send getstate >> pUuId=%s\r\n", uuid.c_str());
            state = Krv_lib_ptpip_Get_State_Sub(request.data(), reply.data(), uuid.c_str());
        }
        if (state != 0) {
            Krv_lib_dbg_Printf("Send getstate ERROR >> pUuId=%s\r\n", uuid.c_str());
            ++device->keepAliveFailures;
        } else {
            device->keepAliveFailures = 0;
        }
        if (device->keepAliveStop)
            break;
        if (device->keepAliveFailures >= kKeepAliveMaxFailures) {
            if (hasCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED))
                reportLost(uuid);
            break;
        }
        pause(*device, state == 2 ? kKeepAliveRetryMs : kKeepAliveIntervalMs);
    }
    removeCamera(Krv_lib_ptpip_Find_Lan_Device(uuid.c_str()), uuid);
}

}  // namespace krv::ptpip

using namespace krv::ptpip;

uint8_t Krv_lib_ptpip_Start_Get_State_Thread(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return 1;
    device->keepAliveStop = false;
    device->keepAliveFailures = 0;
    std::vector<char> request(kHttpBufferSize);
    std::vector<char> reply(kHttpBufferSize);
    // A first answer that is not "ok" counts as a failure, but the keep-alive starts all the
    // same: without it a lost camera would never be noticed.
    if (Krv_lib_ptpip_Get_State_Sub(request.data(), reply.data(), device_uuid) != 0) {
        device->keepAliveFailures = 1;
    }
    std::lock_guard lock(device->threadMutex);
    const std::string uuid = device_uuid;
    if (!device->keepAlive.start([uuid] { Krv_lib_ptpip_Thread_Get_State_proc(uuid); }))
        return 1;
    return 0;
}
