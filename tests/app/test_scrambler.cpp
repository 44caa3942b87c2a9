// Password scrambling against hand-computed vectors: the camera checks these bytes exactly.
#include <gtest/gtest.h>

#include <array>

#include "shell/security/password_scrambler.h"
#include "shell/desktop/utilities.h"

using namespace karvotether;

namespace {

// Checks the scrambler's text, byte and key functions against literal results. The tables fix the
// exact output, its length and the key parsing, while small buffers show which arguments
// encryptData() refuses and that it can work in place. The last test runs the same text and key
// cases through Utilities and checks the password limit.
struct TextCase {
    const char* name;
    QString text;
    quint32 key;
    QString expected;
};

}  // namespace

TEST(Scrambler, EncryptedTextVectors) {
    const QString a30(30, QLatin1Char('a'));
    // With key 0x12345678 "abcde" is padded to 61 62 63 64 65 FF FF FF. The second group reversed
    // is FF FF FF 65, and XOR with 78 56 34 12 gives 87 A9 CB 77.
    const TextCase cases[] = {
        {"empty", QString(), 0x12345678, QString()},
        // Key 0: padded block with each group reversed; the pad byte comes first.
        {"three letters key 0", QStringLiteral("abc"), 0, QStringLiteral("FF636261")},
        {"one byte", QStringLiteral("a"), 0, QStringLiteral("FFFFFF61")},
        {"four bytes key 0", QStringLiteral("abcd"), 0, QStringLiteral("64636261")},
        {"five bytes key 0", QStringLiteral("abcde"), 0, QStringLiteral("64636261FFFFFF65")},
        // 64^78 61^12 etc.: out0 = in3^k0, out1 = in2^k1, out2 = in1^k2, out3 = in0^k3, with
        // the key's bytes least significant first (78 56 34 12).
        {"four bytes keyed", QStringLiteral("abcd"), 0x12345678, QStringLiteral("1C355673")},
        {"five bytes keyed", QStringLiteral("abcde"), 0x12345678,
         QStringLiteral("1C35567387A9CB77")},
        {"upper case differs", QStringLiteral("Abcd"), 0x12345678, QStringLiteral("1C355653")},
        {"stops at NUL", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), 0,
         QStringLiteral("FFFF6261")},
        // 30 ASCII bytes then a 2-byte character: cutting at 31 bytes would split it.
        {"cut at a character boundary", a30 + QStringLiteral("\u00e9"), 0,
         QStringLiteral("61616161").repeated(7) + QStringLiteral("FFFF6161")},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(scrambler::encryptedText(c.text, c.key), c.expected) << c.name;
    }
}

TEST(Scrambler, OutputLengthFollowsPaddedBlock) {
    // The length is rounded up to a multiple of 4 and each byte gives two digits: 5 becomes 8
    // bytes and 16 digits. Texts of 32 and 40 bytes are first cut to 31, so they stay at 64.
    const struct {
        int bytes;
        int hexChars;
    } cases[] = {{0, 0}, {1, 8}, {4, 8}, {5, 16}, {8, 16}, {29, 64}, {31, 64}, {32, 64}, {40, 64}};
    for (const auto& c : cases) {
        const QString text(c.bytes, QLatin1Char('x'));
        EXPECT_EQ(scrambler::encryptedText(text, 0xA5A5A5A5).size(), c.hexChars) << c.bytes;
    }
}

TEST(Scrambler, EncryptDataRefusesBadArguments) {
    std::array<uchar, 8> in = {1, 2, 3, 4, 5, 6, 7, 8};
    std::array<uchar, 8> out;
    // A filler that shows whether a call wrote anything. Length 6 is no multiple of 4 and must be
    // refused with the output untouched; length 0 succeeds but writes nothing.
    out.fill(0xEE);
    const std::array<uchar, 4> key = {0, 0, 0, 0};
    EXPECT_FALSE(scrambler::encryptData(in.data(), out.data(), 6, key.data()));
    for (uchar b : out)
        EXPECT_EQ(b, 0xEE);
    EXPECT_FALSE(scrambler::encryptData(nullptr, out.data(), 4, key.data()));
    EXPECT_FALSE(scrambler::encryptData(in.data(), nullptr, 4, key.data()));
    EXPECT_FALSE(scrambler::encryptData(in.data(), out.data(), 4, nullptr));
    EXPECT_TRUE(scrambler::encryptData(in.data(), out.data(), 0, key.data()));
    EXPECT_EQ(out[0], 0xEE);
}

TEST(Scrambler, EncryptDataInPlaceEqualsSeparate) {
    std::array<uchar, 8> data = {1, 2, 3, 4, 5, 6, 7, 8};
    std::array<uchar, 8> separate;
    const std::array<uchar, 4> key = {0x10, 0x20, 0x30, 0x40};
    // Must run before the in-place call, which overwrites its own input.
    ASSERT_TRUE(scrambler::encryptData(data.data(), separate.data(), 8, key.data()));
    ASSERT_TRUE(scrambler::encryptData(data.data(), data.data(), 8, key.data()));
    EXPECT_EQ(data, separate);
    // The first group 01 02 03 04 is reversed to 04 03 02 01 and XORed with 10 20 30 40, giving 14
    // 23 32 41.
    const std::array<uchar, 8> expected = {0x14, 0x23, 0x32, 0x41, 0x18, 0x27, 0x36, 0x45};
    EXPECT_EQ(data, expected);
}

// The last `length` characters are read as hexadecimal; a length of -1 or beyond the text takes
// all of it. Unreadable or oversized input gives 0.
TEST(Scrambler, KeyFromString) {
    const struct {
        const char* text;
        int length;
        quint32 expected;
    } cases[] = {
        {"xx12345678", 8, 0x12345678u},
        {"ABC", 10, 0xABCu},
        {"abc", -1, 0xABCu},
        {"FFFFFFFF", 8, 0xFFFFFFFFu},
        {"12G45678", 8, 0},
        {"123456789", 9, 0},  // more than 32 bits
        {"AABBCCDDEEFF", 8, 0xCCDDEEFFu},
        {"AA:BB:CC:DD:EE:FF", 8, 0},  // separators: no key
        {"", 8, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scrambler::keyFromString(QString::fromLatin1(c.text), c.length), c.expected)
            << c.text;
    }
}

TEST(Scrambler, UtilitiesForwardsAndPasswordLimit) {
    Utilities u;
    EXPECT_EQ(u.getEncryptedData(QStringLiteral("abc"), 0), QStringLiteral("FF636261"));
    EXPECT_EQ(u.getEncryptionKeyFromString(QStringLiteral("xx12345678"), 8), 0x12345678u);
    EXPECT_TRUE(scrambler::passwordFits(QString(31, QLatin1Char('a'))));
    EXPECT_FALSE(scrambler::passwordFits(QString(32, QLatin1Char('a'))));
    // This has 31 characters but 32 UTF-8 bytes, so the limit counts bytes.
    EXPECT_FALSE(scrambler::passwordFits(QString(30, QLatin1Char('a')) + QStringLiteral("\u00e9")));
}
