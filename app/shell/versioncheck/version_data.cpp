/*
 * Decides whether a downloaded record is newer than the running program and publishes the result
 * through setters that emit change signals. A check either ends at once, when it is switched off,
 * or starts a download whose finish signal comes back to this object. Choosing a record works on
 * the list filled beforehand, so the records must be in place before applyNewestRecord runs. The
 * completed state is kept in the download manager, not here.
 */
#include "shell/versioncheck/version_data.h"

#include <QDesktopServices>
#include <QUrl>

#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/versioncheck/xml_download_manager.h"

namespace karvotether {

VersionData::VersionData(QObject* parent)
    : QObject(parent), m_manager(new XmlDownloadManager(this)) {
    connect(m_manager, &XmlDownloadManager::downloadFinishedNotify, this,
            &VersionData::downloadFinished);
}

VersionData::~VersionData() = default;

void VersionData::checkStart() {
    ApplicationSettings* settings = globalApplicationSettings();
    // Missing settings count as a check that is switched off.
    if (!settings || settings->versionCheckType() != ApplicationSettings::VerChkType_On) {
        setUpdate_versionUpCheck(false);
        // Without its signal: the dialog waits for the signal and so never appears.
        m_manager->setCompleted(true);
        return;
    }
    m_manager->setVersionData(this);
    m_manager->startDownload(XmlDownloadManager::updateUrl());
}

// Strict parsing rejects malformed text instead of repairing it. A bare host name fails as
// relative, and a plain http address fails the scheme test.
bool VersionData::isOpenableAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && url.scheme() == QLatin1String("https") &&
           !url.host().isEmpty();
}

bool VersionData::openURL() {
    // The address comes from a downloaded document: anything but a web page (a local file, a
    // program, another scheme) is not handed to the desktop.
    if (!isOpenableAddress(m_address))
        return false;
    // Parsed in the same mode as the check above, so the URL opened is the one that was tested.
    // False can therefore mean either a refused address or a desktop that could not open it.
    return QDesktopServices::openUrl(QUrl(m_address, QUrl::StrictMode));
}

int VersionData::compareVersions(const VersionRecord& a, const VersionRecord& b) {
    const int av[] = {a.major, a.minor, a.build, a.revision};
    const int bv[] = {b.major, b.minor, b.build, b.revision};
    for (int i = 0; i < 4; ++i) {
        if (av[i] != bv[i])
            return av[i] < bv[i] ? -1 : 1;
    }
    return 0;
}

VersionRecord VersionData::runningVersion() {
    VersionRecord running;
    const QStringList parts = QString::fromLatin1(kRunningVersion).split(QLatin1Char('.'));
    // With fewer than four parts the record keeps its default values; parts after the fourth are
    // ignored.
    if (parts.size() >= 4) {
        running.major = parts[0].toInt();
        running.minor = parts[1].toInt();
        running.build = parts[2].toInt();
        running.revision = parts[3].toInt();
    }
    return running;
}

int VersionData::chooseRecord(const QList<VersionRecord>& records, const VersionRecord& running) {
    // The greatest version newer than the running one; a later record that is not newer than
    // the one already chosen does not replace it.
    int chosen = -1;
    const VersionRecord* newest = &running;
    for (int i = 0; i < records.size(); ++i) {
        if (compareVersions(records[i], *newest) > 0) {
            newest = &records[i];
            chosen = i;
        }
    }
    return chosen;
}

