// The frame of DeviceAdapter: construction and destruction, the event hook of the password
// dialog, the per-camera locks, the current camera, starting and stopping the event worker.
#include "adapter/device_adapter.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "liveview/object_copy.h"
#include "shell/dialogs/password_input.h"

namespace karvotether {

namespace {

// The bound of every wait of the destruction: long enough for a command that is running to run
// into the library's own time limits.
constexpr int kJoinLimitMs = 20000;
// How often the wait for the event worker looks whether a folder holds it.
constexpr int kJoinSliceMs = 20;

// Waits until the event worker's loop has ended: at most kJoinLimitMs, and no more than
// kFolderJoinMs once a save folder is seen to hold its thread (a hard network mount that
// stopped answering may hold it for good; reception's part returns as soon as it answers).
bool waitForEventWorker(DeviceAdapterCallback& worker, const QThread* thread) {
    QDeadlineTimer limit(kJoinLimitMs);
    while (!worker.waitForWorkEnd(kJoinSliceMs)) {
        if (heldByFolder(thread))
            limit = std::min(limit, QDeadlineTimer(kFolderJoinMs));
        if (limit.hasExpired())
            return false;
    }
    return true;
}

}  // namespace

DeviceAdapterData::DeviceAdapterData()
    : cameraListStore(QSettings::IniFormat, QSettings::UserScope,
                      QStringLiteral("(KARVOTether x64)"), QStringLiteral("CameraList")),
      passwordStore(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("(KARVOTether x64)"),
                    QStringLiteral("Cpl")),
      certificateStore(QSettings::IniFormat, QSettings::UserScope,
                       QStringLiteral("(KARVOTether x64)"), QStringLiteral("Rcl")),
      pnpDeviceTable(std::make_unique<PnpDeviceTable>()) {
    std::memset(pnpDeviceTable.get(), 0, sizeof(PnpDeviceTable));
    for (auto& flag : pwTetherConnectModeFlags)
        flag = false;
    for (auto& flag : sceneGuideSceneFlags)
        flag = false;
    deviceMutexes.clear();
}

DeviceAdapterData::~DeviceAdapterData() = default;

DeviceAdapter::DeviceAdapter(QObject* parent)
    : CameraValues(parent),
      d_(std::make_unique<DeviceAdapterData>()),
      liveViewModeStamp_(0),
      deviceSearch_(this) {
    // Nothing here talks to a camera or the library.
    liveViewModeStamp_ = monotonicNs();
    liveViewManager_.setVideoAdapter(&videoSource_);
}

DeviceAdapter::~DeviceAdapter() {
    // A password dialog reports to this adapter: it goes with it, so that nothing typed or
    // closed there reaches an adapter that is gone. Deleted, it sends nothing.
    delete passwordDialog_.data();
    shutdownWorkers();
    if (eventWorkerStillRuns())
        qCCritical(lcConnection, "the adapter goes while its event worker may still run in it");
    liveViewManager_.stopAll();
    videoSource_.stop();
    {
        std::lock_guard<QRecursiveMutex> lock(d_->foundDevices.mutex);
        d_->foundDevices.devices.clear();
    }
    QList<QObject*> items;
    {
        QMutexLocker locker(&d_->searchListMutex);
        items.swap(d_->searchList);
    }
    qDeleteAll(items);
}

void DeviceAdapter::shutdownWorkers() {
    // The search threads call into the adapter: they go first.
    deviceSearch_.joinThreads();

    // The event worker: stopped for good, then waited for; doWork unregisters the callbacks
    // before it returns.
    DeviceAdapterCallback* worker = callbackWorker_.load();
    bool workerEnded = true;
    if (worker != nullptr) {
        worker->requestFinalStop();
        workerEnded = waitForEventWorker(*worker, callbackThread_);
        if (!workerEnded)
            qCCritical(lcConnection, "the event worker did not stop in time");
    }
    // A callback already inside finishes before the state goes.
    if (!clearCallbackTarget(this, kJoinLimitMs))
        qCCritical(lcConnection, "a library callback did not leave in time");
    // No callback can start the found-device worker any more; it is told to end now rather
    // than after its second of idling.
    DeviceAdapterData::FoundDeviceQueue& found = d_->foundDevices;
    found.stop = true;
    if (found.worker.joinable())
        found.worker.join();
    if (callbackThread_ != nullptr) {
        callbackThread_->quit();
        if (workerEnded && callbackThread_->wait(QDeadlineTimer(kJoinLimitMs))) {
            delete callbackThread_;  // the worker went with the thread's end (deleteLater)
        } else {
            // It ends by itself once its call returns (the worker goes with it, deleteLater); the
            // thread's object is kept, and so must this object be (eventWorkerLeftBehind()).
            qCCritical(lcConnection, "the event worker's thread did not end; it is left behind");
            leftBehindThread_ = callbackThread_;
        }
        callbackThread_ = nullptr;
        callbackWorker_ = nullptr;
    }
}

bool DeviceAdapter::eventWorkerStillRuns() const {
    const QThread* thread = leftBehindThread_.load();
    return thread != nullptr && !thread->isFinished();
}

bool DeviceAdapter::event(QEvent* event) {
    if (event->type() == QEvent::Type(1000)) {
        std::function<void()> opener;
        {
            QMutexLocker locker(&hooksMutex_);
            opener = passwordDialogOpener_;
        }
        if (opener)
            opener();
        else
            ptpip_enhance_security_show_input_password_dialog();
        return true;
    }
    return CameraValues::event(event);
}

void DeviceAdapter::setPasswordDialogOpener(std::function<void()> opener) {
    QMutexLocker locker(&hooksMutex_);
    passwordDialogOpener_ = std::move(opener);
}

void DeviceAdapter::setMemberTrace(std::function<void(const char*)> trace) {
    QMutexLocker locker(&hooksMutex_);
    memberTrace_ = std::move(trace);
}

void DeviceAdapter::trace(const char* member) {
    std::function<void(const char*)> trace;
    {
        QMutexLocker locker(&hooksMutex_);
        trace = memberTrace_;
    }
    if (trace)
        trace(member);
}

qint64 DeviceAdapter::monotonicNs() const {
    std::function<qint64()> clock;
    {
        QMutexLocker locker(&hooksMutex_);
        clock = clock_;
    }
    if (clock)
        return clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void DeviceAdapter::setMonotonicClock(std::function<qint64()> clock) {
    QMutexLocker locker(&hooksMutex_);
    clock_ = std::move(clock);
}

QList<QObject*> DeviceAdapter::searchList() const {
    QMutexLocker locker(&d_->searchListMutex);
    return d_->searchList;
}

bool DeviceAdapter::isCamerasConnected() const {
    return d_->isCamerasConnected.load();
}

void DeviceAdapter::setIsCamerasConnected(bool connected) {
    if (!connected)
        forgetAutoIso();  // no camera applies one
    if (d_->isCamerasConnected.exchange(connected) != connected)
        onGui([this] { Q_EMIT isCamerasConnectedChanged(); });
}

// --- per-camera locks ------------------------------------------------------------------------

DeviceLock DeviceAdapter::lockDevice(const QString& device_uuid) const {
    return d_->deviceMutexes.lock(device_uuid);
}

std::shared_ptr<QMutex> DeviceAdapter::deviceMutexFor(const QString& device_uuid) {
    return d_->deviceMutexes.mutexFor(device_uuid);
}

std::shared_ptr<QMutex> DeviceAdapter::deviceMutex(const QString& device_uuid) const {
    return d_->deviceMutexes.find(device_uuid);
}

void DeviceAdapter::clearDeviceMutexes() {
    d_->deviceMutexes.clear();
}

// --- the current camera ----------------------------------------------------------------------

QString DeviceAdapter::currentUuid() const {
    QMutexLocker locker(&d_->currentMutex);
    return d_->currentUuid;
}

int DeviceAdapter::currentDevIndex() const {
    QMutexLocker locker(&d_->currentMutex);
    return d_->currentDevIndex;
}

void DeviceAdapter::setCurrent(const QString& device_uuid, int devIndex) {
    bool switched = false;
    {
        QMutexLocker locker(&d_->currentMutex);
        switched = d_->currentUuid != device_uuid;
        d_->currentUuid = device_uuid;
        d_->currentDevIndex = devIndex;
    }
    // The automatic ISO was the other camera's; the new camera's reads bring its own.
    if (switched)
        forgetAutoIso();
}

void DeviceAdapter::insertConnectedCamera(const QString& device_uuid, const CameraRecord& record) {
    deviceMutexFor(device_uuid);
    std::lock_guard<QRecursiveMutex> lock(d_->cameraMapMutex);
    d_->connectedCameras.insert(device_uuid, record);
}

// --- the event worker ------------------------------------------------------------------------

DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_Reg_NotifyCallback() {
    DeviceAdapterCallback* worker = callbackWorker_.load();
    if (worker == nullptr) {
        worker = new DeviceAdapterCallback(this);
        callbackWorker_ = worker;
    }
    if (callbackThread_ == nullptr)
        callbackThread_ = new QThread;
    if (worker->thread() != callbackThread_)
        worker->moveToThread(callbackThread_);
    connect(callbackThread_, &QThread::finished, worker, &QObject::deleteLater,
            Qt::UniqueConnection);
    connect(this, &DeviceAdapter::operateDeviceAdapterCallback, worker,
            &DeviceAdapterCallback::doWork,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    setCallbackTarget(this);
    callbackThread_->start(QThread::InheritPriority);
    Q_EMIT operateDeviceAdapterCallback();
    return Ternary_True;
}

void DeviceAdapter::stopCallbackThread() {
    if (DeviceAdapterCallback* worker = callbackWorker_.load())
        worker->RequestInterruption();
}

DeviceAdapter::Ternary DeviceAdapter::postRequest(qint32 code, qint32 param,
                                                  const QString& device_uuid) {
    DeviceAdapterCallback* worker = callbackWorker_.load();
    if (worker == nullptr)
        return Ternary_False;
    worker->pushEvent(code, param, device_uuid);
    return Ternary_True;
}

DeviceAdapter::Ternary DeviceAdapter::postRequestIfAbsent(qint32 code, qint32 param,
                                                          const QString& device_uuid) {
    DeviceAdapterCallback* worker = callbackWorker_.load();
    if (worker == nullptr)
        return Ternary_False;
    worker->pushEventIfAbsent(code, param, device_uuid);
    return Ternary_True;
}

}  // namespace karvotether
