// The main, flash and preferences windows on the screen the test is given (an offscreen screen
// of a configured size and scale, with window frames), from the root document down to a LAN
// camera with a flash unit (the preferences show its password row: their tallest). Each window
// stands wholly on the screen, frame included; every control in it is reached as a user reaches
// it: the wheel turned over the window brings it into view, where a press lands on it. Where the
// screen holds a window it keeps its content's height and does not scroll. The heights stored
// are the content's, never a cut one. A fold (and the flash window's wireless line) keeps the
// window of fixed size and on the screen at every step, also where it was left folded low.
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_root_fixture.h"
#include "lan/lan_carrier.h"
#include "model/api_operations.h"
#include "support/user_press.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

constexpr uint16_t kOtherControl = 0x9410;  // the flash test among others
constexpr int kMainHeight = 669;
constexpr int kFlashHeight = 696;
constexpr int kPreferencesHeight = 612;

class WindowFitE2E : public krv::test::RootApp {
protected:
    size_t serveCameras(const krv::test::LanNamespace& ns) override {
        camera = krv::test::profileCamera("flash", "LANFIT001");
        // Tethered with power saving's tether mode on: the windows are the user's at once.
        auto tether = camera->api().settings().get(0x08000052);
        EXPECT_TRUE(tether.has_value());
        if (tether) {
            tether->value = 1;
            camera->api().settings().define(*tether);
        }
        krv::sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses[0];
        carrier = std::make_unique<krv::sim::LanCarrier>(camera, options);
        carrier->start();
        return 1;
    }
    void stopCameras() override {
        if (carrier)
            carrier->stop();
    }
    std::string describeCameras() override {
        return "\nthe camera received:" + krv::test::describeHistory(*camera);
    }

    size_t flashTests() const {
        const auto history = camera->history();
        return std::count_if(history.begin(), history.end(),
                             [](const auto& op) { return op.code == kOtherControl; });
    }

    std::shared_ptr<krv::sim::Camera> camera;
    std::unique_ptr<krv::sim::LanCarrier> carrier;
};

// Whether the item takes a press: a mouse area or a text field (a text takes presses only for
// its links, and these have none; a scroll area that is not dragged lets them through).
bool takesPresses(const QQuickItem* item) {
    return (item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput"))
           && (item->acceptedMouseButtons() & Qt::LeftButton);
}

// The shown items below `item` that take a press, in no order.
void pressables(QQuickItem* item, std::vector<QQuickItem*>& found) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return;
    if (takesPresses(item))
        found.push_back(item);
    for (QQuickItem* child : item->childItems())
        pressables(child, found);
}

// The item a press at `scenePos` lands on, as Qt Quick delivers it: the children of an item
// before the item, the later and higher ones first; hidden and disabled items and their children
// take nothing.
QQuickItem* pressedAt(QQuickItem* item, QPointF scenePos) {
    const bool inside = item->contains(item->mapFromScene(scenePos));
    if (item->clip() && !inside)
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isVisible() || !(*it)->isEnabled())
            continue;
        if (QQuickItem* found = pressedAt(*it, scenePos))
            return found;
    }
    if (inside && takesPresses(item))
        return item;
    return nullptr;
}

// The control an item is part of: its outermost named ancestor (or itself) made by one of the
// program's documents, below the window's scroll area. A slider's handle and the ticks under it
// are parts of one control.
const QQuickItem* controlOf(const QQuickItem* item) {
    const QQuickItem* control = item;
    for (const QQuickItem* i = item; i != nullptr && !i->inherits("QQuickFlickable");
         i = i->parentItem()) {
        if (!i->objectName().isEmpty() && QByteArray(i->metaObject()->className()).contains("_QML"))
            control = i;
    }
    return control;
}

