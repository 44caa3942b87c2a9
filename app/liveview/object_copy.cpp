/*
 * Receives files from the camera into the store folder. A still goes from
 * onObjectTransferRequested() through a routine for its kind to receive(), on the calling thread;
 * a movie is queued by onObjectAdded(), announced on the GUI thread and fetched by saveMovie() on
 * a worker once it is started. Both get a name from buildDestinationPath() and, except for small
 * JPEGs, write through receiveChunked(). Folder calls go through awayOnFolder(), which leaves the
 * quit's count meanwhile; a thread that is not let back in must return without using the owner.
 * shutdown() stops the sweeper, closes the gate, then ends the workers.
 */
#include "liveview/object_copy.h"

#include <QDate>
#include <QHash>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <new>

#include "liveview/liveview_globals.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/values/camera_values.h"

namespace karvotether {
namespace {

using AS = ApplicationSettings;

// ObjectFormatType kinds.
constexpr int kKindJpeg = 1;
constexpr int kKindRaw = 2;
constexpr int kKindMov = 4;
constexpr int kKindMp4 = 5;
constexpr int kKindHsp = 6;
constexpr int kKindHeif = 7;
// Association types as the library reports them.
constexpr quint32 kAssocMain = 0;
constexpr quint32 kAssocSub = 1;
// A still's offsets are 32-bit.
constexpr quint64 kStillLimit = quint64(1) << 32;
// How long shut-down waits for the threads at work in reception (a camera call ends within its
// own limits; a thread a folder holds is not waited for).
constexpr unsigned long kShutdownWaitMs = 30000;

// The innermost pass of each thread.
thread_local GatePass* tCurrentPass = nullptr;

// The threads inside a call that a folder may hold, each with its depth. Never freed: a thread
// left behind at the quit comes back into it after the program ended.
struct FolderCalls {
    QMutex mutex;  // leaf; guards depth
    QHash<const QThread*, int> depth;
};

FolderCalls& folderCalls() {
    static auto* const calls = new FolderCalls;
    return *calls;
}

// The calling thread's stay in such a call.
class InFolderCall {
public:
    // The depth counts nested stays of one thread, so that the end of an inner one does not make
    // heldByFolder() false while the outer call still runs.
    InFolderCall() : thread_(QThread::currentThread()) {
        FolderCalls& calls = folderCalls();
        QMutexLocker locker(&calls.mutex);
        ++calls.depth[thread_];
    }
    ~InFolderCall() {
        FolderCalls& calls = folderCalls();
        QMutexLocker locker(&calls.mutex);
        // The entry goes at depth 0, because heldByFolder() asks just whether the thread has one.
        if (--calls.depth[thread_] == 0)
            calls.depth.remove(thread_);
    }
    InFolderCall(const InFolderCall&) = delete;
    InFolderCall& operator=(const InFolderCall&) = delete;

private:
    const QThread* thread_;
};

struct KindRow {
    int kind;
    const char* prefix;
    const char* extension;
    const char* cardless;
};
// Names for received files: the prefix serves unless the user's prefix or the camera's own file
// name replaces it. Movies have no cardless name, so buildDestinationPath() tests that pointer for
// null before comparing.
constexpr KindRow kKinds[] = {
    {kKindJpeg, "IMG_", ".jpg", "CARDLESS.JPG"}, {kKindRaw, "IMG_", ".rw2", "CARDLESS.RW2"},
    {kKindMov, "MOV_", ".mov", nullptr},         {kKindMp4, "MOV_", ".mp4", nullptr},
    {kKindHsp, "IMG_", ".hsp", "CARDLESS.HSP"},  {kKindHeif, "IMG_", ".hif", "CARDLESS.HIF"},
};

// Null for a kind without a row; buildDestinationPath() then refuses before it asks the camera or
// the folder.
const KindRow* kindRow(int kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

// 7 becomes 0007. A longer number is not cut, so the caller has to keep it below 10000.
QString fourDigits(int n) {
    return QString::number(n).rightJustified(4, u'0');
}

}  // namespace

// --- the quit's count ----------------------------------------------------------------------------

bool ReceptionGate::enter() {
    // The closing flag is tested under the mutex that close() holds to set it: a thread is either
    // counted before close() looks at the count or refused. Without that, one could slip in after
    // close() had seen zero.
    std::lock_guard<std::mutex> lock(mutex_);
    if (closing_.load())
        return false;
    ++inside_;
    return true;
}

void ReceptionGate::leave() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (--inside_ == 0)
        left_.notify_all();
}

// Shuts entry first and then waits, so the count can only fall. False means somebody was still
// inside at the limit; the gate stays closed then too.
bool ReceptionGate::close(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    closing_ = true;
    return left_.wait_for(lock, limit, [&] { return inside_ == 0; });
}

bool ReceptionGate::occupied() {
    std::lock_guard<std::mutex> lock(mutex_);
    return inside_ > 0;
}

// Becomes the thread's innermost pass even when the gate refuses it, so leftBehind() is true under
// a refused pass. Passes of one thread must end in the reverse order of their making, as locals
// do, for outer_ to be restored correctly.
GatePass::GatePass(std::shared_ptr<ReceptionGate> gate)
    : gate_(std::move(gate)), outer_(tCurrentPass), inside_(gate_->enter()) {
    tCurrentPass = this;
}

// A pass that was refused, or not let back in by away(), has no place in the count; leaving for it
// would take away another thread's.
GatePass::~GatePass() {
    if (inside_)
        gate_->leave();
    tCurrentPass = outer_;
}

// Gives up the place in the count for the length of the call, so that close() does not wait for a
// folder that hangs, and asks for it back afterwards. False means that the gate closed meanwhile:
// the call has run, but the owner may be gone. A pass that this one covers stays counted.
bool GatePass::away(const std::function<void()>& call) {
    if (inside_) {
        gate_->leave();
        inside_ = false;
    }
    call();
    inside_ = gate_->enter();
    return inside_;
}

GatePass* GatePass::current() {
    return tCurrentPass;
}

// The call runs in either case; false means that the quit overtook it, not that it failed. Its own
// outcome has to come back through captured variables. A thread without a pass is not counted and
// gets true.
bool awayOnFolder(const std::function<void()>& call) {
    const InFolderCall inFolder;
    GatePass* pass = GatePass::current();
    if (pass == nullptr) {
        call();
        return true;
    }
    return pass->away(call);
}

// Asked after steps that may have been away from the count, since their false or empty result does
// not tell a failure from the quit.
bool leftBehind() {
    const GatePass* pass = GatePass::current();
    return pass != nullptr && !pass->inside();
}

bool heldByFolder(const QThread* thread) {
    FolderCalls& calls = folderCalls();
    QMutexLocker locker(&calls.mutex);
    return thread != nullptr && calls.depth.contains(thread);
}

void discardOnFolder(reception::ReceivedFileWriter& writer) {
    awayOnFolder([&] { writer.discard(); });
}

// The result tells whether the thread is still counted, *written whether the file is in place;
// *written is meant to be read only after true.
bool writeWholeOnFolder(reception::ReceivedFileWriter& writer, const QString& folder,
                        const QString& name, const uint8_t* data, quint64 size, bool* written) {
    // Each step that fails removes the temporary file itself.
    if (awayOnFolder([&] {
            *written = writer.open(folder, name) && writer.append(data, size) && writer.commit();
        }))
        return true;
    discardOnFolder(writer);
    return false;
}

// --- workers -----------------------------------------------------------------------------------

InterruptibleWorker::InterruptibleWorker(ObjectCopy* owner) : owner_(owner), gate_(owner->gate()) {}

// Two sources: this worker's flag, which clearInterruption() resets, and the gate's, which it does
// not touch, so a new transfer cannot cancel the quit's request.
bool InterruptibleWorker::interruptionRequested() const {
    QMutexLocker locker(&mutex_);
    return interruptRequested_ || gate_->interrupted();
}

void InterruptibleWorker::clearInterruption() {
    QMutexLocker locker(&mutex_);
    interruptRequested_ = false;
}

void InterruptibleWorker::RequestInterruption() {
    QMutexLocker locker(&mutex_);
    interruptRequested_ = true;
}

// The three lists are parallel: the same position in each describes one object. They are filled
// and emptied under one mutex, so they cannot get out of step. onObjectAdded() queues one doWork()
// per push, and doWork() takes one entry from the front.
void ObjectAdd::push(quint32 handle, quint32 kind, quint64 size) {
    QMutexLocker locker(&mutex_);
    handles_.append(handle);
    kinds_.append(kind);
    sizes_.append(size);
}

void ObjectAdd::doWork() {
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    quint32 handle = 0, kind = 0;
    quint64 size = 0;
    {
        QMutexLocker locker(&mutex_);
        if (handles_.isEmpty() || kinds_.isEmpty() || sizes_.isEmpty())
            return;
        handle = handles_.takeFirst();
        kind = kinds_.takeFirst();
        size = sizes_.takeFirst();
    }
    // A queued JPEG (kind 1) ends here: its entry is used up, but nothing is announced. Movies (4
    // and 5) go on if the file target includes the PC.
    if (kind != kKindMov && kind != kKindMp4)
        return;
    const int target = owner_->access().currentFileTarget();
    if (target != CameraValues::FLTG_PcAndCamera && target != CameraValues::FLTG_PcOnly)
        return;
    // The announcement carries its movie: stored only when it reaches the GUI thread, where the
    // main window takes the movie at once, so a second movie examined meanwhile cannot take the
    // first one's place.
    ObjectCopy* owner = owner_;
    QMetaObject::invokeMethod(
        owner, [owner, handle, size] { owner->announceMovie(handle, size); }, Qt::QueuedConnection);
}

// Runs on the movieSave_ worker's thread, queued by setObjectAddState(), and passes an empty uuid
// throughout, which means the current camera. An error reported before the destination is built
// may have no file name to show.
void ObjectAdd::saveMovie(quint32 handle) {
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    // A stop meant for an earlier movie would otherwise end this one at its first check.
    clearInterruption();
    ObjectAccess& camera = owner_->access();
    ObjectCopyData& d = owner_->data();
    quint32 kind = 0;
    quint64 size = 0;
    QString name, folder, path;
    if (!camera.formatType(handle, &kind, QString())) {
        owner_->reportTransferError(owner_->failureReason(QString()), name);
        return;
    }
    if (!owner_->buildDestinationPath(int(kind), handle, false, QString(), &name, &folder,
                                      &path)) {
        // The quit also makes the call above return false. Neither the camera nor the owner may be
        // used then, so this test comes before the error report.
        if (leftBehind())
            return;
        camera.fileName(handle, &name, QString());
        owner_->reportTransferError(TransferError_CannotWrite, name);
        return;
    }
    if (!camera.dataSize(handle, &size, QString())) {
        owner_->reportTransferError(owner_->failureReason(QString()), name);
        return;
    }
    ObjectCopy* owner = owner_;
    TransferErrorReason reason = TransferError_None;
    const QString saved = owner_->receiveChunked(
        handle, size, QString(), true, folder, name,
        [&] {
            // The state is tested beside the flag: a stop that arrives between the queued start
            // and clearInterruption() loses its flag there, but still stands in objectAddState.
            return interruptionRequested() || d.objectAddState.load() == ObjectCopy::OAS_Movie_Stop;
        },
        [owner](quint64 offset) {
            // Progress comes on the worker's thread; the queued call sets the value, and emits its
            // signal, on the owner's.
            QMetaObject::invokeMethod(
                owner, [owner, offset] { owner->setObjectAddOffsetSizeValue(offset); },
                Qt::QueuedConnection);
        },
        &reason);
    if (leftBehind())
        return;
    if (saved.isEmpty() && reason != TransferError_None)
        owner_->reportTransferError(reason, name);
    else if (saved.isEmpty())
        owner_->keepSweeping();  // stopped: its ".part" may still stand
}

void ObjectReqTransfer::transferJpegObject(quint32 handle, quint32 kind, quint64 size,
                                           quint32 assocType, const QString& device_uuid) {
    // A JPEG is decided by the cards and the file target, not by the copy mask that the other
    // kinds use. With cards in any state but normal it goes to the PC whatever the target; with
    // normal cards and target 0 (camera) it is skipped. If either value cannot be read, the camera
    // gets neither a request nor a skip.
    ObjectAccess& camera = owner_->access();
    int cards = 0, target = 0;
    if (!camera.cardStatus(&cards, device_uuid) || !camera.setupFilesTarget(&target, device_uuid))
        return;
    const bool toPc = cards != ObjectAccess::kCardsNormal ||
                      target == CameraValues::FLTG_PcAndCamera ||
                      target == CameraValues::FLTG_PcOnly;
    if (!toPc) {
        camera.skipTransfer(handle, device_uuid);
        return;
    }
    receive(handle, kind, size, assocType, device_uuid);
}

void ObjectReqTransfer::transferRawObject(quint32 handle, quint32 kind, quint64 size,
                                          quint32 assocType, const QString& device_uuid) {
    if (goesToPc(ObjectAccess::kCopyRaw, handle, device_uuid))
        receive(handle, kind, size, assocType, device_uuid);
}

void ObjectReqTransfer::transferHspObject(quint32 handle, quint32 kind, quint64 size,
                                          quint32 assocType, const QString& device_uuid) {
    if (goesToPc(ObjectAccess::kCopyHlg, handle, device_uuid))
        receive(handle, kind, size, assocType, device_uuid);
}

void ObjectReqTransfer::transferHeifObject(quint32 handle, quint32 kind, quint64 size,
                                           quint32 assocType, const QString& device_uuid) {
    if (goesToPc(ObjectAccess::kCopyHeif, handle, device_uuid))
        receive(handle, kind, size, assocType, device_uuid);
}

// A refusal also tells the camera to skip the object. Example: mask 3 (JPEG and RAW) against the
// HLG bit 4 gives 0, so an HSP file is skipped.
bool ObjectReqTransfer::goesToPc(int maskBit, quint32 handle, const QString& device_uuid) {
    if ((owner_->access().pcCopyMask(device_uuid) & maskBit) != 0)
        return true;
    owner_->access().skipTransfer(handle, device_uuid);
    return false;
}

void ObjectReqTransfer::receive(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                                const QString& device_uuid) {
    // Fetches one still: number, name, bytes, then the preview. It runs on the thread that called
    // onObjectTransferRequested(), and calls share one ObjectReqTransfer, so the working values
    // are kept in locals.
    ObjectAccess& camera = owner_->access();
    if (kind != kKindJpeg && !gate_->closing())
        clearInterruption();
    quint32 d = 0;
    if (!camera.associatDesc(handle, &d, device_uuid))
        return;
    const quint32 s = quint32(camera.objAssociatDesc(device_uuid));
    int quality = -1;
    if (kind == kKindRaw)
        camera.imageQuality(&quality, device_uuid);
    // Files with the same descriptor share a file number. With 5 kept for the camera, a RAW with 5
    // gets the number of the file before it, one with 6 a new number. A JPEG with 0 takes a new
    // number even if 0 is also what is kept; a RAW does so only at quality ImgInfoQ_Raw.
    bool newNumber = d != s;
    if (kind == kKindJpeg)
        newNumber = newNumber || d == 0;
    else if (kind == kKindRaw)
        newNumber = newNumber || (quality == CameraValues::ImgInfoQ_Raw && d == 0);
    // 0 is not kept, so an object without a descriptor does not wipe out the last real one.
    if (d != s && d != 0)
        camera.setObjAssociatDesc(device_uuid, int(d));

    QString name, folder, path;
    if (!owner_->buildDestinationPath(int(kind), handle, newNumber, device_uuid, &name, &folder,
                                      &path)) {
        if (leftBehind())
            return;
        QString cameraName;
        camera.fileName(handle, &cameraName, device_uuid);
        owner_->reportTransferError(TransferError_CannotWrite, cameraName);
        return;
    }
    // Sizes and offsets of still requests are 32-bit, so 4 GiB or more is turned away. The name is
    // built by now and can go into the error.
    if (size == 0 || size >= kStillLimit) {
        owner_->reportTransferError(size == 0 ? TransferError_TransferFailed
                                              : TransferError_TooLarge,
                                    name);
        return;
    }
    TransferErrorReason reason = TransferError_None;
    QString saved;
    // A JPEG larger than one chunk takes the chunked way like the other kinds. That way looks for
    // an interruption between chunks; the single request here does not.
    if (kind == kKindJpeg && size <= TransferChunkSize) {
        // A JPEG comes whole; the file is made only once every byte is here.
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
        if (!buffer) {
            reason = TransferError_TooLarge;
        } else if (!camera.getObject(handle, buffer.get(), quint32(size), device_uuid)) {
            reason = owner_->failureReason(device_uuid);
        } else {
            reception::ReceivedFileWriter writer;
            bool written = false;
            if (!writeWholeOnFolder(writer, folder, name, buffer.get(), size, &written))
                return;
            if (written)
                saved = writer.finalPath();
            else
                reason = writer.error();
        }
    } else {
        saved = owner_->receiveChunked(
            handle, size, device_uuid, false, folder, name, [this] { return interruptionRequested(); },
            nullptr, &reason);
        if (leftBehind())
            return;
    }
    if (saved.isEmpty()) {
        if (reason != TransferError_None)
            owner_->reportTransferError(reason, name);
        return;
    }
    // The file stands under its final name from here on. What follows decides just whether the
    // preview shows it.
    Q_EMIT owner_->fileReceived(saved);

    bool preview = false;
    switch (kind) {
        case kKindJpeg:
        case kKindHeif:
            preview = assocType == kAssocMain;
            break;
        case kKindRaw: {
            int after = -1;
            camera.imageQuality(&after, device_uuid);
            if (after == CameraValues::ImgInfoQ_Raw || after == CameraValues::ImgInfoQ_Raw_Heif_Fine ||
                after == CameraValues::ImgInfoQ_Raw_Heif_Std) {
                // With HLG photo off (0 or -1; h stays 0 if the setting cannot be read) the main
                // object is shown. With it on, the sub object is, provided neither JPEG nor HLG
                // files go to the PC: mask 2 gives 2 & 5 = 0 and shows it, mask 3 gives 1 and does
                // not.
                int h = 0;
                camera.hlgConfig(&h, device_uuid);
                const int mask = camera.pcCopyMask(device_uuid);
                const bool hlgOff = h == 0 || h == -1;
                preview = (assocType == kAssocMain && hlgOff) ||
                          (assocType == kAssocSub && !hlgOff &&
                           (mask & (ObjectAccess::kCopyJpeg | ObjectAccess::kCopyHlg)) == 0);
            }
            break;
        }
        case kKindHsp: {
            // The main object is shown. A sub object is shown if neither JPEG nor RAW files go to
            // the PC: mask 4 gives 4 & 3 = 0 and shows it, mask 6 gives 2 and does not.
            const int mask = camera.pcCopyMask(device_uuid);
            preview = assocType == kAssocMain ||
                      (assocType == kAssocSub &&
                       (mask & (ObjectAccess::kCopyJpeg | ObjectAccess::kCopyRaw)) == 0);
            break;
        }
        default:
            break;
    }
    // Kept, but not shown once the quit began: every window leaves the screen.
    if (preview && !gate_->interrupted())
        camera.setPcSavedFilePath(saved);
}

// --- ObjectCopy --------------------------------------------------------------------------------

ObjectCopy::ObjectCopy(QObject* parent) : ObjectCopy(nullptr, nullptr, parent) {}

// Without an access object the adapter's is made. Without settings the global ones are looked up
// at each use, so they may be published after this object was made.
ObjectCopy::ObjectCopy(std::shared_ptr<ObjectAccess> access, ApplicationSettings* settings,
                       QObject* parent)
    : QObject(parent),
      access_(access ? std::move(access) : makeAdapterObjectAccess()),
      settings_(settings) {
    qRegisterMetaType<quint64>("UINT64");
}

ObjectCopy::~ObjectCopy() {
    shutdown();
}

ApplicationSettings* ObjectCopy::settings() const {
    return settings_ != nullptr ? settings_ : globalApplicationSettings();
}

// quit() takes effect only when the running slot returns, so a held thread outlasts the wait. Its
// pair then moves to a list that is never freed, since destroying a running QThread aborts the
// program and the object is still in use. The pointer is noted in leftThreads_ before the move
// empties w.
void ObjectCopy::stopWorker(Worker& w, QDeadlineTimer deadline) {
    if (!w.thread)
        return;
    w.thread->quit();
    if (!w.thread->wait(deadline)) {
        // Held by a folder (or still inside a camera call): left to end by itself with its
        // objects, which are never freed (see GatePass, and workerLeftBehind()).
        {
            QMutexLocker locker(&leftMutex_);
            leftThreads_.append(w.thread.get());
        }
        static QMutex leftMutex;
        static auto* const left = new std::vector<Worker>;
        QMutexLocker locker(&leftMutex);
        left->push_back(std::move(w));
        return;
    }
    // The thread has ended, so no slot of the object can be running on it when the object is
    // destroyed.
    w.object.reset();
    w.thread.reset();
}

void ObjectCopy::interruptForQuit() {
    gate_->interrupt();
}

void ObjectCopy::shutdown() {
    // The first call does the work; the destructor's call after an explicit one returns at once.
    // The global pointer is cleared first, so that nobody newly finds an object that is going
    // away.
    if (shutDown_.exchange(true))
        return;
    if (globalObjectCopy() == this)
        setGlobalObjectCopy(nullptr);
    // The sweeper stops first, so that its wait runs beside the others'.
    const auto sweepDeadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kSweepJoinMs);
    {
        // Set under the sweeper's mutex. Otherwise the flag could change between the sweeper's
        // test and its sleep, and the wake-up would be lost.
        std::lock_guard<std::mutex> lock(sweep_->mutex);
        sweep_->stop = true;
    }
    sweep_->wake.notify_all();
    // Every worker takes the closed gate as an interruption; a thread inside a camera call ends
    // within the call's limits, one that a folder holds is not counted.
    gate_->close(std::chrono::milliseconds(kShutdownWaitMs));
    // What is left is idle or held by a folder: such a worker is given as long as the sweeper.
    const QDeadlineTimer joins(kSweepJoinMs);
    // The workers share one deadline, so several held ones together cost kSweepJoinMs, not that
    // time each.
    for (Worker* w : {&objectAdd_, &movieSave_, &cutReady_, &cutData_, &cutStart_})
        stopWorker(*w, joins);
    bool ended = false;
    {
        // The deadline was fixed before the gate closed. If that wait used it up, this merely
        // reads whether the sweep has ended.
        std::unique_lock<std::mutex> lock(sweep_->mutex);
        ended = sweep_->wake.wait_until(lock, sweepDeadline, [this] { return !sweep_->running; });
    }
    // No sweep starts after the stop, so sweeper_ is this thread's alone now.
    if (sweeper_.joinable()) {
        if (ended)
            sweeper_.join();
        else
            sweeper_.detach();  // still in a folder that does not answer
    }
    // What could not be removed, and what a held worker still writes, goes in a later run;
    // another instance's entries stay.
    if (ApplicationSettings* s = settings())
        s->updateLeftoverPartFiles(&reception::leftovers::merged);
}

