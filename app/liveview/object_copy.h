// ObjectCopy: file reception, published as "objectcopy" (QML type KT.ObjectCopy). Stills the
// camera offers are received on the adapter's event worker (onObjectTransferRequested); added
// movies are announced to the main window and copied on a worker of their own once the user
// agrees; 4K/6K bursts are cut on the camera and saved frame by frame (frame_cutting.cpp).
// Every file goes through reception::ReceivedFileWriter, so nothing partial ever stands under a
// final name; a file that could not be saved is told with transferErrorNotify.
//
// Threads: the entry points run on the adapter's event worker; the QML members on the GUI
// thread; each worker object on its own QThread, created on first use and owned by ObjectCopy
// alone (no deleteLater). Lock order: startMutex_ before any worker's mutex; cutMutex_ is a leaf.
// Every thread in reception's code is counted by a ReceptionGate, except while it waits on a
// folder: the quit waits for the first kind only (see GatePass).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "liveview/object_access.h"
#include "liveview/received_file.h"

namespace karvotether {

class ApplicationSettings;
class ObjectCopy;

using UINT64 = quint64;

// The largest length of one partial-object request and the receive buffer of a file.
constexpr quint32 TransferChunkSize = 31457280;
// The receive buffer of one 4K/6K frame.
constexpr quint32 kCutFrameBufferSize = 10485760;
// Frames a burst can have at most: a count from the camera above it is taken as this.
constexpr int kMaxCutFrames = 99999;

// The state record of ObjectCopy. Fields written on one thread and read on others are atomic;
// the two texts are guarded by cutMutex.
struct ObjectCopyData {
    std::atomic<int> objectAddState{-1};
    std::atomic<quint32> movieHandle{0};
    std::atomic<quint64> objectAddDataSize{0};
    std::atomic<quint64> objectAddOffsetSize{0};
    std::atomic<int> cut6K4KState{-1};
    std::atomic<int> cut6K4KDataNum{0};
    std::atomic<int> cut6K4KDataProgress{0};
    QMutex cutMutex;  // leaf; guards cutFolder and cutBaseName
    QString cutFolder;
    QString cutBaseName;
    std::atomic<int> cutNextIndex{0};
};

// Counts the threads at work in reception's code, for the quit. Shared by ObjectCopy, its workers
// and every pass, so that a thread left behind at the quit still finds it.
class ReceptionGate {
public:
    // Counts the calling thread in; false once the gate is closed.
    bool enter();
    void leave();
    bool closing() const { return closing_.load(); }
    // The quit began (its first step, before the camera's session closes): from now on a transfer
    // that looks for its interruption (InterruptibleWorker::interruptionRequested) finds one,
    // and no failure is told. Idempotent.
    void interrupt() { interrupted_ = true; }
    // Once interrupt() or close() ran.
    bool interrupted() const { return interrupted_.load() || closing_.load(); }
    // Closes the gate and waits for the threads counted in, at most `limit`; true when none is
    // left in.
    bool close(std::chrono::milliseconds limit);
    // Whether a thread is counted in now (after close(): one the quit did not wait out).
    bool occupied();

private:
    // The standard library's, which the thread sanitizer sees through (Qt's wait condition
    // releases its mutex inside Qt, where it does not).
    std::mutex mutex_;  // leaf; guards inside_ and the closing itself
    std::condition_variable left_;
    int inside_ = 0;
    std::atomic<bool> closing_{false};
    std::atomic<bool> interrupted_{false};
};

// One thread's stay in reception's code (an entry point, a worker's task), counted by the gate
// for as long as it lives. A call that a folder may hold (a write, a name check, a removal) runs
// through awayOnFolder(): the thread is out of the count meanwhile, so that the quit never waits
// for a folder that stopped answering (a hard network mount). A thread that comes back after the
// quit closed the gate stays out (leftBehind()): its code returns at once and touches nothing but
// what it owns (its locals, its writer, the gate), since ObjectCopy, the settings and the camera
// adapter may be gone. A thread the quit's wait leaves counted in (inside a camera call that
// outlasted it) goes on as it is: what it comes back into is kept (workerLeftBehind()).
class GatePass {
public:
    explicit GatePass(std::shared_ptr<ReceptionGate> gate);
    ~GatePass();
    GatePass(const GatePass&) = delete;
    GatePass& operator=(const GatePass&) = delete;
    // False: the quit came; return at once.
    bool inside() const { return inside_; }
    // Runs `call` out of the count; false when the thread could not come back in.
    bool away(const std::function<void()>& call);
    // The innermost pass of the calling thread, or null.
    static GatePass* current();

private:
    std::shared_ptr<ReceptionGate> gate_;
    GatePass* outer_;
    bool inside_;
};

// Runs `call`, which a folder may hold, out of the calling thread's pass (if it has one); false
// when the quit came meanwhile: the caller returns at once, touching only what it owns.
bool awayOnFolder(const std::function<void()>& call);
// True when the calling thread's pass is out for good (the quit came while it was away).
bool leftBehind();
// Removes the writer's temporary file as such a call.
void discardOnFolder(reception::ReceivedFileWriter& writer);
// Writes `size` bytes of `data` as `name` in `folder` with `writer`, in one such call; `written`
// tells whether the file is in place (if not, its temporary file is gone). False when the quit
// came meanwhile: the caller returns at once.
bool writeWholeOnFolder(reception::ReceivedFileWriter& writer, const QString& folder,
                        const QString& name, const uint8_t* data, quint64 size, bool* written);
// Whether `thread` is inside such a call now: a quit gives it no more than kFolderJoinMs, then
// leaves it to end by itself (a folder that stopped answering may hold it for good).
bool heldByFolder(const QThread* thread);
// The bound of a quit's wait for a thread that a folder holds.
constexpr unsigned long kFolderJoinMs = 2000;

// A worker that can be interrupted: the flag lives under the worker's own mutex; the
// interruption signal is connected directly, so the flag is set on the caller's thread while
// the worker loops, and the worker tests it before each chunk.
class InterruptibleWorker : public QObject {
    Q_OBJECT
public:
    explicit InterruptibleWorker(ObjectCopy* owner);
    bool interruptionRequested() const;
    void clearInterruption();

public Q_SLOTS:
    virtual void RequestInterruption();

protected:
    // Used only while the worker's thread is counted in by the gate (see GatePass).
    ObjectCopy* owner_;
    const std::shared_ptr<ReceptionGate> gate_;
    mutable QMutex mutex_;  // guards interruptRequested_ (and a subclass's queue)
    bool interruptRequested_ = false;
};

// The added-object queue (doWork) and, as movieSaveWorker, the movie copy (saveMovie).
class ObjectAdd : public InterruptibleWorker {
    Q_OBJECT
public:
    using InterruptibleWorker::InterruptibleWorker;
    void push(quint32 handle, quint32 kind, quint64 size);

Q_SIGNALS:
    void progress(int value);

public Q_SLOTS:
    void doWork();
    void saveMovie(quint32 handle);

private:
    QList<quint32> handles_;
    QList<quint32> kinds_;
    QList<quint64> sizes_;
};

// The still routines; they run on the caller's thread (the adapter's event worker).
class ObjectReqTransfer : public InterruptibleWorker {
    Q_OBJECT
public:
    using InterruptibleWorker::InterruptibleWorker;
    void transferJpegObject(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                            const QString& device_uuid);
    void transferRawObject(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                           const QString& device_uuid);
    void transferHspObject(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                           const QString& device_uuid);
    void transferHeifObject(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                            const QString& device_uuid);

Q_SIGNALS:
    void progress(int value);

public Q_SLOTS:
    void doWork() {}

private:
    // True when the copy mask of the camera has the bit; else the transfer is skipped.
    bool goesToPc(int maskBit, quint32 handle, const QString& device_uuid);
    // The frame the four routines share once the kind goes to the PC.
    void receive(quint32 handle, quint32 kind, quint64 size, quint32 assocType,
                 const QString& device_uuid);
};

class Cut6K4KReady : public InterruptibleWorker {
    Q_OBJECT
public:
    using InterruptibleWorker::InterruptibleWorker;
public Q_SLOTS:
    void doWork();
};

class Cut6K4KData : public InterruptibleWorker {
    Q_OBJECT
public:
    using InterruptibleWorker::InterruptibleWorker;
public Q_SLOTS:
    void doWork();
};

// Chooses the frames' names and starts the cut on the camera. A stop and the start command are
// sent under the worker's mutex, so a stop that comes while the names are checked is either
// after the start (stop command) or instead of it (cancel command, and the start never goes).
class Cut6K4KStart : public InterruptibleWorker {
    Q_OBJECT
public:
    using InterruptibleWorker::InterruptibleWorker;
    // A new cut (GUI thread, before its start6K4K is queued): a stop of an earlier cut no longer
    // holds. The number names this cut to its start6K4K.
    quint64 arm();

public Q_SLOTS:
    void start6K4K(quint64 generation);
    void stop6K4K();
    // Once per cut: the cancel command while the start has not gone out, else the stop
    // command; then the flag, all under the worker's mutex.
    void RequestInterruption() override;

private:
    // True when this cut was stopped, replaced by a newer one, or the program closes.
    bool abandoned(quint64 generation) const;
    bool abandonedLocked(quint64 generation) const;  // mutex_ held
    // A cut that cannot start ends on the camera (cancel) and in the window (CT6K4K_Cancel),
    // unless the user's stop went out first.
    void giveUp(quint64 generation);

