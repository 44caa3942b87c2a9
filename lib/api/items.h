// Setting items (tag, length, value) and the walk over a reply made of them.
//
// Every reply of a setting read is a run of items and nothing else. The walk fails on an item
// of length 0 and on an item (or item head) that runs past what arrived; what a tag the reader
// does not know does to the walk is the reader's choice (strict readers fail, lenient ones
// skip it). The walk succeeds only when the reply is consumed exactly.
#pragma once

#include <cstdint>
#include <utility>

#include "api/byte_reader.h"

namespace krv::api {

constexpr uint32_t kItemHeadSize = 8;

struct ItemView {
    uint32_t tag = 0;
    uint32_t length = 0;  // value bytes, all of which arrived
    const uint8_t* value = nullptr;
};

enum class WalkStop {
    Consumed,    // success: the reply was used up exactly
    ZeroLength,  // an item of length 0
    Overrun,     // an item or item head ran past the reply
    Refused,     // the reader refused an item (unknown tag in a strict reader, short item ...)
};

struct WalkResult {
    WalkStop stop = WalkStop::Consumed;
    uint32_t tag = 0;  // the tag of the item the walk stopped at
    bool ok() const { return stop == WalkStop::Consumed; }
};

// Calls `visit(const ItemView&) -> bool` for each item in order; a false return refuses it. An
// item of length 0 ends the walk unless `allowEmpty(tag)` accepts it (it is then visited).
template <typename AllowEmpty, typename Visit>
WalkResult walkItemsAllowingEmpty(const uint8_t* data, uint32_t received, AllowEmpty&& allowEmpty,
                                  Visit&& visit) {
    ByteReader reader(data, received);
    while (reader.remaining() != 0) {
        if (reader.remaining() < kItemHeadSize)
            return {WalkStop::Overrun, 0};
        ItemView item;
        item.tag = reader.u32();
        item.length = reader.u32();
        if (item.length == 0 && !allowEmpty(item.tag))
            return {WalkStop::ZeroLength, item.tag};
        if (item.length > reader.remaining())
            return {WalkStop::Overrun, item.tag};
        item.value = reader.cursor();
        reader.skip(item.length);
        if (!visit(static_cast<const ItemView&>(item)))
            return {WalkStop::Refused, item.tag};
    }
    return {};
}

// Calls `visit(const ItemView&) -> bool` for each item in order; a false return refuses it.
template <typename Visit>
WalkResult walkItems(const uint8_t* data, uint32_t received, Visit&& visit) {
    return walkItemsAllowingEmpty(
        data, received, [](uint32_t) { return false; }, std::forward<Visit>(visit));
}

// Writes an item {tag, length, value} of `width` value bytes (1, 2 or 4) at `out`; returns
// its size (8 + width).
uint32_t putItem(uint8_t* out, uint32_t tag, uint32_t width, uint32_t value);

}  // namespace krv::api
