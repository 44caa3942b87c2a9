/*
 * Shows CustomMessageBox for real and answers it from inside its own modal loop. setVisible(true)
 * blocks while the box is up, so a test first arms whenModal with a function that receives the
 * box's widget and reads, clicks or hides it, and then makes the blocking call. settle() waits
 * until the box is gone before the results are checked. The last test adds Utilities, whose hiding
 * of every window also keeps later boxes from opening.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "modal_helpers.h"
#include "shell/desktop/utilities.h"
#include "shell/dialogs/custom_message_box.h"

using karvotether::CStandardButton;
using karvotether::CStandardIcon;
using karvotether::CustomMessageBox;
using karvotether::Utilities;
using karvotether::test::cancelModalWatchers;
using karvotether::test::whenModal;

namespace {

// Records the answer signals of a box in the order they come.
struct SignalLog {
    std::vector<std::string> seen;
    // The slots hold this log's address and have no context object to cut them off, so the log
    // must stay in place for as long as the box can answer.
    explicit SignalLog(CustomMessageBox& mb) {
        auto rec = [this](const char* name) { return [this, name]() { seen.push_back(name); }; };
        QObject::connect(&mb, &CustomMessageBox::buttonClicked, rec("buttonClicked"));
        QObject::connect(&mb, &CustomMessageBox::accepted, rec("accepted"));
        QObject::connect(&mb, &CustomMessageBox::apply, rec("apply"));
        QObject::connect(&mb, &CustomMessageBox::discard, rec("discard"));
        QObject::connect(&mb, &CustomMessageBox::help, rec("help"));
        QObject::connect(&mb, &CustomMessageBox::no, rec("no"));
        QObject::connect(&mb, &CustomMessageBox::rejected, rec("rejected"));
        QObject::connect(&mb, &CustomMessageBox::reset, rec("reset"));
        QObject::connect(&mb, &CustomMessageBox::yes, rec("yes"));
    }
};

// Gives null for a widget that is not a QMessageBox; the watchers use the result unchecked, so the
// modal widget must be one.
QMessageBox* asBox(QWidget* w) {
    return qobject_cast<QMessageBox*>(w);
}

// Both conditions count: visible() may turn false while the QMessageBox behind it still awaits
// deletion.
void settle(CustomMessageBox& mb) {
    QTRY_VERIFY_WITH_TIMEOUT(!mb.visible() && !mb.messageBox(), 2000);
}

}  // namespace

// Ok and Save share the signal accepted, which comes once, while Cancel gives rejected twice: for
// its role and for the box's own rejection.
TEST(CustomMessageBox, ClickingEachButtonGivesItsRoleSignalThenHides) {
    struct Case {
        CStandardButton::StandardButton button;
        std::vector<std::string> expected;
    };
    // Buttons of the reject role are followed by the box's own rejection.
    const Case cases[] = {
        {CStandardButton::No, {"buttonClicked", "no", "rejected"}},
        {CStandardButton::Yes, {"buttonClicked", "yes"}},
        {CStandardButton::Ok, {"buttonClicked", "accepted"}},
        {CStandardButton::Save, {"buttonClicked", "accepted"}},
        {CStandardButton::Cancel, {"buttonClicked", "rejected", "rejected"}},
        {CStandardButton::Discard, {"buttonClicked", "discard"}},
        {CStandardButton::Apply, {"buttonClicked", "apply"}},
        {CStandardButton::Reset, {"buttonClicked", "reset"}},
        {CStandardButton::Help, {"buttonClicked", "help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button));
        CustomMessageBox mb;
        SignalLog log(mb);
        // Close stands beside the tested button, so clickedButton() has to name the one pressed
        // out of two.
        mb.setStandardButtons(c.button | CStandardButton::Close);
        int clickedBefore = -1;
        whenModal([&](QWidget* w) {
            clickedBefore = mb.clickedButton();
            // The cast works because CStandardButton values are expected to equal those of
            // QMessageBox.
            asBox(w)->button(QMessageBox::StandardButton(c.button))->click();
        });
        mb.setVisible(true);
        settle(mb);
        EXPECT_EQ(clickedBefore, 0);
        EXPECT_EQ(mb.clickedButton(), int(c.button));
        EXPECT_EQ(log.seen, c.expected);
    }
}

TEST(CustomMessageBox, BuildsTheBoxFromItsProperties) {
    struct Case {
        CStandardIcon::Icon icon;
        QMessageBox::Icon expected;
    };
    const Case cases[] = {{CStandardIcon::NoIcon, QMessageBox::NoIcon},
                          {CStandardIcon::Information, QMessageBox::Information},
                          {CStandardIcon::Warning, QMessageBox::Warning},
                          {CStandardIcon::Critical, QMessageBox::Critical},
                          {CStandardIcon::Question, QMessageBox::Question}};
    for (const Case& c : cases) {
        CustomMessageBox mb;
        mb.setIcon(c.icon);
        mb.setTitle("title");
        mb.setText("text");
        mb.setInformativeText("informative");
        mb.setStandardButtons(CStandardButton::Yes | CStandardButton::No);
        mb.setDefaultButton(CStandardButton::No);
        // The QMessageBox is gone after settle(), so its values are copied out here by the watcher
        // and checked later.
        QMessageBox::Icon icon{};
        QString title, text, informative;
        Qt::WindowModality modality{};
        bool noIsDefault = false;
        whenModal([&](QWidget* w) {
            QMessageBox* box = asBox(w);
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            informative = box->informativeText();
            modality = box->windowModality();
            noIsDefault =
                box->defaultButton() == static_cast<QPushButton*>(box->button(QMessageBox::No));
            // The click ends the loop; without it setVisible(true) below would not return.
            box->button(QMessageBox::Yes)->click();
        });
        mb.setVisible(true);
        settle(mb);
        EXPECT_EQ(icon, c.expected);
        EXPECT_EQ(title, "title");
        EXPECT_EQ(text, "text");
        EXPECT_EQ(informative, "informative");
        EXPECT_EQ(modality, Qt::ApplicationModal);
        EXPECT_TRUE(noIsDefault);
    }
}

// The second setVisible(true) and open() run inside the first box's loop and must neither open
// another box nor block. The text set there is kept for later: the box on screen still says
// "first", and the next showing says "second".
TEST(CustomMessageBox, ShownTwiceIsOneBoxAndTextChangesWaitForTheNextShowing) {
    CustomMessageBox mb;
    mb.setText("first");
    mb.setStandardButtons(CStandardButton::Ok);
    int boxes = 0;
    QString shownText;
    whenModal([&](QWidget* w) {
        mb.setVisible(true);
        mb.open();
        mb.setText("second");
        for (QWidget* top : QApplication::topLevelWidgets())
            boxes += qobject_cast<QMessageBox*>(top) && top->isVisible() ? 1 : 0;
        shownText = asBox(w)->text();
        asBox(w)->button(QMessageBox::Ok)->click();
    });
    mb.setVisible(true);
    settle(mb);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shownText, "first");

    whenModal([&](QWidget* w) {
        shownText = asBox(w)->text();
        asBox(w)->button(QMessageBox::Ok)->click();
    });
    mb.setVisible(true);
    settle(mb);
    EXPECT_EQ(shownText, "second");
}

// Hiding the box from inside its loop makes the blocking call return with no answer signal and
// with clickedButton() still 0.
TEST(CustomMessageBox, HiddenDuringItsLoopClosesWithoutAnswer) {
    CustomMessageBox mb;
    SignalLog log(mb);
    mb.setStandardButtons(CStandardButton::Yes | CStandardButton::No);
    QPointer<QMessageBox> shown;
    whenModal([&](QWidget* w) {
        shown = asBox(w);
        mb.setVisible(false);
    });
    mb.setVisible(true);
    EXPECT_FALSE(mb.visible());
    QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), 2000);
    // An answer the box queued before it went would be delivered now.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(mb.clickedButton(), 0);

    // It can be shown again afterwards.
    whenModal([&](QWidget* w) { asBox(w)->button(QMessageBox::Yes)->click(); });
    mb.setVisible(true);
    settle(mb);
    EXPECT_EQ(mb.clickedButton(), int(CStandardButton::Yes));
}

TEST(CustomMessageBox, DestroyedDuringItsLoopLeavesNothingBehind) {
    // The box itself, and the owner that holds it (a window torn down), in turn.
    for (bool viaOwner : {false, true}) {
        SCOPED_TRACE(viaOwner);
        auto* owner = new QObject;
        QPointer<CustomMessageBox> mb = new CustomMessageBox(owner);
        mb->setStandardButtons(CStandardButton::Ok);
        bool hiddenSignal = false;
        // A QPointer turns null once the object's QObject part is destroyed. The flag therefore
        // becomes true only if the signal comes earlier in the destruction, with visible() already
        // false.
        QObject::connect(mb, &CustomMessageBox::visibilityChanged,
                         [&]() { hiddenSignal = mb && !mb->visible(); });
        QPointer<QMessageBox> shown;
        whenModal([&](QWidget* w) {
            shown = asBox(w);
            if (viaOwner)
                delete owner;
            else
                delete mb.data();
        });
        // The object is deleted while this call is still running on it, so after its loop ends
        // setVisible must not touch its members.
        mb->setVisible(true);
        EXPECT_TRUE(mb.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), 2000);
        // Deleting the owner takes the box with it as its child; in the other case the owner is
        // still alive and is deleted here.
        if (!viaOwner)
            delete owner;
        EXPECT_TRUE(hiddenSignal);
    }
}

TEST(CustomMessageBox, EscapeRejects) {
    CustomMessageBox mb;
    SignalLog log(mb);
    mb.setStandardButtons(CStandardButton::Ok | CStandardButton::Cancel);
    whenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    mb.setVisible(true);
    settle(mb);
    // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.back(), "rejected");
}

// A box with a short text is still as wide as its title needs in the window manager's title bar.
TEST(CustomMessageBox, ShortTextKeepsTheTitleWhole) {
    CustomMessageBox mb;
    mb.setTitle("KARVO Zareru");
    mb.setText("OK?");
    mb.setStandardButtons(CStandardButton::Ok);
    int width = 0, titleWidth = 0;
    whenModal([&](QWidget* w) {
        QMessageBox* box = asBox(w);
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    mb.setVisible(true);
    settle(mb);
    // A title measuring 90 pixels in the box's font asks for a width of at least 210, however
    // short the text is.
    EXPECT_GE(width, titleWidth + 120);
}

// The quit's hiding of every window ends the loop of a box on screen, and from then on no box
// opens: alone on an emptied desktop, it would hold the quit until someone answered it. The
// next program (a Utilities of its own) shows its boxes again.
TEST(CustomMessageBox, TheQuitsHidingEndsAShownBoxAndOpensNoOther) {
    auto desktop = std::make_unique<Utilities>();
    CustomMessageBox shown;
    shown.setStandardButtons(CStandardButton::Ok);
    bool hidden = false;
    whenModal([&](QWidget* w) {
        desktop->hideEveryWindow();
        hidden = !w->isVisible();
    });
    shown.setVisible(true);  // returns once the hiding ended the box's loop
    EXPECT_TRUE(hidden);

    CustomMessageBox later;
    later.setStandardButtons(CStandardButton::Ok);
    QStringList opened;
    // This watcher should not fire. If a box does open, it notes the text and rejects the box, so
    // the test fails instead of hanging.
    whenModal([&](QWidget* w) {
        opened << asBox(w)->text();
        asBox(w)->reject();
    });
    later.setText("camera lost");
    later.setVisible(true);
    EXPECT_FALSE(later.visible());
    EXPECT_EQ(later.messageBox(), nullptr);
    desktop->warningMessage("the desktop services' own box");  // returns at once
    EXPECT_TRUE(opened.isEmpty()) << opened.join(" | ").toStdString();
    // The watcher above is still armed; left in place, it could catch the box shown below and
    // reject it before the new watcher presses Ok.
    cancelModalWatchers();

    // The new Utilities is built before the assignment destroys the old one, so the old one's
    // destructor must not bring back the state that keeps boxes shut.
    desktop = std::make_unique<Utilities>();
    bool answered = false;
    whenModal([&](QWidget* w) {
        answered = true;
        asBox(w)->button(QMessageBox::Ok)->click();
    });
    // The same object that was refused before must open now, so the refusal may leave nothing
    // behind in it.
    later.setVisible(true);
    settle(later);
    EXPECT_TRUE(answered) << "the next program's box did not open";
}
