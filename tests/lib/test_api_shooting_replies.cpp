// The shooting families on replies built for the case: each getter's result and value for a
// reply, each setter's operation, parameter and bytes, the whole-record calls, null pointers,
// and the receive block that holds more than the record.
#include <cstring>
#include <functional>

#include "api/family_table.h"
#include "model/blob_builder.h"
#include "model/bytes.h"
#include "support/scripted_replies.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Fault;
using krv::sim::ItemsBuilder;
using krv::sim::Reply;

namespace {

// Drives the shooting calls against a scripted camera and checks both directions: bytes decoded
// into the caller's values, and the caller's values encoded into bytes. A test first installs a
// reply with answer() or lets writes through with acceptWrites(), then makes the call with uuid(),
// and last looks at the result, the error and the request history. Replies are runs of items, each
// a 4-byte tag, a 4-byte length and the payload, little-endian. Simple calls go through tables
// handed to expectGot and expectSent; whole-record, null-pointer and oversized-reply calls are
// looped over here, because they need their own checks. The history is shared by the calls of one
// test, so loops that count requests clear it first.
class ShootingReplies : public ScriptedReplies {};

}  // namespace

// One reply per family serves several rows, so each getter has to find its own item among its
// neighbours. The rows also fix how a family treats a tag it does not know: some skip it by its
// length and read on, others fail the whole call.
TEST_F(ShootingReplies, GettersReadTheirSlots) {
    // Straight from the item layout: the shutter-speed range limit 07 00 00 00 03 00 00 00 and
    // the setup aperture bounds 03 00 07 00, the interval start time 0A 00 1E 00.
    const Bytes ssLimit = {0x32, 0, 0, 2, 8, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0};
    // Tag 0x080000B2, length 4, then two 16-bit values, 3 and 7. The getter returns them as {3,
    // 7}, so this family keeps wire order, unlike the shutter-speed limit above.
    const Bytes setupAperture = {0xB2, 0, 0, 8, 4, 0, 0, 0, 3, 0, 7, 0};
    // Tag 0x020000C3 with two 16-bit values in 4 bytes: 0x000A is 10 and 0x001E is 30. The setter
    // test expects these same bytes for (10, 30), so the two directions agree.
    const Bytes startTime = {0xC3, 0, 0, 2, 4, 0, 0, 0, 0x0A, 0, 0x1E, 0};
    // The values differ from item to item, so a getter that picked up a neighbour's slot would
    // return a wrong number rather than pass by luck.
    const Bytes iso = cat({u32(0x02000021, 1600), u32(0x02000022, 6400), u16(0x02000025, 2)});
    const Bytes ss =
        cat({u32(0x02000031, 125000), ssLimit, u16(0x02000033, 1), u16(0x02000034, 18000)});
    // The limit's payload is 0x800F followed by 15. The getter must return the first value as
    // 0x800F, that is 32783, with the high bit kept as part of an unsigned 16-bit number and not
    // extended into a negative int.
    const Bytes exposure = cat({u16(0x02000061, 0x8003), raw(0x02000062, {0x0F, 0x80, 15, 0})});
    // The last item holds two 32-bit numbers: 100, and 0x40 0x1F 0 0, which is 0x1F40 or 8000.
    // Items B1 and B4 use 32-bit pairs while B2 and B3 use 16-bit pairs, so the payload width
    // depends on the tag.
    const Bytes setup =
        cat({raw(0x080000B1, {1, 0, 0, 0, 2, 0, 0, 0}), setupAperture,
             raw(0x080000B3, {5, 0, 6, 0}), raw(0x080000B4, {100, 0, 0, 0, 0x40, 0x1F, 0, 0})});
    // The foreign item 0x12000099 sits second, so the items after it are found only if the parser
    // steps over its 4 bytes by the stated length. 0xFFFFFFFD comes back as -3, because this value
    // is read as signed 32-bit. Item 0x12000027 is left out on purpose: its getter still succeeds
    // and returns 0.
    const Bytes shot =
        cat({u16(0x12000021, 280), raw(0x12000099, {1, 2, 3, 4}), u32(0x12000022, 125000),
             u32(0x12000023, 0xFFFFFFFD), u16(0x12000026, 1)});
    const Bytes wb = cat(
        {u16(0x02000051, 2), u16(0x02000052, 5500), u16(0x02000053, 0x8002), u16(0x02000054, 3)});
    // The foreign tag lies between 0x81 and 0x85. Reading drive mode alone would not show that it
    // is skipped; the 4K row, which needs 0x85 behind it, does.
    const Bytes cameraMode = cat({u16(0x02000081, 7), u16(0x02000099, 1), u16(0x02000085, 2)});
    const Bytes metering =
        cat({u16(0x020000B1, 3), u16(0x020000B2, 1), u16(0x020000B7, 1), u16(0x020000B8, 1)});
    const Bytes interval =
        cat({u16(0x020000C1, 1), startTime, raw(0x020000C4, {1, 0, 2, 0, 3, 0, 4, 0})});
    // 0x79 is foreign here and stands before 0x78, so the value 4 is reached only by stepping over
    // it. The AF+MF row further down appends the same tag and must fail: leniency is a property of
    // the family, not of the tag.
    const Bytes af = cat({u16(0x02000071, 4), u16(0x02000079, 1), u16(0x02000078, 4)});
    // The item asked for, 0x71, is intact, yet the call must fail: a known item with length 0
    // makes the whole reply malformed, even when it is not the one wanted.
    const Bytes afZero = cat({u16(0x02000071, 4), raw(0x02000073, {})});
    const Bytes afmf = cat({u16(0x02000121, 1), u16(0x02000128, 2)});
    const Bytes selfTimerA1 = u16(0x020001A1, 3);
    // 0x020000A3 is missing and a foreign tag stands before 0xA4 and 0xA6. The aspect getter
    // therefore succeeds with 0, and the quality getter for 0xA6 has to look past the foreign
    // item.
    const Bytes image = cat({u16(0x020000A1, 1), u16(0x020000A2, 4), u16(0x02000099, 9),
                             u16(0x020000A4, 2), u16(0x020000A6, 1)});
    // 0xE9 is foreign to this family, which is strict, so even the valid pattern item 0xE1 cannot
    // be read from this reply.
    const Bytes hlShd = cat({u16(0x020001E1, 2), u16(0x020001E9, 1)});

    // A row holds a label, the operation, the reply, the getter, the expected result, the expected
    // values and a tag; one row adds an explicit error. Rows with result 0 list no values. An
    // absent item is not a failure: it gives result 1 and the value 0. The tag is mostly the
    // family's main tag ending in 0, but scene guide, exposure setting, burst and self-timer have
    // an item's own tag there. The custom self-timer row has 0x020001A1 although its item is
    // 0x020001A2.
    const std::vector<GetCase> cases = {
        {"ISO value", 0x9402, iso, one(KRV_func_api_ISO_GetParam), 1, {1600}, 0x02000020},
        {"ISO upper limit",
         0x9402,
         iso,
         one(KRV_func_api_ISO_GetUpperLimit),
         1,
         {6400},
         0x02000020},
        {"ISO gain", 0x9402, iso, one(KRV_func_api_ISO_Get_GainValue), 1, {2}, 0x02000020},
        {"ISO is lenient",
         0x9402,
         cat({iso, raw(0x02000029, {1, 2, 3, 4, 5, 6})}),
         one(KRV_func_api_ISO_GetParam),
         1,
         {1600},
         0x02000020},
        {"SS value", 0x9402, ss, one(KRV_func_api_SS_GetParam), 1, {125000}, 0x02000030},
        {"SS range limit reads back swapped",
         0x9402,
         ss,
         two(KRV_func_api_SS_GetRangeLimit),
         1,
         {7, 3},
         0x02000030},
        {"SS configuration", 0x9402, ss, one(KRV_func_api_SS_GetCfg), 1, {1}, 0x02000030},
        {"SS angle", 0x9402, ss, one(KRV_func_api_SS_GetStAngle), 1, {18000}, 0x02000030},
        {"exposure value",
         0x9402,
         exposure,
         one(KRV_func_api_Exposure_GetParam),
         1,
         {0x8003},
         0x02000060},
        {"exposure range limit",
         0x9402,
         exposure,
         two(KRV_func_api_Exposure_GetRangeLimit),
         1,
         {0x800F, 15},
         0x02000060},
        {"exposure is strict",
         0x9402,
         cat({exposure, u16(0x02000063, 1)}),
         one(KRV_func_api_Exposure_GetParam),
         0,
         {},
         0x02000060},
        {"setup SS bounds in order",
         0x940A,
         setup,
         two(KRV_func_api_SetupRangeSet_Get_SS),
         1,
         {1, 2},
         0x080000B0},
        {"setup aperture bounds in order",
         0x940A,
         setup,
         two(KRV_func_api_SetupRangeSet_Get_Aperture),
         1,
         {3, 7},
         0x080000B0},
        {"setup exposure bounds",
         0x940A,
         setup,
         two(KRV_func_api_SetupRangeSet_Get_ExposureComp),
         1,
         {5, 6},
         0x080000B0},
        {"setup ISO bounds",
         0x940A,
         setup,
         two(KRV_func_api_SetupRangeSet_Get_ISO),
         1,
         {100, 8000},
         0x080000B0},
        {"setup is strict",
         0x940A,
         cat({setup, u16(0x080000B5, 1)}),
         two(KRV_func_api_SetupRangeSet_Get_SS),
         0,
         {},
         0x080000B0},
        {"shot aperture, an unknown item skipped",
         0x9414,
         shot,
         one(KRV_func_api_ExpInShot_GetAperture),
         1,
         {280},
         0x12000020},
        {"shot speed", 0x9414, shot, one(KRV_func_api_ExpInShot_GetSS), 1, {125000}, 0x12000020},
        {"shot auto ISO none",
         0x9414,
         shot,
         one(KRV_func_api_ExpInShot_GetAutoISO),
         1,
         {-3},
         0x12000020},
        {"shot stabiliser",
         0x9414,
         shot,
         one(KRV_func_api_ExpInShot_GetImageStabyWarn),
         1,
         {1},
         0x12000020},
        {"shot item not carried",
         0x9414,
         shot,
         one(KRV_func_api_ExpInShot_GetAELockStatus),
         1,
         {0},
         0x12000020},
        {"WB mode", 0x9402, wb, one(KRV_func_api_WB_GetParam), 1, {2}, 0x02000050},
        {"WB colour temperature", 0x9402, wb, one(KRV_func_api_WB_Get_KSet), 1, {5500}, 0x02000050},
        {"WB amber/blue", 0x9402, wb, one(KRV_func_api_WB_Get_ADJ_AB), 1, {0x8002}, 0x02000050},
        {"WB green/magenta", 0x9402, wb, one(KRV_func_api_WB_Get_ADJ_GM), 1, {3}, 0x02000050},
        {"WB is strict",
         0x9402,
         cat({wb, u16(0x02000056, 1)}),
         one(KRV_func_api_WB_GetParam),
         0,
         {},
         0x02000050},
        {"amber/blue separate: the tag is not compared",
         0x9414,
         u16(0x02000099, 5),
         one(KRV_func_api_WB_Get_ADJ_AB_Sep),
         1,
         {5},
         0x02000055},
        {"amber/blue separate: length 6 in 10 bytes",
         0x9414,
         raw(0x02000055, {5, 0}, 6),
         one(KRV_func_api_WB_Get_ADJ_AB_Sep),
         0,
         {},
         0x02000055},
        {"amber/blue separate: OK without the data fails",
         0x9414,
         {},
         one(KRV_func_api_WB_Get_ADJ_AB_Sep),
         0,
         {},
         0x02000055},
        {"USB speed",
         0x9414,
         u16(0x18000011, 3),
         one(KRV_func_api_GetUSBSpeed),
         1,
         {3},
         0x18000010},
        {"USB speed of another tag",
         0x9414,
         u16(0x18000012, 3),
         one(KRV_func_api_GetUSBSpeed),
         0,
         {},
         0x18000010},
        {"drive mode, an unknown item skipped",
         0x9402,
         cameraMode,
         one(KRV_func_api_CameraMode_Get_DriveMode),
         1,
         {7},
         0x02000080},
        {"4K mode",
         0x9402,
         cameraMode,
         one(KRV_func_api_CameraMode_Get_4k_Mode),
         1,
         {2},
         0x02000080},
        {"scene guide reads its own tag",
         0x9402,
         u16(0x02000086, 4),
         one(KRV_func_api_CameraMode_Get_SceneGuide_Param),
         1,
         {4},
         0x02000086},
        {"exposure setting reads its own tag",
         0x9402,
         u16(0x02000088, 3),
         one(KRV_func_api_CameraMode_Get_Exposure_Param),
         1,
         {3},
         0x02000088},
        {"metering mode",
         0x9402,
         metering,
         one(KRV_func_api_MeteringInfo_Get_Mode),
         1,
         {3},
         0x020000B0},
        {"HLG", 0x9402, metering, one(KRV_func_api_RecInfo_HLG_Get_Cfg), 1, {1}, 0x020000B0},
        {"silent mode",
         0x9402,
         metering,
         one(KRV_func_api_RecInfo_Get_Silent_Mode),
         1,
         {1},
         0x020000B0},
        {"interval mode",
         0x9402,
         interval,
         one(KRV_func_api_IntervalInfo_Get_Interval_Mode),
         1,
         {1},
         0x020000C0},
        {"interval start time",
         0x9402,
         interval,
         two(KRV_func_api_IntervalInfo_Get_Start_Time_Cfg),
         1,
         {10, 30},
         0x020000C0},
        {"interval is strict",
         0x9402,
         cat({interval, u16(0x02000099, 1)}),
         one(KRV_func_api_IntervalInfo_Get_Interval_Mode),
         0,
         {},
         0x020000C0},
        {"AF parts value 4, 0x79 skipped",
         0x9402,
         af,
         one(KRV_func_api_AF_Config_Get_AF_Auto_Recog_Parts_Param),
         1,
         {4},
         0x02000070},
        {"AF known item of length 0",
         0x9402,
         afZero,
         one(KRV_func_api_AF_Config_Get_AF_Mode_Param),
         0,
         {},
         0x02000070,
         KRV_ERR_MALFORMED_REPLY},
        {"AF+MF picture-in-picture",
         0x9402,
         afmf,
         one(KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info),
         1,
         {2},
         0x02000120},
        {"AF+MF fails on 0x79",
         0x9402,
         cat({afmf, u16(0x02000079, 1)}),
         one(KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param),
         0,
         {},
         0x02000120},
        {"burst reads its item's tag",
         0x9402,
         u16(0x02000141, 5),
         one(KRV_func_api_RecInfo_BurstBracker_Get_Burst_Param),
         1,
         {5},
         0x02000141},
        {"burst with a foreign item",
         0x9402,
         cat({u16(0x02000141, 5), u16(0x02000142, 1)}),
         one(KRV_func_api_RecInfo_BurstBracker_Get_Burst_Param),
         0,
         {},
         0x02000141},
        {"self-timer reads its first item's tag",
         0x9402,
         selfTimerA1,
         one(KRV_func_api_RecInfo_SelfTimer_Get_Param),
         1,
         {3},
         0x020001A1},
        {"custom self-timer not carried",
         0x9402,
         selfTimerA1,
         one(KRV_func_api_RecInfo_SelfTimer_Get_Custom_Param),
         1,
         {0},
         0x020001A1},
        {"4K/6K focus selection",
         0x9402,
         cat({u16(0x020001C1, 1), u16(0x020001C2, 3)}),
         one(KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param),
         1,
         {3},
         0x020001C0},
        {"cutting frames",
         0x9414,
         raw(0x12800111, {120, 0, 0, 0}),
         one(KRV_func_api_4k6k_Cutting_GetNumOfFrames),
         1,
         {120},
         0x12800110},
        {"cutting result not carried",
         0x9414,
         raw(0x12800111, {120, 0, 0, 0}),
         one(KRV_func_api_4k6k_Cutting_GetResult),
         1,
         {0},
         0x12800110},
        {"cutting result with both items",
         0x9414,
         cat({u32(0x12800111, 120), u32(0x12800113, 1)}),
         one(KRV_func_api_4k6k_Cutting_GetResult),
         1,
         {1},
         0x12800110},
        {"image quality, a foreign item skipped",
         0x9402,
         image,
         one(KRV_func_api_ImageInfo_Get_ImageQuality),
         1,
         {4},
         0x020000A0},
        {"image aspect not carried",
         0x9402,
         image,
         one(KRV_func_api_ImageInfo_Get_ImageAspect),
         1,
         {0},
         0x020000A0},
        {"image JPEG/HEIF quality",
         0x9402,
         image,
         one(KRV_func_api_ImageInfo_Get_ImageJpegHeifQuality),
         1,
         {1},
         0x020000A0},
        {"highlight/shadow is strict",
         0x9402,
         hlShd,
         one(KRV_func_api_Hl_Shd_Get_Pattern_Info),
         0,
         {},
         0x020001E0},
    };
    expectGot(cases);
}