    quint64 generation_ = 0;  // under mutex_
    bool startSent_ = false;  // under mutex_
};

class ObjectCopy : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ObjectCopy)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(quint32 movieHandle READ movieHandle WRITE setMovieHandle NOTIFY movieHandleChanged)
    Q_PROPERTY(quint64 objectAddDataSize READ objectAddDataSize WRITE setObjectAddDataSize NOTIFY
                   objectAddDataSizeChanged)
    Q_PROPERTY(quint64 objectAddOffsetSize READ objectAddOffsetSize WRITE setObjectAddOffsetSize
                   NOTIFY objectAddOffsetSizeChanged)
    Q_PROPERTY(int objectAddState READ objectAddState WRITE setObjectAddState NOTIFY
                   objectAddStateChanged)
    Q_PROPERTY(int cut6K4KDataNum READ cut6K4KDataNum WRITE setCut6K4KDataNum NOTIFY
                   cut6K4KDataNumChanged)
    Q_PROPERTY(int cut6K4KDataProgress READ cut6K4KDataProgress WRITE setCut6K4KDataProgress
                   NOTIFY cut6K4KDataProgressChanged)
    Q_PROPERTY(
        int cut6K4KState READ cut6K4KState WRITE setCut6K4KState NOTIFY cut6K4KStateChanged)

