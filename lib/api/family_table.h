// The setting families. Each is one description (family.h); its exports are one line each in
// family_exports.inc, its public records are in krvptpif.h.
//
// How a family joins:
//   1. its records: the public ones (info record the caller sees, capability record) in
//      krvptpif.h with static_asserts on size and offsets, an internal read record here;
//   2. its slots (tag, offset in the record, value bytes, layout of pairs and four-value
//      items, own-tag reads), its capability steps (parser, sub-tag, entry, where the block
//      and the entry's current value go, required or optional) and copies (a slot's value
//      from the family read, after a step succeeded or in any case), and its FamilyDesc,
//      written with designated initialisers so that only what differs from the defaults
//      (read with 0x9402 and the main tag, strict, SetRecInfo, "Enter %s" logs) is spelt
//      out; KRV_CHECK_FAMILY checks it at compile time;
//   3. its read routine by name below (family_exports.cpp defines it), when it has one, and
//      its place in kAllFamilies;
//   4. one line per export in family_exports.inc, and the names with their ordinals in
//      krvptpif.def (a test checks that the two agree).
#pragma once

#include <cstddef>

#include "api/family.h"
#include "api/item_lists.h"
#include "krvptpif.h"

namespace krv::api::families {

#pragma pack(push, 1)
// The internal read records (what each family's read routine fills).
struct StrobeInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[11];
};
struct IsoInfo {
    KRV_STRUCT_TAG_VALUE iso;          // 0x02000021
    KRV_STRUCT_TAG_VALUE upper_limit;  // 0x02000022
    uint8_t unused[20];
    KRV_STRUCT_TAG_VALUE_U16 gain;  // 0x02000025
};
struct SsInfo {
    KRV_STRUCT_TAG_VALUE ss;  // 0x02000031
    uint32_t range_limit_tag;
    uint32_t range_limit_length;
    uint32_t range_limit_high;
    uint32_t range_limit_low;
    KRV_STRUCT_TAG_VALUE_U16 cfg;    // 0x02000033
    KRV_STRUCT_TAG_VALUE_U16 angle;  // 0x02000034
};
struct ExposureInfo {
    KRV_STRUCT_TAG_VALUE_U16 value;  // 0x02000061
    uint32_t range_limit_tag;
    uint32_t range_limit_length;
    uint16_t range_limit_high;
    uint16_t range_limit_low;
};
// Seven 12-byte slots 0x12000021 to 0x12000027; the 16-bit values leave two bytes zero.
struct ExpInShotInfo {
    KRV_STRUCT_TAG_VALUE slots[7];
};
struct UsbSpeedInfo {
    KRV_STRUCT_TAG_VALUE_U16 speed;  // 0x18000011
};
struct IntervalInfo {
    KRV_STRUCT_TAG_VALUE_U16 mode;           // 0x020000C1
    KRV_STRUCT_TAG_VALUE_U16 start_cfg;      // 0x020000C2
    KRV_STRUCT_TAG_VALUE_PAIR16 start_time;  // 0x020000C3
    uint32_t rec_cfg_tag;                    // 0x020000C4
    uint32_t rec_cfg_length;
    uint16_t rec_cfg[4];
};
struct AfConfigInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[8];  // 0x02000071 to 0x02000078
};
struct AfmfCfg2Info {
    KRV_STRUCT_TAG_VALUE_U16 slots[8];  // 0x02000121 to 0x02000128
};
struct BurstInfo {
    KRV_STRUCT_TAG_VALUE_U16 burst;  // 0x02000141
};
struct SelfTimerInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[2];  // 0x020001A1, 0x020001A2
};
struct HlShdInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[3];  // 0x020001E1 to 0x020001E3
};
#pragma pack(pop)
static_assert(sizeof(StrobeInfo) == 110);
static_assert(sizeof(IsoInfo) == 54);
static_assert(sizeof(SsInfo) == 48);
static_assert(sizeof(ExposureInfo) == 22);
static_assert(sizeof(ExpInShotInfo) == 84);
static_assert(sizeof(UsbSpeedInfo) == 10);
static_assert(sizeof(IntervalInfo) == 48);
static_assert(sizeof(AfConfigInfo) == 80 && sizeof(AfmfCfg2Info) == 80);
static_assert(sizeof(BurstInfo) == 10 && sizeof(SelfTimerInfo) == 20);
static_assert(sizeof(HlShdInfo) == 30);

// The n-th u16 current value after `lists` enumeration blocks.
constexpr int32_t currentAfter(size_t lists, size_t n) {
    return int32_t(lists * sizeof(KRV_STRUCT_CAPA_ENUM_LIST) + 2 * n);
}
constexpr uint16_t listAt(size_t n) {
    return uint16_t(n * sizeof(KRV_STRUCT_CAPA_ENUM_LIST));
}

// N list steps for the consecutive sub-tags from `first`, block i at listAt(i). With
// `currentFromBlob` each entry's own current value goes to the i-th u16 after the N blocks;
// without, copies from the family read put it there (currentCopies).
template <size_t N>
constexpr std::array<CapaStep, N> listSteps(uint32_t first, CapaParser parser,
                                            bool currentFromBlob) {
    std::array<CapaStep, N> steps{};
    for (size_t i = 0; i < N; ++i) {
        steps[i] = CapaStep{.parser = parser,
                            .subTag = uint32_t(first + i),
                            .offset = listAt(i),
                            .currentOffset = currentFromBlob ? currentAfter(N, i) : -1};
    }
    return steps;
}
// M copies of the consecutive slots from `first` into the u16 current values after `lists`
// blocks, each made when its step succeeded (slots beyond the steps: in any case).
template <size_t M>
constexpr std::array<CapaCopy, M> currentCopies(uint32_t first, size_t lists) {
    std::array<CapaCopy, M> copies{};
    for (size_t i = 0; i < M; ++i) {
        copies[i] = CapaCopy{.capaOffset = uint16_t(currentAfter(lists, i)),
                             .slotTag = uint32_t(first + i),
                             .afterStep = i < lists ? int8_t(i) : kInAnyCase};
    }
    return copies;
}

// ---- Aperture (0x02000040): value 0x02000041, range limit 0x02000042.
inline constexpr SlotDesc kApertureSlots[] = {
    {.tag = 0x02000041, .offset = offsetof(KRV_STRUCT_APERTURE_INFO, aperture), .width = 2},
    {.tag = 0x02000042,
     .offset = offsetof(KRV_STRUCT_APERTURE_INFO, range_limit_tag),
     .width = 4,
     .layout = SlotLayout::SwappedHalves,
     .parts = 2},
};
inline constexpr CapaStep kApertureCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000041,
     .offset = offsetof(KRV_STRUCT_APERTURE_CAPA, list),
     .onFail = OnFail::FailCall},
};
inline constexpr CapaCopy kApertureCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_APERTURE_CAPA, current),
     .slotTag = 0x02000041,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_low),
     .slotTag = 0x02000042,
     .part = 0,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_high),
     .slotTag = 0x02000042,
     .part = 1,
     .afterStep = 0},
};
inline constexpr CapaDesc kApertureCapa{.recordSize = sizeof(KRV_STRUCT_APERTURE_CAPA),
                                        .preRead = true,
                                        .steps = kApertureCapaSteps,
                                        .copies = kApertureCapaCopies};
