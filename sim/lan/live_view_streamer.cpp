/*
 * Streams a simulated camera's live view frames over UDP or DTLS, steered by CGI requests. The
 * request handler and the stream thread meet in atomic flags and in faults_ under mutex_:
 * "startstream" sets streaming_, and the stream side looks at it on each pass. Frames flow only
 * once a client has sent the 4-byte greeting, which in plain mode also tells the loop where to
 * send. Both transports end in streamFrame, which takes a frame from the camera's source, cuts it
 * into datagrams, applies the faults and hands each datagram to the caller's send function.
 */
#include "lan/live_view_streamer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "lan/wire_bytes.h"
#include "model/api_operations.h"
#include "model/byte_writer.h"

namespace krv::sim {
namespace {

// Stands in both the total and the offset field when a frame fits one datagram; a frame cut into
// several carries real values there.
constexpr uint32_t kAllOnes = 0xFFFFFFFF;
constexpr size_t kHeadSize = 32;
constexpr size_t kInfoSize = 224;
constexpr uint8_t kKind = 0x21;
// Wait per pass while nothing can be streamed, so a "startstream" may take up to this long to be
// noticed by the plain loop; the shorter wait below applies while frames are due.
constexpr int kIdlePollMs = 50;
constexpr int kStreamPollMs = 2;
// Ids of the datagrams the client must drop start here: the malformed ones use it as it is, the 1
// MiB frame uses it plus 1, the one from another address plus 2.
constexpr uint32_t kForeignId = 0xBAD0BAD0;

// Builds one datagram: 16 bytes of common head, 16 bytes of frame head, the optional information
// block, then the payload. The `extension` field holds the block's size, 0 when there is none.
// `lengthDelta` changes just the announced length, not the bytes: 200 payload bytes with the
// 224-byte block make 456, and a delta of 9 announces 465.
std::vector<uint8_t> datagram(uint32_t id, uint32_t total, uint32_t offset, uint32_t marker,
                              const std::vector<uint8_t>* info, const uint8_t* payload,
                              size_t size, uint8_t kind = kKind, int lengthDelta = 0) {
    const size_t extension = info != nullptr ? info->size() : 0;
    ByteWriter w;
    w.u16(uint16_t(kHeadSize + extension + size + lengthDelta)).u16(0).u32(marker).u32(0).u32(0);
    w.u8(kind).u8(0).u32(id).u32(total).u32(offset).u16(uint16_t(extension));
    if (info != nullptr)
        w.raw(*info);
    std::vector<uint8_t> bytes = w.take();
    bytes.insert(bytes.end(), payload, payload + size);
    return bytes;
}

// A frame the client must never hand out: its bytes say so.
std::vector<uint8_t> evilBytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = "EVIL"[i % 4];
    return v;
}

}  // namespace

// Starts from zeros, so bytes not set here go out as 0. The frame's own info is copied unchecked
// from byte 58 and must therefore end within the 224 bytes. Posture and angles are written after
// it and win where the ranges overlap.
std::vector<uint8_t> liveViewInfoBlock(const LiveViewFrame& frame) {
    std::vector<uint8_t> info(kInfoSize, 0);
    std::copy(frame.info.begin(), frame.info.end(), info.begin() + 58);
    // Low byte first; going through uint16_t keeps the two's complement bits of a negative angle,
    // so -2 becomes FE FF.
    const auto put16 = [&](size_t at, int16_t v) {
        info[at] = uint8_t(uint16_t(v));
        info[at + 1] = uint8_t(uint16_t(v) >> 8);
    };
    put16(146, frame.posture);
    put16(160, frame.roll);
    put16(162, frame.pitch);
    return info;
}

