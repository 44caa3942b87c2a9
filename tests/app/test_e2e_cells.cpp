// Every cell of the main, flash, photo-style and movie-quality windows against the default
// simulated camera (a camera in P): each offers its list or its control to the user, measured on
// the windows as the program builds them over the real adapter. The mode dial moves the cells a
// camera moves with it: the exposure mode it shows, and the shutter speed and the aperture as
// the mode leaves them to the user (A fixes the shutter speed, S the aperture).
#include <QElapsedTimer>
#include <QJSValue>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <sstream>

#include "e2e_root_fixture.h"
#include "model/api_operations.h"
#include "support/quick_items.h"
#include "usb/usb_carrier.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

QVariantList listOf(QObject* o, const char* property) {
    QVariant v = o->property(property);
    if (v.canConvert<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return v.toList();
}

// The enabled choices an open popup offers.
int enabledRows(QObject* popup) {
    int n = 0;
    for (const QVariant& v : listOf(popup, "objects")) {
        auto* row = v.value<QQuickItem*>();
        n += row != nullptr && row->isEnabled() ? 1 : 0;
    }
    return n;
}

class CellsE2E : public krv::test::UsbRootApp {
protected:
    CellsE2E() {
        profileName = "default";
        serial = "USB0000038";
    }
    // Connected, with the main window on the screen: a side window opened while only the main
    // window's visible property is set (its show still pending) would be hidden with it.
    bool connected() {
        connectAll();
        if (IsSkipped() || HasFatalFailure())
            return false;
        auto* main = qobject_cast<QWindow*>(window("mainWindow"));
        EXPECT_TRUE(main != nullptr && pumpUntil([&] { return main->isExposed(); }, 10000))
            << "the main window is not shown";
        return !HasFailure();
    }
    QQuickItem* itemOf(const char* windowName, const char* name) {
        auto* w = qobject_cast<QQuickWindow*>(window(windowName));
        return w != nullptr ? findItem(w->contentItem(), QString::fromLatin1(name)) : nullptr;
    }
    // Clicks `cell` (once enabled) and expects `popup` to open with at least two enabled
    // choices; closes it again.
    void expectList(QQuickItem* cell, QQuickItem* popup) {
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return cell->isEnabled(); }, 10000))
            << "disabled; tool tip " << cell->property("optionTextTooltip").toString().toStdString();
        click(cell);
        ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && !popup->property("growing").toBool(); }))
            << "no list";
        EXPECT_GE(enabledRows(popup), 2);
        QMetaObject::invokeMethod(popup, "dismiss");
        ASSERT_TRUE(pumpUntil([&] { return !popup->isVisible(); }));
    }
    // Clicks `cell` and expects the window `document` to open; returns it (open).
    QObject* expectWindow(QQuickItem* cell, const char* document) {
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr || !pumpUntil([&] { return cell->isEnabled(); }, 10000)) {
            ADD_FAILURE() << "disabled";
            return nullptr;
        }
        click(cell);
        QObject* w = windowPopup(document);
        if (w == nullptr || !pumpUntil([&] { return w->property("visible").toBool(); })) {
            ADD_FAILURE() << document << " did not open";
            return nullptr;
        }
        return w;
    }
};

