// LAN passwords and certificates: the saved passwords ("Cpl"), the certificate pins ("Rcl" and
// the files under the configuration folder), the password errors of a connection and the
// dialogs that work them off, and the LAN connection with explicit passwords.
//
// Secrets: the scrambled passwords are what the camera accepts, so they are the secret itself.
// They are never logged, and "Cpl" is readable by its owner only.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/state/search_list_item.h"
#include "shell/dialogs/password_input.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// Where the certificate a camera shows now waits while it is paired again: apart from the pin,
// which it replaces only once the camera accepted the password. The connection keeps reading
// it (secure live view), so it stays after a success.
QString pairingCertificatePath(const QString& folder, const QString& fileName) {
    return folder + QStringLiteral("/pairing/") + fileName;
}

bool writeText(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
}  // namespace

// --- saved passwords -----------------------------------------------------------------------------

void DeviceAdapter::ptpip_enhance_security_load_pw_list() {
    QMap<QString, QString> stored;
    {
        QMutexLocker stores(&d_->storesMutex);
        QSettings& store = d_->passwordStore;
        const QStringList keys = store.allKeys();
        for (const QString& key : keys)
            stored.insert(key, store.value(key).toString());
    }
    QMutexLocker locker(&d_->passwordMutex);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        d_->pwList.insert(it.key(), it.value());
}

void DeviceAdapter::ptpip_enhance_security_update_pw_list(QString serialNo, QString encryptionPw) {
    {
        QMutexLocker locker(&d_->passwordMutex);
        d_->pwList.insert(serialNo, encryptionPw);
    }
    QMutexLocker stores(&d_->storesMutex);
    QSettings& store = d_->passwordStore;
    const QString file = store.fileName();
    // The folder first, so that the file is never reachable by others, not even while new.
    QDir().mkpath(QFileInfo(file).absolutePath());
    restrictToOwner(file);
    store.setValue(serialNo, encryptionPw);
    store.sync();
    if (!restrictToOwner(file))
        qCWarning(lcConnection, "the password store could not be made readable by its owner only");
}

QString DeviceAdapter::ptpip_enhance_security_get_saved_password(QString serialNo) {
    QMutexLocker locker(&d_->passwordMutex);
    return d_->pwList.value(serialNo);
}

ulong DeviceAdapter::ptpip_enhance_security_get_device_encryption_key(QString serialNo) {
    QMutexLocker locker(&d_->passwordMutex);
    return d_->deviceEncryptionKeys.value(serialNo, 0);
}

// --- password errors -----------------------------------------------------------------------------

void DeviceAdapter::appendSecurityError(const EnhanceSecurityError& error) {
    QMutexLocker locker(&d_->securityErrorsMutex);
    d_->securityErrors.append(error);
}

void DeviceAdapter::clearSecurityErrors() {
    QMutexLocker locker(&d_->securityErrorsMutex);
    d_->securityErrors.clear();
}

bool DeviceAdapter::hasSecurityErrorFor(int devIndex) {
    QMutexLocker locker(&d_->securityErrorsMutex);
    for (const EnhanceSecurityError& e : d_->securityErrors) {
        if (e.devIndex == devIndex)
            return true;
    }
    return false;
}

int DeviceAdapter::ptpip_enhance_security_get_number_of_error() {
    QMutexLocker locker(&d_->securityErrorsMutex);
    return int(d_->securityErrors.size());
}

namespace {
template <typename R, typename F>
R firstError(DeviceAdapterData& d, R fallback, F field) {
    QMutexLocker locker(&d.securityErrorsMutex);
    return d.securityErrors.isEmpty() ? fallback : field(d.securityErrors.first());
}
}  // namespace

int DeviceAdapter::ptpip_enhance_security_get_error_device_index() {
    return firstError(*d_, 0, [](const EnhanceSecurityError& e) { return e.devIndex; });
}
int DeviceAdapter::ptpip_enhance_security_get_error_type() {
    return firstError(*d_, 0, [](const EnhanceSecurityError& e) { return e.errorType; });
}
ulong DeviceAdapter::ptpip_enhance_security_get_error_encryption_key() {
    return firstError(*d_, ulong(0),
                      [](const EnhanceSecurityError& e) { return ulong(e.encryptionKey); });
}
QString DeviceAdapter::ptpip_enhance_security_get_error_friendly_name() {
    return firstError(*d_, QString(), [](const EnhanceSecurityError& e) { return e.friendlyName; });
}
QString DeviceAdapter::ptpip_enhance_security_get_error_serial_number() {
    return firstError(*d_, QString(), [](const EnhanceSecurityError& e) { return e.serialNo; });
}

