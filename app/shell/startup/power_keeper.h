// Keeps the system from sleeping while the application runs. On Linux this is a "sleep" block
// inhibitor of systemd-logind on the system bus; without a bus or logind (containers, CI) it
// does nothing.
#pragma once

namespace karvotether {

class PowerKeeper {
public:
    PowerKeeper() = default;
    ~PowerKeeper();
    PowerKeeper(const PowerKeeper&) = delete;
    PowerKeeper& operator=(const PowerKeeper&) = delete;

    // Takes the inhibitor; true when one is held. Blocks at most about a second.
    bool keepAwake();
    // Gives the inhibitor back (the saved power state is restored). Safe to call twice.
    void restore();

private:
    int inhibitFd_ = -1;
};

}  // namespace karvotether
