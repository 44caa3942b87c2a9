// A small PTP/IP client as anyone would write it from the public standards alone: CIPA DC-005
// for the transport (Init Command and Init Event, Operation Request and Response, Start_Data,
// Data and End_Data, Event, Probe) and ISO 15740 for the operations and their transaction
// ids. It shares nothing with our library, so that the simulator can be checked against what
// the standards promise rather than against what the library happens to do. Blocking, for one
// thread; every wait is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace krv::test {

namespace ptpip {
// Packet type numbers as the packets carry them. Types 5 (Init Fail) and 11 (Cancel) have no
// constant here: the client takes a type it did not expect as a failed exchange.
constexpr uint32_t kInitCommandRequest = 1;
constexpr uint32_t kInitCommandAck = 2;
constexpr uint32_t kInitEventRequest = 3;
constexpr uint32_t kInitEventAck = 4;
constexpr uint32_t kOperationRequest = 6;
constexpr uint32_t kOperationResponse = 7;
constexpr uint32_t kEvent = 8;
constexpr uint32_t kStartData = 9;
constexpr uint32_t kData = 10;
constexpr uint32_t kEndData = 12;
constexpr uint32_t kProbeRequest = 13;
constexpr uint32_t kProbeResponse = 14;
// Protocol version 1.0, the major number in the upper 16 bits.
constexpr uint32_t kVersion = 0x00010000;
constexpr uint16_t kPort = 15740;
}  // namespace ptpip

