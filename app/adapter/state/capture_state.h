// The caches of capture control, part of DeviceAdapterData.
//
// The cache scheme. The caches a member refills together (a setting's flags, value list and
// count; a whole capability record) form one group: an immutable snapshot behind a shared
// pointer. A writer builds the next snapshot aside (from a copy of the newest where it changes
// only some fields) and publishes it by swapping the pointer under the adapter-wide cache lock,
// a leaf lock held for the swap only. A reader takes the pointer once and reads every field it
// needs from that one snapshot. The GUI thread keeps its own view: a publication is handed to
// the GUI thread and adopted there before that group's signals are emitted, in emission order
// (DeviceAdapter::publishGroup), so the QML never reads a list ahead of its signal. Other
// threads read the newest publication. A value read on its own is an atomic instead.
#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QString>
#include <QThread>

#include <krvptpif.h>

#include <array>
#include <atomic>
#include <memory>

#include "adapter/state/picture_members.inc"
#include "adapter/state/setting_members.inc"

namespace karvotether {

// Guards the newest pointer of every cache group; a leaf lock, held for a swap or a copy of
// the pointer only, never across a library call, a signal or another lock.
QMutex& captureCacheLock();

inline bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

template <typename T>
class CacheGroup {
public:
    CacheGroup() : newest_(std::make_shared<const T>()), gui_(newest_) {}
    CacheGroup(const CacheGroup&) = delete;
    CacheGroup& operator=(const CacheGroup&) = delete;

    // The newest publication, whatever thread reads.
    std::shared_ptr<const T> newest() const {
        QMutexLocker lock(&captureCacheLock());
        return newest_;
    }
    // Publishes `next` unless the newest equals it (compared under the lock, so that two
    // writers of one value publish once); whether it published.
    bool publishIfChanged(std::shared_ptr<const T> next) {
        QMutexLocker lock(&captureCacheLock());
        if (*newest_ == *next)
            return false;
        newest_.swap(next);
        return true;
    }
    // What the calling thread reads: the GUI thread its adopted view, the others the newest.
    std::shared_ptr<const T> view() const { return onGuiThread() ? gui_ : newest(); }
    // A copy of the newest, to build the next publication from.
    T copy() const { return *newest(); }
    void publish(std::shared_ptr<const T> next) {
        QMutexLocker lock(&captureCacheLock());
        newest_.swap(next);
    }
    // GUI thread only.
    void adopt(std::shared_ptr<const T> next) { gui_ = std::move(next); }

private:
    std::shared_ptr<const T> newest_;
    std::shared_ptr<const T> gui_;  // touched on the GUI thread only
};

// The value of a property whose every change is news to the QML (the identity texts, the
// connection status): unlike a CacheGroup, each publication is adopted by the GUI thread in turn,
// just before the change signal that carries it, so a handler reads the value of its own signal
// and no change is lost. A queued adoption that a later one overtook (a publication made on the
// GUI thread while it waited) is dropped with its signal. Other threads read the newest.
template <typename T>
class ShownValue {
public:
    struct Publication {
        T value;
        quint64 number;  // counts the publications; the GUI thread never goes back
    };
    using Ptr = std::shared_ptr<const Publication>;

    explicit ShownValue(T init = T())
        : newest_(std::make_shared<const Publication>(Publication{std::move(init), 0})),
          gui_(newest_) {}
    ShownValue(const ShownValue&) = delete;
    ShownValue& operator=(const ShownValue&) = delete;

