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
#include "api/setting_parsers.h"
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

// ---- Strobe (0x02000110): eleven 16-bit items 0x02000111 to 0x0200011B. Strict; the
// capability needs the read and takes the current values from it.
inline constexpr auto kStrobeSlots = consecutiveSlots<11>(0x02000111, 2, 10);
inline constexpr auto kStrobeCapaSteps = listSteps<11>(0x02000111, CapaParser::EnumList, false);
inline constexpr auto kStrobeCapaCopies = currentCopies<11>(0x02000111, 11);
inline constexpr CapaDesc kStrobeCapa{.recordSize = sizeof(KRV_STRUCT_STROBE_CAPA),
                                      .preRead = true,
                                      .steps = kStrobeCapaSteps,
                                      .copies = kStrobeCapaCopies};
inline constexpr FamilyDesc kStrobe{.name = "Strobe",
                                    .mainTag = 0x02000110,
                                    .recordSize = sizeof(StrobeInfo),
                                    .slots = kStrobeSlots,
                                    .capability = &kStrobeCapa};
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

// ==== Recording display and preview, movie, photo style, setup, flash, body setting and
// power saving ====

#pragma pack(push, 1)
struct RecDispInfo {
    KRV_STRUCT_TAG_VALUE_U16 histogram;         // 0x020000E1
    KRV_STRUCT_TAG_VALUE_PAIR16 histogram_pos;  // E2
    KRV_STRUCT_TAG_VALUE_U16 guideline;         // E3
    KRV_STRUCT_TAG_VALUE_PAIR16 guideline_pos;  // E4
    KRV_STRUCT_TAG_VALUE_U16 center_marker;     // E5
    KRV_STRUCT_TAG_VALUE_U16 zebra;             // E7
    KRV_STRUCT_TAG_VALUE_U16 zebra_threshold2;  // E9
    KRV_STRUCT_TAG_VALUE_U16 zebra_threshold1;  // E8
    KRV_STRUCT_TAG_VALUE_U16 peaking[3];        // EA to EC
    KRV_STRUCT_TAG_VALUE_U16 highlight;         // ED
};
struct RecPreviewInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[3];  // 0x02000171 to 0x02000173
};
struct MovConfigInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[6];  // 0x06000011 to 15, 18
    uint32_t display_tag;               // 0x06000019
    uint32_t display_length;
    KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY display;
    uint32_t list_tag;  // 0x0600001A
    uint32_t list_length;
    KRV_STRUCT_MOV_QUALITY_DETAIL_LIST list;
    KRV_STRUCT_TAG_VALUE_U16 ss_gain;  // 0x0600001B
};
struct MovDisplayInfo {
    uint32_t tag;
    uint32_t length;
    KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY display;
};
struct MovFilterInfo {
    KRV_STRUCT_TAG_VALUE frame_rate;    // 0x06000031
    KRV_STRUCT_TAG_VALUE_U16 slots[5];  // 0x06000032 to 36
};
struct PhotoStyle2Info {
    KRV_STRUCT_TAG_VALUE_U16 slots[8];  // F1, F2, F3, F6, F7, F8, F9, FA
};
struct Strobe2Info {
    KRV_STRUCT_TAG_VALUE_U16 slots[15];  // by kind, then group
};
struct SetupInfoRecord {
    KRV_STRUCT_SETUPINFO_ERROR error;      // 0x15C00011
    KRV_STRUCT_SETUPINFO_DBGCODE dbgcode;  // 0x15C00012
};
#pragma pack(pop)
static_assert(sizeof(RecDispInfo) == 124 && sizeof(RecPreviewInfo) == 30);
static_assert(sizeof(MovConfigInfo) == 24682 && offsetof(MovConfigInfo, ss_gain) == 24672);
static_assert(sizeof(MovDisplayInfo) == 22 && sizeof(MovFilterInfo) == 62);
static_assert(sizeof(PhotoStyle2Info) == 80 && sizeof(Strobe2Info) == 150);
static_assert(sizeof(SetupInfoRecord) == 1186);

