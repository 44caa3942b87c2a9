// Marks an operation as running for a scope, so that a second one started meanwhile (from a
// local event loop, say) is refused instead of running on the same state.
#pragma once

#include <atomic>

namespace karvotether {

class BusyScope {
public:
    explicit BusyScope(std::atomic<bool>& flag) : flag_(flag), acquired_(!flag.exchange(true)) {}
    ~BusyScope() {
        if (acquired_)
            flag_ = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    // False when the operation was already running: the caller must not go on.
    bool acquired() const { return acquired_; }

private:
    std::atomic<bool>& flag_;
    bool acquired_;
};

}  // namespace karvotether
