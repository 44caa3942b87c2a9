#include "ptpip/camera_search.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "core/debug_log.h"
#include "core/errors.h"
#include "platform/clock.h"
#include "platform/library_thread.h"
#include "ptpip/callbacks.h"
#include "ptpip/camera_description.h"
#include "ptpip/lan_devices.h"
#include "ptpip/socket.h"
#include "ptpip/ssdp_messages.h"

namespace krv::ptpip {
namespace {

constexpr const char* kSendMSearch = "Krv_lib_ptpip_Thread_Connect_Device_SendMSearch";

// Locks: a start holds `startLock` and takes each slot's `mutex` briefly; a slot's mutex is
// never held while a callback runs or a socket waits.
struct MSearchThreadSlot {
    std::mutex mutex;  // guards the fields below
    std::string localIp;
    platform::LibraryThread thread;
    int32_t slotNumber = 0;
    std::u16string filter;
    PtpipSockAddrIn boundAddress{};  // the search socket's local address
};

struct SearchState {
    std::array<MSearchThreadSlot, kMSearchSlots> slots;
    std::mutex startLock;  // one start at a time (taken with try_lock: a second start is refused)
    // One discovery is its start and its search threads. The application reads the end report
    // as the end of the whole discovery, so it is raised once, by the last part to end: id 2
    // when every thread ran all its cycles, else id 3. The discovery counts as over from then
    // on, even while threads still close their sockets.
    std::mutex discoveryLock;  // guards the two below; never held while a callback runs
    int partsRunning = 0;      // the start while it runs, and each search thread not yet ended
    bool partStopped = false;  // a part was cancelled or failed
    std::atomic<bool> finishing{false};
    std::mutex sourceLock;  // guards `source`
    std::function<std::vector<InterfaceAddress>()> source;
};

SearchState& search() {
    static SearchState* s = new SearchState;  // search threads may outlive a Finish wait
    return *s;
}

bool cancelled() {
    return core::libraryState().searchCancel.load() != 0 || search().finishing.load();
}

// One queued LOCATION and the search thread that found it.
struct DescriptionJob {
    PtpipDeviceInfo info;
    int32_t slot;
    std::string key;  // its key in the search's SearchLocations
};

// The description workers of one search thread.
class GetDDDWorkerPool {
public:
    explicit GetDDDWorkerPool(const std::u16string& filter) {
        for (auto& worker : workers_) {
            worker = std::make_unique<Worker>();
            worker->filter = filter;
            Worker* w = worker.get();
            worker->thread = std::thread([this, w] { run(*w); });
        }
    }

    void push(DescriptionJob job) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }

    // The fetches ended since the last call: the key, and whether a description was read.
    std::vector<std::pair<std::string, bool>> takeSettled() {
        std::lock_guard lock(mutex_);
        return std::exchange(settled_, {});
    }

    // Drops what no worker took, stops the workers and waits for their running fetches.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
        }
        for (auto& worker : workers_)
            worker->stop = true;
        for (auto& worker : workers_) {
            if (worker->thread.joinable())
                worker->thread.join();
        }
    }

private:
    struct Worker {
        std::atomic<bool> stop{false};
        std::u16string filter;
        std::thread thread;
    };

    // GetDDDThreadFunc. A worker takes the first entry whose host has no fetch under way: one
    // host's slow servers hold one worker, not all of them.
    void run(Worker& worker) {
        Krv_lib_dbg_Printf("GetDDDThreadFunc Start\n");
        while (!worker.stop) {
            std::unique_ptr<DescriptionJob> job;
            {
                std::lock_guard lock(mutex_);
                const auto free = std::find_if(queue_.begin(), queue_.end(), [&](const auto& j) {
                    return busyHosts_.count(j.info.cameraAddress.addr) == 0;
                });
                if (free != queue_.end()) {
                    job = std::make_unique<DescriptionJob>(std::move(*free));
                    queue_.erase(free);
                    busyHosts_.insert(job->info.cameraAddress.addr);
                }
            }
            if (job) {
                bool described = false;
                Krv_lib_ptpip_Thread_Connect_Device_GetDDD(job->info, job->slot, worker.filter,
                                                           &described);
                std::lock_guard lock(mutex_);
                busyHosts_.erase(job->info.cameraAddress.addr);
                settled_.emplace_back(std::move(job->key), described);
            } else {
                platform::sleepMs(kGetDDDIdleMs);
            }
        }
        Krv_lib_dbg_Printf("GetDDDThreadFunc End\n");
    }

    std::mutex mutex_;  // guards the three below
    // At most what the search's SearchLocations holds: kLocationsPerSearch entries.
    std::deque<DescriptionJob> queue_;
    std::set<uint32_t> busyHosts_;      // hosts with a fetch under way
    std::vector<std::pair<std::string, bool>> settled_;  // fetches ended, for the search thread
    std::array<std::unique_ptr<Worker>, kGetDDDWorkers> workers_;
};

