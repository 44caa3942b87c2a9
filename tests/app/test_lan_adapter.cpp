// The camera adapter with one simulated LAN camera, inside the namespace harness: the event of a
// LAN camera's 4K/6K stop reaches file reception no sooner than 300 ms after the worker took it
// (the camera's last frames are still on their way).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "adapter/adapter_globals.h"
#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "lan/lan_carrier.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/profile.h"
#include "support/adapter_sim.h"
#include "support/lan_adapter_sim.h"
#include "support/lan_env.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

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
    ASSERT_TRUE(krv::test::bindLanSearch(ns));
    auto camera = krv::test::serveLanCamera(
        ns, 0, krv::sim::loadProfile(krv::sim::builtinProfilePath("power_saving")));

    // Found and connected through the library, as the connect path will.
    const krv::test::SelectedLanCamera selected = krv::test::selectFirstLanCamera();
    ASSERT_FALSE(selected.uuid.isEmpty());
    const QString uuid = selected.uuid;

    ObjectCopy objectCopy;
    setGlobalObjectCopy(&objectCopy);
    {
        DeviceAdapter adapter;
        setGlobalDeviceAdapter(&adapter);
        ASSERT_TRUE(krv::test::adoptLanCamera(adapter, selected));
        std::atomic<int64_t> taken{0};
        adapter.callbackWorker()->setDispatchRecorder(
            [&](const DispatchRow& row, const QueuedRequest&) {
                if (row.code == 0x12800113)
                    taken = steadyNs();
                return false;  // and run it
            });

        ASSERT_TRUE(camera->ptpip().sendEvents({{0xC202, 0x12800113}}));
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
    camera->stop();
}
