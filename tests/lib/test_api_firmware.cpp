// The firmware update against the simulated camera: file checks, the sequence with its
// progress statuses, the camera's refusals and silences, a lost camera.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "api/firmware_update.h"
#include "support/api_sim.h"
#include "support/log_capture.h"
#include "support/time_scale.h"

using namespace krv::test;
using krv::sim::FirmwareBehaviour;

namespace {

constexpr uint32_t kProgress = 0x41000015;

class Firmware : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
        fw().behaviour().eventDelayMs = 100;
    }
    krv::sim::FirmwareTarget& fw() { return api().firmware(); }

    // A firmware file of `size` bytes beginning "UPD" (or `head`).
    std::string file(const std::string& name, size_t size, const std::string& head = "UPD") {
        std::string path = dir_.str() + "/" + name;
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i)
            out.put(i < head.size() ? head[i] : char(i * 13));
        return path;
    }
    static std::vector<uint8_t> bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    uint8_t update(const std::string& path, int* err, uint8_t reset = 0, uint32_t waitMs = 0) {
        KRV_STRUCT_FWUP_REQUEST request{};
        request.path = path.c_str();
        request.path_length = uint32_t(path.size());
        request.wait_ms = waitMs;
        request.reset = reset;
        return KRV_func_api_FirmwareUpdate(&request, uuid(), err);
    }
    std::vector<uint32_t> statuses() {
        std::vector<uint32_t> out;
        for (const auto& e : CallbackLog::get().events())
            out.push_back(e.type);
        return out;
    }
};

}  // namespace

