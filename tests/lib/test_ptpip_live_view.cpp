// The LAN live view's reassembler and frame ring, fed datagrams built byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "model/byte_writer.h"
#include "ptpip/live_view.h"

using namespace krv::ptpip;
using krv::sim::ByteWriter;

namespace {

// Hand-made datagrams go through a LiveViewReassembler, and frames go through a LiveViewFrameRing
// and fillLiveViewOutputs. Datagram::bytes() lays out the wire form and the feed helper passes it
// on with a sender address and port. The verdict then says whether a frame is finished, still
// partial, or the datagram was ignored. Only after Complete do the tests read a new frame back
// from the reassembler. The ring tests put frames in directly, so they do not depend on
// reassembly.
constexpr uint32_t kCamera = 0x0A004D0A;  // any address, network order
constexpr uint16_t kPort = 50001;
constexpr uint32_t kOne = 0xFFFFFFFF;

struct Datagram {
    uint32_t id = 1;
    // Left at 0xFFFFFFFF, the datagram is a whole frame by itself: 900 payload bytes at offset 0
    // complete a frame of length 900.
    uint32_t total = kOne;
    uint32_t offset = 0;
    std::vector<uint8_t> payload;
    bool info = false;  // carries the 224-byte information block
    uint32_t marker = 0;
    uint8_t kind = 0x21;
    int lengthDelta = 0;  // added to the length field

    std::vector<uint8_t> bytes() const {
        const uint16_t extension = info ? 224 : 0;
        ByteWriter w;
        // The fixed head is 32 bytes, ending with the extension size; the extension and then the
        // payload follow it. The length field covers all three, so 100 payload bytes with the
        // block give 32 + 224 + 100 = 356 before lengthDelta.
        w.u16(uint16_t(32 + extension + payload.size() + lengthDelta)).u16(0).u32(marker);
        w.u32(0).u32(0).u8(kind).u8(0).u32(id).u32(total).u32(offset).u16(extension);
        // Mixing in the id makes the block differ between frames, so a block left over from an
        // earlier frame shows up: byte 7 is 12 for id 11 but 11 for id 12.
        for (uint32_t i = 0; i < extension; ++i)
            w.u8(uint8_t(i ^ id));
        w.raw(payload);
        return w.take();
    }
};

// Shifting the data by 1400 bytes changes each value by 72 (1400 * 7 mod 256), so a piece written
// at the wrong offset fails the memcmp.
std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + seed);
    return v;
}

LiveViewReassembler::Verdict feed(LiveViewReassembler& r, const Datagram& d,
                                  uint32_t from = kCamera, uint16_t port = kPort) {
    // This buffer is gone when the helper returns, so a frame read afterwards has to come from the
    // reassembler's own storage.
    const std::vector<uint8_t> bytes = d.bytes();
    return r.feed(bytes.data(), bytes.size(), from, port);
}

using V = LiveViewReassembler::Verdict;

// A frame of 4200 bytes in datagrams at 0, 1400 and 2800; the first carries the info block.
std::vector<Datagram> threePieces(uint32_t id) {
    const std::vector<uint8_t> frame = pattern(4200, uint8_t(id));
    std::vector<Datagram> pieces;
    for (uint32_t at = 0; at < 4200; at += 1400) {
        Datagram d;
        d.id = id;
        d.total = 4200;
        d.offset = at;
        d.payload.assign(frame.begin() + at, frame.begin() + at + 1400);
        d.info = at == 0;
        pieces.push_back(d);
    }
    return pieces;
}

}  // namespace

