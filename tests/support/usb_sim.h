// Simulated USB cameras served in-process on unix sockets, the library pointed at them, and a
// recorder for the library's event callbacks (callback_log.h).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/errors.h"
#include "krvptpif.h"
#include "model/camera.h"
#include "support/callback_log.h"
#include "support/temp_dir.h"
#include "usb/usb_carrier.h"

namespace krv::test {

// The carrier is built from the shared camera and serves it on one socket. Members are destroyed
// in reverse order, so the carrier goes before this reference to its camera.
struct SimCamera {
    std::shared_ptr<sim::Camera> camera;
    std::unique_ptr<sim::UsbCarrier> carrier;
};

struct CommandResult {
    uint32_t ok = 0;
    core::SendCmdResponse response{};
    std::vector<uint8_t> in;
    uint32_t error = 0;
};

// A case adds cameras, connects one by its index and passes the uuid to send(). A derived fixture
// that overrides SetUp and TearDown with empty bodies, as UsbPipes does, must call Init and Finish
// and stop the carriers itself.
class UsbSim : public ::testing::Test {
protected:
    void SetUp() override {
        KRV_func_api_Init();
        CallbackLog::get().clear();
    }

    void TearDown() override {
        // The library finishes while the carriers still serve, so its closing does not meet
        // sockets that have already gone.
        KRV_func_api_Finish();
        for (auto& c : cameras_)
            c.carrier->stop();
        forgetCaseLeftovers();
    }

    // A camera on its own socket; published to the library at once.
    sim::Camera& addCamera(const std::string& serial, uint16_t productId = 0x2382,
                           const std::string& name = "KV-S1") {
        sim::CameraProfile profile;
        profile.identity.usbProductId = productId;
        profile.identity.serial = serial;
        profile.identity.model = name;
        profile.identity.friendlyName = name;
        return serveCamera(profile);
    }

    // A camera of `profile` on its own socket; published to the library at once.
    sim::Camera& serveCamera(const sim::CameraProfile& profile) {
        SimCamera c;
        c.camera = sim::makeCamera(profile);
        // The number is the count of cameras so far: the first gets cam0.sock, the second
        // cam1.sock.
        const std::string path = dir_.str() + "/cam" + std::to_string(cameras_.size()) + ".sock";
        c.carrier = std::make_unique<sim::UsbCarrier>(c.camera, path);
        // A failed start is noted but does not end the case: ASSERT_TRUE cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(c.carrier->start());
        cameras_.push_back(std::move(c));
        // Must follow the push_back, since publish() builds the list from cameras_.
        publish();
        // Refers to the heap object, so it stays valid when a later camera makes the vector
        // reallocate.
        return *cameras_.back().camera;
    }

    sim::UsbCarrier& carrier(size_t i) { return *cameras_.at(i).carrier; }
    sim::Camera& camera(size_t i) { return *cameras_.at(i).camera; }

    // Rewrites the whole variable: `extra` "/a" with two cameras gives
    // "/a:<dir>/cam0.sock:<dir>/cam1.sock". An `extra` is not remembered, so the next
    // serveCamera() drops it.
    void publish(const std::string& extra = "") {
        std::string list = extra;
        for (auto& c : cameras_)
            list += (list.empty() ? "" : ":") + c.carrier->socketPath();
        // With no camera the variable still names a path, one that no carrier here serves.
        if (list.empty())
            list = dir_.str() + "/nothing.sock";
        setenv("KRVPTPIF_SIMULATED_USB", list.c_str(), 1);
    }

    // Lists the cameras and connects entry `index`; the device_uuid, or "" on failure.
    std::string connect(uint32_t index = 0) {
        auto table = std::make_unique<PnpDeviceTable>();
        std::memset(table.get(), 0, sizeof(PnpDeviceTable));
        int err = 0;
        KRV_func_api_GetPnPDeviceInfo(table.get(), &err);
        char uuid[37] = {};
        uint8_t ok =
            KRV_func_api_SelectPnPDevice(index, table.get(), uuid, nullptr, nullptr, 0, &err);
        // The caller owns the listed paths; they are freed only after the selection, which is
        // handed the table.
        for (uint32_t j = 0; j < table->count; ++j)
            free(table->device_path[j]);
        return ok == 1 ? std::string(uuid) : std::string();
    }

    static CommandResult send(const std::string& uuid, uint16_t op, uint32_t phase,
                              std::vector<uint32_t> params = {},
                              const std::vector<uint8_t>& out = {}, uint32_t inCapacity = 0) {
        core::SendCmdRecord cmd;
        cmd.opCode = op;
        for (size_t i = 0; i < params.size() && i < 5; ++i)
            cmd.params[i] = params[i];
        cmd.paramCount = static_cast<uint32_t>(params.size());
        cmd.dataPhase = phase;
        CommandResult r;
        r.in.assign(inCapacity, 0);
        uint32_t received = 0;
        r.ok = Krv_lib_wpdif_SendCommand(
            cmd, static_cast<uint32_t>(out.size()), out.empty() ? nullptr : out.data(), r.response,
            inCapacity, r.in.empty() ? nullptr : r.in.data(), &received, uuid.c_str());
        // Cuts the buffer from its capacity to the bytes received, so in.size() is the length of
        // the data.
        r.in.resize(received);
        r.error = Krv_func_api_Get_Error();
        return r;
    }

    // Declared before cameras_ and so destroyed after them: the folder outlasts the carriers whose
    // sockets lie in it.
    TempDir dir_;
    std::vector<SimCamera> cameras_;
};

}  // namespace krv::test
