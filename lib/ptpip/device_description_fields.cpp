/*
 * Turns the text of a camera's UPnP description into typed fields and derives values from them.
 * applyDescriptionElement is called once per element and gathers the fields; ptpipPortOf then
 * reads the stored port text, so it belongs after the last element. makeDescriptionKey and
 * utf8ToUtf16 keep no state and can be called at any time.
 */
#include "ptpip/device_description_fields.h"

#include <strings.h>
#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/device_path.h"

namespace krv::ptpip {

namespace {

// Comparing the sizes first keeps strncasecmp within both views, which need not end in NUL.
bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool applyDescriptionElement(DescriptionFields& fields, std::string_view name,
                             std::string_view text) {
    struct Target {
        const char* name;
        std::string DescriptionFields::*field;
    };
    // Plain text elements need only a row here; those that set an optional or are converted are
    // handled after the loop.
    static const Target kTargets[] = {
        {"deviceType", &DescriptionFields::deviceType},
        {"friendlyName", &DescriptionFields::friendlyName},
        {"manufacturer", &DescriptionFields::manufacturer},
        {"modelNumber", &DescriptionFields::modelNumber},
        {"serialNumber", &DescriptionFields::serialNumber},
        {"vemo:X_MacAddress", &DescriptionFields::macAddress},
        {"vemo:X_AdditionalFunction", &DescriptionFields::additionalFunction},
    };
    for (const Target& target : kTargets) {
        if (sameNoCase(name, target.name)) {
            fields.*target.field = std::string(text);
            return true;
        }
    }
    if (sameNoCase(name, "vemo:X_PTPPortNo")) {
        fields.ptpPort = std::string(text);
        return true;
    }
    if (sameNoCase(name, "vemo:X_CamCapability")) {
        // Text that is not a number parses as 0 and so means not secure. "2" and "3" have bit 1
        // set and give true; "1" and "4" give false.
        const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
        fields.secure = ((value >> 1) & 1) != 0;
        return true;
    }
    return false;
}

uint16_t ptpipPortOf(const DescriptionFields& fields) {
    // At most five digits are accepted, so the sum below cannot pass 99999 and never overflows;
    // "70000" is then turned down by the range check.
    if (!fields.ptpPort || fields.ptpPort->empty() || fields.ptpPort->size() > 5) {
        return kDefaultPtpipPort;
    }
    uint32_t value = 0;
    for (char c : *fields.ptpPort) {
        if (c < '0' || c > '9')
            return kDefaultPtpipPort;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value == 0 || value > 65535 ? kDefaultPtpipPort : static_cast<uint16_t>(value);
}

std::string makeDescriptionKey() {
    uint8_t b[16] = {};
    size_t got = 0;
    while (got < sizeof b) {
        const ssize_t r = ::getrandom(b + got, sizeof b - got, 0);
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
    }
    // When getrandom stops short, the whole buffer is read again from /dev/urandom, not just the
    // rest.
    if (got < sizeof b) {
        std::ifstream urandom("/dev/urandom", std::ios::binary);
        urandom.read(reinterpret_cast<char*>(b), sizeof b);
    }
    // Sets the version and variant bits and keeps the other bits random: 0xAB in byte 6 becomes
    // 0x4B, and 0xFF in byte 8 becomes 0xBF.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

size_t utf8ToUtf16(std::string_view text, char16_t* out, size_t capacity) {
    if (capacity == 0)
        return 0;
    const std::u16string wide = platform::utf8ToUtf16(text);
    // One unit is kept for the NUL. "A" plus one emoji is three units; with capacity 3 two would
    // fit, but the second is a high surrogate, so only "A" is stored and 1 returned.
    size_t units = std::min(wide.size(), capacity - 1);
    // A cut between the two halves of a surrogate pair drops the pair.
    if (units < wide.size() && units > 0 && wide[units - 1] >= 0xD800 && wide[units - 1] <= 0xDBFF)
        --units;
    std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(units), out);
    out[units] = 0;
    return units;
}

}  // namespace krv::ptpip