// Cuts the JPEG to fit the datagram limit. `maxDatagram` must be above 256 (head plus information
// block), or the first room is zero or wraps around. With 1400 the first datagram takes 1144 JPEG
// bytes and the later ones 1368, so 3000 bytes leave as 1144, 1368 and 488 at offsets 0, 1144 and
// 2512.
std::vector<std::vector<uint8_t>> liveViewDatagrams(const LiveViewFrame& frame, size_t maxDatagram) {
    const std::vector<uint8_t> info = liveViewInfoBlock(frame);
    const std::vector<uint8_t>& jpeg = frame.jpeg;
    std::vector<std::vector<uint8_t>> out;
    const size_t firstRoom = maxDatagram - kHeadSize - kInfoSize;
    // An empty JPEG also ends here and gives one datagram of head and information block.
    if (jpeg.size() <= firstRoom) {
        out.push_back(datagram(frame.id, kAllOnes, kAllOnes, 0, &info, jpeg.data(), jpeg.size()));
        return out;
    }
    const uint32_t total = uint32_t(jpeg.size());
    size_t at = 0;
    while (at < jpeg.size()) {
        const bool first = at == 0;
        const size_t room = first ? firstRoom : maxDatagram - kHeadSize;
        const size_t n = std::min(room, jpeg.size() - at);
        // The marker is 0 on the first datagram and 1 on those that follow, each of which also
        // goes without the information block.
        out.push_back(datagram(frame.id, total, uint32_t(at), first ? 0 : 1, first ? &info : nullptr,
                               jpeg.data() + at, n));
        at += n;
    }
    return out;
}

LiveViewStreamer::LiveViewStreamer(std::shared_ptr<Camera> camera, std::string address,
                                   uint16_t sourcePort, const CameraCertificate* certificate)
    : camera_(std::move(camera)), address_(std::move(address)), port_(sourcePort) {
    if (certificate != nullptr)
        dtls_ = std::make_unique<DtlsPeer>(address_, port_, *certificate);
}

// The stream thread works on this object, so it has to be joined before the members go.
LiveViewStreamer::~LiveViewStreamer() {
    stop();
}

void LiveViewStreamer::start() {
    stopping_ = false;
    if (dtls_) {
        // The session function is set before the peer starts, so a client that connects at once
        // finds it. The port is read back afterwards because "getlvsrcport" reports port_.
        dtls_->setSession([this](DtlsLink& link) { dtlsSession(link); });
        dtls_->start();
        port_ = dtls_->port();
        return;
    }
    fd_ = bindUdp(address_, port_, &port_);
    if (fd_ < 0)
        throw std::runtime_error("live view on " + address_ + ": " + std::strerror(errno));
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { plainLoop(); });
}

void LiveViewStreamer::stop() {
    // Set before the thread is woken, so a pass already under way ends the loop too. The
    // descriptors are closed after the join because the loop polls them; setting them to -1 makes
    // a second stop do nothing.
    stopping_ = true;
    if (dtls_)
        dtls_->stop();
    if (thread_.joinable()) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t w = write(wakeFd_, &one, sizeof one);
        thread_.join();
    }
    if (fd_ >= 0)
        close(fd_);
    if (wakeFd_ >= 0)
        close(wakeFd_);
    fd_ = wakeFd_ = -1;
}

// Going offline also ends the stream, so coming back online sends nothing until the next
// "startstream".
void LiveViewStreamer::setOnline(bool online) {
    online_ = online;
    if (!online)
        streaming_ = false;
    if (dtls_)
        dtls_->setSilent(!online);
}

