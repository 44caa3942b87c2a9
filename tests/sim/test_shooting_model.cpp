// The camera model's side of the shooting families: items of several values, capability-only
// and status items, the family reads with their budgets and overrides, the faults on replies,
// and the control payloads.
#include <gtest/gtest.h>

#include "model/api_operations.h"
#include "model/blob_builder.h"
#include "model/bytes.h"
#include "model/camera.h"
#include "model/control_payloads.h"
#include "model/family_reads.h"
#include "model/fault_commands.h"
#include "model/profile.h"
#include "model_fixture.h"

using namespace krv::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// Wraps one value as a complete item (tag, length, value bytes), the form in which the store takes
// a write.
Bytes shootingItem(uint32_t tag, Bytes value) {
    return ItemsBuilder().raw(tag, value).bytes();
}

// The tags of a run of items, in order.
std::vector<uint32_t> tagsOf(const Bytes& reply) {
    std::vector<uint32_t> tags;
    // An item is a 4-byte tag, a 4-byte length and the value, so a 2-byte value moves the position
    // on by 10. Fewer than 8 bytes left over end the walk, and an empty reply gives an empty list,
    // which is what the refused reads below expect.
    for (size_t at = 0; at + 8 <= reply.size(); at += 8 + getU32(&reply[at + 4]))
        tags.push_back(getU32(&reply[at]));
    return tags;
}

using ShootingModel = krv::test::ModelTest;

}  // namespace

// One value out of range refuses the whole write with 0x201D. How the bytes are split depends on
// the item: 0x020000C4 holds four 16-bit values (60, 100, 1, 0), while 0x080000B1 holds two 32-bit
// ones (8000 and 10000). For 0x02000062 the low half is 0x8001 and the high half 3, each checked
// against its own list.
TEST_F(ShootingModel, ItemsOfSeveralValuesAreCheckedValueByValue) {
    struct Case {
        const char* what;
        uint32_t tag;
        Bytes value;
        uint16_t response;
    } cases[] = {
        {"four values in their ranges", 0x020000C4, {60, 0, 100, 0, 1, 0, 0, 0}, 0x2001},
        {"the third out of its range", 0x020000C4, {60, 0, 100, 0, 2, 0, 0, 0}, 0x201D},
        {"the first out of its range", 0x020000C4, {0, 0, 100, 0, 1, 0, 0, 0}, 0x201D},
        {"start time", 0x020000C3, {23, 0, 59, 0}, 0x2001},
        {"start time, minutes 60", 0x020000C3, {23, 0, 60, 0}, 0x201D},
        {"exposure limit halves", 0x02000062, {0x01, 0x80, 3, 0}, 0x2001},
        {"exposure limit, high half off the list", 0x02000062, {0x01, 0x80, 16, 0}, 0x201D},
        {"setup SS bounds", 0x080000B1, {0x40, 0x1F, 0, 0, 0x10, 0x27, 0, 0}, 0x2001},
        {"setup SS bounds, second off the list",
         0x080000B1,
         {0x40, 0x1F, 0, 0, 1, 0, 0, 0},
         0x201D},
        {"status item", 0x12000021, {1, 0}, 0x201D},
        {"capability-only item", 0x02000079, {1, 0}, 0x201D},
        {"no capability: anything goes", 0x02000128, {9, 0}, 0x2001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store().write(c.tag, shootingItem(c.tag, c.value)).response, c.response) << c.what;
    }
}

