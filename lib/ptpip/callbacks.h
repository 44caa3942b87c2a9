// The application's network callbacks (ids 1 to 7) and the one way the network side raises them.
//
// Locks: the table lock guards the entries and the known-id marks and is never held while a
// callback runs. The callback mutex serialises every call into the application; it is
// recursive, so a callback that calls back into the library and raises another network
// callback on the same thread does not deadlock. Order: callback mutex, then table lock.
#pragma once

#include <cstdint>
#include <mutex>

#include "krvptpif.h"

namespace krv::ptpip {

constexpr size_t kPtpipCallbackSlots = 256;
constexpr int32_t kFirstKnownCallbackId = 1;
constexpr int32_t kLastKnownCallbackId = 7;

// The export semantics: 0, 0x20003 or 0x20004.
uint32_t registerCallback(int32_t id, PtpipCallbackFunc fn, void* userData);
// 0 or 0x20005.
uint32_t deleteCallback(int32_t id);
// 0, 0x20002 (fn null) or 0x20005. Writes nothing on failure.
uint32_t getCallback(int32_t id, PtpipCallbackFunc* fn, void** userData);
// Whether an entry holds id.
bool hasCallback(int32_t id);
// The registered mark of a known id (1 to 7); false for any other id.
bool knownIdMarked(int32_t id);
uint16_t callbackCount();

// Held by raiseCallback around the call; network code that logs around a raise holds it too.
std::recursive_mutex& callbackMutex();

// Calls the function registered for id with (id, p1, p2, user data) under the callback mutex,
// on the calling thread. None registered: the last error becomes 0x20005, false.
bool raiseCallback(uint32_t id, void* param1, void* param2);

}  // namespace krv::ptpip
