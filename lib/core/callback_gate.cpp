#include "core/callback_gate.h"

#include <condition_variable>
#include <mutex>

#include "platform/clock.h"

namespace krv::core {
namespace {

struct Gate {
    std::mutex lock;  // guards the two below
    std::condition_variable idle;
    bool closed = false;
    int active = 0;  // calls under way, on every thread
};

Gate& gate() {
    static Gate* g = new Gate;
    return *g;
}

// Calls under way on this thread: a callback that finishes the library waits for the others.
thread_local int tCallDepth = 0;

}  // namespace

CallbackScope::CallbackScope() {
    Gate& g = gate();
    std::lock_guard lock(g.lock);
    if (g.closed)
        return;
    ++g.active;
    ++tCallDepth;
    open_ = true;
}

CallbackScope::~CallbackScope() {
    if (!open_)
        return;
    Gate& g = gate();
    std::lock_guard lock(g.lock);
    --g.active;
    --tCallDepth;
    g.idle.notify_all();
}

bool closeCallbackGate(uint32_t ms) {
    Gate& g = gate();
    std::unique_lock lock(g.lock);
    g.closed = true;
    const int own = tCallDepth;
    return g.idle.wait_for(lock, platform::realDuration(ms), [&] { return g.active <= own; });
}

void openCallbackGate() {
    Gate& g = gate();
    std::lock_guard lock(g.lock);
    g.closed = false;
}

}  // namespace krv::core
