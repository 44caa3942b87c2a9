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

void logEnter(const FamilyDesc& f, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Enter %s\r\n", name);
    } else {
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
    }
}

void logExit(const FamilyDesc& f, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Exit %s\r\n", name);
    } else {
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
    }
}

void logError(const FamilyDesc& f, int number, const char* name) {
    if (f.log == LogStyle::Fixed) {
        Krv_lib_dbg_Printf("Exit ERROR %d %s\r\n", number, name);
    } else {
        Krv_lib_dbg_Printf("ERROR %d %s \r\n", number, name);
    }
}

// The transport's codes of a failed read or write reach the caller through the last error
// only; the export's own `err` carries only what the export itself decided.
void keepTransportCodeOutOfErr() {
    core::clearCallError();
}

void storeSlot(const SlotDesc& slot, const ItemView& item, uint8_t* record) {
    uint8_t value[8] = {};
    std::memcpy(value, item.value, std::min<uint32_t>(item.length, slot.width));
    uint8_t* at = record + slot.offset;
    putU32(at, item.tag);
    putU32(at + 4, item.length);
    uint8_t* region = at + kItemHeadSize;
    if (slot.layout == SlotLayout::SwappedHalves) {
        const uint32_t half = slot.width / 2u;
        std::memcpy(region, value + half, half);
        std::memcpy(region + half, value, half);
    } else {
        std::memcpy(region, value, slot.width);
    }
}

template <typename Body>
uint8_t shim(const char* name, int* err, Body&& body) {
    return exportFrame(name, err, std::forward<Body>(body), FrameLog::None);
}

// Reads the family into a fresh record and returns it, or an empty vector on failure.
std::vector<uint8_t> readRecord(const FamilyDesc& f, uint32_t readTag, const char* device_uuid) {
    std::vector<uint8_t> record(f.recordSize, 0);
    if (readFamily(f, readTag != 0 ? readTag : f.mainTag, record.data(), device_uuid) != 1) {
        record.clear();
    }
    return record;
}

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
            list.valid = kValid;
            std::memcpy(at, &list, sizeof list);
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

}  // namespace

const SlotDesc* findSlot(const FamilyDesc& family, uint32_t tag) {
    for (const SlotDesc& slot : family.slots) {
        if (slot.tag == tag)
            return &slot;
    }
    return nullptr;
}

WalkResult walkFamilyReply(const FamilyDesc& f, const uint8_t* reply, uint32_t received,
                           uint8_t* record) {
    return walkItems(reply, received, [&](const ItemView& item) {
        const SlotDesc* slot = findSlot(f, item.tag);
        if (slot == nullptr)
            return f.walk != WalkMode::Strict;
        if (item.length < slot->width && f.walk == WalkMode::Strict)
            return false;
        storeSlot(*slot, item, record);
        return true;
    });
}

uint32_t readFamily(const FamilyDesc& f, uint32_t param1, uint8_t* record,
                    const char* device_uuid) {
    if (record == nullptr)
        return 0;
    Block in(f.readBlockSize);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(f.readOp, {param1}), in, device_uuid);
    keepTransportCodeOutOfErr();
    if (!ex.sent || !ex.ok)
        return 0;
    if (f.requireOk && ex.code() != core::kRspOk)
        return 0;
    WalkResult walk = walkFamilyReply(f, in.data(), ex.received, record);
    if (walk.ok())
        return 1;
    if (walk.stop == WalkStop::ZeroLength && f.walk == WalkMode::LenientZeroMalformed &&
        findSlot(f, walk.tag) != nullptr) {
        core::setError(KRV_ERR_MALFORMED_REPLY);
    }
    return 0;
}

uint32_t slotValue(const SlotDesc& slot, const uint8_t* record, SlotPart part) {
    const uint8_t* region = record + slot.offset + kItemHeadSize;
    if (slot.layout == SlotLayout::SwappedHalves) {
        const uint32_t half = slot.width / 2u;
        const uint32_t high = loadWidth(region, half);
        const uint32_t low = loadWidth(region + half, half);
        if (part == SlotPart::High)
            return high;
        if (part == SlotPart::Low)
            return low;
        return half <= 2 ? low | high << (8 * half) : low;
    }
    return slot.width <= 4 && slot.width != 3 ? loadWidth(region, slot.width) : getU32(region);
}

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
        case Writer::InfoWriter:
        case Writer::SetupWriter: {
            const uint16_t op = f.writer == Writer::InfoWriter ? 0x9403 : 0x940B;
            result = exchangeOut(Operation(op, {0}), item, length, device_uuid).r1() ? 1 : 0;
            break;
        }
    }
    keepTransportCodeOutOfErr();
    return result;
}

namespace {

// The getters' body: check, read the family, hand the slot to `deliver`.
template <typename Deliver>
uint8_t getSlot(const FamilyDesc& f, const char* name, uint32_t readTag, uint32_t itemTag,
                bool pointersGiven, const char* device_uuid, int* err, Deliver&& deliver) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        if (!pointersGiven || slot == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        std::vector<uint8_t> record = readRecord(f, readTag, device_uuid);
        if (record.empty()) {
            logError(f, 1, name);
            return false;
        }
        deliver(*slot, record.data());
        logExit(f, name);
        return true;
    });
}

}  // namespace

