/*
 * Sends a firmware file to a camera and has the camera apply it, one update at a time. The export
 * claims `running`, copies the request into the shared state and blocks while a worker thread goes
 * through the sequence. The worker sets `waiting` before the prepare and start commands and then
 * polls it, while hooks called from other threads clear it or store the camera's result. Failures
 * travel back through `updateError`, with the last error set beside it. The order within a step
 * matters: set `waiting`, send the command, wait, then read what the camera left.
 */
#include "api/firmware_update.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/items.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_callbacks.h"
#include "core/event_sink.h"
#include "core/firmware_hooks.h"
#include "core/library_state.h"
#include "krvptpif.h"
#include "platform/clock.h"
#include "platform/library_thread.h"

using namespace krv::core;

namespace krv::api::fwup {
namespace {

constexpr const char* kWorker = "KRV_func_api_FirmwareUpdate_Th";
constexpr uint32_t kPrepareCode = 0x09000013;
constexpr uint32_t kStartCode = 0x09000014;
constexpr uint32_t kResetCode = 0x0A000012;
constexpr uint32_t kReadyTag = 0x41000013;
constexpr uint32_t kReadyValueTag = 0x41000014;
// Room for the whole ready reply; a single ready item with a 64-bit address needs 8 + 16 = 24
// bytes of it.
constexpr uint32_t kReadyInfoSize = 212;

// The worker's own copy of the caller's request, made by the export before the thread starts, so
// the worker reads nothing from the caller's struct. `pathLength` can differ from `path.size()`: a
// length of 256 or more is kept here while `path` stays empty, which lets loadImage report it.
struct Request {
    std::string path;
    uint32_t pathLength = 0;
    uint32_t waitMs = 0;
    bool reset = false;
    bool address64 = false;
};

// What the camera answers to the prepare step: status 0 lets the transfer go on, and `address` is
// handed back to the camera with the data information. `size` is only logged.
struct ReadyInfo {
    uint32_t status = 0;
    uint64_t address = 0;
    uint32_t size = 0;
};

// One update at a time per process. The flags are shared with the event threads; the request
// and the ready information belong to the worker while `running` is set.
struct State {
    // Claimed by the export with a compare-exchange and released by the worker, or by the export
    // when no worker could be started.
    std::atomic<bool> running{false};
    // Set by the worker before it sends a command whose completion comes as an event; cleared by
    // the event hooks, and by the worker on its way out.
    std::atomic<bool> waiting{false};
    std::atomic<uint32_t> resultValue{0};  // as the camera said during the running update
    // The outcome the export returns: 0 is success, and the worker's failure paths store a code
    // here.
    std::atomic<uint32_t> updateError{0};
    Request request;
};

// Created on first use and never deleted, so an event thread that calls a hook while the process
// is ending still finds the object alive. Initialisation of a function-local static is thread-safe
// in C++, so two threads arriving first get the same object.
State& state() {
    static State* s = new State;
    return *s;
}

// The hooks of the camera's update events (core/firmware_hooks.h).
void onEndWait() {
    // Ends the wait as onReceived does, but without a log line.
    state().waiting.store(false);
}
void onReceived() {
    Krv_func_api_fwup_Call_Event_FWUP_RCV();
}
void onProgress(const char* device_uuid, uint32_t value) {
    Krv_func_api_fwup_Call_Event_FWUP_PROGRESS(device_uuid, value);
}
void onResult(uint32_t value) {
    Krv_func_api_fwup_Call_Event_FWUP_RESULT(nullptr, value);
}
bool onRunning() {
    return state().running.load();
}

void onDeviceStray() {
    // A lost camera is treated as one that reported failure 1, so a worker waiting for the
    // completion event stops at once instead of sitting out the limit.
    State& s = state();
    if (!s.running.load())
        return;
    // Stored before `waiting` is cleared: the worker reads the result as soon as its wait ends and
    // would otherwise see the 0 from the start of the update.
    s.resultValue.store(1);
    Krv_lib_dbg_Printf("FWUP : EVENT Rcv!\r\n");
    s.waiting.store(false);
}

// The worker's own code: the last error (and through it what Get_Error reads).
void workerError(uint32_t code) {
    setLastError(code);
}

// Worker failure: `code` as the worker's error and the update error.
bool failWith(uint32_t code) {
    workerError(code);
    // Separate from the last error: the export passes this value out through `err` and returns 1
    // only when it is 0.
    state().updateError.store(code);
    return false;
}

// Calls the progress callback with `status`, the line `before` (when given) logged first;
// true when one was registered.
bool progress(uint32_t status, uint32_t param, const char* uuid, const char* before = nullptr) {
    // Looked up anew for each status, so a callback registered or removed during the update counts
    // from the next status on. With none registered the update still goes on; callers only log the
    // false return.
    NotifyCallbackFunc fn = findCallback(kProgressEventId);
    if (fn == nullptr) {
        workerError(KRV_ERR_CB_NOT_FOUND);
        return false;
    }
    if (before != nullptr)
        Krv_lib_dbg_Printf("%s", before);
    callNotify(fn, status, param, uuid);
    return true;
}

// Waits for a hook to clear `waiting`; false on the time limit or when the library is finishing.
// The flag is tested first in each round, so an event that arrived during the last sleep still
// counts as success.
bool waitForEvent(uint32_t limitMs) {
    State& s = state();
    // Counts slices instead of reading a clock, so the real wait is slightly longer than asked: a
    // limit of 300000 is 3000 sleeps of 100 ms plus the time between them.
    for (uint32_t waited = 0;; waited += kWaitSliceMs) {
        if (!s.waiting.load())
            return true;
        // Tested every slice, so finishing the library ends the wait within about 100 ms and not
        // after minutes.
        if (libraryState().finishing) {
            Krv_lib_dbg_Printf("FWUP : Wait EVENT TIME OUT!\r\n");
            return false;  // the library is being finished: nothing more will come
        }
        if (waited >= limitMs) {
            Krv_lib_dbg_Printf("FWUP : Wait EVENT TIME OUT!\r\n");
            return false;
        }
        platform::sleepMs(kWaitSliceMs);
    }
}

// Derives the data type from the file name alone, before the file is opened. `*dataType` is
// written only when true is returned.
bool hasFirmwareExtension(const std::string& path, uint32_t* dataType) {
    // Both separators count, and the dot is sought only after the last one: "fw.bin/update" has no
    // extension, while "fw.v2\A.BIN" gives "bin" and type 1.
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    // std::tolower is undefined for negative values other than EOF, so the characters are taken as
    // unsigned char; this matters for non-ASCII names.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == "bin")
        *dataType = 1;
    else if (ext == "rom")
        *dataType = 0;
    else
        return false;
    return true;
}

// Builds a zeroed control record and counts the parameters as it stores them: `{dataType}` gives a
// count of 1, `{}` a count of 0. The list must fit the record's `params` array, as the loop does
// not check it.
KRV_STRUCT_REC_CTRL control(uint32_t code, std::initializer_list<uint32_t> params) {
    KRV_STRUCT_REC_CTRL record{};
    record.code = code;
    for (uint32_t p : params)
        record.params[record.count++] = p;
    return record;
}

// Reads the ready information. A ready item shorter than the form it is read as is refused,
// and a reply without any ready item fails.
bool readReadyInfo(const Request& req, ReadyInfo* ready, const char* uuid) {
    Krv_lib_dbg_Printf("FWUP : Start Get from event Info \r\n");
    Block in(kReadyInfoSize);
    if (!in) {
        Krv_lib_dbg_Printf("Error : Can not Create the Memory\r\n");
        return false;
    }
    Exchange ex = exchangeIn(Operation(0x9605, {kReadyTag}), in, uuid);
    if (!ex.sent) {
        Krv_lib_dbg_Printf("Error : Can not find OpCode\r\n");
        return false;
    }
    if (!ex.ok) {
        Krv_lib_dbg_Printf("Error : Can not send the ptp command\r\n");
        return false;
    }
    // A response code other than OK is logged and the walk still runs; the verdict rests on the
    // items, so a reply without any fails through `found`.
    if (ex.code() != kRspOk) {
        Krv_lib_dbg_Printf("FWUP : ERROR : Send Data Info res code 0x%04x\r\n",
                           unsigned(ex.code()));
    }
    bool found = false;
    bool ok = true;
    // Bounded by the bytes that arrived, not by the block's 212, so the unused rest of the block
    // is never taken for an item.
    ByteReader r(in.data(), ex.received);
    while (r.remaining() != 0) {
        // Too few bytes for a tag and a length: the reply was cut off, and items already read do
        // not save it.
        if (r.remaining() < kItemHeadSize) {
            ok = false;
            break;
        }
        const uint32_t id = r.u32();
        const uint32_t length = r.u32();
        // Not a failure in itself: a ready item read earlier stays valid, but a reply that begins
        // with a zero length leaves `found` false.
        if (length == 0)
            break;  // ends the walk
        if (length > r.remaining()) {
            ok = false;
            break;
        }
        // A reader over this item's value only, so reads cannot spill into the next item. The
        // outer reader moves past the full length, which also skips trailing bytes the form below
        // does not use.
        ByteReader value(r.cursor(), length);
        r.skip(length);
        if (id == kReadyTag) {
            // Status, address and size take 4 + 4 + 4 = 12 bytes, or 4 + 8 + 4 = 16 with a 64-bit
            // address. A 12-byte item is therefore refused when the request asked for 64-bit
            // addresses.
            const uint32_t form = req.address64 ? 16 : 12;
            if (length < form) {
                ok = false;
                break;
            }
            ready->status = value.u32();
            ready->address = req.address64 ? value.u64() : value.u32();
            ready->size = value.u32();
        } else if (id == kReadyValueTag) {
            if (length < 4) {
                ok = false;
                break;
            }
            // This form carries a status alone; address and size are zeroed so that values from an
            // earlier item in the same reply do not linger.
            ready->status = value.u32();
            ready->address = 0;
            ready->size = 0;
        } else {
            // A strict walk: one unknown tag refuses the whole reply.
            ok = false;
            break;
        }
        found = true;
    }
    Krv_lib_dbg_Printf("FWUP : Exit Get from event Info \r\n");
    return ok && found;
}

// Announces size, address and type in one command, then sends the image in pieces. The first
// exchange that fails ends the transfer; nothing is sent again.
bool sendImage(const Request& req, const std::vector<uint8_t>& image, uint32_t dataType,
               uint64_t address, const char* uuid) {
    const uint32_t size = uint32_t(image.size());
    Krv_lib_dbg_Printf("DataInfo Send to DSC\r\n");
    if (req.address64) {
        Krv_lib_dbg_Printf("SendDataInfo :Address     : 0x%016llx\r\n",
                           static_cast<unsigned long long>(address));
    } else {
        Krv_lib_dbg_Printf("SendDataInfo :Address     : 0x%08x\r\n", uint32_t(address));
    }
    Krv_lib_dbg_Printf("SendDataInfo :TrnsferSize : 0x%08x\r\n", size);
    Krv_lib_dbg_Printf("SendDataInfo :DataType    : 0x%08x\r\n", dataType);

    // Layout: size at 0, address at 4, type at 8, 12 bytes in all. With a 64-bit address the type
    // moves to 12 and the length becomes 16.
    uint8_t info[16] = {};
    putU32(info, size);
    uint32_t infoLength = 12;
    if (req.address64) {
        putU64(info + 4, address);
        putU32(info + 12, dataType);
        infoLength = 16;
    } else {
        // Nothing is lost in this cast: without `address64`, readReadyInfo took only 32 bits for
        // the address.
        putU32(info + 4, uint32_t(address));
        putU32(info + 8, dataType);
    }
    Krv_lib_dbg_Printf("FWUP : Start Send Data Info \r\n");
    Exchange ex = exchangeOut(Operation(0x9606, {}), info, infoLength, uuid);
    Krv_lib_dbg_Printf("FWUP : Exit Send Data Info \r\n");
    if (!ex.r2()) {
        Krv_lib_dbg_Printf("FWUP : ERROR : Send Data Info res code 0x%04x\r\n",
                           unsigned(ex.code()));
        return false;
    }

    Krv_lib_dbg_Printf("Data Send to DSC Start\r\n");
    for (uint64_t sent = 0; sent < image.size();) {
        // The last piece is whatever remains: an image of 1200000 bytes goes out as 512000, 512000
        // and 176000. The minimum is taken in 64 bits, and narrowing it is lossless because it is
        // at most kPieceSize.
        const uint32_t piece = uint32_t(std::min<uint64_t>(kPieceSize, image.size() - sent));
        Krv_lib_dbg_Printf("FWUP : Start Send Data\r\n");
        ex = exchangeOut(Operation(0x9607, {}), image.data() + sent, piece, uuid);
        Krv_lib_dbg_Printf("FWUP : Exit Send Data\r\n");
        if (!ex.r2()) {
            Krv_lib_dbg_Printf("FWUP : ERROR : Send Data res code 0x%04x\r\n", unsigned(ex.code()));
            return false;
        }
        // The total logged here is the count before this piece, so the first line shows 0.
        Krv_lib_dbg_Printf("Transfer : 0x%08x , Total : 0x%08x\r\n", piece, uint32_t(sent));
        sent += piece;
    }
    Krv_lib_dbg_Printf("Data Transfer End\r\n");
    return true;
}

// Reads and checks the file; on failure the error is set and false returned.
bool loadImage(const Request& req, std::vector<uint8_t>* image, uint32_t* dataType) {
    // Also covers a null path, for which the export sets the length to 0.
    if (req.pathLength == 0)
        return failWith(KRV_ERR_BAD_ARGUMENT);
    // Must come before `path` is used: for such lengths the export left it empty. 255 is the
    // longest accepted.
    if (req.pathLength >= 256)
        return failWith(KRV_ERR_FW_PATH_TOO_LONG);
    Krv_lib_dbg_Printf("%s FWUP : Start of FWUP Sequence \r\n", kWorker);
    if (!hasFirmwareExtension(req.path, dataType)) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : File Open \r\n", kWorker);
        return failWith(KRV_ERR_FW_BAD_FILE);
    }
    std::ifstream file(req.path, std::ios::binary);
    if (!file) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : File Open 222 \r\n", kWorker);
        return failWith(KRV_ERR_FW_BAD_FILE);
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg returns -1 when the position cannot be had, for example after a failed seek.
    if (size < 0) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : File Size \r\n", kWorker);
        return failWith(KRV_ERR_FW_SIZE);
    }
    // The size travels to the camera as 32 bits, so 4 GiB and more cannot be described; 0xFFFFFFFF
    // is the largest size that passes. An empty file is refused here too.
    if (size == 0 || uint64_t(size) >= (uint64_t(1) << 32)) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : Memory Create \r\n", kWorker);
        return failWith(KRV_ERR_NO_MEMORY);
    }
    // Caught here so that a lack of memory is reported as such and not as the general exception
    // code the worker would store.
    try {
        image->resize(size_t(size));
    } catch (const std::bad_alloc&) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : Memory Create \r\n", kWorker);
        return failWith(KRV_ERR_NO_MEMORY);
    }
    file.seekg(0);
    // A short read sets the stream's fail state, so a file that shrank since its size was taken is
    // refused.
    if (!file.read(reinterpret_cast<char*>(image->data()), size)) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : File Read \r\n", kWorker);
        return failWith(KRV_ERR_FW_READ);
    }
    // The image must begin with these three bytes; the size is tested first so that the comparison
    // stays within the buffer.
    if (image->size() < 3 || std::memcmp(image->data(), "UPD", 3) != 0) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : File Type \r\n", kWorker);
        return failWith(KRV_ERR_FW_NOT_UPD);
    }
    return true;
}