bool DeviceAdapter::ptpip_enhance_security_sent_password() {
    {
        QMutexLocker locker(&d_->securityErrorsMutex);
        if (!d_->securityErrors.isEmpty())
            d_->securityErrors.removeFirst();
        if (!d_->securityErrors.isEmpty())
            return true;
    }
    int connected = 0;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        connected = int(d_->connectedCameras.size());
    }
    if (connected > 0 && d_->capture.camConnectStatus.newest() == CamConnectSts_Connecting)
        deviceSearch_.startGetConnectInitData();
    if (connected == 0)
        setCamConnectStatus(CamConnectSts_Error);
    return false;
}

// --- the dialogs (GUI thread) ------------------------------------------------------------------

void DeviceAdapter::ptpip_enhance_security_show_input_password_dialog() {
    if (d_->capture.connectionType.newest() == 0)
        return;
    int connected = 0;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        connected = int(d_->connectedCameras.size());
    }
    if (connected >= kMaxConnectedCameras) {
        clearSecurityErrors();
        if (PasswordInput* dialog = passwordDialog_.data()) {
            passwordDialog_.clear();
            dialog->hide();
            dialog->deleteLater();
        }
        return;
    }
    if (!passwordDialog_.isNull())
        return;
    EnhanceSecurityError first;
    {
        QMutexLocker locker(&d_->securityErrorsMutex);
        if (!d_->securityErrors.isEmpty())
            first = d_->securityErrors.first();
    }
    const int mode = first.replacesPin ? PasswordInput::Mode_ReplacePin : PasswordInput::Mode_Enter;
    auto* dialog = new PasswordInput(mode, first.devIndex, first.errorType,
                                     first.friendlyName, first.serialNo, first.encryptionKey, this);
    passwordDialog_ = dialog;
    dialog->showCentered();
    dialog->activateWindow();
}

void DeviceAdapter::ptpip_enhance_security_show_change_password_dialog(int devIndex,
                                                                       QString serialNo) {
    if (d_->capture.connectionType.newest() == 0)
        return;
    QString name;
    const int count = camera_list_number_of_camera();
    for (int i = 0; i < count; ++i) {
        if (camera_list_get_camera_serial_number(i) != serialNo || !camConnectDeviceStatus(i) ||
            !camera_list_get_camera_power_mode(i)) {
            continue;
        }
        name = camera_list_get_camera_individual_id(i);
        if (name.isEmpty())
            name = camera_list_get_camera_modelName(i);
        break;
    }
    if (!passwordDialog_.isNull())
        return;
    // The window names the camera by its record's devIndex, which beside USB cameras counts on
    // from their slots; the library's LAN calls take the index of its own find.
    const int foundIndex = lanFoundIndexOf(devIndex, serialNo);
    if (foundIndex < 0)
        return;
    auto* dialog =
        new PasswordInput(PasswordInput::Mode_Change, foundIndex, 0, name, serialNo, 0, this);
    passwordDialog_ = dialog;
    dialog->showCentered();
    dialog->activateWindow();
}

int DeviceAdapter::lanFoundIndexOf(int devIndex, const QString& serialNo) const {
    // The library entry the camera was connected through: another item of the search list
    // may claim the same serial, and the change sends the saved password.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        // A LAN camera's connection path is its device_uuid.
        if (it->connectionPath == it.key() && it->devIndex == devIndex &&
            it->serialNo == serialNo) {
            return it->lanFoundIndex;
        }
    }
    return -1;
}

