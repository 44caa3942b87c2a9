/*
 * Runs PTP transactions with one camera over a USB or socket pipe and passes its events to
 * callbacks. A successful open starts an event thread, then opens the PTP session; after that,
 * commands go through beginTransaction, which takes the transaction lock and hands out an id.
 * Commands with data keep that lock in a TransferContext from the execute step, through readData
 * or writeData, to endDataTransfer. A failed transfer sets needsResync, and the next transaction
 * resynchronises the pipe before it sends. The state lives in Shared, which the event thread
 * co-owns, so that thread can outlive the device object.
 */
#include "platform/portable_device.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/device_path.h"
#include "platform/library_thread.h"
#include "platform/ptp_usb_transport.h"

namespace krv::platform {
namespace {

constexpr uint16_t kOpOpenSession = 0x1002;
constexpr uint16_t kOpCloseSession = 0x1003;
constexpr uint16_t kOpResetDevice = 0x1010;
constexpr uint16_t kRspOk = 0x2001;
constexpr uint16_t kRspSessionAlreadyOpen = 0x201E;
constexpr uint32_t kSessionId = 1;

constexpr uint16_t kEventObjectAdded = 0x4002;
constexpr uint16_t kEventRequestObjectTransfer = 0x4009;
constexpr uint16_t kEventDeviceReset = 0x400B;

// Bounds on the session steps of open and close (library milliseconds): a camera that does not
// answer them must not hold a connecting or closing thread for ever.
constexpr uint32_t kSessionStepLimitMs = 10000;
// Longest wait of one event read, and so roughly how late the event thread notices stopEvents or a
// passed deadline. Also its pause after a failed read.
constexpr uint32_t kEventSliceMs = 200;
// A waiter for the transaction lock wakes this often to look at its cancel flag and at whether the
// device is still open.
constexpr auto kLockSlice = std::chrono::milliseconds(5);

PortableEvent::Kind kindOf(uint16_t code) {
    switch (code) {
        case kEventObjectAdded:
            return PortableEvent::Kind::ObjectAdded;
        case kEventRequestObjectTransfer:
            return PortableEvent::Kind::TransferRequested;
        case kEventDeviceReset:
            return PortableEvent::Kind::Reset;
        default:
            break;
    }
    // The top four bits mark the vendor range: 0xC101 & 0xF000 gives 0xC000, so Vendor, while
    // 0x4004 gives 0x4000, so Other.
    return (code & 0xF000) == 0xC000 ? PortableEvent::Kind::Vendor : PortableEvent::Kind::Other;
}

}  // namespace

// Disconnected, Cancelled and Busy keep a status of their own, while a Timeout becomes the general
// kStatusFailed, as does a value outside the enumeration.
uint32_t statusOf(PipeStatus status) {
    switch (status) {
        case PipeStatus::Ok:
            return kStatusOk;
        case PipeStatus::Cancelled:
            return kStatusCancelled;
        case PipeStatus::Disconnected:
            return kStatusDisconnected;
        case PipeStatus::Error:
            return kStatusInvalidData;
        case PipeStatus::Timeout:
            return kStatusFailed;
        case PipeStatus::Busy:
            return kStatusInUse;
    }
    return kStatusFailed;
}

// State used by both the device object and its event thread. Each holds a shared_ptr to it, so
// whichever ends last frees it.
struct PortableDevice::Shared {
    // Set once in open, before the event thread starts, and not replaced afterwards; this is why
    // the event thread may use it without a lock.
    std::unique_ptr<PtpUsbTransport> transport;
    std::u16string path;
    RecursiveTimedLock transaction;        // one transaction at a time; held across a data phase
    uint32_t nextTransactionId = 1;        // guarded by `transaction`
    bool needsResync = false;              // guarded by `transaction`
    std::atomic<bool> open{false};
    // Set before our own close of the transport, so that the event thread can tell that close from
    // an unplugged camera.
    std::atomic<bool> stopEvents{false};
    std::atomic<bool> removedReported{false};

