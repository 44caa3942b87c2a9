/*
 * Turns three kinds of variable-length status items into fixed-size records, and gives an unfilled
 * shot-mode slot its default. Each store function first checks that the slot is wide enough,
 * limits the counts the camera sent, and overwrites the record's full size so that no old bytes
 * remain. A false return leaves the slot untouched.
 */
#include "api/item_lists.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "api/byte_reader.h"
#include "krvptpif.h"

namespace krv::api {

bool storeCardStatus(const ItemView& item, uint8_t* value, uint32_t width) {
    if (width < sizeof(KRV_STRUCT_CARD_STATUS))
        return false;
    ByteReader reader(item.value, item.length);
    KRV_STRUCT_CARD_STATUS cards{};
    // Limits the count before it indexes the array: 20 sent becomes 16. It is not lowered to what
    // arrived, so a count of 5 with three words keeps 5 and ends in two zeros.
    cards.count = uint16_t(std::min<uint32_t>(reader.u16(), kCardStatusMax));
    for (uint32_t i = 0; i < cards.count; ++i)
        cards.status[i] = reader.u16();  // past the item's end: 0
    std::memcpy(value, &cards, sizeof cards);
    return true;
}

bool storeDetailedFreeSpace(const ItemView& item, uint8_t* value, uint32_t width) {
    if (width < sizeof(KRV_STRUCT_DETAIL_FREE_SPACE))
        return false;
    ByteReader reader(item.value, item.length);
    const uint32_t sent = reader.u16();
    const uint32_t kept = std::min(sent, kFreeSpaceListMax);
    // Every list on the wire has `sent` values; the reader yields 0 once the item has ended.
    // (The record is packed: its lists are filled element by element, never through a
    // pointer.)
    auto list = [&](auto&& store) {
        for (uint32_t i = 0; i < kept; ++i)
            store(i, reader.u32());
        // Steps over the values that are not kept, so the next field is read from its true place:
        // with 20 sent and 16 kept, 4 * 4 = 16 bytes.
        reader.skip(uint64_t(sent - kept) * 4);
    };
    KRV_STRUCT_DETAIL_FREE_SPACE spaces{};
    spaces.count = uint16_t(kept);
    spaces.total1 = reader.u32();
    spaces.total2 = reader.u32();
    list([&](uint32_t i, uint32_t v) { spaces.list1[i] = v; });
    list([&](uint32_t i, uint32_t v) { spaces.list2[i] = v; });
    spaces.total3 = reader.u32();
    spaces.total4 = reader.u32();
    list([&](uint32_t i, uint32_t v) { spaces.list3[i] = v; });
    list([&](uint32_t i, uint32_t v) { spaces.list4[i] = v; });
    for (uint32_t i = 0; i < 4; ++i)
        spaces.values[i] = reader.u16();
    std::memcpy(value, &spaces, sizeof spaces);
    return true;
}

bool storeRecommendedImages(const ItemView& item, uint8_t* value, uint32_t width) {
    // The length test also keeps `item.length - 4` below from wrapping around.
    if (width < sizeof(KRV_STRUCT_LIVEVIEW_RECOM_IMG) || item.length < 4)
        return false;
    ByteReader reader(item.value, item.length);
    const uint32_t first = reader.u16();
    const uint32_t second = reader.u16();
    // Whole entries that arrived: 28 bytes hold (28 - 4) / 8 = 3. With a first count of 5 and a
    // second of 4, both are stored as 3, and the copy stays within the item.
    const uint32_t held = (item.length - 4) / sizeof(KRV_STRUCT_LIVEVIEW_TRANS_IMG);
    const uint32_t stored = std::min({first, kRecommendedImagesMax, held});
    std::memset(value, 0, sizeof(KRV_STRUCT_LIVEVIEW_RECOM_IMG));
    putU16(value, uint16_t(stored));
    putU16(value + 2, uint16_t(std::min(second, stored)));
    std::memcpy(value + 4, reader.cursor(), size_t(stored) * sizeof(KRV_STRUCT_LIVEVIEW_TRANS_IMG));
    return true;
}

void defaultShotMode(uint8_t* record) {
    uint8_t* slot = record + offsetof(KRV_STRUCT_REC_INFO, shot_mode);
    // A nonzero first word means that an item has filled the slot, which is then left alone.
    if (getU32(slot) != 0)
        return;
    putU32(slot, 0x1200001D);
    putU32(slot + 4, 2);
    putU16(slot + 8, 0xFFFF);
}

}  // namespace krv::api
