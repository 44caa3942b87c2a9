// Scrambling of LAN camera passwords. The camera expects exactly this form (byte-reversed
// groups of four XOR a 32-bit key taken from its own device description), so it must stay bit
// for bit as it is. It hides nothing from anyone who can read the key: treat its output as
// the secret itself (never log it; files holding it are owner-readable only).
#pragma once

#include <QString>

namespace karvotether::scrambler {

// Longest password text in UTF-8 bytes that fits the 32-byte block with its terminator.
inline constexpr int kMaxPasswordBytes = 31;

// True when `text` fits the block; callers refuse longer passwords before scrambling them.
bool passwordFits(const QString& text);

// Scrambles `size` bytes of `base` into `out` (may be the same buffer) with the four key bytes
// at `key`. False, writing nothing, for a null pointer or a size that is not a multiple of 4.
bool encryptData(const uchar* base, uchar* out, quint32 size, const uchar* key);

// Upper-case hexadecimal text of the scrambled, 0xFF-padded UTF-8 form of `data` (at most
// kMaxPasswordBytes bytes, cut at a character boundary and at the first NUL), with the key's
// bytes taken least significant first. An empty text gives an empty text.
QString encryptedText(const QString& data, quint32 key);

// The last `length` characters of `text` (all of them when length is negative or too large)
// read as hexadecimal; 0 when they are not hexadecimal or do not fit in 32 bits.
quint32 keyFromString(const QString& text, int length);

}  // namespace karvotether::scrambler
