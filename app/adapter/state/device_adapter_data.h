// The private state record of DeviceAdapter: what the adapter knows about the cameras. One per
// process, owned by DeviceAdapter. The groups follow the adapter's areas; the feature caches of
// the capture and picture settings join with their own issues.
//
// Threads: the GUI thread, the event worker, the library's callback threads, live view and the
// search threads all read it. Every field shared between threads is an atomic or lives under a
// named lock. Lock order, where several are held:
//   cameraMapMutex (recursive) -> a camera's mutex (DeviceMutexMap) -> DeviceAdapter's
//   libraryMutex -> the library's own locks.
// Every other lock here is a leaf: held only to copy or change its own fields, never across
// another lock, a library call, a signal or a dispatch.
#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QSettings>
#include <QString>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>

#include <krvptpif.h>

#include "adapter/state/camera_record.h"
#include "adapter/state/capture_state.h"
#include "adapter/state/device_mutex_map.h"
#include "adapter/state/lan_security.h"
#include "adapter/state/picture_state.h"
#include "adapter/state/search_list_item.h"

class QObject;

namespace karvotether {

constexpr int kCameraListSize = 512;
// The most cameras connected at once; while this many are, LAN finds are not listed.
constexpr int kMaxConnectedCameras = 12;
// Bytes of the setup-information error record the camera reports (codes at 72 + 4i, BCD
// date-times at 8 + 4i, 16 of each).
constexpr int kSetupInfoErrorBytes = 154;

struct DeviceAdapterData {
    DeviceAdapterData();
    ~DeviceAdapterData();
    DeviceAdapterData(const DeviceAdapterData&) = delete;
    DeviceAdapterData& operator=(const DeviceAdapterData&) = delete;

    // --- 1. settings stores (INI, user scope, "(KARVOTether x64)"); GUI and worker thread ----
    QMutex storesMutex;  // leaf; guards the three stores
    QSettings cameraListStore;
    QSettings passwordStore;     // "Cpl"
    QSettings certificateStore;  // "Rcl"

    // --- 2. the caches of capture control (adapter/state/capture_state.h) -----------------------
    CaptureState capture;
    // --- 3. the records and flags of the picture and movie settings ------------------------
    PictureState picture;

    // --- 4. HLG and power saving of the current camera ---------------------------------------
    std::atomic<bool> pscSupportHLG{false};
    std::atomic<bool> pscEnableHLG{false};
    std::atomic<int> pscHlgShootingType{-1};
    // pwTetherConnectMode is a row of the member table (capture.pwTetherConnectMode).
    // The tether-connect values the power-saving capability offers (off, on, transition) and
    // their count.
    std::array<std::atomic<bool>, 3> pwTetherConnectModeFlags{};
    std::atomic<int> pwTetherConnectModeFlgNum{0};

    // --- 5. firmware update ----------------------------------------------------------------
    std::atomic<int> fwupProgress{0};
    std::atomic<bool> fwupResult{true};
    std::atomic<bool> fwupRunning{false};
    std::atomic<bool> fwupDeviceStray{false};
    std::atomic<bool> fwupResetRequested{false};
    std::atomic<quint32> fwupSecondValue{0};  // 10000 while a request is stored
    QMutex fwupMutex;                         // leaf; guards the two texts
    QString fwupUuid;
    QByteArray fwupFilePath;  // UTF-8; the library's record is built at call time
    // Movie-recording tick counter: the status readers count non-zero elapsed times, the
    // object-added notice on a library thread resets it.
    std::atomic<int> movieRecTicks{0};

    // --- 6. image, card and status values of the current camera -----------------------------
    std::atomic<int> cameraStatus{-1};
    std::atomic<int> statusOfCards{-1};
    std::atomic<int> fileTarget{-1};     // FileTarget: 0 camera, 1 PC and camera, 2 PC
    std::atomic<int> storeLocation{-1};  // the preference value last given to setFileTarget
    // A read of the file target stores what it read only if no write was on its way when it
    // began and none began since: a read that reached the camera before a write and is
    // answered after it would bring the old value back. Leaf.
    QMutex fileTargetStoreMutex;
    quint64 fileTargetWrites = 0;      // begun; guarded by fileTargetStoreMutex
    int fileTargetWritesInFlight = 0;  // begun and not yet answered; the same
    // Setup (adapter/settings/setup_settings.cpp): the file target's choices and the camera value
    // kept as the setup-files record's current value, the review display, and the reason of the
    // last failed settings-file save or restore (SettingsFileError).
    std::array<std::atomic<bool>, 3> fileTargetFlags{};
    std::atomic<int> fileTargetCameraValue{0};
    std::atomic<int> recPreviewMode{-1};
    std::array<std::atomic<bool>, 3> recPreviewModeFlags{};
    std::atomic<int> recPreviewModeFlgNum{0};
    std::atomic<int> settingsFileError{0};
    std::atomic<bool> settingsFileBusy{false};
    std::atomic<int> copyPcMask{0};
    std::atomic<quint64> secondFreeSpace{0};
    std::atomic<quint64> second4KFreeSpace{0};
    std::atomic<int> sceneGuideScene{-1};
    std::array<std::atomic<bool>, 24> sceneGuideSceneFlags{};
    std::atomic<int> sceneGuideSceneFlgNum{0};

