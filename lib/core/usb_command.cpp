/*
 * Runs one camera command over USB under time limits and returns its result. runVariant finds the
 * camera's record, lists a UsbCommandState in its inFlight and runs the command on the caller's
 * thread or, for data-out and nested commands, on the camera's worker thread. Meanwhile a Watcher
 * decides whether it is done, late, unplugged or closed. After a removal, variants 1 and 3 close
 * the camera, search for it and send again. Runner, watcher and abortUsbCommands share the state;
 * for worker runs its lock and `abandoned` flag guard the caller's buffer.
 */
#include "core/usb_command.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <memory>
#include <thread>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/event_callbacks.h"
#include "core/library_state.h"
#include "core/usb_connection.h"
#include "platform/clock.h"
#include "platform/device_path.h"
#include "platform/library_thread.h"
#include "platform/portable_device.h"

namespace krv::core {
namespace {

constexpr uint32_t kPollMs = 25;
// Added to the first limit, not started afresh: a first limit of 10000 ms puts the second at 15000
// ms after the start.
constexpr uint32_t kSecondLimitExtraMs = 5000;
// Counts successful reconnects within one call. After three of them a fourth removal ends the
// command.
constexpr int kMaxReconnects = 3;
// Each try follows a wait of kReconnectWaitMs, so a camera that does not return costs at least 7 *
// 500 = 3500 ms.
constexpr int kReconnectTries = 7;
constexpr uint32_t kReconnectWaitMs = 500;
constexpr uint32_t kTimeoutEvent = 0x0E000011;

// ---- the worker --------------------------------------------------------------------------

struct Outcome {
    // The runner fills this record privately and copies it into the shared state in one step at
    // the end, so the watcher cannot see half a result.
    uint32_t result = 0;
    uint32_t error = 0;
    // Tells a response code that was received from none at all; without an answer the caller's
    // response code is left as it was.
    bool answered = false;
    uint16_t code = 0;
    bool hasParam1 = false;
    uint32_t param1 = 0;
};

// Data-in is read in pieces of at most this size into the worker's bounce buffer.
constexpr size_t kBouncePiece = 1u << 20;

std::vector<uint32_t> paramsOf(const SendCmdRecord& cmd) {
    // At most five parameters are read whatever the count says, so a paramCount of 7 still sends
    // 5.
    const uint32_t n = cmd.paramCount < 5 ? cmd.paramCount : 5;
    return std::vector<uint32_t>(cmd.params, cmd.params + n);
}

bool noData(platform::PortableDevice& device, UsbCommandState& s, uint32_t& status, Outcome& out) {
    platform::CommandResult r;
    status = device.executeWithoutDataPhase(s.command.opCode, paramsOf(s.command), r, s.cancel);
    // Two kinds of failure return false. Here `status` carries a transport error, and the watcher
    // keeps waiting; with a good status and a bad response code the command counts as finished.
    if (status != platform::kStatusOk)
        return false;
    Krv_lib_dbg_Printf("24 : ResponseCode: 0x%04x\r\n", r.responseCode);
    out.answered = true;
    out.code = r.responseCode;
    if (r.responseCode != kRspOk)
        return false;
    const uint16_t op = s.command.opCode;
    // Only these two opcodes hand their first response parameter back. The check for an empty list
    // covers an OK that came without parameters.
    if ((op == 0x1006 || op == 0x9102) && !r.responseParams.empty()) {
        out.hasParam1 = true;
        out.param1 = r.responseParams[0];
    }
    return true;
}

// A failed step of a sequence: its numbered line.
bool stepFailed(int n) {
    Krv_lib_dbg_Printf("ERROR %d: \r\n", n);
    return false;
}

// The caller's own thread reads the data straight into the caller's buffer.
bool readIntoCaller(platform::PortableDevice& device, platform::TransferContext& context,
                    UsbCommandState& s, uint64_t keep, uint32_t& status) {
    // No lock or `abandoned` check is needed in this loop: the thread that owns the buffer is the
    // one reading, so it cannot return to its caller in the middle of a copy.
    uint64_t kept = 0;
    while (kept < keep) {
        size_t got = 0;
        status = device.readData(context, s.inTarget + kept, static_cast<size_t>(keep - kept), got,
                                 s.cancel);
        if (status != platform::kStatusOk)
            return stepFailed(3);
        // A read of zero bytes is an early end and not an error. The command can still succeed,
        // with `delivered` smaller than the announced total.
        if (got == 0)
            break;  // the data phase ended early
        kept += got;
    }
    // The cast loses nothing, since `keep` is bounded by the 32-bit inCapacity.
    s.delivered = static_cast<uint32_t>(kept);
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 4\r\n");
    return true;
}

// The end of a data-in phase: the rest of the data dropped, the response read.
bool endDataIn(platform::PortableDevice& device, platform::TransferContextPtr context,
               UsbCommandState& s, uint64_t total, bool haveData, uint32_t& status, Outcome& out) {
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 5\r\n");
    platform::CommandResult r;
    uint64_t discarded = 0;
    // This step is needed even when all data was read, because it fetches the response.
    // `discarded` is non-zero when the camera had more than was kept, as when 100 bytes were
    // announced and the caller had room for 60.
    status = device.endDataTransfer(std::move(context), r, discarded, s.cancel);
    if (status != platform::kStatusOk)
        return stepFailed(5);
    if (discarded != 0) {
        Krv_lib_dbg_Printf("data-in of %llu bytes cut to %u\r\n",
                           static_cast<unsigned long long>(total), s.inCapacity);
    }
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 6\r\n");
    Krv_lib_dbg_Printf("24 : ResponseCode: 0x%04x\r\n", r.responseCode);
    // Set before the code is judged, so that a refusal by the camera also reaches the caller with
    // its response code.
    out.answered = true;
    out.code = r.responseCode;
    if (r.responseCode != kRspOk)
        return stepFailed(6);
    // An OK without a data phase has no data to deliver: the operation expected some.
    if (!haveData)
        return stepFailed(7);
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 7\r\n");
    return true;
}

bool dataFromDevice(platform::PortableDevice& device, UsbCommandState& s, uint32_t& status,
                    Outcome& out) {
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 1\r\n");
    platform::TransferContextPtr context;
    uint64_t total = 0;
    // `total` is the size the camera announces. It bounds the reads below but is not trusted as
    // the size received; that is counted in `kept`.
    status = device.executeWithDataToRead(s.command.opCode, paramsOf(s.command), context, total,
                                          s.cancel);
    Krv_lib_dbg_Printf("SendCommand:CMD results: 0x%08x\r\n", status);
    if (status != platform::kStatusOk)
        return stepFailed(1);
    Krv_lib_dbg_Printf("SendCommand_Data_from_Device 2\r\n");
    bool haveData = false;
    // The context is still ended below to obtain the response. With `haveData` false, even an OK
    // response then makes the command fail.
    if (total == 0) {
        Krv_lib_dbg_Printf("ERROR 4:datasize is 0 skipdataphase \r\n");
    } else {
        Krv_lib_dbg_Printf("SendCommand_Data_from_Device 3\r\n");
        // Only what the caller can take is kept; the rest is read off the wire and dropped.
        const uint64_t keep = std::min<uint64_t>(total, s.inCapacity);
        // The && fixes the order: the reads use *context first, and only after they succeed is the
        // context moved away to end the transfer.
        if (s.callerRuns)
            return readIntoCaller(device, *context, s, keep, status) &&
                   endDataIn(device, std::move(context), s, total, true, status, out);
        // With 3 MiB announced and room for 2.5 MiB, `keep` is 2.5 MiB, the buffer 1 MiB, and the
        // data comes in pieces of at most 1, 1 and 0.5 MiB.
        const size_t bounceSize = static_cast<size_t>(std::min<uint64_t>(keep, kBouncePiece));
        // The worker's own buffer, kept for the camera's next commands (one per worker thread).
        thread_local std::unique_ptr<uint8_t[]> bounce;
        thread_local size_t bounceCapacity = 0;
        // The buffer only grows, and its old contents may go because every piece is copied out
        // before the next read. After a failed allocation the capacity is 0, so the next command
        // tries again.
        if (bounceCapacity < bounceSize) {
            bounce.reset(new (std::nothrow) uint8_t[bounceSize]);
            bounceCapacity = bounce ? bounceSize : 0;
        }
        // A caller with no room gives a size of 0. That needs no buffer and is not a failure; the
        // loop below does not run.
        if (!bounce && bounceSize != 0)
            return stepFailed(3);
        uint64_t kept = 0;
        while (kept < keep) {
            const size_t want = static_cast<size_t>(std::min<uint64_t>(keep - kept, bounceSize));
            size_t got = 0;
            // The blocking read happens outside the lock, so a watcher that gives up can mark the
            // state as abandoned without waiting for the camera.
            status = device.readData(*context, bounce.get(), want, got, s.cancel);
            if (status != platform::kStatusOk)
                return stepFailed(3);
            if (got == 0)
                break;  // the data phase ended early
            // Held over both the test and the copy. runVariant sets `abandoned` under the same
            // lock before it returns, so once that is done no byte is written to the caller's
            // memory.
            std::lock_guard lock(s.lock);
            if (s.abandoned) {
                // Replaces the good status of the last read, so that this run is recorded as
                // cancelled and not as completed.
                status = platform::kStatusCancelled;
                return stepFailed(3);
            }
            std::memcpy(s.inTarget + kept, bounce.get(), got);
            kept += got;
            // Updated after each piece, inside the lock, so the count matches the bytes already
            // copied.
            s.delivered = static_cast<uint32_t>(kept);
        }
        haveData = true;
        Krv_lib_dbg_Printf("SendCommand_Data_from_Device 4\r\n");
    }
    return endDataIn(device, std::move(context), s, total, haveData, status, out);
}

// Sends from s.dataOut, the state's own copy of the data, because this runs on a worker that may
// outlive the call that supplied the buffer.
bool dataToDevice(platform::PortableDevice& device, UsbCommandState& s, uint32_t& status,
                  Outcome& out) {
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 1\r\n");
    platform::TransferContextPtr context;
    status =
        device.executeWithDataToWrite(s.command.opCode, paramsOf(s.command),
                                      static_cast<uint64_t>(s.dataOut.size()), context, s.cancel);
    // The context exists only after this step succeeds; the write and the end of the transfer both
    // depend on it.
    if (status != platform::kStatusOk)
        return stepFailed(1);
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 2\r\n");
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 3\r\n");
    size_t written = 0;
    status = device.writeData(*context, s.dataOut.data(), s.dataOut.size(), written, s.cancel);
    if (status != platform::kStatusOk)
        return stepFailed(3);
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 4\r\n");
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 5\r\n");
    platform::CommandResult r;
    uint64_t discarded = 0;
    // The camera's verdict on the data arrives only here, after the write; a successful write
    // alone does not make the command succeed.
    status = device.endDataTransfer(std::move(context), r, discarded, s.cancel);
    if (status != platform::kStatusOk)
        return stepFailed(5);
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 6\r\n");
    Krv_lib_dbg_Printf("18 : ResponseCode: 0x%04x\r\n", r.responseCode);
    out.answered = true;
    out.code = r.responseCode;
    if (r.responseCode != kRspOk)
        return stepFailed(6);
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand_Data_to_Device 7\r\n");
    return true;
}

// Executes the command on whichever thread calls it and publishes the outcome. It holds the record
// and the state by shared pointer, so both stay valid after a watcher has given up and runVariant
// has returned.
void Krv_Thread_wpdif_SendCommand_Proc(DeviceHandlerPtr record,
                                       std::shared_ptr<UsbCommandState> state) {
    Krv_lib_dbg_Printf("Enter Krv_Thread_wpdif_SendCommand_Proc \r\n");
    const uint32_t start = platform::tickCount();
    uint32_t status = 0;
    Outcome out;
    std::shared_ptr<platform::PortableDevice> device;
    {
        std::lock_guard lock(record->lock);
        // Copies the shared pointer under the record's lock and lets the lock go. The device
        // object then lives through the command even if the record drops its own reference
        // meanwhile.
        device = record->device;
    }
    if (!device) {
        // The status stays 0 in this case, so the watcher takes the command as finished, and
        // deliver() passes this error on at once without waiting for a time limit.
        out.error = KRV_ERR_NO_DEVICE_OBJECT;
        setLastError(KRV_ERR_NO_DEVICE_OBJECT);
    } else {
        bool ok = false;
        switch (state->command.dataPhase) {
            case kDataPhaseIn:
                ok = dataFromDevice(*device, *state, status, out);
                break;
            case kDataPhaseOut:
                ok = dataToDevice(*device, *state, status, out);
                break;
            case kDataPhaseNone:
                ok = noData(*device, *state, status, out);
                break;
            // An unknown phase sends nothing and ends as a finished command with result 0.
            default:
                break;
        }
        out.result = ok ? 1 : 0;
        Krv_lib_dbg_Printf(ok ? "Exit TRUE: \r\n" : "Exit FAIL: \r\n");
        if (state->command.dataPhase == kDataPhaseIn)
            Krv_lib_dbg_Printf("Exit SendCommand_Data_from_Device\r\n");
        else if (state->command.dataPhase == kDataPhaseOut)
            Krv_lib_dbg_Printf("Exit Krv_lib_wpdif_SendCommand_Data_to_Device \r\n");
    }
    Krv_lib_dbg_Printf("Krv_lib_wpdif_SendCommand*** Time is %d \r\n",
                       static_cast<int>(platform::elapsedSince(start)));
    Krv_lib_dbg_Printf("Exit Krv_Thread_wpdif_SendCommand_Proc \r\n");
    {
        // All fields are written under one lock together with `done`, which is what watchWorker
        // waits for; seeing `done` therefore means seeing the whole result.
        std::lock_guard lock(state->lock);
        state->transportStatus = status;
        state->workerResult = out.result;
        state->workerError = out.error;
        state->answered = out.answered;
        state->responseCode = out.code;
        state->hasParam1 = out.hasParam1;
        state->responseParam1 = out.param1;
        state->done = true;
    }
    // After the unlock, so that the caller does not wake only to wait for the lock.
    state->ended.notify_all();
}

// ---- the camera's worker thread -------------------------------------------------------------

// How long an idle worker waits for the next command before it ends (real time).
constexpr auto kWorkerIdle = std::chrono::seconds(5);

// Runs the jobs handed over by submit() until the worker is retired or idle too long. The worker's
// lock is held except while a command runs.
void workerLoop(const std::shared_ptr<UsbCommandWorker>& worker) {
    std::unique_lock lock(worker->lock);
    for (;;) {
        // The predicate is tested before sleeping, so a job placed before this thread started is
        // found although its notification came too early.
        if (!worker->wake.wait_for(lock, kWorkerIdle,
                                   [&] { return worker->job || worker->retired; })) {
            // Set under the lock that submit() also takes to hand over a job. A job is therefore
            // either seen here or refused there, and none is left with a thread that has ended.
            worker->retired = true;  // idle too long: the next command starts a new one
        }
        // Tested after the wait instead of `retired`, so a job that was accepted before the
        // retirement is still run; the loop ends when there is nothing left to run.
        if (!worker->job)
            return;
        // Taken out of the slot so that the next wait does not find the same job again, and so
        // that an idle worker keeps no camera record or command state alive.
        std::shared_ptr<UsbCommandState> job = std::move(worker->job);
        DeviceHandlerPtr record = std::move(worker->record);
        worker->job.reset();
        worker->record.reset();
        // A command can take long; without this unlock, retire() and submit() would block until it
        // ended.
        lock.unlock();
        Krv_Thread_wpdif_SendCommand_Proc(std::move(record), std::move(job));
        lock.lock();
    }
}

// Hands the command to the camera's worker, starting one when it has none; null when no
// thread could be started.
std::shared_ptr<UsbCommandWorker> submit(const DeviceHandlerPtr& record,
                                         const std::shared_ptr<UsbCommandState>& state) {
    // Normally one pass is enough. Another follows when the worker found in the record had already
    // retired, and that pass creates a new one.
    for (;;) {
        std::shared_ptr<UsbCommandWorker> worker;
        bool fresh = false;
        {
            std::lock_guard lock(record->lock);
            // Lookup and creation happen under one hold of the record's lock, so two callers
            // cannot each install a worker for the same camera.
            worker = record->worker;
            if (!worker) {
                worker = std::make_shared<UsbCommandWorker>();
                record->worker = worker;
                fresh = true;
            }
        }
        bool handed = false;
        {
            // The record's lock has been released by now. The two locks are taken one after the
            // other here and in retire(), which leaves no lock order to get wrong.
            std::lock_guard lock(worker->lock);
            if (!worker->retired) {
                worker->job = state;
                worker->record = record;
                handed = true;
            }
        }
        if (handed) {
            worker->wake.notify_one();
            // A fresh worker has its job but no thread yet, so it goes on to the start below.
            if (!fresh)
                return worker;
        }
        if (fresh) {
            // The lambda holds its own reference, so the worker object lasts as long as its thread
            // even after the record has forgotten it.
            if (platform::startLibraryThread([worker] { workerLoop(worker); }))
                return worker;
            std::lock_guard lock(record->lock);
            // Only this worker is taken out. Another thread may have replaced it since, and that
            // replacement must stay.
            if (record->worker == worker)
                record->worker.reset();
            return nullptr;
        }
        // It ended while idle: forget it and start another.
        std::lock_guard lock(record->lock);
        if (record->worker == worker)
            record->worker.reset();
    }
}

// The worker stays with its command; the camera's next command gets a new one.
void retire(DeviceHandler& record, const std::shared_ptr<UsbCommandWorker>& worker) {
    {
        // Detaching comes first, so that a following submit() finds no worker and creates one
        // instead of meeting the retired one.
        std::lock_guard lock(record.lock);
        if (record.worker == worker)
            record.worker.reset();
    }
    std::lock_guard lock(worker->lock);
    worker->retired = true;
    // Wakes an idle worker, which finds no job and ends now instead of after its idle time. A busy
    // one notices the flag when its command returns.
    worker->wake.notify_one();
}

// ---- the watcher --------------------------------------------------------------------------

struct VariantText {
    // The log lines of one variant. The `running` pair is for a command still under way at its
    // first limit, the `error` pair for one whose run had already ended with a transport error.
    const char* entry;
    const char* exit;
    const char* runningFirst;
    const char* runningLast;
    const char* errorFirst;
    const char* errorLast;
};

constexpr VariantText kText1{
    "Enter Krv_lib_wpdif_SendCommand_Sub Type1\r\n",
    "Exit Krv_lib_wpdif_SendCommand_Sub Type1\r\n",
    "TIMEOUT!! Active Krv_lib_wpdif_SendCommand Thread is Timeout -AS!!! \r\n",
    "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout -AE !!! \r\n",
    "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout -S !!! \r\n",
    "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout -E !!! \r\n"};
constexpr VariantText kText2{"Enter Krv_lib_wpdif_SendCommand_Sub Type2\r\n",
                             "Exit Krv_lib_wpdif_SendCommand_Sub Type2\r\n",
                             "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout !!! \r\n",
                             "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout  !!! \r\n",
                             "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout !!! \r\n",
                             "TIMEOUT!! Krv_lib_wpdif_SendCommand Thread is Timeout -E !!! \r\n"};
constexpr VariantText kText3{"Enter Krv_lib_wpdif_SendCommand_Sub Type3\r\n",
                             "Exit Krv_lib_wpdif_SendCommand_Sub Type3\r\n",
                             kText2.runningFirst,
                             kText2.runningLast,
                             kText2.errorFirst,
                             kText2.errorLast};

// Gone: this camera reported its removal while others stay connected; nothing reconnects it.
enum class Watch { Done, Failed, Removed, Gone, Aborted };

// Holds the raw pointers of one call, valid only until that call returns. Runners are therefore
// given a UsbCommandState instead; the one caller pointer in it is inTarget.
struct Call {
    const SendCmdRecord* command;
    uint32_t outLength;
    const uint8_t* outBuffer;
    SendCmdResponse* response;
    uint32_t inCapacity;
    uint8_t* inBuffer;
    uint32_t* inReceived;
    const char* uuid;
    uint32_t* error;