uint8_t familyGetValue(const FamilyDesc& f, const char* name, uint32_t readTag, uint32_t itemTag,
                       int* value, const char* device_uuid, int* err) {
    return getSlot(f, name, readTag, itemTag, value != nullptr, device_uuid, err,
                   [&](const SlotDesc& slot, const uint8_t* record) {
                       *value = int(slotValue(slot, record));
                   });
}

uint8_t familyGetValueU16(const FamilyDesc& f, const char* name, uint32_t readTag, uint32_t itemTag,
                          uint16_t* value, const char* device_uuid, int* err) {
    return getSlot(f, name, readTag, itemTag, value != nullptr, device_uuid, err,
                   [&](const SlotDesc& slot, const uint8_t* record) {
                       *value = uint16_t(slotValue(slot, record));
                   });
}

uint8_t familyGetRange(const FamilyDesc& f, const char* name, uint32_t readTag, uint32_t itemTag,
                       int* first, int* second, const char* device_uuid, int* err) {
    return getSlot(f, name, readTag, itemTag, first != nullptr && second != nullptr, device_uuid,
                   err, [&](const SlotDesc& slot, const uint8_t* record) {
                       *first = int(slotValue(slot, record, SlotPart::Low));
                       *second = int(slotValue(slot, record, SlotPart::High));
                   });
}

namespace {

// Builds the item of a setter in a fresh block and sends it with the family's writer.
bool sendItem(const FamilyDesc& f, const char* name, const SlotDesc& slot,
              const uint8_t* valueBytes, const char* device_uuid) {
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
    std::memcpy(item.data() + kItemHeadSize, valueBytes, slot.width);
    const bool ok = writeFamilyItem(f, item.data(), length, slot.tag, device_uuid) == 1;
    if (ok) {
        logExit(f, name);
    } else {
        logError(f, 2, name);
    }
    return ok;
}

}  // namespace

uint8_t familySetValue(const FamilyDesc& f, const char* name, uint32_t itemTag, int value,
                       const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        if (slot == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        uint8_t bytes[8] = {};
        putU32(bytes, uint32_t(value));  // only the slot's width of it goes out
        return sendItem(f, name, *slot, bytes, device_uuid);
    });
}

uint8_t familySetRange(const FamilyDesc& f, const char* name, uint32_t itemTag, int first,
                       int second, const char* device_uuid, int* err) {
    return shim(name, err, [&] {
        logEnter(f, name);
        const SlotDesc* slot = findSlot(f, itemTag);
        if (slot == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        const uint32_t half = slot->width / 2u;
        uint8_t bytes[8] = {};
        uint8_t firstBytes[4], secondBytes[4];
        putU32(firstBytes, uint32_t(first));
        putU32(secondBytes, uint32_t(second));
        std::memcpy(bytes, secondBytes, std::min(half, 4u));
        std::memcpy(bytes + half, firstBytes, std::min(half, 4u));
        return sendItem(f, name, *slot, bytes, device_uuid);
    });
}

uint8_t familyGetCapability(const FamilyDesc& f, const char* name, void* out,
                            const char* device_uuid, int* err) {
    return exportFrame(
        name, err,
        [&] {
            if (out == nullptr || f.capability == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            const CapaDesc& c = *f.capability;
            uint8_t* record = static_cast<uint8_t*>(out);
            if (c.zeroFirst)
                std::memset(record, 0, c.recordSize);
            Block head(kCapaHeadBufferSize);
            if (!head) {
                Krv_lib_dbg_Printf("ERROR 0 %s \r\n", name);
                return false;
            }
            logEnter(f, name);

            std::vector<uint8_t> info;
            if (c.preRead) {
                info = readRecord(f, 0, device_uuid);
                if (info.empty()) {
                    logError(f, 1, name);
                    return false;
                }
            }
            uint32_t size = 0;
            const bool sized = KRV_func_api_Get_Tag_CapabilityInfo_Size(f.mainTag, head.data(),
                                                                        &size, device_uuid) == 1;
            keepTransportCodeOutOfErr();
            if (!sized) {
                Krv_lib_dbg_Printf("Exit ERROR Capa-1 %s\r\n", name);
                return false;
            }
            Block blob(size);
            if (!blob)
                return fail(KRV_ERR_NO_BUFFER);
            uint32_t received = 0;
            const bool fetched = KRV_func_api_Get_Tag_CapabilityInfo(f.mainTag, blob.data(), size,
                                                                     &received, device_uuid) == 1;
            keepTransportCodeOutOfErr();
            if (!fetched) {
                Krv_lib_dbg_Printf("Exit ERROR Capa-2 %s\r\n", name);
                return false;
            }

            const TagCapabilityBlob view{blob.data(), received};
            const TagCapabilityHead blobHead = capaHeadFromBuffer(head.data());
            int number = 3;
            for (const CapaStep& step : c.steps) {
                if (!runStep(step, view, blobHead, record)) {
                    logError(f, number, name);
                    if (step.onFail == OnFail::FailCall)
                        return false;
                }
                ++number;
            }
            for (const CapaCopy& copy : c.copies) {
                const uint32_t value =
                    slotValue(*findSlot(f, copy.slotTag), info.data(), copy.part);
                uint8_t* at = record + copy.capaOffset;
                if (copy.width == 4) {
                    putU32(at, value);
                } else {
                    putU16(at, uint16_t(value));
                }
            }
            logExit(f, name);
            return true;
        },
        FrameLog::None);
}

}  // namespace krv::api