// ---- Recording display (0x020000E0): every getter reads its own item, the capability the
// family; the read wants response OK and reports a known item of length 0 as 0x40003. Pairs
// read back in the order written. A setter's item that cannot be had gives 0x70001.
inline constexpr SlotDesc kRecDispSlots[] = {
    {.tag = 0x020000E1,
     .offset = offsetof(RecDispInfo, histogram),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E2,
     .offset = offsetof(RecDispInfo, histogram_pos),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E3,
     .offset = offsetof(RecDispInfo, guideline),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E4,
     .offset = offsetof(RecDispInfo, guideline_pos),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E5,
     .offset = offsetof(RecDispInfo, center_marker),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E7, .offset = offsetof(RecDispInfo, zebra), .width = 2, .readsOwnTag = true},
    {.tag = 0x020000E9,
     .offset = offsetof(RecDispInfo, zebra_threshold2),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000E8,
     .offset = offsetof(RecDispInfo, zebra_threshold1),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000EA,
     .offset = offsetof(RecDispInfo, peaking[0]),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000EB,
     .offset = offsetof(RecDispInfo, peaking[1]),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000EC,
     .offset = offsetof(RecDispInfo, peaking[2]),
     .width = 2,
     .readsOwnTag = true},
    {.tag = 0x020000ED,
     .offset = offsetof(RecDispInfo, highlight),
     .width = 2,
     .readsOwnTag = true},
};
inline constexpr CapaStep kRecDispCapaSteps[] = {
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E1,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, histogram)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E3,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, guideline)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E5,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, center_marker)},
    {.parser = CapaParser::Range,
     .subTag = 0x020000E2,
     .entry = 1,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, histogram_pos[0])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000E2,
     .entry = 2,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, histogram_pos[1])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000E4,
     .entry = 1,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, guideline_pos[0])},
    {.parser = CapaParser::Range,
     .subTag = 0x020000E4,
     .entry = 2,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, guideline_pos[1])},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E7,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, zebra)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E9,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, zebra_threshold2)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000E8,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, zebra_threshold1)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000EA,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, peaking)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000EB,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, peaking_level)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000EC,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, peaking_color)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x020000ED,
     .offset = offsetof(KRV_STRUCT_RECDISP_CAPA, highlight)},
};
inline constexpr CapaCopy kRecDispCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_histogram),
     .slotTag = 0x020000E1,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_guideline),
     .slotTag = 0x020000E3,
     .afterStep = 1},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_center_marker),
     .slotTag = 0x020000E5,
     .afterStep = 2},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_histogram_pos[0]),
     .slotTag = 0x020000E2,
     .part = 0,
     .afterStep = 3},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_histogram_pos[1]),
     .slotTag = 0x020000E2,
     .part = 1,
     .afterStep = 4},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_guideline_pos[0]),
     .slotTag = 0x020000E4,
     .part = 0,
     .afterStep = 5},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_guideline_pos[1]),
     .slotTag = 0x020000E4,
     .part = 1,
     .afterStep = 6},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_zebra),
     .slotTag = 0x020000E7,
     .afterStep = 7},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_zebra_threshold2),
     .slotTag = 0x020000E9,
     .afterStep = 8},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_zebra_threshold1),
     .slotTag = 0x020000E8,
     .afterStep = 9},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_peaking),
     .slotTag = 0x020000EA,
     .afterStep = 10},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_peaking_level),
     .slotTag = 0x020000EB,
     .afterStep = 11},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_peaking_color),
     .slotTag = 0x020000EC,
     .afterStep = 12},
    {.capaOffset = offsetof(KRV_STRUCT_RECDISP_CAPA, current_highlight),
     .slotTag = 0x020000ED,
     .afterStep = 13},
};
inline constexpr CapaDesc kRecDispCapa{.recordSize = sizeof(KRV_STRUCT_RECDISP_CAPA),
                                       .preRead = true,
                                       .steps = kRecDispCapaSteps,
                                       .copies = kRecDispCapaCopies};
inline constexpr FamilyDesc kRecDisp{.name = "RecDisp_Config",
                                     .mainTag = 0x020000E0,
                                     .recordSize = sizeof(RecDispInfo),
                                     .walk = WalkMode::LenientZeroMalformed,
                                     .requireOk = true,
                                     .writerAllocError = KRV_ERR_NO_MEMORY,
                                     .log = LogStyle::Fixed,
                                     .slots = kRecDispSlots,
                                     .capability = &kRecDispCapa};
KRV_CHECK_FAMILY(kRecDisp);

// ---- Recording preview (0x02000170): 0x171 to 0x173, u16. Strict; the capability makes no
// read.
inline constexpr auto kRecPreviewSlots = consecutiveSlots<3>(0x02000171, 2, 10);
inline constexpr auto kRecPreviewCapaSteps =
    listSteps<3>(0x02000171, CapaParser::EnumListEntry, true);
inline constexpr CapaDesc kRecPreviewCapa{.recordSize = sizeof(KRV_STRUCT_RECPREVIEW_CAPA),
                                          .steps = kRecPreviewCapaSteps};
inline constexpr FamilyDesc kRecPreview{.name = "RecPreview_Cfg",
                                        .mainTag = 0x02000170,
                                        .recordSize = sizeof(RecPreviewInfo),
                                        .log = LogStyle::Fixed,
                                        .slots = kRecPreviewSlots,
                                        .capability = &kRecPreviewCapa};