void DeviceAdapter::ptpip_enhance_security_active_password_dialog() {
    if (PasswordInput* dialog = passwordDialog_.data()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void DeviceAdapter::ptpip_enhance_security_close_password_dialog() {
    // The dialog releases itself (deleteLater) once its own handling has finished.
    passwordDialog_.clear();
}

bool DeviceAdapter::ptpip_camera_is_connect_by_lan_wifi() {
    return d_->lanCameraSeen.load();
}

// --- the connection with explicit passwords --------------------------------------------------

int DeviceAdapter::adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(int dev_index, QString currentPw,
                                                                   QString newPw, int dwPwMode) {
    const PasswordBuffer current = passwordBuffer(currentPw);
    const PasswordBuffer next = passwordBuffer(newPw);
    if (d_->capture.connectionType.newest() == 0)
        adp_KRV_func_api_ptpip_Set_Connection_Type(1);
    // A camera paired again is verified against what it shows now, fetched once more.
    QString serial, pinPath, pairingPath;
    QByteArray shown;
    if (dwPwMode == PWM_AUTHENTICATION || dwPwMode == PWM_REGISTRATION) {
        for (QObject* object : searchList()) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(object);
            if (item == nullptr || item->connectMode() != SearchCameraListItemObject::CONNECT_LAN)
                continue;
            PtpipDeviceInfo record;
            std::memset(&record, 0, sizeof record);
            item->copyPtpipDeviceInfo(&record);
            if (int(record.index) == dev_index && isPairingAgain(ptpipSerial(record))) {
                serial = ptpipSerial(record);
                break;
            }
        }
    }
    if (!serial.isEmpty()) {
        const QString fileName = certificateFileNameForSerial(serial);
        pinPath = certificateFolder() + QLatin1Char('/') + fileName;
        pairingPath = pairingCertificatePath(certificateFolder(), fileName);
        if (offGuiThread([&] { return adp_KRV_func_api_ptpip_UpdateCer(dev_index); }) ==
            Ternary_True)
            shown = adp_KRV_func_api_ptpip_GetCertPEM(dev_index).toLatin1();
        if (shown.isEmpty() || !writeText(pairingPath, shown))
            return Ternary_False;
        QMutexLocker paths(&d_->certificatePathMutex);
        d_->pairingNow.insert(serial);
        adp_KRV_func_api_ptpip_SetCerFilePath(dev_index, pairingPath);
    }
    // Paired again only when the camera took the password; otherwise the pin stays in force.
    auto endPairing = [&](bool accepted) {
        if (serial.isEmpty())
            return;
        const bool paired = accepted && writeText(pinPath, shown);
        {
            QMutexLocker paths(&d_->certificatePathMutex);
            d_->pairingNow.remove(serial);
            if (!paired)
                adp_KRV_func_api_ptpip_SetCerFilePath(dev_index, pinPath);
        }
        if (paired) {
            storeCertificateName(serial, certificateFileNameForSerial(serial));
            setFindVerified(dev_index, true);
            QMutexLocker locker(&d_->passwordMutex);
            d_->pairingAgain.remove(serial);
            return;
        }
        QFile::remove(pairingPath);
    };
    auto connectedCount = [this] {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        return int(d_->connectedCameras.size());
    };
    const int result = offGuiThread([&]() -> int {
        char uuid[37] = {};
        // The LAN select runs without libraryMutex: it raises the password callback while the
        // found callback may be waiting for that mutex.
        const uint8_t ok =
            KRV_func_api_SelectPnPDevice(uint32_t(dev_index), d_->pnpDeviceTable.get(), uuid,
                                         current.data(), next.data(), uint16_t(dwPwMode), nullptr);
        if (ok != 1) {
            if (connectedCount() == 0)
                d_->lanCameraSeen = false;
            return Ternary_False;
        }
        if (dwPwMode != PWM_AUTHENTICATION && dwPwMode != PWM_REGISTRATION)
            return Ternary_True;
        const QString device = QString::fromLatin1(uuid);
        deviceMutexFor(device);
        if (adp_KRV_func_api_OpenSession(device) != Ternary_True) {
            adp_KRV_func_api_CloseSession(device);
            adp_KRV_func_api_CloseDevice(device);
            if (connectedCount() == 0)
                d_->lanCameraSeen = false;
            d_->deviceMutexes.remove(device);
            return Ternary_False;
        }
        bool isWlan = false;
        {
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            auto it = d_->connectedCameras.constFind(device);
            if (it != d_->connectedCameras.cend())
                isWlan = it->isWlan;
        }
        CameraRecord record;
        collectDeviceInfo(lanCameraDevIndex(dev_index), device, device, isWlan, &record);
        record.lanFoundIndex = dev_index;
        insertConnectedCamera(device, record);
        applyStoredFileTarget(record.serialNo);
        chooseCurrentAfterLanConnect();
        setIsCamerasConnected(true);
        camera_list_update_camera_list(false);
        onGui([this] { Q_EMIT cameraListChanged(); });
        return Ternary_True;
    });
    endPairing(result == Ternary_True);
    return result;
}

// --- certificates ------------------------------------------------------------------------------

QString DeviceAdapter::certificateFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/(KARVOTether x64)/cer");
}

QString DeviceAdapter::certificateFileName(const PtpipDeviceInfo& record) const {
    return certificateFileNameForSerial(ptpipSerial(record));
}

namespace {
// The PEM text the library holds for the find, written to `full`.
bool writeFoundPem(const QString& pem, const QString& full) {
    return !pem.isEmpty() && writeText(full, pem.toLatin1());
}
}  // namespace

