// The fake adapter of the main window's Qt Quick tests (tests/qml/capture/Fakes.qml) names only
// members that DeviceAdapter has, with the same kind (property, method, signal) and argument
// count, so that the fake cannot drift from the adapter. Members that later work adds to the
// adapter (focus, white balance and live view; picture, movie and flash settings) are listed
// apart until they exist; once they exist they are checked like the others. The other way
// round, every real member that the documents under a fake's tests use is on that fake.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTranslator>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_search.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "shell/desktop/utilities.h"
#include "shell/startup/command_line.h"

namespace {

// The fake's own helpers, which are no adapter members.
const QSet<QString> kHelpers = {
    "results", "caps", "recording", "errorCodes", "errorDates", "afStatus", "streaming",
    "sendCmdDevNum", "creativeVideoUpdate", "heifAvailable", "ok", "no", "call", "supports",
    "supportCount", "listed", "valueCount", "noteWrite", "objectName", "movieQualities",
    "movieQuality", "reporting", "fromCamera", "confirmWrite"};

// Not (yet) adapter members: the focus, white-balance and live-view settings and the flash
// settings of later work.
const QSet<QString> kPending = {
    "whiteBalance", "whiteBalanceKSet", "wbAdjustAB", "wbAdjustGM", "wbAdjustABSep", "focusMode",
    "autoFocusMode", "sFrame_info", "afAnimalRecognitionEnable", "autoRecognizeAnimalEnable",
    "autoRecognizeAnimal", "automaticRecoEnable", "automaticReco", "autoRecognizeGeneralEnable",
    "autoRecognizeGeneral", "autoRecognizeParts", "whiteBalanceCapability",
    "whiteBalanceCapabilityNum", "focusModeCapability", "focusModeCapabilityNum",
    "autoFocusModeCapability", "autoFocusModeCapabilityNum", "whiteBalanceKSetCapability",
    "whiteBalanceKSetCapabilityNum", "picture4K6KCapability", "picture4K6KCapabilityNum",
    "focusSelectCapability", "focusSelectCapabilityNum", "isoGainCapabilityNum",
    "isoGainCapabilityValue", "shutterSpeedAngleCapabilityNum",
    "shutterSpeedAngleCapabilityValue", "apertureCapabilityNum", "apertureCapabilityValue",
    "isoCapabilityValue", "af_status_ulAFStatus", "wbErrorNotify", "af_frame_info_Changed",
    "setup_info_error_date_time", "setup_info_error_code", "mfAssistStartErrorNotify",
    "custom4SetCapability", "custom4SetCapabilityNum", "custom5SetCapability",
    "custom5SetCapabilityNum", "creativeControlFilterRatinCapability",
    "creativeControlFilterRatinCapabilityNum", "cameraErrorNotify", "isCamerasConnected"};

struct Member {
    char kind;  // 'p' property, 'm' method, 's' signal
    int arguments;
};

// The members of `mo` by name (a name that is several things keeps every kind).
QMultiHash<QString, Member> membersOf(const QMetaObject& mo) {
    QMultiHash<QString, Member> members;
    for (int i = 0; i < mo.propertyCount(); ++i)
        members.insert(QString::fromLatin1(mo.property(i).name()), {'p', 0});
    for (int i = 0; i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        const char kind = m.methodType() == QMetaMethod::Signal ? 's' : 'm';
        members.insert(QString::fromLatin1(m.name()), {kind, m.parameterCount()});
    }
    return members;
}

QMultiHash<QString, Member> adapterMembers() {
    return membersOf(karvotether::DeviceAdapter::staticMetaObject);
}

}  // namespace

static char kindOfType(QMetaType type);

// Every name of the fake object other than its helpers is a member of the real class `real` of
// the same kind (the names of `pending` may be missing), and a property holds a value of the
// real property's kind (a bool where the real one holds a number compares wrong).
static void checkFakeObject(const QObject* fake, const QMetaObject& real,
                            const QSet<QString>& helpers, const QSet<QString>& pending = {}) {
    ASSERT_NE(fake, nullptr);
    SCOPED_TRACE(real.className());
    const QMultiHash<QString, Member> members = membersOf(real);
    const QMetaObject* mo = fake->metaObject();
    QStringList checked;
    auto check = [&](const QString& name, char kind, int arguments) {
        if (helpers.contains(name))
            return;
        // A property's change signal belongs to the property.
        if (kind == 's' && name.endsWith(QLatin1String("Changed")) &&
            mo->indexOfProperty(name.chopped(7).toLatin1()) >= 0)
            return;
        const QList<Member> found = members.values(name);
        if (found.isEmpty()) {
            EXPECT_TRUE(pending.contains(name)) << "not a member: " << name.toStdString();
            return;
        }
        bool same = false;
        for (const Member& m : found) {
            // QML functions are slots of the fake; the real ones are invokables or slots.
            if (m.kind == kind && (kind == 'p' || m.arguments == arguments))
                same = true;
            // A default argument makes the class list the member once per arity.
        }
        EXPECT_TRUE(same) << name.toStdString() << ": kind " << kind << ", " << arguments
                          << " arguments, not so on the real class";
        checked << name;
    };
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        check(QString::fromLatin1(p.name()), 'p', 0);
        const int r = real.indexOfProperty(p.name());
        if (r < 0 || helpers.contains(QString::fromLatin1(p.name())))
            continue;
        const char fakeKind = kindOfType(p.metaType());
        const char realKind = kindOfType(real.property(r).metaType());
        EXPECT_TRUE(fakeKind == 0 || realKind == 0 || fakeKind == realKind)
            << p.name() << " holds a " << p.typeName() << " where the real property holds a "
            << real.property(r).typeName();
    }
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        check(QString::fromLatin1(m.name()), m.methodType() == QMetaMethod::Signal ? 's' : 'm',
              m.parameterCount());
    }
    EXPECT_FALSE(checked.isEmpty());
}