std::unique_ptr<GetDDDWorkerPool> StartGetDDDThread(const std::u16string& filter) {
    Krv_lib_dbg_Printf("StartGetDDDThread Start\n");
    auto pool = std::make_unique<GetDDDWorkerPool>(filter);
    Krv_lib_dbg_Printf("StartGetDDDThread End\n");
    return pool;
}

void StopGetDDDThread(std::unique_ptr<GetDDDWorkerPool>& pool) {
    Krv_lib_dbg_Printf("StopGetDDDThread Start\n");
    if (pool)
        pool->stop();
    pool.reset();
    Krv_lib_dbg_Printf("StopGetDDDThread End\n");
}

void raiseSearchEnd(uint32_t id, const char* name) {
    Krv_lib_dbg_Printf("M-Search callback:%s\n", name);
    raiseCallback(id, nullptr, nullptr);
}

// A part of the discovery (its start, or one search thread) has ended; the last one raises the
// discovery's end.
void discoveryPartEnded(bool stopped) {
    SearchState& s = search();
    bool last = false;
    bool anyStopped = false;
    {
        std::lock_guard lock(s.discoveryLock);
        s.partStopped = s.partStopped || stopped;
        last = --s.partsRunning == 0;
        anyStopped = s.partStopped;
    }
    if (!last)
        return;
    if (anyStopped) {
        Krv_lib_ptpip_Send_Stop_Search();
    } else {
        raiseSearchEnd(KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_TIMEOUT,
                       "KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_TIMEOUT");
    }
}

}  // namespace

void setLocalInterfaceSource(std::function<std::vector<InterfaceAddress>()> source) {
    SearchState& s = search();
    std::lock_guard lock(s.sourceLock);
    s.source = std::move(source);
}

bool Krv_lib_ptpip_Get_Local_IPv4_List(std::vector<LocalIPv4Entry>& list) {
    std::function<std::vector<InterfaceAddress>()> source;
    {
        SearchState& s = search();
        std::lock_guard lock(s.sourceLock);
        source = s.source;
    }
    const std::vector<InterfaceAddress> interfaces = source ? source() : readInterfaceAddresses();
    list.clear();
    for (const std::string& ip : searchAddresses(interfaces)) {
        LocalIPv4Entry entry;
        entry.length = static_cast<uint32_t>(std::min(ip.size(), sizeof entry.ip - 1));
        std::memcpy(entry.ip, ip.data(), entry.length);
        list.push_back(entry);
    }
    return true;
}

void Krv_lib_ptpip_Send_Stop_Search() {
    if (!hasCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH)) {
        core::setLastError(KRV_ERR_CB_NOT_FOUND);
        return;
    }
    raiseSearchEnd(KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH,
                   "KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH");
}

void Krv_lib_ptpip_Thread_Connect_Device_proc(int32_t slotNumber) {
    Krv_lib_dbg_Printf("%s - M-Search %d\r\n", "Krv_lib_ptpip_Thread_Connect_Device_proc",
                       slotNumber);
    std::u16string filter;
    {
        MSearchThreadSlot& slot = search().slots[static_cast<size_t>(slotNumber)];
        std::lock_guard lock(slot.mutex);
        filter = slot.filter;
    }
    const SearchEnd end =
        Krv_lib_ptpip_Thread_Connect_Device_SendMSearch(core::localAddress(), slotNumber, filter);
    discoveryPartEnded(end == SearchEnd::Stopped);
}

