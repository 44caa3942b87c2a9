// USB device search: lists the cameras of the search condition into the caller's table, and
// the search-and-connect exports.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "core/transport_hooks.h"
#include "core/usb_connection.h"
#include "platform/device_path.h"
#include "platform/portable_device.h"

namespace krv::core {
namespace {

// Cap on listed cameras: a further match is skipped without an error. The clean-up loop in
// `freePaths` uses the same bound, so the two must change together.
constexpr uint32_t kMaxListed = 64;
// Must equal the length of the name arrays in `UsbDeviceInfo`: `copyName` takes a reference to an
// array of exactly this size, so a mismatch does not compile.
constexpr size_t kNameChars = 256;
// Counted in UTF-16 units after the conversion from UTF-8, not in bytes of the caller's string.
constexpr size_t kFilterChars = 255;

// Keeps the device manager of the last USB search alive until the next search replaces it or
// `releaseDeviceManager` drops it.
struct Manager {
    std::mutex lock;  // guards `held`; searches do not overlap, Finish may run beside them
    std::unique_ptr<platform::PortableDeviceManager> held;
};

Manager& manager() {
    // Allocated once and not deleted, so the mutex stays usable by a thread that still runs while
    // static objects are destroyed at exit.
    static Manager* m = new Manager;
    return *m;
}

void startNetworkSearch() {
    // The hook may be unset; the network search is then silently skipped.
    if (const auto start = networkTransport().startSearch)
        start();
}

// Returns a terminated copy that the table owns. It comes from malloc and must be released with
// free, as `freePaths` does. A path of 5 characters takes (5 + 1) * 2 = 12 bytes.
char16_t* copyPath(const std::u16string& path) {
    auto* out = static_cast<char16_t*>(std::malloc((path.size() + 1) * sizeof(char16_t)));
    if (out == nullptr)
        return nullptr;
    std::memcpy(out, path.data(), path.size() * sizeof(char16_t));
    out[path.size()] = u'\0';
    return out;
}

// Copies at most 256 characters (the terminator included when it fits); returns the length.
uint32_t copyName(char16_t (&out)[kNameChars], const std::u16string& text) {
    // Clears what an earlier search left in the entry and supplies the terminator for any text
    // shorter than the array.
    std::memset(out, 0, sizeof out);
    size_t n = text.size() < kNameChars ? text.size() : kNameChars;
    std::memcpy(out, text.data(), n * sizeof(char16_t));
    // This is the length of the source text, not the number of characters copied: a text of 300
    // copies 256 and returns 300.
    return static_cast<uint32_t>(text.size());
}

// The comparison is case-sensitive, so the id text must have the same letter case as the device
// path.
bool containsText(const std::u16string& haystack, const std::string& ascii) {
    return haystack.find(platform::utf8ToUtf16(ascii)) != std::u16string::npos;
}

// The USB search of KRV_func_api_GetPnPDeviceInfo by the given ids and filter; when
// `deviceKey` is given, only that camera is listed.
bool listUsbDevices(PnpDeviceTable* table, uint16_t vendorId, uint16_t productId,
                    const std::u16string& filter, const std::u16string* deviceKey,
                    const char* name) {
    // Reset before anything can fail, so that each early return leaves a table that reads as
    // empty.
    table->count = 0;
    Manager& m = manager();
    // Held until the return because both passes below use `m.held`; `releaseDeviceManager` waits
    // here instead of destroying the manager in mid-search.
    std::lock_guard lock(m.lock);
    m.held = platform::createPortableDeviceManager();
    std::vector<std::u16string> paths;
    if (!m.held || !m.held->getDevices(paths)) {
        Krv_lib_dbg_Printf("ERROR:IPortableDeviceManager GetDevices\r\n");
        return fail(KRV_ERR_NO_DEVICE);
    }
    // No device at all counts as a completed search: the result is true with an empty table, and
    // only the error code tells the caller.
    if (paths.empty()) {
        setError(KRV_ERR_NO_DEVICE);
        Krv_lib_dbg_Printf("NOT ERROR:IPortableDeviceManager Device Count is 0\r\n");
        return true;
    }
    const std::string idText = platform::usbIdText(vendorId, productId);
    // Set by the id and key test, before the name filter. It separates "no such camera" (false)
    // from "present but filtered out by name" (true with a count of 0), which `searchAndConnect`
    // logs differently.
    bool matched = false;
    for (const std::u16string& path : paths) {
        const std::string path8 = platform::utf16ToUtf8(path);
        // The key leaves out the instance part of the path, so a camera that comes back under
        // another instance still matches. It is computed only for paths that already carry the
        // ids.
        if (!containsText(path, idText) ||
            (deviceKey != nullptr && platform::devicePathKey(path) != *deviceKey)) {
            Krv_lib_dbg_Printf("%s IGNORE- wc_CheckDeviceID=%s, pTarget=%s\r\n", name,
                               idText.c_str(), path8.c_str());
            continue;
        }
        matched = true;
        std::u16string friendly;
        const bool read = m.held->getFriendlyName(path, friendly);
        // A camera whose name cannot be read is dropped even when the filter is empty. The filter
        // itself matches anywhere in the name.
        if (!read || (!filter.empty() && friendly.find(filter) == std::u16string::npos)) {
            Krv_lib_dbg_Printf("%s IGNORE- gModelName=%s, dev_ModelName=%s\r\n", name,
                               platform::utf16ToUtf8(filter).c_str(),
                               platform::utf16ToUtf8(friendly).c_str());
            continue;
        }
        if (table->count < kMaxListed) {
            table->device_path[table->count] = copyPath(path);
            // The count grows only after a successful copy, so a failed allocation leaves the slot
            // for the next match and the list has no gaps.
            if (table->device_path[table->count] != nullptr)
                ++table->count;
        }
    }
    if (!matched)
        return false;
    // Second pass: `device[j]` describes the camera at `device_path[j]`, so both arrays share one
    // index.
    for (uint32_t j = 0; j < table->count; ++j) {
        UsbDeviceInfo& entry = table->device[j];
        const std::u16string path = table->device_path[j];
        std::u16string maker, friendly;
        bool ok = m.held->getManufacturer(path, maker);
        if (!ok)
            Krv_lib_dbg_Printf("ERROR:IPortableDeviceManager GetDeviceManufacturer\r\n");
        if (ok) {
            ok = m.held->getFriendlyName(path, friendly);
            if (!ok)
                Krv_lib_dbg_Printf("ERROR:IPortableDeviceManager GetDeviceFriendryName\r\n");
        }
        if (!ok) {
            // The caller sees only the entries read: free and drop the rest.
            for (uint32_t k = j; k < table->count; ++k) {
                std::free(table->device_path[k]);
                table->device_path[k] = nullptr;
            }
            // Example: with three cameras listed and the second unreadable, `j` is 1, paths 1 and
            // 2 are freed and the count becomes 1. Entry 0 keeps its path, which the table's
            // holder must still free.
            table->count = j;
            return fail(KRV_ERR_NO_DEVICE);
        }
        // The zero-based position in the table; `searchAndConnect` hands it to `SelectPnPDevice`
        // to choose the camera.
        entry.index = j;
        entry.manufacturer_length = copyName(entry.manufacturer, maker);
        entry.friendly_name_length = copyName(entry.friendly_name, friendly);
    }
    return true;
}

uint8_t getPnPDeviceInfo(const char* name, PnpDeviceTable* table, int* err) {
    return exportFrame(name, err, [&] {
        // On a LAN connection the table is not filled: the call only starts the network search and
        // returns false even when that start went well.
        if (connectionType() == ConnectionType::Lan) {
            if (table == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            startNetworkSearch();
            return false;
        }
        if (table == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // Taken into a local once, so the ids and the filter of one search come from the same
        // condition.
        const SearchCondition condition = searchCondition();
        return listUsbDevices(table, condition.vendorId, condition.productId, condition.modelFilter,
                              nullptr, name);
    });
}

void freePaths(PnpDeviceTable& table) {
    for (uint32_t j = 0; j < table.count && j < kMaxListed; ++j)
        std::free(table.device_path[j]);
    // Makes a second call on the same table harmless, since the freed pointers are no longer
    // reached.
    table.count = 0;
}

}  // namespace

void releaseDeviceManager() {
    std::lock_guard lock(manager().lock);
    manager().held.reset();
}

// Lists the matching cameras into a table of its own, connects one and frees the table. Returns 0
// when nothing was connected, otherwise the result of `SelectPnPDevice`.
uint8_t searchAndConnect(uint16_t vendorId, uint16_t productId, char* out, int* err,
                         const char* reuseUuid, const std::u16string* deviceKey) {
    Krv_lib_dbg_Printf("Start of KRV_func_api_Search_and_Connect\r\n");
    Krv_lib_dbg_Printf("Device search start\n");
    const std::string idText = platform::usbIdText(vendorId, productId);
    // On the heap because of its size: 64 entries with two names of 512 bytes each already take 64
    // KB.
    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    bool listed = false;
    // A reconnect (a device key given) finds a USB camera again whatever transport the library
    // was switched to since: a mixed USB and LAN connection leaves it on the LAN.
    const bool usb = deviceKey != nullptr || connectionType() == ConnectionType::Usb;
    if (!usb) {
        // `listed` stays false here, so a LAN call starts the search and leaves through the
        // failure branch below, without an error code set by this function.
        startNetworkSearch();
    } else {
        // Listed by the ids asked for, not by the search condition, so that a camera of
        // either type can be connected (and reconnected).
        const std::u16string filter = deviceKey ? std::u16string() : searchCondition().modelFilter;
        listed = listUsbDevices(table.get(), vendorId, productId, filter, deviceKey,
                                "KRV_func_api_Search_and_Connect_Sub");
    }
    if (!listed) {
        // No present camera has the ids asked for: as when none listed carries them.
        if (usb)
            setError(KRV_ERR_NO_DEVICE);
        Krv_lib_dbg_Printf("Device search failure\n");
        Krv_lib_dbg_Printf("End of KRV_func_api_Search_and_Connect\r\n");
        // Needed even though the listing failed: a failure in its second pass leaves the paths of
        // the entries read before it.
        freePaths(*table);
        return 0;
    }
    // Reached when no device is attached, or when the name filter rejected each camera with the
    // right ids. There are no paths to free.
    if (table->count == 0) {
        Krv_lib_dbg_Printf("Device search: No devices found\r\n");
        Krv_lib_dbg_Printf("End of KRV_func_api_Search_and_Connect\r\n");
        setError(KRV_ERR_NO_DEVICE);
        return 0;
    }
    uint8_t result = 0;
    bool found = false;
    for (uint32_t j = 0; j < table->count; ++j) {
        if (!containsText(table->device_path[j], idText)) {
            setError(KRV_ERR_NO_DEVICE);
            Krv_lib_dbg_Printf("Device search: No corresponding camera was found\r\n");
            continue;
        }
        found = true;
        Krv_lib_dbg_Printf("Device search: Corresponding camera detection\r\n");
        Krv_lib_dbg_Printf("End of KRV_func_api_Search_and_Connect\r\n");
        // USB is passed explicitly because a reconnect can run while the library's connection type
        // is LAN. The table must outlive this call, so its paths are freed only after the loop.
        result = SelectPnPDevice(table->device[j].index, table.get(), out, nullptr, nullptr, 0, err,
                                 reuseUuid, ConnectionType::Usb);
        if (result == 0) {
            // A failed connect reports no code of its own here.
            if (err != nullptr)
                *err = 0;
            clearCallError();
            setLastError(0);
        }
        // One attempt at most: when the connection fails, the next camera in the list is not
        // tried.
        break;
    }
    if (!found) {
        Krv_lib_dbg_Printf("\r\n");
        Krv_lib_dbg_Printf("End of KRV_func_api_Search_and_Connect\r\n");
    }
    freePaths(*table);
    return result;
}

}  // namespace krv::core

using namespace krv::core;

uint8_t KRV_func_api_Search_and_Connect_Sub(uint32_t vendorId, uint32_t productId,
                                            char* device_uuid, int* err, const char* reuseUuid) {
    // Only the low 16 bits of each id count: 0x14B52 searches for 0x4B52.
    return searchAndConnect(static_cast<uint16_t>(vendorId), static_cast<uint16_t>(productId),
                            device_uuid, err, reuseUuid, nullptr);
}

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_GetPnPDeviceInfo(PnpDeviceTable* table, int* err) {
    return getPnPDeviceInfo("KRV_func_api_GetPnPDeviceInfo", table, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Search_Device(PnpDeviceTable* table, int* err) {
    uint8_t ok = getPnPDeviceInfo("KRV_func_api_Search_Device", table, err);
    if (ok == 0) {
        Krv_lib_dbg_Printf("Device search failure\n");
        Krv_lib_dbg_Printf("End of KRV_func_api_Search_Device\r\n");
    }
    return ok;
}

KRVPTPIF_API uint8_t KRV_func_api_SetSearchCondition(uint32_t device_type, const char* model_name) {
    return noThrow<uint8_t>(0, [&]() -> uint8_t {
        Krv_lib_dbg_Printf("Enter %s - ConnectDevType:%d, pDeviceName:%s\r\n",
                           "KRV_func_api_SetSearchCondition", static_cast<int>(device_type),
                           model_name != nullptr ? model_name : "(null)");
        // Starts from the defaults and replaces the whole stored condition, so nothing carries
        // over from an earlier call.
        SearchCondition c;
        c.descriptionPath.clear();
        c.serviceName.clear();
        // Without a name, or with a device type above 2, the filter keeps its default.
        if (device_type <= 2 && model_name != nullptr && *model_name != '\0') {
            c.modelFilter = krv::platform::utf8ToUtf16(model_name);
            if (c.modelFilter.size() > kFilterChars)
                c.modelFilter.resize(kFilterChars);
        }
        uint8_t result = 0;
        if (device_type == 0) {
            c.descriptionPath = "/PTPRemote/Server0/ddd";
            c.serviceName = "PTPRemoteView";
            result = 1;
        } else if (device_type == 1) {
            c.productId = 0x2374;
        }
        // Stored for every device type, also when the return value is 0.
        setSearchCondition(c);
        return result;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect_USBID(uint32_t vendor_id, uint32_t product_id,
                                                           char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Search_and_Connect_USBID", err, [&] {
        // Only a result of exactly 1 counts as connected.
        return KRV_func_api_Search_and_Connect_Sub(vendor_id, product_id, device_uuid, err,
                                                   nullptr) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect_DEVICE_TYPE(uint32_t device_type,
                                                                 char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Search_and_Connect_DEVICE_TYPE", err, [&] {
        // An unknown type ends the call before any search starts.
        if (device_type > 1)
            return false;
        const uint32_t product = device_type == 0 ? 0x2382 : 0x2374;
        return KRV_func_api_Search_and_Connect_Sub(0x4B52, product, device_uuid, err, nullptr) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect(void*, void*, int* err) {
    return exportFrame(
        "KRV_func_api_Search_and_Connect", err,
        [&] {
            // The null argument means that this variant does not hand the new connection's id back
            // to its caller; the first two parameters are ignored.
            bool ok =
                KRV_func_api_Search_and_Connect_Sub(0x4B52, 0x2382, nullptr, err, nullptr) == 1;
            Krv_lib_dbg_Printf("Exit %s ui8_ret:%d \r\n", "KRV_func_api_Search_and_Connect",
                               ok ? 1 : 0);
            return ok;
        },
        FrameLog::None);
}

}  // extern "C"
