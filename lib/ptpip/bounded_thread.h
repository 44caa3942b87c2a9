// A network thread that can be waited for with a limit. The thread runs detached and owns its
// state through shared pointers, so a waiter that gives up leaves nothing dangling: the thread
// finishes on its own and frees what it holds.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace krv::ptpip {

class BoundedThread {
public:
    // Starts `body` on a new thread; false when the thread cannot be created.
    bool start(std::function<void()> body) {
        auto state = std::make_shared<State>();
        try {
            std::thread([state, body = std::move(body)] {
                body();
                std::lock_guard lock(state->mutex);
                state->done = true;
                state->ended.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            return false;
        }
        state_ = std::move(state);
        return true;
    }

    // True while the thread has not finished its body.
    bool running() const {
        if (!state_)
            return false;
        std::lock_guard lock(state_->mutex);
        return !state_->done;
    }

    // Waits up to `ms` library milliseconds for the end; true when it ended (or never ran).
    bool waitFor(uint32_t ms) const {
        if (!state_)
            return true;
        std::unique_lock lock(state_->mutex);
        return state_->ended.wait_for(lock, platform::realDuration(ms),
                                      [&] { return state_->done; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace krv::ptpip