// What a value is as the QML sees it: 'b' a boolean, 'n' a number, 's' a text; 0 for anything
// else.
static char kindOfType(QMetaType type) {
    if (type.id() == QMetaType::Bool)
        return 'b';
    if (type.id() == QMetaType::QString)
        return 's';
    if ((type.flags() & QMetaType::IsEnumeration) != 0)
        return 'n';
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return 'n';
        default:
            return 0;
    }
}

// Every method of the fake that the real class has answers, called as the windows call it
// (here with its arguments undefined), with a value of the real member's result type: a fake
// that answers Ternary_True where the real member gives a bool lets a window's wrong comparison
// pass its tests.
static void checkFakeResultTypes(QObject* fake, const QMetaObject& real,
                                 const QSet<QString>& helpers) {
    ASSERT_NE(fake, nullptr);
    SCOPED_TRACE(real.className());
    const QMetaObject* mo = fake->metaObject();
    int compared = 0;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        const QString name = QString::fromLatin1(m.name());
        if (m.methodType() == QMetaMethod::Signal || helpers.contains(name) || m.parameterCount() > 5)
            continue;
        char expected = 0;
        bool found = false;
        for (int r = 0; r < real.methodCount(); ++r) {
            const QMetaMethod rm = real.method(r);
            if (QString::fromLatin1(rm.name()) == name && rm.methodType() != QMetaMethod::Signal &&
                rm.parameterCount() == m.parameterCount()) {
                expected = kindOfType(rm.returnMetaType());
                found = true;
                break;
            }
        }
        if (!found || expected == 0)
            continue;
        QVariant result;
        const QVariant u;
        bool called = false;
        switch (m.parameterCount()) {
            case 0: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result)); break;
            case 1: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, u)); break;
            case 2: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, u), Q_ARG(QVariant, u)); break;
            case 3: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u)); break;
            case 4: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u)); break;
            default: called = m.invoke(fake, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u), Q_ARG(QVariant, u)); break;
        }
        if (result.canConvert<QJSValue>() && result.metaType() == QMetaType::fromType<QJSValue>())
            result = result.value<QJSValue>().toVariant();
        if (!called || !result.isValid() || result.isNull())
            continue;  // a fake that answers nothing to undefined arguments
        ++compared;
        EXPECT_EQ(kindOfType(result.metaType()), expected)
            << name.toStdString() << " answers a " << result.metaType().name()
            << " where the real member gives a kind '" << expected << "'";
    }
    EXPECT_GT(compared, 0);
}

// The fakes of the document `fakesQml`.
static std::unique_ptr<QObject> loadFakes(QQmlEngine& engine, const QString& fakesQml) {
    karvotether::registerQmlTypes();
    QQmlComponent component(&engine, QUrl::fromLocalFile(fakesQml));
    std::unique_ptr<QObject> fakes(component.create());
    EXPECT_TRUE(fakes) << component.errorString().toStdString();
    return fakes;
}

static QObject* fakeOf(const std::unique_ptr<QObject>& fakes, const char* name) {
    return fakes ? fakes->property(name).value<QObject*>() : nullptr;
}

// Every name of the fake adapter of `fakesQml` other than its helpers is an adapter member of
// the same kind.
static void checkFakeNames(const QString& fakesQml, const QSet<QString>& helpers) {
    QQmlEngine engine;
    const auto fakes = loadFakes(engine, fakesQml);
    ASSERT_TRUE(fakes);
    checkFakeObject(fakeOf(fakes, "deviceAdapter"), karvotether::DeviceAdapter::staticMetaObject,
                    helpers, kPending);
    checkFakeResultTypes(fakeOf(fakes, "deviceAdapter"), karvotether::DeviceAdapter::staticMetaObject,
                         helpers);
}

TEST(CaptureFake, EveryMockedNameIsAnAdapterMemberOfTheSameKind) {
    checkFakeNames(QStringLiteral(KT_CAPTURE_FAKES_QML), kHelpers);
}

// The later work has landed: every name the fake once listed apart is an adapter member now,
// so the window calls nothing that is not there.
TEST(CaptureFake, EveryNameListedApartIsAnAdapterMemberNow) {
    const QMultiHash<QString, Member> adapter = adapterMembers();
    for (const QString& name : kPending)
        EXPECT_TRUE(adapter.contains(name)) << "not an adapter member: " << name.toStdString();
}