bool DeviceAdapter::saveDeviceCertificate(const PtpipDeviceInfo& record, QString* path) {
    const QString fileName = certificateFileName(record);
    if (fileName.isEmpty())
        return false;
    const QString full = certificateFolder() + QLatin1Char('/') + fileName;
    if (!writeFoundPem(adp_KRV_func_api_ptpip_GetCertPEM(int(record.index)), full))
        return false;
    if (path != nullptr)
        *path = full;
    return true;
}

bool DeviceAdapter::saveFoundCertificate(const PtpipDeviceInfo& record, QString* path) {
    if (certificateFileName(record).isEmpty())
        return false;
    // One file per library entry: entries are never renumbered while the library runs.
    const QString full = certificateFolder() + QStringLiteral("/found/") +
                         QString::number(record.index) + QStringLiteral(".cer");
    if (!writeFoundPem(adp_KRV_func_api_ptpip_GetCertPEM(int(record.index)), full))
        return false;
    if (path != nullptr)
        *path = full;
    return true;
}

void DeviceAdapter::setFindVerified(int foundIndex, bool verified) {
    QMutexLocker locker(&d_->passwordMutex);
    if (verified)
        d_->unverifiedFinds.remove(foundIndex);
    else
        d_->unverifiedFinds.insert(foundIndex);
}

bool DeviceAdapter::isFindVerified(int foundIndex) {
    QMutexLocker locker(&d_->passwordMutex);
    return !d_->unverifiedFinds.contains(foundIndex);
}

QString DeviceAdapter::nameWithHost(const PtpipDeviceInfo& record, const QString& name) {
    const QString address = ptpipIpText(record);
    return address.isEmpty() ? name : name + QStringLiteral(" (") + address + QLatin1Char(')');
}

void DeviceAdapter::storeCertificateName(const QString& serialNo, const QString& fileName) {
    QMutexLocker stores(&d_->storesMutex);
    d_->certificateStore.setValue(serialNo, fileName);
    d_->certificateStore.sync();
}

QString DeviceAdapter::storedCertificateName(const QString& serialNo) {
    QMutexLocker stores(&d_->storesMutex);
    return d_->certificateStore.value(serialNo).toString();
}

bool DeviceAdapter::isCertificatePinned(const QString& serialNo) {
    const QString fileName = certificateFileNameForSerial(serialNo);
    return !fileName.isEmpty() && storedCertificateName(serialNo) == fileName &&
           QFile::exists(certificateFolder() + QLatin1Char('/') + fileName);
}

void DeviceAdapter::offerPairingAgain(const PtpipDeviceInfo& record, const QString& serialNo,
                                      const QString& name) {
    const QString fileName = certificateFileNameForSerial(serialNo);
    QFile pin(certificateFolder() + QLatin1Char('/') + fileName);
    const QString shown = adp_KRV_func_api_ptpip_GetCertPEM(int(record.index));
    // A pin out of its validity (the clock) is not mended by pairing with the same certificate.
    if (shown.isEmpty() || !pin.open(QIODevice::ReadOnly) ||
        QString::fromLatin1(pin.readAll()) == shown) {
        return;
    }
    {
        QMutexLocker locker(&d_->passwordMutex);
        d_->pairingAgain.insert(serialNo);
    }
    if (hasSecurityErrorFor(int(record.index)))
        return;
    EnhanceSecurityError request;
    request.errorType = PasswordInput::PWE_PW_AUTH;
    request.devIndex = int(record.index);
    request.encryptionKey = encryptionKeyFromMac(ptpipMacText(record));
    // Pairing again writes what this host shows into the pin: the dialog names the host.
    request.friendlyName = nameWithHost(record, name);
    request.serialNo = serialNo;
    request.replacesPin = true;
    appendSecurityError(request);
}

bool DeviceAdapter::isPairedCameraAtHand(const QString& serialNo) {
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (const CameraRecord& camera : std::as_const(d_->connectedCameras)) {
            if (camera.serialNo == serialNo)
                return true;
        }
    }
    for (QObject* object : searchList()) {
        auto* item = qobject_cast<SearchCameraListItemObject*>(object);
        if (item != nullptr && item->connectMode() == SearchCameraListItemObject::CONNECT_LAN &&
            item->devSerialNo() == serialNo && item->enableTls() && item->verified() &&
            item->authorize()) {
            return true;
        }
    }
    return false;
}

bool DeviceAdapter::mayKeepPassword(int devIndex) {
    // What was typed for a host that has not proven itself the paired camera (and did not
    // become the pin by it) is that host's password: saved under the serial, it would replace
    // the camera's own.
    return isFindVerified(devIndex);
}

bool DeviceAdapter::isPairingAgain(const QString& serialNo) {
    QMutexLocker locker(&d_->passwordMutex);
    return d_->pairingAgain.contains(serialNo);
}

}  // namespace karvotether
