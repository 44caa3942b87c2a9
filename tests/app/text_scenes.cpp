// Texts that fit: the search list, then the main window, the flash window, the preferences
// window and the live-view window of a camera with a flash unit and the option lists of the main,
// flash, preferences and live-view windows,
// each walked for a shown text that its place cuts (elided, wider or taller than its box, running
// out of the window or out of a clipping parent), that breaks a word across lines, or that lies
// across another text, in the language of the run. In the main, flash and preferences windows a
// text that shrinks to fit stays readable (no smaller than 9 px), keeps 2 px off its button's
// sides and clear of its icons. Each window is saved beside the scene's file (<file>_<window>.png, with a
// list open <file>_<button>.png) for a look by eye; the run exits 1 when a text is cut and prints
// each one.
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "connected_screens.h"

namespace krv::test {

namespace {

constexpr uint32_t kWirelessMode = 0x02000118;

// Whether the item is drawn: it and every parent visible and not transparent.
bool drawn(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The nearest object name at or above the item, to say where a text is.
QString placeOf(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return QStringLiteral("?");
}

// Why a shown text is cut, or an empty string when it is whole (or out of sight). `area` is the
// window's content in scene coordinates.
QString whyCut(const QQuickItem* text, const QRectF& area) {
    if (text->property("truncated").toBool())
        return QStringLiteral("elided");
    const qreal width = text->width();
    const qreal contentWidth = text->property("contentWidth").toReal();
    if (width > 0 && contentWidth > width + 1)
        return QStringLiteral("%1 px wide in a place of %2 px").arg(contentWidth).arg(width);
    const qreal height = text->height();
    const qreal contentHeight = text->property("contentHeight").toReal();
    if (height > 0 && text->property("wrapMode").toInt() != 0 && contentHeight > height + 1)
        return QStringLiteral("%1 px tall in a place of %2 px").arg(contentHeight).arg(height);
    const QRectF painted = text->mapRectToScene(text->boundingRect());
    if (painted.bottom() <= area.top() || painted.top() >= area.bottom())
        return {};  // below the window's bottom (a window shorter than its content): not shown
    if (painted.left() < area.left() - 1 || painted.right() > area.right() + 1)
        return QStringLiteral("runs out of the window");
    for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->clip())
            continue;
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        // A row scrolled half out of a list is not cut; a text cut at its side is.
        const bool rowShown = painted.top() < box.bottom() && painted.bottom() > box.top();
        if (rowShown && (painted.left() < box.left() - 1 || painted.right() > box.right() + 1))
            return QStringLiteral("cut by the clipping %1").arg(placeOf(up));
    }
    return {};
}

// The drawn glyphs' box of a text in scene coordinates: its lines' box, without the empty
// band that a font's line height adds above and below, and without what a clipping parent hides
// (a row scrolled under a list's title).
QRectF inkOf(const QQuickItem* text) {
    QRectF r = text->mapRectToScene(text->boundingRect());
    const qreal band = r.height() * 0.12;
    r.adjust(1, band, -1, -band);
    for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip())
            r &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return r;
}

// The pixel size a text that shrinks to fit is drawn at (the item shows only the size it was
// given): on one line the size whose advance comes nearest its laid-out width, else the size
// whose line height, times its lines, comes nearest its laid-out height.
qreal drawnPixelSize(const QQuickItem* text) {
    QFont font = text->property("font").value<QFont>();
    const int given = font.pixelSize() > 0 ? font.pixelSize()
                                           : qRound(QFontMetricsF(font).height() * 0.75);
    const QString shown = text->property("text").toString();
    const int lines = std::max(1, text->property("lineCount").toInt());
    const bool byWidth = lines == 1 && !shown.contains(QLatin1Char('<'));
    const qreal laidOut = byWidth ? text->property("contentWidth").toReal()
                                  : text->property("contentHeight").toReal() / lines;
    int best = given;
    qreal bestDistance = 1e9;
    for (int size = given; size >= 4; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        const qreal distance =
            std::abs((byWidth ? metrics.horizontalAdvance(shown) : metrics.height()) - laidOut);
        if (distance < bestDistance - 0.01) {
            bestDistance = distance;
            best = size;
        }
    }
    return best;
}

