/*
 * Tests the update check in two ways: XML goes straight to XmlDownloadManager::readDocument and
 * the filled VersionData is examined, or a whole check runs from checkStart against a local HTTPS
 * server. In a whole check the address comes from the text "URL", which a translator answers, or
 * from an environment variable that wins over it. The fixture changes process-wide state (global
 * settings, translator, environment, default TLS configuration), so what SetUp or a test body
 * changes there has to be undone in TearDown. A test that expects a download to succeed sets its
 * route and calls trustServer before check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>
#include <cstdio>

#include "https_test_server.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "shell/versioncheck/version_data.h"
#include "shell/versioncheck/xml_download_manager.h"

using karvotether::ApplicationSettings;
using karvotether::VersionData;
using karvotether::XmlDownloadManager;
using karvotether::test::HttpsTestServer;

namespace {

QByteArray record(const char* major, const char* minor, const char* build = "0",
                  const char* revision = "0", const char* importance = "H",
                  const char* address = "https://dl.karvo.invalid/new") {
    return QByteArray("<model name=\"KZ\"><major>") + major + "</major><minor>" + minor +
           "</minor><build>" + build + "</build><revision>" + revision + "</revision><importance>" +
           importance + "</importance><notice>n</notice><address>" + address + "</address></model>";
}

// The records are inserted as they are, which lets a case pass several, none at all, or a broken
// fragment.
QByteArray document(const QByteArray& records) {
    return "<?xml version=\"1.0\"?><update><productName>KARVO Zareru</productName>" + records +
           "</update>";
}

// Routes "URL" of the download manager to the test server, as a catalogue does.
class UrlTranslator : public QTranslator {
public:
    QString url;
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Both the context and the source must match. For other texts the null string returned
        // below tells Qt to go on to the next translator and at last to the source text.
        if (qstrcmp(context, "karvotether::XmlDownloadManager") == 0 && qstrcmp(source, "URL") == 0)
            return url;
        return QString();
    }
    // A QTranslator without a loaded catalogue counts as empty, and installTranslator then reports
    // failure. This one answers from code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

// Collects what the process writes to its standard error stream meanwhile.
class StderrCapture {
public:
    // Works on the file descriptor, so output from Qt and from C stdio is caught alike. The flush
    // comes before the switch so that text buffered earlier still reaches the real stream, and the
    // file has to be open before its handle is asked for.
    StderrCapture() {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    // Puts the real stream back and returns the text caught. It closes the saved descriptor, so
    // call it once per capture. The flush must precede dup2, or text still buffered would land in
    // the real stream and be missing from the result.
    QString finish() {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        // The duplicated descriptor shares its offset with the file, which now stands behind the
        // last write; reading has to begin at the start again.
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Every scheme the desktop might be asked to open lands here instead.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to remain a slot with this name, because setUrlHandler looks it up by the string "open".
    void open(const QUrl& url) { opened.append(url); }
};

// Each test gets a fresh fixture, but the objects it registers with the process outlive no test:
// TearDown unregisters them before the members are destroyed.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preference lives in the store, which the cases of one process share.
        settings.setVersionCheckType(ApplicationSettings::VerChkType_On);
        karvotether::setGlobalApplicationSettings(&settings);
        // A variable inherited from the shell would take the place of the translator's address and
        // send the checks elsewhere.
        qunsetenv(XmlDownloadManager::kUpdateUrlVariable);
        QCoreApplication::installTranslator(&translator);
    }
    // Takes back what SetUp and trustServer did. Without the TLS restore a certificate trusted in
    // one test would remain trusted in later ones, and the global settings pointer would point to
    // a destroyed member.
    void TearDown() override {
        qunsetenv(XmlDownloadManager::kUpdateUrlVariable);
        QCoreApplication::removeTranslator(&translator);
        karvotether::setGlobalApplicationSettings(nullptr);
        QSslConfiguration::setDefaultConfiguration(savedTls);
    }
    // Makes the test certificate a trusted authority for connections that use the default
    // configuration. defaultConfiguration returns a copy, so the change counts only after it is
    // set back. Call it before check.
    void trustServer() {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(cert.certificate);
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    // Runs one check to its end.
    void check(VersionData& data) {
        // The spy must exist before checkStart, because a refused address may end the check before
        // that call returns.
        QSignalSpy done(&data, &VersionData::update_xmlFileReadCompletedChanged);
        data.checkStart();
        // The count is looked at first, since wait would sit out its ten seconds for a signal that
        // has already come. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(done.count() == 1 || done.wait(10000));
        EXPECT_TRUE(data.update_xmlFileReadCompleted());
    }

    ApplicationSettings settings;
    UrlTranslator translator;
    // Taken when the fixture is built, before a test body can call trustServer, so it holds the
    // configuration to return to.
    QSslConfiguration savedTls = QSslConfiguration::defaultConfiguration();
    // Must stay declared above server, which is built from it; members are initialised in the
    // order of declaration.
    karvotether::test::TestCertificate cert = karvotether::test::makeTestCertificate();
    HttpsTestServer server{cert};
};

}  // namespace

TEST(VersionCheckHandler, ChoosesTheNewestNewerRecord) {
    struct Case {
        const char* name;
        QByteArray records;
        bool offered;
        int major, minor, build, revision;
    };
    // With 2.13, 3.1 and 2.20 in one document, 3.1 is expected. A major such as "x3" makes its
    // record lose even with minor 99, and a valid 2.12.1 beside an "abc" record is still offered.
    // A syntax error after a complete record does not discard that record.
    const Case cases[] = {
        {"same version", record("2", "12", "0", "5"), false, 0, 0, 0, 0},
        {"newer build", record("2", "12", "0", "6"), true, 2, 12, 0, 6},
        {"newer minor", record("2", "13"), true, 2, 13, 0, 0},
        {"only older", record("1", "0"), false, 0, 0, 0, 0},
        {"ascending", record("1", "0") + record("3", "0"), true, 3, 0, 0, 0},
        {"ascending newer", record("2", "13") + record("2", "14"), true, 2, 14, 0, 0},
        {"descending", record("2", "14") + record("1", "0"), true, 2, 14, 0, 0},
        {"newest in the middle", record("2", "13") + record("3", "1") + record("2", "20"), true, 3,
         1, 0, 0},
        {"non-numeric major", record("x3", "99"), false, 0, 0, 0, 0},
        {"non-numeric major, newer minor", record("2", "12", "1") + record("abc", "1"), true, 2, 12,
         1, 0},
        {"no records", QByteArray(), false, 0, 0, 0, 0},
        {"malformed after a record", record("2", "13") + "<model><major>9</ma", true, 2, 13, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionData data;
        QSignalSpy offered(&data, &VersionData::update_versionUpCheckChanged);
        XmlDownloadManager::readDocument(document(c.records), &data);
        EXPECT_EQ(data.update_versionUpCheck(), c.offered);
        // When nothing newer is found the signal must not come at all, not even with false.
        EXPECT_EQ(offered.count(), c.offered ? 1 : 0);
        if (!c.offered)
            continue;
        EXPECT_EQ(data.update_majorVersion(), c.major);
        EXPECT_EQ(data.update_minorVersion(), c.minor);
        EXPECT_EQ(data.update_buildVersion(), c.build);
        EXPECT_EQ(data.update_revision(), c.revision);
        // The display forms carry just major and minor, although the comparison above also tells
        // builds and revisions apart.
        EXPECT_EQ(data.now_appName(), "KARVO Zareru 2.12");
        EXPECT_EQ(data.now_version(), "2.12");
        EXPECT_EQ(data.update_applicationName(), "KARVO Zareru");
        EXPECT_EQ(data.update_modelName(), "KZ");
    }
}

// One letter in either case is accepted. Anything else gives -1, including the empty text and
// "HM", which must not pass for its first letter.
TEST(VersionCheckHandler, ImportanceLetters) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"H", 0}, {"h", 0},  {"M", 1}, {"m", 1},  {"L", 2},
                          {"l", 2}, {"X", -1}, {"", -1}, {"HM", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VersionData data;
        QSignalSpy spy(&data, &VersionData::update_importanceChanged);
        XmlDownloadManager::readDocument(document(record("3", "0", "0", "0", c.text)), &data);
        EXPECT_EQ(int(data.update_importance()), c.expected);
        // The signal is due once even for an unknown letter, so a listener hears of -1 too. The
        // ASSERT also guards the at(0) below.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.expected);
    }
}

TEST(VersionCheckHandler, AnnouncesInTheFixedOrder) {
    VersionData data;
    std::vector<std::string> seen;
    // Builds a slot that appends its own name. The inner lambda copies the pointer n, which stays
    // valid because the names are string literals, and takes no arguments, so it fits signals of
    // any parameter type.
    auto rec = [&seen](const char* n) { return [&seen, n]() { seen.push_back(n); }; };
    QObject::connect(&data, &VersionData::now_appNameChanged, rec("now_appName"));
    QObject::connect(&data, &VersionData::now_versionChanged, rec("now_version"));
    QObject::connect(&data, &VersionData::update_applicationNameChanged, rec("applicationName"));
    QObject::connect(&data, &VersionData::update_versionUpCheckChanged, rec("versionUpCheck"));
    QObject::connect(&data, &VersionData::update_modelNameChanged, rec("modelName"));
    QObject::connect(&data, &VersionData::update_majorVersionChanged, rec("major"));
    QObject::connect(&data, &VersionData::update_minorVersionChanged, rec("minor"));
    QObject::connect(&data, &VersionData::update_buildVersionChanged, rec("build"));
    QObject::connect(&data, &VersionData::update_revisionChanged, rec("revision"));
    QObject::connect(&data, &VersionData::update_importanceChanged, rec("importance"));
    QObject::connect(&data, &VersionData::update_noticeChanged, rec("notice"));
    QObject::connect(&data, &VersionData::update_addressChanged, rec("address"));
    XmlDownloadManager::readDocument(document(record("3", "0")), &data);
    // The connections are direct, so the list is complete when readDocument returns. The offer
    // flag is announced before the model name and the version parts.
    const std::vector<std::string> expected = {
        "now_appName", "now_version", "applicationName", "versionUpCheck", "modelName", "major",
        "minor",       "build",       "revision",        "importance",     "notice",    "address"};
    EXPECT_EQ(seen, expected);
}

// An entity may split an element's text into pieces; each piece has to be kept, or "a=1&amp;b=2"
// would lose a half. The doubled backslash puts a backslash and an n into the notice, and both
// come back unchanged.
TEST(VersionCheckHandler, TextIsKeptWholeAcrossEntities) {
    VersionData data;
    XmlDownloadManager::readDocument(
        document("<model name=\"A&amp;B\"><major>3</major><notice>one &amp; two\\nthree</notice>"
                 "<address>https://dl.karvo.invalid/get?a=1&amp;b=2</address></model>"),
        &data);
    EXPECT_EQ(data.update_address(), "https://dl.karvo.invalid/get?a=1&b=2");
    EXPECT_EQ(data.update_notice(), "one & two\\nthree");
    EXPECT_EQ(data.update_modelName(), "A&B");
}

// The stray 9 must neither create a record nor leak into the following one: the result is major 2
// from a single record.
TEST(VersionCheckHandler, EntriesBeforeTheFirstModelAreIgnored) {
    VersionData data;
    XmlDownloadManager::readDocument(document("<major>9</major>" + record("2", "13")), &data);
    EXPECT_EQ(data.update_majorVersion(), 2);
    EXPECT_EQ(data.records().size(), 1);
}

// VersionImportance_Num is refused and Low stays, yet the signal comes for both calls, hence the
// count of two.
TEST(VersionData, ImportanceWritesStoreLettersOnly) {
    VersionData data;
    QSignalSpy spy(&data, &VersionData::update_importanceChanged);
    data.setUpdate_importance(VersionData::VersionImportance_Low);
    EXPECT_EQ(data.update_importance(), VersionData::VersionImportance_Low);
    data.setUpdate_importance(VersionData::VersionImportance_Num);
    EXPECT_EQ(data.update_importance(), VersionData::VersionImportance_Low);
    EXPECT_EQ(spy.count(), 2);
}

TEST(VersionData, OpensOnlyAbsoluteHttpsAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://dl.karvo.invalid/zareru?v=2.13", true},
        {"file:///bin/sh", false},
        {"/bin/sh", false},
        {"C:\\Windows\\System32\\calc.exe", false},
        {"http://dl.karvo.invalid/", false},
        {"https:relative/path", false},
        {"https:///nohost", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    UrlRecorder recorder;
    const char* schemes[] = {"https", "http", "file", "javascript", "c", ""};
    for (const char* s : schemes)
        QDesktopServices::setUrlHandler(s, &recorder, "open");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        recorder.opened.clear();
        VersionData data;
        data.setUpdate_address(c.address);
        EXPECT_EQ(data.openURL(), c.opened);
        EXPECT_EQ(recorder.opened.size(), c.opened ? 1 : 0);
    }
    // The handlers belong to the whole process, so they are removed before later tests run.
    for (const char* s : schemes)
        QDesktopServices::unsetUrlHandler(s);
}

// The server is trusted and has a newer version, so the preference is the only thing that can stop
// the offer. The helper check cannot serve here because it waits for a completion signal that must
// not come.
TEST_F(VersionCheckTest, SwitchedOffSendsNothingAndStaysQuiet) {
    settings.setVersionCheckType(ApplicationSettings::VerChkType_Off);
    server.route("/update.xml", {200, {}, document(record("3", "0"))});
    translator.url = server.url("/update.xml");
    trustServer();
    VersionData data;
    QSignalSpy done(&data, &VersionData::update_xmlFileReadCompletedChanged);
    QSignalSpy upCheck(&data, &VersionData::update_versionUpCheckChanged);
    data.checkStart();
    // A missing request cannot be waited for, so this gives a wrongly sent one time to arrive.
    QTest::qWait(200);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(data.update_xmlFileReadCompleted());
    EXPECT_FALSE(data.update_versionUpCheck());
    ASSERT_EQ(upCheck.count(), 1);
    EXPECT_FALSE(upCheck.at(0).at(0).toBool());
}

TEST_F(VersionCheckTest, TrustedServerWithNewerVersionOffersIt) {
    server.route("/update.xml", {200, {}, document(record("2", "13", "0", "0", "m"))});
    translator.url = server.url("/update.xml");
    trustServer();
    // The check must leave the process's working directory as it found it.
    const QString cwd = QDir::currentPath();
    VersionData data;
    check(data);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(data.update_versionUpCheck());
    EXPECT_EQ(data.update_majorVersion(), 2);
    EXPECT_EQ(data.update_minorVersion(), 13);
    EXPECT_EQ(data.update_importance(), VersionData::VersionImportance_Middle);
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// trustServer is left out on purpose. How many errors the TLS library finds is not fixed, so the
// lines written are compared with the number the network manager reported.
TEST_F(VersionCheckTest, UntrustedCertificateEndsWithOneLinePerError) {
    server.route("/update.xml", {200, {}, document(record("3", "0"))});
    translator.url = server.url("/update.xml");
    VersionData data;
    int errors = 0;
    QObject::connect(data.downloadManager()->networkAccessManager(),
                     &QNetworkAccessManager::sslErrors,
                     [&](QNetworkReply*, const QList<QSslError>& e) { errors += e.size(); });
    StderrCapture capture;
    check(data);
    const QString err = capture.finish();
    EXPECT_GT(errors, 0);
    EXPECT_EQ(err.count(QStringLiteral("SSL error: ")), errors) << err.toStdString();
    EXPECT_TRUE(err.contains("Download of ")) << err.toStdString();
    EXPECT_FALSE(data.update_versionUpCheck());
}

TEST_F(VersionCheckTest, RedirectsOnlyToHttpsAndOnlyFiveTimes) {
    const QByteArray doc = document(record("3", "0"));
    server.route("/update.xml", {200, {}, doc});
    server.route("/moved", {301, "Location: " + server.url("/update.xml").toUtf8() + "\r\n", {}});
    server.route("/plain", {302,
                            "Location: http://127.0.0.1:" + QByteArray::number(server.port()) +
                                "/update.xml\r\n",
                            {}});
    server.route("/loop", {302, "Location: /loop\r\n", {}});
    struct Case {
        const char* path;
        bool offered;
        int maxRequests;
    };
    // The loop stops after five redirects: six requests, each of which the network layer may
    // send again when the server closes the connection; far below the network layer's own
    // limit of 50.
    const Case cases[] = {{"/moved", true, 4}, {"/plain", false, 2}, {"/loop", false, 12}};
    trustServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The server counts over its whole life, so each row compares against the count before it.
        const int before = server.requests();
        translator.url = server.url(c.path);
        VersionData data;
        StderrCapture capture;
        check(data);
        const QString err = capture.finish();
        EXPECT_EQ(data.update_versionUpCheck(), c.offered);
        EXPECT_EQ(err.contains("failed"), !c.offered) << err.toStdString();
        EXPECT_LE(server.requests() - before, c.maxRequests);
    }
}

TEST_F(VersionCheckTest, OnlyHttpsAddressesAreFetched) {
    // "URL" is what a lookup gives when no catalogue has the text. Each of these must still end
    // with the completion signal, or check would fail.
    for (const char* url : {"URL", "http://127.0.0.1:1/update.xml", "file:///etc/passwd", ""}) {
        SCOPED_TRACE(url);
        translator.url = url;
        VersionData data;
        StderrCapture capture;
        check(data);
        capture.finish();
        EXPECT_FALSE(data.update_versionUpCheck());
        EXPECT_EQ(server.requests(), 0);
    }
}

// Demos and tests name a local server in the environment instead of the catalogue's host; the
// address passes the same https-only rule.
TEST_F(VersionCheckTest, TheEnvironmentNamesTheServer) {
    trustServer();
    server.route("/newer.xml", {200, {}, document(record("3", "0"))});
    // This host never resolves, so a request at the test server proves that the environment was
    // used.
    translator.url = "https://update.karvo.invalid/update.xml";
    struct Case {
        QString url;
        bool fetched;
    };
    const Case cases[] = {{server.url("/newer.xml"), true},
                          {"http://127.0.0.1:1/update.xml", false},
                          {"file:///etc/passwd", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        qputenv(XmlDownloadManager::kUpdateUrlVariable, c.url.toUtf8());
        const int before = server.requests();
        VersionData data;
        StderrCapture capture;
        check(data);
        const QString err = capture.finish();
        EXPECT_EQ(server.requests() - before, c.fetched ? 1 : 0);
        EXPECT_EQ(data.update_versionUpCheck(), c.fetched);
        // The catalogue's host must not appear either, not even when the environment's address is
        // refused: there is no falling back to it.
        EXPECT_FALSE(err.contains("invalid")) << err.toStdString();
    }
}

TEST(VersionCheckCatalogues, UpdateAddressesNeverLeaveForAStranger) {
    // No update server exists yet: every language's address is https under a reserved name
    // that never resolves, so the check ends quietly.
    for (const char* lang : {"de", "en", "es", "fr", "it", "ja", "ru", "zh"}) {
        SCOPED_TRACE(lang);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/translations/translation_%1.qm").arg(lang)));
        // The catalogue is asked directly rather than installed, so no other translator can answer
        // for it. A missing entry gives an empty address and fails the scheme check.
        const QUrl url(catalogue.translate("karvotether::XmlDownloadManager", "URL"));
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_TRUE(url.host().endsWith(".invalid")) << url.toString().toStdString();
    }
}

#include "test_version_check.moc"