// Each cell of the main window: its list, its window or its control.
TEST_F(CellsE2E, EveryCellOfTheMainWindowOffersItsChoices) {
    if (!connected())
        return;
    struct Case {
        const char* cell;
        const char* popup;  // the list it opens; null: a window or a control
        const char* window;
    } cases[] = {
        {"btnOptionRecordingMode", "optionRecordingModeButtonPopup", nullptr},
        {"btnOptionDriveMode", "optionButtonDriveModePopup", nullptr},
        {"btnOptionWhiteBalance", "optionButtonPopup", nullptr},
        {"btnOptionIso", "optionButtonPopup", nullptr},
        {"pictureSizeButton", "optionButtonPopup", nullptr},
        {"btnOptionImgInfoQuality", "optionButtonPopup", nullptr},
        {"btnOptionFocusMode", "optionButtonPopup", nullptr},
        {"btnOptionAutoFocusMode", "optionButtonPopup", nullptr},
        {"btnOptionMeteringMode", "optionButtonPopup", nullptr},
        {"btnOptionWBKSet", "optionButtonPopup", nullptr},
        {"movieConfigQualityButton", nullptr, "KTMainMovieQualityPopup"},
        {"btnOptionPhotoStyle", nullptr, "KTMainPhotoStylePopup"},
        {"btnWBAdjust", nullptr, "KTMainWBPopup"},
        {"sliderExposure", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        QQuickItem* cell = mainItem(c.cell);
        if (c.popup != nullptr) {
            expectList(cell, mainItem(c.popup));
        } else if (c.window != nullptr) {
            QObject* w = expectWindow(cell, c.window);
            if (w != nullptr) {
                QMetaObject::invokeMethod(w, "dismiss");
                EXPECT_TRUE(pumpUntil([&] { return !w->property("visible").toBool(); }));
            }
        } else {
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(pumpUntil([&] { return cell->isEnabled(); }));
        }
    }
    // In P the user shifts the program: shutter speed and aperture are offered too.
    for (const char* shifted : {"btnOptionShutterSpd", "btnOptionAperture"}) {
        SCOPED_TRACE(shifted);
        expectList(mainItem(shifted), mainItem("optionButtonPopup"));
    }
}

// Where a list stands against its button: both in scene coordinates of one window.
QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where a grown list stands against its button, both in the coordinates of the popup (which
// fills its window): a list opens at its button's corner, lifted by its border (2) and, when it
// scrolls, moved left by the border and its scroll bar (15); only the window's edges move it
// further (a list lifted where the room below is short, or held at the window's top).
void expectListAtItsButton(QQuickItem* cell, QQuickItem* popup) {
    auto* frame = popup->property("frame").value<QQuickItem*>();
    auto* flickable = popup->property("flickable").value<QQuickItem*>();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(flickable, nullptr);
    const QRectF button = popup->mapRectFromItem(cell, QRectF(0, 0, cell->width(), cell->height()));
    const QRectF list(frame->x(), frame->y(), frame->width(), frame->height());
    // (From the rows made, not the column, whose height follows them only at its next layout.)
    qreal rows = 0;
    for (const QVariant& v : listOf(popup, "objects")) {
        if (auto* row = v.value<QQuickItem*>())
            rows += row->height();
    }
    const bool scrolls = rows > flickable->height() + 0.5;
    const qreal border = 2;
    const qreal x = std::clamp(button.x() - (scrolls ? border + 15 : 0), 0.0,
                               std::max(0.0, popup->width() - list.width()));
    const qreal y = std::clamp(button.y() - border, 0.0, std::max(0.0, popup->height() - list.height()));
    const auto where = [&] {
        std::ostringstream text;
        text << "list at (" << list.x() << ", " << list.y() << ") " << list.width() << " x "
             << list.height() << ", button at (" << button.x() << ", " << button.y()
             << "), its place (" << x << ", " << y << ") in " << popup->width() << " x "
             << popup->height();
        return text.str();
    };
    EXPECT_NEAR(list.x(), x, 1.0) << where();
    EXPECT_NEAR(list.y(), y, 1.0) << where();
    EXPECT_LE(list.bottom(), popup->height() + 0.5) << "the list runs past its window's bottom";
}

// Clicks `cell` and expects its list in `popup` at its place (above).
void expectListOverButton(QQuickItem* cell, QQuickItem* popup) {
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return cell->isEnabled(); }, 10000)) << "disabled";
    QMetaObject::invokeMethod(cell, "clicked", Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && !popup->property("growing").toBool(); }))
        << "no list";
    expectListAtItsButton(cell, popup);
}

void dismissed(QQuickItem* popup) {
    QMetaObject::invokeMethod(popup, "dismiss");
    ASSERT_TRUE(pumpUntil([&] { return !popup->isVisible(); }));
}

// Every option button of the main window opens its list over itself, and so does the drive
// mode's second list (the burst speeds).
TEST_F(CellsE2E, EveryListOpensOverItsButton) {
    if (!connected())
        return;
    const std::pair<const char*, const char*> cases[] = {
        {"btnOptionRecordingMode", "optionRecordingModeButtonPopup"},
        {"btnOptionAperture", "optionButtonPopup"},
        {"btnOptionShutterSpd", "optionButtonPopup"},
        {"btnOptionDriveMode", "optionButtonDriveModePopup"},
        {"btnOptionWhiteBalance", "optionButtonPopup"},
        {"btnOptionIso", "optionButtonPopup"},
        {"pictureSizeButton", "optionButtonPopup"},
        {"btnOptionImgInfoQuality", "optionButtonPopup"},
        {"btnOptionFocusMode", "optionButtonPopup"},
        {"btnOptionAutoFocusMode", "optionButtonPopup"},
        {"btnOptionMeteringMode", "optionButtonPopup"},
        {"btnOptionWBKSet", "optionButtonPopup"},
    };
    for (const auto& [cell, popup] : cases) {
        SCOPED_TRACE(cell);
        expectListOverButton(mainItem(cell), mainItem(popup));
        dismissed(mainItem(popup));
    }
    SCOPED_TRACE("burst speeds");
    QQuickItem* drive = mainItem("btnOptionDriveMode");
    QQuickItem* selector = mainItem("optionButtonDriveModePopup");
    expectListOverButton(drive, selector);
    QQuickItem* burst = popupRow(selector, Utilities::DM_Burst);
    ASSERT_NE(burst, nullptr);
    click(burst);
    QQuickItem* speeds = mainItem("optionDriveModeButtonPopup");
    ASSERT_TRUE(pumpUntil([&] { return speeds->isVisible() && !speeds->property("growing").toBool(); }))
        << "no burst speeds";
    expectListAtItsButton(drive, speeds);
    dismissed(speeds);
}

