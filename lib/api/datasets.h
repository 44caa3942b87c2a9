// The PTP datasets the camera describes itself and its objects with, parsed strictly within
// what arrived: a string or array that would run past the reply fails the parse, arrays are
// cut to the records' capacity while the cursor moves over all of them (in 64-bit arithmetic).
#pragma once

#include <cstdint>

#include "api/byte_reader.h"
#include "krvptpif.h"

namespace krv::api {

struct DeviceInfoDataset {
    uint16_t standardVersion = 0;
    uint32_t vendorExtensionId = 0;
    uint16_t vendorExtensionVersion = 0;
    KRV_STRUCT_PTP_ARRAY_STRING vendorExtensionDesc{};
    uint16_t functionalMode = 0;
    KRV_STRUCT_PTP_ARRAY_UINT16 operations{};
    KRV_STRUCT_PTP_ARRAY_UINT16 events{};
    KRV_STRUCT_PTP_ARRAY_UINT16 deviceProperties{};
    KRV_STRUCT_PTP_ARRAY_UINT16 captureFormats{};
    KRV_STRUCT_PTP_ARRAY_UINT16 imageFormats{};
    KRV_STRUCT_PTP_ARRAY_STRING manufacturer{};
    KRV_STRUCT_PTP_ARRAY_STRING model{};
    KRV_STRUCT_PTP_ARRAY_STRING deviceVersion{};
    KRV_STRUCT_PTP_ARRAY_STRING serialNumber{};
};

// A PTP string into a string block (flag `flag` when not empty). False when it runs past.
bool readPtpString(ByteReader& reader, KRV_STRUCT_PTP_ARRAY_STRING* out, uint8_t flag = 1);
bool readU16Array(ByteReader& reader, KRV_STRUCT_PTP_ARRAY_UINT16* out);

bool parseDeviceInfo(const uint8_t* data, uint32_t length, DeviceInfoDataset* out);
// The standard ObjectInfo into `out`; `out->handle` is kept. The 32-bit size goes to the
// 64-bit field; the capture date and later strings are not read.
bool parseObjectInfo(const uint8_t* data, uint32_t length, KRV_STRUCT_OBJECT_INFO* out);
// The vendor object information (64-bit size); `out->handle` is kept.
bool parseObjectInfoEx(const uint8_t* data, uint32_t length, KRV_STRUCT_OBJECT_INFO_EX* out);
bool parseStorageInfo(const uint8_t* data, uint32_t length, KRV_STRUCT_STORAGE_INFO* out);
// A u32 count and that many u32 values: at most `capacity` values are kept (and counted) in
// `values` (a longer list is cut). False when fewer of the kept values arrived than claimed.
bool parseU32List(const uint8_t* data, uint32_t length, uint32_t* values, uint32_t capacity,
                  uint32_t* kept);

// The kind of an object from its format code and, for movies, its handle.
ObjectFormatType objectFormatType(uint16_t format, uint32_t handle);

}  // namespace krv::api

// The routines below set 0x40003 when the camera's dataset does not parse.
// Operation 0x1001 into a 6464-byte block; 1 when the dispatcher succeeded and the dataset
// parsed completely (0 bytes fail).
uint32_t Krv_lib_ptpif_KrvExt_GetDeviceInfo(krv::api::DeviceInfoDataset* out,
                                            const char* device_uuid);
// Operation 0x9110 for `handle` into a 1104-byte block. On a failed exchange: 0x40004 for
// busy, 0x40003 for any other response but OK (in `err` when given and the last error).
uint32_t Krv_lib_ptpif_KrvExt_GetObjectInfoEx(uint32_t handle, KRV_STRUCT_OBJECT_INFO_EX* out,
                                              const char* device_uuid, int* err);
// Operation 0x1008 for out->handle into a 1092-byte block; errors as GetObjectInfoEx.
uint32_t Krv_lib_ptpif_KrvExt_GetObjectInfo(KRV_STRUCT_OBJECT_INFO* out, const char* device_uuid,
                                            int* err);
// Operation 0x1007 (storage id, format): `block` receives the count and then at most
// `blockElements - 1` handles.
uint32_t Krv_lib_ptpif_KrvExt_GetObjectHandles(uint32_t storageId, uint32_t format, uint32_t* block,
                                               uint32_t blockElements, const char* device_uuid);
// Operation 0x9114 into a 2056-byte block; the count and at most 512 ids.
uint32_t Krv_lib_ptpif_KrvExt_GetStorageIDs(KRV_STRUCT_STORAGE_IDS* out, const char* device_uuid);
// Operation 0x9115 for `storageId` into a 544-byte block; errors as GetObjectInfoEx.
uint32_t Krv_lib_ptpif_KrvExt_GetStorageInfo(uint32_t storageId, KRV_STRUCT_STORAGE_INFO* out,
                                             const char* device_uuid, int* err);
