// The AF information and AF-frame replies on byte fixtures: the AF-information walk with its
// face parser and counts, the AF-frame walk with its masked skip, and the AF-frame capability
// with its coupled flags.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "api/af_frame.h"
#include "api/af_info.h"
#include "api/family.h"
#include "api/family_table.h"
#include "model/blob_builder.h"
#include "model/byte_writer.h"

using namespace krv::api;
using namespace krv::api::families;
using krv::sim::ByteWriter;
using krv::sim::CapaBlob;
using krv::sim::CapaBlock;
using krv::sim::CapaEntry;
using krv::sim::ItemsBuilder;

namespace {

// The record lives on the heap and moves out with the result, so each test owns its own copy for
// as long as it reads the fields.
struct AfRead {
    bool ok = false;
    std::unique_ptr<KRV_STRUCT_AF_INFO> info = std::make_unique<KRV_STRUCT_AF_INFO>();
};

// Runs the parser on one whole reply. The record is zeroed first, so a slot that no item fills
// reads as 0; the check on the missing PDAF geometry counts on that.
AfRead parseAf(const std::vector<uint8_t>& reply) {
    AfRead r;
    std::memset(r.info.get(), 0, sizeof *r.info);
    r.ok = parseAfInfoReply(reply.data(), uint32_t(reply.size()), r.info.get());
    return r;
}

// The count word is followed by 315 state words. The first `ones` of them are 1, and after that
// every index divisible by 3 holds 2 and the others 0. With 20 ones, index 20 is 0 and index 21 is
// 2, so a count of all nonzero words would come out higher than 20.
std::vector<uint8_t> displayFrames(uint32_t count, uint32_t ones) {
    ByteWriter w;
    w.u32(count);
    for (uint32_t i = 0; i < 315; ++i)
        w.u32(i < ones ? 1 : (i % 3 == 0 ? 2 : 0));
    return w.take();
}

// Wire order: base X, Y, aspect, left eye X, Y, right eye X, Y, direction, count, 15 faces.
std::vector<uint8_t> faceItem(std::initializer_list<uint16_t> states, uint16_t direction) {
    ByteWriter w;
    // The count 99 is far above the 15 face records that follow, so a test can tell the copied
    // count from one worked out from the records.
    w.u16(10).u16(20).u16(30).u16(41).u16(42).u16(43).u16(44).u16(direction).u32(99);
    size_t n = 0;
    for (uint16_t state : states) {
        // Face n carries X 100 + n and its own index, so records that land in the wrong place show
        // up. One record takes 22 bytes on the wire.
        w.u32(uint32_t(100 + n)).u32(200).u16(16).u16(16).u16(1).u16(uint16_t(n)).u32(0).u16(state);
        ++n;
    }
    // n carries on from the loop above, so the item has 15 records when up to 15 states are given;
    // the padding has state 0.
    for (; n < 15; ++n)
        w.u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).u32(0).u16(0);
    return w.take();
}

// After the grid word each byte holds its own offset, which makes any shift in the copy visible. A
// length of 2 leaves only the grid word, as the loop then does not run.
std::vector<uint8_t> grid(uint32_t length) {
    ByteWriter w;
    w.u16(0x0A08);
    for (uint32_t i = 2; i < length; ++i)
        w.u8(uint8_t(i));
    return w.take();
}

}  // namespace

TEST(AfInformation, SlotsCountsAndTheFaceRecord) {
    const AfRead r = parseAf(ItemsBuilder()
                                 .u32(0x01000011, 7)
                                 .raw(0x01000012, displayFrames(12, 20))
                                 .raw(0x01000013, faceItem({0, 1, 2, 3}, 5))
                                 .u16(0x01000015, 3)
                                 .raw(0x0100001D, grid(2))
                                 .bytes());
    ASSERT_TRUE(r.ok);
    // The unary plus turns the field into a temporary value, so EXPECT_EQ binds its reference to
    // that and not to the member inside the record.
    EXPECT_EQ(+r.info->status.value, 7u);
    EXPECT_EQ(+r.info->disp_frame.count, 12u);  // as the camera said
    // The count word says 12 while 20 states are 1: the helper goes by the states and not by the
    // count.
    EXPECT_EQ(countDisplayedFrames(r.info->disp_frame), 20u);
    EXPECT_EQ(+r.info->face.count, 99u);
    // The states are 0, 1, 2, 3 and then zeros. Three of them are nonzero but two are counted, so
    // being nonzero does not make a face detected.
    EXPECT_EQ(countDetectedFaces(r.info->face), 2u);
    // The direction stands after the aspect in the record.
    EXPECT_EQ(+r.info->face.aspect, 30);
    EXPECT_EQ(+r.info->face.direction, 5);
    EXPECT_EQ(+r.info->face.left_eye_x, 41);
    EXPECT_EQ(+r.info->face.right_eye_y, 44);
    EXPECT_EQ(+r.info->face.faces[1].x, 101u);
    EXPECT_EQ(+r.info->face.faces[2].state, 2);
    EXPECT_EQ(+r.info->af_type.value, 3);
    EXPECT_EQ(+r.info->pdaf_grid, 0x0A08);
    EXPECT_EQ(+r.info->pdaf_geometry[0], 0u);  // a 2-byte grid item brings no geometry
}

