/*
 * Starts and stops live view and fetches single frames, over USB or the network depending on the
 * camera's connection. For a USB frame, one exchange fills a block and parseLiveViewReply splits
 * it into camera information, posture, roll and pitch, and the JPEG; for a network frame, a
 * transport routine fills the same outputs. The fetch export checks all output pointers first,
 * because the code behind it writes through them without testing. The size outputs work both ways:
 * they carry the caller's room in and the item's size, or 0, out.
 */
#include "api/live_view.h"

#include <algorithm>
#include <cstring>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/items.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"

using namespace krv::api;
using krv::core::LiveViewOutputs;

namespace {

constexpr uint32_t kMarker = 0x17000000;
constexpr uint32_t kImageOffset = 0x17000001;
constexpr uint32_t kImageField = 0x17000002;
constexpr uint32_t kInfo = 0x17000003;
constexpr uint32_t kPosture = 0x17000004;
constexpr uint32_t kRollPitch = 0x17000005;
constexpr uint32_t kUnusedWord = 4;     // each item's value begins with a word nobody reads
constexpr uint32_t kImageFieldHead = 12;  // what the size item counts before the JPEG
constexpr uint32_t kInfoRoom = sizeof(KRV_STRUCT_LIVEVIEW_INFO);
constexpr uint32_t kPostureRoom = 2;
constexpr uint32_t kRollPitchRoom = 4;
constexpr uint32_t kLanNoCamera = 4;

bool allGiven(const LiveViewOutputs& o) {
    return o.info != nullptr && o.infoSize != nullptr && o.posture != nullptr &&
           o.postureSize != nullptr && o.rollPitch != nullptr && o.rollPitchSize != nullptr &&
           o.image != nullptr && o.imageLength != nullptr;
}

}  // namespace

namespace krv::api {

// Walks the leading items and then copies the image from the offset they named. False means a
// malformed reply; a well-formed reply without an image returns true with an image length of 0.
bool parseLiveViewReply(const uint8_t* reply, uint32_t received, const LiveViewOutputs& out) {
    bool info = false, posture = false, pair = false;
    bool haveOffset = false, haveField = false;
    uint32_t offset = 0, field = 0;
    ByteReader reader(reply, received);
    bool failed = false;
    while (reader.remaining() != 0) {
        if (reader.remaining() < kItemHeadSize) {
            failed = true;
            break;
        }
        const uint32_t tag = reader.u32();
        const uint32_t length = reader.u32();
        // A tag outside the known range is taken as the start of image data and not as an error.
        // It is tested before the length, since those bytes need not form an item head at all.
        if (tag < kMarker || tag > kRollPitch)
            break;  // the image field: the walk ends here
        if (length == 0 || length > reader.remaining()) {
            failed = true;
            break;
        }
        const uint8_t* data = reader.cursor() + kUnusedWord;
        // The size reported to the caller counts the 8-byte head and the leading word as well, so
        // it is larger than the bytes copied out.
        const uint32_t itemSize = kItemHeadSize + length;
        reader.skip(length);
        switch (tag) {
            case kImageOffset:
                // An item too short for its value is passed over without failing the reply; the
                // image is then left out because its flag stays false.
                if (length >= kUnusedWord + 4) {
                    offset = getU32(data);
                    haveOffset = true;
                }
                break;
            case kImageField:
                if (length >= kUnusedWord + 4) {
                    field = getU32(data);
                    haveField = true;
                }
                break;
            case kInfo:
                if (length >= kUnusedWord + kInfoRoom) {
                    // Marks the item as present even if the caller's room is too small. Nothing is
                    // copied then, and the size keeps the caller's value instead of becoming 0.
                    info = true;
                    if (*out.infoSize >= kInfoRoom) {
                        std::memcpy(out.info, data, kInfoRoom);
                        *out.infoSize = itemSize;
                    }
                }
                break;
            case kPosture:
                if (length >= kUnusedWord + 2) {
                    posture = true;
                    if (*out.postureSize >= kPostureRoom) {
                        *out.posture = getU16(data);
                        *out.postureSize = itemSize;
                    }
                }
                break;
            case kRollPitch:
                if (length >= kUnusedWord + 4) {
                    pair = true;
                    // Both 16-bit values share one int, the first in the low half: 0x0001 and
                    // 0x0002 give 0x00020001.
                    if (*out.rollPitchSize >= kRollPitchRoom) {
                        *out.rollPitch = int(uint32_t(getU16(data)) | uint32_t(getU16(data + 2)) << 16);
                        *out.rollPitchSize = itemSize;
                    }
                }
                break;
            default:  // the marker
                break;
        }
    }
    // Sizes of absent items become 0 before the failure test, so a malformed reply also leaves no
    // stale size for them.
    if (!info)
        *out.infoSize = 0;
    if (!posture)
        *out.postureSize = 0;
    if (!pair)
        *out.rollPitchSize = 0;
    *out.imageLength = 0;
    if (failed)
        return false;
    // The offset counts from the start of the reply, not from where the walk stopped. The two
    // comparisons keep the subtractions below from wrapping around.
    if (haveOffset && haveField && offset <= received && field >= kImageFieldHead) {
        // Takes the smallest of what arrived, what the camera declared and the room limit. With
        // 50000 received, offset 200 and field 49012, that is 49800 against 49000, so 49000 bytes
        // are copied if the limit allows.
        const uint32_t length =
            std::min({received - offset, field - kImageFieldHead, kLiveViewDataSize});
        std::memcpy(out.image, reply + offset, length);
        *out.imageLength = length;
    }
    return true;
}

}  // namespace krv::api

