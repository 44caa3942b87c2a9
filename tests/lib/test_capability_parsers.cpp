// The capability-blob parsers on blobs built byte by byte, whole and truncated.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "api/capability.h"
#include "model/blob_builder.h"

using namespace krv::sim;

namespace {

constexpr uint32_t kSub = 0x02000041;

// Keeps the bytes together with the head decoded from them. blob() only points into bytes, so its
// result must not be used after this object is gone or its bytes have changed.
struct Parsed {
    std::vector<uint8_t> bytes;
    TagCapabilityHead head;
    TagCapabilityBlob blob() const { return {bytes.data(), uint32_t(bytes.size())}; }
};

Parsed parse(std::vector<uint8_t> bytes) {
    Parsed p;
    p.bytes = std::move(bytes);
    // capaHeadFromBuffer gets no size, so the length is checked here. With fewer than 28 bytes the
    // head is not filled from the buffer, and the parser must reject the blob by its size.
    if (p.bytes.size() >= 28)
        p.head = capaHeadFromBuffer(p.bytes.data());
    return p;
}

// Consecutive numbers beginning at from: iota(3, 100) gives 100, 101, 102.
std::vector<uint32_t> iota(uint32_t n, uint32_t from = 0) {
    std::vector<uint32_t> v(n);
    for (uint32_t i = 0; i < n; ++i)
        v[i] = from + i;
    return v;
}

// The list starts zeroed, so after a failed or empty read its count is 0 and not a leftover.
KRV_STRUCT_CAPA_ENUM_LIST list16(const Parsed& p, uint32_t sub, bool* ok) {
    KRV_STRUCT_CAPA_ENUM_LIST out{};
    *ok = Krv_func_tag_capa_Get_Enum_List_from_buf(p.blob(), &p.head, sub, &out);
    return out;
}

}  // namespace

