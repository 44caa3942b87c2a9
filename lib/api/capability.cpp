/*
 * Fetches a camera's capability blob for one main tag and picks lists, ranges and current values
 * out of it. fetchCapability asks for the size, allocates that much, asks for the data and keeps
 * the count of bytes that arrived. The list, range and current-value parsers go through findEntry,
 * which locates the sub-tag's block, copies its head and decodes one entry; the list parsers then
 * copy values straight from the blob at the offset that entry recorded. The parsers keep no state
 * between calls, so the blob must stay alive while they use it. Lengths inside the blob are only
 * the camera's word, so offsets are summed in 64 bits and checked against the bytes received.
 */
#include "api/capability.h"

#include <algorithm>
#include <cstring>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "core/debug_log.h"
#include "core/frame.h"

using namespace krv::api;

namespace krv::api {

uint32_t capaTypeWidth(uint32_t dataType) {
    switch (dataType & 0xFFFF) {
        case kCapaInt8:
        case kCapaUint8:
            return 1;
        case kCapaInt16:
        case kCapaUint16:
            return 2;
        case kCapaInt32:
        case kCapaUint32:
            return 4;
        default:
            return 0;
    }
}

}  // namespace krv::api

namespace {

constexpr uint32_t kIsoUpperLimitTag = 0x02000022;

// Finds the block and decodes one of its entries; logs the numbered failures under `name`.
bool findEntry(const TagCapabilityBlob& blob, const TagCapabilityHead* head, uint32_t subTag,
               uint32_t entryId, TagCapabilityEntry* entry, const char* name) {
    uint32_t position = 0;
    if (!Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(blob, subTag, head, &position)) {
        Krv_lib_dbg_Printf("ERROR 1 %s \r\n", name);
        return false;
    }
    TagCapabilityHead blockHead;
    if (!Krv_func_tag_capa_Copy_Head(blob, position, &blockHead)) {
        Krv_lib_dbg_Printf("ERROR 2 %s \r\n", name);
        return false;
    }
    // A block without the wanted entry also passes: the entry then comes back all zero and the
    // caller still gets true. False therefore means a missing block or argument, not a missing
    // entry.
    if (!Krv_func_tag_capa_Decode_Entry(blob, position, &blockHead, entryId, entry)) {
        Krv_lib_dbg_Printf("ERROR 3 %s \r\n", name);
        return false;
    }
    return true;
}

// How many values of `stride` bytes can be copied: the announced count, cut to the records'
// 512 and to what the entry really holds.
uint32_t copyableValues(const TagCapabilityEntry& entry, uint32_t stride) {
    if (stride == 0)
        return 0;
    // enumBytes stays 0 unless the entry was form 2 with a complete count word, so the callers'
    // copy loops then do nothing. The division drops a value that is only partly there. With 600
    // values announced, a stride of 2 and 100 bytes held, the result is min(600, 512, 50) = 50.
    uint64_t present = entry.enumBytes / stride;
    return uint32_t(std::min<uint64_t>({entry.enumCount, kCapaMaxValues, present}));
}

}  // namespace

// A block's place is known only from the sizes of those before it, so the walk starts at the
// front: a block at 28 announcing 100 bytes puts the next one at 28 + 128 = 156. The first block
// with the sub-tag settles the search even when it is cut off, so a later duplicate is not looked
// at. `*position` is written only on success.
bool Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf(const TagCapabilityBlob& blob,
                                                       uint32_t subTag,
                                                       const TagCapabilityHead* head,
                                                       uint32_t* position) {
    static const char* kName = "Krv_func_tag_capa_Get_SubTagHeadPosAdder_from_buf";
    if (head == nullptr || position == nullptr || blob.data == nullptr) {
        Krv_lib_dbg_Printf("ERROR 1 %s \r\n", kName);
        return false;
    }
    const uint32_t blocks = std::min(head->blockCount(), kCapaMaxBlocks);
    uint64_t pos = kCapaHeadSize;
    bool found = false;
    for (uint32_t i = 0; i < blocks; ++i) {
        // The whole block head must have arrived before its sub-tag and size words are read. As
        // `pos` is 64-bit, a huge announced size carries it past the length instead of wrapping
        // back into the blob.
        if (pos + kCapaHeadSize > blob.length)
            break;
        const uint8_t* block = blob.data + pos;
        // The announced bytes leave out the block head. Adding it makes each step at least 28, so
        // a block announcing 0 still moves the walk forward.
        const uint64_t size = uint64_t(getU32(block + 24)) + kCapaHeadSize;
        if (getU32(block) == subTag) {
            // A block that claims more than arrived counts as missing.
            if (pos + size <= blob.length) {
                Krv_lib_dbg_Printf("Find %s \r\n", kName);
                *position = uint32_t(pos);
                found = true;
            }
            break;
        }
        // The cap to INT32_MAX is for the log's int argument alone; the step below uses the full
        // size.
        Krv_lib_dbg_Printf("Skip %d \r\n", int(std::min<uint64_t>(size, INT32_MAX)));
        pos += size;
    }
    Krv_lib_dbg_Printf("Return success:%d %s \r\n", found ? 1 : 0, kName);
    return found;
}

