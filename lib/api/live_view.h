// Live view as the exports see it: the USB frame reader (operation 0x9706) and its parser over
// the reply's bytes. Start, stop and fetch choose USB or the LAN by the connection type; the
// LAN half is the network transport's (core/transport_hooks.h).
#pragma once

#include <cstdint>

#include "core/transport_hooks.h"

namespace krv::api {

// Parses a frame reply into `out`. The rooms are the sizes on entry; the info, posture and
// pair are written when the room holds 76, 2 and 4 bytes and their item carries them (4 + 76,
// 4 + 2, 4 + 4 value bytes; a shorter item counts as absent); each size becomes its item's
// size (8 + length), or 0 when it did not come. The image (the size item's length less its
// 12-byte head, from the offset item's position, cut to the reply and to 1 MiB) is written
// when both items came; its length is 0 otherwise. An item outside 0x17000000-05 ends the
// walk. False when an item of length 0 or one that runs past the reply fails the frame.
bool parseLiveViewReply(const uint8_t* reply, uint32_t received,
                        const core::LiveViewOutputs& out);

}  // namespace krv::api

// USB: one frame through 0x9706. 1 on success; 0 with *error 0x40004 (busy), 0x40003 (another
// response, or a malformed frame).
uint32_t Krv_lib_ptpif_KrvExt_Get_LiveView_data(const krv::core::LiveViewOutputs& out,
                                                const char* device_uuid, uint32_t* error);
