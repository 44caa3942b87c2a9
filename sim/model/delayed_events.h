// Camera events that go out after a delay (the camera finishing something on its own), on one
// thread of the model. Stopping drops what is still waiting and joins the thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace krv::sim {

struct CameraEvent {
    uint16_t code = 0;
    std::vector<uint32_t> params;
};

using EventSink = std::function<void(const CameraEvent&)>;

class DelayedEvents {
public:
    DelayedEvents() = default;
    ~DelayedEvents() { stop(); }
    DelayedEvents(const DelayedEvents&) = delete;
    DelayedEvents& operator=(const DelayedEvents&) = delete;

    // Calls `sink(event)` `delay` after now (after every event scheduled before it).
    void schedule(std::chrono::milliseconds delay, CameraEvent event, EventSink sink);
    // Drops the waiting events and ends the thread.
    void stop();
    // True while events are still waiting.
    bool pending() const;

private:
    void run();

    struct Entry {
        std::chrono::steady_clock::time_point due;
        CameraEvent event;
        EventSink sink;
    };
    mutable std::mutex mutex_;  // guards queue_ and stopping_
    std::condition_variable wake_;
    std::vector<Entry> queue_;  // in due order
    bool stopping_ = false;
    bool busy_ = false;  // an event is being delivered
    std::thread thread_;
};

}  // namespace krv::sim
