// Helpers of capture control's hand-written members: the choice marking of a capability list
// and the index lookups. Private to app/capture/.
#pragma once

#include <QtGlobal>

#include <span>

#include "adapter/device_adapter.h"
#include "adapter/state/capture_state.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

// The camera value of an index (0 outside the table) and the index of a camera value (the
// first equal entry, -1 when none). Camera values of 16 bits are widened without sign.
inline quint32 cameraValueOf(std::span<const quint32> table, int index) {
    return tables::toCameraValue(table, index);
}
inline int indexOf(std::span<const quint32> table, quint32 value) {
    return tables::toIndex(table, value);
}

// One read of the current camera under its mutex: true when the library returned exactly 1.
template <typename V>
bool readCurrent(const DeviceAdapter& adapter, uint8_t (*read)(V*, const char*, int*), V& out) {
    return adapter.callCamera(adapter.currentUuid(),
                              [&](const char* u) { return read(&out, u, nullptr); }) == 1;
}

// Flags from the first `count` values of a capability list (at most 512): the first table
// entry equal to each; those values are copied into the value list; the count is the one
// reported. The list is read in place (its record is packed).
template <typename List>
Choices markedChoices(const List& list, std::span<const quint32> table) {
    Choices next;
    const int n = qBound(0, int(list.count), kValueListSize);
    for (int i = 0; i < n; ++i) {
        const quint32 value = list.values[i];
        next.values[size_t(i)] = int(value);
        const int index = indexOf(table, value);
        if (index >= 0 && size_t(index) < next.flags.size())
            next.flags[size_t(index)] = true;
    }
    next.count = list.count;
    return next;
}

}  // namespace karvotether
