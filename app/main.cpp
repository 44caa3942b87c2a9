// karvotether: start-up and shut-down of the application.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QTranslator>

#include <krvptpif.h>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/log.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/startup/graphics_fallback.h"
#include "shell/startup/power_keeper.h"
#include "shell/startup/quit_on_signal.h"
#include "shell/startup/quit_without_windows.h"
#include "shell/startup/single_instance.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

using namespace karvotether;

namespace {

// Clears the process-wide pointers before the objects go, whatever path leaves main().
struct GlobalPointers {
    ~GlobalPointers() { clearBackEndPointers(); }
};

}  // namespace

int main(int argc, char** argv) {
    // 1. One instance only; a second one leaves at once, showing nothing.
    SingleInstanceGuard instance;
    if (!instance.acquire())
        return 1;

    // 2.-3.
    const GraphicsApi graphicsApi = selectGraphicsApi(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    // 5.
    QApplication app(argc, argv);
    // The requested API may not exist here at run time; OpenGL is published only when it was
    // asked for and runs.
    const QSGRendererInterface::GraphicsApi apiInUse = ensureUsableGraphicsApi();
    const bool openGLMode =
        graphicsApi == GraphicsApi::OpenGL && apiInUse == QSGRendererInterface::OpenGL;
    QApplication::setStartDragDistance(0);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/451_appicon_1.ico")));
    QuitOnSignal quitOnSignal;
    // 4. Keep the system awake; the bus connection wants the application object to exist.
    PowerKeeper power;
    power.keepAwake();

    // 6. Back-end objects in their fixed order; each later subsystem adds its object at its
    //    place. Destroyed in reverse order when main() returns.
    ApplicationSettings applicationSettings;
    DeviceAdapter deviceAdapter;
    FlashAdapter flashAdapter;
    Utilities utilities;
    VersionData versionData;
    PreviewImageInfo previewImageInfo;
    ObjectCopy objectCopy;
    GlobalPointers globalPointers;
    QQmlApplicationEngine engine;
    QTranslator translator;

    // 7.-8. A missing catalogue leaves the translation keys on screen; it stops nothing.
    const QString language = selectUiLanguage(app.arguments(), QLocale::English, utilities);
    const QString folder = QStringLiteral(":/translations/");
    if (!translator.load(translationFileBaseName(folder, language), folder, QString(), QString())) {
        qCWarning(lcShell) << "no translation catalogue for" << language;
    }
    QCoreApplication::installTranslator(&translator);

    // 9.-11.
    const QString family = chooseFontFamily(QLocale(language).language(), collectFontFamilies());
    utilities.setFontFamily(family);
    QApplication::setFont(QFont(family, 10));
    applyFontArguments(app.arguments(), app, utilities, family, 10);

    // 12.-14. The usage-log collector is made just before it is published, and goes first.
    registerQmlTypes();
    LogTetherCollector logCollector;
    publishBackEnd(engine,
                   {&applicationSettings, &utilities, &versionData, &logCollector, &deviceAdapter,
                    &flashAdapter, &objectCopy, &previewImageInfo},
                   openGLMode);

    // 15. From here on only the QML ends the application.
    QApplication::setQuitOnLastWindowClosed(true);
    const bool loaded = loadRootDocument(engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!loaded) {
        qCCritical(lcShell, "the root document did not load");
        return 2;
    }
    // Should the QML's quit sequence ever fail, closing the last window still ends the program.
    QuitWithoutWindows quitWithoutWindows;

    // 16.-17.
    KRV_func_api_DbgLog_Init();
    QTimer::singleShot(0, [] { qCInfo(lcShell, "running"); });
    const int result = QApplication::exec();

    // Shut-down: a running camera search stops; the adapters' threads are joined before any
    // object they use goes; then the power state comes back and the objects go in reverse order.
    DeviceSearch* search = deviceAdapter.deviceSearch();
    if (search->devSearchStatus() != DeviceSearch::DEVSEARCH_STATUS_Stop)
        search->stopSearch();
    // Reception stops first: a still transfer on the adapter's worker is interrupted there.
    objectCopy.shutdown();
    deviceAdapter.shutdownWorkers();
    flashAdapter.stopCallbackThread();
    power.restore();
    return result;
}
