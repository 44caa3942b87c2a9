// The setting-family engine. A family is one description: its main tag, how it is read (the
// operation, its parameter, strict or lenient walk, whether the response must be OK), where
// each item lands in the family's record, how an item is written back, and how the capability
// record is assembled from the camera's blob. The exported getters, setters, whole-record
// calls and capability queries are thin shims over the functions below
// (family_exports.inc), so a family is a description plus its records in the public header.
//
// Every family read takes a receive block of 1 MiB plus the family record: a camera's reply
// never has to fit the record, so a lenient walk can skip what it does not know. The
// transport cuts a longer reply to the block without telling, so a reply that fills the whole
// block counts as cut and fails with 0x40003 rather than reading later items as 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "api/items.h"
#include "krvptpif.h"

namespace krv::api {

constexpr uint32_t kOneMiB = 0x100000;

enum class WalkMode : uint8_t {
    Strict,   // an unknown tag or an item shorter than its slot fails the read
    Lenient,  // unknown tags are skipped; a short item fills its bytes, the rest stays zero
    LenientZeroMalformed,  // lenient, and a known item of length 0 reports 0x40003
};

enum class SlotLayout : uint8_t {
    Plain,          // one value, the bytes as they came
    SwappedHalves,  // a range limit: two halves, the record holds the high half first; a
                    // setter's first argument goes to the high half, a getter gives the low
                    // half first, so (a, b) written reads back as (b, a)
    InOrder,        // `parts` values in the order of the wire, first at value byte 0 (a
                    // slot of up to kMaxNumberSlot bytes: a date of five words)
    Bytes,          // a block of `width` bytes as they came (records, lists, tables)
};

// Takes an item into its slot's value bytes (`width` of them, zeroed) where the bytes cannot
// simply be copied: counts to bound, lists to spread. False refuses the item (the read fails).
using SlotStore = bool (*)(const ItemView& item, uint8_t* value, uint32_t width);

// The widest slot of numbers; wider slots are blocks of bytes.
constexpr uint32_t kMaxNumberSlot = 16;

// One item's place in the family record: {u32 tag, u32 length, value of `width` bytes}. The
// slot may be wider than its value (the space after it stays zero).
struct SlotDesc {
    uint32_t tag;
    uint16_t offset;  // of the slot's tag word in the record
    uint16_t width;   // value bytes kept, and the most a written slot may claim
    SlotLayout layout = SlotLayout::Plain;
    uint8_t parts = 1;         // values in the slot: 1; 2 for halves; 2 or 4 in order
    bool readsOwnTag = false;  // its getter reads with the item's own tag, not the family's
    SlotStore store = nullptr;  // instead of copying the value bytes (and of the strict walk's
                                // length check)
};

// Slots for `count` consecutive tags from `first`, each `width` value bytes, `stride` apart.
template <size_t N>
constexpr std::array<SlotDesc, N> consecutiveSlots(uint32_t first, uint8_t width, uint16_t stride) {
    std::array<SlotDesc, N> slots{};
    for (size_t i = 0; i < N; ++i)
        slots[i] =
            SlotDesc{.tag = first + uint32_t(i), .offset = uint16_t(i * stride), .width = width};
    return slots;
}

enum class Writer : uint8_t {
    None,          // read only
    SetRecInfo,    // 0x9403, parameter 1 = the item tag, response must be OK
    SetMovieInfo,  // 0x9409, as SetRecInfo
    InfoWriter,    // 0x9403, parameter 1 = 0 (the item names itself), the dispatcher's result
    SetupWriter,   // 0x940B, parameter 1 = 0, the dispatcher's result
    StreamWriter,  // 0x9415, parameter 1 = the item tag, response must be OK
};

enum class LogStyle : uint8_t {
    Fixed,   // "Enter <name>\r\n" (the Aperture family)
    Printf,  // "Enter %s \r\n"
    PrintfExitError,  // "Enter %s \r\n", on failure "Exit ERROR %d %s \r\n"
    None,             // the family's getters and setters log nothing
};

// Capability parsers a step can run.
enum class CapaParser : uint8_t {
    EnumListEntry,  // 16-bit list of an entry (whatever the type) and its current value
    EnumList,       // 16-bit list of entry 1, UINT16/UINT32 entries only
    EnumList32,     // 32-bit list of entry 1
    EntryList32,    // 32-bit list of an entry read in place, and its 32-bit current value
    Range,          // min/max/step of an entry
    CurrVal32,      // the 32-bit current value of entry 1 of 0x02000022
};

enum class OnFail : uint8_t {
    FailCall,  // the whole call returns 0 (what was filled stays)
    Continue,  // log, leave the block's flag 0, go on; the call still returns 1
};

struct CapaStep {
    CapaParser parser;
    uint32_t subTag;
    uint32_t entry = 1;  // entry id (EnumListEntry, EntryList32, Range)
    uint16_t offset;     // of the block (or value) in the capability record
    OnFail onFail = OnFail::Continue;
    int32_t currentOffset = -1;  // where the entry's own current value goes (-1: nowhere)
    uint8_t currentWidth = 2;
    int32_t flagOffset = -1;  // CurrVal32: where its valid flag goes (the blocks carry theirs)
    bool flagNeedsValues = false;  // lists: the valid flag only when the list holds a value
};

constexpr int8_t kWholeValue = -1;
constexpr int8_t kInAnyCase = -1;

// A value copied from the family record (read first) into the capability record.
struct CapaCopy {
    uint16_t capaOffset;
    uint32_t slotTag;
    int8_t part = kWholeValue;      // or the n-th value of the slot in getter order (0 first)
    uint8_t width = 2;              // bytes written into the capability record
    int8_t afterStep = kInAnyCase;  // made only when this step (index) succeeded
};

// Every capability record is zeroed first.
struct CapaDesc {
    uint32_t recordSize;
    bool preRead = false;  // run the family read first; its failure fails the call
    uint32_t blobAllocError = KRV_ERR_NO_BUFFER;  // code when the blob cannot be had (0: none)
    std::span<const CapaStep> steps = {};
    std::span<const CapaCopy> copies = {};
    int8_t firstStepError = 6;  // the number of the first step's "ERROR n" line
};

struct FamilyDesc {
    const char* name;
    uint32_t mainTag;
    uint32_t readTag = 0;  // the read's parameter when it is not the main tag
    uint16_t readOp = 0x9402;
    uint32_t recordSize;  // the family record the read fills
    WalkMode walk = WalkMode::Strict;
    bool requireOk = false;  // the read also requires response OK beyond the dispatcher's result
    Writer writer = Writer::SetRecInfo;
    uint32_t writerAllocError = 0;  // code when the item block cannot be had (0: none)
    LogStyle log = LogStyle::Printf;
    std::span<const SlotDesc> slots;
    const CapaDesc* capability = nullptr;
    // Unknown tags with all these bits set are skipped, even at length 0 (0: no such rule).
    uint32_t skipMask = 0;
    // Runs after every walk, whether it succeeded or not (defaults for slots left empty).
    void (*afterWalk)(uint8_t* record) = nullptr;
    uint32_t writeFailError = 0;  // the setters' code when the write fails (0: none)
    uint32_t readBlock = 0;  // the data-in block when it is not 1 MiB plus the record
};

// The data-in block of every family read.
constexpr uint32_t readBlockSize(const FamilyDesc& f) {
    return f.readBlock != 0 ? f.readBlock : kOneMiB + f.recordSize;
}
// The parameter of the family read.
constexpr uint32_t familyReadTag(const FamilyDesc& f) {
    return f.readTag != 0 ? f.readTag : f.mainTag;
}

const SlotDesc* findSlot(const FamilyDesc& family, uint32_t tag);

// Walks a reply into `record` (recordSize bytes) by the family's rules.
WalkResult walkFamilyReply(const FamilyDesc& family, const uint8_t* reply, uint32_t received,
                           uint8_t* record);

// The family's read routine: its operation with `param1` into `record` (recordSize bytes, which
// the caller zeroed or prepared). 1 on success. Sets no error code except 0x40003 for a reply
// that filled the block and, in the families that report it, for a known zero-length item.
uint32_t readFamily(const FamilyDesc& family, uint32_t param1, uint8_t* record,
                    const char* device_uuid);

// The value of a slot in `record`: the whole value (`part` kWholeValue) or its n-th part in
// getter order.
uint32_t slotValue(const SlotDesc& slot, const uint8_t* record, int part = kWholeValue);
// The value bytes a setter sends for `args` (one per part), by the slot's layout.
void slotBytes(const SlotDesc& slot, const int* args, uint8_t* out);

// The bodies of the exported functions. `name` is the export's name for the log. `outs` and
// `args` hold one pointer or value per part of the item (1, 2, 4 or 5).
uint8_t familyGetInts(const FamilyDesc& family, const char* name, uint32_t itemTag,
                      std::span<int* const> outs, const char* device_uuid, int* err);
uint8_t familyGetU16s(const FamilyDesc& family, const char* name, uint32_t itemTag,
                      std::span<unsigned short* const> outs, const char* device_uuid, int* err);
uint8_t familySet(const FamilyDesc& family, const char* name, uint32_t itemTag,
                  std::span<const int> args, const char* device_uuid, int* err);
// The first `size` value bytes of a slot, read into a zeroed record of the export's own.
uint8_t familyGetBytes(const FamilyDesc& family, const char* name, uint32_t itemTag, void* out,
                       size_t size, const char* device_uuid, int* err);
// The slot from its tag word (tag, length, value bytes; `size` at most 8 + its width), read
// into a zeroed record of the export's own.
uint8_t familyGetSlot(const FamilyDesc& family, const char* name, uint32_t itemTag, void* out,
                      size_t size, const char* device_uuid, int* err);
// Writes {tag, width, `size` bytes from `bytes`, zeros to the width}; `size` at most the
// slot's width.
uint8_t familySetBytes(const FamilyDesc& family, const char* name, uint32_t itemTag,
                       const void* bytes, size_t size, const char* device_uuid, int* err);
// The slot of a grouped family (five slots per kind, in group order): kind `kind`, group
// (`group` & 0xFF) % 5.
const SlotDesc* groupSlot(const FamilyDesc& family, uint32_t kind, uint32_t group);
// The whole family record, read into a zeroed record of the export's own and copied out on
// success.
uint8_t familyGetRecord(const FamilyDesc& family, const char* name, void* record,
                        const char* device_uuid, int* err);
// Reads with `readTag` (the family's own read parameter, or the caller's tag) into the
// caller's record, uncleared.
uint8_t familyGetInfo(const FamilyDesc& family, const char* name, void* record, uint32_t readTag,
                      const char* device_uuid, int* err);
// Writes the slot of `tag` of the caller's record with the length the record gives.
uint8_t familySetInfo(const FamilyDesc& family, const char* name, const void* record, uint32_t tag,
                      const char* device_uuid, int* err);
uint8_t familyGetCapability(const FamilyDesc& family, const char* name, void* record,
                            const char* device_uuid, int* err);

// Writes the slot of `tag` of `record` with the family's writer, the length taken from the
// record. 0 for a tag outside the family (no code), 0x10000 for a length above the slot's
// width; nothing is sent then.
uint32_t writeFamilySlot(const FamilyDesc& family, const uint8_t* record, uint32_t tag,
                         const char* device_uuid);

// Writes one item with the family's writer; 1 on success.
uint32_t writeFamilyItem(const FamilyDesc& family, const uint8_t* item, uint32_t length,
                         uint32_t tag, const char* device_uuid);

// Checks a description at compile time: slots inside the record, widths 1 to 8 split evenly
// into their parts, capability blocks inside their record, copies of known slots after steps
// that exist.
constexpr bool validFamily(const FamilyDesc& f) {
    for (const SlotDesc& s : f.slots) {
        if (s.layout == SlotLayout::Bytes) {
            if (s.width == 0 || s.parts != 1)
                return false;
        } else if (s.width == 0 || s.parts == 0 || s.width % s.parts != 0 ||
                   s.width > (s.layout == SlotLayout::InOrder ? kMaxNumberSlot : 8)) {
            return false;
        }
        if (uint32_t(s.offset) + kItemHeadSize + s.width > f.recordSize)
            return false;
        if (s.layout == SlotLayout::SwappedHalves && s.parts != 2)
            return false;
        if (s.layout == SlotLayout::Plain && s.parts != 1)
            return false;
    }
    if (f.capability != nullptr) {
        const CapaDesc& c = *f.capability;
        for (const CapaStep& step : c.steps) {
            uint32_t size =
                step.parser == CapaParser::EnumList32 || step.parser == CapaParser::EntryList32
                    ? sizeof(KRV_STRUCT_CAPA_ENUM_LIST32)
                : step.parser == CapaParser::Range     ? sizeof(KRV_STRUCT_CAPA_RANGE)
                : step.parser == CapaParser::CurrVal32 ? 4
                                                       : sizeof(KRV_STRUCT_CAPA_ENUM_LIST);
            if (step.offset + size > c.recordSize)
                return false;
            if (step.currentOffset >= 0 &&
                uint32_t(step.currentOffset) + step.currentWidth > c.recordSize)
                return false;
            if (step.flagOffset >= 0 && uint32_t(step.flagOffset) + 1 > c.recordSize)
                return false;
        }
        for (const CapaCopy& copy : c.copies) {
            if (copy.capaOffset + copy.width > c.recordSize)
                return false;
            if (copy.afterStep != kInAnyCase &&
                (copy.afterStep < 0 || size_t(copy.afterStep) >= c.steps.size()))
                return false;
            const SlotDesc* slot = nullptr;
            for (const SlotDesc& s : f.slots)
                slot = s.tag == copy.slotTag ? &s : slot;
            if (slot == nullptr || !c.preRead || copy.part >= int(slot->parts))
                return false;
        }
    }
    return f.recordSize > 0;
}

// GCC's undefined-behaviour instrumentation makes address comparisons non-constant, so that
// build skips the check; every other build makes it.
#ifdef KRV_UBSAN
#define KRV_CHECK_FAMILY(f) static_assert(true)
#else
#define KRV_CHECK_FAMILY(f) static_assert(validFamily(f))
#endif

}  // namespace krv::api
