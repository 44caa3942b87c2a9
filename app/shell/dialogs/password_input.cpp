/*
 * Asks for a camera password, or for the current and new ones in change mode, and passes them to
 * the host only in scrambled form. buttonOkClicked() picks okChangeMode() or okEnterMode(); a
 * failed check shows a message and brings the dialog back with its fields intact. Every other
 * ending goes through closeDialog(), which empties the fields, schedules deletion and notifies the
 * host. Host calls and message boxes may destroy the dialog while they run, so a QPointer is
 * tested before members are used again.
 */
#include "shell/dialogs/password_input.h"

#include "shell/dialogs/dialog_band.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "shell/security/password_scrambler.h"
#include "shell/text/whole_words.h"

namespace karvotether {

namespace {

const char kIconHidden[] = ":/images/password_uncheck.svg";
const char kIconShown[] = ":/images/password_check.svg";

QString brToNewline(QString text) {
    return text.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
}

// A label and its value as the language joins them ("Camera: X", French "Caméra : X"); the
// windows join theirs with the same catalogue text (KTStyle.labelled).
QString labelled(const QString& label, const QString& value) {
    // The two-argument arg() fills both places in one pass, so a camera name that itself contains
    // "%1" is shown as written.
    return QCoreApplication::translate("KTLabels", "%1: %2").arg(label, value);
}

}  // namespace

PasswordInput::PasswordInput(int mode, int devIndex, int errType, const QString& cameraName,
                             const QString& serialNo, ulong encryptionKey, PasswordDialogHost* host,
                             QWidget* parent)
    : QWidget(parent),
      m_devIndex(devIndex),
      m_key(encryptionKey),
      m_cameraName(cameraName),
      m_serialNo(serialNo),
      m_mode(mode),
      m_errType(errType),
      m_host(host) {
    QFont font(QApplication::font().family());
    font.setPixelSize(12);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setColumnMinimumWidth(0, 420);

    // Change mode and PWE_PW_AUTH ask for an existing password, so they use the "enter" wording;
    // other cases ask the user to set one. Mode_ReplacePin overrides both.
    const bool enterWording = m_mode == Mode_Change || m_errType == PWE_PW_AUTH;
    QString request = enterWording ? tr("Enter Password Message") : tr("Set Password Message");
    if (m_mode == Mode_ReplacePin)
        request = tr("Other Certificate Message");
    // The label holds HTML, so the camera name is escaped: "A<B" goes in as "A&lt;B" and can't be
    // taken for a tag.
    auto* message = new QLabel(keepWordsWhole(
        request + "<br>[" + labelled(tr("Camera Id"), m_cameraName.toHtmlEscaped()) + "]"));
    message->setObjectName(QStringLiteral("requestLabel"));
    message->setWordWrap(m_mode == Mode_ReplacePin);
    grid->addWidget(message, 0, 0);

    // Change mode shows only the character types, PWE_PW_AUTH shows no rules, and the remaining
    // cases show the length rule as well.
    QString rules;
    if (m_mode == Mode_Change)
        rules = labelled(tr("Character Type"), tr("CharacterType description")) + "<br>";
    else if (m_errType != PWE_PW_AUTH)
        rules = tr("Condition Info") + "<br>" + ruleLines();
    auto* rulesLabel = new QLabel(keepWordsWhole(rules));
    rulesLabel->setWordWrap(true);
    grid->addWidget(rulesLabel, 1, 0);

    // Each password field takes two grid rows, the edit and its eye button below. With a caption
    // above, the three groups start at rows 2, 5 and 8. The new and confirm fields exist only in
    // this mode, which is why later code tests them for null.
    if (m_mode == Mode_Change) {
        grid->addWidget(new QLabel(tr("Current password")), 2, 0);
        m_currEdit = addPasswordRow(grid, 3, &m_currEye);
        grid->addWidget(new QLabel(tr("New password")), 5, 0);
        m_newEdit = addPasswordRow(grid, 6, &m_newEye);
        grid->addWidget(new QLabel(tr("Confirm new password")), 8, 0);
        m_confirmEdit = addPasswordRow(grid, 9, &m_confirmEye);
        connect(m_newEye, &QPushButton::released, this, &PasswordInput::buttonNewEyeClicked);
        connect(m_confirmEye, &QPushButton::released, this,
                &PasswordInput::buttonConfirmEyeClicked);
    } else {
        m_currEdit = addPasswordRow(grid, 2, &m_currEye);
    }
    connect(m_currEye, &QPushButton::released, this, &PasswordInput::buttonCurrEyeClicked);

    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* b : {ok, cancel})
        b->setMinimumSize(85, 26);
    connect(ok, &QPushButton::released, this, &PasswordInput::buttonOkClicked);
    connect(cancel, &QPushButton::released, this, &PasswordInput::buttonCancelClicked);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(210, 15, 0, 0);
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(ok);
    m_buttonRow->addWidget(cancel);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->addLayout(grid);
    outer->addLayout(m_buttonRow);
    // Taken once all rows are in place, so the fixed size fits this mode's fields and the
    // translated texts, plus 20 by 10 pixels.
    const QSize fixed = outer->sizeHint() + QSize(20, 10);
    setMinimumSize(fixed);
    setMaximumSize(fixed);

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setWindowTitle(tr("KARVO Zareru"));
    // The dialog has no parent window: window-modal would hold back nothing. A password asked
    // for a connection holds back every window of the program until it is answered: a press
    // on the search list meanwhile (its Update may lie just below OK) would start a search that
    // cannot list the camera, whose finds wait for this password, and that covers the dialog
    // with the connect window until the camera connects. A change is asked for a connected
    // camera and leaves the other windows as they are.
    setWindowModality(m_mode == Mode_Change ? Qt::WindowModal : Qt::ApplicationModal);
}

