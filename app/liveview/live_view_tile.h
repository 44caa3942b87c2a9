// One camera's place in the live-view canvas: filled from a connected camera's record by the
// camera connection (DeviceAdapter::describeConnectedCamera), laid out by live view.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QRect>

#include <memory>

namespace karvotether {

struct LiveViewTile {
    QByteArray deviceUuid;  // the device_uuid as 8-bit text
    int devIndex = -1;
    std::shared_ptr<QMutex> mutex;  // the camera's command lock, shared with DeviceMutexMap
    // Connected over the LAN: its live-view start takes the library's command lock around each
    // of its exchanges and lets the camera's commands pass between them, so live view sends it
    // without holding `mutex` across it.
    bool lan = false;
    bool paused = false;
    int status = 0;  // camera status, 16 bits used
    int tetherModeStatus = 0;
    QRect rect;  // live view's own
};

}  // namespace karvotether
