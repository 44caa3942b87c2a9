// The camera event slots: each re-reads from the camera what its event says has changed, or
// hands the event to file reception, or updates a connected camera's record. Every slot first
// checks that it was called with its own code. They run on the event worker, except
// registerAddEventReceivedNotify, which the notify callback calls on the library's thread.
#include <QThread>

#include <krvptpif.h>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"

namespace karvotether {

// Leaves the calling slot itself, so it fits only void functions whose first parameter is called
// cb_event_type. It stands first in a slot so that a wrong code has no effect at all. The same
// code is written in the dispatch table: if only one of the two is changed, the slot is still
// called but returns without reading anything.
#define KT_OWN_CODE(code)               \
    if (cb_event_type != quint32(code)) \
        return;

// --- forwarders ------------------------------------------------------------------------------

void DeviceAdapter::registerEventIdAfInfo(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x01000010)
    adp_KRV_func_api_GetAFInfo();
}

void DeviceAdapter::registerEventIdPhotoStyle(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000010)
    adp_KRV_func_api_PhotoStyle_GetCapability();
}

void DeviceAdapter::registerEventIdIso(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000020)
    adp_KRV_func_api_ISO_GetCapability();
    // An ISO event refreshes both photo styles too. No result is checked, so a failed ISO read
    // does not keep these two from running.
    adp_KRV_func_api_PhotoStyle_GetCapability();
    adp_KRV_func_api_PhotoStyle2_GetCapability();
}

void DeviceAdapter::registerEventIdShutter(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000030)
    adp_KRV_func_api_SS_Get_Capability();
}

void DeviceAdapter::registerEventIdAperture(quint32 cb_event_type, quint32) {
    // While a zoom runs the event is dropped, not put off: this slot keeps no note of it to repeat
    // the read later.
    KT_OWN_CODE(0x02000040)
    if (d_->zoomRunning.load())
        return;
    adp_KRV_func_api_Aperture_GetCapability();
}

void DeviceAdapter::registerEventIdWhiteBalance(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000050)
    adp_KRV_func_api_WB_GetCapability();
}

void DeviceAdapter::registerEventIdExposure(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000060)
    adp_KRV_func_api_Exposure_GetCapability();
}

void DeviceAdapter::registerEventIdAfConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000070)
    adp_KRV_func_api_AF_Config_GetCapability();
}

void DeviceAdapter::registerEventIdCameraMode(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000080)
    adp_KRV_func_api_CameraMode_GetCapability();
    // The readers are called directly and not through their slots, so the zoomRunning test of
    // registerEventIdAperture does not apply to a mode change.
    adp_KRV_func_api_Aperture_GetCapability();
    adp_KRV_func_api_SS_Get_Capability();
    adp_KRV_func_api_ISO_GetCapability();
    adp_KRV_func_api_Exposure_GetCapability();
}

void DeviceAdapter::registerEventIdStillImageInfo(quint32 cb_event_type, quint32) {
    // Only an exact Ternary_False leads to the second read; another result of the first call
    // counts as enough.
    KT_OWN_CODE(0x020000A0)
    // The information read runs only when the capability read failed.
    if (adp_KRV_func_api_ImageInfo_GetCapability() == Ternary_False)
        adp_KRV_func_api_GetImageInfo();
}

void DeviceAdapter::registerEventIdRecConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020000B0)
    adp_KRV_func_api_RecInfo_Metering_GetCapability();
}

void DeviceAdapter::registerEventIdIntervalConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020000C0)
    adp_KRV_func_api_IntervalInfo_GetCapability();
}

void DeviceAdapter::registerEventIdAfConfig2(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000120)
    adp_KRV_func_api_AFMF_Cfg2_GetCapability();
}

void DeviceAdapter::registerEventIdBurstbracketConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000140)
    adp_KRV_func_api_RecInfo_BurstBracket_GetCapability();
}

void DeviceAdapter::registerEventIdRecPreview(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x02000170)
    adp_KRV_func_api_RecPreview_Cfg_GetCapability();
}

void DeviceAdapter::registerEventIdSelftimerConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020001A0)
    adp_KRV_func_api_RecInfo_SelfTimer_GetCapability();
}

void DeviceAdapter::registerEventId4k6kConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020001C0)
    adp_KRV_func_api_RecInfo_4K6K_GetCapability();
}

void DeviceAdapter::registerEventIdAfFrameDispConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020001D0)
    adp_KRV_func_api_RecInfo_AF_Frame_GetCapability();
    // The small frame costs another camera read, so it is made only while the scope is enabled.
    // The signal below goes out either way, and whether or not the reads succeeded.
    if (d_->capture.afPointScopeEnable.load())
        adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame();
    onGui([this] { Q_EMIT af_frame_info_Changed(); });
}

