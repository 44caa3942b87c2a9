/*
 * Keeps the selected camera's flash settings as table indexes and moves changes both ways. From
 * the camera, the library's callback queues an event, the worker's loop takes it and calls the
 * matching capability read, and applyList turns each list into flags, a count and a value. From
 * the window, a setter goes through writeProperty, which stores the value, calls the camera and
 * restores the old value on refusal. Both ways share the atomics in FlashAdapterData and the table
 * kRows. Events flow only after adp_KRV_func_api_Reg_NotifyCallback has started the worker, and
 * the destructor stops it before the data goes.
 */
#include "adapter/settings/flash_adapter.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <span>

#include "adapter/adapter_globals.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

Q_LOGGING_CATEGORY(lcFlash, "karvotether.camerasettings")

namespace {

// Used for two waits in a row in the destructor, first for the worker's loop and then for its
// thread, so destruction can take up to 30 seconds.
constexpr int kJoinLimitMs = 15000;
constexpr quint32 kStrobeEvent = 0x02000110;
constexpr quint32 kStrobe2Event = 0x020001B0;
// Must be at least the largest flags entry in kRows (6, for the flash mode), because applyList and
// capability index arrays of this size by numbers below row.flags.
constexpr int kMaxFlags = 6;

using SetOne = uint8_t (*)(int, const char*, int*);
using SetInGroup = uint8_t (*)(int, unsigned int, const char*, int*);

// One property: where its value and choices are in the capability records, its index to camera
// value table, the library's setter (with its group for the per-group ones), how many support
// flags it has (0: none) and its signals.
struct FlashRow {
    int record;  // 0 Strobe, 1 Strobe2
    int slot;    // list and current value of the record
    std::span<const quint32> table;
    // Each row has either this setter or setInGroup, and the other is null; writeProperty calls
    // setInGroup when this one is null, so a row with neither would call a null pointer.
    SetOne set;
    SetInGroup setInGroup;
    // For the Strobe2 rows the slot follows from the group: dimmers start at 0, compensations at 5
    // and manual outputs at 10. Group B (2) therefore has slots 2, 7 and 12, and the built-in
    // flash (4) has 4, 9 and 14.
    unsigned int group;
    int flags;
    void (FlashAdapter::*changed)(int);
    void (FlashAdapter::*count)();
    void (FlashAdapter::*inner)(int);
};

using FA = FlashAdapter;
namespace t = tables;

// In property order. Strobe slots follow its items 0x111..0x11B; Strobe2 slots are dimmer,
// compensation and manual output of groups 0, A, B, C and the built-in flash.
const std::array<FlashRow, FA::PropertyCount> kRows = {{
    {0, 2, t::kFlashDimmer, KRV_func_api_RecInfo_Flash_Set_Dimmer, nullptr, 0, 2,
     &FA::flashDimmerChanged, &FA::flashDimFlgNumChanged, &FA::flashDimmerInnerChanged},
    {0, 0, t::kFlashMode, KRV_func_api_StrobeInfo_Set_StrobeMode_Param, nullptr, 0, 6,
     &FA::flashModeChanged, &FA::flashModeFlgNumChanged, nullptr},
    {0, 3, t::kFlashSync, KRV_func_api_RecInfo_Flash_Set_Sync, nullptr, 0, 2,
     &FA::flashSyncChanged, &FA::flashSyncFlgNumChanged, nullptr},
    {0, 4, t::kFlashAdjust, KRV_func_api_RecInfo_Flash_Set_Adjust, nullptr, 0, 0,
     &FA::flashAdjustChanged, &FA::flashAdjustFlgNumChanged, nullptr},
    {0, 6, t::kFlashManual, KRV_func_api_RecInfo_Flash_Set_Manual, nullptr, 0, 0,
     &FA::flashManualChanged, &FA::flashManualFlgNumChanged, nullptr},
    {0, 5, t::kExposureLink, KRV_func_api_RecInfo_Flash_Set_Exposure_Link, nullptr, 0, 2,
     &FA::exposureLinkChanged, &FA::expoLinkFlgNumChanged, nullptr},
    {0, 7, t::kWirelessMode, KRV_func_api_RecInfo_Flash_Set_Wireless_Mode, nullptr, 0, 2,
     &FA::wirelessModeChanged, &FA::wirModeFlgNumChanged, &FA::wirelessModeInnerChanged},
    {0, 8, t::kWirelessChannel, KRV_func_api_RecInfo_Flash_Set_Wireless_Ch, nullptr, 0, 4,
     &FA::wirelessChannelChanged, &FA::wirChFlgNumChanged, nullptr},
    {0, 9, t::kWirelessFP, KRV_func_api_RecInfo_Flash_Set_Wireless_FP, nullptr, 0, 2,
     &FA::wirelessFPChanged, &FA::wirFPFlgNumChanged, nullptr},
    {0, 10, t::kWirelessComPower, KRV_func_api_RecInfo_Flash_Set_Wireless_ComPower, nullptr, 0,
     3, &FA::wirelessComPowerChanged, &FA::wirComPowerFlgNumChanged, nullptr},
    {1, 4, t::kBuildInFlashDimmer, nullptr, KRV_func_api_RecInfo_Flash2_Set_Dimmer, 4, 4,
     &FA::buildInFlashDimmerChanged, &FA::buildInFlashDimFlgNumChanged, nullptr},
    {1, 1, t::kGroupFlashDimmer, nullptr, KRV_func_api_RecInfo_Flash2_Set_Dimmer, 1, 4,
     &FA::aGroupDimmerChanged, &FA::aGroupDimFlgNumChanged, &FA::aGroupDimmerInnerChanged},
    {1, 2, t::kGroupFlashDimmer, nullptr, KRV_func_api_RecInfo_Flash2_Set_Dimmer, 2, 4,
     &FA::bGroupDimmerChanged, &FA::bGroupDimFlgNumChanged, &FA::bGroupDimmerInnerChanged},
    {1, 3, t::kGroupFlashDimmer, nullptr, KRV_func_api_RecInfo_Flash2_Set_Dimmer, 3, 4,
     &FA::cGroupDimmerChanged, &FA::cGroupDimFlgNumChanged, &FA::cGroupDimmerInnerChanged},
    {1, 9, t::kFlashAdjust, nullptr, KRV_func_api_RecInfo_Flash2_Set_Adjust, 4, 0,
     &FA::buildInFlashAdjustChanged, &FA::buildInFlashAdjustFlgNumChanged, nullptr},
    {1, 6, t::kFlashAdjust, nullptr, KRV_func_api_RecInfo_Flash2_Set_Adjust, 1, 0,
     &FA::aGroupFlashAdjustChanged, &FA::aGroupFlashAdjustFlgNumChanged, nullptr},
    {1, 7, t::kFlashAdjust, nullptr, KRV_func_api_RecInfo_Flash2_Set_Adjust, 2, 0,
     &FA::bGroupFlashAdjustChanged, &FA::bGroupFlashAdjustFlgNumChanged, nullptr},
    {1, 8, t::kFlashAdjust, nullptr, KRV_func_api_RecInfo_Flash2_Set_Adjust, 3, 0,
     &FA::cGroupFlashAdjustChanged, &FA::cGroupFlashAdjustFlgNumChanged, nullptr},
    {1, 14, t::kFlashManual, nullptr, KRV_func_api_RecInfo_Flash2_Set_Manual, 4, 0,
     &FA::buildInFlashManualChanged, &FA::buildInFlashManualFlgNumChanged, nullptr},
    {1, 11, t::kFlashManual, nullptr, KRV_func_api_RecInfo_Flash2_Set_Manual, 1, 0,
     &FA::aGroupFlashManualChanged, &FA::aGroupFlashManualFlgNumChanged, nullptr},
    {1, 12, t::kFlashManual, nullptr, KRV_func_api_RecInfo_Flash2_Set_Manual, 2, 0,
     &FA::bGroupFlashManualChanged, &FA::bGroupFlashManualFlgNumChanged, nullptr},
    {1, 13, t::kFlashManual, nullptr, KRV_func_api_RecInfo_Flash2_Set_Manual, 3, 0,
     &FA::cGroupFlashManualChanged, &FA::cGroupFlashManualFlgNumChanged, nullptr},
}};

// The order in which a capability read walks its properties (the record's item order).
constexpr std::array<int, 10> kStrobeOrder = {FA::P_flashMode,       FA::P_flashDimmer,
                                              FA::P_flashSync,       FA::P_flashAdjust,
                                              FA::P_flashManual,     FA::P_exposureLink,
                                              FA::P_wirelessMode,    FA::P_wirelessChannel,
                                              FA::P_wirelessFP,      FA::P_wirelessComPower};
// The read loop looks only at a row's slot, not at its record number, so a property listed here
// must have record 1 in kRows, and one in kStrobeOrder record 0. The order is also the order in
// which the change signals go out.
constexpr std::array<int, 12> kStrobe2Order = {
    FA::P_buildInFlashDimmer, FA::P_aGroupDimmer,      FA::P_bGroupDimmer,
    FA::P_cGroupDimmer,       FA::P_buildInFlashAdjust, FA::P_aGroupFlashAdjust,
    FA::P_bGroupFlashAdjust,  FA::P_cGroupFlashAdjust,  FA::P_buildInFlashManual,
    FA::P_aGroupFlashManual,  FA::P_bGroupFlashManual,  FA::P_cGroupFlashManual};

// The worker that the library's callback feeds; set and cleared under its lock, so that an
// event arriving while the adapter goes never reaches a deleted worker.
QMutex& queueOwnerLock() {
    static QMutex lock;
    return lock;
}
// Returns a reference so that the pointer can be set as well as read; hold queueOwnerLock() for
// both.
FlashAdapterCallback*& queueOwner() {
    static FlashAdapterCallback* owner = nullptr;
    return owner;
}

}  // namespace

