// Shows one window of the shell for a screenshot under Xvfb: "version" (the version-up dialog
// offering 2.13), "password" (the password dialog in change mode) or "notice" (a notice dialog).
// Usage: shell_screens WHAT [catalogue.qm]; quits after three seconds.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QTranslator>

#include "shell/app_globals.h"
#include "shell/application_settings.h"
#include "shell/custom_dialog.h"
#include "shell/custom_message_box.h"
#include "shell/log_tether_collector.h"
#include "shell/password_input.h"
#include "shell/utilities.h"
#include "shell/version_data.h"
#include "shell/xml_download_manager.h"

using namespace karvotether;

namespace {
// One object serves as the host of either dialog. Its replies are zero, empty or false and its
// notifications do nothing, so a dialog can be shown with no camera behind it.
struct NoHost : PasswordDialogHost, CustomDialogHost {
    ulong ptpip_enhance_security_get_device_encryption_key(QString) override { return 0; }
    QString ptpip_enhance_security_get_saved_password(QString) override { return {}; }
    int adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(int, QString, QString, int) override {
        return 0;
    }
    void ptpip_enhance_security_update_pw_list(QString, QString) override {}
    void ptpip_enhance_security_close_password_dialog() override {}
    bool ptpip_enhance_security_sent_password() override { return false; }
    void ptpip_enhance_security_show_input_password_dialog() override {}
    void customDialogAccepted() override {}
    void customDialogClosed() override {}
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString what = argc > 1 ? argv[1] : "version";
    QTranslator translator;
    // A catalogue that fails to load is passed over and the source texts stay. The translator goes
    // in before any window is built, so that texts looked up during construction are already
    // translated.
    if (argc > 2 && translator.load(argv[2]))
        QCoreApplication::installTranslator(&translator);
    Utilities utilities;
    ApplicationSettings settings;
    // Both objects live on main's stack, so the global pointers hold until main returns.
    setGlobalUtilities(&utilities);
    setGlobalApplicationSettings(&settings);
    QApplication::setFont(QFont(utilities.getFontFamily(), 10));
    NoHost host;
    // The time counts from here, so loading the window uses up part of the three seconds.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);

    // Registered before the QML is loaded, so that its import of KT 1.0 resolves and the enums can
    // be named there.
    qmlRegisterUncreatableType<VersionData>("KT", 1, 0, "VersionData", "Uncreatable");
    qmlRegisterUncreatableType<ApplicationSettings>("KT", 1, 0, "ApplicationSettings", "U");
    qmlRegisterUncreatableType<TagDef>("KT", 1, 0, "TagDef", "Uncreatable");
    VersionData versionData;
    // Declared after the objects its context points to, so it is destroyed before them.
    QQmlApplicationEngine engine;
    if (what == "version") {
        engine.rootContext()->setContextProperty("versionData", &versionData);
        engine.rootContext()->setContextProperty("utilities", &utilities);
        engine.rootContext()->setContextProperty("applicationSettings", &settings);
        // This is text, not a bool: in QML's JavaScript the string "false" counts as true, so it
        // has to be compared as text.
        engine.rootContext()->setContextProperty("isOpenGLMode", "false");
        engine.load(QUrl("qrc:/qml/common/KTVersionUpDialog.qml"));
        // Stands in for a download. The doubled backslash in the notice puts a backslash and an n
        // into the XML, not a line break.
        XmlDownloadManager::readDocument(
            "<update><productName>KARVO Zareru</productName><model name=\"KZ\"><major>2</major>"
            "<minor>13</minor><build>0</build><revision>0</revision><importance>H</importance>"
            "<notice>This version adds support for new lenses.\\nPlease update at your "
            "convenience.</notice><address>https://dl.karvo.invalid/zareru</address></model>"
            "</update>",
            &versionData);
        // Called after the parse, so that whatever reacts to it finds the values already read.
        versionData.downloadFinished();
    } else if (what == "password") {
        auto* d = new PasswordInput(1, 0, 0, "KZ-S1 (SN 1234567)", "1234567", 0, &host);
        d->showCentered();
    } else {
        // Any word other than the two above ends up here, a misspelt one included.
        auto* d = new CustomDialog(&host);
        d->setupDialog(CustomDialog::FirmwareUpdate_ConfirmationDialog, CustomDialog::Question_Icon,
                       false);
        d->showCentered();
    }
    return app.exec();
}