// The photo-style window's rows and the movie-quality window's list.
TEST_F(CellsE2E, ThePhotoStyleAndMovieQualityWindowsOfferTheirRows) {
    if (!connected())
        return;
    QObject* ps = expectWindow(mainItem("btnOptionPhotoStyle"), "KTMainPhotoStylePopup");
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return listOf(ps, "objects").size() >= 10; }))
        << "the standard style's parameters";
    const QVariantList rows = listOf(ps, "objects");
    auto* optionPopup = qobject_cast<QQuickItem*>(ps->property("optionPopup").value<QObject*>());
    for (const QVariant& v : rows) {
        auto* row = v.value<QQuickItem*>();
        ASSERT_NE(row, nullptr);
        const std::string target = row->property("target").toString().toStdString();
        SCOPED_TRACE(target);
        auto* slider = qobject_cast<QQuickItem*>(row->property("slider").value<QObject*>());
        auto* button = qobject_cast<QQuickItem*>(row->property("button").value<QObject*>());
        if (slider != nullptr) {
            EXPECT_TRUE(slider->isEnabled());
        } else {
            ASSERT_NE(button, nullptr);
            expectList(button, optionPopup);
        }
    }
    auto* psWindow = qobject_cast<QQuickWindow*>(ps);
    EXPECT_TRUE(findItem(psWindow->contentItem(), QStringLiteral("styleButton"))->isEnabled());
    QMetaObject::invokeMethod(ps, "dismiss");
    ASSERT_TRUE(pumpUntil([&] { return !ps->property("visible").toBool(); }));

    QObject* mq = expectWindow(mainItem("movieConfigQualityButton"), "KTMainMovieQualityPopup");
    ASSERT_NE(mq, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !mq->property("growing").toBool(); }));
    const QVariantList qualities = listOf(mq, "objects");
    EXPECT_GE(qualities.size(), 2);
    for (const QVariant& v : qualities)
        EXPECT_TRUE(v.value<QQuickItem*>()->isEnabled());
    auto* filter = mq->property("filterButton").value<QQuickItem*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isVisible() && filter->isEnabled());
}

// The camera's dial: the window shows the mode and offers what the mode leaves to the user.
TEST_F(CellsE2E, TheModeDialMovesTheExposureModeAndTheShutterSpeedAndAperture) {
    if (!connected())
        return;
    struct Case {
        uint16_t position;
        int exposure;
        bool shutter, aperture;
    } cases[] = {
        {3, Utilities::RM_PE_ManualExposure, true, true},
        {1, Utilities::RM_PE_AperturePriorityAE, false, true},
        {2, Utilities::RM_PE_ShutterPriorityAE, true, false},
        {0, Utilities::RM_PE_ProgramAE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(camera->api().dial(*camera, 0x02000082, c.position));
        EXPECT_TRUE(pumpUntil([&] { return adapter->photoExposure() == c.exposure; }, 10000))
            << adapter->photoExposure();
        EXPECT_TRUE(pumpUntil(
            [&] {
                return mainItem("btnOptionRecordingMode")->property("value").toInt() == c.exposure;
            },
            10000))
            << "the shooting-mode button shows " << mainItem("btnOptionRecordingMode")->property("value").toInt();
        const std::pair<const char*, bool> cells[] = {{"btnOptionShutterSpd", c.shutter},
                                                      {"btnOptionAperture", c.aperture}};
        for (const auto& [name, offered] : cells) {
            SCOPED_TRACE(name);
            if (offered) {
                expectList(mainItem(name), mainItem("optionButtonPopup"));
            } else {
                EXPECT_TRUE(pumpUntil([&] { return !mainItem(name)->isEnabled(); }, 10000));
            }
        }
    }
}

// The flash window of a camera with a flash unit: each cell offers its list.
class FlashCellsE2E : public CellsE2E {
protected:
    FlashCellsE2E() {
        profileName = "flash";
        serial = "USB0000039";
    }
    // Connected, and the flash window opened by the main window's button.
    bool flashWindowOpened() {
        if (!connected())
            return false;
        [&] {
            ASSERT_TRUE(pumpUntil([&] { return mainItem("flashButton")->isEnabled(); }, 10000));
            click(mainItem("flashButton"));
            ASSERT_TRUE(pumpUntil([&] { return visible("flashWindow"); }));
        }();
        return !HasFatalFailure();
    }
    static constexpr const char* kFlashCells[] = {"btnFlashDimmer", "btnFlashMode", "btnFlashSync",
                                                  "btnExposureLink"};
};

TEST_F(FlashCellsE2E, EveryCellOfTheFlashWindowOffersItsChoices) {
    if (!flashWindowOpened())
        return;
    QQuickItem* popup = itemOf("flashWindow", "optionButtonPopup");
    for (const char* cell : kFlashCells) {
        SCOPED_TRACE(cell);
        expectList(itemOf("flashWindow", cell), popup);
    }
    QQuickItem* adjust = itemOf("flashWindow", "sliderFlashAdjust");
    ASSERT_NE(adjust, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return adjust->isEnabled(); }));
}