PasswordInput::~PasswordInput() = default;

// Uses `row` for the edit and `row + 1` for its eye button, so the caller must leave both free.
// The button comes back through `eye`; both widgets become children of the dialog when the grid
// joins its layout.
QLineEdit* PasswordInput::addPasswordRow(QGridLayout* grid, int row, QPushButton** eye) {
    auto* edit = new QLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    edit->setFixedHeight(32);
    // One character more than the scrambler takes: a longer typed or pasted text still shows as
    // too long and is refused at OK, instead of being cut to a different password here.
    edit->setMaxLength(kMaxPasswordBytes + 1);
    grid->addWidget(edit, row, 0);

    auto* button = new QPushButton(QIcon(QString::fromLatin1(kIconHidden)), tr("Show password"));
    button->setIconSize(QSize(12, 12));
    button->setMinimumSize(20, 20);
    button->setStyleSheet(
        QStringLiteral("background-color: rgba(255, 255, 255, 0);border: 0px;font-size: 12px"));
    grid->addWidget(button, row + 1, 0, Qt::AlignLeft);
    *eye = button;
    return edit;
}

void PasswordInput::showCentered() {
    // The row's hint includes its top margin of 15, and subtracting 30 takes that out of the
    // doubled height: buttons 26 high give a hint of 41, and 2 * 41 - 30 = 52, twice the buttons
    // alone.
    showCenteredWithBand(this, m_band, 2 * m_buttonRow->sizeHint().height() - 30);
}

bool PasswordInput::meetsRule(const QString& password) {
    // The pattern is anchored, so the whole text must be 8 to 31 ASCII letters or digits:
    // "abcd1234" passes, while "abcd123" and "abcd-1234" fail.
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9]{8,31}")));
    return rule.match(password).hasMatch();
}

QString PasswordInput::ruleLines() const {
    return labelled(tr("Number Character"), tr("NumberCharacter description")) + "<br>" +
           labelled(tr("Character Type"), tr("CharacterType description")) + "<br>";
}

