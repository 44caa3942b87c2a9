// The camera-status, stream-settings and USB live-view replies on byte fixtures: the walks of
// the families as the reads run them, and the frame reader's parser.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "api/family.h"
#include "api/family_table.h"
#include "api/live_view.h"
#include "model/blob_builder.h"
#include "model/byte_writer.h"

using namespace krv::api;
using namespace krv::api::families;
using krv::sim::ByteWriter;
using krv::sim::ItemsBuilder;

namespace {

// The walk's verdict and what it stored are kept together because a failed walk still leaves
// usable fields behind.
struct StatusWalked {
    bool ok;
    KRV_STRUCT_REC_INFO info;
};

StatusWalked walkStatus(const std::vector<uint8_t>& reply) {
    StatusWalked w{};
    // The walk writes just the items it meets. Starting from zero lets a tag of 0 mean that an
    // item was not stored.
    std::memset(&w.info, 0, sizeof w.info);
    w.ok = walkFamilyReply(kRecInfo, reply.data(), uint32_t(reply.size()),
                           reinterpret_cast<uint8_t*>(&w.info))
               .ok();
    return w;
}

std::vector<uint8_t> u16s(std::initializer_list<uint16_t> values) {
    ByteWriter w;
    for (uint16_t v : values)
        w.u16(v);
    return w.take();
}

// A detailed-free-space item of n values per list: totals 1-4 as 1000 + i, list k value i as
// k * 100 + i, the four closing words 7, 8, 9, 10.
std::vector<uint8_t> freeSpaceItem(uint16_t n) {
    // Two lists lie between the second and third totals, so the place of everything after them
    // depends on n. The third total starts at 2 + 8 + 8n: byte 34 for three values, byte 170 for
    // twenty.
    ByteWriter w;
    w.u16(n).u32(1001).u32(1002);
    for (uint32_t k = 1; k <= 2; ++k)
        for (uint32_t i = 0; i < n; ++i)
            w.u32(k * 100 + i);
    w.u32(1003).u32(1004);
    for (uint32_t k = 3; k <= 4; ++k)
        for (uint32_t i = 0; i < n; ++i)
            w.u32(k * 100 + i);
    w.u16(7).u16(8).u16(9).u16(10);
    return w.take();
}

}  // namespace