KRV_CHECK_FAMILY(kRecPreview);

// ---- Movie settings (0x06000010, movie read 0x9408 and write 0x9409): 0x11 to 0x15 and 0x18
// u16, the display flags 0x19, the quality list 0x1A, the shutter-speed/gain mode 0x1B (0 when
// shorter than 2 bytes). Lenient. The read takes 1 MiB + 28778 bytes, more than the record.
inline constexpr SlotDesc kMovConfigSlots[] = {
    {.tag = 0x06000011, .offset = 0, .width = 2},
    {.tag = 0x06000012, .offset = 10, .width = 2},
    {.tag = 0x06000013, .offset = 20, .width = 2},
    {.tag = 0x06000014, .offset = 30, .width = 2},
    {.tag = 0x06000015, .offset = 40, .width = 2},
    {.tag = 0x06000018, .offset = 50, .width = 2},
    {.tag = 0x06000019,
     .offset = offsetof(MovConfigInfo, display_tag),
     .width = sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY),
     .layout = SlotLayout::Bytes,
     .store = storeMovQualityDisplay},
    {.tag = 0x0600001A,
     .offset = offsetof(MovConfigInfo, list_tag),
     .width = sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST),
     .layout = SlotLayout::Bytes,
     .store = storeMovQualityList},
    {.tag = 0x0600001B,
     .offset = offsetof(MovConfigInfo, ss_gain),
     .width = 2,
     .store = storeU16OrZero},
};
inline constexpr CapaStep kMovConfigCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000011,
     .offset = listAt(0),
     .currentOffset = currentAfter(7, 0)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000012,
     .offset = listAt(1),
     .currentOffset = currentAfter(7, 1)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000013,
     .offset = listAt(2),
     .currentOffset = currentAfter(7, 2)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000014,
     .offset = listAt(3),
     .currentOffset = currentAfter(7, 3)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000015,
     .offset = listAt(4),
     .currentOffset = currentAfter(7, 4)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x06000018,
     .offset = listAt(5),
     .currentOffset = currentAfter(7, 5)},
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x0600001B,
     .offset = listAt(6),
     .currentOffset = currentAfter(7, 6)},
};
inline constexpr CapaDesc kMovConfigCapa{.recordSize = sizeof(KRV_STRUCT_MOV_CONFIG_CAPA),
                                         .steps = kMovConfigCapaSteps};
inline constexpr FamilyDesc kMovConfig{.name = "Mov_Config",
                                       .mainTag = 0x06000010,
                                       .readOp = 0x9408,
                                       .recordSize = sizeof(MovConfigInfo),
                                       .walk = WalkMode::Lenient,
                                       .writer = Writer::SetMovieInfo,
                                       .slots = kMovConfigSlots,
                                       .capability = &kMovConfigCapa,
                                       .readBlock = kOneMiB + 28778};
KRV_CHECK_FAMILY(kMovConfig);
// The display flags are also read alone (0x9408 with 0x06000019), every item of that tag,
// the last one winning. Not in kAllFamilies: it shares the movie settings' main tag.
inline constexpr SlotDesc kMovDisplaySlots[] = {
    {.tag = 0x06000019,
     .offset = 0,
     .width = sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY),
     .layout = SlotLayout::Bytes,
     .store = storeMovQualityDisplay},
};
inline constexpr FamilyDesc kMovDisplay{.name = "Mov_Quality_Detail_Display",
                                        .mainTag = 0x06000010,
                                        .readTag = 0x06000019,
                                        .readOp = 0x9408,
                                        .recordSize = sizeof(MovDisplayInfo),
                                        .writer = Writer::None,
                                        .slots = kMovDisplaySlots};
KRV_CHECK_FAMILY(kMovDisplay);

