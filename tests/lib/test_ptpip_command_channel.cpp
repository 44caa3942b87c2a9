// The command and event connections' exchanges, run over socketpairs against the simulator's
// PTP/IP server: Init handshakes and connection numbers, transaction ids, the three data
// phases with the camera's acknowledgements, and the packets the library must refuse.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "lan/ptpip_server.h"
#include "ptpip/ptpip_packets.h"
#include "ptpip/ptpip_transfer.h"

using namespace krv::ptpip;
using krv::sim::EventWrite;
using krv::sim::LanEvent;
using krv::sim::LanOperation;
using krv::sim::LanReply;
using krv::sim::PtpipFaults;
using krv::sim::PtpipServer;
using krv::sim::PtpipServerOptions;

namespace {

// The bytes run 3, 10, 17 and so on modulo 256. As 7 is odd, a value comes back only after 256
// bytes, so a block of 400 that is dropped, doubled or put in the wrong place shows up in a
// comparison.
std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 7 + 3);
    return v;
}

// The response buffer starts as zeros, so code() gives 0 until a call has written a response. The
// tests of refused packets rely on that to show that a failing call left the buffer alone.
struct Op {
    std::array<uint8_t, kOperationRequestSize> request;
    uint8_t response[kResponseMaxSize] = {};
    uint16_t code() const { return getU16(response + kResponseCodeOffset); }
    uint32_t tid() const { return getU32(response + kResponseTransactionOffset); }
};

// The operation code also goes in as the first of the five parameters. The tests pass 1 as tid for
// every operation but the session's opening one, because the id that goes out is the one the
// stream's counter gives.
Op request(uint16_t opCode, uint32_t tid, uint32_t phaseInfo = kDataPhaseInfoNoneOrIn) {
    const uint32_t params[5] = {opCode, 0, 0, 0, 0};
    return Op{buildOperationRequest(phaseInfo, opCode, tid, params)};
}

// Each test gets its own simulator and its own connections. The server answers from the maps and
// faults a test sets, while the test drives the library's end through a channel and a
// CommandStream that it creates itself.
class CommandChannel : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler looks at replaysLate and replies anew for each operation, so a test can
        // change either while the server runs. An operation code without an entry in replies gets
        // a default LanReply.
        server = std::make_unique<PtpipServer>(
            PtpipServerOptions{}, [this](const LanOperation& op, const krv::sim::LanWait& wait) {
                if (replaysLate)
                    return replaysLate(op, wait);
                auto it = replies.find(op.code);
                return it != replies.end() ? it->second : LanReply{};
            });
    }
    void TearDown() override {
        // The server stops before the sockets close and before the members its handler reaches
        // through this are destroyed. The fds list holds the library's ends only; the other end of
        // each pair went to adopt().
        server->stop();
        for (int fd : fds)
            ::close(fd);
    }

    // A fresh connection to the simulator; the library's end.
    int connect() {
        int sv[2];
        // A stream socket keeps no packet boundaries, so the library has to find them from the
        // packets' own lengths, as it would over TCP.
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv), 0);
        // Three seconds is the longest a single read can block, so an answer that never comes
        // makes a test fail instead of hang. Tests that expect a time-out shorten it with
        // setReceiveTimeout().
        timeval tv{3, 0};
        ::setsockopt(sv[0], SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        server->adopt(sv[1]);
        fds.push_back(sv[0]);
        return sv[0];
    }

    // Connects and runs the Init_Command exchange; the status it gave.
    int32_t openSession(FdPacketChannel*& channel, uint32_t& number) {
        // The channels are held by pointer so that the raw pointer handed to the test stays valid
        // when a later connection makes the vector grow. The channel belongs to the fixture, and
        // the test must not delete it.
        channels.push_back(std::make_unique<FdPacketChannel>(connect()));
        channel = channels.back().get();
        // Starts as a failure, so an exchange that ends without setting a status cannot pass for
        // an accepted one, which gives 0.
        int32_t status = -1;
        exchangeInitCommand(*channel, "KARVO Zareru SDK", status, number);
        return status;
    }

    // The microseconds part must stay below one million, hence the split: 150 ms becomes 0 s and
    // 150000 us, 10000 ms becomes 10 s and 0 us.
    static void setReceiveTimeout(int fd, int ms) {
        timeval tv{ms / 1000, (ms % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }

    // The library waits kReceiveMs (real) for an answer; a late camera answers after kLateMs
    // (camera time, well past it at any time scale the tests use).
    static constexpr int kReceiveMs = 150;
    static constexpr uint32_t kLateMs = 8000;

    std::unique_ptr<PtpipServer> server;
    std::map<uint16_t, LanReply> replies;
    // Empty unless a test sets it. Once set, it answers every operation and the replies map is no
    // longer consulted.
    krv::sim::LanOperationHandler replaysLate;
    std::vector<int> fds;
    std::vector<std::unique_ptr<FdPacketChannel>> channels;
};

}  // namespace

