/*
 * Describes control payloads in one map from code to length and word width, and decodes incoming
 * blocks against it. decodeControlPayload gets its shape through controlPayloadShape, the same
 * lookup callers can use. The map and the code list are built on first use and not changed
 * afterwards, so readers on several threads need no lock.
 */
#include "model/control_payloads.h"

#include <map>

#include "model/bytes.h"

namespace krv::sim {
namespace {

const std::map<uint32_t, ControlPayloadShape>& table() {
    static const std::map<uint32_t, ControlPayloadShape> shapes = [] {
        std::map<uint32_t, ControlPayloadShape> m;
        // 16-bit words: AF/AE settings, MF assist, zoom, AF area, the second AF/AE group,
        // lens focus drive, photo-style backup and restore, menu, live-view magnification.
        const std::pair<uint32_t, uint32_t> words16[] = {
            {0x03000026, 6}, {0x03000027, 2}, {0x03000028, 4}, {0x03000029, 4},
            {0x0300002B, 8}, {0x0300002C, 6}, {0x0300002D, 4}, {0x03000051, 10},
            {0x03000052, 6}, {0x03000053, 4}, {0x03000056, 8}, {0x03000081, 4},
            {0x03000083, 6}, {0x030000A1, 4}, {0x030000A2, 4}, {0x03010011, 2},
            {0x030000C1, 6}, {0x030000C2, 4}, {0x030000C6, 4}, {0x03010021, 2},
            {0x03010022, 2}, {0x09000023, 4}, {0x09000024, 4}, {0x030000D1, 6},
            {0x030000D2, 4}, {0x030000D3, 4}, {0x030000D4, 2},
        };
        // Lengths are in bytes, not words: 0x03000026 with length 6 and width 2 carries three
        // parameters.
        for (auto [code, length] : words16)
            m[code] = {length, 2};
        // 32-bit words: the 4K burst setting and the white set at a point (X, Y).
        m[0x03000031] = {4, 4};
        m[0x03000092] = {8, 4};
        // No payload.
        const uint32_t none[] = {
            0x0300002A, 0x0300002E, 0x0300002F, 0x03000032, 0x03000033, 0x03000034,
            0x03000035, 0x03000036, 0x03000042, 0x03000054, 0x03000055, 0x03000082,
            0x03000091, 0x03000093, 0x030000A3, 0x030000A4, 0x030000A5, 0x030000B1,
            0x030000B2, 0x030000B3, 0x030000C3, 0x030000C4, 0x030000C5, 0x030000C7,
            0x03010023, 0x09000021, 0x09000022, 0x030000D5, 0x030000D6,
        };
        // A lookup gives {0, 0} for an absent code too, so these entries matter only for the list
        // from controlPayloadCodes.
        for (uint32_t code : none)
            m[code] = {0, 0};
        return m;
    }();
    return shapes;
}

}  // namespace

ControlPayloadShape controlPayloadShape(uint32_t code) {
    auto it = table().find(code);
    return it == table().end() ? ControlPayloadShape{} : it->second;
}

const std::vector<uint32_t>& controlPayloadCodes() {
    // The map's order makes this list ascending and free of duplicates.
    static const std::vector<uint32_t> codes = [] {
        std::vector<uint32_t> list;
        for (const auto& [code, shape] : table())
            list.push_back(code);
        return list;
    }();
    return codes;
}

std::optional<ControlRecord> decodeControlPayload(uint32_t code, const std::vector<uint8_t>& data) {
    const ControlPayloadShape shape = controlPayloadShape(code);
    // The size comes first so that neither getU32 reads past a short block. For 0x03000026 the
    // block must be 8 + 6 = 14 bytes.
    if (data.size() != 8 + size_t(shape.length) || getU32(data.data()) != code ||
        getU32(data.data() + 4) != shape.length)
        return std::nullopt;
    ControlRecord record{code, {}};
    // Width 0 has to end the loop, since at would not advance. Length 6 with width 2 reads at 0, 2
    // and 4.
    for (uint32_t at = 0; shape.width != 0 && at + shape.width <= shape.length; at += shape.width) {
        const uint8_t* p = data.data() + 8 + at;
        record.params.push_back(shape.width == 2 ? getU16(p) : getU32(p));
    }
    return record;
}

}  // namespace krv::sim
