// The exports of the shooting families that are no family: the separate amber/blue getter,
// the white set, the 4K/6K cutting getters and the stream frame.
#include "api/shooting_extras.h"

#include <algorithm>
#include <memory>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/family.h"
#include "api/items.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using krv::core::exportFrame;
using krv::core::fail;
using krv::core::FrameLog;

namespace {

// The operation's tag parameter for each read; the two tags at the end are the ones the cutting
// reply's items carry, which differ from the tag that was asked for.
constexpr uint32_t kAbSepTag = 0x02000055;
constexpr uint32_t kCuttingTag = 0x12800110;
constexpr uint32_t kCuttingFrames = 0x12800111;
constexpr uint32_t kCuttingResult = 0x12800113;

// A status read into 1 MiB plus `record` bytes; the received bytes, or nothing on failure
// (a reply that fills the block is taken as cut: 0x40003).
bool statusRead(uint32_t tag, uint32_t record, Block& in, uint32_t* received,
                const char* device_uuid) {
    in = Block(kOneMiB + record);
    if (!in)
        return false;
    Exchange ex = exchangeIn(Operation(0x9414, {tag}), in, device_uuid);
    krv::core::clearCallError();  // the transport's codes stay in the last error
    // On failure *received is not written, so callers must return before they parse the block.
    if (!ex.sent || !ex.ok)
        return false;
    // The block is larger than any reply it accepts. For the 16-byte cutting record it has
    // 1,048,576 + 16 = 1,048,592 bytes: 1,048,591 received bytes pass, 1,048,592 fail because more
    // may have followed.
    if (ex.received >= in.size()) {
        krv::core::setError(KRV_ERR_MALFORMED_REPLY);
        return false;
    }
    *received = ex.received;
    return true;
}

}  // namespace

namespace krv::api {

// The visitor files each value by its tag, so the order of the two items does not matter and a
// repeated tag leaves the later value. A field whose item is absent keeps what the caller put
// there, and values stored before a refused item are not undone.
bool parseCuttingReply(const uint8_t* reply, uint32_t received, CuttingInfo* info) {
    return walkItems(reply, received,
                     [&](const ItemView& item) {
                         // The length test must come before getU32, which reads four bytes of the
                         // value. Bytes beyond the fourth are ignored.
                         if ((item.tag != kCuttingFrames && item.tag != kCuttingResult) ||
                             item.length < 4)
                             return false;
                         info->tag = item.tag;
                         info->length = item.length;
                         (item.tag == kCuttingFrames ? info->frames : info->result) =
                             getU32(item.value);
                         return true;
                     })
        .ok();
}

// The value is cleared first, so each early return, good or bad, leaves 0 in it. A value of one
// byte is loaded with width 1; anything longer is capped at two bytes.
bool parseAbSepReply(const uint8_t* reply, uint32_t received, uint16_t* value) {
    *value = 0;
    if (received == 0)
        return true;
    if (received < kItemHeadSize)
        return false;  // not even an item head
    // The tag is not looked at: the camera answers its own tag's read with this one item.
    const uint32_t length = getU32(reply + 4);
    if (length == 0)
        return true;
    // The sum is made in 64 bits: a length of 0xFFFFFFFF plus the head would wrap to a small
    // number in 32 bits and pass the test.
    if (uint64_t(length) + kItemHeadSize > received)
        return false;
    *value = uint16_t(loadWidth(reply + kItemHeadSize, std::min<uint32_t>(length, 2)));
    return true;
}

}  // namespace krv::api

uint32_t Krv_lib_ptpif_KrvExt_Get_WB_ADJ_AB_Sep(uint16_t* value, const char* device_uuid) {
    if (value == nullptr)
        return 0;
    Block in;
    uint32_t received = 0;
    if (!statusRead(kAbSepTag, 12, in, &received, device_uuid))
        return 0;
    return parseAbSepReply(in.data(), received, value) ? 1 : 0;
}