QString PasswordInput::scramble(const QString& text, ulong key) const {
    // Only the low 32 bits of the key are used where ulong is 64 bits wide.
    return scrambler::encryptedText(text, quint32(key));
}

void PasswordInput::toggleEcho(QLineEdit* edit, QPushButton* eye, bool& shown) {
    shown = !shown;
    edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    eye->setIcon(QIcon(QString::fromLatin1(shown ? kIconShown : kIconHidden)));
}

void PasswordInput::buttonCurrEyeClicked() {
    toggleEcho(m_currEdit, m_currEye, m_currShown);
}

void PasswordInput::buttonNewEyeClicked() {
    if (m_newEdit)
        toggleEcho(m_newEdit, m_newEye, m_newShown);
}

void PasswordInput::buttonConfirmEyeClicked() {
    if (m_confirmEdit)
        toggleEcho(m_confirmEdit, m_confirmEye, m_confirmShown);
}

void PasswordInput::buttonOkClicked() {
    // The dialog lives on briefly after closeDialog(), with its fields already emptied, so a late
    // press must not send them.
    if (m_closed)
        return;
    if (m_mode == Mode_Change)
        okChangeMode();
    else
        okEnterMode();
}

void PasswordInput::okChangeMode() {
    // Three checks run in order: the current password, the rule for the new one, then its
    // repetition. Each later check runs only while the result is still Check_Passed, so the first
    // failure is the one reported. A new password of "short" gives Check_Rules even if the
    // repetition differs too.
    m_password = m_currEdit->text();
    m_newPassword = m_newEdit->text();

    // A text the scrambler cannot take cannot be the saved password either.
    m_checkResult = Check_Incorrect;
    ulong key = 0;
    QString saved;
    // The current password is tested for length but not for character type; the comparison below
    // decides whether it is right.
    if (m_password.length() >= 8 && m_password.length() <= 31 &&
        scrambler::passwordFits(m_password)) {
        key = m_host->ptpip_enhance_security_get_device_encryption_key(m_serialNo);
        saved = m_host->ptpip_enhance_security_get_saved_password(m_serialNo);
        // The host supplies the password in scrambled form, so the typed text is scrambled with
        // the same device key before comparing. The key is fetched for this serial number; m_key
        // is not used here.
        if (scramble(m_password, key) == saved)
            m_checkResult = Check_Passed;
    }
    if (m_checkResult == Check_Passed && !meetsRule(m_newPassword))
        m_checkResult = Check_Rules;
    if (m_checkResult == Check_Passed && m_newPassword != m_confirmEdit->text())
        m_checkResult = Check_Different;

    switch (m_checkResult) {
        case Check_Rules:
            showCheckFailure(tr("error_newpw_wrong_condition") + "\n" +
                             labelled(tr("Number Character"), tr("NumberCharacter description")) +
                             "\n" +
                             labelled(tr("Character Type"), tr("CharacterType description")) +
                             "\n");
            return;
        case Check_Incorrect:
            showCheckFailure(tr("error_pw_incorrect"));
            return;
        case Check_Different:
            showCheckFailure(tr("error_pw_different"));
            return;
        default:
            break;
    }

    // Reached only after Check_Passed, so `key` and `saved` have been filled in by the first
    // check.
    const QString newScrambled = scramble(m_newPassword, key);
    QPointer<PasswordInput> self(this);
    const int ok = m_host->adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(
        m_devIndex, saved, newScrambled, PWM_CHANGE);
    if (!self)
        return;
    // The stored password is replaced only when the host returns 1; after a failed change the old
    // one stays in the list.
    if (ok == 1)
        m_host->ptpip_enhance_security_update_pw_list(m_serialNo, newScrambled);
    // Hidden before the result is shown; success and failure both close the dialog afterwards, so
    // a retry needs a new one.
    hide();
    showMessage(ok == 1 ? QMessageBox::Information : QMessageBox::Critical,
                ok == 1 ? tr("Message_Complete") : tr("Message_Failed"));
    if (self)
        closeDialog();
}

