/*
 * Converts camera and password texts into keys, file names and fixed buffers, and narrows file
 * permissions. The functions work independently of each other; only restrictToOwner touches the
 * file system.
 */
#include "adapter/state/lan_security.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

#include "shell/security/password_scrambler.h"

namespace karvotether {

quint32 encryptionKeyFromMac(const QString& macText) {
    return scrambler::keyFromString(macText, 8);
}

QString certificateFileNameForSerial(const QString& serialNo) {
    if (serialNo.isEmpty())
        return QString();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    // The serial becomes part of a file name, so a path separator must not get through: "AB-12"
    // gives "AB-12.cer", while "A/B" takes the digest name below, 75 characters long.
    if (!serialNo.startsWith(QLatin1Char('.')) && plain.match(serialNo).hasMatch())
        return serialNo + QStringLiteral(".cer");
    const QByteArray digest =
        QCryptographicHash::hash(serialNo.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("sha256-") + QString::fromLatin1(digest) + QStringLiteral(".cer");
}

PasswordBuffer passwordBuffer(const QString& password) {
    PasswordBuffer buffer{};
    const QByteArray utf8 = password.toUtf8();
    // The limit counts bytes, not characters. A password of 300 bytes is cut to 255, and the last
    // byte stays zero as the terminator.
    std::memcpy(buffer.data(), utf8.constData(), size_t(qMin<qsizetype>(utf8.size(), 255)));
    return buffer;
}

bool restrictToOwner(const QString& filePath) {
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    const auto ownerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                             QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const auto ownerFile =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QFile::setPermissions(folder, ownerFolder);
    if (file.exists())
        QFile::setPermissions(filePath, ownerFile);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    // The results of setPermissions are ignored; the modes read back decide. A file that does not
    // exist yet passes, so the folder's mode alone counts then.
    const bool folderOk = (QFile::permissions(folder) & others) == 0;
    const bool fileOk = !QFile::exists(filePath) || (QFile::permissions(filePath) & others) == 0;
    return folderOk && fileOk;
}

}  // namespace karvotether
