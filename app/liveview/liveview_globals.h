// Process-wide pointers to the object copier, the preview's picture information and the
// camera adapter's live-view link, for code that is not QML (worker threads, library callbacks,
// image providers); the rules of shell/globals.h hold.
#pragma once

namespace karvotether {

class LiveViewLink;
class ObjectCopy;
class PreviewImageInfo;

ObjectCopy* globalObjectCopy();
void setGlobalObjectCopy(ObjectCopy* object);

PreviewImageInfo* globalPreviewImageInfo();
void setGlobalPreviewImageInfo(PreviewImageInfo* object);

// What the image providers ask of the camera adapter; null while no adapter is published.
LiveViewLink* globalLiveViewLink();
void setGlobalLiveViewLink(LiveViewLink* link);

}  // namespace karvotether
