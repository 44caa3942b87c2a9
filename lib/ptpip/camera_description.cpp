/*
 * Turns a camera's search answer into an entry of the found-camera table.
 * Krv_lib_ptpip_Thread_Connect_Device_GetDDD fetches the description over HTTP, has it parsed into
 * its own copy of the device record, applies the model filter, obtains or checks the certificate,
 * enters the record and raises the device-found callback. The table is shared with other threads,
 * so it is read and changed under its mutex, which is released for network calls. What was read
 * before a handshake may be outdated after it, and enterFoundCamera therefore compares again.
 */
#include "ptpip/camera_description.h"

#include <arpa/inet.h>

#include <cstring>
#include <optional>
#include <vector>

#include "core/debug_log.h"
#include "core/library_state.h"
#include "platform/device_path.h"
#include "ptpip/callbacks.h"
#include "ptpip/camera_search.h"
#include "ptpip/device_description_fields.h"
#include "ptpip/device_table.h"
#include "ptpip/found_camera_rules.h"
#include "ptpip/http_text.h"
#include "ptpip/lan_devices.h"
#include "ptpip/local_interfaces.h"
#include "ptpip/socket.h"
#include "ptpip/tls_socket.h"
#include "ptpip/xml_document.h"

namespace krv::ptpip {
namespace {

constexpr uint16_t kCertificatePort = 443;
// Limits both kinds of certificate connect, the first fetch and the check against a pin.
constexpr uint32_t kCertificateFetchMs = 1000;

// Copies text into a field of `width` bytes, cut at width - 1; returns the length stored.
template <size_t N>
uint32_t copyText(char (&field)[N], std::string_view text) {
    // Leaves room for the terminator: 40 bytes into a 32-byte field store 31 and return 31. The
    // cut counts bytes, so it can fall inside a multi-byte UTF-8 character.
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
    return static_cast<uint32_t>(n);
}

// Takes the address in network byte order, as the device record holds it, so no swap is needed.
std::string dotted(uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{address};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

// The self-issued certificate of a secure camera, fetched without verification; empty when
// the fetch failed.
std::string fetchCertificate(const PtpipDeviceInfo& info) {
    const std::string local =
        info.localAddress.addr != 0 ? dotted(info.localAddress.addr) : std::string();
    PtpipTlsSocket socket;
    std::string pem;
    // A failed Init skips the connect and leaves `pem` empty; Close runs on either path.
    if (socket.Init(local, "", true) &&
        socket.Connect(dotted(info.cameraAddress.addr), kCertificatePort, "", kCertificateFetchMs,
                       nullptr)) {
        pem = socket.peerCertificate();
    }
    socket.Close();
    return pem;
}

}  // namespace

bool Krv_lib_ptpip_Is_Wireless_Address(const std::string& ip) {
    // The interfaces are read anew for each call, so a changed network setup is seen.
    return isWirelessAddress(ip, readInterfaceAddresses());
}

bool Krv_lib_ptpip_Parse_DDD(std::string_view reply, PtpipDeviceInfo* info, int32_t slot) {
    if (reply.empty() || info == nullptr)
        return false;
    DeviceDescriptionDocument document;
    // Until the parse has succeeded nothing in `info` is written, so a false return leaves the
    // caller's record as it was.
    if (document.Parse(Krv_lib_ptpip_Get_Http_Body(reply)) != 1)
        return false;
    DescriptionFields fields;
    // The children of all device elements go into one set of fields; which device a value came
    // from is not kept.
    for (const XmlElement* device : document.devices()) {
        for (const XmlElement* child : device->children) {
            applyDescriptionElement(fields, child->name, child->text);
        }
    }
    info->friendlyNameLength = copyText(info->friendlyName, fields.friendlyName);
    // Maker and model are stored as UTF-16 and their lengths count 16-bit units, while the lengths
    // from copyText count bytes.
    info->makerLength = static_cast<uint32_t>(
        utf8ToUtf16(fields.manufacturer, info->maker, std::size(info->maker)));
    info->modelLength =
        static_cast<uint32_t>(utf8ToUtf16(fields.modelNumber, info->model, std::size(info->model)));
    info->serialLength = copyText(info->serial, fields.serialNumber);
    info->macLength = copyText(info->mac, fields.macAddress);
    info->deviceTypeLength = copyText(info->deviceType, fields.deviceType);
    info->additionalFunctionLength = copyText(info->additionalFunction, fields.additionalFunction);
    info->secure = fields.secure ? 1 : 0;

    // The key is made here and not read from the reply. It is the value that the access request
    // later sends for this camera.
    const std::string key = makeDescriptionKey();
    Krv_lib_dbg_Printf("[DEBUG]:create UUID: %s\n", key.c_str());
    info->keyLength = copyText(info->key, key);

    // Overwrites the port the description was fetched from with the PTP/IP port, so a caller that
    // still needs the old one must read it before this call.
    info->cameraAddress.port = htons(ptpipPortOf(fields));
    info->localAddress = searchSlotLocalAddress(slot);
    // Depends on the local address set just before; without one the camera counts as not wireless
    // and the interfaces are not read.
    info->wireless = info->localAddress.addr != 0 &&
                             Krv_lib_ptpip_Is_Wireless_Address(dotted(info->localAddress.addr))
                         ? 1
                         : 0;
    return true;
}

namespace {

auto entryViews(const PtpipDeviceTable& table) {
    // The lambda refers to the table and its views point into the entries, so it may be used only
    // while the table lock is held.
    return [&table](uint32_t i) {
        const PtpipDeviceInfo& entry = table.entries[i];
        return FoundEntryView{
            entry.cameraAddress.family == 0,
            std::string_view(entry.friendlyName,
                             strnlen(entry.friendlyName, sizeof entry.friendlyName)),
            entry.secure != 0};
    };
}

// The pin of a secure entry that a secure answer from another host would move, read before
// the network is touched (the table is never held across I/O).
struct EntryPin {
    bool needed = false;   // a secure entry of the same name at another address
    uint32_t address = 0;  // that entry's address when read
    std::string caFile;    // the application's pin, when it set one
    std::string pem;       // else the certificate fetched when the camera was first found
};

EntryPin pinToCheck(const PtpipDeviceInfo& info) {
    EntryPin pin;
    if (info.secure == 0)
        return pin;  // a plain answer never moves a secure entry: nothing to check
    std::lock_guard lock(deviceTableMutex());
    const PtpipDeviceTable& table = deviceTableLocked();
    // Asks the placement rules where this answer would go without changing the table. An answer
    // that would not refresh an entry has no pin to meet.
    const FoundPlacement place = placeFoundCamera(table.count, info.friendlyName, true,
                                                  entryViews(table), kFoundTableCapacity, true);
    if (place.kind != FoundPlacementKind::Refresh)
        return pin;
    const PtpipDeviceInfo& entry = table.entries[place.index];
    // An answer from the address the entry already has moves nothing, so it needs no handshake
    // against the pin.
    if (entry.secure == 0 || entry.cameraAddress.addr == info.cameraAddress.addr)
        return pin;
    pin.needed = true;
    // Kept so that enterFoundCamera can tell whether the entry has moved since the pin was read.
    pin.address = entry.cameraAddress.addr;
    pin.caFile.assign(entry.caFile, strnlen(entry.caFile, sizeof entry.caFile));
    // With neither a file nor a stored certificate the pin is still needed but empty, and the
    // handshake then cannot verify.
    if (const char* pem = certificatePemLocked(place.index))
        pin.pem = pem;
    return pin;
}

struct PinCheck {
    bool verified = false;
    std::string pem;  // the self-issued certificate the host presented
};

// A handshake with the answering host, on the certificate port, that must verify against the
// pin. Nothing pinned: nothing verifies.
PinCheck handshakeAgainstPin(const PtpipDeviceInfo& info, const EntryPin& pin) {
    PinCheck check;
    const std::string local =
        info.localAddress.addr != 0 ? dotted(info.localAddress.addr) : std::string();
    PtpipTlsSocket socket;
    int32_t verify = 0;
    // The application's file takes precedence; the stored certificate is loaded only when no file
    // is set.
    if (socket.Init(local, pin.caFile, false) &&
        (!pin.caFile.empty() || socket.TrustPem(pin.pem))) {
        check.verified = socket.Connect(dotted(info.cameraAddress.addr), kCertificatePort, "",
                                        kCertificateFetchMs, &verify);
        // The certificate is passed on only after it verified, so one from a host that failed the
        // check never reaches the table.
        if (check.verified)
            check.pem = socket.peerCertificate();
    }
    socket.Close();
    if (!check.verified) {
        // `verify` is still 0 here when the failure came before the connect.
        Krv_lib_dbg_Printf("M-Search %s at %s does not verify against the pin (%d)\n",
                           info.friendlyName, dotted(info.cameraAddress.addr).c_str(),
                           static_cast<int>(verify));
    }
    return check;
}

}  // namespace

int64_t enterFoundCamera(const PtpipDeviceInfo& info, const std::string& certificatePem,
                         std::optional<uint32_t> pinVerifiedFrom) {
    // Held from the placement to the last write, so no other thread can take the slot or move the
    // entry in between.
    std::lock_guard lock(deviceTableMutex());
    PtpipDeviceTable& table = deviceTableLocked();
    const FoundPlacement place =
        placeFoundCamera(table.count, info.friendlyName, info.secure != 0, entryViews(table));
    switch (place.kind) {
        case FoundPlacementKind::Full:
            return kFoundTableFull;
        case FoundPlacementKind::Refresh: {
            PtpipDeviceInfo& entry = table.entries[place.index];
            const bool sameHost = entry.cameraAddress.addr == info.cameraAddress.addr;
            // Verified against the pin of the address the entry still has.
            const bool pinVerified =
                pinVerifiedFrom && *pinVerifiedFrom == entry.cameraAddress.addr;
            // The handshake ran without the lock. If the pin was read while the entry stood at
            // address A and another thread has since moved it to B, the verification was for A and
            // does not count.
            if (!refreshFollows(entry.secure != 0, info.secure != 0, sameHost, pinVerified))
                return kFoundAnswerNotFollowed;
            // The same camera under a new address: connects must reach it where it is now.
            entry.cameraAddress = info.cameraAddress;
            // A refresh replaces the addresses, the secure flag and the address text; the key,
            // names, model and index stay those of the first find.
            entry.localAddress = info.localAddress;
            entry.secure = info.secure;
            std::memcpy(entry.ipText, info.ipText, sizeof entry.ipText);
            break;
        }
        case FoundPlacementKind::Append:
            table.entries[place.index] = info;
            // Set after the copy, which would otherwise overwrite it. The new entry becomes the
            // last one: index 3 makes the count 4.
            table.entries[place.index].index = place.index;
            table.count = place.index + 1;
            break;
    }
    // Every interface's search finds the camera, each fetching its certificate: a fetch that
    // failed must not blank what another find of the same secure camera fetched.
    if (place.kind == FoundPlacementKind::Append || info.secure == 0 || !certificatePem.empty())
        storeCertificatePemLocked(place.index, certificatePem);
    return place.index;
}

PtpipDeviceInfo foundCameraSnapshot(const PtpipDeviceInfo& info) {
    // `info` may be a table entry that a search thread is refreshing; copying under the lock keeps
    // old and new fields from mixing.
    std::lock_guard lock(deviceTableMutex());
    return info;
}

bool Krv_lib_ptpip_Thread_Connect_Device_GetDDD(PtpipDeviceInfo info, int32_t slot,
                                                const std::u16string& filter, bool* described) {
    // `described` is false on return only when the fetch or the parse failed. A camera that is
    // already known, filtered out or not entered still leaves it true.
    bool unused = false;
    if (described == nullptr)
        described = &unused;
    *described = true;
    Krv_lib_dbg_Printf("Krv_lib_ptpip_Thread_Connect_Device_GetDDD IN\n");
    const std::string address = dotted(info.cameraAddress.addr);
    // Read now because parsing the description replaces this port.
    const uint16_t locationPort = ntohs(info.cameraAddress.port);
    const std::string request = std::string("GET ") + info.descriptionPath +
                                " HTTP/1.1\r\nHOST: " + address + ":" +
                                std::to_string(locationPort) + "\r\nCONNECTION: Close\r\n\r\n";
    // Asked before the exchange to spare a needless fetch, and again after it, since the device
    // may have been added in the meantime.
    if (findLanDeviceByAddress(info.cameraAddress.addr))
        return false;

    PtpipSocketParams params;
    copyText(params.ip, address);
    params.port = locationPort;
    params.socketType = kSocketStream;
    std::vector<char> reply(kHttpBufferSize, '\0');
    HttpExchangeBuffers buffers{request.c_str(), reply.data(), reply.size()};
    *described = false;
    if (Krv_lib_ptpip_Send_Http(&params, &buffers) != 0)
        return false;
    const std::string_view replyText(reply.data());
    if (!Krv_lib_ptpip_Parse_DDD(replyText, &info, slot))
        return false;
    *described = true;

    if (!filter.empty()) {
        const std::u16string_view model(info.model, info.modelLength);
        // The filter may match anywhere in the model name: "X1" lets "AX10" pass. It is
        // case-sensitive, and an empty filter passes every model.
        if (model.find(filter) == std::u16string_view::npos) {
            Krv_lib_dbg_Printf("Ignore ModelName %s , %s\n", platform::utf16ToUtf8(model).c_str(),
                               platform::utf16ToUtf8(filter).c_str());
            return false;
        }
    }
    copyText(info.date, Krv_lib_ptpip_Get_Http_Date(replyText));
    const std::string ipText = info.cameraAddress.family == AF_INET ? address : "Unknown AF";
    if (findLanDeviceByAddress(info.cameraAddress.addr))
        return false;
    copyText(info.ipText, ipText);

    std::string pem;
    std::optional<uint32_t> pinVerifiedFrom;
    // Three cases: a secure answer that would move an entry must pass the pin check, another
    // secure answer has its certificate fetched unverified, and a plain one goes on with an empty
    // `pem`.
    if (const EntryPin pin = pinToCheck(info); pin.needed) {
        PinCheck check = handshakeAgainstPin(info, pin);
        if (check.verified)
            pinVerifiedFrom = pin.address;
        pem = std::move(check.pem);
    } else if (info.secure != 0) {
        pem = fetchCertificate(info);
    }
    const int64_t index = enterFoundCamera(info, pem, pinVerifiedFrom);
    // Tested ahead of the general check for negative values, so that this outcome gets its own log
    // message.
    if (index == kFoundAnswerNotFollowed) {
        Krv_lib_dbg_Printf("M-Search %s at %s: the secure camera's entry stays as it is\n",
                           info.friendlyName, ipText.c_str());
        return false;
    }
    if (index < 0) {
        Krv_lib_dbg_Printf("M-Search table full, %s dropped\n", info.friendlyName);
        return false;
    }
    // Converted only after the failures are out of the way; a negative value would turn into a
    // huge index.
    info.index = static_cast<uint32_t>(index);

    // A camera with another function is entered and reported as true, but not announced. A
    // refreshed entry is announced again, just like a new one.
    if (std::string_view(info.additionalFunction) == core::searchCondition().serviceName) {
        Krv_lib_dbg_Printf("M-Search callback:KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND index:%d\n",
                           static_cast<int>(info.index));
        // The table lock is free by now, so the callback may call functions that take it. `info`
        // is this call's own copy and ends with it.
        raiseCallback(KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND, &info, nullptr);
    }
    Krv_lib_dbg_Printf("Krv_lib_ptpip_Thread_Connect_Device_GetDDD END\n");
    return true;
}

}  // namespace krv::ptpip
