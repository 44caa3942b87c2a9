/*
 * Reads and writes groups of tagged device values, driven by the tables in a FamilyDesc rather
 * than by code for each value. A read sends the family's read operation, walks the {tag, length,
 * value} items of the reply and stores them in slots of a flat record, from which the getters take
 * numbers, bytes, a slot or the whole record. A write builds one item, or takes it from a record,
 * and passes it to the writer the family names. Capability calls fetch a separate blob and run a
 * table of parse steps over it. The error state is cleared after an exchange and set only
 * afterwards, so that order must stay.
 */
#include "api/family.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "api/capability.h"
#include "api/command_io.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

namespace krv::api {
namespace {

using core::exportFrame;
using core::fail;
using core::FrameLog;

constexpr uint8_t kValid = KRV_CAPA_VALID;

// The styles differ only in the text they print: Fixed has no space before the line end, the two
// Printf styles have one. A family with another style logs nothing here.
void logEnter(const FamilyDesc& f, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Enter %s\r\n", name);
    } else if (f.log == LogStyle::Printf || f.log == LogStyle::PrintfExitError) {
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
    }
}

void logExit(const FamilyDesc& f, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Exit %s\r\n", name);
    } else if (f.log == LogStyle::Printf || f.log == LogStyle::PrintfExitError) {
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
    }
}

// Stands in place of the exit line when a call fails after its argument checks. The number tells
// which stage failed, so it has to stay distinct within one export.
void logError(const FamilyDesc& f, int number, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Exit ERROR %d %s\r\n", number, name);
    } else if (f.log == LogStyle::Printf) {
        Krv_lib_dbg_Printf("ERROR %d %s \r\n", number, name);
    } else if (f.log == LogStyle::PrintfExitError) {
        Krv_lib_dbg_Printf("Exit ERROR %d %s \r\n", number, name);
    }
}

// The transport's codes of a failed read or write reach the caller through the last error
// only; the export's own `err` carries only what the export itself decided.
void keepTransportCodeOutOfErr() {
    core::clearCallError();
}

bool storeSlot(const SlotDesc& slot, const ItemView& item, uint8_t* record) {
    uint8_t* at = record + slot.offset;
    uint8_t* region = at + kItemHeadSize;
    if (slot.store != nullptr) {
        // The store function fills a temporary, so an item it refuses leaves the slot in the
        // record as it was.
        std::vector<uint8_t> value(slot.width, 0);
        if (!slot.store(item, value.data(), slot.width))
            return false;
        putU32(at, item.tag);
        putU32(at + 4, item.length);
        std::memcpy(region, value.data(), slot.width);
        return true;
    }
    putU32(at, item.tag);
    putU32(at + 4, item.length);
    if (slot.layout == SlotLayout::Bytes) {
        // Clearing first keeps the tail zero when the item is shorter than the slot, also if an
        // earlier item with the same tag was longer.
        std::memset(region, 0, slot.width);
        std::memcpy(region, item.value, std::min<uint32_t>(item.length, slot.width));
        return true;
    }
    // Number slots go through this zeroed buffer, so slot.width must not exceed kMaxNumberSlot. A
    // short item is padded with zeros before the halves are swapped: 2 bytes for a 4-byte
    // SwappedHalves slot end up in the second half of the region, and the first half is zero.
    uint8_t value[kMaxNumberSlot] = {};
    std::memcpy(value, item.value, std::min<uint32_t>(item.length, slot.width));
    // The record holds the second half of the value first. Item bytes 01 00 02 00 are stored as 02
    // 00 01 00, the order slotValue relies on.
    if (slot.layout == SlotLayout::SwappedHalves) {
        const uint32_t half = slot.width / 2u;
        std::memcpy(region, value + half, half);
        std::memcpy(region + half, value, half);
    } else {
        std::memcpy(region, value, slot.width);
    }
    return true;
}

// Runs an export body without the frame's own logging, since the bodies print their enter, exit
// and error lines in the family's style.
template <typename Body>
uint8_t shim(const char* name, int* err, Body&& body) {
    return exportFrame(name, err, std::forward<Body>(body), FrameLog::None);
}

