// Chinese and Japanese words kept whole where a text that is laid out wraps.
//
// The catalogue's texts stay as they are: a window's title, a search for it and an address
// read from the catalogue must match the catalogue's characters. Only the places that lay a
// text out over lines that may wrap (the wrapping QML texts, the message boxes, the dialogs'
// word-wrapped labels) pass it through keepWordsWhole as they show it.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace karvotether {

// U+2060 WORD JOINER: draws nothing and allows no line break on either side.
inline constexpr char16_t kWordJoiner = u'\u2060';

// Chinese and Japanese write no space between words, and a line may break between any two of
// their characters: a narrow place split 対応 between its kanji. This joins the characters of
// each Chinese or Japanese word of `text` (the words as ICU's dictionary finds them) with word
// joiners, so that a line breaks only between words. Markup tags, entities, placeholders ("%1",
// "%L1", "%n") and addresses ("https://...") come back untouched, as do the words of other
// scripts; a text without such words, or joined already, comes back unchanged. Any thread.
QString keepWordsWhole(const QString& text);

// keepWordsWhole for the QML: KT.WholeWords.keepWordsWhole(text) in a text that wraps.
class WholeWords : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WholeWords)
    QML_SINGLETON

public:
    explicit WholeWords(QObject* parent = nullptr);

    Q_INVOKABLE QString keepWordsWhole(const QString& text) const;
};

}  // namespace karvotether
