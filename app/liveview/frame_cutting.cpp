// 4K/6K frame cutting: the frame count of a burst, the user's answer, the names and the start
// command, and one saved frame per camera notice.
#include <QDir>

#include "liveview/object_copy.h"
#include "liveview/received_file.h"
#include "shell/settings/application_settings.h"

namespace karvotether {
namespace {

constexpr quint32 kCutStart = 0x030000B1;
constexpr quint32 kCutCancel = 0x030000B2;
constexpr quint32 kCutStop = 0x030000B3;
constexpr quint32 kFrameCountTag = 0x12800111;

QString frameName(const QString& base, int k) {
    return base + u'_' + QString::number(k).rightJustified(2, u'0') + QStringLiteral(".jpg");
}

}  // namespace

std::shared_ptr<uint8_t[]> ObjectCopy::cutFrameBuffer() {
    QMutexLocker locker(&startMutex_);
    if (!cutFrameBuffer_)
        cutFrameBuffer_.reset(new (std::nothrow) uint8_t[kCutFrameBufferSize]);
    return cutFrameBuffer_;
}

void ObjectCopy::on4K6KReady(quint32 param) {
    record("on4K6KReady", param);
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    Cut6K4KReady* worker = ensureWorker<Cut6K4KReady>(cutReady_, "Cut6K4KReady");
    QMetaObject::invokeMethod(worker, &Cut6K4KReady::doWork, Qt::QueuedConnection);
    Q_EMIT operateCut6K4KReady();
}

void ObjectCopy::on4K6KFrameData(quint32 param) {
    record("on4K6KFrameData", param);
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    Cut6K4KData* worker = ensureWorker<Cut6K4KData>(cutData_, "Cut6K4KData");
    QMetaObject::invokeMethod(worker, &Cut6K4KData::doWork, Qt::QueuedConnection);
    Q_EMIT operateCut6K4KData();
}

void ObjectCopy::on4K6KStop(quint32 param) {
    record("on4K6KStop", param);
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    const int state = d_.cut6K4KState.load();
    if (state == CT6K4K_Start) {
        Q_EMIT interruptionCut6K4K();
        d_.cut6K4KState = CT6K4K_Stop;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT cut6K4KStateChanged(CT6K4K_Stop); }, Qt::QueuedConnection);
    } else if (state == CT6K4K_Confirm) {
        access_->recCtrl4K6K(kCutCancel);
        d_.cut6K4KState = CT6K4K_Cancel;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT cut6K4KStateChanged(CT6K4K_Cancel); }, Qt::QueuedConnection);
    }
}

void ObjectCopy::setCut6K4KState(int value) {
    d_.cut6K4KState = value;
    if (value == CT6K4K_Start) {
        bool first = false;
        {
            QMutexLocker locker(&startMutex_);
            first = !cutStart_.object;
        }
        Cut6K4KStart* worker = ensureWorker<Cut6K4KStart>(cutStart_, "cutStartWorker");
        if (first)
            connect(this, &ObjectCopy::interruptionCut6K4K, worker,
                    &Cut6K4KStart::RequestInterruption, Qt::DirectConnection);
        // Armed here, not on the worker's thread: a stop given before the worker takes up the
        // start must hold for it.
        const quint64 generation = worker->arm();
        QMetaObject::invokeMethod(
            worker, [worker, generation] { worker->start6K4K(generation); }, Qt::QueuedConnection);
        Q_EMIT operateSave6K4K();
    } else if (value == CT6K4K_Stop) {
        Q_EMIT interruptionCut6K4K();
    } else if (value == CT6K4K_Cancel) {
        access_->recCtrl4K6K(kCutCancel);
    }
}

void ObjectCopy::setCut6K4KDataProgressInc() {
    ++d_.cut6K4KDataProgress;
}

void ObjectCopy::setCut6K4KDataProgressValue(int value) {
    d_.cut6K4KDataProgress = value;
    Q_EMIT cut6K4KDataProgressChanged(value);
}

void ObjectCopy::setCut6K4KStateValue(int value) {
    d_.cut6K4KState = value;
    Q_EMIT cut6K4KStateChanged(value);
}

void Cut6K4KReady::doWork() {
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    quint32 count = 0;
    if (!owner_->access().eventTag(&count, kFrameCountTag))
        return;
    // Stored as i32: a count that would be negative is none; any other is bounded.
    const int frames = count >= 0x80000000u ? 0 : int(std::min<quint32>(count, kMaxCutFrames));
    ObjectCopyData& d = owner_->data();
    d.cut6K4KDataProgress = 0;
    d.cut6K4KDataNum = frames;
    ObjectCopy* owner = owner_;
    QMetaObject::invokeMethod(
        owner,
        [owner] {
            owner->setCut6K4KDataProgressValue(0);
            owner->setCut6K4KStateValue(ObjectCopy::CT6K4K_Confirm);
        },
        Qt::QueuedConnection);
}

quint64 Cut6K4KStart::arm() {
    QMutexLocker locker(&mutex_);
    interruptRequested_ = false;
    startSent_ = false;
    return ++generation_;
}

bool Cut6K4KStart::abandoned(quint64 generation) const {
    QMutexLocker locker(&mutex_);
    return abandonedLocked(generation);
}

bool Cut6K4KStart::abandonedLocked(quint64 generation) const {
    return interruptRequested_ || generation != generation_ || gate_->closing();
}

