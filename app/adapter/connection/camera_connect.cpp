// Connecting the checked cameras of the search list: USB all at once through the device table,
// LAN one by one with the saved password and the certificate pin; the one-call USB connection
// and the setup-information error.
//
// The connect paths run on the GUI thread, but their long library calls (select, access
// control, TLS, sessions, the device-information reads) run on a helper thread while the GUI
// thread waits in a local event loop (offGuiThread); the order of steps stays as it is. A
// second connection while one runs (the local loop lets events through) is refused.
#include <QCoreApplication>
#include <QMutexLocker>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/busy_scope.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Lets the GUI thread handle pending events for up to `ms`.
void letEventsThrough(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

// A certificate error of a LAN connection: the upper 16 bits 0x0010, the lower the TLS
// library's verification result (9 not yet valid, 10 expired: the clock may be wrong).
bool isCertificateError(int err) {
    return (uint32_t(err) >> 16) == 0x0010;
}
// The connect notice's mode when another program holds the camera.
constexpr uint kConnectNoticeInUse = 2;

uint certificateNoticeMode(int err) {
    const uint32_t reason = uint32_t(err) & 0xFFFF;
    return reason == 9 || reason == 10 ? 1 : 0;
}

}  // namespace

Ternary DeviceAdapter::connectEnableDevice() {
    BusyScope busy(connectBusy_);
    if (!busy.acquired())
        return Ternary_False;
    setCamConnectStatus(CamConnectSts_Connecting);
    const int connectedBefore = connectedCameraCount();
    // The automatic search lists USB and LAN cameras side by side: the checked USB cameras are
    // connected first, all at once, then the LAN cameras one by one, each with the library on
    // its transport. Checked cameras of one transport connect on theirs, whichever transport the
    // automatic search looked at last; with none checked the connection type decides.
    bool usbChecked = false;
    bool lanChecked = false;
    for (QObject* object : searchList()) {
        auto* item = qobject_cast<SearchCameraListItemObject*>(object);
        if (item == nullptr || !item->enable())
            continue;
        (item->connectMode() == SearchCameraListItemObject::CONNECT_LAN ? lanChecked : usbChecked) =
            true;
    }
    bool lan = d_->capture.connectionType.newest() == 1;
    const bool useUsb = usbChecked || (!lanChecked && !lan);
    const bool useLan = lanChecked || (!usbChecked && lan);
    Ternary result = Ternary_False;
    if (useUsb) {
        if (lan)
            offGuiThread([this] { return adp_KRV_func_api_ptpip_Set_Connection_Type(0); });
        lan = false;
        std::vector<std::u16string> paths = fillDeviceTableFromCheckedItems();
        result = offGuiThread([this] {
            if (adp_KRV_func_api_SelectPnPDevice() != Ternary_True)
                return Ternary_False;
            if (adp_KRV_func_api_OpenSession(QStringLiteral("All")) == Ternary_True)
                return Ternary_True;
            adp_KRV_func_api_CloseSession(QStringLiteral("All"));
            return Ternary_False;
        });
        releaseDeviceTablePaths();
    }
    if (useLan) {
        if (!lan)
            offGuiThread([this] { return adp_KRV_func_api_ptpip_Set_Connection_Type(1); });
        lan = true;
        int err = 0;
        if (connectLanDevices(&err, false))
            result = Ternary_True;
    }
    const bool passwordsPending = lan && ptpip_enhance_security_get_number_of_error() > 0;
    if (passwordsPending)
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(1000)));
    // Cameras connected before this Start (a list that came up over a session, a session whose
    // data could not be read) stay connected whatever it added: the session goes on with them.
    // An error would take the windows back to the search while they stay connected, and every
    // later Start would find them connected, connect nothing and fail again. A checked camera
    // that did not connect has had its notice.
    if (result != Ternary_True && !passwordsPending && connectedBefore > 0 &&
        connectedCameraCount() > 0) {
        qCInfo(lcConnection) << "nothing new connected: the session goes on with its cameras";
        result = Ternary_True;
    }
    if (result == Ternary_True) {
        setIsCamerasConnected(true);
        deviceSearch_.startGetConnectInitData();
    } else if (!passwordsPending) {
        setCamConnectStatus(CamConnectSts_Error);
    }
    return result;
}

int DeviceAdapter::connectedCameraCount() const {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    return int(d_->connectedCameras.size());
}

