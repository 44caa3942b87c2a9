/*
 * Runs one update check from address to announced record. The address is tested before each
 * request sent from here, the reply comes back asynchronously through the network manager's
 * finished signal, and its body is parsed straight into the version data, which then picks the
 * record to offer. A 301 that reaches the reply handler loops back into a new request, counted by
 * a per-check counter. Each path ends in the same closing signal, so a listener learns that the
 * check is over but not how it went.
 */
#include "shell/versioncheck/xml_download_manager.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QXmlInputSource>
#include <QXmlSimpleReader>
#include <cstdio>

#include "shell/versioncheck/version_check_handler.h"
#include "shell/versioncheck/version_data.h"

namespace karvotether {

namespace {

bool isHttps(const QUrl& url) {
    return url.isValid() && !url.isRelative() && url.scheme() == QLatin1String("https") &&
           !url.host().isEmpty();
}

QList<QSslCipher> strongCiphers() {
    // Matched as substrings, so the trailing hyphen matters: "DH-" drops ECDH-RSA-AES128-SHA but
    // keeps ECDHE-RSA-AES128-SHA, where an E follows the H.
    static const char* const weak[] = {"DH-",  "EDH-", "ECDH-", "DES-",  "3DES-",
                                       "RC4-", "-MD5", "IDEA-", "NULL-", "SEED-"};
    QList<QSslCipher> kept;
    const QList<QSslCipher> supported = QSslConfiguration::supportedCiphers();
    for (const QSslCipher& cipher : supported) {
        if (cipher.protocol() == QSsl::UnknownProtocol)
            continue;
        bool keep = true;
        for (const char* name : weak) {
            if (cipher.name().contains(QLatin1String(name), Qt::CaseSensitive)) {
                keep = false;
                break;
            }
        }
        if (keep)
            kept.append(cipher);
    }
    return kept;
}

}  // namespace

XmlDownloadManager::XmlDownloadManager(QObject* parent) : QObject(parent) {
    // Connected to the manager, not to each reply, so redirect requests need no connection of
    // their own.
    connect(&m_network, &QNetworkAccessManager::finished, this,
            &XmlDownloadManager::downloadFinished);
}

QUrl XmlDownloadManager::updateUrl() {
    // Demos and tests point the check at a server of their own, so that no run of them looks
    // up the maker's host; the address goes through the same https-only check as the
    // catalogue's.
    const QString local = qEnvironmentVariable(kUpdateUrlVariable);
    if (!local.isEmpty())
        return QUrl(local, QUrl::StrictMode);
    // Without a translation this yields the text "URL" itself, a relative address, which request()
    // refuses.
    return QUrl(QCoreApplication::translate("karvotether::XmlDownloadManager", "URL"));
}

void XmlDownloadManager::startDownload(const QUrl& url) {
    // Reset here and not in request(), which redirects also go through; there the limit would
    // never be reached.
    m_redirects = 0;
    // A refused address ends the check before this call returns, so listeners must be connected
    // beforehand.
    if (!request(url))
        finish();
}

bool XmlDownloadManager::request(const QUrl& url) {
    if (!isHttps(url)) {
        std::fprintf(stderr, "Download of %s failed: %s\n", url.toEncoded().constData(),
                     "not an https address");
        return false;
    }
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(kMaxRedirects);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // A copy: the stricter settings apply to this request and leave the application's default
    // alone.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::AutoVerifyPeer);
    tls.setCiphers(strongCiphers());
    req.setSslConfiguration(tls);

    QNetworkReply* reply = m_network.get(req);
    connect(reply, &QNetworkReply::sslErrors, this, &XmlDownloadManager::sslErrors);
    return true;
}

void XmlDownloadManager::sslErrors(const QList<QSslError>& errors) {
    // Reported, never ignored: the request fails.
    for (const QSslError& error : errors)
        std::fprintf(stderr, "SSL error: %s\n", qPrintable(error.errorString()));
}

void XmlDownloadManager::downloadFinished(QNetworkReply* reply) {
    // Deletion waits for the event loop, so the reply stays usable below.
    reply->deleteLater();
    const QUrl url = reply->url();
    if (reply->error() != QNetworkReply::NoError) {
        std::fprintf(stderr, "Download of %s failed: %s\n", url.toEncoded().constData(),
                     qPrintable(reply->errorString()));
        finish();
        return;
    }
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 301) {
        // A redirect the network layer did not follow: again only to https, and only so often.
        const QUrl target =
            url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        // Counts before asking: the fifth redirect is still requested, the sixth is not. A refused
        // target has already been reported by request(), hence the separate test for the message.
        if (++m_redirects <= kMaxRedirects && request(target))
            return;
        if (m_redirects > kMaxRedirects)
            std::fprintf(stderr, "Download of %s failed: %s\n", url.toEncoded().constData(),
                         "too many redirects");
        finish();
        return;
    }
    // The document is read in memory: no file is written, and the working folder stays.
    readDocument(reply->readAll(), m_versionData);
    finish();
}

void XmlDownloadManager::readDocument(const QByteArray& document, VersionData* data) {
    if (!data)
        return;
    VersionCheckHandler handler(data);
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    QXmlInputSource source;
    source.setData(document);
    // What was read before an error stays.
    reader.parse(&source);
    // Must follow the parse, as it chooses among the records gathered there.
    data->applyNewestRecord();
}

void XmlDownloadManager::finish() {
    emit downloadFinishedNotify();
}

}  // namespace karvotether
