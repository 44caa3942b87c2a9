/*
 * Receives a camera's events on a thread of its own and passes them to the application's
 * callbacks. Krv_lib_ptpip_Init_Event_Request connects, exchanges the init packets with the
 * command connection's number, starts EventThread and enters the channel in a map keyed by IP
 * address. The thread assembles packets from the bytes it reads and hands each to dispatchEvent,
 * which picks the notification. Stopping is cooperative: the stop functions set a flag and wait,
 * and the thread closes its own connection on the way out.
 */
#include "ptpip/event_channel.h"

#include <poll.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <vector>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/event_callbacks.h"
#include "core/firmware_hooks.h"
#include "platform/clock.h"
#include "ptpip/camera_description.h"
#include "ptpip/lan_devices.h"
#include "ptpip/ptpip_connection.h"

namespace krv::ptpip {
namespace {

constexpr uint32_t kEventConnectMs = 5000;
constexpr size_t kEventReadSize = 65535;
// A stopped event thread ends within one poll; this bounds the wait should a callback hold it.
constexpr uint32_t kEventStopLimitMs = 10000;

using EventChannelPtr = std::shared_ptr<EventChannelRecord>;

struct EventChannelMap {
    std::mutex lock;  // guards `channels`; held while a thread is being stopped
    std::map<std::string, EventChannelPtr> channels;
};

EventChannelMap& channelMap() {
    static EventChannelMap* m = new EventChannelMap;  // event threads may outlive a Finish wait
    return *m;
}

// Waits for one channel's thread, polling as a close does; false when it did not end in `ms`.
bool waitForChannel(EventChannelRecord& record, uint32_t ms) {
    // The time is checked before each short wait, so a limit of 0 only asks whether the thread has
    // already ended.
    const uint32_t start = platform::tickCount();
    while (record.thread.running()) {
        if (platform::elapsedSince(start) >= ms)
            return false;
        record.thread.waitFor(kEventStopPollMs);
    }
    return true;
}

void EventThread(const EventChannelPtr& record) {
    Krv_lib_dbg_Printf("EventThread Start: %s\r\n", record->ip.c_str());
    std::vector<uint8_t> buffer(kEventReadSize);
    // Lives as long as the thread, because a packet may be split over several reads and its first
    // part has to be kept for the next one.
    EventAssembler assembler;
    bool open = true;
    while (!record->stop) {
        if (!open) {
            // The camera closed the connection: nothing more will come; wait to be stopped.
            platform::sleepMs(kEventPollMs);
            continue;
        }
        ssize_t n = 0;
        if (record->state.tls) {
            n = record->state.tls->Receive(buffer.data(), static_cast<int>(buffer.size()),
                                           kEventPollMs);
        } else {
            pollfd p{record->state.socket, POLLIN, 0};
            // Rounded up to whole milliseconds, so a short wait does not become 0 and turn the
            // loop into a busy one: a count of 200 gives 1, and 1500 gives 2.
            const auto wait = platform::realDuration(kEventPollMs);
            const int timeoutMs = static_cast<int>((wait.count() + 999) / 1000);
            // A timeout returns to the loop condition, which is how a quiet connection notices the
            // stop flag.
            if (::poll(&p, 1, timeoutMs) <= 0)
                continue;
            n = ::recv(record->state.socket, buffer.data(), buffer.size(), 0);
        }
        if (n <= 0) {
            // An interrupted or not-ready read is simply tried again; an end of stream or another
            // error closes the channel for good.
            if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
                open = false;
                // Closed or reset by the camera, not by our stop: the camera is lost.
                if (!record->stop) {
                    if (const LanDevicePtr device = findLanDeviceByAddress(record->address))
                        connectionLost(*device);
                }
            }
            continue;
        }
        std::vector<EventPacket> packets;
        assembler.feed(buffer.data(), static_cast<size_t>(n), packets);
        if (packets.empty())
            continue;
        // Looked up for each batch instead of being kept in the record, so the events carry the
        // uuid now listed for this address, or an empty one when no device is.
        const LanDevicePtr device = findLanDeviceByAddress(record->address);
        const std::string uuid = device ? device->uuid : std::string();
        // Callbacks run on this thread in packet order, so a slow one delays both further reading
        // and the reaction to a stop.
        for (const EventPacket& packet : packets)
            dispatchEvent(packet, uuid, record->ip);
    }
    // The thread owns the connection once started, so nobody closes the socket under a read in
    // progress.
    Krv_lib_ptpip_Socket_Close(&record->state);
    Krv_lib_dbg_Printf("EventThread End: %s\r\n", record->ip.c_str());
}

}  // namespace

