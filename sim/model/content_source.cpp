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
    // Producers compute pieces ahead into a ring of buffers while the caller sends them in
    // order; piece i goes to slot i % kSlots and is computed by producer i % kProducers.
    constexpr size_t kProducers = 2;
    constexpr size_t kSlots = 4;
    // The sending thread keeps its ring for the next data phase.
    thread_local std::vector<std::vector<uint8_t>> ring;
    std::vector<std::vector<uint8_t>>& buffers = ring;  // the producers use this thread's ring
    buffers.resize(kSlots);
    for (std::vector<uint8_t>& buffer : buffers) {
        if (buffer.size() < headroom + piece)
            buffer.resize(headroom + piece);
    }
    const uint64_t count = (total + piece - 1) / piece;
    std::mutex lock;
    std::condition_variable changed;
    bool ready[kSlots] = {};
    uint64_t sending = 0;  // the piece being sent; slots of earlier pieces are free
    bool stop = false;
    std::vector<std::thread> producers;
    for (size_t p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (uint64_t i = p; i < count; i += kProducers) {
                const size_t slot = static_cast<size_t>(i % kSlots);
                {
                    std::unique_lock guard(lock);
                    changed.wait(guard, [&] { return stop || (!ready[slot] && i < sending + kSlots); });
                    if (stop)
                        return;
                }
                source.fill(i * piece, buffers[slot].data() + headroom, pieceAt(i * piece));
                std::lock_guard guard(lock);
                ready[slot] = true;
                changed.notify_all();
            }
        });
    }
    bool ok = true;
    for (uint64_t i = 0; i < count && ok; ++i) {
        const size_t slot = static_cast<size_t>(i % kSlots);
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return ready[slot]; });
        }
        ok = send(buffers[slot].data(), pieceAt(i * piece));
        std::lock_guard guard(lock);
        ready[slot] = false;
        sending = i + 1;
        changed.notify_all();
    }
    {
        std::lock_guard guard(lock);
        stop = true;
        changed.notify_all();
    }
    for (std::thread& t : producers)
        t.join();
    return ok;
}

}  // namespace krv::sim
