// The camera commands of capture control: shutter release, 6K/4K burst, movie recording, focus
// drive, zoom, AF/AE, AF area, MF assist, live-view magnification and the camera menu. Each
// sends one recording-control record, built fresh for every call, to the current camera and,
// for the mirrored ones, to the cameras that follow it. The members the main window and the
// live-view window call run synchronously on the GUI thread: they are short while the camera
// answers and bounded by the library's time limits when it does not, and waiting in a local
// event loop instead would let a second click re-enter the capture flags of the main window.
#include <QThread>

#include <krvptpif.h>

#include <cstring>
#include <initializer_list>

#include "adapter/state/command_members.inc"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
KRV_STRUCT_REC_CTRL recCtrlRecord(quint32 code, std::initializer_list<quint32> params) {
    KRV_STRUCT_REC_CTRL record;
    std::memset(&record, 0, sizeof record);
    record.code = code;
    record.count = uint16_t(params.size());
    int i = 0;
    for (quint32 p : params)
        record.params[i++] = p;
    return record;
}
}  // namespace

Ternary DeviceAdapter::recCtrlCommand(const char* member, RecCtrlExport send, quint32 code,
                                      std::initializer_list<quint32> params, bool mirrored,
                                      bool noCard, Ternary (DeviceAdapter::*recovery)(),
                                      CommandFailure failure) {
    trace(member);
    const KRV_STRUCT_REC_CTRL record = recCtrlRecord(code, params);
    const QString uuid = currentUuid();
    auto call = [&](const char* u) { return send(&record, u, nullptr); };
    const uint8_t result = callCamera(uuid, call);
    if (mirrored)
        mirrorCall(uuid, call);
    return commandResult(result, noCard, recovery, failure);
}

Ternary DeviceAdapter::commandResult(uint8_t result, bool noCard,
                                     Ternary (DeviceAdapter::*recovery)(), CommandFailure failure) {
    if (result == 1)
        return Ternary_True;
    if (result == 2 && noCard) {
        // The stop goes to the current camera and, by its own mirroring, to the followers;
        // the notice comes after it.
        if (recovery != nullptr)
            (this->*recovery)();
        onGui([this] { Q_EMIT memoryCardNothingNotify(); });
        return Ternary_False;
    }
    if (failure == CommandFailure::SettingError)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    else if (failure == CommandFailure::MfAssistStartError)
        onGui([this] { Q_EMIT mfAssistStartErrorNotify(); });
    return Ternary_False;
}

quint32 DeviceAdapter::pinX() const {
    return quint32(d_->capture.afFrame_pos_pin_X.load());
}
quint32 DeviceAdapter::pinY() const {
    return quint32(d_->capture.afFrame_pos_pin_Y.load());
}
quint32 DeviceAdapter::mfX() const {
    return quint32(d_->capture.mfFrame_pos_X.load());
}
quint32 DeviceAdapter::mfY() const {
    return quint32(d_->capture.mfFrame_pos_Y.load());
}
quint32 DeviceAdapter::lvMagX() const {
    return quint32(d_->capture.lvMag_pos_X.load());
}
quint32 DeviceAdapter::lvMagY() const {
    return quint32(d_->capture.lvMag_pos_Y.load());
}
quint32 DeviceAdapter::pinpointFlag() const {
    return d_->capture.pinpointMode.load() == 1 ? 1u : 0u;  // PINPM_Pinp
}

#define KT_NO_CARD_NONE false, nullptr
#define KT_NO_CARD_NOTIFY true, nullptr
#define KT_NO_CARD_THEN(member) true, &DeviceAdapter::member
#define KT_COMMAND_BODY(member, parameters, exportName, code, recordParams, mirrored, noCard,   \
                        failure)                                                                \
    Ternary DeviceAdapter::member parameters {                                                  \
        return recCtrlCommand(#member, &::exportName, code, {KT_EXPAND recordParams}, mirrored, \
                              noCard, CommandFailure::failure);                                 \
    }
KT_COMMAND_MEMBERS(KT_COMMAND_BODY)
#undef KT_COMMAND_BODY

