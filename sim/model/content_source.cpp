#include "model/content_source.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace krv::sim {

bool streamPieces(const ContentSource& source, size_t piece, size_t headroom,
                  const std::function<bool(uint8_t* buffer, size_t n)>& send) {
    const uint64_t total = source.size;
    auto pieceAt = [&](uint64_t at) { return static_cast<size_t>(std::min<uint64_t>(piece, total - at)); };
    if (total <= 2 * piece) {
        std::vector<uint8_t> buffer(headroom + std::min<uint64_t>(piece, total));
        for (uint64_t at = 0; at < total;) {
            const size_t n = pieceAt(at);
            source.fill(at, buffer.data() + headroom, n);
            if (!send(buffer.data(), n))
                return false;
            at += n;
        }
        return true;
    }
    // Two buffers: the producer fills one while the other is sent.
    std::vector<uint8_t> buffers[2] = {std::vector<uint8_t>(headroom + piece),
                                       std::vector<uint8_t>(headroom + piece)};
    std::mutex lock;
    std::condition_variable changed;
    bool ready[2] = {false, false};
    bool stop = false;
    std::thread producer([&] {
        int slot = 0;
        for (uint64_t at = 0; at < total; at += pieceAt(at), slot ^= 1) {
            {
                std::unique_lock guard(lock);
                changed.wait(guard, [&] { return !ready[slot] || stop; });
                if (stop)
                    return;
            }
            source.fill(at, buffers[slot].data() + headroom, pieceAt(at));
            std::lock_guard guard(lock);
            ready[slot] = true;
            changed.notify_all();
        }
    });
    bool ok = true;
    int slot = 0;
    for (uint64_t at = 0; at < total && ok; at += pieceAt(at), slot ^= 1) {
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return ready[slot]; });
        }
        ok = send(buffers[slot].data(), pieceAt(at));
        std::lock_guard guard(lock);
        ready[slot] = false;
        changed.notify_all();
    }
    {
        std::lock_guard guard(lock);
        stop = true;
        changed.notify_all();
    }
    producer.join();
    return ok;
}

}  // namespace krv::sim
