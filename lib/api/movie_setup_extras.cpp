// The exports of the movie, photo-style and setup families that are no plain item: the movie
// quality list, movie recording and the filter mode, the colour-noise getter without err, the
// world-time areas, the Fn setter, and the setup commands with their completion reports.
#include <cstring>
#include <vector>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/family.h"
#include "api/family_table.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using namespace krv::api::families;
using krv::core::fail;

namespace {

// The 0x07 codes travel in a control record's code field and reach the recording and filter
// routines; the three 0x08 codes name items of the kSetupConfig family and go through its item
// reader and writers instead.
constexpr uint32_t kMoveRecStart = 0x07000011;
constexpr uint32_t kMoveRecStop = 0x07000012;
constexpr uint32_t kMoveRecStill = 0x07000013;
constexpr uint32_t kFilterStart = 0x07000021;
constexpr uint32_t kFilterEnd = 0x07000022;
constexpr uint32_t kWorldTimeHome = 0x08000014;
constexpr uint32_t kWorldTimeTravel = 0x08000015;
constexpr uint32_t kFnSet = 0x08000019;

// The frame of the control exports: the routine's result (0, 1, or 2 for no card) is the
// export's.
template <typename Send>
uint8_t controlExport(const char* name, int* err, Send&& send) {
    // The callers are extern "C" entry points, so nothing thrown by send may pass this frame: an
    // exception becomes KRV_ERR_EXCEPTION and result 0. The error is set before endCall, which
    // receives err and closes what beginCall opened.
    krv::core::beginCall(err);
    Krv_lib_dbg_Printf("Enter %s \r\n", name);
    uint32_t result = 0;
    try {
        // Kept as a number and not reduced to a bool, because 2 has its own meaning. A caller must
        // compare with 1; a plain non-zero test would take "no card" for success.
        result = send();
    } catch (...) {
        krv::core::setError(KRV_ERR_EXCEPTION);
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", name);
        result = 0;
    }
    krv::core::endCall(err);
    Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", name, int(result));
    return uint8_t(result);
}

// Appends the parameters in order, with count serving as both the write index and the final total:
// {7} gives count 1 and params[0] = 7, an empty list gives count 0. The list must fit
// record.params; the callers here pass one value at most.
KRV_STRUCT_REC_CTRL controlRecord(uint32_t code, std::initializer_list<uint32_t> params = {}) {
    KRV_STRUCT_REC_CTRL record{};
    record.code = code;
    for (uint32_t p : params)
        record.params[record.count++] = p;
    return record;
}

// params refers to an array that lives only until the caller's full expression ends. Capturing it
// by reference works because controlExport runs the lambda before it returns; the lambda must not
// be stored or run later.
uint8_t setupCommand(const char* name, uint32_t code, std::initializer_list<uint32_t> params,
                     const char* device_uuid, int* err) {
    return controlExport(name, err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(code, params);
        return Krv_lib_ptpif_KrvExt_Setup_Ctrl(&record, device_uuid);
    });
}

