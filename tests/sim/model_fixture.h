// The default profile's camera model, run operation by operation without a carrier.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/api_operations.h"
#include "model/camera.h"
#include "model/profile.h"

namespace krv::test {

// Gives a test its own default-profile camera and session, and sends operations through
// Camera::execute with transaction id 0 and a callback that returns true, keeping just the reply.
// TearDown stops the API operations while the camera still exists.
struct ModelTest : ::testing::Test {
    std::shared_ptr<sim::Camera> camera =
        sim::makeCamera(sim::loadProfile(sim::builtinProfilePath("default")));
    sim::Session session;
    sim::ApiOperations& api() { return camera->api(); }
    sim::SettingsStore& store() { return api().settings(); }
    sim::Reply run(uint16_t code, std::vector<uint32_t> params, std::vector<uint8_t> data = {}) {
        return camera->execute(session, {code, 0, params, data}, [](uint32_t) { return true; })
            .reply;
    }
    void TearDown() override { api().stop(); }
};

}  // namespace krv::test
