// The known-camera list and its store "CameraList", the records of connected cameras, the
// camera_list_* queries, the counts, the per-camera queries of the other areas and the identity
// properties of the current camera.
#include <QMutexLocker>
#include <QStringList>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

const QString kNumberOfCamera = QStringLiteral("NumberOfCamera");
const QString kCameraIdPrefix = QStringLiteral("CameraID");

// Keys count from 1 while the list counts from 0, so slot 0 is stored as "CameraID1".
QString cameraKey(int n) {
    return kCameraIdPrefix + QString::number(n);
}

}  // namespace

// --- store and list ----------------------------------------------------------------------------

void DeviceAdapter::camera_list_load_setting_file() {
    // The serials are copied out under storesMutex and entered under cameraMapMutex, so the two
    // locks are not held together here. Only serial numbers come from the store; the other fields
    // of an entry keep what they held.
    QStringList serials;
    {
        QMutexLocker stores(&d_->storesMutex);
        QSettings& store = d_->cameraListStore;
        // The list holds 512 cameras; a larger count in the file loads the first 512.
        const int count = qBound(0, store.value(kNumberOfCamera, 0).toInt(), kCameraListSize);
        // A missing key reads as an empty string and is still appended, so later cameras keep
        // their positions. With a count of 3 and no "CameraID2", the result is first serial,
        // empty, third serial.
        for (int n = 1; n <= count; ++n)
            serials.append(store.value(cameraKey(n)).toString());
    }
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (int i = 0; i < int(serials.size()); ++i)
        d_->cameraList[size_t(i)].serialNo = serials[i];
    // The count is set after the entries are filled and under the same lock, so a reader holding
    // cameraMapMutex does not see a count that covers slots still to be written.
    d_->cameraListCount = int(serials.size());
}

// Two jobs share this call. With is_search_camera it restarts the search and returns 1 if that
// began, 0 if it was refused; the list itself is not touched. Without it, newly connected cameras
// are merged into the list, the store is rewritten and the result is 0.
int DeviceAdapter::camera_list_update_camera_list(bool is_search_camera) {
    if (is_search_camera) {
        // The user's Update: a search still running (the network discovery goes on after its
        // first find) ends first, or the new one would be refused and the click do nothing.
        deviceSearch_.stopSearch();
        // The search mode follows the newest connection type: 1 searches the LAN, any other value
        // searches USB.
        return deviceSearch_.startSearch(false, true,
                                         d_->capture.connectionType.newest() == 1
                                             ? DeviceSearch::DEVSEARCH_MODE_LAN
                                             : DeviceSearch::DEVSEARCH_MODE_USB)
                   ? 1
                   : 0;
    }
    // Merge the connected cameras not yet listed, in key order, while there is room.
    QStringList serials;
    {
        // The lock covers the merge and the copy of the serials, and is released before the store
        // is written. Writing the settings therefore does not hold up threads that need the camera
        // map.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        // A reference, so ++count below changes the shared count at once. The duplicate check for
        // the next camera then also covers entries added in this same pass.
        int& count = d_->cameraListCount;
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            const CameraRecord& c = it.value();
            bool listed = false;
            for (int i = 0; i < count && !listed; ++i)
                listed = d_->cameraList[size_t(i)].serialNo == c.serialNo;
            // The serial decides what counts as a duplicate. An entry already listed is not
            // refreshed, and once the list is full the remaining cameras are left out of it though
            // they stay connected.
            if (listed || count >= kCameraListSize)
                continue;
            // Only the fields named here are copied. Switches such as sendCmdEnable and
            // liveViewEnable stay in the connected record, which is where the queries by index
            // read them.
            CameraRecord& e = d_->cameraList[size_t(count)];
            e.modelName = c.modelName;
            e.individualId = c.individualId;
            e.serialNo = c.serialNo;
            e.powerMode = c.powerMode;
            e.devIndex = c.devIndex;
            e.tetherModeStatus = c.tetherModeStatus;
            e.supportsPowerSaving = c.supportsPowerSaving;
            e.afPointScope = c.afPointScope;
            e.afAnimalRecognition = c.afAnimalRecognition;
            e.changeSystemFreq = c.changeSystemFreq;
            e.afFramesMax = c.afFramesMax;
            e.recCtrlMenu = c.recCtrlMenu;
            e.setupFilesCfgSet = c.setupFilesCfgSet;
            e.firmUp = c.firmUp;
            e.cameraStatus = c.cameraStatus;
            ++count;
        }
        for (int i = 0; i < count; ++i)
            serials.append(d_->cameraList[size_t(i)].serialNo);
    }
    // Keys stay numbered by list position. "NumberOfCamera" is the highest position written, so
    // an empty serial in the middle (a gap) does not hide the cameras after it; keys of gaps
    // and above that position are removed.
    QMutexLocker stores(&d_->storesMutex);
    QSettings& store = d_->cameraListStore;
    // Worked example: for the serials A, empty, C the loop writes "CameraID1" and "CameraID3",
    // removes "CameraID2" and ends with highest at 3. If no serial is left, highest stays 0.
    int highest = 0;
    for (int n = 1; n <= int(serials.size()); ++n) {
        if (serials[n - 1].isEmpty()) {
            store.remove(cameraKey(n));
        } else {
            store.setValue(cameraKey(n), serials[n - 1]);
            highest = n;
        }
    }
    // childKeys() returns a list of its own, so keys can be removed from the store while this loop
    // runs.
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        if (!key.startsWith(kCameraIdPrefix))
            continue;
        bool ok = false;
        const int n = key.mid(kCameraIdPrefix.size()).toInt(&ok);
        // A key whose suffix is not a number fails the conversion and is left alone. Numbered keys
        // above the highest position are leftovers of an earlier, longer list.
        if (ok && n > highest)
            store.remove(key);
    }
    store.setValue(kNumberOfCamera, highest);
    // sync() has QSettings write its pending changes out now instead of at some later moment.
    store.sync();
    return 0;
}