void DeviceAdapter::registerEventIdAfFrameSmallFrame(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020001D6)
    adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame();
}

void DeviceAdapter::registerEventIdPhotoStyle2(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x020001F0)
    adp_KRV_func_api_PhotoStyle2_GetCapability();
}

void DeviceAdapter::registerEventIdMoiveConfig(quint32 cb_event_type, quint32) {
    // The answer is kept once it is 1. Until then each event asks the camera again, so an earlier
    // failure or refusal is not final.
    KT_OWN_CODE(0x06000010)
    if (d_->movieQualityDisplayState.load() != 1)
        d_->movieQualityDisplayState =
            int(adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display());
    // Exactly one of the two sources fills the quality list: the camera when the state is 1, the
    // built-in data for any other value. This comes before the capability read, so that read runs
    // with the list already refreshed.
    if (d_->movieQualityDisplayState.load() == 1)
        adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List();
    else
        adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data();
    adp_KRV_func_api_Mov_Config_GetCapability();
    adp_KRV_func_api_Aperture_GetCapability();
    adp_KRV_func_api_SS_Get_Capability();
}

void DeviceAdapter::registerEventIdSetupConfig(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x08000010)
    adp_KRV_func_api_SetupCfgInfo_GetCapability();
}

void DeviceAdapter::registerEventIdLvImageQuality(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x0D800010)
    adp_KRV_func_api_LiveView_Str_Get_Recom_Img();
    adp_KRV_func_api_LiveView_Str_Get_Trans_Img();
}

void DeviceAdapter::registerEventIdExpInShot(quint32 cb_event_type, quint32) {
    // A running zoom drops the whole event here, including the shutter and ISO reads.
    KT_OWN_CODE(0x12000020)
    if (d_->zoomRunning.load())
        return;
    adp_KRV_func_api_Aperture_GetCapability();
    adp_KRV_func_api_SS_Get_Capability();
    // A stored ISO of -1 selects the automatic ISO read; a stored 400, for example, goes to the
    // capability read instead.
    if (d_->capture.iso.load() == -1)
        adp_KRV_func_api_ExpInShot_GetAutoISO();
    else
        adp_KRV_func_api_ISO_GetCapability();
}

void DeviceAdapter::registerEventIdLiveViewComposite(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x12000070)
    adp_KRV_func_api_Get_Lv_Composite_Info();
}

void DeviceAdapter::registerEventIdWbsetFailed(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x12800042)
    adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ();
}

void DeviceAdapter::registerEventIdNotifyError(quint32 cb_event_type, quint32,
                                               const QString& device_uuid) {
    // The uuid is passed on so that the error is read from the camera that reported it, which need
    // not be the current one.
    KT_OWN_CODE(0x15C00010)
    adp_KRV_func_api_GetSetupInfoError(device_uuid);
}

void DeviceAdapter::registerEventIdRecMonitorInfo(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x16000010)
    adp_KRV_func_api_GetBatteryInfo();
}

// --- recording information -------------------------------------------------------------------

void DeviceAdapter::registerEventIdRecInfo(quint32 cb_event_type, quint32) {
    KT_OWN_CODE(0x12000010)
    adp_KRV_func_api_GetBatteryInfo();
    adp_KRV_func_api_Get_Rec_Info();
    // Uuid and status are taken once, after the two reads above, so that they include what those
    // reads stored. The record and the signal below then speak of the same camera and the same
    // status, even if the current camera changes meanwhile.
    const QString uuid = currentUuid();
    const int status = d_->cameraStatus.load();
    bool changedBits = false;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.find(uuid);
        // A camera may have left the map by now; then nothing is updated and no signal is sent.
        if (it == d_->connectedCameras.end())
            return;
        const quint32 before = it->tetherModeStatus;
        if (isBusyCameraStatus(status)) {
            it->tetherModeStatus |= kTetherBusy;
        } else {
            // Clears the busy bit alone and keeps the other bits of the word.
            it->tetherModeStatus &= ~kTetherBusy;
            // In this branch the word can differ only if the busy bit was set before, so this is
            // the step from busy to idle. A second idle event finds the bit already clear and
            // neither renews the stamp nor posts another request.
            if (it->tetherModeStatus != before) {
                liveViewModeStamp_ = monotonicNs();
                if (d_->isMultiviewMode.load())
                    postRequest(request::kGetAFInfo);
            }
        }
        changedBits = it->tetherModeStatus != before;
    }
    // The signal is sent after the map's lock is released, and only when the bit flipped: busy
    // followed by busy stays silent.
    if (changedBits)
        onGui([this, status, uuid] { Q_EMIT anotherCameraStatusChanged(status, uuid); });
}

