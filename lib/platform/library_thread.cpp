#include "platform/library_thread.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <system_error>
#include <thread>

#include "platform/clock.h"

namespace krv::platform {
namespace {

struct Entry {
    std::thread thread;
    std::shared_ptr<LibraryThread::State> state;
};

struct Registry {
    std::mutex lock;  // guards `threads`
    std::list<Entry> threads;
};

std::atomic<Registry*> gRegistry{nullptr};

Registry& registry() {
    static Registry* r = [] {
        auto* made = new Registry;  // never destroyed: joinable threads may be left in it
        gRegistry = made;
        return made;
    }();
    return *r;
}

bool finished(const LibraryThread::State& state) {
    std::lock_guard lock(state.mutex);
    return state.done;
}

// Joins the threads that finished their bodies; they are about to end, so each join is short.
void reapLocked(Registry& r) {
    const auto self = std::this_thread::get_id();
    for (auto it = r.threads.begin(); it != r.threads.end();) {
        if (it->thread.get_id() != self && finished(*it->state)) {
            it->thread.join();
            it = r.threads.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<LibraryThread::State> launch(std::function<void()> body) {
    auto state = std::make_shared<LibraryThread::State>();
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    reapLocked(r);
    try {
        std::thread thread([state, body = std::move(body)]() mutable {
            body();
            body = nullptr;  // what the body captured goes before the thread counts as ended
            std::lock_guard done(state->mutex);
            state->done = true;
            state->ended.notify_all();
        });
        r.threads.push_back({std::move(thread), state});
    } catch (const std::system_error&) {
        return nullptr;
    }
    return state;
}

// At the unload (or the end of the process) the threads that have ended are joined; none of
// them may be left behind in code that goes away.
__attribute__((destructor)) void joinEndedThreads() {
    Registry* r = gRegistry.load();
    if (r == nullptr)
        return;  // no thread was ever started
    std::lock_guard lock(r->lock);
    reapLocked(*r);
}

}  // namespace

bool LibraryThread::start(std::function<void()> body) {
    std::shared_ptr<State> state = launch(std::move(body));
    if (!state)
        return false;
    state_ = std::move(state);
    return true;
}

bool LibraryThread::running() const {
    return state_ && !finished(*state_);
}

bool LibraryThread::waitFor(uint32_t ms) const {
    if (!state_)
        return true;
    std::unique_lock lock(state_->mutex);
    return state_->ended.wait_for(lock, realDuration(ms), [&] { return state_->done; });
}

void LibraryThread::wait() const {
    if (!state_)
        return;
    std::unique_lock lock(state_->mutex);
    state_->ended.wait(lock, [&] { return state_->done; });
}

bool startLibraryThread(std::function<void()> body) {
    return launch(std::move(body)) != nullptr;
}

bool joinLibraryThreads(uint32_t ms) {
    const auto until = std::chrono::steady_clock::now() + realDuration(ms);
    const auto self = std::this_thread::get_id();
    Registry& r = registry();
    std::vector<std::shared_ptr<LibraryThread::State>> waiting;
    {
        std::lock_guard lock(r.lock);
        for (const Entry& e : r.threads) {
            if (e.thread.get_id() != self)
                waiting.push_back(e.state);
        }
    }
    // Waited for without the registry lock: a finishing thread may start another one.
    bool all = true;
    for (const auto& state : waiting) {
        std::unique_lock lock(state->mutex);
        if (!state->ended.wait_until(lock, until, [&] { return state->done; }))
            all = false;
    }
    std::lock_guard lock(r.lock);
    reapLocked(r);
    for (const Entry& e : r.threads) {
        if (e.thread.get_id() != self)
            all = false;
    }
    return all;
}

size_t libraryThreadCount() {
    Registry& r = registry();
    std::lock_guard lock(r.lock);
    return r.threads.size();
}

}  // namespace krv::platform
