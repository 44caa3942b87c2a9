/*
 * Holds the shell's back-end pointers in atomics, so that getters and setters work without a lock.
 * Only the pointer is protected, not the life of the object behind it: a caller should load it
 * once, test that copy for null and use the same copy.
 */
#include "shell/globals.h"

#include <atomic>

namespace karvotether {

namespace {
// Atomic so that a worker reading a pointer while it is cleared sees either value whole.
std::atomic<ApplicationSettings*> gApplicationSettings{nullptr};
std::atomic<Utilities*> gUtilities{nullptr};
std::atomic<CameraLink*> gCameraLink{nullptr};
std::atomic<VersionData*> gVersionData{nullptr};
}  // namespace

ApplicationSettings* globalApplicationSettings() {
    return gApplicationSettings.load();
}
void setGlobalApplicationSettings(ApplicationSettings* object) {
    gApplicationSettings = object;
}

Utilities* globalUtilities() {
    return gUtilities.load();
}
void setGlobalUtilities(Utilities* object) {
    gUtilities = object;
}

CameraLink* globalCameraLink() {
    return gCameraLink.load();
}
void setGlobalCameraLink(CameraLink* link) {
    gCameraLink = link;
}

void setGlobalVersionData(VersionData* object) {
    gVersionData = object;
}

// These are four separate stores, so another thread can find some pointers already null while
// others are still set.
void clearGlobalPointers() {
    setGlobalVersionData(nullptr);
    setGlobalUtilities(nullptr);
    setGlobalCameraLink(nullptr);
    setGlobalApplicationSettings(nullptr);
}

}  // namespace karvotether
