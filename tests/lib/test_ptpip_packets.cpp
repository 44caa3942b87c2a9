// The PTP/IP packet codec: what the library builds, which announced lengths it refuses, the
// transaction numbering, and the joining of event packets split across reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ptpip/ptpip_packets.h"

using namespace krv::ptpip;

namespace {

// Packets from the library's builders are read back field by field at fixed offsets, and hand-made
// event packets are fed to EventAssembler in differing cuts. eventBytes makes one event, with a
// parameter at 18 bytes or without one at 14, and concat strings several into a stream. The
// assembler appends finished events to the caller's vector and keeps an unfinished tail, whose
// size pending() gives. The remaining tests are tables: which announced lengths are refused, how
// transaction ids are assigned, and which sender an event code maps to.
std::vector<uint8_t> eventBytes(uint16_t code, uint32_t param, uint32_t length = 18) {
    // At least 18 bytes are allocated, so the parameter can be written at 14 to 17 even for a
    // 14-byte event; the resize at the end cuts it off again.
    std::vector<uint8_t> p(std::max<uint32_t>(length, 18), 0);
    putU32(p.data(), length);
    putU32(p.data() + 4, kPacketEvent);
    putU16(p.data() + 8, code);
    putU32(p.data() + 10, 0xFFFFFFFF);
    putU32(p.data() + 14, param);
    p.resize(length);
    return p;
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

TEST(PtpipPackets, InitCommandRequestCarriesTheNameOneUnitPerByte) {
    const std::vector<uint8_t> p = buildInitCommandRequest("PC 1");
    // The 8-byte head, 16 bytes of 0xFF, five 16-bit units (four characters and the closing zero)
    // and the 4-byte version make 38.
    ASSERT_EQ(p.size(), 8u + 16 + 2 * 5 + 4);
    EXPECT_EQ(getU32(p.data()), p.size());
    EXPECT_EQ(getU32(p.data() + 4), 1u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p[8 + i], 0xFF);
    // The literal includes its terminating zero, so the fifth comparison checks the terminator in
    // the packet.
    const char16_t expected[] = u"PC 1";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(getU16(p.data() + 24 + 2 * i), expected[i]);
    // Offset 34 is 24 plus the 10 bytes of the name, so the version moves with the name's length.
    EXPECT_EQ(getU32(p.data() + 34), kProtocolVersion);
    // An empty name still takes its 2-byte terminator: 8 + 16 + 2 + 4.
    EXPECT_EQ(buildInitCommandRequest("").size(), 30u);
}

TEST(PtpipPackets, OperationRequestIsAlways38Bytes) {
    const uint32_t params[5] = {1, 2, 3, 4, 5};
    const auto p = buildOperationRequest(kDataPhaseInfoOut, 0x9403, 7, params);
    // 8 for the head, 4 for the data phase, 2 for the code, 4 for the transaction and 5 * 4 for
    // the parameters.
    EXPECT_EQ(getU32(p.data()), 38u);
    EXPECT_EQ(getU32(p.data() + 4), 6u);
    EXPECT_EQ(getU32(p.data() + 8), 2u);
    EXPECT_EQ(getU16(p.data() + 12), 0x9403);
    EXPECT_EQ(getU32(p.data() + 14), 7u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(getU32(p.data() + 18 + 4 * i), params[i]);
    const auto e = buildInitEventRequest(9);
    EXPECT_EQ(getU32(e.data()), 12u);
    EXPECT_EQ(getU32(e.data() + 4), 3u);
    EXPECT_EQ(getU32(e.data() + 8), 9u);
    // The size needs more than 32 bits; cut to 32 it would read back as 0.
    const auto s = buildStartData(3, 1ull << 40);
    EXPECT_EQ(getU64(s.data() + 12), 1ull << 40);
    const auto ack = buildDataAck();
    EXPECT_EQ(getU32(ack.data()), 8u);
    // The packet is a bare head, and 0xFFFFFFFF stands in its type field.
    EXPECT_EQ(getU32(ack.data() + 4), 0xFFFFFFFFu);
}

TEST(PtpipPackets, AnnouncedLengthsThatAreRefused) {
    struct Case {
        uint32_t type, length;
        bool rejected;
    };
    // The table brackets the limits. An operation response passes from 14 bytes (no parameters) to
    // 34 (five), so 13 and 35 are refused, and a start-data packet shorter than its own 8-byte
    // head is refused too.
    const Case cases[] = {
        {kPacketInitCommandAck, 30, true},     {kPacketInitCommandAck, 32, false},
        {kPacketInitCommandAck, 34, false},    {kPacketInitEventAck, 8, false},
        {kPacketInitEventAck, 12, true},       {kPacketOperationResponse, 13, true},
        {kPacketOperationResponse, 14, false}, {kPacketOperationResponse, 34, false},
        {kPacketOperationResponse, 35, true},  {kPacketInitFail, 8, true},
        {kPacketInitFail, 12, false},          {kPacketStartData, 4, true},
        {kPacketStartData, 0, true},           {kPacketEvent, 70000, true},
        {kPacketStartData, 20, false},         {kPacketDataAck, 8, false},
    };
    for (const Case& c : cases) {
        // The header takes the length first, while a Case lists the type first.
        EXPECT_EQ(controlPacketRejected({c.length, c.type}), c.rejected)
            << "type " << c.type << " length " << c.length;
    }
}

TEST(PtpipPackets, TransactionNumbering) {
    // A fresh connection: OpenSession keeps 0, the first other command 1, then 2, 3.
    struct Step {
        uint32_t given, sent;
        int32_t counterAfter;
    };
    // A given 1 asks for the next number: with the counter at 2 it is sent as 2 and the counter
    // becomes 3. A given 0 or 9 goes out unchanged and does not move the counter.
    const Step steps[] = {{0, 0, 0}, {1, 1, 2}, {1, 2, 3}, {0, 0, 3}, {1, 3, 4}, {9, 9, 4}};
    // Kept outside the loop, because each step builds on the counter the one before left.
    int32_t counter = 0;
    for (const Step& s : steps) {
        const uint32_t params[5] = {};
        auto request = buildOperationRequest(1, 0x9102, s.given, params);
        EXPECT_EQ(applyTransactionId(request.data(), counter), s.sent);
        // The number is also written into the request itself, not only returned.
        EXPECT_EQ(getU32(request.data() + kRequestTransactionOffset), s.sent);
        EXPECT_EQ(counter, s.counterAfter);
    }
}

TEST(PtpipEventAssembler, JoinsPacketsWhateverTheReadsAre) {
    const auto stream =
        concat({eventBytes(0xC107, 0x02000041), eventBytes(0xC108, 0x1234),
                eventBytes(0x400B, 0, 14), eventBytes(0xC003, 0, 14), eventBytes(0xC109, 0x42)});
    // Every way of cutting the stream into two reads, and one byte at a time.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        EventAssembler assembler;
        std::vector<EventPacket> out;
        assembler.feed(stream.data(), cut, out);
        assembler.feed(stream.data() + cut, stream.size() - cut, out);
        ASSERT_EQ(out.size(), 5u) << "cut at " << cut;
        EXPECT_EQ(out[0].code, 0xC107);
        EXPECT_EQ(out[0].param, 0x02000041u);
        EXPECT_EQ(out[1].code, 0xC108);
        EXPECT_TRUE(out[1].hasParam);
        EXPECT_EQ(out[2].code, 0x400B);
        // A 14-byte event ends before the parameter, and hasParam is what tells that apart from a
        // parameter of 0.
        EXPECT_FALSE(out[2].hasParam);
        EXPECT_FALSE(out[3].hasParam);
        EXPECT_EQ(out[4].param, 0x42u);
        EXPECT_EQ(assembler.pending(), 0u);
    }
    EventAssembler assembler;
    std::vector<EventPacket> out;
    for (uint8_t b : stream)
        assembler.feed(&b, 1, out);
    EXPECT_EQ(out.size(), 5u);
}

TEST(PtpipEventAssembler, LengthBelowTheHeaderDropsWhatIsBuffered) {
    EventAssembler assembler;
    std::vector<EventPacket> out;
    auto bad = eventBytes(0xC107, 1);
    // A length of 4 is less than the 8-byte head, so it cannot say where the next packet would
    // start.
    putU32(bad.data(), 4);
    const auto stream = concat({eventBytes(0xC108, 7), bad});
    // Only the good packet's 18 bytes are counted; the 18 of the bad one are dropped, which leaves
    // nothing pending.
    EXPECT_EQ(assembler.feed(stream.data(), stream.size(), out), 18u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, 0xC108);
    EXPECT_EQ(assembler.pending(), 0u);
}

TEST(PtpipEventAssembler, OverLongPacketIsSkippedWithoutBuffering) {
    // The limit of 64 is below the packet's announced 100 but above the 18 of the event that
    // follows.
    EventAssembler assembler(64);
    std::vector<EventPacket> out;
    std::vector<uint8_t> big(100, 0xAB);
    putU32(big.data(), 100);
    const auto after = eventBytes(0xC006, 3);
    assembler.feed(big.data(), 30, out);
    // The packet is unfinished, yet nothing is held: the assembler only has to remember that 70
    // bytes are still to be skipped.
    EXPECT_EQ(assembler.pending(), 0u);
    // The end of the skipped packet and the next event arrive in one read, so skipping has to stop
    // exactly after 70 bytes.
    const auto rest = concat({std::vector<uint8_t>(big.begin() + 30, big.end()), after});
    assembler.feed(rest.data(), rest.size(), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, 0xC006);
    EXPECT_EQ(out[0].param, 3u);
}

TEST(PtpipEventAssembler, EveryMappedCode) {
    struct Case {
        uint16_t code;
        EventSender sender;
    };
    // The last three codes have no sender of their own and fall to VendorEvent.
    const Case cases[] = {
        {0x400B, EventSender::DeviceReset},      {0xC003, EventSender::StoreAdded},
        {0xC004, EventSender::StoreRemoved},     {0xC006, EventSender::StorageInfoChanged},
        {0xC106, EventSender::FourK6KDataReady}, {0xC107, EventSender::ChangeNotifyInfo},
        {0xC108, EventSender::ObjectAdd},        {0xC109, EventSender::ReqObjTrnsfer},
        {0xC201, EventSender::FwupRcv},          {0xC203, EventSender::FwupProgress},
        {0xC204, EventSender::FwupResult},       {0xC202, EventSender::VendorEvent},
        {0xC205, EventSender::VendorEvent},      {0x4002, EventSender::VendorEvent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventSenderFor(c.code), c.sender) << std::hex << c.code;
        // Of the codes listed, only the device reset can be raised without a parameter.
        EXPECT_EQ(eventSenderNeedsParam(c.sender), c.code != 0x400B);
    }
}
