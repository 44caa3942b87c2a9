// Helpers shared by the picture and movie settings' sources: a capability list's usable count,
// a support flag under the state's lock, and a record read from the current camera.
#pragma once

#include <QMutex>

#include <krvptpif.h>

#include <cstring>
#include <memory>

#include "adapter/device_adapter.h"

namespace karvotether::picture {

// The entries of a list that count: the camera's count, at most the list's 512.
inline int listedCount(const KRV_STRUCT_CAPA_ENUM_LIST& list) {
    return list.count < 512 ? int(list.count) : 512;
}

// Whether flag `feature` of `size` flags is set, read under `lock`.
inline DeviceAdapter::Ternary flagUnder(QMutex& lock, const bool* flags, int size, int feature) {
    QMutexLocker guard(&lock);
    return feature >= 0 && feature < size && flags[feature] ? DeviceAdapter::Ternary_True
                                                            : DeviceAdapter::Ternary_False;
}

// A zero-filled record read by `read` from the current camera under its lock; null when the
// library did not answer 1.
template <typename Record>
std::unique_ptr<Record> readCurrent(DeviceAdapter& adapter,
                                    uint8_t (*read)(Record*, const char*, int*)) {
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof *record);
    const uint8_t ok = adapter.callCamera(
        adapter.currentUuid(), [&](const char* uuid8) { return read(record.get(), uuid8, nullptr); });
    return ok == 1 ? std::move(record) : nullptr;
}

}  // namespace karvotether::picture
