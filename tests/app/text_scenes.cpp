// Texts that fit, in the language of the run. Three scenes, run side by side: "texts", over a
// camera with a flash unit, walks the search list, the main window, the flash window with its group
// sliders, the preferences window with its version box and the live-view window with its tools'
// popups; "texts_settings", over the same camera, the movie-quality window with its filter window,
// the photo-style window, the white-balance tuning window, the camera list, the preview, the
// question that imports a recorded movie and the creative-control window; "texts_boxes", over a USB
// camera and a secure LAN camera, the boxes of the connections that fail and the password dialogs
// with their boxes. Each window and each list or popup its buttons open is walked for a shown text
// that its place cuts (elided, wider or taller than its box, running out of the window or out of a
// clipping parent), that breaks a word across lines (the words as ICU's dictionary finds them,
// Chinese and Japanese too), that lies across another text, under an icon or a control beside it,
// or off its own button's face (within 2 px of its sides), that is drawn smaller than 9 px, that
// reads English where the language's catalogue has its own text, or that, shrunk to fit, crowds its
// button's sides or icons; the tool tip of each control in sight is shown as a resting pointer
// shows it and must lie wholly in its window. A message box's and a dialog's texts fit at 9 px or
// more and break no word, and a box's standard buttons read as Qt's own catalogue of the language
// has them. No window title carries a word joiner. Each window is saved beside the scene's file
// (<file>_<window>.png, with a list open <file>_<button>.png) for a look by eye; the run exits 1
// when a text is cut and prints each one.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <unicode/brkiter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "adapter/state/device_adapter_data.h"
#include "adapter/state/search_list_item.h"
#include "connected_screens.h"
#include "lan/camera_commands.h"
#include "shell/dialogs/password_input.h"

namespace krv::test {

namespace {

constexpr uint32_t kWirelessMode = 0x02000118;
// No text is drawn smaller.
constexpr qreal kFloorPixels = 9;

using WindowOf = std::function<QQuickWindow*()>;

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

// The item of a window by its path of object names ("rowA/btn3": btn3 inside rowA), or null.
QQuickItem* itemAt(QQuickWindow* w, const char* path) {
    QQuickItem* item = w != nullptr ? w->contentItem() : nullptr;
    for (const QString& name : QString::fromLatin1(path).split(QLatin1Char('/')))
        item = findQuickItem(item, name);
    return item;
}

// The width a text's lines have: its own inside its paddings.
qreal placeWidth(const QQuickItem* text) {
    return text->width() - text->property("leftPadding").toReal() -
           text->property("rightPadding").toReal();
}

// Why a shown text is cut, or an empty string when it is whole (or out of sight). `area` is the
// window's content in scene coordinates.
QString whyCut(const QQuickItem* text, const QRectF& area) {
    if (text->property("truncated").toBool())
        return QStringLiteral("elided");
    const qreal width = placeWidth(text);
    const qreal contentWidth = text->property("contentWidth").toReal();
    if (width > 0 && contentWidth > width + 1)
        return QStringLiteral("%1 px wide in a place of %2 px").arg(contentWidth).arg(width);
    const qreal height = text->height() - text->property("topPadding").toReal() -
                         text->property("bottomPadding").toReal();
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

// The pixel size a text is given (a point size as the screen draws it).
int givenPixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The pixel size a text is drawn at. A text that shrinks to fit shows only the size it was
// given: on one line the size whose advance comes nearest its laid-out width, else the size
// whose line height, times its lines, comes nearest its laid-out height.
qreal drawnPixelSize(const QQuickItem* text) {
    QFont font = text->property("font").value<QFont>();
    const int given = givenPixelSize(font);
    if (text->property("fontSizeMode").toInt() == 0)
        return given;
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
    qreal cw = std::min(width, text->property("contentWidth").toReal());
    // A rich text lays its document out over the whole width: one line of it is as wide as its
    // characters.
    const QString shown = text->property("text").toString();
    const bool styled = shown.contains(QLatin1Char('<')) ||
                        text->property("textFormat").toInt() == Qt::RichText;
    if (styled && text->property("lineCount").toInt() <= 1) {
        QFont font = text->property("font").value<QFont>();
        font.setPixelSize(int(drawnPixelSize(text)));
        const QString plain = QTextDocumentFragment::fromHtml(shown).toPlainText();
        cw = std::min(cw, QFontMetricsF(font).horizontalAdvance(plain));
    }
    // Inside its paddings.
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = width - text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = height - text->property("bottomPadding").toReal();
    cw = std::min(cw, right - left);
    const qreal ch = std::min(bottom - top, text->property("contentHeight").toReal());
    const int h = text->property("effectiveHorizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    const qreal x = (h & Qt::AlignRight) ? right - cw : (h & Qt::AlignHCenter) ? (left + right - cw) / 2 : left;
    const qreal y = (v & Qt::AlignBottom) ? bottom - ch : (v & Qt::AlignVCenter) ? (top + bottom - ch) / 2 : top;
    return text->mapRectToScene(QRectF(x, y, cw, ch));
}

// The drawn glyphs' box of a text in scene coordinates: its lines' box, without the empty
// band that a font's line height adds above and below, and without what a clipping parent hides
// (a row scrolled under a list's title).
QRectF inkOf(const QQuickItem* text) {
    QRectF r = linesOf(text);
    const qreal band = r.height() * 0.12;
    r.adjust(1, band, -1, -band);
    for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip())
            r &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return r;
}

// Why a shown text is too small to read, or, shrunk to fit, crowds its button (the nearest
// parent with an object name and a size: its cell), or an empty string.
QString whyCramped(const QQuickItem* text) {
    const qreal size = drawnPixelSize(text);
    if (size < kFloorPixels)
        return QStringLiteral("drawn at %1 px, below %2 px").arg(size).arg(kFloorPixels);
    if (text->property("fontSizeMode").toInt() == 0)
        return {};
    const QFont font = text->property("font").value<QFont>();
    // A text that shrank fills its place, which must keep off its button's sides; at any
    // size it keeps off the button's icons. A row that spaces its cells apart keeps them off
    // each other; a text that is itself a cell of a row without spacing keeps off the side it
    // grows towards.
    const QQuickItem* cell = text->parentItem();
    if (cell == nullptr || cell->width() <= 0)
        return {};
    const auto spaced = [](const QQuickItem* row) {
        return row != nullptr && row->inherits("QQuickBasePositioner") &&
               row->property("spacing").toReal() >= 2;
    };
    bool leftSide = !spaced(cell->parentItem());
    bool rightSide = leftSide;
    const QQuickItem* place = cell;
    if (cell->inherits("QQuickBasePositioner")) {
        const int h = text->property("effectiveHorizontalAlignment").toInt();
        leftSide = !spaced(cell) && !(h & Qt::AlignLeft);
        rightSide = !spaced(cell) && !(h & Qt::AlignRight);
        place = text;
    }
    const QRectF lines = linesOf(text);
    const QRectF box = place->mapRectToScene(QRectF(0, 0, place->width(), place->height()));
    if (size < givenPixelSize(font) && ((leftSide && lines.left() < box.left() + 2 - 0.5) ||
                                        (rightSide && lines.right() > box.right() - 2 + 0.5)))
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

// The text without the word joiners that the program's catalogue puts inside Chinese and
// Japanese words, and for each of its positions the position in the text as shown.
struct Unjoined {
    QString text;
    std::vector<int> shownAt;
};
Unjoined unjoined(const QString& shown) {
    Unjoined u;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == QChar(0x2060))
            continue;
        u.text.append(shown[i]);
        u.shownAt.push_back(i);
    }
    u.shownAt.push_back(int(shown.size()));
    return u;
}

// The word of `text` (joiners left out) around position `at`, as ICU's word iterator of the
// run's language finds it, or an empty string when a word starts at `at`.
QString wordBrokenAt(const QString& text, int at, const QString& language) {
    const Unjoined u = unjoined(text);
    const auto position = std::lower_bound(u.shownAt.begin(), u.shownAt.end(), at);
    const int p = int(position - u.shownAt.begin());
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale(language.toLatin1().constData()), error));
    if (U_FAILURE(error) || p <= 0 || p >= u.text.size())
        return {};
    const icu::UnicodeString chars(false, reinterpret_cast<const UChar*>(u.text.utf16()),
                                   int32_t(u.text.size()));
    words->setText(chars);
    if (words->isBoundary(p))
        return {};
    const int from = words->preceding(p);
    const int to = words->following(p);
    return u.text.mid(from, to - from);
}

