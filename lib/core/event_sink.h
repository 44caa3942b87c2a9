// The event sink of USB cameras: the callback object registered with every opened camera, which
// turns the camera's events into the senders of event_callbacks.h, raises the device-removed
// flag and reports a removed camera as stray after a grace period.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/device_records.h"
#include "platform/portable_device.h"

namespace krv::core {

// Reference counted; made with one reference (the record's), freed at zero. OnEvent runs on
// the device's event thread, which holds a reference for the call.
class EventsCallback final : public platform::PortableDeviceEventCallback {
public:
    EventsCallback() = default;
    uint32_t AddRef() override;
    uint32_t Release() override;
    uint32_t OnEvent(const platform::PortableEvent& event) override;
    uint32_t refCount() const { return refs_.load(); }

private:
    ~EventsCallback() override = default;
    std::atomic<uint32_t> refs_{1};
};

// Ends the waits of the threads that report a removed camera as stray: once Finish has set the
// library's finishing flag they end without reporting.
void wakeStrayThreads();

// The record-based forms of the two routines below (a reconnect may have made a new record
// with the same device_uuid, so the close names the record itself).
uint8_t unregisterEventNotification(DeviceHandler& record);
uint8_t releaseEventCallback(DeviceHandler& record);

}  // namespace krv::core

// Takes the camera's event registration down once the sink calls in progress are done (40 ms
// steps); 1 when it was taken down.
uint8_t KRV_lib_wpdif_IPortableEvent_UnRegisterEventNotification(const char* device_uuid);
// Releases the record's reference to its callback object; 1 when the object was handled.
uint8_t Krv_lib_wpdif_IPortableEvent_Release_If(const char* device_uuid);