// Changes the list in memory only; a new serial reaches the store with the next merge in
// camera_list_update_camera_list. An empty serial turns the entry into a gap. An index outside the
// list is ignored, so this cannot add an entry.
void DeviceAdapter::camera_list_set_camera_value(int cam_index, const QString& cam_serial_no,
                                                 bool cam_power_on_mode) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    if (cam_index < 0 || cam_index >= d_->cameraListCount)
        return;
    CameraRecord& e = d_->cameraList[size_t(cam_index)];
    e.serialNo = cam_serial_no;
    e.powerMode = cam_power_on_mode;
    // The power mode is repeated in the connected records with this serial, because
    // camera_list_get_camera_power_mode answers from those and not from the list entry.
    for (CameraRecord& c : d_->connectedCameras) {
        if (c.serialNo == cam_serial_no)
            c.powerMode = cam_power_on_mode;
    }
}

// Counts list positions, so gaps and cameras that are not connected are included. Valid cam_index
// values run from 0 to one below this number.
int DeviceAdapter::camera_list_number_of_camera() {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    return d_->cameraListCount;
}

// Counts connected cameras, whether or not they are in the list, so the result is no upper bound
// for cam_index.
int DeviceAdapter::camera_list_get_number_of_displayed_camera() {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    return int(d_->connectedCameras.size());
}

// Mind the sense of the result: true means the serial is not in the list yet. A listed serial and
// an empty one both give false.
bool DeviceAdapter::camera_list_check_camera_existence(const QString& serial_no) {
    if (serial_no.isEmpty())
        return false;
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (int i = 0; i < d_->cameraListCount; ++i) {
        if (d_->cameraList[size_t(i)].serialNo == serial_no)
            return false;
    }
    return true;
}

// --- queries by camera index ---------------------------------------------------------------