// The first word that `shown`, laid out in `font` over `width` by `wrap`, breaks across two of
// its lines, or an empty string.
QString wordBrokenInLines(const QString& shown, bool styled, const QFont& font, qreal width,
                          QTextOption::WrapMode wrap, const QString& language) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(wrap);
    document.setDefaultTextOption(option);
    if (styled)
        document.setHtml(shown);
    else
        document.setPlainText(shown);
    document.setTextWidth(width);
    (void)document.size();  // lays the lines out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QString word = wordBrokenAt(block.text(), layout->lineAt(i).textStart(), language);
            if (!word.isEmpty())
                return QStringLiteral("the word \"%1\" broken across lines").arg(word);
        }
    }
    return {};
}

// Why a shown text that wraps breaks a word across its lines, or an empty string. A line may
// end only between words: at a space, after a hyphen or a dash, and in Chinese and Japanese
// between the words the dictionary finds (a narrow place broke 対応 between its kanji). The
// lines are laid out as the item lays them out: its font at the size it is drawn at, over the
// width of its place, by its wrap mode; a word wider than its place breaks too.
QString whyWordBroken(const QQuickItem* text, const QString& language) {
    if (text->property("wrapMode").toInt() == 0 || text->property("lineCount").toInt() < 2)
        return {};
    QFont font = text->property("font").value<QFont>();
    if (text->property("fontSizeMode").toInt() != 0)
        font.setPixelSize(int(drawnPixelSize(text)));
    const QFontMetricsF metrics(font);
    const QString shown = text->property("text").toString();
    QString plain = shown;
    plain.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral(" "));
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const QString& word : plain.split(breaks, Qt::SkipEmptyParts)) {
        if (!word.contains(cjk) && metrics.horizontalAdvance(word) > placeWidth(text) + 1)
            return QStringLiteral("the word \"%1\" broken across lines").arg(word);
    }
    const bool styled = Qt::mightBeRichText(shown) || text->property("textFormat").toInt() == Qt::RichText;
    return wordBrokenInLines(shown, styled, font, placeWidth(text),
                             QTextOption::WrapMode(text->property("wrapMode").toInt()), language);
}

// Why a word-wrapped label of a box or dialog breaks a word across its lines, as whyWordBroken
// finds it for a QML text: its lines laid out in its font over the width of its place.
QString whyLabelWordBroken(const QLabel* label, const QString& language) {
    if (!label->wordWrap())
        return {};
    const QString shown = label->text();
    const bool styled = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
    const qreal width = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    return wordBrokenInLines(shown, styled, label->font(), width, QTextOption::WordWrap, language);
}

// An item that takes a click: a button of any kind, not a bare mouse area (whose item is the
// button).
bool isButton(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return false;
    const QMetaObject* meta = item->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked")
            return true;
    }
    return false;
}

// A control: a button, or a field that takes typing.
bool isControl(const QQuickItem* item) {
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || isButton(item);
}

// The part of an item that the window shows: inside every clipping parent.
QRectF shownBox(const QQuickItem* item, const QRectF& box) {
    QRectF r = item->mapRectToScene(box);
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip())
            r &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return r;
}

