/*
 * Serves PTP/IP to a client under test, recording its operations and its breaches of the protocol.
 * Each accepted connection gets a Link and a thread; its first packet makes it the command or the
 * event connection, tied together by the number handed out in the command acknowledgement. On the
 * command connection each request is read, recorded, given to the handler and answered, with
 * faults able to spoil the result. One session is active at a time, and a new command connection
 * shuts the old one down. mutex_ guards the session, the lists and the faults; a Link has locks of
 * its own for writing.
 */
#include "lan/ptpip_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "lan/wire_bytes.h"
#include "model/sim_clock.h"

namespace krv::sim {

namespace {

// The first field of every packet is its length, which includes the 8 bytes of length and type;
// these are the values of the second field.
constexpr uint32_t kInitCommandRequest = 1;
constexpr uint32_t kInitCommandAck = 2;
constexpr uint32_t kInitEventRequest = 3;
constexpr uint32_t kInitEventAck = 4;
constexpr uint32_t kInitFail = 5;
constexpr uint32_t kOperationRequest = 6;
constexpr uint32_t kOperationResponse = 7;
constexpr uint32_t kEvent = 8;
constexpr uint32_t kStartData = 9;
constexpr uint32_t kData = 10;
constexpr uint32_t kEndData = 12;
constexpr uint32_t kProbeRequest = 13;
constexpr uint32_t kProbeResponse = 14;
constexpr uint32_t kDataAck = 0xFFFFFFFF;

// Upper bound for the announced length of a first packet or an event connection packet, checked
// before a buffer of that size is allocated.
constexpr size_t kMaxPacket = 65535;
constexpr uint64_t kMaxDataOut = 64ull << 20;  // a test peer keeps at most this much
constexpr size_t kDataInChunk = 65536;
constexpr size_t kDataInPiece = 1u << 20;  // Data packets of object content
constexpr size_t kBatchLimit = 256u << 10;  // an answer's packets written together up to this
// An Operation Request: the header, data-phase info, code and transaction id, then 0 to 5
// parameters, as many as its length holds.
constexpr uint32_t kRequestMinLength = 18;
// 8 bytes of header, 4 of data-phase info, 2 of code and 4 of transaction id make 18; five
// parameters of 4 bytes bring it to 38.
constexpr uint32_t kRequestMaxLength = 38;

}  // namespace

// One accepted connection, plain or TLS. Reads happen on the connection's own thread; writes
// may come from the test's thread too (events) and take `writeMutex`, as does every use of
// the TLS object.
struct PtpipServer::Link {
    int fd = -1;
    std::shared_ptr<SSL_CTX> context;  // kept while `ssl` lives
    SSL* ssl = nullptr;
    std::mutex io;  // every use of `ssl`, and plain writes
    // Whole packets on the event connection, however many writes one takes; before `io`.
    std::mutex order;

    // Command connections, used by their own thread only: whether the client acknowledges
    // data, and how many late acknowledgements are still taken from one held to be standard.
    enum class Acks { Unknown, Sent, None } acks = Acks::Unknown;
    int lateAcks = 0;

    // SSL_set_fd does not hand the descriptor over to the TLS object, so it is closed separately,
    // after that object is gone.
    ~Link() {
        if (ssl != nullptr)
            SSL_free(ssl);
        if (fd >= 0)
            ::close(fd);
    }

    // Waits until readable; false after `timeoutMs` (negative: no limit).
    bool waitReadable(int timeoutMs) {
        {
            std::lock_guard lock(io);
            // Bytes OpenSSL has already decrypted no longer show on the socket, so a poll alone
            // could wait for data that is here. The lock is released before the poll, which lets
            // events be written while the reader waits.
            if (ssl != nullptr && SSL_pending(ssl) > 0)
                return true;
        }
        pollfd p{fd, POLLIN, 0};
        for (;;) {
            const int r = ::poll(&p, 1, timeoutMs);
            if (r < 0 && errno == EINTR)
                continue;
            // A hang-up or socket error also counts as readable; the read that follows then
            // reports the end.
            return r > 0;
        }
    }