void PasswordInput::okEnterMode() {
    m_password = m_currEdit->text();
    // Registration checks the rule; authentication sends what was typed, but never more than the
    // scrambler can take: a longer text is refused rather than cut to a different password.
    if ((m_errType == PWE_PW_UNSET && !meetsRule(m_password)) ||
        !scrambler::passwordFits(m_password)) {
        m_checkResult = Check_Rules;
        showCheckFailure(tr("Condition Info") + "\n" +
                         labelled(tr("Number Character"), tr("NumberCharacter description")) +
                         "\n" +
                         labelled(tr("Character Type"), tr("CharacterType description")) + "\n");
        return;
    }
    m_checkResult = Check_Passed;
    const QString scrambled = scramble(m_password, m_key);
    const int mode = m_errType == PWE_PW_AUTH ? PWM_AUTHENTICATION : PWM_REGISTRATION;
    QPointer<PasswordInput> self(this);
    const int ok = m_host->adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(m_devIndex, QString(),
                                                                           scrambled, mode);
    if (!self)
        return;
    // Has to come before closeDialog(), which resets m_devIndex and m_serialNo. A password the
    // host may not keep is still used for this connection but isn't stored.
    if (ok == 1 && m_host->mayKeepPassword(m_devIndex))
        m_host->ptpip_enhance_security_update_pw_list(m_serialNo, scrambled);
    // Closes whatever the result was, without a message here; closeDialog() then asks the host
    // whether to show a password dialog again.
    closeDialog();
}

void PasswordInput::showCheckFailure(const QString& text) {
    QPointer<PasswordInput> self(this);
    hide();
    showMessage(QMessageBox::Critical, text);
    // The message box runs its own event loop, during which the dialog may be destroyed or closed;
    // a closed one must not reappear.
    if (self && !m_closed)
        show();
}

void PasswordInput::showMessage(int icon, const QString& text) {
    // Held by a QPointer because destroying the dialog during exec() deletes this child too; the
    // pointer is then null and the delete below does nothing.
    QPointer<QMessageBox> box =
        new QMessageBox(static_cast<QMessageBox::Icon>(icon), tr("KARVO Zareru"),
                        keepWordsWhole(brToNewline(text)), QMessageBox::Ok, this);
    box->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    // The box is a child: it goes with the dialog if the dialog was released meanwhile.
    delete box.data();
}

void PasswordInput::closeEvent(QCloseEvent* event) {
    event->accept();
    closeDialog();
}

void PasswordInput::buttonCancelClicked() {
    closeDialog();
}

void PasswordInput::closeDialog() {
    if (m_closed)
        return;
    // Set before anything else, because hide() and the host calls can lead back here; a second
    // entry returns at once.
    m_closed = true;
    m_password.clear();
    m_newPassword.clear();
    m_cameraName.clear();
    m_serialNo.clear();
    m_devIndex = 0;
    m_key = 0;
    m_errType = 0;
    m_checkResult = Check_Passed;
    for (QLineEdit* edit : {m_currEdit, m_newEdit, m_confirmEdit}) {
        if (edit)
            edit->clear();
    }
    hide();
    // Deferred because this often runs inside a slot called by one of the dialog's own buttons,
    // which must outlive its signal.
    deleteLater();
    // Copied to a local because the host may release the dialog in the next call; from here on no
    // member is read.
    PasswordDialogHost* host = m_host;
    host->ptpip_enhance_security_close_password_dialog();
    // Asked only after the host was told of the closing, so a new dialog opens once this one has
    // been given up.
    if (host->ptpip_enhance_security_sent_password())
        host->ptpip_enhance_security_show_input_password_dialog();
}

}  // namespace karvotether
