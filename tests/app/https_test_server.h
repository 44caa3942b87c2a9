/*
 * Lets a test exercise a real TLS client without outside network access. makeTestCertificate
 * builds a key and certificate in memory, and the test hands them to HttpsTestServer, which
 * listens as soon as it is constructed. Replies registered with route are looked up when a request
 * arrives, so they can be added or replaced while the server runs. Connections are served through
 * Qt signals, so the owning thread needs a running event loop.
 */
#pragma once
// A small HTTPS server on 127.0.0.1 for the version check, with a self-signed certificate made
// at run time. Routes answer GET requests by path; every connection serves one request.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <memory>

namespace karvotether::test {

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
};

inline QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    // The BIO keeps ownership of data; QByteArray copies it, so the result outlives BIO_free.
    const long len = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(len));
}

// A self-signed certificate for 127.0.0.1 and localhost, usable as its own CA.
inline TestCertificate makeTestCertificate() {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Backdated by an hour so that a small clock difference does not make the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is a copy of the name, so the CN must be added before this call.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    const std::pair<int, const char*> extensions[] = {
        {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign"},
    };
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // The certificate takes its own copy, so ext is still freed here.
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers every field above, so signing comes last.
    X509_sign(x, pkey, EVP_sha256());

    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, x);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    TestCertificate out{QSslCertificate(bioBytes(certBio), QSsl::Pem),
                        QSslKey(bioBytes(keyBio), QSsl::Ec, QSsl::Pem)};
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(x);
    EVP_PKEY_free(pkey);
    return out;
}

class HttpsTestServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray headers;  // extra header lines, each ending in \r\n
        QByteArray body;
    };

    explicit HttpsTestServer(const TestCertificate& cert) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(cert.certificate);
        conf.setPrivateKey(cert.key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(conf);
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this]() {
            while (QSslSocket* s = static_cast<QSslSocket*>(m_server.nextPendingConnection()))
                serve(s);
        });
        // Port 0 lets the system pick a free port; port() reports it.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
    }
    void route(const QByteArray& path, Reply reply) { m_routes[path] = std::move(reply); }
    int requests() const { return m_requests; }

private:
    void serve(QSslSocket* s) {
        // A request may arrive in several pieces; the buffer is shared across readyRead calls
        // until the blank line ending the headers.
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QSslSocket::readyRead, s, [this, s, buffer]() {
            buffer->append(s->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            ++m_requests;
            // "GET /v.xml HTTP/1.1" splits at spaces, so element 1 is "/v.xml"; a query string
            // stays part of the key.
            const QByteArray path = buffer->split(' ').value(1);
            const Reply r = m_routes.value(path, Reply{404, {}, "not here"});
            QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\n";
            out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
            out += "Content-Type: application/xml\r\nConnection: close\r\n" + r.headers + "\r\n";
            out += r.body;
            s->write(out);
            // Closes only after the pending reply is written; disconnected then deletes the
            // socket.
            s->disconnectFromHost();
        });
    }

    QSslServer m_server;
    QMap<QByteArray, Reply> m_routes;
    int m_requests = 0;
};

}  // namespace karvotether::test
