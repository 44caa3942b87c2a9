// DeviceAdapter: the application's camera back end, the one object through which the QML
// reaches the cameras. One instance per process, made by main() on the GUI thread and published
// as "deviceAdapter". It derives from CameraValues, so the Utilities enumerations are reachable
// as KT.DeviceAdapter.<name> too; where an unscoped name exists in both (AR_Unknown, AR_Max) the
// adapter's own enumeration wins.
//
// The header is organised by area; each area's members are implemented in the folder named at
// its heading. Later issues extend an area in place (the capture and picture settings through
// their member tables).
//
// Threads (see DeviceAdapterData for the locks and their order):
// - the GUI thread: QML calls, property accessors, the connect paths, dialogs;
// - the event worker (DeviceAdapterCallback::doWork): queued requests and the event slots;
// - library threads: notifyEventCallback / ptpipEventCallback and the few members they call
//   directly (registerAddEventReceivedNotify, registerEventFWUPStatusProc, the PTP/IP procs);
// - live view, the found-device worker and the search threads.
// Every NOTIFY signal and every signal the QML connects to leaves on the GUI thread: a member
// running elsewhere re-emits it queued. No adapter thread ever waits for the GUI thread; the
// GUI thread joins them.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>
#include <span>

#include "adapter/state/picture_state.h"
#include "adapter/state/capture_state.h"
#include "adapter/state/af_overlay_members.inc"
#include "adapter/state/command_members.inc"
#include "adapter/state/camera_record.h"
#include "adapter/state/device_mutex_map.h"
#include "adapter/state/device_search.h"
#include "adapter/state/lan_security.h"
#include "adapter/state/search_list_item.h"
#include "liveview/live_view_manager.h"
#include "liveview/live_view_tile.h"
#include "liveview/video_adapter.h"
#include "shell/dialogs/custom_dialog.h"
#include "shell/dialogs/password_input.h"
#include "shell/values/camera_values.h"

namespace karvotether {

class DeviceAdapterCallback;
struct DeviceAdapterData;

class DeviceAdapter : public CameraValues, public CustomDialogHost, public PasswordDialogHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeviceAdapter)
    QML_UNCREATABLE("Uncreatable")

    // --- frame (adapter/device_adapter.cpp) -----------------------------------------------
    Q_PROPERTY(VideoAdapter* videoSource READ videoSource WRITE setVideoSource NOTIFY
                   videoSourceChanged)
    Q_PROPERTY(LiveViewManager* liveViewManager READ liveViewManager CONSTANT)
    Q_PROPERTY(DeviceSearch* deviceSearch READ deviceSearch CONSTANT)
    Q_PROPERTY(QList<QObject*> searchList READ searchList NOTIFY searchListChanged)
    Q_PROPERTY(bool isMultiviewMode READ isMultiviewMode NOTIFY isMultiviewModeChanged)
    Q_PROPERTY(bool isCamerasConnected READ isCamerasConnected NOTIFY isCamerasConnectedChanged)

    // --- connection of the current camera (adapter/connection/camera_registry.cpp); its
    // identity texts, connection status and type and tether mode are rows of the member table --
    Q_PROPERTY(int cameraStatus READ cameraStatus NOTIFY cameraStatusChanged)
    Q_PROPERTY(int btnAllCameraStatus READ btnAllCameraStatus WRITE setBtnAllCameraStatus NOTIFY
                   btnAllCameraStatusChanged)

    // --- feature switches, dialogs and caches of capture control (adapter/capture/) --------------
    Q_PROPERTY(int msgDisplayed READ msgDisplayed WRITE setMsgDisplayed NOTIFY msgDisplayedChanged)
    Q_PROPERTY(QString pcSavedFilePath READ pcSavedFilePath WRITE setPcSavedFilePath NOTIFY
                   pcSavedFilePathChanged)
    Q_PROPERTY(int fileTarget READ fileTarget WRITE setFileTarget NOTIFY fileTargetChanged)
    Q_PROPERTY(int recPreviewMode READ recPreviewMode WRITE setRecPreviewMode NOTIFY
                   recPreviewModeChanged)
    Q_PROPERTY(int statusOfCards READ statusOfCards NOTIFY statusOfCardsChanged)
    Q_PROPERTY(int sceneGuideScene READ sceneGuideScene WRITE setSceneGuideScene NOTIFY
                   sceneGuideSceneChanged)
    Q_PROPERTY(qulonglong secondFreeSpace READ secondFreeSpace NOTIFY secondFreeSpaceChanged)
    Q_PROPERTY(qulonglong second4KFreeSpace READ second4KFreeSpace NOTIFY second4KFreeSpaceChanged)

    // --- HLG of picture settings (adapter/settings/) -----------------------------------------
    Q_PROPERTY(bool pscSupportHLG READ pscSupportHLG WRITE setPscSupportHLG NOTIFY pscSupportHLGChanged)
    Q_PROPERTY(bool pscEnableHLG READ pscEnableHLG NOTIFY pscSupportHLGChanged)
    Q_PROPERTY(int pscHlgShootingType READ pscHlgShootingType WRITE setPscHlgShootingType NOTIFY
                   hlgShootingTypeChanged)

    // --- picture and movie settings written by hand (adapter/settings/) ----------------------
    // Declared writable; writing them does nothing (the setters are the adp_ members).
    Q_PROPERTY(int imgInfoAspect READ imgInfoAspect WRITE setImgInfoAspect NOTIFY
                   imgInfoAspectChanged)
    Q_PROPERTY(int imgInfoFormat READ imgInfoFormat WRITE setImgInfoFormat NOTIFY
                   imgInfoFormatChanged)
    Q_PROPERTY(int imgInfoJpegHeifMode READ imgInfoJpegHeifMode WRITE setImgInfoJpegHeifMode NOTIFY
                   imgInfoJpegHeifModeChanged)
    Q_PROPERTY(int imgInfoJpegHeifQuality READ imgInfoJpegHeifQuality WRITE
                   setImgInfoJpegHeifQuality NOTIFY imgInfoJpegHeifQualityChanged)
    Q_PROPERTY(int sqMotion READ sqMotion WRITE setSqMotion NOTIFY sqMotionChanged)
    Q_PROPERTY(int motionPictureFormat READ motionPictureFormat WRITE setMotionPictureFormat NOTIFY
                   motionPictureFormatChanged)
    Q_PROPERTY(int systemFrequency READ systemFrequency WRITE setSystemFrequency NOTIFY
                   systemFrequencyChanged)
    Q_PROPERTY(uint recMovie READ recMovie WRITE setRecMovie NOTIFY recMovieChanged)
    Q_PROPERTY(uint movieFrameRate READ movieFrameRate WRITE setMovieFrameRate NOTIFY
                   movieFrameRateChanged)
    Q_PROPERTY(uint moviePixel READ moviePixel WRITE setMoviePixel NOTIFY moviePixelChanged)
    Q_PROPERTY(uint movieCompressMethod READ movieCompressMethod WRITE setMovieCompressMethod NOTIFY
                   movieCompressMethodChanged)
    Q_PROPERTY(uint movieBitRate READ movieBitRate WRITE setMovieBitRate NOTIFY movieBitRateChanged)
    Q_PROPERTY(uint movieVFR READ movieVFR WRITE setMovieVFR NOTIFY movieVFRChanged)
    Q_PROPERTY(uint movieHLG READ movieHLG WRITE setMovieHLG NOTIFY movieHLGChanged)

    // --- capture control: the member table (adapter/state/setting_members.inc) -------------------