namespace {

// Finds the connected camera of list entry cam_index (serial compared case-sensitively) and
// hands its uuid and record to `read`; `fallback` for an index outside the list or a camera that
// is not connected. The caller's lambda runs under cameraMapMutex.
template <typename R, typename F>
R byIndex(DeviceAdapterData& d, int cam_index, R fallback, F read) {
    std::lock_guard<QRecursiveMutex> map(d.cameraMapMutex);
    if (cam_index < 0 || cam_index >= d.cameraListCount)
        return fallback;
    // The serial is the link between the two containers: the list is ordered by position, the
    // connected cameras are keyed by uuid. The reference points into the list and is good only
    // while the lock is held.
    const QString& serial = d.cameraList[size_t(cam_index)].serialNo;
    for (auto it = d.connectedCameras.begin(); it != d.connectedCameras.end(); ++it) {
        if (it->serialNo == serial)
            return read(it.key(), *it);
    }
    return fallback;
}

// The same pattern with the uuid as map key, so no serial is compared and the camera need not be
// in the list. R is taken from the fallback, which therefore fixes the return type; the setters
// pass a 0 that nobody reads just to satisfy it.
template <typename R, typename F>
R byUuid(DeviceAdapterData& d, const QString& uuid, R fallback, F read) {
    std::lock_guard<QRecursiveMutex> map(d.cameraMapMutex);
    auto it = d.connectedCameras.find(uuid);
    return it == d.connectedCameras.end() ? fallback : read(*it);
}

}  // namespace