TEST_F(CommandChannel, TransactionIdsRestartWithEachConnection) {
    replies[0x9402] = LanReply{0x2001, {}, true, pattern(64)};
    for (uint32_t connection = 1; connection <= 2; ++connection) {
        FdPacketChannel* ch = nullptr;
        uint32_t number = 0;
        ASSERT_EQ(openSession(ch, number), 0);
        EXPECT_EQ(number, connection);
        CommandStream stream;  // a new connection's
        // The opening operation goes out with id 0 and must not use up a number, so that the next
        // operation on this connection gets 1.
        Op open = request(0x1002, 0);
        ASSERT_TRUE(runOperationNoData(*ch, open.request.data(), stream, open.response));
        EXPECT_EQ(open.tid(), 0u);
        EXPECT_EQ(stream.counter, 0) << "OpenSession leaves the counter alone";
        Op first = request(0x9102, 1);
        ASSERT_TRUE(runOperationNoData(*ch, first.request.data(), stream, first.response));
        EXPECT_EQ(first.code(), 0x2001);
        EXPECT_EQ(first.tid(), 1u);
        // Built with id 1 just like the operation before it, yet the response must carry 2. The
        // library has to write its own count into the request; one that sent the caller's bytes
        // unchanged would fail here.
        Op in = request(0x9402, 1);
        std::vector<uint8_t> data(128);
        uint32_t received = 0;
        ASSERT_TRUE(runOperationDataIn(*ch, in.request.data(), stream, in.response, data.data(),
                                       data.size(), received));
        EXPECT_EQ(in.tid(), 2u);
        Op out = request(0x9403, 1, kDataPhaseInfoOut);
        const auto payload = pattern(10);
        ASSERT_TRUE(runOperationDataOut(*ch, out.request.data(), stream, out.response,
                                        payload.data(), payload.size()));
        EXPECT_EQ(out.tid(), 3u);
    }
    const auto ops = server->operations();
    // Two connections with four operations each make eight, and their ids must read 0, 1, 2, 3
    // twice over. The sixth one, at index 5, is the second connection's first counted operation
    // and has id 5 % 4 = 1.
    ASSERT_EQ(ops.size(), 8u);
    for (size_t i = 0; i < ops.size(); ++i)
        EXPECT_EQ(ops[i].transactionId, i % 4);
    EXPECT_EQ(server->pcNames(),
              (std::vector<std::string>{"KARVO Zareru SDK", "KARVO Zareru SDK"}));
    EXPECT_TRUE(server->violations().empty()) << server->violations().front();
}

