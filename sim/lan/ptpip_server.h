// The camera's PTP/IP server: the command and event connections on one TCP port (15740 by
// default), plain or over TLS. It plays the camera side of the framing (Init requests and
// acks with the connection numbering, Operation Requests of 0 to 5 parameters and Responses,
// Start_Data, Data and End_Data in both directions, the library's data acknowledgements,
// Probe Requests, events) and hands every operation to a handler, which is the camera model.
// It checks what the library sends and keeps a record of it for the tests, and it can be told
// to misbehave.
//
// Data acknowledgements are the vendor's: the library sends one after Start_Data and one after
// the data, and the camera waits for each. A standard PTP/IP client sends none; a client that
// has sent none by the end of its connection's first data phase is not waited for again.
#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/content_source.h"

namespace krv::sim {

// One operation as it arrived.
struct LanOperation {
    uint32_t connection = 0;  // the command connection's number
    uint16_t code = 0;
    uint32_t transactionId = 0;
    uint32_t params[5] = {};
    uint32_t paramCount = 0;       // how many the request carried (the rest are 0)
    uint32_t dataPhaseInfo = 0;    // 1 none or data-in, 2 data-out
    std::vector<uint8_t> dataOut;  // the data the library sent (data-out)
    // The data-out packets as (type, payload length), Start_Data first with its total.
    std::vector<std::pair<uint32_t, uint64_t>> dataPackets;
};

// What the camera answers.
struct LanReply {
    enum class Action {
        Reply,   // the response (after the data-in phase when there is one)
        Silent,  // nothing at all
        Drop,    // the connections are closed
        Short,   // a packet announcing fewer bytes than its header
    };
    uint16_t code = 0x2001;
    std::vector<uint32_t> params;  // at most 5
    bool hasData = false;          // send a data-in phase before the response
    std::vector<uint8_t> dataIn;
    Action action = Action::Reply;
    ContentSource dataStream{};  // instead of `dataIn` when its fill is set (object content)
};

// `wait(ms)` sleeps camera milliseconds (0: until interrupted) and returns false when the
// connection or the server ended meanwhile.
using LanWait = std::function<bool(uint32_t ms)>;
using LanOperationHandler = std::function<LanReply(const LanOperation&, const LanWait& wait)>;

struct LanEvent {
    uint16_t code = 0;
    uint32_t param = 0;
    uint32_t transactionId = 0xFFFFFFFF;
    uint32_t length = 18;  // 14 leaves the parameter out
};

enum class EventWrite {
    Separate,  // one write per event
    Together,  // all events in one write
    Split,     // every event over two writes
};

// Misbehaviour, set at any time; the one-shot ones clear themselves when used.
struct PtpipFaults {
    bool splitPackets = false;           // every packet the camera sends goes out in pieces
    bool dropOnNextOperation = false;    // one-shot: close both connections instead of answering
    bool silentOnNextOperation = false;  // one-shot: take the request, never answer
    bool shortPacketNext = false;        // one-shot: answer with a packet announcing 4 bytes
    bool hugeDataNext = false;           // one-shot: data-in announcing 2^63 bytes
    bool overrunDataNext = false;        // one-shot: a Data packet longer than the announced total
    bool totalInDataNext = false;        // one-shot: all data in Data packets, End_Data empty
    uint32_t responseLength = 0;         // non-zero: the next response announces this length
    uint32_t responseTransactionId = 0;  // non-zero: the next response carries this id instead
    bool stopReadingAtDataOut = false;   // at a data-out the camera stops reading the connection
    uint32_t initAckLength = 0;          // non-zero: the Init_Command_Ack announces this length
    uint32_t initCommandFail = 0;        // non-zero: Init_Fail with this reason for commands
    uint32_t initEventFail = 0;          // non-zero: Init_Fail with this reason for events
    // One-shot: instead of answering, responses of another transaction without end (until the
    // client hangs up, the server stops, or a minute passed).
    bool floodOtherTransactionNext = false;
};

struct PtpipServerOptions {
    std::string address = "127.0.0.1";  // where to listen
    uint16_t port = 15740;              // 0: any; port() tells which
    // When set, both connections run over TLS with the context it gives for each connection.
    std::function<std::shared_ptr<SSL_CTX>()> tls;
    std::string cameraName = "SIM";  // the name in the Init_Command_Ack
    std::array<uint8_t, 16> guid = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                    0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    // A client that acknowledges data is waited for this long for each acknowledgement (real
    // milliseconds: a bound, not a camera delay).
    uint32_t dataAckWaitMs = 2000;
    // In a connection's first data phase, how long the first acknowledgement is looked for
    // after Start_Data before the data goes out regardless.
    uint32_t dataAckProbeMs = 250;
    // The operations kept for operations(): the latest this many (0: all).
    size_t operationLimit = 0;
};

class PtpipServer {
public:
    PtpipServer(PtpipServerOptions options, LanOperationHandler handler);
    ~PtpipServer();
    PtpipServer(const PtpipServer&) = delete;
    PtpipServer& operator=(const PtpipServer&) = delete;