bool ObjectCopy::workerLeftBehind() const {
    // Counted in: inside a camera call (one a folder holds is not counted, but its thread did
    // not end either).
    if (gate_->occupied())
        return true;
    // These pointers stay valid after stopWorker() moved the workers away, because the list they
    // went to is never freed.
    QMutexLocker locker(&leftMutex_);
    return std::any_of(leftThreads_.cbegin(), leftThreads_.cend(),
                       [](const QThread* thread) { return !thread->isFinished(); });
}

void ObjectCopy::resumeLeftovers() {
    ApplicationSettings* s = settings();
    if (s == nullptr)
        return;
    // The stored list is the one that shutdown() writes; its files join those waiting for removal.
    reception::leftovers::takeUp(s->leftoverPartFiles());
    keepSweeping();
}

// Starts the one sweeper thread if files are waiting and none runs. The thread sleeps before it
// removes, so the first try comes kSweepIntervalMs after the start. It ends by itself when nothing
// waits, and a later call starts a new one.
void ObjectCopy::keepSweeping() {
    if (reception::leftovers::waiting() == 0)
        return;
    std::lock_guard<std::mutex> lock(sweep_->mutex);
    if (sweep_->running || sweep_->stop)
        return;
    if (sweeper_.joinable())
        sweeper_.join();  // an earlier sweep that ended: it no longer takes the mutex
    sweep_->running = true;
    // The thread has nothing of this object's: it may end after it.
    sweeper_ = std::thread([state = sweep_] {
        std::unique_lock<std::mutex> sweep(state->mutex);
        while (!state->stop) {
            if (state->wake.wait_for(sweep, std::chrono::milliseconds(kSweepIntervalMs),
                                     [&] { return state->stop; }))
                break;
            // Removing may hang in a folder that does not answer. With the mutex held, shutdown()
            // and keepSweeping() would hang with it.
            sweep.unlock();
            reception::leftovers::retry();
            const bool more = reception::leftovers::waiting() > 0;
            sweep.lock();
            if (!more)
                break;
        }
        state->running = false;
        state->wake.notify_all();
    });
}

