// The start-up choices made from the command line, "setup.ini" and the installed fonts:
// scene-graph API, user-interface language and font. The parsers are pure so that they can be
// tested over argument lists; main() applies their results.
#pragma once

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QGuiApplication;
class QTranslator;

namespace karvotether {

class Utilities;

// The framework's graphics-API numbers as the command line names them.
enum class GraphicsApi {
    Software = 1,
    OpenVG = 2,
    OpenGL = 3,
    Direct3D11 = 4,
    Vulkan = 5,
    Metal = 6
};

// "-graph=" (prefix case-sensitive, value not): the first known value decides; default OpenGL.
GraphicsApi parseGraphicsApi(const QStringList& args);

// Sets the scene-graph API before the application object exists and returns the choice as
// given. Only backends this platform can create are applied: OpenVG, Direct3D 11 and Metal
// fall back to OpenGL with a warning.
GraphicsApi selectGraphicsApi(int argc, char** argv);

// The eight languages of the catalogues, as BCP 47 names.
const QStringList& uiLanguageNames();

// "-lang=" (two letters, case-sensitive; the first known one decides), else the whole text of
// `setupIniLanguage` when it is one of the eight, else "en".
QString chooseUiLanguage(const QStringList& args, const QString& setupIniLanguage);

// The "Language" key of "setup.ini" in the application's folder; empty when absent.
QString readSetupIniLanguage(const QString& applicationDir);

// Chooses the language from the arguments and "setup.ini", stores it in `utilities` as a
// QLocale::Language and returns its name.
QString selectUiLanguage(const QStringList& args, QLocale::Language defaultLanguage,
                         Utilities& utilities);

// "translation_" followed by the language name.
QString translationFileBaseName(const QString& folder, const QString& languageName);

// The program's catalogue of the language, from `folder` (translationFileBaseName + ".qm"),
// or null when there is none. Its texts come out as written: a window's title and an address
// keep their characters; the places that wrap a text keep its words whole (keepWordsWhole).
std::unique_ptr<QTranslator> loadProgramCatalogue(const QString& folder,
                                                  const QString& languageName);

// The user-interface family for a language among the installed families (case-sensitive):
// Japanese "Meiryo UI", "Yu Gothic UI", "Noto Sans CJK JP"; Chinese "Microsoft YaHei UI",
// "Microsoft YaHei", "Noto Sans CJK SC"; others "Segoe UI"; "Tahoma" when none is installed.
QString chooseFontFamily(QLocale::Language language, const QSet<QString>& installedFamilies);

// "-fontsize=" and "-font=": every argument with a non-empty value counts, the last one wins.
struct FontArguments {
    bool given = false;
    QString family;
    int pointSize = 0;  // 0 or less: the framework's default size
};
FontArguments parseFontArguments(const QStringList& args, const QString& family, int pointSize);

// Applies "-font=" / "-fontsize=" to the application and `utilities`; true when either was given.
bool applyFontArguments(const QStringList& args, QGuiApplication& app, Utilities& utilities,
                        const QString& family, int pointSize);

// Installed families, collected once at start-up.
QSet<QString> collectFontFamilies();

}  // namespace karvotether
