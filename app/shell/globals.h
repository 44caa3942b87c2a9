// Process-wide pointers to the shell's back-end objects, for code that is not QML (worker
// threads, library callbacks, image providers). The composition root stores each pointer
// before it publishes the object and clears it before the object is destroyed, after the
// workers that read it have been joined; readers on other threads must therefore expect null
// during shut-down. The camera side keeps its own (adapter/adapter_globals.h,
// liveview/liveview_globals.h).
#pragma once

namespace karvotether {

class ApplicationSettings;
class CameraLink;
class Utilities;
class VersionData;

ApplicationSettings* globalApplicationSettings();
void setGlobalApplicationSettings(ApplicationSettings* object);

Utilities* globalUtilities();
void setGlobalUtilities(Utilities* object);

// What the shell asks of the camera side; null while no camera adapter exists.
CameraLink* globalCameraLink();
void setGlobalCameraLink(CameraLink* link);

// Nobody reads the version data back; the pointer is kept for symmetry with the others.
void setGlobalVersionData(VersionData* object);

// Clears the shell's pointers, in the reverse order of publication.
void clearGlobalPointers();

}  // namespace karvotether
