// The simulator on its own: the operation table with its faults, and the USB carrier's wire
// (hello, a transaction, the cancel handshake, events, unplug) seen by a raw socket client.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include "model/api_operations.h"
#include "model/bytes.h"
#include "model/camera.h"
#include "model/fault_commands.h"
#include "support/temp_dir.h"
#include "usb/usb_carrier.h"

using namespace krv::sim;

namespace {

// Calls the operation table directly, with no carrier. One Session serves every step, so the
// checks depend on their order: a second open must be refused because the first succeeded.
TEST(SimCamera, StandardOperationsAndFaults) {
    auto camera = makeCamera(CameraProfile{});
    Session session;
    // Each operation goes out with transaction id 1 and a callback that always says to keep
    // waiting, so a fault that never answers needs its own execute call, as the hang below has.
    auto run = [&](uint16_t code, std::vector<uint32_t> params = {}) {
        return camera->execute(session, {code, 1, params, {}}, [](uint32_t) { return true; });
    };
    EXPECT_EQ(run(0x1002, {1}).reply.code, rsp::kOk);
    EXPECT_EQ(run(0x1002, {1}).reply.code, rsp::kSessionAlreadyOpen);
    EXPECT_EQ(run(0x9102, {1}).reply.params.at(0), 0x4B520001u);
    EXPECT_EQ(run(0x9102, {1}).reply.code, rsp::kSessionAlreadyOpen);
    // These 40 bytes are the data alone; the wire test sees 52 for the same operation because a
    // 12-byte container header goes in front.
    EXPECT_EQ(run(0x9104, {1}).reply.data.size(), 40u);
    EXPECT_EQ(run(0x7777).reply.code, rsp::kOperationNotSupported);
    EXPECT_EQ(camera->phaseOf(0x1001), DataPhase::In);

    // The last field limits the fault to one hit, so the first run is refused as busy and the
    // second reaches the real operation.
    camera->injectFault(0x9103, {Fault::Kind::Respond, 0, rsp::kDeviceBusy, 0, 1});
    EXPECT_EQ(run(0x9103).reply.code, rsp::kDeviceBusy);
    EXPECT_EQ(run(0x9103).reply.code, rsp::kOk);  // the fault hit once
    camera->injectFault(0x9104, {Fault::Kind::DataSize, 0, 0, 100});
    EXPECT_EQ(run(0x9104).reply.data.size(), 100u);
    // Code 0 matches whatever operation comes next, here 0x1001. The callback returns false to end
    // the wait, and the outcome is Silent rather than a reply with an error code.
    camera->injectFault(0, {Fault::Kind::Hang});
    Outcome hung = camera->execute(session, {0x1001, 2, {}, {}}, [](uint32_t) { return false; });
    EXPECT_EQ(hung.action, Outcome::Action::Silent);
    // An operation answered by a fault still counts as received: one busy and one successful
    // 0x9103 make 2.
    EXPECT_EQ(camera->countOf(0x9103), 2u);
}

TEST(SimCamera, RunTimeCommands) {
    // Declared before the cameras: their delayed events (the AF preset's) arrive on a thread of
    // their own until the cameras are gone.
    std::mutex seenLock;
    std::vector<CameraEvent> seen;
    // The first number in a command is the index in this vector. With one camera only 0 is valid,
    // which is why the commands for 1 and 3 expect an error.
    std::vector<std::shared_ptr<Camera>> cameras{makeCamera(CameraProfile{})};
    cameras[0]->addEventSink([&](const CameraEvent& e) {
        std::lock_guard<std::mutex> hold(seenLock);
        seen.push_back(e);
    });
    EXPECT_EQ(runFaultCommand(cameras, "fault 0 0x9103 code 0x2019"), "ok");
    EXPECT_EQ(runFaultCommand(cameras, "event 0 0xC108 5 6"), "ok");
    // rfind with position 0 looks only at the start of the text, so it returns 0 exactly when the
    // answer begins with "error".
    EXPECT_EQ(runFaultCommand(cameras, "fault 1 0x9103 stall").rfind("error", 0), 0u);
    EXPECT_EQ(runFaultCommand(cameras, "fault 0 0x9103 sing").rfind("error", 0), 0u);
    {
        // The lock is held for this block only. The sink takes the same non-recursive mutex, so
        // keeping it through later calls that raise events could deadlock.
        std::lock_guard<std::mutex> hold(seenLock);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].params, (std::vector<uint32_t>{5, 6}));
    }
    Session s;
    // The fault set by text above takes effect here: 0x2019 is the value of kDeviceBusy.
    EXPECT_EQ(cameras[0]->execute(s, {0x9103, 1, {}, {}}, [](uint32_t) { return true; }).reply.code,
              rsp::kDeviceBusy);
    // What the camera received: every operation, or those of one code, with data in hex.
    cameras[0]->execute(s, {0x9403, 2, {0x02000050}, {0x52, 0x00, 0x00, 0x02, 0x01, 0xAB}},
                        [](uint32_t) { return true; });
    EXPECT_EQ(runFaultCommand(cameras, "history 0 0x9403"),
              "0x9403 0x02000050 data 5200000201AB\nok");
    // The 0x9103 answered by the fault is listed too, as a bare code because it had neither
    // parameters nor data.
    EXPECT_EQ(runFaultCommand(cameras, "history 0"),
              "0x9103\n0x9403 0x02000050 data 5200000201AB\nok");
    EXPECT_EQ(runFaultCommand(cameras, "history 3").rfind("error", 0), 0u);
    // The card's objects with the handles the camera gave them.
    const std::string before = runFaultCommand(cameras, "objects 0");
    const uint32_t handle = cameras[0]->api().objects().addPicture(1234, 0x3801, "P1000777.JPG");
    char line[64];
    std::snprintf(line, sizeof line, "0x%08X P1000777.JPG 1234\nok", handle);
    // The earlier answer ends in "ok"; cutting those two characters and appending the new line
    // with its own "ok" gives the expected list, with the new picture last.
    EXPECT_EQ(runFaultCommand(cameras, "objects 0"), before.substr(0, before.size() - 2) + line);
    EXPECT_EQ(runFaultCommand(cameras, "objects 3").rfind("error", 0), 0u);
    // AF presets and refused controls.
    EXPECT_EQ(runFaultCommand(cameras, "af 0 face"), "ok");
    EXPECT_EQ(runFaultCommand(cameras, "af 0 nothing").rfind("error", 0), 0u);
    EXPECT_EQ(runFaultCommand(cameras, "refuse 0 0x030000A4"), "ok");
    EXPECT_TRUE(cameras[0]->api().inUse().refused(0x030000A4));
    EXPECT_EQ(runFaultCommand(cameras, "refuse 0 none"), "ok");
    EXPECT_FALSE(cameras[0]->api().inUse().refused(0x030000A4));
    // A fault on one control of an operation: the live-view start unanswered, its stop not.
    EXPECT_EQ(runFaultCommand(cameras, "fault 0 0x9412 hang only 0x0D000010"), "ok");
    EXPECT_EQ(runFaultCommand(cameras, "fault 0 0x9412 hang only x").rfind("error", 0), 0u);
    // The callback returns false so that the hanging control ends at once; the control that is not
    // matched by the fault replies regardless.
    const auto control = [&](uint32_t code) {
        return cameras[0]->execute(s, {0x9412, 3, {code}, {}}, [](uint32_t) { return false; });
    };
    EXPECT_EQ(control(0x0D000010).action, Outcome::Action::Silent);
    EXPECT_EQ(control(0x0D000011).action, Outcome::Action::Reply);
}