// Reads the family into a fresh record and returns it, or an empty vector on failure.
std::vector<uint8_t> readRecord(const FamilyDesc& f, uint32_t readTag, const char* device_uuid) {
    std::vector<uint8_t> record(f.recordSize, 0);
    if (readFamily(f, readTag, record.data(), device_uuid) != 1)
        record.clear();
    return record;
}

// The 32-bit list of an entry and its current value, read straight from the entry.
bool entryList32(const CapaStep& step, const TagCapabilityBlob& blob, const TagCapabilityHead& head,
                 uint8_t* record) {
    uint32_t position = 0;
    TagCapabilityHead blockHead;
    TagCapabilityEntry entry;
    // Each lookup feeds the next: the position of the sub tag, the head found there, then the
    // entry inside that block. Nothing is written to the record until all three succeed.
    if (!Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(blob, step.subTag, &head, &position) ||
        !Krv_func_tag_capa_Copy_Head(blob, position, &blockHead) ||
        !Krv_func_tag_capa_Decode_Entry(blob, position, &blockHead, step.entry, &entry))
        return false;
    KRV_STRUCT_CAPA_ENUM_LIST32 list;
    std::memcpy(&list, record + step.offset, sizeof list);
    // The count is bounded by the announced number, by the room in the list and by the whole
    // 4-byte values the entry has. With enumCount 10 and enumBytes 14, three values are read and
    // the last two bytes are ignored.
    const uint32_t n = std::min<uint32_t>({entry.enumCount, kCapaMaxValues, entry.enumBytes / 4u});
    list.count = uint16_t(n);
    for (uint32_t i = 0; i < n; ++i)
        list.values[i] = getU32(blob.data + entry.enumPosition + uint64_t(i) * 4);
    list.valid = kValid;
    std::memcpy(record + step.offset, &list, sizeof list);
    if (step.currentOffset >= 0)
        putU32(record + step.currentOffset, entry.current);
    return true;
}

// Runs one parse step of a capability table and writes its result at step.offset. The parsers work
// on a local copy that goes back only on success, so a failed step leaves the record unchanged.
// The copies are made with memcpy, so the offset in the byte record needs no alignment.
bool runStep(const CapaStep& step, const TagCapabilityBlob& blob, const TagCapabilityHead& head,
             uint8_t* record) {
    uint8_t* at = record + step.offset;
    switch (step.parser) {
        case CapaParser::EnumListEntry:
        case CapaParser::EnumList: {
            // Start from what the record holds, as the parsers write into it in place.
            KRV_STRUCT_CAPA_ENUM_LIST list;
            std::memcpy(&list, at, sizeof list);
            uint16_t current = 0;
            bool ok =
                step.parser == CapaParser::EnumList
                    ? Krv_func_tag_capa_Get_Enum_List_from_buf(blob, &head, step.subTag, &list)
                    : Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(blob, &head, step.subTag,
                                                                     step.entry, &list, &current);
            if (!ok)
                return false;
            // With flagNeedsValues set, an empty list is still stored, but its valid flag keeps
            // the value the record had.
            if (!step.flagNeedsValues || list.count > 0)
                list.valid = kValid;
            std::memcpy(at, &list, sizeof list);
            // A negative offset means the capability has no place for the current value. Only the
            // EnumListEntry parser fills `current`; after EnumList it is still 0.
            if (step.currentOffset >= 0)
                putU16(record + step.currentOffset, current);
            return true;
        }
        case CapaParser::EnumList32: {
            KRV_STRUCT_CAPA_ENUM_LIST32 list;
            std::memcpy(&list, at, sizeof list);
            if (!Krv_func_tag_capa_Get_Enum_List32_from_buf(blob, &head, step.subTag, &list))
                return false;
            list.valid = kValid;
            std::memcpy(at, &list, sizeof list);
            return true;
        }
        case CapaParser::EntryList32:
            return entryList32(step, blob, head, record);
        case CapaParser::Range: {
            KRV_STRUCT_CAPA_RANGE range;
            std::memcpy(&range, at, sizeof range);
            if (!Krv_func_tag_capa_Get_Range_from_buf(blob, &head, step.subTag, step.entry, &range))
                return false;
            range.valid = kValid;
            std::memcpy(at, &range, sizeof range);
            return true;
        }
        case CapaParser::CurrVal32: {
            uint32_t current = 0;
            if (!Krv_func_tag_capa_Get_CurrVal_from_buf(blob, &head, &current))
                return false;
            putU32(at, current);
            if (step.flagOffset >= 0)
                record[step.flagOffset] = kValid;
            return true;
        }
    }
    return false;
}