TEST_F(CommandChannel, DataOutPackets) {
    // Each expected pair is a packet type and a number: for type 9 the announced total, for types
    // 10 and 12 the count of data bytes the packet carries.
    struct Case {
        size_t length;
        std::vector<std::pair<uint32_t, uint64_t>> packets;
    };
    // Data goes out in pieces of at most 400 bytes, and the last piece travels in the type 12
    // packet even when it is a full one. So 800 bytes make one packet of type 10 and one of type
    // 12, 401 bytes leave a single byte for type 12, and no data still needs an empty type 12 to
    // end the phase.
    const Case cases[] = {
        {800, {{9, 800}, {10, 400}, {12, 400}}},
        {0, {{9, 0}, {12, 0}}},
        {400, {{9, 400}, {12, 400}}},
        {401, {{9, 401}, {10, 400}, {12, 1}}},
        {1000, {{9, 1000}, {10, 400}, {10, 400}, {12, 200}}},
    };
    // All cases share one connection and one stream, so a byte too many or too few in one case
    // would upset the cases after it.
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    CommandStream stream;
    for (const Case& c : cases) {
        const auto payload = pattern(c.length);
        Op op = request(0x9403, 1, kDataPhaseInfoOut);
        ASSERT_TRUE(runOperationDataOut(*ch, op.request.data(), stream, op.response, payload.data(),
                                        payload.size()));
        const LanOperation seen = server->operations().back();
        EXPECT_EQ(seen.dataPackets, c.packets) << c.length << " bytes";
        EXPECT_EQ(seen.dataOut, payload);
    }
    EXPECT_EQ(server->dataAcks(), 0u) << "the library sends data, the camera acknowledges none";
    EXPECT_TRUE(server->violations().empty());
}

TEST_F(CommandChannel, DataInKeepsWhatFitsAndAcknowledges) {
    struct Case {
        bool hasData;
        size_t size, capacity, received;
    };
    // The received count is the smaller of size and capacity. With 200000 bytes sent into room for
    // 1000 the call still succeeds, and the rest must be read off the socket, or the next case
    // would find it in place of its own answer.
    const Case cases[] = {
        {true, 1000, 4096, 1000},    // all of it
        {true, 0, 64, 0},            // Start_Data 0 and an empty End_Data
        {false, 0, 64, 0},           // a response at once: no data phase
        {true, 200000, 1000, 1000},  // a longer transfer is read whole, its head kept
        {true, 65536, 65536, 65536},
    };
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    CommandStream stream;
    uint32_t acks = 0;
    for (const Case& c : cases) {
        const auto sent = pattern(c.size);
        replies[0x9402] = LanReply{0x2001, {5, 6}, c.hasData, sent};
        Op op = request(0x9402, 1);
        std::vector<uint8_t> data(c.capacity, 0);
        // A value no case expects, so the two cases that receive nothing pass only if the call
        // itself writes the 0.
        uint32_t received = 99;
        ASSERT_TRUE(runOperationDataIn(*ch, op.request.data(), stream, op.response, data.data(),
                                       data.size(), received))
            << c.size << " bytes";
        EXPECT_EQ(received, c.received);
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + received, sent.begin()));
        EXPECT_EQ(op.code(), 0x2001);
        EXPECT_EQ(getU32(op.response + kResponseParamsOffset), 5u);
        // The length field counts the whole response: 14 bytes without parameters plus 4 for each
        // of the two parameters, 5 and 6, gives 22.
        EXPECT_EQ(getU32(op.response), 22u);
        // A data phase costs two acknowledgements whatever its size, and a bare response costs
        // none. The server's count runs on across the cases, so it must read 2, 4, 4, 6 and 8.
        if (c.hasData)
            acks += 2;
        EXPECT_EQ(server->dataAcks(), acks);
    }
    EXPECT_TRUE(server->violations().empty());
}