public:
    enum ObjectAddState {
        OAS_Unknown = -1,
        OAS_Movie_Confirm,
        OAS_Movie_Start,
        OAS_Movie_Stop,
        OAS_Max
    };
    Q_ENUM(ObjectAddState)
    enum Cut6K4KState {
        CT6K4K_Unknown = -1,
        CT6K4K_Confirm,
        CT6K4K_Start,
        CT6K4K_Cancel,
        CT6K4K_Stop,
        CT6K4K_Complete,
        CT6K4K_Max
    };
    Q_ENUM(Cut6K4KState)
    enum TransferError {
        TE_None = TransferError_None,
        TE_DiskFull = TransferError_DiskFull,
        TE_CannotWrite = TransferError_CannotWrite,
        TE_CameraLost = TransferError_CameraLost,
        TE_TransferFailed = TransferError_TransferFailed,
        TE_TooLarge = TransferError_TooLarge,
    };
    Q_ENUM(TransferError)

    // A record of each entry-point call (for tests of the event routing).
    struct EntryCall {
        QString entry;
        quint32 param = 0;
        QString device_uuid;
        qint64 atNs = 0;  // monotonic clock of the process
    };

    // `access` null: the application's camera (through the process-wide DeviceAdapter);
    // `settings` null: the process-wide ApplicationSettings.
    explicit ObjectCopy(QObject* parent = nullptr);
    ObjectCopy(std::shared_ptr<ObjectAccess> access, ApplicationSettings* settings,
               QObject* parent = nullptr);
    ~ObjectCopy() override;

    // Stops reception before the adapter's worker goes: the process-wide pointer is cleared
    // when it is this object, every worker (and a still transfer on the event worker) is
    // interrupted, the threads at work in reception are waited for (bounded; not one held by a
    // folder), the worker threads quit and are joined within kSweepJoinMs (one held by a folder
    // is left to end by itself), and the temporary files that could not be removed are added
    // to the settings' list for the next run. Idempotent; the destructor calls it.
    void shutdown();
    // The quit's first step, before the camera's session closes (every way of quitting in the
    // QML takes it; shutdown()'s closing of the gate counts as it too): a transfer under way ends
    // before its next chunk as interrupted, its temporary file removed; no failure is told any
    // more, not even one already on its way to the GUI thread, and a still that lands is not
    // offered to the preview. Idempotent.
    Q_INVOKABLE void interruptForQuit();
    // Takes up the temporary files an earlier run could not remove (from the settings): each
    // goes, by its own name, once its folder answers.
    void resumeLeftovers();
    // After shutdown(): whether a thread may still come back into this object, the settings or
    // the camera adapter (a worker inside a camera call that outlasted the quit's wait, or one
    // whose thread did not end in time). Then none of them may be destroyed for the rest of the
    // process.
    bool workerLeftBehind() const;

    // Entry points (the adapter's event worker).
    void onObjectAdded(quint32 handle);
    void onObjectTransferRequested(quint32 handle, const QString& device_uuid);
    void on4K6KReady(quint32 param);
    void on4K6KStop(quint32 param);
    void on4K6KFrameData(quint32 param);

    // Chooses the folder and a unique name; false when no destination can be chosen.
    bool buildDestinationPath(int kind, quint32 handle, bool newNumber, const QString& device_uuid,
                              QString* fileName, QString* folder, QString* fullPath);
    // The folder of a camera by the storage settings, created; empty when none.
    QString destinationFolder(const ReceptionCamera& camera);

    quint32 movieHandle() const { return d_.movieHandle.load(); }
    quint64 objectAddDataSize() const { return d_.objectAddDataSize.load(); }
    quint64 objectAddOffsetSize() const { return d_.objectAddOffsetSize.load(); }
    int objectAddState() const { return d_.objectAddState.load(); }
    int cut6K4KDataNum() const { return d_.cut6K4KDataNum.load(); }
    int cut6K4KDataProgress() const { return d_.cut6K4KDataProgress.load(); }
    int cut6K4KState() const { return d_.cut6K4KState.load(); }
    void setMovieHandle(quint32 value) { d_.movieHandle = value; }
    void setObjectAddDataSize(quint64 value) { d_.objectAddDataSize = value; }
    void setObjectAddOffsetSize(quint64) {}
    void setObjectAddState(int value);
    void setCut6K4KDataNum(int value) { d_.cut6K4KDataNum = value; }
    void setCut6K4KDataProgress(int) {}
    void setCut6K4KState(int value);

    Q_INVOKABLE QString objectAddDataSizeString() const;
    Q_INVOKABLE QString objectAddDataOffsetSizeString() const;
    Q_INVOKABLE double objectAddDataSizeProgress() const;
    Q_INVOKABLE void clearObjectCopys();
    Q_INVOKABLE void pushObjectCopys();
    Q_INVOKABLE void beginCopying();
    Q_INVOKABLE void nextCopy();
    Q_INVOKABLE void setObjectCopyToCurrent();
    Q_INVOKABLE int currentObjectCopyIndex() const;
    Q_INVOKABLE int objectCopysCount() const;
    Q_INVOKABLE bool isFinalObjectCopy() const;
    Q_INVOKABLE QString currentObjectCopySizeString() const;
    Q_INVOKABLE QString totalObjectCopysSizeString() const;
    // The warning text of a transferErrorNotify: the file's name, then the reason.
    Q_INVOKABLE QString transferErrorText(int reason, const QString& fileName) const;

    QList<EntryCall> calls() const;
    void clearCalls();
    ObjectCopyData& data() { return d_; }
    ObjectAccess& access() { return *access_; }
    ApplicationSettings* settings() const;

    // An added movie offered to the main window (GUI thread): the movie becomes movieHandle and
    // objectAddDataSize, then objectAddStateChanged(OAS_Movie_Confirm).
    void announceMovie(quint32 handle, quint64 size);
    // For the workers: a file that could not be saved (any thread).
    void reportTransferError(TransferErrorReason reason, const QString& fileName);
    // Receives `size` bytes of `handle` into a new file `name` in `folder` in chunks of
    // TransferChunkSize; `stop` is asked before each chunk and after it; `progress` gets the
    // offset after each chunk. The complete file's path, or empty (the ".part" removed, the
    // reason in *reason; TransferError_None when stopped).
    QString receiveChunked(quint32 handle, quint64 size, const QString& uuid, bool wide,
                           const QString& folder, const QString& name,
                           const std::function<bool()>& stop,
                           const std::function<void(quint64)>& progress,
                           TransferErrorReason* reason);
    // Why the camera stopped answering: lost when it is no longer reachable.
    TransferErrorReason failureReason(const QString& uuid);
    // The 4K/6K frame buffer (one per ObjectCopy; shared with a write that a folder holds).
    std::shared_ptr<uint8_t[]> cutFrameBuffer();
    // True from shutdown() on: every worker takes it as an interruption.
    bool closing() const { return gate_->closing(); }
    const std::shared_ptr<ReceptionGate>& gate() const { return gate_; }
    // While a failed transfer's ".part" could not be removed because its folder does not
    // answer, it is tried again every kSweepIntervalMs on a thread of its own until it is gone,
    // its folder is found missing or empty, or the program closes.
    void keepSweeping();
    static constexpr unsigned long kSweepIntervalMs = 2000;
    // How long shut-down waits for a sweep under way. A sweep that takes longer is inside a
    // folder that does not answer, which waiting would not make remove anything: it is left to
    // end by itself, owning all it uses.
    static constexpr unsigned long kSweepJoinMs = kFolderJoinMs;