    T newest() const {
        Ptr p;
        {
            QMutexLocker lock(&captureCacheLock());
            p = newest_;
        }
        return p->value;
    }
    // What the calling thread reads: the GUI thread its adopted value, the others the newest.
    T view() const { return onGuiThread() ? gui_->value : newest(); }
    // Publishes `value` unless the newest equals it (compared under the lock, so two writers
    // of one value publish once) and `always` is false; the publication, or null.
    Ptr publishIfChanged(T value, bool always = false) {
        QMutexLocker lock(&captureCacheLock());
        if (!always && newest_->value == value)
            return nullptr;
        newest_ =
            std::make_shared<const Publication>(Publication{std::move(value), newest_->number + 1});
        return newest_;
    }
    // GUI thread only: takes `next` unless a later publication was taken; whether it did.
    bool adopt(const Ptr& next) {
        if (next->number <= gui_->number)
            return false;
        gui_ = next;
        return true;
    }

private:
    Ptr newest_;
    Ptr gui_;  // touched on the GUI thread only
};

constexpr int kValueListSize = 512;

// The choices of one setting: a support flag per user-interface index, the values the camera
// listed (zero after the last one), and the count it reported.
struct Choices {
    std::array<bool, 80> flags{};
    std::array<int, kValueListSize> values{};
    int count = 0;
};

// The settings with choices; each is one cache group.
enum class Choice {
    Aperture,
    ShutterSpeed,
    ShutterAngle,
    Iso,
    IsoGain,
    Exposure,
    RecordingMode,
    IntelligentAutoMode,
    CreativeControlFilter,
    Custom3Set,
    PhotoExposure,
    Picture4K6KType,
    Picture4K6KFormat,
    DriveMode,
    IntervalMode,
    SelfTimer,
    SelfTimerCustom,
    BurstSpeed,
    MeteringMode,
    ExTelecon,
    HlgShootingType,
    // Focus and white balance.
    FocusMode,
    AutoFocusMode,
    CustomMulti,
    AFMFMode,
    MFAssistMode,
    PinpointMode,
    LVMagMode,
    FocusSelect,
    WhiteBalance,
    WhiteBalanceKSet,
    Count
};

// The current-value fields that a failed setter writes back into its capability record.
enum RecordField {
    NoRecord,
    ModePosRecord,
    IntelligentAutoRecord,
    CustomSetRecord,
    CreativeFilterRecord,
    PhotoExposureRecord,
    SelfTimerRecord,
    SelfTimerCustomRecord,
};

// Lists of the camera-mode record, in the record's order.
enum CameraModeList {
    kCmDrive = 0,
    kCmModePos = 1,
    kCmCreative = 2,
    kCmIntelligentAuto = 3,
    kCm4kMode = 4,
    kCmUnused = 5,
    kCmCustom = 6,
    kCmPhotoExposure = 7,
};

struct CaptureState {
    std::array<CacheGroup<Choices>, size_t(Choice::Count)> choices;
    const CacheGroup<Choices>& choice(Choice c) const { return choices[size_t(c)]; }
    CacheGroup<Choices>& choice(Choice c) { return choices[size_t(c)]; }

    // The capability records the adapter keeps: the last values known of the current camera.
    CacheGroup<KRV_STRUCT_CAMERAMODE_CAPA> cameraModeRecord;
    CacheGroup<KRV_STRUCT_SELFTIMER_CAPA> selfTimerRecord;
    CacheGroup<KRV_STRUCT_LENSZOOM_CAPA> lensZoomRecord;

    // The cache of every property of the member table.
#define KT_STATE_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, \
                         okSignal)                                                               \
    std::atomic<int> prop{init};
#define KT_STATE_BY_HAND(Type, prop, Write, member, code, init) std::atomic<int> prop{init};
#define KT_STATE_VALUE(Type, prop, Write, init) std::atomic<int> prop{init};
#define KT_STATE_STATUS(Type, prop, init) std::atomic<Type> prop{init};
#define KT_STATE_SHOWN(Type, prop, Write, init) ShownValue<Type> prop{init};
    KT_CAPTURE_MEMBERS(KT_STATE_SETTING, KT_STATE_BY_HAND, KT_SKIP, KT_STATE_VALUE, KT_STATE_STATUS,
                       KT_SKIP, KT_SKIP, KT_STATE_SHOWN)
    KT_PICTURE_MEMBERS(KT_STATE_SETTING, KT_STATE_BY_HAND, KT_SKIP, KT_STATE_VALUE, KT_STATE_STATUS,
                       KT_SKIP, KT_SKIP)
#undef KT_STATE_SHOWN
#undef KT_STATE_STATUS
#undef KT_STATE_VALUE
#undef KT_STATE_BY_HAND
#undef KT_STATE_SETTING

