// The network transport is not built yet: nothing to release on its side.
#include "core/transport_hooks.h"

namespace krv::ptpip {
void finishProcess() {}
}  // namespace krv::ptpip
