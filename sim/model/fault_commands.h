// Run-time commands of the simulator program, one per line:
//   fault N OP delay MS | hang [MS] | code RSP | stall | malformed | size BYTES | unplug [MS]
//              | hold  [only P]: only the operations OP whose first parameter is P
//   release N          the operations held now (fault ... hold) are answered
//   clear N            event N CODE [PARAM...]     unplug N [MS]     replug N     list
//   history N [OP]     what camera N received, one operation a line (code, parameters, the
//                      data sent to it in hex), only OP when given
//   order [OP]         what every camera received, in the order it arrived, one operation a
//                      line led by the camera's position, only OP when given
//   objects N          the objects on camera N's card, one a line: handle, file name, size
//   set N TAG VALUE    the camera changes a setting itself, as with its dial (0xC107 TAG)
//   choices N TAG VALUE...  the camera offers other choices of a setting itself, its value
//                      among them (0xC107 TAG)
//   burst N FRAMES     a 4K/6K burst of FRAMES frames is ready (0xC106), one frame per 0x9707
//   status N WORD      the camera's status word (2 to 4 busy, 6 menu, 7 and 10 streaming)
//   composite N STATUS REMAINING SHOTS ELAPSED   the live-composite state (0x12000070)
//   af N PRESET        a named picture of the AF information and frames (AfModel presets),
//                      followed by the change events 0x01000010 and 0x020001D0
//   afrun N on|off     the camera's AF runs (its AF button) or ends; the recording information
//                      carries the AF state and the camera tells it (0xC107 0x12000010)
//   refuse N CODE|none the camera answers control CODE (0x9416 or 0x9405) with busy
// N is the camera's position (from 0), OP, RSP, CODE, TAG and VALUE are hexadecimal or decimal
// numbers.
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