    // Reads exactly `count` bytes or fails on a timeout, an error or the end of the stream; bytes
    // read before a failure are lost to the caller. The timeout applies to each wait, not to the
    // whole read, so a client sending a byte at a time can take longer.
    bool readExact(uint8_t* buffer, size_t count, int timeoutMs = -1) {
        size_t got = 0;
        while (got < count) {
            if (!waitReadable(timeoutMs))
                return false;
            ssize_t r;
            if (ssl != nullptr) {
                std::lock_guard lock(io);
                r = SSL_read(ssl, buffer + got, static_cast<int>(count - got));
            } else {
                r = ::recv(fd, buffer + got, count - got, 0);
                if (r < 0 && errno == EINTR)
                    continue;
            }
            if (r <= 0)
                return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }

    // Holds `io` until the last byte is out, so two writes to one connection do not mix.
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE.
    bool writeAll(const uint8_t* data, size_t length) {
        std::lock_guard lock(io);
        size_t sent = 0;
        while (sent < length) {
            ssize_t r;
            if (ssl != nullptr) {
                r = SSL_write(ssl, data + sent, static_cast<int>(length - sent));
            } else {
                r = ::send(fd, data + sent, length - sent, MSG_NOSIGNAL);
                if (r < 0 && errno == EINTR)
                    continue;
            }
            if (r <= 0)
                return false;
            sent += static_cast<size_t>(r);
        }
        return true;
    }

    // Wakes the reader of this connection; the descriptor is closed with the object.
    void shutdown() { ::shutdown(fd, SHUT_RDWR); }
};

PtpipServer::PtpipServer(PtpipServerOptions options, LanOperationHandler handler)
    : options_(std::move(options)), handler_(std::move(handler)) {}

PtpipServer::~PtpipServer() {
    stop();
}

bool PtpipServer::start() {
    listenFd_ = listenTcp(options_.address, options_.port, &port_);
    if (listenFd_ < 0)
        return false;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

// The order matters: the accept thread goes first so it adopts nothing more, then the links are
// shut down to wake their readers, then the threads are joined. The joins happen without mutex_,
// because each thread takes it on its way out in serve.
void PtpipServer::stop() {
    stopping_ = true;
    if (acceptThread_.joinable())
        acceptThread_.join();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        for (auto& link : links_)
            link->shutdown();
        threads.swap(threads_);
    }
    for (auto& t : threads)
        t.join();
    std::lock_guard lock(mutex_);
    links_.clear();
    activeCommand_.reset();
    activeEvent_.reset();
    activeNumber_ = 0;
}

void PtpipServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The short poll lets the loop look at stopping_ about every 50 ms; a blocking accept
        // would keep stop waiting for the next client.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd >= 0)
            adopt(fd);
    }
}

void PtpipServer::adopt(int fd) {
    // Whatever is written goes at once; the answers batch their packets themselves (answer).
    // Refused harmlessly on the socketpairs of the tests.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto link = std::make_shared<Link>();
    link->fd = fd;
    std::lock_guard lock(mutex_);
    // Looked at under the lock stop uses to collect threads: a link is either added in time to be
    // shut down and joined there, or refused here.
    if (stopping_)
        return;  // the link closes its descriptor
    links_.push_back(link);
    threads_.emplace_back([this, link] { serve(link); });
}

// Runs one connection from first packet to end. Shutting the socket down, rather than waiting for
// the last reference to close it, matters because the active session or sendEvents may still hold
// the link.
void PtpipServer::serve(std::shared_ptr<Link> link) {
    serveFirstPacket(link);
    // Whatever ended the connection, the library sees it closed.
    link->shutdown();
    std::lock_guard lock(mutex_);
    std::erase(links_, link);
}

