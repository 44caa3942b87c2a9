// The main, flash and preferences windows and live view on the screen the test is given (an
// offscreen screen of a configured size and scale, with window frames), from the root document
// down to a LAN camera with a flash unit (the preferences show its password row: their
// tallest). Each window stands wholly on the screen, frame included; every control in it is
// reached as a user reaches it: the wheel turned over the window brings it into view, where a
// press lands on it, its right edge included (no scroll bar lies over it). Where the screen
// holds a window it keeps its content's height and does not scroll. The heights stored are the
// content's, never a cut one. Live view's popups open inside it and scroll where it is lower. A
// fold (and the flash window's wireless line) keeps the window of fixed size and on the screen at
// every step, also where it was left folded low.
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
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

    // The camera connected and the main window shown and framed.
    void connectToTheMainWindow(QQuickWindow*& main);
    // The window of that name, opened by the main window's button, shown and framed.
    void open(QQuickWindow* main, const char* button, const char* name, QQuickWindow*& window);
    // The flash window, opened by the button at the main window's foot, with wireless on (the
    // group rows and the test line below them) and grown to show them.
    void openFlashWirelessOn(QQuickWindow* main, QQuickWindow*& flash);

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

// Whether a press on the item stops there: a control's, or a scroll bar's (which moves the bar
// instead of reaching the control under it).
bool catchesPresses(const QQuickItem* item) {
    return takesPresses(item) || item->inherits("QQuickScrollBar");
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
    if (inside && catchesPresses(item))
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
// Its time stamp lies a hand's turn after the last one's: a list that glides takes its speed
// from the time between notches.
void wheel(QQuickWindow* window, QPointF at, int notches) {
    static ulong stamp = 0;
    stamp += 100;
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(stamp);
    QCoreApplication::sendEvent(window, &event);
}

// The item's place in its window's scene.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The window with its frame lies wholly on the screen that offers it. At a scale such as 125 %
// the screen's last unit is not whole: the platform's maximised window takes it.
void expectOnScreen(QQuickWindow* window, const char* what) {
    const QRect frame = window->frameGeometry();
    const qreal ratio = window->screen()->devicePixelRatio();
    const bool maximised = window->visibility() == QWindow::Maximized;
    const int part = maximised && ratio != std::floor(ratio) ? 1 : 0;
    const QRect screen = window->screen()->availableGeometry().adjusted(0, 0, part, part);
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

// The part of the item that shows in its window, in the window's scene: inside the window and
// inside every clipping item above it (a scrolled list's rows outside its view do not show).
QRectF shownPart(QQuickWindow* window, const QQuickItem* item) {
    QRectF shown = sceneRect(item).intersected(QRectF(0, 0, window->width(), window->height()));
    for (const QQuickItem* above = item->parentItem(); above != nullptr;
         above = above->parentItem()) {
        if (above->clip())
            shown = shown.intersected(sceneRect(above));
    }
    return shown;
}

// Whether the control's middle shows.
bool inView(QQuickWindow* window, const QQuickItem* control) {
    return shownPart(window, control).contains(sceneRect(control).center());
}

// The wheel turned as a user turns it until the control's middle shows: over what scrolls it
// (the list or window content it lies in, else `area`: a panel that a scroll area over it
// scrolls), at the control's side, next to the edge the control lies beyond. A list that glides
// after a turn is let come to rest.
void bringIntoView(QQuickWindow* window, const QQuickItem* control, const QQuickItem* area) {
    const QQuickItem* scroller = control->parentItem();
    while (scroller != nullptr && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    if (scroller == nullptr)
        scroller = area;
    for (int turns = 0; turns < 60 && !inView(window, control); ++turns) {
        const QRectF over = shownPart(window, scroller);
        const QPointF middle = sceneRect(control).center();
        const qreal x = std::clamp(middle.x(), over.left() + 4, over.right() - 12);
        if (middle.y() >= over.bottom())
            wheel(window, QPointF(x, over.bottom() - 4), -1);
        else if (middle.y() < over.top())
            wheel(window, QPointF(x, over.top() + 4), 1);
        else
            return;
        QCoreApplication::processEvents();
        pumpUntil([&] { return !scroller->property("moving").toBool(); }, 3000);
    }
}

// Every control below `area` (the window's whole content when null), turned into view by the
// wheel where the area is lower than its content, lies inside the window and on the screen, and
// a press at its middle, and at its right edge, lands on it (or a part of it) where it is
// enabled: no scroll bar lies over it. Returns how many controls there were.
size_t expectEveryControlReached(QQuickWindow* window, const char* what,
                                 const QQuickItem* area = nullptr) {
    QQuickItem* root = window->contentItem();
    if (area == nullptr)
        area = root;
    std::vector<QQuickItem*> controls;
    pressables(const_cast<QQuickItem*>(area), controls);
    size_t reached = 0;
    for (QQuickItem* control : controls) {
        // What spans the whole area only keeps presses off what lies under it (a popup's own
        // shield, its shade).
        if (sceneRect(control).contains(shownPart(window, area)))
            continue;
        const std::string name = nameOf(control);
        bringIntoView(window, control, area);
        const QRectF r = sceneRect(control);
        const QPointF middle = r.center();
        if (!inView(window, control)) {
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
        // Its right edge as it shows: within the control it belongs to (a slider's end tick
        // takes presses half a step beyond the slider) and the list's view that shows it.
        const qreal right = std::min({r.right(), sceneRect(controlOf(control)).right(),
                                      shownPart(window, control).right()});
        for (const QPointF at : {middle, QPointF(right - 1, middle.y())}) {
            QQuickItem* hit = pressedAt(root, at);
            EXPECT_TRUE(hit != nullptr && controlOf(hit) == controlOf(control))
                << what << ": a press on " << name << " at " << at.x() << "," << at.y()
                << " lands on " << (hit ? nameOf(hit) : std::string("nothing"));
        }
    }
    return reached;
}

// The window draws its next frame: a control shown since the last one has its place (its row
// lays it out then), where a user sees it.
void nextFrame(QQuickWindow* window) {
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    EXPECT_TRUE(drawn.wait(5000)) << "the window drew no frame";
}

// The item below `item` at the path of object names "row/button" (or one name), or null.
QQuickItem* findPath(const QQuickItem* item, const char* path) {
    QQuickItem* found = const_cast<QQuickItem*>(item);
    for (const QString& name : QString::fromLatin1(path).split(QLatin1Char('/'))) {
        found = krv::test::findQuickItem(found, name);
        if (found == nullptr)
            return nullptr;
    }
    return found;
}

// The control at that path below `area` (the window's content when null), brought into view by
// the wheel and pressed as a user presses it.
void reachAndPress(QQuickWindow* window, const char* name, const QQuickItem* area = nullptr) {
    nextFrame(window);
    if (area == nullptr)
        area = window->contentItem();
    QQuickItem* control = findPath(area, name);
    ASSERT_NE(control, nullptr) << name;
    bringIntoView(window, control, area);
    ASSERT_TRUE(inView(window, control)) << name << " never comes into view";
    ASSERT_TRUE(krv::test::pressItem(control)) << name;
}

// Typed into the window's focused field, one key a character.
void typeText(QQuickWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The popup lies wholly inside its window.
void expectInsideWindow(QQuickWindow* window, const QQuickItem* popup, const char* what) {
    const QRectF r = sceneRect(popup);
    EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(r))
        << what << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
        << " passes the " << window->width() << "x" << window->height() << " window";
}

// The scroll bar of a window's scroll area stands down the window's right edge, beside the
// content, and a press on it takes the bar.
void expectBarAtTheEdge(QQuickWindow* window, QQuickItem* scroller) {
    QQuickItem* bar = krv::test::findQuickItem(scroller, QStringLiteral("windowScrollBar"));
    ASSERT_NE(bar, nullptr);
    const QRectF r = sceneRect(bar);
    EXPECT_TRUE(bar->isVisible() && r.right() == window->width() && r.top() == 0
                && r.bottom() == window->height())
        << scroller->objectName().toStdString() << "'s bar at " << r.x() << "," << r.y() << " "
        << r.width() << "x" << r.height() << " in the " << window->width() << "x"
        << window->height() << " window";
    EXPECT_EQ(pressedAt(window->contentItem(), r.center()), bar);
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
    if (!fits)
        expectBarAtTheEdge(window, scroller);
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

// The list an option cell opened in its window (its frame), or the window it opened.
struct Opened {
    QQuickItem* frame = nullptr;
    QQuickWindow* window = nullptr;
};
Opened openedSince(QQuickWindow* window, const QList<QWindow*>& before) {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && !before.contains(w) && qobject_cast<QQuickWindow*>(w) != nullptr)
            return {nullptr, qobject_cast<QQuickWindow*>(w)};
    }
    for (const char* name : {"popupFrame", "sliderPopupFrame"}) {
        std::vector<QQuickItem*> shown;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == QLatin1String(name))
                shown.push_back(item);
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(window->contentItem());
        if (!shown.empty())
            return {shown.front(), nullptr};
    }
    return {};
}

// Each enabled cell of `cells` opens its list there or its window, on this screen as on any:
// the list wholly inside its window, the window wholly on the screen, each with every control
// reached; a press beside the list, or Escape in the window, closes it.
void expectEveryListReached(QQuickWindow* window, const char* what,
                            std::initializer_list<const char*> cells) {
    for (const char* cell : cells) {
        QQuickItem* control = findPath(window->contentItem(), cell);
        if (control == nullptr || !control->isVisible() || !control->isEnabled())
            continue;
        const QList<QWindow*> before = [] {
            QList<QWindow*> shown;
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                if (w->isVisible())
                    shown.append(w);
            }
            return shown;
        }();
        reachAndPress(window, cell);
        Opened opened;
        if (!pumpUntil([&] { return (opened = openedSince(window, before)).frame != nullptr
                                    || opened.window != nullptr; }, 5000)) {
            ADD_FAILURE() << what << ": " << cell << " opened nothing";
            continue;
        }
        const std::string name = std::string(what) + "'s " + cell + " list";
        if (opened.frame != nullptr) {
            QQuickItem* popup = opened.frame->parentItem();
            pumpUntil([&] { return !popup->property("growing").toBool(); });
            nextFrame(window);
            expectInsideWindow(window, opened.frame, name.c_str());
            expectEveryControlReached(window, name.c_str(), opened.frame);
            // A press beside it, in the window's corner it does not cover.
            const QRectF r = sceneRect(opened.frame);
            const QPoint beside = r.contains(QPointF(2, 2))
                                      ? QPoint(window->width() - 2, window->height() - 2)
                                      : QPoint(2, 2);
            krv::test::pressAt(window, beside);
            EXPECT_TRUE(pumpUntil([&] { return !opened.frame->isVisible(); }))
                << "a press beside " << name << " left it open";
        } else {
            QQuickWindow* w = opened.window;
            pumpUntil([&] { return !w->property("growing").toBool(); });
            nextFrame(w);
            expectOnScreen(w, name.c_str());
            expectEveryControlReached(w, name.c_str());
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_TRUE(pumpUntil([&] { return !w->isVisible(); }))
                << "Escape left " << name << " open";
        }
    }
}

// The window wholly on the screen at its content's height where the screen holds it (else
// lower and scrolling), with at least `controls` controls, each reached, and the list or window
// each of its `cells` opens reached.
void expectWindowReached(QQuickWindow* window, const char* what, const char* scroller,
                         int contentHeight, size_t controls,
                         std::initializer_list<const char*> cells) {
    expectOnScreen(window, what);
    expectHeight(window, scroller, contentHeight);
    EXPECT_GE(expectEveryControlReached(window, what), controls);
    expectEveryListReached(window, what, cells);
}

void WindowFitE2E::connectToTheMainWindow(QQuickWindow*& main) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    main = quickWindow("mainWindow");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(firstShowFitted("mainWindow"));
}