bool Krv_func_tag_capa_Copy_Head(const TagCapabilityBlob& blob, uint32_t position,
                                 TagCapabilityHead* out) {
    if (out == nullptr || blob.data == nullptr)
        return false;
    // Summed in 64 bits, so a position near the top of the 32-bit range cannot wrap and pass the
    // check.
    if (uint64_t(position) + kCapaHeadSize > blob.length)
        return false;
    for (int i = 0; i < 7; ++i)
        out->words[i] = getU32(blob.data + position + 4 * i);
    return true;
}

// Steps over entries by their lengths until the id matches, then reads the fields in wire order.
// Only a missing argument gives false. An absent entry leaves zeros, and one too short for its
// fields leaves zeros from the first field it cannot supply, so a caller cannot tell these from a
// real 0.
bool Krv_func_tag_capa_Decode_Entry(const TagCapabilityBlob& blob, uint32_t position,
                                    const TagCapabilityHead* blockHead, uint32_t entryId,
                                    TagCapabilityEntry* out) {
    if (blob.data == nullptr || blockHead == nullptr || out == nullptr)
        return false;
    *out = TagCapabilityEntry{};
    const uint64_t start = uint64_t(position) + kCapaHeadSize;
    // Both the block's announced end and the end of the received bytes limit the walk, so an entry
    // can reach neither into the next block nor past the blob.
    const uint64_t end =
        std::min<uint64_t>(start + blockHead->bytesFollowing(), uint64_t(blob.length));
    uint64_t cursor = start;
    for (uint32_t i = 0; i < blockHead->entryCount(); ++i) {
        if (cursor + 8 > end)
            break;
        const uint32_t id = getU32(blob.data + cursor);
        // The length word counts neither itself nor the id, hence the 8: a length of 36 gives an
        // extent of 44, and a length of 0 still advances the cursor.
        const uint64_t extent = 8 + uint64_t(getU32(blob.data + cursor + 4));
        if (cursor + extent > end)
            break;  // runs past its block: missing
        if (id != entryId) {
            cursor += extent;
            continue;
        }
        // The reader spans this entry alone, so a short one cannot take fields from its neighbour.
        // Its failure is sticky, which lets the reads below run on without a check after each.
        ByteReader r(blob.data + cursor, extent);
        out->id = r.u32();
        out->length = r.u32();
        for (uint32_t& word : out->opaque)
            word = r.u32();
        out->dataType = r.u32();
        out->form = r.u32();
        const uint32_t width = capaTypeWidth(out->dataType);
        // A type of unknown width has no current value to read, and the form's own fields are then
        // expected directly after the form word.
        if (width != 0 && r.need(width))
            out->current = loadWidth(r.cursor(), width);
        r.skip(width);
        if (out->form == kCapaFormEnum) {
            out->enumCount = r.u32();
            // The list is recorded only when the count word was complete. Take three UINT16 values
            // in an entry at blob offset 56 with length 36: after the count the reader stands at
            // 38, so enumPosition is 94 and enumBytes is 44 - 38 = 6.
            if (r.ok()) {
                out->enumPosition = uint32_t(cursor + r.position());
                out->enumBytes = uint32_t(r.remaining());
            }
        } else if (out->form == kCapaFormRange && width != 0) {
            uint32_t* fields[] = {&out->min, &out->max, &out->step};
            // The order of the pointers is the wire order. If the entry ends early, the fields not
            // reached stay 0.
            for (uint32_t* field : fields) {
                if (!r.need(width))
                    break;
                *field = loadWidth(r.cursor(), width);
                r.skip(width);
            }
        }
        return true;
    }
    return true;
}

bool Krv_func_tag_capa_Get_Enum_List_from_buf(const TagCapabilityBlob& blob,
                                              const TagCapabilityHead* head, uint32_t subTag,
                                              KRV_STRUCT_CAPA_ENUM_LIST* out) {
    static const char* kName = "Krv_func_tag_capa_Get_Enum_List_from_buf";
    if (out == nullptr)
        return false;
    TagCapabilityEntry entry;
    if (!findEntry(blob, head, subTag, 1, &entry, kName))
        return false;
    // An absent entry has type 0 and leaves here too, so `out` keeps what the caller had in it,
    // count included.
    const uint32_t type = entry.dataType & 0xFFFF;
    if (type != kCapaUint16 && type != kCapaUint32)
        return true;
    const uint32_t stride = type == kCapaUint16 ? 2 : 4;
    const uint32_t n = copyableValues(entry, stride);
    // `n` is at most 512, so the cast loses nothing. Slots from `n` on keep their old contents.
    out->count = uint16_t(n);
    // The step is the full value width while only the first two bytes are read. In little-endian
    // order these are the low half, so a UINT32 of 0x00012345 is stored as 0x2345.
    for (uint32_t i = 0; i < n; ++i)
        out->values[i] = getU16(blob.data + entry.enumPosition + uint64_t(i) * stride);
    return true;
}