// The outputs here are 16-bit variables, so storing a full int through the pointer would damage
// whatever lies next to them in the caller's memory.
TEST_F(ShootingReplies, UnsignedShortGettersWriteTwoBytes) {
    answer(0x9402, u16(0x020000C1, 0x1234));
    // The second element is a guard. A 4-byte store of 0x1234 on a little-endian machine would
    // turn 0xBBBB into 0, which the last check on this array would catch.
    uint16_t out[2] = {0xAAAA, 0xBBBB};
    ASSERT_EQ(KRV_func_api_IntervalInfo_Get_Interval_Mode(out, uuid(), nullptr), 1);
    EXPECT_EQ(out[0], 0x1234);
    EXPECT_EQ(out[1], 0xBBBB);
    // The reply holds just the 0xC4 item, whose 8 bytes are four 16-bit values. The call succeeds
    // without the family's other items being there.
    answer(0x9402, raw(0x020000C4, {1, 0, 2, 0, 3, 0, 4, 0}));
    uint16_t four[4] = {};
    // Four separate pointers are passed, and the wire order 1, 2, 3, 4 must land in them in
    // argument order.
    ASSERT_EQ(KRV_func_api_IntervalInfo_Get_Rec_Cfg(&four[0], &four[1], &four[2], &four[3], uuid(),
                                                    nullptr),
              1);
    EXPECT_EQ((std::vector<uint16_t>{four[0], four[1], four[2], four[3]}),
              (std::vector<uint16_t>{1, 2, 3, 4}));
}

