/*
 * Turns the raw value bytes of single camera items into the fixed records that callers receive,
 * and takes apart the settings-file reply. The store functions get the item and the width of the
 * destination; those that need a minimum width test it before they write. Counts sent by the
 * camera are limited by what the item really holds and by the record's capacity. Settings data
 * takes two steps: parseSettingsDataReply leaves a pointer into the reply, and copySettingsData
 * copies from it, so the reply buffer must outlive both.
 */
#include "api/setting_parsers.h"

#include <algorithm>
#include <cstring>

#include "api/byte_reader.h"
#include "core/debug_log.h"
#include "krvptpif.h"

namespace krv::api {
namespace {

constexpr uint32_t kListHead = 6;  // count, entry size, further value

// Bytes one entry of the quality list takes on the wire for the size the camera announced.
uint32_t entryStride(uint32_t entrySize) {
    // Rounds up to one of three layouts: 17 gives 18, and 20 or 40 gives 24. A size of 0 gives 16,
    // so dividing by the stride can't divide by zero.
    return entrySize <= 16 ? 16 : entrySize <= 18 ? 18 : 24;
}

}  // namespace

bool storeMovQualityDisplay(const ItemView& item, uint8_t* value, uint32_t width) {
    constexpr uint32_t kAll = sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY);
    if (width < kAll)
        return false;
    // A 13-byte item gives 12 bytes, so the seventh flag is never half filled; a 5-byte item gives
    // 5. The rest keeps the zeros written below.
    const uint32_t taken = item.length >= kAll ? kAll : std::min<uint32_t>(item.length, kAll - 2);
    std::memset(value, 0, kAll);
    std::memcpy(value, item.value, taken);
    return true;
}

bool storeMovQualityList(const ItemView& item, uint8_t* value, uint32_t width) {
    if (width < sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST) || item.length < kListHead)
        return false;
    ByteReader reader(item.value, item.length);
    const uint32_t sent = reader.u16();
    const uint32_t entrySize = reader.u16();
    const uint32_t extra = reader.u16();
    const uint32_t stride = entryStride(entrySize);
    // Only whole entries count: a 46-byte item with stride 16 has 40 bytes after its head, which
    // makes 2 entries, and the last 8 bytes are ignored. If the camera announced 3, `kept` becomes
    // 2.
    const uint32_t held = (item.length - kListHead) / stride;
    const uint32_t kept = std::min({sent, held, kMovQualityMax});

    // Filled in place: the record is too large to build on the stack.
    std::memset(value, 0, sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST));
    putU16(value, uint16_t(kept));
    putU16(value + 2, uint16_t(entrySize));
    putU16(value + 4, uint16_t(extra));
    for (uint32_t i = 0; i < kept; ++i) {
        ByteReader entry(item.value + kListHead + uint64_t(i) * stride, stride);
        KRV_STRUCT_MOV_QUALITY_DETAIL d{};
        d.quality_id = entry.u16();
        d.frame_rate = entry.u32();
        d.pixels = entry.u16();
        d.compression = entry.u16();
        d.bit_rate = entry.u16();
        d.vfr = entry.u16();
        d.hlg = entry.u16();
        // The choice follows the stride, not the announced size. The fields above take 16 bytes,
        // sq brings that to 18 and the last three to 24. Where they are missing, sd and cfexpress
        // default to 1, while sq and ssd default to 0.
        d.sq = stride >= 18 ? entry.u16() : 0;
        d.ssd = stride == 24 ? entry.u16() : 0;
        d.sd = stride == 24 ? entry.u16() : 1;
        d.cfexpress = stride == 24 ? entry.u16() : 1;
        std::memcpy(value + offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST, entries) + i * sizeof d,
                    &d, sizeof d);
    }
    return true;
}

bool storeU16OrZero(const ItemView& item, uint8_t* value, uint32_t width) {
    if (width < 2)
        return false;
    // A short item still counts as success and overwrites the slot with 0; only a slot narrower
    // than two bytes is refused.
    putU16(value, item.length >= 2 ? getU16(item.value) : 0);
    return true;
}

