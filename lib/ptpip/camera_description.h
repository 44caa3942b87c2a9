// Device descriptions: a description worker fetches the description a search found, reads it,
// drops cameras of another model or already connected, fetches a secure camera's certificate,
// enters the camera into the found-camera table and reports it (id 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "krvptpif.h"

namespace krv::ptpip {

// `info` holds the camera address with the LOCATION port and the description path. True when
// the camera was entered and reported. `described` (when given) tells whether a description was
// read, or the host was not asked because it is a connected camera.
bool Krv_lib_ptpip_Thread_Connect_Device_GetDDD(PtpipDeviceInfo info, int32_t slot,
                                                const std::u16string& filter,
                                                bool* described = nullptr);
// Reads a description reply into `info` (the port becomes the PTP/IP port), makes its key and
// takes the local address of the search slot. False for an empty or unreadable reply.
bool Krv_lib_ptpip_Parse_DDD(std::string_view reply, PtpipDeviceInfo* info, int32_t slot);
// Whether a local address belongs to an IEEE 802.11 adapter that is up.
bool Krv_lib_ptpip_Is_Wireless_Address(const std::string& ip);

constexpr int64_t kFoundTableFull = -1;
constexpr int64_t kFoundAnswerNotFollowed = -2;

// Enters a described camera into the found-camera table: a camera already there under the same
// friendly name (see placeFoundCamera() for which entry a secure or a plain answer takes) keeps
// its place, key and certificate file, and gets its address, port, local address and secure
// flag refreshed when refreshFollows() allows it (`pinVerifiedFrom`: the answering host passed
// a handshake against the pin of the entry while it was at that address); else the entry
// stays as it is (kFoundAnswerNotFollowed). Another camera is appended
// while there is room (else kFoundTableFull). The certificate text is stored for the index of
// an entry entered or refreshed. Returns the index.
int64_t enterFoundCamera(const PtpipDeviceInfo& info, const std::string& certificatePem,
                         std::optional<uint32_t> pinVerifiedFrom = std::nullopt);

// A copy of a found camera's record taken under the table's lock: the core hands the network
// side pointers into the table, which a running search may refresh meanwhile.
PtpipDeviceInfo foundCameraSnapshot(const PtpipDeviceInfo& info);

}  // namespace krv::ptpip