// An icon or a control that a text must keep clear of.
struct Neighbour {
    const QQuickItem* item;
    QRectF box;  // scene coordinates, what the window shows of it
    bool icon;
};

// The icons (the drawn part of an image: it keeps its aspect inside its item) and the controls
// drawn below `root`.
std::vector<Neighbour> neighboursOf(QQuickItem* root) {
    std::vector<Neighbour> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (drawn(item) && item->width() > 0 && item->height() > 0) {
            if (item->inherits("QQuickImage")) {
                const qreal pw = item->property("paintedWidth").toReal();
                const qreal ph = item->property("paintedHeight").toReal();
                if (pw > 0 && ph > 0) {
                    found.push_back({item, shownBox(item, QRectF((item->width() - pw) / 2,
                                                                 (item->height() - ph) / 2, pw, ph)),
                                     true});
                }
            } else if (isControl(item)) {
                found.push_back({item, shownBox(item, QRectF(0, 0, item->width(), item->height())), false});
            }
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

bool isAncestor(const QQuickItem* up, const QQuickItem* item) {
    for (const QQuickItem* i = item->parentItem(); i != nullptr; i = i->parentItem()) {
        if (i == up)
            return true;
    }
    return false;
}

// Why a shown text lies under an icon or a control beside it (the close button over a long
// title), or off its own button's face: a text of a button keeps 2 px inside its sides and
// within its height. A picture that a text lies wholly on is its background, not an icon.
QString whyUnderNeighbour(const QQuickItem* text, const std::vector<Neighbour>& neighbours) {
    const QRectF ink = inkOf(text);
    if (ink.isEmpty())
        return {};
    for (const Neighbour& n : neighbours) {
        if (n.item == text || isAncestor(n.item, text) || !ink.intersects(n.box))
            continue;
        if (n.icon && n.box.contains(ink))
            continue;
        return QStringLiteral("under the %1 %2").arg(n.icon ? QStringLiteral("icon") : QStringLiteral("control"),
                                                    placeOf(n.item));
    }
    for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!isButton(up))
            continue;
        const QRectF face = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        const QRectF lines = linesOf(text);
        if (lines.left() < face.left() + 2 - 0.5 || lines.right() > face.right() - 2 + 0.5)
            return QStringLiteral("within 2 px of its button's side (%1 px wide on a face of %2 px)")
                .arg(lines.width()).arg(face.width());
        if (ink.top() < face.top() - 0.5 || ink.bottom() > face.bottom() + 0.5)
            return QStringLiteral("out of its button's height");
        break;
    }
    return {};
}

// The texts of the language's catalogue, and the English texts that it writes otherwise:
// a shown text among the second and not among the first was never translated.
struct Catalogue {
    QSet<QString> own;
    QSet<QString> english;
};
const Catalogue& catalogueOf(const QString& language) {
    static std::map<QString, Catalogue> read;
    auto known = read.find(language);
    if (known != read.end())
        return known->second;
    // (context, source) -> translation, of one catalogue.
    const auto texts = [](const QString& name) {
        std::map<std::pair<QString, QString>, QString> out;
        QFile file(QStringLiteral(KT_TRANSLATIONS_DIR "/translation_%1.ts").arg(name));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                out[{context, source}] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        return out;
    };
    Catalogue c;
    const auto own = texts(language);
    const auto english = texts(QStringLiteral("en"));
    for (const auto& [key, text] : own)
        c.own.insert(text.trimmed());
    for (const auto& [key, text] : english) {
        const auto mine = own.find(key);
        if (mine != own.end() && mine->second.trimmed() != text.trimmed())
            c.english.insert(text.trimmed());
    }
    for (const QString& text : c.own)
        c.english.remove(text);
    return read.emplace(language, std::move(c)).first->second;
}

// Why a shown text reads English where the language's catalogue has its own text.
QString whyEnglish(const QQuickItem* text, const QString& language) {
    if (language == QLatin1String("en"))
        return {};
    QString shown = text->property("text").toString();
    shown.remove(QChar(0x2060));
    if (catalogueOf(language).english.contains(shown.trimmed()))
        return QStringLiteral("English, untranslated");
    return {};
}

// Prints each title of the program's windows (its QML windows, message boxes and dialogs, shown
// or not) that carries a word joiner, each title once: the window manager, a task bar and a
// search by title read a title as the catalogue writes it; returns how many.
int reportJoinedTitles(const QString& where) {
    static QSet<QString> reported;
    QStringList titles;
    for (const QWindow* w : QGuiApplication::allWindows())
        titles.append(w->title());
    for (const QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow())
            titles.append(w->windowTitle());
    }
    int found = 0;
    for (const QString& title : titles) {
        if (!title.contains(QChar(0x2060)) || reported.contains(title))
            continue;
        reported.insert(title);
        std::printf("a window title with word joiners, seen at %s: \"%s\"\n", qPrintable(where),
                    qPrintable(title));
        ++found;
    }
    return found;
}

// Prints each shown text below `root` that its place cuts, that lies across another shown
// text, under an icon or a control, that is too small, that crowds its button or that reads
// English in another language; returns how many.
int reportCutTexts(QQuickItem* root, const QString& where, const QRectF& area, const QString& language) {
    int cuts = 0;
    std::vector<QQuickItem*> shown;
    const std::vector<Neighbour> neighbours = neighboursOf(root);
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && drawn(item) &&
            !item->property("text").toString().trimmed().isEmpty()) {
            QString why = whyCut(item, area);
            if (why.isEmpty())
                why = whyWordBroken(item, language);
            if (why.isEmpty())
                why = whyCramped(item);
            if (why.isEmpty())
                why = whyUnderNeighbour(item, neighbours);
            if (why.isEmpty())
                why = whyEnglish(item, language);
            if (!why.isEmpty()) {
                std::printf("cut text in %s at %s: \"%s\" (%s)\n", qPrintable(where),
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
            std::printf("texts across each other in %s at %s and %s: \"%s\", \"%s\"\n",
                        qPrintable(where), qPrintable(placeOf(shown[i])),
                        qPrintable(placeOf(shown[j])),
                        qPrintable(shown[i]->property("text").toString()),
                        qPrintable(shown[j]->property("text").toString()));
            ++cuts;
        }
    }
    return cuts;
}