    // Reports a code in both places, the optional `error` pointer and the library's own error
    // state. Later codes replace earlier ones, so the order of the calls decides what the caller
    // sees.
    void setErr(uint32_t code) const {
        if (error != nullptr)
            *error = code;
        setError(code);
    }
};

// The process-wide removal flag, which leads to a reconnect, as opposed to the `removed` flag of a
// single record, which does not.
bool removed() {
    return libraryState().deviceRemoved.load() != 0;
}

// Copies what the worker got into the caller's records; called only once the worker is done.
uint32_t deliver(const Call& call, UsbCommandState& s) {
    // Runs with the state's lock held by look(). The code is copied even when the result is 0, so
    // the caller can tell a refusal by the camera from silence.
    if (s.answered)
        call.response->responseCode = s.responseCode;
    if (s.hasParam1)
        call.response->params[0] = s.responseParam1;
    // The received length is set only for a successful data-in command; otherwise it keeps the 0
    // that runVariant wrote at the start.
    if (s.workerResult == 1 && call.command->dataPhase == kDataPhaseIn)
        *call.inReceived = std::min(s.delivered, call.inCapacity);
    if (s.workerResult == 0 && s.workerError != 0)
        call.setErr(s.workerError);
    return s.workerResult;
}

void timeOutCallback(const Call& call) {
    // The callback runs on the thread that sent the command, and may itself send another one;
    // runVariant recognises that as nested. Without a registered callback, KRV_ERR_CB_NOT_FOUND
    // replaces the time-out code set just before.
    if (NotifyCallbackFunc fn = findCallback(kTimeoutEvent)) {
        Krv_lib_dbg_Printf("TIMEOUT CallBack CALL!!  \r\n");
        callNotify(fn, kTimeoutEvent, kTimeoutEvent, call.uuid);
    } else {
        call.setErr(KRV_ERR_CB_NOT_FOUND);
    }
}

// The variant's watch of one command: the first time limit (the time-out callback; variant 2
// gives up there), the second (failure), the camera's removal and a close or Finish. `look` is
// one look at it, on the caller's thread: at each poll of a worker's command, or between the
// pipe's wait slices of a command the caller runs itself.
class Watcher {
public:
    // Keeps references to the texts, the call and the record, so all three must outlive the
    // watcher; they belong to runVariant's frame or are constants.
    Watcher(int variant, const VariantText& text, const Call& call, const DeviceHandler& record)
        : variant_(variant), text_(text), call_(call), record_(record) {
        Krv_lib_dbg_Printf("***** Start Thread Check *****\r\n");
        start_ = platform::tickCount();
        Krv_lib_dbg_Printf("First: dwStartTime : 0x%08x \r\n", start_);
        call.setErr(0);
        // Read once, so changing the configured limit does not affect a command already being
        // watched.
        limit_ = libraryState().firstTimeLimitMs.load();
        Krv_lib_dbg_Printf("First: dwFirstCheckTimeOutValue : 0x%08x \r\n", limit_);
    }

