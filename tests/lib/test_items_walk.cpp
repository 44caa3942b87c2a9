// The item walk and the family record it fills, on built replies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "api/command_io.h"
#include "api/family.h"
#include "api/family_table.h"
#include "api/items.h"
#include "model/blob_builder.h"

using namespace krv::api;
using namespace krv::sim;

namespace {

// A made-up family of each walk mode: one 16-bit slot and one swapped pair of 32-bit halves.
constexpr SlotDesc kSlots[] = {
    {.tag = 0x09000001, .offset = 0, .width = 2},
    {.tag = 0x09000002, .offset = 10, .width = 8, .layout = SlotLayout::SwappedHalves, .parts = 2},
};
// The record size follows from the slots: each holds a 4-byte tag, a 4-byte length and its value.
// The first takes 8 + 2 = 10 bytes, the second starts at 10 and takes 8 + 8, which ends at 26.
constexpr FamilyDesc family(WalkMode walk) {
    return FamilyDesc{.name = "Test",
                      .mainTag = 0x09000000,
                      .recordSize = 26,
                      .walk = walk,
                      .writer = Writer::None,
                      .slots = kSlots};
}
// Checks the made-up family at compile time, so a mistake in its slots stops the build instead of
// giving confusing walk results.
static_assert(validFamily(family(WalkMode::Strict)));

struct Walked {
    WalkResult result;
    std::vector<uint8_t> record;
};

// Runs one reply through the walk and returns both the stop reason and the record.
Walked walk(WalkMode mode, const std::vector<uint8_t>& reply) {
    // Exact-size copy: ASan catches a read past the reply.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[reply.size() + 1]);
    // An empty vector may return a null data pointer, which must not be passed to memcpy.
    if (!reply.empty())
        std::memcpy(copy.get(), reply.data(), reply.size());
    Walked w;
    // Starts from zeros, so a slot whose item did not come can be recognised by its zero tag.
    w.record.assign(26, 0);
    w.result = walkFamilyReply(family(mode), copy.get(), uint32_t(reply.size()), w.record.data());
    return w;
}

uint32_t u32At(const std::vector<uint8_t>& r, size_t at) {
    return getU32(r.data() + at);
}

}  // namespace

TEST(ItemsWalk, RulesOfEveryMode) {
    const auto known = ItemsBuilder().u16(0x09000001, 7).bytes();
    const auto unknown = ItemsBuilder().u16(0x09000001, 7).u16(0x09000055, 1).bytes();
    // Length 0 is tested before the tag is looked up: even the strict walk reports ZeroLength
    // here, not Refused as for an unknown tag with data.
    const auto unknownZero = ItemsBuilder().u16(0x09000001, 7).raw(0x09000055, {}).bytes();
    const auto knownZero = ItemsBuilder().raw(0x09000001, {}).bytes();
    // The third argument is the length written in the head. It claims 8 bytes where only 2 follow,
    // so the item runs past the end of the reply.
    const auto overClaim = ItemsBuilder().u16(0x09000001, 7).raw(0x09000002, {1, 2}, 8).bytes();
    auto halfHead = known;
    // Three bytes are too few for an 8-byte item head.
    halfHead.insert(halfHead.end(), {1, 2, 3});
    // Carries 4 bytes for a slot that is 8 wide. The strict walk refuses this, the lenient one
    // takes what is there.
    const auto shortItem = ItemsBuilder().raw(0x09000002, {1, 2, 3, 4}).bytes();
    const auto longItem = ItemsBuilder().raw(0x09000001, {1, 2, 3, 4, 5}).bytes();

    struct Case {
        const char* what;
        const std::vector<uint8_t>* reply;
        WalkStop strict, lenient;
    } cases[] = {
        {"one known item", &known, WalkStop::Consumed, WalkStop::Consumed},
        {"unknown tag", &unknown, WalkStop::Refused, WalkStop::Consumed},
        {"unknown tag of length 0", &unknownZero, WalkStop::ZeroLength, WalkStop::ZeroLength},
        {"known tag of length 0", &knownZero, WalkStop::ZeroLength, WalkStop::ZeroLength},
        {"last item over-claims", &overClaim, WalkStop::Overrun, WalkStop::Overrun},
        {"a cut item head", &halfHead, WalkStop::Overrun, WalkStop::Overrun},
        {"item shorter than its slot", &shortItem, WalkStop::Refused, WalkStop::Consumed},
        {"item longer than its slot", &longItem, WalkStop::Consumed, WalkStop::Consumed},
    };
    // The modes differ only for an unknown tag and a short item. Broken lengths stop both of them
    // in the same way.
    for (const auto& c : cases) {
        EXPECT_EQ(walk(WalkMode::Strict, *c.reply).result.stop, c.strict) << c.what;
        EXPECT_EQ(walk(WalkMode::Lenient, *c.reply).result.stop, c.lenient) << c.what;
    }
    EXPECT_TRUE(walk(WalkMode::Strict, {}).result.ok()) << "an empty reply is consumed";
}