// Items are stored one by one as they come. Known ones are copied, 0x1200001C is stepped over, and
// an unknown tag of length 0 or an item running past the reply ends the walk as failed.
TEST(StatusReplies, WalkByTheRecordingInformationRules) {
    std::vector<uint16_t> twenty(20);
    for (uint16_t i = 0; i < 20; ++i)
        twenty[i] = uint16_t(0x100 + i);
    // The count and twenty words make 42 bytes, more than the 16 states the struct keeps.
    ByteWriter cards;
    cards.u16(20);
    for (uint16_t v : twenty)
        cards.u16(v);

    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        bool ok;
    } cases[] = {
        {"no shot mode", ItemsBuilder().u32(0x12000011, 42).u16(0x12000013, 3).bytes(), true},
        {"card count 20", ItemsBuilder().raw(0x12000015, cards.bytes()).u16(0x1200001D, 5).bytes(),
         true},
        {"0x1C skipped", ItemsBuilder().u16(0x12000018, 1).raw(0x1200001C, {1, 2, 3, 4}).u16(0x1200001D, 2).bytes(),
         true},
        {"unknown tag of length 0",
         ItemsBuilder().u16(0x12000013, 1).raw(0x120000FF, {}).bytes(), false},
        {"second item overruns",
         ItemsBuilder().u32(0x12000011, 77).raw(0x12000012, {1, 2}, 40).bytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StatusWalked w = walkStatus(c.reply);
        // The unary plus turns the member into a value. The assertion macros take their arguments
        // by reference, and a reference cannot be bound to a member of a packed struct.
        EXPECT_EQ(+w.ok, c.ok);
        // The shot mode is filled in whenever the camera did not send it, failed walk or not.
        EXPECT_EQ(+w.info.shot_mode.tag, 0x1200001Du);
        EXPECT_EQ(+w.info.shot_mode.length, 2u);
    }
    // 0xFFFF stands in for a shot mode the camera did not send, which keeps it apart from a real
    // value of 0.
    EXPECT_EQ(+walkStatus(cases[0].reply).info.shot_mode.value, 0xFFFF);
    EXPECT_EQ(+walkStatus(cases[0].reply).info.free_images.value, 42u);

    const StatusWalked withCards = walkStatus(cases[1].reply);
    // The count is lowered to the 16 states stored, so it can be used as a loop limit, while the
    // length keeps the 42 bytes received. The last state kept is 0x100 + 15 = 0x10F.
    EXPECT_EQ(+withCards.info.cards.count, 16);
    EXPECT_EQ(+withCards.info.cards.status[15], 0x10F);
    EXPECT_EQ(+withCards.info.cards_length, 42u);  // as received
    EXPECT_EQ(+withCards.info.shot_mode.value, 5);  // the walk went on after the whole item

    const StatusWalked skipped = walkStatus(cases[2].reply);
    EXPECT_EQ(+skipped.info.afc_start.value, 1);
    // The skipped item leaves no trace, not even its tag, though the struct has a field for it.
    EXPECT_EQ(+skipped.info.reserved_1c.tag, 0u);
    EXPECT_EQ(+skipped.info.shot_mode.value, 2);

    // The second item claims 40 bytes and brings two. The walk fails there, but the item read
    // before it is not taken back.
    const StatusWalked overrun = walkStatus(cases[4].reply);
    EXPECT_EQ(+overrun.info.free_images.tag, 0x12000011u);
    EXPECT_EQ(+overrun.info.free_images.value, 77u);
}

// The offsets follow the count as sent while only 16 values per list are stored. With n = 20,
// using the lowered count for the offsets would read the third total 32 bytes too early, out of
// the second list.
TEST(StatusReplies, DetailedFreeSpaceTakesItsFieldsFromTheCountAsSent) {
    for (uint16_t n : {uint16_t(3), uint16_t(20)}) {
        SCOPED_TRACE(n);
        const StatusWalked w = walkStatus(ItemsBuilder().raw(0x12000016, freeSpaceItem(n)).bytes());
        ASSERT_TRUE(w.ok);
        const KRV_STRUCT_DETAIL_FREE_SPACE& f = w.info.free_space;
        const uint32_t kept = std::min<uint32_t>(n, 16);
        EXPECT_EQ(+f.count, kept);
        EXPECT_EQ(+f.total1, 1001u);
        EXPECT_EQ(+f.total2, 1002u);
        EXPECT_EQ(+f.total3, 1003u);
        EXPECT_EQ(+f.total4, 1004u);
        // The last value kept from the first list: 102 for three values, 115 for twenty. The
        // fourth list gives 402 and 415, which shows that the lists behind the totals are found
        // too.
        EXPECT_EQ(+f.list1[kept - 1], 100 + kept - 1);
        EXPECT_EQ(+f.list2[0], 200u);
        EXPECT_EQ(+f.list4[kept - 1], 400 + kept - 1);
        EXPECT_EQ(+f.values[0], 7);
        EXPECT_EQ(+f.values[3], 10);
        if (kept < 16) {
            EXPECT_EQ(+f.list1[kept], 0u);
        }
    }
    // An item that ends early leaves the fields past its end zero.
    std::vector<uint8_t> cut = freeSpaceItem(3);
    // Keeps the count, two totals, the first list and one value of the second, 26 bytes in all.
    // The walk still succeeds; a short item of this kind is not an error.
    cut.resize(2 + 8 + 12 + 4);
    const StatusWalked w = walkStatus(ItemsBuilder().raw(0x12000016, cut).bytes());
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(+w.info.free_space.list2[0], 200u);
    EXPECT_EQ(+w.info.free_space.list2[1], 0u);
    EXPECT_EQ(+w.info.free_space.total3, 0u);
}