std::vector<std::u16string> DeviceAdapter::fillDeviceTableFromCheckedItems() {
    // Each path is the call's own copy, borrowed by the table until releaseDeviceTablePaths.
    PnpDeviceTable& table = *d_->pnpDeviceTable;
    std::memset(&table, 0, sizeof table);
    std::vector<std::u16string> paths;
    paths.reserve(kDeviceTableSize);
    const QList<QObject*> items = searchList();
    for (QObject* object : items) {
        auto* item = qobject_cast<SearchCameraListItemObject*>(object);
        if (item == nullptr || !item->enable() ||
            item->connectMode() != SearchCameraListItemObject::CONNECT_USB) {
            continue;
        }
        if (int(table.count) >= kDeviceTableSize) {
            // No slot left: the camera is not connected, and the user is told.
            Q_EMIT notifyConnectErrorMessage(0, item->noticeName(), 0);
            continue;
        }
        const uint32_t slot = table.count++;
        item->copyUsbDeviceInfo(&table.device[slot]);
        paths.push_back(item->devicePathWide());
        d_->pnpSlotNames[slot] = item->noticeName();
    }
    for (uint32_t i = 0; i < table.count; ++i)
        table.device_path[i] = paths[i].data();
    return paths;
}

void DeviceAdapter::releaseDeviceTablePaths() {
    for (char16_t*& path : d_->pnpDeviceTable->device_path)
        path = nullptr;
}

Ternary DeviceAdapter::adp_KRV_func_api_SelectPnPDevice() {
    PnpDeviceTable& table = *d_->pnpDeviceTable;
    const int count = int(std::min<uint32_t>(table.count, kDeviceTableSize));
    if (count == 0)
        return Ternary_False;
    bool any = false;
    for (int slot = 0; slot < count; ++slot) {
        char uuid[37] = {};
        uint8_t ok = 0;
        int err = 0;
        {
            // The table holds USB cameras, and the select goes by the library's connection type:
            // a LAN find reported since the switch to USB (the discovery goes on after the list
            // is shown) has switched the library back to the LAN.
            QMutexLocker library(&libraryMutex_);
            KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
            ok = KRV_func_api_SelectPnPDevice(table.device[slot].index, &table, uuid, nullptr,
                                              nullptr, PWM_UNKNOWN, &err);
        }
        const QString path = table.device_path[slot] != nullptr
                                 ? QString::fromStdU16String(table.device_path[slot])
                                 : QString();
        if (ok != 1) {
            if (d_->capture.connectionType.newest() == 0) {
                const QString name = d_->pnpSlotNames[size_t(slot)];
                // Held by another program: the notice says so, as the user can let it go.
                const bool held = err == KRV_ERR_DEVICE_IN_USE;
                onGui([this, name, held] {
                    Q_EMIT notifyConnectErrorMessage(held ? kConnectNoticeInUse : 0, name,
                                                     held ? uint(KRV_ERR_DEVICE_IN_USE) : 0);
                });
            }
            continue;
        }
        const QString device = QString::fromLatin1(uuid);
        deviceMutexFor(device);
        CameraRecord record;
        collectDeviceInfo(slot, path, device, false, &record);
        insertConnectedCamera(device, record);
        applyStoredFileTarget(record.serialNo);
        any = true;
    }
    if (!any)
        return Ternary_False;
    camera_list_update_camera_list(false);
    // The current camera: the first known one, else the one in the table's first slot.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (int i = 0; i < d_->cameraListCount; ++i) {
        const QString& serial = d_->cameraList[size_t(i)].serialNo;
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (!serial.isEmpty() && it->serialNo == serial) {
                setCurrentCamera(it.key());
                return Ternary_True;
            }
        }
    }
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it->devIndex == 0) {
            setCurrentCamera(it.key());
            break;
        }
    }
    return Ternary_True;
}

