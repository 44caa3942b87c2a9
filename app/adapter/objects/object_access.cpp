// Object access for file reception: thin wrappers of the library's object calls, under the
// named camera's mutex (the current camera for an empty uuid). Nothing is cached or mirrored; a
// non-zero result is success, except for the tag read, which needs exactly 1.
#include <krvptpif.h>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// Counts every non-zero code as success, so both 1 and 2 give Ternary_True. It never yields a
// third Ternary state, which lets with() compare against Ternary_True alone.
Ternary nonZero(uint8_t result) {
    return result != 0 ? DeviceAdapter::Ternary_True : DeviceAdapter::Ternary_False;
}
}  // namespace

// An empty uuid is resolved at the time of each call, so two successive calls with an empty uuid
// can reach different cameras if the current one changes in between. Pass an explicit uuid when a
// sequence must stay on one camera.
QString DeviceAdapter::cameraOrCurrent(const QString& device_uuid) const {
    return device_uuid.isEmpty() ? currentUuid() : device_uuid;
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_Object_FormatType(quint32 handle, quint32* formatType,
                                                              const QString& device_uuid) {
    // The library writes through an int pointer while the caller holds a quint32, so the value
    // lands in a local first and is converted afterwards. A negative result would wrap: -1 becomes
    // 4294967295.
    int value = 0;
    const uint8_t r = callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object_FormatType(handle, &value, u, nullptr);
    });
    // The output is written only on success. A null pointer is accepted: the library is still
    // called and its result still returned, only the value is dropped. The other reads that use a
    // local follow the same rule.
    if (r != 0 && formatType != nullptr)
        *formatType = quint32(value);
    return nonZero(r);
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_Object_AssociatType(quint32 handle,
                                                                quint32* associatType,
                                                                const QString& device_uuid) {
    int value = 0;
    const uint8_t r = callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object_AssociatType(handle, &value, u, nullptr);
    });
    if (r != 0 && associatType != nullptr)
        *associatType = quint32(value);
    return nonZero(r);
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_Object_AssociatDesc(quint32 handle,
                                                                quint32* associatDesc,
                                                                const QString& device_uuid) {
    int value = 0;
    const uint8_t r = callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object_AssociatDesc(handle, &value, u, nullptr);
    });
    if (r != 0 && associatDesc != nullptr)
        *associatDesc = quint32(value);
    return nonZero(r);
}

Ternary DeviceAdapter::adp_KRV_func_api_Get_Object_DataSize(quint32 handle, quint64* dataSize,
                                                            const QString& device_uuid) {
    // Kept at 64 bits all the way, so an object of 5000000000 bytes reports its full size, which a
    // quint32 could not hold.
    uint64_t value = 0;
    const uint8_t r = callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object_DataSize(handle, &value, u, nullptr);
    });
    if (r != 0 && dataSize != nullptr)
        *dataSize = value;
    return nonZero(r);
}

// The caller's struct goes straight to the library without a local copy, so its contents after a
// failure are whatever the library left there. AdapterObjectAccess::fileName() clears it
// beforehand and ignores it on failure.
Ternary DeviceAdapter::adp_KRV_func_api_Get_Object_FileName(quint32 handle,
                                                            KRV_STRUCT_PTP_ARRAY_STRING* fileName,
                                                            const QString& device_uuid) {
    return nonZero(callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object_FileName(handle, fileName, u, nullptr);
    }));
}

// The buffer belongs to the caller and must have room for bufferSize bytes. As that size is
// 32-bit, at most 4294967295 bytes can be announced in one call; larger objects have to be read in
// pieces.
Ternary DeviceAdapter::adp_KRV_func_api_Get_Object(quint32 handle, uint8_t* buffer,
                                                   quint32 bufferSize, const QString& device_uuid) {
    // The caller's size is 32-bit; the library takes it widened.
    return nonZero(callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Object(handle, buffer, uint64_t(bufferSize), u, nullptr);
    }));
}

// The 32-bit offset limits this to positions below 4 GiB. An offset of 5000000000 passed here
// would be cut to 705032704 and address the wrong part of the object.
Ternary DeviceAdapter::adp_KRV_func_api_Get_Partial_Object(quint32 handle, uint8_t* buffer,
                                                           quint32 offset, quint32 size,
                                                           const QString& device_uuid) {
    return nonZero(callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Partial_Object(handle, buffer, offset, size, u, nullptr);
    }));
}

// Takes a 64-bit offset, so it can address parts beyond 4 GiB; the size of each piece is still
// 32-bit. A caller walks a large object by advancing the offset by the size it read.
Ternary DeviceAdapter::adp_KRV_func_api_Get_Partial_ObjectEx(quint32 handle, uint8_t* buffer,
                                                             quint64 offset, quint32 size,
                                                             const QString& device_uuid) {
    return nonZero(callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Get_Partial_ObjectEx(handle, buffer, offset, size, u, nullptr);
    }));
}

Ternary DeviceAdapter::adp_KRV_func_api_Skip_Object_Transfer(quint32 handle,
                                                             const QString& device_uuid) {
    return nonZero(callCamera(cameraOrCurrent(device_uuid), [&](const char* u) {
        return KRV_func_api_Skip_Object_Transfer(handle, u, nullptr);
    }));
}

// Always addresses the current camera, as there is no uuid parameter.
Ternary DeviceAdapter::adp_KRV_func_api_GetEventTag(quint32* value, quint32 tag) {
    uint32_t read = 0;
    const uint8_t r = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_GetEventTag(&read, tag, u, nullptr);
    });
    // Stricter than nonZero(): a result of 2 counts as failure here, and *value then stays
    // untouched. Switching to the shared helper would change which reads are accepted.
    if (r == 1 && value != nullptr)
        *value = read;
    return r == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_4k6k_Cutting_GetNumOfFrames(quint32* frames) {
    int value = 0;
    const uint8_t r = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_4k6k_Cutting_GetNumOfFrames(&value, u, nullptr);
    });
    if (r != 0 && frames != nullptr)
        *frames = quint32(value);
    return nonZero(r);
}

Ternary DeviceAdapter::adp_KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(uint8_t* jpeg,
                                                                          quint32* jpegSize) {
    // The size is read before the call, so unlike the other out parameters this pointer cannot be
    // null; the library is not called in that case.
    if (jpegSize == nullptr)
        return Ternary_False;
    // The size goes both ways: the caller's number is handed to the library, which may replace it.
    // It is copied back whatever the result, so after a failed call *jpegSize may differ from what
    // was passed in. Set it again before each retry.
    unsigned int size = *jpegSize;
    const uint8_t r = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(jpeg, &size, u, nullptr);
    });
    *jpegSize = size;
    return nonZero(r);
}

}  // namespace karvotether