// Whether the pointer can rest on the item's middle: inside the window and every clipping
// parent (a row scrolled out of its list cannot be pointed at).
bool inSight(const QQuickItem* item, const QRectF& area) {
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!area.contains(middle))
        return false;
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(middle))
            return false;
    }
    return true;
}

// The tip that the owner's own loader made, or null.
QQuickItem* tipOf(QQuickItem* owner) {
    for (QQuickItem* child : owner->childItems()) {
        if (child->objectName() == QLatin1String("toolTipLoader"))
            return child->property("item").value<QQuickItem*>();
    }
    return nullptr;
}

// Shows the tool tip of each control in sight below `root` that has one, as the pointer resting
// on the control's middle shows it (a button's hover, a list item's tip area), and prints each
// tip that does not lie wholly in the window or whose text is too small; returns how many.
int reportCutTips(QQuickItem* root, const QString& where, const QRectF& area) {
    std::vector<QQuickItem*> owners;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->property("toolTipText").toString().isEmpty() && drawn(item) && inSight(item, area))
            owners.push_back(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    int cuts = 0;
    for (QQuickItem* owner : owners) {
        const bool button = owner->property("toolTipDue").isValid();
        if (button) {
            owner->setProperty("mouseX", owner->width() / 2);
            owner->setProperty("mouseY", owner->height() / 2);
            owner->setProperty("toolTipDismissed", false);
            owner->setProperty("mouseInside", true);
            owner->setProperty("toolTipDue", true);
        } else {
            owner->setProperty("toolTipVisible", true);
        }
        const QString text = owner->property("toolTipText").toString();
        QString why;
        QQuickItem* tip = tipOf(owner);
        QQuickItem* label = tip != nullptr ? findQuickItem(tip, QStringLiteral("tipText")) : nullptr;
        if (label == nullptr) {
            why = QStringLiteral("no tip shown");
        } else {
            const QRectF box = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
            if (!area.adjusted(-1, -1, 1, 1).contains(box))
                why = QStringLiteral("its tip runs out of the window");
            else
                why = whyCramped(label);
        }
        if (!why.isEmpty()) {
            std::printf("cut tip in %s at %s: \"%s\" (%s)\n", qPrintable(where),
                        qPrintable(placeOf(owner)), qPrintable(text), qPrintable(why));
            ++cuts;
        }
        if (button)
            owner->setProperty("mouseInside", false);
        else
            owner->setProperty("toolTipVisible", false);
    }
    return cuts;
}

// The standard buttons as Qt's own catalogue of each language writes them (shortcut marks left
// out).
const std::map<QString, std::map<int, QString>>& standardButtonWords() {
    using B = QMessageBox;
    static const std::map<QString, std::map<int, QString>> words = {
        {"en", {{B::Yes, "Yes"}, {B::No, "No"}, {B::Ok, "OK"}, {B::Cancel, "Cancel"}, {B::Close, "Close"}}},
        {"de", {{B::Yes, "Ja"}, {B::No, "Nein"}, {B::Ok, "OK"}, {B::Cancel, "Abbrechen"}, {B::Close, "Schließen"}}},
        {"es", {{B::Yes, "Sí"}, {B::No, "No"}, {B::Ok, "Aceptar"}, {B::Cancel, "Cancelar"}, {B::Close, "Cerrar"}}},
        {"fr", {{B::Yes, "Oui"}, {B::No, "Non"}, {B::Ok, "OK"}, {B::Cancel, "Annuler"}, {B::Close, "Fermer"}}},
        {"it", {{B::Yes, "Sì"}, {B::No, "No"}, {B::Ok, "OK"}, {B::Cancel, "Annulla"}, {B::Close, "Chiudi"}}},
        {"ru", {{B::Yes, "Да"}, {B::No, "Нет"}, {B::Ok, "OK"}, {B::Cancel, "Отмена"}, {B::Close, "Закрыть"}}},
        {"ja", {{B::Yes, "はい"}, {B::No, "いいえ"}, {B::Ok, "OK"}, {B::Cancel, "キャンセル"}, {B::Close, "閉じる"}}},
        {"zh", {{B::Yes, "是"}, {B::No, "否"}, {B::Ok, "确定"}, {B::Cancel, "取消"}, {B::Close, "关闭"}}},
    };
    return words;
}

// A button's text without its shortcut mark ("&Ja", "はい(&Y)").
QString withoutShortcut(QString text) {
    static const QRegularExpression mark(QStringLiteral("\\(&.\\)|&(?=.)"));
    return text.remove(mark).trimmed();
}

// Prints each text of a box or dialog (its labels and buttons) that its place cuts, that runs
// out of the window, that is drawn below the floor or that, wrapped, breaks a word across its
// lines; returns how many.
int reportCutWidgets(QWidget* box, const QString& where, const QString& language) {
    int cuts = 0;
    const auto report = [&](const QString& text, const QString& why) {
        std::printf("cut text in %s: \"%s\" (%s)\n", qPrintable(where), qPrintable(text),
                    qPrintable(why));
        ++cuts;
    };
    for (QWidget* w : box->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!w->isVisible() || (label == nullptr && button == nullptr))
            continue;
        const QString text = label != nullptr ? label->text() : button->text();
        if (text.trimmed().isEmpty())
            continue;
        const QSize needed = label != nullptr && label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : w->sizeHint();
        const int pixels = QFontInfo(w->font()).pixelSize();
        QString why;
        if (needed.width() > w->width() + 1 || needed.height() > w->height() + 1)
            report(text, QStringLiteral("needs %1x%2 px in a place of %3x%4 px")
                             .arg(needed.width()).arg(needed.height()).arg(w->width()).arg(w->height()));
        else if (!box->rect().contains(QRect(w->mapTo(box, QPoint(0, 0)), w->size())))
            report(text, QStringLiteral("runs out of the box"));
        else if (pixels < kFloorPixels)
            report(text, QStringLiteral("drawn at %1 px, below %2 px").arg(pixels).arg(kFloorPixels));
        else if (label != nullptr && !(why = whyLabelWordBroken(label, language)).isEmpty())
            report(text, why);
    }
    return cuts;
}

