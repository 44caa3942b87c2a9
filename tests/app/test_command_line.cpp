// Command line, "setup.ini", catalogues and fonts of the start-up.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTranslator>

#include "shell/desktop/utilities.h"
#include "shell/startup/command_line.h"

using namespace karvotether;

namespace {
// Puts a program path in front of the options, as Qt's own argument list does, so args({}) still
// yields a list of one entry and the parsers under test see the shape they get at start-up.
QStringList args(std::initializer_list<const char*> list) {
    QStringList result = {QStringLiteral("/opt/karvotether")};
    for (const char* a : list)
        result.append(QString::fromUtf8(a));
    return result;
}
}  // namespace

// An unknown value is skipped rather than ending the search: with "-graph=foo" and then
// "-graph=vulkan" the result is Vulkan. The first value that is recognised wins, so a later
// "-graph=metal" changes nothing. When nothing matches, or the value is empty, the result is
// OpenGL.
TEST(CommandLine, GraphicsApi) {
    const struct {
        QStringList args;
        GraphicsApi expected;
    } cases[] = {
        {args({}), GraphicsApi::OpenGL},
        {args({"-graph=D3D11"}), GraphicsApi::Direct3D11},
        {args({"-GRAPH=d3d11"}), GraphicsApi::OpenGL},
        {args({"-graph=foo", "-graph=vulkan"}), GraphicsApi::Vulkan},
        {args({"-graph=vulkan", "-graph=metal"}), GraphicsApi::Vulkan},
        {args({"-graph=soft"}), GraphicsApi::Software},
        {args({"-graph=OpenVG"}), GraphicsApi::OpenVG},
        {args({"-graph="}), GraphicsApi::OpenGL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseGraphicsApi(c.args), c.expected) << c.args.join(' ').toStdString();
    }
}

// The command line is asked first, then the language from "setup.ini", then English. The two
// sources are matched differently: "-lang=jap" still selects "ja", while "french" from the file is
// not cut to "fr" and ends at "en". Capitals match in neither, so "-lang=JA" with "ru" in the file
// gives "ru".
TEST(CommandLine, Language) {
    const struct {
        QStringList args;
        const char* setupIni;
        const char* expected;
    } cases[] = {
        {args({}), "", "en"},
        {args({"-lang=xx", "-lang=de"}), "", "de"},
        {args({"-lang=jap"}), "", "ja"},
        {args({"-lang=JA"}), "", "en"},
        {args({"-lang=j"}), "", "en"},
        {args({"-lang=zh", "-lang=ru"}), "", "zh"},
        {args({}), "fr", "fr"},
        {args({}), "FR", "en"},
        {args({}), "french", "en"},
        {args({"-lang=it"}), "fr", "it"},
        {args({"-lang=JA"}), "ru", "ru"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseUiLanguage(c.args, QString::fromLatin1(c.setupIni)),
                  QString::fromLatin1(c.expected))
            << c.args.join(' ').toStdString() << " / " << c.setupIni;
    }
}