// One notch of the wheel over `at` of the window, down (negative) or up.
void wheel(QQuickWindow* window, QPointF at, int notches) {
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

// The item's place in its window's scene.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The window with its frame lies wholly on the screen that offers it.
void expectOnScreen(QQuickWindow* window, const char* what) {
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << what << " with its frame at " << frame.x() << ","
                                        << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " on the screen " << screen.width()
                                        << "x" << screen.height();
}

// The nearest object name at or above the item, with the item's kind: for the messages.
std::string nameOf(const QQuickItem* item) {
    const QQuickItem* named = item;
    while (named != nullptr && named->objectName().isEmpty())
        named = named->parentItem();
    return (named != nullptr ? named->objectName().toStdString() : std::string("?")) + " ("
           + item->metaObject()->className() + ")";
}

// Every control of the window, turned into view by the wheel where the window is lower than its
// content, lies inside the window and on the screen, and a press at its middle lands on it (or a
// part of it) where it is enabled. Returns how many controls there were.
size_t expectEveryControlReached(QQuickWindow* window, const char* what) {
    QQuickItem* root = window->contentItem();
    std::vector<QQuickItem*> controls;
    pressables(root, controls);
    size_t reached = 0;
    for (QQuickItem* control : controls) {
        const std::string name = nameOf(control);
        for (int turns = 0; turns < 40; ++turns) {
            const QRectF r = sceneRect(control);
            const QPointF over(window->width() / 2.0, 4);
            if (r.center().y() >= window->height())
                wheel(window, over, -1);
            else if (r.center().y() < 0)
                wheel(window, over, 1);
            else
                break;
            QCoreApplication::processEvents();
        }
        const QRectF r = sceneRect(control);
        const QPointF middle = r.center();
        if (middle.y() < 0 || middle.y() >= window->height() || middle.x() < 0
                || middle.x() >= window->width()) {
            ADD_FAILURE() << what << ": " << name << " (middle at " << middle.x() << ","
                          << middle.y() << ") never comes into the " << window->width() << "x"
                          << window->height() << " window";
            continue;
        }
        const QPoint onScreen = window->mapToGlobal(middle.toPoint());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(onScreen))
            << what << ": " << name << " lies off the screen, at " << onScreen.x() << ","
            << onScreen.y();
        ++reached;
        if (!control->isEnabled())
            continue;
        QQuickItem* hit = pressedAt(root, middle);
        EXPECT_TRUE(hit != nullptr && controlOf(hit) == controlOf(control))
            << what << ": a press on " << name << " at " << middle.x() << "," << middle.y()
            << " lands on " << (hit ? nameOf(hit) : std::string("nothing"));
    }
    return reached;
}