TEST_F(ShootingModel, BlobsCarryEveryEntryAndTheFaultsLeaveThemOut) {
    const Bytes blob = store().capabilityBlob(0x02000060);
    // Head, then 0x61 (one entry), then 0x62 with entries 1 and 2.
    ASSERT_GE(blob.size(), 28u);
    EXPECT_EQ(getU32(&blob[20]), 2u) << "two blocks";
    size_t at = 28;
    // The word at 24 is the length of everything after a block's 28-byte head, so head plus length
    // leads to the next block.
    at += 28 + getU32(&blob[at + 24]);
    ASSERT_EQ(getU32(&blob[at]), 0x02000062u);
    EXPECT_EQ(getU32(&blob[at + 20]), 2u) << "two entries";
    EXPECT_EQ(getU32(&blob[at + 28]), 1u);
    // An entry starts with its number and its length, 8 bytes together, and then its body;
    // stepping over entry 1 this way lands on entry 2.
    const size_t second = at + 28 + 8 + getU32(&blob[at + 28 + 4]);
    EXPECT_EQ(getU32(&blob[second]), 2u);
    EXPECT_EQ(getU16(&blob[second + 32]), 15) << "entry 2's current value is the high half";

    // The fault names a tag and an entry number. The 0x61 block in front is untouched, so the
    // offset found above still points at the 0x62 block. The remaining entry keeps its number 2
    // and is not renumbered to 1.
    store().faults().missingEntries = {{0x02000062, 1}};
    const Bytes without = store().capabilityBlob(0x02000060);
    EXPECT_EQ(getU32(&without[at + 20]), 1u);
    EXPECT_EQ(getU32(&without[at + 28]), 2u) << "only entry 2 is left";

    // Capability-only items are in the blob, never in a read; items without a capability are
    // in reads, never in the blob.
    EXPECT_EQ(tagsOf(*store().readItems(0x02000070)).size(), 8u);
    Bytes af = store().capabilityBlob(0x02000070);
    EXPECT_EQ(getU32(&af[20]), 9u);
    EXPECT_EQ(tagsOf(*store().readItems(0x02000120)).size(), 8u);
    EXPECT_EQ(getU32(&store().capabilityBlob(0x02000120)[20]), 7u);
}

// A family's main tag returns its items in order. An item's own tag works only if the table gives
// it a read: 0x02000086 returns itself alone, while 0x02000081 is refused. The operation must
// match as well, as 0x080000B0 is answered to 0x940A but not to 0x9402.
TEST_F(ShootingModel, ReadsGoWhereTheFamilyTableSays) {
    struct Case {
        const char* what;
        uint16_t op;
        uint32_t param;
        uint16_t response;
        std::vector<uint32_t> tags;
    } cases[] = {
        {"camera mode",
         0x9402,
         0x02000080,
         0x2001,
         {0x02000081, 0x02000082, 0x02000083, 0x02000084, 0x02000085, 0x02000086, 0x02000087,
          0x02000088}},
        {"scene guide by its own tag", 0x9402, 0x02000086, 0x2001, {0x02000086}},
        {"a member without a read of its own", 0x9402, 0x02000081, 0x201D, {}},
        {"self-timer by its first item", 0x9402, 0x020001A1, 0x2001, {0x020001A1, 0x020001A2}},
        {"burst by its item", 0x9402, 0x02000141, 0x2001, {0x02000141}},
        {"separate amber/blue as status", 0x9414, 0x02000055, 0x2001, {0x02000055}},
        {"separate amber/blue as a setting read", 0x9402, 0x02000055, 0x201D, {}},
        {"setup limits with the setup read",
         0x940A,
         0x080000B0,
         0x2001,
         {0x080000B1, 0x080000B2, 0x080000B3, 0x080000B4}},
        {"setup limits with a setting read", 0x9402, 0x080000B0, 0x201D, {}},
        {"exposure in the shot",
         0x9414,
         0x12000020,
         0x2001,
         {0x12000021, 0x12000022, 0x12000023, 0x12000024, 0x12000025, 0x12000026, 0x12000027}},
        {"USB speed", 0x9414, 0x18000010, 0x2001, {0x18000011}},
        {"AF configuration leaves out 0x79",
         0x9402,
         0x02000070,
         0x2001,
         {0x02000071, 0x02000072, 0x02000073, 0x02000074, 0x02000075, 0x02000076, 0x02000077,
          0x02000078}},
        {"cutting before any burst", 0x9414, 0x12800110, 0x2001, {0x12800111}},
    };
    for (const auto& c : cases) {
        // The checks below carry no message of their own; the trace names the case in any failure.
        SCOPED_TRACE(c.what);
        Reply r = run(c.op, {c.param});
        EXPECT_EQ(r.code, c.response);
        EXPECT_EQ(tagsOf(r.data), c.tags);
    }
    // Every family and every override of the default camera fits its budget.
    for (const FamilyRead& f : familyReads()) {
        EXPECT_LE(run(f.readOp, {f.mainTag}).data.size(), f.budget) << std::hex << f.mainTag;
    }
    for (const ReadOverride& o : readOverrides()) {
        EXPECT_LE(run(o.readOp, {o.param}).data.size(), o.budget) << std::hex << o.param;
    }
}

