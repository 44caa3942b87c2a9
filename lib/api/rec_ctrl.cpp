// Recording control: the release, AF/AE, the tabled controls sent with their payload (0x9416),
// the backup request, the zoom control's capability, and the camera's event filter.
#include <cstring>
#include <memory>

#include "api/capability.h"
#include "api/command_io.h"
#include "api/rec_ctrl_payloads.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using krv::core::fail;

namespace {

// The same code has a row in kRecCtrlPayloadTable (4 bytes, Bits16) for when the control is sent;
// here it selects the capability to fetch and the block to search in the reply.
constexpr uint32_t kZoomControl = 0x03000081;
// The zoom control's capability lists carry this flag, not KRV_CAPA_VALID.
constexpr uint8_t kLensCapaFilled = 1;

// What controlFrame logs: Result adds the numeric result to the exit line, Release words the exit
// line by success or failure, and None drops both the enter and the exit line for a caller that
// logs for itself. The exception line is printed in all three cases.
enum class ExitLog { Result, Release, None };

// The frame of the control exports: results 0, 1 and 2 (2: the camera has no card). The
// record is copied first, as the caller may change its own while the command runs.
template <typename Send>
uint8_t controlFrame(const char* name, const KRV_STRUCT_REC_CTRL* ctrl, int* err, ExitLog log,
                     Send&& send) {
    // Pairs with endCall below. Both the null record and an exception fall through to that call,
    // so a new path in between must not return early.
    krv::core::beginCall(err);
    if (log != ExitLog::None)
        Krv_lib_dbg_Printf("Enter %s \r\n", name);
    uint32_t result = 0;
    try {
        // A null record never reaches `send`: the error is recorded, `result` stays 0 and the
        // frame closes normally.
        if (ctrl == nullptr) {
            fail(KRV_ERR_BAD_ARGUMENT);
        } else {
            // The allocation stands inside the try, so running out of memory also ends as result 0
            // with KRV_ERR_EXCEPTION instead of throwing through the C interface.
            auto copy = std::make_unique<KRV_STRUCT_REC_CTRL>(*ctrl);
            result = send(*copy);
        }
    } catch (...) {
        krv::core::setError(KRV_ERR_EXCEPTION);
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", name);
        result = 0;
    }
    krv::core::endCall(err);
    if (log == ExitLog::Result) {
        Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", name, int(result));
    } else if (log == ExitLog::Release) {
        // Only 1 counts as success in this log. A result of 2 is logged as an error here but still
        // reaches the caller as 2.
        if (result == 1) {
            Krv_lib_dbg_Printf("Exit %s \r\n", name);
        } else {
            Krv_lib_dbg_Printf("Exit ERROR %s \r\n", name);
        }
    }
    // The cast keeps the low 8 bits, so `send` has to return small values: 1 and 2 pass unchanged,
    // while 256 would come out as 0.
    return uint8_t(result);
}

// Shared body of the exports that differ only in the name they log. The code inside the record
// selects the payload, and nothing here checks that it belongs to the export that was called.
uint8_t tabled(const char* name, const KRV_STRUCT_REC_CTRL* ctrl, const char* device_uuid,
               int* err) {
    return controlFrame(name, ctrl, err, ExitLog::Result, [&](const KRV_STRUCT_REC_CTRL& r) {
        return Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&r, device_uuid);
    });
}

// AF and AE: a tabled code goes with its payload, any other with 0x9405 and its parameters.
uint8_t afAe(const char* self, const KRV_STRUCT_REC_CTRL* ctrl, const char* device_uuid,
             int* err) {
    Krv_lib_dbg_Printf("\r\nDBGLOG : -------------------------------\r\n");
    Krv_lib_dbg_Printf("DBGLOG : %s() Start \r\n", self);
    // This runs before controlFrame has tested the pointer, so it needs its own null check. The
    // null case is then turned into an error by the frame.
    if (ctrl != nullptr)
        Krv_lib_dbg_Printf("DBGLOG : AF_AE param vale = 0x%08x \r\n", unsigned(ctrl->code));
    const uint8_t result =
        controlFrame(self, ctrl, err, ExitLog::None, [&](const KRV_STRUCT_REC_CTRL& r) {
            // What decides is whether the code has a row, not whether it has a payload: 0x0300002A
            // is listed with length 0 and still takes the first branch. A code without a row takes
            // the second, with 0x9405.
            return findRecCtrlPayload(r.code)
                       ? Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&r, device_uuid)
                       : Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9405, &r, device_uuid);
        });
    // A result of 2 is logged as failed too, yet it is returned as it is, so the caller can still
    // tell it from 0.
    if (result == 1) {
        Krv_lib_dbg_Printf("DBGLOG : %s() is success \r\n", self);
    } else {
        Krv_lib_dbg_Printf("DBGLOG : %s() is failed \r\n", self);
    }
    return result;
}

