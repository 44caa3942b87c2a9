// The reads of the shooting families that are no family: the separate amber/blue adjustment
// (a status read that takes the first item whatever its tag) and the 4K/6K cutting record
// (two items sharing one tag and length). Both receive into 1 MiB plus their record, as the
// families do, and fail with 0x40003 when a reply fills that block.
#pragma once

#include <cstdint>

#include "krvptpif.h"

namespace krv::api {

#pragma pack(push, 1)
// The tag and length are those of the item read last.
struct CuttingInfo {
    uint32_t tag;
    uint32_t length;
    uint32_t frames;  // 0x12800111
    uint32_t result;  // 0x12800113
};
#pragma pack(pop)
static_assert(sizeof(CuttingInfo) == 16);

// Parses a cutting reply into `info`; false on a tag other than the two, an item shorter than
// 4 value bytes, an item of length 0 or one that runs past the reply.
bool parseCuttingReply(const uint8_t* reply, uint32_t received, CuttingInfo* info);
// Parses a reply of the separate amber/blue read: the first item's first two value bytes, 0
// for an empty reply or a first item of length 0; false when the item runs past the reply.
bool parseAbSepReply(const uint8_t* reply, uint32_t received, uint16_t* value);

}  // namespace krv::api

// 0x9414 with 0x02000055 (the item's own tag).
uint32_t Krv_lib_ptpif_KrvExt_Get_WB_ADJ_AB_Sep(uint16_t* value, const char* device_uuid);
// 0x9414 with 0x12800110.
uint32_t Krv_lib_ptpif_KrvExt_Get_4k6k_Cutting_Info(krv::api::CuttingInfo* info,
                                                    const char* device_uuid);
