// The small command families: GPS data, the network streaming read, playback and power
// control, the maintenance reads and writes, and the live-view stream settings that are no
// single slot (the transfer-image write and the recommended-image list).
#include <algorithm>
#include <cstring>
#include <memory>

#include "api/command_io.h"
#include "api/family.h"
#include "api/family_table.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using namespace krv::api::families;
using krv::core::exportFrame;
using krv::core::fail;
using krv::core::FrameLog;

namespace {

constexpr uint32_t kGpsTag = 0x01000021;
constexpr uint32_t kGpsMarker = 0x00000100;
constexpr uint32_t kSinglePlay = 0x05000011;
constexpr uint32_t kMntVersion = 0x80030001;
constexpr uint32_t kMntUsbMode = 0x80030002;
constexpr uint32_t kMntSetUsbMode = 0x80040001;
constexpr uint32_t kInterfaceVersion = 0x20001;

#pragma pack(push, 1)
// Packed so that the struct is byte for byte what gets sent. `length` counts what follows the
// first two words: marker 4 + values 12 + three 16-bit fields 6 = 22, and the 8-byte head brings
// the item to 30.
struct GpsItem {
    uint32_t tag;
    uint32_t length;
    uint32_t marker;
    uint32_t values[3];
    uint16_t fourth;
    uint16_t fifth;
    uint16_t zero;
};
// The playback block travels right behind its control record.
struct PlayBlock {
    // `code` repeats the code of the control record, and `length` is the size of `values` alone: 5
    // * 4 = 20, so the whole block is 28 bytes.
    uint32_t code;
    uint32_t length;
    uint32_t values[5];
};
#pragma pack(pop)
// Both structs are copied into payload buffers as raw bytes, so their layout is the wire format.
// Without the packing GpsItem would be padded from 30 to 32 bytes, and two stray bytes would be
// sent.
static_assert(sizeof(GpsItem) == 30 && sizeof(PlayBlock) == 28);

// `holder` owns the record and the returned pointer merely borrows it, so the holder must stay
// alive until the command has returned. All fields but the code start at zero, which means a
// record with no parameters until the caller sets `count`.
KRV_STRUCT_REC_CTRL* newControl(std::unique_ptr<KRV_STRUCT_REC_CTRL>& holder, uint32_t code) {
    holder = std::make_unique<KRV_STRUCT_REC_CTRL>();
    std::memset(holder.get(), 0, sizeof(KRV_STRUCT_REC_CTRL));
    holder->code = code;
    return holder.get();
}

// Runs `body` in the export frame with enter and exit lines. The body yields a bool; `fail` does
// too, so a lambda can mix `return fail(...)` with a plain comparison without naming its return
// type.
template <typename Body>
uint8_t logged(const char* name, int* err, Body&& body) {
    return exportFrame(name, err, std::forward<Body>(body), FrameLog::EnterExit);
}

// The three single-step exports differ only in `direction`: 0 for current, 1 for next and
// 0xFFFFFFFF for previous, which is -1 in 32 bits.
uint8_t singlePlay(const char* name, uint32_t direction, const char* device_uuid, int* err) {
    return logged(name, err, [&] {
        std::unique_ptr<KRV_STRUCT_REC_CTRL> holder;
        KRV_STRUCT_REC_CTRL* ctrl = newControl(holder, kSinglePlay);
        // The record arrives from newControl with a count of 0, so the count has to be raised
        // along with filling params[0]; otherwise the record would claim to have no parameters.
        ctrl->count = 1;
        ctrl->params[0] = direction;
        return Krv_lib_ptpif_KrvExt_SinglePlay_Ctrl(ctrl, device_uuid) == 1;
    });
}

// Start, stop, pause and restart share one shape: a control record holding just the code, and a
// 28-byte block with the same code, the value length and five values. The array reference makes
// the compiler insist on exactly five values, or on `{}` for five zeros.
uint8_t playControl(const char* name, uint32_t code, const uint32_t (&values)[5],
                    const char* device_uuid, int* err) {
    return logged(name, err, [&] {
        std::unique_ptr<KRV_STRUCT_REC_CTRL> holder;
        KRV_STRUCT_REC_CTRL* ctrl = newControl(holder, code);
        // 20 is the byte size of the five values and must change with them if the block ever
        // grows.
        PlayBlock block{code, 20, {}};
        std::memcpy(block.values, values, sizeof block.values);
        uint8_t bytes[sizeof block];
        std::memcpy(bytes, &block, sizeof block);
        return Krv_lib_ptpif_KrvExt_Play_Ctrl(ctrl, bytes, sizeof bytes, device_uuid) == 1;
    });
}

// The power commands need nothing but their code, so the record goes out as newControl leaves it,
// with a count of 0. The holder lives in the lambda and so outlasts the call that uses the
// pointer.
uint8_t powerControl(const char* name, uint32_t code, const char* device_uuid, int* err) {
    return logged(name, err, [&] {
        std::unique_ptr<KRV_STRUCT_REC_CTRL> holder;
        return Krv_lib_ptpif_KrvExt_Power_Ctrl(newControl(holder, code), device_uuid) == 1;
    });
}

// A maintenance read of one code; the value on success.
bool mntValue(uint32_t code, uint32_t* value, const char* device_uuid) {
    // The reply record has a separate member for each of the two codes used here, so the same code
    // that selects the read also selects the member. `*value` is written only after a successful
    // read.
    MntInfo info{};
    if (Krv_lib_ptpif_KrvExt_Get_Mnt_Info(&info, code, device_uuid) != 1)
        return false;
    *value = code == kMntVersion ? info.version.value : info.usb_mode.value;
    return true;
}

// Writes its own log lines, hence FrameLog::None. The caller does the null checks and passes the
// outcome in `pointersGiven`, because the version export has two pointers to check and this
// function sees just one. A missing pointer is logged with the enter line alone, a failed read
// with the error line.
uint8_t mntFrame(const char* name, int* err, bool pointersGiven, uint32_t code, int* out,
                 const char* device_uuid) {
    return exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s\r\n", name);
            if (!pointersGiven)
                return fail(KRV_ERR_BAD_ARGUMENT);
            // The value is read into a local first, so `*out` keeps what the caller had in it when
            // the read fails.
            uint32_t value = 0;
            if (!mntValue(code, &value, device_uuid)) {
                Krv_lib_dbg_Printf("Exit ERROR %s\r\n", name);
                return false;
            }
            *out = int(value);
            Krv_lib_dbg_Printf("Exit %s\r\n", name);
            return true;
        },
        FrameLog::None);
}

}  // namespace

