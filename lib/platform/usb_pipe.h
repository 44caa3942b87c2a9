// A pipe to one still-image USB interface: bulk-out, bulk-in and interrupt-in. Implemented by
// libusb for real cameras and by a unix socket for the simulator; the PTP container transport
// above it is shared by both.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace krv::platform {

// Set by whoever gives up on a call; blocking pipe calls check it at least every few real
// milliseconds and return PipeStatus::Cancelled. A flag may also carry a watch, run by the
// thread that makes the call each time it looks at the flag between waits (`due`), where the
// pipe holds none of its locks: a caller that runs its command on its own thread keeps its time
// limits there, and the watch sets the flag when the call must end.
class CancelFlag {
public:
    CancelFlag(bool set = false) : set_(set) {}
    CancelFlag(const CancelFlag&) = delete;
    CancelFlag& operator=(const CancelFlag&) = delete;
    CancelFlag& operator=(bool set) {
        set_.store(set);
        return *this;
    }
    // Only reads the flag: safe under any lock.
    explicit operator bool() const { return set_.load(); }
    // Runs the watch first; called only where the caller holds no lock of the pipe.
    bool due() const {
        if (watch_ && !set_.load())
            watch_();
        return set_.load();
    }
    // Set before the flag is handed to any call; the watch runs on the calling thread only.
    void watchWith(std::function<void()> watch) { watch_ = std::move(watch); }

private:
    std::atomic<bool> set_;
    std::function<void()> watch_;
};

// Busy: the interface is held by another program (or a kernel driver that would not let go).
enum class PipeStatus { Ok, Cancelled, Disconnected, Error, Timeout, Busy };

// What a device tells about itself (USB ids and string descriptors, UTF-8).
struct UsbIdentity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string serial;
    std::string manufacturer;
    std::string friendlyName;
    bool manufacturerReadable = true;
    bool friendlyNameReadable = true;
};

class UsbPipe {
public:
    virtual ~UsbPipe() = default;

    // Sends `size` bytes as one transfer, or with `ends` false as the first part of one that
    // the next call goes on with (`size` then a whole number of packets). Blocks until sent; a
    // short write is an error.
    virtual PipeStatus bulkOut(const uint8_t* data, size_t size, const CancelFlag& cancel,
                               bool ends = true) = 0;
    // Receives one transfer of at most `capacity` bytes (the rest of a longer one stays for the
    // next call). Blocks until data arrives, the call is cancelled or the device is gone.
    virtual PipeStatus bulkIn(uint8_t* buffer, size_t capacity, size_t& received,
                              const CancelFlag& cancel) = 0;
    // Receives one event transfer; Timeout after `timeoutMs` library milliseconds without its
    // end. Bytes that came before the time-out are kept in `received` (a transfer of whole
    // packets goes on until a short packet, so one container may come over several calls, and
    // several containers in one). Called by one event thread only.
    virtual PipeStatus interruptIn(uint8_t* buffer, size_t capacity, size_t& received,
                                   uint32_t timeoutMs) = 0;
    // After an abandoned or failed transaction: asks the device to drop it and discards every
    // bulk-in byte that belonged to it. Ok when the stream is clean again.
    virtual PipeStatus resync(const CancelFlag& cancel) = 0;
    // Releases the interface; every later call returns Disconnected. Does not block.
    virtual void close() = 0;
};

}  // namespace krv::platform