void ObjectCopy::record(const char* entry, quint32 param, const QString& uuid) {
    {
        QMutexLocker locker(&callsMutex_);
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        calls_.append({QString::fromLatin1(entry), param, uuid, now});
    }
    // Emitted after the mutex is released: a directly connected slot that asks for calls() would
    // otherwise lock it a second time and hang.
    Q_EMIT entryCalled(QString::fromLatin1(entry));
}

QList<ObjectCopy::EntryCall> ObjectCopy::calls() const {
    // A list of its own: a shared one would be read by the caller while an entry point appends
    // to its storage (the list's reference count alone does not order the two).
    QMutexLocker locker(&callsMutex_);
    return QList<EntryCall>(calls_.cbegin(), calls_.cend());
}

void ObjectCopy::clearCalls() {
    QMutexLocker locker(&callsMutex_);
    calls_.clear();
}

void ObjectCopy::reportTransferError(TransferErrorReason reason, const QString& fileName) {
    // A failed transfer may have left a temporary file behind, so the sweeper is started before
    // the error is passed on.
    keepSweeping();
    // Looked at when it reaches the GUI thread: once the quit began nobody is there to read it,
    // and its box would come back alone on the desktop, holding the quit until answered.
    QMetaObject::invokeMethod(
        this,
        [this, reason, fileName] {
            if (!gate_->interrupted())
                Q_EMIT transferErrorNotify(int(reason), fileName);
        },
        Qt::QueuedConnection);
}