// --- commands with steps of their own --------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_4K6K(KRV_STRUCT_REC_CTRL* record) {
    trace("adp_KRV_func_api_Rec_Ctrl_4K6K");
    if (record == nullptr)
        return Ternary_False;
    const QString uuid = currentUuid();
    auto call = [&](const char* u) { return KRV_func_api_Rec_Ctrl_4K6K(record, u, nullptr); };
    const uint8_t result = callCamera(uuid, call);
    mirrorCall(uuid, call);
    return result != 0 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_MoveRec_Ctrl_Start() {
    trace("adp_KRV_func_api_MoveRec_Ctrl_Start");
    const QString uuid = currentUuid();
    auto call = [&](const char* u) { return KRV_func_api_MoveRec_Ctrl_Start(u, nullptr); };
    const uint8_t result = callCamera(uuid, call);
    mirrorCall(uuid, call);
    return commandResult(result, true, &DeviceAdapter::adp_KRV_func_api_MoveRec_Ctrl_Stop,
                         CommandFailure::SettingError);
}

Ternary DeviceAdapter::adp_KRV_func_api_MoveRec_Ctrl_Stop() {
    trace("adp_KRV_func_api_MoveRec_Ctrl_Stop");
    const QString uuid = currentUuid();
    auto call = [&](const char* u) { return KRV_func_api_MoveRec_Ctrl_Stop(1, u, nullptr); };
    const uint8_t result = callCamera(uuid, call);
    mirrorCall(uuid, call);
    return result == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_MF_Assist_END_REQ() {
    // The camera needs a moment after the last assist move before it takes the end.
    QThread::msleep(50);
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_MF_Assist_END_REQ",
                          &KRV_func_api_Rec_Ctrl_MF_Assist, 0x03000054, {}, false, false, nullptr,
                          CommandFailure::Silent);
}

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(const QString& device_uuid) {
    trace("adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu");
    const QString uuid = device_uuid.isEmpty() ? currentUuid() : device_uuid;
    const KRV_STRUCT_REC_CTRL record = recCtrlRecord(0x09000022, {});
    const uint8_t result = callCamera(
        uuid, [&](const char* u) { return KRV_func_api_Rec_Ctrl_Menu(&record, u, nullptr); });
    return result == 1 ? Ternary_True : Ternary_False;
}

namespace {
// The camera's touch grid; the vertical bound is left to the camera.
bool onTouchGrid(int posX, int posY) {
    return posX >= 0 && posX <= 999 && posY >= 0;
}
}  // namespace

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(int posX, int posY) {
    if (!onTouchGrid(posX, posY))
        return Ternary_False;
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu",
                          &KRV_func_api_Rec_Ctrl_Menu, 0x09000023, {quint32(posX), quint32(posY)},
                          false, false, nullptr, CommandFailure::Silent);
}

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(int posX, int posY) {
    if (!onTouchGrid(posX, posY))
        return Ternary_False;
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu",
                          &KRV_func_api_Rec_Ctrl_Menu, 0x09000024, {quint32(posX), quint32(posY)},
                          false, false, nullptr, CommandFailure::Silent);
}

// --- the power-zoom lens ---------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_LensZoomInfo_GetCapability() {
    trace("adp_KRV_func_api_LensZoomInfo_GetCapability");
    KRV_STRUCT_LENSZOOM_CAPA capa;
    std::memset(&capa, 0, sizeof capa);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_LensZoomInfo_GetCapability(&capa, u, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // Kept as the last record of the current camera; nothing in the QML reads it.
    publishGroup(d_->capture.lensZoomRecord, capa, [] {});
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_LensZoom_Get_Info() {
    trace("adp_KRV_func_api_LensZoom_Get_Info");
    KRV_STRUCT_LENSZOOM_INFO info;
    std::memset(&info, 0, sizeof info);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_LensZoom_Get_Info(&info, 0x120100A0, u, nullptr);
    });
    if (ok != 1) {
        // Only what was set is cleared, so only those signal.
        setZoomLensCtrlEnable(false);
        setZoomLensTele(0);
        setZoomLensWide(0);
        setZoomLensLen(0);
        return Ternary_False;
    }
    setZoomLensCtrlEnable(info.item[4].value == 1);
    setZoomLensTele(info.item[1].value);
    setZoomLensWide(info.item[2].value);
    setZoomLensLen(info.item[0].value);
    return Ternary_True;
}

}  // namespace karvotether