// Differs from setupCommand in the routine, Setup_Exec in place of Setup_Ctrl, and in sending no
// parameters, so the record's count stays 0.
uint8_t setupCompletion(const char* name, uint32_t code, const char* device_uuid, int* err) {
    return controlExport(name, err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(code);
        return Krv_lib_ptpif_KrvExt_Setup_Exec(&record, device_uuid);
    });
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Quality_Detail_List(
    KRV_STRUCT_MOV_QUALITY_DETAIL_LIST* list, const char* device_uuid, int* err) {
    static const char kName[] = "KRV_func_api_Mov_Config_Get_Quality_Detail_List";
    return krv::core::exportFrame(kName, err, [&] {
        if (list == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The list is one member of the family's record, so the whole record is read into a buffer
        // of its own first. It starts zeroed: a list that the read leaves untouched has count 0,
        // and the copy below then moves nothing.
        std::vector<uint8_t> record(sizeof(MovConfigInfo), 0);
        // Only 1 counts as success. On any other result the caller's list has not been touched
        // yet, since the copying starts after this check.
        if (readFamily(kMovConfig, familyReadTag(kMovConfig), record.data(), device_uuid) != 1) {
            Krv_lib_dbg_Printf("ERROR 1 %s \r\n", kName);
            return false;
        }
        // The parser kept at most 1024 entries and counts only those.
        const uint8_t* read = record.data() + offsetof(MovConfigInfo, list);
        // The list inside MovConfigInfo must have the layout of the public struct: three 16-bit
        // fields at bytes 0, 2 and 4, then the entries at the public struct's own offset. Changing
        // either struct alone would shift the copy. With count 3, three entries are copied and the
        // rest of the caller's array keeps its old content.
        list->count = getU16(read);
        list->entry_size = getU16(read + 2);
        list->extra = getU16(read + 4);
        std::memcpy(list->entries, read + offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST, entries),
                    size_t(list->count) * sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL));
        return true;
    });
}

// Start goes through moveRecCtrlNoCard, while stop and still capture call the MoveRec routine
// directly. All three hand the routine's number back unchanged.
KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_Start(const char* device_uuid, int* err) {
    return controlExport("KRV_func_api_MoveRec_Ctrl_Start", err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(kMoveRecStart);
        return moveRecCtrlNoCard(&record, device_uuid);
    });
}

