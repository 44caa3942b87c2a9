/*
 * Plays the camera's USB pipes over a Unix stream socket, with bulk, interrupt and control traffic
 * as frames on one connection. The accept thread greets each host and gives it a worker, which
 * reads frames, collects containers, runs one command at a time on the camera and writes the
 * answer. Events come from other threads and share only the write lock with the worker. A second
 * thread brings the socket back after a timed unplug. Where both are needed, lock_ is taken before
 * a connection's lock, and joining a worker is left to reap, which does it without either.
 */
#include "usb/usb_carrier.h"
#include "usb/usb_frames.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "model/bytes.h"
#include "model/content_source.h"
#include "model/sim_clock.h"

namespace krv::sim {
namespace {

using namespace usbframe;
enum ContainerType : uint16_t { kCommand = 1, kData = 2, kResponse = 3, kEvent = 4 };

constexpr size_t kHeader = 12;
constexpr uint32_t kMaxFrame = 64u << 20;
constexpr uint32_t kMaxContainer = 256u << 20;  // a host sending more is dropped
constexpr size_t kDataPiece = 1u << 20;         // object content is computed in pieces of this
constexpr uint64_t kDataFrame = 8ull << 20;     // and sent in frames of this many content bytes
constexpr int kPollSliceMs = 50;  // a waiting worker looks at its stop flag this often (real ms)

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a host that has left into
// a false result instead of a SIGPIPE that would end the process.
bool sendAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Blocks until all the bytes are there. A recv of 0 means the other end closed, which counts as a
// failure even in the middle of a frame.
bool readAll(int fd, uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The length counts the payload alone, without the five bytes of length and channel: a 12-byte
// container makes a 17-byte frame.
std::vector<uint8_t> frame(Channel channel, const uint8_t* payload, size_t size) {
    std::vector<uint8_t> out;
    putU32(out, static_cast<uint32_t>(size));
    out.push_back(channel);
    out.insert(out.end(), payload, payload + size);
    return out;
}

std::vector<uint8_t> container(uint16_t type, uint16_t code, uint32_t tid,
                               const std::vector<uint32_t>& params) {
    std::vector<uint8_t> out;
    // At most five parameters go out and further ones are dropped. Two parameters give a length of
    // 12 + 8 = 20.
    const size_t n = params.size() < 5 ? params.size() : 5;
    putU32(out, static_cast<uint32_t>(kHeader + 4 * n));
    putU16(out, type);
    putU16(out, code);
    putU32(out, tid);
    for (size_t i = 0; i < n; ++i)
        putU32(out, params[i]);
    return out;
}

void putText(std::vector<uint8_t>& out, const std::string& text) {
    const size_t n = text.size() < 1024 ? text.size() : 1024;
    putU16(out, static_cast<uint16_t>(n));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
}

}  // namespace

// One thread per connection: the worker reads the host's frames itself whenever it waits (for
// a command, a data phase, a delay of the camera's or between pieces of a download), so that a
// command reaches it without a hand-off from another thread.
struct UsbCarrier::Connection {
    // Stays open until reap has joined the worker, because the worker still polls it after another
    // thread has shut it down.
    int fd = -1;
    std::thread worker;
    std::mutex writeLock;  // one frame at a time
    std::vector<uint8_t> stream;  // bulk-out bytes not yet a whole container (worker only)

    // Guards everything below. A worker that waits polls the socket, which the stop's shutdown
    // wakes.
    std::mutex lock;
    std::deque<std::vector<uint8_t>> inbox;  // whole containers from the host
    // Set by the host's kOpen request; before that the connection gets no events and is not
    // counted as open.
    bool claimed = false;
    // Stays set until the worker takes up the acknowledgement, so that each wait and each piece of
    // a download in between gives up.
    bool cancelRequested = false;
    // The number that came with the host's cancel and goes back in the acknowledgement; 0 means
    // none is owed.
    uint32_t ackPending = 0;
    bool hostGone = false;
    bool stopping = false;
    // The worker's last act, which tells reap that joining the thread will not hold it up.
    bool workerDone = false;
    Session session;