public Q_SLOTS:
    void setObjectAddOffsetSizeValue(UINT64 value);
    void setObjectAddStateValue(int value);
    void setCut6K4KDataProgressInc();
    void setCut6K4KDataProgressValue(int value);
    void setCut6K4KStateValue(int value);

Q_SIGNALS:
    void movieHandleChanged(quint32 value);
    void objectAddDataSizeChanged(quint64 value);
    void objectAddOffsetSizeChanged(quint64 value);
    void objectAddStateChanged(int value);
    void cut6K4KDataNumChanged(int value);
    void cut6K4KDataProgressChanged(int value);
    void cut6K4KStateChanged(int value);
    void objectAddErrorNotify();
    // A still, movie or frame could not be saved: reason a TransferError value, the file's name
    // (the camera's when no name was chosen yet). Emitted on the GUI thread.
    void transferErrorNotify(int reason, const QString& fileName);
    void operateObjectAdd();
    void operateSaveMovie();
    void interruptionObjectAdd();
    void operateObjectReqTransfer();
    void interruptionObjectReqTransfer();
    void operateCut6K4KReady();
    void operateCut6K4KData();
    void operateSave6K4K();
    void interruptionCut6K4K();
    // Emitted on the caller's thread after each entry-point call is recorded.
    void entryCalled(const QString& entry);
    // A still file complete under its final name (the event worker's thread).
    void fileReceived(const QString& path);

