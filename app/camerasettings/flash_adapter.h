// FlashAdapter: flash control, published as "flashAdapter". For now the frame: its private
// record, its worker thread (created once by adp_KRV_func_api_Reg_NotifyCallback, an idle loop
// with a stop flag until the flash events are built), stopCallbackThread and the two strobe
// capability readers, which read the current camera of the camera adapter. The destructor
// stops and joins the worker (bounded) before the record goes.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

#include "connection/device_adapter.h"
#include "connection/work_state.h"

namespace karvotether {

// The flash worker: waits 10 ms at a time until asked to stop.
class FlashAdapterCallback : public QObject {
    Q_OBJECT
public:
    FlashAdapterCallback() = default;
    void requestStop();
    bool waitForWorkEnd(int ms) { return work_.waitForEnd(ms); }
    bool isWorking() const { return work_.running(); }

public Q_SLOTS:
    void doWork();

private:
    std::atomic<bool> stop_{false};
    WorkState work_;
};

struct FlashAdapterData;

class FlashAdapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlashAdapter)
    QML_UNCREATABLE("Uncreatable")

public:
    using Ternary = DeviceAdapter::Ternary;

    explicit FlashAdapter(QObject* parent = nullptr);
    ~FlashAdapter() override;

    // Creates the worker and its thread once and starts it; always Ternary_True.
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Reg_NotifyCallback();
    // Sets the worker's stop flag; does not wait.
    Q_INVOKABLE void stopCallbackThread();
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Strobe_GetCapability();
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Strobe2_GetCapability();

    FlashAdapterCallback* callbackWorker() const { return worker_; }
    QThread* callbackThread() const { return thread_; }
    // Every property value of the record (all -1 until the flash settings are built).
    int propertyValue(int index) const;

Q_SIGNALS:
    void operateFlashAdapterCallback();

private:
    std::unique_ptr<FlashAdapterData> d_;
    mutable QMutex mutex_;  // leaf; guards the record
    FlashAdapterCallback* worker_ = nullptr;
    QThread* thread_ = nullptr;
};

}  // namespace karvotether