inline constexpr FamilyDesc kAperture{.name = "Aperture",
                                      .mainTag = 0x02000040,
                                      .recordSize = sizeof(KRV_STRUCT_APERTURE_INFO),
                                      .log = LogStyle::Fixed,
                                      .slots = kApertureSlots,
                                      .capability = &kApertureCapa};
KRV_CHECK_FAMILY(kAperture);

// ---- Strobe (0x02000110): eleven 16-bit items 0x02000111 to 0x0200011B. Only its read
// routine lives here so far; its exports come with the flash families.
inline constexpr auto kStrobeSlots = consecutiveSlots<11>(0x02000111, 2, 10);
inline constexpr FamilyDesc kStrobe{.name = "Strobe",
                                    .mainTag = 0x02000110,
                                    .recordSize = sizeof(StrobeInfo),
                                    .slots = kStrobeSlots};
KRV_CHECK_FAMILY(kStrobe);

// ---- ISO (0x02000020): ISO 0x21 and upper limit 0x22 (u32), gain 0x25 (u16). Lenient. The
// capability makes no read: the current values come from the blob.
inline constexpr SlotDesc kIsoSlots[] = {
    {.tag = 0x02000021, .offset = offsetof(IsoInfo, iso), .width = 4},
    {.tag = 0x02000022, .offset = offsetof(IsoInfo, upper_limit), .width = 4},
    {.tag = 0x02000025, .offset = offsetof(IsoInfo, gain), .width = 2},
};
inline constexpr CapaStep kIsoCapaSteps[] = {
    {.parser = CapaParser::EntryList32,
     .subTag = 0x02000021,
     .offset = offsetof(KRV_STRUCT_ISO_CAPA, iso),
     .onFail = OnFail::FailCall,
     .currentOffset = offsetof(KRV_STRUCT_ISO_CAPA, current_iso),
     .currentWidth = 4},
    {.parser = CapaParser::CurrVal32,
     .subTag = 0x02000022,
     .offset = offsetof(KRV_STRUCT_ISO_CAPA, current_upper_limit),
     .flagOffset = offsetof(KRV_STRUCT_ISO_CAPA, upper_limit_valid)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000025,
     .offset = offsetof(KRV_STRUCT_ISO_CAPA, gain),
     .currentOffset = offsetof(KRV_STRUCT_ISO_CAPA, current_gain)},
};
inline constexpr CapaDesc kIsoCapa{
    .recordSize = sizeof(KRV_STRUCT_ISO_CAPA), .blobAllocError = 0, .steps = kIsoCapaSteps};
inline constexpr FamilyDesc kIso{.name = "ISO",
                                 .mainTag = 0x02000020,
                                 .recordSize = sizeof(IsoInfo),
                                 .walk = WalkMode::Lenient,
                                 .slots = kIsoSlots,
                                 .capability = &kIsoCapa};
KRV_CHECK_FAMILY(kIso);

// ---- Shutter speed (0x02000030): speed 0x31 (u32), range limit 0x32 (two u32 halves),
// configuration 0x33 and angle 0x34 (u16). Lenient.
inline constexpr SlotDesc kSsSlots[] = {
    {.tag = 0x02000031, .offset = offsetof(SsInfo, ss), .width = 4},
    {.tag = 0x02000032,
     .offset = offsetof(SsInfo, range_limit_tag),
     .width = 8,
     .layout = SlotLayout::SwappedHalves,
     .parts = 2},
    {.tag = 0x02000033, .offset = offsetof(SsInfo, cfg), .width = 2},
    {.tag = 0x02000034, .offset = offsetof(SsInfo, angle), .width = 2},
};
inline constexpr CapaStep kSsCapaSteps[] = {
    {.parser = CapaParser::EnumList32,
     .subTag = 0x02000031,
     .offset = offsetof(KRV_STRUCT_SS_CAPA, ss)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x02000034,
     .offset = offsetof(KRV_STRUCT_SS_CAPA, angle)},
};
inline constexpr CapaCopy kSsCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_SS_CAPA, current_ss),
     .slotTag = 0x02000031,
     .width = 4,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_SS_CAPA, range_limit_low),
     .slotTag = 0x02000032,
     .part = 0,
     .width = 4,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_SS_CAPA, range_limit_high),
     .slotTag = 0x02000032,
     .part = 1,
     .width = 4,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_SS_CAPA, current_angle),
     .slotTag = 0x02000034,
     .afterStep = 1},
};
inline constexpr CapaDesc kSsCapa{.recordSize = sizeof(KRV_STRUCT_SS_CAPA),
                                  .preRead = true,
                                  .steps = kSsCapaSteps,
                                  .copies = kSsCapaCopies};
inline constexpr FamilyDesc kSs{.name = "SS",
                                .mainTag = 0x02000030,
                                .recordSize = sizeof(SsInfo),
                                .walk = WalkMode::Lenient,
                                .slots = kSsSlots,
                                .capability = &kSsCapa};
KRV_CHECK_FAMILY(kSs);

// ---- Exposure compensation (0x02000060): value 0x61, range limit 0x62 (u16 halves). Strict;
// every capability step is required, the limit list of entry 2 lies before that of entry 1.
inline constexpr SlotDesc kExposureSlots[] = {
    {.tag = 0x02000061, .offset = offsetof(ExposureInfo, value), .width = 2},
    {.tag = 0x02000062,
     .offset = offsetof(ExposureInfo, range_limit_tag),
     .width = 4,
     .layout = SlotLayout::SwappedHalves,
     .parts = 2},
};
inline constexpr CapaStep kExposureCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000061,
     .offset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, list),
     .onFail = OnFail::FailCall},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000062,
     .entry = 1,
     .offset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, limit_entry1),
     .onFail = OnFail::FailCall},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000062,
     .entry = 2,
     .offset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, limit_entry2),
     .onFail = OnFail::FailCall},
};
inline constexpr CapaCopy kExposureCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, current),
     .slotTag = 0x02000061,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, range_limit_low),
     .slotTag = 0x02000062,
     .part = 0,
     .afterStep = 2},
    {.capaOffset = offsetof(KRV_STRUCT_EXPOSURE_CAPA, range_limit_high),
     .slotTag = 0x02000062,
     .part = 1,
     .afterStep = 2},
};
inline constexpr CapaDesc kExposureCapa{.recordSize = sizeof(KRV_STRUCT_EXPOSURE_CAPA),
                                        .preRead = true,
                                        .steps = kExposureCapaSteps,
                                        .copies = kExposureCapaCopies};
