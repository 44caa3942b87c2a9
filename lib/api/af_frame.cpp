/*
 * Exposes the camera's AF-frame settings as C functions. The two plain getters share one path:
 * read the AF-frame values into a zeroed AfFrameInfo on the heap, then pick out their part. The
 * setter goes the other way and builds one item of tag, length and value for the family writer.
 * The capability call joins two sources, taking current values from the AF-frame read and ranges
 * and lists from the capability blob. It zeroes the caller's struct before filling it, since a
 * block that cannot be read is logged and passed over without failing the call.
 */
#include "api/af_frame.h"

#include <cstring>
#include <memory>

#include "api/command_io.h"
#include "api/family.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using namespace krv::api::families;
using krv::core::fail;

namespace {

constexpr uint32_t kOnePoint = 0x020001D1;
constexpr uint32_t kPinPoint = 0x020001D2;
constexpr uint32_t kMulti = 0x020001D3;
constexpr uint32_t kCMulti = 0x020001D4;
constexpr uint32_t kTracking = 0x020001D5;
constexpr uint32_t kFaceSize = 0x020001D8;
constexpr uint32_t kCMultiTable = 315;
constexpr uint8_t kValid = KRV_CAPA_VALID;

// A block is read only when its sub-tag carries the entry: the coupled flags tell the
// application that both halves of a position are known, which an entry the camera left out
// (decoded as empty) does not.
struct Parsers {
    const TagCapabilityBlob& blob;
    const TagCapabilityHead& head;
    const char* name;

    // Each step feeds the next, so the order of the && chain matters: the lookup yields the
    // position, and the head copied from there is needed to decode the entry. The closing id check
    // catches an entry that was left out, because its decoded id is not the number asked for.
    bool carries(uint32_t subTag, uint32_t entry) const {
        uint32_t position = 0;
        TagCapabilityHead blockHead;
        TagCapabilityEntry decoded;
        return Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(blob, subTag, &head,
                                                                 &position) &&
               Krv_func_tag_capa_Copy_Head(blob, position, &blockHead) &&
               Krv_func_tag_capa_Decode_Entry(blob, position, &blockHead, entry, &decoded) &&
               decoded.id == entry;
    }
    // `carries` runs first, so the range is not fetched into `out` for an absent entry. Setting
    // `valid` is left to the caller, because a coupled range must wait for the result of its
    // partner.
    bool range(uint32_t subTag, uint32_t entry, KRV_STRUCT_CAPA_RANGE* out, const char* label) {
        if (carries(subTag, entry) &&
            Krv_func_tag_capa_Get_Range_from_buf(blob, &head, subTag, entry, out))
            return true;
        Krv_lib_dbg_Printf("ERROR %s %s \r\n", label, name);
        return false;
    }
    bool list(uint32_t subTag, uint32_t entry, KRV_STRUCT_CAPA_ENUM_LIST* out, const char* label) {
        uint16_t current = 0;  // the current values come from the read, not the blob
        if (carries(subTag, entry) &&
            Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(blob, &head, subTag, entry, out,
                                                           &current))
            return true;
        Krv_lib_dbg_Printf("ERROR %s %s \r\n", label, name);
        return false;
    }
};

// Both ranges' flags and the value are set only when both ranges were read.
void coupledRanges(bool first, bool second, KRV_STRUCT_CAPA_RANGE* a, KRV_STRUCT_CAPA_RANGE* b,
                   void* current, const void* value, size_t size) {
    // With one half missing this touches neither flag nor the current value: r1 true and r2 false
    // leaves the one-point position unset although entry 1 was read.
    if (!first || !second)
        return;
    a->valid = kValid;
    b->valid = kValid;
    std::memcpy(current, value, size);
}

}  // namespace

