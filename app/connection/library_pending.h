// Exports of krvptpif that the camera connection calls but that lib/include/krvptpif.h does not
// declare yet: they come with the library's family issues (commands and status, the shooting
// families, the picture/movie/setup families). Until then each one is a stand-in.
//
// How a stand-in works: the export is looked up by its name in the loaded library on first use.
// While the library lacks it, the call answers 0 (failure) and touches nothing; once the library
// has it, the real export runs, with no change here. The stand-ins live in namespace `pending`,
// so a later declaration of the same export in krvptpif.h cannot clash with them. When an export
// lands in the header: delete its row below and drop the `pending::` at its callers; delete a
// record below when the header defines it.
//
// The records follow the layouts the library will hand out (sizes and offsets asserted).
#pragma once

#include <krvptpif.h>

#include <cstddef>
#include <cstdint>

namespace karvotether::pending {

// The address of `exportName` in the loaded library, or null while it has no such export.
void* resolveExport(const char* exportName);
// True when the library has the export.
inline bool available(const char* exportName) {
    return resolveExport(exportName) != nullptr;
}

#pragma pack(push, 1)

// Battery (item 0x16000011): tag, length, four u16 values; 0xFFFF or 0xFFFA in the first mean
// mains power.
struct BatteryRecord {
    uint32_t tag;
    uint32_t length;
    uint16_t values[4];
};
static_assert(sizeof(BatteryRecord) == 16);

// The recording information (main tag 0x12000010): every slot begins with the item's tag and
// length. Only the slots the connection reads are named.
struct RecInfoRecord {
    uint8_t freeImages[12];   // 0x12000011
    uint8_t freeSeconds[12];  // 0x12000012
    uint32_t statusTag;       // 0x12000013
    uint32_t statusLength;
    uint16_t cameraStatus;
    uint32_t elapsedTag;  // 0x12000014
    uint32_t elapsedLength;
    uint32_t elapsed;
    uint8_t rest[406];
};
static_assert(sizeof(RecInfoRecord) == 452);
static_assert(offsetof(RecInfoRecord, cameraStatus) == 32);
static_assert(offsetof(RecInfoRecord, elapsed) == 42);

// Card states (item 0x12000015): count, then 16 slot states (1 normal, 0 none, 2 protected,
// 3 error).
struct CardStatusRecord {
    uint16_t count;
    uint16_t status[16];
};
static_assert(sizeof(CardStatusRecord) == 34);

// Recommended live-view images (item 0x0D800012): entry count, a second count, then one 8-byte
// entry per live-view quality from Low: u32 resolution, u16 quality value, u16.
struct RecommendedImageList {
    uint16_t count;
    uint16_t secondCount;
    uint8_t entries[1024][8];
};
static_assert(sizeof(RecommendedImageList) == 8196);

// Metering and recording capability (main tag 0x020000B0): lists and current values of
// 0x020000B1, 0x020000B2, 0x020000B7 and 0x020000B8 (the HLG shooting types).
struct MeteringCapa {
    KRV_STRUCT_CAPA_ENUM_LIST list[4];
    uint16_t current[4];
};
static_assert(sizeof(MeteringCapa) == 4120);
static_assert(offsetof(MeteringCapa, current) == 4112);
constexpr int kMeteringHlgList = 3;

// Power saving (main tag 0x08000050): the lists of the sleep mode (0x08000051) and the
// tether-connect mode (0x08000052), then their current values. A list's valid byte is non-zero
// when the camera reports the setting.
struct PowerSavingCapa {
    KRV_STRUCT_CAPA_ENUM_LIST sleep;
    KRV_STRUCT_CAPA_ENUM_LIST tether;
    uint16_t currentSleep;
    uint16_t currentTether;
};
static_assert(sizeof(PowerSavingCapa) == 2060);
static_assert(offsetof(PowerSavingCapa, tether) + offsetof(KRV_STRUCT_CAPA_ENUM_LIST, valid) ==
              2054);

// The camera's individual id: 33 bytes of text, zero-terminated.
constexpr size_t kIndividualIdBytes = 33;

#pragma pack(pop)

// The stand-ins. Each row: the export's name, its parameters, the names passed on.
#define KT_PENDING_EXPORTS(X)                                                                    \
    X(KRV_func_api_GetBatteryInfo, (BatteryRecord * record, const char* uuid, int* err),         \
      (record, uuid, err))                                                                       \
    X(KRV_func_api_GetCameraStatus, (uint16_t * status, const char* uuid, int* err),             \
      (status, uuid, err))                                                                       \
    X(KRV_func_api_Get_Rec_Info, (RecInfoRecord * record, const char* uuid, int* err),           \
      (record, uuid, err))                                                                       \
    X(KRV_func_api_GetElapsedInMovieRec, (int* elapsed, const char* uuid, int* err),             \
      (elapsed, uuid, err))                                                                      \
    X(KRV_func_api_GetStatusOfCards, (CardStatusRecord * record, const char* uuid, int* err),    \
      (record, uuid, err))                                                                       \
    X(KRV_func_api_LiveView_Str_Get_Recom_Img,                                                   \
      (RecommendedImageList * list, const char* uuid, int* err), (list, uuid, err))              \
    X(KRV_func_api_SetupFilesConfig_Get_Target, (uint16_t * target, const char* uuid, int* err), \
      (target, uuid, err))                                                                       \
    X(KRV_func_api_SetupFilesConfig_Set_Target, (int target, const char* uuid, int* err),        \
      (target, uuid, err))                                                                       \
    X(KRV_func_api_ImageInfo_Get_ImageQuality, (int* quality, const char* uuid, int* err),       \
      (quality, uuid, err))                                                                      \
    X(KRV_func_api_RecInfo_HLG_Get_Cfg, (int* type, const char* uuid, int* err),                 \
      (type, uuid, err))                                                                         \
    X(KRV_func_api_RecInfo_Metering_GetCapability,                                               \
      (MeteringCapa * capa, const char* uuid, int* err), (capa, uuid, err))                      \
    X(KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode,                                     \
      (int* mode, const char* uuid, int* err), (mode, uuid, err))                                \
    X(KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode,                                     \
      (int mode, const char* uuid, int* err), (mode, uuid, err))                                 \
    X(KRV_func_api_PowerSaving_GetCapability,                                                    \
      (PowerSavingCapa * capa, const char* uuid, int* err), (capa, uuid, err))                   \
    X(KRV_func_api_Body_SettingInfo_Get_Individual_Id, (char* id, const char* uuid, int* err),   \
      (id, uuid, err))                                                                           \
    X(KRV_func_api_Net_Get_BasicStreaming_Function,                                              \
      (uint16_t * value, const char* uuid, int* err), (value, uuid, err))                        \
    X(KRV_func_api_SetEventTypeFromCamera,                                                       \
      (uint32_t kind, void* block, uint32_t length, const char* uuid),                           \
      (kind, block, length, uuid))                                                               \
    X(KRV_func_api_GetSetupInfoError, (uint8_t * record, const char* uuid, int* err),            \
      (record, uuid, err))                                                                       \
    X(KRV_func_api_Rec_Ctrl_4K6K, (KRV_STRUCT_REC_CTRL * ctrl, const char* uuid, int* err),      \
      (ctrl, uuid, err))

#define KT_PENDING_STAND_IN(name, params, args)                          \
    inline uint8_t name params {                                         \
        using Fn = uint8_t(*) params;                                    \
        static Fn const fn = reinterpret_cast<Fn>(resolveExport(#name)); \
        return fn != nullptr ? fn args : uint8_t(0);                     \
    }
KT_PENDING_EXPORTS(KT_PENDING_STAND_IN)
#undef KT_PENDING_STAND_IN

// The readers that only pass a record through (the thin readers of the adapters) are called by
// name: every one takes its record, the camera's device_uuid and the error out-parameter, or
// a tag between the record and the device_uuid. Records handed to them are at most 24,582
// bytes; the callers' buffers hold kReaderRecordBytes.
constexpr size_t kReaderRecordBytes = 65536;
using ReaderExport = uint8_t (*)(void* record, const char* uuid, int* err);
using TaggedReaderExport = uint8_t (*)(void* record, uint32_t tag, const char* uuid, int* err);
// 0 while the library lacks the export.
uint8_t callReader(const char* exportName, void* record, const char* uuid);
uint8_t callTaggedReader(const char* exportName, void* record, uint32_t tag, const char* uuid);

}  // namespace karvotether::pending
