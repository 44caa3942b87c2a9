// Where a camera that a search found goes in the found-camera table. The table's indices are
// the application's handles of found cameras, so an entry never moves: a camera found again
// under the same friendly name keeps its index, and a new one is appended while there is room.
// A secure entry is never lowered to plain, so a plain answer under a secure entry's name gets
// a plain entry of its own beside it.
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
    bool secure = false;
};

// Compares `friendlyName` (case-sensitively) with every entry that is not cleared; among the
// matches, the last one of the answer's kind wins. A secure answer goes to a secure entry, else
// to a plain one (which may then follow it); a plain answer goes only to a plain entry, else it
// is appended: were it given the last match whatever its kind, a plain entry appended beside a
// secure one would take the secure camera's next answer away from its paired entry.
// `entryAt(i)` gives the FoundEntryView of entry i < count. Each comparison is logged unless
// `quiet`.
template <class EntryAt>
FoundPlacement placeFoundCamera(uint32_t count, std::string_view friendlyName, bool answerSecure,
                                EntryAt&& entryAt, uint32_t capacity = kFoundTableCapacity,
                                bool quiet = false) {
    const uint32_t used = std::min(count, capacity);
    FoundPlacement placement;
    bool matched = false;     // an entry of the answer's kind
    bool matchedAny = false;  // any entry, for a secure answer with no secure entry
    FoundPlacement anyPlacement;
    const std::string name(friendlyName);
    for (uint32_t i = 0; i < used; ++i) {
        const FoundEntryView entry = entryAt(i);
        if (entry.cleared)
            continue;
        if (!quiet) {
            const std::string other(entry.friendlyName);
            Krv_lib_dbg_Printf("M-Search strcmp %s , %s\n", name.c_str(), other.c_str());
        }
        if (entry.friendlyName != friendlyName)
            continue;
        anyPlacement = {FoundPlacementKind::Refresh, i};
        matchedAny = true;
        if (entry.secure == answerSecure) {
            placement = {FoundPlacementKind::Refresh, i};
            matched = true;
        }
    }
    if (matched)
        return placement;
    if (answerSecure && matchedAny)
        return anyPlacement;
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
