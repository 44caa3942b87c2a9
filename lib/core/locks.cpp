#include "core/locks.h"

#include <atomic>
#include <thread>

#include "core/debug_log.h"
#include "platform/clock.h"

namespace krv::core {
namespace {

constexpr uint32_t kWaitTimeout = 0x102;  // the wait result logged for an interval that passed
constexpr uint32_t kWaitAbandoned = 0x80;  // the wait result logged for an abandoned lock

std::atomic<uint16_t> gNowProcessing{0};
std::atomic<uint16_t> gNowProcessing2{0};

unsigned threadTag() {
    return static_cast<unsigned>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

void waitFor(CommandLock& lock, const char* name, uint32_t intervalMs) {
    Krv_lib_dbg_Printf("Enter %s dwThreadId:0x%x \r\n", name, threadTag());
    for (;;) {
        const auto acquired = lock.acquireFor(platform::realDuration(intervalMs));
        if (acquired == CommandLock::Acquired::Yes)
            break;
        if (acquired == CommandLock::Acquired::Abandoned) {
            // Its owner thread ended holding it: taken over.
            Krv_lib_dbg_Printf("ERROR 2 WAIT_ABANDONED %s dwRet:0x%x \r\n", name, kWaitAbandoned);
            break;
        }
        Krv_lib_dbg_Printf("ERROR 3 Looong wait %s dwRet:0x%x \r\n", name, kWaitTimeout);
    }
    ++gNowProcessing;
    Krv_lib_dbg_Printf("Exit %s unNowProcessing:%d \r\n", name, gNowProcessing.load());
}

void release(CommandLock& lock, const char* name) {
    Krv_lib_dbg_Printf("Enter %s dwThreadId:0x%x \r\n", name, threadTag());
    lock.unlock();
    ++gNowProcessing2;
    Krv_lib_dbg_Printf("Exit %s unNowProcessing2:%d \r\n", name, gNowProcessing2.load());
}

}  // namespace

CommandLock& commandLock() {
    static CommandLock* lock = new CommandLock;  // lives as long as the process
    return *lock;
}

CommandLock& eventLock() {
    static CommandLock* lock = new CommandLock;
    return *lock;
}

namespace {

// The library is unloaded (or the process ends): the two named locks are closed. The locks
// themselves live on for any thread that could still reach them.
__attribute__((destructor)) void closeNamedLocks() {
    for (const char* name : {"KrvDllUtil_CloseSemaphore", "KrvDllUtil_Close_Event_Semaphore"}) {
        Krv_lib_dbg_Printf("Enter %s dwThreadId:0x%x \r\n", name, threadTag());
        Krv_lib_dbg_Printf("Exit %s \r\n", name);
    }
}

}  // namespace

uint16_t nowProcessing() {
    return gNowProcessing.load();
}
uint16_t nowProcessing2() {
    return gNowProcessing2.load();
}

}  // namespace krv::core

using namespace krv::core;

void KrvDllUtil_Wait_Event_Semaphore(const char* logName) {
    waitFor(eventLock(), logName, kEventLockIntervalMs);
}

void KrvDllUtil_Release_Event_Semaphore() {
    release(eventLock(), "KrvDllUtil_Release_Event_Semaphore");
}

void KrvDllUtil_WaitSemaphore() {
    waitFor(commandLock(), "KrvDllUtil_WaitSemaphore", kCommandLockIntervalMs);
}

void KrvDllUtil_ReleaseSemaphore() {
    release(commandLock(), "KrvDllUtil_ReleaseSemaphore");
}

void Handler_WaitSemaphore(const std::shared_ptr<CommandLock>& lock) {
    if (!lock)
        return;
    waitFor(*lock, "Handler_WaitSemaphore", kCommandLockIntervalMs);
}

void Handler_ReleaseSemaphore(const std::shared_ptr<CommandLock>& lock) {
    if (!lock)
        return;
    release(*lock, "Handler_ReleaseSemaphore");
}

void Handler_CloseSemaphore(std::shared_ptr<CommandLock>& lock) {
    Krv_lib_dbg_Printf("Enter %s dwThreadId:0x%x \r\n", "Handler_CloseSemaphore", threadTag());
    lock.reset();
    Krv_lib_dbg_Printf("Exit %s \r\n", "Handler_CloseSemaphore");
}
