// Process-wide pointers to the object copier and the preview's picture information, for code
// that is not QML (worker threads, library callbacks, image providers); the rules of
// shell/startup/globals.h hold.
#pragma once

namespace karvotether {

class ObjectCopy;
class PreviewImageInfo;

ObjectCopy* globalObjectCopy();
void setGlobalObjectCopy(ObjectCopy* object);

PreviewImageInfo* globalPreviewImageInfo();
void setGlobalPreviewImageInfo(PreviewImageInfo* object);

}  // namespace karvotether
