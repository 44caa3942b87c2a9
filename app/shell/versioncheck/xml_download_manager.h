#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QUrl>

class QNetworkReply;

namespace karvotether {

class VersionData;

// Fetches the update document over HTTPS (TLS 1.2 or later, verified peer, no weak ciphers),
// reads it in memory into its VersionData and reports the end of the check, whatever its
// outcome, with downloadFinishedNotify().
class XmlDownloadManager : public QObject {
    Q_OBJECT
public:
    // Redirects are followed only to https, at most this many times per check.
    static constexpr int kMaxRedirects = 5;

    explicit XmlDownloadManager(QObject* parent = nullptr);

    void setVersionData(VersionData* data) { m_versionData = data; }
    // Names the environment variable that, when set, replaces the catalogue's address.
    static constexpr const char* kUpdateUrlVariable = "KARVOTETHER_UPDATE_URL";
    // The update address of the current language: the translation of "URL", unless the
    // environment names another.
    static QUrl updateUrl();
    // Starts a check of `url`; anything but an absolute https address ends it at once.
    void startDownload(const QUrl& url);
    // Reads an update document into `data` and announces the record chosen.
    static void readDocument(const QByteArray& document, VersionData* data);

    bool completed() const { return m_completed; }
    void setCompleted(bool v) { m_completed = v; }
    QNetworkAccessManager* networkAccessManager() { return &m_network; }

signals:
    void downloadFinishedNotify();

public slots:
    void downloadFinished(QNetworkReply* reply);
    void sslErrors(const QList<QSslError>& errors);

private:
    bool request(const QUrl& url);
    void finish();

    QNetworkAccessManager m_network;
    VersionData* m_versionData = nullptr;  // borrowed; the owner of this manager
    bool m_completed = false;
    int m_redirects = 0;
};

}  // namespace karvotether