TEST_F(CommandChannel, RefusedPackets) {
    struct Case {
        const char* what;
        PtpipFaults faults;
        bool dataIn;
        bool ok;
        bool givesUp = false;  // the stream is out of step: the connection goes
    };
    // Builds a set of faults with one field changed, so that each row of the table shows only what
    // differs from a well-behaved camera.
    auto with = [](auto set) {
        PtpipFaults f;
        set(f);
        return f;
    };
    // A response is 14 bytes without parameters and 34 with all five, so those two lengths must
    // pass while 13 and 35, one byte outside on either side, must fail.
    const Case cases[] = {
        {"13-byte response", with([](PtpipFaults& f) { f.responseLength = 13; }), false, false},
        {"35-byte response", with([](PtpipFaults& f) { f.responseLength = 35; }), false, false},
        {"14-byte response", with([](PtpipFaults& f) { f.responseLength = 14; }), false, true},
        {"34-byte response", with([](PtpipFaults& f) { f.responseLength = 34; }), false, true},
        {"length 4", with([](PtpipFaults& f) { f.shortPacketNext = true; }), false, false},
        {"length 4 for data", with([](PtpipFaults& f) { f.shortPacketNext = true; }), true, false},
        {"data past the total", with([](PtpipFaults& f) { f.overrunDataNext = true; }), true,
         false},
        {"total reached in Data", with([](PtpipFaults& f) { f.totalInDataNext = true; }), true,
         false},
        {"2^63 announced", with([](PtpipFaults& f) { f.hugeDataNext = true; }), true, false},
        // Each of them arrives well within the receive time-out; the command's own limit ends
        // the wait.
        {"responses of another transaction without end",
         with([](PtpipFaults& f) { f.floodOtherTransactionNext = true; }), false, false, true},
        {"the same before data",
         with([](PtpipFaults& f) { f.floodOtherTransactionNext = true; }), true, false, true},
    };
    replies[0x9402] = LanReply{0x2001, {}, true, pattern(3000)};
    for (const Case& c : cases) {
        // Every case needs a new connection, because a refused packet can leave unread bytes
        // behind that would spoil the next case.
        FdPacketChannel* ch = nullptr;
        uint32_t number = 0;
        ASSERT_EQ(openSession(ch, number), 0);
        // Set after the handshake, so that the fault meets the operation and the Init exchange
        // runs undisturbed.
        server->setFaults(c.faults);
        CommandStream stream;
        // The receive time-out of three seconds starts over with every read, so it cannot end a
        // flood of packets that keep arriving. This limit on the whole wait does, and at 400 ms it
        // keeps the test short.
        stream.drainLimitMs = 400;
        Op op = request(c.dataIn ? 0x9402 : 0x9102, 1);
        bool ok;
        if (c.dataIn) {
            std::vector<uint8_t> data(8192);
            uint32_t received = 0;
            ok = runOperationDataIn(*ch, op.request.data(), stream, op.response, data.data(),
                                    data.size(), received);
        } else {
            ok = runOperationNoData(*ch, op.request.data(), stream, op.response);
        }
        EXPECT_EQ(ok, c.ok) << c.what;
        if (!ok) {
            EXPECT_EQ(op.code(), 0) << c.what << ": the response buffer stays untouched";
        }
        if (c.givesUp) {
            EXPECT_TRUE(stream.broken) << c.what;
        }
    }
}

// A data phase is no answer to an operation that was run without one. The call must fail at the
// data instead of skipping ahead to the 0x2001 response behind it.
TEST_F(CommandChannel, OnlyAResponseAnswersANoDataOperation) {
    replies[0x9102] = LanReply{0x2001, {}, true, pattern(10)};  // the camera sends data anyway
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    CommandStream stream;
    Op op = request(0x9102, 1);
    EXPECT_FALSE(runOperationNoData(*ch, op.request.data(), stream, op.response));
    EXPECT_EQ(op.code(), 0);
}

TEST_F(CommandChannel, InitAnswersThatFail) {
    struct Case {
        const char* what;
        PtpipFaults faults;
        int32_t commandStatus, eventStatus;
    };
    PtpipFaults shortAck;
    shortAck.initAckLength = 30;
    PtpipFaults refused;
    refused.initCommandFail = 0x2019;
    PtpipFaults eventRefused;
    eventRefused.initEventFail = 7;
    // A refusal hands the camera's own reason on unchanged, here 0x2019 or 7, while -1 stands for
    // an acknowledgement that cannot be used. The event status also reads -1 in the rows where the
    // command exchange fails.
    const Case cases[] = {
        {"accepted", PtpipFaults{}, 0, 0},
        {"30-byte ack", shortAck, -1, -1},
        {"Init_Fail", refused, 0x2019, -1},
        {"event Init_Fail", eventRefused, 0, 7},
    };
    for (const Case& c : cases) {
        // These faults concern the handshake, so they are set before the connection is made. Each
        // row passes a complete set, which replaces the one of the row before.
        server->setFaults(c.faults);
        FdPacketChannel* ch = nullptr;
        uint32_t number = 0;
        EXPECT_EQ(openSession(ch, number), c.commandStatus) << c.what;
        int32_t status = -1;
        // The event connection introduces itself with the number the command connection was given,
        // so it is only tried when there is one. Otherwise status keeps its -1.
        if (c.commandStatus == 0) {
            FdPacketChannel events(connect());
            exchangeInitEvent(events, number, status);
        }
        EXPECT_EQ(status, c.eventStatus) << c.what;
    }
}

