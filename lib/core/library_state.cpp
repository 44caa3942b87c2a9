/*
 * Keeps the library's settings in one process-wide object and hands them out by value. Each getter
 * and setter holds the matching lock just for its copy, so callers work on a snapshot that a later
 * change does not touch. The reset at the end writes the defaults group by group, not as one
 * atomic step.
 */
#include "core/library_state.h"

#include <cstring>

#include "core/debug_log.h"

namespace krv::core {

LibraryState& libraryState() {
    static LibraryState* s = new LibraryState;  // threads may still read it at exit
    return *s;
}

ConnectionType connectionType() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    return s.connectionType;
}

void setConnectionType(ConnectionType type) {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    s.connectionType = type;
}

// Copying the whole record under the lock keeps the length and the text from the same write.
PcNameRecord pcName() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    return s.pcName;
}

void setPcName(const PcNameRecord& record) {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    s.pcName = record;
}

// A negative stored value wraps in the cast: -1 comes back as 4294967295.
uint32_t ptpipCommandTimeoutMs() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    return static_cast<uint32_t>(s.ptpipCommandTimeoutMs);
}

void setPtpipCommandTimeoutMs(int32_t ms) {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    s.ptpipCommandTimeoutMs = ms;
}

// Both times are read under one lock, so they belong together.
SearchTimes searchTimes() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    return {s.searchIntervalMs, s.searchTotalMs};
}

IpAddrRecord localAddress() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    return s.localAddress;
}

void setLocalAddress(const IpAddrRecord& record) {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.settingsLock);
    s.localAddress = record;
}

// Uses its own lock, separate from the settings lock; the strings are copied while it is held.
SearchCondition searchCondition() {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.searchLock);
    return s.search;
}

void setSearchCondition(const SearchCondition& condition) {
    LibraryState& s = libraryState();
    std::lock_guard lock(s.searchLock);
    s.search = condition;
}

void resetLibraryDefaults() {
    LibraryState& s = libraryState();
    s.firstTimeLimitMs = kDefaultFirstTimeLimitMs;
    s.retryType = kDefaultRetryType;
    {
        // The lock is made once with the state; a second Init reuses it.
        std::lock_guard lock(s.settingsLock);
        s.connectionType = ConnectionType::Usb;
        // Clearing the record first zeroes the bytes after the name, which supplies the terminator
        // that the memcpy below leaves out. The length is 16 and does not count it.
        s.pcName = PcNameRecord{};
        s.pcName.length = static_cast<int32_t>(std::strlen(kDefaultPcName));
        std::memcpy(s.pcName.name, kDefaultPcName, std::strlen(kDefaultPcName));
        s.localAddress = IpAddrRecord{};
        s.ptpipCommandTimeoutMs = kDefaultPtpipTimeoutMs;
        s.searchIntervalMs = kDefaultPtpipTimeoutMs;
        s.searchTotalMs = kDefaultPtpipTimeoutMs;
    }
    s.searchCancel = 0;
    // Lets work start again after a Finish, which leaves this flag set.
    s.finishing = false;
    Krv_lib_dbg_Printf("Enter %s - ConnectDevType:%d, pDeviceName:%s\r\n",
                       "KRV_func_api_SetSearchCondition", 0, "(null)");
    // The settings lock is already released here, so the two locks are not nested.
    setSearchCondition(SearchCondition{});
}

}  // namespace krv::core
