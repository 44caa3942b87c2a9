// Desktop services of Utilities, the "standard" image provider and the root-document check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <functional>

#include "shell/desktop/utilities.h"
#include "shell/dialogs/standard_pixmap_provider.h"

using namespace karvotether;

// The table shows that position matters: an underscore or a blank is refused as the first
// character but accepted further on. A backslash and a double quote are accepted, unlike the other
// punctuation listed.
TEST(Utilities, ValidateFolderName) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"a", true},    {"1_b", true},       {"a b", true},  {"Abc09", true}, {"a\\b", true},
        {"a\"b", true}, {"", false},         {"_a", false},  {" a", false},   {"a*b", false},
        {"a:b", false}, {"a/b", false},      {"a|b", false}, {"a?b", false},  {"a<b", false},
        {"a>b", false}, {"\xc3\xa9", false},
    };
    Utilities u;
    for (const auto& c : cases) {
        // Decoding as UTF-8 makes the last name's two bytes a single accented letter, so it is
        // refused as a letter outside ASCII.
        EXPECT_EQ(u.validateFolderName(QString::fromUtf8(c.name)), c.valid) << c.name;
    }
}

TEST(Utilities, PathsAndFixedAnswers) {
    Utilities u;
    // Only the empty string is refused here; "x" passes without a scheme, so a true answer does
    // not mean a well-formed URL.
    EXPECT_FALSE(u.validateUrl(QString()));
    EXPECT_TRUE(u.validateUrl(QStringLiteral("x")));
    EXPECT_EQ(u.qUrlToLocalFile(QStringLiteral("file:///tmp/a b")), QStringLiteral("/tmp/a b"));
    EXPECT_EQ(u.qUrlToLocalFileWithoutNative(QStringLiteral("file:///tmp/x")),
              QStringLiteral("/tmp/x"));
    EXPECT_EQ(u.get_APPLICATION_VERSION_STRING(), QStringLiteral("2.12.0.5"));
    EXPECT_EQ(u.get_APPLICATION_VERSION_NAME_STRING(), QStringLiteral("2.12"));
    EXPECT_FALSE(u.isMac());
    EXPECT_FALSE(u.isDebugMode());
    EXPECT_FALSE(u.isScaling());
    EXPECT_EQ(u.get_SDK_API_DEBUG(), 0);
    EXPECT_EQ(u.getLanguageType(), 0);
    u.setFontFamily(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(u.getFontFamily(), QStringLiteral("DejaVu Sans"));
    u.setHoldingShutterFlg(true);
    EXPECT_TRUE(u.getHoldingShutterFlg());
    // The documents are not installed in the test's data folder.
    EXPECT_FALSE(u.openManual());
    EXPECT_FALSE(u.openEula());
}

// A screen is found by its exact top-left corner, not by the area it covers: (1920, 0) gives 1,
// but (1921, 0), which lies inside the second screen, falls back to 0.
TEST(Utilities, ScreenChoice) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        int x, y, index;
    } cases[] = {{1920, 0, 1}, {0, 0, 0}, {100, 100, 0}, {1921, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::screenIndexAt(screens, c.x, c.y), c.index);
    // With no screens the answer is still 0, so a caller has to check the list before using it as
    // an index.
    EXPECT_EQ(Utilities::screenIndexAt({}, 0, 0), 0);
    Utilities u;  // the offscreen platform has one screen
    // No screen starts at this point, yet a usable width comes back.
    EXPECT_GT(u.availableDesktopWidth(12345, 678), 0);
    EXPECT_EQ(u.desktopX(0, 0), 0);
}

// Each notifier raises its own signal, with the flag it was given, and no other.
TEST(Utilities, NotificationsAreEmitted) {
    Utilities u;
    // What each signal received, in order: "name" or "name=flag".
    QStringList seen;
    // Builds a slot that outlives this call, so the name pointer is copied into it; only the list,
    // which lives as long as the test, is held by reference.
    auto flagged = [&](const char* name) {
        return [&seen, name](bool f) {
            seen.append(QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(int(f)));
        };
    };
    auto plain = [&](const char* name) {
        return [&seen, name] { seen.append(QLatin1String(name)); };
    };
    QObject::connect(&u, &Utilities::preferenceWindowVisibleChangedNotify, flagged("visible"));
    QObject::connect(&u, &Utilities::preferenceWindowActiveNotify, plain("active"));
    QObject::connect(&u, &Utilities::movieQualityWindowVisibleChangedNotify, flagged("movie"));
    QObject::connect(&u, &Utilities::searchCamWindowVisibleChangedNotify, flagged("search"));
    QObject::connect(&u, &Utilities::activateWindowNotify, plain("activate"));
    const struct {
        std::function<void()> call;
        QString expected;
    } cases[] = {
        {[&] { u.preferenceWindowVisibleChanged(true); }, QStringLiteral("visible=1")},
        {[&] { u.preferenceWindowVisibleChanged(false); }, QStringLiteral("visible=0")},
        {[&] { u.preferenceWindowActive(); }, QStringLiteral("active")},
        {[&] { u.movieQualityWindowVisibleChanged(true); }, QStringLiteral("movie=1")},
        {[&] { u.movieQualityWindowVisibleChanged(false); }, QStringLiteral("movie=0")},
        {[&] { u.searchCamWindowVisibleChanged(true); }, QStringLiteral("search=1")},
        {[&] { u.searchCamWindowVisibleChanged(false); }, QStringLiteral("search=0")},
        {[&] { u.activateWindow(); }, QStringLiteral("activate")},
    };
    for (const auto& c : cases) {
        // Emptied before each call, so the comparison with a one-entry list also fails when a
        // second signal is raised or one comes twice.
        seen.clear();
        c.call();
        EXPECT_EQ(seen, QStringList{c.expected}) << c.expected.toStdString();
    }
}

