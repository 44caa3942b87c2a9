// Capability blobs: what the camera says about the values the settings of one main tag may
// take, fetched in two steps (size with 0x9107, data with 0x9108) and taken apart here.
//
// Layout (little-endian): a 28-byte head (block count @20, bytes that follow @24), then sub-tag
// blocks, each a 28-byte block head (sub-tag @0, entry count in the low 16 bits of @20, entry
// bytes @24) followed by entries {id, length, four opaque words, data type @24, form @28,
// current value @32, then range min/max/step or a count and values}. Every parser is given the
// number of blob bytes that arrived and reads nothing beyond it; a block or entry that would
// run past it counts as missing. Values are widened without sign extension.
#pragma once

#include <cstdint>
#include <optional>

#include "api/command_io.h"
#include "krvptpif.h"

namespace krv::api {

constexpr uint32_t kCapaHeadSize = 28;
constexpr uint32_t kCapaHeadBufferSize = 512;
constexpr uint32_t kCapaMaxBlocks = 30;  // blocks examined, whatever the head announces
constexpr uint32_t kCapaMaxValues = 512;
// The largest blob the library accepts; a camera announcing more is refused.
constexpr uint64_t kCapaMaxBlobSize = 16u << 20;

enum CapaDataType : uint32_t {
    kCapaInt8 = 1,
    kCapaUint8 = 2,
    kCapaInt16 = 3,
    kCapaUint16 = 4,
    kCapaInt32 = 5,
    kCapaUint32 = 6,
    kCapaNoValue = 0xFFFF,
};
enum CapaForm : uint32_t { kCapaFormRange = 1, kCapaFormEnum = 2 };

// Bytes of one value of a data type (the low 16 bits of the type word): 1, 2, 4 or 0.
uint32_t capaTypeWidth(uint32_t dataType);

}  // namespace krv::api

// The 28-byte head of a blob or of a block.
struct TagCapabilityHead {
    uint32_t words[7] = {};
    uint32_t subTag() const { return words[0]; }
    uint32_t blockCount() const { return words[5]; }
    uint32_t entryCount() const { return words[5] & 0xFFFF; }
    uint32_t bytesFollowing() const { return words[6]; }
};

// One decoded entry; whatever the entry does not carry reads as 0.
struct TagCapabilityEntry {
    uint32_t id = 0;
    uint32_t length = 0;
    uint32_t opaque[4] = {};
    uint32_t dataType = 0;
    uint32_t form = 0;
    uint32_t current = 0;
    uint32_t enumCount = 0;     // as the camera announced it
    uint32_t enumPosition = 0;  // blob offset of the first value (form 2)
    uint32_t enumBytes = 0;     // bytes from enumPosition to the end of the entry
    uint32_t min = 0;
    uint32_t max = 0;
    uint32_t step = 0;
};

// A blob and the number of its bytes that arrived.
struct TagCapabilityBlob {
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

// Position of the block head of `subTag` in the blob; false when the head is missing, the
// sub-tag is not among the first 30 blocks, or its block runs past the blob.
bool Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(const TagCapabilityBlob& blob,
                                                       uint32_t subTag,
                                                       const TagCapabilityHead* head,
                                                       uint32_t* position);
// Copies the 28 bytes at `position` into `out`; false on a missing argument or a short blob.
bool Krv_func_tag_capa_Copy_Head(const TagCapabilityBlob& blob, uint32_t position,
                                 TagCapabilityHead* out);
// Decodes entry `entryId` of the block at `position` (its head copied in `blockHead`). True
// also when the block has no such entry: `out` then stays all zero.
bool Krv_func_tag_capa_Decode_Entry(const TagCapabilityBlob& blob, uint32_t position,
                                    const TagCapabilityHead* blockHead, uint32_t entryId,
                                    TagCapabilityEntry* out);

// The parsers below never touch the valid flags: the family sets them.
// Entry 1 of `subTag` as a 16-bit list: UINT16 values as they are, UINT32 values cut to their
// low 16 bits; any other type writes nothing and still succeeds.
bool Krv_func_tag_capa_Get_Enum_List_from_buf(const TagCapabilityBlob& blob,
                                              const TagCapabilityHead* head, uint32_t subTag,
                                              KRV_STRUCT_CAPA_ENUM_LIST* out);
// Entry 1 of `subTag`, every value read as a 32-bit word whatever the type.
bool Krv_func_tag_capa_Get_Enum_List32_from_buf(const TagCapabilityBlob& blob,
                                                const TagCapabilityHead* head, uint32_t subTag,
                                                KRV_STRUCT_CAPA_ENUM_LIST32* out);
// Entry `entryId` of `subTag`, every value read as a 16-bit word whatever the type, and the
// entry's current value (low 16 bits) through `current` when given.
bool Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(const TagCapabilityBlob& blob,
                                                    const TagCapabilityHead* head, uint32_t subTag,
                                                    uint32_t entryId,
                                                    KRV_STRUCT_CAPA_ENUM_LIST* out,
                                                    uint16_t* current);
bool Krv_func_tag_capa_Get_Range_from_buf(const TagCapabilityBlob& blob,
                                          const TagCapabilityHead* head, uint32_t subTag,
                                          uint32_t entryId, KRV_STRUCT_CAPA_RANGE* out);
// The 32-bit current value of entry 1 of sub-tag 0x02000022.
bool Krv_func_tag_capa_Get_CurrVal_from_buf(const TagCapabilityBlob& blob,
                                            const TagCapabilityHead* head, uint32_t* current);

// Operation 0x9107: copies at most 512 bytes of the reply (the blob head) into `head`. A LAN
// 0x201E answer copies nothing and still succeeds.
uint32_t Krv_lib_ptpif_KrvExt_Get_Tag_CapabilitySize(uint32_t mainTag, uint8_t* head,
                                                     const char* device_uuid);
// Operation 0x9108: copies at most `size` bytes of the blob into `buffer`.
uint32_t Krv_lib_ptpif_KrvExt_Get_Tag_Capability(uint32_t mainTag, uint8_t* buffer, uint32_t size,
                                                 uint32_t* received, const char* device_uuid);

// The blob head held in a size query's head buffer.
TagCapabilityHead capaHeadFromBuffer(const uint8_t* headBuffer);

// A capability blob as the capability exports fetch it through the exported queries: the size
// query into `headBuffer` (512 bytes), the blob, the data query. Logs "ERROR 3" (size query),
// "ERROR 4" (no memory; `allocError` becomes the error when not 0) and "ERROR Capa-2" (data
// query) with `name`. The transport's codes stay in the last error only.
struct FetchedCapability {
    krv::api::Block blob;
    uint32_t received = 0;
    TagCapabilityHead head;
    TagCapabilityBlob view() const { return {blob.data(), received}; }
};
std::optional<FetchedCapability> fetchCapability(uint32_t mainTag, uint8_t* headBuffer,
                                                 uint32_t allocError, const char* name,
                                                 const char* device_uuid);