// The record is not looked at: reaching the lambda already proves that the listed camera is
// connected.
bool DeviceAdapter::camConnectDeviceStatus(int cam_index) {
    return byIndex(*d_, cam_index, false, [](const QString&, CameraRecord&) { return true; });
}
// A camera that is not connected gives 0 as well; camConnectDeviceStatus tells whether the index
// has a connected camera behind it.
int DeviceAdapter::camera_list_get_camera_dev_index(int cam_index) {
    return byIndex(*d_, cam_index, 0, [](const QString&, CameraRecord& c) { return c.devIndex; });
}
QString DeviceAdapter::camera_list_get_camera_uuid(int cam_index) {
    return byIndex(*d_, cam_index, QString(),
                   [](const QString& uuid, CameraRecord&) { return uuid; });
}
bool DeviceAdapter::camera_list_get_camera_power_mode(int cam_index) {
    return byIndex(*d_, cam_index, false,
                   [](const QString&, CameraRecord& c) { return c.powerMode; });
}
int DeviceAdapter::camera_list_get_camera_tether_mode_status(int cam_index) {
    return byIndex(*d_, cam_index, 0,
                   [](const QString&, CameraRecord& c) { return int(c.tetherModeStatus); });
}
// Reads the flag in tetherModeStatus, not the supportsPowerSaving field. collectDeviceInfo sets
// both alike, but camera_list_set_camera_tether_mode_status can change the flag alone. A camera
// that is not connected reports false.
bool DeviceAdapter::camera_list_check_camera_support_power_saving(int cam_index) {
    return byIndex(*d_, cam_index, false, [](const QString&, CameraRecord& c) {
        return (c.tetherModeStatus & kTetherNoPowerSaving) == 0;
    });
}
bool DeviceAdapter::camera_list_get_camera_sendCmdEnable(int cam_index) {
    return byIndex(*d_, cam_index, false,
                   [](const QString&, CameraRecord& c) { return c.sendCmdEnable; });
}
bool DeviceAdapter::camera_list_get_camera_liveViewEnable(int cam_index) {
    return byIndex(*d_, cam_index, false,
                   [](const QString&, CameraRecord& c) { return c.liveViewEnable; });
}
bool DeviceAdapter::camera_list_get_camera_supportHLG(int cam_index) {
    return byIndex(*d_, cam_index, false,
                   [](const QString&, CameraRecord& c) { return c.supportHLG; });
}
bool DeviceAdapter::camera_list_get_camera_enableHLG(int cam_index) {
    return byIndex(*d_, cam_index, false,
                   [](const QString&, CameraRecord& c) { return c.enableHLG; });
}
QString DeviceAdapter::camera_list_get_camera_individual_id(int cam_index) {
    return byIndex(*d_, cam_index, QString(),
                   [](const QString&, CameraRecord& c) { return c.individualId; });
}
QString DeviceAdapter::camera_list_get_camera_modelName(int cam_index) {
    return byIndex(*d_, cam_index, QString(),
                   [](const QString&, CameraRecord& c) { return c.modelName; });
}
// Whether it is permitted is worked out from the record at each call, so a record replaced after a
// new query of the camera takes effect at once.
bool DeviceAdapter::camera_list_get_camera_setupFilesCfgSet(int cam_index) {
    return byIndex(*d_, cam_index, false, [](const QString&, CameraRecord& c) {
        return setupFilesPermitted(c.setupFilesCfgSet, c.supportsPowerSaving);
    });
}
bool DeviceAdapter::camera_list_get_camera_support_FWUP(int cam_index) {
    return byIndex(*d_, cam_index, false, [](const QString&, CameraRecord& c) {
        return firmwareUpdatePermitted(c.firmUp, c.supportsPowerSaving);
    });
}
bool DeviceAdapter::camera_list_get_camera_is_lan(int cam_index) {
    // A LAN camera's connection path is its device_uuid; a USB camera's its device path.
    return byIndex(*d_, cam_index, false, [](const QString& uuid, CameraRecord& c) {
        return !uuid.isEmpty() && c.connectionPath == uuid;
    });
}
// Reads the list entry itself instead of going through byIndex, so it also answers for a listed
// camera that is not connected. A gap and an index outside the list both give an empty string.
QString DeviceAdapter::camera_list_get_camera_serial_number(int cam_index) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    if (cam_index < 0 || cam_index >= d_->cameraListCount)
        return QString();
    return d_->cameraList[size_t(cam_index)].serialNo;
}
// Without a connected camera behind the index nothing is changed and the caller is not told. The
// switch decides whether getLiveviewDevNum counts the camera, and collectDeviceInfo carries it
// over when the record is collected again.
void DeviceAdapter::camera_list_set_camera_liveViewEnable(int cam_index, bool enable) {
    byIndex(*d_, cam_index, 0, [enable](const QString&, CameraRecord& c) {
        c.liveViewEnable = enable;
        return 0;
    });
}
// Works as the live view switch does, but for commands: getSendCmdDevNum counts a powered camera
// that has it set.
void DeviceAdapter::camera_list_set_camera_sendCmdEnable(int cam_index, bool enable) {
    byIndex(*d_, cam_index, 0, [enable](const QString&, CameraRecord& c) {
        c.sendCmdEnable = enable;
        return 0;
    });
}

// --- queries and setters by device_uuid ------------------------------------------------------