// The whole sequence on the worker thread. The caller ignores the returned bool, so each failing
// path has to store `updateError` before it returns.
bool runUpdate(const Request& req, const char* uuid) {
    State& s = state();
    std::vector<uint8_t> image;
    uint32_t dataType = 0;
    if (!loadImage(req, &image, &dataType))
        return false;
    // The caller can lengthen the wait but not shorten it: 10000 becomes 300000, 600000 stays. The
    // limit applies to each of the two waits separately.
    const uint32_t limit = std::max(req.waitMs, kMinimumWaitMs);

    // Set before the prepare command goes out. Set afterwards, it could overwrite the clearing by
    // an event that had already come, and the worker would wait for the full limit.
    s.waiting.store(true);
    char line[160];
    // Formatted beforehand because progress() logs it only when a callback is registered, and then
    // before the callback is called.
    std::snprintf(line, sizeof line,
                  "%s FWUP : OK  : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS -> [%d]\r\n",
                  kWorker, 1);
    if (progress(KrvFwupStatus_FileAccepted, 0, uuid, line)) {
        platform::sleepMs(6);
    } else {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS\r\n",
                           kWorker);
    }

    KRV_STRUCT_REC_CTRL prepare = control(kPrepareCode, {dataType});
    if (Krv_lib_ptpif_KrvExt_Setup_Ctrl(&prepare, uuid) != 1) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : FWUP Request Response\r\n", kWorker);
        s.updateError.store(KRV_ERR_FW_REFUSED);
        return false;
    }
    // The event only says that the camera has finished preparing; whether it accepts the image is
    // learned from the ready information read next.
    if (!waitForEvent(limit)) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : Ready Wait Timeout\r\n", kWorker);
        workerError(KRV_ERR_FW_NOT_READY);
        s.updateError.store(KRV_ERR_FW_TIMEOUT);
        return false;
    }

    // Starts zeroed, so the log lines below print defined values even when the read fails. A
    // status of 0 alone proves nothing, which is why `haveReady` is tested along with it.
    ReadyInfo ready;
    const bool haveReady = readReadyInfo(req, &ready, uuid);
    if (req.address64) {
        Krv_lib_dbg_Printf("RedyInfo:Address : 0x%016llx\r\n",
                           static_cast<unsigned long long>(ready.address));
    } else {
        Krv_lib_dbg_Printf("RedyInfo:Address : 0x%08x\r\n", uint32_t(ready.address));
    }
    Krv_lib_dbg_Printf("RedyInfo:Size    : 0x%08x\r\n", ready.size);
    Krv_lib_dbg_Printf("RedyInfo:Status  : 0x%08x\r\n", ready.status);
    if (!haveReady || ready.status != 0) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : Ready Result Event Response\r\n", kWorker);
        workerError(KRV_ERR_FW_NOT_READY);
        s.updateError.store(KRV_ERR_FW_REFUSED);
        return false;
    }

    Krv_lib_dbg_Printf("%s FWUP : ERROR : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_READY\r\n",
                       kWorker);
    std::snprintf(line, sizeof line,
                  "%s FWUP : OK : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 2 -> "
                  "[KRV_FWUP_STATUS_DATA_TRASFER]\r\n",
                  kWorker);
    if (!progress(KrvFwupStatus_DataTransfer, 0, uuid, line)) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 2\r\n",
                           kWorker);
    }
    platform::sleepMs(6);

    if (!sendImage(req, image, dataType, ready.address, uuid)) {
        Krv_lib_dbg_Printf("FWUP : ERROR : FWUP Data Transfer\r\n");
        return failWith(KRV_ERR_FW_TRANSFER);
    }
    image = {};

    // The first wait ended with the flag cleared, so it is set again, once more ahead of the
    // command whose event will clear it.
    s.waiting.store(true);
    if (progress(KrvFwupStatus_Update, 0, uuid)) {
        Krv_lib_dbg_Printf(
            "%s FWUP : OK : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 3 -> "
            "[KRV_FWUP_STATUS_UPDATE]\r\n",
            kWorker);
    } else {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 3\r\n",
                           kWorker);
    }
    platform::sleepMs(6);

    KRV_STRUCT_REC_CTRL start = control(kStartCode, {0});
    if (Krv_lib_ptpif_KrvExt_Setup_Ctrl(&start, uuid) != 1) {
        Krv_lib_dbg_Printf("FWUP : ERROR : FWUP request Update response\r\n");
        s.updateError.store(KRV_ERR_FW_TIMEOUT);
        return false;
    }
    platform::sleepMs(11);
    Krv_lib_dbg_Printf("FWUP : Wait FWUP Update cmp event...\r\n");
    if (!waitForEvent(limit)) {
        Krv_lib_dbg_Printf("FWUP : ERROR : FWUP Update Wait Timeout\r\n");
        workerError(KRV_ERR_FW_NOT_READY);
        s.updateError.store(KRV_ERR_FW_TIMEOUT);
        return false;
    }

    // Read once, after the wait, so the callback, the reset decision and the final verdict all use
    // the same value even if another event changes it meanwhile.
    const uint32_t result = s.resultValue.load();
    bool called = false;
    if (req.reset) {
        // The callback is told before the reset command goes out, and it is told of a failed
        // result too.
        called = progress(KrvFwupStatus_DoneReset, result, uuid);
        Krv_lib_dbg_Printf(
            "%s FWUP : OK : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 4 "
            "-[KRV_FWUP_STATUS_RESET] ->%d\r\n",
            kWorker, int(result));
        // Only a camera that reported success is reset. The outcome of the reset command is logged
        // and does not change the result of the update.
        if (result == 0) {
            Krv_lib_dbg_Printf("Enter %s \r\n", "KRV_func_api_Power_Ctrl_DeviceReset");
            KRV_STRUCT_REC_CTRL reset = control(kResetCode, {});
            const uint32_t ok = Krv_lib_ptpif_KrvExt_Power_Ctrl(&reset, uuid);
            Krv_lib_dbg_Printf("Exit %s bRet:%d \r\n", "KRV_func_api_Power_Ctrl_DeviceReset",
                               int(ok));
        }
    } else {
        Krv_lib_dbg_Printf(
            "%s FWUP : OK : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 4 "
            "-[KRV_FWUP_STATUS_CMP] ->%d\r\n",
            kWorker, int(result));
        called = progress(KrvFwupStatus_Done, result, uuid);
    }
    platform::sleepMs(6);
    if (!called) {
        Krv_lib_dbg_Printf("%s FWUP : ERROR : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS 4\r\n",
                           kWorker);
    }
    // A camera that reported a failure, or was lost, failed the update whatever the callback
    // was told; the export says so too.
    if (result != 0) {
        s.updateError.store(KRV_ERR_FW_REFUSED);
        return false;
    }
    // Clears what earlier steps may have left, such as the missing-callback error that progress()
    // sets without stopping the update.
    workerError(0);
    return true;
}

