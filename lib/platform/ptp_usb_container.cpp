/*
 * Converts between PTP containers in memory and their little-endian bytes, without any input or
 * output of its own. Commands, responses and events are handled whole, while a data container gets
 * only its header here, so its payload need not be copied. Decoding checks lengths before it reads
 * parameters.
 */
#include "platform/ptp_usb_container.h"

#include "platform/byte_order.h"

namespace krv::platform::ptpusb {

std::vector<uint8_t> encodeBlock(const Block& block) {
    // Two parameters give 12 + 4 * 2 = 20 bytes, which is also the length field.
    const size_t count = block.params.size() < kMaxParams ? block.params.size() : kMaxParams;
    std::vector<uint8_t> out(kHeaderSize + 4 * count);
    putU32(out.data(), static_cast<uint32_t>(out.size()));
    putU16(out.data() + 4, block.type);
    putU16(out.data() + 6, block.code);
    putU32(out.data() + 8, block.transactionId);
    for (size_t i = 0; i < count; ++i)
        putU32(out.data() + kHeaderSize + 4 * i, block.params[i]);
    return out;
}

void encodeDataHeader(uint8_t (&out)[kHeaderSize], uint16_t code, uint32_t transactionId,
                      uint64_t payloadSize) {
    const uint64_t length = payloadSize + kHeaderSize;
    // A payload of 4294967282 bytes gives 0xFFFFFFFE, the largest length stated exactly; one byte
    // more gives the marker 0xFFFFFFFF.
    putU32(out, length > kMaxContainerLength ? 0xFFFFFFFFu : static_cast<uint32_t>(length));
    putU16(out + 4, kData);
    putU16(out + 6, code);
    putU32(out + 8, transactionId);
}

bool decodeHeader(const uint8_t* bytes, size_t size, Header& header) {
    if (bytes == nullptr || size < kHeaderSize)
        return false;
    header.length = getU32(bytes);
    header.type = getU16(bytes + 4);
    header.code = getU16(bytes + 6);
    header.transactionId = getU32(bytes + 8);
    return header.length >= kHeaderSize;
}

bool decodeBlock(const uint8_t* bytes, size_t size, Block& block, bool allowShort) {
    Header header;
    if (!decodeHeader(bytes, size, header))
        return false;
    // allowShort accepts missing bytes, never surplus ones.
    if (header.length != size && !(allowShort && header.length > size))
        return false;
    const size_t payload = size - kHeaderSize;
    if (payload % 4 != 0 || payload / 4 > kMaxParams)
        return false;
    // Written only after every check, so a failed decode leaves block unchanged.
    block.type = header.type;
    block.code = header.code;
    block.transactionId = header.transactionId;
    block.params.clear();
    for (size_t i = 0; i < payload / 4; ++i)
        block.params.push_back(getU32(bytes + kHeaderSize + 4 * i));
    return true;
}

}  // namespace krv::platform::ptpusb
