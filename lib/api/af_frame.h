// The AF-frame exports that are no single slot: the one-point frame (two packed numbers and two
// values), the custom-multi frame and its write, and the capability, whose first one-point and
// tracking flags come in coupled pairs.
#pragma once

#include "api/capability.h"
#include "api/family_table.h"
#include "krvptpif.h"

namespace krv::api {

// Fills `capa` (zeroed by the caller) from the blob and the AF-frame read `info`, logging each
// block that cannot be read ("ERROR 6_1" to "ERROR 11") and going on.
void fillAfFrameCapability(const TagCapabilityBlob& blob, const TagCapabilityHead& head,
                           const families::AfFrameInfo& info, KRV_STRUCT_AF_FRAME_CAPA* capa,
                           const char* name);

}  // namespace krv::api
