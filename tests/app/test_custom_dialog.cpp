/*
 * Runs CustomDialog against a host that writes down the answers it gets. open() sets up and shows
 * a dialog; a click, a key press or close() ends it, and the host's list then shows whether
 * "accepted" came before "closed". A closed dialog is deleted later through the event loop, so the
 * tests hold it by QPointer, which turns null at that moment.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "shell/dialogs/custom_dialog.h"

using karvotether::CustomDialog;
using karvotether::CustomDialogHost;

namespace {

struct DialogHost : CustomDialogHost {
    std::vector<std::string> calls;
    QPointer<CustomDialog> dialog;
    // -2 lies outside the types stored in these tests (-1 to 3), so it means that no acceptance
    // came or that the dialog was already gone when it did.
    int typeSeenOnAccept = -2;
    void customDialogAccepted() override {
        calls.push_back("accepted");
        typeSeenOnAccept = dialog ? dialog->dialogType() : -2;
    }
    void customDialogClosed() override { calls.push_back("closed"); }
};

// The host gets its pointer before the dialog is shown, so an answer can read the type through it.
// Callers do not delete the dialog; closing it leads to that.
CustomDialog* open(DialogHost& host, int type, int icon, bool noFocus) {
    auto* d = new CustomDialog(&host);
    host.dialog = d;
    d->setupDialog(type, icon, noFocus);
    d->showCentered();
    return d;
}

}  // namespace

TEST(CustomDialog, TypesGiveTextsAndButtons) {
    struct Case {
        int type;
        int icon;
        QString text;
        QDialogButtonBox::StandardButtons buttons;
        int storedType;
        bool iconShown;
    };
    // Types 7 and -1 are both stored as -1 and get a placeholder text without buttons.
    const Case cases[] = {
        {0, 1, "power_mode_change_warning", QDialogButtonBox::Yes | QDialogButtonBox::No, 0, true},
        {1, 2, "firmware_update_confirmation", QDialogButtonBox::Yes | QDialogButtonBox::No, 1,
         true},
        {2, 4, "Message_Complete", QDialogButtonBox::Ok, 2, true},
        {3, 3, "Message_Failed", QDialogButtonBox::Ok, 3, true},
        {7, 0, "No text specified!", QDialogButtonBox::NoButton, -1, false},
        {-1, 0, "No text specified!", QDialogButtonBox::NoButton, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DialogHost host;
        QPointer<CustomDialog> d = open(host, c.type, c.icon, false);
        EXPECT_EQ(d->text(), c.text);
        EXPECT_EQ(d->dialogType(), c.storedType);
        const QDialogButtonBox::StandardButtons buttons =
            d->buttonBox() ? d->buttonBox()->standardButtons() : QDialogButtonBox::NoButton;
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(d->findChild<QLabel*>("iconLabel") != nullptr, c.iconShown);
        EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
        d->close();
        EXPECT_EQ(host.calls, std::vector<std::string>{"closed"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }));
    }
}

TEST(CustomDialog, ButtonsAnswerAcceptedBeforeClosed) {
    {
        DialogHost host;
        QPointer<CustomDialog> d = open(host, 0, 1, false);
        d->buttonBox()->button(QDialogButtonBox::Yes)->click();
        EXPECT_EQ(host.calls, (std::vector<std::string>{"accepted", "closed"}));
        EXPECT_EQ(host.typeSeenOnAccept, 0);
        // The deletion is deferred, so the closed dialog can still be asked here.
        EXPECT_FALSE(d->isVisible());
    }
    {
        DialogHost host;
        QPointer<CustomDialog> d = open(host, 1, 1, false);
        d->buttonBox()->button(QDialogButtonBox::No)->click();
        EXPECT_EQ(host.calls, std::vector<std::string>{"closed"});
    }
    // The closed dialogs go with their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dialog sees keys pressed in other windows too. Enter accepts and closes it when noFocus is
// false, and just closes it when true. The second Enter comes after the deletion and must add
// nothing.
TEST(CustomDialog, EnterAnywhereAnswersOnceThenNothing) {
    for (bool noFocus : {false, true}) {
        SCOPED_TRACE(noFocus);
        DialogHost host;
        QLineEdit other;  // another window of the application
        other.show();
        QPointer<CustomDialog> d = open(host, 0, 1, noFocus);
        QTest::keyClick(&other, Qt::Key_Return);
        std::vector<std::string> expected;
        if (!noFocus)
            expected.push_back("accepted");
        expected.push_back("closed");
        EXPECT_EQ(host.calls, expected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }));
        // The filter went with the dialog.
        QTest::keyClick(&other, Qt::Key_Enter);
        EXPECT_EQ(host.calls, expected);
    }
}
