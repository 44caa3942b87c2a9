// Builders of what a camera sends about its settings: runs of setting items and capability
// blobs. The simulator answers with them; unit tests build well-formed and broken replies with
// them. Overrides make inconsistent heads for the malformed cases.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace krv::sim {

// A run of setting items {tag, length, value}.
class ItemsBuilder {
public:
    ItemsBuilder& u16(uint32_t tag, uint16_t value);
    ItemsBuilder& u32(uint32_t tag, uint32_t value);
    // A pair item of two 16-bit halves, low half first on the wire.
    ItemsBuilder& pair16(uint32_t tag, uint16_t low, uint16_t high);
    // Any value bytes; `length` overrides the length field (for items that lie about it).
    ItemsBuilder& raw(uint32_t tag, const std::vector<uint8_t>& value,
                      std::optional<uint32_t> length = std::nullopt);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

struct CapaEntry {
    uint32_t id = 1;
    uint32_t dataType = 4;  // PTP data type: 1 INT8 ... 6 UINT32; 0xFFFF no value
    uint32_t form = 2;      // 1 range, 2 enumeration, other: no form data
    uint32_t current = 0;
    std::vector<uint32_t> values;         // form 2
    uint32_t min = 0, max = 0, step = 0;  // form 1
    uint32_t opaque[4] = {};
    std::optional<uint32_t> countOverride;   // announced count of values
    std::optional<uint32_t> lengthOverride;  // the entry's length word
};

struct CapaBlock {
    uint32_t subTag = 0;
    std::vector<CapaEntry> entries;
    std::optional<uint32_t> countWord;      // word @20 (entry count in its low 16 bits)
    std::optional<uint32_t> bytesOverride;  // word @24
};

struct CapaBlob {
    CapaBlob() = default;
    CapaBlob(std::vector<CapaBlock> list) : blocks(std::move(list)) {}

    std::vector<CapaBlock> blocks;
    std::optional<uint32_t> blockCountOverride;  // head word @20
    std::optional<uint32_t> bytesOverride;       // head word @24
    std::vector<uint8_t> build() const;
};

// Bytes of one value of a PTP data type (1, 2, 4; 0 for no value).
unsigned capaWidth(uint32_t dataType);
std::vector<uint8_t> buildCapaEntry(const CapaEntry& entry);

// An enumeration entry 1 of `type` with `values`, current value `current`.
CapaBlock enumBlock(uint32_t subTag, std::vector<uint32_t> values, uint32_t current = 0,
                    uint32_t type = 4);
CapaBlock rangeBlock(uint32_t subTag, uint32_t min, uint32_t max, uint32_t step,
                     uint32_t current = 0, uint32_t type = 4);

}  // namespace krv::sim
