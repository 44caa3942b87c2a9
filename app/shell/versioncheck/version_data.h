#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>

namespace karvotether {

class XmlDownloadManager;

// One release entry (one `model` element) of the update document.
struct VersionRecord {
    QString modelName;
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
    QString importance;
    QString notice;
    QString address;
    QString spare1;
    QString spare2;
};

// The running version. Keep in step with Utilities' version strings.
inline constexpr char kRunningVersion[] = "2.12.0.5";
inline constexpr char kRunningVersionName[] = "2.12";
inline constexpr char kApplicationName[] = "KARVO Zareru";

// The result of the start-up version check, published as "versionData". The download manager
// fills it; the version-up dialog reads it. GUI thread only.
class VersionData : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VersionData)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(QString update_applicationName READ update_applicationName WRITE
                   setUpdate_applicationName NOTIFY update_applicationNameChanged)
    Q_PROPERTY(bool update_versionUpCheck READ update_versionUpCheck WRITE setUpdate_versionUpCheck
                   NOTIFY update_versionUpCheckChanged)
    Q_PROPERTY(QString update_modelName READ update_modelName WRITE setUpdate_modelName NOTIFY
                   update_modelNameChanged)
    Q_PROPERTY(int update_majorVersion READ update_majorVersion WRITE setUpdate_majorVersion NOTIFY
                   update_majorVersionChanged)
    Q_PROPERTY(int update_minorVersion READ update_minorVersion WRITE setUpdate_minorVersion NOTIFY
                   update_minorVersionChanged)
    Q_PROPERTY(int update_buildVersion READ update_buildVersion WRITE setUpdate_buildVersion NOTIFY
                   update_buildVersionChanged)
    Q_PROPERTY(int update_revision READ update_revision WRITE setUpdate_revision NOTIFY
                   update_revisionChanged)
    Q_PROPERTY(VersionImportance update_importance READ update_importance WRITE setUpdate_importance
                   NOTIFY update_importanceChanged)
    Q_PROPERTY(
        QString update_notice READ update_notice WRITE setUpdate_notice NOTIFY update_noticeChanged)
    Q_PROPERTY(QString update_address READ update_address WRITE setUpdate_address NOTIFY
                   update_addressChanged)
    Q_PROPERTY(bool update_xmlFileReadCompleted READ update_xmlFileReadCompleted WRITE
                   setUpdate_xmlFileReadCompleted NOTIFY update_xmlFileReadCompletedChanged)
    Q_PROPERTY(QString now_appName READ now_appName WRITE setNow_appName NOTIFY now_appNameChanged)
    Q_PROPERTY(QString now_version READ now_version WRITE setNow_version NOTIFY now_versionChanged)

public:
    enum VersionImportance {
        VersionImportance_Undef = -1,
        VersionImportance_High = 0,
        VersionImportance_Middle = 1,
        VersionImportance_Low = 2,
        VersionImportance_Num = 3,
    };
    Q_ENUM(VersionImportance)

    explicit VersionData(QObject* parent = nullptr);
    ~VersionData() override;

    // Starts the check unless the preference switches it off (then nothing is sent, and the
    // completed flag is set without its signal, so the dialog never shows).
    Q_INVOKABLE void checkStart();
    // Opens the chosen record's address with the desktop's handler: only an absolute https
    // address with a host is opened. True when it was handed on.
    Q_INVOKABLE bool openURL();

    // True when the address is one that openURL() hands to the desktop.
    static bool isOpenableAddress(const QString& address);
    // -1, 0 or 1 as version a is older than, the same as or newer than b.
    static int compareVersions(const VersionRecord& a, const VersionRecord& b);
    // The record to offer: the newest one that is newer than `running`, or -1.
    static int chooseRecord(const QList<VersionRecord>& records, const VersionRecord& running);
    static VersionRecord runningVersion();

    // Records read so far, in document order; the handler appends to them.
    QList<VersionRecord>& records() { return m_records; }
    XmlDownloadManager* downloadManager() const { return m_manager; }

    // Announces the chosen record (or nothing when no record is newer); called by the manager
    // after the document has been read.
    void applyNewestRecord();

    QString update_applicationName() const { return m_applicationName; }
    bool update_versionUpCheck() const { return m_versionUpCheck; }
    QString update_modelName() const { return m_modelName; }
    int update_majorVersion() const { return m_majorVersion; }
    int update_minorVersion() const { return m_minorVersion; }
    int update_buildVersion() const { return m_buildVersion; }
    int update_revision() const { return m_revision; }
    VersionImportance update_importance() const;
    QString update_notice() const { return m_notice; }
    QString update_address() const { return m_address; }
    bool update_xmlFileReadCompleted() const;
    QString now_appName() const { return m_nowAppName; }
    QString now_version() const { return m_nowVersion; }

    // Stores the document's product name without a signal (the handler does this).
    void storeApplicationName(const QString& name) { m_applicationName = name; }
    // Stores an importance text only when it is one of H, M, L (any case).
    void storeImportanceText(const QString& text);

public slots:
    // Write accessors: store and signal without comparing.
    void setUpdate_applicationName(const QString& v);
    void setUpdate_versionUpCheck(bool v);
    void setUpdate_modelName(const QString& v);
    void setUpdate_majorVersion(int v);
    void setUpdate_minorVersion(int v);
    void setUpdate_buildVersion(int v);
    void setUpdate_revision(int v);
    void setUpdate_importance(VersionImportance v);
    void setUpdate_notice(const QString& v);
    void setUpdate_address(const QString& v);
    void setUpdate_xmlFileReadCompleted(bool v);
    void setNow_appName(const QString& v);
    void setNow_version(const QString& v);
    void downloadFinished();

signals:
    void update_applicationNameChanged(QString value);
    void update_versionUpCheckChanged(bool value);
    void update_modelNameChanged(QString value);
    void update_majorVersionChanged(int value);
    void update_minorVersionChanged(int value);
    void update_buildVersionChanged(int value);
    void update_revisionChanged(int value);
    void update_importanceChanged(int value);
    void update_noticeChanged(QString value);
    void update_addressChanged(QString value);
    void update_xmlFileReadCompletedChanged(bool value);
    void now_appNameChanged(QString value);
    void now_versionChanged(QString value);

private:
    static VersionImportance importanceOf(const QString& text);

    QList<VersionRecord> m_records;
    QString m_applicationName;
    bool m_versionUpCheck = false;
    QString m_modelName;
    int m_majorVersion = 0;
    int m_minorVersion = 0;
    int m_buildVersion = 0;
    int m_revision = 0;
    QString m_importance;  // "H", "M" or "L"
    QString m_notice;
    QString m_address;
    QString m_nowAppName;
    QString m_nowVersion;
    XmlDownloadManager* m_manager;  // child
};

}  // namespace karvotether