// These rows pin the exact request bytes. Two of the pairs are sent in reverse: the shutter-speed
// limit (3, 7) goes out as 7, 3 and the exposure limit (5, 9) as 9, 5, while the setup bounds and
// the interval start time keep argument order. Changing one family's order to match the others
// would break its row.
TEST_F(ShootingReplies, SettersSendTheirItems) {
    acceptWrites();
    // A row holds a label, the call, the operation, the parameter and the data. The parameter is
    // either 0 or the item's own tag, depending on the family: drive mode sends 0 and AF mode
    // sends 0x02000071. The data is a single item in both cases. ISO keeps all 32 bits of
    // 0x12345678, whereas gain is cut to 16 bits, so 0x10002 is sent as 2.
    const std::vector<SetCase> cases = {
        {"SS range limit (3, 7)",
         [](const char* u) { return KRV_func_api_SS_SetRangeLimit(3, 7, u, nullptr); },
         0x9403,
         0x02000032,
         {0x32, 0, 0, 2, 8, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0}},
        {"setup aperture (3, 7)",
         [](const char* u) { return KRV_func_api_SetupRangeSet_Set_Aperture(3, 7, u, nullptr); },
         0x940B,
         0,
         {0xB2, 0, 0, 8, 4, 0, 0, 0, 3, 0, 7, 0}},
        {"drive mode 7",
         [](const char* u) { return KRV_func_api_CameraMode_Set_DriveMode(7, u, nullptr); },
         0x9403,
         0,
         {0x81, 0, 0, 2, 2, 0, 0, 0, 7, 0}},
        {"start time (10, 30)",
         [](const char* u) {
             // The first argument goes first on the wire: 10 becomes 0A 00 and 30 becomes 1E 00.
             return KRV_func_api_IntervalInfo_Set_StartTime_Cfg(10, 30, u, nullptr);
         },
         0x9403,
         0,
         {0xC3, 0, 0, 2, 4, 0, 0, 0, 0x0A, 0, 0x1E, 0}},
        {"recording configuration",
         [](const char* u) {
             // The fourth argument does not fit in 16 bits. Just the low half is sent, so 0x10004
             // appears as 04 00 and the carry does not spill into other bytes.
             return KRV_func_api_IntervalInfo_Set_Rec_Cfg(1, 2, 3, 0x10004, u, nullptr);
         },
         0x9403, 0, cat({{0xC4, 0, 0, 2, 8, 0, 0, 0}, {1, 0, 2, 0, 3, 0, 4, 0}})},
        {"ISO as 32 bits",
         [](const char* u) { return KRV_func_api_ISO_SetParam(0x12345678, u, nullptr); }, 0x9403,
         0x02000021, u32(0x02000021, 0x12345678)},
        {"gain as 16 bits",
         [](const char* u) { return KRV_func_api_ISO_Set_GainValue(0x10002, u, nullptr); }, 0x9403,
         0x02000025, u16(0x02000025, 2)},
        {"exposure range limit (5, 9)",
         [](const char* u) { return KRV_func_api_Exposure_SetRangeLimit(5, 9, u, nullptr); },
         0x9403, 0x02000062, raw(0x02000062, {9, 0, 5, 0})},
        {"setup SS bounds in order",
         [](const char* u) { return KRV_func_api_SetupRangeSet_Set_SS(1, 2, u, nullptr); }, 0x940B,
         0, raw(0x080000B1, {1, 0, 0, 0, 2, 0, 0, 0})},
        {"amber/blue separate",
         [](const char* u) { return KRV_func_api_WB_Set_ADJ_AB_Sep(0x8001, u, nullptr); }, 0x9403,
         0x02000055, u16(0x02000055, 0x8001)},
        {"HLG", [](const char* u) { return KRV_func_api_RecInfo_HLG_Set_Cfg(1, u, nullptr); },
         0x9403, 0, u16(0x020000B8, 1)},
        {"creative mode",
         [](const char* u) { return KRV_func_api_CameraMode_Set_CreatvieMode(3, u, nullptr); },
         0x9403, 0, u16(0x02000083, 3)},
        {"image size",
         [](const char* u) { return KRV_func_api_ImageInfo_Set_ImageSize(2, u, nullptr); }, 0x9403,
         0, u16(0x020000A1, 2)},
        {"highlight",
         [](const char* u) { return KRV_func_api_Hl_Shd_Set_Highlight_Adj(3, u, nullptr); }, 0x9403,
         0x020001E2, u16(0x020001E2, 3)},
        {"AF mode",
         [](const char* u) { return KRV_func_api_AF_Config_Set_AF_Mode_Param(4, u, nullptr); },
         0x9403, 0x02000071, u16(0x02000071, 4)},
        {"picture-in-picture aspect",
         [](const char* u) {
             // The write names the item's tag 0x02000128 as its parameter, while the matching
             // getter row has the family's main tag 0x02000120.
             return KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info(1, u, nullptr);
         },
         0x9403, 0x02000128, u16(0x02000128, 1)},
        {"burst",
         [](const char* u) {
             return KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param(9, u, nullptr);
         },
         0x9403, 0x02000141, u16(0x02000141, 9)},
        {"custom self-timer",
         [](const char* u) {
             // The write names 0x020001A2, its own item, although the matching getter row has
             // 0x020001A1.
             return KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param(2, u, nullptr);
         },
         0x9403, 0x020001A2, u16(0x020001A2, 2)},
        {"4K/6K format",
         [](const char* u) { return KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param(1, u, nullptr); },
         0x9403, 0x020001C1, u16(0x020001C1, 1)},
    };
    expectSent(cases);
}