// The box of a text's lines in scene coordinates, placed by its alignment.
QRectF linesOf(const QQuickItem* text) {
    const qreal width = text->width();
    const qreal height = text->height();
    const qreal cw = std::min(width, text->property("contentWidth").toReal());
    const qreal ch = std::min(height, text->property("contentHeight").toReal());
    const int h = text->property("effectiveHorizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    const qreal x = (h & Qt::AlignRight) ? width - cw : (h & Qt::AlignHCenter) ? (width - cw) / 2 : 0;
    const qreal y = (v & Qt::AlignBottom) ? height - ch : (v & Qt::AlignVCenter) ? (height - ch) / 2 : 0;
    return text->mapRectToScene(QRectF(x, y, cw, ch));
}

// Why a shown text that shrinks to fit is too small or crowds its button (the nearest parent
// with an object name and a size: its cell), or an empty string.
QString whyCramped(const QQuickItem* text) {
    if (text->property("fontSizeMode").toInt() == 0)
        return {};
    const QFont font = text->property("font").value<QFont>();
    const qreal floor = std::min<qreal>(9, font.pixelSize() > 0 ? font.pixelSize() : 9);
    const qreal size = drawnPixelSize(text);
    if (size < floor)
        return QStringLiteral("drawn at %1 px, below %2 px").arg(size).arg(floor);
    // A text that shrank fills its place, which must keep off its button's sides; at any
    // size it keeps off the button's icons.
    const QQuickItem* cell = text->parentItem();
    if (cell == nullptr || cell->width() <= 0)
        return {};
    const QRectF lines = linesOf(text);
    const QRectF box = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
    if (size < font.pixelSize() &&
        (lines.left() < box.left() + 2 - 0.5 || lines.right() > box.right() - 2 + 0.5))
        return QStringLiteral("within 2 px of its button's side");
    // The icons beside it: their drawn part (an image keeps its aspect inside its item).
    for (const QQuickItem* sibling : cell->childItems()) {
        if (!sibling->inherits("QQuickImage") || !drawn(sibling))
            continue;
        const qreal pw = sibling->property("paintedWidth").toReal();
        const qreal ph = sibling->property("paintedHeight").toReal();
        if (pw <= 0 || ph <= 0)
            continue;
        const QRectF icon = sibling->mapRectToScene(QRectF((sibling->width() - pw) / 2,
                                                          (sibling->height() - ph) / 2, pw, ph));
        const QRectF ink = lines.adjusted(1, lines.height() * 0.12, -1, -lines.height() * 0.12);
        if (ink.intersects(icon))
            return QStringLiteral("over its icon %1").arg(placeOf(sibling));
    }
    return {};
}

// Why a shown text that wraps breaks a word across its lines (a word wider than its place at
// the size it is drawn at, which a wrap "anywhere" splits), or an empty string.
QString whyWordBroken(const QQuickItem* text) {
    if (text->property("wrapMode").toInt() == 0 || text->property("lineCount").toInt() < 2)
        return {};
    QFont font = text->property("font").value<QFont>();
    if (text->property("fontSizeMode").toInt() != 0)
        font.setPixelSize(int(drawnPixelSize(text)));
    const QFontMetricsF metrics(font);
    QString shown = text->property("text").toString();
    shown.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral(" "));
    shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // A line may end after a hyphen, and between any two characters of Chinese and Japanese.
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const QString& word : shown.split(breaks, Qt::SkipEmptyParts)) {
        if (!word.contains(cjk) && metrics.horizontalAdvance(word) > text->width() + 1)
            return QStringLiteral("the word \"%1\" broken across lines").arg(word);
    }
    return {};
}

// Prints each shown text below `root` that its place cuts, or that lies across another shown
// text, or (with `readable`) that shrinks too far or crowds its button; returns how many.
int reportCutTexts(QQuickItem* root, const char* where, const QRectF& area, bool readable = false) {
    int cuts = 0;
    std::vector<QQuickItem*> shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && drawn(item) &&
            !item->property("text").toString().trimmed().isEmpty()) {
            QString why = whyCut(item, area);
            if (why.isEmpty())
                why = whyWordBroken(item);
            if (why.isEmpty() && readable)
                why = whyCramped(item);
            if (!why.isEmpty()) {
                std::printf("cut text in %s at %s: \"%s\" (%s)\n", where,
                            qPrintable(placeOf(item)),
                            qPrintable(item->property("text").toString()), qPrintable(why));
                ++cuts;
            }
            shown.push_back(item);
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (!inkOf(shown[i]).intersects(inkOf(shown[j])))
                continue;
            std::printf("texts across each other in %s at %s and %s: \"%s\", \"%s\"\n", where,
                        qPrintable(placeOf(shown[i])), qPrintable(placeOf(shown[j])),
                        qPrintable(shown[i]->property("text").toString()),
                        qPrintable(shown[j]->property("text").toString()));
            ++cuts;
        }
    }
    return cuts;
}

// The scene's file with the window's name before its extension.
QString fileFor(const QString& file, const char* window) {
    QString base = file;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    return base + QLatin1Char('_') + QLatin1String(window) + QStringLiteral(".png");
}

// Steps: the window (the main object's property `name`) shown by `open`, painted, checked and
// saved.
void checkWindow(ScreenRun& run, const char* name, const char* label,
                 std::function<void()> open = {}, bool readable = false) {
    if (open) {
        run.add(label, [&run, name, open] {
            if (!run.visible(name))
                open();
            return run.visible(name);
        });
    }
    run.waitPainted(label, [&run, name] { return run.quickWindow(name); });
    run.add(label, [&run, name, label, readable] {
        QQuickWindow* w = run.quickWindow(name);
        const QRectF area(0, 0, w->width(), w->height());
        const QString where = QStringLiteral("the %1 window").arg(QLatin1String(label));
        if (reportCutTexts(w->contentItem(), qPrintable(where), area, readable) > 0)
            run.exitCode = 1;
        return w->grabWindow().save(fileFor(run.file, label));
    });
}

