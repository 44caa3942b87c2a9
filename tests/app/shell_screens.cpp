// Shows one dialog of the shell for a screenshot under Xvfb (see screenshot.sh): "version" (the
// version-up dialog offering 2.13), "password" (the password dialog in change mode) or "notice"
// (the firmware-update question), in the language of the second argument (default English)
// with the font start-up chooses for it. Quits after twenty seconds.
#include <QApplication>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "shell/desktop/utilities.h"
#include "shell/dialogs/custom_dialog.h"
#include "shell/dialogs/password_input.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/startup/startup.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"
#include "shell/versioncheck/xml_download_manager.h"

using namespace karvotether;

namespace {

// A camera side that answers nothing: the dialogs are only looked at.
struct NoCamera : PasswordDialogHost, CustomDialogHost {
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

const char kDocument[] =
    "<update><productName>KARVO Zareru</productName><model name=\"KZ\"><major>2</major>"
    "<minor>13</minor><build>0</build><revision>0</revision><importance>H</importance>"
    "<notice>This version adds support for new lenses.\\nPlease update at your convenience."
    "</notice><address>https://dl.karvo.invalid/zareru</address></model></update>";

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("version");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QTranslator translator;
    if (translator.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&translator);
    ApplicationSettings settings;
    // No request leaves this tool: the document is handed over as a finished download would.
    settings.setVersionCheckType(ApplicationSettings::VerChkType_Off);
    Utilities utilities;
    const QString family = chooseFontFamily(QLocale(language).language(), collectFontFamilies());
    utilities.setFontFamily(family);
    QApplication::setFont(QFont(family, 10));
    VersionData versionData;
    LogTetherCollector logCollector;
    NoCamera camera;
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);

    QQmlApplicationEngine engine;
    registerQmlTypes();
    publishBackEnd(engine, {&settings, &utilities, &versionData, &logCollector}, false);
    if (what == QLatin1String("version")) {
        engine.load(QUrl(QStringLiteral("qrc:/qml/common/KTVersionUpDialog.qml")));
        XmlDownloadManager::readDocument(kDocument, &versionData);
        versionData.downloadFinished();
    } else if (what == QLatin1String("password")) {
        auto* dialog = new PasswordInput(1, 0, 0, QStringLiteral("KZ-S1"),
                                         QStringLiteral("1234567"), 0, &camera);
        dialog->showCentered();
    } else {
        auto* dialog = new CustomDialog(&camera);
        dialog->setupDialog(CustomDialog::FirmwareUpdate_ConfirmationDialog,
                            CustomDialog::Question_Icon, false);
        dialog->showCentered();
    }
    return QApplication::exec();
}