// Takes its own copy of the uuid, which keeps the pointer given to runUpdate valid for the whole
// sequence.
void worker(std::string uuid) {
    State& s = state();
    Krv_lib_dbg_Printf("KRV_func_api_FirmwareUpdate_Th\r\n");
    // An exception leaving a thread's function would normally end the process; here it becomes an
    // update error, and the flags below are still cleared.
    try {
        runUpdate(s.request, uuid.c_str());
    } catch (...) {
        Krv_lib_dbg_Printf("Exception!!! @ %s \r\n", kWorker);
        failWith(KRV_ERR_EXCEPTION);
    }
    s.waiting.store(false);
    // While this stays set, every later request is refused as already running.
    s.running.store(false);
}

// The camera's update events reach the update from the moment the library is loaded.
const bool gHooked = [] {
    // The entries go by position, and onEndWait and onReceived have the same type, so swapping
    // them would still compile.
    setFirmwareHooks({&onEndWait, &onReceived, &onProgress, &onResult, &onRunning});
    setDeviceStrayHook(&onDeviceStray);
    return true;
}();

}  // namespace

bool running() {
    return state().running.load();
}

}  // namespace krv::api::fwup

using namespace krv::core;
using namespace krv::api::fwup;

uint32_t Krv_func_api_fwup_Call_Event_FWUP_RCV() {
    Krv_lib_dbg_Printf("FWUP : EVENT Rcv!\r\n");
    // Done without a look at `running`: the worker sets the flag anew before each command, so a
    // clear that comes between updates has no later effect.
    state().waiting.store(false);
    return 0;
}

