/*
 * Sorts camera events by code, uuid and a copied snapshot of the adapter's state, and answers with
 * the handling the caller must carry out. Notify events meet the filters first (other camera,
 * multi view, running update, no worker) and only then the choice of handling, so moving a test
 * changes which events survive.
 */
#include "adapter/worker/event_routing.h"

namespace karvotether {

namespace {

bool isFirmwareStatus(uint32_t code) {
    return (code >= 1 && code <= 6) || code == 0x41000015;
}

// Events of a camera that is not the current one that still matter.
bool passesForOtherCamera(uint32_t code) {
    if (isFirmwareStatus(code))
        return true;
    switch (code) {
        case 0x1FF20001:
        case 0x15C00010:
        case 0x08000050:
        case 0x10000043:
        case 0x12000010:
        case 0x0E000020:
        case 0x12800111:
            return true;
        default:
            return false;
    }
}

}  // namespace

NotifyRoute routeNotifyEvent(const NotifyFilterState& state, uint32_t code, const QString& uuid) {
    // An event without a uuid counts as the current camera's here, so this filter lets it through.
    const bool otherCamera = !uuid.isEmpty() && uuid != state.currentUuid;
    if (otherCamera && !passesForOtherCamera(code))
        return NotifyRoute::Drop;
    if (state.multiview && (code == 0x01000010 || code == 0x020001D0))
        return NotifyRoute::Drop;
    // From the camera being updated only its status codes go on: code 3 reaches FirmwareStatus
    // below, while 0x02000070 is dropped. 0x1FF20001 is answered ahead of the worker test, so the
    // stray is reported even when there is no worker.
    if (state.fwupRunning && !uuid.isEmpty() && uuid == state.fwupUuid) {
        if (code == 0x1FF20001)
            return NotifyRoute::FirmwareStray;
        if (!isFirmwareStatus(code))
            return NotifyRoute::Drop;
    }
    if (!state.hasWorker)
        return NotifyRoute::Drop;
    if (isFirmwareStatus(code))
        return NotifyRoute::FirmwareStatus;
    switch (code) {
        case 0x01000010:
            return NotifyRoute::AfInfo;
        case 0x02000070:
        case 0x02000120:
            return NotifyRoute::IfAbsent;
        case 0x10000040:
            return NotifyRoute::ObjectAdded;
        case 0x12000010:
            return uuid != state.currentUuid ? NotifyRoute::AnotherRecInfo : NotifyRoute::Push;
        default:
            return NotifyRoute::Push;
    }
}

PtpipRoute routePtpipEvent(uint32_t id, const char* uuidOfId4, bool fwupRunning,
                           const QString& fwupUuid) {
    // The id is tested first so that the pointer is never read as text for another id. An id 4
    // that fails a later condition is an ordinary disconnect and gets queued below.
    if (id == 4 && fwupRunning && uuidOfId4 != nullptr && uuidOfId4[0] != '\0' &&
        QString::fromLatin1(uuidOfId4) == fwupUuid) {
        return PtpipRoute::FirmwareStray;
    }
    switch (id) {
        case 1:
            return PtpipRoute::FoundDevice;
        case 2:
            return PtpipRoute::TimeoutSearch;
        case 3:
            return PtpipRoute::StopSearch;
        case 4:
            return PtpipRoute::QueueDisconnect;
        case 5:
            return PtpipRoute::AuthenticatePw;
        case 6:
            return PtpipRoute::FoundConnectedDevice;
        default:
            return PtpipRoute::Drop;
    }
}

}  // namespace karvotether