void LiveViewStreamer::setFaults(const LiveViewStreamFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

LiveViewStreamFaults LiveViewStreamer::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

std::optional<CgiReply> LiveViewStreamer::handle(const CgiRequest& request) {
    LiveViewSource& source = camera_->api().inUse().liveView();
    const std::string value = request.value("value").value_or("");
    if (request.mode == "camcmd" && value == "recmode") {
        // Counted before the fault is looked at, so an unanswered request shows up in the count as
        // well.
        ++recmodeRequests_;
        std::lock_guard lock(mutex_);
        if (faults_.silentRecmode)
            return CgiReply{CgiReply::Kind::Silent, {}};
        return CgiReply{CgiReply::Kind::Answer, camCgiReply("<result>ok</result>")};
    }
    if (request.mode == "startstream") {
        // Kept for the caller to inspect; datagrams go to the address the greeting came from, not
        // to this port. Text that is no number gives 0.
        announcedPort_ = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
        streaming_ = true;
        source.start();
        return CgiReply{CgiReply::Kind::Answer, camCgiReply("<result>ok</result>")};
    }
    if (request.mode == "getlvsrcport") {
        ++sourcePortQueries_;
        {
            std::lock_guard lock(mutex_);
            // Each refused query uses up one busy answer: with busyAnswers at 2, the third query
            // gets the port. Refused queries are counted too.
            if (faults_.busyAnswers > 0) {
                --faults_.busyAnswers;
                return CgiReply{CgiReply::Kind::Answer,
                                camCgiReply("<result>" + faults_.busyResult + "</result>"),
                                int(faults_.busyDelayMs)};
            }
        }
        return CgiReply{CgiReply::Kind::Answer,
                        camCgiReply("<result>ok</result><srcport>" + std::to_string(port_) +
                                    "</srcport>")};
    }
    if (request.mode == "stopstream") {
        bool ignore = false, busy = false;
        {
            // The flags are copied out so that mutex_ is not held while the source is stopped.
            std::lock_guard lock(mutex_);
            ignore = faults_.ignoreStopstream;
            busy = faults_.busyStopstream;
        }
        if (!ignore) {
            streaming_ = false;
            source.stop();
        }
        return CgiReply{CgiReply::Kind::Answer,
                        camCgiReply(busy ? "<result>err_busy</result>" : "<result>ok</result>")};
    }
    return std::nullopt;
}

template <typename Send>
bool LiveViewStreamer::streamFrame(uint32_t& lastTaken, Send&& send) {
    // False means that a send failed. Nothing to do, whether offline, stopped or without a new
    // frame, counts as success and keeps the caller's loop going.
    if (!online_ || !streaming_)
        return true;
    std::optional<LiveViewFrame> frame = camera_->api().inUse().liveView().next(lastTaken);
    if (!frame)
        return true;
    LiveViewStreamFaults faults;
    {
        // The one-shot faults are cleared under the same lock that copies them, so each applies to
        // at most one frame and a setFaults from another thread is not half seen.
        std::lock_guard lock(mutex_);
        faults = faults_;
        faults_.loseOne = false;
        faults_.hugeFrame = false;
    }
    if (faults.foreignDatagrams) {
        // Each of these would put the "EVIL" bytes in front of the user if it were taken.
        const std::vector<uint8_t> evil = evilBytes(200);
        const std::vector<uint8_t> info(kInfoSize, 0x66);
        // In order: a wrong kind, a length 9 bytes past the datagram, an offset far beyond its
        // total of 300, and an offset of 1 MiB. The last one lies within its own total (0x100000 +
        // 200 is below 0x100100), so a size limit has to reject it.
        const std::vector<std::vector<uint8_t>> bad = {
            datagram(kForeignId, kAllOnes, kAllOnes, 0, &info, evil.data(), evil.size(), 0x22),
            datagram(kForeignId, kAllOnes, kAllOnes, 0, &info, evil.data(), evil.size(), kKind, 9),
            datagram(kForeignId, 300, 0xFFFFFF00, 0, &info, evil.data(), evil.size()),
            datagram(kForeignId, 0x100100, 0x100000, 0, &info, evil.data(), evil.size()),
        };
        for (const auto& d : bad) {
            if (!send(d))
                return false;
        }
    }
    if (faults.hugeFrame) {
        // A frame of exactly 1 MiB: every datagram fits, the whole does not.
        const std::vector<uint8_t> evil = evilBytes(1400 - kHeadSize);
        const std::vector<uint8_t> info(kInfoSize, 0x77);
        constexpr uint32_t kTotal = 0x100000;
        // Steps of 1368 bytes give 767 datagrams, the last with the remaining 688.
        for (uint32_t at = 0; at < kTotal;) {
            const uint32_t n = std::min<uint32_t>(uint32_t(evil.size()), kTotal - at);
            if (!send(datagram(kForeignId + 1, kTotal, at, at == 0 ? 0 : 1, at == 0 ? &info : nullptr,
                               evil.data(), n)))
                return false;
            at += n;
        }
    }
    std::vector<std::vector<uint8_t>> datagrams = liveViewDatagrams(*frame);
    // The second datagram is taken, so the first one with the information block still arrives and
    // the client sees a frame with a gap.
    if (faults.loseOne && datagrams.size() > 1)
        datagrams.erase(datagrams.begin() + 1);
    if (faults.reverseOrder)
        std::reverse(datagrams.begin(), datagrams.end());
    for (const auto& d : datagrams) {
        if (!send(d))
            return false;
    }
    // Reached when every send reported success; plainLoop compares this count to learn whether a
    // frame went out.
    ++framesSent_;
    return true;
}

// Sends one complete frame from another local address but with the stream's own port, so the
// sender's address is what tells it apart. The plain loop calls it after a frame was sent. If the
// address does not parse or cannot be bound, nothing is sent or counted.
void LiveViewStreamer::sendForeign(const sockaddr_in& client) {
    std::string from;
    {
        std::lock_guard lock(mutex_);
        from = faults_.foreignAddress;
    }
    if (from.empty())
        return;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port_);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (fd >= 0 && inet_pton(AF_INET, from.c_str(), &a.sin_addr) == 1 &&
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        const std::vector<uint8_t> evil = evilBytes(300);
        const std::vector<uint8_t> info(kInfoSize, 0x55);
        const std::vector<uint8_t> d =
            datagram(kForeignId + 2, kAllOnes, kAllOnes, 0, &info, evil.data(), evil.size());
        if (::sendto(fd, d.data(), d.size(), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&client), sizeof client) > 0)
            ++foreignSent_;
    }
    if (fd >= 0)
        close(fd);
}