// The profiles load without complaint; it is makeCamera that throws. The default is loaded afresh
// before each change, because an earlier fault left in the document would throw by itself and hide
// whether the next one is caught.
TEST_F(ShootingModel, AProfileOverAFamilysBudgetIsRefused) {
    CameraProfile profile = loadProfile(builtinProfilePath("default"));
    // The camera mode has eight items of 8 + 2 bytes, 80 in all; a ninth makes the 90.
    profile.document["settings"].push_back({{"tag", "0x02000089"}, {"width", 2}, {"value", 0}});
    EXPECT_THROW(makeCamera(profile), ProfileError) << "the camera mode would take 90 bytes";
    profile = loadProfile(builtinProfilePath("default"));
    profile.document["settings"].push_back({{"tag", "0x02000056"}, {"width", 2}});
    EXPECT_THROW(makeCamera(profile), ProfileError) << "white balance over 50 bytes";
    profile = loadProfile(builtinProfilePath("default"));
    profile.document["streamFrameSize"] = 11u << 20;
    EXPECT_THROW(makeCamera(profile), ProfileError);
    profile = loadProfile(builtinProfilePath("default"));
    profile.document["settings"].push_back(
        {{"tag", "0x020000C5"}, {"width", 4}, {"value", {1, 2, 3}}});
    EXPECT_THROW(makeCamera(profile), ProfileError) << "three values cannot split 4 bytes";
}

TEST_F(ShootingModel, FaultsOnFamilyReplies) {
    // Padded to N bytes with an item no family knows.
    store().faults().padTo[0x020000A0] = 100;
    Bytes padded = run(0x9402, {0x020000A0}).data;
    EXPECT_EQ(padded.size(), 100u);
    EXPECT_EQ(tagsOf(padded).back(), kPaddingTag);
    // A length that lies, and a zero-length item.
    store().faults().lengthField[0x020000A3] = 9;
    store().faults().itemLength[0x020000A4] = 0;
    // The first two items take 10 bytes each, so 0x020000A3 starts at 20 with its length at 24,
    // and the next item at 30 with its length at 34. The offsets are fixed because tagsOf would
    // trust the false length and step from 20 to 37, past the next item.
    Bytes lying = run(0x9402, {0x020000A0}).data;
    EXPECT_EQ(getU32(&lying[24]), 9u);
    EXPECT_EQ(getU32(&lying[30]), 0x020000A4u) << "only 2 value bytes followed";
    EXPECT_EQ(getU32(&lying[34]), 0u);
}

TEST_F(ShootingModel, TheExposureInTheShotFollowsTheSettings) {
    // Reads the store at each call, so the same tag can be compared before and after a dial.
    auto shot = [&](uint32_t tag) { return store().get(tag)->value; };
    EXPECT_EQ(shot(0x12000021), store().get(0x02000041)->value);
    EXPECT_EQ(shot(0x12000023), 800u) << "automatic ISO";
    ASSERT_TRUE(api().dial(*camera, 0x02000021, 1600));
    // The value is held unsigned; 0xFFFFFFFD is -3 in 32 bits.
    EXPECT_EQ(shot(0x12000023), 0xFFFFFFFDu) << "-3: none applies";
    // The mode has to change before the shutter speed is dialled, since the dialled speed is the
    // one used for the shot in this mode.
    ASSERT_TRUE(api().dial(*camera, 0x02000082, 3));  // M: the shutter speed is the user's
    ASSERT_TRUE(api().dial(*camera, 0x02000031, 8000));
    EXPECT_EQ(shot(0x12000022), 8000u);
    EXPECT_FALSE(api().dial(*camera, 0x02000031, 8001));
}

