// The standard PTP storage and object operations, as any PTP camera answers them: storage ids
// and information, object counts and handles with their storage, format and folder filters,
// object information, whole objects, thumbnails, parts of objects, and deletion of what is not
// protected. The vendor's object operations (64-bit sizes and offsets, its storage reads) are
// in api_operations.
#pragma once

#include "model/camera.h"
#include "model/object_store.h"

namespace krv::sim {

// Puts the operations into the camera's table; `store` must outlive the camera's use of them.
void registerStorageOperations(Camera& camera, ObjectStore& store);

}  // namespace krv::sim