// `item` must already be the complete packed item, head included; it is sent as it stands. The
// result is R1, the dispatcher's own verdict, without the further test of the response code that
// R2 makes.
uint32_t Krv_lib_ptpif_KrvExt_Set_GPS_Info(const uint8_t* item, uint32_t length,
                                           const char* device_uuid) {
    return exchangeOut(Operation(0x9411, {0}), item, length, device_uuid).r1() ? 1 : 0;
}

extern "C" {

// No err and no log, as the application calls it with every position it gets.
KRVPTPIF_API uint8_t KRV_func_api_GPS_Set_GPS_Data_Info(int value1, int value2, int value3,
                                                        int value4, int value5,
                                                        const char* device_uuid) {
    // Runs outside exportFrame, so the caller learns nothing beyond 1 or 0.
    return krv::core::noThrow<uint8_t>(0, [&]() -> uint8_t {
        // Negative positions keep their bit pattern: -1 is sent as 0xFFFFFFFF. The fourth and
        // fifth values are cut to their low 16 bits, so 0x12345 would be sent as 0x2345.
        const GpsItem item{kGpsTag,          22,
                           kGpsMarker,       {uint32_t(value1), uint32_t(value2), uint32_t(value3)},
                           uint16_t(value4), uint16_t(value5),
                           0};
        uint8_t bytes[sizeof item];
        std::memcpy(bytes, &item, sizeof item);
        return uint8_t(Krv_lib_ptpif_KrvExt_Set_GPS_Info(bytes, sizeof bytes, device_uuid));
    });
}

// Its log lines name it short, as the application's log readers know it.
KRVPTPIF_API uint8_t KRV_func_api_Net_Get_BasicStreaming_Function(unsigned short* value,
                                                                  const char* device_uuid,
                                                                  int* err) {
    // The family reader takes a list of output pointers, one for each 16-bit value of the item;
    // this item has a single value, so the list has one entry.
    unsigned short* const outs[] = {value};
    return familyGetU16s(kNet, "KRV_func_api_Net_Get_BasicStreaming", 0x0E000021, outs,
                         device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Current(const char* device_uuid, int* err) {
    return singlePlay("KRV_func_api_Play_Ctrl_SinglePlay_Current", 0, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Next(const char* device_uuid, int* err) {
    return singlePlay("KRV_func_api_Play_Ctrl_SinglePlay_Next", 1, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Prev(const char* device_uuid, int* err) {
    return singlePlay("KRV_func_api_Play_Ctrl_SinglePlay_Prev", 0xFFFFFFFF, device_uuid, err);
}
// Of the four playback commands this is the one whose block carries the caller's values. They keep
// their order and their bits; a negative int goes out in two's complement.
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Start(int value1, int value2, int value3,
                                                       int value4, int value5,
                                                       const char* device_uuid, int* err) {
    const uint32_t values[5] = {uint32_t(value1), uint32_t(value2), uint32_t(value3),
                                uint32_t(value4), uint32_t(value5)};
    return playControl("KRV_func_api_Play_Ctrl_Play_Start", 0x05000020, values, device_uuid, err);
}
// `{}` binds to a temporary array of five zeros, so stop still sends a full 28-byte block; pause
// and restart do the same.
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Stop(const char* device_uuid, int* err) {
    return playControl("KRV_func_api_Play_Ctrl_Play_Stop", 0x05000021, {}, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Pause(const char* device_uuid, int* err) {
    return playControl("KRV_func_api_Play_Ctrl_Play_Pause", 0x05000022, {}, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Restart(const char* device_uuid, int* err) {
    return playControl("KRV_func_api_Play_Ctrl_Play_Restart", 0x05000023, {}, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_PowerOff(const char* device_uuid, int* err) {
    return powerControl("KRV_func_api_Power_Ctrl_PowerOff", 0x0A000011, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_DeviceReset(const char* device_uuid, int* err) {
    return powerControl("KRV_func_api_Power_Ctrl_DeviceReset", 0x0A000012, device_uuid, err);
}
KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_DeviceRestart(const char* device_uuid, int* err) {
    return powerControl("KRV_func_api_Power_Ctrl_DeviceRestart", 0x0A000013, device_uuid, err);
}

// The interface version is fixed; it is reported whatever the camera answers.
KRVPTPIF_API uint8_t KRV_func_api_Mnt_GetInfo_Get_Version(int* interface_version,
                                                          int* camera_version,
                                                          const char* device_uuid, int* err) {
    // The check is made here, ahead of the frame, because the interface version is stored before
    // the camera is asked. With either pointer missing nothing is stored and mntFrame reports the
    // bad argument. When the camera read fails, the call returns failure although
    // `*interface_version` already holds 0x20001 and `*camera_version` is unchanged.
    const bool given = interface_version != nullptr && camera_version != nullptr;
    if (given)
        *interface_version = int(kInterfaceVersion);
    return mntFrame("KRV_func_api_Mnt_GetInfo_Get_Version", err, given, kMntVersion,
                    camera_version, device_uuid);
}

KRVPTPIF_API uint8_t KRV_func_api_Mnt_GetInfo_Get_UsbMode(int* mode, const char* device_uuid,
                                                          int* err) {
    return mntFrame("KRV_func_api_Mnt_GetInfo_Get_UsbMode", err, mode != nullptr, kMntUsbMode,
                    mode, device_uuid);
}

// Builds its item by hand: the tag at offset 0, the value length 4 at offset 4 and the value at
// offset 8, 12 bytes in all.
KRVPTPIF_API uint8_t KRV_func_api_Mnt_Set_UsbMode(uint32_t mode, const char* device_uuid,
                                                  int* err) {
    return logged("KRV_func_api_Mnt_Set_UsbMode", err, [&] {
        uint8_t item[12];
        putU32(item, kMntSetUsbMode);
        putU32(item + 4, 4);
        // The mode is a 16-bit number sent in a 32-bit slot. The mask clears the upper half, so
        // 0x10002 is sent as 2.
        putU32(item + 8, mode & 0xFFFF);
        return exchangeOut(Operation(0x9704, {0}), item, sizeof item, device_uuid).r1();
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Mnt_Ctrl_LiveView(const KRV_STRUCT_REC_CTRL* ctrl,
                                                    const char* device_uuid, int* err) {
    return logged("KRV_func_api_Mnt_Ctrl_LiveView", err, [&] {
        if (ctrl == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The routine gets a private copy, so whatever it does to its record cannot reach the
        // caller's const one.
        auto copy = std::make_unique<KRV_STRUCT_REC_CTRL>(*ctrl);
        return Krv_lib_ptpif_KrvExt_Mnt_Ctrl_LiveView(copy.get(), device_uuid) == 1;
    });
}

// There is no size argument: `buffer` must have room for kLiveViewDataSize bytes, since that is
// the capacity passed on.
KRVPTPIF_API uint8_t KRV_func_api_Mnt_Get_LiveView_data(uint8_t* buffer, uint32_t* length,
                                                        const char* device_uuid, int* err) {
    return exportFrame(
        "KRV_func_api_Mnt_Get_LiveView_data", err,
        [&] {
            if (buffer == nullptr || length == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            const bool ok = Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(
                                buffer, kLiveViewDataSize, length, device_uuid, err) == 1;
            // The code in `*err` decides which line is written, so a caller that passes no `err`
            // gets neither of them.
            if (!ok && err != nullptr) {
                if (*err == KRV_ERR_BUSY) {
                    Krv_lib_dbg_Printf("LiveView BUSY!! \r\n");
                } else {
                    Krv_lib_dbg_Printf("LiveView Other Error!! \r\n");
                }
            }
            return ok;
        },
        FrameLog::None);
}

// The 8-byte value comes by value, as the application passes it.
KRVPTPIF_API uint8_t KRV_func_api_LiveView_Str_Set_Trans_Img(KRV_STRUCT_LIVEVIEW_TRANS_IMG value,
                                                             const char* device_uuid,
                                                             int* err) {
    return logged("KRV_func_api_LiveView_Str_Set_Trans_Img", err, [&] {
        // The item is a head, holding the tag at offset 0 and the value's size at offset 4,
        // followed by the value itself. The tag is given again to writeFamilyItem, so the two must
        // stay the same.
        uint8_t item[kItemHeadSize + sizeof value];
        putU32(item, 0x0D800011);
        putU32(item + 4, sizeof value);
        std::memcpy(item + kItemHeadSize, &value, sizeof value);
        return writeFamilyItem(kLiveViewStr, item, sizeof item, 0x0D800011, device_uuid) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_LiveView_Str_Get_Recom_Img(KRV_STRUCT_LIVEVIEW_RECOM_IMG* list,
                                                             const char* device_uuid,
                                                             int* err) {
    return logged("KRV_func_api_LiveView_Str_Get_Recom_Img", err, [&] {
        if (list == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The record is cleared before the read, so fields the routine does not fill are zero
        // rather than leftover memory.
        auto info = std::make_unique<LiveViewStrInfo>();
        std::memset(info.get(), 0, sizeof(LiveViewStrInfo));
        if (Krv_lib_ptpif_KrvExt_Get_LiveView_Str_Info(info.get(), 0x0D800012, device_uuid) != 1)
            return false;
        // The second count says how many entries to hand out; never more than were stored.
        KRV_STRUCT_LIVEVIEW_RECOM_IMG out{};
        out.count = info->recom.count;
        out.count2 = info->recom.count2;
        std::memcpy(out.entries, info->recom.entries, out.count2 * sizeof out.entries[0]);
        // `list` is written in one go after everything has succeeded, so a failed call leaves it
        // alone. As `out` started zeroed, the entries after the first `count2` reach the caller as
        // zeros.
        std::memcpy(list, &out, sizeof out);
        return true;
    });
}

}  // extern "C"
