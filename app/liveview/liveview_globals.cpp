/*
 * Keeps three process-wide object pointers in atomics, so that one thread can publish or clear a
 * pointer while others read it. A getter returns null until a pointer is set; the setters store it
 * without taking ownership.
 */
#include "liveview/liveview_globals.h"

#include <atomic>

namespace karvotether {

namespace {
std::atomic<ObjectCopy*> gObjectCopy{nullptr};
std::atomic<PreviewImageInfo*> gPreviewImageInfo{nullptr};
std::atomic<LiveViewLink*> gLiveViewLink{nullptr};
}  // namespace

ObjectCopy* globalObjectCopy() {
    return gObjectCopy.load();
}
void setGlobalObjectCopy(ObjectCopy* object) {
    gObjectCopy = object;
}

PreviewImageInfo* globalPreviewImageInfo() {
    return gPreviewImageInfo.load();
}
void setGlobalPreviewImageInfo(PreviewImageInfo* object) {
    gPreviewImageInfo = object;
}

LiveViewLink* globalLiveViewLink() {
    return gLiveViewLink.load();
}
void setGlobalLiveViewLink(LiveViewLink* link) {
    gLiveViewLink = link;
}

}  // namespace karvotether