bool Krv_func_tag_capa_Get_Enum_List32_from_buf(const TagCapabilityBlob& blob,
                                                const TagCapabilityHead* head, uint32_t subTag,
                                                KRV_STRUCT_CAPA_ENUM_LIST32* out) {
    static const char* kName = "Krv_func_tag_capa_Get_Enum_List32_from_buf";
    if (out == nullptr)
        return false;
    TagCapabilityEntry entry;
    if (!findEntry(blob, head, subTag, 1, &entry, kName))
        return false;
    // With no type check, the stride of 4 must suit the sub-tag asked for: 6 value bytes would
    // give just one value. An absent entry sets the count to 0.
    const uint32_t n = copyableValues(entry, 4);
    out->count = uint16_t(n);
    for (uint32_t i = 0; i < n; ++i)
        out->values[i] = getU32(blob.data + entry.enumPosition + uint64_t(i) * 4);
    return true;
}

bool Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(const TagCapabilityBlob& blob,
                                                    const TagCapabilityHead* head, uint32_t subTag,
                                                    uint32_t entryId,
                                                    KRV_STRUCT_CAPA_ENUM_LIST* out,
                                                    uint16_t* current) {
    static const char* kName = "Krv_func_tag_capa_Get_Enum_List_Entry_from_buf";
    if (out == nullptr)
        return false;
    TagCapabilityEntry entry;
    if (!findEntry(blob, head, subTag, entryId, &entry, kName))
        return false;
    // Unlike the entry 1 parser for 16-bit lists, this one does overwrite the count when the entry
    // is absent, with 0, and `current` becomes 0 as well.
    const uint32_t n = copyableValues(entry, 2);
    out->count = uint16_t(n);
    for (uint32_t i = 0; i < n; ++i)
        out->values[i] = getU16(blob.data + entry.enumPosition + uint64_t(i) * 2);
    if (current != nullptr)
        *current = uint16_t(entry.current);
    return true;
}

bool Krv_func_tag_capa_Get_Range_from_buf(const TagCapabilityBlob& blob,
                                          const TagCapabilityHead* head, uint32_t subTag,
                                          uint32_t entryId, KRV_STRUCT_CAPA_RANGE* out) {
    static const char* kName = "Krv_func_tag_capa_Get_Range_from_buf";
    if (out == nullptr)
        return false;
    TagCapabilityEntry entry;
    if (!findEntry(blob, head, subTag, entryId, &entry, kName))
        return false;
    // Each bound is cut to its low 16 bits. An entry that is absent or not of the range form gives
    // three zeros and still succeeds.
    out->min = uint16_t(entry.min);
    out->max = uint16_t(entry.max);
    out->step = uint16_t(entry.step);
    return true;
}

bool Krv_func_tag_capa_Get_CurrVal_from_buf(const TagCapabilityBlob& blob,
                                            const TagCapabilityHead* head, uint32_t* current) {
    static const char* kName = "Krv_func_tag_capa_Get_CurrVal_from_buf";
    TagCapabilityEntry entry;
    if (!findEntry(blob, head, kIsoUpperLimitTag, 1, &entry, kName))
        return false;
    if (current != nullptr)
        *current = entry.current;
    return true;
}

// Reads 28 bytes without a length check, so the caller's buffer must hold at least that many.
TagCapabilityHead capaHeadFromBuffer(const uint8_t* headBuffer) {
    TagCapabilityHead head;
    for (int i = 0; i < 7; ++i)
        head.words[i] = getU32(headBuffer + 4 * i);
    return head;
}

// A result of 1 says that the exchange went through, not that the camera agreed: `head` is written
// only under an OK response.
uint32_t Krv_lib_ptpif_KrvExt_Get_Tag_CapabilitySize(uint32_t mainTag, uint8_t* head,
                                                     const char* device_uuid) {
    Block in(0x100200);
    if (!in || head == nullptr)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9107, {mainTag, 0, 0}), in, device_uuid);
    if (!ex.ok)
        return 0;
    if (ex.code() == krv::core::kRspOk) {
        // The receive block is larger than the caller's head buffer, so the copy is cut to 512. A
        // shorter reply leaves the rest of `head` as it was.
        std::memcpy(head, in.data(), std::min<uint32_t>(ex.received, kCapaHeadBufferSize));
        Krv_lib_dbg_Printf("CHANGE byTagCapaSizeBuf MainTag=0x%08x, SubTag=0x%08x %s \r\n", mainTag,
                           0u, "Krv_lib_ptpif_KrvExt_Get_Tag_CapabilitySize");
    }
    return 1;
}