// Carries a value of the family record over into the capability record. The table must name a slot
// that exists in this family, and `info` must be a record already read, so a capability with
// copies has to set preRead.
void runCopy(const FamilyDesc& f, const CapaCopy& copy, const uint8_t* info, uint8_t* record) {
    const uint32_t value = slotValue(*findSlot(f, copy.slotTag), info, copy.part);
    uint8_t* at = record + copy.capaOffset;
    if (copy.width == 4) {
        putU32(at, value);
    } else {
        putU16(at, uint16_t(value));
    }
}

}  // namespace

// Returns the first slot with this tag, so in a table with duplicate tags the later ones are not
// reached through here. Null means the family has no such slot.
const SlotDesc* findSlot(const FamilyDesc& family, uint32_t tag) {
    for (const SlotDesc& slot : family.slots) {
        if (slot.tag == tag)
            return &slot;
    }
    return nullptr;
}

WalkResult walkFamilyReply(const FamilyDesc& f, const uint8_t* reply, uint32_t received,
                           uint8_t* record) {
    // A tag is masked when it has all bits of skipMask and no slot of its own. With a mask of
    // 0x30, tag 0x31 is masked and 0x21 is not; a mask of 0 turns this off.
    auto masked = [&](uint32_t tag) {
        return f.skipMask != 0 && (tag & f.skipMask) == f.skipMask && findSlot(f, tag) == nullptr;
    };
    const WalkResult walk = walkItemsAllowingEmpty(reply, received, masked, [&](const ItemView& item) {
        const SlotDesc* slot = findSlot(f, item.tag);
        // An unknown tag is passed over in the lenient modes. In Strict mode it is refused unless
        // it is masked.
        if (slot == nullptr)
            return f.walk != WalkMode::Strict || masked(item.tag);
        // Strict mode also refuses an item shorter than its slot, while the other modes let
        // storeSlot pad it with zeros. Slots with a store function judge the length themselves.
        if (slot->store == nullptr && item.length < slot->width && f.walk == WalkMode::Strict)
            return false;
        return storeSlot(*slot, item, record);
    });
    // Runs whether or not the walk succeeded, so the hook must cope with a record that is only
    // partly filled.
    if (f.afterWalk != nullptr)
        f.afterWalk(record);
    return walk;
}

// Returns 1 on success and 0 on failure. The record is not cleared here: slots without an item in
// the reply keep what they held, and a walk that fails midway leaves the slots stored so far.
// Callers that need a clean result pass a zeroed record, as readRecord does.
uint32_t readFamily(const FamilyDesc& f, uint32_t param1, uint8_t* record,
                    const char* device_uuid) {
    if (record == nullptr)
        return 0;
    // Only the `received` bytes of the reply are walked.
    Block in(readBlockSize(f), Block::Uncleared{});
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(f.readOp, {param1}), in, device_uuid);
    // Has to come before the setError calls below, or the malformed-reply code would be wiped
    // along with the transport's.
    keepTransportCodeOutOfErr();
    if (!ex.sent || !ex.ok)
        return 0;
    if (f.requireOk && ex.code() != core::kRspOk)
        return 0;
    // A reply that exactly fills the block is refused too, so readBlockSize must be larger than
    // the longest valid reply. With a block of 1024 bytes, 1023 received bytes are walked and 1024
    // are an error.
    if (ex.received >= in.size()) {
        // The transport may have cut it: what would follow is unknown, not zero.
        Krv_lib_dbg_Printf("ERROR reply fills the block of %u bytes %s \r\n", unsigned(in.size()),
                           f.name);
        core::setError(KRV_ERR_MALFORMED_REPLY);
        return 0;
    }
    WalkResult walk = walkFamilyReply(f, in.data(), ex.received, record);
    if (walk.ok())
        return 1;
    // An empty item counts as a malformed reply only in this mode and only for a tag the family
    // has a slot for. Other failed walks return 0 without setting a code here.
    if (walk.stop == WalkStop::ZeroLength && f.walk == WalkMode::LenientZeroMalformed &&
        findSlot(f, walk.tag) != nullptr) {
        core::setError(KRV_ERR_MALFORMED_REPLY);
    }
    return 0;
}