// The photo-style window's fake (tests/qml/photostyle/Fakes.qml).
TEST(CaptureFake, ThePhotoStyleFakeNamesAdapterMembers) {
    checkFakeNames(QStringLiteral(KT_PHOTOSTYLE_FAKES_QML),
                   {"recording", "comps", "ranges", "lists", "values", "lut2", "density2", "note",
                    "noteWrite", "supports", "listed", "range", "objectName", "reporting",
                    "fromCamera", "styleWritten"});
}

// The fakes of the application windows' Qt Quick tests (tests/qml/windows/Fakes.qml): the
// adapter, its search, the flash adapter, the desktop services and the file reception.
TEST(CaptureFake, TheWindowsFakesNameMembersOfTheRealObjects) {
    QQmlEngine engine;
    const auto fakes = loadFakes(engine, QStringLiteral(KT_WINDOWS_FAKES_QML));
    ASSERT_TRUE(fakes);
    const QSet<QString> recorders = {"results", "reset", "call", "objectName"};
    QObject* adapter = fakeOf(fakes, "deviceAdapter");
    checkFakeObject(adapter, karvotether::DeviceAdapter::staticMetaObject,
                    recorders + QSet<QString>{"listedSerials", "cameras", "ok", "camera", "byUuid",
                                              "bySerial", "setCameras", "fwupPercent",
                                              "fwupResult", "settingsFileError", "entry", "field"});
    checkFakeResultTypes(adapter, karvotether::DeviceAdapter::staticMetaObject, recorders);
    checkFakeObject(adapter != nullptr ? adapter->property("deviceSearch").value<QObject*>() : nullptr,
                    karvotether::DeviceSearch::staticMetaObject, recorders);
    checkFakeObject(fakeOf(fakes, "flashAdapter"), karvotether::FlashAdapter::staticMetaObject,
                    recorders);
    checkFakeObject(fakeOf(fakes, "utilities"), karvotether::Utilities::staticMetaObject,
                    recorders + QSet<QString>{"real"});
    checkFakeObject(fakeOf(fakes, "objectcopy"), karvotether::ObjectCopy::staticMetaObject,
                    recorders);
}

// The movie-quality window's fake adapter (tests/qml/moviequality/Fakes.qml).
TEST(CaptureFake, TheMovieQualityFakeNamesAdapterMembers) {
    QQmlEngine engine;
    const auto fakes = loadFakes(engine, QStringLiteral(KT_MOVIEQUALITY_FAKES_QML));
    ASSERT_TRUE(fakes);
    checkFakeObject(fakeOf(fakes, "deviceAdapter"), karvotether::DeviceAdapter::staticMetaObject,
                    {"calls", "display", "displayFlags", "list", "builtIn", "current", "filters",
                     "endResult", "note", "count", "ok", "no", "entry", "field", "filterAt",
                     "objectName", "reporting", "fromCamera", "confirmWrite"});
    checkFakeResultTypes(fakeOf(fakes, "deviceAdapter"), karvotether::DeviceAdapter::staticMetaObject,
                         {"calls", "note", "count", "entry", "field", "filterAt"});
}

// Every "qrc:" path written in the application's QML and JavaScript is in the resources.
// There is no Windows picture folder here: the default store folder reads as the plain
// "Default Folder" in every language.
TEST(CaptureCatalogues, TheDefaultStoreFolderReadsDefaultFolderInEveryLanguage) {
    for (const QString& language : karvotether::uiLanguageNames()) {
        QTranslator catalogue;
        ASSERT_TRUE(
            catalogue.load(QStringLiteral(":/translations/translation_%1.qm").arg(language)));
        const QString plain = catalogue.translate("KTOptionComponentsProvider", "Default Folder(Mac)");
        EXPECT_FALSE(plain.isEmpty()) << language.toStdString();
        EXPECT_EQ(catalogue.translate("KTOptionComponentsProvider", "Default Folder(Win)"), plain)
            << language.toStdString();
    }
}

