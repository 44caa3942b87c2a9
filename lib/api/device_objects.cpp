// Device information, storages, object handles, object information and object data.
#include <algorithm>
#include <cstring>

#include "api/command_io.h"
#include "api/datasets.h"
#include "api/object_read.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"
#include "krvptpif.h"
#include "platform/clock.h"

using namespace krv::api;
using krv::core::exportFrame;
using krv::core::fail;
using krv::core::FrameLog;

namespace {

// More handles than any card holds; a camera claiming more is not believed.
constexpr uint32_t kMaxHandles = 0x100000;

// Kind argument of the counting and listing exports → format code.
bool kindFormat(int kind, uint32_t* format) {
    // The index is the caller's kind: 1 JPEG, 2 RAW, 3 HEIF, 4 folder and 5 movie, as
    // objectFormatType names these codes. Kind 0 sends format 0, which in PTP asks for objects of
    // all formats.
    static constexpr uint32_t kFormats[] = {0, 0x3801, 0x3800, 0x3812, 0x3001, 0x300D};
    if (kind < 0 || kind > 5)
        return false;
    *format = kFormats[kind];
    return true;
}

// The device information's four strings.
enum class DeviceText { Vendor, Model, Version, Serial };

// Returns a reference into `d`, so the dataset must outlive the use of the result.
const KRV_STRUCT_PTP_ARRAY_STRING& pick(const DeviceInfoDataset& d, DeviceText which) {
    switch (which) {
        case DeviceText::Vendor:
            return d.manufacturer;
        case DeviceText::Model:
            return d.model;
        case DeviceText::Version:
            return d.deviceVersion;
        case DeviceText::Serial:
            return d.serialNumber;
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // as well.
    return d.manufacturer;
}

// Each call reads the complete device information and copies one of its strings, so asking for all
// four costs four exchanges.
uint8_t deviceText(const char* name, DeviceText which, char* buffer, uint32_t size,
                   uint32_t* length, const char* device_uuid, int* err) {
    return exportFrame(name, err, [&] {
        if (buffer == nullptr || size == 0 || length == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The whole buffer is cleared, so a text shorter than the buffer is followed by zeros even
        // if the camera sent no NUL.
        std::memset(buffer, 0, size);
        DeviceInfoDataset info;
        if (Krv_lib_ptpif_KrvExt_GetDeviceInfo(&info, device_uuid) != 1)
            return false;
        const KRV_STRUCT_PTP_ARRAY_STRING& text = pick(info, which);
        // The length includes the NUL if the camera sent one: "ABC" may need a size of 4. An empty
        // text and one too long for the buffer both fail, without a code set here and with
        // `*length` unchanged. A text without NUL may fill the buffer exactly, so callers should
        // go by `*length`.
        if (text.length == 0 || text.length > size)
            return false;
        std::memcpy(buffer, text.text, text.length);
        *length = text.length;
        return true;
    });
}

// The body shared by the exports that pick one field of the vendor object information.
template <typename Out, typename Pick>
uint8_t objectInfoField(const char* name, const char* busyLine, uint32_t handle, Out* out,
                        Out preset, const char* device_uuid, int* err, Pick&& pickField) {
    return exportFrame(name, err, [&] {
        KRV_STRUCT_OBJECT_INFO_EX info{};
        // Checked before the preset is stored: with a bad argument `*out` is not written, while a
        // later failed read leaves the preset in it instead of the caller's old value.
        if (handle == 0 || out == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        *out = preset;
        if (!readObjectInfoExRetrying(handle, &info, device_uuid, busyLine))
            return false;
        // The picker may leave `*out` as it is, in which case the caller gets the preset along
        // with success.
        pickField(info, out);
        return true;
    });
}

// Tries at most kBusyRetries + 1 times, with a wait between tries. `code` is the caller's view of
// why it failed, and it is cleared before each try so that an earlier busy answer cannot be
// mistaken for the result of the current one.
bool readObjectInfo(KRV_STRUCT_OBJECT_INFO* info, const char* device_uuid, int* code) {
    for (uint32_t retries = 0;; ++retries) {
        *code = 0;
        if (Krv_lib_ptpif_KrvExt_GetObjectInfo(info, device_uuid, code) == 1)
            return true;
        // Only a busy camera is worth asking again; after any other failure the next try would
        // just delay the report.
        if (*code != KRV_ERR_BUSY)
            return false;
        Krv_lib_dbg_Printf("Exit ERROR 1 KRV_func_api_Get_ObjectInfo(GetDviceInfo) is Busy\r\n");
        // Tested after the log line and before the wait, so the last busy answer is still logged
        // but costs no further sleep. `*code` stays KRV_ERR_BUSY for the caller.
        if (retries == kBusyRetries)
            return false;
        krv::platform::sleepMs(kBusyWaitMs);
    }
}

// Whole objects and thumbnails: a block of the asked length, of which exactly that many bytes
// must arrive.
uint8_t wholeObject(const char* name, uint16_t opCode, uint32_t handle, uint8_t* buffer,
                    uint64_t length, const char* device_uuid, int* err) {
    return exportFrame(name, err, [&] {
        // The exchange takes a 32-bit capacity, so 0xFFFFFFFF is the largest length accepted.
        // Without the limit the cast below would turn 0x100000001 into 1.
        if (handle == 0 || buffer == nullptr || length == 0 || length >= (uint64_t(1) << 32))
            return fail(KRV_ERR_BAD_ARGUMENT);
        // Straight into the caller's buffer: the transports write nothing past `length` and,
        // on USB, nothing once the command has returned.
        Exchange ex = exchange(Operation(opCode, {handle}), nullptr, 0, buffer,
                               static_cast<uint32_t>(length), device_uuid);
        if (!ex.sent || !ex.ok)
            return false;
        // More than `length` cannot arrive, so this demands an exact fit. If 998 of 1000 bytes
        // come in, the call fails even though those 998 are already in the caller's buffer. The
        // length should therefore be the object's real size, not a generous guess.
        if (ex.received < length) {
            Krv_lib_dbg_Printf("ERROR short transfer 0x%x of 0x%llx %s \r\n", ex.received,
                               static_cast<unsigned long long>(length), name);
            return fail(KRV_ERR_MALFORMED_REPLY);
        }
        return true;
    });
}

}  // namespace

extern "C" {

// The vendor name is the dataset's manufacturer string, not its vendor extension description.
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_VendorName(char* buffer, uint32_t size,
                                                           uint32_t* length,
                                                           const char* device_uuid, int* err) {
    return deviceText("KRV_func_api_GetDeviceInfo_VendorName", DeviceText::Vendor, buffer, size,
                      length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_ModelName(char* buffer, uint32_t size,
                                                          uint32_t* length, const char* device_uuid,
                                                          int* err) {
    return deviceText("KRV_func_api_GetDeviceInfo_ModelName", DeviceText::Model, buffer, size,
                      length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_VersionInfo(char* buffer, uint32_t size,
                                                            uint32_t* length,
                                                            const char* device_uuid, int* err) {
    return deviceText("KRV_func_api_GetDeviceInfo_VersionInfo", DeviceText::Version, buffer, size,
                      length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_SerialNo(char* buffer, uint32_t size,
                                                         uint32_t* length, const char* device_uuid,
                                                         int* err) {
    return deviceText("KRV_func_api_GetDeviceInfo_SerialNo", DeviceText::Serial, buffer, size,
                      length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo(KRV_STRUCT_DEVICE_INFO* info,
                                                const char* device_uuid, int* err) {
    // Being static, the name can be used inside the lambda without a capture and serves the frame
    // and the log lines alike.
    static const char* kName = "KRV_func_api_GetDeviceInfo";
    return exportFrame(
        kName, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", kName);
            if (info == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            *info = KRV_STRUCT_DEVICE_INFO{};
            // A separate dataset is needed because the routine fills the full PTP layout, of which
            // the public record takes just the four texts. `*info` was cleared beforehand, so a
            // failed read leaves it empty.
            DeviceInfoDataset d;
            bool ok = Krv_lib_ptpif_KrvExt_GetDeviceInfo(&d, device_uuid) == 1;
            if (!ok) {
                Krv_lib_dbg_Printf("Exit ERROR 1 %s\r\n", kName);
            } else {
                // Pairs each public field with its source, so one loop applies the same rule to
                // all four.
                const std::pair<KRV_STRUCT_PTP_ARRAY_STRING*, const KRV_STRUCT_PTP_ARRAY_STRING*>
                    texts[] = {{&info->manufacturer, &d.manufacturer},
                               {&info->model, &d.model},
                               {&info->device_version, &d.deviceVersion},
                               {&info->serial_number, &d.serialNumber}};
                for (auto [to, from] : texts) {
                    if (from->length == 0) {
                        ok = false;  // an empty one fails the call; the others are still copied
                        continue;
                    }
                    *to = *from;
                    // Set after the copy, because the copy brings along the 1 that readPtpString
                    // stored as its default flag.
                    to->valid = 3;
                }
            }
            // Written on failure too, so a failed read logs both the error line and this one with
            // ret = 0.
            Krv_lib_dbg_Printf("Exit %s ret = %d\r\n", kName, ok ? 1 : 0);
            return ok;
        },
        FrameLog::None);
}

KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectInfo(KRV_STRUCT_OBJECT_INFO* info,
                                                 const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_ObjectInfo", err, [&] {
        if (info == nullptr)
            return false;
        // The retry loop needs the code to recognise a busy camera, so it gets a local one; that
        // way retrying also works when the caller passes no `err`.
        int code = 0;
        if (!readObjectInfo(info, device_uuid, &code))
            return false;
        // Not part of the dataset: the type is derived from the format and, for movies, from the
        // handle the caller put into the record.
        info->format_type = objectFormatType(info->format, info->handle);
        // 0x8001 is reported as 1 and any other type is passed on unchanged, unlike
        // KRV_func_api_Get_Object_AssociatType, which answers -1 for types it does not map.
        if (info->association_type == 0x8001)
            info->association_type = 1;
        // The caller gets the low byte alone: 0x0164 becomes 0x64.
        info->association_desc &= 0xFF;
        return true;
    });
}

// `length` has to be the object's size in bytes, as KRV_func_api_Get_Object_DataSize reports it,
// since a transfer that brings less counts as a failure.
KRVPTPIF_API uint8_t KRV_func_api_Get_Object(uint32_t handle, uint8_t* buffer, uint64_t length,
                                             const char* device_uuid, int* err) {
    return wholeObject("KRV_func_api_Get_Object", 0x1009, handle, buffer, length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Thumb(uint32_t handle, uint8_t* buffer, uint64_t length,
                                            const char* device_uuid, int* err) {
    return wholeObject("KRV_func_api_Get_Thumb", 0x100A, handle, buffer, length, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Object_FormatType(uint32_t handle, int* type,
                                                        const char* device_uuid, int* err) {
    return objectInfoField(
        "KRV_func_api_Get_Object_FormatType",
        "Exit ERROR 1 KRV_func_api_Get_Object_FormatType(GetDviceInfo) is Busy\r\n", handle, type,
        0, device_uuid, err, [](const KRV_STRUCT_OBJECT_INFO_EX& info, int* out) {
            *out = objectFormatType(info.format, info.handle);
        });
}

// The preset is written as `uint64_t{0}` because the template deduces its output type from both
// the pointer and the preset; a plain 0 is an int, and the two would not agree.
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_DataSize(uint32_t handle, uint64_t* size,
                                                      const char* device_uuid, int* err) {
    return objectInfoField(
        "KRV_func_api_Get_Object_DataSize",
        "Exit ERROR 1 KRV_func_api_Get_Object_DataSize(GetDviceInfo) is Busy\r\n", handle, size,
        uint64_t{0}, device_uuid, err,
        [](const KRV_STRUCT_OBJECT_INFO_EX& info, uint64_t* out) { *out = info.size; });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Object_FileName(uint32_t handle,
                                                      KRV_STRUCT_PTP_ARRAY_STRING* name,
                                                      const char* device_uuid, int* err) {
    // Does not go through objectInfoField, as there is no preset: when the read fails the caller's
    // record keeps its old content.
    return exportFrame("KRV_func_api_Get_Object_FileName", err, [&] {
        KRV_STRUCT_OBJECT_INFO_EX info{};
        if (handle == 0 || name == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        if (!readObjectInfoExRetrying(
                handle, &info, device_uuid,
                "Exit ERROR 1 KRV_func_api_Get_Object_FileName(GetDviceInfo) is Busy\r\n"))
            return false;
        // An object without a name is a success. Only the length is reset then, so the caller must
        // look at the length before using the text or the flag.
        if (info.file_name.length == 0) {
            name->length = 0;
        } else {
            *name = info.file_name;
            name->valid = 1;
        }
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Object_AssociatType(uint32_t handle, int* type,
                                                          const char* device_uuid, int* err) {
    return objectInfoField(
        "KRV_func_api_Get_Object_AssociatType",
        "Exit ERROR 1 KRV_func_api_Get_Object_AssociatType(GetDviceInfo) is Busy\r\n", handle, type,
        -1, device_uuid, err, [](const KRV_STRUCT_OBJECT_INFO_EX& info, int* out) {
            Krv_lib_dbg_Printf("KRV_func_api_Get_Object_AssociatType(GetDeviceInfo) is 0x%04x\r\n",
                               unsigned(info.association_type));
            // Two types are mapped, 0 to 0 and 0x8001 to 1. For any other the preset of -1 remains
            // and the call still succeeds, so -1 means an unmapped type as well as a failed read;
            // the return value tells which.
            if (info.association_type == 0)
                *out = 0;
            if (info.association_type == 0x8001)
                *out = 1;
        });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Object_AssociatDesc(uint32_t handle, int* desc,
                                                          const char* device_uuid, int* err) {
    return objectInfoField(
        "KRV_func_api_Get_Object_AssociatDesc",
        "Exit ERROR 1 KRV_func_api_Get_Object_AssociatDesc(GetDviceInfo) is Busy\r\n", handle, desc,
        0, device_uuid, err, [](const KRV_STRUCT_OBJECT_INFO_EX& info, int* out) {
            // The log shows the full description, while the caller receives the low byte alone.
            Krv_lib_dbg_Printf("KRV_func_api_Get_Object_AssociatDesc(GetDeviceInfo) is 0x%04x\r\n",
                               unsigned(info.association_desc));
            *out = int(info.association_desc & 0xFF);
        });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Thumb_DataSize(uint32_t handle, int* size,
                                                     const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_Thumb_DataSize", err, [&] {
        if (size == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        KRV_STRUCT_OBJECT_INFO info{};
        // The read takes the handle from the record itself, so it has to be set before the first
        // try; a failed try does not change it.
        info.handle = handle;
        int code = 0;
        // A camera still busy after the read's own retries gets three more whole reads.
        for (uint32_t round = 0;; ++round) {
            if (readObjectInfo(&info, device_uuid, &code))
                break;
            // Each round here is itself a full series of tries, so a camera that stays busy is
            // asked (kBusyRetries + 1) squared times before the call gives up. Whatever this
            // timing is set to, a caller on a user-interface thread would wait that long.
            if (code != KRV_ERR_BUSY || round == kBusyRetries)
                return false;
            krv::platform::sleepMs(kBusyWaitMs);
        }
        *size = int(info.thumb_size);
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectNum(uint32_t storage_id, int kind, uint32_t* count,
                                                const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_ObjectNum", err, [&] {
        uint32_t format = 0;
        // A PTP storage id holds the logical store in its low 16 bits, and 0 there means no usable
        // store: 0x00010001 passes, 0x00010000 does not. kindFormat both checks `kind` and fills
        // `format`.
        if ((storage_id & 0xFFFF) == 0 || !kindFormat(kind, &format) || count == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // This operation has no data phase; the camera returns the number in the first response
        // parameter.
        Exchange ex = exchangeNoData(Operation(0x1006, {storage_id, format}), device_uuid);
        if (!ex.sent || !ex.ok)
            return false;
        *count = ex.response.params[0];
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectHandleList(uint32_t storage_id, int kind,
                                                       uint32_t* list, uint32_t capacity,
                                                       const char* device_uuid, int* err) {
    static const char* kName = "KRV_func_api_Get_ObjectHandleList";
    return exportFrame(kName, err, [&] {
        uint32_t format = 0;
        if ((storage_id & 0xFFFF) == 0 || list == nullptr || capacity == 0 ||
            !kindFormat(kind, &format))
            return fail(KRV_ERR_BAD_ARGUMENT);
        // Asks for the count first, since it decides whether the caller's list is large enough and
        // how big the reply block must be.
        Exchange ex = exchangeNoData(Operation(0x1006, {storage_id, format}), device_uuid);
        if (!ex.sent || !ex.ok)
            return false;
        const uint32_t count = ex.response.params[0];
        // With no objects the handle request is skipped altogether; a capacity of 1 is enough for
        // this answer.
        if (count == 0) {
            list[0] = 0;
            return true;
        }
        // The list needs the count and every handle; tell a caller with too little room how
        // much to bring.
        if (uint64_t(count) + 1 > capacity) {
            // On this failure list[0] holds the number of handles, not the needed capacity: for
            // 100 handles the caller must come back with at least 101 elements.
            list[0] = count;
            return fail(KRV_ERR_BAD_ARGUMENT);
        }
        // Besides refusing absurd claims, this keeps `count + 1` below from wrapping to 0 and
        // limits the block to 0x100001 * 4 bytes, a little over 4 MiB.
        if (count > kMaxHandles)
            return fail(KRV_ERR_MALFORMED_REPLY);
        Block block(uint64_t(count + 1) * 4);
        if (!block) {
            Krv_lib_dbg_Printf("Exit ERROR 1 KRV_func_api_Get_ObjectHandleList\r\n");
            return fail(KRV_ERR_NO_MEMORY);
        }
        // Memory from `new uint8_t[]` is aligned for any ordinary type of that size, so it can be
        // used as 32-bit words.
        uint32_t* handles = reinterpret_cast<uint32_t*>(block.data());
        if (Krv_lib_ptpif_KrvExt_GetObjectHandles(storage_id, format, handles, count + 1,
                                                  device_uuid) != 1)
            return false;
        // The card may change between the two commands, so the copy goes by the count that came
        // with the handles. It can be lower than the first, say 8 instead of 10, which copies 9
        // words, but never higher, because the routine cuts the list to `count`; the capacity
        // check above therefore still holds.
        std::memcpy(list, handles, (uint64_t(handles[0]) + 1) * 4);
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_StorageIDs(KRV_STRUCT_STORAGE_IDS* ids,
                                                 const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_StorageIDs", err, [&] {
        // A null pointer gives a plain failure without a code of its own, unlike the handle list
        // export, which reports a bad argument.
        return ids != nullptr && Krv_lib_ptpif_KrvExt_GetStorageIDs(ids, device_uuid) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_StorageInfo(uint32_t storage_id,
                                                  KRV_STRUCT_STORAGE_INFO* info,
                                                  const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_StorageInfo", err, [&] {
        return info != nullptr &&
               Krv_lib_ptpif_KrvExt_GetStorageInfo(storage_id, info, device_uuid, err) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Partial_Object(uint32_t handle, uint8_t* buffer,
                                                     uint32_t offset, uint32_t size,
                                                     const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_Partial_Object", err, [&] {
        if (handle == 0 || buffer == nullptr || size == 0)
            return fail(KRV_ERR_BAD_ARGUMENT);
        uint32_t received = 0;
        // The standard operation with a 32-bit offset; positions from 4 GiB upwards need
        // KRV_func_api_Get_Partial_ObjectEx. The last part must be trimmed by the caller: reading
        // 2500 bytes in parts of 1000, the third call has to ask for 500, because a request for
        // 1000 that brings 500 fails.
        if (getPartialObject(0x101B, handle, buffer, offset, size, &received, device_uuid) != 1)
            return false;
        // A short part would leave stale bytes in the caller's buffer counted as data.
        return received >= size || fail(KRV_ERR_MALFORMED_REPLY);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Partial_ObjectEx(uint32_t handle, uint8_t* buffer,
                                                       uint64_t offset, uint32_t size,
                                                       const char* device_uuid, int* err) {
    return exportFrame("KRV_func_api_Get_Partial_ObjectEx", err, [&] {
        if (handle == 0 || buffer == nullptr || size == 0)
            return fail(KRV_ERR_BAD_ARGUMENT);
        uint32_t received = 0;
        // Same steps as the standard form, but the vendor operation takes the offset in 64 bits.
        // `size` is still 32 bits, so a large object is read in several calls.
        if (getPartialObject(0x9112, handle, buffer, offset, size, &received, device_uuid) != 1)
            return false;
        // A short part would leave stale bytes in the caller's buffer counted as data.
        return received >= size || fail(KRV_ERR_MALFORMED_REPLY);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Skip_Object_Transfer(uint32_t handle, const char* device_uuid,
                                                       int* err) {
    return exportFrame(
        "KRV_func_api_Skip_Object_Transfer", err,
        [&] {
            if (handle == 0)
                return fail(KRV_ERR_BAD_ARGUMENT);
            Exchange ex = exchangeNoData(Operation(0x9113, {handle}), device_uuid);
            // Both flags are needed for success: an operation that was not sent has no result to
            // go by.
            return ex.sent && ex.ok;
        },
        FrameLog::EnterExitPlain);
}

}  // extern "C"
