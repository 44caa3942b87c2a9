// Text tools of the network side: HTTP reply pieces, cam.cgi results, splitting, trimming,
// case-insensitive comparison and percent-encoding. Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv::ptpip {

// The value of the first header line containing "DATE:" (capitals only), without its first
// five characters, trimmed; empty when there is none or no blank line ends the headers.
std::string Krv_lib_ptpip_Get_Http_Date(std::string_view reply);
// The text after the first "\r\n\r\n"; empty when there is none.
std::string Krv_lib_ptpip_Get_Http_Body(std::string_view reply);
// The text of the body's last child element "result"; empty when the body does not parse.
std::string Krv_lib_ptpip_Result_Text(std::string_view reply);
// True when the body parses and its last child element "result" reads "ok" (ignoring case).
bool Krv_lib_ptpip_Check_Result_Ok(std::string_view reply);
// Result "ok" with a non-empty srcport: *port = its value, true. Result "err_busy": *port = 0,
// true. Anything else: false.
bool Krv_lib_ptpip_Parse_Lv_Src_Port(std::string_view reply, int32_t* port);
// Index of the first occurrence (case-sensitive), -1 when absent.
int Krv_lib_ptpip_Find_Text(std::string_view text, std::string_view pattern);
// The pieces between the separators, empty ones included; an empty separator gives the text.
std::vector<std::string> Krv_lib_ptpip_Split(std::string_view text, std::string_view separator);
// Without space, tab, vertical tab, CR and LF at both ends.
std::string Krv_lib_ptpip_Trim(std::string_view text);
// 0 when equal ignoring ASCII case.
int Krv_lib_ptpip_Compare_NoCase(std::string_view a, std::string_view b);

// Percent-encodes the reserved characters, every byte up to and including space, and 0x7F, so
// that no text can add lines or fields to a request; letters, digits, "-._\" and bytes from
// 0x80 on stay as they are.
std::string Krv_lib_ptpip_Url_Encode(std::string_view text);
// The same into a caller's buffer (3 × length + 1 is always enough); false when it does not
// fit, with `out` then holding "".
bool Krv_lib_ptpip_Url_Encode(const char* text, char* out, size_t outSize);

}  // namespace krv::ptpip
