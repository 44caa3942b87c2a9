#include "core/transport_hooks.h"

namespace krv::core {
namespace {

// Written once while the library is loaded, before any of its threads runs; read only after.
// Plain static storage: nothing to allocate or free, so loading and unloading leave nothing.
constinit NetworkTransport gHooks{};

NetworkTransport& hooks() {
    return gHooks;
}

}  // namespace

void setNetworkTransport(const NetworkTransport& transport) {
    hooks() = transport;
}

const NetworkTransport& networkTransport() {
    return hooks();
}

}  // namespace krv::core
