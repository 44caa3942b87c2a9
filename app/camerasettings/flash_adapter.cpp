#include "camerasettings/flash_adapter.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "shell/startup/globals.h"

namespace karvotether {

Q_LOGGING_CATEGORY(lcFlash, "karvotether.camerasettings")

namespace {
constexpr int kJoinLimitMs = 15000;
}

// The flash settings' record: every property value -1 and the capability records zeroed until
// the flash settings are built.
struct FlashAdapterData {
    std::array<int, 32> properties;
    FlashAdapterData() { properties.fill(-1); }
};

void FlashAdapterCallback::requestStop() {
    stop_ = true;
}

void FlashAdapterCallback::doWork() {
    // A second start signal is delivered inside the running loop's idle wait: one loop runs.
    if (work_.running())
        return;
    work_.begin();
    while (!stop_.load()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    work_.end();
}

FlashAdapter::FlashAdapter(QObject* parent)
    : QObject(parent), d_(std::make_unique<FlashAdapterData>()) {}

FlashAdapter::~FlashAdapter() {
    if (worker_ != nullptr) {
        worker_->requestStop();
        if (!worker_->waitForWorkEnd(kJoinLimitMs))
            qCCritical(lcFlash, "the flash worker did not stop in time");
    }
    if (thread_ != nullptr) {
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(kJoinLimitMs))) {
            delete thread_;  // the worker went with the thread's end (deleteLater)
        } else {
            qCCritical(lcFlash, "the flash thread did not end in time; it is left behind");
        }
    }
}

DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Reg_NotifyCallback() {
    if (worker_ == nullptr)
        worker_ = new FlashAdapterCallback;
    if (thread_ == nullptr)
        thread_ = new QThread;
    if (worker_->thread() != thread_)
        worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater, Qt::UniqueConnection);
    connect(this, &FlashAdapter::operateFlashAdapterCallback, worker_,
            &FlashAdapterCallback::doWork,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    thread_->start(QThread::InheritPriority);
    Q_EMIT operateFlashAdapterCallback();
    return DeviceAdapter::Ternary_True;
}

void FlashAdapter::stopCallbackThread() {
    if (worker_ != nullptr)
        worker_->requestStop();
}

namespace {
// A thin reader of the current camera of the camera adapter: a record of the export's own
// type, read and let go.
template <typename Record>
DeviceAdapter::Ternary readStrobe(uint8_t (*read)(Record*, const char*, int*)) {
    DeviceAdapter* adapter = globalDeviceAdapter();
    if (adapter == nullptr)
        return DeviceAdapter::Ternary_False;
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    const uint8_t ok = adapter->callCamera(adapter->currentUuid(), [&](const char* uuid8) {
        return read(record.get(), uuid8, nullptr);
    });
    return ok == 1 ? DeviceAdapter::Ternary_True : DeviceAdapter::Ternary_False;
}
}  // namespace

DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Strobe_GetCapability() {
    return readStrobe(&KRV_func_api_Strobe_GetCapability);
}

DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Strobe2_GetCapability() {
    return readStrobe(&KRV_func_api_Strobe2_GetCapability);
}

int FlashAdapter::propertyValue(int index) const {
    QMutexLocker locker(&mutex_);
    return index >= 0 && index < int(d_->properties.size()) ? d_->properties[size_t(index)] : -1;
}

}  // namespace karvotether
