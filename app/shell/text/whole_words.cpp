#include "shell/text/whole_words.h"

#include <QRegularExpression>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>

namespace karvotether {

namespace {

// A character of a script written without spaces between words.
bool unspaced(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &error);
    if (U_FAILURE(error))
        return false;
    if (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA)
        return true;
    // The long-vowel mark and the iteration marks belong to the kana or kanji beside them.
    return script == USCRIPT_COMMON && (c == U'\u30FC' || c == U'\u3005' || c == U'\u309D' ||
                                        c == U'\u309E' || c == U'\u30FD' || c == U'\u30FE');
}

bool hasUnspaced(QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        if (unspaced(c))
            return true;
    }
    return false;
}

// What a text carries besides its words, which a joiner inside would change: a markup tag, an
// entity, a placeholder of QString::arg or of a plural, an address (whose characters a reader
// copies or a program opens).
const QRegularExpression& untouched() {
    static const QRegularExpression pattern(QStringLiteral(
        "<[A-Za-z/!?][^<>]*>"
        "|&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"
        "|%(?:L?[0-9]{1,2}|n)"
        "|\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s<>\"']*"));
    return pattern;
}

// The dictionary-based word iterator, made once per thread (making one loads its rules).
icu::BreakIterator* wordIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), error));
        if (U_FAILURE(error))
            made.reset();
        return made;
    }();
    return words.get();
}

// Appends `run`, a piece of plain words, with a joiner between two characters of one word
// that are both of an unspaced script.
void appendJoined(QStringView run, QString& out) {
    icu::BreakIterator* words = hasUnspaced(run) ? wordIterator() : nullptr;
    if (words == nullptr) {
        out.append(run);
        return;
    }
    const icu::UnicodeString u(false, reinterpret_cast<const UChar*>(run.utf16()),
                               static_cast<int32_t>(run.size()));
    words->setText(u);
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        char32_t previous = 0;
        for (int32_t i = start; i < end;) {
            const UChar32 c = u.char32At(i);
            const int32_t length = U16_LENGTH(c);
            if (previous != 0 && unspaced(previous) && unspaced(static_cast<char32_t>(c)))
                out.append(QChar(kWordJoiner));
            out.append(run.mid(i, length));
            previous = static_cast<char32_t>(c);
            i += length;
        }
    }
}

}  // namespace

QString keepWordsWhole(const QString& text) {
    // Most texts have no such character: they are not segmented at all.
    if (!hasUnspaced(text))
        return text;
    QString joined;
    joined.reserve(text.size() * 2);
    qsizetype from = 0;
    for (auto it = untouched().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch kept = it.next();
        appendJoined(QStringView(text).mid(from, kept.capturedStart() - from), joined);
        joined.append(kept.capturedView());
        from = kept.capturedEnd();
    }
    appendJoined(QStringView(text).mid(from), joined);
    return joined;
}

WholeWords::WholeWords(QObject* parent) : QObject(parent) {}

QString WholeWords::keepWordsWhole(const QString& text) const {
    return karvotether::keepWordsWhole(text);
}

}  // namespace karvotether