namespace krv::api {

// There is no result to return, since a missing block does not stop the ones after it. The
// application learns from the `valid` flags which blocks it may use.
void fillAfFrameCapability(const TagCapabilityBlob& blob, const TagCapabilityHead& head,
                           const AfFrameInfo& info, KRV_STRUCT_AF_FRAME_CAPA* capa,
                           const char* name) {
    Parsers p{blob, head, name};
    KRV_STRUCT_AF_FRAME_CURRENT& cur = capa->current;

    // One point: entries 1-2 go with the position (value bytes 0-3), 3-4 with the size (4-7).
    const bool r1 = p.range(kOnePoint, 1, &capa->one_point[0], "6_1");
    // Every range is read in a statement of its own before the coupling, so a failed first half
    // does not skip the read, or the log line, of the second.
    const bool r2 = p.range(kOnePoint, 2, &capa->one_point[1], "6_2");
    const bool r3 = p.range(kOnePoint, 3, &capa->one_point[2], "6_3");
    const bool r4 = p.range(kOnePoint, 4, &capa->one_point[3], "6_4");
    coupledRanges(r1, r2, &capa->one_point[0], &capa->one_point[1], &cur.one_point.x,
                  info.one_point, 4);
    coupledRanges(r3, r4, &capa->one_point[2], &capa->one_point[3], &cur.one_point.width,
                  info.one_point + 4, 4);
    // Copied whatever the four reads gave. These bytes hold the two 16-bit numbers that the
    // one-point getter hands out as `value` and `minimum`.
    std::memcpy(&cur.one_point.value, info.one_point + 8, 4);

    // Pin point: position and size always, the MF-assist mode with its list, the magnification
    // with its range, the rest always.
    const KRV_STRUCT_AF_PINPOINT_FRAME& pin = info.pin_point;
    // The struct is filled in pieces: 8 bytes here, two fields that depend on the blob, then 22
    // bytes from `cursor_x` on. A change to its layout has to keep these byte counts in step.
    std::memcpy(&cur.pin_point, &pin, 8);
    if (p.list(kPinPoint, 5, &capa->pin_point_list, "7_5")) {
        capa->pin_point_list.valid = kValid;
        cur.pin_point.mf_assist_mode = pin.mf_assist_mode;
    }
    if (p.range(kPinPoint, 6, &capa->pin_point_range, "7_6")) {
        capa->pin_point_range.valid = kValid;
        cur.pin_point.magnification = pin.magnification;
    }
    std::memcpy(&cur.pin_point.cursor_x, &pin.cursor_x, 22);

    // The two multi values are not coupled: each has its own entry and flag, so one can be valid
    // while the other stays zero.
    if (p.range(kMulti, 1, &capa->multi_range, "8_1")) {
        capa->multi_range.valid = kValid;
        cur.multi_index = info.multi[0];
    }
    if (p.list(kMulti, 2, &capa->multi_list, "8_2")) {
        capa->multi_list.valid = kValid;
        cur.multi_size = info.multi[1];
    }

    // The value is a 2-byte index followed by the table, so entry 1 lets bytes 0-1 through and
    // entry 2 the 315 bytes from offset 2.
    if (p.list(kCMulti, 1, &capa->cmulti[0], "9_1")) {
        capa->cmulti[0].valid = kValid;
        std::memcpy(&cur.cmulti_index, info.cmulti, 2);
    }
    if (p.list(kCMulti, 2, &capa->cmulti[1], "9_2")) {
        capa->cmulti[1].valid = kValid;
        std::memcpy(cur.cmulti_table, info.cmulti + 2, kCMultiTable);
        // Writes one log line per table byte, 315 for a capability call that finds entry 2.
        for (uint32_t i = 0; i < kCMultiTable; ++i)
            Krv_lib_dbg_Printf("CurVal_cmulti_table index %d: %d \r\n", int(i),
                               int(cur.cmulti_table[i]));
    }

    const bool t1 = p.range(kTracking, 1, &capa->tracking[0], "10_1");
    const bool t2 = p.range(kTracking, 2, &capa->tracking[1], "10_2");
    // The four bytes from `tracking_x` on move as one unit, so half a position is never stored.
    coupledRanges(t1, t2, &capa->tracking[0], &capa->tracking[1], &cur.tracking_x,
                  &info.tracking, 4);

    if (p.range(kFaceSize, 1, &capa->face_size, "11")) {
        capa->face_size.valid = kValid;
        cur.face_size.value = info.face_size.value;
    }
}

}  // namespace krv::api

namespace {

// `body` runs only after a successful read, so the caller's outputs stay untouched when the check
// or the read fails. The export works out `pointersGiven` itself, as the number of outputs differs
// from one to the next.
template <typename Body>
uint8_t afFrameGetter(const char* name, bool pointersGiven, const char* device_uuid, int* err,
                      Body&& body) {
    return krv::core::exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s\r\n", name);
            // Checked before the camera is asked. This way out leaves an Enter line in the log
            // with no Exit line to match.
            if (!pointersGiven)
                return fail(KRV_ERR_BAD_ARGUMENT);
            auto info = std::make_unique<AfFrameInfo>();
            std::memset(info.get(), 0, sizeof(AfFrameInfo));
            // Success is exactly 1. Any other result ends the call without setting an error code
            // here.
            if (Krv_lib_ptpif_KrvExt_Get_AF_Frame_Info(info.get(), device_uuid) != 1) {
                Krv_lib_dbg_Printf("Exit ERROR 1 %s\r\n", name);
                return false;
            }
            body(*info);
            Krv_lib_dbg_Printf("Exit %s\r\n", name);
            return true;
        },
        krv::core::FrameLog::None);
}

}  // namespace

