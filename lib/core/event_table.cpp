/*
 * Expands two fixed lists of id runs into flat row tables and looks ids up in them by linear scan.
 * Both resolveEventId and setEventRegistered first pick a table by the id's range, then find its
 * row, so they agree on the row. One sets an atomic flag beside the row; the other reads it to
 * choose between the id and its group. Rows stay unchanged once built, which leaves the flags as
 * the only shared state that changes, and no lock is taken.
 */
#include "core/event_table.h"

#include <array>
#include <atomic>
#include <vector>

namespace krv::core {
namespace {

constexpr uint32_t kOwn = 0;  // group written as the id itself

// Both ends are inclusive. The group need not lie inside the run: 0x05000011 is delivered as
// 0x05000010, which has no row itself.
struct Run {
    uint32_t first;
    uint32_t last;
    uint32_t group;  // kOwn: each id is its own group
};

// Runs of consecutive ids, in table order. Duplicated runs are intended: the first match wins.
constexpr Run kMainRuns[] = {
    {0x01000010, 0x01000016, 0x01000010}, {0x02000010, 0x0200001F, 0x02000010},
    {0x02000020, 0x02000022, 0x02000020}, {0x02000025, 0x02000025, 0x02000020},
    {0x02000030, 0x02000034, 0x02000030}, {0x02000040, 0x02000042, 0x02000040},
    {0x02000050, 0x02000055, 0x02000050}, {0x020001E0, 0x020001E3, 0x020001E0},
    {0x020001F0, 0x020001FA, 0x020001F0}, {0x02000060, 0x02000062, 0x02000060},
    {0x02000070, 0x02000079, 0x02000070}, {0x02000080, 0x02000088, 0x02000080},
    {0x020000E0, 0x020000E5, 0x020000E0}, {0x020000E7, 0x020000E7, 0x020000E0},
    {0x020000E9, 0x020000E9, 0x020000E0}, {0x020000E8, 0x020000E8, 0x020000E0},
    {0x020000EA, 0x020000EC, 0x020000E0}, {0x020000A0, 0x020000A6, 0x020000A0},
    {0x020000B0, 0x020000B2, 0x020000B0}, {0x06000010, 0x06000015, 0x06000010},
    {0x06000018, 0x0600001B, 0x06000010}, {0x08000010, 0x0800001A, 0x08000010},
    {0x08000090, 0x08000091, 0x08000090}, {0x080000A0, 0x080000A2, 0x080000A0},
    {0x080000B0, 0x080000B4, 0x080000B0}, {0x02000110, 0x0200011B, 0x02000110},
    {0x02000120, 0x02000124, 0x02000120}, {0x02000170, 0x02000173, 0x02000170},
    {0x12000010, 0x1200001B, 0x12000010}, {0x1200001D, 0x1200001D, 0x12000010},
    {0x1200001C, 0x1200001C, 0x12000010}, {0x1200001D, 0x1200001D, 0x12000010},
    {0x12000020, 0x12000027, 0x12000020}, {0x12010040, 0x12010041, 0x12010040},
    {0x12010043, 0x12010044, 0x12010040}, {0x120100A0, 0x120100A5, 0x120100A0},
    {0x02000050, 0x02000055, 0x02000050}, {0x02000120, 0x02000126, 0x02000120},
    {0x02000140, 0x02000141, 0x02000140}, {0x020001A0, 0x020001A1, 0x020001A0},
    {0x020001B0, 0x020001BC, 0x020001B0}, {0x020001C0, 0x020001C2, 0x020001C0},
    {0x020001D0, 0x020001D5, 0x020001D0}, {0x12800040, 0x12800042, kOwn},
    {0x12800110, 0x12800113, kOwn},       {0x15C00010, 0x15C00012, 0x15C00010},
    {0x1FF10000, 0x1FF10000, kOwn},       {0x10000000, 0x10000002, kOwn},
    {0x10000040, 0x10000043, kOwn},       {0x10000090, 0x10000090, kOwn},
    {0x10000080, 0x10000080, kOwn},       {0x0E000011, 0x0E000011, kOwn},
    {0x11000000, 0x11000000, kOwn},       {0x08000050, 0x08000052, 0x08000050},
    {0x08000070, 0x08000073, 0x08000070}, {0x08000090, 0x08000091, 0x08000090},
    {0x16000010, 0x16000011, 0x16000010}, {0x18000010, 0x18000011, 0x18000010},
    {0x05000011, 0x05000011, 0x05000010}, {0x07000011, 0x07000013, 0x07000010},
    {0x1FF20001, 0x1FF20001, kOwn},       {0x1FF20003, 0x1FF20003, kOwn},
    {0x12000070, 0x12000072, 0x12000070}, {0x0E000020, 0x0E000021, 0x0E000020},
    {0x020000C0, 0x020000C0, kOwn},       {kEventTableEnd, kEventTableEnd, kEventTableEnd},
};

// Ids in the gaps between these runs, such as 0x1001502D, have no row and resolve to nothing.
constexpr Run kPropertyRuns[] = {
    {0x10015001, 0x1001502C, kPropertyFirst},
    {0x1001D001, 0x1001D002, kPropertyFirst},
    {0x1001D102, 0x1001D110, kPropertyFirst},
    {kPropertyTableEnd, kPropertyTableEnd, kEventTableEnd},
};

// The two vectors run in parallel: registered[i] is the flag of rows[i], so both must keep the
// same length and order.
struct Table {
    std::vector<EventTagRow> rows;
    std::vector<std::atomic<bool>> registered;  // shared by all cameras

