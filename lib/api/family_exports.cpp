// The family exports, generated from family_exports.inc, and the family read routines.
#include <cstring>

#include "api/family.h"
#include "api/family_table.h"
#include "core/errors.h"
#include "krvptpif.h"

using namespace krv::api;
using namespace krv::api::families;

namespace {

// Adapts a typed record to readFamily, which works on raw bytes and returns 1 on success. The
// template accepts a record of any type with any family, so each caller must pair them correctly:
// the read may fill family.recordSize bytes, and Record has to be at least that large. The record
// should arrive zeroed or prepared, because nothing is cleared here.
template <typename Record>
uint32_t read(const FamilyDesc& family, Record* info, uint32_t tag, const char* device_uuid) {
    // Slots are found by byte offset, so the struct's fields must lie where the family's SlotDesc
    // offsets put them. Reordering fields can keep the same size and still move values into the
    // wrong members.
    return readFamily(family, tag, reinterpret_cast<uint8_t*>(info), device_uuid);
}

}  // namespace

// The caller's mainTag goes out as the operation's parameter as it stands. It is not compared with
// the family's own main tag, and a 0 is not replaced by a default.
uint32_t Krv_lib_ptpif_KrvExt_Get_Aperture_Info(KRV_STRUCT_APERTURE_INFO* info, uint32_t mainTag,
                                                const char* device_uuid) {
    return read(kAperture, info, mainTag, device_uuid);
}
// The parameter is fixed by the family: familyReadTag gives readTag when that is non-zero and
// mainTag otherwise. The same holds for the other readers here that take no tag.
uint32_t Krv_lib_ptpif_KrvExt_Get_Strobe_Info(StrobeInfo* info, const char* device_uuid) {
    return read(kStrobe, info, familyReadTag(kStrobe), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_ISO_Info(IsoInfo* info, const char* device_uuid) {
    return read(kIso, info, familyReadTag(kIso), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_SS_Info(SsInfo* info, const char* device_uuid) {
    return read(kSs, info, familyReadTag(kSs), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Exposure_Info(ExposureInfo* info, const char* device_uuid) {
    return read(kExposure, info, familyReadTag(kExposure), device_uuid);
}
// Takes its tag from the caller because familyReadTag would always ask with the family's one fixed
// parameter. The tag changes what is asked for, while the record layout and walk rules stay those
// of kSetupRangeSet.
uint32_t Krv_lib_ptpif_KrvExt_Get_SetupRangeSet_Info(KRV_STRUCT_SETUPRANGESET_INFO* info,
                                                     uint32_t tag, const char* device_uuid) {
    return read(kSetupRangeSet, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_ExpInShot_Info(ExpInShotInfo* info, const char* device_uuid) {
    return read(kExpInShot, info, familyReadTag(kExpInShot), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_WB_Info(KRV_STRUCT_WB_INFO* info, const char* device_uuid) {
    return read(kWb, info, familyReadTag(kWb), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_USBSpeed(UsbSpeedInfo* info, const char* device_uuid) {
    return read(kUsbSpeed, info, familyReadTag(kUsbSpeed), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_CameraMode_Info(KRV_STRUCT_CAMERAMODE_INFO* info, uint32_t tag,
                                                  const char* device_uuid) {
    return read(kCameraMode, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Metering_Info(KRV_STRUCT_METERING_INFO* info, uint32_t tag,
                                                const char* device_uuid) {
    return read(kMetering, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Interval_Info(IntervalInfo* info, const char* device_uuid) {
    return read(kInterval, info, familyReadTag(kInterval), device_uuid);
}
// Sends one slot of the caller's record, so the slot's length word must be filled in as well as
// its value. Compare the result with 1 rather than testing for non-zero: a tag outside the family
// gives 0, but a length above the slot's width, such as 5 in a slot of width 4, gives 0x10000, and
// neither sends anything.
uint32_t Krv_lib_ptpif_KrvExt_Set_Interval_Info(const IntervalInfo* info, uint32_t tag,
                                                const char* device_uuid) {
    return writeFamilySlot(kInterval, reinterpret_cast<const uint8_t*>(info), tag, device_uuid);
}
// Unlike the other readers of this group it can also report a code through err, which may be null.
// The return value stays that of the read.
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Config_Info(AfConfigInfo* info, const char* device_uuid,
                                                 int* err) {
    const uint32_t ok = read(kAfConfig, info, familyReadTag(kAfConfig), device_uuid);
    // The call error is looked at only after the read has run and failed, since the read is what
    // sets it. Just the malformed-reply code is passed on; after success or a failure of another
    // kind *err keeps what the caller had there.
    if (ok != 1 && err != nullptr && krv::core::callError() == KRV_ERR_MALFORMED_REPLY)
        *err = KRV_ERR_MALFORMED_REPLY;
    return ok;
}
uint32_t Krv_lib_ptpif_KrvExt_Get_AFMF_Cfg2_Info(AfmfCfg2Info* info, const char* device_uuid) {
    return read(kAfmfCfg2, info, familyReadTag(kAfmfCfg2), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Burst_Param(BurstInfo* info, const char* device_uuid) {
    return read(kBurst, info, familyReadTag(kBurst), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_SelfTimer_Info(SelfTimerInfo* info, const char* device_uuid) {
    return read(kSelfTimer, info, familyReadTag(kSelfTimer), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_4K6K_Info(KRV_STRUCT_4K6K_INFO* info, const char* device_uuid) {
    return read(k4K6K, info, familyReadTag(k4K6K), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_ImageInfo(KRV_STRUCT_IMAGE_INFO* info, uint32_t tag,
                                            const char* device_uuid) {
    return read(kImageInfo, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Hl_Shd_Info(HlShdInfo* info, const char* device_uuid) {
    return read(kHlShd, info, familyReadTag(kHlShd), device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Get_Rec_Info(KRV_STRUCT_REC_INFO* info, uint32_t tag,
                                           const char* device_uuid) {
    return read(kRecInfo, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Battery_Info(KRV_STRUCT_BATTERY_INFO* info,
                                               const char* device_uuid) {
    return read(kBattery, info, familyReadTag(kBattery), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Lens_Info(KRV_STRUCT_LENS_INFO* info, uint32_t tag,
                                            const char* device_uuid) {
    return read(kLens, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_LensZoom_Info(KRV_STRUCT_LENSZOOM_INFO* info, uint32_t tag,
                                                const char* device_uuid) {
    return read(kLensZoom, info, tag, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Net_Info(NetInfo* info, const char* device_uuid) {
    return read(kNet, info, familyReadTag(kNet), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_Lv_Composite_Info(KRV_STRUCT_LV_COMPOSITE_INFO* info,
                                                    const char* device_uuid) {
    return read(kLvComposite, info, familyReadTag(kLvComposite), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_LiveView_Str_Info(LiveViewStrInfo* info, uint32_t tag,
                                                    const char* device_uuid) {
    return read(kLiveViewStr, info, tag, device_uuid);
}
// Here code plays the part that tag has in the other readers: it becomes the parameter of the
// read.
uint32_t Krv_lib_ptpif_KrvExt_Get_Mnt_Info(MntInfo* info, uint32_t code, const char* device_uuid) {
    return read(kMnt, info, code, device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Frame_Info(AfFrameInfo* info, const char* device_uuid) {
    return read(kAfFrame, info, familyReadTag(kAfFrame), device_uuid);
}
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Small_Frame(AfSmallFrameInfo* info,
                                                 const char* device_uuid) {
    return read(kAfSmallFrame, info, familyReadTag(kAfSmallFrame), device_uuid);
}
// The record is a plain tag-and-value struct, so kAfFaceSize must describe a record no larger than
// KRV_STRUCT_TAG_VALUE_U16.
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_OnePoint_Face_Size(KRV_STRUCT_TAG_VALUE_U16* info,
                                                        const char* device_uuid) {
    return read(kAfFaceSize, info, familyReadTag(kAfFaceSize), device_uuid);
}

// The check ties the public struct to the size the engine works with, as a smaller struct would be
// written past its end. It also needs a family that is a compile-time constant with a capability
// description, because a null pointer cannot be followed in a constant expression. The export's
// own name, turned into a string, serves as the log name and as the assertion's message, so
// renaming a row keeps them in step.
#define KRV_FAMILY_CAPABILITY(name, ordinal, family, RecordType)                     \
    static_assert(sizeof(RecordType) == family.capability->recordSize, #name);       \
    KRVPTPIF_API uint8_t name(RecordType* capa, const char* device_uuid, int* err) { \
        return familyGetCapability(family, #name, capa, device_uuid, err);           \
    }
// The one-element array turns into the span familyGetInts expects, and its length states how many
// parts are wanted. It must match the slot of itemTag, so this form is for slots with a single
// value.
#define KRV_FAMILY_GET_INT(name, ordinal, family, itemTag)                     \
    KRVPTPIF_API uint8_t name(int* value, const char* device_uuid, int* err) { \
        int* const outs[] = {value};                                           \
        return familyGetInts(family, #name, itemTag, outs, device_uuid, err);  \
    }
// Goes through familyGetU16s because the caller's variable has only 16 bits; storing a whole int
// through that pointer would overwrite the two bytes after it.
#define KRV_FAMILY_GET_U16(name, ordinal, family, itemTag)                                \
    KRVPTPIF_API uint8_t name(unsigned short* value, const char* device_uuid, int* err) { \
        unsigned short* const outs[] = {value};                                           \
        return familyGetU16s(family, #name, itemTag, outs, device_uuid, err);             \
    }
// What first and second mean depends on the slot's layout. For SwappedHalves, a pair written as
// (100, 20) has 100 in the high half, and this getter returns first = 20 and second = 100. For
// InOrder the values keep the order of the wire.
#define KRV_FAMILY_GET_PAIR(name, ordinal, family, itemTag)                                 \
    KRVPTPIF_API uint8_t name(int* first, int* second, const char* device_uuid, int* err) { \
        int* const outs[] = {first, second};                                                \
        return familyGetInts(family, #name, itemTag, outs, device_uuid, err);               \
    }
#define KRV_FAMILY_GET_PAIR_U16(name, ordinal, family, itemTag)               \
    KRVPTPIF_API uint8_t name(unsigned short* first, unsigned short* second,  \
                              const char* device_uuid, int* err) {            \
        unsigned short* const outs[] = {first, second};                       \
        return familyGetU16s(family, #name, itemTag, outs, device_uuid, err); \
    }
// Four parts are possible only with an InOrder slot, since validFamily holds Plain and Bytes to
// one part and SwappedHalves to two. In an 8-byte slot each part has 2 bytes, so third comes from
// value bytes 4 and 5.
#define KRV_FAMILY_GET_FOUR_U16(name, ordinal, family, itemTag)               \
    KRVPTPIF_API uint8_t name(unsigned short* first, unsigned short* second,  \
                              unsigned short* third, unsigned short* fourth,  \
                              const char* device_uuid, int* err) {            \
        unsigned short* const outs[] = {first, second, third, fourth};        \
        return familyGetU16s(family, #name, itemTag, outs, device_uuid, err); \
    }
// Setter rows belong to families that have a writer; Writer::None marks a family as read only. The
// argument is an int whatever the slot's width, and the slot decides which bytes are sent.
#define KRV_FAMILY_SET_INT(name, ordinal, family, itemTag)                    \
    KRVPTPIF_API uint8_t name(int value, const char* device_uuid, int* err) { \
        const int args[] = {value};                                           \
        return familySet(family, #name, itemTag, args, device_uuid, err);     \
    }
// To write back a pair that was read from a SwappedHalves slot, the caller must exchange the two
// values first, because the getter hands out the low half first and the setter takes the high half
// first.
#define KRV_FAMILY_SET_PAIR(name, ordinal, family, itemTag)                               \
    KRVPTPIF_API uint8_t name(int first, int second, const char* device_uuid, int* err) { \
        const int args[] = {first, second};                                               \
        return familySet(family, #name, itemTag, args, device_uuid, err);                 \
    }
#define KRV_FAMILY_SET_FOUR(name, ordinal, family, itemTag)                 \
    KRVPTPIF_API uint8_t name(int first, int second, int third, int fourth, \
                              const char* device_uuid, int* err) {          \
        const int args[] = {first, second, third, fourth};                  \
        return familySet(family, #name, itemTag, args, device_uuid, err);   \
    }
// The engine fills the caller's struct directly and does not clear it. A caller that wants items
// absent from the reply to read as 0 has to zero the struct beforehand, and should not rely on its
// contents after a failure.
#define KRV_FAMILY_GET_INFO(name, ordinal, family, RecordType)                              \
    static_assert(sizeof(RecordType) == family.recordSize, #name);                          \
    KRVPTPIF_API uint8_t name(RecordType* info, const char* device_uuid, int* err) {        \
        return familyGetInfo(family, #name, info, familyReadTag(family), device_uuid, err); \
    }
// The tag is an int in the exported signature and is converted back modulo 2^32, so tags with the
// top bit set survive: -2147483647 becomes 0x80000001.
#define KRV_FAMILY_GET_INFO_TAG(name, ordinal, family, RecordType)                            \
    static_assert(sizeof(RecordType) == family.recordSize, #name);                            \
    KRVPTPIF_API uint8_t name(RecordType* info, int tag, const char* device_uuid, int* err) { \
        return familyGetInfo(family, #name, info, uint32_t(tag), device_uuid, err);           \
    }
// The tag selects the slot inside the caller's record, and the size check keeps every slot offset
// within the struct. For a slot at offset 12 the length is taken from offset 16 and the value from
// offset 20, so the caller must set both.
#define KRV_FAMILY_SET_INFO(name, ordinal, family, RecordType)                          \
    static_assert(sizeof(RecordType) == family.recordSize, #name);                      \
    KRVPTPIF_API uint8_t name(const RecordType* info, int tag, const char* device_uuid, \
                              int* err) {                                               \
        return familySetInfo(family, #name, info, uint32_t(tag), device_uuid, err);     \
    }

// Delivers value bytes without the slot's tag and length. A 12-byte RecordType receives value
// bytes 0 to 11, which lie 8 to 19 bytes after the slot's offset, so RecordType must not be larger
// than the slot's width.
#define KRV_FAMILY_GET_BYTES(name, ordinal, family, itemTag, RecordType)                \
    KRVPTPIF_API uint8_t name(RecordType* out, const char* device_uuid, int* err) {     \
        return familyGetBytes(family, #name, itemTag, out, sizeof(RecordType), device_uuid, \
                              err);                                                     \
    }
// The reply is walked into a separate zeroed record and copied out only on success, so a failed
// call leaves the caller's struct as it was, unlike KRV_FAMILY_GET_INFO. The sizes must be equal
// because the whole record is copied.
#define KRV_FAMILY_GET_RECORD(name, ordinal, family, RecordType)                        \
    static_assert(sizeof(RecordType) == family.recordSize, #name);                      \
    KRVPTPIF_API uint8_t name(RecordType* out, const char* device_uuid, int* err) {     \
        return familyGetRecord(family, #name, out, device_uuid, err);                   \
    }
// Five 2-byte parts make a 10-byte InOrder slot. Five 4-byte parts would need 20 bytes, above
// kMaxNumberSlot, and validFamily refuses such a slot.
#define KRV_FAMILY_GET_FIVE_U16(name, ordinal, family, itemTag)                         \
    KRVPTPIF_API uint8_t name(unsigned short* first, unsigned short* second,            \
                              unsigned short* third, unsigned short* fourth,            \
                              unsigned short* fifth, const char* device_uuid, int* err) { \
        unsigned short* const outs[] = {first, second, third, fourth, fifth};           \
        return familyGetU16s(family, #name, itemTag, outs, device_uuid, err);           \
    }
// The arguments must come in wire order; with 2-byte parts, fifth fills value bytes 8 and 9.
#define KRV_FAMILY_SET_FIVE(name, ordinal, family, itemTag)                                \
    KRVPTPIF_API uint8_t name(int first, int second, int third, int fourth, int fifth,     \
                              const char* device_uuid, int* err) {                         \
        const int args[] = {first, second, third, fourth, fifth};                          \
        return familySet(family, #name, itemTag, args, device_uuid, err);                  \
    }
// RecordType here includes the 8-byte head, so a 12-byte type receives the tag, the length and 4
// value bytes. Its size may be at most 8 plus the slot's width.
#define KRV_FAMILY_GET_SLOT(name, ordinal, family, itemTag, RecordType)                    \
    KRVPTPIF_API uint8_t name(RecordType* out, const char* device_uuid, int* err) {        \
        return familyGetSlot(family, #name, itemTag, out, sizeof(RecordType), device_uuid, \
                             err);                                                         \
    }
// The size is given in the row because out is only a pointer and carries no length. The caller
// must provide room for that many bytes, and the text ends in a zero only if the value itself
// holds one within them.
#define KRV_FAMILY_GET_TEXT(name, ordinal, family, itemTag, size)                        \
    KRVPTPIF_API uint8_t name(char* out, const char* device_uuid, int* err) {            \
        return familyGetBytes(family, #name, itemTag, out, size, device_uuid, err);      \
    }
// Copies by count and not up to a terminating zero, so value must point to at least size readable
// bytes even for a short text. With size 10 and a slot of width 16, the item has length 16 and its
// last six bytes are zero.
#define KRV_FAMILY_SET_TEXT(name, ordinal, family, itemTag, size)                        \
    KRVPTPIF_API uint8_t name(const char* value, const char* device_uuid, int* err) {    \
        return familySetBytes(family, #name, itemTag, value, size, device_uuid, err);    \
    }
// Grouped families: the getter's or setter's slot is kind * 5 + (group & 0xFF) % 5.
#define KRV_FAMILY_GET_IN_GROUP(name, ordinal, family, kind)                                 \
    KRVPTPIF_API uint8_t name(int* value, unsigned int group, const char* device_uuid,       \
                              int* err) {                                                    \
        int* const outs[] = {value};                                                         \
        return familyGetInts(family, #name, groupSlot(family, kind, group)->tag, outs,       \
                             device_uuid, err);                                              \
    }
// With kind 2 and group 7 the slot index is 2 * 5 + 7 % 5 = 12; group 0x103 is first cut to 3 and
// gives 13. Groups out of range therefore wrap round instead of failing. The result of groupSlot
// is followed at once, so the family must list all five slots of every kind used in a row, in
// group order.
#define KRV_FAMILY_SET_IN_GROUP(name, ordinal, family, kind)                                 \
    KRVPTPIF_API uint8_t name(int value, unsigned int group, const char* device_uuid,        \
                              int* err) {                                                    \
        const int args[] = {value};                                                          \
        return familySet(family, #name, groupSlot(family, kind, group)->tag, args,           \
                         device_uuid, err);                                                  \
    }

extern "C" {
#include "api/family_exports.inc"
}
