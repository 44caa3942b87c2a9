/*
 * Reads the camera's AF information and spreads the reply's tagged items over KRV_STRUCT_AF_INFO.
 * A table maps each known tag to the place and size of its slot, so one walk over the reply
 * handles them, with special cases for the face and PDAF grid items. The AF_Info exports share
 * afGetter, which makes a fresh read into a zeroed record on each call and then copies one part
 * out. KRV_func_api_GetAFInfo instead fills the caller's own record, using a tag the caller
 * chooses.
 */
#include "api/af_info.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/family.h"
#include "api/items.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using krv::core::fail;

namespace {

// Sent as the request's parameter. It has no row in kAfSlots, whose tags run from 0x01000011 to
// 0x0100001D.
constexpr uint32_t kAfInfoTag = 0x01000010;
constexpr uint32_t kFaceTag = 0x01000013;
constexpr uint32_t kPdafGridTag = 0x0100001D;
constexpr uint32_t kFaceWireSize = 350;
constexpr uint32_t kPdafGridFull = 34;

// A slot in the record is laid out like an item: tag word, length word, then the value at
// kItemHeadSize. `width` therefore leaves out the head, and it must not exceed the room the struct
// has for the value.
struct AfSlot {
    uint32_t tag;
    uint16_t offset;  // of the slot's tag word in KRV_STRUCT_AF_INFO
    uint16_t width;   // value bytes
};

// A new item that can be copied as it stands needs just a struct slot and a row here. An offset
// above 65535 would not compile, since braces forbid the narrowing. Widths are in bytes: 4 + 315 *
// 4 = 1264 and 4 + 779 * 4 = 3120.
constexpr AfSlot kAfSlots[] = {
    {0x01000011, offsetof(KRV_STRUCT_AF_INFO, status), 4},
    {0x01000012, offsetof(KRV_STRUCT_AF_INFO, disp_frame), 4 + 315 * 4},
    {0x01000013, offsetof(KRV_STRUCT_AF_INFO, face), kFaceWireSize},
    {0x01000014, offsetof(KRV_STRUCT_AF_INFO, tracking), 16},
    {0x01000015, offsetof(KRV_STRUCT_AF_INFO, af_type), 2},
    {0x01000016, offsetof(KRV_STRUCT_AF_INFO, eye_state), 2},
    {0x01000017, offsetof(KRV_STRUCT_AF_INFO, human_tag), 64},
    {0x01000018, offsetof(KRV_STRUCT_AF_INFO, first_human), 2},
    {0x01000019, offsetof(KRV_STRUCT_AF_INFO, subject_select), 2},
    {0x0100001A, offsetof(KRV_STRUCT_AF_INFO, pdaf), 2},
    {0x0100001B, offsetof(KRV_STRUCT_AF_INFO, pdaf_frame_tag), 4 + 779 * 4},
    {0x0100001C, offsetof(KRV_STRUCT_AF_INFO, grid_size), 2},
    {kPdafGridTag, offsetof(KRV_STRUCT_AF_INFO, pdaf_grid_tag), kPdafGridFull},
};

const AfSlot* findAfSlot(uint32_t tag) {
    for (const AfSlot& slot : kAfSlots) {
        if (slot.tag == tag)
            return &slot;
    }
    return nullptr;
}

}  // namespace

namespace krv::api {

// Unpacks the value field by field; on the wire both eyes (bytes 6-13) come before the direction
// (14). Going through a zeroed 350-byte buffer makes every offset readable whatever the length: a
// 16-byte value yields the coordinates, a count of 0 and empty faces, and a longer one is cut at
// 350. The slot's tag and length words are left to the caller.
void Krv_lib_ptpif_Parse_AF_FaceInfo(const uint8_t* value, uint32_t length,
                                     KRV_STRUCT_AF_FACE_INFO* face) {
    uint8_t wire[kFaceWireSize] = {};
    std::memcpy(wire, value, std::min(length, kFaceWireSize));
    face->base_x = getU16(wire);
    face->base_y = getU16(wire + 2);
    face->aspect = getU16(wire + 4);
    face->direction = getU16(wire + 14);
    face->left_eye_x = getU16(wire + 6);
    face->left_eye_y = getU16(wire + 8);
    face->right_eye_x = getU16(wire + 10);
    face->right_eye_y = getU16(wire + 12);
    face->count = getU32(wire + 16);
    // The array starts at byte 20, so the buffer can supply at most 350 - 20 = 330 bytes for it.
    std::memcpy(face->faces, wire + 20, sizeof face->faces);
}

// Writes only the slots whose items arrive; the others keep what the caller had there, so the
// record must be zeroed first if an absent item is to read as zero. A repeated tag overwrites its
// slot. After a failed walk, some slots may already be filled.
bool parseAfInfoReply(const uint8_t* reply, uint32_t received, KRV_STRUCT_AF_INFO* info) {
    uint8_t* record = reinterpret_cast<uint8_t*>(info);
    return walkItems(reply, received,
                     [&](const ItemView& item) {
                         const AfSlot* slot = findAfSlot(item.tag);
                         if (slot == nullptr)
                             return true;  // skipped by its length
                         uint8_t* at = record + slot->offset;
                         putU32(at, item.tag);
                         // Keeps the length the camera sent even when the value is cut: a 40-byte
                         // grid item stores 40 here while 34 bytes are copied.
                         putU32(at + 4, item.length);
                         uint8_t* value = at + kItemHeadSize;
                         if (item.tag == kFaceTag) {
                             Krv_lib_ptpif_Parse_AF_FaceInfo(item.value, item.length,
                                                             &info->face);
                             return true;
                         }
                         uint32_t width = slot->width;
                         // A grid item of 20 bytes, for example, is cut to its first 2, and the
                         // other 32 bytes of the slot stay zero.
                         if (item.tag == kPdafGridTag && item.length < kPdafGridFull)
                             width = 2;  // the geometry comes only with the whole item
                         // Clears the full slot rather than the narrowed width, so nothing from an
                         // earlier read remains behind a short value.
                         std::memset(value, 0, slot->width);
                         std::memcpy(value, item.value, std::min(item.length, width));
                         return true;
                     })
        .ok();
}

// Only state 1 counts: states 1, 0, 2, 1 give 2.
uint32_t countDisplayedFrames(const KRV_STRUCT_AF_DISP_FRAME& frame) {
    uint32_t shown = 0;
    for (size_t i = 0; i < std::size(frame.states); ++i)  // packed: no pointers into it
        shown += frame.states[i] == 1 ? 1 : 0;
    return shown;
}

// Two states count here, 1 and 2: face states 1, 0, 2, 3 give 2.
uint32_t countDetectedFaces(const KRV_STRUCT_AF_FACE_INFO& face) {
    return uint32_t(std::count_if(std::begin(face.faces), std::end(face.faces),
                                  [](const KRV_STRUCT_AF_FACE& f) {
                                      return f.state == 1 || f.state == 2;
                                  }));
}

}  // namespace krv::api

