#include "core/firmware_hooks.h"

namespace krv::core {
namespace {

// Written once while the library is loaded, before any of its threads runs; read only after.
// Plain static storage: nothing to allocate or free, so loading and unloading leave nothing.
constinit FirmwareHooks gHooks{};

FirmwareHooks& hooks() {
    return gHooks;
}

}  // namespace

void setFirmwareHooks(const FirmwareHooks& h) {
    hooks() = h;
}

void firmwareEndWait() {
    if (const auto fn = hooks().endWait)
        fn();
}

void firmwareReceived() {
    if (const auto fn = hooks().received)
        fn();
}

void firmwareProgress(const char* device_uuid, uint32_t value) {
    if (const auto fn = hooks().progress)
        fn(device_uuid, value);
}

void firmwareResult(uint32_t value) {
    if (const auto fn = hooks().result)
        fn(value);
}

bool firmwareRunning() {
    const auto fn = hooks().running;
    return fn != nullptr && fn();
}

}  // namespace krv::core