// ---- Movie filter (0x06000030, movie operations): frame rate 0x31 (u32), 0x32 to 0x36 u16.
// Strict; the capability needs the read and takes the current values from it.
inline constexpr SlotDesc kMovFilterSlots[] = {
    {.tag = 0x06000031, .offset = 0, .width = 4},  {.tag = 0x06000032, .offset = 12, .width = 2},
    {.tag = 0x06000033, .offset = 22, .width = 2}, {.tag = 0x06000034, .offset = 32, .width = 2},
    {.tag = 0x06000035, .offset = 42, .width = 2}, {.tag = 0x06000036, .offset = 52, .width = 2},
};
inline constexpr CapaStep kMovFilterCapaSteps[] = {
    {.parser = CapaParser::EnumList32,
     .subTag = 0x06000031,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, frame_rate)},
    {.parser = CapaParser::EnumList,
     .subTag = 0x06000032,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list[0])},
    {.parser = CapaParser::EnumList,
     .subTag = 0x06000033,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list[1])},
    {.parser = CapaParser::EnumList,
     .subTag = 0x06000034,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list[2])},
    {.parser = CapaParser::EnumList,
     .subTag = 0x06000035,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list[3])},
    {.parser = CapaParser::EnumList,
     .subTag = 0x06000036,
     .offset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list[4])},
};
inline constexpr CapaCopy kMovFilterCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current_frame_rate),
     .slotTag = 0x06000031,
     .width = 4,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current[0]),
     .slotTag = 0x06000032,
     .afterStep = 1},
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current[1]),
     .slotTag = 0x06000033,
     .afterStep = 2},
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current[2]),
     .slotTag = 0x06000034,
     .afterStep = 3},
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current[3]),
     .slotTag = 0x06000035,
     .afterStep = 4},
    {.capaOffset = offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current[4]),
     .slotTag = 0x06000036,
     .afterStep = 5},
};
inline constexpr CapaDesc kMovFilterCapa{.recordSize = sizeof(KRV_STRUCT_MOV_FILTER_CAPA),
                                         .preRead = true,
                                         .steps = kMovFilterCapaSteps,
                                         .copies = kMovFilterCapaCopies};
inline constexpr FamilyDesc kMovFilter{.name = "Mov_Filter",
                                       .mainTag = 0x06000030,
                                       .readOp = 0x9408,
                                       .recordSize = sizeof(MovFilterInfo),
                                       .writer = Writer::SetMovieInfo,
                                       .slots = kMovFilterSlots,
                                       .capability = &kMovFilterCapa};
KRV_CHECK_FAMILY(kMovFilter);

// ---- Photo style (0x02000010): 0x11 to 0x1C u16, ISO 0x1D u32, 0x1E and 0x1F u16. Strict,
// written as whole-record slots with parameter 0. The capability makes no read; the ISO list
// is 32-bit.
inline constexpr auto kPhotoStyleSlots = [] {
    std::array<SlotDesc, 15> slots{};
    const auto first = consecutiveSlots<12>(0x02000011, 2, 10);
    for (size_t i = 0; i < 12; ++i)
        slots[i] = first[i];
    slots[12] = {
        .tag = 0x0200001D, .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, iso), .width = 4};
    slots[13] = {.tag = 0x0200001E, .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, wb), .width = 2};
    slots[14] = {
        .tag = 0x0200001F, .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, base), .width = 2};
    return slots;
}();
inline constexpr auto kPhotoStyleCapaSteps = [] {
    std::array<CapaStep, 15> steps{};
    for (size_t i = 0; i < 12; ++i) {
        steps[i] = CapaStep{
            .parser = CapaParser::EnumListEntry,
            .subTag = uint32_t(0x02000011 + i),
            .offset = listAt(i),
            .currentOffset = int32_t(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current) + 2 * i)};
    }
    steps[12] = {.parser = CapaParser::EntryList32,
                 .subTag = 0x0200001D,
                 .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, iso),
                 .currentOffset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_iso),
                 .currentWidth = 4};
    steps[13] = {.parser = CapaParser::EnumListEntry,
                 .subTag = 0x0200001E,
                 .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, wb),
                 .currentOffset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_wb)};
    steps[14] = {.parser = CapaParser::EnumListEntry,
                 .subTag = 0x0200001F,
                 .offset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, base),
                 .currentOffset = offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_base)};
    return steps;
}();
inline constexpr CapaDesc kPhotoStyleCapa{.recordSize = sizeof(KRV_STRUCT_PHOTOSTYLE_CAPA),
                                          .steps = kPhotoStyleCapaSteps};
inline constexpr FamilyDesc kPhotoStyle{.name = "PhotoStyle",
                                        .mainTag = 0x02000010,
                                        .recordSize = sizeof(KRV_STRUCT_PHOTOSTYLE_INFO),
                                        .writer = Writer::InfoWriter,
                                        .writerAllocError = KRV_ERR_NO_BUFFER,
                                        .slots = kPhotoStyleSlots,
                                        .capability = &kPhotoStyleCapa};
KRV_CHECK_FAMILY(kPhotoStyle);