// Little-endian reading and writing of the packets.
class PacketBytes {
public:
    PacketBytes& u16(uint16_t v) { return put(v, 2); }
    PacketBytes& u32(uint32_t v) { return put(v, 4); }
    PacketBytes& u64(uint64_t v) { return put(v, 8); }
    PacketBytes& raw(const uint8_t* p, size_t n) {
        bytes.insert(bytes.end(), p, p + n);
        return *this;
    }
    // A packet: its length and type first.
    static PacketBytes packet(uint32_t type) {
        // The length is not known yet, so four zero bytes hold its place until finish() writes
        // over them.
        PacketBytes p;
        p.u32(0).u32(type);
        return p;
    }
    // Only for bytes begun with packet(), since it overwrites the first four. The length counts
    // the whole packet, header included: a Probe Request with no body is 08 00 00 00 0D 00 00 00.
    std::vector<uint8_t> finish() {
        const uint32_t n = static_cast<uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(n >> (8 * i));
        return bytes;
    }
    static uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
    // Each byte is widened before its shift, because p[3] << 24 on a plain int could reach the
    // sign bit. None of the readers checks bounds: the caller must know that the bytes are there.
    static uint32_t get32(const uint8_t* p) {
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    static uint64_t get64(const uint8_t* p) { return get32(p) | uint64_t(get32(p + 4)) << 32; }

    std::vector<uint8_t> bytes;

private:
    // Lowest byte first, whatever the machine's own order: put(0x1002, 2) appends 02 10.
    PacketBytes& put(uint64_t v, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// One TCP connection carrying whole packets.
class PacketConnection {
public:
    struct Packet {
        uint32_t type = 0;
        std::vector<uint8_t> body;  // after the 8-byte header
    };

    PacketConnection() = default;
    ~PacketConnection() { close(); }
    // The object owns its descriptor; a copy would close the same one a second time.
    PacketConnection(const PacketConnection&) = delete;
    PacketConnection& operator=(const PacketConnection&) = delete;

    // Takes a numeric IPv4 address only, as inet_pton resolves no host names. An earlier
    // connection is closed first, so the object can be used again.
    bool connect(const std::string& address, uint16_t port, int timeoutMs) {
        close();
        // Non-blocking for its whole life: the waiting is done in poll(), which is what bounds it.
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        if (fd_ < 0 || ::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1)
            return false;
        // A non-blocking connect normally answers EINPROGRESS while the handshake still runs;
        // other errors are final.
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 &&
            errno != EINPROGRESS)
            return false;
        // The socket turns writable when the handshake ends, well or badly, so poll() alone does
        // not mean connected. SO_ERROR tells the two apart: a refused connection gives 1 from
        // poll() and ECONNREFUSED here.
        pollfd p{fd_, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        return ::poll(&p, 1, timeoutMs) == 1 &&
               ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Tells that a descriptor is held, not that connect() succeeded.
    bool open() const { return fd_ >= 0; }

    // After false, part of the packet may already have gone out, so the peer may no longer be at a
    // packet boundary.
    bool send(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // The kernel may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a
            // write to a closed peer into an error; without it SIGPIPE would end the test process.
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd p{fd_, POLLOUT, 0};
                // The 5 seconds hold for each stall, not for the whole send.
                if (::poll(&p, 1, 5000) != 1)
                    return false;
            } else {
                return false;
            }
        }
        return true;
    }

    // The next packet, or nothing when none came whole within `timeoutMs` or the peer closed.
    std::optional<Packet> receive(int timeoutMs, size_t largest = 64u << 20) {
        // One deadline for header and body together, so a peer that trickles bytes cannot stretch
        // the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        uint8_t head[8];
        if (!readExact(head, sizeof head, until))
            return std::nullopt;
        const uint32_t length = PacketBytes::get32(head);
        // The length includes the 8 header bytes. Testing for less than 8 first keeps the
        // subtraction from wrapping; `largest` then limits the body before memory is taken for it.
        if (length < 8 || length - 8 > largest)
            return std::nullopt;
        Packet packet;
        packet.type = PacketBytes::get32(head + 4);
        packet.body.resize(length - 8);
        // A packet of length 8 has no body and is complete already. If the body does not arrive in
        // time, the header is used up all the same, so the next receive() would not start at a
        // packet.
        if (!packet.body.empty() && !readExact(packet.body.data(), packet.body.size(), until))
            return std::nullopt;
        return packet;
    }

    // Everything the peer sends until it closes (for text such as an HTTP reply).
    std::string readUntilClosed(int timeoutMs) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string text;
        uint8_t byte;
        // One byte at a time, so that what came before the deadline or a broken connection is
        // kept. The caller cannot tell from the text which of these ended it.
        while (readExact(&byte, 1, until))
            text += static_cast<char>(byte);
        return text;
    }

    // True when the peer closed the connection (or it broke) within `timeoutMs`.
    bool closedByPeer(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return false;
        uint8_t byte;
        // MSG_PEEK leaves the byte for the next receive(). Unread data counts as still open, even
        // if the peer has closed behind it, so read what is expected first.
        return ::recv(fd_, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    bool readExact(uint8_t* into, size_t count, std::chrono::steady_clock::time_point until) {
        size_t got = 0;
        while (got < count) {
            // Reading comes before looking at the clock: bytes that have already arrived are taken
            // even when the deadline has passed.
            const ssize_t n = ::recv(fd_, into + got, count - got, 0);
            if (n > 0) {
                got += static_cast<size_t>(n);
                continue;
            }
            // Zero means the peer closed; EAGAIN means only that nothing is there yet.
            if (n == 0 || (errno != EAGAIN && errno != EINTR))
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            // Also keeps a negative time from poll(), which would take it as no limit. Less than a
            // millisecond left rounds down to 0 and counts as passed.
            if (left.count() <= 0)
                return false;
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
        }
        return true;
    }

    int fd_ = -1;
};

// When `answered` is false, the code, id, parameters and `received` keep their defaults, while
// `dataPhase` and `data` show how far the exchange got.
struct PtpIpResponse {
    bool answered = false;  // a whole Operation Response came back
    uint16_t code = 0;
    uint32_t transactionId = 0;
    std::vector<uint32_t> params;
    bool dataPhase = false;  // Start_Data came first
    std::vector<uint8_t> data;
    // `sent` is taken just before the request goes out, `received` once the whole response is in,
    // so their difference includes any data phase.
    std::chrono::steady_clock::time_point sent, received;
};

struct PtpIpEvent {
    uint16_t code = 0;
    uint32_t transactionId = 0;
    std::vector<uint32_t> params;
};

struct PtpIpInitAck {
    uint32_t connectionNumber = 0;
    std::array<uint8_t, 16> guid{};
    std::string name;
    // Stays 0 when the reply ends before its version field.
    uint32_t version = 0;
};

class PtpIpClient {
public:
    struct Options {
        std::array<uint8_t, 16> guid = {0x5a, 0x2f, 0x41, 0x90, 0x3c, 0x77, 0x4e, 0x0b,
                                        0x9d, 0x12, 0x66, 0xc8, 0x01, 0xe3, 0xa5, 0x74};
        std::string name = "standard client";
        int timeoutMs = 5000;  // for each exchange
        // Not standard: answers Start_Data and the end of the data with the 8-byte packet of
        // type 0xFFFFFFFF that the camera's vendor expects, to play a vendor client.
        bool acknowledgeData = false;
    };

    PtpIpClient() = default;
    explicit PtpIpClient(Options options) : options_(std::move(options)) {}

    // Opens the command connection and runs Init Command.
    std::optional<PtpIpInitAck> connect(const std::string& address, uint16_t port = ptpip::kPort) {
        if (!command_.connect(address, port, options_.timeoutMs))
            return std::nullopt;
        PacketBytes request = PacketBytes::packet(ptpip::kInitCommandRequest);
        // Body: 16 GUID bytes, the name as 16-bit units ending in a zero unit, then the version.
        // With the default name of 15 characters the packet is 8 + 16 + 32 + 4 = 60 bytes.
        request.raw(options_.guid.data(), options_.guid.size());
        for (char c : options_.name)
            request.u16(static_cast<uint8_t>(c));
        request.u16(0).u32(ptpip::kVersion);
        if (!command_.send(request.finish()))
            return std::nullopt;
        const auto reply = command_.receive(options_.timeoutMs);
        // The least body holds the connection number, the GUID, an empty name's terminator and the
        // version: 26 bytes.
        if (!reply || reply->type != ptpip::kInitCommandAck || reply->body.size() < 4 + 16 + 2 + 4)
            return std::nullopt;
        PtpIpInitAck ack;
        const uint8_t* b = reply->body.data();
        ack.connectionNumber = PacketBytes::get32(b);
        std::memcpy(ack.guid.data(), b + 4, 16);
        size_t at = 20;
        // The name starts behind number and GUID, at 20. For "AB" the units lie at 20 and 22 and
        // the zero at 24, so the version is read at 26. Only the low byte of each unit is kept.
        while (at + 2 <= reply->body.size() && PacketBytes::get16(b + at) != 0) {
            ack.name += static_cast<char>(PacketBytes::get16(b + at));
            at += 2;
        }
        at += 2;
        if (at + 4 <= reply->body.size())
            ack.version = PacketBytes::get32(b + at);
        // Kept only after a good reply, for connectEvents(), which must therefore come after a
        // successful connect().
        address_ = address;
        port_ = port;
        connectionNumber_ = ack.connectionNumber;
        return ack;
    }

    // Opens the event connection with Init Event.
    bool connectEvents() {
        if (!events_.connect(address_, port_, options_.timeoutMs))
            return false;
        PacketBytes request = PacketBytes::packet(ptpip::kInitEventRequest);
        // The number from the Init Command reply ties this second connection to the first.
        request.u32(connectionNumber_);
        if (!events_.send(request.finish()))
            return false;
        const auto reply = events_.receive(options_.timeoutMs);
        return reply && reply->type == ptpip::kInitEventAck;
    }

    // One operation with 0 to 5 parameters: the request carries as many as given. A session
    // is opened with transaction id 0 and numbers its transactions from 1; outside one,
    // operations carry 0.
    PtpIpResponse transaction(uint16_t code, const std::vector<uint32_t>& params = {},
                              const std::vector<uint8_t>* dataOut = nullptr) {
        PtpIpResponse response;
        // The whole "or" is the condition, so a number is used up only when it is sent:
        // OpenSession (0x1002) carries 0, the next operations 1, 2 and so on.
        const uint32_t tid = code == 0x1002 || !sessionOpen_ ? 0 : nextTransaction_++;
        PacketBytes request = PacketBytes::packet(ptpip::kOperationRequest);
        // The data phase field: 2 announces data from this side, 1 means none or data from the
        // responder.
        request.u32(dataOut != nullptr ? 2 : 1).u16(code).u32(tid);
        for (uint32_t p : params)
            request.u32(p);
        response.sent = std::chrono::steady_clock::now();
        if (!command_.send(request.finish()))
            return response;
        if (dataOut != nullptr && !sendData(tid, *dataOut))
            return response;

        auto packet = command_.receive(options_.timeoutMs);
        // An operation without data gets its response at once. Start_Data needs 12 bytes, the
        // transaction id and the 64-bit total; a shorter one falls through and fails the response
        // check below.
        if (packet && packet->type == ptpip::kStartData && packet->body.size() >= 12) {
            response.dataPhase = true;
            const uint64_t total = PacketBytes::get64(packet->body.data() + 4);
            acknowledge();
            for (;;) {
                // Each packet gets the full timeout, so a long transfer may take longer than
                // `timeoutMs` in all.
                packet = command_.receive(options_.timeoutMs);
                // The payload follows a 4-byte transaction id, and End_Data may carry payload too.
                // With 10 bytes announced, a Data of 6 and an End_Data of 4 pass; an End_Data of 5
                // ends the transaction unanswered.
                if (!packet || (packet->type != ptpip::kData && packet->type != ptpip::kEndData) ||
                    packet->body.size() < 4 ||
                    response.data.size() + packet->body.size() - 4 > total)
                    return response;
                response.data.insert(response.data.end(), packet->body.begin() + 4,
                                     packet->body.end());
                if (packet->type == ptpip::kEndData)
                    break;
            }
            if (response.data.size() != total)
                return response;
            acknowledge();
            packet = command_.receive(options_.timeoutMs);
        }
        // Two bytes of code and four of id, then whole 4-byte parameters: a body of 14 gives two,
        // a body of 8 is refused.
        if (!packet || packet->type != ptpip::kOperationResponse || packet->body.size() < 6 ||
            (packet->body.size() - 6) % 4 != 0)
            return response;
        response.received = std::chrono::steady_clock::now();
        response.answered = true;
        response.code = PacketBytes::get16(packet->body.data());
        // The id as the responder sent it; it is not compared with the request's, which is left to
        // the caller.
        response.transactionId = PacketBytes::get32(packet->body.data() + 2);
        for (size_t at = 6; at + 4 <= packet->body.size(); at += 4)
            response.params.push_back(PacketBytes::get32(packet->body.data() + at));
        // The session state follows the responder's OK (0x2001), not the request: a refused
        // OpenSession leaves the numbering alone, a refused CloseSession leaves the session open.
        if (code == 0x1002 && response.code == 0x2001) {
            sessionOpen_ = true;
            nextTransaction_ = 1;
        }
        if (code == 0x1003 && response.code == 0x2001)
            sessionOpen_ = false;
        return response;
    }

    // A Probe Request on the command or the event connection; true when the Probe Response
    // came back.
    bool probe(bool onEvents = false) {
        PacketConnection& c = onEvents ? events_ : command_;
        if (!c.send(PacketBytes::packet(ptpip::kProbeRequest).finish()))
            return false;
        // Takes just the next packet: an event waiting ahead of the response on the event
        // connection is consumed and makes the probe fail.
        const auto reply = c.receive(options_.timeoutMs);
        return reply && reply->type == ptpip::kProbeResponse && reply->body.empty();
    }

    std::optional<PtpIpEvent> event(int timeoutMs) {
        // A packet of another type is consumed as well and gives nothing.
        const auto packet = events_.receive(timeoutMs);
        if (!packet || packet->type != ptpip::kEvent || packet->body.size() < 6)
            return std::nullopt;
        PtpIpEvent e;
        e.code = PacketBytes::get16(packet->body.data());
        e.transactionId = PacketBytes::get32(packet->body.data() + 2);
        for (size_t at = 6; at + 4 <= packet->body.size(); at += 4)
            e.params.push_back(PacketBytes::get32(packet->body.data() + at));
        return e;
    }

    // Direct access to the connection: what is sent or received through it passes by the
    // transaction numbering and the session state.
    PacketConnection& commandConnection() { return command_; }
    PacketConnection& eventConnection() { return events_; }
    bool sessionOpen() const { return sessionOpen_; }

private:
    // All the data travels in End_Data, with no Data packets between: 3 bytes make a Start_Data of
    // 20 bytes and an End_Data of 15. Empty data still sends both.
    bool sendData(uint32_t tid, const std::vector<uint8_t>& data) {
        PacketBytes start = PacketBytes::packet(ptpip::kStartData);
        start.u32(tid).u64(data.size());
        PacketBytes end = PacketBytes::packet(ptpip::kEndData);
        end.u32(tid).raw(data.data(), data.size());
        return command_.send(start.finish()) && command_.send(end.finish());
    }

    // The result of the send is not looked at; a broken connection shows in the receive that
    // follows.
    void acknowledge() {
        if (options_.acknowledgeData)
            command_.send(PacketBytes::packet(0xFFFFFFFF).finish());
    }

    Options options_;
    PacketConnection command_;
    PacketConnection events_;
    std::string address_;
    uint16_t port_ = ptpip::kPort;
    uint32_t connectionNumber_ = 0;
    bool sessionOpen_ = false;
    // The id for the next operation within the session; set back to 1 each time a session opens.
    uint32_t nextTransaction_ = 1;
};

}  // namespace krv::test