// Steps: each button of the window opened in turn; the texts of the list it opens (one of
// `popups`, grown) are checked like the window's and the window saved, then the list is
// dismissed. A button that is disabled or opens no list (one value only) is passed over.
void checkPopups(ScreenRun& run, const char* window, const char* label,
                 std::vector<const char*> buttons, std::vector<const char*> popups) {
    for (const char* button : buttons) {
        auto opened = std::make_shared<bool>(false);
        auto clicked = std::make_shared<QElapsedTimer>();
        run.add(button, [&run, window, button, opened, clicked] {
            *opened = ScreenRun::click(run.itemOf(window, button));
            clicked->start();
            return true;
        });
        run.add(button, [&run, window, label, button, popups, opened, clicked] {
            if (!*opened)
                return true;
            QQuickItem* open = nullptr;
            for (const char* name : popups) {
                QQuickItem* p = run.itemOf(window, name);
                if (p != nullptr && p->isVisible() && !p->property("growing").toBool())
                    open = p;
            }
            // A button that opens nothing within a second and a half is passed over; a grown
            // list is laid out, and grabWindow renders it afresh.
            if (open == nullptr)
                return clicked->elapsed() >= 1500;
            QQuickWindow* w = run.quickWindow(window);
            const QString where = QStringLiteral("the %1 window's %2 list").arg(label, button);
            if (reportCutTexts(open, qPrintable(where), QRectF(0, 0, w->width(), w->height())) > 0)
                run.exitCode = 1;
            w->grabWindow().save(fileFor(run.file, button));
            QMetaObject::invokeMethod(open, "dismiss");
            return true;
        });
        run.add("list dismissed", [&run, window, popups] {
            for (const char* name : popups) {
                QQuickItem* p = run.itemOf(window, name);
                if (p != nullptr && p->isVisible())
                    return false;
            }
            return true;
        });
    }
}

}  // namespace

void addTextScenes(SceneTable& table) {
    Scene texts;
    texts.profile = "flash";
    // Wireless flash on: the flash window shows its wireless part and group rows too.
    texts.prepareCamera = [](sim::Camera& camera, size_t) {
        defineSetting(camera, kWirelessMode, 2);
    };
    texts.listSteps = [](ScreenRun& run) {
        run.add("pointer away", [] {
            QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
            return true;
        });
        checkWindow(run, "searchCameraListWindow", "search_list");
    };
    texts.steps = [](ScreenRun& run) {
        checkWindow(run, "mainWindow", "main", {}, true);
        checkPopups(run, "mainWindow", "main",
                    {"btnOptionRecordingMode", "btnOptionAperture", "btnOptionShutterSpd",
                     "btnOptionDriveMode", "btnOptionWhiteBalance", "btnOptionIso",
                     "btnOptionImgInfoQuality", "btnOptionFocusMode", "btnOptionAutoFocusMode",
                     "btnOptionPhotoStyle", "btnOptionMeteringMode", "btnOptionWBKSet"},
                    {"optionButtonPopup", "optionDriveModeButtonPopup",
                     "optionRecordingModeButtonPopup", "optionButtonDriveModePopup"});
        checkWindow(run, "flashWindow", "flash", [&run] {
            QMetaObject::invokeMethod(run.window("mainWindow"), "toggleFlashView");
        }, true);
        checkPopups(run, "flashWindow", "flash",
                    {"btnFlashDimmer", "btnFlashMode", "btnFlashSync", "btnExposureLink",
                     "btnWirelessChannel", "btnWirelessFP", "btnWirelessComPower", "btn1"},
                    {"optionButtonPopup"});
        checkWindow(run, "preferenceWindow", "preferences", [&run] {
            QMetaObject::invokeMethod(run.window("mainWindow"), "togglePreferenceView");
        }, true);
        checkPopups(run, "preferenceWindow", "preferences",
                    {"btnOptionStoLoc", "btnStoreFolderType", "btnStoreFolderDate",
                     "btnFolderNameType", "btnRawTransfer", "btnHlgShooting", "btnHlgTransfer",
                     "btnDisplayReview", "btnVersionCheck"},
                    {"optionPopup"});
        // The live-view window with its panel's labels and option lists (the camera offers
        // its live-view qualities, so the quality row shows too).
        run.openLiveView();
        checkWindow(run, "liveViewWindow", "live_view");
        checkPopups(run, "liveViewWindow", "live_view",
                    {"imageQualityButton", "aspectRatioButton", "recPreviewModeButton"},
                    {"liveViewOptionPopup"});
        run.add("scene's picture", [&run] {
            return run.quickWindow("mainWindow")->grabWindow().save(run.file);
        });
    };
    table[QStringLiteral("texts")] = texts;
}

}  // namespace krv::test