// ---- The second photo style (0x020001F0): F1, F2, F3, F6 to FA, u16. The read steps over
// every item (only the colour noise F2 is read back); each setter writes its own item.
inline constexpr SlotDesc kPhotoStyle2Slots[] = {
    {.tag = 0x020001F1, .offset = 0, .width = 2},  {.tag = 0x020001F2, .offset = 10, .width = 2},
    {.tag = 0x020001F3, .offset = 20, .width = 2}, {.tag = 0x020001F6, .offset = 30, .width = 2},
    {.tag = 0x020001F7, .offset = 40, .width = 2}, {.tag = 0x020001F8, .offset = 50, .width = 2},
    {.tag = 0x020001F9, .offset = 60, .width = 2}, {.tag = 0x020001FA, .offset = 70, .width = 2},
};
inline constexpr auto kPhotoStyle2CapaSteps = [] {
    std::array<CapaStep, 8> steps{};
    for (size_t i = 0; i < 8; ++i) {
        steps[i] = CapaStep{.parser = CapaParser::EnumListEntry,
                            .subTag = kPhotoStyle2Slots[i].tag,
                            .offset = listAt(i),
                            .currentOffset = currentAfter(8, i)};
    }
    return steps;
}();
inline constexpr CapaDesc kPhotoStyle2Capa{.recordSize = sizeof(KRV_STRUCT_PHOTOSTYLE2_CAPA),
                                           .steps = kPhotoStyle2CapaSteps};
inline constexpr FamilyDesc kPhotoStyle2{.name = "PhotoStyle2",
                                         .mainTag = 0x020001F0,
                                         .recordSize = sizeof(PhotoStyle2Info),
                                         .walk = WalkMode::Lenient,
                                         .slots = kPhotoStyle2Slots,
                                         .capability = &kPhotoStyle2Capa};
KRV_CHECK_FAMILY(kPhotoStyle2);

// ---- Setup (0x08000010, setup read 0x940A and write 0x940B with parameter 0): date and time
// 0x11 (five u16), 0x12 and 0x13 u16, the home and travel areas 0x14 and 0x15 (two u16), 0x16
// to 0x18 u16, the Fn lists 0x1A. Lenient (the written-only Fn item 0x19 is skipped).
inline constexpr SlotDesc kSetupConfigSlots[] = {
    {.tag = 0x08000011,
     .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, date_time_tag),
     .width = 10,
     .layout = SlotLayout::InOrder,
     .parts = 5},
    {.tag = 0x08000012,
     .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, hdmi_resolution),
     .width = 2},
    {.tag = 0x08000013, .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_cfg), .width = 2},
    {.tag = 0x08000014,
     .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_home),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x08000015,
     .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_travel),
     .width = 4,
     .layout = SlotLayout::InOrder,
     .parts = 2},
    {.tag = 0x08000016, .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, system_freq), .width = 2},
    {.tag = 0x08000017, .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, evf), .width = 2},
    {.tag = 0x08000018, .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, lcd), .width = 2},
    {.tag = 0x0800001A,
     .offset = offsetof(KRV_STRUCT_SETUPCONFIG_INFO, fn),
     .width = sizeof(KRV_STRUCT_SETUPCONFIG_FN) - 8,
     .layout = SlotLayout::Bytes,
     .store = storeFnLists},
};
inline constexpr auto kSetupConfigCapaSteps = [] {
    std::array<CapaStep, 12> steps{};
    for (size_t i = 0; i < 5; ++i) {
        steps[i] = CapaStep{.parser = CapaParser::Range,
                            .subTag = 0x08000011,
                            .entry = uint32_t(i + 1),
                            .offset = uint16_t(offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, date_time) +
                                               i * sizeof(KRV_STRUCT_CAPA_RANGE))};
    }
    steps[5] = {.parser = CapaParser::EnumList,
                .subTag = 0x08000012,
                .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, hdmi_resolution)};
    steps[6] = {.parser = CapaParser::EnumList,
                .subTag = 0x08000013,
                .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, worldtime_cfg)};
    steps[7] = {.parser = CapaParser::EnumList,
                .subTag = 0x08000014,
                .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, area_first)};
    steps[8] = {.parser = CapaParser::EnumListEntry,
                .subTag = 0x08000014,
                .entry = 2,
                .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, area_second)};
    steps[9] = {.parser = CapaParser::EnumList,
                .subTag = 0x08000016,
                .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, system_freq)};
    steps[10] = {.parser = CapaParser::EnumList,
                 .subTag = 0x08000017,
                 .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, evf)};
    steps[11] = {.parser = CapaParser::EnumList,
                 .subTag = 0x08000018,
                 .offset = offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, lcd)};
    return steps;
}();
inline constexpr auto kSetupConfigCapaCopies = [] {
    using C = KRV_STRUCT_SETUPCONFIG_CAPA;
    std::array<CapaCopy, 14> copies{};
    for (size_t i = 0; i < 5; ++i) {
        copies[i] = CapaCopy{.capaOffset = uint16_t(offsetof(C, current_date_time) + 2 * i),
                             .slotTag = 0x08000011,
                             .part = int8_t(i),
                             .afterStep = int8_t(i)};
    }
    copies[5] = {
        .capaOffset = offsetof(C, current_hdmi_resolution), .slotTag = 0x08000012, .afterStep = 5};
    copies[6] = {
        .capaOffset = offsetof(C, current_worldtime_cfg), .slotTag = 0x08000013, .afterStep = 6};
    copies[7] = {.capaOffset = offsetof(C, current_home[0]),
                 .slotTag = 0x08000014,
                 .part = 0,
                 .afterStep = 7};
    copies[8] = {.capaOffset = offsetof(C, current_travel[0]),
                 .slotTag = 0x08000015,
                 .part = 0,
                 .afterStep = 7};
    copies[9] = {.capaOffset = offsetof(C, current_home[1]),
                 .slotTag = 0x08000014,
                 .part = 1,
                 .afterStep = 8};
    copies[10] = {.capaOffset = offsetof(C, current_travel[1]),
                  .slotTag = 0x08000015,
                  .part = 1,
                  .afterStep = 8};
    copies[11] = {
        .capaOffset = offsetof(C, current_system_freq), .slotTag = 0x08000016, .afterStep = 9};
    copies[12] = {.capaOffset = offsetof(C, current_evf), .slotTag = 0x08000017, .afterStep = 10};
    copies[13] = {.capaOffset = offsetof(C, current_lcd), .slotTag = 0x08000018, .afterStep = 11};
    return copies;
}();
inline constexpr CapaDesc kSetupConfigCapa{.recordSize = sizeof(KRV_STRUCT_SETUPCONFIG_CAPA),
                                           .preRead = true,
                                           .steps = kSetupConfigCapaSteps,
                                           .copies = kSetupConfigCapaCopies};