private:
    friend class Cut6K4KStart;
    struct Worker {
        std::unique_ptr<QThread> thread;
        std::unique_ptr<InterruptibleWorker> object;
    };
    template <typename T>
    T* ensureWorker(Worker& w, const char* name);
    void stopWorker(Worker& w, QDeadlineTimer deadline);
    void record(const char* entry, quint32 param, const QString& uuid = QString());
    void transferStill(quint32 handle, const QString& uuid);
    int newFileNumber(bool numbered, int n);

    std::shared_ptr<ObjectAccess> access_;
    ApplicationSettings* settings_ = nullptr;
    ObjectCopyData d_;
    std::atomic<quint32> currentHandle_{0};

    QMutex startMutex_;  // guards the workers' creation and the copy list; before worker mutexes
    Worker objectAdd_;
    Worker movieSave_;
    Worker cutReady_;
    Worker cutData_;
    Worker cutStart_;
    // Shared with a still transfer under way, which a folder may hold past this object's end.
    std::shared_ptr<ObjectReqTransfer> reqTransfer_;
    QList<quint32> objectCopyHandles_;
    QList<quint64> objectCopySizes_;
    int objectCopyIndex_ = 0;
    std::shared_ptr<uint8_t[]> cutFrameBuffer_;

    const std::shared_ptr<ReceptionGate> gate_ = std::make_shared<ReceptionGate>();
    std::atomic<bool> shutDown_{false};
    mutable QMutex leftMutex_;       // leaf; guards leftThreads_
    QList<QThread*> leftThreads_;  // the worker threads shutdown() left running (never freed)

    // The sweeper's state, shared with its thread, which may outlive this object.
    struct SweepState {
        std::mutex mutex;                // leaf; guards the flags below and sweeper_
        std::condition_variable wake;    // the stop, and the sweeper's end
        bool stop = false;
        bool running = false;
    };
    const std::shared_ptr<SweepState> sweep_ = std::make_shared<SweepState>();
    std::thread sweeper_;

    mutable QMutex callsMutex_;  // leaf; guards calls_
    QList<EntryCall> calls_;
};

// Creates the worker and its thread on first use (on the calling thread, then moved).
template <typename T>
T* ObjectCopy::ensureWorker(Worker& w, const char* name) {
    QMutexLocker locker(&startMutex_);
    if (!w.object) {
        w.thread = std::make_unique<QThread>();
        w.thread->setObjectName(QString::fromLatin1(name));
        w.object = std::make_unique<T>(this);
        w.object->moveToThread(w.thread.get());
        w.thread->start();
    }
    return static_cast<T*>(w.object.get());
}

}  // namespace karvotether
