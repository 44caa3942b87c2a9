// The fixture of capture control's tests: simulated USB cameras with the adapter on top, and
// the helpers that read what a camera received and change what it reports.
#pragma once

#include <gtest/gtest.h>

#include <QRecursiveMutex>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <vector>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/api_operations.h"
#include "support/adapter_sim.h"

namespace krv::test {

constexpr uint16_t kSetItem = 0x9403;
// The AF area setting.
constexpr uint32_t kAfAreaTag = 0x02000072;
// A live-view resolution as the camera gives it: the width above the height.
constexpr uint32_t liveViewResolution(uint32_t w, uint32_t h) {
    return w << 16 | h;
}

class CaptureFixture : public AdapterSim {
protected:
    // Operations of `code` (with first parameter `param` when given) the camera received.
    static size_t received(krv::sim::Camera& camera, uint16_t code, int64_t param = -1) {
        size_t n = 0;
        for (const auto& op : camera.history()) {
            if (op.code == code &&
                (param < 0 || (!op.params.empty() && op.params[0] == uint32_t(param))))
                ++n;
        }
        return n;
    }
    static uint64_t setting(krv::sim::Camera& camera, uint32_t tag) {
        auto s = camera.api().settings().get(tag);
        return s ? s->value : ~uint64_t(0);
    }
    static void setSetting(krv::sim::Camera& camera, uint32_t tag, uint64_t value) {
        auto s = camera.api().settings().get(tag);
        ASSERT_TRUE(s.has_value()) << std::hex << tag;
        s->value = value;
        camera.api().settings().define(*s);
    }
    static void setChoices(krv::sim::Camera& camera, uint32_t tag, std::vector<uint32_t> values) {
        auto s = camera.api().settings().get(tag);
        ASSERT_TRUE(s.has_value()) << std::hex << tag;
        s->capability.values = std::move(values);
        camera.api().settings().define(*s);
    }
    // The next set operation answers `code` once.
    static void refuseNextSet(krv::sim::Camera& camera, uint16_t code = 0x201D) {
        krv::sim::Fault fault;
        fault.kind = krv::sim::Fault::Kind::Respond;
        fault.code = code;
        fault.times = 1;
        camera.injectFault(kSetItem, fault);
    }
    // Lets queued signals reach the GUI thread.
    static void settle() {
        pumpUntil([] { return false; }, 50);
    }
    // What the program queued for the GUI thread so far has been delivered there: a window's
    // news of its own showing or hiding, deferred calls. (What the adapter does on the GUI thread
    // signals at once; what its worker does is told later and is waited for by its effect.)
    static void delivered() { QCoreApplication::sendPostedEvents(); }

    void setFollower(const QString& uuid, bool sendCmdEnable, bool powerMode = true) {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        karvotether::CameraRecord& r = adapter->data().connectedCameras[uuid];
        r.sendCmdEnable = sendCmdEnable;
        r.powerMode = powerMode;
    }
    void listSerials(const QStringList& serials) {
        std::lock_guard<QRecursiveMutex> map(adapter->data().cameraMapMutex);
        for (int i = 0; i < serials.size(); ++i)
            adapter->data().cameraList[size_t(i)].serialNo = serials[i];
        adapter->data().cameraListCount = int(serials.size());
    }
};

}  // namespace krv::test