TEST(StatusReplies, RecommendedImagesKeepWhatTheItemHolds) {
    // Two 16-bit counts, then entries of 8 bytes. The resolution rises by one per entry, so an
    // entry's place can be told from its value.
    auto item = [](uint16_t first, uint16_t second, uint32_t entries) {
        ByteWriter w;
        w.u16(first).u16(second);
        for (uint32_t i = 0; i < entries; ++i)
            w.u32(0x02800000u + i).u16(uint16_t(i)).u16(1);
        return w.take();
    };
    // The first count is lowered to the entries the item holds and to 1024, then the second is
    // limited to the result. With 2 and 9 announced over two entries both end as 2, so either can
    // be used as a loop limit.
    struct Case {
        uint16_t first, second;
        uint32_t entries;
        bool ok;
        uint16_t count, count2;
    } cases[] = {
        {3, 3, 3, true, 3, 3},
        {5, 5, 2, true, 2, 2},        // no more than the item holds
        {2000, 1500, 1100, true, 1024, 1024},  // at most 1024
        {2, 9, 2, true, 2, 2},        // the second count never hands out more than stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Allocated on the heap because the struct carries room for 1024 entries.
        auto info = std::make_unique<LiveViewStrInfo>();
        std::memset(info.get(), 0, sizeof *info);
        const auto reply = ItemsBuilder().raw(0x0D800012, item(c.first, c.second, c.entries)).bytes();
        EXPECT_EQ(walkFamilyReply(kLiveViewStr, reply.data(), uint32_t(reply.size()),
                                  reinterpret_cast<uint8_t*>(info.get()))
                      .ok(),
                  c.ok);
        EXPECT_EQ(+info->recom.count, c.count);
        EXPECT_EQ(+info->recom.count2, c.count2);
        EXPECT_EQ(+info->recom.entries[c.count - 1].resolution, 0x02800000u + c.count - 1);
        if (c.count < 1024) {
            EXPECT_EQ(+info->recom.entries[c.count].resolution, 0u);
        }
    }
    // Too short for its two counts: the strict walk refuses it.
    auto info = std::make_unique<LiveViewStrInfo>();
    const auto reply = ItemsBuilder().raw(0x0D800012, {1, 0}).bytes();
    // A short free-space item passes, but this one is refused: two bytes cannot hold both counts,
    // so there is nothing to limit the entries by.
    EXPECT_FALSE(walkFamilyReply(kLiveViewStr, reply.data(), uint32_t(reply.size()),
                                 reinterpret_cast<uint8_t*>(info.get()))
                     .ok());
}

namespace {

// Buffers and sizes for one parse. The size fields go in as the room available and come back as
// the size of the item; the odd presets make an output that was not written recognisable.
struct Frame {
    KRV_STRUCT_LIVEVIEW_INFO info;
    uint32_t infoSize = 76;
    uint16_t posture = 0xEEEE;
    uint32_t postureSize = 2;
    int pair = 0x7EEEEEEE;
    uint32_t pairSize = 4;
    // The buffer's own size is not among the outputs passed to the parser, so it is made much
    // larger than the images in these tests.
    std::vector<uint8_t> image = std::vector<uint8_t>(0x100000, 0xEE);
    uint32_t imageLength = 0xEEEE;
    bool ok = false;

