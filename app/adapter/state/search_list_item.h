// SearchCameraListItemObject: one camera of the search list (DeviceAdapter::searchList), as the
// search window shows it and the connect paths read it. Items live on the GUI thread: they are
// made, changed and released there only (the search threads hand over SearchEntry records).
//
// The fill routines write the fields and emit nothing; only the three setters emit.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <krvptpif.h>

#include <array>
#include <cstdint>
#include <string>

namespace karvotether {

// The part of a found LAN camera's record the application keeps (index to Wi-Fi flag).
constexpr size_t kPtpipInfoCopyBytes = 2384;
using PtpipInfoCopy = std::array<uint8_t, kPtpipInfoCopyBytes>;

// The copy as a whole record; the fields after the copied part are zero.
PtpipDeviceInfo ptpipInfoFromCopy(const PtpipInfoCopy& copy);
PtpipInfoCopy copyOfPtpipInfo(const PtpipDeviceInfo& info);

// The serial number in a USB device path "<instance>#vid_xxxx&pid_xxxx#<serial>[#...]": the
// third "#"-separated part (empty parts count), upper-cased, its last 31 characters; empty when
// the path has fewer than three parts.
QString usbSerialFromDevicePath(const QString& path);
// The codes of the first eight bytes of a MAC-address text, as two lower-case hexadecimal
// digits each, joined by ":".
QString macAddressFromText(const char* mac, size_t size);
// The Date header of a camera's description reply ("ddd, dd MMM yyyy HH:mm:ss 'GMT'", English
// names) as UTC; invalid when it does not parse.
QDateTime devInfoDateFromText(const QString& date);
// The readable texts of a found LAN camera's record.
QString ptpipSerial(const PtpipDeviceInfo& info);
QString ptpipFriendlyName(const PtpipDeviceInfo& info);
QString ptpipMacText(const PtpipDeviceInfo& info);
QString ptpipIpText(const PtpipDeviceInfo& info);

// What a search thread hands to the GUI thread for one camera: the library's record and what
// the lister decided. Plain data, copied freely.
struct SearchEntry {
    bool lan = false;
    UsbDeviceInfo usb{};
    std::u16string devicePath;  // USB
    QString individualId;       // USB
    PtpipInfoCopy ptpip{};      // LAN
    QString caFilePath;         // LAN with TLS
    bool enable = true;
    bool authorize = true;
    // LAN: whether the find may be given its serial's saved password (see
    // SearchCameraListItemObject::verified).
    bool verified = true;
    // LAN: listed only while a camera connected through this library entry is connected (the
    // library's report of the cameras it holds).
    bool connectedOnly = false;
    // The search it was found in: an earlier search's find is not listed.
    unsigned round = 0;
};

class SearchCameraListItemObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchCameraListItemObject)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(int devIndex READ devIndex NOTIFY devIndexChanged)
    Q_PROPERTY(QString devMakerName READ devMakerName NOTIFY devMakerNameChanged)
    Q_PROPERTY(QString devModelName READ devModelName NOTIFY devModelNameChanged)
    Q_PROPERTY(QString devFrlyName READ devFrlyName NOTIFY devFrlyNameChanged)
    Q_PROPERTY(bool enable READ enable WRITE setEnable NOTIFY enableChanged)
    Q_PROPERTY(bool authorize READ authorize WRITE setAuthorize NOTIFY authorizeChanged)
    Q_PROPERTY(ConnectMode connectMode READ connectMode NOTIFY connectModeChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(bool isWlan READ isWlan NOTIFY isWlanChanged)
    Q_PROPERTY(QString devSerialNo READ devSerialNo NOTIFY devSerialNoChanged)
    Q_PROPERTY(QString caFilePath READ caFilePath WRITE setCaFilePath NOTIFY caFilePathChanged)
    Q_PROPERTY(bool enableTls READ enableTls NOTIFY enableTlsChanged)
    Q_PROPERTY(QDateTime getDevInfoDateUTC READ getDevInfoDateUTC NOTIFY getDevInfoDateUTCChanged)

public:
    enum ConnectMode { CONNECT_USB = 0, CONNECT_LAN = 1 };
    Q_ENUM(ConnectMode)

    explicit SearchCameraListItemObject(QObject* parent = nullptr);

    int devIndex() const { return devIndex_; }
    QString devMakerName() const { return makerName_; }
    QString devModelName() const { return modelName_; }
    QString devFrlyName() const { return friendlyName_; }
    bool enable() const { return enable_; }
    bool authorize() const { return authorize_; }
    ConnectMode connectMode() const { return connectMode_; }
    QString ip() const { return ip_; }
    QString macAddress() const { return macAddress_; }
    bool isWlan() const { return isWlan_; }
    QString devSerialNo() const { return serialNo_; }
    QString caFilePath() const { return caFilePath_; }
    bool enableTls() const { return enableTls_; }
    QDateTime getDevInfoDateUTC() const { return date_; }

    void setEnable(bool value);
    void setAuthorize(bool value);
    void setCaFilePath(const QString& value);

    // Fill the item; a null record leaves it unchanged. `devicePath` is NUL-terminated.
    void setFromUsbDeviceInfo(const UsbDeviceInfo* info, const char16_t* devicePath,
                              const QString& individualId);
    void setFromPtpipDeviceInfo(const PtpipDeviceInfo* info);
    // The record of the same library entry heard again: the check marks stay as the user left
    // them.
    void refreshFromPtpipDeviceInfo(const PtpipDeviceInfo* info);
    // Copy the stored record out; nothing for a null destination. The LAN copy writes the
    // first kPtpipInfoCopyBytes bytes only.
    void copyUsbDeviceInfo(UsbDeviceInfo* destination) const;
    void copyPtpipDeviceInfo(PtpipDeviceInfo* destination) const;
    const PtpipInfoCopy& ptpipInfoCopy() const { return ptpip_; }
    // The stored wide path (USB), NUL-terminated; owned by the item.
    const char16_t* devicePath() const { return devicePath_.c_str(); }
    const std::u16string& devicePathWide() const { return devicePath_; }
    QString devicePathText() const { return devicePathText_; }
    QString macText() const { return macText_; }
    // The name the connect notices use: the friendly name, else the model name.
    QString noticeName() const { return friendlyName_.isEmpty() ? modelName_ : friendlyName_; }
    // A LAN find that is not verified claims the serial of a camera paired over TLS without
    // proving it (plain, or another certificate than the pin): it is listed as unauthorised and
    // is never given that camera's saved password. USB items and other finds are verified.
    bool verified() const { return verified_; }
    void setVerified(bool value) { verified_ = value; }

Q_SIGNALS:
    void devIndexChanged();
    void devMakerNameChanged();
    void devModelNameChanged();
    void devFrlyNameChanged();
    void enableChanged();
    void authorizeChanged();
    void connectModeChanged();
    void ipChanged();
    void macAddressChanged();
    void isWlanChanged();
    void devSerialNoChanged();
    void caFilePathChanged();
    void enableTlsChanged();
    void getDevInfoDateUTCChanged();

private:
    int devIndex_ = 0;
    QString makerName_;
    QString modelName_;
    QString friendlyName_;
    bool enable_ = false;
    bool authorize_ = false;
    ConnectMode connectMode_ = CONNECT_USB;
    QString ip_;
    QString macAddress_;
    bool isWlan_ = false;
    QString serialNo_;
    QString caFilePath_;
    bool enableTls_ = false;
    QDateTime date_;
    bool verified_ = true;

    UsbDeviceInfo usb_{};
    PtpipInfoCopy ptpip_{};
    std::u16string devicePath_;
    QString devicePathText_;
    QString macText_;
};

}  // namespace karvotether
