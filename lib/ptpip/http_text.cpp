/*
 * Splits HTTP replies into header and body, reads results out of XML bodies and holds the string
 * tools this needs. A reply is cut at its first blank line, its body goes through a
 * CamReplyDocument, and the "result" text found there is compared ignoring case. The functions
 * share no mutable state, so they can be called in any order, and the strings they return are
 * copies independent of the input.
 */
#include "ptpip/http_text.h"

#include <cstdlib>
#include <cstring>

#include "ptpip/xml_document.h"

namespace krv::ptpip {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\r' || c == '\n';
}

bool needsEncoding(unsigned char c) {
    if (c <= 0x20 || c == 0x7F)
        return true;
    return std::strchr("!\"#$%&'()*+,/:;<=>?@[]^`{|}~", c) != nullptr;
}

}  // namespace

std::string Krv_lib_ptpip_Get_Http_Date(std::string_view reply) {
    size_t end = reply.find(kHeaderEnd);
    if (end == std::string_view::npos)
        return {};
    for (const std::string& line : Krv_lib_ptpip_Split(reply.substr(0, end), "\r\n")) {
        if (line.find("DATE:") != std::string::npos)
            return Krv_lib_ptpip_Trim(line.substr(5));
    }
    return {};
}

std::string Krv_lib_ptpip_Get_Http_Body(std::string_view reply) {
    size_t end = reply.find(kHeaderEnd);
    if (end == std::string_view::npos)
        return {};
    return std::string(reply.substr(end + kHeaderEnd.size()));
}

namespace {

// The reply's body parsed; false when it is empty or not XML.
bool parseReplyBody(std::string_view reply, CamReplyDocument* document) {
    std::string body = Krv_lib_ptpip_Get_Http_Body(reply);
    return !body.empty() && document->Parse(body) == 1;
}

}  // namespace

std::string Krv_lib_ptpip_Result_Text(std::string_view reply) {
    CamReplyDocument document;
    if (!parseReplyBody(reply, &document))
        return {};
    return document.lastChildText("result");
}

bool Krv_lib_ptpip_Check_Result_Ok(std::string_view reply) {
    // A reply that does not parse gives an empty text, which differs from "ok", so it counts as
    // not ok.
    return Krv_lib_ptpip_Compare_NoCase(Krv_lib_ptpip_Result_Text(reply), "ok") == 0;
}

bool Krv_lib_ptpip_Parse_Lv_Src_Port(std::string_view reply, int32_t* port) {
    if (port == nullptr)
        return false;
    CamReplyDocument document;
    if (!parseReplyBody(reply, &document))
        return false;
    std::string result = document.lastChildText("result");
    if (Krv_lib_ptpip_Compare_NoCase(result, "ok") == 0) {
        std::string text = document.lastChildText("srcport");
        if (text.empty())
            return false;
        // Text that does not begin with a number gives 0, and so does a value outside 0 to 65535:
        // "70000" stores 0 and still returns true.
        long value = std::strtol(text.c_str(), nullptr, 10);
        *port = (value < 0 || value > 65535) ? 0 : static_cast<int32_t>(value);
        return true;
    }
    if (Krv_lib_ptpip_Compare_NoCase(result, "err_busy") == 0) {
        *port = 0;
        return true;
    }
    return false;
}

int Krv_lib_ptpip_Find_Text(std::string_view text, std::string_view pattern) {
    size_t at = text.find(pattern);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::vector<std::string> Krv_lib_ptpip_Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at the same position each time, and the loop below would
    // never end.
    if (separator.empty())
        return {std::string(text)};
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        if (at == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The rest after the last separator is a piece even when empty: "a,,b" split at "," gives "a",
    // "" and "b", and "a," gives "a" and "".
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string Krv_lib_ptpip_Trim(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isTrimmed(text[first]))
        ++first;
    while (last > first && isTrimmed(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

int Krv_lib_ptpip_Compare_NoCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = lower(a[i]);
        char y = lower(b[i]);
        // The order is taken on unsigned values, so bytes from 0x80 on sort after ASCII even where
        // char is signed.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // One text is a prefix of the other and the shorter sorts first: "ok" against "OKAY" gives -1.
    return a.size() < b.size() ? -1 : 1;
}

std::string Krv_lib_ptpip_Url_Encode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, a byte from 0x80 on would be negative and pass for a control
        // character.
        auto c = static_cast<unsigned char>(ch);
        if (needsEncoding(c)) {
            out += '%';
            // For "/", 0x2F, the high half 2 and the low half 15 give "%2F".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

bool Krv_lib_ptpip_Url_Encode(const char* text, char* out, size_t outSize) {
    if (out == nullptr || outSize == 0)
        return false;
    // Emptied before text is read, so the failure below leaves "", and text must not lie in the
    // same buffer.
    out[0] = '\0';
    if (text == nullptr)
        return true;
    std::string encoded = Krv_lib_ptpip_Url_Encode(std::string_view(text));
    // The terminator needs room too: "a b" becomes "a%20b", five characters, so outSize must be at
    // least 6.
    if (encoded.size() + 1 > outSize)
        return false;
    std::memcpy(out, encoded.c_str(), encoded.size() + 1);
    return true;
}

}  // namespace krv::ptpip