void Cut6K4KStart::giveUp(quint64 generation) {
    QMutexLocker locker(&mutex_);
    if (abandonedLocked(generation))
        return;
    interruptRequested_ = true;
    // Stored at once, so that the camera's report of the end finds the cut cancelled.
    owner_->data().cut6K4KState = ObjectCopy::CT6K4K_Cancel;
    owner_->access().recCtrl4K6K(kCutCancel);
    ObjectCopy* owner = owner_;
    QMetaObject::invokeMethod(
        owner,
        [owner] {
            if (owner->cut6K4KState() == ObjectCopy::CT6K4K_Cancel)
                Q_EMIT owner->cut6K4KStateChanged(ObjectCopy::CT6K4K_Cancel);
        },
        Qt::QueuedConnection);
}

void Cut6K4KStart::start6K4K(quint64 generation) {
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    ApplicationSettings* s = owner_->settings();
    if (s == nullptr)
        return;
    ObjectAccess& camera = owner_->access();
    ObjectCopyData& d = owner_->data();
    const ReceptionCamera cam = camera.camera(QString());
    const int n = s->fileNumber() + 1;
    const int frames = std::clamp(d.cut6K4KDataNum.load(), 0, kMaxCutFrames);
    const QString folder = owner_->destinationFolder(cam);
    if (folder.isEmpty() || leftBehind())
        return;
    QString prefix = reception::safeComponent(s->folderNamePrefix());
    if (prefix.isEmpty())
        prefix = QStringLiteral("IMG_");
    if (s->storeFileNameCamera() == ApplicationSettings::StoFileNameCamera_On &&
        s->storeFolderCamera() == ApplicationSettings::StoFolderCamera_Off)
        prefix = reception::cameraName(cam.individualId, cam.modelName, cam.serial) + u'_' + prefix;
    // The base keeps n as it is (four digits or more); the stored number wraps below.
    const QString base = prefix + QString::number(n).rightJustified(4, u'0');
    int first = 1;
    for (;;) {
        if (abandoned(generation))
            return;
        // A folder that does not answer (below), or that holds every window, gets no cut: the
        // user is told, and the cut ends on the camera and in the window.
        if (first > reception::kMaxNameSuffix) {
            owner_->reportTransferError(TransferError_CannotWrite, frameName(base, first));
            giveUp(generation);
            return;
        }
        bool clash = false;
        for (int k = first + frames - 1; k >= first; --k) {
            // On a slow folder each check can take seconds: a stop is looked for before each.
            if (abandoned(generation))
                return;
            reception::NameState state = reception::NameState::Unanswered;
            if (!awayOnFolder([&] { state = reception::nameState(folder, frameName(base, k)); }))
                return;
            if (state == reception::NameState::Unanswered) {
                owner_->reportTransferError(TransferError_CannotWrite, frameName(base, k));
                giveUp(generation);
                return;
            }
            if (state == reception::NameState::Taken) {
                first = k + 1;
                clash = true;
                break;
            }
        }
        if (!clash)
            break;
    }
    {
        QMutexLocker locker(&d.cutMutex);
        d.cutFolder = folder;
        d.cutBaseName = base;
    }
    d.cutNextIndex = first;
    bool started = false;
    {
        QMutexLocker locker(&mutex_);
        if (abandonedLocked(generation))
            return;
        started = camera.recCtrl4K6K(kCutStart);
        startSent_ = started;
    }
    if (started) {
        s->setFileNumber(n > 9999 ? 1 : n == 9999 ? 0 : n);
        return;
    }
    owner_->reportTransferError(TransferError_TransferFailed, frameName(base, first));
    giveUp(generation);
}

void Cut6K4KStart::stop6K4K() {
    owner_->access().recCtrl4K6K(kCutStop);
}

void Cut6K4KStart::RequestInterruption() {
    QMutexLocker locker(&mutex_);
    if (interruptRequested_)
        return;  // stopped or cancelled already
    // Before its start the camera holds the cut for a confirmation, which the cancel ends.
    owner_->access().recCtrl4K6K(startSent_ ? kCutStop : kCutCancel);
    interruptRequested_ = true;
}

void Cut6K4KData::doWork() {
    GatePass pass(gate_);
    if (!pass.inside())
        return;
    ObjectCopyData& d = owner_->data();
    QString folder, base;
    {
        QMutexLocker locker(&d.cutMutex);
        folder = d.cutFolder;
        base = d.cutBaseName;
    }
    if (folder.isEmpty())
        return;
    // The frames of this cut already saved lie above the window's start: the search may pass
    // all of them, and a few names the user holds besides.
    const int from = std::max(d.cutNextIndex.load(), 1);
    reception::FreeName free;
    if (!awayOnFolder([&] {
            reception::leftovers::retry(folder);
            free = reception::firstFreeName(folder, from,
                                            from + kMaxCutFrames + reception::kMaxNameSuffix,
                                            [&](int k) { return frameName(base, k); });
        }))
        return;
    const QString name = free.name;
    // Held by this frame's write as well: a folder may hold the write past ObjectCopy's end.
    const std::shared_ptr<uint8_t[]> buffer = owner_->cutFrameBuffer();
    quint32 size = kCutFrameBufferSize;
    if (buffer == nullptr) {
        owner_->reportTransferError(TransferError_TooLarge, name);
        return;
    }
    if (!owner_->access().streamFrame(buffer.get(), &size) || size > kCutFrameBufferSize)
        return;  // the progress stays; the user stops the cutting
    // A frame without a name is still read above, so that the cutting goes on and the frames
    // after it land once the folder answers again.
    if (free.state != reception::NameState::Free) {
        owner_->reportTransferError(TransferError_CannotWrite, name);
        return;
    }
    reception::ReceivedFileWriter writer;
    bool written = false;
    if (!writeWholeOnFolder(writer, folder, name, buffer.get(), size, &written))
        return;
    if (!written) {
        owner_->reportTransferError(writer.error(), name);
        return;
    }
    ++d.cut6K4KDataProgress;
}

}  // namespace karvotether