    // The session steps of open and close run under this watch; the event thread sets
    // `watchCancel` once the deadline has passed.
    CancelFlag watchCancel{false};
    std::atomic<bool> watchArmed{false};
    std::atomic<uint32_t> watchStart{0};

    std::mutex adviseLock;  // guards `callbacks` and `nextCookie`
    // The pointers hold no reference of their own: the owner must keep a callback alive until it
    // is unadvised.
    std::vector<std::pair<std::u16string, PortableDeviceEventCallback*>> callbacks;
    uint32_t nextCookie = 1;

    // The order matters: the flag is cleared and the start time set before watchArmed. Armed
    // first, the event thread could measure from an old start and cancel the new step at once.
    void arm() {
        watchCancel = false;
        watchStart = tickCount();
        watchArmed = true;
    }
    void disarm() { watchArmed = false; }

    // Copies the targets under the lock but calls them outside it, so OnEvent may itself call
    // advise or unadvise without a deadlock. The reference taken under the lock keeps each target
    // alive until its call is over. A callback unadvised after the copy was made can still receive
    // this event.
    void dispatch(const PortableEvent& event) {
        std::vector<PortableDeviceEventCallback*> targets;
        {
            std::lock_guard lock(adviseLock);
            for (auto& entry : callbacks) {
                entry.second->AddRef();
                targets.push_back(entry.second);
            }
        }
        for (PortableDeviceEventCallback* cb : targets) {
            cb->OnEvent(event);
            cb->Release();
        }
    }
};

// State of one transaction with a data phase. Destroying it releases the transaction lock through
// the lock member, so a context kept alive blocks the transactions of other threads.
class TransferContext {
public:
    std::unique_lock<RecursiveTimedLock> lock;
    uint16_t op = 0;
    uint32_t transactionId = 0;
    bool dataIn = false;
    bool haveResponse = false;  // the camera answered without a data phase
    ptpusb::Block response;
    uint64_t totalSize = 0;
    // Set after a successful writeData; it refuses a second write and tells endDataTransfer that
    // the data phase has been sent.
    bool written = false;
};

// The header only declares TransferContext, so the delete has to stand here, where the type is
// complete.
void TransferContextDeleter::operator()(TransferContext* context) const {
    delete context;
}

PortableDevice::PortableDevice() : shared_(std::make_shared<Shared>()) {}

std::shared_ptr<PortableDevice> PortableDevice::create() {
    return std::shared_ptr<PortableDevice>(new PortableDevice);
}

// Closes the pipe without a CloseSession command; call close first to end the session. stopEvents
// goes first so that the event thread does not report the closed pipe as a removal.
PortableDevice::~PortableDevice() {
    shared_->stopEvents = true;
    if (shared_->transport)
        shared_->transport->close();
}

uint32_t PortableDevice::open(const std::u16string& path, const ClientInfo&) {
    // close leaves the transport in place, so a closed device cannot be opened again; a new object
    // is needed. An open that failed before the transport was made can be repeated.
    if (shared_->transport)
        return kStatusFailed;  // one open per device object
    const std::string instance = devicePathInstance(path);
    UsbIdentity identity;
    std::unique_ptr<UsbPipe> pipe;
    // A path with neither prefix opens no pipe and is reported with this value, as disconnected.
    PipeStatus failure = PipeStatus::Disconnected;
    if (instance.rfind("sim:", 0) == 0) {
        // The socket factory gets the bare socket path without "sim:", whereas the libusb factory
        // takes the instance with its prefix.
        pipe = openSocketPipe(instance.substr(4), identity, failure);
    } else if (instance.rfind("usb:", 0) == 0) {
        pipe = openLibusbPipe(instance, identity, failure);
    }
    if (!pipe)
        return statusOf(failure);
    // The path names a camera by ids and serial: refuse whatever else answers there now.
    if (makeDevicePath(instance, identity.vendorId, identity.productId, identity.serial) != path) {
        pipe->close();
        return kStatusDisconnected;
    }
    path_ = path;
    shared_->path = path;
    shared_->transport = std::make_unique<PtpUsbTransport>(std::move(pipe));
    shared_->open = true;
    // The event thread must run before the session is opened, because it is what enforces the
    // deadline on that step. The lambda copies the shared_ptr, which keeps Shared alive for the
    // thread.
    if (!startLibraryThread([shared = shared_] { eventLoop(shared); })) {
        shared_->open = false;
        shared_->transport->close();
        return kStatusFailed;
    }

    shared_->arm();
    uint32_t status = openSession(shared_->watchCancel);
    shared_->disarm();
    if (status != kStatusOk) {
        shared_->open = false;
        // Set before the transport is closed, or the event thread could report a removal for an
        // open that merely failed.
        shared_->stopEvents = true;
        shared_->transport->close();
        return status;
    }
    open_ = true;
    return kStatusOk;
}

// Uses beginTransaction for the lock and any pending resync, but sends its command with id 0 in
// place of the id it was given. The caller arms the watch and passes its flag, so one deadline can
// cover several steps, as in reset.
uint32_t PortableDevice::openSession(const CancelFlag& cancel) {
    std::unique_lock<RecursiveTimedLock> lock;
    uint32_t tid = 0;
    uint32_t status = beginTransaction(lock, tid, cancel);
    if (status != kStatusOk)
        return status;
    // OpenSession is the transaction with id 0; the session's own ids start at 1.
    Shared& s = *shared_;
    s.nextTransactionId = 1;
    ptpusb::Block command{ptpusb::kCommand, kOpOpenSession, 0, {kSessionId}};
    PipeStatus ps = s.transport->sendBlock(command, cancel);
    PtpUsbTransport::Next kind{};
    uint64_t size = 0;
    ptpusb::Block response;
    if (ps == PipeStatus::Ok)
        ps = s.transport->readNext(0, kind, size, response, cancel);
    if (ps != PipeStatus::Ok) {
        s.needsResync = true;
        return statusOf(ps);
    }
    // A session that is already open counts as success, since commands can run in it.
    if (kind != PtpUsbTransport::Next::Response ||
        (response.code != kRspOk && response.code != kRspSessionAlreadyOpen)) {
        // A data container in place of the response leaves its payload unread in the stream, so a
        // resync is due. A refusal was read to its end and needs none.
        s.needsResync = kind != PtpUsbTransport::Next::Response;
        return kStatusFailed;
    }
    return kStatusOk;
}

bool PortableDevice::isOpen() const {
    // open_ says that the session was opened and not closed by us; the shared flag also drops when
    // the event thread finds the camera gone.
    return open_ && shared_->open;
}

bool PortableDevice::advise(PortableDeviceEventCallback* callback, std::u16string& cookie) {
    if (callback == nullptr || !shared_->open)
        return false;
    std::lock_guard lock(shared_->adviseLock);
    // The first registration gets "cookie-1", the next "cookie-2". A callback registered twice has
    // two entries and receives each event twice.
    std::string text = "cookie-" + std::to_string(shared_->nextCookie++);
    cookie = utf8ToUtf16(text);
    shared_->callbacks.emplace_back(cookie, callback);
    return true;
}

bool PortableDevice::unadvise(const std::u16string& cookie) {
    std::lock_guard lock(shared_->adviseLock);
    auto& list = shared_->callbacks;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == cookie) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

// On success the caller's lock owns the transaction and must be kept until the response is read.
// On failure the lock may be held too, and is released when the caller's lock object goes.
uint32_t PortableDevice::beginTransaction(std::unique_lock<RecursiveTimedLock>& lock, uint32_t& tid,
                                          const CancelFlag& cancel) {
    Shared& s = *shared_;
    lock = std::unique_lock<RecursiveTimedLock>(s.transaction, std::defer_lock);
    while (!lock.try_lock_for(kLockSlice)) {
        if (cancel.due())
            return kStatusCancelled;
        if (!s.open)
            return kStatusNotOpen;
    }
    // Checked again with the lock held, because the device may have been closed while this thread
    // waited.
    if (!s.open || !s.transport)
        return kStatusNotOpen;
    // The flag is cleared only after a successful resync, so if this one fails or is cancelled the
    // next transaction tries again.
    if (s.needsResync) {
        PipeStatus ps = s.transport->resync(cancel);
        if (ps != PipeStatus::Ok)
            return statusOf(ps);
        s.needsResync = false;
    }
    tid = s.nextTransactionId++;
    // The last id handed out is 0xFFFFFFFE; then counting restarts at 1, which skips 0xFFFFFFFF
    // and the 0 used by OpenSession.
    if (s.nextTransactionId == 0xFFFFFFFFu)
        s.nextTransactionId = 1;
    return kStatusOk;
}

// kStatusOk means only that a response arrived. The camera may still have refused the operation,
// so callers must look at result.responseCode.
uint32_t PortableDevice::runNoData(uint16_t op, const std::vector<uint32_t>& params,
                                   CommandResult& result, const CancelFlag& cancel) {
    std::unique_lock<RecursiveTimedLock> lock;
    uint32_t tid = 0;
    uint32_t status = beginTransaction(lock, tid, cancel);
    if (status != kStatusOk)
        return status;
    Shared& s = *shared_;
    PipeStatus ps = s.transport->sendBlock({ptpusb::kCommand, op, tid, params}, cancel);
    PtpUsbTransport::Next kind{};
    uint64_t size = 0;
    ptpusb::Block response;
    // A camera that sends data to a no-data operation: the data is skipped.
    while (ps == PipeStatus::Ok) {
        // After a data container, the next readNext call first skips that container's payload and
        // then reads the following header.
        ps = s.transport->readNext(tid, kind, size, response, cancel);
        if (ps == PipeStatus::Ok && kind == PtpUsbTransport::Next::Response)
            break;
    }
    if (ps != PipeStatus::Ok) {
        s.needsResync = true;
        return statusOf(ps);
    }
    result.responseCode = response.code;
    result.responseParams = response.params;
    return kStatusOk;
}

uint32_t PortableDevice::executeWithoutDataPhase(uint16_t op, const std::vector<uint32_t>& params,
                                                 CommandResult& result, const CancelFlag& cancel) {
    return runNoData(op, params, result, cancel);
}

// Sends the command and reads the first container header, so the size is known before any payload
// is read. On an early return ctx is destroyed and frees the lock; on success the lock passes to
// the caller with the context.
uint32_t PortableDevice::executeWithDataToRead(uint16_t op, const std::vector<uint32_t>& params,
                                               TransferContextPtr& context, uint64_t& totalSize,
                                               const CancelFlag& cancel) {
    TransferContextPtr ctx(new TransferContext);
    uint32_t status = beginTransaction(ctx->lock, ctx->transactionId, cancel);
    if (status != kStatusOk)
        return status;
    Shared& s = *shared_;
    ctx->op = op;
    ctx->dataIn = true;
    PipeStatus ps =
        s.transport->sendBlock({ptpusb::kCommand, op, ctx->transactionId, params}, cancel);
    PtpUsbTransport::Next kind{};
    if (ps == PipeStatus::Ok) {
        ps = s.transport->readNext(ctx->transactionId, kind, ctx->totalSize, ctx->response, cancel);
    }
    if (ps != PipeStatus::Ok) {
        s.needsResync = true;
        return statusOf(ps);
    }
    // A camera that refuses the operation answers at once without data. The response is kept for
    // endDataTransfer, and totalSize is 0.
    ctx->haveResponse = kind == PtpUsbTransport::Next::Response;
    totalSize = ctx->totalSize;
    context = std::move(ctx);
    return kStatusOk;
}

// Only the command goes out here. The data follows in writeData, which must be given exactly
// totalSize bytes.
uint32_t PortableDevice::executeWithDataToWrite(uint16_t op, const std::vector<uint32_t>& params,
                                                uint64_t totalSize, TransferContextPtr& context,
                                                const CancelFlag& cancel) {
    TransferContextPtr ctx(new TransferContext);
    uint32_t status = beginTransaction(ctx->lock, ctx->transactionId, cancel);
    if (status != kStatusOk)
        return status;
    Shared& s = *shared_;
    ctx->op = op;
    ctx->totalSize = totalSize;
    PipeStatus ps =
        s.transport->sendBlock({ptpusb::kCommand, op, ctx->transactionId, params}, cancel);
    if (ps != PipeStatus::Ok) {
        s.needsResync = true;
        return statusOf(ps);
    }
    context = std::move(ctx);
    return kStatusOk;
}

// Success with got at 0 marks the end of the data. For 100000 bytes and a capacity of 65536,
// successive calls give 65536, 34464 and then 0. On failure got stays 0, even if part of the
// buffer was filled.
uint32_t PortableDevice::readData(TransferContext& context, uint8_t* buffer, size_t capacity,
                                  size_t& got, const CancelFlag& cancel) {
    got = 0;
    if (!context.dataIn || !context.lock.owns_lock())
        return kStatusBadContext;
    if (context.haveResponse)
        return kStatusOk;
    PipeStatus ps = shared_->transport->readPayload(buffer, capacity, got, cancel);
    if (ps != PipeStatus::Ok) {
        shared_->needsResync = true;
        return statusOf(ps);
    }
    return kStatusOk;
}

uint32_t PortableDevice::writeData(TransferContext& context, const uint8_t* data, size_t size,
                                   size_t& written, const CancelFlag& cancel) {
    written = 0;
    if (context.dataIn || context.written || !context.lock.owns_lock())
        return kStatusBadContext;
    // The data container's header states the full length, so the phase cannot be written in
    // pieces.
    if (size != context.totalSize)
        return kStatusBadContext;
    PipeStatus ps =
        shared_->transport->sendData(context.op, context.transactionId, data, size, cancel);
    if (ps != PipeStatus::Ok) {
        shared_->needsResync = true;
        return statusOf(ps);
    }
    context.written = true;
    written = size;
    return kStatusOk;
}

// Takes the context by value, so the transaction lock is released on return, whether the call
// succeeds or fails.
uint32_t PortableDevice::endDataTransfer(TransferContextPtr context, CommandResult& result,
                                         uint64_t& discarded, const CancelFlag& cancel) {
    discarded = 0;
    if (!context || !context->lock.owns_lock())
        return kStatusBadContext;
    Shared& s = *shared_;
    if (context->haveResponse) {
        result.responseCode = context->response.code;
        result.responseParams = context->response.params;
        return kStatusOk;
    }
    PipeStatus ps = PipeStatus::Ok;
    if (context->dataIn) {
        // The response comes after the payload in the same stream, so unread data has to be taken
        // out first. If 34464 bytes were left, discarded becomes 34464.
        ps = s.transport->skipPayload(discarded, cancel);
    } else if (!context->written) {
        // Nothing was written, so an empty data container ends the data phase before the response
        // is read.
        ps = s.transport->sendData(context->op, context->transactionId, nullptr, 0, cancel);
    }
    PtpUsbTransport::Next kind{};
    uint64_t size = 0;
    ptpusb::Block response;
    if (ps == PipeStatus::Ok) {
        ps = s.transport->readNext(context->transactionId, kind, size, response, cancel);
    }
    // A second data container where the response belongs is treated as malformed, giving
    // kStatusInvalidData and a resync.
    if (ps == PipeStatus::Ok && kind != PtpUsbTransport::Next::Response)
        ps = PipeStatus::Error;
    if (ps != PipeStatus::Ok) {
        s.needsResync = true;
        return statusOf(ps);
    }
    result.responseCode = response.code;
    result.responseParams = response.params;
    return kStatusOk;
}

// One arm covers both steps, so the reset and the new session share a single time limit. If the
// camera refuses the reset, no session is opened and kStatusFailed is returned.
uint32_t PortableDevice::reset() {
    Shared& s = *shared_;
    s.arm();
    CommandResult result;
    uint32_t status = runNoData(kOpResetDevice, {}, result, s.watchCancel);
    if (status == kStatusOk && result.responseCode != kRspOk)
        status = kStatusFailed;
    if (status == kStatusOk)
        status = openSession(s.watchCancel);
    s.disarm();
    return status;
}

void PortableDevice::close() {
    Shared& s = *shared_;
    // Skipped when the camera is gone or no session was opened. The result of CloseSession is
    // ignored, as the pipe is closed either way.
    if (s.open && open_) {
        s.arm();
        CommandResult result;
        runNoData(kOpCloseSession, {}, result, s.watchCancel);
        s.disarm();
    }
    open_ = false;
    // Threads waiting for the transaction lock see this within a slice and return kStatusNotOpen.
    // Both flags are set before the pipe closes, so that the event thread ends without reporting a
    // removal.
    s.open = false;
    s.stopEvents = true;
    if (s.transport)
        s.transport->close();
}

void PortableDevice::eventLoop(std::shared_ptr<Shared> shared) {
    Shared& s = *shared;
    while (!s.stopEvents) {
        // Checked once per round: a step armed at 1000 ms is cancelled at about 11000 to 11200 ms.
        // OnEvent runs on this thread, so no deadline is checked while a callback runs.
        if (s.watchArmed && elapsedSince(s.watchStart) >= kSessionStepLimitMs) {
            s.watchCancel = true;
        }
        ptpusb::Block block;
        PipeStatus ps = s.transport->readEvent(block, kEventSliceMs);
        if (ps == PipeStatus::Timeout)
            continue;
        if (ps == PipeStatus::Error) {
            // A failed transfer (or a garbled container) tried again at once would spin on a
            // fault that lasts; the camera keeps its events meanwhile.
            sleepMs(kEventSliceMs);
            continue;
        }
        if (ps != PipeStatus::Ok) {
            // Gone without our close: the camera was unplugged.
            s.open = false;
            // Ends a session step still in progress, which would otherwise wait for a camera that
            // is gone.
            s.watchCancel = true;
            if (!s.stopEvents && !s.removedReported.exchange(true)) {
                PortableEvent removed;
                removed.kind = PortableEvent::Kind::Removed;
                removed.pnpId = s.path;
                s.dispatch(removed);
            }
            break;
        }
        PortableEvent event;
        event.kind = kindOf(block.code);
        event.pnpId = s.path;
        event.code = block.code;
        event.params = block.params;
        // An event without parameters keeps objectId at 0. For other events the first parameter is
        // copied whatever the kind, so it is an object handle only where the kind says so.
        if (!block.params.empty())
            event.objectId = block.params[0];
        s.dispatch(event);
    }
}

// Answers from what the last listing remembered, without asking the device. An unlisted path or an
// unreadable name gives false and leaves text as it was.
bool ListingManager::getManufacturer(const std::u16string& path, std::u16string& text) {
    auto it = known_.find(path);
    if (it == known_.end() || !it->second.manufacturerReadable)
        return false;
    text = utf8ToUtf16(it->second.manufacturer);
    return true;
}

bool ListingManager::getFriendlyName(const std::u16string& path, std::u16string& text) {
    auto it = known_.find(path);
    if (it == known_.end() || !it->second.friendlyNameReadable)
        return false;
    text = utf8ToUtf16(it->second.friendlyName);
    return true;
}

std::unique_ptr<PortableDeviceManager> createPortableDeviceManager() {
    // The presence of the variable alone selects the simulator; its value is passed on as the
    // socket paths.
    if (const char* sockets = std::getenv("KRVPTPIF_SIMULATED_USB"); sockets != nullptr) {
        return createSocketManager(sockets);
    }
    return createLibusbManager();
}

}  // namespace krv::platform