void WindowFitE2E::open(QQuickWindow* main, const char* button, const char* name,
                        QQuickWindow*& window) {
    reachAndPress(main, button);
    ASSERT_TRUE(pumpUntil([&] { return visible(name); })) << button << " opened no " << name;
    window = quickWindow(name);
    ASSERT_TRUE(firstShowFitted(name));
}

void WindowFitE2E::openFlashWirelessOn(QQuickWindow* main, QQuickWindow*& flash) {
    open(main, "flashButton", "flashWindow", flash);
    if (HasFatalFailure())
        return;
    // Wireless on: the group rows and the test line below them, the window growing in steps.
    FoldSteps steps(flash, "the flash window growing");
    ASSERT_TRUE(krv::test::pressItem(krv::test::findQuickItem(flash->contentItem(),
                                                              QStringLiteral("wirelessButton"))));
    ASSERT_TRUE(pumpUntil([&] { return flash->property("contentHeight").toInt() == kFlashHeight; },
                          10000));
    ASSERT_TRUE(pumpUntil([&] { return !flash->property("animationTimer").value<QObject*>()
                                            ->property("running").toBool(); }));
    // The platform reports the last step's place and size in its own time.
    pumpUntil([&] { return flash->screen()->availableGeometry().contains(flash->frameGeometry()); });
    steps.expectHeld(2);
}