bool DeviceAdapter::connectLanDevices(int* errCode, bool added) {
    // A fresh table: each LAN connect appends one entry, so it never fills up.
    std::memset(d_->pnpDeviceTable.get(), 0, sizeof(PnpDeviceTable));
    struct Checked {
        PtpipDeviceInfo record;
        QString serial;
        QString name;
        QString notice;
        bool tls;
    };
    std::vector<Checked> checked;
    const QList<QObject*> items = searchList();
    for (QObject* object : items) {
        auto* item = qobject_cast<SearchCameraListItemObject*>(object);
        if (item == nullptr || !item->enable() ||
            item->connectMode() != SearchCameraListItemObject::CONNECT_LAN) {
            continue;
        }
        Checked c;
        std::memset(&c.record, 0, sizeof c.record);
        item->copyPtpipDeviceInfo(&c.record);
        c.serial = item->devSerialNo();
        c.name = item->noticeName();
        // A notice names the host too: another host may claim the camera's serial and name.
        c.notice = nameWithHost(c.record, c.name);
        c.tls = item->enableTls();
        checked.push_back(c);
    }
    bool any = false;
    for (const Checked& c : checked) {
        bool pinned = false;
        if (c.tls) {
            // Paired is read as it was before this connection names the file.
            pinned = isCertificatePinned(c.serial);
            storeCertificateName(c.serial, certificateFileName(c.record));
        }
        QString held;
        {
            char uuid[37] = {};
            QMutexLocker library(&libraryMutex_);
            if (KRV_func_api_IsConnectedLANDevice(c.serial.toUtf8().constData(), uuid) == 1)
                held = QString::fromLatin1(uuid);
        }
        if (!held.isEmpty()) {
            // The camera of this very item is connected already: nothing to do. Another camera
            // of the serial held by the library (another host claiming it, or a camera whose
            // close after a loss has not ended) keeps this one from connecting: the user is told.
            if (isLanEntryConnected(c.record))
                continue;
            qCInfo(lcConnection) << "a LAN camera is not connected: the library holds another of "
                                    "its serial";
            Q_EMIT notifyConnectErrorMessage(0, c.notice, 0);
            letEventsThrough(10);
            continue;
        }
        if (int(d_->pnpDeviceTable->count) >= kDeviceTableSize) {
            Q_EMIT notifyConnectErrorMessage(0, c.notice, 0);
            continue;
        }
        if (c.tls) {
            offGuiThread([&] { return adp_KRV_func_api_ptpip_UpdateCer(int(c.record.index)); });
            // The pin of a paired camera is never replaced by what the camera shows now: the
            // library verifies the camera against it. A camera never paired is paired now with
            // what this host shows, the host the user chose; where it could not be fetched
            // again just now (a camera busy for a moment, a loaded PC), with what it showed
            // when it was found. The connection verifies the host against the pin either way,
            // and a camera connected unpinned would later give its saved password to any host
            // answering plain under its serial.
            if (!pinned) {
                QString pin;
                if (!saveDeviceCertificate(c.record, &pin)) {
                    storeCertificateName(c.serial, QString());
                    Q_EMIT notifyConnectErrorMessage(0, c.notice, 0);
                    letEventsThrough(10);
                    continue;
                }
                QMutexLocker paths(&d_->certificatePathMutex);
                adp_KRV_func_api_ptpip_SetCerFilePath(int(c.record.index), pin);
            }
        }
        const bool liveViewWasOn = d_->liveViewActive.load();
        int err = 0;
        const bool connected = offGuiThread([&] {
            return added ? connectAddedLanDevice(c.record, &err) : connectLanDevice(c.record, &err);
        });
        if (errCode != nullptr)
            *errCode = err;
        if (connected) {
            d_->liveViewActive = liveViewWasOn;
            any = true;
            continue;
        }
        if (isCertificateError(err)) {
            // A paired camera keeps its pin: another certificate stays refused at every
            // connection until the user pairs the camera again.
            // Pairing again is offered only while the paired camera is nowhere else at hand:
            // beside it, a host showing another certificate is an impostor, not a re-key.
            if (pinned) {
                if (!isPairedCameraAtHand(c.serial))
                    offerPairingAgain(c.record, c.serial, c.name);
            } else {
                storeCertificateName(c.serial, QString());
            }
            Q_EMIT notifyConnectErrorMessage(certificateNoticeMode(err), c.notice, uint(err));
            letEventsThrough(10);
        } else if (!hasSecurityErrorFor(int(c.record.index))) {
            // Not a password the user is asked for next: a camera that could not be connected
            // is never passed over in silence.
            Q_EMIT notifyConnectErrorMessage(0, c.notice, 0);
            letEventsThrough(10);
        }
    }
    return any;
}

QString DeviceAdapter::openLanCamera(const PtpipDeviceInfo& record, int* errCode) {
    PnpDeviceTable& table = *d_->pnpDeviceTable;
    if (int(table.count) >= kDeviceTableSize)
        return QString();
    std::memcpy(&table.device[table.count], &record, sizeof(UsbDeviceInfo));
    ++table.count;
    const QString serial = ptpipSerial(record);
    {
        QMutexLocker locker(&d_->passwordMutex);
        d_->deviceEncryptionKeys.insert(serial, encryptionKeyFromMac(ptpipMacText(record)));
    }
    // A find that did not prove itself the paired camera gets none of its secrets.
    const PasswordBuffer saved =
        passwordBuffer(isFindVerified(int(record.index))
                           ? ptpip_enhance_security_get_saved_password(serial)
                           : QString());
    char uuid[37] = {};
    int err = 0;
    // Without libraryMutex: the select raises the password callback while the found callback
    // may be waiting for that mutex.
    const uint8_t ok = KRV_func_api_SelectPnPDevice(record.index, &table, uuid, nullptr,
                                                    saved.data(), PWM_AUTHENTICATION, &err);
    if (errCode != nullptr)
        *errCode = err;
    if (ok != 1)
        return QString();
    const QString device = QString::fromLatin1(uuid);
    deviceMutexFor(device);
    if (adp_KRV_func_api_OpenSession(device) != Ternary_True) {
        adp_KRV_func_api_CloseSession(device);
        adp_KRV_func_api_CloseDevice(device);
        d_->deviceMutexes.remove(device);
        return QString();
    }
    return device;
}

