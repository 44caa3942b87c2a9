// Notices to the windows: connect errors, the setup-information error record, the count of
// message boxes on screen, the last saved file, the adapter's own notice dialog, and which HLG
// shooting types a camera offers.
#include <QDateTime>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "shell/desktop/utilities.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"

namespace karvotether {

void DeviceAdapter::reportConnectError(const QString& cameraName) {
    onGui([this, cameraName] { Q_EMIT notifyConnectErrorMessage(0, cameraName, 0); });
}

namespace {
quint32 u32At(const std::array<uint8_t, kSetupInfoErrorBytes>& r, size_t at) {
    return quint32(r[at]) | quint32(r[at + 1]) << 8 | quint32(r[at + 2]) << 16 |
           quint32(r[at + 3]) << 24;
}
}  // namespace

quint32 DeviceAdapter::setup_info_error_code(int index) {
    if (index < 0 || index > 15)
        return 0;
    QMutexLocker locker(&d_->setupInfoErrorMutex);
    return u32At(d_->setupInfoError, size_t(72 + 4 * index));
}

QString DeviceAdapter::setup_info_error_date_time(int index) {
    if (index < 0 || index > 15)
        return QString();
    quint32 value = 0;
    {
        QMutexLocker locker(&d_->setupInfoErrorMutex);
        value = u32At(d_->setupInfoError, size_t(8 + 4 * index));
    }
    if (value == 0)
        return QString();
    // The date and time are BCD: their hexadecimal digits read as "yyMMddhh", all eight of
    // them (a year 00 to 09 starts with a zero).
    const QDateTime at = QDateTime::fromString(QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')),
                                               QStringLiteral("yyMMddhh"));
    return at.isValid() ? at.toString(QStringLiteral("yy/MM/dd hh")) : QString();
}

void DeviceAdapter::setSetupInfoErrorRecord(const uint8_t* record, size_t size) {
    QMutexLocker locker(&d_->setupInfoErrorMutex);
    d_->setupInfoError.fill(0);
    std::memcpy(d_->setupInfoError.data(), record, std::min(size, d_->setupInfoError.size()));
}

void DeviceAdapter::setMsgDisplayed(bool flg) {
    bool shown = false;
    if (flg) {
        d_->msgDisplayedCount.fetch_add(1);
        shown = true;
    } else {
        // Never below zero: a closing box without an opening one must not hide the next.
        int count = d_->msgDisplayedCount.load();
        while (count > 0 && !d_->msgDisplayedCount.compare_exchange_weak(count, count - 1)) {
        }
        shown = d_->msgDisplayedCount.load() > 0;
    }
    // The flag is read when a dialog chooses its modality; msgDisplayedChanged stays silent.
    d_->msgDisplayed = shown;
}

int DeviceAdapter::msgDisplayed() const {
    return d_->msgDisplayed.load() ? 1 : 0;
}

void DeviceAdapter::setPcSavedFilePath(const QString& filePath) {
    {
        QMutexLocker locker(&d_->savedPathMutex);
        if (d_->pcSavedFilePath == filePath)
            return;
        d_->pcSavedFilePath = filePath;
    }
    // The review shows the last picture only while one camera takes commands, review is on
    // and the shutter is not held; the path follows in any case.
    const ApplicationSettings* settings = globalApplicationSettings();
    if (settings != nullptr && int(settings->displayReviewType()) != 0)
        return;
    if (getSendCmdDevNum() > 1 || d_->btnAllCameraStatus.load() == 1)
        return;
    Utilities* utilities = globalUtilities();
    if (utilities != nullptr && utilities->getHoldingShutterFlg())
        return;
    onGui([this, filePath] { Q_EMIT pcSavedFilePathChanged(filePath); });
}

QString DeviceAdapter::pcSavedFilePath() const {
    QMutexLocker locker(&d_->savedPathMutex);
    return d_->pcSavedFilePath;
}

void DeviceAdapter::trigger_window_dialog(int dlgType, int icon, bool isNoBtnFocus) {
    onGui([this, dlgType, icon, isNoBtnFocus] {
        if (!customDialog_.isNull())
            return;
        auto* dialog = new CustomDialog(this);
        customDialog_ = dialog;
        dialog->setupDialog(dlgType, icon, isNoBtnFocus);
        dialog->showCentered();
    });
}

void DeviceAdapter::customDialogAccepted() {
    if (customDialog_.isNull())
        return;
    switch (customDialog_->dialogType()) {
        case CustomDialog::PowerSaving_ConfirmationDialog:
            Q_EMIT customDialogPowerSavingOnAcceptedSignal();
            break;
        case CustomDialog::FirmwareUpdate_ConfirmationDialog:
            Q_EMIT customDialogFWOnAcceptedSignal();
            break;
        default:
            break;
    }
}

void DeviceAdapter::customDialogClosed() {
    customDialog_.clear();
}

bool DeviceAdapter::isCustomDialogVisible() {
    return !customDialog_.isNull() && customDialog_->isVisible();
}

int DeviceAdapter::hlgShootingTypeCapability(int feature, const QString& device_uuid) {
    if (feature < 0 || feature > 3)
        return Ternary_False;
    const QString uuid = device_uuid.isEmpty() ? currentUuid() : device_uuid;
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    auto it = d_->connectedCameras.constFind(uuid);
    if (it == d_->connectedCameras.cend())
        return Ternary_False;
    return it->hlgTypes[feature] ? Ternary_True : Ternary_False;
}

#define KT_NO_OP_BODY(member)            \
    DeviceAdapter::Ternary DeviceAdapter::member() { \
        return Ternary_True;             \
    }
KT_NO_OP_MEMBERS(KT_NO_OP_BODY)
#undef KT_NO_OP_BODY

DeviceAdapter::Ternary DeviceAdapter::movieConfigQualityCapability(int /*feature*/) {
    return Ternary_True;
}

}  // namespace karvotether
