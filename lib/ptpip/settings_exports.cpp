// The network configuration, certificate and callback exports.
//
// Only the three callback exports touch the last error; the others report through `err`
// alone, with 87 (the invalid-parameter code of the application's platform) for bad pointers.
#include <arpa/inet.h>

#include <cstring>

#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "krvptpif.h"
#include "ptpip/callbacks.h"
#include "ptpip/device_table.h"
#include "ptpip/tls_socket.h"

using namespace krv::core;
using namespace krv::ptpip;

namespace {

// Reported through `err` alone; the exports that use it return 0 alongside.
constexpr int kInvalidParameter = KRV_ERR_NO_RESULT_POINTER;  // 87

// `err` is optional in these exports: a null pointer just means the caller does not want the code.
void setErr(int* err, int value) {
    if (err != nullptr)
        *err = value;
}

// Runs a configuration body: `err` zeroed, entry and exit logged, nothing escapes.
template <typename Result, typename Body>
Result configCall(const char* name, int* err, Result onException, Body&& body) noexcept {
    // The exports have C linkage and this wrapper is noexcept, so an exception that got past the
    // catch would end the process instead of reaching the caller.
    try {
        // Cleared before the body runs, so a body that refuses its input without calling setErr
        // leaves 0 here. For those exports the return value is what tells failure from success.
        setErr(err, 0);
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
        Result result = body();
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
        return result;
    } catch (...) {
        // `err` keeps what it held when the exception was thrown, normally 0, and no Exit line is
        // logged. The last error and `onException` (0, null or KRV_ERR_EXCEPTION, depending on the
        // export) carry the failure.
        setLastError(KRV_ERR_EXCEPTION);
        return onException;
    }
}

bool isLan() {
    return connectionType() == ConnectionType::Lan;
}

// Dotted IPv4 text of at most 15 characters; the limited broadcast address is refused too.
bool validIpText(const char* ip) {
    // Reading stops after 16 characters, so text without a terminator is not followed further. A
    // result of 16 means too long.
    size_t length = strnlen(ip, 16);
    if (length == 0 || length > 15)
        return false;
    in_addr address{};
    // inet_pton wants all four decimal parts and returns 1 only for a full match; shortened forms,
    // which inet_aton would take, give 0 and are refused.
    if (inet_pton(AF_INET, ip, &address) != 1)
        return false;
    // The broadcast text is exactly 15 characters and parses, so only this test stops it.
    // INADDR_NONE has all 32 bits set and reads the same in either byte order, so no conversion is
    // needed.
    return address.s_addr != INADDR_NONE;
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Connection_Type(int32_t type, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Set_Connection_Type", err, 0, [&] {
        LibraryState& s = libraryState();
        // Held over both the comparison and the assignment, so no other holder of the settings
        // lock can change the type between them.
        std::lock_guard lock(s.settingsLock);
        auto wanted = static_cast<ConnectionType>(static_cast<uint32_t>(type));
        if (s.connectionType != wanted)
            s.connectionType = wanted;
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Connection_Type(int32_t* type, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Get_Connection_Type", err, 0, [&] {
        if (type == nullptr) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        *type = static_cast<int32_t>(connectionType());
        return uint8_t{1};
    });
}

// The lowest limit accepted is 1 ms. A refused value leaves the limit in force as it was.
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(int32_t ms, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config", err, 0, [&] {
        // 0 would mean no limit on the sockets, and a negative value some 49 days.
        if (ms < 1) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        setPtpipCommandTimeoutMs(ms);
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(int32_t* ms, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config", err, 0, [&] {
        if (ms == nullptr) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        *ms = static_cast<int32_t>(ptpipCommandTimeoutMs());
        return uint8_t{1};
    });
}

