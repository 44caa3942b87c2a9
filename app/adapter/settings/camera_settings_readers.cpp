// The per-camera getters of the picture and setup settings that the connection and the PC copy
// mask read (file target, image quality, HLG type, tether connect mode, card status), and the HLG
// members of the current camera.
#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// An empty uuid means the current camera.
QString cameraOf(const DeviceAdapter& adapter, const QString& uuid) {
    return uuid.isEmpty() ? adapter.currentUuid() : uuid;
}

}  // namespace

// Reads the camera's raw quality and converts it to a table index. With out given, the index goes
// only to the caller and the stored setting stays as it was. With a null out, it goes to
// setImgInfoQualityValue instead. A failed read touches neither.
Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Get_ImageQuality(int* out,
                                                                   const QString& device_uuid) {
    trace("adp_KRV_func_api_ImageInfo_Get_ImageQuality");
    int quality = 0;
    const uint8_t ok = callCamera(cameraOf(*this, device_uuid), [&](const char* uuid) {
        return KRV_func_api_ImageInfo_Get_ImageQuality(&quality, uuid, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    const int index = tables::toIndex(tables::kImgInfoQuality, quint32(quality));
    if (out != nullptr)
        *out = index;
    else
        setImgInfoQualityValue(index);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_HLG_Get_Cfg(int* out, const QString& device_uuid) {
    trace("adp_KRV_func_api_RecInfo_HLG_Get_Cfg");
    int type = 0;
    const uint8_t ok = callCamera(cameraOf(*this, device_uuid), [&](const char* uuid) {
        return KRV_func_api_RecInfo_HLG_Get_Cfg(&type, uuid, nullptr);
    });
    if (ok == 1 && out != nullptr)
        *out = type;
    // True whatever the camera answered; a failed read leaves out as it was.
    return Ternary_True;
}

// Reduces the slot states to one status. A count of 0 wins over anything in states. Otherwise one
// slot with state 1 is enough for STOC_Normal, and only without such a slot does the first slot
// decide. With count 2, states {3, 1, 0, ...} give STOC_Normal, while {3, 2, 0, ...} give
// STOC_Error.
int DeviceAdapter::cardStatusFromSlots(int count, const uint16_t states[16]) {
    if (count == 0)
        return STOC_Nocard;
    // All 16 entries are searched whatever count says, so states must have that many readable
    // elements.
    for (int i = 0; i < 16; ++i) {
        if (states[i] == 1)
            return STOC_Normal;
    }
    switch (states[0]) {
        case 0:
            return STOC_Nocard;
        case 2:
            return STOC_Protected;
        case 3:
            return STOC_Error;
        default:
            return STOC_Undef;
    }
}

Ternary DeviceAdapter::adp_KRV_func_api_GetStatusOfCards(int* out, const QString& device_uuid) {
    trace("adp_KRV_func_api_GetStatusOfCards");
    KRV_STRUCT_CARD_STATUS record;
    // Cleared first, so a field the library leaves unfilled reads as 0, which cardStatusFromSlots
    // takes as no card.
    std::memset(&record, 0, sizeof record);
    const uint8_t ok = callCamera(cameraOf(*this, device_uuid), [&](const char* uuid) {
        return KRV_func_api_GetStatusOfCards(&record, uuid, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    const int status = cardStatusFromSlots(record.count, record.status);
    if (out != nullptr) {
        *out = status;
        return Ternary_True;
    }
    // The exchange stores and compares in one step, so when two threads read the same new status
    // only one of them signals it and updates the copy mask. An unchanged status does neither.
    if (d_->statusOfCards.exchange(status) != status) {
        onGui([this] { Q_EMIT statusOfCardsChanged(); });
        updateCopyPcMask();
    }
    return Ternary_True;
}

// Refreshes the stored status of the current camera: the null out selects the storing branch and
// the empty uuid the current camera.
Ternary DeviceAdapter::adp_KRV_func_api_GetStatusOfCards() {
    return adp_KRV_func_api_GetStatusOfCards(nullptr, QString());
}

Ternary DeviceAdapter::adp_KRV_func_api_GetStatusOfCards_Start() {
    return postRequest(request::kGetStatusOfCards);
}

// --- HLG -------------------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_HLG_Set_Cfg_Start(int value, const QString& device_uuid) {
    return postRequest(request::kHlgSetCfg, value, device_uuid);
}

// Only posts the request. The stored type is not changed here, so pscHlgShootingType() may still
// give the old value right after this call.
void DeviceAdapter::setPscHlgShootingType(int value) {
    if (value != d_->pscHlgShootingType.load())
        postRequest(request::kHlgSetCfg, value);
}

// Posts without comparing, because the stored type is the current camera's and says nothing about
// another one.
void DeviceAdapter::setPscHlgShootingTypeByUUID(const QString& device_uuid, int value) {
    postRequest(request::kHlgSetCfg, value, device_uuid);
}

bool DeviceAdapter::pscSupportHLG() const {
    return d_->pscSupportHLG.load();
}

void DeviceAdapter::setPscSupportHLG(bool value) {
    if (d_->pscSupportHLG.exchange(value) != value)
        Q_EMIT pscSupportHLGChanged(value);
}

bool DeviceAdapter::pscEnableHLG() const {
    return d_->pscEnableHLG.load();
}

int DeviceAdapter::pscHlgShootingType() const {
    return d_->pscHlgShootingType.load();
}

}  // namespace karvotether
