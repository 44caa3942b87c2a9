// Simulated LAN cameras inside the namespace harness, and one of them connected to the camera
// adapter as the connect path connects it: found by the library's search, selected, its session
// opened, its record registered and made current, the adapter's worker running.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "krvptpif.h"
#include "lan/lan_carrier.h"
#include "model/profile.h"
#include "support/lan_env.h"
#include "support/pump_until.h"

namespace krv::test {

// A camera of `profile` on the harness's camera address `slot`, started.
inline std::unique_ptr<sim::LanCarrier> serveLanCamera(const LanNamespace& ns, size_t slot,
                                                       const sim::CameraProfile& profile,
                                                       bool secure = false) {
    sim::LanCarrierOptions options;
    options.secure = secure;
    options.address = ns.cameraAddresses.at(slot);
    auto carrier = std::make_unique<sim::LanCarrier>(sim::makeCamera(profile), options);
    carrier->start();
    return carrier;
}

// The library's search bound to the library's end of the link, with short search time-outs.
inline bool bindLanSearch(const LanNamespace& ns) {
    if (KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr) != 1)
        return false;
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(3000, 3000, nullptr);
    return true;
}

struct SelectedLanCamera {
    QString uuid;  // empty when nothing was found or the select failed
    uint32_t index = 0;
};

// With the library on the LAN: searches, and selects the first camera the library reports
// found (without a password).
inline SelectedLanCamera selectFirstLanCamera() {
    struct Found {
        std::mutex mutex;
        std::condition_variable changed;
        bool seen = false;
        uint32_t index = 0;

        static void callback(uint32_t id, void* p1, void*, void* user) {
            auto* self = static_cast<Found*>(user);
            if (id != 1 || p1 == nullptr)
                return;
            PtpipDeviceInfo info;
            std::memcpy(&info, p1, sizeof info);
            std::lock_guard lock(self->mutex);
            self->seen = true;
            self->index = info.index;
            self->changed.notify_all();
        }
    } found;
    SelectedLanCamera selected;
    if (KRV_func_api_ptpip_Reg_Callback(1, &Found::callback, &found, nullptr) != 0)
        return selected;
    auto table = std::make_unique<PnpDeviceTable>();
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    bool seen = false;
    {
        std::unique_lock lock(found.mutex);
        seen = found.changed.wait_for(lock, std::chrono::seconds(10), [&] { return found.seen; });
    }
    char uuid[37] = {};
    int err = 0;
    if (seen &&
        KRV_func_api_SelectPnPDevice(found.index, nullptr, uuid, nullptr, nullptr, 1, &err) == 1) {
        selected.uuid = QString::fromLatin1(uuid);
        selected.index = found.index;
    }
    KRV_func_api_ptpip_Delete_Callback(1, nullptr);
    return selected;
}

// The selected camera registered with `adapter` as its connected, current camera, and the
// adapter's worker running.
inline ::testing::AssertionResult adoptLanCamera(karvotether::DeviceAdapter& adapter,
                                                 const SelectedLanCamera& camera) {
    using karvotether::DeviceAdapter;
    if (camera.uuid.isEmpty())
        return ::testing::AssertionFailure() << "no LAN camera was selected";
    if (adapter.adp_KRV_func_api_ptpip_Set_Connection_Type(1) != DeviceAdapter::Ternary_True)
        return ::testing::AssertionFailure() << "the library did not go to the LAN";
    adapter.deviceMutexFor(camera.uuid);
    if (adapter.adp_KRV_func_api_OpenSession(camera.uuid) != DeviceAdapter::Ternary_True)
        return ::testing::AssertionFailure() << "the session did not open";
    karvotether::CameraRecord record;
    adapter.collectDeviceInfo(int(camera.index), camera.uuid, camera.uuid, false, &record);
    record.lanFoundIndex = int(camera.index);
    adapter.insertConnectedCamera(camera.uuid, record);
    {
        std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
        if (!adapter.setCurrentCamera(camera.uuid))
            return ::testing::AssertionFailure() << "the camera did not become current";
    }
    if (adapter.adp_KRV_func_api_Reg_NotifyCallback() != DeviceAdapter::Ternary_True)
        return ::testing::AssertionFailure() << "the callbacks were not registered";
    if (!pumpUntil([&] {
            auto* worker = adapter.callbackWorker();
            return worker != nullptr && worker->isWorking();
        }))
        return ::testing::AssertionFailure() << "the worker did not start";
    return ::testing::AssertionSuccess();
}

}  // namespace krv::test
