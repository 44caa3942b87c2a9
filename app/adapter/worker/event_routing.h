// Where the library's callbacks send an event: the decisions of notifyEventCallback and
// ptpipEventCallback, as pure functions of the adapter's state, so that the filters can be
// checked without a library thread.
#pragma once

#include <QString>

#include <cstdint>

namespace karvotether {

// What notifyEventCallback reads of the adapter, copied once per event.
struct NotifyFilterState {
    bool hasWorker = false;
    QString currentUuid;
    bool multiview = false;
    bool fwupRunning = false;
    QString fwupUuid;
};

enum class NotifyRoute {
    Drop,
    FirmwareStatus,  // registerEventFWUPStatusProc at once, on the library's thread
    FirmwareStray,   // the camera being updated strayed: setFwupDeviceStray(true), then drop
    AfInfo,          // pushAfInfoEvent
    IfAbsent,        // pushEventIfAbsent
    ObjectAdded,     // pushEvent; when appended and bits 24-27 of param are not 1, also
                     // registerAddEventReceivedNotify at once
    AnotherRecInfo,  // pushEvent as 0xFFFF0309 with the camera's uuid
    Push,            // pushEvent
};

NotifyRoute routeNotifyEvent(const NotifyFilterState& state, uint32_t code, const QString& uuid);

enum class PtpipRoute {
    Drop,
    FirmwareStray,         // the camera being updated disconnected: setFwupDeviceStray(true)
    FoundDevice,           // 1
    TimeoutSearch,         // 2
    StopSearch,            // 3
    QueueDisconnect,       // 4: pushEvent(0xFFFF0135, 0, uuid)
    AuthenticatePw,        // 5
    FoundConnectedDevice,  // 6
};

// The second pointer is a device_uuid text only for id 4; for the other ids it is another
// record (or null), so only id 4 is compared with the camera being updated.
PtpipRoute routePtpipEvent(uint32_t id, const char* uuidOfId4, bool fwupRunning,
                           const QString& fwupUuid);

}  // namespace karvotether