TEST(Utilities, CameraSettingChooser) {
    Utilities u;
    // 7 is neither save nor restore: the call returns at once, and the next check shows that no
    // window was opened for it.
    EXPECT_EQ(u.selectCameraSetting(QString(), 7), Utilities::CST_Unknown);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    for (int type :
         {int(Utilities::CameraSettingFile_Save), int(Utilities::CameraSettingFile_Restore)}) {
        bool sawDialog = false;
        // Must be armed before the chooser is called, because that call blocks until its dialog
        // closes. The dialog's own event loop runs the timer, which rejects the dialog and so
        // produces the cancel answer.
        QTimer::singleShot(50, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    sawDialog = true;
                    dialog->reject();
                }
            }
        });
        EXPECT_EQ(u.selectCameraSetting(QStringLiteral("uuid"), type), Utilities::CST_Cancel);
        // Without this, a chooser that returned cancel without showing a dialog would pass.
        EXPECT_TRUE(sawDialog);
    }
}

namespace {
// Top-level widgets include hidden ones, so visibility is checked as well; null means that no
// message box is open.
QMessageBox* visibleMessageBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}
}  // namespace

TEST(Utilities, CloseMessageByExactTitle) {
    Utilities u;
    bool openAfterWrongTitle = false;
    bool fallbackUsed = false;
    // The timers are all armed before the box opens, since warningMessage blocks. At 50 ms the
    // title without its trailing blank is tried, at 200 ms the full one.
    QTimer::singleShot(50, [&] { u.closeMessage(QStringLiteral("KARVO Zareru")); });
    QTimer::singleShot(200, [&] {
        // Recorded before the right title is sent: the box must have survived the wrong one.
        openAfterWrongTitle = visibleMessageBox() != nullptr;
        // The box's title has a trailing blank.
        u.closeMessage(QStringLiteral("KARVO Zareru "));
    });
    // Keeps a failure from hanging the run: a box still open after 3 seconds is rejected here, and
    // the flag makes the test fail.
    QTimer::singleShot(3000, [&] {
        if (QMessageBox* box = visibleMessageBox()) {
            fallbackUsed = true;
            box->reject();
        }
    });
    u.warningMessage(QStringLiteral("text"));  // returns once the box is closed
    EXPECT_TRUE(openAfterWrongTitle);
    EXPECT_FALSE(fallbackUsed);
}

// The utility keeps one override cursor of its own: a second replaces the first, and one
// normal takes it away whatever came before; someone else's override stays.
TEST(Utilities, CursorOverrideNeverStacks) {
    Utilities u;
    // Qt keeps override cursors on a stack and each restore takes off one. If the second pen were
    // pushed on top of the first, the single normal would leave one behind.
    u.setMouseCursor(Utilities::Ct_Pen);
    u.setMouseCursor(Utilities::Ct_Pen);
    u.setMouseCursor(Utilities::Ct_Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a cursor stacked";
    // Stands for an override set by other code, beneath the utility's own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    u.setMouseCursor(Utilities::Ct_Pen);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QGuiApplication::overrideCursor()->pixmap().isNull());
    u.setMouseCursor(Utilities::Ct_Face);
    // Takes away the utility's cursor. The pinpoint that follows also counts as normal, with
    // nothing of the utility's left to remove, and must not pop the wait cursor.
    u.setMouseCursor(Utilities::Ct_Normal);
    u.setMouseCursor(Utilities::Ct_Pinpoint);  // not an image: normal
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "someone else's cursor taken";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Removes the test's own override, so the loop below starts from an empty stack.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Every cursor image is in the resources and readable (SVG needs its image plugin).
    for (int type : {1, 3, 4, 5, 6, 7}) {
        u.setMouseCursor(type);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(QGuiApplication::overrideCursor()->pixmap().isNull()) << type;
        // Back to normal after each type; otherwise the previous image would still be there to
        // satisfy the checks for a type that set nothing.
        u.setMouseCursor(Utilities::Ct_Normal);
    }
}

TEST(Utilities, StandardPixmapProvider) {
    StandardPixmapProvider provider;
    QSize size;
    for (const char* id : {"MessageBoxWarning", "MessageBoxQuestion", "MessageBoxCritical",
                           "MessageBoxInformation"}) {
        EXPECT_FALSE(provider.requestPixmap(QString::fromLatin1(id), &size, QSize()).isNull())
            << id;
    }
    // An unknown name gives a null pixmap and not one of the four standard icons.
    EXPECT_TRUE(provider.requestPixmap(QStringLiteral("Unknown"), &size, QSize()).isNull());
}

TEST(Utilities, ApplicationIconIsInTheResources) {
    EXPECT_FALSE(QIcon(QStringLiteral(":/images/451_appicon_1.ico")).isNull());
    // Loading a QPixmap decodes the file at once, so this also shows that the icon format can be
    // read.
    EXPECT_FALSE(QPixmap(QStringLiteral(":/images/451_appicon_1.ico")).isNull());
}