    template <size_t N>
    explicit Table(const Run (&runs)[N]) {
        for (const Run& run : runs) {
            // The inclusive test needs a last id below 0xFFFFFFFF, or the counter would wrap and
            // the loop would not end.
            for (uint32_t id = run.first; id <= run.last; ++id)
                rows.push_back({id, run.group == kOwn ? id : run.group});
        }
        // Atomics can't be copied or moved, so the vector can't grow row by row; it is made at its
        // final size, with each flag false.
        registered = std::vector<std::atomic<bool>>(rows.size());
    }

    // Index of the first row with `id` before the end row, or -1.
    long find(uint32_t id, uint32_t endId) const {
        for (size_t i = 0; i < rows.size(); ++i) {
            // Tested before the match, so a search for the end id itself gives -1 and not the end
            // row.
            if (rows[i].id == endId)
                return -1;
            if (rows[i].id == id)
                return static_cast<long>(i);
        }
        return -1;
    }
};

// Built on the first call, which the language makes safe between threads, and never deleted, so it
// outlives static destruction.
Table& mainTable() {
    static Table* t = new Table(kMainRuns);
    return *t;
}

Table& propertyTable() {
    static Table* t = new Table(kPropertyRuns);
    return *t;
}

bool isPropertyId(uint32_t id) {
    return id >= kPropertyFirst && id <= kPropertyLast;
}

}  // namespace

// Ids repeated by overlapping runs count once per run, so this can exceed the number of distinct
// ids.
size_t mainEventRowCount() {
    return mainTable().rows.size();
}
size_t propertyEventRowCount() {
    return propertyTable().rows.size();
}
// Returns a copy; an index at or past the row count throws std::out_of_range.
EventTagRow mainEventRow(size_t index) {
    return mainTable().rows.at(index);
}
EventTagRow propertyEventRow(size_t index) {
    return propertyTable().rows.at(index);
}

std::optional<uint32_t> resolveEventId(uint32_t id) {
    const bool property = isPropertyId(id);
    Table& table = property ? propertyTable() : mainTable();
    long row = table.find(id, property ? kPropertyTableEnd : kEventTableEnd);
    if (row < 0)
        return std::nullopt;
    // For example 0x02000012 gives 0x02000010 until its own flag is set, then 0x02000012.
    // Registering the group head changes nothing for the other ids.
    uint32_t delivery = table.registered[row].load() ? id : table.rows[row].group;
    if (delivery == 0)
        return std::nullopt;
    return delivery;
}

// The flag is not a count: after two registrations a single clear sends the id back to its group.
void setEventRegistered(uint32_t id, bool registered) {
    const bool property = isPropertyId(id);
    Table& table = property ? propertyTable() : mainTable();
    long row = table.find(id, property ? kPropertyTableEnd : kEventTableEnd);
    if (row >= 0)
        table.registered[row].store(registered);
}

}  // namespace krv::core
