/*
 * Drives the password dialog against a recording host, with no camera behind it. A case builds a
 * PasswordInput on the shared PasswordHost, fills its edits, presses OK through pressOk(), and
 * then compares the message boxes, the values sent and the order of the host calls. Expected
 * passwords are scrambled with the same key that the host hands out, so they can be compared for
 * equality. The host is reset between the rounds of a loop and must outlive the dialogs, which
 * delete themselves later through the event loop.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "modal_helpers.h"
#include "shell/security/password_scrambler.h"
#include "shell/dialogs/password_input.h"

using karvotether::PasswordDialogHost;
using karvotether::PasswordInput;

namespace {

// One fixed key for the host and for scrambled(), so that the expected scrambled texts match what
// the dialog sends.
constexpr ulong kKey = 0x1A2B3C4D;

// Records what the dialog asks of the camera side.
struct PasswordHost : PasswordDialogHost {
    // Held in scrambled form, as the tests fill it; the plain text would not match what the dialog
    // compares.
    QString savedPassword;
    int selectResult = 1;
    int pendingRequests = 0;
    // The names of the calls in the order they came; the closing test compares the whole sequence.
    std::vector<std::string> calls;
    QString sentCurrent, sentNew;
    // -1 marks that nothing was sent yet.
    int sentMode = -1;
    int sentIndex = -1;
    QString storedSerial, storedPassword;
    bool keepPassword = true;

    ulong ptpip_enhance_security_get_device_encryption_key(QString) override {
        calls.push_back("key");
        return kKey;
    }
    QString ptpip_enhance_security_get_saved_password(QString) override {
        calls.push_back("saved");
        return savedPassword;
    }
    int adp_KRV_func_api_SelectPnPDevice_With_EncryptPW(int devIndex, QString cur, QString neu,
                                                        int mode) override {
        calls.push_back("select");
        sentIndex = devIndex;
        sentCurrent = cur;
        sentNew = neu;
        sentMode = mode;
        return selectResult;
    }
    void ptpip_enhance_security_update_pw_list(QString serial, QString pw) override {
        calls.push_back("update");
        storedSerial = serial;
        storedPassword = pw;
    }
    bool mayKeepPassword(int) override {
        calls.push_back("keep?");
        return keepPassword;
    }
    void ptpip_enhance_security_close_password_dialog() override { calls.push_back("close"); }
    // Answers true while requests are waiting and takes one off per call. With pendingRequests at
    // 1 the first call gives true and the second false.
    bool ptpip_enhance_security_sent_password() override {
        calls.push_back("sent");
        return pendingRequests-- > 0;
    }
    void ptpip_enhance_security_show_input_password_dialog() override { calls.push_back("show"); }
};

class PasswordInputTest : public ::testing::Test {
protected:
    // The dialogs closed by a case go with their deferred deletion.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Scrambles as the dialog is expected to, with the key the host returns.
    QString scrambled(const QString& text) {
        return karvotether::scrambler::encryptedText(text, kKey);
    }

    // Presses OK and collects the texts of the message boxes it shows (answered with Ok).
    std::vector<QString> pressOk(PasswordInput* dialog) {
        std::vector<QString> texts;
        // Set up before the click, because the box opens and is answered while buttonOkClicked()
        // is still running.
        karvotether::test::answerMessageBoxes(
            1, [&](QMessageBox* box) { texts.push_back(box->text()); });
        dialog->buttonOkClicked();
        // No box came: the watcher must not answer a later one into `texts`.
        karvotether::test::cancelModalWatchers();
        return texts;
    }

    // The dialogs keep a pointer to this object. Assigning a fresh PasswordHost resets the records
    // without changing the address, and TearDown() runs the pending deletions while it still
    // exists.
    PasswordHost host;
};

// The change-mode tests take the edits by position: current password, new password, confirmation.
QList<QLineEdit*> edits(PasswordInput* d) {
    return d->findChildren<QLineEdit*>();
}

}  // namespace

// A case fails at one check, and the checks before it pass: first the current password, then the
// rules for the new one, then the confirmation.
TEST_F(PasswordInputTest, ChangeModeChecksInOrder) {
    const QString cur = "Current1";
    struct Case {
        QString current, neu, confirm;
        int result;
        QString messageStart;  // empty: no message box for a failed check
    };
    // "Curren1" has 7 characters and is refused without a host call, while "Wrong123" is long
    // enough to be compared with the saved password. The rule cases are 32 characters, an
    // underscore, and 6 characters. The last pair differs in case alone.
    const Case cases[] = {
        {"Curren1", "NewPass12", "NewPass12", PasswordInput::Check_Incorrect,
         "The current password is not correct."},
        {"Wrong123", "NewPass12", "NewPass12", PasswordInput::Check_Incorrect,
         "The current password is not correct."},
        {cur, QString(32, 'a'), QString(32, 'a'), PasswordInput::Check_Rules,
         "Enter a new password that meets"},
        {cur, "New_pass12", "New_pass12", PasswordInput::Check_Rules,
         "Enter a new password that meets"},
        {cur, "Short1", "Short1", PasswordInput::Check_Rules, "Enter a new password that meets"},
        {cur, "NewPass12", "newpass12", PasswordInput::Check_Different,
         "The new password and the new password entered for confirmation do not match."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString() + " " + c.neu.toStdString());
        host = PasswordHost();
        host.savedPassword = scrambled(cur);
        // Mode 1 builds the three-edit form, mode 0 the single edit. The 4 is the device index
        // that a successful entry sends on. The QPointer turns null once the dialog is deleted.
        QPointer<PasswordInput> d = new PasswordInput(1, 4, 0, "Cam", "SN1", 0, &host);
        d->showCentered();
        const auto e = edits(d);
        ASSERT_EQ(e.size(), 3);
        e[0]->setText(c.current);
        e[1]->setText(c.neu);
        e[2]->setText(c.confirm);
        const auto texts = pressOk(d);
        EXPECT_EQ(d->checkResult(), c.result);
        ASSERT_EQ(texts.size(), 1u);
        // Untranslated keys show as themselves; the English catalogue gives the texts.
        EXPECT_TRUE(texts[0].startsWith(c.messageStart) ||
                    texts[0].startsWith(
                        c.result == PasswordInput::Check_Rules       ? "error_newpw_wrong_condition"
                        : c.result == PasswordInput::Check_Incorrect ? "error_pw_incorrect"
                                                                     : "error_pw_different"))
            << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains("<br />"));
        // The dialog stays, with what was typed.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(e[0]->text(), c.current);
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "select"), 0);
        // A current password shorter than 8 is turned down before the key or the saved password is
        // even asked for.
        if (c.current.length() < 8) {
            EXPECT_TRUE(host.calls.empty());
        }
        d->buttonCancelClicked();
    }
}

// Runs once with the camera accepting and once with it refusing. Both runs send the two passwords
// and close the dialog, but the new one is stored only after success.
TEST_F(PasswordInputTest, ChangeModeSendsScrambledPasswordsAndStoresTheNewOne) {
    for (int result : {1, 0}) {
        host = PasswordHost();
        host.savedPassword = scrambled("Current1");
        host.selectResult = result;
        QPointer<PasswordInput> d = new PasswordInput(1, 4, 0, "Cam", "SN1", 0, &host);
        d->showCentered();
        const auto e = edits(d);
        e[0]->setText("Current1");
        e[1]->setText("NewPass12");
        e[2]->setText("NewPass12");
        const auto texts = pressOk(d);
        ASSERT_EQ(texts.size(), 1u);
        // The text is the bare key or its English translation, depending on whether a catalogue is
        // loaded.
        EXPECT_TRUE(texts[0] == (result ? "Message_Complete" : "Message_Failed") ||
                    texts[0] == (result ? "Completed." : "Failed."));
        EXPECT_EQ(host.sentIndex, 4);
        EXPECT_EQ(host.sentCurrent, scrambled("Current1"));
        EXPECT_EQ(host.sentNew, scrambled("NewPass12"));
        EXPECT_EQ(host.sentMode, PasswordInput::PWM_CHANGE);
        // After a failure the update call must not have come, so the field is still the null
        // string it started as.
        EXPECT_EQ(host.storedPassword, result ? scrambled("NewPass12") : QString());
        // Closing ends with the question for a further request; none is pending, so no "show"
        // follows.
        EXPECT_EQ(host.calls.back(), "sent");
        // The deletion is deferred, so the event loop has to run before the pointer becomes null.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }));
    }
}

TEST_F(PasswordInputTest, EnterModeRulesByErrorType) {
    struct Case {
        int errType;
        QString typed;
        bool sent;
        int mode;
    };
    // The limit counts bytes: 11 times U+00E9 plus 11 letters are 22 characters but 33 bytes in
    // UTF-8, and are refused, while 31 plain letters pass and 32 do not.
    const Case cases[] = {
        // Authentication sends whatever was typed.
        {PasswordInput::PWE_PW_AUTH, "x", true, PasswordInput::PWM_AUTHENTICATION},
        {PasswordInput::PWE_PW_AUTH, "with_underscore", true, PasswordInput::PWM_AUTHENTICATION},
        // ...but never more than the scrambler takes: refused, not cut.
        {PasswordInput::PWE_PW_AUTH, QString(11, QChar(0x00E9)) + "abcdefghijk", false, 0},
        {PasswordInput::PWE_PW_AUTH, QString(31, 'a'), true, PasswordInput::PWM_AUTHENTICATION},
        {PasswordInput::PWE_PW_AUTH, QString(32, 'a'), false, 0},
        // Registration checks the rule.
        {PasswordInput::PWE_PW_UNSET, "Abcdefg1", true, PasswordInput::PWM_REGISTRATION},
        {PasswordInput::PWE_PW_UNSET, "Abc_efg1", false, 0},
        {PasswordInput::PWE_PW_UNSET, "Abcdef1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        host = PasswordHost();
        // Here the key comes in through the constructor; the change-mode tests pass 0 and the host
        // supplies it.
        QPointer<PasswordInput> d = new PasswordInput(0, 2, c.errType, "Cam", "SN9", kKey, &host);
        d->showCentered();
        const auto e = edits(d);
        ASSERT_EQ(e.size(), 1);
        e[0]->setText(c.typed);
        ASSERT_EQ(e[0]->text(), c.typed);  // nothing is cut on the way in
        const auto texts = pressOk(d);
        if (c.sent) {
            EXPECT_TRUE(texts.empty());
            // There is no current password in this mode, so an empty one goes with the new one.
            EXPECT_EQ(host.sentCurrent, QString());
            EXPECT_EQ(host.sentNew, scrambled(c.typed));
            EXPECT_EQ(host.sentMode, c.mode);
            EXPECT_EQ(host.storedSerial, "SN9");
            EXPECT_EQ(host.storedPassword, scrambled(c.typed));
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_TRUE(texts[0].startsWith("Condition Info") ||
                        texts[0].startsWith("Enter a password that meets"));
            EXPECT_TRUE(host.calls.empty());
            EXPECT_TRUE(d->isVisible());
            d->buttonCancelClicked();
        }
    }
}

TEST_F(PasswordInputTest, EditsHideTheirText) {
    QPointer<PasswordInput> d = new PasswordInput(1, 0, 0, "Cam", "SN", 0, &host);
    for (QLineEdit* e : edits(d)) {
        // One character beyond the limit can be typed, so an overlong password arrives whole and
        // is refused instead of being cut unnoticed.
        EXPECT_EQ(e->maxLength(), PasswordInput::kMaxPasswordBytes + 1);
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        EXPECT_EQ(e->height() == 32 || e->minimumHeight() == 32, true);
    }
    d->buttonCancelClicked();
}

// Closing through the window must do the same as the buttons: report the close, ask whether a
// request is waiting, and show the next dialog if so.
TEST_F(PasswordInputTest, ClosingAsksForTheNextRequest) {
    for (int pending : {0, 1}) {
        host = PasswordHost();
        host.pendingRequests = pending;
        QPointer<PasswordInput> d = new PasswordInput(0, 0, 3, "Cam", "SN", 0, &host);
        d->showCentered();
        d->close();  // the window's close button
        std::vector<std::string> expected = {"close", "sent"};
        if (pending)
            expected.push_back("show");
        EXPECT_EQ(host.calls, expected);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }));
    }
}

TEST_F(PasswordInputTest, ShowPasswordTogglesTheEcho) {
    QPointer<PasswordInput> d = new PasswordInput(0, 0, 2, "Cam", "SN", 0, &host);
    QLineEdit* e = edits(d).first();
    d->buttonCurrEyeClicked();
    EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
    d->buttonCurrEyeClicked();
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    d->buttonCancelClicked();
}

// The rule takes 8 to 31 letters or digits. A digit is not required, since "abcdefgh" passes; an
// underscore, a space, 7 characters or 32 fail.
TEST_F(PasswordInputTest, RuleTable) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {{"abcdefgh", true},
                          {"ABCDEFG1", true},
                          {"abcdefg", false},
                          {"abcdefgh_", false},
                          {"abc defgh", false},
                          {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true},
                          {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}};
    for (const Case& c : cases)
        EXPECT_EQ(PasswordInput::meetsRule(QString::fromUtf8(c.text)), c.ok) << c.text;
}