// Does the optional TLS handshake, reads one whole packet and takes the connection's role from its
// type. It returns when the connection is over, since the command and event loops run inside it.
void PtpipServer::serveFirstPacket(const std::shared_ptr<Link>& link) {
    if (options_.tls) {
        // The receive timeout covers the handshake, so a client that connects and says nothing
        // does not hold the thread. It goes back to 0 afterwards because an open session may be
        // idle for any time.
        setReceiveTimeout(link->fd, 5000);
        link->context = options_.tls();
        if (!link->context)
            return;
        link->ssl = SSL_new(link->context.get());
        SSL_set_fd(link->ssl, link->fd);
        if (SSL_accept(link->ssl) != 1)
            return;
        setReceiveTimeout(link->fd, 0);
    }
    uint8_t head[8];
    if (!link->readExact(head, sizeof head))
        return;
    const uint32_t length = le32(head);
    const uint32_t type = le32(head + 4);
    if (length < 8 || length > kMaxPacket) {
        violation("first packet length " + std::to_string(length));
        return;
    }
    // The header is kept in the buffer, so offsets below count from the start of the packet.
    std::vector<uint8_t> packet(length);
    std::memcpy(packet.data(), head, 8);
    if (!link->readExact(packet.data() + 8, length - 8))
        return;

    if (type == kInitCommandRequest) {
        // GUID, then the name as UTF-16 units up to a 0 unit, then the version.
        std::string name;
        size_t at = 8 + 16;
        while (at + 2 <= length && le16(packet.data() + at) != 0) {
            // Keeps the low byte of each UTF-16 unit, which is enough for ASCII names.
            name += static_cast<char>(le16(packet.data() + at));
            at += 2;
        }
        // `at` stands on the 0 unit here. A name of two characters ends at 24 + 4 = 28, and the 0
        // unit and the 4-byte version bring the packet to 34. Another length is recorded, but the
        // connection goes on.
        if (at + 2 + 4 != length)
            violation("Init_Command_Request length " + std::to_string(length));
        const PtpipFaults f = faults();
        uint32_t number = 0;
        {
            std::lock_guard lock(mutex_);
            pcNames_.push_back(name);
            // A refused request leaves the running session alone. An accepted one replaces number,
            // command link and event link under one lock, so the old connection's endSession finds
            // another number and leaves the new session untouched.
            if (f.initCommandFail == 0) {
                // A new command connection ends whatever session ran before.
                if (activeCommand_)
                    activeCommand_->shutdown();
                if (activeEvent_)
                    activeEvent_->shutdown();
                number = nextConnectionNumber_++;
                activeNumber_ = number;
                activeCommand_ = link;
                activeEvent_.reset();
            }
        }
        ++commandConnections_;
        if (f.initCommandFail != 0) {
            Bytes fail;
            fail.u32(12).u32(kInitFail).u32(f.initCommandFail);
            link->writeAll(fail.data(), fail.size());
            return;
        }
        Bytes ack;
        // The length starts as 0 and is patched once the name, whose size varies, is in. `number`
        // is what the client must repeat on its event connection.
        ack.u32(0).u32(kInitCommandAck).u32(number);
        for (uint8_t byte : options_.guid)
            ack.u8(byte);
        for (char c : options_.cameraName)
            ack.u16(static_cast<uint8_t>(c));
        ack.u16(0).u32(0x00010000);
        ack.patch32(0, static_cast<uint32_t>(ack.size()));
        if (f.initAckLength != 0)
            ack.resizeAnnounced(f.initAckLength);
        if (!sendPacket(*link, ack.bytes(), f.splitPackets))
            return;
        serveCommand(link, number);
        endSession(number);
        return;
    }
    if (type == kInitEventRequest) {
        if (length != 12)
            violation("Init_Event_Request length " + std::to_string(length));
        // A packet too short to hold a number gives 0, which is refused below because 0 means that
        // no session is active.
        const uint32_t number = length >= 12 ? le32(packet.data() + 8) : 0;
        const PtpipFaults f = faults();
        bool known = false;
        {
            std::lock_guard lock(mutex_);
            known = number != 0 && number == activeNumber_;
            if (known && f.initEventFail == 0)
                activeEvent_ = link;
        }
        ++eventConnections_;
        if (!known || f.initEventFail != 0) {
            if (!known)
                violation("Init_Event_Request with unknown number " + std::to_string(number));
            Bytes fail;
            // The fault's own reason is used if one is set; an unknown number alone is refused
            // with 1.
            fail.u32(12).u32(kInitFail).u32(f.initEventFail != 0 ? f.initEventFail : 1);
            link->writeAll(fail.data(), fail.size());
            return;
        }
        Bytes ack;
        ack.u32(8).u32(kInitEventAck);
        if (!sendPacket(*link, ack.bytes(), f.splitPackets))
            return;
        serveEvent(link, number);
        return;
    }
    violation("unknown first packet type " + std::to_string(type));
}