// Prints each text of a message box that reportCutWidgets finds, and each standard button that
// does not read in `language`; returns how many.
int reportCutBox(QMessageBox* box, const QString& where, const QString& language) {
    int cuts = reportCutWidgets(box, where, language);
    const auto report = [&](const QString& text, const QString& why) {
        std::printf("cut text in %s: \"%s\" (%s)\n", qPrintable(where), qPrintable(text),
                    qPrintable(why));
        ++cuts;
    };
    const auto words = standardButtonWords().find(language);
    for (QAbstractButton* button : box->buttons()) {
        const int which = box->standardButton(button);
        if (words == standardButtonWords().end() || words->second.count(which) == 0)
            continue;
        const QString wanted = words->second.at(which);
        if (withoutShortcut(button->text()) != wanted)
            report(button->text(), QStringLiteral("a standard button that reads \"%1\" in this language")
                                       .arg(wanted));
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

// The language of the run, as the program chose it.
QString languageOf(ScreenRun& run) { return run.program->language(); }

// Step: the window's texts and tips checked and the window saved.
void checkShown(ScreenRun& run, WindowOf window, const char* label) {
    run.add(label, [&run, window, label] {
        QQuickWindow* w = window();
        const QRectF area(0, 0, w->width(), w->height());
        const QString where = QStringLiteral("the %1 window").arg(QLatin1String(label));
        // Saved before its tips are shown.
        const bool saved = w->grabWindow().save(fileFor(run.file, label));
        if (reportCutTexts(w->contentItem(), where, area, languageOf(run)) +
                reportCutTips(w->contentItem(), where, area) + reportJoinedTitles(where) > 0)
            run.exitCode = 1;
        return saved;
    });
}

// Steps: the window opened by `open` (when it is not up; again when it has not come within a
// second, as a user clicks again), painted once `ready` holds, then checked and saved.
void checkWindow(ScreenRun& run, WindowOf window, const char* label, std::function<void()> open = {},
                 std::function<bool()> ready = {}) {
    if (open) {
        auto asked = std::make_shared<QElapsedTimer>();
        run.add(label, [window, open, asked] {
            const auto up = [window] {
                QQuickWindow* w = window();
                return w != nullptr && w->isVisible();
            };
            if (!up() && (!asked->isValid() || asked->elapsed() >= 1000)) {
                open();
                asked->start();
            }
            return up();
        });
    }
    run.waitPainted(label, window, 3, std::move(ready));
    checkShown(run, window, label);
}

// A window the main object holds by that property name.
WindowOf held(ScreenRun& run, const char* name) {
    return [&run, name] { return run.quickWindow(name); };
}

// A list or popup that has opened and stands still: shown, not growing, taking input.
bool settled(const QQuickItem* popup) {
    if (popup == nullptr || !popup->isVisible() || popup->property("growing").toBool())
        return false;
    const auto* frame = popup->property("frame").value<QQuickItem*>();
    return frame == nullptr || frame->isEnabled();
}

// Steps: each button of the window (a path of object names) clicked in turn; the texts of the
// list or popup it opens (one of `popups`), once it stands still and the window painted it, are
// checked like the window's, the window saved, and the popup dismissed. A button that is
// disabled or opens nothing within a second and a half (one value only) is passed over.
void checkPopups(ScreenRun& run, WindowOf window, const char* label,
                 std::vector<const char*> buttons, std::vector<const char*> popups) {
    for (const char* button : buttons) {
        auto open = std::make_shared<QPointer<QQuickItem>>();
        auto clicked = std::make_shared<QElapsedTimer>();
        run.add(button, [window, button, open, clicked] {
            *open = nullptr;
            // The button's own clicked signal, or the mouse where a button has no such signal.
            QQuickItem* item = itemAt(window(), button);
            if (!ScreenRun::click(item) && !ScreenRun::mouseClick(item))
                clicked->invalidate();
            else
                clicked->start();
            return true;
        });
        run.add(button, [window, button, popups, open, clicked] {
            if (!clicked->isValid())
                return true;
            for (const char* name : popups) {
                QQuickItem* p = itemAt(window(), name);
                if (settled(p))
                    *open = p;
            }
            return !open->isNull() || clicked->elapsed() >= 1500;
        });
        run.waitPainted(button, window);
        run.add(button, [&run, window, label, button, open] {
            if (open->isNull())
                return true;
            QQuickWindow* w = window();
            const QRectF area(0, 0, w->width(), w->height());
            const QString where = QStringLiteral("the %1 window's %2 list").arg(label, button);
            const QString name = QString::fromLatin1(button).replace(QLatin1Char('/'), QLatin1Char('_'));
            w->grabWindow().save(fileFor(run.file, qPrintable(name)));
            if (reportCutTexts(*open, where, area, languageOf(run)) + reportCutTips(*open, where, area) > 0)
                run.exitCode = 1;
            QMetaObject::invokeMethod(*open, "dismiss");
            return true;
        });
        run.add("list dismissed", [open] { return open->isNull() || !(*open)->isVisible(); });
    }
}

// Steps: the message box that the button opens (or that comes by itself, without one)
// checked, saved, and answered with `answer`.
void checkBox(ScreenRun& run, const char* label, std::function<QQuickItem*()> button,
              QMessageBox::StandardButton answer) {
    // Clicked from the event loop: a box runs a loop of its own, in which the next steps run.
    if (button) {
        run.add(label, [button] {
            QQuickItem* b = button();
            if (b == nullptr || !b->isEnabled())
                return false;
            QTimer::singleShot(0, b, [b] { ScreenRun::click(b); });
            return true;
        });
    }
    run.add(label, [&run, label, answer] {
        QMessageBox* b = ScreenRun::box();
        if (b == nullptr || b->button(answer) == nullptr)
            return false;
        const QString where = QStringLiteral("the %1 box").arg(QLatin1String(label));
        if (reportCutBox(b, where, languageOf(run)) + reportJoinedTitles(where) > 0)
            run.exitCode = 1;
        b->grab().save(fileFor(run.file, label));
        b->button(answer)->click();
        return true;
    });
    run.add("box answered", [] { return ScreenRun::box() == nullptr; });
}

// The camera of both scenes: a flash unit in wireless mode (the flash window shows its wireless
// part and group rows too), writing to the PC and its card, movies as MP4.
Scene textScene() {
    Scene s;
    s.profile = "flash";
    s.prepareCamera = [](sim::Camera& camera, size_t) {
        defineSetting(camera, kWirelessMode, 2);
        defineSetting(camera, kFileTarget, 2);
        defineSetting(camera, kMovieFileFormat, 2);
    };
    s.listSteps = [](ScreenRun& run) {
        run.add("pointer away", [] {
            QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
            return true;
        });
    };
    return s;
}

// The main window, the flash window with its group sliders, the preferences window with its
// version box and the live-view window with its tools' popups, each with its lists.
void mainWindowSteps(ScreenRun& run) {
    checkWindow(run, held(run, "mainWindow"), "main");
    checkPopups(run, held(run, "mainWindow"), "main",
                {"btnOptionRecordingMode", "btnOptionAperture", "btnOptionShutterSpd",
                 "btnOptionDriveMode", "btnOptionWhiteBalance", "btnOptionIso",
                 "btnOptionImgInfoQuality", "btnOptionFocusMode", "btnOptionAutoFocusMode",
                 "btnOptionMeteringMode", "btnOptionWBKSet"},
                {"optionButtonPopup", "optionDriveModeButtonPopup",
                 "optionRecordingModeButtonPopup", "optionButtonDriveModePopup"});
    checkWindow(run, held(run, "flashWindow"), "flash", [&run] {
        QMetaObject::invokeMethod(run.window("mainWindow"), "toggleFlashView");
    });
    checkPopups(run, held(run, "flashWindow"), "flash",
                {"btnFlashDimmer", "btnFlashMode", "btnFlashSync", "btnExposureLink",
                 "btnWirelessChannel", "btnWirelessFP", "btnWirelessComPower", "btn1"},
                {"optionButtonPopup"});
    // Each group's compensation and manual-output sliders.
    checkPopups(run, held(run, "flashWindow"), "flash",
                {"rowBuildIn/btn2", "rowBuildIn/btn3", "rowA/btn2", "rowA/btn3", "rowB/btn2",
                 "rowB/btn3", "rowC/btn2", "rowC/btn3"},
                {"sliderPopup"});
    checkWindow(run, held(run, "preferenceWindow"), "preferences", [&run] {
        QMetaObject::invokeMethod(run.window("mainWindow"), "togglePreferenceView");
    });
    checkPopups(run, held(run, "preferenceWindow"), "preferences",
                {"btnOptionStoLoc", "btnStoreFolderType", "btnStoreFolderDate",
                 "btnFolderNameType", "btnRawTransfer", "btnHlgShooting", "btnHlgTransfer",
                 "btnDisplayReview", "btnVersionCheck"},
                {"optionPopup"});
    checkBox(run, "version", [&run] { return run.itemOf("preferenceWindow", "versionButton"); },
             QMessageBox::Ok);
    // The preferences window closed, as it masks the other windows while it is open.
    run.add("preferences closed", [&run] {
        return QMetaObject::invokeMethod(run.window("mainWindow"), "togglePreferenceView");
    });
    run.add("preferences closed", [&run] { return !run.visible("preferenceWindow"); });
    // The live-view window with its panel's labels and option lists (the camera offers
    // its live-view qualities, so the quality row shows too).
    run.openLiveView();
    checkWindow(run, held(run, "liveViewWindow"), "live_view");
    checkPopups(run, held(run, "liveViewWindow"), "live_view",
                {"imageQualityButton", "aspectRatioButton", "recPreviewModeButton"},
                {"liveViewOptionPopup"});
    // The grid's and the guide lines' settings (each shown once its tool is on) and the overlay
    // photo's popup (the Overlay button opens it while no photo is chosen).
    for (const char* tool : {"gridButton", "guidelineButton"}) {
        run.add(tool, [&run, tool] {
            // Clicked until it shows checked (a click may come before the panel takes it).
            QQuickItem* button = run.itemOf("liveViewWindow", tool);
            if (button == nullptr || button->property("checked").toBool())
                return button != nullptr;
            ScreenRun::mouseClick(button);
            return false;
        });
    }
    checkPopups(run, held(run, "liveViewWindow"), "live_view",
                {"gridSettingButton", "guidelineSettingButton", "overlayButton"},
                {"gridPopup", "guideLinePopup", "overlayPhotoPopup"});
    run.add("scene's picture", [&run] {
        return run.quickWindow("mainWindow")->grabWindow().save(run.file);
    });
}

// Step: a dialog window (null once hidden) closed by its function `close`.
void closeDialog(ScreenRun& run, const char* what, WindowOf dialog, const char* close) {
    run.add(what, [dialog, close] {
        if (QQuickWindow* w = dialog())
            QMetaObject::invokeMethod(w, close);
        return dialog() == nullptr;
    });
}

// Clicks the main window's button of that name.
std::function<void()> clickMain(ScreenRun& run, const char* button) {
    return [&run, button] { run.click(button); };
}

// The movie-quality window with its filter window and value lists, the photo-style window with
// its lists (the style's rows at the top and at the end), the white-balance tuning window, the
// camera list, the preview of a picture taken and the question that imports a recorded movie.
void settingsWindowSteps(ScreenRun& run) {
    const WindowOf quality = [&run] { return run.mainPopup("KTMainMovieQualityPopup"); };
    const auto grown = [quality] { return !quality()->property("growing").toBool(); };
    checkWindow(run, quality, "movie_quality", clickMain(run, "movieConfigQualityButton"), grown);
    const WindowOf filter = [quality] {
        QQuickWindow* mq = quality();
        return mq != nullptr ? mq->property("filterPopup").value<QQuickWindow*>() : nullptr;
    };
    checkWindow(run, filter, "movie_filter", [quality] {
        ScreenRun::click(quality()->property("filterButton").value<QQuickItem*>());
    });
    checkPopups(run, filter, "movie_filter",
                {"filterFrameRate", "filterPixel", "filterCompression", "filterVFR", "filterHLG"},
                {"filterDetailPopup"});
    run.add("movie-quality windows closed", [quality, filter] {
        QMetaObject::invokeMethod(quality(), "cancel");
        return !filter()->isVisible() && !quality()->isVisible();
    });

    const WindowOf style = [&run] { return run.mainPopup("KTMainPhotoStylePopup"); };
    checkWindow(run, style, "photo_style", clickMain(run, "btnOptionPhotoStyle"),
                [style] { return !style()->property("growing").toBool(); });
    checkPopups(run, style, "photo_style", {"styleButton"}, {"optionPopup"});
    // The rows at the end of the style's list, with their lists.
    run.add("photo-style list's end", [style] {
        QObject* flickable = style()->property("flickable").value<QObject*>();
        flickable->setProperty("contentY", std::max(0.0, flickable->property("contentHeight").toReal() -
                                                          style()->property("areaHeight").toReal()));
        return true;
    });
    checkWindow(run, style, "photo_style_end");
    checkPopups(run, style, "photo_style", {"popupBtnComponent/btnOption"}, {"optionPopup"});
    run.add("photo-style window closed", [style] {
        QMetaObject::invokeMethod(style(), "cancel");
        return !style()->isVisible();
    });

    const WindowOf wb = [] { return ScreenRun::dialog("KTMainWBPopup"); };
    checkWindow(run, wb, "wb_tuning", clickMain(run, "btnWBAdjust"));
    closeDialog(run, "WB tuning window closed", wb, "cancel");

    checkWindow(run, held(run, "cameraListWindow"), "camera_list", [&run] {
        QMetaObject::invokeMethod(run.window("mainWindow"), "toggleCameraList");
    });

    // A picture taken: the preview window shows it.
    run.add("shutter", [&run] { return run.click("shutterButton"); });
    checkWindow(run, held(run, "previewWindow"), "preview", {}, [&run] {
        return run.quickWindow("previewWindow")->property("imgStatus").toInt() == 1;
    });

    // A short movie recorded from the main window: the question whether to import it.
    run.recordMovie(1);
    checkBox(run, "import", {}, QMessageBox::No);

    // The camera's dial turned to creative control: the mode button opens the creative-control
    // window, with its filters, the chosen one's name and OK and Cancel.
    run.add("dial on creative control", [&run] {
        return run.camera().api().dial(run.camera(), kRecordingMode, kCameraCreativeControl);
    });
    run.add("creative control shown", [&run] {
        return run.adapter->property("recordingMode").toInt() ==
               karvotether::Utilities::RM_CreativeControl;
    });
    const WindowOf cc = [] { return ScreenRun::dialog("KTCCPopup"); };
    checkWindow(run, cc, "creative_control", clickMain(run, "btnOptionRecordingMode"));
    closeDialog(run, "creative-control window closed", cc, "dismiss");
    run.add("scene's picture", [&run] {
        return run.quickWindow("mainWindow")->grabWindow().save(run.file);
    });
}

// Steps: the search list's cameras of one transport checked, the others not, and Start pressed,
// as the user connects them; the connection fails with its box, which is checked, saved and
// closed; then the search list shows both cameras again.
void failingConnection(ScreenRun& run, const char* label,
                       karvotether::SearchCameraListItemObject::ConnectMode mode) {
    run.add(label, [&run, mode] {
        QObject* list = run.window("searchCameraListWindow");
        for (QObject* item : run.adapter->searchList()) {
            auto* camera = qobject_cast<karvotether::SearchCameraListItemObject*>(item);
            camera->setEnable(camera->connectMode() == mode);
        }
        QMetaObject::invokeMethod(list, "updateChecks");
        // From the event loop: the connection waits in loops of its own, where the next steps
        // run.
        QTimer::singleShot(0, list, [list] { QMetaObject::invokeMethod(list, "start"); });
        return true;
    });
    checkBox(run, label, {}, QMessageBox::Close);
    run.add("search list again", [&run] {
        return run.adapter->camConnectStatus() == karvotether::Utilities::CamConnectSts_Error &&
               run.visible("searchCameraListWindow") && run.adapter->searchList().size() >= 2;
    });
}

// The password dialog on screen, or null.
karvotether::PasswordInput* passwordDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<karvotether::PasswordInput*>(w);
        if (dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Step: the password dialog's texts and title checked, and the dialog saved.
void checkPasswordDialog(ScreenRun& run, const char* label) {
    run.add(label, [&run, label] {
        karvotether::PasswordInput* dialog = passwordDialog();
        if (dialog == nullptr)
            return false;
        const QString where = QStringLiteral("the %1 dialog").arg(QLatin1String(label));
        if (reportCutWidgets(dialog, where, languageOf(run)) + reportJoinedTitles(where) > 0)
            run.exitCode = 1;
        dialog->grab().save(fileFor(run.file, label));
        return true;
    });
}

// Step: the texts typed into the password dialog's fields, in their order, and OK pressed.
void typeAndConfirm(ScreenRun& run, const char* what, QStringList texts) {
    run.add(what, [texts] {
        karvotether::PasswordInput* dialog = passwordDialog();
        if (dialog == nullptr)
            return false;
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        for (int i = 0; i < fields.size() && i < texts.size(); ++i) {
            fields[i]->clear();
            QTest::keyClicks(fields[i], texts[i]);
        }
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        // From the event loop: a refused password waits in its box's loop.
        QTimer::singleShot(0, ok, [ok] { ok->click(); });
        return true;
    });
}

// Before the cameras connect, three connections fail, each with its box: the USB camera busy
// when its session opens (the plain notice), the USB camera held by another program (its
// notice), the LAN camera showing an expired certificate (the notice with the clock hints).
void failingConnectionSteps(ScreenRun& run) {
    run.add("pointer away", [] {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        return true;
    });
    using Item = karvotether::SearchCameraListItemObject;
    run.add("the camera busy at its session", [&run] {
        sim::Fault busy;
        busy.kind = sim::Fault::Kind::Respond;
        busy.code = 0x2019;
        busy.times = 1;
        run.camera().injectFault(0x1002, busy);
        return true;
    });
    failingConnection(run, "connect_failure", Item::CONNECT_USB);
    run.add("the camera held elsewhere", [&run] {
        run.carrier().setHeldElsewhere(true);
        return true;
    });
    failingConnection(run, "connect_in_use", Item::CONNECT_USB);
    run.add("the camera free again, its certificate expired", [&run] {
        run.carrier().setHeldElsewhere(false);
        run.lanCarrier().web().setCertificate(sim::CertificateValidity::Expired);
        return true;
    });
    failingConnection(run, "connect_clock", Item::CONNECT_LAN);
    // Valid again, with no password set: the connection asks the user for one.
    run.add("a valid certificate, no password", [&run] {
        run.lanCarrier().web().restoreCertificate();
        sim::setCameraPassword(run.lanCarrier(), std::nullopt);
        return true;
    });
}

// Once both cameras connected, the LAN camera asks for its password: the dialog that sets it,
// the box of a password that breaks the rules, then the password set. From the preferences the
// dialog that changes it, with the boxes of a wrong current password, of a confirmation that
// differs and of a new password that breaks the rules; then cancelled.
void passwordSteps(ScreenRun& run) {
    checkPasswordDialog(run, "password_set");
    typeAndConfirm(run, "a password too short", {QStringLiteral("short")});
    checkBox(run, "password_set_rules", {}, QMessageBox::Ok);
    typeAndConfirm(run, "a password", {QStringLiteral("Passw0rd1")});
    run.add("LAN camera connected", [&run] {
        std::lock_guard<QRecursiveMutex> map(run.adapter->data().cameraMapMutex);
        return passwordDialog() == nullptr && run.adapter->data().connectedCameras.size() == 2;
    });
    checkWindow(run, held(run, "preferenceWindow"), "preferences_lan", [&run] {
        QMetaObject::invokeMethod(run.window("mainWindow"), "togglePreferenceView");
    });
    run.add("password change", [&run] {
        QQuickItem* change = run.itemOf("preferenceWindow", "btnPassword");
        return ScreenRun::click(change) || ScreenRun::mouseClick(change);
    });
    checkPasswordDialog(run, "password_change");
    typeAndConfirm(run, "a wrong current password",
                   {QStringLiteral("Wrong0000"), QStringLiteral("Newpassw0rd"),
                    QStringLiteral("Newpassw0rd")});
    checkBox(run, "password_incorrect", {}, QMessageBox::Ok);
    typeAndConfirm(run, "a confirmation that differs",
                   {QStringLiteral("Passw0rd1"), QStringLiteral("Newpassw0rd"),
                    QStringLiteral("Newpassw0rx")});
    checkBox(run, "password_different", {}, QMessageBox::Ok);
    typeAndConfirm(run, "a new password too short",
                   {QStringLiteral("Passw0rd1"), QStringLiteral("short"), QStringLiteral("short")});
    checkBox(run, "password_change_rules", {}, QMessageBox::Ok);
    run.add("password change cancelled", [] {
        karvotether::PasswordInput* dialog = passwordDialog();
        if (dialog == nullptr)
            return false;
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        return true;
    });
    run.add("password dialog closed", [] { return passwordDialog() == nullptr; });
    run.add("scene's picture", [&run] {
        return run.quickWindow("mainWindow")->grabWindow().save(run.file);
    });
}

}  // namespace

void addTextScenes(SceneTable& table) {
    Scene texts = textScene();
    const auto pointerAway = texts.listSteps;
    texts.listSteps = [pointerAway](ScreenRun& run) {
        pointerAway(run);
        checkWindow(run, held(run, "searchCameraListWindow"), "search_list");
    };
    texts.steps = mainWindowSteps;
    table[QStringLiteral("texts")] = texts;

    // The movie's files land in a folder of the run's own; each recording asks first.
    static QTemporaryDir folder;
    Scene settings = textScene();
    settings.prepareSettings = [](karvotether::ApplicationSettings& s) {
        s.setStoreFolderUrl(folder.path());
        s.setTransConfirmDlgType(karvotether::ApplicationSettings::ConfirmDlgType_ON);
    };
    settings.steps = settingsWindowSteps;
    table[QStringLiteral("texts_settings")] = settings;

    // The boxes of a connection and the password dialogs with their boxes: a USB camera and a
    // secure LAN camera.
    Scene boxes;
    boxes.profile = "default";
    boxes.lanCameras = 1;
    boxes.lanSecure = true;
    boxes.listSteps = failingConnectionSteps;
    boxes.steps = passwordSteps;
    table[QStringLiteral("texts_boxes")] = boxes;
}

}  // namespace krv::test
