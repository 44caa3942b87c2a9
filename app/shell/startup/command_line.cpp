/*
 * Turns the program's arguments and the setup.ini beside the executable into the graphics backend,
 * the interface language and the font. Functions that only parse or choose work on the values
 * passed to them, and thin callers apply the result to Qt or to Utilities. The backend comes
 * first, from the raw argv, because it must be set before a window exists. The language name then
 * leads to the translation file, and the font functions need the running application object.
 */
#include "shell/startup/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QTranslator>

#include "shell/desktop/utilities.h"
#include "shell/log.h"

namespace karvotether {

// The first recognised value wins and an unknown one is passed over: -graph=foo followed by
// -graph=Vulkan gives Vulkan. Case matters in the prefix but not in the value.
GraphicsApi parseGraphicsApi(const QStringList& args) {
    static const QLatin1String kPrefix("-graph=");
    static const QLatin1String kNames[] = {QLatin1String("soft"),   QLatin1String("openvg"),
                                           QLatin1String("opengl"), QLatin1String("d3d11"),
                                           QLatin1String("vulkan"), QLatin1String("metal")};
    for (const QString& arg : args) {
        if (!arg.startsWith(kPrefix))
            continue;
        const QString value = arg.mid(kPrefix.size());
        for (int i = 0; i < 6; ++i) {
            if (value.compare(kNames[i], Qt::CaseInsensitive) == 0) {
                // The order of kNames has to follow the numbering of GraphicsApi from 1: vulkan
                // stands at index 4 and becomes 5.
                return static_cast<GraphicsApi>(i + 1);
            }
        }
    }
    return GraphicsApi::OpenGL;
}

// Returns what was asked for, not what was set: -graph=metal returns Metal while Qt Quick is given
// OpenGL.
GraphicsApi selectGraphicsApi(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const GraphicsApi api = parseGraphicsApi(args);
    switch (api) {
        case GraphicsApi::Software:
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            break;
        case GraphicsApi::Vulkan:
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Vulkan);
            break;
        case GraphicsApi::OpenVG:
        case GraphicsApi::Direct3D11:
        case GraphicsApi::Metal:
            // A backend the platform cannot create would make Qt Quick fail at the first window.
            qCWarning(lcShell, "graphics API %d is not available here; using OpenGL", int(api));
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
            break;
        case GraphicsApi::OpenGL:
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
            break;
    }
    return api;
}

const QStringList& uiLanguageNames() {
    static const QStringList kNames = {
        QStringLiteral("ja"), QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("zh")};
    return kNames;
}

// The argument goes before setup.ini, and English is last. Matching is case-sensitive, so -lang=JA
// is passed over. The setup.ini value has to match as a whole: jap is cut to ja as an argument but
// falls through to English from the file.
QString chooseUiLanguage(const QStringList& args, const QString& setupIniLanguage) {
    static const QLatin1String kPrefix("-lang=");
    for (const QString& arg : args) {
        if (!arg.startsWith(kPrefix))
            continue;
        // Only the two characters after the prefix count: -lang=jap means Japanese.
        const QString code = arg.mid(kPrefix.size(), 2);
        if (uiLanguageNames().contains(code))
            return code;
    }
    if (uiLanguageNames().contains(setupIniLanguage))
        return setupIniLanguage;
    return QStringLiteral("en");
}

// A missing file and a missing entry both give an empty string, which is no language name and so
// leads to English.
QString readSetupIniLanguage(const QString& applicationDir) {
    const QString path = applicationDir + QStringLiteral("/setup.ini");
    if (!QFile::exists(path))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    return ini.value(QStringLiteral("Language")).toString();
}

QString selectUiLanguage(const QStringList& args, QLocale::Language defaultLanguage,
                         Utilities& utilities) {
    // The default is English, which is also what chooseUiLanguage falls back to.
    Q_UNUSED(defaultLanguage);
    // applicationDirPath() needs the application object to exist already.
    const QString name =
        chooseUiLanguage(args, readSetupIniLanguage(QCoreApplication::applicationDirPath()));
    utilities.setLanguageType(quint16(QLocale(name).language()));
    return name;
}

QString translationFileBaseName(const QString& /*folder*/, const QString& languageName) {
    return QStringLiteral("translation_") + languageName;
}

// The caller owns the catalogue and has to keep it alive while it is installed, since Qt does not
// take ownership. A failed load gives nullptr.
std::unique_ptr<QTranslator> loadProgramCatalogue(const QString& folder,
                                                  const QString& languageName) {
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(translationFileBaseName(folder, languageName), folder, QString(),
                         QString()))
        return nullptr;
    return catalogue;
}

QString chooseFontFamily(QLocale::Language language, const QSet<QString>& installedFamilies) {
    // The Windows families first; Linux seldom has them, and its Japanese and Chinese glyphs
    // come from the Noto CJK families (fonts-noto-cjk).
    QStringList candidates;
    if (language == QLocale::Japanese) {
        candidates = {QStringLiteral("Meiryo UI"), QStringLiteral("Yu Gothic UI"),
                      QStringLiteral("Noto Sans CJK JP")};
    } else if (language == QLocale::Chinese) {
        candidates = {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("Noto Sans CJK SC")};
    } else {
        candidates = {QStringLiteral("Segoe UI")};
    }
    for (const QString& family : candidates) {
        if (installedFamilies.contains(family))
            return family;
    }
    // Returned without checking that it is installed; Qt then substitutes a font if it has to.
    return QStringLiteral("Tahoma");
}

// The last argument of a kind wins here, unlike the language and graphics arguments. The two
// prefixes cannot be confused, as -fontsize= does not begin with -font=. An argument with nothing
// after the equals sign is ignored.
FontArguments parseFontArguments(const QStringList& args, const QString& family, int pointSize) {
    static const QLatin1String kSize("-fontsize=");
    static const QLatin1String kFamily("-font=");
    FontArguments result{false, family, pointSize};
    // All sizes first, then all families.
    for (const QString& arg : args) {
        if (arg.startsWith(kSize) && arg.size() > kSize.size()) {
            result.given = true;
            result.pointSize = arg.mid(kSize.size()).toInt();  // not a number: 0
        }
    }
    for (const QString& arg : args) {
        if (arg.startsWith(kFamily) && arg.size() > kFamily.size()) {
            result.given = true;
            result.family = arg.mid(kFamily.size());
        }
    }
    return result;
}

bool applyFontArguments(const QStringList& args, QGuiApplication& app, Utilities& utilities,
                        const QString& family, int pointSize) {
    const FontArguments font = parseFontArguments(args, family, pointSize);
    // Nothing has been changed at this point, so on false the caller can still set its own font.
    if (!font.given)
        return false;
    utilities.setFontFamily(font.family);
    QFont applied(font.family);
    // Qt rejects sizes of 0 or less. With -fontsize=abc the size is 0, so the family is applied at
    // the font's default size.
    if (font.pointSize > 0)
        applied.setPointSize(font.pointSize);
    app.setFont(applied);
    return true;
}

QSet<QString> collectFontFamilies() {
    const QStringList families = QFontDatabase::families();
    return QSet<QString>(families.begin(), families.end());
}

}  // namespace karvotether