// Values, flags and counts are written by whichever thread reads or sets and read by the GUI
// thread: atomics, so that no reader sees a torn value.
struct FlashAdapterData {
    std::array<std::atomic<int>, FA::PropertyCount> values;
    // Every property gets kMaxFlags places, but only the first row.flags of them carry meaning.
    std::array<std::array<std::atomic<bool>, kMaxFlags>, FA::PropertyCount> flags;
    std::array<std::atomic<int>, FA::PropertyCount> counts;
    std::unique_ptr<KRV_STRUCT_STROBE_CAPA> strobe = std::make_unique<KRV_STRUCT_STROBE_CAPA>();
    std::unique_ptr<KRV_STRUCT_STROBE2_CAPA> strobe2 =
        std::make_unique<KRV_STRUCT_STROBE2_CAPA>();
    QMutex recordLock;  // leaf; guards the two records while one is copied in
    std::atomic<int> reads{0};

    FlashAdapterData() {
        // With -1 as the start value, a first read that yields index 0 still counts as a change
        // and is signalled. Starting at 0 would hide it.
        for (auto& v : values)
            v = -1;
        for (auto& row : flags) {
            for (auto& f : row)
                f = false;
        }
        for (auto& c : counts)
            c = 0;
        std::memset(strobe.get(), 0, sizeof *strobe);
        std::memset(strobe2.get(), 0, sizeof *strobe2);
    }
};