inline constexpr FamilyDesc kExposure{.name = "Exposure",
                                      .mainTag = 0x02000060,
                                      .recordSize = sizeof(ExposureInfo),
                                      .slots = kExposureSlots,
                                      .capability = &kExposureCapa};
KRV_CHECK_FAMILY(kExposure);

// ---- Setup range limits (0x080000B0, setup read 0x940A, setup write 0x940B with
// parameter 0): bound pairs in order, u32 for 0xB1 and 0xB4, u16 for 0xB2 and 0xB3.
inline constexpr SlotDesc kSetupRangeSetSlots[] = {
    {.tag = 0x080000B1,
     .offset = offsetof(KRV_STRUCT_SETUPRANGESET_INFO, ss),
     .width = 8,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x080000B2,
     .offset = offsetof(KRV_STRUCT_SETUPRANGESET_INFO, aperture),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x080000B3,
     .offset = offsetof(KRV_STRUCT_SETUPRANGESET_INFO, exposure_comp),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x080000B4,
     .offset = offsetof(KRV_STRUCT_SETUPRANGESET_INFO, iso),
     .width = 8,
     .layout = SlotLayout::InOrder,
     .parts = 2},
};
inline constexpr FamilyDesc kSetupRangeSet{.name = "SetupRangeSet",
                                           .mainTag = 0x080000B0,
                                           .readOp = 0x940A,
                                           .recordSize = sizeof(KRV_STRUCT_SETUPRANGESET_INFO),
                                           .writer = Writer::SetupWriter,
                                           .writerAllocError = KRV_ERR_NO_BUFFER,
                                           .log = LogStyle::None,
                                           .slots = kSetupRangeSetSlots};
KRV_CHECK_FAMILY(kSetupRangeSet);

// ---- Exposure in the shot (0x12000020, status read 0x9414, read only): 12-byte slots, u32
// values for 0x22 and 0x23, u16 for the rest. Lenient.
inline constexpr SlotDesc kExpInShotSlots[] = {
    {.tag = 0x12000021, .offset = 0, .width = 2},  {.tag = 0x12000022, .offset = 12, .width = 4},
    {.tag = 0x12000023, .offset = 24, .width = 4}, {.tag = 0x12000024, .offset = 36, .width = 2},
    {.tag = 0x12000025, .offset = 48, .width = 2}, {.tag = 0x12000026, .offset = 60, .width = 2},
    {.tag = 0x12000027, .offset = 72, .width = 2},
};
inline constexpr FamilyDesc kExpInShot{.name = "ExpInShot",
                                       .mainTag = 0x12000020,
                                       .readOp = 0x9414,
                                       .recordSize = sizeof(ExpInShotInfo),
                                       .walk = WalkMode::Lenient,
                                       .writer = Writer::None,
                                       .slots = kExpInShotSlots};
KRV_CHECK_FAMILY(kExpInShot);

// ---- White balance (0x02000050): 0x51 to 0x55, u16. Strict. The separate amber/blue (0x55)
// is read on its own by the status read (shooting_extras.cpp).
inline constexpr auto kWbSlots = consecutiveSlots<5>(0x02000051, 2, 10);
inline constexpr auto kWbCapaSteps = listSteps<5>(0x02000051, CapaParser::EnumList, false);
inline constexpr auto kWbCapaCopies = currentCopies<5>(0x02000051, 5);
inline constexpr CapaDesc kWbCapa{.recordSize = sizeof(KRV_STRUCT_WB_CAPA),
                                  .preRead = true,
                                  .steps = kWbCapaSteps,
                                  .copies = kWbCapaCopies};
inline constexpr FamilyDesc kWb{.name = "WB",
                                .mainTag = 0x02000050,
                                .recordSize = sizeof(KRV_STRUCT_WB_INFO),
                                .slots = kWbSlots,
                                .capability = &kWbCapa};
KRV_CHECK_FAMILY(kWb);

// ---- USB link speed (status 0x18000010 with the one item 0x18000011, read only).
inline constexpr SlotDesc kUsbSpeedSlots[] = {{.tag = 0x18000011, .offset = 0, .width = 2}};
inline constexpr FamilyDesc kUsbSpeed{.name = "USBSpeed",
                                      .mainTag = 0x18000010,
                                      .readOp = 0x9414,
                                      .recordSize = sizeof(UsbSpeedInfo),
                                      .writer = Writer::None,
                                      .slots = kUsbSpeedSlots};
KRV_CHECK_FAMILY(kUsbSpeed);

// ---- Camera mode (0x02000080): 0x81 to 0x88, u16; 0x86 to 0x88 are read by their own tags.
// Lenient, written as whole-record slots with parameter 0, no logs. The capability needs
// 0x81 to 0x87; 0x88 is optional.
inline constexpr auto kCameraModeSlots = [] {
    auto slots = consecutiveSlots<8>(0x02000081, 2, 10);
    for (size_t i = 5; i < 8; ++i)
        slots[i].readsOwnTag = true;
    return slots;
}();
inline constexpr auto kCameraModeCapaSteps = [] {
    auto steps = listSteps<8>(0x02000081, CapaParser::EnumListEntry, false);
    for (size_t i = 0; i < 7; ++i)
        steps[i].onFail = OnFail::FailCall;
    return steps;
}();
inline constexpr auto kCameraModeCapaCopies = currentCopies<8>(0x02000081, 8);
inline constexpr CapaDesc kCameraModeCapa{.recordSize = sizeof(KRV_STRUCT_CAMERAMODE_CAPA),
                                          .preRead = true,
                                          .steps = kCameraModeCapaSteps,
                                          .copies = kCameraModeCapaCopies};
inline constexpr FamilyDesc kCameraMode{.name = "CameraMode",
                                        .mainTag = 0x02000080,
                                        .recordSize = sizeof(KRV_STRUCT_CAMERAMODE_INFO),
                                        .walk = WalkMode::Lenient,
                                        .writer = Writer::InfoWriter,
                                        .writerAllocError = KRV_ERR_NO_BUFFER,
                                        .log = LogStyle::None,
                                        .slots = kCameraModeSlots,
                                        .capability = &kCameraModeCapa};
KRV_CHECK_FAMILY(kCameraMode);