// The counterpart of registerEventIdRecInfo for a camera named by its uuid: the status is asked
// from that camera instead of being taken from the shared cameraStatus.
void DeviceAdapter::registerEventIdRecInfoAnother(quint32 cb_event_type, quint32,
                                                  const QString& device_uuid) {
    KT_OWN_CODE(request::kRecInfoAnother)
    uint16_t status = 0;
    // The camera is asked before the map is locked, so this slot does not hold the map during a
    // slow answer. The record can disappear in between, which is why it is looked up only
    // afterwards and may be missing.
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_GetCameraStatus(&status, uuid8, nullptr);
    });
    // Without a valid answer status still holds its initial 0, which must not reach the record.
    if (ok != 1)
        return;
    bool changedBits = false;
    bool changedStatus = false;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        auto it = d_->connectedCameras.find(device_uuid);
        if (it == d_->connectedCameras.end())
            return;
        const qint16 oldStatus = it->cameraStatus;
        const quint32 oldBits = it->tetherModeStatus;
        // The record keeps the status signed while the busy test and the signal use the unsigned
        // value: 0x8001 is stored as -32767 but signalled as 32769. The comparison below is
        // between two stored values, so it is not misled by this.
        it->cameraStatus = qint16(status);
        if (isBusyCameraStatus(status))
            it->tetherModeStatus |= kTetherBusy;
        else
            it->tetherModeStatus &= ~kTetherBusy;
        // The two changes are tracked apart. Going from one busy status to another alters the
        // status but not the bit, so the selected camera is refreshed and no signal is sent.
        changedBits = it->tetherModeStatus != oldBits;
        changedStatus = it->cameraStatus != oldStatus;
    }
    if (changedBits) {
        const int value = status;
        onGui(
            [this, value, device_uuid] { Q_EMIT anotherCameraStatusChanged(value, device_uuid); });
    }
    if (changedStatus)
        updateLiveviewSelectCamera();
}

// --- objects and 4K/6K -----------------------------------------------------------------------

void DeviceAdapter::registerEventIdObjectAdd(quint32 cb_event_type, quint32 cb_event_param,
                                             const QString&) {
    // With several cameras addressed, or the all-cameras button on, the new object is left alone
    // and the copy is not told about it.
    KT_OWN_CODE(0x10000040)
    if (getSendCmdDevNum() > 1 || d_->btnAllCameraStatus.load() == 1)
        return;
    // The receiver may not exist, so the pointer is tested before each use; without one the event
    // is dropped.
    if (ObjectCopy* copy = globalObjectCopy())
        copy->onObjectAdded(cb_event_param);
}

void DeviceAdapter::registerEventIdObjectReqTransfer(quint32 cb_event_type, quint32 cb_event_param,
                                                     const QString& device_uuid) {
    // Unlike an added object, a requested transfer is passed on however many cameras are
    // addressed, together with the uuid that tells which one is asking.
    KT_OWN_CODE(0x10000043)
    if (ObjectCopy* copy = globalObjectCopy())
        copy->onObjectTransferRequested(cb_event_param, device_uuid);
}

void DeviceAdapter::registerAddEventReceivedNotify(quint32 cb_event_type, quint32, const QString&) {
    KT_OWN_CODE(0x10000040)
    // Called on the library's thread while the library holds its event lock; the camera count
    // needs cameraMapMutex, which the connect paths hold while they call the library, so the
    // decision is taken on the GUI thread.
    onGui([this] {
        // The values are read when the GUI thread runs this, not when the event arrived, so a
        // change made in between counts.
        const int target = d_->fileTarget.load();
        if (target != FLTG_PcAndCamera && target != FLTG_PcOnly)
            return;
        // Clearing the ticks also decides the rest: with 5 ticks and the button on they become 0,
        // both tests below fail and no signal is sent.
        if (d_->movieRecTicks.load() > 0 && d_->btnAllCameraStatus.load() == 1)
            d_->movieRecTicks = 0;
        if (getSendCmdDevNum() > 1 && d_->movieRecTicks.load() > 0) {
            d_->movieRecTicks = 0;
            return;
        }
        // The ticks are left as they are, so a further object event can raise the signal again
        // until something else clears them.
        if (d_->movieRecTicks.load() > 0)
            Q_EMIT objectAddEventReceivedNotify();
    });
}