// Every control of the main, flash and preferences windows is reached, and every list and window
// their cells open: the movie-quality window too, whose eight rows took 624 lines.
TEST_F(WindowFitE2E, EveryControlAndListOfTheMainFlashAndPreferencesWindowsIsReached) {
    QQuickWindow* main = nullptr;
    connectToTheMainWindow(main);
    if (IsSkipped() || HasFatalFailure())
        return;
    expectWindowReached(main, "the main window", "mainScroller", kMainHeight, 24,
                        {"btnOptionRecordingMode", "btnOptionAperture", "btnOptionShutterSpd",
                         "btnOptionDriveMode", "btnOptionWhiteBalance", "btnOptionIso",
                         "pictureSizeButton", "btnOptionImgInfoQuality", "movieConfigQualityButton",
                         "btnOptionFocusMode", "btnOptionAutoFocusMode", "btnOptionPhotoStyle",
                         "btnOptionMeteringMode", "btnOptionWBKSet", "btnWBAdjust"});

    QQuickWindow* flash = nullptr;
    openFlashWirelessOn(main, flash);
    if (HasFatalFailure())
        return;
    expectWindowReached(flash, "the flash window", "flashScroller", kFlashHeight, 20,
                        {"btnFlashDimmer", "btnFlashMode", "btnFlashSync", "btnExposureLink",
                         "btnWirelessChannel", "btnWirelessFP", "btnWirelessComPower",
                         "rowBuildIn/btn1", "rowBuildIn/btn2", "rowBuildIn/btn3", "rowC/btn1",
                         "rowC/btn2", "rowC/btn3"});
    const size_t before = flashTests();
    reachAndPress(flash, "testButton");
    EXPECT_TRUE(pumpUntil([&] { return flashTests() > before; }))
        << "Test Emission at the flash window's foot sent nothing" << describeCameras();
    flash->close();
    ASSERT_TRUE(pumpUntil([&] { return !visible("flashWindow"); }));

    QQuickWindow* preferences = nullptr;
    open(main, "settingButton", "preferenceWindow", preferences);
    if (HasFatalFailure())
        return;
    expectWindowReached(preferences, "the preferences", "preferenceScroller", kPreferencesHeight,
                        20,
                        {"btnOptionStoLoc", "btnStoreFolderType", "btnStoreFolderDate",
                         "btnStoreFolderCamera", "btnFolderNameType", "btnStoreFileNameCamera",
                         "btnRawTransfer", "btnHlgShooting", "btnHlgTransfer", "btnDisplayReview",
                         "btnTransConfirm"});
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

// Live view maximised on this screen: its panel, turned by the wheel to its foot with the
// histogram on (its tallest), has every control reached, none under its scroll bar, and a press
// on a list button at its foot opens the list inside the window. The grid, guide-line and overlay
// popups open inside the window, every control of theirs reached; the lowest ones take a press:
// Thickness and Color, and the overlay's OK confirms a picture's scaling.
TEST_F(WindowFitE2E, LiveViewsPanelAndPopupsAreReachedMaximised) {
    QQuickWindow* main = nullptr;
    connectToTheMainWindow(main);
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickWindow* live = nullptr;
    open(main, "liveViewButton", "liveViewWindow", live);
    if (HasFatalFailure())
        return;
    live->showMaximized();
    // The platform reports the maximised size in its own time, and the window's items take it.
    ASSERT_TRUE(pumpUntil([&] {
        return live->visibility() == QWindow::Maximized
               && live->frameGeometry().width() >= live->screen()->availableGeometry().width()
               && live->contentItem()->width() == live->width()
               && live->contentItem()->height() == live->height();
    }));
    expectOnScreen(live, "live view maximised");

    QQuickItem* panel = krv::test::findQuickItem(live->contentItem(),
                                                 QStringLiteral("liveViewControlItem"));
    ASSERT_NE(panel, nullptr);
    QQuickItem* panelScroller = krv::test::findQuickItem(live->contentItem(),
                                                         QStringLiteral("panelScroller"));
    ASSERT_NE(panelScroller, nullptr);
    if (panelScroller->property("cut").toBool())
        expectBarAtTheEdge(live, panelScroller);
    reachAndPress(live, "histogramButton", panel);
    ASSERT_TRUE(
        pumpUntil([&] { return live->property("lv_histogram_indicator_on_off").toBool(); }));
    EXPECT_GE(expectEveryControlReached(live, "live view's panel", panel), 20u);
    // The list button at the panel's foot.
    reachAndPress(live, "recPreviewModeButton", panel);
    QQuickItem* list = krv::test::findQuickItem(live->contentItem(),
                                                QStringLiteral("liveViewOptionPopup"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->isVisible() && !list->property("growing").toBool(); }))
        << "Monitor Preview at the panel's foot opened no list";
    QQuickItem* listFrame = krv::test::findQuickItem(list, QStringLiteral("popupFrame"));
    expectInsideWindow(live, listFrame, "the Monitor Preview list");
    expectEveryControlReached(live, "the Monitor Preview list", listFrame);
    QTest::keyClick(live, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return !list->isVisible(); }));

    // The grid's popup with its custom rows (its tallest).
    reachAndPress(live, "gridButton", panel);
    reachAndPress(live, "gridSettingButton", panel);
    QQuickItem* grid = krv::test::findQuickItem(live->contentItem(), QStringLiteral("gridPopup"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return grid->isVisible(); }));
    if (!live->property("lvGDraw_custom_on_off").toBool())
        reachAndPress(live, "gridCustomize", grid);
    ASSERT_TRUE(pumpUntil([&] { return live->property("lvGDraw_custom_on_off").toBool(); }));
    nextFrame(live);
    expectInsideWindow(live, grid, "the grid popup");
    EXPECT_GE(expectEveryControlReached(live, "the grid popup", grid), 10u);
    reachAndPress(live, "gridPopupClose", grid);
    ASSERT_TRUE(pumpUntil([&] { return !grid->isVisible(); }));

    // The guide lines' popup: Thickness and Color at its foot.
    reachAndPress(live, "guidelineButton", panel);
    reachAndPress(live, "guidelineSettingButton", panel);
    QQuickItem* guide =
        krv::test::findQuickItem(live->contentItem(), QStringLiteral("guideLinePopup"));
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return guide->isVisible(); }));
    expectInsideWindow(live, guide, "the guide-line popup");
    EXPECT_GE(expectEveryControlReached(live, "the guide-line popup", guide), 20u);
    const int thickness = live->property("lvGuideLine_thickness").toInt();
    reachAndPress(live, thickness < 10 ? "guideThicknessUp" : "guideThicknessDown", guide);
    EXPECT_NE(live->property("lvGuideLine_thickness").toInt(), thickness)
        << "Thickness at the guide-line popup's foot took no press";
    reachAndPress(live, "guideColor", guide);
    QColorDialog* colours = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QColorDialog*>(w); d != nullptr && d->isVisible())
                colours = d;
        }
        return colours != nullptr;
    })) << "Color at the guide-line popup's foot opened no colour dialog";
    if (colours != nullptr) {
        auto* buttons = colours->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Cancel)->click();
        ASSERT_TRUE(pumpUntil([&] { return !colours->isVisible(); }));
    }
    // Its close button, at its top again.
    reachAndPress(live, "guideLinePopupClose", guide);
    ASSERT_TRUE(pumpUntil([&] { return !guide->isVisible(); }));

    // The overlay photo's popup, opened by its tool with no picture yet: a picture typed in and
    // opened, its scaling typed, OK at the popup's foot confirms it.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("overlay.jpg"));
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
    reachAndPress(live, "overlayButton", panel);
    QQuickItem* overlay = krv::test::findQuickItem(live->contentItem(),
                                                   QStringLiteral("overlayPhotoPopup"));
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay->isVisible(); }));
    expectInsideWindow(live, overlay, "the overlay popup");
    EXPECT_GE(expectEveryControlReached(live, "the overlay popup", overlay), 10u);
    reachAndPress(live, "overlayFileField", overlay);
    typeText(live, picture);
    reachAndPress(live, "overlayOpen", overlay);
    ASSERT_TRUE(pumpUntil(
        [&] { return live->property("lvOverlayPhotoOldPaintedWidth").toDouble() > 0; }))
        << "the typed picture did not open";
    reachAndPress(live, "overlayFieldScaling", overlay);
    QTest::keyClick(live, Qt::Key_A, Qt::ControlModifier);
    typeText(live, QStringLiteral("150"));
    QTest::keyClick(live, Qt::Key_Return);
    ASSERT_TRUE(
        pumpUntil([&] { return live->property("lvOverlayPhotoScaling").toDouble() == 150; }));
    reachAndPress(live, "overlayOK", overlay);
    EXPECT_TRUE(pumpUntil([&] { return !overlay->isVisible(); })) << "OK did not close the popup";
    EXPECT_TRUE(live->property("lvOverlayPhotoFlagSubmit").toBool()) << "OK confirmed nothing";
    EXPECT_EQ(live->property("lvOverlayPhotoSavedScaling").toDouble(), 150);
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