// ---- Metering (0x020000B0): 0xB1, 0xB2, two dead slots, 0xB7, 0xB8. As the camera mode;
// the capability makes no read.
inline constexpr SlotDesc kMeteringSlots[] = {
    {.tag = 0x020000B1, .offset = 0, .width = 2},
    {.tag = 0x020000B2, .offset = 10, .width = 2},
    {.tag = 0x020000B7, .offset = 40, .width = 2},
    {.tag = 0x020000B8, .offset = 50, .width = 2},
};
inline constexpr CapaStep kMeteringCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x020000B1,
     .offset = listAt(0),
     .currentOffset = currentAfter(4, 0)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x020000B2,
     .offset = listAt(1),
     .currentOffset = currentAfter(4, 1)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x020000B7,
     .offset = listAt(2),
     .currentOffset = currentAfter(4, 2)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x020000B8,
     .offset = listAt(3),
     .currentOffset = currentAfter(4, 3)},
};
inline constexpr CapaDesc kMeteringCapa{.recordSize = sizeof(KRV_STRUCT_METERING_CAPA),
                                        .steps = kMeteringCapaSteps};
inline constexpr FamilyDesc kMetering{.name = "Metering",
                                      .mainTag = 0x020000B0,
                                      .recordSize = sizeof(KRV_STRUCT_METERING_INFO),
                                      .walk = WalkMode::Lenient,
                                      .writer = Writer::InfoWriter,
                                      .writerAllocError = KRV_ERR_NO_BUFFER,
                                      .log = LogStyle::None,
                                      .slots = kMeteringSlots,
                                      .capability = &kMeteringCapa};
KRV_CHECK_FAMILY(kMetering);

// ---- Interval shooting (0x020000C0): mode 0xC1, start configuration 0xC2 (u16), start time
// 0xC3 (two u16 in order), recording configuration 0xC4 (four u16 in order). Strict, written
// as the camera mode (no allocation code), no logs.
inline constexpr SlotDesc kIntervalSlots[] = {
    {.tag = 0x020000C1, .offset = offsetof(IntervalInfo, mode), .width = 2},
    {.tag = 0x020000C2, .offset = offsetof(IntervalInfo, start_cfg), .width = 2},
    {.tag = 0x020000C3,
     .offset = offsetof(IntervalInfo, start_time),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x020000C4,
     .offset = offsetof(IntervalInfo, rec_cfg_tag),
     .width = 8,
     .layout = SlotLayout::InOrder,
     .parts = 4},
};
inline constexpr CapaStep kIntervalCapaSteps[] = {
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000C1,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, mode)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000C2,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, start_cfg)},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C3,
     .entry = 1,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, start_time[0])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C3,
     .entry = 2,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, start_time[1])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C4,
     .entry = 1,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, rec_cfg[0])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C4,
     .entry = 2,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, rec_cfg[1])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C4,
     .entry = 3,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, rec_cfg[2])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000C4,
     .entry = 4,
     .offset = offsetof(KRV_STRUCT_INTERVAL_CAPA, rec_cfg[3])},
};
inline constexpr CapaCopy kIntervalCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_mode),
     .slotTag = 0x020000C1,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_start_cfg),
     .slotTag = 0x020000C2,
     .afterStep = 1},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_start_time[0]),
     .slotTag = 0x020000C3,
     .part = 0,
     .afterStep = 2},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_start_time[1]),
     .slotTag = 0x020000C3,
     .part = 1,
     .afterStep = 3},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_rec_cfg[0]),
     .slotTag = 0x020000C4,
     .part = 0,
     .afterStep = 4},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_rec_cfg[1]),
     .slotTag = 0x020000C4,
     .part = 1,
     .afterStep = 5},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_rec_cfg[2]),
     .slotTag = 0x020000C4,
     .part = 2,
     .afterStep = 6},
    {.capaOffset = offsetof(KRV_STRUCT_INTERVAL_CAPA, current_rec_cfg[3]),
     .slotTag = 0x020000C4,
     .part = 3,
     .afterStep = 7},
};
inline constexpr CapaDesc kIntervalCapa{.recordSize = sizeof(KRV_STRUCT_INTERVAL_CAPA),
                                        .preRead = true,
                                        .steps = kIntervalCapaSteps,
                                        .copies = kIntervalCapaCopies};
inline constexpr FamilyDesc kInterval{.name = "Interval",
                                      .mainTag = 0x020000C0,
                                      .recordSize = sizeof(IntervalInfo),
                                      .writer = Writer::InfoWriter,
                                      .log = LogStyle::None,
                                      .slots = kIntervalSlots,
                                      .capability = &kIntervalCapa};
KRV_CHECK_FAMILY(kInterval);

// ---- AF configuration (0x02000070): 0x71 to 0x78, u16. Lenient with 0x40003 for a known
// item of length 0, and the read needs response OK. 0x79 exists only in the capability, which
// makes no read.
inline constexpr auto kAfConfigSlots = consecutiveSlots<8>(0x02000071, 2, 10);
inline constexpr auto kAfConfigCapaSteps =
    listSteps<9>(0x02000071, CapaParser::EnumListEntry, true);
inline constexpr CapaDesc kAfConfigCapa{.recordSize = sizeof(KRV_STRUCT_AF_CONFIG_CAPA),
                                        .steps = kAfConfigCapaSteps};
inline constexpr FamilyDesc kAfConfig{.name = "AF_Config",
                                      .mainTag = 0x02000070,
                                      .recordSize = sizeof(AfConfigInfo),
                                      .walk = WalkMode::LenientZeroMalformed,
                                      .requireOk = true,
                                      .slots = kAfConfigSlots,
                                      .capability = &kAfConfigCapa};
KRV_CHECK_FAMILY(kAfConfig);

// ---- AF+MF (0x02000120): 0x121 to 0x128, u16. Strict. Lists of 0x121 to 0x127; the eighth
// current value (0x128, no list) comes from the read in any case.
inline constexpr auto kAfmfCfg2Slots = consecutiveSlots<8>(0x02000121, 2, 10);
inline constexpr auto kAfmfCfg2CapaSteps = listSteps<7>(0x02000121, CapaParser::EnumList, false);
inline constexpr auto kAfmfCfg2CapaCopies = currentCopies<8>(0x02000121, 7);
inline constexpr CapaDesc kAfmfCfg2Capa{.recordSize = sizeof(KRV_STRUCT_AFMF_CFG2_CAPA),
                                        .preRead = true,
                                        .steps = kAfmfCfg2CapaSteps,
                                        .copies = kAfmfCfg2CapaCopies};
inline constexpr FamilyDesc kAfmfCfg2{.name = "AFMF_Cfg2",
                                      .mainTag = 0x02000120,
                                      .recordSize = sizeof(AfmfCfg2Info),
                                      .slots = kAfmfCfg2Slots,
                                      .capability = &kAfmfCfg2Capa};
