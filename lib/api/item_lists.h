// Items of the status reads whose value is more than bytes to copy: the card status (a count
// and at most 16 words), the detailed free space (lists whose length the count on the wire
// gives) and the recommended live-view images (a counted list of 8-byte entries). Each takes
// one item, as it arrived, into its slot's value bytes; what the item does not hold stays
// zero. Pure functions over the item's bytes.
#pragma once

#include <cstdint>

#include "api/items.h"

namespace krv::api {

constexpr uint32_t kCardStatusMax = 16;
constexpr uint32_t kFreeSpaceListMax = 16;
constexpr uint32_t kRecommendedImagesMax = 1024;

// KRV_STRUCT_CARD_STATUS: the count (at most 16) and as many status words as the item holds.
bool storeCardStatus(const ItemView& item, uint8_t* value, uint32_t width);
// KRV_STRUCT_DETAIL_FREE_SPACE: each field found where the count as sent puts it; at most 16
// values of each list are kept, the count is kept at most 16.
bool storeDetailedFreeSpace(const ItemView& item, uint8_t* value, uint32_t width);
// KRV_STRUCT_LIVEVIEW_RECOM_IMG: the entries the item holds (at most 1024 and at most the
// first count); the first count becomes the number stored, the second at most that. Refuses
// an item too short for the two counts.
bool storeRecommendedImages(const ItemView& item, uint8_t* value, uint32_t width);

// Leaves the shot-mode slot of a KRV_STRUCT_REC_INFO that no item filled as {0x1200001D, 2,
// 0xFFFF}.
void defaultShotMode(uint8_t* record);

}  // namespace krv::api
