// Items of the picture, movie and setup families whose value is more than bytes to copy: the
// movie quality list and its display flags, the shutter-speed/gain item, the Fn button lists,
// the setup information, the individual id, and the settings-file data of a 0x9421 reply.
// Pure functions over the bytes that arrived; whatever an item does not hold stays zero, and
// nothing past the item (or the reply) is read.
#pragma once

#include <cstdint>

#include "api/items.h"

namespace krv::api {

constexpr uint32_t kMovQualityMax = 1024;
constexpr uint32_t kFnListMax = 21;
constexpr uint32_t kIndividualIdSize = 33;
constexpr uint32_t kSettingsNameTag = 0x080000A1;
constexpr uint32_t kSettingsDataTag = 0x080000A2;

// 0x06000019 into KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY: all seven flags from an item of 14
// bytes or more, the first six from a shorter one (SQ 0; at most the bytes it holds).
bool storeMovQualityDisplay(const ItemView& item, uint8_t* value, uint32_t width);
// 0x0600001A into KRV_STRUCT_MOV_QUALITY_DETAIL_LIST: the count, entry size and further value
// as sent, then the entries the item holds (stepping 16, 18 or 24 bytes by the entry size;
// the fields a short entry lacks take their defaults). At most 1024 are kept and `count`
// becomes the number kept. Refuses an item too short for its three head words.
bool storeMovQualityList(const ItemView& item, uint8_t* value, uint32_t width);
// 0x0600001B: its 16-bit value when the item holds two bytes, else 0.
bool storeU16OrZero(const ItemView& item, uint8_t* value, uint32_t width);
// 0x0800001A into the value of KRV_STRUCT_SETUPCONFIG_FN: count A, its values, count B read
// where count A as sent puts it, its values; each list keeps at most 21 values and nothing
// past the item; the counts become the numbers kept.
bool storeFnLists(const ItemView& item, uint8_t* value, uint32_t width);
// Setup information items: as many of the slot's bytes as the item holds.
bool storeAsSent(const ItemView& item, uint8_t* value, uint32_t width);
// 0x08000073: at most 33 bytes of the id, logged as text of at most 33 characters.
bool storeIndividualId(const ItemView& item, uint8_t* value, uint32_t width);

// The data item of a 0x9421 reply: {0x080000A2, 4 + n, u32 n, n bytes}.
struct SettingsData {
    uint32_t tag = 0;
    uint32_t length = 0;            // the item's length
    uint32_t dataLength = 0;        // n; 0 for an item of length 0
    const uint8_t* data = nullptr;  // the n bytes inside the reply
};
enum class SettingsDataRead {
    Ok,
    Refused,         // another tag, or an item running past the reply
    LengthTooLarge,  // an item of 1 to 3 bytes, or a data length above the item's length - 4
};
// Every item must carry 0x080000A2; the last one wins. An item of length 0 is taken as empty.
SettingsDataRead parseSettingsDataReply(const uint8_t* reply, uint32_t received, SettingsData* out);
// Copies the data into `buffer` (`size` bytes) when there is a buffer that holds it; false,
// with nothing written, otherwise.
bool copySettingsData(const SettingsData& data, uint8_t* buffer, uint32_t size);

}  // namespace krv::api