    // --- 7. the device table of the connect paths ----------------------------------------
    // Used by the GUI thread (and by the helper thread it waits for) only; the search and the
    // worker list into tables of their own. Its path pointers are borrowed for one connect call
    // and never freed through the table; the names are those of the search items' notices.
    std::unique_ptr<PnpDeviceTable> pnpDeviceTable;
    std::array<QString, 64> pnpSlotNames;

    // --- 8. the identity texts of the current camera are rows of the member table (capture);
    // the path of the last file saved on the PC:
    mutable QMutex savedPathMutex;  // leaf; guards pcSavedFilePath
    QString pcSavedFilePath;

    // --- 9. the feature switches of the current camera are rows of the member table (capture)
    std::atomic<int> movieQualityDisplayState{-1};

    // --- 10. connection status: camConnectStatus is a row of the member table --------------

    // --- 11. the current camera ------------------------------------------------------------
    mutable QMutex currentMutex;  // leaf; guards the two below (callbacks read a copy)
    QString currentUuid;
    int currentDevIndex = -1;

    // --- 12./13. cameras: under cameraMapMutex ---------------------------------------------
    QRecursiveMutex cameraMapMutex;
    int cameraListCount = 0;
    std::array<CameraRecord, kCameraListSize> cameraList;
    QMap<QString, CameraRecord> connectedCameras;  // ConnectedCameraMap, ordered by device_uuid
    DeviceMutexMap deviceMutexes;

    // --- the search list: changed on the GUI thread only ------------------------------------
    mutable QMutex searchListMutex;  // leaf; guards the list (readers off the GUI thread)
    QList<QObject*> searchList;      // SearchCameraListItemObject
    std::atomic<int> searchHandedOver{0};
    // Which search a find belongs to (beginSearchRound); an odd round is held: a search that
    // waits for the previous discovery's end, whose finds are listed nowhere.
    std::atomic<unsigned> searchRound{0};

    // --- LAN passwords (leaf locks) ---------------------------------------------------------
    QMutex passwordMutex;  // guards pwList, deviceEncryptionKeys, pairingAgain, unverifiedFinds
    QMap<QString, QString> pwList;  // serial -> scrambled password ("Cpl")
    QMap<QString, quint32> deviceEncryptionKeys;
    // The library entries (found indices) whose last find claimed a TLS-paired camera's serial
    // without proving it: never given that serial's saved password.
    QSet<int> unverifiedFinds;
    // Paired cameras refused for another certificate: a password the camera accepts in the
    // password dialog pairs them again with what they show now.
    QSet<QString> pairingAgain;
    // Cameras being paired again right now: the library verifies their connection against the
    // certificate they show, and a find handled meanwhile must not put the old pin back.
    // certificatePathMutex guards the set and the changes of a paired camera's certificate path
    // (only the library's own lock is taken inside it).
    QMutex certificatePathMutex;
    QSet<QString> pairingNow;
    QMutex securityErrorsMutex;  // guards securityErrors
    QList<EnhanceSecurityError> securityErrors;

    // --- 14. connection flags --------------------------------------------------------------
    std::atomic<int> btnAllCameraStatus{-1};  // BtnAllCameraStatus_Unknown until the user sets it
    // connectionType (0 USB, 1 LAN) is a row of the member table (capture.connectionType).
    std::atomic<bool> liveViewActive{false};
    std::atomic<bool> lanCameraSeen{false};
    std::atomic<bool> liveViewEnableInitialised{false};
    std::atomic<bool> isCamerasConnected{false};

    // --- 15. dialogs and multi view --------------------------------------------------------
    std::atomic<int> msgDisplayedCount{0};
    std::atomic<bool> msgDisplayed{false};
    std::atomic<bool> zoomRunning{false};
    std::atomic<bool> isMultiviewMode{false};
    // Split mode; no paging (6) until a page mode is chosen: 0 would page one camera at a time.
    std::atomic<int> multiViewPageMode{6};
    std::atomic<int> multiViewPage{0};
    std::atomic<bool> multiViewPortEnable{false};
    std::atomic<int> savedLiveViewImageQuality{-1};
    QMutex setupInfoErrorMutex;  // leaf; guards the record
    std::array<uint8_t, kSetupInfoErrorBytes> setupInfoError{};

    // The found-device hand-over from the library's search thread to the found-device worker.
    struct FoundDeviceQueue {
        QRecursiveMutex mutex;  // guards the deque and the thread handle
        struct Find {
            PtpipInfoCopy info;
            unsigned round;  // the search it was reported in
        };
        std::deque<Find> devices;
        std::thread worker;
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
    } foundDevices;
};

}  // namespace karvotether