    Frame() { std::memset(&info, 0xEE, sizeof info); }
    krv::core::LiveViewOutputs outputs() {
        // The pointers lead into this Frame, so it must stay in place until the parser has
        // returned.
        return {&info, &infoSize, &posture, &postureSize, &pair, &pairSize, image.data(),
                &imageLength};
    }
    void parse(const std::vector<uint8_t>& reply) {
        ok = parseLiveViewReply(reply.data(), uint32_t(reply.size()), outputs());
    }
};

// An item of the frame reply: the unused word, then `data`.
std::vector<uint8_t> withWord(const std::vector<uint8_t>& data) {
    return ByteWriter().u32(0).raw(data).take();
}

std::vector<uint8_t> infoBytes() {
    // A 12-byte head and 64 one-byte bars fill the 76 bytes. Bar i is 3 * i, at most 189, so it
    // fits a byte.
    std::vector<uint8_t> v(76);
    v[0] = 1;       // coloured
    v[8] = 64;      // bars
    for (int i = 0; i < 64; ++i)
        v[12 + i] = uint8_t(i * 3);
    return v;
}

// A whole frame reply: marker, offset item (`imageAt`), size item (`fieldSize`), info,
// posture, pair, then the image field (a 12-byte head and the JPEG bytes 0, 1, 2, ...), all of
// it `total` bytes.
std::vector<uint8_t> frameReply(uint32_t total, uint32_t imageAt, uint32_t fieldSize) {
    // The six items take 12 + 16 + 16 + 88 + 14 + 16 = 162 bytes, so with its 12-byte head the
    // image field puts the first JPEG byte at 174. The offset and size items carry whatever the
    // caller passes and need not agree with this layout.
    ItemsBuilder items;
    items.raw(0x17000000, {1, 0, 0, 0})
        .raw(0x17000001, withWord(ByteWriter().u32(imageAt).take()))
        .raw(0x17000002, withWord(ByteWriter().u32(fieldSize).take()))
        .raw(0x17000003, withWord(infoBytes()))
        .raw(0x17000004, withWord(u16s({0x0102})))
        .raw(0x17000005, withWord(u16s({0xFFF6, 0x0014})));
    std::vector<uint8_t> reply = items.bytes();
    const size_t jpeg = reply.size() + 12;
    // The field's length counts what follows its tag and length words, hence the 8. The total must
    // be at least 174, or the subtraction and the resize below no longer fit the layout.
    const std::vector<uint8_t> head = ByteWriter().u32(0x18000000).u32(total - uint32_t(reply.size()) - 8).u32(0).take();
    reply.insert(reply.end(), head.begin(), head.end());
    reply.resize(total, 0);
    // Each byte is its own index modulo 256, so a copy starting at the wrong place does not match.
    for (size_t i = jpeg; i < total; ++i)
        reply[i] = uint8_t(i - jpeg);
    return reply;
}

}  // namespace

TEST(LiveViewReplies, TheFrameReaderTakesWhatTheItemsSay) {
    Frame whole;
    // The size item counts the 12-byte head too, so 1024 gives 1012 image bytes, while the offset
    // points straight at the first JPEG byte.
    whole.parse(frameReply(174 + 1012, 174, 1012 + 12));
    EXPECT_TRUE(whole.ok);
    // The returned sizes are those of whole items: 8 bytes of tag and length, the unused word, and
    // the data, so 8 + 4 + 76 = 88 for the info item.
    EXPECT_EQ(+whole.infoSize, 88u);
    EXPECT_EQ(+whole.postureSize, 14u);
    EXPECT_EQ(+whole.pairSize, 16u);
    EXPECT_EQ(+whole.info.color, 1u);
    EXPECT_EQ(+whole.info.histogram[63], 189);
    EXPECT_EQ(+whole.posture, 0x0102);
    EXPECT_EQ(uint32_t(whole.pair), 0x0014FFF6u);  // roll in the low half
    EXPECT_EQ(+whole.imageLength, 1012u);
    EXPECT_EQ(+whole.image[1011], uint8_t(1011));

    // Offset 64 and size 1012 in a 2000-byte reply: 1000 image bytes from reply offset 64.
    Frame cut;
    // Offset 64 lies within the info item, far from the image field. The bytes are expected from
    // there, which shows that the reader follows the offset item and does not look for the field's
    // tag. The length is 1012 - 12 = 1000.
    const std::vector<uint8_t> reply = frameReply(2000, 64, 1012);
    cut.parse(reply);
    EXPECT_TRUE(cut.ok);
    EXPECT_EQ(+cut.imageLength, 1000u);
    EXPECT_EQ(std::memcmp(cut.image.data(), reply.data() + 64, 1000), 0);
}

