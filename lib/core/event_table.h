// Maps a camera event id to the id under which it is delivered: the id itself once it has a
// registration of its own, else its group head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace krv::core {

constexpr uint32_t kEventTableEnd = 0xFF000000;
constexpr uint32_t kPropertyTableEnd = 0x1001FFFF;
constexpr uint32_t kPropertyFirst = 0x10010000;
constexpr uint32_t kPropertyLast = 0x1001FFFE;

struct EventTagRow {
    uint32_t id;
    uint32_t group;
};

// Row counts including the end row.
size_t mainEventRowCount();
size_t propertyEventRowCount();
EventTagRow mainEventRow(size_t index);
EventTagRow propertyEventRow(size_t index);

// The delivery id of `id`, or nothing when the id has no row (or resolves to 0).
std::optional<uint32_t> resolveEventId(uint32_t id);
// Marks or clears the row of `id` (the first matching row); an id without a row marks nothing.
void setEventRegistered(uint32_t id, bool registered);

}  // namespace krv::core
