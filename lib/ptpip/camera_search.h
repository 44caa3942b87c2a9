// Camera discovery: one search thread per local IPv4 interface multicasts the SSDP M-SEARCH,
// collects the answers for the configured time and hands each new LOCATION to three
// description workers. The search reports through the network callbacks: connected cameras
// (id 6) when it starts, each camera found (id 1, from the description workers), and its end:
// once per search, when its last thread has ended, by time-out (id 2) when every thread ran all
// its cycles, else by cancel or failure (id 3). The search is started by
// Krv_lib_ptpip_Start_MSearch_Threads (declared with the core's services): 0 when it was refused
// (a search still runs; id 3 at once) or could not start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/library_state.h"
#include "krvptpif.h"
#include "ptpip/core_services.h"
#include "ptpip/local_interfaces.h"

namespace krv::ptpip {

constexpr int32_t kMSearchSlots = 50;
constexpr int kGetDDDWorkers = 3;
constexpr uint32_t kGetDDDIdleMs = 50;
constexpr uint32_t kMSearchReceiveTimeoutMs = 100;

// One local IPv4 address a search runs on.
struct LocalIPv4Entry {
    uint32_t length = 0;
    char ip[16] = {};
};

// The addresses of the interfaces to search, in the system's order; false when the system's
// list could not be read.
bool Krv_lib_ptpip_Get_Local_IPv4_List(std::vector<LocalIPv4Entry>& list);
// A search thread's body.
void Krv_lib_ptpip_Thread_Connect_Device_proc(int32_t slot);
enum class SearchEnd {
    TimedOut,  // all cycles ran: id 2
    Stopped,   // cancelled, or the socket could not be made ready: id 3
};
// One search on the slot's interface: its cycles and answers. How it ended decides the
// discovery's end report when it is the last thread to end.
SearchEnd Krv_lib_ptpip_Thread_Connect_Device_SendMSearch(const core::IpAddrRecord& ipAddr,
                                                          int32_t slot,
                                                          const std::u16string& filter);
// The LOCATION of an SSDP answer into the camera address (LOCATION port) and the description
// path; false when there is none that can be used.
bool Krv_lib_ptpip_Parse_Location(std::string_view answer, PtpipDeviceInfo* info);
// Raises id 3.
void Krv_lib_ptpip_Send_Stop_Search();

// The local address and port of slot's search socket (zero when it has none).
PtpipSockAddrIn searchSlotLocalAddress(int32_t slot);

// Tells a running search to end, without waiting for it.
void cancelSearch();
// Ends every search (cancel) and waits for its threads up to `ms` library milliseconds, for
// Finish. Threads that do not end in time are left to finish on their own.
void stopSearchThreads(uint32_t ms);

// Where the interface list comes from; the system's by default. For tests that must search
// on chosen interfaces only.
void setLocalInterfaceSource(std::function<std::vector<InterfaceAddress>()> source);

}  // namespace krv::ptpip
