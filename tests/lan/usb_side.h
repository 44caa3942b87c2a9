// The default profile's camera on the simulated USB with the USB tests' helpers, for the
// scenarios that run once over USB and once over the LAN.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/api_operations.h"
#include "support/usb_sim.h"

namespace krv::test {

struct UsbSide : UsbSim {
    void TestBody() override {}
    sim::Camera& addDefaultCamera() {
        SimCamera c;
        c.camera = sim::makeCamera(sim::loadProfile(sim::builtinProfilePath("default")));
        c.carrier = std::make_unique<sim::UsbCarrier>(c.camera, dir_.str() + "/scenario.sock");
        EXPECT_TRUE(c.carrier->start());
        cameras_.push_back(std::move(c));
        publish();
        return *cameras_.back().camera;
    }
    using UsbSim::connect;
    using UsbSim::send;
};

// The operations a camera received, each with its parameters; PTP/IP requests always carry
// five parameter fields, so the trailing zeros are left out to compare the two carriers.
inline std::vector<std::pair<uint16_t, std::vector<uint32_t>>> operationsOf(
    const sim::Camera& camera) {
    std::vector<std::pair<uint16_t, std::vector<uint32_t>>> out;
    for (const auto& op : camera.history()) {
        std::vector<uint32_t> params = op.params;
        while (!params.empty() && params.back() == 0)
            params.pop_back();
        out.push_back({op.code, params});
    }
    return out;
}

inline bool received(const std::vector<std::pair<uint16_t, std::vector<uint32_t>>>& operations,
                     uint16_t code) {
    for (const auto& op : operations) {
        if (op.first == code)
            return true;
    }
    return false;
}

}  // namespace krv::test
