// The simulator's PTP/IP server as a client written from the standards meets it, over
// loopback: requests of every standard length, Probe Requests on both connections, the
// camera's GUID, and data phases that do not wait for the vendor's acknowledgements when the
// client sends none, while a client that sends them is still waited for.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "lan/ptpip_server.h"
#include "support/ptpip_client.h"

using namespace krv;
using sim::LanOperation;
using sim::LanReply;
using sim::PtpipServer;
using sim::PtpipServerOptions;
using test::PacketBytes;
using test::PtpIpClient;

namespace {

std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    // The factor 11 is odd, so the bytes repeat only after 256 steps, and a chunk that is lost,
    // doubled or moved shows up in a comparison unless it shifts the data by a multiple of 256.
    // Element 23 is 258, stored as 2.
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 11 + 5);
    return v;
}

// Runs a real server whose handler answers from the replies table. An operation without an entry
// gets a default LanReply, so a test fills in only the codes whose answer matters to it. The table
// is looked up at each request, so entries may be added after start().
class StandardClient : public ::testing::Test {
protected:
    void start(PtpipServerOptions options = {}) {
        // Port 0 lets the system pick a free port, so parallel runs do not collide; connect() asks
        // the server which one it got. A port set by the caller is overwritten.
        options.port = 0;
        server = std::make_unique<PtpipServer>(
            options, [this](const LanOperation& op, const sim::LanWait&) {
                auto it = replies.find(op.code);
                return it != replies.end() ? it->second : LanReply{};
            });
        ASSERT_TRUE(server->start());
    }
    // Opens the command connection and then the events connection. The result is empty if either
    // fails, so ASSERT_TRUE on it covers both.
    std::optional<test::PtpIpInitAck> connect(PtpIpClient& client) {
        auto ack = client.connect("127.0.0.1", server->port());
        if (ack && !client.connectEvents())
            return std::nullopt;
        return ack;
    }

    std::unique_ptr<PtpipServer> server;
    std::map<uint16_t, LanReply> replies;
};

}  // namespace

TEST_F(StandardClient, RequestsCarryAsManyParametersAsTheirLengthHolds) {
    start();
    PtpIpClient client;
    ASSERT_TRUE(connect(client));
    ASSERT_EQ(client.transaction(0x1002, {1}).code, 0x2001);
    for (uint32_t n = 0; n <= 5; ++n) {
        std::vector<uint32_t> params;
        // With n = 2 the request carries 0xA0 and 0xA1, and the server must report a count of 2
        // with the other three parameters zero.
        for (uint32_t i = 0; i < n; ++i)
            params.push_back(0xA0 + i);
        const auto response = client.transaction(0x9000 + n, params);
        ASSERT_TRUE(response.answered) << n << " parameters";
        EXPECT_EQ(response.code, 0x2001);
        // Read after the response has arrived, so the last recorded operation is the one just
        // sent.
        const LanOperation seen = server->operations().back();
        EXPECT_EQ(seen.code, 0x9000 + n);
        EXPECT_EQ(seen.paramCount, n);
        for (uint32_t i = 0; i < 5; ++i)
            EXPECT_EQ(seen.params[i], i < n ? 0xA0 + i : 0u) << n << " parameters, #" << i;
    }
    // 8 bytes of packet header, 10 of data phase, code and transaction number, and 4 for the
    // single parameter make the 22.
    const auto opened = server->operations().front();
    EXPECT_EQ(opened.paramCount, 1u) << "OpenSession in 22 bytes";
    EXPECT_EQ(opened.params[0], 1u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(server->violations().empty()) << server->violations().front();
}

TEST_F(StandardClient, OtherRequestLengthsCloseTheConnection) {
    start();
    struct Case {
        const char* what;
        uint32_t length;
    };
    // The fixed part is 18 bytes and each parameter adds 4, up to five: 20 leaves 2 bytes over,
    // and 42 is 18 + 6 * 4, one parameter too many.
    const Case cases[] = {
        {"shorter than the fixed part", 14},
        {"half a parameter", 20},
        {"six parameters", 42},
    };
    for (const Case& c : cases) {
        // A new client for each case, because the server closes the connection of the one before.
        PtpIpClient client;
        ASSERT_TRUE(connect(client)) << c.what;
        PacketBytes request = PacketBytes::packet(test::ptpip::kOperationRequest);
        request.u32(1).u16(0x1002).u32(0);
        while (request.bytes.size() < c.length)
            request.bytes.push_back(0);
        // After the loop the packet is at least c.length long, so this only ever cuts: it matters
        // for the 14-byte case.
        request.bytes.resize(c.length);
        ASSERT_TRUE(client.commandConnection().send(request.finish()));
        EXPECT_TRUE(client.commandConnection().closedByPeer(3000)) << c.what;
    }
    // One violation for each refused packet, and no operation: the malformed requests must not
    // reach the handler.
    EXPECT_EQ(server->violations().size(), std::size(cases));
    EXPECT_TRUE(server->operations().empty());
}

TEST_F(StandardClient, ProbesAreAnsweredOnBothConnections) {
    start();
    PtpIpClient client;
    ASSERT_TRUE(connect(client));
    EXPECT_TRUE(client.probe());
    EXPECT_TRUE(client.probe(true));
    // Opening a session after the probes, and probing again inside it, shows that a probe does not
    // disturb the transactions around it.
    ASSERT_EQ(client.transaction(0x1002, {7}).code, 0x2001) << "the connection goes on";
    EXPECT_TRUE(client.probe());
    // The events connection has already answered a probe; an event sent afterwards must still
    // arrive.
    ASSERT_TRUE(server->sendEvents({{0x4002, 9}}));
    const auto event = client.event(3000);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->code, 0x4002);
    EXPECT_TRUE(server->violations().empty()) << server->violations().front();
}