void dispatchEvent(const EventPacket& packet, const std::string& device_uuid,
                   const std::string& ip) {
    const char* uuid = device_uuid.c_str();
    const EventSender sender = eventSenderFor(packet.code);
    // Handled ahead of the parameter check because a reset is reported even when the packet has no
    // parameter; the other events are dropped without one.
    if (sender == EventSender::DeviceReset) {
        KRV_func_api_Send_NotifyMsg_Device_Reset(uuid, nullptr);
        return;
    }
    if (!packet.hasParam)
        return;
    const uint32_t param = packet.param;
    switch (sender) {
        case EventSender::DeviceReset:
            break;
        case EventSender::StoreAdded:
            KRV_func_api_Send_NotifyMsg_StoreAdded(param, uuid, nullptr);
            break;
        case EventSender::StoreRemoved:
            KRV_func_api_Send_NotifyMsg_StoreRemoved(param, uuid, nullptr);
            break;
        case EventSender::StorageInfoChanged:
            KRV_func_api_Send_NotifyMsg_StorageInfoChanged(param, uuid, nullptr);
            break;
        case EventSender::FourK6KDataReady:
            KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready(param, uuid, nullptr);
            break;
        case EventSender::ChangeNotifyInfo:
            KRV_func_api_Send_NotifyMsg_Change_Notify_Info(param, uuid, nullptr);
            break;
        case EventSender::ObjectAdd:
            KRV_func_api_Send_NotifyMsg_ObjectAdd(param, uuid, nullptr);
            break;
        case EventSender::ReqObjTrnsfer:
            Krv_lib_dbg_Printf("KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer Start ip:%s\r\n",
                               ip.c_str());
            KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(param, uuid, nullptr);
            Krv_lib_dbg_Printf("KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer End ip:%s\r\n",
                               ip.c_str());
            break;
        case EventSender::FwupRcv:
            core::firmwareReceived();
            break;
        case EventSender::FwupProgress:
            core::firmwareProgress(uuid, param);
            break;
        case EventSender::FwupResult:
            // The result is delivered before the received signal, so whoever reacts to the signal
            // finds the result already reported.
            core::firmwareResult(param);
            core::firmwareReceived();
            break;
        case EventSender::VendorEvent:
            KRV_func_api_Send_NotifyMsg_Vendor_Event(param, uuid, nullptr);
            break;
    }
}

// Ends the channel of one camera and restarts its transaction counter. An unknown uuid counts as
// stopped. The map lock is held during the wait, so starting or stopping another channel may be
// delayed by up to kEventStopLimitMs.
bool Krv_lib_ptpip_Stop_Event_Thread(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return true;
    {
        EventChannelMap& map = channelMap();
        std::lock_guard lock(map.lock);
        const auto it = map.channels.find(device->ip);
        if (it != map.channels.end()) {
            it->second->stop = true;
            if (!waitForChannel(*it->second, kEventStopLimitMs)) {
                Krv_lib_dbg_Printf("EventThread %s still running, left to end\r\n",
                                   device->ip.c_str());
            }
            // Drops only the map's reference. The thread's function holds its own shared_ptr, so a
            // thread that outlasted the wait still has a valid record.
            map.channels.erase(it);
        }
    }
    // Taken only after the map lock is released, so this function never holds both. runCommand
    // uses the same command stream under this lock, so the counter is not reset in the middle of
    // an operation.
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    std::unique_lock<std::mutex> guard;
    if (lock)
        guard = std::unique_lock(*lock);
    device->command.counter = 0;
    return true;
}

void stopAllEventThreads(uint32_t ms) {
    EventChannelMap& map = channelMap();
    std::lock_guard lock(map.lock);
    // All flags are set before the first wait, so the threads wind down side by side and not one
    // after another.
    for (auto& [ip, record] : map.channels)
        record->stop = true;
    const uint32_t start = platform::tickCount();
    for (auto& [ip, record] : map.channels) {
        // `ms` is one budget for all channels together. With 10000, if the first takes 300, the
        // second may use 9700; once it is spent, the rest are only checked.
        const uint32_t spent = platform::elapsedSince(start);
        if (waitForChannel(*record, spent < ms ? ms - spent : 0)) {
            Krv_lib_dbg_Printf("KRV_THREAD_DEF_STATUS_EXIT %s \r\n", ip.c_str());
        } else {
            Krv_lib_dbg_Printf("EventThread %s still running, left to end\r\n", ip.c_str());
        }
    }
    map.channels.clear();
}

}  // namespace krv::ptpip

using namespace krv::ptpip;

void Krv_lib_ptpip_Init_Event_Request(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                                      uint32_t connectionNumber) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    bool running = false;
    if (info != nullptr) {
        const PtpipDeviceInfo camera = foundCameraSnapshot(*info);
        auto record = std::make_shared<EventChannelRecord>();
        record->address = camera.cameraAddress.addr;
        record->ip = dottedAddress(record->address);
        record->secure = camera.secure != 0;
        PtpipSocketParams params;
        // Stays -1 if the connection or the exchange yields no status. Only a positive status is
        // copied to *result; otherwise the caller's value remains.
        int32_t status = -1;
        if (openPtpipConnection(camera, params, record->state, kEventConnectMs)) {
            SocketStateChannel channel(record->state);
            exchangeInitEvent(channel, connectionNumber, status);
        }
        // The lambda captures the record by value, so the thread keeps it alive by itself. If the
        // thread does not start, the connection is still ours and is closed below.
        if (status == 0 && record->thread.start([record] { EventThread(record); })) {
            EventChannelMap& map = channelMap();
            std::lock_guard lock(map.lock);
            // An older channel to the same address keeps its place.
            map.channels.emplace(record->ip, record);
            running = true;
        } else {
            Krv_lib_ptpip_Socket_Close(&record->state);
            if (status > 0 && result != nullptr)
                *result = status;
        }
    }
    // The device is not needed for success; it was looked up for the failure path, which a null
    // info also takes.
    if (running) {
        if (result != nullptr)
            *result = 0;
        return;
    }
    // The connect fails here: the command connection opened for it goes with it.
    if (device) {
        Krv_lib_ptpip_Socket_Close(&device->commandState);
        removeLanDevice(device);
    }
}