int DeviceAdapter::lanCameraDevIndex(int foundIndex) {
    // USB cameras number their table slots from 0, as the library numbers its LAN finds: beside
    // USB cameras a LAN camera counts on from the last slot, so that each index names one camera.
    int usbSlots = 0;
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        if (it->connectionPath != it.key())
            usbSlots = std::max(usbSlots, it->devIndex + 1);
    }
    return foundIndex + usbSlots;
}

void DeviceAdapter::registerLanCamera(const PtpipDeviceInfo& record, const QString& device) {
    CameraRecord camera;
    collectDeviceInfo(lanCameraDevIndex(int(record.index)), device, device, record.wireless != 0,
                      &camera);
    camera.lanFoundIndex = int(record.index);
    insertConnectedCamera(device, camera);
    applyStoredFileTarget(camera.serialNo);
}

bool DeviceAdapter::connectLanDevice(const PtpipDeviceInfo& record, int* errCode) {
    const QString device = openLanCamera(record, errCode);
    if (device.isEmpty())
        return false;
    bool first = false;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        first = d_->connectedCameras.isEmpty();
    }
    if (first)
        adp_KRV_func_api_Ctrl_LiveView_Stop();
    registerLanCamera(record, device);
    chooseCurrentAfterLanConnect();
    camera_list_update_camera_list(false);
    onGui([this] { Q_EMIT cameraListChanged(); });
    return true;
}

void DeviceAdapter::chooseCurrentAfterLanConnect() {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    bool walked = false;
    for (int i = 0; i < d_->cameraListCount && !walked; ++i) {
        const QString& serial = d_->cameraList[size_t(i)].serialNo;
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (serial.isEmpty() || it->serialNo != serial)
                continue;
            if (d_->connectedCameras.size() == 1)
                setCurrentCamera(it.key());
            walked = true;
            break;
        }
    }
    if (camCurrentSelectedSerialNo().isEmpty() && !d_->connectedCameras.isEmpty())
        setCurrentCamera(d_->connectedCameras.firstKey());
}

Ternary DeviceAdapter::adp_KRV_func_api_Search_and_Connect_DEVICE_TYPE_REMOTE_STD(bool trylock) {
    return offGuiThread([&] {
        char uuid[37] = {};
        {
            const QByteArray current = currentUuid().toLatin1();
            std::memcpy(uuid, current.constData(), size_t(std::min<qsizetype>(current.size(), 36)));
        }
        if (trylock) {
            if (!libraryMutex_.tryLock())
                return Ternary_False;
        } else {
            libraryMutex_.lock();
        }
        const uint8_t ok = KRV_func_api_Search_and_Connect_DEVICE_TYPE(0, uuid, nullptr);
        libraryMutex_.unlock();
        if (ok != 1)
            return Ternary_False;
        int listed = 0;
        listPnPDevices(false, &listed);
        const QString device = currentUuid();
        isSupportPowerSaving(device);
        DeviceInfo info;
        adp_KRV_func_api_GetDeviceInfo(device, &info);
        DeviceExtInfo ext;
        adp_KRV_func_api_GetDeviceInfo_ExtInfo(device, &ext);
        setCamMaker(info.vendorName);
        setCamFirmVer(info.versionInfo);
        setCamModelName(info.modelName);
        CameraRecord switches;
        switches.setExtInfo(ext);
        switches.supportsPowerSaving = d_->capture.camSupportPowerSaving.load() != 0;
        setFeatureSwitchesFrom(switches);
        return Ternary_True;
    });
}

Ternary DeviceAdapter::adp_KRV_func_api_GetSetupInfoError(const QString& device_uuid) {
    trace("adp_KRV_func_api_GetSetupInfoError");
    std::array<uint8_t, kSetupInfoErrorBytes> record{};
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_GetSetupInfoError(
            reinterpret_cast<KRV_STRUCT_SETUPINFO_ERROR*>(record.data()), uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    const quint32 firstCode = quint32(record[72]) | quint32(record[73]) << 8 |
                              quint32(record[74]) << 16 | quint32(record[75]) << 24;
    if (firstCode == 0)
        return Ternary_True;
    setSetupInfoErrorRecord(record.data(), record.size());
    QString name;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.constFind(device_uuid);
        if (it != d_->connectedCameras.cend())
            name = it->individualId.isEmpty() ? it->modelName : it->individualId;
        onGui([this, name] { Q_EMIT cameraErrorNotify(name); });
    }
    return Ternary_True;
}

}  // namespace karvotether
