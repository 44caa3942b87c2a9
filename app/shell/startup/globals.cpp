/*
 * Keeps one atomic pointer for each back-end object and gives access through plain functions. The
 * slots own nothing: a setter overwrites the address, deletes no object and keeps none alive, so a
 * pointer has to be cleared before its object dies.
 */
#include "shell/startup/globals.h"

#include <atomic>

namespace karvotether {

namespace {
// Atomic so that a worker reading a pointer while main() clears it sees either value whole.
std::atomic<ApplicationSettings*> gApplicationSettings{nullptr};
std::atomic<DeviceAdapter*> gDeviceAdapter{nullptr};
std::atomic<FlashAdapter*> gFlashAdapter{nullptr};
std::atomic<ObjectCopy*> gObjectCopy{nullptr};
std::atomic<PreviewImageInfo*> gPreviewImageInfo{nullptr};
std::atomic<Utilities*> gUtilities{nullptr};
std::atomic<VersionData*> gVersionData{nullptr};
}  // namespace

// Read the pointer once into a local and test that: a second call may already return null.
ApplicationSettings* globalApplicationSettings() {
    return gApplicationSettings.load();
}
void setGlobalApplicationSettings(ApplicationSettings* object) {
    // This sequentially consistent store also makes what was written to the object beforehand
    // visible to a thread that loads the new pointer.
    gApplicationSettings = object;
}

DeviceAdapter* globalDeviceAdapter() {
    return gDeviceAdapter.load();
}
void setGlobalDeviceAdapter(DeviceAdapter* object) {
    gDeviceAdapter = object;
}

FlashAdapter* globalFlashAdapter() {
    return gFlashAdapter.load();
}
void setGlobalFlashAdapter(FlashAdapter* object) {
    gFlashAdapter = object;
}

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

Utilities* globalUtilities() {
    return gUtilities.load();
}
void setGlobalUtilities(Utilities* object) {
    gUtilities = object;
}

void setGlobalVersionData(VersionData* object) {
    gVersionData = object;
}

// Each slot is cleared by a separate store, so another thread can briefly find some null and
// others still set.
void clearGlobalPointers() {
    setGlobalObjectCopy(nullptr);
    setGlobalPreviewImageInfo(nullptr);
    setGlobalVersionData(nullptr);
    setGlobalUtilities(nullptr);
    setGlobalFlashAdapter(nullptr);
    setGlobalDeviceAdapter(nullptr);
    setGlobalApplicationSettings(nullptr);
}

}  // namespace karvotether