// The caller hands over a full record plus a tag, and the tag selects the one slot that is sent. A
// tag that selects no slot gives result 0 with error 0 and no request, which differs from a null
// record, where the error is KRV_ERR_BAD_ARGUMENT.
TEST_F(ShootingReplies, WholeRecordWriters) {
    acceptWrites();
    KRV_STRUCT_CAMERAMODE_INFO mode{};
    // Slots follow the tags from 0x81 on, so 0x83 is at index 2. The other slots stay zero and
    // must not show up in the request.
    mode.item[2] = {0x02000083, 2, 5};
    KRV_STRUCT_SETUPRANGESET_INFO setup{};
    // This slot holds a pair of 32-bit values, hence the length 8. 6400 is 0x1900, which is why
    // the expected bytes end in 0, 25, 0, 0.
    setup.iso = {0x080000B4, 8, 200, 6400};
    KRV_STRUCT_METERING_INFO metering{};
    // Metering tags have a gap after 0xB2, so 0xB7 sits at index 4 and not at 0xB7 - 0xB1 = 6. The
    // slot cannot be computed from the tag by subtraction here.
    metering.item[4] = {0x020000B7, 2, 1};
    KRV_STRUCT_IMAGE_INFO image{};
    image.item[4] = {0x020000A5, 2, 1};
    struct Case {
        const char* what;
        // The lambdas capture the records above by reference, so those records must outlive the
        // table.
        std::function<uint8_t(const char*, int*)> set;
        uint8_t result;
        int err;
        Bytes sent;  // empty: nothing may be sent
        // Stands for the rows that give no operation; the successful setup row overrides it with
        // 0x940B.
        uint16_t op = 0x9403;
    } cases[] = {
        {"camera mode slot",
         [&](const char* u, int* e) {
             return KRV_func_api_SetCameraModeInfo(&mode, 0x02000083, u, e);
         },
         1, 0, u16(0x02000083, 5)},
        {"camera mode main tag",
         [&](const char* u, int* e) {
             // The main tag names the whole family and not a slot. Writing is per slot, so the
             // call is refused instead of sending the full record.
             return KRV_func_api_SetCameraModeInfo(&mode, 0x02000080, u, e);
         },
         0,
         0,
         {}},
        {"setup ISO slot",
         [&](const char* u, int* e) {
             return KRV_func_api_SetupRangeSet_Set_Info(&setup, 0x080000B4, u, e);
         },
         1, 0, raw(0x080000B4, {200, 0, 0, 0, 0, 25, 0, 0}), 0x940B},
        {"setup main tag",
         [&](const char* u, int* e) {
             return KRV_func_api_SetupRangeSet_Set_Info(&setup, 0x080000B0, u, e);
         },
         0,
         0,
         {}},
        {"metering between B2 and B7",
         [&](const char* u, int* e) {
             // 0x020000B4 lies inside the family's numeric range but in its gap. A plain range
             // check on the tag would let it through, so this row demands an exact match.
             return KRV_func_api_SetMeteringInfo(&metering, 0x020000B4, u, e);
         },
         0,
         0,
         {}},
        {"metering silent mode",
         [&](const char* u, int* e) {
             return KRV_func_api_SetMeteringInfo(&metering, 0x020000B7, u, e);
         },
         1, 0, u16(0x020000B7, 1)},
        {"image JPEG/HEIF mode",
         [&](const char* u, int* e) { return KRV_func_api_SetImageInfo(&image, 0x020000A5, u, e); },
         1, 0, u16(0x020000A5, 1)},
        {"image main tag",
         [&](const char* u, int* e) { return KRV_func_api_SetImageInfo(&image, 0x020000A0, u, e); },
         0,
         0,
         {}},
        {"null record",
         [&](const char* u, int* e) {
             // The tag is valid, so the null pointer alone must cause the failure, and it must be
             // noticed before a request goes out.
             return KRV_func_api_SetImageInfo(nullptr, 0x020000A5, u, e);
         },
         0,
         KRV_ERR_BAD_ARGUMENT,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, requests from earlier rows would still be counted, and both the empty
        // check and the size check below would fail.
        cam().clearHistory();
        // -1 is neither 0 nor an expected error, so the comparison also proves that the call
        // stored an error, including the 0 of a success.
        int err = -1;
        EXPECT_EQ(c.set(uuid(), &err), c.result);
        EXPECT_EQ(err, c.err);
        if (c.sent.empty()) {
            EXPECT_TRUE(history().empty());
            continue;
        }
        // Stops the test if there is no request, because last() below relies on there being one.
        ASSERT_EQ(history().size(), 1u);
        EXPECT_EQ(last().code, c.op);
        // Whole-record writes send parameter 0 in each successful row here; the slot's tag travels
        // in the data alone.
        EXPECT_EQ(last().params, std::vector<uint32_t>{0});
        EXPECT_EQ(last().data, c.sent);
    }
}

// A written slot is taken at its own length, never beyond its width: a longer claim would
// reach past the caller's record.
TEST_F(ShootingReplies, SlotLengthsComeFromTheRecordUpToTheSlotsWidth) {
    acceptWrites();
    struct Case {
        const char* what;
        uint32_t length;
        std::function<uint8_t(uint32_t, const char*, int*)> set;  // writes with that length
        uint32_t tag;
        // Payload bytes the slot has room for: 2 for a single 16-bit value, 8 for a pair of 32-bit
        // values or four 16-bit ones. It does not include the 8 bytes of tag and length.
        uint32_t width;
    } cases[] = {
        {"camera mode", 0,
         [](uint32_t n, const char* u, int* e) {
             KRV_STRUCT_CAMERAMODE_INFO r{};
             // Index 7 is the slot for 0x88, the last one counting from 0x81. The length comes
             // from the loop below, so the record itself makes the false claim.
             r.item[7] = {0x02000088, n, 1};
             return KRV_func_api_SetCameraModeInfo(&r, 0x02000088, u, e);
         },
         0x02000088, 2},
        {"metering", 0,
         [](uint32_t n, const char* u, int* e) {
             KRV_STRUCT_METERING_INFO r{};
             // 0xB8 follows 0xB7 at index 5, after the gap in the metering tags.
             r.item[5] = {0x020000B8, n, 1};
             return KRV_func_api_SetMeteringInfo(&r, 0x020000B8, u, e);
         },
         0x020000B8, 2},
        {"image", 0,
         [](uint32_t n, const char* u, int* e) {
             KRV_STRUCT_IMAGE_INFO r{};
             r.item[5] = {0x020000A6, n, 1};
             return KRV_func_api_SetImageInfo(&r, 0x020000A6, u, e);
         },
         0x020000A6, 2},
        {"setup ISO", 0,
         [](uint32_t n, const char* u, int* e) {
             KRV_STRUCT_SETUPRANGESET_INFO r{};
             r.iso = {0x080000B4, n, 100, 200};
             return KRV_func_api_SetupRangeSet_Set_Info(&r, 0x080000B4, u, e);
         },
         0x080000B4, 8},
        {"interval recording configuration", 0,
         [](uint32_t n, const char* u, int* e) {
             krv::api::families::IntervalInfo r{};
             r.rec_cfg_tag = 0x020000C4;
             // This record has named length fields instead of a slot array, but the rule is the
             // same: the stated length is used up to 8 bytes.
             r.rec_cfg_length = n;
             *e = 0;
             // This call takes no error pointer, so the lambda fills in the error itself to fit
             // the common signature. That is why the loop reads the failure from
             // Krv_func_api_Get_Error() and not from err.
             return uint8_t(Krv_lib_ptpif_KrvExt_Set_Interval_Info(&r, 0x020000C4, u));
         },
         0x020000C4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Exact width, one byte over, nothing, and the largest 32-bit number. The last one guards
        // against wraparound: 0xFFFFFFFF + 8 is 7 in 32 bits, so a check made after adding the
        // header size would accept it.
        for (uint32_t length : {c.width, c.width + 1, 0u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(length);
            cam().clearHistory();
            int err = -1;
            // Zero counts as fitting: the slot is then sent as a bare header with no payload.
            const bool fits = length <= c.width;
            EXPECT_EQ(c.set(length, uuid(), &err), fits ? 1 : 0);
            if (!fits) {
                EXPECT_EQ(Krv_func_api_Get_Error(), uint32_t(KRV_ERR_BAD_ARGUMENT));
                EXPECT_TRUE(history().empty());
                continue;
            }
            ASSERT_EQ(history().size(), 1u);
            // For a 2-byte slot this gives 10 at full width and 8 at length 0; for an 8-byte slot,
            // 16 and 8.
            EXPECT_EQ(last().data.size(), 8u + length) << "tag, length and that many bytes";
            EXPECT_EQ(krv::sim::getU32(last().data.data()), c.tag);
        }
    }
}

// The records are filled with a pattern before some of the reads, which shows which slots the
// reply wrote and that the rest is neither cleared nor given defaults.
TEST_F(ShootingReplies, WholeRecordReadsGoStraightIntoTheCallersRecord) {
    // The foreign item stands between two known ones, so slot 1 is filled correctly only if items
    // are placed by tag and not by their position in the reply.
    answer(0x9402, cat({u16(0x02000081, 7), u16(0x02000099, 1), u16(0x02000082, 3)}));
    KRV_STRUCT_CAMERAMODE_INFO mode;
    // A 16-bit slot value that is never written reads as 0x5A5A afterwards.
    std::memset(&mode, 0x5A, sizeof mode);
    // The tag passed in goes out as the request's parameter but does not filter the answer: slot
    // 1, for 0x82, is filled as well.
    ASSERT_EQ(KRV_func_api_GetCameraModeInfo(&mode, 0x02000081, uuid(), nullptr), 1);
    EXPECT_EQ(last().params, std::vector<uint32_t>{0x02000081}) << "the caller's tag";
    EXPECT_EQ(mode.item[0].value, 7);
    EXPECT_EQ(mode.item[1].value, 3);
    EXPECT_EQ(mode.item[2].value, 0x5A5A) << "a slot the reply did not carry keeps its bytes";

    // 0x52 and 0x54 are absent. The 0x53 item must still go to index 2, leaving a hole at index 1
    // instead of closing up.
    answer(0x9402, cat({u16(0x02000051, 2), u16(0x02000053, 4)}));
    KRV_STRUCT_WB_INFO wb;
    std::memset(&wb, 0x11, sizeof wb);
    ASSERT_EQ(KRV_func_api_Get_WB_Info(&wb, uuid(), nullptr), 1);
    EXPECT_EQ(last().params, std::vector<uint32_t>{0x02000050});
    // The unary plus yields a temporary copy, so the macro, which takes its arguments by
    // reference, does not bind to the record's field itself.
    EXPECT_EQ(+wb.item[0].tag, 0x02000051u);
    EXPECT_EQ(wb.item[2].value, 4);
    // Four bytes of the 0x11 fill: the slot's tag is untouched too, so a caller can tell a missing
    // item by its tag if it prepared the record beforehand.
    EXPECT_EQ(+wb.item[3].tag, 0x11111111u);

    answer(0x9402, cat({u16(0x020001C1, 2), u16(0x020001C2, 3)}));
    KRV_STRUCT_4K6K_INFO info{};
    ASSERT_EQ(KRV_func_api_Get_4K6K_Info(&info, uuid(), nullptr), 1);
    // The values are fetched by byte offset to pin the record's memory layout, which the member
    // names would hide.
    uint16_t atEight, atEighteen;
    std::memcpy(&atEight, reinterpret_cast<uint8_t*>(&info) + 8, 2);
    // A slot is 4 + 4 + 2 = 10 bytes with no padding, so the second value is at 10 + 8 = 18. If
    // the compiler padded slots to 12 bytes, it would move to 20 and this check would fail.
    std::memcpy(&atEighteen, reinterpret_cast<uint8_t*>(&info) + 18, 2);
    EXPECT_EQ(atEight, 2);
    EXPECT_EQ(atEighteen, 3);

    answer(0x940A, raw(0x080000B2, {3, 0, 7, 0}));
    KRV_STRUCT_SETUPRANGESET_INFO setup{};
    // The reply carries the aperture item alone, and the call succeeds with just that part of the
    // record filled.
    ASSERT_EQ(KRV_func_api_SetupRangeSet_Get_Info(&setup, 0x080000B2, uuid(), nullptr), 1);
    EXPECT_EQ(last().params, std::vector<uint32_t>{0x080000B2});
    EXPECT_EQ(setup.aperture.first, 3);
    EXPECT_EQ(setup.aperture.second, 7);
}

// The displayed frames and the detected faces are counted from their states, not taken from
// the count the camera sends.
TEST_F(ShootingReplies, AfFramesAndFacesAreCountedFromTheirStates) {
    // Writes the low `width` bytes of v, lowest byte first. It does no bounds check, so `at +
    // width` has to stay within the buffer.
    auto put = [](Bytes& out, size_t at, uint32_t v, size_t width) {
        for (size_t i = 0; i < width; ++i)
            out[at + i] = uint8_t(v >> (8 * i));
    };
    // A 4-byte count followed by 315 states of 4 bytes each, 1264 bytes in all.
    Bytes frames(4 + 315 * 4, 0);
    put(frames, 0, 12, 4);  // the camera's own count
    // Marks 20 different frames: the indices run 0, 7, 14 up to 133, so none is hit twice.
    // Spreading them out means a count that stopped early would come out short.
    for (int i = 0; i < 20; ++i)
        put(frames, 4 + 4 * (i * 7 % 315), 1, 4);
    put(frames, 4 + 4 * 300, 2, 4);  // not shown
    // 350 is 20 + 15 * 22: 20 leading bytes with the count at offset 16, then room for 15 entries
    // of 22 bytes, each ending in its 16-bit state.
    Bytes faces(350, 0);
    put(faces, 16, 12, 4);
    // Three of the five states count, at indices 0, 1 and 4. The zero in the middle must not end
    // the count, and 3 is nonzero but still not a face found.
    const uint16_t states[] = {1, 2, 0, 3, 2};  // 1 and 2 are faces found
    for (size_t i = 0; i < std::size(states); ++i)
        put(faces, 20 + 22 * i + 20, states[i], 2);
    // One reply holds both items and serves the three reads below, so the counted and the raw
    // results come from the same bytes.
    answer(0x9401, cat({raw(0x01000012, frames), raw(0x01000013, faces)}));

    KRV_STRUCT_AF_DISP_FRAME frame{};
    ASSERT_EQ(KRV_func_api_AF_Info_Get_Disp_Frame(&frame, uuid(), nullptr), 1);
    // 20, and neither the camera's 12 nor 21: the frame with state 2 is not counted, though the
    // next check shows its state is still passed on.
    EXPECT_EQ(+frame.count, 20u);
    EXPECT_EQ(+frame.states[300], 2u);
    KRV_STRUCT_AF_FACE_INFO face{};
    ASSERT_EQ(KRV_func_api_AF_Info_Get_FaceInfo(&face, uuid(), nullptr), 1);
    EXPECT_EQ(+face.count, 3u);
    // An entry that was not counted keeps its place and its state. Callers therefore cannot take
    // the first `count` entries as the found ones; here the third found face is at index 4.
    EXPECT_EQ(+face.faces[3].state, 3);
    // The whole record keeps the camera's counts.
    auto info = std::make_unique<KRV_STRUCT_AF_INFO>();
    ASSERT_EQ(KRV_func_api_GetAFInfo(info.get(), 0x01000010, uuid(), nullptr), 1);
    EXPECT_EQ(+info->disp_frame.count, 12u);
    EXPECT_EQ(+info->face.count, 12u);
}

// Besides plain single-output getters, the list covers a null in either place of a pair, in one of
// four outputs, as a record to read or write, and as a data or length pointer.
TEST_F(ShootingReplies, NullPointersOfEveryShapeSendNothing) {
    int a = 0;
    unsigned short s = 0;
    unsigned int length = 0;
    const std::function<uint8_t(int*)> calls[] = {
        [&](int* e) { return KRV_func_api_ISO_GetParam(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_ISO_Get_GainValue(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_SS_GetRangeLimit(&a, nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupRangeSet_Get_Aperture(&s, nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupRangeSet_Get_SS(nullptr, &a, uuid(), e); },
        [&](int* e) {
            // Just the third of four pointers is null, so checking the first or the last one is
            // not enough.
            return KRV_func_api_IntervalInfo_Get_Rec_Cfg(&s, &s, nullptr, &s, uuid(), e);
        },
        [&](int* e) { return KRV_func_api_GetCameraModeInfo(nullptr, 0x02000080, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetMeteringInfo(nullptr, 0x020000B1, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupRangeSet_Get_Info(nullptr, 0x080000B0, uuid(), e); },
        [&](int* e) { return KRV_func_api_Get_WB_Info(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_ISO_GetCapability(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_IntervalInfo_GetCapability(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_WB_Get_ADJ_AB_Sep(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_WB_Ctrl_WBSET(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetUSBSpeed(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_4k6k_Cutting_GetResult(nullptr, uuid(), e); },
        [&](int* e) {
            return KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(nullptr, &length, uuid(), e);
        },
        [&](int* e) {
            // The data pointer is valid here and the length pointer is null, the mirror image of
            // the call before it.
            uint8_t byte = 0;
            return KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(&byte, nullptr, uuid(), e);
        },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        int err = -1;
        EXPECT_EQ(calls[i](&err), 0) << i;
        EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT) << i;
    }
    // Checked once after the loop, since the history is not cleared in between: a request from any
    // of the calls would show up here.
    EXPECT_TRUE(history().empty());
}

// A reply longer than the family's record still reads right: the receive block is 1 MiB
// larger. One that fills the whole block may have been cut and fails with 0x40003.
TEST_F(ShootingReplies, ARecordsWorthOfReplyIsNoLimit) {
    // Each reply is longer than the record size named in its label, and the wanted value lies
    // where cutting at that size or stopping at a wrong item would show. The image reply, for
    // instance, is 7 items of 10 bytes, 70 against a 60-byte record. Repeated tags fix which copy
    // counts: for interval, setup and USB speed the later one wins, while amber/blue separate
    // reads the first item, so 5 is expected and not 6.
    struct Case {
        const char* what;
        uint16_t op;
        Bytes reply;
        std::function<uint8_t(const char*, int*, int*)> get;
        int value;
    } cases[] = {
        {"image information keeps 0xA6 behind a foreign item", 0x9402,
         cat({u16(0x020000A1, 1), u16(0x020000A2, 1), u16(0x020000A3, 1), u16(0x020000A4, 1),
              u16(0x020000A5, 1), u16(0x02000099, 1), u16(0x020000A6, 5)}),
         one(KRV_func_api_ImageInfo_Get_ImageJpegHeifQuality), 5},
        {"camera mode over 80 bytes", 0x9402,
         cat({u16(0x02000099, 1), u16(0x02000081, 1), u16(0x02000082, 1), u16(0x02000083, 1),
              u16(0x02000084, 1), u16(0x02000085, 1), u16(0x02000086, 1), u16(0x02000087, 1),
              u16(0x02000088, 6)}),
         one(KRV_func_api_CameraMode_Get_Exposure_Param), 6},
        {"metering over 60 bytes", 0x9402, cat({raw(0x02000099, Bytes(50, 0)), u16(0x020000B8, 1)}),
         one(KRV_func_api_RecInfo_HLG_Get_Cfg), 1},
        {"interval over 48 bytes", 0x9402,
         cat({u16(0x020000C1, 0), u16(0x020000C2, 0), raw(0x020000C3, {1, 0, 2, 0}),
              raw(0x020000C4, Bytes(8, 0)), u16(0x020000C1, 1)}),
         one(KRV_func_api_IntervalInfo_Get_Interval_Mode), 1},
        {"setup over 56 bytes", 0x940A,
         cat({raw(0x080000B1, Bytes(8, 0)), raw(0x080000B2, {0, 0, 0, 0}),
              raw(0x080000B3, {0, 0, 0, 0}), raw(0x080000B4, Bytes(8, 0)),
              raw(0x080000B2, {3, 0, 7, 0})}),
         [](const char* u, int* out, int* e) {
             unsigned short a = 0, b = 0;
             uint8_t r = KRV_func_api_SetupRangeSet_Get_Aperture(&a, &b, u, e);
             // Packs the pair into one number so it fits the table's single value: 3 * 100 + 7 =
             // 307. Swapped bounds would give 703, and the earlier all-zero copy of the item would
             // give 0.
             out[0] = a * 100 + b;
             return r;
         },
         307},
        {"exposure in the shot over 84 bytes", 0x9414,
         cat({raw(0x12000099, Bytes(80, 0)), u16(0x12000027, 1)}),
         one(KRV_func_api_ExpInShot_GetAELockStatus), 1},
        {"USB speed over 10 bytes", 0x9414, cat({u16(0x18000011, 1), u16(0x18000011, 3)}),
         one(KRV_func_api_GetUSBSpeed), 3},
        {"amber/blue separate over 12 bytes", 0x9414, cat({u16(0x02000055, 5), u16(0x02000055, 6)}),
         one(KRV_func_api_WB_Get_ADJ_AB_Sep), 5},
        {"cutting over 16 bytes keeps both", 0x9414,
         cat({u32(0x12800113, 1), u32(0x12800111, 120)}),
         one(KRV_func_api_4k6k_Cutting_GetNumOfFrames), 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.op, c.reply);
        // Starting from -1 keeps a getter that stored nothing from matching, as every expected
        // value in the table is positive.
        int value = -1, err = -1;
        EXPECT_EQ(c.get(uuid(), &value, &err), 1);
        EXPECT_EQ(value, c.value);
    }
}

// A reply that ends exactly at the end of the receive block cannot be told from one that was cut
// there, so it is refused even when its items are well formed.
TEST_F(ShootingReplies, AReplyThatFillsTheBlockCountsAsCut) {
    struct Case {
        const char* what;
        uint16_t op;
        // The family's record size in bytes, which sets the size of its receive block. It is tied
        // to the record's layout: image information has 6 slots of 10 bytes, hence 60, and setup
        // has 16 + 12 + 12 + 16 = 56.
        uint32_t record;
        std::function<uint8_t(const char*, int*)> get;
    } cases[] = {
        {"image information", 0x9402, 60,
         [](const char* u, int* e) {
             // Left unset because the loop looks at the result and the error, not at the value.
             int v;
             return KRV_func_api_ImageInfo_Get_ImageSize(&v, u, e);
         }},
        {"camera mode", 0x9402, 80,
         [](const char* u, int* e) {
             int v;
             return KRV_func_api_CameraMode_Get_DriveMode(&v, u, e);
         }},
        {"setup", 0x940A, 56,
         [](const char* u, int* e) {
             int a, b;
             return KRV_func_api_SetupRangeSet_Get_SS(&a, &b, u, e);
         }},
        {"exposure in the shot", 0x9414, 84,
         [](const char* u, int* e) {
             int v;
             return KRV_func_api_ExpInShot_GetSS(&v, u, e);
         }},
        {"cutting", 0x9414, 16,
         [](const char* u, int* e) {
             int v;
             return KRV_func_api_4k6k_Cutting_GetNumOfFrames(&v, u, e);
         }},
        {"amber/blue separate", 0x9414, 12,
         [](const char* u, int* e) {
             int v;
             return KRV_func_api_WB_Get_ADJ_AB_Sep(&v, u, e);
         }},
        {"aperture", 0x9402, 22,
         [](const char* u, int* e) {
             int v;
             return KRV_func_api_Aperture_GetParam(&v, u, e);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For image information this is 1048576 + 60 = 1048636 bytes.
        const uint32_t block = 0x100000 + c.record;
        // One size that still leaves 8 bytes free, one that fills the block exactly, and one that
        // overruns it. The exact fit is the boundary: treating only larger replies as cut would
        // let it through.
        for (uint32_t size : {block - 8, block, block + 100}) {
            SCOPED_TRACE(size);
            // A well-formed run of items up to `size`: a foreign item of the right length.
            answer(c.op, raw(0x7F000001, Bytes(size - 8, 0)));
            int err = -1;
            const uint8_t result = c.get(uuid(), &err);
            // The result is left out of this branch because it depends on the family: the single
            // item is foreign, so a lenient family succeeds and a strict one such as setup returns
            // 0. The error is 0 either way, which separates an unwanted item from a cut reply.
            if (size < block) {
                EXPECT_EQ(err, 0) << "read whole; lenient or not, no cut";
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(err, KRV_ERR_MALFORMED_REPLY);
            }
        }
    }
}