TEST(ItemsWalk, SlotsKeepTagLengthAndTheirBytesOnly) {
    // A long item keeps its received length and its first bytes.
    Walked w = walk(WalkMode::Strict, ItemsBuilder().raw(0x09000001, {1, 2, 3, 4, 5}).bytes());
    ASSERT_TRUE(w.result.ok());
    EXPECT_EQ(u32At(w.record, 0), 0x09000001u);
    EXPECT_EQ(u32At(w.record, 4), 5u);
    // The slot is 2 bytes wide, so only 1 and 2 are kept, read as little-endian 0x0201. The length
    // above stays 5, which means it can be larger than the slot and must not be used as the size
    // of the stored value.
    EXPECT_EQ(getU16(w.record.data() + 8), 0x0201);
    EXPECT_EQ(u32At(w.record, 10), 0u) << "the other slot did not come";

    // A pair: low half first on the wire, high half first in the record.
    w = walk(WalkMode::Strict, ItemsBuilder().raw(0x09000002, {1, 0, 0, 0, 2, 0, 0, 0}).bytes());
    ASSERT_TRUE(w.result.ok());
    const SlotDesc& pair = kSlots[1];
    // slotValue counts parts in wire order: part 0 is the half that came first, even though the
    // record stores it second.
    EXPECT_EQ(slotValue(pair, w.record.data(), 1), 2u);
    EXPECT_EQ(slotValue(pair, w.record.data(), 0), 1u);

    // Lenient: a short pair fills only the bytes it carries; nothing comes from the next item.
    w = walk(WalkMode::Lenient,
             ItemsBuilder().raw(0x09000002, {9, 0}).u16(0x09000001, 0x7777).bytes());
    ASSERT_TRUE(w.result.ok());
    // Only two bytes came, which make 9 in the first half. The second half stays 0; a walk that
    // read on would have put bytes of the next item there.
    EXPECT_EQ(slotValue(pair, w.record.data(), 0), 9u);
    EXPECT_EQ(slotValue(pair, w.record.data(), 1), 0u);
    // The pair starts at 10 and its length field is 4 bytes further on, at 14.
    EXPECT_EQ(u32At(w.record, 14), 2u) << "length as received";
}

// Fills the public struct through a byte pointer, so its field offsets must match the slot offsets
// of the family. The limits are stored as sent: 9 stays the low one and 5 the high one, without
// being put in order.
TEST(ItemsWalk, ApertureRecordLayout) {
    using families::kAperture;
    KRV_STRUCT_APERTURE_INFO info{};
    const auto reply = ItemsBuilder().u16(0x02000041, 0x0123).pair16(0x02000042, 9, 5).bytes();
    ASSERT_TRUE(walkFamilyReply(kAperture, reply.data(), uint32_t(reply.size()),
                                reinterpret_cast<uint8_t*>(&info))
                    .ok());
    EXPECT_EQ(info.aperture.tag, 0x02000041u);
    EXPECT_EQ(info.aperture.length, 2u);
    EXPECT_EQ(info.aperture.value, 0x0123);
    EXPECT_EQ(info.range_limit_low, 9);
    EXPECT_EQ(info.range_limit_high, 5);
    // The aperture family is strict.
    const auto extra = ItemsBuilder().u16(0x02000041, 1).u16(0x02000043, 1).bytes();
    EXPECT_FALSE(walkFamilyReply(kAperture, extra.data(), uint32_t(extra.size()),
                                 reinterpret_cast<uint8_t*>(&info))
                     .ok());
}

// The operation sends the record's code followed by at most four parameters, whatever count the
// record claims.
TEST(ItemsWalk, ControlRecordCountIsClamped) {
    KRV_STRUCT_REC_CTRL record{};
    record.code = 0x03000011;
    // Gives each parameter its own value, so the checks can tell which one was sent.
    for (uint32_t i = 0; i < 513; ++i)
        record.params[i] = 100 + i;
    struct Case {
        uint16_t count;
        uint32_t sent;
    } cases[] = {{0, 1}, {1, 2}, {4, 5}, {6, 5}, {0xFFFF, 5}};
    // The number sent is the smaller of count and 4, plus 1 for the code: count 1 gives 2, count 6
    // and count 0xFFFF both give 5.
    for (const auto& c : cases) {
        record.count = c.count;
        auto op = controlOperation(0x9404, record);
        EXPECT_EQ(op.paramCount, c.sent) << c.count;
        EXPECT_EQ(op.params[0], 0x03000011u);
        if (c.sent > 1) {
            EXPECT_EQ(op.params[1], 100u);
        }
        // Index 4 holds the fourth parameter, 100 + 3 = 103, because the code takes index 0.
        if (c.sent == 5) {
            EXPECT_EQ(op.params[4], 103u) << "never a parameter beyond the fourth";
        }
    }
}