// Reads a number back from a stored slot, either one part or, with kWholeValue, the whole. It
// expects the layout storeSlot leaves, so the two must change together.
uint32_t slotValue(const SlotDesc& slot, const uint8_t* record, int part) {
    const uint8_t* region = record + slot.offset + kItemHeadSize;
    const uint32_t partWidth = slot.width / slot.parts;
    switch (slot.layout) {
        case SlotLayout::SwappedHalves: {
            const uint32_t high = loadWidth(region, partWidth);
            const uint32_t low = loadWidth(region + partWidth, partWidth);
            if (part == 1)
                return high;
            if (part == 0)
                return low;
            // Joins the parts with part 0 in the low bits: for a region of 02 00 01 00, part 0 is
            // 1, part 1 is 2 and the whole is 0x00020001. Parts wider than 2 bytes do not fit
            // together in 32 bits, so the whole is then the low part alone.
            return partWidth <= 2 ? low | high << (8 * partWidth) : low;
        }
        case SlotLayout::InOrder:
            // Part 3 of an 8-byte slot with four parts is bytes 6 and 7. A negative part leaves
            // the switch and reads the slot as one number.
            if (part >= 0)
                return loadWidth(region + part * partWidth, partWidth);
            break;
        case SlotLayout::Plain:
        case SlotLayout::Bytes:
            break;
    }
    // Widths of 3 or above 4 are read as four bytes from the start of the region, so a wide slot
    // gives only its first 32 bits.
    return slot.width <= 4 && slot.width != 3 ? loadWidth(region, slot.width) : getU32(region);
}

void slotBytes(const SlotDesc& slot, const int* args, uint8_t* out) {
    const uint32_t partWidth = slot.width / slot.parts;
    auto put = [&](uint8_t* at, int value, uint32_t width) {
        uint8_t bytes[4];
        putU32(bytes, uint32_t(value));  // only the part's width of it goes out
        std::memcpy(at, bytes, std::min(width, 4u));
    };
    switch (slot.layout) {
        case SlotLayout::Plain:
        case SlotLayout::Bytes:
            put(out, args[0], slot.width);
            break;
        case SlotLayout::SwappedHalves:
            // Outgoing halves follow the order of the record, part 1 first, which is also what
            // writeFamilySlot sends. Arguments 1 and 2 for a 4-byte slot become 02 00 01 00.
            put(out, args[1], partWidth);
            put(out + partWidth, args[0], partWidth);
            break;
        case SlotLayout::InOrder:
            for (uint32_t i = 0; i < slot.parts; ++i)
                put(out + i * partWidth, args[i], partWidth);
            break;
    }
}

// Sends one complete item, head included, and returns 1 when the writer succeeded; callers compare
// with exactly 1. `length` counts the 8 head bytes as well. The family's writer decides whether
// the tag also travels as an operation parameter.
uint32_t writeFamilyItem(const FamilyDesc& f, const uint8_t* item, uint32_t length, uint32_t tag,
                         const char* device_uuid) {
    uint32_t result = 0;
    switch (f.writer) {
        case Writer::None:
            return 0;
        case Writer::SetRecInfo:
            result = Krv_lib_ptpif_KrvExt_SetRecInfo(item, length, tag, device_uuid);
            break;
        case Writer::SetMovieInfo:
            result = Krv_lib_ptpif_KrvExt_SetMovieInfo(item, length, tag, device_uuid);
            break;
        case Writer::StreamWriter: {
            Block block(length);
            if (!block)
                return 0;
            std::memcpy(block.data(), item, length);
            result = exchangeOut(Operation(0x9415, {tag}), block.data(), length, device_uuid).r2()
                         ? 1
                         : 0;
            break;
        }
        case Writer::InfoWriter:
        // Both operations get 0 as their parameter, so the device can learn the tag only from the
        // item head.
        case Writer::SetupWriter: {
            const uint16_t op = f.writer == Writer::InfoWriter ? 0x9403 : 0x940B;
            result = exchangeOut(Operation(op, {0}), item, length, device_uuid).r1() ? 1 : 0;
            break;
        }
    }
    keepTransportCodeOutOfErr();
    return result;
}