TEST_F(StandardClient, TheInitAckCarriesTheCamerasGuid) {
    PtpipServerOptions options;
    options.cameraName = "KV-S1";
    // Sixteen different bytes, so that a swapped or reversed group would be noticed.
    options.guid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    start(options);
    PtpIpClient client;
    // Calls the client directly instead of the fixture's connect(), since the acknowledgement of
    // the command connection is all that is examined.
    const auto ack = client.connect("127.0.0.1", server->port());
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->guid, options.guid);
    EXPECT_EQ(ack->name, "KV-S1");
    EXPECT_EQ(ack->version, 0x00010000u);
}

// The wait for the vendor's acknowledgement is long here: a data phase that entered it would
// answer after the deadline, one that did not long before it.
TEST_F(StandardClient, DataPhasesWaitForAcknowledgementsOnlyFromClientsThatSendThem) {
    PtpipServerOptions options;
    options.dataAckWaitMs = 10000;
    start(options);
    replies[0x9402] = LanReply{0x2001, {3}, true, pattern(200000)};
    replies[0x1001] = LanReply{0x2001, {}, true, pattern(300)};
    struct Case {
        const char* what;
        bool acknowledges;
        uint32_t acks;  // per data phase
    };
    const Case cases[] = {{"standard client", false, 0}, {"vendor client", true, 2}};
    for (const Case& c : cases) {
        PtpIpClient::Options o;
        o.acknowledgeData = c.acknowledges;
        PtpIpClient client(o);
        ASSERT_TRUE(connect(client));
        // The counters belong to the server, which both clients share, so each case measures its
        // own difference from here.
        const uint32_t acksBefore = server->dataAcks();
        const uint32_t waitsBefore = server->dataAckWaits();
        const std::vector<uint16_t> codes = {0x1001, 0x9402, 0x9402};
        ASSERT_EQ(client.transaction(0x1002, {1}).code, 0x2001);
        for (uint16_t code : codes) {
            const auto r = client.transaction(code);
            ASSERT_TRUE(r.answered) << c.what;
            EXPECT_TRUE(r.dataPhase);
            EXPECT_EQ(r.data, replies[code].dataIn);
            // Both clients must meet this limit: the standard one because no wait is entered, the
            // vendor one because its acknowledgements end the wait early.
            EXPECT_LT(r.received, r.sent + std::chrono::milliseconds(options.dataAckWaitMs))
                << c.what << ": answered before the acknowledgement wait would have ended";
        }
        // Three data phases with two acknowledgements each give 6 for the vendor client.
        // OpenSession is not in codes and adds none.
        EXPECT_EQ(server->dataAcks() - acksBefore, c.acks * codes.size()) << c.what;
        if (c.acknowledges)
            EXPECT_GT(server->dataAckWaits(), waitsBefore) << "waited for as before";
        else
            EXPECT_EQ(server->dataAckWaits(), waitsBefore) << "never waited for";
    }
    EXPECT_TRUE(server->violations().empty()) << server->violations().front();
}
