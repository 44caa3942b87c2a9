// Every call into the application's callbacks passes the gate. Finish closes it: no callback
// starts after Finish has returned, and Finish waits (bounded) for the ones under way. Init
// opens it again.
#pragma once

#include <cstdint>

namespace krv::core {

// Held around one call into the application; open() says whether the call may be made.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    bool open() const { return open_; }

private:
    bool open_ = false;
};

// Refuses every later callback and waits up to `ms` library milliseconds for the calls under
// way on other threads; false when some were still running.
bool closeCallbackGate(uint32_t ms);
void openCallbackGate();

}  // namespace krv::core
