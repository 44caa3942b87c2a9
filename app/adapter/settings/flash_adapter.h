// FlashAdapter: the selected camera's flash settings, published as "flashAdapter". Every
// property is an enumeration index; one table (KT_FLASH_PROPERTIES) names each property with its
// setter, capability block and signals, and the members are made from it. Setters are
// synchronous, act on the selected camera only and never mirror. The flash worker
// (FlashAdapterCallback, on its own thread) takes the library's strobe events and reads the
// capabilities again, one full read per event.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

#include "adapter/device_adapter.h"
#include "adapter/worker/work_state.h"

namespace karvotether {

// The library's callback for the two strobe event groups: it only queues the event.
void flashNotifyCallback(uint32_t cb_event_type, uint32_t cb_event_param,
                         const char* cb_event_uuid);

// The flash worker: registers the strobe events, then handles one queued event per pass and
// otherwise waits 10 ms, until its stop flag is set.
class FlashAdapterCallback : public QObject {
    Q_OBJECT
public:
    FlashAdapterCallback() = default;
    // Appends one event (any thread).
    void append(quint32 type, quint32 param);
    int queued() const;
    void requestStop() { RequestInterruption(); }
    bool waitForWorkEnd(int ms) { return work_.waitForEnd(ms); }
    bool isWorking() const { return work_.running(); }

public Q_SLOTS:
    void doWork();
    void RequestInterruption();

private:
    // Takes the first event under the mutex; false when none waits.
    bool takeFirst(quint32* type, quint32* param);

    mutable QMutex mutex_;  // leaf; guards the lists and the flag
    QList<quint32> types_;
    QList<quint32> params_;
    bool stop_ = false;
    WorkState work_;
};

struct FlashAdapterData;

// X(prop, Write, countSignal, hasFlags, innerSignal) in property order. hasFlags: 1 when the
// property has <prop>Capability(feature); innerSignal: 1 when a successful write emits
// <prop>InnerChanged.
#define KT_FLASH_PROPERTIES(X)                                                     \
    X(flashDimmer, setFlashDimmer, flashDimFlgNumChanged, 1, 1)                    \
    X(flashMode, setFlashMode, flashModeFlgNumChanged, 1, 0)                       \
    X(flashSync, setFlashSync, flashSyncFlgNumChanged, 1, 0)                       \
    X(flashAdjust, setFlashAdjust, flashAdjustFlgNumChanged, 0, 0)                 \
    X(flashManual, setFlashManual, flashManualFlgNumChanged, 0, 0)                 \
    X(exposureLink, setExposureLink, expoLinkFlgNumChanged, 1, 0)                  \
    X(wirelessMode, setWirelessMode, wirModeFlgNumChanged, 1, 1)                   \
    X(wirelessChannel, setWirelessChannel, wirChFlgNumChanged, 1, 0)               \
    X(wirelessFP, setWirelessFP, wirFPFlgNumChanged, 1, 0)                         \
    X(wirelessComPower, setWirelessComPower, wirComPowerFlgNumChanged, 1, 0)       \
    X(buildInFlashDimmer, setBuildInFlashDimmer, buildInFlashDimFlgNumChanged, 1, 0) \
    X(aGroupDimmer, setAGroupDimmer, aGroupDimFlgNumChanged, 1, 1)                 \
    X(bGroupDimmer, setBGroupDimmer, bGroupDimFlgNumChanged, 1, 1)                 \
    X(cGroupDimmer, setCGroupDimmer, cGroupDimFlgNumChanged, 1, 1)                 \
    X(buildInFlashAdjust, setBuildInFlashAdjust, buildInFlashAdjustFlgNumChanged, 0, 0) \
    X(aGroupFlashAdjust, setAGroupFlashAdjust, aGroupFlashAdjustFlgNumChanged, 0, 0) \
    X(bGroupFlashAdjust, setBGroupFlashAdjust, bGroupFlashAdjustFlgNumChanged, 0, 0) \
    X(cGroupFlashAdjust, setCGroupFlashAdjust, cGroupFlashAdjustFlgNumChanged, 0, 0) \
    X(buildInFlashManual, setBuildInFlashManual, buildInFlashManualFlgNumChanged, 0, 0) \
    X(aGroupFlashManual, setAGroupFlashManual, aGroupFlashManualFlgNumChanged, 0, 0) \
    X(bGroupFlashManual, setBGroupFlashManual, bGroupFlashManualFlgNumChanged, 0, 0) \
    X(cGroupFlashManual, setCGroupFlashManual, cGroupFlashManualFlgNumChanged, 0, 0)

class FlashAdapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlashAdapter)
    QML_UNCREATABLE("Uncreatable")

