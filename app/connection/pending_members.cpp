// Members of search, connection, loss, passwords, switching and the firmware-update run that
// the worker, the callbacks or the QML already reach. They come with the next issue of the
// camera connection; until then they do nothing and answer Ternary_False.
#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"

namespace karvotether {

// Lines of this group leave their parameters unnamed and their bodies empty, so null pointers and
// any id are accepted, and the caller gets no sign that nothing was done.
void DeviceAdapter::registerEventIdDeviceStray(quint32, quint32, const QString&) {}
void DeviceAdapter::registerEventPtpipFoundDeviceProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventPtpipTimeoutSearchProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventPtpipStopSearchProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventPtpipDisconnectProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventPtpipAuthenticatePwProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventPtpipFoundConnectedDeviceProc(quint32, void*, void*) {}
void DeviceAdapter::registerEventFWUPStatusProc(quint32, quint32) {}

// The argument goes unread, so every value gets the same answer, which says nothing about whether
// such a device exists.
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_Select_Device(int) {
    return Ternary_False;
}
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_Search_Camera_List(bool) {
    return Ternary_False;
}
// Unlike its neighbours this one does work: it posts kSearchCameraList with 0 and hands back what
// postRequestIfAbsent answers, so the result speaks of the request and not of any camera found.
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_Search_Camera_List_start() {
    return postRequestIfAbsent(request::kSearchCameraList, 0);
}
DeviceAdapter::Ternary DeviceAdapter::searchAddedDevice() {
    return Ternary_False;
}
DeviceAdapter::Ternary DeviceAdapter::connectEnableDevice() {
    return Ternary_False;
}
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_FirmwareUpdate() {
    return Ternary_False;
}
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_FirmwareUpdate_start(const QString&,
                                                                            const QString&, bool) {
    return Ternary_False;
}
DeviceAdapter::Ternary DeviceAdapter::adp_KRV_func_api_GetSetupInfoError(const QString&) {
    return Ternary_False;
}
void DeviceAdapter::ptpip_enhance_security_load_pw_list() {}
void DeviceAdapter::ptpip_enhance_security_show_input_password_dialog() {}
void DeviceAdapter::ptpip_enhance_security_active_password_dialog() {}
// Answers from the lanCameraSeen flag instead of asking the camera, so the result is as fresh as
// the last write to that flag and may be outdated once returned.
bool DeviceAdapter::ptpip_camera_is_connect_by_lan_wifi() {
    return d_->lanCameraSeen.load();
}

}  // namespace karvotether
