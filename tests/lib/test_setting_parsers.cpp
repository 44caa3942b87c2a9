// The item parsers of the movie and setup families on hand-assembled bytes: the quality list
// with each entry size, the counts it cannot hold, the display flags, the Fn lists with counts
// past what the item holds, and the settings-file data of a 0x9421 reply.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "api/setting_parsers.h"
#include "krvptpif.h"

using namespace krv::api;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as the parsers read it. Bits above the lower 16 are dropped.
void le16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void le32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// The value of a 0x0600001A item: count, entry size, further value, then `entries` entries
// of `stride` bytes; entry i has id i + 1, frame rate 0x8000176A and every further word i + 2.
Bytes qualityList(uint32_t count, uint32_t entrySize, uint32_t entries, uint32_t stride) {
    // Announced count and size are separate from the entries laid out, so a case can make the head
    // disagree with its data, for example by announcing size 17 over entries of 18 bytes.
    Bytes b;
    le16(b, count);
    le16(b, entrySize);
    // The test looks for this word again in the list's extra field.
    le16(b, 0x55AA);
    for (uint32_t i = 0; i < entries; ++i) {
        Bytes e;
        le16(e, i + 1);
        le32(e, 0x8000176A);
        // After the id (2 bytes) and the frame rate (4 bytes), a 16-byte entry has room for five
        // words and a 24-byte one for nine. In the first entry each of them is 2.
        while (e.size() < stride)
            le16(e, i + 2);
        // Cuts the extra byte the loop adds when the stride is odd; the even strides used in this
        // test are left as they are.
        e.resize(stride);
        b.insert(b.end(), e.begin(), e.end());
    }
    return b;
}

// The view only points at the bytes, so the vector has to live until the parser returns. A
// temporary in the same call expression is long enough.
ItemView view(uint32_t tag, const Bytes& value) {
    return ItemView{tag, uint32_t(value.size()), value.data()};
}

}  // namespace

