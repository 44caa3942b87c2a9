// The records and values the wrappers build for the library, as pure functions.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include <krvptpif.h>

namespace karvotether {

// The PC name record from the name's own UTF-8 bytes: at most 255 of them, never ending inside
// a character, with the terminating zero; `len` is the number of bytes taken.
PtpipPcName makePcName(const QString& name);

// The library's debug-log mode from the preferences: 0 unless debugging is enabled, then the
// SDK debug type 1 (file) or 2 (debugger output), anything else 0.
uint32_t dbgLogMode(bool debugEnable, int sdkDbgType);

// The 132-byte event filter sent to a camera: u32 count, then up to 32 u32 ids; all zero, or
// for the AF events count 2 with 0x01000010 and 0x020001D0.
std::array<uint8_t, 132> eventFilterRecord(bool afEvents);

// A PTP string of the library as text.
QString textOf(const KRV_STRUCT_PTP_ARRAY_STRING& s);

}  // namespace karvotether