QString DeviceAdapter::camera_list_get_camera_individual_id(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, QString(), [](CameraRecord& c) { return c.individualId; });
}
QString DeviceAdapter::camera_list_get_camera_modelName(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, QString(), [](CameraRecord& c) { return c.modelName; });
}
bool DeviceAdapter::camera_list_get_camera_power_mode_DisplayList(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, false, [](CameraRecord& c) { return c.powerMode; });
}
bool DeviceAdapter::camera_list_get_camera_sendCmdEnableByUUID(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, false, [](CameraRecord& c) { return c.sendCmdEnable; });
}
bool DeviceAdapter::camera_list_get_camera_streamingFunction(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, false, [](CameraRecord& c) { return c.streamingFunction; });
}
QString DeviceAdapter::camera_list_get_camera_serialNo_DisplayList(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, QString(), [](CameraRecord& c) { return c.serialNo; });
}
int DeviceAdapter::camera_list_get_objAssociatDesc(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, 0, [](CameraRecord& c) { return int(c.objAssociatDesc); });
}
void DeviceAdapter::camera_list_set_objAssociatDesc(const QString& device_uuid, int desc) {
    byUuid(*d_, device_uuid, 0, [desc](CameraRecord& c) {
        c.objAssociatDesc = desc;
        return 0;
    });
}
// The fallback of -1 is also what collectDeviceInfo enters, so a camera that is not connected
// reads the same as one whose number was not set yet.
int DeviceAdapter::camera_list_get_objCopyFileNumber(const QString& device_uuid) {
    return byUuid(*d_, device_uuid, -1, [](CameraRecord& c) { return int(c.objCopyFileNumber); });
}
void DeviceAdapter::camera_list_set_objCopyFileNumber(const QString& device_uuid, int number) {
    byUuid(*d_, device_uuid, 0, [number](CameraRecord& c) {
        c.objCopyFileNumber = number;
        return 0;
    });
}
// The flag is a bit mask: its bits are set or cleared and the others stay. Status binary 101 with
// flag 100 switched off becomes 001. The change runs under the map lock, so two callers here
// cannot lose each other's bits. collectDeviceInfo works out the busy and no-power-saving bits
// anew.
void DeviceAdapter::camera_list_set_camera_tether_mode_status(const QString& device_uuid, int flag,
                                                              bool on) {
    byUuid(*d_, device_uuid, 0, [flag, on](CameraRecord& c) {
        if (on)
            c.tetherModeStatus |= quint32(flag);
        else
            c.tetherModeStatus &= ~quint32(flag);
        return 0;
    });
}
QString DeviceAdapter::camera_list_get_selected_camera_uuid() {
    return currentUuid();
}
int DeviceAdapter::camera_list_get_camera_current_dev_index() {
    return currentDevIndex();
}

// --- counts --------------------------------------------------------------------------------

int DeviceAdapter::getSendCmdDevNum(bool /*noMutex*/) {
    // The map mutex is recursive, so a caller that holds it already may let it be taken again.
    const QString current = currentUuid();
    // Counts cameras that are powered and either enabled for commands or current; one that is both
    // counts once. With the current camera on but not enabled, a second on and enabled, and a
    // third enabled but off, the result is 2.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    int n = 0;
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it->powerMode && (it->sendCmdEnable || it.key() == current))
            ++n;
    }
    return n;
}

// Differs from the command count in multi view, where being current is not enough and the camera
// needs its own switch. A single powered current camera without the switch counts as 1 in single
// view and as 0 in multi view.
int DeviceAdapter::getLiveviewDevNum() {
    const QString current = currentUuid();
    const bool multiview = d_->isMultiviewMode.load();
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    int n = 0;
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it->powerMode && (it->liveViewEnable || (!multiview && it.key() == current)))
            ++n;
    }
    return n;
}

int DeviceAdapter::getLiveviewMultiPage() {
    return d_->multiViewPage.load();
}

int DeviceAdapter::getLiveviewMultiPageMode() {
    return d_->multiViewPageMode.load();
}

// --- a connected camera's record -----------------------------------------------------------

namespace {

// Collects the answer of the capability query before the record is touched. The index into types
// is the shooting type value, 0 to 3. Everything starts false, so a failed query means no HLG.
struct HlgCapability {
    bool support = false;
    bool enable = false;
    bool types[4] = {false, false, false, false};
};

}  // namespace

