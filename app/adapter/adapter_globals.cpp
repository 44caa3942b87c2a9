/*
 * Holds the process-wide camera-adapter and flash-adapter pointers in atomics and forwards
 * requests from the shell and live view to whichever camera adapter is published. The two link
 * objects keep no adapter of their own: a call loads the pointer afresh and falls back to a
 * neutral answer, or does nothing, when it is null. Publishing a camera adapter stores the pointer
 * and then hands out both links; publishing null withdraws them. Nothing is owned here, so
 * replacing a pointer deletes nothing.
 */
#include "adapter/adapter_globals.h"

#include <atomic>

#include "adapter/device_adapter.h"
#include "liveview/live_view_link.h"
#include "liveview/liveview_globals.h"
#include "shell/camera_link.h"
#include "shell/globals.h"

namespace karvotether {

namespace {

std::atomic<DeviceAdapter*> gDeviceAdapter{nullptr};
std::atomic<FlashAdapter*> gFlashAdapter{nullptr};

// The shell's view of the published adapter.
class AdapterCameraLink final : public CameraLink {
public:
    void setMessageShown(bool shown) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->setMsgDisplayed(shown);
    }
    bool saveSettingsFile(const QString& uuid, const QString& path) override {
        // The pointer is loaded once into a local, so the null test and the call use the same
        // adapter even if another thread republishes in between. False means either no adapter or
        // a save that did not give Ternary_True.
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr && a->setup_file_config_setting_save_setting(uuid, path) ==
                                   DeviceAdapter::Ternary_True;
    }
    bool restoreSettingsFile(const QString& uuid, const QString& path) override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr && a->setup_file_config_setting_restore_setting(uuid, path) ==
                                   DeviceAdapter::Ternary_True;
    }
    QString currentSerialNo() const override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->camCurrentSelectedSerialNo() : QString();
    }
    void setFileTarget(int storeLocation) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->setFileTarget(storeLocation);
    }
    void setFileTargetForCamera(const QString& serial, int storeLocation) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->setFileTargetForCamera(serial, storeLocation);
    }
    int fileTargetBySerialNo(const QString& serial) const override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->getFileTargetBySerialNo(serial) : -1;
    }
    int hlgShootingType() const override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->pscHlgShootingType() : 0;
    }
    void setHlgShootingType(int value) override {
        if (DeviceAdapter* a = globalDeviceAdapter())
            a->setPscHlgShootingType(value);
    }
};

AdapterCameraLink gLink;

// Live view's view of the published adapter.
class AdapterLiveViewLink final : public LiveViewLink {
public:
    KRV_STRUCT_LIVEVIEW_INFO selectedLiveViewInfo() const override {
        DeviceAdapter* a = globalDeviceAdapter();
        // The record is returned by value; without an adapter it is a value-initialised one.
        return a != nullptr ? a->liveViewManager()->copySelectedLiveViewInfo()
                            : KRV_STRUCT_LIVEVIEW_INFO{};
    }
    QString pcSavedFilePath() const override {
        DeviceAdapter* a = globalDeviceAdapter();
        return a != nullptr ? a->pcSavedFilePath() : QString();
    }
};

AdapterLiveViewLink gLiveViewLink;

}  // namespace

DeviceAdapter* globalDeviceAdapter() {
    return gDeviceAdapter.load();
}
void setGlobalDeviceAdapter(DeviceAdapter* object) {
    // The pointer is stored before the links: once the shell can reach gLink, the adapter behind
    // it is already published. When clearing, a link call between the steps gets the neutral
    // answers.
    gDeviceAdapter = object;
    setGlobalCameraLink(object != nullptr ? &gLink : nullptr);
    setGlobalLiveViewLink(object != nullptr ? &gLiveViewLink : nullptr);
}

FlashAdapter* globalFlashAdapter() {
    return gFlashAdapter.load();
}
void setGlobalFlashAdapter(FlashAdapter* object) {
    gFlashAdapter = object;
}

}  // namespace karvotether