uint32_t Krv_lib_ptpif_KrvExt_Get_4k6k_Cutting_Info(CuttingInfo* info, const char* device_uuid) {
    if (info == nullptr)
        return 0;
    Block in;
    uint32_t received = 0;
    if (!statusRead(kCuttingTag, sizeof(CuttingInfo), in, &received, device_uuid))
        return 0;
    return parseCuttingReply(in.data(), received, info) ? 1 : 0;
}

namespace {

// Wraps a bool body in exportFrame and in trace lines under the same name. A failing body logs the
// error line before the exit line; a body that throws skips the exit line, since control leaves
// the lambda at once.
template <typename Body>
uint8_t logged(const char* name, int* err, Body&& body) {
    return exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", name);
            const bool ok = body();
            if (!ok)
                Krv_lib_dbg_Printf("ERROR 1 %s \r\n", name);
            Krv_lib_dbg_Printf("Exit %s \r\n", name);
            return ok;
        },
        FrameLog::None);
}

// Both cutting getters come through here and fetch the whole record; `frames` only picks which
// field is handed out. *value is written on success alone.
uint8_t cuttingValue(const char* name, bool frames, int* value, const char* device_uuid, int* err) {
    return logged(name, err, [&] {
        if (value == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // Zeroed because the parser fills only the fields whose items arrive; a reply without the
        // wanted item therefore yields 0 instead of stack garbage.
        CuttingInfo info{};
        if (Krv_lib_ptpif_KrvExt_Get_4k6k_Cutting_Info(&info, device_uuid) != 1)
            return false;
        *value = int(frames ? info.frames : info.result);
        return true;
    });
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_WB_Get_ADJ_AB_Sep(int* value, const char* device_uuid, int* err) {
    return logged("KRV_func_api_WB_Get_ADJ_AB_Sep", err, [&] {
        if (value == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The read needs a 16-bit target, so the caller's int is set afterwards by widening
        // without sign: 0xFFFF arrives as 65535.
        uint16_t v = 0;
        if (Krv_lib_ptpif_KrvExt_Get_WB_ADJ_AB_Sep(&v, device_uuid) != 1)
            return false;
        *value = v;
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_WB_Ctrl_WBSET(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err) {
    return logged("KRV_func_api_WB_Ctrl_WBSET", err, [&] {
        if (ctrl == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        // The routine works on a private heap copy, which lives until the lambda returns; the
        // caller's record is only read.
        auto copy = std::make_unique<KRV_STRUCT_REC_CTRL>(*ctrl);
        return Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(copy.get(), device_uuid) == 1;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_GetNumOfFrames(int* value, const char* device_uuid,
                                                              int* err) {
    return cuttingValue("KRV_func_api_4k6k_Cutting_GetNumOfFrames", true, value, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_GetResult(int* value, const char* device_uuid,
                                                         int* err) {
    return cuttingValue("KRV_func_api_4k6k_Cutting_GetResult", false, value, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(uint8_t* buffer,
                                                                    unsigned int* length,
                                                                    const char* device_uuid,
                                                                    int* err) {
    // Uses exportFrame directly, so a frame fetch writes no enter and exit lines. The same `err`
    // goes to the frame and to the fetch routine, which stores the camera's refusal there.
    return exportFrame(
        "KRV_func_api_4k6k_Cutting_Get_StreamFrame_data", err,
        [&] {
            if (buffer == nullptr || length == nullptr)
                return fail(KRV_ERR_BAD_ARGUMENT);
            // The caller's buffer holds the whole 10 MiB a frame may take.
            const bool ok = Krv_lib_ptpif_KrvExt_Get_StreamFrame_data(
                                buffer, kStreamFrameDataSize, length, device_uuid, err) == 1;
            // The cause is told apart only through `err`; a caller that passes none gets neither
            // line.
            if (!ok && err != nullptr) {
                if (*err == KRV_ERR_BUSY) {
                    Krv_lib_dbg_Printf("StreamFrame BUSY!! \r\n");
                } else {
                    Krv_lib_dbg_Printf("StreamFrame Other Error!! \r\n");
                }
            }
            return ok;
        },
        FrameLog::None);
}

}  // extern "C"
