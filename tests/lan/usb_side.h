// The default profile's camera on the simulated USB with the USB tests' helpers, for the
// scenarios that run once over USB and once over the LAN.
#pragma once

#include <memory>
#include <string>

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

}  // namespace krv::test