// A held operation waits, answering nothing, until the test releases it (the program's
// "release N"); one whose host cancels meanwhile is dropped. An operation that comes after a
// release waits for the next.
TEST(SimCamera, AHeldOperationIsAnsweredOnItsRelease) {
    std::vector<std::shared_ptr<Camera>> cameras{makeCamera(CameraProfile{})};
    Camera& camera = *cameras[0];
    EXPECT_EQ(runFaultCommand(cameras, "fault 0 0x9103 hold"), "ok");
    // Written by the test thread and read by the thread inside execute, hence atomic. It is
    // declared before the futures, whose destructors wait for their tasks, so it outlives every
    // use.
    std::atomic<bool> cancelled{false};
    const auto held = [&] {
        // The async policy forces a thread of its own. A deferred task would not start until
        // get(), and the camera would never show it as held.
        return std::async(std::launch::async, [&] {
            Session s;
            return camera.execute(s, {0x9103, 1, {}, {}},
                                  [&](uint32_t) { return !cancelled.load(); });
        });
    };
    // Polls for up to 10 seconds, since the operation becomes held on another thread at an unknown
    // moment; the final comparison decides the result even after the time ran out.
    const auto heldNow = [&](size_t n) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (camera.heldOperations() != n && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return camera.heldOperations() == n;
    };
    auto first = held();
    ASSERT_TRUE(heldNow(1));
    // A zero wait only asks for the state: timeout means the operation is still running and has
    // not been answered.
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    EXPECT_EQ(runFaultCommand(cameras, "release 0"), "ok");
    const Outcome answered = first.get();
    EXPECT_EQ(answered.action, Outcome::Action::Reply);
    EXPECT_EQ(answered.reply.code, rsp::kOk);
    // The count must be back at 0 before the next operation starts, or heldNow(1) could be
    // satisfied by the first one.
    EXPECT_TRUE(heldNow(0));

    auto second = held();
    ASSERT_TRUE(heldNow(1)) << "a release before it came does not answer it";
    cancelled = true;
    EXPECT_EQ(second.get().action, Outcome::Action::Silent);
    EXPECT_TRUE(heldNow(0));
}