#define KT_FLASH_PROPERTY(prop, Write, count, flags, inner) \
    Q_PROPERTY(int prop READ prop WRITE Write NOTIFY prop##Changed)
    KT_FLASH_PROPERTIES(KT_FLASH_PROPERTY)
#undef KT_FLASH_PROPERTY

public:
    using Ternary = DeviceAdapter::Ternary;
    enum Property {
#define KT_FLASH_INDEX(prop, Write, count, flags, inner) P_##prop,
        KT_FLASH_PROPERTIES(KT_FLASH_INDEX)
#undef KT_FLASH_INDEX
        PropertyCount
    };

    explicit FlashAdapter(QObject* parent = nullptr);
    ~FlashAdapter() override;

    // Creates the worker and its thread once and starts it; always Ternary_True.
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Reg_NotifyCallback();
    // Sets the worker's stop flag when the worker exists; does not wait.
    Q_INVOKABLE void stopCallbackThread();
    // The selected camera's two flash capability records into the properties, flags and counts;
    // a failed read changes nothing.
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Strobe_GetCapability();
    Q_INVOKABLE DeviceAdapter::Ternary adp_KRV_func_api_Strobe2_GetCapability();

#define KT_FLASH_MEMBERS(prop, Write, count, flags, inner) \
    int prop() const;                                      \
    void Write(int value);                                 \
    Q_INVOKABLE int prop##CapabilityNum() const;
    KT_FLASH_PROPERTIES(KT_FLASH_MEMBERS)
#undef KT_FLASH_MEMBERS
    Q_INVOKABLE DeviceAdapter::Ternary flashDimmerCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary flashModeCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary flashSyncCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary exposureLinkCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary wirelessModeCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary wirelessChannelCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary wirelessFPCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary wirelessComPowerCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary buildInFlashDimmerCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary aGroupDimmerCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary bGroupDimmerCapability(int feature) const;
    Q_INVOKABLE DeviceAdapter::Ternary cGroupDimmerCapability(int feature) const;

    FlashAdapterCallback* callbackWorker() const { return worker_; }
    QThread* callbackThread() const { return thread_; }
    // A property's value by its place in the table (-1 outside it).
    int propertyValue(int index) const;
    // Capability reads made so far (by any thread), for the event tests.
    int capabilityReads() const;

public Q_SLOTS:
    void registerEventIdStrobeConfig(uint cb_event_type, uint cb_event_param);
    void registerEventIdStrobe2Config(uint cb_event_type, uint cb_event_param);

Q_SIGNALS:
    void operateFlashAdapterCallback();
    void settingErrorNotify();
    void registerEventIdStrobeConfigSignal(uint cb_event_type, uint cb_event_param);
    void registerEventIdStrobe2ConfigSignal(uint cb_event_type, uint cb_event_param);
#define KT_FLASH_SIGNALS(prop, Write, count, flags, inner) \
    void prop##Changed(int value);                         \
    void count();                                          \
    void prop##CapabilityChanged();
    KT_FLASH_PROPERTIES(KT_FLASH_SIGNALS)
#undef KT_FLASH_SIGNALS
    void flashDimmerInnerChanged(int value);
    void wirelessModeInnerChanged(int value);
    void aGroupDimmerInnerChanged(int value);
    void bGroupDimmerInnerChanged(int value);
    void cGroupDimmerInnerChanged(int value);

private:
    // The setter of every property: compare, store, send, and on failure restore.
    void writeProperty(int index, int value);
    DeviceAdapter::Ternary capability(int index, int feature) const;
    // One list of a capability record into the property's flags, count and value.
    void applyList(int index, const KRV_STRUCT_CAPA_ENUM_LIST& list, quint16 current);
    // Emits on the adapter's own thread.
    void emitLater(std::function<void()> fn);

    std::unique_ptr<FlashAdapterData> d_;
    FlashAdapterCallback* worker_ = nullptr;
    QThread* thread_ = nullptr;
};

}  // namespace karvotether
