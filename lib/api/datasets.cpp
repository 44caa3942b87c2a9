/*
 * Turns the camera's PTP replies into the library's records. A ByteReader moves through the
 * received bytes, and since the string and array helpers advance that same cursor, the order of
 * the reads in a parser is the wire format and must not change. The routines at the end allocate a
 * reply block, run one operation through exchangeIn and parse just the `received` bytes, not the
 * whole block. A failed exchange and a reply that does not parse are told apart: the first keeps
 * the dispatcher's error or goes to reportResponseError, the second goes through `parsed` where a
 * routine uses it.
 */
#include "api/datasets.h"

#include <algorithm>
#include <cstring>

#include "api/command_io.h"
#include "core/errors.h"

namespace krv::api {

// The wire form is one count byte and then that many 16-bit units. "ABC" with its NUL has count 4
// and takes 1 + 8 = 9 bytes, and `length` becomes 4, not 3. A unit such as 0x3042 is cut to 0x42,
// so text outside the low 256 codes does not survive.
bool readPtpString(ByteReader& reader, KRV_STRUCT_PTP_ARRAY_STRING* out, uint8_t flag) {
    *out = KRV_STRUCT_PTP_ARRAY_STRING{};
    const uint8_t count = reader.u8();
    if (!reader.need(uint64_t(count) * 2))
        return false;
    // The count includes the NUL when the camera sends one; the text keeps the low bytes.
    for (uint32_t i = 0; i < count; ++i)
        out->text[i] = char(reader.u16() & 0xFF);
    out->length = count;
    // An empty string is no failure: the function returns true with length 0 and `valid` 0.
    // Callers that need text have to test the length themselves.
    out->valid = count != 0 ? flag : 0;
    return reader.ok();
}

bool readU16Array(ByteReader& reader, KRV_STRUCT_PTP_ARRAY_UINT16* out) {
    *out = KRV_STRUCT_PTP_ARRAY_UINT16{};
    const uint32_t count = reader.u32();
    // Checked for the full claimed count, not just the part that will be kept. The widening
    // matters: 0x80000000 * 2 is 0 in 32 bits and would pass any check.
    if (!reader.need(uint64_t(count) * 2))
        return false;
    // 512 is the capacity of the record. Of 600 elements 512 are stored and the other 88, 176
    // bytes, are skipped, so that the next field is read from its proper place.
    const uint32_t kept = std::min<uint32_t>(count, 512);
    for (uint32_t i = 0; i < kept; ++i)
        out->elements[i] = reader.u16();
    reader.skip(uint64_t(count - kept) * 2);
    out->count = kept;
    out->valid = kept != 0 ? 1 : 0;
    return reader.ok();
}

// Fills `out` directly as it goes, unlike the object and storage parsers, which work on a local
// copy. After a false return `out` may hold some new fields, so it must not be used.
bool parseDeviceInfo(const uint8_t* data, uint32_t length, DeviceInfoDataset* out) {
    if (data == nullptr || length == 0 || out == nullptr)
        return false;
    ByteReader r(data, length);
    out->standardVersion = r.u16();
    out->vendorExtensionId = r.u32();
    out->vendorExtensionVersion = r.u16();
    if (!readPtpString(r, &out->vendorExtensionDesc))
        return false;
    out->functionalMode = r.u16();
    // The five arrays follow each other on the wire in just this order; swapping two entries would
    // still parse but store the lists under the wrong names.
    for (KRV_STRUCT_PTP_ARRAY_UINT16* array :
         {&out->operations, &out->events, &out->deviceProperties, &out->captureFormats,
          &out->imageFormats}) {
        if (!readU16Array(r, array))
            return false;
    }
    for (KRV_STRUCT_PTP_ARRAY_STRING* text :
         {&out->manufacturer, &out->model, &out->deviceVersion, &out->serialNumber}) {
        if (!readPtpString(r, text))
            return false;
    }
    return r.ok();
}

namespace {

// The fields both object-information forms share after the size, the file name last.
template <typename Info>
bool readObjectTail(ByteReader& r, Info& info) {
    // Both record types use the same member names, so one template serves them. The fixed part is
    // 40 bytes: two 16-bit and nine 32-bit fields. They are read without a check after each one,
    // which leaves it to the closing `r.ok()` to vouch for them.
    info.thumb_format = r.u16();
    info.thumb_size = r.u32();
    info.thumb_width = r.u32();
    info.thumb_height = r.u32();
    info.image_width = r.u32();
    info.image_height = r.u32();
    info.image_bit_depth = r.u32();
    info.parent = r.u32();
    info.association_type = r.u16();
    info.association_desc = r.u32();
    info.sequence_number = r.u32();
    return readPtpString(r, &info.file_name) && r.ok();
}

}  // namespace

bool parseObjectInfo(const uint8_t* data, uint32_t length, KRV_STRUCT_OBJECT_INFO* out) {
    if (data == nullptr || out == nullptr)
        return false;
    ByteReader r(data, length);
    KRV_STRUCT_OBJECT_INFO info{};
    // The dataset does not contain the object's handle, so it is carried over before `*out` is
    // replaced. On a failed parse `*out` is not touched at all.
    info.handle = out->handle;
    info.storage_id = r.u32();
    info.format = r.u16();
    info.protection = r.u16();
    info.size = r.u32();
    if (!readObjectTail(r, info))
        return false;
    *out = info;
    return true;
}

bool parseObjectInfoEx(const uint8_t* data, uint32_t length, KRV_STRUCT_OBJECT_INFO_EX* out) {
    if (data == nullptr || out == nullptr)
        return false;
    ByteReader r(data, length);
    KRV_STRUCT_OBJECT_INFO_EX info{};
    info.handle = out->handle;
    // The vendor form has an extra leading word and a 64-bit size, so its head is 20 bytes instead
    // of 12. The file name therefore starts at byte 60 here and at byte 52 in the standard form.
    info.first_word = r.u32();
    info.storage_id = r.u32();
    info.format = r.u16();
    info.protection = r.u16();
    info.size = r.u64();
    if (!readObjectTail(r, info))
        return false;
    *out = info;
    return true;
}

bool parseStorageInfo(const uint8_t* data, uint32_t length, KRV_STRUCT_STORAGE_INFO* out) {
    if (data == nullptr || out == nullptr)
        return false;
    ByteReader r(data, length);
    KRV_STRUCT_STORAGE_INFO info{};
    info.storage_type = r.u16();
    info.filesystem_type = r.u16();
    info.access_capability = r.u16();
    info.max_capacity = r.u64();
    info.free_space_bytes = r.u64();
    info.free_space_images = r.u32();
    // The fixed fields take 26 bytes (three of 16 bits, two of 64 and one of 32), and the two
    // strings must follow in this order, since the second starts where the first ends.
    if (!readPtpString(r, &info.description) || !readPtpString(r, &info.volume_label))
        return false;
    *out = info;
    return r.ok();
}

bool parseU32List(const uint8_t* data, uint32_t length, uint32_t* values, uint32_t capacity,
                  uint32_t* kept) {
    ByteReader r(data, length);
    const uint32_t count = r.u32();
    // A list longer than the record is cut; the values kept must all have arrived.
    const uint32_t n = std::min(count, capacity);
    // Unlike readU16Array, this requires just the values that will be kept. A count of 600 with a
    // capacity of 512 needs 2048 bytes after the count, and whatever follows is ignored, because
    // nothing is read after the list.
    if (!r.need(uint64_t(n) * 4))
        return false;
    for (uint32_t i = 0; i < n; ++i)
        values[i] = r.u32();
    *kept = n;
    return true;
}

ObjectFormatType objectFormatType(uint16_t format, uint32_t handle) {
    switch (format) {
        case 0x3801:
        case 0x3808:
            return ObjectFormatType_JPEG;
        case 0x3800:
            return ObjectFormatType_RAW;
        case 0x3001:
            return ObjectFormatType_Folder;
        case 0xB003:
            return ObjectFormatType_HSP;
        case 0x3812:
            return ObjectFormatType_HEIF;
        case 0x300D:
            // Movies share one format code, so bits 24 to 27 of the handle tell them apart:
            // 0x93001234 gives 3 and is MOV, 0x9A001234 gives 0xA and is MP4.
            switch ((handle >> 24) & 0xF) {
                case 0x3:
                    return ObjectFormatType_MOV;
                case 0xA:
                    return ObjectFormatType_MP4;
                default:
                    return ObjectFormatType_Other;
            }
        default:
            return ObjectFormatType_Other;
    }
}

}  // namespace krv::api