inline constexpr FamilyDesc kSetupConfig{.name = "SetupConfig",
                                         .mainTag = 0x08000010,
                                         .readOp = 0x940A,
                                         .recordSize = sizeof(KRV_STRUCT_SETUPCONFIG_INFO),
                                         .walk = WalkMode::Lenient,
                                         .writer = Writer::SetupWriter,
                                         .writerAllocError = KRV_ERR_NO_BUFFER,
                                         .slots = kSetupConfigSlots,
                                         .capability = &kSetupConfigCapa};
KRV_CHECK_FAMILY(kSetupConfig);

// ---- File target (0x08000090, setup operations): 0x91 u16, only that item. The capability
// makes no read.
inline constexpr SlotDesc kSetupFilesTargetSlots[] = {{.tag = 0x08000091, .offset = 0, .width = 2}};
inline constexpr CapaStep kSetupFilesTargetCapaSteps[] = {
    {.parser = CapaParser::EnumListEntry,
     .subTag = 0x08000091,
     .offset = offsetof(KRV_STRUCT_SETUPFILES_CAPA, target),
     .currentOffset = offsetof(KRV_STRUCT_SETUPFILES_CAPA, current_target)},
};
inline constexpr CapaDesc kSetupFilesTargetCapa{.recordSize = sizeof(KRV_STRUCT_SETUPFILES_CAPA),
                                                .steps = kSetupFilesTargetCapaSteps};
inline constexpr FamilyDesc kSetupFilesTarget{.name = "SetupFilesConfig",
                                              .mainTag = 0x08000090,
                                              .readOp = 0x940A,
                                              .recordSize = sizeof(KRV_STRUCT_TAG_VALUE_U16),
                                              .writer = Writer::SetupWriter,
                                              .writerAllocError = KRV_ERR_NO_BUFFER,
                                              .slots = kSetupFilesTargetSlots,
                                              .capability = &kSetupFilesTargetCapa};
KRV_CHECK_FAMILY(kSetupFilesTarget);
// The largest block the camera receives (0x080000A3, u32) and the compatibility of a
// settings file (0x080000A4, u16), each read by its own tag; other items are stepped over.
// Not in kAllFamilies: they share a main tag.
inline constexpr SlotDesc kMaxRecvBuffSlots[] = {{.tag = 0x080000A3, .offset = 0, .width = 4}};
inline constexpr FamilyDesc kMaxRecvBuff{.name = "SetupFilesConfigSetting_MaxRecvBuff",
                                         .mainTag = 0x080000A0,
                                         .readTag = 0x080000A3,
                                         .readOp = 0x940A,
                                         .recordSize = sizeof(KRV_STRUCT_TAG_VALUE),
                                         .walk = WalkMode::Lenient,
                                         .writer = Writer::None,
                                         .slots = kMaxRecvBuffSlots};
