// The program as main() runs it, between the application object and the event loop: the
// back-end objects in their fixed order, the language, catalogue and fonts, the published back
// end with its root document, and the shut-down. main() and the tests that start the whole
// program go through this one entry, so that what main() wires is what they run.
#pragma once

#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace karvotether {

class ApplicationSettings;
class DeviceAdapter;
class FlashAdapter;
class LogTetherCollector;
class ObjectCopy;
class PowerKeeper;
class PreviewImageInfo;
class Utilities;
class VersionData;

class Program {
public:
    struct Options {
        // The command line ("-lang=", "-font=", "-fontsize="); QApplication's own when empty.
        QStringList arguments;
        // Published as "isOpenGLMode".
        bool openGLMode = false;
        // Sees the settings before anything reads them (tests).
        std::function<void(ApplicationSettings&)> prepareSettings;
    };

    // Keeps the system awake and makes the back-end objects. A QApplication must exist.
    explicit Program(Options options);
    // Runs shutDown() if it did not run, then destroys the objects in the reverse order of their
    // making, the process-wide pointers first.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Language and catalogue, fonts, the "KT" module and the published back end, then the root
    // document and the library's debug log. False when the root document did not load.
    bool start();
    // A running camera search stops; file reception, the adapters' workers and the flash
    // callback thread end before any object they use goes; the power state comes back.
    // Calls after the first do nothing.
    void shutDown();

    // Starts the user's Quit from outside the windows (a stop signal): the main object's quit
    // sequence, which ends the event loop when done. False when there is no main object yet.
    bool quitAsTheUserDoes();

    // The language chosen at start(), as its catalogue names it ("en", "ja", ...).
    const QString& language() const { return language_; }
    QQmlApplicationEngine& engine() { return *engine_; }
    ApplicationSettings& applicationSettings() { return *applicationSettings_; }
    DeviceAdapter& deviceAdapter() { return *deviceAdapter_; }
    FlashAdapter& flashAdapter() { return *flashAdapter_; }
    Utilities& utilities() { return *utilities_; }
    VersionData& versionData() { return *versionData_; }
    PreviewImageInfo& previewImageInfo() { return *previewImageInfo_; }
    ObjectCopy& objectCopy() { return *objectCopy_; }

private:
    Options options_;
    QString language_;
    bool shutDown_ = false;
    // In the order of their making; destroyed in reverse.
    std::unique_ptr<PowerKeeper> power_;
    std::unique_ptr<ApplicationSettings> applicationSettings_;
    std::unique_ptr<DeviceAdapter> deviceAdapter_;
    std::unique_ptr<FlashAdapter> flashAdapter_;
    std::unique_ptr<Utilities> utilities_;
    std::unique_ptr<VersionData> versionData_;
    std::unique_ptr<PreviewImageInfo> previewImageInfo_;
    std::unique_ptr<ObjectCopy> objectCopy_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // The program's catalogue (loadProgramCatalogue), installed; null when there is none.
    std::unique_ptr<QTranslator> translator_;
    // Qt's own catalogue of the language: the framework's texts (the message boxes' standard
    // buttons, the file choosers) follow the program's language.
    QTranslator qtTranslator_;
    bool qtTranslatorInstalled_ = false;
    // Made just before it is published.
    std::unique_ptr<LogTetherCollector> logCollector_;
};

}  // namespace karvotether
