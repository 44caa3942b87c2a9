// Process-wide pointers to the camera adapter and the flash adapter, for code that is not QML
// (worker threads, library callbacks, image providers); the rules of shell/globals.h
// hold. Publishing the camera adapter also gives the shell its camera link and live view its
// live-view link.
#pragma once

namespace karvotether {

class DeviceAdapter;
class FlashAdapter;

DeviceAdapter* globalDeviceAdapter();
void setGlobalDeviceAdapter(DeviceAdapter* object);

FlashAdapter* globalFlashAdapter();
void setGlobalFlashAdapter(FlashAdapter* object);

}  // namespace karvotether