// The main and flash windows left at the screen's right edge (stored so by the last run, the
// main window folded, both a little past the edge, which the program fits): the main window
// unfolded by its fold bar, and the flash window with wireless on, each take their scroll bar's
// strip where the screen is lower than their content, and stand wholly on the screen.
class AtTheRightEdgeE2E : public WindowFitE2E {
protected:
    void prepareSettings(ApplicationSettings& s) override {
        const int right = QGuiApplication::primaryScreen()->availableGeometry().width();
        s.setWindowSize(ApplicationSettings::WindowShrinked);
        for (const auto& [window, height] : {std::pair{ApplicationSettings::WinList_Main, 163},
                                             std::pair{ApplicationSettings::WinList_Flash, 271}}) {
            s.setWinStateXForWindow(window, right - 323);
            s.setWinStateYForWindow(window, 60);
            s.setWinStateWidthForWindow(window, 323);
            s.setWinStateHeightForWindow(window, height);
        }
    }
};

TEST_F(AtTheRightEdgeE2E, TheMainAndFlashWindowsTakeTheirStripOnTheScreen) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickWindow* main = quickWindow("mainWindow");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(firstShowFitted("mainWindow"));
    EXPECT_EQ(main->height(), 163);
    const QRect screen = main->screen()->availableGeometry();
    EXPECT_GE(main->frameGeometry().right(), screen.right() - 4) << "not at the right edge";
    expectOnScreen(main, "the folded main window");
    reachAndPress(main, "windowsizebutton");
    ASSERT_TRUE(pumpUntil([&] {
        return main->property("contentHeight").toInt() == kMainHeight
               && !main->findChild<QObject*>(QStringLiteral("animation_timer"))
                       ->property("running").toBool();
    }));
    expectOnScreen(main, "the unfolded main window");
    expectHeight(main, "mainScroller", kMainHeight);

    QQuickWindow* flash = nullptr;
    openFlashWirelessOn(main, flash);
    if (HasFatalFailure())
        return;
    expectOnScreen(flash, "the flash window with wireless on");
    expectHeight(flash, "flashScroller", kFlashHeight);
}

}  // namespace
