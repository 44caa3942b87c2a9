// What the library and the simulated camera put into one TCP segment, read from a capture of
// the namespace's loopback: a request goes out with its data, and an answer with its data and
// its response. Sent in pieces, the second piece would wait for the peer's delayed
// acknowledgement (Nagle's algorithm), some 40 ms on every operation.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/command.h"
#include "network_fixture.h"
#include "support/ptpip_client.h"
#include "support/usb_sim.h"

using namespace krv;

namespace {

constexpr uint16_t kPtpipPort = 15740;

struct Segment {
    uint16_t from = 0;
    uint16_t to = 0;
    std::vector<uint8_t> payload;
};

// Every TCP segment with a payload that crosses the loopback of the namespace while it runs.
class LoopbackCapture {
public:
    LoopbackCapture() {
        fd_ = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, htons(ETH_P_ALL));
        if (fd_ < 0)
            return;
        const int size = 8 << 20;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
        sockaddr_ll at{};
        at.sll_family = AF_PACKET;
        at.sll_protocol = htons(ETH_P_ALL);
        at.sll_ifindex = static_cast<int>(::if_nametoindex("lo"));
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LoopbackCapture() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool open() const { return fd_ >= 0; }

    // The segments captured so far, in order; each once (the loopback shows it going out and
    // coming in).
    std::vector<Segment> take() {
        std::vector<Segment> segments;
        std::vector<uint8_t> frame(1 << 17);
        for (;;) {
            sockaddr_ll from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(fd_, frame.data(), frame.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &length);
            if (n <= 0)
                break;
            if (from.sll_pkttype == PACKET_OUTGOING)
                continue;
            Segment s;
            if (parse(frame.data(), static_cast<size_t>(n), s) && !s.payload.empty())
                segments.push_back(std::move(s));
        }
        return segments;
    }

private:
    static bool parse(const uint8_t* p, size_t n, Segment& s) {
        if (n < sizeof(ether_header) + sizeof(iphdr))
            return false;
        ether_header eth;
        std::memcpy(&eth, p, sizeof eth);
        if (ntohs(eth.ether_type) != ETHERTYPE_IP)
            return false;
        p += sizeof eth;
        n -= sizeof eth;
        iphdr ip;
        std::memcpy(&ip, p, sizeof ip);
        const size_t ipLength = ip.ihl * 4u;
        const size_t total = ntohs(ip.tot_len);
        if (ip.protocol != IPPROTO_TCP || total > n || ipLength + sizeof(tcphdr) > total)
            return false;
        tcphdr tcp;
        std::memcpy(&tcp, p + ipLength, sizeof tcp);
        const size_t tcpLength = tcp.doff * 4u;
        if (ipLength + tcpLength > total)
            return false;
        s.from = ntohs(tcp.source);
        s.to = ntohs(tcp.dest);
        s.payload.assign(p + ipLength + tcpLength, p + total);
        return true;
    }

    int fd_ = -1;
};

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// The PTP/IP packet types one after another in a payload that holds whole packets; empty when
// it does not.
std::vector<uint32_t> packetTypes(const std::vector<uint8_t>& payload) {
    std::vector<uint32_t> types;
    size_t at = 0;
    while (at + 8 <= payload.size()) {
        const uint32_t length = le32(payload, at);
        if (length < 8 || at + length > payload.size())
            return {};
        types.push_back(le32(payload, at + 4));
        at += length;
    }
    return at == payload.size() ? types : std::vector<uint32_t>{};
}

struct WireCommands : test::UsbSim {
    using UsbSim::send;
};

class LanWire : public test::NetworkTest {};

}  // namespace

// A setting write: the Operation Request, Start_Data and End_Data with the item, together.
TEST_F(LanWire, TheLibrarySendsARequestWithItsDataInOneSegment) {
    const std::string uuid = connectOne();
    ASSERT_FALSE(uuid.empty());
    sim::Camera& model = cameras[0]->camera();
    model.registerOperation(0x9403, sim::DataPhase::Out,
                            [](auto&, auto&, const auto&) { return sim::Reply{}; });
    LoopbackCapture capture;
    ASSERT_TRUE(capture.open()) << "a packet socket needs the namespace's root";
    const std::vector<uint8_t> item = {0x41, 0, 0, 2, 2, 0, 0, 0, 0x50, 0};
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(WireCommands::send(uuid, 0x9403, core::kDataPhaseOut, {0x02000041}, item).ok, 1u);
    }
    int requests = 0;
    for (const Segment& s : capture.take()) {
        if (s.to != kPtpipPort || s.payload.size() < 14 || le32(s.payload, 4) != 6)
            continue;
        const uint16_t code = uint16_t(s.payload[12] | s.payload[13] << 8);
        if (code != 0x9403)
            continue;
        ++requests;
        EXPECT_EQ(packetTypes(s.payload), (std::vector<uint32_t>{6, 9, 12}))
            << "request, Start_Data and End_Data in one segment of " << s.payload.size()
            << " bytes";
        EXPECT_EQ(s.payload.size(), le32(s.payload, 0) + 20 + 12 + item.size());
    }
    EXPECT_EQ(requests, 3);
}

// A small data-in to a client that sends no vendor acknowledgements: Start_Data, End_Data and
// the response, together. (The first data phase of a connection looks for an acknowledgement
// first, on purpose; the ones after it do not.)
TEST_F(LanWire, TheCameraAnswersWithItsDataAndResponseInOneSegment) {
    addCamera(0, "SIM-A");
    test::PtpIpClient client;
    ASSERT_TRUE(client.connect(ns.cameraAddresses[0]));
    ASSERT_TRUE(client.connectEvents());
    ASSERT_EQ(client.transaction(0x1002, {1}).code, 0x2001);
    ASSERT_TRUE(client.transaction(0x1001).dataPhase);  // the connection's first
    LoopbackCapture capture;
    ASSERT_TRUE(capture.open()) << "a packet socket needs the namespace's root";
    for (int round = 0; round < 3; ++round) {
        const test::PtpIpResponse r = client.transaction(0x1001);
        ASSERT_TRUE(r.answered);
        ASSERT_TRUE(r.dataPhase);
    }
    int answers = 0;
    for (const Segment& s : capture.take()) {
        if (s.from != kPtpipPort || s.payload.size() < 8 || le32(s.payload, 4) != 9)
            continue;
        ++answers;
        EXPECT_EQ(packetTypes(s.payload), (std::vector<uint32_t>{9, 12, 7}))
            << "Start_Data, End_Data and the response in one segment of " << s.payload.size()
            << " bytes";
    }
    EXPECT_EQ(answers, 3);
}