// Entry `entry` of the zoom control's block into `list` (no current value); flag 1 when read.
bool lensEntry(const TagCapabilityBlob& blob, const TagCapabilityHead& head, uint32_t entry,
               KRV_STRUCT_CAPA_ENUM_LIST* list) {
    // The reader wants a place for the current value; it is dropped here because the capability
    // record is filled from the list alone.
    uint16_t current = 0;
    if (!Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(blob, &head, kZoomControl, entry, list,
                                                        &current))
        return false;
    // Set after the read, so that it replaces whatever flag the reader left. When the read fails
    // this line is not reached.
    list->valid = kLensCapaFilled;
    return true;
}

}  // namespace

extern "C" {

// There is no `err` parameter, so a refused argument, a failed allocation and an unsuccessful
// exchange all look the same to the caller: 0.
KRVPTPIF_API uint8_t KRV_func_api_SetEventTypeFromCamera(uint32_t kind, const void* block,
                                                         uint32_t length,
                                                         const char* device_uuid) {
    return krv::core::noThrow<uint8_t>(0, [&]() -> uint8_t {
        // A null block is accepted with length 0, which sends `kind` with no filter bytes. With
        // any other length there would be nothing to copy from.
        if (block == nullptr && length != 0)
            return 0;
        Block out(length);
        if (!out)
            return 0;
        // The guard keeps a null `block` away from memcpy, which must not be given a null pointer
        // even for zero bytes.
        if (length != 0)
            std::memcpy(out.data(), block, length);
        // `kind` travels as the operation's parameter and the copied bytes as its outgoing data.
        return exchangeOut(Operation(0x9116, {kind}), out.data(), length, device_uuid).r2() ? 1
                                                                                           : 0;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Release(const KRV_STRUCT_REC_CTRL* ctrl,
                                                   const char* device_uuid, int* err) {
    // The release goes straight to 0x9404 without consulting the payload table, unlike the AF/AE
    // exports.
    return controlFrame("KRV_func_api_Rec_Ctrl_Release", ctrl, err, ExitLog::Release,
                        [&](const KRV_STRUCT_REC_CTRL& r) {
                            return Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9404, &r, device_uuid);
                        });
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_AE(const KRV_STRUCT_REC_CTRL* ctrl,
                                                 const char* device_uuid, int* err) {
    return afAe("KRV_func_api_Rec_Ctrl_AF_AE", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_AE2(const KRV_STRUCT_REC_CTRL* ctrl,
                                                  const char* device_uuid, int* err) {
    // Takes the same path as KRV_func_api_Rec_Ctrl_AF_AE; only the name in the log differs.
    return afAe("KRV_func_api_Rec_Ctrl_AF_AE2", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Other(const KRV_STRUCT_REC_CTRL* ctrl,
                                                 const char* device_uuid, int* err) {
    return controlFrame("KRV_func_api_Rec_Ctrl_Other", ctrl, err, ExitLog::Result,
                        [&](const KRV_STRUCT_REC_CTRL& r) {
                            return Krv_lib_ptpif_KrvExt_Rec_Ctrl_Other(&r, device_uuid);
                        });
}

// The 4K burst controls tell the application when there is no card, as the release does.
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_4k(const KRV_STRUCT_REC_CTRL* ctrl,
                                              const char* device_uuid, int* err) {
    return controlFrame("KRV_func_api_Rec_Ctrl_4k", ctrl, err, ExitLog::Result,
                        [&](const KRV_STRUCT_REC_CTRL& r) {
                            // The one control export here that uses recCtrlExtNoCard. The frame
                            // passes its result through unchanged, so a 2 arrives at the
                            // application as 2.
                            return recCtrlExtNoCard(&r, device_uuid);
                        });
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_MF_Assist(const KRV_STRUCT_REC_CTRL* ctrl,
                                                     const char* device_uuid, int* err) {
    return tabled("KRV_func_api_Rec_Ctrl_MF_Assist", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Zoom(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err) {
    // For 0x03000081 the table gives 4 bytes of Bits16, which makes two parameters, each cut to
    // its low 16 bits.
    return tabled("KRV_func_api_Rec_Ctrl_Zoom", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_Area(const KRV_STRUCT_REC_CTRL* ctrl,
                                                   const char* device_uuid, int* err) {
    return tabled("KRV_func_api_Rec_Ctrl_AF_Area", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_4K6K(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err) {
    // Goes through the plain tabled path, not the recCtrlExtNoCard call that
    // KRV_func_api_Rec_Ctrl_4k makes.
    return tabled("KRV_func_api_Rec_Ctrl_4K6K", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Lens(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err) {
    return tabled("KRV_func_api_Rec_Ctrl_Lens", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Menu(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err) {
    return tabled("KRV_func_api_Rec_Ctrl_Menu", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_LV_Mag(const KRV_STRUCT_REC_CTRL* ctrl,
                                                  const char* device_uuid, int* err) {
    return tabled("KRV_func_api_Rec_Ctrl_LV_Mag", ctrl, device_uuid, err);
}

KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Backup_Req(const KRV_STRUCT_REC_CTRL* ctrl,
                                                      const char* device_uuid, int* err) {
    return controlFrame("KRV_func_api_Rec_Ctrl_Backup_Req", ctrl, err, ExitLog::Result,
                        [&](const KRV_STRUCT_REC_CTRL& r) {
                            return Krv_lib_ptpif_KrvExt_Rec_Ctrl_Backup(&r, device_uuid);
                        });
}

// Fetches the capability once and reads two entries of its block, 0 and 1, into the caller's
// record. The return value reports the fetch; whether an entry was read is told by that entry's
// own `valid` flag.
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Lens_GetCapability(KRV_STRUCT_REC_CTRL_LENS_CAPA* capa,
                                                              const char* device_uuid,
                                                              int* err) {
    static const char* const name = "KRV_func_api_Rec_Ctrl_Lens_GetCapability";
    return krv::core::exportFrame(name, err, [&] {
        if (capa == nullptr) {
            Krv_lib_dbg_Printf("ERROR 1 %s \r\n", name);
            return fail(KRV_ERR_BAD_ARGUMENT);
        }
        // Cleared before anything can fail, so when the buffer or the fetch fails the caller finds
        // both entries zeroed, with `valid` 0, and no leftovers from an earlier call.
        std::memset(capa, 0, sizeof *capa);
        Block head(kCapaHeadBufferSize);
        if (!head) {
            Krv_lib_dbg_Printf("ERROR 0 %s \r\n", name);
            return false;
        }
        const std::optional<FetchedCapability> fetched =
            fetchCapability(kZoomControl, head.data(), KRV_ERR_NO_BUFFER, name, device_uuid);
        if (!fetched)
            return false;
        const TagCapabilityBlob view = fetched->view();
        // A reference into `fetched`, which therefore has to stay alive until both entries have
        // been read.
        const TagCapabilityHead& blobHead = fetched->head;
        // The entries are independent: if this one can't be read, that is logged and entry 1 is
        // still tried. Success here doesn't promise that either entry is filled.
        if (!lensEntry(view, blobHead, 0, &capa->entry0))
            Krv_lib_dbg_Printf("ERROR 6 %s \r\n", name);
        if (!lensEntry(view, blobHead, 1, &capa->entry1))
            Krv_lib_dbg_Printf("ERROR 6 %s \r\n", name);
        return true;
    });
}

}  // extern "C"