// Fills the caller's record from the camera's answers plus the flags of an existing connection;
// connectedCameras is only read, and storing the record is left to the caller. The camera is
// queried without the map lock. A null record is the only case that returns false: a query that
// fails does not stop the collection.
bool DeviceAdapter::collectDeviceInfo(int devIndex, const QString& connectionPath,
                                      const QString& device_uuid, bool isWlan,
                                      CameraRecord* record) {
    if (record == nullptr)
        return false;
    DeviceInfo info;
    adp_KRV_func_api_GetDeviceInfo(device_uuid, &info);
    DeviceExtInfo ext;
    adp_KRV_func_api_GetDeviceInfo_ExtInfo(device_uuid, &ext);
    HlgCapability hlg;
    {
        KRV_STRUCT_METERING_CAPA capa;
        // Zeroed first, so a list the library does not fill in reads as not valid.
        std::memset(&capa, 0, sizeof capa);
        const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
            return KRV_func_api_RecInfo_Metering_GetCapability(&capa, uuid8, nullptr);
        });
        // The fourth list: the HLG shooting types (0x020000B8).
        const KRV_STRUCT_CAPA_ENUM_LIST& list = capa.list[3];
        // Support and enable are separate: a valid list means HLG is supported, and at least one
        // entry means it can be used now. A valid but empty list gives support without enable.
        if (ok == 1 && list.valid != 0) {
            hlg.support = true;
            // The loop reads at most 512 values, whatever count the library reports.
            const int count = qMin<int>(list.count, 512);
            hlg.enable = count > 0;
            for (int i = 0; i < count; ++i) {
                // Values from 4 up are skipped because they would index past types. The entries 1,
                // 3 and 7 set types[1] and types[3]; enable stays true either way.
                if (list.values[i] < 4)
                    hlg.types[list.values[i]] = true;
            }
        }
    }
    QString individualId;
    adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(device_uuid, &individualId);
    int tetherMode = -1;
    adp_KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(device_uuid, &tetherMode);
    const int status = adp_KRV_func_api_GetCameraStatus_UUID(device_uuid);

    CameraRecord& r = *record;
    r.devIndex = devIndex;
    r.connectionPath = connectionPath;
    r.serialNo = info.serialNo;
    r.individualId = individualId;
    r.modelName = info.modelName;
    r.vendorName = info.vendorName;
    r.versionInfo = info.versionInfo;
    // Only mode 1 counts as on. If the query leaves the initial -1, the camera counts as off,
    // unless the power-saving check below overrides that.
    r.powerMode = tetherMode == 1;
    {
        // Flags and switches set during the session are carried over, or collecting a camera again
        // would reset them. A uuid that is not connected yet starts with no flags and both
        // switches off.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.constFind(device_uuid);
        if (it != d_->connectedCameras.cend()) {
            r.tetherModeStatus = it->tetherModeStatus;
            r.sendCmdEnable = it->sendCmdEnable;
            r.liveViewEnable = it->liveViewEnable;
        } else {
            r.tetherModeStatus = 0;
            r.sendCmdEnable = false;
            r.liveViewEnable = false;
        }
    }
    // This has to follow the copy above: the carried-over flags may hold an old busy bit, and the
    // status just queried replaces it.
    if (isBusyCameraStatus(status))
        r.tetherModeStatus |= kTetherBusy;
    else
        r.tetherModeStatus &= ~kTetherBusy;
    r.supportsPowerSaving = isSupportPowerSaving(device_uuid);
    if (r.supportsPowerSaving) {
        r.tetherModeStatus &= ~kTetherNoPowerSaving;
    } else {
        r.tetherModeStatus |= kTetherNoPowerSaving;
        // A camera without power saving is taken as on whatever mode it reported. With powerMode
        // false, getSendCmdDevNum and getLiveviewDevNum would leave it out.
        r.powerMode = true;
    }
    r.isWlan = isWlan;
    r.streamingFunction = adp_KRV_func_api_Net_Get_BasicStreaming_Function_UUID(device_uuid) != 0;
    r.setExtInfo(ext);
    r.supportHLG = hlg.support;
    r.enableHLG = hlg.enable;
    for (int i = 0; i < 4; ++i)
        r.hlgTypes[i] = hlg.types[i];
    r.cameraStatus = qint16(status);
    // Unlike the switches, this number is not carried over: each collection starts it again at -1.
    r.objCopyFileNumber = -1;
    return true;
}

// --- per-camera queries ----------------------------------------------------------------------