// --- the worker ------------------------------------------------------------------------------

void flashNotifyCallback(uint32_t cb_event_type, uint32_t cb_event_param,
                         const char* /*cb_event_uuid*/) {
    // Held until append returns, so the destructor cannot clear the owner and go on to stop the
    // worker in the middle of an append. The lock order is this one first, then the worker's
    // mutex_.
    QMutexLocker owner(&queueOwnerLock());
    if (queueOwner() != nullptr)
        queueOwner()->append(cb_event_type, cb_event_param);
}

// The two lists are parallel: entry i of both makes one event. Both must grow under the same lock,
// or takeFirst could pair a type with the wrong parameter.
void FlashAdapterCallback::append(quint32 type, quint32 param) {
    QMutexLocker locker(&mutex_);
    types_.append(type);
    params_.append(param);
}

int FlashAdapterCallback::queued() const {
    QMutexLocker locker(&mutex_);
    return int(types_.size());
}

// The loop looks at the flag between passes. An event already being handled is finished, those
// still queued are dropped, and the flag is not set back afterwards.
void FlashAdapterCallback::RequestInterruption() {
    QMutexLocker locker(&mutex_);
    stop_ = true;
}

bool FlashAdapterCallback::takeFirst(quint32* type, quint32* param) {
    // Checked and taken under the mutex: the library's thread appends meanwhile.
    QMutexLocker locker(&mutex_);
    // Lists of different length count as empty, so neither takeFirst below can run on an empty
    // list.
    if (types_.isEmpty() || types_.size() != params_.size())
        return false;
    *type = types_.takeFirst();
    *param = params_.takeFirst();
    return true;
}

