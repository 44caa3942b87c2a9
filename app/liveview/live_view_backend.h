// What live view needs of the camera-control library, per camera by its uuid: start, stop and
// fetch the newest frame. The manager reaches the library only through this interface, so that
// unit tests can give it a fake camera. Implementations are called from the manager's control
// and fetch threads, for different cameras at once; the caller holds the camera's device mutex,
// except around the start of a LAN camera (LiveViewTile::lan), which lets commands pass.
#pragma once

#include <QByteArray>

#include <krvptpif.h>

#include <cstdint>

namespace karvotether {

class LiveViewBackend {
public:
    virtual ~LiveViewBackend() = default;

    // Start or stop live view on the camera; the result is the library's (1 success), and so is
    // a failed start's `err` (whether the camera answered).
    virtual int start(const QByteArray& uuid, int* err) = 0;
    virtual int stop(const QByteArray& uuid) = 0;

    // The newest frame, as KRV_func_api_Get_LiveView_data: each size is in/out (the room on
    // entry, what was written on return); 1 is success, anything else a failure with `err`.
    virtual int getFrame(const QByteArray& uuid, KRV_STRUCT_LIVEVIEW_INFO* info,
                         uint32_t* infoSize, uint16_t* posture, uint32_t* postureSize,
                         int* rollPitch, uint32_t* rollPitchSize, uint8_t* image,
                         uint32_t* imageLength, int* err) = 0;
};

// Over the library's exports (USB or LAN by the camera's connection type).
class LibraryLiveViewBackend : public LiveViewBackend {
public:
    int start(const QByteArray& uuid, int* err) override {
        return KRV_func_api_Ctrl_LiveView_Start(uuid.constData(), err);
    }
    int stop(const QByteArray& uuid) override {
        return KRV_func_api_Ctrl_LiveView_Stop(uuid.constData(), nullptr);
    }
    int getFrame(const QByteArray& uuid, KRV_STRUCT_LIVEVIEW_INFO* info, uint32_t* infoSize,
                 uint16_t* posture, uint32_t* postureSize, int* rollPitch,
                 uint32_t* rollPitchSize, uint8_t* image, uint32_t* imageLength,
                 int* err) override {
        return KRV_func_api_Get_LiveView_data(info, infoSize, posture, postureSize, rollPitch,
                                              rollPitchSize, image, imageLength,
                                              uuid.constData(), err);
    }
};

}  // namespace karvotether
