#include "composition/program.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <memory>
#include <vector>

#include <krvptpif.h>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_search.h"
#include "composition/back_end.h"
#include "liveview/object_copy.h"
#include "liveview/preview_image_info.h"
#include "shell/desktop/utilities.h"
#include "shell/log.h"
#include "shell/settings/application_settings.h"
#include "shell/startup/command_line.h"
#include "shell/startup/power_keeper.h"
#include "shell/usagelog/log_tether_collector.h"
#include "shell/versioncheck/version_data.h"

namespace karvotether {

Program::Program(Options options) : options_(std::move(options)) {
    if (options_.arguments.isEmpty())
        options_.arguments = QCoreApplication::arguments();
    // The system stays awake for as long as the program runs; the bus connection wants the
    // application object to exist.
    power_ = std::make_unique<PowerKeeper>();
    if (power_->keepAwake())
        qCInfo(lcShell, "keeping the system awake");
    applicationSettings_ = std::make_unique<ApplicationSettings>();
    if (options_.prepareSettings)
        options_.prepareSettings(*applicationSettings_);
    deviceAdapter_ = std::make_unique<DeviceAdapter>();
    flashAdapter_ = std::make_unique<FlashAdapter>();
    utilities_ = std::make_unique<Utilities>();
    versionData_ = std::make_unique<VersionData>();
    previewImageInfo_ = std::make_unique<PreviewImageInfo>();
    objectCopy_ = std::make_unique<ObjectCopy>();
    engine_ = std::make_unique<QQmlApplicationEngine>();
}

namespace {

// An object a thread left behind at the quit may still come back into: never destroyed (and
// reachable, for the leak checker).
template <typename T>
void keepForTheProcess(std::unique_ptr<T>& object) {
    static auto* const kept = new std::vector<QObject*>;
    kept->push_back(object.release());
}

}  // namespace

Program::~Program() {
    shutDown();
    // The engine's documents go before the objects they bind to, and the pointers published to
    // the library's callbacks before the objects behind them.
    engine_.reset();
    logCollector_.reset();
    clearBackEndPointers();
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslatorInstalled_)
        QCoreApplication::removeTranslator(&qtTranslator_);
    // A thread was left running in file reception: the camera's event worker, or one of
    // reception's own workers (the movie save, the 4K/6K cut), held by a save folder that stopped
    // answering or inside a camera call that outlasted the quit's wait. It comes back into
    // reception, the camera adapter and the settings once its call returns.
    const bool workerLeftBehind =
        deviceAdapter_->eventWorkerLeftBehind() || objectCopy_->workerLeftBehind();
    if (workerLeftBehind)
        keepForTheProcess(objectCopy_);
    objectCopy_.reset();
    previewImageInfo_.reset();
    versionData_.reset();
    utilities_.reset();
    flashAdapter_.reset();
    if (workerLeftBehind) {
        // What its destructor would stop besides.
        deviceAdapter_->liveViewManager()->stopAll();
        deviceAdapter_->videoSource()->stop();
        keepForTheProcess(deviceAdapter_);
        // What its destructor would write out.
        applicationSettings_->sync();
        keepForTheProcess(applicationSettings_);
    }
    deviceAdapter_.reset();
    applicationSettings_.reset();
    power_.reset();
}

bool Program::start() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    Q_ASSERT(app != nullptr);

    // A missing catalogue leaves the translation keys on screen; it stops nothing.
    language_ = selectUiLanguage(options_.arguments, QLocale::English, *utilities_);
    // Installed first, so that the program's own catalogue is asked before it.
    if (qtTranslator_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTranslatorInstalled_ = QCoreApplication::installTranslator(&qtTranslator_);
    else
        qCWarning(lcShell) << "no Qt catalogue for" << language_;
    const QString folder = QStringLiteral(":/translations/");
    translator_ = loadProgramCatalogue(folder, language_);
    if (translator_ == nullptr || !QCoreApplication::installTranslator(translator_.get()))
        translator_.reset();
    if (translator_ == nullptr)
        qCWarning(lcShell) << "no translation catalogue for" << language_;

    const QString family = chooseFontFamily(QLocale(language_).language(), collectFontFamilies());
    utilities_->setFontFamily(family);
    QApplication::setFont(QFont(family, 10));
    applyFontArguments(options_.arguments, *app, *utilities_, family, 10);

    registerQmlTypes();
    logCollector_ = std::make_unique<LogTetherCollector>();
    publishBackEnd(*engine_,
                   {applicationSettings_.get(), utilities_.get(), versionData_.get(),
                    logCollector_.get(), deviceAdapter_.get(), flashAdapter_.get(),
                    objectCopy_.get(), previewImageInfo_.get()},
                   options_.openGLMode);

    // While the root document loads, closing its only window ends the program; from then on
    // only the QML does.
    QApplication::setQuitOnLastWindowClosed(true);
    const bool loaded = loadRootDocument(*engine_, QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!loaded) {
        qCCritical(lcShell, "the root document did not load");
        return false;
    }
    // Temporary files an earlier run could not remove go once their folders answer.
    objectCopy_->resumeLeftovers();
    KRV_func_api_DbgLog_Init();
    return true;
}

bool Program::quitAsTheUserDoes() {
    const QList<QObject*> roots = engine_->rootObjects();
    QObject* loader = roots.isEmpty() ? nullptr
                                      : roots.first()->findChild<QObject*>(
                                            QStringLiteral("mainObjectLoader"));
    QObject* mainObject = loader ? loader->property("item").value<QObject*>() : nullptr;
    if (mainObject == nullptr)
        return false;
    // Quit hides the main window, whose saver then stores its place; this path never hides it.
    // Stored and written out first: the session's end may hang, and a second signal then ends
    // the process at once.
    QMetaObject::invokeMethod(mainObject, "storeMainWindowPlace", Qt::DirectConnection);
    applicationSettings_->sync();
    return QMetaObject::invokeMethod(mainObject, "quitAsUser", Qt::QueuedConnection);
}

void Program::shutDown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // Whichever way the quit came, no window stays on screen, frozen, while the back end winds
    // down, and no box opens after them.
    utilities_->hideEveryWindow();
    // Also after the search ended: the network discovery outlives it, and the library refuses a
    // later search while it runs. The stop returns at once when nothing runs.
    deviceAdapter_->deviceSearch()->stopSearch();
    // Reception stops first: a still transfer on the adapter's worker is interrupted there.
    objectCopy_->shutdown();
    deviceAdapter_->shutdownWorkers();
    flashAdapter_->stopCallbackThread();
    power_->restore();
}

}  // namespace karvotether
