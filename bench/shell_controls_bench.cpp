// Creation time of the shared controls: 500 styled texts and 500 rectangle buttons, each beside
// 500 plain Text items and 500 plain Controls buttons made in the same run. The controls take
// their styles in turn from a list of styles and layouts, as a window full of them would.
//
//   bench_shell_controls [rounds]      (default 15; the median round is printed)
#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "composition/back_end.h"
#include "shell/desktop/utilities.h"
#include "shell/settings/application_settings.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

using namespace karvotether;

namespace {

// The table heading in main spells out 500, so a change here has to be made there as well.
constexpr int kItems = 500;

// One table line: `source` is complete QML text compiled by main. `properties` needs at least one
// entry, because measure takes the item index modulo its size.
struct Case {
    const char* name;
    const char* source;
    std::vector<QVariantMap> properties;  // taken in turn, one per item
};

// Milliseconds to create kItems objects of `component` under `parent`, the median of `rounds`.
double measure(QQmlEngine& engine, QQmlComponent& component, QQuickItem* parent,
               const std::vector<QVariantMap>& properties, int rounds) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        std::vector<QObject*> made;
        // Reserved before the clock starts, so growing the list is not counted as creation time.
        made.reserve(kItems);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kItems; ++i) {
            // With six entries, item 6 takes the first one again; over 500 items the first two
            // entries are used 84 times and the other four 83 times.
            const QVariantMap& initial = properties[std::size_t(i) % properties.size()];
            QObject* object = component.createWithInitialProperties(initial, engine.rootContext());
            // Sets the visual parent only. Ownership stays with `made`, whose objects are deleted
            // below.
            if (auto* item = qobject_cast<QQuickItem*>(object))
                item->setParentItem(parent);
            made.push_back(object);
        }
        // Read before the deletes, so only creation and parenting are measured, and each round
        // starts without the items of the one before.
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        for (QObject* object : made)
            delete object;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    ApplicationSettings settings;
    Utilities utilities;
    utilities.setFontFamily(QStringLiteral("DejaVu Sans"));
    VersionData versionData;
    LogTetherCollector logCollector;
    // Declared after the back-end objects it is given, so it is destroyed first, while they still
    // exist.
    QQmlEngine engine;
    // Types and back end are in place before the first setData below compiles any QML.
    registerQmlTypes();
    publishBackEnd(engine, {&settings, &utilities, &versionData, &logCollector}, false);

    QQuickItem root;
    auto text = [](const char* s) { return QVariantMap{{QStringLiteral("text"), s}}; };
    auto styled = [](int type) {
        return QVariantMap{{QStringLiteral("text"), "x"}, {QStringLiteral("type"), type}};
    };
    auto button = [](const char* type) {
        return QVariantMap{{QStringLiteral("type"), type},
                           {QStringLiteral("labelText"), "ISO"},
                           {QStringLiteral("buttonText"), "OK"},
                           {QStringLiteral("optionText"), "200"}};
    };
    // The plain item stands first in each pair, because the loop below takes the first figure as
    // the baseline.
    const std::vector<Case> pairs[] = {
        {{"Text", "import QtQuick\nText {}\n", {text("x")}},
         {"KTStylishText",
          "import QtQuick\nimport \"qrc:/qml/common\"\nKTStylishText {}\n",
          {styled(0), styled(1), styled(401), styled(836), styled(900), styled(999)}}},
        {{"Button", "import QtQuick\nimport QtQuick.Controls.Basic\nButton {}\n", {text("OK")}},
         {"KTRectangleButton",
          "import QtQuick\nimport \"qrc:/qml/common\"\nKTRectangleButton { width: 120; height: 40 }\n",
          {button("action"), button("optionWithText"), button("checkableWithText"),
           button("optionWithStyledTextReal"), button("optionWithImage"),
           button("radioWithText")}}},
    };

    std::printf("%-18s %10s %12s %8s\n", "items (500)", "ms", "us per item", "ratio");
    for (const auto& pair : pairs) {
        double baseline = 0;
        for (const Case& c : pair) {
            QQmlComponent component(&engine);
            // The text is compiled from memory; the URL only gives it a name for error messages
            // and a base for relative addresses.
            component.setData(c.source, QUrl(QStringLiteral("qrc:/bench/%1.qml").arg(c.name)));
            if (!component.isReady()) {
                std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                return 1;
            }
            measure(engine, component, &root, c.properties, 2);  // warm-up
            // A baseline of 0 marks the first case of the pair, so the plain item prints a ratio
            // of 1.0x and the shared control its multiple of that.
            const double ms = measure(engine, component, &root, c.properties, rounds);
            if (baseline == 0)
                baseline = ms;
            // Milliseconds for the whole batch become microseconds per item: 50 ms over 500 items
            // prints 100.0.
            std::printf("%-18s %10.2f %12.1f %7.1fx\n", c.name, ms, 1000.0 * ms / kItems,
                        ms / baseline);
        }
    }
    return 0;
}