// Each row is one reply with the verdict for the whole walk. An unknown tag is stepped over by its
// length, but a length of 0 fails the walk for known and unknown tags alike.
TEST(AfInformation, WalkRules) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        bool ok;
    } cases[] = {
        {"PDAF grid of 34 bytes", ItemsBuilder().raw(0x0100001D, grid(34)).bytes(), true},
        {"unknown tag of length 4",
         ItemsBuilder().u32(0x01000099, 1).u16(0x01000016, 2).bytes(), true},
        {"unknown tag of length 0", ItemsBuilder().raw(0x01000099, {}).u16(0x01000016, 2).bytes(),
         false},
        {"known item of length 0", ItemsBuilder().raw(0x01000016, {}).bytes(), false},
        {"item past the reply", ItemsBuilder().raw(0x01000011, {1, 2, 3, 4}, 9).bytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseAf(c.reply).ok, c.ok);
    }
    const AfRead full = parseAf(cases[0].reply);
    EXPECT_EQ(+full.info->pdaf_grid, 0x0A08);
    // Bytes 2 to 9 of the item hold the values 2 to 9; read as a little-endian 64-bit word they
    // give this number.
    EXPECT_EQ(+full.info->pdaf_geometry[0], 0x0908070605040302u);
    // The verdict alone would not show that the walk went on after the unknown tag; the item
    // behind it must have arrived as well.
    EXPECT_EQ(parseAf(cases[1].reply).info->eye_state.value, 2);
}

namespace {

struct FrameWalk {
    bool ok = false;
    // Zeroed at the start, so frames that the reply leaves out read as 0 in the capability tests.
    AfFrameInfo info{};
};

// The walk writes into the record as plain bytes at places taken from kAfFrame. The compiler
// cannot check that this table and AfFrameInfo agree, so they have to change together.
FrameWalk walkFrames(const std::vector<uint8_t>& reply) {
    FrameWalk w;
    w.ok = walkFamilyReply(kAfFrame, reply.data(), uint32_t(reply.size()),
                           reinterpret_cast<uint8_t*>(&w.info))
               .ok();
    return w;
}

// Twelve bytes. The width 30 and the value 5 are fixed, and the capability test reads both back.
std::vector<uint8_t> onePoint(uint16_t x, uint16_t y) {
    return ByteWriter().u16(x).u16(y).u16(30).u16(40).u16(5).u16(1).take();
}

}  // namespace

TEST(AfFrames, UnknownTagsAreSkippedOnlyUnderTheMask) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        bool ok;
    } cases[] = {
        {"D7 of length 0",
         ItemsBuilder().raw(0x020001D1, onePoint(100, 200)).raw(0x020001D7, {}).u16(0x020001D8, 9).bytes(),
         true},
        {"D7 of length 6",
         ItemsBuilder().raw(0x020001D7, {1, 2, 3, 4, 5, 6}).raw(0x020001D1, onePoint(100, 200)).bytes(),
         true},
        {"0x02000121", ItemsBuilder().raw(0x020001D1, onePoint(1, 2)).u16(0x02000121, 1).bytes(),
         false},
        {"D8 of length 0", ItemsBuilder().raw(0x020001D8, {}).bytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walkFrames(c.reply).ok, c.ok);
    }
    // The zero-length D7 item lies between D1 and D8, so the two values below show that the walk
    // kept its place on both sides of it.
    const FrameWalk w = walkFrames(cases[0].reply);
    uint32_t position = 0;
    std::memcpy(&position, w.info.one_point, 4);
    EXPECT_EQ(position, 0x00C80064u);  // X 100 in the low half, Y 200 in the high half
    EXPECT_EQ(+w.info.face_size.value, 9);
}

