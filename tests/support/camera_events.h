// The events a simulated camera raises, collected for the tests that wait for them.
#pragma once

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "model/camera.h"
#include "support/api_sim.h"

namespace krv::test {

class CameraEvents {
public:
    ~CameraEvents() { detach(); }
    void attach(sim::Camera& camera) {
        camera_ = &camera;
        sink_ = camera.addEventSink([this](const sim::CameraEvent& e) {
            std::lock_guard lock(mutex_);
            events_.push_back(e);
        });
    }
    // Before the camera goes away.
    void detach() {
        if (camera_ != nullptr)
            camera_->removeEventSink(sink_);
        camera_ = nullptr;
    }
    // Waits (real time, up to a second) for the camera to raise 0xC107 with `tag`.
    bool changeRaised(uint32_t tag) {
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard lock(mutex_);
                for (const auto& e : events_) {
                    if (e.code == 0xC107 && !e.params.empty() && e.params[0] == tag)
                        return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void forget() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    sim::Camera* camera_ = nullptr;
    int sink_ = 0;
    std::mutex mutex_;  // guards events_
    std::vector<sim::CameraEvent> events_;
};

// The default profile's camera over USB with its events collected.
class ApiSimWithEvents : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
        events_.attach(cam());
    }
    void TearDown() override {
        events_.detach();
        ApiSim::TearDown();
    }
    bool changeRaised(uint32_t tag) { return events_.changeRaised(tag); }
    void forgetEvents() { events_.forget(); }

    CameraEvents events_;
};

}  // namespace krv::test