// The request loop of a command connection. Returning ends the connection and, through the caller,
// the session. Wrong transaction ids are recorded and tolerated; packets of a wrong type or length
// end the loop, since where the next one starts is then unclear.
void PtpipServer::serveCommand(const std::shared_ptr<Link>& link, uint32_t number) {
    uint32_t nextTid = 1;
    for (;;) {
        uint8_t head[8];
        if (!link->readExact(head, sizeof head))
            return;
        const uint32_t length = le32(head);
        const uint32_t type = le32(head + 4);
        if (type == kDataAck) {
            // Late acknowledgements come here when the client was taken for one that sends none.
            // The first one switches the link to `Sent`, so the next data phase waits for them; a
            // second from the same data phase is still accepted through the remaining count.
            if (length == 8 && link->lateAcks > 0) {
                // Taken for a standard client, it acknowledges after all, only late.
                --link->lateAcks;
                link->acks = Link::Acks::Sent;
                ++dataAcks_;
                continue;
            }
            violation("data acknowledgement outside a data phase");
            // With a length of 8 the packet has been read completely and the loop can go on;
            // otherwise an unread rest of unknown meaning follows.
            if (length != 8)
                return;
            continue;
        }
        if (type == kProbeRequest && length == 8) {
            Bytes probe;
            probe.u32(8).u32(kProbeResponse);
            if (!sendPacket(*link, probe.bytes(), false))
                return;
            continue;
        }
        // Beyond the minimum the length must be whole parameters: 26 is two of them, while 20
        // leaves 2 bytes over and is refused.
        if (type != kOperationRequest || length < kRequestMinLength || length > kRequestMaxLength ||
            (length - kRequestMinLength) % 4 != 0) {
            violation("command connection: packet type " + std::to_string(type) + " length " +
                      std::to_string(length));
            return;
        }
        // Zero-filled, so parameters the request did not carry read as 0; paramCount tells them
        // from zeros that were sent.
        uint8_t body[kRequestMaxLength - 8] = {};
        if (!link->readExact(body, length - 8))
            return;
        LanOperation op;
        op.connection = number;
        op.dataPhaseInfo = le32(body);
        op.code = le16(body + 4);
        op.transactionId = le32(body + 6);
        op.paramCount = (length - kRequestMinLength) / 4;
        for (int i = 0; i < 5; ++i)
            op.params[i] = le32(body + 10 + 4 * i);
        // Outside a session (and always from the library) GetDeviceInfo carries 0; inside one
        // a standard client gives it the next id like any other operation.
        if (op.code == 0x1002 || (op.code == 0x1001 && op.transactionId == 0)) {
            if (op.transactionId != 0) {
                violation("operation " + hex16(op.code) + " with transaction id " +
                          std::to_string(op.transactionId));
            }
        } else {
            if (op.transactionId != nextTid) {
                violation("operation " + hex16(op.code) + " with transaction id " +
                          std::to_string(op.transactionId) + ", expected " +
                          std::to_string(nextTid));
            }
            // Follows the id received, not the one expected, so one jump is recorded once: after 7
            // instead of 4, the next expected id is 8.
            nextTid = op.transactionId + 1;
        }
        if (op.dataPhaseInfo != 1 && op.dataPhaseInfo != 2) {
            violation("data phase info " + std::to_string(op.dataPhaseInfo));
        }
        if (op.dataPhaseInfo == 2 && faults().stopReadingAtDataOut) {
            wait(*link, 0);  // reads nothing more until the library hangs up
            return;
        }
        if (op.dataPhaseInfo == 2 && !receiveDataOut(*link, op))
            return;

        // Taken after any data from the client has arrived, so one-shot faults are spent on an
        // operation received in full. The operation is recorded before they act, so dropped and
        // unanswered ones are listed too.
        PtpipFaults f = takeFaults();
        record(op);
        if (f.dropOnNextOperation) {
            std::lock_guard lock(mutex_);
            // Without comparing the number, an old connection could cut the event connection of
            // the session that replaced it.
            if (activeNumber_ == number && activeEvent_)
                activeEvent_->shutdown();
            link->shutdown();
            return;
        }
        if (f.silentOnNextOperation)
            continue;
        if (f.floodOtherTransactionNext) {
            flood(*link, op);
            return;
        }
        // The handler gets a function for its delays that returns false once the client has hung
        // up or the server stops. Without a handler a default reply is sent.
        const LanReply reply =
            handler_ ? handler_(op, [&](uint32_t ms) { return wait(*link, ms); }) : LanReply{};
        if (reply.action == LanReply::Action::Silent)
            continue;
        if (reply.action == LanReply::Action::Drop) {
            std::lock_guard lock(mutex_);
            if (activeNumber_ == number && activeEvent_)
                activeEvent_->shutdown();
            link->shutdown();
            return;
        }
        // The handler can ask for a short packet as well; it takes the same path as the fault of
        // that kind.
        if (reply.action == LanReply::Action::Short)
            f.shortPacketNext = true;
        if (!answer(*link, op, reply, f))
            return;
    }
}

