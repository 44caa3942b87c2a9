// The camera's UPnP device description as its description server sends it: the standard
// elements, the vendor elements of prefix "vemo:", and knobs for the variants the library
// has to cope with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/profile.h"

namespace krv::sim {

struct DescriptionOptions {
    std::string friendlyName = "KV-S1";
    std::string manufacturer = "KARVO";
    std::string model = "KV-S1";
    std::string serial = "000000000001";
    std::string mac = "02:00:00:00:00:01";
    std::string uuid = "4b520000-0000-4000-8000-000000000001";
    std::optional<uint16_t> ptpPort = 15740;  // nothing: the element is left out
    std::string additionalFunction = "PTPRemoteView";
    int camCapability = 0;                // bit 1: the camera takes TLS
    bool friendlyNameInCapitals = false;  // written <FRIENDLYNAME>
    bool mixedCaseDate = false;           // the reply's header written "Date:"
};

// The description of a camera with this identity, PTP/IP port and security.
DescriptionOptions describe(const CameraIdentity& identity, uint16_t ptpPort, bool secure);

std::string descriptionXml(const DescriptionOptions& options);
// The whole HTTP reply (headers with a date, then the XML); the server closes after it.
std::string descriptionReply(const DescriptionOptions& options);
// The text with &, < and > escaped for XML.
std::string escapeXmlText(const std::string& text);

}  // namespace krv::sim