#define KT_P_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, okSig) \
    Q_PROPERTY(Type prop READ prop WRITE Write NOTIFY prop##Changed)
#define KT_P_SETTING_BY_HAND(Type, prop, Write, member, code, init) \
    Q_PROPERTY(Type prop READ prop WRITE Write NOTIFY prop##Changed)
#define KT_P_ALIAS(Type, alias, Write, prop, code) \
    Q_PROPERTY(Type alias READ prop WRITE Write NOTIFY prop##Changed)
#define KT_P_VALUE(Type, prop, Write, init) \
    Q_PROPERTY(Type prop READ prop WRITE Write NOTIFY prop##Changed)
#define KT_P_STATUS(Type, prop, init) Q_PROPERTY(Type prop READ prop NOTIFY prop##Changed)
#define KT_P_SHOWN(Type, prop, Write, init) \
    Q_PROPERTY(Type prop READ prop WRITE Write NOTIFY prop##Changed)
    KT_CAPTURE_MEMBERS(KT_P_SETTING, KT_P_SETTING_BY_HAND, KT_P_ALIAS, KT_P_VALUE, KT_P_STATUS, KT_SKIP, KT_SKIP, KT_P_SHOWN)
    KT_PICTURE_MEMBERS(KT_P_SETTING, KT_P_SETTING_BY_HAND, KT_P_ALIAS, KT_P_VALUE, KT_P_STATUS, KT_SKIP, KT_SKIP)
#undef KT_P_SETTING_BY_HAND
#undef KT_P_SETTING
#undef KT_P_ALIAS
#undef KT_P_VALUE
#undef KT_P_STATUS
#undef KT_P_SHOWN

    // --- focus, AF overlay and live view written by hand (adapter/capture/focus_settings.cpp,
    // adapter/capture/af_overlay.cpp, adapter/liveview_control/live_view_control.cpp) ------
    Q_PROPERTY(int focusMode READ focusMode WRITE setFocusMode NOTIFY focusModeChanged)
    Q_PROPERTY(int autoRecognizeAnimal READ autoRecognizeAnimal WRITE setAutoRecognizeAnimal NOTIFY
                   autoRecognizeAnimalChanged)
    Q_PROPERTY(bool autoRecognizeAnimalEnable READ autoRecognizeAnimalEnable WRITE
                   setAutoRecognizeAnimalEnable NOTIFY autoRecognizeAnimalEnableChanged)
    Q_PROPERTY(int autoRecognizeGeneral READ autoRecognizeGeneral WRITE setAutoRecognizeGeneral
                   NOTIFY autoRecognizeGeneralChanged)
    Q_PROPERTY(bool autoRecognizeGeneralEnable READ autoRecognizeGeneralEnable WRITE
                   setAutoRecognizeGeneralEnable NOTIFY autoRecognizeGeneralEnableChanged)
    Q_PROPERTY(int autoRecognizeParts READ autoRecognizeParts WRITE setAutoRecognizeParts NOTIFY
                   autoRecognizePartsChanged)
    Q_PROPERTY(bool autoRecognizePartsEnable READ autoRecognizePartsEnable WRITE
                   setAutoRecognizePartsEnable NOTIFY autoRecognizePartsEnableChanged)
    Q_PROPERTY(int automaticReco READ automaticReco WRITE setAutomaticReco NOTIFY
                   automaticRecoChanged)
    Q_PROPERTY(bool automaticRecoEnable READ automaticRecoEnable WRITE setAutomaticRecoEnable
                   NOTIFY automaticRecoEnableChanged)
    Q_PROPERTY(int afmfMode READ afmfMode WRITE setAfmfMode NOTIFY afmfModeChanged)
    Q_PROPERTY(int mfAssistMode READ mfAssistMode WRITE setMfAssistMode NOTIFY mfAssistModeChanged)
    Q_PROPERTY(int pinpointMode READ pinpointMode WRITE setPinpointMode NOTIFY pinpointModeChanged)
    Q_PROPERTY(int lvMagMode READ lvMagMode WRITE setLvMagMode NOTIFY lvMagModeChanged)
    Q_PROPERTY(int pinpAspectRatio READ pinpAspectRatio WRITE setPinpAspectRatio NOTIFY
                   pinpAspectRatioChanged)
    Q_PROPERTY(int af_magnify READ af_magnify WRITE setAf_magnify NOTIFY af_magnifyChanged)
    Q_PROPERTY(int mf_magnify READ mf_magnify WRITE setMf_magnify NOTIFY mf_magnifyChanged)
    Q_PROPERTY(
        int lvMag_magnify READ lvMag_magnify WRITE setLvMag_magnify NOTIFY lvMag_magnifyChanged)
    Q_PROPERTY(int assistType READ assistType WRITE setAssistType NOTIFY assistTypeChanged)
    Q_PROPERTY(int mfa_mode READ mfa_mode WRITE setMfa_mode NOTIFY mfa_modeChanged)
    Q_PROPERTY(bool sFrame_info READ sFrame_info WRITE setSFrame_info NOTIFY sFrame_infoChanged)
#define KT_P_SMALL_FRAME(name, index) \
    Q_PROPERTY(int name READ name WRITE set_##name NOTIFY name##Changed)
    KT_SMALL_FRAME_VALUES(KT_P_SMALL_FRAME)
#undef KT_P_SMALL_FRAME
    Q_PROPERTY(int afFrame_pos_X READ afFrame_pos_X WRITE setAfFrame_pos_X NOTIFY
                   afFrame_pos_XChanged)
    Q_PROPERTY(int afFrame_pos_Y READ afFrame_pos_Y WRITE setAfFrame_pos_Y NOTIFY
                   afFrame_pos_YChanged)
    Q_PROPERTY(double afFrame_asp_x READ afFrame_asp_x WRITE setAfFrame_asp_x NOTIFY
                   afFrame_asp_xChanged)
    Q_PROPERTY(int imageQuality READ imageQuality WRITE setImageQuality NOTIFY imgQualityChanged)
    Q_PROPERTY(int usbMode READ usbMode WRITE setUsbMode NOTIFY usbModeChanged)
    Q_PROPERTY(int liveview_size_width READ liveview_size_width WRITE setLiveview_size_width)
    Q_PROPERTY(int liveview_size_height READ liveview_size_height WRITE setLiveview_size_height)
    Q_PROPERTY(double lvGDraw_diagonal_rotation READ lvGDraw_diagonal_rotation WRITE
                   setLvGDraw_diagonal_rotation NOTIFY lvGDraw_diagonal_rotationChanged)

public:
    // --- enumerations ------------------------------------------------------------------------
    enum Ternary { Ternary_Unknown = -1, Ternary_False = 0, Ternary_True = 1 };
    Q_ENUM(Ternary)
    enum AspectRatio {
        AR_Unknown = -1,
        AR_Error = 0,
        AR_Nomal_4_3,
        AR_Film_3_2,
        AR_Hdtv_16_9,
        AR_Blog_1_1,
        AR_Multi_MULTI,
        AR_Cinema_4k,
        AR_7_5,
        AR_3_1,
        AR_Check,
        AR_65_24,
        AR_2_1,
        AR_Max
    };
    Q_ENUM(AspectRatio)
    enum BatteryLevel {
        BL_Undef = 65535,
        BL_Full = 100,
        BL_Empty = 5,
        BL_PreUnder = 65532,
        BL_Under = 65534,
        BL_Ac = 65530
    };
    Q_ENUM(BatteryLevel)
    enum StatusOfCards {
        STOC_Undef = -1,
        STOC_Normal = 0,
        STOC_Nocard,
        STOC_Protected,
        STOC_Error,
        STOC_Max
    };
    Q_ENUM(StatusOfCards)
    enum CardFreeSpace { FrSpc_Undef = -1, FrSpc_Error = -1, FrSpc_Max = 0 };
    Q_ENUM(CardFreeSpace)
    enum HlgShootingType {
        HlgShootingType_Unknown = -1,
        HlgShootingType_OFF = 0,
        HlgShootingType_8K,
        HlgShootingType_Full,
        HlgShootingType_4K,
        HlgShootingType_Max
    };
    Q_ENUM(HlgShootingType)
    enum PcCopyMode {
        CM_NOT = 0,
        CM_JPEG = 1,
        CM_RAW = 2,
        CM_JPEG_RAW = 3,
        CM_HLG = 4,
        CM_JPEG_HLG = 5,
        CM_HEIF = 8,
        CM_HEIF_RAW = 10
    };
    Q_ENUM(PcCopyMode)
    // Movie recording qualities; the names are the system's own, spelling included.
    enum MovieConfigQuality {
        MovCfgQ_Unknown = -1,
#include "adapter/state/movie_config_quality.inc"
        MovCfgQ_Max
    };
    Q_ENUM(MovieConfigQuality)

    // =========================================================================================
    // Frame: object, state record, per-camera locks (adapter/device_adapter.cpp)
    // =========================================================================================
    explicit DeviceAdapter(QObject* parent = nullptr);
    ~DeviceAdapter() override;

    bool event(QEvent* event) override;

    VideoAdapter* videoSource() {
        return &videoSource_;
    }
    LiveViewManager* liveViewManager() {
        return &liveViewManager_;
    }
    DeviceSearch* deviceSearch() {
        return &deviceSearch_;
    }
    QList<QObject*> searchList() const;
    bool isCamerasConnected() const;
    void setIsCamerasConnected(bool connected);

    // The camera's lock, held until the guard goes; nothing is locked for an empty uuid or a
    // camera without a mutex. Call with the same uuid text the library call receives.
    DeviceLock lockDevice(const QString& device_uuid) const;
    // Runs `call` with the camera's device_uuid as the library's 8-bit text while holding the
    // camera's mutex; its result.
    template <typename F>
    auto callCamera(const QString& device_uuid, F&& call) const {
        const QByteArray uuid8 = device_uuid.toLatin1();
        DeviceLock lock = lockDevice(device_uuid);
        return call(uuid8.constData());
    }
    std::shared_ptr<QMutex> deviceMutexFor(const QString& device_uuid);
    std::shared_ptr<QMutex> deviceMutex(const QString& device_uuid) const;
    void clearDeviceMutexes();

    // The state record. C++ only: the adapter's own areas and their tests.
    DeviceAdapterData& data() const {
        return *d_;
    }
    // The current camera, copied under its lock.
    QString currentUuid() const;
    int currentDevIndex() const;
    void setCurrent(const QString& device_uuid, int devIndex);
    // Adds or replaces a connected camera's record (under cameraMapMutex) and makes sure its
    // mutex exists; what the connect paths do once a camera's session is open.
    void insertConnectedCamera(const QString& device_uuid, const CameraRecord& record);

    // Monotonic time in ns; replaceable so that the live-view mode guard can be tested.
    qint64 monotonicNs() const;
    void setMonotonicClock(std::function<qint64()> clock);
    qint64 liveViewModeStamp() const {
        return liveViewModeStamp_.load();
    }
    void setLiveViewModeStamp(qint64 ns) {
        liveViewModeStamp_ = ns;
    }
    // What an event of type 1000 opens; replaceable so that tests need not open the dialog.
    void setPasswordDialogOpener(std::function<void()> opener);
    // Called with the member's name by every reader and setter of capture control and picture
    // settings before it reaches the library (tests follow the event slots with it).
    void setMemberTrace(std::function<void(const char* member)> trace);

    // =========================================================================================
    // Request queue and event worker (adapter/connection/device_adapter_callback.cpp)
    // =========================================================================================
    DeviceAdapterCallback* callbackWorker() const {
        return callbackWorker_.load();
    }
    // Stops and joins the adapter's threads (the event worker, the found-device worker) and waits
    // until no library callback is inside; bounded. main() calls it before any back-end object
    // goes, the destructor calls it again (it does nothing the second time). An event worker that
    // a save folder holds (inside file reception, see heldByFolder()) is given kFolderJoinMs,
    // then left to end by itself, as is one that did not end within the bound at all.
    void shutdownWorkers();
    // True once shutdownWorkers() left the event worker running: it may still come back into
    // this object and file reception, which must then stay for the rest of the process.
    bool eventWorkerLeftBehind() const { return leftBehindThread_.load() != nullptr; }
    // The event worker left behind still runs (its thread has not ended).
    bool eventWorkerStillRuns() const;
    QThread* callbackThread() const {
        return callbackThread_;
    }
    // Queue an item for the worker; Ternary_False (nothing queued) while there is no worker.
    Ternary postRequest(qint32 code, qint32 param = 0, const QString& device_uuid = QString());
    Ternary postRequestIfAbsent(qint32 code, qint32 param = 0,
                                const QString& device_uuid = QString());
    Q_INVOKABLE void stopCallbackThread();

    // =========================================================================================
    // Camera event slots (adapter/connection/event_slots.cpp)
    // =========================================================================================
public Q_SLOTS:
    void registerEventIdAfInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdPhotoStyle(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdIso(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdShutter(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdAperture(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdWhiteBalance(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdExposure(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdAfConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdCameraMode(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdStillImageInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdRecConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdIntervalConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdAfConfig2(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdBurstbracketConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdRecPreview(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdSelftimerConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventId4k6kConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdAfFrameDispConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdAfFrameSmallFrame(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdPhotoStyle2(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdMoiveConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdSetupConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdPowerSavingInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdLvImageQuality(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdObjectAdd(quint32 cb_event_type, quint32 cb_event_param,
                                  const QString& device_uuid);
    void registerEventIdObjectReqTransfer(quint32 cb_event_type, quint32 cb_event_param,
                                          const QString& device_uuid);
    void registerEventIdRecInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdRecInfoAnother(quint32 cb_event_type, quint32 cb_event_param,
                                       const QString& device_uuid);
    void registerEventIdExpInShot(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdLiveViewComposite(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdWbsetFailed(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventId4K6KReady(quint32 cb_event_type, quint32 cb_event_param,
                                  const QString& device_uuid);
    void registerEventId4K6KStop(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdNotifyError(quint32 cb_event_type, quint32 cb_event_param,
                                    const QString& device_uuid);
    void registerEventIdRecMonitorInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdFrameDataTransferRead(quint32 cb_event_type, quint32 cb_event_param,
                                              const QString& device_uuid);
    // Runs on the library's thread (the notify callback calls it directly).
    void registerAddEventReceivedNotify(quint32 cb_event_type, quint32 cb_event_param,
                                        const QString& device_uuid);
    // Published and doing nothing.
    void registerEventIdGpsInfo(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdRecDispConfig(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdDataProg(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventId4K6KCfg(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventId4K6KStart(quint32 cb_event_type, quint32 cb_event_param);
    void registerEventIdErrComTimeOut(quint32 cb_event_type, quint32 cb_event_param);

    // --- loss and disconnection (adapter/connection/camera_loss.cpp) -----------------------------
    void registerEventIdDeviceStray(quint32 cb_event_type, quint32 cb_event_param,
                                    const QString& device_uuid);
    // Run on the library's thread; the pointers are the PTP/IP callback's, borrowed for the call.
    void registerEventPtpipFoundDeviceProc(quint32 id, void* param1, void* param2);
    void registerEventPtpipTimeoutSearchProc(quint32 id, void* param1, void* param2);
    void registerEventPtpipStopSearchProc(quint32 id, void* param1, void* param2);
    void registerEventPtpipDisconnectProc(quint32 id, void* param1, void* param2);
    void registerEventPtpipAuthenticatePwProc(quint32 id, void* param1, void* param2);
    void registerEventPtpipFoundConnectedDeviceProc(quint32 id, void* param1, void* param2);
    // Firmware-update progress (adapter/connection/firmware_update.cpp), on the library's thread.
    void registerEventFWUPStatusProc(quint32 cb_event_type, quint32 cb_event_param);

public:
    // =========================================================================================
    // Library start-up and configuration wrappers (adapter/connection/library_wrappers.cpp)
    // =========================================================================================
    Q_INVOKABLE Ternary adp_KRV_func_api_Init();
    Q_INVOKABLE Ternary adp_KRV_func_api_Finish();
    Q_INVOKABLE Ternary adp_KRV_func_api_DbgLog_Config();
    Q_INVOKABLE Ternary adp_KRV_func_api_Set_SendCommand_RetryType_Config();
    Q_INVOKABLE Ternary adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config();
    Q_INVOKABLE Ternary adp_KRV_func_api_Set_Awake_Msg(const QString& msg = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Reg_NotifyCallback();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetSearchCondition(int connectDevType,
                                                            const QString& modelName);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_Set_Connection_Type(int connType);
    Q_INVOKABLE int adp_KRV_func_api_ptpip_Get_Connection_Type();
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(int timeOutVal_ms);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(int mSearchVal_ms,
                                                                               int timeOutVal_ms);
    // The record carries the name's own UTF-8 bytes (at most 255, cut at a character
    // boundary); pc_Name_Length is not trusted.
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_Set_Pc_Name(int pc_Name_Length,
                                                           const QString& pc_Name);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_Set_Ip_Addr(const QString& ipAddr);
    Q_INVOKABLE QString adp_KRV_func_api_ptpip_Get_Ip_Addr();
    Q_INVOKABLE QString adp_KRV_func_api_ptpip_GetCertPEM(int dev_index);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_SetCerFilePath(int dev_index,
                                                              const QString& filePath);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_UpdateCer(int dev_index);
    Q_INVOKABLE Ternary adp_KRV_func_api_ptpip_StopGetDeviceInfo();
    Ternary adp_Krv_func_api_Get_Error(quint32& result);

    // Camera wrappers: under the camera's mutex.
    Ternary adp_KRV_func_api_GetDeviceInfo(const QString& device_uuid, DeviceInfo* info);
    Q_INVOKABLE Ternary adp_KRV_func_api_GetDeviceInfo_ModelName(const QString& device_uuid);
    Ternary adp_KRV_func_api_GetDeviceInfo_ModelName(const QString& device_uuid, QString* out);
    Q_INVOKABLE Ternary adp_KRV_func_api_GetDeviceInfo_VendorName(const QString& device_uuid);
    Ternary adp_KRV_func_api_GetDeviceInfo_VendorName(const QString& device_uuid, QString* out);
    Q_INVOKABLE Ternary adp_KRV_func_api_GetDeviceInfo_VersionInfo(const QString& device_uuid);
    Ternary adp_KRV_func_api_GetDeviceInfo_VersionInfo(const QString& device_uuid, QString* out);
    Q_INVOKABLE Ternary adp_KRV_func_api_GetDeviceInfo_SerialNo(const QString& device_uuid);
    Ternary adp_KRV_func_api_GetDeviceInfo_SerialNo(const QString& device_uuid, QString* out);
    Q_INVOKABLE Ternary
    adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(const QString& device_uuid);
    Ternary adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(const QString& device_uuid,
                                                                QString* out);
    Ternary adp_KRV_func_api_GetDeviceInfo_ExtInfo(const QString& device_uuid, DeviceExtInfo* info);
    // "All" (the default) opens or closes every connected camera's session: True when any did.
    Q_INVOKABLE Ternary
    adp_KRV_func_api_OpenSession(const QString& device_uuid = QStringLiteral("All"));
    Q_INVOKABLE Ternary
    adp_KRV_func_api_CloseSession(const QString& device_uuid = QStringLiteral("All"));
    Q_INVOKABLE Ternary adp_KRV_func_api_CloseDevice(const QString& device_uuid);
    Q_INVOKABLE quint16
    adp_KRV_func_api_Net_Get_BasicStreaming_Function_UUID(const QString& device_uuid);
    Q_INVOKABLE Ternary adp_KRV_func_api_SetEventTypeFromCamera(int value,
                                                                const QString& device_uuid);
    Q_INVOKABLE Ternary adp_KRV_func_api_Select_Device_Start(int dev_index);
    Q_INVOKABLE Ternary adp_KRV_func_api_SetEventTypeFromCamera_Start(int abort,
                                                                      const QString& device_uuid);

    // =========================================================================================
    // Camera registry and known-camera list (adapter/connection/camera_registry.cpp)
    // =========================================================================================
    Q_INVOKABLE void camera_list_load_setting_file();
    Q_INVOKABLE int camera_list_update_camera_list(bool is_search_camera = false);
    Q_INVOKABLE void camera_list_set_camera_value(int cam_index, const QString& cam_serial_no,
                                                  bool cam_power_on_mode);
    Q_INVOKABLE int camera_list_number_of_camera();
    Q_INVOKABLE int camera_list_get_number_of_displayed_camera();
    Q_INVOKABLE bool camera_list_check_camera_existence(const QString& serial_no);
    // By camera index: the connected camera whose serial equals the list entry's; the default
    // for an index outside the list or a camera that is not connected.
    Q_INVOKABLE bool camConnectDeviceStatus(int cam_index);
    Q_INVOKABLE int camera_list_get_camera_dev_index(int cam_index);
    Q_INVOKABLE QString camera_list_get_camera_uuid(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_power_mode(int cam_index);
    Q_INVOKABLE int camera_list_get_camera_tether_mode_status(int cam_index);
    Q_INVOKABLE bool camera_list_check_camera_support_power_saving(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_sendCmdEnable(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_liveViewEnable(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_supportHLG(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_enableHLG(int cam_index);
    Q_INVOKABLE QString camera_list_get_camera_individual_id(int cam_index);
    Q_INVOKABLE QString camera_list_get_camera_modelName(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_setupFilesCfgSet(int cam_index);
    Q_INVOKABLE bool camera_list_get_camera_support_FWUP(int cam_index);
    // Whether the camera at this place is connected over the LAN (false when not connected).
    Q_INVOKABLE bool camera_list_get_camera_is_lan(int cam_index);
    Q_INVOKABLE QString camera_list_get_camera_serial_number(int cam_index);
    Q_INVOKABLE void camera_list_set_camera_liveViewEnable(int cam_index, bool enable);
    Q_INVOKABLE void camera_list_set_camera_sendCmdEnable(int cam_index, bool enable);
    // By device_uuid: the default when the camera is not connected.
    Q_INVOKABLE QString camera_list_get_camera_individual_id(const QString& device_uuid);
    Q_INVOKABLE QString camera_list_get_camera_modelName(const QString& device_uuid);
    Q_INVOKABLE bool camera_list_get_camera_power_mode_DisplayList(const QString& device_uuid);
    Q_INVOKABLE bool camera_list_get_camera_sendCmdEnableByUUID(const QString& device_uuid);
    Q_INVOKABLE bool camera_list_get_camera_streamingFunction(const QString& device_uuid);
    Q_INVOKABLE QString camera_list_get_camera_serialNo_DisplayList(const QString& device_uuid);
    Q_INVOKABLE int camera_list_get_objAssociatDesc(const QString& device_uuid);
    Q_INVOKABLE void camera_list_set_objAssociatDesc(const QString& device_uuid, int desc);
    Q_INVOKABLE int camera_list_get_objCopyFileNumber(const QString& device_uuid);
    Q_INVOKABLE void camera_list_set_objCopyFileNumber(const QString& device_uuid, int number);
    Q_INVOKABLE void camera_list_set_camera_tether_mode_status(const QString& device_uuid, int flag,
                                                               bool on);
    Q_INVOKABLE QString camera_list_get_selected_camera_uuid();
    Q_INVOKABLE int camera_list_get_camera_current_dev_index();
    // Counts.
    Q_INVOKABLE int getSendCmdDevNum(bool noMutex = false);
    Q_INVOKABLE int getLiveviewDevNum();
    Q_INVOKABLE int getLiveviewMultiPage();
    Q_INVOKABLE int getLiveviewMultiPageMode();
    // Per-camera queries used by the other areas.
    bool collectDeviceInfo(int devIndex, const QString& connectionPath, const QString& device_uuid,
                           bool isWlan, CameraRecord* record);
    // The PcCopyMode bits of the kinds copied to the PC: the cached values of the current camera
    // for an empty uuid, else read from that camera.
    Q_INVOKABLE int pcCopyMask(const QString& device_uuid = QString());
    // The table itself: fileTarget in the FileTarget coding, card status a StatusOfCards value,
    // imageQuality an ImgInfoQuality index, hlgType the camera's HLG shooting type.
    static int computePcCopyMask(int fileTarget, int cardStatus, int imageQuality, int hlgType,
                                 int rawTransferType, int hlgTransferType);
    Q_INVOKABLE int getFileTargetBySerialNo(const QString& serial_no);
    Q_INVOKABLE int getPscHlgShootingTypeByUUID(const QString& device_uuid);
    Q_INVOKABLE QString getFwupProcessingUUID();
    // The recommended live-view image `index` (0 to 2) of that camera into the 8 bytes at out.
    bool getRecommendedLiveViewImage(const QString& device_uuid, int index, uint8_t* out);
    // Connection of the current camera.
    int cameraStatus() const;
    int btnAllCameraStatus() const;
    void setBtnAllCameraStatus(int value);
    Q_INVOKABLE void cameraStatusComplete();

    // =========================================================================================
    // Search and the search list (adapter/connection/camera_search.cpp)
    // =========================================================================================
    // Rebuilds the search list from the library's enumeration (USB), or empties it and starts
    // the LAN discovery (the library then answers 0: Ternary_False).
    Q_INVOKABLE Ternary adp_KRV_func_api_GetPnPDeviceInfo(bool trylock = false);
    // The same; `listed` receives the number of cameras handed to the search list. With
    // `keepOtherTransport` only the items of the transport searched now are emptied (the
    // automatic search lists USB and LAN cameras side by side).
    Ternary listPnPDevices(bool trylock, int* listed, bool keepOtherTransport = false);
    // Cameras handed to the search list since it was last emptied (any thread).
    int searchEntriesHandedOver() const;
    // A search begins: a find the library reported before is not listed in it (the worker may
    // process an earlier search's late answer only now, for an entry a loss has since freed).
    // `held`: the search waits for the end of a discovery still running, whose finds are listed
    // neither now nor in the round that begins with that end.
    void beginSearchRound(bool held = false);
    // A find of `round` may be listed: its round is the current one, and not held.
    bool isListableRound(unsigned round) const;
    // The library's total LAN search time in ms.
    int lanSearchTotalMs();
    // GUI thread: the list order is known cameras first (camera-list order), then arrival.
    void insertSearchListItemSorted(SearchCameraListItemObject* item);
    Q_INVOKABLE void clearSearchList();
    int cameraListIndexOfSerial(const QString& serialNo);
    bool readPnpDeviceIndividualId(const UsbDeviceInfo* info, const char16_t* devicePath,
                                   QString* individualId);
    // Body of the found-device thread.
    void foundDeviceWorker();
    // Any thread: hand found cameras to the GUI thread (queued from other threads), or empty
    // the list there.
    void handOverSearchEntries(const QList<SearchEntry>& entries);
    void handOverSearchClear(int onlyConnectMode = -1);
    // The devIndex of a LAN camera of this found index: the index itself, or beside connected
    // USB cameras the index counted on from their last table slot.
    int lanCameraDevIndex(int foundIndex);
    // The library's index of the connected LAN camera with this devIndex and serial; -1 when no
    // connected LAN camera has them.
    int lanFoundIndexOf(int devIndex, const QString& serialNo) const;
    // GUI thread: removes the items of one connect mode (-1: all), as clearSearchList does.
    void clearSearchListOf(int connectMode);
    // The LAN item of the search list for this library entry (found index), or null (GUI
    // thread).
    SearchCameraListItemObject* listedLanEntry(int foundIndex) const;
    // Whether a LAN camera connected through this found entry is connected.
    bool isLanEntryConnected(const PtpipDeviceInfo& info);

    // =========================================================================================
    // Connecting cameras (adapter/connection/camera_connect.cpp)
    // =========================================================================================
    // The checked cameras of the search list; refused (Ternary_False) while a connection runs.
    Q_INVOKABLE Ternary connectEnableDevice();
    Q_INVOKABLE Ternary adp_KRV_func_api_SelectPnPDevice();
    bool connectLanDevices(int* errCode, bool added);
    bool connectLanDevice(const PtpipDeviceInfo& record, int* errCode);
    // How many cameras are connected now (any thread).
    int connectedCameraCount() const;
    Q_INVOKABLE Ternary adp_KRV_func_api_Search_and_Connect_DEVICE_TYPE_REMOTE_STD(
        bool trylock = false);
    Q_INVOKABLE Ternary adp_KRV_func_api_GetSetupInfoError(const QString& device_uuid);
    // The device table holds 64 cameras.
    static constexpr int kDeviceTableSize = 64;
    // Runs `f` off the GUI thread when called on it (the GUI thread waits in a local event loop
    // meanwhile, so windows keep painting and queued signals arrive); elsewhere runs it in place.
    template <typename F>
    auto offGuiThread(F&& f) -> decltype(f());

    // =========================================================================================
    // LAN passwords and certificates (adapter/connection/lan_passwords.cpp)
    // =========================================================================================
    Q_INVOKABLE void ptpip_enhance_security_load_pw_list();
    Q_INVOKABLE void ptpip_enhance_security_update_pw_list(QString serialNo,
                                                           QString encryptionPw) override;
    Q_INVOKABLE QString ptpip_enhance_security_get_saved_password(QString serialNo) override;
    Q_INVOKABLE ulong ptpip_enhance_security_get_device_encryption_key(QString serialNo) override;
    Q_INVOKABLE int ptpip_enhance_security_get_number_of_error();
    Q_INVOKABLE int ptpip_enhance_security_get_error_device_index();
    Q_INVOKABLE int ptpip_enhance_security_get_error_type();
    Q_INVOKABLE ulong ptpip_enhance_security_get_error_encryption_key();
    Q_INVOKABLE QString ptpip_enhance_security_get_error_friendly_name();
    Q_INVOKABLE QString ptpip_enhance_security_get_error_serial_number();
    Q_INVOKABLE bool ptpip_enhance_security_sent_password() override;
    Q_INVOKABLE void ptpip_enhance_security_show_input_password_dialog() override;
    Q_INVOKABLE void ptpip_enhance_security_show_change_password_dialog(int devIndex,
                                                                        QString serialNo);
    Q_INVOKABLE void ptpip_enhance_security_active_password_dialog();
    Q_INVOKABLE void ptpip_enhance_security_close_password_dialog() override;
    Q_INVOKABLE bool ptpip_camera_is_connect_by_lan_wifi();
    // Connects found LAN camera `dev_index` with explicit scrambled passwords; a Ternary.
    Q_INVOKABLE int adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(int dev_index,
                                                                    QString currentPw,
                                                                    QString newPw,
                                                                    int dwPwMode) override;
    // The camera's certificate file written from the library's PEM text; its path.
    bool saveDeviceCertificate(const PtpipDeviceInfo& record, QString* path);
    // What a find of a never-paired camera showed, kept for its library entry apart from the
    // pin (which only a connection writes); its path.
    bool saveFoundCertificate(const PtpipDeviceInfo& record, QString* path);
    // Whether the library entry's last find may be given its serial's saved password (see
    // SearchCameraListItemObject::verified).
    void setFindVerified(int foundIndex, bool verified);
    bool isFindVerified(int foundIndex);
    // A find's name as a password dialog shows it when the find is not proven: with the
    // address of the host that answered.
    QString nameWithHost(const PtpipDeviceInfo& record, const QString& name);
    void storeCertificateName(const QString& serialNo, const QString& fileName);
    QString storedCertificateName(const QString& serialNo);
    // Paired: the "Rcl" value names the camera's file and the file is there (the pin).
    bool isCertificatePinned(const QString& serialNo);
    // A paired camera whose certificate was refused: the pin stays. When what the camera shows
    // now differs from the pin, its password request is queued: the user pairs it again by
    // entering a password the camera accepts.
    void offerPairingAgain(const PtpipDeviceInfo& record, const QString& serialNo,
                           const QString& name);
    bool isPairingAgain(const QString& serialNo);
    // The paired camera of the serial is connected, or listed as proven against its pin: then
    // another certificate shown under its serial is never offered to replace the pin.
    bool isPairedCameraAtHand(const QString& serialNo);
    bool mayKeepPassword(int devIndex) override;
    QString certificateFolder() const;
    QString certificateFileName(const PtpipDeviceInfo& record) const;
    void appendSecurityError(const EnhanceSecurityError& error);
    void clearSecurityErrors();
    bool hasSecurityErrorFor(int devIndex);
    // The open password dialog, or null (tests drive it).
    PasswordInput* passwordDialog() const { return passwordDialog_.data(); }

    // =========================================================================================
    // Switching, adding and re-enumerating cameras (adapter/connection/camera_switching.cpp)
    // =========================================================================================
    bool describeConnectedCamera(const QString& device_uuid, LiveViewTile* tile);
    Q_INVOKABLE void updateLiveviewSelectCamera();
    Ternary applyEventTypeFilterToAllCameras(bool multiView);
    Q_INVOKABLE void closeCustomDialog(int dlgType = -1);
    Q_INVOKABLE Ternary adp_KRV_func_api_Select_Device(int dev_index);
    Q_INVOKABLE Ternary adp_KRV_func_api_Search_Camera_List(bool trylock = false);
    Q_INVOKABLE Ternary adp_KRV_func_api_Search_Camera_List_start();
    // The search window's Start in add mode; refused while a connection runs.
    Q_INVOKABLE Ternary searchAddedDevice();
    void dropUncheckedConnectedCameras();
    Ternary connectAddedUsbDevices();
    Ternary selectNewUsbDevices();
    bool connectAddedLanDevice(const PtpipDeviceInfo& record, int* errCode);
    bool switchToFirstConnectedCamera();

    // =========================================================================================
    // Firmware update (adapter/connection/firmware_update.cpp)
    // =========================================================================================
    // Stores the request and queues the run; false (state idle, result false) without a
    // worker, for an empty path or one of 256 UTF-8 bytes or more.
    Q_INVOKABLE bool adp_KRV_func_api_FirmwareUpdate_start(const QString& device_uuid,
                                                           const QString& path, bool bNeedReset);
    // The run, on the worker.
    Q_INVOKABLE Ternary adp_KRV_func_api_FirmwareUpdate();

    // =========================================================================================
    // Capture control: readers, setters, live-view mode, current camera (adapter/capture/)
    // =========================================================================================
#define KT_POSTED_SETTER(member, code)     \
    Q_INVOKABLE Ternary member(int value); \
    Q_INVOKABLE Ternary member##_Start(int value);
    KT_PICTURE_POSTED(KT_POSTED_SETTER)
#undef KT_POSTED_SETTER

    // The member table's accessors, setters, capability wrappers, readers and queries.
#define KT_D_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, okSig) \
    Type prop() const;                                                                        \
    void Write(Type value);                                                                   \
    Q_INVOKABLE Ternary member(int value);                                                    \
    Q_INVOKABLE Ternary member##_Start(int value);
#define KT_D_SETTING_BY_HAND(Type, prop, Write, member, code, init) \
    Type prop() const;                                            \
    void Write(Type value);                                       \
    Q_INVOKABLE Ternary member(int value);                        \
    Q_INVOKABLE Ternary member##_Start(int value);
#define KT_D_ALIAS(Type, alias, Write, prop, code) void Write(Type value);
#define KT_D_VALUE(Type, prop, Write, init) \
    Type prop() const;                    \
    void Write(Type value);
#define KT_D_STATUS(Type, prop, init) Type prop() const;
#define KT_D_CAPABILITY(member, code) \
    Q_INVOKABLE Ternary member();   \
    Q_INVOKABLE Ternary member##_Start();
#define KT_D_CHOICES(prop, flags, countSignal)          \
    Q_INVOKABLE Ternary prop##Capability(int feature); \
    Q_INVOKABLE int prop##CapabilityNum();
#define KT_D_SHOWN(Type, prop, Write, init) \
    Type prop() const;                      \
    void Write(Type value);
    KT_CAPTURE_MEMBERS(KT_D_SETTING, KT_D_SETTING_BY_HAND, KT_D_ALIAS, KT_D_VALUE, KT_D_STATUS, KT_D_CAPABILITY, KT_D_CHOICES, KT_D_SHOWN)
    KT_PICTURE_MEMBERS(KT_D_SETTING, KT_D_SETTING_BY_HAND, KT_D_ALIAS, KT_D_VALUE, KT_D_STATUS, KT_D_CAPABILITY, KT_D_CHOICES)
#undef KT_D_SETTING_BY_HAND
#undef KT_D_SETTING
#undef KT_D_ALIAS
#undef KT_D_VALUE
#undef KT_D_STATUS
#undef KT_D_CAPABILITY
#undef KT_D_CHOICES
#undef KT_D_SHOWN

    // Camera commands (adapter/capture/capture_commands.cpp): the rows of command_members.inc, then
    // the commands with steps of their own.
#define KT_D_COMMAND(member, parameters, exportName, code, recordParams, mirrored, noCard, \
                     failure)                                                             \
    Q_INVOKABLE Ternary member parameters;
    KT_COMMAND_MEMBERS(KT_D_COMMAND)
#undef KT_D_COMMAND
    // The caller's record, unchanged, to the current camera and the followers; any non-zero
    // result is success.
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_4K6K(KRV_STRUCT_REC_CTRL* record);
    Q_INVOKABLE Ternary adp_KRV_func_api_MoveRec_Ctrl_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_MoveRec_Ctrl_Stop();
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_MF_Assist_END_REQ();
    // A position outside the camera's touch grid (x 0 to 999, y not negative) sends nothing.
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(int posX, int posY);
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(int posX, int posY);
    Q_INVOKABLE Ternary adp_KRV_func_api_LensZoomInfo_GetCapability();
    Q_INVOKABLE Ternary adp_KRV_func_api_LensZoom_Get_Info();

    // Object access for file reception (adapter/objects/object_access.cpp): an empty uuid is the
    // current camera; the out pointers are written on success only. The tag read and the 4K/6K
    // frame calls address the current camera.
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object_FormatType(quint32 handle, quint32* formatType,
                                                   const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object_AssociatType(quint32 handle, quint32* associatType,
                                                     const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object_AssociatDesc(quint32 handle, quint32* associatDesc,
                                                     const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object_DataSize(quint32 handle, quint64* dataSize,
                                                 const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object_FileName(quint32 handle,
                                                 KRV_STRUCT_PTP_ARRAY_STRING* fileName,
                                                 const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Object(quint32 handle, uint8_t* buffer, quint32 bufferSize,
                                        const QString& device_uuid = QString());
    // At most `size` bytes are written into the buffer.
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Partial_Object(quint32 handle, uint8_t* buffer, quint32 offset,
                                                quint32 size,
                                                const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Partial_ObjectEx(quint32 handle, uint8_t* buffer, quint64 offset,
                                                  quint32 size,
                                                  const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_Skip_Object_Transfer(
        quint32 handle, const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_GetEventTag(quint32* value, quint32 tag);
    Q_INVOKABLE Ternary adp_KRV_func_api_4k6k_Cutting_GetNumOfFrames(quint32* frames);
    // jpegSize: the buffer's room in, the frame's size out.
    Q_INVOKABLE Ternary adp_KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(uint8_t* jpeg, quint32* jpegSize);

    // Members the application publishes and that call nothing (adapter/capture/notices.cpp).
#define KT_NO_OP_MEMBERS(X)                                 \
    X(adp_KRV_func_api_RecDisp_Config_GetCapability)        \
    X(adp_KRV_func_api_RecDisp_Config_Get_Histgram_Param)   \
    X(adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Get_Guidline_Param)   \
    X(adp_KRV_func_api_RecDisp_Config_Set_Guidline_Mode_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Get_Guidline_Pos_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Set_Guideline_Pos_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Get_Centermarker_Param) \
    X(adp_KRV_func_api_RecDisp_Config_Set_CenterMarker_Mode_Param) \
    X(adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param)   \
    X(adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide)   \
    X(adp_KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview) \
    X(adp_KRV_func_api_RecPreview_Cfg_Info_Get_AlwayPreview) \
    X(adp_KRV_func_api_WB_Set_WSET_Set_Req_Param)
#define KT_D_NO_OP(member) Q_INVOKABLE Ternary member();
    KT_NO_OP_MEMBERS(KT_D_NO_OP)
#undef KT_D_NO_OP
    Q_INVOKABLE Ternary movieConfigQualityCapability(int feature);

    // Exposure (adapter/capture/exposure_settings.cpp).
    Q_INVOKABLE Ternary adp_KRV_func_api_Aperture_GetParam();
    Q_INVOKABLE Ternary adp_KRV_func_api_SS_GetParam();
    Q_INVOKABLE Ternary adp_KRV_func_api_ISO_GetParam();
    Q_INVOKABLE Ternary adp_KRV_func_api_ExpInShot_GetAutoISO();
    Q_INVOKABLE Ternary adp_KRV_func_api_Exposure_GetParam();
    Q_INVOKABLE Ternary apertureCapability(short feature);
    Q_INVOKABLE short apertureCapabilityValue(int index);
    Q_INVOKABLE int apertureCapabilityNum();
    Q_INVOKABLE int shutterSpeedAngleCapabilityValue(int index);
    Q_INVOKABLE int shutterSpeedAngleCapabilityNum();
    Q_INVOKABLE int isoCapabilityValue(int index);
    Q_INVOKABLE int isoAutoCapabilityNum();
    Q_INVOKABLE int isoGainCapabilityValue(int index);
    Q_INVOKABLE int isoGainCapabilityNum();
    Q_INVOKABLE Ternary isoAutoCapability();
    Q_INVOKABLE int isoAutoCapabilityValue(int index);

    // Camera mode, drive and timers (adapter/capture/camera_mode_settings.cpp).
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_Mode_Pos();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_iA_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_CreativeMode();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_C3_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_Exposure_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_4k_Mode();
    // Without an out pointer the current camera's drive mode becomes driveMode; with one, the
    // named camera's (the current one for an empty uuid) goes there and nothing is cached.
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_DriveMode();
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_DriveMode(int* pDriveMode);
    Q_INVOKABLE Ternary adp_KRV_func_api_CameraMode_Get_DriveMode(int* pDriveMode,
                                                               const QString& device_uuid);
    Q_INVOKABLE Ternary adp_KRV_func_api_IntervalInfo_Get_Interval_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_MeteringInfo_Get_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_ExTelecon_Get_Cfg();
    Q_INVOKABLE void setDriveModeValue(int value);
    Q_INVOKABLE void setSceneGuideScene(int value);
    // The drive/interval coupling: stores the interval mode and moves an interval or
    // frame-by-frame drive mode with it.
    void setIntervalModeValue(int value);
    Q_INVOKABLE bool isExpMovieMode();
    // The 4K/6K record format and focus select into picture4K6K and focusSelect.
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_4K6K_Info();
    Q_INVOKABLE Ternary creativeControlFilterRatinCapability(int feature);
    Q_INVOKABLE int creativeControlFilterRatinCapabilityNum();
    Q_INVOKABLE Ternary custom4SetCapability(int feature);
    Q_INVOKABLE int custom4SetCapabilityNum();
    Q_INVOKABLE Ternary custom5SetCapability(int feature);
    Q_INVOKABLE int custom5SetCapabilityNum();

    // Readers that keep what the connection reads.
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Rec_Info();
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Rec_Info_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_GetElapsedInMovieRec();
    Q_INVOKABLE Ternary adp_KRV_func_api_GetElapsedInMovieRec_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_PowerSaving_GetCapability();
    Q_INVOKABLE Ternary adp_KRV_func_api_PowerSaving_GetCapability_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(
        const QString& device_uuid = QString());
    // The flash capabilities of the current camera, read by FlashAdapter on the worker.
    Q_INVOKABLE Ternary adp_KRV_func_api_Strobe_GetCapability_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_Strobe2_GetCapability_Start();


    // The current camera. Callers hold cameraMapMutex.
    Q_INVOKABLE bool setCurrentCamera(const QString& device_uuid);
    Q_INVOKABLE bool isSupportPowerSaving(const QString& device_uuid);
    Q_INVOKABLE bool isBatteryLevelAC(int dev_index);
    Q_INVOKABLE quint16 adp_KRV_func_api_GetCameraStatus_UUID(const QString& device_uuid);
    int sceneGuideScene() const;
    Q_INVOKABLE int sceneGuideSceneCapability(int feature);
    Q_INVOKABLE int sceneGuideSceneCapabilityNum();
    qulonglong secondFreeSpace() const;
    qulonglong second4KFreeSpace() const;

    // Firmware-update state.
    Q_INVOKABLE bool isFwupProcessing();
    Q_INVOKABLE void setFwupDeviceStray(bool stray);
    Q_INVOKABLE int firmware_update_get_data_frame();
    Q_INVOKABLE bool firmware_update_get_result();
    Q_INVOKABLE void firmware_update_finish_progress();

    // File target (store-location coding: 0 memory card, 1 memory card and PC, 2 PC).
    Q_INVOKABLE int setFileTarget(int value);
    // The same write without the error signal, for the camera-list pass.
    int setFileTargetQuiet(int value);
    Q_INVOKABLE void setFileTargetForCamera(const QString& serial, int value);
    Q_INVOKABLE void applyStoredFileTarget(const QString& serial);
    Q_INVOKABLE void set_file_target_for_camera_list();
    Q_INVOKABLE void updateCopyPcMask();
    int fileTarget() const;
    int statusOfCards() const;
    int copyPcMask() const;

    // Notices, message boxes, the saved-file path, the setup-information error record.
    Q_INVOKABLE void reportConnectError(const QString& cameraName);
    Q_INVOKABLE quint32 setup_info_error_code(int index);
    Q_INVOKABLE QString setup_info_error_date_time(int index);
    void setSetupInfoErrorRecord(const uint8_t* record, size_t size);
    Q_INVOKABLE void setMsgDisplayed(bool flg);
    int msgDisplayed() const;
    Q_INVOKABLE void setPcSavedFilePath(const QString& filePath);
    QString pcSavedFilePath() const;
    Q_INVOKABLE void trigger_window_dialog(int dlgType, int icon, bool isNoBtnFocus);
    Q_INVOKABLE void customDialogAccepted() override;
    Q_INVOKABLE void customDialogClosed() override;
    Q_INVOKABLE bool isCustomDialogVisible();
    Q_INVOKABLE int hlgShootingTypeCapability(int feature, const QString& device_uuid = QString());

    // =========================================================================================
    // Picture, movie, setup settings of one camera (adapter/settings/)
    // =========================================================================================
    // Per-camera getters: out unchanged on failure; an empty uuid means the current camera.
    // The file target comes in the store-location coding.
    Ternary adp_KRV_func_api_SetupFilesConfig_Get_Target(int* out, const QString& device_uuid);
    Ternary adp_KRV_func_api_ImageInfo_Get_ImageQuality(int* out, const QString& device_uuid);
    Ternary adp_KRV_func_api_RecInfo_HLG_Get_Cfg(int* out, const QString& device_uuid);
    Ternary adp_KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(const QString& device_uuid,
                                                                      int* out);
    Q_INVOKABLE Ternary adp_KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(
        const QString& device_uuid, int value);
    // The card rule's StatusOfCards: into out when given (nothing cached), else cached.
    Q_INVOKABLE Ternary adp_KRV_func_api_GetStatusOfCards(int* out,
                                                          const QString& device_uuid = QString());
    Q_INVOKABLE Ternary adp_KRV_func_api_GetStatusOfCards();
    Q_INVOKABLE Ternary adp_KRV_func_api_GetStatusOfCards_Start();
    // The card rule: count 0 no card; any slot 1 normal; else the first slot decides.
    static int cardStatusFromSlots(int count, const uint16_t states[16]);
    // HLG.
    Q_INVOKABLE Ternary adp_KRV_func_api_HLG_Set_Cfg(int value, const QString& device_uuid);
    Q_INVOKABLE Ternary adp_KRV_func_api_HLG_Set_Cfg_Start(int value, const QString& device_uuid);
    Q_INVOKABLE void setPscHlgShootingType(int value);
    Q_INVOKABLE void setPscHlgShootingTypeByUUID(const QString& device_uuid, int value);
    bool pscSupportHLG() const;
    // Stores and signals a changed value; nothing reaches the camera.
    void setPscSupportHLG(bool value);
    bool pscEnableHLG() const;
    int pscHlgShootingType() const;
    // Image quality, aspect, size, format and HLG (adapter/settings/image_quality.cpp).
    Q_INVOKABLE Ternary adp_KRV_func_api_GetImageInfo();
    Q_INVOKABLE Ternary adp_KRV_func_api_GetJpegHeifMode();
    Q_INVOKABLE Ternary adp_KRV_func_api_ImageInfo_Get_ImageQuality();
    Q_INVOKABLE Ternary adp_KRV_func_api_ImageInfo_Get_ImageSize();
    Q_INVOKABLE Ternary adp_KRV_func_api_ImageInfo_Get_ImageAspect();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_HLG_Get_Cfg();
    Q_INVOKABLE void setImgInfoQualityValue(int value);
    Q_INVOKABLE Ternary imgInfoQualityCapability(int feature);
    Q_INVOKABLE Ternary imgInfoAspectCapability(int feature);
    Q_INVOKABLE Ternary imgInfoFormatCapability(int feature);
    Q_INVOKABLE Ternary imgInfoJpegHeifModeCapability(int feature);
    Q_INVOKABLE Ternary imgInfoJpegHeifQualityCapability(int feature);
    Q_INVOKABLE Ternary aspectRatioCapability(int feature);
    Q_INVOKABLE int imgInfoQualityCapabilityNum();
    Q_INVOKABLE int imgInfoAspectCapabilityNum();
    Q_INVOKABLE int imgInfoFormatCapabilityNum();
    Q_INVOKABLE int imgInfoJpegHeifModeCapabilityNum();
    Q_INVOKABLE int imgInfoJpegHeifQualityCapabilityNum();
    Q_INVOKABLE int aspectRatioCapabilityNum();
    Q_INVOKABLE int pictureSizeCapabilityNum();
    Q_INVOKABLE int imageQualityFlagNum();
    // The picture-size value at index 0..511, else -1.
    Q_INVOKABLE int pictureSizeCapabilityValue(int index);
    // Whether the camera's quality list offers a HEIF quality (camera values 13 to 16).
    Q_INVOKABLE bool imgInfoHeifModeAvailable();
    int imgInfoAspect() const;
    int imgInfoFormat() const;
    int imgInfoJpegHeifMode() const;
    int imgInfoJpegHeifQuality() const;
    void setImgInfoAspect(int) {}
    void setImgInfoFormat(int) {}
    void setImgInfoJpegHeifMode(int) {}
    void setImgInfoJpegHeifQuality(int) {}

    // Movie configuration and filter (adapter/settings/movie_settings.cpp).
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_C_Movie_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_Quality_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_Rec_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupConfig_Get_SystemFreq_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Set_Quality_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Set_Rec_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_HDMI_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_ExTelecon_mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupConfig_Set_SystemFreq_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_Frame_rate_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_Pixel_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_Compression_method_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_Bit_rate_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_VFR_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Filter_Set_HLG_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_MovieFilter_Ctrl_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_MovieFilter_Ctrl_End(int value);
    Q_INVOKABLE bool updateCreativeVideoMode();
    Q_INVOKABLE Ternary creativeVideoAECapability(int feature);
    Q_INVOKABLE Ternary sqMotionCapability(int feature);
    Q_INVOKABLE Ternary motionPictureFormatCapability(int feature);
    Q_INVOKABLE Ternary systemFrequencyCapability(int feature);
    Q_INVOKABLE Ternary recMovieCapability(uint feature);
    Q_INVOKABLE int creativeVideoAECapabilityNum();
    Q_INVOKABLE int sqMotionCapabilityNum();
    Q_INVOKABLE int motionPictureFormatCapabilityNum();
    Q_INVOKABLE int systemFrequencyCapabilityNum();
    Q_INVOKABLE int recMovieCapabilityNum();
    Q_INVOKABLE int movieFrameRateCapabilityNum();
    Q_INVOKABLE int moviePixelCapabilityNum();
    Q_INVOKABLE int movieCompressMethodCapabilityNum();
    Q_INVOKABLE int movieBitRateCapabilityNum();
    Q_INVOKABLE int movieVFRCapabilityNum();
    Q_INVOKABLE int movieHLGCapabilityNum();
    Q_INVOKABLE int movieConfigQualityCapabilityNum();
    Q_INVOKABLE int mov_menu_config_number_of_quality_mode();
    // 0xFFFFFFFF outside the list.
    Q_INVOKABLE uint mov_menu_config_quality_mode(uint index);
    int sqMotion() const;
    void setSqMotion(int value);
    int motionPictureFormat() const;
    void setMotionPictureFormat(int value);
    int systemFrequency() const;
    void setSystemFrequency(int value);
    uint recMovie() const;
    void setRecMovie(uint value);
    uint movieFrameRate() const;
    uint moviePixel() const;
    uint movieCompressMethod() const;
    uint movieBitRate() const;
    uint movieVFR() const;
    uint movieHLG() const;
    void setMovieFrameRate(uint value);
    void setMoviePixel(uint value);
    void setMovieCompressMethod(uint value);
    void setMovieBitRate(uint value);
    void setMovieVFR(uint value);
    void setMovieHLG(uint value);

    // Photo styles (adapter/settings/photo_style.cpp).
    Q_INVOKABLE Ternary adp_KRV_func_api_GetPhotoStyleInfo();
    Q_INVOKABLE Ternary adp_Krv_lib_ptpif_KrvExt_GetPhotoStyle2Info();
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req();
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req();
    Q_INVOKABLE Ternary adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req();
#define KT_D_PS_LIST(name)                                \
    Q_INVOKABLE Ternary name##Capability(int feature);     \
    Q_INVOKABLE int name##CapabilityNum();
    KT_D_PS_LIST(photoStyle)
    KT_D_PS_LIST(pscBasePhotoStyle)
    KT_D_PS_LIST(pscBasePhotoStyle2)
    KT_D_PS_LIST(pscFilter)
    KT_D_PS_LIST(pscGrain)
    KT_D_PS_LIST(pscKneeMode)
    KT_D_PS_LIST(pscWB)
    KT_D_PS_LIST(pscDualISO)
    KT_D_PS_LIST(pscColorNoise)
    KT_D_PS_LIST(pscLUT)
    KT_D_PS_LIST(pscLUT2)
#undef KT_D_PS_LIST
#define KT_D_PS_RANGE(Name, range)        \
    Q_INVOKABLE int psc##Name##Min();     \
    Q_INVOKABLE int psc##Name##Max();     \
    Q_INVOKABLE int psc##Name##Step();
    KT_PS_RANGES(KT_D_PS_RANGE)
#undef KT_D_PS_RANGE
    Q_INVOKABLE Ternary photoStyleCompCapability(int feature);
    Q_INVOKABLE int photoStyleCompCapacityNum();
    Q_INVOKABLE int pscISOCapabilityNum();
    Q_INVOKABLE int pscGainCapabilityNum();
    // The value at index 0..511, else -1.
    Q_INVOKABLE int pscISOCapabilityValue(int index);
    Q_INVOKABLE int pscGainCapabilityValue(int index);
    Q_INVOKABLE bool pscLUT2Available();
    Q_INVOKABLE bool pscDensity2Available();

    // The movie-quality list (adapter/settings/movie_quality_list.cpp). The list accessors answer
    // 0xFFFFFFFF or "" for an index not below the list's count.
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List();
    Q_INVOKABLE Ternary adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data();
    Q_INVOKABLE void updateDisplayMovQuality();
    Q_INVOKABLE Ternary validDisplayMovQuality();
    Q_INVOKABLE Ternary movieDetailDisplay(int feature);
    Q_INVOKABLE int mov_quality_list_number_of_quality();
    Q_INVOKABLE uint mov_quality_list_data_video_quality(uint index);
    Q_INVOKABLE uint mov_quality_list_data_pixels(uint index);
    Q_INVOKABLE uint mov_quality_list_data_vfr(uint index);
    Q_INVOKABLE uint mov_quality_list_data_hlg(uint index);
    Q_INVOKABLE uint mov_quality_list_data_sq(uint index);
    Q_INVOKABLE uint mov_quality_list_data_ssd(uint index);
    Q_INVOKABLE uint mov_quality_list_data_sd(uint index);
    Q_INVOKABLE uint mov_quality_list_data_cfexpress(uint index);
    Q_INVOKABLE QString mov_quality_list_data_frame_rate(uint index);
    Q_INVOKABLE QString mov_quality_list_data_compression_method(uint index);
    Q_INVOKABLE QString mov_quality_list_data_bit_rate(uint index);
    // The filter lists: 0xFFFFFFFF or "" for an index below 0 or not below the list's count.
    Q_INVOKABLE uint mov_quality_filter_frame_rate_value(int index);
    Q_INVOKABLE QString mov_quality_filter_frame_rate_string(int index);
    Q_INVOKABLE uint mov_quality_filter_compression_method_value(int index);
    Q_INVOKABLE QString mov_quality_filter_compression_method_string(int index);
    Q_INVOKABLE uint mov_quality_filter_pixel_value(int index);
    Q_INVOKABLE uint mov_quality_filter_vfr_value(int index);
    Q_INVOKABLE uint mov_quality_filter_hlg_value(int index);

    // The camera-settings file: the camera's block saved byte for byte (under a temporary name,
    // renamed into place when complete), and restored to one camera, "ALL" or "SELECTED".
    // What the application can judge of a file is judged before any camera is touched; the
    // reason of the last failure stays for the message.
    Q_INVOKABLE Ternary setup_file_config_setting_save_setting(const QString& device_uuid,
                                                               const QString& file_path);
    Q_INVOKABLE Ternary setup_file_config_setting_restore_setting(const QString& device_uuid,
                                                                  const QString& file_path);
    Q_INVOKABLE int setup_file_config_setting_last_error() const;
    Q_INVOKABLE QStringList checkRestoreCompatible(const QString& uuid);
    // Setup: file target capability and write, review display, histogram display, switches.
    // The setup capability's system-frequency flags and current value (emitted on change); on
    // failure the answer of the system-frequency read instead.
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupCfgInfo_GetCapability();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupCfgInfo_GetCapability_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupFilesCfgInfo_GetCapability();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupFilesCfgInfo_GetCapability_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_SetupFilesConfig_Set_Target();
    Q_INVOKABLE Ternary fileTargetCapability(int feature);
    Q_INVOKABLE int fileTargetCapabilityNum();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecPreview_Cfg_GetCapability();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecPreview_Cfg_GetCapability_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp(int value);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp_Start(int value);
    int recPreviewMode() const;
    void setRecPreviewMode(int value);
    Q_INVOKABLE Ternary recPreviewModeCapability(int feature);
    Q_INVOKABLE int recPreviewModeCapabilityNum();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param_On();

    // =========================================================================================
    // Focus settings (adapter/capture/focus_settings.cpp)
    // =========================================================================================
    int focusMode() const;
    // Runs the AF-mode setter on the caller's thread.
    void setFocusMode(int value);
    // The synchronous AF-mode setter; the plain name posts 0xFFFF0131, whose worker row runs it.
    Q_INVOKABLE Ternary adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start(int value);
    Q_INVOKABLE Ternary adp_KRV_func_api_AF_Config_Set_AF_Mode_Param(int value);
    // The recognition settings follow the camera alone: their WRITE accessors do nothing.
    int autoRecognizeAnimal() const;
    bool autoRecognizeAnimalEnable() const;
    int autoRecognizeGeneral() const;
    bool autoRecognizeGeneralEnable() const;
    int autoRecognizeParts() const;
    bool autoRecognizePartsEnable() const;
    int automaticReco() const;
    bool automaticRecoEnable() const;
    void setAutoRecognizeAnimal(int) {}
    void setAutoRecognizeAnimalEnable(bool) {}
    void setAutoRecognizeGeneral(int) {}
    void setAutoRecognizeGeneralEnable(bool) {}
    void setAutoRecognizeParts(int) {}
    void setAutoRecognizePartsEnable(bool) {}
    void setAutomaticReco(int) {}
    void setAutomaticRecoEnable(bool) {}
    // The AF/MF settings: the WRITE accessors call the camera on the caller's thread and roll
    // back a refused value; the published senders take the record's current value.
    int afmfMode() const;
    int mfAssistMode() const;
    int pinpointMode() const;
    int lvMagMode() const;
    int pinpAspectRatio() const;
    void setAfmfMode(int value);
    void setMfAssistMode(int value);
    void setPinpointMode(int value);
    void setLvMagMode(int value);
    void setPinpAspectRatio(int value);
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode();
    Q_INVOKABLE Ternary adp_KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param();
    Q_INVOKABLE Ternary picture4K6KCapability(int feature);
    // The 4K-mode count times the recording-format count.
    Q_INVOKABLE int picture4K6KCapabilityNum();

    // =========================================================================================
    // AF overlay information (adapter/capture/af_overlay.cpp). The queries read the calling
    // thread's view of the AF-information and AF-frame records: on the GUI thread the
    // publication adopted before the signal being handled, so one handler reads one record.
    // =========================================================================================
    Q_INVOKABLE Ternary adp_KRV_func_api_AF_Info_Get_Disp_Frame();
    Q_INVOKABLE Ternary adp_KRV_func_api_AF_Info_Get_FaceInfo();
    Q_INVOKABLE Ternary adp_KRV_func_api_AF_Info_Get_TrackingInfo();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame();
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame();
    // Cache only: the kept record changes, nothing is sent, the result is Ternary_False. The
    // width and height are ignored.
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY,
                                                                             int width);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY,
                                                                             int width,
                                                                             int height);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY,
                                                                             int width);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY,
                                                                             int width,
                                                                             int height);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_Multi_AF_Frame(int posIndex);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(int curIndex);
    Q_INVOKABLE Ternary adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(
        int curIndex, const QByteArray& table);
#define KT_D_AF_QUERY(name, ...) Q_INVOKABLE int name(__VA_ARGS__);
    KT_AF_QUERIES(KT_D_AF_QUERY)
#undef KT_D_AF_QUERY
    Q_INVOKABLE quint32 af_pdaf_cluster_x(int baseSize);
    Q_INVOKABLE quint32 af_pdaf_cluster_y(int baseSize);
    Q_INVOKABLE quint32 af_pdaf_frame_size_w(int baseSizeW, int baseSizeH);
    Q_INVOKABLE quint32 af_pdaf_frame_size_h(int baseSizeW, int baseSizeH);
    int af_magnify() const;
    int mf_magnify() const;
    int lvMag_magnify() const;
    void setAf_magnify(int value);
    void setMf_magnify(int value);
    void setLvMag_magnify(int value);
    // The magnification in tenths, as the camera keeps it (the three properties hold whole
    // times).
    Q_INVOKABLE int magnifyTenths() const;
    // Steps the magnifier of `name` ("af_magnify", "lvMag_magnify", "mf_magnify") by `tenths`,
    // stopping at the end of the camera's range; false when nothing moved (at the end, or the
    // camera refused). The new value is signalled as the setters signal it.
    Q_INVOKABLE bool stepMagnify(const QString& name, int tenths);
    int assistType() const;
    int mfa_mode() const;
    void setAssistType(int) {}
    void setMfa_mode(int) {}
    bool sFrame_info() const;
    void setSFrame_info(bool value);
#define KT_D_SMALL_FRAME(name, index) \
    int name() const;                 \
    void set_##name(int value);
    KT_SMALL_FRAME_VALUES(KT_D_SMALL_FRAME)
#undef KT_D_SMALL_FRAME
    int afFrame_pos_X() const;
    int afFrame_pos_Y() const;
    void setAfFrame_pos_X(int value);
    void setAfFrame_pos_Y(int value);
    double afFrame_asp_x() const;
    // Stores and signals a differing value; a NaN always differs.
    void setAfFrame_asp_x(double value);

    // =========================================================================================
    // White balance (adapter/capture/white_balance.cpp)
    // =========================================================================================
    // Both adjustments: amber-blue index in the high, green-magenta index in the low 16 bits,
    // each sign-extended.
    Q_INVOKABLE Ternary adp_KRV_func_api_WB_Set_ADJ(int value);
    Q_INVOKABLE Ternary adp_KRV_func_api_WB_Set_ADJ_Start(int value);
    Q_INVOKABLE void setWbAdjust(int ab, int gm);
    Q_INVOKABLE Ternary adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ();
    Q_INVOKABLE Ternary adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ();
    // Emits wbErrorNotify whatever the camera answers: it is only sent after a failure.
    Q_INVOKABLE Ternary adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ();

    // =========================================================================================
    // Live-view control (adapter/liveview_control/live_view_control.cpp)
    // =========================================================================================
    Q_INVOKABLE bool isSupportMultiView() {
        return true;
    }
    Q_INVOKABLE bool isMultiviewMode() const;
    // Ignored within 3 s of the live-view mode stamp.
    Q_INVOKABLE void setLiveviewMode(bool multi);
    Q_INVOKABLE Ternary setLiveviewMode_Async(bool multi);
    Q_INVOKABLE void setLiveviewPause();
    Q_INVOKABLE void setLiveviewMultiViewPort(bool enable, int splitMode, int pageIndex);
    Q_INVOKABLE bool isLiveviewMultiViewPortEnable();
    Q_INVOKABLE void setLiveviewMultiPage(int pageIndex);
    Q_INVOKABLE void setLiveviewMultiPageMode(int splitMode);
    Q_INVOKABLE Ternary adp_KRV_func_api_Ctrl_LiveView_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_Ctrl_LiveView_Start_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_Ctrl_LiveView_Stop();
    Q_INVOKABLE Ternary adp_KRV_func_api_Ctrl_LiveView_Stop_Start();
    // No caller: frames come through the live-view manager.
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_LiveView_data();
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_LiveView_data_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_LiveView_Str_Set_Trans_Img(bool forceAll = false);
    // The live-view quality setter; an unoffered quality sends nothing and keeps the old one.
    void applyLiveViewImageQuality(int quality, bool forceAll);
    Q_INVOKABLE void setLiveviewMultiImgSingleQuality(const QString& device_uuid, int quality);
    Q_INVOKABLE Ternary lv_image_quality_list_data_display(int quality);
    Q_INVOKABLE QString lv_image_quality_list_data_resolution(int quality);
    int imageQuality() const;
    void setImageQuality(int value);
    Q_INVOKABLE Ternary adp_KRV_func_api_Get_Lv_Composite_Info();
    Q_INVOKABLE Ternary adp_KRV_func_api_Lv_Composite_Get_Shooting_Status();
    Q_INVOKABLE Ternary adp_KRV_func_api_Lv_Composite_Get_Shooting_Information();
    Q_INVOKABLE int lv_composite_shooting_information_remaining_time();
    Q_INVOKABLE int lv_composite_shooting_information_number_completed_shots();
    Q_INVOKABLE int lv_composite_shooting_information_elapsed_shoot_time();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mnt_Ctrl_LiveView_Start();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mnt_Ctrl_LiveView_Stop();
    Q_INVOKABLE Ternary adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(const QString& device_uuid);
    Ternary adp_KRV_func_api_Mnt_GetInfo_Get_UsbMode(const QString& device_uuid, int* pUsbMode);
    int usbMode() const;
    void setUsbMode(int value);
    void setVideoSource(VideoAdapter*) {
        Q_EMIT videoSourceChanged();
    }
    int liveview_size_width() const;
    int liveview_size_height() const;
    void setLiveview_size_width(int value);
    void setLiveview_size_height(int value);
    double lvGDraw_diagonal_rotation() const;
    void setLvGDraw_diagonal_rotation(double value);
    // The live-view waits: `sleep` for the 200 ms pauses, `wait` for the 100 ms waits between
    // attempts (a local event loop by default). Tests shorten them; the constants stay.
    void setLiveViewTiming(std::function<void(int ms)> sleep, std::function<void(int ms)> wait);

Q_SIGNALS:
    void operateDeviceAdapterCallback();
    void searchListChanged();
    void isMultiviewModeChanged();
    void isCamerasConnectedChanged();
    void cameraStatusChanged();
    void pwTetherConnectModeFlgNumChanged();
    void btnAllCameraStatusChanged(int value);
    void msgDisplayedChanged();
    void pcSavedFilePathChanged(const QString& value);
    void fileTargetChanged(int value);
    void fileTargetFlgNumChanged();
    void recPreviewModeChanged(int value);
    void recPreviewModeFlgNumChanged();
    void recPreviewModeCapabilityChanged();
    void statusOfCardsChanged();
    void sceneGuideSceneChanged();
    void secondFreeSpaceChanged();
    void second4KFreeSpaceChanged();
    void pscSupportHLGChanged(bool supported);
    void hlgShootingTypeChanged(uint value);
    // Picture settings.
    void imgInfoAspectChanged(int value);
    void imgInfoFormatChanged(int value);
    void imgInfoJpegHeifModeChanged(int value);
    void imgInfoJpegHeifQualityChanged(int value);
    void pictureSizeFlgNumChanged();
    void imgInfoQualityFlgNumChanged();
    void imgInfoAspectFlgNumChanged();
    void imgInfoFormatFlgNumChanged();
    void imgInfoJpegHeifQualityFlgNumChanged();
    void aspectRatioFlgNumChanged();
    void aspectRatioInnerChanged(int value);
    void pictureSizeInnerChanged(int value);
    // Photo styles.
    void pscPhotoModeChanged(int value);
    void photoStyleFlgNumChanged();
    void photoStyleBaseFlgNumChanged();
    void photoStyleBase2FlgNumChanged();
    void photoFilterFlgNumChanged();
    void photoGrainFlgNumChanged();
    void photoKneeModeFlgNumChanged();
    void photoISOFlgNumChanged();
    void photoWBFlgNumChanged();
    void photoGainFlgNumChanged();
    void photoDualISOFlgNumChanged();
    void photoColorNoiseFlgNumChanged();
    void photoLUTFlgNumChanged();
    void photoLUT2FlgNumChanged();
    void photoStyleCompFlgNumChanged();
    void photoStyleCapabilityChanged();
    // Movie settings.
    void sqMotionChanged(int value);
    void systemFrequencyChanged(int value);
    void recMovieChanged(uint value);
    void recMovieInnerChanged(uint value);
    void creativeVideoAEFlgNumChanged();
    void sqMotionFlgNumChanged();
    void sSGainFlgNumChanged();
    void motionPictureFormatFlgNumChanged();
    void recMovieFlgNumChanged();
    void systemFrequencyFlgNumChanged();
    void creativeVideoAECapabilityChanged();
    void sqMotionCapabilityChanged();
    void movieConfigQualityCapabilityChanged();
#define KT_S_FILTER(name)             \
    void name##Changed(uint value);      \
    void name##InnerChanged(uint value); \
    void name##FlgNumChanged();
    KT_S_FILTER(movieFrameRate)
    KT_S_FILTER(moviePixel)
    KT_S_FILTER(movieCompressMethod)
    KT_S_FILTER(movieBitRate)
    KT_S_FILTER(movieVFR)
    KT_S_FILTER(movieHLG)
#undef KT_S_FILTER
    // The member table's change and count signals.
#define KT_S_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, okSig) \
    void prop##Changed(Type value);
#define KT_S_SETTING_BY_HAND(Type, prop, Write, member, code, init) void prop##Changed(Type value);
#define KT_S_VALUE(Type, prop, Write, init) void prop##Changed(Type value);
#define KT_S_STATUS(Type, prop, init) void prop##Changed(Type value);
#define KT_S_CHOICES(prop, flags, countSignal) void countSignal();
#define KT_S_SHOWN(Type, prop, Write, init) void prop##Changed(Type value);
    KT_CAPTURE_MEMBERS(KT_S_SETTING, KT_S_SETTING_BY_HAND, KT_SKIP, KT_S_VALUE, KT_S_STATUS, KT_SKIP, KT_S_CHOICES, KT_S_SHOWN)
    KT_PICTURE_MEMBERS(KT_S_SETTING, KT_S_SETTING_BY_HAND, KT_SKIP, KT_S_VALUE, KT_S_STATUS, KT_SKIP, KT_S_CHOICES)
#undef KT_S_SETTING_BY_HAND
#undef KT_S_SETTING
#undef KT_S_VALUE
#undef KT_S_STATUS
#undef KT_S_CHOICES
#undef KT_S_SHOWN
    void apertureFlgNumChanged();
    void shutterSpeedAngleFlgNumChanged();
    void isoGainFlgNumChanged();
    void exposureValFlgNumChanged();
    void picture4K6KTypeFlgNumChanged();
    void motionPictureFormatChanged(int value);
    // After a successful write of the recording mode, the intelligent-auto mode and the
    // metering mode, in place of the change signal.
    void reflectFocusMode(int value);
    void intelligentAutoModeInnerChanged(int value);
    void meteringModeInnerChanged(int value);
    // Notices.
    void settingErrorNotify();
    void wbErrorNotify();
    void mfAssistStartErrorNotify();
    void memoryCardNothingNotify();
    void objectAddEventReceivedNotify();
    void cameraStatusCompleteNotify();
    void anotherCameraStatusChanged(int cameraStatus, const QString& device_uuid);
    void cameraListChanged();
    void switchCameraNotify(int dev_index);
    void firmwareUpdateCompleted();
    void cameraErrorNotify(const QString& individual_id);
    void enhanceSecurityErrorNotify();
    void initSetupTetherModeChanged(int mode);
    void notifyConnectErrorMessage(uint mode, const QString& cameraName, uint errCode);
    void customDialogPowerSavingOnAcceptedSignal();
    void customDialogFWOnAcceptedSignal();
    void af_frame_info_Changed();
    // Focus, AF overlay, white balance and live view.
    void focusModeChanged(int value);
    void focusModeInnerChanged(int value);
    void autoFocusModeInnerChanged(int value);
    void autoRecognizeAnimalChanged(int value);
    void autoRecognizeAnimalEnableChanged(bool value);
    void autoRecognizeGeneralChanged(int value);
    void autoRecognizeGeneralEnableChanged(bool value);
    void autoRecognizePartsChanged(int value);
    void autoRecognizePartsEnableChanged(bool value);
    void automaticRecoChanged(int value);
    void automaticRecoEnableChanged(bool value);
    void afmfModeChanged(int value);
    void mfAssistModeChanged(int value);
    void pinpointModeChanged(int value);
    void lvMagModeChanged(int value);
    void pinpAspectRatioChanged(int value);
    void picture4K6KFpsFlgNumChanged();
    void af_pdaf_frame_numChanged();
    void af_detect_frame_info_Changed();
    void af_magnifyChanged(int value);
    void mf_magnifyChanged(int value);
    void lvMag_magnifyChanged(int value);
    void assistTypeChanged(int value);
    void mfa_modeChanged(int value);
    void sFrame_infoChanged(bool value);
#define KT_S_SMALL_FRAME(name, index) void name##Changed(int value);
    KT_SMALL_FRAME_VALUES(KT_S_SMALL_FRAME)
#undef KT_S_SMALL_FRAME
    void afFrame_pos_XChanged(int value);
    void afFrame_pos_YChanged(int value);
    void afFrame_asp_xChanged(double value);
    void whiteBalanceInnerChanged(int value);
    void videoSourceChanged();
    void imgQualityChanged(int value);
    void imageQualityFlgNumChanged();
    void usbModeChanged(int value);
    void usbModeChanged(quint32 value);
    void lvGDraw_diagonal_rotationChanged(double value);

private:
    // Runs f on the GUI thread: now when called there, else queued. Signals go through here.
    template <typename F>
    void onGui(F&& f) {
        if (QThread::currentThread() == thread())
            f();
        else
            QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
    }
    void setFeatureSwitchesFrom(const CameraRecord& record);
    // Picture settings (adapter/settings/): the geometry of an aspect value (source: a
    // picture::AspectSource), the cached aspect and size with their signals, a count with its
    // signal when it changed.
    void applyAspectGeometry(int aspect, int source);
    void storeAspectRatio(int aspect);
    void storePictureSize(int size);
    void storeCount(std::atomic<int>& count, int value, void (DeviceAdapter::*signal)());
    Ternary setImageChoice(const char* member, std::atomic<int>& cache, int value,
                           std::span<const quint32> table, uint8_t (*send)(int, const char*, int*),
                           void (DeviceAdapter::*changed)(int));
    // Movie settings: the C_Movie set of one recording mode, a filter WRITE accessor, the
    // movie capability's creative-video part.
    Ternary sendMovieValue(uint8_t (*send)(int, const char*, int*), int value, bool mirrored);
    void writeFilter(int item, uint value);
    void markCreativeVideo(const KRV_STRUCT_MOV_CONFIG_CAPA& capa, bool signal);
    // Photo styles: one enumerated or ranged parameter from a capability, the component flags
    // of one capability (first index, count; `second` for the second capability), the flags
    // and counts of a PsList.
    void applyPsList(int list, const PsChoices& choices, void (DeviceAdapter::*countSignal)(),
                     std::atomic<int>& cache, int current, void (DeviceAdapter::*changed)(int));
    void applyPsRange(int range, const KRV_STRUCT_CAPA_ENUM_LIST& list, uint16_t current,
                      bool density, std::atomic<int>& cache, void (DeviceAdapter::*changed)(int));
    void publishComponents(const bool* flags, int first, int count, bool second);
    Ternary psListFlag(int list, int feature, int size) const;
    int psListCount(int list) const;
    // The movie-quality list: the entry at index under the list's lock, or false.
    bool movieEntry(uint index, KRV_STRUCT_MOV_QUALITY_DETAIL* entry) const;
    // A connected camera lost (strayed, or its LAN connection dropped): forgotten, another one
    // made current, or the adapter back in its unconnected state.
    void loseCamera(const QString& lost, bool stray);
    // Waits until live view runs no more; with `pumpGui` the GUI thread's events run meanwhile.
    void waitForLiveViewEnd(bool pumpGui = false);
    // After a LAN camera joined: the camera-list walk (only while it is the only one), then the
    // first camera of the map when nothing is current.
    void chooseCurrentAfterLanConnect();
    // The unconnected state after the last camera went by the add search's Start.
    void resetAfterLastCameraDropped();
    // The device table from the checked items of the search list, in list order; a checked
    // camera beyond the table's 64 slots gets the connect-error notice. The table borrows the
    // returned paths until releaseDeviceTablePaths.
    std::vector<std::u16string> fillDeviceTableFromCheckedItems();
    void releaseDeviceTablePaths();
    // Closes a connected camera and forgets it (under cameraMapMutex); false when it was not
    // connected. `remain` tells whether other cameras are still connected.
    bool closeAndForget(const QString& device_uuid, bool* remain);
    // The first steps of a LAN connection: table entry, scrambling key, select with the saved
    // password, session; the camera's device_uuid, empty on failure.
    QString openLanCamera(const PtpipDeviceInfo& record, int* errCode);
    // Its record in ConnectedCameraMap and its stored file target.
    void registerLanCamera(const PtpipDeviceInfo& record, const QString& device);
    // Live view of the current camera again, or paused while power saving holds it.
    void startOrPauseLiveView();
    // Re-indexes the connected USB cameras by their paths in `table`.
    void reindexByConnectionPath(const PnpDeviceTable& table, int count);
    // Selects a USB device table entry and registers or re-indexes it (selectNewUsbDevices and
    // Search_Camera_List); true when a camera was registered.
    bool selectUsbSlot(const PnpDeviceTable& table, int slot, bool holdCurrentCameraLock,
                       bool* sessionOpened);
    // Runs `call` with the library on USB and puts its transport back afterwards; the caller
    // holds libraryMutex_. A mixed USB and LAN connection leaves the library on the LAN, where
    // the USB enumeration and select would search and select LAN cameras instead.
    template <typename Call>
    auto overUsb(Call&& call) {
        int32_t type = 0;
        const bool onLan = KRV_func_api_ptpip_Get_Connection_Type(&type, nullptr) == 1 && type == 1;
        if (onLan)
            KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
        auto result = call();
        if (onLan)
            KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
        return result;
    }
    // When only USB cameras remain connected, the library goes back to USB, so that the add
    // search and the re-enumeration after a loss work on USB again.
    void settleOnUsbWhenOnlyUsbCamerasRemain();
    // Capture control's call frame and shapes (adapter/capture/setting_calls.cpp).
    // Repeats a call for the cameras that follow the current one: the two passes, each under
    // cameraMapMutex, one follower's mutex at a time, each camera at most once, never the
    // current one; results ignored. Call it with no camera's mutex held.
    void mirrorCall(const QString& currentUuid, const std::function<uint8_t(const char*)>& call);
    // A setter of shape 4: compares with and stores into `cache`, calls the current camera,
    // mirrors, and on a result other than 1 reports, writes `record`, restores and signals.
    Ternary runSetter(const char* member, std::atomic<int>& cache, int value, quint32 cameraValue,
                      quint32 oldCameraValue, RecordField record,
                      uint8_t (*call)(int, const char*, int*),
                      const std::function<void(int)>& changed,
                      const std::function<void(int)>& succeeded);
    void writeRecordCurrent(RecordField field, quint32 cameraValue);
    QString cameraOrCurrent(const QString& device_uuid) const;
    // Commands: one recording-control record to the current camera (and the followers when
    // mirrored); a 2 with `noCard` runs `recovery`, then memoryCardNothingNotify.
    enum class CommandFailure { Silent, SettingError, MfAssistStartError };
    using RecCtrlExport = uint8_t (*)(const KRV_STRUCT_REC_CTRL*, const char*, int*);
    Ternary recCtrlCommand(const char* member, RecCtrlExport send, quint32 code,
                           std::initializer_list<quint32> params, bool mirrored, bool noCard,
                           Ternary (DeviceAdapter::*recovery)(), CommandFailure failure);
    Ternary commandResult(uint8_t result, bool noCard, Ternary (DeviceAdapter::*recovery)(),
                          CommandFailure failure);
    quint32 pinX() const;
    quint32 pinY() const;
    quint32 mfX() const;
    quint32 mfY() const;
    quint32 lvMagX() const;
    quint32 lvMagY() const;
    quint32 pinpointFlag() const;
    // Status reads: the card rule's result and the camera status word into the caches (the
    // status returns whether the current camera's record changed), the four free spaces.
    void applyCardStatus(int status);
    bool applyCameraStatus(int status);
    void applyFreeSpaces(const KRV_STRUCT_DETAIL_FREE_SPACE& spaces);
    // Publishes the next snapshot of a cache group and, on the GUI thread, adopts it there
    // before `emit` runs its signals.
    template <typename T, typename Signals>
    void publishGroup(CacheGroup<T>& group, const T& next, Signals&& signalsOf) {
        auto snapshot = std::make_shared<const T>(next);
        group.publish(snapshot);
        onGui([&group, snapshot, then = std::forward<Signals>(signalsOf)]() mutable {
            group.adopt(snapshot);
            then();
        });
    }
    // Publishes the next choices of a setting; the count signal when the count changed.
    void publishChoices(Choice choice, const Choices& next, void (DeviceAdapter::*countSignal)());
    Ternary choiceFlag(Choice choice, int feature) const;
    int choiceCount(Choice choice) const;
    // Publishes a changed value of a SHOWN row (`always`: an unchanged one too) and has the GUI
    // thread adopt it and emit `changed` with it (nothing emitted when `changed` is null);
    // whether it published.
    template <typename T>
    bool storeShown(ShownValue<T>& shown, T value, void (DeviceAdapter::*changed)(T),
                    bool always = false) {
        auto next = shown.publishIfChanged(std::move(value), always);
        if (next == nullptr)
            return false;
        onGui([this, &shown, next, changed] {
            if (shown.adopt(next) && changed != nullptr)
                Q_EMIT(this->*changed)(next->value);
        });
        return true;
    }
    // Stores an index and emits the change signal when it changed.
    void storeIndex(std::atomic<int>& cache, int value, void (DeviceAdapter::*changed)(int));
    // ISO values: automatic, intelligent, and no automatic ISO applied by the camera.
    static constexpr int kIsoAuto = -1;
    static constexpr int kIsoIntelligent = -2;
    static constexpr int kIsoAutoNone = -3;
    // The automatic ISO unknown again (isoAutoChanged when it was known): after a fixed ISO
    // (followIsoForAuto with the ISO read or set), a camera switch or the last disconnection.
    void followIsoForAuto(int iso);
    void forgetAutoIso();
    // Stores the file target a read found (its camera value), unless a write was on its way or
    // began since the read began (`writes`: the count of writes then, none when one was on its
    // way).
    void storeReadFileTarget(std::optional<quint64> writes, int cameraValue);
    void trace(const char* member);

    // Focus, AF overlay, white balance, live view (adapter/capture/,
    // adapter/liveview_control/).
    Ternary setAfModeIndex(int value);
    // The AF/MF WRITE accessors: store, send `cameraValue` to the item, roll back when refused.
    void writeAfmf(std::atomic<int>& cache, int slot, int value, quint32 cameraValue,
                   uint8_t (*send)(int, const char*, int*), void (DeviceAdapter::*changed)(int));
    Ternary sendAfmf(int slot, quint32 cameraValue, uint8_t (*send)(int, const char*, int*));
    Ternary readAfmf(int slot, uint8_t (*read)(int*, const char*, int*));
    void applyAfmfValue(int slot, int value);
    void applyPicture4K6K();
    Ternary readAfFrameInto(KRV_STRUCT_AF_FRAME_CAPA* record);
    void adoptAfFrameMagnification(const KRV_STRUCT_AF_FRAME_CAPA& record, bool signalAll);
    // The magnifiers the arrows step, each with its own command.
    enum class Magnifier { Pinpoint, LiveView, ManualFocus };
    Ternary sendMagnify(Magnifier which, bool up, int amountTenths);
    bool magnifyBy(Magnifier which, int oldTenths, int newTenths);
    void rereadMagnification(void (DeviceAdapter::*changed)(int));
    void applyWbValue(int slot, int value);
    Ternary readWbValue(int slot, uint8_t (*read)(int*, const char*, int*));
    Ternary whiteSet(quint32 code);
    void editAfFrame(const std::function<void(KRV_STRUCT_AF_FRAME_CURRENT&)>& edit);
    void storeSmallFrame(int index, int value);
    bool compositeShooting() const;
    void liveViewSleep(int ms);
    void liveViewWait(int ms);
    int recommendedCount() const;
    // The tiles of multi view's page `page` at `perPage` tiles: the connected cameras with
    // liveViewEnable, in camera-list order.
    QList<LiveViewTile> multiViewPageTiles(int perPage, int page);

    VideoAdapter videoSource_;
    LiveViewManager liveViewManager_;
    std::unique_ptr<DeviceAdapterData> d_;
    QMutex libraryMutex_;  // camera-independent library calls; after a camera's mutex
    std::atomic<DeviceAdapterCallback*> callbackWorker_{nullptr};
    QThread* callbackThread_ = nullptr;
    // The event worker's thread once it was left behind; never freed.
    std::atomic<QThread*> leftBehindThread_{nullptr};
    QPointer<PasswordInput> passwordDialog_;
    std::atomic<bool> connectBusy_{false};  // connectEnableDevice or searchAddedDevice runs
    QPointer<CustomDialog> customDialog_;
    std::atomic<qint64> liveViewModeStamp_{0};
    DeviceSearch deviceSearch_;
    mutable QMutex hooksMutex_;  // leaf; guards the replaceable functions
    std::function<qint64()> clock_;
    std::function<void()> passwordDialogOpener_;
    std::function<void(const char*)> memberTrace_;
    std::function<void(int)> liveViewSleep_;  // under hooksMutex_
    std::function<void(int)> liveViewWait_;

    friend class DeviceAdapterCallback;
};

template <typename F>
auto DeviceAdapter::offGuiThread(F&& f) -> decltype(f()) {
    if (QThread::currentThread() != thread())
        return f();
    using Result = decltype(f());
    QEventLoop loop;
    std::atomic<bool> done{false};
    auto finish = [&] {
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    if constexpr (std::is_void_v<Result>) {
        std::thread helper([&] {
            f();
            finish();
        });
        while (!done.load())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        helper.join();
    } else {
        std::optional<Result> result;
        std::thread helper([&] {
            result.emplace(f());
            finish();
        });
        while (!done.load())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        helper.join();
        return std::move(*result);
    }
}

}  // namespace karvotether