// Sends a slot of a caller's record with the length noted in its head, not the slot's full width.
// A 4-byte slot with length 2 goes out as 10 bytes, and length 0 sends the bare head.
uint32_t writeFamilySlot(const FamilyDesc& f, const uint8_t* record, uint32_t tag,
                         const char* device_uuid) {
    if (record == nullptr)
        return 0;
    const SlotDesc* slot = findSlot(f, tag);
    if (slot == nullptr)
        return 0;
    const uint8_t* at = record + slot->offset;
    const uint32_t length = getU32(at + 4);
    // Never more than the slot holds: the rest would come from outside the caller's record.
    if (length > slot->width) {
        core::setError(KRV_ERR_BAD_ARGUMENT);
        return 0;
    }
    Block item(kItemHeadSize + length);
    if (!item) {
        // A writerAllocError of 0 means the family reports a failed allocation without a code.
        if (f.writerAllocError != 0)
            core::setError(f.writerAllocError);
        return 0;
    }
    std::memcpy(item.data(), at, kItemHeadSize + length);
    return writeFamilyItem(f, item.data(), kItemHeadSize + length, slot->tag, device_uuid);
}

namespace {

// The getters' body: check, read the family, hand the slot to `deliver`.
template <typename Deliver>
uint8_t getSlot(const FamilyDesc& f, const char* name, uint32_t itemTag, size_t values,
                bool pointersGiven, const char* device_uuid, int* err, Deliver&& deliver) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        // The caller may ask for one number, the whole slot, or for one number per part. For a
        // slot of two parts, one or two outputs are accepted and three are refused before anything
        // is sent.
        if (!pointersGiven || slot == nullptr || (values != 1 && values != slot->parts))
            return fail(KRV_ERR_BAD_ARGUMENT);
        std::vector<uint8_t> record =
            readRecord(f, slot->readsOwnTag ? slot->tag : familyReadTag(f), device_uuid);
        if (record.empty()) {
            logError(f, 1, name);
            return false;
        }
        // Outputs are written only after the read has succeeded, so a failed call leaves the
        // caller's variables untouched.
        for (size_t i = 0; i < values; ++i)
            deliver(i, slotValue(*slot, record.data(), values == 1 ? kWholeValue : int(i)));
        logExit(f, name);
        return true;
    });
}

template <typename T>
bool allGiven(std::span<T* const> outs) {
    return std::all_of(outs.begin(), outs.end(), [](T* p) { return p != nullptr; });
}

}  // namespace

uint8_t familyGetInts(const FamilyDesc& f, const char* name, uint32_t itemTag,
                      std::span<int* const> outs, const char* device_uuid, int* err) {
    return getSlot(f, name, itemTag, outs.size(), allGiven(outs), device_uuid, err,
                   [&](size_t i, uint32_t value) { *outs[i] = int(value); });
}

uint8_t familyGetU16s(const FamilyDesc& f, const char* name, uint32_t itemTag,
                      std::span<unsigned short* const> outs, const char* device_uuid, int* err) {
    // Each number is cut to 16 bits, so a single output for a slot of two 2-byte parts receives
    // part 0 only.
    return getSlot(f, name, itemTag, outs.size(), allGiven(outs), device_uuid, err,
                   [&](size_t i, uint32_t value) { *outs[i] = uint16_t(value); });
}