// An output whose room is too small is skipped and its size stays as passed in; the others are
// still filled. A size whose item was missing, or too short to use, comes back as 0.
TEST(LiveViewReplies, RoomsAndItemLengthsDecideWhatIsWritten) {
    // The flag ok concerns only the item structure. An item of length 0 or one past the reply
    // makes it false, while an offset of 500 in a 400-byte reply, or a size of 11 that does not
    // cover the 12-byte head, just gives an image length of 0. A foreign first tag is no failure
    // either, but the info item behind it is not taken.
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        uint32_t infoRoom, postureRoom, pairRoom;
        bool ok;
        uint32_t infoSize, postureSize, pairSize, imageLength;
        bool infoWritten;
    } cases[] = {
        {"info room 50", frameReply(400, 200, 100), 50, 2, 4, true, 50, 14, 16, 88, false},
        {"pair room 2", frameReply(400, 200, 100), 76, 2, 2, true, 88, 14, 2, 88, true},
        {"a foreign first item",
         ItemsBuilder().u32(0x12345678, 1).raw(0x17000003, withWord(infoBytes())).bytes(), 76, 2,
         4, true, 0, 0, 0, 0, false},
        {"a short info item",
         ItemsBuilder().raw(0x17000003, withWord(std::vector<uint8_t>(40, 1))).bytes(), 76, 2, 4,
         true, 0, 0, 0, 0, false},
        {"a short pair item", ItemsBuilder().raw(0x17000005, withWord(u16s({1}))).bytes(), 76, 2,
         4, true, 0, 0, 0, 0, false},
        {"no offset item", ItemsBuilder().raw(0x17000002, withWord(ByteWriter().u32(50).take())).bytes(),
         76, 2, 4, true, 0, 0, 0, 0, false},
        {"an item of length 0", ItemsBuilder().raw(0x17000000, {}).bytes(), 76, 2, 4, false, 0,
         0, 0, 0, false},
        {"an item past the reply", ItemsBuilder().raw(0x17000004, {1, 2}, 30).bytes(), 76, 2, 4,
         false, 0, 0, 0, 0, false},
        {"an offset past the reply", frameReply(400, 500, 100), 76, 2, 4, true, 88, 14, 16, 0,
         true},
        {"a size below 12", frameReply(400, 200, 11), 76, 2, 4, true, 88, 14, 16, 0, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        // The rooms have to be set before parse, which overwrites the same variables with the
        // sizes returned.
        f.infoSize = c.infoRoom;
        f.postureSize = c.postureRoom;
        f.pairSize = c.pairRoom;
        f.parse(c.reply);
        EXPECT_EQ(+f.ok, c.ok);
        EXPECT_EQ(+f.infoSize, c.infoSize);
        EXPECT_EQ(+f.postureSize, c.postureSize);
        EXPECT_EQ(+f.pairSize, c.pairSize);
        EXPECT_EQ(+f.imageLength, c.imageLength);
        // The fixture sets the colour word to 1 and the Frame is filled with 0xEE, so this tells a
        // copied info block from an untouched one.
        EXPECT_EQ(f.info.color == 1u, c.infoWritten);
        if (c.pairRoom < 4) {
            // With room for 2 of the 4 bytes nothing is written at all, not even the first half.
            EXPECT_EQ(+f.pair, 0x7EEEEEEE);
        }
    }
}
