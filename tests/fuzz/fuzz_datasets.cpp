// Any bytes as a camera's dataset: device information, object information (standard and
// vendor), storage information and handle lists. Each parse stays within what arrived.
#include <vector>

#include "api/datasets.h"

using namespace krv::api;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy so that reads past the end are caught.
    const std::vector<uint8_t> bytes(data, data + size);
    const uint32_t length = uint32_t(bytes.size());
    DeviceInfoDataset device{};
    parseDeviceInfo(bytes.data(), length, &device);
    KRV_STRUCT_OBJECT_INFO object{};
    parseObjectInfo(bytes.data(), length, &object);
    KRV_STRUCT_OBJECT_INFO_EX objectEx{};
    parseObjectInfoEx(bytes.data(), length, &objectEx);
    KRV_STRUCT_STORAGE_INFO storage{};
    parseStorageInfo(bytes.data(), length, &storage);
    uint32_t handles[16] = {};
    uint32_t count = 0;
    parseU32List(bytes.data(), length, handles, 16, &count);
    return 0;
}
