// Chinese and Japanese words kept whole where a text wraps, and only there: keepWordsWhole joins
// the characters of each word with word joiners and leaves markup, entities, placeholders and
// addresses as they are; the program's catalogue gives its texts as written, so that a window's
// title and the version check's address carry no joiner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

#include "shell/startup/command_line.h"
#include "shell/text/whole_words.h"

using karvotether::keepWordsWhole;

namespace {

const QString kJoiner = QString(QChar(karvotether::kWordJoiner));

// "設|定" -> "設" U+2060 "定": the rows write the joiners as bars.
QString joined(const char* withBars) {
    return QString::fromUtf8(withBars).replace(QLatin1Char('|'), kJoiner);
}

struct Row {
    const char* what;
    const char* text;
    const char* shown;  // joiners written as "|"
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

class WholeWords : public ::testing::TestWithParam<Row> {};

TEST_P(WholeWords, JoinsTheCharactersOfEachWordAndNothingElse) {
    const Row& row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    const QString shown = keepWordsWhole(text);
    EXPECT_EQ(shown, joined(row.shown)) << row.what;
    // Joined once is joined: a text shown again is not joined twice.
    EXPECT_EQ(keepWordsWhole(shown), shown) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeWords,
    ::testing::Values(
        Row{"a Japanese word of kanji", "設定", "設|定"},
        Row{"a Japanese word of katakana", "カメラ", "カ|メ|ラ"},
        Row{"a Chinese word", "相机", "相|机"},
        Row{"two words of a sentence, each joined and apart", "設定を保存",
            "設|定を保|存"},
        Row{"a word beside its value and a full-width colon", "カメラ：KV-1", "カ|メ|ラ：KV-1"},
        Row{"a text of other scripts comes back as it was", "Appareil photo\u00a0: X",
            "Appareil photo\u00a0: X"},
        Row{"markup: the tags as they were, the words between them joined",
            "<HTML><font style='font-size: 11px;'>設定</font><br>カメラ</HTML>",
            "<HTML><font style='font-size: 11px;'>設|定</font><br>カ|メ|ラ</HTML>"},
        Row{"a tag whose attribute holds such a word", "<a title='設定'>設定</a>",
            "<a title='設定'>設|定</a>"},
        Row{"entities", "設定&nbsp;&#12354;&#x3042;", "設|定&nbsp;&#12354;&#x3042;"},
        Row{"placeholders of arg() and of a plural", "%1設定%L2カメラ%n",
            "%1設|定%L2カ|メ|ラ%n"},
        Row{"an address, whatever its characters", "https://例え.jp/設定/カメラ",
            "https://例え.jp/設定/カメラ"},
        Row{"an address inside a sentence", "設定 https://例え.jp/設定 カメラ",
            "設|定 https://例え.jp/設定 カ|メ|ラ"}),
    [](const ::testing::TestParamInfo<Row>& info) { return "row" + std::to_string(info.index); });

// A placeholder still takes its value after the joining.
TEST(WholeWordsArguments, APlaceholderTakesItsValueAfterTheJoining) {
    EXPECT_EQ(keepWordsWhole(QStringLiteral("%1：カメラ")).arg(QStringLiteral("設定")),
              joined("設定：カ|メ|ラ"));
}

// The catalogue's texts as the program loads them: a window's title and the version check's
// address as the catalogue writes them, without a joiner; the same title where it wraps is
// joined.
struct Title {
    const char* language;
    const char* context;
    const char* key;
    const char* written;  // the catalogue's text
    bool wraps;           // keepWordsWhole joins it
};

void PrintTo(const Title& t, std::ostream* os) {
    *os << t.language << " " << t.context << " / " << t.key;
}

class CatalogueTitles : public ::testing::TestWithParam<Title> {};

TEST_P(CatalogueTitles, ComeAsTheCatalogueWritesThem) {
    const Title& t = GetParam();
    const std::unique_ptr<QTranslator> catalogue =
        karvotether::loadProgramCatalogue(QStringLiteral(":/translations/"),
                                          QString::fromLatin1(t.language));
    ASSERT_NE(catalogue, nullptr) << t.language;
    ASSERT_TRUE(QCoreApplication::installTranslator(catalogue.get()));
    const QString title = QCoreApplication::translate(t.context, t.key);
    QCoreApplication::removeTranslator(catalogue.get());
    EXPECT_EQ(title, QString::fromUtf8(t.written));
    EXPECT_FALSE(title.contains(kJoiner));
    EXPECT_EQ(keepWordsWhole(title).contains(kJoiner), t.wraps) << "the same text where it wraps";
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueTitles,
    ::testing::Values(
        Title{"ja", "KTPreferenceWindow", "Preference", "設定", true},
        Title{"zh", "KTPreferenceWindow", "Preference", "设置", true},
        Title{"ja", "KTMainPhotoStylePopup", "Photo Style", "フォトスタイル", true},
        Title{"zh", "KTMainWBPopup", "WB Adjust", "白平衡微调", true},
        Title{"ja", "karvotether::XmlDownloadManager", "URL",
              "https://update.karvo.invalid/zareru/ja/version.xml", false}),
    [](const ::testing::TestParamInfo<Title>& info) { return "title" + std::to_string(info.index); });

}  // namespace