// Reads the event connection while sendEvents writes to it from other threads. The 100 ms wait
// lets the loop see stopping_.
void PtpipServer::serveEvent(const std::shared_ptr<Link>& link, uint32_t number) {
    // The library sends nothing more on this connection; a standard client may probe it.
    while (!stopping_) {
        if (!link->waitReadable(100))
            continue;
        uint8_t head[8];
        if (!link->readExact(head, sizeof head))
            break;
        const uint32_t length = le32(head);
        const uint32_t type = le32(head + 4);
        if (length < 8 || length > kMaxPacket) {
            violation("event connection: packet length " + std::to_string(length));
            break;
        }
        // The whole packet is read even if its type is wrong, so the next header is found in the
        // right place and the connection can go on after the violation.
        std::vector<uint8_t> rest(length - 8);
        if (!rest.empty() && !link->readExact(rest.data(), rest.size()))
            break;
        if (type == kProbeRequest && length == 8) {
            Bytes probe;
            probe.u32(8).u32(kProbeResponse);
            // Keeps the probe's answer from landing between the two halves of an event written in
            // parts.
            std::lock_guard order(link->order);
            if (!link->writeAll(probe.data(), probe.size()))
                break;
            continue;
        }
        violation("event connection: packet type " + std::to_string(type));
    }
    std::lock_guard lock(mutex_);
    // The link is compared as well as the number, because a second event connection of the same
    // session may have taken this one's place.
    if (activeNumber_ == number && activeEvent_ == link)
        activeEvent_.reset();
}

// Collects the client's data phase into op.dataOut: Start_Data with the total, then Data packets
// up to End_Data, which may carry bytes too. op.dataPackets keeps type and size of each, so the
// way the data was cut can be examined. False ends the connection; wrong transaction ids and a
// total not reached are just recorded.
bool PtpipServer::receiveDataOut(Link& link, LanOperation& op) {
    uint8_t start[20];
    if (!link.readExact(start, 8))
        return false;
    // Start_Data is 20 bytes: the header, 4 of transaction id and 8 of total.
    if (le32(start) != 20 || le32(start + 4) != kStartData) {
        violation("data-out without Start_Data");
        return false;
    }
    if (!link.readExact(start + 8, 12))
        return false;
    if (le32(start + 8) != op.transactionId)
        violation("Start_Data transaction id");
    const uint64_t total = le64(start + 12);
    op.dataPackets.emplace_back(kStartData, total);
    if (total > kMaxDataOut) {
        violation("data-out of " + std::to_string(total) + " bytes");
        return false;
    }
    for (;;) {
        uint8_t head[12];
        if (!link.readExact(head, sizeof head))
            return false;
        const uint32_t length = le32(head);
        const uint32_t type = le32(head + 4);
        if ((type != kData && type != kEndData) || length < 12) {
            violation("data-out packet type " + std::to_string(type));
            return false;
        }
        if (le32(head + 8) != op.transactionId)
            violation("data packet transaction id");
        const uint64_t payload = length - 12;
        // Checked before the buffer grows, so dataOut stays within the total, itself at most 64
        // MiB. With a total of 10, two packets of 6 bytes fail at the second.
        if (op.dataOut.size() + payload > total) {
            violation("data-out beyond its total");
            return false;
        }
        const size_t at = op.dataOut.size();
        op.dataOut.resize(at + payload);
        if (payload > 0 && !link.readExact(op.dataOut.data() + at, payload))
            return false;
        op.dataPackets.emplace_back(type, payload);
        if (type == kEndData) {
            if (op.dataOut.size() != total)
                violation("data-out shorter than its total");
            return true;
        }
    }
}