TEST(CaptureResources, EveryQrcPathOfTheDocumentsResolves) {
    QDirIterator it(QStringLiteral(KT_APP_QML_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression path(QStringLiteral("\"qrc:(/[^\"?]+)\""));
    int seen = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = path.globalMatch(text); m.hasNext();) {
            const QString resource = m.next().captured(1);
            // Folders named for a document's look-up, and the fixed parts of names made at run
            // time ("qrc:/images/449_splash_" + digit + ".svg"), are no files.
            if (!resource.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
                continue;
            ++seen;
            EXPECT_TRUE(QFile::exists(QLatin1Char(':') + resource))
                << file.toStdString() << ": " << resource.toStdString();
        }
    }
    EXPECT_NE(seen, 0);
}

namespace {

// The text of every live-view document and script.
QStringList liveViewDocuments() {
    QStringList texts;
    QDirIterator it(QStringLiteral(KT_APP_QML_DIR "/liveview"), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}

QSet<QString> captures(const QStringList& texts, const QString& pattern, const QString& prefix = {}) {
    QSet<QString> names;
    const QRegularExpression re(pattern);
    for (const QString& text : texts) {
        for (auto m = re.globalMatch(text); m.hasNext();)
            names.insert(prefix + m.next().captured(1));
    }
    return names;
}

}  // namespace

// The live-view window, its panel and the AF overlay reach the adapter through helpers that
// answer nothing for a name the adapter lacks, so that a misspelt or missing member would only
// show as a button that does nothing. Every name they call must be an adapter method, every
// name they read a member, and every adapter signal the window connects must exist.
TEST(LiveViewNames, EveryAdapterNameTheLiveViewDocumentsUseIsAMember) {
    const QStringList texts = liveViewDocuments();
    ASSERT_FALSE(texts.isEmpty());
    const QMultiHash<QString, Member> adapter = adapterMembers();

    // Called: the documents' call helpers, the commands of the recording-control prefix and
    // every "adp_" name written out.
    QSet<QString> called = captures(texts, QStringLiteral("\\b(?:call|q)\\(\\s*\"(\\w+)\""));
    called += captures(texts, QStringLiteral("\\bq\\(a,\\s*\"(\\w+)\""));
    called += captures(texts, QStringLiteral("\\bcmd\\(\\s*\"(\\w+)\""),
                       QStringLiteral("adp_KRV_func_api_Rec_Ctrl_"));
    called += captures(texts, QStringLiteral("\"(adp_\\w*[A-Za-z0-9])\""));
    for (const QString& name : std::as_const(called)) {
        bool method = false;
        for (const Member& m : adapter.values(name))
            method = method || m.kind == 'm';
        EXPECT_TRUE(method) << "called but no adapter method: " << name.toStdString();
    }

    // Read or written.
    QSet<QString> used = captures(texts, QStringLiteral("\\b(?:deviceAdapter|adapter)\\.(\\w+)"));
    used += captures(texts, QStringLiteral("\\b(?:av|setA)\\(\\s*\"(\\w+)\""));
    used += captures(texts, QStringLiteral("\\bval\\(a,\\s*\"(\\w+)\""));
    for (const QString& name : std::as_const(used))
        EXPECT_TRUE(adapter.contains(name)) << "no adapter member: " << name.toStdString();

    // The window's handlers of the adapter's signals (its Connections ignore unknown ones).
    int handlers = 0;
    const QRegularExpression block(
        QStringLiteral("Connections \\{\\s*target: root\\.adapter\\s*\\n(.*?)\\n    \\}"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression handler(QStringLiteral("function on(\\w+)\\("));
    for (const QString& text : texts) {
        for (auto b = block.globalMatch(text); b.hasNext();) {
            const QString body = b.next().captured(1);
            for (auto h = handler.globalMatch(body); h.hasNext();) {
                QString name = h.next().captured(1);
                name[0] = name[0].toLower();
                ++handlers;
                bool signal = false;
                for (const Member& m : adapter.values(name))
                    signal = signal || m.kind == 's';
                EXPECT_TRUE(signal) << "no adapter signal: " << name.toStdString();
            }
        }
    }
    EXPECT_GT(handlers, 0);
    EXPECT_FALSE(called.isEmpty());
}

namespace {

// The text of the application document `path` (under app/qml).
QString documentText(const QString& path) {
    QFile f(QStringLiteral(KT_APP_QML_DIR "/") + path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool isMethod(const QMetaObject& mo, const QString& name) {
    for (int i = 0; i < mo.methodCount(); ++i) {
        if (QString::fromLatin1(mo.method(i).name()) == name &&
            mo.method(i).methodType() != QMetaMethod::Signal)
            return true;
    }
    return false;
}

}  // namespace

// The windows call the adapter, the flash adapter, the file reception and the side windows
// directly, with no guard that skips a missing name: every name they call is a method of the
// real object, so that a misspelt one fails here and not first in a user's hands.
TEST(CaptureNames, EveryNameTheWindowsCallIsAMethodOfTheRealObject) {
    QStringList documents;
    QDirIterator it(QStringLiteral(KT_APP_QML_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        documents << QDir(QStringLiteral(KT_APP_QML_DIR)).relativeFilePath(it.next());
    ASSERT_FALSE(documents.isEmpty());
    struct Callee {
        const char* who;
        const QMetaObject& mo;
        const char* pattern;
    };
    const Callee callees[] = {
        {"deviceAdapter", karvotether::DeviceAdapter::staticMetaObject,
         R"re(\bdeviceAdapter\.(\w+)\s*\()re"},
        {"flashAdapter", karvotether::FlashAdapter::staticMetaObject, R"re(\bflashAdapter\.(\w+)\s*\()re"},
        {"objectcopy", karvotether::ObjectCopy::staticMetaObject,
         R"re((?:\bobjectcopy\.(\w+)\s*\(|\boc\(\s*"(\w+)"))re"},
    };
    for (const Callee& c : callees) {
        SCOPED_TRACE(c.who);
        const QRegularExpression re(QString::fromLatin1(c.pattern));
        QSet<QString> seen;
        for (const QString& document : std::as_const(documents)) {
            const QString text = documentText(document);
            for (auto m = re.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                seen.insert(name);
                EXPECT_TRUE(isMethod(c.mo, name)) << document.toStdString() << " calls " << c.who
                                                  << "." << name.toStdString();
            }
        }
        EXPECT_FALSE(seen.isEmpty()) << "the scan finds the calls";
    }

    // Names made at run time: the flash window's counts, the movie-quality filters' counts and the
    // quality button's support query.
    for (const char* prop : {"wirelessMode", "flashAdjust", "flashManual", "buildInFlashDimmer",
                             "aGroupDimmer", "buildInFlashAdjust", "cGroupFlashManual"})
        EXPECT_TRUE(isMethod(karvotether::FlashAdapter::staticMetaObject,
                             QString::fromLatin1(prop) + QStringLiteral("CapabilityNum")))
            << prop;
    for (const char* target : {"movieFrameRate", "moviePixel", "movieCompressMethod", "movieVFR",
                               "movieHLG", "recMovie"})
        EXPECT_TRUE(isMethod(karvotether::DeviceAdapter::staticMetaObject,
                             QString::fromLatin1(target) + QStringLiteral("CapabilityNum")))
            << target;
    EXPECT_TRUE(isMethod(karvotether::DeviceAdapter::staticMetaObject, QStringLiteral("recMovieCapability")));

    // The side windows the main window opens by name, and the file reception's dialogs.
    const struct {
        const char* document;
        const char* functions;
    } sides[] = {
        {"capture/KTMainWBPopup.qml", "present cancel"},
        {"camerasettings/KTMainMovieQualityPopup.qml", "present cancel"},
        {"preview/KTConfirmMovieDialog.qml", "dismiss"},
        {"preview/KTProgressMovieDialog.qml", "dismiss"},
        {"preview/KTConfirmCancelMovieDialog.qml", "dismiss"},
        {"preview/KTConfirm6K4KDialog.qml", "dismiss"},
        {"preview/KTProgress6K4KDialog.qml", "dismiss"},
        {"preview/KTConfirmCancel6K4KDialog.qml", "dismiss"},
    };
    for (const auto& side : sides) {
        const QString text = documentText(QString::fromLatin1(side.document));
        ASSERT_FALSE(text.isEmpty()) << side.document;
        for (const QString& f : QString::fromLatin1(side.functions).split(QLatin1Char(' ')))
            EXPECT_TRUE(text.contains(QStringLiteral("function %1(").arg(f)))
                << side.document << " has no " << f.toStdString();
    }
}

namespace {

// The real class a Connections block's target names, or null for targets of the documents'
// own.
const QMetaObject* connectionTarget(const QString& target) {
    if (target.contains(QLatin1String("flashAdapter")))
        return &karvotether::FlashAdapter::staticMetaObject;
    if (target.contains(QLatin1String("deviceAdapter")) || target == QLatin1String("root.adapter"))
        return &karvotether::DeviceAdapter::staticMetaObject;
    if (target.contains(QLatin1String("objectcopy")))
        return &karvotether::ObjectCopy::staticMetaObject;
    if (target == QLatin1String("utilities"))
        return &karvotether::Utilities::staticMetaObject;
    return nullptr;
}

bool isSignal(const QMetaObject& mo, const QString& name) {
    for (int i = 0; i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == QMetaMethod::Signal &&
            QString::fromLatin1(mo.method(i).name()) == name)
            return true;
    }
    return false;
}

// Every application document and script, by its path under app/qml.
QStringList applicationDocuments() {
    QStringList documents;
    QDirIterator it(QStringLiteral(KT_APP_QML_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        documents << QDir(QStringLiteral(KT_APP_QML_DIR)).relativeFilePath(it.next());
    return documents;
}

// The text between the braces of each Connections block of `text`.
QStringList connectionsBlocks(const QString& text) {
    static const QRegularExpression head(QStringLiteral("\\bConnections\\s*\\{"));
    QStringList blocks;
    for (auto m = head.globalMatch(text); m.hasNext();) {
        // To the brace that closes the one after "Connections".
        const QRegularExpressionMatch match = m.next();
        qsizetype end = match.capturedEnd();
        for (int depth = 1; end < text.size() && depth > 0; ++end)
            depth += text.at(end) == QLatin1Char('{') ? 1 : text.at(end) == QLatin1Char('}') ? -1 : 0;
        blocks.append(text.mid(match.capturedEnd(), end - match.capturedEnd()));
    }
    return blocks;
}

}  // namespace

// A Connections block that ignores unknown signals waits silently for a signal that is not
// there: every handler of such a block on the adapters, the file reception or the desktop
// services names a signal of the real object.
TEST(CaptureNames, EveryHandlerOfAConnectionsBlockIsASignalOfItsTarget) {
    const QRegularExpression target(QStringLiteral("\\btarget:\\s*([^\\n]+)"));
    const QRegularExpression handler(QStringLiteral("\\bfunction on(\\w+)\\s*\\("));
    int handlers = 0;
    for (const QString& document : applicationDocuments()) {
        for (const QString& block : connectionsBlocks(documentText(document))) {
            if (!block.contains(QLatin1String("ignoreUnknownSignals: true")))
                continue;
            const QString named = target.match(block).captured(1).trimmed();
            const QMetaObject* mo = connectionTarget(named);
            if (mo == nullptr)
                continue;
            for (auto h = handler.globalMatch(block); h.hasNext();) {
                QString name = h.next().captured(1);
                name[0] = name[0].toLower();
                ++handlers;
                EXPECT_TRUE(isSignal(*mo, name))
                    << document.toStdString() << ": " << named.toStdString() << " has no signal "
                    << name.toStdString();
            }
        }
    }
    EXPECT_GT(handlers, 50) << "the scan finds the handlers";
}

// A member that answers bool is never compared with a Ternary value in the documents: true is 1,
// which reads as Ternary_True, but false reads as Ternary_False only by accident of numbering,
// and a bool compared with Ternary_Unknown never matches.
TEST(CaptureNames, NoBoolAnswerIsComparedWithATernary) {
    const QRegularExpression compared(QStringLiteral(
        "\\b(deviceAdapter|flashAdapter)\\.(\\w+)\\([^()]*\\)\\s*[!=]==?\\s*KT\\.DeviceAdapter\\.Ternary_"));
    int seen = 0;
    for (const QString& document : applicationDocuments()) {
        const QString text = documentText(document);
        for (auto m = compared.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            const QMetaObject& mo = match.captured(1) == QLatin1String("flashAdapter")
                                        ? karvotether::FlashAdapter::staticMetaObject
                                        : karvotether::DeviceAdapter::staticMetaObject;
            const QString name = match.captured(2);
            bool found = false;
            for (int i = 0; i < mo.methodCount(); ++i) {
                const QMetaMethod method = mo.method(i);
                if (QString::fromLatin1(method.name()) != name || method.methodType() == QMetaMethod::Signal)
                    continue;
                found = true;
                ++seen;
                EXPECT_NE(method.returnMetaType().id(), QMetaType::Bool)
                    << document.toStdString() << ": " << name.toStdString()
                    << " answers bool and is compared with a Ternary";
            }
            EXPECT_TRUE(found) << document.toStdString() << ": no method " << name.toStdString();
        }
    }
    EXPECT_GT(seen, 5) << "the scan finds the comparisons";
}

// Reading a name the adapters lack gives undefined and writing it makes a property of the
// JavaScript wrapper, both silently: every name the documents read from the adapters is a member
// of the real object, and every name they assign is a writable property.
TEST(CaptureNames, EveryAdapterNameTheDocumentsReadOrWriteIsAMember) {
    struct Target {
        const char* name;
        const QMetaObject& mo;
    };
    const Target targets[] = {
        {"deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
        {"flashAdapter", karvotether::FlashAdapter::staticMetaObject},
    };
    int reads = 0, writes = 0;
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        // A name not called (no "(" after it): a property, a signal to connect, or a method
        // handed on; an assignment (not a comparison) needs a writable property.
        const QRegularExpression used(QStringLiteral("\\b%1\\.(\\w+)\\b(?!\\s*\\()(\\s*=(?!=))?")
                                          .arg(QLatin1String(t.name)));
        for (const QString& document : applicationDocuments()) {
            const QString text = documentText(document);
            for (auto m = used.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                const QByteArray name = match.captured(1).toLatin1();
                const int property = t.mo.indexOfProperty(name.constData());
                if (!match.captured(2).isEmpty()) {
                    ++writes;
                    EXPECT_TRUE(property >= 0 && t.mo.property(property).isWritable())
                        << document.toStdString() << " writes " << t.name << "." << name.constData();
                    continue;
                }
                ++reads;
                bool member = property >= 0;
                for (int i = 0; !member && i < t.mo.methodCount(); ++i)
                    member = t.mo.method(i).name() == name;
                // The enumerators of the registered types are reached through the adapter's type.
                for (int i = 0; !member && i < t.mo.enumeratorCount(); ++i)
                    member = t.mo.enumerator(i).keyToValue(name.constData()) != -1 ||
                             t.mo.enumerator(i).name() == name;
                EXPECT_TRUE(member) << document.toStdString() << " reads " << t.name << "."
                                    << name.constData();
            }
        }
    }
    EXPECT_GT(reads, 50) << "the scan finds the reads";
    EXPECT_GT(writes, 10) << "the scan finds the writes";
}

namespace {

// Every application document and script by its file name (the file names are unique).
QHash<QString, QString> documentsByFileName() {
    QHash<QString, QString> byName;
    for (const QString& document : applicationDocuments())
        byName.insert(document.section(QLatin1Char('/'), -1), document);
    return byName;
}

// The application documents and scripts `text` loads: the types it names (KTName) in its code,
// the scripts it imports and, with `paths`, every document it names in a string.
QSet<QString> loadedBy(QString text, const QHash<QString, QString>& byName, bool paths) {
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("(?:^|(?<=\\s))//[^\\n]*")));
    QSet<QString> loaded;
    // Types outside the strings (a translation context, a path).
    QString code = text;
    code.remove(QRegularExpression(QStringLiteral("\"[^\"\\n]*\"|'[^'\\n]*'")));
    const QRegularExpression type(QStringLiteral("\\b(KT[A-Z]\\w*)\\b"));
    for (auto m = type.globalMatch(code); m.hasNext();) {
        const QString name = m.next().captured(1);
        for (const char* suffix : {".qml", ".js"}) {
            const auto it = byName.constFind(name + QLatin1String(suffix));
            if (it != byName.constEnd())
                loaded.insert(*it);
        }
    }
    const QRegularExpression file(
        paths ? QStringLiteral("\"[^\"\\n]*?(\\w+\\.(?:qml|js))\"") : QStringLiteral("\"[^\"\\n]*?(\\w+\\.js)\""));
    for (auto m = file.globalMatch(text); m.hasNext();) {
        const auto it = byName.constFind(m.next().captured(1));
        if (it != byName.constEnd())
            loaded.insert(*it);
    }
    return loaded;
}

// The application documents the Qt Quick tests of `testFolder` (under tests/qml) load, and the
// documents and scripts these load in turn. A window that a document creates from its path at
// run time (the main object's windows) is followed only when a test names it: its paths are
// those tests' business.
QStringList documentsUnderTest(const QString& testFolder) {
    const QHash<QString, QString> byName = documentsByFileName();
    QStringList pending;
    QDirIterator tests(QStringLiteral(KT_QML_TESTS_DIR "/") + testFolder, {QStringLiteral("tst_*.qml")},
                       QDir::Files);
    while (tests.hasNext()) {
        QFile f(tests.next());
        if (f.open(QIODevice::ReadOnly))
            pending += loadedBy(QString::fromUtf8(f.readAll()), byName, true).values();
    }
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString document = pending.takeLast();
        if (seen.contains(document))
            continue;
        seen.insert(document);
        pending += loadedBy(documentText(document), byName, false).values();
    }
    QStringList documents = seen.values();
    documents.sort();
    return documents;
}

// The object a Connections block's target names ("deviceAdapter", "deviceSearch",
// "flashAdapter", "objectcopy", "utilities"), or an empty text.
QString connectionsTargetName(const QString& target) {
    const auto names = [&](const char* word) {
        return target.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))));
    };
    if (target.contains(QLatin1String("deviceAdapter.deviceSearch")))
        return QStringLiteral("deviceSearch");
    if (names("deviceAdapter") || target == QLatin1String("root.adapter"))
        return QStringLiteral("deviceAdapter");
    for (const char* word : {"flashAdapter", "objectcopy", "utilities"}) {
        if (names(word))
            return QString::fromLatin1(word);
    }
    return {};
}

// The names `text` uses of the object published as `name` ("deviceSearch" for the adapter's
// search): read, written or called directly or through a local name for it (`const a =
// deviceAdapter`, `property var adapter: ... deviceAdapter ...`), the members an option
// control reaches from its target, and the signals its Connections blocks on the object handle.
// Other names made at run time are not seen.
QSet<QString> namesUsedOn(const QString& text, const QString& name) {
    QSet<QString> used;
    const QString object = name == QLatin1String("deviceSearch")
                               ? QStringLiteral("deviceAdapter\\.deviceSearch")
                               : QRegularExpression::escape(name);
    QStringList spellings = {object};
    const QRegularExpression local(
        QStringLiteral("\\b(?:(?:const|let|var)\\s+(\\w+)\\s*=\\s*%1\\s*[;\\n]|"
                       "property\\s+var\\s+(\\w+)\\s*:[^\\n]*\\b%1\\b(?!\\.))")
            .arg(object));
    for (auto m = local.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        spellings << (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    }
    for (const QString& spelling : std::as_const(spellings)) {
        const QRegularExpression member(QStringLiteral("(?<![\\w.])(?:root\\.)?%1\\.(\\w+)").arg(spelling));
        for (auto m = member.globalMatch(text); m.hasNext();)
            used.insert(m.next().captured(1));
    }

    // The option controls' targets, which they read and write as adapter[target] and query as
    // target + "Capability" and target + "CapabilityNum".
    if (name == QLatin1String("deviceAdapter") || name == QLatin1String("flashAdapter")) {
        const QRegularExpression optionTarget(QStringLiteral("\\b(?:\\w+\\.)?target:\\s*\"(\\w+)\""));
        for (auto m = optionTarget.globalMatch(text); m.hasNext();) {
            const QString t = m.next().captured(1);
            used << t << t + QStringLiteral("Capability") << t + QStringLiteral("CapabilityNum");
        }
    }

    const QRegularExpression target(QStringLiteral("\\btarget:\\s*([^\\n]+)"));
    const QRegularExpression handler(QStringLiteral("(?:\\bfunction\\s+on([A-Z]\\w*)\\s*\\(|^\\s*on([A-Z]\\w*)\\s*:)"),
                                     QRegularExpression::MultilineOption);
    for (const QString& block : connectionsBlocks(text)) {
        if (connectionsTargetName(target.match(block).captured(1).trimmed()) != name)
            continue;
        for (auto h = handler.globalMatch(block); h.hasNext();) {
            const QRegularExpressionMatch found = h.next();
            QString signal = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
            if (signal == QLatin1String("Target"))
                continue;  // the block's own
            signal[0] = signal[0].toLower();
            used.insert(signal);
        }
    }
    return used;
}

// How the real object declares `name`, for the message of a fake that lacks it.
QString declaration(const QMetaObject& mo, const QString& name) {
    const QByteArray latin = name.toLatin1();
    const int property = mo.indexOfProperty(latin.constData());
    if (property >= 0)
        return QStringLiteral("property %1 %2").arg(QLatin1String(mo.property(property).typeName()), name);
    for (int i = 0; i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.name() == latin)
            return QStringLiteral("%1 %2 %3")
                .arg(m.methodType() == QMetaMethod::Signal ? QStringLiteral("signal") : QStringLiteral("method"),
                     QLatin1String(m.typeName()), QString::fromLatin1(m.methodSignature()));
    }
    return name;
}

bool hasMember(const QMetaObject& mo, const QString& name) {
    const QByteArray latin = name.toLatin1();
    if (mo.indexOfProperty(latin.constData()) >= 0)
        return true;
    for (int i = 0; i < mo.methodCount(); ++i) {
        if (mo.method(i).name() == latin)
            return true;
    }
    return false;
}

}  // namespace

// A window's handler that calls a name its test's fake lacks throws a TypeError that Qt only
// prints, and a Connections block waits for a signal the fake never has: the test passes without
// the window's path having run. For each fake, every name that the documents its tests load
// (and the documents these load) use on a faked object, and that the real object has, is on
// the fake too. (Names the real object lacks are caught above.)
TEST(CaptureFake, EveryRealMemberTheTestedDocumentsUseIsOnTheirFake) {
    struct Faked {
        const char* name;         // as the documents name it
        const char* path;         // the fake: a property of the fakes, then of that object
        const QMetaObject& real;
    };
    const struct {
        const char* folder;
        const char* fakesQml;
        std::vector<Faked> objects;  // what the folder's runner publishes from the fakes
    } fakes[] = {
        {"capture", KT_CAPTURE_FAKES_QML,
         {{"deviceAdapter", "deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
          {"flashAdapter", "flashAdapter", karvotether::FlashAdapter::staticMetaObject},
          {"objectcopy", "objectcopy", karvotether::ObjectCopy::staticMetaObject}}},
        {"windows", KT_WINDOWS_FAKES_QML,
         {{"deviceAdapter", "deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
          {"deviceSearch", "deviceAdapter.deviceSearch", karvotether::DeviceSearch::staticMetaObject},
          {"flashAdapter", "flashAdapter", karvotether::FlashAdapter::staticMetaObject},
          {"utilities", "utilities", karvotether::Utilities::staticMetaObject},
          {"objectcopy", "objectcopy", karvotether::ObjectCopy::staticMetaObject}}},
        {"flash", KT_FLASH_FAKES_QML,
         {{"deviceAdapter", "deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
          {"flashAdapter", "flashAdapter", karvotether::FlashAdapter::staticMetaObject},
          {"objectcopy", "objectcopy", karvotether::ObjectCopy::staticMetaObject}}},
        {"moviequality", KT_MOVIEQUALITY_FAKES_QML,
         {{"deviceAdapter", "deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
          {"flashAdapter", "flashAdapter", karvotether::FlashAdapter::staticMetaObject},
          {"objectcopy", "objectcopy", karvotether::ObjectCopy::staticMetaObject}}},
        {"photostyle", KT_PHOTOSTYLE_FAKES_QML,
         {{"deviceAdapter", "deviceAdapter", karvotether::DeviceAdapter::staticMetaObject},
          {"flashAdapter", "flashAdapter", karvotether::FlashAdapter::staticMetaObject},
          {"objectcopy", "objectcopy", karvotether::ObjectCopy::staticMetaObject}}},
    };
    for (const auto& f : fakes) {
        SCOPED_TRACE(f.folder);
        const QStringList documents = documentsUnderTest(QString::fromLatin1(f.folder));
        ASSERT_FALSE(documents.isEmpty()) << "the tests load no application document";
        QQmlEngine engine;
        const auto loaded = loadFakes(engine, QString::fromLatin1(f.fakesQml));
        ASSERT_TRUE(loaded);
        for (const Faked& o : f.objects) {
            QObject* fake = loaded.get();
            for (const QString& step : QString::fromLatin1(o.path).split(QLatin1Char('.')))
                fake = fake != nullptr ? fake->property(step.toLatin1().constData()).value<QObject*>() : nullptr;
            for (const QString& document : documents) {
                const QSet<QString> used = namesUsedOn(documentText(document), QString::fromLatin1(o.name));
                QStringList missing;
                for (const QString& name : used) {
                    if (hasMember(o.real, name) && (fake == nullptr || !hasMember(*fake->metaObject(), name)))
                        missing << declaration(o.real, name);
                }
                missing.sort();
                EXPECT_TRUE(missing.isEmpty())
                    << f.folder << "/Fakes.qml: " << o.name << (fake == nullptr ? " (none)" : "")
                    << " lacks what " << document.toStdString() << " uses:\n  "
                    << missing.join(QStringLiteral("\n  ")).toStdString();
            }
        }
    }
}