uint32_t Krv_lib_ptpif_KrvExt_Get_LiveView_data(const LiveViewOutputs& out,
                                                const char* device_uuid, uint32_t* error) {
    *out.imageLength = 0;
    // One reply block per calling thread, kept from call to call: the application polls every
    // few milliseconds, most polls find no new frame, and only the bytes that arrived are read,
    // so the block is neither made again nor cleared. Data-in commands run on the caller's own
    // thread, so nothing writes into it once the call has returned.
    thread_local Block in(kLiveViewDataSize, Block::Uncleared{});
    // This return and the next leave `*error` alone; the export then keeps whatever last error is
    // already set.
    if (!in)
        return 0;
    Exchange ex = exchangeIn(Operation(0x9706, {}), in, device_uuid);
    if (!ex.sent)
        return 0;
    // Busy gets its own code so that a polling caller can tell "try again" from a broken reply.
    if (!ex.ok) {
        *error = ex.code() == krv::core::kRspDeviceBusy ? KRV_ERR_BUSY : KRV_ERR_MALFORMED_REPLY;
        return 0;
    }
    if (!parseLiveViewReply(in.data(), ex.received, out)) {
        *error = KRV_ERR_MALFORMED_REPLY;
        return 0;
    }
    return 1;
}

namespace {

// Shared body of start and stop. The two transports signal success differently: a network routine
// returns 0, the USB control returns 1.
uint8_t liveViewControl(const char* name, uint32_t code, bool start, const char* device_uuid,
                        int* err) {
    return krv::core::exportFrame(name, err, [&] {
        if (krv::core::transportOf(device_uuid) == krv::core::ConnectionType::Lan) {
            const auto& lan = krv::core::networkTransport();
            auto routine = start ? lan.startLiveView : lan.stopLiveView;
            // A transport without this routine makes the call fail instead of calling through
            // null.
            return routine != nullptr && routine(device_uuid) == 0;
        }
        KRV_STRUCT_REC_CTRL ctrl{};
        ctrl.code = code;
        return Krv_lib_ptpif_KrvExt_LiveView_Ctrl(&ctrl, device_uuid) == 1;
    });
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Ctrl_LiveView_Start(const char* device_uuid, int* err) {
    return liveViewControl("KRV_func_api_Ctrl_LiveView_Start", 0x0D000010, true, device_uuid,
                           err);
}

KRVPTPIF_API uint8_t KRV_func_api_Ctrl_LiveView_Stop(const char* device_uuid, int* err) {
    return liveViewControl("KRV_func_api_Ctrl_LiveView_Stop", 0x0D000011, false, device_uuid,
                           err);
}

KRVPTPIF_API uint8_t KRV_func_api_Get_LiveView_data(KRV_STRUCT_LIVEVIEW_INFO* info,
                                                    uint32_t* info_size, uint16_t* posture,
                                                    uint32_t* posture_size, int* roll_pitch,
                                                    uint32_t* roll_pitch_size, uint8_t* image,
                                                    uint32_t* image_length,
                                                    const char* device_uuid, int* err) {
    static const char* const name = "KRV_func_api_Get_LiveView_data";
    // Only gathers the pointers; none is followed before allGiven has passed them.
    const LiveViewOutputs out{info,       info_size,       posture, posture_size,
                              roll_pitch, roll_pitch_size, image,   image_length};
    return krv::core::exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", name);
            bool ok = false;
            uint32_t error = 0;
            if (!allGiven(out)) {
                error = KRV_ERR_BAD_ARGUMENT;
            } else if (krv::core::transportOf(device_uuid) == krv::core::ConnectionType::Lan) {
                const auto& lan = krv::core::networkTransport();
                // A missing network routine is handled like an absent camera, so both end with an
                // image length of 0 and the same error.
                const uint32_t result = lan.liveViewFrame != nullptr
                                            ? lan.liveViewFrame(out, device_uuid, &error)
                                            : kLanNoCamera;
                ok = result == 1;
                if (result == kLanNoCamera) {
                    // Nothing stale may pass for a frame of a camera that is not there.
                    *out.imageLength = 0;
                    error = KRV_ERR_NO_DEVICE_OBJECT;
                } else if (!ok) {
                    *out.imageLength = 0;
                }
            } else {
                ok = Krv_lib_ptpif_KrvExt_Get_LiveView_data(out, device_uuid, &error) == 1;
            }
            // A failure that brought no code of its own must not overwrite the last error with 0.
            if (!ok && error != 0)
                krv::core::setError(error);
            if (!ok) {
                // Logged apart from other errors, as busy replies can be frequent while an
                // application polls for frames.
                if (error == KRV_ERR_BUSY) {
                    Krv_lib_dbg_Printf("LiveView BUSY!! \r\n");
                } else {
                    Krv_lib_dbg_Printf("LiveView Other Error!! :0x%x \r\n", unsigned(error));
                }
            }
            Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", name, ok ? 1 : 0);
            return ok;
        },
        krv::core::FrameLog::None);
}

}  // extern "C"
