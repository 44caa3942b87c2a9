// A firmware update of a LAN camera: the data goes out on the command connection, the camera's
// readiness, progress and result come back on the event connection, and a camera lost during
// the update (its keep-alive fails) ends the update's wait before the loss is reported.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "model/api_operations.h"
#include "network_fixture.h"
#include "support/usb_sim.h"

using namespace krv;
using sim::FirmwareBehaviour;
using test::CallbackLog;

namespace {

// These tests run a whole update against the simulated camera and check the statuses recorded
// under this id. SetUp connects and opens a session before registering the id, update() writes a
// small file and hands it to the library, and statuses() gives the recorded types in order. As
// update() holds the calling thread, the loss test changes the camera's behaviour from a second
// thread.
constexpr uint32_t kProgress = 0x41000015;

class LanFirmware : public test::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        if (IsSkipped())
            return;
        CallbackLog::get().clear();
        addCamera(0, "SIM-A");
        search(4000, 4000);
        uuid = connect("SIM-A");
        ASSERT_FALSE(uuid.empty());
        uint32_t value = 0;
        ASSERT_EQ(KRV_func_api_OpenSession(1, &value, uuid.c_str(), nullptr), 1);
        firmware().behaviour().eventDelayMs = 100;
        CallbackLog::record(kProgress);
    }
    sim::FirmwareTarget& firmware() { return cameras[0]->camera().api().firmware(); }
    uint8_t update(int* err) {
        const std::string path = (dir.path() / "fw.bin").string();
        std::ofstream out(path, std::ios::binary);
        out << "UPD";
        // The file is 3 + 2000 = 2003 bytes; the values wrap at 256, so i = 37 gives 259, stored
        // as 3.
        for (int i = 0; i < 2000; ++i)
            out.put(char(i * 7));
        // Closing flushes the stream, so the library finds the complete file.
        out.close();
        KRV_STRUCT_FWUP_REQUEST request{};
        // The request only points into path, which therefore has to outlive the call below.
        request.path = path.c_str();
        request.path_length = uint32_t(path.size());
        return KRV_func_api_FirmwareUpdate(&request, uuid.c_str(), err);
    }
    std::vector<uint32_t> statuses() {
        std::vector<uint32_t> out;
        for (const auto& e : CallbackLog::get().events())
            out.push_back(e.type);
        return out;
    }
    std::string uuid;
};

}  // namespace

TEST_F(LanFirmware, TheUpdateHearsTheCameraOnTheEventConnection) {
    int err = -1;
    ASSERT_EQ(update(&err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(firmware().record().started);
    const std::vector<uint32_t> got = statuses();
    // Stops here on a short list, since front() and back() need at least one element.
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(got.front(), 1u);
    EXPECT_EQ(got.back(), 5u);
    EXPECT_NE(std::find(got.begin(), got.end(), 4u), got.end()) << "progress from the camera";
    EXPECT_EQ(CallbackLog::get().events().back().param, 0u) << "the camera's result";
}

TEST_F(LanFirmware, ACameraLostDuringTheUpdateEndsItsWaitBeforeTheLossIsReported) {
    FirmwareBehaviour& b = firmware().behaviour();
    // With no result event from the camera, only the loss is left to end the wait.
    b.sendResultEvent = false;
    b.progress = {10};
    std::thread lose([&] {
        auto progressed = [] {
            for (const auto& e : CallbackLog::get().events())
                if (e.param == 10)
                    return true;
            return false;
        };
        // Waits until progress 10 is recorded, so that the loss falls in the middle of the update;
        // after 5000 tries it closes anyway, so update() is not left waiting for a loss that never
        // comes.
        for (int i = 0; i < 5000 && !progressed(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cameras[0]->cgi().setStateAnswer(sim::StateAnswer::Close);
    });
    int err = -1;
    // An EXPECT rather than an ASSERT: returning here would destroy a joinable thread, which ends
    // the program.
    EXPECT_EQ(update(&err), 0);
    lose.join();
    EXPECT_EQ(err, 0xF0002);
    const auto reported = CallbackLog::get().events();
    ASSERT_FALSE(reported.empty());
    // The last status is 5 as in a successful update; only the parameter, 1 instead of 0, tells
    // them apart.
    EXPECT_EQ(reported.back().type, 5u);
    EXPECT_EQ(reported.back().param, 1u) << "lost";
    EXPECT_TRUE(events.waitFor(4, 1));
}