// The two readers differ in how they step. For type 6 the bytes of 0x12345678 are 78 56 34 12:
// Get_Enum_List moves four bytes per value and keeps the low half, 0x5678, while the entry reader
// takes two-byte words and gets 0x5678 and then 0x1234 from the same value.
TEST(CapabilityParsers, ListsByDataTypeAndWidth) {
    // type, values, expected 16-bit list via Get_Enum_List (empty: nothing written)
    struct Case {
        uint32_t type;
        std::vector<uint32_t> values;
        std::vector<uint16_t> list16;
        std::vector<uint16_t> entry16;  // Get_Enum_List_Entry: 2-byte reads whatever the type
    } cases[] = {
        {4, {0x0100, 0xFFFF}, {0x0100, 0xFFFF}, {0x0100, 0xFFFF}},
        {6, {0x12345678, 0xABCD0001}, {0x5678, 0x0001}, {0x5678, 0x1234}},
        {3, {0x8001, 0x7FFF}, {}, {0x8001, 0x7FFF}},
        {2, {0x11, 0x22}, {}, {0x2211, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Parsed p = parse(CapaBlob{{enumBlock(kSub, c.values, 7, c.type)}}.build());
        bool ok = false;
        auto l = list16(p, kSub, &ok);
        // Success even for types 3 and 2, for which this reader writes no values; the caller has
        // to look at the count.
        EXPECT_TRUE(ok);
        ASSERT_EQ(l.count, c.list16.size());
        for (size_t i = 0; i < c.list16.size(); ++i)
            EXPECT_EQ(l.values[i], c.list16[i]);
        EXPECT_EQ(l.valid, 0) << "parsers never set the flag";

        KRV_STRUCT_CAPA_ENUM_LIST e{};
        uint16_t current = 0;
        ASSERT_TRUE(Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(p.blob(), &p.head, kSub, 1, &e,
                                                                   &current));
        EXPECT_EQ(current, 7);
        // The byte-wide entry holds 2 bytes of values: one 16-bit word fits, not two.
        const size_t expectCount = c.type == 2 ? 1 : c.entry16.size();
        ASSERT_EQ(e.count, expectCount);
        for (size_t i = 0; i < expectCount; ++i)
            EXPECT_EQ(e.values[i], c.entry16[i]);
    }
}

TEST(CapabilityParsers, List32ReadsFourBytesWhateverTheType) {
    Parsed p = parse(CapaBlob{{enumBlock(kSub, {0x80000001, 2, 0xFFFFFFFF}, 0, 6)}}.build());
    KRV_STRUCT_CAPA_ENUM_LIST32 l{};
    ASSERT_TRUE(Krv_func_tag_capa_Get_Enum_List32_from_buf(p.blob(), &p.head, kSub, &l));
    ASSERT_EQ(l.count, 3);
    EXPECT_EQ(l.values[0], 0x80000001u) << "no sign extension";
    EXPECT_EQ(l.values[2], 0xFFFFFFFFu);
    // A UINT16 list of four values holds 8 bytes: read as 32-bit words, two.
    p = parse(CapaBlob{{enumBlock(kSub, {1, 2, 3, 4}, 0, 4)}}.build());
    // Cleared so that values of the first read cannot satisfy the checks on the second.
    l = {};
    ASSERT_TRUE(Krv_func_tag_capa_Get_Enum_List32_from_buf(p.blob(), &p.head, kSub, &l));
    ASSERT_EQ(l.count, 2);
    // The first two 16-bit values lie in memory as 01 00 02 00, which read as one little-endian
    // word is 0x00020001.
    EXPECT_EQ(l.values[0], 0x00020001u);
}

// The range record has 16-bit fields and the current value has 32 bits, so large limits lose their
// upper half: in the type 5 row, 0x10000 and 0x20000 both become 0.
TEST(CapabilityParsers, RangeAndCurrentValueWidths) {
    struct Case {
        uint32_t type;
        uint32_t min, max, step, current;
    } cases[] = {{1, 0x80, 0xFF, 1, 0x81}, {4, 0, 0xFFFF, 0x10, 0x20}, {5, 0x10000, 0x20000, 3, 7}};
    for (const auto& c : cases) {
        Parsed p = parse(
            CapaBlob{{rangeBlock(0x02000022, c.min, c.max, c.step, c.current, c.type)}}.build());
        KRV_STRUCT_CAPA_RANGE r{};
        ASSERT_TRUE(Krv_func_tag_capa_Get_Range_from_buf(p.blob(), &p.head, 0x02000022, 1, &r));
        EXPECT_EQ(r.min, uint16_t(c.min));
        EXPECT_EQ(r.max, uint16_t(c.max));
        EXPECT_EQ(r.step, uint16_t(c.step));
        uint32_t current = 0;
        ASSERT_TRUE(Krv_func_tag_capa_Get_CurrVal_from_buf(p.blob(), &p.head, &current));
        // In the type 1 row the byte 0x81 must come out as 0x81; extending its sign would give
        // 0xFFFFFF81.
        EXPECT_EQ(current, c.current) << "widened without sign extension";
    }
}

// The first entry has a type that carries no values, and the second has a form without list or
// range data. Both must still be found, with fields that have no data read as 0.
TEST(CapabilityParsers, NoValueTypeAndFormsWithoutData) {
    CapaEntry none;
    none.dataType = 0xFFFF;
    none.form = 2;
    none.values = {};
    CapaEntry other;
    other.id = 2;
    other.form = 9;
    other.current = 0x55;
    Parsed p = parse(CapaBlob{{CapaBlock{kSub, {none, other}, {}, {}}}}.build());
    uint32_t pos = 0;
    // The calls build on each other: the sub-tag gives the block's position, Copy_Head reads the
    // block's head there, and Decode_Entry needs both to look up an entry by its id.
    ASSERT_TRUE(Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(p.blob(), kSub, &p.head, &pos));
    TagCapabilityHead block;
    ASSERT_TRUE(Krv_func_tag_capa_Copy_Head(p.blob(), pos, &block));
    TagCapabilityEntry e;
    // The second entry is asked for first. It lies behind the one without values, so a wrong size
    // for that one would spoil the id, form and current value read here.
    ASSERT_TRUE(Krv_func_tag_capa_Decode_Entry(p.blob(), pos, &block, 2, &e));
    EXPECT_EQ(e.id, 2u);
    EXPECT_EQ(e.form, 9u);
    EXPECT_EQ(e.current, 0x55u);
    EXPECT_EQ(e.enumCount, 0u);
    ASSERT_TRUE(Krv_func_tag_capa_Decode_Entry(p.blob(), pos, &block, 1, &e));
    EXPECT_EQ(e.dataType, 0xFFFFu);
    EXPECT_EQ(e.current, 0u);
}

TEST(CapabilityParsers, MissingEntryIsSuccessWithZeros) {
    Parsed p = parse(CapaBlob{{enumBlock(kSub, {1, 2}, 1)}}.build());
    KRV_STRUCT_CAPA_ENUM_LIST l{};
    // Starts at 99, so a 0 afterwards shows that the parser wrote it. The range further down is
    // prefilled with 1, 2, 3 for the same reason.
    uint16_t current = 99;
    EXPECT_TRUE(
        Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(p.blob(), &p.head, kSub, 5, &l, &current));
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(current, 0);
    KRV_STRUCT_CAPA_RANGE r{1, 2, 3, 0, 0};
    EXPECT_TRUE(Krv_func_tag_capa_Get_Range_from_buf(p.blob(), &p.head, kSub, 5, &r));
    EXPECT_EQ(r.min + r.max + r.step, 0);
}

TEST(CapabilityParsers, OnlyThirtyBlocksAreSearched) {
    CapaBlob blob;
    for (uint32_t i = 0; i < 40; ++i)
        blob.blocks.push_back(enumBlock(0x02000100 + i, {i}));
    Parsed p = parse(blob.build());
    bool ok = false;
    // Blocks count from 0, so offset 29 is the last one inside the limit and offset 30 the first
    // one outside, although the blob really contains it.
    list16(p, 0x02000100 + 29, &ok);
    EXPECT_TRUE(ok) << "30th block";
    list16(p, 0x02000100 + 30, &ok);
    EXPECT_FALSE(ok) << "31st block";
    list16(p, 0x02000999, &ok);
    EXPECT_FALSE(ok) << "unknown sub-tag";
}

TEST(CapabilityParsers, ListsAreCutToFiveHundredTwelve) {
    Parsed p = parse(CapaBlob{{enumBlock(kSub, iota(600, 1))}}.build());
    bool ok = false;
    auto l = list16(p, kSub, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(l.count, 512);
    // The values run from 1 to 600, so 512 in the last place shows that the first 512 are kept and
    // the rest dropped.
    EXPECT_EQ(l.values[511], 512);
}

TEST(CapabilityParsers, LyingCountsAndLengthsStayInsideTheBlob) {
    // An announced count far beyond the values present: only the present ones are taken.
    CapaBlock overCount = enumBlock(kSub, {10, 20, 30});
    // Only the announced number changes; the bytes of the three values stay as they are.
    overCount.entries[0].countOverride = 0xFFFFFFFF;
    Parsed p = parse(CapaBlob{{overCount}}.build());
    bool ok = false;
    auto l = list16(p, kSub, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(l.count, 3);

    // An entry whose length runs past its block: missing, so count 0 with success.
    CapaBlock longEntry = enumBlock(kSub, {10, 20});
    // So close to the 32-bit limit that adding an offset of 16 or more wraps to a small number,
    // which a plain end-of-block comparison would accept.
    longEntry.entries[0].lengthOverride = 0xFFFFFFF0;
    p = parse(CapaBlob{{longEntry}}.build());
    l = list16(p, kSub, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(l.count, 0);

    // A block whose size wraps a 32-bit sum: the search stops instead of wrapping around.
    CapaBlock wrap = enumBlock(0x02000001, {1});
    wrap.bytesOverride = 0xFFFFFFF0;
    // The wanted block is present and intact behind the broken one. Not finding it shows that the
    // search ended there.
    p = parse(CapaBlob{{wrap, enumBlock(kSub, {5})}}.build());
    list16(p, kSub, &ok);
    EXPECT_FALSE(ok);

    // The block count of the head beyond what arrived, and a blob shorter than its head.
    CapaBlob many{{enumBlock(kSub, {1})}};
    many.blockCountOverride = 1000;
    p = parse(many.build());
    // The sub-tag is unknown on purpose: a match would end the search early, while this one makes
    // it go on until the bytes run out, long before 1000 blocks.
    list16(p, 0x02000777, &ok);
    EXPECT_FALSE(ok);
    p = parse({1, 2, 3});
    list16(p, kSub, &ok);
    EXPECT_FALSE(ok);
}

TEST(CapabilityParsers, EveryTruncationReadsNothingBeyondWhatArrived) {
    // The block with kSub comes last, so each shorter prefix cuts into it or loses it, and its
    // list read must fail for all of them.
    CapaBlob blob{{enumBlock(0x02000031, iota(20, 100), 3, 6),
                   rangeBlock(0x02000022, 1, 9, 1, 4, 6), enumBlock(kSub, iota(10, 1))}};
    const std::vector<uint8_t> full = blob.build();
    for (size_t n = 0; n <= full.size(); ++n) {
        // An exact-size heap copy so that ASan sees any read past `n`.
        std::unique_ptr<uint8_t[]> cut(new uint8_t[n ? n : 1]);
        std::memcpy(cut.get(), full.data(), n);
        TagCapabilityBlob b{cut.get(), uint32_t(n)};
        // Taken from the full bytes, not the cut ones, so the head still promises all the blocks
        // and the parsers have to rely on the blob's size.
        TagCapabilityHead head = capaHeadFromBuffer(full.data());
        KRV_STRUCT_CAPA_ENUM_LIST l{};
        KRV_STRUCT_CAPA_ENUM_LIST32 l32{};
        KRV_STRUCT_CAPA_RANGE r{};
        uint32_t cur = 0;
        bool okList = Krv_func_tag_capa_Get_Enum_List_from_buf(b, &head, kSub, &l);
        // The results of these three reads are not checked, because their blocks may be complete
        // in a longer prefix. They are here for the memory accesses they make.
        Krv_func_tag_capa_Get_Enum_List32_from_buf(b, &head, 0x02000031, &l32);
        Krv_func_tag_capa_Get_Range_from_buf(b, &head, 0x02000022, 1, &r);
        Krv_func_tag_capa_Get_CurrVal_from_buf(b, &head, &cur);
        if (n == full.size()) {
            EXPECT_TRUE(okList);
            EXPECT_EQ(l.count, 10);
        } else {
            EXPECT_FALSE(okList) << n << ": the last block is cut";
        }
    }
}
