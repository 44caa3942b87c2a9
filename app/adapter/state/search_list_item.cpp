/*
 * Decodes the library's USB and LAN camera records into the fields of a search-list item. Small
 * helpers first cut the fixed-size texts, and the fill routines build on them and on the serial,
 * MAC and date conversions. Each fill also resets the decoded fields that belong to the other kind
 * of connection, so nothing of a former USB path or LAN address remains. The raw record is stored
 * beside the decoded fields, to be copied out later.
 */
#include "adapter/state/search_list_item.h"

#include <QLocale>
#include <QStringList>

#include <cstring>

namespace karvotether {

namespace {

// A wide text of the library with its stored length, cut at the field and at a NUL.
QString wideText(const char16_t* text, uint32_t length, size_t capacity) {
    // The stored length is never taken beyond the field: a length of 300 with a capacity of 256
    // reads at most 256 units, and a NUL at index 5 shortens the text to 5.
    size_t n = std::min<size_t>(length, capacity);
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == u'\0') {
            n = i;
            break;
        }
    }
    return QString::fromUtf16(text, qsizetype(n));
}

// An 8-bit text with its stored length, cut at the field and at a NUL.
QString byteText(const char* text, uint32_t length, size_t capacity) {
    const size_t n = strnlen(text, std::min<size_t>(length, capacity));
    return QString::fromUtf8(text, qsizetype(n));
}

QString terminatedText(const char* text, size_t capacity) {
    return QString::fromUtf8(text, qsizetype(strnlen(text, capacity)));
}

}  // namespace

PtpipDeviceInfo ptpipInfoFromCopy(const PtpipInfoCopy& copy) {
    PtpipDeviceInfo info;
    // Has to come before the copy, which fills only the first kPtpipInfoCopyBytes bytes; the rest
    // of the record would otherwise be indeterminate.
    std::memset(&info, 0, sizeof info);
    std::memcpy(&info, copy.data(), copy.size());
    return info;
}

PtpipInfoCopy copyOfPtpipInfo(const PtpipDeviceInfo& info) {
    PtpipInfoCopy copy;
    // The array's size sets the amount, so the record must be at least that large, and a field
    // behind that point is lost.
    std::memcpy(copy.data(), &info, copy.size());
    return copy;
}