// Returns 1 when the whole reply could be walked, otherwise 0. It does not clear `info`, so that
// is up to the caller.
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Info(KRV_STRUCT_AF_INFO* info, uint32_t tag,
                                          const char* device_uuid) {
    if (info == nullptr)
        return 0;
    Block in(kOneMiB + sizeof(KRV_STRUCT_AF_INFO));
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9401, {tag}), in, device_uuid);
    krv::core::clearCallError();  // the transport's codes stay in the last error
    if (!ex.sent || !ex.ok)
        return 0;
    // A reply that fills the buffer to its last byte cannot be told from one that was cut off, so
    // it is refused.
    if (ex.received >= in.size()) {
        krv::core::setError(KRV_ERR_MALFORMED_REPLY);
        return 0;
    }
    return parseAfInfoReply(in.data(), ex.received, info) ? 1 : 0;
}

namespace {

// The getters' body: a fresh read of the whole AF information, handed to `deliver`.
template <typename Deliver>
uint8_t afGetter(const char* name, const void* out, const char* device_uuid, int* err,
                 Deliver&& deliver) {
    // `deliver` runs only after a good read, so `out` is untouched on failure. Since every call
    // reads again, values from two getters can belong to different moments; KRV_func_api_GetAFInfo
    // takes them from one reply.
    return krv::core::exportFrame(name, err, [&] {
        if (out == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        auto info = std::make_unique<KRV_STRUCT_AF_INFO>();
        // An item the reply leaves out is then delivered as zero, and the call still succeeds.
        std::memset(info.get(), 0, sizeof(KRV_STRUCT_AF_INFO));
        if (Krv_lib_ptpif_KrvExt_Get_AF_Info(info.get(), kAfInfoTag, device_uuid) != 1)
            return false;
        deliver(*info);
        return true;
    });
}

}  // namespace

extern "C" {

// Unlike the getters below, this does not zero the record, and the counts in it stay as the camera
// sent them.
KRVPTPIF_API uint8_t KRV_func_api_GetAFInfo(KRV_STRUCT_AF_INFO* info, int tag,
                                            const char* device_uuid, int* err) {
    return krv::core::exportFrame("KRV_func_api_GetAFInfo", err, [&] {
        if (info == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        return Krv_lib_ptpif_KrvExt_Get_AF_Info(info, uint32_t(tag), device_uuid) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Status(int* value, const char* device_uuid,
                                                     int* err) {
    return afGetter("KRV_func_api_AF_Info_Get_Status", value, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) { *value = int(info.status.value); });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Disp_Frame(KRV_STRUCT_AF_DISP_FRAME* frame,
                                                         const char* device_uuid, int* err) {
    return afGetter("KRV_func_api_AF_Info_Get_Disp_Frame", frame, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) {
                        *frame = info.disp_frame;
                        // Must follow the struct copy, which brings the camera's own count along
                        // and would overwrite this one.
                        frame->count = countDisplayedFrames(info.disp_frame);
                    });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_FaceInfo(KRV_STRUCT_AF_FACE_INFO* face,
                                                       const char* device_uuid, int* err) {
    return afGetter("KRV_func_api_AF_Info_Get_FaceInfo", face, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) {
                        *face = info.face;
                        // The faces are not moved together: states 0, 1, 2 give a count of 2 with
                        // the hits at indexes 1 and 2. A caller has to check each state rather
                        // than take the first `count` entries.
                        face->count = countDetectedFaces(info.face);
                    });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_TrackingInfo(KRV_STRUCT_AF_TRACKING_INFO* tracking,
                                                           const char* device_uuid, int* err) {
    return afGetter("KRV_func_api_AF_Info_Get_TrackingInfo", tracking, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) { *tracking = info.tracking; });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_APType(int* value, const char* device_uuid,
                                                     int* err) {
    return afGetter("KRV_func_api_AF_Info_Get_APType", value, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) { *value = info.af_type.value; });
}

KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Eye_Info(int* value, const char* device_uuid,
                                                       int* err) {
    // A 2-byte value widened to int. A result of 0 can mean that the camera sent 0 or that it sent
    // no such item.
    return afGetter("KRV_func_api_AF_Info_Get_Eye_Info", value, device_uuid, err,
                    [&](const KRV_STRUCT_AF_INFO& info) { *value = info.eye_state.value; });
}

}  // extern "C"