int DeviceAdapter::computePcCopyMask(int fileTarget, int cardStatus, int imageQuality, int hlgType,
                                     int rawTransferType, int hlgTransferType) {
    // The columns name where files go and whether RAW is sent to the PC. Only PcAndCameraNoRaw
    // changes a result below; the other two give the same mask.
    enum Column { PcOnly, PcAndCameraRaw, PcAndCameraNoRaw };
    auto byQuality = [imageQuality](Column column) {
        // Without RAW, a combined quality keeps its other part and a pure RAW quality has nothing
        // left. ImgInfoQ_Raw_Fine then gives CM_JPEG and ImgInfoQ_Raw gives CM_NOT. A quality not
        // named here, such as the -1 of a failed query, also gives CM_NOT.
        switch (imageQuality) {
            case ImgInfoQ_Fine:
            case ImgInfoQ_Std:
                return int(CM_JPEG);
            case ImgInfoQ_Raw_Fine:
            case ImgInfoQ_Raw_Std:
            case ImgInfoQ_Interlock:
                return int(column == PcAndCameraNoRaw ? CM_JPEG : CM_JPEG_RAW);
            case ImgInfoQ_Raw:
                return int(column == PcAndCameraNoRaw ? CM_NOT : CM_RAW);
            case ImgInfoQ_Heif_Fine:
            case ImgInfoQ_Heif_Std:
                return int(CM_HEIF);
            case ImgInfoQ_Raw_Heif_Fine:
            case ImgInfoQ_Raw_Heif_Std:
                return int(column == PcAndCameraNoRaw ? CM_HEIF : CM_HEIF_RAW);
            default:
                return int(CM_NOT);
        }
    };
    // Types 1 to 3 count as HLG; 0 and the -1 of an unanswered query do not.
    const bool hlgOn = hlgType >= 1 && hlgType <= 3;
    // Only in this case do the two transfer settings matter, and 0 means send in both. With
    // ImgInfoQ_Raw_Fine, rawTransferType 1, hlgType 2 and hlgTransferType 0, the mask is CM_JPEG |
    // CM_HLG.
    if (fileTarget == FLTG_PcAndCamera && cardStatus == STOC_Normal) {
        int mask = byQuality(rawTransferType == 0 ? PcAndCameraRaw : PcAndCameraNoRaw);
        if (hlgOn && hlgTransferType == 0)
            mask |= CM_HLG;
        return mask;
    }
    // Without a card the PC is the only destination, so both transfer settings are ignored and RAW
    // and HLG are included.
    if ((fileTarget == FLTG_PcAndCamera && cardStatus == STOC_Nocard) ||
        fileTarget == FLTG_PcOnly) {
        int mask = byQuality(PcOnly);
        if (hlgOn)
            mask |= CM_HLG;
        return mask;
    }
    // Reached for a target or card state not handled above, including the -1 of a query that gave
    // no answer.
    return CM_NOT;
}

// An empty uuid uses the values already held in memory and asks no camera; any other uuid queries
// that camera for each of them.
int DeviceAdapter::pcCopyMask(const QString& device_uuid) {
    int fileTarget = d_->fileTarget.load();
    int cards = d_->statusOfCards.load();
    int quality = d_->capture.imgInfoQuality.load();
    int hlg = d_->pscHlgShootingType.load();
    if (!device_uuid.isEmpty()) {
        // Cleared before the queries so that a failed one cannot mix the values held in memory
        // with those of the named camera. A target or quality left at -1 leads to no file copy for
        // it, and hlg at -1 means off.
        fileTarget = cards = quality = hlg = -1;
        adp_KRV_func_api_SetupFilesConfig_Get_Target(&fileTarget, device_uuid);
        adp_KRV_func_api_GetStatusOfCards(&cards, device_uuid);
        adp_KRV_func_api_ImageInfo_Get_ImageQuality(&quality, device_uuid);
        adp_KRV_func_api_RecInfo_HLG_Get_Cfg(&hlg, device_uuid);
    }
    // These zeros hold when no settings object exists yet, and in computePcCopyMask 0 means that
    // RAW and HLG are sent.
    int raw = 0;
    int hlgTransfer = 0;
    if (ApplicationSettings* settings = globalApplicationSettings()) {
        raw = int(settings->rawTransferType());
        hlgTransfer = int(settings->hlgTransferType());
    }
    return computePcCopyMask(fileTarget, cards, quality, hlg, raw, hlgTransfer);
}

