// Run-time commands of the simulator program for what the camera connection of the
// application drives from outside:
//   password N TEXT|none       the LAN camera's password from now on (none: no password set,
//                              access requests answer "err_no_data")
//   cert N valid|notyet|expired|replace
//                              the LAN camera's certificate: the one it started with, one not
//                              yet valid, an expired one, or a new valid one
//   firmware N restart MS|stay after a successful firmware update the camera restarts: it
//                              leaves (USB unplug, LAN connections dropped) and is back after MS
//   firmware N pace MS         camera milliseconds before each event of an update (its
//                              progress steps, its result)
// N is the camera's position (from 0).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lan/lan_carrier.h"
#include "model/camera.h"

namespace krv::sim {

// Runs one command line; empty when the line is none of these commands.
std::string runCameraCommand(const std::vector<std::shared_ptr<Camera>>& cameras,
                             const std::vector<LanCarrier*>& lanByCamera, const std::string& line);

// The camera restarts after a successful firmware update and is back after `replugAfterMs`
// camera milliseconds; 0: it stays.
void restartAfterFirmwareUpdate(Camera& camera, uint32_t replugAfterMs);

// The LAN camera's password from now on; nothing: none is set. Turns the password checks on.
void setCameraPassword(LanCarrier& camera, std::optional<std::string> password);

}  // namespace krv::sim
