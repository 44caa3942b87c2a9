/*
 * Sends control records, setting items and raw data requests to the camera and reduces each answer
 * to a small result number. Arguments are checked first, outgoing data is gathered in a block of
 * its own, one exchange is made, and applyRule or the fetcher's own checks judge the answer. Most
 * public routines only fix an operation code and a result rule over the shared helpers control,
 * writeItem, recCtrlPayload and fetchRaw. Nothing is kept here between calls. Record pointers must
 * be tested before an operation is built, because the builders take the record by reference.
 */
#include "api/vendor_routines.h"

#include <algorithm>
#include <cstring>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/rec_ctrl_payloads.h"
#include "core/debug_log.h"
#include "core/errors.h"

using namespace krv::api;

namespace {

// The rule belongs to the routine, not to the operation code: 0x940C goes out under R1, R2 and R3
// from three different routines.
enum class Rule { R1, R2, R3 };

// Call it only for an exchange that was sent. As an example, a LAN answer of 0x201E (session
// already open) gives 1 under R1 but 0 under R2 and R3, while a refused answer of 0x2013 gives 2
// under R3 and 0 under R2.
uint32_t applyRule(const Exchange& ex, Rule rule) {
    switch (rule) {
        case Rule::R1:
            return ex.r1() ? 1 : 0;
        case Rule::R2:
            return ex.r2() ? 1 : 0;
        // The no-card result is not a plain success, so callers that compare with 1 treat it as a
        // failure; only callers that know about 2 can tell it from 0.
        case Rule::R3:
            if (ex.r2())
                return 1;
            return (!ex.ok && ex.code() == krv::core::kRspStoreNotAvailable) ? 2 : 0;
    }
    // Reached only by a value outside the enum; it counts as failure.
    return 0;
}

// Answers the dispatcher refused are not logged here. The ERR line is for one it accepted although
// the code is not OK, such as session already open on the LAN.
void logResponse(const Exchange& ex) {
    if (!ex.ok)
        return;
    if (ex.code() == krv::core::kRspOk) {
        Krv_lib_dbg_Printf("DBGLOG : Command response is NO error \n");
    } else {
        Krv_lib_dbg_Printf("DBGLOG : Command response is ERR 0x%08x\n", unsigned(ex.code()));
    }
}

// The shared path of the control routines that have no data phase and log nothing. An operation
// that was not sent has no answer to judge, so it gives 0 before any rule is applied.
uint32_t control(uint16_t opCode, const KRV_STRUCT_REC_CTRL* record, Rule rule,
                 const char* device_uuid) {
    if (record == nullptr)
        return 0;
    Exchange ex = exchangeNoData(controlOperation(opCode, *record), device_uuid);
    return ex.sent ? applyRule(ex, rule) : 0;
}

// `out` is assigned only once the exchange has been made; the early returns leave it as the caller
// constructed it.
uint32_t writeItem(uint16_t opCode, const void* item, uint32_t length, uint32_t tag,
                   const char* device_uuid, Exchange* out) {
    if (item == nullptr || length == 0)
        return 0;
    Block block(length);
    if (!block)
        return 0;
    std::memcpy(block.data(), item, length);
    *out = exchangeOut(Operation(opCode, {tag}), block.data(), length, device_uuid);
    return out->sent && out->r2() ? 1 : 0;
}

// Two limits apply: `blockSize` bounds what can be received, `capacity` what may be copied out. A
// reply of 0x90000 bytes fits a 0x100000 block but is refused when the caller's buffer holds
// 0x80000.
uint32_t fetchRaw(uint16_t opCode, uint32_t blockSize, uint8_t* destination, uint32_t capacity,
                  uint32_t* received, const char* device_uuid, int* err) {
    if (destination == nullptr || received == nullptr)
        return 0;
    Block in(blockSize);
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(opCode, {}), in, device_uuid);
    if (!ex.sent)
        return 0;
    // Only an answer from the camera is translated into an error code; the returns above leave
    // `err` alone.
    if (!ex.ok) {
        reportResponseError(ex, err);
        return 0;
    }
    // An empty reply counts as success, so a caller that wants to notice it must set *received to
    // 0 before the call.
    if (ex.received == 0)
        return 1;
    // Tested before the copy, so the destination is never overrun or partly filled.
    if (ex.received > capacity) {
        krv::core::setError(KRV_ERR_MALFORMED_REPLY);
        if (err != nullptr)
            *err = KRV_ERR_MALFORMED_REPLY;
        return 0;
    }
    std::memcpy(destination, in.data(), ex.received);
    *received = ex.received;
    return 1;
}

}  // namespace

