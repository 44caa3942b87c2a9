// The pipe to a simulated camera: a unix stream socket carrying frames
// {u32 payload length, u8 channel, payload}. Channel 0: the camera's hello (u16 vendor id,
// u16 product id, u8 flags (names unreadable, interface held by another program), then serial, manufacturer and friendly name as u16-length UTF-8
// texts); 1: bulk transfers (both ways); 2: interrupt bytes that end a transfer (a whole event,
// or its last, short packet); 3: control {u8 request, u32 value}; 4: interrupt bytes of whole
// packets whose transfer goes on. KRVPTPIF_SIMULATED_USB lists the sockets, ':'-separated.
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/byte_order.h"
#include "platform/clock.h"
#include "platform/device_path.h"
#include "platform/fd_io.h"
#include "platform/library_thread.h"
#include "platform/portable_device.h"

namespace krv::platform {
namespace {

enum Channel : uint8_t {
    kHello = 0,
    kBulk = 1,
    kInterrupt = 2,
    kControl = 3,
    kInterruptGoesOn = 4,
};
enum Control : uint8_t { kOpen = 1, kCancel = 2, kCancelAck = 3, kStall = 4 };
enum HelloFlags : uint8_t {
    kManufacturerUnreadable = 1,
    kFriendlyNameUnreadable = 2,
    kHeldElsewhere = 4,
};

constexpr uint32_t kMaxFrame = 64u << 20;   // larger frames are refused: the peer is broken
// Bulk frames up to this size are read by the reader thread and queued; a larger one is read
// by its consumer straight from the socket into the consumer's buffer, and the reader waits.
constexpr uint32_t kQueuedFrame = 64u << 10;
constexpr size_t kQueueLimit = 1u << 20;  // queued bulk bytes before the reader waits
constexpr size_t kMaxOutFrame = 1u << 20;   // bulk-out transfers go out in pieces of this
constexpr uint32_t kHelloLimitMs = 10000;   // library ms for the hello to arrive
constexpr uint32_t kResyncLimitMs = 10000;  // library ms for the cancel to be acknowledged
constexpr auto kWaitSlice = std::chrono::milliseconds(5);
// How long after a consumer's read the reader thread leaves the socket to the consumers.
constexpr auto kConsumerQuiet = std::chrono::milliseconds(5);

// Reads exactly `size` bytes; waits at most until `deadlineTick` when given (0: no limit).
bool readAll(int fd, uint8_t* data, size_t size, bool limited, uint32_t startTick,
             uint32_t limitMs) {
    while (size > 0) {
        if (limited) {
            uint32_t passed = elapsedSince(startTick);
            if (passed >= limitMs)
                return false;
            pollfd p{fd, POLLIN, 0};
            int timeout = static_cast<int>(realDuration(limitMs - passed).count() / 1000) + 1;
            int r = ::poll(&p, 1, timeout);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return false;
        }
        ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !limited && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The pipe's receive time-out passed: nothing is due, wait without one.
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, -1);
            continue;
        }
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Runs the caller's watch with `held` let go meanwhile; true when the call must end.
template <typename Lock>
bool dueWithout(Lock& held, const CancelFlag& cancel) {
    held.unlock();
    const bool due = cancel.due();
    held.lock();
    return due;
}

// Header and payload in one call, so that the camera wakes once for a small frame.
bool sendFrame(int fd, Channel channel, const uint8_t* payload, size_t size) {
    uint8_t head[5];
    putU32(head, static_cast<uint32_t>(size));
    head[4] = channel;
    iovec parts[2] = {{head, sizeof head}, {const_cast<uint8_t*>(payload), size}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size == 0 ? 1 : 2;
    ssize_t n = 0;
    do {
        n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return false;
    const size_t sent = static_cast<size_t>(n);
    if (sent < sizeof head)
        return sendAll(fd, head + sent, sizeof head - sent) && (size == 0 || sendAll(fd, payload, size));
    return sendAll(fd, payload + (sent - sizeof head), size - (sent - sizeof head));
}

bool sendControl(int fd, Control request, uint32_t value) {
    uint8_t payload[5];
    payload[0] = request;
    putU32(payload + 1, value);
    return sendFrame(fd, kControl, payload, sizeof payload);
}

bool readText(const std::vector<uint8_t>& in, size_t& at, std::string& out) {
    if (in.size() - at < 2)
        return false;
    size_t length = getU16(in.data() + at);
    at += 2;
    if (in.size() - at < length)
        return false;
    out.assign(reinterpret_cast<const char*>(in.data() + at), length);
    at += length;
    return true;
}

// Connects and reads the hello. -1 when the camera cannot be reached or says nothing sensible.
int connectAndGreet(const std::string& socketPath, UsbIdentity& identity, bool* held = nullptr) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const uint32_t start = tickCount();
    uint8_t head[5];
    std::vector<uint8_t> payload;
    bool ok = readAll(fd, head, sizeof head, true, start, kHelloLimitMs) && head[4] == kHello &&
              getU32(head) >= 5 && getU32(head) <= 4096;
    if (ok) {
        payload.resize(getU32(head));
        ok = readAll(fd, payload.data(), payload.size(), true, start, kHelloLimitMs);
    }
    size_t at = 5;
    if (ok) {
        identity.vendorId = getU16(payload.data());
        identity.productId = getU16(payload.data() + 2);
        identity.manufacturerReadable = (payload[4] & kManufacturerUnreadable) == 0;
        identity.friendlyNameReadable = (payload[4] & kFriendlyNameUnreadable) == 0;
        if (held != nullptr)
            *held = (payload[4] & kHeldElsewhere) != 0;
        ok = readText(payload, at, identity.serial) &&
             readText(payload, at, identity.manufacturer) &&
             readText(payload, at, identity.friendlyName);
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class SocketPipe final : public UsbPipe {
public:
    explicit SocketPipe(int fd) : fd_(fd) {
        // A large frame's consumer waits in one receive call for the whole of what it asked
        // for, looking at its cancel flag between wait slices.
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(kWaitSlice);
        timeval slice{0, static_cast<suseconds_t>(us.count())};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
        if (!reader_.start([this] { readLoop(); })) {
            std::lock_guard lock(lock_);
            disconnected_ = true;
        }
    }

    ~SocketPipe() override {
        close();
        reader_.wait();  // it reads into this object until the socket is shut down
        ::close(fd_);
    }

    PipeStatus bulkOut(const uint8_t* data, size_t size, const CancelFlag& cancel,
                       bool) override {
        if (cancel.due())
            return PipeStatus::Cancelled;
        std::lock_guard lock(writeLock_);
        if (gone())
            return PipeStatus::Disconnected;
        do {
            size_t piece = size < kMaxOutFrame ? size : kMaxOutFrame;
            if (!sendFrame(fd_, kBulk, data, piece))
                return PipeStatus::Disconnected;
            data += piece;
            size -= piece;
        } while (size > 0);
        return PipeStatus::Ok;
    }

    PipeStatus bulkIn(uint8_t* buffer, size_t capacity, size_t& received,
                      const CancelFlag& cancel) override {
        received = 0;
        std::unique_lock lock(lock_);
        bool waited = false;
        for (;;) {
            if (stalled_) {
                stalled_ = false;
                return PipeStatus::Error;
            }
            if (!bulk_.empty() || directLeft_ != 0)
                break;
            if (disconnected_ || closed_)
                return PipeStatus::Disconnected;
            if (cancel)
                return PipeStatus::Cancelled;
            if (waited) {
                // Between slices the caller's watch runs, with no lock of the pipe held.
                if (dueWithout(lock, cancel))
                    return PipeStatus::Cancelled;
                waited = false;
                continue;  // what came meanwhile is looked at first
            }
            // Nothing queued: the consumer reads the socket itself, so that the reply reaches
            // it without waking another thread. While the reader thread is inside a frame, it
            // queues that frame and lets go.
            ++consumersReading_;
            std::unique_lock reading(readLock_, std::try_to_lock);
            if (reading.owns_lock()) {
                lock.unlock();
                readForConsumer(cancel);
                reading.unlock();
                lock.lock();
            } else {
                arrived_.wait_for(lock, kWaitSlice);
            }
            waited = true;
            // The reader thread is not woken for it: it looks again when the consumers have
            // been quiet for a while (readLoop).
            --consumersReading_;
            lastConsumerRead_ = std::chrono::steady_clock::now();
        }
        if (bulk_.empty()) {
            lock.unlock();
            return readDirect(buffer, capacity, received, cancel);
        }
        std::vector<uint8_t>& front = bulk_.front();
        size_t n = front.size() - bulkOffset_ < capacity ? front.size() - bulkOffset_ : capacity;
        std::memcpy(buffer, front.data() + bulkOffset_, n);
        bulkOffset_ += n;
        if (bulkOffset_ == front.size()) {
            queued_ -= front.size();
            spare_ = std::move(front);
            bulk_.pop_front();
            bulkOffset_ = 0;
            drained_.notify_all();
        }
        received = n;
        return PipeStatus::Ok;
    }

    PipeStatus interruptIn(uint8_t* buffer, size_t capacity, size_t& received,
                           uint32_t timeoutMs) override {
        received = 0;
        const auto deadline = std::chrono::steady_clock::now() + realDuration(timeoutMs);
        std::unique_lock lock(lock_);
        // As a USB transfer: it ends with the bytes that end one (channel 2) or a full buffer;
        // what does not fit stays for the next call, and a time-out keeps what came.
        while (received < capacity) {
            if (!eventArrived_.wait_until(lock, deadline,
                                          [&] { return !events_.empty() || disconnected_; })) {
                return PipeStatus::Timeout;
            }
            if (events_.empty())
                return received != 0 ? PipeStatus::Timeout : PipeStatus::Disconnected;
            EventBytes& piece = events_.front();
            const size_t n = std::min(capacity - received, piece.bytes.size() - eventOffset_);
            std::memcpy(buffer + received, piece.bytes.data() + eventOffset_, n);
            received += n;
            eventOffset_ += n;
            if (eventOffset_ < piece.bytes.size())
                break;  // the buffer is full
            const bool ends = !piece.goesOn;
            events_.pop_front();
            eventOffset_ = 0;
            if (ends)
                break;
        }
        return PipeStatus::Ok;
    }

    PipeStatus resync(const CancelFlag& cancel) override {
        uint32_t seq = 0;
        {
            std::lock_guard lock(writeLock_);
            seq = ++cancelSeq_;
            if (gone() || !sendControl(fd_, kCancel, seq))
                return PipeStatus::Disconnected;
        }
        const uint32_t start = tickCount();
        std::unique_lock lock(lock_);
        while (ackSeq_ != seq) {
            if (disconnected_)
                return PipeStatus::Disconnected;
            if (cancel)
                return PipeStatus::Cancelled;
            if (elapsedSince(start) >= kResyncLimitMs)
                return PipeStatus::Error;
            // Everything before the acknowledgement is dropped; a large frame on the way is
            // read off here, so that the reader gets to the acknowledgement.
            if (directLeft_ != 0) {
                lock.unlock();
                uint8_t scratch[16384];
                size_t got = 0;
                PipeStatus ps = readDirect(scratch, sizeof scratch, got, cancel);
                lock.lock();
                if (ps != PipeStatus::Ok && ps != PipeStatus::Timeout)
                    return ps;
                continue;
            }
            if (!bulk_.empty()) {
                bulk_.clear();
                bulkOffset_ = 0;
                queued_ = 0;
                drained_.notify_all();
            }
            arrived_.wait_for(lock, kWaitSlice);
            if (dueWithout(lock, cancel))
                return PipeStatus::Cancelled;
        }
        return PipeStatus::Ok;
    }

    void close() override {
        {
            std::lock_guard lock(lock_);
            if (closed_)
                return;
            closed_ = true;
        }
        ::shutdown(fd_, SHUT_RDWR);
        arrived_.notify_all();
        eventArrived_.notify_all();
        drained_.notify_all();
        readerIdle_.notify_all();
    }

    bool sendOpen() {
        std::lock_guard lock(writeLock_);
        return sendControl(fd_, kOpen, 0);
    }

private:
    bool gone() {
        std::lock_guard lock(lock_);
        return disconnected_ || closed_;
    }

    // The rest of a large bulk frame, read by the consumer into its own buffer. Timeout when
    // nothing came within a wait slice (the caller looks at its cancel flag and comes back).
    PipeStatus readDirect(uint8_t* buffer, size_t capacity, size_t& received,
                          const CancelFlag& cancel) {
        received = 0;
        std::unique_lock direct(directLock_);
        size_t left = 0;
        {
            std::lock_guard lock(lock_);
            left = directLeft_;
        }
        if (left == 0)
            return PipeStatus::Timeout;
        for (bool waited = false;; waited = true) {
            if (waited) {
                // Only one transaction reads at a time: nobody else takes the frame meanwhile.
                if (dueWithout(direct, cancel))
                    return PipeStatus::Cancelled;
            }
            if (cancel)
                return PipeStatus::Cancelled;
            // As much as was asked for in one call; the receive time-out ends the wait after a
            // slice with what came so far.
            ssize_t n = ::recv(fd_, buffer, capacity < left ? capacity : left, MSG_WAITALL);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            std::lock_guard lock(lock_);
            if (n <= 0) {
                disconnected_ = true;
                directLeft_ = 0;
                drained_.notify_all();
                arrived_.notify_all();
                eventArrived_.notify_all();
                readerIdle_.notify_all();
                return PipeStatus::Disconnected;
            }
            received = static_cast<size_t>(n);
            directLeft_ -= received;
            if (directLeft_ == 0)
                drained_.notify_all();
            return PipeStatus::Ok;
        }
    }

    // Waits until `ready` holds; false when the pipe was closed or the camera hung up while
    // waiting (a hang-up shows even with unread bytes in the socket).
    template <typename Ready>
    bool waitForRoom(std::unique_lock<std::mutex>& lock, Ready ready) {
        while (!ready()) {
            if (closed_ || disconnected_)
                return false;
            drained_.wait_for(lock, kWaitSlice);
            pollfd p{fd_, POLLRDHUP, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) != 0)
                return false;
        }
        return true;
    }

    // Frames arrive at the reader thread only while no consumer reads for itself; it waits
    // for bytes without holding the read lock, so that a consumer never waits for it to wake.
    // While consumers read, it stays away from the socket until they have been quiet for
    // kConsumerQuiet: a consumer that just read comes back for the rest of its transaction or
    // the next one, and a reader waiting on the socket too would be woken by every reply.
    // Events that come meanwhile are queued by the consumers' reads.
    void readLoop() {
        for (;;) {
            {
                std::unique_lock lock(lock_);
                for (;;) {
                    if (closed_ || disconnected_)
                        break;
                    const auto now = std::chrono::steady_clock::now();
                    const bool busy = consumersReading_ != 0 || directLeft_ != 0;
                    const auto quietFrom = lastConsumerRead_ + kConsumerQuiet;
                    if (!busy && now >= quietFrom)
                        break;
                    readerIdle_.wait_until(lock, busy ? now + kWaitSlice : quietFrom);
                }
                if (closed_ || disconnected_)
                    break;
            }
            if (!waitReadable(-1))
                continue;
            std::unique_lock reading(readLock_, std::try_to_lock);
            if (!reading.owns_lock())
                continue;  // a consumer reads it
            bool idle = false;
            {
                std::lock_guard lock(lock_);
                idle = consumersReading_ == 0 && directLeft_ == 0;
            }
            // A consumer may have read what woke this thread.
            const bool alive = !idle || !waitReadable(0) || readFrame(false);
            reading.unlock();
            {
                // A consumer that found the read lock taken waits for it.
                std::lock_guard lock(lock_);
                if (consumersReading_ != 0)
                    arrived_.notify_all();
            }
            if (!alive)
                break;
        }
        markDisconnected();
    }

    // Reads frames for a consumer until bulk data, a stall or the end of the pipe is there
    // for it, it is cancelled, or a wait slice passed without bytes. The caller holds
    // readLock_.
    void readForConsumer(const CancelFlag& cancel) {
        for (;;) {
            {
                std::lock_guard lock(lock_);
                if (!bulk_.empty() || directLeft_ != 0 || stalled_ || disconnected_ || closed_)
                    return;
            }
            if (cancel)
                return;
            if (!waitReadable(static_cast<int>(kWaitSlice.count())))
                return;
            if (!readFrame(true))
                return;
        }
    }

    // True when the socket has bytes (or was hung up) within `ms` real milliseconds (-1: no
    // limit).
    bool waitReadable(int ms) {
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, ms);
        return r > 0;
    }

    // Reads one frame and puts it where it belongs; the caller holds readLock_. A large bulk
    // frame is left for its consumer to read: the reader thread waits until it is read, a
    // consumer reads it itself. False when the pipe ended.
    bool readFrame(bool consumer) {
        uint8_t head[5];
        uint32_t length = 0;
        bool ok = readAll(fd_, head, sizeof head, false, 0, 0);
        if (ok) {
            length = getU32(head);
            ok = length <= kMaxFrame;
        }
        if (ok && head[4] == kBulk && length > kQueuedFrame) {
            std::unique_lock lock(lock_);
            directLeft_ = length;
            arrived_.notify_all();
            if (consumer || waitForRoom(lock, [&] { return directLeft_ == 0; }))
                return true;
            ok = false;
        }
        std::vector<uint8_t> payload;
        if (ok && head[4] == kBulk) {
            std::unique_lock lock(lock_);
            // A consumer reads only with nothing queued: it never waits for room.
            if (!consumer && !waitForRoom(lock, [&] { return queued_ < kQueueLimit; }))
                ok = false;
            else
                payload = std::move(spare_);
        }
        if (ok) {
            payload.resize(length);
            ok = length == 0 || readAll(fd_, payload.data(), length, false, 0, 0);
        }
        if (!ok) {
            markDisconnected();
            return false;
        }
        {
            std::lock_guard lock(lock_);
            if (head[4] == kBulk) {
                queued_ += payload.size();
                bulk_.push_back(std::move(payload));
            } else if (head[4] == kInterrupt || head[4] == kInterruptGoesOn) {
                events_.push_back({std::move(payload), head[4] == kInterruptGoesOn});
            } else if (head[4] == kControl && length == 5) {
                uint32_t value = getU32(payload.data() + 1);
                if (payload[0] == kStall) {
                    stalled_ = true;
                } else if (payload[0] == kCancelAck) {
                    // Everything before the acknowledgement belonged to dropped transactions.
                    bulk_.clear();
                    bulkOffset_ = 0;
                    queued_ = 0;
                    stalled_ = false;
                    ackSeq_ = value;
                }
            }
        }
        // After the unlock, so that the consumer does not wake only to wait for the lock.
        (head[4] == kInterrupt || head[4] == kInterruptGoesOn ? eventArrived_ : arrived_)
            .notify_all();
        return true;
    }

    void markDisconnected() {
        std::lock_guard lock(lock_);
        disconnected_ = true;
        directLeft_ = 0;
        arrived_.notify_all();
        eventArrived_.notify_all();
        drained_.notify_all();
        readerIdle_.notify_all();
    }

    const int fd_;
    LibraryThread reader_;
    std::mutex writeLock_;  // one frame at a time on the socket; guards cancelSeq_
    uint32_t cancelSeq_ = 0;

    std::mutex directLock_;  // one consumer at a time reads a large frame off the socket
    std::mutex readLock_;    // held while frames are read off the socket; taken before lock_

    std::mutex lock_;  // guards everything below
    std::condition_variable arrived_;       // bulk data, stalls and acknowledgements
    std::condition_variable eventArrived_;  // interrupt transfers
    std::condition_variable drained_;       // room in the queue, or the large frame read
    std::condition_variable readerIdle_;    // the reader thread between reads: only the end
                                            // of the pipe wakes it early
    std::deque<std::vector<uint8_t>> bulk_;
    size_t bulkOffset_ = 0;
    size_t queued_ = 0;         // bytes in bulk_
    std::vector<uint8_t> spare_;  // a consumed frame's buffer, reused by the reader
    size_t directLeft_ = 0;     // bytes of the large frame the consumer still has to read
    size_t consumersReading_ = 0;  // bulk consumers reading (or about to read) for themselves
    std::chrono::steady_clock::time_point lastConsumerRead_;  // when the last one finished
    struct EventBytes {
        std::vector<uint8_t> bytes;
        bool goesOn = false;  // whole packets of a transfer that the next bytes continue
    };
    std::deque<EventBytes> events_;
    size_t eventOffset_ = 0;  // of events_.front() already handed out
    bool stalled_ = false;
    bool disconnected_ = false;
    bool closed_ = false;
    uint32_t ackSeq_ = 0;
};

class SocketManager final : public ListingManager {
public:
    explicit SocketManager(const std::string& list) {
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                sockets_.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }

    bool getDevices(std::vector<std::u16string>& paths) override {
        paths.clear();
        forget();
        for (const std::string& socket : sockets_) {
            UsbIdentity identity;
            int fd = connectAndGreet(socket, identity);
            if (fd < 0)
                continue;  // not plugged in
            ::close(fd);
            std::u16string path = makeDevicePath("sim:" + socket, identity.vendorId,
                                                 identity.productId, identity.serial);
            remember(path, identity);
            paths.push_back(path);
        }
        return true;
    }

private:
    std::vector<std::string> sockets_;
};

}  // namespace

std::unique_ptr<UsbPipe> openSocketPipe(const std::string& socketPath, UsbIdentity& identity,
                                        PipeStatus& failure) {
    failure = PipeStatus::Disconnected;
    bool held = false;
    int fd = connectAndGreet(socketPath, identity, &held);
    if (fd < 0)
        return nullptr;
    if (held) {
        ::close(fd);
        failure = PipeStatus::Busy;
        return nullptr;
    }
    auto pipe = std::make_unique<SocketPipe>(fd);
    if (!pipe->sendOpen())
        return nullptr;
    return pipe;
}

std::unique_ptr<PortableDeviceManager> createSocketManager(const std::string& socketPaths) {
    return std::make_unique<SocketManager>(socketPaths);
}

}  // namespace krv::platform