KRV_CHECK_FAMILY(kMaxRecvBuff);
inline constexpr SlotDesc kCompatibleSlots[] = {{.tag = 0x080000A4, .offset = 0, .width = 2}};
inline constexpr FamilyDesc kCompatible{.name = "SetupFilesConfigSetting_Compatible",
                                        .mainTag = 0x080000A0,
                                        .readTag = 0x080000A4,
                                        .readOp = 0x940A,
                                        .recordSize = sizeof(KRV_STRUCT_TAG_VALUE_U16),
                                        .walk = WalkMode::Lenient,
                                        .writer = Writer::None,
                                        .slots = kCompatibleSlots};
KRV_CHECK_FAMILY(kCompatible);

// ---- Setup information (status read 0x9414 with 0x15C00010): the error history 0x11 (146
// bytes) and the debug code 0x12 (1024 bytes); a shorter item leaves the rest zero. Strict.
inline constexpr SlotDesc kSetupInfoSlots[] = {
    {.tag = 0x15C00011,
     .offset = offsetof(SetupInfoRecord, error),
     .width = sizeof(KRV_STRUCT_SETUPINFO_ERROR) - 8,
     .layout = SlotLayout::Bytes,
     .store = storeAsSent},
    {.tag = 0x15C00012,
     .offset = offsetof(SetupInfoRecord, dbgcode),
     .width = sizeof(KRV_STRUCT_SETUPINFO_DBGCODE) - 8,
     .layout = SlotLayout::Bytes,
     .store = storeAsSent},
};
inline constexpr FamilyDesc kSetupInfo{.name = "SetupInfo",
                                       .mainTag = 0x15C00010,
                                       .readOp = 0x9414,
                                       .recordSize = sizeof(SetupInfoRecord),
                                       .writer = Writer::None,
                                       .slots = kSetupInfoSlots};
KRV_CHECK_FAMILY(kSetupInfo);

// ---- Flash per group (0x020001B0): fifteen u16 items by kind (dimmer, adjustment, manual)
// and group 0 to 4; group 4's are 0x1BD to 0x1BF. Strict; the capability makes no read.
inline constexpr auto kStrobe2Slots = [] {
    constexpr uint32_t kTags[15] = {0x020001B1, 0x020001B2, 0x020001B3, 0x020001B4, 0x020001BD,
                                    0x020001B5, 0x020001B6, 0x020001B7, 0x020001B8, 0x020001BE,
                                    0x020001B9, 0x020001BA, 0x020001BB, 0x020001BC, 0x020001BF};
    std::array<SlotDesc, 15> slots{};
    for (size_t i = 0; i < 15; ++i)
        slots[i] = SlotDesc{.tag = kTags[i], .offset = uint16_t(10 * i), .width = 2};
    return slots;
}();
inline constexpr auto kStrobe2CapaSteps = [] {
    std::array<CapaStep, 15> steps{};
    for (size_t i = 0; i < 15; ++i) {
        steps[i] = CapaStep{.parser = CapaParser::EnumListEntry,
                            .subTag = kStrobe2Slots[i].tag,
                            .offset = listAt(i),
                            .currentOffset = currentAfter(15, i)};
    }
    return steps;
}();
inline constexpr CapaDesc kStrobe2Capa{.recordSize = sizeof(KRV_STRUCT_STROBE2_CAPA),
                                       .steps = kStrobe2CapaSteps};
inline constexpr FamilyDesc kStrobe2{.name = "Strobe2",
                                     .mainTag = 0x020001B0,
                                     .recordSize = sizeof(Strobe2Info),
                                     .slots = kStrobe2Slots,
                                     .capability = &kStrobe2Capa};
KRV_CHECK_FAMILY(kStrobe2);

// ---- Body setting (0x08000070, setup operations): language 0x71, firmware version 0x72 (u16)
// and the 33-byte individual id 0x73. Lenient, written as whole-record slots.
inline constexpr SlotDesc kBodySettingSlots[] = {
    {.tag = 0x08000071, .offset = offsetof(KRV_STRUCT_BODYSETTING_INFO, language), .width = 2},
    {.tag = 0x08000072,
     .offset = offsetof(KRV_STRUCT_BODYSETTING_INFO, firmware_version),
     .width = 2},
    {.tag = 0x08000073,
     .offset = offsetof(KRV_STRUCT_BODYSETTING_INFO, individual_id_tag),
     .width = 33,
     .layout = SlotLayout::Bytes,
     .store = storeIndividualId},
};
inline constexpr CapaStep kBodySettingCapaSteps[] = {
    {.parser = CapaParser::EnumList,
     .subTag = 0x08000071,
     .offset = offsetof(KRV_STRUCT_BODYSETTING_CAPA, language)},
};
inline constexpr CapaCopy kBodySettingCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_BODYSETTING_CAPA, current_language),
     .slotTag = 0x08000071,
     .afterStep = 0},
};
inline constexpr CapaDesc kBodySettingCapa{.recordSize = sizeof(KRV_STRUCT_BODYSETTING_CAPA),
                                           .preRead = true,
                                           .steps = kBodySettingCapaSteps,
                                           .copies = kBodySettingCapaCopies};
