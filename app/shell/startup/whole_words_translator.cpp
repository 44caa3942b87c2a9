/*
 * Looks a text up in the catalogue, then puts word joiners between the Han and kana characters of
 * each word. Results are cached under the translated text, so sources with the same translation
 * share one entry.
 */
#include "shell/startup/whole_words_translator.h"

#include <QMutexLocker>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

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

}  // namespace

QString keepWordsWhole(const QString& text) {
    // Most texts have no such character: they are not segmented at all.
    bool any = false;
    // UCS-4 turns a surrogate pair into one character, so kanji beyond the basic plane are
    // recognised too.
    for (const char32_t c : text.toUcs4()) {
        if (unspaced(c)) {
            any = true;
            break;
        }
    }
    if (!any)
        return text;

    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), error));
    if (U_FAILURE(error) || words == nullptr)
        return text;
    // With false the string need not end in a null; it aliases the buffer of `text`, which must
    // stay unchanged while the iterator runs.
    const icu::UnicodeString u(false, reinterpret_cast<const UChar*>(text.utf16()),
                               static_cast<int32_t>(text.size()));
    words->setText(u);

    QString joined;
    // At most one joiner precedes each character, so twice the size is always enough.
    joined.reserve(text.size() * 2);
    int32_t start = words->first();
    // The segments follow each other without gaps, spaces and punctuation included, so copying
    // each one rebuilds the whole text.
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        // Between two characters of one word, both of an unspaced script, a joiner.
        char32_t previous = 0;
        // Steps by code point, so no joiner splits a surrogate pair. A two-kanji word found as one
        // segment grows from 2 units to 3; `previous` restarts at 0 for each segment, which leaves
        // the break between words open.
        for (int32_t i = start; i < end;) {
            const UChar32 c = u.char32At(i);
            const int32_t length = U16_LENGTH(c);
            if (previous != 0 && unspaced(previous) && unspaced(static_cast<char32_t>(c)))
                joined.append(QChar(kWordJoiner));
            joined.append(text.mid(i, length));
            previous = static_cast<char32_t>(c);
            i += length;
        }
    }
    return joined;
}

WholeWordsTranslator::WholeWordsTranslator() = default;
WholeWordsTranslator::~WholeWordsTranslator() = default;

QString WholeWordsTranslator::translate(const char* context, const char* sourceText,
                                        const char* disambiguation, int n) const {
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // No translation found: the result goes back as it came and is not cached.
    if (text.isEmpty())
        return text;
    // Held during segmentation too, so two threads asking for the same new text do not both
    // segment it.
    QMutexLocker lock(&mutex_);
    auto known = joined_.constFind(text);
    if (known != joined_.constEnd())
        return *known;
    const QString whole = keepWordsWhole(text);
    joined_.insert(text, whole);
    return whole;
}

}  // namespace karvotether
