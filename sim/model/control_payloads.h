// The control codes the camera takes with operation 0x9416 and how their parameters arrive in
// the data-out block {u32 code, u32 payload length, payload}: as 16-bit words, as 32-bit words
// or not at all. The camera's own copy of the table, written from its side.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace krv::sim {

struct ControlPayloadShape {
    uint32_t length = 0;  // payload bytes
    uint32_t width = 0;   // bytes per parameter: 2, 4, or 0 for none
};

// The shape of `code`'s payload; codes outside the table carry none.
ControlPayloadShape controlPayloadShape(uint32_t code);
// The codes the table lists.
const std::vector<uint32_t>& controlPayloadCodes();

struct ControlRecord {
    uint32_t code = 0;
    std::vector<uint32_t> params;  // as decoded from the payload
};

// Decodes a 0x9416 data-out block sent with parameter 1 `code`; nothing when the block is not
// {code, the code's payload length, that many bytes}.
std::optional<ControlRecord> decodeControlPayload(uint32_t code, const std::vector<uint8_t>& data);

}  // namespace krv::sim