// Sends the data phase, if there is one, and the response. True lets serveCommand read the next
// request; false, after a failed write or a fault that spoils the data phase, ends the connection.
bool PtpipServer::answer(Link& link, const LanOperation& op, const LanReply& reply, PtpipFaults f) {
    const bool split = f.splitPackets;
    // The packets of one answer go out together, in one write, up to a wait for the client's
    // acknowledgement: a Start_Data, End_Data or response left for a write of its own behind
    // a small one would wait for the client's delayed acknowledgement.
    std::vector<uint8_t> batch;
    auto flush = [&] {
        const bool ok = batch.empty() || link.writeAll(batch.data(), batch.size());
        batch.clear();
        return ok;
    };
    // Success here can mean the packet is merely queued, so each path that waits for the client or
    // writes directly has to flush first. Split packets bypass the batch, since joining them would
    // undo the split.
    auto put = [&](const std::vector<uint8_t>& packet) {
        if (split)
            return sendPacket(link, packet, true);
        batch.insert(batch.end(), packet.begin(), packet.end());
        return batch.size() < kBatchLimit || flush();
    };
    if (f.shortPacketNext) {
        Bytes shortPacket;
        // Announces 4 bytes, less than the 8 its own header takes.
        shortPacket.u32(4).u32(kOperationResponse);
        return put(shortPacket.bytes()) && flush();
    }
    if (op.dataPhaseInfo == 1 && reply.hasData) {
        // Object content is computed while it is sent; the faults that rewrite the data phase
        // work on the whole bytes.
        const bool streamed = static_cast<bool>(reply.dataStream.fill);
        // These faults need the whole content in memory, so a stream is first filled into `whole`;
        // without them it stays a stream and is sent in pieces.
        const bool rewritten = split || f.overrunDataNext || f.totalInDataNext || f.hugeDataNext;
        std::vector<uint8_t> whole;
        if (streamed && rewritten) {
            whole.resize(static_cast<size_t>(reply.dataStream.size));
            if (!whole.empty())
                reply.dataStream.fill(0, whole.data(), whole.size());
        }
        const std::vector<uint8_t>& data = streamed && rewritten ? whole : reply.dataIn;
        const bool piecewise = streamed && !rewritten;
        // Acknowledgements are expected and looked for on plain connections, not over TLS.
        const bool plain = !options_.tls;
        const uint64_t total =
            f.hugeDataNext ? (1ull << 63) : piecewise ? reply.dataStream.size : data.size();
        Bytes start;
        start.u32(20).u32(kStartData).u32(op.transactionId).u64(total);
        if (!put(start.bytes()))
            return false;
        // The first acknowledgement: waited for from a client that sends them, looked for a
        // little while it is not yet known whether this one does.
        const bool awaitAck = plain && link.acks != Link::Acks::None;
        // The client cannot acknowledge a Start_Data that is still in the batch.
        if (awaitAck && !flush())
            return false;
        if (plain && link.acks == Link::Acks::Sent) {
            ++dataAckWaits_;
            if (!readAck(link))
                violation("no acknowledgement after Start_Data");
        } else if (plain && link.acks == Link::Acks::Unknown &&
                   takeAckIfSent(link, options_.dataAckProbeMs)) {
            // Found within the probe time: from now on each data phase on this link waits for its
            // acknowledgements. If none came, the question stays open until the data is out.
            link.acks = Link::Acks::Sent;
        }

        auto dataPacket = [&](uint32_t type, const uint8_t* bytes, size_t n) {
            Bytes packet;
            packet.u32(static_cast<uint32_t>(12 + n)).u32(type).u32(op.transactionId);
            packet.append(bytes, n);
            return put(packet.bytes());
        };
        if (f.overrunDataNext || f.totalInDataNext || f.hugeDataNext) {
            // Faults after which the library gives the operation up; the connection is spent.
            if (f.overrunDataNext) {
                // Sends 16 bytes more than the announced total, so 100 bytes become a packet of
                // 116, and no End_Data follows.
                std::vector<uint8_t> more(data.size() + 16, 0xEE);
                dataPacket(kData, more.data(), more.size());
            } else if (f.totalInDataNext) {
                dataPacket(kData, data.data(), data.size());
                dataPacket(kEndData, nullptr, 0);
            } else {
                dataPacket(kData, data.data(), data.size());
                dataPacket(kEndData, nullptr, 0);
            }
            flush();
            // Keeps the connection open a little longer, so the client can read the faulty packets
            // before it is shut down.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return false;
        }
        // The pieces are written directly, past the batch, so Start_Data has to leave before them.
        if (piecewise && !flush())
            return false;
        if (piecewise) {
            uint64_t sent = 0;
            // The buffer has 12 free bytes before the content; the packet header goes there, and
            // both leave in one write without copying the content. The piece that brings `sent` to
            // the total becomes End_Data: of pieces of 1, 1 and 0.5 MiB, the third.
            auto piece = [&](uint8_t* buffer, size_t n) {
                sent += n;
                const uint32_t type = sent == total ? kEndData : kData;
                Bytes head;
                head.u32(static_cast<uint32_t>(12 + n)).u32(type).u32(op.transactionId);
                std::memcpy(buffer, head.bytes().data(), 12);
                return link.writeAll(buffer, 12 + n);
            };
            // An empty stream has no last piece to carry the end, so an empty End_Data is sent for
            // it.
            if (total == 0) {
                if (!dataPacket(kEndData, nullptr, 0))
                    return false;
            } else if (!streamPieces(reply.dataStream, kDataInPiece, 12, piece)) {
                return false;
            }
        }
        size_t offset = 0;
        // Strictly more than a chunk, so the last bytes are left for End_Data: 65536 bytes go in
        // End_Data alone, and 150000 go as 65536, 65536 and 18928.
        while (!piecewise && data.size() - offset > kDataInChunk) {
            if (!dataPacket(kData, data.data() + offset, kDataInChunk))
                return false;
            offset += kDataInChunk;
        }
        if (!piecewise && !dataPacket(kEndData, data.data() + offset, data.size() - offset))
            return false;
        // When no acknowledgement is awaited, the end of the data stays in the batch and leaves
        // together with the response.
        if (awaitAck && !flush())
            return false;
        if (plain && link.acks == Link::Acks::Unknown) {
            // The connection's first data phase is over: a client that has acknowledged
            // nothing by now is a standard one and is not waited for again.
            if (takeAckIfSent(link, 0)) {
                link.acks = Link::Acks::Sent;
            } else {
                link.acks = Link::Acks::None;
                // One data phase has two acknowledgements, after Start_Data and after the data, so
                // up to two may still turn up in the command loop.
                link.lateAcks = 2;
            }
        }
        // Also reached when the look just above found the first acknowledgement; the one for the
        // data is then still to come.
        if (plain && link.acks == Link::Acks::Sent) {
            ++dataAckWaits_;
            if (!readAck(link))
                violation("no acknowledgement after the data");
        }
    }
    Bytes response;
    const uint32_t answeredId =
        f.responseTransactionId != 0 ? f.responseTransactionId : op.transactionId;
    // 14 bytes plus 4 for each parameter, five at most, so two parameters give 22. A transaction
    // id of 0 in the faults means the real one is used.
    response.u32(0).u32(kOperationResponse).u16(reply.code).u32(answeredId);
    for (size_t i = 0; i < reply.params.size() && i < 5; ++i)
        response.u32(reply.params[i]);
    response.patch32(0, static_cast<uint32_t>(response.size()));
    if (f.responseLength != 0)
        response.resizeAnnounced(f.responseLength);
    return put(response.bytes()) && flush();
}