    bool write(Channel channel, const uint8_t* payload, size_t size) {
        // The frame is built before the write lock is taken, so the lock is held only while
        // sending. It is separate from the state lock, so a host that reads slowly blocks writers
        // but not those who look at the flags.
        std::vector<uint8_t> bytes = frame(channel, payload, size);
        std::lock_guard guard(writeLock);
        return sendAll(fd, bytes.data(), bytes.size());
    }
    // Bytes that already hold their frame headers.
    bool writeFrames(const uint8_t* bytes, size_t size) {
        std::lock_guard guard(writeLock);
        return sendAll(fd, bytes, size);
    }
    bool interrupted() {
        std::lock_guard guard(lock);
        return cancelRequested || hostGone || stopping;
    }
    // Between two pieces of work: takes what the host sent meanwhile, without waiting.
    bool cancelled() {
        // No other thread reads this socket, so a cancel that has arrived stays unseen until the
        // worker pumps.
        pump(0);
        return interrupted();
    }
    bool control(Control request, uint32_t value) {
        // The request byte is followed by the value, lowest byte first: 0x0102 goes out as 02 01
        // 00 00.
        uint8_t payload[5] = {request};
        for (int i = 0; i < 4; ++i)
            payload[1 + i] = static_cast<uint8_t>(value >> (8 * i));
        return write(kControl, payload, sizeof payload);
    }
    // Waits camera milliseconds (0: until interrupted); false when the host cancelled or left.
    bool wait(uint32_t ms) {
        // The end is fixed once, in scaled time, so that frames arriving during the wait do not
        // lengthen it.
        const auto end = std::chrono::steady_clock::now() + simDuration(ms);
        for (;;) {
            if (interrupted())
                return false;
            int slice = kPollSliceMs;
            if (ms != 0) {
                const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                    end - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return true;
                // Polls for at most 50 ms, or for the time left rounded up: 1500 us gives 2 ms.
                // Without the added 1, the last part of a millisecond would poll with 0 and spin.
                slice = static_cast<int>(std::min<int64_t>(kPollSliceMs, left.count() / 1000 + 1));
            }
            pump(slice);
        }
    }
    // Reads the host's frames until `ready` (called under `lock`) holds.
    template <typename Ready>
    void awaitHost(Ready ready) {
        // The condition is tested before the first poll, since the container wanted may have been
        // filed by an earlier pump. There is no time limit, so the condition must also hold when
        // the host is gone or the connection is stopping, or the loop would not end.
        for (;;) {
            {
                std::lock_guard guard(lock);
                if (ready())
                    return;
            }
            pump(kPollSliceMs);
        }
    }
    // Waits at most `ms` real milliseconds for the host's next frame and files every whole
    // frame that is there. A broken or closed pipe marks the host gone.
    void pump(int ms) {
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, ms);
            // A signal ends the wait early just as a timeout does; the callers that need more time
            // call again.
            if (r == 0 || (r < 0 && errno == EINTR))
                return;
            // A closed pipe also makes poll report the socket, and the failed read that follows is
            // what marks the host gone.
            if (r < 0 || !readFrame()) {
                std::lock_guard guard(lock);
                hostGone = true;
                return;
            }
            ms = 0;  // and whatever else came with it
        }
    }
    bool readFrame() {
        uint8_t head[5];
        if (!readAll(fd, head, sizeof head))
            return false;
        const uint32_t length = getU32(head);
        // Refused before the payload is allocated, so a wrong length cannot ask for up to 4 GiB.
        if (length > kMaxFrame)
            return false;
        std::vector<uint8_t> payload(length);
        if (length != 0 && !readAll(fd, payload.data(), length))
            return false;
        // Taken only after the whole frame is read, because the reads can block and other threads
        // need this lock for the flags.
        std::lock_guard guard(lock);
        if (head[4] == kControl && length == 5) {
            if (payload[0] == kOpen)
                claimed = true;
            if (payload[0] == kCancel) {
                cancelRequested = true;
                ackPending = getU32(payload.data() + 1);
                // Commands already queued and a half-received container belong to what the host
                // gave up. Dropping both lets the next bulk byte start a new container.
                inbox.clear();
                stream.clear();
            }
        } else if (head[4] == kBulk) {
            stream.insert(stream.end(), payload.begin(), payload.end());
            size_t at = 0;
            // Containers need not line up with frames. A 30-byte frame with a 16-byte command and
            // the first 14 bytes of a longer data container files the command and keeps the 14
            // bytes for the next frame.
            while (stream.size() - at >= kHeader) {
                const uint32_t need = getU32(stream.data() + at);
                // A length below the header could not be a container, and 0 would never move the
                // loop on. Returning false makes pump mark the host gone, as there is no way to
                // find the next container's start.
                if (need < kHeader || need > kMaxContainer)
                    return false;
                if (stream.size() - at < need)
                    break;
                inbox.emplace_back(stream.begin() + at, stream.begin() + at + need);
                at += need;
            }
            stream.erase(stream.begin(), stream.begin() + at);
        }
        return true;
    }
};

