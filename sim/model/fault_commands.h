// Run-time commands of the simulator program, one per line:
//   fault N OP delay MS | hang [MS] | code RSP | stall | malformed | size BYTES | unplug [MS]
//   clear N            event N CODE [PARAM...]     unplug N [MS]     replug N     list
// N is the camera's position (from 0), OP, RSP and CODE are hexadecimal or decimal numbers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/camera.h"

namespace krv::sim {

// Runs one command line; returns "ok", a listing, or "error: ...".
std::string runFaultCommand(const std::vector<std::shared_ptr<Camera>>& cameras,
                            const std::string& line);

}  // namespace krv::sim