TEST_F(CommandChannel, PacketsSplitAcrossWrites) {
    PtpipFaults f;
    // Set before the session opens, so the Init answer is read under the same condition as the
    // data.
    f.splitPackets = true;
    server->setFaults(f);
    replies[0x9402] = LanReply{0x2001, {1}, true, pattern(5000)};
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    CommandStream stream;
    Op in = request(0x9402, 1);
    std::vector<uint8_t> data(8000);
    uint32_t received = 0;
    ASSERT_TRUE(runOperationDataIn(*ch, in.request.data(), stream, in.response, data.data(),
                                   data.size(), received));
    EXPECT_EQ(received, 5000u);
    // A second operation on the same stream shows that the first one took in exactly its own
    // bytes, with none left over and none taken too many.
    Op none = request(0x9102, 1);
    EXPECT_TRUE(runOperationNoData(*ch, none.request.data(), stream, none.response));
}

TEST_F(CommandChannel, EventsArriveWholeWhateverTheWrites) {
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    // The descriptor is kept beside the channel because the test reads the events from the socket
    // itself after the handshake, in pieces of its own choosing.
    const int eventFd = connect();
    FdPacketChannel events(eventFd);
    int32_t status = -1;
    exchangeInitEvent(events, number, status);
    ASSERT_EQ(status, 0);

    // The last event is 14 bytes long and has no parameter. A parameter takes 4 more bytes, which
    // is why the check below expects one from 18 bytes up.
    const std::vector<LanEvent> sent = {{0xC107, 0x02000041}, {0xC108, 0x11}, {0x400B, 0, 0, 14}};
    ASSERT_TRUE(server->sendEvents(sent, EventWrite::Together));
    ASSERT_TRUE(server->sendEvents(sent, EventWrite::Split));
    EventAssembler assembler;
    std::vector<EventPacket> got;
    // Seven bytes are half of the shortest event, so no single read holds a whole one and the
    // assembler must keep the remainder from one feed() to the next.
    uint8_t buffer[7];  // small reads on purpose
    while (got.size() < 6) {
        const ssize_t n = ::recv(eventFd, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        assembler.feed(buffer, static_cast<size_t>(n), got);
    }
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].code, sent[i % 3].code);
        EXPECT_EQ(got[i].hasParam, sent[i % 3].length >= 18);
        if (got[i].hasParam) {
            EXPECT_EQ(got[i].param, sent[i % 3].param);
        }
    }
}