SearchEnd Krv_lib_ptpip_Thread_Connect_Device_SendMSearch(const core::IpAddrRecord& ipAddr,
                                                          int32_t slotNumber,
                                                          const std::u16string& filter) {
    MSearchThreadSlot& slot = search().slots[static_cast<size_t>(slotNumber)];
    PtpipSocketParams params;
    std::snprintf(params.ip, sizeof params.ip, "%s", kSsdpMulticastAddress);
    params.port = kSsdpPort;
    params.socketType = kSocketDatagram;
    const std::string request = buildMSearch(params.ip, params.port);
    PtpipSocketState state;
    if (Krv_lib_ptpip_Socket_Open(&params, &state) != 0)
        return SearchEnd::Stopped;

    std::string localIp;
    {
        std::lock_guard lock(slot.mutex);
        localIp = slot.localIp;
    }
    in_addr bindAddress{htonl(INADDR_ANY)};
    bool addressOk = true;
    if (ipAddr.length > 0) {
        Krv_lib_dbg_Printf("%s SPECIFIC ipAddr.ip_Addr:%s\n", kSendMSearch, ipAddr.ip);
        addressOk = ::inet_pton(AF_INET, ipAddr.ip, &bindAddress) == 1;
    } else if (!localIp.empty()) {
        Krv_lib_dbg_Printf("%s FOUND ip_Addr[%d]:%s in list\r\n", kSendMSearch, slotNumber,
                           localIp.c_str());
        addressOk = ::inet_pton(AF_INET, localIp.c_str(), &bindAddress) == 1;
    } else {
        Krv_lib_dbg_Printf("%s INADDR_ANY\r\n", kSendMSearch);
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = bindAddress;
    const bool ready =
        addressOk && ::bind(state.socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        ::setsockopt(state.socket, IPPROTO_IP, IP_MULTICAST_IF, &bindAddress, sizeof bindAddress) ==
            0;
    const core::SearchTimes times = core::searchTimes();
    const SearchPlan plan = planSearch(times.intervalMs, times.totalMs);
    bool timeoutOk = true;
    if (ready && plan.listenMs != 0) {
        const auto wait = platform::realDuration(kMSearchReceiveTimeoutMs);
        timeval tv{static_cast<time_t>(wait.count() / 1000000),
                   static_cast<suseconds_t>(wait.count() % 1000000)};
        timeoutOk = ::setsockopt(state.socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0;
    }
    if (!ready || !timeoutOk) {
        Krv_lib_ptpip_Socket_Close(&state);
        return SearchEnd::Stopped;
    }
    {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(state.socket, reinterpret_cast<sockaddr*>(&bound), &length);
        std::lock_guard lock(slot.mutex);
        slot.boundAddress.family = AF_INET;
        slot.boundAddress.port = bound.sin_port;
        slot.boundAddress.addr = bound.sin_addr.s_addr;
    }

    SearchLocations locations;
    bool overLimitLogged = false;
    std::unique_ptr<GetDDDWorkerPool> pool = StartGetDDDThread(filter);
    std::vector<char> buffer(kSsdpReceiveSize + 1);
    bool stopped = false;
    for (uint32_t cycle = 0; cycle < plan.cycles && !stopped; ++cycle) {
        Krv_lib_dbg_Printf("M-Search Send loop:%d\n", static_cast<int>(cycle));
        if (::sendto(state.socket, request.data(), request.size(), 0,
                     reinterpret_cast<sockaddr*>(&state.address), sizeof state.address) < 0) {
            Krv_lib_dbg_Printf("M-Search Send Err\n");
            platform::sleepMs(plan.listenMs);
            continue;
        }
        const uint32_t sent = platform::tickCount();
        while (platform::elapsedSince(sent) < plan.listenMs) {
            if (cancelled()) {
                Krv_lib_dbg_Printf("M-Search Cancel\n");
                StopGetDDDThread(pool);
                stopped = true;
                break;
            }
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(state.socket, buffer.data(), kSsdpReceiveSize, 0,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n <= 0)
                continue;
            buffer[static_cast<size_t>(n)] = '\0';
            const std::string_view answer(buffer.data(), static_cast<size_t>(n));
            Krv_lib_dbg_Printf("[RECEIVE]:\n%s", buffer.data());
            if (!isMediaServerAnswer(answer))
                continue;
            PtpipDeviceInfo info{};
            if (!Krv_lib_ptpip_Parse_Location(answer, &info))
                continue;
            // A camera names its own address; a LOCATION elsewhere would make the library
            // fetch from any host a peer chose.
            if (fromLength != sizeof from || from.sin_family != AF_INET ||
                from.sin_addr.s_addr != info.cameraAddress.addr) {
                continue;
            }
            const auto location = parseLocation(answer);
            const std::string key = locationKey(*location);
            for (const auto& [settled, described] : pool->takeSettled()) {
                if (described)
                    locations.settle(settled);
                else
                    locations.forget(settled);
            }
            switch (locations.admit(*location, key)) {
                case SearchLocations::Admission::Repeated:
                    Krv_lib_dbg_Printf("already add queue:%s", key.c_str());
                    continue;
                case SearchLocations::Admission::OverLimit:
                    if (!overLimitLogged) {
                        Krv_lib_dbg_Printf("M-Search LOCATION limit reached, %s dropped\n",
                                           key.c_str());
                        overLimitLogged = true;
                    }
                    continue;
                case SearchLocations::Admission::New:
                    break;
            }
            Krv_lib_dbg_Printf("AddGetDDDQueue\n");
            pool->push({info, slotNumber, key});
        }
        if (!stopped) {
            Krv_lib_dbg_Printf("M-Search TimeOut interval: %d\n", static_cast<int>(plan.listenMs));
        }
    }
    if (!stopped)
        StopGetDDDThread(pool);
    Krv_lib_ptpip_Socket_Close(&state);
    Krv_lib_dbg_Printf("M-Search End\n");
    return stopped ? SearchEnd::Stopped : SearchEnd::TimedOut;
}

bool Krv_lib_ptpip_Parse_Location(std::string_view answer, PtpipDeviceInfo* info) {
    if (info == nullptr)
        return false;
    const auto location = parseLocation(answer);
    if (!location)
        return false;
    info->cameraAddress.family = AF_INET;
    info->cameraAddress.port = htons(location->port);
    info->cameraAddress.addr = location->address.s_addr;
    std::snprintf(info->descriptionPath, sizeof info->descriptionPath, "%s",
                  location->path.c_str());
    info->descriptionPathLength = static_cast<uint32_t>(location->path.size());
    return true;
}

PtpipSockAddrIn searchSlotLocalAddress(int32_t slotNumber) {
    if (slotNumber < 0 || slotNumber >= kMSearchSlots)
        return {};
    MSearchThreadSlot& slot = search().slots[static_cast<size_t>(slotNumber)];
    std::lock_guard lock(slot.mutex);
    return slot.boundAddress;
}

void cancelSearch() {
    search().finishing = true;
    core::libraryState().searchCancel = 1;
}

void stopSearchThreads(uint32_t ms) {
    SearchState& s = search();
    cancelSearch();
    const uint32_t start = platform::tickCount();
    for (MSearchThreadSlot& slot : s.slots) {
        platform::LibraryThread thread;
        {
            std::lock_guard lock(slot.mutex);
            thread = slot.thread;
        }
        const uint32_t spent = platform::elapsedSince(start);
        if (!thread.waitFor(spent < ms ? ms - spent : 0)) {
            Krv_lib_dbg_Printf("M-Search thread %d still running, left to end\r\n",
                               static_cast<int>(slot.slotNumber));
        }
    }
}

namespace {

uint8_t startSearch() {
    SearchState& s = search();
    // A start while another is being made (from a callback it raises, say) is refused too.
    std::unique_lock start(s.startLock, std::try_to_lock);
    bool refused = !start.owns_lock();
    if (!refused) {
        std::lock_guard lock(s.discoveryLock);
        refused = s.partsRunning > 0;
        if (!refused) {
            s.partsRunning = 1;  // the start's own part, ended when every thread is started
            s.partStopped = false;
        }
    }
    if (refused) {
        if (start.owns_lock())
            start.unlock();
        Krv_lib_dbg_Printf("already M-Search Thread\r\n");
        Krv_lib_ptpip_Send_Stop_Search();
        return 0;
    }
    s.finishing = false;
    // Cleared here, before any search thread runs: a stop that lands while the threads are
    // still starting holds for all of them.
    core::libraryState().searchCancel = 0;

    if (hasCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_FOUND_CONNECTED_DEVICE)) {
        for (const LanDevicePtr& device : lanDevicesSnapshot()) {
            PtpipDeviceInfo copy = device->info;  // the callback may keep nothing else
            raiseCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_FOUND_CONNECTED_DEVICE, &copy, nullptr);
        }
    } else {
        core::setLastError(KRV_ERR_CB_NOT_FOUND);
    }

    std::vector<LocalIPv4Entry> list;
    // Without an interface no search thread would ever end the search: it ends here.
    if (!Krv_lib_ptpip_Get_Local_IPv4_List(list) || list.empty()) {
        start.unlock();
        discoveryPartEnded(true);
        return 0;
    }
    for (auto& slot : s.slots) {
        std::lock_guard lock(slot.mutex);
        slot.localIp.clear();
        slot.boundAddress = PtpipSockAddrIn{};
    }
    const std::u16string filter = core::searchCondition().modelFilter;
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kMSearchSlots); ++i) {
        auto& slot = s.slots[i];
        bool started = false;
        {
            std::lock_guard lock(slot.mutex);
            slot.localIp.assign(list[i].ip, list[i].length);
            slot.slotNumber = static_cast<int32_t>(i);
            slot.filter = filter;
            {
                std::lock_guard discovery(s.discoveryLock);
                ++s.partsRunning;
            }
            const int32_t number = slot.slotNumber;
            started =
                slot.thread.start([number] { Krv_lib_ptpip_Thread_Connect_Device_proc(number); });
        }
        if (!started) {
            {
                std::lock_guard discovery(s.discoveryLock);
                --s.partsRunning;
            }
            // The threads already started go on; the last part to end reports the stop.
            start.unlock();
            discoveryPartEnded(true);
            return 0;
        }
    }
    // Released before the start's part ends: when every thread has already ended, the end is
    // raised here, and a callback may start the next discovery.
    start.unlock();
    discoveryPartEnded(false);
    return 1;
}

}  // namespace
}  // namespace krv::ptpip

uint8_t Krv_lib_ptpip_Start_MSearch_Threads() {
    return krv::ptpip::startSearch();
}
