// The composition root, above every other floor of the application: the "KT" 1.0 module, the
// back-end objects published on an engine, and the process-wide pointers to them. main() and
// the tests that build the program's windows use it.
#pragma once

#include <QUrl>

class QQmlEngine;
class QQmlApplicationEngine;

namespace karvotether {

class ApplicationSettings;
class DeviceAdapter;
class FlashAdapter;
class LogTetherCollector;
class ObjectCopy;
class PreviewImageInfo;
class Utilities;
class VersionData;

// Registers the types of module "KT" 1.0: the classes that carry QML_NAMED_ELEMENT (with
// QML_UNCREATABLE("Uncreatable") where the QML only reads their enumerations and property
// types). Calls after the first do nothing.
void registerQmlTypes();

// The back-end objects of the program.
struct BackEnd {
    ApplicationSettings* applicationSettings = nullptr;
    Utilities* utilities = nullptr;
    VersionData* versionData = nullptr;
    LogTetherCollector* logCollector = nullptr;
    DeviceAdapter* deviceAdapter = nullptr;
    FlashAdapter* flashAdapter = nullptr;
    ObjectCopy* objectCopy = nullptr;
    PreviewImageInfo* previewImageInfo = nullptr;
};

// Publishes "isOpenGLMode" (the text "true" or "false") and the back-end objects and image
// providers in their fixed order, storing each process-wide pointer before its publication.
// Objects left null are not published (their image providers still are).
void publishBackEnd(QQmlEngine& engine, const BackEnd& backEnd, bool openGLMode);

// Clears every process-wide pointer that publishBackEnd stored (the camera side's first, then
// the shell's).
void clearBackEndPointers();

// Loads the root document; false when no root object came of it.
bool loadRootDocument(QQmlApplicationEngine& engine, const QUrl& url);

}  // namespace karvotether