namespace {

void putHeader(uint8_t* at, uint16_t type, uint16_t code, uint32_t tid, uint32_t length) {
    // The type fills the low half of the second word and the code the high half, so data for
    // 0x1009 is written as 02 00 09 10.
    const uint32_t words[] = {length, uint32_t(type) | uint32_t(code) << 16, tid};
    for (int w = 0; w < 3; ++w) {
        for (int i = 0; i < 4; ++i)
            at[4 * w + i] = static_cast<uint8_t>(words[w] >> (8 * i));
    }
}

void putFrameHead(uint8_t* at, Channel channel, size_t size) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(size >> (8 * i));
    at[4] = channel;
}

}  // namespace

// The data container of a data-in reply and the response after it, each a frame of its own.
// Small data goes out with its response in one write; object content is computed piece by
// piece and goes out in frames of up to kDataFrame bytes. False when the host cancelled or left
// on the way (the response is then not sent).
bool UsbCarrier::sendDataIn(Connection& c, const Operation& op, const Reply& r,
                            const std::vector<uint8_t>& response) {
    const uint64_t size = r.dataSize();
    // Content too large for the 32-bit length is announced as 0xFFFFFFFF, while the frames still
    // carry all of it.
    const uint32_t length = static_cast<uint32_t>(std::min<uint64_t>(kHeader + size, 0xFFFFFFFFu));
    // An empty stream takes this path too, so that the host still gets its header-only data
    // container.
    if (!r.streamed() || size == 0) {
        // The data container and the response as two frames (two transfers), in one write.
        const size_t n = r.streamed() ? 0 : r.data.size();
        const size_t tail = response.empty() ? 0 : 5 + response.size();
        std::vector<uint8_t> bytes(5 + kHeader + n + tail);
        putFrameHead(bytes.data(), kBulk, kHeader + n);
        putHeader(bytes.data() + 5, kData, op.code, op.transactionId, length);
        if (n != 0)
            std::memcpy(bytes.data() + 5 + kHeader, r.data.data(), n);
        if (tail != 0) {
            // The second frame head starts after the first head (5), the container header (12) and
            // the content; its payload follows 5 bytes later, hence the 10 below.
            putFrameHead(bytes.data() + 5 + kHeader + n, kBulk, response.size());
            std::memcpy(bytes.data() + 10 + kHeader + n, response.data(), response.size());
        }
        return c.writeFrames(bytes.data(), bytes.size());
    }
    // A frame header goes in front of the piece that starts a frame, the container header in
    // front of the first piece.
    uint64_t at = 0;        // content offset of the piece
    uint64_t frameEnd = 0;  // content offset where the frame under way ends
    const bool sent =
        streamPieces(r.data.stream, kDataPiece, 5 + kHeader, [&](uint8_t* buffer, size_t n) {
            // Asked before anything of this piece is written, so on a refusal the offset still
            // equals the content already sent.
            if (c.cancelled() || !passPause(c, at))
                return false;
            uint8_t* from = buffer + 5 + kHeader;
            size_t out = n;
            if (at == 0) {
                from -= kHeader;
                out += kHeader;
                putHeader(from, kData, op.code, op.transactionId, length);
            }
            // A frame spans eight whole pieces, so frame starts fall on piece starts. A 20 MiB
            // object goes out in frames of 8, 8 and 4 MiB, the first of them 12 bytes longer for
            // the container header.
            if (at % kDataFrame == 0) {
                frameEnd = at + std::min<uint64_t>(kDataFrame, size - at);
                const uint64_t frameLength = frameEnd - at + (at == 0 ? kHeader : 0);
                from -= 5;
                out += 5;
                putFrameHead(from, kBulk, static_cast<size_t>(frameLength));
            }
            at += n;
            return c.writeFrames(from, out);
        });
    // A cancel between frames, or before the first piece, leaves the offset equal to frameEnd and
    // needs no filling. One after 3 MiB of an 8 MiB frame is followed by 5 MiB of zeros, written 1
    // MiB at a time.
    if (!sent && at < frameEnd) {
        // Given up in the middle of a frame: the frame is filled up, so that what follows
        // (the cancel's acknowledgement) is read as a frame of its own.
        std::vector<uint8_t> zeros(static_cast<size_t>(std::min<uint64_t>(frameEnd - at, kDataPiece)));
        for (uint64_t left = frameEnd - at; left > 0;) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, zeros.size()));
            if (!c.writeFrames(zeros.data(), n))
                break;
            left -= n;
        }
    }
    return sent && (response.empty() || c.write(kBulk, response.data(), response.size()));
}