namespace {

// Sends the item of `slot` at its full width, its value bytes filled by `fill`; the body of
// the setters.
template <typename Fill>
bool sendSlotItem(const FamilyDesc& f, const char* name, const SlotDesc& slot, Fill&& fill,
                  const char* device_uuid) {
    // Unlike writeFamilySlot, the setters send the slot's full width, also when the caller gave
    // fewer bytes.
    const uint32_t length = kItemHeadSize + slot.width;
    Block item(length);
    if (!item) {
        if (f.writerAllocError != 0)
            core::setError(f.writerAllocError);
        logError(f, 1, name);
        return false;
    }
    putU32(item.data(), slot.tag);
    putU32(item.data() + 4, slot.width);
    fill(item.data() + kItemHeadSize);
    const bool ok = writeFamilyItem(f, item.data(), length, slot.tag, device_uuid) == 1;
    if (ok) {
        logExit(f, name);
    } else {
        logError(f, 2, name);
        // Set after writeFamilyItem has cleared the error state; done earlier, the family's code
        // would be lost.
        if (f.writeFailError != 0)
            core::setError(f.writeFailError);
    }
    return ok;
}

}  // namespace

uint8_t familySet(const FamilyDesc& f, const char* name, uint32_t itemTag,
                  std::span<const int> args, const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        if (slot == nullptr || args.size() != slot->parts)
            return fail(KRV_ERR_BAD_ARGUMENT);
        return sendSlotItem(
            f, name, *slot, [&](uint8_t* value) { slotBytes(*slot, args.data(), value); },
            device_uuid);
    });
}

namespace {

// Reads the family and copies `size` bytes of the slot of `itemTag` from `skip` bytes into
// it: its value bytes (skip 8), or the whole slot with its tag and length (skip 0).
uint8_t copySlot(const FamilyDesc& f, const char* name, uint32_t itemTag, uint32_t skip,
                 void* out, size_t size, const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        // The limit includes the head: for a 4-byte slot up to 12 bytes can be copied with skip 0
        // and up to 4 with skip 8. A smaller size is allowed and copies just the beginning.
        if (out == nullptr || slot == nullptr || size + skip > kItemHeadSize + slot->width)
            return fail(KRV_ERR_BAD_ARGUMENT);
        std::vector<uint8_t> record =
            readRecord(f, slot->readsOwnTag ? slot->tag : familyReadTag(f), device_uuid);
        if (record.empty()) {
            logError(f, 1, name);
            return false;
        }
        std::memcpy(out, record.data() + slot->offset + skip, size);
        logExit(f, name);
        return true;
    });
}

}  // namespace

// The bytes come as the record stores them, so a SwappedHalves slot is delivered with its halves
// already exchanged. A caller who wants the number should use familyGetInts.
uint8_t familyGetBytes(const FamilyDesc& f, const char* name, uint32_t itemTag, void* out,
                       size_t size, const char* device_uuid, int* err) {
    return copySlot(f, name, itemTag, kItemHeadSize, out, size, device_uuid, err);
}

uint8_t familyGetSlot(const FamilyDesc& f, const char* name, uint32_t itemTag, void* out,
                      size_t size, const char* device_uuid, int* err) {
    return copySlot(f, name, itemTag, 0, out, size, device_uuid, err);
}

uint8_t familySetBytes(const FamilyDesc& f, const char* name, uint32_t itemTag,
                       const void* bytes, size_t size, const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        if (bytes == nullptr || slot == nullptr || size > slot->width)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // A size below the slot's width leaves the remaining value bytes at the zeros the block
        // starts with.
        return sendSlotItem(
            f, name, *slot, [&](uint8_t* value) { std::memcpy(value, bytes, size); },
            device_uuid);
    });
}

// Finds a slot by position, not by tag, so the table must list five slots for each kind, in group
// order. Only the low byte of the group counts, modulo 5: kind 2 with group 0x107 gives 10 + 7 % 5
// = 12. An index past the table gives null.
const SlotDesc* groupSlot(const FamilyDesc& f, uint32_t kind, uint32_t group) {
    const size_t index = 5 * size_t(kind) + (group & 0xFF) % 5;
    return index < f.slots.size() ? &f.slots[index] : nullptr;
}

