// Every thread the library starts runs through here. A thread can be waited for with a limit,
// and whoever gives up waiting leaves nothing dangling: the thread owns its state through
// shared pointers and finishes on its own. Finish waits (bounded) for all of them and joins
// them, so that once it returns no thread of the library runs the library's code any more and
// the library can be unloaded.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace krv::platform {

class LibraryThread {
public:
    // Starts `body` on a new thread; false when the thread cannot be created. A handle that
    // started one before is left to its thread (which stays registered).
    bool start(std::function<void()> body);

    // True while the thread has not finished its body.
    bool running() const;

    // Waits up to `ms` library milliseconds for the end of the body; true when it ended (or
    // never ran).
    bool waitFor(uint32_t ms) const;
    // Waits for the end of the body without a limit: for an owner whose thread works in it.
    void wait() const;

    struct State {
        mutable std::mutex mutex;  // guards `done`
        std::condition_variable ended;
        bool done = false;
    };

private:
    std::shared_ptr<State> state_;
};

// Starts `body` on a library thread nobody waits for by name.
bool startLibraryThread(std::function<void()> body);

// Waits up to `ms` library milliseconds for every library thread to finish and joins the ones
// that did; the calling thread, when it is one of them, is left out. False when some still
// ran at the limit (they stay registered and are joined by a later call).
bool joinLibraryThreads(uint32_t ms);

// Library threads started and not yet joined (tests).
size_t libraryThreadCount();

}  // namespace krv::platform