// The limit is compared only between pieces of streamed content, so it rounds up to a piece: with
// 1.5 MiB, the pieces at 0 and 1 MiB go out and the transfer halts at 2 MiB. Replies held as bytes
// do not pause.
void UsbCarrier::pauseDataAfter(uint64_t bytes) {
    std::lock_guard guard(pauseLock_);
    pauseAfter_ = bytes;
}

void UsbCarrier::resumeData() {
    std::lock_guard guard(pauseLock_);
    pauseAfter_.reset();
    pauseChanged_.notify_all();
}

bool UsbCarrier::passPause(Connection& c, uint64_t at) {
    std::unique_lock guard(pauseLock_);
    while (pauseAfter_ && at >= *pauseAfter_) {
        if (c.cancelled())
            return false;
        // Woken by resumeData, but also every 5 ms, because a cancel arrives through the socket
        // and would not signal this condition.
        pauseChanged_.wait_for(guard, std::chrono::milliseconds(5));
    }
    return true;
}

UsbCarrier::UsbCarrier(std::shared_ptr<Camera> camera, std::string socketPath)
    : camera_(std::move(camera)), path_(std::move(socketPath)) {}

UsbCarrier::~UsbCarrier() {
    stop();
}

bool UsbCarrier::start() {
    if (running_)
        return true;
    // Set before the threads exist, since their loops end as soon as it is false. A failed listen
    // puts it back, so that start can be tried again.
    running_ = true;
    if (!listen()) {
        running_ = false;
        return false;
    }
    eventSink_ = camera_->addEventSink([this](const CameraEvent& e) { broadcast(e); });
    plugListener_ = camera_->addPlugListener([this](bool in, uint32_t after) {
        if (in) {
            replug();
        } else {
            unplug(after);
        }
    });
    acceptThread_ = std::thread([this] { acceptLoop(); });
    plugThread_ = std::thread([this] { plugLoop(); });
    return true;
}

void UsbCarrier::stop() {
    // The exchange lets just one caller do the shutdown, so an explicit stop followed by the
    // destructor's is harmless.
    if (!running_.exchange(false))
        return;
    camera_->removeEventSink(eventSink_);
    camera_->removePlugListener(plugListener_);
    {
        // plugLoop tests running_ under this lock before it waits. Notifying under the same lock
        // means it either sees the flag or is already waiting; otherwise the wake-up could fall
        // between the two and the join would hang.
        std::lock_guard guard(lock_);
        changed_.notify_all();
    }
    // Both loops must end before the listener is closed and the connections are gathered: the plug
    // thread could open the socket again, and the accept thread could add a connection.
    if (acceptThread_.joinable())
        acceptThread_.join();
    if (plugThread_.joinable())
        plugThread_.join();
    closeListener();
    {
        std::lock_guard guard(lock_);
        // All connections are shut down first so that their workers wind up together, rather than
        // one after another as reap joins them.
        for (auto& c : connections_) {
            std::lock_guard cg(c->lock);
            c->stopping = true;
            ::shutdown(c->fd, SHUT_RDWR);
        }
    }
    reap(true);
}