TransferErrorReason ObjectCopy::failureReason(const QString& uuid) {
    // A camera that cannot even say what it holds is gone.
    quint32 kind = 0;
    // The probe uses the handle last stored in currentHandle_ and discards the kind: what counts
    // is whether the camera answers.
    return access_->formatType(currentHandle_.load(), &kind, uuid) ? TransferError_TransferFailed
                                                                    : TransferError_CameraLost;
}

QString ObjectCopy::receiveChunked(quint32 handle, quint64 size, const QString& uuid, bool wide,
                                   const QString& folder, const QString& name,
                                   const std::function<bool()>& stop,
                                   const std::function<void(quint64)>& progress,
                                   TransferErrorReason* reason) {
    *reason = TransferError_None;
    // Returns the final path. An empty one with a reason is a failure; an empty one with
    // TransferError_None means stopped, or left behind by the quit, which the caller tells apart
    // with leftBehind(). Without wide the offsets are 32-bit, hence this limit.
    if (!wide && size >= kStillLimit) {
        *reason = TransferError_TooLarge;
        return QString();
    }
    const quint64 room = std::min<quint64>(size, TransferChunkSize);
    // One chunk, or the whole object if that is smaller, but at least one byte. An object of size
    // 0 thus gets a buffer, skips the loop and is committed as an empty file.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[std::max<quint64>(room, 1)]);
    if (!buffer) {
        *reason = TransferError_TooLarge;
        return QString();
    }
    // Each call on the file runs away from the quit's count (a folder may hold it); a thread
    // left behind by the quit removes its temporary file and returns, touching nothing else.
    reception::ReceivedFileWriter writer;
    const auto dropPart = [&] { discardOnFolder(writer); };
    bool done = false;
    // The lambda sets done; awayOnFolder() tells whether the thread is still counted, and that is
    // tested first. The same pair of tests follows append() and commit().
    if (!awayOnFolder([&] { done = writer.open(folder, name); })) {
        dropPart();
        return QString();
    }
    if (!done) {
        *reason = writer.error();
        return QString();
    }
    quint64 offset = 0;
    while (offset < size) {
        // Tested before the request and again after the write: the first saves another chunk after
        // a stop, the second keeps a stop during the last chunk from being followed by commit().
        if (stop && stop()) {
            dropPart();
            return QString();
        }
        // With a chunk size C, an object of 2C + 10 bytes is asked for as C, C and 10 bytes at
        // offsets 0, C and 2C. On the narrow way the offset's cast loses nothing, because size is
        // below 4 GiB there.
        const quint32 length = quint32(std::min<quint64>(size - offset, TransferChunkSize));
        const bool ok = wide ? access_->getPartialEx(handle, buffer.get(), offset, length, uuid)
                             : access_->getPartial(handle, buffer.get(), quint32(offset), length,
                                                   uuid);
        if (!ok) {
            // failureReason() asks about this handle, and another entry point may have stored its
            // own meanwhile.
            currentHandle_ = handle;
            *reason = failureReason(uuid);
            dropPart();
            return QString();
        }
        if (!awayOnFolder([&] { done = writer.append(buffer.get(), length); })) {
            dropPart();
            return QString();
        }
        if (!done) {
            *reason = writer.error();
            return QString();
        }
        offset += length;
        if (stop && stop()) {
            dropPart();
            return QString();
        }
        // The end is told once the file is in place under its name (flushed and renamed, which
        // can take seconds for a movie): the progress window closes on it, and the user goes
        // looking for the file.
        if (progress && offset < size)
            progress(offset);
    }
    // A file whose byte count differs from the expected size is not committed. The writer may have
    // no error of its own then, which is why CannotWrite stands in below.
    if (!awayOnFolder([&] { done = writer.written() == size && writer.commit(); })) {
        dropPart();
        return QString();
    }
    if (!done) {
        *reason = writer.error() != TransferError_None ? writer.error() : TransferError_CannotWrite;
        dropPart();
        return QString();
    }
    if (progress && size > 0)
        progress(size);
    return writer.finalPath();
}