// The flash window's lists open over their buttons too.
TEST_F(FlashCellsE2E, EveryListOfTheFlashWindowOpensOverItsButton) {
    if (!flashWindowOpened())
        return;
    QQuickItem* popup = itemOf("flashWindow", "optionButtonPopup");
    for (const char* cell : kFlashCells) {
        SCOPED_TRACE(cell);
        expectListOverButton(itemOf("flashWindow", cell), popup);
        dismissed(popup);
    }
}

// The folded flash window (three rows of cells) is lower than the Flash Mode list: the list is
// shortened to the window, the wheel scrolls it down to the last mode, and a click where that
// mode shows chooses it on the camera.
TEST_F(FlashCellsE2E, TheFoldedWindowsLastFlashModeIsChosenByScrolling) {
    if (!flashWindowOpened())
        return;
    auto* flashWindow = qobject_cast<QQuickWindow*>(window("flashWindow"));
    ASSERT_NE(flashWindow, nullptr);
    ASSERT_EQ(flashWindow->height(), 271) << "the window is not folded";
    QQuickItem* cell = itemOf("flashWindow", "btnFlashMode");
    QQuickItem* popup = itemOf("flashWindow", "optionButtonPopup");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return cell->isEnabled(); }, 10000));
    click(cell);
    ASSERT_TRUE(pumpUntil([&] { return popup->isVisible() && !popup->property("growing").toBool(); }));
    const QVariantList rows = listOf(popup, "objects");
    ASSERT_EQ(rows.size(), 5) << "the flash unit's modes";
    auto* last = rows.last().value<QQuickItem*>();
    auto* flickable = popup->property("flickable").value<QQuickItem*>();
    ASSERT_NE(flickable, nullptr);
    // What of the list the user sees: its scrolling part, inside the window.
    const QRectF seen = sceneRect(flickable) & QRectF(0, 0, flashWindow->width(), flashWindow->height());
    QElapsedTimer clock;
    clock.start();
    for (int turn = 0; turn < 20 && !seen.contains(sceneRect(last)); ++turn) {
        const QPointF at = seen.center();
        QWheelEvent wheel(at, flashWindow->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // (The list reads how fast the wheel turns from the events' times.)
        wheel.setTimestamp(ulong(clock.elapsed()));
        QCoreApplication::sendEvent(flashWindow, &wheel);
        pumpUntil([&] { return !flickable->property("moving").toBool(); }, 2000);
    }
    const QRectF row = sceneRect(last);
    ASSERT_TRUE(seen.contains(row)) << "the last mode at y " << row.y() << " to " << row.bottom()
                                    << ", the list shows y " << seen.y() << " to " << seen.bottom()
                                    << " (scrolled " << flickable->property("contentY").toReal() << ")";
    const int mode = last->property("value").toInt();
    camera->clearHistory();
    QTest::mouseClick(flashWindow, Qt::LeftButton, Qt::NoModifier, row.center().toPoint());
    EXPECT_TRUE(pumpUntil([&] { return !popup->isVisible(); })) << "the list stayed open";
    EXPECT_TRUE(pumpUntil([&] { return flash->property("flashMode").toInt() == mode; }, 10000))
        << "the window wrote " << flash->property("flashMode").toInt() << ", not " << mode;
    EXPECT_TRUE(pumpUntil([&] { return !sentValues(0x9403, 0x02000111).empty(); }, 10000))
        << describeCameras();
}

}  // namespace
