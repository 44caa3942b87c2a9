// The setting families. Each is one description (family.h); its exports are listed in
// family_exports.inc, its records are in the public header.
//
// To add a family of the usual shape: its slots, its capability steps and its description
// here (checked by the static_assert below), its export lines in family_exports.inc, its
// records and declarations in krvptpif.h, and its names with their ordinals in krvptpif.def.
#pragma once

#include <cstddef>

#include "api/family.h"
#include "krvptpif.h"

namespace krv::api::families {

constexpr uint32_t kOneMiB = 0x100000;

// ---- Aperture (0x02000040): value 0x02000041, range limit 0x02000042.
inline constexpr SlotDesc kApertureSlots[] = {
    {0x02000041, offsetof(KRV_STRUCT_APERTURE_INFO, aperture), 2},
    {0x02000042, offsetof(KRV_STRUCT_APERTURE_INFO, range_limit_tag), 4, SlotLayout::SwappedHalves},
};
inline constexpr CapaStep kApertureCapaSteps[] = {
    {CapaParser::EnumListEntry, 0x02000041, 1, offsetof(KRV_STRUCT_APERTURE_CAPA, list),
     OnFail::FailCall},
};
inline constexpr CapaCopy kApertureCapaCopies[] = {
    {offsetof(KRV_STRUCT_APERTURE_CAPA, current), 0x02000041},
    {offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_low), 0x02000042, SlotPart::Low},
    {offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_high), 0x02000042, SlotPart::High},
};
inline constexpr CapaDesc kApertureCapa{sizeof(KRV_STRUCT_APERTURE_CAPA), true, true,
                                        kApertureCapaSteps, kApertureCapaCopies};
inline constexpr FamilyDesc kAperture{"Aperture",
                                      0x02000040,
                                      0x9402,
                                      kOneMiB + sizeof(KRV_STRUCT_APERTURE_INFO),
                                      sizeof(KRV_STRUCT_APERTURE_INFO),
                                      WalkMode::Strict,
                                      false,
                                      Writer::SetRecInfo,
                                      0,
                                      LogStyle::Fixed,
                                      kApertureSlots,
                                      &kApertureCapa};
KRV_CHECK_FAMILY(kAperture);

// ---- Strobe (0x02000110): eleven 16-bit items 0x02000111 to 0x0200011B. Only its read
// routine lives here so far; its exports come with the flash families.
struct StrobeInfo {
    KRV_STRUCT_TAG_VALUE_U16 slots[11];
};
static_assert(sizeof(StrobeInfo) == 110);
inline constexpr SlotDesc kStrobeSlots[] = {
    {0x02000111, 0, 2},  {0x02000112, 10, 2}, {0x02000113, 20, 2},  {0x02000114, 30, 2},
    {0x02000115, 40, 2}, {0x02000116, 50, 2}, {0x02000117, 60, 2},  {0x02000118, 70, 2},
    {0x02000119, 80, 2}, {0x0200011A, 90, 2}, {0x0200011B, 100, 2},
};
inline constexpr FamilyDesc kStrobe{"Strobe",
                                    0x02000110,
                                    0x9402,
                                    kOneMiB + sizeof(StrobeInfo),
                                    sizeof(StrobeInfo),
                                    WalkMode::Strict,
                                    false,
                                    Writer::SetRecInfo,
                                    0,
                                    LogStyle::Printf,
                                    kStrobeSlots,
                                    nullptr};
KRV_CHECK_FAMILY(kStrobe);

}  // namespace krv::api::families

// The family read routines by their names.
uint32_t Krv_lib_ptpif_KrvExt_Get_Aperture_Info(KRV_STRUCT_APERTURE_INFO* info, uint32_t mainTag,
                                                const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_Get_Strobe_Info(krv::api::families::StrobeInfo* info,
                                              const char* device_uuid);