void VersionData::applyNewestRecord() {
    const int chosen = chooseRecord(m_records, runningVersion());
    // Nothing newer: the published values stay as they were and no signal goes out.
    if (chosen < 0)
        return;
    // A copy, because the setters below emit signals, and a slot that changed the list would leave
    // a reference dangling.
    const VersionRecord record = m_records[chosen];
    setNow_appName(QString::fromLatin1(kApplicationName) + QLatin1Char(' ') +
                   QString::fromLatin1(kRunningVersionName));
    setNow_version(QString::fromLatin1(kRunningVersionName));
    // The member is assigned to itself here; the call is made for its signal.
    setUpdate_applicationName(m_applicationName);
    setUpdate_versionUpCheck(true);
    setUpdate_modelName(record.modelName);
    setUpdate_majorVersion(record.major);
    setUpdate_minorVersion(record.minor);
    setUpdate_buildVersion(record.build);
    setUpdate_revision(record.revision);
    // Recognised text is stored before the signal, so a slot that reads update_importance already
    // sees the new value.
    storeImportanceText(record.importance);
    emit update_importanceChanged(importanceOf(record.importance));
    setUpdate_notice(record.notice);
    setUpdate_address(record.address);
}

// The whole text must match, in either case: "h" is High, while "High" is Undef.
VersionData::VersionImportance VersionData::importanceOf(const QString& text) {
    if (text.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return VersionImportance_High;
    if (text.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        return VersionImportance_Middle;
    if (text.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0)
        return VersionImportance_Low;
    return VersionImportance_Undef;
}

// Unrecognised text leaves the earlier importance in place.
void VersionData::storeImportanceText(const QString& text) {
    if (importanceOf(text) != VersionImportance_Undef)
        m_importance = text;
}

VersionData::VersionImportance VersionData::update_importance() const {
    return importanceOf(m_importance);
}

bool VersionData::update_xmlFileReadCompleted() const {
    return m_manager->completed();
}

// Like the setters below, this signals on each call, even for an unchanged value, so a directly
// connected slot that writes the property back would recurse.
void VersionData::setUpdate_applicationName(const QString& v) {
    m_applicationName = v;
    emit update_applicationNameChanged(v);
}

void VersionData::setUpdate_versionUpCheck(bool v) {
    m_versionUpCheck = v;
    emit update_versionUpCheckChanged(v);
}

void VersionData::setUpdate_modelName(const QString& v) {
    m_modelName = v;
    emit update_modelNameChanged(v);
}

void VersionData::setUpdate_majorVersion(int v) {
    m_majorVersion = v;
    emit update_majorVersionChanged(v);
}

void VersionData::setUpdate_minorVersion(int v) {
    m_minorVersion = v;
    emit update_minorVersionChanged(v);
}

void VersionData::setUpdate_buildVersion(int v) {
    m_buildVersion = v;
    emit update_buildVersionChanged(v);
}

void VersionData::setUpdate_revision(int v) {
    m_revision = v;
    emit update_revisionChanged(v);
}

void VersionData::setUpdate_importance(VersionImportance v) {
    static const char* const texts[] = {"H", "M", "L"};
    // The enum value is the array index, so High, Middle and Low must stay numbered 0, 1 and 2 to
    // match the texts. The range test keeps other values from reading outside the array.
    if (v >= VersionImportance_High && v <= VersionImportance_Low)
        m_importance = QString::fromLatin1(texts[v]);
    emit update_importanceChanged(v);
}

void VersionData::setUpdate_notice(const QString& v) {
    m_notice = v;
    emit update_noticeChanged(v);
}

void VersionData::setUpdate_address(const QString& v) {
    m_address = v;
    emit update_addressChanged(v);
}

void VersionData::setUpdate_xmlFileReadCompleted(bool v) {
    m_manager->setCompleted(v);
    emit update_xmlFileReadCompletedChanged(v);
}

void VersionData::setNow_appName(const QString& v) {
    m_nowAppName = v;
    emit now_appNameChanged(v);
}

void VersionData::setNow_version(const QString& v) {
    m_nowVersion = v;
    emit now_versionChanged(v);
}

void VersionData::downloadFinished() {
    // The manager is updated before the signal, so a slot that asks for the completed state does
    // not get the old one.
    m_manager->setCompleted(true);
    emit update_xmlFileReadCompletedChanged(true);
}

}  // namespace karvotether
