#pragma once

#include <QString>
#include <QWidget>

#include "shell/security/password_scrambler.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace karvotether {

// What the password dialog needs of the camera side. DeviceAdapter implements it; the dialog
// borrows the host, which must outlive it (the host releases the dialog in
// ptpip_enhance_security_close_password_dialog). Every call is made on the GUI thread.
class PasswordDialogHost {
public:
    virtual ~PasswordDialogHost() = default;
    // The camera's scrambling key, 0 when none was recorded.
    virtual ulong ptpip_enhance_security_get_device_encryption_key(QString serialNo) = 0;
    // The saved scrambled password of the camera, empty when none.
    virtual QString ptpip_enhance_security_get_saved_password(QString serialNo) = 0;
    // Connects with explicit scrambled passwords; 1 on success (a Ternary).
    virtual int adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(int devIndex, QString currentPw,
                                                                QString newPw, int pwMode) = 0;
    virtual void ptpip_enhance_security_update_pw_list(QString serialNo, QString encryptionPw) = 0;
    // Whether a password that connected found camera `devIndex` may be saved for its serial.
    virtual bool mayKeepPassword(int devIndex) = 0;
    // Forgets the open dialog and releases it once its own event handling has finished.
    virtual void ptpip_enhance_security_close_password_dialog() = 0;
    // Drops the request just answered; true when more requests wait.
    virtual bool ptpip_enhance_security_sent_password() = 0;
    virtual void ptpip_enhance_security_show_input_password_dialog() = 0;
};

// The dialog in which the user enters, registers or changes a LAN camera's password. The typed
// text is scrambled with the camera's key before it leaves the dialog. Deleted by deleteLater()
// when it closes.
class PasswordInput : public QWidget {
    Q_OBJECT
public:
    // Mode_ReplacePin: entering a password for a host that shows another certificate than the
    // paired camera of its serial; the password makes that certificate the pin.
    enum Mode { Mode_Enter = 0, Mode_Change = 1, Mode_ReplacePin = 2 };
    // Results of the checks in buttonOkClicked().
    enum CheckResult {
        Check_Passed = 0,
        Check_Rules = 1,
        Check_Incorrect = 2,
        Check_Different = 3
    };
    // The password modes of the connection request.
    enum PasswordMode { PWM_AUTHENTICATION = 1, PWM_CHANGE = 2, PWM_REGISTRATION = 3 };
    // The password errors that open the dialog in enter mode.
    enum PasswordError { PWE_PW_UNSET = 2, PWE_PW_AUTH = 3 };
    // The scrambler takes at most this many UTF-8 bytes; longer text is refused, never cut.
    static constexpr int kMaxPasswordBytes = scrambler::kMaxPasswordBytes;

    PasswordInput(int mode, int devIndex, int errType, const QString& cameraName,
                  const QString& serialNo, ulong encryptionKey, PasswordDialogHost* host,
                  QWidget* parent = nullptr);
    ~PasswordInput() override;

    // Shows the dialog in the middle of the primary screen with its grey band behind the buttons.
    void showCentered();

    // The password rule: 8 to 31 ASCII letters and digits, the whole text.
    static bool meetsRule(const QString& password);

    int checkResult() const { return m_checkResult; }
    // The camera the dialog is for; empty once it closed.
    const QString& serialNo() const { return m_serialNo; }

public slots:
    void buttonCurrEyeClicked();
    void buttonNewEyeClicked();
    void buttonConfirmEyeClicked();
    void buttonOkClicked();
    void buttonCancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* addPasswordRow(QGridLayout* grid, int row, QPushButton** eye);
    void okChangeMode();
    void okEnterMode();
    void showCheckFailure(const QString& text);
    void showMessage(int icon, const QString& text);
    QString ruleLines() const;
    QString scramble(const QString& text, ulong key) const;
    void toggleEcho(QLineEdit* edit, QPushButton* eye, bool& shown);
    void closeDialog();

    int m_devIndex;
    ulong m_key;
    QString m_cameraName;
    QString m_serialNo;
    QString m_password;
    QString m_newPassword;
    int m_mode;
    int m_checkResult = Check_Passed;
    int m_errType;
    bool m_currShown = false;
    bool m_newShown = false;
    bool m_confirmShown = false;
    bool m_closed = false;
    PasswordDialogHost* m_host;  // borrowed

    QLineEdit* m_currEdit = nullptr;
    QPushButton* m_currEye = nullptr;
    QLineEdit* m_newEdit = nullptr;
    QPushButton* m_newEye = nullptr;
    QLineEdit* m_confirmEdit = nullptr;
    QPushButton* m_confirmEye = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QWidget* m_band = nullptr;
};

}  // namespace karvotether
