// Process-wide settings of the library with their defaults (set by KRV_func_api_Init).
//
// The settings lock guards the connection type, the PTP/IP time-outs, the PC name and the local
// address; each access takes it for that access only. The USB command settings and the flags
// are atomics.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace krv::core {

enum class ConnectionType : uint32_t { Usb = 0, Lan = 1 };

struct PcNameRecord {
    int32_t length = 0;
    char name[256] = {};
};

// The local address the LAN search binds to: dotted IPv4 text; length 0 means none.
struct IpAddrRecord {
    int32_t length = 0;
    char ip[16] = {};
};

struct SearchCondition {
    uint16_t vendorId = 0x4B52;
    uint16_t productId = 0x2382;
    std::u16string modelFilter;  // empty: no filter
    std::string descriptionPath = "/PTPRemote/Server0/ddd";
    std::string serviceName = "PTPRemoteView";
};

constexpr uint32_t kDefaultFirstTimeLimitMs = 2000;
constexpr uint32_t kDefaultRetryType = 1;
constexpr int32_t kDefaultPtpipTimeoutMs = 10000;
constexpr const char* kDefaultPcName = "KARVO Zareru SDK";

struct LibraryState {
    // USB command settings (no lock).
    std::atomic<uint32_t> firstTimeLimitMs{kDefaultFirstTimeLimitMs};
    std::atomic<uint32_t> retryType{kDefaultRetryType};

    std::mutex settingsLock;  // guards the block below
    ConnectionType connectionType = ConnectionType::Usb;
    PcNameRecord pcName;
    IpAddrRecord localAddress;
    // Stored as the application gave them (s32 at the ABI, no range check).
    int32_t ptpipCommandTimeoutMs = kDefaultPtpipTimeoutMs;
    int32_t searchIntervalMs = kDefaultPtpipTimeoutMs;
    int32_t searchTotalMs = kDefaultPtpipTimeoutMs;

    std::atomic<uint8_t> searchCancel{0};

    std::mutex searchLock;  // guards `search`
    SearchCondition search;

    std::atomic<uint8_t> closing{0};         // "now_close_flg"
    std::atomic<uint32_t> deviceRemoved{0};  // bOnEvent_Device_Removed
    // Set by Finish, cleared by Init: nothing new is started (reconnects, stray reports).
    std::atomic<bool> finishing{false};
};

LibraryState& libraryState();

ConnectionType connectionType();
void setConnectionType(ConnectionType type);
PcNameRecord pcName();
void setPcName(const PcNameRecord& record);
uint32_t ptpipCommandTimeoutMs();
void setPtpipCommandTimeoutMs(int32_t ms);
struct SearchTimes {
    int32_t intervalMs;
    int32_t totalMs;
};
SearchTimes searchTimes();
IpAddrRecord localAddress();
void setLocalAddress(const IpAddrRecord& record);
SearchCondition searchCondition();
void setSearchCondition(const SearchCondition& condition);

// Resets every default of the state table, as KRV_func_api_Init does.
void resetLibraryDefaults();

}  // namespace krv::core