// A command that timed out leaves its answer on the way; the next command must get its own.
TEST_F(CommandChannel, ALateAnswerNeverAnswersTheNextCommand) {
    struct Case {
        const char* what;
        uint16_t op;
        bool dataIn;
    };
    const Case cases[] = {
        {"late busy response", 0x9102, false},
        {"late data phase", 0x9402, true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        replaysLate = [&](const LanOperation& op, const krv::sim::LanWait& wait) {
            if (op.code != c.op)
                return LanReply{};
            // The two answers differ in code, parameter, length and content, so whichever part of
            // the late one leaked into the second command would be noticed.
            if (++calls == 1) {
                wait(kLateMs);  // past the library's receive time-out
                return LanReply{0x2019, {}, c.dataIn, pattern(300)};
            }
            return LanReply{0x2001, {7}, c.dataIn, std::vector<uint8_t>(200, 0x5A)};
        };
        FdPacketChannel* ch = nullptr;
        uint32_t number = 0;
        ASSERT_EQ(openSession(ch, number), 0) << c.what;
        // Shortened only after the handshake, so that the command times out and the Init exchange
        // keeps its three seconds.
        setReceiveTimeout(fds.back(), kReceiveMs);
        CommandStream stream;
        std::vector<uint8_t> data(1000, 0);
        uint32_t received = 0;
        auto run = [&](Op& op) {
            return c.dataIn ? runOperationDataIn(*ch, op.request.data(), stream, op.response,
                                                 data.data(), data.size(), received)
                            : runOperationNoData(*ch, op.request.data(), stream, op.response);
        };
        Op first = request(c.op, 1);
        EXPECT_FALSE(run(first)) << c.what << ": the first command times out";
        setReceiveTimeout(fds.back(), 10000);  // the second waits for as long as it takes
        // The timed-out command has used up id 1, so this one goes out as 2. That difference lets
        // the library tell the late answer, which it must read and drop first, from the one it is
        // waiting for.
        Op second = request(c.op, 1);
        ASSERT_TRUE(run(second)) << c.what;
        EXPECT_EQ(second.code(), 0x2001) << c.what;
        EXPECT_EQ(second.tid(), 2u) << c.what;
        EXPECT_EQ(getU32(second.response + kResponseParamsOffset), 7u) << c.what;
        if (c.dataIn) {
            ASSERT_EQ(received, 200u) << c.what;
            EXPECT_EQ(data[0], 0x5A) << c.what << ": the data of the second command";
        }
        // With the late answer read to its end the stream is back in step, so both flags must be
        // clear and the connection can go on being used.
        EXPECT_FALSE(stream.late || stream.broken) << c.what;
    }
    EXPECT_TRUE(server->violations().empty()) << server->violations().front();
}

TEST_F(CommandChannel, ALateTransactionThatNeverEndsGivesTheConnectionUp) {
    PtpipFaults silent;
    silent.silentOnNextOperation = true;
    server->setFaults(silent);
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    setReceiveTimeout(fds.back(), kReceiveMs);
    CommandStream stream;
    Op first = request(0x9102, 1);
    EXPECT_FALSE(runOperationNoData(*ch, first.request.data(), stream, first.response));
    // One time-out only marks the stream as owing an answer. The connection is not given up yet,
    // since the answer may still come.
    EXPECT_TRUE(stream.late);
    Op second = request(0x9102, 1);
    // Before sending anything, this call waits for the end of the first transaction. The camera
    // stays silent, so the wait fails too, and only then is the stream marked broken.
    EXPECT_FALSE(runOperationNoData(*ch, second.request.data(), stream, second.response));
    EXPECT_TRUE(stream.broken);
    EXPECT_EQ(server->operations().size(), 1u) << "nothing more is sent on a broken stream";
}

TEST_F(CommandChannel, AResponseOfAnotherTransactionIsNeverTaken) {
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    setReceiveTimeout(fds.back(), kReceiveMs);
    PtpipFaults f;
    // The operation goes out as transaction 1, so a response with id 9 is well formed but belongs
    // to no command of this stream. It must be passed over, and the call fails because no other
    // follows.
    f.responseTransactionId = 9;
    server->setFaults(f);
    CommandStream stream;
    Op op = request(0x9102, 1);
    EXPECT_FALSE(runOperationNoData(*ch, op.request.data(), stream, op.response));
    EXPECT_EQ(op.code(), 0) << "the response buffer stays untouched";
}

TEST_F(CommandChannel, ACameraThatStopsReadingFailsTheDataOut) {
    PtpipFaults f;
    f.stopReadingAtDataOut = true;
    server->setFaults(f);
    FdPacketChannel* ch = nullptr;
    uint32_t number = 0;
    ASSERT_EQ(openSession(ch, number), 0);
    // The send time-out is what ends the call: with a camera that no longer reads, a blocking send
    // would wait without end once the socket buffers are full. 150 ms fits in the microseconds
    // field alone, being less than a second.
    timeval tv{0, kReceiveMs * 1000};
    ::setsockopt(fds.back(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    CommandStream stream;
    Op op = request(0x9403, 1, kDataPhaseInfoOut);
    const std::vector<uint8_t> payload(8 << 20, 0x33);  // far more than the socket buffers hold
    EXPECT_FALSE(runOperationDataOut(*ch, op.request.data(), stream, op.response, payload.data(),
                                     payload.size()));
    EXPECT_TRUE(stream.broken) << "the camera holds part of a packet: the stream is given up";
}
