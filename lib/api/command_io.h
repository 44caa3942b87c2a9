// The calling pattern every operation builder shares: fill the command record, take the data
// phase from the table, hand the phase's buffer to the dispatcher, read the response.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>

#include "core/command.h"
#include "krvptpif.h"

namespace krv::api {

// A zero-filled block; empty when the memory cannot be had, so that each routine can report
// the code its contract names (0x40006 or 0x70001) instead of an exception.
class Block {
public:
    // For a data-in block of which only the bytes that arrived are read: clearing a block of a
    // MiB would cost more than the small command that fills a few bytes of it.
    struct Uncleared {};

    Block() = default;
    explicit Block(size_t size)
        : data_(new (std::nothrow) uint8_t[size ? size : 1]()), size_(size) {
        if (!data_)
            size_ = 0;
    }
    Block(size_t size, Uncleared)
        : data_(new (std::nothrow) uint8_t[size ? size : 1]), size_(size) {
        if (!data_)
            size_ = 0;
    }
    explicit operator bool() const { return data_ != nullptr; }
    uint8_t* data() { return data_.get(); }
    const uint8_t* data() const { return data_.get(); }
    size_t size() const { return size_; }

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t size_ = 0;
};

struct Exchange {
    bool sent = false;  // the operation had a phase and reached the dispatcher
    bool ok = false;    // the dispatcher's result
    core::SendCmdResponse response{};
    uint32_t received = 0;  // data-in bytes that arrived (never more than the capacity)

    uint16_t code() const { return response.responseCode; }
    // R1: the dispatcher's result.
    bool r1() const { return ok; }
    // R2: R1 and response OK (a LAN 0x201E counts as failure).
    bool r2() const { return ok && response.responseCode == core::kRspOk; }
};

struct Operation {
    uint16_t opCode = 0;
    uint32_t params[5] = {};
    uint32_t paramCount = 0;

    Operation(uint16_t op, std::initializer_list<uint32_t> list) : opCode(op) {
        for (uint32_t p : list) {
            if (paramCount < 5)
                params[paramCount++] = p;
        }
    }
};

// The operation of a control record: its code as parameter 1, then at most four of its
// parameters (the record's count is clamped to what the command carries).
Operation controlOperation(uint16_t opCode, const KRV_STRUCT_REC_CTRL& record);

// Sends `op`. By the table's phase: data-in into `in` (capacity `inCapacity`), data-out of
// `outLength` bytes from `out`, or no data. An operation the table does not know is not sent
// (sent = false, no error code).
Exchange exchange(const Operation& op, const uint8_t* out, uint32_t outLength, uint8_t* in,
                  uint32_t inCapacity, const char* device_uuid);

inline Exchange exchangeNoData(const Operation& op, const char* device_uuid) {
    return exchange(op, nullptr, 0, nullptr, 0, device_uuid);
}
inline Exchange exchangeIn(const Operation& op, Block& in, const char* device_uuid) {
    return exchange(op, nullptr, 0, in.data(), uint32_t(in.size()), device_uuid);
}
inline Exchange exchangeOut(const Operation& op, const uint8_t* out, uint32_t length,
                            const char* device_uuid) {
    return exchange(op, out, length, nullptr, 0, device_uuid);
}

// The error of a failed object or dataset exchange: 0x40004 for busy, 0x40003 for any other
// response but OK (which leaves the error as the dispatcher set it). Sets `err` when given.
void reportResponseError(const Exchange& ex, int* err = nullptr);

}  // namespace krv::api