// --- entry points -------------------------------------------------------------------------------

void ObjectCopy::onObjectAdded(quint32 handle) {
    // Recorded before the gate is asked, so calls() also lists a call that the quit refuses.
    record("onObjectAdded", handle);
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    ObjectAdd* worker = ensureWorker<ObjectAdd>(objectAdd_, "ObjectAdd");
    currentHandle_ = handle;
    quint32 kind = 0;
    quint64 size = 0;
    bool queue = false;
    if (!access_->formatType(handle, &kind, QString())) {
        Q_EMIT objectAddErrorNotify();
    } else if (kind == kKindMov || kind == kKindMp4) {
        // The announcement needs a movie's size, so a failed reading ends it here. A JPEG is
        // queued with size 0; doWork() drops it, yet operateObjectAdd() is emitted for it as well.
        if (access_->dataSize(handle, &size, QString()))
            queue = true;
        else
            Q_EMIT objectAddErrorNotify();
    } else if (kind == kKindJpeg) {
        queue = true;
    }
    if (queue) {
        // The entry goes in before the call is queued; otherwise doWork() could run first and find
        // the lists empty.
        worker->push(handle, kind, size);
        QMetaObject::invokeMethod(worker, &ObjectAdd::doWork, Qt::QueuedConnection);
        Q_EMIT operateObjectAdd();
    }
}