void DeviceAdapter::registerEventId4K6KReady(quint32 cb_event_type, quint32 cb_event_param,
                                             const QString& device_uuid) {
    KT_OWN_CODE(0x12800111)
    if (d_->btnAllCameraStatus.load() == 1 || getSendCmdDevNum() > 1) {
        // Every camera keeps its own frames: tell the reporting one to cancel the transfer.
        KRV_STRUCT_REC_CTRL ctrl;
        // Zeroed first, so that the fields not set here reach the library as 0 instead of stack
        // contents.
        std::memset(&ctrl, 0, sizeof ctrl);
        ctrl.code = 0x030000B2;
        callCamera(device_uuid, [&](const char* uuid8) {
            return KRV_func_api_Rec_Ctrl_4K6K(&ctrl, uuid8, nullptr);
        });
        // The cancel does not depend on the file target, which is tested only after this return.
        // Its result is ignored, so a failed cancel is not repeated here.
        return;
    }
    const int target = d_->fileTarget.load();
    if (target != FLTG_PcAndCamera && target != FLTG_PcOnly)
        return;
    if (ObjectCopy* copy = globalObjectCopy())
        copy->on4K6KReady(cb_event_param);
}

void DeviceAdapter::registerEventId4K6KStop(quint32 cb_event_type, quint32 cb_event_param) {
    // The wait blocks the event worker, so later items of the queue are delayed by the same 300
    // ms.
    KT_OWN_CODE(0x12800113)
    // A LAN camera's last frames are still on their way.
    if (d_->capture.connectionType.newest() == 1)
        QThread::msleep(300);
    if (ObjectCopy* copy = globalObjectCopy())
        copy->on4K6KStop(cb_event_param);
}

void DeviceAdapter::registerEventIdFrameDataTransferRead(quint32 cb_event_type,
                                                         quint32 cb_event_param, const QString&) {
    KT_OWN_CODE(0x1FF10000)
    const int target = d_->fileTarget.load();
    // Frame data reaches the copy only under the two PC targets and with no more than one camera
    // addressed. Otherwise the event ends here without a reply to the camera.
    if (target != FLTG_PcAndCamera && target != FLTG_PcOnly)
        return;
    if (getSendCmdDevNum() > 1)
        return;
    if (ObjectCopy* copy = globalObjectCopy())
        copy->on4K6KFrameData(cb_event_param);
}

// --- power saving ----------------------------------------------------------------------------

void DeviceAdapter::registerEventIdPowerSavingInfo(quint32 cb_event_type, quint32) {
    // The event brings no uuid, so every connected camera that supports power saving is asked
    // again, not just the current one.
    KT_OWN_CODE(0x08000050)
    const QString current = currentUuid();
    bool listChanged = false;
    // Stays -1 when the current camera is missing, lacks support, fails to answer or is between
    // modes; the last step is then skipped.
    int currentMode = -1;
    {
        // Lock order: the map, then each camera's mutex around its read.
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        for (auto it = d_->connectedCameras.begin(); it != d_->connectedCameras.end(); ++it) {
            if (!it->supportsPowerSaving)
                continue;
            int mode = -1;
            const uint8_t ok = callCamera(it.key(), [&](const char* uuid8) {
                return KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(&mode, uuid8, nullptr);
            });
            // 2 is the camera switching between the two; it decides nothing.
            if (ok != 1 || (mode != PwTether_OFF && mode != PwTether_ON))
                continue;
            // The record holds a bool, so the mode is reduced to on or off before it is compared.
            // One camera that differs is enough to announce the list.
            if (it->powerMode != (mode == PwTether_ON)) {
                it->powerMode = mode == PwTether_ON;
                listChanged = true;
            }
            // Noted even if the record did not change, because the shown mode is a separate value
            // and may still be behind.
            if (it.key() == current)
                currentMode = mode;
        }
    }
    // Runs after the map is released, and once for the whole list however many cameras changed.
    if (listChanged) {
        onGui([this] { Q_EMIT cameraListChanged(); });
        updateLiveviewSelectCamera();
    }
    // The order of the two tests matters: -1 must never be stored as a mode. The second signal
    // follows only when storeShown returns true.
    if (currentMode != -1 && storeShown(d_->capture.pwTetherConnectMode, currentMode,
                                        &DeviceAdapter::pwTetherConnectModeChanged)) {
        onGui([this, currentMode] { Q_EMIT initSetupTetherModeChanged(currentMode); });
    }
}

// --- published, doing nothing ----------------------------------------------------------------

void DeviceAdapter::registerEventIdGpsInfo(quint32, quint32) {}
// These slots ignore their arguments and skip the code check, as they have nothing to protect. The
// hand-written rows of the dispatch table name none of them, so filling in a body also calls for a
// row there.
void DeviceAdapter::registerEventIdRecDispConfig(quint32, quint32) {}
void DeviceAdapter::registerEventIdDataProg(quint32, quint32) {}
void DeviceAdapter::registerEventId4K6KCfg(quint32, quint32) {}
void DeviceAdapter::registerEventId4K6KStart(quint32, quint32) {}
void DeviceAdapter::registerEventIdErrComTimeOut(quint32, quint32) {}

#undef KT_OWN_CODE

}  // namespace karvotether
