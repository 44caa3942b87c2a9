/*
 * Turns a password into the hexadecimal text sent to a camera, and reads the 32-bit key from a
 * text. encryptedText() cuts and pads the UTF-8 bytes, has encryptData() scramble them in place,
 * then writes them as hex. For "abc" and key 0x01020304 the padded bytes 61 62 63 FF become FB 60
 * 60 60.
 */
#include "shell/security/password_scrambler.h"

#include <QByteArray>

#include <array>

namespace karvotether::scrambler {

namespace {

constexpr int kBlockBytes = 32;

// Cuts UTF-8 text to at most `limit` bytes without splitting a character, then at its first NUL.
QByteArray cutUtf8(QByteArray utf8, int limit) {
    if (utf8.size() > limit) {
        qsizetype cut = limit;
        // A continuation byte (10xxxxxx) at the cut means a character would be split.
        while (cut > 0 && (uchar(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    const qsizetype nul = utf8.indexOf('\0');
    if (nul >= 0)
        utf8.truncate(nul);
    return utf8;
}

}  // namespace

// Counts bytes, not characters: 16 two-byte letters make 32 bytes and do not fit.
bool passwordFits(const QString& text) {
    return text.toUtf8().size() <= kMaxPasswordBytes;
}

bool encryptData(const uchar* base, uchar* out, quint32 size, const uchar* key) {
    if (base == nullptr || out == nullptr || key == nullptr || size % 4 != 0)
        return false;
    for (quint32 i = 0; i < size; i += 4) {
        // Read the whole group first so that scrambling in place works.
        const uchar in0 = base[i], in1 = base[i + 1], in2 = base[i + 2], in3 = base[i + 3];
        out[i] = in3 ^ key[0];
        out[i + 1] = in2 ^ key[1];
        out[i + 2] = in1 ^ key[2];
        out[i + 3] = in0 ^ key[3];
    }
    return true;
}

QString encryptedText(const QString& data, quint32 key) {
    const QByteArray plain = cutUtf8(data.toUtf8(), kMaxPasswordBytes);
    if (plain.isEmpty())
        return QString();
    // Rounds up to whole groups of four: 9 bytes give 12, and the longest text, 31, gives 32,
    // which just fills the block.
    const int padded = int((plain.size() + 3) / 4 * 4);
    std::array<uchar, kBlockBytes> block;
    block.fill(0xFF);
    std::copy(plain.begin(), plain.end(), block.begin());
    const std::array<uchar, 4> keyBytes = {uchar(key), uchar(key >> 8), uchar(key >> 16),
                                           uchar(key >> 24)};
    encryptData(block.data(), block.data(), quint32(padded), keyBytes.data());
    QString hex;
    hex.reserve(padded * 2);
    for (int i = 0; i < padded; ++i) {
        // The width of 2 with a '0' fill keeps leading zeros, so that each byte takes exactly two
        // digits.
        hex += QStringLiteral("%1").arg(uint(block[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return hex;
}

quint32 keyFromString(const QString& text, int length) {
    const QString digits = (length < 0 || length >= text.size()) ? text : text.right(length);
    bool ok = false;
    // Parsing into 64 bits lets a value above 32 bits be noticed and refused instead of wrapped.
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || value > 0xFFFFFFFFull)
        return 0;
    return quint32(value);
}

}  // namespace karvotether::scrambler