using namespace krv::api;

namespace {

// A dataset that does not parse is a malformed reply.
uint32_t parsed(bool ok) {
    if (!ok)
        krv::core::setError(KRV_ERR_MALFORMED_REPLY);
    return ok ? 1 : 0;
}

}  // namespace

// There is no `err` here: a failed exchange returns 0 with the error left as the dispatcher set
// it.
uint32_t Krv_lib_ptpif_KrvExt_GetDeviceInfo(DeviceInfoDataset* out, const char* device_uuid) {
    if (out == nullptr)
        return 0;
    Block in(6464);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x1001, {}), in, device_uuid);
    if (!ex.sent || !ex.ok)
        return 0;
    return parsed(parseDeviceInfo(in.data(), ex.received, out));
}

uint32_t Krv_lib_ptpif_KrvExt_GetObjectInfoEx(uint32_t handle, KRV_STRUCT_OBJECT_INFO_EX* out,
                                              const char* device_uuid, int* err) {
    if (out == nullptr)
        return 0;
    Block in(1104);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9110, {handle}), in, device_uuid);
    // An operation that was not sent has no response to translate, so it returns before
    // reportResponseError is reached.
    if (!ex.sent)
        return 0;
    if (!ex.ok) {
        reportResponseError(ex, err);
        return 0;
    }
    // Must come before the parse, because parseObjectInfoEx takes the handle for its result from
    // `*out`.
    out->handle = handle;
    return parsed(parseObjectInfoEx(in.data(), ex.received, out));
}

