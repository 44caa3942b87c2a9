// A simulated camera with the default profile (settings, a storage), connected over the
// simulated USB with a session open, for the tests of the camera function API.
#pragma once

#include <nlohmann/json.hpp>

#include "model/api_operations.h"
#include "model/profile.h"
#include "support/usb_sim.h"

namespace krv::test {

class ApiSim : public UsbSim {
protected:
    // The default profile with `changes` merged into it (a JSON merge patch).
    void start(const nlohmann::json& changes = nlohmann::json::object()) {
        sim::CameraProfile base = sim::loadProfile(sim::builtinProfilePath("default"));
        nlohmann::json document = base.document;
        document.merge_patch(changes);
        sim::CameraProfile profile = sim::parseProfile(document.dump());
        SimCamera c;
        c.camera = sim::makeCamera(profile);
        const std::string path = dir_.str() + "/api" + std::to_string(cameras_.size()) + ".sock";
        c.carrier = std::make_unique<sim::UsbCarrier>(c.camera, path);
        ASSERT_TRUE(c.carrier->start());
        cameras_.push_back(std::move(c));
        publish();
        // Room for 10 MiB pieces on a loaded machine or under a sanitizer: these tests are
        // about the API; the time limits have tests of their own.
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(commandLimitMs_, nullptr);
        uuid_ = connect(uint32_t(cameras_.size() - 1));
        ASSERT_FALSE(uuid_.empty());
        uint32_t value = 0;
        ASSERT_EQ(KRV_func_api_OpenSession(1, &value, uuid_.c_str(), nullptr), 1);
        camera(0).clearHistory();
    }

    sim::Camera& cam() { return camera(0); }
    sim::ApiOperations& api() { return camera(0).api(); }
    const char* uuid() const { return uuid_.c_str(); }
    // Operations of `code` the camera received since start().
    size_t sent(uint16_t code) { return cam().countOf(code); }
    std::vector<sim::Operation> history() { return cam().history(); }

    std::string uuid_;
    uint32_t commandLimitMs_ = 300000;  // the first time limit of a command, library ms
};

}  // namespace krv::test