TEST_F(Firmware, HappyPathReportsEveryStatusInOrder) {
    CallbackLog::record(kProgress);
    const std::string path = file("KV-S1.bin", 1024000);
    int err = -1;
    ASSERT_EQ(update(path, &err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0u);
    auto record = fw().record();
    EXPECT_EQ(record.preparedDataType, 1u) << "bin";
    EXPECT_EQ(record.pieceSizes, (std::vector<uint32_t>{512000, 512000}));
    EXPECT_EQ(record.image, bytesOf(path)) << "the whole file, UPD included";
    EXPECT_TRUE(record.started);
    EXPECT_EQ(record.resets, 0u);
    // 1, 2, 3, then 4 for each progress event, then 5 with the camera's result.
    EXPECT_EQ(statuses(), (std::vector<uint32_t>{1, 2, 3, 4, 4, 4, 4, 4, 5}));
    auto events = CallbackLog::get().events();
    EXPECT_EQ(events[7].param, 100u);
    EXPECT_EQ(events.back().param, 0u);
    EXPECT_EQ(events.back().uuid, uuid_);
}

// The callback of the file-accepted and transfer statuses comes after their log lines.
struct LoggedBefore {
    static inline const LogCapture* log = nullptr;
    static inline std::vector<bool> seen;
    static void callback(uint32_t status, uint32_t, const char*) {
        if (status == 1)
            seen.push_back(log->count("FWUP : OK  : KRV_DEF_LIB_TAG_NOTIFY_FROM_INFO_FWUP_PROGRESS "
                                      "-> [1]") == 1);
        if (status == 2)
            seen.push_back(log->count("PROGRESS 2 -> [KRV_FWUP_STATUS_DATA_TRASFER]") == 1);
    }
};

TEST_F(Firmware, ProgressLinesComeBeforeTheirCallbacks) {
    LogCapture log;
    LoggedBefore::log = &log;
    CallbackLog::registerFor(kProgress, &LoggedBefore::callback);
    int err = -1;
    ASSERT_EQ(update(file("fw.bin", 1000), &err), 1);
    EXPECT_EQ(LoggedBefore::seen, (std::vector<bool>{true, true}));
}

TEST_F(Firmware, ResetAfterTheUpdateAndTheSixtyFourBitForm) {
    CallbackLog::record(kProgress);
    fw().behaviour().readyForm = FirmwareBehaviour::ReadyForm::Address64;
    fw().behaviour().readyAddress = 0x123456789ull;
    const std::string path = file("KV-S1.ROM", 1024001);
    KRV_STRUCT_FWUP_REQUEST request{};
    request.path = path.c_str();
    request.path_length = uint32_t(path.size());
    request.reset = 1;
    request.address64 = 1;
    int err = -1;
    ASSERT_EQ(KRV_func_api_FirmwareUpdate(&request, uuid(), &err), 1);
    auto record = fw().record();
    EXPECT_EQ(record.preparedDataType, 0u) << "rom";
    EXPECT_EQ(record.pieceSizes, (std::vector<uint32_t>{512000, 512000, 1}));
    ASSERT_EQ(record.dataInfo.size(), 16u);
    EXPECT_EQ(record.dataInfo[4], 0x89);
    EXPECT_EQ(record.dataInfo[8], 0x01) << "u64 address";
    EXPECT_EQ(record.dataInfo[12], 0) << "data type rom";
    EXPECT_EQ(record.resets, 1u);
    EXPECT_EQ(statuses().back(), 6u);
}

TEST_F(Firmware, FileChecksComeBeforeTheCamera) {
    struct Case {
        std::string name;
        std::string head;
        int err;
    } cases[] = {
        {"fw.img", "UPD", 0x60002},
        {"fw", "UPD", 0x60002},
        {"fw.bin", "XPD", 0x60005},
        {"bin.txt", "UPD", 0x60002},
    };
    for (const auto& c : cases) {
        int err = 0;
        EXPECT_EQ(update(file(c.name, 100, c.head), &err), 0) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
    }
    int err = 0;
    EXPECT_EQ(update(dir_.str() + "/missing.bin", &err), 0);
    EXPECT_EQ(err, 0x60002);
    EXPECT_EQ(update(file("empty.bin", 0), &err), 0);
    EXPECT_EQ(err, 0x70001);
    EXPECT_EQ(update("", &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(update(std::string(256, 'a') + ".bin", &err), 0);
    EXPECT_EQ(err, 0x60001);
    EXPECT_TRUE(history().empty()) << "no camera operation for a bad file";
}

TEST_F(Firmware, NoCallbackStillUpdates) {
    int err = -1;
    ASSERT_EQ(update(file("fw.bin", 1000), &err), 1);
    EXPECT_EQ(err, 0);
}

TEST_F(Firmware, CameraRefusalsAndBadReadyInformation) {
    using Form = FirmwareBehaviour::ReadyForm;
    struct Case {
        const char* what;
        bool refusePrepare, refuseStart;
        Form form;
        uint32_t status;
        uint32_t resultValue;
        int err;  // the export's (the update error)
        uint32_t lastError;
    } cases[] = {
        // A refusal sets no code of its own: the last error stays as the refused command left it
        // (0); after the camera's failed result it is the missing progress callback's 0x20005.
        {"prepare refused", true, false, Form::Address32, 0, 0, 0xF0002, 0},
        {"not ready", false, false, Form::Address32, 5, 0, 0xF0002, 0x50001},
        {"ready value item", false, false, Form::ValueItem, 0, 0, 0, 0},
        {"short ready item", false, false, Form::ShortItem, 0, 0, 0xF0002, 0x50001},
        {"unknown ready id", false, false, Form::UnknownId, 0, 0, 0xF0002, 0x50001},
        {"no ready item", false, false, Form::Nothing, 0, 0, 0xF0002, 0x50001},
        {"start refused", false, true, Form::Address32, 0, 0, 0xF0003, 0},
        {"update failed", false, false, Form::Address32, 0, 3, 0xF0002, 0x20005},
    };
    const std::string path = file("fw.bin", 600000);
    for (const auto& c : cases) {
        FirmwareBehaviour& b = fw().behaviour();
        b.refusePrepare = c.refusePrepare;
        b.refuseStart = c.refuseStart;
        b.readyForm = c.form;
        b.readyStatus = c.status;
        b.resultValue = c.resultValue;
        int err = -1;
        EXPECT_EQ(update(path, &err), c.err == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(err, c.err) << c.what;
        EXPECT_EQ(Krv_func_api_Get_Error(), c.lastError) << c.what;
    }
}

// The camera refuses a block of the data phase (its information, or the first piece
// of the image): the update stops there with the transfer error, never starts the
// camera's update, and a later update with the camera willing goes through.
TEST_F(Firmware, ARefusedDataBlockFailsTheTransfer) {
    using krv::sim::Fault;
    struct Case {
        const char* what;
        uint16_t code;
        int times;  // the fault hits the first `times` sends of the code
        size_t pieces;  // pieces the camera took
    } cases[] = {
        {"data information refused", 0x9606, 1, 0},
        {"first piece refused", 0x9607, 1, 0},
    };
    CallbackLog::record(kProgress);
    const std::string path = file("fw.bin", 600000);
    for (const auto& c : cases) {
        CallbackLog::get().clear();
        cam().injectFault(c.code, {Fault::Kind::Respond, 0, 0x2002, 0, c.times});
        int err = -1;
        EXPECT_EQ(update(path, &err), 0) << c.what;
        EXPECT_EQ(err, 0x40002) << c.what;
        EXPECT_EQ(Krv_func_api_Get_Error(), 0x40002u) << c.what;
        EXPECT_FALSE(fw().record().started) << c.what;
        EXPECT_EQ(fw().record().pieceSizes.size(), c.pieces) << c.what;
        const auto st = statuses();
        EXPECT_EQ(std::count(st.begin(), st.end(), 3u), 0) << c.what << ": no update status";
        cam().clearFaults();
    }
    int err = -1;
    EXPECT_EQ(update(path, &err), 1);
    EXPECT_EQ(err, 0);
}

TEST_F(Firmware, WaitLimitsBelowTheMinimumAreRaised) {
    // The ready event comes after 4000 library milliseconds: a limit of 1000 would have ended
    // the wait long before.
    fw().behaviour().eventDelayMs = 4000;
    int err = -1;
    EXPECT_EQ(update(file("fw.bin", 1000), &err, 0, 1000), 1);
    EXPECT_EQ(err, 0);
}

TEST_F(Firmware, ASecondUpdateWhileOneRunsIsRefused) {
    fw().behaviour().eventDelayMs = 6000;
    const std::string path = file("fw.bin", 1000);
    int first = -1;
    std::thread running([&] { update(path, &first); });
    while (!krv::api::fwup::running())
        std::this_thread::yield();
    int err = -1;
    EXPECT_EQ(update(path, &err), 0);
    EXPECT_EQ(err, 0xF0002);
    running.join();
    EXPECT_EQ(first, 0) << "the running update was not disturbed";
}

TEST_F(Firmware, ALostCameraFailsTheUpdate) {
    CallbackLog::record(kProgress);
    FirmwareBehaviour& b = fw().behaviour();
    b.sendResultEvent = false;
    b.progress = {10};
    // The camera leaves the bus once the update runs (its first progress report arrived, so the
    // start was answered): its stray report ends the wait.
    std::thread unplug([&] {
        auto progressed = [] {
            for (const auto& e : CallbackLog::get().events())
                if (e.param == 10)
                    return true;
            return false;
        };
        for (int i = 0; i < 5000 && !progressed(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        carrier(0).unplug(0);
    });
    int err = -1;
    EXPECT_EQ(update(file("fw.bin", 1000), &err), 0);
    unplug.join();
    EXPECT_EQ(err, 0xF0002) << "the export agrees with the callback";
    auto events = CallbackLog::get().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, 5u);
    EXPECT_EQ(events.back().param, 1u) << "lost";
}

TEST_F(Firmware, AnEarlierResultNeverFailsTheNextUpdate) {
    CallbackLog::record(kProgress);
    CallbackLog::record(NotifyEvent_DeviceStray);
    FirmwareBehaviour& b = fw().behaviour();
    b.sendResultEvent = false;
    b.progress = {10};
    std::thread unplug([&] {
        for (int i = 0; i < 5000 && CallbackLog::get().events().size() < 4; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        carrier(0).unplug(0);
    });
    int err = -1;
    EXPECT_EQ(update(file("fw.bin", 1000), &err), 0) << "lost: the first update fails";
    unplug.join();
    EXPECT_EQ(err, 0xF0002);

    // The camera comes back and is updated again; it ends with its "done" event alone.
    carrier(0).replug();
    uuid_ = connect(0);
    ASSERT_FALSE(uuid_.empty());
    b.progress = {};
    b.doneEventOnly = true;
    CallbackLog::get().clear();
    EXPECT_EQ(update(file("fw.bin", 1000), &err), 1);
    EXPECT_EQ(err, 0);
    const auto events = CallbackLog::get().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, 5u);
    EXPECT_EQ(events.back().param, 0u);
}

// The waits take 300000 library milliseconds at least: library time runs 2.5 times faster
// than in the other tests (50 times real time, 6 s; less under a sanitizer, where the tests'
// scale is lower, and on a loaded machine), and never less than 4 times real time, at which the
// waits take 75 s of ctest's 120. Faster still and the connection's own bounded steps (10000
// library ms) become too short for a loaded machine: the camera was not connected at all.
class FirmwareTimeout : public Firmware {
protected:
    void SetUp() override {
        // Commands themselves must not time out at this speed.
        commandLimitMs_ = 3000000;
        Firmware::SetUp();
    }
    CaseTimeScale scale_{krv::test::nominalTimeScale() * 5 / 2, 4};
};

TEST_F(FirmwareTimeout, NoReadyEvent) {
    fw().behaviour().sendReadyEvent = false;
    int err = -1;
    EXPECT_EQ(update(file("fw.bin", 1000), &err), 0);
    EXPECT_EQ(err, 0xF0003);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x50001u);
    EXPECT_EQ(sent(0x9605), 0u) << "the ready information is not read";
}

TEST_F(FirmwareTimeout, NoCompletionEvent) {
    fw().behaviour().sendResultEvent = false;
    int err = -1;
    EXPECT_EQ(update(file("fw.bin", 1000), &err), 0);
    EXPECT_EQ(err, 0xF0003);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x50001u);
}