// Both values are checked before either is stored: an interval of 500 with a total of 0 is refused
// and changes neither setting.
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(int32_t interval_ms,
                                                                        int32_t total_ms,
                                                                        int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config", err, 0, [&] {
        // A limit below 1 ms ends the search at once, and it finds nothing.
        if (interval_ms < 1 || total_ms < 1) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        LibraryState& s = libraryState();
        {
            std::lock_guard lock(s.settingsLock);
            s.searchIntervalMs = interval_ms;
        }
        {
            std::lock_guard lock(s.settingsLock);
            s.searchTotalMs = total_ms;
        }
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(int32_t* interval_ms,
                                                                        int32_t* total_ms,
                                                                        int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config", err, 0, [&] {
        // Both pointers are required; when one is null, the other is not written either.
        if (interval_ms == nullptr || total_ms == nullptr) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        SearchTimes times = searchTimes();
        *interval_ms = times.intervalMs;
        *total_ms = times.totalMs;
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Pc_Name(PtpipPcName name, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Set_Pc_Name", err, 0, [&] {
        // The length field is not trusted: the text is read within the record and always ends.
        PcNameRecord record;
        // At most one character less than the field is taken, so a name that fills the whole field
        // loses its last character and the terminator still fits.
        size_t length = strnlen(name.name, sizeof name.name - 1);
        std::memcpy(record.name, name.name, length);
        record.name[length] = '\0';
        // Counted from the text, whatever the caller put in `len`: "ABC" sent with a length of 50
        // is stored with 3.
        record.length = static_cast<int32_t>(length);
        LibraryState& s = libraryState();
        std::lock_guard lock(s.settingsLock);
        if (std::strcmp(s.pcName.name, record.name) != 0 || s.pcName.length != record.length)
            s.pcName = record;
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Pc_Name(PtpipPcName* name, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Get_Pc_Name", err, 0, [&] {
        if (name == nullptr) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        PcNameRecord stored = pcName();
        // With no name stored the caller's record is left untouched and the call still returns 1,
        // so a caller that must tell the cases apart should clear the record first.
        if (stored.length != 0) {
            // The copy below takes its size from the caller's field and its bytes from the stored
            // record; this stops the build if the two layouts drift apart in size.
            static_assert(sizeof(PcNameRecord) == sizeof(PtpipPcName));
            name->len = stored.length;
            std::memcpy(name->name, stored.name, sizeof name->name);
        }
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Ip_Addr(const char* ip, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Set_Ip_Addr", err, 0, [&] {
        // Null is a valid request here: it resets the stored address to an empty record. An empty
        // string does not do that; validIpText refuses it for its length of 0.
        if (ip == nullptr) {
            setLocalAddress(IpAddrRecord{});
            return uint8_t{1};
        }
        if (!validIpText(ip)) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        IpAddrRecord record;
        // validIpText has already found the terminator within the first 16 characters, so this
        // length is between 1 and 15.
        record.length = static_cast<int32_t>(std::strlen(ip));
        std::memcpy(record.ip, ip, static_cast<size_t>(record.length));
        LibraryState& s = libraryState();
        std::lock_guard lock(s.settingsLock);
        if (std::strcmp(s.localAddress.ip, record.ip) != 0)
            s.localAddress = record;
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Ip_Addr(char* ip, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_Get_Ip_Addr", err, 0, [&] {
        if (ip == nullptr) {
            setErr(err, kInvalidParameter);
            return uint8_t{0};
        }
        IpAddrRecord stored = localAddress();
        // The whole stored field is copied, not just the text, so the caller's buffer must be at
        // least that large even for a short address.
        std::memcpy(ip, stored.ip, sizeof stored.ip);
        ip[sizeof stored.ip - 1] = '\0';
        // The stored length decides whether an address is set; when it is 0 the caller gets an
        // empty string whatever bytes were copied.
        if (stored.length == 0)
            ip[0] = '\0';
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_StopGetDeviceInfo(int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_StopGetDeviceInfo", err, 0, [&] {
        LibraryState& s = libraryState();
        std::lock_guard lock(s.settingsLock);
        // Only raises the flag and returns. It does not wait for a running search to end, so a
        // return value of 1 does not mean that the search has stopped.
        s.searchCancel = 1;
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_CloseDevice(int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_CloseDevice", err, 0, [] { return uint8_t{0}; });
}

KRVPTPIF_API const char* KRV_func_api_ptpip_GetCertPEM(uint32_t index, int* err) {
    return configCall<const char*>("KRV_func_api_ptpip_GetCertPEM", err, nullptr,
                                   [&]() -> const char* {
                                       // This and the two refusals below return null with `err`
                                       // still 0, so a caller cannot learn from `err` which of
                                       // them applied.
                                       if (!isLan())
                                           return nullptr;
                                       // Taken before the index is compared with `count` and held
                                       // until the certificate is looked up, so the entry checked
                                       // is the entry used.
                                       std::lock_guard lock(deviceTableMutex());
                                       PtpipDeviceTable& table = deviceTableLocked();
                                       // The index is unsigned, so a caller's -1 arrives as a very
                                       // large number and is refused here as well.
                                       if (index >= table.count)
                                           return nullptr;
                                       if (table.entries[index].secure == 0)
                                           return nullptr;
                                       return certificatePemLocked(index);
                                   });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_SetCerFilePath(uint32_t index, const char* path, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_SetCerFilePath", err, 0, [&] {
        if (path == nullptr)
            return uint8_t{0};
        // The lock covers the index check and the write to `caFile`, so holders of the table lock
        // do not see a half-written path.
        std::lock_guard lock(deviceTableMutex());
        PtpipDeviceTable& table = deviceTableLocked();
        if (index >= table.count)
            return uint8_t{0};
        PtpipDeviceInfo& camera = table.entries[index];
        if (camera.secure == 0)
            return uint8_t{0};
        // A result equal to the field size means no terminator was found where one would have to
        // fit. Such a path is refused, since a shortened one would name a different file.
        size_t length = strnlen(path, sizeof camera.caFile);
        if (length >= sizeof camera.caFile)
            return uint8_t{0};
        // Zeroing the whole field supplies the terminator for the copy below and removes the tail
        // of a longer earlier path. An empty path is accepted and simply clears the field.
        std::memset(camera.caFile, 0, sizeof camera.caFile);
        std::memcpy(camera.caFile, path, length);
        return uint8_t{1};
    });
}

KRVPTPIF_API uint8_t KRV_func_api_ptpip_UpdateCer(uint32_t index, int* err) {
    return configCall<uint8_t>("KRV_func_api_ptpip_UpdateCer", err, 0, [&] {
        if (!isLan())
            return uint8_t{0};
        // Called without taking the table mutex here, unlike the two certificate exports above.
        return Krv_lib_ptpip_Update_Cert(index) ? uint8_t{1} : uint8_t{0};
    });
}

KRVPTPIF_API uint32_t KRV_func_api_ptpip_Reg_Callback(int32_t id, PtpipCallbackFunc fn,
                                                      void* user_data, int* err) {
    return configCall<uint32_t>("KRV_func_api_ptpip_Reg_Callback", err, KRV_ERR_EXCEPTION, [&] {
        // Clears what an earlier call left in the last error before the registration runs.
        setLastError(0);
        return registerCallback(id, fn, user_data);
    });
}

KRVPTPIF_API uint32_t KRV_func_api_ptpip_Get_Callback(int32_t id, PtpipCallbackFunc* fn,
                                                      void** user_data, int* err) {
    return configCall<uint32_t>("KRV_func_api_ptpip_Get_Callback", err, KRV_ERR_EXCEPTION, [&] {
        setLastError(0);
        uint32_t code = getCallback(id, fn, user_data);
        // A failure is reported in three places with the same code: `err`, the last error and the
        // return value.
        if (code != 0) {
            setErr(err, static_cast<int>(code));
            setLastError(code);
        }
        return code;
    });
}

KRVPTPIF_API uint32_t KRV_func_api_ptpip_Delete_Callback(int32_t id, int* err) {
    return configCall<uint32_t>("KRV_func_api_ptpip_Delete_Callback", err, KRV_ERR_EXCEPTION, [&] {
        setLastError(0);
        // The code from deleteCallback is the return value as it stands; an exception gives
        // KRV_ERR_EXCEPTION instead.
        return deleteCallback(id);
    });
}

}  // extern "C"