KRV_CHECK_FAMILY(kAfmfCfg2);

// ---- Burst (0x02000140, read by the item's own tag 0x02000141), self-timer (0x020001A0,
// read by its first item 0x020001A1) and 4K/6K photo (0x020001C0). Strict; the capabilities
// make no read.
inline constexpr SlotDesc kBurstSlots[] = {{.tag = 0x02000141, .offset = 0, .width = 2}};
inline constexpr CapaStep kBurstCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x02000141,
     .offset = offsetof(KRV_STRUCT_BURSTBRACKET_CAPA, burst),
     .currentOffset = offsetof(KRV_STRUCT_BURSTBRACKET_CAPA, current_burst)},
};
inline constexpr CapaDesc kBurstCapa{.recordSize = sizeof(KRV_STRUCT_BURSTBRACKET_CAPA),
                                     .steps = kBurstCapaSteps};
inline constexpr FamilyDesc kBurst{.name = "BurstBracket",
                                   .mainTag = 0x02000140,
                                   .readTag = 0x02000141,
                                   .recordSize = sizeof(BurstInfo),
                                   .slots = kBurstSlots,
                                   .capability = &kBurstCapa};
KRV_CHECK_FAMILY(kBurst);

inline constexpr auto kSelfTimerSlots = consecutiveSlots<2>(0x020001A1, 2, 10);
inline constexpr auto kSelfTimerCapaSteps =
    listSteps<2>(0x020001A1, CapaParser::EnumListEntry, true);
inline constexpr CapaDesc kSelfTimerCapa{.recordSize = sizeof(KRV_STRUCT_SELFTIMER_CAPA),
                                         .steps = kSelfTimerCapaSteps};
inline constexpr FamilyDesc kSelfTimer{.name = "SelfTimer",
                                       .mainTag = 0x020001A0,
                                       .readTag = 0x020001A1,
                                       .recordSize = sizeof(SelfTimerInfo),
                                       .slots = kSelfTimerSlots,
                                       .capability = &kSelfTimerCapa};
KRV_CHECK_FAMILY(kSelfTimer);

inline constexpr auto k4K6KSlots = consecutiveSlots<2>(0x020001C1, 2, 10);
inline constexpr auto k4K6KCapaSteps = listSteps<2>(0x020001C1, CapaParser::EnumListEntry, true);
inline constexpr CapaDesc k4K6KCapa{.recordSize = sizeof(KRV_STRUCT_4K6K_CAPA),
                                    .steps = k4K6KCapaSteps};
inline constexpr FamilyDesc k4K6K{.name = "4K6K",
                                  .mainTag = 0x020001C0,
                                  .recordSize = sizeof(KRV_STRUCT_4K6K_INFO),
                                  .slots = k4K6KSlots,
                                  .capability = &k4K6KCapa};
KRV_CHECK_FAMILY(k4K6K);

// ---- Image information (0x020000A0): 0xA1 to 0xA6, u16. Lenient, written as whole-record
// slots with parameter 0; the capability makes no read and takes every list's current value
// from the blob.
inline constexpr auto kImageInfoSlots = consecutiveSlots<6>(0x020000A1, 2, 10);
inline constexpr auto kImageInfoCapaSteps =
    listSteps<6>(0x020000A1, CapaParser::EnumListEntry, true);
inline constexpr CapaDesc kImageInfoCapa{.recordSize = sizeof(KRV_STRUCT_IMAGEINFO_CAPA),
                                         .steps = kImageInfoCapaSteps};
inline constexpr FamilyDesc kImageInfo{.name = "ImageInfo",
                                       .mainTag = 0x020000A0,
                                       .recordSize = sizeof(KRV_STRUCT_IMAGE_INFO),
                                       .walk = WalkMode::Lenient,
                                       .writer = Writer::InfoWriter,
                                       .writerAllocError = KRV_ERR_NO_BUFFER,
                                       .slots = kImageInfoSlots,
                                       .capability = &kImageInfoCapa};
KRV_CHECK_FAMILY(kImageInfo);

// ---- Highlight/shadow (0x020001E0): 0x1E1 to 0x1E3, u16. Strict; the capability needs its
// read and takes the current values from it.
inline constexpr auto kHlShdSlots = consecutiveSlots<3>(0x020001E1, 2, 10);
inline constexpr auto kHlShdCapaSteps = listSteps<3>(0x020001E1, CapaParser::EnumList, false);
inline constexpr auto kHlShdCapaCopies = currentCopies<3>(0x020001E1, 3);
inline constexpr CapaDesc kHlShdCapa{.recordSize = sizeof(KRV_STRUCT_HL_SHD_CAPA),
                                     .preRead = true,
                                     .steps = kHlShdCapaSteps,
                                     .copies = kHlShdCapaCopies};
inline constexpr FamilyDesc kHlShd{.name = "Hl_Shd",
                                   .mainTag = 0x020001E0,
                                   .recordSize = sizeof(HlShdInfo),
                                   .slots = kHlShdSlots,
                                   .capability = &kHlShdCapa};
KRV_CHECK_FAMILY(kHlShd);

// ==== Camera status, lens and zoom, live-view settings, maintenance and AF frames ====
// Status reads (0x9414) of the recording information, battery, lens, zoom, composite live view
// and stream settings, the network read (0x9417), the maintenance read (0x9703), and the
// AF-frame family (0x9402). Item stores for the lists: item_lists.cpp.

#pragma pack(push, 1)
struct NetInfo {
    KRV_STRUCT_TAG_VALUE_U16 streaming;  // 0x0E000021
    KRV_STRUCT_TAG_VALUE value;          // 0x0E000022
    uint8_t unused[81];                  // the read block is 1 MiB + 103 bytes
};
struct MntInfo {
    KRV_STRUCT_TAG_VALUE_U16 version;  // 0x80030001
    KRV_STRUCT_TAG_VALUE usb_mode;     // 0x80030002
    uint8_t unused[6];                 // the read block is 1 MiB + 28 bytes
};
struct LiveViewStrInfo {
    uint32_t trans_tag;  // 0x0D800011
    uint32_t trans_length;
    KRV_STRUCT_LIVEVIEW_TRANS_IMG trans;
    uint32_t recom_tag;  // 0x0D800012
    uint32_t recom_length;
    KRV_STRUCT_LIVEVIEW_RECOM_IMG recom;  // count: the entries stored
};
struct AfFrameInfo {
    uint32_t one_point_tag;  // 0x020001D1
    uint32_t one_point_length;
    uint8_t one_point[12];
    uint32_t pin_point_tag;  // 0x020001D2
    uint32_t pin_point_length;
    KRV_STRUCT_AF_PINPOINT_FRAME pin_point;
    uint32_t multi_tag;  // 0x020001D3
    uint32_t multi_length;
    uint16_t multi[2];
    uint32_t cmulti_tag;  // 0x020001D4
    uint32_t cmulti_length;
    uint8_t cmulti[317];
    uint32_t tracking_tag;  // 0x020001D5
    uint32_t tracking_length;
    uint32_t tracking;
    uint32_t small_tag;  // 0x020001D6
    uint32_t small_length;
    KRV_STRUCT_AF_SMALL_FRAME small;
    KRV_STRUCT_TAG_VALUE_U16 face_size;  // 0x020001D8
};
struct AfSmallFrameInfo {
    uint32_t tag;  // 0x020001D6
    uint32_t length;
    KRV_STRUCT_AF_SMALL_FRAME small;
};
#pragma pack(pop)
static_assert(sizeof(NetInfo) == 103 && sizeof(MntInfo) == 28);
static_assert(sizeof(LiveViewStrInfo) == 8220);
static_assert(sizeof(AfFrameInfo) == 445 && sizeof(AfSmallFrameInfo) == 24);
static_assert(offsetof(AfFrameInfo, small_tag) == 411);