int DeviceAdapter::getFileTargetBySerialNo(const QString& serial_no) {
    // The uuid is copied out so that the map lock is released before the camera is queried. A
    // serial that is not connected and a query that does not return Ternary_True both give -1.
    QString uuid;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (it->serialNo == serial_no) {
                uuid = it.key();
                break;
            }
        }
    }
    if (uuid.isEmpty())
        return -1;
    int target = -1;
    if (adp_KRV_func_api_SetupFilesConfig_Get_Target(&target, uuid) != Ternary_True)
        return -1;
    return target;
}

int DeviceAdapter::getPscHlgShootingTypeByUUID(const QString& device_uuid) {
    // The record filled by collectDeviceInfo is checked first, so a camera without usable HLG, or
    // one not connected, is not queried at all.
    const bool hlg = byUuid(*d_, device_uuid, false,
                            [](CameraRecord& c) { return c.supportHLG && c.enableHLG; });
    if (!hlg)
        return -1;
    int type = -1;
    if (adp_KRV_func_api_RecInfo_HLG_Get_Cfg(&type, device_uuid) != Ternary_True)
        return -1;
    return type;
}

QString DeviceAdapter::getFwupProcessingUUID() {
    QMutexLocker locker(&d_->fwupMutex);
    return d_->fwupUuid;
}

bool DeviceAdapter::getRecommendedLiveViewImage(const QString& device_uuid, int index,
                                                uint8_t* out) {
    // The caller must provide at least 8 bytes at out. They are written only on the way to a true
    // result; every false return leaves them as they were.
    if (index < 0 || index > 2 || out == nullptr)
        return false;
    // Room for every entry the library may write; only those below both counts were sent.
    auto list = std::make_unique<KRV_STRUCT_LIVEVIEW_RECOM_IMG>();
    std::memset(list.get(), 0, sizeof *list);
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_LiveView_Str_Get_Recom_Img(list.get(), uuid8, nullptr);
    });
    // An entry must lie below both counts: with counts 3 and 1, only index 0 is accepted.
    if (ok != 1 || index >= qMin(int(list->count), int(list->count2)))
        return false;
    std::memcpy(out, &list->entries[index], 8);
    const bool wlan = byUuid(*d_, device_uuid, false, [](CameraRecord& c) { return c.isWlan; });
    // For a wireless camera the value in bytes 4 and 5 of the second and third entries is
    // replaced, low byte first: index 1 gives 64, 0 and index 2 gives 128, 0. Index 0 and cameras
    // not on wireless keep what the library sent.
    if (wlan && index > 0) {
        const uint16_t quality = index == 1 ? 64 : 128;
        out[4] = uint8_t(quality);
        out[5] = uint8_t(quality >> 8);
    }
    return true;
}

// --- connection of the current camera ------------------------------------------------------

int DeviceAdapter::cameraStatus() const {
    return d_->cameraStatus.load();
}
int DeviceAdapter::btnAllCameraStatus() const {
    return d_->btnAllCameraStatus.load();
}
void DeviceAdapter::setBtnAllCameraStatus(int value) {
    // exchange() stores and compares in one step, so when two threads set the same new value only
    // one of them emits. The value is captured, so the signal carries this change even if another
    // follows before it is delivered.
    if (d_->btnAllCameraStatus.exchange(value) != value)
        onGui([this, value] { Q_EMIT btnAllCameraStatusChanged(value); });
}

void DeviceAdapter::cameraStatusComplete() {
    // Emits at each call: there is no stored value to compare with, so repeated completions are
    // reported too.
    onGui([this] { Q_EMIT cameraStatusCompleteNotify(); });
}

}  // namespace karvotether