// The Exchange is taken back from writeItem so that a refused answer can be logged. Bad arguments
// or an operation that was not sent return 0 without the failure line.
uint32_t Krv_lib_ptpif_KrvExt_SetRecInfo(const void* item, uint32_t length, uint32_t tag,
                                         const char* device_uuid) {
    Krv_lib_dbg_Printf("Enter Krv_lib_ptpif_KrvExt_SetRecInfo\r\n");
    Exchange ex;
    uint32_t result = writeItem(0x9403, item, length, tag, device_uuid, &ex);
    if (ex.sent && !ex.ok)
        Krv_lib_dbg_Printf("Execute Krv_lib_wpdif_SendCommand function is failed\r\n");
    return result;
}

uint32_t Krv_lib_ptpif_KrvExt_SetMovieInfo(const void* item, uint32_t length, uint32_t tag,
                                           const char* device_uuid) {
    Exchange ex;
    return writeItem(0x9409, item, length, tag, device_uuid, &ex);
}

// The payload's size comes from the table row, not from the record's count. With a 16-bit row of 8
// bytes, a count of 3 fills bytes 8 to 13 and leaves 14 and 15 zero, while a count of 6 still
// writes only 8 / 2 = 4 parameters.
std::vector<uint8_t> recCtrlPayloadBlock(const KRV_STRUCT_REC_CTRL& record) {
    const RecCtrlPayload row = findRecCtrlPayload(record.code)
                                   .value_or(RecCtrlPayload{record.code, 0, PayloadPacking::None});
    // Zero-filled, so payload bytes that no parameter reaches go out as defined zeros.
    std::vector<uint8_t> block(8 + row.length, 0);
    putU32(block.data(), record.code);
    putU32(block.data() + 4, row.length);
    const uint32_t width = row.packing == PayloadPacking::Bits16   ? 2
                           : row.packing == PayloadPacking::Bits32 ? 4
                                                                   : 0;
    // A row without packing sends its payload as zeros; returning here also keeps the division
    // below from dividing by 0.
    if (width == 0)
        return block;
    // As many parameters as the record counts (it holds 513), never beyond the payload.
    const uint32_t count = std::min<uint32_t>({record.count, 513u, row.length / width});
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* at = block.data() + 8 + i * width;
        // A 16-bit slot takes the low half of the parameter: 0x12345678 is stored as 0x5678.
        if (width == 2) {
            putU16(at, uint16_t(record.params[i]));
        } else {
            putU32(at, record.params[i]);
        }
    }
    return block;
}

namespace {

// 0x9416 with the payload block; `withParams` also puts at most four of the record's
// parameters after the code as operation parameters.
uint32_t recCtrlPayload(const KRV_STRUCT_REC_CTRL* record, bool withParams, Rule rule,
                        const char* device_uuid) {
    if (record == nullptr)
        return 0;
    // The block is a local that must outlive the exchange, which reads from it through a raw
    // pointer.
    std::vector<uint8_t> block = recCtrlPayloadBlock(*record);
    const Operation op =
        withParams ? controlOperation(0x9416, *record) : Operation(0x9416, {record->code});
    Exchange ex = exchangeOut(op, block.data(), uint32_t(block.size()), device_uuid);
    if (!ex.sent)
        return 0;
    logResponse(ex);
    return applyRule(ex, rule);
}

}  // namespace

uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(const KRV_STRUCT_REC_CTRL* record,
                                           const char* device_uuid) {
    return recCtrlPayload(record, false, Rule::R2, device_uuid);
}

