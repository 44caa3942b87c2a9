// Vendor command routines that more than one family uses: the setting writers, the
// control-code senders and the raw data fetchers. Each returns 0 on failure and 1 (the release
// path also 2) on success, by its result rule:
//   R1  the dispatcher's result (USB: response OK; LAN: OK or session already open);
//   R2  R1 and response OK;
//   R3  R2, and 2 when the camera answered "store not available" (no card).
// An operation missing from the data-phase table, or a buffer that cannot be had, gives 0 with
// nothing sent and no error code.
#pragma once

#include <cstdint>
#include <vector>

#include "krvptpif.h"

// A control record sent with 0x9416: parameter 1 the code, data-out {code, payload length,
// payload}, the payload from the record's parameters as the payload table packs them (a code
// outside the table goes with length 0). R2.
uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(const KRV_STRUCT_REC_CTRL* record,
                                           const char* device_uuid);
// As Rec_Ctrl_Ext, R3: 2 when the camera has no card to record to.
uint32_t recCtrlExtNoCard(const KRV_STRUCT_REC_CTRL* record, const char* device_uuid);
// As Rec_Ctrl_Ext, with at most four of the record's parameters also as operation parameters
// 2 onwards. R2.
uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Backup(const KRV_STRUCT_REC_CTRL* record,
                                              const char* device_uuid);
// The data-out block of Rec_Ctrl_Ext for `record` (8 bytes plus the payload).
std::vector<uint8_t> recCtrlPayloadBlock(const KRV_STRUCT_REC_CTRL& record);

// Writes one setting item (0x9403, parameter 1 = the item's tag). R2.
uint32_t Krv_lib_ptpif_KrvExt_SetRecInfo(const void* item, uint32_t length, uint32_t tag,
                                         const char* device_uuid);
// Writes one movie setting item (0x9409). R2.
uint32_t Krv_lib_ptpif_KrvExt_SetMovieInfo(const void* item, uint32_t length, uint32_t tag,
                                           const char* device_uuid);

// Control routines: parameter 1 is the record's code, then at most four of its parameters.
uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl(uint16_t opCode, const KRV_STRUCT_REC_CTRL* record,
                                       const char* device_uuid);  // 0x9404 / 0x9405, R3
uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Other(const KRV_STRUCT_REC_CTRL* record,
                                             const char* device_uuid);  // 0x9410, R2
uint32_t Krv_lib_ptpif_KrvExt_Setup_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid);  // 0x9406, R2
uint32_t Krv_lib_ptpif_KrvExt_Mnt_Ctrl_LiveView(const KRV_STRUCT_REC_CTRL* record,
                                                const char* device_uuid);  // 0x9705, R1
uint32_t Krv_lib_ptpif_KrvExt_Power_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid);  // 0x940D, R1
uint32_t Krv_lib_ptpif_KrvExt_SinglePlay_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                              const char* device_uuid);  // 0x940E, R1
// 0x940F with `block` (the playback block that follows the record) as data-out. R1.
uint32_t Krv_lib_ptpif_KrvExt_Play_Ctrl(const KRV_STRUCT_REC_CTRL* record, const uint8_t* block,
                                        uint32_t blockLength, const char* device_uuid);
// The 30-byte GPS item with 0x9411, parameter 1 = 0. R1.
uint32_t Krv_lib_ptpif_KrvExt_Set_GPS_Info(const uint8_t* item, uint32_t length,
                                           const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_MoveRec_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                           const char* device_uuid);  // 0x940C, R2
// As MoveRec_Ctrl, R3: 2 when the camera has no card to record to.
uint32_t moveRecCtrlNoCard(const KRV_STRUCT_REC_CTRL* record, const char* device_uuid);
uint32_t Krv_lib_ptpif_KrvExt_MovieFilter_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                               const char* device_uuid);  // 0x940C, R1
uint32_t Krv_lib_ptpif_KrvExt_LiveView_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                            const char* device_uuid);  // 0x9412, R1
// 0x9605 with a data-in block of 1 MiB + 2060 bytes whose content is not used. R2.
uint32_t Krv_lib_ptpif_KrvExt_Setup_Exec(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid);

// Raw fetchers: the camera's whole reply (at most 1 MiB, respectively 10 MiB) is copied to
// `destination`, which holds `capacity` bytes; a reply larger than that is refused (0x40003)
// and nothing is written. 0 bytes leave the destination and *received untouched. On failure:
// 0x40004 for busy, 0x40003 for another response but OK (in `err` and the last error).
constexpr uint32_t kLiveViewDataSize = 0x100000;
constexpr uint32_t kStreamFrameDataSize = 0xA00000;
uint32_t Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(uint8_t* destination, uint32_t capacity,
                                                    uint32_t* received, const char* device_uuid,
                                                    int* err);
uint32_t Krv_lib_ptpif_KrvExt_Get_StreamFrame_data(uint8_t* destination, uint32_t capacity,
                                                   uint32_t* received, const char* device_uuid,
                                                   int* err);