// The value goes to the camera as the record's single parameter, widened from 8 to 32 bits without
// a range check.
KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_Stop(uint8_t value, const char* device_uuid,
                                                    int* err) {
    return controlExport("KRV_func_api_MoveRec_Ctrl_Stop", err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(kMoveRecStop, {value});
        return Krv_lib_ptpif_KrvExt_MoveRec_Ctrl(&record, device_uuid);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_StillCapt(const char* device_uuid, int* err) {
    return controlExport("KRV_func_api_MoveRec_Ctrl_StillCapt", err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(kMoveRecStill);
        return Krv_lib_ptpif_KrvExt_MoveRec_Ctrl(&record, device_uuid);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_MovieFilter_Ctrl_Start(const char* device_uuid, int* err) {
    return controlExport("KRV_func_api_MovieFilter_Ctrl_Start", err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(kFilterStart);
        return Krv_lib_ptpif_KrvExt_MovieFilter_Ctrl(&record, device_uuid);
    });
}

// End carries one parameter where the filter start has none; both use the filter routine, so the
// code in the record is what tells them apart.
KRVPTPIF_API uint8_t KRV_func_api_MovieFilter_Ctrl_End(uint8_t value, const char* device_uuid,
                                                       int* err) {
    return controlExport("KRV_func_api_MovieFilter_Ctrl_End", err, [&] {
        const KRV_STRUCT_REC_CTRL record = controlRecord(kFilterEnd, {value});
        return Krv_lib_ptpif_KrvExt_MovieFilter_Ctrl(&record, device_uuid);
    });
}

// No err and no frame: the last error stays as the caller left it.
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Get_ColorNoise(int* value, const char* device_uuid) {
    return krv::core::noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (value == nullptr)
            return 0;
        // The whole family is read to obtain one slot. The caller's value is written only after
        // the read succeeded, so a return of 0 leaves it as it was.
        PhotoStyle2Info info{};
        if (readFamily(kPhotoStyle2, familyReadTag(kPhotoStyle2), reinterpret_cast<uint8_t*>(&info),
                       device_uuid) != 1)
            return 0;
        *value = info.slots[1].value;  // 0x020001F2
        return 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(
    int travel, unsigned short* first, unsigned short* second, const char* device_uuid, int* err) {
    // The order of the pointers is the order in which the item's 16-bit values are handed out.
    unsigned short* const outs[] = {first, second};
    // Only the low 16 bits of travel choose the area here: 0x10000 reads home. The setter below
    // tests the whole int.
    return familyGetU16s(kSetupConfig, "KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area",
                         (travel & 0xFFFF) != 0 ? kWorldTimeTravel : kWorldTimeHome, outs,
                         device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_DateTime_Area(int travel, int first, int second,
                                                                const char* device_uuid, int* err) {
    const int args[] = {first, second};
    return familySet(kSetupConfig, "KRV_func_api_SetupConfig_Set_DateTime_Area",
                     travel != 0 ? kWorldTimeTravel : kWorldTimeHome, args, device_uuid, err);
}

// The Fn item is written as {byte, byte, u16} and read back as the two lists of 0x0800001A.
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_Fn_Assign(int first, int second, int value,
                                                            const char* device_uuid, int* err) {
    static const char kName[] = "KRV_func_api_SetupConfig_Set_Fn_Assign";
    return krv::core::exportFrame(
        kName, err,
        [&] {
            // The body writes its own enter, exit and error lines, which is why the frame is given
            // FrameLog::None.
            Krv_lib_dbg_Printf("Enter %s \r\n", kName);
            Block item(kItemHeadSize + 4);
            if (!item)
                return fail(KRV_ERR_NO_BUFFER);
            // The item is its code, the length of its value (4, without the head), then the value
            // itself: first at byte 8, second at byte 9 and the 16-bit value at bytes 10 and 11.
            // The casts keep the low bits, so a first of 0x102 is sent as 2. A wider value needs
            // both the block size and this length changed.
            putU32(item.data(), kFnSet);
            putU32(item.data() + 4, 4);
            item.data()[8] = uint8_t(first);
            item.data()[9] = uint8_t(second);
            putU16(item.data() + 10, uint16_t(value));
            const bool ok = writeFamilyItem(kSetupConfig, item.data(), uint32_t(item.size()),
                                            kFnSet, device_uuid) == 1;
            Krv_lib_dbg_Printf(ok ? "Exit %s \r\n" : "ERROR 2 %s \r\n", kName);
            return ok;
        },
        krv::core::FrameLog::None);
}

// The commands from here to ResetSetting share setupCommand and differ in code and parameters; an
// empty list sends a record with count 0.
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_MenuSave(const char* device_uuid, int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_MenuSave", 0x09000011, {}, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_SD_Format(const char* device_uuid, int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_SD_Format", 0x09000012, {}, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_SensorCleaning_Req(const char* device_uuid, int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_SensorCleaning_Req", 0x09000015, {}, device_uuid,
                        err);
}
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_PixelRefresh_Req(const char* device_uuid, int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_PixelRefresh_Req", 0x09000016, {}, device_uuid,
                        err);
}
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_FirmUpAbort_Req(const char* device_uuid, int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_FirmUpAbort_Req", 0x09000017, {}, device_uuid,
                        err);
}
// The one setup command with a parameter. The cast keeps the bit pattern, so -1 is sent as
// 0xFFFFFFFF; without it the braces would reject the narrowing from int.
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_ResetSetting_Req(int value, const char* device_uuid,
                                                              int* err) {
    return setupCommand("KRV_func_api_Setup_Ctrl_ResetSetting_Req", 0x09000018, {uint32_t(value)},
                        device_uuid, err);
}
// The two completions use 0x15C0 codes and Setup_Exec, not the 0x0900 codes and Setup_Ctrl of the
// commands above.
KRVPTPIF_API uint8_t KRV_func_api_Setup_Exec_Menu_Save_Comp(const char* device_uuid, int* err) {
    return setupCompletion("KRV_func_api_Setup_Exec_Menu_Save_Comp", 0x15C00021, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Setup_Exec_Pixel_Refresh_Comp(const char* device_uuid, int* err) {
    return setupCompletion("KRV_func_api_Setup_Exec_Pixel_Refresh_Comp", 0x15C00022, device_uuid,
                           err);
}

}  // extern "C"
