// Every text that the sources pass through the translation (tr, qsTr) has a translation in each
// of the eight compiled catalogues. The texts come from lupdate run over the sources at build
// time (CATALOGUE_SOURCE_TEXTS), so a new text fails here until all catalogues translate it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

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

}  // namespace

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