QString usbSerialFromDevicePath(const QString& path) {
    // Empty parts are kept so that the serial stays at index 2: "usb#vid_1&pid_2#ab12#x" gives
    // "AB12".
    const QStringList parts = path.split(QLatin1Char('#'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return QString();
    return parts[2].toUpper().right(31);
}

QString macAddressFromText(const char* mac, size_t size) {
    QStringList bytes;
    for (size_t i = 0; i < 8; ++i) {
        // Takes character codes, not parsed digits: the text "00:11:22" gives
        // "30:30:3a:31:31:3a:32:32". Bytes beyond a shorter field count as 00, so the result has
        // eight groups whatever the size.
        const uint8_t code = i < size ? uint8_t(mac[i]) : 0;
        bytes.append(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')));
    }
    return bytes.join(QLatin1Char(':'));
}

QDateTime devInfoDateFromText(const QString& date) {
    // The C locale keeps the English day and month names readable under any system language.
    QDateTime at = QLocale::c().toDateTime(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!at.isValid())
        return QDateTime();
    // The quoted GMT is matched as plain text, so the parsed time counts as local. This relabels
    // it without shifting the clock: 10:00:00 stays 10:00:00, now in UTC.
    at.setTimeSpec(Qt::UTC);
    return at;
}

QString ptpipSerial(const PtpipDeviceInfo& info) {
    return byteText(info.serial, info.serialLength, sizeof info.serial);
}

QString ptpipFriendlyName(const PtpipDeviceInfo& info) {
    return byteText(info.friendlyName, info.friendlyNameLength, sizeof info.friendlyName);
}

QString ptpipMacText(const PtpipDeviceInfo& info) {
    return byteText(info.mac, info.macLength, sizeof info.mac);
}

QString ptpipIpText(const PtpipDeviceInfo& info) {
    return terminatedText(info.ipText, sizeof info.ipText);
}

SearchCameraListItemObject::SearchCameraListItemObject(QObject* parent) : QObject(parent) {}

// An unchanged value emits nothing, here and in the next two setters, so a binding that writes the
// value back comes to rest.
void SearchCameraListItemObject::setEnable(bool value) {
    if (enable_ == value)
        return;
    enable_ = value;
    Q_EMIT enableChanged();
}

void SearchCameraListItemObject::setAuthorize(bool value) {
    if (authorize_ == value)
        return;
    authorize_ = value;
    Q_EMIT authorizeChanged();
}

void SearchCameraListItemObject::setCaFilePath(const QString& value) {
    if (caFilePath_ == value)
        return;
    caFilePath_ = value;
    Q_EMIT caFilePathChanged();
}

void SearchCameraListItemObject::setFromUsbDeviceInfo(const UsbDeviceInfo* info,
                                                      const char16_t* devicePath,
                                                      const QString& individualId) {
    if (info == nullptr)
        return;
    usb_ = *info;
    // A null path is stored as an empty one, which then yields an empty serial number.
    devicePath_ = devicePath != nullptr ? std::u16string(devicePath) : std::u16string();
    devicePathText_ = QString::fromStdU16String(devicePath_);
    devIndex_ = int(info->index);
    makerName_ = wideText(info->manufacturer, info->manufacturer_length, 256);
    modelName_ = wideText(info->friendly_name, info->friendly_name_length, 256);
    friendlyName_ = individualId;
    enable_ = true;
    authorize_ = true;
    connectMode_ = CONNECT_USB;
    ip_.clear();
    macAddress_.clear();
    macText_.clear();
    isWlan_ = false;
    // Reads devicePathText_, so the path has to be stored before this.
    serialNo_ = usbSerialFromDevicePath(devicePathText_);
    caFilePath_.clear();
    enableTls_ = false;
    date_ = QDateTime::currentDateTimeUtc();
}

void SearchCameraListItemObject::setFromPtpipDeviceInfo(const PtpipDeviceInfo* info) {
    if (info == nullptr)
        return;
    // Only the shortened copy is kept; the fields below are decoded from the full record while the
    // caller's pointer is at hand.
    ptpip_ = copyOfPtpipInfo(*info);
    const PtpipDeviceInfo& r = *info;
    devIndex_ = int(r.index);
    makerName_ = wideText(r.maker, r.makerLength, 256);
    modelName_ = wideText(r.model, r.modelLength, 256);
    friendlyName_ = ptpipFriendlyName(r);
    // Unlike a USB item, a LAN item starts unchecked and unauthorised, until the setters change
    // that.
    enable_ = false;
    authorize_ = false;
    connectMode_ = CONNECT_LAN;
    ip_ = terminatedText(r.ipText, sizeof r.ipText);
    macAddress_ = macAddressFromText(r.mac, sizeof r.mac);
    macText_ = ptpipMacText(r);
    isWlan_ = r.wireless != 0;
    serialNo_ = ptpipSerial(r);
    caFilePath_ = terminatedText(r.caFile, sizeof r.caFile);
    enableTls_ = r.secure != 0;
    date_ = devInfoDateFromText(terminatedText(r.date, sizeof r.date));
    devicePath_.clear();
    devicePathText_.clear();
}

void SearchCameraListItemObject::refreshFromPtpipDeviceInfo(const PtpipDeviceInfo* info) {
    if (info == nullptr)
        return;
    // The fill below resets both marks to false and overwrites the other three values, so all are
    // saved first: the marks to be put back, the rest to detect changes.
    const bool enabled = enable_;
    const bool authorized = authorize_;
    const QString ip = ip_;
    const int index = devIndex_;
    const bool tls = enableTls_;
    setFromPtpipDeviceInfo(info);
    enable_ = enabled;
    authorize_ = authorized;
    // Signals go out only after the marks are restored, so a slot that reads the item never sees
    // the reset marks.
    if (ip_ != ip)
        Q_EMIT ipChanged();
    if (devIndex_ != index)
        Q_EMIT devIndexChanged();
    if (enableTls_ != tls)
        Q_EMIT enableTlsChanged();
}

void SearchCameraListItemObject::copyUsbDeviceInfo(UsbDeviceInfo* destination) const {
    if (destination != nullptr)
        *destination = usb_;
}

void SearchCameraListItemObject::copyPtpipDeviceInfo(PtpipDeviceInfo* destination) const {
    // Bytes of the destination past the copied part keep what the caller had there. Use
    // ptpipInfoFromCopy when they have to be zero.
    if (destination != nullptr)
        std::memcpy(destination, ptpip_.data(), ptpip_.size());
}

}  // namespace karvotether
