/*
 * Serialises settings as runs of items and capability descriptions as nested blobs, all
 * little-endian. Each level of a blob is built body first, because its head announces the size of
 * what follows: entries go into blocks and blocks into the blob. Overrides change only the
 * announced numbers, never the bytes written.
 */
#include "model/blob_builder.h"

#include "model/byte_writer.h"

namespace krv::sim {

ItemsBuilder& ItemsBuilder::u16(uint32_t tag, uint16_t value) {
    return raw(tag, {uint8_t(value), uint8_t(value >> 8)});
}

ItemsBuilder& ItemsBuilder::u32(uint32_t tag, uint32_t value) {
    return raw(tag, ByteWriter().u32(value).take());
}

ItemsBuilder& ItemsBuilder::pair16(uint32_t tag, uint16_t low, uint16_t high) {
    return raw(tag, ByteWriter().u16(low).u16(high).take());
}

ItemsBuilder& ItemsBuilder::raw(uint32_t tag, const std::vector<uint8_t>& value,
                                std::optional<uint32_t> length) {
    ByteWriter w;
    // A u16 item with tag 0x02000111 and value 5 becomes 11 01 00 02, 02 00 00 00, 05 00.
    w.u32(tag).u32(length.value_or(uint32_t(value.size()))).raw(value);
    bytes_.insert(bytes_.end(), w.bytes().begin(), w.bytes().end());
    return *this;
}

unsigned capaWidth(uint32_t dataType) {
    // Only the low 16 bits select the type. Width 0 makes le() write nothing, so the entry has no
    // value bytes.
    switch (dataType & 0xFFFF) {
        case 1:
        case 2:
            return 1;
        case 3:
        case 4:
            return 2;
        case 5:
        case 6:
            return 4;
        default:
            return 0;
    }
}

std::vector<uint8_t> buildCapaEntry(const CapaEntry& e) {
    const unsigned width = capaWidth(e.dataType);
    ByteWriter body;
    for (uint32_t word : e.opaque)
        body.u32(word);
    // Type 4 with two values gives 16 opaque bytes, 8 for type and form, 2 for the current value,
    // 4 for the count and 4 of values: 34, or 42 with id and length.
    body.u32(e.dataType).u32(e.form).le(e.current, width);
    if (e.form == 2) {
        body.u32(e.countOverride.value_or(uint32_t(e.values.size())));
        for (uint32_t v : e.values)
            body.le(v, width);
    } else if (e.form == 1) {
        body.le(e.min, width).le(e.max, width).le(e.step, width);
    }
    ByteWriter w;
    w.u32(e.id).u32(e.lengthOverride.value_or(uint32_t(body.size()))).raw(body.bytes());
    return w.take();
}

std::vector<uint8_t> CapaBlob::build() const {
    ByteWriter body;
    for (const CapaBlock& block : blocks) {
        ByteWriter entries;
        for (const CapaEntry& e : block.entries)
            entries.raw(buildCapaEntry(e));
        // A block head takes 28 bytes, which the blob's size word includes; the blob's own head is
        // left out.
        body.u32(block.subTag).u32(0).u32(0).u32(0).u32(0);
        body.u32(block.countWord.value_or(uint32_t(block.entries.size())));
        body.u32(block.bytesOverride.value_or(uint32_t(entries.size())));
        body.raw(entries.bytes());
    }
    ByteWriter w;
    w.u32(0).u32(0).u32(0).u32(0).u32(0);
    w.u32(blockCountOverride.value_or(uint32_t(blocks.size())));
    w.u32(bytesOverride.value_or(uint32_t(body.size())));
    w.raw(body.bytes());
    return w.take();
}

CapaBlock enumBlock(uint32_t subTag, std::vector<uint32_t> values, uint32_t current,
                    uint32_t type) {
    CapaEntry e;
    e.dataType = type;
    e.form = 2;
    e.current = current;
    e.values = std::move(values);
    return CapaBlock{subTag, {e}, {}, {}};
}

CapaBlock rangeBlock(uint32_t subTag, uint32_t min, uint32_t max, uint32_t step, uint32_t current,
                     uint32_t type) {
    CapaEntry e;
    e.dataType = type;
    e.form = 1;
    e.current = current;
    e.min = min;
    e.max = max;
    e.step = step;
    return CapaBlock{subTag, {e}, {}, {}};
}

}  // namespace krv::sim