// Thread of the plain transport. The client and `lastTaken` live on its stack, so no lock is
// needed for them. The client is kept across "stopstream", so a new "startstream" streams to it
// without another greeting.
void LiveViewStreamer::plainLoop() {
    sockaddr_in client{};
    bool haveClient = false;
    uint32_t lastTaken = 0;
    uint8_t buffer[2048];
    while (!stopping_) {
        const bool active = haveClient && streaming_ && online_;
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(p, 2, active ? kStreamPollMs : kIdlePollMs) < 0 && errno != EINTR)
            break;
        // The wake descriptor is written by stop alone, so it is not read back: being readable is
        // the whole message.
        if (p[1].revents & POLLIN)
            break;
        if (p[0].revents & POLLIN) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr*>(&from), &length);
            // Exactly four bytes count as a greeting; anything else is read and dropped. A later
            // greeting from elsewhere replaces the client.
            if (n == 4 && std::memcmp(buffer, "test", 4) == 0 && online_) {
                client = from;
                haveClient = true;
                ++greetings_;
            }
        }
        if (!haveClient)
            continue;
        const uint32_t before = framesSent_;
        streamFrame(lastTaken, [&](const std::vector<uint8_t>& d) {
            ::sendto(fd_, d.data(), d.size(), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&client), sizeof client);
            // A failed sendto is treated like a datagram lost on the way: the frame goes on and
            // still counts.
            return true;
        });
        if (framesSent_ != before)
            sendForeign(client);
    }
}

// Runs one DTLS connection: greeting, frames, end. Returning ends the session, which happens on a
// client close, a failed send, a stop of the stream or of the server, or no greeting within 60
// waits of 50 ms.
void LiveViewStreamer::dtlsSession(DtlsLink& link) {
    uint8_t buffer[2048];
    // The client greets first.
    bool greeted = false;
    for (int waited = 0; !greeted && waited < 3000 && !link.stopping(); waited += kIdlePollMs) {
        const int n = link.receive(buffer, sizeof buffer, kIdlePollMs);
        if (n < 0)
            return;
        greeted = n == 4 && std::memcmp(buffer, "test", 4) == 0;
    }
    if (!greeted)
        return;
    ++greetings_;
    uint32_t lastTaken = 0;
    bool streamed = false;
    while (!link.stopping() && !stopping_) {
        // This short receive paces the loop and notices the client closing; whatever the client
        // sends here is ignored.
        if (link.receive(buffer, sizeof buffer, kStreamPollMs) < 0)
            return;  // the client closed
        // `streamed` tells a stream that has not started yet, which is waited for, from one that
        // has ended.
        if (streaming_)
            streamed = true;
        else if (streamed)
            return;  // stopped: the next start handshakes again
        if (!streamFrame(lastTaken, [&](const std::vector<uint8_t>& d) {
                return link.send(d.data(), d.size());
            }))
            return;
    }
}

}  // namespace krv::sim
