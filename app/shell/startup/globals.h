// Process-wide pointers to the back-end objects, for code that is not QML (worker threads,
// library callbacks, image providers). main() stores each pointer before it publishes the
// object and clears it before the object is destroyed, after the workers that read it have
// been joined; readers on other threads must therefore expect null during shut-down.
#pragma once

namespace karvotether {

class ApplicationSettings;
class DeviceAdapter;
class FlashAdapter;
class ObjectCopy;
class PreviewImageInfo;
class Utilities;
class VersionData;

ApplicationSettings* globalApplicationSettings();
void setGlobalApplicationSettings(ApplicationSettings* object);

DeviceAdapter* globalDeviceAdapter();
void setGlobalDeviceAdapter(DeviceAdapter* object);

FlashAdapter* globalFlashAdapter();
void setGlobalFlashAdapter(FlashAdapter* object);

ObjectCopy* globalObjectCopy();
void setGlobalObjectCopy(ObjectCopy* object);

PreviewImageInfo* globalPreviewImageInfo();
void setGlobalPreviewImageInfo(PreviewImageInfo* object);

Utilities* globalUtilities();
void setGlobalUtilities(Utilities* object);

// Nobody reads the version data back; the pointer is kept for symmetry with the others.
void setGlobalVersionData(VersionData* object);

// Clears every pointer, in the reverse order of publication.
void clearGlobalPointers();

}  // namespace karvotether
