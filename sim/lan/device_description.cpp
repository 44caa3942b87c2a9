/*
 * Turns a camera's identity into the XML description that UPnP clients fetch. describe() copies
 * the identity into a set of options, descriptionXml() renders those options, and
 * descriptionReply() puts fixed HTTP headers in front. Text values pass through escapeXmlText() on
 * the way into the document, while numbers are written as they are.
 */
#include "lan/device_description.h"

#include "model/camera_uuid.h"

namespace krv::sim {

std::string escapeXmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A single pass over the input means the ampersands of inserted entities are not escaped
        // again; "R&D" grows from 3 to 7 characters.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

DescriptionOptions describe(const CameraIdentity& identity, uint16_t ptpPort, bool secure) {
    DescriptionOptions d;
    d.friendlyName = identity.friendlyName;
    d.manufacturer = identity.manufacturer;
    d.model = identity.model;
    d.serial = identity.serial;
    d.mac = identity.mac;
    d.uuid = uuidText(cameraUuid(identity));
    d.ptpPort = ptpPort;
    // The value 2 is bit 1 alone, the TLS flag; without security no bit is set.
    d.camCapability = secure ? 2 : 0;
    return d;
}

std::string descriptionXml(const DescriptionOptions& o) {
    // The choice is made once so that the opening and closing tags agree.
    const char* nameTag = o.friendlyNameInCapitals ? "FRIENDLYNAME" : "friendlyName";
    std::string xml =
        "<?xml version=\"1.0\"?>\r\n"
        "<root xmlns=\"urn:schemas-upnp-org:device-1-0\" xmlns:vemo=\"urn:x-vemo\">"
        "<specVersion><major>1</major><minor>0</minor></specVersion><device>"
        "<deviceType>urn:schemas-upnp-org:device:MediaServer:1</deviceType>";
    xml += std::string("<") + nameTag + ">" + escapeXmlText(o.friendlyName) + "</" + nameTag + ">";
    xml += "<manufacturer>" + escapeXmlText(o.manufacturer) + "</manufacturer>";
    xml += "<modelName>" + escapeXmlText(o.model) + "</modelName>";
    xml += "<modelNumber>" + escapeXmlText(o.model) + "</modelNumber>";
    xml += "<serialNumber>" + escapeXmlText(o.serial) + "</serialNumber>";
    xml += "<UDN>uuid:" + escapeXmlText(o.uuid) + "</UDN>";
    xml += "<vemo:X_MacAddress>" + escapeXmlText(o.mac) + "</vemo:X_MacAddress>";
    // This tests for presence, not for zero: a port of 0 would still be written, and describe()
    // always sets one.
    if (o.ptpPort)
        xml += "<vemo:X_PTPPortNo>" + std::to_string(*o.ptpPort) + "</vemo:X_PTPPortNo>";
    xml += "<vemo:X_AdditionalFunction>" + escapeXmlText(o.additionalFunction) +
           "</vemo:X_AdditionalFunction>";
    xml += "<vemo:X_CamCapability>" + std::to_string(o.camCapability) + "</vemo:X_CamCapability>";
    xml += "</device></root>";
    return xml;
}

// The headers carry no Content-Length, so a client learns where the body ends from the close of
// the connection. The date is a constant, which keeps the reply the same for the same options.
std::string descriptionReply(const DescriptionOptions& o) {
    std::string reply = "HTTP/1.1 200 OK\r\n";
    reply += o.mixedCaseDate ? "Date: " : "DATE: ";
    reply += "Mon, 01 Jan 2024 00:00:00 GMT\r\nCONTENT-TYPE: text/xml\r\nSERVER: sim\r\n\r\n";
    reply += descriptionXml(o);
    return reply;
}

}  // namespace krv::sim