TEST(CommandLine, SetupIniLanguageKey) {
    QTemporaryDir dir;
    // The folder is new and holds no "setup.ini" yet, so this covers the absent file. A null and
    // an empty QString compare equal here, and either would pass.
    EXPECT_EQ(readSetupIniLanguage(dir.path()), QString());
    QFile ini(dir.filePath(QStringLiteral("setup.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nLanguage=fr\n");
    // Closing writes out QFile's buffer. Without it the reader could open a file that is still
    // empty.
    ini.close();
    EXPECT_EQ(readSetupIniLanguage(dir.path()), QStringLiteral("fr"));
}

// The call has two results: the returned catalogue name and the QLocale number stored in the
// Utilities object. Both calls share one object, so the second also shows that a stored Japanese
// is replaced by Chinese.
TEST(CommandLine, SelectedLanguageIsStoredAsLocaleLanguage) {
    Utilities utilities;
    EXPECT_EQ(selectUiLanguage(args({"-lang=ja"}), QLocale::English, utilities),
              QStringLiteral("ja"));
    EXPECT_EQ(utilities.getLanguageType(), int(QLocale::Japanese));
    EXPECT_EQ(selectUiLanguage(args({"-lang=zh"}), QLocale::English, utilities),
              QStringLiteral("zh"));
    EXPECT_EQ(utilities.getLanguageType(), int(QLocale::Chinese));
}

TEST(CommandLine, EveryCatalogueIsInTheResources) {
    for (const QString& language : uiLanguageNames()) {
        QTranslator translator;
        const QString folder = QStringLiteral(":/translations/");
        // QTranslator::load adds the ".qm" suffix and the folder itself, so the base name must
        // carry neither; the last check of this test pins that for "de".
        EXPECT_TRUE(translator.load(translationFileBaseName(folder, language), folder))
            << language.toStdString();
        EXPECT_FALSE(translator.isEmpty()) << language.toStdString();
    }
    EXPECT_EQ(translationFileBaseName(QStringLiteral(":/translations/"), QStringLiteral("de")),
              QStringLiteral("translation_de"));
}

// Unlike "-graph" and "-lang", the last option wins here: sizes 9 and then 12 give 12. An empty
// value counts as not given and keeps the default, but "abc" counts as given and yields size 0, so
// a caller can't take a given size to be usable.
TEST(CommandLine, FontArguments) {
    const struct {
        QStringList args;
        bool given;
        const char* family;
        int size;
    } cases[] = {
        {args({}), false, "Tahoma", 10},
        {args({"-fontsize=14"}), true, "Tahoma", 14},
        {args({"-font=Arial"}), true, "Arial", 10},
        {args({"-fontsize="}), false, "Tahoma", 10},
        {args({"-fontsize=abc"}), true, "Tahoma", 0},
        {args({"-font=A", "-fontsize=9", "-font=B", "-fontsize=12"}), true, "B", 12},
        {args({"-FONT=Arial"}), false, "Tahoma", 10},
    };
    for (const auto& c : cases) {
        const FontArguments f = parseFontArguments(c.args, QStringLiteral("Tahoma"), 10);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(f.given, c.given);
        EXPECT_EQ(f.family, QString::fromLatin1(c.family));
        EXPECT_EQ(f.pointSize, c.size);
    }
}

// The order of preference belongs to the language, not to the installed set: Japanese takes Meiryo
// UI before Yu Gothic UI, and both before the Noto family. Segoe UI is chosen for German but not
// for Japanese, which falls back to Tahoma even when Segoe UI is there.
TEST(CommandLine, FontFamilyCandidates) {
    using Set = QSet<QString>;
    const struct {
        QLocale::Language language;
        Set installed;
        const char* expected;
    } cases[] = {
        {QLocale::Japanese, Set{"Yu Gothic UI", "Segoe UI"}, "Yu Gothic UI"},
        {QLocale::Japanese, Set{"Meiryo UI", "Yu Gothic UI"}, "Meiryo UI"},
        {QLocale::Japanese, Set{"Segoe UI"}, "Tahoma"},
        {QLocale::Japanese, Set{"Noto Sans CJK JP", "Noto Sans CJK SC"}, "Noto Sans CJK JP"},
        {QLocale::Japanese, Set{"Yu Gothic UI", "Noto Sans CJK JP"}, "Yu Gothic UI"},
        {QLocale::Chinese, Set{"Noto Sans CJK JP", "Noto Sans CJK SC"}, "Noto Sans CJK SC"},
        {QLocale::German, Set{"Noto Sans CJK JP"}, "Tahoma"},
        {QLocale::Chinese, Set{"Microsoft YaHei"}, "Microsoft YaHei"},
        {QLocale::Chinese, Set{"Microsoft YaHei UI", "Microsoft YaHei"}, "Microsoft YaHei UI"},
        {QLocale::German, Set{"Segoe UI"}, "Segoe UI"},
        {QLocale::German, Set{"segoe ui"}, "Tahoma"},  // case-sensitive
        {QLocale::English, Set{}, "Tahoma"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseFontFamily(c.language, c.installed), QString::fromLatin1(c.expected));
    }
}

// After scripts/install-deps, the family chosen for Japanese and for Chinese holds a glyph for
// every character of that language's catalogue.
TEST(CommandLine, CatalogueGlyphsInTheChosenFamily) {
    const struct {
        const char* name;
        QLocale::Language language;
    } cases[] = {{"ja", QLocale::Japanese}, {"zh", QLocale::Chinese}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString family = chooseFontFamily(c.language, collectFontFamilies());
        // Tahoma is the fallback when no candidate is installed, so getting it means that the
        // machine lacks the fonts. The assertion leaves the whole test, and a failure for Japanese
        // also skips Chinese.
        ASSERT_NE(family, QStringLiteral("Tahoma")) << "no font for the language is installed";
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/translations/translation_%1.qm").arg(c.name)));
        const QFontMetrics metrics(QFont(family, 10));
        int checked = 0;
        for (const auto& [context, key] :
             {std::pair{"KTVersionUpDialog", "open_web_page1"},
              std::pair{"KTVersionUpDialog", "Yes_Button"},
              std::pair{"karvotether::PasswordInput", "Condition Info"},
              std::pair{"karvotether::CustomDialog", "firmware_update_confirmation"}}) {
            const QString text = catalogue.translate(context, key);
            for (const QChar ch : text) {
                // Spaces and control characters need no glyph, and a font may lack them without
                // harm.
                if (ch.isPrint() && !ch.isSpace()) {
                    EXPECT_TRUE(metrics.inFont(ch))
                        << key << " U+" << std::hex << int(ch.unicode());
                    ++checked;
                }
            }
        }
        // A missing key translates to an empty string, over which the inner loop would pass
        // without checking a single character.
        EXPECT_GT(checked, 0);
    }
}