// Occupies the worker thread until the stop flag is set, instead of returning to the thread's
// event loop after each event. Queued calls to the worker are therefore delivered only in the idle
// wait at the end of a pass.
void FlashAdapterCallback::doWork() {
    // A second start signal is delivered inside the running loop's idle wait: one loop runs.
    if (work_.running())
        return;
    // Marked as running before the callbacks are registered and as ended only after they are
    // removed, so whoever waits in waitForWorkEnd goes on with both registrations already
    // withdrawn.
    work_.begin();
    KRV_func_api_Reg_NotifyCallback(kStrobeEvent, &flashNotifyCallback);
    KRV_func_api_Reg_NotifyCallback(kStrobe2Event, &flashNotifyCallback);
    auto stopped = [this] {
        QMutexLocker locker(&mutex_);
        return stop_;
    };
    while (!stopped()) {
        quint32 type = 0;
        quint32 param = 0;
        if (takeFirst(&type, &param)) {
            FlashAdapter* flash = globalFlashAdapter();
            // Without a global adapter the event is already off the queue and is dropped, not kept
            // for later.
            if (flash == nullptr)
                continue;
            if (type == kStrobeEvent)
                flash->adp_KRV_func_api_Strobe_GetCapability();
            else if (type == kStrobe2Event)
                flash->adp_KRV_func_api_Strobe2_GetCapability();
            // Goes straight to the next event without the idle wait, so a burst of five events is
            // worked off in five passes with no pause between them.
            continue;
        }
        // A nested event loop rather than a plain sleep, so that queued signals reach the worker
        // during these 10 ms. An event arriving now does not end the wait; it is picked up on the
        // next pass.
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    KRV_func_api_Delete_CallBackInfo(kStrobeEvent);
    KRV_func_api_Delete_CallBackInfo(kStrobe2Event);
    work_.end();
}

// --- the adapter -----------------------------------------------------------------------------

FlashAdapter::FlashAdapter(QObject* parent)
    : QObject(parent), d_(std::make_unique<FlashAdapterData>()) {
    // The queued connection makes the slot run later on the adapter's own thread, whichever thread
    // emits the signal.
    connect(this, &FlashAdapter::registerEventIdStrobeConfigSignal, this,
            &FlashAdapter::registerEventIdStrobeConfig, Qt::QueuedConnection);
    connect(this, &FlashAdapter::registerEventIdStrobe2ConfigSignal, this,
            &FlashAdapter::registerEventIdStrobe2Config, Qt::QueuedConnection);
}

FlashAdapter::~FlashAdapter() {
    // The worker stops and its thread is joined before the data goes.
    if (worker_ != nullptr) {
        {
            // Clearing the owner first means that no further event is queued for this worker. The
            // pointer is compared because a later adapter may have entered its own worker. The
            // inner block frees the lock before the wait below; otherwise a library callback would
            // be held up for as long as that wait lasts.
            QMutexLocker owner(&queueOwnerLock());
            if (queueOwner() == worker_)
                queueOwner() = nullptr;
        }
        worker_->RequestInterruption();
        // A timeout is only logged. The thread's own wait below then decides whether the data may
        // be freed.
        if (!worker_->waitForWorkEnd(kJoinLimitMs))
            qCCritical(lcFlash, "the flash worker did not stop in time");
    }
    if (thread_ != nullptr) {
        // Ends the thread's event loop, which regains control only once doWork has returned. That
        // is why the worker is told to stop first.
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(kJoinLimitMs))) {
            delete thread_;  // the worker went with the thread's end (deleteLater)
        } else {
            qCCritical(lcFlash, "the flash thread did not end in time; it is left behind");
            (void)d_.release();  // the worker may still read it
        }
    }
}