// The control of that name, brought into view by the wheel and pressed as a user presses it.
void reachAndPress(QQuickWindow* window, const char* name) {
    QQuickItem* control = krv::test::findQuickItem(window->contentItem(), QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    for (int turns = 0; turns < 40 && sceneRect(control).bottom() > window->height(); ++turns) {
        wheel(window, QPointF(window->width() / 2.0, 4), -1);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(krv::test::pressItem(control)) << name;
}

// Where the screen holds the window with its frame, the window has its content's height and
// does not scroll; where it does not, the window is lower and its content scrolls.
void expectHeight(QQuickWindow* window, const char* scrollerName, int contentHeight) {
    const int frame = window->frameGeometry().height() - window->height();
    const bool fits = contentHeight + frame <= window->screen()->availableGeometry().height();
    EXPECT_EQ(window->property("contentHeight").toInt(), contentHeight);
    if (fits)
        EXPECT_EQ(window->height(), contentHeight);
    else
        EXPECT_LT(window->height(), contentHeight);
    QQuickItem* scroller = krv::test::findQuickItem(window->contentItem(),
                                                    QString::fromLatin1(scrollerName));
    ASSERT_NE(scroller, nullptr) << scrollerName;
    EXPECT_EQ(scroller->property("cut").toBool(), !fits) << scrollerName;
}

// The steps of a window's fold (or of the flash window's wireless line), each noted as the
// window's height changes: at every step the window is of fixed size (its limits equal its
// height) and stands with its frame on the screen.
class FoldSteps {
public:
    FoldSteps(QQuickWindow* window, const char* what) : window_(window), what_(what) {
        connection_ = QObject::connect(window, &QWindow::heightChanged, [this] { note(); });
    }
    ~FoldSteps() { QObject::disconnect(connection_); }
    FoldSteps(const FoldSteps&) = delete;
    FoldSteps& operator=(const FoldSteps&) = delete;

    // At least `least` steps were taken, each held.
    void expectHeld(size_t least) const {
        EXPECT_GE(steps_, least) << what_ << ": the heights " << heights_;
        EXPECT_TRUE(faults_.empty()) << what_ << ":" << faults_;
    }

private:
    void note() {
        ++steps_;
        const int h = window_->height();
        heights_ += " " + std::to_string(h);
        if (window_->minimumHeight() != h || window_->maximumHeight() != h)
            faults_ += "\n  at the height " + std::to_string(h) + " the limits are "
                       + std::to_string(window_->minimumHeight()) + " to "
                       + std::to_string(window_->maximumHeight());
        const QRect frame = window_->frameGeometry();
        if (!window_->screen()->availableGeometry().contains(frame))
            faults_ += "\n  at the height " + std::to_string(h) + " the frame runs from "
                       + std::to_string(frame.top()) + " to " + std::to_string(frame.bottom() + 1)
                       + ", off the screen";
    }

    QQuickWindow* window_;
    const char* what_;
    QMetaObject::Connection connection_;
    size_t steps_ = 0;
    std::string heights_;
    std::string faults_;
};

TEST_F(WindowFitE2E, EveryControlOfTheMainFlashAndPreferencesWindowsIsReached) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickWindow* main = quickWindow("mainWindow");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(firstShowFitted("mainWindow"));
    expectOnScreen(main, "the main window");
    expectHeight(main, "mainScroller", kMainHeight);
    EXPECT_GE(expectEveryControlReached(main, "the main window"), 24u);

    reachAndPress(main, "flashButton");
    ASSERT_TRUE(pumpUntil([&] { return visible("flashWindow"); }));
    QQuickWindow* flash = quickWindow("flashWindow");
    ASSERT_TRUE(firstShowFitted("flashWindow"));
    // Wireless on: the group rows and the test line below them, the window growing in steps.
    {
        FoldSteps steps(flash, "the flash window growing");
        ASSERT_TRUE(krv::test::pressItem(krv::test::findQuickItem(
            flash->contentItem(), QStringLiteral("wirelessButton"))));
        ASSERT_TRUE(pumpUntil(
            [&] { return flash->property("contentHeight").toInt() == kFlashHeight; }, 10000));
        ASSERT_TRUE(pumpUntil([&] { return !flash->property("animationTimer").value<QObject*>()
                                                ->property("running").toBool(); }));
        // The platform reports the last step's place and size in its own time.
        pumpUntil([&] {
            return flash->screen()->availableGeometry().contains(flash->frameGeometry());
        });
        steps.expectHeld(2);
    }
    expectOnScreen(flash, "the flash window");
    expectHeight(flash, "flashScroller", kFlashHeight);
    EXPECT_GE(expectEveryControlReached(flash, "the flash window"), 20u);
    const size_t before = flashTests();
    reachAndPress(flash, "testButton");
    EXPECT_TRUE(pumpUntil([&] { return flashTests() > before; }))
        << "Test Emission at the flash window's foot sent nothing" << describeCameras();
    flash->close();
    ASSERT_TRUE(pumpUntil([&] { return !visible("flashWindow"); }));

    reachAndPress(main, "settingButton");
    ASSERT_TRUE(pumpUntil([&] { return visible("preferenceWindow"); }));
    QQuickWindow* preferences = quickWindow("preferenceWindow");
    ASSERT_TRUE(firstShowFitted("preferenceWindow"));
    expectOnScreen(preferences, "the preferences");
    expectHeight(preferences, "preferenceScroller", kPreferencesHeight);
    EXPECT_GE(expectEveryControlReached(preferences, "the preferences"), 20u);
    reachAndPress(preferences, "cancelButton");
    EXPECT_TRUE(pumpUntil([&] { return !visible("preferenceWindow"); }))
        << "Cancel at the preferences' foot did not close them";

    // Live view, maximised on this screen, keeps its foot on it: it may be as low as the screen
    // offers (its panel scrolls where it is lower than the panel).
    QQuickWindow* live = quickWindow("liveViewWindow");
    ASSERT_NE(live, nullptr);
    const int frame = main->frameGeometry().height() - main->height();
    EXPECT_LE(live->minimumHeight() + frame, main->screen()->availableGeometry().height());

    // The fold bar at the main window's foot: the window folds in steps.
    {
        FoldSteps steps(main, "the main window folding");
        reachAndPress(main, "windowsizebutton");
        EXPECT_TRUE(pumpUntil([&] { return main->height() == 163; }));
        steps.expectHeld(3);
    }

    EXPECT_EQ(settings->winStateHeightForWindow(ApplicationSettings::WinList_Flash), kFlashHeight);
    EXPECT_EQ(settings->winStateHeightForWindow(ApplicationSettings::WinList_Preference),
              kPreferencesHeight);
}

// The main window left folded low on the screen (its top 300 down, stored so by the last run):
// unfolded by its fold bar, it moves up as it grows, wholly on the screen at every step; the
// fold bar at its foot folds it again.
class FoldedLowE2E : public WindowFitE2E {
protected:
    void prepareSettings(ApplicationSettings& s) override {
        s.setWindowSize(ApplicationSettings::WindowShrinked);
        s.setWinStateXForWindow(ApplicationSettings::WinList_Main, 300);
        s.setWinStateYForWindow(ApplicationSettings::WinList_Main, 300);
        s.setWinStateWidthForWindow(ApplicationSettings::WinList_Main, 323);
        s.setWinStateHeightForWindow(ApplicationSettings::WinList_Main, 163);
    }
};

TEST_F(FoldedLowE2E, TheMainWindowLeftFoldedLowUnfoldsOnTheScreen) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickWindow* main = quickWindow("mainWindow");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(firstShowFitted("mainWindow"));
    EXPECT_EQ(main->height(), 163);
    EXPECT_EQ(main->y(), 300);
    expectOnScreen(main, "the folded main window");
    {
        FoldSteps steps(main, "the main window unfolding");
        reachAndPress(main, "windowsizebutton");
        ASSERT_TRUE(pumpUntil([&] {
            return main->property("contentHeight").toInt() == kMainHeight
                   && !main->findChild<QObject*>(QStringLiteral("animation_timer"))
                           ->property("running").toBool();
        }));
        steps.expectHeld(3);
    }
    expectOnScreen(main, "the unfolded main window");
    expectHeight(main, "mainScroller", kMainHeight);
    {
        FoldSteps steps(main, "the main window folding");
        reachAndPress(main, "windowsizebutton");
        EXPECT_TRUE(pumpUntil([&] { return main->height() == 163; }));
        steps.expectHeld(3);
    }
    expectOnScreen(main, "the folded main window");
}

}  // namespace