inline constexpr FamilyDesc kBodySetting{.name = "BodySetting",
                                         .mainTag = 0x08000070,
                                         .readOp = 0x940A,
                                         .recordSize = sizeof(KRV_STRUCT_BODYSETTING_INFO),
                                         .walk = WalkMode::Lenient,
                                         .writer = Writer::SetupWriter,
                                         .writerAllocError = KRV_ERR_NO_BUFFER,
                                         .slots = kBodySettingSlots,
                                         .capability = &kBodySettingCapa};
KRV_CHECK_FAMILY(kBodySetting);

// ---- Power saving (0x08000050, setup operations): sleep 0x51 and tether-connect 0x52, u16.
// Lenient. A list the camera leaves empty keeps its valid flag 0 (no power saving).
inline constexpr auto kPowerSavingSlots = consecutiveSlots<2>(0x08000051, 2, 10);
inline constexpr CapaStep kPowerSavingCapaSteps[] = {
    {.parser = CapaParser::EnumList,
     .subTag = 0x08000051,
     .offset = offsetof(KRV_STRUCT_POWERSAVING_CAPA, sleep),
     .flagNeedsValues = true},
    {.parser = CapaParser::EnumList,
     .subTag = 0x08000052,
     .offset = offsetof(KRV_STRUCT_POWERSAVING_CAPA, tether_connect),
     .flagNeedsValues = true},
};
inline constexpr CapaCopy kPowerSavingCapaCopies[] = {
    {.capaOffset = offsetof(KRV_STRUCT_POWERSAVING_CAPA, current_sleep),
     .slotTag = 0x08000051,
     .afterStep = 0},
    {.capaOffset = offsetof(KRV_STRUCT_POWERSAVING_CAPA, current_tether_connect),
     .slotTag = 0x08000052,
     .afterStep = 1},
};
inline constexpr CapaDesc kPowerSavingCapa{.recordSize = sizeof(KRV_STRUCT_POWERSAVING_CAPA),
                                           .preRead = true,
                                           .steps = kPowerSavingCapaSteps,
                                           .copies = kPowerSavingCapaCopies};
inline constexpr FamilyDesc kPowerSaving{.name = "PowerSaving",
                                         .mainTag = 0x08000050,
                                         .readOp = 0x940A,
                                         .recordSize = sizeof(KRV_STRUCT_POWERSAVING_INFO),
                                         .walk = WalkMode::Lenient,
                                         .writer = Writer::SetupWriter,
                                         .writerAllocError = KRV_ERR_NO_BUFFER,
                                         .slots = kPowerSavingSlots,
                                         .capability = &kPowerSavingCapa};
KRV_CHECK_FAMILY(kPowerSaving);

// Every family, for the checks that walk them all (tests, fuzzing).
inline constexpr const FamilyDesc* kAllFamilies[] = {
    &kAperture, &kStrobe,    &kIso,        &kSs,        &kExposure, &kSetupRangeSet, &kExpInShot,
    &kWb,       &kUsbSpeed,  &kCameraMode, &kMetering,  &kInterval, &kAfConfig,      &kAfmfCfg2,
    &kBurst,    &kSelfTimer, &k4K6K,       &kImageInfo, &kHlShd,
    // status reads, live-view settings, maintenance, AF frames
    &kRecInfo, &kBattery, &kLens, &kLensZoom, &kNet, &kLvComposite, &kLiveViewStr, &kMnt,
    &kAfFrame,
    // recording display and preview, movie, photo style, setup, flash, body, power saving
    &kRecDisp, &kRecPreview, &kMovConfig, &kMovFilter, &kPhotoStyle, &kPhotoStyle2,
    &kSetupConfig, &kSetupFilesTarget, &kSetupInfo, &kStrobe2, &kBodySetting, &kPowerSaving,
};
// The families that share a main tag with one above (fuzzing walks them too).
inline constexpr const FamilyDesc* kSharedTagFamilies[] = {
    &kAfSmallFrame, &kAfFaceSize, &kMovDisplay, &kMaxRecvBuff, &kCompatible,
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