// The operations of several cameras merged in the order they arrived.
TEST(SimCamera, OrderAcrossCameras) {
    std::vector<std::shared_ptr<Camera>> cameras{makeCamera(CameraProfile{}),
                                                 makeCamera(CameraProfile{})};
    Session s0, s1;
    auto run = [](Camera& camera, Session& s, uint16_t code, uint32_t param) {
        Operation op;
        op.code = code;
        op.params = {param};
        camera.execute(s, op, [](uint32_t) { return true; });
    };
    // The calls run one after another on this thread, so the arrival order is fixed: camera 1, 0,
    // 0, 1. The 0x9103 is there to be filtered out of the "order" answer.
    run(*cameras[1], s1, 0x9404, 1);
    run(*cameras[0], s0, 0x9404, 2);
    run(*cameras[0], s0, 0x9103, 0);
    run(*cameras[1], s1, 0x9404, 3);
    EXPECT_EQ(runFaultCommand(cameras, "order 0x9404"),
              "1 0x9404 0x00000001\n0 0x9404 0x00000002\n1 0x9404 0x00000003\nok");
    // "first" is the history of camera 1, which was called first, and "second" that of camera 0.
    // The sequence numbers are comparable across cameras: both of camera 0's fall between the two
    // of camera 1.
    const auto first = cameras[1]->history();
    const auto second = cameras[0]->history();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_LT(first[0].sequence, second[0].sequence);
    EXPECT_LT(second[1].sequence, first[1].sequence);
}

