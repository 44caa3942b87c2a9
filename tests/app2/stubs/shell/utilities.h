#pragma once
// Temporary stand-in for Utilities (until the shell lands): what the dialogs and QML use.
#include <QObject>
#include <QString>
namespace karvotether {
class Utilities : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString getFontFamily() { return m_family; }
    Q_INVOKABLE void setFontFamily(QString f) { m_family = f; }
    Q_INVOKABLE bool isMac() { return false; }
    Q_INVOKABLE QString getEncryptedData(QString data, ulong key);

private:
    QString m_family = QStringLiteral("DejaVu Sans");
};
}  // namespace karvotether