// The run-time command `choices`: the camera narrows a list itself and tells it; its value
// stays one of the choices.
TEST_F(ShootingModel, TheCameraOffersOtherChoicesItself) {
    std::vector<CameraEvent> seen;
    // The sink writes into a local vector, which is examined straight after each command, so the
    // event must have been delivered by the time the command returns.
    camera->addEventSink([&](const CameraEvent& e) { seen.push_back(e); });
    const std::vector<std::shared_ptr<Camera>> cameras{camera};
    // The command's words are the camera's index in the list, the item's tag and then the choices
    // it is left with.
    EXPECT_EQ(runFaultCommand(cameras, "choices 0 0x02000025 1"), "ok");
    EXPECT_EQ(store().get(0x02000025)->capability.values, std::vector<uint32_t>{1});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 0xC107);
    EXPECT_EQ(seen[0].params, std::vector<uint32_t>{0x02000025});
    EXPECT_EQ(runFaultCommand(cameras, "choices 0 0x02000025 1"), "ok");
    EXPECT_EQ(seen.size(), 1u) << "the same choices are no change";
    // rfind with position 0 tests whether the answer begins with "error"; the rest of the text is
    // left open.
    EXPECT_EQ(runFaultCommand(cameras, "choices 0 0x02000025 2 3").rfind("error", 0), 0u)
        << "the value 1 is not among them";
    EXPECT_EQ(runFaultCommand(cameras, "choices 0 0x12000021 0").rfind("error", 0), 0u)
        << "a status item offers no choices";
    // The refused commands must leave the list as the first one set it.
    EXPECT_EQ(store().get(0x02000025)->capability.values, std::vector<uint32_t>{1});
}

// A block is the code, the length of what follows and the values, all little-endian. The row for
// the code decides how the values are split: {2, 0, 1, 0} is one value 0x10002 under 0x03000092,
// while {1, 0, 2, 0} is the two values 1 and 2 under 0x03000053. An empty list means accepted
// without parameters, nullopt means refused.
TEST_F(ShootingModel, ControlPayloadsAreDecodedByTheirRow) {
    struct Case {
        const char* what;
        uint32_t code;
        Bytes data;
        std::optional<std::vector<uint32_t>> params;
    } cases[] = {
        {"white set at a point",
         0x03000092,
         {0x92, 0, 0, 3, 8, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 0},
         std::vector<uint32_t>{1, 0x10002}},
        {"white set", 0x03000091, {0x91, 0, 0, 3, 0, 0, 0, 0}, std::vector<uint32_t>{}},
        {"16-bit words",
         0x03000053,
         {0x53, 0, 0, 3, 4, 0, 0, 0, 1, 0, 2, 0},
         std::vector<uint32_t>{1, 2}},
        {"a code outside the table",
         0x030000FF,
         {0xFF, 0, 0, 3, 0, 0, 0, 0},
         std::vector<uint32_t>{}},
        {"wrong length word", 0x03000053, {0x53, 0, 0, 3, 2, 0, 0, 0, 1, 0}, std::nullopt},
        {"another code in the block", 0x03000091, {0x93, 0, 0, 3, 0, 0, 0, 0}, std::nullopt},
        {"short block", 0x03000092, {0x92, 0, 0, 3, 8, 0, 0, 0, 1, 0, 0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        auto decoded = decodeControlPayload(c.code, c.data);
        // Fatal, because the comparison below dereferences c.params and relies on both being
        // present together.
        ASSERT_EQ(decoded.has_value(), c.params.has_value()) << c.what;
        if (decoded) {
            EXPECT_EQ(decoded->params, *c.params) << c.what;
        }
        EXPECT_EQ(run(0x9416, {c.code}, c.data).code, c.params ? 0x2001 : 0x201D) << c.what;
    }
    // Only blocks accepted by the operation are recorded: the first four cases, and none of the
    // three refused ones.
    EXPECT_EQ(api().controls().size(), 4u);
    EXPECT_EQ(controlPayloadCodes().size(), 58u);
}