TEST(LiveViewReassembly, FramesInOneOrSeveralDatagrams) {
    LiveViewReassembler r(kCamera, kPort);
    Datagram single;
    single.payload = pattern(900, 3);
    single.info = true;
    // The other marker under which the block is accepted; threePieces leaves the marker at 0, so
    // both are covered.
    single.marker = kOne;
    ASSERT_EQ(feed(r, single), V::Complete);
    EXPECT_EQ(r.frameLength(), 900u);
    EXPECT_EQ(std::memcmp(r.frame(), single.payload.data(), 900), 0);
    EXPECT_EQ(r.info()[5], uint8_t(5 ^ 1));

    // Three datagrams in every order: complete when the last arrives, placed by their offsets.
    std::vector<int> order = {0, 1, 2};
    uint32_t id = 10;
    // next_permutation ends after the last sorted order, so starting from 0, 1, 2 gives the full
    // six rounds.
    do {
        SCOPED_TRACE(order[0] * 100 + order[1] * 10 + order[2]);
        // The reassembler is kept across rounds, so the id moves from 11 to 16 and a round cannot
        // be completed by pieces of the one before.
        const auto pieces = threePieces(++id);
        EXPECT_EQ(feed(r, pieces[order[0]]), V::Partial);
        EXPECT_EQ(feed(r, pieces[order[1]]), V::Partial);
        ASSERT_EQ(feed(r, pieces[order[2]]), V::Complete);
        EXPECT_EQ(r.frameLength(), 4200u);
        const std::vector<uint8_t> frame = pattern(4200, uint8_t(id));
        EXPECT_EQ(std::memcmp(r.frame(), frame.data(), frame.size()), 0);
        EXPECT_EQ(r.info()[7], uint8_t(7 ^ id));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(LiveViewReassembly, ANewIdInMidFrameDropsThePartialFrame) {
    LiveViewReassembler r(kCamera, kPort);
    const auto first = threePieces(1);
    const auto second = threePieces(2);
    EXPECT_EQ(feed(r, first[0]), V::Partial);
    EXPECT_EQ(feed(r, second[0]), V::Partial);  // frame 1 is gone
    EXPECT_EQ(feed(r, first[1]), V::Partial);   // starts frame 1 over, without its head
    EXPECT_EQ(feed(r, first[2]), V::Partial);   // 2800 of 4200: never complete
    EXPECT_EQ(feed(r, second[1]), V::Partial);
    // Had the head of frame 2 fed earlier been kept, this would be its third piece and return
    // Complete. Partial shows that going back to frame 1 discarded it.
    EXPECT_EQ(feed(r, second[2]), V::Partial);
    // The head comes last here, and its information block is still taken.
    EXPECT_EQ(feed(r, second[0]), V::Complete);  // frame 2 whole once all three came again
    EXPECT_EQ(r.info()[3], uint8_t(3 ^ 2));
}

TEST(LiveViewReassembly, WhatDoesNotFitIsIgnored) {
    struct Case {
        const char* what;
        Datagram d;
        uint32_t from = kCamera;
        uint16_t port = kPort;
    };
    // The unchanged datagram is a valid 100-byte frame, so a refusal comes from the one thing the
    // case alters.
    auto with = [](auto change) {
        Datagram d;
        d.payload = pattern(100, 1);
        change(d);
        return d;
    };
    const Case cases[] = {
        {"a wrong kind", with([](Datagram& d) { d.kind = 0x22; })},
        {"a length above what arrived", with([](Datagram& d) { d.lengthDelta = 1; })},
        {"a length below the head and extension", with([](Datagram& d) {
             // 32 + 224 + 100 - 150 = 206, which is less than the 256 bytes that head and
             // extension need alone.
             d.info = true;
             d.lengthDelta = -150;
         })},
        {"past 1 MiB", with([](Datagram& d) {
             // The 100 payload bytes would end at 0x100001, one byte past the limit.
             d.total = 0x100000;
             d.offset = 0x100000 - 99;
         })},
        {"an offset near 2^32", with([](Datagram& d) {
             // The end, 0xFFFFFFE4, does not wrap and lies far above the total of 200. Read as a
             // signed number the offset would be -128 and slip under that total.
             d.total = 200;
             d.offset = 0xFFFFFF80;
         })},
        {"another address", with([](Datagram&) {}), kCamera + 0x01000000},
        {"another port", with([](Datagram&) {}), kCamera, uint16_t(kPort + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reassembler per case, so the Complete below cannot rest on an earlier case.
        LiveViewReassembler r(kCamera, kPort);
        EXPECT_EQ(feed(r, c.d, c.from, c.port), V::Ignored);
        // What came from the camera before and after is unaffected.
        EXPECT_EQ(feed(r, with([](Datagram&) {})), V::Complete);
    }
    // Offset 0xFFFFFFFF is offset 0.
    LiveViewReassembler r(kCamera, kPort);
    EXPECT_EQ(feed(r, with([](Datagram& d) {
                  d.total = 100;
                  d.offset = kOne;
              })),
              V::Complete);
    // The information block is taken only under marker 0 or 0xFFFFFFFF.
    EXPECT_EQ(feed(r, with([](Datagram& d) {
                  d.id = 2;
                  d.info = true;
                  d.marker = 5;
              })),
              V::Complete);
    // Byte 9 would be 9 ^ 2 = 11 had the block been taken. The marker decides only about the
    // block: the frame itself still completed.
    EXPECT_EQ(r.info()[9], 0);
}

TEST(LiveViewRing, TheGetterTakesTheNewestAndDropsTheOlder) {
    LiveViewFrameRing ring;
    // take is given no buffer size, so the buffer must hold the largest frame put accepts, which
    // is below 1 MiB.
    std::vector<uint8_t> out(0x100000);
    LiveViewFrameRing::Taken taken;
    EXPECT_FALSE(ring.take(out.data(), &taken));

    const std::vector<uint8_t> info(224, 0x5A);
    for (uint8_t n = 1; n <= 6; ++n) {  // six frames: the write index wraps
        // Length and content both name the frame: the sixth is 106 bytes of value 6.
        const std::vector<uint8_t> frame(100 + n, n);
        EXPECT_TRUE(ring.put(frame.data(), uint32_t(frame.size()), info.data(), n));
    }
    ASSERT_TRUE(ring.take(out.data(), &taken));
    EXPECT_EQ(taken.length, 106u);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(taken.info[0], 0x5A);
    EXPECT_FALSE(ring.take(out.data(), &taken));  // the older ones went with it

    // A full slot after an empty write slot is taken, and only slots not newer go.
    const std::vector<uint8_t> seven(10, 7);
    EXPECT_TRUE(ring.put(seven.data(), 10, info.data(), 7));
    ASSERT_TRUE(ring.take(out.data(), &taken));
    EXPECT_EQ(out[0], 7);

    struct Refused {
        const char* what;
        uint32_t length;
        bool data, withInfo;
    } refused[] = {
        {"1 MiB", 0x100000, true, true},
        {"empty", 0, true, true},
        {"no data", 10, false, true},
        {"no info", 10, true, false},
    };
    // One byte more than the largest length tried, so the 1 MiB case is refused for its length and
    // not for lack of data.
    const std::vector<uint8_t> big(0x100001, 1);
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ring.put(c.data ? big.data() : nullptr, c.length,
                              c.withInfo ? info.data() : nullptr, 8));
    }
    // A refused put leaves nothing behind to take.
    EXPECT_FALSE(ring.take(out.data(), &taken));
}

TEST(LiveViewRing, TheGetterFillsTheOutputsByTheRooms) {
    std::vector<uint8_t> info(224, 0);
    // Bytes 58 to 133 are the 76 bytes of the record. As each holds its own index, a field's value
    // tells where it was copied from.
    for (size_t i = 58; i < 134; ++i)
        info[i] = uint8_t(i);
    info[146] = 0x34;
    info[147] = 0x12;
    // Two little-endian 16-bit values, -10 and 20; read together as one int they are 0x0014FFF6.
    const uint8_t rollPitch[4] = {0xF6, 0xFF, 0x14, 0x00};
    std::memcpy(info.data() + 160, rollPitch, 4);

    KRV_STRUCT_LIVEVIEW_INFO record{};
    uint16_t posture = 0;
    int pair = 0;
    uint8_t image[1] = {};
    uint32_t length = 0;
    // Room 0 fits nothing, 4 fits the 2-byte posture and the 4-byte pair but not the record, and
    // 76 fits all three.
    for (uint32_t room : {0u, 4u, 76u}) {
        SCOPED_TRACE(room);
        uint32_t infoSize = room, postureSize = room, pairSize = room;
        // Cleared in each round, so a value from an earlier room cannot pass for one written now.
        record = {};
        posture = 0;
        pair = 0;
        fillLiveViewOutputs({&record, &infoSize, &posture, &postureSize, &pair, &pairSize, image,
                             &length},
                            info.data());
        // The sizes go in as room and come out as bytes written; where the output does not fit,
        // the size stays as given and the output is untouched.
        EXPECT_EQ(infoSize, room >= 76 ? 76u : room);
        EXPECT_EQ(record.color != 0, room >= 76);
        EXPECT_EQ(postureSize, room >= 2 ? 2u : room);
        EXPECT_EQ(posture, room >= 2 ? 0x1234 : 0);
        EXPECT_EQ(pairSize, room >= 4 ? 4u : room);
        EXPECT_EQ(uint32_t(pair), room >= 4 ? 0x0014FFF6u : 0u);
    }
    // The last round had room 76, so the record is still filled. The color is bytes 58 to 61, low
    // byte first, and histogram[0] is byte 58 + 12.
    EXPECT_EQ(record.color, 0x3D3C3B3Au);
    EXPECT_EQ(record.histogram[0], 70);
}