    // Listens and accepts until stop(); false when the port cannot be had.
    bool start();
    void stop();
    uint16_t port() const { return port_; }

    // Serves one connection that is already open (a socketpair end); the server owns it.
    void adopt(int fd);

    // Closes every connection, as when the camera leaves the network.
    void dropConnections();

    // Sends events on the event connection of the running session; false when there is none.
    bool sendEvents(const std::vector<LanEvent>& events, EventWrite how = EventWrite::Separate);

    void setFaults(const PtpipFaults& faults);
    PtpipFaults faults() const;

    // What the library did, for the tests.
    std::vector<LanOperation> operations() const;  // the latest (operationLimit)
    std::vector<std::string> violations() const;  // protocol rules the library broke
    std::vector<std::string> pcNames() const;     // the names of each Init_Command_Request
    uint32_t dataAcks() const { return dataAcks_; }
    // How often the server waited for an acknowledgement of a client known to send them.
    uint32_t dataAckWaits() const { return dataAckWaits_; }
    uint32_t commandConnections() const { return commandConnections_; }
    uint32_t eventConnections() const { return eventConnections_; }
    bool sessionOpen() const;  // a command connection is up
    // Waits (real time) until `n` operations arrived in all; false after `ms`.
    bool waitForOperations(size_t n, int ms) const;

    struct Link;

private:
    void acceptLoop();
    void serve(std::shared_ptr<Link> link);
    void serveFirstPacket(const std::shared_ptr<Link>& link);
    void serveCommand(const std::shared_ptr<Link>& link, uint32_t number);
    void serveEvent(const std::shared_ptr<Link>& link, uint32_t number);
    bool answer(Link& link, const LanOperation& op, const LanReply& reply, PtpipFaults faults);
    bool receiveDataOut(Link& link, LanOperation& op);
    bool sendPacket(Link& link, const std::vector<uint8_t>& packet, bool split);
    bool readAck(Link& link);
    bool takeAckIfSent(Link& link, uint32_t ms);
    bool wait(Link& link, uint32_t ms);
    void violation(std::string text);
    PtpipFaults takeFaults();
    void endSession(uint32_t number);
    void flood(Link& link, const LanOperation& op);
    void record(const LanOperation& op);

    PtpipServerOptions options_;
    LanOperationHandler handler_;
    uint16_t port_ = 0;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;  // guards everything below
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<Link>> links_;
    PtpipFaults faults_;
    std::deque<LanOperation> operations_;  // the latest operationLimit
    size_t recorded_ = 0;                  // every operation so far
    std::vector<std::string> violations_;
    std::vector<std::string> pcNames_;
    uint32_t nextConnectionNumber_ = 1;
    uint32_t activeNumber_ = 0;  // connection number of the running session, 0 none
    std::shared_ptr<Link> activeCommand_;
    std::shared_ptr<Link> activeEvent_;
    std::atomic<uint32_t> dataAcks_{0};
    std::atomic<uint32_t> dataAckWaits_{0};
    std::atomic<uint32_t> commandConnections_{0};
    std::atomic<uint32_t> eventConnections_{0};
};

}  // namespace krv::sim
