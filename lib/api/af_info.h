// AF information (0x01000010, operation 0x9401): the focus state, display frames, faces and
// eyes, tracking, humans and the PDAF frame map, parsed in place into KRV_STRUCT_AF_INFO.
#pragma once

#include <cstdint>

#include "krvptpif.h"

namespace krv::api {

// Parses an AF-information reply into `info`, slot by slot, each slot's value zeroed first and
// filled as far as its item reaches (the 32-byte tail of 0x0100001D only from a 34-byte item).
// Unknown tags are skipped; an item of length 0 or one that runs past the reply fails it, with
// the slots before it already written. True when the reply was used up exactly.
bool parseAfInfoReply(const uint8_t* reply, uint32_t received, KRV_STRUCT_AF_INFO* info);
// The face item's value (wire order: the direction after the eyes) into the face slot's record
// (the direction after the aspect); `length` value bytes, the rest zero.
void Krv_lib_ptpif_Parse_AF_FaceInfo(const uint8_t* value, uint32_t length,
                                     KRV_STRUCT_AF_FACE_INFO* face);

// The display-frame states equal to 1, and the faces whose state is 1 or 2.
uint32_t countDisplayedFrames(const KRV_STRUCT_AF_DISP_FRAME& frame);
uint32_t countDetectedFaces(const KRV_STRUCT_AF_FACE_INFO& face);

}  // namespace krv::api

// 0x9401 with `tag` into `info` (not cleared). A reply that fills the receive block (1 MiB plus
// the record) counts as cut: 0x40003.
uint32_t Krv_lib_ptpif_KrvExt_Get_AF_Info(KRV_STRUCT_AF_INFO* info, uint32_t tag,
                                          const char* device_uuid);