// A bare client of the carrier's socket.
class Client {
public:
    explicit Client(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // The address was zeroed and one byte is held back, so the path stays terminated even when
        // it is cut to fit.
        std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
        // The result is kept rather than asserted, because the unplug test expects a connection to
        // fail.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        timeval tv{5, 0};
        // A frame that does not come within 5 seconds makes recv fail, so receive() then returns
        // channel 0xFF just as for a closed connection.
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~Client() { ::close(fd_); }
    bool connected() const { return connected_; }

    // A frame is a 4-byte payload length, a channel byte and the payload; the length leaves out
    // the 5 bytes in front. MSG_NOSIGNAL turns a write to a closed connection into a failed
    // assertion instead of a SIGPIPE that ends the test program.
    void send(uint8_t channel, const std::vector<uint8_t>& payload) {
        std::vector<uint8_t> f;
        putU32(f, static_cast<uint32_t>(payload.size()));
        f.push_back(channel);
        f.insert(f.end(), payload.begin(), payload.end());
        ASSERT_EQ(::send(fd_, f.data(), f.size(), MSG_NOSIGNAL), static_cast<ssize_t>(f.size()));
    }
    // One frame; channel 0xFF when the connection ended.
    std::pair<uint8_t, std::vector<uint8_t>> receive() {
        uint8_t head[5];
        if (!readAll(head, 5))
            return {0xFF, {}};
        std::vector<uint8_t> payload(getU32(head));
        if (!readAll(payload.data(), payload.size()))
            return {0xFF, {}};
        return {head[4], payload};
    }
    // Builds a PTP command container: total length, type 1, code, transaction id, then 4 bytes per
    // parameter. One parameter gives 12 + 4 = 16. It travels on channel 1.
    void command(uint16_t code, uint32_t tid, std::vector<uint32_t> params) {
        std::vector<uint8_t> c;
        putU32(c, static_cast<uint32_t>(12 + 4 * params.size()));
        putU16(c, 1);
        putU16(c, code);
        putU32(c, tid);
        for (uint32_t p : params)
            putU32(c, p);
        send(1, c);
    }
    void control(uint8_t request, uint32_t value) {
        std::vector<uint8_t> c{request};
        putU32(c, value);
        send(3, c);
    }

private:
    // A stream socket may deliver a frame in pieces, so this loops until n bytes are in. With n =
    // 0, an empty payload, it succeeds without reading.
    bool readAll(uint8_t* p, size_t n) {
        while (n > 0) {
            ssize_t got = ::recv(fd_, p, n, 0);
            if (got <= 0)
                return false;
            p += got;
            n -= static_cast<size_t>(got);
        }
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
};

class SimUsbCarrier : public ::testing::Test {
protected:
    void SetUp() override {
        CameraProfile profile;
        profile.identity.serial = "SN-WIRE";
        camera_ = makeCamera(profile);
        carrier_ = std::make_unique<UsbCarrier>(camera_, dir_.str() + "/cam.sock");
        ASSERT_TRUE(carrier_->start());
    }
    // Members are destroyed in reverse order, so the carrier goes first, then the camera it
    // serves, and last the folder holding its socket.
    krv::test::TempDir dir_;
    std::shared_ptr<Camera> camera_;
    std::unique_ptr<UsbCarrier> carrier_;
};

TEST_F(SimUsbCarrier, HelloTransactionCancelEventAndUnplug) {
    Client client(carrier_->socketPath());
    ASSERT_TRUE(client.connected());
    // The hello arrives unasked on connecting and has to be read first, since frames come in order
    // on the one stream.
    auto hello = client.receive();
    ASSERT_EQ(hello.first, 0);
    EXPECT_EQ(getU16(hello.second.data()), 0x4B52);
    EXPECT_EQ(getU16(hello.second.data() + 2), 0x2382);
    EXPECT_EQ(std::string(hello.second.begin() + 7, hello.second.begin() + 14), "SN-WIRE");

    client.control(1, 0);  // claim
    client.command(0x9104, 3, {1});
    auto data = client.receive();
    ASSERT_EQ(data.first, 1);
    // 12 header bytes and 40 of data make 52; the type that follows at offset 4 is 2, a data
    // container.
    EXPECT_EQ(getU32(data.second.data()), 52u);
    EXPECT_EQ(getU16(data.second.data() + 4), 2);
    auto response = client.receive();
    EXPECT_EQ(getU16(response.second.data() + 6), rsp::kOk);
    // The response carries the transaction id of its command, the 3 sent above.
    EXPECT_EQ(getU32(response.second.data() + 8), 3u);

    // A hanging operation is dropped by the cancel; the acknowledgement follows.
    camera_->injectFault(0x9103, {Fault::Kind::Hang});
    client.command(0x9103, 4, {});
    // The 42 is a value of the host's choosing, not the transaction id 4. The acknowledgement
    // returns it, and as the very next frame it also shows that the dropped operation got no
    // response.
    client.control(2, 42);
    auto ack = client.receive();
    ASSERT_EQ(ack.first, 3);
    EXPECT_EQ(ack.second[0], 3);
    EXPECT_EQ(getU32(ack.second.data() + 1), 42u);

    camera_->emitEvent(0xC108, {9});
    auto event = client.receive();
    ASSERT_EQ(event.first, 2);
    // Type 4 marks an event container; its first parameter follows the 12-byte header.
    EXPECT_EQ(getU16(event.second.data() + 4), 4);
    EXPECT_EQ(getU16(event.second.data() + 6), 0xC108);
    EXPECT_EQ(getU32(event.second.data() + 12), 9u);

    carrier_->unplug(0);
    EXPECT_EQ(client.receive().first, 0xFF);
    EXPECT_FALSE(carrier_->plugged());
    // While unplugged the same path must refuse new clients, and replug() makes it accept them
    // again without a new carrier.
    EXPECT_FALSE(Client(carrier_->socketPath()).connected());
    carrier_->replug();
    EXPECT_TRUE(Client(carrier_->socketPath()).connected());
}

}  // namespace