// Waits `ms` of simulated time, or without limit when `ms` is 0, and returns false as soon as the
// client hangs up or the server stops. It polls for the hang-up without reading, so a request
// already sent stays for the command loop.
bool PtpipServer::wait(Link& link, uint32_t ms) {
    const auto until = std::chrono::steady_clock::now() + simDuration(ms);
    for (;;) {
        if (stopping_)
            return false;
        // The library hung up: the camera's wait ends with it.
        pollfd p{link.fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0)
            return false;
        if (ms != 0 && std::chrono::steady_clock::now() >= until)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Answers with the id of another transaction every 2 ms, so the client keeps receiving packets but
// not its response. It ends after a minute, on stop, or when a write fails because the client has
// gone.
void PtpipServer::flood(Link& link, const LanOperation& op) {
    Bytes response;
    response.u32(14).u32(kOperationResponse).u16(0x2001).u32(op.transactionId + 0x1000);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!stopping_ && std::chrono::steady_clock::now() < until &&
           link.writeAll(response.data(), response.size()))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void PtpipServer::record(const LanOperation& op) {
    std::lock_guard lock(mutex_);
    operations_.push_back(op);
    // Counts on when old entries are dropped from the list, so waitForOperations works with a
    // limit too; a limit of 0 keeps everything.
    ++recorded_;
    while (options_.operationLimit != 0 && operations_.size() > options_.operationLimit)
        operations_.pop_front();
}

// Shuts the connections down and leaves the listener open, so the client can connect again. The
// links are removed by their own threads as they end.
void PtpipServer::dropConnections() {
    std::lock_guard lock(mutex_);
    for (auto& link : links_)
        link->shutdown();
}

// Takes the next 8 bytes whatever they are; if they are no acknowledgement they are gone, and the
// caller records one more violation and goes on.
bool PtpipServer::readAck(Link& link) {
    uint8_t ack[8];
    if (!link.readExact(ack, sizeof ack, static_cast<int>(options_.dataAckWaitMs)))
        return false;
    if (le32(ack) != 8 || le32(ack + 4) != kDataAck) {
        violation("expected a data acknowledgement");
        return false;
    }
    ++dataAcks_;
    return true;
}

// Looks for an acknowledgement for up to `ms`; 0 means a single look. It reads the socket directly
// and so suits plain connections alone.
bool PtpipServer::takeAckIfSent(Link& link, uint32_t ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Only looked at: whatever else the client sent stays for the command loop.
        uint8_t head[8];
        const ssize_t n = ::recv(link.fd, head, sizeof head, MSG_PEEK | MSG_DONTWAIT);
        if (n == static_cast<ssize_t>(sizeof head)) {
            if (le32(head) != 8 || le32(head + 4) != kDataAck)
                return false;
            if (::recv(link.fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
                return false;
            ++dataAcks_;
            return true;
        }
        if (n == 0)
            return false;  // the client hung up
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Part of a header makes the socket readable, so a poll would return at once and spin; a
        // short sleep waits for the rest.
        if (n > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a part is here
            continue;
        }
        pollfd p{link.fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
    }
}

// With `split`, half the packet goes out 20 ms before the rest, so the client has to put it
// together from two reads. A packet under 2 bytes has no halves and is written whole.
bool PtpipServer::sendPacket(Link& link, const std::vector<uint8_t>& packet, bool split) {
    if (!split || packet.size() < 2)
        return link.writeAll(packet.data(), packet.size());
    const size_t half = packet.size() / 2;
    if (!link.writeAll(packet.data(), half))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return link.writeAll(packet.data() + half, packet.size() - half);
}

bool PtpipServer::sendEvents(const std::vector<LanEvent>& events, EventWrite how) {
    std::shared_ptr<Link> link;
    {
        std::lock_guard lock(mutex_);
        // The pointer is copied so that mutex_ is free during the writes and pauses below; the
        // copy keeps the link alive if the session ends meanwhile.
        link = activeEvent_;
    }
    if (!link)
        return false;
    std::vector<Bytes> packets;
    for (const LanEvent& e : events) {
        Bytes p;
        // The fields take 18 bytes, while the length comes from the event itself and may say
        // something else for a test.
        p.u32(e.length).u32(kEvent).u16(e.code).u32(e.transactionId).u32(e.param);
        p.resizeAnnounced(e.length);
        packets.push_back(std::move(p));
    }
    switch (how) {
        case EventWrite::Together: {
            Bytes all;
            for (const Bytes& p : packets)
                all.append(p.data(), p.size());
            std::lock_guard order(link->order);
            return link->writeAll(all.data(), all.size());
        }
        case EventWrite::Split:
            for (const Bytes& p : packets) {
                std::lock_guard order(link->order);
                // Seven bytes end inside the 8-byte header, so the client sees a header that is
                // not complete yet. `order` is held over the pause, because `io` is released
                // between the two writes.
                const size_t cut = std::min<size_t>(7, p.size());
                if (!link->writeAll(p.data(), cut))
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                if (!link->writeAll(p.data() + cut, p.size() - cut))
                    return false;
            }
            return true;
        case EventWrite::Separate:
            for (const Bytes& p : packets) {
                std::unique_lock order(link->order);
                if (!link->writeAll(p.data(), p.size()))
                    return false;
                // Released before the pause, so a probe can be answered between two events.
                order.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return true;
    }
    return false;
}

void PtpipServer::setFaults(const PtpipFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

PtpipFaults PtpipServer::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

// Copies and clears under one lock, so a setFaults from another thread comes wholly before or
// after. Faults not cleared here, such as splitPackets or stopReadingAtDataOut, last until they
// are set anew.
PtpipFaults PtpipServer::takeFaults() {
    std::lock_guard lock(mutex_);
    const PtpipFaults taken = faults_;
    faults_.dropOnNextOperation = false;
    faults_.silentOnNextOperation = false;
    faults_.shortPacketNext = false;
    faults_.hugeDataNext = false;
    faults_.overrunDataNext = false;
    faults_.totalInDataNext = false;
    faults_.responseLength = 0;
    faults_.responseTransactionId = 0;
    faults_.floodOtherTransactionNext = false;
    return taken;
}

void PtpipServer::endSession(uint32_t number) {
    std::lock_guard lock(mutex_);
    // A newer command connection may already own the session; the old one ending must leave it
    // alone.
    if (activeNumber_ != number)
        return;
    if (activeEvent_)
        activeEvent_->shutdown();
    activeEvent_.reset();
    activeCommand_.reset();
    activeNumber_ = 0;
}

// Takes mutex_ itself, so callers must not hold it; the connection code calls it outside its
// locked blocks.
void PtpipServer::violation(std::string text) {
    std::lock_guard lock(mutex_);
    violations_.push_back(std::move(text));
}

std::vector<LanOperation> PtpipServer::operations() const {
    std::lock_guard lock(mutex_);
    return {operations_.begin(), operations_.end()};
}

std::vector<std::string> PtpipServer::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

std::vector<std::string> PtpipServer::pcNames() const {
    std::lock_guard lock(mutex_);
    return pcNames_;
}

bool PtpipServer::sessionOpen() const {
    std::lock_guard lock(mutex_);
    return activeNumber_ != 0;
}

// `n` is the total recorded since the server was made, not the number still to come, so a test
// running several steps has to add up. The lock is released between looks so that record can get
// in.
bool PtpipServer::waitForOperations(size_t n, int ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(mutex_);
            if (recorded_ >= n)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace krv::sim
