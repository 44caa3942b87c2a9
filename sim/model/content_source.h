// Data computed piece by piece while it goes out (object content), so that an object of any
// size is never held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace krv::sim {

// `fill` writes `n` bytes starting at `at` of the `size` bytes; it may be called from any
// thread and in any order.
struct ContentSource {
    uint64_t size = 0;
    std::function<void(uint64_t at, uint8_t* out, size_t n)> fill;
};

// Sends `source` in pieces of at most `piece` bytes. Each piece is computed at `headroom` bytes
// into a buffer of its own, so that `send(buffer, n)` can put its header in front of the n
// bytes; while one piece is sent the next is computed on a second thread. False as soon as a
// send fails (the rest is not computed).
bool streamPieces(const ContentSource& source, size_t piece, size_t headroom,
                  const std::function<bool(uint8_t* buffer, size_t n)>& send);

}  // namespace krv::sim
