// Transports not built yet: nothing to release.
#include "core/transport_hooks.h"

namespace krv::core {
void finishUsbDevices() {}
}  // namespace krv::core

namespace krv::ptpip {
void finishProcess() {}
}  // namespace krv::ptpip
