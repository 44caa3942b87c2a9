#include "core/transport_hooks.h"

namespace krv::core {
namespace {

// Written once while the library is loaded, before any of its threads runs; read only after.
// Plain pointers: nothing to destroy at exit, nothing left behind when the library unloads.
NetworkTransport& hooks() {
    static NetworkTransport t;
    return t;
}

}  // namespace

void setNetworkTransport(const NetworkTransport& transport) {
    hooks() = transport;
}

const NetworkTransport& networkTransport() {
    return hooks();
}

}  // namespace krv::core