    // True with `outcome` set when the command ends here; `ended`: its run is over. `result`
    // gets the delivered result when it is done.
    bool look(UsbCommandState& state, bool ended, Watch& outcome, uint32_t& result) {
        // Tested before anything else, so a close wins even over a result that arrived at the same
        // moment.
        if (state.shutDown) {
            // Closed under it: the command ends now, not at its limits.
            Krv_lib_dbg_Printf("Exit now device closed or not opened !!! \r\n");
            call_.setErr(KRV_ERR_DEVICE_CLOSING);
            outcome = Watch::Aborted;
            return true;
        }
        if (ended) {
            // A removal outranks a finished run: the result is not delivered, and variants 1 and 3
            // send the command again after reconnecting.
            if (removed()) {
                Krv_lib_dbg_Printf("Device Detach!!! \r\n");
                outcome = Watch::Removed;
                return true;
            }
            std::lock_guard lock(state.lock);
            // Only the low 16 bits of the status are tested. Zero there means the exchange took
            // place, whatever the camera answered. Otherwise the look goes on, leaving a removal
            // time to be reported before the limits pass.
            if ((state.transportStatus & 0xFFFF) == 0) {
                result = deliver(call_, state);
                outcome = Watch::Done;
                return true;
            }
            Krv_lib_dbg_Printf(
                "Terminate Krv_lib_wpdif_SendCommand Thread but SendCommand Error!!! \r\n");
        }
        if (gone()) {
            Krv_lib_dbg_Printf("Device Detach!!! \r\n");
            state.cancel = true;
            outcome = Watch::Gone;
            return true;
        }
        const uint32_t now = platform::tickCount();
        // Unsigned subtraction survives a wrap of the tick counter: a start of 0xFFFFFFF0 and a
        // current value of 0x10 give 0x20, that is 32 ms.
        const uint32_t delta = now - start_;
        if (delta >= limit_) {
            // The second limit has passed. There is no callback this time; the command is
            // cancelled and fails for good.
            if (second_) {
                Krv_lib_dbg_Printf("TerminateThread!!! \r\n");
                state.cancel = true;  // abandoned: it ends on its own, its results unread
                Krv_lib_dbg_Printf("DETACH ERROR Device Can not Detach!!! \r\n");
                call_.setErr(KRV_ERR_COMMAND_FAILED);
                outcome = Watch::Failed;
                return true;
            }
            Krv_lib_dbg_Printf("%s", ended ? text_.errorFirst : text_.runningFirst);
            Krv_lib_dbg_Printf("dwStartTime : 0x%08x , dwCurTime : 0x%08x \r\n", start_, now);
            Krv_lib_dbg_Printf("dwFirstCheckTimeOutValue : 0x%08x , dwDeltaTime : 0x%08x ,\r\n",
                               limit_, delta);
            Krv_lib_dbg_Printf("%s", ended ? text_.errorLast : text_.runningLast);
            call_.setErr(KRV_ERR_TIMEOUT);
            // The callback is called synchronously and start_ is not moved, so the time spent in
            // it counts towards the second limit.
            timeOutCallback(call_);
            // This variant allows no extra time; runVariant then reports KRV_ERR_TIMEOUT whatever
            // the callback step left as the error.
            if (variant_ == 2) {
                state.cancel = true;
                outcome = Watch::Failed;
                return true;
            }
            limit_ += kSecondLimitExtraMs;
            second_ = true;
            return false;
        }
        // Reached only while no limit has just passed. The command is not cancelled here;
        // runVariant does that for a removal.
        if (removed()) {
            Krv_lib_dbg_Printf("Device Detach!!! \r\n");
            outcome = Watch::Removed;
            return true;
        }
        return false;
    }

private:
    // The camera itself is gone (the process-wide flag, which reconnects, wins over it).
    bool gone() const { return !removed() && record_.removed.load(); }

