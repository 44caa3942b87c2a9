// Every text that the sources pass through the translation (tr, qsTr) has a translation in each
// of the eight compiled catalogues, and none is left as its English text in all the others. The texts come from lupdate run over the sources at build
// time (CATALOGUE_SOURCE_TEXTS), so a new text fails here until all catalogues translate it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

#include "shell/startup/command_line.h"

namespace {

struct SourceText {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

std::vector<SourceText> sourceTexts() {
    std::vector<SourceText> texts;
    QFile file(QStringLiteral(CATALOGUE_SOURCE_TEXTS));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    SourceText text;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            text = {context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("source")) {
            text.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            text.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            texts.push_back(text);
            xml.skipCurrentElement();
        }
    }
    return texts;
}

QString translated(const QTranslator& catalogue, const SourceText& t) {
    return catalogue.translate(t.context.toUtf8().constData(), t.source.toUtf8().constData(),
                               t.comment.isEmpty() ? nullptr : t.comment.toUtf8().constData(),
                               t.numerus ? 1 : -1);
}

// A text with words to translate: a word of three letters or more with at least two in lower
// case. Names of modes written in capitals ("ISO", "SH75", "AWBc"), numbers, units and codec
// labels ("10bit", "fps", "LongGOP") are read alike in every language.
bool hasWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QSet<QString> technical = {QStringLiteral("bit"), QStringLiteral("fps"),
                                            QStringLiteral("LongGOP")};
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        const auto lower = std::count_if(w.begin(), w.end(), [](QChar c) { return c.isLower(); });
        if (lower >= 2 && !technical.contains(w))
            return true;
    }
    return false;
}

}  // namespace

// A text that every other catalogue leaves as its English text was never translated. Only the
// program's and the maker's names and the texts that are shown as they stand in every language
// may read so.
TEST(Catalogues, NoEnglishTextIsLeftUntranslatedInTheOtherLanguages) {
    const QSet<QString> keptInEnglish = {
        QStringLiteral("KARVO Zareru"), QStringLiteral("KARVO Zareru Ver."),
        QStringLiteral("KARVO Camera Systems"),
        // The custom dialog's text for an unknown type: its key shows in every language.
        QStringLiteral("No text specified!")};
    const std::vector<SourceText> texts = sourceTexts();
    ASSERT_FALSE(texts.empty()) << "no texts read from " CATALOGUE_SOURCE_TEXTS;
    std::vector<std::unique_ptr<QTranslator>> others;
    QTranslator english;
    for (const QString& language : karvotether::uiLanguageNames()) {
        const QString file = QStringLiteral(":/translations/translation_%1.qm").arg(language);
        if (language == QLatin1String("en")) {
            ASSERT_TRUE(english.load(file));
            continue;
        }
        others.push_back(std::make_unique<QTranslator>());
        ASSERT_TRUE(others.back()->load(file)) << language.toStdString();
    }
    ASSERT_EQ(others.size(), 7u);
    for (const SourceText& t : texts) {
        const QString text = translated(english, t);
        if (!hasWords(text) || keptInEnglish.contains(text))
            continue;
        const bool untranslated = std::all_of(others.begin(), others.end(), [&](const auto& c) {
            return translated(*c, t) == text;
        });
        EXPECT_FALSE(untranslated) << t.context.toStdString() << " / " << t.source.toStdString()
                                   << ": \"" << text.toStdString() << "\" in every language";
    }
}

TEST(Catalogues, EveryTextOfTheSourcesIsTranslatedInEveryLanguage) {
    const std::vector<SourceText> texts = sourceTexts();
    ASSERT_FALSE(texts.empty()) << "no texts read from " CATALOGUE_SOURCE_TEXTS;
    for (const QString& language : karvotether::uiLanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator catalogue;
        ASSERT_TRUE(
            catalogue.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)));
        for (const SourceText& t : texts) {
            const QString translated = catalogue.translate(
                t.context.toUtf8().constData(), t.source.toUtf8().constData(),
                t.comment.isEmpty() ? nullptr : t.comment.toUtf8().constData(), t.numerus ? 1 : -1);
            EXPECT_FALSE(translated.isEmpty())
                << t.context.toStdString() << " / " << t.source.toStdString();
        }
    }
}
