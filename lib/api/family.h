// The setting-family engine. A family is one description: its main tag, how it is read (the
// operation, its parameter, the data-in block, strict or lenient walk, whether the response
// must be OK), where each item lands in the family's record, how an item is written back, and
// how the capability record is assembled from the camera's blob. The exported getters, setters
// and capability queries are thin shims over the functions below (family_exports.inc), so a
// family of the usual shape is a description plus its records in the public header.
#pragma once

#include <cstdint>
#include <span>

#include "api/items.h"
#include "krvptpif.h"

namespace krv::api {

enum class WalkMode : uint8_t {
    Strict,   // an unknown tag or an item shorter than its slot fails the read
    Lenient,  // unknown tags are skipped; a short item fills its bytes, the rest stays zero
    LenientZeroMalformed,  // lenient, and a known item of length 0 reports 0x40003
};

enum class SlotLayout : uint8_t {
    Plain,          // the value bytes as they came
    SwappedHalves,  // a pair: the record holds the high half first (range limits)
};

// One item's place in the family record: {u32 tag, u32 length, value of `width` bytes}.
struct SlotDesc {
    uint32_t tag;
    uint16_t offset;  // of the slot's tag word in the record
    uint8_t width;    // value bytes kept
    SlotLayout layout = SlotLayout::Plain;
};

enum class Writer : uint8_t {
    None,
    SetRecInfo,    // 0x9403, parameter 1 = the item tag, response must be OK
    SetMovieInfo,  // 0x9409, as SetRecInfo
    InfoWriter,    // 0x9403, parameter 1 = 0, the dispatcher's result
    SetupWriter,   // 0x940B, parameter 1 = 0, the dispatcher's result
};

enum class LogStyle : uint8_t {
    Fixed,   // "Enter <name>\r\n" (the Aperture family)
    Printf,  // "Enter %s \r\n"
};

// Capability parsers a step can run.
enum class CapaParser : uint8_t {
    EnumListEntry,  // 16-bit list of an entry (whatever the type) and its current value
    EnumList,       // 16-bit list of entry 1, UINT16/UINT32 entries only
    EnumList32,     // 32-bit list of entry 1
    Range,          // min/max/step of an entry
    CurrVal32,      // the 32-bit current value of entry 1 of 0x02000022
};

enum class OnFail : uint8_t {
    FailCall,  // the whole call returns 0 (what was filled stays)
    Continue,  // log, leave the block's flag 0, go on; the call still returns 1
};

// Which part of a slot's value: the whole value, or one half of a pair.
enum class SlotPart : uint8_t { Whole, Low, High };

// A value copied from the family record (read first) into the capability record.
struct CapaCopy {
    uint16_t capaOffset;
    uint32_t slotTag;
    SlotPart part = SlotPart::Whole;
    uint8_t width = 2;  // bytes written into the capability record
};

struct CapaStep {
    CapaParser parser;
    uint32_t subTag;
    uint32_t entry;   // entry id (1 for the entry-1 parsers)
    uint16_t offset;  // of the block (or value) in the capability record
    OnFail onFail;
    int32_t currentOffset = -1;  // EnumListEntry: where its u16 current value goes
    int32_t flagOffset = -1;     // CurrVal32: where its valid flag goes (the blocks carry theirs)
};

struct CapaDesc {
    uint32_t recordSize;
    bool zeroFirst;  // zero the caller's record before anything else
    bool preRead;    // run the family read first; its failure fails the call
    std::span<const CapaStep> steps;
    std::span<const CapaCopy> copies;  // after the steps, when the call succeeds
};

struct FamilyDesc {
    const char* name;
    uint32_t mainTag;
    uint16_t readOp;
    uint32_t readBlockSize;  // data-in block of the read
    uint32_t recordSize;     // the family record the read fills
    WalkMode walk;
    bool requireOk;  // the read also requires response OK beyond the dispatcher's result
    Writer writer;
    uint32_t writerAllocError;  // code when the item block cannot be had (0: none)
    LogStyle log;
    std::span<const SlotDesc> slots;
    const CapaDesc* capability;
};

const SlotDesc* findSlot(const FamilyDesc& family, uint32_t tag);

// Walks a reply into `record` (recordSize bytes) by the family's rules.
WalkResult walkFamilyReply(const FamilyDesc& family, const uint8_t* reply, uint32_t received,
                           uint8_t* record);

// The family's read routine: its operation with `param1` into `record` (recordSize bytes, which
// the caller zeroed or prepared). 1 on success. Sets no error code except 0x40003 for a known
// zero-length item in the families that report it.
uint32_t readFamily(const FamilyDesc& family, uint32_t param1, uint8_t* record,
                    const char* device_uuid);

// The u32 value of `part` of the slot's value in `record`.
uint32_t slotValue(const SlotDesc& slot, const uint8_t* record, SlotPart part = SlotPart::Whole);

// The bodies of the exported functions. `name` is the export's name for the log.
uint8_t familyGetValue(const FamilyDesc& family, const char* name, uint32_t readTag,
                       uint32_t itemTag, int* value, const char* device_uuid, int* err);
uint8_t familyGetValueU16(const FamilyDesc& family, const char* name, uint32_t readTag,
                          uint32_t itemTag, uint16_t* value, const char* device_uuid, int* err);
// first = the low half, second = the high half.
uint8_t familyGetRange(const FamilyDesc& family, const char* name, uint32_t readTag,
                       uint32_t itemTag, int* first, int* second, const char* device_uuid,
                       int* err);
// Sends {tag, width, the value's low bytes}.
uint8_t familySetValue(const FamilyDesc& family, const char* name, uint32_t itemTag, int value,
                       const char* device_uuid, int* err);
// Sends a pair: `first` in the high half, `second` in the low half.
uint8_t familySetRange(const FamilyDesc& family, const char* name, uint32_t itemTag, int first,
                       int second, const char* device_uuid, int* err);
uint8_t familyGetCapability(const FamilyDesc& family, const char* name, void* record,
                            const char* device_uuid, int* err);

// Writes one item with the family's writer; 1 on success.
uint32_t writeFamilyItem(const FamilyDesc& family, const uint8_t* item, uint32_t length,
                         uint32_t tag, const char* device_uuid);

// Checks a description at compile time: slots inside the record, widths 1 to 8, halves even.
constexpr bool validFamily(const FamilyDesc& f) {
    for (const SlotDesc& s : f.slots) {
        if (s.width == 0 || s.width > 8)
            return false;
        if (uint32_t(s.offset) + kItemHeadSize + s.width > f.recordSize)
            return false;
        if (s.layout == SlotLayout::SwappedHalves && s.width % 2 != 0)
            return false;
    }
    if (f.capability != nullptr) {
        const CapaDesc& c = *f.capability;
        for (const CapaStep& step : c.steps) {
            uint32_t size =
                step.parser == CapaParser::EnumList32  ? sizeof(KRV_STRUCT_CAPA_ENUM_LIST32)
                : step.parser == CapaParser::Range     ? sizeof(KRV_STRUCT_CAPA_RANGE)
                : step.parser == CapaParser::CurrVal32 ? 4
                                                       : sizeof(KRV_STRUCT_CAPA_ENUM_LIST);
            if (step.offset + size > c.recordSize)
                return false;
            if (step.currentOffset >= 0 && uint32_t(step.currentOffset) + 2 > c.recordSize)
                return false;
            if (step.flagOffset >= 0 && uint32_t(step.flagOffset) + 1 > c.recordSize)
                return false;
        }
        for (const CapaCopy& copy : c.copies) {
            if (copy.capaOffset + copy.width > c.recordSize)
                return false;
            bool known = false;
            for (const SlotDesc& s : f.slots)
                known = known || s.tag == copy.slotTag;
            if (!known || !c.preRead)
                return false;
        }
    }
    return f.readBlockSize >= f.recordSize;
}

// GCC's undefined-behaviour instrumentation makes address comparisons non-constant, so that
// build skips the check; every other build makes it.
#ifdef KRV_UBSAN
#define KRV_CHECK_FAMILY(f) static_assert(true)
#else
#define KRV_CHECK_FAMILY(f) static_assert(validFamily(f))
#endif

}  // namespace krv::api