// `out` must have room for f.recordSize bytes. It is filled from a temporary record, so on failure
// it keeps its old content.
uint8_t familyGetRecord(const FamilyDesc& f, const char* name, void* out,
                        const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        if (out == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        std::vector<uint8_t> record = readRecord(f, familyReadTag(f), device_uuid);
        if (record.empty()) {
            logError(f, 1, name);
            return false;
        }
        std::memcpy(out, record.data(), record.size());
        logExit(f, name);
        return true;
    });
}

// Reads straight into the caller's record with a tag the caller chooses. In contrast to
// familyGetRecord, old content stays in slots the reply does not mention, and a failed call may
// have changed some slots.
uint8_t familyGetInfo(const FamilyDesc& f, const char* name, void* record, uint32_t readTag,
                      const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        if (record == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        const bool ok = readFamily(f, readTag, static_cast<uint8_t*>(record), device_uuid) == 1;
        if (ok) {
            logExit(f, name);
        } else {
            logError(f, 1, name);
        }
        return ok;
    });
}

uint8_t familySetInfo(const FamilyDesc& f, const char* name, const void* record, uint32_t tag,
                      const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        if (record == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        const bool ok =
            writeFamilySlot(f, static_cast<const uint8_t*>(record), tag, device_uuid) == 1;
        if (ok) {
            logExit(f, name);
        } else {
            logError(f, 1, name);
        }
        return ok;
    });
}

// Fills a capability record from the blob of the family's main tag. The output is zeroed once the
// arguments pass, so a later failure leaves zeros or the results of the steps done so far. The
// enter line is logged only after the checks and the first allocation, and errors before it have
// their own text.
uint8_t familyGetCapability(const FamilyDesc& f, const char* name, void* out,
                            const char* device_uuid, int* err) {
    return exportFrame(
        name, err,
        [&] {
            if (out == nullptr || f.capability == nullptr) {
                Krv_lib_dbg_Printf("ERROR 1 %s \r\n", name);
                return fail(KRV_ERR_BAD_ARGUMENT);
            }
            const CapaDesc& c = *f.capability;
            uint8_t* record = static_cast<uint8_t*>(out);
            std::memset(record, 0, c.recordSize);
            Block head(kCapaHeadBufferSize);
            if (!head) {
                Krv_lib_dbg_Printf("ERROR 0 %s \r\n", name);
                return false;
            }
            logEnter(f, name);

            std::vector<uint8_t> info;
            // The current values are needed only for the copies, so a family without them can skip
            // this exchange.
            if (c.preRead) {
                info = readRecord(f, familyReadTag(f), device_uuid);
                if (info.empty()) {
                    Krv_lib_dbg_Printf("ERROR 2 %s \r\n", name);
                    return false;
                }
            }
            const std::optional<FetchedCapability> fetched =
                fetchCapability(f.mainTag, head.data(), c.blobAllocError, name, device_uuid);
            if (!fetched)
                return false;
            const TagCapabilityBlob view = fetched->view();
            const TagCapabilityHead& blobHead = fetched->head;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const CapaStep& step = c.steps[i];
                if (!runStep(step, view, blobHead, record)) {
                    // The logged number identifies the step: with firstStepError 3, a failure of
                    // the third step is logged as 5. Adding a step in the middle of the table
                    // shifts the numbers after it.
                    const int number = int(c.firstStepError + i);
                    if (f.log == LogStyle::PrintfExitError) {
                        Krv_lib_dbg_Printf("ERROR %d %s \r\n", number, name);
                    } else {
                        logError(f, number, name);
                    }
                    if (step.onFail == OnFail::FailCall)
                        return false;
                    // A tolerated failure leaves this step's fields as they were and also skips
                    // the copies tied to it.
                    continue;
                }
                // Runs after the step has stored its result, so a copy to the same place replaces
                // the parsed value.
                for (const CapaCopy& copy : c.copies) {
                    if (copy.afterStep == int(i))
                        runCopy(f, copy, info.data(), record);
                }
            }
            // These copies do not depend on any single step and come last, so they win over what
            // the steps wrote. A step that ends the call returns before they are reached.
            for (const CapaCopy& copy : c.copies) {
                if (copy.afterStep == kInAnyCase)
                    runCopy(f, copy, info.data(), record);
            }
            logExit(f, name);
            return true;
        },
        FrameLog::None);
}

}  // namespace krv::api
