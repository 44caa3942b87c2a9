// The camera adapter with one simulated LAN camera, inside the namespace harness: the event of a
// LAN camera's 4K/6K stop reaches file reception no sooner than 300 ms after the worker took it
// (the camera's last frames are still on their way).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "connection/device_adapter.h"
#include "connection/device_adapter_callback.h"
#include "connection/device_adapter_data.h"
#include "connection/dispatch_table.h"
#include "lan/lan_carrier.h"
#include "liveview/object_copy.h"
#include "model/profile.h"
#include "shell/startup/globals.h"
#include "support/adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

// The index of the first LAN camera the library reports found.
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
};

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TEST(LanAdapter, AFourKSixKStopWaitsForTheLastFrames) {
    KRV_LAN_NAMESPACE(ns);
    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    // The search binds to the library's end of the link only.
    ASSERT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr), 1);
    krv::sim::LanCarrierOptions options;
    options.address = ns.cameraAddresses[0];
    krv::sim::LanCarrier camera(
        krv::sim::makeCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath("power_saving"))),
        options);
    camera.start();

    // Found and connected through the library, as the connect path will.
    Found found;
    ASSERT_EQ(KRV_func_api_ptpip_Reg_Callback(1, &Found::callback, &found, nullptr), 0u);
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(3000, 3000, nullptr);
    auto table = std::make_unique<PnpDeviceTable>();
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    {
        std::unique_lock lock(found.mutex);
        ASSERT_TRUE(
            found.changed.wait_for(lock, std::chrono::seconds(10), [&] { return found.seen; }));
    }
    char uuidText[37] = {};
    int err = 0;
    ASSERT_EQ(
        KRV_func_api_SelectPnPDevice(found.index, nullptr, uuidText, nullptr, nullptr, 1, &err), 1)
        << err;
    KRV_func_api_ptpip_Delete_Callback(1, nullptr);
    const QString uuid = QString::fromLatin1(uuidText);

    ObjectCopy objectCopy;
    setGlobalObjectCopy(&objectCopy);
    {
        DeviceAdapter adapter;
        setGlobalDeviceAdapter(&adapter);
        ASSERT_EQ(adapter.adp_KRV_func_api_ptpip_Set_Connection_Type(1),
                  DeviceAdapter::Ternary_True);
        adapter.deviceMutexFor(uuid);
        ASSERT_EQ(adapter.adp_KRV_func_api_OpenSession(uuid), DeviceAdapter::Ternary_True);
        CameraRecord record;
        adapter.collectDeviceInfo(int(found.index), uuid, uuid, false, &record);
        adapter.insertConnectedCamera(uuid, record);
        {
            std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
            ASSERT_TRUE(adapter.setCurrentCamera(uuid));
        }
        ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
        ASSERT_TRUE(pumpUntil([&] { return adapter.callbackWorker()->isWorking(); }));
        std::atomic<int64_t> taken{0};
        adapter.callbackWorker()->setDispatchRecorder(
            [&](const DispatchRow& row, const QueuedRequest&) {
                if (row.code == 0x12800113)
                    taken = steadyNs();
                return false;  // and run it
            });

        ASSERT_TRUE(camera.ptpip().sendEvents({{0xC202, 0x12800113}}));
        ASSERT_TRUE(pumpUntil([&] { return !objectCopy.calls().isEmpty(); }, 10000));
        const ObjectCopy::EntryCall call = objectCopy.calls().at(0);
        EXPECT_EQ(call.entry, QStringLiteral("on4K6KStop"));
        ASSERT_NE(taken.load(), 0);
        EXPECT_GE(call.atNs - taken.load(), 300'000'000) << "stopped no sooner than 300 ms after";

        adapter.adp_KRV_func_api_CloseSession(uuid);
        adapter.shutdownWorkers();
        setGlobalDeviceAdapter(nullptr);
    }
    setGlobalObjectCopy(nullptr);
    KRV_func_api_Finish();
    camera.stop();
}