// `buffer` and `received` are used unchecked here; the exported wrapper tests them first.
// `*received` is written whenever the exchange succeeds, as 0 under a response other than OK, and
// is left alone when the result is 0.
uint32_t Krv_lib_ptpif_KrvExt_Get_Tag_Capability(uint32_t mainTag, uint8_t* buffer, uint32_t size,
                                                 uint32_t* received, const char* device_uuid) {
    // The caller's buffer may be larger than any blob we accept; the receive block is not.
    const uint64_t blockSize = std::min<uint64_t>(size, kCapaMaxBlobSize) + 0x100000;
    Block in(blockSize);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9108, {mainTag, 0, 0}), in, device_uuid);
    if (!ex.ok)
        return 0;
    uint32_t copied = 0;
    if (ex.code() == krv::core::kRspOk) {
        // The receive block has 1 MiB of room beyond the wanted size, so a reply can be longer
        // than the caller's buffer and has to be cut to it.
        copied = std::min(ex.received, size);
        std::memcpy(buffer, in.data(), copied);
    }
    *received = copied;
    return 1;
}

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Get_Tag_CapabilityInfo_Size(uint32_t main_tag, uint8_t* head,
                                                              uint32_t* size,
                                                              const char* device_uuid) {
    return krv::core::noThrow<uint8_t>(0, [&]() -> uint8_t {
        static const char* kName = "KRV_func_api_Get_Tag_CapabilityInfo_Size";
        if (size == nullptr || head == nullptr || main_tag == 0)
            return 0;
        putU32(head, 0);
        Krv_lib_dbg_Printf("WARNING byTagCapaSizeBuf cleared. %s \r\n", kName);
        if (Krv_lib_ptpif_KrvExt_Get_Tag_CapabilitySize(main_tag, head, device_uuid) != 1)
            return 0;
        // Computed in 64 bits: the camera's word may be anything.
        const uint64_t blobSize = uint64_t(getU32(head + 24)) + kCapaHeadSize;
        // A size word of 0xFFFFFFFF gives 0x10000001B and is refused, where a 32-bit sum would
        // wrap to 27 and pass. A blob of exactly 16 MiB is still accepted.
        if (blobSize > kCapaMaxBlobSize) {
            Krv_lib_dbg_Printf("ERROR blob size 0x%llx refused %s \r\n",
                               static_cast<unsigned long long>(blobSize), kName);
            return 0;
        }
        *size = uint32_t(blobSize);
        return 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Get_Tag_CapabilityInfo(uint32_t main_tag, uint8_t* buffer,
                                                         uint32_t size, uint32_t* received,
                                                         const char* device_uuid) {
    return krv::core::noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (buffer == nullptr || received == nullptr || main_tag == 0 || size == 0)
            return 0;
        return Krv_lib_ptpif_KrvExt_Get_Tag_Capability(main_tag, buffer, size, received,
                                                       device_uuid) == 1;
    });
}

}  // extern "C"

// The result owns the blob, and view() only borrows it, so a view must not outlive the
// FetchedCapability it came from.
std::optional<FetchedCapability> fetchCapability(uint32_t mainTag, uint8_t* headBuffer,
                                                 uint32_t allocError, const char* name,
                                                 const char* device_uuid) {
    uint32_t size = 0;
    const bool sized =
        KRV_func_api_Get_Tag_CapabilityInfo_Size(mainTag, headBuffer, &size, device_uuid) == 1;
    krv::core::clearCallError();
    if (!sized) {
        Krv_lib_dbg_Printf("ERROR 3 %s \r\n", name);
        return std::nullopt;
    }
    FetchedCapability fetched;
    fetched.blob = krv::api::Block(size);
    if (!fetched.blob) {
        Krv_lib_dbg_Printf("ERROR 4 %s \r\n", name);
        if (allocError != 0)
            krv::core::setError(allocError);
        return std::nullopt;
    }
    const bool ok = KRV_func_api_Get_Tag_CapabilityInfo(mainTag, fetched.blob.data(), size,
                                                        &fetched.received, device_uuid) == 1;
    krv::core::clearCallError();
    if (!ok) {
        Krv_lib_dbg_Printf("ERROR Capa-2 %s \r\n", name);
        return std::nullopt;
    }
    // This head comes from the size query while `received` comes from the data query. The two need
    // not agree, which is why the parsers bound themselves by the received length.
    fetched.head = capaHeadFromBuffer(headBuffer);
    return fetched;
}
