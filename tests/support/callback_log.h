// A recorder for the library's event callbacks, and what a case leaves in the library's
// process-wide state, undone when it ends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "krvptpif.h"
#ifdef KRVPTPIF_INNER_FUNCTIONS
#include "core/device_records.h"
#endif

namespace krv::test {

struct Recorded {
    uint32_t type;
    uint32_t param;
    std::string uuid;
};

// Every callback registered through record() lands here.
class CallbackLog {
public:
    static CallbackLog& get() {
        static CallbackLog* log = new CallbackLog;
        return *log;
    }
    static void callback(uint32_t type, uint32_t param, const char* uuid) {
        CallbackLog& log = get();
        std::lock_guard lock(log.lock_);
        log.events_.push_back({type, param, uuid != nullptr ? uuid : "(null)"});
        log.changed_.notify_all();
    }
    static void record(uint32_t id) { registerFor(id, &CallbackLog::callback); }
    // Registers a case's own function for `id`, deleted by forget() as record()'s are.
    static void registerFor(uint32_t id, NotifyCallbackFunc fn) {
        if (KRV_func_api_Reg_NotifyCallback(id, fn) != 0)
            return;
        CallbackLog& log = get();
        std::lock_guard lock(log.lock_);
        log.registered_.push_back(id);
    }
    // Deletes the registrations made here and the events: the library's callback table
    // outlives Init and Finish, so a case that left them would see the next case's events
    // (and the next case's own registration of the id would be refused).
    static void forget() {
        CallbackLog& log = get();
        std::vector<uint32_t> ids;
        {
            std::lock_guard lock(log.lock_);
            ids.swap(log.registered_);
        }
        for (uint32_t id : ids)
            KRV_func_api_Delete_CallBackInfo(id);
        log.clear();
    }

    // Waits until `n` events arrived (real time); returns what arrived.
    std::vector<Recorded> waitFor(size_t n,
                                  std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(lock_);
        changed_.wait_for(lock, limit, [&] { return events_.size() >= n; });
        return events_;
    }
    std::vector<Recorded> events() {
        std::lock_guard lock(lock_);
        return events_;
    }
    void clear() {
        std::lock_guard lock(lock_);
        events_.clear();
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Recorded> events_;
    std::vector<uint32_t> registered_;
};

// After Finish: the registrations of the case and, where the library's inner functions are
// linked, its records of the case's cameras (Finish keeps both), so that the next case in the
// same process starts as in a process of its own. (The application's tests reach the library
// through its exports only, which keep the records by design.)
inline void forgetCaseLeftovers() {
    CallbackLog::forget();
#ifdef KRVPTPIF_INNER_FUNCTIONS
    for (const core::DeviceHandlerPtr& record : core::recordsSnapshot())
        core::removeRecord(record);
#endif
}

}  // namespace krv::test
