// Copying a whole camera object into a file: the export reads the object's kind, size and name,
// builds the path, and a worker reads the object in pieces of at most 10 MiB and appends them.
#pragma once

#include <cstdint>

namespace krv::api::objsave {

constexpr uint32_t kMaxPiece = 0xA00000;
constexpr uint32_t kPieceRoom = 4096;

// Worker exit codes.
constexpr uint32_t kAllWritten = 0xFF000000;
constexpr uint32_t kPieceFailed = 0xFF000001;
constexpr uint32_t kCancelled = 0xFF000002;

enum TransferState : uint32_t { kIdle = 0, kTransferring = 1, kCancelRequested = 3 };

TransferState transferState();

}  // namespace krv::api::objsave