// ---- Recording information (0x12000010): lenient; the getters of 0x14 to 0x17 read with the
// item's own tag; 0x1C has no slot (skipped); the shot mode is 0xFFFF when the camera sent none.
inline constexpr SlotDesc kRecInfoSlots[] = {
    {.tag = 0x12000011, .offset = offsetof(KRV_STRUCT_REC_INFO, free_images), .width = 4},
    {.tag = 0x12000012, .offset = offsetof(KRV_STRUCT_REC_INFO, free_seconds), .width = 4},
    {.tag = 0x12000013, .offset = offsetof(KRV_STRUCT_REC_INFO, status), .width = 2},
    {.tag = 0x12000014,
     .offset = offsetof(KRV_STRUCT_REC_INFO, elapsed),
     .width = 4,
     .readsOwnTag = true},
    {.tag = 0x12000015,
     .offset = offsetof(KRV_STRUCT_REC_INFO, cards_tag),
     .width = sizeof(KRV_STRUCT_CARD_STATUS),
     .layout = SlotLayout::Bytes,
     .readsOwnTag = true,
     .store = storeCardStatus},
    {.tag = 0x12000016,
     .offset = offsetof(KRV_STRUCT_REC_INFO, free_space_tag),
     .width = sizeof(KRV_STRUCT_DETAIL_FREE_SPACE),
     .layout = SlotLayout::Bytes,
     .readsOwnTag = true,
     .store = storeDetailedFreeSpace},
    {.tag = 0x12000017,
     .offset = offsetof(KRV_STRUCT_REC_INFO, afae_tag),
     .width = sizeof(KRV_STRUCT_AFAE_DISPLAY_STATE),
     .layout = SlotLayout::Bytes,
     .readsOwnTag = true},
    {.tag = 0x12000018, .offset = offsetof(KRV_STRUCT_REC_INFO, afc_start), .width = 2},
    {.tag = 0x12000019, .offset = offsetof(KRV_STRUCT_REC_INFO, nr_remaining), .width = 2},
    {.tag = 0x1200001A, .offset = offsetof(KRV_STRUCT_REC_INFO, genlock), .width = 2},
    {.tag = 0x1200001B, .offset = offsetof(KRV_STRUCT_REC_INFO, hdmi_sdi), .width = 2},
    {.tag = 0x1200001D, .offset = offsetof(KRV_STRUCT_REC_INFO, shot_mode), .width = 2},
};
inline constexpr FamilyDesc kRecInfo{.name = "RecInfo",
                                     .mainTag = 0x12000010,
                                     .readOp = 0x9414,
                                     .recordSize = sizeof(KRV_STRUCT_REC_INFO),
                                     .walk = WalkMode::Lenient,
                                     .writer = Writer::None,
                                     .slots = kRecInfoSlots,
                                     .afterWalk = defaultShotMode};
KRV_CHECK_FAMILY(kRecInfo);

// ---- Battery (0x16000010): the item 0x16000011, four 16-bit values. Lenient.
inline constexpr SlotDesc kBatterySlots[] = {
    {.tag = 0x16000011, .offset = 0, .width = 8, .layout = SlotLayout::Bytes},
};
inline constexpr FamilyDesc kBattery{.name = "Battery",
                                     .mainTag = 0x16000010,
                                     .readOp = 0x9414,
                                     .recordSize = sizeof(KRV_STRUCT_BATTERY_INFO),
                                     .walk = WalkMode::Lenient,
                                     .writer = Writer::None,
                                     .slots = kBatterySlots};
KRV_CHECK_FAMILY(kBattery);

// ---- Lens (0x12010040): MF bar 0x41, AF/MF switch 0x43, OIS switch 0x44; 0x42 is skipped.
// The capability needs the read; a current value is written only when its list was found.
inline constexpr SlotDesc kLensSlots[] = {
    {.tag = 0x12010041, .offset = offsetof(KRV_STRUCT_LENS_INFO, mf_bar), .width = 2},
    {.tag = 0x12010043, .offset = offsetof(KRV_STRUCT_LENS_INFO, afmf_switch), .width = 2},
    {.tag = 0x12010044, .offset = offsetof(KRV_STRUCT_LENS_INFO, ois_switch), .width = 2},
};
inline constexpr CapaStep kLensCapaSteps[] = {
    {.parser = CapaParser::EnumList,
     .subTag = 0x12010043,
     .offset = offsetof(KRV_STRUCT_LENS_CAPA, afmf_switch)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x12010044,
     .offset = offsetof(KRV_STRUCT_LENS_CAPA, ois_switch)},
};
inline constexpr CapaCopy kLensCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_LENS_CAPA, current_afmf_switch),
     .slotTag = 0x12010043,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_LENS_CAPA, current_ois_switch),
     .slotTag = 0x12010044,
     .afterStep = 1},
};
inline constexpr CapaDesc kLensCapa{.recordSize = sizeof(KRV_STRUCT_LENS_CAPA),
                                    .preRead = true,
                                    .steps = kLensCapaSteps,
                                    .copies = kLensCapaCopies};
inline constexpr FamilyDesc kLens{.name = "Lens",
                                  .mainTag = 0x12010040,
                                  .readOp = 0x9414,
                                  .recordSize = sizeof(KRV_STRUCT_LENS_INFO),
                                  .walk = WalkMode::Lenient,
                                  .writer = Writer::None,
                                  .log = LogStyle::PrintfExitError,
                                  .slots = kLensSlots,
                                  .capability = &kLensCapa};
KRV_CHECK_FAMILY(kLens);