// May be called again: the worker and thread are kept, unique connections are not doubled, and
// starting a running thread does nothing. The repeated start signal then meets a running doWork,
// which returns at once.
DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Reg_NotifyCallback() {
    if (worker_ == nullptr) {
        // Created without a parent, since Qt refuses to move an object with a parent to another
        // thread. Its deletion hangs on the thread's finished signal instead.
        worker_ = new FlashAdapterCallback;
        QMutexLocker owner(&queueOwnerLock());
        queueOwner() = worker_;
    }
    if (thread_ == nullptr)
        thread_ = new QThread;
    // Skipped once the worker lives there, because Qt allows an object to be moved away only from
    // the thread it currently belongs to.
    if (worker_->thread() != thread_)
        worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater, Qt::UniqueConnection);
    connect(this, &FlashAdapter::operateFlashAdapterCallback, worker_,
            &FlashAdapterCallback::doWork,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    thread_->start(QThread::InheritPriority);
    // The connection is queued, so the signal waits until the new thread's event loop runs, and
    // doWork then executes on that thread, not on the caller's.
    Q_EMIT operateFlashAdapterCallback();
    return DeviceAdapter::Ternary_True;
}

void FlashAdapter::stopCallbackThread() {
    if (worker_ != nullptr)
        worker_->RequestInterruption();
}

