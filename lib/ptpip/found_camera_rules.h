// Where a camera that a search found goes in the found-camera table. The table's indices are
// the application's handles of found cameras, so an entry never moves: a camera found again
// under the same friendly name keeps its index, and a new one is appended while there is room.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/debug_log.h"

namespace krv::ptpip {

constexpr uint32_t kFoundTableCapacity = 512;

enum class FoundPlacementKind {
    Refresh,  // an entry with the same friendly name: keep its index, update its address
    Append,   // a new entry at the end
    Full,     // no room: the camera is dropped
};

struct FoundPlacement {
    FoundPlacementKind kind = FoundPlacementKind::Full;
    uint32_t index = 0;
};

struct FoundEntryView {
    bool cleared = false;  // zeroed when its camera was lost; matches nothing
    std::string_view friendlyName;
};

// Compares `friendlyName` (case-sensitively) with every entry that is not cleared; the last
// match wins. `entryAt(i)` gives the FoundEntryView of entry i < count. Each comparison is
// logged unless `quiet`.
template <class EntryAt>
FoundPlacement placeFoundCamera(uint32_t count, std::string_view friendlyName, EntryAt&& entryAt,
                                uint32_t capacity = kFoundTableCapacity, bool quiet = false) {
    const uint32_t used = std::min(count, capacity);
    FoundPlacement placement;
    bool matched = false;
    const std::string name(friendlyName);
    for (uint32_t i = 0; i < used; ++i) {
        const FoundEntryView entry = entryAt(i);
        if (entry.cleared)
            continue;
        if (!quiet) {
            const std::string other(entry.friendlyName);
            Krv_lib_dbg_Printf("M-Search strcmp %s , %s\n", name.c_str(), other.c_str());
        }
        if (entry.friendlyName == friendlyName) {
            placement = {FoundPlacementKind::Refresh, i};
            matched = true;
        }
    }
    if (matched)
        return placement;
    if (used >= capacity) {
        Krv_lib_dbg_Printf("M-Search table full (%u), %s dropped\n", capacity, name.c_str());
        return {FoundPlacementKind::Full, 0};
    }
    return {FoundPlacementKind::Append, used};
}

// Whether an entry found again takes the new answer's address and secure flag. A search answer
// and the description it names prove nothing: a plain entry follows its camera wherever it
// goes (and may become secure), but a secure entry never becomes plain, and moves to another
// host only when that host passed a handshake against the entry's pinned certificate.
inline bool refreshFollows(bool entrySecure, bool answerSecure, bool sameHost, bool pinVerified) {
    if (!entrySecure)
        return true;
    return answerSecure && (sameHost || pinVerified);
}

}  // namespace krv::ptpip