// ---- Zoom (0x120100A0): focal length 0xA1, tele end A2, wide end A3, A4, zoom enable A5.
// The capability has ranges for A1 to A3; the current values of A4 and A5 come always.
inline constexpr auto kLensZoomSlots = consecutiveSlots<5>(0x120100A1, 2, 10);
inline constexpr CapaStep kLensZoomCapaSteps[] = {
    {.parser = CapaParser::Range, .subTag = 0x120100A1, .offset = 0},
    {.parser = CapaParser::Range, .subTag = 0x120100A2, .offset = 8},
    {.parser = CapaParser::Range, .subTag = 0x120100A3, .offset = 16},
};
inline constexpr CapaCopy kLensZoomCapaCopies[] = {
    {.capaOffset = 24, .slotTag = 0x120100A1, .afterStep = 0},
    {.capaOffset = 26, .slotTag = 0x120100A2, .afterStep = 1},
    {.capaOffset = 28, .slotTag = 0x120100A3, .afterStep = 2},
    {.capaOffset = 30, .slotTag = 0x120100A4},
    {.capaOffset = 32, .slotTag = 0x120100A5},
};
inline constexpr CapaDesc kLensZoomCapa{.recordSize = sizeof(KRV_STRUCT_LENSZOOM_CAPA),
                                        .preRead = true,
                                        .steps = kLensZoomCapaSteps,
                                        .copies = kLensZoomCapaCopies,
                                        .firstStepError = 1};
inline constexpr FamilyDesc kLensZoom{.name = "LensZoom",
                                      .mainTag = 0x120100A0,
                                      .readOp = 0x9414,
                                      .recordSize = sizeof(KRV_STRUCT_LENSZOOM_INFO),
                                      .walk = WalkMode::Lenient,
                                      .writer = Writer::None,
                                      .slots = kLensZoomSlots,
                                      .capability = &kLensZoomCapa};
KRV_CHECK_FAMILY(kLensZoom);

// ---- Network streaming (operation 0x9417 with 0x0E000021): 0x21 u16, 0x22 u32. Lenient.
inline constexpr SlotDesc kNetSlots[] = {
    {.tag = 0x0E000021, .offset = offsetof(NetInfo, streaming), .width = 2},
    {.tag = 0x0E000022, .offset = offsetof(NetInfo, value), .width = 4},
};
inline constexpr FamilyDesc kNet{.name = "Net",
                                 .mainTag = 0x0E000020,
                                 .readTag = 0x0E000021,
                                 .readOp = 0x9417,
                                 .recordSize = sizeof(NetInfo),
                                 .walk = WalkMode::Lenient,
                                 .writer = Writer::None,
                                 .log = LogStyle::Fixed,
                                 .slots = kNetSlots};
KRV_CHECK_FAMILY(kNet);

// ---- Composite live view (0x12000070): status 0x71 u16, information 0x72 {u16, u32, u32}.
// Strict.
inline constexpr SlotDesc kLvCompositeSlots[] = {
    {.tag = 0x12000071, .offset = offsetof(KRV_STRUCT_LV_COMPOSITE_INFO, status), .width = 2},
    {.tag = 0x12000072,
     .offset = offsetof(KRV_STRUCT_LV_COMPOSITE_INFO, shooting_tag),
     .width = sizeof(KRV_STRUCT_LV_COMPOSITE_SHOOTING),
     .layout = SlotLayout::Bytes},
};
inline constexpr FamilyDesc kLvComposite{.name = "Lv_Composite",
                                         .mainTag = 0x12000070,
                                         .readOp = 0x9414,
                                         .recordSize = sizeof(KRV_STRUCT_LV_COMPOSITE_INFO),
                                         .writer = Writer::None,
                                         .slots = kLvCompositeSlots};
KRV_CHECK_FAMILY(kLvComposite);

// ---- Live-view stream settings (0x0D800010, each item read with its own tag): the transfer
// image 0x11 {u32, u16, u16}, written with 0x9415; the recommended images 0x12. Strict.
inline constexpr SlotDesc kLiveViewStrSlots[] = {
    {.tag = 0x0D800011,
     .offset = offsetof(LiveViewStrInfo, trans_tag),
     .width = sizeof(KRV_STRUCT_LIVEVIEW_TRANS_IMG),
     .layout = SlotLayout::Bytes,
     .readsOwnTag = true},
    {.tag = 0x0D800012,
     .offset = offsetof(LiveViewStrInfo, recom_tag),
     .width = sizeof(KRV_STRUCT_LIVEVIEW_RECOM_IMG),
     .layout = SlotLayout::Bytes,
     .readsOwnTag = true,
     .store = storeRecommendedImages},
};
inline constexpr FamilyDesc kLiveViewStr{.name = "LiveView_Str",
                                         .mainTag = 0x0D800010,
                                         .readOp = 0x9414,
                                         .recordSize = sizeof(LiveViewStrInfo),
                                         .writer = Writer::StreamWriter,
                                         .slots = kLiveViewStrSlots};
KRV_CHECK_FAMILY(kLiveViewStr);

// ---- Maintenance (operation 0x9703 with the code): version 0x80030001 u16, USB mode
// 0x80030002 u32. Strict.
inline constexpr SlotDesc kMntSlots[] = {
    {.tag = 0x80030001, .offset = offsetof(MntInfo, version), .width = 2, .readsOwnTag = true},
    {.tag = 0x80030002, .offset = offsetof(MntInfo, usb_mode), .width = 4, .readsOwnTag = true},
};
inline constexpr FamilyDesc kMnt{.name = "Mnt",
                                 .mainTag = 0x80030000,
                                 .readOp = 0x9703,
                                 .recordSize = sizeof(MntInfo),
                                 .writer = Writer::None,
                                 .log = LogStyle::Fixed,
                                 .slots = kMntSlots};
KRV_CHECK_FAMILY(kMnt);