// The announced entry size selects both the step and the fields present. It is rounded up to 16,
// 18 or 24: size 17 steps 18, size 20 steps 24, and size 10 still steps 16. Fields an entry is too
// short for get fixed values: below 18 bytes SQ is 0, and below 24 SSD is 0 while SD and CFexpress
// are 1.
TEST(SettingParsers, QualityListEntrySizesAndCounts) {
    struct Case {
        const char* what;
        Bytes value;
        bool taken;
        // The smallest of the announced count, the whole entries in the value, and 1024. Two
        // 24-byte entries less one byte leave 47 bytes, which hold one entry.
        uint16_t count;                   // kept
        uint16_t sq, ssd, sd, cfexpress;  // of the first entry
        uint32_t lastFrameRate;           // of the last entry kept
    } cases[] = {
        {"16-byte entries: SQ 0, SSD 0, SD 1, CFexpress 1", qualityList(2, 16, 2, 16), true, 2, 0,
         0, 1, 1, 0x8000176A},
        {"18-byte entries: the camera's SQ", qualityList(2, 18, 2, 18), true, 2, 2, 0, 1, 1,
         0x8000176A},
        {"24-byte entries: all four", qualityList(2, 24, 2, 24), true, 2, 2, 2, 2, 2, 0x8000176A},
        {"size 17 steps 18", qualityList(2, 17, 2, 18), true, 2, 2, 0, 1, 1, 0x8000176A},
        {"size 10 steps 16", qualityList(2, 10, 2, 16), true, 2, 0, 0, 1, 1, 0x8000176A},
        {"size 20 steps 24", qualityList(2, 20, 2, 24), true, 2, 2, 2, 2, 2, 0x8000176A},
        {"count 0", qualityList(0, 24, 0, 24), true, 0, 0, 0, 0, 0, 0},
        {"a count past the item keeps what it holds", qualityList(40, 24, 3, 24), true, 3, 2, 2, 2,
         2, 0x8000176A},
        {"part of an entry is no entry",
         [] {
             Bytes b = qualityList(2, 24, 2, 24);
             b.resize(b.size() - 1);
             return b;
         }(),
         true, 1, 2, 2, 2, 2, 0x8000176A},
        {"more than 1024: the first 1024", qualityList(1100, 16, 1100, 16), true, 1024, 0, 0, 1, 1,
         0x8000176A},
        {"too short for its head", Bytes{2, 0, 24, 0}, false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
        // Filled with a non-zero pattern so that the zeros expected further down must have been
        // written by the parser itself.
        std::memset(list.get(), 0xCD, sizeof *list);
        const bool taken = storeMovQualityList(
            view(0x0600001A, c.value), reinterpret_cast<uint8_t*>(list.get()), sizeof *list);
        ASSERT_EQ(taken, c.taken);
        // A refused item promises nothing about the list's contents, so they are not looked at.
        if (!taken)
            continue;
        EXPECT_EQ(list->count, c.count);
        EXPECT_EQ(list->extra, 0x55AA);
        if (c.count == 0) {
            EXPECT_EQ(list->entries[0].quality_id, 0) << "nothing left over";
            continue;
        }
        const KRV_STRUCT_MOV_QUALITY_DETAIL& first = list->entries[0];
        EXPECT_EQ(first.quality_id, 1);
        EXPECT_EQ(first.frame_rate, 0x8000176Au);
        EXPECT_EQ(first.pixels, 2);
        EXPECT_EQ(first.hlg, 2);
        EXPECT_EQ(first.sq, c.sq);
        EXPECT_EQ(first.ssd, c.ssd);
        EXPECT_EQ(first.sd, c.sd);
        EXPECT_EQ(first.cfexpress, c.cfexpress);
        EXPECT_EQ(list->entries[c.count - 1].frame_rate, c.lastFrameRate);
        // Ids start at 1, so the last entry kept has an id equal to the count. With 1100 entries
        // sent, index 1023 holds id 1024. A wrong step between entries would show here even if the
        // first entry is right.
        EXPECT_EQ(list->entries[c.count - 1].quality_id, c.count);
        // With 1024 entries the list is full and has no following entry to check.
        if (c.count < 1024) {
            EXPECT_EQ(list->entries[c.count].quality_id, 0) << "the rest is zero";
        }
    }
}

// The flags are 16-bit words taken in order for as long as whole words remain. 13 bytes give six
// flags, as the odd last byte is no word; flags not sent are 0, and bytes past the seventh are
// ignored.
TEST(SettingParsers, DisplayFlagsOfEveryLength) {
    struct Case {
        const char* what;
        Bytes value;
        KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY flags;
    } cases[] = {
        {"14 bytes: all seven", {1, 0, 1, 0, 0, 0, 1, 0, 2, 0, 1, 0, 1, 0}, {1, 1, 0, 1, 2, 1, 1}},
        {"12 bytes: SQ 0", {1, 0, 1, 0, 0, 0, 1, 0, 2, 0, 1, 0}, {1, 1, 0, 1, 2, 1, 0}},
        {"13 bytes: the first six", {1, 0, 1, 0, 0, 0, 1, 0, 2, 0, 1, 0, 1}, {1, 1, 0, 1, 2, 1, 0}},
        {"4 bytes: what it holds", {1, 0, 1, 0}, {1, 1, 0, 0, 0, 0, 0}},
        {"16 bytes: seven, the rest ignored",
         {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 9, 9},
         {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY got;
        // The comparison below covers the whole struct, so a flag the parser leaves alone would
        // keep 0xEE and fail. Absent flags have to be set to zero explicitly.
        std::memset(&got, 0xEE, sizeof got);
        ASSERT_TRUE(storeMovQualityDisplay(view(0x06000019, c.value),
                                           reinterpret_cast<uint8_t*>(&got), sizeof got));
        EXPECT_EQ(std::memcmp(&got, &c.flags, sizeof got), 0);
    }
}

// Count B stands after the values of list A as sent, not after the 21 kept. For a count A of 30 it
// is at byte 2 + 60 = 62; looking behind the 21st value, at byte 44, would take a list value for
// the count.
TEST(SettingParsers, FnListsKeepTwentyOneAndFindCountBWhereTheCameraPutIt) {
    // The counts announced and the values written are set separately, so a list can claim more
    // than it holds. Without a count B the item ends after list A. Values start at 100 and 200,
    // which tells the lists apart: the 21st kept value of A is 120, of B 220.
    auto lists = [](uint32_t countA, uint32_t valuesA, std::optional<uint32_t> countB,
                    uint32_t valuesB) {
        Bytes b;
        le16(b, countA);
        for (uint32_t i = 0; i < valuesA; ++i)
            le16(b, 100 + i);
        if (countB) {
            le16(b, *countB);
            for (uint32_t i = 0; i < valuesB; ++i)
                le16(b, 200 + i);
        }
        return b;
    };
    struct Case {
        const char* what;
        Bytes value;
        uint16_t countA, lastA, countB, lastB;
    } cases[] = {
        {"five and three", lists(5, 5, 3, 3), 5, 104, 3, 202},
        {"count A of 30: 21 kept, count B after all 30", lists(30, 30, 2, 2), 21, 120, 2, 201},
        {"both past 21", lists(25, 25, 22, 22), 21, 120, 21, 220},
        {"count A past the item: no count B", lists(30, 10, std::nullopt, 0), 10, 109, 0, 0},
        {"count B past the item", lists(1, 1, 9, 4), 1, 100, 4, 203},
        {"count A 0", lists(0, 0, 2, 2), 0, 0, 2, 201},
        {"a single byte", Bytes{7}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KRV_STRUCT_SETUPCONFIG_FN fn;
        std::memset(&fn, 0xEE, sizeof fn);
        // The parser gets the part of the struct after its first 8 bytes, and the room shrinks by
        // the same amount.
        ASSERT_TRUE(storeFnLists(view(0x0800001A, c.value), reinterpret_cast<uint8_t*>(&fn) + 8,
                                 sizeof fn - 8));
        EXPECT_EQ(fn.count_a, c.countA);
        EXPECT_EQ(fn.count_b, c.countB);
        // With a count of 0 there is no last value, and the index count - 1 would lie before the
        // array.
        if (c.countA != 0) {
            EXPECT_EQ(fn.values_a[c.countA - 1], c.lastA);
        }
        if (c.countB != 0) {
            EXPECT_EQ(fn.values_b[c.countB - 1], c.lastB);
        }
        if (c.countA < 21) {
            EXPECT_EQ(fn.values_a[c.countA], 0) << "the rest is zero";
        }
    }
}

// These slots are smaller than what a camera may send, or get less than they need; both parsers
// accept the item and adapt it.
TEST(SettingParsers, ShortSlotsOfTheStatusItems) {
    const Bytes id = {'C', 'A', 'M', '-', '1'};
    uint8_t value[33] = {};  // the engine hands a zeroed slot
    ASSERT_TRUE(storeIndividualId(view(0x08000073, id), value, sizeof value));
    // Only five bytes were sent; the terminator that makes this readable as a string comes from
    // the zeros in the slot.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(value)), "CAM-1");
    // 40 bytes fill all 33 of the slot, so the last byte is an X and no terminator follows. Code
    // reading the id must limit itself to the slot size.
    Bytes longId(40, 'X');
    ASSERT_TRUE(storeIndividualId(view(0x08000073, longId), value, sizeof value));
    EXPECT_EQ(value[32], 'X') << "33 bytes, no more";

    uint8_t word[2] = {0xEE, 0xEE};
    // A lone byte is not taken as a low half: 7 reads as 0, not 7. With three bytes the first two
    // count, 7 + 1 * 256 = 0x107, and the third is ignored.
    ASSERT_TRUE(storeU16OrZero(view(0x0600001B, Bytes{7}), word, 2));
    EXPECT_EQ(word[0] | word[1] << 8, 0) << "one byte reads as 0";
    ASSERT_TRUE(storeU16OrZero(view(0x0600001B, Bytes{7, 1, 9}), word, 2));
    EXPECT_EQ(word[0] | word[1] << 8, 0x107);
}

TEST(SettingParsers, SettingsDataReply) {
    // The item's length covers the data-length word and the data behind it, so 100 bytes of data
    // make a length of 104. Length, data length and bytes written are independent here, and
    // without n the data-length word is left out.
    auto item = [](uint32_t tag, uint32_t length, std::optional<uint32_t> n, uint32_t bytes) {
        Bytes b;
        le32(b, tag);
        le32(b, length);
        if (n)
            le32(b, *n);
        for (uint32_t i = 0; i < bytes; ++i)
            b.push_back(uint8_t(i));
        return b;
    };
    // Two kinds of failure are kept apart. Refused is for a broken item structure or a foreign
    // tag, LengthTooLarge for a well-formed item whose inner data length does not fit: 101 in an
    // item of 104, which holds 4 + 100, or an item of 3 bytes without room for the word itself.
    struct Case {
        const char* what;
        Bytes reply;
        SettingsDataRead result;
        uint32_t dataLength;
    } cases[] = {
        {"100 bytes", item(0x080000A2, 104, 100, 100), SettingsDataRead::Ok, 100},
        {"an empty reply", {}, SettingsDataRead::Ok, 0},
        {"an item of length 0", item(0x080000A2, 0, std::nullopt, 0), SettingsDataRead::Ok, 0},
        {"a data length above the item's", item(0x080000A2, 104, 101, 100),
         SettingsDataRead::LengthTooLarge, 0},
        {"no room for the data length", item(0x080000A2, 3, std::nullopt, 3),
         SettingsDataRead::LengthTooLarge, 0},
        {"an item longer than the reply", item(0x080000A2, 204, 100, 100),
         SettingsDataRead::Refused, 0},
        {"another tag", item(0x080000A1, 104, 100, 100), SettingsDataRead::Refused, 0},
        {"an item head cut", Bytes{0xA2, 0, 0, 8, 4}, SettingsDataRead::Refused, 0},
        {"the data shorter than the item: the last item wins",
         [&] {
             // The first item holds 16 data bytes but claims only 3. The walk must step by the
             // item length of 20 to reach the second item; stepping by the data length would land
             // in the middle of the data.
             Bytes b = item(0x080000A2, 20, 3, 16);
             Bytes more = item(0x080000A2, 6, 2, 2);
             b.insert(b.end(), more.begin(), more.end());
             return b;
         }(),
         SettingsDataRead::Ok, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsData data;
        EXPECT_EQ(parseSettingsDataReply(c.reply.data(), uint32_t(c.reply.size()), &data),
                  c.result);
        if (c.result != SettingsDataRead::Ok)
            continue;
        EXPECT_EQ(data.dataLength, c.dataLength);
        if (c.dataLength != 0) {
            ASSERT_NE(data.data, nullptr);
            // The data is handed out as a pointer into the reply, not as a copy, so the reply
            // buffer has to outlive it.
            EXPECT_GE(data.data, c.reply.data());
            EXPECT_LE(data.data + data.dataLength, c.reply.data() + c.reply.size());
        }
    }
}
