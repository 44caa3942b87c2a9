// The PTP/IP event connection of each connected LAN camera and its event thread, which joins
// the camera's event packets and hands each to the library core's event senders.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/library_thread.h"
#include "ptpip/core_services.h"
#include "ptpip/ptpip_packets.h"
#include "ptpip/socket.h"

namespace krv::ptpip {

constexpr uint32_t kEventPollMs = 10;
constexpr uint32_t kEventStopPollMs = 50;

struct EventChannelRecord {
    std::string ip;          // the camera's dotted address: the key of the map
    uint32_t address = 0;    // the same in network order
    PtpipSocketState state;  // used by the event thread only
    bool secure = false;
    std::atomic<bool> stop{false};
    platform::LibraryThread thread;
};

// Stops the event thread of device_uuid's camera and frees its record; sets the camera's
// transaction counter back to 0. True.
bool Krv_lib_ptpip_Stop_Event_Thread(const char* device_uuid);

// For Finish: stops every event thread, waiting at most `ms` for them all, and empties the map.
void stopAllEventThreads(uint32_t ms);

// Calls the sender of one event for the camera `device_uuid` (empty when it is not connected).
void dispatchEvent(const EventPacket& packet, const std::string& device_uuid,
                   const std::string& ip);

}  // namespace krv::ptpip
