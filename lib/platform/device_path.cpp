/*
 * Builds device path text from an instance, USB ids and a serial, and splits such a path again at
 * its last "#vid_" marker. Paths are put together in UTF-8 and handed out in UTF-16, so both
 * directions pass through the converters here. Malformed text never fails a conversion: U+FFFD
 * takes its place. A path without the marker comes back whole as both instance and key.
 */
#include "platform/device_path.h"

#include <cstdio>

namespace krv::platform {

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        size_t extra = 0;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            cp = byte & 0x1F;
            extra = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            cp = byte & 0x0F;
            extra = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            cp = byte & 0x07;
            extra = 3;
        }
        // A stray continuation byte, or one of 0xF8 and above, matches no branch and leaves extra
        // at 0.
        bool valid = byte < 0x80 || extra != 0;
        if (extra != 0 && i + extra >= text.size())
            valid = false;
        for (size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = cp << 6 | (next & 0x3F);
            }
        }
        if (!valid) {
            out.push_back(u'\uFFFD');
            // Only the lead byte is skipped, so decoding resumes at the very next one: a cut-off
            // E2 82 at the end gives two U+FFFD.
            ++i;
            continue;
        }
        i += extra + 1;
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            // U+1F600 becomes 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else if (cp < 0xD800 || (cp > 0xDFFF && cp < 0x10000)) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // Encoded surrogates and values above 0x10FFFF; the whole sequence is already
            // consumed, so it gives one U+FFFD.
            out.push_back(u'\uFFFD');
        }
    }
    return out;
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
            // A surrogate without its partner has no UTF-8 form.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | cp >> 18));
            out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string usbIdText(uint16_t vendorId, uint16_t productId) {
    char text[32];
    std::snprintf(text, sizeof text, "vid_%04x&pid_%04x", vendorId, productId);
    return text;
}

std::u16string makeDevicePath(const std::string& instance, uint16_t vendorId, uint16_t productId,
                              const std::string& serial) {
    std::string clean = serial;
    for (char& c : clean) {
        // The cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed, from
        // counting as control characters.
        if (c == '#' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    return utf8ToUtf16(instance + "#" + usbIdText(vendorId, productId) + "#" + clean);
}

namespace {
constexpr std::u16string_view kMarker = u"#vid_";
}

std::string devicePathInstance(std::u16string_view path) {
    // The last marker is the real one: makeDevicePath leaves no '#' in the serial, while the
    // instance is not filtered.
    size_t at = path.rfind(kMarker);
    if (at == std::u16string_view::npos)
        return utf16ToUtf8(path);
    return utf16ToUtf8(path.substr(0, at));
}

std::u16string devicePathKey(std::u16string_view path) {
    size_t at = path.rfind(kMarker);
    if (at == std::u16string_view::npos)
        return std::u16string(path);
    // Skips just the '#', so the key of "usb:1-2#vid_0001&pid_0002#A" is "vid_0001&pid_0002#A".
    return std::u16string(path.substr(at + 1));
}

}  // namespace krv::platform