extern "C" {

// Position and size go out as one packed 32-bit number each, from the same bytes that the
// capability struct stores from `x` and from `width` on. All four outputs are required; a single
// null pointer fails the call.
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame(int* position, int* size,
                                                                      unsigned short* value,
                                                                      unsigned short* minimum,
                                                                      const char* device_uuid,
                                                                      int* err) {
    const bool given =
        position != nullptr && size != nullptr && value != nullptr && minimum != nullptr;
    return afFrameGetter("KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame", given, device_uuid,
                         err, [&](const AfFrameInfo& info) {
                             *position = int(getU32(info.one_point));
                             *size = int(getU32(info.one_point + 4));
                             *value = getU16(info.one_point + 8);
                             *minimum = getU16(info.one_point + 10);
                         });
}

KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame(unsigned short* index,
                                                                       uint8_t* table,
                                                                       const char* device_uuid,
                                                                       int* err) {
    return afFrameGetter("KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame",
                         index != nullptr && table != nullptr, device_uuid, err,
                         [&](const AfFrameInfo& info) {
                             *index = getU16(info.cmulti);
                             // The caller's table must have room for 315 bytes, as the export
                             // takes no length.
                             std::memcpy(table, info.cmulti + 2, kCMultiTable);
                         });
}

// Index and table travel in one item, so neither can be changed alone. To keep one of them, a
// caller first gets the current pair and passes that part back.
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(int index,
                                                                       const uint8_t* table,
                                                                       const char* device_uuid,
                                                                       int* err) {
    static const char* const name = "KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame";
    return krv::core::exportFrame(name, err, [&] {
        if (table == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        Block item(kItemHeadSize + 2 + kCMultiTable);
        if (!item)
            return false;  // no code of its own, as the family's writers
        putU32(item.data(), kCMulti);
        // The length word counts the value only, 2 + 315 = 317, while the block and the size given
        // to the writer include the item head as well.
        putU32(item.data() + 4, 2 + kCMultiTable);
        // The item has 16 bits for the index, so it must lie in 0 to 65535 to arrive unchanged.
        putU16(item.data() + kItemHeadSize, uint16_t(index));
        std::memcpy(item.data() + kItemHeadSize + 2, table, kCMultiTable);
        if (writeFamilyItem(kAfFrame, item.data(), uint32_t(item.size()), kCMulti, device_uuid) !=
            1)
            return fail(KRV_ERR_AF_FRAME);
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_GetCapability(KRV_STRUCT_AF_FRAME_CAPA* capa,
                                                                 const char* device_uuid,
                                                                 int* err) {
    static const char* const name = "KRV_func_api_RecInfo_AF_Frame_GetCapability";
    return krv::core::exportFrame(name, err, [&] {
        if (capa == nullptr) {
            Krv_lib_dbg_Printf("ERROR 1 %s \r\n", name);
            return fail(KRV_ERR_BAD_ARGUMENT);
        }
        // Cleared after the null check and before the steps that can fail, so no flag from an
        // earlier call survives, and a call that fails later leaves zeros.
        std::memset(capa, 0, sizeof *capa);
        auto info = std::make_unique<AfFrameInfo>();
        std::memset(info.get(), 0, sizeof(AfFrameInfo));
        Block head(kCapaHeadBufferSize);
        if (!head) {
            Krv_lib_dbg_Printf("ERROR 0 %s \r\n", name);
            return false;
        }
        if (Krv_lib_ptpif_KrvExt_Get_AF_Frame_Info(info.get(), device_uuid) != 1) {
            Krv_lib_dbg_Printf("ERROR 2 %s \r\n", name);
            return false;
        }
        // The blob is fetched only once the current values are in hand, because filling needs
        // both.
        const std::optional<FetchedCapability> fetched =
            fetchCapability(kAfFrame.mainTag, head.data(), KRV_ERR_NO_BUFFER, name, device_uuid);
        if (!fetched)
            return false;
        // Blocks missing from the blob do not change the result: the call still succeeds, and
        // their flags show the gap.
        fillAfFrameCapability(fetched->view(), fetched->head, *info, capa, name);
        return true;
    });
}

}  // extern "C"