uint32_t Krv_lib_ptpif_KrvExt_GetObjectInfo(KRV_STRUCT_OBJECT_INFO* out, const char* device_uuid,
                                            int* err) {
    if (out == nullptr)
        return 0;
    Block in(1092);
    if (!in)
        return 0;
    // The handle is an input here: the caller sets `out->handle` before the call, and it survives
    // the parse.
    Exchange ex = exchangeIn(Operation(0x1008, {out->handle}), in, device_uuid);
    if (!ex.sent)
        return 0;
    if (!ex.ok) {
        reportResponseError(ex, err);
        return 0;
    }
    return parsed(parseObjectInfo(in.data(), ex.received, out));
}

uint32_t Krv_lib_ptpif_KrvExt_GetObjectHandles(uint32_t storageId, uint32_t format, uint32_t* block,
                                               uint32_t blockElements, const char* device_uuid) {
    if (block == nullptr || blockElements == 0)
        return 0;
    // Room for exactly the count word and blockElements - 1 handles, the same layout as `block`:
    // 11 elements make 44 bytes, the count and ten handles.
    Block in(uint64_t(blockElements) * 4);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x1007, {storageId, format}), in, device_uuid);
    if (!ex.sent || !ex.ok)
        return 0;
    uint32_t kept = 0;
    // The handles go in behind the slot for the count, and the count is stored last, so block[0]
    // gives the number kept and not the number the camera claimed.
    if (!parseU32List(in.data(), ex.received, block + 1, blockElements - 1, &kept))
        return 0;
    block[0] = kept;
    return 1;
}

uint32_t Krv_lib_ptpif_KrvExt_GetStorageIDs(KRV_STRUCT_STORAGE_IDS* out, const char* device_uuid) {
    if (out == nullptr)
        return 0;
    Block in(sizeof(KRV_STRUCT_STORAGE_IDS));
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9114, {}), in, device_uuid);
    if (!ex.sent || !ex.ok)
        return 0;
    KRV_STRUCT_STORAGE_IDS ids{};
    // Parsed into a local record, so `*out` changes only when the whole list was good. A camera
    // with no storage still succeeds, with count 0 and `valid` 1.
    if (!parseU32List(in.data(), ex.received, ids.ids, 512, &ids.count))
        return 0;
    ids.valid = 1;
    *out = ids;
    return 1;
}

uint32_t Krv_lib_ptpif_KrvExt_GetStorageInfo(uint32_t storageId, KRV_STRUCT_STORAGE_INFO* out,
                                             const char* device_uuid, int* err) {
    if (out == nullptr)
        return 0;
    Block in(544);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9115, {storageId}), in, device_uuid);
    if (!ex.sent)
        return 0;
    if (!ex.ok) {
        reportResponseError(ex, err);
        return 0;
    }
    return parsed(parseStorageInfo(in.data(), ex.received, out));
}
