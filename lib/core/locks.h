// The library-wide locks and the way the library waits for them.
//
// Lock order: the event lock before the command lock, and before a device command lock.
// All are recursive for their owner, as the camera side relies on re-entering them.
// A wait tries for one interval at a time and logs "ERROR 3 Looong wait" per interval that
// passes; there is no overall limit. A lock whose owner thread ended holding it is taken over
// with "ERROR 2 WAIT_ABANDONED".
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/recursive_timed_lock.h"

namespace krv::core {

using CommandLock = platform::RecursiveTimedLock;

constexpr uint32_t kCommandLockIntervalMs = 300;
constexpr uint32_t kEventLockIntervalMs = 3000;

// The command lock ("WPS_MY_SEM"); serialises Finish against commands.
CommandLock& commandLock();
// The event lock ("WPS_MY_SEM_EVENT"); taken by Finish, device close and the event sink.
CommandLock& eventLock();

// Log-only counters of successful waits and of releases.
uint16_t nowProcessing();
uint16_t nowProcessing2();

}  // namespace krv::core

// Waits for the event lock. `logName` names the routine in the log lines (the event sink uses
// its own name).
void KrvDllUtil_Wait_Event_Semaphore(const char* logName = "KrvDllUtil_Wait_Event_Semaphore");
void KrvDllUtil_Release_Event_Semaphore();
void KrvDllUtil_WaitSemaphore();
void KrvDllUtil_ReleaseSemaphore();
// A device command lock; a null lock is not waited for.
void Handler_WaitSemaphore(const std::shared_ptr<krv::core::CommandLock>& lock);
void Handler_ReleaseSemaphore(const std::shared_ptr<krv::core::CommandLock>& lock);
// Logs the close of a device command lock (the lock itself is freed with its last owner).
void Handler_CloseSemaphore(std::shared_ptr<krv::core::CommandLock>& lock);
