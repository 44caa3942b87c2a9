/*
 * Copies one object from the camera into a local file, piece by piece, and sends the small delete,
 * start and end operations. A save checks its arguments, reads the object's information, claims
 * the shared state gState, builds the path and starts a worker that reads and writes the pieces.
 * The export waits for that worker, so it blocks until the end, and a cancel has to come from
 * another thread. One save runs at a time in the process; a second one is refused, not queued. The
 * small operations send a single request each and do not look at gState.
 */
#include "api/object_save.h"
#include "platform/fd_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "api/command_io.h"
#include "api/datasets.h"
#include "api/object_read.h"
#include "core/data_phase.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/event_callbacks.h"
#include "core/frame.h"
#include "krvptpif.h"
#include "platform/library_thread.h"

using namespace krv::core;

namespace krv::api::objsave {
namespace {

// Only the export that won the idle → transferring exchange writes the transfer's fields; the
// cancel only moves transferring → cancel requested.
std::atomic<uint32_t> gState{kIdle};

// Lives on saveObject's stack and is lent to the worker by reference, so saveObject must wait for
// the worker before it returns. Only after that wait may it read failure.
struct Transfer {
    uint32_t handle = 0;
    uint64_t size = 0;
    // Must not be 0, as runTransfer divides by it. saveObject takes the smaller of a non-zero
    // object size and kMaxPiece.
    uint32_t pieceSize = 0;
    Block buffer;
    // Borrowed from the PartFile, which closes it.
    int fd = -1;
    std::string uuid;
    uint32_t failure = 0;  // the error of a failed piece
};

// The cast matters: where char is signed, a byte above 0x7F would reach std::isalnum as a negative
// number, which is undefined behaviour.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The three characters after the last "." of the camera's file name, when they are letters or
// digits; anything else could change the path.
bool extensionOf(const KRV_STRUCT_PTP_ARRAY_STRING& name, std::string* ext) {
    // The text is bounded by its stated length, by the array and by the first NUL, whichever comes
    // first. "A1.JPG" gives "JPG", "clip.jpeg" is cut to "jpe", and "a.ts" fails because only two
    // characters follow the dot.
    const size_t length = strnlen(name.text, std::min<size_t>(name.length, sizeof name.text));
    const std::string text(name.text, length);
    const size_t dot = text.find_last_of('.');
    if (dot == std::string::npos || text.size() - dot - 1 < 3)
        return false;
    *ext = text.substr(dot + 1, 3);
    return std::all_of(ext->begin(), ext->end(), isAlnum);
}

// The folder: byte 0 the count n, the first n - 1 characters after it.
bool folderOf(const uint8_t* counted, std::string* folder) {
    // A count of 0 is refused, while a count of 1 is an empty folder, which saveObject turns into
    // "/". A count of 5 takes up to four characters, such as "/tmp".
    if (counted[0] == 0)
        return false;
    const char* text = reinterpret_cast<const char*>(counted + 1);
    *folder = std::string(text, strnlen(text, counted[0] - 1u));
    return true;
}

// The name: the characters after byte 0 up to the NUL (a counted text holds at most 255).
std::string nameOf(const uint8_t* counted) {
    const char* text = reinterpret_cast<const char*>(counted + 1);
    return std::string(text, strnlen(text, 255));
}

// The file is written under a temporary name beside the target and renamed into place only when
// complete: a transfer that fails or is cancelled leaves nothing behind, and nothing partial
// ever stands under the target's name.
class PartFile {
public:
    // For "/sd/a.JPG" the temporary name is like "/sd/.a.JPG.1234-0.part". It stays in the
    // target's folder because rename cannot cross file systems. The process id separates
    // processes, and the shared counter separates files within one.
    explicit PartFile(const std::string& target) {
        static std::atomic<uint32_t> counter{0};
        const size_t slash = target.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + ".part";
            // O_EXCL refuses a name that already exists, so no other file is overwritten; the loop
            // then tries the next counter value. Any other error would repeat, so it ends the loop
            // with fd_ at -1, which the caller must check.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
    }
    ~PartFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(path_.c_str());
    }
    // A copy would close the same descriptor and remove the same path a second time.
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    int fd() const { return fd_; }
    // Closes the file and moves it to `target`; false (and the file removed) on failure.
    bool keepAs(const std::string& target) {
        // The result of close counts, because a write error may be reported only there. fd_ is
        // cleared even on failure so that the destructor does not close it again. After a failed
        // close the rename is skipped and the destructor removes the file; a successful rename
        // replaces an existing target.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        kept_ = closed && ::rename(path_.c_str(), target.c_str()) == 0;
        return kept_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

uint32_t runTransfer(Transfer& t) {
    // Rounds up: 10 bytes in pieces of 4 give (10 + 3) / 4 = 3 pieces, of 4, 4 and 2 bytes.
    const uint64_t pieces = (t.size + t.pieceSize - 1) / t.pieceSize;
    uint64_t offset = 0;
    for (uint64_t i = 1; i <= pieces; ++i) {
        // Checked only before each piece. A cancel that arrives during the last piece is not seen,
        // and the file is kept.
        if (gState.load() == kCancelRequested)
            return kCancelled;
        const uint32_t length = uint32_t(std::min<uint64_t>(t.pieceSize, t.size - offset));
        uint32_t received = 0;
        const bool read = getPartialObject(0x9112, t.handle, t.buffer.data(), offset, length,
                                           &received, t.uuid.c_str()) == 1;
        if (!read || received != length) {
            Krv_lib_dbg_Printf("ERROR KRV_func_api_Get_Partial_Object \r\n");
            // A short piece is malformed: the file must not get a hole filled with zeros.
            t.failure = read ? uint32_t(KRV_ERR_MALFORMED_REPLY) : lastError();
            return kPieceFailed;
        }
        // A failed write leaves failure at 0, so saveObject sets no error code for it.
        if (!platform::writeAll(t.fd, t.buffer.data(), length)) {
            Krv_lib_dbg_Printf("ERROR WriteFile \r\n");
            return kPieceFailed;
        }
        Krv_lib_dbg_Printf("Transfer Size is 0x%08x \r\n", length);
        // The piece number goes in the upper 16 bits and the total in the lower: piece 2 of 3 is
        // 0x00020003. Each half holds only the low 16 bits of its number.
        KRV_func_api_Send_NotifyMsg_Transfer_Progress(uint32_t(i << 16) | uint32_t(pieces & 0xFFFF),
                                                      nullptr);
        offset += length;
    }
    return kAllWritten;
}

// The worker's entry: an exception is turned into kPieceFailed here so that none leaves the
// thread.
void Krv_func_api_Save_ObjectData_to_File_DataTransfer_TH(Transfer* t, uint32_t* exitCode) {
    try {
        *exitCode = runTransfer(*t);
    } catch (...) {
        *exitCode = kPieceFailed;
    }
}

const char* kFormatBusy =
    "Exit ERROR 1 KRV_func_api_Get_Object_FormatType(GetDviceInfo) is Busy\r\n";
const char* kSizeBusy = "Exit ERROR 1 KRV_func_api_Get_Object_DataSize(GetDviceInfo) is Busy\r\n";

bool saveObject(uint32_t handle, const uint8_t* folderText, const uint8_t* nameText,
                KRV_STRUCT_PTP_ARRAY_STRING* result, const char* device_uuid) {
    if (handle == 0 || folderText == nullptr || nameText == nullptr || result == nullptr) {
        Krv_lib_dbg_Printf("ERROR KRV_func_api_Get_Object_FormatType \r\n");
        return fail(KRV_ERR_BAD_ARGUMENT);
    }
    std::string folder;
    if (!folderOf(folderText, &folder))
        return fail(KRV_ERR_BAD_ARGUMENT);

    KRV_STRUCT_OBJECT_INFO_EX info{};
    if (!readObjectInfoExRetrying(handle, &info, device_uuid, kFormatBusy)) {
        Krv_lib_dbg_Printf("ERROR KRV_func_api_Get_Object_FormatType \r\n");
        return false;
    }
    const ObjectFormatType kind = objectFormatType(info.format, handle);
    // Each read refills info: the format comes from the first, the size from this one and the name
    // from the third. The values are judged only after all three, so a failed read is reported
    // before an unknown type or a zero size.
    if (!readObjectInfoExRetrying(handle, &info, device_uuid, kSizeBusy)) {
        Krv_lib_dbg_Printf("ERROR KRV_func_api_Get_Object_DataSize \r\n");
        return false;
    }
    const uint64_t size = info.size;
    const bool named = readObjectInfoExRetrying(handle, &info, device_uuid, kFormatBusy);

    if (!named) {
        Krv_lib_dbg_Printf("ERROR KRV_func_api_Get_Object_FileName \r\n");
        return false;
    }
    if (kind == ObjectFormatType_Other) {
        Krv_lib_dbg_Printf("ERROR Object format type is unknown \r\n");
        return false;
    }
    if (size == 0) {
        Krv_lib_dbg_Printf("ERROR Object data size is zero \r\n");
        return false;
    }
    if (info.file_name.length == 0 || info.file_name.text[0] == '\0') {
        Krv_lib_dbg_Printf("ERROR Object filename is null \r\n");
        return false;
    }
    // The exchange tests and claims in one step, so two exports cannot both win. A transfer whose
    // cancel is still pending also counts as busy.
    uint32_t idle = kIdle;
    if (!gState.compare_exchange_strong(idle, kTransferring)) {
        Krv_lib_dbg_Printf("ERROR now Object is transferring \r\n");
        return false;
    }
    // From here the transfer state is ours and goes back to idle on every path.
    struct Release {
        // Declared before the transfer, the file and the worker, so it is destroyed after them:
        // the temporary file is closed and removed or renamed before another save can claim the
        // state.
        ~Release() { gState.store(kIdle); }
    } release;

    std::string ext;
    if (!extensionOf(info.file_name, &ext)) {
        Krv_lib_dbg_Printf("ERROR cannot get the file extion name \r\n");
        return false;
    }
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += nameOf(nameText) + "." + ext;
    // The >= keeps one byte for the NUL, which the copy below includes through its + 1.
    if (path.size() >= sizeof result->text) {
        Krv_lib_dbg_Printf("ERROR path too long \r\n");
        return fail(KRV_ERR_BAD_ARGUMENT);
    }
    // Filled in before the transfer starts; when a later step fails, the export sets length back
    // to 0. valid is set only on success.
    result->length = uint8_t(path.size());
    std::memcpy(result->text, path.c_str(), path.size() + 1);

    Transfer t;
    t.handle = handle;
    t.size = size;
    t.pieceSize = uint32_t(std::min<uint64_t>(size, kMaxPiece));
    t.uuid = device_uuid != nullptr ? device_uuid : "";
    PartFile file(path);
    if (file.fd() < 0) {
        Krv_lib_dbg_Printf("ERROR cannot create the file \r\n");
        Krv_lib_dbg_Printf("---> NG file path is %s\r\n", path.c_str());
        return false;
    }
    t.fd = file.fd();
    t.buffer = Block(uint64_t(t.pieceSize) + kPieceRoom);
    if (!t.buffer) {
        Krv_lib_dbg_Printf("ERROR cannot create the Memory 1 \r\n");
        return fail(KRV_ERR_NO_MEMORY);
    }
    // Starts as a failure, so a worker that could not be started takes the failure path below
    // without a separate check.
    uint32_t exitCode = kPieceFailed;
    platform::LibraryThread worker;
    if (worker.start([&t, &exitCode] {
            Krv_func_api_Save_ObjectData_to_File_DataTransfer_TH(&t, &exitCode);
        })) {
        worker.wait();
    } else {
        Krv_lib_dbg_Printf(
            "Cannot create Krv_func_api_Save_ObjectData_to_File_DataTransfer_TH Thread!!! \r\n");
    }
    // A cancelled transfer is not a complete file: it goes like a failed one.
    if (exitCode == kAllWritten && file.keepAs(path)) {
        result->length = uint8_t(path.size());
        std::memcpy(result->text, path.c_str(), path.size() + 1);
        result->valid = 1;
        Krv_lib_dbg_Printf("//--- Success Object Data Transfer End ---//\r\n");
        return true;
    }
    // Sets the piece's error, recorded by the worker, on the thread that runs the export.
    if (t.failure != 0)
        setError(t.failure);
    return false;
}

}  // namespace

// A snapshot: another thread may change the state as soon as it is read.
TransferState transferState() {
    return TransferState(gState.load());
}

}  // namespace krv::api::objsave

using namespace krv::core;
using namespace krv::api;
using namespace krv::api::objsave;

namespace {

// The three small object operations: the dispatcher's result.
uint8_t objectOperation(const char* name, const Operation& op, const char* device_uuid, int* err) {
    return exportFrame(
        name, err,
        [&] {
            // None of these has a data phase in the table; should one ever, its block is there.
            const uint32_t phase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(op.opCode);
            // The phase decides which buffer has a size; the other is made with size 0. Success
            // needs both that the request was sent and that the response was good.
            Block in(phase == kDataPhaseIn ? 0x10080C : 0);
            Block out(phase == kDataPhaseOut ? 2060 : 0);
            Exchange ex = exchange(op, out.data(), uint32_t(out.size()), in.data(),
                                   uint32_t(in.size()), device_uuid);
            return ex.sent && ex.ok;
        },
        FrameLog::None);
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_Save_ObjectData_to_File(uint32_t handle, const uint8_t* folder,
                                                          const uint8_t* name,
                                                          KRV_STRUCT_PTP_ARRAY_STRING* result,
                                                          const char* device_uuid, int* err) {
    return exportFrame(
        "KRV_func_api_Save_ObjectData_to_File", err,
        [&] {
            Krv_lib_dbg_Printf("Start KRV_func_api_Save_ObjectData_to_File \r\n");
            const bool ok = saveObject(handle, folder, name, result, device_uuid);
            if (!ok) {
                if (result != nullptr)
                    result->length = 0;
                Krv_lib_dbg_Printf("//--- Failed Object Data Transfer End ---//\r\n");
            }
            return ok;
        },
        FrameLog::None);
}

// Returns at once without waiting for the worker. An exchange is used, not a plain store, so a
// cancel while idle changes nothing and cannot stop the next save.
KRVPTPIF_API void KVR_func_api_Cancel_ObjectData_to_File_DataTransfer(void) {
    uint32_t transferring = kTransferring;
    gState.compare_exchange_strong(transferring, kCancelRequested);
}

KRVPTPIF_API uint8_t KVR_func_api_DeleteObject(uint32_t handle, uint32_t kind,
                                               const char* device_uuid, int* err) {
    uint32_t format = 0;
    // In PTP this handle means all objects, and only then does kind matter, as the index of the
    // format to delete: kind 3 sends 0x3001. For a single handle, kind is ignored and the format
    // stays 0.
    if (handle == 0xFFFFFFFF) {
        static constexpr uint32_t kFormats[] = {0,      0x3801, 0x3800, 0x3001,
                                                0x300D, 0x300D, 0xB003, 0x3812};
        // Must come before the table lookup, whose last index is 7. Entry 0 is only a filler, as
        // kind 0 is refused, and the refusal sends nothing to the camera.
        if (kind == 0 || kind > 7) {
            return exportFrame(
                "KVR_func_api_DeleteObject", err, [] { return fail(KRV_ERR_BAD_ARGUMENT); },
                FrameLog::None);
        }
        format = kFormats[kind];
    }
    return objectOperation("KVR_func_api_DeleteObject", Operation(0x100B, {handle, format}),
                           device_uuid, err);
}

// saveObject sends neither 0x9117 nor 0x9118, so calling these two around other work is left to
// the caller.
KRVPTPIF_API uint8_t KVR_func_api_StartObjectRW(uint32_t value, const char* device_uuid, int* err) {
    return objectOperation("KVR_func_api_StartObjectRW", Operation(0x9117, {value}), device_uuid,
                           err);
}

KRVPTPIF_API uint8_t KVR_func_api_EndObjectRW(uint32_t value, const char* device_uuid, int* err) {
    return objectOperation("KVR_func_api_EndObjectRW", Operation(0x9118, {value}), device_uuid,
                           err);
}

}  // extern "C"