void ObjectCopy::onObjectTransferRequested(quint32 handle, const QString& device_uuid) {
    record("onObjectTransferRequested", handle, device_uuid);
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    transferStill(handle, device_uuid);
}

void ObjectCopy::transferStill(quint32 handle, const QString& uuid) {
    // The routines are made once and shared. The pointer is copied under the mutex and used
    // outside it, so that a long transfer does not hold startMutex_, which also guards the copy
    // list.
    std::shared_ptr<ObjectReqTransfer> routines;
    {
        QMutexLocker locker(&startMutex_);
        if (!reqTransfer_)
            reqTransfer_ = std::make_shared<ObjectReqTransfer>(this);
        routines = reqTransfer_;
    }
    currentHandle_ = handle;
    quint32 assoc = 0, kind = 0;
    quint64 size = 0;
    if (!access_->associatType(handle, &assoc, uuid) || !access_->formatType(handle, &kind, uuid))
        return;
    if (kind != kKindJpeg && kind != kKindRaw && kind != kKindHsp && kind != kKindHeif)
        return;  // no answer at all
    if (!access_->dataSize(handle, &size, uuid))
        return;
    switch (kind) {
        case kKindJpeg:
            routines->transferJpegObject(handle, kind, size, assoc, uuid);
            break;
        case kKindRaw:
            routines->transferRawObject(handle, kind, size, assoc, uuid);
            break;
        case kKindHsp:
            routines->transferHspObject(handle, kind, size, assoc, uuid);
            break;
        default:
            routines->transferHeifObject(handle, kind, size, assoc, uuid);
            break;
    }
}

// --- destination --------------------------------------------------------------------------------

