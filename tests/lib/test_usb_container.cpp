// PTP's USB container codec, shared by the libusb and the socket pipes.
#include <gtest/gtest.h>

#include "platform/ptp_usb_container.h"

using namespace krv::platform::ptpusb;

namespace {

TEST(UsbContainer, CommandRoundTrip) {
    Block block{kCommand, 0x9102, 7, {1, 2, 3}};
    std::vector<uint8_t> bytes = encodeBlock(block);
    // The size is the 12-byte header plus three 4-byte parameters, and the length field counts the
    // header too, so byte 0 holds 24.
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[0], 24);
    EXPECT_EQ(bytes[4], 1);
    // The code goes out low byte first: 0x9102 becomes 02 at offset 6 and 91 at offset 7.
    EXPECT_EQ(bytes[6], 0x02);
    EXPECT_EQ(bytes[7], 0x91);
    Block back;
    ASSERT_TRUE(decodeBlock(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.code, 0x9102);
    EXPECT_EQ(back.transactionId, 7u);
    EXPECT_EQ(back.params, (std::vector<uint32_t>{1, 2, 3}));
}

TEST(UsbContainer, AtMostFiveParametersGoOut) {
    Block block{kResponse, 0x2001, 1, {1, 2, 3, 4, 5, 6}};
    // Five parameters make 12 + 5 * 4 = 32 bytes; the sixth is dropped without an error.
    EXPECT_EQ(encodeBlock(block).size(), 32u);
}

TEST(UsbContainer, DataHeader) {
    uint8_t header[kHeaderSize];
    encodeDataHeader(header, 0x1001, 9, 100);
    Header h;
    ASSERT_TRUE(decodeHeader(header, sizeof header, h));
    EXPECT_EQ(h.length, 112u);
    EXPECT_EQ(h.type, kData);
    EXPECT_EQ(h.code, 0x1001);
    EXPECT_EQ(h.transactionId, 9u);
    // A payload of 2^32 bytes plus the header does not fit the 32-bit length field, which must
    // then hold 0xFFFFFFFF and not the wrapped value 12.
    encodeDataHeader(header, 0x1001, 9, 0x100000000ull);
    ASSERT_TRUE(decodeHeader(header, sizeof header, h));
    EXPECT_EQ(h.length, 0xFFFFFFFFu);
}

struct Malformed {
    const char* name;
    std::vector<uint8_t> bytes;
};

TEST(UsbContainer, MalformedBlocksAreRefused) {
    // The last two cases state their true size, so the length check alone cannot refuse them: 14
    // leaves half a word after the header, and 36 = 12 + 6 * 4 is one parameter too many.
    const std::vector<Malformed> cases = {
        {"short", {12, 0, 0, 0, 3, 0}},
        {"length below header", {8, 0, 0, 0, 3, 0, 1, 0x20, 0, 0, 0, 0}},
        {"length beyond bytes", {16, 0, 0, 0, 3, 0, 1, 0x20, 0, 0, 0, 0}},
        {"partial word", {14, 0, 0, 0, 3, 0, 1, 0x20, 0, 0, 0, 0, 1, 2}},
        {"six parameters",
         [] {
             std::vector<uint8_t> b(36, 0);
             b[0] = 36;
             b[4] = 3;
             return b;
         }()},
    };
    for (const Malformed& c : cases) {
        Block block;
        EXPECT_FALSE(decodeBlock(c.bytes.data(), c.bytes.size(), block)) << c.name;
    }
    Header h;
    EXPECT_FALSE(decodeHeader(nullptr, 12, h));
}

}  // namespace