bool UsbCarrier::listen() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its final zero, which the zeroed address supplies.
    if (path_.empty() || path_.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path_.data(), path_.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::unlink(path_.c_str());
    // Bind fails when the path exists, which is why a socket file left by an earlier run is
    // removed first.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor is made known only once it listens, so the accept thread never polls a
    // half-prepared socket.
    std::lock_guard guard(lock_);
    listenFd_ = fd;
    listening_ = true;
    return true;
}

void UsbCarrier::closeListener() {
    std::lock_guard guard(lock_);
    // A descriptor of -1 means already closed, so unplugging twice or stopping while unplugged
    // does nothing here.
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(path_.c_str());
    }
    listening_ = false;
}

// Closes the listener first, so that no host gets in while the others are thrown out. The workers
// are only told to stop, not joined: the request may come from a worker by way of the camera, and
// a thread cannot join itself. acceptLoop reaps them later.
void UsbCarrier::unplug(uint32_t replugAfterMs) {
    closeListener();
    std::lock_guard guard(lock_);
    for (auto& c : connections_) {
        std::lock_guard cg(c->lock);
        c->stopping = true;
        ::shutdown(c->fd, SHUT_RDWR);
    }
    // A delay of 0 leaves the camera unplugged until replug is called.
    replugPending_ = replugAfterMs != 0;
    replugAt_ = std::chrono::steady_clock::now() + simDuration(replugAfterMs);
    changed_.notify_all();
}

void UsbCarrier::replug() {
    {
        std::lock_guard guard(lock_);
        // Cleared even when the socket is already up, so a replug by hand also calls off a timed
        // one. The lock is let go before listen, which takes it itself.
        replugPending_ = false;
        if (listenFd_ >= 0 || !running_)
            return;
    }
    listen();
}

void UsbCarrier::setNamesReadable(bool manufacturer, bool friendlyName) {
    uint8_t flags = helloFlags_.load();
    // The bits say what cannot be read: 1 for the manufacturer, 2 for the friendly name, so (true,
    // false) gives 2. The exchange loop replaces just these two and keeps bit 4 even if another
    // thread changes it meanwhile. Hosts learn the flags in the greeting, so a change reaches only
    // later connections.
    uint8_t names = static_cast<uint8_t>((manufacturer ? 0 : 1) | (friendlyName ? 0 : 2));
    while (!helloFlags_.compare_exchange_weak(flags, static_cast<uint8_t>((flags & ~3) | names))) {
    }
}

void UsbCarrier::setHeldElsewhere(bool held) {
    if (held)
        helloFlags_ |= 4;
    else
        helloFlags_ &= static_cast<uint8_t>(~4);
}

size_t UsbCarrier::openConnections() const {
    std::lock_guard guard(lock_);
    size_t n = 0;
    for (const auto& c : connections_) {
        std::lock_guard cg(c->lock);
        n += c->claimed && !c->hostGone && !c->stopping ? 1 : 0;
    }
    return n;
}

void UsbCarrier::plugLoop() {
    std::unique_lock guard(lock_);
    while (running_) {
        if (replugPending_) {
            // Only a real timeout replugs. A notify, for instance from a second unplug with
            // another delay, goes round the loop and waits for the new replugAt_. The flags are
            // tested again because they may have changed before the lock came back.
            if (changed_.wait_until(guard, replugAt_) == std::cv_status::timeout &&
                replugPending_ && running_) {
                // replug takes this lock itself, so it has to be free during the call.
                guard.unlock();
                replug();
                guard.lock();
            }
        } else {
            changed_.wait(guard);
        }
    }
}

