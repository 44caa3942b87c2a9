// The program's catalogue, with the words of Chinese and Japanese texts kept whole where a line
// breaks.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QTranslator>

namespace karvotether {

// U+2060 WORD JOINER: draws nothing and allows no line break on either side.
inline constexpr char16_t kWordJoiner = u'\u2060';

// Chinese and Japanese write no space between words, and a line may break between any two of
// their characters: a narrow place split 対応 between its kanji. This joins the characters of
// each Chinese or Japanese word of `text` (the words as the Unicode library's dictionary finds
// them) with word joiners, so that a line breaks only between words; a text without such words
// comes back unchanged. Markup and the words of other scripts are left as they are.
QString keepWordsWhole(const QString& text);

// A catalogue whose every text comes through keepWordsWhole. Texts are asked from any thread
// (tr() of a worker); the joined ones are kept, so each is segmented once.
class WholeWordsTranslator : public QTranslator {
public:
    WholeWordsTranslator();
    ~WholeWordsTranslator() override;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

private:
    mutable QMutex mutex_;  // guards joined_
    mutable QHash<QString, QString> joined_;
};

}  // namespace karvotether
