// Shows one dialog of the shell for a screenshot under Xvfb (see screenshot.sh): "version" (the
// version-up dialog offering 2.13), "password" (the password dialog in change mode) or "notice"
// (the firmware-update question), in the language of the second argument (default English)
// with the font start-up chooses for it. Quits after five minutes.
#include <QApplication>

#include "screen_shell.h"
#include "shell/dialogs/custom_dialog.h"
#include "shell/dialogs/password_input.h"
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
    bool mayKeepPassword(int) override { return false; }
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
    // No request leaves this tool: the document is handed over as a finished download would.
    test::ScreenShell shell(argc, argv, "version");
    const QString& what = shell.what;
    QQmlApplicationEngine& engine = shell.engine;
    VersionData& versionData = shell.versionData;
    NoCamera camera;
    if (what == QLatin1String("version")) {
        engine.load(QUrl(QStringLiteral("qrc:/qml/common/KTVersionUpDialog.qml")));
        XmlDownloadManager::readDocument(kDocument, &versionData);
        versionData.downloadFinished();
    } else if (what == QLatin1String("password")) {
        auto* dialog = new PasswordInput(1, 0, 0, QStringLiteral("KZ-S1"),
                                         QStringLiteral("1234567"), 0, &camera);
        dialog->showCentered();
    } else if (what == QLatin1String("password_other_certificate")) {
        auto* dialog = new PasswordInput(PasswordInput::Mode_ReplacePin, 0,
                                         PasswordInput::PWE_PW_AUTH,
                                         QStringLiteral("KZ-S1 (10.77.0.12)"),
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