QString ObjectCopy::destinationFolder(const ReceptionCamera& camera) {
    // Empty when there are no settings, no base folder is known or the quit overtook the folder
    // call. Otherwise the base is extended by the day and then by the camera, each if its setting
    // is on.
    ApplicationSettings* s = settings();
    if (s == nullptr)
        return QString();
    QString folder;
    switch (s->storeFolderType()) {
        case AS::StoFolderType_Default:
            folder = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
            break;
        case AS::StoFolderType_User: {
            folder = s->storeFolderUrl();
            // The stored value may be a URL or a plain path; a URL has to become a local path
            // before QDir can use it.
            if (folder.startsWith(QStringLiteral("file:")))
                folder = QUrl(folder).toLocalFile();
            break;
        }
        default:
            break;
    }
    if (folder.isEmpty())
        return QString();
    QDir dir(folder);
    QString path = dir.path();
    // The computer's day, read anew for each file, so files received after midnight go into
    // another folder.
    if (s->storeFolderDate() == AS::StoFolderDate_On)
        path = QDir(path).filePath(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    if (s->storeFolderCamera() == AS::StoFolderCamera_On)
        path = QDir(path).filePath(
            reception::cameraName(camera.individualId, camera.modelName, camera.serial));
    // A temporary file an earlier failure left there goes once the folder answers again.
    if (!awayOnFolder([&] {
            QDir().mkpath(path);
            reception::leftovers::retry(path);
        }))
        return QString();
    return path;
}

bool ObjectCopy::buildDestinationPath(int kind, quint32 handle, bool newNumber,
                                      const QString& device_uuid, QString* fileName,
                                      QString* folderOut, QString* fullPath) {
    // Chooses folder, number and name. False means that no file can be made or that the quit
    // overtook a folder call, so callers test leftBehind() first. The three outputs are written on
    // success alone.
    ApplicationSettings* s = settings();
    const KindRow* row = kindRow(kind);
    if (s == nullptr || row == nullptr)
        return false;
    const ReceptionCamera cam = access_->camera(device_uuid);
    // The shared number is kept per camera, so an empty uuid is replaced by the current camera's
    // real one.
    const QString cameraUuid = device_uuid.isEmpty() ? cam.uuid : device_uuid;
    const int location = s->getStoreLocationTypeFromFile(cam.serial);
    const QString folder = destinationFolder(cam);
    if (folder.isEmpty())
        return false;
    const QString extension = QString::fromLatin1(row->extension);
    const QString cameraName = reception::cameraName(cam.individualId, cam.modelName, cam.serial);
    // The camera's name goes into the file name only if it is not already a folder of the path.
    const bool cameraInName = s->storeFileNameCamera() == AS::StoFileNameCamera_On &&
                              s->storeFolderCamera() == AS::StoFolderCamera_Off;
    const QString userPrefix = reception::safeComponent(s->folderNamePrefix());

    // Example: with 41 stored, a JPEG that starts a new number gets 42, as IMG_0042.jpg when names
    // are numbered. A RAW with the same descriptor comes with newNumber false, reads 42 from the
    // shared number and becomes IMG_0042.rw2. If no number is shared (-1), the stored one is used
    // as it is. A movie takes the next number.
    int n = s->fileNumber() + 1;
    if (kind != kKindMov && kind != kKindMp4 && !newNumber) {
        const int shared = access_->objCopyFileNumber(cameraUuid);
        n = shared == -1 ? s->fileNumber() : shared;
    }

    QString base = QString::fromLatin1(row->prefix);
    bool numbered = false;
    bool baseHasCamera = false;
    QString result;
    QString cameraFile;
    // Names are numbered by the user's choice or this camera's store location. Otherwise the
    // camera's own file name is tried; with handle 0, an unreadable name or one that
    // safeFileName() refuses, the table's prefix stays as the base, without a number so far.
    if (s->folderNameType() == AS::FolNameType_User || location == AS::StoLocType_Pc) {
        if (!userPrefix.isEmpty())
            base = userPrefix;
        numbered = true;
    } else if (handle != 0 && access_->fileName(handle, &cameraFile, device_uuid) &&
               !reception::safeFileName(cameraFile, extension).isEmpty()) {
        const bool cardless =
            row->cardless != nullptr && cameraFile == QString::fromLatin1(row->cardless);
        // A cardless name is not taken over even when it is free in the folder: the file then gets
        // the user's prefix and a number.
        if (cardless) {
            base = userPrefix;
            numbered = true;
        }
        QString candidate = reception::safeFileName(cameraFile, extension);
        if (cameraInName)
            candidate = cameraName + u'_' + candidate;
        reception::NameState state = reception::NameState::Unanswered;
        if (!awayOnFolder([&] { state = reception::nameState(folder, candidate); }) ||
            state == reception::NameState::Unanswered)
            return false;
        if (state == reception::NameState::Free) {
            if (!cardless)
                result = candidate;
        } else {
            // The name is taken, so without its extension it becomes the base of the search below:
            // P1000001.JPG leads to P1000001_01.jpg if unnumbered. It may contain the camera's
            // name already, which baseHasCamera records so that it is not added twice.
            const int dot = candidate.lastIndexOf(u'.');
            base = dot > 0 ? candidate.left(dot) : candidate;
            baseHasCamera = cameraInName;
        }
    }
    if (result.isEmpty()) {
        reception::FreeName free;
        int drive = -1;
        // In the 4K/6K drive mode the name is numbered after all; if the mode cannot be read it
        // stays unnumbered.
        if (!numbered && access_->driveMode(&drive, device_uuid) &&
            drive == CameraValues::DM_4K6K)
            numbered = true;
        if (cameraInName && !baseHasCamera)
            base = cameraName + u'_' + base;
        if (numbered) {
            // Keeps the number within four digits. 9999 is used but stored as 0, so the next file
            // gets 0 + 1 = 1; 10000 or more starts again at 1. The number is stored before the
            // search, so it is used up even if no name is free.
            if (n >= 10000) {
                n = 1;
                s->setFileNumber(1);
            } else {
                s->setFileNumber(n == 9999 ? 0 : n);
            }
            const QString plain = base + fourDigits(n) + extension;
            if (!awayOnFolder([&] {
                    // Index 0 tries the plain name; later ones add a suffix and keep the number,
                    // which other files with this descriptor may share.
                    free = reception::firstFreeName(folder, 0, reception::kMaxNameSuffix,
                                                    [&](int k) {
                                                        return k == 0 ? plain
                                                                      : reception::suffixedName(
                                                                            plain, k);
                                                    });
                }))
                return false;
        } else {
            if (!awayOnFolder([&] {
                    // Starts at 1, so the name carries a suffix from the first try: the base IMG_
                    // gives IMG__01.jpg, then IMG__02.jpg.
                    free = reception::firstFreeName(
                        folder, 1, reception::kMaxNameSuffix, [&](int k) {
                            return base + u'_' + QString::number(k).rightJustified(2, u'0') +
                                   extension;
                        });
                }))
                return false;
        }
        // A folder that does not answer, or where every name is taken, takes no file.
        if (free.state != reception::NameState::Free)
            return false;
        result = free.name;
    }
    // Kept once the name is certain, for later files with the same descriptor; a failure above
    // leaves the earlier number in place.
    if (newNumber)
        access_->setObjCopyFileNumber(cameraUuid, n);
    *fileName = result;
    *folderOut = folder;
    *fullPath = QDir(folder).filePath(result);
    return true;
}

// --- QML members --------------------------------------------------------------------------------

void ObjectCopy::setObjectAddState(int value) {
    // Stored before the start is queued, so that saveMovie() does not take the previous
    // OAS_Movie_Stop for its own.
    d_.objectAddState = value;
    if (value == OAS_Movie_Start) {
        // Set up once, on the GUI thread; the handle goes with each start.
        bool first = false;
        {
            QMutexLocker locker(&startMutex_);
            first = !movieSave_.object;
        }
        ObjectAdd* worker = ensureWorker<ObjectAdd>(movieSave_, "movieSaveWorker");
        // Direct, so that the flag is set on the emitting thread: a queued call would wait in the
        // worker's event loop until saveMovie() had ended.
        if (first)
            connect(this, &ObjectCopy::interruptionObjectAdd, worker,
                    &ObjectAdd::RequestInterruption, Qt::DirectConnection);
        // Read now, because another announcement may change movieHandle before the worker runs.
        const quint32 handle = d_.movieHandle.load();
        QMetaObject::invokeMethod(
            worker, [worker, handle] { worker->saveMovie(handle); }, Qt::QueuedConnection);
        Q_EMIT operateSaveMovie();
    } else if (value == OAS_Movie_Stop) {
        Q_EMIT interruptionObjectAdd();
    }
}

void ObjectCopy::setObjectAddOffsetSizeValue(UINT64 value) {
    d_.objectAddOffsetSize = value;
    Q_EMIT objectAddOffsetSizeChanged(value);
}

void ObjectCopy::announceMovie(quint32 handle, quint64 size) {
    // Handle and size are stored before the state signal, so a slot that answers it finds the
    // values of the movie to confirm.
    d_.movieHandle = handle;
    d_.objectAddDataSize = size;
    setObjectAddStateValue(OAS_Movie_Confirm);
}

// Stores and signals, but starts or stops nothing; that is left to setObjectAddState(), which does
// not emit this signal.
void ObjectCopy::setObjectAddStateValue(int value) {
    d_.objectAddState = value;
    Q_EMIT objectAddStateChanged(value);
}

QString ObjectCopy::objectAddDataSizeString() const {
    // Whole MiB, rounded down: 1572864 bytes give 1, anything below 1048576 gives 0.
    return QString::number(d_.objectAddDataSize.load() >> 20);
}

QString ObjectCopy::objectAddDataOffsetSizeString() const {
    return QString::number(d_.objectAddOffsetSize.load() >> 20);
}

double ObjectCopy::objectAddDataSizeProgress() const {
    // Read once, so that the zero test and the division use the same value.
    const quint64 size = d_.objectAddDataSize.load();
    return size == 0 ? 0.0 : double(d_.objectAddOffsetSize.load()) / double(size);
}

void ObjectCopy::clearObjectCopys() {
    // The copy list is two parallel lists and an index. pushObjectCopys() adds the announced
    // movie, setObjectCopyToCurrent() makes the entry at the index the one that the next start
    // fetches, and nextCopy() steps on.
    QMutexLocker locker(&startMutex_);
    objectCopyHandles_.clear();
    objectCopySizes_.clear();
    objectCopyIndex_ = 0;
}

void ObjectCopy::pushObjectCopys() {
    QMutexLocker locker(&startMutex_);
    const quint32 handle = d_.movieHandle.load();
    if (objectCopyHandles_.contains(handle))
        return;  // announced twice: copied once
    objectCopyHandles_.append(handle);
    objectCopySizes_.append(d_.objectAddDataSize.load());
}

void ObjectCopy::beginCopying() {
    QMutexLocker locker(&startMutex_);
    objectCopyIndex_ = 0;
}

void ObjectCopy::nextCopy() {
    QMutexLocker locker(&startMutex_);
    ++objectCopyIndex_;
}

void ObjectCopy::setObjectCopyToCurrent() {
    QMutexLocker locker(&startMutex_);
    // nextCopy() can step past the end; the movie set before then stays the current one.
    if (objectCopyIndex_ < 0 || objectCopyIndex_ >= objectCopyHandles_.size())
        return;
    d_.movieHandle = objectCopyHandles_.at(objectCopyIndex_);
    d_.objectAddDataSize = objectCopySizes_.at(objectCopyIndex_);
}

int ObjectCopy::currentObjectCopyIndex() const {
    return objectCopyIndex_;
}

int ObjectCopy::objectCopysCount() const {
    return int(objectCopyHandles_.size());
}

bool ObjectCopy::isFinalObjectCopy() const {
    // True once the index has passed the last entry, not while it is on it: with three movies, 0
    // to 2 give false and 3 gives true. An empty list gives true at once.
    return objectCopyIndex_ >= objectCopyHandles_.size();
}

QString ObjectCopy::currentObjectCopySizeString() const {
    quint64 sum = 0;
    // Sums the movies before the index, so the one at the index is not included. Bytes are added
    // up before the division: two movies of 1.5 MiB give 3, not 2.
    for (int i = 0; i < objectCopyIndex_ && i < objectCopySizes_.size(); ++i)
        sum += objectCopySizes_.at(i);
    return QString::number(quint64(double(sum) * (1.0 / 1048576.0)));
}

QString ObjectCopy::totalObjectCopysSizeString() const {
    quint64 sum = 0;
    for (quint64 size : objectCopySizes_)
        sum += size;
    return QString::number(quint64(double(sum) * (1.0 / 1048576.0)));
}

QString ObjectCopy::transferErrorText(int reason, const QString& fileName) const {
    QString why;
    switch (reason) {
        case TE_DiskFull:
            why = tr("transfer_error_disk_full");
            break;
        case TE_CameraLost:
            why = tr("transfer_error_camera_lost");
            break;
        case TE_TransferFailed:
            why = tr("transfer_error_transfer_failed");
            break;
        case TE_TooLarge:
            why = tr("transfer_error_too_large");
            break;
        // A reason without a case of its own gets the text for a file that cannot be written.
        default:
            why = tr("transfer_error_cannot_write");
            break;
    }
    QString message = tr("transfer_error_message");
    // Without a translation tr() returns the key itself, which has no place marker, and arg()
    // would then drop the name.
    if (!message.contains(QStringLiteral("%1")))
        message += QStringLiteral(" %1");  // the file's name is never lost
    // The message carries a markup line break, so a file name with an ampersand or angle bracket
    // must be escaped or it would be read as markup.
    return message.arg(fileName.toHtmlEscaped()) + QStringLiteral("<br>") + why;
}

}  // namespace karvotether