namespace {

// Sets the form to 1; the list helper leaves the form at its default, and that is what tells the
// two kinds of entry apart here.
CapaEntry range(uint32_t id, uint32_t min, uint32_t max) {
    CapaEntry e;
    e.id = id;
    e.form = 1;
    e.min = min;
    e.max = max;
    e.step = 1;
    return e;
}

CapaBlock block(uint32_t subTag, std::vector<CapaEntry> entries) {
    CapaBlock b;
    b.subTag = subTag;
    b.entries = std::move(entries);
    return b;
}

CapaEntry list(uint32_t id, std::vector<uint32_t> values) {
    CapaEntry e;
    e.id = id;
    e.values = std::move(values);
    return e;
}

struct Capa {
    std::unique_ptr<KRV_STRUCT_AF_FRAME_CAPA> capa = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
};

// The blob must outlive the fill call, which gets only a pointer and a size into it. The record is
// zeroed first, so a flag that stays 0 means its entry was not taken.
Capa fill(const std::vector<CapaBlock>& blocks, const AfFrameInfo& info) {
    const std::vector<uint8_t> blob = CapaBlob{blocks}.build();
    Capa c;
    std::memset(c.capa.get(), 0, sizeof *c.capa);
    fillAfFrameCapability({blob.data(), uint32_t(blob.size())}, capaHeadFromBuffer(blob.data()),
                          info, c.capa.get(), "test");
    return c;
}

AfFrameInfo frameInfo() {
    FrameWalk w = walkFrames(ItemsBuilder()
                                 .raw(0x020001D1, onePoint(100, 200))
                                 .raw(0x020001D5, ByteWriter().u16(7).u16(8).take())
                                 .u16(0x020001D8, 12)
                                 .bytes());
    // EXPECT and not ASSERT: the fatal form returns without a value, which a function returning
    // AfFrameInfo cannot do.
    EXPECT_TRUE(w.ok);
    return w.info;
}

}  // namespace

TEST(AfFrames, CapabilityFlagsComeInCoupledPairs) {
    const AfFrameInfo info = frameInfo();
    // Only entry 1 of the one-point block: neither of the first two flags, no position.
    const Capa only1 = fill({block(0x020001D1, {range(1, 0, 1000)})}, info);
    EXPECT_EQ(+only1.capa->one_point[0].valid, 0);
    EXPECT_EQ(+only1.capa->one_point[1].valid, 0);
    EXPECT_EQ(+only1.capa->current.one_point.x, 0);
    EXPECT_EQ(+only1.capa->current.one_point.value, 5);  // value and minimum come in any case

    const Capa all = fill(
        {block(0x020001D1, {range(1, 0, 1000), range(2, 0, 1000), range(3, 1, 9), range(4, 1, 9)}),
         block(0x020001D5, {range(1, 0, 640), range(2, 0, 480)}),
         block(0x020001D8, {range(1, 1, 20)})},
        info);
    for (const KRV_STRUCT_CAPA_RANGE& r : all.capa->one_point)
        EXPECT_EQ(+r.valid, KRV_CAPA_VALID);
    EXPECT_EQ(+all.capa->one_point[1].max, 1000);
    EXPECT_EQ(+all.capa->current.one_point.x, 100);
    EXPECT_EQ(+all.capa->current.one_point.y, 200);
    EXPECT_EQ(+all.capa->current.one_point.width, 30);
    EXPECT_EQ(+all.capa->current.one_point.tag, 0u);  // tag and length words stay 0
    EXPECT_EQ(+all.capa->tracking[1].valid, KRV_CAPA_VALID);
    EXPECT_EQ(+all.capa->current.tracking_x, 7);
    EXPECT_EQ(+all.capa->current.tracking_y, 8);
    EXPECT_EQ(+all.capa->face_size.valid, KRV_CAPA_VALID);
    EXPECT_EQ(+all.capa->current.face_size.value, 12);
    EXPECT_EQ(+all.capa->pin_point_list.valid, 0);  // no pin-point block

    // One tracking range only: the tracking position stays 0.
    const Capa tracking1 = fill({block(0x020001D5, {range(2, 0, 480)})}, info);
    EXPECT_EQ(+tracking1.capa->tracking[0].valid, 0);
    EXPECT_EQ(+tracking1.capa->tracking[1].valid, 0);
    EXPECT_EQ(+tracking1.capa->current.tracking_x, 0);

    // Entries 1 and 2 of the same block go to different places: the range to multi_range, the
    // three values to multi_list.
    const Capa lists = fill({block(0x020001D3, {range(1, 0, 48), list(2, {1, 2, 4})})}, info);
    EXPECT_EQ(+lists.capa->multi_range.valid, KRV_CAPA_VALID);
    EXPECT_EQ(+lists.capa->multi_list.count, 3);
    EXPECT_EQ(+lists.capa->multi_list.valid, KRV_CAPA_VALID);
}
