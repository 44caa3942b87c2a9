// The parts of start-up that the QML tests repeat: the "KT" 1.0 module and the publication of
// the back-end objects on an engine.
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

// The back-end objects that exist so far; each later subsystem adds its object here.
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

// Loads the root document; false when no root object came of it.
bool loadRootDocument(QQmlApplicationEngine& engine, const QUrl& url);

}  // namespace karvotether
