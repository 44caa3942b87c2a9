#include "ptpip/device_description_fields.h"

#include <strings.h>
#include <sys/random.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace krv::ptpip {

namespace {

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
        const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
        fields.secure = ((value >> 1) & 1) != 0;
        return true;
    }
    return false;
}

uint16_t ptpipPortOf(const DescriptionFields& fields) {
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
    if (got < sizeof b) {
        std::ifstream urandom("/dev/urandom", std::ios::binary);
        urandom.read(reinterpret_cast<char*>(b), sizeof b);
    }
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
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        size_t need = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            need = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            need = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            need = 3;
        }
        size_t used = 1;
        if (need > 0) {
            bool ok = true;
            for (size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= text.size()) {
                    ok = false;
                    break;
                }
                const auto c = static_cast<unsigned char>(text[i + k]);
                if ((c & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = cp << 6 | (c & 0x3F);
            }
            const uint32_t minimum = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
            if (ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
                used = need + 1;
            } else {
                cp = 0xFFFD;
            }
        }
        const size_t width = cp > 0xFFFF ? 2 : 1;
        if (units + width > capacity - 1)
            break;
        if (width == 2) {
            cp -= 0x10000;
            out[units++] = static_cast<char16_t>(0xD800 | (cp >> 10));
            out[units++] = static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        } else {
            out[units++] = static_cast<char16_t>(cp);
        }
        i += used;
    }
    out[units] = 0;
    return units;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace krv::ptpip
