// The pure parts of LAN passwords and certificates: the password-error record, the camera's
// scrambling key from its MAC-address text, the certificate file name from its serial number,
// the password buffers handed to the library, and the owner-only rule of the password store.
#pragma once

#include <QString>

#include <array>

namespace karvotether {

// One password error the library reported for a found LAN camera (PTP/IP callback 5).
struct EnhanceSecurityError {
    int errorType = 0;  // 2 the camera has no password yet, 3 the password was refused
    int devIndex = 0;   // the found camera's index
    quint32 encryptionKey = 0;
    QString friendlyName;
    QString serialNo;
    // The host shows another certificate than the paired camera: its password makes it the pin.
    bool replacesPin = false;
};

// The last eight characters of the MAC-address text read as hexadecimal; 0 when they are not
// hexadecimal digits (a text with separators, say).
quint32 encryptionKeyFromMac(const QString& macText);

// The certificate file of the camera with this serial number: the serial itself plus ".cer"
// when it is made of [A-Za-z0-9._-] only, does not begin with a dot and has at most 64
// characters, else "sha256-" and the hexadecimal SHA-256 digest of its UTF-8 bytes plus ".cer".
// Empty for an empty serial: such a camera gets no file. Never derived from a friendly name,
// which the network hands in and two cameras may share.
QString certificateFileNameForSerial(const QString& serialNo);

// A password as the library takes it: its UTF-8 bytes, at most 255, in a zeroed buffer of 256.
using PasswordBuffer = std::array<char, 256>;
PasswordBuffer passwordBuffer(const QString& password);

// The password store is readable by its owner only: the file 0600, its folder 0700. Applies
// the modes and checks them; false when they could not be made so.
bool restrictToOwner(const QString& filePath);

}  // namespace karvotether
