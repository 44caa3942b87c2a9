// PTP's USB container format (still-image class): a 12-byte header (u32 length, u16 type,
// u16 code, u32 transaction id) and a payload, little-endian. Shared by every USB pipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace krv::platform::ptpusb {

enum ContainerType : uint16_t { kCommand = 1, kData = 2, kResponse = 3, kEvent = 4 };

constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxParams = 5;
// A data container longer than this carries 0xFFFFFFFF as its length.
constexpr uint64_t kMaxContainerLength = 0xFFFFFFFEull;

struct Header {
    uint32_t length = 0;
    uint16_t type = 0;
    uint16_t code = 0;
    uint32_t transactionId = 0;
};

// A command, response or event: the header and up to five u32 parameters.
struct Block {
    uint16_t type = 0;
    uint16_t code = 0;
    uint32_t transactionId = 0;
    std::vector<uint32_t> params;
};

// Encodes a command, response or event container; parameters beyond five are not sent.
std::vector<uint8_t> encodeBlock(const Block& block);
// Writes the header of a data container of `payloadSize` bytes into `out`.
void encodeDataHeader(uint8_t (&out)[kHeaderSize], uint16_t code, uint32_t transactionId,
                      uint64_t payloadSize);
// Reads a header; false when fewer than 12 bytes are given or the length is below 12.
bool decodeHeader(const uint8_t* bytes, size_t size, Header& header);
// Decodes a whole command, response or event container of `size` bytes. False when the length
// field disagrees with `size` (events may be shorter than their length claims only when
// `allowShort`), the payload is not whole u32 words, or it holds more than five parameters.
bool decodeBlock(const uint8_t* bytes, size_t size, Block& block, bool allowShort = false);

}  // namespace krv::platform::ptpusb
