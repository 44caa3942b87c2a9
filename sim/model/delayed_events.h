// Camera events that go out after a delay (the camera finishing something on its own), on one
// thread of the model. Delays are camera milliseconds (see sim_clock.h). Stopping drops what
// is still waiting and joins the thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "model/camera.h"

namespace krv::sim {

using EventSink = std::function<void(const CameraEvent&)>;

class DelayedEvents {
public:
    DelayedEvents() = default;
    ~DelayedEvents() { stop(); }
    DelayedEvents(const DelayedEvents&) = delete;
    DelayedEvents& operator=(const DelayedEvents&) = delete;

    // Calls `sink(event)` `delayMs` camera milliseconds from now (and after every event
    // scheduled before it).
    void schedule(uint32_t delayMs, CameraEvent event, EventSink sink);
    // Drops the waiting events and ends the thread.
    void stop();
    // True while events are still waiting or going out.
    bool pending() const;

private:
    void run();

    struct Entry {
        std::chrono::steady_clock::time_point due;
        CameraEvent event;
        EventSink sink;
    };
    mutable std::mutex mutex_;  // guards queue_, stopping_ and busy_
    std::condition_variable wake_;
    std::vector<Entry> queue_;  // in due order
    bool stopping_ = false;
    bool busy_ = false;  // an event is being delivered
    std::thread thread_;
};

}  // namespace krv::sim
