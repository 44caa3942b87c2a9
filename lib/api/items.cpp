/*
 * Writes one setting item: a head of tag and width, then the value's lowest bytes first.
 */
#include "api/items.h"

namespace krv::api {

uint32_t putItem(uint8_t* out, uint32_t tag, uint32_t width, uint32_t value) {
    putU32(out, tag);
    putU32(out + 4, width);
    // Width 2 and value 0x1234 give 34 12; a width above 4 would overrun the shift.
    for (uint32_t i = 0; i < width; ++i)
        out[kItemHeadSize + i] = uint8_t(value >> (8 * i));
    return kItemHeadSize + width;
}

}  // namespace krv::api
