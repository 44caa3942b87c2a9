/*
 * Bridges the ObjectAccess interface to the global DeviceAdapter, so code that holds only the
 * interface can read camera objects and settings. The object holds no state: each call fetches the
 * adapter pointer afresh and falls back to a neutral result when it is null. Calls that can fail
 * go through one helper that folds the adapter's Ternary into a bool, while the camera-list calls
 * go to the adapter directly after an empty uuid is replaced by the selected camera's. Results
 * come back through out parameters, which mean something only when the call returned true.
 */
#include "liveview/object_access.h"

#include <cstring>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"

namespace karvotether {
namespace {

using DA = DeviceAdapter;

// These values cross the interface as plain ints with no translation, as in cardStatus(), so both
// sides must agree on the numbers. A mismatch stops the build here instead of misreading a result
// at run time.
static_assert(ObjectAccess::kCardsNormal == DA::STOC_Normal);
static_assert(ObjectAccess::kCopyJpeg == DA::CM_JPEG && ObjectAccess::kCopyRaw == DA::CM_RAW &&
              ObjectAccess::kCopyHlg == DA::CM_HLG && ObjectAccess::kCopyHeif == DA::CM_HEIF);

class AdapterObjectAccess : public ObjectAccess {
public:
    // Runs f on the adapter and reports success only for Ternary_True; a null adapter or any other
    // Ternary value gives false. f is not run at all without an adapter, so out parameters then
    // keep the caller's values.
    template <typename F>
    static bool with(F&& f) {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr && f(*a) == DA::Ternary_True;
    }

