// The control codes sent with operation 0x9416 carry their parameters as a data-out payload:
// {u32 code, u32 payload length, payload}. This table gives each code's payload length and how
// the control record's parameters are packed into it; a code that is not listed goes with a
// payload of length 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace krv::api {

enum class PayloadPacking : uint8_t {
    None,    // no payload
    Bits16,  // each parameter in order as its low 16 bits
    Bits32,  // each parameter in order, whole
};

struct RecCtrlPayload {
    uint32_t code;
    uint32_t length;  // payload bytes
    PayloadPacking packing;
};

inline constexpr std::array<RecCtrlPayload, 58> kRecCtrlPayloadTable = {{
    {0x03000026, 6, PayloadPacking::Bits16}, {0x03000027, 2, PayloadPacking::Bits16},
    {0x03000028, 4, PayloadPacking::Bits16}, {0x03000029, 4, PayloadPacking::Bits16},
    {0x0300002B, 8, PayloadPacking::Bits16}, {0x0300002C, 6, PayloadPacking::Bits16},
    {0x0300002D, 4, PayloadPacking::Bits16}, {0x03000051, 10, PayloadPacking::Bits16},
    {0x03000052, 6, PayloadPacking::Bits16}, {0x03000053, 4, PayloadPacking::Bits16},
    {0x03000056, 8, PayloadPacking::Bits16}, {0x03000081, 4, PayloadPacking::Bits16},
    {0x03000083, 6, PayloadPacking::Bits16}, {0x030000A1, 4, PayloadPacking::Bits16},
    {0x030000A2, 4, PayloadPacking::Bits16}, {0x03010011, 2, PayloadPacking::Bits16},
    {0x030000C1, 6, PayloadPacking::Bits16}, {0x030000C2, 4, PayloadPacking::Bits16},
    {0x030000C6, 4, PayloadPacking::Bits16}, {0x03010021, 2, PayloadPacking::Bits16},
    {0x03010022, 2, PayloadPacking::Bits16}, {0x09000023, 4, PayloadPacking::Bits16},
    {0x09000024, 4, PayloadPacking::Bits16}, {0x030000D1, 6, PayloadPacking::Bits16},
    {0x030000D2, 4, PayloadPacking::Bits16}, {0x030000D3, 4, PayloadPacking::Bits16},
    {0x030000D4, 2, PayloadPacking::Bits16}, {0x03000031, 4, PayloadPacking::Bits32},
    {0x03000092, 8, PayloadPacking::Bits32}, {0x0300002A, 0, PayloadPacking::None},
    {0x0300002E, 0, PayloadPacking::None},   {0x0300002F, 0, PayloadPacking::None},
    {0x03000032, 0, PayloadPacking::None},   {0x03000033, 0, PayloadPacking::None},
    {0x03000034, 0, PayloadPacking::None},   {0x03000035, 0, PayloadPacking::None},
    {0x03000036, 0, PayloadPacking::None},   {0x03000042, 0, PayloadPacking::None},
    {0x03000054, 0, PayloadPacking::None},   {0x03000055, 0, PayloadPacking::None},
    {0x03000082, 0, PayloadPacking::None},   {0x03000091, 0, PayloadPacking::None},
    {0x03000093, 0, PayloadPacking::None},   {0x030000A3, 0, PayloadPacking::None},
    {0x030000A4, 0, PayloadPacking::None},   {0x030000A5, 0, PayloadPacking::None},
    {0x030000B1, 0, PayloadPacking::None},   {0x030000B2, 0, PayloadPacking::None},
    {0x030000B3, 0, PayloadPacking::None},   {0x030000C3, 0, PayloadPacking::None},
    {0x030000C4, 0, PayloadPacking::None},   {0x030000C5, 0, PayloadPacking::None},
    {0x030000C7, 0, PayloadPacking::None},   {0x03010023, 0, PayloadPacking::None},
    {0x09000021, 0, PayloadPacking::None},   {0x09000022, 0, PayloadPacking::None},
    {0x030000D5, 0, PayloadPacking::None},   {0x030000D6, 0, PayloadPacking::None},
}};

// The row of `code`, if the table has one.
constexpr std::optional<RecCtrlPayload> findRecCtrlPayload(uint32_t code) {
    for (const RecCtrlPayload& row : kRecCtrlPayloadTable) {
        if (row.code == code)
            return row;
    }
    return std::nullopt;
}

}  // namespace krv::api
