/*
 * Keeps the application's callbacks in a fixed table and calls them one at a time. Registration,
 * deletion and lookup work under the table lock alone; raiseCallback takes the callback mutex
 * first, copies the entry out under the table lock and makes the call with that lock released. A
 * callback can therefore register or delete entries, its own included, without deadlock.
 */
#include "ptpip/callbacks.h"

#include "core/callback_gate.h"

#include <array>

#include "core/errors.h"

namespace krv::ptpip {
namespace {

struct Entry {
    bool used = false;  // id 0 is a valid-looking value, so free is marked apart
    int32_t id = 0;
    PtpipCallbackFunc fn = nullptr;
    void* userData = nullptr;
};

struct CallbackTable {
    std::mutex lock;  // guards everything below; see the header for the order
    // Equals the number of entries with `used` set; both change under the same lock hold.
    uint16_t count = 0;
    std::array<Entry, kPtpipCallbackSlots> entries{};
    // Indexed by the id itself, so slot 0 stays unused.
    std::array<bool, kLastKnownCallbackId + 1> knownMarks{};
};

CallbackTable& table() {
    static CallbackTable* t = new CallbackTable;  // network threads may still raise at exit
    return *t;
}

// The caller holds the table lock, and the returned pointer is good only for as long as it does.
Entry* findLocked(CallbackTable& t, int32_t id) {
    for (Entry& e : t.entries) {
        if (e.used && e.id == id)
            return &e;
    }
    return nullptr;
}

void markLocked(CallbackTable& t, int32_t id, bool mark) {
    // Ids outside the known range may be registered but have no mark; the test keeps them from
    // indexing past the array.
    if (id >= kFirstKnownCallbackId && id <= kLastKnownCallbackId)
        t.knownMarks[id] = mark;
}

}  // namespace

std::recursive_mutex& callbackMutex() {
    static std::recursive_mutex* m = new std::recursive_mutex;
    return *m;
}

uint32_t registerCallback(int32_t id, PtpipCallbackFunc fn, void* userData) {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    // Id 0 is what a free entry holds, so it always counts as present.
    if (id == 0 || findLocked(t, id) != nullptr)
        return KRV_ERR_CB_DUPLICATE;
    if (t.count >= kPtpipCallbackSlots)
        return KRV_ERR_CB_TABLE_FULL;
    // Deletion leaves gaps, so the first free entry is taken rather than the one at `count`.
    for (Entry& e : t.entries) {
        if (!e.used) {
            e = Entry{true, id, fn, userData};
            ++t.count;
            markLocked(t, id, true);
            return 0;
        }
    }
    return KRV_ERR_CB_TABLE_FULL;
}

uint32_t deleteCallback(int32_t id) {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    // Does not take the callback mutex: a raise that has already copied the entry still makes its
    // call after this returns.
    if (t.count == 0)
        return KRV_ERR_CB_NOT_FOUND;
    Entry* e = findLocked(t, id);
    if (e == nullptr)
        return KRV_ERR_CB_NOT_FOUND;
    *e = Entry{};
    --t.count;
    markLocked(t, id, false);
    return 0;
}

uint32_t getCallback(int32_t id, PtpipCallbackFunc* fn, void** userData) {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    Entry* e = findLocked(t, id);
    if (e == nullptr)
        return KRV_ERR_CB_NOT_FOUND;
    // The id is looked up first, so an absent id reports not found even with a null `fn`.
    if (fn == nullptr)
        return KRV_ERR_CB_NO_RESULT;
    *fn = e->fn;
    if (userData != nullptr)
        *userData = e->userData;
    return 0;
}

bool hasCallback(int32_t id) {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    return findLocked(t, id) != nullptr;
}

bool knownIdMarked(int32_t id) {
    if (id < kFirstKnownCallbackId || id > kLastKnownCallbackId)
        return false;
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    return t.knownMarks[id];
}

uint16_t callbackCount() {
    CallbackTable& t = table();
    std::lock_guard lock(t.lock);
    return t.count;
}

bool raiseCallback(uint32_t id, void* param1, void* param2) {
    std::lock_guard call(callbackMutex());
    PtpipCallbackFunc fn = nullptr;
    void* userData = nullptr;
    {
        CallbackTable& t = table();
        std::lock_guard lock(t.lock);
        Entry* e = findLocked(t, static_cast<int32_t>(id));
        if (e != nullptr) {
            fn = e->fn;
            userData = e->userData;
        }
    }
    // Also true for an entry registered with a null function.
    if (fn == nullptr) {
        core::setLastError(KRV_ERR_CB_NOT_FOUND);
        return false;
    }
    // Lives until the return, so it spans the application's call.
    core::CallbackScope scope;
    if (!scope.open())
        return false;  // the library has finished
    fn(id, param1, param2, userData);
    return true;
}

}  // namespace krv::ptpip