    bool formatType(quint32 h, quint32* kind, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_Get_Object_FormatType(h, kind, uuid); });
    }
    bool associatType(quint32 h, quint32* type, const QString& uuid) override {
        return with(
            [&](DA& a) { return a.adp_KRV_func_api_Get_Object_AssociatType(h, type, uuid); });
    }
    bool associatDesc(quint32 h, quint32* desc, const QString& uuid) override {
        return with(
            [&](DA& a) { return a.adp_KRV_func_api_Get_Object_AssociatDesc(h, desc, uuid); });
    }
    bool dataSize(quint32 h, quint64* size, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_Get_Object_DataSize(h, size, uuid); });
    }
    // Reads into a fixed-size struct and converts its bytes as Latin-1, one character per byte. On
    // failure it returns before the assignment, so *name keeps its old value.
    bool fileName(quint32 h, QString* name, const QString& uuid) override {
        KRV_STRUCT_PTP_ARRAY_STRING text;
        std::memset(&text, 0, sizeof text);
        if (!with([&](DA& a) { return a.adp_KRV_func_api_Get_Object_FileName(h, &text, uuid); }))
            return false;
        // Forces an end marker in case the name fills the whole array; the last byte is given up
        // for it. With a 4-byte array holding "ABCD", the result would be "ABC".
        text.text[sizeof text.text - 1] = '\0';
        *name = QString::fromLatin1(text.text, int(qstrnlen(text.text, sizeof text.text)));
        return true;
    }
    bool getObject(quint32 h, uint8_t* buffer, quint32 size, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_Get_Object(h, buffer, size, uuid); });
    }
    bool getPartial(quint32 h, uint8_t* buffer, quint32 offset, quint32 size,
                    const QString& uuid) override {
        return with([&](DA& a) {
            return a.adp_KRV_func_api_Get_Partial_Object(h, buffer, offset, size, uuid);
        });
    }
    bool getPartialEx(quint32 h, uint8_t* buffer, quint64 offset, quint32 size,
                      const QString& uuid) override {
        return with([&](DA& a) {
            return a.adp_KRV_func_api_Get_Partial_ObjectEx(h, buffer, offset, size, uuid);
        });
    }
    bool skipTransfer(quint32 h, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_Skip_Object_Transfer(h, uuid); });
    }
    bool cardStatus(int* status, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_GetStatusOfCards(status, uuid); });
    }
    // Translates the adapter's coding into FLTG values: 2 gives FLTG_PcOnly, 1 gives
    // FLTG_PcAndCamera, and 0 or any other number falls through to FLTG_CameraOnly. If the read
    // fails, *target is left alone rather than set to that default.
    bool setupFilesTarget(int* target, const QString& uuid) override {
        // The adapter hands it out in the store-location coding.
        int location = 0;
        if (!with([&](DA& a) {
                return a.adp_KRV_func_api_SetupFilesConfig_Get_Target(&location, uuid);
            }))
            return false;
        *target = location == 2 ? DA::FLTG_PcOnly
                  : location == 1 ? DA::FLTG_PcAndCamera
                                  : DA::FLTG_CameraOnly;
        return true;
    }
    bool imageQuality(int* quality, const QString& uuid) override {
        return with(
            [&](DA& a) { return a.adp_KRV_func_api_ImageInfo_Get_ImageQuality(quality, uuid); });
    }
    bool hlgConfig(int* type, const QString& uuid) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_RecInfo_HLG_Get_Cfg(type, uuid); });
    }
    bool driveMode(int* mode, const QString& uuid) override {
        return with(
            [&](DA& a) { return a.adp_KRV_func_api_CameraMode_Get_DriveMode(mode, uuid); });
    }
    int pcCopyMask(const QString& uuid) override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->pcCopyMask(uuid) : 0;
    }
    int currentFileTarget() override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->fileTarget() : -1;
    }
    // Without an adapter the result is a default-constructed ReceptionCamera. An empty uuid means
    // the selected camera, whose serial comes from a separate call rather than the display-list
    // lookup used for a named one.
    ReceptionCamera camera(const QString& uuid) override {
        ReceptionCamera c;
        DeviceAdapter* a = globalDeviceAdapter();
        if (a == nullptr)
            return c;
        if (uuid.isEmpty()) {
            c.uuid = a->camera_list_get_selected_camera_uuid();
            c.serial = a->camCurrentSelectedSerialNo();
        } else {
            c.uuid = uuid;
            c.serial = a->camera_list_get_camera_serialNo_DisplayList(uuid);
        }
        // Both lookups use c.uuid, not the argument, because the argument may be empty while
        // c.uuid has already been resolved.
        c.individualId = a->camera_list_get_camera_individual_id(c.uuid);
        c.modelName = a->camera_list_get_camera_modelName(c.uuid);
        return c;
    }
    int objAssociatDesc(const QString& uuid) override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->camera_list_get_objAssociatDesc(resolve(*a, uuid)) : 0;
    }
    void setObjAssociatDesc(const QString& uuid, int desc) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->camera_list_set_objAssociatDesc(resolve(*a, uuid), desc);
    }
    // Returns -1 when there is no adapter, unlike objAssociatDesc(), which returns 0 in that case.
    // The matching setters silently drop the value then.
    int objCopyFileNumber(const QString& uuid) override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->camera_list_get_objCopyFileNumber(resolve(*a, uuid)) : -1;
    }
    void setObjCopyFileNumber(const QString& uuid, int number) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->camera_list_set_objCopyFileNumber(resolve(*a, uuid), number);
    }
    void setPcSavedFilePath(const QString& path) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->setPcSavedFilePath(path);
    }
    bool recCtrl4K6K(quint32 code) override {
        // Only code is filled in, so the struct is cleared first to keep stack garbage in its
        // other fields from reaching the adapter.
        KRV_STRUCT_REC_CTRL ctrl;
        std::memset(&ctrl, 0, sizeof ctrl);
        ctrl.code = code;
        return with([&](DA& a) { return a.adp_KRV_func_api_Rec_Ctrl_4K6K(&ctrl); });
    }
    bool eventTag(quint32* value, quint32 tag) override {
        return with([&](DA& a) { return a.adp_KRV_func_api_GetEventTag(value, tag); });
    }
    bool streamFrame(uint8_t* buffer, quint32* size) override {
        return with([&](DA& a) {
            return a.adp_KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(buffer, size);
        });
    }

private:
    // Needed for the camera_list calls here. The adp_KRV calls that take a uuid get it unresolved,
    // since DeviceAdapter::cameraOrCurrent() replaces an empty one there.
    static QString resolve(DeviceAdapter& a, const QString& uuid) {
        return uuid.isEmpty() ? a.camera_list_get_selected_camera_uuid() : uuid;
    }
};

}  // namespace

std::shared_ptr<ObjectAccess> makeAdapterObjectAccess() {
    return std::make_shared<AdapterObjectAccess>();
}

}  // namespace karvotether