void UsbCarrier::acceptLoop() {
    while (running_) {
        // Done on each round, so that finished connections are released even when no new host
        // comes.
        reap(false);
        int fd = -1;
        {
            std::lock_guard guard(lock_);
            fd = listenFd_;
        }
        if (fd < 0) {
            // While unplugged there is nothing to poll, so the loop looks again after a short
            // sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        // The short limit lets the loop notice a stop or an unplug soon without being woken.
        if (::poll(&p, 1, 10) <= 0)
            continue;
        int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        auto c = std::make_shared<Connection>();
        c->fd = client;
        const CameraIdentity& id = camera_->identity();
        std::vector<uint8_t> hello;
        putU16(hello, id.usbVendorId);
        putU16(hello, id.usbProductId);
        hello.push_back(helloFlags_.load());
        putText(hello, id.serial);
        putText(hello, id.manufacturer);
        putText(hello, id.friendlyName);
        // The greeting goes out before the connection joins the list, so no event can get in front
        // of it.
        if (!c->write(kHello, hello.data(), hello.size())) {
            ::close(client);
            continue;
        }
        std::lock_guard guard(lock_);
        // An unplug may have come after the accept. It has already gone through the list, so this
        // connection would have survived it; the check under the lock closes it here.
        if (!listening_) {
            ::close(client);
            continue;
        }
        connections_.push_back(c);
        // The worker starts while lock_ is held, so reap cannot find the connection in the list
        // before its thread is stored.
        serve(c);
    }
}

void UsbCarrier::serve(const std::shared_ptr<Connection>& c) {
    // The thread holds its own reference, so the connection outlives its removal from the list for
    // as long as the worker runs.
    c->worker = std::thread([this, c] {
        auto sendResponse = [&](uint16_t code, uint32_t tid, const std::vector<uint32_t>& params) {
            std::vector<uint8_t> bytes = container(kResponse, code, tid, params);
            return c->write(kBulk, bytes.data(), bytes.size());
        };
        for (;;) {
            std::vector<uint8_t> next;
            {
                c->awaitHost([&] {
                    return !c->inbox.empty() || c->ackPending != 0 || c->hostGone || c->stopping;
                });
                std::unique_lock guard(c->lock);
                if (c->hostGone || c->stopping)
                    break;
                // An owed acknowledgement goes before the next command. The cancel flag is cleared
                // with it, or the waits of that command would be cut short at once. The lock is
                // released before the write, which can block on a slow host.
                if (c->ackPending != 0) {
                    const uint32_t seq = c->ackPending;
                    c->ackPending = 0;
                    c->cancelRequested = false;
                    guard.unlock();
                    c->control(kCancelAck, seq);
                    continue;
                }
                next = std::move(c->inbox.front());
                c->inbox.pop_front();
            }
            if (getU16(next.data() + 4) != kCommand)
                continue;  // stray data: dropped
            Operation op;
            op.code = getU16(next.data() + 6);
            op.transactionId = getU32(next.data() + 8);
            // Parameters are read as far as the container reaches, at most five: 20 bytes give
            // two.
            for (size_t at = kHeader; at + 4 <= next.size() && op.params.size() < 5; at += 4) {
                op.params.push_back(getU32(next.data() + at));
            }
            const DataPhase phase = camera_->phaseOf(op.code);
            if (phase == DataPhase::Out) {
                c->awaitHost([&] {
                    return !c->inbox.empty() || c->cancelRequested || c->hostGone || c->stopping;
                });
                std::unique_lock guard(c->lock);
                // An empty inbox means the wait ended by a cancel or a departure, which the top of
                // the loop then handles.
                if (c->inbox.empty())
                    continue;
                std::vector<uint8_t> data = std::move(c->inbox.front());
                c->inbox.pop_front();
                // The container must be data with the command's transaction id. Another one is
                // dropped together with the command, and no response goes out.
                if (getU16(data.data() + 4) != kData ||
                    getU32(data.data() + 8) != op.transactionId) {
                    continue;
                }
                op.data.assign(data.begin() + kHeader, data.end());
            }
            Session session;
            {
                std::lock_guard guard(c->lock);
                // The camera works on a copy, so the lock is not held during a long operation that
                // itself pumps the socket.
                session = c->session;
            }
            Outcome out = camera_->execute(session, op, [&](uint32_t ms) { return c->wait(ms); });
            {
                std::lock_guard guard(c->lock);
                c->session = session;
            }
            c->pump(0);  // a cancel sent while the camera worked
            {
                std::lock_guard guard(c->lock);
                if (c->cancelRequested)
                    continue;  // the host gave up: nothing goes out
            }
            switch (out.action) {
                case Outcome::Action::Silent:
                    break;
                case Outcome::Action::TransportError:
                    c->control(kStall, 0);
                    break;
                case Outcome::Action::Malformed: {
                    std::vector<uint8_t> bad = container(kResponse, rsp::kOk, op.transactionId, {});
                    // Overwrites the lowest byte of the length, turning 12 into 8 while 12 bytes
                    // are still sent.
                    bad[0] = 8;  // a length shorter than the header
                    c->write(kBulk, bad.data(), bad.size());
                    break;
                }
                case Outcome::Action::Unplug:
                    camera_->unplug(out.replugAfterMs);
                    break;
                case Outcome::Action::Reply: {
                    const Reply& r = out.reply;
                    // A refusal without data skips the data phase and sends its response alone. OK
                    // with no bytes still sends an empty data container, because the host expects
                    // one.
                    if (phase == DataPhase::In && (r.code == rsp::kOk || r.dataSize() != 0)) {
                        // The response is a frame of its own, as a device's next transfer.
                        sendDataIn(*c, op, r,
                                   container(kResponse, r.code, op.transactionId, r.params));
                        break;
                    }
                    sendResponse(r.code, op.transactionId, r.params);
                    break;
                }
            }
        }
        std::lock_guard guard(c->lock);
        c->workerDone = true;
    });
}

void UsbCarrier::reap(bool all) {
    // The finished connections are moved out under the lock and joined after it is released, since
    // a worker still running may need lock_ to finish, as in an unplug.
    std::list<std::shared_ptr<Connection>> done;
    {
        std::lock_guard guard(lock_);
        for (auto it = connections_.begin(); it != connections_.end();) {
            bool finished = false;
            {
                std::lock_guard cg((*it)->lock);
                finished = all || (*it)->workerDone;
            }
            if (finished) {
                done.push_back(*it);
                it = connections_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& c : done) {
        {
            std::lock_guard cg(c->lock);
            c->stopping = true;
        }
        ::shutdown(c->fd, SHUT_RDWR);
        // The join comes before the close, so that the worker cannot touch a descriptor number the
        // system has given to something else.
        if (c->worker.joinable())
            c->worker.join();
        ::close(c->fd);
    }
}

void UsbCarrier::broadcast(const CameraEvent& event) {
    std::vector<uint8_t> bytes = container(kEvent, event.code, 0, event.params);
    // Holding references lets the sending happen without lock_, so a slow host does not block the
    // accept thread or an unplug.
    std::list<std::shared_ptr<Connection>> targets;
    {
        std::lock_guard guard(lock_);
        for (auto& c : connections_) {
            std::lock_guard cg(c->lock);
            if (c->claimed && !c->hostGone && !c->stopping)
                targets.push_back(c);
        }
    }
    // In packets: whole ones go on in the transfer, a short one ends it. All in one write, so
    // that nothing else comes between the packets of one event.
    const size_t packet = eventPacket_.load();
    std::vector<uint8_t> frames;
    for (size_t at = 0; packet != 0 && at < bytes.size(); at += packet) {
        // With packets of 16 bytes, a 24-byte event becomes 16 bytes marked as going on and 8 that
        // end the transfer.
        const size_t n = std::min(packet, bytes.size() - at);
        const std::vector<uint8_t> piece =
            frame(n == packet ? kInterruptGoesOn : kInterrupt, bytes.data() + at, n);
        frames.insert(frames.end(), piece.begin(), piece.end());
    }
    if (packet == 0)
        frames = frame(kInterrupt, bytes.data(), bytes.size());
    for (auto& c : targets)
        c->writeFrames(frames.data(), frames.size());
}

// Takes effect from the next event; 0 turns the splitting off and sends each event as one frame.
void UsbCarrier::setEventPacketSize(size_t bytes) {
    eventPacket_ = bytes;
}

}  // namespace krv::sim