    // Focus, AF overlay, white balance and live view (focus_settings.cpp, af_overlay.cpp,
    // white_balance.cpp, live_view_control.cpp): each record a read replaces whole is a group.
    CacheGroup<KRV_STRUCT_AF_CONFIG_CAPA> afConfigRecord;
    CacheGroup<KRV_STRUCT_AFMF_CFG2_CAPA> afmfRecord;
    CacheGroup<KRV_STRUCT_4K6K_CAPA> picture4K6KRecord;
    CacheGroup<KRV_STRUCT_WB_CAPA> wbRecord;
    CacheGroup<KRV_STRUCT_AF_INFO> afInfo;
    CacheGroup<KRV_STRUCT_AF_FRAME_CAPA> afFrame;
    CacheGroup<KRV_STRUCT_AF_SMALL_FRAME> smallFrame;
    CacheGroup<KRV_STRUCT_LIVEVIEW_RECOM_IMG> recommendedImages;
    // Properties written by hand (the AF/MF settings, recognition, AF frame, live view).
    std::atomic<int> focusMode{-1};
    std::atomic<int> afmfMode{-1};
    std::atomic<int> mfAssistMode{-1};
    std::atomic<int> pinpointMode{-1};
    std::atomic<int> lvMagMode{-1};
    std::atomic<int> pinpAspectRatio{-1};
    std::atomic<int> autoRecognizeAnimal{-1};
    std::atomic<int> autoRecognizeGeneral{-1};
    std::atomic<int> autoRecognizeParts{-1};
    std::atomic<int> automaticReco{-1};
    std::atomic<bool> autoRecognizeAnimalEnable{false};
    std::atomic<bool> autoRecognizeGeneralEnable{false};
    std::atomic<bool> autoRecognizePartsEnable{false};
    std::atomic<bool> automaticRecoEnable{false};
    std::atomic<int> afMagnify{0};  // af_magnify, mf_magnify and lvMag_magnify: one value
    std::atomic<int> assistType{-1};
    std::atomic<int> mfaMode{-1};
    std::atomic<bool> sFrameInfo{false};
    std::atomic<int> afFramePosX{0};
    std::atomic<int> afFramePosY{0};
    std::atomic<double> afFrameAspX{1.3333333};
    std::atomic<int> liveViewImageQuality{1};  // imageQuality: a LiveViewImageQuality
    // Transfer-image sends begun and ended: a read of the camera's transfer image that
    // overlaps one may show the image before it.
    std::atomic<unsigned> transferImageSendsBegun{0};
    std::atomic<unsigned> transferImageSendsEnded{0};
    std::atomic<int> imageQualityFlagNum{0};
    std::atomic<int> usbMode{0};
    std::atomic<uint16_t> lvCompositeRemainingTime{0};
    std::atomic<uint32_t> lvCompositeCompletedShots{0};
    std::atomic<uint32_t> lvCompositeElapsedTime{0};
    std::atomic<int> liveviewSizeWidth{0};
    std::atomic<int> liveviewSizeHeight{0};
    std::atomic<double> lvGDrawDiagonalRotation{36.8};
    std::atomic<uint64_t> liveViewTransferImage{0};  // a KRV_STRUCT_LIVEVIEW_TRANS_IMG

    // The 4K/6K record format and focus select last read (raw camera values).
    std::atomic<int> recFormat{-1};
    std::atomic<int> focusSelectValue{-1};
    // The raw battery record of the last battery read.
    std::array<std::atomic<uint16_t>, 4> batteryWords{};
    std::atomic<int> motionPictureFormat{-1};
};

}  // namespace karvotether