// ---- AF frames (0x020001D0): D1 to D6 and D8 at their fixed sizes; another tag with all
// the bits of 0x020001D0 (such as D7) is skipped even at length 0, any other tag fails. The
// setters fail with 0x100001. The capability is af_frame.cpp's own (its flags are coupled).
inline constexpr SlotDesc kAfFrameSlots[] = {
    {.tag = 0x020001D1,
     .offset = offsetof(AfFrameInfo, one_point_tag),
     .width = 12,
     .layout = SlotLayout::Bytes},
    {.tag = 0x020001D2,
     .offset = offsetof(AfFrameInfo, pin_point_tag),
     .width = sizeof(KRV_STRUCT_AF_PINPOINT_FRAME),
     .layout = SlotLayout::Bytes},
    {.tag = 0x020001D3,
     .offset = offsetof(AfFrameInfo, multi_tag),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x020001D4,
     .offset = offsetof(AfFrameInfo, cmulti_tag),
     .width = 317,
     .layout = SlotLayout::Bytes},
    {.tag = 0x020001D5, .offset = offsetof(AfFrameInfo, tracking_tag), .width = 4},
    {.tag = 0x020001D6,
     .offset = offsetof(AfFrameInfo, small_tag),
     .width = sizeof(KRV_STRUCT_AF_SMALL_FRAME),
     .layout = SlotLayout::Bytes},
    {.tag = 0x020001D8, .offset = offsetof(AfFrameInfo, face_size), .width = 2},
};
inline constexpr FamilyDesc kAfFrame{.name = "AF_Frame",
                                     .mainTag = 0x020001D0,
                                     .recordSize = sizeof(AfFrameInfo),
                                     .log = LogStyle::Fixed,
                                     .slots = kAfFrameSlots,
                                     .skipMask = 0x020001D0,
                                     .writeFailError = KRV_ERR_AF_FRAME};
KRV_CHECK_FAMILY(kAfFrame);
// The small frame and the face-frame size are also read alone, with the item's own tag and a
// block of 1 MiB plus that item, strictly (only that item). They share the AF-frame family's
// main tag, so they are not listed in kAllFamilies.
inline constexpr SlotDesc kAfSmallFrameSlots[] = {
    {.tag = 0x020001D6,
     .offset = 0,
     .width = sizeof(KRV_STRUCT_AF_SMALL_FRAME),
     .layout = SlotLayout::Bytes},
};
inline constexpr FamilyDesc kAfSmallFrame{.name = "AF_Small_Frame",
                                          .mainTag = 0x020001D0,
                                          .readTag = 0x020001D6,
                                          .recordSize = sizeof(AfSmallFrameInfo),
                                          .writer = Writer::None,
                                          .slots = kAfSmallFrameSlots};
KRV_CHECK_FAMILY(kAfSmallFrame);
inline constexpr SlotDesc kAfFaceSizeSlots[] = {
    {.tag = 0x020001D8, .offset = 0, .width = 2},
};
inline constexpr FamilyDesc kAfFaceSize{.name = "AF_Face_Size",
                                        .mainTag = 0x020001D0,
                                        .readTag = 0x020001D8,
                                        .recordSize = sizeof(KRV_STRUCT_TAG_VALUE_U16),
                                        .writer = Writer::None,
                                        .slots = kAfFaceSizeSlots};
KRV_CHECK_FAMILY(kAfFaceSize);

// Every family, for the checks that walk them all (tests, fuzzing).
inline constexpr const FamilyDesc* kAllFamilies[] = {
    &kAperture, &kStrobe,    &kIso,        &kSs,        &kExposure, &kSetupRangeSet, &kExpInShot,
    &kWb,       &kUsbSpeed,  &kCameraMode, &kMetering,  &kInterval, &kAfConfig,      &kAfmfCfg2,
    &kBurst,    &kSelfTimer, &k4K6K,       &kImageInfo, &kHlShd,
    // status reads, live-view settings, maintenance, AF frames
    &kRecInfo, &kBattery, &kLens, &kLensZoom, &kNet, &kLvComposite, &kLiveViewStr, &kMnt,
    &kAfFrame,
};

}  // namespace krv::api::families

// The family read routines by their names (record, [tag,] device_uuid; 1 or 0).
uint32_t Krv_lib_ptpif_KrvExt_Get_Aperture_Info(KRV_STRUCT_APERTURE_INFO* info, uint32_t mainTag,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Strobe_Info(krv::api::families::StrobeInfo* info,
                                              const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_ISO_Info(krv::api::families::IsoInfo* info,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_SS_Info(krv::api::families::SsInfo* info,
                                          const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Exposure_Info(krv::api::families::ExposureInfo* info,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_SetupRangeSet_Info(KRV_STRUCT_SETUPRANGESET_INFO* info,
                                                     uint32_t tag, const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_ExpInShot_Info(krv::api::families::ExpInShotInfo* info,
                                                 const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_WB_Info(KRV_STRUCT_WB_INFO* info, const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_USBSpeed(krv::api::families::UsbSpeedInfo* info,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_CameraMode_Info(KRV_STRUCT_CAMERAMODE_INFO* info, uint32_t tag,
                                                  const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Metering_Info(KRV_STRUCT_METERING_INFO* info, uint32_t tag,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Interval_Info(krv::api::families::IntervalInfo* info,
                                                const char* device_uuid);
// The interval counterpart of KRV_func_api_SetCameraModeInfo, without the export frame.
uint32_t Krv_lib_ptpif_KrvExt_Set_Interval_Info(const krv::api::families::IntervalInfo* info,
                                                uint32_t tag, const char* device_uuid);
// Also hands 0x40003 for a known item of length 0 to `err` (when given).
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Config_Info(krv::api::families::AfConfigInfo* info,
                                                 const char* device_uuid, int* err);
uint32_t Krv_lib_ptpif_KrvExt_Get_AFMF_Cfg2_Info(krv::api::families::AfmfCfg2Info* info,
                                                 const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Burst_Param(krv::api::families::BurstInfo* info,
                                              const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_SelfTimer_Info(krv::api::families::SelfTimerInfo* info,
                                                 const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_4K6K_Info(KRV_STRUCT_4K6K_INFO* info, const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_ImageInfo(KRV_STRUCT_IMAGE_INFO* info, uint32_t tag,
                                            const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Hl_Shd_Info(krv::api::families::HlShdInfo* info,
                                              const char* device_uuid);

// The read routines of the status reads, the maintenance read and the AF-frame family.
uint32_t Krv_lib_ptpif_KrvExt_Get_Rec_Info(KRV_STRUCT_REC_INFO* info, uint32_t tag,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Battery_Info(KRV_STRUCT_BATTERY_INFO* info,
                                               const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Lens_Info(KRV_STRUCT_LENS_INFO* info, uint32_t tag,
                                            const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_LensZoom_Info(KRV_STRUCT_LENSZOOM_INFO* info, uint32_t tag,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Net_Info(krv::api::families::NetInfo* info,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Lv_Composite_Info(KRV_STRUCT_LV_COMPOSITE_INFO* info,
                                                    const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_LiveView_Str_Info(krv::api::families::LiveViewStrInfo* info,
                                                    uint32_t tag, const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Mnt_Info(krv::api::families::MntInfo* info, uint32_t code,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Frame_Info(krv::api::families::AfFrameInfo* info,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Small_Frame(krv::api::families::AfSmallFrameInfo* info,
                                                 const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_OnePoint_Face_Size(KRV_STRUCT_TAG_VALUE_U16* info,
                                                        const char* device_uuid);