uint32_t recCtrlExtNoCard(const KRV_STRUCT_REC_CTRL* record, const char* device_uuid) {
    return recCtrlPayload(record, false, Rule::R3, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Backup(const KRV_STRUCT_REC_CTRL* record,
                                              const char* device_uuid) {
    return recCtrlPayload(record, true, Rule::R2, device_uuid);
}

// Does the same as control under R3 but logs the response code in between, which is why it makes
// the exchange itself. The caller chooses the operation code.
uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl(uint16_t opCode, const KRV_STRUCT_REC_CTRL* record,
                                       const char* device_uuid) {
    if (record == nullptr)
        return 0;
    Exchange ex = exchangeNoData(controlOperation(opCode, *record), device_uuid);
    if (!ex.sent)
        return 0;
    logResponse(ex);
    return applyRule(ex, Rule::R3);
}

uint32_t Krv_lib_ptpif_KrvExt_Rec_Ctrl_Other(const KRV_STRUCT_REC_CTRL* record,
                                             const char* device_uuid) {
    if (record == nullptr)
        return 0;
    Exchange ex = exchangeNoData(controlOperation(0x9410, *record), device_uuid);
    if (!ex.sent)
        return 0;
    logResponse(ex);
    return applyRule(ex, Rule::R2);
}

uint32_t Krv_lib_ptpif_KrvExt_Setup_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid) {
    return control(0x9406, record, Rule::R2, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Mnt_Ctrl_LiveView(const KRV_STRUCT_REC_CTRL* record,
                                                const char* device_uuid) {
    return control(0x9705, record, Rule::R1, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Power_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid) {
    return control(0x940D, record, Rule::R1, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_SinglePlay_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                              const char* device_uuid) {
    return control(0x940E, record, Rule::R1, device_uuid);
}

// An empty playback block is refused before anything is sent, so this operation does not go out
// without data.
uint32_t Krv_lib_ptpif_KrvExt_Play_Ctrl(const KRV_STRUCT_REC_CTRL* record, const uint8_t* block,
                                        uint32_t blockLength, const char* device_uuid) {
    if (record == nullptr || block == nullptr || blockLength == 0)
        return 0;
    Block out(blockLength);
    if (!out)
        return 0;
    std::memcpy(out.data(), block, blockLength);
    Exchange ex =
        exchangeOut(controlOperation(0x940F, *record), out.data(), blockLength, device_uuid);
    return ex.sent ? applyRule(ex, Rule::R1) : 0;
}

uint32_t Krv_lib_ptpif_KrvExt_MoveRec_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                           const char* device_uuid) {
    return control(0x940C, record, Rule::R2, device_uuid);
}

uint32_t moveRecCtrlNoCard(const KRV_STRUCT_REC_CTRL* record, const char* device_uuid) {
    return control(0x940C, record, Rule::R3, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_MovieFilter_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                               const char* device_uuid) {
    return control(0x940C, record, Rule::R1, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_LiveView_Ctrl(const KRV_STRUCT_REC_CTRL* record,
                                            const char* device_uuid) {
    return control(0x9412, record, Rule::R1, device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Setup_Exec(const KRV_STRUCT_REC_CTRL* record,
                                         const char* device_uuid) {
    if (record == nullptr)
        return 0;
    // exchangeIn needs somewhere to put the reply; the block is dropped on return and only the
    // response code decides the result.
    Block in(0x100000 + sizeof(KRV_STRUCT_REC_CTRL));
    if (!in)
        return 0;
    Exchange ex = exchangeIn(controlOperation(0x9605, *record), in, device_uuid);
    return ex.sent ? applyRule(ex, Rule::R2) : 0;
}

uint32_t Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(uint8_t* destination, uint32_t capacity,
                                                    uint32_t* received, const char* device_uuid,
                                                    int* err) {
    return fetchRaw(0x9706, kLiveViewDataSize, destination, capacity, received, device_uuid, err);
}

// Each call takes a fresh 10 MiB block and copies the frame out of it, so the block and the
// caller's buffer exist side by side during the call.
uint32_t Krv_lib_ptpif_KrvExt_Get_StreamFrame_data(uint8_t* destination, uint32_t capacity,
                                                   uint32_t* received, const char* device_uuid,
                                                   int* err) {
    return fetchRaw(0x9707, kStreamFrameDataSize, destination, capacity, received, device_uuid,
                    err);
}