// On the adapter's own thread fn runs before this returns, so a handler can call back into the
// adapter in the middle of applyList or writeProperty. Callers must therefore hold no lock here.
// From another thread fn is posted, and Qt discards it if the adapter is destroyed first.
void FlashAdapter::emitLater(std::function<void()> fn) {
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

namespace {

// Reads one record of the selected camera under its lock; false when the library failed.
template <typename Record>
bool readRecord(uint8_t (*read)(Record*, const char*, int*), Record& out) {
    DeviceAdapter* adapter = globalDeviceAdapter();
    if (adapter == nullptr)
        return false;
    // Cleared so that a list the library does not fill has count 0 instead of leftover memory.
    std::memset(&out, 0, sizeof out);
    return adapter->callCamera(adapter->camera_list_get_selected_camera_uuid(),
                               [&](const char* uuid8) { return read(&out, uuid8, nullptr); }) ==
           1;
}

}  // namespace

DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Strobe_GetCapability() {
    // The library fills a private copy, and nothing shared changes until the whole read has
    // succeeded.
    auto record = std::make_unique<KRV_STRUCT_STROBE_CAPA>();
    // Counted before the outcome is known, so failed reads are included in capabilityReads().
    d_->reads.fetch_add(1);
    if (!readRecord(&KRV_func_api_Strobe_GetCapability, *record))
        return DeviceAdapter::Ternary_False;
    for (int index : kStrobeOrder) {
        const FlashRow& row = kRows[size_t(index)];
        applyList(index, record->list[row.slot], record->current[row.slot]);
    }
    // Taken only after the loop, because applyList may run signal handlers directly, and a handler
    // that starts another read would block on this non-recursive lock.
    QMutexLocker locker(&d_->recordLock);
    std::memcpy(d_->strobe.get(), record.get(), sizeof *record);
    return DeviceAdapter::Ternary_True;
}

DeviceAdapter::Ternary FlashAdapter::adp_KRV_func_api_Strobe2_GetCapability() {
    auto record = std::make_unique<KRV_STRUCT_STROBE2_CAPA>();
    d_->reads.fetch_add(1);
    if (!readRecord(&KRV_func_api_Strobe2_GetCapability, *record))
        return DeviceAdapter::Ternary_False;
    // Slots 0, 5 and 10, those of group 0, belong to no property and are passed over.
    for (int index : kStrobe2Order) {
        const FlashRow& row = kRows[size_t(index)];
        applyList(index, record->list[row.slot], record->current[row.slot]);
    }
    QMutexLocker locker(&d_->recordLock);
    std::memcpy(d_->strobe2.get(), record.get(), sizeof *record);
    return DeviceAdapter::Ternary_True;
}

// Updates the flags first, then the count, then the value, so a handler run directly by the count
// or value signal already finds the new flags. The count and the value are signalled only when
// they differ from what was stored.
void FlashAdapter::applyList(int index, const KRV_STRUCT_CAPA_ENUM_LIST& list, quint16 current) {
    // kRows is indexed by the Property enumeration, so its rows must stay in the order of
    // KT_FLASH_PROPERTIES. A row out of place would connect a property to another one's slot,
    // setter and signals.
    const FlashRow& row = kRows[size_t(index)];
    const int count = list.count;
    if (row.flags > 0) {
        // Only the first `count` values count; the slots after them are ignored.
        bool next[kMaxFlags] = {};
        const int n = qMin(count, 512);
        for (int i = 0; i < n; ++i) {
            // Turns a supported camera value into the flag at its table index. With row.flags at
            // 4, values that map to 0 and 3 give true, false, false, true, and a value outside the
            // table or mapping to 4 or more sets nothing.
            const int at = tables::toIndex(row.table, list.values[i]);
            if (at >= 0 && at < row.flags)
                next[at] = true;
        }
        // The set is built in next and then copied over, so a flag that stays supported never
        // reads false in between. Flags the camera no longer offers are cleared by the same copy.
        for (int i = 0; i < kMaxFlags; ++i)
            d_->flags[size_t(index)][size_t(i)] = next[i];
    }
    if (d_->counts[size_t(index)].exchange(count) != count) {
        auto signal = row.count;
        emitLater([this, signal] { Q_EMIT(this->*signal)(); });
    }
    const int value = tables::toIndex(row.table, current);
    if (d_->values[size_t(index)].exchange(value) != value) {
        auto signal = row.changed;
        emitLater([this, signal, value] { Q_EMIT(this->*signal)(value); });
    }
}

// Runs on the caller's thread and returns after the camera has answered. Setting 2 over a stored 1
// puts 2 in the cache and sends its camera value. If refused, settingErrorNotify is emitted, the
// cache returns to 1 and the change signal carries 1, so the window drops the choice it was
// showing.
void FlashAdapter::writeProperty(int index, int value) {
    const FlashRow& row = kRows[size_t(index)];
    std::atomic<int>& cache = d_->values[size_t(index)];
    const int old = cache.load();
    // A value already stored is neither sent nor signalled.
    if (value == old)
        return;
    // Stored before the camera is called, so a capability read triggered by this very change
    // compares equal in applyList and emits no second change signal.
    cache.store(value);
    const int cameraValue = int(tables::toCameraValue(row.table, value));
    // Stays 0 when there is no device adapter, which then takes the same path as a refusal.
    uint8_t ok = 0;
    if (DeviceAdapter* adapter = globalDeviceAdapter()) {
        ok = adapter->callCamera(adapter->camera_list_get_selected_camera_uuid(),
                                 [&](const char* uuid8) {
                                     return row.set != nullptr
                                                ? row.set(cameraValue, uuid8, nullptr)
                                                : row.setInGroup(cameraValue, row.group, uuid8,
                                                                 nullptr);
                                 });
    }
    if (ok == 1) {
        // The camera's report finds the value stored already: the window is told here, with
        // the inner signal where the window tells the user's change from the camera's (the
        // wireless mode grows the window in steps), else with the change signal.
        if (row.inner != nullptr) {
            auto signal = row.inner;
            emitLater([this, signal, value] { Q_EMIT(this->*signal)(value); });
        } else {
            auto changed = row.changed;
            emitLater([this, changed, value] { Q_EMIT(this->*changed)(value); });
        }
    } else {
        emitLater([this] { Q_EMIT settingErrorNotify(); });
        cache.store(old);
        if (old != value) {
            auto signal = row.changed;
            emitLater([this, signal, old] { Q_EMIT(this->*signal)(old); });
        }
    }
    // A mode change may change what else the flash offers: read it again, refused or not.
    if (index == P_flashMode) {
        if (DeviceAdapter* adapter = globalDeviceAdapter())
            adapter->adp_KRV_func_api_Strobe_GetCapability_Start();
    }
}

// The range check also protects the array access. A property with 3 flags answers Ternary_False
// for feature 3 although the array has 6 places, and one with 0 flags answers it for every
// feature.
DeviceAdapter::Ternary FlashAdapter::capability(int index, int feature) const {
    const FlashRow& row = kRows[size_t(index)];
    if (feature < 0 || feature >= row.flags)
        return DeviceAdapter::Ternary_False;
    return d_->flags[size_t(index)][size_t(feature)].load() ? DeviceAdapter::Ternary_True
                                                             : DeviceAdapter::Ternary_False;
}

// Makes the getter, the setter and the count getter of one property. The entry flashMode, for
// example, yields flashMode(), setFlashMode() and flashModeCapabilityNum(), all working on index
// P_flashMode. The last three parameters are not used here but must be present, because the list
// passes five.
#define KT_FLASH_DEFINE(prop, Write, count, flags, inner) \
    int FlashAdapter::prop() const {                      \
        return d_->values[P_##prop].load();               \
    }                                                     \
    void FlashAdapter::Write(int value) {                 \
        writeProperty(P_##prop, value);                   \
    }                                                     \
    int FlashAdapter::prop##CapabilityNum() const {       \
        return d_->counts[P_##prop].load();               \
    }
KT_FLASH_PROPERTIES(KT_FLASH_DEFINE)
#undef KT_FLASH_DEFINE

#define KT_FLASH_CAPABILITY(prop)                                               \
    DeviceAdapter::Ternary FlashAdapter::prop##Capability(int feature) const { \
        return capability(P_##prop, feature);                                  \
    }
KT_FLASH_CAPABILITY(flashDimmer)
KT_FLASH_CAPABILITY(flashMode)
KT_FLASH_CAPABILITY(flashSync)
KT_FLASH_CAPABILITY(exposureLink)
KT_FLASH_CAPABILITY(wirelessMode)
KT_FLASH_CAPABILITY(wirelessChannel)
KT_FLASH_CAPABILITY(wirelessFP)
KT_FLASH_CAPABILITY(wirelessComPower)
KT_FLASH_CAPABILITY(buildInFlashDimmer)
KT_FLASH_CAPABILITY(aGroupDimmer)
KT_FLASH_CAPABILITY(bGroupDimmer)
KT_FLASH_CAPABILITY(cGroupDimmer)
#undef KT_FLASH_CAPABILITY

void FlashAdapter::registerEventIdStrobeConfig(uint cb_event_type, uint /*cb_event_param*/) {
    // The read runs on the thread that executes this slot, which is the adapter's own when it is
    // reached through its signal, so that thread waits for the camera. Other event types are
    // ignored.
    if (cb_event_type == kStrobeEvent)
        adp_KRV_func_api_Strobe_GetCapability();
}

void FlashAdapter::registerEventIdStrobe2Config(uint cb_event_type, uint /*cb_event_param*/) {
    if (cb_event_type == kStrobe2Event)
        adp_KRV_func_api_Strobe2_GetCapability();
}

// The -1 for an index outside the table equals the start value, so a caller cannot tell a wrong
// index from a property not read yet.
int FlashAdapter::propertyValue(int index) const {
    return index >= 0 && index < PropertyCount ? d_->values[size_t(index)].load() : -1;
}

int FlashAdapter::capabilityReads() const {
    return d_->reads.load();
}

}  // namespace karvotether