    const int variant_;
    const VariantText& text_;
    const Call& call_;
    const DeviceHandler& record_;
    uint32_t start_ = 0;
    uint32_t limit_ = 0;
    // False until the first limit has passed. It makes the time-out callback run at most once per
    // attempt.
    bool second_ = false;
};

// A command that a worker runs: watched in polls of kPollMs.
Watch watchWorker(int variant, const VariantText& text, const Call& call,
                  const DeviceHandler& record, const std::shared_ptr<UsbCommandState>& state,
                  uint32_t& result) {
    Watcher watcher(variant, text, call, record);
    for (;;) {
        bool ended = false;
        {
            std::unique_lock lock(state->lock);
            // Also true for a shutdown, when the worker may still be running. That is harmless
            // because look() tests shutDown before it uses `ended`.
            ended = state->ended.wait_for(lock, platform::realDuration(kPollMs),
                                          [&] { return state->done || state->shutDown; });
        }
        Watch outcome{};
        if (watcher.look(*state, ended, outcome, result))
            return outcome;
        // A worker that ended with a transport error is not polled in a busy loop.
        if (ended)
            platform::sleepMs(kPollMs);
    }
}

// A command that the caller's thread runs itself: the pipe runs the watch between its wait
// slices, at most kPollMs apart, and ends the command when the watch decides; a run that ended
// with a transport error is watched on to its limits as a worker's would be.
Watch runOnCallersThread(int variant, const VariantText& text, const Call& call,
                         const DeviceHandlerPtr& record,
                         const std::shared_ptr<UsbCommandState>& state, uint32_t& result) {
    Watcher watcher(variant, text, call, *record);
    bool decided = false;
    Watch outcome{};
    uint32_t lastLook = platform::tickCount();
    // The lambda refers to this function's locals, so it has to be taken off again before the
    // function returns.
    state->cancel.watchWith([&] {
        // Limits the looks to one per kPollMs: with wait slices of 10 ms, those at 10 and 20 ms
        // are skipped and the one at 30 ms looks. `decided` keeps a later slice from changing the
        // outcome.
        if (decided || platform::elapsedSince(lastLook) < kPollMs)
            return;
        lastLook = platform::tickCount();
        if (watcher.look(*state, false, outcome, result)) {
            decided = true;
            // Makes the pipe give up, so that the call below returns to this thread.
            state->cancel = true;
        }
    });
    Krv_Thread_wpdif_SendCommand_Proc(record, state);
    state->cancel.watchWith(nullptr);
    // The watch's decision stands even if the command still managed to finish after it.
    if (decided)
        return outcome;
    for (;;) {
        // The run is over, so a good transport status gives Done on the first pass. After a
        // transport error the loop lasts until a removal, a close or the last limit.
        if (watcher.look(*state, true, outcome, result))
            return outcome;
        platform::sleepMs(kPollMs);
    }
}

// Common body of the three variants. Each pass of its loop is one attempt with a fresh state; only
// a successful reconnect leads to another pass, and every other path leaves through leave(), which
// logs the exit line.
uint32_t runVariant(int variant, const Call& call) {
    const VariantText& text = variant == 1 ? kText1 : variant == 2 ? kText2 : kText3;
    Krv_lib_dbg_Printf("%s", text.entry);
    auto leave = [&](uint32_t result) {
        Krv_lib_dbg_Printf("%s", text.exit);
        return result;
    };
    if (call.command == nullptr || call.response == nullptr || call.inReceived == nullptr) {
        return leave(0);
    }
    *call.inReceived = 0;
    // A length without a buffer is refused, whereas a null buffer with length 0 is fine. Both
    // refusals return 0 without setting an error.
    if ((call.outLength != 0 && call.outBuffer == nullptr) ||
        (call.inCapacity != 0 && call.inBuffer == nullptr)) {
        return leave(0);
    }
    const std::string uuid = call.uuid != nullptr ? call.uuid : "";
    int reconnects = 0;
    for (;;) {
        // Looked up on each pass, because the previous one may have closed the camera and
        // connected it again.
        DeviceHandlerPtr record = findFirstRecord(uuid.c_str(), ConnectionType::Usb);
        if (!record)
            return leave(0);
        if (!removed() && record->removed.load()) {
            // Unplugged, its loss still to be told: nothing is sent to a device that is gone.
            Krv_lib_dbg_Printf("Device Detach!!! \r\n");
            call.setErr(KRV_ERR_TIMEOUT);
            return leave(0);
        }
        // An abandoned runner can still hold the state of an earlier attempt. A new object keeps
        // its late results and its cancel flag away from this one.
        auto state = std::make_shared<UsbCommandState>();
        state->command = *call.command;
        if (call.outLength != 0)
            state->dataOut.assign(call.outBuffer, call.outBuffer + call.outLength);
        state->inCapacity = call.inCapacity;
        state->inTarget = call.inBuffer;
        state->uuid = uuid;
        bool nested = false;
        {
            std::lock_guard lock(record->lock);
            // Tested under the same hold of the lock that adds the state to inFlight.
            // abortUsbCommands sets `closing` and copies the list under that lock, so a command is
            // either refused here or found and aborted there.
            if (record->closing) {
                // Closed between the dispatcher's look and here: it would only wait out its
                // limits on a camera that is going.
                call.setErr(KRV_ERR_DEVICE_CLOSING);
                return leave(0);
            }
            // A command sent from inside the time-out callback of one this thread runs: the
            // transaction under way is this thread's, so the new one waits on a worker.
            for (const auto& other : record->inFlight) {
                // Only a command that the current thread itself is running counts; one sent by
                // another thread, or one on a worker, does not make this command nested.
                nested = nested || (other->callerRuns &&
                                    other->runner == std::this_thread::get_id());
            }
            // A write can block beyond any wait slice: data-out stays with a worker.
            state->callerRuns = !nested && call.command->dataPhase != kDataPhaseOut;
            // Recorded so that a command sent later from the time-out callback can be recognised
            // by its thread id.
            state->runner = std::this_thread::get_id();
            record->inFlight.push_back(state);
        }
        Krv_lib_dbg_Printf("SendCmd_OpCode : 0x%08x\r\n", call.command->opCode);
        Krv_lib_dbg_Printf("SendCmd_Param1 : 0x%08x\r\n", call.command->params[0]);
        Krv_lib_dbg_Printf("SendCmd_TrnID  : 0x%08x\r\n", call.command->transactionId);
        std::shared_ptr<UsbCommandWorker> worker;
        if (!state->callerRuns) {
            worker = submit(record, state);
            if (!worker) {
                Krv_lib_dbg_Printf("Cannot create Krv_lib_wpdif_SendCommand Thread!!! \r\n");
                call.setErr(KRV_ERR_NO_WORKER);
                return leave(0);
            }
        }
        uint32_t result = 0;
        const Watch outcome = state->callerRuns
                                  ? runOnCallersThread(variant, text, call, record, state, result)
                                  : watchWorker(variant, text, call, *record, state, result);
        {
            // From here on the caller's buffer is the caller's alone.
            std::lock_guard lock(state->lock);
            // Taking the lock waits for a copy in progress to end, after which the worker's test
            // of this flag stops any further one.
            state->abandoned = true;
        }
        // This worker may still be stuck in its command, and the next command must not queue
        // behind it. After Done it is kept for reuse.
        if (outcome != Watch::Done && worker)
            retire(*record, worker);
        {
            std::lock_guard lock(record->lock);
            auto& list = record->inFlight;
            list.erase(std::remove(list.begin(), list.end(), state), list.end());
        }
        Krv_lib_dbg_Printf("***** End Thread Check *****\r\n");
        if (outcome == Watch::Done)
            return leave(result);
        if (outcome == Watch::Aborted)
            return leave(0);
        // Variant 2 never reconnects: time-out, removal and a lost camera all end as
        // KRV_ERR_TIMEOUT.
        if (variant == 2) {
            state->cancel = true;
            call.setErr(KRV_ERR_TIMEOUT);
            return leave(0);
        }
        // look() has already set the error for this outcome, so none is set here.
        if (outcome == Watch::Failed)
            return leave(0);
        if (outcome == Watch::Gone) {
            call.setErr(KRV_ERR_TIMEOUT);
            return leave(0);
        }

        // Removed: close, find the same camera again (its ids and serial) and send again.
        state->cancel = true;
        // Taken from the record before the close below, since it is what identifies the camera in
        // the search.
        const std::u16string key = platform::devicePathKey(record->devicePath);
        const std::string key8 = platform::utf16ToUtf8(key);
        unsigned vid = 0x4B52, pid = 0x2382;
        // Reads up to four hex digits for each id, so "vid_4b52&pid_2382" gives 0x4B52 and 0x2382.
        // Where the text does not match, the preset value stays.
        std::sscanf(key8.c_str(), "vid_%4x&pid_%4x", &vid, &pid);
        Krv_lib_dbg_Printf("Re-Connect:Start  KRV_func_api_CloseDevice!!! \r\n");
        int closeErr = 0;
        closeDevice(uuid.c_str(), &closeErr, true);
        Krv_lib_dbg_Printf("Re-Connect:End  KRV_func_api_CloseDevice!!! \r\n");
        // Tested after the close, so when the allowance is used up the camera is left closed and
        // not half connected.
        if (reconnects >= kMaxReconnects) {
            Krv_lib_dbg_Printf("Re-Connect:Retry Cnt is over 3 and Exit \r\n");
            call.setErr(KRV_ERR_COMMAND_FAILED);
            return leave(0);
        }
        Krv_lib_dbg_Printf("ReConnect retry Cnd = %d \r\n", reconnects);
        bool connected = false;
        for (int attempt = 0; attempt < kReconnectTries && !connected; ++attempt) {
            if (libraryState().finishing)
                break;  // the library is being finished: nothing is connected again
            Krv_lib_dbg_Printf("Re-Connect:Start  Wait 500ms \r\n");
            // The wait comes before every search, including the first one after the close.
            platform::sleepMs(kReconnectWaitMs);
            Krv_lib_dbg_Printf("Re-Connect:End  Wait 500ms \r\n");
            Krv_lib_dbg_Printf("Re-Connect:Start  Search and Connect \r\n");
            char out[kUuidSize] = {};
            int err = 0;
            // The result must be exactly 1 to count as connected. The returned uuid in `out` is
            // not used; the next pass looks for the original uuid, which is also passed in here.
            connected = searchAndConnect(static_cast<uint16_t>(vid), static_cast<uint16_t>(pid),
                                         out, &err, uuid.c_str(), &key) == 1;
            if (!connected)
                Krv_lib_dbg_Printf("Re-Connect:Failed Search and Connect \r\n");
        }
        if (!connected) {
            Krv_lib_dbg_Printf("Re-Connect:Failed 5times exit SendCommand \r\n");
            call.setErr(KRV_ERR_COMMAND_FAILED);
            return leave(0);
        }
        Krv_lib_dbg_Printf("Re-Connect:Successt Search and Connect \r\n");
        ++reconnects;
    }
}

}  // namespace

// Ends the commands in flight on one camera and turns new ones away. It does not wait for them:
// each caller wakes, sees the shutdown and leaves by itself with KRV_ERR_DEVICE_CLOSING.
void abortUsbCommands(DeviceHandler& record) {
    std::vector<std::shared_ptr<UsbCommandState>> states;
    std::shared_ptr<UsbCommandWorker> worker;
    {
        std::lock_guard lock(record.lock);
        record.closing = true;
        // The list is copied so that the rest runs without the record's lock, which retire() and
        // the callers removing their own states need to take.
        states = record.inFlight;
        worker = record.worker;
    }
    if (worker)
        retire(record, worker);
    for (const auto& state : states) {
        // Stops the transfer itself, while shutDown below tells the watcher why. The flag alone
        // would not interrupt a blocked read.
        state->cancel = true;
        {
            std::lock_guard lock(state->lock);
            // Set under the state's lock so that watchWorker cannot miss it between testing its
            // condition and going to sleep.
            state->shutDown = true;
        }
        state->ended.notify_all();
    }
}

}  // namespace krv::core

using krv::core::Call;
using krv::core::SendCmdRecord;
using krv::core::SendCmdResponse;

// After the first limit this variant calls the time-out callback and waits on to the second; after
// a removal it reconnects. It returns 1 on success and 0 otherwise.
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type1(const SendCmdRecord* command, uint32_t outLength,
                                             const uint8_t* outBuffer, SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error) {
    return krv::core::runVariant(1, Call{command, outLength, outBuffer, response, inCapacity,
                                         inBuffer, inReceived, device_uuid, error});
}

// Gives up at the first limit and does not reconnect, so it has the shortest bound on how long a
// caller waits.
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type2(const SendCmdRecord* command, uint32_t outLength,
                                             const uint8_t* outBuffer, SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error) {
    return krv::core::runVariant(2, Call{command, outLength, outBuffer, response, inCapacity,
                                         inBuffer, inReceived, device_uuid, error});
}

// Takes the same decisions as variant 1 in runVariant and Watcher; only the log texts differ.
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type3(const SendCmdRecord* command, uint32_t outLength,
                                             const uint8_t* outBuffer, SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error) {
    return krv::core::runVariant(3, Call{command, outLength, outBuffer, response, inCapacity,
                                         inBuffer, inReceived, device_uuid, error});
}
