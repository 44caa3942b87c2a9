// Object reads shared by the exports and the object-to-file worker.
#pragma once

#include <cstdint>

#include "krvptpif.h"

namespace krv::api {

constexpr uint32_t kBusyRetries = 3;
constexpr uint32_t kBusyWaitMs = 500;

// The vendor object information of `handle`. A busy camera is asked again up to 3 times,
// 500 ms apart, `busyLine` logged per busy answer; the read's error stays set on failure
// (0x40004 when the camera stayed busy).
bool readObjectInfoExRetrying(uint32_t handle, KRV_STRUCT_OBJECT_INFO_EX* info,
                              const char* device_uuid, const char* busyLine);

// Partial read with 0x101B (32-bit offset) or 0x9112 (64-bit offset): at most `size` bytes
// into `buffer`; `*received` (when given) tells how many arrived. The dispatcher's result.
uint32_t getPartialObject(uint16_t opCode, uint32_t handle, uint8_t* buffer, uint64_t offset,
                          uint32_t size, uint32_t* received, const char* device_uuid);

}  // namespace krv::api