bool storeFnLists(const ItemView& item, uint8_t* value, uint32_t width) {
    // `value` points behind the record's item head, so the head is taken off the size to be
    // cleared.
    constexpr uint32_t kValueBytes = sizeof(KRV_STRUCT_SETUPCONFIG_FN) - kItemHeadSize;
    if (width < kValueBytes)
        return false;
    std::memset(value, 0, kValueBytes);
    ByteReader reader(item.value, item.length);
    // Each list: its count as sent, then that many values; what lies past the item is absent.
    auto list = [&](uint8_t* out) {
        const uint32_t sent = reader.u16();
        const uint32_t held = uint32_t(reader.remaining() / 2);
        const uint32_t kept = std::min({sent, held, kFnListMax});
        putU16(out, uint16_t(kept));
        for (uint32_t i = 0; i < kept; ++i)
            putU16(out + 2 + 2 * i, reader.u16());
        // With 30 values sent and present, 21 are kept and 18 bytes skipped, so the next count is
        // read at byte 2 + 60 = 62.
        reader.skip(uint64_t(sent - kept) * 2);  // the next count stands after all it sent
    };
    list(value);
    // The second list has a fixed place in the record, byte 44, however few values the first one
    // kept.
    list(value + 2 + 2 * kFnListMax);
    return true;
}

bool storeAsSent(const ItemView& item, uint8_t* value, uint32_t width) {
    // Slot bytes beyond a shorter item are left as they were; nothing is cleared here.
    std::memcpy(value, item.value, std::min(item.length, width));
    return true;
}

bool storeIndividualId(const ItemView& item, uint8_t* value, uint32_t width) {
    // The log line below may read 33 bytes from the slot, so a narrower one is refused.
    if (width < kIndividualIdSize)
        return false;
    const uint32_t taken = std::min({item.length, width, kIndividualIdSize});
    std::memcpy(value, item.value, taken);
    static const char kName[] = "KrvExt_GetBody_SettingInfo_Individual_Id_from_Buf";
    Krv_lib_dbg_Printf("ENTER %s\r\n", kName);
    // The id need not end in a zero byte: never more than its 33 bytes.
    Krv_lib_dbg_Printf("%s INDIVIDUAL_ID=%.33s\r\n", kName, reinterpret_cast<const char*>(value));
    return true;
}

// Use `out` only after Ok, since an earlier item may already be stored there when a later one is
// refused. An empty reply is Ok and leaves `out` untouched, which callers can recognise by a tag
// of 0.
SettingsDataRead parseSettingsDataReply(const uint8_t* reply, uint32_t received,
                                        SettingsData* out) {
    ByteReader reader(reply, received);
    while (reader.remaining() != 0) {
        if (reader.remaining() < kItemHeadSize)
            return SettingsDataRead::Refused;
        const uint32_t tag = reader.u32();
        const uint32_t length = reader.u32();
        if (tag != kSettingsDataTag || length > reader.remaining())
            return SettingsDataRead::Refused;
        SettingsData item;
        item.tag = tag;
        item.length = length;
        if (length != 0) {
            if (length < 4)
                return SettingsDataRead::LengthTooLarge;
            ByteReader value(reader.cursor(), length);
            item.dataLength = value.u32();
            // The check above keeps `length - 4` from wrapping. With length 10, a data length of 6
            // is accepted and 7 is not.
            if (item.dataLength > length - 4)
                return SettingsDataRead::LengthTooLarge;
            item.data = value.cursor();
        }
        // Steps by the item's length, not the data length, so spare bytes after the data don't
        // shift the next head.
        reader.skip(length);
        *out = item;
    }
    return SettingsDataRead::Ok;
}

bool copySettingsData(const SettingsData& data, uint8_t* buffer, uint32_t size) {
    if (buffer == nullptr || data.dataLength > size)
        return false;
    // Empty data may come with a null pointer, which memcpy must not be given.
    if (data.dataLength != 0)
        std::memcpy(buffer, data.data, data.dataLength);
    return true;
}

}  // namespace krv::api