uint32_t Krv_func_api_fwup_Call_Event_FWUP_RESULT(void*, uint32_t value) {
    // Stores the value without ending the wait. The call that clears `waiting` has to follow, so
    // that the worker finds the result in place when it wakes.
    state().resultValue.store(value);
    return 1;
}

uint32_t Krv_func_api_fwup_Call_Event_FWUP_PROGRESS(const char* device_uuid, uint32_t value) {
    static const char* kName = "Krv_func_api_fwup_Call_Event_FWUP_PROGRESS";
    Krv_lib_dbg_Printf("%s KRV_DEF_PTP_EVENTCODE_EXT_KRV_FWUP_PROGRESS \r\n", kName);
    // Runs on the thread that delivers the event, beside the waiting worker. Progress neither ends
    // the worker's wait nor extends its limit.
    NotifyCallbackFunc fn = findCallback(kProgressEventId);
    if (fn == nullptr) {
        setLastError(KRV_ERR_CB_NOT_FOUND);
        Krv_lib_dbg_Printf("%s ERROR KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS \r\n", kName);
        return 1;
    }
    callNotify(fn, KrvFwupStatus_Progress, value, device_uuid);
    Krv_lib_dbg_Printf("%s ERROR KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS data=%d\r\n", kName,
                       int(value));
    krv::platform::sleepMs(3);
    return 1;
}

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_FirmwareUpdate(const KRV_STRUCT_FWUP_REQUEST* request,
                                                 const char* device_uuid, int* err) {
    // `err` is optional. It gets the update error, which can differ from the last error: a ready
    // timeout sets KRV_ERR_FW_TIMEOUT here and KRV_ERR_FW_NOT_READY there.
    if (err != nullptr)
        *err = 0;
    setLastError(0);
    uint32_t updateError = 0;
    try {
        State& s = state();
        // The value compare_exchange_strong expects to find: only a false `running` is swapped to
        // true, in one atomic step, so of two simultaneous callers one gets the state.
        bool idle = false;
        if (request == nullptr) {
            updateError = KRV_ERR_BAD_ARGUMENT;
            setLastError(updateError);
        } else if (!s.running.compare_exchange_strong(idle, true)) {
            // The state belongs to the update that runs; a second one must not touch it.
            Krv_lib_dbg_Printf("%s FWUP : ERROR : update already running\r\n", kWorker);
            updateError = KRV_ERR_FW_REFUSED;
        } else {
            Request& req = s.request;
            // Resets every field, so nothing of an earlier request, such as its path, carries
            // over.
            req = Request{};
            req.pathLength = request->path_length;
            // Copies exactly `path_length` bytes, so the caller's path needs no terminator. Longer
            // paths are not copied but keep their length: 300 leaves `path` empty and makes
            // loadImage report KRV_ERR_FW_PATH_TOO_LONG.
            if (request->path != nullptr && request->path_length < 256)
                req.path.assign(request->path, request->path_length);
            if (request->path == nullptr && req.pathLength != 0)
                req.pathLength = 0;
            req.waitMs = request->wait_ms;
            // Only the value 1 switches this on; other nonzero values count as off, here and for
            // `address64`.
            req.reset = request->reset == 1;
            req.address64 = request->address64 == 1;
            // Only a result the camera sends during this update may judge it.
            s.resultValue.store(0);
            s.updateError.store(0);
            // A std::string must not be built from a null pointer, hence the test.
            const std::string uuid = device_uuid != nullptr ? device_uuid : "";
            krv::platform::LibraryThread thread;
            if (thread.start([uuid] { worker(uuid); })) {
                // Blocks the caller until the worker has ended, so the update error read below is
                // final.
                thread.wait();
            } else {
                // No worker exists to release the claim, so it is released here; otherwise every
                // later update would be refused.
                s.running.store(false);
                s.updateError.store(KRV_ERR_NO_WORKER);
            }
            updateError = s.updateError.load();
        }
    } catch (...) {
        setLastError(KRV_ERR_EXCEPTION);
        updateError = KRV_ERR_EXCEPTION;
    }
    if (err != nullptr)
        *err = int(updateError);
    return updateError == 0 ? 1 : 0;
}

}  // extern "C"
